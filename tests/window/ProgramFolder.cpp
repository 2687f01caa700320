/*
 * Finds paths beside the running test executable and puts Dic.ini there, or takes it and Full.Dic
 * away. The paths rest on applicationDirPath(), which needs the application object to exist first.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ProgramFolder() {
  return QCoreApplication::applicationDirPath();
}

QString InProgramFolder(const QString& Name) {
  return ProgramFolder() + QLatin1Char('/') + Name;
}

namespace {

void WriteFile(const QString& FileName, const QByteArray& Contents) {
  QFile file(FileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Contents) < 0) {
    qFatal("cannot write %s", qPrintable(FileName));
  }
}

// isDir and exists follow a link, so isSymLink is asked first: otherwise a linked folder would
// have its target's contents removed, and a dangling link would be missed.
void Remove(const QString& FileName) {
  const QFileInfo info(FileName);
  // A link, whether it leads anywhere or not, goes itself; what it leads to stays.
  if (info.isSymLink()) {
    QFile::remove(FileName);
  } else if (info.isDir()) {
    QDir(FileName).removeRecursively();
  } else if (info.exists()) {
    QFile::remove(FileName);
  }
}

}  // namespace

void WriteDicIni(const QString& LargeDictionary) {
  WriteFile(InProgramFolder(QStringLiteral("Dic.ini")),
            "[Files]\r\nLarge Dictionary=" + QFile::encodeName(LargeDictionary) + "\r\n");
}

void ClearProgramFolder() {
  Remove(InProgramFolder(QStringLiteral("Dic.ini")));
  Remove(InProgramFolder(QStringLiteral("Full.Dic")));
}
