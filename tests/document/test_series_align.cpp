// Alignment of a whole series: which exposures get which jobs, the iterations, the temporary
// brightness changes and their undoing, the crop and the messages. The passes are replaced by
// scripted jobs; the exposure change is the real power curve.
#include "test_series_fixture.h"

#include "alignment_fixture.h"

#include "document/alignment_passes.h"
#include "document/jobpool.h"
#include "document/rawdevelopment.h"
#include "preview_mode.h"

#include <cmath>
#include <functional>
#include <mutex>
#include <tuple>

using namespace SeriesTest;

namespace
{
// Runs whole alignments on small series held in memory and checks the jobs, log lines, pixel
// operations and images that result. The fixture swaps job routines into the pool by kind. A
// swapped-in pass records its arguments in the global job list and then lets the test's script
// fill in scores, result code or rectangle, which steer what the alignment does next. Pixel
// operations go through a runner that records re-exposures and calculates them itself. Routines,
// runner and settings are process-wide, so they are swapped in before a test and put back after
// it.
struct SJobSeen
{
    int kind, tag, slot, param2, variant, count;
    float value1, value2, value3;
    void* data;
    void* bufferA;
    std::intptr_t reference;
    int width;
};

// Guards the appends to g_jobs, since jobs may run on several threads at once. The tests read the
// list without it, after Align has returned.
std::mutex g_mutex;
std::vector<SJobSeen> g_jobs;
// What a scripted pass does with its job (result, scores, rectangle).
std::function<void(CAlignmentThread&)> g_script;
JobRoutine g_realPreview = nullptr;

void ScriptedPass(CAlignmentThread& job)
{
    {
        // The lock ends with this block, so g_script runs outside it. A script may therefore run
        // for two jobs at once and should write only to its own job.
        std::lock_guard<std::mutex> lock(g_mutex);
        // Recorded before the rectangle and the script touch the job, so the entry shows what
        // Align passed in. The values are matched to SJobSeen by position: two swapped ints would
        // still compile and be checked under the wrong name.
        g_jobs.push_back({job.m_iKind, job.m_iTag, job.m_iTaskSlot, job.m_iParam2, job.m_iVariant,
                          job.m_iCount, job.m_fValue1, job.m_fValue2, job.m_fValue3, job.m_pData,
                          job.m_pBufferA, job.m_iReference, job.m_iWidth});
    }
    // By default a pass reports the whole image as usable, so automatic cropping finds nothing to
    // cut unless a script narrows the rectangle.
    job.m_iLeft = 0;
    job.m_iTop = 0;
    job.m_iRight = job.m_iWidth;
    job.m_iBottom = job.m_iHeight;
    if (g_script) g_script(job);
}

void CountedPreview(CAlignmentThread& job)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Tag and slot are -1 because preview jobs are just counted. Tests that go through g_jobs
        // skip kind 5.
        g_jobs.push_back({job.m_iKind, -1, -1, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, 0});
    }
    // Forwards to the pool's own routine, so previews really are rebuilt and their samples can be
    // checked.
    g_realPreview(job);
}

// Counts over exposures and iterations together: two exposures in five iterations give 10.
int JobsOf(int kind)
{
    return static_cast<int>(
        std::count_if(g_jobs.begin(), g_jobs.end(), [kind](const SJobSeen& j) { return j.kind == kind; }));
}

// The real exposure change: 65535 (v / 65535)^e, e = (1.5 - target)^1.3 / (1.5 - current)^1.3.
int ReExposingRunner(const char* name, int width, int height, const std::uint16_t* source,
                     std::uint16_t* destination, Params* params)
{
    if (std::string(name) != "MP_calcPixelReExposePicture")
        return RunOperation(name, width, height, source, destination, params);
    // Recorded before calculating, so tests can check the number, order and parameters of the
    // re-exposures.
    Operations().push_back({name, width, height, *params});
    // p[0][0] is the current luminance and p[1][0] the target. From 0.5 to 0.7, e is 0.8^1.3,
    // about 0.75, which brightens; equal values give 1 and change nothing. Swapping the two gives
    // the reciprocal, so the way back undoes the way there up to rounding. Both must stay below
    // 1.5, or pow gets a negative base and returns NaN.
    const double e = std::pow(1.5 - params->p[1][0], 1.3) / std::pow(1.5 - params->p[0][0], 1.3);
    const std::size_t n = std::size_t(width) * std::size_t(height) * 3;
    for (std::size_t i = 0; i < n; ++i)
        destination[i] = std::uint16_t(std::lround(65535.0 * std::pow(source[i] / 65535.0, e)));
    return 0;
}

