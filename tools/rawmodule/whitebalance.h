#pragma once

// The white-balance controls of the RAW development window: the colour-temperature strip and the
// spin box beside it.

#include "gui/spinbox.h"

#include <QLabel>

using f32 = float;

// The strip from 1000 K (left) to 16500 K (right); a press or a drag reports the temperature under
// the mouse, unclamped, so positions outside the strip give values outside the range.
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceLabel(QWidget* parent = nullptr);
    ~HDRWhiteBalanceLabel() override;

    // The temperature for a horizontal position on a strip of the given width.
    static f32 KelvinAt(int position, int width);

signals:
    void valueSelected(f32 kelvin);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The kelvin spin box; announces when it takes the focus so the window can show its number.
class HDRWhiteBalanceSpinBox : public GUI::CSpinBox
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent = nullptr);
    ~HDRWhiteBalanceSpinBox() override;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// One light source of the list: its caption (a translation key of the window, except the hidden last
// row) and its temperature; -1 stands for automatic white balance.
struct SLightSource
{
    const char* caption;
    int kelvin;
};
inline constexpr SLightSource kLightSources[] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000},
    {"###invisible###", 0},
};
