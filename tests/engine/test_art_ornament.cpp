// The ornament: repeatable and varied by p[6][0], the eightfold symmetry of a square picture, the
// fast mix at a full mask, a single point, the decay, and one thread against eight.
#include "engine/art/ornament.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Ornament(float length, float variation = 0.3f, float decay = 0.5f)
{
    auto p = Record(8);
    p->p[0][0] = length;
    p->p[1][0] = 0.05f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.4f;
    p->p[5][0] = decay;
    p->p[6][0] = variation;
    p->p[7][2] = 0.0f;
    p->p[7][3] = 0.0f;
    p->p[7][4] = 0.0f;
    return p;
}
} // namespace

// The same sliders give the same ornament on any thread count; another variation, or another
// decay, gives another one.
TEST(Ornament, RepeatableAndVaried)
{
    const int w = 64, h = 48;
    const Image src = Picture(w, h);
    Engine(8);
    const Image first = ApplyHead(MP_calcPixelOrnament, src, w, h, Ornament(0.02f).get());
    EXPECT_NE(first, src);
    Engine(1);
    EXPECT_EQ(ApplyHead(MP_calcPixelOrnament, src, w, h, Ornament(0.02f).get()), first);
    EXPECT_NE(ApplyHead(MP_calcPixelOrnament, src, w, h, Ornament(0.02f, 0.7f).get()), first);
    EXPECT_NE(ApplyHead(MP_calcPixelOrnament, src, w, h, Ornament(0.02f, 0.3f, 0.0f).get()), first);
}

// On a square, uniform picture the result is the same under both mirrors and the diagonal.
TEST(Ornament, SquarePictureIsSymmetric)
{
    Engine(3);
    const int s = 50;
    const Image out =
        ApplyHead(MP_calcPixelOrnament, Uniform(s, s, 40000, 40000, 40000), s, s, Ornament(0.03f).get());
    EXPECT_NE(out, Uniform(s, s, 40000, 40000, 40000));
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
        {
            const std::uint16_t v = out[PixelAt(s, x, y)];
            ASSERT_EQ(v, out[PixelAt(s, s - 1 - x, y)]) << x << " " << y;
            ASSERT_EQ(v, out[PixelAt(s, x, s - 1 - y)]) << x << " " << y;
            ASSERT_EQ(v, out[PixelAt(s, y, x)]) << x << " " << y;
        }
}

// At a stamp's centre the mask is 65,535: with a black colour the fast mix leaves 1/16,384 of the
// source, 40000 >> 14 = 2, and nothing darker anywhere.
TEST(Ornament, FullMaskLeavesOneSixteenThousandthOfTheSource)
{
    Engine(3);
    const int w = 60, h = 40;
    auto p = Ornament(0.05f);
    p->p[1][0] = 1.0f; // 50 pixels wide: some stamp centre falls within 0.2 pixels of a pixel
    const Image out = ApplyHead(MP_calcPixelOrnament, Uniform(w, h, 40000, 40000, 40000), w, h, p.get());
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), 2);
}

// A length of 0 gives one point, at the thin end of the line: no stamp, the picture as it was.
TEST(Ornament, ZeroLengthIsOnePointAndDrawsNothing)
{
    Engine(3);
    const int w = 30, h = 20;
    const Image src = Picture(w, h);
    EXPECT_EQ(ApplyHead(MP_calcPixelOrnament, src, w, h, Ornament(0.0f).get()), src);
}
