// Undo points of the main window and the timeline dock that shows them: the folders a point
// writes, taking back, deleting and renumbering, the limits, notes and the dock's title.
#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/hdrtimelinedock.h"

#include "../support/test_support.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrexposurelabel.h"
#include "gui/modalseam.h"
#include "looks/processing.h"
#include "services/iproject.h"
#include "services/programsettings.h"
#include "small_document.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace
{
using TestSupport::ReadFile;
using TestSupport::UserFolderPrefix;
using TestSupport::WriteText;

// Runs a real main window in a fresh home folder. The free disk space comes from m_freeGB instead
// of the disk, and the process-wide settings the tests change are saved in SetUp and restored in
// TearDown.
class UndoPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldUndoSave = MP_UI_GetUndoSave();
        m_oldCompression = MP_UI_GetFileCompression();
        // Installed before the window exists, so the dock does not see the real disk. The lambda
        // holds this fixture's pointer, which is why TearDown must replace it.
        HDRTimelineDockWidget::setFreeSpaceQuery([this](const QString&) { return m_freeGB; });
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        m_window->optionsWindow()->options().update(
            [](OptionValues& v)
            {
                v.progressBar = 0;
                v.undoSafetyMem = 1.0;
            });
    }
    void TearDown() override
    {
        // The window goes first, while the query it may still use is valid; only then is the query
        // dropped and the settings restored.
        m_window.reset();
        HDRTimelineDockWidget::setFreeSpaceQuery({});
        MP_UI_SetUndoSave(m_oldUndoSave);
        MP_UI_SetFileCompression(m_oldCompression);
        MP_UI_SetResultModified(0);
    }
    HDRTimelineDockWidget& Dock() { return *m_window->timelineDock(); }

    // A series of one exposure whose correction map holds `value`, and a picture on screen of
    // the series' current size.
    void LoadDocument(std::int16_t value)
    {
        TestSupport::LoadSmallDocument(*m_window, value);
        // An ASSERT inside the helper only leaves the helper, so its failure has to be checked
        // here before the series is used.
        if (HasFatalFailure()) return;
        CExposureSeries* series = m_window->exposureSeries();
        const int w = series->CurrentWidth();
        const int h = series->CurrentHeight();
        // Three 16-bit channels per pixel. Without this picture saveUndo would write the project
        // but no preview, thumbnail, text or dock entry.
        std::vector<std::uint16_t> picture(std::size_t(w) * h * 3, std::uint16_t(0xC000));
        ASSERT_TRUE(PrepareProcessingBuffer(picture.data(), w, h, w, h, false));
    }
    int DocumentValue() const
    {
        // The tests load values from 5 to 8, so -1 cannot be mistaken for a document.
        const CExposureSeries* series = m_window->exposureSeries();
        if (!series || series->GetCount() != 1) return -1;
        return series->GetExposure(0)->m_pCorrectionMap[0];
    }
    // Undo folders made by hand: "temp<i>/" with a marker file, a preview and a text, and their
    // entries in the dock.
    void MakePoints(int count)
    {
        // 160 * 120 * 3 = 57600 values of mid grey, the size of one dock thumbnail.
        std::vector<std::uint16_t> thumbnail(160 * 120 * 3, 0x8000);
        for (int i = 0; i < count; ++i)
        {
            const QString folder = UserFolderPrefix() + QString("temp%1/").arg(i);
            // The marker keeps the original number and moves with its folder, so after a
            // renumbering it tells which point a folder really holds.
            WriteText(folder + "marker", QByteArray::number(i));
            WriteText(folder + "undo.png", "png");
            WriteText(folder + "datetime.ini", "[General]\ndatetime=p" + QByteArray::number(i) + "\n");
            Dock().addEntry(thumbnail.data(), 160, 120, i, QString("p%1").arg(i), i == count - 1);
        }
        // The entries were added to the dock directly, so the window has to be told its level. The
        // level is the index of the newest point: four points give 3.
        m_window->setUndoLevel(count - 1);
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_dir;
    // Read anew at each query, so a test can change the free space while the window runs.
    double m_freeGB = 500.0;
    std::unique_ptr<HDRMainWindow> m_window;
    int m_oldUndoSave = 0;
    int m_oldCompression = 0;
};

