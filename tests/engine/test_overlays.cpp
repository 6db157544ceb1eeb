// The texture overlays: the slot a slider picks and the slots a head refuses, the finishing
// variant against the plain one, and the defining property of each head on small pictures.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/dust.h"
#include "engine/overlays/filmframe.h"
#include "engine/overlays/relief.h"
#include "engine/overlays/texture.h"
#include "engine/overlays/tone.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace TmTest;

namespace
{
struct OverlayRow
{
    const char* name;
    Head head;
    int base, count;
    int bytesPerPixel; // the pixel form the head reads
    int layerBlock;
};

const OverlayRow kOverlays[] = {
    {"Cloth", MP_calcPixelStructureCloth, 4, 6, 3, 4},
    {"Crack", MP_calcPixelStructureCrack, 11, 6, 3, 4},
    {"Paper", MP_calcPixelStructurePaper, 18, 6, 3, 4},
    {"Metal", MP_calcPixelStructureMetal, 25, 6, 3, 5},
    {"Puzzle", MP_calcPixelStructurePuzzle, 33, 6, 3, 4},
    {"Dust", MP_calcPixelStructureDust, 61, 6, 6, 6},
    {"Tone", MP_calcPixelStructureTone, 140, 31, 6, 8},
    {"Stone", MP_calcPixelStructureStone, 200, 27, 3, 6},
    {"Vignette", MP_calcPixelStructureVignette, 240, 20, 3, 4},
    {"Filmframe", MP_calcPixelStructureFilmframe, 300, 29, 3, 2},
    {"Projection", MP_calcPixelStructureProjection, 340, 5, 3, 4},
    {"Wave", MP_calcPixelStructureWave, 400, 3, 3, 4},
};

// A texture of moderate levels (8-bit 20..129) in the slot's form, so that no effect leaves 0..1.
void FillModerate(int slot, int bytesPerPixel)
{
    if (bytesPerPixel == 3)
        FillRGB24Slot(slot, 8, 6,
                      [slot](int x, int y, int c) {
                          return static_cast<std::uint8_t>(20 + (slot * 7 + x * 29 + y * 13 + c * 50) % 110);
                      });
    else
        FillRGB48Slot(
            slot, 16, 16,
            [slot](int x, int y, int c)
            { return static_cast<std::uint16_t>(5000 + (slot * 977 + x * 3000 + y * 2500 * c) % 30000); });
}

void EmptyFamily(const OverlayRow& row)
{
    for (int slot = row.base; slot <= row.base + row.count; ++slot)
        MP_UI_FreeTexture(slot);
}

// Sliders at 0.5 below the layer block, full opacity; Tone with a curve that lets its colour in,
// Dust dark with stamps of 1 to 9 pixels on the test pictures. No displacement (preview scale 0):
// a displaced picture would hide the slot's own effect behind its edges.
std::unique_ptr<Params> Sliders(const OverlayRow& row, float slot)
{
    auto p = Record(row.layerBlock);
    p->previewscalingfactor = 0.0f;
    for (int k = 1; k < row.layerBlock; ++k)
        p->p[k][0] = 0.5f;
    p->p[0][0] = slot;
    if (row.layerBlock == 8) Curve(p.get(), 7, {0.2f, 0.5f, 0.9f, 1.0f, 0.8f, 0.6f});
    if (row.base == 240) p->p[1][0] = 0.8f; // 0.5 is the vignette's neutral strength
    if (row.base == 61)
    {
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.9f;
    }
    return p;
}
} // namespace

