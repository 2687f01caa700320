// Conversions between the system's single-byte strings and Qt's text. Byte strings hold file names
// and messages in the locale's encoding, so they go through it unchanged both ways.
#pragma once

#include <QString>
#include <string>

namespace Platform {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// A message's line breaks as Qt shows them: a CR, alone or before LF, becomes one line break.
QString MessageText(const std::string& text);

}  // namespace Platform
