/// @file
/// @brief `Zarnel::TWordStore`: an immutable, thread-safe word store loaded from a word list.
///
/// A word list is a file of either form: plain text (any text; its words are the runs of the
/// letters `a` to `z`, in either case, which the store keeps lower-cased, sorted and each once) or
/// the encoded form that `zarnel-dic convert` writes (one prefix-compressed entry a line, with
/// three attributes per word). Both forms, the rule that tells them apart and what each load mode
/// accepts are written down in `zarnel/dictionary/Entry.h`.
///
/// ```cpp
/// #include <iostream>
/// #include "zarnel/WordStore.h"
///
/// int main() try {
///   const auto store = Zarnel::TWordStore::Load("/usr/share/dict/words");
///   std::cout << store.Contains("Zebra") << '\n';   // ASCII case is ignored
///   for (auto word : store.WithPrefix("zeb")) std::cout << word << '\n';
/// } catch (const Zarnel::EWordStoreError& error) {
///   std::cerr << error.what() << '\n';               // names the file and the reason
///   return 1;
/// }
/// ```
///
/// **Threads:** a store never changes once made. Every `const` member function may be called
/// from any number of threads at once, on one store, without locking; so may the ranges and
/// iterators it gives, each used by one thread. Making, copying, assigning and destroying a store
/// are as for any value type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "zarnel/Export.h"
#include "zarnel/Word.h"

/// The word store and what comes with it.
namespace Zarnel {

/// What lies under the public types, not to be used directly.
namespace Detail {
class TStoreData;
class TWordTest;
class TLetterCounts;
}  // namespace Detail

/// A failure to make or save a word store.
///
/// what() gives a whole sentence naming the file, ready to show to a user.
class ZARNEL_API EWordStoreError : public std::runtime_error {
 public:
  /// What went wrong.
  enum class TKind {
    NotFound,     ///< No file of that name (or a folder on its path is none).
    NotReadable,  ///< It cannot be opened or read: permissions, a folder, a read error.
    TooLarge,     ///< Over what is read from a file: 4 GiB of entries, 512 MiB of a stream.
    OutOfMemory,  ///< Memory ran out while it was read or its store made.
    BadEntry,     ///< An encoded entry breaks the rules, or a given word is no word.
    NotWritable,  ///< Saving: the file cannot be written, created or replaced.
  };

  /// @param Kind what went wrong
  /// @param FileName the file at fault, empty for bytes or words given in memory
  /// @param Message the whole sentence that what() gives
  /// @param SystemError the system's error behind it, or none
  EWordStoreError(TKind Kind, std::string FileName, const std::string& Message,
                  std::error_code SystemError = {});

  /// What went wrong.
  TKind Kind() const noexcept { return FaultKind; }
  /// The file at fault; empty when the store was made from memory.
  const std::string& FileName() const noexcept { return File; }
  /// The system's error (`errno`, in std::generic_category()) behind it; empty where there was
  /// none, as for a bad entry.
  std::error_code SystemError() const noexcept { return System; }

 private:
  TKind FaultKind;
  std::string File;
  std::error_code System;
};

/// The three attributes that the encoded form keeps for each word; a plain-text list has none set.
struct TWordAttributes {
  bool A = false;  ///< The first attribute (bit 0x40 of the entry's flag byte).
  bool B = false;  ///< The second attribute (bit 0x20).
  bool C = false;  ///< The third attribute (bit 0x10).
  /// Equal when all three are.
  friend bool operator==(const TWordAttributes&, const TWordAttributes&) = default;
};

class TWordStore;

/// A forward iterator over words of a store, in ascending order.
///
/// Each TWord it gives is a copy of its own, which stays valid once the iterator moves on.
class ZARNEL_API TWordIterator {
 public:
  using value_type = TWord;                ///< What dereferencing gives.
  using reference = TWord;                 ///< Dereferencing gives a word, not a reference.
  using difference_type = std::ptrdiff_t;  ///< For std::ranges.
  using iterator_concept = std::forward_iterator_tag;  ///< A forward iterator.
  using iterator_category = std::input_iterator_tag;   ///< Its reference is no true reference.

