// The writes of one file done on a thread of their own, one buffer at a
// time and in order, while the run fills the next buffer: echo.out and the
// scratch files of a large program then cost the dialogue no time of its
// own. Only files on a disk are written this way; the screen is written by
// the run itself, so that a signal can always interrupt a write that waits.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace talax {

class Background {
 public:
  // `write` writes all the bytes or gives the reason why not; it is called
  // on the thread of the writer only.
  using Write = std::function<std::string(std::string_view)>;
  explicit Background(Write write);
  // Waits for what was handed over, then stops the thread.
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  // Hands over the first `n` bytes of `buffer` to be written, and gives
  // back in `buffer` the room of the buffer written before (empty the
  // first time), to be filled next. Waits while that one is still being
  // written; gives the first failure of the buffers written so far, or an
  // empty text.
  std::string hand_over(std::string& buffer, std::size_t n);
  // Waits until everything handed over is written; gives the first
  // failure, or an empty text.
  std::string wait();

 private:
  void run();

  Write write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pending_;
  std::size_t pending_size_ = 0;
  bool busy_ = false;  // pending_ is being written
  bool stop_ = false;
  std::string failure_;
  std::thread thread_;  // last: started when the rest is ready
};

}  // namespace talax
