// Chalk drawing: the slot and texture scale a slider picks, the board where no chalk lies, the
// white of full whitening, the smallest dab and dabs cut at the border, and slots it cannot read.
#include "engine/art/chalk.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
// Texture p[0][0], response p[1][0], fineness p[2][0], whitening p[3][0], picture share p[4][0]
// and the board colour.
std::unique_ptr<Params> Chalk(float texture, float whitening, float share, float r = 0.0f, float g = 0.0f,
                              float b = 0.0f)
{
    auto p = Record(6);
    p->p[0][0] = texture;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = whitening;
    p->p[4][0] = share;
    p->p[5][2] = r;
    p->p[5][3] = g;
    p->p[5][4] = b;
    return p;
}

// Two texels in a row, green 0 and 255 (or the other way round): a triangle wave along x.
void FillTriangleSlots()
{
    for (int slot = 510; slot <= 513; ++slot)
        FillRGB24Slot(slot, 2, 1,
                      [slot](int x, int, int)
                      { return static_cast<std::uint8_t>((x == 1) == (slot < 512) ? 255 : 0); });
}

// Rows alternating black and white: every row inside has the same edge strength, so the chalk
// before its texture is even there.
Image Stripes(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = y % 2 ? 65535 : 0;
    return img;
}
} // namespace

// White chalk on a black board: the picture is the normalised texture. Slots 510 and 513 span the
// longer side with 2 texture widths, 511 and 512 with 0.8; 512 and 513 hold the inverted wave.
TEST(ChalkPaint, SliderPicksTheSlotAndItsTextureScale)
{
    Engine(3);
    FillTriangleSlots();
    const int w = 48, h = 8;
    const Image src = Stripes(w, h);
    const struct
    {
        float slider;
        double scale;
        bool inverted;
    } cases[] = {{0.0f, 2.0, false}, {1.0f / 3.0f, 0.8, false}, {2.0f / 3.0f, 0.8, true}, {1.0f, 2.0, true}};
    for (const auto& c : cases)
    {
        const Image out = ApplyHead(MP_calcPixelChalkPaint, src, w, h, Chalk(c.slider, 1.0f, 0.0f).get());
        std::vector<double> wave(w);
        double most = 0.0;
        for (int x = 0; x < w; ++x)
        {
            const double u = c.scale * (2.0 * x / w - 1.0); // texels; the wave's period is 2
            const double t = std::fabs(u - 2.0 * std::floor((u + 1.0) / 2.0));
            wave[x] = c.inverted ? 1.0 - t : t;
            most = std::max(most, wave[x]);
        }
        for (int x = 0; x < w; ++x)
            ASSERT_NEAR(out[PixelAt(w, x, h / 2)], 65535.0 * wave[x] / most, 900.0) << c.slider << " x " << x;
    }
}

// No edge, no chalk: (1 - a) board + a source everywhere, also through the finish at half opacity.
TEST(ChalkPaint, FlatPictureShowsTheBoardMix)
{
    Engine(3);
    FillOverlaySlots(510, 3);
    const int w = 10, h = 7;
    const Image flat = Uniform(w, h, 10000, 30000, 50000);
    const Image board =
        Uniform(w, h, 0.7 * 0.2 * 65535 + 3000, 0.7 * 0.5 * 65535 + 9000, 0.7 * 0.8 * 65535 + 15000);
    auto p = Chalk(0.5f, 0.3f, 0.3f, 0.2f, 0.5f, 0.8f);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelChalkPaint, flat, w, h, p.get()), board), 1);
    auto half = Chalk(0.5f, 0.3f, 0.3f, 0.2f, 0.5f, 0.8f);
    half->p[6][1] = 50.0f;
    const Image mixed = ApplyHead(MP_calcPixelChalkPaint, flat, w, h, half.get());
    for (std::size_t i = 0; i < mixed.size(); ++i)
        ASSERT_NEAR(mixed[i], (board[i] + flat[i]) / 2.0, 2.0) << i;
}

