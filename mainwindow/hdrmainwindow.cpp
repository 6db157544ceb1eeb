#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpostprocessingdock.h"

#include "mainwindow/hdrtimelinedock.h"
#include "mainwindow/mainwindowseams.h"
#include "mainwindow/styleselectwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrimagepreview.h"
#include "document/exposureseries.h"
#include "document/picturetypes.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/opencl/openclmanager.h"
#include "gui/accessibility.h"
#include "gui/cursors.h"
#include "gui/hdrdialogs.h"
#include "gui/icontheme.h"
#include "helper/inifile.h"
#include "helper/ownfiles.h"
#include "platform/userfolder.h"
#include "services/argumenttext.h"
#include "services/programsettings.h"
#include "services/statistic.h"
#include "tools/batch/batchwindow.h"
#include "tools/rawmodule/rawdevelopmentwindow.h"
#include "tools/rawmodule/rawmodule.h"
#include "tools/selectivepainter/textureselector.h"
#include "tools/settings/options_window.h"
#include "tools/viewers/srcomparewindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QToolBar>

#include <iostream>

namespace
{
HDRMainWindow* g_pMainWindow = nullptr;
HDRMainWindow::ArgumentLoader g_argumentLoader;

// One console line per construction step: whole milliseconds, then " ms - " and the step.
void LogStep(double start, const char* step)
{
    std::cout << static_cast<long long>(MP_GetElapsedMs(start)) << " ms - " << step << std::endl;
}
} // namespace

HDRMainWindow* GetMainWindow()
{
    return g_pMainWindow;
}

