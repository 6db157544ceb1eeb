/*
 * Drives the presets dock through its tiles, filter buttons, search fields, keyboard list and
 * preview ticks, and compares the outcome with the preset, favourites and project files on disk.
 * The fixture builds the dock from the files present at that moment, so a test that needs further
 * tiles writes their files before MakeDock(). Tiles are addressed by index: 0 to 2 are the factory
 * looks Alpha, Beta and Gamma, 3 is the user look "Mine" and 4 is the preset that fails to load.
 * Looks made current are collected in `clicks` and preview requests in `requests`; tests clear
 * `clicks` where earlier steps would blur the count. Preview ticks are mostly called directly, so
 * that no test has to wait for the timer.
 */
#include "docks/hdrpresetsdock.h"
#include "docks/presettilelist.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/hdrexposurelabel.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "looks/lookassistants.h"
#include "looks/lookrunner.h"
#include "looks/postprocessing.h"
#include "platform/userfolder.h"
#include "presets_fixture.h"
#include "services/programsettings.h"
#include "support/safety_queries.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <iostream>
#include <memory>
#include <vector>

namespace
{
QStringList FavouriteLines()
{
    QStringList lines;
    QFile file(HDRPresetGroupBox::favouritesFilePath());
    // A missing file gives the same empty list as an empty one. readLine() drops "\r\n" as well as
    // "\n", so a line written on Windows compares without its carriage return.
    if (!file.open(QIODevice::ReadOnly)) return lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

// The position in the list is the filter index, so the texts can be compared with the buttons by
// number.
QStringList ButtonTexts(const HDRPresetsDockWidget& dock)
{
    QStringList texts;
    for (int i = 0; i < dock.filterButtonCount(); ++i)
        texts << dock.filterButton(i)->text();
    return texts;
}
} // namespace

TEST_F(PresetsDockTest, TilesCountAndFilterButtonsLeaveOutTheUnloadablePreset)
{
    auto dock = MakeDock();
    // Five tiles but a count of 4 on "Alle": the unloadable preset keeps its tile at index 4,
    // which stays hidden and uncounted.
    ASSERT_EQ(dock->presetGroupBoxes().size(), 5);
    EXPECT_EQ(ButtonTexts(*dock),
              QStringList({"Alle: 4", "Benutzer: 1", "Natürlich: 2", "Surreal", "Landschaft: 1",
                           "Architektur", "Portrait", "Künstlerisch", "Favouriten"}));
    // A category without presets shows its bare name, with no ": 0", and its button is disabled.
    EXPECT_FALSE(dock->filterButton(3)->isEnabled());
    EXPECT_TRUE(dock->filterButton(1)->isEnabled());
    EXPECT_TRUE(dock->filterButton(0)->isChecked());
    EXPECT_TRUE(dock->getPresetGroupBox(4)->m_bLoadFailed);
    EXPECT_FALSE(dock->getPresetGroupBox(4)->m_bVisible);
    EXPECT_TRUE(dock->getPresetGroupBox(3)->m_bUserPreset);
    EXPECT_FALSE(dock->getPresetGroupBox(3)->deleteButton() == nullptr);
    // A factory tile has no delete button at all; the getter returns null rather than a disabled
    // button.
    EXPECT_EQ(dock->getPresetGroupBox(0)->deleteButton(), nullptr);
    EXPECT_EQ(dock->getPresetGroupBox(0)->pictureLabel()->size(), QSize(234, 170));
    EXPECT_EQ(GetPresetsDockWidget(), dock.get());
    // Construction renders nothing and activates nothing.
    EXPECT_FALSE(dock->previewTimer()->isActive());
    EXPECT_TRUE(clicks.empty());
    // The dock registers itself as the global one when built and has to withdraw when destroyed,
    // or the global pointer would dangle.
    dock.reset();
    EXPECT_EQ(GetPresetsDockWidget(), nullptr);
}

// The box, and a line on standard error that names the folder also where no one sees the box (the
// death test's process makes a program folder of its own).
TEST_F(PresetsDockTest, WithoutFactoryPresetsTheProgramEndsAfterTheMessage)
{
    // In this style the child process starts the test program anew and runs this test from its
    // beginning, so the removals below take place in the child's own folder too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QFile::remove(Factory("a"));
    QFile::remove(Factory("b"));
    QFile::remove(Factory("c"));
    // The pattern is matched against the child's standard error and spans two lines, so it also
    // checks the order: the log line with the folder first, then the box.
    EXPECT_EXIT(
        {
            GUI::ScopedModalHook hook(
                [](QDialog& box)
                {
                    // Only standard error reaches the parent process, so the box's text is copied
                    // there to make it visible to the pattern.
                    std::cerr << "box: " << static_cast<QMessageBox&>(box).text().toStdString() << std::endl;
                    return int(QMessageBox::Ok);
                });
            MakeDock();
        },
        ::testing::ExitedWithCode(255),
        "No post-processing presets ziderezev_v3_\\*\\.ini in /.+/settings/: the program ends\n"
        "box: No post-processing presets found! Please reinstall\\.\\.\\.");
}

TEST_F(PresetsDockTest, SearchTextSwitchesToAllAndSelectsTheMatchingTag)
{
    auto dock = MakeDock();
    // Tags: the whole tag once, then its words once each over all tiles.
    EXPECT_EQ(dock->tagList(), QStringList({"", "", "Sky, Blue water", "Sky", "Blue", "water"}));
    // The box has one entry for each element of the tag list, so indices agree. The first two tags
    // are empty and get texts of their own in the box: entry 0 stands for typed text, entry 1 for
    // no text.
    EXPECT_EQ(dock->searchTagBox()->count(), 6);
    EXPECT_EQ(dock->searchTagBox()->itemText(0), "SearchTag Benutzer");

    // Clicking a filter also makes its first shown tile current and selected, here "Mine", the one
    // user preset.
    dock->filterButton(HDRPresetsDockWidget::eFILTER_USER)->click();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.back()->GetDisplayName(), "Mine");
    EXPECT_TRUE(dock->getPresetGroupBox(3)->isSelected());

