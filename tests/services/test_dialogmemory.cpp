// The file dialogs' memory in the per-user folder: separators, folder cutting, reads that leave no
// file behind, and the two filter memories kept apart.
#include "services/dialogmemory.h"

#include "platform/userfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

// Each folder in line counts only where it exists: a remembered folder that is gone, or that a save
// into a missing folder left, gives way to the photo's folder, as on the first save.
TEST_F(DialogMemory, TheStartFolderIsTheFirstThatExists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString options = dir.filePath("options"), remembered = dir.filePath("remembered"),
                  photos = dir.filePath("photos"), gone = dir.filePath("gone");
    for (const QString& folder : {options, remembered, photos})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile(dir.filePath("plain")).open(QIODevice::WriteOnly));
    const QString photo = photos + "/photo.jpg";
    struct Case
    {
        QString options, remembered, photo, expected;
    };
    const Case cases[] = {
        {options, remembered, photo, options},
        {"", remembered, photo, remembered},
        {"", "", photo, photos},
        {"", gone, photo, photos},
        {"", dir.filePath("plain"), photo, photos},
        {gone, remembered, photo, photos}, // the options' folder stands for the remembered one
        {"", gone, "", QDir::homePath()},
        {"", gone, gone + "/photo.jpg", QDir::homePath()},
    };
    for (const Case& c : cases)
    {
        SetLastSaveFormatValue(c.remembered, QStringLiteral("lastDialogPath"), false);
        EXPECT_EQ(ProposedDialogFolder(c.options, c.photo), c.expected)
            << c.options.toStdString() << " | " << c.remembered.toStdString() << " | "
            << c.photo.toStdString();
    }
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
