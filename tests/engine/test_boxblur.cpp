#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/boxblur.h"
#include "test_nlm_support.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Buffer = std::vector<std::uint16_t>;

Buffer Noise(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    Buffer b(n);
    for (auto& v : b)
        v = static_cast<std::uint16_t>(gen());
    return b;
}

// Straight from the definition: every output is the scaled sum of the 2r + 1 clamped (or wrapped) neighbours.
int Scale(std::int64_t s, int r)
{
    return static_cast<int>(((s >> 8) * (65536 / (2 * r + 1))) >> 8);
}

Buffer ReferencePass(const Buffer& in, int w, int h, int stride, int r, bool isSigned, bool wrap,
                     unsigned mask = 7)
{
    auto read = [&](std::uint16_t v)
    { return isSigned ? static_cast<int>(static_cast<std::int16_t>(v)) : int(v); };
    auto at = [&](int i, int n) { return wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };
    Buffer tmp(in), out(in);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < stride; ++c)
            {
                if (!(mask >> c & 1)) continue;
                std::int64_t s = 0;
                for (int k = -r; k <= r; ++k)
                    s += read(in[(y * w + at(x + k, w)) * stride + c]);
                tmp[(y * w + x) * stride + c] = static_cast<std::uint16_t>(Scale(s, r));
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < stride; ++c)
            {
                if (!(mask >> c & 1)) continue;
                std::int64_t s = 0;
                for (int k = -r; k <= r; ++k)
                    s += read(tmp[(at(y + k, h) * w + x) * stride + c]);
                out[(y * w + x) * stride + c] = static_cast<std::uint16_t>(Scale(s, r));
            }
    return out;
}

std::unique_ptr<Params> MakeParams(float kernel, float passes)
{
    auto p = std::make_unique<Params>();
    p->p[0][0] = kernel;
    p->p[1][0] = passes;
    return p;
}

class BoxBlur : public ::testing::Test
{
protected:
    void TearDown() override { MP_SetThreadCount(1); }
};
} // namespace

TEST_F(BoxBlur, UniformWhiteLosesTheDocumentedAmountPerDirection)
{
    MP_SetThreadCount(3);
    const int w = 9, h = 7;
    struct Case
    {
        int radius;
        std::uint16_t horizontal, both;
    };
    for (const Case c : {Case{1, 65449, 65364}, Case{5, 65503, 65480}})
    {
        const Buffer white(w * h * 3, 65535);
        Buffer across(white.size()), down(white.size()), full(white.size());
        EXPECT_EQ(0, MP_MT_HorizontalBoxBlurRGB48(c.radius, w, h, white.data(), across.data(), 6, 6));
        EXPECT_EQ(0, MP_MT_VerticalBoxBlurRGB48(c.radius, w, h, across.data(), down.data(), 6, 6));
        EXPECT_EQ(0, MP_MT_BoxBlurRGB48(c.radius, 1, w, h, white.data(), full.data(), 6, 6));
        EXPECT_EQ(across, Buffer(white.size(), c.horizontal)) << c.radius;
        EXPECT_EQ(down, Buffer(white.size(), c.both)) << c.radius;
        EXPECT_EQ(full, down) << c.radius;
    }
    Buffer black(w * h * 3, 0);
    EXPECT_EQ(0, MP_MT_BoxBlurRGB48(4, 2, w, h, black.data(), black.data(), 6, 6));
    EXPECT_EQ(black, Buffer(black.size(), 0));
}

TEST_F(BoxBlur, SignedMembersReadWhiteAsMinusOne)
{
    const int w = 6, h = 4;
    Buffer grey(w * h, 65535);
    EXPECT_EQ(0, MP_MT_BoxBlurGrey16(1, 1, w, h, grey.data(), grey.data(), 2, 2));
    // -1 -> -86 across (65450), then -86 -> -171 down.
    EXPECT_EQ(grey, Buffer(w * h, static_cast<std::uint16_t>(-171)));
    EXPECT_EQ(ReferencePass(Buffer(w * h, 65535), w, h, 1, 1, true, false), grey);
}