struct SRawValues : IRawDevelopmentSettings
{
    // Returns the current values on each call, so a test sets m_raw.values before it calls Align.
    SRawDevelopmentValues Values() const override { return values; }
    SRawDevelopmentValues values;
};

class SeriesAlign : public SeriesFixture
{
protected:
    void SetUp() override
    {
        SeriesFixture::SetUp();
        // Set after the base set-up, so m_runner holds whatever runner was in place by then and
        // TearDown can put it back.
        m_runner = SetPixelOperationRunner(&ReExposingRunner);
        m_oldRaw = SetRawDevelopmentSettings(&m_raw);
        for (const int kind : {1, 2, 3, 25, 26})
            m_old[kind] = SetJobRoutine(kind, &ScriptedPass);
        // Kind 5 is wrapped rather than replaced. The old routine is also kept in m_old, so that
        // TearDown can restore the six kinds in one loop.
        g_realPreview = SetJobRoutine(5, &CountedPreview);
        m_old[5] = g_realPreview;
        // The list and the script are globals that outlive a test, so leftovers would be counted
        // in the next one.
        g_jobs.clear();
        g_script = nullptr;
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        for (const int kind : {1, 2, 3, 5, 25, 26})
            SetJobRoutine(kind, m_old[kind]);
        // m_raw is a member of the fixture, so its address must be withdrawn before the fixture is
        // destroyed.
        SetRawDevelopmentSettings(m_oldRaw);
        SetPixelOperationRunner(m_runner);
        g_script = nullptr;
        MP_UI_SetAlignQuality(1);
        SeriesFixture::TearDown();
    }

    // Runs the alignment and answers what it printed.
    std::string Align(CExposureSeries& series, bool shift, bool rotate, bool zoom, bool detail, bool micro,
                      bool repeated, CExposure* only = nullptr, bool autoCrop = false)
    {
        testing::internal::CaptureStdout();
        // The fixed numbers turn up in the recorded jobs: JobsCarryTheirPassesArguments expects
        // 0.6 in value1, 0.35 in value2 and 3 in param2. Change them together.
        series.Align(2, shift, rotate, zoom, detail, micro, 0.35f, 0.6f, autoCrop, 3, repeated, only, true);
        return testing::internal::GetCapturedStdout();
    }

    SRawValues m_raw;

    // Puts the pool's own alignment routines back for a test of the real passes.
    void RestoreRealPasses()
    {
        // Kind 5 stays wrapped. m_old is left as it is, so TearDown can restore the same routines
        // again.
        for (const int kind : {1, 2, 3, 25, 26})
            SetJobRoutine(kind, m_old[kind]);
    }

private:
    PixelOperationRunner m_runner = nullptr;
    IRawDevelopmentSettings* m_oldRaw = nullptr;
    // Indexed by job kind, so it must be longer than the highest kind swapped, which is 26.
    JobRoutine m_old[34] = {};
};

// A series of n exposures of 64 × 48, the first the master.
std::vector<CExposure*> MakeSeries(CExposureSeries& series, int n, int w = 64, int h = 48)
{
    // Exposure i is created with number 10 + i, so list[1] appears in the log as IMG_11.tif, and a
    // job's tag is the index in this list. The pointers do not own the exposures.
    std::vector<CExposure*> list;
    for (int i = 0; i < n; ++i)
        list.push_back(AddExposure(series, w, h, 10 + i, 0.4f));
    series.SetMaster(list[0]);
    return list;
}

