// The entries of the batch list: titles, thumbnails and hover popup, menu, and the calculations'
// snapshot of the operator and look settings.
#include "tools/batch/batchentry.h"

#include "document/exposure.h"
#include "looks/postprocessing.h"
#include "services/programsettings.h"
#include "support/test_support.h"
#include "tools/batch/batchload.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{
QString SkimagePhoto(const char* name)
{
    return QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/") + QLatin1String(name);
}

// An exposure as the batch load makes it.
CExposure* LoadExposure(const QString& path)
{
    // The result may be null and still goes to Load, which has to refuse it; that is why the
    // failure branch tests the pointer before unloading. The bitmap is freed here only when Load
    // fails. Once Load has succeeded, this function deletes just the exposure.
    FIBITMAP* bitmap = LoadBatchBitmap(path);
    auto* exposure = new CExposureBatch();
    if (!exposure->Load(path, bitmap))
    {
        if (bitmap) FreeImage_Unload(bitmap);
        delete exposure;
        return nullptr;
    }
    if (!exposure->Prepare(bitmap, -1.0f))
    {
        delete exposure;
        return nullptr;
    }
    return exposure;
}

// A portrait Photo CD, stored on its side with its orientation flag, stands upright in the list: its
// top left quarter red, its top right green.
TEST(BatchLoad, APortraitPhotoCdStandsUpright)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("portrait.pcd"));
    // Two rows of two 256 × 384 tiles make a picture of 512 × 768: red and green above, blue and
    // yellow below. Each quarter has its own colour, so a turn or a mirroring would move a wrong
    // colour to the sampled points.
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                {"-size", "256x384", "xc:red", "xc:lime", "+append", "(", "-size", "256x384",
                                 "xc:blue", "xc:yellow", "+append", ")", "-append", "+repage", path}),
              0);
    FIBITMAP* bitmap = LoadBatchBitmap(path);
    ASSERT_NE(bitmap, nullptr);
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    // Only the 2:3 shape is checked, not the size the decoder picks: 512 × 768 gives 1536 on both
    // sides. A picture left lying on its side would be 3:2 and fail.
    EXPECT_EQ(w * 3, h * 2);
    RGBQUAD left{}, right{};
    // With h = 768 the row is 768 - 1 - 192 = 575 counted from the bottom, which is 192 rows below
    // the top edge and so the middle of the upper quarters.
    FreeImage_GetPixelColor(bitmap, w / 4, h - 1 - h / 4, &left); // the bottom row first
    FreeImage_GetPixelColor(bitmap, 3 * w / 4, h - 1 - h / 4, &right);
    // Wide thresholds instead of exact values, because Photo CD stores luma and reduced chroma and
    // pure red does not come back as exactly 255, 0, 0.
    EXPECT_TRUE(left.rgbRed > 150 && left.rgbGreen < 100 && left.rgbBlue < 100);
    EXPECT_TRUE(right.rgbRed < 100 && right.rgbGreen > 150 && right.rgbBlue < 100);
    FreeImage_Unload(bitmap);
}

// Stands in for the program around the list. The settings are plain public fields, so a test can
// change them between two calls. Every preset index answers with the same look, which the host
// keeps owning, and only the first operator parameter is written; the rest of the caller's block
// stays as it was.
class EntryHost : public IBatchEntryHost
{
public:
    QString operatorKernel() const override { return kernel; }
    void operatorParameters(float* blocks) const override { blocks[0] = parameter; }
    CPostProcessing* presetLook(int) const override { return look.get(); }
    bool batchAutoAddExtension() const override { return addExtension; }
    QString kernel = QStringLiteral("kernel A");
    float parameter = 0.25f;
    std::unique_ptr<CPostProcessing> look = std::make_unique<CPostProcessing>();
    bool addExtension = true;
};

class BatchEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetBatchEntryHost(&host);
        // The popup has no parent, so it is a window of its own, placed in screen coordinates, and
        // TearDown must delete it. Entries that are locals of a test body are already destroyed by
        // then, so none of them outlives the popup or the host.
        shared.hoverPopup = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    }
    void TearDown() override
    {
        delete shared.hoverPopup;
        SetBatchEntryHost(nullptr);
    }
    // An entry holding the photo under another name, in a shown window.
    HDRBatchExposureWidget* makeEntry(const QString& name, QWidget* parent = nullptr)
    {
        const QString path = folder.filePath(name);
        // QFile::copy never overwrites, so a file left under this name would make the copy fail.
        // The bytes are a PNG whatever the name's ending says.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(SkimagePhoto("coffee.png"), path));
        // Without a parent the caller owns the entry and wraps it in a unique_ptr; with one, the
        // parent widget deletes it.
        auto* entry = new HDRBatchExposureWidget(0, &shared, parent);
        CExposure* exposure = LoadExposure(path);
        EXPECT_NE(exposure, nullptr);
        EXPECT_TRUE(entry->addExposure(exposure));
        return entry;
    }

    TestSupport::FreshHome home;
    QTemporaryDir folder;
    EntryHost host;
    SBatchListState shared;
};

