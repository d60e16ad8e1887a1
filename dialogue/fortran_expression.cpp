#include "dialogue/fortran_expression.h"
#include "dialogue/intrinsic_functions.h"
#include "output/fortran_characters.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace talax {

namespace {

// A character of the answer as the compiler reads it: blanks outside quotes
// and comments gone; with its column in the answer as typed.
struct Char {
  char c;
  int column;
};

// Thrown where the answer is certainly wrong.
struct Fault {
  int column;
  const char* expected;
};
// Thrown where the check cannot judge; the answer is then accepted.
struct Unsure {};

const char* const kOperand = "expected a constant, a name or (";
const char* const kOperator = "expected an operator or the end";

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The answer as the compiler reads it. A "!" outside quotes comments out the
// rest of its line of the program: the first `first` columns, then `next`
// columns a line.
std::vector<Char> squeeze(std::string_view answer, int first, int next, int& end_column) {
  std::vector<Char> out;
  const int n = static_cast<int>(answer.size());
  auto line_end = [&](int i) {
    if (first <= 0 || next <= 0) return n;
    if (i < first) return first;
    return first + ((i - first) / next + 1) * next;
  };
  char quote = 0;
  int last = 0;  // the column after the last non-blank character typed
  for (int i = 0; i < n; ++i) {
    const char c = answer[i];
    if (c != ' ' && c != '\t') last = i + 1;
    if (quote) {
      out.push_back({c, i + 1});
      if (c == quote) {
        if (i + 1 < n && answer[i + 1] == quote) {
          out.push_back({answer[i + 1], i + 2});
          last = i + 2;
          ++i;
        } else {
          quote = 0;
        }
      }
      continue;
    }
    if (c == ' ' || c == '\t') continue;
    if (c == '!') {
      i = line_end(i) - 1;
      continue;
    }
    if (c == '\'' || c == '"') quote = c;
    out.push_back({c, i + 1});
  }
  end_column = last + 1;
  if (quote) throw Fault{end_column, quote == '\'' ? "expected ' to close the character constant"
                                                   : "expected \" to close the character constant"};
  return out;
}

enum class T {
  end, number, string, boz, logical, hollerith, constructor, name, plus, minus, star, power, slash, concat, lparen, rparen, comma, colon,
  assign, percent, rel, not_, logic
};

struct Token {
  T kind;
  int column;
};

// The kinds the compiler has for constants of a type, and what is
// expected where another stands.
struct KindsOf {
  std::vector<std::string_view> kinds;
  const char* expected;
};
const KindsOf kIntegerKinds{{"1", "2", "4", "8", "16"}, "expected an INTEGER kind: 1, 2, 4, 8 or 16"};
const KindsOf kRealKinds{{"4", "8", "10", "16"}, "expected a REAL kind: 4, 8, 10 or 16"};
const KindsOf kLogicalKinds{{"1", "2", "4", "8", "16"}, "expected a LOGICAL kind: 1, 2, 4, 8 or 16"};
const KindsOf kCharacterKinds{{"1", "4"}, "expected a CHARACTER kind: 1 or 4"};

class Lexer {
 public:
  Lexer(std::string_view answer, std::vector<Char> chars, int end_column)
      : answer_(answer), v_(std::move(chars)), end_(end_column) {}

  // The k-th token from the current one, read when first needed, so that a
  // fault before a form the check cannot judge is still found.
  const Token& at(std::size_t k) {
    while (tokens_.size() <= cur_ + k) tokens_.push_back(lex());
    return tokens_[cur_ + k];
  }
  const Token& peek() { return at(0); }
  // The current token's text in upper case, for a name.
  std::string name_text() {
    const Token& t = at(0);
    std::size_t k = 0;
    while (k < v_.size() && v_[k].column != t.column) ++k;
    std::string name;
    for (; k < v_.size() && fortran_name_char(v_[k].c); ++k) name += upper(v_[k].c);
    return name;
  }
  void advance() {
    at(0);
    ++cur_;
  }

