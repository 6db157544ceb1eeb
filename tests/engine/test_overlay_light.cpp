// The light overlays: which slot they read, where the placed light lands and how it is turned,
// what the recolouring does to black and grey texels, how the opacity weighs the two passes, the
// spot's falloff, colour and canvas limit, the firework's displacement map and the lens elements.
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/firework.h"
#include "engine/overlays/glow.h"
#include "engine/overlays/lensflare.h"
#include "engine/overlays/spot.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TmTest;

namespace
{
Head HeadOf(const std::string& name)
{
    return MP_FindEffectHead(("MP_calcPixel" + name).c_str());
}

// A record for a light head: layer block L at full opacity, the curve of block C flat at 1.
std::unique_ptr<Params> LightRecord(int layerBlock, int curveBlock)
{
    auto p = Record(layerBlock);
    if (curveBlock >= 0) Curve(p.get(), curveBlock, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    return p;
}

// A texture whose left half is `level` and right half black.
void FillHalfSlot(int slot, int w, int h, std::uint8_t level)
{
    FillRGB24Slot(slot, w, h, [w, level](int x, int, int) { return x < w / 2 ? level : std::uint8_t(0); });
}

// Sum of the green channel over a column range of a picture w wide.
long GreenSum(const Image& img, int w, int h, int x0, int x1)
{
    long sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            sum += img[PixelAt(w, x, y) + 1];
    return sum;
}

// Every sample of `out` equal to the one of `in` or one lower.
void ExpectWithinOneBelow(const Image& out, const Image& in, const std::string& what)
{
    ASSERT_EQ(out.size(), in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        ASSERT_LE(out[i], in[i]) << what << " at " << i;
        ASSERT_GE(out[i] + 1, in[i]) << what << " at " << i;
    }
}

struct Member
{
    const char* name;
    int base;
    int count;
    int layerBlock;
    int curveBlock;
    float unturned; // p[2][0] that leaves the texture as it is
    int hueBlock;   // hue and saturation sliders (-1: none)
};

const Member kMembers[] = {
    {"StructureGlow", 600, 23, 8, 7, 0.5f, 4}, {"LightBorder", 630, 23, 8, 7, 0.0f, 5},
    {"StructureLaser", 930, 11, 8, 7, 0.0f, 5}, {"FaultExposure", 680, 9, 8, 7, 0.0f, 5},
    {"LightWindow", 790, 9, 6, 5, 0.0f, -1},
};

// The member's record: neutral hue and saturation, centred, the curve flat at 1.
std::unique_ptr<Params> MemberRecord(const Member& m)
{
    auto p = LightRecord(m.layerBlock, m.curveBlock);
    if (m.hueBlock >= 0) p->p[m.hueBlock][0] = p->p[m.hueBlock + 1][0] = 0.5f;
    if (m.hueBlock == 4) p->p[6][0] = p->p[6][1] = 0.5f;
    p->p[2][0] = m.unturned;
    return p;
}

void EmptySlots(int base, int count)
{
    for (int slot = base; slot <= base + count; ++slot)
        MP_AllocTextureSlot(slot, 0, 0, 3, 0);
}
} // namespace

// The slider's far end picks the family's last slot; an empty slot or one of 16-bit texels ends
// the run with MP_OUTOFMEMORY before the destination is touched.
TEST(LightOverlays, LastSlotAtTheSlidersEndAndRefusedSlotsLeaveTheDestination)
{
    Engine(3);
    const int w = 20, h = 16;
    const Image src = Picture(w, h);
    struct Case
    {
        const char* name;
        int base;
        int count;
        int layerBlock;
    };
    for (const Case& c : {Case{"StructureGlow", 600, 23, 8}, Case{"StructureFirework", 720, 17, 8},
                          Case{"StructureSpot", 740, 23, 7}})
    {
        SCOPED_TRACE(c.name);
        EmptySlots(c.base, c.count);
        FillLightSlot(c.base + c.count, 24, 24);
        auto p = LightRecord(c.layerBlock, 7);
        p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[3][0] = 0.8f, p->p[5][0] = 0.5f, p->p[5][1] = 0.5f;
        p->p[6][0] = p->p[6][1] = p->p[7][0] = p->p[7][1] = 0.5f;
        Image out(src.size(), 9);
        EXPECT_EQ(HeadOf(c.name)(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NE(out, Image(src.size(), 9));
        for (float slider : {0.9f, 0.0f})
        {
            out.assign(src.size(), 9);
            p->p[0][0] = slider;
            EXPECT_EQ(HeadOf(c.name)(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << slider;
            EXPECT_EQ(out, Image(src.size(), 9));
        }
        FillRGB48Slot(c.base + c.count, 24, 24, [](int, int, int) { return std::uint16_t(40000); });
        p->p[0][0] = 1.0f;
        EXPECT_EQ(HeadOf(c.name)(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(src.size(), 9));
    }
}

// A grey texel of level V over black comes out as V in red and V - 0.001 in green and blue (the
// saturation 0.001 / V at hue 0); a black texel adds nothing (the window's darkens what it does not
// light, even in its glow pass). The members stretched over the image at size 0 leave the first
// column unlit and light the first row; FaultExposure lights both.
TEST(LightOverlays, GreyTexelsStayGreyBlackOnesAddNothingAndTheFirstColumn)
{
    Engine(2);
    const int w = 24, h = 18;
    const Image black(static_cast<std::size_t>(w) * h * 3, 0);
    const int V = 128 << 8;
    const float unit = 1.0f / 65535.0f;
    const int lowered = static_cast<int>((static_cast<float>(V) * unit - 0.001f) * 65535.0f);
    for (const Member& m : kMembers)
    {
        if (std::string(m.name) == "StructureGlow") continue; // its glow pass cannot be switched off
        SCOPED_TRACE(m.name);
        for (int slot = m.base; slot <= m.base + m.count; ++slot)
            FillRGB24Slot(slot, 16, 16, [](int, int, int) { return std::uint8_t(128); });
        auto p = MemberRecord(m);
        p->p[3][0] = 1.0f; // no glow: p[4] = 0
        const bool window = m.hueBlock < 0;
        const Image out = ApplyHead(HeadOf(m.name), black, w, h, p.get());
        const std::size_t inside = PixelAt(w, 5, 5);
        if (!window)
        {
            EXPECT_NEAR(out[inside], V, 1);
            EXPECT_NEAR(out[inside + 1], lowered, 1);
            EXPECT_NEAR(out[inside + 2], lowered, 1);
        }
        EXPECT_GT(out[PixelAt(w, 5, 0) + 1], 10000) << "first row";
        if (std::string(m.name) == "FaultExposure")
            EXPECT_GT(out[PixelAt(w, 0, 5) + 1], 10000) << "first column";
        else
            EXPECT_EQ(out[PixelAt(w, 0, 5) + 1], 0) << "first column";

        for (int slot = m.base; slot <= m.base + m.count; ++slot)
            FillRGB24Slot(slot, 16, 16, [](int, int, int) { return std::uint8_t(0); });
        const Image src = Picture(w, h);
        const Image dark = ApplyHead(HeadOf(m.name), src, w, h, p.get());
        if (!window)
            ExpectWithinOneBelow(dark, src, "black texture");
        else
            for (std::size_t i = 0; i < src.size(); ++i)
                ASSERT_LE(dark[i], src[i]) << i;
    }
}

// A texture bright on its left half lights the picture's left half at the neutral turn and the
// right half turned by half a turn.
TEST(LightOverlays, TheNeutralTurnKeepsTheTexture)
{
    Engine(2);
    const int w = 40, h = 30;
    const Image src = Uniform(w, h, 10000, 10000, 10000);
    for (const Member& m : kMembers)
    {
        SCOPED_TRACE(m.name);
        for (int slot = m.base; slot <= m.base + m.count; ++slot)
            FillHalfSlot(slot, 32, 32, 250);
        for (const float turn : {m.unturned, m.unturned + 0.5f})
        {
            auto p = MemberRecord(m);
            p->p[1][0] = m.hueBlock == 4 ? 0.396f : 0.0f; // the glow as wide as the image
            p->p[2][0] = turn;
            p->p[3][0] = 0.8f;
            const Image out = ApplyHead(HeadOf(m.name), src, w, h, p.get());
            const long left = GreenSum(out, w, h, 2, 14), right = GreenSum(out, w, h, 26, 38);
            if (turn == m.unturned)
                EXPECT_GT(left, right + 100000L * h) << turn;
            else
                EXPECT_GT(right, left + 100000L * h) << turn;
        }
    }
}

// A glow placed wholly outside the picture adds no light; opacity 0 takes the glow's two passes
// away, while the other members still lay their glow pass at full opacity.
TEST(LightOverlays, LightOutsideAndOpacityOfThePasses)
{
    Engine(3);
    const int w = 30, h = 22;
    const Image src = Picture(w, h);
    FillOverlaySlots(600, 23);
    auto p = LightRecord(8, 7);
    p->p[1][0] = 0.3f, p->p[3][0] = 1.0f, p->p[6][0] = 5.0f, p->p[6][1] = -3.0f;
    ExpectWithinOneBelow(ApplyHead(HeadOf("StructureGlow"), src, w, h, p.get()), src, "outside");
    p->p[6][0] = p->p[6][1] = 0.5f;
    p->p[8][1] = 0.0f;
    ExpectWithinOneBelow(ApplyHead(HeadOf("StructureGlow"), src, w, h, p.get()), src, "opacity 0");

    FillOverlaySlots(630, 23);
    auto border = LightRecord(8, 7);
    border->p[3][0] = 1.0f, border->p[5][0] = 0.5f, border->p[6][0] = 0.5f;
    border->p[8][1] = 0.0f;
    ExpectWithinOneBelow(ApplyHead(HeadOf("LightBorder"), src, w, h, border.get()), src, "no glow");
    border->p[4][0] = 0.5f;
    const Image glow = ApplyHead(HeadOf("LightBorder"), src, w, h, border.get());
    EXPECT_GT(MaxDifference(glow, src), 1000);
}

// Progress after the placement, around the glow blur and at the end; the spot reports after its
// placement, its light and at the end.
TEST(LightOverlays, ProgressAtTheirSteps)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    Engine(2);
    const int w = 16, h = 12;
    const Image src = Picture(w, h);
    FillOverlaySlots(600, 23);
    FillLightSlot(740, 64, 64);
    FillLightSlot(720, 64, 64);
    struct Case
    {
        const char* name;
        int layerBlock;
        std::vector<float> expected;
    };
    for (const Case& c : {Case{"StructureGlow", 8, {0.25f, 0.5f, 0.75f, 1.0f}},
                          Case{"StructureFirework", 8, {0.25f, 0.5f, 0.75f, 1.0f}},
                          Case{"StructureSpot", 7, {0.4f, 0.9f, 1.0f}}})
    {
        MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f);
        reports.clear();
        auto p = LightRecord(c.layerBlock, 7);
        ApplyHead(HeadOf(c.name), src, w, h, p.get());
        EXPECT_EQ(reports, c.expected) << c.name;
    }
    MP_SetProgressSink(nullptr);
}

// The falloff exponent 1 copies the texels unchanged (the light of level t is t x 32767 x 32767
// in 15-bit steps), a higher one dims them; colour 0 adds nothing; a bright source saturates.
TEST(LightOverlays, SpotFalloffColourAndSaturation)
{
    Engine(2);
    const int w = 20, h = 20;
    FillRGB24Slot(740, 1000, 1000, [](int, int, int) { return std::uint8_t(200); });
    auto p = LightRecord(7, -1);
    p->p[1][0] = 0.5f, p->p[2][0] = 0.625f, p->p[3][0] = 1.0f, p->p[5][0] = p->p[5][1] = 0.5f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
    const Image black(static_cast<std::size_t>(w) * h * 3, 0);
    const std::size_t centre = PixelAt(w, 10, 10);
    const int t = 200 << 8;
    const int expected = (((t * 32767) >> 15) * 32767) >> 15;
    EXPECT_EQ(ApplyHead(HeadOf("StructureSpot"), black, w, h, p.get())[centre], expected);
    p->p[4][0] = 1.0f;
    EXPECT_LT(ApplyHead(HeadOf("StructureSpot"), black, w, h, p.get())[centre], expected / 2);

    const Image bright = Uniform(w, h, 60000, 60000, 60000);
    EXPECT_EQ(ApplyHead(HeadOf("StructureSpot"), bright, w, h, p.get())[centre], 65535);
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.0f;
    const Image src = Picture(w, h);
    EXPECT_EQ(ApplyHead(HeadOf("StructureSpot"), src, w, h, p.get()), src);
}

// The canvas shows a texture unturned at 0.625 and half turned at 0.125; a texture wider than
// 1099 pixels does not fit it and is refused before anything is written.
TEST(LightOverlays, SpotTurnAndTheCanvasLimit)
{
    Engine(2);
    const int w = 40, h = 40;
    const Image src = Uniform(w, h, 5000, 5000, 5000);
    FillHalfSlot(740, 1000, 1000, 250);
    auto p = LightRecord(7, -1);
    p->p[1][0] = 0.33f, p->p[3][0] = 1.0f, p->p[5][0] = p->p[5][1] = 0.5f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
    for (const float turn : {0.625f, 0.125f})
    {
        p->p[2][0] = turn;
        const Image out = ApplyHead(HeadOf("StructureSpot"), src, w, h, p.get());
        const long left = GreenSum(out, w, h, 2, 16), right = GreenSum(out, w, h, 24, 38);
        if (turn == 0.625f)
            EXPECT_GT(left, right + 100000L * h);
        else
            EXPECT_GT(right, left + 100000L * h);
    }
    FillLightSlot(740, 1100, 8);
    Image out(src.size(), 9);
    EXPECT_EQ(HeadOf("StructureSpot")(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 9));
}

// Spread 0 leaves every texel where it is; the widest spread moves them by up to 16383 / 3277
// texels each way, the same way on every call.
TEST(LightOverlays, FireworkDisplacementMap)
{
    const int tw = 7, th = 5;
    std::vector<std::uint16_t> still(tw * th * 3, 1), wide(tw * th * 3, 1), again(tw * th * 3, 1);
    MP_FireworkDisplacement(0, tw, th, still.data());
    MP_FireworkDisplacement(1000, tw, th, wide.data());
    MP_FireworkDisplacement(1000, tw, th, again.data());
    EXPECT_EQ(wide, again);
    int moved = 0;
    for (int i = 0; i < tw * th; ++i)
        for (int word = 0; word < 2; ++word)
        {
            EXPECT_EQ(still[i * 3 + word], 0x4000);
            EXPECT_GE(wide[i * 3 + word], 1);
            EXPECT_LE(wide[i * 3 + word], 32767);
            moved += wide[i * 3 + word] != 0x4000;
        }
    EXPECT_GT(moved, tw * th);
    MP_FireworkDisplacement(1200, tw, th, again.data()); // held to the widest spread
    EXPECT_EQ(again, wide);
}

// A burst touching the top or bottom edge blurs a band held to the picture and still lights it.
TEST(LightOverlays, FireworkBandsAtTheEdges)
{
    Engine(3);
    const int w = 50, h = 40;
    const Image src = Uniform(w, h, 3000, 3000, 3000);
    FillLightSlot(720, 40, 40);
    for (const float y : {0.0f, 1.0f})
    {
        auto p = LightRecord(8, -1);
        p->p[1][0] = 1.0f, p->p[3][0] = 0.8f, p->p[5][0] = 0.5f, p->p[7][0] = 0.5f, p->p[7][1] = y;
        const Image out = ApplyHead(HeadOf("StructureFirework"), src, w, h, p.get());
        const int row = y == 0.0f ? 0 : h - 1;
        EXPECT_GT(out[PixelAt(w, w / 2, row) + 1], 3000) << y;
    }
}

// Size 0 gives the source; with the light in the middle of the picture and no rays every element
// lies round it, so the picture is symmetric about it; without ray strength the ray count does not
// matter, with it the count does.
TEST(LightOverlays, LensElementsAroundTheLight)
{
    Engine(2);
    const int w = 36, h = 28;
    const Image src = Uniform(w, h, 8000, 8000, 8000);
    for (const char* name : {"LensFlare", "LensGlow"})
    {
        SCOPED_TRACE(name);
        auto p = LightRecord(7, -1);
        p->p[0][0] = 0.5f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f;
        p->p[5][0] = p->p[5][1] = 0.5f;
        p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
        const Image picture = Picture(w, h);
        ExpectWithinOneBelow(ApplyHead(HeadOf(name), picture, w, h, p.get()), picture, "size 0");

        p->p[1][0] = 0.4f;
        const Image centred = ApplyHead(HeadOf(name), src, w, h, p.get());
        EXPECT_GT(MaxDifference(centred, src), 1000);
        for (int y = 1; y < h; ++y)
            for (int x = 1; x < w; ++x)
            {
                ASSERT_EQ(centred[PixelAt(w, x, y)], centred[PixelAt(w, w - x, y)]) << x << "," << y;
                ASSERT_EQ(centred[PixelAt(w, x, y)], centred[PixelAt(w, x, h - y)]) << x << "," << y;
            }
        p->p[3][0] = 0.8f;
        EXPECT_EQ(ApplyHead(HeadOf(name), src, w, h, p.get()), centred);
        p->p[4][0] = 1.0f;
        EXPECT_NE(ApplyHead(HeadOf(name), src, w, h, p.get()), centred);
    }
}

// The shades by type: soft discs, the ring cresting at q = 0.9, the rim only near the edge.
TEST(LightOverlays, LensShades)
{
    EXPECT_FLOAT_EQ(MP_LensShade(2, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(MP_LensShade(5, 0.5f), 0.0625f);
    EXPECT_NEAR(MP_LensShade(1, 0.1f), 1.0f, 1e-6f);  // the ring's crest at q = 0.9
    EXPECT_NEAR(MP_LensShade(1, 0.55f), 0.5f, 1e-6f); // inside the ring
    EXPECT_FLOAT_EQ(MP_LensShade(4, 0.2f), 0.0f);     // the rim only near the edge
    EXPECT_NEAR(MP_LensShade(4, 0.05f), 1.0f, 1e-5f);
}
