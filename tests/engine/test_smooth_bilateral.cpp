// The bilateral neighbourhood filters and the bloom: their kernel rules and walk, their defining
// property on small synthetic pictures and the colour-cloud kernel on the POCL CPU device.
#include "engine/colour/neighbourhood.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/opencl/openclmanager.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/bloom.h"
#include "test_pocl.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace TmTest;

namespace
{
// Radius slider r of a head with factor M, its disc rows, strength s and the curve at y.
std::unique_ptr<Params> Smooth(float r, float factor, float s, float y = 1.0f, int layerBlock = 3,
                               int curveBlock = 2)
{
    auto p = Record(layerBlock);
    p->p[0][0] = r;
    p->p[1][0] = s;
    Curve(p.get(), curveBlock, {y, y, y, y, y, y});
    MP_CalcDiscKernel(std::max(1, static_cast<int>(r * factor)), p.get());
    return p;
}

Image Apply(Head head, const Image& src, int w, int h, Params* p)
{
    Image out(src.size());
    EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

// Blend mode 0 at 99.9 % opacity: the generic task, practically the plain effect.
void MakeGeneric(Params* p, int layerBlock)
{
    p->p[layerBlock][1] = 99.9f;
}

struct HeadRow
{
    const char* name;
    Head head;
    float factor;
};
const HeadRow kHeads[] = {{"ColorClouds", MP_calcPixelColorClouds, 500.0f},
                          {"DeNoiseBanding", MP_calcPixelDeNoiseBanding, 500.0f},
                          {"DeNoiseColor", MP_calcPixelDeNoiseColor, 50.0f / 3.0f},
                          {"DeNoiseFlatten", MP_calcPixelDeNoiseFlatten, 50.0f}};

// A picture of one luminance (weights 1/4, 1/2, 1/4) whose colour is noise.
Image ChromaNoise(int w, int h)
{
    Image img(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t s = 777;
    for (std::size_t i = 0; i < img.size(); i += 3)
    {
        s = s * 1664525u + 1013904223u;
        const int d = static_cast<int>((s >> 16) % 16000) - 8000; // R and B apart, same luminance
        img[i] = static_cast<std::uint16_t>(30000 + d);
        img[i + 1] = 30000;
        img[i + 2] = static_cast<std::uint16_t>(30000 - d);
    }
    return img;
}

double ChannelSpread(const Image& img, int c)
{
    double mean = 0.0, sq = 0.0;
    const std::size_t n = img.size() / 3;
    for (std::size_t i = 0; i < n; ++i)
        mean += img[3 * i + c];
    mean /= static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i)
        sq += (img[3 * i + c] - mean) * (img[3 * i + c] - mean);
    return std::sqrt(sq / static_cast<double>(n));
}
} // namespace

TEST(SmoothKernel, RadiusAndLoopStepRules)
{
    struct Case
    {
        float slider, factor;
        int loopstep;
        float multiplier;
        bool colourRule;
        int k, s;
    };
    const Case cases[] = {
        {0.0f, 500.0f, 1, 100.0f, false, 1, 1},    // radius 0 gives k = 1
        {0.002f, 500.0f, 2, 100.0f, false, 1, 2},  // k0 = 1 below the step: k collapses, s stays
        {0.1f, 500.0f, 1, 20.0f, false, 48, 3},    // k0 = 50, s = 1 + 50 / 20, k = 50 - 50 mod 3
        {3.0f, 500.0f, 1, 1000.0f, false, 500, 1}, // a slider above 1 is held to the table's reach
        {0.0f, 50.0f / 3, 1, 100.0f, true, 1, 1},  {0.1f, 50.0f / 3, 1, 100.0f, true, 1, 1},
        {0.15f, 50.0f / 3, 1, 100.0f, true, 2, 2}, {0.5f, 50.0f / 3, 1, 100.0f, true, 8, 4}, // k0 = 8
        {0.6f, 50.0f / 3, 1, 100.0f, true, 8, 4},                                            // k0 = 10
    };
    for (const Case& c : cases)
    {
        auto p = Record(3);
        p->loopstep = c.loopstep;
        p->cpu_loopstep_mulitplier = c.multiplier;
        const int k0 = MP_SmoothKernelRadius(c.slider, c.factor, p.get());
        const MP_SmoothKernel k =
            c.colourRule ? MP_SmoothKernelColourRule(k0) : MP_SmoothKernelEngineRule(k0, p.get());
        EXPECT_EQ(k.radius, c.k) << c.slider << " x " << c.factor;
        EXPECT_EQ(k.step, c.s) << c.slider << " x " << c.factor;
    }
}

// Which rows and columns the walk visits around a pixel, with and without the panorama table.
TEST(SmoothKernel, WalkRowsColumnsBordersAndPanorama)
{
    auto p = Record(3);
    MP_CalcDiscKernel(1, p.get());
    const int w = 9, h = 9;
    auto rows = [&](MP_SmoothKernel k, int x, int y, const int* wrap)
    {
        std::set<int> seen;
        MP_Neighbourhood n{w, h, k.radius, k.step, wrap, false, p.get()};
        MP_WalkNeighbourhood(n, x, y, [&](int ky, int, int) { seen.insert(ky); });
        return seen;
    };
    // A radius below the step: with s = 2 rows -1 and +1 (not the centre row), with s >= 3 row -1.
    EXPECT_EQ(rows({1, 2}, 4, 4, nullptr), (std::set<int>{-1, 1}));
    EXPECT_EQ(rows({1, 3}, 4, 4, nullptr), (std::set<int>{-1}));
    EXPECT_TRUE(rows({1, 3}, 4, 0, nullptr).empty()) << "the top row has no sample";

    auto wrap = MP_WrapColumns(w);
    MP_CalcDiscKernel(4, p.get());
    // Top rows: on the step grid without panorama, from row 0 exactly with it.
    EXPECT_EQ(rows({4, 3}, 4, 2, nullptr), (std::set<int>{-1, 2}));
    EXPECT_EQ(rows({4, 3}, 4, 2, wrap.get()), (std::set<int>{-2, 1, 4}));

    // Columns of the left-edge pixel: the first grid column inside, or wrapped to the right edge.
    // Columns of row -1 (half-width 3) for the left-edge pixel: the first grid column inside, or
    // wrapped to the right edge.
    std::set<int> plain, wrapped;
    const std::pair<const int*, std::set<int>*> runs[] = {{nullptr, &plain}, {wrap.get(), &wrapped}};
    for (const auto& [table, seen] : runs)
        MP_WalkNeighbourhood(MP_Neighbourhood{w, h, 4, 3, table, false, p.get()}, 0, 4,
                             [&, seen = seen](int ky, int, int col)
                             {
                                 if (ky == -1) seen->insert(col);
                             });
    ASSERT_EQ(p->lx[MP_MAX_KERNEL_HEIGHT - 1], 3);
    EXPECT_EQ(plain, (std::set<int>{0, 3})); // -3 raised by one step
    EXPECT_EQ(wrapped, (std::set<int>{6, 0, 3}));

    // The three column runs cover every column once; interior columns never leave the picture.
    for (int width : {3, 9, 20})
    {
        std::vector<int> count(width, 0);
        MP_ForColumnRuns(0, width, width, 4,
                         [&](int x, auto interior)
                         {
                             ++count[x];
                             if (decltype(interior)::value)
                             {
                                 EXPECT_TRUE(x - 4 >= 0 && x + 4 < width - 1) << x;
                             }
                         });
        EXPECT_EQ(count, std::vector<int>(width, 1)) << width;
    }
}

// On a uniform picture: ColorClouds gives C0 (1 - V + V L0 / (L0 + 0.001)) in its generic task and
// keeps the picture within a level in its fast task (weights exact in 14 bits, so the luminance
// image holds L0 exactly); DeNoiseBanding keeps it.
TEST(SmoothBilateral, UniformPicture)
{
    Engine(4);
    const int w = 13, h = 11;
    const Image src = Uniform(w, h, 20000, 30000, 40000);
    auto exact = [](Params* p) { p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f; };
    for (float v : {1.0f, 0.5f})
    {
        auto p = Smooth(0.01f, 500.0f, 0.7f, v);
        MakeGeneric(p.get(), 3);
        const Image generic = Apply(MP_calcPixelColorClouds, src, w, h, p.get());
        const float l0 = 0.3f * 20000 / 65535 + 0.59f * 30000 / 65535 + 0.11f * 40000 / 65535;
        const float f = 1.0f - v + v * l0 / (l0 + 0.001f);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(generic[c + 3 * 40], src[c] * f, 2.0) << "curve " << v << " channel " << c;
        EXPECT_LT(generic[2], 40000 - 20) << "visibly darker by about 0.1 % / L0";

        auto q = Smooth(0.01f, 500.0f, 0.7f, v);
        exact(q.get());
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelColorClouds, src, w, h, q.get()), src), 1) << v;
        EXPECT_EQ(Apply(MP_calcPixelDeNoiseBanding, src, w, h, q.get()), src) << v;
    }
}

