// Artifact removal and Floyd-Steinberg dithering: the smoothing of flat areas, the level counts,
// the error that only ever adds and stops at white, neighbours weighted by flatness or by their
// own value, and the picture taken from the destination.
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/smooth/diffuse.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace TmTest;

namespace
{
// Artifact removal at weighting, depth and level sliders a, b, c.
std::unique_ptr<Params> ArtifactsRecord(float a, float b, float c)
{
    auto p = Record(3);
    p->p[0][0] = a;
    p->p[1][0] = b;
    p->p[2][0] = c;
    return p;
}

std::unique_ptr<Params> DitherRecord(float levels)
{
    auto p = Record(1);
    p->p[0][0] = levels;
    return p;
}

// The head run the way the engine's callers run it: one buffer as source and destination.
Image InPlace(Head head, Image picture, int w, int h, Params* p)
{
    EXPECT_EQ(head(w, h, picture.data(), picture.data(), 6, 6, p), MP_SUCCESS);
    return picture;
}

std::uint16_t Sample(const Image& img, int w, int x, int y, int c)
{
    return img[PixelAt(w, x, y) + c];
}
} // namespace

TEST(RemoveArtifacts, FlatAreasAreSmoothedAndStrongEdgesKept)
{
    Engine(4);
    const int w = 40, h = 40;
    // A speck 3,000 above a flat grey loses most of its excess at all levels; the flat area
    // around it moves by a level at most.
    Image speck = Uniform(w, h, 30000, 30000, 30000);
    for (int c = 0; c < 3; ++c)
        speck[PixelAt(w, 20, 20) + c] = 33000;
    const Image smoothed =
        InPlace(MP_calcPixelRemoveArtifacts, speck, w, h, ArtifactsRecord(1.0f, 1.0f, 0.0f).get());
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(Sample(smoothed, w, 20, 20, c), 31000) << c;
    EXPECT_LE(std::abs(Sample(smoothed, w, 2, 2, 0) - 30000), 1);
    // Black and white columns in turn: the variance of the 3 x 3 ring is high, so every pixel
    // keeps its value (at the left and right edge the clamped ring sees less of the other colour).
    Image stripes = Uniform(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; x += 2)
            for (int c = 0; c < 3; ++c)
                stripes[PixelAt(w, x, y) + c] = 65535;
    const Image kept =
        InPlace(MP_calcPixelRemoveArtifacts, stripes, w, h, ArtifactsRecord(1.0f, 0.0f, 0.0f).get());
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w - 1; ++x)
            ASSERT_LE(std::abs(Sample(kept, w, x, y, 2) - Sample(stripes, w, x, y, 2)), 1) << x << "," << y;
}

TEST(RemoveArtifacts, UniformPicturesAndSingleColumnsKeepTheirValues)
{
    Engine(3);
    for (float depth : {0.0f, 0.5f, 1.0f})
    {
        const Image flat = Uniform(23, 17, 300, 30001, 65535);
        EXPECT_LE(MaxDifference(InPlace(MP_calcPixelRemoveArtifacts, flat, 23, 17,
                                        ArtifactsRecord(0.3f, depth, 0.0f).get()),
                                flat),
                  1)
            << depth;
    }
    // One column has only ring 0 (the pixel itself), so rows of 10,000 and 50,000 stay apart;
    // the same rows two columns wide are smoothed into each other.
    const int h = 30;
    Image column(3 * h), twoColumns(6 * h);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
        {
            column[3 * y + c] = y % 2 ? 50000 : 10000;
            twoColumns[6 * y + c] = twoColumns[6 * y + 3 + c] = column[3 * y + c];
        }
    EXPECT_LE(MaxDifference(
                  InPlace(MP_calcPixelRemoveArtifacts, column, 1, h, ArtifactsRecord(1.0f, 1.0f, 0.0f).get()),
                  column),
              1);
    EXPECT_GT(MaxDifference(InPlace(MP_calcPixelRemoveArtifacts, twoColumns, 2, h,
                                    ArtifactsRecord(1.0f, 1.0f, 0.0f).get()),
                            twoColumns),
              1000);
    // At 14 levels the column's error goes down only; nothing reaches past the picture.
    const Image dithered =
        InPlace(MP_calcPixelRemoveArtifacts, column, 1, h, ArtifactsRecord(1.0f, 1.0f, 1.0f).get());
    EXPECT_EQ(dithered.size(), column.size());
}

TEST(RemoveArtifacts, DiffusedErrorOnlyRaisesAndStopsAtWhite)
{
    Engine(2);
    // 65,000 at 14 levels quantises to 13 / 14 with a large error; diffused into near-white
    // neighbours it would wrap around to black without the cap at 65535.
    const int w = 31, h = 19;
    const Image bright = Uniform(w, h, 65000, 65000, 65000);
    const Image out =
        InPlace(MP_calcPixelRemoveArtifacts, bright, w, h, ArtifactsRecord(0.5f, 0.5f, 1.0f).get());
    const int low = static_cast<int>(13.0f / 14.0f * 65535.0f) - 1;
    std::set<int> values(out.begin(), out.end());
    EXPECT_GE(*values.begin(), low);
    EXPECT_GE(*values.rbegin(), 65534); // error carried some pixels up to the top level
    EXPECT_EQ(values.size(), 2u);
}

