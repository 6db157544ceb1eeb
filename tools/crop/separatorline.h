#pragma once

class QWidget;

// A one-pixel line between sections of the crop tools' windows.
QWidget* CreateSeparatorLine(QWidget* parent);
// Gives a visible line the theme's border colour; the style sheet is set only when it changes.
void StyleSeparatorLine(QWidget* line);