// Only the slot a slider picks is filled: the head runs; filled with the other pixel form, or with
// only its neighbours filled, the head says MP_OUTOFMEMORY and leaves the destination alone.
TEST(Overlays, SliderPicksItsSlotAndOtherSlotsOrFormsAreRefused)
{
    Engine(3);
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    for (const OverlayRow& row : kOverlays)
    {
        struct
        {
            float slider;
            int index;
        } cases[] = {{0.0f, 0}, {1.0f, row.count}, {0.49f, 2}, {0.5f, 3}};
        for (const auto& c : cases)
        {
            if (row.count != 6 && c.slider != 0.0f && c.slider != 1.0f) continue;
            SCOPED_TRACE(std::string(row.name) + " slider " + std::to_string(c.slider));
            const int slot = row.base + c.index;
            EmptyFamily(row);
            for (int other : {slot - 1, slot + 1})
                if (other >= row.base && other <= row.base + row.count)
                    FillModerate(other, row.bytesPerPixel);
            Image out(src.size(), 9);
            EXPECT_EQ(row.head(w, h, src.data(), out.data(), 6, 6, Sliders(row, c.slider).get()),
                      MP_OUTOFMEMORY);
            FillModerate(slot, 9 - row.bytesPerPixel);
            EXPECT_EQ(row.head(w, h, src.data(), out.data(), 6, 6, Sliders(row, c.slider).get()),
                      MP_OUTOFMEMORY);
            EXPECT_EQ(out, Image(src.size(), 9));
            FillModerate(slot, row.bytesPerPixel);
            EXPECT_EQ(row.head(w, h, src.data(), out.data(), 6, 6, Sliders(row, c.slider).get()), MP_SUCCESS);
        }
    }
}

// The finishing variant at the plain variant's setting (opacity a hair below 1) gives the plain
// pixels; at opacity 50 with the normal method it gives the mean of source and effect.
TEST(Overlays, FinishingVariantAgreesWithThePlainOne)
{
    Engine(3);
    const int w = 23, h = 17;
    const Image src = Picture(w, h);
    for (const OverlayRow& row : kOverlays)
    {
        SCOPED_TRACE(row.name);
        if (row.base == 61)
            FillRGB48Slot(64, 512, 512, [](int, int, int) { return std::uint16_t(10000); });
        else
            FillModerate(row.base + 3, row.bytesPerPixel);
        auto plainRecord = Sliders(row, row.count == 6 ? 0.5f : 3.0f / row.count);
        const Image plain = ApplyHead(row.head, src, w, h, plainRecord.get());
        EXPECT_GT(MaxDifference(plain, src), 100);
        auto nearly = Sliders(row, row.count == 6 ? 0.5f : 3.0f / row.count);
        nearly->p[row.layerBlock][1] = 99.999f;
        EXPECT_LE(MaxDifference(ApplyHead(row.head, src, w, h, nearly.get()), plain), 1);
        auto half = Sliders(row, row.count == 6 ? 0.5f : 3.0f / row.count);
        half->p[row.layerBlock][1] = 50.0f;
        const Image mixed = ApplyHead(row.head, src, w, h, half.get());
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(mixed[i], (src[i] + plain[i]) / 2.0, 1.0) << i;
    }
}

