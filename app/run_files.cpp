#include "app/run_files.h"

#include <utility>

namespace talax {

RunFiles::RunFiles(Disk& disk)
    : disk_(disk),
      main_file_(disk.target(kMainShown)),
      log_name_(disk.target(kLogShown)),
      program_(disk, main_file_, kMainShown) {}

std::string RunFiles::open() {
  // One run at a time in a directory: a second one would write main.f and
  // echo.out of two different runs.
  if (const std::string why = disk_.lock_directory(kMainShown); !why.empty()) return "cannot start: " + why;
  if (const std::string why = disk_.replaceable(main_file_); !why.empty()) {
    return std::string("cannot replace ") + kMainShown + ": " + why;
  }
  if (const std::string why = disk_.writable(log_name_); !why.empty()) {
    return std::string("cannot replace ") + kLogShown + ": " + why;
  }
  std::string reason;
  auto head_file = program_.open(reason);
  if (!head_file) return reason;
  // The log of the run before is kept, so that a start by mistake does
  // not destroy the one record of its answers.
  if (disk_.holds_bytes(log_name_)) {
    const std::string kept_log = log_name_ + "~";
    if (const std::string why = disk_.rename(log_name_, kept_log); !why.empty()) {
      head_file->close();
      return "cannot keep the last " + log_name_ + " as " + kept_log + ": " + why;
    }
  }
  auto log_file = disk_.create(log_name_, reason);
  if (!log_file) {
    head_file->close();
    return "cannot create echo.out: " + reason;
  }
  head_buf_ = std::make_unique<FileBuf>(std::move(head_file), program_.temp());
  head_.rdbuf(head_buf_.get());
  log_buf_ = log_of(std::move(log_file));
  log_.rdbuf(log_buf_.get());
  return "";
}

std::string RunFiles::afresh() {
  head_buf_->finish();
  log_buf_->finish();
  std::string why;
  auto new_head = program_.open(why);
  if (!new_head) return why;
  head_buf_ = std::make_unique<FileBuf>(std::move(new_head), program_.temp());
  head_.rdbuf(head_buf_.get());
  auto new_log = disk_.create(log_name_, why);
  if (!new_log) return std::string("cannot create ") + kLogShown + ": " + why;
  log_buf_ = log_of(std::move(new_log));
  log_.rdbuf(log_buf_.get());
  return "";
}

// echo.out never ends inside a line, even after a failed write.
std::unique_ptr<FileBuf> RunFiles::log_of(std::unique_ptr<WriteFile> file) {
  auto buf = std::make_unique<FileBuf>(std::move(file), kLogShown);
  buf->keep_whole_lines();
  return buf;
}

}  // namespace talax