  /// An iterator that is at the end of an empty range.
  TWordIterator() = default;

  /// The word here. REQUIRES: not at the end.
  TWord operator*() const { return TWord(Word); }
  /// Moves to the next word of the range.
  TWordIterator& operator++();
  /// Moves to the next word of the range, giving where it was.
  TWordIterator operator++(int);
  /// Whether both stand at the same word of the same range.
  friend bool operator==(const TWordIterator& A, const TWordIterator& B) noexcept {
    return A.Current == B.Current;
  }

 private:
  friend class TWordStore;
  friend class TWordRange;
  friend class TSearchIterator;
  TWordIterator(const char* Current, const char* Stop, std::string Word, std::size_t MinLength,
                std::size_t MaxLength);
  // Decodes entries from Next on until one fits the lengths, or to Stop.
  void Advance();

  const char* Current = nullptr;  // the entry of Word; Stop at the end
  const char* Next = nullptr;     // the entry after it
  const char* Stop = nullptr;
  std::string Word;
  std::size_t MinLength = 0;
  std::size_t MaxLength = 0;
};

/// Words of a store in ascending order, as a forward range (a range-for loop, `std::ranges`) and
/// a view.
///
/// It refers to its store's entries: the store must outlive it.
// A view by std::ranges::view_base, not view_interface: with GCC's library, clang 14 checks
// view_interface's members' constraints before the range is complete, and fails.
class ZARNEL_API TWordRange : public std::ranges::view_base {
 public:
  /// An empty range.
  TWordRange() = default;
  /// The first word.
  TWordIterator begin() const { return First; }
  /// Past the last word.
  TWordIterator end() const noexcept;
  /// Whether the range holds no word.
  bool empty() const noexcept { return First == end(); }
  /// Whether the range holds a word.
  explicit operator bool() const noexcept { return !empty(); }
  /// The first word. REQUIRES: not empty.
  TWord front() const { return *First; }

 private:
  friend class TWordStore;
  explicit TWordRange(TWordIterator First) : First(std::move(First)) {}
  TWordIterator First;
};

/// A pattern, or letters, that a search refuses.
///
/// what() gives a whole sentence that quotes the pattern and names the position at fault.
class ZARNEL_API EPatternError : public std::invalid_argument {
 public:
  /// @param Position where the fault lies, counted from 0
  /// @param Message the whole sentence that what() gives
  EPatternError(std::size_t Position, const std::string& Message);
  /// Where the fault lies: the index of the pattern's byte at fault, counted from 0.
  std::size_t Position() const noexcept { return At; }

 private:
  std::size_t At;
};

/// A forward iterator over the words of a store that a search accepts, in ascending order.
///
/// Each TWord it gives is a copy of its own, as for TWordIterator.
class ZARNEL_API TSearchIterator {
 public:
  using value_type = TWord;                            ///< What dereferencing gives.
  using reference = TWord;                             ///< A word, not a reference.
  using difference_type = std::ptrdiff_t;              ///< For std::ranges.
  using iterator_concept = std::forward_iterator_tag;  ///< A forward iterator.
  using iterator_category = std::input_iterator_tag;   ///< Its reference is no true reference.

  /// An iterator that is at the end of an empty search.
  TSearchIterator() = default;

  /// The word here. REQUIRES: not at the end.
  TWord operator*() const { return Listed != nullptr ? TWord(*Listed) : *Here; }
  /// Moves to the next word the search accepts.
  TSearchIterator& operator++();
  /// Moves to the next word the search accepts, giving where it was.
  TSearchIterator operator++(int);
  /// Whether both stand at the same word of the same search.
  friend bool operator==(const TSearchIterator& A, const TSearchIterator& B) noexcept {
    return A.Here == B.Here && A.Listed == B.Listed;
  }

