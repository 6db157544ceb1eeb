// Local contrast steered by the luminance gradient: flat areas and edges, the strength, the
// caller's record around the call and the disc rows it reads.
#include "engine/art/relief.h"
#include "engine/core/defs.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/denoise_tables.h"
#include "engine/detail/gradient_sharpen.h"
#include "engine/smooth/localcontrast.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace TmTest;

namespace
{
// Disc radius 3 (0.06 x 50), sensitivity 0.4, strength k, a masking curve in block 4 and the
// disc rows the runner fills for radius 3.
std::unique_ptr<Params> GradientRecord(float k)
{
    auto p = Record(5);
    p->p[0][0] = 0.06f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = k;
    p->p[3][0] = 0.7f; // not read by the heads
    Curve(p.get(), 4, {1.0f, 1.0f, 0.9f, 0.8f, 0.9f, 1.0f});
    MP_CalcDiscKernel(3, p.get());
    return p;
}

// Dark left half, bright right half.
Image Step(int w, int h)
{
    Image img = Uniform(w, h, 12000, 14000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(40000 + 3000 * c);
    return img;
}

const Head kHeads[] = {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften};
} // namespace

// R = trunc(p0 x 50 x preview scale x unit multiplier), at least 1 and at most 500 (the tables end).
TEST(GradientSharpen, DiscRadiusIsHeldToTheTables)
{
    const struct
    {
        float slider, psf, unit;
        int r;
    } cases[] = {{0.06f, 1.0f, 1.0f, 3}, {0.0f, 1.0f, 1.0f, 1}, {0.2f, 0.5f, 2.0f, 10}, {20.0f, 1.0f, 1.0f, 500}};
    for (const auto& c : cases)
    {
        auto p = Record(5);
        p->p[0][0] = c.slider;
        p->previewscalingfactor = c.psf;
        p->unit_kernel_multiplier = c.unit;
        EXPECT_EQ(MP_GradientDiscRadius(p.get()), c.r) << c.slider;
    }
}

// A uniform picture has no gradient anywhere, corners included: sharpening leaves it as it is;
// softening has the full mask and gives the local contrast at its lowest strength weighted by k.
TEST(GradientSharpen, UniformPictureSharpensNothingAndSoftensByTheStrength)
{
    Engine(3);
    const int w = 13, h = 11;
    const Image src = Uniform(w, h, 21000, 33000, 9000);
    EXPECT_EQ(ApplyHead(MP_calcPixelGradientHDSharpen, src, w, h, GradientRecord(0.9f).get()), src);

    auto lcRecord = GradientRecord(0.9f);
    lcRecord->p[0][0] = 0.1f;
    MP_CalcDiscKernel(50, lcRecord.get());
    lcRecord->p[1][0] = 0.0f;
    lcRecord->p[3][0] = 0.0f;
    lcRecord->p[3][1] = 100.0f;
    std::memcpy(lcRecord->p[2], lcRecord->p[4], sizeof lcRecord->p[2]);
    std::memset(lcRecord->p[4], 0, sizeof lcRecord->p[4]);
    const Image lc = ApplyHead(MP_calcPixelLocalContrast, src, w, h, lcRecord.get());
    const Image soft = ApplyHead(MP_calcPixelGradientSoften, src, w, h, GradientRecord(0.9f).get());
    const int b = ((65535 >> 2) * static_cast<int>(0.9f * 16384.0f)) >> 14;
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(soft[i], (lc[i] * b + src[i] * (0x4000 - b)) >> 14) << i;
}

// Sharpening works at the edge and leaves flat areas beyond the disc alone; softening the other
// way round. Strength 0 leaves the picture as it is.
TEST(GradientSharpen, EdgesAndFlatAreasGoToTheirHead)
{
    Engine(3);
    const int w = 40, h = 9;
    const Image src = Step(w, h);
    const Image sharp = ApplyHead(MP_calcPixelGradientHDSharpen, src, w, h, GradientRecord(1.0f).get());
    const Image soft = ApplyHead(MP_calcPixelGradientSoften, src, w, h, GradientRecord(1.0f).get());
    auto changed = [&](const Image& out, int x)
    {
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 3; ++c)
                if (out[PixelAt(w, x, y) + c] != src[PixelAt(w, x, y) + c]) return true;
        return false;
    };
    EXPECT_TRUE(changed(sharp, w / 2 - 1) || changed(sharp, w / 2));
    for (int x : {0, 5, w / 2 - 6, w / 2 + 5, w - 1})
        EXPECT_FALSE(changed(sharp, x)) << x;
    for (Head head : kHeads)
        EXPECT_EQ(ApplyHead(head, src, w, h, GradientRecord(0.0f).get()), src);
    // Softening at the edge moves less than sharpening does there.
    EXPECT_LT(MaxDifference(soft, src), MaxDifference(sharp, src));
}

// After the call the record is as before, `lx` included; other tables filled in between change
// nothing; a caller that did not prepare the disc rows gets the disc of R all the same and keeps
// its own rows.
TEST(GradientSharpen, RecordAndTablesAroundTheCall)
{
    Engine(3);
    const int w = 23, h = 17;
    const Image src = Picture(w, h);
    for (Head head : kHeads)
    {
        auto p = GradientRecord(0.8f);
        const Params before = *p;
        const Image first = ApplyHead(head, src, w, h, p.get());
        EXPECT_EQ(std::memcmp(p->p, before.p, sizeof(float) * 5 * MP_MAX_PARAMETERSETS), 0);
        EXPECT_EQ(std::memcmp(p->lx, before.lx, sizeof p->lx), 0);

        MP_FillDistanceWeights(500); // as a head with another radius leaves them
        EXPECT_EQ(ApplyHead(head, src, w, h, GradientRecord(0.8f).get()), first);

        auto bare = GradientRecord(0.8f);
        std::memset(bare->lx, 0, sizeof bare->lx);
        EXPECT_EQ(ApplyHead(head, src, w, h, bare.get()), first);
        for (short v : bare->lx)
            ASSERT_EQ(v, 0);
    }
}

// Local contrast without its scratch buffer: the head says so, the destination stays and the
// caller's record is restored.
TEST(GradientSharpen, LocalContrastOutOfMemoryRestoresTheRecord)
{
    Engine(3);
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    for (Head head : kHeads)
    {
        auto p = GradientRecord(0.8f);
        const Params before = *p;
        Image out(src.size(), 9);
        MP_SetScratchBufferLimit(0);
        MP_GetScratchBuffer(~std::uint64_t(0) >> 2);
        EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        MP_SetScratchBufferLimit(~std::uint64_t(0));
        EXPECT_EQ(out, Image(src.size(), 9));
        EXPECT_EQ(std::memcmp(p.get(), &before, sizeof(Params)), 0);
    }
}
