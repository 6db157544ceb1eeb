// Preparing a loaded series: what the RAW development window's values switch on, the latitude
// targets of the exposure optimisation and the RAW development of every real exposure.
#include "test_series_fixture.h"

#include "document/jobpool.h"
#include "document/rawadjust.h"
#include "document/rawdevelopment.h"
#include "document/rawmoduledata.h"

#include <cmath>
#include <memory>
#include <mutex>

using namespace SeriesTest;

// Below the middle the slider is squeezed to 0.2 + 0.6 · v, so 0.25 becomes 0.2 + 0.15 = 0.35;
// from 0.5 upwards the value passes through unchanged. The two halves meet at 0.5.
TEST(SeriesPreparation, SliderRemapOfRadiusAndAccuracy)
{
    for (const auto& [v, expected] :
         {std::pair{0.25f, 0.35f}, {0.0f, 0.2f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1.0f, 1.0f}})
        EXPECT_NEAR(AlignmentSliderValue(v), expected, 1e-6f) << v;
    SRawDevelopmentValues raw;
    raw.alignSearchRadius = 0.25f;
    raw.alignAccuracy = 0.75f;
    // The plan must carry the remapped values, not the raw slider positions.
    const SSeriesPreparation plan = PlanSeriesPreparation(raw, false);
    EXPECT_NEAR(plan.radius, 0.35f, 1e-6f);
    EXPECT_NEAR(plan.accuracy, 0.75f, 1e-6f);
}

// The table follows four rules. Alignment needs its group and at least one pass. Latitude
// optimisation needs its group and the exposure box. Synthetic exposures are updated when
// alignment runs or the optimisation group is on, even without the box. De-ghosting runs unless a
// single exposure is given.
TEST(SeriesPreparation, WhatTheWindowsGroupsSwitchOn)
{
    // Filled by position: seven inputs, then four expected results. They are all bool, so a
    // swapped pair would still compile; new fields have to keep this order in every row.
    struct Case
    {
        const char* name;
        bool alignment, shift, micro, optimizeGroup, optimizeExposure, deGhost, exposureGiven;
        bool align, optimize, synthetic, deGhostRuns;
    };
    const Case cases[] = {
        {"nothing", false, false, false, false, false, false, false, false, false, false, false},
        {"alignment without passes", true, false, false, false, false, false, false, false, false, false,
         false},
        {"alignment with a pass", true, true, false, false, false, false, false, true, false, true, false},
        {"micro details alone", true, false, true, false, false, false, false, true, false, true, false},
        {"passes without the group", false, true, true, false, false, false, false, false, false, false,
         false},
        {"optimisation group only", false, false, false, true, false, false, false, false, false, true,
         false},
        {"optimisation with exposure", true, false, false, true, true, false, false, false, true, true,
         false},
        {"exposure box without group", false, false, false, false, true, false, false, false, false, false,
         false},
        {"de-ghosting a series", false, false, false, false, false, true, false, false, false, false, true},
        {"de-ghosting one new exposure", false, false, false, false, false, true, true, false, false, false,
         false},
    };
    for (const Case& c : cases)
    {
        SRawDevelopmentValues raw;
        raw.alignment = c.alignment;
        raw.alignDisplacement = c.shift;
        raw.alignMicroDetails = c.micro;
        raw.optimizeGroup = c.optimizeGroup;
        raw.optimizeExposure = c.optimizeExposure;
        raw.deGhost = c.deGhost;
        const SSeriesPreparation plan = PlanSeriesPreparation(raw, c.exposureGiven);
        EXPECT_EQ(plan.align, c.align) << c.name;
        EXPECT_EQ(plan.optimizeLatitude, c.optimize) << c.name;
        EXPECT_EQ(plan.updateSynthetic, c.synthetic) << c.name;
        EXPECT_EQ(plan.deGhost, c.deGhostRuns) << c.name;
    }
}

TEST(SeriesPreparation, LatitudeTargetsFollowThePowerCurve)
{
    // The levels come unsorted on purpose: the range is their smallest and largest, 0.30 to 0.60.
    // The middle one of three targets is 0.30 + 0.30 · 0.5^1.7 = 0.30 + 0.30 · 0.3078 = 0.3923.
    const SLatitude spread = MeasureLatitude({0.45f, 0.30f, 0.60f});
    EXPECT_FALSE(spread.widened);
    EXPECT_NEAR(LatitudeTarget(spread, 0, 3, 1.7f), 0.30f, 1e-6f);
    EXPECT_NEAR(LatitudeTarget(spread, 1, 3, 1.7f), 0.3923f, 1e-4f);
    EXPECT_NEAR(LatitudeTarget(spread, 2, 3, 1.7f), 0.60f, 1e-6f);

    // Levels just 0.05 apart are spread to a range of about 0.40. Both ends move outwards, but not
    // equally: 0.183 down and 0.169 up.
    const SLatitude close = MeasureLatitude({0.40f, 0.45f});
    EXPECT_TRUE(close.widened);
    EXPECT_NEAR(close.lo, 0.2171f, 1e-4f);
    EXPECT_NEAR(close.hi, 0.6193f, 1e-4f);
}

