/*
 * Connects docks, tool windows, painters and engine code to the main window through interfaces.
 * Small adapter classes implement these interfaces and forward the calls, looking up docks and
 * tool windows at the moment of the call and falling back to a neutral answer where one does not
 * exist. MainWindowSeams owns the adapters and publishes their addresses through setter functions,
 * some in its constructor and others in its install methods. Its destructor withdraws the
 * addresses before the adapters are destroyed. Adapters that need the window hold a plain
 * reference, so it must outlive them.
 */
#include "mainwindow/mainwindowseams.h"

#include "mainwindow/geometrypickersets.h"
#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/hdrtimelinedock.h"

#include "docks/comparedockwidget.h"
#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdroperatordock.h"
#include "docks/hdrpositionpicker.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "docks/hdrstagehost.h"
#include "docks/postprocessingdockhost.h"
#include "docks/presetsdockhost.h"
#include "document/exposureseries.h"
#include "document/seriesmainwindow.h"
#include "engine/core/dispatcher.h"
#include "engine/core/settings.h"
#include "engine/stencil/stencil.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/modalseam.h"
#include "gui/styletokens.h"
#include "helper/databufferiolist.h"
#include "looks/effectdefinitions.h"
#include "looks/lookhost.h"
#include "looks/painterlayers.h"
#include "services/programsettings.h"
#include "tools/batch/batchwindow.h"
#include "tools/crop/croptoolshost.h"
#include "tools/crop/cropwindow.h"
#include "tools/crop/geometrytools.h"
#include "tools/geometry/geometrypainter.h"
#include "tools/info/progress_thread.h"
#include "tools/rawmodule/rawdevelopmentwindow.h"
#include "tools/rawmodule/rawmodulehost.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/textureselector.h"
#include "tools/settings/options_window.h"
#include "tools/stencil/stencilpainter.h"
#include "tools/viewers/srcomparewindow.h"

#include <QAction>
#include <QMutexLocker>

#include <cstring>
#include <memory>
#include <new>

namespace
{
// Shared by the series and look adapters, and does nothing while the window has no timeline dock.
void ClearTimelineSelection(HDRMainWindow& window)
{
    if (HDRTimelineDockWidget* timeline = window.timelineDock()) timeline->clearSelection();
}

// Lets the exposure series ask about the window and report to it. Calls may arrive while docks are
// missing, so each query about a dock has an answer for that case.
class SeriesWindow : public ISeriesMainWindow
{
public:
    explicit SeriesWindow(HDRMainWindow& window) : m_window(window) {}
    bool isFilterMode() const override { return m_window.isFilterMode(); }
    QString GetSourceApplication() const override { return m_window.GetSourceApplication(); }
    // Without a preview the result is a default QSize, whose sides are -1 and which isValid()
    // rejects. Callers can tell it from a real view that way.
    QSize imageViewSize() const override
    {
        const HDRImagePreview* preview = m_window.imagePreview();
        return preview ? preview->scrollArea()->size() : QSize();
    }
    // The window counts in int, so the 64-bit value is narrowed here and has to fit that range.
    void recordStatistic(const QString& key, std::int64_t value) override
    {
        m_window.recordStatistic(key, static_cast<int>(value));
    }
    void hdrCalculationStarted() override
    {
        if (m_window.saveProjectAct) m_window.saveProjectAct->setEnabled(true);
        // The counter is raised on every call, since the increment is part of the condition. A new
        // value of 1 or 2 leaves the timeline selection alone; 3 and above clear it.
        if (m_window.incrementChangeCounter() > 2) ClearTimelineSelection(m_window);
        m_window.updateWindowTitle();
    }
    void fitPreviewIfPending() override { m_window.fitPreviewIfPending(); }
    // A missing dock counts as hidden, so a caller needs no separate test for whether the dock
    // exists.
    bool isPostProcessingDockHidden() const override
    {
        const HDRPostProcessingDockWidget* dock = m_window.postProcessingDock();
        return dock == nullptr || dock->isHidden();
    }
    void refreshCompareDock() override { m_window.refreshCompareDock(); }
    int projectSaveMode() const override { return m_window.saveMode(); }
    bool hasExposureDock() const override { return m_window.exposureDock() != nullptr; }
    // Index 1 stands in while there is no exposure dock. A caller that must know the difference
    // can ask hasExposureDock.
    int weightPresetIndex() const override
    {
        const HDRExposureDockWidget* dock = m_window.exposureDock();
        return dock ? dock->weightPresetIndex() : 1;
    }
    // The dock's dynamics value, or 0.5 while there is no operator dock to read it from.
    float hdrDynamics() const override
    {
        const HDROperatorDockWidget* dock = m_window.operatorDock();
        return dock ? dock->dynamicsValue() : 0.5f;
    }

private:
    HDRMainWindow& m_window;
};

// The window's threaded buffer files behind the painter's buffer lists.
class BufferFiles : public IDataBufferIO
{
public:
    // Forwards to a static function of the window class, which is why this adapter stores no
    // window and is the one built without a constructor argument. The result is handed back
    // unchanged, here and in the loading counterpart.
    int MT_SaveDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                          const int* heights, const int* bytesPerPixel) override
    {
        return HDRMainWindow::MT_SaveDataBuffer(count, paths, buffers, widths, heights, bytesPerPixel);
    }
    int MT_LoadDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                          const int* heights, const int* bytesPerPixel) override
    {
        return HDRMainWindow::MT_LoadDataBuffer(count, paths, buffers, widths, heights, bytesPerPixel);
    }
};

// The stage from the window's stage action and the window's pictures of the current mode.
class CompareHost : public ICompareDockHost
{
public:
    explicit CompareHost(HDRMainWindow& window) : m_window(window) {}
    bool isPostProcessingStage() const override
    {
        // The stage is read from the checked state of the window's action, so nothing has to be
        // kept in step here. Before that action exists the answer is false, meaning the HDR stage.
        return m_window.postProcessingAct && m_window.postProcessingAct->isChecked();
    }
    // The interface passes pointers and the window takes references, so both pointers are
    // dereferenced and must not be null. LookWindow's method of the same name accepts null. The
    // same rule holds for the two getters that follow.
    const std::uint16_t* getSeriesResult(int* width, int* height) override
    {
        return m_window.getSeriesResult(*width, *height);
    }
    const std::uint16_t* getMasterImage(int* width, int* height) override
    {
        return m_window.getMasterImage(*width, *height);
    }
    const std::uint16_t* getResultImage(int* width, int* height) override
    {
        return m_window.getResultImage(*width, *height);
    }

private:
    HDRMainWindow& m_window;
};

