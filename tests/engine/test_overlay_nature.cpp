// The sky and weather renderers: what each one draws and where, the cases that draw nothing, the
// video time of the twinkle and the waves, and the tables they must stay inside.
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/nature.h"
#include "test_overlay_textures.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

using namespace TmTest;

namespace
{
int RunHead(Head head, int w, int h, const Image& src, Image* out, Params* p)
{
    *out = Image(src.size(), 7);
    return head(w, h, src.data(), out->data(), 6, 6, p);
}

Image Apply(Head head, int w, int h, const Image& src, Params* p)
{
    Image out;
    EXPECT_EQ(RunHead(head, w, h, src, &out, p), MP_SUCCESS);
    return out;
}

bool Brighter(const Image& a, const Image& b, std::size_t i)
{
    return a[i] + a[i + 1] + a[i + 2] > b[i] + b[i + 1] + b[i + 2];
}

bool Same(const Image& a, const Image& b, std::size_t i)
{
    return a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2];
}

// Every renderer with sliders that make it show, and its head.
struct Renderer
{
    const char* name;
    Head head;
    int layerBlock;
    void (*set)(Params*);
};

std::vector<Renderer> Renderers()
{
    return {
        {"Flash", MP_calcPixelFlash, 8,
         [](Params* p)
         {
             p->p[0][0] = 0.3f, p->p[1][0] = 0.8f, p->p[2][0] = 0.6f, p->p[3][0] = 0.4f, p->p[4][0] = 0.5f;
             p->p[6][0] = 0.2f, p->p[6][1] = 0.1f, p->p[6][2] = 0.8f, p->p[6][3] = 0.9f;
             p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
         }},
        {"Stars", MP_calcPixelStars, 5,
         [](Params* p)
         {
             p->p[0][0] = 0.5f, p->p[1][0] = 0.05f, p->p[2][0] = 0.1f, p->p[3][1] = 0.6f;
             p->p[4][2] = 0.3f, p->p[4][3] = 0.5f, p->p[4][4] = 0.8f;
         }},
        {"PolarLight", MP_calcPixelPolarLight, 6,
         [](Params* p)
         {
             p->p[0][0] = 0.8f, p->p[1][0] = 0.5f, p->p[2][0] = 0.5f;
             p->p[4][0] = 0.1f, p->p[4][1] = 0.5f, p->p[4][2] = 0.9f, p->p[4][3] = 0.4f;
             p->p[5][2] = 0.3f, p->p[5][3] = 1.0f, p->p[5][4] = 0.5f;
         }},
        {"Rain", MP_calcPixelRain, 4,
         [](Params* p) { p->p[0][0] = 0.5f, p->p[1][0] = 0.6f, p->p[2][0] = 0.7f; }},
        {"Snow", MP_calcPixelSnow, 3,
         [](Params* p)
         {
             FillFlakeSheet();
             p->p[1][0] = 0.6f, p->p[2][0] = 0.8f;
         }},
        {"Moon", MP_calcPixelMoon, 6,
         [](Params* p)
         {
             FillMoonSlot();
             p->p[0][0] = 0.5f, p->p[1][0] = 0.4f, p->p[2][0] = 0.8f, p->p[4][0] = 0.3f;
             p->p[5][0] = 0.5f, p->p[5][1] = 0.3f;
         }},
        {"TiltFog", MP_calcPixelTiltFog, 6,
         [](Params* p)
         {
             FillFogSlots();
             p->p[1][0] = 0.5f, p->p[2][0] = 0.8f, p->p[4][1] = 0.3f, p->p[4][2] = 1.0f, p->p[4][3] = 0.6f;
             p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.9f;
         }},
        {"Regenbogen", MP_calcPixelRegenbogen, 6,
         [](Params* p)
         {
             p->p[0][0] = 1.0f, p->p[1][0] = 0.4f, p->p[2][0] = 0.5f, p->p[4][0] = 1.0f;
             p->p[5][0] = 0.5f, p->p[5][1] = 0.3f;
         }},
        {"Reflection", MP_calcPixelReflection, 4,
         [](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.25f, p->p[2][0] = 0.3f, p->p[3][1] = 0.5f; }},
    };
}
} // namespace

