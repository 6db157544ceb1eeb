// Local contrast and masked local contrast on small synthetic pictures.
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/progress.h"
#include "engine/core/workbuffers.h"
#include "engine/smooth/localcontrast.h"
#include "test_nlm_support.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <string>
#include <utility>

using namespace TmTest;

namespace
{
constexpr int kGeometryBlock = 4;

// Radius slider r, strength slider s, the curve flat at 1; the disc rows for the radius.
std::unique_ptr<Params> LcRecord(float r, float s, float previewScale = 1.0f)
{
    auto p = Record(3);
    p->p[0][0] = r;
    p->p[1][0] = s;
    p->previewscalingfactor = previewScale;
    Curve(p.get(), 2, {1, 1, 1, 1, 1, 1});
    MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p.get()).r, p.get());
    return p;
}

Image Apply(Head head, const Image& src, int w, int h, Params* p)
{
    Image out(src.size(), 3);
    EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

std::uint16_t& At(Image& img, int w, int x, int y, int c = 0)
{
    return img[(static_cast<std::size_t>(y) * w + x) * 3 + c];
}

// Left half flat grey 0.5; right half a checkerboard of grey 0.5 and grey 0.01, whose detail is
// the largest of the picture.
constexpr std::uint16_t kHalf = 32768, kDark = 655;
Image FlatAndChecks(int w, int h)
{
    Image img = Uniform(w, h, kHalf, kHalf, kHalf);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            if ((x + y) % 2)
                for (int c = 0; c < 3; ++c)
                    At(img, w, x, y, c) = kDark;
    return img;
}
} // namespace

TEST(LocalContrast, StrengthAndRadiusFromTheSliders)
{
    const struct
    {
        float slider, s;
    } strengths[] = {{0.0f, -1.25f}, {0.25f, 0.0f}, {0.5f, 3.29018f}, {1.0f, 7.5f}};
    for (const auto& c : strengths)
        EXPECT_NEAR(MP_LocalContrastStrength(c.slider), c.s, 1e-4f) << c.slider;

    const struct
    {
        float slider, previewScale, multiplier;
        int r0, loopstep, r;
    } radii[] = {
        {0.0f, 1.0f, 100.0f, 0, 1, 1},       // a radius of 0 still reads one ring
        {0.503f, 1.0f, 250.0f, 251, 2, 250}, // lowered to the step
        {0.5f, 1.0f, 250.0f, 250, 2, 250},   {1.0f, 3.0f, 1000.0f, 500, 1, 500}, // the tables end at 500
        {0.031f, 1.0f, 0.0f, 15, 16, 1}, // no multiplier: the step of the whole radius
    };
    for (const auto& c : radii)
    {
        auto p = Record(3);
        p->p[0][0] = c.slider;
        p->previewscalingfactor = c.previewScale;
        p->cpu_loopstep_mulitplier = c.multiplier;
        const MP_LocalContrastRadius r = MP_LocalContrastRadiusOf(p.get());
        EXPECT_EQ(r.r0, c.r0) << c.slider;
        EXPECT_EQ(r.loopstep, c.loopstep) << c.slider;
        EXPECT_EQ(r.r, c.r) << c.slider;
    }
}

// At 0 % the contrast step leaves the luminance, but the ratio l0 / (l0 + 0.001) still darkens
// where the mask lets the effect through: 0.2 % at 0.5, 9 % at 0.01. A mask of 255 or less
// keeps the colour. A negative strength inverts the mask: the flat half changes, the checks keep.
TEST(LocalContrast, MaskDecidesWhereTheEffectActs)
{
    Engine(4);
    const int w = 64, h = 10;
    const Image src = FlatAndChecks(w, h);
    for (float slider : {0.25f, 0.0f})
    {
        auto p = LcRecord(1.0f, slider, 0.01f); // radius 5, no mask blur
        Image out = Apply(MP_calcPixelLocalContrast, src, w, h, p.get());
        const bool inverted = slider < 0.25f;
        for (int y = 1; y < h - 1; ++y)
        {
            for (int x = 0; x < w / 2 - 6; ++x)
                if (inverted)
                    EXPECT_NEAR(At(out, w, x, y), kHalf * (1 - 0.002), 2) << x << "," << y;
                else
                    EXPECT_EQ(At(out, w, x, y), kHalf) << x << "," << y;
            for (int x = w / 2 + 2; x < w - 1; ++x)
            {
                const int in = At(const_cast<Image&>(src), w, x, y);
                const double loss = in == kHalf ? 0.002 : 0.091;
                if (inverted)
                    EXPECT_EQ(At(out, w, x, y), in) << x << "," << y;
                else
                    EXPECT_NEAR(At(out, w, x, y), in * (1 - loss), in * 0.0006 + 1) << x << "," << y;
            }
        }
    }
}