 private:
  friend class TSearchRange;
  TSearchIterator(TWordIterator Here, std::shared_ptr<const Detail::TWordTest> Test);
  TSearchIterator(const std::string_view* Listed,
                  std::shared_ptr<const std::vector<std::string_view>> Found)
      : Listed(Listed), Found(std::move(Found)) {}
  // Moves on from Here to the first word that Test accepts and of Here's lengths, or to Stop,
  // passing the words of a beginning that Test refuses unread.
  void SkipRefused();
  // Moves on from Here, whose first Refused letters begin no word the search gives, as SkipRefused.
  void PassOn(std::size_t Refused);
  // Moves Here's next entry to the first word after those that begin with Refused, through the
  // index; false, at the end, when there is none.
  bool Leap(std::string_view Refused);

  TWordIterator Here;
  std::shared_ptr<const Detail::TWordTest> Test;
  // A search answered at once lists its words, viewing the store's index: Listed is the word
  // here, in Found.
  const std::string_view* Listed = nullptr;
  std::shared_ptr<const std::vector<std::string_view>> Found;
};

/// The words of a store that a search accepts, in ascending order, as a forward range and a view.
///
/// It refers to its store's entries: the store must outlive it.
// A view by view_base, as TWordRange is, for clang 14.
class ZARNEL_API TSearchRange : public std::ranges::view_base {
 public:
  /// An empty range.
  TSearchRange() = default;
  /// The first word accepted.
  TSearchIterator begin() const;
  /// Past the last word.
  TSearchIterator end() const;
  /// Whether the search accepts no word.
  bool empty() const { return begin() == end(); }
  /// Whether the search accepts a word.
  explicit operator bool() const { return !empty(); }

 private:
  friend class TWordStore;
  TSearchRange(TWordRange Candidates, std::shared_ptr<const Detail::TWordTest> Test)
      : Candidates(std::move(Candidates)), Test(std::move(Test)) {}
  explicit TSearchRange(std::shared_ptr<const std::vector<std::string_view>> Found)
      : Found(std::move(Found)) {}
  TWordRange Candidates;  // the words that the index cannot tell apart from those accepted
  std::shared_ptr<const Detail::TWordTest> Test;
  std::shared_ptr<const std::vector<std::string_view>> Found;  // or the words, found at once
};

/// An immutable word store: a list of words of the letters `a` to `z` in ascending order (each
/// once, unless an encoded file repeats one), each with three attributes, kept as
/// prefix-compressed entries with an index for looking words up.
///
/// Made only by the static functions below, which read no settings, show no message and need no
/// user interface. Copies share their entries. See the file's documentation for threads.
class ZARNEL_API TWordStore {
 public:
  /// The form of a saved file.
  enum class TForm {
    Encoded,    ///< One prefix-compressed entry a line, keeping the attributes.
    PlainText,  ///< One word a line; the attributes are not kept.
  };

  /// An empty store.
  TWordStore();
  /// Copies share their entries.
  TWordStore(const TWordStore&) = default;
  /// Leaves Other an empty store, which answers as any other.
  TWordStore(TWordStore&& Other) noexcept;
  /// Copies share their entries.
  TWordStore& operator=(const TWordStore&) = default;
  /// Leaves Other an empty store, which answers as any other.
  TWordStore& operator=(TWordStore&& Other) noexcept;
  ~TWordStore() = default;

