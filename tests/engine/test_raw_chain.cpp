// The RAW development chain: which steps a setting runs, what they are given, the progress they
// report, the brilliance blend and the geometry of masks, through a recording runner.
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/raw/chain.h"

#include "test_pocl.h"
#include "test_tm_support.h"

#include "support/raw_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <signal.h>

using namespace MP_Raw;

namespace
{
struct SCall
{
    std::string key;
    std::shared_ptr<Params> params;
    int job;
    float start, span;
    int width, height;
    const std::uint16_t* image;
};

std::vector<SCall>& Calls()
{
    static std::vector<SCall> calls;
    return calls;
}

// Records the call; the weighed black and white step writes 40000 everywhere, so the brilliance
// blend has a known result to mix.
int Record(const char* key, int width, int height, std::uint16_t* source, std::uint16_t* destination, int,
           int, Params* params, int job, float start, float span, bool, bool)
{
    Calls().push_back({key, std::make_shared<Params>(*params), job, start, span, width, height, source});
    if (std::string(key) == "MP_calcPixelWeighedBW")
        std::fill(destination, destination + std::size_t(width) * height * 3, std::uint16_t(40000));
    return 0;
}

class RawChain : public testing::Test
{
protected:
    void SetUp() override
    {
        m_old = MP_SetRawStepRunner(&Record);
        Calls().clear();
        MP_UI_SetVerbose(0);
    }
    void TearDown() override { MP_SetRawStepRunner(m_old); }

    // Develops a 16 × 12 picture (distinct samples) with the setting; returns the result.
    std::vector<std::uint16_t> Develop(const SRawValueBlock& v, SRawChainJob job = {})
    {
        m_source.resize(16 * 12 * 3);
        for (std::size_t i = 0; i < m_source.size(); ++i)
            m_source[i] = std::uint16_t(1000 + i * 97);
        std::vector<std::uint16_t> out(m_source.size(), 7);
        job.width = 16;
        job.height = 12;
        if (!job.fullWidth) job.fullWidth = 64, job.fullHeight = 48;
        job.source = m_source.data();
        job.destination = out.data();
        MP_RawDevelop(v, job);
        return out;
    }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const SCall& c : Calls())
            keys.push_back(c.key);
        return keys;
    }

    std::vector<std::uint16_t> m_source;

private:
    MP_RawStepRunner m_old = nullptr;
};
} // namespace

TEST_F(RawChain, NeutralValuesCopyTheSourceAndRunNothing)
{
    MP_UI_SetProgress(0.3f);
    const std::vector<std::uint16_t> out = Develop(TestSupport::NeutralRawValues());
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(out, m_source);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
    EXPECT_EQ(MP_RawStepCount(), 62);
}

