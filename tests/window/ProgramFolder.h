// The test program's folder, which is its program folder: the dictionaries read Dic.ini there and
// look for Full.Dic there.
#pragma once

#include <QString>

QString ProgramFolder();
QString InProgramFolder(const QString& Name);

// Dic.ini naming the large word list, as the program writes it.
void WriteDicIni(const QString& LargeDictionary);
// Takes away Dic.ini and Full.Dic, files, folders or links, left by an earlier run.
void ClearProgramFolder();