// The defining property: across an edge the dark side gets darker, the bright side brighter;
// the flat areas away from it keep their colour.
TEST(LocalContrast, RaisesContrastAcrossAnEdge)
{
    Engine(4);
    const int w = 40, h = 6;
    Image src = Uniform(w, h, 19660, 21000, 18000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            At(src, w, x, y) = 39321, At(src, w, x, y, 1) = 41000, At(src, w, x, y, 2) = 38000;
    auto p = LcRecord(1.0f, 0.5f, 0.01f);
    Image out = Apply(MP_calcPixelLocalContrast, src, w, h, p.get());
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_LT(At(out, w, w / 2 - 1, 3, c), At(src, w, w / 2 - 1, 3, c) * 0.97) << c;
        EXPECT_GT(At(out, w, w / 2, 3, c), At(src, w, w / 2, 3, c) * 1.03) << c;
        EXPECT_EQ(At(out, w, 2, 3, c), At(src, w, 2, 3, c));
        EXPECT_EQ(At(out, w, w - 3, 3, c), At(src, w, w - 3, 3, c));
    }
    // The hue stays: all three channels scale alike.
    const double k = double(At(out, w, w / 2, 3, 0)) / At(src, w, w / 2, 3, 0);
    EXPECT_NEAR(At(out, w, w / 2, 3, 1), At(src, w, w / 2, 3, 1) * k, 2);
}