    // "gam" finds "Gamma" regardless of letter case. It equals no tag, so the box goes to entry 0,
    // and the filter moves from "Benutzer" to "Alle", as the user filter would hide the match.
    dock->searchLine()->setText("gam");
    EXPECT_TRUE(dock->filterButton(0)->isChecked());
    EXPECT_FALSE(dock->filterButton(1)->isChecked());
    EXPECT_EQ(clicks.size(), 1u) << "the current look stays";
    EXPECT_EQ(dock->searchTagBox()->currentIndex(), 0);
    std::vector<bool> visible;
    for (const HDRPresetGroupBox* tile : dock->presetGroupBoxes())
        visible.push_back(tile->m_bVisible);
    EXPECT_EQ(visible, std::vector<bool>({false, false, true, false, false}));

    // The box follows the text: empty text gives entry 1, and "Blue", which is exactly a tag,
    // gives that tag's index 4.
    dock->searchLine()->setText("");
    EXPECT_EQ(dock->searchTagBox()->currentIndex(), 1);
    dock->searchLine()->setText("Blue");
    EXPECT_EQ(dock->searchTagBox()->currentIndex(), 4);
    // A tag chosen in the box becomes the search text; "SearchTag leer" clears it.
    dock->searchTagBox()->setCurrentIndex(3);
    EXPECT_EQ(dock->searchLine()->text(), "Sky");
    EXPECT_TRUE(dock->getPresetGroupBox(1)->m_bVisible);
    EXPECT_FALSE(dock->getPresetGroupBox(2)->m_bVisible);
    dock->searchTagBox()->setCurrentIndex(1);
    EXPECT_EQ(dock->searchLine()->text(), "");
}

