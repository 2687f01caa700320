#include "platform/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Descriptor.h"
#include "platform/FileError.h"

namespace Platform {

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

}  // namespace

using Detail::ReadSome;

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
  // Between lines the reader stands at the start of a line. Its CRs are passed over here, as the
  // line drops them anyway, to see whether a 0x1A after them ends the text.
  while (!ended_) {
    if (position_ == end_ && !Fill()) {
      // CRs alone still make a last, empty line.
      ended_ = !passedCarriageReturns_;
      break;
    }
    if (buffer_[position_] != '\r') {
      ended_ = buffer_[position_] == kEndOfTextByte;
      break;
    }
    ++position_;
    passedCarriageReturns_ = true;
  }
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
  passedCarriageReturns_ = false;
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

TTextFileWriter::TTextFileWriter(int descriptor, const std::string& name)
    : file_(descriptor, name) {}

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