// The colour blotches of a picture of one luminance smooth away, its luminance stays; the fast
// and the generic task agree.
TEST(SmoothBilateral, ColorCloudsSmoothColourAndKeepLuminance)
{
    Engine(4);
    const int w = 40, h = 30;
    const Image src = ChromaNoise(w, h);
    auto p = Smooth(0.008f, 500.0f, 0.5f);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    const Image fast = Apply(MP_calcPixelColorClouds, src, w, h, p.get());
    EXPECT_LT(ChannelSpread(fast, 0), ChannelSpread(src, 0) / 3);
    for (std::size_t i = 0; i < fast.size(); i += 3)
        ASSERT_NEAR(fast[i] + 2 * fast[i + 1] + fast[i + 2], 4 * 30000, 8) << i / 3;
    // The generic task adds its 0.001 on the unit scale: darker by the factor L0 / (L0 + 0.001);
    // at 99.9 % opacity a thousandth of the source stays.
    MakeGeneric(p.get(), 3);
    const Image generic = Apply(MP_calcPixelColorClouds, src, w, h, p.get());
    const double l0 = 30000.0 / 65535.0, f = l0 / (l0 + 0.001);
    for (std::size_t i = 0; i < fast.size(); ++i)
        ASSERT_NEAR(generic[i], (0.999 * fast[i] + 0.001 * src[i]) * f, 3.0) << i;
}

