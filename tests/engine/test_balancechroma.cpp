// Chroma balance: the iteration count, black and white, the evening-out of saturated colours,
// the curve and the device twin on the POCL CPU device.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/smooth/balancechroma.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> ChromaRecord(float strength, float iterations, float curve = 1.0f)
{
    auto p = Record(3);
    p->p[0][0] = strength;
    p->p[1][0] = iterations;
    Curve(p.get(), 2, {curve, curve, curve, curve, curve, curve});
    return p;
}

// Spread between the largest and smallest channel of pixel i.
int Spread(const Image& img, std::size_t i)
{
    return std::max({img[i], img[i + 1], img[i + 2]}) - std::min({img[i], img[i + 1], img[i + 2]});
}

// Saturated and grey colours over the tones, black and white first.
Image Colours()
{
    Image img = {0, 0, 0, 65535, 65535, 65535};
    for (int t = 1; t < 64; ++t)
    {
        const auto v = static_cast<std::uint16_t>(t * 1000);
        const std::uint16_t pixels[][3] = {{v, static_cast<std::uint16_t>(v / 8), static_cast<std::uint16_t>(v / 5)},
                                          {static_cast<std::uint16_t>(v / 3), v, static_cast<std::uint16_t>(v / 9)},
                                          {static_cast<std::uint16_t>(v / 10), static_cast<std::uint16_t>(v / 2), v},
                                          {v, v, v}};
        for (const auto& px : pixels)
            img.insert(img.end(), px, px + 3);
    }
    return img;
}
} // namespace

TEST(BalanceChroma, IterationsAndToneExponent)
{
    const struct
    {
        float slider;
        int n;
    } cases[] = {{0.0f, 1}, {0.047f, 1}, {0.048f, 2}, {1.0f, 20}, {50.0f, 20}, {-1.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_BalanceChromaIterations(c.slider), c.n) << c.slider;
    EXPECT_FLOAT_EQ(MP_BalanceChromaExponent(0.0f, 1), 1.25f);
    EXPECT_FLOAT_EQ(MP_BalanceChromaExponent(0.1f, 20), 2.75f);
}

// Black stays black (no channel sum to rescale), white stays white (nothing left to pull); the
// strong setting evens out saturated colours more than none (away from the top, where the steeper
// tone step of the strong setting clips the leading channel); a curve at 0 keeps the source.
TEST(BalanceChroma, BlackWhiteAndSaturatedColours)
{
    Engine(3);
    const Image src = Colours();
    const Image strong = ApplyRow(MP_calcPixelBalanceChroma, src, ChromaRecord(1.0f, 1.0f).get());
    const Image none = ApplyRow(MP_calcPixelBalanceChroma, src, ChromaRecord(0.0f, 0.0f).get());
    for (const Image* out : {&strong, &none})
    {
        EXPECT_EQ((*out)[0] + (*out)[1] + (*out)[2], 0);
        EXPECT_GE(std::min({(*out)[3], (*out)[4], (*out)[5]}), 65534);
    }
    int evener = 0, saturated = 0;
    for (std::size_t i = 6; i < src.size(); i += 3)
        if (Spread(src, i) > 20000 && std::max({src[i], src[i + 1], src[i + 2]}) < 50000)
        {
            ++saturated;
            evener += Spread(strong, i) < Spread(none, i) ? 1 : 0;
        }
    EXPECT_GT(saturated, 20);
    EXPECT_EQ(evener, saturated);
    const Image kept = ApplyRow(MP_calcPixelBalanceChroma, src, ChromaRecord(1.0f, 1.0f, 0.0f).get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(kept[i] == src[i] || kept[i] + 1 == src[i]) << i;
}
