/*
 * Runs the 16-bit grey mask routines on planes of a few pixels and compares the outcome with
 * values worked out by hand or with a second routine. A plane is a plain vector passed by raw
 * pointer, and most calls rewrite it in place, so a test that needs the input again copies it
 * first. Colour images use three values per pixel against one in the mask. Weights are 14-bit
 * fixed point with 16384 as one, which is why some expected values fall just short of 65535.
 */
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/image/grey16.h"
#include "engine/masks/maskops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using Plane = std::vector<std::uint16_t>;

TEST(Grey16Blend, FullMaskKeepsTheResultAndEmptyMaskTheUneditedImage)
{
    // Three pixels, one for each mask value. Mask 32768 is half weight, so 40000 blended with 0
    // gives 20000.
    const Plane unedited = {0, 0, 0, 1000, 2000, 3000, 40000, 40000, 40000};
    Plane result = {65535, 65535, 65535, 65535, 65535, 65535, 0, 0, 0};
    const Plane mask = {65535, 0, 32768};
    MP_MT_BlendByGrey16Mask(3, 1, unedited.data(), result.data(), mask.data());
    // 65535 over 0 keeps 16383/16384 of the result.
    EXPECT_EQ(result, (Plane{65531, 65531, 65531, 1000, 2000, 3000, 20000, 20000, 20000}));

    // A null mask means no blending: the result must stay as it is, not fall back to the unedited
    // image.
    Plane untouched = result;
    MP_MT_BlendByGrey16Mask(3, 1, unedited.data(), untouched.data(), nullptr);
    EXPECT_EQ(untouched, result);
}

TEST(Grey16Stretch, SpreadsTheRangeAndLeavesAConstantMask)
{
    Params params{};
    Plane mask = {1000, 2000, 1500, 1000};
    MP_MT_StretchGrey16(mask.data(), 2, 2, &params);
    // The expected values are 14-bit steps times 4: 16383 x 4 = 65532 for the maximum and 8191 x 4
    // = 32764 for the midpoint.
    EXPECT_EQ(mask, (Plane{0, 65532, 32764, 0}));

    // With minimum equal to maximum there is no range to scale by, so the plane must come back
    // unchanged.
    Plane constant(12, 777);
    MP_MT_StretchGrey16(constant.data(), 3, 4, &params);
    EXPECT_EQ(constant, Plane(12, 777));
}

TEST(Grey16Overlay, ShowsTheMaskOnlyAboveAnAmountOfTwo)
{
    Params params{};
    const Plane mask = {50000};
    Plane image = {100, 200, 300};
    MP_MT_OverlayGrey16OnRGB48(image.data(), mask.data(), 1, 1, 2, &params);
    EXPECT_EQ(image, (Plane{100, 200, 300}));
    // 16384 is full weight, so the grey value replaces all three channels; the tolerance of 1
    // allows for fixed-point rounding.
    MP_MT_OverlayGrey16OnRGB48(image.data(), mask.data(), 1, 1, 16384, &params);
    for (std::uint16_t v : image)
        EXPECT_NEAR(v, 50000, 1);
}

TEST(Grey16Blur, BelowSizeOneChangesNothing)
{
    Plane mask = {0, 0, 65535, 0, 0};
    MP_MT_BlurGrey16(mask.data(), 5, 1, 0.5f);
    EXPECT_EQ(mask, (Plane{0, 0, 65535, 0, 0}));
    // The same plane can be reused because the call with 0.5 left it untouched. Now the spike must
    // spread to its neighbour.
    MP_MT_BlurGrey16(mask.data(), 5, 1, 3.0f);
    EXPECT_LT(mask[2], 65535);
    EXPECT_GT(mask[1], 0);
}

// The blur truncates the size to its kernel and asks for one pass at size 1, two above it.
TEST(Grey16Blur, PassesFollowTheSize)
{
    Plane noise(23 * 17);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint16_t>((i * 2654435761u) >> 16);
    struct Case
    {
        float size;
        int kernel;
        int passes;
    };
    // The kernel is the truncated size, but the pass count depends on the size before truncation:
    // 1.0 and 1.5 share kernel 1, yet run one and two passes.
    for (const Case& c : {Case{0.5f, 0, 0}, Case{1.0f, 1, 1}, Case{1.5f, 1, 2}, Case{3.7f, 3, 2}})
    {
        Plane blurred = noise, expected = noise;
        MP_MT_BlurGrey16(blurred.data(), 23, 17, c.size);
        if (c.passes > 0)
            MP_MT_BlurUnsignedShortBufferKernelSize(c.kernel, c.passes, 23, 17, expected.data(),
                                                    expected.data(), 2, 2);
        EXPECT_EQ(blurred, expected) << c.size;
    }
}

