// The relighting overlays: the light leak and its black and white point, the double exposure's
// window, strength and contrast, the micro structure's weights and slots, the daytime's hours and
// exposure, and the season head as its three colour steps.
#include "engine/colour/bwpoint.h"
#include "engine/colour/lightshadow.h"
#include "engine/colour/mix.h"
#include "engine/colour/palette.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/image/measure.h"
#include "engine/overlays/light.h"
#include "engine/overlays/microstructure.h"
#include "engine/overlays/relight.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace TmTest;

namespace
{
void FillLightSlots()
{
    for (int slot = 110; slot <= 139; ++slot)
        FillRGB48Slot(slot, 16, 16,
                      [](int x, int y, int c)
                      { return std::uint16_t(20000 + x * 2000 + y * 1000 + c * 5000); });
}

// Smooth ramps across the picture, a different one per channel.
Image Ramps(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(5000 + x * 1500 + y * 1000 + c * 6000);
    return img;
}

std::unique_ptr<Params> LightLeak(float strength, float curve)
{
    auto p = Record(6);
    p->p[1][0] = strength;
    p->p[2][0] = p->p[3][0] = 0.5f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    Curve(p.get(), 5, {curve, curve, curve, curve, curve, curve});
    return p;
}
} // namespace

// Without light (strength 0 or a curve of 0) the head gives the source through the automatic
// black and white point; afterwards the record holds only the blocks that step read.
TEST(RelightOverlays, LightWithoutLightIsTheBlackAndWhitePointAndClearsTheRecord)
{
    Engine(2);
    FillLightSlots();
    const int w = 24, h = 16;
    const Image src = Picture(w, h);
    auto plain = Record(0);
    Image expected(src.size());
    MP_GetLuminanceRange(w, h, src.data(), &plain->lummin, &plain->lummax);
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, src.data(), expected.data(), 6, 6, plain.get()), MP_SUCCESS);
    for (const auto& [strength, curve] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}})
    {
        auto p = LightLeak(strength, curve);
        const Image out = ApplyHead(MP_calcPixelStructureLight, src, w, h, p.get());
        EXPECT_LE(MaxDifference(out, expected), 2) << strength << " " << curve;
    }

    auto p = LightLeak(0.8f, 1.0f);
    p->p[6][0] = 2.0f, p->p[6][1] = 80.0f;
    p->p[8][3] = 0.7f;
    Curve(p.get(), 7, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
    float local[MP_MAX_PARAMETERSETS];
    std::memcpy(local, p->p[7], sizeof(local));
    ApplyHead(MP_calcPixelStructureLight, src, w, h, p.get());
    EXPECT_EQ(p->p[0][0], 2.0f);
    EXPECT_EQ(p->p[0][1], 80.0f);
    EXPECT_EQ(std::memcmp(p->p[1], local, sizeof(local)), 0);
    for (int k = 2; k <= 10; ++k)
        for (int j = 0; j < MP_MAX_PARAMETERSETS; ++j)
            ASSERT_EQ(p->p[k][j], 0.0f) << k << "," << j;
    EXPECT_LT(p->lummin, p->lummax);
}

// Saturation 0 makes the light grey: on a black picture every pixel comes out grey.
TEST(RelightOverlays, LightWithoutSaturationIsGrey)
{
    Engine(2);
    FillLightSlots();
    const int w = 20, h = 14;
    const Image black(static_cast<std::size_t>(w) * h * 3, 0);
    auto p = LightLeak(1.0f, 1.0f);
    p->p[3][0] = 0.0f;
    const Image out = ApplyHead(MP_calcPixelStructureLight, black, w, h, p.get());
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 10000);
    for (std::size_t i = 0; i < out.size(); i += 3)
    {
        ASSERT_NEAR(out[i], out[i + 1], 200) << i;
        ASSERT_NEAR(out[i], out[i + 2], 200) << i;
    }
}

// The first picture is the photograph: at full strength, neutral contrast and saturation it shows
// the middle half of itself enlarged two times (through its 8-bit copy); strength or curve 0
// returns the source, contrast 0 flat middle grey.
TEST(RelightOverlays, DoubleExposureWindowStrengthAndContrast)
{
    Engine(3);
    const int w = 32, h = 24;
    const Image src = Ramps(w, h);
    FillOverlaySlots(280, 11);
    MP_AllocTextureSlot(280, w, h, 3, 0); // the photograph's size: copied, not resampled
    auto p = Record(6);
    p->p[1][0] = 1.0f / 0.75f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[4][0] = p->p[4][1] = 0.5f;
    Curve(p.get(), 5, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    const Image out = ApplyHead(MP_calcPixelStructureDouble, src, w, h, p.get());
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[PixelAt(w, x, y) + c], src[PixelAt(w, w / 4 + x / 2, h / 4 + y / 2) + c], 400)
                    << x << "," << y;

    FillOverlaySlots(280, 11);
    p->p[0][0] = 0.5f;
    for (const auto& [strength, curve] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}})
    {
        p->p[1][0] = strength;
        Curve(p.get(), 5, {curve, curve, curve, curve, curve, curve});
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelStructureDouble, src, w, h, p.get()), src), 1);
    }
    p->p[1][0] = 1.0f / 0.75f, p->p[2][0] = 0.0f;
    Curve(p.get(), 5, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    for (std::uint16_t v : ApplyHead(MP_calcPixelStructureDouble, src, w, h, p.get()))
        ASSERT_NEAR(v, 32767, 1);
}

