/*
 * These tests build a whole main window without an image and check its commands: the states of its
 * actions, the contents and order of menus and tool bars, the keys from the shortcut file and the
 * start of outside programs. Expected menus and bars are written as lists of names, which one
 * helper derives from the real actions. The window picks up sibling programs and shortcuts as it
 * is built, so the scoped helpers that set the sibling list or the working folder must be created
 * before it. They put the process-wide state back when they end.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrimagepreview.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "platform/userfolder.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>

#include <functional>
#include <memory>

namespace
{
// Each test builds its own window, after it has set up the home, the siblings and the working
// folder that the window is to find.
std::unique_ptr<HDRMainWindow> MakeWindow()
{
    return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
}

// Replaces the search for sibling programs with a fixed list, so that the result does not depend
// on what is installed. The scan is a static of the window class and would otherwise carry over
// into the next test; the destructor therefore sets an empty function again.
struct ScopedSiblings
{
    explicit ScopedSiblings(QStringList names)
    {
        // The names are captured by value, because the scan may be called long after the
        // constructor argument is gone.
        HDRMainWindow::setSiblingScan([names] { return names; });
    }
    ~ScopedSiblings() { HDRMainWindow::setSiblingScan({}); }
};

// Runs with the given folder as working folder, where the window looks for settings/shortcuts.ini.
// The folder gets the factory presets, without which no window starts.
struct ScopedWorkingFolder
{
    // The old folder is noted before anything changes, and the switch comes last, when the presets
    // are in place. A file that already exists is kept, since QFile::copy() does not overwrite.
    explicit ScopedWorkingFolder(const QString& folder) : previous(QDir::currentPath())
    {
        QDir(folder).mkpath("settings");
        const QDir factory(TestSupport::ProgramDir() + "/settings");
        for (const QString& name : factory.entryList({"ziderezev_v3_*.ini"}, QDir::Files))
            QFile::copy(factory.filePath(name), folder + "/settings/" + name);
        QDir::setCurrent(folder);
    }
    // Declare the temporary folder before this object and the window after it: then the window is
    // destroyed first, the process leaves the folder next, and the folder is deleted last.
    ~ScopedWorkingFolder() { QDir::setCurrent(previous); }
    QString previous;
};

// The entries of a menu or bar as names: action texts, "-" for separators, "[logo]" and "[siblings]"
// for the two widget entries.
QStringList Entries(const HDRMainWindow& window, const QList<QAction*>& actions)
{
    QStringList names;
    // A widget entry needs its own names because its action has no text to compare. The logo is
    // recognized by its button; every other widget counts as the sibling list.
    for (QAction* action : actions)
    {
        if (action->isSeparator())
            names << "-";
        else if (auto* widget = qobject_cast<QWidgetAction*>(action))
            names << (widget->defaultWidget() == window.orvantaLogoButton ? "[logo]" : "[siblings]");
        else
            names << action->text();
    }
    return names;
}
} // namespace

TEST(MainWindowActions, InitialStatesOfAWindowWithoutImage)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    // Pointers to members let one loop check many actions. Each row gives checkable, checked and
    // enabled, in that order.
    const struct
    {
        QAction* HDRMainWindow::*action;
        bool checkable;
        bool checked;
        bool enabled;
    } cases[] = {
        {&HDRMainWindow::newProjectAct, false, false, true},
        {&HDRMainWindow::saveProjectAct, false, false, false},
        {&HDRMainWindow::saveResultImageAct, false, false, false},
        {&HDRMainWindow::sendResultImageToAct, false, false, false},
        {&HDRMainWindow::historyShowAct, false, false, true},
        {&HDRMainWindow::timelineWindowAct, true, false, false},
        {&HDRMainWindow::compareWindowAct, true, false, true},
        {&HDRMainWindow::postProcessingAct, true, false, false},
        {&HDRMainWindow::showInfoAct, true, false, false},
        {&HDRMainWindow::showHistogramMenuAct, true, false, false},
        // Created checked; the default layout turns it off.
        {&HDRMainWindow::frameColorAct, true, false, false},
        {&HDRMainWindow::styleSheetFreeAct, true, true, true}, // the first-start style
        {&HDRMainWindow::importAddonAct, false, false, true},
        {&HDRMainWindow::removeAddonAct, false, false, true},
        {&HDRMainWindow::infoAddonAct, false, false, true},
    };
    for (const auto& c : cases)
    {
        // The window is dereferenced first because unique_ptr offers no ->* operator.
        const QAction* action = (*window).*c.action;
        ASSERT_NE(action, nullptr);
        const std::string name = action->text().toStdString();
        EXPECT_EQ(action->isCheckable(), c.checkable) << name;
        EXPECT_EQ(action->isChecked(), c.checked) << name;
        EXPECT_EQ(action->isEnabled(), c.enabled) << name;
        EXPECT_FALSE(action->icon().isNull()) << name;
        // The working folder is left as it is here, so the test must be run from a folder without
        // settings/shortcuts.ini.
        EXPECT_TRUE(action->shortcut().isEmpty()) << name << ": no shortcuts without shortcuts.ini";
    }
    EXPECT_EQ(window->frameColorAct->text(), "Rahmenfarbe: Graukarte");
    EXPECT_EQ(window->sendResultImageToDorvanesAct->text(), "An die gewählte dorvanes-Anwendung übertragen");
    EXPECT_TRUE(window->sendResultImageToDorvanesAct->toolTip().startsWith("<H4><p>"));

    // 72 actions belong to the window besides the font families and the two tool-bar widget entries.
    int actions = 0;
    // Font entries differ from machine to machine, so they are left out to keep the number fixed.
    // Only direct children count, which excludes actions owned by docks and other windows. Whoever
    // adds an action to the main window has to raise the number.
    for (QAction* action : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QWidgetAction*>(action) &&
            std::find(window->fontFamilyActs.begin(), window->fontFamilyActs.end(), action) ==
                window->fontFamilyActs.end())
            ++actions;
    EXPECT_EQ(actions, 72);
}

// Each of the twelve entries must pass on its own index. A wrong connection would still open a
// chooser, so the stored index is compared as well.
TEST(MainWindowActions, SendToEntriesNameTheEditorsAndReachTheirOwnSlot)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    ASSERT_EQ(window->sendResultImageToAct->menu(), window->sendResultImageToMenu);
    ASSERT_EQ(window->sendResultImageToMenu->actions().size(), 12);
    for (int i = 0; i < 12; ++i)
    {
        QAction* entry = window->sendResultImageToNoAct[i];
        EXPECT_EQ(window->sendResultImageToMenu->actions().at(i), entry);
        EXPECT_EQ(entry->text(), window->optionsWindow()->getExternalEditorName(i));
        // No program stored: the program chooser comes up for the entry's slot and is cancelled.
        int choosers = 0;
        // Created anew for each entry, so the counter starts at 0 and must end at exactly 1.
        GUI::ScopedModalHook cancel(
            [&choosers](QDialog&)
            {
                ++choosers;
                return int(QDialog::Rejected);
            });
        entry->trigger();
        EXPECT_EQ(choosers, 1);
        // The index is stored although the chooser was cancelled, and that is how the test can
        // tell the slots apart.
        EXPECT_EQ(window->optionsWindow()->options().values().externalIndex, i);
    }
}

TEST(MainWindowActions, RestoringTheRememberedSiblingIsNoChoiceOfTheUser)
{
    TestSupport::FreshHome home;
    // The temporary QSettings writes its file when it is destroyed at the end of the statement, so
    // the choice is on disk before the window is built.
    QSettings(Platform::UserFolder() + "/selectedexternal.ini", QSettings::IniFormat)
        .setValue("Selected", "Beta");
    ScopedSiblings siblings({"Alpha", "Beta", "Gamma"});
    auto window = MakeWindow();
    ASSERT_EQ(window->dorvanesComboBox->count(), 3);
    // "Beta" is the second name, so a list that simply stayed on its first entry would fail here.
    EXPECT_EQ(window->dorvanesComboBox->currentText(), "Beta");
    EXPECT_EQ(window->dorvanesComboBox->maxVisibleItems(), 30);

    // A change made after start-up counts as a choice and is saved at once. The check reads it
    // back through a new QSettings object.
    window->dorvanesComboBox->setCurrentIndex(2);
    EXPECT_EQ(QSettings(Platform::UserFolder() + "/selectedexternal.ini", QSettings::IniFormat)
                  .value("Selected")
                  .toString(),
              "Gamma");

    // The working set holds the transfer command and the list of siblings, which the start set
    // does not.
    window->fillToolBar(true);
    const QStringList bar = Entries(*window, window->toolBar->actions());
    const int send = bar.indexOf(window->sendResultImageToDorvanesAct->text());
    ASSERT_GE(send, 0);
    // Takes four entries from the one before the transfer command: print, transfer, the sibling
    // list and the separator. With siblings present, the list must follow its command directly.
    EXPECT_EQ(bar.mid(send - 1, 4),
              QStringList({window->printResultImageAct->text(), bar.at(send), "[siblings]", "-"}));
    // Filling the bar must also move the list into it, because a tool bar shows a widget only as
    // its child.
    EXPECT_EQ(window->dorvanesComboBox->parentWidget(), window->toolBar);
}

// The texts are compared without a translator, so both a changed wording and a changed order fail
// here.
TEST(MainWindowMenus, MenuBarAndItsMenusInOrder)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    EXPECT_EQ(Entries(*window, window->menuBar()->actions()),
              QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
    EXPECT_EQ(Entries(*window, window->fileMenu->actions()),
              QStringList({"Startseite", "-", "velorin dorvanes Einzelbild laden...", "Bilddaten-Browser...",
                           "History anzeigen...", "-", "Ergebnisbild speichern...",
                           "Ergebnisbild extern öffnen", "-", "Ergebnisbild drucken...", "-",
                           "Ergebnisbild in die Zwischenablage...", "-", "Projekte...", "-", "Beenden"}));
    EXPECT_EQ(Entries(*window, window->projectMenu->actions()),
              QStringList({"Projekt öffnen...", "Projekt speichern", "Projekt speichern unter..."}));
    EXPECT_EQ(Entries(*window, window->viewMenu->actions()),
              QStringList({"Exif", "Histogramm", "Compare Window", "Interface ein/ausblenden", "-",
                           "Styles... (StyleSheet free)", "Font...", "Fontsize...", "-",
                           "Rahmenfarbe: Graukarte", "-", "Fenster zurücksetzen"}));
    // The menu holds the twin, not the tool bar's action. Both have the same text, so the list of
    // names cannot tell them apart.
    EXPECT_EQ(window->viewMenu->actions().at(1), window->showHistogramMenuAct);
    EXPECT_EQ(Entries(*window, window->styleMenu->actions()),
              QStringList({"StyleSheet free", "StyleSheet 1", "StyleSheet 2", "StyleSheet 3", "StyleSheet 4",
                           "StyleSheet 5", "StyleSheet 6", "StyleSheet 7"}));
    // For the font sizes only the number of entries is fixed.
    EXPECT_EQ(window->fontSizeMenu->actions().size(), 5);
    EXPECT_EQ(window->viewMenu->actions().at(2), window->compareWindowAct);
    EXPECT_EQ(Entries(*window, window->extrasMenu->actions()),
              QStringList({"Stapelverarbeitung...", "RAW-Entwicklung velorin...", "-", "Benchmark", "-",
                           "Einstellungen...", "Zurücksetzen", "-", "Undopunkt setzen", "Timeline"}));
    EXPECT_EQ(Entries(*window, window->resetMenu->actions()),
              QStringList({"Interface", "Berechnungseinstellungen"}));
    EXPECT_EQ(Entries(*window, window->infoMenu->actions()),
              QStringList({"VELORIN Dorvanes Homepage", "Shortcut Window...", "Rawformat Window...", "-",
                           "Updateprüfung", "Über Velorin Dorvanes..."}));
    EXPECT_EQ(Entries(*window, window->addonMenu->actions()),
              QStringList({"Addon importieren", "Addon entfernen", "Addon Informationen"}));
    // Keeps QMainWindow's own popup, which offers to hide tool bars and docks, from coming up on a
    // right click.
    EXPECT_EQ(window->contextMenuPolicy(), Qt::NoContextMenu);

    // The Font... menu: the reset entry, a separator, then the listed installed families.
    const QStringList families = HDRMainWindow::FontMenuFamilies(QFontDatabase::families());
    const QList<QAction*> fonts = window->fontFamilyMenu->actions();
    // Fatal on purpose, since the checks below index into the list.
    ASSERT_EQ(fonts.size(), 2 + families.size());
    EXPECT_EQ(fonts.at(0), window->fontFamilyActs[0]);
    EXPECT_EQ(fonts.at(0)->text(), "Defaultfont");
    EXPECT_TRUE(window->fontFamilyNames[0].isEmpty());
    EXPECT_TRUE(fonts.at(1)->isSeparator());
    // The menu and the arrays are offset differently: the menu starts with the reset entry and a
    // separator, the arrays with the reset entry alone. The third family (i = 2) is therefore menu
    // entry 4 but array element 3.
    for (int i = 0; i < families.size(); ++i)
    {
        EXPECT_EQ(fonts.at(2 + i), window->fontFamilyActs[i + 1]);
        EXPECT_EQ(window->fontFamilyNames[i + 1], families.at(i));
    }
}

// The tool bar's buttons take no focus: every command there has its entry in a menu of the menu bar
// (the histogram's under a twin that keeps both check marks in step), in both tool bars.
TEST(MainWindowMenus, EveryToolBarCommandIsInAMenu)
{
    TestSupport::FreshHome home;
    // With one sibling the working bar also gets the transfer command, which is then checked like
    // the others; without siblings it would be left out.
    ScopedSiblings siblings({"Alpha"});
    auto window = MakeWindow();
    QList<QAction*> inMenus;
    // A std::function, because the lambda has to call itself for submenus of any depth.
    std::function<void(QMenu*)> collect = [&](QMenu* menu)
    {
        for (QAction* action : menu->actions())
        {
            // An action that opens a submenu is collected too, since the tool bar may hold that
            // very action.
            inMenus << action;
            if (action->menu()) collect(action->menu());
        }
    };
    for (QAction* top : window->menuBar()->actions())
        collect(top->menu());
    // Both sets are filled in turn, as a command of one need not be in the other.
    for (const bool working : {false, true})
    {
        window->fillToolBar(working);
        for (QAction* action : window->toolBar->actions())
        {
            if (action->isSeparator() || qobject_cast<QWidgetAction*>(action)) continue;
            // For the histogram the search is for its menu twin; every other action must itself be
            // in a menu.
            QAction* entry = action == window->showHistogramAct ? window->showHistogramMenuAct : action;
            EXPECT_TRUE(inMenus.contains(entry)) << working << " " << action->text().toStdString();
            // Being in the menu is not enough: a hidden entry could not be reached from the
            // keyboard.
            EXPECT_TRUE(entry->isVisible()) << action->text().toStdString();
        }
    }
}

// The filter works on a plain list of names, so it can be tested without installed fonts.
TEST(MainWindowMenus, FontMenuListsCommonTextFacesOnly)
{
    const QStringList installed = {
        "Arial",           "Arial Black",          "Courier New",      "Calibri Light",
        "Times New Roman", "Microsoft Sans Serif", "Tahoma",           "Bookman Old Style",
        "Trebuchet MS",    "Lucida Handwriting",   "Century Gothic",   "Segoe UI",
        "Arial Narrow",    "LIBERATION SANS",      "DejaVu Sans Mono", "noto sans mono"};
    // The order of the input is kept and case does not matter: "LIBERATION SANS" is listed as
    // written, while "noto sans mono" is dropped. "Arial" stays, but its Black and Narrow cuts do
    // not, so a name that merely begins with a listed family is not enough.
    EXPECT_EQ(HDRMainWindow::FontMenuFamilies(installed),
              QStringList({"Arial", "Courier New", "Times New Roman", "Tahoma", "Trebuchet MS",
                           "Century Gothic", "LIBERATION SANS"}));
    // When nothing qualifies, the list is empty; no other font takes its place.
    EXPECT_TRUE(HDRMainWindow::FontMenuFamilies({"Segoe UI", "Georgia", "Arial Black"}).isEmpty());

    QStringList many;
    // The numbers are padded to three digits, from "Sans 000" to "Sans 119", so all 120 names
    // differ and sort in the order they were made.
    for (int i = 0; i < 120; ++i)
        many << QString("Sans %1").arg(i, 3, 10, QChar('0'));
    const QStringList listed = HDRMainWindow::FontMenuFamilies(many);
    // The list is cut after 99 names, here at "Sans 098". With the reset entry at index 0, the
    // arrays of the font menu then need at most 100 elements.
    EXPECT_EQ(listed, many.mid(0, 99));
}

TEST(MainWindowToolBars, StartAndWorkingSets)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    // The expected sets below hold only without siblings, so this is checked first.
    ASSERT_TRUE(window->siblingNames().isEmpty());
    const QStringList start = {"[logo]",
                               "-",
                               "Bilddaten-Browser...",
                               "-",
                               "History anzeigen...",
                               "-",
                               "velorin dorvanes Einzelbild laden...",
                               "Projekt öffnen...",
                               "-",
                               "Stapelverarbeitung..."};
    EXPECT_EQ(Entries(*window, window->toolBar->actions()), start);

    // Filled twice on purpose: the second call must replace the entries, not append them again.
    window->fillToolBar(true);
    window->fillToolBar(true);
    // Without a sibling program the separator follows the print entry directly.
    EXPECT_EQ(Entries(*window, window->toolBar->actions()), QStringList({"Startseite",
                                                                         "-",
                                                                         "History anzeigen...",
                                                                         "-",
                                                                         "Projekt speichern",
                                                                         "-",
                                                                         "Raw Adjust Window",
                                                                         "Tonemapping/Post-Processing",
                                                                         "-",
                                                                         "Ergebnisbild speichern...",
                                                                         "Ergebnisbild drucken...",
                                                                         "-",
                                                                         "Ergebnisbild extern öffnen",
                                                                         "-",
                                                                         "Undopunkt setzen",
                                                                         "Timeline",
                                                                         "-",
                                                                         "Compare Window",
                                                                         "-",
                                                                         "Histogramm"}));
    // Identity matters here, because the menu twin carries the same text.
    EXPECT_EQ(window->toolBar->actions().last(), window->showHistogramAct);

    // isVisible() is true only for a child of a window that is shown itself, so the window has to
    // be shown before the logo is checked.
    window->show();
    window->fillToolBar(false);
    EXPECT_EQ(Entries(*window, window->toolBar->actions()), start);
    // The working set has no logo, so its button left the bar in between. It must survive that and
    // return to the bar as its child.
    EXPECT_EQ(window->orvantaLogoButton->parentWidget(), window->toolBar);
    // The tool bar lays out and shows new widgets in the event loop, so visibility and size are
    // right only after this.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->orvantaLogoButton->isVisible());
    EXPECT_EQ(window->orvantaLogoButton->size(), QSize(68, 38));

    for (QToolBar* bar : {window->toolBar, window->toolBarImage})
    {
        // With its toggle action disabled, the user cannot switch a tool bar off.
        EXPECT_FALSE(bar->toggleViewAction()->isEnabled()) << bar->objectName().toStdString();
        EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        EXPECT_EQ(bar->iconSize(), QSize(38, 38));
        EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    // QMainWindow finds tool bars by object name when it restores a saved state, so a layout
    // stored under other names would no longer match.
    EXPECT_EQ(window->toolBar->objectName(), "toolBar");
    EXPECT_EQ(window->toolBarImage->objectName(), "toolBarImage");
    EXPECT_EQ(window->toolBar->windowTitle(), "Werkzeugleiste");
    EXPECT_EQ(window->toolBarImage->windowTitle(), "Bildfunktionen");
}

// Copies the shortcut file from the source tree, so the keys are tested as they are in
// data/settings.
TEST(MainWindowShortcuts, ShippedFileGivesTheMenuAndWindowKeys)
{
    TestSupport::FreshHome home;
    QTemporaryDir program;
    QDir(program.path()).mkpath("settings");
    // The copy must be made before the window exists, because the window reads the file from its
    // working folder. cleanPath() resolves the ".." parts.
    ASSERT_TRUE(QFile::copy(QDir::cleanPath(TestSupport::DataDir() + "/../../data/settings/shortcuts.ini"),
                            program.path() + "/settings/shortcuts.ini"));
    ScopedWorkingFolder folder(program.path());
    auto window = MakeWindow();
    // The standard key is resolved by Qt for the platform, so the file must agree with the usual
    // save key.
    EXPECT_EQ(window->saveProjectAct->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(window->showHistogramMenuAct->shortcut(), QKeySequence(Qt::Key_F7));
    // Only the twin carries F7. If both actions had the key, Qt would treat it as ambiguous and
    // run neither.
    EXPECT_TRUE(window->showHistogramAct->shortcut().isEmpty());
    EXPECT_EQ(window->loadImageAct->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_EQ(window->compareWindowAct->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(window->exposureSeriesBrowseAct->shortcut(), QKeySequence("Ctrl+Shift+B"));
    EXPECT_EQ(window->historyShowAct->shortcut(), QKeySequence("Ctrl+H"));
    EXPECT_EQ(window->sendResultImageToDorvanesAct->shortcut(), QKeySequence("Ctrl+Alt+E"));
    // Every command of the tool bars has its key (the histogram's on its menu twin).
    for (const bool working : {false, true})
    {
        // Refilled for each set, so that the commands of both bars are checked.
        window->fillToolBar(working);
        for (QAction* action : window->toolBar->actions())
            if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action))
                EXPECT_FALSE((action == window->showHistogramAct ? window->showHistogramMenuAct : action)
                                 ->shortcut()
                                 .isEmpty())
                    << action->text().toStdString();
    }
    // No key opens two commands of the main window.
    QMap<QKeySequence, QString> taken;
    // The map keeps the text of the first owner of each key, so that a failure names both
    // commands.
    for (QAction* action : window->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (!action->shortcut().isEmpty())
        {
            EXPECT_FALSE(taken.contains(action->shortcut()))
                << action->shortcut().toString().toStdString() << ": "
                << taken.value(action->shortcut()).toStdString() << " and " << action->text().toStdString();
            taken.insert(action->shortcut(), action->text());
        }
    // Shortcut objects stand apart from the actions, so their keys are checked against those
    // already collected.
    for (QShortcut* shortcut : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(taken.contains(shortcut->key())) << shortcut->key().toString().toStdString();
    ASSERT_NE(window->zoomInShortcut, nullptr);
    EXPECT_EQ(window->zoomInShortcut->key(), QKeySequence(Qt::Key_Plus));
    // The parent decides where a QShortcut works: as a child of the main window it is tied to that
    // window.
    EXPECT_EQ(window->zoomInShortcut->parent(), window.get());
    for (QShortcut* shortcut : {window->zoomOutShortcut, window->zoomFitToScreenShortcut,
                                window->zoomActualSizeShortcut, window->magnifierLockShortcut})
        EXPECT_NE(shortcut, nullptr);
}

TEST(MainWindowShortcuts, ZoomKeysReachThePreview)
{
    TestSupport::FreshHome home;
    QTemporaryDir program;
    QDir(program.path()).mkpath("settings");
    ASSERT_TRUE(QFile::copy(QDir::cleanPath(TestSupport::DataDir() + "/../../data/settings/shortcuts.ini"),
                            program.path() + "/settings/shortcuts.ini"));
    ScopedWorkingFolder folder(program.path());
    auto window = MakeWindow();
    HDRImagePreview* preview = window->imagePreview();
    ASSERT_NE(preview, nullptr);
    // Larger than the preview in both directions, so that fitting it always means scaling down.
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    preview->showPixmap(QPixmap::fromImage(picture));
    HDRSlider* zoom = preview->zoomSlider();

    // Emitting the signal skips the key press, which would need a shown and active window. What is
    // tested is the connection from the shortcut to the preview.
    emit window->zoomActualSizeShortcut->activated();
    const int actual = zoom->value();
    emit window->zoomInShortcut->activated();
    EXPECT_GT(zoom->value(), actual);
    // Zooming out twice undoes the step up and goes one further, so the value must end below
    // actual size.
    emit window->zoomOutShortcut->activated();
    emit window->zoomOutShortcut->activated();
    EXPECT_LT(zoom->value(), actual);
    // Actual size must give exactly the value it gave the first time, whatever the zoom was
    // before.
    emit window->zoomActualSizeShortcut->activated();
    EXPECT_EQ(zoom->value(), actual);
    // A 4000-pixel picture fits any test window only well below actual size.
    emit window->zoomFitToScreenShortcut->activated();
    EXPECT_LT(zoom->value(), actual);
}

// The working folder holds the factory presets, so the window can start, but no shortcut file. The
// search covers all descendants and not just direct children, so keys set by docks and panels are
// found too.
TEST(MainWindowShortcuts, MissingFileGivesNoShortcut)
{
    TestSupport::FreshHome home;
    QTemporaryDir empty;
    ScopedWorkingFolder folder(empty.path());
    auto window = MakeWindow();
    for (QAction* action : window->findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    // Only fixed Escape keys, which no file configures: the selective painter's panels' and the
    // RAW controls' (that one is on only while a pick runs).
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        EXPECT_EQ(shortcut->key(), QKeySequence(Qt::Key_Escape))
            << shortcut->parent()->metaObject()->className();
}

// Covers both outcomes of one call: a program that starts gives true and no message, one that
// cannot be started gives false and a message naming it.
TEST(MainWindowActions, StartDetachedProcessReportsAProgramThatCannotStart)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    QString shown;
    GUI::ScopedModalHook hook(
        [&shown](QDialog& box)
        {
            // The cast relies on the message box being the only dialog this call opens.
            shown = static_cast<QMessageBox&>(box).text();
            return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
        });
    // /bin/true ignores its arguments and ends at once; only the successful start counts.
    EXPECT_TRUE(window->StartDetachedProcess("/bin/true", {"--ignored"}));
    // Checked before the failing call, which fills the text.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(window->StartDetachedProcess("/no/such/editor", {"picture.tif"}));
    EXPECT_TRUE(shown.contains("/no/such/editor")) << shown.toStdString();
}
