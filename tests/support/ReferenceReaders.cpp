#include "ReferenceReaders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Descriptor.h"
#include "zarnel/dictionary/TextWords.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/Strings.h"

namespace TestSupport {

namespace {

constexpr std::size_t ReadChunk = 1 << 16;

}  // namespace

TTextFileReader::TTextFileReader(const std::string& Name)
    : FileName(Name), Buffer(std::make_unique<char[]>(ReadChunk)) {
  Descriptor = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (Descriptor < 0) Platform::ThrowOpenError(FileName, errno);
}

TTextFileReader::~TTextFileReader() {
  Close();
}

bool TTextFileReader::Eof() {
  // Between lines the reader stands at the start of a line. Its CRs are passed over here, as the
  // line drops them anyway, to see whether a 0x1A after them ends the text.
  while (!Ended) {
    if (Position == End && !Fill()) {
      // CRs alone still make a last, empty line.
      Ended = !PassedCarriageReturns;
      break;
    }
    if (Buffer[Position] != '\r') {
      Ended = Buffer[Position] == Platform::EndOfTextByte;
      break;
    }
    ++Position;
    PassedCarriageReturns = true;
  }
  return Ended;
}

bool TTextFileReader::ReadLine(std::string& Line) {
  Line.clear();
  if (Eof()) return false;
  for (;;) {
    const char* start = Buffer.get() + Position;
    const auto available = End - Position;
    const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', available));
    if (lineFeed != nullptr) {
      Line.append(start, lineFeed);
      Position += static_cast<std::size_t>(lineFeed - start) + 1;
      break;
    }
    Line.append(start, available);
    Position = End;
    if (!Fill()) break;
  }
  PassedCarriageReturns = false;
  const auto cleaned = Platform::Detail::CleanPlainTextLine(Line, Scratch);
  if (cleaned.data() == Line.data())
    Line.resize(cleaned.size());
  else
    Line.swap(Scratch);
  return true;
}

void TTextFileReader::Close() {
  if (Descriptor >= 0) close(Descriptor);
  Descriptor = -1;
  Ended = true;
}

bool TTextFileReader::Fill() {
  if (Descriptor < 0) return false;
  Position = 0;
  End = Platform::Detail::ReadSome(Descriptor, Buffer.get(), ReadChunk, FileName);
  return End > 0;
}

std::vector<std::string> TextLineWords(std::string_view Line) {
  const std::string lower = Platform::LowerCase(Line);
  std::vector<std::string> words;
  int position = 1;
  // Up to and including the last byte, so a one-letter word that ends the line is kept.
  while (position > 0 && static_cast<std::size_t>(position) <= lower.size()) {
    std::string word = UDict::NextTextWord(lower, position);
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace TestSupport
