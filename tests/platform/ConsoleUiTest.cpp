#include "platform/ConsoleUi.h"

#include <gtest/gtest.h>

#include <sstream>

namespace PlatformTests {
namespace {

using Platform::TConfirmButtons;
using Platform::TModalResult;

struct TConsole {
  explicit TConsole(std::string typed = "", bool terminal = true)
      : input(std::move(typed)), ui("zarnel-dic", input, errors, terminal, terminal) {}
  std::istringstream input;
  std::ostringstream errors;
  Platform::TConsoleUi ui;
};

TEST(ConsoleUi, MessagesAndErrorsGoToTheErrorStreamWithTheProgramName) {
  TConsole console;
  console.ui.ShowMessage("Dictionary file /x not found");
  console.ui.ShowError("Unable to write to /d/Dic.ini");
  EXPECT_EQ(console.errors.str(),
            "zarnel-dic: Dictionary file /x not found\n"
            "zarnel-dic: Unable to write to /d/Dic.ini\n");
}

struct TAnswerCase {
  const char* Name;
  std::string Typed;
  TConfirmButtons Buttons;
  TModalResult Expected;
  int Prompts;
};

void PrintTo(const TAnswerCase& c, std::ostream* out) {
  *out << c.Name;
}

class ConsoleAnswerTest : public testing::TestWithParam<TAnswerCase> {};

TEST_P(ConsoleAnswerTest, AsksOnTheTerminal) {
  const auto& c = GetParam();
  TConsole console(c.Typed);
  EXPECT_EQ(console.ui.Confirm("Overwrite /o?", c.Buttons), c.Expected);

  const auto prompt = std::string("zarnel-dic: Overwrite /o? ") +
                      (c.Buttons == TConfirmButtons::YesNo ? "[y/n] " : "[y/n/c] ");
  const auto shown = console.errors.str();
  int prompts = 0;
  for (auto at = shown.find(prompt); at != std::string::npos; at = shown.find(prompt, at + 1))
    ++prompts;
  EXPECT_EQ(prompts, c.Prompts) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsoleAnswerTest,
    testing::Values(
        TAnswerCase{"Yes", "y\n", TConfirmButtons::YesNo, TModalResult::mrYes, 1},
        TAnswerCase{"YesSpelledOut", " YES \r\n", TConfirmButtons::YesNo, TModalResult::mrYes, 1},
        TAnswerCase{"No", "n\n", TConfirmButtons::YesNoCancel, TModalResult::mrNo, 1},
        TAnswerCase{"Cancel", "c\n", TConfirmButtons::YesNoCancel, TModalResult::mrCancel, 1},
        TAnswerCase{"CancelIsNoButtonOfYesNo", "c\nn\n", TConfirmButtons::YesNo, TModalResult::mrNo,
                    2},
        TAnswerCase{"UnclearAnswerAskedAgain", "maybe\n\ny\n", TConfirmButtons::YesNoCancel,
                    TModalResult::mrYes, 3},
        TAnswerCase{"EndOfInputIsCancel", "", TConfirmButtons::YesNoCancel, TModalResult::mrCancel,
                    1},
        TAnswerCase{"EndOfInputIsNoWithoutCancel", "", TConfirmButtons::YesNo, TModalResult::mrNo,
                    1}),
    [](const testing::TestParamInfo<TAnswerCase>& info) { return info.param.Name; });

TEST(ConsoleUi, WithoutATerminalAnswersNoAndSaysSo) {
  TConsole console("y\n", false);
  EXPECT_EQ(console.ui.Confirm("Overwrite /o?", TConfirmButtons::YesNo), TModalResult::mrNo);
  EXPECT_EQ(console.ui.Confirm("Save /o?", TConfirmButtons::YesNoCancel), TModalResult::mrNo);
  EXPECT_EQ(console.errors.str(), "zarnel-dic: Overwrite /o? no\nzarnel-dic: Save /o? no\n");
}

TEST(ConsoleUi, ForceAnswersYesWithoutAsking) {
  for (const bool terminal : {true, false}) {
    TConsole console("n\n", terminal);
    console.ui.SetForce(true);
    EXPECT_EQ(console.ui.Confirm("Overwrite /o?", TConfirmButtons::YesNo), TModalResult::mrYes);
    EXPECT_EQ(console.ui.Confirm("Save /o?", TConfirmButtons::YesNoCancel), TModalResult::mrYes);
    EXPECT_EQ(console.errors.str(), "");
  }
}

TEST(ConsoleUi, HasNoOpenDialog) {
  TConsole console;
  Platform::TOpenDialog dialog;
  dialog.FileName = "/d/Old.Dic";
  EXPECT_FALSE(console.ui.ExecuteOpenDialog(dialog));
  EXPECT_EQ(dialog.FileName, "/d/Old.Dic");
}

TEST(ConsoleUi, KeepsTheCursor) {
  TConsole console;
  EXPECT_EQ(console.ui.Cursor(), Platform::TCursor::crDefault);
  console.ui.SetCursor(Platform::TCursor::crHourGlass);
  EXPECT_EQ(console.ui.Cursor(), Platform::TCursor::crHourGlass);
}

TEST(ConsoleUi, BeepsOnlyOnATerminal) {
  TConsole terminal("", true);
  TConsole pipe("", false);
  terminal.ui.Beep();
  pipe.ui.Beep();
  EXPECT_EQ(terminal.errors.str(), "\a");
  EXPECT_EQ(pipe.errors.str(), "");
}

TEST(ConsoleUi, OpensNoWebPage) {
  TConsole console;
  console.ui.OpenUrl("https://example.org/");
  EXPECT_EQ(console.errors.str(), "");
}

}  // namespace
}  // namespace PlatformTests
