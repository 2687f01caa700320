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

inline bool MakeFifo(const std::string& FileName) {
  return mkfifo(FileName.c_str(), 0644) == 0;
}

class TFifoWriter {
 public:
  TFifoWriter(std::string FileName, std::string Bytes)
      : Thread([this, fileName = std::move(FileName), bytes = std::move(Bytes)] {
          Write(fileName, bytes);
        }) {}
  ~TFifoWriter() {
    Stop = true;
    Thread.join();
  }
  TFifoWriter(const TFifoWriter&) = delete;
  TFifoWriter& operator=(const TFifoWriter&) = delete;

  // Whether a reader opened the FIFO.
  bool Opened() const { return WriterOpened; }

 private:
  void Write(const std::string& FileName, const std::string& Bytes) {
    int descriptor = -1;
    while (!Stop && (descriptor = open(FileName.c_str(), O_WRONLY | O_NONBLOCK)) < 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (descriptor < 0) return;
    WriterOpened = true;
    fcntl(descriptor, F_SETFL, 0);
    for (std::size_t done = 0; done < Bytes.size();) {
      const auto written = write(descriptor, Bytes.data() + done, Bytes.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    close(descriptor);
  }

  std::atomic<bool> Stop{false};
  std::atomic<bool> WriterOpened{false};
  std::thread Thread;
};

}  // namespace PlatformTests