TEST_F(BatchEntryTest, OnlyTheLastDotSplitsTheTitle)
{
    std::unique_ptr<HDRBatchExposureWidget> entry(makeEntry(QStringLiteral("Bild.final.tif")));
    EXPECT_EQ(entry->title(), QStringLiteral("Bild.final_tif"));
    host.addExtension = false;
    // Assigning the host's field notifies nobody, so the title has to be made anew by hand.
    entry->updateTitle();
    EXPECT_EQ(entry->title(), QStringLiteral("Bild.final"));
    // One thumbnail, then an empty slot; the series is full.
    EXPECT_FALSE(entry->thumbnail(0)->pixmap().isNull());
    EXPECT_TRUE(entry->thumbnail(1)->pixmap().isNull());
    // This entry is never shown, so isVisible would be false for every slot; isVisibleTo tells
    // whether the slot would appear together with its entry.
    EXPECT_TRUE(entry->thumbnail(1)->isVisibleTo(entry.get()));
    EXPECT_FALSE(entry->thumbnail(2)->isVisibleTo(entry.get()));
    CExposure* second = LoadExposure(entry->series()->GetExposure(0)->GetFilePath());
    EXPECT_FALSE(entry->addExposure(second));
    // A refused exposure still belongs to the caller.
    delete second;
}

TEST_F(BatchEntryTest, ThePopupStandsCentredAboveTheHoveredThumbnail)
{
    QWidget window;
    window.resize(900, 300);
    auto* entry = makeEntry(QStringLiteral("a.png"), &window);
    entry->move(20, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QLabel* popup = shared.hoverPopup;
    _HDRExposureLabel* thumbnail = entry->thumbnail(0);

    // Not wired yet: nothing.
    emit thumbnail->entered();
    EXPECT_FALSE(popup->isVisible());

    entry->setWired(true);
    emit thumbnail->entered();
    ASSERT_TRUE(popup->isVisible());
    const QSize size = thumbnail->pixmap().size();
    EXPECT_EQ(popup->size(), size);
    const QPoint p = thumbnail->mapToGlobal(QPoint(0, 0));
    // The popup has the pixmap's size, not the label's, so both widths enter the centring, and a
    // gap of 10 pixels stays below it. A label 200 wide at (100, 300) with a pixmap of 150 × 100
    // puts it at x = 100 + 100 - 75 = 125 and y = 300 - 100 - 10 = 190.
    EXPECT_EQ(popup->pos(),
              QPoint(p.x() + thumbnail->width() / 2 - size.width() / 2, p.y() - size.height() - 10));
    EXPECT_EQ(shared.hoveredThumbnail, thumbnail);
    emit thumbnail->left();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(shared.hoveredThumbnail, nullptr);

    // The empty slot shows nothing; nor does anything while a menu is open.
    emit entry->thumbnail(1)->entered();
    EXPECT_FALSE(popup->isVisible());
    shared.menuOpen = true;
    emit thumbnail->entered();
    EXPECT_FALSE(popup->isVisible());
}

// Opening the menu re-checks the entry; its actions follow the wiring and the mode.
TEST_F(BatchEntryTest, ARightClickChecksTheEntryAndOffersItsActions)
{
    std::unique_ptr<HDRBatchExposureWidget> entry(makeEntry(QStringLiteral("a.png")));
    entry->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(entry.get()));
    QStringList offered;
    bool menuFlag = false;
    const auto openMenu = [&]
    {
        offered.clear();
        // The timer must be armed before the event is sent: sendEvent comes back only after the
        // menu has closed, so the lambda runs while the menu is open, reads its actions and closes
        // it. Without that close the test would hang.
        QTimer::singleShot(30,
                           [&]
                           {
                               menuFlag = shared.menuOpen;
                               if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                               {
                                   for (QAction* action : menu->actions())
                                       if (!action->isSeparator()) offered << action->text();
                                   menu->close();
                               }
                           });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), entry->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(entry.get(), &event);
    };
    // Unchecked first, so that the check found afterwards can only come from opening the menu.
    entry->setChecked(false);
    openMenu();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(menuFlag);
    EXPECT_FALSE(shared.menuOpen);
    EXPECT_EQ(offered, QStringList{entry->tr("Bild deaktivieren")});

    entry->setWired(true);
    openMenu();
    EXPECT_EQ(offered, (QStringList{entry->tr("Als Projekt öffnen"), entry->tr("Bild deaktivieren"),
                                    entry->tr("Bild entfernen")}));

    int opened = 0;
    int removed = 0;
    QObject::connect(entry.get(), &HDRBatchExposureWidget::openSeriesAsProject, [&] { ++opened; });
    QObject::connect(entry.get(), &HDRBatchExposureWidget::removeSeries, [&] { ++removed; });
    // The indices follow the menu's order: 0 opens as a project, 1 deactivates, 2 removes.
    // Triggering needs no open menu.
    entry->menuAction(1)->trigger();
    EXPECT_FALSE(entry->isChecked());
    entry->menuAction(2)->trigger();
    entry->menuAction(0)->trigger();
    emit entry->previewLabel()->SigDoubleClicked();
    EXPECT_EQ(removed, 1);
    // One opening comes from the menu action, the other from the double click on the preview.
    EXPECT_EQ(opened, 2);
}

