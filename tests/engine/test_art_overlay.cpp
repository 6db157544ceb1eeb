// Flag and motif overlays: the slot a slider picks in each family, slots the heads cannot read,
// the strength at its ends and the cover fit of a motif.
#include "engine/art/overlay.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> Overlay(float slider, float strength)
{
    auto p = Record(2);
    p->p[0][0] = slider;
    p->p[1][0] = strength;
    return p;
}

// Each slot of a family one flat grey of its own, so the picked slot shows in every pixel.
void FillFlatSlots(int base, int count)
{
    for (int slot = base; slot <= base + count; ++slot)
        FillRGB24Slot(slot, 4, 3, [slot](int, int, int) { return static_cast<std::uint8_t>(slot - 300); });
}

const struct
{
    const char* name;
    Head head;
    int base, count;
} kFamilies[] = {{"Flags", MP_calcPixelFlags, 360, 31},
                 {"Motiv", MP_calcPixelMotiv, 420, 9},
                 {"HWMotiv", MP_calcPixelHWMotiv, 480, 17}};
} // namespace

// At full strength over a white picture the flag shows bare and the motif multiplies white: either
// way the picture becomes the grey of the picked slot (8-bit value v as v x 256).
TEST(Overlay, SliderPicksFirstMiddleAndLastSlotOfEachFamily)
{
    Engine(3);
    const int w = 10, h = 8;
    const Image white = Uniform(w, h, 65535, 65535, 65535);
    const struct
    {
        float slider;
        int slot[3];
    } cases[] = {{0.0f, {360, 420, 480}}, {0.5f, {375, 424, 488}}, {1.0f, {391, 429, 497}}};
    for (const auto& f : kFamilies)
        FillFlatSlots(f.base, f.count);
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i)
        {
            const Image out = ApplyHead(kFamilies[i].head, white, w, h, Overlay(c.slider, 1.0f).get());
            const int v = (c.slot[i] - 300) * 256;
            EXPECT_LE(MaxDifference(out, Uniform(w, h, v, v, v)), 1) << kFamilies[i].name << " " << c.slider;
        }
}

// An empty slot, or one holding RGB48 pixels the 8-bit sampler would misread: MP_OUTOFMEMORY and
// the destination as it was.
TEST(Overlay, UnreadableSlotLeavesTheDestination)
{
    Engine(3);
    const int w = 6, h = 5;
    const Image src = Picture(w, h);
    for (const auto& f : kFamilies)
    {
        MP_UI_FreeTexture(f.base);
        Image out(src.size(), 9);
        EXPECT_EQ(f.head(w, h, src.data(), out.data(), 6, 6, Overlay(0.0f, 1.0f).get()), MP_OUTOFMEMORY)
            << f.name;
        EXPECT_EQ(out, Image(src.size(), 9)) << f.name;
        FillRGB48Slot(f.base, 4, 3, [](int, int, int) { return std::uint16_t(30000); });
        EXPECT_EQ(f.head(w, h, src.data(), out.data(), 6, 6, Overlay(0.0f, 1.0f).get()), MP_OUTOFMEMORY)
            << f.name;
        EXPECT_EQ(out, Image(src.size(), 9)) << f.name;
    }
}

// Strength 0 gives the picture back through the conversion only; a white flag at strength 1 is
// 255 x 256 = 65280 everywhere, whatever the picture.
TEST(Overlay, StrengthEnds)
{
    Engine(3);
    const int w = 12, h = 9;
    const Image src = Picture(w, h);
    for (const auto& f : kFamilies)
    {
        FillOverlaySlots(f.base, f.count);
        EXPECT_LE(MaxDifference(ApplyHead(f.head, src, w, h, Overlay(0.3f, 0.0f).get()), src), 1) << f.name;
    }
    FillRGB24Slot(360, 5, 4, [](int, int, int) { return std::uint8_t(255); });
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelFlags, src, w, h, Overlay(0.0f, 1.0f).get()),
                            Uniform(w, h, 65280, 65280, 65280)),
              1);
}

// A motif whose rows are greys 0, 80, 160, 240 over a white picture. Of the motif's aspect (2:1)
// it shows whole: the top row is the motif's first row. On a picture twice as wide only the
// central band shows: the top row starts at motif row 1.
TEST(Overlay, MotifCoversThePictureWithItsAspect)
{
    Engine(3);
    FillRGB24Slot(420, 8, 4, [](int, int y, int) { return static_cast<std::uint8_t>(80 * y); });
    const struct
    {
        int w, h, row;
    } cases[] = {{40, 20, 0}, {80, 20, 1}};
    for (const auto& c : cases)
    {
        const Image out = ApplyHead(MP_calcPixelMotiv, Uniform(c.w, c.h, 65535, 65535, 65535), c.w, c.h,
                                    Overlay(0.0f, 1.0f).get());
        EXPECT_NEAR(out[PixelAt(c.w, c.w / 2, 0)], 80 * 256 * c.row, 1) << c.w;
    }
}
