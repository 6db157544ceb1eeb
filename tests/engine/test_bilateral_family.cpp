// Image smoothing and its bilateral family: the defining property of each member on small
// synthetic pictures, the window's border, panorama and empty-window rules, and the kernel limits.
#include "engine/colour/radial.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/smooth/bilateral.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
// Radius slider r (kernel size trunc(500 r)) with its disc rows, slider 1 at s, the curve of
// block 2 flat at y, and weights that make the luminance of a grey pixel its own value.
std::unique_ptr<Params> Family(float r, float s, float y = 1.0f, int layerBlock = 3)
{
    auto p = Record(layerBlock);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    p->p[0][0] = r;
    p->p[1][0] = s;
    Curve(p.get(), 2, {y, y, y, y, y, y});
    MP_CalcDiscKernel(std::max(1, static_cast<int>(r * 500.0f)), p.get());
    return p;
}

struct Member
{
    const char* name;
    Head head;
    float neutral; // slider 1 at which the member returns its source (-1: none)
    int layerBlock;
    bool Is(const char* n) const { return std::string(name) == n; }
    // The member's record: ChannelSmooth's amounts s in blocks 1 to 3 and its layer block 4.
    std::unique_ptr<Params> Record(float r, float s, float y = 1.0f) const
    {
        auto p = Family(r, s, y, layerBlock);
        if (Is("ChannelSmooth")) p->p[2][0] = p->p[3][0] = s;
        return p;
    }
};
const Member kMembers[] = {{"ImageSmooth", MP_calcPixelImageSmooth, -1.0f, 3},
                           {"ChannelSmooth", MP_calcPixelChannelSmooth, 0.0f, 4},
                           {"VeilingGlare", MP_calcPixelVeilingGlare, 0.0f, 3},
                           {"LocalContour", MP_calcPixelLocalContour, 0.5f, 3},
                           {"ColorContrast", MP_calcPixelColorContrast, -1.0f, 3}};

// The generic variant: blend mode 0 at 99.99 % opacity.
void Generic(Params* p, int layerBlock)
{
    p->p[layerBlock][1] = 99.99f;
}
} // namespace

TEST(BilateralFamily, UniformPicturesPassUnchanged)
{
    Engine(3);
    const int w = 23, h = 17;
    for (const Member& m : kMembers)
        for (bool generic : {false, true})
        {
            // ColorContrast scales by lambda / (lambda + 0.001) (below).
            if (m.Is("ColorContrast")) continue;
            const Image src = Uniform(w, h, 20000, 30000, 40000);
            auto p = m.Record(0.01f, m.Is("ChannelSmooth") ? 1.0f : 0.8f);
            if (generic) Generic(p.get(), m.layerBlock);
            const int tolerance = generic ? 1 : 0;
            EXPECT_LE(MaxDifference(ApplyHead(m.head, src, w, h, p.get()), src), tolerance)
                << m.name << " generic " << generic;
        }
}

TEST(BilateralFamily, NeutralSlidersAndAFlatZeroCurveReturnTheSource)
{
    Engine(2);
    const int w = 19, h = 13;
    const Image src = Picture(w, h);
    for (const Member& m : kMembers)
    {
        // A curve of 0 everywhere keeps every pixel (ChannelSmooth has no curve).
        if (!m.Is("ChannelSmooth"))
        {
            auto p = m.Record(0.01f, 0.9f, 0.0f);
            EXPECT_LE(MaxDifference(ApplyHead(m.head, src, w, h, p.get()), src), 1) << m.name;
        }
        if (m.neutral < 0.0f) continue;
        auto p = m.Record(0.01f, m.neutral);
        EXPECT_LE(MaxDifference(ApplyHead(m.head, src, w, h, p.get()), src), 1) << m.name;
    }
}

TEST(ImageSmooth, RadiusZeroIsAThreeByThreeDiscOfHalfWidthFactor)
{
    Engine(2);
    const int w = 9, h = 9;
    Image src = Uniform(w, h, 10000, 10000, 10000);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 4, 4) + c] = 10400;
    auto p = Family(0.0f, 1.0f);
    const Image out = ApplyHead(MP_calcPixelImageSmooth, src, w, h, p.get());
    // f = 65535 / 2: the direct neighbour weighs exp(-0.5).
    EXPECT_NEAR(MP_RadialWeight(0, 1), std::exp(-0.5f), 1e-4f);
    EXPECT_NEAR(MP_RadialWeight(1, 1), std::exp(-1.0f), 1e-4f);
    EXPECT_GT(out[PixelAt(w, 3, 4)], 10000);
    EXPECT_GT(out[PixelAt(w, 3, 3)], 10000);
    EXPECT_LT(out[PixelAt(w, 4, 4)], 10400);
    EXPECT_EQ(out[PixelAt(w, 2, 4)], 10000);
    EXPECT_EQ(out[PixelAt(w, 4, 6)], 10000);
}