TEST(UndoRules, IconsPreviewSizesAndFolderNames)
{
    // The level counts from 0 and the icon from 1, so level 8 gives 09. From level 10 on the icon
    // stays at "10p", and -1, no point at all, gives the plain one.
    const struct
    {
        int level;
        const char* icon;
    } icons[] = {{-1, "UndoLaden"},  {0, "UndoLaden01"},   {8, "UndoLaden09"},
                 {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {42, "UndoLaden10p"}};
    for (const auto& c : icons)
        EXPECT_EQ(HDRMainWindow::UndoLevelIconName(c.level), c.icon) << c.level;

    int pw = 0;
    int ph = 0;
    // 384 is a fifth of 1920, and 288 is three quarters of 384.
    HDRMainWindow::UndoPreviewSizeForScreen(1920, pw, ph);
    EXPECT_EQ(pw, 384);
    EXPECT_EQ(ph, 288);

    const struct
    {
        // Picture size, then the expected size inside a box of 384 x 288. For 6000 x 4000 the
        // width decides, 384 / 6000 = 0.064 and 4000 * 0.064 = 256; for 3000 x 6000 the height
        // does, 288 / 6000 = 0.048 and 3000 * 0.048 = 144.
        int w, h, fw, fh;
    } fits[] = {
        {6000, 4000, 384, 256}, // shrunk until it fits, the aspect kept
        {3000, 6000, 144, 288},
        {100, 50, 100, 50}, // never enlarged
        {384, 288, 384, 288},
    };
    for (const auto& c : fits)
    {
        int fw = 0;
        int fh = 0;
        HDRMainWindow::FitUndoPreview(c.w, c.h, 384, 288, fw, fh);
        EXPECT_EQ(fw, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(fh, c.fh) << c.w << "x" << c.h;
    }

    // The whole name has to be a lower-case "temp" followed by digits only. clearUndo deletes
    // folders, so a looser match would take other folders of the user with it.
    for (const char* name : {"temp0", "temp12", "temp49999"})
        EXPECT_TRUE(HDRMainWindow::IsUndoFolderName(name)) << name;
    for (const char* name : {"temp", "Contemporary", "temp3x", "mytemp1", "Temp1", "temp-1"})
        EXPECT_FALSE(HDRMainWindow::IsUndoFolderName(name)) << name;
}

TEST(TimelineRules, TitlesAndPointsToRemove)
{
    // 25 characters are still shown whole; from 26 on the first 22 and three dots remain, which is
    // again 25.
    EXPECT_EQ(HDRTimelineDockWidget::ShortTitle(QString(25, 'a')), QString(25, 'a'));
    EXPECT_EQ(HDRTimelineDockWidget::ShortTitle(QString(26, 'a')), QString(22, 'a') + "...");

    // The sizes are written with the interface language's decimal separator.
    const QString before = ProgramSettings::instance()->m_sLocale;
    const std::pair<const char*, char> separators[] = {{"de_DE", ','}, {"fr_FR", ','}, {"en_GB", '.'}};
    for (const auto& [locale, point] : separators)
    {
        SCOPED_TRACE(locale);
        ProgramSettings::instance()->m_sLocale = QString::fromLatin1(locale);
        // The expected text is written with dots and then converted; the only dots in it are the
        // decimal ones, so replacing them all is right.
        EXPECT_EQ(HDRTimelineDockWidget::InfoSuffix(3, 0.45, 120.33),
                  QString::fromUtf8(" - 3 Undo-Einträge - 0.45 GB (120.33 GB verfügbar)")
                      .replace(QLatin1Char('.'), QLatin1Char(point)));
        // A free space of -1 means unknown: the bracket is left out and the space before it stays.
        // One point takes the singular.
        EXPECT_EQ(HDRTimelineDockWidget::InfoSuffix(1, 0.45, -1.0),
                  QString(" - 1 Undo-Eintrag - 0.45 GB ").replace(QLatin1Char('.'), QLatin1Char(point)));
        // Without points there is no suffix, whatever the sizes are.
        EXPECT_EQ(HDRTimelineDockWidget::InfoSuffix(0, 0.45, 120.33), "");
    }
    // The settings object is shared by the whole process, so the locale is put back for later
    // tests.
    ProgramSettings::instance()->m_sLocale = before;

    const struct
    {
        // `last` is the highest index, so there are last + 1 points: 6 means seven, two more than
        // the five allowed. In the third case four points share 1.0, each 0.25; 2.0 - 1.0 = 1.0 is
        // missing, so 1.0 / 0.25 = 4 have to go. -1 means nothing is to be removed.
        double size, free;
        int last, maxPoints;
        double minFree;
        int expected;
    } cases[] = {
        {1.0, 10.0, 6, 5, 2.0, 2},  // seven points, five allowed
        {1.0, 10.0, 3, 5, 2.0, -1}, // within both limits
        {1.0, 1.0, 3, 50, 2.0, 4},  // 1 GiB missing at 0.25 GiB a point
        {1.0, 1.0, 0, 50, 2.0, -1}, // a single point is never removed
        {1.0, -1.0, 9, 5, 2.0, -1}, // free space unknown
        {0.0, 10.0, 9, 5, 2.0, -1}, // nothing on disk
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRTimelineDockWidget::PointsToRemove(c.size, c.free, c.last, c.maxPoints, c.minFree),
                  c.expected)
            << c.size << " " << c.free << " " << c.last << " " << c.maxPoints;
}

// A point's thumbnail is the first 115,200 bytes of its "undo.dat" (160 x 120 RGB48, little
// endian); bytes beyond are left, and a file too short to hold one keeps the entry black.
TEST(TimelineRules, ThumbnailIsTheFilesFirstBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    QByteArray picture(115200, Qt::Uninitialized);
    // i * 7 alone would repeat after 256 bytes. The slowly growing i / 251 breaks this, so byte
    // 256 is 1 where byte 0 is 0, and a shifted read shows up.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7 + i / 251);
    std::vector<std::uint16_t> expected(57600);
    // The low byte comes first: bytes 0 and 7 give 0x0700. The casts to unsigned keep a negative
    // char from setting the high bits.
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] =
            std::uint16_t(std::uint8_t(picture[int(2 * i)]) | std::uint8_t(picture[int(2 * i + 1)]) << 8);
    const std::vector<std::uint16_t> black(57600, 0);
    const struct
    {
        QByteArray contents;
        bool shown;
    } cases[] = {
        {picture, true},
        {picture + QByteArray(1, 'x'), true},
        {picture + QByteArray(4096, 'x'), true},
        {picture.left(115199), false},
        {QByteArray(), false},
    };
    for (const auto& c : cases)
    {
        WriteText(folder + "undo.dat", c.contents);
        // Starts with a wrong size and non-zero values, so the comparison also proves that
        // ReadPoint resizes and overwrites what it is given, even for an empty file.
        std::vector<std::uint16_t> thumbnail(3, 1);
        QString text;
        HDRTimelineDockWidget::ReadPoint(folder, thumbnail, text);
        EXPECT_TRUE(thumbnail == (c.shown ? expected : black)) << c.contents.size();
    }
}

TEST_F(UndoPoints, APointHoldsItsProjectPicturesAndText)
{
    LoadDocument(5);
    m_window->saveUndo();
    const QString folder = UserFolderPrefix() + "temp0/";
    EXPECT_EQ(m_window->undoLevel(), 0);
    EXPECT_TRUE(m_window->getUndoAct->isEnabled());
    EXPECT_EQ(m_window->getUndoAct->icon().name(), "UndoLaden01");
    EXPECT_TRUE(QFileInfo(folder + "undo.velorinProject").isFile());
    EXPECT_TRUE(QFileInfo(folder + "undo.velorindata").isDir());
    EXPECT_TRUE(QFileInfo(folder + "undo.png").isFile());
    EXPECT_FALSE(QFileInfo::exists(folder + "undo.pn8"));
    // The size is asked of a separate process, so it is what has reached the file and not data
    // this process still holds in a buffer.
    QProcess stat;
    stat.start("stat", {"-c", "%s", folder + "undo.dat"});
    ASSERT_TRUE(stat.waitForFinished(60000));
    EXPECT_EQ(stat.readAllStandardOutput().trimmed(), "115200");
    const QString text =
        QSettings(folder + "datetime.ini", QSettings::IniFormat).value("datetime").toString();
    EXPECT_TRUE(text.contains(" - ")) << text.toStdString();
    // The point's project carries no undo points of its own, and the document keeps its path.
    EXPECT_FALSE(QFileInfo::exists(folder + "undo.velorindata/timeline.ini"));
    // Writing the point saves a project under another path, and that path must not become the
    // document's own.
    EXPECT_TRUE(m_window->projectPath().isEmpty());
    EXPECT_EQ(Dock().entryCount(), 1);
    EXPECT_EQ(Dock().entryText(0), text);
    EXPECT_TRUE(Dock().isEntrySelected(0));
    EXPECT_TRUE(m_window->timelineWindowAct->isChecked());
    EXPECT_EQ(m_window->changeCount(), 2);

    // Ten more points after level 0 lead to level 10 and eleven entries, just past the last icon
    // with a number of its own.
    for (int i = 1; i <= 10; ++i)
        m_window->saveUndo();
    EXPECT_EQ(m_window->undoLevel(), 10);
    EXPECT_EQ(m_window->getUndoAct->icon().name(), "UndoLaden10p");
    EXPECT_EQ(Dock().entryCount(), 11);
    EXPECT_EQ(Dock().newestUndoIndex(), 10);
    EXPECT_TRUE(Dock().isEntrySelected(10));
    EXPECT_FALSE(Dock().isEntrySelected(9));
}

TEST_F(UndoPoints, WithoutAPictureOnScreenThePointGetsOnlyItsProject)
{
    LoadDocument(5);
    // Takes away the picture that LoadDocument has put on screen; the document itself stays.
    FreeProcessingBuffers();
    m_window->saveUndo();
    const QString folder = UserFolderPrefix() + "temp0/";
    // The level rises even though the dock gets no entry, so the level and the number of entries
    // can differ.
    EXPECT_EQ(m_window->undoLevel(), 0);
    EXPECT_TRUE(QFileInfo(folder + "undo.velorinProject").isFile());
    for (const char* name : {"undo.png", "undo.dat", "datetime.ini"})
        EXPECT_FALSE(QFileInfo::exists(folder + name)) << name;
    EXPECT_EQ(Dock().entryCount(), 0);
}

TEST_F(UndoPoints, TakingBackRestoresTheNewestPointAndKeepsTheOthers)
{
    LoadDocument(5);
    m_window->saveUndo();
    LoadDocument(6);
    m_window->saveUndo();
    // The value 7 is not saved as a point, so taking back goes to 6 and then to 5.
    LoadDocument(7);
    m_window->setProjectPath(m_dir.filePath("mine.velorinProject"));
    ASSERT_EQ(Dock().entryCount(), 2);
    const QString firstText = Dock().entryText(0);

    m_window->getUndo();
    EXPECT_EQ(DocumentValue(), 6);
    EXPECT_EQ(m_window->undoLevel(), 0);
    EXPECT_EQ(Dock().entryCount(), 1);
    EXPECT_EQ(Dock().entryText(0), firstText);
    EXPECT_EQ(Dock().newestUndoIndex(), 0);
    EXPECT_FALSE(QFileInfo::exists(UserFolderPrefix() + "temp1"));
    // The point was read from its own project file, yet the window keeps the path the user gave
    // the document.
    EXPECT_EQ(m_window->projectPath(), m_dir.filePath("mine.velorinProject"));

    m_window->getUndo();
    EXPECT_EQ(DocumentValue(), 5);
    // With the last point gone the level is -1, the action is disabled and the timeline's menu
    // action is unchecked.
    EXPECT_EQ(m_window->undoLevel(), -1);
    EXPECT_FALSE(m_window->getUndoAct->isEnabled());
    EXPECT_EQ(Dock().entryCount(), 0);
    EXPECT_FALSE(m_window->timelineWindowAct->isChecked());
}

// A point that cannot be read leaves the window as it was: the document, its project name and the
// other points stay, and the box names the point and why.
TEST_F(UndoPoints, AnUnreadablePointLeavesTheWindowAsItWas)
{
    LoadDocument(5);
    m_window->saveUndo();
    LoadDocument(6);
    m_window->saveUndo();
    LoadDocument(7);
    const QString project = m_dir.filePath("mine.velorinProject");
    m_window->setProjectPath(project);
    // Only the project file is removed. The folder and the dock entry stay, so the point can still
    // be chosen but not read.
    ASSERT_TRUE(QFile::remove(UserFolderPrefix() + "temp0/undo.velorinProject"));
    QStringList boxes;
    // Collects the text of message boxes and accepts every dialog, so the test neither blocks nor
    // misses a box.
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) boxes << box->text();
            return int(QDialog::Accepted);
        });
    Dock().loadButton(0)->click();
    EXPECT_EQ(DocumentValue(), 7);
    EXPECT_EQ(m_window->projectPath(), project);
    EXPECT_EQ(Dock().entryCount(), 2);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("Undo-Punkt 1") && boxes[0].contains(Dock().entryText(0)) &&
                boxes[0].contains("Die Datei ist kein Projekt."))
        << boxes[0].toStdString();

    // The other point still loads after the failure, and without a further box.
    Dock().loadButton(1)->click();
    EXPECT_EQ(DocumentValue(), 6);
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(UndoPoints, ClearingRemovesNumberedFoldersOnly)
{
    for (const char* name :
         {"temp0", "temp2", "temp17", "Contemporary", "temp", "temp3x", "mytemp1", "History"})
        WriteText(UserFolderPrefix() + name + "/f", "x");
    MakePoints(1);
    // The dock knows only the one entry from MakePoints. The folders temp2 and temp17 have none
    // and go as well, so clearing follows the names on disk and does not stop at gaps.
    m_window->clearUndo();
    for (const char* name : {"temp0", "temp2", "temp17"})
        EXPECT_FALSE(QFileInfo::exists(UserFolderPrefix() + name)) << name;
    for (const char* name : {"Contemporary", "temp", "temp3x", "mytemp1", "History"})
        EXPECT_TRUE(QFileInfo::exists(UserFolderPrefix() + name + "/f")) << name;
    EXPECT_EQ(Dock().entryCount(), 0);
}

