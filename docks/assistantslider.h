#pragma once

#include <QString>

class HDRSlider;
class QWidget;

// An integer slider of the assistant sections: 0..maximum in steps of 10, key presses accepted at
// most every 400 ms, the tooltip wrapped like every dock tooltip.
HDRSlider* MakeAssistantSlider(QWidget* parent, const QString& caption, const QString& left,
                               const QString& right, const QString& unit, int maximum,
                               const QString& gradient, const QString& tooltip);