// Gives a look run access to the window: it counts the run, refreshes preview and title, and
// records statistics. Requests for a dock, window or action that does not exist are dropped
// silently.
class LookWindow : public ILookHost
{
public:
    explicit LookWindow(HDRMainWindow& window) : m_window(window) {}
    void clearTimelineSelection() override { ClearTimelineSelection(m_window); }
    // Full runs count as changes on the window's one change counter.
    int incrementRunCounter() override { return m_window.incrementChangeCounter(); }
    void refreshPreviewAfterAbort() override
    {
        // A run stopped by the program's end is not run again.
        if (MP_UI_GetEnding()) return;
        // The preview is told of the changed result before it is marked pending; keep both calls,
        // as they set different things.
        if (HDRImagePreview* preview = m_window.imagePreview())
        {
            preview->resultChanged(true);
            preview->setPending(true);
        }
    }
    void enableSaveProject() override
    {
        if (m_window.saveProjectAct) m_window.saveProjectAct->setEnabled(true);
    }
    void updateWindowTitle() override { m_window.updateWindowTitle(); }
    // The weights are applied by the options window, so nothing happens here until that window
    // exists.
    void applyLuminanceWeights() override
    {
        if (HDROptionsWindow* options = m_window.optionsWindow()) options->applyLuminanceWeights();
    }
    bool hasStatistics() const override { return m_window.hdrStatistic() != nullptr; }
    void fitPreviewIfPending() override { m_window.fitPreviewIfPending(); }
    // The size goes through local variables because the window needs references, while a caller
    // may pass null for a side it does not want. The picture pointer can be null too, so it must
    // be tested before use.
    const std::uint16_t* getSeriesResult(int* width, int* height) override
    {
        int w = 0;
        int h = 0;
        const std::uint16_t* image = m_window.getSeriesResult(w, h);
        if (width) *width = w;
        if (height) *height = h;
        return image;
    }
    // The counter name is converted as Latin-1, so names with characters outside that range would
    // not arrive intact. Plain ASCII names match the QString keys used by the other adapters.
    void recordStatistic(const char* counter, int value) override
    {
        m_window.recordStatistic(QString::fromLatin1(counter), value);
    }

private:
    HDRMainWindow& m_window;
};

// Serves the shared widgets, which need the info dock, the window geometry and the preview's
// slider text. Without an info dock its text reads as empty and requests to show or hide it have
// no effect.
class WidgetWindow : public GUI::IMainWindowServices
{
public:
    explicit WidgetWindow(HDRMainWindow& window) : m_window(window) {}
    QRect MainWindowGeometry() const override { return m_window.geometry(); }
    // Reports the state of the action, not whether the info dock is on screen; the two can differ
    // after HideInfoDock, which hides the dock without touching the action.
    bool IsInfoActionChecked() const override
    {
        return m_window.showInfoAct && m_window.showInfoAct->isChecked();
    }
    QString InfoHtml() const override
    {
        const HDRInfoDockWidget* info = m_window.infoDock();
        return info ? info->html() : QString();
    }
    void HideInfoDock() override
    {
        if (HDRInfoDockWidget* info = m_window.infoDock()) info->hide();
    }
    void SetInfoVisible(bool visible) override
    {
        if (HDRInfoDockWidget* info = m_window.infoDock()) info->setVisible(visible);
    }
    void SetSliderValueText(const QString& text) override
    {
        if (HDRImagePreview* preview = m_window.imagePreview()) preview->setSliderValueText(text);
    }

private:
    HDRMainWindow& m_window;
};

// Supplies the progress window with its style tokens and with the geometry of the main window to
// place itself by.
class ProgressWindow : public ProgressWindowHost
{
public:
    explicit ProgressWindow(HDRMainWindow& window) : m_window(window) {}
    QString replaceStyleTokens(const QString& styleSheet) const override
    {
        return GUI::ReplaceStyleTokens(styleSheet);
    }
    QRect mainWindowGeometry() const override { return m_window.geometry(); }
    // The member is a reference, so this pointer cannot be null, and it can be handed out as
    // non-const from a const method.
    QWidget* mainWindow() const override { return &m_window; }

private:
    HDRMainWindow& m_window;
};

// Carries the preview's buttons and edits to the window. Cropping, mirroring, flipping and
// rotating run in the window's own methods, so the work is the same whichever control started it.
class PreviewHost : public IImagePreviewHost
{
public:
    explicit PreviewHost(HDRMainWindow& window) : m_window(window) {}
    QPixmap getBeforePixmap() override { return m_window.getBeforePixmap(); }
    QPixmap getAfterPixmap() override { return m_window.getAfterPixmap(); }
    void previewModeToggled(bool on) override { m_window.previewModeToggled(on); }
    void OnImageCrop() override { m_window.OnImageCrop(); }
    void Mirror() override { m_window.Mirror(); }
    void Flip() override { m_window.Flip(); }
    void RotateLeft() override { m_window.RotateLeft(); }
    void RotateRight() override { m_window.RotateRight(); }
    void saveResultImage(const QString& fileName, bool sendTo) override
    {
        m_window.saveResultImage(fileName, sendTo);
    }
    // The position is passed on as it comes, without any range check, and is dropped while there
    // is no post-processing dock.
    void updateRadar(float x, float y) override
    {
        if (HDRPostProcessingDockWidget* dock = m_window.postProcessingDock()) dock->updateRadar(x, y);
    }
    void enableSaveProject() override
    {
        if (m_window.saveProjectAct) m_window.saveProjectAct->setEnabled(true);
    }
    int incrementChangeCounter() override { return m_window.incrementChangeCounter(); }
    void updateWindowTitle() override { m_window.updateWindowTitle(); }
    void recordStatistic(const QString& counter, int value) override
    {
        m_window.recordStatistic(counter, value);
    }

private:
    HDRMainWindow& m_window;
};

// Looks the add-ons up in the window on every call and keeps no copy, so the table may still
// change after this adapter is registered. The index is passed on unchecked.
class AddonTable : public IEffectAddonTable
{
public:
    explicit AddonTable(HDRMainWindow& window) : m_window(window) {}
    QString getAddonPPXml(int i) const override { return m_window.getAddonPPXml(i); }
    bool isAddonActive(int i) const override { return m_window.isAddonActive(i); }
    QString getAddonPresets(int i) const override { return m_window.getAddonPresets(i); }

private:
    HDRMainWindow& m_window;
};

