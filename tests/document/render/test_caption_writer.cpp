// The caption burnt into a written image: glyphs from the crop window's caption routine, a
// shadow, an optional box, and the caption at about 70 % white over the picture.
#include "document/cropdata.h"
#include "document/imagewriter_fixture.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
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

// A black canvas at 72 dpi, where a point is a pixel.
QImage Canvas(int w, int h)
{
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(2835);
    canvas.setDotsPerMeterY(2835);
    canvas.fill(0xFF000000u);
    return canvas;
}

SCropData Caption(const QString& text, int size)
{
    SCropData crop;
    crop.strText = text;
    crop.iTextSize = size;
    crop.strFont = QStringLiteral("Liberation Sans");
    return crop;
}

CBoundedRect Rect(int left, int top, int right, int bottom, int w, int h)
{
    CBoundedRect rect;
    rect.SetRanges({0, w}, {0, h});
    rect.Set(left, top, right, bottom);
    return rect;
}

// The rows and columns holding a pixel other than black.
QRect Painted(const QImage& canvas)
{
    QRect painted;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != 0xFF000000u) painted |= QRect(x, y, 1, 1);
    return painted;
}

TEST(DrawCaption, FontFromTheSmallerSideInsideTheMargins)
{
    struct SCase
    {
        const char* what;
        int w, h, size;
        bool bottom;
        float points;
    };
    const SCase cases[] = {
        {"3000 x 2000 medium at the bottom", 3000, 2000, 1, true, 2000.0f / 30.0f},
        {"3000 x 2000 medium at the top", 3000, 2000, 1, false, 2000.0f / 30.0f},
        {"400 x 300 small", 400, 300, 0, true, 7.5f},
        {"400 x 300 large", 400, 300, 2, true, 15.0f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        QImage canvas = Canvas(c.w, c.h);
        SCropData crop = Caption(QStringLiteral("HHHH"), c.size);
        crop.bTextBottom = c.bottom;
        QPainter painter(&canvas);
        DrawCaption(&painter, Rect(0, 0, c.w, c.h, c.w, c.h), crop, false);
        painter.end();

        const QRect glyphs = Painted(canvas);
        ASSERT_FALSE(glyphs.isEmpty());
        const int margin = std::max(1, c.h / 20);
        EXPECT_GE(glyphs.top(), margin);
        EXPECT_LT(glyphs.bottom(), c.h - margin);
        // Capitals at the font's cap height; the text hugs the chosen edge.
        QFont font(crop.strFont);
        font.setPointSizeF(c.points);
        const QFontMetricsF metrics(font, &canvas);
        EXPECT_NEAR(glyphs.height(), metrics.capHeight(), 1.5);
        if (c.bottom)
        {
            EXPECT_NEAR(glyphs.bottom(), c.h - margin - metrics.descent(), 2.0);
        }
        else
        {
            EXPECT_NEAR(glyphs.top(), margin + metrics.ascent() - metrics.capHeight(), 2.0);
        }
        EXPECT_NEAR(glyphs.center().x(), c.w / 2.0, 2.0);
    }
}

TEST(DrawCaption, NothingForAnEmptyRectangleOrAnUnknownSize)
{
    for (const auto& [size, rect] :
         {std::pair{3, Rect(0, 0, 400, 300, 400, 300)}, std::pair{1, Rect(100, 0, 100, 300, 400, 300)},
          std::pair{1, Rect(0, 200, 400, 200, 400, 300)}})
    {
        QImage canvas = Canvas(400, 300);
        SCropData crop = Caption(QStringLiteral("HHHH"), size);
        crop.bTextBackground = true;
        QPainter painter(&canvas);
        DrawCaption(&painter, rect, crop, true);
        painter.end();
        EXPECT_TRUE(Painted(canvas).isEmpty()) << size << " " << rect.Width() << " x " << rect.Height();
    }
}

TEST(DrawCaption, TheBoxCoversTheGlyphsInsideTheRectangleAndOnlyOnRequest)
{
    const int w = 400, h = 300;
    const CBoundedRect rect = Rect(40, 30, 360, 250, w, h);
    SCropData crop = Caption(QStringLiteral("Hafen"), 2);
    crop.bTextBackground = true;
    auto draw = [&](bool withBackground)
    {
        QImage canvas = Canvas(w, h);
        QPainter painter(&canvas);
        DrawCaption(&painter, rect, crop, withBackground);
        painter.end();
        return canvas;
    };
    const QImage plain = draw(false), boxed = draw(true);
    const QRect glyphs = Painted(plain), box = Painted(boxed);
    ASSERT_FALSE(glyphs.isEmpty());
    // The grey box reaches beyond the glyphs on every side and stays inside the rectangle.
    EXPECT_LT(box.left(), glyphs.left());
    EXPECT_GT(box.right(), glyphs.right());
    EXPECT_LT(box.top(), glyphs.top());
    EXPECT_GT(box.bottom(), glyphs.bottom());
    EXPECT_GE(box.left(), rect.Left());
    EXPECT_LT(box.right(), rect.Right());
    EXPECT_GE(box.top(), rect.Top());
    EXPECT_LT(box.bottom(), rect.Bottom());
    // Half of 64 over black, and the glyphs themselves are unchanged.
    EXPECT_NEAR(qGray(boxed.pixel(box.left(), box.top())), 32, 1);
    for (int y = glyphs.top(); y <= glyphs.bottom(); ++y)
        for (int x = glyphs.left(); x <= glyphs.right(); ++x)
            if (plain.pixel(x, y) == 0xFFFFFFFFu)
            {
                EXPECT_EQ(boxed.pixel(x, y), 0xFFFFFFFFu);
            }

    // Without the record's switch there is no box either.
    crop.bTextBackground = false;
    EXPECT_EQ(draw(true), plain);
}

TEST(PaintCaption, IsTheCaptionOverTheWholeDeviceWithoutBox)
{
    const int w = 3000, h = 2000;
    SCropData crop = Caption(QStringLiteral("Ferien am Meer"), 1);
    crop.bTextBackground = true;
    QImage painted = Canvas(w, h), drawn = Canvas(w, h);
    {
        QPainter painter(&painted);
        PaintCaption(&painter, &crop);
    }
    {
        QPainter painter(&drawn);
        DrawCaption(&painter, Rect(0, 0, w, h, w, h), crop, false);
    }
    EXPECT_FALSE(Painted(painted).isEmpty());
    EXPECT_EQ(painted, drawn);
    const QRect glyphs = Painted(painted);
    EXPECT_GE(glyphs.top(), 100);
    EXPECT_LE(glyphs.bottom(), 1899);
}
} // namespace
