#include "engine/colour/lightshadow.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace TmTest;

namespace
{
// Limit, clip, lights, shadows; the neutral record is (1, 0, 0.5, 0.5).
std::unique_ptr<Params> LightShadow(float limit, float clip, float lights, float shadows)
{
    auto p = Record(4);
    p->p[0][0] = limit;
    p->p[1][0] = clip;
    p->p[2][0] = lights;
    p->p[3][0] = shadows;
    return p;
}

// One row of grey pixels at the given levels.
Image Greys(std::initializer_list<int> levels)
{
    Image img;
    for (int v : levels)
        img.insert(img.end(), 3, static_cast<std::uint16_t>(v));
    return img;
}

Image Apply(const Image& src, Params* p)
{
    Image out(src.size(), 7);
    const int w = static_cast<int>(src.size() / 3);
    EXPECT_EQ(MP_calcPixelLightShadow(w, 1, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}
} // namespace

TEST(LightShadow, LimitClipAndLightsShapeTheirEnds)
{
    Engine(2);
    // Neutral: black is lifted to 32 by the shadow curve's floor, white stays.
    const Image neutral = Apply(Greys({0, 65535}), LightShadow(1.0f, 0.0f, 0.5f, 0.5f).get());
    EXPECT_EQ(neutral, Greys({32, 65535}));

    // Limit 0: white is scaled to luminance 0.5 before the (neutral) curves.
    const Image limited = Apply(Greys({65535}), LightShadow(0.0f, 0.0f, 0.5f, 0.5f).get());
    for (std::uint16_t v : limited)
        EXPECT_NEAR(v, 32767, 2);

    // Clip 1: everything below luminance 0.5 goes black, then the shadow floor lifts it a little
    // (h = 0.3 at 0.4); brighter greys keep their level.
    const Image clipped = Apply(Greys({26214, 39321}), LightShadow(1.0f, 1.0f, 0.5f, 0.5f).get());
    EXPECT_EQ(clipped[0], 19);
    EXPECT_NEAR(clipped[3], 39321, 25);

    // Lights 1: a bright grey goes nearly white, a dark one barely moves.
    const Image lights = Apply(Greys({6554, 58982}), LightShadow(1.0f, 0.0f, 1.0f, 0.5f).get());
    EXPECT_LT(lights[0] - 6554, 800);
    EXPECT_GT(lights[3], 64000);
}

TEST(LightShadow, ShadowsSliderBrightensDarkMoreThanBright)
{
    Engine(2);
    const Image src = Greys({6554, 32768, 58982});
    const Image up = Apply(src, LightShadow(1.0f, 0.0f, 0.5f, 1.0f).get());
    const Image down = Apply(src, LightShadow(1.0f, 0.0f, 0.5f, 0.0f).get());
    EXPECT_GT(up[0] - src[0], 10000);
    EXPECT_GT(up[0] - src[0], up[6] - src[6]);
    EXPECT_LT(down[0], src[0]);
    EXPECT_LT(down[3], src[3]);
}

TEST(LightShadow, IterativeFormSkipsLimitAndClipAndNeedsBothBuffers)
{
    Engine(3);
    const int w = 20, h = 9;
    const Image src = Picture(w, h);
    Image pre(src.size(), 5);
    const int extra = 0;

    Image out(src.size(), 7);
    auto p = LightShadow(0.0f, 1.0f, 0.7f, 0.4f);
    EXPECT_EQ(MP_LightShadowForIterTM(w, h, src.data(), out.data(), 6, 6, p.get(), nullptr, pre.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_LightShadowForIterTM(w, h, src.data(), out.data(), 6, 6, p.get(), &extra, nullptr),
              MP_ZEROPOINTER);
    EXPECT_EQ(out, Image(src.size(), 7));

    ASSERT_EQ(MP_LightShadowForIterTM(w, h, src.data(), out.data(), 6, 6, p.get(), &extra, pre.data()),
              MP_SUCCESS);
    Image plain(src.size());
    ASSERT_EQ(MP_calcPixelLightShadow(w, h, src.data(), plain.data(), 6, 6,
                                      LightShadow(1.0f, 0.0f, 0.7f, 0.4f).get()),
              MP_SUCCESS);
    EXPECT_EQ(out, plain);
    // Without pre-filter flags the caller's buffer is left alone.
    EXPECT_EQ(pre, Image(src.size(), 5));

    // With them the luminance weights come from the pre-filter, written into the caller's buffer.
    MP_UI_SetPreFilterFlags(0x100);
    ASSERT_EQ(MP_LightShadowForIterTM(w, h, src.data(), out.data(), 6, 6, p.get(), &extra, pre.data()),
              MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelLightShadow(w, h, src.data(), plain.data(), 6, 6,
                                      LightShadow(1.0f, 0.0f, 0.7f, 0.4f).get()),
              MP_SUCCESS);
    MP_UI_SetPreFilterFlags(0);
    EXPECT_NE(pre, Image(src.size(), 5));
    EXPECT_EQ(out, plain);
}

TEST(ColorLightShadow, GreysStayAndTheLightSliderSpreadsBrightColours)
{
    Engine(2);
    auto p = Record(2);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.0f;
    const Image greys = Greys({0, 3000, 20000, 32767, 50000, 65535});
    Image out(greys.size());
    ASSERT_EQ(MP_calcPixelColorLightShadow(6, 1, greys.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    for (std::size_t i = 0; i < greys.size(); ++i)
        EXPECT_LE(greys[i] - out[i], 1) << i;

    // A colour at exactly Y = 32767 (with the 14-bit weights) takes the light branch at a weight
    // of practically 0 and stays.
    Image edge = {40000, 0, 20000};
    while (((edge[0] * 4915 + edge[1] * 9666 + edge[2] * 1802) >> 14) < 32767)
        ++edge[1];
    ASSERT_EQ((edge[0] * 4915 + edge[1] * 9666 + edge[2] * 1802) >> 14, 32767);
    Image edgeOut(3);
    ASSERT_EQ(MP_calcPixelColorLightShadow(1, 1, edge.data(), edgeOut.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_LE(MaxDifference(edge, edgeOut), 2);

    // A bright colour spreads at light slider 1 and gathers at 0; its channel sum stays.
    const Image bright = {50000, 40000, 30000};
    for (float v : {0.0f, 1.0f})
    {
        p->p[0][0] = v;
        Image o(3);
        ASSERT_EQ(MP_calcPixelColorLightShadow(1, 1, bright.data(), o.data(), 6, 6, p.get()), MP_SUCCESS);
        const int spread = o[0] - o[2];
        EXPECT_TRUE(v > 0.5f ? spread > 20000 + 1000 : spread < 20000 - 1000) << v << ": " << spread;
        EXPECT_NEAR(o[0] + o[1] + o[2], 120000, 4) << v;
    }
}
