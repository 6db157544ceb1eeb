// The history of saved projects and loaded images: numbering, the entry file and its thumbnail,
// copies, limits, validity, reopening, batch mode and clearing.
#include "mainwindow/hdrmainwindow.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "helper/inifile.h"
#include "small_document.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>

namespace
{
using Keys = std::map<QString, QVariant>;

QString WriteJpeg(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // A plain colour that is clearly not grey, which lets a test check that the thumbnail kept its
    // colours.
    image.fill(QColor(90, 140, 200));
    EXPECT_TRUE(image.save(path, "JPEG", 90));
    return path;
}

// Answers message boxes with their no button and file dialogs with Cancel, and counts the latter.
struct ModalAnswers
{
    int fileDialogs = 0;
    // The lambda captures this object, so it must stay where it was created. The answers are cast
    // to int because all returns of the lambda need one type.
    GUI::ScopedModalHook hook{[this](QDialog& dialog)
                              {
                                  if (qobject_cast<QFileDialog*>(&dialog))
                                  {
                                      ++fileDialogs;
                                      return int(QDialog::Rejected);
                                  }
                                  if (qobject_cast<QMessageBox*>(&dialog))
                                      return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
                                  return int(QDialog::Rejected);
                              }};
};

// Each test gets a fresh home folder and its own window. The helpers write entries and the index
// directly, so a test can set up any history, including a damaged one, without saving projects.
class History : public ::testing::Test
{
protected:
    void SetUp() override { MakeWindow(); }
    void TearDown() override
    {
        // The window goes first, while the flags are still as the test left them. Both flags are
        // global to the process and would otherwise carry over into the next test.
        window.reset();
        MP_UI_SetIsProject(1);
        MP_UI_SetBatchMode(0);
    }
    void MakeWindow()
    {
        // Destroys the old window before the new one is constructed; assigning alone would let
        // both exist for a moment.
        window.reset();
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update(
            [](OptionValues& v)
            {
                v.progressBar = 0;
                v.autoSafeBox = false;
            });
        // Asked anew for each window, because the folder depends on the home folder in force when
        // the window is made. It ends with a separator, as file names are appended directly.
        folder = window->historyFolder();
    }
    QString Entry(int n) const { return folder + HDRMainWindow::HistoryEntryFileName(n); }
    QString Thumbnail(int n) const { return folder + QString::asprintf("image_%09d.png", n); }
    void WriteEntry(int n, const Keys& keys, bool withThumbnail = false)
    {
        QDir().mkpath(folder);
        // Settings are merged into an existing file, so keys missing from the map survive a second
        // write. Remove the entry first where that matters.
        QSettings settings(Entry(n), QSettings::IniFormat);
        for (const auto& [key, value] : keys)
            settings.setValue(key, value);
        settings.sync();
        // The picture's contents are never set; the tests care only whether the file exists.
        if (withThumbnail) QImage(4, 3, QImage::Format_RGB32).save(Thumbnail(n));
    }
    void SetIndex(int index)
    {
        QDir().mkpath(folder);
        // The temporary object writes the file when it is destroyed at the end of this statement,
        // so the index is on disk when the function returns.
        QSettings(folder + "index.ini", QSettings::IniFormat).setValue("Index", index);
    }
    int Index() const
    {
        // The window rewrites the index with the same length for every entry.
        return ReadIniFromDisk(folder + "index.ini")->value("Index", 0).toInt();
    }
    // The numbers are padded with zeros, so sorting by name is also sorting by age.
    QStringList EntryFiles() const { return QDir(folder).entryList({"hist_*.ini"}, QDir::Files, QDir::Name); }
    QString ExistingFile(const QString& name)
    {
        const QString path = dir.filePath(name);
        // One byte is enough, since the validity check of the history asks whether the file is
        // there.
        EXPECT_TRUE(TestSupport::WriteFile(path, "x"));
        return path;
    }
    Keys ProjectKeys(const QString& project) const
    {
        // Family 7 is the one this program writes and accepts; tests that need a foreign entry
        // overwrite it with 6.
        return {{"IsProject", true}, {"ProjectPath", project}, {"ProductFamily", 7}, {"Images", 0}};
    }
    Keys ImageKeys(const QStringList& images) const
    {
        Keys keys{{"IsProject", false}, {"ProductFamily", 7}, {"Images", int(images.size())}};
        // Paths are numbered from zero with five digits, so two images become ImagePath_00000 and
        // ImagePath_00001. The order matters when copies are looked for.
        for (int k = 0; k < images.size(); ++k)
            keys[QString::asprintf("ImagePath_%05d", k)] = images[k];
        return keys;
    }

