// Chromatic zoom: each colour channel scaled about a centre by its own factor.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/smooth/zoom.h"
#include "test_definitions.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
constexpr int kLayer = 5;

// Green, blue and red sliders and the centre as fractions of the size.
std::unique_ptr<Params> Zoom(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f)
{
    auto p = Record(kLayer);
    p->p[0][0] = green;
    p->p[1][0] = blue;
    p->p[2][0] = red;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    return p;
}
} // namespace

TEST(ChromaticZoom, NeutralSlidersGiveTheSourceWithinALevel)
{
    Engine(3);
    const int w = 23, h = 17;
    const Image src = Noise(w, h, 31);
    for (bool generic : {false, true})
    {
        auto p = Zoom(0.5f, 0.5f, 0.5f, 0.3f, 0.8f);
        if (generic) p->p[kLayer][1] = 99.999f;
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelChromaticZoom, src, w, h, p.get()), src), 1) << generic;
    }
}

// Red zoomed in (samples move towards a centre far right of the picture): the right part of the
// red channel samples beyond the last column and turns black, even within a pixel of the border,
// where a clamping sampler would repeat the edge. Green and blue stay.
TEST(ChromaticZoom, SamplesOutsideThePictureGiveZeroInTheirChannel)
{
    Engine(2);
    const int w = 64, h = 4;
    const Image src = Uniform(w, h, 40000, 30000, 20000);
    auto p = Zoom(0.5f, 0.5f, 0.0f, 2.0f, 0.5f);
    const Image out = ApplyHead(MP_calcPixelChromaticZoom, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
    {
        EXPECT_EQ(out[PixelAt(w, w - 1, y)], 0) << y;
        EXPECT_NEAR(out[PixelAt(w, 0, y)], 40000, 1) << y;
        for (int x = 0; x < w; ++x)
        {
            EXPECT_NEAR(out[PixelAt(w, x, y) + 1], 30000, 1);
            EXPECT_NEAR(out[PixelAt(w, x, y) + 2], 20000, 1);
        }
    }
}

// A slider above 0.5 samples further out as the radius grows, so that channel's picture shrinks
// towards the centre against the others: a bright dot right of the centre shows up nearer the
// centre in red (slider 1) than in green (0.5), both scaled by the same overall factor.
TEST(ChromaticZoom, ZoomedChannelShrinksTowardsTheCentre)
{
    Engine(2);
    const int w = 801, h = 3;
    Image src = Uniform(w, h, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 780, 1) + c] = 60000;
    auto p = Zoom(0.5f, 0.5f, 1.0f);
    const Image out = ApplyHead(MP_calcPixelChromaticZoom, src, w, h, p.get());
    auto brightest = [&](int c)
    {
        int best = 0;
        for (int x = 1; x < w; ++x)
            if (out[PixelAt(w, x, 1) + c] > out[PixelAt(w, best, 1) + c]) best = x;
        return best;
    };
    EXPECT_NEAR(brightest(0), 781, 1);
    EXPECT_NEAR(brightest(1), 785, 1);
}

// The operator page opens with red zoomed in and blue out, so a bright dot away from the centre
// shows a red and a blue fringe on either side of where the other channels put it.
TEST(ChromaticZoom, PageDefaultsPullRedAndBlueApart)
{
    Engine(2);
    const auto defaults = ReadPageDefaults("smooth_optics.xml", "MP_calcPixelChromaticZoom");
    ASSERT_GE(defaults.size(), 5u);
    auto p = Record(kLayer);
    for (int k = 0; k < 5; ++k)
        for (std::size_t i = 0; i < defaults[k].size(); ++i)
            p->p[k][i] = defaults[k][i];
    const int w = 801, h = 3;
    Image src = Uniform(w, h, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 780, 1) + c] = 60000;
    const Image out = ApplyHead(MP_calcPixelChromaticZoom, src, w, h, p.get());
    auto brightest = [&](int c)
    {
        int best = 0;
        for (int x = 1; x < w; ++x)
            if (out[PixelAt(w, x, 1) + c] > out[PixelAt(w, best, 1) + c]) best = x;
        return best;
    };
    EXPECT_GE(brightest(2) - brightest(0), 2);
}
