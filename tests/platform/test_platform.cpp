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
