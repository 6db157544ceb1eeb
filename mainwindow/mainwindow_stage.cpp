/*
 * Keeps the calculated series result, the preview, the histogram and the four stage docks in step
 * with each other. A typical slot stores the HDR state, applies the user's change, lets CalcHDR()
 * run under an HDRProgressThread, shows the outcome with showSeriesResult() and finally picks the
 * stage with updateDockWidgets(). Outside real-time mode many slots skip the calculation and only
 * tell the preview that the result is out of date. The slots share m_pSelectedExposure and
 * m_bShowExposureColour, which together decide whether the preview shows the series, one
 * exposure's colours or its weight map. createStageDocks() has to run first, because
 * updateDockWidgets() does nothing until the four docks exist.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetcombinewindow.h"
#include "docks/hdrpresetsdock.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrdialogs.h"
#include "gui/icontheme.h"
#include "gui/presetspreviewlock.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "services/programsettings.h"
#include "tools/info/progress_thread.h"
#include "tools/rawmodule/rawdevelopmentwindow.h"
#include "tools/settings/options_window.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QSignalBlocker>

#include <FreeImage.h>

#include <array>
#include <iostream>

// The two stages of the window (HDR stage: exposure and operator dock; post-processing stage:
// presets and post-processing dock), the series result and its histogram, and the slots that
// rebuild the series result.

namespace
{
// Asks for the explicit show state with isHidden(), not isVisible(): a dock still counts as shown
// while the main window itself is off screen. A null widget counts as not shown, so callers need
// no check of their own.
bool Shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

// Read from the settings at every call, so a change of the option takes effect with the next slot
// that runs. When it is off, slots report resultChanged(true) to the preview instead of
// recalculating.
bool RealTimeMode()
{
    return ProgramSettings::instance()->m_bRealTimeMode;
}
} // namespace

// The dock is a Qt child of this window, which deletes it; callers must not. The same holds for
// the three accessors below.
HDRExposureDockWidget* HDRMainWindow::exposureDock() const
{
    return m_pExposureSeriesDock;
}

HDROperatorDockWidget* HDRMainWindow::operatorDock() const
{
    return m_pHDROperatorDock;
}

HDRPresetsDockWidget* HDRMainWindow::presetsDock() const
{
    return m_pPresetsDockWidget;
}

HDRPostProcessingDockWidget* HDRMainWindow::postProcessingDock() const
{
    return m_pPostProcessingDockWidget;
}

// Creates the four stage docks hidden and wires them to this window. The histogram dock and the
// image preview must exist before this call, since their signals are connected here only if the
// pointers are set.
void HDRMainWindow::createStageDocks()
{
    m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this, Qt::WindowFlags());
    // QMainWindow::saveState() and restoreState() identify docks by object name, so renaming one
    // makes a previously saved layout lose track of that dock.
    m_pExposureSeriesDock->setObjectName(QStringLiteral("m_pExposureSeriesDock"));
    m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this, Qt::WindowFlags());
    m_pHDROperatorDock->setObjectName(QStringLiteral("m_pHDROperatorDock"));
    // The post-processing dock comes before the presets dock: the presets' operators are checked
    // against its effect definitions.
    m_pPostProcessingDockWidget =
        new HDRPostProcessingDockWidget(tr("Expertenmodus"), this, Qt::WindowFlags());
    m_pPostProcessingDockWidget->setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
    m_pPostProcessingDockWidget->setUserDataPath(m_sUserDataPath);
    m_pPostProcessingDockWidget->restoreSectionStates();
    m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this, Qt::WindowFlags());
    m_pPresetsDockWidget->setObjectName(QStringLiteral("m_pPresetsDockWidget"));
    addDockWidget(Qt::RightDockWidgetArea, m_pExposureSeriesDock);
    addDockWidget(Qt::RightDockWidgetArea, m_pHDROperatorDock);
    addDockWidget(Qt::RightDockWidgetArea, m_pPresetsDockWidget);
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);
    // Nothing is shown until updateDockWidgets() chooses a stage. Hiding happens before
    // visibilityChanged is connected below, so these calls do not reach dockVisibilityChanged()
    // and select a stage by accident.
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    // A stage dock that the user brings to the front selects its stage.
    const std::array<QDockWidget*, 4> stageDocks{m_pExposureSeriesDock, m_pHDROperatorDock,
                                                 m_pPresetsDockWidget, m_pPostProcessingDockWidget};
    for (QDockWidget* dock : stageDocks)
        connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);

    using PresetSlot = void (HDRMainWindow::*)(CPostProcessing*, HDRPresetGroupBox*, bool);
    using PresetClick = void (HDRMainWindow::*)(CPostProcessing*, HDRPresetGroupBox*);
    using PresetSignal = void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*, bool);
    using PresetClickSignal = void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*);
    // updatePostProcessing is overloaded on both sides. The casts pick the overload with the
    // trailing bool here and the one without it in the next connection; a plain member pointer
    // would be ambiguous.
    connect(m_pPresetsDockWidget, static_cast<PresetSignal>(&HDRPresetsDockWidget::updatePostProcessing),
            this, static_cast<PresetSlot>(&HDRMainWindow::updatePostProcessing));
    connect(m_pPresetsDockWidget, static_cast<PresetClickSignal>(&HDRPresetsDockWidget::updatePostProcessing),
            this, static_cast<PresetClick>(&HDRMainWindow::updatePostProcessing));
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this,
            &HDRMainWindow::presetCombineClicked);
    // The dock's edit handler returns only after the recalculation it asked for.
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
    // The plain signal leads to a recalculation only if the operator's state differs from the
    // stored one; the forced signal skips that comparison.
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorUpdated, this,
            &HDRMainWindow::operatorUpdated);
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorUpdatedForced, this,
            &HDRMainWindow::operatorUpdatedForced);
    if (m_pHistogramDock)
        connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this,
                &HDRMainWindow::updateHistogram);
    if (m_pImagePreview)
    {
        connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this,
                &HDRMainWindow::showLimitsClicked);
        connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this,
                &HDRMainWindow::showHeatmapClicked);
        connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
        connect(m_pImagePreview, &HDRImagePreview::weightSliderUpdated, this,
                &HDRMainWindow::weightSliderUpdated);
    }
}

// Makes eStage the current stage. With ePRESETS, for example, hdrStage is false and lookStage
// true: the exposure and operator docks disappear, the other two appear, the presets dock is
// highlighted and raised, and postProcessingAct becomes checked. A value outside the four tested
// here would hide all four docks.
void HDRMainWindow::updateDockWidgets(EDockWidgets eStage)
{
    HDRExposureDockWidget* exposure = m_pExposureSeriesDock;
    HDROperatorDockWidget* hdrOperator = m_pHDROperatorDock;
    HDRPresetsDockWidget* presets = m_pPresetsDockWidget;
    HDRPostProcessingDockWidget* post = m_pPostProcessingDockWidget;
    if (!exposure || !hdrOperator || !presets || !post) return;
    {
        // No dock reacts to its own show or hide.
        const QSignalBlocker b1(exposure);
        // Without the blockers, setVisible() and raise() would emit visibilityChanged, and
        // dockVisibilityChanged() would be entered while the switch is still half done. They last
        // until the end of this inner block.
        const QSignalBlocker b2(hdrOperator);
        const QSignalBlocker b3(presets);
        const QSignalBlocker b4(post);
        const bool hdrStage = eStage == eEXPOSURE || eStage == eOPERATOR;
        const bool lookStage = eStage == ePRESETS || eStage == ePOSTPROCESSING;
        exposure->setVisible(hdrStage);
        hdrOperator->setVisible(hdrStage);
        presets->setVisible(lookStage);
        post->setVisible(lookStage);
        // Only eOPERATOR brings a dock of the HDR stage to the front; eEXPOSURE leaves the order
        // of the two docks as it is.
        if (eStage == eOPERATOR) hdrOperator->raise();
        // Both look docks get a highlight value on every call, so moving from one to the other
        // also removes the old highlight.
        presets->setHighlighted(eStage == ePRESETS);
        if (eStage == ePRESETS) presets->raise();
        post->setHighlighted(eStage == ePOSTPROCESSING);
        if (eStage == ePOSTPROCESSING) post->raise();
        // The checked state of this action doubles as the record of the current stage:
        // getBeforePixmap(), showLimitsClicked(), properties() and others read it to learn whether
        // the look stage is active.
        if (postProcessingAct) postProcessingAct->setChecked(lookStage);
    }
    // Placed after the inner block, so the operator dock's signals are live again when the label
    // is updated.
    hdrOperator->updateDynamicRangeLabel();
}

// Makes sure a series exists and carries the operator dock's current kernel and parameters.
// Returns false only when the RAW development window was opened here and not confirmed. The series
// is created in that case too, so callers have to look at the return value and not at
// m_pExposureSeries.
bool HDRMainWindow::prepareExposureSeries()
{
    bool result = true;
    // The RAW question and the creation happen once per series; with an existing series only the
    // operator settings below are copied and the result is true.
    if (!m_pExposureSeries)
    {
        // A RAW file is shown in the RAW development window first when the user asked for it; the
        // series goes ahead only when the window was confirmed.
        if (MP_UI_GetRawLoaded() == 1 && m_pRAWDevelopmentWindow &&
            m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->isChecked())
            result = rawDevelopment();
        if (m_pHDROperatorDock) m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries = new CExposureSeries();
        // From here on the tiles' pictures are of an image that is gone.
        if (m_pPresetsDockWidget) m_pPresetsDockWidget->showPreviewsBusy();
    }
    // Runs on every call, not only for a new series: this is how a change in the operator dock
    // reaches the series before CalcHDR().
    if (m_pHDROperatorDock)
    {
        m_pExposureSeries->m_sHDRState = m_pHDROperatorDock->currentOperatorKernel();
        m_pHDROperatorDock->getOperatorParameters(m_pExposureSeries->m_afHDRParams);
    }
    return result;
}

namespace
{
// The series result after an operator change: recalculated under its own progress run in real-time
// mode (forced, or when the operator's state changed), else only marked as changed.
void OperatorUpdate(HDRMainWindow& window, bool forced, bool showColour)
{
    if (CExposureSeries* series = window.exposureSeries())
    {
        // The order matters: the old state is stored, prepareExposureSeries() writes the dock's
        // new settings, and then IsHDRStateChanged() can tell the two apart. Stored after the
        // write, the state would already hold the new values.
        series->StoreHDRState();
        window.prepareExposureSeries();
        if (forced || series->IsHDRStateChanged(false))
        {
            if (RealTimeMode())
            {
                HDRProgressThread run(1, static_cast<int>(window.getProgressDelay()));
                // A selected exposure stays on display only if its weight map is being shown. If
                // its colours are shown, !showColour is false, and showSeriesResult() switches to
                // the series result and drops the selection. A failed calculation leaves the
                // display alone.
                if (series->CalcHDR(forced, true)) window.showSeriesResult(!showColour, true, true);
            }
            else if (window.imagePreview())
                window.imagePreview()->resultChanged(true);
        }
    }
    // Reached without a series as well, so touching the operator dock always leads to the operator
    // stage.
    window.updateDockWidgets(HDRMainWindow::eOPERATOR);
}
} // namespace

void HDRMainWindow::operatorUpdated()
{
    // The operator dock reports the user's changes to the HDR operator.
    markWorkChanged();
    OperatorUpdate(*this, false, m_bShowExposureColour);
}

// Unlike operatorUpdated(), this does not mark the work as changed, so callers such as
// deGhostSeries() have to do so themselves where it matters.
void HDRMainWindow::operatorUpdatedForced()
{
    OperatorUpdate(*this, true, m_bShowExposureColour);
}

// The check is needed for the stage, not for the calculation: without a series
// operatorUpdatedForced() would calculate nothing but still switch the window to the operator
// stage.
void HDRMainWindow::operatorUpdatedIfSeries()
{
    if (m_pExposureSeries) operatorUpdatedForced();
}

// Replaces the de-ghosting maps. With bRecalculate false only the maps change, and the series
// result stays as it is until something else calls CalcHDR().
void HDRMainWindow::deGhostSeries(bool bRecalculate)
{
    if (!m_pExposureSeries) return;
    {
        HDRProgressThread run(1, 0);
        m_pExposureSeries->ClearDeGhostMaps();
        // The strength comes from the RAW development window's de-ghosting slider; its middle
        // until that window exists.
        m_pExposureSeries->DeGhost(0.5f);
    }
    // Called after the block above has ended its progress run, because OperatorUpdate() starts one
    // of its own in real-time mode.
    if (bRecalculate) operatorUpdatedForced();
}

void HDRMainWindow::clearDeGhostSeries(bool bRecalculate)
{
    if (!m_pExposureSeries) return;
    m_pExposureSeries->ClearDeGhostMaps();
    if (bRecalculate) operatorUpdatedForced();
}

// Recalculates at once, whatever the real-time setting says. With bShow the series result replaces
// a selected exposure and the window goes to the exposure stage; without it neither display nor
// stage is touched.
void HDRMainWindow::recalcFusion(bool bShow, bool bFlag)
{
    if (!m_pExposureSeries) return;
    {
        // Opened and closed at once: it only resets the progress display.
        HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
    }
    m_pExposureSeries->CalcHDR(true, bFlag);
    if (bShow)
    {
        showSeriesResult(false, true, false);
        updateDockWidgets(eEXPOSURE);
    }
}

// Switches the actions that need an image to work on. showSeriesResult() calls it with false for a
// missing or empty series and with true otherwise.
void HDRMainWindow::setImageActionsEnabled(bool enabled)
{
    QAction* const actions[] = {rawModuleAct,
                                saveResultImageAct,
                                printResultImageAct,
                                clipboardResultImageAct,
                                sendResultImageToDorvanesAct,
                                sendResultImageToAct,
                                postProcessingAct,
                                showExifAct,
                                showHistogramAct,
                                showHistogramMenuAct,
                                showFullscreenAct};
    for (QAction* action : actions)
        if (action) action->setEnabled(enabled);
}

// Pictures should reach the preview through here: the flag has to be cleared, or the next
// updateHistogram() would take the preview for a histogram and draw one over the picture.
void HDRMainWindow::showPreviewPixmap(const QPixmap& pixmap)
{
    if (!m_pImagePreview) return;
    m_pImagePreview->showPixmap(pixmap);
    m_bPreviewShowsHistogram = false;
}

// Without a histogram dock the size is 0 x 0. That size is not used for drawing, because
// renderHistogram() returns early in the same case.
void HDRMainWindow::histogramLabelSize(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pHistogramDock) return;
    width = m_pHistogramDock->histogramLabel()->width();
    height = m_pHistogramDock->histogramLabel()->height();
}

// Brings preview, histogram, exposure dock and actions in line with the series. bUseSelected keeps
// a selected exposure on display; false goes back to the series result and drops the selection.
// bShow false leaves preview and histogram untouched but still updates selection, dock and
// actions. bKeepBoxes is handed on to the exposure dock.
void HDRMainWindow::showSeriesResult(bool bUseSelected, bool bShow, bool bKeepBoxes)
{
    CExposureSeries* series = m_pExposureSeries;
    int width = 0;
    int height = 0;
    histogramLabelSize(width, height);
    // An empty series is treated like none: preview and dock are cleared, the actions disabled and
    // the histogram icon set back to the theme's. This is the path taken after the last exposure
    // has been deleted.
    if (!series || series->GetCount() == 0)
    {
        if (m_pImagePreview) m_pImagePreview->clearImage();
        m_bPreviewShowsHistogram = false;
        if (m_pExposureSeriesDock)
        {
            m_pExposureSeriesDock->setExposureSeries(nullptr, bKeepBoxes);
            m_pExposureSeriesDock->resetLabelHighlights();
        }
        setImageActionsEnabled(false);
        if (showHistogramAct)
            showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm"), QIcon()));
        return;
    }
    if (bUseSelected && m_pSelectedExposure)
    {
        // The colour view replaces only the picture; the histogram is redrawn only in the weight
        // map branch. A caller that has changed the exposure's own pixels must therefore call
        // updateHistogram() too, as synExposureValueChanged() does.
        if (m_bShowExposureColour)
        {
            if (bShow) showPreviewPixmap(m_pSelectedExposure->GetPixmap(-1, -1));
        }
        else if (bShow)
        {
            showPreviewPixmap(m_pSelectedExposure->GetWeightmapPixmap(-1, -1));
            renderHistogram(m_pSelectedExposure, false, width, height, true);
        }
    }
    else
    {
        if (bShow)
        {
            showPreviewPixmap(series->GetPixmap(-1, -1));
            renderHistogram(series, false, width, height, true);
        }
        // Done even when bShow is false, so a later call with bUseSelected set finds no selection
        // and shows the series result.
        m_pSelectedExposure = nullptr;
        if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetLabelHighlights();
    }
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->setExposureSeries(series, bKeepBoxes);
    setImageActionsEnabled(true);
}

// Draws the histogram of pExposure, or of the processed look if pExposure is null and bOfResult is
// set. The channel boxes of the histogram dock apply in both cases. bIntoDock chooses between the
// dock and the large preview; the small icon is refreshed either way.
void HDRMainWindow::renderHistogram(IExposure* pExposure, bool bOfResult, int iWidth, int iHeight,
                                    bool bIntoDock)
{
    if (!m_pHistogramDock) return;
    const bool luminance = m_pHistogramDock->luminanceBox()->isChecked();
    const bool red = m_pHistogramDock->redBox()->isChecked();
    const bool green = m_pHistogramDock->greenBox()->isChecked();
    const bool blue = m_pHistogramDock->blueBox()->isChecked();
    const bool cumulative = m_pHistogramDock->cumulativeBox()->isChecked();
    QPixmap large;
    QPixmap small;
    if (pExposure)
    {
        large = pExposure->GetHistogramPixmap(iWidth, iHeight, luminance, red, green, blue, cumulative);
        // A second rendering at 32 x 28 for the icon of showHistogramAct, drawn at that size
        // instead of being scaled down from the large one.
        small = pExposure->GetHistogramPixmap(32, 28, luminance, red, green, blue, cumulative);
    }
    else if (bOfResult)
    {
        large = GetProcessingHistogramPixmap(iWidth, iHeight, luminance, red, green, blue, cumulative);
        small = GetProcessingHistogramPixmap(32, 28, luminance, red, green, blue, cumulative);
    }
    // If no source was given or nothing could be drawn, the pixmap is null and the previous
    // histogram stays.
    if (!large.isNull())
    {
        if (bIntoDock)
            m_pHistogramDock->setHistogram(large);
        else if (m_pImagePreview)
        {
            // Goes to the preview directly and not through showPreviewPixmap(), which marks the
            // preview as showing a picture.
            m_pImagePreview->showPixmap(large);
            m_bPreviewShowsHistogram = true;
        }
    }
    if (!small.isNull() && showHistogramAct) showHistogramAct->setIcon(QIcon(small));
}

// Redraws the histogram for whatever is on display, for instance after a channel box was changed.
void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries) return;
    int width = 0;
    int height = 0;
    histogramLabelSize(width, height);
    IExposure* exposure = nullptr;
    bool ofResult = false;
    // In the exposure stage the source is the selected exposure, or the whole series if none is
    // selected. Elsewhere it is the result of the current look; without a look there is nothing to
    // draw. The cast gives both branches the common type IExposure*.
    if (Shown(m_pExposureSeriesDock))
        exposure = m_pSelectedExposure ? static_cast<IExposure*>(m_pSelectedExposure) : m_pExposureSeries;
    else if (m_pPostProcessing)
        ofResult = true;
    if (!exposure && !ofResult) return;
    renderHistogram(exposure, ofResult, width, height, true);
    // If the preview is showing a histogram too, it gets its own rendering at the size of its
    // viewport.
    if (m_bPreviewShowsHistogram && m_pImagePreview)
    {
        const QSize view = m_pImagePreview->scrollArea()->viewport()->size();
        renderHistogram(exposure, ofResult, view.width(), view.height(), false);
    }
}

// Hands on the pointer from the series without copying the pixels, so the caller must not free it.
// Without a series the result is null and the size 0 x 0.
std::uint16_t* HDRMainWindow::getSeriesResult(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pExposureSeries) return nullptr;
    width = m_pExposureSeries->CurrentWidth();
    height = m_pExposureSeries->CurrentHeight();
    return m_pExposureSeries->CurrentImage();
}

std::uint16_t* HDRMainWindow::getMasterImage(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pExposureSeries) return nullptr;
    width = m_pExposureSeries->CurrentWidth();
    height = m_pExposureSeries->CurrentHeight();
    // A series without a master gives null although width and height are already set, so callers
    // must test the pointer and not the size.
    const CExposure* master = m_pExposureSeries->GetMaster();
    return master ? master->CurrentImage() : nullptr;
}

// Returns the image of the current stage: the series result while the exposure dock is shown,
// otherwise the processing buffer. The size is taken from the series in both cases.
std::uint16_t* HDRMainWindow::getDisplayedImage(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pExposureSeries) return nullptr;
    width = m_pExposureSeries->CurrentWidth();
    height = m_pExposureSeries->CurrentHeight();
    if (Shown(m_pExposureSeriesDock)) return m_pExposureSeries->CurrentImage();
    return GetProcessingBuffer(false);
}

// The "before" side of a comparison. In the look stage that is the series result, which the look
// starts from; in the HDR stage it is the master exposure. The pixmap stays null if there is no
// such image.
QPixmap HDRMainWindow::getBeforePixmap() const
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    const std::uint16_t* image = postProcessingAct && postProcessingAct->isChecked()
                                     ? getSeriesResult(width, height)
                                     : getMasterImage(width, height);
    pixmapFromRGB48(pixmap, image, width, height);
    return pixmap;
}

// The counterpart of getBeforePixmap(). The look stage gives the processed result; the HDR stage
// gives the selected exposure in the view now chosen, or the series result if none is selected.
QPixmap HDRMainWindow::getAfterPixmap() const
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    if (postProcessingAct && postProcessingAct->isChecked())
    {
        const std::uint16_t* image = getResultImage(width, height);
        pixmapFromRGB48(pixmap, image, width, height);
    }
    else if (m_pSelectedExposure)
        pixmap = m_bShowExposureColour ? m_pSelectedExposure->GetPixmap(-1, -1)
                                       : m_pSelectedExposure->GetWeightmapPixmap(-1, -1);
    else if (m_pExposureSeries && m_pExposureSeriesDock)
    {
        const std::uint16_t* image = getSeriesResult(width, height);
        pixmapFromRGB48(pixmap, image, width, height);
    }
    return pixmap;
}

// Gives the processed image only in the look stage and with a look set; otherwise null and 0 x 0.
// Unlike getDisplayedImage() it does not fall back to the series result.
std::uint16_t* HDRMainWindow::getResultImage(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (!m_pExposureSeries || Shown(m_pExposureSeriesDock) || !m_pPostProcessing) return nullptr;
    // The size is asked for only once the buffer is known to exist, so a null result always comes
    // with 0 x 0.
    std::uint16_t* buffer = GetProcessingBuffer(false);
    if (!buffer) return nullptr;
    GetProcessingBufferSize(&width, &height, false);
    return buffer;
}

void HDRMainWindow::pixmapFromRGB48(QPixmap& pixmap, const std::uint16_t* image, int width, int height)
{
    // Leaves the pixmap untouched, so a caller that passes in an empty one gets it back null when
    // there is no image.
    if (!image || width < 1 || height < 1) return;
    pixmap = RenderRGB48ToPixmap(image, width, height, width, height);
}

// Exposure slots: each ends in the HDR stage.

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (pExposure && m_pExposureSeries)
    {
        // Stored before m_bActive is written: the calculation below is not forced and depends on
        // the series noticing the difference.
        m_pExposureSeries->StoreHDRState();
        pExposure->m_bActive = bActive;
        markWorkChanged();
        if (RealTimeMode())
        {
            HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
            if (m_pExposureSeries->CalcHDR(false, true)) showSeriesResult(false, true, false);
        }
        else if (m_pImagePreview)
            m_pImagePreview->resultChanged(true);
    }
    updateDockWidgets(eEXPOSURE);
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    if (m_pExposureSeries)
    {
        // Taken before the call, because the count is the only sign of whether an exposure was
        // added or removed.
        const int count = m_pExposureSeries->GetCount();
        // Only an existing synthetic exposure with a file name goes through PrepareSeries() and a
        // calculation; pExposure may also be null.
        const bool prepare = pExposure && pExposure->m_bSynthetic && !pExposure->m_sFileName.isEmpty();
        {
            // The preparation steps of a synthetic exposure follow the RAW development window's
            // choices once it exists; until then only the exposure itself is made.
            HDRProgressThread run(prepare ? 2 : 1, prepare ? 0 : static_cast<int>(getProgressDelay()));
            m_pExposureSeries->SyntheticExposure(pExposure, -1.0f, true, true);
            if (prepare)
            {
                m_pExposureSeries->PrepareSeries(pExposure, true);
                m_pExposureSeries->CalcHDR(false, true);
            }
        }
        // With three exposures before and four after, changed is true: the selection is dropped
        // and the series result shown. With an equal count the selected exposure stays on display.
        const bool changed = m_pExposureSeries->GetCount() != count;
        markWorkChanged();
        showSeriesResult(!changed, true, false);
        if (!RealTimeMode() && changed && m_pImagePreview) m_pImagePreview->resultChanged(true);
    }
    updateDockWidgets(eEXPOSURE);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries)
    {
        {
            HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
            // The selection is a bare pointer into the series and has to go before the exposure
            // does; showSeriesResult() and getAfterPixmap() would otherwise use an exposure that
            // has been deleted.
            if (m_pSelectedExposure == pExposure) m_pSelectedExposure = nullptr;
            m_pExposureSeries->DeleteExposure(pExposure, true, false);
        }
        markWorkChanged();
        showSeriesResult(false, true, false);
        if (m_pImagePreview) m_pImagePreview->resultChanged(false);
    }
    updateDockWidgets(eEXPOSURE);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    if (pExposure)
    {
        // Works as a toggle: asking again for the colours of the exposure already shown in colour
        // returns to the result image. Asking for another exposure, or coming from the weight map,
        // shows the colours.
        if (m_bShowExposureColour && m_pSelectedExposure == pExposure)
            showResultImage();
        else
        {
            int width = 0;
            int height = 0;
            histogramLabelSize(width, height);
            showPreviewPixmap(pExposure->GetPixmap(-1, -1));
            renderHistogram(pExposure, false, width, height, true);
            // Selection and view mode are set together, since showSeriesResult() and
            // getAfterPixmap() choose the picture from the pair.
            m_pSelectedExposure = pExposure;
            m_bShowExposureColour = true;
            if (m_pExifDock) m_pExifDock->setExposure(pExposure);
        }
    }
    updateDockWidgets(eEXPOSURE);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    if (pExposure)
    {
        // The mirror image of displayExposureColour(): the weight map is shown unless this
        // exposure's weight map is already on display, in which case the result image comes back.
        if (m_bShowExposureColour || m_pSelectedExposure != pExposure)
        {
            int width = 0;
            int height = 0;
            histogramLabelSize(width, height);
            showPreviewPixmap(pExposure->GetWeightmapPixmap(-1, -1));
            renderHistogram(pExposure, false, width, height, true);
            m_pSelectedExposure = pExposure;
            m_bShowExposureColour = false;
            if (m_pExifDock) m_pExifDock->setExposure(pExposure);
        }
        else
            showResultImage();
    }
    updateDockWidgets(eEXPOSURE);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fWeight)
{
    if (pExposure && m_pExposureSeries)
    {
        // Judged by the old weight, so this has to come before the new one is assigned below.
        if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->StoreHDRState();
        pExposure->m_fGlobalWeight = fWeight;
        // A weight equal to the old one ends here, without marking the work as changed or
        // calculating again.
        if (m_pExposureSeries->IsHDRStateChanged(false))
        {
            markWorkChanged();
            if (RealTimeMode())
            {
                HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
                // Keeps the selected exposure and the boxes, so the weight map the user is
                // adjusting is redrawn in place.
                if (m_pExposureSeries->CalcHDR(false, true)) showSeriesResult(true, true, true);
            }
            else if (m_pImagePreview)
                m_pImagePreview->resultChanged(true);
        }
    }
    updateDockWidgets(eEXPOSURE);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fValue)
{
    if (pExposure && m_pExposureSeries && fValue != pExposure->m_fExposureValue)
    {
        markWorkChanged();
        m_pExposureSeries->StoreHDRState();
        {
            HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
            // A synthetic exposure is made anew from the master. Any other exposure just gets the
            // new value, but if it is the master, the synthetic ones derived from it have to
            // follow.
            if (pExposure->m_bSynthetic)
                pExposure->ReExpose(m_pExposureSeries->GetMaster(), fValue);
            else
            {
                pExposure->SetExposureValue(fValue);
                if (pExposure == m_pExposureSeries->GetMaster())
                    m_pExposureSeries->UpdateSyntheticExposures();
            }
            // Outside real-time mode the short circuit skips CalcHDR(), yet the exposures are
            // shown, because their own pictures may have changed. In real-time mode the display is
            // refreshed only after a successful calculation.
            if (!RealTimeMode() || m_pExposureSeries->CalcHDR(false, true))
                showSeriesResult(true, true, true);
        }
        if (m_pSelectedExposure) updateHistogram();
        if (!RealTimeMode() && m_pImagePreview) m_pImagePreview->resultChanged(true);
    }
    updateDockWidgets(eEXPOSURE);
}

// Other slots that end in a recalculation of the series result.

void HDRMainWindow::showHeatmapClicked()
{
    if (!m_pExposureSeries) return;
    HDRProgressThread run(1, static_cast<int>(getProgressDelay() / 2));
    // Called for its effect, the return value is not used. It belongs to the unforced CalcHDR()
    // after it; the same pair appears in properties() and resetGfxCalcSettings().
    m_pExposureSeries->IsHDRStateChanged(true);
    m_pExposureSeries->CalcHDR(false, true);
    // The preview is also redrawn outside the HDR stage if the full-screen view is on.
    showSeriesResult(
        true, Shown(m_pExposureSeriesDock) || (showFullscreenAct && showFullscreenAct->isChecked()), true);
}

void HDRMainWindow::weightSliderUpdated()
{
    showResultImage();
}

void HDRMainWindow::editExposureLatitude()
{
    MP_UI_SetExposureEditMode(1);
    if (m_pImagePreview) m_pImagePreview->hideShowLimits();
    showSeriesResult(false, true, false);
    // Must be asked before updateDockWidgets(eEXPOSURE), which shows the exposure dock and would
    // make the test false.
    if (!Shown(m_pExposureSeriesDock)) showResultImage();
    // Leaves the look: from here on getResultImage() returns null, and updateHistogram() no longer
    // draws the look's histogram.
    m_pPostProcessing = nullptr;
    updateDockWidgets(eEXPOSURE);
    refreshCompareDock();
}

// Unlike editExposureLatitude() this keeps the current look and does not change the stage.
void HDRMainWindow::editWeightMaps(bool)
{
    MP_UI_SetExposureEditMode(1);
    if (m_pImagePreview) m_pImagePreview->hideShowLimits();
    showSeriesResult(false, true, false);
    refreshCompareDock();
}

namespace
{
// A forced recalculation of the current look after the series result changed.
void RecalculateLook(HDRMainWindow& window, CPostProcessing* look)
{
    // The flag is raised for this one call only. updateCurrentPostProcessing() has to do its work
    // before it returns; if it were deferred, the flag would be down again by then. A null look is
    // allowed and simply goes unforced.
    if (look) look->m_bForceRecalc = true;
    window.updateCurrentPostProcessing();
    if (look) look->m_bForceRecalc = false;
}
} // namespace

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries) return;
    // No CalcHDR() here, only the display changes. In the look stage the preview is left to the
    // look's recalculation below, so bShow is false there.
    showSeriesResult(true, Shown(m_pExposureSeriesDock), false);
    if (postProcessingAct && postProcessingAct->isChecked())
    {
        RecalculateLook(*this, m_pPostProcessing);
        if (m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
        if (m_pImagePreview) m_pImagePreview->resultChanged(false);
    }
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries) return;
    {
        HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
        m_pExposureSeries->IsHDRStateChanged(true);
        // Forced, unlike the calculation in showHeatmapClicked(). The block ends the progress run
        // before the look is recalculated.
        m_pExposureSeries->CalcHDR(true, false);
    }
    showSeriesResult(true, Shown(m_pExposureSeriesDock), true);
    if (postProcessingAct && postProcessingAct->isChecked())
    {
        // The look is calculated from the series result, so it comes after CalcHDR(), and the
        // preset previews follow last.
        RecalculateLook(*this, m_pPostProcessing);
        if (m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
        if (m_pImagePreview) m_pImagePreview->resultChanged(false);
    }
}

void HDRMainWindow::properties()
{
    recordStatistic(QStringLiteral("m_iOptionsOpened"), 1);
    // Remembered before the dialog opens, so that stopping and refreshing the previews are decided
    // by the same value.
    const bool lookStage = postProcessingAct && postProcessingAct->isChecked();
    if (m_pExposureSeries && lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
    if (!m_pOptionsWindow) return;
    // The window object is used again each time; without the reset, a cancelled dialog would still
    // count as applied if an earlier one had been.
    m_pOptionsWindow->m_bApplied = false;
    m_pOptionsWindow->exec();
    if (m_pExposureSeries && m_pOptionsWindow->m_bApplied)
    {
        {
            HDRProgressThread run(1, static_cast<int>(getProgressDelay()));
            m_pExposureSeries->IsHDRStateChanged(true);
            m_pExposureSeries->CalcHDR(false, true);
        }
        // In the exposure stage the new series result is shown directly; otherwise the look has to
        // be calculated again on top of it.
        if (Shown(m_pExposureSeriesDock))
            showSeriesResult(true, true, false);
        else
        {
            RecalculateLook(*this, m_pPostProcessing);
            if (m_pImagePreview) m_pImagePreview->resultChanged(false);
        }
    }
    // Done after a cancelled dialog as well, because the previews were stopped before it opened.
    if (m_pExposureSeries && lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
}

void HDRMainWindow::resetGfxCalcSettings()
{
    // The question appears only if the option autoSafeBox is on. Without an options window the
    // reset goes ahead unasked.
    if (m_pOptionsWindow && m_pOptionsWindow->options().values().autoSafeBox)
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Berechnungseinstellungen zurücksetzen"),
                          tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        if (!box.isYes()) return;
    }
    // Comes after the question, so answering no leaves running previews undisturbed.
    const bool lookStage = postProcessingAct && postProcessingAct->isChecked();
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviews();
    if (m_pRAWDevelopmentWindow) m_pRAWDevelopmentWindow->resetAndSave();
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->resetOptimizerTrends();
    if (m_pOptionsWindow) m_pOptionsWindow->resetTabAndApply(false, false, true, false, false);
    if (lookStage && m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
    // The series is recalculated here only while the exposure dock is shown.
    if (m_pExposureSeries && Shown(m_pExposureSeriesDock))
    {
        m_pExposureSeries->IsHDRStateChanged(true);
        m_pExposureSeries->CalcHDR(false, true);
        showSeriesResult(true, true, false);
    }
}

// Runs the RAW development window modally and tells whether it was confirmed. Without such a
// window the answer is true, so prepareExposureSeries() is not held up by it.
bool HDRMainWindow::rawDevelopment()
{
    if (!m_pRAWDevelopmentWindow) return true;
    m_pRAWDevelopmentWindow->exec();
    const bool confirmed = m_pRAWDevelopmentWindow->m_bConfirmed;
    std::cout << "rawDevelopment: " << confirmed << std::endl;
    return confirmed;
}

void HDRMainWindow::rawDevelopmentActionClicked()
{
    // The answer is ignored: opened from the menu, the window decides nothing about a new series.
    rawDevelopment();
}

void HDRMainWindow::showExifClicked()
{
    if (!showExifAct) return;
    // Only opening is counted, not closing. The checked state of the action leads and the dock
    // follows it.
    if (showExifAct->isChecked()) recordStatistic(QStringLiteral("m_iExifViewed"), 1);
    if (!m_pExifDock) return;
    m_pExifDock->setVisible(showExifAct->isChecked());
    // Opened from the keyboard, the window is where the keys go next.
    if (showExifAct->isChecked()) m_pExifDock->takeFocus();
}

void HDRMainWindow::presetCombineClicked()
{
    // A local object, so the lock is held for as long as the modal window is open and released
    // when this slot returns.
    PresetsPreviewLock lock;
    if (m_pPresetCombineWindow) m_pPresetCombineWindow->exec();
}

void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    // close() goes through the window's close event, which can still refuse, so the program may
    // keep running after this call.
    close();
}

// Gives pDestination a copy of pSource's ICC profile. The two must be different bitmaps, because
// the destination's profile is released before the source's data is read. Does nothing if either
// is null.
void HDRMainWindow::cloneICCProfile(FIBITMAP* pSource, FIBITMAP* pDestination)
{
    if (!pSource || !pDestination) return;
    FIICCPROFILE* source = FreeImage_GetICCProfile(pSource);
    FIICCPROFILE* destination = FreeImage_GetICCProfile(pDestination);
    if (!source || !destination) return;
    // The old profile is released before the copy takes its place; emptying the record alone
    // would leak it on every save.
    FreeImage_DestroyICCProfile(pDestination);
    FreeImage_CreateICCProfile(pDestination, source->data, static_cast<long>(source->size));
    // The create call takes only data and size, so the flags, which tell for example whether the
    // colours are CMYK, have to be carried over separately.
    if (FIICCPROFILE* created = FreeImage_GetICCProfile(pDestination)) created->flags = source->flags;
    if (source->data && MP_UI_GetVerbose())
        std::cout << "ICC Profile cloned of size: " << source->size << std::endl;
}
