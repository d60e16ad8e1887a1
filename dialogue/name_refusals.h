// Why a name typed at a name prompt is refused: each test of the names of
// unknowns, global parameters and functions gives the reason the dialogue
// shows after its refusal line, in the user's terms, or nothing when the
// name may be taken. The check and its reason are one: a name is refused
// exactly when it has a reason.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/names.h"

namespace talax {

struct Session;

// The kind of name a prompt asks, for the words of its reasons.
struct NameKind {
  std::string_view noun;  // "unknown", "global parameter", "table function"
  std::size_t longest;    // the most characters its name may have
};
inline constexpr NameKind kUnknownKind{"unknown", 3};
inline constexpr NameKind kParameterKind{"global parameter", 6};
inline constexpr NameKind kTableFunctionKind{"table function", 6};

// A name with one of the class's derived names: the suffix as the class
// writes it ("x", "xx", "norm").
struct DerivedName {
  std::string shown;    // as the user sees it: "Ux"
  std::string fortran;  // as FORTRAN reads it: "UX"
};

// The names an unknown brings into the routines: itself first, then its
// derivatives.
std::vector<DerivedName> derived_names(std::string_view typed, std::span<const std::string_view> suffixes);

// An unknown's answer in its 4 columns.
std::optional<std::string> unknown_refusal(const Session& s, const std::string& answer, const NameTables& t,
                                           NameCounts c, const UnknownRules& rules);
// A global parameter's answer in its 7 columns, not blank.
std::optional<std::string> parameter_refusal(const Session& s, const std::string& answer, const NameTables& t,
                                             NameCounts c, std::span<const std::string_view> reserved);
// Takes a function's name, or says why it is refused. The answer is read
// whole, so that a name past the columns it is read in is refused, not cut;
// the first 40 letters of `let2` may begin the name.
std::optional<std::string> take_function_name(Session& s, const std::string& answer, const NameKind& kind,
                                              std::string_view let2, std::span<const std::string_view> reserved);

// What a later refusal says of a name an answer took: "it names the unknown U".
std::string taken_by(const NameKind& kind, std::string_view shown);
// Whether that text says a function took the name (a table or an
// interpolation function), not a number.
bool taken_by_a_function(std::string_view taken);

}  // namespace talax