// The same sliders give the same picture on every run (the generators are seeded by the heads
// themselves), and a run into a second buffer never writes the source.
TEST(NatureOverlays, EveryRunRepeatsItselfAndKeepsTheSource)
{
    Engine(4);
    const int w = 41, h = 33;
    const Image original = Picture(w, h);
    for (const Renderer& r : Renderers())
    {
        Image src = original;
        auto p = Record(r.layerBlock);
        r.set(p.get());
        const Image first = Apply(r.head, w, h, src, p.get());
        MP_Random();
        const Image second = Apply(r.head, w, h, src, p.get());
        EXPECT_EQ(first, second) << r.name;
        EXPECT_NE(first, original) << r.name;
        EXPECT_EQ(src, original) << r.name;
    }
}

namespace
{
std::unique_ptr<Params> FlashRecord()
{
    auto p = Record(8);
    p->p[0][0] = 0.2f, p->p[1][0] = 0.8f, p->p[3][0] = 0.0f;
    p->p[6][0] = 0.1f, p->p[6][1] = 0.5f, p->p[6][2] = 0.9f, p->p[6][3] = 0.5f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    return p;
}
} // namespace

// Each variant is a flash of its own; an energy below 0.001 or points less than a pixel apart draw
// nothing (the source comes back within the truncation of a level).
TEST(NatureOverlays, FlashVariantsAndTheFlashesThatDrawNothing)
{
    Engine(4);
    const int w = 60, h = 40;
    const Image src = Picture(w, h);
    auto p = FlashRecord();
    p->p[2][0] = 0.8f, p->p[4][0] = 0.8f;
    p->p[5][0] = 0.3f;
    const Image a = Apply(MP_calcPixelFlash, w, h, src, p.get());
    p->p[5][0] = 0.301f;
    EXPECT_NE(Apply(MP_calcPixelFlash, w, h, src, p.get()), a);

    struct Case
    {
        const char* what;
        float energy, x1, y1;
    };
    for (const Case& c : {Case{"no energy", 0.0009f, 0.9f, 0.5f}, Case{"start = end", 0.8f, 0.1f, 0.5f},
                          Case{"half a pixel apart", 0.8f, 0.1f + 0.5f / (w * 1.04f), 0.5f}})
    {
        auto q = FlashRecord();
        q->p[1][0] = c.energy;
        q->p[6][2] = c.x1, q->p[6][3] = c.y1;
        q->p[3][0] = 0.5f;
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelFlash, w, h, src, q.get()), src), 1) << c.what;
    }
}

// The aura brightens the picture away from the streak; without it the rows far from a straight
// streak keep their levels.
TEST(NatureOverlays, FlashAuraReachesBeyondTheStreakOnlyWhenSet)
{
    Engine(4);
    const int w = 100, h = 80;
    const Image src = Uniform(w, h, 8000, 8000, 8000);
    auto p = FlashRecord(); // straight along row 40, no wiggle, no branches
    p->p[6][1] = p->p[6][3] = 0.5f;
    const Image plain = Apply(MP_calcPixelFlash, w, h, src, p.get());
    p->p[3][0] = 0.5f;
    const Image aura = Apply(MP_calcPixelFlash, w, h, src, p.get());
    const std::size_t near = PixelAt(w, 50, 40), away = PixelAt(w, 50, 52);
    EXPECT_TRUE(Brighter(plain, src, near));
    EXPECT_LE(MaxDifference(Image(plain.begin() + away, plain.begin() + away + 3),
                            Image(src.begin() + away, src.begin() + away + 3)),
              1);
    EXPECT_TRUE(Brighter(aura, plain, away));
}