TEST_F(SeriesAlign, OnlyTheMasterGivesNoJobsAndIsRestored)
{
    CExposureSeries series;
    CExposure* master = MakeSeries(series, 1)[0];
    const std::vector<std::uint16_t> before(master->m_pImage, master->m_pImage + 64 * 48 * 3);
    // Blanked so that a non-zero sample after Align proves the preview was rebuilt.
    std::fill_n(master->m_pPreviewImage, master->m_iPreviewWidth * master->m_iPreviewHeight * 3, 0);
    const std::string log = Align(series, true, true, true, true, true, true);

    EXPECT_EQ(JobsOf(1) + JobsOf(2) + JobsOf(3) + JobsOf(25) + JobsOf(26), 0);
    EXPECT_NE(log.find("Alignment Pass 2 - avg.Improvement S:0.0000 R:0.0000 Z:0.0000 D:0.0000 M:0.0000"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Alignment Pass 3"), std::string::npos);
    // Changed for the passes, put back from its copy.
    EXPECT_EQ(CountOperations("MP_calcPixelReExposePicture"), 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), master->m_pImage));
    // The preview is rebuilt from the full image.
    EXPECT_EQ(JobsOf(5), 1);
    EXPECT_NE(master->m_pPreviewImage[0], 0);
    EXPECT_EQ(MP_UI_GetVerbose(), 0);
}

TEST_F(SeriesAlign, JobsCarryTheirPassesArguments)
{
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series, 4);
    list[3]->m_bSynthetic = true;
    g_script = [](CAlignmentThread& job)
    {
        // Every job reports a gain of 0.1, enough to keep the iterations going up to their limit.
        job.m_fScoreBefore = 0.5f;
        job.m_fScoreAfter = 0.6f;
    };
    Align(series, true, true, true, true, true, true);

    // Exposures 1 and 2 are aligned; the master and the synthetic exposure are not.
    ASSERT_FALSE(g_jobs.empty());
    // Checks each job by itself and not its place in the list, because parallel jobs may be
    // recorded in any order.
    for (const SJobSeen& j : g_jobs)
    {
        if (j.kind == 5) continue;
        EXPECT_TRUE(j.tag == 1 || j.tag == 2) << j.kind;
        EXPECT_EQ(j.slot, j.tag);
        EXPECT_EQ(j.param2, 3);
        EXPECT_EQ(j.bufferA, list[0]->m_pImage);
        EXPECT_NE(j.reference, 0);
        EXPECT_EQ(j.width, 64);
        EXPECT_EQ(j.value1, j.kind == 3 ? 0.0f : 0.6f);
        EXPECT_EQ(j.value2, j.kind == 3 ? 0.0f : 0.35f);
        EXPECT_EQ(j.value3, (j.kind == 2 || j.kind == 25 || j.kind == 26) ? 0.9f : 0.0f);
        EXPECT_EQ(j.count, j.kind == 2 ? 64 : 0);
        // The detail passes start with iteration 2 and run once.
        if (j.kind == 2 || j.kind == 3)
        {
            EXPECT_EQ(j.variant, 2);
        }
    }
    // Two exposures, one run each.
    EXPECT_EQ(JobsOf(2), 2);
    EXPECT_EQ(JobsOf(3), 2);
    // Quality 1 allows five iterations, and every iteration improved by 0.1 per pass.
    EXPECT_EQ(JobsOf(1), 10);
    // Every job gets a work area of its own batch.
    for (const SJobSeen& j : g_jobs)
        if (j.kind != 5)
        {
            EXPECT_NE(j.data, nullptr);
        }
    // One preview per exposure, with the master and the synthetic one included.
    EXPECT_EQ(JobsOf(5), 4);
}

TEST_F(SeriesAlign, ANamedExposureAloneIsAlignedAndAveraged)
{
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series, 4);
    g_script = [](CAlignmentThread& job)
    {
        job.m_fScoreBefore = 0.5f;
        job.m_fScoreAfter = 0.8f;
    };
    const std::string log = Align(series, true, false, false, false, false, false, list[2]);
    ASSERT_EQ(JobsOf(1), 1);
    EXPECT_EQ(g_jobs[0].tag, 2);
    // The average is taken over the jobs that ran: 0.8 - 0.5 = 0.3 for one job. Divided among the
    // three exposures beside the master it would print 0.1.
    EXPECT_NE(log.find("Alignment Pass 1 - avg.Improvement S:0.3000 R:0.0000"), std::string::npos) << log;
    EXPECT_TRUE(Logged(6, "IMG_12.tif wurde erfolgreich ausgerichtet", 0));
}

