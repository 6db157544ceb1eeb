/*
 * Sorts what a path names into an InputFileState and finds folder entries whose names are not
 * UTF-8. InspectInputFile asks for the type first and opens the path once that type is regular;
 * type, size and errno then go to InputFileStateOf, which decides without touching the disk.
 * Failures come back as states or as a shorter list, since the filesystem calls report through
 * error codes.
 */
#include "helper/inputfiles.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

InputFileState InputFileStateOf(fs::file_type type, std::uintmax_t size, int openError)
{
    switch (type)
    {
    case fs::file_type::regular:
        break;
    case fs::file_type::directory:
        return InputFileState::Folder;
    case fs::file_type::none:
    case fs::file_type::not_found:
        return InputFileState::Missing;
    default:
        return InputFileState::NotAFile;
    }
    // The open error is looked at before the size, because a failed open leaves the size at 0:
    // EACCES with size 0 must give NoPermission, not Empty.
    if (openError == EACCES || openError == EPERM) return InputFileState::NoPermission;
    if (openError == ENOENT) return InputFileState::Missing;
    return size == 0 ? InputFileState::Empty : InputFileState::Regular;
}

InputFileState InspectInputFile(const QString& path)
{
    if (path.isEmpty()) return InputFileState::Missing;
    const QByteArray name = QFile::encodeName(path);
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(name.toStdString()), error);
    if (error) return InputFileState::Missing;
    // Leaves before the fopen below, which would wait on a FIFO that has no writer.
    if (status.type() != fs::file_type::regular) return InputFileStateOf(status.type(), 0, 0);
    // Opening a regular file does not block; it tells whether this user may read it.
    int openError = 0;
    std::uintmax_t size = 0;
    errno = 0;
    if (std::FILE* file = std::fopen(name.constData(), "rbe"))
    {
        std::fclose(file);
        size = fs::file_size(fs::path(name.toStdString()), error);
        // A size that cannot be read is left to the load to find out.
        if (error) size = 1;
    }
    else
        openError = errno;
    return InputFileStateOf(status.type(), size, openError);
}

QStringList NamesNotUtf8(const QString& folder)
{
    QStringList names;
    std::error_code error;
    fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()), error);
    // A failed constructor or increment sets the error and ends the loop; names found until then
    // are still returned.
    for (; !error && it != fs::directory_iterator(); it.increment(error))
    {
        const std::string name = it->path().filename().string();
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder.decode(QByteArrayView(name.data(), qsizetype(name.size())));
        std::error_code typeError;
        // When the type cannot be read, is_directory gives false and the entry is listed.
        if (decoder.hasError() && !it->is_directory(typeError)) names << decoded;
    }
    return names;
}
