// The inverse-mapping heads: neutral sliders, black outside, wrapping and mirroring, the float
// round trip outside local adjustments, the lens model, and a preview scale of 0.
#include "engine/core/geometry.h"
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"
#include "engine/geometry/remaps.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
// A ramp along x: 300 x + 1000 in every channel of a w x h picture.
Image RampX(int w, int h)
{
    // Values fit 16 bits up to w = 216, where the last column holds 65500. The widest ramp used
    // here, 201, ends at 61000.
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(300 * x + 1000);
    return img;
}

// One row of a test table. The layer block goes to Record, and entry 0 of that row of the
// parameters also selects the layer method. The setter fills only the rows the head reads itself,
// and whatever it leaves out keeps the value from Record. It is a std::function because some
// setters capture a local helper.
struct Member
{
    const char* name;
    Head head;
    int layerBlock;
    std::function<void(Params*)> set;
};

// All three channels have to be 0, so a test picture with a zero in just one channel is not
// mistaken for a painted pixel.
bool Black(const Image& img, int w, int x, int y)
{
    const std::size_t i = PixelAt(w, x, y);
    return img[i] == 0 && img[i + 1] == 0 && img[i + 2] == 0;
}
} // namespace

// At their neutral sliders these members are not the identity: they magnify by 1/0.9995 about
// their centre. On the centre row of a ramp the sample of column x is 0.9995 (x - cx) from it.
TEST(GeometryRemaps, NeutralTurnsAndFramesMagnifyByTheShrinkFactor)
{
    Engine(3);
    const int w = 201, h = 4;
    // A ramp turns a sampling position into a level: a sample 0.05 columns off shows as 15 levels.
    const Image src = RampX(w, h);
    // Centre (0.5 w, 0.25 h) = (100.5, 1): row 1 is the centre row.
    const std::vector<Member> members = {
        {"Rotate", MP_calcPixelRotate, 4,
         [](Params* p)
         {
             p->p[0][0] = p->p[1][0] = 0.5f;
             p->p[3][0] = 0.5f, p->p[3][1] = 0.25f;
         }},
        {"Twirl", MP_calcPixelTwirl, 4,
         [](Params* p)
         {
             p->p[0][0] = 0.5f, p->p[1][0] = 0.5f;
             p->p[3][0] = 0.5f, p->p[3][1] = 0.25f;
         }},
        {"Horizon", MP_calcPixelHorizon, 3,
         [](Params* p)
         {
             p->p[0][0] = 0.5f;
             p->p[2][0] = 0.5f, p->p[2][1] = 0.25f;
         }},
        {"AddFrame", MP_calcPixelAddFrame, 2,
         [](Params* p)
         {
             p->p[0][0] = 1.0f;
             p->p[1][0] = 0.5f, p->p[1][1] = 0.25f;
         }},
    };
    for (const Member& m : members)
    {
        // A fresh record for each member, so no slider carries over from the one before.
        auto p = Record(m.layerBlock);
        m.set(p.get());
        const Image out = ApplyHead(m.head, src, w, h, p.get());
        for (int x = 0; x < w; ++x)
        {
            // Column 200 samples 199.95 and gives 60985 where the source holds 61000; column 0
            // samples 0.05 and gives 1015 instead of 1000. The shift shrinks towards the centre,
            // at 0.15 levels per column of distance.
            const float sx = 100.5f + 0.9995f * (static_cast<float>(x) - 100.5f);
            EXPECT_NEAR(out[PixelAt(w, x, 1)], 300.0f * sx + 1000.0f, 2.0f) << m.name << " x " << x;
        }
        // The edge columns moved by 0.05 pixel: 15 levels of the ramp.
        EXPECT_LT(out[PixelAt(w, w - 1, 1)], src[PixelAt(w, w - 1, 1)] - 10) << m.name;
        // Near the centre the tolerance of 2 would also let an unchanged picture through, so the
        // edges have to show that the magnification really takes place.
        EXPECT_GT(out[PixelAt(w, 0, 1)], src[PixelAt(w, 0, 1)] + 10) << m.name;
    }
}

