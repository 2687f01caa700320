// The limits that Qt would run out of while it starts, looked at first: each resource with a
// little less and with as much room as the need, the room made by lowering this process's own
// limit for the call.
#include <fcntl.h>
#include <sys/resource.h>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "zarnel/platform/qt/StartLimits.h"

namespace {

// What /proc/self/status gives for Name, in KiB.
std::uint64_t StatusKiB(const std::string& Name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(Name + ":")) return std::stoull(line.substr(Name.size() + 1));
  }
  qFatal("no %s in /proc/self/status", Name.c_str());
}

// The soft limit that leaves Room free: descriptors, or KiB above what is mapped now.
rlim_t LimitLeaving(int Resource, std::uint64_t Room) {
  if (Resource == RLIMIT_AS) return (StatusKiB("VmSize") + Room) * 1024;
  if (Resource == RLIMIT_DATA) return (StatusKiB("VmData") + Room) * 1024;
  std::uint64_t closed = 0;
  int descriptor = 0;
  for (; closed < Room; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) ++closed;
  }
  return static_cast<rlim_t>(descriptor);
}

}  // namespace

class StartLimitsTest : public QObject {
  Q_OBJECT

 private slots:
  void limitLeavesRoomOrSaysSo_data();
  void limitLeavesRoomOrSaysSo();
};

void StartLimitsTest::limitLeavesRoomOrSaysSo_data() {
  QTest::addColumn<int>("resource");
  QTest::addColumn<int>("room");
  QTest::addColumn<int>("need");
  QTest::addColumn<QString>("problem");  // a pattern; %1 is the limit as ulimit shows it

  QTest::newRow("descriptors enough") << int(RLIMIT_NOFILE) << 8 << 8 << QString();
  QTest::newRow("descriptors short")
      << int(RLIMIT_NOFILE) << 7 << 8
      << "too few file descriptors to start: 7 free, 8 needed \\(ulimit -n %1\\)";
  QTest::newRow("no descriptor free")
      << int(RLIMIT_NOFILE) << 0 << 8
      << "too few file descriptors to start: 0 free, 8 needed \\(ulimit -n %1\\)";
  // Memory moves a little on its own, so the room is far from the need either way.
  QTest::newRow("address space enough") << int(RLIMIT_AS) << 65536 << 16384 << QString();
  QTest::newRow("address space short")
      << int(RLIMIT_AS) << 16384 << 65536
      << "too little address space to start: 1[0-6][0-9]{3} KiB free, 65536 KiB needed "
         "\\(ulimit -v %1\\)";
  QTest::newRow("data enough") << int(RLIMIT_DATA) << 65536 << 16384 << QString();
  QTest::newRow("data short")
      << int(RLIMIT_DATA) << 16384 << 65536
      << "too little data memory to start: 1[0-6][0-9]{3} KiB free, 65536 KiB needed "
         "\\(ulimit -d %1\\)";
}

void StartLimitsTest::limitLeavesRoomOrSaysSo() {
  QFETCH(int, resource);
  QFETCH(int, room);
  QFETCH(int, need);
  QFETCH(QString, problem);
  // Only the resource of the row is needed.
  Platform::TStartNeeds Needs{.FreeDescriptors = 0, .AddressSpaceKiB = 0, .DataKiB = 0};
  if (resource == RLIMIT_NOFILE) Needs.FreeDescriptors = need;
  if (resource == RLIMIT_AS) Needs.AddressSpaceKiB = static_cast<std::uint64_t>(need);
  if (resource == RLIMIT_DATA) Needs.DataKiB = static_cast<std::uint64_t>(need);

  rlimit Saved{};
  QCOMPARE(::getrlimit(resource, &Saved), 0);
  rlimit Lowered = Saved;
  Lowered.rlim_cur = LimitLeaving(resource, static_cast<std::uint64_t>(room));
  QVERIFY(Lowered.rlim_cur <= Saved.rlim_max);
  QCOMPARE(::setrlimit(resource, &Lowered), 0);
  const std::optional<std::string> Found = Platform::StartLimitsProblem(Needs);
  QCOMPARE(::setrlimit(resource, &Saved), 0);

  if (problem.isEmpty()) {
    QVERIFY2(!Found, Found ? Found->c_str() : "");
    return;
  }
  QVERIFY(Found);
  const auto Shown = resource == RLIMIT_NOFILE ? Lowered.rlim_cur : Lowered.rlim_cur / 1024;
  const QRegularExpression Expected(
      QRegularExpression::anchoredPattern(problem.arg(QString::number(Shown))));
  QVERIFY2(Expected.match(QString::fromStdString(*Found)).hasMatch(), Found->c_str());
}

QTEST_APPLESS_MAIN(StartLimitsTest)
#include "StartLimitsTest.moc"