// The HDR-stage docks' view of the window.
class StageHost : public IHDRStageHost
{
public:
    explicit StageHost(HDRMainWindow& window) : m_window(window) {}
    // The HDR docks get a fixed form of the recalculation: show the result, but do not switch
    // docks. PostProcessingHost passes both choices through from its caller.
    void recalcFusion() override { m_window.recalcFusion(true, false); }
    void removeUnusedImages() override { m_window.removeUnusedImages(); }
    void analyseExposureSeries() override { m_window.analyseExposureSeries(); }
    void resetAnalyseExposureSeries() override { m_window.resetAnalyseExposureSeries(); }
    void recordStatistic(const QString& counter, int value) override
    {
        m_window.recordStatistic(counter, value);
    }
    void deGhostSeries(bool announce) override { m_window.deGhostSeries(announce); }
    void clearDeGhostSeries(bool announce) override { m_window.clearDeGhostSeries(announce); }
    void operatorUpdatedIfSeries() override { m_window.operatorUpdatedIfSeries(); }
    const std::uint16_t* seriesResult(int& width, int& height) override
    {
        return m_window.getSeriesResult(width, height);
    }
    // A value of -1 means that no series is loaded. Callers have to test for it before they
    // calculate with the range.
    float seriesDynamicRange() const override
    {
        const CExposureSeries* series = m_window.exposureSeries();
        return series ? series->m_fDynamicRange : -1.0f;
    }
    HDRImagePreview* imagePreview() const override { return m_window.imagePreview(); }
    void saveDepthMap() override { m_window.saveDepthMap(); }
    void sendResultImageToSourceApplication() override { m_window.sendResultImageToSourceApplication(); }
    void exitProgram() override { m_window.exit(); }
    // The button styles are static functions of the window class, so these two calls work without
    // any dock or window state.
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }
    void styleCancelButton(QWidget* button) override { HDRMainWindow::styleCancelButton(button); }

private:
    HDRMainWindow& m_window;
};

// The curve buttons of the position pickers ask the window for their files.
class CurveDialogs : public ICurveFileDialogs
{
public:
    explicit CurveDialogs(HDRMainWindow& window) : m_window(window) {}
    QString loadCurveFile() override { return m_window.loadCurveFile(); }
    QString saveCurveFile() override { return m_window.saveCurveFile(); }

private:
    HDRMainWindow& m_window;
};

