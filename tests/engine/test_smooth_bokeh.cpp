// Bokeh blur and bokeh lights: aperture-shaped gathers on a reduced copy of the picture.
#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/smooth/bokeh.h"
#include "test_bokeh_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace TmTest;

namespace
{
constexpr int kLayer = 6;

// Aperture slider t, size s, no turn, emphasis e, colour c, working scale 0.3.
std::unique_ptr<Params> Bokeh(float t, float s, float e, float c = 0.5f)
{
    auto p = Record(kLayer);
    p->p[0][0] = t;
    p->p[1][0] = s;
    p->p[2][0] = -0.0166f;
    p->p[3][0] = e;
    p->p[4][0] = c;
    p->p[5][0] = 0.0f;
    return p;
}

// Left half at `dark`, right half at `bright`, grey.
Image Halves(int w, int h, std::uint16_t dark, std::uint16_t bright)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = x < w / 2 ? dark : bright;
    return img;
}

void ClearApertureSlots()
{
    for (int slot = 68; slot <= 99; ++slot)
        MP_UI_FreeTexture(slot);
    for (int slot = 660; slot <= 677; ++slot)
        MP_UI_FreeTexture(slot);
}
} // namespace

TEST(Bokeh, TheSliderChoosesTheSlotAndAnEmptySlotFails)
{
    Engine(2);
    ClearApertureSlots();
    FillApertureSlot(99, 64, 64);
    FillApertureSlot(677, 64, 64);
    const int w = 30, h = 20;
    const Image src = Noise(w, h, 61);
    for (Head head : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight})
    {
        auto p = Bokeh(1.0f, 0.05f, 0.5f);
        EXPECT_GT(MaxDifference(ApplyHead(head, src, w, h, p.get()), src), 1000);
        p = Bokeh(0.9f, 0.05f, 0.5f);
        Image out(src.size(), 7);
        EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(src.size(), 7));
    }
    FillApertureSlots();
}

// Size 0: no gather, the reduced copy enlarged again; colour 0 then makes it grey.
TEST(Bokeh, SizeZeroGivesTheReducedSourceWithTheColourStep)
{
    Engine(3);
    FillApertureSlots();
    const int w = 60, h = 40;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            src[PixelAt(w, x, y)] = static_cast<std::uint16_t>(10000 + 600 * x);
            src[PixelAt(w, x, y) + 1] = static_cast<std::uint16_t>(5000 + 500 * y);
            src[PixelAt(w, x, y) + 2] = 30000;
        }
    auto p = Bokeh(0.0f, 0.0f, 0.5f);
    const Image soft = ApplyHead(MP_calcPixelBokehBlur, src, w, h, p.get());
    for (int y = 0; y < h - 4; ++y) // away from the bottom and right ends of the enlargement
        for (int x = 0; x < w - 4; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(soft[PixelAt(w, x, y) + c], src[PixelAt(w, x, y) + c], 1200) << x << " " << y;
    p = Bokeh(0.0f, 0.0f, 0.5f, 0.0f);
    const Image grey = ApplyHead(MP_calcPixelBokehBlur, src, w, h, p.get());
    for (std::size_t i = 0; i < grey.size(); i += 3)
    {
        EXPECT_NEAR(grey[i], grey[i + 1], 1);
        EXPECT_NEAR(grey[i], grey[i + 2], 1);
    }
    // The colour step also applies to a real blur.
    p = Bokeh(0.0f, 0.1f, 0.5f, 0.0f);
    const Image blurredGrey = ApplyHead(MP_calcPixelBokehBlur, src, w, h, p.get());
    EXPECT_NEAR(blurredGrey[PixelAt(w, 30, 20)], blurredGrey[PixelAt(w, 30, 20) + 2], 1);
}

// Emphasis 0 weighs every pixel 1: at a dark-bright edge the blur takes the mean. Emphasis 1
// weighs by Y^2, so the bright side wins there. Far from the edge both keep the level.
TEST(Bokeh, EmphasisZeroIsThePlainApertureMean)
{
    Engine(2);
    FillApertureSlots();
    const int w = 200, h = 40;
    const Image src = Halves(w, h, 10000, 50000);
    auto p = Bokeh(0.0f, 0.1f, 0.0f); // D = trunc(64 x 1.5 x 0.1) = 9, even 8 reduced pixels
    const Image plain = ApplyHead(MP_calcPixelBokehBlur, src, w, h, p.get());
    p = Bokeh(0.0f, 0.1f, 1.0f);
    const Image bright = ApplyHead(MP_calcPixelBokehBlur, src, w, h, p.get());
    const std::size_t edge = PixelAt(w, w / 2, h / 2);
    EXPECT_NEAR(plain[edge], 30000, 6000);
    EXPECT_GT(bright[edge], 42000);
    EXPECT_NEAR(plain[PixelAt(w, 10, h / 2)], 10000, 2);
    EXPECT_NEAR(bright[PixelAt(w, 10, h / 2)], 10000, 2);
}

