// The batch run on real photos: every output lands beside the sources without touching one, under
// a free name, at the size the series loads, and in 32-bit float where asked.
#include "tools/batch/batchprocess.h"

#include "batch_host.h"
#include "document/imagefile.h"
#include "document/imagewriter.h"
#include "document/picturetypes.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "looks/lookhost.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "platform/filesync.h"
#include "services/options_model.h"
#include "services/progress.h"
#include "support/damaged_exif.h"
#include "support/dng_writer.h"
#include "support/exiv2_guesses.h"
#include "support/progress_pause.h"
#include "support/test_support.h"
#include "tools/batch/batchscan.h"
#include "tools/batch/batchwindow.h"
#include "tools/info/progress_thread.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

namespace
{
QString SkimagePhoto(const QString& name)
{
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/") + name;
}

QMap<QString, QByteArray> Checksums(const QString& folder)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        sums[path] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return sums;
}

// Outputs of a run into the source folder go again before the next, so each run lists the same files.
void RemoveFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        EXPECT_TRUE(QFile::remove(path)) << path.toStdString();
}

QSize ImageSize(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData());
    FIBITMAP* bitmap = FreeImage_Load(format, name.constData(), 0);
    if (!bitmap) return QSize();
    const QSize size(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    FreeImage_Unload(bitmap);
    return size;
}

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromLocal8Bit(process.readAll());
}

class BatchRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetBatchWindowHost(&host);
        SetCurrentOptions(&options);
    }
    void TearDown() override
    {
        window.reset();
        SetCurrentOptions(nullptr);
        SetBatchWindowHost(nullptr);
    }
    // Runs the window over source into target in a mode and format; answers the files it wrote.
    // afterScan sees the window once its list and previews are made, before the run starts.
    QStringList run(const QString& source, const QString& target, bool hdr32, int format, bool recursive,
                    const std::function<void(HDRBatchWindow&)>& afterScan = {})
    {
        if (!window) window = std::make_unique<HDRBatchWindow>();
        HDRBatchWindow& w = *window;
        w.setHdr32Mode(hdr32);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QMap<QString, QByteArray> before = Checksums(source);
        w.m_pRecursiveCheckBox->setChecked(recursive);
        w.m_pFormatComboBox->setCurrentIndex(format);
        w.m_pTargetEdit->setText(target);
        w.m_pSourceEdit->setText(source);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.previewsDone() && !w.isScanning(); }, 60000));
        statusAfterScan = w.m_pStatusLabel->text();
        if (afterScan) afterScan(w);
        QSignalSpy finished(&w, &HDRBatchWindow::batchFinished);
        // Valid folders: no chooser opens.
        GUI::ScopedModalHook noChooser(
            [](QDialog&)
            {
                ADD_FAILURE() << "a folder chooser opened";
                return int(QDialog::Rejected);
            });
        w.m_pStartButton->click();
        // The run ends in the progress window's error pause when an entry reported an error.
        TestSupport::ProgressPauseAnswer resume(
            [&]
            {
                HDRProgressThread* progress = w.progressRun();
                return QList<HDRProgressWindow*>{progress ? progress->window() : nullptr};
            },
            100);
        EXPECT_TRUE(finished.wait(240000));
        if (!resume.log.isEmpty()) progressLog = resume.log;
        EXPECT_EQ(w.entryCount(), 0);
        EXPECT_TRUE(w.m_pStartButton->isEnabled());
        statusAfterRun = w.m_pStatusLabel->text();
        w.close();
        // Nothing that was there has changed or gone.
        const QMap<QString, QByteArray> after = Checksums(source);
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        QStringList written;
        for (const QString& path : Checksums(target).keys())
            if (!before.contains(path) && !known.contains(path)) written << path;
        known += written;
        return written;
    }

    TestSupport::FreshHome home;
    TestSupport::OneLookBatchHost host;
    OptionsModel options;
    std::unique_ptr<HDRBatchWindow> window;
    QStringList known;
    // What the user read: the status line once the list was made, the progress log at the run's
    // error pause (empty without one), and the status line after the run.
    QString statusAfterScan;
    QString progressLog;
    QString statusAfterRun;
};

bool HasLine(const QString& log, const QString& line)
{
    const QStringList lines = log.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& l) { return l.trimmed().endsWith(line); });
}