// The post-processing dock's view of the window.
class PostProcessingHost : public IPostProcessingDockHost
{
public:
    explicit PostProcessingHost(HDRMainWindow& window) : m_window(window) {}
    // This adapter is built from a reference, so wherever it is registered there is a window.
    bool hasMainWindow() const override { return true; }
    // The dock asks for a recalculation only after the user changed the look.
    void updateCurrentPostProcessing() override
    {
        // The work is marked as changed before the recalculation starts, so the mark does not
        // depend on how that run ends. Other adapters call the recalculation directly where no
        // change by the user is involved.
        m_window.markWorkChanged();
        m_window.updateCurrentPostProcessing();
    }
    void highlightPostProcessingDockWidget() override { m_window.highlightPostProcessingDockWidget(); }
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }
    void styleCancelButton(QWidget* button) override { HDRMainWindow::styleCancelButton(button); }
    void saveCollapsibleState(const QString& key, bool open) override
    {
        m_window.saveCollapsibleState(key, open);
    }
    bool loadCollapsibleState(const QString& key) const override
    {
        return m_window.loadCollapsibleState(key);
    }
    bool hasCollapsibleState(const QString& key) const override { return m_window.hasCollapsibleState(key); }
    HDRImagePreview* imagePreview() const override { return m_window.imagePreview(); }
    // Returns -1 when there is no texture selector. Otherwise the selector's result is converted
    // to float, the type the slider side of the interface expects.
    float selectTextureForSlider(HDRSlider* slider) override
    {
        CTextureSelector* selector = m_window.textureSelector();
        return selector ? static_cast<float>(selector->SelectForSlider(slider)) : -1.0f;
    }
    void recordStatistic(const QString& counter, int value) override
    {
        m_window.recordStatistic(counter, value);
    }
    bool isPostProcessingStage() const override
    {
        return m_window.postProcessingAct && m_window.postProcessingAct->isChecked();
    }
    // The caller holds the progress run as an opaque pointer and ends it by letting go of the last
    // copy. Building the shared pointer with the real type matters: it remembers how to destroy an
    // HDRProgressThread even after the conversion to void.
    std::shared_ptr<void> holdOneProgressWindow() override
    {
        return std::shared_ptr<HDRProgressThread>(m_window.startLookProgressRun());
    }
    void stopPreviews() override
    {
        if (HDRPresetsDockWidget* presets = m_window.presetsDock()) presets->stopPreviews();
    }
    void refreshPreviews(bool incremental) override
    {
        if (HDRPresetsDockWidget* presets = m_window.presetsDock()) presets->refreshPreviews(incremental);
    }
    const std::uint16_t* getSeriesResult(int& width, int& height) const override
    {
        return m_window.getSeriesResult(width, height);
    }
    const std::uint16_t* getResultImage(int& width, int& height) const override
    {
        return m_window.getResultImage(width, height);
    }
    void showCompareWindow(const SSRCompareData& data) override
    {
        if (CSRCompareWindow* window = m_window.srCompareWindow()) window->Show(data);
    }
    // Preview and label are tested in turn, so the answer is false until both exist and the
    // pointer is inside the picture label.
    bool isMouseOverPreview() const override
    {
        const HDRImagePreview* preview = m_window.imagePreview();
        return preview && preview->label() && preview->label()->isMouseInside();
    }
    void writeWebAnimation(int quality, const QString& title, const QString& author) override
    {
        m_window.writeWebAnimation(quality, title, author);
    }
    void writeVideo(int quality, const QString& title, const QString& author) override
    {
        m_window.writeVideo(quality, title, author);
    }
    bool isPreviewMode() const override { return ProgramSettings::instance()->m_bPreviewMode; }
    // The mode is switched through the button rather than by writing the setting, so the button's
    // checked state and whatever listens to its toggled signal stay in step. Without a preview or
    // its button the mode does not change.
    void togglePreviewMode() override
    {
        HDRImagePreview* preview = m_window.imagePreview();
        if (preview && preview->previewModeButton()) preview->previewModeButton()->toggle();
    }
    void saveViewState() override
    {
        if (HDRImagePreview* preview = m_window.imagePreview()) preview->saveViewState();
    }
    void restoreViewState() override
    {
        if (HDRImagePreview* preview = m_window.imagePreview()) preview->restoreViewState();
    }
    bool isPresetsDockVisible() const override
    {
        const HDRPresetsDockWidget* presets = m_window.presetsDock();
        return presets && presets->isVisible();
    }
    void setFilmTypeAll(int id) override
    {
        if (HDRPresetsDockWidget* presets = m_window.presetsDock()) presets->setFilmTypeAll(id);
    }
    const std::uint16_t* getDisplayedImage(int& width, int& height) const override
    {
        return m_window.getDisplayedImage(width, height);
    }
    // Loads the variants into the window's browser, runs it as a modal dialog and returns the
    // index the user chose. Variant v goes into slot v, so for three variants the slots are 0, 1
    // and 2 and the result can index the caller's list.
    int runVariantBrowser(const std::vector<SVariant>& variants, const QStringList& names,
                          int current) override
    {
        HDRAlgorithmBrowser* browser = m_window.algorithmBrowser();
        // Without a browser the answer is the same -1 as for a dialog closed without a choice, so
        // callers need one test.
        if (!browser) return -1;
        for (std::size_t v = 0; v < variants.size(); ++v)
            browser->setVariant(variants[v].picture, unsigned(v), variants[v].width, variants[v].height);
        browser->setVariantCount(int(variants.size()));
        browser->setNames(names);
        browser->m_iCurrentVariant = current;
        // The browser object is reused between runs. Without this reset, closing the dialog
        // without a choice would return the selection of an earlier run.
        browser->m_iSelection = -1;
        GUI::ExecModal(*browser);
        return browser->m_iSelection;
    }
    void setUndo() override { m_window.setUndo(); }
    // Knows exactly two option names, compared in full and with case; any other name gives false.
    // An option that a dock wants to ask for needs its own branch here, or it will read as
    // switched off.
    bool isOptionChecked(const QString& name) const override
    {
        const HDROptionsWindow* options = m_window.optionsWindow();
        if (!options) return false;
        if (name == QLatin1String("automatics/m_pAutoUndoStencilCheckBox"))
            return options->options().values().autoUndoStencil;
        if (name == QLatin1String("automatics/m_pAutoUndoSelectivePaintCheckBox"))
            return options->options().values().autoUndoSelectivePaint;
        return false;
    }
    CExposureSeries* exposureSeries() const override { return m_window.exposureSeries(); }
    void recalcFusion(bool show, bool switchDocks) override { m_window.recalcFusion(show, switchDocks); }
    void rawModule() override { m_window.rawModule(); }
    void sendResultImageToSourceApplication() override { m_window.sendResultImageToSourceApplication(); }
    void exitProgram() override { m_window.exit(); }
    int chooseGradientPreset() override { return m_window.chooseGradientPreset(); }

    // The geometry painter on the page's picker.
    bool showGeometryPainter(HDRPositionPicker* picker, const QString& effectName) override
    {
        CGeometryPainter* painter = m_window.geometryPainter();
        if (!painter) return false;
        // Stays false unless the painter's Show reports success, and that result alone decides
        // whether the work counts as changed.
        bool closed = false;
        if (!picker)
            closed = painter->Show(nullptr, effectName);
        else
        {
            // The adapter around the picker lives on the stack and ends with this block. The
            // painter may therefore use it during Show but must not keep its address afterwards.
            CPositionPickerGeometrySets sets(*picker);
            closed = painter->Show(&sets, effectName);
        }
        if (closed) m_window.markWorkChanged();
        return closed;
    }

    // The stencil painter.
    int showStencilPainter(const std::uint16_t* pixels, int width, int height) override
    {
        CStencilPainter* painter = m_window.stencilPainter();
        // A missing painter and a Show that returns false both give 0 and leave the work unmarked.
        // A result of 1 tells the dock that the stencils may have changed.
        if (!painter || !painter->Show(pixels, width, height)) return 0;
        m_window.markWorkChanged();
        return 1;
    }
    void resetStencilPainter() override
    {
        if (CStencilPainter* painter = m_window.stencilPainter()) painter->Reset();
    }

    // The selective painter works on the window's current result, which it takes itself.
    int showSelectivePainter(const std::uint16_t*, int, int, int mode) override
    {
        CSelectivePainter* painter = m_window.selectivePainter();
        // The mode is the one argument passed on; the picture and its size are left unnamed in the
        // signature because they are not needed here.
        if (!painter || !painter->Show(mode)) return 0;
        m_window.markWorkChanged();
        return 1;
    }
    void clearSelectivePainter() override
    {
        // Clearing does not mark the work as changed, unlike a successful run of the painter
        // above. A caller that clears on the user's behalf has to see to that itself.
        if (CSelectivePainter* painter = m_window.selectivePainter()) painter->Clear();
    }

private:
    HDRMainWindow& m_window;
};

