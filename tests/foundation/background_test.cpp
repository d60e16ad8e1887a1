// The writer of a file on a thread of its own: buffers arrive whole and in
// order, a failure is told at the next hand-over or wait and stops the
// writes after it, and the thread leaves signals to the run.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <pthread.h>
#include <string>
#include <vector>

#include "output/background.h"
#include "output/file_buf.h"

namespace talax::testing {
namespace {

TEST(Background, BuffersArriveWholeAndInOrder) {
  std::string written;
  std::string expected;
  {
    Background writer([&](std::string_view bytes) {
      written.append(bytes);
      return std::string();
    });
    std::string buffer;
    for (int i = 0; i < 200; ++i) {
      buffer.assign(static_cast<std::size_t>(i % 7) * 1000 + 10, static_cast<char>('a' + i % 26));
      const std::size_t n = buffer.size() - 3;  // only the first n bytes count
      expected.append(buffer, 0, n);
      EXPECT_EQ(writer.hand_over(buffer, n), "");
    }
    EXPECT_EQ(writer.wait(), "");
    EXPECT_TRUE(written == expected);
    buffer = "the last";
    writer.hand_over(buffer, buffer.size());
    expected += "the last";
  }  // the writer waits for the last buffer before it goes
  EXPECT_TRUE(written == expected);
}

TEST(Background, AFailureIsToldAndStopsTheWritesAfterIt) {
  std::vector<std::string> calls;
  Background writer([&](std::string_view bytes) {
    calls.emplace_back(bytes);
    return calls.size() == 2 ? std::string("No space left on device") : std::string();
  });
  std::string buffer = "one";
  EXPECT_EQ(writer.hand_over(buffer, 3), "");
  buffer = "two";
  writer.hand_over(buffer, 3);
  EXPECT_EQ(writer.wait(), "No space left on device");
  buffer = "three";
  EXPECT_EQ(writer.hand_over(buffer, 5), "No space left on device");
  EXPECT_EQ(writer.wait(), "No space left on device");
  EXPECT_EQ(calls, (std::vector<std::string>{"one", "two"}));
}

TEST(Background, TheWriterThreadBlocksEverySignal) {
  bool int_blocked = false, term_blocked = false;
  {
    Background writer([&](std::string_view) {
      sigset_t now;
      pthread_sigmask(SIG_BLOCK, nullptr, &now);
      int_blocked = sigismember(&now, SIGINT) == 1;
      term_blocked = sigismember(&now, SIGTERM) == 1;
      return std::string();
    });
    std::string buffer = "x";
    writer.hand_over(buffer, 1);
  }
  EXPECT_TRUE(int_blocked);
  EXPECT_TRUE(term_blocked);
}

// A file that takes `room` bytes and then reports a full disk.
class SmallFile : public WriteFile {
 public:
  SmallFile(std::string& content, std::size_t room) : content_(content), room_(room) {}
  std::string write(std::string_view bytes) override {
    if (content_.size() + bytes.size() > room_) return "No space left on device";
    content_.append(bytes);
    return "";
  }
  std::string close() override { return ""; }

 private:
  std::string& content_;
  std::size_t room_;
};

TEST(Background, FileBufWrittenOnItsOwnThread) {
  // Every byte arrives, in order, through buffers handed over and a large
  // piece written directly after them.
  std::string content, expected;
  {
    FileBuf buf(std::make_unique<SmallFile>(content, std::size_t{1} << 30), "echo.out", true);
    std::ostream out(&buf);
    for (int i = 0; i < 20000; ++i) {
      const std::string line = "answer " + std::to_string(i) + "\n";
      out << line;
      expected += line;
    }
    const std::string large(std::size_t{1} << 17, 'L');
    out << large;
    expected += large;
    out << "after\n";
    expected += "after\n";
    EXPECT_EQ(buf.finish(), "");
  }
  EXPECT_TRUE(content == expected);

  // A full disk: the stream goes bad and finish tells why, with the name.
  std::string small;
  FileBuf buf(std::make_unique<SmallFile>(small, 100000), "echo.out", true);
  std::ostream out(&buf);
  for (int i = 0; i < 20000 && out.good(); ++i) out << "answer " << i << '\n';
  out.flush();
  EXPECT_FALSE(out.good());
  EXPECT_EQ(buf.finish(), "cannot write echo.out: No space left on device");
}

}  // namespace
}  // namespace talax::testing