// A local adjustment that is 0 under the walker makes the streak vanish there; it still shows where
// the adjustment lets it through.
TEST(NatureOverlays, FlashVanishesWhereTheLocalAdjustmentIsZero)
{
    Engine(4);
    const int w = 100, h = 40;
    const Image src = Uniform(w, h, 8000, 8000, 8000);
    auto p = FlashRecord();
    MP_GeometrySets(p.get(), 9)[0] = {1.0f, 0.2f, 0.3f, 1.0f, 0.0f, 1.0f, 0.25f, 0.5f};
    Params probe = *p;
    ASSERT_GT(MP_PrepareGeometrySets(w, h, 9, &probe), 0);
    const Image out = Apply(MP_calcPixelFlash, w, h, src, p.get());
    int shown = 0, hidden = 0;
    for (int x = 0; x < w; ++x)
    {
        const float g = MP_GeometryOpacity(x, 20, w, h, 9, &probe);
        if (g > 0.9f) shown += Brighter(out, src, PixelAt(w, x, 20));
        // Columns whose discs (radius 4) are all hidden.
        bool dark = true;
        for (int k = x - 5; k <= x + 5; ++k)
            dark = dark && k >= 0 && k < w && MP_GeometryOpacity(k, 20, w, h, 9, &probe) <= 0.0f;
        if (dark)
        {
            ++hidden;
            for (int y = 0; y < h; ++y)
                EXPECT_LE(std::abs(out[PixelAt(w, x, y)] - 8000), 1) << x << " " << y;
        }
    }
    EXPECT_GT(shown, 5);
    EXPECT_GT(hidden, 20);
}

