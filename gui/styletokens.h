#pragma once

// Style-sheet token engine: turns a style-sheet template with STYLE_ placeholders into the finished
// sheet of the current interface style. The main window owns the style state and applies it through
// SetCurrentStyle(); widgets call ReplaceStyleTokens(sheet) and so work before the main window exists
// (they then get the factory style, code 0).

#include <QString>

class QWidget;

namespace GUI
{
enum EStyleGroup
{
    eSG_BACKGROUND = 0x1,
    eSG_BORDERCOLOR = 0x2,
    eSG_BOXCOLOR = 0x4,
    eSG_BORDERRADIUS = 0x8,
    eSG_TEXTCOLOR = 0x10,
    eSG_MAINCOLOR = 0x20,
    eSG_PROBARTEXTCOL = 0x40,
    eSG_SELECTCOLOR = 0x80,
    eSG_ENGINECOLORS = 0x8000000,
    eSG_ALL = 0x7FFFFFFF
};

// The style state that drives the expansion (persisted by the main window).
struct StyleState
{
    int styleCode = 0;        // 0..6 preset styles, 99 custom colour
    int styleColor = 0;       // custom base colour 0xRRGGBB (code 99 only)
    bool styleBorder = false; // round design (code 99 only)
    int fontSizeStep = 0;     // 0..4
    QString fontFamily;       // empty for the default font
};

// Base colour (0xRRGGBB) and round flag of a style state. An unknown style code uses the colour of
// style 0, so a hand-edited style file still gives a readable interface.
int StyleBaseColor(const StyleState& state);
bool StyleIsRound(const StyleState& state);

// Scales each component by the single-precision factor, truncates and clamps to 0..255.
QString ColorToHex(int red, int green, int blue, float factor);
QString ColorToRgbText(int red, int green, int blue, float factor);

// Expands the colour and radius groups selected by groups; the engine colours are handed to the
// engine when eSG_ENGINECOLORS is selected.
QString ReplaceStyleColorTokens(QString sheet, int red, int green, int blue, bool round, int groups);

// Expands every token for the given style state (all groups, whatever the mask says).
QString ReplaceStyleTokens(QString sheet, int groups, const StyleState& state);

// The process-wide style state used by the widgets.
void SetCurrentStyle(const StyleState& state);
StyleState CurrentStyle();
QString ReplaceStyleTokens(const QString& sheet, int groups = eSG_ALL);

// Parses an expanded bare colour token ("STYLE_BACKGROUND") as an RGB number; false when it does
// not expand to a base-16 number.
bool StyleTokenColor(const QString& token, unsigned int* rgb);

// Sets the sheet on the widget only when it differs from its current one (setting a sheet repolishes).
void SetStyleSheetIfChanged(QWidget* widget, const QString& sheet);
} // namespace GUI
