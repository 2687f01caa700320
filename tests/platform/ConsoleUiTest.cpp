/*
 * Runs the console user interface on string streams instead of a real terminal: typed answers come
 * from one, and prompts, messages and beeps are collected in the other. TConsole ties both streams
 * to the interface under test, and its flag decides whether they pass for a terminal. A table of
 * typed answers checks the result of a question and how often it was put. The remaining tests
 * cover answers given without asking and the requests a console cannot carry out.
 */
#include "zarnel/platform/ConsoleUi.h"

#include <gtest/gtest.h>

#include <sstream>

namespace PlatformTests {
namespace {

using Platform::TConfirmButtons;
using Platform::TModalResult;

// The streams are declared before Ui because Ui is built on them: members are constructed in this
// order and destroyed in reverse, so the streams outlive it.
struct TConsole {
  explicit TConsole(std::string Typed = "", bool Terminal = true)
      : Input(std::move(Typed)), Ui("zarnel-dic", Input, Errors, Terminal, Terminal) {}
  std::istringstream Input;
  std::ostringstream Errors;
  Platform::TConsoleUi Ui;
};

TEST(ConsoleUi, MessagesAndErrorsGoToTheErrorStreamWithTheProgramName) {
  TConsole console;
  console.Ui.ShowMessage("Dictionary file /x not found");
  console.Ui.ShowError("Unable to write to /d/Dic.ini");
  EXPECT_EQ(console.Errors.str(),
            "zarnel-dic: Dictionary file /x not found\n"
            "zarnel-dic: Unable to write to /d/Dic.ini\n");
}

// Typed is the whole input, line ends included, and Prompts is how many times the question must
// appear before the answer is accepted or the input ends.
struct TAnswerCase {
  const char* Name;
  std::string Typed;
  TConfirmButtons Buttons;
  TModalResult Expected;
  int Prompts;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const TAnswerCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class ConsoleAnswerTest : public testing::TestWithParam<TAnswerCase> {};

TEST_P(ConsoleAnswerTest, AsksOnTheTerminal) {
  const auto& c = GetParam();
  TConsole console(c.Typed);
  EXPECT_EQ(console.Ui.Confirm("Overwrite /o?", c.Buttons), c.Expected);

  // The text includes the choices offered, so a prompt with the wrong buttons is not counted and
  // the test fails.
  const auto prompt = std::string("zarnel-dic: Overwrite /o? ") +
                      (c.Buttons == TConfirmButtons::YesNo ? "[y/n] " : "[y/n/c] ");
  const auto shown = console.Errors.str();
  int prompts = 0;
  // Each search starts one character after the last match, so repeated prompts are counted even
  // when no line end parts them.
  for (auto at = shown.find(prompt); at != std::string::npos; at = shown.find(prompt, at + 1))
    ++prompts;
  EXPECT_EQ(prompts, c.Prompts) << shown;
}

// Case and surrounding blanks do not matter, so " YES " with a carriage return is a yes. An answer
// that matches no offered button puts the question again: "maybe", an empty line and "y" make
// three prompts, and "c" is refused where there is no Cancel. The end of input must end the asking
// after one prompt, with Cancel if offered and No otherwise.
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

// The "y" waiting in the input must not be taken. The answer is No even where Cancel is offered,
// unlike at the end of input on a terminal.
TEST(ConsoleUi, WithoutATerminalAnswersNoAndSaysSo) {
  TConsole console("y\n", false);
  EXPECT_EQ(console.Ui.Confirm("Overwrite /o?", TConfirmButtons::YesNo), TModalResult::mrNo);
  EXPECT_EQ(console.Ui.Confirm("Save /o?", TConfirmButtons::YesNoCancel), TModalResult::mrNo);
  EXPECT_EQ(console.Errors.str(), "zarnel-dic: Overwrite /o? no\nzarnel-dic: Save /o? no\n");
}

// The waiting "n" would give No if it were read, and without a terminal the answer would be No as
// well, so Yes shows that force comes before both.
TEST(ConsoleUi, ForceAnswersYesWithoutAsking) {
  for (const bool terminal : {true, false}) {
    TConsole console("n\n", terminal);
    console.Ui.SetForce(true);
    EXPECT_EQ(console.Ui.Confirm("Overwrite /o?", TConfirmButtons::YesNo), TModalResult::mrYes);
    EXPECT_EQ(console.Ui.Confirm("Save /o?", TConfirmButtons::YesNoCancel), TModalResult::mrYes);
    EXPECT_EQ(console.Errors.str(), "");
  }
}

TEST(ConsoleUi, HasNoOpenDialog) {
  TConsole console;
  Platform::TOpenDialog dialog;
  // A name is set beforehand to show that the refused dialog leaves it alone.
  dialog.FileName = "/d/Old.Dic";
  EXPECT_FALSE(console.Ui.ExecuteOpenDialog(dialog));
  EXPECT_EQ(dialog.FileName, "/d/Old.Dic");
}

TEST(ConsoleUi, KeepsTheCursor) {
  TConsole console;
  EXPECT_EQ(console.Ui.Cursor(), Platform::TCursor::crDefault);
  console.Ui.SetCursor(Platform::TCursor::crHourGlass);
  EXPECT_EQ(console.Ui.Cursor(), Platform::TCursor::crHourGlass);
}

TEST(ConsoleUi, BeepsOnlyOnATerminal) {
  TConsole terminal("", true);
  TConsole pipe("", false);
  terminal.Ui.Beep();
  pipe.Ui.Beep();
  EXPECT_EQ(terminal.Errors.str(), "\a");
  EXPECT_EQ(pipe.Errors.str(), "");
}

TEST(ConsoleUi, OpensNoWebPage) {
  TConsole console;
  console.Ui.OpenUrl("https://example.org/");
  EXPECT_EQ(console.Errors.str(), "");
}

}  // namespace
}  // namespace PlatformTests
