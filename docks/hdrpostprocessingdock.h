#pragma once

#include "docks/hdrdockwidget.h"

class CPostProcessing;

// The post-processing dock of the current look. This frame holds what the main window's look
// recalculation uses; the effect stack, its pages and the look assistants fill it.
class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPostProcessingDockWidget() override;

    // Binds the dock to the look (null: no look).
    void setPostProcessing(CPostProcessing* look) { m_pPostProcessing = look; }
    CPostProcessing* postProcessing() const { return m_pPostProcessing; }
    // Negative coordinates keep the stored radar position.
    void updateRadar(float x, float y);
    bool isDeNoiseOptimizerChecked() const { return false; }
    bool isOtherOptimizerChecked() const { return false; }
    void helpText(QString& text) override;

signals:
    void updateCurrentPostProcessing();

private:
    CPostProcessing* m_pPostProcessing = nullptr;
    float m_fRadarX = 0.5f;
    float m_fRadarY = 0.5f;
};