namespace
{
// Holds copies of the job's fields, so they can be examined after the run has finished.
struct SJob
{
    CExposure* exposure;
    float level, target;
    void *a, *b, *c, *d;
    int w, h, w2, h2;
};
// Guards g_jobs, since several pool threads may append at the same time.
std::mutex g_mutex;
std::vector<SJob> g_jobs;

// Records and changes no pixel, so the exposures still have their first levels when the test
// compares them.
void RecordLatitudeJob(CAlignmentThread& job)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_jobs.push_back({job.m_pExposure, job.m_fLevel1, job.m_fLevel2, job.m_pBufferA, job.m_pBufferB,
                      job.m_pBufferC, job.m_pBufferD, job.m_iWidth, job.m_iHeight, job.m_iWidth2,
                      job.m_iHeight2});
}

std::vector<QString>& Titles()
{
    static std::vector<QString> titles;
    return titles;
}
void LogTitle(const QString& text)
{
    Titles().push_back(text);
}

// Hands out a copy of values at each call, so a test can edit them between two preparations.
struct SRawValues : IRawDevelopmentSettings
{
    SRawDevelopmentValues Values() const override { return values; }
    SRawDevelopmentValues values;
};

// A uniformly grey exposure: the midtone-weighted luminance of its preview is its level.
CExposure* GreyExposure(CExposureSeries& series, int seed, float level)
{
    // Just the preview becomes grey; the full image keeps its seeded samples. A level of 0.6 gives
    // 39321 in every preview sample.
    CExposure* e = AddExposure(series, 40, 30, seed, level);
    const auto v = std::uint16_t(std::lround(level * 65535.0f));
    std::fill_n(e->m_pPreviewImage, e->m_iPreviewWidth * e->m_iPreviewHeight * 3, v);
    return e;
}

class SeriesPrepare : public SeriesFixture
{
protected:
    void SetUp() override
    {
        SeriesFixture::SetUp();
        // Has to follow the base SetUp, which installs the hooks without a title function; this
        // call replaces them with a set that includes it.
        SetSeriesProjectProgress({&LogText, &LogMessage, &LogTitle});
        m_oldRaw = SetRawDevelopmentSettings(&m_raw);
        m_oldJob = SetJobRoutine(11, &RecordLatitudeJob);
        g_jobs.clear();
        Titles().clear();
    }
    void TearDown() override
    {
        // Put back before the fixture goes, because the settings hook points at its member m_raw.
        SetJobRoutine(11, m_oldJob);
        SetRawDevelopmentSettings(m_oldRaw);
        // Tests here switch the log off, so it is turned on again for those that follow.
        MP_UI_SetVerbose(1);
        SeriesFixture::TearDown();
    }
    SRawValues m_raw;

private:
    IRawDevelopmentSettings* m_oldRaw = nullptr;
    JobRoutine m_oldJob = nullptr;
};
} // namespace

