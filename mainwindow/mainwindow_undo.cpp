/*
 * Saves the work on screen as numbered undo points and brings one back by opening its project file
 * through the same openProject that loads a project by path. m_iUndoLevel ties the parts together:
 * saving raises it first and uses it as the folder number, getUndo takes back the point it names,
 * and -1 means there is none. Saving and loading both borrow window and engine state, such as the
 * project path and the file compression, and hand it back afterwards. Where a timeline dock
 * exists, it holds the entries and picks the points a clean-up removes.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "engine/core/settings.h"
#include "engine/image/resample.h"
#include "gui/hdrdialogs.h"
#include "helper/inifile.h"
#include "mainwindow/hdrtimelinedock.h"
#include "services/programsettings.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTime>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>
#include <vector>

// Undo points: a project of the current document in a numbered per-user folder with a preview, a
// thumbnail and a caption, shown by the timeline dock.

namespace
{
// Three samples per pixel make 160 * 120 * 3 = 57600 samples, stored as 115200 bytes in undo.dat.
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
constexpr int kThumbSamples = kThumbWidth * kThumbHeight * 3;

// The date as the interface language writes it, in digits, so that the caption fits its entry's
// title whole.
QString Caption()
{
    return InterfaceLocale().toString(QDate::currentDate(),
                                      QCoreApplication::translate("HDRMainWindow", "dd.MM.yyyy")) +
           QStringLiteral(" - ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

// The thumbnail as the file stores it: little-endian samples, under a temporary name until whole.
bool WriteThumbnail(const QString& path, const std::uint16_t* thumbnail)
{
    // The bytes may start uninitialized because the loop below writes both bytes of each sample.
    QByteArray bytes(kThumbSamples * 2, Qt::Uninitialized);
    for (int i = 0; i < kThumbSamples; ++i)
        qToLittleEndian(thumbnail[i], bytes.data() + 2 * i);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write, for example on a full disk, drops the temporary file, so a file already at
    // this path stays as it was.
    if (file.write(bytes) != bytes.size())
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Allocate uses new[], so its memory has to be released with delete[].
template <typename T> struct SFreeArray
{
    void operator()(T* p) const { delete[] p; }
};
template <typename T> using Buffer = std::unique_ptr<T[], SFreeArray<T>>;

// Gives an empty pointer instead of throwing when memory runs out, so callers must test the
// result. The elements are not initialized.
template <typename T> Buffer<T> Allocate(std::size_t count)
{
    return Buffer<T>(new (std::nothrow) T[count]);
}
} // namespace

// ---- pure rules ----

void HDRMainWindow::UndoPreviewSizeForScreen(int screenWidth, int& width, int& height)
{
    // Integer division drops the remainder: a screen 1366 wide gives 273, and 273 * 3 / 4 gives
    // 204. A screen 1920 wide gives 384 x 288.
    width = screenWidth / 5;
    height = width * 3 / 4;
}

void HDRMainWindow::undoPreviewSize(int& width, int& height)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the width counts as 0 and both sizes become 0, which saveUndo takes as a
    // reason to make no pictures.
    UndoPreviewSizeForScreen(screen ? screen->geometry().width() : 0, width, height);
}

// Only ever shrinks: an image that already fits keeps its size. The result never exceeds the
// preview on either side, and saveUndo relies on that when it copies the picture into the canvas.
void HDRMainWindow::FitUndoPreview(int width, int height, int previewWidth, int previewHeight, int& fitWidth,
                                   int& fitHeight)
{
    // The largest size reachable by repeated factors of 0.9999 that fits, found by the exponent
    // rather than by stepping (a large image takes tens of thousands of steps).
    double fw = width;
    double fh = height;
    if (fw > previewWidth || fh > previewHeight)
    {
        // The side that overshoots more decides, so that both sides fit with one common factor.
        // The lower bound of 1 keeps the division defined for a preview size of 0.
        const double ratio = std::max(fw / std::max(previewWidth, 1), fh / std::max(previewHeight, 1));
        // Two steps are held back so that rounding in the logarithm cannot shrink too far; the
        // loop below does the rest. For 3840 x 2160 into 384 x 288 the ratio is 10, the logarithm
        // gives 23024, and 23022 steps are taken at once. The loop then goes from about 384.1 to
        // 383.99 in three more.
        long steps = std::max(0L, static_cast<long>(std::floor(std::log(ratio) / -std::log(0.9999))) - 2);
        float sw = static_cast<float>(fw * std::pow(0.9999, double(steps)));
        float sh = static_cast<float>(fh * std::pow(0.9999, double(steps)));
        while (sw > float(previewWidth) || sh > float(previewHeight))
        {
            sw *= 0.9999f;
            sh *= 0.9999f;
        }
        fw = sw;
        fh = sh;
    }
    // Rounds to the nearest pixel, so 383.99 becomes 384. The value is at most the whole-numbered
    // preview size, so rounding cannot push it past that size.
    fitWidth = static_cast<int>(std::floor(fw + 0.5));
    fitHeight = static_cast<int>(std::floor(fh + 0.5));
}

// The name carries the number of points rather than the index: level 0 gives UndoLaden01, level 9
// gives UndoLaden10, and from level 10 on UndoLaden10p stands for all higher ones.
QString HDRMainWindow::UndoLevelIconName(int level)
{
    if (level < 0) return QStringLiteral("UndoLaden");
    if (level >= 10) return QStringLiteral("UndoLaden10p");
    return QString::asprintf("UndoLaden%02d", level + 1);
}

// clearUndo deletes what this accepts, so the pattern is anchored at both ends: temp0 and temp12
// match, while temp, template and mytemp3 do not.
bool HDRMainWindow::IsUndoFolderName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^temp[0-9]+$"));
    return pattern.match(name).hasMatch();
}

// ---- level, action and dock ----

HDRTimelineDockWidget* HDRMainWindow::timelineDock() const
{
    return m_pTimelineDock;
}

// Keeps the level and the undo action in step. Any negative level is stored as -1, which disables
// the action, and the level is stored even when there is no action yet.
void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (!getUndoAct) return;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    getUndoAct->setIcon(QIcon::fromTheme(UndoLevelIconName(m_iUndoLevel), QIcon()));
}

void HDRMainWindow::syncTimelineAction()
{
    if (!m_pTimelineDock || !timelineWindowAct) return;
    const bool hasEntries = m_pTimelineDock->entryCount() > 0;
    // trigger() flips the checked state, so it may run only when that state differs from what the
    // entries call for.
    if (hasEntries == timelineWindowAct->isChecked()) return;
    if (timelineWindowAct->isEnabled())
    {
        timelineWindowAct->trigger();
        return;
    }
    // A disabled action does not trigger, yet the dock must still follow its entries.
    timelineWindowAct->setChecked(hasEntries);
    // setChecked does not emit triggered, so the slot has to be called by hand here.
    OnTimelineWindowAct();
}

void HDRMainWindow::clearTimelineEntries()
{
    if (m_pTimelineDock) m_pTimelineDock->clearEntries();
}

void HDRMainWindow::addTimelineEntry(const std::uint16_t* thumbnail, int width, int height, int index,
                                     const QString& text, bool current)
{
    if (m_pTimelineDock) m_pTimelineDock->addEntry(thumbnail, width, height, index, text, current);
}

void HDRMainWindow::setTimelineDockDefaultSize()
{
    if (m_pTimelineDock) m_pTimelineDock->setDefaultSize(true);
}

// ---- setting, loading and taking back ----

void HDRMainWindow::setUndo()
{
    // The point is saved before the clean-up looks at the limits, so the space it takes is already
    // accounted for.
    saveUndo();
    cleanupUndoPoints(true);
}

// Writes point number m_iUndoLevel + 1. The project goes first, then the preview, thumbnail and
// caption. Failures on the way are only logged, so the steps at the end that restore the borrowed
// state are still reached.
void HDRMainWindow::saveUndo()
{
    const QString projectPath = m_sProjectPath;
    const bool saveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    // An undo point is no save of the project: the work keeps its mark.
    const int modified = MP_UI_GetResultModified();
    const int undoSave = MP_UI_GetUndoSave();
    // Switched off while the point is written and put back near the end, so a value set before the
    // call survives it.
    MP_UI_SetUndoSave(0);

    // Raised before anything is written, because the new level is also the folder number: from -1
    // the first point goes to temp0.
    setUndoLevel(m_iUndoLevel + 1);
    const int n = m_iUndoLevel;
    m_iChangeCounter = 2;
    m_bIsActualProjectUndo = true;
    const QString folder = m_sUserDataPath + QString::asprintf("temp%d/", n);
    // A folder left by an earlier run under this number would mix its files into the new point.
    removeDir(folder);
    QDir().mkpath(folder);
    // writeProject takes no path, so the member is pointed at the undo folder for the time being.
    // The user's own path is kept in projectPath and returns at the end.
    m_sProjectPath = folder + QStringLiteral("undo.velorinProject");

    // Both settings are overridden just for writeProject and restored right after it. loadUndo
    // opens the point with the same compression value of 1.
    const int compression = MP_UI_GetFileCompression();
    const int parallel = MP_UI_GetParallelJobs();
    MP_UI_SetFileCompression(1);
    MP_UI_SetParallelJobs(1);
    if (!writeProject())
        std::cout << "HDRMainWindow::saveUndo -> project of point " << n << " not written" << std::endl;
    MP_UI_SetFileCompression(compression);
    MP_UI_SetParallelJobs(parallel);
    MP_UI_SetResultModified(modified);

    if (getUndoAct) getUndoAct->setEnabled(true);
    if (saveProjectAct) saveProjectAct->setEnabled(saveEnabled);

    int w = 0;
    int h = 0;
    const std::uint16_t* image = getDisplayedImage(w, h);
    int pw = 0;
    int ph = 0;
    undoPreviewSize(pw, ph);
    // Without a picture on screen the point keeps its project but gets no pictures or entry.
    if (image && w > 0 && h > 0 && pw > 0 && ph > 0)
    {
        int fw = 0;
        int fh = 0;
        FitUndoPreview(w, h, pw, ph, fw, fh);
        // A very flat image can round to nothing: 10000 x 1 shrunk to a width of 384 has a height
        // of 0.04, which becomes 0. One row is kept so that the buffer and the scaling have
        // something to work on.
        fw = std::max(fw, 1);
        fh = std::max(fh, 1);
        auto scaled = Allocate<std::uint16_t>(std::size_t(fw) * std::size_t(fh) * 3);
        auto canvas = Allocate<std::uint16_t>(std::size_t(pw) * std::size_t(ph) * 3);
        auto thumbnail = Allocate<std::uint16_t>(kThumbSamples);
        // If one of the three buffers cannot be allocated, the point keeps its project and goes
        // without pictures and entry.
        if (scaled && canvas && thumbnail)
        {
            MP_MT_ScaleImage(float(fw), float(fh), float(fw), float(w), float(h), 0.0f, 0.0f, float(w),
                             float(h), image, scaled.get());
            const int background = MP_UI_GetBackgroundColor();
            // The colour is read as 0xRRGGBB and each 8-bit part is moved to the upper byte of a
            // 16-bit sample: 0x80 becomes 32768 and 0xFF becomes 65280.
            const std::uint16_t r = std::uint16_t(((background >> 16) & 0xFF) * 256);
            const std::uint16_t g = std::uint16_t(((background >> 8) & 0xFF) * 256);
            const std::uint16_t b = std::uint16_t((background & 0xFF) * 256);
            for (std::size_t i = 0; i < std::size_t(pw) * std::size_t(ph); ++i)
            {
                canvas[3 * i] = r;
                canvas[3 * i + 1] = g;
                canvas[3 * i + 2] = b;
            }
            // Centres the picture: 384 x 216 in a canvas of 384 x 288 leaves 36 rows above and 36
            // below. An odd rest puts the extra pixel on the right or at the bottom. The offsets
            // cannot be negative because the fitted size is never larger than the canvas.
            const int x0 = (pw - fw) / 2;
            const int y0 = (ph - fh) / 2;
            // Copied row by row because the rows differ in length: fw * 3 samples in the scaled
            // picture, pw * 3 in the canvas.
            for (int y = 0; y < fh; ++y)
                std::copy_n(scaled.get() + std::size_t(y) * fw * 3, std::size_t(fw) * 3,
                            canvas.get() + (std::size_t(y0 + y) * pw + x0) * 3);
            if (!writeImageFile(folder + QStringLiteral("undo.pn8"), canvas.get(), 98, false, nullptr, pw, ph,
                                QString(), nullptr))
                std::cout << "HDRMainWindow::saveUndo -> undo.png not written" << std::endl;
            // Scaled from the finished canvas, not from the image, so the thumbnail shows the same
            // margins. Canvas and thumbnail are both about 4:3, so the picture is not distorted.
            MP_MT_ScaleImage(float(kThumbWidth), float(kThumbHeight), float(kThumbWidth), float(pw),
                             float(ph), 0.0f, 0.0f, float(pw), float(ph), canvas.get(), thumbnail.get());
            if (!WriteThumbnail(folder + QStringLiteral("undo.dat"), thumbnail.get()))
                std::cout << "HDRMainWindow::saveUndo -> undo.dat not written" << std::endl;
            // One time for the entry and its file, so a second that ticks over between them cannot
            // make the entry differ from what the point stores.
            const QString text = Caption();
            addTimelineEntry(thumbnail.get(), kThumbWidth, kThumbHeight, n, text, true);
            CIniFile caption(folder + QStringLiteral("datetime.ini"), CIniFile::Start::Empty);
            caption->setValue(QStringLiteral("datetime"), text);
            if (!caption.Commit())
                std::cout << "HDRMainWindow::saveUndo -> datetime.ini not written" << std::endl;
        }
    }

    recordStatistic(QStringLiteral("m_iUndoSaved"), 1);
    m_bIsActualProjectUndo = false;
    MP_UI_SetUndoSave(undoSave);
    // The path returns before updateWindowTitle runs, so the title is refreshed while the member
    // names the user's project again.
    m_sProjectPath = projectPath;
    updateWindowTitle();
    syncTimelineAction();
}

// Replaces the work on screen with point n but leaves the numbering alone: with points 0 to 4,
// loading point 1 keeps the level at 4, and the next save goes to temp5. The point itself stays on
// disk.
void HDRMainWindow::loadUndo(int n)
{
    const QString projectPath = m_sProjectPath;
    const bool saveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    const QString folder = m_sUserDataPath + QString::asprintf("temp%d/", n);
    const QString path = folder + QStringLiteral("undo.velorinProject");
    // The document on screen goes only for a point that can be read: a refusal after the reset
    // would leave the window empty.
    if (const QString reason = unreadableProjectReason(path); !reason.isEmpty())
    {
        // Only the caption is wanted, for the message below; the thumbnail is read along with it
        // and dropped.
        std::vector<std::uint16_t> thumbnail;
        QString text;
        HDRTimelineDockWidget::ReadPoint(folder, thumbnail, text);
        // Users count from 1, so the point in temp0 is named as number 1. The caption is added
        // when the point has one.
        const QString point = text.isEmpty() ? tr("Der Undo-Punkt %1").arg(n + 1)
                                             : tr("Der Undo-Punkt %1 („%2“)").arg(n + 1).arg(text);
        HDRMessageBox box(this, QMessageBox::Warning, tr("Undo-Punkt nicht geladen"),
                          tr("%1 konnte nicht gelesen werden: %2").arg(point, reason), QString(), tr("Ok"));
        box.exec();
        return;
    }

    // Going back to an undo point does not ask about the work it replaces.
    MP_UI_SetResultModified(0);
    const int compression = MP_UI_GetFileCompression();
    MP_UI_SetFileCompression(1);
    // Both are noted before the reset and put back after the project is open, so neither step can
    // change the numbering. Without a dock the level stands in for the newest index.
    const int newestIndex = m_pTimelineDock ? m_pTimelineDock->newestUndoIndex() : m_iUndoLevel;
    const int level = m_iUndoLevel;

    // The lock covers only the reset and is lifted again before openProject runs.
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(true, false);
    resetProject();
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(false, false);
    openProject(path);

    if (m_pTimelineDock) m_pTimelineDock->setNewestUndoIndex(newestIndex);
    m_iUndoLevel = level;
    MP_UI_SetFileCompression(compression);
    if (getUndoAct) getUndoAct->setEnabled(true);
    if (saveProjectAct) saveProjectAct->setEnabled(saveEnabled);
    recordStatistic(QStringLiteral("m_iUndoLoaded"), 1);
    // Without this a later save of the project could go into the undo folder instead of the user's
    // own file.
    m_sProjectPath = projectPath;
    // The work on screen is now the point's, which no project save holds.
    markWorkChanged();
    if (m_pTimelineDock) m_pTimelineDock->updateInfo();
}

// Takes back the newest point and uses it up, unlike loadUndo, which keeps it. loadUndo reports no
// result, so the removal follows in either case.
void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0) return;
    // Has to be set before loadUndo, because the reset takes place inside that call.
    if (m_pTimelineDock) m_pTimelineDock->keepEntriesOnce();
    loadUndo(m_iUndoLevel);
    if (m_pTimelineDock)
        m_pTimelineDock->removeUndoPoint(m_iUndoLevel);
    else
    {
        // Without a dock the folder and the level are handled here. Taking back point 0 brings the
        // level to -1 and disables the action.
        removeDir(m_sUserDataPath + QString::asprintf("temp%d", m_iUndoLevel));
        setUndoLevel(m_iUndoLevel - 1);
    }
}

// ---- clean-up ----

void HDRMainWindow::clearUndo()
{
    // The names are collected before anything is deleted, so removing folders cannot disturb the
    // loop.
    const QStringList names =
        QDir(m_sUserDataPath).entryList(QDir::NoDotAndDotDot | QDir::AllDirs | QDir::Hidden, QDir::Unsorted);
    {
        // The inner block ends the progress run before the timeline entries are cleared.
        HDRProgressThread run(1, 0);
        AddProgressStep(17, 0);
        SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        for (int i = 0; i < names.size(); ++i)
        {
            // Only the numbered undo folders: other folders of the user merely containing "temp" stay.
            if (IsUndoFolderName(names[i]))
            {
                const QString path = m_sUserDataPath + names[i];
                removeDir(path);
                std::cout << "removeDir: " << path.toLocal8Bit().constData() << std::endl;
            }
            // Folders that are skipped count as progress too. With no folders the loop does not
            // run, so there is no division by zero.
            SetProgressFraction(17, float(i + 1) / float(names.size()));
        }
    }
    clearTimelineEntries();
}

// Removes old points once the dock reports that the limits are exceeded. Without a dock nothing is
// removed. The question appears only if the caller asks for it and the options allow it, and
// answering no keeps the points.
void HDRMainWindow::cleanupUndoPoints(bool ask)
{
    if (!m_pTimelineDock) return;
    const auto limits = [this](int& maxPoints, double& minFree)
    {
        // Without an options window the number of points is practically unlimited, and only the
        // default for free space remains.
        maxPoints = m_pOptionsWindow ? m_pOptionsWindow->getUndoAmount() : 0x7FFFFFF;
        minFree = m_pOptionsWindow ? m_pOptionsWindow->options().values().undoSafetyMem : 1.0;
    };
    int maxPoints = 0;
    double minFree = 0.0;
    limits(maxPoints, minFree);
    const int count = m_pTimelineDock->countUndoPointsToRemove(maxPoints, minFree);
    if (count <= 0) return;
    const bool safetyQueries =
        m_pOptionsWindow == nullptr || m_pOptionsWindow->options().values().autoSafeBox;
    if (ask && safetyQueries)
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen "
                             "Sie die Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setDefaultYes();
        box.exec();
        if (!box.isYes()) return;
    }
    HDRProgressThread run(1, 0);
    AddProgressStep(17, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    // Read again because the options may have changed while the question was open. The count is
    // still the one found before it.
    limits(maxPoints, minFree);
    m_pTimelineDock->removeOldestUndoPoints(maxPoints, minFree, count);
}