// Over a flat texture every pixel is moved by the same distance, so a picture displaced past its
// left or top edge must show what the same picture with its edge pixels repeated outside shows:
// the first columns and rows take the edge, none of them a value beyond it.
TEST(Overlays, DisplacedPastTheLeftAndTopEdgesTheOverlaysReadTheEdge)
{
    Engine(3);
    struct Row
    {
        const char* name;
        Head head;
        int slot, layerBlock;
        int displacementBlock; // its slider at full; Wave's at a tenth keeps it under the margin
    };
    const Row rows[] = {
        {"Cloth", MP_calcPixelStructureCloth, 4, 4, 3},  {"Crack", MP_calcPixelStructureCrack, 11, 4, 3},
        {"Paper", MP_calcPixelStructurePaper, 18, 4, 2}, {"Metal", MP_calcPixelStructureMetal, 25, 5, 3},
        {"Wave", MP_calcPixelStructureWave, 400, 4, 2},  {"Stone", MP_calcPixelStructureStone, 200, 6, 3},
    };
    const int w = 11, h = 9, m = 48;
    const int ew = w + 2 * m, eh = h + 2 * m;
    const Image src = Picture(w, h);
    Image extended(std::size_t(ew) * eh * 3);
    for (int y = 0; y < eh; ++y)
        for (int x = 0; x < ew; ++x)
            for (int k = 0; k < 3; ++k)
                extended[PixelAt(ew, x, y) + k] =
                    src[PixelAt(w, std::clamp(x - m, 0, w - 1), std::clamp(y - m, 0, h - 1)) + k];
    // Red, green and blue set the displacement: one texture moves each head left, the other up.
    const std::uint8_t textures[2][3] = {{40, 200, 220}, {220, 60, 40}};
    for (const Row& row : rows)
        for (const auto& texel : textures)
        {
            SCOPED_TRACE(testing::Message() << row.name << " texel " << int(texel[0]));
            FillRGB24Slot(row.slot, 4, 4, [&texel](int, int, int c) { return texel[c]; });
            auto p = Record(row.layerBlock);
            for (int k = 1; k < row.layerBlock; ++k)
                p->p[k][0] = 0.5f;
            p->p[row.displacementBlock][0] = row.slot == 400 ? 0.1f : 1.0f;
            const Image out = ApplyHead(row.head, src, w, h, p.get());
            const Image wide = ApplyHead(row.head, extended, ew, eh, p.get());
            int worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int k = 0; k < 3; ++k)
                        worst = std::max(
                            worst, std::abs(out[PixelAt(w, x, y) + k] - wide[PixelAt(ew, x + m, y + m) + k]));
            EXPECT_LE(worst, 2);
            MP_UI_FreeTexture(row.slot);
        }
}

// Relief 0 and displacement 0: the texture neither shades nor moves, so the source comes back.
// Displaced past the right edge (texture green 0: d = -u, a whole number of pixels up) every
// pixel takes the top-right source pixel; displaced past the bottom (green 255) the last row
// repeats, here over a source that is flat along its rows.
TEST(Overlays, ClothWithoutReliefKeepsTheSourceAndRepeatsTheLastColumnOrRow)
{
    Engine(3);
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    FillOverlaySlots(4, 6);
    auto p = Record(4);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelStructureCloth, src, w, h, p.get()), src), 1);

    FillRGB24Slot(4, 4, 4, [](int, int, int) { return std::uint8_t(0); });
    p->p[3][0] = 10.0f; // 200 pixels
    const Image right = ApplyHead(MP_calcPixelStructureCloth, src, w, h, p.get());
    const std::size_t corner = PixelAt(w, w - 1, 0);
    for (std::size_t i = 0; i < right.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(right[i + k], src[corner + k], 1) << i;

    const int wide = 60;
    Image rows(std::size_t(wide) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < wide; ++x)
            for (int k = 0; k < 3; ++k)
                rows[PixelAt(wide, x, y) + k] = static_cast<std::uint16_t>(1000 + 9000 * y + 100 * k);
    FillRGB24Slot(4, 4, 4, [](int, int, int) { return std::uint8_t(255); });
    p->p[3][0] = 1.0f; // 20 pixels: d = 19.84, so columns from 20 on stay inside
    const Image bottom = ApplyHead(MP_calcPixelStructureCloth, rows, wide, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 20; x < wide; ++x)
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(bottom[PixelAt(wide, x, y) + k], rows[PixelAt(wide, x, h - 1) + k], 1)
                    << x << "," << y;
}

