// Whether Qt can open a window platform. Qt ends the process when none of the platforms it is
// told to use can be opened, so the program asks first, before the application exists, and can
// say why in one line instead.
#pragma once

#include <optional>
#include <string>

namespace Platform {

// Why no window can be shown, or nullopt when one of the platforms Qt would try can be used: the
// ones QT_QPA_PLATFORM names (separated by ';', each with its options after ':'), or else Qt's
// own choice for the session. A platform can be used when its plugin is installed and, for X and
// Wayland, when its display accepts a connection.
std::optional<std::string> MissingDisplayReason();

}  // namespace Platform
