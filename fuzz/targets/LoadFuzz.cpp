// Loading a dictionary file of arbitrary bytes, in whichever form its first byte asks for. The
// load must not fail, and its entries must be those of a plain reading of the same file: for the
// encoded form the file's lines as the list splitter gives them, for plain text the words of the
// lines that the line-by-line reader gives, sorted, each once, encoded one after the other.
//
// Input: the file's bytes, as they stand.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ReferenceReaders.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/Ui.h"

namespace {

void Expect(bool Holds, const char* What) {
  if (Holds) return;
  std::fprintf(stderr, "fails: %s\n", What);
  std::abort();
}

// A load asks nothing of a file that exists; it only shows and puts back the busy cursor.
class TSilentUi : public Platform::UiBackend {
 public:
  void ShowMessage(const std::string&) override {
    Expect(false, "no message for a file that exists");
  }
  Platform::TModalResult Confirm(const std::string&, Platform::TConfirmButtons) override {
    Expect(false, "no question for a list that is not modified");
    return Platform::TModalResult::mrCancel;
  }
  bool ExecuteOpenDialog(Platform::TOpenDialog&) override { return false; }
  Platform::TCursor Cursor() const override { return Current; }
  void SetCursor(Platform::TCursor Cursor) override { Current = Cursor; }
  void ShowError(const std::string&) override {}
  void Beep() override {}
  void OpenUrl(const std::string&) override {}

 private:
  Platform::TCursor Current = Platform::TCursor::crDefault;
};

const std::string& FileName() {
  static const std::string Name = "/tmp/zarnel-load-fuzz-" + std::to_string(getpid());
  return Name;
}

void WriteFile(const std::uint8_t* Data, std::size_t Size) {
  std::FILE* file = std::fopen(FileName().c_str(), "wb");
  Expect(file != nullptr, "the input file can be written");
  Expect(std::fwrite(Data, 1, Size, file) == Size && std::fclose(file) == 0,
         "the input file is written whole");
}

std::vector<std::string> ReferenceEntries(std::string_view Bytes) {
  std::vector<std::string> entries;
  TestSupport::TTextFileReader reader(FileName());
  std::string line;
  const bool hasFirstLine = reader.ReadLine(line);
  const bool encoded = hasFirstLine && !line.empty() &&
                       (static_cast<unsigned char>(line.front()) & UDict::EntryMarkBit) != 0;
  if (encoded) {
    TestSupport::SplitListLines(Bytes, [&](std::string_view Line) { entries.emplace_back(Line); });
    return entries;
  }
  std::set<std::string> words;
  for (bool more = hasFirstLine; more; more = reader.ReadLine(line))
    for (std::string& word : TestSupport::TextLineWords(line)) words.insert(std::move(word));
  std::string previous;
  for (const std::string& word : words) {
    entries.push_back(UDict::EncodeEntry(previous, word, false, false, false));
    previous = word;
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static TSilentUi ui;
  Platform::SetUiBackend(ui);
  WriteFile(Data, Size);

  UDict::TDic dic(false);
  dic.LoadDic(FileName());
  Expect(dic.Loaded && !dic.IndexDirty, "the file loads");
  Expect(ui.Cursor() == Platform::TCursor::crDefault, "the cursor is put back");
  const std::vector<std::string> expected =
      ReferenceEntries(std::string_view(reinterpret_cast<const char*>(Data), Size));
  Expect(dic.WordList.Count() == expected.size(), "as many entries as the plain reading gives");
  for (std::size_t i = 0; i < expected.size(); ++i)
    Expect(dic.WordList[i] == expected[i], "the entries of the plain reading");
  return 0;
}
