// Start-up with a FIFO as Full.Dic: the game does not wait for a writer, the error box names the
// file and says what is wrong, and the window is still shown. Other special files, as Dic.ini
// or as the configured list, end the same way (the dictionary's own tests go through them).
#include <unistd.h>

#include <QTest>

#include "FifoWriter.h"
#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "StartProgram.h"
#include "WindowTestMain.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"

class StartupSpecialFilesTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupSpecialFilesTest(Platform::TApplication& Application)
      : Application(Application) {}

 private slots:
  void aFifoAsFullDicIsReportedThenTheWindow();

 private:
  Platform::TApplication& Application;
};

void StartupSpecialFilesTest::aFifoAsFullDicIsReportedThenTheWindow() {
  ClearProgramFolder();
  const QString fullDic = InProgramFolder(QStringLiteral("Full.Dic"));
  QVERIFY(PlatformTests::MakeFifo(fullDic.toStdString()));
  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));

  TStartedProgram program;
  {
    // A writer waits for a reader, so that a game that opened the FIFO would go on, not hang.
    const PlatformTests::TFifoWriter writer(fullDic.toStdString(), "");
    program = StartAndClose(Application);
    QVERIFY(!writer.Opened());
  }
  ClearProgramFolder();

  QVERIFY(answerer.AllAnswered());
  QCOMPARE(answerer.Unexpected(), 0);
  const TShownModal& error = answerer.Shown().at(0);
  QCOMPARE(error.ClassName, QStringLiteral("QMessageBox"));
  QCOMPARE(error.Icon, QMessageBox::Critical);
  QCOMPARE(error.Text, "Cannot read file " + fullDic + ": it is a FIFO, not a regular file");
  QVERIFY(error.OtherVisibleWindows.isEmpty());

  QVERIFY(program.ShownByTheLoop);
  QVERIFY(!UDict::MainDic->Loaded);
  QCOMPARE(program.Form->Lettergrid->Cell(0, 9), std::string("X"));
}

ZARNEL_WINDOW_TEST_MAIN(StartupSpecialFilesTest)
#include "StartupSpecialFilesTest.moc"