// The flash prints its timing lines with the verbose switch off.
TEST(NatureOverlays, FlashPrintsItsTimingLines)
{
    Engine(2);
    MP_UI_SetVerbose(0);
    const Image src = Picture(20, 10);
    auto p = FlashRecord();
    testing::internal::CaptureStdout();
    Apply(MP_calcPixelFlash, 20, 10, src, p.get());
    const std::string log = testing::internal::GetCapturedStdout();
    for (const char* line : {" ms Clear Buffer\r\n", " ms Calc Streaks\r\n", " ms Add Streaks to Image\r\n",
                             " ms gauss-soften Aura\r\n", " ms Add Aura to Image\r\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

namespace
{
std::unique_ptr<Params> NightRecord(float count, float sky)
{
    auto p = Record(5);
    p->p[0][0] = count, p->p[1][0] = 0.3f, p->p[2][0] = 0.0f, p->p[3][1] = sky;
    p->p[4][2] = 0.2f, p->p[4][3] = 0.4f, p->p[4][4] = 0.8f;
    return p;
}
} // namespace

// Without stars a sky of the reference colour still turns towards black above the horizon; rows
// below it keep their colour, and a horizon between rows makes the row it cuts part of the sky.
TEST(NatureOverlays, StarsDarkenTheMatchingSkyDownToTheHorizon)
{
    Engine(4);
    const int w = 12, h = 20;
    const Image src = Uniform(w, h, 12000, 24000, 48000);
    for (const auto& [sky, skyRows] : {std::pair{0.5f, 10}, std::pair{0.525f, 11}})
    {
        auto p = NightRecord(0.0f, sky);
        const Image out = Apply(MP_calcPixelStars, w, h, src, p.get());
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(Same(out, src, PixelAt(w, 3, y)), y >= skyRows) << sky << " row " << y;
        EXPECT_TRUE(Brighter(src, out, PixelAt(w, 3, 0)));
    }
}

// At video time 0 the stars rest (the head reads the engine's clock, which stands at 0); another
// time gives another twinkle. A count slider far above 1 draws the 10,000 stars of the table.
TEST(NatureOverlays, StarsTwinkleWithTheVideoTimeAndStayInTheirTable)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = Uniform(w, h, 12000, 24000, 48000);
    auto p = NightRecord(0.3f, 1.0f);
    p->p[1][0] = 0.05f;
    const Image resting = Apply(MP_calcPixelStars, w, h, src, p.get());
    Image at0(src.size()), at1(src.size());
    ASSERT_EQ(MP_StarsAtTime(w, h, src.data(), at0.data(), p.get(), 0.0f), MP_SUCCESS);
    ASSERT_EQ(MP_StarsAtTime(w, h, src.data(), at1.data(), p.get(), 1.0f), MP_SUCCESS);
    EXPECT_EQ(at0, resting);
    EXPECT_NE(at1, resting);

    auto full = NightRecord(1.0f, 1.0f);
    auto far = NightRecord(50.0f, 1.0f);
    EXPECT_EQ(Apply(MP_calcPixelStars, w, h, src, far.get()),
              Apply(MP_calcPixelStars, w, h, src, full.get()));
}

// One star whose disc reaches past the left edge lights the picture's last column, which lies
// beyond its radius on the picture itself: the star layer wraps.
TEST(NatureOverlays, StarsWrapRoundTheEdges)
{
    Engine(2);
    // The first star's draws, as the head makes them.
    MP_SetRandomSeed(0x56781234);
    const float phase = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f * 3.1415927f * 2.0f;
    MP_SetRandomSeed(0x12345678);
    float u[7];
    for (float& v : u)
        v = static_cast<float>(MP_Random() & 0x7FFF);
    const float u1 = u[0] / 32767.0f, u3 = u[2] / 32767.0f;
    const float z = static_cast<float>(static_cast<int>(u[5]) & 0x3FFF) / 16384.0f;
    const float twinkle = (std::sin(phase) + 1.0f) * 0.25f + 0.5f;
    const int w = 60, h = 1;
    const int cx = static_cast<int>(w * u1);
    const bool left = cx < w / 2;
    // Radius: past the near edge by about two pixels, short of the far one.
    const float reach = left ? static_cast<float>(cx) + 2.5f : static_cast<float>(w - cx) + 2.5f;
    ASSERT_LT(reach + 2.0f, left ? static_cast<float>(w - 1 - cx) - u3 : static_cast<float>(cx) - 1.0f);
    auto p = NightRecord(0.009f, 1.0f); // one star
    p->p[1][0] = reach / (twinkle * z * 40.0f);
    ASSERT_LE(p->p[1][0], 1.0f);
    const Image src = Uniform(w, h, 3000, 6000, 12000);
    const Image dark = Apply(MP_calcPixelStars, w, h, src, NightRecord(0.0f, 1.0f).get());
    const Image lit = Apply(MP_calcPixelStars, w, h, src, p.get());
    const int wrapped = left ? w - 1 : 0;
    EXPECT_TRUE(Brighter(lit, dark, PixelAt(w, wrapped, 0))) << cx;
    EXPECT_TRUE(Same(lit, dark, PixelAt(w, (cx + w / 2) % w, 0))) << cx;
}

// A band with both ends at one point, or wholly outside the picture, lights nothing.
TEST(NatureOverlays, PolarLightWithoutABandLeavesThePicture)
{
    Engine(4);
    const int w = 50, h = 40;
    const Image src = Picture(w, h);
    struct Case
    {
        const char* what;
        float x0, y0, x1, y1;
    };
    for (const Case& c :
         {Case{"one point", 0.4f, 0.3f, 0.4f, 0.3f}, Case{"right of it", 1.2f, 0.3f, 1.9f, 0.2f},
          Case{"above it", 0.1f, -2.0f, 0.9f, -2.1f}})
    {
        auto p = Record(6);
        p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.5f;
        p->p[4][0] = c.x0, p->p[4][1] = c.y0, p->p[4][2] = c.x1, p->p[4][3] = c.y1;
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 1.0f;
        EXPECT_EQ(Apply(MP_calcPixelPolarLight, w, h, src, p.get()), src) << c.what;
    }
}

// Rain moves pixels towards 80 % white and leaves the rest: a picture at that level stays as it is,
// a dark one is only lightened, and not everywhere.
TEST(NatureOverlays, RainLightensOnlyUnderItsDrops)
{
    Engine(4);
    const int w = 60, h = 50;
    auto p = Record(4);
    p->p[0][0] = 0.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.7f;
    const Image level = Uniform(w, h, 52428, 52428, 52428);
    EXPECT_EQ(Apply(MP_calcPixelRain, w, h, level, p.get()), level);
    const Image dark = Uniform(w, h, 1000, 2000, 3000);
    const Image out = Apply(MP_calcPixelRain, w, h, dark, p.get());
    int changed = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        EXPECT_GE(out[i], dark[i]);
        changed += out[i] != dark[i];
    }
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, static_cast<int>(out.size()) / 2);
}

