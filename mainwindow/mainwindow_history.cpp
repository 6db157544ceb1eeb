// The history: an entry for every project saved and every image series loaded, with a thumbnail of
// the picture on screen, numbered by a running index and kept within fixed limits; and the browser's
// way back to them.
#include "mainwindow/hdrmainwindow.h"

#include "mainwindow/hdrhistoryview.h"

#include "document/cameradescription.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/image/resample.h"
#include "helper/inifile.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <new>

namespace
{
// Written into each new entry and compared when an entry is validated or reopened. Entries with
// another number are neither listed nor loaded.
constexpr int kProductFamily = 7;
// Thumbnails hold about this many pixels, in the aspect ratio of the picture on screen.
constexpr float kThumbnailPixels = 50000.0f;
// CreateHistoryLists registers its progress step under this number and reports fractions under it,
// so both uses must agree.
constexpr int kListProgressStep = 27;

// Zero-based key of one image path: k = 3 gives "ImagePath_00003". Writer and readers both build
// their keys here, so a change of format makes existing image entries unreadable.
QString ImagePathKey(int k)
{
    return QString::asprintf("ImagePath_%05d", k);
}

// Reads a whole number and returns the fallback both for a missing key and for a value that is no
// number, such as "abc". The range is not checked; callers clamp where it matters.
int IntValue(const QSettings& settings, const QString& key, int fallback)
{
    bool ok = false;
    const int value = IniValue(settings, key, fallback).toInt(&ok);
    return ok ? value : fallback;
}

// The number of image keys worth reading: an entry file is outside input, and a count far beyond
// the keys it holds would only produce empty paths.
int ImageKeyCount(const QSettings& settings, int images)
{
    // A count of 1000000 in a file with 9 keys becomes 9. A negative count passes through
    // unchanged: the path loop then does not run, and removeDuplicateHistoryEntries raises it to
    // 0.
    return std::min(images, int(settings.allKeys().size()));
}

// The values two entries are compared by when a new one arrives.
struct SEntryKey
{
    bool project = false;
    // The count as stored in the entry, which can differ from the number of paths read below.
    int images = 0;
    QString projectPath;
    QStringList imagePaths;

    // Reads exactly pathCount paths. A missing key adds an empty string, so two entries read with
    // the same pathCount have lists of equal length.
    SEntryKey(const QString& entryFile, int pathCount)
    {
        const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
        const QSettings& settings = *read;
        project = IniValue(settings, QStringLiteral("IsProject"), false).toBool();
        images = IntValue(settings, QStringLiteral("Images"), 0);
        projectPath = settings.value(QStringLiteral("ProjectPath")).toString();
        for (int k = 0; k < pathCount; ++k)
            imagePaths.append(settings.value(ImagePathKey(k)).toString());
    }
};

// Leaves the project mark at 0 while an entry is reopened, so the reopening writes no entry of its
// own, and sets it back however the reopening ends.
class HistoryReopening
{
public:
    // addHistoryEntry returns at once unless the mark is 1, which is how the 0 suppresses the
    // entry. Copying is deleted because the destructor of a copy would set the mark back too
    // early.
    HistoryReopening() { MP_UI_SetIsProject(0); }
    ~HistoryReopening() { MP_UI_SetIsProject(1); }
    HistoryReopening(const HistoryReopening&) = delete;
    HistoryReopening& operator=(const HistoryReopening&) = delete;
};
} // namespace

// Ends in a slash because callers append file names directly. m_sUserDataPath has to bring its own
// trailing separator, since none is inserted here.
QString HDRMainWindow::historyFolder() const
{
    return m_sUserDataPath + QStringLiteral("History/");
}

bool HDRMainWindow::isHistoryEntryValid(int n) const
{
    return isHistoryFileValid(historyFolder() + HistoryEntryFileName(n));
}

QString HDRMainWindow::HistoryEntryFileName(int n)
{
    // Pads the number to nine digits: 42 gives "hist_000000042.ini". historyEntryNumbers accepts
    // exactly this form, so the two must change together.
    return QString::asprintf("hist_%09d.ini", n);
}