TEST_F(PresetsDockTest, NewPresetPathsTakeAFreeSerial)
{
    struct Case
    {
        QStringList existing;
        QString expected;
    };
    // The serial normally follows the last name, 7 giving 8, and does not fill the gap from 0. In
    // the last case 999999 comes last and its successor 1000000 exists, so the result falls back
    // to a free low serial: 000000 is taken, 000001 is not.
    const Case cases[] = {
        {{}, "ziderezev_vu_000000.ini"},
        {{"ziderezev_vu_000007.ini"}, "ziderezev_vu_000008.ini"},
        // An unnumbered last name reads as serial 0, which is taken.
        {{"ziderezev_vu_000000.ini", "ziderezev_vu_x.ini"}, "ziderezev_vu_000001.ini"},
        // A seven-digit serial sorts before the six-digit ones.
        {{"ziderezev_vu_1000000.ini", "ziderezev_vu_999999.ini", "ziderezev_vu_000000.ini"},
         "ziderezev_vu_000001.ini"},
    };
    auto dock = MakeDock();
    for (const Case& c : cases)
    {
        // The dock is built once while the folder changes from case to case, so the path must come
        // from the files there at the time of the call and not from the tiles.
        for (const QString& name : QDir(UserFolder()).entryList({"ziderezev_vu_*.ini"}, QDir::Files))
            QFile::remove(UserFolder() + name);
        for (const QString& name : c.existing)
            ASSERT_TRUE(TestSupport::WriteFile(UserFolder() + name, "[General]\n"));
        EXPECT_EQ(dock->createNewPresetFilePath(), UserFolder() + c.expected)
            << c.existing.join(' ').toStdString();
    }
}

TEST_F(PresetsDockTest, ACopyNeverWritesOverAnotherPreset)
{
    auto dock = MakeDock();
    // The last name in order is unnumbered: its serial would be 0, the file of "Mine".
    ASSERT_TRUE(TestSupport::WriteFile(UserFolder() + "ziderezev_vu_zz.ini", "[General]\n"));
    QFile mine(User(0));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    // The bytes are kept to show afterwards that "Mine" was not written at all, not merely that it
    // still loads.
    const QByteArray before = mine.readAll();
    mine.close();

    dock->copyPresetClicked(dock->getPresetGroupBox(0), "Alpha Kopie");
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), before);
    ASSERT_EQ(dock->presetGroupBoxes().size(), 6);
    HDRPresetGroupBox* copy = dock->getPresetGroupBox(5);
    // Serials 0 and 1 are in use, so the copy gets 2 in spite of the unnumbered last name.
    EXPECT_EQ(copy->postProcessing()->GetFilePath(), User(2));
    EXPECT_EQ(copy->postProcessing()->GetDisplayName(), "Alpha Kopie");
    // The source is a factory preset; the copy changes its category to "user", which is why the
    // "Benutzer" count rises below.
    EXPECT_EQ(copy->postProcessing()->GetCategory(), "user");
    EXPECT_FALSE(QFile::exists(UserFolder() + "temp.ini"));
    // The copy is made current and selected, and "Benutzer" counts it.
    EXPECT_EQ(clicks.back(), copy->postProcessing());
    EXPECT_TRUE(copy->isSelected());
    EXPECT_EQ(dock->filterButton(1)->text(), "Benutzer: 2");
}

