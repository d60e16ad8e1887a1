/*
 * Sorts statements by the keywords they begin with, which run straight into the names after them
 * because the blanks are gone. A variable name can therefore look like a keyword, as in "REALX=1",
 * so declaration() and unit_name() rule out assignments first. typed_function() parts function
 * headings from type declarations for both of them and for executable(), which accepts what is
 * left over. An empty statement is of no kind, and nothing is kept between calls.
 */
#include "output/statement_kinds.h"

namespace talax {

namespace {

bool starts(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

constexpr std::string_view kTypes[] = {"INTEGER", "REAL", "DOUBLEPRECISION", "DOUBLECOMPLEX", "COMPLEX", "LOGICAL",
                                       "CHARACTER"};

// A type and then FUNCTION: "REALFUNCTIONF(X)", "CHARACTER*8FUNCTIONC(I)".
bool typed_function(std::string_view s) {
  for (std::string_view type : kTypes) {
    if (!starts(s, type)) continue;
    std::string_view rest = s.substr(type.size());
    // A length or kind in parentheses is passed over up to the first ")":
    // "CHARACTER*(*)FUNCTIONC(I)" leaves "FUNCTIONC(I)".
    if (starts(rest, "*(") || starts(rest, "(")) {
      const auto close = rest.find(')');
      rest = close == std::string_view::npos ? rest : rest.substr(close + 1);
    } else if (starts(rest, "*")) {
      std::size_t k = 1;
      while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9') ++k;
      rest = rest.substr(k);
    }
    return starts(rest, "FUNCTION");
  }
  return false;
}

}  // namespace

bool assigns(std::string_view s) {
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (c == '=' && depth == 0) {
      const char before = i > 0 ? s[i - 1] : ' ', after = i + 1 < s.size() ? s[i + 1] : ' ';
      // The look at the character before catches the second "=" of "==". Depth keeps
      // "PARAMETER(N=5)" out, while "DO10I=1,N" counts as assigning.
      if (after != '=' && before != '=' && before != '<' && before != '>' && before != '/') return true;
    }
  }
  return false;
}

bool declaration(std::string_view s) {
  if (s.empty() || assigns(s) || typed_function(s)) return false;
  for (std::string_view head : {"IMPLICIT", "PARAMETER", "DIMENSION", "COMMON", "EQUIVALENCE", "EXTERNAL", "INTRINSIC",
                                "SAVE", "ALLOCATABLE"}) {
    if (starts(s, head)) return true;
  }
  for (std::string_view type : kTypes) {
    if (starts(s, type)) return true;
  }
  return false;
}

std::optional<std::string> unit_name(std::string_view s) {
  if (s.empty() || assigns(s)) return std::nullopt;
  for (std::string_view prefix : {"RECURSIVE", "PURE", "ELEMENTAL"}) {
    if (starts(s, prefix)) s.remove_prefix(prefix.size());
  }
  // The name runs to the first "(" or to the end, so "SUBROUTINEF(X)" gives "F" and a bare
  // "BLOCKDATA" gives "".
  const auto name_after = [&](std::string_view head) {
    std::string_view rest = s.substr(head.size());
    std::size_t k = 0;
    while (k < rest.size() && rest[k] != '(') ++k;
    return std::string(rest.substr(0, k));
  };
  for (std::string_view head : {"SUBROUTINE", "ENTRY", "BLOCKDATA"}) {
    if (starts(s, head)) return name_after(head);
  }
  // "FUNCTION F(X)"; with a type before it, "REAL FUNCTIONX(10)" declares an
  // array instead, which a dimension that is a number tells apart.
  std::string_view rest = s;
  bool typed = false;
  for (std::string_view type : kTypes) {
    if (!starts(s, type) || !typed_function(s)) continue;
    // typed_function() has already found the word, so this search cannot fail;
    // "REAL*8FUNCTIONF(X)" leaves "FUNCTIONF(X)".
    rest = s.substr(s.find("FUNCTION", type.size()));
    typed = true;
    break;
  }
  if (!starts(rest, "FUNCTION")) return std::nullopt;
  const std::string_view after = rest.substr(8);
  const auto open = after.find('(');
  if (after.empty() || open == std::string_view::npos || open == 0) return std::nullopt;
  if (typed && after.substr(open).find_first_of("0123456789") != std::string_view::npos) return std::nullopt;
  return std::string(after.substr(0, open));
}

bool executable(std::string_view s) {
  if (s.empty() || declaration(s) || typed_function(s)) return false;
  // This must come before the keywords below, or "DATAX=1" would be taken for a DATA statement.
  if (assigns(s)) return true;
  for (std::string_view head : {"DATA", "FORMAT", "SUBROUTINE", "FUNCTION", "PROGRAM", "BLOCKDATA", "ENTRY"}) {
    if (starts(s, head)) return false;
  }
  // The whole text is compared, not its start, so that "ENDIF" and "ENDDO" stay executable.
  return s != "END";
}

}  // namespace talax