QString HDRMainWindow::HistoryThumbnailPath(const QString& entryFile)
{
    // Accepts both kinds of separator by cutting after the later one. Without a separator both
    // searches give -1, the folder part is empty and the whole text is the name.
    const int slash =
        int(std::max(entryFile.lastIndexOf(QLatin1Char('/')), entryFile.lastIndexOf(QLatin1Char('\\'))));
    const QString folder = entryFile.left(slash + 1);
    QString name = entryFile.mid(slash + 1);
    // Changes the prefix and the extension and keeps the number, so "hist_000000042.ini" leads to
    // "image_000000042.png". A part that does not match stays as it is.
    if (name.startsWith(QLatin1String("hist_"))) name.replace(0, 5, QStringLiteral("image_"));
    if (name.endsWith(QLatin1String(".ini"))) name.replace(name.size() - 4, 4, QStringLiteral(".png"));
    return folder + name;
}

int HDRMainWindow::readHistoryIndex() const
{
    // The index is rewritten with the same length for every entry, often just before it is read.
    const auto settings = ReadIniFromDisk(historyFolder() + QStringLiteral("index.ini"));
    // A missing or unreadable index counts as 0 and a negative one is raised to 0. A value that is
    // too large becomes kHistoryHighestNumber, which addHistoryEntry treats as damaged.
    return std::clamp(IntValue(*settings, QStringLiteral("Index"), 0), 0, kHistoryHighestNumber);
}

QList<int> HDRMainWindow::historyEntryNumbers() const
{
    // The file filter below would also let "hist_7.ini" or "hist_copy.ini" through; this pattern
    // drops them. Nine digits are at most 999999999, which fits an int.
    static const QRegularExpression entryName(QStringLiteral("^hist_(\\d{9})\\.ini$"));
    QList<int> numbers;
    const QStringList names =
        QDir(historyFolder()).entryList({QStringLiteral("hist_*.ini")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (const QRegularExpressionMatch match = entryName.match(name); match.hasMatch())
            numbers.append(match.captured(1).toInt());
    // Callers depend on the ascending order: addHistoryEntry takes the last number as the highest,
    // the walks stop at the first number above the index, and the trimming removes from the front
    // as the oldest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void HDRMainWindow::writeHistoryIndex(int index) const
{
    CIniFile file(historyFolder() + QStringLiteral("index.ini"));
    file->setValue(QStringLiteral("Index"), index);
    // A failed write is reported and not passed to the caller. The next addHistoryEntry also looks
    // at the entry files present, so the numbering still moves on.
    if (!file.Commit()) std::cout << "HDRMainWindow::writeHistoryIndex -> index.ini not written" << std::endl;
}

bool HDRMainWindow::isHistoryEntryProject(int n) const
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(historyFolder() + HistoryEntryFileName(n));
    const QSettings& settings = *read;
    return IniValue(settings, QStringLiteral("IsProject"), false).toBool();
}

// An entry is valid when it carries the right product family and all it refers to still exists on
// disk. For a project that is the project file, for a series each of its images, so one moved
// photo is enough to make the whole series entry invalid.
bool HDRMainWindow::isHistoryFileValid(const QString& iniPath) const
{
    if (!QFile::exists(iniPath)) return false;
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(iniPath);
    const QSettings& settings = *read;
    if (!IniContains(settings, QStringLiteral("IsProject"))) return false;
    bool ok = false;
    // The ok flag separates a stored number from a missing or unreadable one, for which toInt
    // returns 0.
    if (settings.value(QStringLiteral("ProductFamily")).toInt(&ok) != kProductFamily || !ok) return false;
    if (settings.value(QStringLiteral("IsProject")).toBool())
    {
        const QString project = settings.value(QStringLiteral("ProjectPath")).toString();
        return settings.contains(QStringLiteral("ProjectPath")) && !project.isEmpty() &&
               QFile::exists(project);
    }
    if (!IniContains(settings, QStringLiteral("Images"))) return false;
    const int images = IntValue(settings, QStringLiteral("Images"), 0);
    // The count needs no limit here, because the first missing key ends the loop. With a count of
    // 0 the loop does not run and the entry is valid.
    for (int k = 0; k < images; ++k)
    {
        const QString key = ImagePathKey(k);
        if (!settings.contains(key)) return false;
        const QString path = settings.value(key).toString();
        if (path.isEmpty() || !QFile::exists(path)) return false;
    }
    return true;
}

QString HDRMainWindow::readHistoryDateTime(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    // Both parts are display text written in the system locale of that moment. An entry without
    // them gives just the comma and the space.
    return settings.value(QStringLiteral("Date")).toString() + QStringLiteral(", ") +
           settings.value(QStringLiteral("Time")).toString();
}

int HDRMainWindow::readHistoryImageCount(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    // The fallback is 1 here, while the readers that loop over the paths fall back to 0.
    return IntValue(settings, QStringLiteral("Images"), 1);
}

int HDRMainWindow::readHistoryDayNumber(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    // The Julian day number written by addHistoryEntry, which can be compared and subtracted,
    // unlike the localized date text.
    return IntValue(settings, QStringLiteral("NumberOfDay"), kHistoryNoDayNumber);
}

QString HDRMainWindow::readHistoryCameraData(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    return settings.value(QStringLiteral("CameraData")).toString();
}

int HDRMainWindow::readHistoryWidth(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    // Entries written without a master exposure have no size, so -1 stands for unknown here and in
    // readHistoryHeight.
    return IntValue(settings, QStringLiteral("Width"), -1);
}

int HDRMainWindow::readHistoryHeight(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    return IntValue(settings, QStringLiteral("Height"), -1);
}

// Empty for an entry of an image series, because addHistoryEntry stores the path for projects
// only.
QString HDRMainWindow::readHistoryProjectPath(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    return settings.value(QStringLiteral("ProjectPath")).toString();
}

// Keeps the stored order. A key missing below the count gives an empty string at its place instead
// of shortening the list.
QStringList HDRMainWindow::readHistoryImagePaths(const QString& entryFile)
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entryFile);
    const QSettings& settings = *read;
    const int images = ImageKeyCount(settings, IntValue(settings, QStringLiteral("Images"), 0));
    QStringList paths;
    for (int k = 0; k < images; ++k)
        paths.append(settings.value(ImagePathKey(k)).toString());
    return paths;
}