TEST_F(SeriesPrepare, LatitudeJobsGetTheirMeasuredLevelAndTarget)
{
    CExposureSeries series;
    CExposure* dark = GreyExposure(series, 1, 0.30f);
    CExposure* bright = GreyExposure(series, 2, 0.60f);
    CExposure* synthetic = GreyExposure(series, 3, 0.90f);
    // Its level of 0.90 would become the upper end of the range if it were measured, so the
    // targets below would all shift.
    synthetic->m_bSynthetic = true;
    CExposure* middle = GreyExposure(series, 4, 0.45f);
    // Off beforehand, so the last check shows that the optimisation itself switched it on.
    MP_UI_SetVerbose(0);
    series.OptimizeLatitude();

    // List order decides which target an exposure gets; the synthetic one is neither measured nor changed.
    ASSERT_EQ(g_jobs.size(), 3u);
    const CExposure* order[3] = {dark, bright, middle};
    // Jobs run in parallel: put them back into the order they were given.
    std::sort(g_jobs.begin(), g_jobs.end(),
              [&](const SJob& a, const SJob& b)
              { return std::find(order, order + 3, a.exposure) < std::find(order, order + 3, b.exposure); });
    // Built from the levels the jobs were given, not the nominal ones, so the rounding of the grey
    // values cannot disturb the comparison of targets.
    const SLatitude latitude = MeasureLatitude({g_jobs[0].level, g_jobs[1].level, g_jobs[2].level});
    for (int k = 0; k < 3; ++k)
    {
        const SJob& j = g_jobs[k];
        EXPECT_EQ(j.exposure, order[k]);
        EXPECT_NEAR(j.level, order[k]->m_fAvgLuminance, 2e-3f);
        EXPECT_FLOAT_EQ(j.target, LatitudeTarget(latitude, k, 3, MP_UI_GetOptimizeExponent()));
        // Source and destination are the same buffer, for the full image as for the preview: the
        // job works in place.
        EXPECT_EQ(j.a, order[k]->m_pImage);
        EXPECT_EQ(j.b, order[k]->m_pImage);
        EXPECT_EQ(j.c, order[k]->m_pPreviewImage);
        EXPECT_EQ(j.d, order[k]->m_pPreviewImage);
        EXPECT_EQ(j.w, 40);
        EXPECT_EQ(j.w2, order[k]->m_iPreviewWidth);
    }
    // The exposure at 0.60 stands second in the list and so gets the middle target, while the one
    // at 0.45 stands third and gets 0.60.
    EXPECT_NEAR(g_jobs[1].target, 0.3923f, 2e-3f); // the brighter one comes second
    EXPECT_TRUE(Logged(7, "Belichtungsreihen Optimierung abgeschlossen", 0));
    EXPECT_EQ(MP_UI_GetVerbose(), 1); // the log is on afterwards whatever it was
}

TEST_F(SeriesPrepare, TwoMeasuredExposuresAreOnlyMeasured)
{
    // One or two exposures start no job, yet the closing message is still sent.
    for (const int count : {1, 2})
    {
        CExposureSeries series;
        for (int i = 0; i < count; ++i)
            GreyExposure(series, i, 0.3f + 0.2f * i);
        series.OptimizeLatitude();
        EXPECT_TRUE(g_jobs.empty()) << count;
        EXPECT_TRUE(Logged(7, "Belichtungsreihen Optimierung abgeschlossen", 0));
    }
}

TEST_F(SeriesPrepare, SyntheticExposuresAreRebuiltOnlyWithTheOptimisationGroup)
{
    for (const bool group : {false, true})
    {
        CExposureSeries series;
        CExposure* master = GreyExposure(series, 1, 0.4f);
        // Synthetic exposures are made from the master, so one has to be set before the
        // preparation.
        series.SetMaster(master);
        GreyExposure(series, 2, 0.5f)->m_bSynthetic = true;
        m_raw.values.alignment = true; // but no pass switched on
        m_raw.values.optimizeGroup = group;
        Operations().clear();
        series.PrepareSeries(nullptr, true);
        // Alignment without a pass counts as off, which leaves the optimisation group as the one
        // switch that can cause a rebuild.
        EXPECT_EQ(CountOperations("MP_calcPixelReExposePicture") > 0, group) << group;
        // There is one real exposure here, too few for a latitude job in either round.
        EXPECT_TRUE(g_jobs.empty());
    }
}

namespace
{
// Keeps the buffer addresses, so a test can check where each call read from and wrote to.
struct SRawCall
{
    const SRawModuleData* data;
    int width, height;
    const std::uint16_t* source;
    std::uint16_t* destination;
    int step;
    float start, span, total;
};

// Develops by adding 1000 to every sample, so a test sees which images it reached.
struct SRecordingPass : IRawAdjustPass
{
    bool masks = false;
    std::vector<SRawCall> calls;
    int maskCalls = 0;
    bool HasActiveMaskAdjustments(const SRawModuleData*) const override { return masks; }
    // Reads source and writes destination, with a limit at 65535, so developing an already
    // developed picture would show as 2000 instead of 1000.
    void CalcRAWAdjustOnBuffer(const SRawModuleData* data, int w, int h, const std::uint16_t* s,
                               std::uint16_t* d, int step, float start, float span, float total) override
    {
        calls.push_back({data, w, h, s, d, step, start, span, total});
        for (int i = 0; i < w * h * 3; ++i)
            d[i] = std::uint16_t(std::min(65535, s[i] + 1000));
    }
    void CalcRAWAdjustSelectivePainterMasks(const SRawModuleData*) override { ++maskCalls; }
};
} // namespace