TEST(DitherFS, LevelCountsFollowTheSlider)
{
    Engine(2);
    const int w = 45, h = 33;
    const Image noise = Noise(w, h, 7);
    EXPECT_LE(MaxDifference(InPlace(MP_calcPixelDitherFS, noise, w, h, DitherRecord(0.0f).get()), noise), 2);
    // 32 levels: the values j / 32 for j = 0..32.
    const Image coarse = InPlace(MP_calcPixelDitherFS, noise, w, h, DitherRecord(1.0f).get());
    for (int c = 0; c < 3; ++c)
    {
        std::set<int> values;
        for (std::size_t i = c; i < coarse.size(); i += 3)
            values.insert(coarse[i]);
        EXPECT_LE(values.size(), 33u) << c;
        EXPECT_GE(values.size(), 30u) << c;
    }
    // A preset far outside the slider's range keeps at least 32 levels.
    EXPECT_EQ(InPlace(MP_calcPixelDitherFS, noise, w, h, DitherRecord(40.0f).get()), coarse);
}

TEST(DitherFS, WhiteTakesTheLevelBelowItAndBlackTakesNoError)
{
    Engine(2);
    const int w = 20, h = 12;
    // L = 77.39 at 0.5: white becomes 77 / L everywhere, its error capped at white.
    const float L = (1.0f - std::pow(0.5f, 0.001f)) * 65503.0f + 32.0f;
    ASSERT_NEAR(L, 77.39f, 0.01f);
    const Image white =
        InPlace(MP_calcPixelDitherFS, Uniform(w, h, 65535, 65535, 65535), w, h, DitherRecord(0.5f).get());
    for (std::uint16_t v : white)
        ASSERT_NEAR(v, 77.0 / L * 65535.0, 2.0);
    // Bright grey beside black: the grey's error reaches the black pixels scaled by their value 0.
    Image half = Uniform(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                half[PixelAt(w, x, y) + c] = 60000;
    const Image out = InPlace(MP_calcPixelDitherFS, half, w, h, DitherRecord(1.0f).get());
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            ASSERT_EQ(Sample(out, w, x, y, 0), 0) << x << "," << y;
    std::set<int> grey;
    for (int y = 0; y < h; ++y)
        grey.insert(Sample(out, w, 3, y, 0));
    EXPECT_GT(grey.size(), 1u); // the grey itself is dithered between two levels
}

TEST(DitherFS, PixelsOutsideTheLocalAdjustmentKeepTheirInput)
{
    Engine(2);
    const int w = 40, h = 30;
    const Image noise = Noise(w, h, 11);
    auto p = DitherRecord(1.0f);
    MP_GeometrySets(p.get(), 2)[0] = {1.0f, 0.25f, 0.25f, 0.5f, 2.0f, 1.0f, 0.5f, 0.5f};
    const Image out = InPlace(MP_calcPixelDitherFS, noise, w, h, p.get());
    int outside = 0, changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::size_t i = PixelAt(w, x, y);
            if (MP_GeometryOpacity(x, y, w, h, 2, p.get()) <= 0.0f)
            {
                ++outside;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out[i + c], noise[i + c]) << x << "," << y;
            }
            else if (out[i] != noise[i])
                ++changed;
        }
    EXPECT_GT(outside, 100);
    EXPECT_GT(changed, 50);
}

// Both heads work on what the destination holds: a second buffer as source is never read.
TEST(ErrorDiffusion, TheResultComesFromTheDestination)
{
    struct Case
    {
        const char* name;
        Head head;
        std::unique_ptr<Params> (*record)();
    };
    const Case cases[] = {
        {"RemoveArtifacts", MP_calcPixelRemoveArtifacts, [] { return ArtifactsRecord(0.6f, 0.4f, 0.7f); }},
        {"DitherFS", MP_calcPixelDitherFS, [] { return DitherRecord(0.8f); }},
    };
    Engine(3);
    const int w = 26, h = 21;
    const Image picture = Picture(w, h), other = Noise(w, h, 3);
    for (const Case& c : cases)
    {
        Image dest = picture;
        ASSERT_EQ(c.head(w, h, other.data(), dest.data(), 6, 6, c.record().get()), MP_SUCCESS);
        EXPECT_EQ(dest, InPlace(c.head, picture, w, h, c.record().get())) << c.name;
        EXPECT_NE(dest, picture) << c.name;
    }
}

// The smoothing reports 0.7 of the range over its rounds, the diffusion 0.7 + 0.3 y / height
// after the rows 0, 1024, 2048 ...
TEST(ErrorDiffusion, ProgressOfTheSmoothingRoundsAndTheDiffusionRows)
{
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    Engine(1);
    const int w = 2, h = 17 * 64;
    const Image picture = Picture(w, h);
    const float last = 0.7f + 0.3f * 1024.0f / static_cast<float>(h);
    MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f);
    reports.clear();
    InPlace(MP_calcPixelDitherFS, picture, w, h, DitherRecord(0.5f).get());
    EXPECT_EQ(reports, (std::vector<float>{0.7f, last}));
    reports.clear();
    InPlace(MP_calcPixelRemoveArtifacts, picture, w, h, ArtifactsRecord(0.5f, 0.5f, 0.5f).get());
    ASSERT_EQ(reports.size(), 19u);
    EXPECT_FLOAT_EQ(reports[0], 0.7f * 64.0f / static_cast<float>(h));
    EXPECT_FLOAT_EQ(reports[16], 0.7f);
    EXPECT_FLOAT_EQ(reports[18], last);
    MP_SetProgressSink(nullptr);
}
