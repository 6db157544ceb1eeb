/*
 * Exercises the position picker in its modes: moving and typing points, constraining them, taking
 * positions and colours from the image view, and presetting, mirroring and saving curves. Points
 * are kept as x, y pairs, mostly fractions of the area or image, while the spin boxes show pixels
 * or colour values from 0 to 255. A finished change is reported by valueUpdated. Beside the live
 * points a picker has stored ones, which refreshPoints makes live again. Picking on the image uses
 * process-wide state, so those tests share a fixture that releases it.
 */
#include "docks/hdrpositionpicker.h"

#include "docks/hdrimagepreview.h"
#include "document/exposureseries.h"
#include "engine/core/engine.h"
#include "engine/core/spline.h"
#include "gui/combobox.h"
#include "gui/cursors.h"
#include "gui/globalstate.h"
#include "gui/icontheme.h"
#include "gui/spinbox.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using Picker = HDRPositionPicker;

struct SXY
{
    float x;
    float y;
};

// getPoints fills a block of 256 floats, which is 128 points as x, y pairs, so point 5 sits at 10
// and 11. index has to be from 0 to 127.
SXY Point(const Picker& picker, int index)
{
    float values[256];
    picker.getPoints(values);
    return {values[2 * index], values[2 * index + 1]};
}

// A series of the given full size with a small grey preview, as the current series.
std::unique_ptr<CExposureSeries> SeriesOfSize(int width, int height)
{
    // No picker is handed the series; it finds it as the current one. The caller therefore has to
    // hold the returned pointer for as long as a picker uses the size.
    auto series = std::make_unique<CExposureSeries>();
    series->m_iWidth = width;
    series->m_iHeight = height;
    return series;
}

// expected holds 12 floats, x and y in turn, the form SplinePreset returns. It must not be null.
void ExpectCurve(const Picker& picker, const float* expected, const char* what)
{
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR(Point(picker, i).x, expected[2 * i], 1e-6) << what << " point " << i;
        EXPECT_NEAR(Point(picker, i).y, expected[2 * i + 1], 1e-6) << what << " point " << i;
    }
}
} // namespace

TEST(PositionPicker, ConstraintsOfEachMode)
{
    // constrainPoint corrects the proposed x and y in place. A refused line or corner move gives
    // back the point's present position, while a curve point too near a neighbour keeps its x and
    // still takes the new y. Wheel positions are shortened to a radius of 0.5 around 0.5, 0.5: the
    // diagonal 0.9, 0.9 comes back as about 0.854, 0.854.
    const struct
    {
        int mode;
        int index;
        SXY proposed;
        SXY expected;
        const char* what;
    } cases[] = {
        {Picker::eSPLINE, 0, {0.3f, 0.7f}, {0.0f, 0.7f}, "first curve point moves only vertically"},
        {Picker::eSPLINE, 5, {0.6f, 0.2f}, {1.0f, 0.2f}, "last curve point moves only vertically"},
        {Picker::eSPLINE, 2, {0.23f, 0.9f}, {0.4f, 0.9f}, "too near the left neighbour: x stays, y follows"},
        {Picker::eSPLINE, 2, {0.57f, 0.1f}, {0.4f, 0.1f}, "too near the right neighbour"},
        {Picker::eSPLINE, 2, {0.5f, 1.3f}, {0.5f, 1.3f}, "free inner move; y unlimited"},
        {Picker::eLINE, 0, {0.78f, 0.8f}, {0.2f, 0.2f}, "line end within 0.05 of the other is refused"},
        {Picker::eLINE, 1, {0.5f, 0.5f}, {0.5f, 0.5f}, "line end elsewhere"},
        {Picker::eTHREEPOINTS, 2, {0.13f, 0.12f}, {0.5f, 0.9f}, "corner near the first corner"},
        {Picker::eTHREEPOINTS, 2, {0.88f, 0.1f}, {0.5f, 0.9f}, "corner near the second corner"},
        {Picker::eTHREEPOINTS, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, "corner elsewhere"},
        {Picker::eCOLOR, 0, {1.5f, 0.5f}, {1.0f, 0.5f}, "wheel position pulled onto the circle"},
        {Picker::eCOLOR,
         0,
         {0.9f, 0.9f},
         {0.5f + 0.5f * 0.4f / std::hypot(0.4f, 0.4f), 0.5f + 0.5f * 0.4f / std::hypot(0.4f, 0.4f)},
         "diagonal"},
        {Picker::eCOLOR, 0, {0.7f, 0.4f}, {0.7f, 0.4f}, "inside the wheel"},
        {Picker::ePOSITION, 0, {2.0f, -1.0f}, {2.0f, -1.0f}, "positions are free"},
    };
    for (const auto& c : cases)
    {
        // A fresh picker for each case keeps the points of one case from being neighbours in the
        // next.
        Picker picker(c.mode, "caption", nullptr, 0);
        // With the linear preset point 2 stands at x 0.4 between 0.2 and 0.6, so the proposals
        // 0.23 and 0.57 both come within 0.03 of a neighbour.
        if (c.mode == Picker::eSPLINE) picker.setSplinePreset(0, 1); // linear: x 0, 0.2 .. 1
        if (c.mode == Picker::eLINE)
        {
            picker.setPoint(0.2f, 0.2f, 0);
            picker.setPoint(0.8f, 0.8f, 1);
        }
        // Corner 2 starts at 0.5, 0.9, far from the other two. The proposals 0.13, 0.12 and 0.88,
        // 0.1 come within 0.04 of one of them, so both must give back 0.5, 0.9.
        if (c.mode == Picker::eTHREEPOINTS)
        {
            picker.setPoint(0.1f, 0.1f, 0);
            picker.setPoint(0.9f, 0.1f, 1);
            picker.setPoint(0.5f, 0.9f, 2);
        }
        float x = c.proposed.x;
        float y = c.proposed.y;
        picker.constrainPoint(x, y, c.index);
        EXPECT_NEAR(x, c.expected.x, 1e-5) << c.what;
        EXPECT_NEAR(y, c.expected.y, 1e-5) << c.what;
    }
}