// Keeps entry n and deletes others with the same content, so reopening a series moves it to the
// newest place: if entry 12 is repeated as 15, file 12 goes. Date, camera data and size are not
// compared. Entry n and the index must be on disk before the call, since both are read back.
void HDRMainWindow::removeDuplicateHistoryEntries(int n)
{
    const QString folder = historyFolder();
    const QString newest = folder + HistoryEntryFileName(n);
    int count = 0;
    {
        const std::unique_ptr<const QSettings> read = ReadIniFromDisk(newest);
        const QSettings& settings = *read;
        // The number of paths of the newest entry sets how many are read from each of the others.
        count = std::max(0, ImageKeyCount(settings, IntValue(settings, QStringLiteral("Images"), 0)));
    }
    const SEntryKey reference(newest, count);
    const int index = readHistoryIndex();
    // A missing file reads as an entry without keys; deleting it changes nothing, so only the
    // entries present are compared.
    for (const int i : historyEntryNumbers())
    {
        // The numbers ascend, so nothing after this one can lie within the index.
        if (i > index) break;
        if (i == n) continue;
        const QString path = folder + HistoryEntryFileName(i);
        const SEntryKey other(path, count);
        // The image count has to be compared too, because the paths are read only up to the newest
        // entry's count. With 3 images in the newest and 5 in the other, the first 3 paths could
        // match although the series differ.
        if (other.project == reference.project && other.images == reference.images &&
            other.projectPath == reference.projectPath && other.imagePaths == reference.imagePaths)
            QFile::remove(path);
    }
}

