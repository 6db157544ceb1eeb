// The detail map of the Grey16 mask family on small luminance planes.
#include "engine/core/settings.h"
#include "engine/masks/detailmap.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
using Plane = std::vector<std::uint16_t>;

Plane Map(const Plane& lum, int w, int h, float a, float d = 0.0f, float sign = 1.0f)
{
    Plane out(lum.size(), 7);
    MP_MT_CalcDetailMap(a, d, sign, 1, 5, w, h, lum.data(), out.data(), nullptr);
    return out;
}

// The value the map gives for a neighbourhood of (value, weight) pairs, computed from the formula.
int Expected(float a, const std::vector<std::pair<int, int>>& hood)
{
    double sum = 0, weights = 0;
    for (auto [v, w] : hood)
        sum += v, weights += w;
    const double mean = sum / hood.size();
    double deviation = 0;
    for (auto [v, w] : hood)
        deviation += w * (mean - v) * (mean - v);
    const double x = deviation / (65535.0 * 65535.0 * weights);
    const double g = ((1 - a) * 0.99 + 0.01) * 0.0001;
    const int k = static_cast<int>((g + (1 - g) * x) * MP_DETAIL_POWER_SIZE);
    const double e = 0.8 - 0.799 * std::sqrt(0.99 * a);
    return static_cast<int>(65535.0 * std::pow(k / double(MP_DETAIL_POWER_SIZE), e));
}
} // namespace

// Weights 1 2 1 / 2 4 2 / 1 2 1 around the pixel. Inner columns repeat the pixel's own row past
// the top and bottom; the first and last column use only the neighbours there are, or with the
// panorama switch the column at the other side.
TEST(DetailMap, WeighsTheNeighbourhoodAndItsBorders)
{
    TmTest::Engine(4);
    const int w = 4, h = 3;
    // clang-format off
    const Plane lum = {
        1000, 9000, 2000, 30000,
        4000, 6000, 50000, 8000,
        7000, 3000, 12000, 60000};
    // clang-format on
    const float a = 0.8f;
    struct Case
    {
        int x, y;
        bool panorama;
        std::vector<std::pair<int, int>> hood;
    };
    const Case cases[] = {
        {1,
         1,
         false,
         {{1000, 1},
          {9000, 2},
          {2000, 1},
          {4000, 2},
          {6000, 4},
          {50000, 2},
          {7000, 1},
          {3000, 2},
          {12000, 1}}},
        // top row, inner column: the own row stands in for the one above
        {2,
         0,
         false,
         {{9000, 1},
          {2000, 2},
          {30000, 1},
          {9000, 2},
          {2000, 4},
          {30000, 2},
          {6000, 1},
          {50000, 2},
          {8000, 1}}},
        // corner: four neighbours only
        {0, 0, false, {{1000, 4}, {9000, 2}, {4000, 2}, {6000, 1}}},
        {3, 1, false, {{2000, 1}, {30000, 2}, {50000, 2}, {8000, 4}, {12000, 1}, {60000, 2}}},
        // first column in panorama mode: the last column is its left neighbour
        {0,
         1,
         true,
         {{30000, 1},
          {1000, 2},
          {9000, 1},
          {8000, 2},
          {4000, 4},
          {6000, 2},
          {60000, 1},
          {7000, 2},
          {3000, 1}}},
    };
    for (const Case& c : cases)
    {
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Plane out = Map(lum, w, h, a);
        MP_UI_SetPanoramaMode(0);
        EXPECT_NEAR(out[c.y * w + c.x], Expected(a, c.hood), 2) << c.x << "," << c.y;
    }
}