TEST_F(RawChain, SingleChangesRunTheirSteps)
{
    struct Case
    {
        const char* name;
        int id;
        float value;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"temperature at its neutral point", eWHITEBALANCE_TEMPERATURE, 0.34814814f, {}},
        {"temperature", eWHITEBALANCE_TEMPERATURE, 0.6f, {"MP_calcPixelColorTemperature"}},
        {"clarity at its neutral point", eDETAIL_CLARITY, 0.25f, {}},
        {"lens just enough", eDISTORTION_LENS, 0.5002f, {"MP_calcPixelRAWGeometry"}},
        {"zoom not enough", eDISTORTION_ZOOM, 0.5005f, {}},
        {"zoom enough", eDISTORTION_ZOOM, 0.502f, {"MP_calcPixelRAWGeometry"}},
        {"white point", eEXPOSE_WHITEPOINT, 0.9f, {"MP_calcPixelmanualbwpoint"}},
        {"soft detail", eDETAIL_SOFTDETAIL, 0.7f, {"MP_calcPixelSoftDetail"}},
        {"graduated top", eFX_ND_TOP, 0.8f, {"MP_calcPixelTiltGamma"}},
        {"smoothing runs twice",
         eDENOISE_SMOOTH,
         0.4f,
         {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"}},
        {"noise in two passes",
         eDENOISE_NOISE,
         0.4f,
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"}},
        {"fractal grain",
         eFX_FRACTALGRAIN,
         0.5f,
         {"MP_calcPixelFractalGrain", "MP_calcPixelColorIntensity", "MP_calcPixelBasicTools",
          "MP_calcPixelFractalGrain"}},
        {"denoise quality alone", eDENOISE_QUALITY, 0.9f, {}},
    };
    for (const Case& c : cases)
    {
        Calls().clear();
        SRawValueBlock v = TestSupport::NeutralRawValues();
        *v.Float(c.id) = c.value;
        Develop(v);
        EXPECT_EQ(Keys(), c.keys) << c.name;
    }
}

TEST_F(RawChain, WhiteBalanceRunsOnlyWhenTheChannelsDiffer)
{
    for (const auto& [r, g, b, runs] : {std::tuple{0.2f, 0.2f, 0.2f, false},
                                        {0.9f, 0.9f, 0.9f, false},
                                        {0.2f, 0.2f, 0.3f, true},
                                        {0.3f, 0.2f, 0.2f, true}})
    {
        Calls().clear();
        SRawValueBlock v = TestSupport::NeutralRawValues();
        *v.Float(eWHITEBALANCE_RED) = r;
        *v.Float(eWHITEBALANCE_GREEN) = g;
        *v.Float(eWHITEBALANCE_BLUE) = b;
        Develop(v);
        ASSERT_EQ(Calls().size(), runs ? 1u : 0u) << r << " " << g << " " << b;
        if (runs)
        {
            EXPECT_EQ(Calls()[0].key, "MP_calcPixelWhitebalance");
            EXPECT_FLOAT_EQ(Calls()[0].params->p[0][2], r);
            EXPECT_FLOAT_EQ(Calls()[0].params->p[0][4], b);
            EXPECT_FLOAT_EQ(Calls()[0].params->p[1][1], 100.0f); // layer pair
        }
    }
}

TEST_F(RawChain, ClarityAmountAndToneCurve)
{
    for (const auto& [c, amount] : {std::pair{0.2f, 0.2f}, {0.3f, 0.1f}, {1.0f, 1.5f}})
    {
        Calls().clear();
        SRawValueBlock v = TestSupport::NeutralRawValues();
        *v.Float(eDETAIL_CLARITY) = c;
        *v.Float(eDETAIL_CLARITY_SHADOWS) = 0.9f;
        *v.Float(eDETAIL_CLARITY_MIDTONES) = 0.4f;
        *v.Float(eDETAIL_CLARITY_LIGHTS) = 0.2f;
        Develop(v);
        ASSERT_EQ(Calls().size(), 1u);
        const Params& p = *Calls()[0].params;
        EXPECT_NEAR(p.p[1][0], amount, 1e-6f) << c;
        EXPECT_FLOAT_EQ(p.p[0][0], 1.0f);
        // y: S, S + M/4 (clamped), M + S/4, M + L/4, L + M/4, L at x = 0, 0.2 … 1
        const float y[6] = {0.9f, 1.0f, 0.625f, 0.45f, 0.3f, 0.2f};
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_NEAR(p.p[2][2 * i], 0.2f * i, 1e-6f);
            EXPECT_NEAR(p.p[2][2 * i + 1], y[i], 1e-6f) << i;
        }
    }
}

TEST_F(RawChain, AutoFitTravelsOnlyWithOtherGeometry)
{
    SRawValueBlock v = TestSupport::NeutralRawValues();
    v.autoFit = 1;
    Develop(v);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(MP_RawGeometryNeeded(v));

    *v.Float(eDISTORTION_ROTATE) = 0.6f;
    *v.Float(eDISTORTION_TRAPEZH) = 0.3f;
    Develop(v);
    ASSERT_EQ(Calls().size(), 1u);
    const Params& p = *Calls()[0].params;
    EXPECT_EQ(p.p[8][0], 1.0f);
    EXPECT_FLOAT_EQ(p.p[3][0], 0.6f);
    EXPECT_FLOAT_EQ(p.p[9][0], 0.7f);
    EXPECT_FLOAT_EQ(p.p[4][0], 0.0f);               // zoom - 0.5
    EXPECT_FLOAT_EQ(p.previewscalingfactor, 0.25f); // 16 × 12 of a 64 × 48 series
}

TEST_F(RawChain, BrillianceBlendsTheStepResultWithTheSavedImage)
{
    for (const float b : {0.25f, 1.0f})
    {
        Calls().clear();
        SRawValueBlock v = TestSupport::NeutralRawValues();
        *v.Float(eEXPOSE_BRILLIANCE) = b;
        const std::vector<std::uint16_t> out = Develop(v);
        ASSERT_EQ(Calls().size(), 1u);
        for (std::size_t i = 0; i < out.size(); i += 37)
        {
            const unsigned expected = b == 1.0f ? 40000u : (m_source[i] + 40000u) >> 1;
            EXPECT_EQ(out[i], expected) << b << " at " << i;
        }
        EXPECT_GT(Calls()[0].params->p[0][0], 0.0f);
    }
}

TEST_F(RawChain, ProgressFollowsTheWeights)
{
    SRawValueBlock v = TestSupport::NeutralRawValues();
    *v.Float(eEXPOSE_EV) = 0.7f;          // 131.2
    *v.Float(eFX_FOG) = 0.3f;             // 219.5
    *v.Float(eCOLOR_BLEACHBYPASS) = 0.5f; // 11.4
    SRawChainJob job;
    job.progressJob = 22;
    job.progressOffset = 0.35f;
    job.progressScale = 0.35f;
    job.progressDivisor = 2.0f / 0.7f;
    Develop(v, job);
    ASSERT_EQ(Calls().size(), 3u);
    const float total = 0.001f + 131.2f + 11.4f + 219.5f;
    const float weights[3] = {131.2f, 11.4f, 219.5f}; // exposure, bleach bypass, fog in table order
    float done = 0.0f;
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(Calls()[k].job, 22);
        EXPECT_NEAR(Calls()[k].start, 0.35f + done / total * 0.35f, 1e-5f) << k;
        EXPECT_NEAR(Calls()[k].span, 0.35f * weights[k] / total, 1e-5f) << k;
        done += weights[k];
    }
    EXPECT_EQ(Calls()[2].key, "MP_calcPixelReduceFog");
}