TEST_F(SeriesAlign, RepeatedIterationsStopWhenTheImprovementIsSmall)
{
    m_raw.values.alignmentQuality = 4;
    // With one exposure beside the master, the number of kind 1 jobs is the number of iterations.
    // A gain of 0.001 ends the loop after the second, while 0.01 carries it beyond the five that
    // quality 1 allows.
    const std::tuple<float, int> cases[] = {{0.001f, 2}, {0.01f, 7}};
    for (const auto& [gain, iterations] : cases)
    {
        CExposureSeries series;
        MakeSeries(series, 2);
        g_jobs.clear();
        // The init capture copies the value, because a structured binding cannot be captured by
        // name before C++20.
        g_script = [gain = gain](CAlignmentThread& job)
        {
            job.m_fScoreBefore = 0.5f;
            job.m_fScoreAfter = 0.5f + gain;
        };
        Align(series, true, false, false, false, false, true);
        EXPECT_EQ(JobsOf(1), iterations) << gain;
    }
    // Without repeated iterations one iteration runs, and the detail passes never.
    CExposureSeries series;
    MakeSeries(series, 2);
    g_jobs.clear();
    // The script of the last case is still set and reports a gain of 0.01, so it is the false
    // repeat flag that ends the run after one iteration.
    Align(series, true, false, false, true, true, false);
    EXPECT_EQ(JobsOf(1), 1);
    EXPECT_EQ(JobsOf(2) + JobsOf(3), 0);
}

TEST_F(SeriesAlign, ResultCodesBecomeMessagesAndExclusions)
{
    CExposureSeries series;
    MakeSeries(series, 4);
    g_script = [](CAlignmentThread& job)
    {
        // Indexed by tag: exposure 1 gets -3, exposure 2 gets -5 and exposure 3 gets -1. Entry 0
        // belongs to the master, which gets no job.
        static const int codes[] = {0, -3, -5, -1};
        job.m_iResult = codes[job.m_iTag];
    };
    Align(series, false, true, true, false, false, false);
    EXPECT_TRUE(Logged(6, "IMG_11.tif enthält zu wenig Information", 1));
    EXPECT_TRUE(Logged(6, "IMG_12.tif erreichte keine Verbesserung", 1));
    EXPECT_TRUE(Logged(6, "IMG_13.tif nicht genug freier Speicher verfügbar", 2));
    // The exposure with too little information gets no zoom job.
    EXPECT_EQ(JobsOf(25), 3);
    // Of the three codes only -3 excludes an exposure from the next pass; those with -5 and -1
    // still get their zoom job.
    EXPECT_EQ(JobsOf(26), 2);
}

TEST_F(SeriesAlign, DarkAndBrightExposuresAreChangedMeanwhile)
{
    // At or beyond the limits 0.02 and 0.98 the target is (1 - luminance)^2, so 0.02 gives 0.9604
    // and 0.98 gives 0.0004. Just inside them, at 0.021 and 0.979, the answer is -1: leave the
    // exposure unchanged.
    const std::tuple<float, float> cases[] = {
        {0.02f, 0.98f * 0.98f}, {0.98f, 0.02f * 0.02f}, {0.021f, -1.0f}, {0.5f, -1.0f}, {0.979f, -1.0f}};
    for (const auto& [luminance, target] : cases)
        EXPECT_NEAR(AlignmentReExposureTarget(luminance), target, 1e-6f) << luminance;

    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series, 2);
    // 300 of 65535 is about 0.005, well below 0.02. The exposure was created with luminance 0.4,
    // so the change also shows that brightness is judged by the pixels.
    std::fill_n(list[1]->m_pImage, 64 * 48 * 3, std::uint16_t{300});
    Align(series, true, false, false, false, false, false);
    // The master there (back from its copy), the dark exposure there and back.
    EXPECT_EQ(CountOperations("MP_calcPixelReExposePicture"), 3);
    EXPECT_TRUE(Logged(6, "IMG_11.tif wird temporär umbelichtet", 0));
    for (int i = 0; i < 64 * 48 * 3; ++i)
        ASSERT_NEAR(list[1]->m_pImage[i], 300, 1);
}

