// The painter's view: zoom limits and steps, the clamped centre and the visible area, mappings, brush
// repaint rectangles, perspective guides and shortcuts; and the radar beside it.
#include "sepa_fakedialog.h"

#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/radar.h"
#include "tools/settings/shortcutmanager.h"

#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace
{
// A shown view of the given size over a display image of the given size.
struct ViewFixture
{
    // The window is passed as the view's parent, so nothing here deletes the view. Both get their
    // size before the image is set, since the fit scale behind the expected numbers comes from
    // widget and image together.
    ViewFixture(QSize widget, QSize image)
    {
        view = new CSePa_Image(&dialog, &dialog.window);
        view->resize(widget);
        dialog.window.resize(widget);
        dialog.window.show();
        view->SetDisplayImage(QImage(image, QImage::Format_ARGB32));
    }
    FakePainterDialog dialog;
    CSePa_Image* view = nullptr;
};

void ExpectArea(const Helper::CRectF& a, double x, double y, double w, double h, double tolerance)
{
    EXPECT_NEAR(a.X(), x, tolerance);
    EXPECT_NEAR(a.Y(), y, tolerance);
    EXPECT_NEAR(a.Width(), w, tolerance);
    EXPECT_NEAR(a.Height(), h, tolerance);
}
} // namespace

TEST(SePaView, ZoomLimitsFollowTheImageAndTheWidget)
{
    struct Case
    {
        QSize widget, image;
        float maximum, oneToOne;
    };
    // The numbers follow from the fit scale, the smaller of the two widget-to-image ratios. For
    // 4000 x 3000 it is 0.2, so 1:1 is 1 / 0.2 = 5 and the maximum is 10 / 0.2 = 50. For 200 x 100
    // it is 4: the maximum is 10 / 4 = 2.5, while 1:1 would be 0.25 and is raised to 1. For 40 x
    // 30 both would fall below 1 and are raised.
    for (const Case& c :
         {Case{{800, 600}, {4000, 3000}, 50.0f, 5.0f}, Case{{800, 600}, {200, 100}, 2.5f, 1.0f},
          Case{{800, 600}, {40, 30}, 1.0f, 1.0f}, Case{{800, 600}, {1600, 300}, 20.0f, 2.0f}})
    {
        ViewFixture f(c.widget, c.image);
        EXPECT_FLOAT_EQ(f.view->GetMaxZoom(), c.maximum) << c.image.width();
        EXPECT_FLOAT_EQ(f.view->GetZoomForPixelScale(1.0f), c.oneToOne) << c.image.width();
    }
    // Without pixels there is no fit scale to divide by. The maximum of 0 then lies below the
    // smallest zoom of 1, and a request for 3 still has to end at 1.
    ViewFixture empty({800, 600}, {0, 0});
    EXPECT_FLOAT_EQ(empty.view->GetMaxZoom(), 0.0f);
    EXPECT_FLOAT_EQ(empty.view->GetZoomForPixelScale(1.0f), 1.0f);
    empty.view->SetZoom(0.5, 0.5, 3.0f);
    EXPECT_FLOAT_EQ(empty.view->GetZoom(), 1.0f) << "the bounds 1 and 0 come in either order";
    EXPECT_TRUE(empty.view->GetImageRect().isNull());
}