  /// Loads a word list file of either form, read once and whole.
  ///
  /// `-` is standard input. A file that is no regular file (a FIFO, a device, a pipe) is read as
  /// a stream up to 512 MiB.
  /// @param FileName the file's name
  /// @throws EWordStoreError NotFound, NotReadable, TooLarge, OutOfMemory or BadEntry; no store
  ///   is made then.
  static TWordStore Load(const std::string& FileName);
  /// As Load(const std::string&), of the path's name.
  static TWordStore Load(const std::filesystem::path& FileName);
  /// As Load(const std::string&).
  static TWordStore Load(const char* FileName);
  /// A store of the bytes of a word list file, of either form, as Load reads them.
  /// @throws EWordStoreError TooLarge, OutOfMemory or BadEntry.
  static TWordStore FromBytes(std::span<const std::byte> Bytes);
  /// As FromBytes, from text.
  /// @throws EWordStoreError TooLarge, OutOfMemory or BadEntry.
  static TWordStore FromText(std::string_view Text);

  /// How an encoded list whose entries break the store's rules is taken.
  enum class TLoadMode {
    Strict,     ///< Refused with BadEntry, naming the first such entry and why, as Load does.
    AsTheGame,  ///< Read as the game reads it: the store holds exactly the words, with their
                ///< attributes, that the game's lookup finds in it.
  };
  /// As FromBytes(Bytes), an encoded list that breaks the rules taken as Mode says.
  /// @throws EWordStoreError TooLarge or OutOfMemory; BadEntry when Strict.
  static TWordStore FromBytes(std::span<const std::byte> Bytes, TLoadMode Mode);
  /// A store of the given words, ASCII lower-cased, sorted and each kept once, with no
  /// attributes.
  /// @throws EWordStoreError BadEntry for an empty word or one holding a byte that is no ASCII
  ///   letter; TooLarge or OutOfMemory.
  static TWordStore FromWords(std::span<const std::string_view> Words);
  /// As FromWords(std::span<const std::string_view>), from any range of strings, or of words
  /// that a range of a store gives.
  /// @throws EWordStoreError as that one.
  template <std::ranges::input_range TWords>
  requires std::convertible_to<std::ranges::range_reference_t<TWords>, std::string_view> ||
      std::convertible_to<std::ranges::range_reference_t<TWords>, std::string>
  static TWordStore FromWords(TWords&& Words) {
    std::vector<std::string_view> views;
    if constexpr (std::convertible_to<std::ranges::range_reference_t<TWords>, std::string_view>) {
      for (auto&& word : Words) views.emplace_back(std::string_view(word));
      return FromWords(std::span<const std::string_view>(views));
    } else {
      // Words whose letters their iterator holds are kept before the iterator moves on.
      std::vector<std::string> kept;
      for (auto&& word : Words) kept.emplace_back(std::string(word));
      views.assign(kept.begin(), kept.end());
      return FromWords(std::span<const std::string_view>(views));
    }
  }

  /// Whether the store holds Word, ASCII case ignored (`"Zebra"` finds `zebra`).
  bool Contains(std::string_view Word) const noexcept;
  /// The attributes of Word, ASCII case ignored, or none when the store does not hold it.
  std::optional<TWordAttributes> Find(std::string_view Word) const noexcept;
  /// How many words the store holds.
  std::size_t Size() const noexcept;
  /// Whether the store holds no word.
  bool Empty() const noexcept { return Size() == 0; }
  /// Size(), by the name that makes the store a sized range for `std::ranges::size`.
  std::size_t size() const noexcept { return Size(); }
  /// The length of the longest word; 0 for an empty store.
  std::size_t LongestLength() const noexcept;
  /// The bytes of memory the store holds, its entries and their index together. A letter's
  /// index is built when the letter is first asked about; this builds those not built yet. The
  /// index of words by their letters, which the first Anagrams or FromRack that needs it builds,
  /// is counted once built.
  std::size_t MemoryUsed() const noexcept;

  /// The words that begin with Prefix (ASCII case ignored), all words for an empty one.
  TWordRange WithPrefix(std::string_view Prefix) const;
  /// The words whose first letter lies from First to Last (`a` to `z`, either case) and whose
  /// length from MinLength to MaxLength; empty when a letter is none or the bounds cross.
  TWordRange Words(char First, char Last, std::size_t MinLength, std::size_t MaxLength) const;
  /// All words.
  TWordRange All() const;
  /// The first word of All().
  TWordIterator begin() const;
  /// Past the last word of All().
  TWordIterator end() const noexcept;