TEST(ImageSmooth, SmoothingPowerKeepsOrFlattensTexture)
{
    Engine(3);
    const int w = 40, h = 32;
    const Image src = Noise(w, h, 7);
    // Kernel size 10: the centre's weight (20, power 0) is a few per cent of the window's.
    auto keep = Family(0.021f, 0.0f);
    auto flatten = Family(0.021f, 1.0f);
    const Image kept = ApplyHead(MP_calcPixelImageSmooth, src, w, h, keep.get());
    const Image flat = ApplyHead(MP_calcPixelImageSmooth, src, w, h, flatten.get());
    // smoothsharp 0.002: every differing neighbour has a power near 1, so the centre stays.
    EXPECT_LE(MaxDifference(kept, src), 65535 / 15);
    long keptChange = 0, flatChange = 0;
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        keptChange += std::abs(kept[i] - src[i]);
        flatChange += std::abs(flat[i] - src[i]);
    }
    EXPECT_GT(flatChange, 5 * keptChange);
}

TEST(ImageSmooth, EqualLuminanceStepsUpAndDownWeighTheSame)
{
    Engine(1);
    // Grey centre between a darker and a brighter neighbour by the same step: the mean stays put.
    const int w = 3, h = 1;
    const Image src = {29000, 29000, 29000, 30000, 30000, 30000, 31000, 31000, 31000};
    auto p = Family(0.0f, 1.0f);
    const Image out = ApplyHead(MP_calcPixelImageSmooth, src, w, h, p.get());
    EXPECT_NEAR(out[3], 30000, 1);
    EXPECT_NEAR(out[4], 30000, 1);
}

TEST(ImageSmooth, PanoramaWrapsColumnsModuloTheWidthAndNeverRows)
{
    Engine(2);
    const int w = 12, h = 5;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[PixelAt(w, w - 1, y) + c] = 21000;
    auto p = Family(0.0f, 1.0f);
    MP_UI_SetPanoramaMode(0);
    const Image flat = ApplyHead(MP_calcPixelImageSmooth, src, w, h, p.get());
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = ApplyHead(MP_calcPixelImageSmooth, src, w, h, p.get());
    EXPECT_EQ(flat[PixelAt(w, 0, 2)], 20000);
    EXPECT_GT(wrapped[PixelAt(w, 0, 2)], 20000);

    // A radius beyond the width: every offset wraps however many widths it spans, so turning the
    // picture's columns turns the result the same way.
    const int nw = 3, nh = 9;
    const Image narrow = Picture(nw, nh);
    Image turned(narrow.size());
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x)
            for (int c = 0; c < 3; ++c)
                turned[PixelAt(nw, (x + 1) % nw, y) + c] = narrow[PixelAt(nw, x, y) + c];
    auto wide = Family(0.014f, 1.0f); // kernel size 7
    const Image a = ApplyHead(MP_calcPixelImageSmooth, narrow, nw, nh, wide.get());
    const Image b = ApplyHead(MP_calcPixelImageSmooth, turned, nw, nh, wide.get());
    EXPECT_NE(a, narrow);
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(b[PixelAt(nw, (x + 1) % nw, y) + c], a[PixelAt(nw, x, y) + c]) << x << "," << y;
    MP_UI_SetPanoramaMode(0);
}

// Radius 500 with the disc rows of 500 (half-widths of 501) and a kernel size past 500 from the
// unit multiplier: every head stays inside its tables (an ASan build checks the reads), also with
// a picture narrower than the disc in panorama mode.
TEST(BilateralFamily, LargestRadiusStaysInsideTheTables)
{
    Engine(4);
    const int w = 30, h = 24;
    const Image src = Picture(w, h);
    for (int panorama : {0, 1})
    {
        MP_UI_SetPanoramaMode(panorama);
        for (const Member& m : kMembers)
        {
            auto p = m.Record(1.0f, 0.7f);
            p->unit_kernel_multiplier = 3.0f;
            MP_CalcDiscKernel(500, p.get());
            ASSERT_EQ(p->lx[500], 501);
            const Image out = ApplyHead(m.head, src, w, h, p.get());
            EXPECT_NE(out, Image(src.size(), 7)) << m.name;
        }
    }
    MP_UI_SetPanoramaMode(0);
}

