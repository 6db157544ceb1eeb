#include "mainwindow/hdrmainwindow.h"

#include "gui/combobox.h"
#include "gui/hdrdialogs.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

namespace
{
HDRMainWindow::SiblingScan g_siblingScan;

QIcon ThemeIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

// Rich text of a tool-bar entry whose text serves as its tool tip.
QString ToolTipText(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
} // namespace

void HDRMainWindow::setSiblingScan(SiblingScan scan)
{
    g_siblingScan = std::move(scan);
}

QAction* HDRMainWindow::createAction(const char* iconName, const QString& text, void (HDRMainWindow::*slot)())
{
    auto* action = new QAction(ThemeIcon(iconName), text, this);
    if (slot) connect(action, &QAction::triggered, this, slot);
    return action;
}

void HDRMainWindow::createActions()
{
    // Rows with an initial state get it before their signal is connected, so no slot runs here.
    m_vSiblingNames = g_siblingScan ? g_siblingScan() : QStringList();

    orvantaLogoButton = new QPushButton(ThemeIcon("Orvanta"), QString(), this);
    orvantaLogoButton->setCheckable(false);
    orvantaLogoButton->setEnabled(true);
    orvantaLogoButton->setFixedSize(68, 38);
    // The logo is drawn at the button's size; the default icon size would shrink it to a stamp.
    orvantaLogoButton->setIconSize(QSize(64, 36));
    connect(orvantaLogoButton, &QPushButton::clicked, this, &HDRMainWindow::orvantaLogo);

    newProjectAct = createAction("newProject", tr("Startseite"), &HDRMainWindow::newProjectFromAction);
    openProjectAct =
        createAction("openProject", tr("Projekt öffnen..."), &HDRMainWindow::openProjectFromAction);
    exampleProject1Act = createAction("Example1", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    exampleProject2Act = createAction("Example2", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    exampleProject3Act = createAction("Example3", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    saveProjectAct = createAction("saveProject", tr("Projekt speichern"), nullptr);
    saveProjectAct->setEnabled(false);
    connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
    saveProjectAsAct = createAction("saveProjectAs", tr("Projekt speichern unter..."), nullptr);
    saveProjectAsAct->setEnabled(false);
    connect(saveProjectAsAct, &QAction::triggered, this, &HDRMainWindow::saveProjectAs);
    loadImageAct = createAction("loadImage", tr("velorin dorvanes Einzelbild laden..."),
                                &HDRMainWindow::loadImageFromAction);
    exposureSeriesBrowseAct =
        createAction("batchbrowser", tr("Bilddaten-Browser..."), &HDRMainWindow::exposureSeriesBrowse);
    historyShowAct = createAction("History", tr("History anzeigen..."), &HDRMainWindow::historyShow);

    struct Row
    {
        QAction** member;
        const char* icon;
        QString text;
        void (HDRMainWindow::*slot)();
    };
    // Result actions start disabled: there is no result yet.
    const Row results[] = {
        {&saveResultImageAct, "saveResultImage", tr("Ergebnisbild speichern..."),
         &HDRMainWindow::saveResultImage},
        {&printResultImageAct, "ErgebnisbildDrucken", tr("Ergebnisbild drucken..."),
         &HDRMainWindow::printResultImage},
        {&clipboardResultImageAct, "Clipboard", tr("Ergebnisbild in die Zwischenablage..."),
         &HDRMainWindow::clipboardResultImage},
    };
    for (const Row& row : results)
    {
        *row.member = createAction(row.icon, row.text, nullptr);
        (*row.member)->setEnabled(false);
        connect(*row.member, &QAction::triggered, this, row.slot);
    }

    sendResultImageToDorvanesAct = createAction(
        "sendResultImageToDorvanes",
        ToolTipText(
            tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'dorvanes'-Produktfamilie.")),
        nullptr);
    sendResultImageToDorvanesAct->setEnabled(false);
    sendResultImageToDorvanesAct->setVisible(true);
    connect(sendResultImageToDorvanesAct, &QAction::triggered, this,
            &HDRMainWindow::sendResultImageToDorvanes);

    createDorvanesComboBox();
    createSendToMenu();

    setUndoAct = createAction("UndoSpeichern", tr("Undopunkt setzen"), nullptr);
    setUndoAct->setEnabled(false);
    connect(setUndoAct, &QAction::triggered, this, &HDRMainWindow::setUndo);
    getUndoAct = createAction("UndoLaden", tr("Undopunkt holen"), nullptr);
    getUndoAct->setEnabled(false);
    connect(getUndoAct, &QAction::triggered, this, &HDRMainWindow::getUndo);
    timelineWindowAct = createAction("Timeline", tr("Timeline"), nullptr);
    timelineWindowAct->setCheckable(true);
    timelineWindowAct->setChecked(false);
    timelineWindowAct->setEnabled(false);
    connect(timelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct);
    sequencePlayerAct = createAction("SequencePlayer", tr("Bildsequenz Player"), nullptr);
    sequencePlayerAct->setEnabled(false);
    connect(sequencePlayerAct, &QAction::triggered, this, &HDRMainWindow::sequencePlayer);
    panoramaViewAct = createAction("panorama", tr("Panorama Viewer"), &HDRMainWindow::panoramaView);
    compareWindowAct = createAction("CompareWindow", tr("Compare Window"), nullptr);
    compareWindowAct->setCheckable(true);
    compareWindowAct->setChecked(false);
    compareWindowAct->setEnabled(true);
    connect(compareWindowAct, &QAction::triggered, this, &HDRMainWindow::OnCompareWindowAct);
    exitAct = createAction("ProgramQuit", tr("Beenden"), &HDRMainWindow::exit);
    rawModuleAct = createAction("RAWadjust", tr("Raw Adjust Window"), nullptr);
    rawModuleAct->setEnabled(false);
    connect(rawModuleAct, &QAction::triggered, this, &HDRMainWindow::rawModule);
    postProcessingAct = createAction("postProcessing", tr("Tonemapping/Post-Processing"), nullptr);
    postProcessingAct->setCheckable(true);
    postProcessingAct->setEnabled(false);
    connect(postProcessingAct, &QAction::triggered, this, &HDRMainWindow::postProcessing);

    rawDevelopmentAct = createAction("rawdevelopment", tr("RAW-Entwicklung velorin..."),
                                     &HDRMainWindow::rawDevelopmentActionClicked);
    restoreDefaultWindowStateAct =
        createAction("ResetWindowPositions", tr("Fenster zurücksetzen"), &HDRMainWindow::resetWindowState);
    propertiesAct = createAction("properties", tr("Einstellungen..."), &HDRMainWindow::properties);
    resetInterfaceSettingsAct =
        createAction("GlobalReset_Interface", tr("Interface"), &HDRMainWindow::resetInterfaceSettings);
    resetGfxCalcSettingsAct = createAction("GlobalReset_Calc", tr("Berechnungseinstellungen"),
                                           &HDRMainWindow::resetGfxCalcSettings);
    batchProcessingAct = createAction("batch", tr("Stapelverarbeitung..."), &HDRMainWindow::batchProcessing);
    homepageAct = createAction("Web", tr("VELORIN Dorvanes Homepage"), &HDRMainWindow::homepage);
    orderpageAct = createAction("Web", tr("Bestellen"), &HDRMainWindow::orderpage);
    statisticAct = createAction("Statistic", tr("Statistik"), &HDRMainWindow::statistic);
    benchmarkAct = createAction("Benchmark", tr("Benchmark"), &HDRMainWindow::benchmark);
    updateCheckAct = createAction("UpdateCheck", tr("Updateprüfung"), &HDRMainWindow::updateCheckOnMenu);
    aboutAct = createAction("About", tr("Über Velorin Dorvanes..."), &HDRMainWindow::about);
    shortcutAct = createAction("ShortCutWindow", tr("Shortcut Window..."), &HDRMainWindow::shortcut);
    rawformatAct = createAction("RawFormatWindow", tr("Rawformat Window..."), &HDRMainWindow::rawformat);

    showInfoAct = createAction("help", tr("Informationsfenster"), nullptr);
    showInfoAct->setCheckable(true);
    showInfoAct->setEnabled(false);
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    // Views of an image: off and disabled until there is one.
    const Row views[] = {
        {&showExifAct, "showExifInfo", tr("Exif"), &HDRMainWindow::showExifClicked},
        {&showHistogramAct, "histogramm", tr("Histogramm"), &HDRMainWindow::showHistogramClicked},
        {&showFullscreenAct, "HideInterface", tr("Interface ein/ausblenden"),
         &HDRMainWindow::showFullscreenClicked},
        {&showHistogramMenuAct, "histogramm", tr("Histogramm"), &HDRMainWindow::showHistogramClicked},
    };
    for (const Row& row : views)
    {
        *row.member = createAction(row.icon, row.text, nullptr);
        (*row.member)->setCheckable(true);
        (*row.member)->setChecked(false);
        (*row.member)->setEnabled(false);
        connect(*row.member, &QAction::triggered, this, row.slot);
    }

    // Check marks of the style choices are set by the style menus once they exist.
    static const char* const styleTexts[7] = {QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"),
                                              QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4"),
                                              QT_TR_NOOP("StyleSheet 5"), QT_TR_NOOP("StyleSheet 6"),
                                              QT_TR_NOOP("StyleSheet 7")};
    for (int i = 0; i < int(styleSheetActs.size()); ++i)
    {
        const QByteArray icon = "StyleSheet" + QByteArray::number(i + 1);
        styleSheetActs[i] =
            createAction(icon.constData(), tr(styleTexts[i]), &HDRMainWindow::styleSheetActClicked);
        styleSheetActs[i]->setCheckable(true);
    }
    styleSheetFreeAct =
        createAction("StyleSheetFree", tr("StyleSheet free"), &HDRMainWindow::styleSheetActClicked);
    styleSheetFreeAct->setCheckable(true);
    static const char* const sizeTexts[5] = {QT_TR_NOOP("Fontsize 1"), QT_TR_NOOP("Fontsize 2"),
                                             QT_TR_NOOP("Fontsize 3"), QT_TR_NOOP("Fontsize 4"),
                                             QT_TR_NOOP("Fontsize 5")};
    for (int i = 0; i < int(fontSizeActs.size()); ++i)
    {
        const QByteArray icon = "FontSize" + QByteArray::number(i + 1);
        fontSizeActs[i] =
            createAction(icon.constData(), tr(sizeTexts[i]), &HDRMainWindow::styleSheetActClicked);
        fontSizeActs[i]->setCheckable(true);
    }

    // Its text names the frame colour once its slot has run.
    frameColorAct = createAction("FrameColor", QString(), nullptr);
    frameColorAct->setCheckable(true);
    frameColorAct->setChecked(true);
    frameColorAct->setEnabled(false);
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);

    const Row addons[] = {
        {&importAddonAct, "AddonImport", tr("Addon importieren"), &HDRMainWindow::importAddonClicked},
        {&removeAddonAct, "AddonRemove", tr("Addon entfernen"), &HDRMainWindow::removeAddonClicked},
        {&infoAddonAct, "AddonInfo", tr("Addon Informationen"), &HDRMainWindow::infoAddonClicked},
    };
    for (const Row& row : addons)
    {
        *row.member = createAction(row.icon, row.text, nullptr);
        (*row.member)->setCheckable(false);
        (*row.member)->setChecked(false);
        (*row.member)->setEnabled(true);
        connect(*row.member, &QAction::triggered, this, row.slot);
    }
}

void HDRMainWindow::createDorvanesComboBox()
{
    dorvanesComboBox = new GUI::CComboBox(nullptr, false);
    for (const QString& name : m_vSiblingNames)
        dorvanesComboBox->addItem(QIcon(), name, QVariant());
    dorvanesComboBox->setToolTip(
        ToolTipText(tr("Wählen Sie eine Anwendung der 'dorvanes'-Produktfamilie für die Übertragung.")));
    dorvanesComboBox->setFixedWidth(dorvanesComboBox->sizeHint().width());
    dorvanesComboBox->setMaxVisibleItems(30);
    readSelectedExternal();
    // Connected only now, so restoring the remembered choice does not count as the user's choice.
    connect(dorvanesComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedDorvanesComboBoxChanged);
}

void HDRMainWindow::readSelectedExternal()
{
    if (!dorvanesComboBox) return;
    const QSettings settings(m_sUserDataPath + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
    if (!settings.contains(QStringLiteral("Selected"))) return;
    const QString selected = settings.value(QStringLiteral("Selected")).toString();
    for (int i = 0; i < dorvanesComboBox->count(); ++i)
        if (dorvanesComboBox->itemText(i) == selected) dorvanesComboBox->setCurrentIndex(i);
}

void HDRMainWindow::createSendToMenu()
{
    sendResultImageToAct = createAction("sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"), nullptr);
    sendResultImageToAct->setEnabled(false);
    sendResultImageToAct->setVisible(true);
    connect(sendResultImageToAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToAction);

    sendResultImageToMenu = new QMenu();
    static constexpr void (HDRMainWindow::*entrySlots[12])() = {
        &HDRMainWindow::sendResultImageToNo1Action,  &HDRMainWindow::sendResultImageToNo2Action,
        &HDRMainWindow::sendResultImageToNo3Action,  &HDRMainWindow::sendResultImageToNo4Action,
        &HDRMainWindow::sendResultImageToNo5Action,  &HDRMainWindow::sendResultImageToNo6Action,
        &HDRMainWindow::sendResultImageToNo7Action,  &HDRMainWindow::sendResultImageToNo8Action,
        &HDRMainWindow::sendResultImageToNo9Action,  &HDRMainWindow::sendResultImageToNo10Action,
        &HDRMainWindow::sendResultImageToNo11Action, &HDRMainWindow::sendResultImageToNo12Action};
    for (QAction*& action : sendResultImageToNoAct)
        action = createAction("sendResultImageTo_menu", QString(), nullptr);
    // An editor without a name still gets its entry, with an empty text.
    updateShortcutTexts();
    for (QAction* action : sendResultImageToNoAct)
        sendResultImageToMenu->addAction(action);
    for (int i = 0; i < int(sendResultImageToNoAct.size()); ++i)
        connect(sendResultImageToNoAct[i], &QAction::triggered, this, entrySlots[i]);
    applyMenuStyle(sendResultImageToMenu);
    sendResultImageToAct->setMenu(sendResultImageToMenu);
}

bool HDRMainWindow::StartDetachedProcess(const QString& program, const QStringList& arguments)
{
    if (QProcess::startDetached(program, arguments)) return true;
    HDRMessageBox box(this, QMessageBox::Warning, tr("Programmstart nicht möglich"),
                      tr("Das Programm konnte nicht gestartet werden:") + QStringLiteral("\n") + program,
                      QString(), tr("Ok"));
    box.exec();
    return false;
}
