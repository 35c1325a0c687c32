#pragma once

#include <string>

namespace zel {

class Host;

// An exclusive hold on the model's folder, from the first write of the model's
// inputs to the last read of its output, so that two programs sharing one
// application folder never mix their runs. Held by a directory lock that the
// system drops when the holder ends, however it ends.
class BinLock {
 public:
  BinLock() = default;
  ~BinLock();
  BinLock(const BinLock&) = delete;
  BinLock& operator=(const BinLock&) = delete;

  // Takes the lock on binDir, waiting (with the status "Waiting for another run
  // to finish") while another run holds it. False when the wait was cancelled
  // or the folder cannot be opened.
  bool acquire(const std::string& binDir, Host& host);
  // Takes it only if free now.
  bool tryAcquire(const std::string& binDir);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace zel
