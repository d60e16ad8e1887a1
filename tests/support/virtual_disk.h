// A disk in memory for the tests: files are strings, and a test can refuse
// a file, make the disk full after so many bytes, or fail a close or a
// rename, without root and without a real disk.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "output/disk.h"

namespace talax::testing {

class VirtualDisk : public Disk {
 public:
  std::map<std::string, std::string> files;
  // Paths that may not be created or replaced, with the reason given.
  std::map<std::string, std::string> refused;
  // The bytes the disk still takes before it is full; scratch files count.
  std::size_t space = std::size_t(-1);
  std::string close_failure;   // every close of a file fails with it
  std::string rename_failure;  // every rename fails with it
  int scratch_files = 0;       // scratch files made
  int renames = 0;

  std::string replaceable(const std::string& path) override {
    const auto r = refused.find(path);
    return r == refused.end() ? "" : r->second;
  }
  bool holds_bytes(const std::string& path) override {
    const auto f = files.find(path);
    return f != files.end() && !f->second.empty();
  }
  std::unique_ptr<WriteFile> create(const std::string& path, std::string& reason) override {
    if (!(reason = replaceable(path)).empty()) return nullptr;
    files[path].clear();
    return std::make_unique<File>(*this, files[path]);
  }
  std::unique_ptr<WriteFile> create_beside(const std::string& path, std::string& name,
                                           std::string& reason) override {
    name = "." + path + ".new" + std::to_string(++made_);
    if (!(reason = replaceable("." + path + ".new")).empty()) return nullptr;
    files[name].clear();
    return std::make_unique<File>(*this, files[name]);
  }
  std::unique_ptr<ScratchFile> scratch(const std::string&, std::string&) override {
    ++scratch_files;
    return std::make_unique<Scratch>(*this);
  }
  std::string rename(const std::string& from, const std::string& to) override {
    if (!rename_failure.empty()) return rename_failure;
    ++renames;
    files[to] = files[from];
    files.erase(from);
    return "";
  }
  void remove(const std::string& path) override { files.erase(path); }

 private:
  std::string take(std::string& into, std::string_view bytes) {
    if (bytes.size() > space) {
      into.append(bytes.substr(0, space));
      space = 0;
      return "No space left on device";
    }
    space -= bytes.size();
    into.append(bytes);
    return "";
  }

  class File : public WriteFile {
   public:
    File(VirtualDisk& disk, std::string& content) : disk_(disk), content_(content) {}
    std::string write(std::string_view bytes) override { return disk_.take(content_, bytes); }
    std::string close() override { return disk_.close_failure; }

   private:
    VirtualDisk& disk_;
    std::string& content_;
  };

  class Scratch : public ScratchFile {
   public:
    explicit Scratch(VirtualDisk& disk) : disk_(disk) {}
    std::string write(std::string_view bytes) override { return disk_.take(content_, bytes); }
    std::string read_back(const std::function<void(std::string_view)>& piece) override {
      for (std::size_t at = 0; at < content_.size(); at += 1000) piece(std::string_view(content_).substr(at, 1000));
      return "";
    }

   private:
    VirtualDisk& disk_;
    std::string content_;
  };

  int made_ = 0;
};

}  // namespace talax::testing
