/*
 * Gathers the names, statement labels and unit headings that stand in generated Fortran lines, and
 * answers lookups about them. The routines stream has its own sets, while the other streams share
 * the main program's. A heading in the routines stream empties the routine's sets, so lookups
 * there concern the current unit, but the unit names stay. Lines must come in the order written,
 * because a continuation is joined to what the line before it left.
 */
#include "output/unit_names.h"
#include "output/fortran_characters.h"
#include "output/statement_kinds.h"

namespace talax {

namespace {

// The label in columns 1 to 5 (up to a tab), or 0 for none.
long label_of(std::string_view line) {
  // Blanks are skipped, so " 1 2 " gives 12, while any other character, such as the C of a
  // comment, gives 0.
  long label = 0;
  for (std::size_t k = 0; k < 5 && k < line.size() && line[k] != '\t'; ++k) {
    if (line[k] >= '0' && line[k] <= '9') label = label * 10 + (line[k] - '0');
    else if (line[k] != ' ') return 0;
  }
  return label;
}

bool unit_heading(std::string_view statement) {
  std::string s = upper_name(fortran_code(statement, Blanks::ignored));
  for (std::string_view type : {"DOUBLEPRECISION", "REAL", "INTEGER", "LOGICAL", "COMPLEX", "CHARACTER"}) {
    if (s.starts_with(type) && s.substr(type.size()).starts_with("FUNCTION")) return true;
  }
  return s.starts_with("SUBROUTINE") || s.starts_with("FUNCTION") || s.starts_with("PROGRAM") ||
         s.starts_with("BLOCKDATA");
}

}  // namespace

void UnitNames::learn(Stream where, std::string_view line) {
  if (line.empty()) return;
  const auto field = statement_field(line);
  if (!field) return;
  const std::string_view statement = field->text;
  const bool continues = field->continues;
  // Each stream keeps its own tail, so writing to another stream between a line and its
  // continuation does not break the join.
  Tail& tail = tails_[static_cast<int>(where)];
  // The implicit statement names letters, not variables.
  if (upper_name(fortran_code(statement, Blanks::ignored)).starts_with("IMPLICIT")) {
    tail = {};
    return;
  }
  auto& names = where == Stream::routines ? routine_ : main_;
  bool& executes = where == Stream::routines ? routine_executes_ : main_executes_;
  auto& labels = where == Stream::routines ? routine_labels_ : main_labels_;
  if (where == Stream::routines && unit_heading(statement)) {
    // Clearing comes before the names and label of this line are stored, so those of the heading
    // belong to the new unit.
    names.clear();
    tail = {};
    executes = false;
    labels.clear();
  }
  if (const long label = label_of(line)) labels.insert(label);
  // A continuation starts in mid-statement, where its text could pass for a keyword or a heading.
  if (!continues) {
    const std::string squeezed = upper_name(fortran_code(statement, Blanks::ignored));
    if (executable(squeezed)) executes = true;
    if (where == Stream::routines) {
      if (const auto unit = unit_name(squeezed); unit && !unit->empty()) units_.insert(*unit);
    }
  }
  std::string code = fortran_code(statement, Blanks::part_words);
  const std::size_t first = code.find_first_not_of(" \t");
  // After a line ending in ALP, a continuation "HA=1" is read as "ALPHA=1". ALP is then erased
  // only if that line added it, since an earlier line may have it as a name of its own.
  if (continues && !tail.name.empty() && first != std::string::npos && fortran_name_char(code[first])) {
    // The end of the line before and the start of this one are one name.
    if (tail.added) names.erase(tail.name);
    code.replace(0, first, tail.name);
  }
  tail = {};
  const std::size_t end = code.find_last_not_of(" \t") + 1;
  for_each_name(code, [&](std::string_view n) {
    const bool added = names.insert(upper_name(n)).second;
    // The name ends the line if its view stops at the last nonblank of code, which works only
    // while the views point into code itself. Otherwise the tail stays empty.
    if (n.data() + n.size() == code.data() + end) tail = {upper_name(n), added};
  });
}

bool UnitNames::knows(Stream where, std::string_view name) const {
  const auto& names = where == Stream::routines ? routine_ : main_;
  return names.find(name) != names.end();
}

const std::set<std::string, std::less<>>& UnitNames::names(Stream where) const {
  return where == Stream::routines ? routine_ : main_;
}

}  // namespace talax
