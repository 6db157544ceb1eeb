// The compare views: split before/after picture, luminance bands, radar detail view, compare window.
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/views/compareview.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
using Pixels = std::vector<std::uint32_t>;
using Samples = std::vector<std::uint16_t>;

// Gamma, colours and the thread count are set through global calls and outlive the test that
// changed them, so the fixture restores the defaults on both sides of each test and ends on one
// thread.
class CompareViews : public ::testing::Test
{
protected:
    void SetUp() override { MP_SetSettingDefaults(); }
    void TearDown() override
    {
        MP_SetSettingDefaults();
        MP_SetThreadCount(1);
    }
};

using TmTest::Uniform;

// Samples are interleaved RGB with 16 bits per channel, so the result holds width * height * 3
// values.
Samples Grey(int width, int height, std::uint16_t v)
{
    return Uniform(width, height, v, v, v);
}

// The product copies the byte into red, green and blue: 0x40 becomes 0x404040, then gets full
// alpha. The value must stay below 256, or it carries into the next channel.
std::uint32_t GreyPixel(std::uint32_t v)
{
    return 0xFF000000u | v * 0x010101u;
}

// The colour is read at the moment of the call, so a test that changes the setting gets the new
// colour here too.
std::uint32_t Background()
{
    return 0xFF000000u | static_cast<std::uint32_t>(MP_UI_GetBackgroundColor());
}

// The stride counts pixels, not bytes. Nothing checks the range, so callers keep x and y inside
// the buffer.
std::uint32_t At(const Pixels& p, int stride, int x, int y)
{
    return p[static_cast<std::size_t>(y * stride + x)];
}

TEST_F(CompareViews, LetterboxInWholePixels)
{
    struct Case
    {
        // W and H are the target, w and h the image to be fitted into it.
        int W, H, w, h;
        // The expected edges are fractions of the target. For the 1000 x 1000 image the height
        // limits the scale to 0.3, so 300 of 400 columns are used and the margin is 50 / 400 =
        // 0.125.
        float l, t, r, b;
    };
    for (const Case& c :
         {Case{400, 300, 800, 600, 0, 0, 1, 1}, Case{400, 300, 1000, 1000, 0.125f, 0, 0.875f, 1},
          Case{100, 100, 300, 100, 0, 0.33f, 1, 0.66f}, // 33.33 rows truncated
          Case{400, 300, 0, 100, 0, 0, 0, 0}, Case{400, 300, 100, -1, 0, 0, 0, 0}})
    {
        // No expected edge is negative, so a -1 left behind would show that an output was not
        // written. The images without area rely on this: they still return 1 and must set all four
        // edges to 0.
        float l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(MP_UI_CalcLetterboxRect(c.W, c.H, c.w, c.h, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(t, c.t) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r, c.r) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b, c.b) << c.w << "x" << c.h;
    }
}

// ---- Split compare view ----

struct CompareScene
{
    // W and H size the target, w and h both images. A test that changes W or H has to resize the
    // target buffer as well, because Draw passes these numbers on unchecked.
    int W = 40, H = 20, w = 40, h = 20;
    // The two grey levels differ in the high byte, the part that reaches the screen, so a pixel of
    // 0x40 or 0xC0 tells which image it came from.
    Samples before = Grey(40, 20, 0x4000);
    Samples after = Grey(40, 20, 0xC000);
    Pixels out = Pixels(static_cast<std::size_t>(40) * 20, 0);

    // The line's end points are fractions of the fitted picture, not of the target: with margins,
    // x = 0 is the picture's first column. Buffer addresses are fetched on each call, so a test
    // may replace the vectors between two draws.
    int Draw(float x1, float y1, float x2, float y2, int flip = 0, int gammaBefore = 0, int gammaAfter = 0,
             float lower = 0.2f, float upper = 0.8f, int argument = 0, int colour = 1)
    {
        return MP_UI_DrawCompareView(W, H, out.data(), w, h, before.data(), after.data(), gammaBefore,
                                     gammaAfter, x1, y1, x2, y2, flip, lower, upper, argument, colour);
    }
    std::uint32_t Pixel(int x, int y) const { return At(out, W, x, y); }
};

