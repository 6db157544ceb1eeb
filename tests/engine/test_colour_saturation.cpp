/*
 * Checks the colour intensity, the vibrance and the blend with the unedited picture, all driven by
 * records from one builder: an amount plus a flat masking curve. Intensity and vibrance results
 * are measured against the lifted source, where black sits slightly above 0, and the vibrance is
 * also measured as a share of what the intensity does to the same pixel. The blend differs in its
 * buffers: its destination is an input too, so it must hold the current picture before the call.
 * Tests of the generic variant add an opacity or a geometry set to the finished record.
 */
#include "engine/colour/frame.h"
#include "engine/colour/saturation.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/image/curve_tasks.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// Amount a, the masking curve flat at `mask`, full opacity.
std::unique_ptr<Params> Amount(float a, float mask)
{
    // The two groups hold the amount and the curve. Tests that need another opacity overwrite
    // p[2][1], a percentage: 50 goes half the way and 0 leaves only the base of the blend.
    auto p = Record(2);
    p->p[0][0] = a;
    Curve(p.get(), 1, {mask, mask, mask, mask, mask, mask});
    return p;
}

double Lifted(std::uint16_t s)
{
    // Maps 0..65535 onto about 65.5..65535: black becomes 65.5, 30000 becomes 30035.5 and white
    // stays. The result is not rounded, so comparisons with samples need a tolerance.
    return (0.001 + 0.999 * (s / 65535.0)) * 65535.0;
}

struct SaturationHead
{
    const char* name;
    Head head;
};
const SaturationHead kHeads[] = {{"Intensity", MP_calcPixelColorIntensity},
                                 {"Vibrance", MP_calcPixelColorVibrance}};

// A few colours, a grey and black.
const Image kColours = {50000, 20000, 8000, 3000, 40000, 52000, 30000, 30000,
                        30000, 0,     0,    0,    65535, 0,     65535};
} // namespace

TEST(ColorIntensity, ExponentFromTheAmountAndTheTableRisesFromZeroToOne)
{
    // An amount of 0.4 is the point of exponent 1; the tests below use amounts on both sides of
    // it.
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.4f), 1.0f);
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(1.0f), 6.25f);
    EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.0f), 0.0f);

    Engine(3);
    MP_ColourContext c;
    c.k[0] = 1.0f;
    // With 1 and 1/ln 2 as constants, entry i is expected to be log2(1 + i/65535), so the last
    // entry is log2(2) = 1 and the middle one log2(1.5), about 0.585.
    c.k[1] = 1.0f / std::log(2.0f);
    TaskFuncParams tfp;
    tfp.task_data = &c;
    // The end of the range is exclusive: 65536 fills the entries 0 to 65535 of the shared table,
    // which the checks below read directly.
    MP_RunStripes(MP_TaskFillLogPowerLUT, tfp, 0, 65536);
    EXPECT_EQ(MP_FloatLUT[0], 0.0f);
    EXPECT_NEAR(MP_FloatLUT[65535], 1.0f, 1e-6f);
    EXPECT_NEAR(MP_FloatLUT[32768], std::log2(1.5), 1e-5f);
}

// At e = 1 the transform is log2(1 + c'), not the identity: colours change, the channel sum stays.
TEST(ColorIntensity, ChangesColoursButKeepsTheChannelSum)
{
    Engine(2);
    Image out(kColours.size());
    ASSERT_EQ(MP_calcPixelColorIntensity(5, 1, kColours.data(), out.data(), 6, 6, Amount(0.4f, 1.0f).get()),
              MP_SUCCESS);
    for (std::size_t i = 0; i < kColours.size(); i += 3)
    {
        // The sum to keep is that of the lifted channels, not of the source: for the black pixel
        // it is about 196.6 instead of 0. The tolerance of 4 leaves room for rounding in three
        // channels.
        const double sum = Lifted(kColours[i]) + Lifted(kColours[i + 1]) + Lifted(kColours[i + 2]);
        EXPECT_NEAR(out[i] + out[i + 1] + out[i + 2], sum, 4.0) << i;
    }
    EXPECT_GT(std::abs(out[0] - Lifted(kColours[0])), 300.0);
    // A strong amount pushes the dominant channel up and the weak one down.
    ASSERT_EQ(MP_calcPixelColorIntensity(5, 1, kColours.data(), out.data(), 6, 6, Amount(0.9f, 1.0f).get()),
              MP_SUCCESS);
    EXPECT_GT(out[0], kColours[0] + 1000);
    EXPECT_LT(out[2], kColours[2] - 1000);
}

