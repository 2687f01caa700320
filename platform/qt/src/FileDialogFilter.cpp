/*
 * Turns a filter string of descriptions and patterns alternating between '|' signs into Qt name
 * filters: "Text|*.txt;*.dic" gives "Text (*.txt *.dic)".
 */
#include "zarnel/platform/qt/FileDialogFilter.h"

#include "zarnel/platform/qt/Text.h"

namespace Platform {

namespace {

QString QtPatterns(const QString& Patterns) {
  QStringList converted;
  for (const QString& pattern : Patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    // As a wildcard, "*.*" would leave out names without a dot.
    converted << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
  }
  return converted.join(QLatin1Char(' '));
}

}  // namespace

QStringList ToQtNameFilters(const std::string& Filter) {
  const QStringList parts = ToQString(Filter).split(QLatin1Char('|'));
  QStringList nameFilters;
  // A last part without a partner is dropped, so an empty string gives no filter.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    nameFilters << parts[i] + QStringLiteral(" (") + QtPatterns(parts[i + 1]) + QLatin1Char(')');
  }
  return nameFilters;
}

}  // namespace Platform