// A single drop slanted one column a row on a picture four columns wide: it walks down from row 0
// and wraps round the right edge to the left one.
TEST(NatureOverlays, RainDropsWrapRoundTheEdges)
{
    Engine(2);
    const int w = 4, h = 32;
    auto p = Record(4);
    // Density for one drop: N = trunc((w + h) x 50 x f) with f = 1.5 / ((w + h) x 50).
    p->p[0][0] = (1.5f / ((w + h) * 50.0f) - 0.01f) / 0.99f;
    p->p[1][0] = 1.0f; // 4..8 rows
    p->p[2][0] = 1.0f; // one column to the right a row
    MP_SetRandomSeed(0x12345678);
    const float column = static_cast<float>(MP_Random() & 0x7FFF) * w / 32768.0f;
    const Image dark = Uniform(w, h, 1000, 1000, 1000);
    const Image out = Apply(MP_calcPixelRain, w, h, dark, p.get());
    const int K = static_cast<int>(column);
    for (int s = 1; s <= 3; ++s)
    {
        std::set<int> changed;
        for (int x = 0; x < w; ++x)
            if (!Same(out, dark, PixelAt(w, x, s))) changed.insert(x);
        ASSERT_FALSE(changed.empty()) << s;
        for (int x : changed)
            EXPECT_TRUE(x == (K + s) % w || x == (K + s + 1) % w) << "row " << s << " column " << x;
    }
    for (int y = 9; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_TRUE(Same(out, dark, PixelAt(w, x, y)));
}

// A flake sheet smaller than the cells the flakes read, or none, gives no flakes and no failure.
TEST(NatureOverlays, SnowWithoutAFullSheetDrawsNoFlakes)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    auto p = Record(3);
    p->p[0][0] = 0.5f, p->p[2][0] = 1.0f;
    FillFlakeSheet(100, 100);
    EXPECT_EQ(Apply(MP_calcPixelSnow, w, h, src, p.get()), src);
    MP_UI_FreeTexture(32);
    EXPECT_EQ(Apply(MP_calcPixelSnow, w, h, src, p.get()), src);
    FillFlakeSheet();
    EXPECT_NE(Apply(MP_calcPixelSnow, w, h, src, p.get()), src);
}

namespace
{
std::unique_ptr<Params> MoonRecord(float phase, float x)
{
    auto p = Record(6);
    p->p[0][0] = 0.5f, p->p[1][0] = phase, p->p[2][0] = 1.0f;
    p->p[5][0] = x, p->p[5][1] = 0.5f;
    return p;
}
} // namespace

// New moon shows nothing, full moon the whole disc, the half moons opposite halves.
TEST(NatureOverlays, MoonPhasesLightTheirPartOfTheDisc)
{
    Engine(4);
    FillMoonSlot();
    const int w = 64, h = 64; // radius 17 round (32, 32)
    const Image src = Uniform(w, h, 2000, 2000, 2000);
    const std::size_t left = PixelAt(w, 24, 32), right = PixelAt(w, 40, 32);
    struct Case
    {
        float phase;
        bool left, right;
    };
    for (const Case& c : {Case{0.0f, false, false}, Case{1.0f, false, false}, Case{0.5f, true, true},
                          Case{0.25f, true, false}, Case{0.75f, false, true}})
    {
        const Image out = Apply(MP_calcPixelMoon, w, h, src, MoonRecord(c.phase, 0.5f).get());
        if (c.phase == 0.0f || c.phase == 1.0f)
        {
            EXPECT_EQ(out, src);
        }
        if (c.phase == 0.5f)
        {
            for (int y = 20; y < 45; ++y)
                EXPECT_TRUE(Brighter(out, src, PixelAt(w, 32, y))) << y;
        }
        EXPECT_EQ(Brighter(out, src, left), c.left) << c.phase;
        EXPECT_EQ(Brighter(out, src, right), c.right) << c.phase;
    }
}

