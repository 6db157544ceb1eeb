#include "tools/batch/batchscan.h"
#include "tools/batch/batchwindow.h"

#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "looks/postprocessing.h"
#include "platform/userfolder.h"
#include "services/dialogmemory.h"
#include "support/byte_name.h"
#include "support/test_support.h"
#include "tools/batch/batchentry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace
{
// Stands in for the main window and its docks; records what the window asks of them.
class FakeHost : public IBatchWindowHost
{
public:
    QString infoText() const override { return text; }
    void setInfoText(const QString& html) override { text = html; }
    int structureType() const override { return structure; }
    void setStructureType(int type) override { structure = type; }
    void storeOptimizerState() override { stored = optimizers; }
    void restoreOptimizerState() override { optimizers = stored; }
    int mainWindowHeight() const override { return mainHeight; }
    void setAllOptimizers(bool on) override { optimizers = on ? 1 : 0; }
    QStringList moodItems() const override { return {QStringLiteral("neutral"), QStringLiteral("warm")}; }
    QList<SBatchPresetTile> presetTiles() const override
    {
        return {{QStringLiteral("Eins"), 0, false, false},
                {QStringLiteral("kaputt"), 1, true, false},
                {QStringLiteral("Drei"), 2, false, true}};
    }
    CPostProcessing* presetLook(int) const override
    {
        ++looks;
        return look.get();
    }
    QString text = QStringLiteral("dock before");
    std::unique_ptr<CPostProcessing> look = std::make_unique<CPostProcessing>();
    mutable int looks = 0;
    int structure = 5;
    int optimizers = 2; // neither all on (1) nor all off (0)
    int stored = -1;
    int mainHeight = 900;
};

class BatchWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { SetBatchWindowHost(&m_host); }
    void TearDown() override
    {
        m_window.reset();
        SetBatchWindowHost(nullptr);
    }
    HDRBatchWindow& window()
    {
        if (!m_window) m_window = std::make_unique<HDRBatchWindow>();
        return *m_window;
    }
    QSettings formats() const
    {
        return QSettings(Platform::UserFolder() + QStringLiteral("/batchsaveformat.ini"),
                         QSettings::IniFormat);
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_folder;
    FakeHost m_host;
    std::unique_ptr<HDRBatchWindow> m_window;
};

TEST_F(BatchWindowTest, EachModeRemembersItsOwnFormat)
{
    HDRBatchWindow& w = window();
    EXPECT_EQ(w.outputExtension(), QStringLiteral(".jpg"));
    w.m_pFormatComboBox->setCurrentIndex(3);
    EXPECT_EQ(w.outputExtension(), QStringLiteral(".png"));
    EXPECT_EQ(formats().value(QStringLiteral("saveformat_pp")).toInt(), 3);
    EXPECT_FALSE(formats().contains(QStringLiteral("saveformat_fusion")));

    w.setHdr32Mode(true);
    w.fillFormatCombo();
    EXPECT_EQ(w.outputExtension(), QStringLiteral(".hdr"));
    EXPECT_FALSE(w.m_pPresetComboBox->isVisibleTo(&w));
    w.m_pFormatComboBox->setCurrentIndex(2);
    EXPECT_EQ(w.outputExtension(), QStringLiteral(".tif32"));
    w.setHdr32Mode(false);
    w.fillFormatCombo();
    EXPECT_EQ(w.outputExtension(), QStringLiteral(".png"));
    EXPECT_EQ(formats().value(QStringLiteral("saveformat_fusion")).toInt(), 2);
}

// An index the list does not hold, or a damaged value, selects the mode's default.
TEST_F(BatchWindowTest, AnIndexOutsideTheListTakesTheModesDefault)
{
    const struct
    {
        const char* file;
        bool hdr32;
        const char* extension;
    } cases[] = {
        {"saveformat_pp=9", false, ".jpg"},    {"saveformat_pp=-1", false, ".jpg"},
        {"saveformat_pp=nan", false, ".jpg"},  {"saveformat_pp=4", false, ".jp2"},
        {"saveformat_fusion=4", true, ".hdr"}, {"saveformat_fusion=3", true, ".pfm"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(TestSupport::WriteFile(Platform::UserFolder() + QStringLiteral("/batchsaveformat.ini"),
                                           QByteArray("[General]\n") + c.file + "\n"));
        HDRBatchWindow w;
        w.setHdr32Mode(c.hdr32);
        w.fillFormatCombo();
        EXPECT_EQ(w.outputExtension(), QLatin1String(c.extension));
    }
}

TEST_F(BatchWindowTest, OnlyANewValidSourceOrAChangedFilterScansAgain)
{
    HDRBatchWindow& w = window();
    QSignalSpy scans(&w, &HDRBatchWindow::scanRequested);
    int choosers = 0;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            ++choosers;
            static_cast<QFileDialog&>(dialog).selectFile(m_folder.path());
            return int(QDialog::Accepted);
        });
    w.m_pSourceButton->click();
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(w.m_pSourceEdit->text(), m_folder.path());
    EXPECT_EQ(scans.count(), 1);
    EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastDialogPath")), m_folder.path());
    w.m_pSourceButton->click(); // the same folder chosen again
    EXPECT_EQ(scans.count(), 2);
    w.m_pSourceEdit->setText(m_folder.path() + QStringLiteral("/"));
    w.m_pSourceEdit->setText(m_folder.path());
    EXPECT_EQ(scans.count(), 4); // a different text is a different source
    w.m_pSourceEdit->setText(m_folder.path());
    EXPECT_EQ(scans.count(), 4);
    w.m_pTargetButton->click();
    EXPECT_EQ(w.m_pTargetEdit->text(), m_folder.path());
    EXPECT_EQ(scans.count(), 4);
    emit w.m_pFilterEdit->SigEditingFinished();
    EXPECT_EQ(scans.count(), 4);
    w.m_pFilterEdit->setText(QStringLiteral("IMG"));
    emit w.m_pFilterEdit->SigEditingFinished();
    EXPECT_EQ(scans.count(), 5);
    w.m_pRecursiveCheckBox->click();
    w.m_pTypeComboBox->setCurrentIndex(4);
    EXPECT_EQ(scans.count(), 7);

    w.m_pSourceEdit->setText(QStringLiteral("relative/folder"));
    EXPECT_TRUE(w.sourcePath().isEmpty());
    EXPECT_EQ(w.m_pStatusLabel->text(), w.tr("Bitte gültigen Quell & Zielordner wählen..."));
    EXPECT_EQ(scans.count(), 7);
}

