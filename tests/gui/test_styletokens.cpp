/*
 * Pins the expansion of STYLE_ placeholders in style sheet text to exact colours, sizes and font
 * names. Small builders make a StyleState for a preset or for a custom colour, which is handed to
 * ReplaceStyleTokens along with a token group, and the returned text is compared. The calls also
 * have a side effect: they pass the style's colours on to the engine, where the MP_UI_ getters
 * read them. Calls without a state use a global current style, so a test that changes it has to
 * put it back.
 */
#include "engine/core/settings.h"
#include "gui/styletokens.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace GUI;

namespace
{
// Fields other than the code keep the defaults of StyleState.
StyleState Preset(int code)
{
    StyleState state;
    state.styleCode = code;
    return state;
}

StyleState Custom(int rgb, bool round)
{
    StyleState state;
    // Code 99 is the custom style: its colours derive from styleColor, packed as 0xRRGGBB, and its
    // corner radius from styleBorder.
    state.styleCode = 99;
    state.styleColor = rgb;
    state.styleBorder = round;
    return state;
}

struct TokenCase
{
    const char* token;
    const char* expanded;
};

// Expands each token on its own, so a wrong entry does not disturb the others, and a failure
// prints the token concerned.
void ExpectTokens(const StyleState& state, std::initializer_list<TokenCase> cases)
{
    for (const TokenCase& c : cases)
        EXPECT_EQ(ReplaceStyleTokens(QString::fromLatin1(c.token), eSG_ALL, state),
                  QString::fromLatin1(c.expanded))
            << c.token;
}
} // namespace

TEST(StyleTokens, DarkPresetStyleZero)
{
    // The RGB form is the same text colour in decimal: b6 is 182. Suffixed tokens have values of
    // their own and must not be read as the bare token followed by "+9".
    ExpectTokens(Preset(0), {{"STYLE_BACKGROUND", "232228"},
                             {"STYLE_BACKGROUND+9", "585565"},
                             {"STYLE_BORDERCOLOR", "161519"},
                             {"STYLE_MAINCOLOR", "464450"},
                             {"STYLE_MAINCOLOR-2", "44424e"},
                             {"STYLE_TEXTCOLOR", "b6b6b6"},
                             {"STYLE_TEXTCOLOR-9", "8d8d8d"},
                             {"STYLE_TEXTRGBCOLOR", "182,182,182"},
                             {"STYLE_PROBARTEXTCOL", "f1e7df"},
                             {"STYLE_SELECTCOLOR", "57af57"}});
}

TEST(StyleTokens, BrightPresetStyleThree)
{
    ExpectTokens(Preset(3), {{"STYLE_BACKGROUND", "989898"},
                             {"STYLE_BACKGROUND+9", "a9a9a9"},
                             {"STYLE_BORDERCOLOR", "858585"},
                             {"STYLE_MAINCOLOR", "bfbfbf"},
                             {"STYLE_MAINCOLOR+5", "dbdbdb"},
                             {"STYLE_TEXTCOLOR", "4c4c4c"},
                             {"STYLE_TEXTCOLOR-1", "4a4a4a"},
                             {"STYLE_TEXTRGBCOLOR", "76,76,76"},
                             {"STYLE_BOXCOLOR", "ababab"},
                             {"STYLE_PROBARTEXTCOL", "212121"},
                             {"STYLE_SELECTCOLOR", "7fff7f"}});
}

// 0x1e3c5a is 30, 60, 90. For +1 the factor 0.45 gives 13.5, just under 27, and 40.5, cut to 13,
// 26, 40 and written 0d1a28. Small channels keep their leading zero: 12 becomes 0c, otherwise the
// colour would lose a digit.
TEST(StyleTokens, CustomColourStepsKeepSixDigitsAndTruncateSinglePrecisionProducts)
{
    // 60 × 0.45f and 60 × 0.65f fall just below 27 and 39; the products are truncated.
    ExpectTokens(Custom(0x1e3c5a, false), {{"STYLE_BACKGROUND", "0c1824"},
                                           {"STYLE_BACKGROUND+1", "0d1a28"},
                                           {"STYLE_BACKGROUND+2", "0f1e2d"},
                                           {"STYLE_BACKGROUND+3", "102131"},
                                           {"STYLE_BACKGROUND+4", "122436"},
                                           {"STYLE_BACKGROUND+5", "13263a"},
                                           {"STYLE_BACKGROUND+6", "183048"},
                                           {"STYLE_BACKGROUND+9", "1e3c5a"},
                                           {"STYLE_BORDERCOLOR", "070f16"},
                                           {"STYLE_BORDERCOLOR+1", "0a1520"},
                                           {"STYLE_BORDERCOLOR+3", "0b1622"}});
}

