// The enhancers: the disc a record asks for, detail or curve 0 leaving the picture, the colour
// enhancer sparing other colours, the painterly one keeping flat areas, and the panorama's wrap.
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/geometry/enhance.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
std::unique_ptr<Params> EnhanceRecord(int layerBlock, int radius)
{
    auto p = Record(layerBlock);
    p->p[0][0] = static_cast<float>(radius) / 500.0f;
    MP_CalcDiscKernel(radius, p.get());
    return p;
}
} // namespace

// Radius 0 gives 1; a slider far above 1 is held to the 500 disc rows, and a loop-step multiplier
// below 1 counts as 1.
TEST(Enhancers, TheDiscOfARecord)
{
    auto p = Record(4);
    EXPECT_EQ(MP_EnhanceDiscOf(p.get()).radius, 1);
    p->p[0][0] = 40.0f;
    p->cpu_loopstep_mulitplier = 0.5f;
    const MP_EnhanceDisc disc = MP_EnhanceDiscOf(p.get());
    EXPECT_LE(disc.radius, 500);
    EXPECT_GE(disc.step, 1);

    // The head runs with that record on a small picture without reaching outside its tables.
    Engine(2);
    MP_CalcDiscKernel(500, p.get());
    const Image src = Picture(9, 7);
    Image out(src.size());
    EXPECT_EQ(MP_calcPixelEnhance(9, 7, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
}

// Detail 0 or a curve of 0 leave the picture; other colours than the chosen one are left alone;
// a flat area keeps its colour under the painterly enhancer.
TEST(Enhancers, NeutralCasesLeaveThePicture)
{
    Engine(3);
    const int w = 24, h = 20;
    const Image src = Picture(w, h);
    auto p = EnhanceRecord(4, 4);
    p->p[1][0] = 0.0f, p->p[2][0] = 0.5f;
    Curve(p.get(), 3, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelEnhance, src, w, h, p.get()), src), 1);
    p->p[1][0] = 1.0f;
    EXPECT_GT(MaxDifference(ApplyHead(MP_calcPixelEnhance, src, w, h, p.get()), src), 500);
    Curve(p.get(), 3, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelEnhance, src, w, h, p.get()), src), 1);

    Image bluish = Picture(w, h);
    for (std::size_t i = 0; i < bluish.size(); i += 3)
        bluish[i] = 0;
    auto colour = EnhanceRecord(4, 4);
    colour->p[1][0] = 1.0f, colour->p[2][0] = 0.5f;
    colour->p[3][2] = 1.0f; // pure red: far from every pixel here
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelColorEnhance, bluish, w, h, colour.get()), bluish), 1);

    auto art = EnhanceRecord(2, 4);
    art->p[1][0] = 1.0f;
    const Image flat = Uniform(w, h, 30000, 20000, 10000);
    EXPECT_LE(MaxDifference(ApplyHead(MP_calcPixelArtworkEnhance, flat, w, h, art.get()), flat), 1);
}

// With the panorama switch on, the first column reads the last columns.
TEST(Enhancers, PanoramaReadsTheLastColumns)
{
    Engine(2);
    const int w = 20, h = 10;
    Image src = Uniform(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = w - 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[PixelAt(w, x, y) + c] = 50000;
    auto p = EnhanceRecord(2, 3);
    p->p[1][0] = 1.0f;
    const Image plain = ApplyHead(MP_calcPixelArtworkEnhance, src, w, h, p.get());
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = ApplyHead(MP_calcPixelArtworkEnhance, src, w, h, p.get());
    MP_UI_SetPanoramaMode(0);
    EXPECT_NEAR(plain[PixelAt(w, 0, 5)], 20000, 1);
    EXPECT_GT(std::abs(wrapped[PixelAt(w, 0, 5)] - 20000), 50);
}

// The bytes of the three enhancers (FNV-1a of the result) on one thread and on three, by the
// plain and the widest build: discs at loop steps 1 to 3 wider than the border columns, a curve
// that is 0 at both ends, a colour that leaves part of the picture as it was, and a half opacity
// that takes the blended rows.
TEST(Enhancers, KeepTheirBytes)
{
    struct Case
    {
        Head head;
        int layerBlock;
        int radius;
        float multiplier; // of the loop step: radius / trunc(multiplier) is added to it
        float opacity;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {MP_calcPixelEnhance, 4, 5, 100.0f, 100.0f, 0x9b0aa9fc28eab5e7ull},
        {MP_calcPixelEnhance, 4, 9, 4.0f, 100.0f, 0x2d929c001d776349ull},
        {MP_calcPixelEnhance, 4, 5, 100.0f, 60.0f, 0xef1a2061bf1dcc71ull},
        {MP_calcPixelColorEnhance, 4, 6, 100.0f, 100.0f, 0xfa854319d15ed168ull},
        {MP_calcPixelArtworkEnhance, 2, 7, 7.0f, 100.0f, 0x26bad411a1450ccbull},
    };
    const int w = 83, h = 41;
    const Image src = Picture(w, h);
    for (const Case& k : cases)
        for (const auto& [threads, plain] : {std::pair{1, false}, std::pair{3, false}, std::pair{3, true}})
        {
            Engine(threads);
            MP_ForcePlainLoops(plain);
            auto p = EnhanceRecord(k.layerBlock, k.radius);
            p->cpu_loopstep_mulitplier = k.multiplier;
            p->p[k.layerBlock][1] = k.opacity;
            p->p[1][0] = 0.8f;
            if (k.layerBlock == 4) // the painterly one has its layer and geometry blocks there
            {
                p->p[2][0] = 0.5f;
                Curve(p.get(), 3, {0.0f, 0.7f, 1.0f, 1.0f, 0.6f, 0.0f});
            }
            if (k.head == MP_calcPixelColorEnhance)
            {
                p->p[3][2] = 0.44f, p->p[3][3] = 0.57f, p->p[3][4] = 0.7f;
            }
            const Image out = ApplyHead(k.head, src, w, h, p.get());
            MP_ForcePlainLoops(false);
            if (k.head == MP_calcPixelColorEnhance)
            {
                // Some pixels are far enough from the colour to stay, others near enough to change.
                int kept = 0;
                for (std::size_t i = 0; i < src.size(); i += 3)
                    kept += out[i] == src[i] && out[i + 1] == src[i + 1] && out[i + 2] == src[i + 2];
                EXPECT_GT(kept, w * h / 10);
                EXPECT_LT(kept, w * h * 9 / 10);
            }
            const std::uint64_t hash = ByteHash(out);
            EXPECT_EQ(hash, k.hash) << "radius " << k.radius << ", threads " << threads
                                    << (plain ? ", plain" : "") << std::hex << " 0x" << hash;
        }
    Engine(3);
}
