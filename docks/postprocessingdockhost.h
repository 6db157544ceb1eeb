#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class CExposureSeries;
class HDRImagePreview;
class HDRSlider;
class HDRPositionPicker;
class QWidget;
struct SSRCompareData;

// What the post-processing dock asks of the main window. The window installs itself when it exists;
// until then (and in tests) the neutral answers hold: no window, nothing recalculated, no stored
// section states.
class IPostProcessingDockHost
{
public:
    virtual ~IPostProcessingDockHost() = default;

    // False for the neutral host: section states are then neither stored nor restored.
    virtual bool hasMainWindow() const { return false; }
    // Recalculates the current look and shows the result.
    virtual void updateCurrentPostProcessing() {}
    // A click into the dock's lists and filter buttons selects the dock's stage.
    virtual void highlightPostProcessingDockWidget() {}
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    virtual void styleCancelButton(QWidget* /*button*/) {}
    // The window's section-state file "collapsibles.ini".
    virtual void saveCollapsibleState(const QString& /*key*/, bool /*open*/) {}
    virtual bool loadCollapsibleState(const QString& /*key*/) const { return true; }
    virtual bool hasCollapsibleState(const QString& /*key*/) const { return false; }
    // The window's image preview; null without a window.
    virtual HDRImagePreview* imagePreview() const { return nullptr; }
    // Counts a usage statistic when the window keeps statistics.
    virtual void recordStatistic(const QString& /*counter*/, int /*value*/) {}
    // The gradient preset window, run modally: the chosen preset 0..55, or -1 for no choice.
    virtual int chooseGradientPreset() { return -1; }
    // The geometry painter on the picker's geometries, run modally: false when the painter's
    // dialog was closed by the program rather than by the user.
    virtual bool showGeometryPainter(HDRPositionPicker* /*picker*/, const QString& /*effectName*/)
    {
        return false;
    }
    // Assistant sections: the look stage and its tile previews, the pictures the radar compares
    // (null without them), the compare window and the mouse over the preview's picture.
    virtual bool isPostProcessingStage() const { return false; }
    virtual void stopPreviews() {}
    // One progress window for the pictures of all a browser's variants, kept while the result
    // lives: each variant's run shows in it, not in a window of its own that a screen reader would
    // announce again.
    virtual std::shared_ptr<void> holdOneProgressWindow() { return {}; }
    virtual void refreshPreviews(bool /*incremental*/) {}
    virtual const std::uint16_t* getSeriesResult(int& width, int& height) const
    {
        width = height = 0;
        return nullptr;
    }
    virtual const std::uint16_t* getResultImage(int& width, int& height) const
    {
        width = height = 0;
        return nullptr;
    }
    virtual void showCompareWindow(const SSRCompareData& /*data*/) {}
    virtual bool isMouseOverPreview() const { return false; }
    // The web animation section's exports (JPEG quality 10..100, the section's title and author).
    virtual void writeWebAnimation(int /*quality*/, const QString& /*title*/, const QString& /*author*/) {}
    virtual void writeVideo(int /*quality*/, const QString& /*title*/, const QString& /*author*/) {}

    // Variant browsers, painter windows and result to source. Neutral: no preview mode, no picture,
    // windows not accepted, no texture chosen, nothing closed or sent.
    virtual bool isPreviewMode() const { return false; }
    // Toggles the image preview's preview-mode button, which recalculates at the new size.
    virtual void togglePreviewMode() {}
    virtual void saveViewState() {}
    virtual void restoreViewState() {}
    virtual bool isPresetsDockVisible() const { return false; }
    virtual void setFilmTypeAll(int /*id*/) {}
    virtual const std::uint16_t* getDisplayedImage(int& width, int& height) const
    {
        width = height = 0;
        return nullptr;
    }
    // Runs the variant browser modally on packed 8-bit RGB variants (null: no picture) and returns
    // the chosen variant, -1 for no choice or -2 when the project reset closed it.
    struct SVariant
    {
        const std::uint8_t* picture = nullptr;
        int width = 0;
        int height = 0;
    };
    virtual int runVariantBrowser(const std::vector<SVariant>& /*variants*/, const QStringList& /*names*/,
                                  int /*current*/)
    {
        return -1;
    }
    virtual void setUndo() {}
    // An "automatics/..." check box of the options window; false without it.
    virtual bool isOptionChecked(const QString& /*name*/) const { return false; }
    // The stencil and selective painter windows on the current result: 1 when accepted.
    virtual int showStencilPainter(const std::uint16_t* /*pixels*/, int /*width*/, int /*height*/)
    {
        return 0;
    }
    virtual int showSelectivePainter(const std::uint16_t* /*pixels*/, int /*width*/, int /*height*/,
                                     int /*mode*/)
    {
        return 0;
    }
    // Clears the painter's masks or the stencil's strokes when that window exists.
    virtual void clearSelectivePainter() {}
    virtual void resetStencilPainter() {}
    // The texture selector's value for a slider in its units; negative when nothing was chosen.
    virtual float selectTextureForSlider(HDRSlider* /*slider*/) { return -1.0f; }
    virtual CExposureSeries* exposureSeries() const { return nullptr; }
    virtual void recalcFusion(bool /*show*/, bool /*switchDocks*/) {}
    virtual void rawModule() {}
    virtual void sendResultImageToSourceApplication() {}
    virtual void exitProgram() {}
};

// The installed host (the neutral one when none is installed). Not owned.
IPostProcessingDockHost& PostProcessingDockHost();
void SetPostProcessingDockHost(IPostProcessingDockHost* host);
