// The radial blur: arcs about the picture's centre.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/smooth/radial.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
constexpr int kLayer = 2;

std::unique_ptr<Params> Radial(float length, float turn)
{
    auto p = Record(kLayer);
    p->p[0][0] = length;
    p->p[1][0] = turn;
    return p;
}
} // namespace

// No turn, or no samples at all, keep every pixel: the truncated sample positions must not land
// the pixels whose circle position falls just short of their own column or row on a neighbour
// (on noise that moved about half the samples by thousands of levels).
TEST(RadialBlur, NoTurnOrNoSamplesLeaveThePicture)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Noise(w, h, 51);
    const struct
    {
        float length, turn;
    } cases[] = {{0.8f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.1f}};
    for (const auto& c : cases)
    {
        auto p = Radial(c.length, c.turn);
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelRadialBlur, src, w, h, p.get()), src), 1)
            << c.length << " " << c.turn;
    }
    // Slightly off the middle the arc is short but real, and the picture moves.
    auto p = Radial(1.0f, 0.45f);
    EXPECT_GT(MaxDifference(ApplyHead(MP_calcPixelRadialBlur, src, w, h, p.get()), src), 1000);
}

// A bright dot right of the centre on the centre row: the pixels whose arcs pass over it lie on
// one side of that row for slider 0 and on the other for slider 1, the same amount each.
TEST(RadialBlur, OppositeSlidersTurnOppositeWays)
{
    Engine(2);
    const int w = 64, h = 64;
    Image src = Uniform(w, h, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 56, 32) + c] = 65535;
    auto light = [&](const Image& out, int y0, int y1)
    {
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x)
                sum += out[PixelAt(w, x, y)];
        return sum;
    };
    auto p = Radial(0.5f, 0.0f);
    const Image a = ApplyHead(MP_calcPixelRadialBlur, src, w, h, p.get());
    p = Radial(0.5f, 1.0f);
    const Image b = ApplyHead(MP_calcPixelRadialBlur, src, w, h, p.get());
    const long aAbove = light(a, 0, 32), aBelow = light(a, 33, h);
    const long bAbove = light(b, 0, 32), bBelow = light(b, 33, h);
    EXPECT_GT(aAbove + aBelow, 0);
    EXPECT_TRUE((aAbove == 0) != (aBelow == 0)) << aAbove << " " << aBelow;
    EXPECT_TRUE((bAbove == 0) != (bBelow == 0)) << bAbove << " " << bBelow;
    EXPECT_EQ(aAbove == 0, bBelow == 0);
    const long aSide = aAbove + aBelow, bSide = bAbove + bBelow;
    EXPECT_NEAR(static_cast<double>(aSide) / bSide, 1.0, 0.25);
}

// Below 10 pixels the safe radius is negative: every sample is tested against the picture, so a
// full turn on an 8 x 8 picture averages only what lies inside and keeps a uniform picture.
TEST(RadialBlur, TinyPicturesTestEverySample)
{
    Engine(2);
    const int w = 8, h = 8;
    const Image src = Uniform(w, h, 30000, 20000, 10000);
    auto p = Radial(1.0f, 0.0f);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelRadialBlur, src, w, h, p.get()), src), 1);
    const Image noise = Noise(w, h, 52);
    EXPECT_GT(MaxDifference(ApplyHead(MP_calcPixelRadialBlur, noise, w, h, p.get()), noise), 1000);
}
