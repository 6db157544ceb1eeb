// The aged-photo chain, with the heads it runs replaced by recording heads where the records are
// checked: the settings each stage gets, the untinted toning, the plain finish, a failing stage
// and the progress fifths.
#include "engine/art/aging.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "test_tm_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
constexpr const char* kGrain = "MP_calcPixelFractalGrain";
constexpr const char* kIntensity = "MP_calcPixelColorIntensity";
constexpr const char* kSepia = "MP_calcPixelSepia";
constexpr const char* kBasic = "MP_calcPixelBasicTools";

std::unique_ptr<Params> AgingRecord(float a, float g)
{
    auto p = Record(3);
    p->p[0][0] = a;
    p->p[1][0] = g;
    p->p[2][2] = 0.9f;
    p->p[2][3] = 0.6f;
    p->p[2][4] = 0.3f;
    return p;
}

const float* Block(int call, int k)
{
    return Calls().at(call).record->p[k];
}

void ExpectCurveY(int call, int block, const std::vector<float>& y, const char* what)
{
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_FLOAT_EQ(Block(call, block)[2 * i], 0.2f * static_cast<float>(i)) << what << " x" << i;
        EXPECT_NEAR(Block(call, block)[2 * i + 1], y[i], 1e-6f) << what << " y" << i;
    }
}

void ExpectPlainLayerAndNoGeometry(int call, int layer, const char* what)
{
    EXPECT_EQ(Block(call, layer)[0], 0.0f) << what;
    EXPECT_EQ(Block(call, layer)[1], 100.0f) << what;
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        ASSERT_EQ(Block(call, layer + 1)[i], 0.0f) << what << " entry " << i;
}

// A step that reports the end of its range, so the chain's slicing shows.
int ReportingStep(int width, int height, const std::uint16_t* in, std::uint16_t* out, int, int, Params*)
{
    if (in != out) std::memmove(out, in, static_cast<std::size_t>(width) * height * 6);
    MP_ReportOperationProgress(1.0f);
    return MP_SUCCESS;
}

int FailingStep(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*)
{
    return MP_OUTOFMEMORY;
}

// Puts `head` into the row of `key` for its lifetime.
struct HeadSwap
{
    const char* key;
    MP_EffectHead saved;
    HeadSwap(const char* k, MP_EffectHead head) : key(k), saved(MP_SetEffectHead(k, head)) {}
    ~HeadSwap() { MP_SetEffectHead(key, saved); }
};
} // namespace

// Each stage's settings as derived from a and g, the input and output images of the stages, and a
// caller's record that the chain leaves as it was.
TEST(Aging, StagesGetTheirSettingsInOrder)
{
    Engine(3);
    const int w = 6, h = 4;
    const Image src = Picture(w, h);
    const struct
    {
        float a, g;
        float variant1, variant5;
    } cases[] = {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}, {0.5f, 0.25f, 0.325335f, 0.805927f}};
    for (const auto& c : cases)
    {
        HeadRecorder recorder({kGrain, kIntensity, kSepia, kBasic});
        auto p = AgingRecord(c.a, c.g);
        const Params before = *p;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelAging(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(HeadRecorder::Keys(),
                  (std::vector<std::string>{kGrain, kIntensity, kSepia, kBasic, kGrain}));
        EXPECT_EQ(std::memcmp(before.p, p->p, sizeof(p->p)), 0) << "the caller's sliders";
        EXPECT_EQ(Calls()[0].input, src.data());
        for (int k = 0; k < 5; ++k)
        {
            EXPECT_NE(Calls()[k].output, out.data()) << "stage " << k + 1 << " writes the work image";
            if (k > 0)
            {
                EXPECT_EQ(Calls()[k].input, Calls()[k].output) << "stage " << k + 1;
            }
        }
        const float a = c.a;
        EXPECT_FLOAT_EQ(Block(0, 0)[0], 0.13f * a);
        EXPECT_NEAR(Block(0, 1)[0], c.variant1, 1e-5f);
        EXPECT_FLOAT_EQ(Block(0, 2)[0], 0.5f + 0.5f * a);
        ExpectCurveY(0, 3, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}, "grain bell");
        ExpectPlainLayerAndNoGeometry(0, 4, "stage 1");

        EXPECT_FLOAT_EQ(Block(1, 0)[0], 0.5f - 0.25f * a);
        ExpectCurveY(1, 1, {1, 1, 1, 1, 1, 1}, "intensity");
        ExpectPlainLayerAndNoGeometry(1, 2, "stage 2");

        ExpectCurveY(2, 0, {a, 0.9f * a, 0.6f * a, 0.4f * a, 0.1f * a, 0.0f}, "toning");
        EXPECT_FLOAT_EQ(Block(2, 1)[2], 0.9f);
        EXPECT_FLOAT_EQ(Block(2, 1)[3], 0.6f);
        EXPECT_FLOAT_EQ(Block(2, 1)[4], 0.3f);
        ExpectPlainLayerAndNoGeometry(2, 2, "stage 3");

        EXPECT_FLOAT_EQ(Block(3, 0)[0], 0.5f);
        EXPECT_FLOAT_EQ(Block(3, 1)[0], 0.5f - 0.2f * a);
        EXPECT_FLOAT_EQ(Block(3, 2)[0], 0.5f);
        ExpectCurveY(3, 3, {1, 1, 1, 1, 1, 1}, "contrast");
        ExpectPlainLayerAndNoGeometry(3, 4, "stage 4");

        EXPECT_FLOAT_EQ(Block(4, 0)[0], 0.11f * a);
        EXPECT_NEAR(Block(4, 1)[0], c.variant5, 1e-5f);
        ExpectCurveY(4, 3, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}, "second bell");
        ExpectPlainLayerAndNoGeometry(4, 4, "stage 5");
    }
}

