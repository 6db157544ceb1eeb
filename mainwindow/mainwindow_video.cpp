/*
 * Exports a before-and-after comparison of the picture on screen and the series result, as a movie
 * or as a web page with a folder of frames, and runs the video save dialog. Both exports fetch two
 * pictures of equal size, allocate buffers, ask for a target, then compose, scale and write one
 * JPEG per frame. The movie treats its JPEGs as temporary files, while the web page keeps them.
 * Missing pictures, failed allocations and cancelled dialogs end an export before its progress run
 * starts.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/beforeafter.h"
#include "document/cropdata.h"
#include "engine/core/workbuffers.h"
#include "engine/image/resample.h"
#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "mainwindow/savequestions.h"
#include "services/progress.h"
#include "tools/crop/geometrytools.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>

#include <iostream>
#include <memory>
#include <new>

// The before-and-after exports: a QuickTime movie of fourteen frames and a web page that shows them
// in a loop, plus the video save dialog.

namespace
{
// Key of the progress step that both exports report to; adding the step, moving its fraction and
// sending its message must use the same value. The frame loops are bounded by kFrameCount instead.
constexpr int kProgressStep = 14;

using Samples = std::unique_ptr<std::uint16_t[]>;

// A failed allocation gives null instead of an exception, and so do zero samples, which leaves
// callers a single test. The samples are not initialised, so a buffer must be filled before it is
// read.
Samples TryAllocate(std::size_t samples)
{
    return Samples(samples ? new (std::nothrow) std::uint16_t[samples] : nullptr);
}

// Program name, date and time as the exports name their files.
QString DatedName(const QString& separator)
{
    const QDate d = QDate::currentDate();
    // The colons of the time are removed because Windows does not allow them in file names;
    // 14:05:09 becomes 140509.
    return QCoreApplication::translate("Program", "VERSION_NAME VELORIN") + separator +
           QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) + QStringLiteral("_") +
           QTime::currentTime().toString(Qt::TextDate).remove(QLatin1Char(':'));
}
} // namespace

// Succeeds if both pictures exist and share one positive size, since ComposeFrame gets a single
// width and height for the two. The size handed back is the series' own; a displayed picture of
// 3000 by 2000 beside a series of 6000 by 4000 gives false.
bool HDRMainWindow::beforeAfterSources(const std::uint16_t*& displayed, const std::uint16_t*& series,
                                       int& width, int& height) const
{
    int dw = 0, dh = 0;
    displayed = getDisplayedImage(dw, dh);
    // The look result may have a size of its own; the exports need both pictures alike.
    int rw = 0, rh = 0;
    // Comparing the pointers tells whether the picture on screen is the look result itself; if so,
    // that result's size replaces the one from getDisplayedImage.
    if (displayed && displayed == getResultImage(rw, rh))
    {
        dw = rw;
        dh = rh;
    }
    series = getSeriesResult(width, height);
    return displayed && series && width > 0 && height > 0 && dw == width && dh == height;
}

// A results folder set in the options wins over the folder of the last save; saveVideo tries the
// two in the opposite order.
QString HDRMainWindow::exportStartFolder() const
{
    QString folder = getLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    return results.isEmpty() ? folder : results;
}

void HDRMainWindow::writeVideo(int quality, QString title, QString author)
{
    using namespace BeforeAfter;
    MP_FreeScratchBuffer();
    const std::uint16_t* displayed = nullptr;
    const std::uint16_t* series = nullptr;
    int w = 0, h = 0;
    if (!beforeAfterSources(displayed, series, w, h)) return;
    const QRect picture = VideoPictureRect(w, h);
    Samples composite = TryAllocate(std::size_t(w) * std::size_t(h) * 3);
    Samples scaled = TryAllocate(std::size_t(picture.width()) * std::size_t(picture.height()) * 3);
    Samples canvas = TryAllocate(std::size_t(kCanvasWidth) * kCanvasHeight * 3);
    // Tested before the dialog, so nobody picks a name for an export that cannot run.
    if (!composite || !scaled || !canvas) return;

    // The movie is written as the chosen name with ".mov" added where it has none.
    const QString chosen = AskResultFileName(
        this, tr("Video speichern"), exportStartFolder() + QLatin1Char('/') + DatedName(QStringLiteral("_")),
        QStringLiteral(";;Quicktime (*.mov)"), nullptr, PhotoFilesOf(currentSeries()),
        [](const QString& name) { return QStringList{MovieFileName(name)}; });
    if (chosen.isEmpty()) return;
    recordStatistic(QStringLiteral("m_iVideoCreated"), 1);

    SCropData caption;
    caption.Reset();
    caption.bCropped = true;
    caption.bTextBottom = true;
    caption.bTextBackground = true;
    caption.iTextSize = 0;
    caption.strText = CaptionText(title, author);

    HDRProgressThread run(1, 0);
    AddProgressStep(kProgressStep, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
    QDir().mkpath(m_sUserDataPath);

    QStringList frames;
    for (int k = 0; k < kFrameCount; ++k)
    {
        ComposeFrame(k, displayed, series, w, h, composite.get());
        // The source rectangle leaves out 3 percent at each edge; at a width of 6000 it runs from
        // 180 to 5820. The web animation passes the whole picture here.
        MP_MT_ScaleImage(float(picture.width()), float(picture.height()), float(picture.width()), float(w),
                         float(h), 0.03f * float(w), 0.03f * float(h), 0.97f * float(w), 0.97f * float(h),
                         composite.get(), scaled.get());
        // TryAllocate leaves the canvas uninitialised and the rows copied below cover the picture
        // rectangle alone, so zeros are needed to make the border black.
        std::fill_n(canvas.get(), std::size_t(kCanvasWidth) * kCanvasHeight * 3, std::uint16_t(0));
        const std::size_t row = std::size_t(picture.width()) * 3;
        // The canvas has its own row length, so rows are copied one by one. With the picture at x
        // 10 and y 60, its row 2 starts at sample (62 * kCanvasWidth + 10) * 3. The rectangle must
        // lie inside the canvas.
        for (int y = 0; y < picture.height(); ++y)
            std::copy_n(scaled.get() + row * std::size_t(y), row,
                        canvas.get() +
                            (std::size_t(picture.y() + y) * kCanvasWidth + std::size_t(picture.x())) * 3);
        // The number is appended directly, so m_sUserDataPath has to end in a separator for the
        // frames to land in that folder.
        const QString frame = m_sUserDataPath + QString::asprintf("%04d.jpg", k);
        writeImageFile(frame, canvas.get(), quality, false, nullptr, kCanvasWidth, kCanvasHeight, QString(),
                       &caption);
        frames << frame;
        // The frames fill the bar up to 0.995, the seventh of fourteen giving 0.4975; the rest is
        // left for writing the movie.
        SetProgressFraction(kProgressStep, float(k + 1) / float(kFrameCount) * 0.995f);
    }

    const QString movie = MovieFileName(chosen);
    const bool written = WriteQuickTimeMovie(movie, frames);
    // The frames go whether or not the movie was written, but not before WriteQuickTimeMovie has
    // returned, as it is given their paths.
    for (const QString& frame : frames)
        if (QFile::exists(frame))
        {
            const bool removed = QFile::remove(frame);
            std::cout << "Removed: " << removed << " - " << frame.toLocal8Bit().constData() << std::endl;
        }
    if (written)
    {
        SetProgressFraction(kProgressStep, 1.0f);
        GUI::OpenUrl(QUrl::fromLocalFile(movie));
    }
    else
    {
        // A viewer opened on a movie that is not there would only show its own error.
        SendProgressMessage(kProgressStep,
                            tr("Das Video konnte nicht gespeichert werden.") + QLatin1Char(' ') + movie, 2,
                            1.0f);
    }
}

void HDRMainWindow::writeWebAnimation(int quality, QString title, QString author)
{
    using namespace BeforeAfter;
    MP_FreeScratchBuffer();
    const std::uint16_t* displayed = nullptr;
    const std::uint16_t* series = nullptr;
    int w = 0, h = 0;
    if (!beforeAfterSources(displayed, series, w, h)) return;
    const QSize size = WebFrameSize(w, h);
    Samples composite = TryAllocate(std::size_t(w) * std::size_t(h) * 3);
    Samples frame = TryAllocate(std::size_t(size.width()) * std::size_t(size.height()) * 3);
    if (!composite || !frame) return;

    const QString folder = GUI::GetExistingDirectory(this, tr("Speicherpfad auswählen"), exportStartFolder());
    if (folder.isEmpty()) return;
    // Without a crop window the frames go out as they are.
    SCropWindowResult crop;
    // Cleared up front so that the export goes on when no geometry tools are installed to fill in
    // a result.
    crop.bCancelled = false;
    if (GeometryToolsInstalled()) crop = GeometryTools().ShowCropWindow(0);
    if (crop.bCancelled) return;
    // Points into the local crop result, which outlives the frame loop. A result with neither a
    // crop nor a text passes null.
    SCropData* cropData =
        crop.CropData.bCropped || !crop.CropData.strText.isEmpty() ? &crop.CropData : nullptr;
    recordStatistic(QStringLiteral("m_iWebAnimCreated"), 1);

    HDRProgressThread run(1, 0);
    AddProgressStep(kProgressStep, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));
    const QString target = folder + QLatin1Char('/') + DatedName(QStringLiteral("_html_"));
    const QString sequence = target + QStringLiteral("/ImageSequence");
    // mkpath creates the parent folder as well, and Web.html is later saved there.
    QDir().mkpath(sequence);

    for (int k = 0; k < kFrameCount; ++k)
    {
        ComposeFrame(k, displayed, series, w, h, composite.get());
        MP_MT_ScaleImage(float(size.width()), float(size.height()), float(size.width()), float(w), float(h),
                         0.0f, 0.0f, float(w), float(h), composite.get(), frame.get());
        writeImageFile(sequence + QString::asprintf("/%04d.jpg", k), frame.get(), quality, false, nullptr,
                       size.width(), size.height(), QString(), cropData);
        SetProgressFraction(kProgressStep, float(k + 1) / float(kFrameCount) * 0.995f);
    }

    SWebPage page;
    page.pageTitle = QStringLiteral("%1 %2 - %3")
                         .arg(QCoreApplication::translate("Program", "VERSION_NAME VELORIN"),
                              QCoreApplication::translate("Program", "VELORIN VERSION_PRO"),
                              QStringLiteral("V1.22.03534"));
    page.title = title;
    page.author = author;
    page.homepage = getHomepageURL();
    page.dateTime = QDate::currentDate().toString(Qt::TextDate) + QStringLiteral(", ") +
                    QTime::currentTime().toString(Qt::TextDate);
    page.createdWith = tr("Erstellt mit");
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves no half-finished page. The page is opened after open, write and commit have all
    // succeeded.
    QSaveFile html(target + QStringLiteral("/Web.html"));
    if (html.open(QIODevice::WriteOnly) && html.write(WebPageText(page)) >= 0 && html.commit())
    {
        SetProgressFraction(kProgressStep, 1.0f);
        GUI::OpenUrl(QUrl::fromLocalFile(html.fileName()));
    }
    SetProgressFraction(kProgressStep, 1.0f);
}

void HDRMainWindow::saveVideo(QString filePath)
{
    if (!m_bVideoLoaded) return;
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviews();
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->saveOptimizerTrends();
    if (!filePath.isEmpty()) return;

    QString folder = getLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    if (folder.isEmpty() && m_pOptionsWindow) folder = m_pOptionsWindow->getResultsPath();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QString filter = readLastVideoFileFilter();
    const QString chosen = GUI::GetSaveFileName(
        this, tr("Video speichern"), folder + QLatin1Char('/') + tr("Mein Video"), m_sVideoFilter, &filter);
    // The filter is stored even after a cancelled dialog. The folder is remembered only for a
    // chosen file, and not while the options hold a single path.
    writeLastVideoFileFilter(filter);
    if (!chosen.isEmpty() && (!m_pOptionsWindow || m_pOptionsWindow->getSinglePath().isEmpty()))
        setLastSaveFormatValue(chosen, QStringLiteral("lastDialogPath"), true);
}
