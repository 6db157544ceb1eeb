/*
 * Scans /proc/meminfo for its available-memory line and converts the figure from KiB to bytes.
 */
#include "platform/memory.h"

#include <QFile>
#include <QList>

namespace Platform
{
std::uint64_t AvailableMemoryBytes()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    while (!file.atEnd())
    {
        const QByteArray line = file.readLine();
        if (!line.startsWith("MemAvailable:")) continue;
        // Skips the label's 13 characters; "   2048 kB" then splits into "2048" and "kB", which
        // gives 2097152 bytes.
        const QList<QByteArray> fields = line.mid(13).simplified().split(' ');
        bool ok = false;
        const qulonglong kib = fields.value(0).toULongLong(&ok);
        return ok ? static_cast<std::uint64_t>(kib) * 1024u : 0;
    }
    return 0;
}
} // namespace Platform