TEST(StyleTokens, ColourScalingRules)
{
    // The product is a little under 155 and is cut to 154, which is 9a; rounding would give 9b.
    EXPECT_EQ(ColorToHex(100, 100, 100, 1.55f), "9a9a9a"); // 1.55f lies just below 1.55
    EXPECT_EQ(ColorToHex(0, 0, 0, 1.0f), "000000");
    // 200 × 1.5 = 300 is capped at 255, while 10 × 1.5 = 15 passes unchanged.
    EXPECT_EQ(ColorToRgbText(200, 10, 0, 1.5f), "255,15,0");
    // avg 127 is dark (text + 2 saturates), avg 128 bright.
    const StyleState avg127 = Custom((127 << 16) | (128 << 8) | 128, false);
    // The channels sum to 384 here and to 383 above; 383 / 3 is cut to 127, so a single step in
    // one channel switches from the dark set to the bright one.
    const StyleState avg128 = Custom((128 << 16) | (128 << 8) | 128, false);
    EXPECT_EQ(ReplaceStyleTokens("STYLE_TEXTCOLOR+2", eSG_ALL, avg127), "ffffff");
    EXPECT_EQ(ReplaceStyleTokens("STYLE_SELECTCOLOR", eSG_ALL, avg127), "57af57");
    EXPECT_EQ(ReplaceStyleTokens("STYLE_SELECTCOLOR", eSG_ALL, avg128), "7fff7f");
}

TEST(StyleTokens, RadiusFollowsRoundDesignOnlyForCustomStyle)
{
    StyleState preset = Preset(2);
    // A preset ignores the round flag and keeps the square 1px radius.
    preset.styleBorder = true;
    // The suffixes pick variants and are not added to the radius: +1 gives 6px for both designs,
    // while the bare token gives 1px or 6px.
    const QString sheet = "STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS+1";
    EXPECT_EQ(ReplaceStyleTokens(sheet, eSG_ALL, preset), "1px 0px 6px");
    EXPECT_EQ(ReplaceStyleTokens(sheet, eSG_ALL, Custom(0x404040, true)), "6px 4px 6px");
    EXPECT_EQ(ReplaceStyleTokens(sheet, eSG_ALL, Custom(0x404040, false)), "1px 0px 6px");
}

TEST(StyleTokens, TemplatesKeepTheirTextAndUnknownPlaceholders)
{
    StyleState state = Preset(0);
    state.fontSizeStep = 1;
    state.fontFamily = "DejaVu Sans";
    // Font tokens are expanded although only the text colour group is named, and COLOR_TAG0 passes
    // through for others to fill in.
    EXPECT_EQ(
        ReplaceStyleTokens("QLabel { color: #STYLE_TEXTCOLOR; background: rgba(STYLE_TEXTRGBCOLOR,102); "
                           "font: bold STYLE_FONTSIZEMENU; font-family: \"STYLE_FONTFAMILY\"; "
                           "border-color: COLOR_TAG0; }",
                           eSG_TEXTCOLOR, state),
        "QLabel { color: #b6b6b6; background: rgba(182,182,182,102); font: bold 14px; "
        "font-family: \"DejaVu Sans\"; border-color: COLOR_TAG0; }");
    // A variant the tables do not know: the bare token is replaced, the suffix stays.
    EXPECT_EQ(ReplaceStyleTokens("STYLE_BACKGROUND+7", eSG_ALL, state), "232228+7");
}

TEST(StyleTokens, FontSizeStepOutsideTableLeavesFontTokensOnly)
{
    StyleState state = Preset(0);
    // Step 5 lies outside the size table, so the size token stays as text, while the colour and
    // the font family, empty in this state, are still replaced. Step 4 below is inside the table.
    state.fontSizeStep = 5;
    EXPECT_EQ(
        ReplaceStyleTokens("STYLE_FONTSIZEHEADLINE #STYLE_BACKGROUND \"STYLE_FONTFAMILY\"", eSG_ALL, state),
        "STYLE_FONTSIZEHEADLINE #232228 \"\"");
    state.fontSizeStep = 4;
    EXPECT_EQ(ReplaceStyleTokens("STYLE_FONTSIZETOOLTIP STYLE_FONTSIZESPINBOX", eSG_ALL, state), "18px 14px");
}

TEST(StyleTokens, EveryCallHandsTheEngineItsColours)
{
    // Cleared first, so the colour read afterwards must come from the next call.
    MP_UI_SetBackgroundColor(0);
    // An empty sheet has nothing to replace, yet the colours must still reach the engine.
    EXPECT_TRUE(ReplaceStyleTokens(QString(), eSG_ALL, Preset(0)).isEmpty());
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x232228);
    EXPECT_EQ(MP_UI_GetMainColor(), 0x464450);
    EXPECT_EQ(MP_UI_GetMainColorLight(), 0x302e37);
    ReplaceStyleTokens(QString(), eSG_BACKGROUND, Preset(3));
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
}

TEST(StyleTokens, CurrentStyleServesWidgetsAndUnknownCodesFallBack)
{
    // The current style is shared by the whole program; without the restore below, later tests
    // would run with code 42.
    const StyleState saved = CurrentStyle();
    SetCurrentStyle(Preset(3));
    unsigned int rgb = 0;
    ASSERT_TRUE(StyleTokenColor("STYLE_BACKGROUND", &rgb));
    EXPECT_EQ(rgb, 0x989898u);
    EXPECT_FALSE(StyleTokenColor("not a colour", &rgb));
    // Code 42 is unknown and gets the colours of style 0, here its background 232228.
    SetCurrentStyle(Preset(42));
    EXPECT_EQ(ReplaceStyleTokens("STYLE_BACKGROUND"), "232228");
    SetCurrentStyle(saved);

    QWidget widget;
    SetStyleSheetIfChanged(&widget, "QWidget { color: red; }");
    EXPECT_EQ(widget.styleSheet(), "QWidget { color: red; }");
}