// The painting tools a look run applies: the selective painter's record and the stencil painter's
// stamps, each handed to the engine under its lock.
class PainterTools : public ILookPainters
{
public:
    explicit PainterTools(HDRMainWindow& window) : m_window(window) {}
    int calcSPEffects(const SSelectivePainterRun& run, int flags) override
    {
        CSelectivePainter* painter = m_window.selectivePainter();
        // Without a painter the interface's own implementation answers, so a look run does not
        // need to know whether the painting tool exists.
        if (!painter) return ILookPainters::calcSPEffects(run, flags);
        // Taken before the parameters are read and held until the layers have run, so no other
        // holder of the engine mutex can work in between.
        QMutexLocker lock(&MP_EngineMutex());
        return RunSelectivePainterLayers(painter->GetPainter()->GetEffectParams(), run, flags);
    }
    // Stamps the painter's stencils onto a look result. The arrays are filled and applied within
    // one hold of the engine lock, and the source is copied first if it is also the target. Every
    // path returns 0, so the return value does not tell whether anything was stamped.
    int applyStencils(int width, int height, const std::uint16_t* source, std::uint16_t* destination) override
    {
        CStencilPainter* painter = m_window.stencilPainter();
        // Missing pictures and sides below 1 are turned away before the lock is taken, which also
        // keeps the sample count below from being computed from a negative size.
        if (!painter || !source || !destination || width < 1 || height < 1) return 0;
        QMutexLocker lock(&MP_EngineMutex());
        // This is a reference to arrays that the painter provides, not a copy. They must stay
        // unchanged until MP_ApplyStencils has returned, and the lock is still held at that point.
        const SStencilArrays& a = painter->FillStencilArrays();
        if (a.count <= 0) return 0;
        // The painter's view copies every stencil from the picture before the stencils; so does the
        // result, also where a source lies on a target that was just corrected.
        std::unique_ptr<std::uint16_t[]> before;
        // Reading and writing the same buffer would let one stencil copy pixels that an earlier
        // one has already replaced. The copy is declared outside this block because source points
        // into it until the stencils are applied.
        if (source == destination)
        {
            // Three samples per pixel: 6000 by 4000 gives 72 million samples, which is 144 million
            // bytes to copy.
            const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
            before.reset(new (std::nothrow) std::uint16_t[samples]);
            // If memory for the copy runs out, source stays as it was and the stencils are applied
            // in place.
            if (before)
            {
                std::memcpy(before.get(), source, samples * sizeof(std::uint16_t));
                source = before.get();
            }
        }
        // Positions are relative, so the same stencils fit the preview and the full-size image.
        MP_ApplyStencils(a.count, a.targetX, a.targetY, a.radius, a.sourceX, a.sourceY, width, height,
                         destination, source);
        return 0;
    }

private:
    HDRMainWindow& m_window;
};

// The presets dock's view of the window.
class PresetsHost : public IPresetsDockHost
{
public:
    explicit PresetsHost(HDRMainWindow& window) : m_window(window) {}
    const std::uint16_t* getDisplayedImage(int& width, int& height) override
    {
        return m_window.getDisplayedImage(width, height);
    }
    const std::uint16_t* getMasterImage(int& width, int& height) override
    {
        return m_window.getMasterImage(width, height);
    }
    // Writes a plain picture for the presets dock: no crop data, no extra text and the remaining
    // switches at fixed values. Note that the quality comes before the size here but after the
    // picture in the window's own function as well, so the arguments keep their order.
    bool writeImageFile(const QString& path, const std::uint16_t* image, int quality, int width,
                        int height) override
    {
        return m_window.writeImageFile(path, image, quality, false, nullptr, width, height, QString(),
                                       nullptr);
    }
    QString getLastSaveFormatValue(const QString& key) const override
    {
        return m_window.getLastSaveFormatValue(key);
    }
    // An empty path means that there is no options window or that it has no folder set; the caller
    // cannot tell these apart.
    QString getResultsPath() const override
    {
        const HDROptionsWindow* options = m_window.optionsWindow();
        return options ? options->getResultsPath() : QString();
    }
    QString getPresetsPath() const override
    {
        const HDROptionsWindow* options = m_window.optionsWindow();
        return options ? options->getPresetsPath() : QString();
    }
    HDRAlgorithmBrowser* algorithmBrowser() const override { return m_window.algorithmBrowser(); }
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }
    void styleCancelButton(QWidget* button) override { HDRMainWindow::styleCancelButton(button); }

private:
    HDRMainWindow& m_window;
};

// One object behind two interfaces: it answers questions about the options and also serves the
// options window itself. The two registrations happen separately, the host in the constructor of
// MainWindowSeams and the reader in installOptionsReader.
class OptionsReader : public GUI::IOptionsReader, public IOptionsWindowHost
{
public:
    explicit OptionsReader(HDRMainWindow& window) : m_window(window) {}
    // While there is no options window the answer is true, so questions before risky steps are
    // asked rather than skipped.
    bool SafetyQueriesEnabled() const override
    {
        const HDROptionsWindow* options = m_window.optionsWindow();
        return options == nullptr || options->options().values().autoSafeBox;
    }

    bool exists() const override { return true; }
    // Text set here goes to the info dock as it is; infoText and infoHtml read it back in two
    // forms, both empty while the dock is missing.
    void setInfoText(const QString& html) override
    {
        if (HDRInfoDockWidget* info = m_window.infoDock()) info->setText(html);
    }
    QString infoText() const override
    {
        const HDRInfoDockWidget* info = m_window.infoDock();
        return info ? info->text() : QString();
    }
    QString infoHtml() const override
    {
        const HDRInfoDockWidget* info = m_window.infoDock();
        return info ? info->html() : QString();
    }
    void styleCancelButton(QWidget* button) override { HDRMainWindow::styleCancelButton(button); }
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }
    // The window refreshes these texts together with its shortcut texts, so one call covers both.
    void updateSendToActionTexts() override { m_window.updateShortcutTexts(); }

private:
    HDRMainWindow& m_window;
};

// The RAW development window's view of the information dock and the HDR operator dock.
class RawDevelopmentHost : public IRawDevelopmentWindowHost
{
public:
    explicit RawDevelopmentHost(HDRMainWindow& window) : m_window(window) {}
    QString infoText() const override
    {
        const HDRInfoDockWidget* info = m_window.infoDock();
        return info ? info->text() : QString();
    }
    void setInfoText(const QString& html) override
    {
        if (HDRInfoDockWidget* info = m_window.infoDock()) info->setText(html);
    }
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }
    // The operator dock fetches the values itself; this call just tells it when. It is dropped if
    // the dock does not exist.
    void deGhostValuesToOperatorDock() override
    {
        if (HDROperatorDockWidget* dock = m_window.operatorDock()) dock->SetDeGhostValuesFromRAWDevelopment();
    }

private:
    HDRMainWindow& m_window;
};

// The RAW dialog's view of the window: the series, the home folder and the RAW development.
class RawModuleWindow : public IRawModuleHost
{
public:
    explicit RawModuleWindow(HDRMainWindow& window) : m_window(window) {}
    CExposureSeries* currentSeries() const override { return m_window.exposureSeries(); }
    QString getHomePath() const override { return m_window.getHomePath(); }
    // The values arrive by value, so changes made to the dialog's copy during the development do
    // not reach this one. The work is marked as changed after the call, whereas a look
    // recalculation marks it before.
    void developRAW(SRawValueBlock values) override
    {
        m_window.developRAW(values);
        m_window.markWorkChanged();
    }
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }

private:
    HDRMainWindow& m_window;
};

