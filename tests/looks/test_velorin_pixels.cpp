#include "looks/lookrunner.h"
#include "looks/postprocessing.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/tonemap/bwpoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using Plane = std::vector<std::uint16_t>;

constexpr int kW = 24;
constexpr int kH = 8;

const std::uint16_t kSkin[3] = {65535, 54066, 42598};
const std::uint16_t kBlue[3] = {13107, 19660, 58981};

Plane Halves()
{
    Plane image(kW * kH * 3);
    for (int i = 0; i < kW * kH; ++i)
        for (int c = 0; c < 3; ++c)
            image[3 * i + c] = (i % kW) < kW / 2 ? kSkin[c] : kBlue[c];
    return image;
}

// The engine's masks and work buffers with one stand-in effect: the key `darkens` blacks out the
// whole buffer, every other operation changes nothing.
class OneEffectRunner : public ILookRunner
{
public:
    explicit OneEffectRunner(const char* darkens) : m_darkens(darkens) { SetLookRunner(this); }
    ~OneEffectRunner() override { SetLookRunner(nullptr); }

    int CalcPixel(const char* key, int width, int height, std::uint16_t* buffer, Params*, int, float, float,
                  bool, bool) override
    {
        if (m_darkens == key) std::memset(buffer, 0, static_cast<std::size_t>(width) * height * 6);
        return 0;
    }

private:
    std::string m_darkens;
};

void RunVelorin(Plane& image, float smartSky, float smartSkin)
{
    CPostProcessing look;
    look.ProcessVelorin(kW, kH, true, image.data(), kW, kH, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        smartSky, 0.5f, smartSkin, 0.5f);
}

} // namespace

TEST(VelorinPixels, SkinPartLeavesEverythingOutsideItsMaskUnchanged)
{
    OneEffectRunner runner("MP_calcPixelLocalContrast");
    Plane image = Halves();
    RunVelorin(image, 0.5f, 0.0f);
    for (int y = 0; y < kH; ++y)
    {
        for (int x = 0; x < kW; ++x)
        {
            const std::uint16_t* px = &image[3 * (y * kW + x)];
            if (x >= kW / 2 + 3)
            {
                // No skin here: the image from before the part, exactly.
                EXPECT_EQ(px[0], kBlue[0]) << x << "," << y;
                EXPECT_EQ(px[2], kBlue[2]) << x << "," << y;
            }
            else if (x < kW / 2 - 3)
            {
                EXPECT_LT(px[0], 1000) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
}

TEST(VelorinPixels, NeutralSlidersGiveTheBlackAndWhitePointCorrectionAlone)
{
    Plane image(kW * kH * 3);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint16_t>(8000 + (i * 97) % 40000);
    Plane expected = image;
    Params params{};
    PP_FillParamsHeader(&params, kW, kH, kW, kH);
    params.p[1][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelWeighedBW(kW, kH, expected.data(), expected.data(), 6, 6, &params), 0);
    ASSERT_NE(expected, image);

    RunVelorin(image, 0.5f, 0.5f);
    EXPECT_EQ(image, expected);
}

namespace
{
// The engine's own operations, masks and work buffers; keeps the buffer as every mask generator
// and the final correction see it, and skips that correction.
class SnapshotRunner : public ILookRunner
{
public:
    SnapshotRunner() { SetLookRunner(this); }
    ~SnapshotRunner() override { SetLookRunner(nullptr); }

    int CalcPixel(const char* key, int width, int height, std::uint16_t* buffer, Params* params, int step,
                  float start, float span, bool upload, bool download) override
    {
        if (std::string(key) == "MP_calcPixelWeighedBW")
        {
            snapshots.emplace_back(buffer, buffer + static_cast<std::size_t>(width) * height * 3);
            return 0;
        }
        return ILookRunner::CalcPixel(key, width, height, buffer, params, step, start, span, upload,
                                      download);
    }
    int CalcMask(const char* key, int width, int height, std::uint16_t* buffer, Params* params) override
    {
        snapshots.emplace_back(buffer, buffer + static_cast<std::size_t>(width) * height * 3);
        return ILookRunner::CalcMask(key, width, height, buffer, params);
    }

    std::vector<Plane> snapshots;
};

// Compares the columns [from, to) of two images.
bool SameColumns(const Plane& a, const Plane& b, int width, int from, int to)
{
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const int x = static_cast<int>(i / 3) % width;
        if (x >= from && x < to && a[i] != b[i]) return false;
    }
    return true;
}

// The largest sample difference in the columns [from, to) of two images.
int MaxColumnDifference(const Plane& a, const Plane& b, int width, int from, int to)
{
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const int x = static_cast<int>(i / 3) % width;
        if (x >= from && x < to) d = std::max(d, std::abs(a[i] - b[i]));
    }
    return d;
}
} // namespace

TEST(VelorinPixels, TonalRangePartsChangeOnlyTheirOwnRangeWithTheEngine)
{
    constexpr int w = 48, h = 6;
    Plane image(w * h * 3);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<int>(i / 3) % w < w / 2 ? 6000 : 58000;
    SnapshotRunner runner;
    CPostProcessing look;
    look.ProcessVelorin(w, h, true, image.data(), w, h, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.5f, 1.0f);
    // Before the bright part, before the dark part, before the final correction.
    ASSERT_EQ(runner.snapshots.size(), 3u);
    const Plane& start = runner.snapshots[0];
    const Plane& afterRise = runner.snapshots[1];
    const Plane& afterFall = runner.snapshots[2];
    const int margin = 10; // the masks' blur softens the edge between the halves
    EXPECT_TRUE(SameColumns(afterRise, start, w, 0, w / 2 - margin));
    EXPECT_FALSE(SameColumns(afterRise, start, w, w / 2 + margin, w));
    // The bright part's soft contrast lowers the bright half a little, into the foot of the dark
    // part's mask: a few levels at most change there.
    EXPECT_LE(MaxColumnDifference(afterFall, afterRise, w, w / 2 + margin, w), 16);
    EXPECT_FALSE(SameColumns(afterFall, afterRise, w, 0, w / 2 - margin));
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
}

// With the engine: the masked parts give the same bytes whether each gets a new set of work
// buffers or they share a kept one (as inside a look run), at any thread count. Organics, skin and
// contrast down: a whole part, then four masked parts in a row.
TEST(VelorinPixels, KeptWorkBuffersGiveTheBytesOfNewOnes)
{
    constexpr int w = 40, h = 16;
    Plane image(w * h * 3);
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
        {
            const int x = i % w, y = i / w;
            // Skin and grass tones on the left, a ramp on the right.
            image[3 * i + c] = x < w / 4    ? kSkin[c]
                               : x < w / 2 ? static_cast<std::uint16_t>(c == 1 ? 40000 : 12000)
                                           : static_cast<std::uint16_t>(2000 + 1500 * (x - w / 2) + 900 * y);
        }
    auto run = [&](bool keep, int threads)
    {
        MP_SetThreadCount(threads);
        Plane result = image;
        MP_KeepWorkBuffers(keep);
        CPostProcessing look;
        look.ProcessVelorin(w, h, true, result.data(), w, h, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                            0.5f, 0.0f, 0.0f, 0.0f);
        MP_KeepWorkBuffers(false);
        MP_SetThreadCount(1);
        return result;
    };
    const Plane fresh = run(false, 1);
    ASSERT_NE(fresh, image);
    for (const int threads : {1, 3, 8})
        EXPECT_EQ(run(true, threads), fresh) << threads << " threads";
    EXPECT_EQ(MP_GetWorkImage(), nullptr);
}