// Full whitening draws the same white over every colour: each pixel a grey on a black board;
// without whitening the chalk keeps the picture's hue.
TEST(ChalkPaint, FullWhiteningGivesOneWhite)
{
    Engine(3);
    FillOverlaySlots(510, 3);
    const int w = 30, h = 20;
    const Image src = Picture(w, h);
    const Image white = ApplyHead(MP_calcPixelChalkPaint, src, w, h, Chalk(0.0f, 1.0f, 0.0f).get());
    for (std::size_t i = 0; i < white.size(); i += 3)
        ASSERT_TRUE(std::abs(white[i] - white[i + 1]) <= 1 && std::abs(white[i] - white[i + 2]) <= 1)
            << i / 3;
    const Image coloured = ApplyHead(MP_calcPixelChalkPaint, src, w, h, Chalk(0.0f, 0.0f, 0.0f).get());
    int tinted = 0;
    for (std::size_t i = 0; i < coloured.size(); i += 3)
        tinted += std::abs(coloured[i] - coloured[i + 2]) > 2000;
    EXPECT_GT(tinted, 50);
}

// The dab radius is trunc(D f / 65535), D = 7 on a small picture at fineness 0: an edge just below
// 65535 / 7 stamps nothing, one just above a single sample. A dab at the picture's border is cut
// there and stamped in full inside, on all four sides.
TEST(ChalkPaint, DabsStartAtOneOverDAndAreCutAtTheBorder)
{
    Engine(3);
    const int w = 20, h = 16;
    std::vector<std::uint16_t> edges(static_cast<std::size_t>(w) * h), mask(edges.size());
    MP_ChalkContext c;
    c.width = w;
    c.height = h;
    c.edges = edges.data();
    c.mask = mask.data();
    auto p = Chalk(0.0f, 0.0f, 0.0f);
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;
    tfp.y_start = 0;
    tfp.y_end = h;
    const auto stamp = [&](int x, int y, std::uint16_t f)
    {
        std::fill(edges.begin(), edges.end(), 0);
        std::fill(mask.begin(), mask.end(), 0);
        edges[static_cast<std::size_t>(y) * w + x] = f;
        MP_TaskChalkCones_ChalkPaint(tfp);
    };
    stamp(5, 5, 9362);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), static_cast<long>(mask.size()));
    stamp(5, 5, 9363);
    EXPECT_EQ(mask[5 * w + 5], 9363);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), static_cast<long>(mask.size()) - 1);

    const auto at = [&](int x, int y) { return mask[static_cast<std::size_t>(y) * w + x]; };
    const auto cap = [](int d2) { return static_cast<std::uint16_t>(65535.0f * (1.0f - 1.0f / 49.0f * d2)); };
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, h - 1}})
    {
        stamp(x, y, 65535);
        const int sx = x == 0 ? 1 : -1, sy = y == 0 ? 1 : -1;
        EXPECT_EQ(at(x, y), 65535);
        EXPECT_EQ(at(x + 6 * sx, y), cap(36));
        EXPECT_EQ(at(x, y + 6 * sy), cap(36));
        EXPECT_EQ(at(x + 4 * sx, y + 4 * sy), cap(32));
        EXPECT_EQ(at(x + 7 * sx, y), 0);
        EXPECT_EQ(at(x + 5 * sx, y + 5 * sy), 0);
    }
}

// An empty slot, or one of RGB48 texels the 8-bit sampler would misread: MP_OUTOFMEMORY and the
// destination as it was.
TEST(ChalkPaint, UnreadableSlotLeavesTheDestination)
{
    Engine(3);
    const int w = 6, h = 5;
    const Image src = Picture(w, h);
    for (bool empty : {true, false})
    {
        if (empty)
            MP_UI_FreeTexture(510);
        else
            FillRGB48Slot(510, 4, 3, [](int, int, int) { return std::uint16_t(30000); });
        Image out(src.size(), 9);
        EXPECT_EQ(MP_calcPixelChalkPaint(w, h, src.data(), out.data(), 6, 6, Chalk(0.0f, 0.5f, 0.5f).get()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(src.size(), 9));
    }
    FillOverlaySlots(510, 3);
}
