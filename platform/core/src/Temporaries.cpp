#include "Temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <string_view>

#include "zarnel/platform/FileNames.h"

namespace Platform::Detail {

namespace {

constexpr std::string_view Marker = ".zarnel-tmp-";
constexpr std::array EndingSignals = {SIGTERM, SIGINT, SIGHUP};

// A decimal number as to_string writes it: digits only, no leading zero but in "0" itself.
bool WrittenNumber(std::string_view Text) {
  return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos &&
         (Text.size() == 1 || Text.front() != '0');
}

// The process that made a temporary of that name, or 0 when the name is not one.
pid_t TemporaryOwner(std::string_view Name) {
  const auto marker = Name.rfind(Marker);
  if (!Name.starts_with('.') || marker == std::string_view::npos || marker < 2) return 0;
  const auto numbers = Name.substr(marker + Marker.size());
  const auto dash = numbers.find('-');
  if (dash == std::string_view::npos || !WrittenNumber(numbers.substr(0, dash)) ||
      !WrittenNumber(numbers.substr(dash + 1)))
    return 0;
  pid_t owner = 0;
  const auto [end, error] = std::from_chars(numbers.data(), numbers.data() + dash, owner);
  return error == std::errc() ? owner : 0;
}

bool Running(pid_t Process) {
  return kill(Process, 0) == 0 || errno != ESRCH;
}

// The temporaries being written now, for the signal handler: more saves at once than slots only
// leaves the others to the next save's clean-up.
std::array<std::atomic<const char*>, 16> Recorded{};

extern "C" void RemoveTemporariesAndEnd(int Signal) {
  for (auto& slot : Recorded)
    if (const char* path = slot.load()) unlink(path);
  // SA_RESETHAND has put the default action back: raised again, the signal ends the process as
  // soon as this handler returns, with the status it would have had without us.
  raise(Signal);
}

void HandleEndingSignals() {
  for (const int signal : EndingSignals) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
        current.sa_handler != SIG_DFL)
      continue;
    struct sigaction handler {};
    handler.sa_handler = RemoveTemporariesAndEnd;
    handler.sa_flags = SA_RESETHAND;
    sigemptyset(&handler.sa_mask);
    sigaction(signal, &handler, nullptr);
  }
}

}  // namespace

std::string TemporaryName(const std::string& TargetPath) {
  static std::atomic<unsigned> counter{0};
  const auto folder = ExtractFilePath(TargetPath);
  const auto base = std::string_view(TargetPath).substr(folder.size());
  return folder + "." + std::string(base) + std::string(Marker) + std::to_string(getpid()) + "-" +
         std::to_string(counter++);
}

void RemoveStaleTemporaries(const std::string& Folder) {
  DIR* entries = opendir(Folder.empty() ? "." : Folder.c_str());
  if (entries == nullptr) return;  // the save itself will say what is wrong with the folder
  while (const dirent* entry = readdir(entries)) {
    const pid_t owner = TemporaryOwner(entry->d_name);
    if (owner > 0 && owner != getpid() && !Running(owner))
      unlinkat(dirfd(entries), entry->d_name, 0);
  }
  closedir(entries);
}

TEndingSignalsHeld::TEndingSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : EndingSignals) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &Before);
}

TEndingSignalsHeld::~TEndingSignalsHeld() {
  pthread_sigmask(SIG_SETMASK, &Before, nullptr);
}

void RecordTemporary(const std::string& Path) {
  static std::once_flag handled;
  std::call_once(handled, HandleEndingSignals);
  for (auto& slot : Recorded) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, Path.c_str())) return;
  }
}

void ForgetTemporary(const std::string& Path) {
  for (auto& slot : Recorded) {
    const char* recorded = Path.c_str();
    if (slot.compare_exchange_strong(recorded, nullptr)) return;
  }
}

}  // namespace Platform::Detail