// A loop step wider than the picture leaves a pixel's window without a sample: the pixel keeps
// its colour (ChannelSmooth: the mean 0, so each channel becomes c0 (1 - s_c)); nothing turns NaN.
TEST(BilateralFamily, EmptyWindowsKeepTheSource)
{
    Engine(2);
    const int w = 1, h = 5;
    const Image src = Picture(w, h);
    for (const Member& m : kMembers)
        for (bool generic : {false, true})
        {
            auto p = m.Record(0.04f, 0.9f); // kernel size 20, step 21: collapsed to 1
            p->cpu_loopstep_mulitplier = 1.0f;
            for (auto& half : p->lx)
                half = 19;
            p->lx_max = 19;
            if (m.Is("ChannelSmooth")) p->p[1][0] = 0.4f, p->p[2][0] = 0.6f, p->p[3][0] = 1.0f;
            if (generic) Generic(p.get(), m.layerBlock);
            const Image out = ApplyHead(m.head, src, w, h, p.get());
            for (std::size_t i = 0; i < src.size(); ++i)
            {
                if (m.Is("ChannelSmooth"))
                {
                    // The generic variant keeps 0.01 % of the source by its opacity.
                    const float s = p->p[1 + i % 3][0];
                    EXPECT_NEAR(out[i], src[i] * (1.0f - s), 1.5f + (generic ? src[i] * 0.0002f : 0.0f)) << i;
                }
                else
                    EXPECT_NEAR(out[i], src[i], generic ? 1 : 0) << m.name << " " << i;
            }
        }
}

TEST(ChannelSmooth, EachChannelMixesWithItsOwnMean)
{
    Engine(3);
    const int w = 21, h = 15;
    const Image src = Picture(w, h);
    auto none = Family(0.01f, 0.0f, 1.0f, 4);
    none->p[2][0] = 0.0f;
    EXPECT_EQ(ApplyHead(MP_calcPixelChannelSmooth, src, w, h, none.get()), src);
    // Red alone: green and blue stay, red moves.
    auto red = Family(0.01f, 1.0f, 1.0f, 4);
    red->p[2][0] = 0.0f;
    const Image out = ApplyHead(MP_calcPixelChannelSmooth, src, w, h, red.get());
    int moved = 0;
    for (std::size_t i = 0; i < src.size(); ++i)
        if (i % 3 == 0)
            moved += out[i] != src[i];
        else
            EXPECT_EQ(out[i], src[i]);
    EXPECT_GT(moved, static_cast<int>(src.size()) / 6);
}

TEST(VeilingGlare, OppositeDifferencesArePushedEquallyApart)
{
    Engine(2);
    const int w = 7, h = 7;
    auto p = Family(0.006f, 0.8f);
    std::vector<int> push;
    for (int delta : {-1500, 1500})
    {
        // Only red differs at the centre, so the luminance step is the same size either way.
        Image src = Uniform(w, h, 30000, 30000, 30000);
        src[PixelAt(w, 3, 3)] = static_cast<std::uint16_t>(30000 + delta);
        const Image out = ApplyHead(MP_calcPixelVeilingGlare, src, w, h, p.get());
        push.push_back(out[PixelAt(w, 3, 3)] - src[PixelAt(w, 3, 3)]);
    }
    EXPECT_LT(push[0], -100);
    EXPECT_NEAR(push[0], -push[1], 1);
}

TEST(LocalContour, LiftGrowsWithTheSquareOfTheChannel)
{
    Engine(1);
    // One column of two rows: the centre row 0 sees itself (weight 1 / 0.01) and row 1 (weight
    // exp(-0.5) / (D + 0.01)), so its distance from the weighted mean luminance is known.
    const int w = 1, h = 2;
    const int l0 = 36000, l1 = 20000;
    const Image src = {l0, l0, l0, l1, l1, l1};
    auto p = Family(0.0f, 1.0f); // s = 1.5
    const Image out = ApplyHead(MP_calcPixelLocalContour, src, w, h, p.get());
    const double d = (l0 - l1) / 65535.0;
    const double w0 = 1.0 / 0.01, w1 = std::exp(-32767.0 / 65535.0) / (d + 0.01);
    const double b = w1 / (w0 + w1) * d;
    const double c0 = l0 / 65535.0;
    EXPECT_NEAR(out[0], 65535.0 * (c0 + 20.0 * 1.5 * b * c0 * c0), 2.0);
    // The darker row is lifted too: the distance counts, not its sign.
    const double c1 = l1 / 65535.0, b1 = w1 * d / (w1 + w0);
    EXPECT_NEAR(out[3], 65535.0 * (c1 + 30.0 * b1 * c1 * c1), 2.0);
}

TEST(ColorContrast, UniformGreyIsOnlyDarkenedByTheShadowTerm)
{
    Engine(2);
    const int w = 9, h = 6;
    for (bool generic : {false, true})
        for (std::uint16_t level : {300, 6000, 50000})
            for (float s : {0.25f, 0.9f})
            {
                const Image src = Uniform(w, h, level, level, level);
                auto p = Family(0.01f, s);
                if (generic) Generic(p.get(), 3);
                const float l = level / 65535.0f;
                const Image out = ApplyHead(MP_calcPixelColorContrast, src, w, h, p.get());
                EXPECT_NEAR(out[PixelAt(w, 4, 3)], 65535.0f * l * l / (l + 0.001f), 2.0f)
                    << level << " s " << s << " generic " << generic;
            }
}

