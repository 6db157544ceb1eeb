#pragma once

// The value setter shared by the integer controls that report each real change once (the
// parameter slider's slider and the extended spin box).

#include <QSignalBlocker>

#include <algorithm>

namespace GUI
{
// Sets `widget` to `value` held to its range without its own change signal; a value that differs
// from `lastValue`, the one reported last, becomes it and is reported through SigValueChanged
// unless `silent`. Restyles a visible widget. False when the value was already set.
template <typename Widget> bool SetReportedValue(Widget& widget, int value, int& lastValue, bool silent)
{
    value = std::clamp(value, widget.minimum(), widget.maximum());
    if (value == widget.value()) return false;
    {
        const QSignalBlocker blocker(&widget);
        widget.setValue(value);
    }
    if (value != lastValue)
    {
        lastValue = value;
        if (!silent) emit widget.SigValueChanged();
    }
    if (widget.isVisible()) widget.UpdateStyle();
    return true;
}
} // namespace GUI
