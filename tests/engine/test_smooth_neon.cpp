// Neon light: a mask of the pixels whose colour points the way of the neon colour, blurred, adds
// that colour over the picture darkened by a power curve.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/smooth/neon.h"
#include "engine/tonemap/blend.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
// Glow g, radius r, darkening d, neon colour (nr, ng, nb); layer block 4 at full opacity.
std::unique_ptr<Params> Neon(float g, float r, float d, float nr, float ng, float nb)
{
    auto p = Record(4);
    p->p[0][0] = g;
    p->p[1][0] = r;
    p->p[2][0] = d;
    p->p[3][2] = nr;
    p->p[3][3] = ng;
    p->p[3][4] = nb;
    return p;
}
} // namespace

TEST(NeonLight, WithoutGlowOnlyThePowerCurveActs)
{
    Engine(3);
    const int w = 23, h = 9;
    const Image src = Picture(w, h);
    for (float opacity : {100.0f, 80.0f})
    {
        auto p = Neon(0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.0f);
        p->p[4][1] = opacity;
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelNeonLight, src, w, h, p.get()), src), 1) << opacity;
    }
    // Exponent 11: mid grey falls to 0.5^11, white stays.
    auto p = Neon(0.0f, 0.5f, 1.0f, 1.0f, 0.0f, 0.0f);
    const Image out = ApplyRow(MP_calcPixelNeonLight, {32768, 65535, 0}, p.get());
    EXPECT_NEAR(out[0], std::pow(32768 / 65535.0, 11.0) * 65535.0, 1.0);
    EXPECT_EQ(out[1], 65535);
    EXPECT_EQ(out[2], 0);
}

TEST(NeonLight, MaskMeasuresTheColourDirection)
{
    Engine(1);
    auto p = Neon(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    // Neon red itself (the neon colour's own direction), neutral grey, black, a darker red.
    const Image pixels = {65535, 0, 0, 30000, 30000, 30000, 0, 0, 0, 20000, 0, 0};
    std::vector<std::uint16_t> mask(4);
    MP_TaskContext c;
    c.width = 4;
    c.height = 1;
    c.source = pixels.data();
    c.luminance = mask.data();
    c.amount[0] = 1.0f;
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;
    tfp.y_start = 0;
    tfp.y_end = 1;
    MP_TaskNeonLightMask(tfp);
    EXPECT_GE(mask[0], 32760);
    EXPECT_EQ(mask[1], 0);
    EXPECT_EQ(mask[2], 0); // black counts as grey
    EXPECT_GT(mask[3], 32000);
}

TEST(NeonLight, GlowSpreadsAtLeastOnePixelAndSaturatesAtOne)
{
    Engine(2);
    const int w = 9, h = 1;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    src[PixelAt(w, 4, 0)] = 60000;
    src[PixelAt(w, 4, 0) + 1] = src[PixelAt(w, 4, 0) + 2] = 0;
    // Radius 0 on a tiny picture: two passes of radius 1 reach two pixels either side.
    auto p = Neon(0.3f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    const Image out = ApplyHead(MP_calcPixelNeonLight, src, w, h, p.get());
    EXPECT_GT(out[PixelAt(w, 5, 0)], 20000);
    EXPECT_GT(out[PixelAt(w, 6, 0)], 20000);
    EXPECT_LE(std::abs(out[PixelAt(w, 7, 0)] - 20000), 1);
    EXPECT_LE(std::abs(out[PixelAt(w, 5, 0) + 1] - 20000), 1); // green: the neon colour has none
    // A strong glow over pixels of the neon direction drives every channel with a neon component
    // to white.
    auto strong = Neon(1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f);
    const Image full = ApplyHead(MP_calcPixelNeonLight, Uniform(w, h, 65535, 0, 32768), w, h, strong.get());
    for (int x = 0; x < w; ++x)
    {
        EXPECT_EQ(full[PixelAt(w, x, 0)], 65535);
        EXPECT_EQ(full[PixelAt(w, x, 0) + 1], 0);
        EXPECT_EQ(full[PixelAt(w, x, 0) + 2], 65535);
    }
}