 private:
  char ch(std::size_t k = 0) const { return p_ + k < v_.size() ? v_[p_ + k].c : '\0'; }
  int col() const { return p_ < v_.size() ? v_[p_].column : end_; }

  // A character constant from its opening quote; a postfix B, O, Z or X
  // makes it a BOZ constant, which is still an operand: the kind of token.
  T string_constant() {
    const char q = ch();
    const std::size_t from = p_;
    ++p_;
    for (;;) {
      if (p_ >= v_.size()) throw Fault{end_, "expected a closing quote"};
      if (ch() == q) {
        if (ch(1) == q) {
          p_ += 2;
          continue;
        }
        ++p_;
        break;
      }
      ++p_;
    }
    const char u = upper(ch());
    if ((u == 'B' || u == 'O' || u == 'Z' || u == 'X') && !fortran_name_char(ch(1))) {
      boz_digits(u, from + 1, p_ - 1);
      ++p_;
      return T::boz;
    }
    return T::string;
  }

  // The digits of a BOZ constant, between its quotes at [from, to): at
  // least one, each of its base.
  void boz_digits(char base, std::size_t from, std::size_t to) const {
    const std::string_view digits = base == 'B' ? "01" : base == 'O' ? "01234567" : "0123456789ABCDEF";
    bool valid = to > from;
    for (std::size_t k = from; k < to; ++k) valid = valid && digits.find(upper(v_[k].c)) != std::string_view::npos;
    if (!valid) throw Fault{v_[from - 1].column, "expected the digits of a BOZ constant in its quotes"};
  }

  // "_" and a kind (digits or a name) after a constant. A kind in digits
  // must be one the compiler has for the type of the constant; a name is
  // not judged.
  void kind(const KindsOf& kinds) {
    if (ch() != '_') return;
    ++p_;
    if (!fortran_name_char(ch()) || ch() == '_') throw Fault{col(), "expected a kind after _"};
    const std::size_t from = p_;
    while (fortran_name_char(ch())) ++p_;
    if (fortran_digit(v_[from].c)) known_kind(from, p_, kinds);
  }

  // The kind in digits at [from, to) of a constant that takes `kinds`.
  void known_kind(std::size_t from, std::size_t to, const KindsOf& kinds) const {
    const std::string digits = text(from, to);
    const auto first = digits.find_first_not_of('0');
    const std::string value = first == std::string::npos ? "0" : digits.substr(first);
    for (std::string_view k : kinds.kinds) {
      if (value == k) return;
    }
    throw Fault{v_[from].column, kinds.expected};
  }

  // An exponent letter with its digits, if one follows.
  bool exponent() {
    const char u = upper(ch());
    if (u != 'E' && u != 'D' && u != 'Q') return false;
    std::size_t k = 1;
    if (ch(k) == '+' || ch(k) == '-') ++k;
    if (!fortran_digit(ch(k))) {
      if (k == 2 || !fortran_letter(ch(1))) throw Fault{v_[p_ + k - 1].column + 1, "expected the digits of the exponent"};
      return false;
    }
    p_ += k;
    while (fortran_digit(ch())) ++p_;
    return true;
  }

  // The letters after a "." when they and a second "." make an operator.
  std::size_t operator_letters(std::size_t from) const {
    std::size_t k = from;
    while (fortran_letter(ch(k))) ++k;
    return (k > from && ch(k) == '.') ? k - from : 0;
  }

