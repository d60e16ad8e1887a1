// Every catalogue message the system shows, declared once in one table: its
// name and its number, or for a message written in variants the number of
// each variant. The code names a message only through this table; a variant
// is picked with a typed accessor, never by adding to a number, so that
// every number the system shows can be found here by searching for it.
//
// The numbers are those of TALAX.SEQ, the catalogue's file format: users'
// own catalogues rely on them and they never change.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace talax {

// The number of unknowns a variant of a message is written for: one, two,
// three, or four and more.
enum class Variant { one = 0, two = 1, three = 2, four_or_more = 3 };
constexpr Variant variant_for(int neqn) { return static_cast<Variant>(neqn < 4 ? neqn - 1 : 3); }

// A message number taken from the table, the only way to show a message.
class MessageId {
 public:
  constexpr int number() const { return n_; }

 private:
  friend struct Message;
  constexpr explicit MessageId(int n) : n_(n) {}
  int n_;
};

struct Message {
  std::string_view name;
  // The message, or its variants in order; 0 for a variant that does not
  // exist and after the last.
  std::array<int, 6> numbers{};

  // No message at all: a step that shows nothing there.
  constexpr bool none() const { return name.empty(); }
  // The group of a message of some classes ("gen2dg" of "gen2dg::kGlobals");
  // empty for a message several classes show.
  constexpr std::string_view group() const {
    const auto at = name.find("::");
    return at == std::string_view::npos ? std::string_view() : name.substr(0, at);
  }
  // The number of a message of one number.
  constexpr int number() const { return MessageId(*this).number(); }

  // A message of one number.
  constexpr operator MessageId() const {
    if (numbers[0] == 0 || numbers[1] != 0) throw std::logic_error("a message of variants needs its variant");
    return MessageId(numbers[0]);
  }
  // The variant for the number of unknowns.
  constexpr MessageId operator[](Variant v) const { return at(static_cast<std::size_t>(v)); }
  // The variant of a choice counted from 1: a face, an end, a direction.
  constexpr MessageId choice(int k) const { return at(static_cast<std::size_t>(k - 1)); }

 private:
  constexpr MessageId at(std::size_t i) const {
    if (i >= numbers.size() || numbers[i] == 0) throw std::logic_error("a message variant that does not exist");
    return MessageId(numbers[i]);
  }
};

