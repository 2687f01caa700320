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
#include <cerrno>

#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "StartProgram.h"
#include "WindowTestMain.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"

namespace {

// The program folder cannot be written while this lives. Root passes every permission check by
// its capabilities to override them, so this thread (which writes Dic.ini) lays them down for
// that time and is held to the permission bits, as the folder's owner, like any user. Root stays
// root, so it still reaches the checkout and its word list wherever the checkout lies, in a
// folder only its owner may enter included.
class TUnwritableProgramFolder {
 public:
  TUnwritableProgramFolder() : Permissions(QFile::permissions(ProgramFolder())) {
    QFile::setPermissions(ProgramFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
    LaidDown = Capabilities(Saved);
    if (LaidDown) {
      __user_cap_data_struct without[2] = {Saved[0], Saved[1]};
      without[0].effective &=
          ~(CapabilityBit(CAP_DAC_OVERRIDE) | CapabilityBit(CAP_DAC_READ_SEARCH));
      LaidDown = SetCapabilities(without);
    }
  }
  ~TUnwritableProgramFolder() {
    if (LaidDown && !SetCapabilities(Saved)) qFatal("cannot take back the capabilities");
    QFile::setPermissions(ProgramFolder(), Permissions);
  }
  // Whether a file really cannot be made in the folder now.
  bool InForce() const {
    const QByteArray probe = QFile::encodeName(InProgramFolder(QStringLiteral("probe")));
    const int descriptor = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (descriptor < 0) return errno == EACCES;
    close(descriptor);
    unlink(probe.constData());
    return false;
  }

 private:
  static __u32 CapabilityBit(int Capability) { return __u32{1} << Capability; }
  static bool Capabilities(__user_cap_data_struct (&Data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, Data) == 0;
  }
  static bool SetCapabilities(const __user_cap_data_struct (&Data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, Data) == 0;
  }

  QFile::Permissions Permissions;
  __user_cap_data_struct Saved[2] = {};
  bool LaidDown = false;
};

}  // namespace

class StartupUnwritableIniTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupUnwritableIniTest(Platform::TApplication& Application)
      : Application(Application) {}

 private slots:
  void errorBoxThenTheWindow();

 private:
  Platform::TApplication& Application;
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
    program = StartAndClose(Application);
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