// Everything the showing changed is put back when the window is left.
TEST_F(BatchWindowTest, LeavingRestoresWhatShowingChanged)
{
    HDRBatchWindow& w = window();
    MP_UI_SetVerbose(1);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetToneMappingMultipleMode(2);
    w.setSourcePath(m_folder.path());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(MP_UI_GetBatchMode(), 1);
    EXPECT_EQ(MP_UI_GetVerbose(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetToneMappingMultipleMode(), 0);
    EXPECT_EQ(m_host.structure, 0);
    EXPECT_EQ(m_host.optimizers, 0);
    EXPECT_EQ(m_host.text, w.tr("HDRBatchWindow Infotext velorin"));
    EXPECT_EQ(w.m_pSourceEdit->text(), m_folder.path());
    // The unavailable tile is not offered; the current look is selected.
    ASSERT_EQ(w.m_pPresetComboBox->count(), 2);
    EXPECT_EQ(w.m_pPresetComboBox->currentText(), QStringLiteral("Drei"));

    w.m_pCancelButton->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetToneMappingMultipleMode(), 2);
    EXPECT_EQ(m_host.structure, 5);
    EXPECT_EQ(m_host.optimizers, 2);
    EXPECT_EQ(m_host.text, QStringLiteral("dock before"));
    EXPECT_TRUE(w.m_pSourceEdit->text().isEmpty());

    // The dropped folder is used once.
    w.show();
    EXPECT_TRUE(w.m_pSourceEdit->text().isEmpty());
    w.close();
    MP_UI_SetVerbose(0);
}

