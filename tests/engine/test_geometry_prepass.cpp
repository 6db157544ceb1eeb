// The load pre-pass: neutral values give the source, the matrices' results are clamped, and in a
// panorama the first column's window reaches round to the last.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/geometry/prepass.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
// Rows 3 and 4 each hold a 3 × 3 matrix, with entries 0, 4 and 8 on the diagonal. Both have to be
// the identity for the source to come through.
std::unique_ptr<Params> Neutral()
{
    auto p = Record(10);
    for (int i = 0; i < 3; ++i)
        p->p[3][4 * i] = p->p[4][4 * i] = 1.0f;
    return p;
}
} // namespace

TEST(CombinedPrePass, NeutralValuesGiveTheSourceAndTheMatricesClamp)
{
    Engine(3);
    const int w = 21, h = 70;
    const Image src = Picture(w, h);
    auto p = Neutral();
    EXPECT_EQ(ApplyHead(MP_calcPixelCombinedPrePass, src, w, h, p.get()), src);

    // 30000 × 3 = 90000 has to stop at 65535; cut to 16 bits it would wrap to 24464.
    p->p[3][0] = p->p[3][4] = p->p[3][8] = 3.0f;
    for (std::uint16_t v :
         ApplyHead(MP_calcPixelCombinedPrePass, Uniform(w, h, 30000, 40000, 50000), w, h, p.get()))
        ASSERT_EQ(v, 65535);
    // Negative products stop at 0 in the same way.
    p->p[3][0] = p->p[3][4] = p->p[3][8] = -1.0f;
    for (std::uint16_t v : ApplyHead(MP_calcPixelCombinedPrePass, src, w, h, p.get()))
        ASSERT_EQ(v, 0);

    // White values move the channels apart; shadow deepening darkens only dark pixels.
    p = Neutral();
    p->p[2][0] = 0.2f;
    const Image warm =
        ApplyHead(MP_calcPixelCombinedPrePass, Uniform(w, h, 20000, 20000, 20000), w, h, p.get());
    EXPECT_LT(warm[0], warm[1]);
    p = Neutral();
    p->p[1][0] = 1.0f;
    const Image deep = ApplyHead(MP_calcPixelCombinedPrePass, Uniform(w, h, 8000, 8000, 8000), w, h, p.get());
    EXPECT_LT(deep[0], 8000);
    EXPECT_EQ(ApplyHead(MP_calcPixelCombinedPrePass, Uniform(w, h, 50000, 50000, 50000), w, h, p.get())[0],
              50000);
}

TEST(CombinedPrePass, FlatAreasSmoothAndThePanoramaWraps)
{
    Engine(2);
    const int w = 12, h = 8;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[PixelAt(w, w - 1, y) + c] = 20400;
    auto p = Neutral();
    p->p[0][0] = 1.0f;
    EXPECT_EQ(ApplyHead(MP_calcPixelCombinedPrePass, Uniform(w, h, 20000, 20000, 20000), w, h, p.get()),
              Uniform(w, h, 20000, 20000, 20000));
    const Image plain = ApplyHead(MP_calcPixelCombinedPrePass, src, w, h, p.get());
    // Column 0 is eleven columns away from the bright one, so its window does not reach it. With
    // the panorama on, column 11 becomes its left neighbour.
    EXPECT_EQ(plain[PixelAt(w, 0, 3)], 20000);
    EXPECT_GT(plain[PixelAt(w, w - 2, 3)], 20000); // pulled towards the brighter neighbour
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = ApplyHead(MP_calcPixelCombinedPrePass, src, w, h, p.get());
    // The switch is global, so it is put back for the tests that follow.
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(wrapped[PixelAt(w, 0, 3)], 20000);
}
