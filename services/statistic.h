#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Local usage counters, mirrored in "statistic.ini" of the per-user folder after every change.
// Nothing is sent anywhere. The batch thread records too, so every access is serialised.
class HDRStatistic
{
public:
    static constexpr int CounterCount = 103;

    // Reads the counters of the folder's file (folder ends with a separator) and writes it back
    // complete, so the file exists as soon as the object does.
    explicit HDRStatistic(const QString& folder);
    virtual ~HDRStatistic();
    HDRStatistic(const HDRStatistic&) = delete;
    HDRStatistic& operator=(const HDRStatistic&) = delete;

    void setPath(const QString& folder);
    void load();
    // False when statistic.ini could not be written; the previous file is then kept.
    bool save();

    // Adds the value to the named counter (the three maxima only ever grow) and rewrites the file;
    // a maximum that is not exceeded costs no file access.
    void recordStatistic(const QString& name, std::int32_t value);

    // The report of the statistics window (HTML): 41 of the counters in four sections. Rebuilt on
    // every call from the counters of that moment.
    QString createReport();

    // The counter of that name; 0 for a name that is no counter.
    std::int32_t counter(const QString& name) const;
    static const QStringList& counterNames();
    QString filePath() const;

private:
    void loadLocked();
    bool saveLocked();

    mutable QMutex m_mutex;
    QString m_folder;
    QString m_sReport;
    std::array<std::int32_t, CounterCount> m_counters{};
};
