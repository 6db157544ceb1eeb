#pragma once

// The processing run of the batch window: every checked entry, top of the list first, turned into
// one file in the target folder, on a thread of its own behind the progress window.

#include "tools/batch/batchentry.h"

#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>

// What the run needs, gathered on the GUI thread before it starts: the run reads no control.
struct SBatchRunJob
{
    QVector<HDRBatchExposureWidget*> entries; // in list order (the last is the top of the list)
    QVector<bool> checked;
    QVector<QString> titles;
    QString targetFolder;
    QString extension;
    bool hdr32 = false;
    SBatchLookSnapshot snapshot;
    const std::atomic<bool>* cancel = nullptr;
    // Files of the source that gave no entry (damaged or unreadable); they count as not written.
    int leftOut = 0;
};

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT

public:
    explicit HDRBatchProcessThread(SBatchRunJob job, QObject* parent = nullptr);
    ~HDRBatchProcessThread() override;

    // The milliseconds since a high-resolution timer count (the remaining-time report); tests
    // replace it.
    std::function<double(double)> m_fnElapsedMs;
    // Called on the run's thread before each entry; a test holds the run there.
    std::function<void()> m_fnBeforeEntry;

    // After the run: the files written, and the checked entries and left-out files together.
    int written() const { return m_iWritten; }
    int total() const { return m_iTotal; }
    // The results not written (their files, or the titles of those that gave no picture), and why.
    const QStringList& notWritten() const { return m_slNotWritten; }
    const QStringList& notWrittenReasons() const { return m_slNotWrittenReasons; }

signals:
    void removeBatchExposure(quint32 exp);

protected:
    void run() override;

private:
    // The output name for the title, announced in the log.
    QString beginSaving(const QString& title) const;
    // A red line in the log and a line on standard output; the status names it after the run.
    void reportNotWritten(const QString& name, const QString& reason, const QString& line);

    SBatchRunJob m_Job;
    int m_iWritten = 0;
    int m_iTotal = 0;
    QStringList m_slNotWritten;
    QStringList m_slNotWrittenReasons;
};

// The name written into folder for the title and extension: title + extension, or, when a file of
// that name exists, title_0, title_1, … The check is on the file really written (".tif32" is
// written as ".tif"), so no existing file, and no source, is ever replaced.
QString BatchOutputName(const QString& folder, const QString& title, const QString& extension);
// The file name a writer really writes for a chosen name.
QString BatchWrittenName(const QString& name);