TEST(BilateralFamily, GenericVariantsMatchTheFastOnes)
{
    Engine(3);
    const int w = 26, h = 18;
    const Image src = Picture(w, h);
    for (const Member& m : kMembers)
    {
        auto p = m.Record(0.01f, 0.85f);
        const Image fast = ApplyHead(m.head, src, w, h, p.get());
        Generic(p.get(), m.layerBlock);
        EXPECT_LE(MaxDifference(ApplyHead(m.head, src, w, h, p.get()), fast), 8) << m.name;
    }
}

// The image smoothing keeps only the rows a round reads of its luminance plane; these are the
// bytes the whole plane gave (FNV-1a of the result), for both variants, the panorama walk, weights
// whose sum passes full scale (the 16-bit luminance wraps) and a run in place.
TEST(ImageSmooth, KeepsTheBytesOfItsLuminancePlane)
{
    struct Case
    {
        const char* name;
        int threads;
        bool panorama;
        float opacity;
        float lumScale;
        bool inPlace;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {"fast", 1, false, 100.0f, 1.0f, false, 0xdb90d808fe39bc80ull},
        {"fast, three threads, in place", 3, false, 100.0f, 1.0f, true, 0xdb90d808fe39bc80ull},
        {"generic", 3, false, 60.0f, 1.0f, false, 0x988122b5bf16667aull},
        {"panorama", 3, true, 100.0f, 1.0f, false, 0xe87f4c58014a9427ull},
        {"weights past full scale", 3, false, 100.0f, 2.5f, true, 0xa33a279523dd4300ull}};
    const int w = 31, h = 23;
    const Image src = Picture(w, h);
    for (const Case& k : cases)
    {
        Engine(k.threads);
        MP_UI_SetPanoramaMode(k.panorama ? 1 : 0);
        auto p = Family(0.012f, 0.6f);
        p->lumr *= k.lumScale;
        p->lumg *= k.lumScale;
        p->lumb *= k.lumScale;
        p->p[3][1] = k.opacity;
        Image out = k.inPlace ? src : Image(src.size(), 7);
        ASSERT_EQ(
            MP_calcPixelImageSmooth(w, h, k.inPlace ? out.data() : src.data(), out.data(), 6, 6, p.get()),
            MP_SUCCESS);
        std::uint64_t hash = 14695981039346656037ull;
        for (std::uint16_t v : out)
            hash = (hash ^ v) * 1099511628211ull;
        EXPECT_EQ(hash, k.hash) << k.name << std::hex << " 0x" << hash;
    }
    Engine(3);
}

// In place, for a caller that puts the picture back after an abort, the rows go into the picture
// a band at a time instead of through a work image of the whole picture: the bytes stay those of
// the run through a copy, whatever the rounds, the radius against a round's rows and the variant.
TEST(ImageSmooth, WritesInPlaceInBandsWhenTheCallerRestoresThePicture)
{
    struct Case
    {
        const char* name;
        int threads;
        float radius;
        float opacity;
        bool panorama;
    };
    const Case cases[] = {{"six rounds", 1, 0.012f, 100.0f, false},
                          {"three rounds of two stripes", 2, 0.03f, 100.0f, false},
                          {"radius past a round's rows, generic", 3, 0.2f, 60.0f, false},
                          {"panorama", 2, 0.03f, 100.0f, true}};
    const int w = 37, h = 400;
    const Image src = Picture(w, h);
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        Engine(k.threads);
        MP_UI_SetPanoramaMode(k.panorama ? 1 : 0);
        auto p = Family(k.radius, 0.6f);
        p->p[3][1] = k.opacity;
        const Image expected = ApplyHead(MP_calcPixelImageSmooth, src, w, h, p.get());
        ASSERT_NE(expected, src);
        MP_FreeScratchBuffer();
        Image picture = src;
        MP_SetPictureRestoredByCaller(picture.data(), w, h);
        const int result = MP_calcPixelImageSmooth(w, h, picture.data(), picture.data(), 6, 6, p.get());
        MP_SetPictureRestoredByCaller(nullptr, 0, 0);
        EXPECT_EQ(result, MP_SUCCESS);
        EXPECT_EQ(picture, expected);
        EXPECT_EQ(MP_GetScratchBufferSize(), 0u) << "no work image of the whole picture";
    }
    MP_UI_SetPanoramaMode(0);
    Engine(3);
}