  Token number(int column) {
    const std::size_t from = p_;
    bool real = false;
    if (ch() == '.') {  // ".5"
      ++p_;
      real = true;
    } else {
      while (fortran_digit(ch())) ++p_;
      if (upper(ch()) == 'H') {
        // A Hollerith constant counts the blanks we dropped; its count is
        // 1 or more.
        if (text(from, p_).find_first_not_of('0') == std::string::npos) {
          throw Fault{column, "expected a count of 1 or more before H"};
        }
        hollerith(text(from, p_));
        return {T::hollerith, column};
      }
      // "1.EQ.2" is 1 .EQ. 2; "1.E5" and "1.D0" are real constants.
      if (ch() == '.' && !operator_letters(1)) {
        ++p_;
        real = true;
      }
    }
    while (fortran_digit(ch())) ++p_;
    const std::size_t letter = p_;
    const bool exponent_letter = exponent();
    real = exponent_letter || real;
    if (ch() == '_' && !real && (ch(1) == '\'' || ch(1) == '"')) {  // 1_'text'
      known_kind(from, p_, kCharacterKinds);
      ++p_;
      string_constant();
      return {T::string, column};
    }
    // A D or Q exponent gives the kind itself.
    if (ch() == '_' && exponent_letter && upper(v_[letter].c) != 'E') {
      throw Fault{col(), "expected no kind after a D or Q exponent: write E for it"};
    }
    // A constant of the default kinds must lie in their range; one of
    // another kind is not judged.
    if (ch() != '_') in_range(text(from, p_), real, column);
    kind(real ? kRealKinds : kIntegerKinds);
    return {T::number, column};
  }

  // The characters of a Hollerith constant of `count` characters after its
  // H, counted as typed, blanks among them. One whose characters run past
  // the answer, or hold what the answer as read has taken apart (a quote,
  // a "!", a tab), is not judged.
  void hollerith(const std::string& count) {
    const std::size_t h = static_cast<std::size_t>(v_[p_].column);  // the character after H, from 0
    if (count.size() > 4 || h + std::stoul(count) > answer_.size()) throw Unsure{};
    const std::string_view held = answer_.substr(h, std::stoul(count));
    if (held.find_first_of("'\"!\t") != std::string_view::npos) throw Unsure{};
    const int last = static_cast<int>(h + held.size());
    ++p_;
    while (p_ < v_.size() && v_[p_].column <= last) ++p_;
  }

  std::string text(std::size_t from, std::size_t to) const {
    std::string t;
    for (std::size_t k = from; k < to; ++k) t += upper(v_[k].c);
    return t;
  }

  // An integer constant fits 32 bits, a real one the range of its kind:
  // REAL without an exponent letter or with E, DOUBLE PRECISION with D.
  static void in_range(std::string t, bool real, int column) {
    if (!real) {
      const auto digits = t.find_first_not_of('0');
      if (digits != std::string::npos && (t.size() - digits > 10 || (t.size() - digits == 10 && t.substr(digits) > "2147483647"))) {
        throw Fault{column, "expected an integer of at most 2147483647"};
      }
      return;
    }
    const auto letter_at = t.find_first_of("EDQ");
    const char letter = letter_at == std::string::npos ? 'E' : t[letter_at];
    if (letter_at != std::string::npos) t[letter_at] = 'E';
    errno = 0;
    char* end = nullptr;
    const bool overflow = letter == 'E' ? std::isinf(std::strtof(t.c_str(), &end))
                          : letter == 'D' ? std::isinf(std::strtod(t.c_str(), &end))
                                          : std::isinf(std::strtold(t.c_str(), &end));
    if (overflow) {
      throw Fault{column, letter == 'E' ? "expected a REAL constant of at most 3.4E38 (or a D exponent)"
                                        : "expected a constant within the range of its kind"};
    }
  }

