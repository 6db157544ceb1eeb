/*
 * Checks that the progress value moves forward between resets and stays within 0 to 1, and which
 * reports reach the registered sink. Both tests reset first because the value is shared across the
 * process.
 */
#include "engine/core/progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<std::pair<int, float>> g_received;
void Record(int step, float fraction)
{
    g_received.emplace_back(step, fraction);
}
} // namespace

TEST(EngineProgress, StoresValueAndHandsOnOnlyRealSteps)
{
    g_received.clear();
    MP_UI_ResetProgress();
    ReportProgress(3, 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.25f);
    EXPECT_TRUE(g_received.empty());

    MP_SetProgressSink(Record);
    // A negative step raises the stored value but must not reach the sink, so step 2 is the single
    // entry recorded.
    ReportProgress(-1, 0.5f);
    ReportProgress(2, 0.75f);
    MP_SetProgressSink(nullptr);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].first, 2);
    EXPECT_FLOAT_EQ(g_received[0].second, 0.75f);
}

TEST(EngineProgress, NeverGoesBackAndStaysInRange)
{
    MP_UI_ResetProgress();
    MP_UI_SetProgress(0.7f);
    MP_UI_SetProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.7f);
    MP_UI_SetProgress(1.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
    MP_UI_ResetProgress();
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.0f);
    MP_UI_SetProgress(-2.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.0f);
}
