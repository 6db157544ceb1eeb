#include "docks/hdrexposuredock.h"

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDRExposureDockWidget::~HDRExposureDockWidget() = default;

void HDRExposureDockWidget::setExposureSeries(CExposureSeries* series, bool)
{
    m_pSeries = series;
}

void HDRExposureDockWidget::helpText(QString& text)
{
    text = tr("tooltip Belichtungsreihe");
}
