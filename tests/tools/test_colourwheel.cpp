// The colour module's colour wheel: its edits and their limits, dragging with the mouse, the grey
// picture of an inactive layer and the pictures all wheels share.
#include "engine/colour/cm_tables.h"
#include "engine/views/uidraw.h"
#include "helper/imagebuffers.h"
#include "tools/colourmodule/colorcontrols.h"
#include "tools/colourmodule/colorimage.h"
#include "tools/colourmodule/colorlayer.h"
#include "tools/colourmodule/colormodule.h"

#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using ColorModule::CColorImage;
using ColorModule::CColorLayer;

namespace
{
class CFlatSource : public IColorModuleSource
{
public:
    const std::uint16_t* GetResultImage(int& width, int& height) override
    {
        width = 64;
        height = 48;
        return pixels.data();
    }
    void SaveMaskImage(int, int, const std::uint16_t*) override {}
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(64 * 48 * 3, 30000);
};

// The widget point at hue h and radius r of a wheel.
QPoint At(const CColorImage& wheel, float hue, double radius)
{
    QLineF line(wheel.Centre(), wheel.Centre() + QPointF(1, 0));
    line.setAngle(CColorImage::HueToAngle(hue));
    line.setLength(radius);
    return line.p2().toPoint();
}

class ColourWheel : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_CM_InitRGBToHSVTable(); }
    void SetUp() override
    {
        module = std::make_unique<CColorModule>(&source, nullptr);
        module->show();
        module->Controls()->OnAddLayer();
        layer = module->Controls()->Layer(0);
        layer->Data().active = true;
        wheel = layer->Wheel();
        module->OnUpdate(0x10);
        QApplication::processEvents();
    }
    void TearDown() override { module.reset(); }

    CFlatSource source;
    std::unique_ptr<CColorModule> module;
    CColorLayer* layer = nullptr;
    CColorImage* wheel = nullptr;
};
} // namespace

TEST_F(ColourWheel, EditsKeepTheRangesWithinTheirLimits)
{
    SColorLayerData& d = layer->Data();
    // Default range 0.95 .. 0.05. Hue-from dragged past hue-to leaves 0.05; apart it stops at 0.5.
    EXPECT_TRUE(wheel->SetHueFrom(0.2f));
    EXPECT_NEAR(d.hueFrom, 0.0f, 1e-5f);
    EXPECT_TRUE(wheel->SetHueFrom(0.4f));
    EXPECT_NEAR(d.hueFrom, 0.55f, 1e-5f);
    EXPECT_TRUE(wheel->SetHueTo(0.5f)); // past hue-from 0.55: 0.05 wide again
    EXPECT_NEAR(d.hueTo, 0.6f, 1e-5f);
    EXPECT_FALSE(wheel->SetHueTo(d.hueTo));

    // Saturation-from stays at least 0.1 and 0.2 below saturation-to.
    d.satFrom = 0.5f;
    d.satTo = 0.9f;
    wheel->SetSatFrom(0.85f);
    EXPECT_NEAR(d.satFrom, 0.7f, 1e-5f);
    wheel->SetSatFrom(0.0f);
    EXPECT_NEAR(d.satFrom, 0.1f, 1e-5f);
    wheel->SetSatTo(0.2f);
    EXPECT_NEAR(d.satTo, 0.3f, 1e-5f);
    // Saturation-to below 0.3 (a near-grey source): the bounds cross, the result is still 0.1.
    d.satFrom = 0.15f;
    d.satTo = 0.25f;
    wheel->SetSatFrom(0.6f);
    EXPECT_NEAR(d.satFrom, 0.1f, 1e-5f);

    // The whole selection stops where its saturation range touches 1 or 0.1, keeping both widths.
    d.hueFrom = 0.3f;
    d.hueTo = 0.4f;
    d.satFrom = 0.4f;
    d.satTo = 0.6f;
    wheel->MoveSelection(0.7f, 1.0f);
    EXPECT_NEAR(d.satTo, 1.0f, 1e-5f);
    EXPECT_NEAR(d.satFrom, 0.8f, 1e-5f);
    EXPECT_NEAR(d.hueFrom, 0.65f, 1e-5f);
    EXPECT_NEAR(d.hueTo, 0.75f, 1e-5f);
    wheel->MoveSelection(0.7f, 0.0f);
    EXPECT_NEAR(d.satFrom, 0.1f, 1e-5f);
    EXPECT_NEAR(d.satTo, 0.3f, 1e-5f);

    // Geometry: saturation 0.1 at the inner circle, 1 at the rim, and back.
    EXPECT_FLOAT_EQ(wheel->SatToRadius(0.1f), CColorImage::kInner);
    EXPECT_FLOAT_EQ(wheel->SatToRadius(1.0f), wheel->Radius());
    EXPECT_NEAR(wheel->RadiusToSat(wheel->SatToRadius(0.55f)), 0.55f, 1e-5f);
    EXPECT_NEAR(CColorImage::AngleToHue(CColorImage::HueToAngle(0.3f)), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(CColorImage::HueToAngle(0.0f), 90.0f);
}

TEST_F(ColourWheel, DraggingWithTheMouse)
{
    SColorLayerData& d = layer->Data();
    // The hue-from line dragged past hue-to.
    QTest::mouseMove(wheel, At(*wheel, 0.95f, 100));
    ASSERT_EQ(wheel->HoverKind(), CColorImage::eHUE_FROM);
    QTest::mousePress(wheel, Qt::LeftButton, {}, At(*wheel, 0.95f, 100));
    QTest::mouseMove(wheel, At(*wheel, 0.2f, 100));
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, At(*wheel, 0.2f, 100));
    EXPECT_NEAR(d.hueTo - d.hueFrom, 0.05f, 0.01f);

    // A saturation arc follows only while the mouse stays within the hue sector widened by 20 degrees.
    d.hueFrom = 0.95f;
    d.hueTo = 0.05f;
    d.satFrom = 0.8f;
    d.satTo = 1.0f;
    d.UpdateCentres();
    const double arc = wheel->SatToRadius(0.8f);
    QTest::mouseMove(wheel, At(*wheel, 0.0f, arc));
    ASSERT_EQ(wheel->HoverKind(), CColorImage::eSAT_FROM);
    QTest::mousePress(wheel, Qt::LeftButton, {}, At(*wheel, 0.0f, arc));
    QTest::mouseMove(wheel, At(*wheel, 0.13f, 100)); // 47 degrees off the centre line
    EXPECT_NEAR(d.satFrom, 0.8f, 0.01f);
    QTest::mouseMove(wheel, At(*wheel, 0.02f, 100));
    EXPECT_NEAR(d.satFrom, wheel->RadiusToSat(100), 0.02f);

    // With real time off a drag only updates the wheel; the release recalculates.
    module->Display()->OnRealtimeUpdate(false);
    QSignalSpy updates(wheel, &CColorImage::SigUpdate);
    QTest::mouseMove(wheel, At(*wheel, 0.02f, 110));
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, At(*wheel, 0.02f, 110));
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 16u);
    EXPECT_EQ(updates.at(1).at(0).toUInt(), 115u);

    // A double click on the saturation-from arc sets it to 0.1.
    const double now = wheel->SatToRadius(d.satFrom);
    QTest::mouseMove(wheel, At(*wheel, 0.0f, now));
    ASSERT_EQ(wheel->HoverKind(), CColorImage::eSAT_FROM);
    // As a user's second click arrives: a double-click event in place of the second press.
    const QPointF at(At(*wheel, 0.0f, now));
    QMouseEvent click(QEvent::MouseButtonDblClick, at, wheel->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(wheel, &click);
    EXPECT_FLOAT_EQ(d.satFrom, 0.1f);
}

