// Settings and word-list files that are no regular files, as the game meets them: a FIFO, or a
// link to a device that never ends, as Dic.ini, as the configured word list or as Full.Dic. The
// game never waits on them nor fills its memory from them, and each is an error naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "DicFilesFixture.h"
#include "FifoWriter.h"
#include "zarnel/platform/FileError.h"

namespace DictionaryTests {
namespace {

using PlatformTests::TFifoWriter;
using UDict::TDic;

struct TSpecialFile {
  const char* Name;
  // Puts the special file at FileName; a FIFO gets a writer, so that a reader waiting in open
  // would read an empty file instead of hanging the test.
  void (*Make)(const std::string& FileName);
  const char* Problem;
};

void MakeFifo(const std::string& FileName) {
  ASSERT_TRUE(PlatformTests::MakeFifo(FileName));
}

void LinkToZero(const std::string& FileName) {
  std::filesystem::create_symlink("/dev/zero", FileName);
}

const TSpecialFile SpecialFiles[] = {
    {"Fifo", MakeFifo, "it is a FIFO, not a regular file"},
    {"LinkToDevZero", LinkToZero, "it is a character device, not a regular file"},
};

// A writer for the file when it is a FIFO; none for a device.
class TWriterIfFifo {
 public:
  explicit TWriterIfFifo(const std::string& FileName) {
    if (std::filesystem::is_fifo(FileName)) Writer.emplace(FileName, "");
  }
  bool Opened() const { return Writer && Writer->Opened(); }

 private:
  std::optional<TFifoWriter> Writer;
};

class DicSpecialFilesTest : public DicFilesTest, public testing::WithParamInterface<TSpecialFile> {
 protected:
  // What LoadLargeDic raised, with the special file at FileName; "no error" when it raised none.
  std::string LargeLoadError(const std::string& FileName) {
    GetParam().Make(FileName);
    const TWriterIfFifo Writer(FileName);
    std::string Error = "no error";
    TDic Dic(false);
    try {
      Dic.LoadLargeDic();
    } catch (const Platform::EFileError& Raised) {
      Error = Raised.what();
    }
    EXPECT_FALSE(Writer.Opened()) << "the FIFO was opened";
    EXPECT_FALSE(Dic.Loaded);
    std::filesystem::remove(FileName);
    return Error;
  }
};

TEST_P(DicSpecialFilesTest, AsDicIniItNamesNothingAndTheLargeLoadReportsIt) {
  const std::string Ini = InProgramFolder("Dic.ini");
  WriteBytes(InProgramFolder("Full.Dic"),
             "\x80"
             "ant\r\n");
  GetParam().Make(Ini);
  {
    const TWriterIfFifo Writer(Ini);
    const TDic Dic(false);
    EXPECT_EQ(Dic.LargeDicName, "");
    EXPECT_FALSE(Writer.Opened());
  }
  std::filesystem::remove(Ini);
  EXPECT_EQ(LargeLoadError(Ini), "Cannot read file " + Ini + ": " + GetParam().Problem);
}

TEST_P(DicSpecialFilesTest, AsFullDicTheLoadReportsIt) {
  const std::string Full = InProgramFolder("Full.Dic");
  EXPECT_EQ(LargeLoadError(Full), "Cannot read file " + Full + ": " + GetParam().Problem);
}

TEST_P(DicSpecialFilesTest, AsTheConfiguredListTheLoadReportsIt) {
  const std::string List = Lists / "words.dic";
  WriteBytes(InProgramFolder("Dic.ini"), "[Files]\r\nLarge Dictionary=" + List + "\r\n");
  EXPECT_EQ(LargeLoadError(List), "Cannot read file " + List + ": " + GetParam().Problem);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DicSpecialFilesTest, testing::ValuesIn(SpecialFiles),
                         [](const testing::TestParamInfo<TSpecialFile>& Info) {
                           return Info.param.Name;
                         });

}  // namespace
}  // namespace DictionaryTests