TEST_F(UndoPoints, DeletingAPointRenumbersTheLaterOnes)
{
    MakePoints(4);
    // temp1 is deleted, temp2 becomes temp1 and temp3 becomes temp2. The markers then read 0, 2,
    // 3, and no temp3 is left.
    Dock().removeUndoPoint(1);
    EXPECT_EQ(Dock().entryCount(), 3);
    EXPECT_EQ(Dock().newestUndoIndex(), 2);
    EXPECT_EQ(m_window->undoLevel(), 2);
    EXPECT_FALSE(QFileInfo::exists(UserFolderPrefix() + "temp3"));
    const char* markers[] = {"0", "2", "3"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(ReadFile(UserFolderPrefix() + QString("temp%1/marker").arg(i)), markers[i]);
        EXPECT_EQ(Dock().entryText(i), QString("p") + markers[i]);
        // The tooltip names the preview file by folder, so it has to be renewed when the folder
        // gets a new number.
        EXPECT_TRUE(Dock().entryTooltipAt(i).contains(QString("temp%1/undo.png").arg(i)))
            << Dock().entryTooltipAt(i).toStdString();
    }
}

TEST_F(UndoPoints, AFailedRenameRebuildsTheEntriesUpToTheFirstGap)
{
    // Point 3 went missing behind the program's back: its folder cannot move down.
    MakePoints(4);
    QDir(UserFolderPrefix() + "temp3").removeRecursively();
    // temp1 moves to temp0 and temp2 to temp1, then the move of temp3 fails. The folders left hold
    // points 1 and 2, and the dock has to list those two and not three.
    Dock().removeUndoPoint(0);
    // An ASSERT, because the loop below reads entries 0 and 1.
    ASSERT_EQ(Dock().entryCount(), 2);
    EXPECT_EQ(Dock().newestUndoIndex(), 1);
    EXPECT_EQ(m_window->undoLevel(), 1);
    for (int i = 0; i < 2; ++i)
    {
        // Each entry shows the point its folder holds.
        EXPECT_EQ(ReadFile(UserFolderPrefix() + QString("temp%1/marker").arg(i)), QByteArray::number(i + 1));
        EXPECT_EQ(Dock().entryText(i), QString("p%1").arg(i + 1));
    }
}