// One tile spans the shorter side with the texture's corner at the centre: over a flat source at
// full relief each pixel shows the texel it lands on (g x 1.8 of the source), so half a tile left
// of or above the centre lies the texel one column or row over (wrapped).
TEST(Overlays, OneClothTileSpansTheShorterSideFromTheCentre)
{
    Engine(3);
    const std::uint8_t green[2][2] = {{40, 80}, {120, 20}}; // [row][column]
    FillRGB24Slot(4, 2, 2, [&green](int x, int y, int) { return green[y][x]; });
    auto p = Record(4);
    p->p[2][0] = 1.0f;
    for (const auto& [w, h] : {std::pair{4000, 3000}, std::pair{3000, 4000}})
    {
        const int half = std::min(w, h) / 2;
        const Image out =
            ApplyHead(MP_calcPixelStructureCloth, Uniform(w, h, 30000, 30000, 30000), w, h, p.get());
        const struct
        {
            int x, y, column, row;
        } points[] = {{w / 2, h / 2, 0, 0},
                      {w / 2 - half, h / 2, 1, 0},
                      {w / 2, h / 2 - half, 0, 1},
                      {w / 2 - half, h / 2 - half, 1, 1}};
        for (const auto& pt : points)
        {
            const double g = green[pt.row][pt.column] * 256.0 / 65535.0;
            EXPECT_NEAR(out[PixelAt(w, pt.x, pt.y) + 1], 30000.0 * g * 1.8, 3)
                << w << "x" << h << " at " << pt.x << "," << pt.y;
        }
    }
}

// Paper: strength 0 gives the source; with the displacement off (preview scale 0) a tint (1, 0, 0)
// gives the gains k = (1.5 t, 0.501 t, 0.501 t) over the paper's green.
TEST(Overlays, PaperStrengthAndTint)
{
    Engine(3);
    const int w = 11, h = 8;
    const Image src = Picture(w, h);
    FillOverlaySlots(18, 6);
    auto p = Record(4);
    p->p[1][0] = 0.4f;
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelStructurePaper, src, w, h, p.get()), src), 1);

    FillRGB24Slot(18, 4, 4, [](int, int, int) { return std::uint8_t(200); });
    p->previewscalingfactor = 0.0f;
    p->p[2][0] = 0.5f;
    p->p[3][2] = 1.0f;
    const Image out =
        ApplyHead(MP_calcPixelStructurePaper, Uniform(w, h, 20000, 20000, 20000), w, h, p.get());
    const double g = 200 * 256.0 / 65535.0;
    const double k[3] = {1.5 * 0.5, 0.501 * 0.5, 0.501 * 0.5};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[PixelAt(w, 5, 4) + c], (g * k[c] + 0.5) * 20000.0, 2) << c;
}

// Puzzle with exponent 0: the curve is 1.2 throughout, so every sample becomes 1.2 x its source,
// held to 65535.
TEST(Overlays, PuzzleWithExponentZeroLiftsBy1Point2)
{
    Engine(3);
    const int w = 13, h = 9;
    const Image src = Picture(w, h);
    FillOverlaySlots(33, 6);
    auto p = Record(4);
    p->p[1][0] = 0.6f;
    p->p[3][0] = 0.2f;
    p->p[3][1] = 0.9f;
    const Image out = ApplyHead(MP_calcPixelStructurePuzzle, src, w, h, p.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], std::min(1.2 * src[i], 65535.0), 1) << i;
}

// Filmframe: amount 0 keeps the source, amount 1 multiplies it by the frame (a flat 128 here).
// Vignette: strength slider 0.5 keeps the source exactly; at 1 the gain is G = 2V - 1, so a
// texture below half turns the picture black.
TEST(Overlays, FilmframeAmountAndVignetteGain)
{
    Engine(3);
    const int w = 12, h = 10;
    const Image src = Picture(w, h);
    FillRGB24Slot(300, 6, 5, [](int, int, int) { return std::uint8_t(128); });
    auto frame = Record(2);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelStructureFilmframe, src, w, h, frame.get()), src), 1);
    frame->p[1][0] = 1.0f;
    const Image framed = ApplyHead(MP_calcPixelStructureFilmframe, src, w, h, frame.get());
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(framed[i], src[i] * (128 * 256.0 / 65535.0), 1) << i;

    auto vignette = Record(4);
    FillOverlaySlots(240, 20);
    vignette->p[1][0] = 0.5f;
    vignette->p[2][0] = 0.7f;
    EXPECT_EQ(ApplyHead(MP_calcPixelStructureVignette, src, w, h, vignette.get()), src);
    vignette->p[1][0] = 1.0f;
    for (int level : {200, 100})
    {
        FillRGB24Slot(240, 8, 8, [level](int, int, int) { return static_cast<std::uint8_t>(level); });
        const double G = std::max(0.0, 2.0 * level * 256.0 / 65535.0 - 1.0);
        const Image out = ApplyHead(MP_calcPixelStructureVignette, src, w, h, vignette.get());
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], src[i] * G, 1) << level << " " << i;
    }
}

