// The three output streams of the generated program. The head stream goes
// straight into main.f; the body and routines streams are held until the end
// and appended to main.f as lines of exactly 79 characters.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace talax {

enum class Stream { head, body, routines };

class Streams {
 public:
  explicit Streams(std::ostream& head) : head_(head) {}

  void select(Stream s) { current_ = s; }
  Stream current() const { return current_; }

  // Writes one line into the current output.
  void put(const std::string& line);

  // Appends the body and then the routines stream to the head stream.
  void assemble();

  const std::vector<std::string>& body() const { return body_; }
  const std::vector<std::string>& routines() const { return routines_; }

 private:
  std::ostream& head_;
  std::vector<std::string> body_;
  std::vector<std::string> routines_;
  Stream current_ = Stream::head;
};

}  // namespace talax
