// The canvases of the crop window, the geometry painter and the sequence player.
#include "engine/core/defs.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/views/toolviews.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
using TmTest::Noise;
using Pixels = std::vector<std::uint32_t>;
using Samples = std::vector<std::uint16_t>;
using TmTest::Uniform;

// Its top byte is 0x12 while the colours expected from the views have 0xFF there, so a painted
// pixel cannot be mistaken for an untouched one.
constexpr std::uint32_t kUntouched = 0x12345678u;

// The views read global settings. They are reset before and after each test, and the thread count
// goes back to 1 because one test raises it.
class ToolViews : public ::testing::Test
{
protected:
    void SetUp() override { MP_SetSettingDefaults(); }
    void TearDown() override
    {
        MP_SetSettingDefaults();
        MP_SetThreadCount(1);
    }
};

// The canvas colour of an undimmed pixel: the upper byte of each 16-bit sample, red in bits 16 to
// 23, under full alpha. The samples FFFF, 8000, 0000 give 0xFFFF8000.
std::uint32_t Shown(const std::uint16_t* p)
{
    return 0xFF000000u | static_cast<std::uint32_t>(p[0] >> 8) << 16 |
           static_cast<std::uint32_t>(p[1] >> 8) << 8 | static_cast<std::uint32_t>(p[2] >> 8);
}

// Outside the crop a pixel turns into the grey (r + 2g + b) / 4, then is averaged with 32. White
// gives (255 + 32) >> 1 = 143, the value the placement test expects at the band's edges.
std::uint32_t Dimmed(const std::uint16_t* p)
{
    const std::uint32_t g = ((((p[0] >> 8) + 2u * (p[1] >> 8) + (p[2] >> 8)) >> 2) + 32) >> 1;
    return 0xFF000000u | g * 0x010101u;
}

// The multiplication copies v into all three colour bytes; v has to stay within 0 to 255, or it
// would carry into the next byte.
std::uint32_t GreyPixel(std::uint32_t v)
{
    return 0xFF000000u | v * 0x010101u;
}

// Asks the setting at the time of the call and adds the alpha byte, so the expectation follows
// whatever the defaults are.
std::uint32_t Background()
{
    return 0xFF000000u | static_cast<std::uint32_t>(MP_UI_GetBackgroundColor());
}

std::uint32_t At(const Pixels& p, int width, int x, int y)
{
    return p[static_cast<std::size_t>(y) * width + x];
}

// ---- Crop view ----

// A 16 × 12 canvas shows an 8 × 6 image at twice its size: canvas pixel (x, y) is image pixel
// (x / 2, y / 2).
struct CropFixture
{
    // Canvas and image are both 4:3, so the image fills the canvas and no background column or row
    // is left over.
    static constexpr int W = 16, H = 12, w = 8, h = 6;
    Samples image = Noise(w, h, 7);
    Pixels canvas = Pixels(W * H, kUntouched);

    const std::uint16_t* Source(int x, int y) const
    {
        // The integer divisions come before the row product. Canvas pixel (5, 3) reads image pixel
        // (2, 1), whose first sample is (1 * 8 + 2) * 3 = 30.
        return &image[(static_cast<std::size_t>(y / 2) * w + x / 2) * 3];
    }
    int Draw(float l, float t, float r, float b)
    {
        // Four null outputs ask the view to draw; with all four given it would only compute the
        // band.
        return MP_UI_DrawCropView(W, H, canvas.data(), w, h, image.data(), l, t, r, b, nullptr, nullptr, nullptr,
                                  nullptr);
    }
};

TEST_F(ToolViews, FullCropDimsTheBandsOuterRing)
{
    CropFixture f;
    ASSERT_EQ(f.Draw(0, 0, 1, 1), 1);
    for (int y = 0; y < f.H; ++y)
        for (int x = 0; x < f.W; ++x)
        {
            // The crop edges 0 and 1 fall on the first and last pixel of the band, and the edge
            // pixels themselves count as outside.
            const bool edge = x == 0 || y == 0 || x == f.W - 1 || y == f.H - 1;
            EXPECT_EQ(At(f.canvas, f.W, x, y), edge ? Dimmed(f.Source(x, y)) : Shown(f.Source(x, y))) << x << "," << y;
        }
}

TEST_F(ToolViews, EdgesMeetingInTheMiddleKeepOneColumn)
{
    CropFixture f;
    // Left and right edge coincide, which would leave nothing to show; the view must still keep
    // one column. Row 5 is clear of the dimmed top and bottom rows.
    ASSERT_EQ(f.Draw(0.5f, 0.0f, 0.5f, 1.0f), 1);
    int shown = 0;
    for (int x = 0; x < f.W; ++x)
        shown += At(f.canvas, f.W, x, 5) == Shown(f.Source(x, 5)) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // round(0.5 × 15) = 8: the one column left is the band's column 8.
    EXPECT_EQ(At(f.canvas, f.W, 8, 5), Shown(f.Source(8, 5)));
}

