// The geometry heads with steps of their own: dissolve, glass structure, wave distortion and the
// RAW geometry correction.
#include "engine/core/workbuffers.h"
#include "engine/geometry/rawgeometry.h"
#include "engine/geometry/remaps.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace TmTest;

namespace
{
// Channel 0 tells the pixel's position, the others vary smoothly: every pixel differs from its
// neighbours.
Image Positions(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::size_t i = PixelAt(w, x, y);
            // The + 1 keeps the first pixel apart from black, and readers subtract it again. For w
            // = 23, pixel (5, 2) holds 52; 51 % 23 = 5 and 51 / 23 = 2 give the position back.
            // Values must fit 16 bits, which holds up to w = 93 and h = 71 for the other two
            // channels as long as w × h stays below 65536.
            img[i] = static_cast<std::uint16_t>(y * w + x + 1);
            img[i + 1] = static_cast<std::uint16_t>(1000 + 700 * x);
            img[i + 2] = static_cast<std::uint16_t>(2000 + 900 * y);
        }
    return img;
}

// An RGB48 structure in texture slot 2 (a bumpy normal map), or an 8-bit one.
void FillGlassSlot(int bytesPerPixel)
{
    const int tw = 16, th = 16;
    // Not freed here: the buffer goes to slot 2, and the tests empty that slot with
    // MP_UI_FreeTexture(2). The loop writes three channels per texel, so bytesPerPixel has to be 6
    // or 3.
    void* data = std::malloc(static_cast<std::size_t>(tw) * th * bytesPerPixel);
    for (int i = 0; i < tw * th * 3; ++i)
    {
        // A fixed sequence with large jumps between neighbours, the same on every run. The 8-bit
        // form keeps the high byte: 7919 becomes 30.
        const int v = (i * 7919) % 65536;
        if (bytesPerPixel == 6)
            static_cast<std::uint16_t*>(data)[i] = static_cast<std::uint16_t>(v);
        else
            static_cast<std::uint8_t*>(data)[i] = static_cast<std::uint8_t>(v >> 8);
    }
    MP_UI_SetTexture(2, tw, th, data, bytesPerPixel);
}
} // namespace