TEST_F(RawChain, GeometryOnAMaskMovesAllThreeChannelsAndTakesTheFirstBack)
{
    std::vector<std::uint16_t> mask(8 * 6), work(8 * 6 * 3, 0);
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = std::uint16_t(i * 1000);
    SRawValueBlock v = TestSupport::NeutralRawValues();
    *v.Float(eDISTORTION_LENS) = 0.7f;
    MP_RawGeometryOnBuffer(v, 64, 48, 8, 6, mask.data(), work.data(), 1);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].image, work.data());
    EXPECT_EQ(Calls()[0].width, 8);
    EXPECT_FLOAT_EQ(Calls()[0].start, 0.0f);
    EXPECT_FLOAT_EQ(Calls()[0].span, 0.0f);
    for (std::size_t i = 0; i < mask.size(); ++i)
        ASSERT_EQ(work[3 * i + 2], i * 1000);

    // The copies themselves: a mask into three channels and the first channel back.
    std::vector<std::uint16_t> rgb(mask.size() * 3);
    MP_RawMaskToRGB48(mask.data(), rgb.data(), mask.size());
    rgb[3] = 55; // the first channel of pixel 1 is what comes back
    std::vector<std::uint16_t> back(mask.size());
    MP_RawRGB48ToMask(rgb.data(), back.data(), mask.size());
    EXPECT_EQ(back[1], 55);
    EXPECT_EQ(back[5], mask[5]);
}

