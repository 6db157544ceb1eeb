// The program runs every operation in one long process, and so does a test program: each test
// leaves the engine's settings (calculation mode, allocation limits, switches, random streams) as it
// found them, so no test meets what another one set, in any order.
#include "engine/core/settings_state.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace
{
class EngineSettingsKeeper : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { m_state = MP_SaveSettings(); }
    void OnTestEnd(const testing::TestInfo&) override { MP_RestoreSettings(m_state); }

    std::vector<std::uint64_t> m_state;
};

const bool g_installed = []
{
    testing::UnitTest::GetInstance()->listeners().Append(new EngineSettingsKeeper);
    // Tests of memory shortage cap the address space a little above what the process maps. Blocks
    // from 128 KiB on are mapped on their own and returned when freed, so what an earlier test freed
    // never serves as a large block without a new mapping, and such a cap holds in any order.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return true;
}();
} // namespace
