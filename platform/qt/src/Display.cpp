/*
 * Finds out whether Qt could open a window by making the same attempts beforehand.
 * MissingDisplayReason lists the platforms to try, checks each against the installed plugin keys
 * and, for X and Wayland, makes a short-lived connection to the display. The first platform
 * without a problem ends the search; otherwise one of the problems found becomes the message.
 * Nothing is kept between calls: the environment and the plugin folders are read anew.
 */
#include "zarnel/platform/qt/Display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

const char* const FromADesktop = "; start it from a desktop session";

// Unset and empty both come back as an empty string; Lack tells them apart for the messages.
std::string Environment(const char* Name) {
  const char* value = std::getenv(Name);
  return value ? value : "";
}

// What is wrong with a variable that names no display: "unset" or "empty", as the user fixes
// them differently.
const char* Lack(const char* Name) {
  return std::getenv(Name) == nullptr ? "unset" : "empty";
}

// "DISPLAY and WAYLAND_DISPLAY are unset", or each with its own lack.
std::string BothLacking() {
  const std::string display = Lack("DISPLAY"), wayland = Lack("WAYLAND_DISPLAY");
  if (display == wayland) return "DISPLAY and WAYLAND_DISPLAY are " + display;
  return "DISPLAY is " + display + " and WAYLAND_DISPLAY is " + wayland;
}

// The keys of the installed window-platform plugins, read from their metadata without loading
// them, in the folders Qt looks in.
QSet<QString> PlatformPluginKeys() {
  QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                            .split(QDir::listSeparator(), Qt::SkipEmptyParts);
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  QSet<QString> keys;
  for (const QString& folder : folders) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      // A file that is not a Qt plugin has empty metadata and so adds no keys.
      const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
      for (const auto key :
           metaData.value(QStringLiteral("MetaData"))[QStringLiteral("Keys")].toArray()) {
        // Lower case, to match the names that MissingDisplayReason looks up.
        keys.insert(key.toString().toLower());
      }
    }
  }
  return keys;
}

std::optional<std::string> XDisplayProblem() {
  const std::string name = Environment("DISPLAY");
  if (name.empty()) return std::string("cannot open an X display: DISPLAY is ") + Lack("DISPLAY");
  xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    // xcb_connect returns a connection object even when it fails, and that has to be released as
    // well.
    xcb_disconnect(connection);
    return "cannot open display " + name;
  }
  // Qt ends the process when the server lacks the screen that the name asks for.
  const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
  // The setup data belongs to the connection, so the screens are counted before it is closed.
  xcb_disconnect(connection);
  char* host = nullptr;
  int number = 0, screen = 0;
  const bool parsed = xcb_parse_display(name.c_str(), &host, &number, &screen) != 0;
  std::free(host);
  // A name ending in ".1" asks for screen 1, which a server with one screen lacks; without a
  // suffix the screen is 0. A name that cannot be parsed here passes, since the connection itself
  // succeeded.
  if (!parsed || screen < screens) return std::nullopt;
  return "display " + name + " has no screen " + std::to_string(screen) + " (" +
         (screens == 1 ? std::string("its one screen is 0")
                       : "its screens are 0 to " + std::to_string(screens - 1)) +
         ")";
}

std::optional<std::string> WaylandDisplayProblem() {
  // With this variable the client is handed a socket that is already connected, so there is no
  // path to try.
  if (!Environment("WAYLAND_SOCKET").empty()) return std::nullopt;
  std::string name = Environment("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  // An absolute name is the socket's path itself; any other is looked up in the runtime directory,
  // so "wayland-0" becomes XDG_RUNTIME_DIR followed by "/wayland-0".
  const std::string path = name.front() == '/' ? name : Environment("XDG_RUNTIME_DIR") + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool connected = false;
  // Strictly less, because the terminating zero is copied too. A longer path counts as a display
  // that cannot be opened.
  if (path.size() < sizeof(address.sun_path)) {
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    connected = socket >= 0 &&
                ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0) ::close(socket);
  }
  if (connected) return std::nullopt;
  return "cannot open Wayland display " + name;
}

// Qt's choice without QT_QPA_PLATFORM: X, or Wayland first in a Wayland session.
QStringList DefaultPlatforms() {
  if (Environment("XDG_SESSION_TYPE") == "wayland") {
    return {QStringLiteral("wayland"), QStringLiteral("xcb")};
  }
  return {QStringLiteral("xcb")};
}

struct TPlatformProblem {
  bool PluginInstalled;  // and only its display would not open
  std::string Reason;
};

// Returns nullopt when the platform can be used. Only xcb and the keys that begin with "wayland"
// have a display to test; any other platform is usable as soon as its plugin is installed.
std::optional<TPlatformProblem> PlatformProblem(const QString& Key,
                                                const QSet<QString>& Installed) {
  if (!Installed.contains(Key)) {
    QStringList available = Installed.values();
    std::sort(available.begin(), available.end());
    return TPlatformProblem{false, "the window platform \"" + Key.toStdString() +
                                       "\" is not installed (installed: " +
                                       available.join(QStringLiteral(", ")).toStdString() + ")"};
  }
  std::optional<std::string> display;
  if (Key == QStringLiteral("xcb")) display = XDisplayProblem();
  if (Key.startsWith(QStringLiteral("wayland"))) display = WaylandDisplayProblem();
  if (!display) return std::nullopt;
  return TPlatformProblem{true, *display};
}

}  // namespace

std::optional<std::string> MissingDisplayReason() {
  const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
  // Only without a named platform does the lack of both variables settle the matter; a named one
  // may need no display at all.
  if (named.isEmpty() && Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty()) {
    return "no display found (" + BothLacking() + ")" + FromADesktop;
  }
  const QStringList platforms =
      named.isEmpty() ? DefaultPlatforms() : named.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  const QSet<QString> installed = PlatformPluginKeys();
  // A display that would not open says more than a platform tried in vain that is not there.
  std::optional<TPlatformProblem> shown;
  for (const QString& platform : platforms) {
    // Drops the options and evens out the spelling: " XCB:option" is looked up as "xcb".
    const QString key = platform.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    const std::optional<TPlatformProblem> problem = PlatformProblem(key, installed);
    if (!problem) return std::nullopt;
    // The first problem stays unless it is a missing plugin and a later platform is installed. For
    // "other;xcb", with only xcb installed and its display closed, the X display is reported.
    if (!shown || (problem->PluginInstalled && !shown->PluginInstalled)) shown = problem;
  }
  // Reached when the variable holds nothing but separators, such as ";": it is not empty, yet the
  // split leaves no platform to try.
  if (!shown) return std::string("QT_QPA_PLATFORM names no window platform") + FromADesktop;
  return shown->Reason + FromADesktop;
}

}  // namespace Platform