    TestSupport::FreshHome home;
    QTemporaryDir dir;
    std::unique_ptr<HDRMainWindow> window;
    QString folder;
};
} // namespace

// The thumbnail's path is derived from the entry's by changing the last component alone. A plain
// replacement over the whole path would also hit a user folder such as hist_x.ini and point to a
// file that does not exist.
TEST(HistoryFiles, ThumbnailPathRewritesOnlyTheFileName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/a/History/hist_000000003.ini", "/home/a/History/image_000000003.png"},
        // Folders named like entries stay as they are, in any letter case.
        {"/home/hist_x.ini/History/hist_000000012.ini", "/home/hist_x.ini/History/image_000000012.png"},
        {"/home/HIST_Y.INI/History/hist_000000001.ini", "/home/HIST_Y.INI/History/image_000000001.png"},
        {"C:\\Users\\hist_z\\History\\hist_000000007.ini", "C:\\Users\\hist_z\\History\\image_000000007.png"},
    };
    for (const auto& [entry, thumbnail] : cases)
        EXPECT_EQ(HDRMainWindow::HistoryThumbnailPath(entry), thumbnail) << entry;
}

TEST_F(History, ReadersGiveTheirDefaultsForMissingKeysAndFiles)
{
    // Entry 1 exists but lacks most keys and has a gap in its images, while entry 99 has no file
    // at all. Both must give the same defaults.
    WriteEntry(1, {{"Images", 3}, {"ImagePath_00000", "a.jpg"}, {"ImagePath_00002", "c.jpg"}});
    for (const QString& entry : {Entry(1), Entry(99)})
    {
        EXPECT_EQ(HDRMainWindow::readHistoryDateTime(entry), ", ");
        EXPECT_EQ(HDRMainWindow::readHistoryDayNumber(entry), 134217727);
        EXPECT_EQ(HDRMainWindow::readHistoryCameraData(entry), "");
        EXPECT_EQ(HDRMainWindow::readHistoryWidth(entry), -1);
        EXPECT_EQ(HDRMainWindow::readHistoryHeight(entry), -1);
        EXPECT_EQ(HDRMainWindow::readHistoryProjectPath(entry), "");
    }
    // The defaults differ on purpose of use: a missing count reads as 1, yet the list of paths of
    // the same missing file is empty, so the count is no bound for indexing that list.
    EXPECT_EQ(HDRMainWindow::readHistoryImageCount(Entry(99)), 1);
    EXPECT_EQ(HDRMainWindow::readHistoryImagePaths(Entry(99)), QStringList());
    // The gap becomes an empty string rather than being skipped, so "c.jpg" keeps its position 2.
    EXPECT_EQ(HDRMainWindow::readHistoryImagePaths(Entry(1)), QStringList({"a.jpg", "", "c.jpg"}));
}