// Layer method 0 at 100 % without geometry: the work image itself, not its trip through the
// blend's conversion (which takes some samples one lower).
TEST(Aging, PlainFinishCopiesTheWorkImageExactly)
{
    Engine(3);
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    HeadRecorder recorder({kGrain, kIntensity, kSepia, kBasic});
    EXPECT_EQ(ApplyHead(MP_calcPixelAging, src, w, h, AgingRecord(0.7f, 0.4f).get()), src);
    auto half = AgingRecord(0.7f, 0.4f);
    half->p[3][1] = 50.0f;
    const Image blended = ApplyHead(MP_calcPixelAging, src, w, h, half.get());
    EXPECT_NE(blended, src);
    EXPECT_LE(MaxDifference(blended, src), 1);
}

// A toning colour of equal channels pulls towards the grey luminance alone: any grey gives the same
// picture, and a grey picture stays grey; a coloured toning tints it.
TEST(Aging, EqualToningChannelsGiveNoTint)
{
    Engine(3);
    const int w = 8, h = 6;
    HeadRecorder recorder({kGrain, kIntensity, kBasic});
    const auto run = [&](const Image& src, float r, float g, float b)
    {
        auto p = AgingRecord(1.0f, 0.5f);
        p->p[2][2] = r;
        p->p[2][3] = g;
        p->p[2][4] = b;
        return ApplyHead(MP_calcPixelAging, src, w, h, p.get());
    };
    const Image colour = Picture(w, h);
    EXPECT_EQ(run(colour, 0.2f, 0.2f, 0.2f), run(colour, 0.9f, 0.9f, 0.9f));
    Image grey(colour.size());
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i] = grey[i + 1] = grey[i + 2] = colour[i];
    const Image toned = run(grey, 0.7f, 0.7f, 0.7f);
    for (std::size_t i = 0; i < toned.size(); i += 3)
        ASSERT_TRUE(toned[i] == toned[i + 1] && toned[i] == toned[i + 2]) << "pixel " << i / 3;
    const Image tinted = run(grey, 1.0f, 0.5f, 0.0f);
    EXPECT_GT(MaxDifference(tinted, toned), 1000);
}

// The first failing stage ends the chain: its result, no later stage, the destination as it was.
TEST(Aging, FailingStageStopsTheChainAndLeavesTheDestination)
{
    Engine(3);
    const int w = 6, h = 5;
    const Image src = Picture(w, h);
    HeadRecorder recorder({kGrain, kIntensity, kBasic});
    const HeadSwap failing(kSepia, FailingStep);
    Image out(src.size(), 9);
    EXPECT_EQ(MP_calcPixelAging(w, h, src.data(), out.data(), 6, 6, AgingRecord(0.5f, 0.5f).get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(HeadRecorder::Keys(), (std::vector<std::string>{kGrain, kIntensity}));
    EXPECT_EQ(out, Image(src.size(), 9));
}

// Each stage reports inside its own fifth of the operation's range.
TEST(Aging, StagesReportInFifthsOfTheRange)
{
    Engine(1);
    static std::vector<float> reports;
    reports.clear();
    MP_SetProgressSink([](int, float f) { reports.push_back(f); });
    const HeadSwap s1(kGrain, ReportingStep), s2(kIntensity, ReportingStep), s3(kSepia, ReportingStep),
        s4(kBasic, ReportingStep);
    const int w = 4, h = 3;
    const Image src = Picture(w, h);
    Image out(src.size());
    MP_RunPixelOperation("", 0, 0, nullptr, nullptr, 6, 6, nullptr, 1, 0.0f, 1.0f); // the progress step
    ASSERT_EQ(MP_calcPixelAging(w, h, src.data(), out.data(), 6, 6, AgingRecord(0.5f, 0.5f).get()),
              MP_SUCCESS);
    MP_SetProgressSink(nullptr);
    ASSERT_EQ(reports.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(reports[k], 0.2f * static_cast<float>(k + 1), 1e-5f) << "stage " << k + 1;
}
