/*
 * Works through a gathered job on a thread of its own: each checked entry is calculated, written
 * to the target folder and counted as written or reported with a reason. The job is moved in at
 * construction, so the loop takes its titles, settings and target from there and not from
 * controls. Calculation comes before naming and saving, because the series holds the result's size
 * only afterwards. The counters and lists are filled without a lock and are meant to be read once
 * the thread has ended.
 */
#include "tools/batch/batchprocess.h"

#include "document/imagewriter.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "helper/racecheck.h"
#include "looks/lookhost.h"
#include "services/progress.h"
#include "tools/batch/batchscan.h"

#include <FreeImage.h>

#include <QFileInfo>

#include <iostream>

namespace
{
constexpr int kStep = 11;
} // namespace

QString BatchWrittenName(const QString& name)
{
    return ImageWriting::WrittenFileName(name);
}

// The returned name keeps the extension asked for, while the check uses the written one: for "a"
// and ".tif32" with a.tif and a_0.tif present, the result is "a_1.tif32". Callers that show it
// pass it through BatchWrittenName.
QString BatchOutputName(const QString& folder, const QString& title, const QString& extension)
{
    QString name = title + extension;
    for (int k = 0; QFileInfo::exists(folder + QLatin1Char('/') + BatchWrittenName(name)); ++k)
        name = QStringLiteral("%1_%2%3").arg(title).arg(k).arg(extension);
    return name;
}

HDRBatchProcessThread::HDRBatchProcessThread(SBatchRunJob job, QObject* parent)
    : QThread(parent), m_fnElapsedMs([](double t0) { return MP_GetElapsedMs(t0); }), m_Job(std::move(job))
{
}

HDRBatchProcessThread::~HDRBatchProcessThread()
{
    // Only waits and asks for no stop: unless the cancel flag or the session's end cuts the run
    // short, this blocks until the last entry is done. The members that run() uses must outlive
    // it.
    wait();
    RaceCheckAcquire(this);
}

QString HDRBatchProcessThread::beginSaving(const QString& title) const
{
    const QString name = BatchOutputName(m_Job.targetFolder, title, m_Job.extension);
    SetProgressText(kStep, tr("Speichere") + QLatin1Char(' ') + BatchWrittenName(name), 0);
    return name;
}

// Both lists grow together, so the reason at an index belongs to the name at the same index; the
// status texts pair them that way.
void HDRBatchProcessThread::reportNotWritten(const QString& name, const QString& reason, const QString& line)
{
    SetProgressText(kStep, line, 2);
    std::cout << "Batch: not written: " << line.toLocal8Bit().constData() << std::endl;
    m_slNotWritten << name;
    m_slNotWrittenReasons << reason;
}