// A moon at the left edge shows at the right edge in panorama mode only.
TEST(NatureOverlays, MoonWrapsInPanoramaMode)
{
    Engine(4);
    FillMoonSlot();
    const int w = 64, h = 64;
    const Image src = Uniform(w, h, 2000, 2000, 2000);
    const std::size_t edge = PixelAt(w, w - 3, 32);
    EXPECT_FALSE(Brighter(Apply(MP_calcPixelMoon, w, h, src, MoonRecord(0.5f, 0.05f).get()), src, edge));
    MP_UI_SetPanoramaMode(1);
    EXPECT_TRUE(Brighter(Apply(MP_calcPixelMoon, w, h, src, MoonRecord(0.5f, 0.05f).get()), src, edge));
    MP_UI_SetPanoramaMode(0);
    MP_UI_FreeTexture(1);
    Image out;
    EXPECT_EQ(RunHead(MP_calcPixelMoon, w, h, src, &out, MoonRecord(0.5f, 0.5f).get()), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 7));
}

// The widest band fogs every pixel; the slider picks slot 520 + trunc(7 p + 0.05), so 0.99 still
// takes 526; an empty slot leaves the picture as it was and is no failure.
TEST(NatureOverlays, TiltFogBandAndSlots)
{
    Engine(4);
    const int w = 30, h = 20;
    const Image src = Uniform(w, h, 5000, 9000, 20000);
    auto p = Record(6);
    p->p[1][0] = 1.0f, p->p[2][0] = 1.0f;
    p->p[4][1] = 0.5f, p->p[4][2] = 1.0f, p->p[4][3] = 0.5f;
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 1.0f;
    for (int slot = 520; slot <= 527; ++slot)
        MP_UI_FreeTexture(slot);
    FillRGB24Slot(526, 8, 8, [](int, int, int) { return std::uint8_t(200); });
    p->p[0][0] = 0.99f;
    const Image fogged = Apply(MP_calcPixelTiltFog, w, h, src, p.get());
    for (std::size_t i = 0; i < src.size(); i += 3)
        EXPECT_TRUE(Brighter(fogged, src, i)) << i / 3;
    p->p[0][0] = 1.0f;
    EXPECT_EQ(Apply(MP_calcPixelTiltFog, w, h, src, p.get()), src);
    Image inPlace = src;
    EXPECT_EQ(MP_calcPixelTiltFog(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, src);
}

namespace
{
std::unique_ptr<Params> BowRecord(float centreY, float end)
{
    auto p = Record(6);
    p->p[0][0] = 1.0f, p->p[1][0] = 0.3f, p->p[2][0] = 1.0f, p->p[3][0] = 0.0f, p->p[4][0] = end;
    p->p[5][0] = 0.5f, p->p[5][1] = centreY;
    return p;
}

// The pixel at angle F (0 left, 0.5 above, 1 right of the centre) in the middle of the bow.
std::size_t OnBow(int w, float cx, float cy, float radius, float F)
{
    const float a = F * 3.1415927f;
    return PixelAt(w, static_cast<int>(cx - radius * std::cos(a)),
                   static_cast<int>(cy - radius * std::sin(a)));
}
} // namespace

// Start 0 and end 1 give the half circle; the default end stops it at F = 0.6. A centre near the
// bottom shows only the top of the arc.
TEST(NatureOverlays, RainbowArcAndItsEnds)
{
    Engine(4);
    const int w = 200, h = 200;
    const Image src = Uniform(w, h, 3000, 3000, 3000);
    // R0 = 100, B = 0.75: the bow between radius 45 and 75 round (100, 100).
    const float cx = 100.0f, cy = 100.0f, mid = 60.0f;
    const Image full = Apply(MP_calcPixelRegenbogen, w, h, src, BowRecord(0.2f, 1.0f).get());
    const Image part = Apply(MP_calcPixelRegenbogen, w, h, src, BowRecord(0.2f, 0.0f).get());
    for (float F : {0.2f, 0.5f, 0.8f})
        EXPECT_TRUE(Brighter(full, src, OnBow(w, cx, cy, mid, F))) << F;
    EXPECT_TRUE(Brighter(part, src, OnBow(w, cx, cy, mid, 0.4f)));
    EXPECT_TRUE(Same(part, src, OnBow(w, cx, cy, mid, 0.7f)));
    for (int y = 101; y < h; ++y)
        EXPECT_TRUE(Same(full, src, PixelAt(w, 100, y)));

    // Centre on the bottom edge: the arc rises from the bottom row up to row 200 - 75.
    const Image low = Apply(MP_calcPixelRegenbogen, w, h, src, BowRecord(0.7f, 1.0f).get());
    int lit = 0, bottom = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!Same(low, src, PixelAt(w, x, y)))
            {
                ++lit;
                bottom += y == h - 1;
                EXPECT_GE(y, 124) << x;
            }
    EXPECT_GT(lit, 100);
    EXPECT_GT(bottom, 0);
}

