// Erode and dilate: the pass schedule, the pixels without a darker or brighter neighbour, the
// curve and flat pictures, the growth of dark and bright dots and the panorama seam.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/smooth/morph.h"
#include "test_art_support.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> MorphRecord(float passes, float curve = 1.0f, float falloff = 0.5f)
{
    auto p = Record(3);
    p->p[0][0] = passes;
    p->p[1][0] = falloff;
    Curve(p.get(), 2, {curve, curve, curve, curve, curve, curve});
    return p;
}

const struct
{
    const char* name;
    Head head;
    std::uint16_t field, dot; // Erode grows a dark dot in a bright field, Dilate a bright one in a dark
} kHeads[] = {{"Erode", MP_calcPixelErode, 50000, 5000}, {"Dilate", MP_calcPixelDilate, 5000, 50000}};

Image Dot(int w, int h, std::uint16_t field, std::uint16_t dot)
{
    Image img = Uniform(w, h, field, field, field);
    for (int c = 0; c < 3; ++c)
        img[PixelAt(w, w / 2, h / 2) + c] = dot;
    return img;
}
} // namespace

// Passes 10 p + 1 with amounts 1 and the fractional rest; the slider is held to 0..1.
TEST(Morphology, PassScheduleAndItsLimits)
{
    const struct
    {
        float slider;
        int passes;
        std::vector<float> amounts;
    } cases[] = {{0.0f, 1, {0.0f}},
                 {0.35f, 4, {1.0f, 1.0f, 1.0f, 0.5f}},
                 {1.0f, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
                 {7.0f, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
                 {-2.0f, 1, {0.0f}}};
    for (const auto& c : cases)
    {
        float amounts[11];
        ASSERT_EQ(MP_MorphologyPasses(MorphRecord(c.slider).get(), amounts), c.passes) << c.slider;
        for (int i = 0; i < c.passes; ++i)
            EXPECT_NEAR(amounts[i], c.amounts[static_cast<std::size_t>(i)], 1e-5f)
                << c.slider << " pass " << i;
    }
    // Progress after every pass, the fraction of passes done.
    static std::vector<float> reports;
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    Engine(2);
    MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f);
    reports.clear();
    const Image src = Picture(9, 40);
    ApplyHead(MP_calcPixelErode, src, 9, 40, MorphRecord(1.0f).get());
    MP_SetProgressSink(nullptr);
    ASSERT_EQ(reports.size(), 11u);
    EXPECT_FLOAT_EQ(reports.front(), 1.0f / 11.0f);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
}

// A single pass of amount 0, a curve at 0 and a flat picture leave the picture as it was.
TEST(Morphology, NeutralSettingsAndFlatPicturesAreIdentities)
{
    Engine(4);
    const int w = 21, h = 16;
    const Image src = Picture(w, h);
    for (const auto& m : kHeads)
    {
        EXPECT_EQ(ApplyHead(m.head, src, w, h, MorphRecord(0.0f).get()), src) << m.name;
        EXPECT_EQ(ApplyHead(m.head, src, w, h, MorphRecord(0.3f, 0.0f).get()), src) << m.name;
        const Image flat = Uniform(w, h, 30000, 12000, 51000);
        EXPECT_LE(MaxDifference(ApplyHead(m.head, flat, w, h, MorphRecord(0.5f).get()), flat), 1) << m.name;
    }
}

// Erode spreads a dark dot and Dilate a bright one, one ring per full pass, while the dot itself,
// which has no darker (brighter) neighbour, keeps its colour. Erode mixes the dot with the field
// by the window weights, so an edge neighbour darkens more than a corner one; Dilate counts only
// the brighter dot and takes its colour.
TEST(Morphology, DotsGrowOneRingPerPass)
{
    Engine(3);
    const int w = 15, h = 11, cx = w / 2, cy = h / 2;
    for (const auto& m : kHeads)
    {
        const Image src = Dot(w, h, m.field, m.dot);
        const Image out =
            ApplyHead(m.head, src, w, h, MorphRecord(0.1f).get()); // two passes, the second of 0
        EXPECT_LE(std::abs(out[PixelAt(w, cx, cy)] - m.dot), 1) << m.name;
        const int near = out[PixelAt(w, cx + 1, cy)], corner = out[PixelAt(w, cx + 1, cy + 1)];
        EXPECT_LT(std::abs(near - m.dot), std::abs(m.field - m.dot)) << m.name;
        EXPECT_NE(corner, m.field) << m.name;
        if (m.head == MP_calcPixelErode)
        {
            EXPECT_LT(std::abs(near - m.dot), std::abs(corner - m.dot));
        }
        EXPECT_LE(std::abs(out[PixelAt(w, cx + 2, cy)] - m.field), 1) << m.name;
        const Image two = ApplyHead(m.head, src, w, h, MorphRecord(0.2f).get());
        EXPECT_GT(std::abs(two[PixelAt(w, cx + 2, cy)] - m.field), 1) << m.name;
    }
}

// In panorama mode the first and last columns are neighbours; the rows never wrap.
TEST(Morphology, PanoramaColumnsWrap)
{
    for (const auto& m : kHeads)
        ArtTest::ExpectPanoramaStrip(
            m.name, m.head, [] { return MorphRecord(0.3f); }, 20, 9);
    Engine(2);
    const int w = 12, h = 6;
    Image src = Uniform(w, h, 50000, 50000, 50000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[PixelAt(w, 0, y) + c] = 2000;
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 5, 0) + c] = 2000;
    MP_UI_SetPanoramaMode(1);
    const Image out = ApplyHead(MP_calcPixelErode, src, w, h, MorphRecord(0.1f).get());
    MP_UI_SetPanoramaMode(0);
    for (int y = 0; y < h; ++y)
        EXPECT_LT(out[PixelAt(w, w - 1, y)], 40000) << y;
    EXPECT_LE(std::abs(out[PixelAt(w, 5, h - 1)] - 50000), 1);
}
