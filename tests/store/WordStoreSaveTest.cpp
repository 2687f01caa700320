// Saving a word store in either form, and loading what was saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "StoreFixtures.h"
#include "TempFolder.h"
#include "zarnel/WordStore.h"

namespace {

using Zarnel::EWordStoreError;
using Zarnel::TWordStore;

// Saves stores in the encoded and the plain form and compares the bytes on disk with texts built
// here, or loads the file back and compares the words. FileText reads a file in binary mode so
// that its line ends are seen as written, and WithCrLf gives the expected text the same ones. The
// last tests cover replacing a file and failing to write one.
std::string FileText(const std::string& FileName) {
  std::ifstream file(FileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Seeded, so both tests that use it save the same 300 words.
const std::vector<StoreTests::TWordWithAttributes> Words = StoreTests::RandomWords(300, 11);

// Lines end as in the files that the game saves.
std::string WithCrLf(const std::string& Text) {
  std::string lines;
  for (const char byte : Text) lines += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
  return lines;
}

TEST(WordStoreSave, EncodedFormKeepsTheEntriesAsLoaded) {
  const PlatformTests::TTempFolder folder;
  const std::string text = StoreTests::EncodedText(Words);
  TWordStore::FromText(text).Save(folder / "list.dic");
  EXPECT_EQ(FileText(folder / "list.dic"), WithCrLf(text));
}

TEST(WordStoreSave, PlainTextHasOneWordALineAndIsChosenByTheName) {
  const PlatformTests::TTempFolder folder;
  const TWordStore store = TWordStore::FromText(StoreTests::EncodedText(Words));
  std::string expected;
  for (const auto& word : Words) expected += word.Word + "\n";
  // The ending chooses plain text even in capitals; the name without an ending below needs the
  // form given.
  store.Save(folder / "list.TXT");
  store.Save(folder / "list", TWordStore::TForm::PlainText);
  EXPECT_EQ(FileText(folder / "list.TXT"), WithCrLf(expected));
  EXPECT_EQ(FileText(folder / "list"), WithCrLf(expected));
  // Only words are compared, as plain text keeps no attributes.
  const TWordStore loaded = TWordStore::Load(folder / "list");
  EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.end()), StoreTests::WordsOf(Words));
}

TEST(WordStoreSave, ReplacesAFileKeepingItsPermissions) {
  const PlatformTests::TTempFolder folder;
  std::ofstream(folder / "list.dic") << "old\n";
  // Narrower than the mode a new file usually gets, so losing the old permissions would show.
  chmod((folder / "list.dic").c_str(), 0600);
  TWordStore::FromWords(std::vector<std::string>{"new"}).Save(folder / "list.dic");
  // Loading again shows that the new content took the old one's place.
  EXPECT_EQ(TWordStore::Load(folder / "list.dic").Find("new"), Zarnel::TWordAttributes{});
  EXPECT_EQ(std::filesystem::status(folder / "list.dic").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(WordStoreSave, AFileThatCannotBeWrittenIsAnErrorAndNothingIsLeft) {
  const PlatformTests::TTempFolder folder;
  try {
    TWordStore::FromWords(std::vector<std::string>{"cat"}).Save(folder / "none/list.dic");
    FAIL() << "no error";
  } catch (const EWordStoreError& Error) {
    EXPECT_EQ(Error.Kind(), EWordStoreError::TKind::NotWritable);
    EXPECT_EQ(Error.FileName(), folder / "none/list.dic");
    EXPECT_EQ(Error.SystemError().value(), ENOENT) << Error.what();
  }
  // Neither the missing folder nor a partly written file may remain.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