TEST(PositionPicker, DrawingAreaAndSpinBoxesFollowTheImageSize)
{
    // The area is 233 wide for each image. Both landscape images give a height of 174, though
    // their own proportions would ask for about 155 and 58; the square and the portrait image give
    // 233.
    const struct
    {
        int width;
        int height;
        int areaHeight;
    } sizes[] = {{3000, 2000, 174}, {2000, 2000, 233}, {2000, 3000, 233}, {4000, 1000, 174}};
    for (const auto& s : sizes)
    {
        const auto series = SeriesOfSize(s.width, s.height);
        Picker picker(Picker::eLINE, "Linie", nullptr, 0);
        picker.applyImageSize();
        EXPECT_EQ(picker.pickerLabel()->size(), QSize(233, s.areaHeight)) << s.width << " x " << s.height;
    }

    // Typing 100 into X of an image 4000 wide stores 0.025 and shows 100 again.
    const auto series = SeriesOfSize(4000, 3000);
    Picker picker(Picker::ePOSITION, "Position", nullptr, 0);
    // The boxes take their ranges from the image here, so this has to run before a pixel value is
    // typed.
    picker.applyImageSize();
    EXPECT_EQ(picker.spinBox(0)->maximum(), 4000);
    EXPECT_EQ(picker.spinBox(1)->maximum(), 3000);
    QSignalSpy updated(&picker, &Picker::valueUpdated);
    picker.spinBox(0)->setValue(100);
    EXPECT_FLOAT_EQ(Point(picker, 0).x, 0.025f);
    EXPECT_EQ(picker.spinBox(0)->value(), 100);
    // Showing the stored value in the box again must not count as a second edit, so one entry
    // gives one signal.
    EXPECT_EQ(updated.count(), 1);
}

TEST(PositionPicker, WithoutSeriesTheAreaIsSquareAndRangesStay)
{
    // A series left alive by another test would supply an image size, so this has to hold before
    // the picker is built.
    ASSERT_EQ(g_pCurrentExposureSeries, nullptr);
    Picker picker(Picker::ePOSITION, "Position", nullptr, 0);
    // A height of 180 is forced first, so the 233 below can only come from applyImageSize.
    picker.pickerLabel()->setFixedSize(233, 180);
    picker.applyImageSize();
    EXPECT_EQ(picker.pickerLabel()->size(), QSize(233, 233));
    EXPECT_EQ(picker.spinBox(0)->maximum(), 255);
    picker.redraw(); // the plain background
    EXPECT_FALSE(picker.pickerLabel()->pixmap().isNull());
}