TEST_F(UndoPoints, LimitsRemoveTheOldestButNeverTheLast)
{
    MakePoints(4);
    m_window->optionsWindow()->options().update([](OptionValues& v) { v.undoAmountIndex = 0; }); // 1 point
    // Four points with one allowed leave three to remove; 500 GB free is far above the 1.0
    // demanded, so only the number counts.
    EXPECT_EQ(Dock().countUndoPointsToRemove(1, 1.0), 3);
    m_window->cleanupUndoPoints(false);
    EXPECT_EQ(Dock().entryCount(), 1);
    EXPECT_EQ(m_window->undoLevel(), 0);
    // The three oldest went, and the newest, marked 3, was renumbered to temp0.
    EXPECT_EQ(ReadFile(UserFolderPrefix() + "temp0/marker"), "3");
    EXPECT_FALSE(QFileInfo::exists(UserFolderPrefix() + "temp1"));

    // Whatever the shortage, the one remaining point stays.
    m_freeGB = 0.5;
    // 0.5 GB is free against 100 demanded, and 5 is passed as the last argument although only one
    // point exists.
    Dock().removeOldestUndoPoints(1, 100.0, 5);
    EXPECT_EQ(Dock().entryCount(), 1);
    EXPECT_EQ(Dock().countUndoPointsToRemove(1, 100.0), -1);

    m_freeGB = 120.33;
    // Changing m_freeGB alone does not touch the title; the dock asks for the free space when it
    // updates.
    Dock().updateInfo();
    EXPECT_TRUE(Dock().windowTitle().startsWith(m_window->tr("Timeline Window") + " - 1 Undo-Eintrag - "));
    EXPECT_TRUE(Dock().windowTitle().endsWith(QString::fromUtf8("(120.33 GB verfügbar)")))
        << Dock().windowTitle().toStdString();
}

