// The names the one-dimensional programs use for their own purposes, which
// the user's global parameters, unknowns and table functions must not take.
#pragma once

#include <string_view>

namespace talax::oned_names {

// Used in the main program and in every routine that carries the global
// parameters, in both one-dimensional classes.
inline constexpr std::string_view kShared[] = {
    // statements and intrinsic functions
    "allocatable", "allocate", "atan", "call", "character", "common", "continue", "data", "deallocate",
    "dimension", "do", "double", "else", "end", "endif", "function", "go", "if", "implicit", "logical",
    "max", "mod", "parameter", "precision", "real", "return", "stop", "subroutine", "then", "to",
    // routines defined or called
    "pdes8z", "u8z", "gb8z", "pmod8z", "postpr", "xy8z", "dis8z", "fb8z", "axis8z", "tran8z", "endgks",
    "dqsvwx", "dqsvx1", "dqsvr1", "dqsvsx", "dqsvxx", "dqsvlx", "dqsvrx", "dqsv1d", "dqsvzy", "dqsvzp",
    "dqsvzd", "dqsv1e",
    // COMMON blocks and their members
    "parm8z", "dqsv11", "dqsv14", "dqsv15", "dqsv16", "dqsv19", "dqsv27", "dqsv30", "dqsv42", "dqsv43",
    "dqsv46", "dqsv62", "dqsv75", "pi", "sint8z", "bint8z", "slim8z", "blim8z", "evlr8z", "ev0r", "evli8z",
    "ev0i", "evcmpx", "p8z", "evr8z", "evi8z", "toler", "adapt", "econ8z", "ncon8z", "nxa8z", "kd8z",
    "work8z", "eps8z", "cgtl8z", "npmx8z", "itype", "near8z", "amin8z", "amax8z", "nx18z", "xa", "xb",
    "uout", "un8z", "normx", "sint", "bint", "itask", "npes", "icomm",
    // PARAMETER constants, variables and dummy arguments
    "neqnmx", "neqn", "nxgrid", "nsave", "nx", "iiwk8z", "irwk8z", "nxp8z", "kdeg8z", "xgrid", "xout8z",
    "xcross", "tout8z", "iwrk8z", "rwrk8z", "xres8z", "ures8z", "title", "linear", "crankn", "noupdt",
    "nodist", "fillin", "plot", "lsqfit", "fdiff", "restrt", "gridid", "nprob", "iprob", "t0", "tf", "dt",
    "nsteps", "nint", "nbint", "npts8z", "hx8z", "nout", "ii8z", "ir8z", "ivar", "ivara8z", "ivarb8z",
    "iset1", "iset2", "isinc", "is8z", "ics8z", "nxvals", "alow", "ahigh", "umin", "umax", "ixv8z", "ix8z",
    "vlon", "vlat", "yd8z", "gd8z", "i8z", "j8z", "kint8z", "x", "t", "uu8z", "rho", "uprint", "tout",
    "xout", "lun", "lud",
};

// Only in the collocation programs.
inline constexpr std::string_view kCollocation[] = {
    "dqsv1q", "dqsv1x", "dqsv4x", "dqsv45", "perdc", "iperdc", "ifac8z", "none", "uxprint", "mqsv1dc",
};

// Only in the Galerkin programs.
inline constexpr std::string_view kGalerkin[] = {
    "dqsvzg", "dqsvgx", "dqsvza", "dqsv20", "dqsv48", "dqsv49", "dqsv68", "dqsv9", "mqsv1dg", "ndelmx",
    "ixarc", "ideg", "symm", "fixl", "fixr", "xd0", "ndel", "idel8z", "jdel8z", "delamp", "iarc8z",
    "bign8z", "zero", "f8z", "upr8z", "uab8z", "aprint", "bpr8z", "a",
};

// The names of the routines that copy the unknowns (pdes8z, gb8z, pmod8z).
inline constexpr std::string_view kCollocationRoutines[] = {
    "call", "common", "dimension", "double", "else", "end", "endif", "if", "implicit", "parameter",
    "precision", "real", "return", "subroutine", "then", "pdes8z", "gb8z", "pmod8z", "dqsvsx", "dqsvlx",
    "dqsv4x", "dqsv11", "dqsv14", "parm8z", "pi", "neqnmx", "neqn", "yd8z", "gd8z", "i8z", "j8z",
    "kint8z", "ifac8z", "x", "t", "uu8z", "un8z", "normx", "none", "uprint", "uxprint", "sint", "bint",
    "slim8z", "blim8z",
};
inline constexpr std::string_view kGalerkinRoutines[] = {
    "call", "common", "dimension", "double", "else", "end", "endif", "if", "implicit", "parameter",
    "precision", "real", "return", "subroutine", "then", "pdes8z", "gb8z", "pmod8z", "dqsvza", "dqsv11",
    "dqsv14", "dqsv20", "dqsv48", "dqsv49", "dqsv68", "dqsv9", "parm8z", "pi", "neqnmx", "neqn", "ndelmx",
    "yd8z", "gd8z", "i8z", "j8z", "kint8z", "iarc8z", "x", "t", "a", "uu8z", "un8z", "normx", "xd0",
    "ndel", "idel8z", "jdel8z", "delamp", "bign8z", "zero", "f8z", "upr8z", "uab8z", "uprint", "aprint",
    "bpr8z", "sint", "bint", "slim8z", "blim8z",
};

// The names inside a table function besides its own.
inline constexpr std::string_view kTableFunction[] = {
    "function", "implicit", "double", "precision", "real", "parameter", "dimension", "character", "data",
    "return", "end", "x", "nwork", "work", "fname", "iset", "kdeg",
};

// Derivatives the collocation routines name after each unknown U: Ux, Uxx.
inline constexpr std::string_view kCollocationSuffixes[] = {"x", "xx"};
inline constexpr std::string_view kGalerkinSuffixes[] = {"x"};

}  // namespace talax::oned_names
