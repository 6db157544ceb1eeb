#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

// What the exposure series reads from and tells the main window. The main window installs itself
// when it exists; until then (and in batch and test runs) the neutral answers below hold: no filter
// mode, no statistics, no exposure dock, no image view, nothing to refresh.
class ISeriesMainWindow
{
public:
    virtual ~ISeriesMainWindow() = default;

    // True when the image was handed over by the host's filter plug-in (start mode "FILTER").
    virtual bool isFilterMode() const { return false; }
    // The application that handed the image over.
    virtual QString GetSourceApplication() const { return QString(); }
    // Records a value with the usage statistics, when the window has its statistics object.
    virtual void recordStatistic(const QString& /*key*/, std::int64_t /*value*/) {}

    // The exposure dock: whether it exists and the index selected in its weight-preset box.
    virtual bool hasExposureDock() const { return false; }
    virtual int weightPresetIndex() const { return 1; }
    // The relative value (0..1) of the HDR operator dock's dynamics slider; 0.5 without the dock.
    virtual float hdrDynamics() const { return 0.5f; }

    // A working-image calculation starts: save action, calculation counter, timeline, title.
    virtual void hdrCalculationStarted() {}
    virtual void fitPreviewIfPending() {}
    virtual bool isPostProcessingDockHidden() const { return false; }
    virtual void refreshCompareDock() {}

    // Display area of the central image view (empty when there is none).
    virtual QSize imageViewSize() const { return QSize(); }
    // The project save mode: the pre-compression filter flags of the series' data files.
    virtual int projectSaveMode() const { return 8; }
};

// The installed main window (the neutral one when none is installed). Not owned.
ISeriesMainWindow& SeriesMainWindow();
void SetSeriesMainWindow(ISeriesMainWindow* window);
