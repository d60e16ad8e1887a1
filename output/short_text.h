// A short piece of a line (a label, a condition) built in place, without
// allocating: the words and numbers of the branches of the largest
// dialogues are made by the hundred thousand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace talax {

// Copies n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two words that
// may overlap.
template <typename Word>
inline void copy_overlapping(char* to, const char* from, std::size_t n) {
  Word first, last;
  std::memcpy(&first, from, sizeof first);
  std::memcpy(&last, from + n - sizeof last, sizeof last);
  std::memcpy(to, &first, sizeof first);
  std::memcpy(to + n - sizeof last, &last, sizeof last);
}

// Copies n bytes; the short pieces of a line (a name, a number, a few
// words) in a few moves of their own, the longer ones by memcpy.
inline void copy_text(char* to, const char* from, std::size_t n) {
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    copy_overlapping<std::uint64_t>(to, from, n);
  } else if (n >= 4) {
    copy_overlapping<std::uint32_t>(to, from, n);
  } else if (n >= 2) {
    copy_overlapping<std::uint16_t>(to, from, n);
  } else if (n == 1) {
    *to = *from;
  }
}

// Writes `value` right-justified into the w columns at `field`, or w
// asterisks when it needs more, as FORTRAN's Iw edit descriptor does.
inline void put_number(char* field, int w, long long value) {
  // The digits from the right; widths are a few columns, so the loops are
  // shorter than a call would be.
  unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char* p = field + w;
  do {
    if (p == field) break;
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  const bool fits = v == 0 && (value >= 0 || p > field);
  if (!fits) {
    for (int k = 0; k < w; ++k) field[k] = '*';
    return;
  }
  if (value < 0) *--p = '-';
  while (p > field) *--p = ' ';
}

// At most N characters; what would pass them is cut, so N is chosen above
// the longest text a caller makes.
template <std::size_t N>
class ShortText {
 public:
  ShortText& operator<<(std::string_view piece) {
    const std::size_t k = piece.size() < N - n_ ? piece.size() : N - n_;
    copy_text(text_ + n_, piece.data(), k);
    n_ += k;
    return *this;
  }
  // `value` in w columns, as put_number writes it.
  ShortText& number(long long value, int w) {
    if (static_cast<std::size_t>(w) > N - n_) return *this;
    put_number(text_ + n_, w, value);
    n_ += static_cast<std::size_t>(w);
    return *this;
  }
  std::string_view view() const { return {text_, n_}; }
  operator std::string_view() const { return view(); }
  friend bool operator==(const ShortText& t, std::string_view s) { return t.view() == s; }

 private:
  char text_[N];
  std::size_t n_ = 0;
};

}  // namespace talax
