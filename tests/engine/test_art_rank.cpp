// The rank heads: the adaptive black-and-white threshold against a sorted-window oracle, the
// disc-majority oil painting on flat regions, edges and the panorama top rows, and the pointillist
// passes on a key ramp.
#include "engine/art/rank.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "test_art_support.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

using namespace TmTest;

namespace
{
// Radius 1 (a full 3 x 3 window at step 1), percentile q and a flat curve at `curve`.
std::unique_ptr<Params> BlackWhiteRecord(float q, float curve = 1.0f, float radius = 1.5f / 500.0f)
{
    auto p = Record(3);
    p->p[0][0] = radius;
    p->p[1][0] = q;
    Curve(p.get(), 2, {curve, curve, curve, curve, curve, curve});
    MP_CalcDiscKernel(1, p.get());
    return p;
}

// Greys in the middle of random 8-bit bins, so the float luminance and the 8-bit cell agree
// about which side of a bin edge a pixel lies; the bins are returned beside the picture.
Image MidBinGreys(int w, int h, std::vector<int>& bins)
{
    std::mt19937 gen(7);
    Image img(static_cast<std::size_t>(w) * h * 3);
    bins.resize(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < bins.size(); ++i)
    {
        bins[i] = static_cast<int>(gen() % 250) + 2;
        img[3 * i] = img[3 * i + 1] = img[3 * i + 2] = static_cast<std::uint16_t>(256 * bins[i] + 128);
    }
    return img;
}

bool IsBlack(const Image& img, std::size_t i)
{
    return img[3 * i] <= 1 && img[3 * i + 1] <= 1 && img[3 * i + 2] <= 1;
}

// Radius o pixels (factor 500) with its disc rows.
std::unique_ptr<Params> OilRecord(int o)
{
    auto p = Record(1);
    p->p[0][0] = (static_cast<float>(o) + 0.05f) / 500.0f;
    MP_CalcDiscKernel(o, p.get());
    return p;
}

// A grey ramp along x whose key rises by about 1000 a column, so every interior pixel's winner
// lies one column to the right.
Image KeyRamp(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(1000 + 2000 * x);
    return img;
}

std::unique_ptr<Params> PointRecord(float size, float share, float scale = 1.0f)
{
    auto p = Record(2);
    p->p[0][0] = size;
    p->p[1][0] = share;
    p->previewscalingfactor = scale;
    return p;
}
} // namespace

// A pixel turns white when its bin lies above the bin of rank trunc(n q) among the n window
// samples (the threshold is that bin's upper edge), else black. q = 0: only the lowest level of the
// window turns black; q = 0.5: the median's bin decides.
TEST(BlackWhite, ThresholdIsTheUpperEdgeOfThePercentileBin)
{
    Engine(4);
    const int w = 13, h = 9;
    std::vector<int> bins;
    const Image src = MidBinGreys(w, h, bins);
    for (float q : {0.0f, 0.5f, 0.8f})
    {
        const Image out = ApplyHead(MP_calcPixelBlackWhite, src, w, h, BlackWhiteRecord(q).get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                std::vector<int> window;
                for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
                    for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
                        window.push_back(bins[static_cast<std::size_t>(yy) * w + xx]);
                std::sort(window.begin(), window.end());
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                const int rank = window[static_cast<std::size_t>(static_cast<float>(window.size()) * q)];
                EXPECT_EQ(IsBlack(out, i), bins[i] <= rank) << "q " << q << " at " << x << "," << y;
                if (!IsBlack(out, i))
                {
                    EXPECT_GE(out[3 * i], 65534) << x << "," << y;
                }
            }
    }
}

// q >= 1 never reaches its rank: everything below full luminance turns black, nothing is read
// past the histogram. A negative q turns everything white. Radius 0 still uses radius 1.
TEST(BlackWhite, PercentileEndsAndTheSmallestRadius)
{
    Engine(3);
    const int w = 11, h = 8;
    std::vector<int> bins;
    const Image src = MidBinGreys(w, h, bins);
    for (float q : {1.0f, 3.0f})
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelBlackWhite, src, w, h, BlackWhiteRecord(q).get()),
                                Image(src.size(), 0)),
                  1)
            << q;
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelBlackWhite, src, w, h, BlackWhiteRecord(-0.5f).get()),
                            Image(src.size(), 65535)),
              1);
    EXPECT_EQ(ApplyHead(MP_calcPixelBlackWhite, src, w, h, BlackWhiteRecord(0.5f, 1.0f, 0.0f).get()),
              ApplyHead(MP_calcPixelBlackWhite, src, w, h, BlackWhiteRecord(0.5f).get()));

    const int none[256] = {};
    int one[256] = {};
    one[40] = 3;
    one[90] = 2;
    EXPECT_EQ(MP_BlackWhiteThreshold(none, 0, 0.5f), 1.0f);
    EXPECT_EQ(MP_BlackWhiteThreshold(one, 5, 0.0f), 41.0f / 256.0f);
    EXPECT_EQ(MP_BlackWhiteThreshold(one, 5, 0.7f), 91.0f / 256.0f);
    EXPECT_EQ(MP_BlackWhiteThreshold(one, 5, 1.0f), 1.0f);
}