// The bands of the colour textures: hue 30 lies half in red and half in yellow.
TEST(RelightOverlays, MicroStructureHueBands)
{
    float w[6];
    MP_MicroStructureHueWeights(30.0f, w);
    EXPECT_NEAR(w[0], 0.4545f, 1e-4f);
    EXPECT_NEAR(w[1], 0.4545f, 1e-4f);
    for (int n = 2; n < 6; ++n)
        EXPECT_EQ(w[n], 0.0f) << n;
    MP_MicroStructureHueWeights(0.0f, w);
    EXPECT_EQ(w[0], 1.0f);
    MP_MicroStructureHueWeights(300.0f, w);
    EXPECT_EQ(w[5], 1.0f);
    EXPECT_EQ(w[0], 0.0f);
}

// Gain 0 and a flat picture return the source; the seven slots are all needed.
TEST(RelightOverlays, MicroStructureNeedsItsSevenSlots)
{
    Engine(2);
    const int w = 20, h = 16;
    FillOverlaySlots(1000, 6);
    auto p = Record(9);
    p->p[1][0] = 0.8f;
    for (int k = 2; k <= 8; ++k)
        p->p[k][0] = 0.7f;
    const Image src = Picture(w, h);
    EXPECT_GT(MaxDifference(ApplyHead(MP_calcPixelAddMicroStructure, src, w, h, p.get()), src), 100);
    const Image flat = Uniform(w, h, 30000, 20000, 10000);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelAddMicroStructure, flat, w, h, p.get()), flat), 1);
    p->p[1][0] = 0.0f;
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelAddMicroStructure, src, w, h, p.get()), src), 1);

    MP_AllocTextureSlot(1004, 0, 0, 3, 0);
    Image out(src.size(), 9);
    EXPECT_EQ(MP_calcPixelAddMicroStructure(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 9));
}

// The day slider's end is hour 23.9976, its middle almost noon; a picture of mean luminance 0.5
// keeps its exposure (with the relight curve at 0 nothing else acts but the 15-bit mix), and the
// generic task relights as the fast one does.
TEST(RelightOverlays, DaytimeHoursExposureAndTasks)
{
    EXPECT_NEAR(MP_DaytimeHour(1.0f), 23.9976f, 1e-4f);
    EXPECT_NEAR(MP_DaytimeHour(0.5f), 11.9988f, 1e-4f);
    Engine(2);
    // Whole 4 x 4 blocks, and a grey whose estimate (8-bit weights adding up to 255/256) is 0.5.
    const int w = 16, h = 12;
    ASSERT_FLOAT_EQ(MP_UI_GetAverageLuminance(w, h, Uniform(w, h, 32897, 32897, 32897).data()), 0.5f);
    const Image grey = Uniform(w, h, 32897, 32897, 32897);
    auto p = Record(2);
    p->p[0][0] = 0.3f;
    Curve(p.get(), 1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelDaytime, grey, w, h, p.get()), grey), 2);

    const Image src = Picture(w, h);
    Curve(p.get(), 1, {0.3f, 0.6f, 1.0f, 1.0f, 0.8f, 0.5f});
    const Image fast = ApplyHead(MP_calcPixelDaytime, src, w, h, p.get());
    EXPECT_GT(MaxDifference(fast, src), 1000);
    p->p[2][1] = 99.9999f;
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelDaytime, src, w, h, p.get()), fast), 1);
}

// The season head at plain blending is its three colour steps one after the other.
TEST(RelightOverlays, YeartimeIsItsThreeColourSteps)
{
    Engine(2);
    const int w = 20, h = 14;
    const Image src = Picture(w, h);
    auto p = Record(1);
    p->p[0][0] = 0.375f; // season 1.49985: halfway between entries 1 and 2
    const Image out = ApplyHead(MP_calcPixelYeartime, src, w, h, p.get());

    const float s = static_cast<float>(0.375 * 4.0 * 0.9999);
    const float f = s - 1.0f;
    auto season = [f](float a, float b) { return a * (1.0f - f) + b * f; };
    auto q = std::make_unique<Params>(*p);
    const float palette[8][2] = {{0.5f, 0.5f},  {0.55f, 0.57f}, {0.8f, 0.62f}, {0.85f, 0.58f},
                                 {0.55f, 0.5f}, {0.5f, 0.5f},   {0.5f, 0.5f},  {0.5f, 0.5f}};
    for (int k = 0; k < 8; ++k)
        q->p[k][0] = season(palette[k][0], palette[k][1]);
    q->p[8][0] = 0.0f, q->p[8][1] = 100.0f;
    std::memset(q->p[9], 0, sizeof(q->p[9]));
    Image expected(src.size());
    ASSERT_EQ(MP_calcPixelColorPalette(w, h, src.data(), expected.data(), 6, 6, q.get()), MP_SUCCESS);
    q->p[0][0] = season(0.4f, 0.5f);
    Curve(q.get(), 1, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    q->p[2][0] = 0.0f, q->p[2][1] = 100.0f;
    std::memset(q->p[3], 0, sizeof(q->p[3]));
    ASSERT_EQ(MP_calcPixelColorTemperature(w, h, expected.data(), expected.data(), 6, 6, q.get()),
              MP_SUCCESS);
    q->p[0][0] = 1.0f, q->p[1][0] = 0.0f, q->p[2][0] = season(0.45f, 0.5f), q->p[3][0] = 0.5f;
    q->p[4][0] = 0.0f, q->p[4][1] = 100.0f;
    std::memset(q->p[5], 0, sizeof(q->p[5]));
    ASSERT_EQ(MP_calcPixelLightShadow(w, h, expected.data(), expected.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(out, expected);
    EXPECT_NE(out, src);
}
