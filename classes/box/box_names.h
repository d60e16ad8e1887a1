// The names the box programs use for their own purposes, which the user's
// global parameters, unknowns and table functions must not take. Each list
// of the two classes adds its own names to the list both share.
#pragma once

#include <string_view>

namespace talax::box_names {

// Where the global parameters are visible (the main program, tran8z,
// pdes8z, u8z, gb8z, pmod8z, postpr, and axis8z in three dimensions), and the
// routines the program defines or calls: statements and intrinsic functions,
// routines, COMMON blocks and their members, PARAMETER constants, variables
// and dummy arguments.
inline constexpr std::string_view kProgram[] = {
    "abs", "allocatable", "allocate", "atan", "call", "character", "common", "continue", "data", "deallocate",
    "dimension", "do", "double", "else", "end", "endif", "function", "go", "if", "implicit", "logical", "max",
    "mod", "parameter", "precision", "real", "return", "stop", "subroutine", "then", "to", "tran8z", "pdes8z",
    "u8z", "gb8z", "pmod8z", "axis8z", "postpr", "xy8z", "dis8z", "fb8z", "endgks", "dqsvwx", "dqsvx3",
    "dqsvqx", "dqsv3x", "dqsvr3", "dqsvrx", "dqsvzx", "dqsvlo", "dqsvln", "dqsvlq", "dqsvpx", "dqsvcd",
    "dqsvcb", "dqsvcc", "dqsvsx", "dqsvxx", "dqsvlx", "parm8z", "dqsv14", "dqsv15", "dqsv16", "dqsv18",
    "dqsv19", "dqsv27", "dqsv30", "dqsv41", "dqsv45", "dqsv46", "dqsv52", "dqsv53", "dqsv5x", "dqsv64", "pi",
    "sint8z", "bint8z", "slim8z", "blim8z", "evlr8z", "ev0r", "evli8z", "ev0i", "evcmpx", "p8z", "evr8z",
    "evi8z", "toler", "adapt", "econ8z", "ncon8z", "perdc", "eps8z", "cgtl8z", "npmx8z", "itype", "near8z",
    "nxa8z", "nya8z", "nza8z", "kd8z", "work8z", "amin8z", "amax8z", "nx18z", "ny18z", "p1a", "p1b", "p2a",
    "p2b", "uout", "un8z", "norm1", "norm2", "sint", "bint", "itask", "npes", "icomm", "x", "y", "x1", "x2",
    "y1", "y2", "x11", "x21", "x31", "x12", "x22", "x32", "x13", "x23", "x33", "y11", "y21", "y31", "y12",
    "y22", "y32", "y13", "y23", "y33", "z11", "z21", "z31", "z12", "z22", "z32", "z13", "z23", "z33", "neqnmx",
    "neqn", "np1grid", "np2grid", "np3grid", "np1", "np2", "nsave", "iiwk8z", "irwk8z", "nxp8z", "nyp8z",
    "nzp8z", "kdeg8z", "p1grid", "p2grid", "p3grid", "p1out8z", "p2out8z", "p3out8z", "p1cross", "p2cross",
    "tout8z", "iwrk8z", "rwrk8z", "xres8z", "yres8z", "zres8z", "ures8z", "title", "linear", "crankn", "noupdt",
    "nodist", "fillin", "plot", "lsqfit", "fdiff", "solid", "restrt", "gridid", "nprob", "iprob", "itrans",
    "isolve", "t0", "tf", "dt", "nsteps", "nint", "nbint", "iperdc", "npts8z", "hp18z", "hp28z", "hp38z",
    "nout", "ii8z", "ir8z", "ivar", "ivara8z", "ivarb8z", "iset1", "iset2", "isinc", "is8z", "vlon", "vlat",
    "umin", "umax", "alow", "ahigh", "ics8z", "np1vals", "np2vals", "ical8z", "ivar1", "ivar2", "ivar1a8z",
    "ivar1b8z", "ivar2a8z", "ivar2b8z", "a1mag", "a2mag", "vr1mag", "vr2mag", "ixv8z", "jyv8z", "ix8z", "jy8z",
    "p1", "p2", "t", "yd8z", "gd8z", "i8z", "j8z", "kint8z", "ifac8z", "uu8z", "normx", "normy", "dvol",
    "darea", "dvol8z", "dare8z", "none", "rho", "d18z", "d28z", "d38z", "uprint", "uxprint", "uyprint", "tout",
    "p1out", "p2out", "lun", "lud",
};
inline constexpr std::string_view kGen3dProgram[] = {
    "dqsvdx", "dqsvax", "dqsvex", "mqsv3d", "dqsv77", "nz18z", "p3a", "p3b", "norm3", "z", "x3", "y3", "z1",
    "z2", "z3", "np3", "p3cross", "nc", "np3vals", "itplot", "a1min", "a1max", "a2min", "a2max", "ivar3",
    "ivar3a8z", "ivar3b8z", "a3low", "a3high", "vr3min", "vr3max", "kzv8z", "kz8z", "p3", "normz", "zr18z",
    "zr28z", "zr38z", "uzprint", "p3out",
};
// The reserved names of the third direction switched off, and the library
// routines of the two-dimensional output.
inline constexpr std::string_view kGen2dcProgram[] = {
    "dqsv76", "dqsvrc", "dqsvt", "mqsv2dc", "mdim8z", "zr8z", "p38z", "z8z", "x38z", "y38z", "z18z", "z28z",
    "z38z", "n38z", "nz8z", "uz8z", "uzz8z", "uxz8z", "uyz8z", "uzx8z", "uzy8z", "uzp8z", "ivar8z", "ivar18z",
    "ivar28z",
};

// Where the unknowns are copied: pdes8z, gb8z and pmod8z.
inline constexpr std::string_view kRoutines[] = {
    "call", "common", "dimension", "double", "else", "end", "endif", "if", "implicit", "parameter", "precision",
    "real", "return", "subroutine", "then", "pdes8z", "gb8z", "pmod8z", "dqsvcd", "dqsvcb", "dqsvcc", "dqsvsx",
    "dqsvlx", "dqsv5x", "dqsv18", "dqsv14", "parm8z", "pi", "neqnmx", "neqn", "yd8z", "gd8z", "i8z", "j8z",
    "kint8z", "ifac8z", "p1", "p2", "t", "x", "y", "uu8z", "un8z", "norm1", "norm2", "normx", "normy", "dvol",
    "darea", "dvol8z", "dare8z", "none", "uprint", "uxprint", "uyprint", "sint", "bint", "slim8z", "blim8z",
};
inline constexpr std::string_view kGen3dRoutines[] = {
    "p3", "z", "norm3", "normz", "uzprint",
};
inline constexpr std::string_view kGen2dcRoutines[] = {
    "p38z", "z8z", "n38z", "nz8z", "zr8z", "uz8z", "uzz8z", "uxz8z", "uyz8z", "uzx8z", "uzy8z", "uzp8z",
};

// The names the routines derive from each unknown U: its derivatives in the
// parameters (U1 .. U32), in X, Y and Z (Ux .. Uzy), its normal derivative.
inline constexpr std::string_view kGen3dSuffixes[] = {
    "1",  "2",  "3",  "11", "22", "33", "12", "21", "13", "31", "23", "32", "x",
    "y",  "z",  "xx", "yy", "zz", "xy", "xz", "yz", "yx", "zx", "zy", "norm",
};
// In the plane: U1, U2, U11, U22, U12, U21, Ux, Uy, Uxx, Uyy, Uxy, Uyx, Unorm.
inline constexpr std::string_view kGen2dcSuffixes[] = {
    "1", "2", "11", "22", "12", "21", "x", "y", "xx", "yy", "xy", "yx", "norm",
};

// The names inside a table function besides its own.
inline constexpr std::string_view kFunction[] = {
    "function", "implicit", "double", "precision", "real", "parameter", "dimension", "character", "data",
    "return", "end", "p1", "p2", "nwork", "work", "fname", "iset", "kdeg",
};
inline constexpr std::string_view kGen3dFunction[] = {"p3", "dqsvex"};
inline constexpr std::string_view kGen2dcFunction[] = {"dqsvt"};

}  // namespace talax::box_names
