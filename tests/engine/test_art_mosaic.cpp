// Photo and theme mosaics: the tile store's variants and counts, the theme slot and its cells,
// the colour adaptation at its ends, partial blocks at the edges and the plain copy of the mosaic.
#include "engine/art/mosaic.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/workbuffers.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

using namespace TmTest;

namespace
{
// Photo mosaic: tile size, divisions, adaptation. Theme mosaic: theme, tile size, adaptation.
std::unique_ptr<Params> Mosaic(float a, float b, float adapt)
{
    auto p = Record(3);
    p->p[0][0] = a;
    p->p[1][0] = b;
    p->p[2][0] = adapt;
    return p;
}

std::uint16_t Power(std::uint16_t v, double q)
{
    return static_cast<std::uint16_t>(static_cast<float>(std::pow(v / 65535.0, q)) * 65535.0f);
}

void FillFlatTheme(int slot, int size, std::uint16_t v)
{
    FillRGB48Slot(slot, size, size, [v](int, int, int) { return v; });
}
} // namespace

// A 2 x 3 tile in the four orientations with the power 1 and 2.
TEST(MosaicTiles, PowerCopiesTurnAndToneTheTile)
{
    const int tw = 2, th = 3;
    Image tile(tw * th * 3);
    for (std::size_t i = 0; i < tile.size(); ++i)
        tile[i] = static_cast<std::uint16_t>(1000 + 5000 * i);
    auto at = [&](const Image& t, int x, int y) { return t[PixelAt(tw, x, y)]; };
    const struct
    {
        const char* name;
        void (*copy)(const std::uint16_t*, std::uint16_t*, int, int, float);
        bool flipRows, mirror;
    } cases[] = {{"as it is", MP_PowerCopyTile, false, false},
                 {"upside down", MP_PowerCopyTileFlipV, true, false},
                 {"mirrored", MP_PowerCopyTileMirrorH, false, true},
                 {"turned", MP_PowerCopyTileRotate180, true, true}};
    for (const auto& c : cases)
        for (float q : {1.0f, 2.0f})
        {
            Image out(tile.size());
            c.copy(tile.data(), out.data(), tw, th, q);
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x)
                    EXPECT_EQ(at(out, x, y),
                              Power(at(tile, c.mirror ? tw - 1 - x : x, c.flipRows ? th - 1 - y : y), q))
                        << c.name << " q " << q;
        }
}

// With orientations a rectangle adds 20 tiles, each power in four orientations in a row; without
// them 5. The divisions run from 1 at slider 0 to 10 at slider 1, so 20 to 2,000 tiles.
TEST(MosaicTiles, StoreHoldsTheVariantsInOrder)
{
    Engine(3);
    const int tw = 5, th = 5, stride = 3 * tw * th;
    const Image src = Picture(10, 10);
    Image scratch(stride), store(static_cast<std::size_t>(stride) * 26);
    ASSERT_EQ(MP_AddMosaicTiles(1, tw, th, 10, 10, 0.0f, 0.0f, 0.5f, 0.5f, stride, src.data(), scratch.data(),
                                store.data(), true),
              21);
    const Image scaled = scratch;
    Image expected(stride);
    const float powers[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
    for (int i = 0; i < 5; ++i)
    {
        MP_PowerCopyTileRotate180(scaled.data(), expected.data(), tw, th, powers[i]);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), store.begin() + (1 + 4 * i + 3) * stride))
            << i;
    }
    EXPECT_EQ(MP_AddMosaicTiles(21, tw, th, 10, 10, 0.0f, 0.0f, 1.0f, 1.0f, stride, src.data(),
                                scratch.data(), store.data(), false),
              26);
    MP_PowerCopyTile(scratch.data(), expected.data(), tw, th, 4.0f);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), store.begin() + 25 * stride));

    EXPECT_EQ(MP_MosaicDivisions(0.0f), 1);
    EXPECT_EQ(MP_MosaicDivisions(1.0f), 10);
    EXPECT_EQ(MP_MosaicDivisions(5.0f), 10);
}

// A flat picture of the theme's own grey finds the power-1 tile: at adaptation 0 the mosaic is
// exactly that tile's samples, which only the slot the slider names gives. Opacity 99 blends.
TEST(ThemeMosaik, SliderPicksTheThemeAndThePlainRunCopiesTheMosaic)
{
    Engine(3);
    const int w = 23, h = 17;
    const std::uint16_t grey[3] = {10000, 30000, 50000};
    for (int i = 0; i < 3; ++i)
        FillFlatTheme(540 + i, 12, grey[i]);
    const struct
    {
        float slider;
        int theme;
    } cases[] = {{0.0f, 0}, {0.5f, 1}, {1.0f, 2}};
    for (const auto& c : cases)
    {
        const std::uint16_t v = grey[c.theme];
        const Image src = Uniform(w, h, v, v, v);
        const std::uint16_t tile = Power(v, 1.0);
        EXPECT_EQ(ApplyHead(MP_calcPixelThemeMosaik, src, w, h, Mosaic(c.slider, 0.5f, 0.0f).get()),
                  Uniform(w, h, tile, tile, tile))
            << c.slider;
    }
    FillFlatTheme(541, 12, 30000);
    auto p = Mosaic(0.5f, 0.5f, 0.0f);
    p->p[3][1] = 99.0f;
    const Image blended =
        ApplyHead(MP_calcPixelThemeMosaik, Uniform(w, h, 40000, 40000, 40000), w, h, p.get());
    EXPECT_NE(blended, Uniform(w, h, Power(30000, 1.0), Power(30000, 1.0), Power(30000, 1.0)));
}

