// Hue shift and hue exposure: six hue ranges measured on the squared channels, each turned or
// exposed by its own slider.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/smooth/hue.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace TmTest;

namespace
{
constexpr int kLayer = 6;

std::unique_ptr<Params> Ranges(std::initializer_list<float> sliders, bool generic = false)
{
    auto p = Record(kLayer);
    int k = 0;
    for (float s : sliders)
        p->p[k++][0] = s;
    for (; k < 6; ++k)
        p->p[k][0] = 0.5f;
    if (generic) p->p[kLayer][1] = 99.999f; // the float path, nearly at full opacity
    return p;
}

std::unique_ptr<Params> AllRanges(float s, bool generic = false)
{
    return Ranges({s, s, s, s, s, s}, generic);
}

Image Apply(Head head, const Image& src, Params* p)
{
    return ApplyHead(head, src, static_cast<int>(src.size() / 3), 1, p);
}
} // namespace

TEST(HueShift, NeutralSlidersKeepThePictureWithinALevel)
{
    Engine(3);
    const Image src = Noise(300, 1, 11);
    for (bool generic : {false, true})
    {
        auto p = AllRanges(0.5f, generic);
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelHueShift, src, p.get()), src), 1) << "generic " << generic;
    }
}

// Half a turn either way is the same turn; the fast path's table weights match the float path's.
TEST(HueShift, OppositeEndsAgreeAndPathsAgree)
{
    Engine(2);
    const Image src = Noise(400, 1, 12);
    for (bool generic : {false, true})
    {
        auto up = AllRanges(1.0f, generic);
        auto down = AllRanges(0.0f, generic);
        const Image a = Apply(MP_calcPixelHueShift, src, up.get());
        EXPECT_GT(MaxDifference(a, src), 20000);
        EXPECT_LE(MaxDifference(a, Apply(MP_calcPixelHueShift, src, down.get())), 2) << "generic " << generic;
    }
    for (float s : {0.0f, 0.3f, 0.8f})
    {
        auto fast = Ranges({s, 1.0f - s, s, 0.7f, s, 0.2f});
        auto generic = Ranges({s, 1.0f - s, s, 0.7f, s, 0.2f}, true);
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelHueShift, src, fast.get()),
                                Apply(MP_calcPixelHueShift, src, generic.get())),
                  3)
            << s;
    }
}

TEST(HueShift, GreyStaysNearlyGreyAndBlackStaysBlack)
{
    Engine(2);
    const Image src = {0, 0, 0, 16384, 16384, 16384, 32768, 32768, 32768, 65535, 65535, 65535};
    for (bool generic : {false, true})
    {
        auto p = AllRanges(0.0f, generic);
        const Image out = Apply(MP_calcPixelHueShift, src, p.get());
        EXPECT_EQ(out[0] + out[1] + out[2], 0);
        for (std::size_t i = 3; i < src.size(); i += 3)
        {
            const int lo = std::min({out[i], out[i + 1], out[i + 2]});
            const int hi = std::max({out[i], out[i + 1], out[i + 2]});
            EXPECT_LE(hi - lo, src[i] / 100 + 2) << "grey " << src[i] << " generic " << generic;
            EXPECT_NEAR(hi, src[i], src[i] / 100 + 2);
        }
    }
}

// Squares 1 : 25 : 49 put the hue at 210 degrees, the border of cyan and blue, where both weights
// are 0: turning either range leaves the pixel.
TEST(HueShift, RangeBorderHasNoWeight)
{
    Engine(1);
    const Image src = {9000, 45000, 63000};
    for (bool generic : {false, true})
    {
        auto p = Ranges({0.5f, 0.5f, 0.5f, 0.0f, 1.0f, 0.5f}, generic);
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelHueShift, src, p.get()), src), 1) << "generic " << generic;
    }
}

TEST(HueExpose, AmountsScaleTheLuminanceOfTheirRange)
{
    Engine(2);
    const struct
    {
        const char* name;
        Image src;
        std::initializer_list<float> sliders;
        Image expected;
        int tolerance;
    } cases[] = {
        // Dark grey is red with saturation 0.001 / 0.01^2 = 10: the gain is 11 x 0.01 / 0.011.
        {"dark grey, red 1", {655, 655, 655}, {1.0f}, {6556, 6556, 6556}, 8},
        // Neutral: the 0.001 guard still darkens it to 0.01 x 0.01 / 0.011.
        {"dark grey, neutral", {655, 655, 655}, {0.5f}, {595, 595, 595}, 2},
        {"red at its centre, -1", {65535, 0, 0}, {0.0f}, {0, 0, 0}, 0},
        {"green at its centre, -1", {0, 65535, 0}, {0.5f, 0.5f, 0.0f}, {0, 0, 0}, 0},
        {"black, all 1", {0, 0, 0}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, {0, 0, 0}, 0},
        // Green's amount does not reach red, which only the guard darkens: Y / (Y + 0.001).
        {"red, green -1", {40000, 0, 0}, {0.5f, 0.5f, 0.0f}, {39782, 0, 0}, 2},
    };
    for (const auto& c : cases)
        for (bool generic : {false, true})
        {
            auto p = Ranges(c.sliders, generic);
            EXPECT_LE(MaxDifference(Apply(MP_calcPixelHueExpose, c.src, p.get()), c.expected), c.tolerance)
                << c.name << ", generic " << generic;
        }
}
