// The directional blur, the axis blurs and the directional sharpening.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/smooth/dirblur.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
constexpr int kLayer = 3;

// Glow (or strength) g, the points (x1, y1) and (x2, y2), a tone curve flat at `curve`.
std::unique_ptr<Params> Streak(float g, float x1, float y1, float x2, float y2, float curve = 1.0f)
{
    auto p = Record(kLayer);
    p->p[0][0] = g;
    p->p[1][0] = x1;
    p->p[1][1] = y1;
    p->p[1][2] = x2;
    p->p[1][3] = y2;
    Curve(p.get(), 2, {curve, curve, curve, curve, curve, curve});
    return p;
}

struct Named
{
    const char* name;
    Head head;
};
const Named kHeads[] = {{"DirBlur", MP_calcPixelDirBlur},
                        {"HorBlur", MP_calcPixelHorBlur},
                        {"VerBlur", MP_calcPixelVerBlur},
                        {"DirSharpen", MP_calcPixelDirSharpen}};
} // namespace

TEST(DirBlur, CoincidingPointsWithoutGlowLeaveThePicture)
{
    Engine(3);
    const int w = 19, h = 13;
    const Image src = Noise(w, h, 41);
    for (const Named& n : kHeads)
        for (bool generic : {false, true})
        {
            auto p = Streak(n.head == MP_calcPixelDirSharpen ? 1.0f : 0.0f, 0.4f, 0.3f, 0.4f, 0.3f);
            if (generic) p->p[kLayer][1] = 99.999f;
            EXPECT_LE(MaxDifference(ApplyHead(n.head, src, w, h, p.get()), src), 1)
                << n.name << " " << generic;
        }
}

TEST(DirBlur, AToneCurveAtZeroLeavesThePicture)
{
    Engine(2);
    const int w = 21, h = 15;
    const Image src = Noise(w, h, 42);
    for (const Named& n : kHeads)
    {
        auto p = Streak(0.8f, 0.0f, 0.0f, 0.9f, 0.7f, 0.0f);
        EXPECT_LE(MaxDifference(ApplyHead(n.head, src, w, h, p.get()), src), 1) << n.name;
    }
}

// The glow term (avg^2 + c0^2) x 0.707 darkens mid-tones: a uniform 0.5 becomes 0.3535 under
// full glow and curve; white stays white.
TEST(DirBlur, FullGlowDarkensMidTonesAndKeepsWhite)
{
    Engine(2);
    const int w = 16, h = 12;
    for (const Named& n : {kHeads[0], kHeads[1], kHeads[2]})
    {
        auto p = Streak(1.0f, 0.1f, 0.2f, 0.7f, 0.9f);
        const Image grey = ApplyHead(n.head, Uniform(w, h, 32768, 32768, 32768), w, h, p.get());
        for (std::uint16_t v : grey)
            EXPECT_NEAR(v / 65535.0, 0.3535, 0.0005) << n.name;
        p = Streak(1.0f, 0.1f, 0.2f, 0.7f, 0.9f);
        const Image white = Uniform(w, h, 65535, 65535, 65535);
        EXPECT_EQ(ApplyHead(n.head, white, w, h, p.get()), white) << n.name;
    }
}

// x points 0 and 0.5 on 64 columns: radius trunc(32 / 8) = 4, so one white column spreads over 9.
TEST(DirBlur, HorBlurRadiusIsAnEighthOfTheDistance)
{
    Engine(3);
    const int w = 64, h = 5;
    Image src = Uniform(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[PixelAt(w, 30, y) + c] = 65535;
    auto p = Streak(0.0f, 0.0f, 0.0f, 0.5f, 0.0f);
    const Image out = ApplyHead(MP_calcPixelHorBlur, src, w, h, p.get());
    int changed = 0;
    for (int x = 0; x < w; ++x)
        changed += out[PixelAt(w, x, 2)] != 0;
    EXPECT_EQ(changed, 9);
    EXPECT_NEAR(out[PixelAt(w, 26, 2)], 65535 / 9, 300);
    // Equal x points: no blur at all.
    p = Streak(0.0f, 0.3f, 0.0f, 0.3f, 1.0f);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelHorBlur, src, w, h, p.get()), src), 1);
    // The vertical head reads the y points.
    p = Streak(0.0f, 0.0f, 0.0f, 0.5f, 0.0f);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelVerBlur, src, w, h, p.get()), src), 1);
}

// A horizontal streak of 8 pixels starting 4 to the left: at the left border panorama mode reads
// the right edge's columns, otherwise the edge column is repeated.
TEST(DirBlur, PanoramaStreaksWrapAroundTheWidth)
{
    Engine(2);
    const int w = 32, h = 3;
    Image src = Uniform(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w - 4; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[PixelAt(w, x, y) + c] = 65535;
    auto p = Streak(0.0f, 0.0f, 0.5f, 1.0f, 0.5f);
    const Image plain = ApplyHead(MP_calcPixelDirBlur, src, w, h, p.get());
    EXPECT_EQ(plain[PixelAt(w, 0, 1)], 0);
    MP_UI_SetPanoramaMode(1);
    p = Streak(0.0f, 0.0f, 0.5f, 1.0f, 0.5f);
    const Image wrapped = ApplyHead(MP_calcPixelDirBlur, src, w, h, p.get());
    MP_UI_SetPanoramaMode(0);
    EXPECT_NEAR(wrapped[PixelAt(w, 0, 1)], 65535 / 2, 2); // 4 of the 8 samples from the right edge
}

// len0 = 1520 gives step trunc(520^0.125) = 2; a preview scale of 0.0102 cuts the length to 5, so
// the three samples are scaled by 2 / 5: white sums to 1.2 and the effect is clamped to 1.
TEST(DirBlur, ASparseStreakOnWhiteIsClampedToWhite)
{
    Engine(2);
    const int w = 760, h = 3;
    const Image white = Uniform(w, h, 65535, 65535, 65535);
    auto p = Streak(0.0f, 0.0f, 0.0f, 8.0f, 0.0f); // D = 6080, |S| = 1520
    p->previewscalingfactor = 0.0102f;
    EXPECT_EQ(ApplyHead(MP_calcPixelDirBlur, white, w, h, p.get()), white);
    // On grey the scaled sum shows: 0.2 x 1.2.
    const Image grey = Uniform(w, h, 13107, 13107, 13107);
    p = Streak(0.0f, 0.0f, 0.0f, 8.0f, 0.0f);
    p->previewscalingfactor = 0.0102f;
    EXPECT_NEAR(ApplyHead(MP_calcPixelDirBlur, grey, w, h, p.get())[PixelAt(w, 300, 1)], 15728, 2);
}

// The sharpening pushes a pixel away from its streak mean: an edge gains contrast.
TEST(DirBlur, DirSharpenRaisesEdgeContrast)
{
    Engine(2);
    const int w = 24, h = 4;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[PixelAt(w, x, y) + c] = 40000;
    auto p = Streak(1.0f, 0.0f, 0.5f, 1.0f, 0.5f); // streaks of 6 pixels from x - 3
    const Image out = ApplyHead(MP_calcPixelDirSharpen, src, w, h, p.get());
    EXPECT_LT(out[PixelAt(w, w / 2 - 1, 1)], 20000);
    EXPECT_GT(out[PixelAt(w, w / 2, 1)], 40000);
    EXPECT_NEAR(out[PixelAt(w, 1, 1)], 20000, 1);
}
