// Conversions between the system's single-byte strings and Qt's text.
//
// Byte strings that hold file names and messages are in the locale's encoding, so they go through
// it unchanged both ways. The text that the player edits (the lines of a memo, the cells of a
// grid) is held one byte per character in the Western single-byte set that AnsiLowerCase knows
// (Windows-1252), so that the rules see one byte for every character shown.
#pragma once

#include <QString>
#include <string>

namespace Platform {

QString ToQString(const std::string& Text);
std::string FromQString(const QString& Text);

// A message's line breaks as Qt shows them: a CR, alone or before LF, becomes one line break.
QString MessageText(const std::string& Text);

// One character for every byte. The five bytes that Windows-1252 leaves unassigned stand for the
// control characters of their own number, so that every byte string comes back unchanged.
QString FromSingleByte(const std::string& Bytes);
// One byte for every character, after composing accents typed apart with their letters; a
// character outside the set becomes '?'.
std::string ToSingleByte(const QString& Text);

}  // namespace Platform