// The flattening filter moves each pixel toward its neighbourhood's mean luminance on a flat
// neighbourhood and leaves an edge standing.
TEST(SmoothBilateral, DeNoiseFlattenEvensFlatAreasAndKeepsEdges)
{
    Engine(4);
    const int w = 40, h = 20;
    const Image noise = Noise(w, h, 5);
    Image src(noise.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                src[i * 3 + c] = static_cast<std::uint16_t>((x < w / 2 ? 10000 : 50000) + noise[i * 3] % 600);
            }
    auto p = Smooth(0.1f, 50.0f, 1.0f);
    const Image out = Apply(MP_calcPixelDeNoiseFlatten, src, w, h, p.get());
    auto spread = [&](const Image& img, int x0, int x1)
    {
        int lo = 65535, hi = 0;
        for (int y = 6; y < h - 6; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const int v = img[(static_cast<std::size_t>(y) * w + x) * 3 + 1];
                lo = std::min(lo, v), hi = std::max(hi, v);
            }
        return hi - lo;
    };
    EXPECT_LT(spread(out, 6, 14), spread(src, 6, 14) / 2);
    // Across the edge the mean differs by 40,000: J is near 1 and the pixels keep their values.
    for (int y = 0; y < h; ++y)
        EXPECT_NEAR(out[(static_cast<std::size_t>(y) * w + w / 2) * 3 + 1],
                    src[(static_cast<std::size_t>(y) * w + w / 2) * 3 + 1], 1500);
}

