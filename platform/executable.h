#pragma once

#include <QString>
#include <QStringList>

namespace Platform
{
// The suffix of program files: empty on Linux.
QString ExecutableSuffix();
// The file-dialog filter for choosing a program: "EXE (*.exe)" where programs carry that suffix,
// empty (every file) where they carry none.
QString ExecutableFileFilter();
// File name of a program called `baseName` in the program folder.
QString ExecutableFileName(const QString& baseName);
// A program file's name without the executable suffix (in any letter case).
QString ExecutableDisplayName(const QString& fileName);
// The program files of a folder (files only), in name order.
QStringList ListExecutables(const QString& folder);
} // namespace Platform
