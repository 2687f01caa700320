// A user's own copy of the game, without Full.Dic, whose Dic.ini is that user's symbolic link to a
// file of root's: root starts that copy and picks a list. Root's file is not written through the
// link; the error box says why the choice is not remembered, and the list picked is played with.
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "StartProgram.h"
#include "WindowTestMain.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"

class StartupOthersLinkTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupOthersLinkTest(Platform::TApplication& Application) : Application(Application) {}

 private slots:
  void rootsFileIsNotWrittenThroughTheLink();

 private:
  Platform::TApplication& Application;
};

void StartupOthersLinkTest::rootsFileIsNotWrittenThroughTheLink() {
  if (geteuid() != 0) QSKIP("only root can give a link to another user");
  ClearProgramFolder();
  QTemporaryDir rootsFolder;
  QVERIFY(rootsFolder.isValid());
  const QString rootsFile = rootsFolder.filePath(QStringLiteral("roots-file"));
  {
    QFile file(rootsFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("root's own\n");
  }
  const QString settings = InProgramFolder(QStringLiteral("Dic.ini"));
  QVERIFY(QFile::link(rootsFile, settings));
  QCOMPARE(lchown(QFile::encodeName(settings).constData(), 65534, 65534), 0);

  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::ChooseFile(QStringLiteral(ZARNEL_TEST_WORD_LIST)));
  answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));
  const TStartedProgram program = StartAndClose(Application);

  QVERIFY(answerer.AllAnswered());
  QCOMPARE(answerer.Unexpected(), 0);
  const TShownModal& error = answerer.Shown().at(1);
  QCOMPARE(error.Icon, QMessageBox::Critical);
  QCOMPARE(error.Text, "Unable to write to " + settings + ": the symbolic link " + settings +
                           " is owned by nobody, not by root, and is not followed");
  QFile kept(rootsFile);
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), QByteArray("root's own\n"));
  QVERIFY(QFileInfo(settings).isSymLink());

  QVERIFY(program.ShownByTheLoop);
  QCOMPARE(UDict::MainDic->DicFileName, std::string(ZARNEL_TEST_WORD_LIST));
  QFile::remove(settings);
}

ZARNEL_WINDOW_TEST_MAIN(StartupOthersLinkTest)
#include "StartupOthersLinkTest.moc"