// With the panorama switch the picture is a cylinder: turning the input by some columns turns
// the output by as many. Without it the edges break that. (The detail map's edge columns leave
// out the missing rows where the other columns repeat their own: the top and bottom rows are
// left out of the comparison.)
TEST(LocalContrast, PanoramaWrapsColumns)
{
    Engine(4);
    const int w = 40, h = 12, turn = 13;
    auto rotate = [&](const Image& in)
    {
        Image out(in.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    out[(static_cast<std::size_t>(y) * w + (x + turn) % w) * 3 + c] =
                        in[(static_cast<std::size_t>(y) * w + x) * 3 + c];
        return out;
    };
    auto inner = [&](const Image& img) { return Image(img.begin() + 3 * w, img.end() - 3 * w); };
    const Image src = Picture(w, h);
    for (int panorama : {1, 0})
    {
        MP_UI_SetPanoramaMode(panorama);
        auto p = LcRecord(0.5f, 0.8f, 0.01f);
        const Image a = rotate(Apply(MP_calcPixelLocalContrast, src, w, h, p.get()));
        const Image b = Apply(MP_calcPixelLocalContrast, rotate(src), w, h, p.get());
        MP_UI_SetPanoramaMode(0);
        if (panorama)
            EXPECT_EQ(inner(a), inner(b));
        else
            EXPECT_NE(inner(a), inner(b));
    }
}

// Reports at a fifth after the de-noise pass, at half after the tables, then the rows over the
// upper half; the context stays raised and halved.
TEST(LocalContrast, ProgressCoversStagesAndStaysHalved)
{
    Engine(2);
    static std::vector<float> reports;
    reports.clear();
    MP_SetProgressSink([](int step, float f) { step == 6 ? reports.push_back(f) : void(); });
    g_OperationProgressStep = 6;
    g_OperationProgressStart = 0.2f;
    g_OperationProgressSpan = 0.4f;
    const int w = 20, h = 300;
    auto p = LcRecord(0.01f, 0.6f);
    Apply(MP_calcPixelLocalContrast, Picture(w, h), w, h, p.get());
    MP_SetProgressSink(nullptr);
    EXPECT_FLOAT_EQ(g_OperationProgressStart, 0.4f);
    EXPECT_FLOAT_EQ(g_OperationProgressSpan, 0.2f);
    g_OperationProgressStep = -1;
    g_OperationProgressStart = 0.0f;
    g_OperationProgressSpan = 1.0f;
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::find(reports.begin(), reports.end(), 0.2f + 0.4f * 0.2f) != reports.end());
    EXPECT_TRUE(std::find(reports.begin(), reports.end(), 0.2f + 0.4f * 0.5f) != reports.end());
    EXPECT_FLOAT_EQ(reports.back(), 0.6f);
    for (float f : reports)
        EXPECT_TRUE(f >= 0.2f && f <= 0.6f) << f;
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

// Both heads run by name: the look pipeline's operator stack, mood step and optimizer reach them
// through the dispatcher.
TEST(LocalContrast, HeadsRunByName)
{
    Engine(3);
    const int w = 20, h = 12;
    const Image src = Picture(w, h);
    const struct
    {
        const char* key;
        Head head;
    } heads[] = {{"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast},
                 {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast}};
    for (const auto& [key, head] : heads)
    {
        auto p = LcRecord(0.01f, 0.7f);
        p->p[2][0] = 0.8f;
        Curve(p.get(), 7, {1, 1, 1, 1, 1, 1});
        Image byName(src.size());
        EXPECT_EQ(MP_RunPixelOperation(key, w, h, src.data(), byName.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_NE(byName, src) << key;
        EXPECT_EQ(byName, Apply(head, src, w, h, p.get())) << key;
    }
}

// The entry on the caller's buffers gives the head's picture, also in place, and refuses to run
// without a mask or a de-noise buffer.
TEST(LocalContrast, IterOnCallerBuffersMatchesTheHead)
{
    Engine(3);
    const int w = 30, h = 20;
    const Image src = Picture(w, h);
    auto p = LcRecord(0.02f, 0.7f);
    const Image head = Apply(MP_calcPixelLocalContrast, src, w, h, p.get());
    std::vector<std::uint16_t> mask(w * h), denoised(w * h * 3);
    Image same = src;
    EXPECT_EQ(MP_LocalContrastIter(w, h, same.data(), same.data(), 6, 6, p.get(), mask.data(), nullptr,
                                   denoised.data()),
              MP_SUCCESS);
    EXPECT_EQ(same, head);
    Image out(src.size(), 5);
    EXPECT_EQ(
        MP_LocalContrastIter(w, h, src.data(), out.data(), 6, 6, p.get(), nullptr, nullptr, denoised.data()),
        MP_OUTOFMEMORY);
    EXPECT_EQ(
        MP_LocalContrastIter(w, h, src.data(), out.data(), 6, 6, p.get(), mask.data(), nullptr, nullptr),
        MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 5));
}

// Pre-filter flags without a power bit leave the weight image unwritten: the record's weights
// give the luminance, so the picture is the one without flags.
TEST(LocalContrast, PreFilterWithoutWeightsUsesTheRecordWeights)
{
    Engine(3);
    const int w = 24, h = 16;
    const Image src = Picture(w, h);
    auto p = LcRecord(0.02f, 0.7f);
    const Image plain = Apply(MP_calcPixelLocalContrast, src, w, h, p.get());
    for (int flags : {0x10, 0x1000, 0x100})
    {
        MP_UI_SetPreFilterFlags(flags);
        const Image filtered = Apply(MP_calcPixelLocalContrast, src, w, h, p.get());
        MP_UI_SetPreFilterFlags(0);
        if (flags & 0xf00)
            EXPECT_NE(filtered, plain);
        else
            EXPECT_EQ(filtered, plain) << flags;
    }
}

TEST(LocalContrast, BuffersThatCannotBeHadLeaveTheDestination)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
    Engine(2);
    const int w = 2000, h = 1500; // a luminance plane of 6 MB, more than the 4 MB left below
    const Image src = Uniform(w, h, 1000, 2000, 3000);
    Image out(src.size(), 4);
    for (Head head : {MP_calcPixelLocalContrast, MP_calcPixelMaskLocalContrast})
    {
        auto p = LcRecord(0.01f, 0.7f);
        // A scratch block or work buffer an earlier run left large enough would need no allocation.
        MP_FreeScratchBuffer();
        MP_FreeWorkBuffers();
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
        rlimit tight = old;
        tight.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes() + (4 << 20));
        ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
        const int result = head(w, h, src.data(), out.data(), 6, 6, p.get());
        setrlimit(RLIMIT_AS, &old);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, Image(src.size(), 4));
    }
}

namespace
{
// The masked head's record: radius, strength, detail power 0.5, no mask blur, brightness,
// inversion and display sliders; the curve flat at 1.
std::unique_ptr<Params> MaskRecord(float strength, float brightness, float invert, float display)
{
    auto p = Record(8);
    p->p[0][0] = 0.01f;
    p->p[1][0] = strength;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.0f;
    p->p[4][0] = brightness;
    p->p[5][0] = invert;
    p->p[6][0] = display;
    Curve(p.get(), 7, {1, 1, 1, 1, 1, 1});
    MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p.get()).r, p.get());
    return p;
}