  Token dotted(int column) {
    const std::size_t n = operator_letters(1);
    if (n == 0) {
      std::size_t k = 1;
      while (fortran_letter(ch(k))) ++k;
      if (k == 1) throw Fault{col(), "expected a digit or the name of an operator"};
      throw Fault{p_ + k < v_.size() ? v_[p_ + k].column : end_, "expected . to close the operator"};
    }
    std::string word;
    for (std::size_t k = 1; k <= n; ++k) word += upper(ch(k));
    p_ += n + 2;
    if (word == "TRUE" || word == "FALSE") {
      kind(kLogicalKinds);
      return {T::logical, column};
    }
    if (word == "NOT") return {T::not_, column};
    if (word == "AND" || word == "OR" || word == "EQV" || word == "NEQV" || word == "XOR") return {T::logic, column};
    if (word == "EQ" || word == "NE" || word == "LT" || word == "LE" || word == "GT" || word == "GE")
      return {T::rel, column};
    // An operator of one's own needs an interface, which no unit of the
    // program has where an answer stands.
    throw Fault{column, "expected an operator of FORTRAN (.NOT., .AND., .OR., .EQ., .LT. ...)"};
  }

  Token lex() {
    if (p_ >= v_.size()) return {T::end, end_};
    const int column = col();
    const char c = ch();
    if (fortran_letter(c)) {
      const std::size_t from = p_;
      while (fortran_name_char(ch())) ++p_;
      const std::size_t length = p_ - from;
      if (ch() == '\'' || ch() == '"') {
        const char u = upper(v_[from].c);
        // B'101', Z"FF": BOZ constants; kind_'text': a character constant of a kind.
        if (length == 1 && (u == 'B' || u == 'O' || u == 'Z' || u == 'X')) {
          const std::size_t open = p_;
          string_constant();
          boz_digits(u, open + 1, p_ - 1);
          return {T::boz, column};
        }
        if (v_[p_ - 1].c == '_') {
          string_constant();
          return {T::string, column};
        }
      }
      if (length > 63) throw Fault{column, "expected a name of at most 63 characters"};
      return {T::name, column};
    }
    if (fortran_digit(c) || (c == '.' && fortran_digit(ch(1)))) return number(column);
    if (c == '.') return dotted(column);
    if (c == '\'' || c == '"') return {string_constant(), column};
    auto two = [&](char second) {
      if (ch(1) != second) return false;
      p_ += 2;
      return true;
    };
    switch (c) {
      case '+': ++p_; return {T::plus, column};
      case '-': ++p_; return {T::minus, column};
      case '*': if (two('*')) return {T::power, column}; ++p_; return {T::star, column};
      case '/':
        if (two('/')) return {T::concat, column};
        if (two('=')) return {T::rel, column};
        ++p_;
        return {T::slash, column};
      case '(':
        if (ch(1) == '/') return constructor("/)", column);  // an array constructor (/ ... /)
        ++p_;
        return {T::lparen, column};
      case '[': return constructor("]", column);
      case ')': ++p_; return {T::rparen, column};
      case ',': ++p_; return {T::comma, column};
      case ':': ++p_; return {T::colon, column};
      case '%': ++p_; return {T::percent, column};
      case '=': if (two('=')) return {T::rel, column}; ++p_; return {T::assign, column};
      case '<': if (!two('=')) ++p_; return {T::rel, column};
      case '>': if (!two('=')) ++p_; return {T::rel, column};
      default: throw Fault{column, "expected a letter, a digit or an operator"};
    }
  }

  // An array constructor, up to the end that closes it: its values are not
  // judged. Brackets and parentheses inside pair up; where they do not, the
  // check cannot judge, unless no end follows at all.
  Token constructor(std::string_view close, int column) {
    std::vector<std::string_view> ends{close};
    std::size_t k = p_ + close.size();
    while (k < v_.size() && !ends.empty()) {
      const char c = v_[k].c, next = k + 1 < v_.size() ? v_[k + 1].c : '\0';
      if (c == '\'' || c == '"') {
        for (++k; k < v_.size() && v_[k].c != c; ++k) {
        }
        ++k;
      } else if (c == '[' || (c == '(' && next == '/')) {
        ends.push_back(c == '[' ? "]" : "/)");
        k += ends.back().size();
      } else if (c == '(') {
        ends.push_back(")");
        ++k;
      } else if (c == ']' || c == ')' || (c == '/' && next == ')')) {
        const std::string_view end = c == '/' ? "/)" : c == ']' ? "]" : ")";
        if (ends.back() != end) break;
        ends.pop_back();
        k += end.size();
      } else {
        ++k;
      }
    }
    if (ends.empty()) {
      p_ = k;
      return {T::constructor, column};
    }
    for (k = p_ + 1; k + close.size() <= v_.size(); ++k) {
      if (v_[k].c == close[0] && (close.size() == 1 || v_[k + 1].c == close[1])) throw Unsure{};
    }
    throw Fault{end_, close == "]" ? "expected ] to close the array constructor"
                                   : "expected /) to close the array constructor"};
  }