// A loaded image writes entry 1 with its thumbnail; reopening it loads the image again without an
// entry of its own, and loading the same image anew replaces the older entry.
TEST_F(History, ImageEntriesAreNumberedReopenedAndReplaced)
{
    ModalAnswers modal;
    const QString photo = WriteJpeg(dir.filePath("photo.jpg"), 900, 600);
    ASSERT_FALSE(QFile::exists(folder + "index.ini"));
    window->loadExposureLatitude({photo});
    ASSERT_NE(window->exposureSeries(), nullptr);

    EXPECT_EQ(Index(), 1);
    ASSERT_EQ(EntryFiles(), QStringList({"hist_000000001.ini"}));
    const QSettings entry(Entry(1), QSettings::IniFormat);
    EXPECT_FALSE(entry.value("IsProject").toBool());
    EXPECT_FALSE(entry.contains("ProjectPath"));
    EXPECT_EQ(entry.value("ProductFamily").toInt(), 7);
    EXPECT_EQ(entry.value("Images").toInt(), 1);
    EXPECT_EQ(entry.value("ImagePath_00000").toString(), photo);
    // Stored as a Julian day, a plain number that can be compared without parsing the localised
    // date text beside it.
    EXPECT_EQ(entry.value("NumberOfDay").toLongLong(), QDate::currentDate().toJulianDay());
    EXPECT_EQ(entry.value("Date").toString(),
              QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
    EXPECT_EQ(entry.value("CameraData").toString(), "Unknown");
    EXPECT_EQ(entry.value("Width").toInt(), 900);
    EXPECT_EQ(entry.value("Height").toInt(), 600);

    // About 50,000 pixels in the shape of the picture on screen.
    int w = 0;
    int h = 0;
    ASSERT_NE(window->getDisplayedImage(w, h), nullptr);
    const QImage thumbnail(Thumbnail(1));
    ASSERT_FALSE(thumbnail.isNull());
    // No file under this other ending may stay behind once the thumbnail has been written.
    EXPECT_FALSE(QFile::exists(folder + "image_000000001.pn8"));
    // Dividing both sides by s keeps the shape. A picture shown at 900 × 600 has s ≈ 3.29 and
    // gives 273 × 182, or 49,686 pixels; cutting to whole pixels is why the check below asks for
    // slightly less than 50,000.
    const float s = std::sqrt(float(w) * float(h) / 50000.0f);
    EXPECT_EQ(thumbnail.size(), QSize(int(float(w) / s), int(float(h) / s)));
    EXPECT_GT(thumbnail.width() * thumbnail.height(), 49000);
    EXPECT_TRUE(thumbnail.allGray() == false);

    ASSERT_TRUE(window->newProject());
    ASSERT_EQ(window->exposureSeries(), nullptr);
    window->loadHistoryEntry(Entry(1));
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->GetExposure(0)->GetFilePath(), photo);
    EXPECT_EQ(Index(), 1);
    // Reopening an image entry must leave this flag at 1, since with 0 the window would write no
    // entry for images loaded later.
    EXPECT_EQ(MP_UI_GetIsProject(), 1);

    window->loadExposureLatitude({photo});
    EXPECT_EQ(Index(), 2);
    // The second load gets number 2 before the copy is looked for, so the older entry 1 is the one
    // that goes and the numbering is not reused.
    EXPECT_EQ(EntryFiles(), QStringList({"hist_000000002.ini"}));
}

TEST_F(History, SavingOneProjectTwiceLeavesTheNewerEntryAndTheOlderThumbnail)
{
    ModalAnswers modal;
    TestSupport::LoadSmallDocument(*window, 3);
    ASSERT_TRUE(window->exposureSeries()->CalcHDR(true, true));
    window->setProjectPath(dir.filePath("p.velorinProject"));
    window->saveProject();
    // The second save makes entry 2 and removes entry 1 as its copy, but the thumbnail of entry 1
    // stays on disk.
    window->saveProject();
    EXPECT_EQ(EntryFiles(), QStringList({"hist_000000002.ini"}));
    EXPECT_EQ(Index(), 2);
    const QSettings entry(Entry(2), QSettings::IniFormat);
    EXPECT_TRUE(entry.value("IsProject").toBool());
    EXPECT_EQ(entry.value("ProjectPath").toString(), dir.filePath("p.velorinProject"));
    EXPECT_EQ(entry.value("Width").toInt(), 24);
    int w = 0;
    int h = 0;
    // Thumbnails are made from the displayed picture, so they are checked only where there is one.
    if (window->getDisplayedImage(w, h))
    {
        EXPECT_TRUE(QFile::exists(Thumbnail(1)));
        EXPECT_TRUE(QFile::exists(Thumbnail(2)));
    }
    // A project and the same images as an image entry are not copies.
    QStringList projects;
    window->CreateHistoryLists(&projects, nullptr, true, true, false);
    EXPECT_EQ(projects, QStringList({Entry(2)}));
}

