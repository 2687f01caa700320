// Start-up with no word list and no Dic.ini in the program folder: the file dialog asks for the
// large word list before the window appears; after Cancel the load reports the missing file, and
// the window is still shown.
#include <QFileInfo>
#include <QTest>

#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "StartProgram.h"
#include "WindowTestMain.h"
#include "zarnel/dictionary/DicForm.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/Application.h"

class StartupMissingDicTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupMissingDicTest(Platform::TApplication& Application) : Application(Application) {}

 private slots:
  void dialogBeforeTheWindowThenTheMessage();

 private:
  Platform::TApplication& Application;
};

void StartupMissingDicTest::dialogBeforeTheWindowThenTheMessage() {
  ClearProgramFolder();
  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::Cancel()).Then(TModalAnswerer::Click(QMessageBox::Ok));

  const TStartedProgram program = StartAndClose(Application);

  QVERIFY(answerer.AllAnswered());
  QCOMPARE(answerer.Unexpected(), 0);
  const TShownModal& dialog = answerer.Shown().at(0);
  QCOMPARE(dialog.ClassName, QStringLiteral("QFileDialog"));
  QCOMPARE(dialog.Title, QStringLiteral("Select Large dictionary"));
  QCOMPARE(dialog.Directory, ProgramFolder());
  QVERIFY(dialog.OtherVisibleWindows.isEmpty());
  const TShownModal& message = answerer.Shown().at(1);
  QCOMPARE(message.ClassName, QStringLiteral("QMessageBox"));
  QCOMPARE(message.Title, QStringLiteral("startup_missing_dic_test"));
  QCOMPARE(message.Text, "Dictionary file " + InProgramFolder("Full.Dic") + " not found");
  QVERIFY(message.OtherVisibleWindows.isEmpty());

  QVERIFY(program.ShownByTheLoop);
  // The window became the main form only once its creation had run, after the dialog's form.
  QCOMPARE(Platform::MainForm(), static_cast<const void*>(program.Form));
  QVERIFY(UDict::DicForm);
  QCOMPARE(UDict::DicForm->Owner, nullptr);
  QVERIFY(!UDict::MainDic->Loaded);
  QVERIFY(!QFileInfo::exists(InProgramFolder("Dic.ini")));
}

ZARNEL_WINDOW_TEST_MAIN(StartupMissingDicTest)
#include "StartupMissingDicTest.moc"