TEST(PositionPicker, DragMovesTheHoveredPointAndReportsOnRelease)
{
    Picker picker(Picker::eLINE, "Linie", nullptr, 0);
    picker.setPoint(0.25f, 0.5f, 0);
    picker.setPoint(0.75f, 0.5f, 1);
    picker.show();
    QSignalSpy updated(&picker, &Picker::valueUpdated);
    HDRPositionPickerLabel* area = picker.pickerLabel();
    // Point 1 in pixels of the area. The mouse has to hover over it first, since the drag moves
    // the hovered point.
    const QPoint handle(int(0.75 * area->width()), int(0.5 * area->height()));

    // A real drag that ends over empty space (beyond the area) still reports the value.
    QTest::mouseMove(area, handle);
    EXPECT_EQ(picker.hoverPoint(), 1);
    QTest::mousePress(area, Qt::LeftButton, {}, handle);
    // The move is built by hand because QTest::mouseMove takes no buttons, and a drag needs the
    // left one held.
    QMouseEvent drag(QEvent::MouseMove, QPointF(area->width() * 0.6, area->height() * 0.3), QPointF(),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drag);
    // The point follows the mouse during the drag, but the signal waits for the release.
    EXPECT_EQ(updated.count(), 0);
    EXPECT_NEAR(Point(picker, 1).x, 0.6f, 0.01f);
    EXPECT_NEAR(Point(picker, 1).y, 0.3f, 0.01f);
    // The release lands 40 pixels to the right of the area. What counts is that a point was being
    // dragged, not where the mouse ends.
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(area->width() + 40, 5));
    EXPECT_EQ(updated.count(), 1);

    // A release with nothing under the mouse reports nothing.
    picker.mouseMove(0.1f, 0.9f);
    EXPECT_EQ(picker.hoverPoint(), -1);
    picker.mouseDrag(0.2f, 0.2f);
    picker.mouseRelease(0.2f, 0.2f);
    EXPECT_EQ(updated.count(), 1);
    // The drag to 0.2, 0.2 had no hovered point, so the nearby point 0 has to stay where it was.
    EXPECT_NEAR(Point(picker, 0).x, 0.25f, 1e-6);
}

TEST(PositionPicker, GeometriesOutsideTheStoreChangeNothing)
{
    Picker picker(Picker::eGEOMETRY, QString(), nullptr, 0);
    // Geometry mode builds no drawing area, so code that uses pickerLabel has to expect null in
    // this mode.
    EXPECT_EQ(picker.pickerLabel(), nullptr);
    // Geometry n takes the four points from 4n on. Number 31 is points 124 to 127, the last that
    // fit; 32 would begin at float 256, just past the block, and -1 before its start.
    picker.setGeometryQuad(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 31);
    float before[256];
    picker.getPoints(before);
    picker.setGeometryQuad(1, 1, 1, 1, 1, 1, 1, 1, 32);
    picker.setGeometryQuad(1, 1, 1, 1, 1, 1, 1, 1, -1);
    float after[256];
    picker.getPoints(after);
    EXPECT_TRUE(std::equal(before, before + 256, after));
    float x2 = 0, y3 = 0;
    // Values that are not wanted may be null. The corners count from 0, so x2 is the fifth value
    // given above and y3 the eighth.
    picker.getGeometryValues(nullptr, nullptr, nullptr, nullptr, &x2, nullptr, nullptr, &y3, 31);
    EXPECT_FLOAT_EQ(x2, 0.5f);
    EXPECT_FLOAT_EQ(y3, 0.8f);
    EXPECT_FLOAT_EQ(after[2 * 124], 0.1f);

    // Stored geometries become live on refresh.
    picker.setStoredPoint(0.9f, 0.8f, 0);
    picker.refreshPoints(true);
    EXPECT_FLOAT_EQ(Point(picker, 0).x, 0.9f);
    // The quad set above was live only, so the refresh overwrites it with the stored 0.
    EXPECT_FLOAT_EQ(Point(picker, 124).x, 0.0f);
}

TEST(PositionPicker, ColourFollowsTheWheelAndTheBoxes)
{
    Picker picker(Picker::eCOLOR, "Farbe", nullptr, 0);
    // A wheel position gives its colour to the boxes and to points 1 and 2.
    picker.setPoint(0.62f, 0.3f, 0);
    const int r = picker.spinBox(0)->value();
    const int g = picker.spinBox(1)->value();
    const int b = picker.spinBox(2)->value();
    // Red and green become point 1 and blue the x of point 2, each divided by 255. Point 0 keeps
    // the wheel position, so the block holds the colour in both forms.
    EXPECT_FLOAT_EQ(Point(picker, 1).x, r / 255.0f);
    EXPECT_FLOAT_EQ(Point(picker, 1).y, g / 255.0f);
    EXPECT_FLOAT_EQ(Point(picker, 2).x, b / 255.0f);
    EXPECT_GT(std::max({r, g, b}) - std::min({r, g, b}), 50) << "a saturated colour";

    // Typing that colour finds the wheel position again.
    picker.setPoint(0.5f, 0.5f, 0);
    QSignalSpy updated(&picker, &Picker::valueUpdated);
    picker.spinBox(0)->setValue(r);
    picker.spinBox(1)->setValue(g);
    picker.spinBox(2)->setValue(b);
    // Each box reports by itself, so the wheel passes through two in-between colours before the
    // third entry completes the typed one.
    EXPECT_EQ(updated.count(), 3);
    // The way back goes through whole numbers from 0 to 255, so the wheel position is found again
    // within 0.02 and not exactly.
    EXPECT_NEAR(Point(picker, 0).x, 0.62f, 0.02f);
    EXPECT_NEAR(Point(picker, 0).y, 0.3f, 0.02f);
    EXPECT_EQ(picker.spinBox(0)->value(), r);

    // A stored colour comes back on refresh.
    picker.setStoredColorF(r / 255.0f, g / 255.0f, b / 255.0f);
    // White is set first, so the colour found after the refresh has to come from the stored one.
    picker.setColor(255, 255, 255);
    picker.refreshPoints(false);
    EXPECT_NEAR(picker.spinBox(0)->value(), r, 8);
    EXPECT_NEAR(picker.spinBox(1)->value(), g, 8);
    EXPECT_NEAR(picker.spinBox(2)->value(), b, 8);
}

