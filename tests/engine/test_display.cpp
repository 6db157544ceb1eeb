// Display conversion, the float letterbox, texture thumbnails and the caption shadow.
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/display.h"

#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

namespace
{
using TmTest::Noise;
using Pixels = std::vector<std::uint32_t>;
using Samples = std::vector<std::uint16_t>;

// Settings, thread count and texture slots belong to the engine, not to a test, so they are reset
// after each one; otherwise a background colour or thread count would leak into the next.
class Display : public ::testing::Test
{
protected:
    void SetUp() override { MP_SetSettingDefaults(); }
    void TearDown() override
    {
        MP_SetSettingDefaults();
        MP_SetThreadCount(1);
        MP_ResetTextureTable();
    }
};

// Takes the three samples from p on and drops their low bytes, with no rounding.
std::uint32_t Expected(const std::uint16_t* p)
{
    return 0xFF000000u | static_cast<std::uint32_t>(p[0] >> 8) << 16 |
           static_cast<std::uint32_t>(p[1] >> 8) << 8 | static_cast<std::uint32_t>(p[2] >> 8);
}

TEST_F(Display, SamplesShowTheirHighByteOpaque)
{
    // The values sit at the edges of truncation: 0x00FF must give 0 and 0x7FFF must give 0x7F,
    // where rounding would give 1 and 0x80.
    const Samples src = {0x01FF, 0xFFFF, 0x0000, 0x00FF, 0x8000, 0x7FFF};
    Pixels out(2, 0);
    MP_MT_RGB48ToARGB32(2, 1, src.data(), out.data());
    EXPECT_EQ(out[0], 0xFF01FF00u);
    EXPECT_EQ(out[1], 0xFF00807Fu);

    std::vector<std::uint8_t> bytes(6, 0);
    MP_MT_RGB48ToRGB24(2, 1, 2, 1, src.data(), bytes.data());
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x01, 0xFF, 0x00, 0x00, 0x80, 0x7F}));
}

// Every row is converted whatever the stripes: more threads than rows leave some stripes empty.
TEST_F(Display, ConversionsCoverEveryRowAtEveryThreadCount)
{
    const int w = 13, h = 7, rowLength = 16;
    // The same samples are read in two layouts: the 32-bit conversion takes rows of 13 pixels
    // packed together, the 24-bit one rows of 16 of which the first 13 are used.
    const Samples src = Noise(rowLength, h, 3);
    for (int threads : {1, 3, 16})
    {
        MP_SetThreadCount(threads);
        // Zero has no alpha, so a row that was skipped cannot pass for a converted one, which is
        // opaque.
        Pixels argb(static_cast<std::size_t>(w) * h, 0);
        MP_MT_RGB48ToARGB32(w, h, src.data(), argb.data());
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3, 0);
        MP_MT_RGB48ToRGB24(w, h, rowLength, h, src.data(), rgb.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                EXPECT_EQ(argb[static_cast<std::size_t>(y * w + x)],
                          Expected(&src[static_cast<std::size_t>(y * w + x) * 3]))
                    << threads << ": " << x << "," << y;
                // The 8-bit copy reads rows rowLength pixels apart.
                const std::uint16_t* p = &src[static_cast<std::size_t>(y * rowLength + x) * 3];
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(rgb[static_cast<std::size_t>(y * w + x) * 3 + c], p[c] >> 8) << threads;
            }
    }
}

TEST_F(Display, NothingOrNoAreaTouchesNothing)
{
    const Samples src(12, 0xFFFF);
    Pixels out(4, 7);
    std::vector<std::uint8_t> bytes(12, 7);
    // Zero width, negative height and a missing source are tried in turn, each with the other
    // arguments valid.
    MP_MT_RGB48ToARGB32(0, 2, src.data(), out.data());
    MP_MT_RGB48ToARGB32(2, -1, src.data(), out.data());
    MP_MT_RGB48ToARGB32(2, 2, nullptr, out.data());
    MP_MT_RGB48ToRGB24(2, 0, 2, 0, src.data(), bytes.data());
    MP_MT_RGB48ToRGB24(2, 2, 2, 2, src.data(), nullptr);
    MP_MT_RGB48ToRGB24(2, 2, 1, 2, src.data(), bytes.data()); // rows shorter than the width
    EXPECT_EQ(out, Pixels(4, 7));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(12, 7));
}