TEST(BatchOutputName, ANameTakenOrASourceGetsTheNextFreeNumber)
{
    QTemporaryDir dir;
    for (const char* name : {"IMG_0001_jpg.jpg", "IMG_0001_jpg_0.jpg", "a.tif", "a.hdr"})
        ASSERT_TRUE(TestSupport::WriteFile(dir.filePath(QLatin1String(name)), "x"));
    const struct
    {
        const char* title;
        const char* extension;
        const char* name;
    } cases[] = {
        {"IMG_0001_jpg", ".jpg", "IMG_0001_jpg_1.jpg"},
        {"IMG_0001_jpg", ".png", "IMG_0001_jpg.png"},
        {"a", ".tif32", "a_0.tif32"}, // written as a_0.tif, beside the source a.tif
        {"a", ".hdr", "a_0.hdr"},
        {"a", ".exr", "a.exr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchOutputName(dir.path(), QLatin1String(c.title), QLatin1String(c.extension)),
                  QLatin1String(c.name))
            << c.title << c.extension;
    EXPECT_EQ(BatchWrittenName(QStringLiteral("a_0.tif32")), QStringLiteral("a_0.tif"));
}

// Four checked entries whose files are gone: every one is counted, named with its reason in a red
// line and hidden; a second stop request logs nothing more.
TEST_F(BatchRunTest, TheRunReportsTheRemainingTimeAndStopsOnce)
{
    HDRBatchWindow w;
    for (int i = 0; i < 4; ++i)
    {
        HDRBatchExposureWidget* entry = w.addBatchEntry(nullptr);
        entry->setTitle(QStringLiteral("missing%1").arg(i));
    }
    HDRProgressThread progress(1, 0);
    AddProgressStep(11, true);
    std::atomic<bool> cancel{false};
    SBatchRunJob job;
    for (int i = 0; i < 4; ++i)
    {
        job.entries << w.entry(i);
        job.checked << true;
        job.titles << w.entry(i)->title();
    }
    job.targetFolder = home.path();
    job.extension = QStringLiteral(".jpg");
    job.cancel = &cancel;
    TestSupport::ProgressPauseAnswer resume([&] { return QList<HDRProgressWindow*>{progress.window()}; },
                                            100);
    HDRBatchProcessThread thread(job);
    thread.m_fnElapsedMs = [](double) { return 30000.0; };
    QList<quint32> removed;
    QObject::connect(&thread, &HDRBatchProcessThread::removeBatchExposure, &w,
                     [&](quint32 i) { removed << i; });
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(removed, (QList<quint32>{3, 2, 1, 0}));
    ASSERT_NE(progress.window(), nullptr);
    const QString log = progress.window()->log()->toPlainText();
    EXPECT_TRUE(HasLine(log, QStringLiteral("2/4 abgeschlossen - geschätzte Restzeit: 1 Minute")))
        << log.toStdString();
    EXPECT_TRUE(HasLine(log, QStringLiteral("3/4 abgeschlossen - geschätzte Restzeit: 30 Sekunden")));
    EXPECT_TRUE(HasLine(log, QStringLiteral("4/4 abgeschlossen")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(HasLine(log, QStringLiteral("missing%1: ").arg(i) +
                                     thread.tr("Die Bilddatei konnte nicht geladen werden, es wurde keine "
                                               "Datei geschrieben.")))
            << i;
    EXPECT_EQ(progress.window()->highestType(), 2u);
    EXPECT_EQ(thread.notWritten(), (QStringList{"missing3", "missing2", "missing1", "missing0"}));

    w.progressCancelRequested();
    w.progressCancelRequested();
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.window()->log()->toPlainText().count(w.tr("Wird abgebrochen")), 1);
    // The run's end waits in the error pause for its red lines.
    progress.finish();
    EXPECT_TRUE(resume.log.contains(progress.window()->tr("Es ist ein Fehler aufgetreten")));
}

// With the progress display off no modal window covers the batch window: its controls are
// disabled until the run ends.
TEST_F(BatchRunTest, WithoutAProgressWindowTheControlsWaitForTheEnd)
{
    options.update([](OptionValues& v) { v.progressBar = 0; });
    QTemporaryDir source;
    QTemporaryDir target;
    ASSERT_TRUE(
        QFile::copy(SkimagePhoto(QStringLiteral("coffee.png")), source.filePath(QStringLiteral("c.png"))));
    window = std::make_unique<HDRBatchWindow>();
    HDRBatchWindow& w = *window;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pTargetEdit->setText(target.path());
    w.m_pSourceEdit->setText(source.path());
    QTRY_VERIFY_WITH_TIMEOUT(w.previewsDone(), 20000);
    QSignalSpy finished(&w, &HDRBatchWindow::batchFinished);
    w.m_pStartButton->click();
    ASSERT_TRUE(w.isProcessing());
    EXPECT_FALSE(w.m_pSourceGroupBox->isEnabled());
    EXPECT_FALSE(w.m_pProcessingGroupBox->isEnabled());
    EXPECT_FALSE(w.m_pCancelButton->isEnabled());
    w.close();
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_TRUE(w.m_pSourceGroupBox->isEnabled());
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{QStringLiteral("c_png.jpg")});
}

TEST_F(BatchRunTest, RealPhotosAreProcessedAndNoSourceIsEverTouched)
{
    QTemporaryDir scratch;
    const QString src = scratch.filePath(QStringLiteral("photos"));
    const QString out = scratch.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(src + QStringLiteral("/one")));
    ASSERT_TRUE(QDir().mkpath(src + QStringLiteral("/two")));
    ASSERT_TRUE(QDir().mkpath(out));
    for (const char* name : {"astronaut.png", "chelsea.png", "coffee.png", "motorcycle_left.png",
                             "rocket.jpg", "hubble_deep_field.jpg", "truncated.jpg"})
        ASSERT_TRUE(
            QFile::copy(SkimagePhoto(QLatin1String(name)), src + QLatin1Char('/') + QLatin1String(name)));
    ASSERT_TRUE(QFile::copy(SkimagePhoto(QStringLiteral("rocket.jpg")), src + QStringLiteral("/one/a.jpg")));
    ASSERT_TRUE(QFile::copy(SkimagePhoto(QStringLiteral("coffee.png")), src + QStringLiteral("/two/a.jpg")));
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {SkimagePhoto(QStringLiteral("rocket.jpg")),
                                                            src + QStringLiteral("/rocket.tif")}),
              0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {SkimagePhoto(QStringLiteral("chelsea.png")),
                                                            src + QStringLiteral("/chelsea.hdr")}),
              0);
    ASSERT_TRUE(TestSupport::WriteTestDng(src + QStringLiteral("/raw.dng"), QStringLiteral("Maker"),
                                          QStringLiteral("Model")));
    ASSERT_TRUE(TestSupport::WriteFile(src + QStringLiteral("/notes.txt"), "not a picture"));
    const QMap<QString, QByteArray> originals = Checksums(src);
    ASSERT_EQ(originals.size(), 13);

    // JPEG into another folder: one file per image, each at the size the series loads it.
    const QStringList jpegs = run(src, out, false, 1, true);
    EXPECT_GE(jpegs.size(), 11) << jpegs.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(jpegs.contains(out + QStringLiteral("/a_jpg.jpg")));
    EXPECT_TRUE(jpegs.contains(out + QStringLiteral("/a_jpg_0.jpg")));
    for (const char* name : {"astronaut.png", "hubble_deep_field.jpg", "coffee.png", "chelsea.png"})
    {
        const QString source = src + QLatin1Char('/') + QLatin1String(name);
        const QString written = out + QLatin1Char('/') +
                                QString::fromLatin1(name).replace(QLatin1Char('.'), QLatin1Char('_')) +
                                QStringLiteral(".jpg");
        const QSize size = ImageSize(source);
        int w = 0, h = 0;
        WorkingLimitSize(size.width(), size.height(), 100, -1.0f, -1, -1, &w, &h);
        EXPECT_EQ(ImageSize(written), QSize(w, h)) << name;
    }

    // Into the source folder, automatic extension off: every name a source holds gets a number.
    host.addExtension = false;
    const QStringList pngs = run(src, src, false, 3, true);
    EXPECT_GE(pngs.size(), 11);
    for (const char* name :
         {"astronaut_0.png", "coffee_0.png", "chelsea_0.png", "chelsea_1.png", "a.png", "a_0.png"})
        EXPECT_TRUE(pngs.contains(src + QLatin1Char('/') + QLatin1String(name))) << name;
    RemoveFiles(pngs);
    const QStringList jpegsBeside = run(src, src, false, 1, false);
    EXPECT_TRUE(jpegsBeside.contains(src + QStringLiteral("/rocket_0.jpg")));
    EXPECT_TRUE(jpegsBeside.contains(src + QStringLiteral("/astronaut.jpg")));
    RemoveFiles(jpegsBeside);

    // 32-bit float outputs: ".hdr" beside a source a.hdr, ".tif32" written as ".tif" beside a.tif.
    window->setHdr32Mode(true);
    const QStringList hdrs = run(src, src, true, 0, false);
    EXPECT_TRUE(hdrs.contains(src + QStringLiteral("/chelsea_0.hdr")))
        << hdrs.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(hdrs.size(), 9) << hdrs.join(QLatin1Char(' ')).toStdString();
    RemoveFiles(hdrs);
    const QStringList tifs = run(src, src, true, 2, false);
    EXPECT_TRUE(tifs.contains(src + QStringLiteral("/rocket_0.tif")))
        << tifs.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(tifs.contains(src + QStringLiteral("/rocket_1.tif")));
    for (const QString& path : tifs)
    {
        const QString info = Output(QStringLiteral("tiffinfo"), {path});
        EXPECT_TRUE(info.contains(QStringLiteral("Bits/Sample: 32"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("IEEE floating point"))) << info.toStdString();
    }
    const QString astronaut = src + QStringLiteral("/astronaut.tif");
    ASSERT_TRUE(tifs.contains(astronaut));
    EXPECT_EQ(ImageSize(astronaut), QSize(512, 512));
    RemoveFiles(tifs);

    // Every source is still there, unchanged.
    const QMap<QString, QByteArray> after = Checksums(src);
    for (auto it = originals.begin(); it != originals.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
}

// A sound PPM whose comment reads as a QuickTime box (exiv2, left to guess the type, read it as a
// video and never ended) beside a camera's JPEG: both results are written, the JPEG's with its
// camera, and no type is guessed in the program.
TEST_F(BatchRunTest, APhotoThatLooksLikeAVideoToAGuessIsWrittenBesideTheOthers)
{
    QTemporaryDir src;
    QTemporaryDir out;
    ASSERT_TRUE(TestSupport::WriteFile(src.filePath(QStringLiteral("q.ppm")),
                                       QByteArray("P6\n#ftyp\n8 8\n255\n") + QByteArray(8 * 8 * 3, '\x60')));
    const QString camera = src.filePath(QStringLiteral("camera.jpg"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {"-size", "16x16", "xc:gray", camera}), 0);
    ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"),
                                {"-q", "-overwrite_original", "-Make=Kamerawerk", camera}),
              0);
    const int guesses = TestSupport::g_exiv2Guesses;
    const QStringList written = run(src.path(), out.path(), false, 1, false);
    EXPECT_EQ(written.size(), 2) << written.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(written.contains(out.filePath(QStringLiteral("q_ppm.jpg"))));
    EXPECT_TRUE(
        Output(QStringLiteral("exiftool"), {"-s", "-Make", out.filePath(QStringLiteral("camera_jpg.jpg"))})
            .contains(QStringLiteral("Kamerawerk")));
    EXPECT_EQ(TestSupport::g_exiv2Guesses, guesses);
}