// The batch window's view of the main window, its docks and options.
class BatchHost : public IBatchWindowHost
{
public:
    explicit BatchHost(HDRMainWindow& window) : m_window(window) {}
    QString infoText() const override
    {
        const HDRInfoDockWidget* info = m_window.infoDock();
        return info ? info->text() : QString();
    }
    void setInfoText(const QString& html) override
    {
        if (HDRInfoDockWidget* info = m_window.infoDock()) info->setText(html);
    }
    void hideInfoDock() override
    {
        if (HDRInfoDockWidget* info = m_window.infoDock()) info->hide();
    }
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }
    void styleCancelButton(QWidget* button) override { HDRMainWindow::styleCancelButton(button); }
    void ensureSystemTextures() override { m_window.ensureSystemTextures(); }
    void freeAllTextures() override { m_window.FreeAllTextures(); }
    // Type 0 stands in while there is no post-processing dock, and setStructureType then does
    // nothing, so a saved type can be read and written back without a test.
    int structureType() const override
    {
        const HDRPostProcessingDockWidget* dock = m_window.postProcessingDock();
        return dock ? dock->currentStructureType() : 0;
    }
    void setStructureType(int type) override
    {
        if (HDRPostProcessingDockWidget* dock = m_window.postProcessingDock()) dock->setStructureType(type);
    }
    // Pairs with restoreOptimizerState: store first, change the optimizers for the batch, then
    // restore. Both do nothing without the dock.
    void storeOptimizerState() override
    {
        if (HDRPostProcessingDockWidget* dock = m_window.postProcessingDock()) dock->storeOptimizerState();
    }
    void restoreOptimizerState() override
    {
        if (HDRPostProcessingDockWidget* dock = m_window.postProcessingDock()) dock->restoreOptimizerState();
    }
    void setAllOptimizers(bool on) override
    {
        HDRPostProcessingDockWidget* dock = m_window.postProcessingDock();
        if (!dock) return;
        if (on)
            dock->activateAllOptimizers();
        else
            dock->deactivateAllOptimizers();
    }
    // The texts come in the order of the combo box, so a position in this list is the index that
    // moodIndex returns and selectMood takes.
    QStringList moodItems() const override
    {
        QStringList items;
        if (const HDRPostProcessingDockWidget* dock = m_window.postProcessingDock())
            for (int i = 0; i < dock->velorinComboBox()->count(); ++i)
                items << dock->velorinComboBox()->itemText(i);
        return items;
    }
    QString moodToolTip() const override
    {
        const HDRPostProcessingDockWidget* dock = m_window.postProcessingDock();
        return dock ? dock->velorinComboBox()->toolTip() : QString();
    }
    int moodIndex() const override
    {
        const HDRPostProcessingDockWidget* dock = m_window.postProcessingDock();
        return dock ? dock->velorinComboBox()->currentIndex() : 0;
    }
    void selectMood(int index) override
    {
        HDRPostProcessingDockWidget* dock = m_window.postProcessingDock();
        if (!dock) return;
        // The look is stepped first and the combo box then follows with its signals blocked.
        // Without the blocker, setting the index would emit the change signal and could apply the
        // mood a second time. The blocker restores the former signal state at the end of the
        // method.
        dock->stepVelorin(index, false);
        const QSignalBlocker blocker(dock->velorinComboBox());
        dock->velorinComboBox()->setCurrentIndex(index);
    }
    // Lists the preset boxes in dock order, including those whose load failed, which carry a flag
    // for it. Skipping them would not shift the numbers, as each tile stores its own box index,
    // and that is what presetLook expects back.
    QList<SBatchPresetTile> presetTiles() const override
    {
        QList<SBatchPresetTile> tiles;
        if (const HDRPresetsDockWidget* dock = m_window.presetsDock())
        {
            const QVector<HDRPresetGroupBox*>& boxes = dock->presetGroupBoxes();
            for (int i = 0; i < boxes.size(); ++i)
                tiles.append({boxes[i]->title(), i, boxes[i]->m_bLoadFailed, boxes[i]->m_bCurrentLook});
        }
        return tiles;
    }
    int mainWindowHeight() const override { return m_window.height(); }
    bool batchAutoLoad() const override { return options().batchAutoLoad; }
    bool batchRecursive() const override { return options().batchRecursive; }
    QString seriesPath() const override
    {
        const HDROptionsWindow* options = m_window.optionsWindow();
        return options ? options->getSeriesPath() : QString();
    }
    QString resultsPath() const override
    {
        const HDROptionsWindow* options = m_window.optionsWindow();
        return options ? options->getResultsPath() : QString();
    }
    void showRawDevelopment() override
    {
        if (HDRRAWDevelopmentWindow* raw = m_window.rawDevelopmentWindow()) raw->show();
    }
    QString operatorKernel() const override
    {
        const HDROperatorDockWidget* dock = m_window.operatorDock();
        return dock ? dock->currentOperatorKernel() : QString();
    }
    // Without an operator dock the blocks are left untouched, so the caller has to give them
    // defined values beforehand.
    void operatorParameters(float* blocks) const override
    {
        if (const HDROperatorDockWidget* dock = m_window.operatorDock()) dock->getOperatorParameters(blocks);
    }
    // The index is checked against the boxes that exist now, because the list may have changed
    // since presetTiles was read. With twelve boxes 0 to 11 are accepted, while -1 and 12 give
    // null.
    CPostProcessing* presetLook(int index) const override
    {
        const HDRPresetsDockWidget* dock = m_window.presetsDock();
        if (!dock || index < 0 || index >= dock->presetGroupBoxes().size()) return nullptr;
        return dock->presetGroupBoxes()[index]->postProcessing();
    }
    bool batchAutoAddExtension() const override { return options().batchAutoAddExtension; }

private:
    // Returns the option values as a copy, or a default-built set while there is no options
    // window. The batch switches above read one field from it, so they need no null test of their
    // own.
    OptionValues options() const
    {
        const HDROptionsWindow* window = m_window.optionsWindow();
        return window ? window->options().values() : OptionValues();
    }
    HDRMainWindow& m_window;
};

