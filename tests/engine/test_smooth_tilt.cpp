// Tilt shift, tilt colour and tilt gamma: effects that grow with each pixel's distance from the
// line through two points.
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/smooth/tilt.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
constexpr int kShiftLayer = 4;
constexpr int kColorLayer = 4;
constexpr int kGammaLayer = 3;

// The line through (x1, y1) and (x2, y2) into four elements of a block.
void Line(Params* p, int block, float x1, float y1, float x2, float y2)
{
    p->p[block][0] = x1;
    p->p[block][1] = y1;
    p->p[block][2] = x2;
    p->p[block][3] = y2;
}


// Tilt shift along the top edge: radius slider r, a ramp that blurs fully from a quarter of the
// height, colour exponent slider c, the disc rows of the radius.
std::unique_ptr<Params> Shift(float r, float c)
{
    auto p = Record(kShiftLayer);
    p->p[0][0] = r;
    p->p[1][0] = 0.0f;
    p->p[2][0] = c;
    Line(p.get(), 3, 0.0f, 0.0f, 1.0f, 0.0f);
    MP_CalcDiscKernel(static_cast<int>(r * 500.0f) > 1 ? static_cast<int>(r * 500.0f) : 1, p.get());
    return p;
}

// Grey vertical stripes, alternating between two levels column by column.
Image Stripes(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = x % 2 ? 50000 : 10000;
    return img;
}
} // namespace

TEST(TiltShift, BlurGrowsWithTheDistanceFromTheLine)
{
    Engine(3);
    const int w = 16, h = 24;
    const Image src = Stripes(w, h);
    auto p = Shift(0.006f, 0.0f); // exponent 0: grey of the same channel sum, so grey stays itself
    const Image out = ApplyHead(MP_calcPixelTiltShift, src, w, h, p.get());
    auto contrast = [&](int y) { return std::abs(out[PixelAt(w, 7, y)] - out[PixelAt(w, 8, y)]); };
    EXPECT_NEAR(contrast(0), 40000, 2);
    EXPECT_LT(contrast(h - 1), 15000);
    EXPECT_LT(contrast(h - 1), contrast(h / 8));
}

TEST(TiltShift, ExponentZeroGivesGreyOfTheSameChannelSum)
{
    Engine(2);
    const int w = 9, h = 5;
    const Image src = Noise(w, h, 21);
    for (bool generic : {false, true})
    {
        auto p = Shift(0.004f, 0.0f);
        if (generic) p->p[kShiftLayer][1] = 99.999f;
        const Image out = ApplyHead(MP_calcPixelTiltShift, src, w, h, p.get());
        for (int x = 0; x < w; ++x) // the row on the line is not blurred
        {
            const std::size_t i = PixelAt(w, x, 0);
            const double mean = (src[i] + src[i + 1] + src[i + 2]) / 3.0;
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[i + c], mean, 2.0) << "x " << x << " generic " << generic;
        }
    }
}

TEST(TiltShift, RadiusIsHeldBetweenOneAndTheKernelRows)
{
    Engine(2);
    const int w = 12, h = 10;
    const Image src = Noise(w, h, 22);
    // A slider at 0 still blurs over radius 1.
    auto zero = Shift(0.0f, 0.5f);
    auto one = Shift(0.0021f, 0.5f);
    const Image blurred = ApplyHead(MP_calcPixelTiltShift, src, w, h, zero.get());
    EXPECT_EQ(blurred, ApplyHead(MP_calcPixelTiltShift, src, w, h, one.get()));
    EXPECT_GT(MaxDifference(blurred, src), 5000);
    // A slider far beyond its range blurs as at the largest radius.
    auto huge = Shift(1.0f, 0.5f);
    const Image widest = ApplyHead(MP_calcPixelTiltShift, src, w, h, huge.get());
    huge->p[0][0] = 1.0e7f;
    EXPECT_EQ(ApplyHead(MP_calcPixelTiltShift, src, w, h, huge.get()), widest);
}

// A loop step beyond the kernel's row widths finds no samples on a picture one pixel high or
// wide: those pixels keep their colour instead of turning black.
TEST(TiltShift, NoSamplesKeepThePixel)
{
    Engine(2);
    for (const auto& [w, h] : {std::pair{8, 1}, std::pair{1, 8}})
    {
        const Image src = Uniform(w, h, 30000, 30000, 30000);
        auto p = Shift(0.0081f, 0.5f); // radius 4, cut to 1 by the loop step 5
        p->loopstep = 5;
        Line(p.get(), 3, 0.0f, -1.0f, 1.0f, -1.0f); // far enough for the full blur everywhere
        MP_CalcDiscKernel(1, p.get());
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelTiltShift, src, w, h, p.get()), src), 1) << w << " x " << h;
    }
}

