#include "helper/inifile.h"

#include "helper/savesteps.h"
#include "platform/filesync.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace
{
QString UniqueSibling(const QString& path, const char* ending)
{
    // From the system's source: a seeded generator copied into a forked process would draw the
    // same names there.
    return path +
           QStringLiteral(".%1.").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')) +
           QLatin1String(ending);
}

// A float or double that compares equal bit for bit, so that a stored NaN does not fail the check.
template <typename T> bool SameBits(const QVariant& a, const QVariant& b)
{
    const T x = a.value<T>(), y = b.value<T>();
    return std::memcmp(&x, &y, sizeof(T)) == 0;
}

// The settings library reads plain values back as texts and typed ones with their type.
bool SameStoredValue(const QVariant& written, const QVariant& read)
{
    if (written.metaType() == read.metaType())
    {
        if (written.metaType().id() == QMetaType::Float) return SameBits<float>(written, read);
        if (written.metaType().id() == QMetaType::Double) return SameBits<double>(written, read);
        return written == read;
    }
    return written.toString() == read.toString();
}

} // namespace

bool ReplaceFile(const QString& from, const QString& to)
{
    // std::filesystem::rename replaces the target in one step where QFile::rename refuses to.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), error);
    if (error) Platform::NoteWriteError(error.value()); // an errno value on this system
    return !error;
}

CIniFile::CIniFile(const QString& path, Start start)
    : m_path(path), m_temporary(UniqueSibling(path, "new")),
      m_settings(std::make_unique<QSettings>(m_temporary, QSettings::IniFormat))
{
    if (start != Start::WithCurrentKeys || !QFileInfo::exists(path)) return;
    const std::unique_ptr<const QSettings> current = ReadIniFromDisk(path);
    for (const QString& key : current->allKeys())
        m_settings->setValue(key, current->value(key));
}

CIniFile::~CIniFile()
{
    Discard();
}

void CIniFile::Discard()
{
    if (!m_settings) return;
    // The settings object writes its file when it is destroyed; that file is thrown away.
    m_settings.reset();
    QFile::remove(m_temporary);
}

bool CIniFile::Commit()
{
    if (!m_settings) return false;
    errno = 0;
    m_settings->sync();
    SaveStep("ini file written beside its target");
    bool ok = m_settings->status() == QSettings::NoError;
    // The settings library gives no cause; the system's is still there after its failed write.
    if (!ok) Platform::NoteWriteError(errno);
    QVariantMap expected;
    for (const QString& key : m_settings->allKeys())
        expected.insert(key, m_settings->value(key));
    m_settings.reset();

    if (ok && !QFileInfo::exists(m_temporary))
    {
        // Without keys the settings object writes nothing; the target becomes an empty file.
        QFile empty(m_temporary);
        ok = empty.open(QIODevice::WriteOnly);
        if (!ok) Platform::NoteWriteError(errno);
    }
    // Read back under a new name: the settings library caches a file it wrote by its path and
    // would answer from memory instead of from the disk.
    const QString check = UniqueSibling(m_path, "check");
    ok = ok && QFile::rename(m_temporary, check);
    if (!ok)
    {
        QFile::remove(m_temporary);
        return false;
    }
    {
        const QSettings written(check, QSettings::IniFormat);
        const QStringList keys = written.allKeys();
        ok = written.status() == QSettings::NoError && keys.size() == expected.size();
        for (auto it = expected.constBegin(); ok && it != expected.constEnd(); ++it)
            ok = written.contains(it.key()) && SameStoredValue(it.value(), written.value(it.key()));
    }
    SaveStep("ini file read back");
    ok = ok && Platform::SyncFile(check) && ReplaceFile(check, m_path);
    if (!ok)
    {
        QFile::remove(check);
        return false;
    }
    SaveStep("ini file replaced");
    Platform::SyncFolder(QFileInfo(m_path).absolutePath());
    return true;
}

namespace
{
// UniqueSibling's names, the lock file the settings library keeps beside each, and the guard files
// it adds while it breaks a stale lock.
const QString kTemporaryEnding = QStringLiteral("\\.[0-9a-f]{16}\\.(new|check)(\\.lock(\\.rmlock)*)?$");
} // namespace

namespace
{
int RemoveMatching(const QDir& folder, const QRegularExpression& ours)
{
    int removed = 0;
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files)
        if (ours.match(file.fileName()).hasMatch()) removed += QFile::remove(file.filePath()) ? 1 : 0;
    return removed;
}
} // namespace

int RemoveIniTemporariesOf(const QString& path)
{
    const QFileInfo target(path);
    return RemoveMatching(target.dir(), QRegularExpression(QLatin1Char('^') +
                                                           QRegularExpression::escape(target.fileName()) +
                                                           kTemporaryEnding));
}

int RemoveIniTemporariesIn(const QString& folder)
{
    return RemoveMatching(QDir(folder), QRegularExpression(QStringLiteral("^.+") + kTemporaryEnding));
}

int RemoveStaleIniTemporaries(const QString& folder, const QDateTime& before)
{
    static const QRegularExpression ours(QStringLiteral("^.+") + kTemporaryEnding);
    int removed = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QFileInfo file(it.next());
        if (!ours.match(file.fileName()).hasMatch() || file.lastModified() >= before) continue;
        removed += QFile::remove(file.filePath()) ? 1 : 0;
    }
    return removed;
}

std::unique_ptr<QSettings> ReadIniFromDisk(const QString& path)
{
    // A copy under a name of its own is read afresh; the settings object keeps what it read when
    // the copy is gone.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/ini_read_XXXXXX.ini"));
    QFile source(path);
    if (!copy.open()) return std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (source.open(QIODevice::ReadOnly))
    {
        // The settings library would read the mark as part of the first line.
        static const QByteArray kByteOrderMark("\xEF\xBB\xBF");
        QByteArray bytes = source.readAll();
        if (bytes.startsWith(kByteOrderMark)) bytes.remove(0, kByteOrderMark.size());
        copy.write(bytes);
    }
    copy.close();
    auto settings = std::make_unique<QSettings>(copy.fileName(), QSettings::IniFormat);
    settings->allKeys(); // read now, while the copy is there
    return settings;
}

bool IsNonFiniteNumber(const QVariant& value)
{
    switch (value.metaType().id())
    {
    case QMetaType::Float:
        return !std::isfinite(value.toFloat());
    case QMetaType::Double:
        return !std::isfinite(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
    {
        // from_chars reads "nan", "inf" and overflowing exponents the same way in every locale.
        QByteArray text = value.toString().trimmed().toLatin1();
        if (text.startsWith('+')) text.remove(0, 1);
        double number = 0.0;
        const char* end = text.constData() + text.size();
        const auto [stop, error] = std::from_chars(text.constData(), end, number);
        if (text.isEmpty() || stop != end) return false;
        if (error == std::errc::result_out_of_range) return !text.toLower().contains("e-");
        return error == std::errc() &&
               (!std::isfinite(number) || std::fabs(number) > double(std::numeric_limits<float>::max()));
    }
    default:
        return false;
    }
}

QVariant IniValue(const QSettings& settings, const QString& key, const QVariant& fallback)
{
    if (!settings.contains(key)) return fallback;
    const QVariant value = settings.value(key);
    return IsNonFiniteNumber(value) ? fallback : value;
}

bool IniContains(const QSettings& settings, const QString& key)
{
    return settings.contains(key) && !IsNonFiniteNumber(settings.value(key));
}