// Every replicated member against the definition, with windows narrower and wider than the image,
// and at one thread and several.
TEST_F(BoxBlur, MembersMatchTheDefinitionAtAnyThreadCount)
{
    const int w = 23, h = 17;
    for (int threads : {1, 5})
    {
        MP_SetThreadCount(threads);
        for (int r : {1, 3, 11, 40})
        {
            const int rr = std::min(r, w - 1);
            const Buffer rgb = Noise(w * h * 3, 7 + r);
            const Buffer grey = Noise(w * h, 11 + r);
            Buffer out(rgb.size()), tmp(rgb.size());
            EXPECT_EQ(0, MP_MT_BoxBlurRGB48(r, 1, w, h, rgb.data(), out.data(), 6, 6));
            EXPECT_EQ(ReferencePass(rgb, w, h, 3, rr, false, false), out) << r;
            EXPECT_EQ(0, MP_MT_BoxBlurRGB48Tmp(r, 1, w, h, rgb.data(), out.data(), 6, 6, tmp.data()));
            EXPECT_EQ(ReferencePass(rgb, w, h, 3, rr, false, false), out) << r;

            // Red and blue only: green keeps what the destination held.
            Buffer rb(rgb);
            EXPECT_EQ(0, MP_MT_BoxBlurRedBlue(r, 1, w, h, rb.data(), rb.data(), 6, 6));
            EXPECT_EQ(ReferencePass(rgb, w, h, 3, rr, false, false, 5), rb) << r;

            Buffer g(grey);
            EXPECT_EQ(0, MP_MT_BoxBlurGrey16(r, 1, w, h, g.data(), g.data(), 2, 2));
            EXPECT_EQ(ReferencePass(grey, w, h, 1, rr, true, false), g) << r;
            Buffer u(grey);
            EXPECT_EQ(0, MP_MT_BlurUnsignedShortBufferTmp(r, 1, w, h, u.data(), u.data(), 2, 2, tmp.data()));
            EXPECT_EQ(ReferencePass(grey, w, h, 1, rr, false, false), u) << r;
            Buffer s(grey);
            auto params = MakeParams(static_cast<float>(r), 1.0f);
            EXPECT_EQ(0, MP_BoxBlurGrey16ByParams(w, h, s.data(), s.data(), 2, 2, params.get()));
            EXPECT_EQ(ReferencePass(grey, w, h, 1, rr, true, false), s) << r;
            Buffer wrapped(grey);
            EXPECT_EQ(0,
                      MP_BoxBlurGrey16WrapByParams(w, h, wrapped.data(), wrapped.data(), 2, 2, params.get()));
            EXPECT_EQ(ReferencePass(grey, w, h, 1, rr, true, true), wrapped) << r;
        }
    }
}

// Tall buffers split the vertical pass by rows, each stripe starting its own sums.
TEST_F(BoxBlur, TallBuffersMatchTheDefinitionAtAnyThreadCount)
{
    const int w = 13, h = 230;
    const Buffer rgb = Noise(w * h * 3, 21);
    const Buffer grey = Noise(w * h, 22);
    for (int threads : {1, 4, 7})
    {
        MP_SetThreadCount(threads);
        for (int r : {1, 3, 12})
        {
            Buffer out(rgb.size()), g(grey), rb(rgb);
            EXPECT_EQ(0, MP_MT_BoxBlurRGB48(r, 1, w, h, rgb.data(), out.data(), 6, 6));
            EXPECT_EQ(ReferencePass(rgb, w, h, 3, r, false, false), out) << threads << " " << r;
            EXPECT_EQ(0, MP_MT_BoxBlurGrey16(r, 1, w, h, g.data(), g.data(), 2, 2));
            EXPECT_EQ(ReferencePass(grey, w, h, 1, r, true, false), g) << threads << " " << r;
            EXPECT_EQ(0, MP_MT_BoxBlurRedBlue(r, 1, w, h, rb.data(), rb.data(), 6, 6));
            EXPECT_EQ(ReferencePass(rgb, w, h, 3, r, false, false, 5), rb) << threads << " " << r;
        }
    }
}