TEST_F(Display, FloatLetterbox)
{
    struct Case
    {
        int bw, bh, iw, ih;
        float l, t, r, b;
    };
    // In the first case the square fits as 300 × 300, leaving 50 of 400 columns on each side: 50 /
    // 400 = 0.125. In the second the image shrinks to 400 × 150, leaving 75 of 300 rows above:
    // 0.25.
    const Case cases[] = {
        {400, 300, 1000, 1000, 0.125f, 0.0f, 0.875f, 1.0f}, // pillarbox
        {400, 300, 2000, 750, 0.0f, 0.25f, 1.0f, 0.75f},    // letterbox
        {400, 300, 800, 600, 0.0f, 0.0f, 1.0f, 1.0f},       // same aspect
        {400, 300, 0, 600, 0.0f, 0.0f, 0.0f, 0.0f},         // an image without area has none
        {400, 300, 800, 0, 0.0f, 0.0f, 0.0f, 0.0f},         {0, 300, 800, 600, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        // Starting from -1 shows that the zeros of the cases without area are really written. The
        // return value is 1 even for those.
        float l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(MP_UI_CalcLetterboxRectF(c.bw, c.bh, c.iw, c.ih, &l, &t, &r, &b), 1);
        EXPECT_FLOAT_EQ(l, c.l) << c.iw << "x" << c.ih;
        EXPECT_FLOAT_EQ(t, c.t) << c.iw << "x" << c.ih;
        EXPECT_FLOAT_EQ(r, c.r) << c.iw << "x" << c.ih;
        EXPECT_FLOAT_EQ(b, c.b) << c.iw << "x" << c.ih;
    }
    float right = 0;
    // Each output is optional by itself: three are null and the fourth is still filled.
    EXPECT_EQ(MP_UI_CalcLetterboxRectF(400, 300, 1000, 1000, nullptr, nullptr, &right, nullptr), 1);
    EXPECT_FLOAT_EQ(right, 0.875f);
}

// ---- Texture thumbnails ----

void PutTexture(int slot, int width, int height, int bytesPerPixel, int kind, const void* pixels)
{
    // The slot is allocated before its address is fetched. The caller's pixels must cover width ×
    // height × bytesPerPixel bytes, as that many are copied.
    MP_AllocTextureSlot(slot, width, height, bytesPerPixel, kind);
    std::memcpy(MP_GetTextureData(slot), pixels, static_cast<std::size_t>(width) * height * bytesPerPixel);
}

TEST_F(Display, ThumbnailIsLetterboxedOnTheBackground)
{
    // The colour is given without alpha, and the margins are expected to be opaque.
    MP_UI_SetBackgroundColor(0x123456);
    const Samples texture(4 * 4 * 3, 0x8000); // square, mid-grey
    PutTexture(40, 4, 4, 6, 1, texture.data());
    for (int threads : {1, 4})
    {
        MP_SetThreadCount(threads);
        Pixels out(200 * 100, 0);
        ASSERT_EQ(MP_MT_DrawTextureThumbnail(200, 100, out.data(), 40), 1);
        for (int y : {0, 50, 99})
            for (int x = 0; x < 200; ++x)
            {
                // A square on a 200 × 100 canvas becomes 100 × 100 and is centred, so it fills
                // columns 50 to 149.
                const bool margin = x < 50 || x >= 150;
                EXPECT_EQ(out[static_cast<std::size_t>(y * 200 + x)], margin ? 0xFF123456u : 0xFF808080u)
                    << threads << ": " << x << "," << y;
            }
    }
}

TEST_F(Display, ThumbnailKinds)
{
    // Kind 1 with every pixel the key colour: the 8-pixel checkerboard in canvas coordinates.
    const std::vector<std::uint8_t> key(2 * 2 * 3, 0);
    // Red and blue at full and green left at 0 make the key colour.
    std::vector<std::uint8_t> magenta = key;
    for (std::size_t i = 0; i < magenta.size(); i += 3)
        magenta[i] = magenta[i + 2] = 0xFF;
    PutTexture(1, 2, 2, 3, 1, magenta.data());
    Pixels out(32 * 32, 0);
    ASSERT_EQ(MP_MT_DrawTextureThumbnail(32, 32, out.data(), 1), 1);
    // The shade follows the parity of x / 8 + y / 8: (20, 9) gives 2 + 1 = 3, odd, hence 0x4F, and
    // (31, 31) gives 3 + 3 = 6, even, hence 0x2F.
    for (auto [x, y, grey] : {std::tuple{0, 0, 0x2Fu},
                              {7, 7, 0x2Fu},
                              {8, 0, 0x4Fu},
                              {0, 8, 0x4Fu},
                              {8, 8, 0x2Fu},
                              {16, 3, 0x2Fu},
                              {31, 31, 0x2Fu},
                              {20, 9, 0x4Fu}})
        EXPECT_EQ(out[static_cast<std::size_t>(y * 32 + x)], 0xFF000000u | grey * 0x010101u) << x << "," << y;

    // A 16-bit pixel (R, G, B) under each kind.
    const Samples one = {0x8000, 0x4000, 0xFFFF};
    struct Case
    {
        int kind;
        std::uint32_t pixel;
    };
    // Worked for kind 2: red (32768 + 32767) >> 9 = 127 = 0x7F, green (16384 + 32767) >> 9 = 95 =
    // 0x5F, blue (65535 + 32767) >> 9 = 191 = 0xBF. Kind 3 ignores blue: (32768 + 16384) >> 9 = 96
    // = 0x60.
    for (const Case& c : {Case{0, 0xFF404040u},                      // grey of the green channel
                          Case{1, 0xFF8040FFu},                      // colour, high bytes
                          Case{2, 0xFF7F5FBFu},                      // (v + 32767) >> 9: 63..191
                          Case{3, 0xFF000000u | 0x60u * 0x010101u}}) // (R + G) >> 9
    {
        PutTexture(2, 1, 1, 6, c.kind, one.data());
        Pixels px(4, 0);
        ASSERT_EQ(MP_MT_DrawTextureThumbnail(2, 2, px.data(), 2), 1);
        // The single texel is stretched over the whole 2 × 2 canvas, so its last pixel shows it as
        // well.
        EXPECT_EQ(px[3], c.pixel) << "kind " << c.kind;
    }
}

TEST_F(Display, ThumbnailOfNoTextureDrawsNothing)
{
    Pixels out(16, 7);
    EXPECT_EQ(MP_MT_DrawTextureThumbnail(4, 4, out.data(), 1280), 0);
    EXPECT_EQ(MP_MT_DrawTextureThumbnail(4, 4, out.data(), 5), 0); // empty slot
    EXPECT_EQ(MP_MT_DrawTextureThumbnail(4, 4, nullptr, 5), 0);
    // A slot that holds pixels but claims no area must not divide by zero.
    MP_UI_SetTexture(6, 0, 3, std::malloc(18), 6);
    EXPECT_EQ(MP_MT_DrawTextureThumbnail(4, 4, out.data(), 6), 0);
    const Samples texture(3, 0xFFFF);
    PutTexture(7, 1, 1, 6, 1, texture.data());
    EXPECT_EQ(MP_MT_DrawTextureThumbnail(0, 4, out.data(), 7), 0);
    // One check for all the calls above: none of the refused ones may have written to the canvas.
    EXPECT_EQ(out, Pixels(16, 7));
}

// ---- Caption shadow ----

struct CaptionScene
{
    // The mask covers just the crop, so mask pixel (mx, my) lies over image pixel (100 + mx, 50 +
    // my). The array sizes below repeat these numbers and have to change with them.
    int imageWidth = 200, imageHeight = 120;
    int cropLeft = 100, cropTop = 50, maskWidth = 30, maskHeight = 30;
    // A white image makes the factor easy to read: a darkened sample is 0xFFFF × f >> 8.
    Samples image = Samples(static_cast<std::size_t>(200) * 120 * 3, 0xFFFF);
    Samples mask = Samples(static_cast<std::size_t>(30) * 30 * 3, 0);

    // Coordinates are those of the mask, not of the image. A non-zero sample marks caption.
    void Caption(int mx, int my)
    {
        for (int c = 0; c < 3; ++c)
            mask[static_cast<std::size_t>(my * maskWidth + mx) * 3 + c] = 0xFFFF;
    }
    std::uint16_t Red(int x, int y) const { return image[static_cast<std::size_t>(y * imageWidth + x) * 3]; }
};

TEST_F(Display, CaptionShadowDarkensByTheShareOfCaptionAround)
{
    CaptionScene s;
    for (int my = 10; my <= 15; ++my) // a 5 × 6 block: 30 caption pixels
        for (int mx = 10; mx <= 14; ++mx)
            s.Caption(mx, my);
    // The text bounds are the block in image coordinates with both ends included: columns 110 to
    // 114 and rows 60 to 65. The last four numbers are the crop, whose right and bottom are
    // exclusive.
    MP_MT_DrawCaptionShadow(s.image.data(), s.mask.data(), s.imageWidth, s.maskWidth, s.maskHeight, 110, 114,
                            60, 65, 100, 130, 50, 80);
    // Mask pixel (15, 12): its whole 11 × 11 window lies in the mask and holds the block: f = 192.
    EXPECT_EQ(s.Red(115, 62), (0xFFFF * 192) >> 8);
    EXPECT_EQ(s.Red(112, 62), 0xFFFF) << "caption pixels keep their colour";
    EXPECT_EQ(s.Red(125, 62), 0xFFFF) << "too far for the window";
    EXPECT_EQ(s.Red(1, 1), 0xFFFF);
}

TEST_F(Display, CaptionShadowStaysInsideTheCrop)
{
    CaptionScene s;
    for (int my = 0; my < 4; ++my) // caption touching the crop's left and top edges
        for (int mx = 0; mx < 3; ++mx)
            s.Caption(mx, my);
    // Five pixels around these bounds would begin at column 95 and row 45, outside the crop that
    // starts at (100, 50).
    MP_MT_DrawCaptionShadow(s.image.data(), s.mask.data(), s.imageWidth, s.maskWidth, s.maskHeight, 100, 102,
                            50, 53, 100, 130, 50, 80);
    // First the strip left of the crop, then the row just above it: neither may darken.
    for (int y = 40; y < 60; ++y)
        for (int x = 90; x < 100; ++x)
            ASSERT_EQ(s.Red(x, y), 0xFFFF) << x << "," << y;
    for (int x = 95; x < 110; ++x)
        ASSERT_EQ(s.Red(x, 49), 0xFFFF) << x;
    // Inside, the window is clipped to the mask: mask (3, 0) sees columns 0..8, rows 0..5 = 54 pixels, 12
    // caption.
    EXPECT_EQ(s.Red(103, 50), (0xFFFF * (42 * 256 / 54)) >> 8);
}

// The shadow of a scattered caption against the rule written out pixel by pixel, at several thread counts.
TEST_F(Display, CaptionShadowFollowsTheWindowRuleEverywhere)
{
    CaptionScene base;
    // The sequence of mt19937 is fixed by the C++ standard, and its raw output is used without a
    // distribution, so the scene is the same on each platform.
    std::mt19937 gen(11);
    for (int my = 3; my < 27; ++my)
        for (int mx = 2; mx < 28; ++mx)
            if (gen() % 7 == 0) base.Caption(mx, my);
    std::mt19937 pix(5);
    for (auto& v : base.image)
        v = static_cast<std::uint16_t>(pix());

    // Region: text bounds (102..127, 53..76) ± 5 (right and bottom exclusive), within the crop.
    Samples expected = base.image;
    // Widened by 5, the bounds are 97 to 132 and 48 to 81, which clips to the whole crop; so each
    // of its pixels is calculated here.
    for (int y = 50; y < 80; ++y)
        for (int x = 100; x < 130; ++x)
        {
            const int mx = x - 100, my = y - 50;
            if (base.mask[static_cast<std::size_t>(my * 30 + mx) * 3] != 0) continue;
            int n = 0, caption = 0;
            // Near the border the window shrinks and n with it: 36 pixels in a corner, 121 in the
            // middle. It contains at least the pixel itself, so n cannot be 0.
            for (int wy = std::max(my - 5, 0); wy <= std::min(my + 5, 29); ++wy)
                for (int wx = std::max(mx - 5, 0); wx <= std::min(mx + 5, 29); ++wx)
                {
                    ++n;
                    caption += base.mask[static_cast<std::size_t>(wy * 30 + wx) * 3] != 0;
                }
            // Multiplying before dividing keeps the fraction. The factor runs from 0 to 256, and
            // 256, with no caption around, returns the sample unchanged.
            const unsigned f = static_cast<unsigned>((n - caption) * 256 / n);
            for (int c = 0; c < 3; ++c)
            {
                std::uint16_t& v = expected[static_cast<std::size_t>(y * 200 + x) * 3 + c];
                // At most 65535 × 256, which fits 32 bits, and after the shift the result fits 16
                // bits again.
                v = static_cast<std::uint16_t>((v * f) >> 8);
            }
        }
    for (int threads : {1, 3, 8})
    {
        MP_SetThreadCount(threads);
        // A fresh copy for each thread count, because the shadow is applied in place and a second
        // pass would darken the image twice.
        CaptionScene s = base;
        MP_MT_DrawCaptionShadow(s.image.data(), s.mask.data(), s.imageWidth, s.maskWidth, s.maskHeight, 102,
                                127, 53, 76, 100, 130, 50, 80);
        // Whole images are compared, so a change outside the crop or to a caption pixel fails too.
        EXPECT_EQ(s.image, expected) << threads;
    }
}
} // namespace
