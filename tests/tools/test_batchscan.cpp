/*
 * Tests the helper functions behind the batch window without opening a window. The file tests run
 * in two steps: ListBatchCandidates collects paths from a temporary folder, then FilterBatchFiles
 * narrows them by a bit mask of picture types and by a text. The remaining tests feed fixed values
 * to the functions for load sizes, status texts, entry titles and progress. No state passes from
 * one test to another.
 */
#include "tools/batch/batchscan.h"

#include "document/picturetypes.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <atomic>

namespace
{
// Cuts each path after its last slash. Without a slash lastIndexOf gives -1, so mid(0) keeps the
// whole string.
QStringList Names(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return names;
}

TEST(BatchScan, FilesAreSortedDescendingAndMatchedByTheirEnd)
{
    QTemporaryDir dir;
    // The mixed case matters: a case-sensitive descending sort would put B.JPG after a.jpg. The
    // two names with double endings show that the last ending decides the type.
    for (const char* name : {"a.jpg", "B.JPG", "c.Jpeg", "x.png.jpg", "x.jpg.png", "notes.txt"})
        ASSERT_TRUE(TestSupport::WriteFile(dir.filePath(QLatin1String(name)), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(TestSupport::WriteFile(dir.filePath(QStringLiteral("sub/d.jpg")), "x"));

    const QStringList flat = ListBatchCandidates(dir.path(), false);
    // Five pictures and notes.txt: the listing does not filter by type, and it leaves out the
    // folder itself.
    EXPECT_EQ(flat.size(), 6);
    // Descending: the list shows the last one at the top, so it reads a, B, c there.
    EXPECT_EQ(Names(FilterBatchFiles(flat, 1, QString())),
              (QStringList{"x.png.jpg", "c.Jpeg", "B.JPG", "a.jpg"}));
    EXPECT_EQ(Names(FilterBatchFiles(flat, 16, QString())), (QStringList{"x.jpg.png"}));
    // 63 sets the six lowest type bits, so both .jpg and .png files pass and just notes.txt drops
    // out.
    EXPECT_EQ(Names(FilterBatchFiles(flat, 63, QString())).size(), 5);

    const QStringList deep = FilterBatchFiles(ListBatchCandidates(dir.path(), true), 1, QString());
    EXPECT_EQ(Names(deep), (QStringList{"x.png.jpg", "d.jpg", "c.Jpeg", "B.JPG", "a.jpg"}));
    EXPECT_TRUE(deep[1].endsWith(QStringLiteral("/sub/d.jpg")));
}

// "alle Bilder" takes every ending of the main window's open dialog, the phone formats to name them;
// each type keeps its own list.
TEST(BatchScan, AllPicturesTakesEveryEndingOfTheOpenDialog)
{
    const QStringList all = BatchExtensions(kAllBatchTypes);
    for (const QString& extension : PictureExtensions())
        EXPECT_TRUE(all.contains(extension)) << extension.toStdString();
    for (const char* extension : {".heic", ".avif", ".webp", ".jpe", ".j2k", ".pgm", ".gif"})
        EXPECT_TRUE(all.contains(QLatin1String(extension))) << extension;
    EXPECT_EQ(BatchExtensions(1), (QStringList{".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp"}));
    EXPECT_EQ(BatchExtensions(2), (QStringList{".tif", ".tiff", ".tif32"}));
    // .jpe is missing from type 1 alone and from all the other types together, so it has to come
    // with the full mask.
    EXPECT_FALSE(BatchExtensions(kAllBatchTypes & ~1).contains(".jpe"));
}

TEST(BatchScan, TheTextFilterLooksAtTheNameFromTheLastSlash)
{
    // The compared part begins with the last slash itself: "/img" therefore matches, while
    // "photos" lies before it. "IMG" matches because case is ignored.
    const QStringList photo{QStringLiteral("/photos/img_0001.jpg")};
    EXPECT_EQ(FilterBatchFiles(photo, 63, QStringLiteral("IMG")).size(), 1);
    EXPECT_EQ(FilterBatchFiles(photo, 63, QStringLiteral("photos")).size(), 0);
    EXPECT_EQ(FilterBatchFiles(photo, 63, QStringLiteral("/img")).size(), 1);
}

TEST(BatchScan, OnlySubfoldersWithoutRecursionGiveNoFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestSupport::WriteFile(dir.filePath(QStringLiteral("one/a.jpg")), "x"));
    EXPECT_TRUE(FilterBatchFiles(ListBatchCandidates(dir.path(), false), 63, QString()).isEmpty());
    EXPECT_EQ(FilterBatchFiles(ListBatchCandidates(dir.path(), true), 63, QString()).size(), 1);
}

// A cancelled listing of the whole disk returns at once.
TEST(BatchScan, ACancelledListingStops)
{
    // Set before the call, so the listing must look at the flag early instead of walking the disk
    // first.
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(ListBatchCandidates(QStringLiteral("/"), true, &cancel).isEmpty());
}

TEST(BatchScan, LargeImagesAreShrunkForTheList)
{
    // 12 megapixels stay as they are, while 16, 24 and 48 shrink, the largest the most: 8000
    // becomes 1800, a factor of 0.225. The square case pins the rounding, one pixel below 2700.
    const struct
    {
        int w, h, ew, eh;
    } cases[] = {{6000, 4000, 2700, 1800},
                 {8000, 6000, 1800, 1350},
                 {4000, 4000, 2699, 2699},
                 {4000, 3000, 4000, 3000}};
    for (const auto& c : cases)
        EXPECT_EQ(BatchLoadSize(c.w, c.h), QSize(c.ew, c.eh)) << c.w << "x" << c.h;
}

TEST(BatchScan, TheRemainingTimeReport)
{
    // The third argument is the time spent so far in milliseconds; the rest is that time / done *
    // remaining. Here 60000 / 2 * 2 gives one minute, and below 50000 / 1 * 3 gives 150 seconds.
    EXPECT_EQ(BatchRemainingTimeText(2, 4, 60000.0),
              QStringLiteral("2/4 abgeschlossen - geschätzte Restzeit: 1 Minute"));
    EXPECT_EQ(BatchRemainingTimeText(2, 4, 61000.0),
              QStringLiteral("2/4 abgeschlossen - geschätzte Restzeit: 1 Minute 1 Sekunde"));
    EXPECT_EQ(BatchRemainingTimeText(1, 4, 50000.0),
              QStringLiteral("1/4 abgeschlossen - geschätzte Restzeit: 2 Minuten 30 Sekunden"));
    EXPECT_EQ(BatchRemainingTimeText(4, 4, 50000.0), QStringLiteral("4/4 abgeschlossen"));
}

// The status names the first five files; a reason that a row of them shares stands once after it.
TEST(BatchScan, TheStatusNamesAReasonOnceForTheFilesThatShareIt)
{
    // An empty reason leaves no brackets behind d.jpg.
    EXPECT_EQ(BatchNotWrittenText({"a.jpg", "b.jpg", "c", "d.jpg"}, {"voll.", "voll.", "kein Bild", ""}),
              QStringLiteral("Nicht geschrieben (4): a.jpg, b.jpg (voll.), c (kein Bild), d.jpg"));
    // The count covers all six files although five are named; the shared reason stands before the
    // ellipsis.
    EXPECT_EQ(BatchLeftOutText({"1", "2", "3", "4", "5", "6"}, QStringList(6, QStringLiteral("kaputt"))),
              QStringLiteral("Ausgelassen, beschädigt oder nicht lesbar (6): 1, 2, 3, 4, 5 (kaputt), …"));
    EXPECT_TRUE(BatchNotWrittenText({}, {}).isEmpty());
}
} // namespace

TEST(BatchScan, EntryTitleAndPreviewProgress)
{
    struct Case
    {
        const char* name;
        bool addExtension;
        const char* title;
    };
    // With the extension kept, the last dot turns into an underscore; otherwise the name ends
    // before that dot. Earlier dots stay, and a name without a dot is unchanged.
    for (const Case& c :
         {Case{"Bild.final.tif", true, "Bild.final_tif"}, Case{"Bild.final.tif", false, "Bild.final"},
          Case{"IMG_0001.jpg", true, "IMG_0001_jpg"}, Case{"ohnepunkt", true, "ohnepunkt"}})
        EXPECT_EQ(BatchEntryTitle(QString::fromUtf8(c.name), c.addExtension), QString::fromUtf8(c.title))
            << c.name;

    // Previews fill the last fifth of the bar, and the index counts from 0: 800 + 200 * 1 / 4 =
    // 850.
    EXPECT_EQ(BatchPreviewProgress(1000, 0, 4), 850);
    EXPECT_EQ(BatchPreviewProgress(1000, 1, 4), 900);
    // One of 250 previews adds 0.08 to 80, which the whole-number result drops.
    EXPECT_EQ(BatchPreviewProgress(100, 0, 250), 80);
}