// The curve sets how far a tone turns: 0 leaves the picture (up to the conversion), 1 makes it
// pure black and white. A uniform picture falls below the upper edge of its own bin: black.
TEST(BlackWhite, CurveStrengthAndUniformPictures)
{
    Engine(4);
    const int w = 10, h = 7;
    const Image src = Picture(w, h);
    EXPECT_LE(
        MaxDifference(ApplyHead(MP_calcPixelBlackWhite, src, w, h, BlackWhiteRecord(0.5f, 0.0f).get()), src),
        1);
    const Image pure = ApplyHead(MP_calcPixelBlackWhite, src, w, h, BlackWhiteRecord(0.5f, 1.0f).get());
    for (std::uint16_t v : pure)
        EXPECT_TRUE(v <= 1 || v >= 65534) << v;
    for (std::uint16_t level : {300, 20000, 40000, 65000})
        EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelBlackWhite, Uniform(w, h, level, level, level), w, h,
                                          BlackWhiteRecord(0.3f, 1.0f, 0.02f).get()),
                                Image(src.size(), 0)),
                  1)
            << level;
}

// A flat region takes its mean, which is its colour; a 1 x 1 picture keeps its pixel.
TEST(Oilpaint, FlatRegionsAndTheSinglePixelKeepTheirColour)
{
    Engine(4);
    const int w = 17, h = 12;
    const Image flat = Uniform(w, h, 12345, 40000, 777);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelOilpaint, flat, w, h, OilRecord(3).get()), flat), 1);
    const Image one = {1234, 40000, 65535};
    EXPECT_EQ(ApplyHead(MP_calcPixelOilpaint, one, 1, 1, OilRecord(3).get()), one);
}

// Along a vertical edge the bright pixels beside it see half their disc darker: they keep their
// own colour exactly. Their dark neighbours see nothing darker and take the disc's mean.
TEST(Oilpaint, EdgePixelsKeepTheirColour)
{
    Engine(4);
    const int w = 24, h = 15, edge = 12;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>((x < edge ? 5000 : 50000) + 300 * c);
    const Image out = ApplyHead(MP_calcPixelOilpaint, src, w, h, OilRecord(3).get());
    for (int y = 0; y < h; ++y)
    {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[PixelAt(w, edge, y) + c], src[PixelAt(w, edge, y) + c]) << y;
        EXPECT_GT(out[PixelAt(w, edge - 1, y)], 10000) << y;
        EXPECT_LE(std::abs(out[PixelAt(w, edge + 4, y)] - src[PixelAt(w, edge + 4, y)]), 1) << y;
    }
}

// Loop step 2, radius 4: below the top row the sampled rows stay on the grid from -4 outside
// panorama mode (row 1 sees rows 1, 3, 5), while in panorama mode they start at row 0.
TEST(Oilpaint, PanoramaTopRowsSampleRowZero)
{
    Engine(3);
    const int w = 15, h = 12;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            src[PixelAt(w, x, 0) + c] = 60000;
    auto record = []
    {
        auto p = OilRecord(4);
        p->loopstep = 2;
        return p;
    };
    const Image plain = ApplyHead(MP_calcPixelOilpaint, src, w, h, record().get());
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = ApplyHead(MP_calcPixelOilpaint, src, w, h, record().get());
    MP_UI_SetPanoramaMode(0);
    for (int x = 0; x < w; ++x)
    {
        EXPECT_LE(std::abs(plain[PixelAt(w, x, 1)] - 20000), 1) << x;
        EXPECT_GT(wrapped[PixelAt(w, x, 1)], 21000) << x;
    }
}

TEST(RankHeads, PanoramaStripsAreClosed)
{
    ArtTest::ExpectPanoramaStrip(
        "BlackWhite", MP_calcPixelBlackWhite, [] { return BlackWhiteRecord(0.5f, 0.8f, 3.0f / 500.0f); }, 26,
        12);
    ArtTest::ExpectPanoramaStrip(
        "Oilpaint", MP_calcPixelOilpaint, [] { return OilRecord(3); }, 26, 12);
}