// The table, in the order of the catalogue. S(name, numbers...) declares a
// message that several classes show, C(group, name, numbers...) one of the
// classes of `group`. A row of four numbers holds the variants for one,
// two, three, and four or more unknowns.
#define TALAX_MESSAGES(S, C)                                                                          \
  /* The menu at the start of every run. */                                                           \
  S(kExampleOffer, 1)   /* follow a worked example? */                                                \
  S(kExampleList, 2)    /* which one */                                                               \
  S(kExampleChosen, 3)  /* then a pause */                                                            \
  S(kDimension, 4)      /* the number of space variables */                                           \
  S(kMethod, 5, 6)      /* collocation or Galerkin, in one and in two dimensions */                   \
  /* The frame and the problem-type block. */                                                         \
  S(kPrecision, 7)                                                                                    \
  S(kProblemCount, 8) /* NPROB */                                                                     \
  C(zerod, kGlobals, 9)                                                                               \
  S(kBlockLevel, 10) /* the extra user-written blocks? */                                             \
  S(kProblemType, 11)                                                                                 \
  S(kEigenvalueProblem, 12) /* then a pause */                                                        \
  S(kComplexEigenvalue, 13)                                                                           \
  S(kRealEstimate, 14)    /* EV0R */                                                                  \
  S(kComplexEstimate, 15) /* EV0R and EV0I */                                                         \
  S(kEigenvalueSteps, 16) /* NSTEPS of an eigenvalue problem */                                       \
  S(kTimeInterval, 17)    /* T0 and TF */                                                             \
  S(kLinear, 18)                                                                                      \
  S(kAdaptive, 19)                                                                                    \
  S(kNoUpdate, 20)                                                                                    \
  S(kAdaptiveSteps, 21)                                                                               \
  S(kTimeSteps, 22)                                                                                   \
  S(kCrankNicolsonZeroD, 23)                                                                          \
  S(kNewtonIterations, 24)                                                                            \
  S(kEquationCount, 25) /* NEQN */                                                                    \
  C(zerod, kUnknowns, 26)                                                                             \
  S(kFiniteDifferences, 27)                                                                           \
  S(kIntegralCount, 28) /* NINT */                                                                    \
  /* The system without a space variable. */                                                          \
  C(zerod, kIntegrals, 29, 30, 31, 32)                                                                \
  C(zerod, kEquationsEigen, 33, 34, 35, 36)                                                           \
  C(zerod, kEquationsSteady, 37, 38, 39, 40)                                                          \
  C(zerod, kEquationsTransient, 41, 42, 43, 44)                                                       \
  C(zerod, kStartEigen, 45)                                                                           \
  C(zerod, kStartSteady, 46)                                                                          \
  C(zerod, kStartTransient, 47)                                                                       \
  S(kRestart, 48)                                                                                     \
  C(zerod, kReplacements, 49, 50, 51, 52)                                                             \
  S(kSavedSolutions, 53) /* NSAVE */                                                                  \
  C(zerod, kOutputChoice, 54)                                                                         \
  C(zerod, kOutputVariable, 55, 56, 57, 58)                                                           \
  S(kTitle, 59)                                                                                       \
  S(kValueRange, 60) /* UMIN and UMAX of a plot of the 0D and 1D classes */                           \
  S(kFinalBlock, 61)                                                                                  \
  /* The one-dimensional Galerkin class. */                                                           \
  C(gen1dg, kGlobals, 62)                                                                             \
  C(gen1dg, kGrid, 63)                                                                                \
  C(gen1dg, kDegree, 64) /* IDEG */                                                                   \
  S(kCrankNicolson, 65)                                                                               \
  C(gen1dg, kUnknowns, 66)                                                                            \
  C(gen1dg, kSymmetryEigen, 67)                                                                       \
  C(gen1dg, kSymmetrySteady, 68)                                                                      \
  C(gen1dg, kSymmetryTransient, 69)                                                                   \
  C(gen1dg, kIntegrals, 70, 71, 72, 73)                                                               \
  S(kBoundaryIntegralCount, 74) /* NBINT */                                                           \
  C(gen1dg, kBoundaryIntegrals, 75, 76, 77, 78)                                                       \
  C(gen1dg, kDeltaOffer, 79)     /* point sources? */                                                 \
  C(gen1dg, kDeltaCount, 80)     /* NDEL and XD0 */                                                   \
  C(gen1dg, kDeltaAmplitude, 81) /* DELAMP */                                                         \
  C(gen1dg, kEquationsEigen, 82, 83, 84, 85)                                                          \
  C(gen1dg, kEquationsSteady, 86, 87, 88, 89)                                                         \
  C(gen1dg, kEquationsTransient, 90, 91, 92, 93)                                                      \
  S(kStartEigen, 94)                                                                                  \
  S(kStartSteady, 95)                                                                                 \
  S(kStartTransient, 96)                                                                              \
  S(kSameGridAfterRestart, 97)                                                                        \
  C(gen1dg, kLeftFixed, 98)  /* FIXL */                                                               \
  C(gen1dg, kRightFixed, 99) /* FIXR */                                                               \
  S(kEigenNoFixed, 100)      /* of both Galerkin classes, then a pause */                             \
  C(gen1dg, kLeftConditions, 101)                                                                     \
  C(gen1dg, kFixedConditions, 102, 103, 104, 105)                                                     \
  C(gen1dg, kRightConditions, 106)                                                                    \
  C(gen1dg, kFreeConditions, 107, 108, 109, 110)                                                      \
  C(gen1dg, kReplacements, 111, 112, 113, 114)                                                        \
  /* The output of both one-dimensional classes. */                                                   \
  C(oned, kOutputGrid, 115)    /* NX */                                                               \
  C(oned, kOwnPoints, 116)     /* output points of a user block */                                    \
  C(oned, kEvenPoints, 117)    /* XA and XB */                                                        \
  C(oned, kOutputChoice, 118)                                                                         \
  C(gen1dg, kOutputVariable, 119, 120, 121, 122)                                                      \
  S(kSavedSets, 123) /* ISET1, ISET2, ISINC */                                                        \
  C(oned, kPlotKind, 124)       /* against x or against t */                                          \
  C(oned, kCrossingPoints, 125) /* NXVALS and XCROSS */                                               \
  S(kScale, 126)                /* UMIN and UMAX of a line, section or 2D plot */                     \
  S(kView, 127)                 /* VLAT and VLON */                                                   \
  S(kTableFunctionOffer, 128)                                                                         \
  C(oned, kTableFunction, 129)                                                                        \
  C(oned, kTableWork, 130) /* NWORK */                                                                \
  C(oned, kTableFile, 131) /* FNAME */                                                                \
  S(kTableSet, 132)        /* ISET */                                                                 \
  S(kTableDegree, 133)     /* KDEG */                                                                 \
  S(kAnotherTableFunction, 134)                                                                       \
  /* The one-dimensional collocation class. */                                                        \
  C(gen1dc, kGlobals, 135)                                                                            \
  C(gen1dc, kGrid, 136)                                                                               \
  C(gen1dc, kUnknowns, 137)                                                                           \
  C(gen1dc, kIntegrals, 138, 139, 140, 141)                                                           \
  C(gen1dc, kBoundaryIntegrals, 142, 143, 144, 145)                                                   \
  C(gen1dc, kEquationsEigen, 146, 147, 148, 149)                                                      \
  C(gen1dc, kEquationsSteady, 150, 151, 152, 153)                                                     \
  C(gen1dc, kEquationsTransient, 154, 155, 156, 157)                                                  \
  S(kLeastSquaresFit, 158) /* LSQFIT */                                                               \
  C(gen1dc, kPeriodicity, 159) /* IPERDC */                                                           \
  C(gen1dc, kBoundary, 160, 161, 162, 163)                                                            \
  C(gen1dc, kEndpoint, 164, 165) /* the left and the right end */                                     \
  C(gen1dc, kReplacements, 166, 167, 168, 169)                                                        \
  C(gen1dc, kOutputVariable, 170, 171, 172, 173)                                                      \
  /* The two-dimensional Galerkin class. */                                                           \
  C(gen2dg, kGlobals, 174)                                                                            \
  C(gen2dg, kTriangulation, 175) /* INTRI */                                                          \
  C(gen2dg, kXyGrid, 176)                                                                             \
  C(gen2dg, kXyArcs, 177)                                                                             \
  C(gen2dg, kMapping, 178)                                                                            \
  C(gen2dg, kPqGrid, 179)                                                                             \
  C(gen2dg, kPqArcs, 180)                                                                             \
  C(gen2dg, kVertices, 181)                                                                           \
  C(gen2dg, kTriangles, 182)                                                                          \
  C(gen2dg, kCurvedArcs, 183) /* whether to define one */                                             \
  C(gen2dg, kArcNumber, 184)                                                                          \
  C(gen2dg, kArcByFormulas, 185) /* formulas or points */                                             \
  C(gen2dg, kArcFormulas, 186)                                                                        \
  C(gen2dg, kArcPoints, 187)                                                                          \
  C(gen2dg, kAnotherArc, 188)                                                                         \
  C(gen2dg, kTriangleCount, 189)                                                                      \
  C(gen2dg, kDensity, 190)                                                                            \
  C(gen2dg, kAdaptive, 191)                                                                           \
  C(gen2dg, kShape, 192)                                                                              \
  C(gen2dg, kSolver, 193)                                                                             \
  C(gen2dg, kDegree, 194)                                                                             \
  C(gen2dg, kUnknowns, 195)                                                                           \
  C(gen2dg, kSymmetryEigen, 196, 197, 198, 199)                                                       \
  C(gen2dg, kSymmetrySteady, 200, 201, 202, 203)                                                      \
  C(gen2dg, kSymmetryTransient, 204, 205, 206, 207)                                                   \
  C(gen2dg, kIntegrals, 208, 209, 210, 211)                                                           \
  C(gen2dg, kBoundaryIntegrals, 212, 213, 214, 215)                                                   \
  C(gen2dg, kDeltaQuestion, 216)                                                                      \
  C(gen2dg, kDeltaPoints, 217)                                                                        \
  C(gen2dg, kDeltaAmplitudes, 218)                                                                    \
  C(gen2dg, kEquationsEigen, 219, 220, 221, 222)                                                      \
  C(gen2dg, kEquationsSteady, 223, 224, 225, 226)                                                     \
  C(gen2dg, kEquationsTransient, 227, 228, 229, 230)                                                  \
  C(gen2dg, kStartEigen, 231)                                                                         \
  C(gen2dg, kStartSteady, 232)                                                                        \
  C(gen2dg, kStartTransient, 233)                                                                     \
  C(gen2dg, kFixedQuestion, 234)                                                                      \
  C(gen2dg, kFixedArc, 235)                                                                           \
  C(gen2dg, kFixedConditions, 236, 237, 238, 239)                                                     \
  C(gen2dg, kAnotherFixedArc, 240)                                                                    \
  C(gen2dg, kFreeQuestion, 241)                                                                       \
  C(gen2dg, kFreeArc, 242)                                                                            \
  C(gen2dg, kFreeConditions, 243, 244, 245, 246)                                                      \
  C(gen2dg, kAnotherFreeArc, 247)                                                                     \
  C(gen2dg, kReplacements, 248, 249, 250, 251)                                                        \
  C(gen2dg, kOutputPoints, 252)                                                                       \
  C(gen2dg, kUserPoints, 253)                                                                         \
  C(gen2dg, kOutputRectangle, 254)                                                                    \
  C(gen2dg, kOutputMenu, 255)                                                                         \
  C(gen2dg, kQuantity, 256, 257, 258, 259)                                                            \
  S(kDistortion, 260)    /* NODIST */                                                                 \
  S(kContourLevels, 261) /* UMIN, UMAX of a contour plot */                                           \
  S(kFillIn, 262)        /* FILLIN */                                                                 \
  C(gen2dg, kVectorQuantities, 263, 264, 265, 266)                                                    \
  S(kArrowLengths, 267) /* VR1MAG, VR2MAG */                                                          \
  C(gen2dg, kCrossSections, 268)                                                                      \
  C(gen2dg, kYCross, 269)                                                                             \
  C(gen2dg, kXCross, 270)                                                                             \
  C(gen2dg, kTimePoints, 271)                                                                         \
  C(gen2dg, kStressQuantities, 0, 272, 273, 274) /* none for one unknown */                           \
  C(gen2dg, kStressScale, 275)                                                                        \
  C(gen2dg, kFunctionName, 276)                                                                       \
  C(gen2dg, kWorkLength, 277)                                                                         \
  S(kDataFile, 278) /* FNAME of a table function of the 2D and 3D classes */                          \
  /* The two-dimensional collocation class. */                                                        \
  C(gen2dc, kGlobals, 279)                                                                            \
  C(gen2dc, kTransformation, 280) /* ITRANS */                                                        \
  C(gen2dc, kGrids, 281)                                                                              \
  C(box, kSolver, 282) /* ISOLVE */                                                                   \
  C(gen2dc, kUnknowns, 283)                                                                           \
  C(gen2dc, kIntegrals, 284, 285, 286, 287)                                                           \
  C(gen2dc, kBoundaryIntegrals, 288, 289, 290, 291)                                                   \
  C(gen2dc, kEquationsEigen, 292, 293, 294, 295)                                                      \
  C(gen2dc, kEquationsSteady, 296, 297, 298, 299)                                                     \
  C(gen2dc, kEquationsTransient, 300, 301, 302, 303)                                                  \
  C(gen2dc, kStartEigen, 304)                                                                         \
  C(gen2dc, kStartSteady, 305)                                                                        \
  C(gen2dc, kStartTransient, 306)                                                                     \
  C(box, kSameGrid, 307) /* GRIDID after a restart */                                                 \
  C(gen2dc, kPeriodicity, 308) /* IPERDC */                                                           \
  C(gen2dc, kBoundary, 309, 310, 311, 312)                                                            \
  C(box, kFace, 313, 314, 315, 316, 317, 318) /* faces 1 to 6 */                                      \
  C(gen2dc, kReplacements, 319, 320, 321, 322)                                                        \
  C(gen2dc, kOutputGrid, 323)                                                                         \
  C(gen2dc, kOutputPoints, 324)                                                                       \
  C(gen2dc, kOutputBounds, 325)                                                                       \
  C(gen2dc, kOutputMenu, 326)                                                                         \
  C(gen2dc, kQuantity, 327, 328, 329, 330)                                                            \
  C(gen2dc, kVectorComponents, 331, 332, 333, 334)                                                    \
  C(gen2dc, kSectionChoice, 335)                                                                      \
  C(gen2dc, kAlongP1, 336)                                                                            \
  C(gen2dc, kAlongP2, 337)                                                                            \
  C(gen2dc, kAgainstT, 338)                                                                           \
  C(gen2dc, kTableFunction, 339)                                                                      \
  C(gen2dc, kTableWork, 340)                                                                          \
  /* The three-dimensional class. */                                                                  \
  C(gen3d, kGlobals, 341)                                                                             \
  C(gen3d, kTransformation, 342)                                                                      \
  C(gen3d, kGrids, 343)                                                                               \
  C(gen3d, kUnknowns, 344)                                                                            \
  C(gen3d, kIntegrals, 345, 346, 347, 348)                                                            \
  C(gen3d, kBoundaryIntegrals, 349, 350, 351, 352)                                                    \
  C(gen3d, kEquationsEigen, 353, 354, 355, 356)                                                       \
  C(gen3d, kEquationsSteady, 357, 358, 359, 360)                                                      \
  C(gen3d, kEquationsTransient, 361, 362, 363, 364)                                                   \
  C(gen3d, kStartEigen, 365)                                                                          \
  C(gen3d, kStartSteady, 366)                                                                         \
  C(gen3d, kStartTransient, 367)                                                                      \
  C(gen3d, kPeriodicity, 368)                                                                         \
  C(gen3d, kBoundary, 369, 370, 371, 372)                                                             \
  C(gen3d, kReplacements, 373, 374, 375, 376)                                                         \
  C(gen3d, kOutputGrid, 377)                                                                          \
  C(gen3d, kOutputPoints, 378)                                                                        \
  C(gen3d, kOutputBounds, 379)                                                                        \
  C(gen3d, kOutputMenu, 380)                                                                          \
  C(gen3d, kQuantity, 381, 382, 383, 384)                                                             \
  C(gen3d, kContourCount, 385)  /* NC */                                                              \
  C(gen3d, kSolid, 386)         /* SOLID */                                                           \
  C(gen3d, kSurfaceLevels, 387) /* UMIN, UMAX of contour surfaces */                                  \
  C(gen3d, kSectionChoice, 388) /* ics */                                                             \
  C(gen3d, kSectionValues, 389, 390, 391)  /* NP1VALS, P1CROSS ... for ics 1 to 3 */                  \
  C(gen3d, kPlotAxes, 392, 393, 394)       /* ITPLOT, for ics 1 to 3 */                               \
  C(gen3d, kAxisQuantities, 395, 396, 397) /* A1, A2, for ics 1 to 3 */                               \
  C(gen3d, kAxisLimits, 398)               /* A1MIN ... A2MAX */                                      \
  C(gen3d, kVectorComponents, 399, 400, 401, 402)                                                     \
  C(gen3d, kUnderArrows, 403) /* VR3MIN, VR3MAX */                                                    \
  C(gen3d, kLineChoice, 404)                                                                          \
  C(gen3d, kLineValues, 405, 406, 407, 408) /* P1, P2, P3 or T variable */                            \
  C(gen3d, kTableFunction, 409)                                                                       \
  C(gen3d, kTableWork, 410)                                                                           \
  S(kClosing, 411) /* the last message the system shows */

namespace msg {
#define TALAX_SHARED_MESSAGE(name, ...) inline constexpr Message name{#name, {__VA_ARGS__}};
#define TALAX_CLASS_MESSAGE(group, name, ...) \
  namespace group {                           \
  inline constexpr Message name{#group "::" #name, {__VA_ARGS__}}; \
  }
TALAX_MESSAGES(TALAX_SHARED_MESSAGE, TALAX_CLASS_MESSAGE)
#undef TALAX_SHARED_MESSAGE
#undef TALAX_CLASS_MESSAGE
}  // namespace msg

// Every message of the table, in its order.
std::span<const Message> all_messages();

// The highest number of the table: a catalogue must have a number above it.
int last_message();

}  // namespace talax
