/*
 * Checks the encoding of a single list entry: a flag byte followed by the letters that the word
 * does not share with the word before it. EncodeEntry and DecodeEntry are run against tables of
 * exact bytes, and encoded entries are decoded again to get the word and attributes back. An entry
 * has meaning only together with its previous word, so a list has to be decoded from its start,
 * each result serving the next entry. Entries that break the sharing rules are decoded as well, to
 * fix what comes out of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DicBuilder.h"
#include "zarnel/dictionary/Entry.h"

namespace {

using DictionaryTests::EncodeInOrder;
using DictionaryTests::MakeEntry;
using DictionaryTests::PlainWords;
using UDict::DecodeEntry;
using UDict::EncodeEntry;

struct Decoded {
  std::string Word;
  bool AttrA = false;
  bool AttrB = false;
  bool AttrC = false;
};

// The attributes start as false here, so a decode that leaves them untouched reads as having none
// set.
Decoded Decode(const std::string& PrevWord, const std::string& EntryBytes) {
  Decoded result;
  DecodeEntry(PrevWord, EntryBytes, result.Word, result.AttrA, result.AttrB, result.AttrC);
  return result;
}

TEST(EntryTest, AListEncodesAgainstEachPreviousWordAndDecodesBack) {
  const std::vector<std::string> words = {"car", "card", "care", "cat", "dog"};
  const std::vector<std::string> entries = EncodeInOrder(PlainWords(words));
  // "card" and "care" each share three letters with the word before, giving 0x83. "cat" shares two
  // with "care", giving 0x82 and "t", and "dog" shares none.
  EXPECT_EQ(entries, (std::vector<std::string>{MakeEntry(0x80, "car"), MakeEntry(0x83, "d"),
                                               MakeEntry(0x83, "e"), MakeEntry(0x82, "t"),
                                               MakeEntry(0x80, "dog")}));
  std::string previous;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Decoded decoded = Decode(previous, entries[i]);
    EXPECT_EQ(decoded.Word, words[i]);
    EXPECT_FALSE(decoded.AttrA || decoded.AttrB || decoded.AttrC);
    // The decoded word, not the expected one, goes into the next step, so an error would carry on
    // down the list as it does in a real one.
    previous = decoded.Word;
  }
}

struct EncodeCase {
  std::string PrevWord;
  std::string Word;
  bool AttrA, AttrB, AttrC;
  std::string Expected;
};

// PrintToString quotes and escapes the words, which keeps empty ones and bytes from 0x80 up
// readable in a failure.
void PrintTo(const EncodeCase& C, std::ostream* Os) {
  *Os << testing::PrintToString(C.Word) << " after " << testing::PrintToString(C.PrevWord);
}

class EncodeTable : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTable, EncodesAndDecodesBack) {
  const EncodeCase& c = GetParam();
  const std::string entry = EncodeEntry(c.PrevWord, c.Word, c.AttrA, c.AttrB, c.AttrC);
  EXPECT_EQ(entry, c.Expected);
  const Decoded decoded = Decode(c.PrevWord, entry);
  EXPECT_EQ(decoded.Word, c.Word);
  EXPECT_EQ(decoded.AttrA, c.AttrA);
  EXPECT_EQ(decoded.AttrB, c.AttrB);
  EXPECT_EQ(decoded.AttrC, c.AttrC);
}

// The low four bits count the shared letters, and 0x40, 0x20 and 0x10 stand for attributes A, B
// and C: "cat" after "care" with A alone is 0x80 + 0x40 + 2 = 0xC2. Four bits end at 15, so
// "counterrevolutionary" after itself still writes out its last five letters.
INSTANTIATE_TEST_SUITE_P(
    Entries, EncodeTable,
    testing::Values(EncodeCase{"care", "cat", true, false, false, MakeEntry(0xC2, "t")},
                    EncodeCase{"care", "cat", false, true, false, MakeEntry(0xA2, "t")},
                    EncodeCase{"care", "cat", false, false, true, MakeEntry(0x92, "t")},
                    EncodeCase{"care", "cat", true, true, true, MakeEntry(0xF2, "t")},
                    // Sharing stops at 15 characters; the rest goes into the entry.
                    EncodeCase{"counterrevolution", "counterrevolutionary", false, false, false,
                               MakeEntry(0x8F, "onary")},
                    EncodeCase{"counterrevolutionary", "counterrevolutionary", false, false, false,
                               MakeEntry(0x8F, "onary")},
                    EncodeCase{"cat", "cat", false, false, false, MakeEntry(0x83)},
                    EncodeCase{"", "", false, false, false, MakeEntry(0x80)},
                    EncodeCase{"", "", true, false, true, MakeEntry(0xD0)},
                    EncodeCase{"apple", "banana", false, false, false, MakeEntry(0x80, "banana")},
                    // Bytes from 0x80 up pass through and compare as themselves.
                    EncodeCase{"caf\xE9", "caf\xE9s", false, false, false, MakeEntry(0x84, "s")}));

// Holds entry bytes directly, so that cases EncodeEntry would not produce can be decoded too.
struct DecodeCase {
  std::string PrevWord;
  std::string EntryBytes;
  std::string Expected;
};

void PrintTo(const DecodeCase& C, std::ostream* Os) {
  *Os << testing::PrintToString(C.EntryBytes) << " after " << testing::PrintToString(C.PrevWord);
}

class DecodeTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, TakesThePrefixThatThePreviousWordHas) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Decode(c.PrevWord, c.EntryBytes).Word, c.Expected);
}

// The count is cut to the length of the previous word: 0x85 asks "cat" for five letters, gets
// three, and "s" is added to make "cats". In the last case the count is 2 without the mark bit,
// and "ca" plus "s" is still "cas".
INSTANTIATE_TEST_SUITE_P(Entries, DecodeTable,
                         testing::Values(
                             // A proper prefix of the previous word is the flag byte alone.
                             DecodeCase{"cars", MakeEntry(0x83), "car"},
                             DecodeCase{"cat", MakeEntry(0x83), "cat"},
                             // Against an empty previous word only the entry's own bytes count.
                             DecodeCase{"", MakeEntry(0x85, "xyz"), "xyz"},
                             DecodeCase{"", MakeEntry(0x8F), ""},
                             // A prefix count beyond the previous word takes all of it.
                             DecodeCase{"cat", MakeEntry(0x85, "s"), "cats"},
                             // Bit 0x80 is not examined.
                             DecodeCase{"cat", std::string("\x02s", 2), "cas"}));

TEST(EntryTest, DecodeSetsEachAttributeExactly) {
  // Each variable starts as the opposite of what 0xA0 should give, so an attribute that was only
  // set and never cleared, or not written at all, would show.
  bool a = true, b = false, c = true;
  std::string word;
  DecodeEntry("", MakeEntry(0xA0, "x"), word, a, b, c);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
  EXPECT_FALSE(c);
}

// With no flag byte there is nothing to set the attributes from. They keep the caller's values,
// here all true, while the word is still cleared.
TEST(EntryTest, AnEmptyEntryDecodesToTheEmptyWordAndLeavesTheAttributes) {
  bool a = true, b = true, c = true;
  std::string word = "stale";
  DecodeEntry("cat", "", word, a, b, c);
  EXPECT_EQ(word, "");
  EXPECT_TRUE(a && b && c);
}

TEST(EntryTest, EveryFlagByteCarriesTheMarkBit) {
  // The three words cover no shared letters, for the empty word and "a", and the full count of 15
  // for the forty q's, whose flag byte with all attributes is 0xFF.
  for (const std::string& word : {std::string(), std::string("a"), std::string(40, 'q')}) {
    const std::string entry = EncodeEntry(std::string(40, 'q'), word, true, true, true);
    EXPECT_EQ(static_cast<unsigned char>(entry[0]) & 0x80, 0x80) << word;
  }
}

}  // namespace
