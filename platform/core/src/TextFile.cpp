#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileError.h"

namespace Platform {

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

// read(2) retried after a signal; throws on failure.
std::size_t ReadSome(int descriptor, char* data, std::size_t size, const std::string& fileName) {
  for (;;) {
    const auto count = read(descriptor, data, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) ThrowReadError(fileName, errno);
  }
}

class TDescriptor {
 public:
  explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~TDescriptor() { close(descriptor_); }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

bool ReadFileTextIfExists(const std::string& fileName, std::string& text) {
  const int opened = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (opened < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    ThrowOpenError(fileName, errno);
  }
  const TDescriptor descriptor(opened);
  struct stat info {};
  std::string result;
  // One more byte than the size, so that the read that finds the end is the second one.
  if (fstat(descriptor.Get(), &info) == 0 && info.st_size > 0)
    result.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == result.size()) result.resize(result.size() + kReadChunk);
    const auto count =
        ReadSome(descriptor.Get(), result.data() + filled, result.size() - filled, fileName);
    if (count == 0) break;
    filled += count;
  }
  result.resize(filled);
  text = std::move(result);
  return true;
}

std::string ReadFileText(const std::string& fileName) {
  std::string text;
  if (!ReadFileTextIfExists(fileName, text)) ThrowOpenError(fileName, ENOENT);
  return text;
}

void SaveLines(const std::string& fileName, std::span<const std::string> lines) {
  TTextFileWriter writer(fileName);
  for (const auto& line : lines) writer.WriteLine(line);
  writer.Close();
}

TTextFileReader::TTextFileReader(const std::string& fileName)
    : fileName_(fileName), buffer_(std::make_unique<char[]>(kReadChunk)) {
  descriptor_ = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) ThrowOpenError(fileName, errno);
}

TTextFileReader::~TTextFileReader() {
  Close();
}

bool TTextFileReader::Eof() {
  if (!ended_ && position_ == end_ && !Fill()) ended_ = true;
  // Between lines the reader always stands at the start of a line.
  if (!ended_ && buffer_[position_] == kEndOfTextByte) ended_ = true;
  return ended_;
}

bool TTextFileReader::ReadLine(std::string& line) {
  line.clear();
  if (Eof()) return false;
  for (;;) {
    const char* start = buffer_.get() + position_;
    const auto available = end_ - position_;
    const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', available));
    if (lineFeed != nullptr) {
      line.append(start, lineFeed);
      position_ += static_cast<std::size_t>(lineFeed - start) + 1;
      break;
    }
    line.append(start, available);
    position_ = end_;
    if (!Fill()) break;
  }
  const auto cleaned = Detail::CleanPlainTextLine(line, scratch_);
  if (cleaned.data() == line.data())
    line.resize(cleaned.size());
  else
    line.swap(scratch_);
  return true;
}

void TTextFileReader::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  ended_ = true;
}

bool TTextFileReader::Fill() {
  if (descriptor_ < 0) return false;
  position_ = 0;
  end_ = ReadSome(descriptor_, buffer_.get(), kReadChunk, fileName_);
  return end_ > 0;
}

TTextFileWriter::TTextFileWriter(const std::string& fileName) : file_(fileName) {}

void TTextFileWriter::WriteLine(std::string_view line) {
  file_.Write(line);
  file_.Write("\r\n");
}

void TTextFileWriter::Close() {
  if (closed_) return;
  file_.Commit();
  closed_ = true;
}

}  // namespace Platform