// Dark flat third, bright flat third, and between them a coloured texture.
Image Thirds(int w, int h)
{
    Image img = Picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (x < w / 3) At(img, w, x, y) = At(img, w, x, y, 1) = At(img, w, x, y, 2) = 6000;
            if (x >= 2 * w / 3) At(img, w, x, y) = At(img, w, x, y, 1) = At(img, w, x, y, 2) = 60000;
        }
    return img;
}
} // namespace

// At full display the picture is the mask (times the flat curve) as grey: it does not depend on
// the strength, the inversion switch turns it over from 0.6, the brightness lifts dark areas at 0
// and bright ones at 1. An amount of 2 / 16384 or less shows nothing.
TEST(MaskLocalContrast, MaskSlidersShapeTheShownMask)
{
    Engine(4);
    const int w = 48, h = 10;
    const Image src = Thirds(w, h);
    auto shown = [&](float strength, float brightness, float invert)
    {
        auto p = MaskRecord(strength, brightness, invert, 1.0f);
        return Apply(MP_calcPixelMaskLocalContrast, src, w, h, p.get());
    };
    const Image mask = shown(0.5f, 0.5f, 0.0f);
    for (std::size_t i = 0; i < mask.size(); i += 3)
        ASSERT_TRUE(mask[i] == mask[i + 1] && mask[i] == mask[i + 2]) << i;
    EXPECT_EQ(shown(0.0f, 0.5f, 0.0f), mask);
    EXPECT_EQ(shown(0.5f, 0.5f, 0.59f), mask);
    const Image inverted = shown(0.5f, 0.5f, 0.6f);
    for (std::size_t i = 0; i < mask.size(); i += 3)
        ASSERT_NEAR(mask[i] + inverted[i], 65535 * 16383 / 16384, 3) << i;

    const int dark = 4, bright = w - 5, y = 5;
    Image middle = mask, low = shown(0.5f, 0.0f, 0.0f), high = shown(0.5f, 1.0f, 0.0f);
    EXPECT_LT(At(middle, w, dark, y), 300);
    EXPECT_LT(At(middle, w, bright, y), 300);
    EXPECT_GT(At(low, w, dark, y), 30000);
    EXPECT_LT(At(low, w, bright, y), 300);
    EXPECT_GT(At(high, w, bright, y), 30000);
    EXPECT_LT(At(high, w, dark, y), 300);

    auto p = MaskRecord(0.5f, 0.5f, 0.0f, 0.0f);
    const Image none = Apply(MP_calcPixelMaskLocalContrast, src, w, h, p.get());
    EXPECT_NE(none, src);
    p = MaskRecord(0.5f, 0.5f, 0.0f, 2.5f / 16384);
    EXPECT_EQ(Apply(MP_calcPixelMaskLocalContrast, src, w, h, p.get()), none);
}

// The masked head with the plain head's mask settings gives the plain head's picture.
TEST(MaskLocalContrast, MatchesThePlainHeadForItsMask)
{
    Engine(3);
    const int w = 36, h = 14;
    const Image src = Picture(w, h);
    auto plain = LcRecord(0.01f, 0.7f);
    auto masked = MaskRecord(0.7f, 0.5f, 0.0f, 0.0f);
    masked->p[2][0] = 0.8f;
    masked->p[3][0] = 0.4f; // the plain blur 20 at a preview scale of 1
    EXPECT_EQ(Apply(MP_calcPixelMaskLocalContrast, src, w, h, masked.get()),
              Apply(MP_calcPixelLocalContrast, src, w, h, plain.get()));
}

