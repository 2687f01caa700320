/*
 * Checks the form that holds the dictionary file dialog: the values it is created with, its owner,
 * what its dialog keeps from one load to the next, and its close check. The tests script the user
 * beforehand by queuing chosen files, cancels and answers on Ui, make the call, then compare the
 * dialogs and questions that Ui recorded. The form and the two dictionaries looked at on closing
 * are globals of UDict, so the tests set them up and read them there.
 */
#include <gtest/gtest.h>

#include "DicFilesFixture.h"

namespace DictionaryTests {
namespace {

using UDict::TDicForm;

using DicFormTest = DicFilesTest;

TEST_F(DicFormTest, IsBuiltFromItsDescription) {
  const TDicForm* form = UDict::CreateDicForm();
  ASSERT_EQ(form, UDict::DicForm);
  EXPECT_EQ(form->Name, "DicForm");
  EXPECT_EQ(form->Caption, "DicForm");
  EXPECT_EQ(form->Left, 326);
  EXPECT_EQ(form->Top, 158);
  EXPECT_EQ(form->Width, 435);
  EXPECT_EQ(form->Height, 300);
  EXPECT_EQ(form->PixelsPerInch, 120);
  EXPECT_EQ(form->Color, "clBtnFace");
  EXPECT_EQ(form->Font.Name, "MS Sans Serif");
  EXPECT_EQ(form->Font.Height, -14);
  EXPECT_EQ(form->Font.Charset, "default");
  EXPECT_EQ(form->Font.Color, "clWindowText");
  EXPECT_EQ(form->Font.Style, "");
  // Only the link to the handler is compared here; FormCloseQueryTest below calls the method
  // itself.
  EXPECT_EQ(form->OnCloseQuery, &TDicForm::FormCloseQuery);

  const Platform::TOpenDialog& dialog = form->OpenDialog1;
  EXPECT_EQ(dialog.Title, "Select a dictionary");
  EXPECT_EQ(dialog.Filter,
            "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*");
  EXPECT_EQ(dialog.DefaultExt, "*.dic");
  EXPECT_EQ(dialog.InitialDir, "");
  EXPECT_EQ(dialog.FileName, "");
  EXPECT_EQ(dialog.FilterIndex, 1);
}

TEST_F(DicFormTest, IsOwnedByTheMainFormRegisteredAtItsCreation) {
  EXPECT_EQ(UDict::CreateDicForm()->Owner, nullptr);
  delete UDict::DicForm;

  const int mainForm = 0;
  // Comes between the two creations because the owner is taken when a form is built: null for the
  // first form, this address for the second. Only the address is compared, so an int will do.
  Platform::RegisterMainForm(&mainForm);
  EXPECT_EQ(Platform::MainForm(), &mainForm);
  EXPECT_EQ(UDict::CreateDicForm()->Owner, &mainForm);
}

TEST_F(DicFormTest, TheLargeListsTitleAndFolderStayForLaterDialogs) {
  UDict::TDic dic(false);
  const std::string first = MakeList("first.txt", "first");
  Ui.QueueChosenFile(first);
  dic.LoadDic("");
  Ui.QueueCancel();
  dic.LoadLargeDic();  // nothing in the program folder, so it asks; the cancel loads nothing
  Ui.QueueCancel();
  dic.LoadDic("");

  // Dialog 0 is from the first LoadDic, 1 from LoadLargeDic, 2 from the last LoadDic. That last
  // one is an ordinary load, yet it shows the large list's title and folder, because a load does
  // not set them back.
  ASSERT_EQ(Ui.Dialogs().size(), 3u);
  EXPECT_EQ(Ui.Dialogs()[0].Title, "Select a dictionary");
  EXPECT_EQ(Ui.Dialogs()[0].InitialDir, "");
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(Ui.Dialogs()[i].Title, "Select Large dictionary");
    EXPECT_EQ(Ui.Dialogs()[i].InitialDir, ProgramFolder());
    EXPECT_EQ(Ui.Dialogs()[i].FileName, first);
  }
  // The last cancel gave the name chosen first, which loads.
  EXPECT_TRUE(dic.Loaded);
  EXPECT_EQ(dic.DicFileName, first);
}

// How one shared dictionary stands when the close check runs.
enum class TState { Unloaded, LoadedUnchanged, ModifiedUnloaded, LoadedModified };

struct TCloseCase {
  const char* Name;
  TState Main;
  TState Second;
  std::vector<TModalResult> Answers;
  bool CanClose;
  std::vector<std::string> Questions;  // "Save" or "Overwrite", and whose: "Main" or "Second"
};

void PrintTo(const TCloseCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// WithParamInterface rather than TestWithParam, because DicFilesTest already brings the
// testing::Test base.
class FormCloseQueryTest : public DicFilesTest, public testing::WithParamInterface<TCloseCase> {
 protected:
  // The flags are set after the load, since a load sets them itself. ModifiedUnloaded therefore
  // has words and a file name like the loaded states, and only its Loaded flag keeps it from being
  // offered.
  void Prepare(UDict::TDic& Dic, TState State, const std::string& Name) {
    if (State == TState::Unloaded) {
      Dic.Modified = false;
      return;
    }
    LoadFresh(Dic, MakeList(Name, Name));
    Dic.Loaded = State != TState::ModifiedUnloaded;
    Dic.Modified = State != TState::LoadedUnchanged;
  }

  // Turns "Save Main" into "Save ", the path of Main.txt in Lists, and "?".
  std::string QuestionText(const std::string& Question) const {
    const std::string kind = Question.substr(0, Question.find(' '));
    const std::string whose = Question.substr(Question.find(' ') + 1);
    return kind + " " + (Lists / (whose + ".txt")) + "?";
  }
};

TEST_P(FormCloseQueryTest, OffersTheLoadedModifiedDictionariesForSaving) {
  const TCloseCase& c = GetParam();
  Prepare(*UDict::MainDic, c.Main, "Main.txt");
  Prepare(*UDict::SecondDic, c.Second, "Second.txt");
  for (const TModalResult answer : c.Answers) Ui.QueueAnswer(answer);

  // Starts as the opposite of the expected result, so a handler that leaves it unwritten fails the
  // case.
  bool canClose = !c.CanClose;
  UDict::CreateDicForm()->FormCloseQuery(nullptr, canClose);

  EXPECT_EQ(canClose, c.CanClose);
  std::vector<std::string> asked;
  for (const TShownQuestion& question : Ui.Questions()) asked.push_back(question.Text);
  std::vector<std::string> expected;
  for (const std::string& question : c.Questions) expected.push_back(QuestionText(question));
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(Ui.PendingAnswers(), 0u);
}

const TModalResult Yes = TModalResult::mrYes;
const TModalResult No = TModalResult::mrNo;
const TModalResult Cancel = TModalResult::mrCancel;

// Yes to a save brings a second question, as the file already exists: in MainSavedSecondNo, Yes
// and Yes save Main, No passes over Second, and closing is allowed. Cancel at a save, or No at an
// overwrite, forbids closing and ends the questions there, so Second is not asked about after Main
// stops it.
INSTANTIATE_TEST_SUITE_P(
    States, FormCloseQueryTest,
    testing::Values(
        TCloseCase{
            "NothingToSave", TState::LoadedUnchanged, TState::ModifiedUnloaded, {}, true, {}},
        TCloseCase{"NeitherLoaded", TState::Unloaded, TState::Unloaded, {}, true, {}},
        TCloseCase{"MainCancelAsksNoFurther",
                   TState::LoadedModified,
                   TState::LoadedModified,
                   {Cancel},
                   false,
                   {"Save Main"}},
        TCloseCase{"MainNoSecondCancel",
                   TState::LoadedModified,
                   TState::LoadedModified,
                   {No, Cancel},
                   false,
                   {"Save Main", "Save Second"}},
        TCloseCase{"MainSavedSecondNo",
                   TState::LoadedModified,
                   TState::LoadedModified,
                   {Yes, Yes, No},
                   true,
                   {"Save Main", "Overwrite Main", "Save Second"}},
        TCloseCase{"OnlySecond",
                   TState::LoadedUnchanged,
                   TState::LoadedModified,
                   {No},
                   true,
                   {"Save Second"}},
        TCloseCase{"MainOverwriteDeclinedKeepsItOpen",
                   TState::LoadedModified,
                   TState::LoadedModified,
                   {Yes, No},
                   false,
                   {"Save Main", "Overwrite Main"}}),
    [](const testing::TestParamInfo<TCloseCase>& Info) { return Info.param.Name; });

}  // namespace
}  // namespace DictionaryTests
