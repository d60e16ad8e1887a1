// A file that takes the place of an earlier one only when it is complete:
// it is written into a new file beside `path`, which commit() renames over
// `path` in one step. Until then the earlier file stays as it was, and on
// every other way out the new file is removed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "output/disk.h"

namespace talax {

class PendingFile {
 public:
  // `shown` is how messages call the file ("main.f" for the file a link of
  // that name leads to); `path` by default.
  PendingFile(Disk& disk, std::string path, std::string shown = "")
      : disk_(disk), path_(std::move(path)), shown_(shown.empty() ? path_ : std::move(shown)) {}
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates the new file, in place of one opened before; nullptr and
  // "cannot create NEW for the new SHOWN: reason" when it cannot be made.
  std::unique_ptr<WriteFile> open(std::string& failure);
  // Creates the new file and writes all of `bytes` into it; the failure,
  // or empty.
  std::string write(std::string_view bytes);
  // Puts the new file in the place of `path`; the failure ("cannot put NEW
  // in the place of SHOWN: reason"), or empty.
  std::string commit();

  const std::string& path() const { return path_; }
  const std::string& shown() const { return shown_; }
  const std::string& temp() const { return temp_; }  // the new file's name, once opened

 private:
  Disk& disk_;
  std::string path_, shown_, temp_;
  bool opened_ = false;
};

}  // namespace talax
