// The files a run writes, behind a small interface: the program uses the
// files of the current directory, and the tests a disk of their own that
// can refuse a file, fill up or fail a rename, without root and without
// touching a real disk.
//
// Every call that can fail gives back the system's reason ("No space left on
// device"); an empty reason means success.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace talax {

// A file open for writing.
class WriteFile {
 public:
  virtual ~WriteFile() = default;
  // Writes all the bytes, or gives the reason why not.
  virtual std::string write(std::string_view bytes) = 0;
  // Closes the file; a close can fail too (a full disk may show only there).
  virtual std::string close() = 0;
  // Cuts the file back to the end of the last whole line that got out,
  // where it can be: after a failed write, a file of lines then does not
  // end inside one.
  virtual void cut_to_whole_lines() {}
};

// A file of the run's own, written and then read back once from its start.
// It has no name in the file system, so it is gone at every end of the run.
class ScratchFile {
 public:
  virtual ~ScratchFile() = default;
  virtual std::string write(std::string_view bytes) = 0;
  // Hands the whole content, from its start, to `piece` in pieces.
  virtual std::string read_back(const std::function<void(std::string_view)>& piece) = 0;
};

class Disk {
 public:
  virtual ~Disk() = default;
  // Why a new file could not take the place of `path` ("Is a directory", a
  // file that may not be written); empty when it can or when `path` does
  // not exist. Nothing is changed.
  virtual std::string replaceable(const std::string& path) = 0;
  // Why `path` could not be written through (a directory, or a FIFO that
  // would hold the run); a device such as /dev/null may be. Empty when it
  // can or does not exist.
  virtual std::string writable(const std::string& path) { return replaceable(path); }
  // The file `path` names, its symbolic links followed, so that a run
  // writes the file a link points to and the link stays.
  virtual std::string target(const std::string& path) { return path; }
  // Takes the run's lock on the directory of `near`, held as long as the
  // disk: why not when another run holds it.
  virtual std::string lock_directory(const std::string& near) {
    (void)near;
    return "";
  }
  // Whether `path` is a file that holds at least one byte.
  virtual bool holds_bytes(const std::string& path) = 0;
  // Creates `path`, or empties it.
  virtual std::unique_ptr<WriteFile> create(const std::string& path, std::string& reason) = 0;
  // Creates a new file with a name of its own in the directory of `path`;
  // `name` receives it.
  virtual std::unique_ptr<WriteFile> create_beside(const std::string& path, std::string& name,
                                                   std::string& reason) = 0;
  // A scratch file in the directory of `near`.
  virtual std::unique_ptr<ScratchFile> scratch(const std::string& near, std::string& reason) = 0;
  // Puts `from` in the place of `to`, in one step.
  virtual std::string rename(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;
};

// Whether a sticky directory keeps a user from replacing a file in it: only
// the file's owner, the directory's owner and root may.
bool sticky_forbids(unsigned directory_mode, unsigned directory_owner, unsigned file_owner, unsigned user);

// The files of the running system, relative to the current directory.
std::unique_ptr<Disk> system_disk();

// A file on a descriptor that is already open (standard output): writes go
// to it, and closing leaves the descriptor open.
std::unique_ptr<WriteFile> descriptor_file(int fd);

}  // namespace talax
