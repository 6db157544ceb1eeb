#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/lighttuner.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TmTest;

namespace
{
// A light tuner record with the kernel rows the runner fills for its radius.
std::unique_ptr<Params> Tuner(float radius, float exponent, float lightX, float lightY)
{
    auto p = Record(3);
    p->p[0][0] = radius;
    p->p[1][0] = exponent;
    p->p[2][0] = lightX;
    p->p[2][1] = lightY;
    MP_CalcDiscKernel(std::max(1, static_cast<int>(radius * 50.0f)), p.get());
    return p;
}
} // namespace

TEST(TmLightTuner, FlatImageTakesTheFactorOfItsLight)
{
    Engine(3);
    struct Case
    {
        float exponent, lightX, radius;
        std::uint16_t grey;
        double factor;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 0.1f, 20000, 1.0005},            // light straight at the image: 1 + E / 2
        {0.5f, 0.5f, 0.1f, 20000, 1.5005},            //
        {1.0f, 0.5f, 0.0f, 40000, 65535.0 / 40000.0}, // 2.0005, stopped at full scale; radius 1
        {0.4995f, 1.0f, 0.1f, 40000, 1.5 * 0.1 / std::sqrt(0.0725)}, // lightx 0.25: about 0.557
    };
    for (const Case& c : cases)
    {
        const Image src = Uniform(23, 17, c.grey, c.grey, c.grey);
        auto p = Tuner(c.radius, c.exponent, c.lightX, 0.5f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelLightTuner(23, 17, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], std::min(65535.0, c.grey * c.factor), 2.0) << c.exponent << " " << i;
    }
}

// A slope facing the light is brighter than one facing away; panorama wraps the columns.
TEST(TmLightTuner, SlopesFacingTheLightAreBrighter)
{
    Engine(2);
    const int w = 40, h = 9;
    Image ramp(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                ramp[(static_cast<std::size_t>(y) * w + x) * 3 + k] =
                    static_cast<std::uint16_t>(10000 + 1000 * x);
    // The luminance rises to the right: the slope faces the light from the left (lightx < 0).
    Image left(ramp.size()), right(ramp.size());
    auto p = Tuner(0.08f, 0.5f, 0.0f, 0.5f);
    MP_calcPixelLightTuner(w, h, ramp.data(), left.data(), 6, 6, p.get());
    p = Tuner(0.08f, 0.5f, 1.0f, 0.5f);
    MP_calcPixelLightTuner(w, h, ramp.data(), right.data(), 6, 6, p.get());
    const std::size_t mid = (4 * w + 20) * 3;
    EXPECT_GT(left[mid], right[mid] + 1000);

    // In panorama mode the first column sees the bright last columns as its left neighbours.
    Image cut(ramp.size()), wrapped(ramp.size());
    MP_calcPixelLightTuner(w, h, ramp.data(), cut.data(), 6, 6, p.get());
    MP_UI_SetPanoramaMode(1);
    MP_calcPixelLightTuner(w, h, ramp.data(), wrapped.data(), 6, 6, p.get());
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(cut[(4 * w) * 3], wrapped[(4 * w) * 3]);
    EXPECT_EQ(cut[mid], wrapped[mid]);
}

// A radius past the weight tables and half widths past a panorama's width stay inside the tables.
TEST(TmLightTuner, OversizedRadiusAndRowsStayInsideTheTables)
{
    Engine(2);
    const Image src = Picture(9, 12);
    auto huge = Tuner(9.98f, 0.5f, 0.7f, 0.2f); // radius 499
    Image limit(src.size()), beyond(src.size());
    ASSERT_EQ(MP_calcPixelLightTuner(9, 12, src.data(), limit.data(), 6, 6, huge.get()), MP_SUCCESS);
    huge->p[0][0] = 40.0f; // radius 2000 from a preset
    ASSERT_EQ(MP_calcPixelLightTuner(9, 12, src.data(), beyond.data(), 6, 6, huge.get()), MP_SUCCESS);
    EXPECT_EQ(beyond, limit);

    auto wide = Tuner(0.1f, 0.5f, 0.7f, 0.2f);
    for (short& half : wide->lx)
        half = 300;
    MP_UI_SetPanoramaMode(1);
    Image a(src.size()), b(src.size());
    EXPECT_EQ(MP_calcPixelLightTuner(9, 12, src.data(), a.data(), 6, 6, wide.get()), MP_SUCCESS);
    for (short& half : wide->lx)
        half = 9;
    MP_calcPixelLightTuner(9, 12, src.data(), b.data(), 6, 6, wide.get());
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(a, b) << "half widths above the width count as the width";

    // Rows wider than the weight tables count as the widest they hold.
    const Image wideSrc = Picture(1100, 3);
    Image c(wideSrc.size()), d(wideSrc.size());
    for (short& half : wide->lx)
        half = 700;
    MP_calcPixelLightTuner(1100, 3, wideSrc.data(), c.data(), 6, 6, wide.get());
    for (short& half : wide->lx)
        half = MP_LIGHTTUNER_MAX_RADIUS;
    MP_calcPixelLightTuner(1100, 3, wideSrc.data(), d.data(), 6, 6, wide.get());
    EXPECT_EQ(c, d);
}
