// The names the two-dimensional Galerkin programs use for their own
// purposes, which the user's global parameters, unknowns and interpolation
// functions must not take.
#pragma once

#include <string_view>

namespace talax::triangles_names {

// Used in the main program and in the routines that carry the global
// parameters.
inline constexpr std::string_view kProgram[] = {
    // statements and intrinsic functions
    "abs", "allocatable", "allocate", "atan", "call", "character", "common", "continue", "data",
    "deallocate", "dimension", "do", "double", "else", "end", "endif", "function", "go", "if", "implicit",
    "logical", "max", "mod", "parameter", "precision", "real", "return", "stop", "subroutine", "then", "to",
    // routines defined or called
    "pdes8z", "u8z", "gb8z", "pmod8z", "postpr", "xy8z", "dis8z", "fb8z", "axis8z", "tran8z", "endgks",
    "dqsvwx", "dqsvu", "dqsvw", "dqsvgr2", "dqsvv", "dqsvx2", "dqsvzz", "dqsv2x", "dqsvr2", "dqsvza",
    "dqsvxx", "dqsvlx", "dqsvrx", "dqsvr", "dqsvld", "dqsvlg", "dqsvla", "dqsvzx", "dqsvlp", "dqsvlb",
    "dqsvt", "mqsv2dg",
    // COMMON blocks and their members
    "parm8z", "dqsv4", "dqsv6", "dqsv9", "dqsv14", "dqsv15", "dqsv16", "dqsv17", "dqsv19", "dqsv22",
    "dqsv23", "dqsv27", "dqsv30", "dqsv46", "dqsv49", "dqsv63", "dqsv65", "dqsv66", "dqsv76", "pi",
    "sint8z", "bint8z", "slim8z", "blim8z", "evlr8z", "ev0r", "evli8z", "ev0i", "evcmpx", "p8z", "evr8z",
    "evi8z", "toler", "adapt", "nxa8z", "nya8z", "ifgr8z", "kd8z", "nbp8z", "work8z", "econ8z", "ncon8z",
    "eps8z", "cgtl8z", "npmx8z", "itype", "near8z", "amin8z", "amax8z", "intri", "iotri", "mdim8z",
    "nx18z", "ny18z", "xa", "xb", "ya", "yb", "uout", "un8z", "uu8z", "normx", "normy", "iarc", "ibarc8z",
    "bign8z", "upr8z", "uab8z", "uprint", "aprint", "bprint", "sint", "bint", "itask", "npes", "icomm",
    // PARAMETER constants, variables and dummy arguments
    "neqnmx", "neqn", "ndelmx", "nv0", "nt0", "nxgrid", "nygrid", "npgrid", "nqgrid", "nsave", "nx", "ny",
    "iiwk8z", "irwk8z", "nxp8z", "nyp8z", "kdeg8z", "nbpt8z", "vxy", "iabc", "xgrid", "ygrid", "ixarc",
    "iyarc", "pgrid", "qgrid", "iparc", "iqarc", "xbd8z", "ybd8z", "nbd8z", "xout8z", "yout8z", "inrg8z",
    "xcross", "ycross", "tout8z", "xd0", "yd0", "xres8z", "yres8z", "ures8z", "iwrk8z", "rwrk8z", "title",
    "plot", "symm", "fdiff", "crankn", "noupdt", "nodist", "fillin", "restrt", "gridid", "linear", "nprob",
    "iprob", "ntf", "isolve", "ideg", "t0", "tf", "dt", "nsteps", "nint", "nbint", "ndel", "npts8z",
    "hx8z", "hy8z", "nout", "ii8z", "ir8z", "ivar", "ivara8z", "ivarb8z", "iset1", "iset2", "isinc",
    "is8z", "vlon", "vlat", "alow", "ahigh", "umin", "umax", "ivarx", "ivary", "ivarxa8z", "ivarxb8z",
    "ivarya8z", "ivaryb8z", "a1mag", "a2mag", "vr1mag", "vr2mag", "ics8z", "nxvals", "nyvals", "ixv8z",
    "jyv8z", "ix8z", "jy8z", "ivar11", "ivar22", "ivar12", "ivar11a8z", "ivar11b8z", "ivar22a8z",
    "ivar22b8z", "ivar12a8z", "ivar12b8z", "a11m8z", "a22m8z", "a12m8z", "astrmx", "strmax",
    // the routines' own
    "p", "q", "x", "y", "s", "t", "s0", "sf", "i8z", "j8z", "iarc8z", "ktri", "triden", "shape", "exag",
    "pxy", "npts", "yd8z", "gd8z", "kint8z", "idel8z", "jdel8z", "delamp", "zero", "f8z", "a", "b",
    "rho", "tout", "xout", "yout", "inrg", "lun", "lud",
};

// The names of the routines that copy the unknowns (pdes8z, gb8z, pmod8z).
inline constexpr std::string_view kRoutines[] = {
    "call", "common", "dimension", "double", "else", "end", "endif", "if", "implicit", "parameter",
    "precision", "real", "return", "subroutine", "then", "pdes8z", "gb8z", "pmod8z", "dqsvza", "dqsv4",
    "dqsv6", "dqsv9", "dqsv14", "dqsv17", "dqsv49", "parm8z", "pi", "neqnmx", "neqn", "ndelmx", "yd8z",
    "gd8z", "i8z", "j8z", "kint8z", "idel8z", "jdel8z", "iarc8z", "iarc", "ibarc8z", "ktri", "s", "x", "y",
    "t", "a", "b", "uu8z", "un8z", "normx", "normy", "delamp", "bign8z", "zero", "f8z", "upr8z", "uab8z",
    "uprint", "aprint", "bprint", "sint", "bint", "slim8z", "blim8z",
};

// Arrays of the main program short enough to be an unknown's name: the
// user's expressions there may name the unknowns (as variables of no value),
// so an unknown may not be one of them.
inline constexpr std::string_view kMainArrays[] = {"vxy", "xd0", "yd0"};

// The names inside an interpolation function besides its own.
inline constexpr std::string_view kFunction[] = {
    "function", "implicit", "double", "precision", "real", "parameter", "dimension", "character", "data",
    "return", "end", "x", "y", "nwork", "work", "fname", "iset", "kdeg", "dqsvt",
};

// Each unknown U also names Ux, Uy and its normal derivative Unorm.
inline constexpr std::string_view kSuffixes[] = {"x", "y", "norm"};

}  // namespace talax::triangles_names
