#pragma once

#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// The one way the program writes an ini file. Changes go into a settings object on a temporary
// file beside the target; Commit writes it, reads it back and compares every key, waits until the
// bytes are on the disk and only then renames it over the target. A full disk, a write error or a
// crash therefore leaves the previous file as it was, and Commit reports the failure (a settings
// object alone replaces the file with a truncated one and reports success).
class CIniFile
{
public:
    enum class Start
    {
        WithCurrentKeys, // the settings start with the keys the file holds now
        Empty,           // the file is rewritten from nothing
    };

    explicit CIniFile(const QString& path, Start start = Start::WithCurrentKeys);
    // Drops changes that were not committed.
    ~CIniFile();
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    QSettings& Settings() { return *m_settings; }
    QSettings* operator->() { return m_settings.get(); }

    // True when the target now holds exactly the settings' keys; false keeps the previous file.
    // The settings cannot be used afterwards.
    bool Commit();

    const QString& Path() const { return m_path; }

private:
    void Discard();

    QString m_path;
    QString m_temporary;
    std::unique_ptr<QSettings> m_settings;
};

// Removes, anywhere under `folder`, the temporary and lock files of ini saves that were cut short
// (the names CIniFile gives them) when they were last written before `before`, the start of the
// running process; a save under way in this process, or a file of another program, stays.
// Returns how many were removed.
int RemoveStaleIniTemporaries(const QString& folder, const QDateTime& before);

// Removes the temporary and lock files that saves of the ini file `path` left beside it when they
// were cut short. Only for a file that no save of this process is writing at the moment. Returns
// how many were removed.
int RemoveIniTemporariesOf(const QString& path);
// The same for every ini file directly in a folder that only this program's saves write into.
int RemoveIniTemporariesIn(const QString& folder);

// Renames from over to in one step, replacing a file there; false when it failed.
bool ReplaceFile(const QString& from, const QString& to);

// The settings of an ini file as it is on the disk now, to read only. The settings library answers
// a file it has read before from memory while the file's size and time stamp look unchanged, so a
// rewrite of the same length within one tick of the file system's clock (two writes within a
// millisecond, within the seconds of a coarse file system, or by another process) would read as the
// old content. A leading UTF-8 byte-order mark, which some editors write, is read as nothing. A file
// that cannot be read gives settings without keys. Changes to the settings are not written back.
std::unique_ptr<QSettings> ReadIniFromDisk(const QString& path);

// Values read from an ini file, a preset or a project are outside input: a number that is not
// finite ("nan", "inf", or too large for a float) counts as a missing key.
bool IsNonFiniteNumber(const QVariant& value);
// The key's value, or `fallback` when the key is missing or holds a non-finite number.
QVariant IniValue(const QSettings& settings, const QString& key, const QVariant& fallback = QVariant());
// True when the key holds a value that IniValue returns.
bool IniContains(const QSettings& settings, const QString& key);
