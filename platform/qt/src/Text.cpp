#include "zarnel/platform/qt/Text.h"

#include <QList>
#include <algorithm>
#include <array>
#include <iterator>

namespace Platform {

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F; the rest of the set is Latin-1.
constexpr std::array<char32_t, 32> Western80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  //
};

char32_t WesternCharacter(unsigned char Byte) {
  return Byte >= 0x80 && Byte <= 0x9F ? Western80To9F[Byte - 0x80] : Byte;
}

char WesternByte(char32_t Character) {
  if (Character < 0x80 || (Character >= 0xA0 && Character <= 0xFF)) {
    return static_cast<char>(Character);
  }
  const auto found = std::find(Western80To9F.begin(), Western80To9F.end(), Character);
  if (found == Western80To9F.end()) return '?';
  return static_cast<char>(0x80 + std::distance(Western80To9F.begin(), found));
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
  for (const uint character : Text.normalized(QString::NormalizationForm_C).toUcs4()) {
    bytes += WesternByte(character);
  }
  return bytes;
}

}  // namespace Platform
