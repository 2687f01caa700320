/*
 * Checks that the free UI functions and the open dialog go to the back end installed at the time
 * of the call. That choice is shared by the whole process, so tests that exchange it by hand put
 * back the pointer they were given. The other tests queue answers on a scripted back end first,
 * make the calls, then read what it recorded.
 */
#include "zarnel/platform/Ui.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "zarnel/platform/ScriptedUi.h"

namespace PlatformTests {
namespace {

using Platform::TModalResult;

TEST(Ui, WithoutABackEndRaisesALogicError) {
  auto* previous = Platform::ExchangeUiBackend(nullptr);
  EXPECT_THROW(Platform::Ui(), std::logic_error);
  EXPECT_THROW(Platform::ShowMessage("lost"), std::logic_error);
  Platform::ExchangeUiBackend(previous);
}

TEST(Ui, FreeFunctionsReachTheChosenBackEnd) {
  Platform::TScopedScriptedUi ui;
  ui.QueueAnswer(TModalResult::mrNo);

  Platform::ShowMessage("Dictionary file /x not found");
  EXPECT_EQ(Platform::MessageDlgConfirm("Save /x?", Platform::TConfirmButtons::YesNoCancel),
            TModalResult::mrNo);
  Platform::Screen::SetCursor(Platform::TCursor::crHourGlass);

  EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Dictionary file /x not found"});
  EXPECT_EQ(ui.Questions().size(), 1u);
  EXPECT_EQ(Platform::Screen::Cursor(), Platform::TCursor::crHourGlass);
}

TEST(Ui, OpenDialogExecuteAsksTheBackEnd) {
  Platform::TScopedScriptedUi ui;
  ui.QueueChosenFile("/d/Full.Dic");
  ui.QueueCancel();
  Platform::TOpenDialog dialog;
  dialog.Title = "Select Large dictionary";

  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, "/d/Full.Dic");
  // The second call meets the queued cancel, which leaves the earlier FileName untouched.
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, "/d/Full.Dic");
  EXPECT_EQ(ui.Dialogs().size(), 2u);
}

TEST(Ui, ExchangeGivesBackThePreviousChoice) {
  Platform::TScriptedUi first;
  Platform::TScriptedUi second;
  auto* saved = Platform::ExchangeUiBackend(&first);
  EXPECT_EQ(Platform::ExchangeUiBackend(&second), &first);
  EXPECT_EQ(&Platform::Ui(), &second);
  Platform::SetUiBackend(first);
  EXPECT_EQ(&Platform::Ui(), &first);
  // Must run before first goes out of scope, or the shared pointer would dangle.
  Platform::ExchangeUiBackend(saved);
}

}  // namespace
}  // namespace PlatformTests