// A 100 x 100 theme has cells of 16 x 16: its last four columns and rows, pure red here, never
// reach a tile. A theme under 6 pixels has no cells: MP_OUTOFMEMORY, destination untouched, as
// for an empty slot or one of 8-bit pixels.
TEST(ThemeMosaik, CellsAndUnreadableThemes)
{
    Engine(3);
    const int w = 30, h = 20;
    const Image src = Picture(w, h);
    FillRGB48Slot(540, 100, 100,
                  [](int x, int y, int c) {
                      return x >= 96 || y >= 96 ? std::uint16_t(c == 0 ? 65535 : 0)
                                                : std::uint16_t(20000 + 300 * x);
                  });
    // A red picture would pick any tile that held red.
    const Image out =
        ApplyHead(MP_calcPixelThemeMosaik, Uniform(w, h, 65535, 0, 0), w, h, Mosaic(0.0f, 0.8f, 0.0f).get());
    for (std::size_t i = 0; i < out.size(); i += 3)
        ASSERT_FALSE(out[i + 1] == 0 && out[i + 2] == 0) << i / 3;

    const struct
    {
        const char* name;
        int size, bpp;
    } bad[] = {{"5 x 5", 5, 6}, {"8-bit", 12, 3}, {"empty", 0, 6}};
    for (const auto& b : bad)
    {
        if (b.size == 0)
            MP_UI_FreeTexture(540);
        else if (b.bpp == 6)
            FillFlatTheme(540, b.size, 30000);
        else
            FillRGB24Slot(540, b.size, b.size, [](int, int, int) { return std::uint8_t(100); });
        Image dest(src.size(), 9);
        EXPECT_EQ(
            MP_calcPixelThemeMosaik(w, h, src.data(), dest.data(), 6, 6, Mosaic(0.0f, 0.8f, 0.0f).get()),
            MP_OUTOFMEMORY)
            << b.name;
        EXPECT_EQ(dest, Image(src.size(), 9)) << b.name;
    }
}

// Adaptation 0 keeps the tiles: every block of the photo mosaic is a tile of the store, whose
// samples are powers of the picture's own. Adaptation 1 on a black picture gives black.
TEST(FotoMosaik, AdaptationEnds)
{
    Engine(3);
    const int w = 20, h = 15;
    const Image black(static_cast<std::size_t>(w) * h * 3, 0);
    EXPECT_EQ(ApplyHead(MP_calcPixelFotoMosaik, black, w, h, Mosaic(0.5f, 0.3f, 1.0f).get()), black);

    // Two flat halves: every tile mixes them, but a kept tile's pixel is a power of a level the
    // scaled picture holds; with adaptation 1 the block's mean colour comes in instead.
    Image halves(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                halves[PixelAt(w, x, y) + c] = x < w / 2 ? 20000 : 45000;
    const Image kept = ApplyHead(MP_calcPixelFotoMosaik, halves, w, h, Mosaic(1.0f, 0.0f, 0.0f).get());
    const Image adapted = ApplyHead(MP_calcPixelFotoMosaik, halves, w, h, Mosaic(1.0f, 0.0f, 1.0f).get());
    EXPECT_NE(kept, adapted);
    std::set<int> levels;
    for (double q : {0.25, 0.5, 1.0, 2.0, 4.0})
        for (std::uint16_t v : {20000, 45000})
            levels.insert(Power(v, q));
    EXPECT_TRUE(levels.count(kept[PixelAt(w, 0, 0)])) << kept[PixelAt(w, 0, 0)];
}

// Blocks at the right and bottom edges are partial, and a picture under 5 x 5 is one partial
// block: nothing past the picture is written, every pixel of it is.
TEST(FotoMosaik, PartialBlocksStayInsideThePicture)
{
    Engine(3);
    const struct
    {
        int w, h;
    } sizes[] = {{4, 4}, {12, 7}, {7, 13}};
    for (const auto& s : sizes)
        for (auto* head : {MP_calcPixelFotoMosaik, MP_calcPixelThemeMosaik})
        {
            FillThemeSlots();
            const Image src = Picture(s.w, s.h);
            const std::size_t n = src.size();
            Image out(n + 30, 7);
            ASSERT_EQ(head(s.w, s.h, src.data(), out.data(), 6, 6, Mosaic(0.0f, 0.0f, 0.5f).get()),
                      MP_SUCCESS);
            EXPECT_EQ(Image(out.begin() + n, out.end()), Image(30, 7)) << s.w << " x " << s.h;
            EXPECT_EQ(std::count(out.begin(), out.begin() + n, 7), 0) << s.w << " x " << s.h;
        }
}

// Progress after every thread count of tile rows, at the top of the last row started, then the
// whole range: 40 rows of 5-pixel tiles on 3 threads report after rows 2, 5, 8 (tops 10, 25, 40)
// and at the end.
TEST(FotoMosaik, ProgressAfterEachBatchOfTileRowsAndAtTheEnd)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    Engine(3);
    MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f); // the progress step
    reports.clear();
    const int w = 30, h = 48;
    ApplyHead(MP_calcPixelFotoMosaik, Picture(w, h), w, h, Mosaic(1.0f, 0.0f, 0.5f).get());
    MP_SetProgressSink(nullptr);
    const std::vector<float> expected = {10.0f / h, 25.0f / h, 40.0f / h, 1.0f};
    ASSERT_EQ(reports.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(reports[i], expected[i]) << i;
}