  std::string_view answer_;
  std::vector<Char> v_;
  int end_;
  std::size_t p_ = 0;
  std::vector<Token> tokens_;
  std::size_t cur_ = 0;
};

// What an expression or operand is, as far as its constants, operators and
// intrinsic functions tell: a name's type is never known.
enum class Kind { unknown, number, character, logical, boz, hollerith, array };

// Why a value of `kind` cannot be computed with (an `operand`) or assigned
// to a number, or nothing when it may be a number. A Hollerith constant is
// assigned as it stands, and an array constructor stands in arguments.
const char* not_a_number(Kind kind, bool operand) {
  switch (kind) {
    case Kind::character: return "expected a number, not a character string";
    case Kind::logical: return "expected a number, not a logical value";
    case Kind::boz: return "expected a number: a BOZ constant stands only in INT, REAL, DBLE or CMPLX";
    case Kind::hollerith: return operand ? "expected a number: a Hollerith constant is no operand" : nullptr;
    case Kind::array: return "expected a number, not an array: [...] stands in SUM(...) and the like";
    default: return nullptr;
  }
}

// The kind of a call of an intrinsic function: an array when it is
// elemental and an argument is one.
Kind call_kind(const IntrinsicCall& call, bool array_argument) {
  if (array_argument && call.elemental) return Kind::array;
  switch (call.value) {
    case IntrinsicCall::character: return Kind::character;
    case IntrinsicCall::logical: return Kind::logical;
    default: return Kind::number;
  }
}

// The expression grammar at the compiler's levels: .EQV./.NEQV./.OR./.AND.
// lowest, over operands that may start with one .NOT., one relational
// operator between two concatenations, and arithmetic with signs allowed
// before every operand (the compiler takes A*-B).
class Parser {
 public:
  Parser(Lexer& lexer, const HiddenIntrinsic& hidden) : lx_(lexer), hidden_(hidden) {}

  // The answer is the value of a number: what its constants and operators
  // make certainly something else is refused at its first column.
  void whole() {
    const int column = lx_.peek().column;
    const Kind kind = expr();
    // "F = Uxx": the prompt writes the name and its "=" itself.
    if (lx_.peek().kind == T::assign) fail("expected an operator or the end: type the value alone, not NAME =");
    if (lx_.peek().kind != T::end) fail(kOperator);
    numeric(kind, column, false);
  }

 private:
  [[noreturn]] void fail(const char* expected) { throw Fault{lx_.peek().column, expected}; }
  static void numeric(Kind kind, int column, bool operand = true) {
    if (const char* expected = not_a_number(kind, operand)) throw Fault{column, expected};
  }
  bool is(T k) { return lx_.peek().kind == k; }
  void expect(T k, const char* expected) {
    if (!is(k)) fail(expected);
    lx_.advance();
  }

  struct Deeper {
    explicit Deeper(int& d) : d_(d) {
      if (++d_ > 200) throw Unsure{};
    }
    ~Deeper() { --d_; }
    int& d_;
  };

  Kind expr() {
    Deeper guard(depth_);
    return logical();
  }

  Kind logical() {
    bool operated = false;
    for (;;) {
      if (is(T::not_)) {
        operated = true;
        lx_.advance();
      }
      const Kind kind = relational();
      if (!is(T::logic)) return operated ? Kind::logical : kind;
      operated = true;
      lx_.advance();
    }
  }