TEST_F(ToolViews, CropViewPlacesTheImageAndOnlyComputesWhenAsked)
{
    // A square image on 300 × 200 becomes 200 × 200 with (300 - 200) / 2 = 50 background columns
    // on either side, hence the band from 50 / 300 = 1/6 to 250 / 300 = 5/6.
    const int W = 300, H = 200, w = 1000, h = 1000;
    const Samples image = Uniform(w, h, 0xFFFF, 0xFFFF, 0xFFFF);
    Pixels canvas(W * H, kUntouched);
    float band[4] = {};
    EXPECT_EQ(MP_UI_DrawCropView(W, H, canvas.data(), w, h, image.data(), 0, 0, 1, 1, &band[0], &band[1],
                                 &band[2], &band[3]),
              1);
    EXPECT_FLOAT_EQ(band[0], 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(band[1], 0.0f);
    EXPECT_FLOAT_EQ(band[2], 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(band[3], 1.0f);
    EXPECT_EQ(canvas, Pixels(W * H, kUntouched)) << "the compute-only call draws nothing";

    // Without the outputs it draws: the band is columns 50..249, whose edge columns are dimmed white.
    ASSERT_EQ(MP_UI_DrawCropView(W, H, canvas.data(), w, h, image.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                 &band[3]),
              1);
    // The first, middle and last row, since the dimmed edge columns run the full height of the
    // band.
    for (int y : {0, 100, 199})
    {
        EXPECT_EQ(At(canvas, W, 49, y), Background());
        EXPECT_EQ(At(canvas, W, 50, y), GreyPixel(143));
        EXPECT_EQ(At(canvas, W, 249, y), GreyPixel(143));
        EXPECT_EQ(At(canvas, W, 250, y), Background());
    }
    EXPECT_EQ(At(canvas, W, 150, 100), 0xFFFFFFFFu);
}

TEST_F(ToolViews, CropViewWithoutImageReportsMinusOne)
{
    Pixels canvas(4, kUntouched);
    const Samples image(12, 0);
    for (const bool missingImage : {true, false})
    {
        // Starts from 5 so that the -1 must have been written by the call; a caller can tell it
        // from a real band, which lies within 0 to 1.
        float band[4] = {5, 5, 5, 5};
        EXPECT_EQ(MP_UI_DrawCropView(2, 2, missingImage ? canvas.data() : nullptr, 2, 2,
                                     missingImage ? nullptr : image.data(), 0, 0, 1, 1, &band[0], &band[1],
                                     &band[2], &band[3]),
                  0);
        for (float v : band)
            EXPECT_EQ(v, -1.0f);
    }
    EXPECT_EQ(canvas, Pixels(4, kUntouched));
}

// ---- Geometry view ----

TEST_F(ToolViews, GeometryOverlayBrightensTowardsGreyWhereTheSetsCover)
{
    const int size = 40;
    const Samples image = Uniform(size, size, 0xFFFF, 0x8000, 0x0000);
    // One hard additive set of full opacity around the centre.
    std::array<float, MP_MAX_PARAMETERSETS> sets{};
    // The last two values put the centre in the middle of the picture and the two 0.25 keep the
    // set away from the corner, so (20, 20) is covered and (0, 0) is not.
    const float set[8] = {1.0f, 0.25f, 0.25f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(set), std::end(set), sets.begin());
    const std::array<float, MP_MAX_PARAMETERSETS> none{};

    struct Case
    {
        const char* what;
        const float* sets;
        int floats;
        float opacity;
        std::uint32_t centre, corner;
    };
    // With o = 256 × opacity, a channel is (o × cover + (256 - o) × sample) >> 17, where cover is
    // 65535 inside the set and 0 outside. Covered green at half opacity is (128 × 65535 + 128 ×
    // 32768) >> 17 = 95 = 0x5F. The shift by 17 and not 16 halves the brightness, so opacity 0
    // over empty sets still shows white as 0x7F.
    for (const Case& c : {
             // Without a set list the mix is skipped altogether and the image keeps its full
             // brightness, whatever the opacity.
             Case{"no sets at all", nullptr, 0, 1.0f, 0xFFFF8000u, 0xFFFF8000u},
             Case{"a covering set", sets.data(), 256, 1.0f, GreyPixel(127), GreyPixel(0)},
             // Half way: (128 × 65535 + 128 × sample) >> 17.
             Case{"a covering set at half opacity", sets.data(), 256, 0.5f, 0xFF7F5F3Fu, 0xFF3F2000u},
             Case{"only empty sets", none.data(), 256, 0.0f, 0xFF7F4000u, 0xFF7F4000u},
         })
    {
        Pixels canvas(size * size, kUntouched);
        ASSERT_EQ(MP_MT_DrawGeometryView(size, size, canvas.data(), size, size, image.data(), c.sets, c.floats,
                                         c.opacity),
                  1)
            << c.what;
        EXPECT_EQ(At(canvas, size, 20, 20), c.centre) << c.what;
        EXPECT_EQ(At(canvas, size, 0, 0), c.corner) << c.what;
    }
}

TEST_F(ToolViews, GeometryViewDeclinesWhileACalculationRuns)
{
    const Samples image = Uniform(4, 4, 100, 100, 100);
    Pixels canvas(16, kUntouched);
    // The flag is global. It is cleared before the second call, so that this one is declined for
    // its missing image alone.
    MP_UI_SetCalculationRunning(1);
    EXPECT_EQ(MP_MT_DrawGeometryView(4, 4, canvas.data(), 4, 4, image.data(), nullptr, 0, 1.0f), 0);
    MP_UI_SetCalculationRunning(0);
    EXPECT_EQ(MP_MT_DrawGeometryView(4, 4, canvas.data(), 4, 4, nullptr, nullptr, 0, 1.0f), 0);
    EXPECT_EQ(canvas, Pixels(16, kUntouched));
}

// ---- Sequence frame ----

struct SequenceFixture
{
    // Image and canvas have the same size, so canvas pixel i shows image pixel i and the tests
    // need no scaling.
    static constexpr int w = 4, h = 2;
    Samples a = Noise(w, h, 1);
    Samples b = Noise(w, h, 2);
    std::vector<std::uint16_t> weights = std::vector<std::uint16_t>(w * h, 0x8000);
    std::vector<std::int16_t> corrections = std::vector<std::int16_t>(w * h, 0);
    Pixels canvas = Pixels(w * h, kUntouched);

    int Draw(float position, float weightBlend, bool blendImages)
    {
        // Both frames get the same weights and corrections, so only the images can differ between
        // the two ends of the fade.
        return MP_MT_DrawSequenceFrame(w, h, a.data(), weights.data(), corrections.data(), b.data(), weights.data(),
                                       corrections.data(), w, h, canvas.data(), position, weightBlend, 1,
                                       blendImages);
    }
};

TEST_F(ToolViews, SequenceFrameCrossFadesOnlyWhenBlending)
{
    SequenceFixture f;
    // A weight blend of 0 takes the weights out of the picture. Without image blending the
    // position 0.3 must have no influence and frame a appears alone.
    ASSERT_EQ(f.Draw(0.3f, 0.0f, false), MP_SUCCESS);
    for (int i = 0; i < f.w * f.h; ++i)
        EXPECT_EQ(f.canvas[i], Shown(&f.a[i * 3])) << i;

    // b = ⌊0.3 × 256⌋ = 76.
    ASSERT_EQ(f.Draw(0.3f, 0.0f, true), MP_SUCCESS);
    for (int i = 0; i < f.w * f.h; ++i)
    {
        std::uint16_t mixed[3];
        for (int c = 0; c < 3; ++c)
            mixed[c] = static_cast<std::uint16_t>((180 * f.a[i * 3 + c] + 76 * f.b[i * 3 + c]) >> 8);
        EXPECT_EQ(f.canvas[i], Shown(mixed)) << i;
    }
}

TEST_F(ToolViews, SequenceFrameScalesByTheCorrectedWeight)
{
    MP_BuildContrastLUT(0.5f); // T[c + 32768] close to c
    SequenceFixture f;
    // Equal frames of mid grey leave the weight as the only thing that can change the brightness.
    f.a = f.b = Uniform(f.w, f.h, 0x8000, 0x8000, 0x8000);
    f.weights = {0xFFFF, 0xFFFF, 0x4000, 0x4000, 0x8000, 0x8000, 0x8000, 0x8000};
    // Pixel 2 has the weight 16384 and the correction -16384, which brings it down to about 0 and
    // so to black.
    f.corrections = {0, 0, -16384, -16384, 0, 0, 0, 0};
    ASSERT_EQ(f.Draw(0.0f, 1.0f, true), MP_SUCCESS);
    // Full weight: ⌊0.5 × 1.5 × 255/256 × 255⌋ ≈ 190; a weight lowered below 0 counts as 0 (black).
    EXPECT_EQ(f.canvas[0], GreyPixel(190));
    EXPECT_EQ(f.canvas[2], GreyPixel(0));
    // The contrast table is shared by the whole process, so the test puts it back to strength 0
    // for those that follow.
    MP_BuildContrastLUT(0.0f);
}

TEST_F(ToolViews, SequenceFrameRefusesAnyMissingPointerBeforeWriting)
{
    SequenceFixture f;
    for (int missing = 0; missing < 7; ++missing)
    {
        // Replaces just the pointer whose number equals missing, so each of the seven arguments is
        // null once while the other six are valid.
        const auto pick = [&](auto* p, int i) { return i == missing ? nullptr : p; };
        EXPECT_EQ(MP_MT_DrawSequenceFrame(f.w, f.h, pick(f.a.data(), 0), pick(f.weights.data(), 1),
                                          pick(f.corrections.data(), 2), pick(f.b.data(), 3),
                                          pick(f.weights.data(), 4), pick(f.corrections.data(), 5), f.w, f.h,
                                          pick(f.canvas.data(), 6), 0.5f, 0.5f, 1, true),
                  MP_ZEROPOINTER)
            << missing;
    }
    // In six of the seven rounds the canvas was valid, so this shows that the pointers are checked
    // before the first pixel is written.
    EXPECT_EQ(f.canvas, Pixels(f.w * f.h, kUntouched));
}

// The stripes of the multi-threaded views give the same picture at any thread count.
TEST_F(ToolViews, ViewsAreTheSameAtEveryThreadCount)
{
    // Neither 3 nor 8 divides the 23 canvas rows, so the stripes are uneven, and the canvas
    // matches no whole multiple of the image.
    const int W = 37, H = 23, w = 50, h = 30;
    const Samples image = Noise(w, h, 9);
    std::array<float, MP_MAX_PARAMETERSETS> sets{};
    const float set[8] = {1.0f, 0.3f, 0.2f, 0.4f, 0.5f, 0.8f, 0.4f, 0.6f};
    std::copy(std::begin(set), std::end(set), sets.begin());
    const std::vector<std::uint16_t> weights(w * h, 40000);
    const std::vector<std::int16_t> corrections(w * h, 0);
    std::vector<Pixels> first;
    for (int threads : {1, 3, 8})
    {
        MP_SetThreadCount(threads);
        std::vector<Pixels> views(3, Pixels(W * H, kUntouched));
        MP_UI_DrawCropView(W, H, views[0].data(), w, h, image.data(), 0.2f, 0.1f, 0.7f, 0.9f, nullptr, nullptr,
                           nullptr, nullptr);
        MP_MT_DrawGeometryView(W, H, views[1].data(), w, h, image.data(), sets.data(), 256, 0.6f);
        MP_MT_DrawSequenceFrame(w, h, image.data(), weights.data(), corrections.data(), image.data(), weights.data(),
                                corrections.data(), W, H, views[2].data(), 0.4f, 0.7f, 1, true);
        // A row left out between two stripes would still hold the fill colour.
        for (const Pixels& v : views)
            EXPECT_EQ(std::count(v.begin(), v.end(), kUntouched), 0) << threads;
        // The single-threaded round comes first and becomes the reference for the rounds with 3
        // and 8 threads.
        if (first.empty())
            first = views;
        else
            EXPECT_EQ(views, first) << threads;
    }
}

// ---- Sequence strip ----

std::uint16_t Channel(std::uint32_t colour, int shift)
{
    // Puts the byte into the upper half of the sample, the half a view shows: 0x80 becomes 0x8000
    // and appears as 0x80 again.
    return static_cast<std::uint16_t>(((colour >> shift) & 0xFF) << 8);
}

// Takes the colour as 0xRRGGBB, so an expected canvas pixel is the same number under the alpha
// byte 0xFF.
Samples Solid(int w, int h, std::uint32_t colour)
{
    return Uniform(w, h, Channel(colour, 16), Channel(colour, 8), Channel(colour, 0));
}

// The colour of the strip itself, seen between the thumbnails, right of the last one and around
// the sprocket holes.
constexpr std::uint32_t kStripGrey = 0xFF2E2E2Eu;

TEST_F(ToolViews, SingleImageOnANarrowStripSitsAtTheLeftWithSprocketHoles)
{
    // Thumbnails are 2 × 20 = 40 wide; 70 columns hold only one.
    const int W = 70, H = 20;
    const Samples image = Solid(4, 2, 0x8040C0);
    const std::uint16_t* images[] = {image.data()};
    Pixels strip(W * H, kUntouched);
    ASSERT_EQ(MP_UI_DrawSequenceStrip(4, 2, W, H, 1, images, strip.data(), false), MP_SUCCESS);
    for (int x = 0; x < W; ++x)
    {
        const bool picture = x < 40;
        // A hole lets the thumbnail show through, and from column 40 on there is only the grey of
        // the strip, so holes cannot be seen there.
        const std::uint32_t shown = picture ? 0xFF8040C0u : kStripGrey;
        EXPECT_EQ(At(strip, W, x, 10), shown) << x;
        EXPECT_EQ(At(strip, W, x, 0), kStripGrey) << x;
        // Holes in rows 3..5 from either edge, columns 2..5 of every 8.
        const bool hole = x % 8 >= 2 && x % 8 <= 5;
        for (int y : {4, H - 5})
            EXPECT_EQ(At(strip, W, x, y), hole ? shown : kStripGrey) << x << "," << y;
    }
}

TEST_F(ToolViews, StripSpreadsThumbnailsAndBlendsNeighbours)
{
    // Thumbnails 40 wide on 100 columns: two, at columns 0 and 60.
    const int W = 100, H = 20;
    const Samples a = Solid(4, 2, 0x100000), b = Solid(4, 2, 0x200000), c = Solid(4, 2, 0xC00000);
    // Three images for two places: without blending the third one is never chosen, because the
    // second place starts at column 60 and selects image 1.
    const std::uint16_t* images[] = {a.data(), b.data(), c.data()};
    Pixels strip(W * H, kUntouched);
    ASSERT_EQ(MP_UI_DrawSequenceStrip(4, 2, W, H, 3, images, strip.data(), false), MP_SUCCESS);
    // Column 39 is the last of the first thumbnail, 50 lies in the gap from 40 to 59, and 60 is
    // the first of the second.
    EXPECT_EQ(At(strip, W, 39, 10), 0xFF100000u);
    EXPECT_EQ(At(strip, W, 50, 10), kStripGrey);
    EXPECT_EQ(At(strip, W, 60, 10), 0xFF200000u); // image ⌊3 × 60 / 100⌋ = 1

    // Blended, the second thumbnail lies at t = 2 × 60 / 100 = 1.2: images 1 and 2 with a = 51.
    ASSERT_EQ(MP_UI_DrawSequenceStrip(4, 2, W, H, 3, images, strip.data(), true), MP_SUCCESS);
    EXPECT_EQ(At(strip, W, 10, 10), 0xFF100000u);
    // Red is (51 × 49152 + 205 × 8192) >> 8 = 16352, whose upper byte is 63 = 0x3F.
    EXPECT_EQ(At(strip, W, 80, 10), 0xFF000000u | (((51 * 0xC000 + 205 * 0x2000) >> 8) >> 8) << 16);
}

TEST_F(ToolViews, StripRefusesWhatItCannotDrawAndLeavesTheDestination)
{
    const Samples image = Solid(4, 2, 0x808080);
    // The null second entry matters only where the count is 2; the cases with a count of 1 must
    // not look at it.
    const std::uint16_t* images[] = {image.data(), nullptr};
    // Room for 8 × 8 pixels only, so the case with a strip 2^17 rows high has to be refused before
    // anything is written.
    Pixels strip(64, kUntouched);
    struct Case
    {
        const char* what;
        int iw, ih, W, H, count;
        const std::uint16_t* const* images;
        int result;
    };
    // A thumbnail is H × iw / ih wide: an image of 1 × 1000 on 8 rows comes to 0.008 columns, less
    // than one pixel, and is refused like a missing image.
    for (const Case& c : {
             Case{"no image", 4, 2, 8, 8, 0, images, MP_ZEROPOINTER},
             Case{"a missing image", 4, 2, 8, 8, 2, images, MP_ZEROPOINTER},
             Case{"no image list", 4, 2, 8, 8, 1, nullptr, MP_ZEROPOINTER},
             Case{"thumbnails narrower than a pixel", 1, 1000, 8, 8, 1, images, MP_ZEROPOINTER},
             Case{"an empty strip", 4, 2, 0, 8, 1, images, MP_ZEROPOINTER},
             // The canvas can be had, the thumbnails of 2^30 × 2^17 pixels cannot.
             Case{"work buffers that do not fit", 1 << 13, 1, 1, 1 << 17, 1, images, MP_OUTOFMEMORY},
         })
        EXPECT_EQ(MP_UI_DrawSequenceStrip(c.iw, c.ih, c.W, c.H, c.count, c.images, strip.data(), false), c.result)
            << c.what;
    EXPECT_EQ(strip, Pixels(64, kUntouched));
}
} // namespace
