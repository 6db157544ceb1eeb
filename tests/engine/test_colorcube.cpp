/*
 * Checks the two stages of colour cube grading: MP_calcLUTtoLUTCalc derives an adjusted cube from
 * a source cube and 14 parameters, and MP_calcLUTtoImage then maps 16-bit RGB pixels through a
 * cube in place. The helpers build source cubes and address their entries, with red running
 * fastest and blue slowest. Expected values are identities, simple fractions or precomputed
 * numbers, compared within small tolerances. The fixture runs each test with four threads and
 * returns to one afterwards.
 */
#include "engine/core/settings.h"
#include "engine/image/colorcube.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int N = 17;

std::vector<float> IdentityCube(int n)
{
    std::vector<float> cube(static_cast<std::size_t>(n) * n * n * 3);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
            {
                // This index order must match At(): for n = 17, entry (3, 7, 16) starts at ((16 *
                // 17 + 7) * 17 + 3) * 3 = 14238.
                float* e = &cube[((b * n + g) * n + r) * 3];
                // Dividing by n - 1 puts the last entry at exactly 1.0, so the cube spans the full
                // range; n must be at least 2.
                e[0] = static_cast<float>(r) / (n - 1);
                e[1] = static_cast<float>(g) / (n - 1);
                e[2] = static_cast<float>(b) / (n - 1);
            }
    return cube;
}

std::vector<float> Constant(float v)
{
    return std::vector<float>(N * N * N * 3, v);
}

// p needs 14 values, as they are indexed unchecked. p[0] mixes in the source; p[1] to p[8] are
// neutral at 0.5 and p[9] to p[13] at 0.
std::vector<float> Calc(const std::vector<float>& source, std::vector<float> p)
{
    // The -1 fill lies outside the valid range 0..1, so an entry that is left unwritten shows up
    // in the checks.
    std::vector<float> out(source.size(), -1.0f);
    MP_calcLUTtoLUTCalc(N, source.data(), out.data(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8],
                        p[9], p[10], p[11], p[12], p[13]);
    return out;
}

const float* At(const std::vector<float>& cube, int r, int g, int b)
{
    return &cube[((b * N + g) * N + r) * 3];
}

// Eight pixels holding both extremes, mixed channels and neighbouring values. 4095 and 4096
// straddle the first step of a 17-entry cube, 65535 / 16 = 4095.94.
const std::vector<std::uint16_t> kColours{0,     0,     0,     65535, 65535, 65535, 65535, 0,
                                          1,     12345, 32768, 54321, 1,     2,     3,     40000,
                                          40001, 65534, 4095,  4096,  4097,  30000, 65535, 500};

class ColourCube : public ::testing::Test
{
protected:
    void SetUp() override { MP_SetThreadCount(4); }
    void TearDown() override { MP_SetThreadCount(1); }
};
} // namespace

TEST_F(ColourCube, NeutralCubeMapsColoursToThemselves)
{
    const std::vector<float> identity = IdentityCube(N);
    // Mixing the whole source in with every adjustment neutral keeps the identity.
    const std::vector<float> cube =
        Calc(identity, {1, .5f, .5f, .5f, .5f, .5f, .5f, .5f, .5f, 0, 0, 0, 0, 0});
    for (std::size_t i = 0; i < cube.size(); ++i)
        ASSERT_NEAR(cube[i], identity[i], 1e-6f) << i;

    std::vector<std::uint16_t> image = kColours;
    // The eight pixels are passed as a 4 x 2 image, so more than one row is covered.
    MP_calcLUTtoImage(static_cast<int>(image.size() / 3 / 2), 2, N, cube.data(), 0, image.data());
    for (std::size_t i = 0; i < image.size(); ++i)
        EXPECT_LE(std::abs(image[i] - kColours[i]), 1) << "sample " << i;
}