// Picking on the image view: a preview with a 300 × 200 picture shown at 600 × 400.
class PickOnView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The preview is made before the first call of view(), which fetches the label through
        // GetPreviewLabel.
        preview = std::make_unique<HDRImagePreview>(nullptr, &toolBar, nullptr);
        preview->show();
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        // The right half gets a second colour, so a pick tells which half it hit. The picture is
        // shown at twice its size: view position 450, 100 is pixel 225, 50 on the right, and 100,
        // 100 is pixel 50, 50 on the left.
        for (int y = 0; y < 200; ++y)
            for (int x = 150; x < 300; ++x)
                image.setPixel(x, y, qRgb(240, 120, 60));
        view()->setPixmap(QPixmap::fromImage(image));
        view()->setFixedSize(600, 400);
        QApplication::processEvents();
    }
    // TearDown runs before the fixture's members are destroyed, so the preview still exists during
    // the release.
    void TearDown() override { CGlobalState::Release(); }

    _QPreviewLabel* view() const { return GetPreviewLabel(); }
    // Picking shows in two places, the mode number and the override cursor. It counts as over only
    // when the mode is -1 and no override cursor is left.
    bool picking() const { return g_iPickerPipetteMode != -1 || QApplication::overrideCursor() != nullptr; }

    QToolBar toolBar;
    std::unique_ptr<HDRImagePreview> preview;
};

TEST_F(PickOnView, PositionClicksSetTheValueUntilAnotherClickEndsPicking)
{
    ASSERT_NE(GetPreviewLabel(), nullptr);
    Picker picker(Picker::ePOSITION, "Position", nullptr, 0);
    picker.show();
    QSignalSpy updated(&picker, &Picker::valueUpdated);
    QTest::mouseClick(picker.positionButton(), Qt::LeftButton);
    ASSERT_TRUE(picker.positionButton()->isChecked());
    // 0 is a working mode here and -1 the idle one, so a test for a nonzero mode would miss
    // position picking.
    EXPECT_EQ(g_iPickerPipetteMode, 0);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // The click is turned into fractions of the 600 by 400 view: 150 / 600 = 0.25 and 300 / 400 =
    // 0.75.
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(150, 300));
    EXPECT_NEAR(Point(picker, 0).x, 0.25f, 1e-3);
    EXPECT_NEAR(Point(picker, 0).y, 0.75f, 1e-3);
    EXPECT_EQ(updated.count(), 1);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(450, 100));
    EXPECT_NEAR(Point(picker, 0).x, 0.75f, 1e-3);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_TRUE(picker.positionButton()->isChecked());

    // A right press ends picking without a pick.
    QTest::mousePress(view(), Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseRelease(view(), Qt::RightButton, {}, QPoint(30, 30));
    // A pick at 30, 30 would have stored 0.05, 0.075; the old 0.75 shows that the right press was
    // not taken as one.
    EXPECT_NEAR(Point(picker, 0).x, 0.75f, 1e-3);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(picker.positionButton()->isChecked());
    EXPECT_FALSE(picking());
}