// Walks the entry files in ascending number and appends the valid ones to the project or the image
// list, oldest first. The lists are not cleared beforehand, and either pointer may be null.
void HDRMainWindow::CreateHistoryLists(QStringList* projects, QStringList* images, bool wantProjects,
                                       bool wantImages, bool showProgress) const
{
    const double start = MP_GetTimerCount();
    const int count = readHistoryIndex();
    std::unique_ptr<HDRProgressThread> run;
    if (showProgress)
    {
        run = std::make_unique<HDRProgressThread>(1, 125);
        AddProgressStep(kListProgressStep, 0);
        SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    const QString folder = historyFolder();
    const QList<int> numbers = historyEntryNumbers();
    int walked = 0;
    for (const int i : numbers)
    {
        // Entries numbered above the stored index are not listed, which is why addHistoryEntry
        // writes the index before it calls the cleanup.
        if (i > count) break;
        ++walked;
        // The name pattern also admits number 0, but numbering starts at 1.
        if (i >= 1 && isHistoryEntryValid(i))
        {
            const QString path = folder + HistoryEntryFileName(i);
            if (isHistoryEntryProject(i))
            {
                if (wantProjects && projects) projects->append(path);
            }
            else if (wantImages && images)
                images->append(path);
        }
        // Reports once in 64 files to keep the cost low. The share counts all files walked, valid
        // or not: 128 of 400 gives 0.32.
        if (run && walked % 64 == 0)
            SetProgressFraction(kListProgressStep, float(double(walked) / double(numbers.size())));
    }
    if (run)
    {
        // The walk can stop early at the index or end between two reports, so the step is
        // completed explicitly.
        SetProgressFraction(kListProgressStep, 1.0f);
        run.reset();
    }
    if (MP_UI_GetVerbose())
        std::cout << "CreateHistoryLists: " << MP_GetElapsedMs(start) << " ms" << std::endl;
}

// Trims projects and image series separately, each to its own limit. Invalid entries are not in
// the lists, so they neither use up a place nor get deleted here.
void HDRMainWindow::CleanupHistoryEntries()
{
    const std::string separator(63, '-');
    if (MP_UI_GetVerbose()) std::cout << separator << "\nCleanupHistoryEntries" << std::endl;
    QStringList projects;
    QStringList images;
    CreateHistoryLists(&projects, &images, true, true, false);
    std::cout << "Project entries found: " << projects.size() << " - " << kHistoryProjectLimit << " allowed"
              << std::endl;
    std::cout << "Image entries found: " << images.size() << " - " << kHistoryImageLimit << " allowed"
              << std::endl;
    const auto trim = [](const QStringList& list, int limit)
    {
        // The surplus is taken from the front, where the oldest entries are: 3 entries over the
        // limit remove the first 3. Below the limit the bound is negative and the loop does not
        // run.
        for (int i = 0; i < int(list.size()) - limit; ++i)
        {
            const QString thumbnail = HistoryThumbnailPath(list[i]);
            std::cout << "Remove: " << list[i].toStdString() << "\nRemove: " << thumbnail.toStdString()
                      << std::endl;
            QFile::remove(list[i]);
            QFile::remove(thumbnail);
        }
    };
    trim(projects, kHistoryProjectLimit);
    trim(images, kHistoryImageLimit);
    if (MP_UI_GetVerbose()) std::cout << separator << std::endl;
}

// Removes index.ini along with entries and thumbnails, so the numbering starts again at 1.
// Subfolders are left alone.
void HDRMainWindow::clearHistoryFolder()
{
    QDir folder(historyFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : files)
        folder.remove(name);
}

// Works in a fixed order: number, index, entry file, thumbnail, duplicates, limits, and last the
// browser. Nothing is recorded in batch mode or while the project mark is not 1, as during
// loadHistoryEntry.
void HDRMainWindow::addHistoryEntry(bool project)
{
    if (MP_UI_GetBatchMode() != 0 || MP_UI_GetIsProject() != 1) return;
    const QString folder = historyFolder();
    QDir().mkpath(folder);
    // The next number follows both the index and the entries present, so a damaged index neither
    // overwrites an entry nor runs past the nine digits of a file name.
    const QList<int> present = historyEntryNumbers();
    const int highest = present.isEmpty() ? 0 : present.last();
    const int index = readHistoryIndex();
    // With index 41 and highest file 44 the new number is 45. An index at the upper limit counts
    // as 0, so the files decide: with 120 as the highest file the result is 121. The outer minimum
    // keeps the number in range when the files themselves have reached the limit.
    const int n =
        std::min(std::max(index < kHistoryHighestNumber ? index : 0, highest) + 1, kHistoryHighestNumber);
    writeHistoryIndex(n);

    {
        // The block ends the writer's life before removeDuplicateHistoryEntries reads the same
        // file.
        CIniFile entry(folder + HistoryEntryFileName(n), CIniFile::Start::Empty);
        entry->setValue(QStringLiteral("IsProject"), project);
        if (project) entry->setValue(QStringLiteral("ProjectPath"), m_sProjectPath);
        // Qt 6 knows no "system locale long format" of its own: the system locale's long format is it.
        const QLocale locale = QLocale::system();
        entry->setValue(QStringLiteral("Date"), locale.toString(QDate::currentDate(), QLocale::LongFormat));
        entry->setValue(QStringLiteral("Time"), locale.toString(QTime::currentTime(), QLocale::LongFormat));
        entry->setValue(QStringLiteral("NumberOfDay"), int(QDate::currentDate().toJulianDay()));
        entry->setValue(QStringLiteral("ProductFamily"), kProductFamily);
        if (m_pExposureSeries)
        {
            int k = 0;
            // k advances only for exposures that are stored, so the keys have no gaps: of three
            // exposures with a synthetic one in the middle, keys 0 and 1 are written and Images is
            // 2. isHistoryFileValid needs each key below Images.
            for (const CExposure* exposure : m_pExposureSeries->m_vecExposures)
                if (exposure && !exposure->m_bSynthetic)
                    entry->setValue(ImagePathKey(k++), exposure->GetFilePath());
            entry->setValue(QStringLiteral("Images"), k);
            if (const CExposure* master = m_pExposureSeries->GetMaster())
            {
                entry->setValue(QStringLiteral("CameraData"),
                                GetCameraName(m_pExposureSeries->m_vecExposures, false));
                entry->setValue(QStringLiteral("Width"), master->m_iWidth);
                entry->setValue(QStringLiteral("Height"), master->m_iHeight);
            }
        }
        if (!entry.Commit())
            std::cout << "HDRMainWindow::addHistoryEntry -> " << HistoryEntryFileName(n).toStdString()
                      << " not written" << std::endl;
    }

    int w = 0;
    int h = 0;
    const std::uint16_t* image = m_pExposureSeries ? getDisplayedImage(w, h) : nullptr;
    if (image && w > 0 && h > 0)
    {
        // The factor that brings the picture to the wanted area. For 6000 x 4000 it is the root of
        // 480, about 21.9, giving 273 x 182. Below 50000 pixels it is under 1 and the thumbnail is
        // larger than the picture.
        const float s = std::sqrt(float(w) * float(h) / kThumbnailPixels);
        const int tw = int(float(w) / s);
        const int th = int(float(h) / s);
        std::unique_ptr<std::uint16_t[]> thumbnail;
        // An extremely narrow picture can round to zero on one side: 100000 x 1 gives a height of
        // 0. Then, or when memory runs out, the entry simply stays without a thumbnail.
        if (tw > 0 && th > 0)
            thumbnail.reset(new (std::nothrow) std::uint16_t[std::size_t(tw) * std::size_t(th) * 3]);
        if (thumbnail)
        {
            MP_MT_ScaleImage(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w),
                             float(h), image, thumbnail.get());
            writeImageFile(folder + QString::asprintf("image_%09d.pn8", n), thumbnail.get(), 100, false,
                           nullptr, tw, th, QString(), nullptr);
        }
    }

    // Duplicates go first, so a repeated entry does not take a place within the limits and push
    // out an older one.
    removeDuplicateHistoryEntries(n);
    CleanupHistoryEntries();
    if (m_pHistoryView) m_pHistoryView->markNewEntry(project);
}

