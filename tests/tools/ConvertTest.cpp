// convert: either form in, the form the output name asks for out, and the overwrite question.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

class ZarnelDicConvert : public ToolTest {
 protected:
  // The encoded form of Text, as convert writes it.
  std::string Encoded(const std::string& Text) {
    const std::string Out = Folder / "encoded.dic";
    const TToolRun Run = RunZarnelDic({"convert", WriteFile("source.txt", Text), Out, "--force"});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    return ReadBytes(Out);
  }
};

TEST_F(ZarnelDicConvert, PlainTextExamplesEncodeAsTheLoaderCompressesThem) {
  EXPECT_EQ(Encoded("Cat, DOG; cat"),
            "\x80"
            "cat\r\n\x80"
            "dog\r\n");
  EXPECT_EQ(Encoded("care cart"),
            "\x80"
            "care\r\n\x83t\r\n");
  EXPECT_EQ(Encoded("x-ray vision"), "\x80ray\r\n\x80vision\r\n\x80x\r\n");
}

TEST_F(ZarnelDicConvert, RoundTripsThroughBothForms) {
  const std::string Text = WriteFile("words", "Zebra yak\r\nYES it's an apple; apples\n");
  const std::string Dic = Folder / "words.dic";
  const std::string Txt = Folder / "WORDS.TXT";
  const std::string Again = Folder / "again.dic";
  const std::string Copy = Folder / "copy";
  ASSERT_EQ(RunZarnelDic({"convert", Text, Dic}).Status, 0);
  ASSERT_EQ(RunZarnelDic({"convert", Dic, Txt}).Status, 0);
  ASSERT_EQ(RunZarnelDic({"convert", Txt, Again}).Status, 0);
  ASSERT_EQ(RunZarnelDic({"convert", Dic, Copy}).Status, 0);
  EXPECT_EQ(ReadBytes(Txt), "an\r\napple\r\napples\r\nit\r\ns\r\nyak\r\nyes\r\nzebra\r\n");
  EXPECT_EQ(ReadBytes(Again), ReadBytes(Dic));
  EXPECT_EQ(ReadBytes(Copy), ReadBytes(Dic));
  EXPECT_EQ(ReadBytes(Dic).front(), '\x80');
}

// Lone CRs before the first entry are empty lines, and a file that begins with an empty line reads
// as plain text: the encoded copy must still list the words of its source, to a file or a stream.
TEST_F(ZarnelDicConvert, AnEncodedCopyListsTheWordsOfItsSourceWhateverItsFirstLines) {
  const std::string Entries = Encoded("car cat cats dog");
  const std::string Words = "car\ncat\ncats\ndog\n";
  for (const std::string Lead : {"\r", "\r\r", "\r\r\r"}) {
    const std::string Source = WriteFile("source.dic", Lead + Entries);
    ASSERT_EQ(RunZarnelDic({"list", Source}).Out, Words) << "lead of " << Lead.size();
    const std::string Copy = Folder / "copy.dic";
    ASSERT_EQ(RunZarnelDic({"convert", Source, Copy, "--force"}).Status, 0);
    EXPECT_EQ(RunZarnelDic({"list", Copy}).Out, Words) << "lead of " << Lead.size();
    const TToolRun ToStream = RunZarnelDic({"convert", Source, "-"});
    EXPECT_EQ(ToStream.Out, Entries) << "lead of " << Lead.size();
  }
}

TEST_F(ZarnelDicConvert, WithoutATerminalAnExistingOutputIsKept) {
  const std::string Text = WriteFile("words.txt", "cat dog\n");
  const std::string Out = WriteFile("out.dic", "old");
  const TToolRun Run = RunZarnelDic({"convert", Text, Out});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Err, "zarnel-dic: Overwrite " + Out + "? no\n");
  EXPECT_EQ(ReadBytes(Out), "old");
}

TEST_F(ZarnelDicConvert, ForceOverwritesWithoutAsking) {
  const std::string Text = WriteFile("words.txt", "cat dog\n");
  for (const std::string Force : {"--force", "-f"}) {
    const std::string Out = WriteFile("out.txt", "old");
    const TToolRun Run = RunZarnelDic({"convert", Force, Text, Out});
    EXPECT_EQ(Run.Status, 0) << Force;
    EXPECT_EQ(Run.Err, "") << Force;
    EXPECT_EQ(ReadBytes(Out), "cat\r\ndog\r\n") << Force;
  }
}

TEST_F(ZarnelDicConvert, AFileOverItselfIsRewrittenInTheAskedForm) {
  const std::string Words = WriteFile("words.txt", "dog cat\n");
  ASSERT_EQ(RunZarnelDic({"convert", Words, Words, "--force"}).Status, 0);
  EXPECT_EQ(ReadBytes(Words), "cat\r\ndog\r\n");
}

}  // namespace
}  // namespace ToolTests