// Projection on a flat screen (texture green 0, depth slider 1: zoom 1) turned by half a turn:
// pixel (x, y) shows 0.9 of the source at (W - x, H - y) plus a tenth of the room's light (the
// texture's red); the column and row that land at 1, outside the picture, show the light alone.
TEST(Overlays, ProjectionTurnsThePictureAndLightsTheRoom)
{
    Engine(3);
    const int w = 12, h = 9;
    const Image src = Picture(w, h);
    FillRGB24Slot(340, 6, 6, [](int, int, int c) { return static_cast<std::uint8_t>(c == 0 ? 100 : 0); });
    auto p = Record(4);
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 1.0f;
    const Image out = ApplyHead(MP_calcPixelStructureProjection, src, w, h, p.get());
    const double light = 0.1 * 100 * 256.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const bool outside = x == 0 || y == 0;
            const double room = outside ? light : 0.9 * src[PixelAt(w, w - x, h - y)] + light;
            // A position a float step off the pixel takes 1/16384 of its neighbour too.
            EXPECT_NEAR(out[PixelAt(w, x, y)], room, 8) << x << "," << y;
        }
}

// Tone with a curve at 0 everywhere gives the source back whatever its other sliders say.
TEST(Overlays, ToneWithAZeroCurveKeepsTheSource)
{
    Engine(3);
    const int w = 15, h = 11;
    const Image src = Picture(w, h);
    FillToneSlots();
    auto p = Record(8);
    const float s[7] = {0.3f, 0.9f, 0.3f, 0.8f, 0.1f, 1.0f, 0.7f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = s[k];
    Curve(p.get(), 7, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelStructureTone, src, w, h, p.get()), src), 1);
}

