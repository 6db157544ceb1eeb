/*
 * Creates the main window's actions, the logo button, the combo box of sibling applications and
 * the menu for sending a result to an external editor. Most actions come from tables whose rows
 * name the target member, icon, text, slot and start state; createAction turns a row into a
 * QAction owned by the window. The sibling names are read first, because the combo box is filled
 * from them, and the send action must exist before its menu is attached. Actions that need special
 * wiring are created without a slot and connected afterwards.
 */
#include "mainwindow/hdrmainwindow.h"

#include "gui/combobox.h"
#include "gui/hdrdialogs.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

namespace
{
// One scan serves every window of the process. While it is empty, createActions reads the
// installed programs' information from the home folder instead.
HDRMainWindow::SiblingScan g_siblingScan;

QIcon ThemeIcon(const char* name)
{
    // A name the theme does not know yields the empty fallback icon, so the action still works and
    // shows its text.
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

// Rich text of a tool-bar entry whose text serves as its tool tip.
QString ToolTipText(const QString& text)
{
    // The text goes in unescaped, so a "<" or "&" in it would be read as markup. The callers here
    // pass translated literals; escape anything that comes from a file or the user.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
} // namespace

// Takes effect at the next createActions, which is where the scan is called. A combo box that
// already exists keeps its names, and an empty function brings back the reading from the home
// folder.
void HDRMainWindow::setSiblingScan(SiblingScan scan)
{
    g_siblingScan = std::move(scan);
}

// The action is a child of the window, which deletes it. A field of state below zero leaves that
// property alone, and a null slot leaves the action unconnected so that the caller can choose
// another signal or connect later.
QAction* HDRMainWindow::createAction(const char* iconName, const QString& text, void (HDRMainWindow::*slot)(),
                                     const ActionState& state)
{
    auto* action = new QAction(ThemeIcon(iconName), text, this);
    // The state comes before the connection, so setting it runs no slot.
    if (state.checkable >= 0) action->setCheckable(state.checkable != 0);
    if (state.checked >= 0) action->setChecked(state.checked != 0);
    if (state.enabled >= 0) action->setEnabled(state.enabled != 0);
    if (state.visible >= 0) action->setVisible(state.visible != 0);
    // triggered is emitted when the user activates the action, not when code calls setChecked.
    // Code may therefore bring a check mark up to date later without running the slot.
    if (slot) connect(action, &QAction::triggered, this, slot);
    return action;
}

// Needs m_sUserDataPath to be set, since the remembered combo box choice is read from there on the
// way. Meant to run once per window: a second call would overwrite the members while the former
// actions stay alive as children of the window.
void HDRMainWindow::createActions()
{
    // An installed scan delivers names alone, so m_vSiblingPrograms then stays empty. Code that
    // pairs the two lists by index must check both sizes.
    m_vSiblingNames.clear();
    m_vSiblingPrograms.clear();
    if (g_siblingScan)
        m_vSiblingNames = g_siblingScan();
    else
        LoadAllDorvanesSeriesIniInformation(QDir::homePath() + QStringLiteral("/Dorvanes Series/"),
                                            m_vSiblingNames, m_vSiblingPrograms);

    orvantaLogoButton = new QPushButton(ThemeIcon("Orvanta"), QString(), this);
    orvantaLogoButton->setCheckable(false);
    orvantaLogoButton->setEnabled(true);
    orvantaLogoButton->setFixedSize(68, 38);
    // The logo is drawn at the button's size; the default icon size would shrink it to a stamp.
    orvantaLogoButton->setIconSize(QSize(64, 36));
    // The logo carries no text: its name and tip say where it leads.
    orvantaLogoButton->setAccessibleName(tr("Neuigkeiten und Website des Herstellers"));
    orvantaLogoButton->setToolTip(
        ToolTipText(tr("Zeigt die Neuigkeiten des Herstellers oder öffnet seine Website.")));
    connect(orvantaLogoButton, &QPushButton::clicked, this, &HDRMainWindow::orvantaLogo);

    // States: checkable, check mark, enabled, visible; -1 keeps Qt's default.
    const ActionState plain;
    const ActionState enabled{-1, -1, 1, -1};
    const ActionState disabled{-1, -1, 0, -1};
    const ActionState shownDisabled{-1, -1, 0, 1};
    // Read in order, {1, 0, 0, -1} means checkable, not ticked, disabled, and visibility left as
    // Qt has it.
    const ActionState offDisabled{1, 0, 0, -1};
    const ActionState checkableDisabled{1, -1, 0, -1};
    const ActionState checkable{1, -1, -1, -1};
    const ActionState notCheckable{0, 0, 1, -1};
    // The member pointer lets a table row say where its action is stored. The text is a finished
    // QString: tr runs while the table is built, so an action keeps the language in force at that
    // moment until its text is set again.
    struct Row
    {
        QAction* HDRMainWindow::*member;
        const char* icon;
        QString text;
        void (HDRMainWindow::*slot)();
        ActionState state;
    };
    // The row's member is written here and nowhere else in this function, so an action that is
    // dropped from a table leaves its pointer without an object for the code that uses it.
    const auto create = [this](const Row& row)
    { this->*row.member = createAction(row.icon, row.text, row.slot, row.state); };

    // The three example rows share one slot, and the connection hands it no number telling which
    // of them was chosen.
    const Row files[] = {
        {&HDRMainWindow::newProjectAct, "newProject", tr("Startseite"), &HDRMainWindow::newProjectFromAction,
         enabled},
        {&HDRMainWindow::openProjectAct, "openProject", tr("Projekt öffnen..."),
         &HDRMainWindow::openProjectFromAction, enabled},
        {&HDRMainWindow::exampleProject1Act, "Example1", tr("Beispiel laden"), &HDRMainWindow::exampleProject,
         enabled},
        {&HDRMainWindow::exampleProject2Act, "Example2", tr("Beispiel laden"), &HDRMainWindow::exampleProject,
         enabled},
        {&HDRMainWindow::exampleProject3Act, "Example3", tr("Beispiel laden"), &HDRMainWindow::exampleProject,
         enabled},
        {&HDRMainWindow::saveProjectAct, "saveProject", tr("Projekt speichern"), &HDRMainWindow::saveProject,
         disabled},
        {&HDRMainWindow::saveProjectAsAct, "saveProjectAs", tr("Projekt speichern unter..."),
         &HDRMainWindow::saveProjectAs, disabled},
        {&HDRMainWindow::loadImageAct, "loadImage", tr("velorin dorvanes Einzelbild laden..."),
         &HDRMainWindow::loadImageFromAction, enabled},
        {&HDRMainWindow::exposureSeriesBrowseAct, "batchbrowser", tr("Bilddaten-Browser..."),
         &HDRMainWindow::exposureSeriesBrowse, enabled},
        {&HDRMainWindow::historyShowAct, "History", tr("History anzeigen..."), &HDRMainWindow::historyShow,
         plain},
        {&HDRMainWindow::saveResultImageAct, "saveResultImage", tr("Ergebnisbild speichern..."),
         &HDRMainWindow::saveResultImage, disabled},
        {&HDRMainWindow::printResultImageAct, "ErgebnisbildDrucken", tr("Ergebnisbild drucken..."),
         &HDRMainWindow::printResultImage, disabled},
        {&HDRMainWindow::clipboardResultImageAct, "Clipboard", tr("Ergebnisbild in die Zwischenablage..."),
         &HDRMainWindow::clipboardResultImage, disabled},
        {&HDRMainWindow::sendResultImageToDorvanesAct, "sendResultImageToDorvanes",
         tr("An die gewählte dorvanes-Anwendung übertragen"), &HDRMainWindow::sendResultImageToDorvanes,
         shownDisabled},
    };
    // Has to run before the tool tips below, which dereference two of the pointers it fills.
    for (const Row& row : files)
        create(row);
    sendResultImageToDorvanesAct->setToolTip(ToolTipText(
        tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'dorvanes'-Produktfamilie.")));
    // The start page shows it as an icon only: its tip tells a newcomer that it opens a photo.
    loadImageAct->setToolTip(ToolTipText(tr("Öffnet ein Foto zum Bearbeiten.")));

    // Relies on the sibling names gathered at the top of this function; moved above them it would
    // show an empty list.
    createDorvanesComboBox();
    sendResultImageToAct = createAction("sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"),
                                        &HDRMainWindow::sendResultImageToAction, shownDisabled);
    // The menu is attached to sendResultImageToAct, so that action has to be created first.
    createSendToMenu();

    // The two histogram entries have the same icon, text, slot and start state but are separate
    // actions with separate check marks. Ticking one does not tick the other, so code that changes
    // the state has to update both. The compare window differs from the timeline in being enabled
    // from the start.
    const Row commands[] = {
        {&HDRMainWindow::setUndoAct, "UndoSpeichern", tr("Undopunkt setzen"), &HDRMainWindow::setUndo,
         disabled},
        {&HDRMainWindow::getUndoAct, "UndoLaden", tr("Undopunkt holen"), &HDRMainWindow::getUndo, disabled},
        {&HDRMainWindow::timelineWindowAct, "Timeline", tr("Timeline"), &HDRMainWindow::OnTimelineWindowAct,
         offDisabled},
        {&HDRMainWindow::sequencePlayerAct, "SequencePlayer", tr("Bildsequenz Player"),
         &HDRMainWindow::sequencePlayer, disabled},
        {&HDRMainWindow::panoramaViewAct, "panorama", tr("Panorama Viewer"), &HDRMainWindow::panoramaView,
         enabled},
        {&HDRMainWindow::compareWindowAct,
         "CompareWindow",
         tr("Compare Window"),
         &HDRMainWindow::OnCompareWindowAct,
         {1, 0, 1, -1}},
        {&HDRMainWindow::exitAct, "ProgramQuit", tr("Beenden"), &HDRMainWindow::exit, plain},
        {&HDRMainWindow::rawModuleAct, "RAWadjust", tr("Raw Adjust Window"), &HDRMainWindow::rawModule,
         disabled},
        {&HDRMainWindow::postProcessingAct, "postProcessing", tr("Tonemapping/Post-Processing"),
         &HDRMainWindow::postProcessing, checkableDisabled},
        {&HDRMainWindow::rawDevelopmentAct, "rawdevelopment", tr("RAW-Entwicklung velorin..."),
         &HDRMainWindow::rawDevelopmentActionClicked, plain},
        {&HDRMainWindow::restoreDefaultWindowStateAct, "ResetWindowPositions", tr("Fenster zurücksetzen"),
         &HDRMainWindow::resetWindowState, plain},
        {&HDRMainWindow::propertiesAct, "properties", tr("Einstellungen..."), &HDRMainWindow::properties,
         plain},
        {&HDRMainWindow::resetInterfaceSettingsAct, "GlobalReset_Interface", tr("Interface"),
         &HDRMainWindow::resetInterfaceSettings, plain},
        {&HDRMainWindow::resetGfxCalcSettingsAct, "GlobalReset_Calc", tr("Berechnungseinstellungen"),
         &HDRMainWindow::resetGfxCalcSettings, plain},
        {&HDRMainWindow::batchProcessingAct, "batch", tr("Stapelverarbeitung..."),
         &HDRMainWindow::batchProcessing, plain},
        {&HDRMainWindow::homepageAct, "Web", tr("VELORIN Dorvanes Homepage"), &HDRMainWindow::homepage,
         enabled},
        {&HDRMainWindow::orderpageAct, "Web", tr("Bestellen"), &HDRMainWindow::orderpage, plain},
        {&HDRMainWindow::statisticAct, "Statistic", tr("Statistik"), &HDRMainWindow::statistic, enabled},
        {&HDRMainWindow::benchmarkAct, "Benchmark", tr("Benchmark"), &HDRMainWindow::benchmark, enabled},
        {&HDRMainWindow::updateCheckAct, "UpdateCheck", tr("Updateprüfung"),
         &HDRMainWindow::updateCheckOnMenu, enabled},
        {&HDRMainWindow::aboutAct, "About", tr("Über Velorin Dorvanes..."), &HDRMainWindow::about, enabled},
        {&HDRMainWindow::shortcutAct, "ShortCutWindow", tr("Shortcut Window..."), &HDRMainWindow::shortcut,
         enabled},
        {&HDRMainWindow::rawformatAct, "RawFormatWindow", tr("Rawformat Window..."),
         &HDRMainWindow::rawformat, enabled},
        {&HDRMainWindow::showInfoAct, "help", tr("Informationsfenster"), &HDRMainWindow::showInfoClicked,
         checkableDisabled},
        // Views of an image: off and disabled until there is one.
        {&HDRMainWindow::showExifAct, "showExifInfo", tr("Exif"), &HDRMainWindow::showExifClicked,
         offDisabled},
        {&HDRMainWindow::showHistogramAct, "histogramm", tr("Histogramm"),
         &HDRMainWindow::showHistogramClicked, offDisabled},
        {&HDRMainWindow::showFullscreenAct, "HideInterface", tr("Interface ein/ausblenden"),
         &HDRMainWindow::showFullscreenClicked, offDisabled},
        {&HDRMainWindow::showHistogramMenuAct, "histogramm", tr("Histogramm"),
         &HDRMainWindow::showHistogramClicked, offDisabled},
    };
    for (const Row& row : commands)
        create(row);

    // Check marks of the style choices are set by the style menus once they exist.
    static const char* const styleTexts[7] = {QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"),
                                              QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4"),
                                              QT_TR_NOOP("StyleSheet 5"), QT_TR_NOOP("StyleSheet 6"),
                                              QT_TR_NOOP("StyleSheet 7")};
    // The loop runs over the action array while the texts come from styleTexts, so the array must
    // not grow beyond the seven texts. QT_TR_NOOP only marks them for translation; tr looks them
    // up here.
    for (int i = 0; i < int(styleSheetActs.size()); ++i)
    {
        // Icon names count from 1 while the array counts from 0: i = 0 gives "StyleSheet1" and i =
        // 6 gives "StyleSheet7". The buffer may die with the loop step, because createAction turns
        // the name into an icon at once.
        const QByteArray icon = "StyleSheet" + QByteArray::number(i + 1);
        styleSheetActs[i] = createAction(icon.constData(), tr(styleTexts[i]),
                                         &HDRMainWindow::styleSheetActClicked, checkable);
    }
    // Shares the slot of the numbered style sheets, as the font sizes below do, so that slot has
    // to tell all these actions apart itself.
    styleSheetFreeAct = createAction("StyleSheetFree", tr("StyleSheet free"),
                                     &HDRMainWindow::styleSheetActClicked, checkable);
    static const char* const sizeTexts[5] = {QT_TR_NOOP("Fontsize 1"), QT_TR_NOOP("Fontsize 2"),
                                             QT_TR_NOOP("Fontsize 3"), QT_TR_NOOP("Fontsize 4"),
                                             QT_TR_NOOP("Fontsize 5")};
    // The same scheme as for the style sheets: i = 0 pairs the icon "FontSize1" with "Fontsize 1",
    // and sizeTexts needs a text for each element of the array.
    for (int i = 0; i < int(fontSizeActs.size()); ++i)
    {
        const QByteArray icon = "FontSize" + QByteArray::number(i + 1);
        fontSizeActs[i] =
            createAction(icon.constData(), tr(sizeTexts[i]), &HDRMainWindow::styleSheetActClicked, checkable);
    }

    // Reports every change of its check mark, also by code; its slot then writes the text.
    frameColorAct = createAction("FrameColor", QString(), nullptr, {1, 1, 0, -1});
    // The initial tick was set before this connection and does not reach frameColorClicked. The
    // action therefore keeps its empty text until the mark changes for the first time.
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);

    // These are plain commands: the state switches checkable off explicitly and enables them
    // without waiting for an image.
    const Row addons[] = {
        {&HDRMainWindow::importAddonAct, "AddonImport", tr("Addon importieren"),
         &HDRMainWindow::importAddonClicked, notCheckable},
        {&HDRMainWindow::removeAddonAct, "AddonRemove", tr("Addon entfernen"),
         &HDRMainWindow::removeAddonClicked, notCheckable},
        {&HDRMainWindow::infoAddonAct, "AddonInfo", tr("Addon Informationen"),
         &HDRMainWindow::infoAddonClicked, notCheckable},
    };
    for (const Row& row : addons)
        create(row);
}

// The entries carry no user data, so a choice is recognised by its text or its index. The order of
// the entries is that of m_vSiblingNames.
void HDRMainWindow::createDorvanesComboBox()
{
    dorvanesComboBox = new GUI::CComboBox(nullptr, false);
    for (const QString& name : m_vSiblingNames)
        dorvanesComboBox->addItem(QIcon(), name, QVariant());
    dorvanesComboBox->setToolTip(
        ToolTipText(tr("Wählen Sie eine Anwendung der 'dorvanes'-Produktfamilie für die Übertragung.")));
    // Measured after the names are in, because the size hint depends on the entries. Names added
    // later would not widen the box.
    dorvanesComboBox->setFixedWidth(dorvanesComboBox->sizeHint().width());
    dorvanesComboBox->setMaxVisibleItems(30);
    readSelectedExternal();
    // Connected only now, so restoring the remembered choice does not count as the user's choice.
    connect(dorvanesComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedDorvanesComboBoxChanged);
}

// Restores the remembered application by name, not by index, so the choice survives a changed list
// of installed programs. A missing file, a missing key or a name that is no longer listed leaves
// the current selection as it is.
void HDRMainWindow::readSelectedExternal()
{
    if (!dorvanesComboBox) return;
    // The file name is appended directly, so m_sUserDataPath has to end in a slash.
    const QSettings settings(m_sUserDataPath + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
    if (!settings.contains(QStringLiteral("Selected"))) return;
    const QString selected = settings.value(QStringLiteral("Selected")).toString();
    // The search does not stop at a match; if a name is listed twice, the last entry wins.
    for (int i = 0; i < dorvanesComboBox->count(); ++i)
        if (dorvanesComboBox->itemText(i) == selected) dorvanesComboBox->setCurrentIndex(i);
}

// Builds the menu in three steps: create the actions without text or slot, let updateShortcutTexts
// name them, then add and connect them. Both arrays are matched by position.
void HDRMainWindow::createSendToMenu()
{
    sendResultImageToMenu = new QMenu();
    // The slots take no argument, so each entry needs its own. The table has twelve, which is the
    // largest size sendResultImageToNoAct may have without extending it.
    static constexpr void (HDRMainWindow::*entrySlots[12])() = {
        &HDRMainWindow::sendResultImageToNo1Action,  &HDRMainWindow::sendResultImageToNo2Action,
        &HDRMainWindow::sendResultImageToNo3Action,  &HDRMainWindow::sendResultImageToNo4Action,
        &HDRMainWindow::sendResultImageToNo5Action,  &HDRMainWindow::sendResultImageToNo6Action,
        &HDRMainWindow::sendResultImageToNo7Action,  &HDRMainWindow::sendResultImageToNo8Action,
        &HDRMainWindow::sendResultImageToNo9Action,  &HDRMainWindow::sendResultImageToNo10Action,
        &HDRMainWindow::sendResultImageToNo11Action, &HDRMainWindow::sendResultImageToNo12Action};
    // The reference is essential: it stores the new pointer in the member array. A copy would
    // leave the array unfilled for updateShortcutTexts and the loops after it.
    for (QAction*& action : sendResultImageToNoAct)
        action = createAction("sendResultImageTo_menu", QString(), nullptr, {});
    // An editor without a name still gets its entry, with an empty text.
    updateShortcutTexts();
    for (QAction* action : sendResultImageToNoAct)
        sendResultImageToMenu->addAction(action);
    // Entry 0 goes to sendResultImageToNo1Action and entry 11 to sendResultImageToNo12Action, so
    // reordering either array sends the image to a different editor.
    for (int i = 0; i < int(sendResultImageToNoAct.size()); ++i)
        connect(sendResultImageToNoAct[i], &QAction::triggered, this, entrySlots[i]);
    applyMenuStyle(sendResultImageToMenu);
    sendResultImageToAct->setMenu(sendResultImageToMenu);
}

// True means that the program was started, not that it did its work: a detached process runs on
// independently, even after this one ends. On failure the user has already seen a message when
// false comes back, so callers need not show another.
bool HDRMainWindow::StartDetachedProcess(const QString& program, const QStringList& arguments)
{
    // The arguments travel as a list, so a file name with blanks stays one argument and needs no
    // quotes.
    if (QProcess::startDetached(program, arguments)) return true;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Programmstart nicht möglich"),
                      tr("Das Programm konnte nicht gestartet werden:") + QStringLiteral("\n") + program,
                      QString(), tr("Ok"));
    box.exec();
    return false;
}