// The selective painter's view of the window: the result image, picture files, section states and
// the user textures.
class SelectivePainterWindow : public ISelectivePainterHost
{
public:
    explicit SelectivePainterWindow(HDRMainWindow& window) : m_window(window) {}
    // Unlike the series result below, this picture is handed out writable. Its pointer can be
    // null, and the size counts only together with a valid pointer.
    std::uint16_t* getResultImage(int& width, int& height) const override
    {
        return m_window.getResultImage(width, height);
    }
    const std::uint16_t* getSeriesResult(int& width, int& height) const override
    {
        return m_window.getSeriesResult(width, height);
    }
    QString getOpenImageFileName() override { return m_window.getOpenImageFileName(); }
    int loadImageToGrey16Buffer(const QString& path, int width, int height, std::uint16_t* buffer) override
    {
        return m_window.loadImageToGrey16Buffer(path, width, height, buffer);
    }
    int loadImageToRGB48Buffer(const QString& path, int width, int height, std::uint16_t* buffer,
                               int* pictureWidth, int* pictureHeight, bool showProgress) override
    {
        return m_window.loadImageToRGB48Buffer(path, width, height, buffer, pictureWidth, pictureHeight,
                                               showProgress);
    }
    void saveMaskImage(int width, int height, const std::uint16_t* mask) override
    {
        m_window.saveMaskImage(width, height, mask);
    }
    // A section never stored opens.
    bool loadCollapsibleState(const QString& key) const override
    {
        // The stored state is read only if there is one. PostProcessingHost passes the bare state
        // through and offers hasCollapsibleState for the same question, so there the dock decides
        // on the default.
        return m_window.hasCollapsibleState(key) ? m_window.loadCollapsibleState(key) : true;
    }
    void saveCollapsibleState(const QString& key, bool open) override
    {
        m_window.saveCollapsibleState(key, open);
    }
    bool userTextureExists(int slot) const override { return m_window.userTextureExists(slot); }
    int createTextureFromImage(const QString& path, int slot) override
    {
        return m_window.createTextureFromImage(path, slot);
    }
    int deleteUserTexture(int slot) override { return m_window.deleteUserTexture(slot); }
    int deleteAllUserTextures() override { return m_window.deleteAllUserTextures(); }
    void reloadUserTextures() override { m_window.reloadUserTextures(); }
    void generateMissingTextures() override { m_window.generateMissingTextures(); }
    int saveTextureImage(const QString& path, int slot) override
    {
        return m_window.saveTextureImage(path, slot);
    }
    QString getOpenTextureDatabaseFileName() override { return m_window.getOpenTextureDatabaseFileName(); }
    int loadTextureDatabase(const QString& path) override { return m_window.loadTextureDatabase(path); }
    QString getSaveTextureDatabaseFileName() override { return m_window.getSaveTextureDatabaseFileName(); }
    int saveTextureDatabase(const QString& path) override { return m_window.saveTextureDatabase(path); }

private:
    HDRMainWindow& m_window;
};
} // namespace

// Keeps the adapters together in one heap object, so their addresses stay the same for as long as
// they are registered. The constructors just store the window reference, so it does not matter
// that the initialiser order differs from the order of the members below, which is the one the
// language follows.
struct MainWindowSeams::Adapters
{
    explicit Adapters(HDRMainWindow& window)
        : series(window), look(window), widgets(window), progress(window), options(window), preview(window),
          compare(window), addons(window), stage(window), curves(window), postProcessing(window),
          presets(window), rawDevelopment(window), rawModule(window), lookPainters(window), batch(window),
          painter(window)
    {
    }
    SeriesWindow series;
    LookWindow look;
    WidgetWindow widgets;
    ProgressWindow progress;
    OptionsReader options;
    PreviewHost preview;
    CompareHost compare;
    AddonTable addons;
    BufferFiles buffers;
    StageHost stage;
    CurveDialogs curves;
    PostProcessingHost postProcessing;
    PresetsHost presets;
    RawDevelopmentHost rawDevelopment;
    RawModuleWindow rawModule;
    PainterTools lookPainters;
    BatchHost batch;
    SelectivePainterWindow painter;
};

// The adapters are built first, then most of them are registered. The options reader, image
// preview host, compare host, look painters and crop tools are left out here and have their own
// install methods, so the window can choose the moment for each.
MainWindowSeams::MainWindowSeams(HDRMainWindow& window) : m_pAdapters(std::make_unique<Adapters>(window))
{
    SetSeriesMainWindow(&m_pAdapters->series);
    SetLookHost(&m_pAdapters->look);
    GUI::SetMainWindowServices(&m_pAdapters->widgets);
    SetProgressWindowHost(&m_pAdapters->progress);
    // The table is empty until the constructor's scan fills it.
    SetEffectAddonTable(&m_pAdapters->addons);
    SetDataBufferIO(&m_pAdapters->buffers);
    SetHDRStageHost(&m_pAdapters->stage);
    // The same object is registered a second time as the options reader by installOptionsReader,
    // through its other interface.
    SetOptionsWindowHost(&m_pAdapters->options);
    SetCurveFileDialogs(&m_pAdapters->curves);
    SetPostProcessingDockHost(&m_pAdapters->postProcessing);
    SetPresetsDockHost(&m_pAdapters->presets);
    SetRawDevelopmentWindowHost(&m_pAdapters->rawDevelopment);
    SetRawModuleHost(&m_pAdapters->rawModule);
    SetBatchWindowHost(&m_pAdapters->batch);
    SetSelectivePainterHost(&m_pAdapters->painter);
}

// Withdraws the registrations in reverse order, including those made by the install methods,
// whether or not they were called. This body runs before the members are destroyed, so no setter
// still holds the address of an adapter that is gone. A newly registered adapter needs its line
// here too.
MainWindowSeams::~MainWindowSeams()
{
    SetSelectivePainterHost(nullptr);
    SetBatchWindowHost(nullptr);
    SetRawModuleHost(nullptr);
    SetRawDevelopmentWindowHost(nullptr);
    SetLookPainters(nullptr);
    // Takes the crop adapters out along with the rest; it returns at once if they were not
    // installed or have already been removed.
    removeCropTools();
    SetPresetsDockHost(nullptr);
    SetPostProcessingDockHost(nullptr);
    SetCurveFileDialogs(nullptr);
    SetOptionsWindowHost(nullptr);
    SetHDRStageHost(nullptr);
    SetDataBufferIO(nullptr);
    SetCompareDockHost(nullptr);
    SetEffectAddonTable(nullptr);
    SetImagePreviewHost(nullptr);
    GUI::SetOptionsReader(nullptr);
    SetProgressWindowHost(nullptr);
    GUI::SetMainWindowServices(nullptr);
    SetLookHost(nullptr);
    SetSeriesMainWindow(nullptr);
}