TEST_F(History, CopiesHaveTheSameKindProjectAndImagesInTheSameOrder)
{
    const QString a = "/photos/a.jpg";
    const QString b = "/photos/b.jpg";
    const Keys reference = ImageKeys({a, b});
    struct Case
    {
        const char* what;
        Keys older;
        bool removed;
    };
    // A project entry with the very same image list, which shows that the kind is compared as well
    // as the images.
    Keys project = ProjectKeys("/p.velorinProject");
    project["Images"] = 2;
    project["ImagePath_00000"] = a;
    project["ImagePath_00001"] = b;
    const Case cases[] = {
        {"same images", ImageKeys({a, b}), true},
        {"other order", ImageKeys({b, a}), false},
        {"letter case", ImageKeys({a, "/photos/B.jpg"}), false},
        {"fewer images", ImageKeys({a}), false},
        {"a project with the same images", project, false},
    };
    for (const Case& c : cases)
    {
        WriteEntry(3, c.older, true);
        WriteEntry(5, reference);
        SetIndex(5);
        // Compares the older entries with number 5. The missing number 4 must not end the search
        // before entry 3 is reached.
        window->removeDuplicateHistoryEntries(5);
        EXPECT_EQ(QFile::exists(Entry(3)), !c.removed) << c.what;
        EXPECT_TRUE(QFile::exists(Entry(5))) << c.what;
        // Removing a copy leaves its thumbnail, in contrast to the clean-up by limits, which
        // deletes both.
        EXPECT_TRUE(QFile::exists(Thumbnail(3))) << c.what;
        // Clears the older entry when it was kept, so the next case does not merge its keys into
        // this file.
        QFile::remove(Entry(3));
    }
}

TEST_F(History, OnlyValidEntriesOfThisFamilyAreListedOldestFirst)
{
    const QString project = ExistingFile("p.velorinProject");
    const QString image = ExistingFile("i.jpg");
    Keys noFamily = ProjectKeys(project);
    noFamily.erase("ProductFamily");
    Keys otherFamily = ImageKeys({image});
    otherFamily["ProductFamily"] = 6;
    Keys noImagesKey = ImageKeys({image});
    noImagesKey.erase("Images");
    Keys noKind = ProjectKeys(project);
    noKind.erase("IsProject");
    // Valid in itself, but numbering starts at 1, so entry 0 must not appear in the list.
    WriteEntry(0, ProjectKeys(project));
    WriteEntry(1, ProjectKeys(project));
    // An image entry with a count of 0 is valid, whereas entry 7, where the count is missing
    // altogether, is not.
    WriteEntry(2, ImageKeys({}));
    WriteEntry(3, noFamily);
    WriteEntry(4, otherFamily);
    WriteEntry(5, ProjectKeys(dir.filePath("gone.velorinProject")));
    // One missing image is enough to make the whole entry invalid, even though the other one
    // exists.
    WriteEntry(6, ImageKeys({image, dir.filePath("gone.jpg")}));
    WriteEntry(7, noImagesKey);
    WriteEntry(8, noKind);
    WriteEntry(9, ImageKeys({image}));
    WriteEntry(10, ProjectKeys(project));
    SetIndex(10);

    // Results are appended: the text already in the list must survive, so callers who want a fresh
    // list have to clear it themselves.
    QStringList projects{"kept"};
    QStringList images;
    window->CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_EQ(projects, QStringList({"kept", Entry(1), Entry(10)}));
    EXPECT_EQ(images, QStringList({Entry(2), Entry(9)}));

    QStringList none;
    // With projects switched off, their list stays empty although it was passed in, and a null
    // list for the images is accepted although images are asked for.
    window->CreateHistoryLists(&none, nullptr, false, true, true);
    EXPECT_TRUE(none.isEmpty());

    // An entry of another family is never reopened.
    ModalAnswers modal;
    window->loadHistoryEntry(Entry(4));
    EXPECT_EQ(window->exposureSeries(), nullptr);
    EXPECT_EQ(modal.fileDialogs, 0);
}

