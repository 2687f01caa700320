// Making a word store from every kind of source, and every way that fails, with the error's kind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FifoWriter.h"
#include "StoreFixtures.h"
#include "TempFolder.h"
#include "ThreadHeldToPermissions.h"
#include "zarnel/WordStore.h"

namespace {

using Zarnel::EWordStoreError;
using Zarnel::TWordStore;
using TKind = EWordStoreError::TKind;

// Makes a word store from each kind of source and checks that it gives the expected words, or the
// expected kind of error. LoadCases lists the sources; the WordStoreLoad test makes a fresh folder
// for each, runs the case's maker in it, then compares words or catches the error. The tests after
// it feed FromText encoded lists written byte by byte, to pin down which entries it refuses, which
// entry it names, and which unusual ones it takes. The constants are built from top to bottom, so
// Encoded must stay above EncodedBytes, which is made from it.
const std::vector<StoreTests::TWordWithAttributes> Encoded = {
    {"cat", true}, {"cats", false, true}, {"dog"}, {"zebra", false, false, true}};
// Each entry is written against the word before it, so Encoded has to stay in ascending order: a
// list that steps down is refused.
const std::string EncodedBytes = StoreTests::EncodedText(Encoded);
// Gives TheWords only if the store splits at the comma, blanks and both line endings, lowers the
// capital, sorts, and drops the second "cat".
const std::string PlainBytes = "Zebra, cat\r\ndog cats\ncat\n";
const std::vector<std::string> TheWords = {"cat", "cats", "dog", "zebra"};

std::vector<std::string> AllWords(const TWordStore& Store) {
  return {Store.begin(), Store.end()};
}

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before a caller loads it. Binary mode keeps every byte as given, on which the
// encoded lists depend.
void WriteFile(const std::string& FileName, const std::string& Bytes) {
  std::ofstream(FileName, std::ios::binary) << Bytes;
}

// Standard input taken from a file while this lives.
class TStandardInputFrom {
 public:
  // Saved is set before the body runs, so it holds the real standard input before dup2 replaces
  // it. Closing the file afterwards is right, since descriptor 0 keeps the open file alive.
  explicit TStandardInputFrom(const std::string& FileName) : Saved(dup(STDIN_FILENO)) {
    const int file = open(FileName.c_str(), O_RDONLY);
    dup2(file, STDIN_FILENO);
    close(file);
  }
  // Runs after the enclosing function has made its return value, so a store loaded from "-" is
  // complete before the real input comes back. Closing Saved keeps the test from leaking a
  // descriptor.
  ~TStandardInputFrom() {
    dup2(Saved, STDIN_FILENO);
    close(Saved);
  }
  // A copy would close Saved a second time, when that number may already belong to another file.
  TStandardInputFrom(const TStandardInputFrom&) = delete;
  TStandardInputFrom& operator=(const TStandardInputFrom&) = delete;

