// A program with the word store alone, without the game's shared dictionaries and DicForm: the
// store asks for a file in a dialog of its own, set up as DicForm's is and kept between questions.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "zarnel/dictionary/DicDialog.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"

namespace DictionaryTests {
namespace {

TEST(StoreDialog, AnEmptyNameIsAskedForInTheStoresOwnDialog) {
  Platform::TScopedScriptedUi Ui;
  PlatformTests::TTempFolder Folder;
  const std::string Chosen = Folder / "chosen.txt";
  PlatformTests::WriteBytes(Chosen, "picked\n");
  UDict::TDic Dic(false);

  Ui.QueueChosenFile(Chosen);
  Dic.LoadDic("");
  ASSERT_EQ(Ui.Dialogs().size(), 1u);
  EXPECT_EQ(Ui.Dialogs()[0].Title, "Select a dictionary");
  EXPECT_EQ(Ui.Dialogs()[0].Filter,
            "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*");
  EXPECT_EQ(&UDict::DicFileDialog(), &UDict::DicFileDialog());
  EXPECT_TRUE(Dic.Loaded);

  // A cancel gives the name chosen last, which is loaded again.
  Dic.WordList.Clear();
  Ui.QueueCancel();
  Dic.LoadDic("");
  ASSERT_EQ(Ui.Dialogs().size(), 2u);
  EXPECT_EQ(Ui.Dialogs()[1].FileName, Chosen);
  EXPECT_EQ(Dic.WordList.Count(), 1u);
  EXPECT_TRUE(Ui.Messages().empty());
}

}  // namespace
}  // namespace DictionaryTests
