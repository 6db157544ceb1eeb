// The halftone raster: white untouched, the dot of a black cell and its radius, softness 0, the
// partial dots along the top and left borders, measuring on the drawn picture in place.
#include "engine/art/halftone.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
// Dot size e = 48 size + 2 at preview scale 1; 1 / 6 gives e = 10 and the raster step u = 10.
constexpr float kStepTen = 1.0f / 6.0f;

std::unique_ptr<Params> HalftoneRecord(float size, float softness, float growth)
{
    auto p = Record(3);
    p->p[0][0] = size;
    p->p[1][0] = softness;
    p->p[2][0] = growth;
    return p;
}

// White with a black square of half-size `half` around (cx, cy) (cut to the picture).
Image WhiteWithBlack(int w, int h, int cx, int cy, int halfX, int halfY)
{
    Image img = Uniform(w, h, 65535, 65535, 65535);
    for (int y = cy - halfY; y <= cy + halfY; ++y)
        for (int x = cx - halfX; x <= cx + halfX; ++x)
            if (x >= 0 && y >= 0 && x < w && y < h)
                for (int k = 0; k < 3; ++k)
                    img[PixelAt(w, x, y) + k] = 0;
    return img;
}

bool Darkened(const Image& out, int w, int x, int y)
{
    return out[PixelAt(w, x, y)] < 65535;
}
} // namespace

TEST(Halftone, WhiteStaysAsItIsWithOrWithoutTheFinishPass)
{
    Engine(3);
    const Image white = Uniform(37, 29, 65535, 65535, 65535);
    EXPECT_EQ(ApplyHead(MP_calcPixelHalftone, white, 37, 29, HalftoneRecord(0.3f, 1.0f, 0.0f).get()), white);
    auto p = HalftoneRecord(0.3f, 1.0f, 0.0f);
    p->p[3][1] = 60.0f;
    EXPECT_EQ(ApplyHead(MP_calcPixelHalftone, white, 37, 29, p.get()), white);
}

TEST(Halftone, ABlackCellDrawsADotOfRadiusOnePointFourTimesItsSize)
{
    Engine(3);
    // The cell at (30, 20) (third row of centres, x = -u, u, 3u ...) measures a black box; its
    // neighbours see one black row or column of their box and stay below the drawing radius. The
    // dot has radius 1.414 e = 14.14, so the white pixels within d^2 < trunc(14.14^2) = 199 of the
    // centre are darkened, nothing else.
    const int w = 60, h = 40, cx = 30, cy = 20;
    const Image src = WhiteWithBlack(w, h, cx, cy, 10, 10);
    const Image out = ApplyHead(MP_calcPixelHalftone, src, w, h, HalftoneRecord(kStepTen, 1.0f, 0.0f).get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool white = src[PixelAt(w, x, y)] == 65535;
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            ASSERT_EQ(out[PixelAt(w, x, y)] != src[PixelAt(w, x, y)], white && d2 < 199) << x << "," << y;
        }
    // Softness 0: the dot scales by 1 everywhere.
    EXPECT_EQ(ApplyHead(MP_calcPixelHalftone, src, w, h, HalftoneRecord(kStepTen, 0.0f, 0.0f).get()), src);
    // Growth slows the dot of a grey cell: the darkening reaches less far at growth 1.
    const Image grey = Uniform(w, h, 30000, 30000, 30000);
    const Image early =
        ApplyHead(MP_calcPixelHalftone, grey, w, h, HalftoneRecord(kStepTen, 1.0f, 0.0f).get());
    const Image late =
        ApplyHead(MP_calcPixelHalftone, grey, w, h, HalftoneRecord(kStepTen, 1.0f, 1.0f).get());
    int darkerEarly = 0;
    for (std::size_t i = 0; i < grey.size(); ++i)
        darkerEarly += early[i] < late[i];
    EXPECT_GT(darkerEarly, static_cast<int>(grey.size() / 3));
}