TEST_F(PresetsDockTest, CheckPresetFileClassifiesFiles)
{
    struct Case
    {
        const char* name;
        QByteArray text;
        int expected;
    };
    const QByteArray head = "[General]\nTimeStamp=5\nDisplayName=New\nCategory=user\n";
    // The expected codes: 0 for a usable file, 1 without a time stamp, 3 without name and
    // category, 4 for an unsuitable version, 5 for a preset that is already there and 6 for a
    // wrong file name. Version 7.1.14.3534 is the last one accepted here, 3535 the first refused;
    // a file with no version passes. The case with version 7.2 lacks a name too and still gives 4,
    // so the version is checked before the name.
    const Case cases[] = {
        {"ziderezev_vu_new.ini",
         head + "VersionFamily=7\nVersionMajor=1\nVersionMinor=14\nVersionBuild=3534\n", 0},
        {"ziderezev_vu_new.ini",
         head + "VersionFamily=7\nVersionMajor=1\nVersionMinor=14\nVersionBuild=3535\n", 4},
        {"ziderezev_vu_new.ini", head + "VersionFamily=6\nVersionMajor=1\nVersionMinor=0\nVersionBuild=1\n",
         4},
        {"ziderezev_vu_new.ini", head, 0},
        // Keys are compared without regard to case.
        {"ziderezev_vu_new.ini", "[General]\ntimestamp=5\ndisplayname=New\ncategory=user\n", 0},
        {"ziderezev_vu_new.ini", "[General]\nDisplayName=New\nCategory=user\n", 1},
        {"ziderezev_vu_new.ini", "[General]\nTimeStamp=5\n", 3},
        {"ziderezev_vu_new.ini",
         "[General]\nTimeStamp=5\nVersionFamily=7\nVersionMajor=2\nVersionMinor=0\nVersionBuild=0\n", 4},
        {"pp_va_new.ini", head, 6},
        {"ziderezev_vu_new.ini", "[General]\nTimeStamp=101\nDisplayName=Beta\nCategory=landscape\n", 5},
        {"ziderezev_vu_new.ini", "[General]\nTimeStamp=200\nDisplayName=Mine\nCategory=user\n", 5},
    };
    QTemporaryDir other;
    int n = 0;
    for (const Case& c : cases)
    {
        // A folder per case: the settings store keeps what it read of a path.
        const QString path = other.filePath(QString::number(n++) + "/" + c.name);
        ASSERT_TRUE(TestSupport::WriteFile(path, c.text));
        // The function is static and the test makes no dock: the two duplicates, "Beta" and
        // "Mine", are recognised without any tiles.
        EXPECT_EQ(HDRPresetsDockWidget::checkPresetFile(path), c.expected) << c.text.toStdString();
    }
}

TEST_F(PresetsDockTest, FavouritesKeepOneLinePerPresetAndRemoveExactly)
{
    auto dock = MakeDock();
    HDRPresetGroupBox* alpha = dock->getPresetGroupBox(0);
    const QString path = alpha->postProcessing()->GetFilePath();
    // Setting the same favourite twice must leave a single line.
    HDRPresetGroupBox::setFavourite(true, path);
    HDRPresetGroupBox::setFavourite(true, path);
    EXPECT_EQ(FavouriteLines(), QStringList{path});

    // A line in other letter case (written on Windows, with its carriage return) counts as the
    // favourite, but removing the preset's own path leaves it.
    ASSERT_TRUE(QFile::remove(HDRPresetGroupBox::favouritesFilePath()));
    ASSERT_TRUE(
        TestSupport::WriteFile(HDRPresetGroupBox::favouritesFilePath(), path.toUpper().toUtf8() + "\r\n"));
    // Reading and removing follow different rules: the lookup ignores case and the carriage
    // return, while the removal compares exactly, so the upper-case line stays in the file after
    // the next call.
    EXPECT_TRUE(HDRPresetGroupBox::isFavourite(path));
    HDRPresetGroupBox::setFavourite(false, path);
    EXPECT_EQ(FavouriteLines(), QStringList{path.toUpper()});

    // The favourites filter counts the favourites and shows only them.
    HDRPresetGroupBox* mine = dock->getPresetGroupBox(3);
    HDRPresetGroupBox::setFavourite(true, mine->postProcessing()->GetFilePath());
    // setChecked() does not emit clicked(), so the slot is called by hand. The count of 2 is
    // "Alpha", through the upper-case line, and "Mine".
    mine->favouriteButton()->setChecked(true);
    mine->favouriteClicked();
    EXPECT_EQ(dock->filterButton(8)->text(), "Favouriten: 2");
    dock->filterButton(8)->click();
    EXPECT_TRUE(mine->m_bVisible);
    EXPECT_FALSE(dock->getPresetGroupBox(1)->m_bVisible);

    // Deleting removes the preset's line although its favourite button is off, and its file.
    TestSupport::SafetyQueries off(false);
    int questions = 0;
    // The hook stands in for any dialog: it counts it and rejects it. A count of 0 therefore means
    // that no question was asked.
    GUI::ScopedModalHook hook([&questions](QDialog&) { return ++questions, int(QDialog::Rejected); });
    mine->favouriteButton()->setChecked(false);
    // The tile leaves the dock's list here, so `mine` must not be used after this call; the checks
    // below go through the dock and the files.
    mine->deleteClicked();
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(FavouriteLines(), QStringList{path.toUpper()});
    EXPECT_FALSE(QFile::exists(User(0)));
    EXPECT_EQ(dock->presetGroupBoxes().size(), 4);
    // With the last user preset gone the count falls to zero and the button shows its bare name
    // again.
    EXPECT_EQ(dock->filterButton(1)->text(), "Benutzer");
}