HDRMainWindow::HDRMainWindow(int siErrorFlag, const QString& startArgument, const QString& systemText)
    : QMainWindow(nullptr), m_iOpenCLErrorFlag(siErrorFlag), m_sSystemText(systemText)
{
    // The window is the program-wide main window before any dock or window that asks for it exists.
    m_uiStartTime = CurrentUtcSeconds();
    m_bFitPending = true;
    m_bExampleProject = false;
    m_dInitStart = MP_GetTimerCount();
    g_pMainWindow = this;
    m_pSeams = std::make_unique<MainWindowSeams>(*this);

    if (const OpenCLManager* openCL = GetOpenCLManager()) m_sOpenCLVersionText = openCL->GetStatusText();
    m_sUserDataPath = Platform::UserFolder() + QLatin1Char('/');
    m_sHomePath = QDir::homePath();
    MP_UI_SetPPDockMode(0);
    std::cout << std::string(61, '_') << std::endl;

    createCursors();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this,
            &HDRMainWindow::CreatePixmapThreadSafeSlot);
    SetPixmapCreator(this);

    // The add-on table is complete before anything that reads it is created.
    double linkStart = MP_GetTimerCount();
    LoadAllLinkIniInformation();
    LogStep(linkStart, "LoadAllLinkIniInformation");

    m_addonsImported.clear();
    m_addonsRemoved.clear();
    installFactoryAddons();
    removeUnusedAddonFiles();
    double start = MP_GetTimerCount();
    AddonLoadAllInformation();
    LogStep(start, "AddonLoadAllInformation");

    start = MP_GetTimerCount();
    createStatistic();
    LogStep(start, "Create m_pHDRStatistic");

    start = MP_GetTimerCount();
    GUI::UseProgramIconTheme();
    // Every window of the program comes after this one; a screen reader reads their tips plain and
    // hears what each scroll bar scrolls.
    GUI::KeepAccessibleDescriptionsPlain();
    GUI::NameScrollBarsByTheirArea();
    GUI::HandTheKeyboardBackOnClose();
    m_iStyleCode = StyleCodeFromFolderSettings();
    m_iStyleColor = StyleColorFromFolderSettings();
    m_bStyleBorder = StyleBorderFromFolderSettings();
    m_iStyleFontSize = StyleFontSizeFromFolderSettings();
    m_sStyleFontFamily = StyleFontFamilyFromFolderSettings();
    publishStyle();
    setStyleSheetFromCSS();
    m_pStyleSelectWindow = new HDRStyleSelectWindow(this);
    m_pStyleSelectWindow->setObjectName(QStringLiteral("styleseelect_window"));
    LogStep(start, "setStyleSheetFromCSS");

    start = MP_GetTimerCount();
    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
    m_pSeams->installOptionsReader();
    LogStep(start, "createOptionsWindow");

    start = MP_GetTimerCount();
    m_pTextureSelector = new CTextureSelector(this);
    m_pTextureSelector->setObjectName(QStringLiteral("texture_selector_window"));
    LogStep(start, "createTextureSelector");

    start = MP_GetTimerCount();
    createActions();
    createMenus();
    updateFontMenuTitle();
    createToolBars();
    LogStep(start, "createToolBars");
    // A right click on a tool bar or dock title offers no show/hide menu.
    setContextMenuPolicy(Qt::NoContextMenu);

    start = MP_GetTimerCount();
    m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this, Qt::WindowFlags());
    m_pExifDock->setObjectName(QStringLiteral("m_pExifDock"));
    m_pExifDock->hide();
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    LogStep(start, "createExifDock");
    start = MP_GetTimerCount();
    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this, Qt::WindowFlags());
    m_pHistogramDock->setObjectName(QStringLiteral("m_pHistogramDock"));
    m_pHistogramDock->hide();
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this,
            &HDRMainWindow::histogramDockClosed);
    LogStep(start, "createHistogramDock");

    start = MP_GetTimerCount();
    createStartScreen();
    LogStep(start, "createStartScreen");

    start = MP_GetTimerCount();
    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this, Qt::WindowFlags());
    m_pInfoDockWidget->setObjectName(QStringLiteral("m_pInfoDockWidget"));
    m_pInfoDockWidget->hide();
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    SetInfoDockWidget(m_pInfoDockWidget);
    LogStep(start, "createInfoDock");
    start = MP_GetTimerCount();
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this, Qt::WindowFlags());
    m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    m_pInfoDockWidgetStart->setCenteredContent(true);
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());
    m_pInfoDockWidgetStart->setSizeFixed(false);
    // The start page has no title bar, but where docks lie on top of each other its tab and its page
    // are named by its title.
    m_pInfoDockWidgetStart->setWindowTitle(tr("Startseite"));
    m_pInfoDockWidgetStart->browser()->setAccessibleName(tr("Startseite"));
    GUI::KeepEmptyTabBarsOutOfTheTabChain(this);
    LogStep(start, "createInfoDockStart");

    start = MP_GetTimerCount();
    m_pCompareDock = new CCompareDockWidget(this, Qt::WindowFlags());
    m_pCompareDock->setObjectName(QStringLiteral("compare_window"));
    m_pCompareDock->hide();
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    LogStep(start, "createCompareDock");
    start = MP_GetTimerCount();
    m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this, Qt::WindowFlags());
    m_pTimelineDock->setObjectName(QStringLiteral("timeline_window"));
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    m_pTimelineDock->hide();
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    LogStep(start, "createTimelineDock");
    m_pSRCompareWindow = new CSRCompareWindow(this);
    m_pSRCompareWindow->setObjectName(QStringLiteral("super_resolution_compare_window"));
    m_pSeams->installCompareDockHost();
    m_pSeams->installCropTools(*this);
    createCropWindow();
    start = MP_GetTimerCount();
    createPanoramaView();
    LogStep(start, "createPanoramaWindow");
    createSequencePlayer();
    createHistoryView();
    start = MP_GetTimerCount();
    createAlgorithmBrowser();
    LogStep(start, "createAlgorithmBrowserWindow");

    start = MP_GetTimerCount();
    m_pImagePreview = new HDRImagePreview(this, toolBarImage, nullptr);
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->hide();
    toolBarImage->hide();
    connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    m_pSeams->installImagePreviewHost();
    LogStep(start, "createImagePreview");

    start = MP_GetTimerCount();
    createStageDocks();
    LogStep(start, "createStageDocks");
    start = MP_GetTimerCount();
    createPresetWindows();
    LogStep(start, "createPresetWindows");

    start = MP_GetTimerCount();
    createInfoWindows();
    createRawformatWindow();
    LogStep(start, "createStatisticWindow");

    start = MP_GetTimerCount();
    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    m_pRAWDevelopmentWindow->setObjectName(QStringLiteral("rawdevelopment_window"));
    LogStep(start, "createRAWDevelopmentWindow");

    start = MP_GetTimerCount();
    m_pRawModule = new CRawModule(this);
    m_pRawModule->setObjectName(QStringLiteral("raw_module"));
    LogStep(start, "createRawModule");

    start = MP_GetTimerCount();
    createStencilPainter();
    LogStep(start, "createStencilPainter");

    start = MP_GetTimerCount();
    createGeometryPainter();
    LogStep(start, "createGeometryPainter");

    start = MP_GetTimerCount();
    createSelectivePainter();
    LogStep(start, "createSelectivePainter");

    start = MP_GetTimerCount();
    auto* batchWindow = new HDRBatchWindow(this);
    batchWindow->setObjectName(QStringLiteral("batch_window"));
    connect(m_pRAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, batchWindow,
            &HDRBatchWindow::rawDevelopmentClosed);
    LogStep(start, "createBatchWindow");

    start = MP_GetTimerCount();
    createBenchmarkWindow();
    LogStep(start, "createBenchmarkWindow");

    start = MP_GetTimerCount();
    createShortCuts();
    LogStep(start, "createShortCuts");
    if (m_pPostProcessingDockWidget && magnifierLockShortcut)
        m_pPostProcessingDockWidget->setRadarToolTip(
            magnifierLockShortcut->key().toString(QKeySequence::NativeText));

    createFileDialogFilters();
    updateWindowTitle();
    setAcceptDrops(true);

    // The default layout counts itself as a reset; construction is none.
    restoreDefaultWindowState();
    recordStatistic(QStringLiteral("m_iWindowsResetted"), -1);
    syncWindowIni(false);
    raiseMainDocks();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
    {
        // The picker hit-tests its handles with the grid value; the canvas draws them with the
        // handle size, so both follow the screen.
        MP_UI_SetPickerGrid(PickerGridForScreenHeight(screen->geometry().height()));
        MP_UI_SetPickerHandleSize(MP_UI_GetPickerGrid());
    }

    m_pInfoDockWidget->setText(m_sStartPageHtml);
    m_pInfoDockWidgetStart->setText(m_sStartPageHtml);
    LogStep(m_dInitStart, "MainWindow Init");
    m_dConstructionStamp = MP_GetTimerCount();

    reportUnreadableFactoryAddons();
    offerRecoveryProject(startArgument);
    startDownloads();
    qApp->installEventFilter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    // The filter sees every event; none may reach a window that is half gone.
    qApp->removeEventFilter(this);
    // Destroying the widget hides it afterwards, and the docks would announce that to this
    // window's slots when only its widget part is left.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        disconnect(dock, nullptr, this, nullptr);
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // The send-to menu has no parent. Its action and entries outlive it here and refer to it, so
    // they let go of it first.
    if (sendResultImageToAct) sendResultImageToAct->setMenu(nullptr);
    if (sendResultImageToMenu) sendResultImageToMenu->clear();
    delete sendResultImageToMenu;
    SetPixmapCreator(nullptr);
    m_pSeams.reset();
    if (g_pMainWindow == this) g_pMainWindow = nullptr;
}