// A curve of 0 returns the source (exactly in the fast task, within a level in the generic one);
// DeNoiseColor at strength 0 too.
TEST(SmoothBilateral, NeutralSettingsReturnTheSource)
{
    Engine(4);
    const int w = 23, h = 17;
    const Image src = Picture(w, h);
    for (const HeadRow& row : kHeads)
        for (bool generic : {false, true})
        {
            auto p = Smooth(0.3f, row.factor, 0.8f, 0.0f);
            if (generic) MakeGeneric(p.get(), 3);
            const Image out = Apply(row.head, src, w, h, p.get());
            EXPECT_LE(MaxDifference(out, src), generic ? 1 : 0) << row.name << " generic " << generic;
        }
    for (bool generic : {false, true})
    {
        auto p = Smooth(0.5f, 50.0f / 3, 0.0f);
        if (generic) MakeGeneric(p.get(), 3);
        EXPECT_LE(MaxDifference(Apply(MP_calcPixelDeNoiseColor, src, w, h, p.get()), src), generic ? 1 : 0);
        p->p[1][0] = 1.0f;
        EXPECT_GT(MaxDifference(Apply(MP_calcPixelDeNoiseColor, src, w, h, p.get()), src), 1000);
    }
}

// With the panorama switch on the left edge averages with the right edge: a right column of a
// different colour and the same luminance reaches the left column only then.
TEST(SmoothBilateral, PanoramaWrapsTheLeftEdgeToTheRight)
{
    Engine(3);
    const int w = 12, h = 5;
    Image src = Uniform(w, h, 30000, 30000, 30000);
    for (int y = 0; y < h; ++y)
    {
        std::uint16_t* px = &src[(static_cast<std::size_t>(y) * w + w - 1) * 3];
        px[0] = 40000, px[1] = 25000, px[2] = 30000; // luminance 30,000 at weights 1/4, 1/2, 1/4
    }
    auto p = Smooth(0.004f, 500.0f, 0.5f);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    const Image plain = Apply(MP_calcPixelDeNoiseBanding, src, w, h, p.get());
    EXPECT_EQ(plain[3 * w * 2], 30000);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = Apply(MP_calcPixelDeNoiseBanding, src, w, h, p.get());
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(wrapped[3 * w * 2], 30500) << "red from the right edge";
    EXPECT_LT(wrapped[3 * w * 2 + 1], 29800);
    EXPECT_EQ(wrapped[3 * (w * 2 + 5)], 30000) << "the middle is out of reach";
}

// A loop step beyond the collapsed radius leaves the top row (and a one-pixel picture) without a
// sample: those pixels keep their source, every head, both tasks.
TEST(SmoothBilateral, PixelsWithoutNeighboursKeepTheSource)
{
    Engine(2);
    const int w = 7, h = 6;
    const Image src = Picture(w, h);
    const Image dot = {12000, 34000, 56000};
    for (const HeadRow& row : kHeads)
        for (bool generic : {false, true})
        {
            auto p = Smooth(0.001f, row.factor, 0.8f);
            p->loopstep = 3;
            if (generic) MakeGeneric(p.get(), 3);
            const Image out = Apply(row.head, src, w, h, p.get());
            if (row.head != MP_calcPixelDeNoiseColor) // its own rule: k = s = 1
            {
                for (int i = 0; i < 3 * w; ++i)
                    ASSERT_NEAR(out[i], src[i], generic ? 1 : 0) << row.name << " sample " << i;
            }
            EXPECT_NE(out, src) << row.name;
            if (row.head == MP_calcPixelDeNoiseColor) continue; // the pixel is its own neighbour
            const Image one = Apply(row.head, dot, 1, 1, p.get());
            EXPECT_LE(MaxDifference(one, dot), generic ? 1 : 0) << row.name;
        }
}

TEST(ImageBloom, StrengthZeroReturnsTheSource)
{
    Engine(4);
    const int w = 21, h = 13;
    const Image src = Picture(w, h);
    auto p = Smooth(0.01f, 500.0f, 0.0f, 1.0f, 4, 3);
    p->p[2][0] = 0.2f;
    EXPECT_LE(MaxDifference(Apply(MP_calcPixelImageBloom, src, w, h, p.get()), src), 1);
    p->p[1][0] = 1.0f;
    EXPECT_GT(MaxDifference(Apply(MP_calcPixelImageBloom, src, w, h, p.get()), src), 1000);
}