TEST_F(PresetsDockTest, ResetAsksOnlyWithSafetyQueriesAndRecalculatesTheCurrentLook)
{
    auto dock = MakeDock();
    HDRPresetGroupBox* beta = dock->getPresetGroupBox(1);
    beta->m_bCurrentLook = true;
    // Only the look in memory changes; the preset's file still holds 0.6, the value a reset has to
    // bring back.
    beta->postProcessing()->Operators()[0].Parameters[0].pfValues[0] = 0.9f;
    beta->setResetEnabled(true);
    int questions = 0;
    {
        TestSupport::SafetyQueries on(true);
        GUI::ScopedModalHook hook(
            [&questions](QDialog& box)
            {
                ++questions;
                // Answering no must leave everything as it was: the value stays 0.9 and no look is
                // made current.
                return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
            });
        beta->reloadButtonClicked();
    }
    EXPECT_EQ(questions, 1);
    EXPECT_FLOAT_EQ(beta->postProcessing()->Operators()[0].Parameters[0].pfValues[0], 0.9f);
    EXPECT_TRUE(clicks.empty());
    {
        TestSupport::SafetyQueries off(false);
        // If a question came up after all, this hook would raise the count to 2 and refuse the
        // reset.
        GUI::ScopedModalHook hook([&questions](QDialog&) { return ++questions, int(QDialog::Rejected); });
        beta->reloadButtonClicked();
    }
    EXPECT_EQ(questions, 1);
    // The value has been read from the file again, replacing the 0.9.
    EXPECT_FLOAT_EQ(beta->postProcessing()->Operators()[0].Parameters[0].pfValues[0], 0.6f);
    EXPECT_TRUE(beta->postProcessing()->m_bForceRecalc) << "recalculated although it is current";
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], beta->postProcessing());
    EXPECT_FALSE(beta->resetButton()->isEnabled());
    EXPECT_TRUE(beta->isSelected());
}

TEST_F(PresetsDockTest, TicksRenderTheCheckedCategoryFirstAndNothingWhileHidden)
{
    auto dock = MakeDock();
    LoadImage();
    // An image is loaded, so the hidden dock is the one reason left for rendering nothing.
    dock->createOnePreview();
    EXPECT_TRUE(Calculated(*dock).isEmpty()) << "a hidden dock renders nothing";

    dock->show();
    dock->filterButton(4)->click(); // "Landschaft"
    dock->createOnePreview();
    // After the click and one tick there are two pictures: "Beta", the only look of the checked
    // category, and "Alpha", the first in tile order. "Gamma" still waits, so the timer has to go
    // on running.
    EXPECT_EQ(Calculated(*dock), QStringList({"Alpha", "Beta"}));
    EXPECT_TRUE(dock->previewTimer()->isActive());

    // The favourites key names no category: one picture per tick, in tile order.
    for (HDRPresetGroupBox* tile : dock->presetGroupBoxes())
        tile->m_bPreviewCalculated = false;
    HDRPresetGroupBox::setFavourite(true, dock->getPresetGroupBox(2)->postProcessing()->GetFilePath());
    // The favourite was set through the static function and not through the tile, so the buttons
    // are brought up to date here; click() on a disabled button would do nothing.
    dock->enableFilterButtons();
    dock->filterButton(8)->click();
    dock->createOnePreview();
    EXPECT_EQ(Calculated(*dock), QStringList({"Alpha"}));
    // One tick has been done, and four more make five, one for each tile.
    for (int i = 0; i < 4; ++i)
        dock->createOnePreview();
    // The unloadable tile, never shown, gets its picture too.
    EXPECT_EQ(Calculated(*dock).size(), 5);
    EXPECT_FALSE(dock->getPresetGroupBox(4)->pictureLabel()->pixmap().isNull());
    // Clearing takes the pictures away and also stops the timer, which would otherwise start to
    // fill them in again.
    dock->clearPreviews();
    EXPECT_TRUE(dock->getPresetGroupBox(4)->pictureLabel()->pixmap().isNull());
    EXPECT_FALSE(dock->previewTimer()->isActive());
}