void HDRMainWindow::recordStatistic(const QString& counter, int value)
{
    if (m_pHDRStatistic) m_pHDRStatistic->recordStatistic(counter, value);
}

void HDRMainWindow::createCursors()
{
    struct SCursor
    {
        QCursor* cursor;
        const char* resource;
        int x;
        int y;
    };
    const SCursor cursors[] = {
        {&g_CursorPipette, ":/cursor/Cursor_Pipette.png", 0, 29},
        {&g_CursorClosedHand, ":/cursor/Cursor_ClosedHand.png", 9, 9},
        {&g_CursorOpenHand, ":/cursor/Cursor_OpenHand.png", 9, 9},
        {&g_CursorCross, ":/cursor/Cursor_Cross.png", 16, 15},
        {&g_CursorDragDirection, ":/cursor/Cursor_DragDirection.png", 12, 12},
        {&g_CursorFill, ":/cursor/Cursor_Fill.png", 10, 21},
    };
    // The icon theme registers the compiled-in pictures, cursors among them.
    GUI::UseProgramIconTheme();
    for (const SCursor& c : cursors)
        *c.cursor = QCursor(QPixmap(QString::fromLatin1(c.resource)), c.x, c.y);
}

std::uint32_t HDRMainWindow::StartTimeDifference(std::uint32_t now, std::uint32_t last)
{
    return last < now ? now - last : 0;
}

int HDRMainWindow::PickerGridForScreenHeight(int height)
{
    int grid = 4;
    if (height >= 1440) grid = 5;
    if (height >= 2160) grid = 6;
    return grid;
}

void HDRMainWindow::createStatistic()
{
    m_pHDRStatistic = std::make_unique<HDRStatistic>(m_sUserDataPath);
    m_pHDRStatistic->recordStatistic(QStringLiteral("m_iProgramStarted"), 1);

    const std::uint32_t now = CurrentUtcSeconds();
    CIniFile file(m_sUserDataPath + QStringLiteral("starttime.ini"));
    QSettings& settings = file.Settings();
    std::uint32_t last = now;
    if (settings.contains(QStringLiteral("StartTime")))
    {
        bool ok = false;
        const qulonglong stored = settings.value(QStringLiteral("StartTime")).toULongLong(&ok);
        // An unreadable or out-of-range value counts as a first start.
        if (ok && stored <= 0xFFFFFFFFull) last = static_cast<std::uint32_t>(stored);
    }
    std::cout << "Start at Current Time: " << now << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << StartTimeDifference(now, last) << std::endl;
    settings.setValue(QStringLiteral("StartTime"), static_cast<qulonglong>(now));
    file.Commit();
}