TEST_F(CompareViews, NearlyHorizontalLineShowsLeftAboveAndRightBelow)
{
    CompareScene s;
    // The split column stays inside the picture, so its last column always shows the right image.
    // The end points come in either order; |y2 - y1| <= 0.01 counts as horizontal.
    ASSERT_EQ(s.Draw(1.0f, 0.505f, 0.0f, 0.5f), 1);
    // Rows are scaled by H - 1 = 19, and 9.5 is cut to 9. Rows 0 to 8 show the left image and row
    // 9 already belongs to the right one.
    const int line = static_cast<int>(0.5f * 19); // row 9
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x)
            ASSERT_EQ(s.Pixel(x, y), GreyPixel(y < line && x < s.W - 1 ? 0x40 : 0xC0)) << x << "," << y;
}

TEST_F(CompareViews, SplitColumnsAndTheLetterboxMargins)
{
    CompareScene s;
    s.W = 60; // the picture takes columns 10..49
    // The buffer must grow with W before the next draw. The 40 x 20 picture fits at scale 1, which
    // leaves (60 - 40) / 2 = 10 margin columns on each side.
    s.out.assign(static_cast<std::size_t>(60) * 20, 0);
    // A vertical line before the picture: only the right image.
    ASSERT_EQ(s.Draw(-0.5f, 0.0f, -0.5f, 1.0f), 1);
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x)
            ASSERT_EQ(s.Pixel(x, y), x < 10 || x >= 50 ? Background() : GreyPixel(0xC0)) << x << "," << y;

    // A vertical line past the picture: the left image everywhere but the last column, which always
    // shows the right one.
    ASSERT_EQ(s.Draw(2.0f, 0.0f, 2.0f, 1.0f), 1);
    for (int y = 0; y < s.H; ++y)
    {
        EXPECT_EQ(s.Pixel(10, y), GreyPixel(0x40));
        EXPECT_EQ(s.Pixel(48, y), GreyPixel(0x40));
        EXPECT_EQ(s.Pixel(49, y), GreyPixel(0xC0));
    }

    // Flip swaps the images; a diagonal from the top-left to the bottom-right corner of the picture
    // moves the split one column per row (d = 18 rows for 39 columns, extended past the end point).
    ASSERT_EQ(s.Draw(0.0f, 0.0f, 1.0f, 1.0f, 1), 1);
    for (int y = 0; y < s.H; ++y)
    {
        // Row 18 reaches t = 1, and row 19 runs on to t = 1.056, which would put the split at
        // column 51. The minimum in the next line holds it at 49, the picture's last column.
        const float t = static_cast<float>(y) * (1.0f / 18.0f);
        // Halfway down, row 9 has t = 0.5 and 5 + 24.5 = 29.5, so the split is column 29.
        const int split = std::min(static_cast<int>((1.0f - t) * 10.0f + t * 49.0f), 49);
        // In row 0 the split is the picture's first column, so its left neighbour is column 9,
        // which lies in the margin and keeps the background.
        EXPECT_EQ(s.Pixel(split - 1, y), split - 1 >= 10 ? GreyPixel(0xC0) : Background()) << y;
        EXPECT_EQ(s.Pixel(split, y), GreyPixel(0x40)) << y;
    }
}

TEST_F(CompareViews, LuminanceMarksCrossHatch)
{
    struct Case
    {
        // Going by the cases below, 0 marks nothing, 1 marks values near a threshold, 2 those
        // between the thresholds and 3 those outside them.
        int argument;
        float lower, upper;
        std::uint16_t value;
        bool marked;
    };
    // For argument 1 the reach is 65535 / 22 = 2978 sample steps: 2900 above the lower threshold
    // is still marked, 3100 is not, and the upper threshold at 58981 is too far away to matter.
    const Case cases[] = {
        {0, 0.5f, 0.5f, 32767, false},
        {2, 0.5f, 0.5f, 32767, true}, // equal thresholds: only trunc(0.5 × 65535) itself
        {2, 0.5f, 0.5f, 32768, false},
        {2, 0.5f, 0.5f, 32766, false},
        {3, 0.5f, 0.5f, 32768, true}, // ... and argument 3 marks every value
        {3, 0.5f, 0.5f, 0, true},
        {3, 0.2f, 0.8f, 32768, false},
        {1, 0.5f, 0.9f, 32767 + 2900, true}, // within 1/22 of a threshold
        {1, 0.5f, 0.9f, 32767 + 3100, false},
    };
    for (const Case& c : cases)
    {
        CompareScene s;
        // Both sides get the same image, so the position of the split has no influence on the
        // pixels compared.
        s.before = s.after = Grey(40, 20, c.value);
        ASSERT_EQ(s.Draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 0, c.lower, c.upper, c.argument), 1);
        const std::uint32_t plain = GreyPixel(c.value >> 8u);
        // The pattern repeats every 4 pixels, so an 8 x 8 corner covers two periods in both
        // directions.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
            {
                // Two sets of diagonals cross here. For x < y the remainder can be negative, but
                // comparing with 0 still works: 1 - 5 = -4 leaves 0.
                const bool hatch = c.marked && ((x - y) % 4 == 0 || (x + y) % 4 == 2);
                // Hatched pixels show the inverted level: 32767 has the high byte 127, so its
                // lines are drawn with 128.
                ASSERT_EQ(s.Pixel(x, y), hatch ? GreyPixel(255 - (c.value >> 8u)) : plain)
                    << "argument " << c.argument << " value " << c.value << " at " << x << "," << y;
            }
    }
}

