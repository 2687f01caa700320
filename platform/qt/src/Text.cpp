/*
 * Converts between QString and two byte forms: the local 8-bit encoding for general text, and a
 * single-byte Western set in which each byte is one character.
 */
#include "zarnel/platform/qt/Text.h"

#include <QList>

#include "zarnel/platform/TextEncoding.h"

namespace Platform {

namespace {

// Codes below 0x80 and from 0xA0 to 0xFF are their own bytes; the rest are sought among bytes 0x80
// to 0x9F, and '?' stands for what has no byte.
char WesternByte(char32_t Character) {
  if (Character < 0x80 || (Character >= 0xA0 && Character <= 0xFF)) {
    return static_cast<char>(Character);
  }
  for (unsigned Byte = 0x80; Byte < 0xA0; ++Byte) {
    if (WesternCharacter(static_cast<unsigned char>(Byte)) == Character) {
      return static_cast<char>(Byte);
    }
  }
  return '?';
}

}  // namespace

QString ToQString(const std::string& Text) {
  return QString::fromLocal8Bit(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string FromQString(const QString& Text) {
  return Text.toLocal8Bit().toStdString();
}

QString MessageText(const std::string& Text) {
  QString shown = ToQString(Text);
  // Pairs go first, or each would become two line breaks.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QString FromSingleByte(const std::string& Bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(Bytes.size()));
  for (const char byte : Bytes) {
    const char32_t character = WesternCharacter(static_cast<unsigned char>(byte));
    text += QChar(static_cast<char16_t>(character));
  }
  return text;
}

std::string ToSingleByte(const QString& Text) {
  std::string bytes;
  // Composing first turns "e" plus a combining acute into U+00E9, the one byte 0xE9. UCS-4 makes a
  // surrogate pair one character, so it yields one '?' rather than two.
  for (const uint character : Text.normalized(QString::NormalizationForm_C).toUcs4()) {
    bytes += WesternByte(character);
  }
  return bytes;
}

}  // namespace Platform
