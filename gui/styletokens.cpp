/*
 * Turns style sheet templates into finished sheets by replacing STYLE_ tokens with colours, radii
 * and fonts. A StyleState yields one base colour, and its mean brightness selects the dark or the
 * bright factor of each table entry. ReplaceStyleTokens runs the colour and radius groups first,
 * then the font tokens. The current state sits behind a mutex and is handed out as a copy, so the
 * expansion itself runs without the lock. One group also sends colours to the engine.
 */
#include "gui/styletokens.h"

#include "engine/core/settings.h"

#include <QMutex>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace GUI
{
namespace
{
// Each factor multiplies the red, green and blue of the base colour; dark applies when their mean
// is below 128.
struct FactorToken
{
    const char* token;
    float dark;
    float bright;
};

// Within a group the suffixed variants come before the bare token, so the bare token never eats the
// prefix of a variant.
constexpr FactorToken kBackground[] = {
    {"STYLE_BACKGROUND+9", 1.00f, 0.89f}, {"STYLE_BACKGROUND+6", 0.80f, 0.86f},
    {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.60f, 0.84f},
    {"STYLE_BACKGROUND+3", 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", 0.50f, 0.82f},
    {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.40f, 0.80f},
};
constexpr FactorToken kBorderColor[] = {
    {"STYLE_BORDERCOLOR+3", 0.38f, 0.73f},
    {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f},
    {"STYLE_BORDERCOLOR", 0.25f, 0.70f},
};
constexpr FactorToken kBoxColor[] = {
    {"STYLE_BOXCOLOR+1", 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", 0.50f, 0.90f},
};
// Used with a grey base, the mean of the three components. On a dark style the factors lighten it:
// preset 2 has mean 101, so STYLE_TEXTCOLOR becomes 202 per component, or cacaca.
constexpr FactorToken kTextColor[] = {
    {"STYLE_TEXTCOLOR-9", 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", 1.60f, 0.32f},
    {"STYLE_TEXTCOLOR-4", 1.80f, 0.36f}, {"STYLE_TEXTCOLOR-1", 1.95f, 0.39f},
    {"STYLE_TEXTCOLOR+1", 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", 2.10f, 0.42f},
    {"STYLE_TEXTCOLOR", 2.00f, 0.40f},
};
// Some bright factors exceed 1, which relies on the clamp in ScaleComponent: 255 times 1.15 ends
// at 255.
constexpr FactorToken kMainColor[] = {
    {"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f},
    {"STYLE_MAINCOLOR+1", 0.81f, 1.01f}, {"STYLE_MAINCOLOR+2", 0.82f, 1.02f},
    {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", 0.80f, 1.00f},
};

struct RadiusToken
{
    const char* token;
    const char* round;
    const char* square;
};
constexpr RadiusToken kRadius[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Packs as 0xRRGGBB, so Rgb(88, 85, 101) is 0x585565. Each argument must lie in 0 to 255, or it
// spills into its neighbour.
constexpr int Rgb(int red, int green, int blue)
{
    return (red << 16) | (green << 8) | blue;
}
// Indexed by styleCode 0 to 6. Only entry 3, with a mean of 191, counts as bright.
constexpr int kPresetColors[7] = {Rgb(88, 85, 101), Rgb(100, 97, 75), Rgb(101, 101, 101), Rgb(191, 191, 191),
                                  Rgb(79, 79, 100), Rgb(100, 69, 69), Rgb(100, 84, 70)};

struct FontSizes
{
    const char* menu;
    const char* tooltip;
    const char* headline;
    const char* spinbox;
};
// Indexed by fontSizeStep, 0 to 4.
constexpr FontSizes kFontSizes[5] = {
    {"11px", "10px", "10px", "11px"}, {"14px", "11px", "12px", "12px"}, {"17px", "12px", "14px", "13px"},
    {"20px", "16px", "15px", "13px"}, {"24px", "18px", "16px", "14px"},
};

int ScaleComponent(int component, float factor)
{
    // The product of an int and a float is exact in double; truncation toward zero, then clamp.
    const double scaled = std::trunc(double(component) * double(factor));
    return int(std::clamp(scaled, 0.0, 255.0));
}

int ScaleColor(int red, int green, int blue, float factor)
{
    return (ScaleComponent(red, factor) << 16) | (ScaleComponent(green, factor) << 8) |
           ScaleComponent(blue, factor);
}

template <typename Table>
void ReplaceFactorGroup(QString& sheet, const Table& table, int red, int green, int blue, bool dark)
{
    // Entries are applied in table order, and the inserted text is six hex digits without a
    // leading #, so it can't form another token.
    for (const FactorToken& entry : table)
        sheet.replace(QLatin1String(entry.token),
                      ColorToHex(red, green, blue, dark ? entry.dark : entry.bright));
}

// Guards g_currentStyle; SetCurrentStyle and CurrentStyle take it for the copy alone.
QMutex g_styleMutex;
StyleState g_currentStyle;
} // namespace

int StyleBaseColor(const StyleState& state)
{
    // Code 99 selects the user's own colour. The mask drops everything above the red byte. Codes
    // that are neither 99 nor a table index fall back to preset 0.
    if (state.styleCode == 99) return state.styleColor & 0xFFFFFF;
    if (state.styleCode >= 0 && state.styleCode < int(std::size(kPresetColors)))
        return kPresetColors[state.styleCode];
    return kPresetColors[0];
}

bool StyleIsRound(const StyleState& state)
{
    // The presets always have square corners, whatever the round-design flag holds.
    return state.styleCode == 99 && state.styleBorder;
}

QString ColorToHex(int red, int green, int blue, float factor)
{
    // The padding keeps leading zeros: components 0, 10 and 11 print as a0b and become 000a0b.
    return QString::number(ScaleColor(red, green, blue, factor), 16).rightJustified(6, QLatin1Char('0'));
}

QString ColorToRgbText(int red, int green, int blue, float factor)
{
    // Gives decimal components without brackets, such as 182,182,182 for a grey of 91 at factor 2.
    return QString::asprintf("%d,%d,%d", ScaleComponent(red, factor), ScaleComponent(green, factor),
                             ScaleComponent(blue, factor));
}

QString ReplaceStyleColorTokens(QString sheet, int red, int green, int blue, bool round, int groups)
{
    // Integer mean without weighting: preset 0 gives 274 / 3 = 91 and is dark.
    const int avg = (red + green + blue) / 3;
    const bool dark = avg < 128;

    if (groups & eSG_BACKGROUND) ReplaceFactorGroup(sheet, kBackground, red, green, blue, dark);
    if (groups & eSG_BORDERCOLOR) ReplaceFactorGroup(sheet, kBorderColor, red, green, blue, dark);
    if (groups & eSG_ENGINECOLORS)
    {
        // This group leaves the sheet alone and sets engine state, a side effect beyond the
        // returned text. The first three factor pairs equal those of STYLE_BACKGROUND+3,
        // STYLE_MAINCOLOR and STYLE_BACKGROUND, so change them together with the tables to keep
        // engine drawing and sheets matched.
        MP_UI_SetMainColorLight(ScaleColor(red, green, blue, dark ? 0.55f : 0.83f));
        MP_UI_SetMainColor(ScaleColor(red, green, blue, dark ? 0.80f : 1.00f));
        MP_UI_SetBackgroundColor(ScaleColor(red, green, blue, dark ? 0.40f : 0.80f));
        MP_UI_SetTextColor(0xFFFFFF);
        MP_UI_SetStyleShade(0.09f);
        MP_UI_SetCurveColor(dark ? 0xAFAFAF : 0x5F5F5F);
        MP_UI_SetBoxColor(dark ? 0x9F9F9F : 0x7F7F7F);
        MP_UI_SetFrameColor(dark ? 0x2F2F2F : 0x4F4F4F);
    }
    if (groups & eSG_BOXCOLOR) ReplaceFactorGroup(sheet, kBoxColor, red, green, blue, dark);
    if (groups & eSG_PROBARTEXTCOL)
        sheet.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(dark ? "f1e7df" : "212121"));
    if (groups & eSG_TEXTCOLOR)
    {
        // The text colours are neutral greys derived from the base brightness.
        ReplaceFactorGroup(sheet, kTextColor, avg, avg, avg, dark);
        // Same factors as the bare STYLE_TEXTCOLOR, in decimal form.
        sheet.replace(QLatin1String("STYLE_TEXTRGBCOLOR"),
                      ColorToRgbText(avg, avg, avg, dark ? 2.00f : 0.40f));
    }
    if (groups & eSG_SELECTCOLOR)
        sheet.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(dark ? "57af57" : "7fff7f"));
    if (groups & eSG_MAINCOLOR) ReplaceFactorGroup(sheet, kMainColor, red, green, blue, dark);
    if (groups & eSG_BORDERRADIUS)
        for (const RadiusToken& entry : kRadius)
            sheet.replace(QLatin1String(entry.token), QLatin1String(round ? entry.round : entry.square));
    return sheet;
}

QString ReplaceStyleTokens(QString sheet, int groups, const StyleState& state)
{
    // The expansion covers every group whatever the caller's mask says; the mask only documents
    // which tokens the caller's sheet holds.
    const int base = StyleBaseColor(state);
    sheet = ReplaceStyleColorTokens(std::move(sheet), (base >> 16) & 0xFF, (base >> 8) & 0xFF, base & 0xFF,
                                    StyleIsRound(state), eSG_ALL);
    // A step outside the table leaves the four font size tokens in the sheet as they are.
    if (state.fontSizeStep >= 0 && state.fontSizeStep < int(std::size(kFontSizes)))
    {
        const FontSizes& sizes = kFontSizes[state.fontSizeStep];
        sheet.replace(QLatin1String("STYLE_FONTSIZEMENU"), QLatin1String(sizes.menu));
        sheet.replace(QLatin1String("STYLE_FONTSIZETOOLTIP"), QLatin1String(sizes.tooltip));
        sheet.replace(QLatin1String("STYLE_FONTSIZEHEADLINE"), QLatin1String(sizes.headline));
        sheet.replace(QLatin1String("STYLE_FONTSIZESPINBOX"), QLatin1String(sizes.spinbox));
    }
    // Done last, so a font name is not searched for other tokens.
    sheet.replace(QLatin1String("STYLE_FONTFAMILY"), state.fontFamily);
    return sheet;
}

void SetCurrentStyle(const StyleState& state)
{
    QMutexLocker lock(&g_styleMutex);
    g_currentStyle = state;
}

StyleState CurrentStyle()
{
    QMutexLocker lock(&g_styleMutex);
    return g_currentStyle;
}

QString ReplaceStyleTokens(const QString& sheet, int groups)
{
    // Works on a snapshot, so a style set meanwhile can't mix into this expansion.
    return ReplaceStyleTokens(sheet, groups, CurrentStyle());
}

bool StyleTokenColor(const QString& token, unsigned int* rgb)
{
    bool ok = false;
    // Expands the token like a sheet and reads the result as hex. With preset 0, STYLE_BACKGROUND
    // scales 88, 85, 101 by 0.40 to 35, 34, 40, giving 232228. An unknown token, or one that
    // expands to 6px, fails to parse, returns false and leaves rgb untouched. A null rgb just
    // tests the token.
    const unsigned int value = ReplaceStyleTokens(token).toUInt(&ok, 16);
    if (ok && rgb) *rgb = value;
    return ok;
}

void SetStyleSheetIfChanged(QWidget* widget, const QString& sheet)
{
    // Qt restyles the widget and its children on setStyleSheet, so an equal sheet is skipped;
    // callers may run this on each value change.
    if (widget && widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}
} // namespace GUI