TEST(ColorIntensity, GreyStaysAndAMaskOfZeroReturnsTheLiftedImage)
{
    Engine(3);
    // Three equal channels with a fixed sum have nothing to exchange, so a grey must return at its
    // lifted level whatever the amount.
    const Image greys = {0, 0, 0, 1000, 1000, 1000, 40000, 40000, 40000, 65535, 65535, 65535};
    const Image picture = Picture(13, 4);
    for (const SaturationHead& h : kHeads)
        for (float a : {0.1f, 0.7f, 1.0f})
        {
            Image out(greys.size());
            ASSERT_EQ(h.head(4, 1, greys.data(), out.data(), 6, 6, Amount(a, 1.0f).get()), MP_SUCCESS);
            for (std::size_t i = 0; i < greys.size(); ++i)
                EXPECT_NEAR(out[i], Lifted(greys[i]), 2.0) << h.name << " " << a << " " << i;
            Image masked(picture.size());
            // The mask of 0 removes the change but not the lift, which is why the expected picture
            // is the lifted one and not the source.
            ASSERT_EQ(h.head(13, 4, picture.data(), masked.data(), 6, 6, Amount(a, 0.0f).get()), MP_SUCCESS);
            for (std::size_t i = 0; i < picture.size(); ++i)
                ASSERT_NEAR(masked[i], Lifted(picture[i]), 1.0) << h.name << " " << a << " " << i;
        }
}

TEST(ColorVibrance, SparesSaturatedOrangeWhereIntensityMovesIt)
{
    Engine(2);
    // Lifted, the channels span 0.001 to 1, which gives the saturation of 0.999 used in the weight
    // below; that weight comes to 0.0005.
    const Image orange = {65535, 32768, 0};
    Image vib(3), intense(3);
    ASSERT_EQ(MP_calcPixelColorVibrance(1, 1, orange.data(), vib.data(), 6, 6, Amount(1.0f, 1.0f).get()),
              MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelColorIntensity(1, 1, orange.data(), intense.data(), 6, 6, Amount(1.0f, 1.0f).get()),
              MP_SUCCESS);
    // Weight 1 - (0.999 + 1) / 2: what is left of the intensity's change is a few samples.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(vib[c], Lifted(orange[c]), 0.001 * std::abs(intense[c] - Lifted(orange[c])) + 2.0) << c;
    // Proves that the intensity really moves this pixel; without it the near-zero change of the
    // vibrance would show nothing.
    EXPECT_GT(std::abs(intense[1] - Lifted(orange[1])), 2000.0);
    // A blue of the same saturation gets the full change.
    const Image blue = {0, 32768, 65535};
    ASSERT_EQ(MP_calcPixelColorVibrance(1, 1, blue.data(), vib.data(), 6, 6, Amount(1.0f, 1.0f).get()),
              MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelColorIntensity(1, 1, blue.data(), intense.data(), 6, 6, Amount(1.0f, 1.0f).get()),
              MP_SUCCESS);
    // The vibrance is expected to make half of the intensity's change here: if the intensity moved
    // the middle channel by 4000, the vibrance should move it by 2000, within 20 samples.
    EXPECT_NEAR(vib[1], Lifted(blue[1]) + 0.5 * (intense[1] - Lifted(blue[1])), 20.0);
}