TEST_F(PresetsDockTest, RefreshRendersTheCurrentTileFirstEvenWhenFilteredOut)
{
    auto dock = MakeDock();
    dock->show();
    dock->filterButton(4)->click(); // shows only Beta, which becomes current
    clicks.clear();
    // The filter click may have left tiles marked as calculated; without this the check for
    // "Gamma" alone would not be reliable.
    dock->resetCalculatedStates();
    // "Gamma" becomes the current look while the filter hides its tile, the case in which going by
    // visible tiles would miss it.
    dock->getPresetGroupBox(2)->m_bCurrentLook = true;
    ASSERT_FALSE(dock->getPresetGroupBox(2)->m_bVisible);

    // Without a loaded image nothing is rendered and nothing made current.
    dock->refreshPreviews(true);
    EXPECT_TRUE(requests.empty());
    dock->createOnePreview();
    EXPECT_TRUE(Calculated(*dock).isEmpty());

    LoadImage();
    // Clears the selection, so that the one found below comes from the refresh.
    dock->resetLabelHighlights();
    dock->refreshPreviews(true);
    // Both requests concern the current tile, first with true and then with false; no other tile
    // is requested.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], std::make_pair(dock->getPresetGroupBox(2), true));
    EXPECT_EQ(requests[1], std::make_pair(dock->getPresetGroupBox(2), false));
    EXPECT_TRUE(dock->getPresetGroupBox(2)->isSelected());
    // The refresh renders this one tile at once and leaves the others to the timer, which ticks
    // every 20 ms.
    EXPECT_EQ(Calculated(*dock), QStringList{"Gamma"});
    EXPECT_TRUE(dock->previewTimer()->isActive());
    EXPECT_EQ(dock->previewTimer()->interval(), 20);
}

