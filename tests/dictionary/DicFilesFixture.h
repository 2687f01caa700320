// Tests of the dictionary's files, settings and chooser form. The program's folder is the test
// program's own folder, where these tests put and remove Dic.ini and the default word lists;
// other word lists go to a fresh temporary folder. The scripted user interface answers the boxes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "zarnel/dictionary/DicForm.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/Application.h"
#include "zarnel/platform/FileNames.h"
#include "zarnel/platform/ScriptedUi.h"

namespace DictionaryTests {

using Platform::TConfirmButtons;
using Platform::TCursor;
using Platform::TModalResult;
using Platform::TShownQuestion;
using PlatformTests::ReadBytes;
using PlatformTests::WriteBytes;

// A scripted interface that can act the moment the busy cursor appears, when a load has passed
// its format test and is about to read the file.
class TLoadWatchingUi : public Platform::TScopedScriptedUi {
 public:
  std::function<void()> OnBusyCursor;

  void SetCursor(TCursor Cursor) override {
    TScopedScriptedUi::SetCursor(Cursor);
    if (Cursor == TCursor::crHourGlass && OnBusyCursor) OnBusyCursor();
  }
};

inline std::vector<std::string> EntriesOf(const UDict::TDic& Dic) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < Dic.WordList.Count(); ++i) entries.emplace_back(Dic.WordList[i]);
  return entries;
}

// Every word of the range 'a' to 'z', lengths 1 to 255.
inline std::vector<std::string> AllWords(UDict::TDic& Dic) {
  std::vector<std::string> words;
  std::string word;
  bool a = false, b = false, c = false;
  Dic.SetRange('a', 1, 'z', 255);
  while (Dic.GetNextWord(word, a, b, c)) words.push_back(word);
  return words;
}

class DicFilesTest : public testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }
  void TearDown() override { ResetProgramState(); }

  // A file of the program's folder.
  static std::string InProgramFolder(const std::string& Name) { return ProgramFolder() + Name; }
  static std::string ProgramFolder() {
    return Platform::ExtractFilePath(Platform::ProgramFileName());
  }

  // A word list in the temporary folder, holding Bytes.
  std::string MakeList(const std::string& Name, const std::string& Bytes) const {
    const std::string fileName = Lists / Name;
    WriteBytes(fileName, Bytes);
    return fileName;
  }

  // Load of a list just made; the answers and records of the interface are left as they were.
  void LoadFresh(UDict::TDic& Dic, const std::string& FileName) {
    const auto cursors = Ui.CursorHistory().size();
    Dic.LoadDic(FileName);
    ASSERT_TRUE(Dic.Loaded) << FileName;
    ASSERT_EQ(Ui.CursorHistory().size(), cursors + 2);
  }

  PlatformTests::TTempFolder Lists;
  TLoadWatchingUi Ui;

 private:
  static void ResetProgramState() {
    for (const char* name : {"Dic.ini", "Full.Dic", "Small.Dic", "General.Dic"})
      std::filesystem::remove(InProgramFolder(name));
    delete UDict::DicForm;
    UDict::DicForm = nullptr;
    Platform::RegisterMainForm(nullptr);
    *UDict::MainDic = UDict::TDic(false);
    *UDict::SecondDic = UDict::TDic(false);
  }
};

}  // namespace DictionaryTests
