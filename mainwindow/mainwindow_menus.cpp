/*
 * Builds the main window's menu bar from actions that must already exist, and fills the font menu
 * with actions of its own. createMenus makes the top menus and their submenus, hands the font
 * submenu to createFontFamilyMenu through the fontFamilyMenu member and puts the finished menus on
 * the bar. createFontFamilyMenu passes the system's font families through FontMenuFamilies and
 * records each action and its family name at the same index of fontFamilyActs and fontFamilyNames.
 * Index 0 is the default font.
 */
#include "mainwindow/hdrmainwindow.h"

#include <QAction>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

namespace
{
// The fallback is an empty icon, so a name that the icon theme lacks leaves the menu entry with
// its text alone.
QIcon ThemeIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

// Matches parts of words in any case, so "Mono" is also found in "Monospace". An empty word in the
// list would match every family.
bool ContainsAny(const QString& family, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (family.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}
} // namespace

QStringList HDRMainWindow::FontMenuFamilies(const QStringList& families)
{
    // Families of the common text faces, without their decorative, narrow and weight variants.
    QStringList listed;
    for (const QString& family : families)
    {
        // The cap counts accepted families, not examined ones. createFontFamilyMenu stores them
        // from index 1 on, so 99 families fill the indexes 1 to 99; a higher cap needs larger
        // arrays there.
        if (listed.size() >= 99) break;
        const bool qualifies = ContainsAny(family, {"arial", "calibri", "courier", "lucida", "verdana",
                                                    "vrinda", "tahoma", "times", "bold", "regular", "sans",
                                                    "century gothic", "myriad pro", "trebuchet ms"});
        const bool refused = ContainsAny(family, {"book",     "haettenschweiler",
                                                  "marlett",  "mistral",
                                                  "webdings", "wingdings",
                                                  "Mono",     "ms outlook",
                                                  "curlz",    "light",
                                                  "black",    "semi",
                                                  "italic",   "outline",
                                                  "serif",    "hand",
                                                  "script",   "brush",
                                                  "ultra",    "extra",
                                                  "symbol",   "calligraphy",
                                                  "adobe",    "rosewood",
                                                  "cond",     "narrow"});
        // A refusing word outweighs a qualifying one: "Arial" is listed, "Arial Narrow" is dropped
        // for "narrow", and a "Semibold" family qualifies through "bold" but is dropped for
        // "semi". The order of the input is kept.
        if (qualifies && !refused) listed.append(family);
    }
    return listed;
}

// Call it once, after the actions and m_vSiblingNames are set: the list is tested while the menu
// is built, so names that arrive later add no entry. A second call would build a second set of
// menus and overwrite the members that point to the first.
void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(historyShowAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    // The tool bar's entries are no Tab stops: each has its menu entry for the keyboard, this one where
    // the tool bar shows it, with a program of the family installed.
    if (!m_vSiblingNames.isEmpty()) fileMenu->addAction(sendResultImageToDorvanesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    projectMenu = fileMenu->addMenu(ThemeIcon("menuProject"), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(rawModuleAct);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(compareWindowAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(ThemeIcon("StyleMenu"), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* action : styleSheetActs)
        styleMenu->addAction(action);
    updateStyleMenu();
    // The submenu must exist before the next call, which adds its entries through this member.
    fontFamilyMenu = viewMenu->addMenu(ThemeIcon("FontFamilyMenu"), tr("Font..."));
    createFontFamilyMenu();
    fontSizeMenu = viewMenu->addMenu(ThemeIcon("FontMenu"), tr("Fontsize..."));
    for (QAction* action : fontSizeActs)
        fontSizeMenu->addAction(action);
    updateFontSizeMenu();
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(batchProcessingAct);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = extrasMenu->addMenu(ThemeIcon("GlobalReset"), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    resetMenu->addAction(resetGfxCalcSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    infoMenu = new QMenu(tr("Information"), this);
    infoMenu->addAction(homepageAct);
    infoMenu->addAction(shortcutAct);
    infoMenu->addAction(rawformatAct);
    infoMenu->addSeparator();
    infoMenu->addAction(updateCheckAct);
    infoMenu->addAction(aboutAct);

    addonMenu = new QMenu(tr("Addons"), this);
    addonMenu->addAction(importAddonAct);
    addonMenu->addAction(removeAddonAct);
    addonMenu->addAction(infoAddonAct);

    // The order of this list is the order on the bar, not the order of building above: the addons
    // come before the information menu. The bar does not take ownership of a menu added this way;
    // the window owns them as their parent.
    for (QMenu* menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonMenu, infoMenu})
        menuBar()->addMenu(menu);
}

void HDRMainWindow::createFontFamilyMenu()
{
    fontFamilyActs[0] = new QAction(ThemeIcon("FontFamilyMenu_Reset"), tr("Defaultfont"), this);
    fontFamilyActs[0]->setCheckable(false);
    connect(fontFamilyActs[0], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    fontFamilyNames[0].clear();
    fontFamilyMenu->addAction(fontFamilyActs[0]);
    fontFamilyMenu->addSeparator();

    // Index 0 is taken by the default entry above, whose name stays empty. Both arrays must hold
    // at least 100 entries, as the list can bring 99 families.
    int index = 1;
    for (const QString& family : FontMenuFamilies(QFontDatabase::families()))
    {
        auto* action = new QAction(ThemeIcon("FontFamilyMenu_Entry"), family, this);
        action->setCheckable(false);
        connect(action, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        fontFamilyActs[index] = action;
        fontFamilyNames[index] = family;
        fontFamilyMenu->addAction(action);
        ++index;
    }
}
