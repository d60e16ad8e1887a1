// An output stream's buffer over a WriteFile: bytes are gathered and
// written in large pieces, never per line. The first failure is kept with
// the file's name, and the stream goes bad, so a failed write is never
// mistaken for success.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "output/disk.h"

namespace talax {

class FileBuf : public std::streambuf {
 public:
  // `name` is how diagnostics call the file ("echo.out", "standard output").
  FileBuf(std::unique_ptr<WriteFile> file, std::string name);
  // A file of lines (echo.out): when a write fails, the file is cut back to
  // the end of its last whole line, so it never ends inside one.
  void keep_whole_lines() { whole_lines_ = true; }
  ~FileBuf() override;

  // "cannot write NAME: reason", or empty while every write has succeeded.
  const std::string& failure() const { return failure_; }
  const std::string& name() const { return name_; }

  // Writes what is gathered and closes the file; gives the failure, if any.
  std::string finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool drain();
  // Writes `bytes` to the file; false, with the failure kept, when it fails.
  bool put(std::string_view bytes);

  std::unique_ptr<WriteFile> file_;
  std::string name_;
  std::unique_ptr<char[]> buffer_;  // kPiece bytes, not cleared first
  std::string failure_;
  bool finished_ = false;
  bool whole_lines_ = false;
};

// The failure of a stream: its FileBuf's text, "cannot write NAME" for any
// other stream gone bad, or empty.
std::string failure_of(const std::ostream& out, const std::string& name);

}  // namespace talax