TEST_F(CompareViews, GammaFollowsItsImageAndGreyAveragesTheChannels)
{
    MP_UI_SetGamma(2.0f);
    CompareScene s;
    s.before = s.after = Grey(40, 20, 0x8000);
    // Gamma on the before image only: 0x8000 squared is 16384, high byte 0x40. Flipped, the before
    // image is on the right and takes its gamma along.
    ASSERT_EQ(s.Draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 1, 0), 1);
    EXPECT_EQ(s.Pixel(0, 5), GreyPixel(0x40));
    EXPECT_EQ(s.Pixel(39, 5), GreyPixel(0x80));
    ASSERT_EQ(s.Draw(0.5f, 0.0f, 0.5f, 1.0f, 1, 1, 0), 1);
    EXPECT_EQ(s.Pixel(0, 5), GreyPixel(0x80));
    EXPECT_EQ(s.Pixel(39, 5), GreyPixel(0x40));

    // Three different channels reveal both the byte order and the averaging: red lands in bits 16
    // to 23, green in 8 to 15, blue in 0 to 7. The grey version is (255 + 48 + 0) / 3 = 101.
    s.before = s.after = Uniform(40, 20, 0xFF00, 0x3000, 0);
    ASSERT_EQ(s.Draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 0, 0.2f, 0.8f, 0, 1), 1);
    EXPECT_EQ(s.Pixel(3, 3), 0xFFFF3000u);
    ASSERT_EQ(s.Draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 0, 0, 0.2f, 0.8f, 0, 0), 1);
    EXPECT_EQ(s.Pixel(3, 3), GreyPixel((0xFF + 0x30) / 3));
}

TEST_F(CompareViews, CompareViewIsTheSameAtEveryThreadCount)
{
    // The fixed seed repeats the same noise on every run. With noise, a row drawn from the wrong
    // place would hardly go unnoticed.
    std::mt19937 gen(9);
    Samples a(static_cast<std::size_t>(37) * 23 * 3), b(a.size());
    for (auto& v : a)
        v = static_cast<std::uint16_t>(gen());
    for (auto& v : b)
        v = static_cast<std::uint16_t>(gen());
    Pixels reference;
    // The single-thread picture comes first and becomes the reference. 64 threads are more than
    // the 41 rows, which covers threads that have no row to draw.
    for (int threads : {1, 4, 64})
    {
        MP_SetThreadCount(threads);
        Pixels out(static_cast<std::size_t>(90) * 41, 0);
        ASSERT_EQ(MP_UI_DrawCompareView(90, 41, out.data(), 37, 23, a.data(), b.data(), 1, 0, 0.2f, 0.1f,
                                        0.7f, 0.9f, 0, 0.3f, 0.6f, 1, 1),
                  1);
        if (reference.empty())
            reference = out;
        else
            EXPECT_EQ(out, reference) << threads;
    }
}