TEST_F(PickOnView, AClickOnTheCheckedButtonOnlyEndsPicking)
{
    Picker picker(Picker::eCOLOR, "Farbe", nullptr, 0);
    picker.show();
    QTest::mouseClick(picker.pipetteButton(), Qt::LeftButton);
    ASSERT_TRUE(picker.pipetteButton()->isChecked());
    EXPECT_EQ(g_iPickerPipetteMode, 4);

    // This click arrives while picking is on. It has to end it and must not count as the start of
    // the next pick.
    QTest::mouseClick(picker.pipetteButton(), Qt::LeftButton);
    EXPECT_FALSE(picker.pipetteButton()->isChecked());
    EXPECT_FALSE(picking());
    // No new capture: a click on the view picks nothing.
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(450, 100));
    // The click lands on the colour 240, 120, 60, so red would be 240 if picking were still on.
    EXPECT_EQ(picker.spinBox(0)->value(), 0);
}

TEST_F(PickOnView, ColourComesFromThePixmapAndNotFromBelowIt)
{
    Picker picker(Picker::eCOLOR, "Farbe", nullptr, 0);
    picker.show();
    QSignalSpy updated(&picker, &Picker::valueUpdated);
    QTest::mouseClick(picker.pipetteButton(), Qt::LeftButton);

    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(450, 100));
    EXPECT_EQ(picker.spinBox(0)->value(), 240);
    EXPECT_EQ(picker.spinBox(1)->value(), 120);
    EXPECT_EQ(picker.spinBox(2)->value(), 60);
    EXPECT_EQ(updated.count(), 1);

    // The view grows taller than its picture: a press below the picture is ignored, picking goes on.
    view()->setFixedSize(600, 700);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(100, 650));
    EXPECT_EQ(picker.spinBox(0)->value(), 240);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(picker.pipetteButton()->isChecked());
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(100, 100));
    // The left half's colour shows that the ignored press below the picture did not end picking.
    EXPECT_EQ(picker.spinBox(0)->value(), 10);
    EXPECT_EQ(updated.count(), 2);

    // A key ends picking.
    QTest::keyClick(view(), Qt::Key_A);
    EXPECT_FALSE(picker.pipetteButton()->isChecked());
    EXPECT_FALSE(picking());
}

// Curves