// The turned texture cannot be had (the address space is held just above the texture and one
// copy of it): Tone says MP_OUTOFMEMORY and leaves the destination alone instead of reading an
// unwritten copy.
TEST(Overlays, ToneWithoutItsTurnedTextureLeavesTheDestination)
{
#if defined(__SANITIZE_ADDRESS__)
    // Its allocator shapes the address space its own way (reserved regions, a quarantine for freed
    // blocks), so the cap below does not leave room for exactly one copy.
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
    Engine(1);
    const int w = 8, h = 6, side = 2000;
    const Image src = Picture(w, h);
    FillRGB48Slot(140, side, side,
                  [](int x, int y, int c) { return static_cast<std::uint16_t>(x * 30 + y + c); });
    auto p = Record(8);
    Curve(p.get(), 7, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    p->p[1][0] = 1.0f;
    Image out(src.size(), 9);
    ASSERT_EQ(MP_calcPixelStructureTone(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_NE(out, Image(src.size(), 9));

    const std::size_t bytes = std::size_t(side) * side * 6;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes() + bytes + (bytes >> 1));
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    // Free blocks the heap still holds at the texture's size would hide the limit: taken first.
    std::vector<void*> taken;
    while (taken.size() < 100)
        if (void* b = std::malloc(bytes))
            taken.push_back(b);
        else
            break;
    // One copy fits again, the turn's own buffer does not.
    if (!taken.empty())
    {
        std::free(taken.back());
        taken.pop_back();
    }
    Image kept(src.size(), 9);
    const int result = MP_calcPixelStructureTone(w, h, src.data(), kept.data(), 6, 6, p.get());
    for (void* b : taken)
        std::free(b);
    setrlimit(RLIMIT_AS, &old);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(kept, Image(src.size(), 9));
    MP_UI_FreeTexture(140);
}

namespace
{
// Dust over a 64 x 48 picture: one particle (count slider 0) of 6 pixels (size slider 0.5) from a
// texture whose every texel is dust of green 0.
std::unique_ptr<Params> OneParticle(float strength)
{
    auto p = Record(6);
    p->p[2][0] = 0.5f;
    p->p[3][0] = strength;
    return p;
}
} // namespace

// The particle's square of 6 pixels, centred (x - 3 .. x + 2) on its position, changes as the
// strength says and nothing else does: f = 0 nothing, f = 1 black, f = -1 raised by 65,000 and
// held to 65535; a size of 0 stamps nothing.
TEST(Overlays, DustStampsItsParticleByItsStrength)
{
    Engine(3);
    const int w = 64, h = 48;
    const Image src = Picture(w, h);
    FillRGB48Slot(61, 512, 512, [](int, int, int) { return std::uint16_t(0); });
    int X[1], Y[1];
    MP_DustPositions(w, h, 1, 0, 0.0f, 0.0f, X, Y);
    auto inside = [&](int x, int y)
    { return x >= X[0] - 3 && x < X[0] + 3 && y >= Y[0] - 3 && y < Y[0] + 3; };
    const struct
    {
        float slider;
        int (*stamped)(int);
    } cases[] = {{0.5f, [](int v) { return v; }},
                 {1.0f, [](int) { return 0; }},
                 {0.0f, [](int v) { return std::min(v + 65000, 65535); }}};
    for (const auto& c : cases)
    {
        const Image out = ApplyHead(MP_calcPixelStructureDust, src, w, h, OneParticle(c.slider).get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                {
                    const std::size_t i = PixelAt(w, x, y) + k;
                    ASSERT_EQ(out[i], inside(x, y) ? c.stamped(src[i]) : src[i])
                        << c.slider << " " << x << "," << y;
                }
    }
    auto none = OneParticle(1.0f);
    none->p[2][0] = 0.0f;
    EXPECT_EQ(ApplyHead(MP_calcPixelStructureDust, src, w, h, none.get()), src);
}

// The same sliders give the same dust; a variation step of 0.001 moves every particle; a count
// slider past 2.016 is held to the 256 particles the tables hold.
TEST(Overlays, DustIsReproducibleAndItsVariationAndCountHold)
{
    Engine(3);
    const int w = 200, h = 150;
    const Image src = Picture(w, h);
    FillDustSlot(61);
    auto p = Record(6);
    p->p[1][0] = 2.1f;
    p->p[2][0] = 0.1f;
    p->p[3][0] = 0.9f;
    p->p[4][0] = 0.3f;
    const Image first = ApplyHead(MP_calcPixelStructureDust, src, w, h, p.get());
    EXPECT_NE(first, src);
    EXPECT_EQ(ApplyHead(MP_calcPixelStructureDust, src, w, h, p.get()), first);
    p->p[1][0] = 5.0f;
    EXPECT_EQ(ApplyHead(MP_calcPixelStructureDust, src, w, h, p.get()), first);

    int X0[MP_DUST_MAX_PARTICLES], Y0[MP_DUST_MAX_PARTICLES], X1[MP_DUST_MAX_PARTICLES],
        Y1[MP_DUST_MAX_PARTICLES];
    MP_DustPositions(w, h, MP_DUST_MAX_PARTICLES, 300, 0.0f, 0.0f, X0, Y0);
    MP_DustPositions(w, h, MP_DUST_MAX_PARTICLES, 301, 0.0f, 0.0f, X1, Y1);
    for (int j = 0; j < MP_DUST_MAX_PARTICLES; ++j)
        EXPECT_TRUE(X0[j] != X1[j] || Y0[j] != Y1[j]) << j;
}