TEST(Halftone, CentresOnAndOutsideTheBordersDrawPartialDots)
{
    Engine(2);
    const int w = 50, h = 45;
    // Black column 0: the centres at x = -u of the rows y = 20, 60 ... measure it alone and
    // reach 4 columns into the picture, (x + 10)^2 + (y - 20)^2 < 199.
    const Image left = WhiteWithBlack(w, h, 0, h / 2, 0, h);
    const Image fromLeft =
        ApplyHead(MP_calcPixelHalftone, left, w, h, HalftoneRecord(kStepTen, 1.0f, 0.0f).get());
    EXPECT_TRUE(Darkened(fromLeft, w, 4, 20));
    EXPECT_TRUE(Darkened(fromLeft, w, 1, 28));
    EXPECT_FALSE(Darkened(fromLeft, w, 5, 20));
    EXPECT_FALSE(Darkened(fromLeft, w, 1, 29));
    EXPECT_FALSE(Darkened(fromLeft, w, 1, 10));
    // Black rows 0..10: the centres of the row y = 0 measure black and draw half dots down to
    // row 14 below them, none between them.
    const Image top = WhiteWithBlack(w, h, w / 2, 0, w, 10);
    const Image fromTop =
        ApplyHead(MP_calcPixelHalftone, top, w, h, HalftoneRecord(kStepTen, 1.0f, 0.0f).get());
    EXPECT_TRUE(Darkened(fromTop, w, 0, 14));
    EXPECT_TRUE(Darkened(fromTop, w, 20, 14));
    EXPECT_FALSE(Darkened(fromTop, w, 20, 15));
    EXPECT_FALSE(Darkened(fromTop, w, 10, 11));
}

TEST(Halftone, InPlaceWithoutTheFinishPassMeasuresTheDrawnPicture)
{
    Engine(3);
    const int w = 64, h = 48;
    // Dark grey: dots of radius 8 on a raster step of 6 reach into the boxes of later cells.
    const Image grey = Uniform(w, h, 10000, 10000, 10000);
    const auto record = [](float opacity)
    {
        auto p = HalftoneRecord(0.1f, 0.7f, 0.0f);
        p->p[3][1] = opacity;
        return p;
    };
    const Image apart = ApplyHead(MP_calcPixelHalftone, grey, w, h, record(100.0f).get());
    Image same = grey;
    ASSERT_EQ(MP_calcPixelHalftone(w, h, same.data(), same.data(), 6, 6, record(100.0f).get()), MP_SUCCESS);
    // Cells see the dots drawn before them and dots darken each other's pixels again.
    int darker = 0;
    for (std::size_t i = 0; i < grey.size(); ++i)
    {
        ASSERT_LE(same[i], apart[i]) << i;
        darker += same[i] < apart[i];
    }
    EXPECT_GT(darker, 100);
    // With the finish pass the dots go into the scratch buffer: one buffer or two, one thread or
    // several, the same picture.
    const Image blendedApart = ApplyHead(MP_calcPixelHalftone, grey, w, h, record(80.0f).get());
    Image blendedSame = grey;
    ASSERT_EQ(MP_calcPixelHalftone(w, h, blendedSame.data(), blendedSame.data(), 6, 6, record(80.0f).get()),
              MP_SUCCESS);
    EXPECT_EQ(blendedSame, blendedApart);
    Engine(1);
    EXPECT_EQ(ApplyHead(MP_calcPixelHalftone, grey, w, h, record(80.0f).get()), blendedApart);
}

TEST(Halftone, SlidersOutsideTheirRangeAreHeld)
{
    Engine(2);
    const Image src = Picture(40, 30);
    // A negative dot size would make the raster step 0 and the raster endless.
    EXPECT_EQ(ApplyHead(MP_calcPixelHalftone, src, 40, 30, HalftoneRecord(-3.0f, 5.0f, -1.0f).get()),
              ApplyHead(MP_calcPixelHalftone, src, 40, 30, HalftoneRecord(0.0f, 1.0f, 0.0f).get()));
}