TEST_F(BoxBlur, RadiusIsLimitedToTheWidth)
{
    const int w = 300, h = 40;
    const Buffer rgb = Noise(w * h * 3, 3);
    Buffer a(rgb.size()), b(rgb.size());
    MP_MT_BoxBlurRGB48(1000, 1, w, h, rgb.data(), a.data(), 6, 6);
    MP_MT_BoxBlurRGB48(299, 1, w, h, rgb.data(), b.data(), 6, 6);
    EXPECT_EQ(a, b);

    // One sample wide: radius 0, each sample only loses its low 8 bits.
    Buffer column = {0x1234, 0xfffe, 0x00ff};
    EXPECT_EQ(0, MP_MT_BlurUnsignedShortBufferKernelSize(4, 1, 1, 3, column.data(), column.data(), 2, 2));
    EXPECT_EQ(column, (Buffer{0x1200, 0xff00, 0x0000}));
}

TEST_F(BoxBlur, PassPlans)
{
    const int w = 31, h = 29;
    const Buffer grey = Noise(w * h, 5);
    Buffer tmp(grey.size());

    // Ceiling split: kernel 10 over 3 passes is 4, 4, 2.
    Buffer split(grey), steps(grey);
    EXPECT_EQ(0, MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, w, h, split.data(), split.data(), 2, 2));
    for (int r : {4, 4, 2})
        MP_MT_BlurUnsignedShortBufferTmp(r, 1, w, h, steps.data(), steps.data(), 2, 2, tmp.data());
    EXPECT_EQ(steps, split);

    // Kernel 1 over 3 passes: one pass of radius 1 by the split, nothing by equal parts.
    Buffer one(grey), none(grey), ref(grey);
    MP_MT_BlurUnsignedShortBufferKernelSize(1, 3, w, h, one.data(), one.data(), 2, 2);
    MP_MT_BlurUnsignedShortBufferTmp(1, 1, w, h, ref.data(), ref.data(), 2, 2, tmp.data());
    EXPECT_EQ(ref, one);
    EXPECT_EQ(0, MP_MT_BlurUnsignedShortBufferTmp(1, 3, w, h, none.data(), none.data(), 2, 2, tmp.data()));
    EXPECT_EQ(grey, none);

    // Offset split of the wrapping member: kernel 5 over 2 passes is 3, 2; kernel 10 over 3 is 3, 3, 3.
    Buffer wrapped(grey), wsteps(grey), w3(grey), w333(grey);
    auto p52 = MakeParams(5, 2), p3 = MakeParams(3, 1), p2 = MakeParams(2, 1), p103 = MakeParams(10, 3);
    MP_BoxBlurGrey16WrapPasses(w, h, wrapped.data(), wrapped.data(), 2, 2, p52.get());
    MP_BoxBlurGrey16WrapPasses(w, h, wsteps.data(), wsteps.data(), 2, 2, p3.get());
    MP_BoxBlurGrey16WrapPasses(w, h, wsteps.data(), wsteps.data(), 2, 2, p2.get());
    EXPECT_EQ(wsteps, wrapped);
    MP_BoxBlurGrey16WrapPasses(w, h, w333.data(), w333.data(), 2, 2, p103.get());
    for (int i = 0; i < 3; ++i)
        MP_BoxBlurGrey16WrapPasses(w, h, w3.data(), w3.data(), 2, 2, p3.get());
    EXPECT_EQ(w3, w333);
    EXPECT_EQ(ReferencePass(ReferencePass(grey, w, h, 1, 3, false, true), w, h, 1, 2, false, true), wrapped);

    // RGB48 with a radius per pass below 1 copies into another buffer.
    const Buffer rgb = Noise(w * h * 3, 9);
    Buffer copy(rgb.size(), 7);
    EXPECT_EQ(0, MP_MT_BoxBlurRGB48(1, 2, w, h, rgb.data(), copy.data(), 6, 6));
    EXPECT_EQ(rgb, copy);
    // ... and later passes work on the destination, so a blurred copy chains its passes.
    Buffer chained(rgb.size()), twice(rgb);
    MP_MT_BoxBlurRGB48(4, 2, w, h, rgb.data(), chained.data(), 6, 6);
    MP_MT_BoxBlurRGB48(2, 1, w, h, twice.data(), twice.data(), 6, 6);
    MP_MT_BoxBlurRGB48(2, 1, w, h, twice.data(), twice.data(), 6, 6);
    EXPECT_EQ(twice, chained);
}

