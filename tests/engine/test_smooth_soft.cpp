// The soft local-contrast family: a pixel's gain from its comparison with a widely blurred guide,
// weighted by the curve over its luminance; the heads work on the image the destination holds.
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/smooth/soft.h"
#include "engine/tonemap/blend.h"
#include "test_nlm_support.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace TmTest;

namespace
{
// The head run in place on a copy of `img`; the source argument is left null, as the heads never
// read it.
Image Soft(Head head, const Image& img, int w, int h, Params* p)
{
    Image out = img;
    EXPECT_EQ(head(w, h, nullptr, out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// Smoothing s, strength slider t and the curve flat at u in `curveBlock`, layer block `layer`.
std::unique_ptr<Params> Sliders(int layer, float s, float t, int curveBlock, float u)
{
    auto p = Record(layer);
    p->p[0][0] = s;
    p->p[1][0] = t;
    Curve(p.get(), curveBlock, {u, u, u, u, u, u});
    return p;
}

// Smoothing s and strength t with each head's own curve (flat at 1) and layer block.
std::unique_ptr<Params> HeadRecord(Head head, float s, float t)
{
    const struct
    {
        Head head;
        int layer, curve;
    } blocks[] = {{MP_calcPixelSoftContrast, 3, 2},    {MP_calcPixelSoftDetail, 3, 2},
                  {MP_calcPixelSoftContour, 3, 2},     {MP_calcPixelSoftRGBContrast, 3, 2},
                  {MP_calcPixelSoftBorderlight, 7, 6}, {MP_calcPixelLuminanceContrast, 4, 3}};
    for (const auto& b : blocks)
        if (b.head == head) return Sliders(b.layer, s, t, b.curve, 1.0f);
    ADD_FAILURE();
    return Record(0);
}

const Head kHeads[] = {MP_calcPixelSoftContrast,    MP_calcPixelSoftDetail,
                       MP_calcPixelSoftContour,     MP_calcPixelSoftRGBContrast,
                       MP_calcPixelSoftBorderlight, MP_calcPixelLuminanceContrast};

std::uint16_t Grey(const Image& img, int w, int x, int y)
{
    return img[PixelAt(w, x, y)];
}
} // namespace

TEST(SoftContrast, NeutralSettingsAndBlackKeepThePicture)
{
    Engine(3);
    const int w = 40, h = 30;
    Image src = Picture(w, h);
    for (int x = 0; x < w; x += 7)
        src[PixelAt(w, x, 5)] = src[PixelAt(w, x, 5) + 1] = src[PixelAt(w, x, 5) + 2] = 0;
    const struct
    {
        const char* name;
        Head head;
        float strength, curve;
    } cases[] = {
        {"contrast strength 0", MP_calcPixelSoftContrast, 0.5f, 1.0f},
        {"contrast curve 0", MP_calcPixelSoftContrast, 0.9f, 0.0f},
        {"detail 0", MP_calcPixelSoftDetail, 0.5f, 1.0f},
        {"detail curve 0", MP_calcPixelSoftDetail, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
        for (float smoothing : {0.0f, 0.6f})
        {
            auto p = Sliders(3, smoothing, c.strength, 2, c.curve);
            EXPECT_EQ(Soft(c.head, src, w, h, p.get()), src) << c.name << " " << smoothing;
        }
    // Black stays black at any strength, on the generic path too.
    for (Head head : {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail})
        for (float strength : {0.0f, 0.2f, 1.0f})
            for (float opacity : {100.0f, 60.0f})
            {
                auto p = Sliders(3, 0.5f, strength, 2, 1.0f);
                p->p[3][1] = opacity;
                const Image out = Soft(head, src, w, h, p.get());
                for (int x = 0; x < w; x += 7)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(out[PixelAt(w, x, 5) + c], 0) << strength << " " << opacity;
            }
}

TEST(SoftContrast, SmoothingZeroComparesEachPixelWithItselfAlone)
{
    Engine(4);
    const int w = 30, h = 20;
    const Image src = Picture(w, h);
    Image changed = src;
    for (int c = 0; c < 3; ++c)
        changed[PixelAt(w, 15, 10) + c] = 60000;
    for (float smoothing : {0.0f, 1.0f})
    {
        auto p = Sliders(3, smoothing, 0.75f, 2, 1.0f);
        const Image a = Soft(MP_calcPixelSoftContrast, src, w, h, p.get());
        const Image b = Soft(MP_calcPixelSoftContrast, changed, w, h, p.get());
        // Only the changed pixel differs when the guide stays unblurred.
        EXPECT_EQ(a[PixelAt(w, 14, 10)] == b[PixelAt(w, 14, 10)], smoothing == 0.0f);
        EXPECT_EQ(a[PixelAt(w, 10, 10)] == b[PixelAt(w, 10, 10)], smoothing == 0.0f);
    }
}

TEST(SoftContrast, StrengthSignChoosesTheGuidesOrientation)
{
    Engine(2);
    const int w = 16, h = 16;
    const Image dark = Uniform(w, h, 9000, 9000, 9000);
    // A dark pixel in dark surroundings: dimmed by the plain guide, lifted by the inverted one
    // (smoothing 0, so that the guide is the pixel's own luminance without the blur's rounding).
    auto plain = Sliders(3, 0.0f, 0.75f, 2, 1.0f);
    auto inverted = Sliders(3, 0.0f, 0.25f, 2, 1.0f);
    EXPECT_LT(Soft(MP_calcPixelSoftContrast, dark, w, h, plain.get())[0], 9000 * 0.5);
    const int lifted = Soft(MP_calcPixelSoftContrast, dark, w, h, inverted.get())[0];
    // X about 0.1373 and L about 0.8627 at amount 2: gain about 2.426.
    EXPECT_NEAR(lifted, 9000 * 2.426, 9000 * 0.01);
}

TEST(SoftDetail, FlatteningTurnsPixelsFourTimesTheirSurroundBlack)
{
    Engine(3);
    const int w = 200, h = 20;
    Image src = Uniform(w, h, 6000, 6000, 6000);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 100, 10) + c] = 52000;
    for (float opacity : {100.0f, 99.0f}) // fast and generic
    {
        auto p = Sliders(3, 1.0f, 0.0f, 2, 1.0f);
        p->p[3][1] = opacity;
        const Image out = Soft(MP_calcPixelSoftDetail, src, w, h, p.get());
        EXPECT_LE(out[PixelAt(w, 100, 10)], opacity < 100.0f ? 52000 * 0.011 : 0.0);
        // Flat surroundings keep nearly their level (C about 1).
        EXPECT_NEAR(Grey(out, w, 20, 3), 6000, 60);
    }
}

TEST(SoftContrast, PreFilterWeightsFavourTheBrighterChannels)
{
    Engine(2);
    const int w = 3, h = 1;
    Image red = Uniform(w, h, 65535, 0, 0);
    std::vector<std::uint16_t> guide(w * h), weights(w * h * 3);
    MP_UI_SetPreFilterFlags(0x100);
    auto p = Record(3);
    MP_PreFilterSource(0.0f, red.data(), weights.data(), w, h);
    MP_TaskContext c;
    c.width = w;
    c.height = h;
    c.source = red.data();
    c.luminance = guide.data();
    c.weights = weights.data();
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;
    tfp.y_start = 0;
    tfp.y_end = h;
    MP_TaskSoftLuminance(tfp);
    EXPECT_GT(guide[0], 32767 * 0.99);
    c.weights = nullptr;
    MP_TaskSoftLuminance(tfp);
    EXPECT_EQ(guide[0], (static_cast<int>(0.3f * 16384.0f) * 65535) >> 15);
    c.amount[0] = -1.0f; // a negative strength inverts
    MP_TaskSoftLuminance(tfp);
    EXPECT_EQ(guide[1], 32767 - ((static_cast<int>(0.3f * 16384.0f) * 65535) >> 15));

    // Flags without a weight power leave the weight buffer unwritten: the heads then take the
    // plain luminance, exactly as with the pre-filter off.
    const Image src = Picture(24, 18);
    for (Head head : {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelLuminanceContrast})
    {
        auto q = HeadRecord(head, 0.3f, 0.8f);
        MP_UI_SetPreFilterFlags(0);
        const Image off = Soft(head, src, 24, 18, q.get());
        MP_UI_SetPreFilterFlags(0x10);
        EXPECT_EQ(Soft(head, src, 24, 18, q.get()), off);
        MP_UI_SetPreFilterFlags(0x100);
        EXPECT_NE(Soft(head, src, 24, 18, q.get()), off);
    }
    MP_UI_SetPreFilterFlags(0);
}

TEST(SoftIter, MatchTheHeadsAndFailWithoutTheirBuffers)
{
    Engine(3);
    const int w = 33, h = 21;
    const Image src = Picture(w, h);
    std::vector<std::uint16_t> guide(w * h), weights(w * h * 3), temporary(w * h);
    const struct
    {
        Head head;
        int (*iter)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*, std::uint16_t*,
                    std::uint16_t*, std::uint16_t*);
    } pairs[] = {{MP_calcPixelSoftContrast, MP_SoftContrastIter},
                 {MP_calcPixelSoftDetail, MP_SoftDetailIter}};
    for (const auto& pair : pairs)
    {
        auto p = Sliders(3, 0.4f, 0.8f, 2, 0.9f);
        const Image expected = Soft(pair.head, src, w, h, p.get());
        Image img = src;
        ASSERT_EQ(pair.iter(w, h, img.data(), img.data(), 6, 6, p.get(), guide.data(), weights.data(),
                            temporary.data()),
                  MP_SUCCESS);
        EXPECT_EQ(img, expected);
        img = src;
        std::uint16_t* g = guide.data();
        std::uint16_t* wt = weights.data();
        std::uint16_t* t = temporary.data();
        EXPECT_EQ(pair.iter(w, h, img.data(), img.data(), 6, 6, p.get(), nullptr, wt, t), MP_OUTOFMEMORY);
        EXPECT_EQ(pair.iter(w, h, img.data(), img.data(), 6, 6, p.get(), g, nullptr, t), MP_OUTOFMEMORY);
        EXPECT_EQ(pair.iter(w, h, img.data(), img.data(), 6, 6, p.get(), g, wt, nullptr), MP_OUTOFMEMORY);
        EXPECT_EQ(img, src);
    }
}

TEST(SoftFamily, TheSourceArgumentIsNeverRead)
{
    Engine(2);
    const int w = 25, h = 19;
    const Image img = Picture(w, h);
    const Image other = Uniform(w, h, 100, 40000, 9);
    for (Head head : kHeads)
    {
        auto p = HeadRecord(head, 0.5f, 0.8f);
        Image out = img;
        ASSERT_EQ(head(w, h, other.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(out, Soft(head, img, w, h, p.get()));
        EXPECT_NE(out, img);
    }
}

TEST(SoftContour, OnlyTheSignOfTheMeanDifferenceCounts)
{
    Engine(2);
    const int w = 15, h = 15; // radius trunc(15 x 0.05 x 0.5) = 0: the map unblurred
    const auto p = Sliders(3, 0.0f, 1.0f, 2, 1.0f);
    Image src = Uniform(w, h, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c)
        src[PixelAt(w, 7, 7) + c] = 20500;
    // Brighter than all 48 neighbours: lifted.
    EXPECT_GT(Soft(MP_calcPixelSoftContour, src, w, h, p.get())[PixelAt(w, 7, 7)], 20500);
    // One much brighter neighbour inside the 7 x 7 window turns the mean difference negative.
    Image inside = src;
    for (int c = 0; c < 3; ++c)
        inside[PixelAt(w, 10, 4) + c] = 65535;
    EXPECT_LT(Soft(MP_calcPixelSoftContour, inside, w, h, p.get())[PixelAt(w, 7, 7)], 20500);
    Image outside = src;
    for (int c = 0; c < 3; ++c)
        outside[PixelAt(w, 11, 4) + c] = 65535;
    EXPECT_GT(Soft(MP_calcPixelSoftContour, outside, w, h, p.get())[PixelAt(w, 7, 7)], 20500);

    // A flat picture: the map is the middle value everywhere, so the picture stays flat and near
    // its level (the blur's fixed-point rounding lowers the middle value a little, which the full
    // amount of 3 magnifies).
    const Image flat = Uniform(30, 20, 30000, 30000, 30000);
    for (float strength : {0.0f, 0.5f, 1.0f})
    {
        auto q = Sliders(3, 0.5f, strength, 2, 1.0f);
        const Image out = Soft(MP_calcPixelSoftContour, flat, 30, 20, q.get());
        EXPECT_EQ(out, Uniform(30, 20, out[0], out[0], out[0])) << strength;
        EXPECT_NEAR(out[0], 30000, strength == 0.5f ? 1 : 30000 * 0.08) << strength;
    }
}

TEST(SoftRGBContrast, StrengthZeroKeepsThePictureAndChannelsStandAlone)
{
    Engine(3);
    const int w = 200, h = 10;
    const Image src = Picture(w, h);
    auto p = Sliders(3, 1.0f, 0.0f, 2, 1.0f);
    EXPECT_LE(MaxDifference(Soft(MP_calcPixelSoftRGBContrast, src, w, h, p.get()), src), 1);
    // Each channel against its own plane: a step in red leaves green and blue alone.
    const Image flat = Uniform(w, h, 20000, 30000, 40000);
    Image step = flat;
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            step[PixelAt(w, x, y)] = 50000;
    p->p[1][0] = 0.5f;
    const Image out = Soft(MP_calcPixelSoftRGBContrast, step, w, h, p.get());
    const Image plain = Soft(MP_calcPixelSoftRGBContrast, flat, w, h, p.get());
    EXPECT_NE(out[PixelAt(w, w / 2, 5)], out[PixelAt(w, w - 20, 5)]);
    for (int x = 0; x < w; ++x)
    {
        ASSERT_EQ(out[PixelAt(w, x, 5) + 1], plain[PixelAt(w, x, 5) + 1]);
        ASSERT_EQ(out[PixelAt(w, x, 5) + 2], plain[PixelAt(w, x, 5) + 2]);
    }
}

TEST(SoftBorderlight, TheFrameHoldsTheBorderValues)
{
    Engine(1);
    auto p = Record(7);
    const auto frame = [&](int w, int h, float strength)
    {
        std::vector<std::uint16_t> map(static_cast<std::size_t>(w) * h, 1);
        MP_TaskContext c;
        c.width = w;
        c.height = h;
        c.luminance = map.data();
        c.amount[0] = strength;
        const float values[4] = {0.25f, 0.5f, 0.75f, 1.0f}; // left, right, top, bottom
        for (int k = 0; k < 4; ++k)
            c.amount[2 + k] = values[k];
        TaskFuncParams tfp;
        tfp.params = p.get();
        tfp.task_data = &c;
        tfp.y_start = 0;
        tfp.y_end = h;
        MP_TaskSoftBorderMap(tfp);
        return map;
    };
    using Map = std::vector<std::uint16_t>;
    EXPECT_EQ(frame(4, 3, 1.0f),
              (Map{24575, 24575, 24575, 24575, 8191, 16384, 16384, 16383, 32767, 32767, 32767, 32767}));
    EXPECT_EQ(frame(3, 1, 1.0f), (Map{24575, 24575, 24575}));
    EXPECT_EQ(frame(1, 3, -1.0f), (Map{8192, 16384, 0}));
}

TEST(SoftBorderlight, DefaultsDarkenTowardsTheBordersAndMiddleValuesKeepThePicture)
{
    Engine(4);
    const int w = 60, h = 40;
    const Image grey = Uniform(w, h, 26214, 26214, 26214);
    auto p = Sliders(7, 0.75f, 0.05f, 6, 1.0f);
    for (int k = 2; k <= 5; ++k)
        p->p[k][0] = 0.25f;
    const Image out = Soft(MP_calcPixelSoftBorderlight, grey, w, h, p.get());
    EXPECT_LT(Grey(out, w, 0, 20), Grey(out, w, 10, 20));
    EXPECT_LT(Grey(out, w, 10, 20), Grey(out, w, 30, 20));
    EXPECT_LT(Grey(out, w, 30, 0), Grey(out, w, 30, 20));
    EXPECT_LT(Grey(out, w, 30, 20), 26214);

    for (int k = 2; k <= 5; ++k)
        p->p[k][0] = 0.5f;
    // Nearly unchanged: the guide is flat, lowered a little by the blur's rounding.
    EXPECT_LE(MaxDifference(Soft(MP_calcPixelSoftBorderlight, grey, w, h, p.get()), grey), 26214 * 0.03);
    // On one row the guide is the top value throughout: the picture stays flat.
    p->p[4][0] = 0.1f;
    const Image row = Soft(MP_calcPixelSoftBorderlight, Uniform(w, 1, 26214, 26214, 26214), w, 1, p.get());
    for (int x = 0; x < w; ++x)
        ASSERT_EQ(row[PixelAt(w, x, 0)], row[0]);
    EXPECT_NE(row[0], 26214);
}

TEST(LuminanceContrast, NeutralStrengthIdentityToneAndThreeBlurPasses)
{
    Engine(3);
    const int w = 100, h = 1;
    const Image src = Picture(w, 9);
    auto p = Sliders(4, 0.0f, 0.5f, 3, 1.0f);
    p->p[2][0] = 0.2f;
    EXPECT_LE(MaxDifference(Soft(MP_calcPixelLuminanceContrast, src, w, 9, p.get()), src), 1);
    // Tone 0.5: the power table is the identity.
    p->p[2][0] = 0.5f;
    Soft(MP_calcPixelLuminanceContrast, src, w, 9, p.get());
    for (int i : {0, 1000, 32768, 65535})
        EXPECT_NEAR(MP_SharedPowerTable[i], i / 65535.0, 1e-6);

    // Total radius 2 trunc(100 x 0.25 (0.41 + 0.001) x 0.5) = 10: three passes of radius 3
    // reach 9 pixels from an impulse, not 10.
    Image line = Uniform(w, h, 30000, 30000, 30000);
    for (int c = 0; c < 3; ++c)
        line[PixelAt(w, 50, 0) + c] = 60000;
    auto q = Sliders(4, 1.0f, 0.41f, 3, 1.0f);
    q->p[2][0] = 0.5f;
    const Image out = Soft(MP_calcPixelLuminanceContrast, line, w, h, q.get());
    const int far = out[PixelAt(w, 20, 0)];
    EXPECT_NE(out[PixelAt(w, 41, 0)], far);
    EXPECT_NE(out[PixelAt(w, 59, 0)], far);
    EXPECT_EQ(out[PixelAt(w, 40, 0)], far);
    EXPECT_EQ(out[PixelAt(w, 60, 0)], far);
}

// With the picture mirrored elsewhere the one-plane heads keep their guide in the picture's own
// memory and read the mirror; every head still gives its bytes, fast, generic and in panorama
// mode, at 1, 3 and 8 threads, and leaves the mirror alone.
TEST(SoftFamily, AMirroredPictureGivesTheSameBytes)
{
    const int w = 41, h = 29;
    const Image src = Picture(w, h);
    for (int threads : {1, 3, 8})
        for (int variant = 0; variant < 3; ++variant)
            for (Head head : kHeads)
            {
                SCOPED_TRACE(testing::Message() << threads << " threads, variant " << variant);
                Engine(threads);
                MP_UI_SetPanoramaMode(variant == 2 ? 1 : 0);
                auto p = HeadRecord(head, 0.6f, 0.8f);
                if (variant == 1)
                    for (int b = 0; b < MP_MAX_PARAMETER; ++b)
                        if (p->p[b][1] == 100.0f) p->p[b][1] = 60.0f; // the layer block's opacity
                const Image expected = Soft(head, src, w, h, p.get());
                ExpectMirroredRunGives(head, src, w, h, p.get(), true, expected);
            }
    MP_UI_SetPanoramaMode(0);
}

// An abort while the guide sits in the picture puts the picture back from the mirror.
TEST(SoftFamily, AnAbortPutsAMirroredPictureBack)
{
    Engine(3);
    const int w = 41, h = 29;
    const Image src = Picture(w, h);
    for (int stopAt : {1, 2})
    {
        auto p = HeadRecord(MP_calcPixelSoftContrast, 0.6f, 0.8f);
        const Image mirror = src;
        Image out = src;
        int reports;
        {
            const AbortAtReport abort(stopAt);
            const PictureMirrorScope scope(out, mirror, w, h);
            EXPECT_EQ(MP_calcPixelSoftContrast(w, h, nullptr, out.data(), 6, 6, p.get()), MP_ABORTED);
            reports = abort.Reports();
        }
        EXPECT_GE(reports, stopAt);
        EXPECT_EQ(out, src) << "stopped at report " << stopAt;
    }
}

// A mirrored picture needs no block for its guide: with room for the blur's ring but not for a
// guide plane the head fails without a mirror and succeeds with one.
TEST(SoftFamily, AMirroredPictureNeedsNoGuideBlock)
{
    Engine(1);
    const int w = 1200, h = 800;
    const Image src = Picture(w, h);
    auto p = HeadRecord(MP_calcPixelSoftDetail, 0.3f, 0.8f);
    const Image expected = Soft(MP_calcPixelSoftDetail, src, w, h, p.get());
    const Image mirror = src;
    Image out = src;
    const std::size_t plane = static_cast<std::size_t>(w) * h * 2; // 1.9 MB
    const long headroom = 1 << 20;
    EXPECT_EQ(NLMTest::RunUnderLimit(MP_calcPixelSoftDetail, src, out, w, h, p.get(), plane, headroom),
              MP_OUTOFMEMORY);
    out = src;
    int result;
    {
        const PictureMirrorScope scope(out, mirror, w, h);
        result = NLMTest::RunUnderLimit(MP_calcPixelSoftDetail, src, out, w, h, p.get(), plane, headroom);
    }
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(out, expected);
}
