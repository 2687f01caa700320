// Start-up of a game whose program folder the user cannot write, as for a game installed for every
// user, when the word list is missing and the user picks one: the choice goes to the user's own
// Dic.ini, and where not even that can be written, the error box says why after the list picked
// is loaded. The window is shown and plays with the list either way.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "StartProgram.h"
#include "ThreadHeldToPermissions.h"
#include "WindowTestMain.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"

class StartupUnwritableIniTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupUnwritableIniTest(Platform::TApplication& Application)
      : Application(Application) {}

 private slots:
  void thePickedListIsPlayedWith_data();
  void thePickedListIsPlayedWith();

 private:
  Platform::TApplication& Application;
};

void StartupUnwritableIniTest::thePickedListIsPlayedWith_data() {
  QTest::addColumn<bool>("userFolderWritable");
  QTest::newRow("user_dic_ini") << true;
  QTest::newRow("nothing_writable") << false;
}

void StartupUnwritableIniTest::thePickedListIsPlayedWith() {
  QFETCH(bool, userFolderWritable);
  ClearProgramFolder();
  QTemporaryDir configHome;
  QVERIFY(configHome.isValid());
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
  const QString userFile = configHome.path() + QStringLiteral("/zarnel/Dic.ini");

  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::ChooseFile(QStringLiteral(ZARNEL_TEST_WORD_LIST)));
  if (!userFolderWritable) answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));

  TStartedProgram program;
  {
    const PlatformTests::THeldToPermissions heldToPermissions;
    const PlatformTests::TReadOnlyFolder programFolder(
        QFile::encodeName(ProgramFolder()).toStdString());
    QVERIFY(programFolder.InForce());
    std::optional<PlatformTests::TReadOnlyFolder> userFolder;
    if (!userFolderWritable) userFolder.emplace(QFile::encodeName(configHome.path()).toStdString());
    program = StartAndClose(Application);
  }
  qunsetenv("XDG_CONFIG_HOME");

  QVERIFY(answerer.AllAnswered());
  QCOMPARE(answerer.Unexpected(), 0);
  QCOMPARE(answerer.Shown().at(0).Title, QStringLiteral("Select Large dictionary"));
  if (userFolderWritable) {
    QCOMPARE(answerer.Shown().size(), std::size_t{1});
    QFile written(userFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), "[Files]\r\nLarge Dictionary=" ZARNEL_TEST_WORD_LIST "\r\n");
  } else {
    const TShownModal& error = answerer.Shown().at(1);
    QCOMPARE(error.ClassName, QStringLiteral("QMessageBox"));
    QCOMPARE(error.Title, QStringLiteral("startup_unwritable_ini_test"));
    QCOMPARE(error.Icon, QMessageBox::Critical);
    QCOMPARE(error.Text, "Unable to write to " + userFile + ": Permission denied");
    QVERIFY(error.OtherVisibleWindows.isEmpty());
    QVERIFY(!QFile::exists(userFile));
  }
  QVERIFY(!QFile::exists(InProgramFolder(QStringLiteral("Dic.ini"))));

  QVERIFY(program.ShownByTheLoop);
  QVERIFY(UDict::MainDic->Loaded);
  QCOMPARE(UDict::MainDic->DicFileName, std::string(ZARNEL_TEST_WORD_LIST));
  QVERIFY(UDict::MainDic->IsValidWord("ahem"));
  QCOMPARE(program.Form->Lettergrid->Cell(0, 9), std::string("X"));
}

ZARNEL_WINDOW_TEST_MAIN(StartupUnwritableIniTest)
#include "StartupUnwritableIniTest.moc"