TEST_F(CompareViews, MissingBuffersLeaveTheTargetAlone)
{
    const Samples img = Grey(4, 4, 0x8000);
    // A drawn pixel would have alpha 0xFF, so 7 cannot be mistaken for output. For the two
    // functions tested here 1 means drawn and 0 means refused, while the split detail functions
    // further down return 0 on success.
    Pixels out(16, 7);
    EXPECT_EQ(
        MP_UI_DrawCompareView(4, 4, nullptr, 4, 4, img.data(), img.data(), 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1),
        0);
    EXPECT_EQ(
        MP_UI_DrawCompareView(4, 4, out.data(), 4, 4, nullptr, img.data(), 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1),
        0);
    EXPECT_EQ(MP_UI_DrawCompareView(0, 4, out.data(), 4, 4, img.data(), img.data(), 0, 0, 0, 0, 1, 1, 0, 0, 1,
                                    0, 1),
              0);
    EXPECT_EQ(MP_UI_DrawLuminanceZones(4, 4, nullptr, 0.2f, 0.8f, 2, 0), 0);
    EXPECT_EQ(MP_UI_DrawLuminanceZones(0, 4, out.data(), 0.2f, 0.8f, 2, 0), 0);
    EXPECT_EQ(out, Pixels(16, 7));
    // An image without area: only the background.
    EXPECT_EQ(MP_UI_DrawCompareView(4, 4, out.data(), 0, 4, img.data(), img.data(), 0, 0, 0, 0, 1, 1, 0, 0, 1,
                                    0, 1),
              1);
    EXPECT_EQ(out, Pixels(16, Background()));
}

// ---- Luminance band bar ----

TEST_F(CompareViews, LuminanceZonesRampTicksAndHatching)
{
    const int W = 110, H = 12;
    Pixels out(static_cast<std::size_t>(W) * H, 0);
    // Argument 0: the dimmed ramp, the same in every row away from the tick columns 10, 20, ... 100.
    ASSERT_EQ(MP_UI_DrawLuminanceZones(W, H, out.data(), 0.2f, 0.8f, 0, 0), 1);
    for (int x : {0, 5, 55, 109})
    {
        // Multiplying before dividing keeps the integer ramp fine: column 55 is level 127, dimmed
        // to 31 + 63 = 94.
        const std::uint32_t t = static_cast<std::uint32_t>(x * 255 / W);
        for (int y = 0; y < H; ++y)
            ASSERT_EQ(At(out, W, x, y), GreyPixel((t >> 2) + 63)) << x << "," << y;
    }
    // Column 20 has level 46, so the tick is (303 - 46) / 2 = 128, where the dimmed ramp alone
    // would give 74.
    EXPECT_EQ(At(out, W, 20, 1), GreyPixel((303 - 20 * 255 / W) >> 1)) << "a tick off the hatch";

    // Argument 2 marks the levels between the thresholds (51, 204]: column 83 is level 192, hatched
    // with grey 151 on lines 6 pixels apart.
    ASSERT_EQ(MP_UI_DrawLuminanceZones(W, H, out.data(), 0.2f, 0.8f, 2, 3), 1);
    // Counting the hatched rows makes sure the loop really met some, as it would also pass if the
    // formula never selected a row.
    int hatched = 0;
    for (int y = 0; y < H; ++y)
    {
        // The last argument of the call, 3, shifts the hatch down the column. Column 83 leaves 5
        // when divided by 6, so both line directions meet it where q leaves 5 as well: rows 2 and
        // 8.
        const int q = 3 + y;
        const bool hatch = 83 % 6 == q % 6 || (83 + q) % 6 == 4;
        hatched += hatch;
        EXPECT_EQ(At(out, W, 83, y), GreyPixel(hatch ? 151 : 192)) << y;
    }
    EXPECT_GT(hatched, 0);
    EXPECT_EQ(At(out, W, 5, 0), GreyPixel(5 * 255 / W)) << "unmarked levels show the plain ramp";
}

// ---- Radar detail view ----

TEST_F(CompareViews, ClearSplitViewDrawsTheDivider)
{
    MP_UI_SetBackgroundColor(0x202020);
    MP_UI_SetCurveColor(0x4080C0); // × 1.5 = 0x60C0FF
    Pixels out(static_cast<std::size_t>(12) * 3, 7);
    // The width is 9 and the stride 12, so the divider stands at column 9 / 2 = 4 and the last
    // three pixels of each row are not part of the view.
    EXPECT_EQ(MP_UI_ClearSplitView(out.data(), 9, 3, 12), 0);
    EXPECT_EQ(At(out, 12, 0, 0), 0xFF202020u);
    // Each channel is half the background plus half the line colour. Blue would be 0x120 after the
    // factor 1.5 and is capped at 0xFF, whose half is 0x7F.
    EXPECT_EQ(At(out, 12, 4, 2), (0xFF000000u | (0x10 + 0x30) << 16 | (0x10 + 0x60) << 8 | (0x10 + 0x7F)));
    EXPECT_EQ(At(out, 12, 10, 0), 7u) << "beyond the width inside the stride";
    EXPECT_EQ(MP_UI_ClearSplitView(nullptr, 9, 3, 12), MP_ZEROPOINTER);
}

