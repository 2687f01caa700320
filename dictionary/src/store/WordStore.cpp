// Making a word store, and asking it about single words.
#include "zarnel/WordStore.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "EightBytes.h"
#include "GameFinds.h"
#include "ReadEntries.h"
#include "StoreData.h"
#include "StoreErrors.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/WholeFile.h"

namespace Zarnel {

namespace {

using TKind = EWordStoreError::TKind;
using Detail::ListName;

bool IsAsciiLetter(char Byte) {
  return static_cast<unsigned char>((Byte | 0x20) - 'a') < 26;
}

// A file's entries are all checked as they are read, so that a letter's index, built at its first
// lookup, never finds a fault. Read as the game reads it, a list that breaks the rules keeps the
// words that the game finds.
std::shared_ptr<Detail::TStoreData> IndexedStore(const std::string& FileName,
                                                 Platform::TByteBuffer Bytes,
                                                 TWordStore::TLoadMode Mode) {
  UDict::TReadList read = UDict::ReadEntries(std::move(Bytes), UDict::TEntryCheck::ByTheRules);
  if (read.Broken && Mode == TWordStore::TLoadMode::AsTheGame)
    return std::make_shared<Detail::TStoreData>(
        UDict::EntriesTheGameFinds(std::move(read.Entries)));
  if (read.Broken)
    throw EWordStoreError(TKind::BadEntry, FileName,
                          "Bad entry " + std::to_string(read.Broken->Entry + 1) + " in " +
                              ListName(FileName) + ": " + read.Broken->What);
  return std::make_shared<Detail::TStoreData>(std::move(read.Entries));
}

}  // namespace

namespace Detail {

std::shared_ptr<const TStoreData> StoreOfBytes(const std::string& FileName,
                                               Platform::TByteBuffer Bytes,
                                               TWordStore::TLoadMode Mode) {
  try {
    return IndexedStore(FileName, std::move(Bytes), Mode);
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError(FileName, "load");
  } catch (const std::length_error& Error) {
    throw EWordStoreError(TKind::TooLarge, FileName,
                          "Cannot load " + ListName(FileName) + ": " + Error.what());
  }
}

}  // namespace Detail

EWordStoreError::EWordStoreError(TKind Kind, std::string FileName, const std::string& Message,
                                 std::error_code SystemError)
    : std::runtime_error(Message),
      FaultKind(Kind),
      File(std::move(FileName)),
      System(SystemError) {}

namespace {

// The entries of every empty store, made once: a moved-from store takes them without allocating.
const std::shared_ptr<const Detail::TStoreData>& EmptyData() {
  static const std::shared_ptr<const Detail::TStoreData> Empty = Detail::StoreOfBytes(
      {}, Platform::TByteBuffer(std::string_view()), TWordStore::TLoadMode::Strict);
  return Empty;
}

}  // namespace

TWordStore::TWordStore() : Data(EmptyData()) {}

TWordStore::TWordStore(TWordStore&& Other) noexcept
    : Data(std::exchange(Other.Data, EmptyData())) {}

TWordStore& TWordStore::operator=(TWordStore&& Other) noexcept {
  if (this != &Other) Data = std::exchange(Other.Data, EmptyData());
  return *this;
}

TWordStore::TWordStore(std::shared_ptr<const Detail::TStoreData> Data) : Data(std::move(Data)) {}

TWordStore TWordStore::Load(const std::string& FileName) {
  // Standard input as the shell names it; a pipe there is read as any stream.
  const std::string name = FileName == "-" ? "/dev/stdin" : FileName;
  Platform::TByteBuffer bytes;
  try {
    bytes = Platform::ReadWholeFileBuffer(name,
                                          {.SpecialFiles = Platform::TSpecialFiles::ReadAsStream});
  } catch (const Platform::EFileError& Error) {
    throw Detail::FileErrorOf(Error, name, Detail::ReadingKindOf(Error.Fault()));
  }
  return TWordStore(Detail::StoreOfBytes(name, std::move(bytes), TLoadMode::Strict));
}

TWordStore TWordStore::FromBytes(std::span<const std::byte> Bytes) {
  return FromBytes(Bytes, TLoadMode::Strict);
}

TWordStore TWordStore::FromBytes(std::span<const std::byte> Bytes, TLoadMode Mode) {
  Platform::TByteBuffer bytes;
  try {
    bytes = Platform::TByteBuffer(
        std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
  } catch (const std::bad_alloc&) {
    throw Detail::OutOfMemoryError({}, "load");
  }
  return TWordStore(Detail::StoreOfBytes({}, std::move(bytes), Mode));
}

TWordStore TWordStore::FromText(std::string_view Text) {
  return FromBytes(std::as_bytes(std::span(Text.data(), Text.size())), TLoadMode::Strict);
}

TWordStore TWordStore::FromWords(std::span<const std::string_view> Words) {
  std::string text;
  for (std::size_t i = 0; i < Words.size(); ++i) {
    const std::string_view word = Words[i];
    if (word.empty() || !std::all_of(word.begin(), word.end(), IsAsciiLetter))
      throw EWordStoreError(TKind::BadEntry, {},
                            "Word " + std::to_string(i + 1) +
                                " is no word of the letters a to z: \"" + std::string(word) + "\"");
  }
  try {
    for (const std::string_view word : Words) {
      text.append(word);
      text.push_back('\n');
    }
  } catch (const std::bad_alloc&) {
    throw Detail::OutOfMemoryError({}, "load");
  }
  // Words of letters only, one a line, are a plain-text list of exactly those words.
  return FromText(text);
}

bool TWordStore::Contains(std::string_view Word) const noexcept {
  return Find(Word).has_value();
}

std::optional<TWordAttributes> TWordStore::Find(std::string_view Word) const noexcept {
  // Every word of the store is of the letters a to z, which no other byte can match.
  if (Word.empty() || Word.size() > Data->Longest() || !UDict::EveryByteIs<UDict::LetterBits>(Word))
    return std::nullopt;
  const char letter = static_cast<char>(Word.front() | 0x20);
  const int flag = Data->IndexFor(letter).FindFlag(Data->List(), letter, Word);
  if (flag < 0) return std::nullopt;
  return TWordAttributes{(flag & UDict::AttrABit) != 0, (flag & UDict::AttrBBit) != 0,
                         (flag & UDict::AttrCBit) != 0};
}

std::size_t TWordStore::Size() const noexcept {
  return Data->List().Count();
}

std::size_t TWordStore::LongestLength() const noexcept {
  return Data->Longest();
}

std::size_t TWordStore::MemoryUsed() const noexcept {
  return Data->MemoryUsed();
}

}  // namespace Zarnel
