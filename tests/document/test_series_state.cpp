// The record of the state the working image was computed from.
#include "document/exposure.h"
#include "document/exposureseries.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
TEST(HDRStateSnapshot, UnchangedStateAnswersFalseOnceThenEveryChangeCounts)
{
    CExposure exposure;
    std::vector<CExposure*> series = {&exposure};
    std::array<float, SHDRStateSnapshot::kParams> params = {};
    params[5] = 0.25f;
    SHDRStateSnapshot snapshot;

    snapshot.Store(series, QStringLiteral("a"), params.data());
    EXPECT_FALSE(snapshot.IsChanged(series, QStringLiteral("a"), params.data(), true));
    // The first call cleared the snapshot: its exposure no longer matches.
    EXPECT_TRUE(snapshot.IsChanged(series, QStringLiteral("a"), params.data(), false));

    // Stored again, since an emptied snapshot would report a change whatever is compared, and the
    // checks below would prove nothing.
    snapshot.Store(series, QStringLiteral("a"), params.data());
    EXPECT_TRUE(snapshot.IsChanged(series, QStringLiteral("b"), params.data(), false));
    params[2815] = 1.0f;
    // The same array is passed each time, so this holds only if Store copied the values instead of
    // keeping the pointer.
    EXPECT_TRUE(snapshot.IsChanged(series, QStringLiteral("a"), params.data(), false));
    params[2815] = 0.0f;
    exposure.m_fGlobalWeight = 0.7f;
    EXPECT_TRUE(snapshot.IsChanged(series, QStringLiteral("a"), params.data(), false));
    // 0.5 has to be the weight a new CExposure starts with: the snapshot was taken before the
    // weight was touched, and the next check expects a match.
    exposure.m_fGlobalWeight = 0.5f;
    EXPECT_FALSE(snapshot.IsChanged(series, QStringLiteral("a"), params.data(), false));
}
} // namespace
