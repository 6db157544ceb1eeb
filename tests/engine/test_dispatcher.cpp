/*
 * Checks how an operation name is turned into calls of effect heads through a table of keys, which
 * decides what matches and in which order it runs. The tests swap stub heads into that table; the
 * recording stubs append their number to a shared list, mark the destination and return a number
 * of their own, so a test can tell which heads ran, in what order and whose result came back. The
 * fixture clears the shared records before each test and puts the replaced heads back afterwards.
 * Further tests cover refused input, a row without a head and the scaling of progress reports.
 */
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Heads are plain function pointers and cannot carry state, so what they record has to live at
// namespace scope.
std::vector<int> g_calls;
int g_passes = 0;

// Head I records its number and answers 100 + I; it also marks the destination.
template <int I>
int Recording(int, int, const std::uint16_t*, std::uint16_t* destination, int sourceBpp, int destinationBpp,
              Params*)
{
    g_calls.push_back(I);
    destination[0] = static_cast<std::uint16_t>(I);
    EXPECT_EQ(sourceBpp, 6);
    EXPECT_EQ(destinationBpp, 6);
    return 100 + I;
}

// Takes the additional pass count, notes it and hands the rest to Recording<9>, so a run through
// this head returns 109.
int Aura(int passes, int width, int height, const std::uint16_t* s, std::uint16_t* d, int sb, int db,
         Params* p)
{
    g_passes = passes;
    return Recording<9>(width, height, s, d, sb, db, p);
}

std::vector<std::pair<int, float>> g_progress;
void Sink(int step, float fraction)
{
    g_progress.emplace_back(step, fraction);
}

int Progressing(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*)
{
    MP_ReportOperationProgress(0.6f);
    MP_ReportOperationProgress(1.0f);
    return MP_SUCCESS;
}

// Installs heads for a test and puts the built heads back afterwards, so later tests in the same
// process still run them.
class Dispatcher : public ::testing::Test
{
protected:
    // The replaced head is kept together with its key. The key is stored as a bare pointer, so it
    // must outlive the test, as string literals do.
    void Install(const char* key, MP_EffectHead head)
    {
        installed.emplace_back(key, MP_SetEffectHead(key, head));
    }
    void TearDown() override
    {
        // Undone in reverse, so a key installed twice in one test ends up with the head it had at
        // the start.
        for (auto it = installed.rbegin(); it != installed.rend(); ++it)
            MP_SetEffectHead(it->first, it->second);
        // The flag is needed because a null previousAura could mean either an empty row or that
        // nothing was installed.
        if (auraInstalled) MP_SetEffectPassesHead("MP_calcPixelGaussAura", previousAura);
    }
    void InstallAura(MP_EffectPassesHead head)
    {
        previousAura = MP_SetEffectPassesHead("MP_calcPixelGaussAura", head);
        auraInstalled = true;
    }
    // Source and destination are 2 × 2 pixels of 6 bytes, which is exactly the 12 samples of
    // image. Passing image for both runs the operation in place.
    int Run(const char* name, std::uint16_t* src, std::uint16_t* dst, int step = -1, float start = 0.0f,
            float span = 1.0f)
    {
        return MP_RunPixelOperation(name, 2, 2, src, dst, 6, 6, params.get(), step, start, span);
    }

    std::vector<std::pair<const char*, MP_EffectHead>> installed;
    bool auraInstalled = false;
    MP_EffectPassesHead previousAura = nullptr;
    std::unique_ptr<Params> params = std::make_unique<Params>();
    std::uint16_t image[12] = {};

    void SetUp() override
    {
        g_calls.clear();
        g_passes = 0;
        // A recognisable value: a recording head would overwrite it with its own number.
        image[0] = 7777;
    }
};
} // namespace

TEST(DispatcherTable, HoldsEveryKeyOnceAndNoKeyBeginsAnother)
{
    std::set<std::string> seen;
    for (int row = 0; row < MP_EFFECT_KEY_COUNT; ++row)
    {
        const std::string key = MP_EffectKey(row);
        // rfind with position 0 looks at the very start of the string, so this is a "begins with"
        // test.
        EXPECT_EQ(key.rfind("MP_calcPixel", 0), 0u) << key;
        EXPECT_TRUE(seen.insert(key).second) << key;
        for (int other = 0; other < MP_EFFECT_KEY_COUNT; ++other)
        {
            if (other == row) continue;
            // Names are matched as prefixes, so if one key began another, running the shorter one
            // by its full name would also run the longer one.
            EXPECT_FALSE(MP_KeyMatches(MP_EffectKey(other), key.c_str())) << key;
        }
    }
    EXPECT_EQ(seen.size(), 317u);
    EXPECT_STREQ(MP_EffectKey(0), "MP_calcPixelCombinedPrePass");
    EXPECT_STREQ(MP_EffectKey(89), "MP_calcPixelGaussAura");
    EXPECT_STREQ(MP_EffectKey(316), "MP_calcPixelHDRlinBlurHorVer");
    EXPECT_EQ(MP_EffectKey(317), nullptr);
}