// A flat plane has no detail: the value is the table entry of the curve's offset alone, which a
// table left in place by the same curve value still gives; a new value builds the table again.
// A negative sign inverts, the lift raises bright (d > 0) or dark (d < 0) areas.
TEST(DetailMap, TableIsBuiltOncePerCurveValueAndShapedBySignAndLift)
{
    TmTest::Engine(3);
    const int w = 5, h = 4;
    const Plane flat(w * h, 50000);
    const float a = 0.37f;
    const Plane first = Map(flat, w, h, a);
    EXPECT_EQ(first[7], Expected(a, {{50000, 1}}));
    const int k = static_cast<int>(((1 - a) * 0.99f + 0.01f) * 0.0001f * MP_DETAIL_POWER_SIZE);
    MP_DetailPowerLUT[k] = 123;
    EXPECT_EQ(Map(flat, w, h, a), Plane(flat.size(), 123));
    EXPECT_EQ(Map(flat, w, h, a, 0.0f, -1.0f), Plane(flat.size(), 65535 - 123));
    // With the flag clear the table stays whatever the curve value.
    Plane kept(flat.size());
    MP_MT_CalcDetailMap(0.9f, 0.0f, 1.0f, 0, 5, w, h, flat.data(), kept.data(), nullptr);
    EXPECT_NE(kept[0], Expected(0.9f, {{50000, 1}}));

    const Plane rebuilt = Map(flat, w, h, 0.5f);
    EXPECT_EQ(rebuilt[0], Expected(0.5f, {{50000, 1}}));
    const int lifted = std::min(65535, rebuilt[0] + static_cast<int>(0.25f * 2 * (50000 - 32768)));
    EXPECT_EQ(Map(flat, w, h, 0.5f, 0.25f)[0], lifted);
    EXPECT_EQ(Map(flat, w, h, 0.5f, -0.25f)[0], rebuilt[0]); // a bright plane gets no dark lift

    Plane untouched(flat.size(), 9);
    MP_MT_CalcDetailMap(0.5f, 0.0f, 1.0f, 1, 5, w, h, nullptr, untouched.data(), nullptr);
    EXPECT_EQ(untouched, Plane(flat.size(), 9));
}

TEST(DetailMap, ThreadsAndStripesDoNotChangeTheMap)
{
    const int w = 61, h = 47;
    const TmTest::Image noise = TmTest::Noise(w, h, 3);
    const Plane lum(noise.begin(), noise.begin() + w * h);
    TmTest::Engine(1);
    Plane one(lum.size());
    MP_MT_CalcDetailMap(0.6f, 0.3f, 1.0f, 1, 1, w, h, lum.data(), one.data(), nullptr);
    TmTest::Engine(8);
    Plane many(lum.size());
    MP_MT_CalcDetailMap(0.6f, 0.3f, 1.0f, 1, 13, w, h, lum.data(), many.data(), nullptr);
    EXPECT_EQ(one, many);
}

// The bytes of the map (FNV-1a of the result) on a noisy plane wider than a few vectors, plain, in
// the panorama walk, and lifted and inverted.
TEST(DetailMap, KeepsItsBytes)
{
    const int w = 53, h = 9;
    Plane lum(static_cast<std::size_t>(w) * h);
    std::uint32_t s = 777;
    for (std::uint16_t& v : lum)
    {
        s = s * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(s >> 16);
    }
    struct Case
    {
        bool panorama;
        float lift;
        float sign;
        std::uint64_t hash;
    };
    const Case cases[] = {{false, 0.0f, 1.0f, 0x62eb8d001131c1c5ull},
                          {true, 0.0f, 1.0f, 0x39dbb416fa78a10bull},
                          {false, -0.4f, -1.0f, 0x66deb868bb7009e9ull}};
    for (const Case& k : cases)
    {
        MP_UI_SetPanoramaMode(k.panorama ? 1 : 0);
        const Plane out = Map(lum, w, h, 0.7f, k.lift, k.sign);
        MP_UI_SetPanoramaMode(0);
        std::uint64_t hash = 14695981039346656037ull;
        for (std::uint16_t v : out)
            hash = (hash ^ v) * 1099511628211ull;
        EXPECT_EQ(hash, k.hash) << k.panorama << " " << k.lift << std::hex << " 0x" << hash;
    }
}
