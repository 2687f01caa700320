// A FIFO's writer on a thread of its own: it waits, without blocking, for a reader to open the
// FIFO, then writes its bytes and closes it. A reader that never comes leaves it waiting until it
// is destroyed, so a test of a reader that must not open the FIFO cannot hang, and one whose
// reader waits in open finds a writer.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace PlatformTests {

inline bool MakeFifo(const std::string& fileName) {
  return mkfifo(fileName.c_str(), 0644) == 0;
}

class TFifoWriter {
 public:
  TFifoWriter(std::string fileName, std::string bytes)
      : thread_([this, fileName = std::move(fileName), bytes = std::move(bytes)] {
          Write(fileName, bytes);
        }) {}
  ~TFifoWriter() {
    stop_ = true;
    thread_.join();
  }
  TFifoWriter(const TFifoWriter&) = delete;
  TFifoWriter& operator=(const TFifoWriter&) = delete;

  // Whether a reader opened the FIFO.
  bool Opened() const { return opened_; }

 private:
  void Write(const std::string& fileName, const std::string& bytes) {
    int descriptor = -1;
    while (!stop_ && (descriptor = open(fileName.c_str(), O_WRONLY | O_NONBLOCK)) < 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (descriptor < 0) return;
    opened_ = true;
    fcntl(descriptor, F_SETFL, 0);
    for (std::size_t done = 0; done < bytes.size();) {
      const auto written = write(descriptor, bytes.data() + done, bytes.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    close(descriptor);
  }

  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread thread_;
};

}  // namespace PlatformTests