TEST_F(BatchWindowTest, TheBrowserShowsOnlyTheSourceAndTheQuitButton)
{
    HDRBatchWindow& w = window();
    w.setBrowserMode(true);
    EXPECT_EQ(w.windowTitle(), w.tr("Bilddaten-Browser"));
    EXPECT_FALSE(w.m_pProcessingGroupBox->isVisibleTo(&w));
    EXPECT_FALSE(w.m_pTargetGroupBox->isVisibleTo(&w));
    EXPECT_FALSE(w.m_pStartButton->isVisibleTo(&w));
    EXPECT_TRUE(w.m_pQuitButton->isVisibleTo(&w));
    EXPECT_TRUE(w.m_pFilterGroupBox->isVisibleTo(&w));
    EXPECT_EQ(w.m_pSourceEdit->width(), 627);
    w.setBrowserMode(false);
    EXPECT_TRUE(w.m_pProcessingGroupBox->isVisibleTo(&w));
    EXPECT_FALSE(w.m_pQuitButton->isVisibleTo(&w));
}
// The listing runs on a worker; the next text cancels it and a cancelled listing adds nothing. The
// status is read when a listing ends: the loads it starts change it again as soon as they are done.
// The listing runs at idle priority, so a busy machine gets a generous bound.
TEST_F(BatchWindowTest, TheListingRunsAsideAndTheNextTextCancelsIt)
{
    constexpr int kBound = 60000;
    for (const char* name : {"a.jpg", "B.JPG", "c.Jpeg", "notes.txt", "only/d.jpg"})
        ASSERT_TRUE(TestSupport::WriteFile(m_folder.filePath(QLatin1String(name)), "x"));
    HDRBatchWindow& w = window();
    QSignalSpy finished(&w, &HDRBatchWindow::scanFinished);
    QStringList status;
    QObject::connect(&w, &HDRBatchWindow::scanFinished, &w, [&] { status << w.m_pStatusLabel->text(); });
    w.m_pRecursiveCheckBox->setChecked(true);
    w.m_pSourceEdit->setText(QStringLiteral("/"));
    EXPECT_TRUE(w.isListing());
    w.m_pSourceEdit->setText(m_folder.path());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kBound);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 4);
    ASSERT_EQ(w.acceptedFiles().size(), 4);
    EXPECT_TRUE(w.acceptedFiles().last().endsWith(QStringLiteral("/a.jpg")));
    EXPECT_EQ(status.at(0), w.tr("Order wird nach Bildmaterial durchsucht..."));

    w.m_pSourceEdit->setText(m_folder.filePath(QStringLiteral("only")) + QStringLiteral("/.."));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kBound);
    w.m_pRecursiveCheckBox->click();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, kBound);
    EXPECT_EQ(finished.at(2).at(0).toInt(), 3);

    const QString subfolders = m_folder.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(TestSupport::WriteFile(subfolders + QStringLiteral("/inner/e.jpg"), "x"));
    w.m_pSourceEdit->setText(subfolders);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 4, kBound);
    EXPECT_EQ(finished.at(3).at(0).toInt(), 0);
    EXPECT_EQ(status.at(3), w.tr("Der Quellordner enthält keine Bilddateien."));
}
} // namespace

namespace
{
void AddPlaceholderEntries(HDRBatchWindow& w, int count)
{
    for (int i = 0; i < count; ++i)
        w.addBatchEntry(nullptr);
}
} // namespace