TEST_F(CompareViews, SplitDetailCentresASmallImage)
{
    MP_UI_SetCurveColor(0x204060);
    const int W = 10, H = 8;
    const Samples a = Uniform(4, 2, 0x1000, 0x2000, 0x3000);
    const Samples b = Uniform(4, 2, 0xA000, 0xB000, 0xC000);
    Pixels out(static_cast<std::size_t>(W) * H, 0);
    ASSERT_EQ(MP_UI_DrawSplitDetailView(out.data(), W, H, W, 0.5f, 0.5f, 4, 2, a.data(), b.data(), 0, 0), 0);
    // Offsets (4 - 10) / 2 = -3 and (2 - 8) / 2 = -3: the image covers columns 3..6 and rows 3..4.
    EXPECT_EQ(At(out, W, 1, 1), 0x3F000000u);
    EXPECT_EQ(At(out, W, 3, 3), 0xFF102030u);
    EXPECT_EQ(At(out, W, 6, 4), 0xFFA0B0C0u);
    EXPECT_EQ(At(out, W, 7, 3), 0x3F000000u);
    // The divider stands at column 10 / 2 = 5, the first one of the right image. Red is half of
    // 0xA0 plus half of 0x30, so 0x50 + 0x18.
    EXPECT_EQ(At(out, W, 5, 3), 0xFF000000u | (0x50 + 0x18) << 16 | (0x58 + 0x30) << 8 | (0x60 + 0x48))
        << "the divider blends with the curve colour × 1.5";
    // Edges halve the colour; the picture's own alpha stays.
    Pixels edge(static_cast<std::size_t>(W) * H, 0);
    // The image is larger than the view in both directions, so no margin shows and the darkening
    // of the edges is seen on picture pixels alone.
    const Samples big = Grey(20, 20, 0x8000);
    ASSERT_EQ(
        MP_UI_DrawSplitDetailView(edge.data(), W, H, W, 0.5f, 0.5f, 20, 20, big.data(), big.data(), 0, 0), 0);
    EXPECT_EQ(At(edge, W, 2, 0), 0xFF404040u);
    EXPECT_EQ(At(edge, W, 0, 0), 0xFF202020u) << "corners twice";
    EXPECT_EQ(At(edge, W, 2, 2), 0xFF808080u);
}