  Kind relational() {
    const Kind kind = concatenation();
    if (!is(T::rel)) return kind;
    lx_.advance();
    concatenation();
    if (is(T::rel)) fail("expected a logical operator or the end");
    return Kind::logical;
  }

  Kind concatenation() {
    Kind kind = arithmetic();
    while (is(T::concat)) {
      lx_.advance();
      arithmetic();
      kind = Kind::character;
    }
    return kind;
  }

  // Operands with a sign or an arithmetic operator must be numbers.
  Kind arithmetic() {
    bool computed = false;
    Kind first = Kind::unknown;
    int first_column = 0;
    for (bool at_first = true;; at_first = false) {
      while (is(T::plus) || is(T::minus)) {
        computed = true;
        lx_.advance();
      }
      const int column = lx_.peek().column;
      const Kind kind = operand();
      if (at_first) {
        first = kind;
        first_column = column;
      }
      if (computed) numeric(kind, column);
      const T k = lx_.peek().kind;
      if (k != T::plus && k != T::minus && k != T::star && k != T::slash && k != T::power) {
        return computed ? Kind::number : first;
      }
      if (!computed) numeric(first, first_column);
      computed = true;
      lx_.advance();
    }
  }

  // What a constant of one token is, or nothing for another token.
  static std::optional<Kind> constant_kind(T token) {
    switch (token) {
      case T::number: return Kind::number;
      case T::logical: return Kind::logical;
      case T::boz: return Kind::boz;
      case T::hollerith: return Kind::hollerith;
      case T::constructor: return Kind::array;
      default: return std::nullopt;
    }
  }

  Kind operand() {
    if (const auto kind = constant_kind(lx_.peek().kind)) {
      lx_.advance();
      return *kind;
    }
    switch (lx_.peek().kind) {
      case T::string:
        lx_.advance();
        if (is(T::lparen)) arguments();  // a substring of a constant
        return Kind::character;
      case T::name:
        return named();
      case T::lparen:
        return parenthesis();
      default:
        fail(kOperand);
    }
  }

  // A name, with what follows it; the call of an intrinsic function gives
  // what the function gives (and takes no substring or component), unless
  // a declaration of the user's may have taken its name.
  Kind named() {
    const std::string name = lx_.name_text();
    lx_.advance();
    if (is(T::lparen)) {
      if (const auto call = intrinsic_call(name); call && !(hidden_ && hidden_(name))) {
        const Arguments given = arguments();
        // No intrinsic function takes a Hollerith constant.
        if (given.hollerith) throw Fault{given.hollerith, "expected an argument of the function, not a Hollerith constant"};
        return call_kind(*call, given.array);
      }
    }
    designator_tail();
    return Kind::unknown;
  }

  // Array elements, function arguments, substrings and components.
  void designator_tail() {
    for (;;) {
      if (is(T::lparen)) {
        arguments();
      } else if (is(T::percent)) {
        lx_.advance();
        expect(T::name, "expected a name");
      } else {
        return;
      }
    }
  }

  // What the arguments certainly are: whether one is an array, and the
  // column of the first that is a Hollerith constant (0 for none).
  struct Arguments {
    bool array = false;
    int hollerith = 0;
  };
  Arguments arguments() {
    Deeper guard(depth_);
    lx_.advance();  // "("
    Arguments given;
    if (is(T::rparen)) {
      lx_.advance();
      return given;
    }
    for (;;) {
      const int column = lx_.peek().column;
      const Kind kind = argument();
      given.array = given.array || kind == Kind::array;
      if (kind == Kind::hollerith && !given.hollerith) given.hollerith = column;
      if (is(T::comma)) {
        lx_.advance();
        continue;
      }
      expect(T::rparen, "expected , or )");
      return given;
    }
  }