// A cut-off JPEG and random bytes named .tif are left out: nothing is written for them, the user
// reads their names in the list's status line, in the run's log and after the run, with the count
// of files written, and no source changes.
TEST_F(BatchRunTest, DamagedSourcesAreLeftOutAndNamed)
{
    QTemporaryDir source;
    QTemporaryDir target;
    for (const char* name : {"astronaut.png", "rocket.jpg"})
        ASSERT_TRUE(QFile::copy(SkimagePhoto(QLatin1String(name)), source.filePath(QLatin1String(name))));
    QFile photo(SkimagePhoto(QStringLiteral("rocket.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    ASSERT_TRUE(TestSupport::WriteFile(source.filePath(QStringLiteral("broken.jpg")), photo.read(20000)));
    QByteArray noise(4096, '\0');
    quint32 state = 12345;
    for (char& byte : noise)
    {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    ASSERT_TRUE(TestSupport::WriteFile(source.filePath(QStringLiteral("random.tif")), noise));

    const QStringList written = run(source.path(), target.path(), false, 1, false);
    QStringList names;
    for (const QString& path : written)
        names << QFileInfo(path).fileName();
    names.sort();
    EXPECT_EQ(names.join(' ').toStdString(), "astronaut_png.jpg rocket_jpg.jpg");
    for (const QString& text : {statusAfterScan, progressLog, statusAfterRun})
    {
        EXPECT_TRUE(text.contains("broken.jpg")) << text.toStdString();
        EXPECT_TRUE(text.contains("random.tif")) << text.toStdString();
    }
    for (const QString& text : {progressLog, statusAfterRun})
        EXPECT_TRUE(text.contains("2 von 4 Bildern geschrieben")) << text.toStdString();
}

// A run into a folder that takes no file: every result is named with its path and the reason in a
// red line of the log, which ends in the error pause, and the status says how many were not written
// and why; no source changes. The folder refuses for real (its mode, also for a test run as root) or
// the disk is full when the bytes go to it.
TEST_F(BatchRunTest, ARunThatCannotWriteNamesEveryFileAndWhy)
{
    QTemporaryDir source;
    for (const char* name : {"astronaut.png", "coffee.png", "rocket.jpg"})
        ASSERT_TRUE(QFile::copy(SkimagePhoto(QLatin1String(name)), source.filePath(QLatin1String(name))));
    // In the list's order, top first.
    const QStringList names = {"astronaut_png.jpg", "coffee_png.jpg", "rocket_jpg.jpg"};
    const struct
    {
        const char* name;
        bool locked;
        const char* reason;
    } cases[] = {
        {"a folder without write permission", true, "Keine Berechtigung, in diesen Ordner zu schreiben."},
        {"a full disk", false, "Der Datenträger ist voll."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        QTemporaryDir target;
        std::optional<TestSupport::FileModesApply> modes;
        if (c.locked)
        {
            ASSERT_TRUE(QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                                 QFile::ReadGroup | QFile::ExeGroup |
                                                                 QFile::ReadOther | QFile::ExeOther));
            modes.emplace();
        }
        else
            Platform::SetSyncFaultForTests([](const QString&) { return ENOSPC; });
        progressLog.clear();
        EXPECT_EQ(run(source.path(), target.path(), false, 1, false), QStringList());
        modes.reset();
        Platform::SetSyncFaultForTests({});
        QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());

        EXPECT_TRUE(progressLog.contains(HDRProgressWindow::tr("Es ist ein Fehler aufgetreten")))
            << progressLog.toStdString();
        for (const QString& name : names)
            EXPECT_TRUE(HasLine(progressLog, ImageWriting::FailedSaveText(target.filePath(name),
                                                                          QString::fromUtf8(c.reason))))
                << name.toStdString() << "\n"
                << progressLog.toStdString();
        const QStringList reasons(names.size(), QString::fromUtf8(c.reason));
        EXPECT_EQ(
            statusAfterRun.section(QLatin1Char('\n'), -2).toStdString(),
            (BatchWrittenText(0, 3) + QLatin1Char('\n') + BatchNotWrittenText(names, reasons)).toStdString());
        EXPECT_TRUE(statusAfterRun.contains(QString::fromUtf8(c.reason)));
    }
}

// A source above 12 megapixels is listed shrunk but written at the size the series loads it.
TEST_F(BatchRunTest, ALargeSourceIsWrittenAtItsLoadedSizeNotTheListsSize)
{
    QTemporaryDir source;
    QTemporaryDir target;
    const QString big = source.filePath(QStringLiteral("big.png"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                {SkimagePhoto(QStringLiteral("coffee.png")), QStringLiteral("-resize"),
                                 QStringLiteral("6000x4000!"), big}),
              0);
    const QStringList written = run(source.path(), target.path(), false, 1, false);
    ASSERT_EQ(written.size(), 1);
    int w = 0, h = 0;
    WorkingLimitSize(6000, 4000, 100, -1.0f, -1, -1, &w, &h);
    EXPECT_GT(w, 2700);
    EXPECT_EQ(ImageSize(written.first()), QSize(w, h));
}
// The four quarters of a picture, top left, top right, bottom left, bottom right, each named by its
// colour: R, G, B, Y, or ? for none of them.
QString Corners(int w, int h, const std::function<QRgb(int, int)>& pixel)
{
    QString corners;
    for (const auto& [x, y] :
         {std::pair{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}})
    {
        const QRgb c = pixel(x, y);
        const bool r = qRed(c) > 150, g = qGreen(c) > 150, b = qBlue(c) > 150;
        corners += r && g && !b ? 'Y' : r && !g && !b ? 'R' : !r && g && !b ? 'G' : !r && !g && b ? 'B' : '?';
    }
    return corners;
}

QString Corners(const QImage& image)
{
    return Corners(image.width(), image.height(), [&](int x, int y) { return image.pixel(x, y); });
}

// The corners of a bitmap as the program converts it, and its size.
QString Corners(FIBITMAP* bitmap)
{
    if (!bitmap) return QStringLiteral("no picture");
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    std::vector<std::uint16_t> rgb(std::size_t(w) * h * 3);
    if (!ConvertFiBitmapToRGB48(bitmap, rgb.data(), false)) return QStringLiteral("not converted");
    return QStringLiteral("%1x%2 ").arg(w).arg(h) + Corners(w, h,
                                                            [&](int x, int y)
                                                            {
                                                                const std::uint16_t* p =
                                                                    rgb.data() + (std::size_t(y) * w + x) * 3;
                                                                return qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
                                                            });
}

// A card 96 × 64 in four colours, stored as JPEG and TIFF and tagged with each orientation: the main
// window's loader, both previews of its batch entry and its batch result show the card as its tag
// says it stands, and the result says it stands upright. Mirrored values are TIFF only: a JPEG's
// turn is FreeImage's own. A Photo CD, untagged and always 768 × 512, stands upright as well.
TEST_F(BatchRunTest, EveryPhotoStandsAsItsOrientationSaysInTheLoaderTheListAndTheResult)
{
    QTemporaryDir work;
    QTemporaryDir source;
    QTemporaryDir target;
    const QString card = work.filePath(QStringLiteral("card.png"));
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("convert"),
                          {"-size", "48x32", "xc:red", "xc:lime", "+append", "(", "-size", "48x32", "xc:blue",
                           "xc:yellow", "+append", ")", "-append", "-type", "TrueColor", card}),
        0);
    const struct
    {
        const char* name;
        int orientation;
        const char* upright; // size and quarters as the photo stands
        const char* loaded = nullptr; // in the loader, where its size is another
    } cases[] = {
        {"j3.jpg", 3, "96x64 YBGR"}, {"j6.jpg", 6, "64x96 BRYG"},
        {"j8.jpg", 8, "64x96 GYRB"}, {"t1.tif", 1, "96x64 RGBY"},
        {"t2.tif", 2, "96x64 GRYB"}, {"t3.tif", 3, "96x64 YBGR"},
        {"t4.tif", 4, "96x64 BYRG"}, {"t5.tif", 5, "64x96 RBGY"},
        {"t6.tif", 6, "64x96 BRYG"}, {"t7.tif", 7, "64x96 YGBR"},
        {"t8.tif", 8, "64x96 GYRB"}, {"p6.tif", 6, "64x96 BRYG"},
        {"w6.tif", 6, "64x96 BRYG"}, {"c1.pcd", 1, "96x64 RGBY", "768x512 RGBY"},
    };
    for (const auto& c : cases)
    {
        const QString path = source.filePath(QLatin1String(c.name));
        if (c.loaded)
            ASSERT_EQ(
                QProcess::execute(QStringLiteral("convert"), {card, "+repage", "-resize", "768x512!", path}),
                0);
        // Photographers' TIFFs hold full colour, w6.tif in 16 bits; p6.tif keeps the palette of 4 bits
        // a pixel that ImageMagick picks for so few colours.
        QStringList colour;
        if (c.name[0] == 't' || c.name[0] == 'w')
            colour << "-type"
                   << "TrueColor";
        if (c.name[0] == 'w')
            colour << "-depth"
                   << "16";
        if (!c.loaded)
        {
            ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                        QStringList{card} + colour + QStringList{"-quality", "95", path}),
                      0);
            ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"),
                                        {"-q", "-overwrite_original",
                                         QStringLiteral("-Orientation#=%1").arg(c.orientation), path}),
                      0);
        }
        // The main window's loader.
        CImageLoader loader;
        loader.AddFile(path, true);
        loader.Run();
        FIBITMAP* bitmap = loader.m_vecBitmaps.value(0);
        EXPECT_EQ(Corners(bitmap).toStdString(), c.loaded ? c.loaded : c.upright) << c.name;
        if (bitmap) FreeImage_Unload(bitmap);
    }

    // Both previews of each entry: the photo's thumbnail and the look's result.
    QMap<QString, QStringList> previews;
    const auto shape = [](const QImage& image)
    { return image.width() > image.height() ? QStringLiteral("96x64 ") : QStringLiteral("64x96 "); };
    const QStringList written =
        run(source.path(), target.path(), false, 0, false,
            [&](HDRBatchWindow& w)
            {
                for (int i = 0; i < w.entryCount(); ++i)
                {
                    HDRBatchExposureWidget* entry = w.entry(i);
                    const QString name = QFileInfo(entry->series()->GetMaster()->GetFilePath()).fileName();
                    for (QLabel* label : {static_cast<QLabel*>(entry->thumbnail(0)),
                                          static_cast<QLabel*>(entry->previewLabel())})
                    {
                        const QImage image = label->pixmap().toImage();
                        previews[name] << shape(image) + Corners(image);
                    }
                }
            });
    EXPECT_EQ(written.size(), int(std::size(cases)));
    // A result, written at the size the series works at, has the photo's shape and quarters, and its
    // orientation tag matches `tagPattern`.
    const auto expectUpright = [](const QString& result, const char* upright, const char* tagPattern)
    {
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(result).constData(), 0);
        const bool wide = bitmap && FreeImage_GetWidth(bitmap) > FreeImage_GetHeight(bitmap);
        EXPECT_EQ(Corners(bitmap).section(' ', 1).toStdString(),
                  QString(upright).section(' ', 1).toStdString());
        EXPECT_EQ(wide, QString(upright).startsWith("96x64"));
        if (bitmap) FreeImage_Unload(bitmap);
        const QString tags = Output(QStringLiteral("exiftool"), {"-s", "-n", "-Orientation", result});
        EXPECT_TRUE(QRegularExpression(tagPattern).match(tags.trimmed()).hasMatch()) << tags.toStdString();
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(previews.value(QLatin1String(c.name)).join(" | ").toStdString(),
                  QStringList(2, QLatin1String(c.upright)).join(" | ").toStdString());
        // The result stands upright as written and says so.
        expectUpright(target.filePath(QString::fromLatin1(c.name).replace('.', '_') + ".tif"), c.upright,
                      c.loaded ? "^(Orientation\\s*: 1)?$" : "^Orientation\\s*: 1$");
    }

    // The 32-bit results stand upright too and claim no turn.
    QTemporaryDir floats;
    EXPECT_EQ(run(source.path(), floats.path(), true, 2, false).size(), int(std::size(cases)));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        expectUpright(floats.filePath(QString::fromLatin1(c.name).replace('.', '_') + ".tif"), c.upright,
                      "^(Orientation\\s*: 1)?$");
    }
}

