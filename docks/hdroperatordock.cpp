#include "docks/hdroperatordock.h"

#include <algorithm>

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

HDROperatorDockWidget::~HDROperatorDockWidget() = default;

void HDROperatorDockWidget::getOperatorParameters(float (&blocks)[ParameterBlocks][ParameterBlockSize]) const
{
    for (auto& block : blocks)
        std::fill(std::begin(block), std::end(block), 0.0f);
}

void HDROperatorDockWidget::helpText(QString& text)
{
    text = tr("tooltip HDR Algorithmen");
}