TEST_F(BatchEntryTest, ACalculationOnMissingFilesGivesNullAndLeavesThePreviewFlagOn)
{
    std::unique_ptr<HDRBatchExposureWidget> entry(makeEntry(QStringLiteral("gone.png")));
    // The list is built while the series is still loaded; after releaseSeries the entry has no
    // series left to take the path from.
    entry->rebuildSourceList();
    ASSERT_EQ(entry->sourceList().size(), 1);
    EXPECT_EQ(entry->sourceList().first().m_sPath, folder.filePath(QStringLiteral("gone.png")));
    entry->releaseSeries();
    EXPECT_EQ(entry->series(), nullptr);
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("gone.png"))));
    const SBatchLookSnapshot snapshot = TakeBatchLookSnapshot(0);
    for (bool hdr : {false, true})
    {
        // Reset in each pass, since the calculation before leaves the flag on; otherwise the
        // second pass would find it true without having proved anything.
        ProgramSettings::instance()->m_bPreviewMode = false;
        EBatchFailure failure = EBatchFailure::None;
        if (hdr)
            EXPECT_EQ(entry->calcHdrImage(snapshot, &failure), nullptr);
        else
            EXPECT_EQ(entry->calcResultImage(snapshot, &failure), nullptr);
        EXPECT_EQ(failure, EBatchFailure::NotLoaded);
        EXPECT_TRUE(ProgramSettings::instance()->m_bPreviewMode);
    }
}

// The run works from the settings of its start: later changes of the operator dock or of the tile's
// look alter none of its results.
TEST_F(BatchEntryTest, TheRunUsesTheSnapshotTakenAtItsStart)
{
    std::unique_ptr<HDRBatchExposureWidget> entry(makeEntry(QStringLiteral("a.png")));
    host.look->SetDisplayName(QStringLiteral("before"));
    const SBatchLookSnapshot snapshot = TakeBatchLookSnapshot(0);
    host.kernel = QStringLiteral("kernel B");
    host.parameter = 0.75f;
    host.look->SetDisplayName(QStringLiteral("after"));
    ASSERT_NE(snapshot.look, nullptr);
    // The name was changed on the host's own look after the snapshot, so "before" shows that the
    // snapshot holds a separate copy and not the host's pointer.
    EXPECT_EQ(snapshot.look->GetDisplayName(), QStringLiteral("before"));

    entry->rebuildSourceList();
    // With the series gone, the calculation has to load the photo again, and the series checked
    // below is the one it made.
    entry->releaseSeries();
    ProgramSettings::instance()->m_bPreviewMode = false;
    FIBITMAP* merged = entry->calcHdrImage(snapshot);
    ASSERT_NE(merged, nullptr);
    CExposureSeries* series = entry->series();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->m_sHDRState, QStringLiteral("kernel A"));
    // An exact comparison is fine here, because 0.25 has an exact float representation and is only
    // passed through.
    EXPECT_EQ(series->m_afHDRParams[0][0], 0.25f);
    EXPECT_EQ(FreeImage_GetImageType(merged), FIT_RGBF);
    EXPECT_EQ(int(FreeImage_GetWidth(merged)), series->m_iWidth);
    EXPECT_EQ(int(FreeImage_GetHeight(merged)), series->m_iHeight);
    // The factor is 500 / 400 = 1.25, and 600 × 1.25 = 750.
    EXPECT_EQ(series->m_iWidth, 750); // 600 × 400 loads at the working minimum of 500 rows
    // The merged picture belongs to the caller, not to the series.
    FreeImage_Unload(merged);
    EXPECT_TRUE(ProgramSettings::instance()->m_bPreviewMode);
}
} // namespace