// Bokeh lights at amount 0 give the source back.
TEST(Bokeh, LightAmountZeroGivesTheSource)
{
    Engine(2);
    FillApertureSlots();
    const int w = 40, h = 30;
    const Image src = Noise(w, h, 62);
    for (bool generic : {false, true})
    {
        auto p = Bokeh(0.3f, 0.2f, 0.0f);
        if (generic) p->p[kLayer][1] = 99.999f;
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelBokehLight, src, w, h, p.get()), src), 1) << generic;
    }
}

// Apertures of any size: wider and taller than 64 texels, and wider than a byte can count. The
// blur keeps a uniform picture; the lights add the same light to every pixel of it.
TEST(Bokeh, AperturesOfAnySizeKeepAUniformPicture)
{
    Engine(3);
    const int w = 90, h = 70;
    const Image src = Uniform(w, h, 40000, 30000, 20000);
    for (const auto& [tw, th] : {std::pair{100, 80}, std::pair{80, 100}, std::pair{300, 20}})
    {
        FillApertureSlot(68, tw, th);
        FillApertureSlot(660, tw, th);
        auto p = Bokeh(0.0f, 0.1f, 0.5f);
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelBokehBlur, src, w, h, p.get()), src), 40)
            << tw << " x " << th;
        p = Bokeh(0.0f, 0.1f, 0.5f);
        const Image light = ApplyHead(MP_calcPixelBokehLight, src, w, h, p.get());
        EXPECT_GT(light[0], src[0]);
        EXPECT_LE(MaxDifference(light, Uniform(w, h, light[0], light[1], light[2])), 40) << tw << " x " << th;
    }
    FillApertureSlots();
}

TEST(Bokeh, ApertureExtentsCountBeyondAByte)
{
    const int tw = 300, th = 3;
    std::vector<std::uint16_t> transformed(static_cast<std::size_t>(tw) * th * 3, 0);
    // Transformed row 2 lights columns 10..289; mask row 0 is that row turned: 10..289 as well.
    for (int x = 10; x < 290; ++x)
        transformed[(static_cast<std::size_t>(2) * tw + x) * 3 + 1] = 0x0900;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(tw) * th);
    int left[th], right[th];
    MP_BokehApertureExtents(transformed.data(), mask.data(), left, right, tw, th);
    EXPECT_EQ(left[0], 10);
    EXPECT_EQ(right[0], 289);
    EXPECT_EQ(mask[0 * tw + 10], 9);
    for (int y : {1, 2})
    {
        EXPECT_EQ(left[y], tw);
        EXPECT_EQ(right[y], 0);
    }
}

// Below four pixels the reduced copy has no pixel: the source comes back as it is.
TEST(Bokeh, TinyPicturesComeBackUnchanged)
{
    Engine(2);
    FillApertureSlots();
    const Image src = Noise(3, 3, 63);
    for (Head head : {MP_calcPixelBokehBlur, MP_calcPixelBokehLight})
    {
        auto p = Bokeh(0.5f, 0.5f, 0.5f);
        EXPECT_EQ(ApplyHead(head, src, 3, 3, p.get()), src);
    }
}

// The local adjustments are prepared for the reduced size and then again for the full size from
// the saved values: the record afterwards holds what one preparation at the full size gives.
TEST(Bokeh, GeometryBlockDescribesTheFullSizeAfterwards)
{
    Engine(2);
    FillApertureSlots();
    const int w = 50, h = 40;
    const Image src = Noise(w, h, 64);
    auto p = Bokeh(0.2f, 0.2f, 0.5f);
    MP_GeometrySets(p.get(), 7)[0] = {1.0f, 0.3f, 0.2f, 0.5f, 0.5f, 1.0f, 0.4f, 0.6f};
    auto expected = std::make_unique<Params>(*p);
    MP_PrepareGeometrySets(w, h, 7, expected.get());
    ApplyHead(MP_calcPixelBokehBlur, src, w, h, p.get());
    EXPECT_EQ(std::memcmp(p->p[7], expected->p[7], sizeof p->p[7]), 0);
}