namespace
{
std::unique_ptr<Params> WaterRecord(float horizon, float waves)
{
    auto p = Record(4);
    p->p[0][0] = 1.0f, p->p[1][0] = 0.25f, p->p[2][0] = waves, p->p[3][1] = horizon;
    return p;
}
} // namespace

// With the horizon at the top every row below the first mirrors it, at the bottom nothing changes; calm water
// stands still whatever the video time, waves move with it.
TEST(NatureOverlays, ReflectionHorizonAndWaves)
{
    Engine(4);
    const int w = 30, h = 40;
    const Image src = Picture(w, h);
    const Image top = Apply(MP_calcPixelReflection, w, h, src, WaterRecord(0.0f, 0.0f).get());
    for (int y = 1; y < h; ++y)
    {
        int changed = 0;
        for (int x = 0; x < w; ++x)
            changed += !Same(top, src, PixelAt(w, x, y));
        EXPECT_GT(changed, 0) << y;
    }
    EXPECT_EQ(Apply(MP_calcPixelReflection, w, h, src, WaterRecord(1.0f, 0.5f).get()), src);

    const auto at = [&](float waves, float t)
    {
        Image out(src.size());
        EXPECT_EQ(MP_ReflectionAtTime(w, h, src.data(), out.data(), WaterRecord(0.4f, waves).get(), t),
                  MP_SUCCESS);
        return out;
    };
    EXPECT_EQ(at(0.0f, 0.0f), at(0.0f, 3.7f));
    EXPECT_NE(at(0.6f, 0.0f), at(0.6f, 3.7f));
    EXPECT_EQ(at(0.6f, 0.0f), Apply(MP_calcPixelReflection, w, h, src, WaterRecord(0.4f, 0.6f).get()));
}

// Sliders that set a walk's length, a drop count or a star's square are held to 1: a preset far
// above that gives the picture of 1 instead of drawing for hours.
TEST(NatureOverlays, SlidersFarAboveTheirRangeAreHeldToIt)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = Picture(w, h);
    struct Case
    {
        const char* what;
        int block, index;
    };
    const Case flash[] = {{"thickness", 0, 0}, {"energy", 1, 0}, {"branching", 2, 0}};
    for (const Case& c : flash)
    {
        auto p = FlashRecord();
        p->p[2][0] = 0.5f;
        p->p[c.block][c.index] = 1.0f;
        const Image held = Apply(MP_calcPixelFlash, w, h, src, p.get());
        p->p[c.block][c.index] = 1.0e9f;
        EXPECT_EQ(Apply(MP_calcPixelFlash, w, h, src, p.get()), held) << c.what;
    }
    auto far = FlashRecord();
    far->p[6][2] = 1.0e9f;
    Apply(MP_calcPixelFlash, w, h, src, far.get());

    for (const Case& c : {Case{"density", 0, 0}, Case{"length", 1, 0}})
    {
        auto p = Record(4);
        p->p[2][0] = 0.7f;
        p->p[c.block][c.index] = 1.0f;
        const Image held = Apply(MP_calcPixelRain, w, h, src, p.get());
        p->p[c.block][c.index] = 1.0e9f;
        EXPECT_EQ(Apply(MP_calcPixelRain, w, h, src, p.get()), held) << c.what;
    }
    auto stars = NightRecord(0.1f, 1.0f);
    stars->p[1][0] = 1.0f;
    const Image held = Apply(MP_calcPixelStars, w, h, src, stars.get());
    stars->p[1][0] = 1.0e9f;
    EXPECT_EQ(Apply(MP_calcPixelStars, w, h, src, stars.get()), held);
}
