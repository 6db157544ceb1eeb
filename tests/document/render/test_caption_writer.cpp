// The caption burnt into a written image: glyphs from the crop window's caption routine, a
// shadow, an optional box, and the caption at about 70 % white over the picture.
#include "document/cropdata.h"
#include "document/imagewriter_fixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <numeric>

namespace
{
using namespace ImageWriterTest;

TEST_F(CropAndCaption, CaptionIsSeventyPercentWhiteWithAShadowAndAnOptionalBox)
{
    const int w = 240, h = 120;
    const Pixels grey = Flat(w, h, 0x8000);
    SCropData crop;
    crop.strText = QStringLiteral("HHHH");
    crop.iTextSize = 2;
    crop.strFont = QStringLiteral("Liberation Sans");

    auto count = [](const Pixels& p, const std::function<bool(std::uint16_t)>& pick)
    { return std::count_if(p.begin(), p.end(), pick); };
    const Pixels plain = WriteCropped(grey, w, h, crop);
    ASSERT_EQ(plain.size(), grey.size());
    // Caption samples become (0x8000 × 76 + 0xFFFF × 180) >> 8; the others keep the grey or are darkened.
    EXPECT_GT(count(plain, [](std::uint16_t s) { return s == 0xD9FF; }), 30);
    EXPECT_EQ(count(plain, [](std::uint16_t s) { return s != 0xD9FF && s > 0x8000; }), 0);
    const auto shadowed = count(plain, [](std::uint16_t s) { return s < 0x8000; });
    EXPECT_GT(shadowed, 0);
    // The caption sits at the bottom: the upper half is untouched.
    EXPECT_TRUE(std::all_of(plain.begin(), plain.begin() + plain.size() / 2,
                            [](std::uint16_t s) { return s == 0x8000; }));

    // The box darkens the picture around and under the caption, which stays brighter than the grey.
    crop.bTextBackground = true;
    const Pixels boxed = WriteCropped(grey, w, h, crop);
    ASSERT_EQ(boxed.size(), plain.size());
    auto sum = [](const Pixels& p) { return std::accumulate(p.begin(), p.end(), std::uint64_t(0)); };
    EXPECT_LT(sum(boxed), sum(plain));
    for (std::size_t i = 0; i < plain.size(); ++i)
    {
        if (plain[i] == 0xD9FF)
        {
            EXPECT_GT(boxed[i], 0x8000) << i;
            EXPECT_LT(boxed[i], 0xD9FF) << i;
        }
        else
            EXPECT_LE(boxed[i], plain[i]) << i;
    }

    // A caption that paints no pixel leaves the picture as it was, box or not.
    crop.strText = QStringLiteral("   ");
    EXPECT_EQ(WriteCropped(grey, w, h, crop), grey);
}

TEST(PaintCaption, WhiteGlyphsAtTheChosenEdgeAndNothingForAnUnknownSize)
{
    auto paint = [](bool bottom, int size)
    {
        QImage canvas(300, 200, QImage::Format_RGB32);
        canvas.fill(0xFF000000u);
        SCropData crop;
        crop.strText = QStringLiteral("Ferien 2026");
        crop.strFont = QStringLiteral("Liberation Sans");
        crop.bTextBottom = bottom;
        crop.iTextSize = size;
        QPainter painter(&canvas);
        PaintCaption(&painter, &crop);
        painter.end();
        return canvas;
    };
    // Painted pixels above and below the middle row.
    auto count = [](const QImage& canvas, int& upper, int& lower)
    {
        upper = lower = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
            {
                const QRgb p = canvas.pixel(x, y);
                if (p == 0xFF000000u) continue;
                (y < canvas.height() / 2 ? upper : lower)++;
            }
    };
    int upper = 0, lower = 0;
    // White glyphs, grey at their smoothed edges.
    const QImage bottom = paint(true, 1);
    EXPECT_TRUE(bottom.allGray());
    count(bottom, upper, lower);
    EXPECT_EQ(upper, 0);
    EXPECT_GT(lower, 20);
    const int medium = lower;
    count(paint(false, 1), upper, lower);
    EXPECT_GT(upper, 20);
    EXPECT_EQ(lower, 0);
    count(paint(true, 2), upper, lower);
    EXPECT_GT(lower, medium);
    count(paint(true, 3), upper, lower);
    EXPECT_EQ(upper + lower, 0);
}
} // namespace
