#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/masks/maskgen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

using Plane = std::vector<std::uint16_t>;

constexpr int kW = 16;
constexpr int kH = 8;

// Left half one colour, right half another.
Plane Halves(const std::uint16_t (&left)[3], const std::uint16_t (&right)[3])
{
    Plane image(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i)
        for (int c = 0; c < 3; ++c)
            image[3 * i + c] = (i % kW) < kW / 2 ? left[c] : right[c];
    return image;
}

Params Record()
{
    Params params{};
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.previewscalingfactor = 1.0f;
    return params;
}

const std::uint16_t kSkin[3] = {65535, 54066, 42598}; // hue 30 degrees, saturation 0.35
const std::uint16_t kBlue[3] = {13107, 19660, 58981};
const std::uint16_t kGrass[3] = {20000, 52000, 15000};

class MaskGenerators : public ::testing::Test
{
protected:
    void SetUp() override { MP_AllocWorkBuffers(kW, kH); }
    void TearDown() override { MP_FreeWorkBuffers(); }

    std::uint16_t Mask(int x, int y) const { return MP_GetWorkMask()[y * kW + x]; }
};

} // namespace

TEST_F(MaskGenerators, LikelihoodMasksCoverTheirColourOnly)
{
    Plane image = Halves(kSkin, kBlue);
    const Plane before = image;
    Params params = Record();
    params.p[0][0] = 0.75f;
    ASSERT_EQ(MP_calcPixelMaskSkin(kW, kH, image.data(), image.data(), 6, 6, &params), 0);
    EXPECT_EQ(image, before);
    for (int y = 0; y < kH; ++y)
    {
        EXPECT_GT(Mask(0, y), 65000);
        EXPECT_GT(Mask(kW / 2 - 2, y), 65000);
        EXPECT_EQ(Mask(kW / 2 + 1, y), 0);
        EXPECT_EQ(Mask(kW - 1, y), 0);
    }

    MP_FreeWorkBuffers();
    MP_AllocWorkBuffers(kW, kH);
    Plane grass = Halves(kBlue, kGrass);
    params.p[0][0] = 0.95f;
    ASSERT_EQ(MP_calcPixelMaskGrass(kW, kH, grass.data(), grass.data(), 6, 6, &params), 0);
    EXPECT_EQ(Mask(0, 3), 0);
    EXPECT_GT(Mask(kW - 1, 3), 30000);
}

TEST_F(MaskGenerators, NewMaskIntersectsTheAccumulatedOne)
{
    std::fill(MP_GetWorkMask(), MP_GetWorkMask() + kW * kH, 30000);
    Plane image = Halves(kSkin, kBlue);
    Params params = Record();
    params.p[0][0] = 0.75f;
    ASSERT_EQ(MP_calcPixelMaskSkin(kW, kH, image.data(), image.data(), 6, 6, &params), 0);
    EXPECT_EQ(Mask(0, 0), 30000);
    EXPECT_EQ(Mask(kW - 1, 0), 0);
    EXPECT_GT(MP_GetWorkMask2()[0], 65000);
}

TEST_F(MaskGenerators, ColourMaskIsFullOnTheTargetColour)
{
    Plane image = Halves(kSkin, kBlue);
    Params params = Record();
    params.p[0][0] = 0.5f; // linear curve
    params.p[2][0] = 0.5f; // no brightness lift
    params.p[5][2] = kBlue[0] / 65535.0f;
    params.p[5][3] = kBlue[1] / 65535.0f;
    params.p[5][4] = kBlue[2] / 65535.0f;
    ASSERT_EQ(MP_calcPixelMaskColor(kW, kH, image.data(), image.data(), 6, 6, &params), 0);
    EXPECT_EQ(Mask(0, 0), 0);
    EXPECT_EQ(Mask(kW - 1, kH - 1), 65532);
}