TEST_F(ColourWheel, AnInactiveLayerPaintsGrey)
{
    auto greyish = [](const QImage& image)
    {
        int coloured = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
            {
                const QRgb c = image.pixel(x, y);
                coloured += std::abs(qRed(c) - qBlue(c)) > 8 || std::abs(qRed(c) - qGreen(c)) > 8;
            }
        return coloured;
    };
    EXPECT_GT(greyish(wheel->grab().toImage()), 100);
    layer->Data().active = false;
    wheel->MarkGreyStale();
    EXPECT_EQ(greyish(wheel->grab().toImage()), 0);
}

TEST(ColourWheelShared, TheLastWheelReleasesTheSharedPictures)
{
    MP_CM_InitRGBToHSVTable();
    ASSERT_EQ(CColorImage::InitCount(), 0);
    auto first = std::make_unique<CColorLayer>(nullptr, nullptr);
    auto second = std::make_unique<CColorLayer>(nullptr, nullptr);
    EXPECT_EQ(CColorImage::InitCount(), 2);
    first->Wheel()->Rebuild();
    EXPECT_TRUE(CColorImage::SharedResourcesExist());
    first.reset();
    EXPECT_TRUE(CColorImage::SharedResourcesExist());
    testing::internal::CaptureStdout();
    second.reset();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."),
              std::string::npos);
    EXPECT_FALSE(CColorImage::SharedResourcesExist());
}

TEST(ColourModuleHistogram, AGreyPictureHasOnePeak)
{
    Helper::CRGB48Buffer grey;
    grey.Create(QSize(120, 80));
    std::fill_n(grey.GetData(), 120 * 80 * 3, static_cast<unsigned short>(30000));
    ColorModule::CHistogrammControls bar(nullptr);
    ASSERT_TRUE(bar.Rebuild(grey));
    const QImage& image = bar.HistogramImage();
    ASSERT_FALSE(image.isNull());
    // Columns with curve pixels above the baseline: pixels that differ from the bare background
    // and grid the drawing lays down without a picture.
    QImage grid(image.size(), QImage::Format_ARGB32);
    MP_UI_DrawHistogram(nullptr, reinterpret_cast<std::uint32_t*>(grid.bits()), grid.bytesPerLine() / 4, 0, 0,
                        grid.width(), grid.height(), true, true, true, true, false, 1);
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() - 4; ++y)
            if (image.pixel(x, y) != grid.pixel(x, y))
            {
                columns.push_back(x);
                break;
            }
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.back() - columns.front() + 1, static_cast<int>(columns.size())); // one run
    EXPECT_LT(static_cast<int>(columns.size()), image.width() / 4);
    EXPECT_FALSE(bar.Rebuild(Helper::CRGB48Buffer()));
}