// Members whose neutral sliders sample every pixel at itself: the plain variant returns the
// input exactly.
TEST(GeometryRemaps, NeutralShiftsTiltsAndStretchesReturnTheInputExactly)
{
    Engine(3);
    const int w = 24, h = 10;
    const Image src = Picture(w, h);
    // Magnet's second row is 0.4 and not 0.5: with the first row at 0.5 it has no influence on the
    // mapping.
    const std::vector<Member> members = {
        {"Offset", MP_calcPixelOffset, 2, [](Params* p) { p->p[0][0] = p->p[1][0] = 0.5f; }},
        {"Trapez", MP_calcPixelTrapez, 4,
         [](Params* p) { p->p[0][0] = p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.5f; }},
        {"Perspective", MP_calcPixelPerspective, 4,
         [](Params* p) { p->p[0][0] = p->p[1][0] = 0.5f, p->p[3][0] = p->p[3][1] = 0.5f; }},
        {"Scissor", MP_calcPixelScissor, 4,
         [](Params* p) { p->p[0][0] = p->p[1][0] = 0.5f, p->p[3][0] = p->p[3][1] = 0.5f; }},
        {"Stretch", MP_calcPixelStretch, 4,
         [](Params* p) { p->p[0][0] = p->p[1][0] = 0.5f, p->p[3][0] = p->p[3][1] = 0.5f; }},
        {"Magnet", MP_calcPixelMagnet, 4,
         [](Params* p) { p->p[0][0] = 0.5f, p->p[1][0] = 0.4f, p->p[3][0] = p->p[3][1] = 0.5f; }},
    };
    for (const Member& m : members)
    {
        auto p = Record(m.layerBlock);
        m.set(p.get());
        // Compared without a tolerance, since the plain variant does not lose the level that the
        // float path may lose.
        EXPECT_EQ(ApplyHead(m.head, src, w, h, p.get()), src) << m.name;
    }
}

TEST(GeometryRemaps, OffsetAtZeroWrapsHalfAWidth)
{
    Engine(3);
    const int w = 24, h = 10;
    const Image src = Picture(w, h);
    auto p = Record(2);
    // Half a width away from the neutral 0.5. Column 0 shows source column 12, and column 20 shows
    // (20 + 12) % 24 = 8. The vertical slider stays neutral, so rows keep their place.
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.5f;
    const Image out = ApplyHead(MP_calcPixelOffset, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[PixelAt(w, x, y) + c], src[PixelAt(w, (x + w / 2) % w, y) + c])
                    << x << "," << y;
}

// Sliders that map the corner outside the picture: black in every member but the offset (which
// wraps) and the mirrors (which keep the source pixel).
TEST(GeometryRemaps, PositionsOutsideArePaintedBlackExceptOffsetAndMirrors)
{
    Engine(3);
    const int w = 40, h = 30;
    // No channel of the source is 0, so black in the output can only have been painted by the
    // head.
    const Image src = Uniform(w, h, 20000, 30000, 40000);
    const std::vector<Member> members = {
        {"Horizon", MP_calcPixelHorizon, 3,
         [](Params* p) { p->p[0][0] = 1.0f, p->p[2][0] = 0.5f, p->p[2][1] = 0.5f; }},
        {"Rotate", MP_calcPixelRotate, 4,
         [](Params* p) { p->p[0][0] = 0.375f, p->p[1][0] = 0.5f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; }},
        {"AddFrame", MP_calcPixelAddFrame, 2, [](Params* p) { p->p[1][0] = 0.5f, p->p[1][1] = 0.5f; }},
        {"Perspective", MP_calcPixelPerspective, 4,
         [](Params* p) { p->p[0][0] = 0.0f, p->p[1][0] = 0.5f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; }},
        {"Scissor", MP_calcPixelScissor, 4,
         [](Params* p) { p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; }},
        {"Stretch", MP_calcPixelStretch, 4,
         [](Params* p) { p->p[0][0] = 0.0f, p->p[1][0] = 0.0f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; }},
        {"Magnet", MP_calcPixelMagnet, 4,
         [](Params* p) { p->p[0][0] = 0.5f, p->p[2][0] = -0.5f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; }},
        {"Airbag", MP_calcPixelAirbag, 3,
         [](Params* p) { p->p[1][0] = -0.5f, p->p[2][0] = 0.5f, p->p[2][1] = 0.5f; }},
        {"Twirl", MP_calcPixelTwirl, 4,
         [](Params* p)
         { p->p[0][0] = 0.5f, p->p[1][0] = 0.5f, p->p[2][0] = -0.5f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; }},
        {"LensCorrection", MP_calcPixelLensCorrection, 2,
         [](Params* p) { p->p[0][0] = 0.0f, p->p[1][0] = 0.5f, p->p[1][1] = 0.5f; }},
        {"WaveDistort", MP_calcPixelWaveDistort, 6, [](Params* p) { p->p[4][0] = -0.5f; }},
    };
    for (const Member& m : members)
        for (bool finishing : {false, true})
        {
            auto p = Record(m.layerBlock);
            m.set(p.get());
            // 49 is no layer method: the finishing variant runs and keeps the mapped colour.
            if (finishing) p->p[m.layerBlock][0] = 49.0f;
            const Image out = ApplyHead(m.head, src, w, h, p.get());
            EXPECT_TRUE(Black(out, w, 0, 0)) << m.name << " finishing " << finishing;
            // The centre must keep a colour; otherwise a head that blackened the whole picture
            // would pass.
            EXPECT_FALSE(Black(out, w, w / 2, h / 2)) << m.name << " finishing " << finishing;
        }
    const std::vector<Member> keeping = {
        {"Offset", MP_calcPixelOffset, 2, [](Params* p) { p->p[0][0] = 0.1f, p->p[1][0] = 0.8f; }},
        {"HorMirror", MP_calcPixelHorMirror, 2, [](Params* p) { p->p[0][0] = 0.0f, p->p[1][0] = 0.9f; }},
        {"VerMirror", MP_calcPixelVerMirror, 2, [](Params* p) { p->p[0][0] = 1.0f, p->p[1][1] = 0.1f; }},
    };
    for (const Member& m : keeping)
    {
        auto p = Record(m.layerBlock);
        m.set(p.get());
        // Stricter than the black test above: not a single channel of any pixel may be 0.
        for (std::uint16_t v : ApplyHead(m.head, src, w, h, p.get()))
            ASSERT_NE(v, 0) << m.name;
    }
}