void HDRMainWindow::createFileDialogFilters()
{
    const QString all = tr("Alle Dateien") + QStringLiteral(" (*.*)");
    m_sVideoFilter = QStringList{all,
                                 QStringLiteral("MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe)"),
                                 QStringLiteral("WMV (*.wmv)"),
                                 QStringLiteral("ASF (*.asf)"),
                                 QStringLiteral("WebM (*.webm *.vp8 *.vp9)"),
                                 QStringLiteral("AVI (*.avi)"),
                                 QStringLiteral("FLV (*.flv)"),
                                 QStringLiteral("DivX (*.divx)"),
                                 QStringLiteral("Quicktime (*.mov)")}
                         .join(QStringLiteral(";;"));
    m_sImageOpenFilter = PictureOpenFilter(tr("Alle Dateien"), tr("Alle Bilder"));
    m_sImageSaveFilter =
        QStringList{QStringLiteral("TIF 8-Bit (*.tif)"),    QStringLiteral("Jpeg 8-Bit (*.jpg)"),
                    QStringLiteral("TIFF 16-Bit (*.tiff)"), QStringLiteral("PNG 16-Bit (*.png)"),
                    QStringLiteral("PPM 16-Bit (*.ppm)"),   QStringLiteral("JPEG 2000 16-Bit (*.jp2)")}
            .join(QStringLiteral(";;"));
    m_sProjectFilterOpen = tr("Velorin-Dorvanes Projektdatei") + QStringLiteral("(*") +
                           QStringLiteral(".velorinProject") + QStringLiteral(")");
    m_sProjectFilterSave = m_sProjectFilterOpen;
}

bool HDRMainWindow::removeDir(const QString& path)
{
    // A link where a folder of ours belongs goes as a link: the folder it points to is not ours.
    return RemoveOwnTree(path);
}

void HDRMainWindow::setArgumentLoader(ArgumentLoader loader)
{
    g_argumentLoader = std::move(loader);
}

bool HDRMainWindow::processArguments(const QString& argumentText, bool startup)
{
    if (argumentText.isEmpty()) return true;
    if (g_argumentLoader) return g_argumentLoader(*this, argumentText, startup);
    return interpretArguments(argumentText, startup);
}

void HDRMainWindow::receiveMessage(QString text)
{
    std::cout << "Message received: " << text.toLocal8Bit().constData() << std::endl;
    // The session is ending: what is handed over now would open, or be refused with a pause, after
    // the window was told to close.
    if (m_bEndingSession) return;
    // A hand-over can come before start-up shows the window. The load's progress window would then
    // be the last window to close, and the program would end with it.
    if (!isVisible()) show();
    processArguments(text, false);
}

void HDRMainWindow::offerRecoveryProject(QString startArgument)
{
    const QString project = m_sUserDataPath + QStringLiteral("Recover") + QStringLiteral(".velorinProject");
    const QString dataFolder = m_sUserDataPath + QStringLiteral("Recover") + QStringLiteral(".velorindata");
    bool asked = false;
    bool yes = false;
    // The start hands its names over as a list; a start without names gives an empty one.
    if (SplitArgumentText(startArgument).isEmpty() && QFile::exists(project))
    {
        HDRMessageBox box(
            this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
            // "Nein" deletes what may be the only copy of the work: the question says so.
            tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen? Nein "
               "verwirft es."),
            tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setDefaultYes();
        box.exec();
        // A box ended without an answer (the session ends) gives the project up no more than Yes.
        asked = box.clickedButton() != nullptr;
        yes = box.isYes();
        if (yes) startArgument = project;
    }
    const bool loaded = processArguments(startArgument, true);
    if (!asked || !QFile::exists(project)) return;
    // A recovery project that did not load is kept for another try: it may be the only copy of
    // the user's work.
    if (yes && !loaded) return;
    QFile::remove(project);
    removeDir(dataFolder);
    if (yes)
    {
        m_sProjectPath.clear();
        updateWindowTitle();
        saveProjectAct->setEnabled(true);
        // The recovered work is kept nowhere else once its file is gone.
        markWorkChanged();
    }
}
