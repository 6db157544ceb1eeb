// The brush and watercolour-brush paintings: the texture slots, the colour take-over, the wax pass,
// the brush coverage and the detail windows of the watercolour passes.
#include "engine/art/brush.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_brush_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace TmTest;

namespace
{
constexpr int kW = 48, kH = 40;

std::unique_ptr<Params> PaintbrushRecord(float texture, float take, float wax)
{
    auto p = Record(7);
    p->p[0][0] = texture;
    p->p[1][0] = 0.0f;  // 5 passes
    p->p[2][0] = 0.05f; // half-size 9 .. 1.9 of a 64-texel brush
    p->p[3][0] = take;
    p->p[4][0] = 0.2f;
    p->p[5][0] = wax;
    p->p[6][0] = 0.2f;
    p->p[6][1] = 0.7f;
    MP_CalcDiscKernel(5, p.get());
    return p;
}

std::unique_ptr<Params> AquaRecord(float texture)
{
    auto p = Record(7);
    p->previewscalingfactor = 0.2f; // half-size 25 .. 2 of a 128-texel brush
    p->p[0][0] = texture;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.3f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.1f;
    return p;
}

struct BrushHead
{
    const char* name;
    Head head;
    int first, last, size;
    std::unique_ptr<Params> (*record)(float texture);
};

const BrushHead kHeads[] = {
    {"Paintbrush", MP_calcPixelPaintbrush, 440, 471, 64,
     [](float t) { return PaintbrushRecord(t, 0.8f, 0.0f); }},
    {"AquaPaintbrush", MP_calcPixelAquaPaintbrush, 770, 785, 128, AquaRecord},
};
} // namespace

// Slider 0 takes the family's first slot, 1 its last; an empty slot or one of 8-bit texels gives
// MP_OUTOFMEMORY and leaves the destination alone.
TEST(Brush, TextureSliderPicksTheFamilyEndsAndAnEmptySlotFails)
{
    Engine(3);
    const Image src = Picture(kW, kH);
    for (const BrushHead& h : kHeads)
    {
        const auto run = [&](float slider) -> std::pair<int, Image>
        {
            Image out(src.size(), 9);
            const int r = h.head(kW, kH, src.data(), out.data(), 6, 6, h.record(slider).get());
            return {r, out};
        };
        const auto round = [&](int x, int y) { return RoundBrush(x, y, h.size); };
        for (const auto& [slot, good, bad] :
             {std::tuple{h.first, 0.0f, 1.0f}, std::tuple{h.last, 1.0f, 0.0f}})
        {
            EmptySlots(h.first, h.last);
            FillBrushSlot(slot, h.size, round);
            const auto [r, out] = run(good);
            EXPECT_EQ(r, MP_SUCCESS) << h.name << " slot " << slot;
            EXPECT_NE(out, Image(src.size(), 9)) << h.name;
            const auto [rb, outb] = run(bad);
            EXPECT_EQ(rb, MP_OUTOFMEMORY) << h.name << " slot " << slot;
            EXPECT_EQ(outb, Image(src.size(), 9)) << h.name;
        }
        EmptySlots(h.first, h.last);
        FillRGB24Slot(h.first, 8, 8, [](int, int, int) { return std::uint8_t{200}; });
        const auto [r, out] = run(0.0f);
        EXPECT_EQ(r, MP_OUTOFMEMORY) << h.name << " with 8-bit texels";
        EXPECT_EQ(out, Image(src.size(), 9)) << h.name;
    }
    EmptySlots(440, 471);
    EmptySlots(770, 785);
}

// Take-over 0 keeps every canvas sample, so the painting is the source; the wax pass runs only
// above 0.01 (exactly 0.01 gives the picture without it).
TEST(Paintbrush, TakeOverZeroKeepsTheSourceAndWaxStartsAboveOnePercent)
{
    Engine(4);
    FillBrushSlots();
    const Image src = Picture(kW, kH);
    EXPECT_EQ(ApplyHead(MP_calcPixelPaintbrush, src, kW, kH, PaintbrushRecord(0.3f, 0.0f, 0.0f).get()), src);

    const Image plain =
        ApplyHead(MP_calcPixelPaintbrush, src, kW, kH, PaintbrushRecord(0.3f, 0.9f, 0.0f).get());
    EXPECT_NE(plain, src);
    EXPECT_EQ(ApplyHead(MP_calcPixelPaintbrush, src, kW, kH, PaintbrushRecord(0.3f, 0.9f, 0.01f).get()),
              plain);
    EXPECT_NE(ApplyHead(MP_calcPixelPaintbrush, src, kW, kH, PaintbrushRecord(0.3f, 0.9f, 0.02f).get()),
              plain);
}

// A brush whose coverage stays below 4 everywhere neither takes a colour nor paints: the brush
// painting keeps the source and the watercolour leaves its paper white.
TEST(Brush, CoverageBelowFourNeitherCountsNorPaints)
{
    Engine(2);
    const Image src = Picture(kW, kH);
    FillBrushSlot(440, 64, [](int, int) { return 3; });
    FillBrushSlot(770, 128, [](int, int) { return 3; });
    EXPECT_EQ(ApplyHead(MP_calcPixelPaintbrush, src, kW, kH, PaintbrushRecord(0.0f, 1.0f, 0.0f).get()), src);
    EXPECT_EQ(ApplyHead(MP_calcPixelAquaPaintbrush, src, kW, kH, AquaRecord(0.0f).get()),
              Image(src.size(), 65535));
}

// The windows of consecutive passes overlap, so every detail level lies in at least one of them
// and each grid point is painted in some pass: with a brush covering its whole square no paper
// stays white.
TEST(AquaPaintbrush, EveryLevelFallsInAPassWindowAndNoPaperStaysWhite)
{
    for (int passes : {2, 5, 21})
        for (float slider : {0.0f, 0.5f, 1.0f})
        {
            const float b5 = 1.0f - slider * 0.9f;
            std::vector<bool> covered(65536, false);
            for (int i = 0; i < passes; ++i)
            {
                int lo = 0, hi = 0;
                MP_AquaDetailWindow(i, passes, b5, &lo, &hi);
                for (int v = std::max(lo, 0); v < std::min(hi, 65536); ++v)
                    covered[v] = true;
            }
            EXPECT_EQ(std::count(covered.begin(), covered.end(), false), 0)
                << passes << " passes, " << slider;
        }

    Engine(3);
    FillBrushSlot(770, 128, [](int, int) { return 255; });
    const Image src = Picture(kW, kH);
    const Image out = ApplyHead(MP_calcPixelAquaPaintbrush, src, kW, kH, AquaRecord(0.0f).get());
    for (std::size_t i = 0; i < out.size(); i += 3)
        ASSERT_FALSE(out[i] == 65535 && out[i + 1] == 65535 && out[i + 2] == 65535) << "pixel " << i / 3;
}
