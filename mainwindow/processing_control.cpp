/*
 * Carries a changed look to the screen in three stages: a work buffer is prepared from the series'
 * picture, the look is processed on it, and the result goes to the preview, the histogram and the
 * dependent docks. Slider edits arrive through updateCurrentPostProcessing, a chosen tile through
 * the updatePostProcessing overloads, and the mode switches through the toggled slots, all meeting
 * in runLook. They share the current look, the real-time setting and the look's recalculation
 * flags, which decide whether a request calculates or merely marks the shown result as outdated.
 * The look's flags must be set before the update call, because the update reads them on its way.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/hdrexposurelabel.h"
#include "gui/presetspreviewlock.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "services/iproject.h"
#include "services/programsettings.h"
#include "tools/geometry/geometrypainter.h"
#include "tools/info/progress_thread.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

#include <cstdint>
#include <iostream>

// How the window turns a changed look into pixels: the current look, the preset tile pictures and
// the switches between preview and full size and between real-time and on-demand recalculation.
// Every calculation holds the presets preview lock, so no tile preview starts inside one.

namespace
{
// Progress steps of a look run.
constexpr int kStackStep = 5;
constexpr int kDeNoiseStep = 12;
constexpr int kOptimizerStep = 13;
constexpr int kVelorinStep = 20;

bool RealTimeMode()
{
    return ProgramSettings::instance()->m_bRealTimeMode;
}

// The reset button, and the save button where the tile has one, offer to undo an edit.
void EnableTileButtons(HDRPresetGroupBox* tile)
{
    // Either button may be missing from a tile, so each is tested on its own.
    if (tile->resetButton()) tile->resetButton()->setEnabled(true);
    if (tile->saveButton()) tile->saveButton()->setEnabled(true);
}

// The steps a look run reports on, its text and the window's title.
void RegisterLookSteps(bool deNoise, bool other)
{
    // The number of steps added here has to match the count given to the progress run: two fixed
    // ones plus one for each ticked optimizer. With both ticked that is 4.
    AddProgressStep(kStackStep, 0);
    if (deNoise) AddProgressStep(kDeNoiseStep, 0);
    if (other) AddProgressStep(kOptimizerStep, 0);
    AddProgressStep(kVelorinStep, 0);
    SetProgressText(kStackStep, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

// Null counts as not shown. isHidden tells the widget's own state, so a dock whose window is not
// visible at the moment still counts as shown unless it was hidden itself.
bool Shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}
} // namespace

// Gives 500 when the current picture is no larger than the preview size and 0 when it is larger or
// no series is open. With a preview size of 12, a 4000 x 3000 picture (12.0 megapixels) gives 500;
// with a preview size of 2 it gives 0.
unsigned int HDRMainWindow::getProgressDelay() const
{
    if (!m_pExposureSeries) return 0;
    const auto width =
        static_cast<std::uint64_t>(static_cast<unsigned int>(m_pExposureSeries->CurrentWidth()));
    const auto height =
        static_cast<std::uint64_t>(static_cast<unsigned int>(m_pExposureSeries->CurrentHeight()));
    // The product is formed in 64 bits: 70000 x 70000 is 4900000000, which a 32-bit unsigned value
    // cannot hold.
    const double megapixels = static_cast<double>(width * height) / 1000000.0;
    return MP_UI_GetPreviewSize() >= megapixels ? 500u : 0u;
}

// The caller owns the run and keeps it alive for as long as the calculation lasts. The run is
// created before its steps are registered.
std::unique_ptr<HDRProgressThread> HDRMainWindow::startLookProgressRun()
{
    const bool deNoise =
        m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isDeNoiseOptimizerChecked();
    const bool other = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isOtherOptimizerChecked();
    auto run = std::make_unique<HDRProgressThread>(2 + (deNoise ? 1 : 0) + (other ? 1 : 0),
                                                   static_cast<int>(getProgressDelay()));
    RegisterLookSteps(deNoise, other);
    return run;
}

// Calculates without showing anything; true means a result is ready to be fetched. The series is
// dereferenced here, so callers test it beforehand. A failed thumbnail run leaves the look's flags
// as they were.
bool HDRMainWindow::runLook(CPostProcessing* look, const std::uint16_t* source, int width, int height,
                            int targetWidth, int targetHeight, bool thumbnail)
{
    look->SetSourceExposure(m_pExposureSeries);
    // The series keeps its picture as it is while the look runs on the copy.
    if (!PrepareProcessingBuffer(source, width, height, targetWidth, targetHeight, thumbnail, true))
    {
        // Without its work buffer the run cannot take place: the look stays marked as changed so
        // the next request tries again, and the picture on screen stays as it was.
        if (!thumbnail) look->m_bRecalcNeeded = true;
        return false;
    }
    // The dimensions are read from the series after the buffer has been prepared, not taken from
    // the target arguments.
    look->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, thumbnail);
    return true;
}

void HDRMainWindow::showLookResult(bool thumbnail)
{
    // A null pixmap leaves the old picture in place, while the histogram is still drawn.
    const QPixmap pixmap = GetProcessingResultPixmap(true, thumbnail);
    if (!pixmap.isNull()) showPreviewPixmap(pixmap);
    int width = 0;
    int height = 0;
    histogramLabelSize(width, height);
    renderHistogram(nullptr, true, width, height, true);
    // An open geometry painter shows the new look under its shapes.
    if (m_pGeometryPainter) m_pGeometryPainter->RefreshIfVisible();
}

// The tile picture is calculated first and the main picture second, both from the current full
// picture. With real-time mode off nothing is calculated: the preview is told of the change and
// the flags stay set for refreshClicked.
void HDRMainWindow::updateCurrentPostProcessing()
{
    PresetsPreviewLock lock;
    CExposureSeries* series = m_pExposureSeries;
    CPostProcessing* look = m_pPostProcessing;
    if (!look || !series || !series->CurrentImage()) return;
    if (!m_pImagePreview) return;
    updateDockWidgets(ePOSTPROCESSING);

    HDRPresetGroupBox* tile =
        m_pPresetsDockWidget ? m_pPresetsDockWidget->getSelectedPresetGroupBox() : nullptr;
    if (!RealTimeMode())
    {
        m_pImagePreview->resultChanged(true);
        // A change made by the assistant is not an edit by the user, so it does not offer an undo.
        // m_bAssistantChanged survives this return and is cleared once a real-time pass completes.
        if (tile && !look->m_bAssistantChanged) EnableTileButtons(tile);
        return;
    }

    const std::uint16_t* source = series->CurrentImage();
    const int width = series->CurrentWidth();
    const int height = series->CurrentHeight();
    // While a slider is held only the main result follows it.
    if (MP_UI_GetSliderPressed() == 0 && tile)
    {
        if (look->m_bRecalcNeeded || look->m_bForceRecalc)
        {
            const QSize label = tile->pictureLabel()->size();
            if (runLook(look, source, width, height, label.width(), label.height(), true))
                tile->updatePreview();
        }
        // A run that is merely forced leaves the buttons alone, since nothing was edited.
        if (look->m_bRecalcNeeded && !look->m_bAssistantChanged) EnableTileButtons(tile);
    }
    if (look->m_bRecalcNeeded || look->m_bForceRecalc)
    {
        bool prepared = false;
        {
            // The inner block ends the progress run before the result is shown.
            const std::unique_ptr<HDRProgressThread> run = startLookProgressRun();
            prepared = runLook(look, source, width, height, width, height, false);
        }
        // Leaving here keeps m_bAssistantChanged and the compare dock as they were, so the
        // repeated attempt starts from the same state.
        if (!prepared) return;
        showLookResult(false);
    }
    refreshCompareDock();
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
    look->m_bAssistantChanged = false;
}

// Draws a tile, makes its look the current one, or both. A thumbnail request normally stops at the
// tile; a forced one also switches the current look and shows it from the small preview picture.
void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bThumbnailOnly)
{
    PresetsPreviewLock lock;
    CExposureSeries* series = m_pExposureSeries;
    // A tile without a loaded image has nothing to draw from.
    if (pPostProcessing && series && series->CurrentImage())
    {
        // The small preview picture may be null even though a current image exists, hence the
        // separate tests of source below.
        const std::uint16_t* source = bThumbnailOnly ? series->m_pPreviewImage : series->CurrentImage();
        const int width = bThumbnailOnly ? series->m_iPreviewWidth : series->CurrentWidth();
        const int height = bThumbnailOnly ? series->m_iPreviewHeight : series->CurrentHeight();
        // Read once, so that the tile part and the main part below decide by the same value.
        const bool forced = pPostProcessing->m_bForceRecalc;
        if ((bThumbnailOnly || forced) && pPresetGroupBox && source)
        {
            const QSize label = pPresetGroupBox->pictureLabel()->size();
            if (runLook(pPostProcessing, source, width, height, label.width(), label.height(), true))
                pPresetGroupBox->updatePreview();
        }
        if (!bThumbnailOnly || forced)
        {
            if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->setPostProcessing(pPostProcessing);
            // The current look, unless forced, is not calculated again. The comparison needs the
            // previous look, so it has to stay ahead of the assignment to m_pPostProcessing. A
            // failed run still makes the look current.
            if ((pPostProcessing != m_pPostProcessing || forced) && source &&
                runLook(pPostProcessing, source, width, height, width, height, bThumbnailOnly))
                showLookResult(bThumbnailOnly);
            if (m_pPresetsDockWidget) m_pPresetsDockWidget->resetCalculatedStates();
            // Marked after the reset, so that this tile ends up as the current one whatever the
            // reset does to the tiles.
            if (pPresetGroupBox) pPresetGroupBox->m_bCurrentLook = true;
            m_pPostProcessing = pPostProcessing;
        }
        refreshCompareDock();
        if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
        // If the preview shows the histogram, choosing a look brings the picture back, even where
        // nothing was recalculated.
        if (!bThumbnailOnly && m_bPreviewShowsHistogram)
        {
            const QPixmap pixmap = GetProcessingResultPixmap(true, false);
            if (!pixmap.isNull()) showPreviewPixmap(pixmap);
        }
        // A forced recalculation serves one request.
        pPostProcessing->m_bForceRecalc = false;
    }
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    // The overload called at the end takes the lock again, so it has to allow nesting.
    PresetsPreviewLock lock;
    updateDockWidgets(ePRESETS);
    if (m_pImagePreview) m_pImagePreview->resultChanged(false);
    if (!pPostProcessing) return;
    // Another look is another result; the tiles' own calculations come the other way.
    if (pPostProcessing != m_pPostProcessing) markWorkChanged();
    const std::unique_ptr<HDRProgressThread> run = startLookProgressRun();
    // Choosing a tile calculates at once even with real-time mode off; the flag also makes a look
    // that is already current run again.
    if (!RealTimeMode()) pPostProcessing->m_bForceRecalc = true;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

void HDRMainWindow::postProcessing()
{
    // Clicking a checked action unchecks it first, so the check mark is put back below. In a
    // direct call sender() is null and the stage is entered normally.
    if (postProcessingAct && sender() == postProcessingAct && !postProcessingAct->isChecked())
    {
        // The stage is left through the exposure editing, not through this action.
        updateDockWidgets(ePRESETS);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetExposureEditMode(0);
    if (m_pImagePreview) m_pImagePreview->showShowLimits();
    if (!RealTimeMode() && Shown(m_pExposureSeriesDock)) refreshClicked();
    const std::unique_ptr<HDRProgressThread> run = startLookProgressRun();
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->refreshPreviews(true);
    if (m_pImagePreview) m_pImagePreview->resultChanged(false);
    if (m_pExifDock && m_pExposureSeries) m_pExifDock->setExposure(m_pExposureSeries->GetMaster());
    updateDockWidgets(ePRESETS);
    refreshCompareDock();
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
}

// Calculates the current look on demand. While the exposure dock is shown there is no look run,
// and just the pending mark is cleared.
void HDRMainWindow::refreshClicked()
{
    if (!Shown(m_pExposureSeriesDock))
    {
        ProgramSettings* settings = ProgramSettings::instance();
        const bool realTime = settings->m_bRealTimeMode;
        // updateCurrentPostProcessing returns before calculating unless this setting is on, so it
        // is switched on for the call and then restored. That function does not clear
        // m_bForceRecalc, which is why it is reset here too.
        settings->m_bRealTimeMode = true;
        CPostProcessing* look = m_pPostProcessing;
        if (look) look->m_bForceRecalc = true;
        updateCurrentPostProcessing();
        settings->m_bRealTimeMode = realTime;
        if (look) look->m_bForceRecalc = false;
    }
    if (m_pImagePreview)
    {
        m_pImagePreview->setPending(false);
        m_pImagePreview->resultChanged(false);
    }
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    PresetsPreviewLock lock;
    ProgramSettings::instance()->m_bPreviewMode = bEnabled;
    CExposureSeries* series = m_pExposureSeries;
    if (!series || series->GetCount() == 0) return;

    CPostProcessing* look = m_pPostProcessing;
    const bool lookStage = look && !Shown(m_pExposureSeriesDock);
    const bool deNoise =
        m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isDeNoiseOptimizerChecked();
    const bool other = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isOtherOptimizerChecked();
    // One step belongs to the series' own calculation and the rest to the look: 5 with both
    // optimizers ticked, 1 while exposures are edited.
    const int steps = lookStage ? 3 + (deNoise ? 1 : 0) + (other ? 1 : 0) : 1;
    bool prepared = false;
    {
        HDRProgressThread run(steps, static_cast<int>(getProgressDelay()));
        series->IsHDRStateChanged(true);
        series->CalcHDR(false, true);
        if (lookStage)
        {
            RegisterLookSteps(deNoise, other);
            // Size and picture are fetched after CalcHDR, because values taken earlier could
            // belong to the previous mode.
            const int width = series->CurrentWidth();
            const int height = series->CurrentHeight();
            prepared = runLook(look, series->CurrentImage(), width, height, width, height, false);
            refreshCompareDock();
            if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
        }
    }
    // For a save the full-size result goes to the file only, and the preview after it comes at the
    // zoom the view has.
    const bool show = !m_bViewHeldForSave || bEnabled;
    if (lookStage)
    {
        if (prepared && show) showLookResult(false);
    }
    else
        showSeriesResult(true, show, true);
    if (m_pImagePreview)
    {
        m_pImagePreview->resultChanged(false);
        if (!m_bViewHeldForSave) m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock) m_pHDROperatorDock->updateDynamicRangeLabel();
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    ProgramSettings::instance()->m_bRealTimeMode = bEnabled;
    // Changes collected while the mode was off are calculated now.
    if (bEnabled)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->resultChanged(false);
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    // While a project is loading, the docks are left alone.
    if (!g_bProjectLoading && postProcessingAct && postProcessingAct->isChecked())
        updateDockWidgets(ePRESETS);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (!g_bProjectLoading && Shown(m_pPostProcessingDockWidget)) updateDockWidgets(ePOSTPROCESSING);
}

void HDRMainWindow::refreshCompareDock()
{
    if (!Shown(m_pHDROperatorDock) && !Shown(m_pPostProcessingDockWidget)) return;
    if (m_pCompareDock && m_pCompareDock->UpdateIfVisible())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
}
