#include "dialogue/block_lines.h"

#include <algorithm>

#include "output/fortran_names.h"
#include "output/statement_kinds.h"

namespace talax {

namespace {

constexpr std::string_view kPastColumn72 =
    "|----Columns 73 on are ignored by FORTRAN. Continue in column 6--------|";
constexpr std::string_view kNotAStatement =
    "|----Statements begin in column 7; columns 1-5 hold a label------------|";

// The first label the program takes for itself; its labels run up to 99999.
constexpr long kProgramLabels = 78753;

// A fixed-form line taken apart: the label field, whether it continues the
// statement before it, and the statement text.
struct Fields {
  std::string label;      // columns 1 to 5, blanks removed
  bool continues = false;
  std::string statement;  // the statement's characters, blanks outside quotes removed, upper case
  bool comment = false;   // a comment line
  bool bad_label = false; // columns 1 to 5 hold more than digits and blanks
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The statement text as the compiler reads it, up to a comment.
std::string squeezed(std::string_view text) {
  std::string out;
  char quote = 0;
  for (const char c : text) {
    if (quote) {
      out += c;
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '!') break;
    if (c == ' ' || c == '\t') continue;
    if (c == '\'' || c == '"') quote = c;
    out += upper(c);
  }
  return out;
}

// The fields as every reader of a line tells them apart, with the label
// field's digits.
Fields fields_of(const std::string& line) {
  Fields f;
  const auto field = statement_field(line);
  if (!field) {
    f.comment = true;
    return f;
  }
  for (std::size_t k = 0; k < 5 && k < line.size() && line[k] != '\t'; ++k) {
    const char l = line[k];
    if (l >= '0' && l <= '9') f.label += l;
    else if (l != ' ') f.bad_label = true;
  }
  f.continues = field->continues;
  f.statement = squeezed(field->text);
  // Blanks and a comment; not letters in columns 1-5, which the compiler
  // reads as a label that is none.
  if (f.statement.empty() && f.label.empty() && !f.continues && !f.bad_label) f.comment = true;
  return f;
}

bool starts(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The statements that open and close the block constructs of FORTRAN.
bool block_if(std::string_view s) { return starts(s, "IF(") && s.ends_with(")THEN"); }
bool else_if(std::string_view s) { return starts(s, "ELSEIF(") && s.ends_with(")THEN"); }
bool end_if(std::string_view s) { return s == "ENDIF" || s == "ELSE" || else_if(s); }

// "DO 10 I = 1, N" (the label, which ends the loop), "DO I = 1, N" and "DO
// WHILE (...)" (0: the loop ends at END DO); nothing for another statement,
// as "DO10I = 1.5", which assigns.
std::optional<long> do_loop(std::string_view s) {
  if (!starts(s, "DO")) return std::nullopt;
  if (starts(s, "DOWHILE(")) return 0;
  std::size_t k = 2;
  long label = 0;
  while (k < s.size() && s[k] >= '0' && s[k] <= '9') label = label * 10 + (s[k++] - '0');
  if (k < s.size() && s[k] == ',') ++k;
  const auto equals = s.find('=', k);
  if (k >= s.size() || !(s[k] >= 'A' && s[k] <= 'Z') || equals == std::string_view::npos) return std::nullopt;
  int depth = 0;
  for (std::size_t i = equals; i < s.size(); ++i) {
    depth += s[i] == '(' ? 1 : s[i] == ')' ? -1 : 0;
    if (s[i] == ',' && depth == 0) return label;
  }
  return std::nullopt;
}

// Whether the statement would end the routine the block stands in or open
// another program unit.
bool unit_statement(std::string_view s) {
  if (s.empty() || assigns(s)) return false;
  if (s == "END") return true;
  for (const std::string_view unit : {"FUNCTION", "SUBROUTINE", "PROGRAM", "BLOCKDATA", "MODULE"}) {
    if (starts(s, std::string("END").append(unit))) return true;
  }
  for (const std::string_view prefix : {"RECURSIVE", "PURE", "ELEMENTAL"}) {
    if (starts(s, prefix)) s.remove_prefix(prefix.size());
  }
  return starts(s, "PROGRAM") || starts(s, "MODULE") || unit_name(s).has_value();
}

}  // namespace

std::optional<BlockRefusal> BlockLines::refusal(const std::string& line) const {
  const std::size_t tab = line.substr(0, 6).find('\t');
  std::size_t end = line.find_last_not_of(' ') + 1;
  if (tab != std::string::npos) end += 5 - tab;  // the columns the tab stands for
  if (end > 72) {
    return BlockRefusal{kPastColumn72, "the line reaches column " + std::to_string(end) +
                                           "; FORTRAN reads a line to column 72"};
  }
  const Fields f = fields_of(line);
  if (f.comment) return std::nullopt;
  if (f.bad_label) {
    std::string field = line.substr(0, std::min(line.find('\t'), std::size_t{5}));
    field.erase(0, field.find_first_not_of(' '));
    field.erase(field.find_last_not_of(' ') + 1);
    return BlockRefusal{kNotAStatement, "columns 1-5 hold \"" + field + "\": a label has digits only"};
  }
  if (f.continues && !has_statement_) {
    return BlockRefusal{kNotAStatement,
                        "the first statement line of a block may not continue the statement before it: "
                        "column 6 stays blank"};
  }
  if (f.continues && !f.label.empty()) {
    return BlockRefusal{kNotAStatement, "a continuation line has no label: columns 1-5 stay blank"};
  }
  if (!f.label.empty()) {
    if (f.label.find_first_not_of('0') == std::string::npos) {
      return BlockRefusal{kNotAStatement, "0 is not a statement label"};
    }
    if (f.statement.empty()) return BlockRefusal{kNotAStatement, "a label needs a statement after it"};
    if (place_ == BlockPlace::in_routine && std::stol(f.label) >= kProgramLabels) {
      return BlockRefusal{kNotAStatement, "the labels from 78753 on are the program's own"};
    }
    if (unit_ && unit_->has_label(where_, std::stol(f.label))) {
      return BlockRefusal{kNotAStatement, "label " + std::to_string(std::stol(f.label)) +
                                              " stands already in this routine: a label stands once in a routine"};
    }
  }
  if (place_ == BlockPlace::in_routine && !f.continues && unit_statement(f.statement)) {
    return BlockRefusal{kNotAStatement,
                        "END, SUBROUTINE, FUNCTION, PROGRAM, BLOCK DATA and ENTRY would end the "
                        "program's routine here or open another"};
  }
  if (place_ == BlockPlace::after_routines && !f.continues) {
    if (auto r = own_unit_refusal(f.statement)) return r;
  }
  if (!f.continues && ((end_if(f.statement) && open_ifs_ == 0) || (f.statement == "ENDDO" && open_dos_ == 0))) {
    if (f.statement == "ENDDO") {
      return BlockRefusal{kNotAStatement, "END DO here would end a DO of the program's: it ends only a DO of this block"};
    }
    const std::string word = f.statement == "ENDIF" ? "END IF" : f.statement == "ELSE" ? "ELSE" : "ELSE IF";
    return BlockRefusal{kNotAStatement,
                        word + " here would go on with an IF of the program's: it goes only with an IF ... THEN "
                               "of this block"};
  }
  const bool executing = unit_ && unit_->executing(where_);
  if ((place_ == BlockPlace::in_routine || in_own_unit_) && executing && !f.continues && declaration(f.statement)) {
    return BlockRefusal{kNotAStatement,
                        "a declaration (a type, DIMENSION, COMMON, PARAMETER ...) cannot stand here, after "
                        "the routine's first statements: name a variable by its first letter instead (I to N "
                        "INTEGER, the others real)"};
  }
  return std::nullopt;
}

// After the program's last routine every statement stands in a subprogram
// of the user's own: one outside them would begin a second main program,
// and a subprogram's name must be new to the program.
std::optional<BlockRefusal> BlockLines::own_unit_refusal(const std::string& statement) const {
  if (starts(statement, "PROGRAM") && !assigns(statement)) {
    return BlockRefusal{kNotAStatement, "main.f has its main program already: begin a SUBROUTINE or FUNCTION"};
  }
  if (const auto name = unit_name(statement)) {
    if (!name->empty() && unit_ && unit_->has_unit(*name)) {
      return BlockRefusal{kNotAStatement, *name + " names a routine of main.f already: name yours otherwise"};
    }
    return std::nullopt;
  }
  if (!in_own_unit_) {
    return BlockRefusal{kNotAStatement,
                        "outside a SUBROUTINE or FUNCTION of your own, a statement here would begin a second main "
                        "program"};
  }
  return std::nullopt;
}

void BlockLines::taken(const std::string& line) {
  const Fields f = fields_of(line);
  if (f.comment) return;
  has_statement_ = true;
  if (!f.label.empty()) std::erase(do_labels_, std::stol(f.label));
  if (f.continues) return;
  if (block_if(f.statement)) ++open_ifs_;
  if (f.statement == "ENDIF") --open_ifs_;
  if (const auto label = do_loop(f.statement)) {
    if (*label == 0) ++open_dos_;
    else do_labels_.push_back(*label);
  }
  if (f.statement == "ENDDO") --open_dos_;
  if (unit_name(f.statement)) in_own_unit_ = true;
  if (f.statement == "END" || starts(f.statement, "ENDSUBROUTINE") || starts(f.statement, "ENDFUNCTION") ||
      starts(f.statement, "ENDBLOCKDATA")) {
    in_own_unit_ = false;
  }
}

std::optional<std::string> BlockLines::unclosed() const {
  if (open_ifs_ > 0) return "the block leaves an IF ... THEN open, which would take in the program's lines after it: type its END IF, then the empty line";
  if (open_dos_ > 0) return "the block leaves a DO open, which would take in the program's lines after it: type its END DO, then the empty line";
  if (!do_labels_.empty()) {
    return "the block leaves its DO " + std::to_string(do_labels_.back()) + " open: type the line with label " +
           std::to_string(do_labels_.back()) + " that ends it, then the empty line";
  }
  return std::nullopt;
}

}  // namespace talax
