// A text whose first byte has the top bit set is read as the encoded form, as the store's rule
// has it; where its first lines then break the entries' rules the tool says why, once, on the
// error stream. A sound encoded list, and a broken one that check is for, get no such word.
#include "ToolFixture.h"

namespace ToolTests {
namespace {

const std::string ReadAsEncoded = ": read as the encoded form because its first byte is ";
const std::string SeeCheck = "or see zarnel-dic check";

struct TFirstBytesCase {
  std::string Name;
  std::string Bytes;
  std::string Warning;  // after "FILE"; empty for none
};

void PrintTo(const TFirstBytesCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class EncodedByAccidentTest : public ToolTest,
                              public testing::WithParamInterface<TFirstBytesCase> {};

TEST_P(EncodedByAccidentTest, IsSaidOnceByEveryCommandThatLoadsIt) {
  const std::string Dic = WriteFile("words", GetParam().Bytes);
  const std::string Expected =
      GetParam().Warning.empty() ? "" : "zarnel-dic: " + Dic + GetParam().Warning + "\n";
  for (const std::vector<std::string>& Args : {std::vector<std::string>{"list", Dic},
                                               {"lookup", Dic, "cat"},
                                               {"info", Dic},
                                               {"convert", Dic, Folder / "out.dic", "-f"}}) {
    SCOPED_TRACE(Args.front());
    const TToolRun Run = RunZarnelDic(Args);
    EXPECT_NE(Run.Status, 2) << Run.Err;
    EXPECT_EQ(Run.Err, Expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    FirstBytes, EncodedByAccidentTest,
    testing::Values(
        TFirstBytesCase{"ByteOrderMark",
                        "\xEF\xBB\xBF"
                        "cat\r\ndog\r\n",
                        ReadAsEncoded +
                            "0xEF; it looks like text with a byte-order mark: remove "
                            "the mark, " +
                            SeeCheck},
        TFirstBytesCase{"Utf16",
                        std::string("\xFF\xFE"
                                    "c\0a\0t\0\n\0",
                                    10),
                        ReadAsEncoded +
                            "0xFF; it looks like UTF-16 text: save it as UTF-8 "
                            "without a byte-order mark, " +
                            SeeCheck},
        TFirstBytesCase{"WesternLetter",
                        "\xC9"
                        "cole\r\nzebra\r\n",
                        ReadAsEncoded +
                            "0xC9; it looks like text that begins with a letter or "
                            "sign outside ASCII: begin it with an empty line to have "
                            "it read as text, " +
                            SeeCheck},
        TFirstBytesCase{"Utf8Letter",
                        "\xC3\xA9"
                        "cole\nzebra\n",
                        ReadAsEncoded +
                            "0xC3; it looks like text that begins with a letter or "
                            "sign outside ASCII: begin it with an empty line to have "
                            "it read as text, " +
                            SeeCheck},
        // The first flag has attribute A, so it is 0xC0, but every entry keeps the rules.
        TFirstBytesCase{"SoundListWithAttributes",
                        "\xC0"
                        "cat\r\n\x80"
                        "dog\r\n\x82"
                        "ve\r\n",
                        ""},
        TFirstBytesCase{"BrokenEncodedList",
                        "\x80"
                        "dog\r\n\x80"
                        "cat\r\n",
                        ""},
        TFirstBytesCase{"PlainText", "cat dog\n", ""},
        TFirstBytesCase{"TextAfterAnEmptyLine",
                        "\n\xC9"
                        "cole zebra\n",
                        ""}),
    [](const testing::TestParamInfo<TFirstBytesCase>& Case) { return Case.param.Name; });

}  // namespace
}  // namespace ToolTests
