#include "docks/hdrpostprocessingdock.h"

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget() = default;

void HDRPostProcessingDockWidget::updateRadar(float x, float y)
{
    if (x >= 0.0f && y >= 0.0f)
    {
        m_fRadarX = x;
        m_fRadarY = y;
    }
}

void HDRPostProcessingDockWidget::helpText(QString& text)
{
    text = tr("tooltip Post-Processing");
}