TEST(PositionPickerCurves, PresetsApplyAndEntryZeroKeepsTheCurve)
{
    // The last argument is the preset category, the same number that setSplinePreset and
    // SplinePreset take first.
    Picker picker(Picker::eSPLINE, "Kurve", nullptr, 1);
    ASSERT_NE(picker.presetCombo(), nullptr);
    // Entry 0 is the user's own curve and 1 to 11 are the presets, so index 12 further down is the
    // first one past the table.
    EXPECT_EQ(picker.presetCombo()->count(), 12);
    QSignalSpy updated(&picker, &Picker::valueUpdated);

    picker.setSplinePreset(1, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(Point(picker, i).y, 1.0f) << i;
    EXPECT_EQ(updated.count(), 1);
    float stored[256];
    // setSplinePreset fills the stored points as well as the live ones. A choice in the combo box
    // changes the live curve only, which is why the refresh below goes back to preset 1.
    picker.getStoredPoints(stored);
    EXPECT_FLOAT_EQ(stored[1], 1.0f);

    picker.presetCombo()->setCurrentIndex(5);
    ExpectCurve(picker, Picker::SplinePreset(1, 5), "extremes");
    picker.presetCombo()->setCurrentIndex(0);
    ExpectCurve(picker, Picker::SplinePreset(1, 5), "entry 0 keeps the curve");
    // 2 and not 3: choosing entry 0 applies nothing and so reports nothing.
    EXPECT_EQ(updated.count(), 2);

    // A reset brings back the page's preset.
    picker.refreshPoints(true);
    ExpectCurve(picker, Picker::SplinePreset(1, 1), "refresh");
    EXPECT_EQ(picker.presetCombo()->currentIndex(), 1);

    // Out of the table: nothing applied, nothing read out of bounds.
    picker.presetCombo()->setCurrentIndex(-1);
    ExpectCurve(picker, Picker::SplinePreset(1, 1), "no entry");
    EXPECT_EQ(Picker::SplinePreset(1, 12), nullptr);
    EXPECT_EQ(Picker::SplinePreset(2, 1), nullptr);

    // Another category has no presets: the curve is only stored.
    Picker other(Picker::eSPLINE, "Kurve", nullptr, 2);
    EXPECT_EQ(other.presetCombo(), nullptr);
    other.setPoint(0.0f, 0.3f, 0);
    // Point 0 was moved live just before. This call stores the present curve, so the refresh that
    // follows keeps 0.3.
    other.setSplinePreset(2, 3);
    other.syncPresetCombo();
    other.refreshPoints(true);
    EXPECT_FLOAT_EQ(Point(other, 0).y, 0.3f);
    other.getStoredPoints(stored);
    EXPECT_FLOAT_EQ(stored[1], 0.3f);
}

TEST(PositionPickerCurves, ADragChoosesTheOwnCurveAndSyncFindsThePresetAgain)
{
    Picker picker(Picker::eSPLINE, "Kurve", nullptr, 0);
    picker.setSplinePreset(0, 2); // over exposed
    ASSERT_EQ(picker.presetCombo()->currentIndex(), 2);
    QSignalSpy updated(&picker, &Picker::valueUpdated);

    // Point 2 (x 0.4, y 0.52) is drawn at area y 1 - 0.52.
    picker.mouseMove(0.4f, 0.48f);
    ASSERT_EQ(picker.hoverPoint(), 2);
    // The mouse's y runs downward and the curve's upward, so a wanted 0.56 is passed as 1 - 0.56 =
    // 0.44.
    picker.mouseDrag(0.42f, 1.0f - 0.56f);
    // The box changes to the own curve during the drag, before the button is released.
    EXPECT_EQ(picker.presetCombo()->currentIndex(), 0);
    EXPECT_NEAR(Point(picker, 2).y, 0.56f, 1e-5);
    picker.mouseRelease(0.42f, 0.44f);
    EXPECT_EQ(updated.count(), 1);

    // The point at 0.42, 0.56 is 0.02 and 0.04 away from the preset's 0.4, 0.52, so the preset is
    // still recognised.
    picker.syncPresetCombo(); // every point within 0.05
    EXPECT_EQ(picker.presetCombo()->currentIndex(), 2);
    EXPECT_NEAR(Point(picker, 2).y, 0.56f, 1e-5); // recognised, not applied
    EXPECT_EQ(updated.count(), 1);

    // The point stays hovered after the release, so this drag moves it again. 0.6 is 0.08 above
    // the preset's 0.52, more than the 0.05 allowed, and the box stays on entry 0.
    picker.mouseDrag(0.42f, 1.0f - 0.6f);
    picker.syncPresetCombo();
    EXPECT_EQ(picker.presetCombo()->currentIndex(), 0);
}

TEST(PositionPickerCurves, MirroringALinearCurveInvertsIt)
{
    for (const bool horizontal : {true, false})
    {
        Picker picker(Picker::eSPLINE, "Kurve", nullptr, 0);
        picker.setSplinePreset(0, 1);
        QSignalSpy updated(&picker, &Picker::valueUpdated);
        // On the straight line both mirrors give the same falling line: 0.2, 0.2 becomes 0.8, 0.2
        // one way and 0.2, 0.8 the other, and both fit y = 1 - x. Points are compared by index, so
        // their x values must still ascend after the horizontal mirror.
        horizontal ? picker.horMirrorButtonClicked() : picker.verMirrorButtonClicked();
        const float* inverted = Picker::SplinePreset(0, 11);
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_NEAR(Point(picker, i).x, inverted[2 * i], 1e-6) << horizontal << " " << i;
            EXPECT_NEAR(Point(picker, i).y, inverted[2 * i + 1], 1e-6) << horizontal << " " << i;
        }
        // The result equals preset 11, yet the box shows entry 0: mirroring makes the curve the
        // user's own and looks for no match.
        EXPECT_EQ(picker.presetCombo()->currentIndex(), 0);
        EXPECT_EQ(updated.count(), 1);
    }
}