  // An argument, subscript or substring range: [KEYWORD =] an expression
  // or a section [lo] : [hi] [: stride]; or %VAL(...) and the like.
  // What it is, when it is an expression.
  Kind argument() {
    if (is(T::percent)) {
      lx_.advance();
      expect(T::name, "expected a name");
      if (!is(T::lparen)) fail("expected (");
      arguments();
      return Kind::unknown;
    }
    if (is(T::name) && lx_.at(1).kind == T::assign) {
      lx_.advance();
      lx_.advance();
    }
    const Kind kind = is(T::colon) ? Kind::unknown : expr();
    if (!is(T::colon)) return kind;
    lx_.advance();
    if (!is(T::comma) && !is(T::rparen) && !is(T::colon)) expr();
    if (!is(T::colon)) return Kind::unknown;
    lx_.advance();
    expr();
    return Kind::unknown;
  }

  // A part of a complex constant: a signed constant or named constant. The
  // compiler also takes some parts of names, numbers and signs run together,
  // (1.0,a2.0) and (1.5,e-2) for two, which are not judged.
  bool complex_part(std::size_t& k) {
    std::size_t n = 0;
    for (;; ++k, ++n) {
      const T t = lx_.at(k).kind;
      if (t != T::plus && t != T::minus && t != T::number && t != T::name) break;
    }
    return n > 0;
  }

  // "(expression)" or a complex constant "(re, im)", whose parts are signed
  // constants or named constants.
  Kind parenthesis() {
    std::size_t k = 1;
    if (complex_part(k) && lx_.at(k).kind == T::comma && complex_part(++k) && lx_.at(k).kind == T::rparen) {
      for (std::size_t j = 0; j <= k; ++j) lx_.advance();
      return Kind::number;
    }
    Deeper guard(depth_);
    lx_.advance();
    const Kind kind = expr();
    expect(T::rparen, is(T::comma) ? "expected ): only constants make a complex constant" : "expected an operator or )");
    return kind;
  }

  Lexer& lx_;
  const HiddenIntrinsic& hidden_;
  int depth_ = 0;
};

// An unsigned integer constant or a name alone, between blanks: the
// commonest answers by far, which FORTRAN always reads.
bool plain_operand(std::string_view answer) {
  std::size_t i = 0;
  while (i < answer.size() && answer[i] == ' ') ++i;
  if (i == answer.size()) return false;
  const std::size_t from = i;
  if (fortran_digit(answer[i])) {
    while (i < answer.size() && fortran_digit(answer[i])) ++i;
    if (i - from >= 10) return false;  // it may not fit 32 bits: the parser judges
  } else if (fortran_letter(answer[i])) {
    while (i < answer.size() && fortran_name_char(answer[i])) ++i;
    if (i - from > 63) return false;
  } else {
    return false;
  }
  // The rest must be blanks: compared a block at a time, as answers come
  // padded to their columns.
  static constexpr std::string_view kBlanks = "                                                                ";
  for (std::string_view rest = answer.substr(i); !rest.empty();) {
    const std::string_view part = rest.substr(0, kBlanks.size());
    if (part != kBlanks.substr(0, part.size())) return false;
    rest.remove_prefix(part.size());
  }
  return true;
}

}  // namespace

std::optional<ExpressionFault> fortran_expression_fault(std::string_view answer, int first, int next,
                                                       const HiddenIntrinsic& hidden) {
  if (plain_operand(answer)) return std::nullopt;
  try {
    int end_column = 1;
    std::vector<Char> chars = squeeze(answer, first, next, end_column);
    // A comment after the expression is not part of it: the end is the
    // column after the last character the compiler reads.
    end_column = chars.empty() ? 1 : chars.back().column + 1;
    Lexer lexer(answer, std::move(chars), end_column);
    Parser(lexer, hidden).whole();
    return std::nullopt;
  } catch (const Fault& f) {
    return ExpressionFault{f.column, f.expected};
  } catch (const Unsure&) {
    return std::nullopt;
  }
}

}  // namespace talax