TEST_F(SeriesPrepare, DevelopRAWDevelopsEveryRealExposureAndRebuildsTheSynthetic)
{
    for (const bool masks : {false, true})
    {
        CExposureSeries series;
        CExposure* master = AddExposure(series, 40, 30, 1, 0.4f);
        series.SetMaster(master);
        CExposure* synthetic = AddExposure(series, 40, 30, 2, 0.6f);
        synthetic->m_bSynthetic = true;
        // Dark exposures are left out as well, so two of the four are developed.
        AddExposure(series, 40, 30, 3, 0.2f)->m_bDark = true;
        CExposure* second = AddExposure(series, 40, 30, 4, 0.5f);
        const std::uint16_t masterSample = master->m_pImage[0];
        const std::uint16_t previewSample = master->m_pPreviewImage[0];
        SRecordingPass pass;
        pass.masks = masks;
        IRawAdjustPass* old = SetRawAdjustPass(&pass);
        Operations().clear();
        Titles().clear();
        MP_UI_SetVerbose(0);
        series.DevelopRAW(std::make_shared<SRawModuleData>());
        SetRawAdjustPass(old);

        // Active masks leave the last 30 percent of the progress to the mask step. The two
        // exposures then start at 0 and 0.35 with a span of 0.35 each, and total is 2 / 0.7, about
        // 2.86; without masks it is 0, 0.5, 0.5 and 2.
        const float f = masks ? 0.7f : 1.0f;
        ASSERT_EQ(pass.calls.size(), 2u);
        const CExposure* developed[2] = {master, second};
        for (int k = 0; k < 2; ++k)
        {
            const SRawCall& c = pass.calls[k];
            // From the picture kept before the development, into the picture itself.
            EXPECT_EQ(c.source, developed[k]->m_pUndevelopedImage);
            EXPECT_EQ(c.destination, developed[k]->m_pImage);
            EXPECT_EQ(c.width, 40);
            EXPECT_EQ(c.step, 22);
            EXPECT_FLOAT_EQ(c.start, f * k / 2.0f);
            EXPECT_FLOAT_EQ(c.span, f / 2.0f);
            EXPECT_FLOAT_EQ(c.total, 2.0f / f);
        }
        // Sample 0 of seed 1 is 8919, so 9919 is expected here, and again after the second
        // development, where building on the first result would give 10919.
        EXPECT_EQ(master->m_pImage[0], masterSample + 1000);
        EXPECT_NE(master->m_pPreviewImage[0], previewSample); // scaled again from the developed image
        // The mask step is called once per development, not once per exposure, and also when no
        // mask is active.
        EXPECT_EQ(pass.maskCalls, 1);
        // The count covers the real exposures, and each one's title is sent twice.
        EXPECT_EQ(Titles(), (std::vector<QString>{"RAW-Entwicklung 1/2", "RAW-Entwicklung 1/2",
                                                  "RAW-Entwicklung 2/2", "RAW-Entwicklung 2/2"}));
        EXPECT_GT(CountOperations("MP_calcPixelReExposePicture"), 0); // the synthetic one, from the master
        EXPECT_EQ(MP_UI_GetVerbose(), 0);                             // restored

        // A second development starts from the picture as it was, not from the first one's result.
        SetRawAdjustPass(&pass);
        series.DevelopRAW(std::make_shared<SRawModuleData>());
        SetRawAdjustPass(old);
        EXPECT_EQ(master->m_pImage[0], masterSample + 1000);
        EXPECT_EQ(synthetic->m_pUndevelopedImage, nullptr); // only the real exposures are developed
    }
}

TEST_F(SeriesPrepare, DevelopRAWWithoutValuesChangesNothing)
{
    CExposureSeries series;
    CExposure* e = AddExposure(series, 40, 30, 1, 0.4f);
    series.SetMaster(e);
    const std::vector<std::uint16_t> before(e->m_pImage, e->m_pImage + 40 * 30 * 3);
    // One pixel is enough: the preview is seeded apart from the image, so scaling it again would
    // change these samples.
    const std::vector<std::uint16_t> preview(e->m_pPreviewImage, e->m_pPreviewImage + 3);
    series.DevelopRAW(nullptr);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), e->m_pImage));
    EXPECT_TRUE(std::equal(preview.begin(), preview.end(), e->m_pPreviewImage));
    // Without values not even a synthetic rebuild or a preview scaling may start.
    EXPECT_TRUE(Operations().empty());
}