TEST_F(History, AnImageEntryWithoutImagesReopensWithTheOpenDialog)
{
    ModalAnswers modal;
    WriteEntry(1, ImageKeys({}));
    SetIndex(1);
    window->loadHistoryEntry(Entry(1));
    // Having no path to load, the window asks for a file. The hook cancels, and a cancelled dialog
    // must neither leave the flag at 0 nor write an entry.
    EXPECT_EQ(modal.fileDialogs, 1);
    EXPECT_EQ(MP_UI_GetIsProject(), 1);
    EXPECT_EQ(Index(), 1);
}

// The per-user folder lies in a folder whose name looks like an entry: the clean-up still deletes
// the thumbnail beside the entry.
TEST_F(History, LimitsDropTheOldestValidProjectsWithTheirThumbnails)
{
    const QByteArray oldHome = qgetenv("HOME");
    const QString user = dir.filePath("Hist_Fotos.INI");
    ASSERT_TRUE(QDir().mkpath(user));
    // The window picks up its folder from HOME while it is constructed, so the variable is changed
    // just for that call and restored at once for the rest of the process.
    qputenv("HOME", user.toLocal8Bit());
    MakeWindow();
    qputenv("HOME", oldHome);
    ASSERT_TRUE(folder.startsWith(user));

    const QString project = ExistingFile("p.velorinProject");
    const QString image = ExistingFile("i.jpg");
    Keys otherFamily = ProjectKeys(project);
    otherFamily["ProductFamily"] = 6;
    WriteEntry(1, otherFamily, true);
    // Exactly 100 valid projects, followed by 250 image entries. Entry 1 belongs to another family
    // and does not count towards either number.
    for (int n = 2; n <= 101; ++n)
        WriteEntry(n, ProjectKeys(project), true);
    for (int n = 102; n <= 351; ++n)
        WriteEntry(n, ImageKeys({image}), true);
    SetIndex(351);

    // A path not used by other entries, so nothing is removed as a copy and any deletion comes
    // from the limit.
    window->setProjectPath(ExistingFile("new.velorinProject"));
    window->addHistoryEntry(true);
    EXPECT_EQ(Index(), 352);
    EXPECT_TRUE(QFile::exists(Entry(1)));
    EXPECT_TRUE(QFile::exists(Thumbnail(1)));
    // The new project is the 101st valid one, so the oldest valid one goes, which is entry 2 and
    // not the foreign entry 1. That leaves 1 + 100 + 250 files.
    EXPECT_FALSE(QFile::exists(Entry(2)));
    EXPECT_FALSE(QFile::exists(Thumbnail(2)));
    EXPECT_TRUE(QFile::exists(Entry(3)));
    EXPECT_EQ(EntryFiles().size(), 1 + 100 + 250);
}