TEST_F(UndoPoints, TheSafetyQueryGuardsDeletionAndCleanUp)
{
    MakePoints(3);
    int asked = 0;
    bool yes = false;
    // Counts the boxes and answers by the current value of `yes`, which the lambda holds by
    // reference, so the test can change the answer between clicks.
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            ++asked;
            return GUI::ClickMessageBoxButton(box, yes ? QMessageBox::YesRole : QMessageBox::NoRole);
        });
    Dock().deleteButton(1)->click();
    EXPECT_EQ(Dock().entryCount(), 3);
    yes = true;
    Dock().deleteButton(1)->click();
    EXPECT_EQ(Dock().entryCount(), 2);
    EXPECT_EQ(asked, 2);

    // Lowers the limit to one point while two exist, so the clean-up has something to ask about.
    m_window->optionsWindow()->options().update([](OptionValues& v) { v.undoAmountIndex = 0; });
    yes = false;
    m_window->cleanupUndoPoints(true);
    EXPECT_EQ(Dock().entryCount(), 2);
    m_window->optionsWindow()->options().update([](OptionValues& v) { v.autoSafeBox = false; });
    // With autoSafeBox off the clean-up removes the point without a box. `asked` therefore stays
    // at 3: two for the delete button and one for the refused clean-up.
    m_window->cleanupUndoPoints(true);
    EXPECT_EQ(Dock().entryCount(), 1);
    EXPECT_EQ(asked, 3);
}