// The bytes of the plain head (FNV-1a of the result) with a disc wider than the border columns, at
// loop steps 1 and 3, on one thread and on three: the border columns reach past the picture and
// the interior ones do not.
TEST(LocalContrast, KeepsItsBytes)
{
    struct Case
    {
        float radius;
        float multiplier; // of the loop step: radius / trunc(multiplier) is added to it
        std::uint64_t hash;
    };
    const Case cases[] = {{0.04f, 100.0f, 0x4b5e5071475692a9ull}, {0.06f, 10.0f, 0x23e6164044948874ull}};
    const int w = 83, h = 41;
    const Image src = Picture(w, h);
    for (const Case& k : cases)
        for (const int threads : {1, 3})
        {
            Engine(threads);
            auto p = LcRecord(k.radius, 0.8f);
            p->cpu_loopstep_mulitplier = k.multiplier;
            const Image out = Apply(MP_calcPixelLocalContrast, src, w, h, p.get());
            std::uint64_t hash = 14695981039346656037ull;
            for (std::uint16_t v : out)
                hash = (hash ^ v) * 1099511628211ull;
            EXPECT_EQ(hash, k.hash) << "radius " << k.radius << ", threads " << threads << std::hex << " 0x"
                                    << hash;
        }
    Engine(3);
}

// In place with the picture mirrored elsewhere (the first operator of a masked look part), the
// plain head reads the mirror and keeps its mask and its de-noise plane in the picture's memory;
// the masked head, which reads its mask after the rows, keeps its own. Both give their bytes, fast,
// generic and in panorama mode, at 1, 3 and 8 threads, and leave the mirror alone.
TEST(LocalContrast, AMirroredPictureGivesTheSameBytes)
{
    const int w = 53, h = 37;
    const Image src = Picture(w, h);
    for (int threads : {1, 3, 8})
        for (int variant = 0; variant < 3; ++variant)
            for (Head head : {MP_calcPixelLocalContrast, MP_calcPixelMaskLocalContrast})
            {
                SCOPED_TRACE(testing::Message() << threads << " threads, variant " << variant);
                Engine(threads);
                MP_UI_SetPanoramaMode(variant == 2 ? 1 : 0);
                const bool masked = head == MP_calcPixelMaskLocalContrast;
                auto p = masked ? MaskRecord(0.8f, 0.3f, 0.0f, 0.0f) : LcRecord(0.04f, 0.8f);
                if (variant == 1) p->p[masked ? 8 : 3][1] = 60.0f; // the layer block's opacity
                const Image expected = Apply(head, src, w, h, p.get());
                ExpectMirroredRunGives(head, src, w, h, p.get(), false, expected);
            }
    MP_UI_SetPanoramaMode(0);
}

// An abort while the picture's memory holds the head's planes (in the de-noise pass, between the
// stages, in the rows) puts the picture back from the mirror.
TEST(LocalContrast, AnAbortPutsAMirroredPictureBack)
{
    Engine(3);
    const int w = 53, h = 300;
    const Image src = Picture(w, h);
    for (int stopAt : {1, 3, 6})
    {
        auto p = LcRecord(0.04f, 0.8f);
        const Image mirror = src;
        Image out = src;
        int reports;
        {
            const AbortAtReport abort(stopAt);
            const PictureMirrorScope scope(out, mirror, w, h);
            EXPECT_EQ(MP_calcPixelLocalContrast(w, h, out.data(), out.data(), 6, 6, p.get()), MP_ABORTED);
            reports = abort.Reports();
        }
        EXPECT_GE(reports, stopAt);
        EXPECT_EQ(out, src) << "stopped at report " << stopAt;
    }
}

// A mirrored picture needs only the luminance plane: with room for it and half as much again, but
// not for the mask and the de-noise pass's plane as well, the head fails without a mirror and
// succeeds with one.
TEST(LocalContrast, AMirroredPictureNeedsNoMaskOrScratchBlock)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
    // Blocks of a plane's size from fresh pages and back to the system when freed, so that the
    // limit below counts every plane the head takes.
    ASSERT_EQ(mallopt(M_MMAP_THRESHOLD, 64 << 10), 1);
    Engine(1);
    const int w = 1200, h = 800;
    const Image src = Picture(w, h);
    auto p = LcRecord(0.01f, 0.7f);
    const Image expected = Apply(MP_calcPixelLocalContrast, src, w, h, p.get());
    const std::size_t plane = static_cast<std::size_t>(w) * h * 2; // 1.9 MB
    const long headroom = static_cast<long>(plane + plane / 2);
    MP_FreeScratchBuffer();
    Image out = src;
    EXPECT_EQ(NLMTest::RunUnderLimit(MP_calcPixelLocalContrast, out, out, w, h, p.get(), 0, headroom),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, src);
    const Image mirror = src;
    int result;
    {
        const PictureMirrorScope scope(out, mirror, w, h);
        result = NLMTest::RunUnderLimit(MP_calcPixelLocalContrast, out, out, w, h, p.get(), 0, headroom);
    }
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(out, expected);
}
