#include "output/streams.h"

#include <ostream>

namespace talax {

void Streams::put(const std::string& line) {
  switch (current_) {
    case Stream::head:
      head_ << line << '\n';
      break;
    case Stream::body:
      body_.push_back(line);
      break;
    case Stream::routines:
      routines_.push_back(line);
      break;
  }
}

void Streams::assemble() {
  for (const auto* lines : {&body_, &routines_}) {
    for (const std::string& line : *lines) {
      std::string fixed = line.substr(0, 79);
      fixed.resize(79, ' ');
      head_ << fixed << '\n';
    }
  }
  head_.flush();
}

}  // namespace talax
