#pragma once

// What a screen reader reads of the program's widgets, beyond the names each window gives them.

#include <QString>

namespace GUI
{
// The text of a tool tip without its markup: tags dropped, entities resolved, white space simplified.
// Plain text comes back simplified.
QString PlainToolTip(const QString& toolTip);
// A short tool tip as the name of a control that shows only an icon: its plain text without the
// closing full stop.
QString ToolTipAsName(const QString& toolTip);

// Screen readers read a widget's tool tip as its description, and the program's tool tips are rich
// text (a heading and paragraphs) that a reader would spell out tag by tag. Once called, every widget
// whose tool tip is rich text describes itself with the tip's plain text, from then on and whenever
// a tip changes; a description the code sets stays. Further calls do nothing.
void KeepAccessibleDescriptionsPlain();

// The accessibility bus shows an HDRSlider as a group of its caption, value box and slider, so that
// the slider inside is on the bus once. Further calls do nothing.
void ShowSlidersAsGroups();
} // namespace GUI
