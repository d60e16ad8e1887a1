// The files a run writes while it asks: the new main.f beside the old one
// (through a pending file that takes the old one's place only when the run
// is complete) and echo.out (the one before kept as echo.out~), with the
// streams the dialogue writes them through.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "output/disk.h"
#include "output/file_buf.h"
#include "output/pending_file.h"

namespace talax {

class RunFiles {
 public:
  explicit RunFiles(Disk& disk);

  // Locks the directory and opens both files; "" or why the run cannot
  // start (the text after "talax: "). A run that cannot start changes no
  // file.
  std::string open();
  // A back starts the new main.f and echo.out afresh; "" or the failure.
  std::string afresh();
  // Writes out what each stream holds; "" or the failure.
  std::string finish_log() { return log_buf_->finish(); }
  std::string finish_head() { return head_buf_->finish(); }

  std::ostream& head() { return head_; }
  std::ostream& log() { return log_; }
  PendingFile& program() { return program_; }
  // The file the name main.f leads to (a link to a file is followed).
  const std::string& main_file() const { return main_file_; }

  static constexpr const char* kMainShown = "main.f";
  static constexpr const char* kLogShown = "echo.out";

 private:
  std::unique_ptr<FileBuf> log_of(std::unique_ptr<WriteFile> file);

  Disk& disk_;
  const std::string main_file_, log_name_;
  PendingFile program_;
  std::unique_ptr<FileBuf> head_buf_, log_buf_;
  std::ostream head_{nullptr}, log_{nullptr};
};

}  // namespace talax