TEST_F(BoxBlur, WrappedBlurCarriesAcrossEdges)
{
    const int w = 8, h = 6;
    Buffer right(w * h, 0), bottom(w * h, 0);
    right[3 * w + (w - 1)] = 30000;
    bottom[(h - 1) * w + 3] = 30000;
    auto params = MakeParams(1, 1);
    MP_BoxBlurGrey16WrapByParams(w, h, right.data(), right.data(), 2, 2, params.get());
    MP_BoxBlurGrey16WrapByParams(w, h, bottom.data(), bottom.data(), 2, 2, params.get());
    EXPECT_GT(right[3 * w + 0], 0);
    EXPECT_GT(bottom[0 * w + 3], 0);
}

TEST_F(BoxBlur, FloatMembers)
{
    const int w = 7, h = 5;
    std::vector<float> one(w * h), three(w * h * 3);
    std::mt19937 gen(1);
    for (auto& v : one)
        v = std::uniform_real_distribution<float>(-0.2f, 1.0f)(gen);
    for (auto& v : three)
        v = std::uniform_real_distribution<float>(0.0f, 1.0f)(gen);
    auto mean = [&](const std::vector<float>& in, int stride, int c, int x, int y, int r)
    {
        double s = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                s += in[(std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)) * stride + c];
        return s / ((2 * r + 1) * (2 * r + 1));
    };
    std::vector<float> a(one), b(three);
    MP_SetThreadCount(4);
    EXPECT_EQ(0, MP_BoxBlurFloat(2, 1, w, h, a.data(), a.data(), 4, 4));
    EXPECT_EQ(0, MP_MT_BoxBlurFloat(2, 1, w, h, b.data(), b.data(), 12, 12));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            EXPECT_NEAR(std::max(0.0, mean(one, 1, 0, x, y, 2)), a[y * w + x], 1e-5);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(mean(three, 3, c, x, y, 2), b[(y * w + x) * 3 + c], 1e-5);
        }
}

TEST_F(BoxBlur, Failures)
{
    Buffer small(12, 1);
    EXPECT_EQ(-99, MP_MT_BoxBlurRGB48(2, 1, 0, 2, small.data(), small.data(), 6, 6));
    EXPECT_EQ(-99, MP_MT_VerticalBoxBlurRGB48(2, 2, 0, small.data(), small.data(), 6, 6));
    EXPECT_EQ(-1, MP_MT_BoxBlurGrey16Tmp(2, 1, 2, 2, small.data(), small.data(), 2, 2, nullptr));
    EXPECT_EQ(-1, MP_MT_BoxBlurRGB48Tmp(2, 1, 2, 2, small.data(), small.data(), 6, 6, nullptr));
    // A temporary image that cannot exist: the call says so and writes nothing.
    EXPECT_EQ(-1, MP_MT_BoxBlurRGB48(2, 1, 1 << 30, 1 << 30, small.data(), small.data(), 6, 6));
    EXPECT_EQ(-1, MP_MT_BoxBlurGrey16(2, 1, 1 << 30, 1 << 30, small.data(), small.data(), 2, 2));
    EXPECT_EQ(small, Buffer(12, 1));
}

