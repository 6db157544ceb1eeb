// The file dialogs' memory in the per-user folder: separators, folder cutting, reads that leave no
// file behind, and the two filter memories kept apart.
#include "services/dialogmemory.h"

#include "platform/userfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace
{
class DialogMemory : public ::testing::Test
{
protected:
    void SetUp() override { QDir(Platform::UserFolder()).removeRecursively(); }
    void TearDown() override { QDir(Platform::UserFolder()).removeRecursively(); }
    static bool Exists(const char* name)
    {
        return QFileInfo::exists(Platform::UserFolder() + QLatin1Char('/') + QLatin1String(name));
    }
};

TEST_F(DialogMemory, StoresPathsWithSlashesAndCutsToTheFolderOnRequest)
{
    struct Case
    {
        const char* value;
        bool folderOnly;
        const char* stored;
    };
    const Case cases[] = {
        {"C:\\Bilder\\a.jpg", true, "C:/Bilder"},
        {"C:\\Bilder\\a.jpg", false, "C:/Bilder/a.jpg"},
        {"a.jpg", true, "a.jpg"},
        {"/home/u/pics/b.tif", true, "/home/u/pics"},
    };
    for (const Case& c : cases)
    {
        SetLastSaveFormatValue(QString::fromUtf8(c.value), QStringLiteral("lastDialogPath"), c.folderOnly);
        EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastDialogPath")), QString::fromUtf8(c.stored))
            << c.value;
    }
}

TEST_F(DialogMemory, ReadingBeforeTheFirstWriteGivesEmptyTextAndCreatesNoFile)
{
    EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastDialogPath")), QString());
    EXPECT_EQ(ReadLastFileFilter(), QString());
    EXPECT_EQ(ReadLastVideoFileFilter(), QString());
    EXPECT_FALSE(Exists("lastsaveformat.ini"));
    EXPECT_FALSE(Exists("lastfilefilter.ini"));
    EXPECT_FALSE(Exists("lastvideofilefilter.ini"));

    // A missing key of an existing file reads empty as well.
    SetLastSaveFormatValue(QStringLiteral("3"), QStringLiteral("lastSavedFormat"), false);
    EXPECT_EQ(GetLastSaveFormatValue(QStringLiteral("lastDialogPath")), QString());
}

TEST_F(DialogMemory, OpenAndVideoFilterMemoriesStayApart)
{
    WriteLastFileFilter(QStringLiteral("JPEG (*.jpg)"));
    EXPECT_FALSE(Exists("lastvideofilefilter.ini"));
    WriteLastVideoFileFilter(QStringLiteral("QuickTime (*.mov)"));
    EXPECT_EQ(ReadLastFileFilter(), QStringLiteral("JPEG (*.jpg)"));
    EXPECT_EQ(ReadLastVideoFileFilter(), QStringLiteral("QuickTime (*.mov)"));
}
} // namespace
