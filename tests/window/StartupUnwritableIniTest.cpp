// Start-up when the word list picked in the file dialog cannot be remembered, because Dic.ini
// cannot be written in the program folder, as for a program installed for every user: the error
// box shows the failure, the rest of the window's creation is skipped, and the window is still
// shown.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QTest>

#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "StartProgram.h"
#include "WindowTestMain.h"
#include "dictionary/SharedDics.h"
#include "dictionary/UDict.h"

namespace {

// Whether the process may pass over the permission bits of files (as root does) from now on. The
// capability stays permitted, so it can be taken back.
bool SetOverridesFilePermissions(bool Overrides) {
  __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct Data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &Header, Data) != 0) return false;
  constexpr unsigned Bit = 1u << CAP_DAC_OVERRIDE;
  Data[0].effective = Overrides ? Data[0].effective | Bit : Data[0].effective & ~Bit;
  return syscall(SYS_capset, &Header, Data) == 0;
}

// The program folder cannot be written while this lives. Root may write anywhere, so a root
// process also gives up passing over the permission bits for that time; it still reads by the
// owner's bits, also inside a checkout that only root may enter.
class TUnwritableProgramFolder {
 public:
  TUnwritableProgramFolder() : permissions_(QFile::permissions(ProgramFolder())) {
    QFile::setPermissions(ProgramFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
    if (geteuid() == 0) SetOverridesFilePermissions(false);
  }
  ~TUnwritableProgramFolder() {
    if (geteuid() == 0 && !SetOverridesFilePermissions(true))
      qFatal("cannot take back the root rights");
    QFile::setPermissions(ProgramFolder(), permissions_);
  }
  bool InForce() const {
    return faccessat(AT_FDCWD, ProgramFolder().toLocal8Bit().constData(), W_OK, AT_EACCESS) != 0;
  }

 private:
  QFile::Permissions permissions_;
};

}  // namespace

class StartupUnwritableIniTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupUnwritableIniTest(Platform::TApplication& application)
      : application_(application) {}

 private slots:
  void errorBoxThenTheWindow();

 private:
  Platform::TApplication& application_;
};

void StartupUnwritableIniTest::errorBoxThenTheWindow() {
  ClearProgramFolder();
  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::ChooseFile(QStringLiteral(ZARNEL_TEST_WORD_LIST)))
      .Then(TModalAnswerer::Click(QMessageBox::Ok));

  TStartedProgram program;
  {
    const TUnwritableProgramFolder unwritable;
    QVERIFY(unwritable.InForce());
    program = StartAndClose(application_);
  }

  QVERIFY(answerer.AllAnswered());
  QCOMPARE(answerer.Unexpected(), 0);
  QCOMPARE(answerer.Shown().at(0).Title, QStringLiteral("Select Large dictionary"));
  const TShownModal& error = answerer.Shown().at(1);
  QCOMPARE(error.ClassName, QStringLiteral("QMessageBox"));
  QCOMPARE(error.Title, QStringLiteral("startup_unwritable_ini_test"));
  QCOMPARE(error.Icon, QMessageBox::Critical);
  QCOMPARE(error.Text, "Unable to write to " + InProgramFolder("Dic.ini"));
  QVERIFY(error.OtherVisibleWindows.isEmpty());

  QVERIFY(program.ShownByTheLoop);
  QVERIFY(!UDict::MainDic->Loaded);             // the load did not start
  QCOMPARE(UDict::MainDic->FirstLetter, '\0');  // nor did the range that follows it
  QCOMPARE(program.Form->Lettergrid->Cell(0, 9), std::string("X"));
}

ZARNEL_WINDOW_TEST_MAIN(StartupUnwritableIniTest)
#include "StartupUnwritableIniTest.moc"