// One pass: with k = 0 every pixel takes a neighbour's colour up to 3 away (held to the picture);
// with k = 64 the same neighbours are mixed 3/4 with 1/4 of the pixel's own colour.
TEST(GeometryDissolve, DisplacesByUpToThreeAndMixesAQuarterAtFullSlider)
{
    Engine(3);
    const int w = 23, h = 19;
    const Image src = Positions(w, h);
    auto p = Record(3);
    p->p[1][0] = 0.07f;
    const Image copied = ApplyHead(MP_calcPixelDissolve, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Channel 0 survives an unmixed copy unchanged, so it names the source pixel of each
            // output pixel.
            const int from = copied[PixelAt(w, x, y)] - 1;
            const int fx = from % w, fy = from / w;
            ASSERT_LE(std::abs(fx - x), 3) << x << "," << y;
            ASSERT_LE(std::abs(fy - y), 3) << x << "," << y;
            // A second channel from the same source shows that the pixel was taken as a whole and
            // not channel by channel.
            ASSERT_EQ(copied[PixelAt(w, x, y) + 1], src[PixelAt(w, fx, fy) + 1]);
        }
    EXPECT_NE(copied, src);
    EXPECT_EQ(ApplyHead(MP_calcPixelDissolve, src, w, h, p.get()), copied); // a still picture repeats

    // Only the mix changes, not the displacement, so the earlier result still predicts every
    // value. Copied 100 and source 20 give (19200 + 1280) >> 8 = 80; the shift drops the fraction.
    p->p[2][0] = 1.0f;
    const Image mixed = ApplyHead(MP_calcPixelDissolve, src, w, h, p.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(mixed[i], (copied[i] * 192 + 64 * src[i]) >> 8) << i;
}

TEST(GeometryDissolve, ASliderBelowZeroStillWritesEveryPixel)
{
    Engine(3);
    const int w = 12, h = 9;
    // In a picture of one colour every neighbour looks alike, so the result must equal the source
    // wherever the pixels were taken from, and a pixel left unwritten can stand out.
    const Image src = Uniform(w, h, 1000, 2000, 3000);
    auto p = Record(3);
    p->p[0][0] = -0.5f;
    EXPECT_EQ(ApplyHead(MP_calcPixelDissolve, src, w, h, p.get()), src);
}

TEST(GeometryDissolve, TheVideoTimeChangesThePattern)
{
    Engine(3);
    const int w = 20, h = 20;
    const Image src = Positions(w, h);
    auto p = Record(3);
    Image still(src.size()), later(src.size());
    // The time is an argument here, and it is the only thing that differs between the two calls.
    ASSERT_EQ(MP_DissolveAtTime(w, h, src.data(), still.data(), p.get(), 0.0f), MP_SUCCESS);
    ASSERT_EQ(MP_DissolveAtTime(w, h, src.data(), later.data(), p.get(), 2.0f), MP_SUCCESS);
    EXPECT_NE(still, later);
}

TEST(GeometryGlass, StrengthZeroReturnsTheInputAndItsTextureMustBeSixteenBit)
{
    Engine(3);
    const int w = 21, h = 14;
    const Image src = Picture(w, h);
    auto p = Record(3);
    p->p[0][0] = 0.4f;
    p->p[2][0] = 0.8f;
    p->p[2][1] = 0.3f;
    FillGlassSlot(6);
    const Image same = ApplyHead(MP_calcPixelGlasStruct, src, w, h, p.get());
    // The way through float may lose one level but never gains one.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(same[i] == src[i] || same[i] + 1 == src[i]) << i;
    p->p[1][0] = 0.6f;
    EXPECT_GT(MaxDifference(ApplyHead(MP_calcPixelGlasStruct, src, w, h, p.get()), src), 1000);

    // 0 stands for an empty slot and 3 for an 8-bit texture; both are refused with the same code.
    for (int bytes : {0, 3})
    {
        if (bytes == 0)
            MP_UI_FreeTexture(2);
        else
            FillGlassSlot(bytes);
        // Filled with 9 to show that the refusal comes before anything is written to the output.
        Image out(src.size(), 9);
        EXPECT_EQ(MP_calcPixelGlasStruct(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY)
            << bytes;
        EXPECT_EQ(out, Image(src.size(), 9)) << bytes;
    }
    // The slot is shared by the tests, so it is left empty.
    MP_UI_FreeTexture(2);
}

// Amplitude sliders at 0 still leave the time-driven vertical amplitude 0.009 at T = 0: rows move
// by up to 0.009 H; with the shine curve at 0 the colour is the displaced sample.
TEST(GeometryWaves, ZeroAmplitudesStillMoveRowsAndAZeroCurveKeepsTheSample)
{
    Engine(3);
    const int w = 30, h = 200;
    Image ramp(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(300 * y + 1000);
    // The ramp rises by 300 levels per row and is constant along x, so a difference divided by 300
    // is the vertical move in rows, and sideways moves do not show. Its top value, 300 × 199 +
    // 1000 = 60700, still fits 16 bits.
    auto p = Record(6);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.6f;
    Image out(ramp.size());
    ASSERT_EQ(MP_WaveDistortAtTime(w, h, ramp.data(), out.data(), p.get(), 0.0f), MP_SUCCESS);
    int moved = 0;
    for (int y = 2; y < h - 2; ++y) // the last rows may be pushed outside (black)
        for (int x = 0; x < w; ++x)
        {
            const int d = out[PixelAt(w, x, y)] - ramp[PixelAt(w, x, y)];
            // 0.009 × 200 is 1.8 rows or 540 levels, plus one for rounding. This is also why two
            // rows at either end are left out.
            ASSERT_LE(std::abs(d), 300 * 0.009 * h + 1) << x << "," << y;
            moved = std::max(moved, std::abs(d));
        }
    // At least one pixel moved by more than a whole row, so the bound above is not met by standing
    // still.
    EXPECT_GT(moved, 300);

    // On a flat picture the displacement cannot be seen, which leaves only what the colour step
    // does.
    const Image flat = Uniform(w, h, 30000, 30000, 30000);
    ASSERT_EQ(MP_WaveDistortAtTime(w, h, flat.data(), out.data(), p.get(), 0.0f), MP_SUCCESS);
    for (int y = 2; y < h - 2; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_TRUE(out[PixelAt(w, x, y)] == 30000 || out[PixelAt(w, x, y)] == 29999) << x << "," << y;
    Curve(p.get(), 5, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_EQ(MP_WaveDistortAtTime(w, h, flat.data(), out.data(), p.get(), 0.0f), MP_SUCCESS);
    EXPECT_GT(out[PixelAt(w, 10, 100)], 30000); // the shine brightens
}

TEST(GeometryWaves, TimeAndAnimationCountMoveTheWaves)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    auto p = Record(6);
    p->p[0][0] = p->p[1][0] = 0.4f;
    p->p[2][0] = p->p[3][0] = 0.5f;
    Image t0(src.size()), t1(src.size()), a1(src.size());
    ASSERT_EQ(MP_WaveDistortAtTime(w, h, src.data(), t0.data(), p.get(), 0.0f), MP_SUCCESS);
    ASSERT_EQ(MP_WaveDistortAtTime(w, h, src.data(), t1.data(), p.get(), 1.0f), MP_SUCCESS);
    // Set after the two earlier runs, because they share this record. The time goes back to 0, so
    // a1 differs from t0 by the count alone.
    p->anim_count = 1.0f;
    ASSERT_EQ(MP_WaveDistortAtTime(w, h, src.data(), a1.data(), p.get(), 0.0f), MP_SUCCESS);
    EXPECT_NE(t0, t1);
    EXPECT_NE(t0, a1);
}

namespace
{
// The RAW correction's record: every correction at its neutral value, centre (0.5, 0.5).
std::unique_ptr<Params> NeutralRaw()
{
    auto p = Record(10);
    // Row 4 is left out and keeps what Record gave it, as does row 8, the auto fit switch.
    for (int k : {0, 1, 2, 3, 5})
        p->p[k][0] = 0.5f;
    p->p[6][0] = p->p[6][1] = 0.5f;
    p->p[7][0] = p->p[7][1] = 0.5f;
    for (int i = 0; i < 4; ++i)
        p->p[9][i] = 0.5f;
    return p;
}

// Looks only at the outermost rows and columns, and counts a pixel only if all three channels are
// 0. The pictures passed in hold no black of their own, so a hit means a sample from outside.
bool BorderHasBlack(const Image& img, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (y != 0 && y != h - 1 && x != 0 && x != w - 1) continue;
            const std::size_t i = PixelAt(w, x, y);
            if (img[i] == 0 && img[i + 1] == 0 && img[i + 2] == 0) return true;
        }
    return false;
}
} // namespace

TEST(GeometryRaw, NeutralMagnifiesByTheShrinkFactorWithTheBorderInside)
{
    Engine(3);
    const int w = 201, h = 40;
    Image ramp(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(300 * x + 1000);
    auto p = NeutralRaw();
    const Image out = ApplyHead(MP_calcPixelRAWGeometry, ramp, w, h, p.get());
    EXPECT_FALSE(BorderHasBlack(out, w, h));
    for (int x = 0; x < w; ++x)
    {
        // Column 0 samples 0.05 and column 200 samples 199.95, so every sample stays inside the
        // picture and the border cannot turn black.
        const float sx = 100.5f + 0.9995f * (static_cast<float>(x) - 100.5f);
        EXPECT_NEAR(out[PixelAt(w, x, 20)], 300.0f * sx + 1000.0f, 2.0f) << x;
    }
}

TEST(GeometryRaw, AutoFitLeavesNoBlackBorderAndStaysAtItsStartWhenEveryCandidateMisses)
{
    Engine(3);
    const int w = 90, h = 60;
    const Image src = Uniform(w, h, 20000, 30000, 40000);
    auto p = NeutralRaw();
    p->p[3][0] = 1.0f; // 20 degrees
    EXPECT_TRUE(BorderHasBlack(ApplyHead(MP_calcPixelRAWGeometry, src, w, h, p.get()), w, h));
    // Switches the auto fit on; the check just before shows that the same turn without it does
    // leave black at the border.
    p->p[8][0] = 1.0f;
    const float fit = MP_RAWGeometryAutoFit(w, h, p.get());
    // For a 90 × 60 picture turned by 20 degrees, trigonometry asks for cos 20° + 1.5 × sin 20° =
    // 1.45, which lies between the two bounds.
    EXPECT_GT(fit, 1.2f);
    EXPECT_LT(fit, 1.6f);
    EXPECT_FALSE(BorderHasBlack(ApplyHead(MP_calcPixelRAWGeometry, src, w, h, p.get()), w, h));

    p->p[6][0] = 50.0f; // shifted far beyond the picture: no candidate fits
    EXPECT_FLOAT_EQ(MP_RAWGeometryAutoFit(w, h, p.get()), 5.01f);
}
