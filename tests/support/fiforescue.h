#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zel::test {

// Guards a test that reads a FIFO without a writer: the code under test must
// not wait for one. Should it wait after all, a writer comes after a long
// grace to free it, and finish() says it had to; a read that does not wait
// ends the guard at once, so no test waits on a clock.
class FifoRescue {
 public:
  explicit FifoRescue(std::string fifo) : fifo_(std::move(fifo)), thread_([this] { watch(); }) {}
  ~FifoRescue() { finish(); }
  FifoRescue(const FifoRescue&) = delete;
  FifoRescue& operator=(const FifoRescue&) = delete;

  // Called once the read has returned: true when it had to be freed.
  bool finish() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    ready_.notify_all();
    if (thread_.joinable()) thread_.join();
    return rescued_;
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ready_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) return;
    rescued_ = true;
    int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }

  std::string fifo_;
  std::mutex mutex_;
  std::condition_variable ready_;
  bool done_ = false;
  bool rescued_ = false;
  std::thread thread_;
};

}  // namespace zel::test