TEST_F(PresetsDockTest, ProjectRestoresSelectionFiltersAndChangedLooks)
{
    // The two files come after the unloadable preset, so their tiles get the indices 5 and 6.
    WritePreset(User(2), "user", "Second", 202);
    WritePreset(User(3), "user", "Third", 203);
    QTemporaryDir project;
    const QString data = project.filePath("p.velorindata");
    ASSERT_TRUE(QDir().mkpath(data));
    {
        auto dock = MakeDock();
        ASSERT_EQ(dock->presetGroupBoxes().size(), 7);
        dock->filterButton(1)->click();
        // The filter click has selected a tile itself; the selection is cleared so that tile 5 is
        // the only one to be saved.
        dock->resetLabelHighlights();
        dock->getPresetGroupBox(5)->setSelected(true);
        // Changed: a factory look, a user look, and nothing else.
        dock->getPresetGroupBox(1)->postProcessing()->Operators()[0].Parameters[0].pfValues[0] = 0.25f;
        // The enabled reset button is the mark of a changed look, so it is set along with the
        // value.
        dock->getPresetGroupBox(1)->setResetEnabled(true);
        dock->getPresetGroupBox(6)->postProcessing()->Operators()[0].Parameters[0].pfValues[0] = 0.75f;
        dock->getPresetGroupBox(6)->setResetEnabled(true);
        // A copy of an earlier save and one of a user preset that no longer exists.
        ASSERT_TRUE(TestSupport::WriteFile(data + "/ziderezev_v3_c.ini", "[General]\n"));
        QSettings settings(project.filePath("p.velorinProject"), QSettings::IniFormat);
        // Saving writes a copy of each changed look under its preset's own file name and removes
        // preset copies that no longer belong: the file for "c" placed above is gone from the
        // listing below.
        dock->SaveProject(&settings, data);
        settings.sync();
        EXPECT_EQ(QDir(data).entryList(QDir::Files),
                  QStringList({"ziderezev_v3_b.ini", "ziderezev_vu_000003.ini"}));
        EXPECT_EQ(settings.value("PresetsDock/Selected").toInt(), 5);
        EXPECT_TRUE(settings.value("Filter/Button1").toBool());
        EXPECT_FALSE(settings.value("Filter/Button0").toBool());
        // The tiles' own files are not touched.
        CPostProcessing stored;
        // The preset is loaded afresh from its own file, which must still hold 0.6 although the
        // project stores 0.25.
        stored.SetFilePath(Factory("b"));
        ASSERT_TRUE(stored.LoadPreset());
        EXPECT_FLOAT_EQ(stored.Operators()[0].Parameters[0].pfValues[0], 0.6f);
    }
    // A project copy with no preset of that name among the tiles; loading has to pass over it.
    WritePreset(data + "/ziderezev_vu_000009.ini", "user", "Gone", 999);
    clicks.clear();

    // A new dock reads its looks from the presets' own files, so 0.25 and 0.75 can only come from
    // the project folder.
    auto dock = MakeDock();
    QSettings settings(project.filePath("p.velorinProject"), QSettings::IniFormat);
    dock->LoadProject(&settings, data);
    for (int i = 0; i < 7; ++i)
    {
        // Loading marks tile 5 as current but selects nothing; the selection follows when the
        // previews are refreshed.
        EXPECT_EQ(dock->getPresetGroupBox(i)->m_bCurrentLook, i == 5) << i;
        EXPECT_FALSE(dock->getPresetGroupBox(i)->isSelected()) << i;
        EXPECT_EQ(dock->getPresetGroupBox(i)->resetButton()->isEnabled(), i == 1 || i == 6) << i;
    }
    EXPECT_FLOAT_EQ(dock->getPresetGroupBox(1)->postProcessing()->Operators()[0].Parameters[0].pfValues[0],
                    0.25f);
    EXPECT_FLOAT_EQ(dock->getPresetGroupBox(6)->postProcessing()->Operators()[0].Parameters[0].pfValues[0],
                    0.75f);
    // The values come from the project's copy, yet the look keeps the path of its own preset, so
    // saving it later does not write into the project.
    EXPECT_EQ(dock->getPresetGroupBox(1)->postProcessing()->GetFilePath(), Factory("b"));
    EXPECT_TRUE(dock->getPresetGroupBox(6)->saveButton()->isEnabled());
    EXPECT_TRUE(dock->filterButton(1)->isChecked());
    EXPECT_FALSE(dock->filterButton(0)->isChecked());
    EXPECT_FALSE(dock->getPresetGroupBox(0)->m_bVisible);
    EXPECT_TRUE(clicks.empty()) << "loading activates no tile";
}

TEST_F(PresetsDockTest, ProjectWithoutSelectionOrKeys)
{
    QTemporaryDir project;
    auto dock = MakeDock();
    // With no tile selected the stored index is -1, and reading it back must not make any tile
    // current.
    dock->resetLabelHighlights();
    {
        QSettings settings(project.filePath("none.velorinProject"), QSettings::IniFormat);
        dock->SaveProject(&settings, project.path());
        settings.sync();
        EXPECT_EQ(settings.value("PresetsDock/Selected").toInt(), -1);
        dock->LoadProject(&settings, project.path());
    }
    for (const HDRPresetGroupBox* tile : dock->presetGroupBoxes())
        EXPECT_FALSE(tile->m_bCurrentLook);
    LoadImage();
    // With no current look the refresh falls back to the first visible tile.
    dock->refreshPreviews(true);
    EXPECT_TRUE(dock->getPresetGroupBox(0)->isSelected()) << "the first visible tile";

    QSettings empty(project.filePath("empty.velorinProject"), QSettings::IniFormat);
    // Neither keys nor folder exist. The missing index ends up as tile 0, unlike a stored -1, and
    // the missing filter states leave each button unchecked, so no tile is shown.
    dock->LoadProject(&empty, project.filePath("missing"));
    EXPECT_TRUE(dock->getPresetGroupBox(0)->m_bCurrentLook);
    for (int i = 0; i < dock->filterButtonCount(); ++i)
        EXPECT_FALSE(dock->filterButton(i)->isChecked()) << i;
    for (const HDRPresetGroupBox* tile : dock->presetGroupBoxes())
        EXPECT_FALSE(tile->m_bVisible);
}