TEST_F(CompareViews, SplitDetailSideBySideModeAndBorder)
{
    MP_UI_SetCurveColor(0x204060); // × 3 = 0x60C0FF
    const int W = 12, H = 8;
    // A 40 × 20 ramp: red = column × 256.
    Samples ramp(static_cast<std::size_t>(40) * 20 * 3, 0);
    // The high byte of red is the source column, so a drawn pixel tells directly which column it
    // was read from. The largest value, 39 * 256 = 9984, fits into 16 bits.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ramp[static_cast<std::size_t>(y * 40 + x) * 3] = static_cast<std::uint16_t>(x * 256);
    Pixels out(static_cast<std::size_t>(W) * H, 0);
    // Mode 1: x0 = trunc(40 × 0.5 - 12 × 0.25) = 17; both halves show columns 17.. of their image.
    ASSERT_EQ(
        MP_UI_DrawSplitDetailView(out.data(), W, H, W, 0.5f, 0.5f, 40, 20, ramp.data(), ramp.data(), 1, 1),
        0);
    EXPECT_EQ(At(out, W, 4, 4) >> 16 & 0xFF, 17u + 4u);
    // Column 6 holds the divider, so the second half is read at column 7, its own column 1.
    EXPECT_EQ(At(out, W, 7, 4) >> 16 & 0xFF, 17u + 1u);
    // The dashed border: (x + y) mod 8 < 4 in the 3-pixel band.
    EXPECT_EQ(At(out, W, 0, 0), 0xFF60C0FFu);
    EXPECT_EQ(At(out, W, 5, 1) & 0xFFFFFFu, (17u + 5u) << 16) << "(5 + 1) mod 8 = 6: no dash";
    // (4 + 4) mod 8 = 0 would be a dash, but in 8 rows the band covers only rows 0 to 2 and 5 to
    // 7, and column 4 is clear of it too.
    EXPECT_EQ(At(out, W, 4, 4), 0xFF000000u | (17u + 4u) << 16) << "inside the band no dash";

    // A small image is centred in each half and shown whole: 4 columns in halves of 6, offset -1.
    const Samples small = Uniform(4, 2, 0x8000, 0, 0);
    ASSERT_EQ(
        MP_UI_DrawSplitDetailView(out.data(), W, H, W, 0.5f, 0.5f, 4, 2, small.data(), small.data(), 1, 0),
        0);
    // The outermost columns are left out because their colour is halved. Within each half of 6
    // columns the image fills 1 to 4, so columns 5 and 7 + 4 = 11 stay empty.
    for (int x = 1; x < W - 1; ++x)
    {
        if (x == 6) continue; // the divider
        const int inHalf = x < 6 ? x : x - 6;
        const bool image = inHalf >= 1 && inHalf <= 4;
        EXPECT_EQ(At(out, W, x, 3), image ? 0xFF800000u : 0x3F000000u) << x;
    }

    // Mode 2 draws no picture: the content stays apart from edges and divider.
    Pixels kept(static_cast<std::size_t>(W) * H, 0xFF808080u);
    // Null images are accepted in this mode because they are not read. The target's earlier
    // content serves as the picture, and row 0 is halved from 0x80 to 0x40.
    ASSERT_EQ(MP_UI_DrawSplitDetailView(kept.data(), W, H, W, 0.5f, 0.5f, 40, 20, nullptr, nullptr, 2, 0), 0);
    EXPECT_EQ(At(kept, W, 3, 3), 0xFF808080u);
    EXPECT_EQ(At(kept, W, 3, 0), 0xFF404040u);
}

TEST_F(CompareViews, SplitDetailBelowTwoByTwoOrWithoutBuffersDrawsNothing)
{
    const Samples img = Grey(4, 4, 0x8000);
    // Four pixels are enough for the 1 x 4, the 4 x 1 and the 2 x 2 views. Too small a view counts
    // as success with nothing drawn, while a missing buffer is an error.
    Pixels out(4, 7);
    EXPECT_EQ(MP_UI_DrawSplitDetailView(out.data(), 1, 4, 1, 0.5f, 0.5f, 4, 4, img.data(), img.data(), 0, 1),
              0);
    EXPECT_EQ(MP_UI_DrawSplitDetailView(out.data(), 4, 1, 4, 0.5f, 0.5f, 4, 4, img.data(), img.data(), 0, 1),
              0);
    EXPECT_EQ(out, Pixels(4, 7));
    EXPECT_EQ(MP_UI_DrawSplitDetailView(nullptr, 2, 2, 2, 0.5f, 0.5f, 4, 4, img.data(), img.data(), 0, 1),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_DrawSplitDetailView(out.data(), 2, 2, 2, 0.5f, 0.5f, 4, 4, img.data(), nullptr, 0, 1),
              MP_ZEROPOINTER);
    EXPECT_EQ(out, Pixels(4, 7));
}

// ---- Compare window ----

struct SuReScene
{
    Samples original = Grey(8, 4, 0x2000);
    Samples processed = Grey(8, 4, 0xE000);
    Pixels out = Pixels(static_cast<std::size_t>(16) * 4, 7);
    // This record points into the vectors above. After a vector is replaced its pointer and sizes
    // must be set again, and a copied scene would still point into the scene it was copied from.
    SSRCompareData data;
    SuReScene()
    {
        data.original = original.data();
        data.originalWidth = 8;
        data.originalHeight = 4;
        data.processed = processed.data();
        data.processedWidth = 8;
        data.processedHeight = 4;
        data.target = out.data();
        data.targetWidth = 16;
        data.targetHeight = 4;
        // Columns 0 to 5 belong to the left side and 6 to 15 to the right. An uneven split exposes
        // code that assumes two halves.
        data.splitColumn = 6;
    }
    std::uint32_t Pixel(int x, int y) const { return At(out, 16, x, y); }
};