TEST(SePaView, LayoutCentresAndClampsAndReportsTheVisibleArea)
{
    ViewFixture f({800, 600}, {4000, 3000});
    QSignalSpy areas(f.view, &CSePa_Image::SigSetZoomAera);
    f.view->SetZoom(0.2, 0.9, 1.0f);
    EXPECT_EQ(f.view->GetImageRect(), QRect(0, 0, 800, 600));
    ExpectArea(f.view->GetZoomArea(), 0.0, 0.0, 1.0, 1.0, 1e-9);
    EXPECT_EQ(f.view->GetZoomCentre(), QPointF(0.5, 0.5)) << "nothing to pan at zoom 1";
    ASSERT_EQ(areas.count(), 1);
    EXPECT_EQ(areas.at(0).at(0).value<Helper::CRectF>(), f.view->GetZoomArea());

    // Zoomed 4 times, a centre near the corner is held so the image still covers the widget.
    f.view->SetZoom(0.0, 1.0, 4.0f);
    // At zoom 4 the image measures 3200 x 2400, and half the widget is 400 / 3200 = 300 / 2400 =
    // 0.125 of it. The centre can come no nearer to an edge than that, so 0 becomes 0.125 and 1
    // becomes 0.875. The top edge then lies at 600 - 2400 = -1800, and the visible part starts at
    // 1800 / 2400 = 0.75.
    EXPECT_NEAR(f.view->GetZoomCentre().x(), 0.125, 1e-3);
    EXPECT_NEAR(f.view->GetZoomCentre().y(), 0.875, 1e-3);
    EXPECT_EQ(f.view->GetImageRect(), QRect(0, -1800, 3200, 2400));
    ExpectArea(f.view->GetZoomArea(), 0.0, 0.75, 0.25, 0.25, 1e-3);
    EXPECT_FLOAT_EQ(f.view->GetDisplayScale(), 0.8f);
    EXPECT_FLOAT_EQ(f.view->GetFitScale(), 0.2f);
    // The last widget row maps to about (599 + 1800) / 0.8 = 2998; the lower bound leaves a few
    // pixels for rounding.
    const QPoint corner = f.view->MapToImagePixel(QPoint(0, 599));
    EXPECT_EQ(corner.x(), 0);
    EXPECT_GE(corner.y(), 2996);

    // A wide image leaves free rows: it is centred and its vertical centre stays at 0.5.
    ViewFixture wide({800, 600}, {800, 200});
    // The fit scale is 1, so zoom 2 gives 1600 x 400: too wide for the widget, but 200 rows short
    // of its height. Half of those rows lie above the image, hence top 100, and half of the width
    // is visible.
    wide.view->SetZoom(0.5, 0.05, 2.0f);
    EXPECT_DOUBLE_EQ(wide.view->GetZoomCentre().y(), 0.5);
    EXPECT_EQ(wide.view->GetImageRect().top(), 100);
    EXPECT_EQ(wide.view->GetImageRect().height(), 400);
    EXPECT_NEAR(wide.view->GetZoomArea().Y(), 0.0, 1e-9);
    EXPECT_NEAR(wide.view->GetZoomArea().Height(), 1.0, 1e-2);
    EXPECT_NEAR(wide.view->GetZoomArea().Width(), 0.5, 1e-3);
}

TEST(SePaView, MappingsAndVisibleRect)
{
    ViewFixture f({800, 600}, {4000, 3000});
    f.view->SetZoom(0.5, 0.5, 1.0f);
    EXPECT_EQ(f.view->MapToImagePixel(QPoint(400, 300)), QPoint(2000, 1500));
    // A point off the image gives -1 in both coordinates, even when one of them alone would be
    // valid, so callers can test either one.
    EXPECT_EQ(f.view->MapToImagePixel(QPoint(-1, 10)), QPoint(-1, -1));
    EXPECT_EQ(f.view->MapToImageRel(QPoint(10, -3)), QPointF(-1, -1));
    EXPECT_EQ(f.view->GetVisibleImageRect(), QRect(0, 0, 800, 600));
    // The relative range is half open: 0 belongs to the image, 1 is already the first position
    // past its last pixel.
    EXPECT_TRUE(CSePa_Image::IsInsideImageRel(0.0, 0.999));
    EXPECT_FALSE(CSePa_Image::IsInsideImageRel(1.0, 0.5));

    // The cursor follows only inside the visible image and is clamped while a stroke is drawn.
    ViewFixture wide({800, 600}, {800, 200});
    // The image is 200 rows high and centred, so it covers rows 200 to 399. Row 50 lies in the
    // free band above it, row 250 inside. No button was pressed, so the click position keeps its
    // -1.
    wide.view->SetCursorPos(QPoint(400, 50));
    EXPECT_EQ(wide.view->GetCursorPosition(), QPoint(-1, -1));
    wide.view->SetCursorPos(QPoint(400, 250));
    EXPECT_EQ(wide.view->GetCursorPosition(), QPoint(400, 250));
    EXPECT_EQ(wide.view->GetClickPosition(), QPoint(-1, -1));
}

TEST(SePaView, ZoomStepsStopAtTheLimitsAndPauseDuringAPerspectivePick)
{
    ViewFixture f({800, 600}, {4000, 3000});
    // The central widget must exist before the perspective pick below, which is started through
    // it.
    f.dialog.MakeCentral();
    f.view->SetZoom(0.5, 0.5, f.view->GetZoomForPixelScale(1.0f));
    // A step is a factor of 1.1. From 5 to 50 takes 25 steps and from 50 down to 1 takes 42, so 60
    // run into the limit both ways. The deltas 120 and -1 show that the sign decides the
    // direction.
    for (int i = 0; i < 60; ++i)
        f.view->OnWheel(120);
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 50.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomRel(), 1.0f);
    for (int i = 0; i < 60; ++i)
        f.view->OnWheel(-1);
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 1.0f);
    EXPECT_FLOAT_EQ(f.view->GetZoomRel(), 0.0f);
    f.view->OnWheel(0);
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 1.1f) << "delta 0 zooms in";

    f.dialog.central->OnPickPerspective(1);
    f.view->OnWheel(120);
    f.view->OnZoomIn();
    f.view->OnZoomOut();
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 1.1f);
    // Going to the smallest zoom is not held back by the pick, unlike the stepwise zoom.
    f.view->OnZoomMin();
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 1.0f);
}