// The pixels of a picture file and its camera's make and model as EXIF names them.
struct SPictureFacts
{
    QByteArray pixels;
    QString camera;
};

SPictureFacts PictureFacts(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData(), 0);
    if (!bitmap) return {};
    SPictureFacts facts;
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    facts.pixels = QByteArray(reinterpret_cast<const char*>(FreeImage_GetBits(bitmap)),
                              qsizetype(pitch) * FreeImage_GetHeight(bitmap));
    for (const char* key : {"Make", "Model"})
    {
        FITAG* tag = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, key, &tag) && tag)
            facts.camera +=
                QString::fromLatin1(FreeImage_TagToString(FIMD_EXIF_MAIN, tag)) + QLatin1Char('|');
    }
    FreeImage_Unload(bitmap);
    return facts;
}

// A look that the session's end stops on its way, as it stops one that takes longer than its time
// (it sets the engine's abort flag): the rows below the middle are never reached, and the run is
// asked to take no further file.
class StoppedLookHost : public ILookHost
{
public:
    int incrementRunCounter() override
    {
        int width = 0, height = 0;
        GetProcessingBufferSize(&width, &height, false);
        if (std::uint16_t* buffer = GetProcessingBuffer(false); buffer && width > 0 && height > 1)
            std::fill(buffer + std::size_t(width) * 3 * std::size_t(height / 2),
                      buffer + std::size_t(width) * 3 * std::size_t(height), std::uint16_t(0));
        MP_UI_SetAbort(1);
        AskSessionWorkToStop(true);
        return ++runs;
    }
    int runs = 0;
};