// ---- Crop tools ----
namespace
{
// One object for the series transforms: the crop window answers here, the selective painter's
// masks and pictures follow every transform of the series.
class GeometryToolsHost : public IGeometryTools
{
public:
    explicit GeometryToolsHost(HDRMainWindow& window) : m_window(window) {}
    SCropWindowResult ShowCropWindow(int windowMode) override
    {
        // The series' size before its crop: the painter's masks are scaled from it.
        m_seriesBeforeCrop = windowMode == 1 ? SeriesSize() : QSize();
        // Without a crop window the interface's own implementation answers. The series size has
        // been noted by now, because the crop may change it before CropBuffers is called.
        return m_window.cropWindow() ? m_window.cropWindow()->Show(windowMode)
                                     : IGeometryTools::ShowCropWindow(windowMode);
    }
    void MirrorBuffers() override
    {
        // The painter's buffers have to follow the series, or its masks would lie mirrored against
        // the picture. Without a painter the call goes to the interface's own implementation;
        // flipping and rotating below work the same way.
        if (CSelectivePainter* painter = m_window.selectivePainter())
            painter->MirrorBuffers();
        else
            IGeometryTools::MirrorBuffers();
    }
    void FlipBuffers() override
    {
        if (CSelectivePainter* painter = m_window.selectivePainter())
            painter->FlipBuffers();
        else
            IGeometryTools::FlipBuffers();
    }
    void RotateBuffersLeft() override
    {
        if (CSelectivePainter* painter = m_window.selectivePainter())
            painter->RotateBuffersLeft();
        else
            IGeometryTools::RotateBuffersLeft();
    }
    void RotateBuffersRight() override
    {
        if (CSelectivePainter* painter = m_window.selectivePainter())
            painter->RotateBuffersRight();
        else
            IGeometryTools::RotateBuffersRight();
    }
    void CropBuffers(int x1, int y1, int x2, int y2) override
    {
        CSelectivePainter* painter = m_window.selectivePainter();
        if (!painter) return IGeometryTools::CropBuffers(x1, y1, x2, y2);
        // The size from before the crop is handed over with the rectangle. If a series of 6000 by
        // 4000 is cropped to 3000 by 2000, asking the series now could give the smaller size and
        // the masks would be scaled wrongly. The current size is used when none was noted.
        painter->CropBuffersOfSeries(x1, y1, x2, y2,
                                     m_seriesBeforeCrop.isValid() ? m_seriesBeforeCrop : SeriesSize());
        // The noted size belongs to one crop, so it is dropped here; otherwise a later crop made
        // without the window would be scaled from an outdated size.
        m_seriesBeforeCrop = QSize();
    }

private:
    // Gives 0 by 0 without a series. QSize counts that as valid, unlike the default QSize with
    // sides of -1 that marks a size not noted. The preview size is fetched because GetSize
    // delivers both, and is then ignored.
    QSize SeriesSize() const
    {
        int width = 0, height = 0, previewWidth = 0, previewHeight = 0;
        if (CExposureSeries* series = m_window.exposureSeries())
            series->GetSize(width, height, previewWidth, previewHeight);
        return QSize(width, height);
    }
    HDRMainWindow& m_window;
    // Invalid unless a crop window in mode 1 has noted the series size; set in ShowCropWindow and
    // consumed in CropBuffers.
    QSize m_seriesBeforeCrop;
};

// Gives the crop window its button styles, the picture on screen and the size that a crop will
// have, all taken from the main window.
class CropToolsWindow : public ICropToolsHost
{
public:
    explicit CropToolsWindow(HDRMainWindow& window) : m_window(window) {}
    void styleAcceptButton(QWidget* button) override { HDRMainWindow::styleAcceptButton(button); }
    void styleCancelButton(QWidget* button) override { HDRMainWindow::styleCancelButton(button); }
    const std::uint16_t* getDisplayedImage(int& width, int& height) const override
    {
        return m_window.getDisplayedImage(width, height);
    }
    void getCropRect(const SCropData* cropData, int* cropWidth, int* cropHeight) const override
    {
        m_window.getCropRect(cropData, cropWidth, cropHeight);
    }

private:
    HDRMainWindow& m_window;
};
} // namespace

// Held apart from the other adapters because the crop tools are installed and removed on their
// own, while the others live as long as MainWindowSeams.
struct MainWindowSeams::CropAdapters
{
    explicit CropAdapters(HDRMainWindow& window) : geometry(window), crop(window) {}
    GeometryToolsHost geometry;
    CropToolsWindow crop;
};

// The adapters must exist before their addresses are registered. The host is set before the
// geometry tools, so it is in place by the time ShowCropWindow can be reached through them.
void MainWindowSeams::installCropTools(HDRMainWindow& window)
{
    m_pCropAdapters = std::make_unique<CropAdapters>(window);
    SetCropToolsHost(&m_pCropAdapters->crop);
    SetGeometryTools(&m_pCropAdapters->geometry);
}

// Registrations are cleared in reverse order before the adapters are destroyed; resetting first
// would leave both setters with dead addresses. After the reset a further call returns at the
// first line, which lets the destructor call it in any state.
void MainWindowSeams::removeCropTools()
{
    if (!m_pCropAdapters) return;
    SetGeometryTools(nullptr);
    SetCropToolsHost(nullptr);
    m_pCropAdapters.reset();
}

// The adapter has existed since the constructor, so this just publishes its address. Until then
// code that asks for the options reader does not find this one.
void MainWindowSeams::installOptionsReader()
{
    GUI::SetOptionsReader(&m_pAdapters->options);
}

// The preview's requests reach the window from this call on; the destructor withdraws the host
// again.
void MainWindowSeams::installImagePreviewHost()
{
    SetImagePreviewHost(&m_pAdapters->preview);
}

// The compare adapter reads stage and pictures when it is asked, so it can be installed before
// there is any picture to compare.
void MainWindowSeams::installCompareDockHost()
{
    SetCompareDockHost(&m_pAdapters->compare);
}

// ---- Selective painter ----
void MainWindowSeams::installSelectivePainterHost()
{
    // Registers the same object as the constructor does, so calling it again changes nothing while
    // that registration stands.
    SetSelectivePainterHost(&m_pAdapters->painter);
}

// From here on look runs go through PainterTools, which looks up both painters on each call. It
// can therefore be installed before either painter exists.
void MainWindowSeams::installLookPainters()
{
    SetLookPainters(&m_pAdapters->lookPainters);
}