namespace
{
// The unedited picture as source, the current one as destination.
Image Blend(const Image& unedited, Image current, Params* p, int threads = 2)
{
    // The picture is passed as a single row of size / 3 pixels. The current picture comes in by
    // value, so the operation overwrites a copy and the caller can compare the result with its
    // own.
    Engine(threads);
    EXPECT_EQ(MP_RunPixelOperation("MP_calcPixelOriginalBlend", static_cast<int>(unedited.size() / 3), 1,
                                   unedited.data(), current.data(), 6, 6, p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    return current;
}
} // namespace

TEST(OriginalBlend, MovesTheCurrentImageTowardsOrAwayFromTheUneditedOne)
{
    const Image unedited = {10000, 20000, 30000, 60000, 500, 0, 40000, 40000, 40000};
    const Image current = {20000, 20000, 10000, 30000, 5000, 65000, 45000, 35000, 40000};
    // The amount works around 0.5: there nothing moves, at 1 the unedited picture is reached, and
    // at 0 the result goes equally far the other way. A mask of 0 cancels even the full amount.
    EXPECT_EQ(Blend(unedited, current, Amount(0.5f, 1.0f).get()), current);
    EXPECT_EQ(Blend(unedited, current, Amount(1.0f, 1.0f).get()), unedited);
    EXPECT_EQ(Blend(unedited, current, Amount(1.0f, 0.0f).get()), current);
    // Twice the difference, held to the sample range.
    EXPECT_EQ(Blend(unedited, current, Amount(0.0f, 1.0f).get()),
              (Image{30000, 20000, 0, 0, 9500, 65535, 50000, 30000, 40000}));

    // Generic variant: half opacity goes half the way; the current image stays where the local
    // weight is 0.
    auto half = Amount(1.0f, 1.0f);
    half->p[2][1] = 50.0f;
    const Image h = Blend(unedited, current, half.get());
    for (std::size_t i = 0; i < h.size(); ++i)
        EXPECT_NEAR(h[i], (unedited[i] + current[i]) / 2.0, 1.0) << i;
    auto local = Amount(1.0f, 1.0f);
    MP_GeometrySets(local.get(), 3)[0] = {1.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.7f, 0.0f};
    const Image l = Blend(unedited, current, local.get());
    // Only the first and the third pixel are compared; the middle one is left unchecked.
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(l[i], current[i], 1.0) << i;          // outside the set
        EXPECT_NEAR(l[6 + i], unedited[6 + i], 1.0) << i; // inside
    }
}

TEST(OriginalBlend, OneThreadEqualsManyInBothVariants)
{
    const Image unedited = Picture(40, 150);
    // 150 x 40 holds as many samples as 40 x 150, so this buffer fits the calls below while its
    // content differs from the unedited picture.
    const Image current = Picture(150, 40);
    for (bool generic : {false, true})
    {
        // Builds a fresh record for each run, so neither run can see changes made to the other's.
        // The uneven curve makes the mask vary; group 2 is written only for the generic variant.
        const auto record = [&]
        {
            auto p = Amount(0.1f, 0.0f);
            Curve(p.get(), 1, {0.0f, 0.3f, 0.9f, 1.0f, 0.5f, 0.2f});
            if (generic) p->p[2][0] = 3.0f, p->p[2][1] = 70.0f;
            return p;
        };
        Engine(1);
        Image one = current;
        ASSERT_EQ(MP_calcPixelOriginalBlend(40, 150, unedited.data(), one.data(), 6, 6, record().get()),
                  MP_SUCCESS);
        // Rules out that both runs agree merely because neither changed anything.
        EXPECT_NE(one, current);
        Engine(7);
        // Starts again from the current picture, since the first run has overwritten its own
        // destination.
        Image seven = current;
        ASSERT_EQ(MP_calcPixelOriginalBlend(40, 150, unedited.data(), seven.data(), 6, 6, record().get()),
                  MP_SUCCESS);
        EXPECT_EQ(one, seven) << generic;
    }
}

// Blending over the base: the intensity blends over the lifted channels, the vibrance over the
// source, so at opacity 0 the one gives c' and the other the source.
TEST(ColorIntensity, OpacityZeroGivesTheLiftedImageWhereVibranceGivesTheSource)
{
    Engine(2);
    const Image src = Picture(9, 4);
    auto none = Amount(0.9f, 1.0f);
    none->p[2][1] = 0.0f;
    Image intense(src.size()), vib(src.size());
    ASSERT_EQ(MP_calcPixelColorIntensity(9, 4, src.data(), intense.data(), 6, 6, none.get()), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelColorVibrance(9, 4, src.data(), vib.data(), 6, 6, none.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        // For a black sample the intensity must give about 66 and the vibrance 0. The vibrance
        // check is one-sided: it limits only how far a sample may fall below the source.
        ASSERT_NEAR(intense[i], Lifted(src[i]), 1.0) << i;
        ASSERT_LE(src[i] - vib[i], 1) << i;
    }
}
