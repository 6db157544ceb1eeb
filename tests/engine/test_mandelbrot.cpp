/*
 * Renders the Mandelbrot effect into tiny 16-bit RGB images and compares single pixels, or the
 * whole image, with values worked out by hand. PickerParams fills one parameter record for a fixed
 * view, and the tests vary only its opacity. The thread count is global state, so each test sets
 * it back to 1 at the end.
 */
#include "engine/art/mandelbrot.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The position picker's view: 256 iterations around (-0.65, 0), colour (0.5, 0.7, 0.7).
std::unique_ptr<Params> PickerParams(float opacityPercent)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->p[0][0] = 0.0241f;
    p->p[2][0] = 0.25f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][2] = 0.5f;
    p->p[4][3] = 0.7f;
    p->p[4][4] = 0.7f;
    p->p[5][1] = opacityPercent;
    return p;
}
} // namespace

TEST(Mandelbrot, EscapeColourAndInsideBlack)
{
    MP_SetThreadCount(3);
    const int w = 50, h = 40;
    std::vector<std::uint16_t> img(w * h * 3, 1234);
    auto p = PickerParams(100.0f);
    EXPECT_EQ(MP_calcPixelMandelbrot(w, h, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
    // Corner (-2.3, -1.3) escapes after one step: intensity 1 - (0.5 + 1/256).
    const float a = 1.0f - 0.50390625f;
    EXPECT_EQ(img[1], static_cast<int>(a * 65535.0f));
    EXPECT_EQ(img[2], img[1]);
    // Red is scaled by its share of the largest colour channel, with 0.001 added to both: 0.501 /
    // 0.701. So a = 0.49609375 gives 32511 for green and blue but 23235 for red.
    EXPECT_EQ(img[0], static_cast<int>(a * (0.501f / 0.701f) * 65535.0f));
    // The centre row lies on the real axis at -0.65, inside the set.
    const std::size_t centre = (static_cast<std::size_t>(h / 2) * w + w / 2) * 3;
    EXPECT_EQ(img[centre], 0);
    EXPECT_EQ(img[centre + 1], 0);
    MP_SetThreadCount(1);
}

TEST(Mandelbrot, OpacityMixesWithTheSourceAndThreadCountDoesNotMatter)
{
    const int w = 30, h = 20;
    auto full = PickerParams(100.0f);
    std::vector<std::uint16_t> effect(w * h * 3, 0);
    MP_calcPixelMandelbrot(w, h, effect.data(), effect.data(), 6, 6, full.get());

    std::vector<std::uint16_t> white(w * h * 3, 65535), mixed(w * h * 3, 0);
    for (int threads : {1, 4})
    {
        MP_SetThreadCount(threads);
        auto half = PickerParams(50.0f);
        MP_calcPixelMandelbrot(w, h, white.data(), mixed.data(), 6, 6, half.get());
        // Over white at 50 percent, an effect value of 0 becomes 32767.5; the tolerance of 2
        // absorbs rounding.
        for (std::size_t i = 0; i < mixed.size(); ++i)
            ASSERT_NEAR(mixed[i], 0.5 * effect[i] + 0.5 * 65535, 2.0) << threads << " " << i;
    }
    MP_SetThreadCount(1);
}