// The session ends during a batch run of two photos with EXIF: at the write of the first result, or
// in the middle of the first look. The run stops before its next file and the stopped look is not
// written: every file in the target folder is absent or the undisturbed result with the photo's
// camera, no temporary is left, and the run's status names each photo without a result and why.
TEST_F(BatchRunTest, AnEndDuringTheRunWritesOnlyTrueResults)
{
    QTemporaryDir source;
    const QByteArray photo = TestSupport::CoffeeJpegWithExif();
    ASSERT_FALSE(photo.isEmpty());
    for (const char* name : {"first.jpg", "second.jpg"})
        ASSERT_TRUE(TestSupport::WriteFile(source.filePath(QLatin1String(name)), photo));
    const QStringList results = {"first_jpg.jpg", "second_jpg.jpg"};
    QTemporaryDir undisturbed;
    ASSERT_EQ(run(source.path(), undisturbed.path(), false, 1, false).size(), 2);
    QMap<QString, SPictureFacts> expected;
    for (const QString& name : results)
    {
        expected[name] = PictureFacts(undisturbed.filePath(name));
        ASSERT_FALSE(expected[name].pixels.isEmpty()) << name.toStdString();
        ASSERT_EQ(expected[name].camera, QStringLiteral("Velorin Optics|Road Cam 7|"));
    }

    const QString notBegun =
        QStringLiteral("Das Programm wurde vor diesem Bild beendet, es wurde keine Datei "
                       "geschrieben.");
    const QString stopped = QStringLiteral("Die Berechnung wurde beim Beenden des Programms abgebrochen, es "
                                           "wurde keine Datei geschrieben.");
    const struct
    {
        const char* name;
        bool atTheWrite; // else in the look
        int written;
        QStringList reasons; // of the photos without a result, in the run's order
    } cases[] = {
        {"while the first result is written", true, 1, {notBegun}},
        {"while the first look runs", false, 0, {stopped, notBegun}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        QTemporaryDir target;
        StoppedLookHost look;
        const auto arm = [&](HDRBatchWindow&)
        {
            if (c.atTheWrite)
                Platform::SetSyncFaultForTests(
                    [](const QString&)
                    {
                        AskSessionWorkToStop(true);
                        return 0;
                    });
            else
                SetLookHost(&look);
        };
        run(source.path(), target.path(), false, 1, false, arm);
        Platform::SetSyncFaultForTests({});
        SetLookHost(nullptr);
        AskSessionWorkToStop(false);

        const QStringList files =
            QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(files.size(), c.written) << files.join(' ').toStdString();
        for (const QString& name : files)
        {
            ASSERT_TRUE(expected.contains(name)) << name.toStdString();
            const SPictureFacts facts = PictureFacts(target.filePath(name));
            EXPECT_TRUE(facts.pixels == expected[name].pixels) << name.toStdString();
            EXPECT_EQ(facts.camera, expected[name].camera) << name.toStdString();
        }
        QStringList missing;
        for (const QString& name : results)
            if (!files.contains(name))
                missing << name.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_jpg");
        EXPECT_EQ(missing.size(), c.reasons.size());
        EXPECT_TRUE(statusAfterRun.contains(BatchWrittenText(c.written, 2))) << statusAfterRun.toStdString();
        for (qsizetype i = 0; i < c.reasons.size(); ++i)
            EXPECT_TRUE(statusAfterRun.contains(c.reasons[i])) << statusAfterRun.toStdString();
        for (const QString& title : missing)
            EXPECT_TRUE(statusAfterRun.contains(title))
                << title.toStdString() << statusAfterRun.toStdString();
    }
}

// A small picture of the file's ending: written by FreeImage where it writes the format, else by
// ImageMagick, a DNG by the test's writer; bytes of no picture where neither can (the RAW endings)
// and for PICT, whose decoder in FreeImage writes past its buffer on ImageMagick's pictures. A PSD
// comes from ImageMagick too: FreeImage's writer of it loses a block at every save.
void WriteSmallPicture(const QString& path, const QString& card)
{
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QLatin1String("dng"))
    {
        EXPECT_TRUE(TestSupport::WriteTestDng(path, QStringLiteral("Maker"), QStringLiteral("Model")));
        return;
    }
    const QMap<QString, QString> magick = {{"pcx", "PCX"}, {"sgi", "SGI"}, {"ras", "SUN"}, {"xbm", "XBM"},
                                           {"dds", "DDS"}, {"pcd", "PCD"}, {"psd", "PSD"}};
    if (magick.contains(ending))
    {
        EXPECT_EQ(
            QProcess::execute(QStringLiteral("convert"), {card, magick[ending] + QLatin1Char(':') + path}),
            0);
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format =
        ending == QLatin1String("tif32") ? FIF_TIFF : FreeImage_GetFIFFromFilename(name.constData());
    FIBITMAP* colour = FreeImage_Load(FIF_PNG, QFile::encodeName(card).constData(), 0);
    FIBITMAP* rgb = colour ? FreeImage_ConvertTo24Bits(colour) : nullptr;
    FIBITMAP* grey = rgb ? FreeImage_ConvertToGreyscale(rgb) : nullptr;
    FIBITMAP* candidates[] = {rgb, rgb ? FreeImage_ColorQuantize(rgb, FIQ_WUQUANT) : nullptr, grey,
                              grey ? FreeImage_Threshold(grey, 128) : nullptr,
                              rgb ? FreeImage_ConvertToRGBF(rgb) : nullptr};
    bool saved = false;
    // FreeImage's JPEG XR writer copies between overlapping buffers: no sample of it here.
    if (format != FIF_UNKNOWN && format != FIF_JXR && FreeImage_FIFSupportsWriting(format))
        for (FIBITMAP* bitmap : candidates)
            if (!saved && bitmap && FreeImage_FIFSupportsExportType(format, FreeImage_GetImageType(bitmap)) &&
                (FreeImage_GetImageType(bitmap) != FIT_BITMAP ||
                 FreeImage_FIFSupportsExportBPP(format, int(FreeImage_GetBPP(bitmap)))))
                saved = FreeImage_Save(format, bitmap, name.constData(), 0) != 0;
    for (FIBITMAP* bitmap : candidates)
        if (bitmap) FreeImage_Unload(bitmap);
    if (colour) FreeImage_Unload(colour);
    if (!saved)
    {
        EXPECT_TRUE(TestSupport::WriteFile(path, "no picture of this kind\n"));
    }
}

// "alle Bilder" over a folder with a file of every ending the open dialog offers, a HEIC and a
// cut-off JPEG: each file is listed or named with its reason, and listed exactly when the main
// window's loader opens it.
TEST_F(BatchRunTest, AllPicturesListsEveryPictureTheMainWindowOpensAndNamesTheRest)
{
    QTemporaryDir work;
    QTemporaryDir source;
    const QString card = work.filePath(QStringLiteral("card.png"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                {"-size", "64x48", "gradient:red-blue", "-type", "TrueColor", card}),
              0);
    QStringList files;
    for (const QString& extension : PictureExtensions())
    {
        const QString name = QStringLiteral("pic") + extension;
        WriteSmallPicture(source.filePath(name), card);
        files << name;
    }
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {card, "HEIC:" + source.filePath("phone.heic")}),
              0);
    QFile photo(SkimagePhoto(QStringLiteral("rocket.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    ASSERT_TRUE(TestSupport::WriteFile(source.filePath(QStringLiteral("broken.jpg")), photo.read(20000)));
    files << QStringLiteral("phone.heic") << QStringLiteral("broken.jpg");
    files.sort();
    ASSERT_EQ(QDir(source.path()).entryList(QDir::Files, QDir::Name), files);

    window = std::make_unique<HDRBatchWindow>();
    HDRBatchWindow& w = *window;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pTypeComboBox->setCurrentIndex(w.m_pTypeComboBox->findData(kAllBatchTypes));
    w.m_pSourceEdit->setText(source.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.previewsDone() && !w.isScanning(); }, 120000));

    QStringList listed;
    for (int i = 0; i < w.entryCount(); ++i)
        listed << QFileInfo(w.entry(i)->series()->GetMaster()->GetFilePath()).fileName();
    QStringList all = listed + w.leftOutFiles();
    all.sort();
    EXPECT_EQ(all.join(' ').toStdString(), files.join(' ').toStdString());
    for (int i = 0; i < w.leftOutFiles().size(); ++i)
        EXPECT_FALSE(w.leftOutReasons().value(i).isEmpty()) << w.leftOutFiles()[i].toStdString();
    for (const QString& name : files)
        EXPECT_EQ(listed.contains(name), ReadImageFileThrough(source.filePath(name))) << name.toStdString();
    // The pictures the batch once passed over in silence, each of them opened by the main window.
    for (const char* name : {"pic.jpg", "pic.webp", "pic.gif", "pic.jpe", "pic.j2k", "pic.pgm"})
        EXPECT_TRUE(listed.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(w.leftOutFiles().contains(QStringLiteral("phone.heic")));
    EXPECT_TRUE(w.leftOutFiles().contains(QStringLiteral("broken.jpg")));
    EXPECT_TRUE(w.m_pStatusLabel->text().contains(BatchLeftOutText(w.leftOutFiles(), w.leftOutReasons())))
        << w.m_pStatusLabel->text().toStdString();
    EXPECT_EQ(w.m_pImagesGroupBox->title(), QStringLiteral("Bilder: %1").arg(listed.size()));
}
} // namespace