TEST(TiltColor, TintGrowsWithTheDistanceAndLuminanceIsKept)
{
    Engine(2);
    const int w = 6, h = 8;
    const Image src = Uniform(w, h, 50000, 20000, 8000);
    const double y0 = (0.3 * 50000 + 0.59 * 20000 + 0.11 * 8000) / 65535.0;
    for (bool generic : {false, true})
        for (float keep : {0.0f, 1.0f})
        {
            auto p = Record(kColorLayer);
            p->p[0][0] = 1.0f; // the full tint from a quarter of the height
            p->p[1][0] = keep;
            Line(p.get(), 2, 0.0f, 0.0f, 1.0f, 0.0f);
            p->p[3][2] = 0.2f;
            p->p[3][3] = 0.4f;
            p->p[3][4] = 1.0f;
            if (generic) p->p[kColorLayer][1] = 99.999f;
            const Image out = ApplyHead(MP_calcPixelTiltColor, src, w, h, p.get());
            // On the line the colour stays, scaled by (1 - g) + g Y0 / (Y0 + 0.001).
            const double onLine = (1.0 - keep) + keep * y0 / (y0 + 0.001);
            const std::size_t near = PixelAt(w, 3, 0), far = PixelAt(w, 3, h - 1);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[near + c], src[near + c] * onLine, 2.0) << "keep " << keep << " generic " << generic;
            const double tint[3] = {0.2, 0.4, 1.0};
            const double y1 = (0.3 * tint[0] + 0.59 * tint[1] + 0.11 * tint[2]) * y0;
            const double factor = (1.0 - keep) + keep * y0 / (y1 + 0.001);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out[far + c], std::min(65535.0, tint[c] * y0 * factor * 65535.0), 3.0)
                    << "keep " << keep << " generic " << generic << " channel " << c;
        }
}

TEST(TiltGamma, GammaGrowsWithTheDistance)
{
    Engine(2);
    const int w = 7, h = 6;
    const Image src = Noise(w, h, 23);
    for (bool generic : {false, true})
    {
        // Gamma slider 0.5 is exponent 1: nothing changes but the rounding of the fast path.
        auto neutral = TwoSliders(kGammaLayer, 0.5f, 0.3f);
        Line(neutral.get(), 2, 0.0f, 0.2f, 1.0f, 0.9f);
        if (generic) neutral->p[kGammaLayer][1] = 99.999f;
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelTiltGamma, src, w, h, neutral.get()), src), 1);
        // Far from the line (weight 1 from distance 1 on) black lifts on the fast path only, to
        // trunc((1 / 65535)^0.1 x 65535); on the line the pixel stays.
        auto p = TwoSliders(kGammaLayer, 1.0f, 0.0f);
        Line(p.get(), 2, 0.0f, -1.0f, 1.0f, -1.0f);
        if (generic) p->p[kGammaLayer][1] = 99.999f;
        const Image black(static_cast<std::size_t>(w) * h * 3, 0);
        const Image lifted = ApplyHead(MP_calcPixelTiltGamma, black, w, h, p.get());
        EXPECT_EQ(lifted[PixelAt(w, 3, 3)], generic ? 0 : 21618);
        Line(p.get(), 2, 0.0f, 0.5f, 1.0f, 0.5f);
        const Image out = ApplyHead(MP_calcPixelTiltGamma, src, w, h, p.get());
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[PixelAt(w, 5, 3) + c], src[PixelAt(w, 5, 3) + c], generic ? 1 : 0) << "generic " << generic;
    }
}

// Points that coincide measure every pixel's distance to that point.
TEST(TiltGamma, CoincidingPointsMeasureToThePoint)
{
    Engine(1);
    const int w = 4, h = 4;
    const Image src = Uniform(w, h, 30000, 30000, 30000);
    auto p = TwoSliders(kGammaLayer, 1.0f, 0.0f); // exponent 0.1, weight = distance
    Line(p.get(), 2, 0.0f, 0.0f, 0.0f, 0.0f);
    const Image out = ApplyHead(MP_calcPixelTiltGamma, src, w, h, p.get());
    const int lifted = static_cast<int>(std::pow(30000.0 / 65535.0, 0.1) * 65535.0);
    const struct
    {
        int x, y;
        double d;
    } cases[] = {{0, 0, 0.0}, {2, 0, 0.5}, {0, 2, 0.5}, {2, 2, std::sqrt(0.5)}, {3, 3, std::sqrt(1.125)}};
    for (const auto& c : cases)
    {
        const int m = static_cast<int>(std::min(1.0, c.d) * 16384.0);
        EXPECT_NEAR(out[PixelAt(w, c.x, c.y)], (m * lifted + (16384 - m) * 30000) >> 14, 1) << c.x << ", " << c.y;
    }
}
