// The pen hatching: the stroke count and its batches, the shape of one stroke, the strength, the
// last row, separate buffers and the thread count.
#include "engine/art/hatching.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

using namespace TmTest;

namespace
{
constexpr int kW = 60, kH = 50;

std::unique_ptr<Params> HatchRecord(float density, float slant, float strength)
{
    auto p = Record(4);
    p->p[0][0] = density;
    p->p[1][0] = 0.5f;
    p->p[2][0] = slant;
    p->p[3][0] = strength;
    return p;
}

// The sample v darkened n times by an untinted touch.
std::uint16_t Touched(std::uint16_t v, int n)
{
    for (int i = 0; i < n; ++i)
        v = static_cast<std::uint16_t>((v * 16383) >> 14);
    return v;
}
} // namespace

// No stroke for a count of 1 or less: the source comes back as it was.
TEST(Hatching, NoStrokesGiveTheSource)
{
    Engine(4);
    const Image src = Picture(kW, kH);
    EXPECT_EQ(ApplyHead(MP_calcPixelHatching, src, kW, kH, HatchRecord(-1.0f, 0.3f, 1.0f).get()), src);
}

// Strokes 0 .. N - 2 are made: N = 65,537 fills one batch of 65,536 and leaves the second empty,
// so the generator has made three draws for each of the 65,536 strokes and no more.
TEST(Hatching, TheLastBatchEndsOneStrokeShort)
{
    EXPECT_EQ(MP_HatchingBatchEnd(0, 65537), 65536);
    EXPECT_EQ(MP_HatchingBatchEnd(65536, 65537), 65536);
    EXPECT_EQ(MP_HatchingBatchEnd(65536, 65538), 65537);
    EXPECT_EQ(MP_HatchingBatchEnd(0, 100), 99);

    // A density whose count (W + H) 250 g is exactly 65,537 on a 200 x 100 picture.
    const int w = 200, h = 100;
    float density = (65537.0f / 75000.0f - 0.01f) / 0.99f;
    const auto count = [&](float d)
    { return static_cast<int>((100.0 + 200.0) * 250.0 * static_cast<float>(d * 0.99f + 0.01f)); };
    while (count(density) < 65537)
        density = std::nextafter(density, 2.0f);
    while (count(density) > 65537)
        density = std::nextafter(density, -2.0f);
    ASSERT_EQ(count(density), 65537);

    Engine(2);
    const Image src = Picture(w, h);
    ApplyHead(MP_calcPixelHatching, src, w, h, HatchRecord(density, 0.5f, 0.5f).get());
    const int after = MP_Random();
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < 3 * 65536; ++i)
        MP_Random();
    EXPECT_EQ(after, MP_Random());
}

// A stroke starting at column 20.5 on row 2, ten rows long: slant 0.5 keeps it on columns 20 and
// 21, slant 0 and 1 move it two columns a row to the left and right. Every touched sample takes
// the colour of the canvas under the stroke's middle; at opacity 0 that is (v 16383) >> 14.
TEST(Hatching, StrokesFollowTheSlant)
{
    const int w = 60, h = 30;
    for (float slant : {0.5f, 0.0f, 1.0f})
    {
        const float sigma = (slant - 0.5f) * 4.0f;
        Image canvas = Uniform(w, h, 40000, 20000, 10000);
        MP_DrawHatchStroke(canvas.data(), w, h, 30.5f, 2.0f, 0.0f, 5.0f, sigma);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const int left = static_cast<int>(30.5f + sigma * static_cast<float>(y - 2));
                const bool touched = y >= 2 && y < 12 && (x == left || x == left + 1);
                EXPECT_EQ(canvas[PixelAt(w, x, y)], touched ? Touched(40000, 1) : 40000)
                    << "slant " << slant << " at " << x << "," << y;
                EXPECT_EQ(canvas[PixelAt(w, x, y) + 2], touched ? Touched(10000, 1) : 10000);
            }
    }
}

// Strength 0: every sample a stroke touches becomes (v 16383) >> 14 per touch; the last row is
// never touched, at any strength.
TEST(Hatching, StrengthZeroOnlyDarkensAndTheLastRowKeepsTheSource)
{
    Engine(4);
    const Image flat = Uniform(kW, kH, 40000, 30000, 20000);
    const Image out = ApplyHead(MP_calcPixelHatching, flat, kW, kH, HatchRecord(0.2f, 0.3f, 0.0f).get());
    std::set<std::uint16_t> reds;
    for (std::size_t i = 0; i < out.size(); i += 3)
        reds.insert(out[i]);
    EXPECT_GT(reds.size(), 1u);
    std::set<std::uint16_t> chain;
    for (int n = 0; n < 400; ++n)
        chain.insert(Touched(40000, n));
    for (std::uint16_t v : reds)
        EXPECT_TRUE(chain.count(v)) << v;

    const Image src = Picture(kW, kH);
    const Image strong = ApplyHead(MP_calcPixelHatching, src, kW, kH, HatchRecord(1.0f, 0.7f, 1.0f).get());
    EXPECT_NE(strong, src);
    const std::size_t last = PixelAt(kW, 0, kH - 1);
    EXPECT_TRUE(std::equal(src.begin() + last, src.end(), strong.begin() + last));
}

// With two buffers the source stays as it was and the destination holds what one buffer holds
// after an in-place run; 1, 3 and 8 threads draw the same picture.
TEST(Hatching, SeparateBuffersAndThreadCountsGiveOnePicture)
{
    const Image src = Picture(kW, kH);
    Engine(4);
    Image inPlace = src;
    ASSERT_EQ(MP_calcPixelHatching(kW, kH, inPlace.data(), inPlace.data(), 6, 6,
                                   HatchRecord(0.5f, 0.2f, 0.8f).get()),
              MP_SUCCESS);
    for (int threads : {1, 3, 8})
    {
        Engine(threads);
        const Image source = src;
        Image out(src.size(), 5);
        ASSERT_EQ(MP_calcPixelHatching(kW, kH, source.data(), out.data(), 6, 6,
                                       HatchRecord(0.5f, 0.2f, 0.8f).get()),
                  MP_SUCCESS);
        EXPECT_EQ(source, src) << threads;
        EXPECT_EQ(out, inPlace) << threads;
    }
}