// The bytes of the head (FNV-1a of the result) with its disc rows: plain, in the panorama walk,
// and at opacity 60 with a multiplying layer, on one thread and on three.
TEST(ImageBloom, KeepsItsBytes)
{
    const int w = 61, h = 37;
    const Image src = Picture(w, h);
    const std::uint64_t hashes[3] = {0xd5b52ffeca6c7fd6ull, 0x03f7fd9f954d7ee2ull, 0x3de514efb1345baaull};
    for (int k = 0; k < 3; ++k)
        for (const int threads : {1, 3})
        {
            Engine(threads);
            MP_UI_SetPanoramaMode(k == 1 ? 1 : 0);
            auto p = Smooth(0.012f, 500.0f, 0.8f, 1.0f, 4, 3);
            p->p[2][0] = 0.3f;
            if (k == 2) p->p[4][0] = 2.0f, p->p[4][1] = 60.0f;
            const Image out = Apply(MP_calcPixelImageBloom, src, w, h, p.get());
            std::uint64_t hash = 14695981039346656037ull;
            for (std::uint16_t v : out)
                hash = (hash ^ v) * 1099511628211ull;
            EXPECT_EQ(hash, hashes[k]) << k << ", threads " << threads << std::hex << " 0x" << hash;
        }
    MP_UI_SetPanoramaMode(0);
    Engine(4);
}

// Without the pre-filter the head needs its work block and no weight image: room for the block alone
// is enough.
TEST(ImageBloom, NeedsNoWeightImageWithoutThePreFilter)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves address space of its own";
#endif
    Engine(1);
    // The weight image (a copy of the picture) is larger than the room left beside the block, which
    // also holds the stacks of two pool threads: a run started alone creates its worker under the cap.
    const int w = 2000, h = 2000;
    const Image src = Picture(w, h);
    Image out(src.size());
    auto p = Smooth(0.004f, 500.0f, 0.8f, 1.0f, 4, 3);
    MP_FreeScratchBuffer();
    const std::size_t block = static_cast<std::size_t>(w) * h * 8;
    const std::size_t threadStacks = std::size_t(16) << 20;
    ASSERT_GT(static_cast<std::size_t>(w) * h * 6, threadStacks + (3 << 20));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(AddressSpaceBytes() + block + threadStacks + (3 << 20));
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    const int result = MP_calcPixelImageBloom(w, h, src.data(), out.data(), 6, 6, p.get());
    setrlimit(RLIMIT_AS, &old);
    MP_FreeScratchBuffer();
    EXPECT_EQ(result, MP_SUCCESS);
    Engine(4);
}

TEST(ImageBloom, TemperatureTints)
{
    const struct
    {
        float slider;
        float g[3];
    } cases[] = {{0.3548f, {0.999f, 1.002f, 0.999f}},
                 {0.0f, {0.357f, 1.287f, 1.357f}},
                 {1.0f, {1.228f, 1.077f, 0.696f}}};
    for (const auto& c : cases)
    {
        float g[3];
        MP_ImageBloomTint(c.slider, g);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(g[k], c.g[k], 0.002) << c.slider << " channel " << k;
    }
}

// A black pixel in a grey field: b_c = g_c m with m the neighbourhood's mean luminance, so at full
// strength and curve its bloom is 0.5 x 1.7 x (g_c m)^2.
TEST(ImageBloom, BlackPixelGetsTheTintedNeighbourhoodMean)
{
    Engine(3);
    const int w = 15, h = 15, k = 4;
    Image src = Uniform(w, h, 40000, 40000, 40000);
    for (int c = 0; c < 3; ++c)
        src[(7 * w + 7) * 3 + c] = 0;
    auto p = Smooth(k / 500.0f, 500.0f, 1.0f, 1.0f, 4, 3);
    p->p[2][0] = 0.0f;
    const Image out = Apply(MP_calcPixelImageBloom, src, w, h, p.get());
    int samples = 0;
    for (int ky = -k; ky <= k; ++ky)
        samples += 2 * std::min<int>(p->lx[MP_MAX_KERNEL_HEIGHT + ky], k) + 1;
    // The weights are 1 inside the radius and barely below it at the rim: a plain mean.
    const int level = (40000 * 4915 + 40000 * 9666 + 40000 * 1802) >> 14;
    const double m = level / 65535.0 * (samples - 1) / samples;
    float g[3];
    MP_ImageBloomTint(0.0f, g);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[(7 * w + 7) * 3 + c], 0.85 * (g[c] * m) * (g[c] * m) * 65535.0, 3.0) << c;
}