// The tile list for the keyboard and a screen reader: a named list of the shown tiles; the arrows
// step through them as the grid lays them out and Return applies the tile as a click on it does.
TEST_F(PresetsDockTest, TheKeysPickATileAsAClickDoes)
{
    auto dock = MakeDock();
    dock->show();
    dock->activateWindow();
    // Keyboard focus is given only in an active window; without the wait the focus checks below
    // could fail by timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dock.get()));
    PresetTileList* list = dock->tileArea();
    // The list leaves out hidden tiles, so positions in it, not the dock's tile indices, are what
    // the keys and the screen reader count by.
    const QVector<HDRPresetGroupBox*> shown = list->shownTiles();
    ASSERT_GE(shown.size(), 3);

    dock->resetLabelHighlights();
    shown[1]->setSelected(true);
    EXPECT_EQ(list->keyTile(), shown[1]) << "the keys start at the selected tile";

    // The mouse's reference: a click on the third tile's picture. The keys go on from there.
    QTest::mouseClick(shown[2]->pictureLabel(), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.back(), shown[2]->postProcessing());
    EXPECT_EQ(list->keyTile(), shown[2]);
    // The selection after the mouse click is kept for comparison with the one that Return
    // produces.
    std::vector<bool> byMouse;
    for (HDRPresetGroupBox* tile : shown)
        byMouse.push_back(tile->isSelected());

    dock->resetLabelHighlights();
    shown[0]->setSelected(true);
    // The click left the key cursor on the third tile; it goes back to the first so that the keys
    // have to find the way themselves.
    list->moveKeyCursorTo(shown[0]);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->keyTile(), shown[0]);
    EXPECT_TRUE(list->keyFrame()->isVisible());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->keyTile(), shown[0]) << "a step off the list stays";
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->keyTile(), shown[2]);
    // Moving the cursor changes neither the look nor the count; that takes Return.
    EXPECT_EQ(clicks.size(), 1u) << "moving applies nothing";
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks.back(), shown[2]->postProcessing());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->isSelected(), byMouse[std::size_t(i)]) << i;
    // The frame lies in the viewport, so the tile's corner is mapped into the viewport's
    // coordinates before comparing.
    EXPECT_EQ(list->keyFrame()->geometry(),
              QRect(shown[2]->mapTo(list->viewport(), QPoint(0, 0)), shown[2]->size()));

    // What a reader hears: the list by its name, the tiles by their looks, the one the keys are on.
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->role(), QAccessible::List);
    EXPECT_EQ(reading->text(QAccessible::Name), "Voreinstellungen");
    ASSERT_EQ(reading->childCount(), shown.size());
    for (int i = 0; i < shown.size(); ++i)
    {
        // child() and indexOfChild() have to agree in both directions, since a reader uses either
        // to find its place.
        QAccessibleInterface* item = reading->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), shown[i]->title().trimmed()) << i;
        EXPECT_EQ(reading->indexOfChild(item), i);
        EXPECT_TRUE(item->state().focusable);
        // The list widget itself holds the keyboard focus, but the reader is told of the tile
        // under the key cursor, here number 2.
        EXPECT_EQ(item->state().focused, i == 2) << i;
        EXPECT_EQ(item->state().selected, shown[i]->isSelected()) << i;
        // Its picture stays on the bus, where a pointer finds it.
        ASSERT_EQ(item->childCount(), 1) << i;
        EXPECT_EQ(item->child(0)->object(), shown[i]->pictureLabel()) << i;
    }
    EXPECT_EQ(reading->focusChild(), reading->child(2));
    // Its press applies the tile as well.
    reading->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The last look was that of tile 2, so finding tile 1 here shows that the press took effect.
    EXPECT_EQ(clicks.back(), shown[1]->postProcessing());

    // The frame marks the key cursor only while the list has the focus.
    list->clearFocus();
    EXPECT_FALSE(list->keyFrame()->isVisible());
}