TEST(SePaView, ZoomReportsThePaintModesFlags)
{
    ViewFixture f({800, 600}, {4000, 3000});
    QSignalSpy updates(f.view, &CSePa_Image::SigUpdate);
    for (const auto& [mode, flags] : {std::pair{0, 0u}, std::pair{3, 4u}, std::pair{6, 8u}, std::pair{8, 0u}})
    {
        f.dialog.painter.SetActive(mode, -1);
        // The zoom is already 2 from the second round on, and takeLast removes what it reads, so
        // each round relies on the signal coming again without a change of zoom.
        f.view->SetZoom(0.5, 0.5, 2.0f);
        EXPECT_EQ(updates.takeLast().at(0).value<quint32>(), flags) << "mode " << mode;
    }
}

TEST(SePaView, DoubleClickAndOneToOne)
{
    ViewFixture f({800, 600}, {4000, 3000});
    // At zoom 5 half the visible width is 0.1 of the image, so a centre of 0.25 is reached without
    // clamping.
    f.view->OnDoubleClick(QPointF(0.25, 0.25));
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 5.0f);
    EXPECT_NEAR(f.view->GetZoomCentre().x(), 0.25, 1e-3);
    f.view->OnDoubleClick(QPointF(0.5, 0.5));
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 1.0f);
    f.view->OnZoom1To1();
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 5.0f);
}

TEST(SePaView, BrushRectanglesFollowTheStampAndAnInvalidOneClearsBoth)
{
    ViewFixture f({800, 600}, {4000, 3000});
    f.view->SetZoom(0.5, 0.5, 5.0f); // display scale 1
    f.dialog.painter.SetActive(1, -1);
    // This is a reference to the stamp the painter holds, so each Set below is what the view reads
    // in its next UpdateBrushRect. The mode is set first, because the stamp is asked for as the
    // current one.
    SSePa_BrushStamp& stamp = f.dialog.painter.GetCurrentStamp();
    const QImage brush(4, 4, QImage::Format_ARGB32);
    stamp.Set(QPoint(100, 100), QPoint(10, 10), 60, 0.04f, brush);
    f.view->UpdateBrushRect();
    EXPECT_EQ(f.view->GetBrushRect(), QRect(50, 50, 100, 100));
    stamp.Set(QPoint(300, 200), QPoint(10, 10), 60, 0.04f, brush);
    f.view->UpdateBrushRect();
    EXPECT_EQ(f.view->GetPreviousBrushRect(), QRect(50, 50, 100, 100));
    // The region joins the old and the new rectangle, each widened by 2 pixels on every side (50 -
    // 2 = 48, 100 + 4 = 104), so that a repaint also wipes the brush from where it was.
    EXPECT_EQ(f.view->GetBrushRegion(),
              QRegion(QRect(48, 48, 104, 104)) + QRegion(QRect(248, 148, 104, 104)));

    // An invalid stamp has to drop the previous rectangle too. Otherwise the next region would
    // still hold the one at (300, 200) beside the new one.
    stamp.Clear();
    f.view->UpdateBrushRect();
    EXPECT_TRUE(f.view->GetBrushRect().isNull());
    EXPECT_TRUE(f.view->GetPreviousBrushRect().isNull());
    stamp.Set(QPoint(400, 300), QPoint(10, 10), 60, 0.04f, brush);
    f.view->UpdateBrushRect();
    EXPECT_EQ(f.view->GetBrushRegion(), QRegion(QRect(348, 248, 104, 104)));

    f.dialog.painter.SetActive(6, -1);
    f.view->UpdateBrushRect();
    EXPECT_TRUE(f.view->GetBrushRegion().isEmpty()) << "no brush outside the brush modes";
}