// With the pre-filter flags above 0 a pixel's luminance follows its own channel weights.
TEST(ImageBloom, AdaptiveLuminanceFollowsThePreFilterWeights)
{
    Engine(1);
    const Image src = {60000, 10000, 5000, 20000, 20000, 20000};
    const std::vector<std::uint16_t> weights = {32767, 0, 0, 8192, 8192, 16383};
    std::vector<std::uint16_t> lum(2);
    auto p = Record(4);
    MP_SmoothContext c;
    c.width = 2;
    c.height = 1;
    c.source = src.data();
    c.weights = weights.data();
    c.luminance = lum.data();
    TaskFuncParams tfp;
    tfp.params = p.get();
    tfp.task_data = &c;
    tfp.y_start = 0;
    tfp.y_end = 1;
    MP_UI_SetPreFilterFlags(1);
    MP_TaskAdaptiveLuminance16_ImageBloom(tfp);
    EXPECT_EQ(lum[0], (60000 * 32767) >> 15);
    EXPECT_EQ(lum[1], (20000 * 32767) >> 15);
    MP_UI_SetPreFilterFlags(0);
    MP_TaskAdaptiveLuminance16_ImageBloom(tfp);
    EXPECT_EQ(lum[0], (60000 * 4915 + 10000 * 9666 + 5000 * 1802) >> 14);
}

// ColorClouds through the OpenCL manager, on the CPU (its fast task) and on the POCL device, with
// luminance weights exact in 14 bits so that the host's luminance image holds the float luminance
// the kernel computes (Rec. 601 weights would cost the host three more levels of darkening).
// A flat or grey picture agrees within 2 levels. On gradients and edges the kernel weighs a
// neighbour by exp(-d^2 / k^2) where the host weighs exp(-d^2 / (2 k^2)): the narrower weight moves
// the mean colour and the detail measure where the neighbourhood straddles an edge, by up to
// 500 of 65535 (the effect itself moves the edge picture by over 3,500 there).
TEST(SmoothBilateral, ColorCloudsKernelFollowsTheHead)
{
    OpenCLManager& m = PoclManager();
    Engine(3);
    const int w = 48, h = 36;
    Image edges(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* px = &edges[(static_cast<std::size_t>(y) * w + x) * 3];
            px[0] = static_cast<std::uint16_t>(8000 + 1000 * x);
            px[1] = static_cast<std::uint16_t>(50000 - 1200 * y);
            px[2] = x < w / 2 ? 12000 : 42000;
        }
    const struct
    {
        const char* name;
        Image picture;
        int tolerance;
    } cases[] = {{"flat", Uniform(w, h, 20000, 30000, 40000), 2},
                 {"grey", Uniform(w, h, 25000, 25000, 25000), 2},
                 {"edges", edges, 500}};
    const int force = MP_UI_GetCalcForceMode();
    MP_UI_SetVerbose(0);
    for (const auto& c : cases)
        for (int panorama : {0, 1})
        {
            MP_UI_SetPanoramaMode(panorama);
            auto p = Smooth(0.01f, 500.0f, 0.6f);
            p->gpu_loopstep_mulitplier = 100.0f;
            p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
            Image src = c.picture, cpu(src.size()), gpu(src.size());
            MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
            auto q = std::make_unique<Params>(*p);
            ASSERT_EQ(m.CalcPixel("MP_calcPixelColorClouds", w, h, src.data(), cpu.data(), 6, 6, q.get(), -1,
                                  0.0f, 1.0f, true, true),
                      0);
            MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
            ASSERT_EQ(m.CalcPixel("MP_calcPixelColorClouds", w, h, src.data(), gpu.data(), 6, 6, p.get(), -1,
                                  0.0f, 1.0f, true, true),
                      0);
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
            EXPECT_LE(MaxDifference(cpu, gpu), c.tolerance) << c.name << " panorama " << panorama;
            if (c.tolerance > 2)
            {
                EXPECT_GT(MaxDifference(cpu, src), 3 * c.tolerance) << c.name;
            }
        }
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetCalcForceMode(force);
}