TEST(Grey16Luminance, UsesFourteenBitWeightsOfTheRecord)
{
    Params params{};
    // These weights are exact in 14 bits (4096, 8192, 4096), so the sum 10000 + 10000 + 0 needs no
    // tolerance.
    params.lumr = 0.25f;
    params.lumg = 0.5f;
    params.lumb = 0.25f;
    const Plane image = {40000, 20000, 0};
    Plane luminance(1);
    MP_MT_CalcGrey16Luminance(image.data(), nullptr, luminance.data(), 1, 1, &params);
    EXPECT_EQ(luminance[0], 20000);
}

struct LiftCase
{
    int value;
    float d;
    int luminance;
    int expected;
};

class Grey16Lift : public ::testing::TestWithParam<LiftCase>
{
};

TEST_P(Grey16Lift, RaisesBrightOrDarkAreasAndStaysWithinSixteenBits)
{
    const LiftCase& c = GetParam();
    EXPECT_EQ(MP_Grey16Lift(c.value, c.d, c.luminance), c.expected);
}

// Positive d acts on luminance above mid-range: 42768 is 10000 over 32768, so d = 0.5 turns 1000
// into 11000, while 20000 adds nothing. Negative d mirrors this for dark areas, where luminance 0
// adds 32767. The last case would pass 65535 and is clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Grey16Lift,
    ::testing::Values(LiftCase{1000, 0.0f, 65535, 1000}, LiftCase{1000, 0.5f, 20000, 1000},
                      LiftCase{1000, 0.5f, 42768, 11000}, LiftCase{1000, -0.5f, 60000, 1000},
                      LiftCase{1000, -0.5f, 0, 33767}, LiftCase{60000, 1.0f, 65535, 65535}));

TEST(Grey16Median, RemovesASpikeAndHandlesOddPassCounts)
{
    Plane mask(5 * 5, 100);
    // Index 12 is the centre of the 5 x 5 plane. A 3 x 3 window holds the spike at most once, so
    // its median stays 100.
    mask[12] = 65535;
    EXPECT_EQ(MP_MT_CalcGrey16Median3x3(1, 5, 5, mask.data()), 0);
    EXPECT_EQ(mask, Plane(25, 100));

    // A bright right half keeps its edge through any number of passes.
    Plane halves(4 * 4, 0);
    for (int y = 0; y < 4; ++y)
        halves[y * 4 + 2] = halves[y * 4 + 3] = 50000;
    // An even and an odd count both have to leave the final result in the caller's buffer.
    for (int passes : {2, 3})
    {
        Plane m = halves;
        EXPECT_EQ(MP_MT_CalcGrey16Median3x3(passes, 4, 4, m.data()), 0);
        EXPECT_EQ(m, halves) << passes << " passes";
    }
    // Bad arguments return distinct negative codes; here one argument is wrong at a time.
    EXPECT_EQ(MP_MT_CalcGrey16Median3x3(1, 4, 4, nullptr), -2);
    EXPECT_EQ(MP_MT_CalcGrey16Median3x3(1, 0, 4, mask.data()), -7);
}

TEST(Grey16Fill, EveryValueAtEveryThreadCountAndDuringAnAbort)
{
    struct Case
    {
        int width;
        int height;
        std::uint16_t value;
    };
    // Fewer rows than stripes, a single row and column, a value of two different bytes.
    const Case cases[] = {{37, 23, 0xFFFF}, {5, 2, 0xFFFF}, {1, 1, 0}, {64, 9, 0x1234}};
    for (const bool abort : {false, true})
        for (const int threads : {1, 3, 8})
            for (const Case& c : cases)
            {
                SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << threads
                                                << " threads, abort " << abort);
                MP_SetThreadCount(threads);
                // The abort flag must not cut the fill short, since the whole plane is checked in
                // both states.
                MP_UI_SetAbort(abort ? 1 : 0);
                // One guard value on each side shows a fill that runs over.
                Plane mask(static_cast<std::size_t>(c.width) * c.height + 2, 0x5A5A);
                MP_MT_FillGrey16(mask.data() + 1, c.width, c.height, c.value);
                // The flag is shared engine state, so it is cleared before the checks and cannot
                // reach later calls.
                MP_UI_SetAbort(0);
                EXPECT_EQ(mask.front(), 0x5A5A);
                EXPECT_EQ(mask.back(), 0x5A5A);
                EXPECT_EQ(Plane(mask.begin() + 1, mask.end() - 1), Plane(mask.size() - 2, c.value));
            }
    MP_SetThreadCount(1);
}