TEST_F(BoxBlur, WindowsWiderThan32768SamplesKeepExactSums)
{
    const int w = 40000, h = 2, r = 20000;
    Buffer white(w * h, 65535);
    EXPECT_EQ(0, MP_MT_BlurUnsignedShortBufferKernelSize(r, 1, w, h, white.data(), white.data(), 2, 2));
    const std::int64_t across = Scale(std::int64_t(2 * r + 1) * 65535, r);
    EXPECT_EQ(Buffer(w * h, static_cast<std::uint16_t>(Scale(std::int64_t(2 * r + 1) * across, r))), white);
}

// Tall enough that one pass runs as many stripes, each with its own ring of rows: in and out of
// place, chained passes (later ones in place) and the signed and masked members, at 1, 3 and 8
// threads, all against the definition.
TEST_F(BoxBlur, RingStripesMatchTheDefinitionAtAnyThreadCount)
{
    const int w = 29, h = 400;
    const Buffer rgb = Noise(w * h * 3, 31);
    const Buffer grey = Noise(w * h, 32);
    for (int threads : {1, 3, 8})
    {
        MP_SetThreadCount(threads);
        for (int r : {1, 4})
        {
            const Buffer once = ReferencePass(rgb, w, h, 3, r, false, false);
            Buffer out(rgb.size(), 7), inPlace(rgb);
            EXPECT_EQ(0, MP_MT_BoxBlurRGB48(r, 1, w, h, rgb.data(), out.data(), 6, 6));
            EXPECT_EQ(once, out) << threads << " " << r;
            EXPECT_EQ(0, MP_MT_BoxBlurRGB48(r, 1, w, h, inPlace.data(), inPlace.data(), 6, 6));
            EXPECT_EQ(once, inPlace) << threads << " " << r;

            Buffer chained(rgb.size(), 7);
            EXPECT_EQ(0, MP_MT_BoxBlurRGB48(2 * r, 2, w, h, rgb.data(), chained.data(), 6, 6));
            EXPECT_EQ(ReferencePass(once, w, h, 3, r, false, false), chained) << threads << " " << r;

            Buffer rb(rgb.size(), 7);
            EXPECT_EQ(0, MP_MT_BoxBlurRedBlue(r, 1, w, h, rgb.data(), rb.data(), 6, 6));
            Buffer rbExpected = ReferencePass(rgb, w, h, 3, r, false, false, 5);
            for (std::size_t i = 1; i < rbExpected.size(); i += 3)
                rbExpected[i] = 7;
            EXPECT_EQ(rbExpected, rb) << threads << " " << r;

            Buffer g(grey.size());
            EXPECT_EQ(0, MP_MT_BoxBlurGrey16(r, 1, w, h, grey.data(), g.data(), 2, 2));
            EXPECT_EQ(ReferencePass(grey, w, h, 1, r, true, false), g) << threads << " " << r;
        }
    }
}