void HDRBatchProcessThread::run()
{
    // The session's end waits for the run, and the run stops before its next file once it is asked.
    struct SCounted
    {
        // A guard object, so that the session work is ended on each way out of run(), after a
        // break as well.
        SCounted() { BeginSessionWork(); }
        ~SCounted() { EndSessionWork(); }
    } counted;
    const int n = int(m_Job.entries.size());
    int c = 0;
    for (int i = 0; i < n; ++i)
        c += m_Job.checked.value(i) ? 1 : 0;
    // The closing text counts against this total, the remaining-time text against c alone: with 3
    // checked entries and 2 left-out files they read "of 5" and "of 3".
    m_iTotal = c + m_Job.leftOut;
    double t = 0.0;
    int p = 0;
    MP_UI_SetAnimCount(0);
    const QString folder = m_Job.targetFolder;
    // Counting down keeps the index in removeBatchExposure valid for a receiver that takes the
    // entry out of its list, since only positions already done would shift.
    for (int i = n - 1; i >= 0; --i)
    {
        if (m_fnBeforeEntry) m_fnBeforeEntry();
        // A cancel by the user ends the run without reports for the entries not reached; the
        // session's end below names them.
        if (m_Job.cancel && m_Job.cancel->load()) break;
        if (SessionWorkAskedToStop())
        {
            // Named, so that the log says which photos have no result.
            for (int k = i; k >= 0; --k)
                if (m_Job.checked.value(k))
                {
                    const QString title = m_Job.titles.value(k);
                    const QString reason = tr("Das Programm wurde vor diesem Bild beendet, es wurde "
                                              "keine Datei geschrieben.");
                    reportNotWritten(title, reason, title + QStringLiteral(": ") + reason);
                }
            break;
        }
        HDRBatchExposureWidget* entry = m_Job.entries[i];
        if (m_Job.checked.value(i))
        {
            LookHost().applyLuminanceWeights();
            MP_AdvanceRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1);
            const double t0 = MP_GetTimerCount();
            const QString title = m_Job.titles.value(i);
            EBatchFailure failure = EBatchFailure::None;
            QString name; // the file chosen for the result, once there is a result
            bool saved = false;
            if (m_Job.hdr32)
            {
                if (FIBITMAP* bitmap = entry->calcHdrImage(m_Job.snapshot, &failure))
                {
                    name = beginSaving(title);
                    const CExposureSeries* series = entry->series();
                    // The writer does not take over the bitmap: it is unloaded here whether or not
                    // the save succeeded.
                    saved = CImageWriter::writeImageFile32(folder + QLatin1Char('/') + name, series->m_iWidth,
                                                           series->m_iHeight, bitmap);
                    FreeImage_Unload(bitmap);
                }
            }
            else if (const std::uint16_t* buffer = entry->calcResultImage(m_Job.snapshot, &failure))
            {
                // The buffer is the process-wide one and is not freed here; it has to be written
                // before the next entry's calculation uses it again.
                name = beginSaving(title);
                CExposureSeries* series = entry->series();
                const CExposure* master = series->GetMaster();
                saved = CImageWriter::writeImageFile(
                    folder + QLatin1Char('/') + name, buffer, 100, false, nullptr, series->m_iWidth,
                    series->m_iHeight, master ? master->GetFilePath() : QString(), nullptr, series);
            }
            // An empty name means that there was no result to save; a name without saved means
            // that the writer failed.
            if (saved)
                ++m_iWritten;
            else if (!name.isEmpty())
            {
                // Named with its path and the writer's words, as the picture save names it.
                const QString reason = ImageWriting::LastSaveFailure();
                reportNotWritten(
                    BatchWrittenName(name), reason,
                    ImageWriting::FailedSaveText(folder + QLatin1Char('/') + BatchWrittenName(name), reason));
            }
            else
            {
                // A load whose helper the end took away is no damage to the file.
                const bool ended = failure == EBatchFailure::Stopped ||
                                   (failure == EBatchFailure::NotLoaded && SessionWorkAskedToStop());
                const QString reason =
                    ended ? tr("Die Berechnung wurde beim Beenden des Programms abgebrochen, es wurde "
                               "keine Datei geschrieben.")
                    : failure == EBatchFailure::NotLoaded
                        ? tr("Die Bilddatei konnte nicht geladen werden, es wurde keine Datei geschrieben.")
                        : tr("Zu wenig Arbeitsspeicher");
                reportNotWritten(title, reason, title + QStringLiteral(": ") + reason);
            }
            // Failed entries add their time and count as processed too, so the average behind the
            // estimate covers each checked entry tried.
            t += m_fnElapsedMs(t0);
            ++p;
            SetProgressText(kStep, BatchRemainingTimeText(p, c, t), 1);
        }
        // Sent for unchecked entries as well, and after a failed save. With n = 4 the fraction
        // below runs 0.25, 0.5, 0.75, 1.
        emit removeBatchExposure(quint32(i));
        SetProgressFraction(kStep, 1.0f - float(i) / float(n));
    }
    // The user reads how many of the files were written, beside the reports of those that were not.
    SetProgressText(kStep, BatchWrittenText(m_iWritten, m_iTotal), 1);
    // The window reads the counts once the thread has ended (finished, isRunning, wait): hand-overs
    // inside Qt's library that the sanitizer cannot see.
    RaceCheckRelease(this);
}
