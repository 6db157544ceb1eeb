#pragma once

#include "docks/hdrdockwidget.h"

class CExposureSeries;

// The exposure dock of the HDR stage. This frame holds what the main window's stage control
// uses; the exposure box, its thumbnails and the weight presets fill it.
class HDRExposureDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRExposureDockWidget() override;

    // Fills the dock from a series, or empties it for none.
    void setExposureSeries(CExposureSeries* series, bool keepBoxes);
    CExposureSeries* exposureSeries() const { return m_pSeries; }
    void resetDisplayToggle() {}
    void helpText(QString& text) override;

public slots:
    void resetLabelHighlights() {}
    void ResetPresetToIndex(int index) { m_iPresetIndex = index; }

private:
    CExposureSeries* m_pSeries = nullptr;
    int m_iPresetIndex = 1;
};