TEST_F(CompareViews, CompareWindowLayouts)
{
    const std::uint32_t orig = GreyPixel(0x20), proc = GreyPixel(0xE0);
    for (int threads : {1, 3})
    {
        MP_SetThreadCount(threads);
        for (int layout : {0, 1, 2, 3})
            for (int interpolation : {0, 1})
            {
                SuReScene s;
                s.data.layout = layout;
                s.data.interpolation = interpolation;
                // The view now spans twice the image's width, so the image ends at target column 8
                // and what follows lies outside it.
                s.data.right = 2.0f; // wider than the image
                ASSERT_EQ(MP_MT_DrawSuReImage(s.data), 0);
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 16; ++x)
                    {
                        const bool before = x < 6;
                        std::uint32_t expected;
                        // Layouts 0 and 1 put both images at the same position and differ only in
                        // which one is on the left: processed for 0, original for 1.
                        if (layout < 2)
                            expected = (layout == 0) == before ? proc : orig; // clamped at the right edge
                        else
                        {
                            // In layouts 2 and 3 each side starts again at the image's left edge.
                            // Target column 15 is column 9 of its side, and 9 * 2 / 16 = 1.125
                            // lies past the image; column 8 gives exactly 1 and still shows it.
                            const int column = before ? x : x - 6;
                            const bool past = column * 2.0f / 16.0f > 1.0f;
                            // Past the image these layouts write 0, a fully transparent pixel,
                            // instead of repeating the edge or using the background colour.
                            expected = past ? 0u : ((layout == 2) == before ? proc : orig);
                        }
                        ASSERT_EQ(s.Pixel(x, y), expected) << "layout " << layout << " at " << x << "," << y;
                    }
            }
    }
}

TEST_F(CompareViews, CompareWindowSamplesBothImagesAtOneRelativePosition)
{
    // Images of different sizes, each a horizontal ramp over its own width.
    const auto ramp = [](int w, int h)
    {
        // Only green is filled and the rest stays zero. The ramp ends at exactly 65535 in its last
        // column and needs a width of at least 2, as it divides by w - 1.
        Samples s(static_cast<std::size_t>(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s[static_cast<std::size_t>(y * w + x) * 3 + 1] =
                    static_cast<std::uint16_t>(x * 65535 / (w - 1));
        return s;
    };
    SuReScene s;
    s.original = ramp(5, 3);
    s.processed = ramp(9, 7);
    // The assignments above gave the vectors new storage, so the record has to be pointed at it
    // before drawing.
    s.data.original = s.original.data();
    s.data.originalWidth = 5;
    s.data.originalHeight = 3;
    s.data.processed = s.processed.data();
    s.data.processedWidth = 9;
    s.data.processedHeight = 7;
    s.data.splitColumn = 8;
    ASSERT_EQ(MP_MT_DrawSuReImage(s.data), 0);
    // Nearest: column trunc(x / 16 × image width) of the side's image.
    for (int x = 0; x < 16; ++x)
    {
        const int w = x < 8 ? 9 : 5;
        // At x = 7 the left side reads column 3 of 9, as 7 / 16 * 9 = 3.94, with green 24575 >> 8
        // = 95. At x = 15 the right side reads column 4 of 5, the end of its ramp.
        const int column = static_cast<int>(static_cast<float>(x) / 16.0f * static_cast<float>(w));
        EXPECT_EQ(s.Pixel(x, 2) >> 8 & 0xFF, static_cast<std::uint32_t>(column * 65535 / (w - 1)) >> 8) << x;
    }
}

TEST_F(CompareViews, CompareWindowWithoutBuffers)
{
    SuReScene s;
    // One input is broken at a time and restored before the next, so each error has a single
    // cause. A width of 0 is reported with the same code as a null pointer.
    s.data.processed = nullptr;
    EXPECT_EQ(MP_MT_DrawSuReImage(s.data), MP_ZEROPOINTER);
    s.data.processed = s.processed.data();
    s.data.originalWidth = 0;
    EXPECT_EQ(MP_MT_DrawSuReImage(s.data), MP_ZEROPOINTER);
    s.data.originalWidth = 8;
    s.data.target = nullptr;
    EXPECT_EQ(MP_MT_DrawSuReImage(s.data), MP_ZEROPOINTER);
    EXPECT_EQ(s.out, Pixels(16 * 4, 7));
}
} // namespace