 private:
  int Saved;
};

// A source of a store and what it must give: its words, or an error of a kind.
struct TLoadCase {
  const char* Name;
  // Called from the test body, not while the table is built, so files are written only when their
  // case runs and into that case's own folder.
  std::function<TWordStore(const PlatformTests::TTempFolder&)> Make;
  std::vector<std::string> Words;
  // Without a value the source must load and Words is compared; with one, making the store must
  // throw and Words is not looked at.
  std::optional<TKind> Fault = std::nullopt;
  // Zero stands for an error that no system call caused, such as a bad entry or a list that is too
  // large.
  int ErrorNumber = 0;
};

// The lambdas capture nothing: they get the folder as an argument and read the constants above
// when they are run.
std::vector<TLoadCase> LoadCases() {
  using Folder = const PlatformTests::TTempFolder&;
  return {
      {"EncodedFile",
       [](Folder F) {
         WriteFile(F / "list.dic", EncodedBytes);
         return TWordStore::Load(F / "list.dic");
       },
       TheWords},
      {"PlainTextFile",
       [](Folder F) {
         // The form is told from the bytes and not from the name: FromText, which gets no name,
         // takes both PlainBytes and EncodedBytes in the cases below.
         WriteFile(F / "list.txt", PlainBytes);
         return TWordStore::Load(F / "list.txt");
       },
       TheWords},
      {"EmptyFile",
       [](Folder F) {
         // No bytes make a store of no words, not an error.
         WriteFile(F / "empty", "");
         return TWordStore::Load(F / "empty");
       },
       {}},
      {"EncodedBytes",
       [](Folder) { return TWordStore::FromBytes(std::as_bytes(std::span(EncodedBytes))); },
       TheWords},
      {"PlainTextBytes",
       [](Folder) { return TWordStore::FromBytes(std::as_bytes(std::span(PlainBytes))); },
       TheWords},
      {"PlainText", [](Folder) { return TWordStore::FromText(PlainBytes); }, TheWords},
      {"EncodedText", [](Folder) { return TWordStore::FromText(EncodedBytes); }, TheWords},
      {"WordsOfAnyCaseRepeated",
       [](Folder) {
         // Five words go in and four come out: "Cat" and "cat" become one, and the rest are
         // lowered and sorted.
         return TWordStore::FromWords(
             std::vector<std::string>{"dog", "Cat", "ZEBRA", "cats", "cat"});
       },
       TheWords},
      {"StandardInputAsDash",
       [](Folder F) {
         WriteFile(F / "input", EncodedBytes);
         // Must live until Load returns; a temporary here would give the real input back before
         // anything is read.
         const TStandardInputFrom input(F / "input");
         return TWordStore::Load("-");
       },
       TheWords},
      {"Fifo",
       [](Folder F) {
         EXPECT_TRUE(PlatformTests::MakeFifo(F / "fifo"));
         // Opening a FIFO to read waits for a writer, so the writer has to be set up before Load,
         // and after the FIFO exists.
         const PlatformTests::TFifoWriter writer(F / "fifo", PlainBytes);
         return TWordStore::Load(F / "fifo");
       },
       TheWords},
      {"CharacterDevice", [](Folder) { return TWordStore::Load("/dev/null"); }, {}},
      {"Missing",
       [](Folder F) { return TWordStore::Load(F / "none"); },
       {},
       TKind::NotFound,
       ENOENT},
      {"MissingFolder",
       [](Folder F) { return TWordStore::Load(F / "none/list.dic"); },
       {},
       TKind::NotFound,
       ENOENT},
      {"Folder",
       [](Folder F) { return TWordStore::Load(F.Path().string()); },
       {},
       TKind::NotReadable,
       EISDIR},
      {"Unreadable",
       [](Folder F) {
         WriteFile(F / "secret", PlainBytes);
         chmod((F / "secret").c_str(), 0);
         // Root may read a file of mode 0, so without this a run by root would load the words and
         // the expected EACCES would not come. It comes after the file is written and its mode
         // changed, and lives until Load has thrown.
         const PlatformTests::THeldToPermissions asUser;
         return TWordStore::Load(F / "secret");
       },
       {},
       TKind::NotReadable,
       EACCES},
      {"EndlessDevice", [](Folder) { return TWordStore::Load("/dev/zero"); }, {}, TKind::TooLarge},
      {"BadEntryInFile",
       [](Folder F) {
         // The added line begins with 'd', which lacks the top bit that every entry's first byte
         // must have. The entries before it make the list an encoded one, so the line is a fault
         // and not a plain word.
         WriteFile(F / "bad.dic", EncodedBytes + "dog\n");
         return TWordStore::Load(F / "bad.dic");
       },
       {},
       TKind::BadEntry},
      {"BadEntryInBytes",
       [](Folder) { return TWordStore::FromText(EncodedBytes + "\x80\n"); },
       {},
       TKind::BadEntry},
      {"NoWordGiven",
       [](Folder) {
         // One word with a byte that is no letter fails the whole list; the good "cat" does not
         // give a store of one word.
         return TWordStore::FromWords(std::vector<std::string>{"cat", "don't"});
       },
       {},
       TKind::BadEntry},
      {"EmptyWordGiven",
       [](Folder) {
         // An empty word is a fault, unlike an empty file, which simply holds no words.
         return TWordStore::FromWords(std::vector<std::string>{"cat", ""});
       },
       {},
       TKind::BadEntry},
  };
}

class WordStoreLoad : public testing::TestWithParam<TLoadCase> {};

// A case that must load ends at the return; the rest must throw. An exception of another type is
// not caught here and fails the test through the framework.
TEST_P(WordStoreLoad, GivesItsWordsOrAnErrorOfItsKind) {
  const TLoadCase& load = GetParam();
  const PlatformTests::TTempFolder folder;
  if (!load.Fault) {
    const TWordStore store = load.Make(folder);
    EXPECT_EQ(AllWords(store), load.Words);
    // Size is checked apart from the walk, so a count that disagrees with the words given out is
    // noticed.
    EXPECT_EQ(store.Size(), load.Words.size());
    return;
  }
  try {
    load.Make(folder);
    FAIL() << "no error";
  } catch (const EWordStoreError& Error) {
    EXPECT_EQ(Error.Kind(), *load.Fault) << Error.what();
    // An error code that was never set has the value 0, which is what ErrorNumber holds for faults
    // in the words themselves.
    EXPECT_EQ(Error.SystemError().value(), load.ErrorNumber) << Error.what();
    // Both sides below must agree: for "list.dic" in the folder both are true, for words in memory
    // both are false. "/dev/zero" lies outside the folder, so there both are false too.
    const std::string message = Error.what();
    // A file is named in the error and in its sentence; words or bytes in memory name none.
    EXPECT_EQ(message.find(folder.Path().string()) != std::string::npos,
              Error.FileName().starts_with(folder.Path().string()))
        << message;
  }
}

// The framework takes only letters, digits and underscores in a case's name and needs each to be
// different, so a new case's Name must keep to that.
INSTANTIATE_TEST_SUITE_P(Sources, WordStoreLoad, testing::ValuesIn(LoadCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Tails are checked eight bytes at a time, those of up to 16 bytes in two fixed looks: a byte
// next to the letters at any place of a tail of any length is found, and one of letters alone is
// kept.
TEST(WordStoreLoadEncoded, FindsANonLetterAtEveryPlaceOfATailOfEveryLength) {
  // Lengths 1 to 24 cover tails shorter than one look of eight bytes, those that two looks cover,
  // and longer ones. That makes 300 places, each tried with seven bytes.
  for (std::size_t length = 1; length <= 24; ++length) {
    const std::string tail(length, 'm');
    // The first entry is "a"; \x81 starts the second, which keeps that one letter and adds the
    // tail, so a tail of "mm" spells "amm". The literal is split because "\x80a" would be read as
    // a single escape.
    const std::string lead =
        "\x80"
        "a\n\x81";
    EXPECT_TRUE(TWordStore::FromText(lead + tail + "\n").Contains("a" + tail)) << length;
    for (std::size_t place = 0; place < length; ++place) {
      // '`' and '{' are the neighbours of 'a' and 'z'. The capitals would pass a check that
      // ignored case, and \xE1 is 'a' with the top bit set, so it would pass one that dropped that
      // bit.
      for (const char byte : {'`', '{', 'A', 'Z', '@', '\x7F', '\xE1'}) {
        std::string bad = tail;
        bad[place] = byte;
        try {
          // The entry "b" that follows is good and in order, so the only fault is in entry 2, and
          // the tail is not the end of the text.
          TWordStore::FromText(lead + bad + "\n\x80" + "b\n");
          ADD_FAILURE() << "kept a tail of " << length << " with a byte at " << place;
        } catch (const EWordStoreError& Error) {
          EXPECT_EQ(std::string(Error.what()),
                    "Bad entry 2 in word list in memory: it holds a byte that is no letter a to z")
              << length << ' ' << place;
        }
      }
    }
  }
}

TEST(WordStoreLoadEncoded, KeepsEachWordsAttributes) {
  const TWordStore store = TWordStore::FromText(EncodedBytes);
  for (const StoreTests::TWordWithAttributes& word : Encoded)
    EXPECT_EQ(store.Find(word.Word), (Zarnel::TWordAttributes{word.A, word.B, word.C}))
        << word.Word;
  // Begins with a word that the list holds, yet is none itself.
  EXPECT_EQ(store.Find("dogs"), std::nullopt);
  // The five letters of "zebra".
  EXPECT_EQ(store.LongestLength(), 5u);
  // Plain text carries no attributes, so "cat" is found with all of them false, though it has one
  // in Encoded. An empty optional would mean that the word is missing.
  EXPECT_EQ(TWordStore::FromText(PlainBytes).Find("cat"), Zarnel::TWordAttributes{});
}

// An encoded list whose entry breaks the store's rules, and the number of that entry.
struct TBadEntryCase {
  const char* Name;
  std::string Text;
  // Counted from 1, as the error's sentence counts.
  std::size_t Entry;
};

class WordStoreBadEntry : public testing::TestWithParam<TBadEntryCase> {};

// Only the beginning of the sentence is compared, because the reason after the colon differs from
// rule to rule.
TEST_P(WordStoreBadEntry, IsRefusedNamingTheEntry) {
  const TBadEntryCase& bad = GetParam();
  try {
    TWordStore::FromText(bad.Text);
    FAIL() << "no error";
  } catch (const EWordStoreError& Error) {
    EXPECT_EQ(Error.Kind(), TKind::BadEntry);
    EXPECT_FALSE(Error.SystemError());
    EXPECT_TRUE(
        std::string(Error.what())
            .starts_with("Bad entry " + std::to_string(bad.Entry) + " in word list in memory: "))
        << Error.what();
  }
}

// The low bits of an entry's first byte tell how many letters it keeps of the word before. After
// "cat", \x84 asks for four letters where there are three; \x82 with "b" spells "cab" and \x81
// with "aa" spells "caa", both below "cat"; \x82 alone spells "ca", a mere beginning of it. In the
// last case entry 2 is out of order and entry 3 has the bad byte, and 3 is named.
INSTANTIATE_TEST_SUITE_P(Rules, WordStoreBadEntry,
                         testing::Values(TBadEntryCase{"NoTopBit",
                                                       "\x80"
                                                       "cat\n\x01"
                                                       "dog\n",
                                                       2},
                                         TBadEntryCase{"EmptyLine",
                                                       "\x80"
                                                       "cat\n\n\x80"
                                                       "dog\n",
                                                       2},
                                         TBadEntryCase{"KeepsMoreThanTheWordBefore",
                                                       "\x80"
                                                       "cat\n\x84"
                                                       "s\n",
                                                       2},
                                         TBadEntryCase{"KeepsLettersOfNoWord",
                                                       "\x81"
                                                       "cat\n",
                                                       1},
                                         TBadEntryCase{"CapitalLetter",
                                                       "\x80"
                                                       "cat\n\x80"
                                                       "Dog\n",
                                                       2},
                                         TBadEntryCase{"NoLetter",
                                                       "\x80"
                                                       "cat\n\x83"
                                                       "'s\n",
                                                       2},
                                         TBadEntryCase{"EmptyWord",
                                                       "\x80"
                                                       "cat\n\x80\n",
                                                       2},
                                         TBadEntryCase{"BelowTheWordBefore",
                                                       "\x80"
                                                       "cat\n\x82"
                                                       "b\n",
                                                       2},
                                         TBadEntryCase{"LetterBelowTheLetterBefore",
                                                       "\x80"
                                                       "dog\n\x80"
                                                       "cat\n",
                                                       2},
                                         TBadEntryCase{"ABeginningOfTheWordBefore",
                                                       "\x80"
                                                       "cat\n\x82\n",
                                                       2},
                                         TBadEntryCase{"BelowPastALetterKeptAgain",
                                                       "\x80"
                                                       "cat\n\x81"
                                                       "aa\n",
                                                       2},
                                         TBadEntryCase{"NoLetterPastTheEighthByte",
                                                       "\x80"
                                                       "abcdefghij'k\n",
                                                       1},
                                         // A byte at fault is named before an earlier entry out
                                         // of order.
                                         TBadEntryCase{"ByteFaultAfterAnOrderFault",
                                                       "\x80"
                                                       "dog\n\x80"
                                                       "cat\n\x01"
                                                       "x\n",
                                                       3}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A word equal to the one before is taken, while a lower one is refused. Here 15 kept letters end
// at 'o', so "pq" spells the 17-letter word again and "pqr" makes it one letter longer.
TEST(WordStoreLoadEncoded, TakesTheRepeatOfALongWordAndWordsThatGrowTheOneBefore) {
  // The repeat keeps 15 letters, the most an entry can, and carries the rest again.
  const TWordStore store = TWordStore::FromText(
      "\x80"
      "abcdefghijklmnopq\n\x8f"
      "pq\n\x8f"
      "pqr\n\x80"
      "b\n");
  EXPECT_TRUE(store.Contains("abcdefghijklmnopq"));
  EXPECT_TRUE(store.Contains("abcdefghijklmnopqr"));
  EXPECT_TRUE(store.Contains("b"));
  // One letter short of the first word: a beginning that entries share is not a word by itself.
  EXPECT_FALSE(store.Contains("abcdefghijklmnop"));
}

}  // namespace