void HDRMainWindow::loadHistoryEntry(const QString& entry)
{
    bool project = false;
    {
        const std::unique_ptr<const QSettings> read = ReadIniFromDisk(entry);
        const QSettings& settings = *read;
        // An entry of another program of the family is never reopened.
        bool ok = false;
        // Also ends the call for an entry file that no longer exists, because it has no family
        // number to read.
        if (settings.value(QStringLiteral("ProductFamily")).toInt(&ok) != kProductFamily || !ok) return;
        project = IniValue(settings, QStringLiteral("IsProject"), false).toBool();
    }
    // Created after the early return, so a rejected entry leaves the project mark untouched. It
    // lives to the end of the function and so covers the whole loading.
    const HistoryReopening reopening;
    if (project)
        openProject(readHistoryProjectPath(entry));
    else
        loadExposureLatitude(readHistoryImagePaths(entry), true);
}

// Blocks until the browser is closed and then asks it for the chosen entry. Without a browser
// window the result is an empty string.
QString HDRMainWindow::runHistoryBrowser()
{
    if (!m_pHistoryView) return QString();
    m_pHistoryView->exec();
    return m_pHistoryView->selectedEntry();
}

void HDRMainWindow::createHistoryView()
{
    m_pHistoryView = new HDRHistoryView(this);
    m_pHistoryView->setObjectName(QStringLiteral("history_window"));
}
