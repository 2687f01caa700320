#include "zarnel/dictionary/PlainTextWords.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "EightBytes.h"
#include "zarnel/platform/TextFile.h"

namespace UDict {

namespace {

// Lower-cased, or 0 for a byte that is no ASCII letter: setting bit 0x20 lower-cases 'A'..'Z' and
// leaves 'a'..'z' alone.
inline char LowerLetter(unsigned char Byte) {
  const unsigned char lower = Byte | 0x20;
  return static_cast<unsigned char>(lower - 'a') < 26 ? static_cast<char>(lower) : '\0';
}

// How many of the eight bytes, from the lowest on, are ASCII letters.
inline std::size_t LeadingLetters(std::uint64_t Bytes) {
  const std::uint64_t others = ~LetterBits(Bytes) & HighBits;
  return others == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(others)) / 8;
}

}  // namespace

std::vector<std::uint32_t> CutPlainTextWords(Platform::TByteBuffer& Text) {
  // The NUL appended separates like any other byte and so closes a word that ends the text. A
  // word's letters and its NUL are written no further on than where they were read, since every
  // word is followed by at least one byte that is dropped or separates.
  Text.PushBack('\0');
  char* const begin = Text.Data();
  const char* in = begin;
  const char* const end = begin + Text.Size();
  char* out = begin;
  const char* wordStart = nullptr;
  bool lineStart = true;
  std::vector<std::uint32_t> starts;
  // Room for a word in every eight bytes, as in word lists, so that they need no second block;
  // room not used is never touched.
  starts.reserve(Text.Size() / 8 + 1);

  while (in != end) {
    // Most bytes are letters of words several letters long: eight at a time where the eight bytes
    // written cannot reach a byte not yet read, that is when nothing was dropped so far or eight
    // bytes or more were.
    if (end - in >= 8 && (in == out || in - out >= 8)) {
      const std::uint64_t bytes = LoadLittleEndian(in);
      const std::size_t letters = LeadingLetters(bytes);
      if (letters > 0) {
        if (wordStart == nullptr) wordStart = out;
        const std::uint64_t lowered =
            letters == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * letters)) - 1;
        StoreLittleEndian(out, bytes | (lowered & 0x20 * EachByte));
        in += letters;
        out += letters;
        lineStart = false;
        continue;
      }
    }
    const auto byte = static_cast<unsigned char>(*in++);
    if (const char letter = LowerLetter(byte)) {
      if (wordStart == nullptr) wordStart = out;
      *out++ = letter;
      lineStart = false;
      continue;
    }
    // A CR, lone or before its LF, is dropped and joins what stands on either side: a line that
    // begins with CRs still begins with what follows them.
    if (byte == '\r') continue;
    if (wordStart != nullptr) {
      const auto offset = static_cast<std::size_t>(wordStart - begin);
      if (offset > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("word list full");
      starts.push_back(static_cast<std::uint32_t>(offset));
      *out++ = '\0';
      wordStart = nullptr;
    }
    if (byte == '\n') {
      lineStart = true;
    } else if (byte == Platform::EndOfTextByte) {
      if (lineStart) break;
      // The rest of the line is ignored.
      const void* lineFeed = std::memchr(in, '\n', static_cast<std::size_t>(end - in));
      in = lineFeed == nullptr ? end : static_cast<const char*>(lineFeed) + 1;
      lineStart = true;
    } else {
      lineStart = false;
    }
  }
  Text.Resize(static_cast<std::size_t>(out - begin));
  return starts;
}

}  // namespace UDict