namespace
{
// The calculation mode each device-run step ended in.
std::vector<std::pair<std::string, int>>& Modes()
{
    static std::vector<std::pair<std::string, int>> modes;
    return modes;
}

int OnPocl(const char* key, int width, int height, std::uint16_t* source, std::uint16_t* destination,
           int sbpp, int dbpp, Params* params, int job, float start, float span, bool upload, bool download)
{
    const int r = TmTest::PoclManager().CalcPixel(key, width, height, source, destination, sbpp, dbpp, params,
                                                  job, start, span, upload, download);
    Modes().emplace_back(key, MP_UI_GetCalcMode());
    return r;
}
} // namespace

// EV +1 (0.55 on -10..10) through the real heads with the POCL device forced, against the CPU run.
// The exposure head has no kernel and stays on the CPU; the colour clouds run on the device. The
// engine's tables are built first, as the program does: without them the host's neighbour weights
// are all zero and its colour clouds leave the picture as it is. On a flat picture the kernel's float
// luminance and the host's 16-bit luminance image of the default weights then differ by up to
// 0.02 % (9 levels at 60000).
TEST(RawChainDevice, ExposureOnTheDeviceFollowsTheCpu)
{
    TmTest::Engine(2);
    // The device work runs on a worker thread, as the program's RAW preview does. The OpenCL loader
    // keeps data of its own per thread; on a thread that has ended it is gone before the exit, where
    // the address sanitizer's leak check misreads it for a library loaded at run time (its tracer
    // crashed reading it on the main thread). The kernel compiler puts in a signal stack of its own
    // on the thread that first compiles; the thread ends with the one it started with, which the
    // sanitizer unmaps.
    std::thread worker(
        []
        {
            stack_t signalStack{};
            ::sigaltstack(nullptr, &signalStack);
            TmTest::PoclManager();
            const MP_RawStepRunner old = MP_SetRawStepRunner(&OnPocl);
            MP_UI_SetVerbose(0);
            const int w = 48, h = 36;
            const int force = MP_UI_GetCalcForceMode();
            struct Case
            {
                const char* name;
                bool flat;
                float clouds;
                int tolerance;
            };
            for (const Case& c :
                 {Case{"ramp, exposure", false, 0.0f, 0}, Case{"flat, exposure and clouds", true, 0.5f, 12}})
            {
                std::vector<std::uint16_t> src(std::size_t(w) * h * 3);
                for (std::size_t i = 0; i < src.size(); ++i)
                    src[i] = c.flat ? std::uint16_t(20000 + 10000 * (i % 3))
                                    : std::uint16_t((i * 523) % 30000 + 2000);
                SRawValueBlock v = TestSupport::NeutralRawValues();
                *v.Float(eEXPOSE_EV) = 0.55f;
                *v.Float(eDENOISE_COLORCLOUDS) = c.clouds;
                SRawChainJob job;
                job.fullWidth = job.width = w;
                job.fullHeight = job.height = h;
                job.source = src.data();
                std::vector<std::uint16_t> cpu(src.size()), device(src.size());
                MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
                job.destination = cpu.data();
                MP_RawDevelop(v, job);
                Modes().clear();
                MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
                job.destination = device.data();
                MP_RawDevelop(v, job);
                MP_UI_SetCalcForceMode(force);
                if (c.clouds > 0.0f)
                {
                    ASSERT_EQ(Modes().size(), 2u);
                    EXPECT_EQ(Modes()[0],
                              std::make_pair(std::string("MP_calcPixelColorClouds"), MP_CALCMODE_OPENCL_CPU));
                }
                int most = 0;
                double brighter = 0.0;
                for (std::size_t i = 0; i < src.size(); ++i)
                {
                    most = std::max(most, std::abs(int(cpu[i]) - int(device[i])));
                    brighter += double(cpu[i]) - double(src[i]);
                }
                EXPECT_LE(most, c.tolerance) << c.name;
                EXPECT_GT(brighter / double(src.size()), 1000.0) << c.name; // one stop up
            }
            MP_SetRawStepRunner(old);
            ::sigaltstack(&signalStack, nullptr);
        });
    worker.join();
}