TEST(GeometryRemaps, MirrorsCopyOneSideOntoTheOtherAndAnAxisAtZeroChangesNothing)
{
    Engine(3);
    const int w = 21, h = 13;
    const Image src = Picture(w, h);
    auto p = Record(2);
    p->p[0][0] = 1.0f; // s = 1: the left part fully onto the right
    // With the axis at column 0 or row 0 there is nothing to copy from, and the picture comes back
    // exactly, even at full strength.
    p->p[1][0] = 0.0f;
    p->p[1][1] = 0.0f;
    EXPECT_EQ(ApplyHead(MP_calcPixelHorMirror, src, w, h, p.get()), src);
    EXPECT_EQ(ApplyHead(MP_calcPixelVerMirror, src, w, h, p.get()), src);

    p->p[1][0] = 0.5f; // axis column trunc(10.5) = 10
    const Image out = ApplyHead(MP_calcPixelHorMirror, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                // Columns right of the axis read 20 - x: column 11 reads 9 and column 20 reads 0.
                // The axis column 10 and everything left of it stay as they are.
                const int want = src[PixelAt(w, x > 10 ? 20 - x : x, y) + c];
                const int got = out[PixelAt(w, x, y) + c];
                // Mirrored pixels go through the mixing arithmetic and may come out one level
                // lower; the untouched side must be exact.
                if (x > 10)
                    ASSERT_TRUE(got == want || got == want - 1) << x << "," << y;
                else
                    ASSERT_EQ(got, want) << x << "," << y;
            }
}