TEST_F(ColourCube, GridColoursUseTheDivisorN)
{
    // Without the source cube the result holds the grid colours (i / 17), so white becomes 16/17.
    const std::vector<float> cube =
        Calc(Constant(0.25f), {0, .5f, .5f, .5f, .5f, .5f, .5f, .5f, .5f, 0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(At(cube, 3, 7, 16)[0], 3.0f / 17);
    EXPECT_FLOAT_EQ(At(cube, 3, 7, 16)[1], 7.0f / 17);
    EXPECT_FLOAT_EQ(At(cube, 3, 7, 16)[2], 16.0f / 17);
    std::vector<std::uint16_t> white{65535, 65535, 65535};
    // White reads the last entry, 16/17, and becomes 65535 * 16 / 17 = 61680.
    MP_calcLUTtoImage(1, 1, N, cube.data(), 0, white.data());
    for (std::uint16_t v : white)
        EXPECT_NEAR(v, 65535.0 * 16 / 17, 1);
}

TEST_F(ColourCube, AdjustmentsFollowTheirFormulas)
{
    struct Case
    {
        const char* what;
        std::vector<float> p;
        int r, g, b;
        float expected[3];
    };
    // r, g and b are grid indices, so 8 stands for an input of 8/17 = 0.470588. Darken cubes it to
    // 0.104213, and highlight protection then moves that back towards the input by a weight of
    // 0.470588, giving 0.276625. Desaturating pure red yields the plain channel mean, (16/17) / 3
    // = 0.313725, while saturation protection leaves it at 16/17.
    const std::vector<Case> cases{
        {"lift",
         {0, 1, .5f, .5f, .5f, .5f, .5f, .5f, .5f, 0, 0, 0, 0, 0},
         8,
         8,
         8,
         {0.657439f, 0.657439f, 0.657439f}},
        {"darken",
         {0, 0, .5f, .5f, .5f, .5f, .5f, .5f, .5f, 0, 0, 0, 0, 0},
         8,
         8,
         8,
         {0.104213f, 0.104213f, 0.104213f}},
        {"contrast",
         {0, .5f, 1, .5f, .5f, .5f, .5f, .5f, .5f, 0, 0, 0, 0, 0},
         8,
         8,
         8,
         {0.442054f, 0.442054f, 0.442054f}},
        {"desaturate",
         {0, .5f, .5f, 0, .5f, .5f, .5f, .5f, .5f, 0, 0, 0, 0, 0},
         16,
         0,
         0,
         {0.313725f, 0.313725f, 0.313725f}},
        {"red balance",
         {0, .5f, .5f, .5f, .5f, .5f, 1, .5f, .5f, 0, 0, 0, 0, 0},
         4,
         4,
         4,
         {0.485071f, 0.114136f, 0.114136f}},
        {"blue balance",
         {0, .5f, .5f, .5f, .5f, .5f, .5f, .5f, 1, 0, 0, 0, 0, 0},
         4,
         4,
         4,
         {0.114136f, 0.114136f, 0.485071f}},
        {"saturation protected",
         {0, .5f, .5f, 0, .5f, .5f, .5f, .5f, .5f, 0, 0, 1, 0, 0},
         16,
         0,
         0,
         {16.0f / 17, 0, 0}},
        {"highlights protected after darken",
         {0, 0, .5f, .5f, .5f, .5f, .5f, .5f, .5f, 1, 0, 0, 0, 0},
         8,
         8,
         8,
         {0.276625f, 0.276625f, 0.276625f}},
    };
    for (const Case& c : cases)
    {
        // The source is all zero and p[0] is 0 in each case, so the results come from the grid
        // colours and the adjustments alone.
        const std::vector<float> cube = Calc(Constant(0.0f), c.p);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(At(cube, c.r, c.g, c.b)[k], c.expected[k], 2e-6f) << c.what << " channel " << k;
    }
}

TEST_F(ColourCube, ResultDoesNotDependOnTheThreadCount)
{
    const std::vector<float> source = IdentityCube(N);
    const std::vector<float> p{0.7f,  0.6f, 0.3f, 0.8f, 0.2f, 0.7f, 0.4f,
                               0.55f, 0.6f, 0.2f, 0.3f, 0.1f, 0.5f, 0.6f};
    const std::vector<float> four = Calc(source, p);
    MP_SetThreadCount(1);
    // SetUp chose four threads for the first result; the floats must match exactly, so splitting
    // the work may not change the arithmetic.
    EXPECT_EQ(Calc(source, p), four);
    for (float v : four)
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
}

TEST_F(ColourCube, LayerMethodCombinesInputAndLookup)
{
    const std::vector<float> white = Constant(1.0f);
    const std::vector<float> half = Constant(0.5f);
    struct Case
    {
        const std::vector<float>* cube;
        int method;
        double factor; // expected sample = factor * input, or 65535 when factor < 0
    };
    // Method 0 replaces the pixel with the lookup, so a white cube gives 65535 everywhere. Methods
    // 2 and 3 are expected to scale the input: with the half cube, method 3 turns 40000 into
    // 20000.
    for (const Case& c : {Case{&white, 0, -1}, Case{&white, 2, 1}, Case{&half, 3, 0.5}})
    {
        std::vector<std::uint16_t> image = kColours;
        MP_calcLUTtoImage(static_cast<int>(image.size() / 3), 1, N, c.cube->data(), c.method, image.data());
        for (std::size_t i = 0; i < image.size(); ++i)
            EXPECT_NEAR(image[i], c.factor < 0 ? 65535.0 : c.factor * kColours[i], 1)
                << "method " << c.method << " sample " << i;
    }
}