TEST(SePaView, GuidesFadeNearTheImageEdge)
{
    ViewFixture f({800, 600}, {4000, 3000});
    f.view->SetZoom(0.5, 0.5, 1.0f);
    EXPECT_TRUE(f.view->IsLargeEnoughForGuides());
    struct Case
    {
        int mouseX;
        float opacity;
    };
    // The opacity falls linearly from 1 at 100 pixels from the edge to 0 at 50: a pointer at 75
    // gives (75 - 50) / 50 = 0.5.
    for (const Case c : {Case{150, 1.0f}, Case{100, 1.0f}, Case{75, 0.5f}, Case{50, 0.0f}, Case{20, 0.0f}})
    {
        f.view->SetMousePosition(QPoint(c.mouseX, 300));
        float opacity = 1.0f;
        const int x = f.view->GuideX(opacity, -1.0f, false, true);
        EXPECT_FLOAT_EQ(opacity, c.opacity) << c.mouseX;
        EXPECT_EQ(x, 0) << "t = -1 reaches the near edge";
    }
    f.view->SetMousePosition(QPoint(700, 300));
    // The opacity is passed in and out. The pointer is 99 pixels from the right edge, which alone
    // would allow 0.98, yet the lower 0.3 stays. That lets several calls share one variable and
    // end with the smallest value.
    float opacity = 0.3f;
    EXPECT_EQ(f.view->GuideX(opacity, 1.0f, true, true), 799);
    EXPECT_FLOAT_EQ(opacity, 0.3f) << "opacity is only lowered";
    opacity = 1.0f;
    EXPECT_EQ(f.view->GuideY(opacity, 1.0f, false, true), 599) << "anchored at the middle";

    ViewFixture small({400, 300}, {4000, 3000});
    EXPECT_FALSE(small.view->IsLargeEnoughForGuides());
}

TEST(SePaView, ShortcutsComeFromTheSettingsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shortcuts.ini");
    {
        // The inner scope closes the file, and so writes out its buffer, before the manager opens
        // the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QTextStream(&file) << "[SelectivePainter]\nzoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\n";
    }
    ShortcutManager manager(path);
    manager.SetCategory("SelectivePainter");
    ViewFixture f({800, 600}, {4000, 3000});
    f.view->SetUpShortcuts(&manager);
    const QList<QShortcut*> shortcuts = f.view->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 2) << "no key for zoom1To1, no shortcut";
    for (QShortcut* s : shortcuts)
        EXPECT_NE(s->key(), QKeySequence(Qt::CTRL | Qt::Key_1));
    // The children come in the order of their creation, so this counts on the shortcut for zooming
    // in being made first. Emitting the signal directly needs neither a key event nor keyboard
    // focus.
    emit shortcuts[0]->activated();
    EXPECT_FLOAT_EQ(f.view->GetZoom(), 1.1f);
}

TEST(SePaRadar, FramesTheVisibleAreaAndAsksForCentres)
{
    CSePa_Radar radar(nullptr);
    radar.setPixmap(QPixmap(400, 200));
    // The rectangle is worked out by hand here, since the radar is not shown. The width of 264
    // gives a scale of 0.66 and so a height of 132.
    radar.UpdatePixmapRect();
    EXPECT_EQ(radar.GetPixmapDrawRect(), QRect(3, 35, 264, 132)) << "fitted and centred in the margin";
    EXPECT_EQ(radar.GetZoomAreaRect(), QRect(QPoint(3, 35), QPoint(266, 166)));
    radar.OnSetZoomAera(Helper::CRectF(0.5, 0.5, 0.25, 0.25));
    // The left edge is 3 + 0.5 * 264 = 135 and the top 35 + 0.5 * 132 = 101. The right end is 3 +
    // 0.75 * 264 = 201, less one because the corners of a QRect are inclusive.
    EXPECT_EQ(radar.GetZoomAreaRect(), QRect(QPoint(135, 101), QPoint(200, 133)));

    QSignalSpy centres(&radar, &CSePa_Radar::SigSetZoomCenter);
    const QPointF corner = radar.MapToPixmapRel(QPoint(0, 0));
    EXPECT_LT(corner.x(), 0.0) << "outside the picture; the view clamps it";
    EXPECT_NEAR(radar.MapToPixmapRel(QPoint(135, 101)).x(), 0.5, 0.01);

    radar.Reset();
    EXPECT_EQ(radar.GetZoomArea(), Helper::CRectF(0, 0, 1, 1));
    EXPECT_TRUE(radar.GetPixmapDrawRect().isNull());
    CSePa_Radar empty(nullptr);
    // Without a pixmap there is no size to divide by, so both mappings answer with fixed values.
    EXPECT_EQ(empty.MapToPixmapRel(QPoint(5, 5)), QPointF(-1, -1));
    EXPECT_EQ(empty.MapRelToPixmap(0.5, 0.5), QPoint(0, 0));
}
