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
// The file the user starts this program by: the launcher beside the running program file
// ("<launcher>-main"), where there is one, else the running file itself.
QString ProgramFile();
// A program file's name without the executable suffix (in any letter case).
QString ExecutableDisplayName(const QString& fileName);
// The programs of a folder that a user starts, in name order: files with the execute permission
// that start as programs (no shared modules), without the test, benchmark and developer programs of
// a build folder.
QStringList ListExecutables(const QString& folder);
} // namespace Platform