TEST(PositionPickerCurves, CurveFilesHoldTheTwelveKeysAndMissingValuesKeepPoints)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("curve.ini");
    // Saving over another ini file leaves none of its keys.
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[General]\nforeign=1\n[Other]\nkey=2\n");
    }
    Picker writer(Picker::eSPLINE, "Kurve", nullptr, 0);
    // Uneven x values show that x is read back from the file too and not spread evenly.
    writer.setSplinePreset(0, 10); // Artwork, uneven x
    writer.writeSplineFile(path);

    // Python is optional; without it only this check is left out, and the read-back below still
    // runs.
    const QString python = QStandardPaths::findExecutable("python3");
    if (!python.isEmpty())
    {
        QProcess parser;
        // A second ini parser lists the sections with their keys, so a leftover Other section or
        // foreign key would appear in the printed line.
        parser.start(python, {"-c",
                              "import configparser,sys\n"
                              "c=configparser.RawConfigParser()\n"
                              "c.read(sys.argv[1])\n"
                              "print(' '.join(s+':'+','.join(sorted(c[s])) for s in c.sections()))",
                              path});
        ASSERT_TRUE(parser.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(parser.readAllStandardOutput()).trimmed(),
                  "General:x1,x2,x3,x4,x5,x6,y1,y2,y3,y4,y5,y6");
    }

    // The reader starts in the other category, so a match with category 0 can only come from the
    // file.
    Picker reader(Picker::eSPLINE, "Kurve", nullptr, 1);
    reader.readSplineFile(path);
    ExpectCurve(reader, Picker::SplinePreset(0, 10), "read back");

    // Plain numbers read too; a key without its partner or a value that is no finite number keeps the
    // point as it was.
    const QString hand = dir.filePath("hand.ini");
    {
        QFile file(hand);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only x1 and y1 form a whole pair of finite numbers. x3 has no y3, y4 is not a number, y5
        // is text and y6 is infinite, so points 2 to 5 have to stay.
        file.write("[General]\nx1=0\ny1=0.25\nx3=0.5\nx4=0.6\ny4=nan\nx5=0.8\ny5=abc\nx6=1\ny6=inf\n");
    }
    // The flat preset stands at y = 1, which makes a kept point easy to tell from the 0.25 that is
    // read.
    reader.presetCombo()->setCurrentIndex(1);
    reader.readSplineFile(hand);
    const float* flat = Picker::SplinePreset(1, 1);
    EXPECT_FLOAT_EQ(Point(reader, 0).y, 0.25f);
    for (int i = 2; i < 6; ++i)
    {
        EXPECT_FLOAT_EQ(Point(reader, i).x, flat[2 * i]) << i;
        EXPECT_FLOAT_EQ(Point(reader, i).y, flat[2 * i + 1]) << i;
    }
    // Reading a file selects the own curve, although points 2 to 5 still stand as in preset 1.
    EXPECT_EQ(reader.presetCombo()->currentIndex(), 0);

    // A missing file changes no point.
    reader.readSplineFile(dir.filePath("none.ini"));
    EXPECT_FLOAT_EQ(Point(reader, 0).y, 0.25f);

    // Values far outside the curve's square are held to it: the curve they give stays a number.
    const QString far = dir.filePath("far.ini");
    {
        QFile file(far);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 3e38 still fits into a float, so it is a finite number and is not dropped as inf is
        // above.
        file.write("[General]\nx2=0.2\ny2=3e38\nx3=0.3\ny3=-3e38\nx4=-3e38\ny4=1\nx5=3e38\ny5=0\n");
    }
    reader.readSplineFile(far);
    // Each coordinate is held to 0 to 1 by itself: 3e38 becomes 1 and -3e38 becomes 0, while a
    // partner within the range, such as the x of 0.2, is kept.
    const struct
    {
        int index;
        float x, y;
    } held[] = {{1, 0.2f, 1.0f}, {2, 0.3f, 0.0f}, {3, 0.0f, 1.0f}, {4, 1.0f, 0.0f}};
    for (const auto& h : held)
    {
        EXPECT_FLOAT_EQ(Point(reader, h.index).x, h.x) << h.index;
        EXPECT_FLOAT_EQ(Point(reader, h.index).y, h.y) << h.index;
    }
    f32 points[256] = {};
    reader.getPoints(points);
    std::vector<float> table(65536);
    // Holding each x by itself leaves the points out of order, with 0.3 followed by 0. The table
    // built from them must still stay between 0 and 1.
    MP_CurveBlockToLUT(0, 65536, table.data(), points);
    // Steps of 97 sample 676 of the 65536 entries. A NaN fails both comparisons, so the check
    // catches that as well.
    for (int i = 0; i < 65536; i += 97)
        ASSERT_TRUE(table[i] >= 0.0f && table[i] <= 1.0f) << i << " " << table[i];
}

TEST(PositionPickerCurves, ClipboardAndFileButtonsGoThroughTheFile)
{
    // The curve clipboard is a file in the user folder, so the folder has to exist before anything
    // is copied.
    ASSERT_TRUE(Platform::EnsureUserFolder());
    Picker source(Picker::eSPLINE, "Kurve", nullptr, 0);
    source.setSplinePreset(0, 7);
    source.toClipboardButtonClicked();
    EXPECT_TRUE(QFile::exists(Platform::UserFolder() + "/spline.ini"));

    // The target has another category than the source: what travels is the points themselves, not
    // a preset number.
    Picker target(Picker::eSPLINE, "Kurve", nullptr, 1);
    QSignalSpy updated(&target, &Picker::valueUpdated);
    target.fromClipboardButtonClicked();
    ExpectCurve(target, Picker::SplinePreset(0, 7), "clipboard");
    EXPECT_EQ(updated.count(), 1);

    // The file buttons ask the installed dialogs; without them nothing happens.
    struct Dialogs : ICurveFileDialogs
    {
        // Both dialogs answer with this path; left empty, it stands for a cancelled dialog.
        QString path;
        QString loadCurveFile() override { return path; }
        QString saveCurveFile() override { return path; }
    } dialogs;
    QTemporaryDir dir;
    target.saveButtonClicked();
    SetCurveFileDialogs(&dialogs);
    dialogs.path = dir.filePath("mine.ini");
    target.saveButtonClicked();
    Picker loaded(Picker::eSPLINE, "Kurve", nullptr, 0);
    QSignalSpy loadedSpy(&loaded, &Picker::valueUpdated);
    loaded.loadButtonClicked();
    dialogs.path.clear();
    // With an empty path nothing is loaded, so the one signal counted below belongs to the first
    // load.
    loaded.loadButtonClicked();
    // The registered pointer refers to a local, so it is cleared before dialogs goes out of scope.
    SetCurveFileDialogs(nullptr);
    ExpectCurve(loaded, Picker::SplinePreset(0, 7), "file");
    EXPECT_EQ(loadedSpy.count(), 1);
}