TEST_F(History, BatchModeAndReopeningWriteNothing)
{
    TestSupport::LoadSmallDocument(*window, 3);
    window->setProjectPath(ExistingFile("p.velorinProject"));
    // Two separate conditions suppress an entry: batch mode, tried here with a project, and a
    // cleared project flag, tried below with images.
    MP_UI_SetBatchMode(1);
    window->addHistoryEntry(true);
    MP_UI_SetBatchMode(0);
    MP_UI_SetIsProject(0);
    window->addHistoryEntry(false);
    MP_UI_SetIsProject(1);
    // Stronger than finding no entries: even the folder must not have been created.
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(History, ClearingRestartsTheNumberingAtOne)
{
    window->setProjectPath(ExistingFile("p.velorinProject"));
    window->addHistoryEntry(true);
    // A different project, as saving the same one again would replace the first entry instead of
    // adding to it.
    window->setProjectPath(ExistingFile("q.velorinProject"));
    window->addHistoryEntry(true);
    ASSERT_EQ(Index(), 2);
    window->clearHistoryFolder();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    window->addHistoryEntry(true);
    // The count restarts because clearing removes the index file along with the entries.
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(EntryFiles(), QStringList({"hist_000000001.ini"}));
}

// The index is outside input: a huge one is neither walked number by number nor overflowed, and
// one below the entries present never overwrites them.
TEST_F(History, ADamagedIndexFollowsTheEntriesPresent)
{
    const QString project = ExistingFile("p.velorinProject");
    const struct
    {
        int index;
        int next;
    } cases[] = {{2147483647, 4}, {999999999, 4}, {0, 4}, {-7, 4}, {9, 10}};
    for (const auto& c : cases)
    {
        // Removes the entry written by the previous case, which would otherwise count as present
        // and change the expected number.
        window->clearHistoryFolder();
        WriteEntry(1, ProjectKeys(ExistingFile("a.velorinProject")));
        WriteEntry(3, ProjectKeys(ExistingFile("b.velorinProject")));
        SetIndex(c.index);
        window->setProjectPath(project);
        window->addHistoryEntry(true);
        EXPECT_EQ(Index(), c.next) << c.index;
        EXPECT_TRUE(QFile::exists(Entry(1))) << c.index;
        EXPECT_TRUE(QFile::exists(Entry(3))) << c.index;
        EXPECT_TRUE(QFile::exists(Entry(c.next))) << c.index;
        QStringList projects;
        window->CreateHistoryLists(&projects, nullptr, true, false, true);
        // The gap at number 2 neither ends the listing nor gets filled by the new entry.
        EXPECT_EQ(projects, QStringList({Entry(1), Entry(3), Entry(c.next)})) << c.index;
    }
}

// The settings library answers a file it has read from memory while the file's size and time stamp
// look unchanged: an index rewritten with the same length within one tick of the file system's
// clock (a coarse one, or another instance of the program writing just before) is read from the
// disk all the same, and the newest entry is listed.
TEST_F(History, AnIndexRewrittenUnderTheSameSizeAndTimeStampIsReadFromTheDisk)
{
    const QString project = ExistingFile("p.velorinProject");
    window->setProjectPath(project);
    window->addHistoryEntry(true);
    // This read also gives the settings library the chance to remember the file with index 1,
    // which the rewritten file below must overcome.
    ASSERT_EQ(window->readHistoryIndex(), 1);
    const QString index = folder + "index.ini";
    const QDateTime stamp = QFileInfo(index).lastModified();
    const QByteArray before = TestSupport::ReadFile(index);

    WriteEntry(2, ProjectKeys(ExistingFile("q.velorinProject")));
    QByteArray after = before;
    after.replace("Index=1", "Index=2");
    // The method rests on an unchanged length; a change from 9 to 10, for instance, would be
    // noticed by size alone.
    ASSERT_EQ(after.size(), before.size());
    ASSERT_TRUE(TestSupport::WriteFile(index, after));
    {
        QFile file(index);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Puts the old time stamp back, so size and time both match the earlier file. The block
        // closes the file before the index is read again.
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(window->readHistoryIndex(), 2);
    QStringList projects;
    window->CreateHistoryLists(&projects, nullptr, true, false, false);
    // Entry 2 lies above the old index, so it is listed only if the new index was really read.
    EXPECT_EQ(projects, QStringList({Entry(1), Entry(2)}));
}

// An index written from outside and read just before the program rewrites it: both writes fall
// within one millisecond often enough that some rounds would read the old index back.
TEST_F(History, QuickRewritesOfTheIndexAreReadBackAtOnce)
{
    const QString project = ExistingFile("p.velorinProject");
    window->setProjectPath(project);
    // The clash depends on timing, so one round proves little; 200 rounds make it likely to occur,
    // and the ASSERTs stop at the first failing round.
    for (int round = 0; round < 200; ++round)
    {
        window->clearHistoryFolder();
        WriteEntry(7, ProjectKeys(ExistingFile("q.velorinProject")));
        // Written as plain bytes, past the settings library, the way another program would do it.
        ASSERT_TRUE(TestSupport::WriteFile(folder + "index.ini", "[General]\nIndex=7\n"));
        QStringList projects;
        // Listing reads index 7 right before the entry below raises it to 8. Both numbers have one
        // digit, so the file keeps its length and a remembered 7 could be returned.
        window->CreateHistoryLists(&projects, nullptr, true, false, false);
        window->addHistoryEntry(true);
        ASSERT_EQ(window->readHistoryIndex(), 8) << "round " << round;
        projects.clear();
        window->CreateHistoryLists(&projects, nullptr, true, false, false);
        ASSERT_EQ(projects, QStringList({Entry(7), Entry(8)})) << "round " << round;
    }
}