TEST_F(BatchWindowTest, ThePreviewPassFillsTheLastFifthAndDropsStaleRequests)
{
    HDRBatchWindow& w = window();
    QProgressBar* bar = w.m_pProgressBar;
    bar->setRange(0, 1000);

    // Without entries the pass ends at once.
    w.startPreviews(false);
    EXPECT_TRUE(w.previewsDone());
    EXPECT_FALSE(w.previewsRunning());
    EXPECT_EQ(bar->value(), 0);

    AddPlaceholderEntries(w, 4);
    w.startPreviews(false);
    QTRY_VERIFY_WITH_TIMEOUT(w.previewsDone(), 60000);
    EXPECT_EQ(bar->value(), 1000);
    EXPECT_EQ(w.m_pStatusLabel->text(), w.tr("Bilder anpassen oder Berechnung starten"));

    // A request of the finished first pass arriving during the second changes nothing.
    w.startPreviews(false);
    bar->setValue(5);
    w.calculatePreview(0, 1);
    EXPECT_EQ(bar->value(), 5);

    // The entries go while requests are queued: they are dropped, nothing divides by 0 entries.
    w.clearEntries();
    EXPECT_FALSE(w.previewsRunning());
    bar->setValue(7);
    QTest::qWait(20);
    EXPECT_EQ(bar->value(), 7);
    w.calculatePreview(0, 2);
    EXPECT_EQ(bar->value(), 7);
}