TEST_F(UndoPoints, LoadingAfterFourChangesKeepsTheStateBeingLeft)
{
    LoadDocument(5);
    m_window->saveUndo();
    LoadDocument(6);
    m_window->saveUndo();
    LoadDocument(7);
    m_window->incrementChangeCounter();
    // Three changes are one short of the number at which loading saves the current state first, so
    // the click below adds no entry and the value 7 is lost.
    ASSERT_EQ(m_window->changeCount(), 3);
    Dock().loadButton(0)->click();
    EXPECT_EQ(Dock().entryCount(), 2);
    EXPECT_EQ(DocumentValue(), 5);
    EXPECT_TRUE(Dock().isEntrySelected(0));
    EXPECT_FALSE(Dock().isEntrySelected(1));

    LoadDocument(8);
    // The load started the count anew.
    while (m_window->changeCount() < 4)
        m_window->incrementChangeCounter();
    // With four changes the document holding 8 is saved as point 2 before point 1 is loaded, so
    // there are three entries and the document shows 6.
    Dock().loadButton(1)->click();
    // An ASSERT, because the last step clicks the button of the third entry.
    ASSERT_EQ(Dock().entryCount(), 3);
    EXPECT_EQ(m_window->undoLevel(), 2);
    EXPECT_EQ(DocumentValue(), 6);
    // The state left behind is the new point at the right end.
    Dock().loadButton(2)->click();
    EXPECT_EQ(DocumentValue(), 8);
}

