#include "platform/hirescounter.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>

TEST(Platform, UserFolderLiesInHome)
{
    TestSupport::FreshHome home;
    EXPECT_EQ(Platform::UserFolder(), home.path() + "/Velorin Dorvanes 1 Pro");
    EXPECT_FALSE(QDir(Platform::UserFolder()).exists());
    EXPECT_TRUE(Platform::EnsureUserFolder());
    EXPECT_TRUE(QDir(Platform::UserFolder()).exists());
}

TEST(Platform, CounterIsMonotonic)
{
    const auto a = Platform::HighResCounter();
    const auto b = Platform::HighResCounter();
    EXPECT_LE(a, b);
    EXPECT_GT(Platform::HighResFrequency(), 0);
}
