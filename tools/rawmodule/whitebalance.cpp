/*
 * Turns mouse positions on a colour-temperature strip into kelvin signals, and gives the spin box
 * the same 1000 to 16500 range and a signal on focus.
 */
#include "tools/rawmodule/whitebalance.h"

#include <QMouseEvent>

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget* parent) : QLabel(parent) {}

HDRWhiteBalanceLabel::~HDRWhiteBalanceLabel() = default;

// Linear over the width: on a strip 800 wide, position 400 gives 1000 + 0.5 * 15500 = 8750.
f32 HDRWhiteBalanceLabel::KelvinAt(int position, int width)
{
    // Without a width there is nothing to divide by, so the lower end is reported.
    if (width <= 0) return 1000.0f;
    return static_cast<f32>(1000.0 + double(position) / double(width) * 15500.0);
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit valueSelected(KelvinAt(event->position().toPoint().x(), width()));
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit valueSelected(KelvinAt(event->position().toPoint().x(), width()));
}

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* parent) : GUI::CSpinBox(parent, 1000, 16500) {}

HDRWhiteBalanceSpinBox::~HDRWhiteBalanceSpinBox() = default;

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    // The wheel changes the value only while the box has the focus.
    setFocusPolicy(Qt::WheelFocus);
    QAbstractSpinBox::focusInEvent(event);
    emit gotFocus();
}