// With a local adjustment, a pixel it leaves out keeps its source through the float path (v or
// v - 1); a pixel it covers fully gets the mapped colour.
TEST(GeometryRemaps, PixelsOutsideTheLocalAdjustmentsKeepTheirSourceThroughTheFloatPath)
{
    Engine(3);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    auto p = Record(4);
    p->p[0][0] = 0.375f; // 45 degrees
    p->p[1][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    // Row 5 follows the layer block 4 and holds the sets. This one is additive, hard-edged and
    // centred, so the picture has pixels clearly inside and clearly outside it.
    MP_GeometrySets(p.get(), 5)[0] = {1.0f, 0.2f, 0.2f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    auto plain = std::make_unique<Params>(*p);
    // Direction 0 switches the set off. Everything else in the copy stays equal, so this run gives
    // the mapped colour of every pixel to compare with.
    MP_GeometrySets(plain.get(), 5)[0].direction = 0.0f;
    const Image mapped = ApplyHead(MP_calcPixelRotate, src, w, h, plain.get());
    const Image out = ApplyHead(MP_calcPixelRotate, src, w, h, p.get());
    // The weights the head saw (the engine keeps the last prepared sets).
    auto weights = std::make_unique<Params>(*p);
    // Prepared on a copy of its own with the same size and row as in the head, so that the opacity
    // can be asked for pixel by pixel.
    MP_PrepareGeometrySets(w, h, 5, weights.get());
    // If no set were active, every weight would be 1 and the outside case would never be tested.
    ASSERT_NE(weights->geometry_needed, 0);
    int outside = 0, full = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Weights strictly between 0 and 1 are skipped below: such pixels mix source and
            // mapped colour, and neither picture alone predicts them.
            const float g = MP_GeometryOpacity(x, y, w, h, 5, weights.get());
            for (int c = 0; c < 3; ++c)
            {
                const std::size_t i = PixelAt(w, x, y) + c;
                if (g <= 0.0f)
                {
                    ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << x << "," << y;
                }
                else if (g >= 1.0f)
                {
                    ASSERT_NEAR(out[i], mapped[i], 1) << x << "," << y;
                }
            }
            // Counted to show that both branches were really reached.
            outside += g <= 0.0f;
            full += g >= 1.0f;
        }
    EXPECT_GT(outside, 0);
    EXPECT_GT(full, 0);
}

// A preview scale of 0 makes the twist infinite or not a number: those pixels are black, and no
// angle that is not a number is turned into a table index.
TEST(GeometryRemaps, APreviewScaleOfZeroGivesBlackNotUndefinedIndices)
{
    Engine(3);
    const int w = 30, h = 20;
    const Image src = Uniform(w, h, 20000, 30000, 40000);
    auto p = Record(4);
    p->previewscalingfactor = 0.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    // With the rotation the scale affects every pixel, so the whole picture turns black, the
    // centre included.
    for (std::uint16_t v : ApplyHead(MP_calcPixelRotate, src, w, h, p.get()))
        ASSERT_EQ(v, 0);
    p->p[0][0] = 0.2f; // radius 0.2 * 0.5 * 20
    const Image twirl = ApplyHead(MP_calcPixelTwirl, src, w, h, p.get());
    // The centre is (15, 10) and the radius 2 pixels: column 16 is 1 away and column 23 is 8 away.
    EXPECT_TRUE(Black(twirl, w, 16, 10));      // inside the radius
    EXPECT_FALSE(Black(twirl, w, 15 + 8, 10)); // outside it only the zoom applies
}

TEST(GeometryRemaps, NeutralLensBlackensOnlyTheLastColumnAndRow)
{
    Engine(3);
    const int w = 17, h = 11;
    const Image src = Picture(w, h);
    auto p = Record(2);
    // At 0.5 the lens model has strength 0 and factor 1, so every position maps to itself. The
    // centre is placed off the middle, and that must make no difference either.
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.3f;
    p->p[1][1] = 0.7f;
    const Image out = ApplyHead(MP_calcPixelLensCorrection, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[PixelAt(w, x, y) + c], x == w - 1 || y == h - 1 ? 0 : src[PixelAt(w, x, y) + c])
                    << x << "," << y;
}

TEST(GeometryRemaps, LensModelAtTheSliderEnds)
{
    // A slider position and the three values that the model must give for it.
    struct Case
    {
        float slider, strength, distance, factor;
    };
    // Both ends share strength 9.5 and distance 0.5; only the factor tells them apart, 1/1.4 at
    // one end and 1.4 at the other. The middle has strength 0 and factor 1, the neutral lens.
    for (const Case& k :
         {Case{0.0f, 9.5f, 0.5f, 1.0f / 1.4f}, Case{1.0f, 9.5f, 0.5f, 1.4f}, Case{0.5f, 0.0f, 10.0f, 1.0f}})
    {
        const MP_LensModel m = MP_LensModelOf(k.slider);
        EXPECT_FLOAT_EQ(m.strength, k.strength) << k.slider;
        EXPECT_FLOAT_EQ(m.distance, k.distance) << k.slider;
        EXPECT_FLOAT_EQ(m.factor, k.factor) << k.slider;
    }
}

// The plain variant writes what the finishing one gives with no layer method, full opacity and no
// local adjustment (49 is no layer method: the finishing variant runs and keeps the mapped
// colour), up to the float round trip of one level.
TEST(GeometryRemaps, PlainAndFinishingVariantsAgree)
{
    Engine(3);
    const int w = 48, h = 36;
    const Image src = Picture(w, h);
    const int tw = 8, th = 8;
    // GlasStruct in the table below refuses to run without a 16-bit texture in slot 2. 6 bytes per
    // texel are three 16-bit channels, so the loop fills the buffer exactly.
    auto* texture = static_cast<std::uint16_t*>(std::malloc(tw * th * 6));
    for (int i = 0; i < tw * th * 3; ++i)
        texture[i] = static_cast<std::uint16_t>((i * 7919) % 65536);
    MP_UI_SetTexture(2, tw, th, texture, 6);
    // The row of the centre differs between heads, hence the index. The two coordinates are
    // unequal and off the middle, so swapped axes would not go unnoticed by symmetry.
    auto centre = [](Params* p, int k) { p->p[k][0] = 0.45f, p->p[k][1] = 0.55f; };
    // Every member gets sliders away from neutral. The setters with [&] refer to the helper above
    // and may only be called while this test is running.
    const std::vector<Member> members = {
        {"Offset", MP_calcPixelOffset, 2, [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.65f; }},
        {"Trapez", MP_calcPixelTrapez, 4,
         [](Params* p) { p->p[0][0] = 0.2f, p->p[1][0] = 0.7f, p->p[2][0] = 0.4f, p->p[3][0] = 0.6f; }},
        {"HorMirror", MP_calcPixelHorMirror, 2, [](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.4f; }},
        {"VerMirror", MP_calcPixelVerMirror, 2, [](Params* p) { p->p[0][0] = 0.3f, p->p[1][1] = 0.6f; }},
        {"Horizon", MP_calcPixelHorizon, 3, [&](Params* p) { p->p[0][0] = 0.8f, centre(p, 2); }},
        {"Rotate", MP_calcPixelRotate, 4,
         [&](Params* p) { p->p[0][0] = 0.4f, p->p[1][0] = 0.3f, centre(p, 3); }},
        {"AddFrame", MP_calcPixelAddFrame, 2, [&](Params* p) { p->p[0][0] = 0.6f, centre(p, 1); }},
        {"Perspective", MP_calcPixelPerspective, 4,
         [&](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.7f, centre(p, 3); }},
        {"Scissor", MP_calcPixelScissor, 4,
         [&](Params* p) { p->p[0][0] = 0.7f, p->p[1][0] = 0.4f, centre(p, 3); }},
        {"Stretch", MP_calcPixelStretch, 4,
         [&](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.3f, centre(p, 3); }},
        {"Magnet", MP_calcPixelMagnet, 4,
         [&](Params* p) { p->p[0][0] = 0.9f, p->p[1][0] = 0.6f, centre(p, 3); }},
        {"LensCorrection", MP_calcPixelLensCorrection, 2,
         [&](Params* p) { p->p[0][0] = 0.2f, centre(p, 1); }},
        {"ChromaticMove", MP_calcPixelChromaticMove, 5,
         [&](Params* p) { p->p[0][0] = 0.5f, p->p[1][0] = 1.0f, p->p[2][0] = 0.2f, centre(p, 4); }},
        {"Airbag", MP_calcPixelAirbag, 3,
         [&](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.2f, centre(p, 2); }},
        {"GlasStruct", MP_calcPixelGlasStruct, 3,
         [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.5f, p->p[2][0] = 0.7f, p->p[2][1] = 0.4f; }},
        {"Twirl", MP_calcPixelTwirl, 4,
         [&](Params* p) { p->p[0][0] = 0.7f, p->p[1][0] = 0.2f, centre(p, 3); }},
        {"WaveDistort", MP_calcPixelWaveDistort, 6,
         [](Params* p)
         {
             p->p[0][0] = 0.4f, p->p[1][0] = 0.6f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f;
             Curve(p, 5, {0.0f, 0.2f, 0.5f, 0.7f, 0.9f, 1.0f});
         }},
    };
    for (const Member& m : members)
    {
        auto p = Record(m.layerBlock);
        m.set(p.get());
        const Image plain = ApplyHead(m.head, src, w, h, p.get());
        // Only the layer method changes between the two runs, so any difference beyond one level
        // comes from the variant and not from the sliders.
        p->p[m.layerBlock][0] = 49.0f;
        const Image finishing = ApplyHead(m.head, src, w, h, p.get());
        EXPECT_LE(MaxDifference(plain, finishing), 1) << m.name;
        // Two variants that both returned the source would agree as well; this makes sure that the
        // mapping did change the picture.
        EXPECT_GT(MaxDifference(plain, src), 1000) << m.name;
    }
    // The slot is shared with other tests, so the texture does not stay behind.
    MP_UI_FreeTexture(2);
}