// A radius slider far above its range is held to the 500 disc rows: the head neither reads past
// them nor differs from the slider's end.
TEST(RankHeads, OversizedRadiusSlidersAreHeld)
{
    Engine(4);
    const int w = 23, h = 9;
    const Image src = Picture(w, h);
    const struct
    {
        const char* name;
        Head head;
        int layerBlock;
    } heads[] = {{"BlackWhite", MP_calcPixelBlackWhite, 3}, {"Oilpaint", MP_calcPixelOilpaint, 1}};
    for (const auto& c : heads)
    {
        auto record = [&](float radius)
        {
            auto p = Record(c.layerBlock);
            p->p[0][0] = radius;
            p->p[1][0] = 0.5f;
            Curve(p.get(), 2, {1, 1, 1, 1, 1, 1});
            MP_CalcDiscKernel(500, p.get());
            return p;
        };
        EXPECT_EQ(ApplyHead(c.head, src, w, h, record(40.0f).get()),
                  ApplyHead(c.head, src, w, h, record(1.0f).get()))
            << c.name;
    }
}

// The pass count trunc(scale^2 p 49 + 1), held to 1..50: on the key ramp every pixel's winner is
// its upper right neighbour, so every pass moves the colours one column to the left and (far
// enough from the top border) column 1 ends with the colour of column 1 + n.
TEST(Pointilize, PassesFallWithTheSquareOfThePreviewScale)
{
    Engine(4);
    const int w = 30, h = 24;
    const Image src = KeyRamp(w, h);
    const struct
    {
        float scale, size;
        int passes;
    } cases[] = {{1.0f, 0.0f, 1}, {0.5f, 1.0f, 13}, {0.5f, 0.5f, 7}, {1.0f, 0.1f, 5}, {1.0f, 0.25f, 13}};
    for (const auto& c : cases)
    {
        auto p = PointRecord(c.size, 0.0f, c.scale);
        EXPECT_EQ(MP_PointilizePasses(p.get()), c.passes) << c.scale << " " << c.size;
        const Image out = ApplyHead(MP_calcPixelPointilize, src, w, h, p.get());
        EXPECT_EQ(out[PixelAt(w, 1, 20)], src[PixelAt(w, 1 + c.passes, 20)]) << c.scale << " " << c.size;
    }
    EXPECT_EQ(MP_PointilizePasses(PointRecord(5.0f, 0.0f).get()), 50);
    EXPECT_EQ(MP_PointilizePasses(PointRecord(-1.0f, 0.0f).get()), 1);
}

// Share 0 takes the winner's colour; share 1 keeps 250 / 256 of the pixel's own per pass.
TEST(Pointilize, ShareMixesTheWinnerWithTheOwnColour)
{
    Engine(2);
    const int w = 12, h = 5;
    const Image src = KeyRamp(w, h);
    for (const auto& [share, own] : {std::pair{0.0f, 0}, std::pair{1.0f, 250}, std::pair{7.0f, 250}})
    {
        const Image out = ApplyHead(MP_calcPixelPointilize, src, w, h, PointRecord(0.0f, share).get());
        for (int x = 1; x < w - 1; ++x)
            EXPECT_EQ(out[PixelAt(w, x, 2)],
                      ((256 - own) * src[PixelAt(w, x + 1, 2)] + own * src[PixelAt(w, x, 2)]) >> 8)
                << share << " " << x;
    }
}

// Every key of a constant picture is equal, so every pixel wins itself; the one-pixel border is
// copied through all passes of a noisy picture.
TEST(Pointilize, ConstantPicturesAndTheBorderStay)
{
    Engine(4);
    const int w = 19, h = 14;
    const Image flat = Uniform(w, h, 3000, 30000, 50000);
    EXPECT_EQ(ApplyHead(MP_calcPixelPointilize, flat, w, h, PointRecord(0.3f, 0.4f).get()), flat);
    const Image src = Noise(w, h, 5);
    const Image out = ApplyHead(MP_calcPixelPointilize, src, w, h, PointRecord(0.3f, 0.4f).get());
    EXPECT_NE(out, src);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(out[PixelAt(w, x, y) + c], src[PixelAt(w, x, y) + c]) << x << "," << y;
        }
    const Image tiny = Noise(2, 2, 9);
    EXPECT_EQ(ApplyHead(MP_calcPixelPointilize, tiny, 2, 2, PointRecord(1.0f, 0.0f).get()), tiny);
}