// A page of the four kinds of pickers over a photograph. VELORIN_PICKER_SCREENSHOT names a PNG file
// that receives a picture of it (run under Xvfb to see it as the user does).
TEST(PositionPickerPage, PickersShowThePhotoAndTheirPoints)
{
    // As in the program: the engine's wheel picture, the icons and the German texts.
    MP_InitEngine("", 2);
    GUI::UseProgramIconTheme();
    QTranslator german;
    ASSERT_TRUE(german.load(TestSupport::ProgramDir() + "/translations/quellmar_de.qm"));
    // Installed before the pickers are built, so that their texts come out in German as checked at
    // the end.
    QCoreApplication::installTranslator(&german);
    const int width = 300;
    const int height = 200;
    std::vector<std::uint16_t> photo = TestSupport::LandscapeRGB48(width, height, false);
    auto series = SeriesOfSize(3000, 2000);
    series->m_iPreviewWidth = width;
    series->m_iPreviewHeight = height;
    // The series only borrows the vector's buffer, so photo is declared first and outlives it.
    series->m_pPreviewImage = photo.data();
    // The photo belongs to the test, not to the series.
    struct SDetach
    {
        CExposureSeries* series;
        // Locals are destroyed in reverse order, so this runs before the series goes, also when an
        // ASSERT leaves the test early. Without it the series would be destroyed still holding
        // memory that the vector owns.
        ~SDetach() { series->m_pPreviewImage = nullptr; }
    } detach{series.get()};

    // Declared after detach, so the page and its pickers are gone before the photo is taken from
    // the series.
    QWidget page;
    page.setStyleSheet("background-color: #3a3a3a; color: #e0e0e0;");
    auto* layout = new QVBoxLayout(&page);
    // The page is the parent of the four pickers and deletes them.
    auto* position = new Picker(Picker::ePOSITION, "Position", &page, 0);
    auto* line = new Picker(Picker::eLINE, "Verlauf", &page, 0);
    auto* curve = new Picker(Picker::eSPLINE, "Gradation", &page, 0);
    auto* colour = new Picker(Picker::eCOLOR, "Farbe", &page, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(position);
    row->addWidget(line);
    layout->addLayout(row);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(curve);
    row2->addWidget(colour);
    layout->addLayout(row2);

    // The colour picker is left out: its wheel stays square at 233 by 233 whatever the image size.
    for (Picker* picker : {position, line, curve})
        picker->applyImageSize();
    position->setPoint(0.3f, 0.4f, 0);
    line->setPoint(0.2f, 0.7f, 0);
    line->setPoint(0.8f, 0.3f, 1);
    curve->setSplinePreset(0, 2);
    colour->setColor(230, 120, 40);
    // Drawn after sizes, points and colour are set, so the pictures show the final state.
    for (Picker* picker : {position, line, curve, colour})
        picker->redraw();
    page.show();
    QApplication::processEvents();

    EXPECT_EQ(position->pickerLabel()->size(), QSize(233, 174));
    EXPECT_EQ(colour->pickerLabel()->size(), QSize(233, 233));
    // The position area shows the photo: its sky and its hills differ.
    const QImage shown = position->pickerLabel()->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(233, 174));
    EXPECT_NE(shown.pixel(200, 10), shown.pixel(200, 165));

    const QByteArray target = qgetenv("VELORIN_PICKER_SCREENSHOT");
    if (!target.isEmpty())
    {
        EXPECT_TRUE(page.grab().save(QString::fromLocal8Bit(target)));
    }
    EXPECT_EQ(curve->presetCombo()->currentText(), "Überbelichtet");
    // The translator and the engine are process-wide, so both are given up before other tests run.
    QCoreApplication::removeTranslator(&german);
    MP_ExitEngine();
}
