#pragma once

// A file that outside input names (the command line, an open dialog, a hand-over, a project, a
// batch folder, a job) is looked at before anything opens it: opening a FIFO waits for a writer
// for good, and a device may never end or may do something when it is read. Only a regular file is
// opened. A link is followed here, since the user named what it points to; the places that must
// refuse links test for them themselves (helper/ownfiles.h).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>

enum class InputFileState
{
    Regular,      // a regular file with bytes that may be read
    Missing,      // nothing of that name (also a link that points nowhere)
    Folder,       // a folder
    NotAFile,     // a FIFO, a device or a socket
    Empty,        // a regular file of 0 bytes
    NoPermission, // a regular file this user may not read
};

// What the path names, without opening anything but a regular file.
InputFileState InspectInputFile(const QString& path);

// The state of an entry of this type and size, whose open for reading ended with openError (0 when
// it opened; only looked at for a regular file).
InputFileState InputFileStateOf(std::filesystem::file_type type, std::uintmax_t size, int openError);

// The names in the folder that are bytes that are no UTF-8, as Qt reads such a name (U+FFFD in place
// of the bytes). Qt's own listings leave these entries out; a listing that names what it cannot open
// adds them. Folders are not among them.
QStringList NamesNotUtf8(const QString& folder);