TEST_F(SeriesAlign, CropRectangleGrowsToTheLeastSize)
{
    struct Case
    {
        int l, t, r, b, width, height;
        int steps;
        int el, et, er, eb;
    };
    // Each step moves every border of a side shorter than 500 outwards by one, as far as the image
    // allows. In the first case 300 columns need 100 steps of two. In the second the left border
    // stops after 10 steps at a width of 320, and the right one alone needs 180 more. The last
    // image is just 480 high and can never reach 500, so the loop ends at its limit of 1000 steps.
    const Case cases[] = {
        {300, 100, 600, 900, 1000, 1000, 100, 200, 100, 700, 900},
        // Near the left border the clamp costs steps.
        {10, 100, 310, 900, 1000, 1000, 190, 0, 100, 500, 900},
        {0, 0, 600, 500, 1000, 1000, 0, 0, 0, 600, 500},
        {0, 0, 640, 480, 640, 480, 1000, 0, 0, 640, 480},
    };
    for (const Case& c : cases)
    {
        // Copies, because the function changes the rectangle in place and the message below still
        // needs the original values.
        int l = c.l, t = c.t, r = c.r, b = c.b;
        EXPECT_EQ(WidenCropRectangle(l, t, r, b, c.width, c.height), c.steps) << c.l << "," << c.r;
        EXPECT_EQ(std::make_tuple(l, t, r, b), std::make_tuple(c.el, c.et, c.er, c.eb));
    }
}

TEST_F(SeriesAlign, AutoCropCutsOnlyWhatTheShiftLeftEmpty)
{
    {
        CExposureSeries series;
        // Larger than the usual 64 × 48 so that the cropped size stays above 500 both ways and is
        // not widened again.
        MakeSeries(series, 2, 640, 520);
        Align(series, true, false, false, false, false, false, nullptr, true);
        EXPECT_EQ(series.m_iWidth, 640);
        EXPECT_FALSE(Logged(6, CExposureSeries::tr("Unnötige Bereiche werden entfernt"), 0));
    }
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series, 2, 640, 520);
    // Row y of the cropped master starts at sample (y * 640 + 7) * 3 of this copy, since 7 columns
    // go on the left and no rows at the top.
    const std::vector<std::uint16_t> before(list[0]->m_pImage, list[0]->m_pImage + 640 * 520 * 3);
    g_script = [](CAlignmentThread& job)
    {
        job.m_iLeft = 7;
        job.m_iBottom = job.m_iHeight - 4;
    };
    Align(series, true, false, false, false, false, false, nullptr, true);
    EXPECT_TRUE(Logged(6, "Unnötige Bereiche werden entfernt", 0));
    // 640 - 7 columns and 520 - 4 rows. Both exposures are cut, though only the second had a job.
    EXPECT_EQ(series.m_iWidth, 633);
    EXPECT_EQ(series.m_iHeight, 516);
    EXPECT_EQ(list[0]->m_iWidth, 633);
    EXPECT_EQ(list[1]->m_iHeight, 516);
    // The master comes back as its own crop, sample for sample.
    for (int y = 0; y < 516; ++y)
        ASSERT_TRUE(std::equal(list[0]->m_pImage + std::size_t(y) * 633 * 3,
                               list[0]->m_pImage + std::size_t(y + 1) * 633 * 3,
                               before.begin() + (std::size_t(y) * 640 + 7) * 3))
            << y;
}

TEST_F(SeriesAlign, NoMemoryForTheMasterBitmapLeavesTheMasterAlone)
{
    CExposureSeries series;
    CExposure* master = MakeSeries(series, 2)[0];
    const std::vector<std::uint16_t> before(master->m_pImage, master->m_pImage + 64 * 48 * 3);
    // The series claims a size no memory holds.
    series.m_iWidth = 100000000;
    // 10^16 pixels of three 16-bit samples would take 6 × 10^16 bytes, so the allocation fails.
    // The exposures themselves keep their real size.
    series.m_iHeight = 100000000;
    Align(series, true, true, false, false, false, false);
    series.m_iWidth = 64;
    series.m_iHeight = 48;
    // The failure must come before the master is changed, as there would be no copy to restore it
    // from.
    EXPECT_EQ(CountOperations("MP_calcPixelReExposePicture"), 0);
    EXPECT_EQ(std::vector<std::uint16_t>(master->m_pImage, master->m_pImage + 64 * 48 * 3), before);
    // Counts kind 5 as well, so not even a preview was rebuilt.
    EXPECT_EQ(g_jobs.size(), 0u);
    EXPECT_TRUE(Logged(6, IExposure::tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2));
}

