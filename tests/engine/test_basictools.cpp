#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/detail/basictools.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> ToolsRecord(float brightness, float contrast, float gamma, float curve)
{
    auto p = Record(4);
    p->p[0][0] = brightness;
    p->p[1][0] = contrast;
    p->p[2][0] = gamma;
    Curve(p.get(), 3, {curve, curve, curve, curve, curve, curve});
    return p;
}

Image RunHead(const Image& src, int w, int h, Params* p)
{
    Image out(src.size(), 1);
    EXPECT_EQ(MP_calcPixelBasicTools(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}
} // namespace

// Neutral sliders under any curve, and any sliders under a curve of 0, leave the picture up to
// the truncating store.
TEST(BasicTools, NeutralSlidersOrCurveZeroKeepThePicture)
{
    Engine(3);
    const Image src = Picture(16, 9);
    const struct
    {
        float brightness, contrast, gamma, curve;
    } cases[] = {{0.5f, 0.5f, 0.5f, 1.0f},
                 {0.5f, 0.5f, 0.5f, 0.3f},
                 {0.5f, 0.5f, 0.5f, 0.0f},
                 {0.9f, 0.1f, 0.2f, 0.0f},
                 {0.0f, 1.0f, 1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_LE(
            MaxDifference(RunHead(src, 16, 9, ToolsRecord(c.brightness, c.contrast, c.gamma, c.curve).get()),
                          src),
            1)
            << c.brightness << " " << c.contrast << " " << c.gamma << " " << c.curve;
}

TEST(BasicTools, ContrastZeroGivesMiddleGrey)
{
    Engine(2);
    const Image src = Picture(8, 8);
    EXPECT_EQ(RunHead(src, 8, 8, ToolsRecord(0.5f, 0.0f, 0.5f, 1.0f).get()), Image(src.size(), 32767));
}

// Full brightness pushes every channel past 1; it is held at 1 before the gamma table is read.
TEST(BasicTools, BrightnessIsClampedBeforeTheGamma)
{
    Engine(2);
    const Image src = Picture(8, 8);
    for (float gamma : {0.75f, 0.25f})
        for (std::uint16_t v : RunHead(src, 8, 8, ToolsRecord(1.0f, 0.5f, gamma, 1.0f).get()))
            ASSERT_GE(v, 65534) << gamma;
}

// Gamma alone: the power curve with exponent (1 - g) * 1.99 + 0.005, squared from 1 up.
TEST(BasicTools, GammaFollowsThePowerCurve)
{
    Engine(2);
    const Image src = {16384, 32768, 49152};
    for (float gamma : {0.25f, 0.75f})
    {
        const float e0 = (1.0f - gamma) * 1.99f + 0.005f;
        const double e = e0 < 1.0f ? e0 : e0 * e0;
        const Image out = RunHead(src, 1, 1, ToolsRecord(0.5f, 0.5f, gamma, 1.0f).get());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(out[i], 65535.0 * std::pow(src[i] / 65535.0, e), 2.0) << gamma;
    }
}