TEST_F(UndoPoints, NotesAreStoredShortenedInTheTitleAndEscapedInThePreview)
{
    MakePoints(2);
    // 32 characters, more than the 25 a title may have, and with markup that a rich-text tooltip
    // would otherwise interpret.
    const QString note = "<b>Hochzeit</b> am See mit allen";
    GUI::ScopedModalHook answer(
        [&](QDialog& d)
        {
            auto& input = static_cast<QInputDialog&>(d);
            // The note is asked for in a QInputDialog, so the hook fills in the text and accepts
            // it as a user would.
            input.setTextValue(note);
            input.accept();
            return input.result();
        });
    Dock().noteButton(1)->click();
    // A new QSettings reads the file itself: the note is stored whole and unescaped, and only its
    // display is shortened or escaped.
    EXPECT_EQ(QSettings(UserFolderPrefix() + "temp1/datetime.ini", QSettings::IniFormat)
                  .value("datetime")
                  .toString(),
              note);
    EXPECT_EQ(Dock().entryText(1), note);
    EXPECT_EQ(Dock().entryTitle(1), note.left(22) + "...");
    EXPECT_TRUE(Dock().entryTooltipAt(1).contains("&lt;b&gt;Hochzeit&lt;/b&gt;"));
    EXPECT_FALSE(Dock().entryTooltipAt(1).contains("<b>"));
}

TEST_F(UndoPoints, AProjectWithUndoLevelsOpensWithItsEntries)
{
    LoadDocument(5);
    for (int i = 0; i < 3; ++i)
        m_window->saveUndo();
    // Makes writeProject put the undo points into the project. The setting is process-wide, and
    // TearDown restores it.
    MP_UI_SetUndoSave(1);
    const QString project = m_dir.filePath("u.velorinProject");
    m_window->setProjectPath(project);
    ASSERT_TRUE(m_window->writeProject());
    // Removes the folders and entries, so whatever appears after opening can only come from the
    // project.
    m_window->clearUndo();
    ASSERT_EQ(Dock().entryCount(), 0);

    ASSERT_TRUE(m_window->openProject(project));
    EXPECT_EQ(m_window->undoLevel(), 2);
    ASSERT_EQ(Dock().entryCount(), 3);
    EXPECT_EQ(Dock().newestUndoIndex(), 2);
    EXPECT_TRUE(Dock().isEntrySelected(2));
    EXPECT_FALSE(Dock().isEntrySelected(0));
    // The points are back as folders in the user's folder, not just as entries in the dock, so
    // they can be loaded again.
    EXPECT_TRUE(QFileInfo(UserFolderPrefix() + "temp2/undo.velorinProject").isFile());
}
} // namespace