namespace
{
QString SkimagePhoto(const char* name)
{
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/") + QLatin1String(name);
}

// The titles of the entries as they stand from the top of the list down.
QStringList TitlesTopDown(HDRBatchWindow& w)
{
    QList<HDRBatchExposureWidget*> entries;
    for (int i = 0; i < w.entryCount(); ++i)
        entries << w.entry(i);
    std::sort(entries.begin(), entries.end(),
              [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QStringList titles;
    for (const HDRBatchExposureWidget* entry : entries)
        titles << entry->title();
    return titles;
}
} // namespace

// Each readable image becomes an entry with its thumbnail and a look preview; a file that cannot be
// read gets none and is named with its reason (a phone photo of a format not read, for that format), and
// loading still fills four fifths of the bar before the previews fill the rest. A FIFO is never opened: its
// load would wait for a writer for good.
TEST_F(BatchWindowTest, LoadedImagesBecomeEntriesReadingUpwardsFromTheTop)
{
    for (const char* name : {"a.jpg", "B.JPG", "c.Jpeg"})
        ASSERT_TRUE(QFile::copy(SkimagePhoto("rocket.jpg"), m_folder.filePath(QLatin1String(name))));
    ASSERT_TRUE(TestSupport::WriteFile(m_folder.filePath(QStringLiteral("broken.jpg")), "not a picture"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_folder.filePath(QStringLiteral("fifo.jpg"))).constData(), 0600),
              0);
    ASSERT_TRUE(TestSupport::WriteFile(m_folder.filePath(QStringLiteral("notes.txt")), "x"));
    for (const char* brand : {"heic", "avif"})
        ASSERT_TRUE(TestSupport::WriteFile(m_folder.filePath(QStringLiteral("o.") + QLatin1String(brand)),
                                           TestSupport::IsoMediaPictureStart(brand)));
    const TestSupport::ByteNamedFile latin1(m_folder.path(), "caf\xE9.jpg",
                                            TestSupport::ReadFile(SkimagePhoto("rocket.jpg")));
    ASSERT_TRUE(latin1.Made());
    HDRBatchWindow& w = window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QList<int> values;
    QObject::connect(w.m_pProgressBar, &QProgressBar::valueChanged, [&](int value) { values << value; });
    w.m_pSourceEdit->setText(m_folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(w.previewsDone() && !w.isScanning(), 20000);
    ASSERT_EQ(w.entryCount(), 3);
    EXPECT_EQ(TitlesTopDown(w), (QStringList{"a_jpg", "B_JPG", "c_Jpeg"}));
    EXPECT_EQ(w.m_pImagesGroupBox->title(), w.tr("Bilder") + QStringLiteral(": 3"));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(w.entry(i)->isWired());
        EXPECT_FALSE(w.entry(i)->thumbnail(0)->pixmap().isNull());
    }
    EXPECT_GT(m_host.looks, 0);
    const qsizetype eighty = values.indexOf(80);
    ASSERT_GE(eighty, 0);
    EXPECT_TRUE(std::all_of(values.begin(), values.begin() + eighty, [](int v) { return v < 80; }));
    EXPECT_EQ(values.last(), 100);
    // The file that gave no entry is named below the state.
    EXPECT_EQ(
        w.m_pStatusLabel->text().toStdString(),
        (w.tr("Bilder anpassen oder Berechnung starten") + "\n" +
         BatchLeftOutText({"broken.jpg", QString::fromUtf8("caf\uFFFD.jpg"), "fifo.jpg", "o.avif", "o.heic"},
                          {"Datei ist kein Bild", "Der Dateiname ist kein gültiges UTF-8", "keine Datei",
                           "Das Format AVIF wird nicht gelesen", "Das Format HEIC wird nicht gelesen"}))
            .toStdString());

    // Removing an entry hides it and counts the rest.
    emit w.entry(0)->removeSeries();
    EXPECT_TRUE(w.entry(0)->isHidden());
    EXPECT_EQ(w.entry(0)->series(), nullptr);
    EXPECT_EQ(w.m_pImagesGroupBox->title(), w.tr("Bilder") + QStringLiteral(": 2"));
    w.close();
}

// Long names of files left out, each with its reason, wrap in the status line: the window keeps
// its width and does not grow past the screen.
TEST_F(BatchWindowTest, AStatusOfManyLeftOutFilesKeepsTheWindowsWidth)
{
    ASSERT_TRUE(QFile::copy(SkimagePhoto("rocket.jpg"), m_folder.filePath(QStringLiteral("a.jpg"))));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(TestSupport::WriteFile(
            m_folder.filePath(QStringLiteral("IMG_20261230_a_long_day_at_the_beach_%1.jpg").arg(i)), "x"));
    HDRBatchWindow& w = window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int width = w.width();
    w.m_pSourceEdit->setText(m_folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(w.previewsDone() && !w.isScanning(), 20000);
    ASSERT_TRUE(w.m_pStatusLabel->text().contains(QStringLiteral("(Datei ist kein Bild)")));
    QApplication::processEvents();
    EXPECT_EQ(w.width(), width);
    EXPECT_LE(w.minimumSizeHint().width(), width);
    w.close();
}

// On a laptop screen, beside a main window as tall as the screen, the window stays on the screen
// however many lines its status takes: the status scrolls within its few lines, the window keeps
// its height. CTest runs this on a screen of 1366 × 768 (see CMakeLists.txt).
TEST_F(BatchWindowTest, SmallScreenManyLeftOutFilesLeaveTheWindowOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.width() < 1366 || screen.height() < 768) GTEST_SKIP() << "needs a screen of 1366 × 768";
    m_host.mainHeight = screen.height();
    ASSERT_TRUE(QFile::copy(SkimagePhoto("rocket.jpg"), m_folder.filePath(QStringLiteral("a.jpg"))));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(TestSupport::WriteFile(
            m_folder.filePath(
                QStringLiteral("IMG %1 %2.jpg").arg(i).arg(QStringLiteral("am Strand ").repeated(18))),
            "x"));
    HDRBatchWindow& w = window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    const int height = w.frameGeometry().height();
    EXPECT_TRUE(screen.contains(w.frameGeometry()));
    w.m_pSourceEdit->setText(m_folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(w.previewsDone() && !w.isScanning(), 20000);
    ASSERT_TRUE(w.m_pStatusLabel->text().contains(QStringLiteral("(40)")));
    QApplication::processEvents();
    EXPECT_GT(w.m_pStatusLabel->height(), 5 * w.m_pStatusLabel->fontMetrics().lineSpacing());
    // VELORIN_SCREENSHOT names a folder for a picture of the window (run under xvfb-run to see it).
    if (qEnvironmentVariableIsSet("VELORIN_SCREENSHOT"))
        w.grab().save(qEnvironmentVariable("VELORIN_SCREENSHOT") + QStringLiteral("/batch-status.png"));
    EXPECT_EQ(w.frameGeometry().height(), height);
    EXPECT_TRUE(screen.contains(w.frameGeometry()))
        << w.frameGeometry().y() << " + " << w.frameGeometry().height() << " on " << screen.height();
    w.close();
}

// 250 images and more keep their thumbnails but get no look preview; the bar still runs to the end.
TEST_F(BatchWindowTest, From250EntriesOnNoLookPreviewIsMade)
{
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < 250; ++i)
        ASSERT_TRUE(
            picture.save(m_folder.filePath(QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0')))));
    HDRBatchWindow& w = window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pSourceEdit->setText(m_folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(w.isScanning(), 60000);
    EXPECT_EQ(w.m_pScrollArea->height(), 120);
    QTRY_VERIFY_WITH_TIMEOUT(w.previewsDone() && !w.isScanning(), 60000);
    ASSERT_EQ(w.entryCount(), 250);
    EXPECT_EQ(m_host.looks, 0);
    EXPECT_FALSE(w.entry(249)->thumbnail(0)->pixmap().isNull());
    EXPECT_EQ(w.m_pProgressBar->value(), 100);
    w.close();
}

// Closing while images load stops the loads and leaves no entry behind.
TEST_F(BatchWindowTest, ClosingWhileLoadingLeavesNothingBehind)
{
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(
            QFile::copy(SkimagePhoto("astronaut.png"), m_folder.filePath(QStringLiteral("%1.png").arg(i))));
    HDRBatchWindow& w = window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pSourceEdit->setText(m_folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(w.entryCount() > 0, 60000);
    ASSERT_TRUE(w.isScanning());
    w.close();
    EXPECT_EQ(w.entryCount(), 0);
    EXPECT_EQ(w.loadThreadCount(), 0);
    EXPECT_FALSE(w.isScanning());
    EXPECT_FALSE(w.previewsRunning());
    QTest::qWait(50);
    EXPECT_EQ(w.entryCount(), 0);
}

// "Als Projekt öffnen" hands that entry's file to the main window and closes the window 5 ms later.
TEST_F(BatchWindowTest, OpeningAnEntryAsProjectClosesTheWindowWithItsFiles)
{
    for (const char* name : {"coffee.png", "chelsea.png"})
        ASSERT_TRUE(QFile::copy(SkimagePhoto(name), m_folder.filePath(QLatin1String(name))));
    HDRBatchWindow& w = window();
    w.setBrowserMode(true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pSourceEdit->setText(m_folder.path());
    QTRY_VERIFY_WITH_TIMEOUT(w.previewsDone() && w.entryCount() == 2, 20000);
    EXPECT_EQ(w.m_pStatusLabel->text(), w.tr("Bildersuche abgeschlossen"));
    HDRBatchExposureWidget* chelsea =
        w.entry(0)->title().startsWith(QStringLiteral("chelsea")) ? w.entry(0) : w.entry(1);
    EXPECT_FALSE(chelsea->isCheckable());
    emit chelsea->openSeriesAsProject();
    EXPECT_TRUE(w.isVisible());
    QTRY_VERIFY(!w.isVisible());
    ASSERT_EQ(w.filesToOpen().size(), 1);
    EXPECT_EQ(w.filesToOpen().first().m_sPath, m_folder.filePath(QStringLiteral("chelsea.png")));
    EXPECT_EQ(w.entryCount(), 0);
}