  /// The stored words that begin Word, ASCII case ignored, shortest first: for "Cats", `cat` and
  /// `cats` where both are stored.
  std::vector<std::string> Prefixes(std::string_view Word) const;
  /// How many words begin with Prefix (ASCII case ignored), as many as WithPrefix gives, counted
  /// without decoding them.
  std::size_t CountWithPrefix(std::string_view Prefix) const;

  /// The words that match Pattern, ASCII case ignored: a letter stands for itself, `?` for any one
  /// letter, `*` for any run of letters (none too), and `[...]` for one of the letters listed
  /// within, where `a-e` lists the letters from `a` to `e` and a `^` first lists those that are
  /// not listed after it. The letters before the first `?`, `*` or `[` are looked up as a prefix,
  /// and only words of the lengths the pattern allows are tested.
  /// @throws EPatternError for a byte that is no letter, `?`, `*` or part of a class, or a class
  ///   that is empty, backwards (`[e-a]`) or not closed.
  TSearchRange Match(std::string_view Pattern) const;
  /// The words that use exactly Letters, each as often as given; `?` is a blank for any letter.
  /// ASCII case is ignored.
  /// @throws EPatternError for a byte that is neither a letter nor `?`.
  TSearchRange Anagrams(std::string_view Letters) const;
  /// The words of at least MinLength letters made of some of Letters, each used at most as often
  /// as given; `?` is a blank for any letter. ASCII case is ignored.
  /// @throws EPatternError for a byte that is neither a letter nor `?`.
  TSearchRange FromRack(std::string_view Letters, std::size_t MinLength = 1) const;

  /// The bytes of a file of the given form, as Save(FileName, Form) writes it; FromText makes the
  /// same store of them again.
  /// @throws EWordStoreError OutOfMemory.
  std::string Text(TForm Form) const;

  /// Saves the store, as plain text when FileName ends in `.txt` (in any case), encoded
  /// otherwise.
  /// @throws EWordStoreError NotWritable or OutOfMemory; the file is then as it was.
  void Save(const std::string& FileName) const;
  /// As Save(const std::string&), to the path's name.
  void Save(const std::filesystem::path& FileName) const;
  /// As Save(const std::string&).
  void Save(const char* FileName) const;
  /// Saves the store in the given form, with lines ended by CR LF as the game's saves end them.
  /// An existing file is replaced only once the new one is
  /// complete (a symbolic link is followed and stays a link, the file keeps its permissions); an
  /// existing target that is no regular file, such as a FIFO, is written into.
  /// @throws EWordStoreError NotWritable or OutOfMemory; a replaced file is then as it was.
  void Save(const std::string& FileName, TForm Form) const;
  /// As Save(const std::string&, TForm), to the path's name.
  void Save(const std::filesystem::path& FileName, TForm Form) const;
  /// As Save(const std::string&, TForm).
  void Save(const char* FileName, TForm Form) const;

 private:
  explicit TWordStore(std::shared_ptr<const Detail::TStoreData> Data);
  // The words that begin with Prefix and whose length lies from MinLength to MaxLength.
  TWordRange WithPrefix(std::string_view Prefix, std::size_t MinLength,
                        std::size_t MaxLength) const;
  // The words of MinLength to MaxLength letters made of Counts, found through the index of words
  // by their letters.
  TSearchRange FromIndex(const Detail::TLetterCounts& Counts, std::size_t MinLength,
                         std::size_t MaxLength) const;
  // The words from the entry at byte First of the entries up to byte Stop, of those lengths.
  TWordRange Between(std::size_t First, std::size_t Stop, std::size_t MinLength,
                     std::size_t MaxLength) const;

  std::shared_ptr<const Detail::TStoreData> Data;
};

}  // namespace Zarnel
