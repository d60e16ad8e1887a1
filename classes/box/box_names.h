// The names the box programs use for their own purposes, which the user's
// global parameters, unknowns and table functions must not take.
#pragma once

#include <string_view>

namespace talax::box_names {

// Where the global parameters are visible in the three-dimensional program:
// the main program, tran8z, pdes8z, u8z, gb8z, pmod8z, axis8z and postpr;
// and the routines the program defines or calls.
inline constexpr std::string_view kGen3dProgram[] = {
    // statements and intrinsic functions
    "abs", "allocatable", "allocate", "atan", "call", "character", "common", "continue", "data",
    "deallocate", "dimension", "do", "double", "else", "end", "endif", "function", "go", "if", "implicit",
    "logical", "max", "mod", "parameter", "precision", "real", "return", "stop", "subroutine", "then", "to",
    // routines defined or called
    "tran8z", "pdes8z", "u8z", "gb8z", "pmod8z", "axis8z", "postpr", "xy8z", "dis8z", "fb8z", "endgks",
    "dqsvwx", "dqsvx3", "dqsvqx", "dqsv3x", "dqsvr3", "dqsvrx", "dqsvdx", "dqsvax", "dqsvzx", "dqsvlo",
    "dqsvln", "dqsvlq", "dqsvpx", "dqsvcd", "dqsvcb", "dqsvcc", "dqsvsx", "dqsvxx", "dqsvlx", "dqsvex",
    "mqsv3d",
    // COMMON blocks and their members
    "parm8z", "dqsv14", "dqsv15", "dqsv16", "dqsv18", "dqsv19", "dqsv27", "dqsv30", "dqsv41", "dqsv45",
    "dqsv46", "dqsv52", "dqsv53", "dqsv5x", "dqsv64", "dqsv77", "pi", "sint8z", "bint8z", "slim8z",
    "blim8z", "evlr8z", "ev0r", "evli8z", "ev0i", "evcmpx", "p8z", "evr8z", "evi8z", "toler", "adapt",
    "econ8z", "ncon8z", "perdc", "eps8z", "cgtl8z", "npmx8z", "itype", "near8z", "nxa8z", "nya8z", "nza8z",
    "kd8z", "work8z", "amin8z", "amax8z", "nx18z", "ny18z", "nz18z", "p1a", "p1b", "p2a", "p2b", "p3a",
    "p3b", "uout", "un8z", "norm1", "norm2", "norm3", "sint", "bint", "itask", "npes", "icomm",
    "x", "y", "z", "x1", "x2", "x3", "y1", "y2", "y3", "z1", "z2", "z3", "x11", "x21", "x31", "x12", "x22",
    "x32", "x13", "x23", "x33", "y11", "y21", "y31", "y12", "y22", "y32", "y13", "y23", "y33", "z11", "z21",
    "z31", "z12", "z22", "z32", "z13", "z23", "z33",
    // PARAMETER constants, variables and dummy arguments
    "neqnmx", "neqn", "np1grid", "np2grid", "np3grid", "np1", "np2", "np3", "nsave", "iiwk8z", "irwk8z",
    "nxp8z", "nyp8z", "nzp8z", "kdeg8z", "p1grid", "p2grid", "p3grid", "p1out8z", "p2out8z", "p3out8z",
    "p1cross", "p2cross", "p3cross", "tout8z", "iwrk8z", "rwrk8z", "xres8z", "yres8z", "zres8z", "ures8z",
    "title", "linear", "crankn", "noupdt", "nodist", "fillin", "plot", "lsqfit", "fdiff", "solid",
    "restrt", "gridid", "nprob", "iprob", "itrans", "isolve", "t0", "tf", "dt", "nsteps", "nint", "nbint",
    "iperdc", "npts8z", "hp18z", "hp28z", "hp38z", "nout", "ii8z", "ir8z", "ivar", "ivara8z", "ivarb8z",
    "iset1", "iset2", "isinc", "is8z", "vlon", "vlat", "nc", "umin", "umax", "alow", "ahigh", "ics8z",
    "np1vals", "np2vals", "np3vals", "itplot", "ical8z", "a1min", "a1max", "a2min", "a2max", "ivar1",
    "ivar2", "ivar3", "ivar1a8z", "ivar1b8z", "ivar2a8z", "ivar2b8z", "ivar3a8z", "ivar3b8z", "a1mag",
    "a2mag", "vr1mag", "vr2mag", "a3low", "a3high", "vr3min", "vr3max", "ixv8z", "jyv8z", "kzv8z", "ix8z",
    "jy8z", "kz8z", "p1", "p2", "p3", "t", "yd8z", "gd8z", "i8z", "j8z", "kint8z", "ifac8z", "uu8z", "normx",
    "normy", "normz", "dvol", "darea", "dvol8z", "dare8z", "none", "rho", "zr18z", "zr28z", "zr38z", "d18z",
    "d28z", "d38z", "uprint", "uxprint", "uyprint", "uzprint", "tout", "p1out", "p2out", "p3out", "lun",
    "lud",
};

// Where the unknowns are copied: pdes8z, gb8z and pmod8z.
inline constexpr std::string_view kGen3dRoutines[] = {
    "call", "common", "dimension", "double", "else", "end", "endif", "if", "implicit", "parameter",
    "precision", "real", "return", "subroutine", "then", "pdes8z", "gb8z", "pmod8z", "dqsvcd", "dqsvcb",
    "dqsvcc", "dqsvsx", "dqsvlx", "dqsv5x", "dqsv18", "dqsv14", "parm8z", "pi", "neqnmx", "neqn", "yd8z",
    "gd8z", "i8z", "j8z", "kint8z", "ifac8z", "p1", "p2", "p3", "t", "x", "y", "z", "uu8z", "un8z", "norm1",
    "norm2", "norm3", "normx", "normy", "normz", "dvol", "darea", "dvol8z", "dare8z", "none", "uprint",
    "uxprint", "uyprint", "uzprint", "sint", "bint", "slim8z", "blim8z",
};

// The names the routines derive from each unknown U: its derivatives in the
// parameters (U1 .. U32), in X, Y and Z (Ux .. Uzy), its normal derivative.
inline constexpr std::string_view kGen3dSuffixes[] = {
    "1",  "2",  "3",  "11", "22", "33", "12", "21", "13", "31", "23", "32", "x",
    "y",  "z",  "xx", "yy", "zz", "xy", "xz", "yz", "yx", "zx", "zy", "norm",
};

// The names inside a table function besides its own.
inline constexpr std::string_view kGen3dFunction[] = {
    "function", "implicit", "double", "precision", "real", "parameter", "dimension", "character", "data",
    "return", "end", "p1", "p2", "p3", "nwork", "work", "fname", "iset", "kdeg", "dqsvex",
};

}  // namespace talax::box_names
