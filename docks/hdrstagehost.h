#pragma once

#include <QString>

#include <cstdint>

class HDRImagePreview;
class QWidget;

// What the two docks of the HDR stage ask of the main window. The window installs itself when it
// exists; until then (and in tests) the neutral answers hold: no series result, nothing to run.
class IHDRStageHost
{
public:
    virtual ~IHDRStageHost() = default;

    // Rebuilds the series result after a change of the exposure order and shows the HDR stage.
    virtual void recalcFusion() {}
    virtual void removeUnusedImages() {}
    virtual void analyseExposureSeries() {}
    virtual void resetAnalyseExposureSeries() {}
    virtual void recordStatistic(const QString& /*counter*/, int /*value*/) {}

    // De-ghosting of the current series; with announce a forced recalculation follows.
    virtual void deGhostSeries(bool /*announce*/) {}
    virtual void clearDeGhostSeries(bool /*announce*/) {}
    // A forced operator update when a series exists.
    virtual void operatorUpdatedIfSeries() {}
    virtual void saveDepthMap() {}
    // The series' HDR result (RGB48) at the current mode's size; null without a series.
    virtual const std::uint16_t* seriesResult(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    // The series' dynamic-range ratio; negative without a series.
    virtual float seriesDynamicRange() const { return -1.0f; }
    virtual HDRImagePreview* imagePreview() const { return nullptr; }
    // Sends the result back to the program that handed the image over.
    virtual void sendResultImageToSourceApplication() {}
    virtual void exitProgram() {}
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    virtual void styleCancelButton(QWidget* /*button*/) {}
};

// The installed host (the neutral one when none is installed). Not owned.
IHDRStageHost& HDRStageHost();
void SetHDRStageHost(IHDRStageHost* host);