// In place over several stripes: through rings, each stripe keeping the rows its window reads from
// its neighbours before any of them is overwritten, or where rings do not fit, a row round and a
// column round. Radii at the largest that still runs through rings at the thread count (and one
// above), heights that cut uneven stripes, wide images with windows beyond a quarter of the height
// and beyond the whole height, passes of different radii (the split member) and chained passes.
TEST_F(BoxBlur, InPlaceOverSeveralStripesMatchesTheDefinition)
{
    struct Case
    {
        int threads, w, h, r;
    };
    for (const Case c :
         {Case{3, 21, 400, 15}, Case{3, 21, 400, 16}, Case{3, 21, 403, 4}, Case{8, 21, 400, 5},
          Case{8, 21, 400, 6}, Case{8, 21, 517, 1}, Case{8, 21, 517, 7}, Case{3, 2100, 200, 50},
          Case{8, 2100, 200, 50}, Case{8, 3000, 120, 70}, Case{1, 2100, 200, 50}, Case{1, 3000, 120, 70}})
    {
        MP_SetThreadCount(c.threads);
        const int w = c.w, h = c.h, r = c.r;
        const Buffer rgb = Noise(w * h * 3, 41 + r);
        const Buffer grey = Noise(w * h, 43 + r);
        const Buffer once = ReferencePass(rgb, w, h, 3, r, false, false);
        const std::string at =
            std::to_string(c.threads) + " threads, h " + std::to_string(h) + ", r " + std::to_string(r);

        Buffer inPlace(rgb);
        EXPECT_EQ(0, MP_MT_BoxBlurRGB48(r, 1, w, h, inPlace.data(), inPlace.data(), 6, 6));
        EXPECT_EQ(once, inPlace) << at;
        Buffer twice(rgb);
        EXPECT_EQ(0, MP_MT_BoxBlurRGB48(2 * r, 2, w, h, twice.data(), twice.data(), 6, 6));
        EXPECT_EQ(ReferencePass(once, w, h, 3, r, false, false), twice) << at;
        Buffer rb(rgb);
        EXPECT_EQ(0, MP_MT_BoxBlurRedBlue(r, 1, w, h, rb.data(), rb.data(), 6, 6));
        EXPECT_EQ(ReferencePass(rgb, w, h, 3, r, false, false, 5), rb) << at;

        Buffer g(grey);
        EXPECT_EQ(0, MP_MT_BoxBlurGrey16(r, 1, w, h, g.data(), g.data(), 2, 2));
        EXPECT_EQ(ReferencePass(grey, w, h, 1, r, true, false), g) << at;
        // Kernel 2r + 1 over two passes: radii r + 1 and r, each pass with its own stripes.
        Buffer split(grey), tmp(grey.size());
        EXPECT_EQ(0, MP_MT_BlurUnsignedShortBufferKernelSizeTmp(2 * r + 1, 2, w, h, split.data(),
                                                                split.data(), 2, 2, tmp.data()));
        EXPECT_EQ(ReferencePass(ReferencePass(grey, w, h, 1, r + 1, false, false), w, h, 1, r, false, false),
                  split)
            << at;
    }
}

using NLMTest::StartAllPoolThreads;
using TmTest::AddressSpaceBytes;

// A grey plane blurred in place at 8 threads needs no temporary image, through rings (radius 4) or
// through the row and column rounds (radius 300): with the address space held to 8 MB above what the
// process has, where its 16 MB temporary cannot be had, it still succeeds and gives the bytes of
// one thread.
TEST_F(BoxBlur, InPlaceOverSeveralStripesNeedsNoTemporaryImage)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
    const int w = 2000, h = 4000;
    const std::size_t bytes = static_cast<std::size_t>(w) * h * sizeof(std::uint16_t);
    const Buffer grey = Noise(static_cast<std::size_t>(w) * h, 51);
    for (int r : {4, 300})
    {
        Buffer expected(grey);
        MP_SetThreadCount(1);
        ASSERT_EQ(0, MP_MT_BoxBlurGrey16(2 * r, 2, w, h, expected.data(), expected.data(), 2, 2));
        MP_SetThreadCount(8);
        StartAllPoolThreads();

        Buffer g(grey);
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
        rlimit tight = old;
        tight.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes() + (8 << 20));
        ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
        // Free blocks the heap still holds at the temporary's size would hide it: taken first.
        std::vector<void*> taken;
        while (taken.size() < 1000)
            if (void* b = std::malloc(bytes))
                taken.push_back(b);
            else
                break;
        const int result = MP_MT_BoxBlurGrey16(2 * r, 2, w, h, g.data(), g.data(), 2, 2);
        for (void* b : taken)
            std::free(b);
        setrlimit(RLIMIT_AS, &old);
        EXPECT_EQ(0, result) << r;
        EXPECT_TRUE(g == expected) << r;
    }
}
