#include "output/background.h"

#include <csignal>
#include <pthread.h>

namespace talax {

Background::Background(Write write) : write_(std::move(write)), thread_([this] { run(); }) {}

Background::~Background() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

std::string Background::hand_over(std::string& buffer, std::size_t n) {
  std::string failure;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    pending_.swap(buffer);
    pending_size_ = n;
    busy_ = true;
    failure = failure_;
  }
  changed_.notify_all();
  return failure;
}

std::string Background::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  return failure_;
}

void Background::run() {
  // Signals are for the run's own thread: a read that waits for the user is
  // interrupted there.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stop_; });
    if (!busy_) return;
    // After a failure nothing more is written: the run is ending.
    const bool failed = !failure_.empty();
    lock.unlock();
    const std::string reason = failed ? "" : write_(std::string_view(pending_.data(), pending_size_));
    lock.lock();
    if (failure_.empty()) failure_ = reason;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace talax
