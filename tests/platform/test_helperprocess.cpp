// The helper processes' platform side: a missing helper program is no started helper, and shared
// memory is trusted by its size only once sealed against shrinking.
#include "platform/helperprocess.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(HelperProcess, AMissingProgramGivesNoHelper)
{
    Platform::CHelperPool pool(QStringLiteral("/nonexistent/velorin-decode"));
    Platform::CHelperLease helper = pool.Lease();
    EXPECT_FALSE(helper.Started());
    QByteArray answer;
    Platform::CDescriptor fd;
    EXPECT_EQ(helper.Ask("question", -1, 1000, &answer, &fd), Platform::HelperOutcome::NotStarted);
}

TEST(HelperProcess, SharedMemoryHasASizeOnlyOnceSealed)
{
    const char text[] = "pixels of a picture";
    Platform::CDescriptor memory(Platform::CreateSharedMemory(64));
    ASSERT_TRUE(memory.IsOpen());
    ASSERT_TRUE(Platform::WriteSharedMemory(memory.Get(), 8, text, sizeof(text)));
    EXPECT_EQ(Platform::SealedSharedMemorySize(memory.Get()), -1);
    ASSERT_TRUE(Platform::SealSharedMemory(memory.Get()));
    EXPECT_EQ(Platform::SealedSharedMemorySize(memory.Get()), 64);
    char back[sizeof(text)] = {};
    ASSERT_TRUE(Platform::ReadSharedMemory(memory.Get(), 8, back, sizeof(back)));
    EXPECT_STREQ(back, text);
    // Sealed, it can no longer shrink under a mapping of the program.
    EXPECT_FALSE(Platform::WriteSharedMemory(memory.Get(), 64, text, sizeof(text)));
    void* mapped = Platform::MapSharedMemoryForWriting(memory.Get(), 64);
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(std::memcmp(static_cast<char*>(mapped) + 8, text, sizeof(text)), 0);
    Platform::UnmapSharedMemory(mapped, 64);
}
