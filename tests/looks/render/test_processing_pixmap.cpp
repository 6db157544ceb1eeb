// The work buffers read back as pixmaps.
#include "looks/processing.h"

#include "document/exposure.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace
{

TEST(ProcessingPixmap, ResultAtTheBuffersOwnSizeWithOrWithoutColourStatistic)
{
    // 60 * 40 pixels of three samples each make 7200 values. The loop sets the first of each
    // three, so every pixel is pure red.
    std::vector<std::uint16_t> red(60 * 40 * 3, 0);
    for (std::size_t i = 0; i < red.size(); i += 3)
        red[i] = 0xFFFF;
    ASSERT_TRUE(PrepareProcessingBuffer(red.data(), 60, 40, 60, 40, false));
    // The 60x40 picture keeps its proportions inside the 30x30 limit: both sides are halved to
    // 30x20, as the tile shows below. The larger buffer stays as it was.
    ASSERT_TRUE(PrepareProcessingBuffer(red.data(), 60, 40, 30, 30, true));

    const QImage main = GetProcessingResultPixmap(true, false).toImage();
    EXPECT_EQ(main.size(), QSize(60, 40));
    EXPECT_EQ(main.pixel(30, 20), 0xFFFF0000u);
    EXPECT_NE(IExposure::ColorStats(), "...") << "taken from the drawn pixels";

    const QImage tile = GetProcessingResultPixmap(false, true).toImage();
    EXPECT_EQ(tile.size(), QSize(30, 20));
    EXPECT_EQ(IExposure::ColorStats(), "...");

    EXPECT_EQ(GetProcessingHistogramPixmap(50, 30, true, true, true, true, false).size(), QSize(50, 30));

    // Once the buffers are freed, a request gives a null pixmap.
    FreeProcessingBuffers();
    EXPECT_TRUE(GetProcessingResultPixmap(true, false).isNull());
}

} // namespace