TEST_F(MaskGenerators, GradationMaskFollowsItsCurveOverTheLuminance)
{
    Plane ramp(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i)
        ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] =
            static_cast<std::uint16_t>(i * 65535 / (kW * kH - 1));
    Params params = Record();
    params.p[1][0] = 0.5f;
    const float rise[6] = {0, 0.1f, 0.35f, 0.65f, 0.9f, 1};
    for (int i = 0; i < 6; ++i)
    {
        params.p[4][2 * i] = 0.2f * static_cast<float>(i);
        params.p[4][2 * i + 1] = rise[i];
    }
    ASSERT_EQ(MP_calcPixelMaskGradation(kW, kH, ramp.data(), ramp.data(), 6, 6, &params), 0);
    const std::uint16_t* mask = MP_GetWorkMask();
    EXPECT_EQ(mask[0], 0);
    EXPECT_EQ(mask[kW * kH - 1], 65532);
    for (int i = 1; i < kW * kH; ++i)
        ASSERT_GE(mask[i], mask[i - 1]) << i;
    EXPECT_NEAR(mask[kW * kH / 2], 32766, 3000);
}

TEST(MaskGeneratorsWithoutWorkBuffers, ReturnZeroPointerAndChangeNothing)
{
    MP_FreeWorkBuffers();
    Plane image = Halves(kSkin, kBlue);
    const Plane before = image;
    Params params = Record();
    params.p[3][0] = 1.0f; // would show the mask
    for (MP_EffectHead head :
         {MP_calcPixelMaskColor, MP_calcPixelMaskGradation, MP_calcPixelMaskSkin, MP_calcPixelMaskGrass})
        EXPECT_EQ(head(kW, kH, image.data(), image.data(), 6, 6, &params), -2);
    EXPECT_EQ(image, before);
}

// The luminance masks build their luminance in the second mask and overwrite it in place; the
// masks and the shown overlay must not depend on the thread count and keep their pinned bytes.
TEST(LuminanceMasks, SameBytesAtEveryThreadCount)
{
    constexpr int w = 97, h = 61;
    Plane image(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t seed = 12345;
    for (std::uint16_t& v : image)
    {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(seed >> 16);
    }
    Params params = Record();
    // Colour mask: curve, blur of five pixels, brightness; gradation mask: blur of five pixels,
    // brightness, invert flag, half the mask shown in the picture.
    params.p[0][0] = 0.1f;
    params.p[1][0] = 0.1f;
    params.p[2][0] = 0.5f;
    params.p[3][0] = 0.5f;
    params.p[5][2] = 0.8f; // the colour mask's target
    params.p[5][3] = 0.4f;
    params.p[5][4] = 0.2f;
    for (int i = 0; i < 6; ++i)
    {
        params.p[4][2 * i] = 0.2f * static_cast<float>(i);
        params.p[4][2 * i + 1] = i % 2 ? 0.9f : 0.2f;
    }
    const auto hash = [](const std::uint16_t* v, std::size_t n)
    {
        std::uint64_t x = 14695981039346656037ull;
        for (std::size_t i = 0; i < n; ++i)
            x = (x ^ v[i]) * 1099511628211ull;
        return x;
    };
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    struct Case
    {
        MP_EffectHead head;
        std::uint64_t mask;
        std::uint64_t picture;
    };
    for (const Case& c : {Case{MP_calcPixelMaskColor, 0xab7af8b51df50a9bull, 0x3fa708c03d561fd4ull},
                          Case{MP_calcPixelMaskGradation, 0xfd3a85f2fd88703full, 0x7349ac821365ec4eull}})
        for (int threads : {1, 3, 8})
        {
            MP_SetThreadCount(threads);
            MP_AllocWorkBuffers(w, h);
            Plane picture = image;
            Params record = params;
            ASSERT_EQ(c.head(w, h, picture.data(), picture.data(), 6, 6, &record), MP_SUCCESS);
            EXPECT_EQ(hash(MP_GetWorkMask(), pixels), c.mask) << threads;
            EXPECT_EQ(hash(picture.data(), picture.size()), c.picture) << threads;
            MP_FreeWorkBuffers();
        }
    MP_SetThreadCount(1);
}
