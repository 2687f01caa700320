#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ProgramFolder() {
  return QCoreApplication::applicationDirPath();
}

QString InProgramFolder(const QString& name) {
  return ProgramFolder() + QLatin1Char('/') + name;
}

namespace {

void WriteFile(const QString& fileName, const QByteArray& contents) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) < 0) {
    qFatal("cannot write %s", qPrintable(fileName));
  }
}

void Remove(const QString& fileName) {
  const QFileInfo info(fileName);
  if (info.isDir()) {
    QDir(fileName).removeRecursively();
  } else if (info.exists()) {
    QFile::remove(fileName);
  }
}

}  // namespace

void WriteDicIni(const QString& largeDictionary) {
  WriteFile(InProgramFolder(QStringLiteral("Dic.ini")),
            "[Files]\r\nLarge Dictionary=" + QFile::encodeName(largeDictionary) + "\r\n");
}

void ClearProgramFolder() {
  Remove(InProgramFolder(QStringLiteral("Dic.ini")));
  Remove(InProgramFolder(QStringLiteral("Full.Dic")));
}
