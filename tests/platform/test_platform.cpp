/*
 * Checks the platform helpers mostly by relations that hold on different machines, such as a path
 * under home or a counter that does not fall, instead of values measured on one. A FreshHome
 * stands in for the home folder, and a function passed to SetVolumeQueryForTests stands in for the
 * system's volume figures. That replacement outlives the call that sets it, so the disk space test
 * has to take it out again.
 */
#include "platform/diskspace.h"
#include "platform/hirescounter.h"
#include "platform/osversion.h"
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
    // Equality is allowed because two quick readings may fall into the same tick.
    EXPECT_LE(a, b);
    EXPECT_GT(Platform::HighResFrequency(), 0);
}

TEST(Platform, SystemDescriptionNamesSystemFamilyAndWordSize)
{
    const QString text = Platform::SystemDescription();
    EXPECT_TRUE(text.startsWith(Platform::OsName() + " (")) << text.toStdString();
    EXPECT_TRUE(
        text.endsWith(QString(" (%1 %2)").arg(Platform::SystemFamilyName(), Platform::WordSizeText())))
        << text.toStdString();
    EXPECT_TRUE(Platform::WordSizeText() == "64-Bit" || Platform::WordSizeText() == "32-Bit");
}

// The root's reserve is no space an ordinary user can save into: free is what df shows as available.
TEST(Platform, FreeDiskSpaceIsWhatAUserMayWrite)
{
    QString asked;
    Platform::SetVolumeQueryForTests(
        [&asked](const QString& path, Platform::VolumeBlocks* blocks)
        {
            asked = path;
            blocks->blockSize = 4096;
            blocks->blocks = 1000000;
            blocks->freeBlocks = 800000;
            blocks->availableBlocks = 300000;
            return true;
        });
    double total = 0, free = 0;
    ASSERT_TRUE(Platform::DiskSpace("/some/volume", &total, &free));
    EXPECT_EQ(asked, "/some/volume");
    EXPECT_EQ(total, 4096.0 * 1000000);
    // 300000 blocks of 4096 bytes are 1228800000; counting freeBlocks instead would give
    // 3276800000.
    EXPECT_EQ(free, 4096.0 * 300000);

    Platform::SetVolumeQueryForTests([](const QString&, Platform::VolumeBlocks*) { return false; });
    EXPECT_FALSE(Platform::DiskSpace("/some/volume", &total, &free));
    Platform::SetVolumeQueryForTests({});
    EXPECT_FALSE(Platform::DiskSpace("", &total, &free));
    // The outcome is kept and asserted two lines later, because a failing ASSERT leaves the test
    // at once and would skip UseRoomyDisk.
    const bool real = Platform::DiskSpace(QDir::tempPath(), &total, &free);
    TestSupport::UseRoomyDisk();
    ASSERT_TRUE(real);
    EXPECT_GE(total, free);
}
