// Exposure pixmaps: which image a render reads, and a display buffer large enough for any size.
#include "document/exposure.h"

#include "../preview_mode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Full image black, preview image white: a pixmap's colour tells which one was drawn.
void Fill(CExposure& e, int w, int h, int pw, int ph)
{
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = pw;
    e.m_iPreviewHeight = ph;
    ASSERT_TRUE(e.AllocateBuffers());
    std::fill_n(e.m_pImage, static_cast<size_t>(w) * h * 3, uint16_t(0));
    std::fill_n(e.m_pPreviewImage, static_cast<size_t>(pw) * ph * 3, uint16_t(0xFFFF));
}

TEST(ExposureRender, SmallPixmapsComeFromThePreviewInBothModes)
{
    PreviewModeScope full(false);
    CExposure e;
    Fill(e, 1200, 1000, 120, 100);

    const QImage small = e.GetPixmap(499, 900).toImage();
    EXPECT_EQ(small.size(), QSize(499, 415));
    EXPECT_EQ(small.pixel(250, 200), 0xFFFFFFFFu);

    const QImage large = e.GetPixmap(600, 600).toImage();
    EXPECT_EQ(large.size(), QSize(600, 500));
    EXPECT_EQ(large.pixel(300, 250), 0xFF000000u);
}

TEST(ExposureRender, DisplayBufferGrowsForLargerRenders)
{
    // The first exposure sizes the display buffer at 8 × 6 pixels; later renders ask for more.
    CExposure tiny;
    Fill(tiny, 8, 6, 4, 3);
    std::vector<uint16_t> grey(64 * 48 * 3, 0x8080);
    const QImage image = RenderRGB48ToPixmap(grey.data(), 64, 48, 640, 480).toImage();
    ASSERT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image.pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(image.pixel(639, 479), 0xFF808080u);

    const QImage histogram =
        RenderHistogramPixmap(grey.data(), 64, 48, 600, 400, true, true, true, true, false).toImage();
    EXPECT_EQ(histogram.size(), QSize(64, 48)); // cut to the source size
    EXPECT_EQ(IExposure::ColorStats(), "...");
}

TEST(ExposureRender, WeightMapOfTheCurrentMode)
{
    PreviewModeScope preview(true);
    CExposure e;
    Fill(e, 40, 30, 20, 15);
    std::fill_n(e.m_pPreviewWeightMap, 20 * 15, uint16_t(65535));
    std::fill_n(e.m_pWeightMap, 40 * 30, uint16_t(0));
    const QImage map = e.GetWeightmapPixmap(0, 0).toImage();
    EXPECT_EQ(map.size(), QSize(20, 15));
    EXPECT_EQ(map.pixel(10, 7), 0xFFFFFFFFu);
}
} // namespace