TEST_F(Dispatcher, PrefixRunsEveryMatchingHeadInTableOrder)
{
    // Installed out of order on purpose: the table decides the order.
    Install("MP_calcPixelTMmeanexp", Recording<4>);
    Install("MP_calcPixelTMmeandiff", Recording<1>);
    Install("MP_calcPixelTMmeanlin", Recording<3>);
    Install("MP_calcPixelTMmeanlog", Recording<2>);
    Install("MP_calcPixelTMfattal", Recording<5>);

    // The result is that of the last head run, 104, not of the first.
    EXPECT_EQ(Run("MP_calcPixelTMmean", image, image), 104);
    EXPECT_EQ(g_calls, (std::vector<int>{1, 2, 3, 4}));

    g_calls.clear();
    EXPECT_EQ(Run("MP_calcPixelTMfattal", image, image), 105);
    EXPECT_EQ(g_calls, (std::vector<int>{5}));
}

TEST_F(Dispatcher, NamesThatAreNoKeyRunNothing)
{
    Install("MP_calcPixelTMfattal", Recording<5>);
    // One name runs past a key, two differ from it in case alone and one is unrelated. None of
    // them is an error: the run reports success with no head called.
    for (const char* name :
         {"MP_calcPixelTMfattalX", "MP_calcPixelTMFattal", "mp_calcPixelTMfattal", "Sharpen"})
    {
        EXPECT_EQ(Run(name, image, image), MP_SUCCESS) << name;
        EXPECT_TRUE(g_calls.empty()) << name;
        EXPECT_EQ(image[0], 7777) << name;
    }
}

TEST_F(Dispatcher, MissingImageOrNameIsRefusedButTheProgressContextIsSet)
{
    Install("MP_calcPixelTMfattal", Recording<5>);
    Install("MP_calcPixelCombinedPrePass", Recording<6>);
    std::uint16_t other[12] = {};
    struct Case
    {
        const char* name;
        std::uint16_t* src;
        std::uint16_t* dst;
    };
    const Case cases[] = {{"MP_calcPixelTMfattal", image, nullptr},
                          {"MP_calcPixelTMfattal", nullptr, other},
                          {"", image, other}, // would otherwise match all 317 keys
                          {nullptr, image, other}};
    // The step differs from case to case, so a context left over from the previous case cannot
    // satisfy the check.
    int step = 10;
    for (const Case& c : cases)
    {
        EXPECT_EQ(Run(c.name, c.src, c.dst, step, 0.25f, 0.5f), MP_ZEROPOINTER);
        EXPECT_EQ(g_OperationProgressStep, step);
        EXPECT_FLOAT_EQ(g_OperationProgressStart, 0.25f);
        EXPECT_FLOAT_EQ(g_OperationProgressSpan, 0.5f);
        ++step;
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(other[0], 0);
}

TEST_F(Dispatcher, AuraHeadGetsFourPasses)
{
    InstallAura(Aura);
    EXPECT_EQ(Run("MP_calcPixelGaussAura", image, image), 109);
    // Run passes no pass count; the 4 comes from the dispatcher.
    EXPECT_EQ(g_passes, 4);
}

TEST_F(Dispatcher, RowWithoutHeadSaysSoAndChangesNothing)
{
    std::uint16_t dst[12] = {1, 2, 3};
    // Every row has its head by now: one is emptied for the run.
    const MP_EffectHead head = MP_SetEffectHead("MP_calcPixelCombinedPrePass", nullptr);
    testing::internal::CaptureStdout();
    const int result = Run("MP_calcPixelCombinedPrePass", image, dst);
    const std::string out = testing::internal::GetCapturedStdout();
    // This head was not swapped through Install, so TearDown knows nothing of it and it is put
    // back by hand.
    MP_SetEffectHead("MP_calcPixelCombinedPrePass", head);
    EXPECT_EQ(result, MP_SUCCESS);
    EXPECT_EQ(out, "MP_calcPixelCombinedPrePass -> not built\n");
    // The source begins with 7777, so a 1 here also shows that the image was not copied across.
    EXPECT_EQ(dst[0], 1);
    EXPECT_EQ(dst[2], 3);
}

TEST_F(Dispatcher, HeadsReportProgressAgainstTheContext)
{
    Install("MP_calcPixelNegative", Progressing);
    g_progress.clear();
    MP_SetProgressSink(Sink);
    Run("MP_calcPixelNegative", image, image, 5, 0.2f, 0.5f);
    // The sink outlasts the run, so it is removed before another test can report into g_progress.
    MP_SetProgressSink(nullptr);
    ASSERT_EQ(g_progress.size(), 2u);
    EXPECT_EQ(g_progress[0].first, 5);
    // Start plus fraction times span: 0.2 + 0.6 × 0.5 = 0.5, and 0.2 + 1.0 × 0.5 = 0.7 for the
    // second report.
    EXPECT_FLOAT_EQ(g_progress[0].second, 0.5f);
    EXPECT_FLOAT_EQ(g_progress[1].second, 0.7f);
}
