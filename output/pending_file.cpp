#include "output/pending_file.h"

namespace talax {

PendingFile::~PendingFile() {
  if (opened_) disk_.remove(temp_);
}

std::unique_ptr<WriteFile> PendingFile::open(std::string& failure) {
  if (opened_) disk_.remove(temp_);
  opened_ = false;
  std::string reason;
  auto file = disk_.create_beside(path_, temp_, reason);
  if (!file) {
    failure = "cannot create " + temp_ + " for the new " + shown_ + ": " + reason;
    return nullptr;
  }
  opened_ = true;
  failure.clear();
  return file;
}

std::string PendingFile::write(std::string_view bytes) {
  std::string failure;
  const auto file = open(failure);
  if (!file) return failure;
  std::string reason = file->write(bytes);
  const std::string closed = file->close();
  if (reason.empty()) reason = closed;
  return reason.empty() ? "" : "cannot write " + temp_ + ": " + reason;
}

std::string PendingFile::commit() {
  // What `path` is may have changed since the run looked at its start: a
  // new file never takes the place of a device, a FIFO or a directory.
  std::string why = disk_.replaceable(path_);
  if (why.empty()) why = disk_.rename(temp_, path_);
  if (!why.empty()) return "cannot put " + temp_ + " in the place of " + shown_ + ": " + why;
  opened_ = false;
  return "";
}

}  // namespace talax
