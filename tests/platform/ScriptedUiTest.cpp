/*
 * Checks a user interface that plays back a script: a test queues answers and file choices first,
 * and each question or dialog then takes the next one. What is shown is recorded, even when no
 * fitting answer is queued and the call throws std::logic_error. Questions and dialogs have
 * pending counts of their own. The last test covers the scoped form, which receives the calls of
 * the free functions while it lives.
 */
#include "zarnel/platform/ScriptedUi.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace PlatformTests {
namespace {

using Platform::TConfirmButtons;
using Platform::TCursor;
using Platform::TModalResult;
using Platform::TScriptedUi;
using Strings = std::vector<std::string>;

TEST(ScriptedUi, AnswersQuestionsInTheQueuedOrderAndRecordsThem) {
  TScriptedUi ui;
  ui.QueueAnswer(TModalResult::mrYes);
  ui.QueueAnswer(TModalResult::mrNo);

  EXPECT_EQ(ui.Confirm("Save /a?", TConfirmButtons::YesNoCancel), TModalResult::mrYes);
  EXPECT_EQ(ui.Confirm("Overwrite /a?", TConfirmButtons::YesNo), TModalResult::mrNo);

  const std::vector<Platform::TShownQuestion> expected{{"Save /a?", TConfirmButtons::YesNoCancel},
                                                       {"Overwrite /a?", TConfirmButtons::YesNo}};
  EXPECT_EQ(ui.Questions(), expected);
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

// With nothing queued there is no default answer: the call throws, so a question the test did not
// foresee cannot pass unnoticed.
TEST(ScriptedUi, AnUnexpectedQuestionThrowsButIsRecorded) {
  TScriptedUi ui;
  EXPECT_THROW(ui.Confirm("Save /a?", TConfirmButtons::YesNoCancel), std::logic_error);
  EXPECT_EQ(ui.Questions().size(), 1u);
}

TEST(ScriptedUi, CancelIsNoAnswerToAYesNoBox) {
  TScriptedUi ui;
  ui.QueueAnswer(TModalResult::mrCancel);
  // The refused mrCancel must also leave the queue. If it stayed in front, the YesNoCancel
  // question below would take it as a valid answer and not throw.
  EXPECT_THROW(ui.Confirm("Overwrite /a?", TConfirmButtons::YesNo), std::logic_error);
  ui.QueueAnswer(TModalResult::mrOk);
  EXPECT_THROW(ui.Confirm("Save /a?", TConfirmButtons::YesNoCancel), std::logic_error);
}

TEST(ScriptedUi, DialogsAreRecordedAsShownAndAnsweredFromTheQueue) {
  TScriptedUi ui;
  ui.QueueCancel();
  ui.QueueChosenFile("/d/Mine.Dic");
  Platform::TOpenDialog dialog;
  dialog.Title = "Select Large dictionary";
  dialog.Filter = "Dictionaries|*.dic";
  dialog.InitialDir = "/d/";
  dialog.FileName = "/d/Old.Dic";

  EXPECT_FALSE(ui.ExecuteOpenDialog(dialog));
  EXPECT_EQ(dialog.FileName, "/d/Old.Dic");
  EXPECT_TRUE(ui.ExecuteOpenDialog(dialog));
  EXPECT_EQ(dialog.FileName, "/d/Mine.Dic");
  EXPECT_THROW(ui.ExecuteOpenDialog(dialog), std::logic_error);

  ASSERT_EQ(ui.Dialogs().size(), 3u);
  EXPECT_EQ(ui.Dialogs()[0].Title, "Select Large dictionary");
  EXPECT_EQ(ui.Dialogs()[0].InitialDir, "/d/");
  EXPECT_EQ(ui.Dialogs()[0].Filter, "Dictionaries|*.dic");
  // A record holds the dialog as it was before its answer: the second still has Old.Dic although
  // that call set Mine.Dic. The third is the call that threw, showing the name the second left.
  EXPECT_EQ(ui.Dialogs()[1].FileName, "/d/Old.Dic");
  EXPECT_EQ(ui.Dialogs()[2].FileName, "/d/Mine.Dic");
  EXPECT_EQ(ui.PendingDialogs(), 0u);
}

TEST(ScriptedUi, RecordsEverythingShownInOrder) {
  TScriptedUi ui;
  ui.QueueCancel();
  ui.QueueAnswer(TModalResult::mrCancel);
  Platform::TOpenDialog dialog;
  dialog.Title = "Select Large dictionary";

  ui.ExecuteOpenDialog(dialog);
  ui.ShowMessage("Dictionary file  not found");
  ui.Confirm("Save /a?", TConfirmButtons::YesNoCancel);
  ui.ShowError("Unable to write to /d/Dic.ini");
  ui.Beep();
  ui.OpenUrl("https://example.org/");

  EXPECT_EQ(ui.Transcript(),
            (Strings{"dialog: Select Large dictionary", "message: Dictionary file  not found",
                     "question: Save /a?", "error: Unable to write to /d/Dic.ini", "beep",
                     "url: https://example.org/"}));
  EXPECT_EQ(ui.Messages(), Strings{"Dictionary file  not found"});
  EXPECT_EQ(ui.Errors(), Strings{"Unable to write to /d/Dic.ini"});
  EXPECT_EQ(ui.Urls(), Strings{"https://example.org/"});
  EXPECT_EQ(ui.Beeps(), 1);
}

TEST(ScriptedUi, KeepsTheCursorAndItsHistory) {
  TScriptedUi ui;
  // The starting crDefault is not part of the history; going back to it with SetCursor is.
  EXPECT_EQ(ui.Cursor(), TCursor::crDefault);
  ui.SetCursor(TCursor::crHourGlass);
  EXPECT_EQ(ui.Cursor(), TCursor::crHourGlass);
  ui.SetCursor(TCursor::crDefault);
  EXPECT_EQ(ui.CursorHistory(), (std::vector<TCursor>{TCursor::crHourGlass, TCursor::crDefault}));
}

TEST(ScopedScriptedUi, IsTheBackEndForItsScopeAndPutsBackThePrevious) {
  Platform::TScopedScriptedUi outer;
  {
    Platform::TScopedScriptedUi inner;
    Platform::ShowMessage("inner");
    EXPECT_EQ(inner.Messages(), Strings{"inner"});
  }
  Platform::ShowMessage("outer");
  // Only the message sent after the inner scope ended is here, so the inner one did not reach
  // both.
  EXPECT_EQ(outer.Messages(), Strings{"outer"});
}

}  // namespace
}  // namespace PlatformTests