TEST_F(SeriesAlign, WithoutAMasterNothingHappens)
{
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series, 2);
    // Clears just the flag after SetMaster has run; Align must then find no master.
    list[0]->m_bMaster = false;
    Align(series, true, true, false, false, false, false);
    EXPECT_EQ(CountOperations("MP_calcPixelReExposePicture"), 0);
    EXPECT_EQ(g_jobs.size(), 0u);
}

TEST_F(SeriesAlign, SyntheticExposuresAreRebuiltFromTheRestoredMaster)
{
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series, 2);
    list[1]->m_bSynthetic = true;
    list[1]->m_fExposureValue = 0.7f;
    Align(series, true, false, false, false, false, false);
    ASSERT_FALSE(Operations().empty());
    // The rebuild has to be the last operation. Made before the master is restored, it would start
    // from the temporarily changed pixels.
    const SOperation& last = Operations().back();
    EXPECT_EQ(last.params.p[0][0], 0.5f);
    EXPECT_EQ(last.params.p[1][0], 0.7f);
    std::vector<std::uint16_t> expected(64 * 48 * 3);
    Params p{};
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.7f;
    // Uses the master as Align left it. This call is recorded in Operations() too, so last must be
    // read before it.
    ReExposingRunner("MP_calcPixelReExposePicture", 64, 48, list[0]->m_pImage, expected.data(), &p);
    EXPECT_EQ(std::vector<std::uint16_t>(list[1]->m_pImage, list[1]->m_pImage + expected.size()), expected);
}

TEST_F(SeriesAlign, RealPassesBringAShiftedExposureOntoTheMaster)
{
    // The passes of the job pool itself, not the scripted ones.
    RestoreRealPasses();
    const int w = 256, h = 192;
    const AlignmentFixture::Image original = AlignmentFixture::Texture(w, h, 21);
    const AlignmentFixture::Image moved = AlignmentFixture::NeedingShift(original, w, h, 5, -4);
    CExposureSeries series;
    std::vector<CExposure*> list = MakeSeries(series, 2, w, h);
    std::copy(original.begin(), original.end(), list[0]->m_pImage);
    std::copy(moved.begin(), moved.end(), list[1]->m_pImage);
    Align(series, true, false, false, false, false, false);

    EXPECT_TRUE(Logged(6, "IMG_11.tif wurde erfolgreich ausgerichtet", 0));
    // Apart from the 5 columns on the right and the 4 rows at the top that the shift repeats, the
    // exposure is the master again; the master itself is back exactly.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Index of the pixel's first sample; the other two are not compared.
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            if (y >= 4 && x < w - 5)
            {
                // Exact equality is possible because a shift by whole pixels moves samples without
                // interpolating them.
                ASSERT_EQ(list[1]->m_pImage[i], original[i]) << x << "," << y;
            }
            ASSERT_EQ(list[0]->m_pImage[i], original[i]) << x << "," << y;
        }
}

// The engine's re-exposure truncates both ways and does not invert bit for bit (a sample came back
// up to two levels lower); the master the passes leave is the one they were given, exactly, with
// each pass and with several iterations.
TEST_F(SeriesAlign, TheMasterIsRestoredBitForBit)
{
    // Takes ReExposingRunner out, since its rounding curve nearly inverts itself and would test
    // the restoring less strictly.
    const PixelOperationRunner recording = SetPixelOperationRunner(nullptr);
    const struct
    {
        // The cases cover one iteration with shift, repeated rotation, and shift, rotation and
        // micro repeated together.
        bool shift, rotate, micro, repeated;
    } cases[] = {{true, false, false, false}, {false, true, false, true}, {true, true, true, true}};
    for (const auto& c : cases)
    {
        CExposureSeries series;
        CExposure* master = MakeSeries(series, 2)[0];
        const std::vector<std::uint16_t> before(master->m_pImage, master->m_pImage + 64 * 48 * 3);
        Align(series, c.shift, c.rotate, false, false, c.micro, c.repeated);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), master->m_pImage))
            << c.shift << c.rotate << c.micro << c.repeated;
    }
    // Reached even when a case fails, because the loop uses EXPECT and not ASSERT.
    SetPixelOperationRunner(recording);
}
} // namespace
