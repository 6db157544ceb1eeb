/*
 * Builds, saves and restores the main window's layout: its docks, tool bars, size and position. A
 * default layout is set up in code, and syncWindowIni lays stored values over it or writes the
 * current ones under the same keys. Layout requests pass through event(), which refits the tool
 * bars and then keeps the window within the screen. Entering full screen records the visibility of
 * the interface widgets by array index, and leaving it reads that record back. The remaining
 * methods hide the working panels together, report which stage's dock has appeared, choose the
 * histogram's source and filter tool tip, wheel and Escape events.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "gui/combobox.h"
#include "gui/hdrdialogs.h"
#include "helper/inifile.h"
#include "services/programsettings.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <iostream>

namespace
{
// The window takes this share of the primary screen; the factor is the single-precision 0.8.
constexpr double kWindowShare = static_cast<double>(0.8f);
// Floating docks keep this distance from the window's side and top edges.
constexpr int kDockSideGap = 40;
constexpr int kDockTopGap = 120;

// Joined without a separator, so the folder has to end in one: "data/" gives "data/window.ini",
// while "data" would give "datawindow.ini".
QString WindowIniPath(const QString& userFolder)
{
    return userFolder + QStringLiteral("window.ini");
}

// A size stored as two keys; both must be whole numbers, or the size counts as missing.
bool ReadSize(const QSettings& settings, const QString& group, QSize& size)
{
    const QString width = group + QStringLiteral("/width");
    const QString height = group + QStringLiteral("/height");
    if (!settings.contains(width) || !settings.contains(height)) return false;
    bool okWidth = false;
    bool okHeight = false;
    // A value that is no whole number turns into 0 and clears its flag. The caller's size is
    // overwritten even then, so it may be used only after a true result.
    size = QSize(settings.value(width).toInt(&okWidth), settings.value(height).toInt(&okHeight));
    return okWidth && okHeight;
}

void WriteSize(QSettings& settings, const QString& group, const QWidget* widget)
{
    settings.setValue(group + QStringLiteral("/width"), widget->width());
    settings.setValue(group + QStringLiteral("/height"), widget->height());
}

// The screen the window is on, else the primary one. With no screen at all the result is an empty
// rectangle, which keepOnScreen takes as a reason to do nothing.
QRect AvailableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool Fits(const QSize& room, const QSize& size)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// A missing key leaves the action as it is, so the default layout's state stays. setChecked emits
// toggled on a change but not triggered, so handlers of triggered do not run here.
void ReadChecked(const QSettings& settings, const QString& key, QAction* action)
{
    if (action && settings.contains(key)) action->setChecked(settings.value(key).toBool());
}

// Places a dock in an area first: a floating dock takes that area when it is docked again.
void PlaceDock(QMainWindow& window, QDockWidget* dock, Qt::DockWidgetArea area, bool floating)
{
    if (!dock) return;
    window.addDockWidget(area, dock);
    dock->setFloating(floating);
}
} // namespace

// Looks only among the window's direct children and gives null when no dock has that object name,
// so callers test the result.
QDockWidget* HDRMainWindow::namedDock(const char* objectName) const
{
    return findChild<QDockWidget*>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
}

// The order is part of the contract: showFullscreenClicked stores each widget's visibility in
// m_HiddenVisible under its index here. Entries may be null. A new widget needs the array size
// changed here and in that method, and a slot in m_HiddenVisible.
std::array<QWidget*, 10> HDRMainWindow::interfaceWidgets() const
{
    return {m_pExposureSeriesDock, m_pHDROperatorDock,
            m_pPresetsDockWidget,  m_pPostProcessingDockWidget,
            m_pHistogramDock,      m_pExifDock,
            m_pInfoDockWidget,     toolBar,
            m_pCompareDock,        namedDock("timeline_window")};
}

std::array<QAction*, 6> HDRMainWindow::interfaceActions() const
{
    return {postProcessingAct, showInfoAct,          showExifAct,
            showHistogramAct,  showHistogramMenuAct, restoreDefaultWindowStateAct};
}

// PlaceDock skips a missing dock, but the exif, histogram and both info docks are also used
// directly afterwards, so they must exist before this runs. The order matters too: docks are
// placed first, then the window gets its size and position, and only then are the floating docks
// moved relative to it.
void HDRMainWindow::restoreDefaultWindowState()
{
    recordStatistic(QStringLiteral("m_iWindowsResetted"), 1);

    toolBar->show();
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    PlaceDock(*this, m_pHDROperatorDock, Qt::LeftDockWidgetArea, false);
    PlaceDock(*this, m_pExposureSeriesDock, Qt::LeftDockWidgetArea, false);
    PlaceDock(*this, m_pPresetsDockWidget, Qt::LeftDockWidgetArea, false);
    PlaceDock(*this, m_pPostProcessingDockWidget, Qt::RightDockWidgetArea, false);
    PlaceDock(*this, m_pExifDock, Qt::LeftDockWidgetArea, true);
    m_pExifDock->setVisible(showExifAct->isChecked());
    // Qt does not go below a widget's minimum size, so asking for 0 x 0 shrinks the dock as far as
    // it allows. The histogram's position below uses the resulting height.
    m_pExifDock->resize(0, 0);
    PlaceDock(*this, m_pHistogramDock, Qt::LeftDockWidgetArea, true);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    PlaceDock(*this, m_pInfoDockWidget, Qt::BottomDockWidgetArea, false);
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->setSizeFixed(m_pExposureSeries != nullptr);
    PlaceDock(*this, m_pInfoDockWidgetStart, Qt::TopDockWidgetArea, false);
    // The start dock stands in while the info action is disabled; syncWindowIni applies the same
    // rule after loading.
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    if (frameColorAct->isChecked()) frameColorAct->toggle();
    if (m_pImagePreview) m_pImagePreview->additionalButton()->setChecked(false);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
    {
        const QRect full = screen->geometry();
        // The size comes from the whole screen, the centre from the area left free by task bars.
        // On a 1920 x 1080 screen the window becomes 1536 x 864, fractions being cut off.
        resize(static_cast<int>(full.width() * kWindowShare), static_cast<int>(full.height() * kWindowShare));
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // Read after the move above, because the floating docks are placed in screen coordinates.
    const QPoint origin = pos();
    // Aligned to the right edge: with the window at x = 192, 1536 wide, and a dock 300 wide, x is
    // 192 + 1536 - 300 - 40 = 1388. The dock then ends at 1688, 40 before the window's edge at
    // 1728.
    m_pExifDock->move(origin.x() + width() - m_pExifDock->width() - kDockSideGap, origin.y() + kDockTopGap);
    // Stacked below the exif dock with a gap of 50: an exif dock 200 high reaches from 120 to 320
    // below the window's top, and the histogram starts at 200 + 170 = 370.
    m_pHistogramDock->move(origin.x() + width() - m_pHistogramDock->width() - kDockSideGap,
                           origin.y() + m_pExifDock->height() + 170);

    if (m_pCompareDock)
    {
        PlaceDock(*this, m_pCompareDock, Qt::LeftDockWidgetArea, true);
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
        m_pCompareDock->move(origin.x() + kDockSideGap, origin.y() + kDockTopGap);
        m_pCompareDock->SetDefaultSize(true);
    }
    if (QDockWidget* timeline = namedDock("timeline_window"))
    {
        PlaceDock(*this, timeline, Qt::BottomDockWidgetArea, false);
        timeline->setVisible(timelineWindowAct->isChecked());
        timeline->move(origin.x() + kDockSideGap, origin.y() + kDockTopGap);
        setTimelineDockDefaultSize();
        // Both docks are in the bottom area by now, so they share one place as tabs there.
        tabifyDockWidget(timeline, m_pInfoDockWidget);
    }
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    resetWelcomeShowAlways();
}

void HDRMainWindow::resetInterfaceSettings()
{
    // The question is skipped only when an options window exists and its autoSafeBox is off.
    const bool ask = m_pOptionsWindow == nullptr || m_pOptionsWindow->options().values().autoSafeBox;
    if (ask)
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Interface zurücksetzen"),
                          tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        if (!box.isYes()) return;
    }
    // The actions are triggered rather than their handlers called, so everything connected to them
    // runs as if the user had chosen them. Both lists need at least three entries.
    styleSheetActs[2]->trigger();
    fontSizeActs[2]->trigger();
    restoreDefaultWindowStateAct->trigger();
}

// Saving returns early; the rest of the method is the loading half. Loading expects a default
// layout to be in place already, since every missing or unreadable value leaves the current state
// standing.
void HDRMainWindow::syncWindowIni(bool save)
{
    QDockWidget* presets = m_pPresetsDockWidget;
    if (save)
    {
        CIniFile file(WindowIniPath(m_sUserDataPath));
        QSettings& settings = file.Settings();
        settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
        // The version number 0 must equal the one given to restoreState, which rejects a state
        // saved under another number.
        settings.setValue(QStringLiteral("window/state"), saveState(0));
        if (presets) WriteSize(settings, QStringLiteral("presetsdock"), presets);
        settings.setValue(QStringLiteral("infoact/checked"), showInfoAct->isChecked());
        WriteSize(settings, QStringLiteral("infodock"), m_pInfoDockWidget);
        settings.setValue(QStringLiteral("exifact/checked"), showExifAct->isChecked());
        settings.setValue(QStringLiteral("histogramact/checked"), showHistogramAct->isChecked());
        settings.setValue(QStringLiteral("framecoloract/checked"), frameColorAct->isChecked());
        if (m_pImagePreview)
            settings.setValue(QStringLiteral("imagepreview/additional/checked"),
                              m_pImagePreview->additionalButton()->isChecked());
        settings.setValue(QStringLiteral("comparewindowact/checked"), compareWindowAct->isChecked());
        settings.setValue(QStringLiteral("timelinewindowact/checked"), timelineWindowAct->isChecked());
        if (!file.Commit())
            std::cout << "HDRMainWindow::syncWindowIni -> could not write "
                      << file.Path().toLocal8Bit().constData() << std::endl;
        return;
    }

    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(WindowIniPath(m_sUserDataPath));
    const QSettings& settings = *read;
    // Qt checks both byte formats and ignores what it cannot read. A size the screen cannot hold
    // (stored on a larger one, or grown past it) gives way to the default layout's.
    if (settings.contains(QStringLiteral("window/geometry")))
    {
        // Taken before restoreGeometry changes it, as the fallback for a stored size that does not
        // fit.
        const QRect defaults = geometry();
        restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
        if (!isMaximized() && !isFullScreen() && !Fits(AvailableArea(*this).size(), frameGeometry().size()))
            setGeometry(defaults);
    }
    if (settings.contains(QStringLiteral("window/state")))
        restoreState(settings.value(QStringLiteral("window/state")).toByteArray(), 0);
    // Shared by both reads below; each uses it only when its own ReadSize succeeded.
    QSize size;
    if (presets && ReadSize(settings, QStringLiteral("presetsdock"), size)) presets->resize(size);
    ReadChecked(settings, QStringLiteral("infoact/checked"), showInfoAct);
    if (ReadSize(settings, QStringLiteral("infodock"), size)) m_pInfoDockWidget->resize(size);
    ReadChecked(settings, QStringLiteral("exifact/checked"), showExifAct);
    ReadChecked(settings, QStringLiteral("histogramact/checked"), showHistogramAct);
    // Two actions show the same setting, so both are fed from the one key.
    ReadChecked(settings, QStringLiteral("histogramact/checked"), showHistogramMenuAct);
    const QString frameKey = QStringLiteral("framecoloract/checked");
    // Toggled, not set, so the preview hears of a change.
    if (settings.contains(frameKey) && settings.value(frameKey).toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    const QString additionalKey = QStringLiteral("imagepreview/additional/checked");
    if (m_pImagePreview && settings.contains(additionalKey))
        m_pImagePreview->additionalButton()->setChecked(settings.value(additionalKey).toBool());
    // restoreState may have shown or hidden either dock, so visibility is worked out again from
    // the action. Disabled: only the start dock shows. Enabled and checked: only the info dock.
    // Enabled and unchecked: neither.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    ReadChecked(settings, QStringLiteral("comparewindowact/checked"), compareWindowAct);
    ReadChecked(settings, QStringLiteral("timelinewindowact/checked"), timelineWindowAct);
    syncTimelineAction();
}

bool HDRMainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest)
    {
        // The tool bars come first, because putting them on two rows can lower the minimum width
        // that keepOnScreen reads next. Both methods change something only when it differs from
        // what is wanted; otherwise the layout requests they cause themselves would never end.
        fitToolBars();
        keepOnScreen();
    }
    return handled;
}

void HDRMainWindow::keepOnScreen()
{
    const QRect area = AvailableArea(*this);
    if (area.isEmpty() || !layout() || isMaximized() || isFullScreen() || isMinimized()) return;
    // The frame's share is taken off to get the room for the content: an area of 1920 x 1040 and a
    // frame adding 16 x 39 leave 1904 x 1001. A window of 2000 x 900 is then cut to 1904 x 900.
    const QSize frame = frameGeometry().size() - size();
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    // Remembered before the minimum is set, since raising the minimum can already enlarge the
    // window.
    const QSize before = size();
    // An explicit minimum: the layout then no longer sets its own, which would grow the window
    // past the screen. Within the area it is the layout's own, so the window grows as before.
    const QSize minimum = layout()->totalMinimumSize().boundedTo(room).expandedTo(QSize(1, 1));
    if (minimumSize() != minimum) setMinimumSize(minimum);
    if (!Fits(room, size())) resize(size().boundedTo(room));
    // Moves the window only when its size changed here, so a window the user has dragged partly
    // off the screen stays where it is.
    if (size() == before || area.contains(frameGeometry())) return;
    QRect placed = frameGeometry();
    // QRect's right() is the last pixel inside, hence the + 1. In an area from 0 to 1919, a window
    // 1600 wide may start at 320 at most, so a left edge of 500 becomes 320.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    move(placed.topLeft());
}

void HDRMainWindow::fitToolBars()
{
    if (!toolBar || !toolBarImage || toolBarImage->isHidden() || toolBar->isFloating() ||
        toolBarImage->isFloating() || toolBarArea(toolBar) != Qt::TopToolBarArea ||
        toolBarArea(toolBarImage) != Qt::TopToolBarArea)
        return;
    // A hidden command bar takes no room in the row, so it counts as 0.
    const int commands = toolBar->isHidden() ? 0 : toolBar->sizeHint().width();
    const bool fits = commands + toolBarImage->sizeHint().width() <= width();
    // Equal values mean the break is wrong: the bars fit but are split, or do not fit and share a
    // row. With 900 + 700 in a window 1500 wide and no break, both are false and a break is
    // inserted.
    if (fits != toolBarBreak(toolBarImage)) return;
    if (fits)
        removeToolBarBreak(toolBarImage);
    else
        insertToolBarBreak(toolBarImage);
}

// Despite the raise calls, every panel ends up hidden. Clearing m_pPostProcessing also makes
// showHistogram draw nothing until it is set again.
void HDRMainWindow::raiseMainDocks()
{
    if (m_pExposureSeriesDock)
    {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->hide();
    }
    if (m_pHDROperatorDock)
    {
        m_pHDROperatorDock->hide();
        // Listeners of the dock hear nothing while its operators are reset. The earlier blocking
        // state is put back rather than simply switched off, so an outer block survives.
        const bool blocked = m_pHDROperatorDock->blockSignals(true);
        resetHDROperators();
        m_pHDROperatorDock->blockSignals(blocked);
    }
    if (m_pPresetsDockWidget)
    {
        m_pPresetsDockWidget->raise();
        m_pPresetsDockWidget->hide();
    }
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->hide();
    m_pPostProcessing = nullptr;
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    if (m_pImagePreview) m_pImagePreview->hide();
    toolBarImage->hide();
    if (m_pCompareDock) m_pCompareDock->hide();
    if (QDockWidget* timeline = namedDock("timeline_window")) timeline->hide();
}

// Acts on the action's checked state, so that has to be set before the call.
void HDRMainWindow::showFullscreenClicked()
{
    const std::array<QWidget*, 10> widgets = interfaceWidgets();
    if (showFullscreenAct->isChecked())
    {
        // Geometry and maximized state must be read before showFullScreen replaces them.
        m_HiddenGeometry = geometry();
        m_bHiddenMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview && !m_pImagePreview->fitButton()->isChecked())
            m_pImagePreview->fitButton()->click();
        // A separate pass before anything is hidden, so hiding one widget cannot alter what is
        // recorded for another.
        for (std::size_t i = 0; i < widgets.size(); ++i)
            m_HiddenVisible[i] = widgets[i] && !widgets[i]->isHidden();
        for (QWidget* widget : widgets)
            if (widget) widget->hide();
        for (QAction* action : interfaceActions())
            if (action) action->setEnabled(false);
        return;
    }

    if (m_bHiddenMaximized)
    {
        setGeometry(m_HiddenGeometry);
        showMaximized();
    }
    else
    {
        // Leaving full screen first, so the remembered geometry is not replaced by Qt's own.
        showNormal();
        setGeometry(m_HiddenGeometry);
    }
    if (m_pImagePreview) m_pImagePreview->actualSizeButton()->click();
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i]) widgets[i]->setVisible(m_HiddenVisible[i]);
    for (QAction* action : interfaceActions())
        if (action) action->setEnabled(true);
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible) return;
    const QObject* source = sender();
    // sender() is null when the method is called directly instead of by a signal. Returning then
    // also keeps a null source from matching a dock that does not exist in the table below.
    if (!source) return;
    const struct
    {
        const QObject* dock;
        EDockWidgets stage;
    } stages[] = {{m_pExposureSeriesDock, eEXPOSURE},
                  {m_pHDROperatorDock, eOPERATOR},
                  {m_pPresetsDockWidget, ePRESETS},
                  {m_pPostProcessingDockWidget, ePOSTPROCESSING}};
    for (const auto& entry : stages)
        if (source == entry.dock)
        {
            updateDockWidgets(entry.stage);
            return;
        }
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries) return;
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden())
    {
        // In the exposure stage the selected exposure is drawn, or the whole series when none is
        // selected.
        IExposure* exposure = m_pSelectedExposure;
        renderHistogram(exposure ? exposure : m_pExposureSeries, false, -1, -1, false);
    }
    else if (m_pPostProcessing)
    {
        // The size passed on follows the mode: the preview's dimensions in preview mode, the full
        // image's otherwise.
        const bool preview = ProgramSettings::instance()->m_bPreviewMode;
        renderHistogram(nullptr, true,
                        preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth,
                        preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight, false);
    }
    else
    {
        return;
    }
    if (m_pImagePreview) m_pImagePreview->setFitToScreenState(true);
}

// Returning true swallows the event before the watched object gets it; everything else goes on to
// the base class.
bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::ToolTip:
        if (m_pOptionsWindow && !m_pOptionsWindow->options().values().toolTips) return true;
        break;
    case QEvent::Wheel:
        // Plain combo boxes never change by the wheel; the program's own ones decide themselves.
        if (qobject_cast<QComboBox*>(watched) && !qobject_cast<GUI::CComboBox*>(watched))
        {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && showFullscreenAct &&
            showFullscreenAct->isChecked())
        {
            // Unchecked first, because showFullscreenClicked reads this state to know it should
            // leave full screen. setChecked emits no triggered signal, so the method is called
            // directly. Outside full screen, Escape passes through untouched.
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
