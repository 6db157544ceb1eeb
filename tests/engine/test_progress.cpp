#include "engine/mp_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<std::pair<int, float>> g_received;
void Record(int step, float fraction) { g_received.emplace_back(step, fraction); }
} // namespace

TEST(EngineProgress, StoresValueAndHandsOnOnlyRealSteps)
{
    g_received.clear();
    ReportProgress(3, 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.25f);
    EXPECT_TRUE(g_received.empty());

    MP_SetProgressSink(Record);
    ReportProgress(-1, 0.5f);
    ReportProgress(2, 0.75f);
    MP_SetProgressSink(nullptr);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].first, 2);
    EXPECT_FLOAT_EQ(g_received[0].second, 0.75f);
}
