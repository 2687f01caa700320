// Making a word store, and asking it about single words.
#include "zarnel/WordStore.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <utility>

#include "EntryRules.h"
#include "IndexBuilder.h"
#include "StoreData.h"
#include "WordEntries.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/FileForm.h"
#include "zarnel/dictionary/PlainTextWords.h"
#include "zarnel/dictionary/WordSort.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/WholeFile.h"

namespace Zarnel {

namespace {

using TKind = EWordStoreError::TKind;

// How the list is named in a sentence.
std::string ListName(const std::string& FileName) {
  return FileName.empty() ? "word list in memory" : "word list " + FileName;
}

bool IsAsciiLetter(char Byte) {
  return static_cast<unsigned char>((Byte | 0x20) - 'a') < 26;
}

std::shared_ptr<Detail::TStoreData> IndexedStore(const std::string& FileName,
                                                 Platform::TByteBuffer Bytes) {
  if (!UDict::IsEncodedDicText(Bytes.View())) {
    // A plain-text list's entries are made to keep the rules.
    std::vector<std::uint32_t> starts = UDict::CutPlainTextWords(Bytes);
    UDict::SortWordStarts(starts, Bytes.View());
    return std::make_shared<Detail::TStoreData>(UDict::EncodeSortedWords(std::move(Bytes), starts));
  }
  // A file's entries are all checked as they are read, so that a letter's index, built at its
  // first lookup, never finds a fault.
  UDict::TEntryRules rules;
  UDict::TIndexedList read = UDict::IndexCheckedLines(std::move(Bytes), rules);
  if (const auto broken = rules.FirstBroken())
    throw EWordStoreError(TKind::BadEntry, FileName,
                          "Bad entry " + std::to_string(broken->Entry + 1) + " in " +
                              ListName(FileName) + ": " + broken->What);
  return std::make_shared<Detail::TStoreData>(std::move(read));
}

TKind KindOf(Platform::TFileFault Fault) {
  switch (Fault) {
    case Platform::TFileFault::Missing:
      return TKind::NotFound;
    case Platform::TFileFault::TooLarge:
      return TKind::TooLarge;
    case Platform::TFileFault::OutOfMemory:
      return TKind::OutOfMemory;
    case Platform::TFileFault::Unwritable:
      return TKind::NotWritable;
    case Platform::TFileFault::Unreadable:
    case Platform::TFileFault::Other:
      break;
  }
  return TKind::NotReadable;
}

}  // namespace

namespace Detail {

std::shared_ptr<const TStoreData> StoreOfBytes(const std::string& FileName,
                                               Platform::TByteBuffer Bytes) {
  try {
    return IndexedStore(FileName, std::move(Bytes));
  } catch (const std::bad_alloc&) {
    throw EWordStoreError(TKind::OutOfMemory, FileName,
                          "Not enough memory to load " + ListName(FileName),
                          std::make_error_code(std::errc::not_enough_memory));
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
  static const std::shared_ptr<const Detail::TStoreData> empty =
      Detail::StoreOfBytes({}, Platform::TByteBuffer(std::string_view()));
  return empty;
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
    std::error_code system;
    if (Error.ErrorNumber() != 0)
      system = std::error_code(Error.ErrorNumber(), std::generic_category());
    if (Error.Fault() == Platform::TFileFault::OutOfMemory)
      system = std::make_error_code(std::errc::not_enough_memory);
    throw EWordStoreError(KindOf(Error.Fault()), name, Error.what(), system);
  }
  return TWordStore(Detail::StoreOfBytes(name, std::move(bytes)));
}

TWordStore TWordStore::FromBytes(std::span<const std::byte> Bytes) {
  return FromText(std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
}

TWordStore TWordStore::FromText(std::string_view Text) {
  Platform::TByteBuffer bytes;
  try {
    bytes = Platform::TByteBuffer(Text);
  } catch (const std::bad_alloc&) {
    throw EWordStoreError(TKind::OutOfMemory, {}, "Not enough memory to load " + ListName({}),
                          std::make_error_code(std::errc::not_enough_memory));
  }
  return TWordStore(Detail::StoreOfBytes({}, std::move(bytes)));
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
    throw EWordStoreError(TKind::OutOfMemory, {}, "Not enough memory to load " + ListName({}),
                          std::make_error_code(std::errc::not_enough_memory));
  }
  // Words of letters only, one a line, are a plain-text list of exactly those words.
  return FromText(text);
}

bool TWordStore::Contains(std::string_view Word) const noexcept {
  return Find(Word).has_value();
}

std::optional<TWordAttributes> TWordStore::Find(std::string_view Word) const noexcept {
  // Every word of the store is of the letters a to z, which no other byte can match.
  if (Word.empty() || Word.size() > Data->Longest() ||
      !std::all_of(Word.begin(), Word.end(), IsAsciiLetter))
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
