// The wide builds of bilinear resampling give the plain build's bytes.
#include "engine/core/settings.h"
#include "engine/core/simd.h"
#include "engine/image/resample.h"

#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Buffer = std::vector<std::uint16_t>;

// One region to scale. rowLen may exceed dw, and the rectangle may have fractional corners or
// reach outside the source.
struct Rect
{
    int sw, sh;           // source size in pixels
    int dw, dh, rowLen;   // result size and pixels per result row
    float x0, y0, x1, y1; // the source rectangle
    const char* what;
};

// Noise with whole black and white runs, so blends reach both ends of 16 bits.
Buffer Source(int sw, int sh, int channels, unsigned seed)
{
    // The width is passed in samples rather than pixels, and the resize then fixes the length at
    // exactly sw * sh * channels.
    Buffer src = TmTest::Noise(sw * channels, sh, seed);
    src.resize(static_cast<std::size_t>(sw) * sh * channels);
    // Every 29 samples a run of up to 7 is overwritten, black and white in turn: 0 from index 0,
    // 65535 from 29, 0 from 58. The min cuts the last run at the end of the buffer.
    for (std::size_t i = 0; i < src.size(); i += 29)
        for (std::size_t k = i; k < std::min(src.size(), i + 7); ++k)
            src[k] = (i / 29) % 2 ? 65535 : 0;
    return src;
}

// The result of one region, its rows' unused ends kept at a marker.
Buffer Resample(const Rect& r, int channels, bool threaded)
{
    // The seed depends only on the case, so repeated calls for one case and channel count scale
    // the same source and their results can be compared.
    const Buffer src = Source(r.sw, r.sh, channels, static_cast<unsigned>(r.sw * 31 + r.dw));
    // The whole buffer is compared later, so a build that writes beyond dw in a longer row (77 of
    // 85 pixels) differs from the plain one at the marker.
    Buffer dst(static_cast<std::size_t>(r.rowLen) * r.dh * channels, 0x5a5a);
    int rc = 0;
    // One channel goes through the MP_MT_ function whatever threaded says; there only the thread
    // count set by the caller varies.
    if (channels == 1)
        rc = MP_MT_ScaleRegionGrey16(r.dw, r.dh, r.rowLen, r.sw, r.sh, r.x0, r.y0, r.x1, r.y1, src.data(),
                                     dst.data());
    else
        rc = (threaded ? MP_MT_ScaleRegionBilinear : MP_ScaleRegionBilinear)(
            r.dw, r.dh, r.rowLen, r.sw, r.sh, r.x0, r.y0, r.x1, r.y1, src.data(), dst.data());
    EXPECT_EQ(0, rc) << r.what;
    return dst;
}

class ResampleBuilds : public ::testing::Test
{
protected:
    // The choice of loops and the settings outlast a test, so both are handed back here.
    void TearDown() override
    {
        MP_ForcePlainLoops(false);
        MP_SetSettingDefaults();
    }
};
} // namespace

TEST_F(ResampleBuilds, WideBuildsGiveThePlainBytes)
{
    if (!MP_CpuHasAVX2()) GTEST_SKIP() << "no AVX2 on this CPU";
    // The sizes select particular weights. Doubling steps by 0.5, giving weights 0 and 8192; 90 to
    // 60 steps by 1.5 with the same two. A rectangle starting at -2.5 truncates to row -2, leaving
    // a fraction of -0.5 and a weight of -8192.
    const Rect cases[] = {
        {139, 37, 97, 23, 97, 0, 0, 139, 37, "odd widths, shrinking"},
        {61, 17, 203, 41, 203, 0, 0, 61, 17, "odd widths, enlarging: the last columns repeat the edge"},
        {60, 20, 120, 40, 120, 0, 0, 60, 20, "doubling: column and row weights 0 and half"},
        {90, 40, 60, 20, 60, 0, 0, 90, 40, "two thirds: every other weight 0, row weights 16384 and 0"},
        {301, 40, 151, 21, 151, 0, 0, 301, 40, "just under half across"},
        {400, 30, 150, 45, 150, 0, 0, 400, 30, "shrinking across by more than half"},
        {211, 53, 77, 29, 85, 13.5f, 7.25f, 150.75f, 50.5f, "inner rectangle, longer result rows"},
        {120, 50, 71, 33, 71, 118.0f, 0, 120.0f, 50, "the last source columns only"},
        {120, 50, 71, 33, 71, 6.0f, -2.5f, 100.0f, 45.0f, "rectangle above the image: negative row weights"},
        {120, 50, 71, 33, 71, -3.5f, 4.0f, 100.0f, 45.0f, "rectangle left of the image: negative column weights"},
        {5, 3, 1, 2, 1, 0, 0, 5, 3, "one result column"},
        {2000, 3, 1999, 2, 1999, 0, 0, 2000, 3, "nearly the source width"},
    };
    // 12 rectangles, 2 channel counts and 3 thread counts make 72 combinations, each with its own
    // plain reference.
    for (const Rect& r : cases)
        for (int channels : {3, 1})
            for (int threads : {1, 3, 8})
            {
                const std::string what = std::string(r.what) + ", " + std::to_string(channels) + " channel(s), " +
                                         std::to_string(threads) + " thread(s)";
                MP_SetThreadCount(threads);
                const bool threaded = threads > 1;
                // The reference is made with the same channels and thread count, so the loop build
                // is the only thing that differs in the comparison. The switch must be released
                // again before the second run.
                MP_ForcePlainLoops(true);
                const Buffer plain = Resample(r, channels, threaded);
                MP_ForcePlainLoops(false);
                EXPECT_EQ(plain, Resample(r, channels, threaded)) << what << ": widest build";
                // With AVX-512 present the unrestricted run is not limited to AVX2, so the AVX2
                // loops need a run of their own under the limit.
                if (MP_CpuHasAVX512())
                {
                    MP_LimitLoopBuild(MP_LoopBuild::AVX2);
                    EXPECT_EQ(plain, Resample(r, channels, threaded)) << what << ": AVX2 build";
                }
            }
}
