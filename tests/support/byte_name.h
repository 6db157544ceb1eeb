#pragma once

// A file whose name, as the system holds it, is bytes that are no UTF-8 ("caf\xE9.jpg" in Latin-1).
// Qt reads such a name with U+FFFD in place of the bytes and can neither open nor remove it, so the
// file is made and removed here by its bytes.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace TestSupport
{
class ByteNamedFile
{
public:
    // In `folder`, the file `name` (its raw bytes) holding `bytes`.
    ByteNamedFile(const QString& folder, const QByteArray& name, const QByteArray& bytes)
        : m_path(QFile::encodeName(folder) + '/' + name)
    {
        const int fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return;
        m_made = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::close(fd);
    }
    ~ByteNamedFile() { ::unlink(m_path.constData()); }
    ByteNamedFile(const ByteNamedFile&) = delete;
    ByteNamedFile& operator=(const ByteNamedFile&) = delete;

    bool Made() const { return m_made; }
    // The raw path, as a shell hands it over.
    const QByteArray& Bytes() const { return m_path; }
    // The path as Qt reads it (U+FFFD in place of the bytes).
    QString Path() const { return QFile::decodeName(m_path); }

private:
    QByteArray m_path;
    bool m_made = false;
};
} // namespace TestSupport
