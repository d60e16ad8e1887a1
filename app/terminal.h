// Reading a descriptor for the dialogue: standard input, and the replay
// file. Lines are read in large pieces; the reader can tell whether a whole
// line is already buffered (then reading it does not wait), and it gives up
// at once when a signal asks the run to stop.
#pragma once

#include <csignal>
#include <cstddef>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace talax {

class DescriptorReader : public std::streambuf {
 public:
  // `owned`: the descriptor is closed with the reader.
  DescriptorReader(int fd, bool owned, const volatile std::sig_atomic_t* stop = nullptr);
  ~DescriptorReader() override;
  DescriptorReader(const DescriptorReader&) = delete;
  DescriptorReader& operator=(const DescriptorReader&) = delete;

  bool line_buffered() const;

 protected:
  int_type underflow() override;

 private:
  int fd_;
  bool owned_;
  bool regular_ = false;  // a regular file, whose reads never wait
  const volatile std::sig_atomic_t* stop_;
  std::string buffer_;
};

// Opens `path` for reading when it is a regular file of at most `largest`
// bytes: a device, a FIFO (not waited for) or a directory is refused at
// once, with the reason in `why`.
std::unique_ptr<std::istream> open_regular_file(const std::string& path, std::size_t largest, std::string& why);

// Opens standard input, output and error on the null device when they are
// closed, so that no file the run opens takes one of their numbers.
void guard_standard_descriptors();

}  // namespace talax
