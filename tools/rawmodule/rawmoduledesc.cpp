/*
 * Holds the fixed descriptions of the RAW panel's sliders, spin boxes and check boxes: the value
 * each one edits, its range and default, its texts and the smallest image it is offered for.
 * Constant rows become descriptor objects while the containers are constructed, and
 * CRawModuleValueContainer owns one container of each kind. Texts are translated at that moment
 * and stored as finished strings, so translators have to be installed before a container is built.
 * The descriptors also answer two questions at run time: IsOffered compares an image size with the
 * limit, and ActivateValue enters the value in the shared RAW content.
 */
#include "tools/rawmodule/rawmoduledesc.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
// One line of the slider table. The rows are initialised by position, so the field order here is
// the column order there, and inserting or moving a field shifts every row. The first six fields
// are ints and the last six are char pointers; two entries exchanged within either group still
// compile and show up only as a wrong slider.
struct SSliderRow
{
    // Number by which other code finds the control, for example FindControl(71) for the rotation
    // slider. It is neither the row index nor the value's enumerator. Numbers 1 to 3, 4, 68, 72,
    // 83 and 97 are absent from the slider table because spin boxes, custom controls and check
    // boxes use them; a new slider must not take one of those.
    int item;
    // Enumerator of the float value that the slider edits, kept as a plain int. A negative number
    // would mean that there is no value to activate, see ActivateValue.
    int value;
    // Least length of the shorter image side for which the slider is offered. The rows use −1 for
    // no limit and otherwise 10 to 500: item 49 needs 30, items 8 and 84 need 250, item 9 needs
    // 500. IsOffered does the comparison.
    int minImageSize;
    // Whole numbers in the slider's own unit, with the default inside the range in every row. The
    // default need not be zero or the middle: item 36 runs from 50 to 100 and starts at 100, its
    // upper end, while item 51 runs from −100 to 300 and starts at 100. Items 0, 5, 36 and 75 have
    // ranges that exclude zero, so a default of 0 would be out of range for them.
    int minimum, maximum, defaultValue;
    // A label only; nothing here scales the number by it, so 1000 ‰ is stored as the integer 1000.
    // The sign ‰ takes three bytes and ° takes two, which is why this column is read with fromUtf8
    // while the gradient can use fromLatin1. Items 5 and 24 have no unit and leave it empty.
    const char* unit; // UTF-8, not translated
    // German source text and at the same time the key for its translation. Captions are not
    // unique: "Schatten" belongs to items 30, 38, 42 and 52, so a slider has to be identified by
    // its item and not by its caption.
    const char* caption;
    // Text for the low end of the range. It may be worded in another scale than the number: item
    // 25 runs from −100 to 100 but is labelled "-1 EV" and "1 EV". When a range is changed, such
    // labels have to be changed with it, since they are not computed from minimum and maximum.
    const char* lowLabel;
    // Text for the high end. Translation looks for the exact source string, so the trailing space
    // in "hoch " of item 5 and "rechts " of item 81 makes them keys separate from "hoch" and
    // "rechts". Trimming the space here without also changing the translation files would lose
    // those translations.
    const char* highLabel;
    // Colour stops of a Qt style sheet gradient, without the enclosing gradient expression.
    // Positions rise from 0 to 1 in every row, and the text is plain ASCII and not translated. Two
    // stops only a thousandth apart, such as 0.2 and 0.201 in item 37, give a hard edge and so
    // draw bands instead of a blend; item 80 names the same grey twice and is therefore flat.
    const char* gradient;
    // A key more than a readable text: the wording shown to the user comes from the translation.
    // When no translation is found, Qt returns the source text, and the key itself ends up in the
    // descriptor. Some keys contain umlauts, so they depend on the source file being stored as
    // UTF-8.
    const char* toolTip;
};

// In append order: items 33 and 34 come before 31 and 32; items 76 to 79 edit their values
// crossed pairwise, each tooltip naming the value it edits.
// clang-format off
const SSliderRow kSliderRows[] = {
    {0, MP_Raw::eWHITEBALANCE_TEMPERATURE, -1, 1000, 14500, 5700, "K", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"),
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, MP_Raw::eDENOISE_QUALITY, 10, 1, 10, 3, "", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "),
     "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, MP_Raw::eDENOISE_NOISE, 10, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, MP_Raw::eDENOISE_COLOR, 50, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, MP_Raw::eDENOISE_COLORCLOUDS, 250, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, MP_Raw::eDENOISE_BANDING, 500, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, MP_Raw::eDENOISE_SMOOTH, 50, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"),
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, MP_Raw::eDENOISE_HOTPIXEL, -1, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"),
     "stop:0 #efefef, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, MP_Raw::eDENOISE_SHARPEN, 10, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {13, MP_Raw::eCOLORBALANCE_CR, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {14, MP_Raw::eCOLORBALANCE_MG, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {15, MP_Raw::eCOLORBALANCE_YB, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"),
     "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {16, MP_Raw::eCOLORBALANCE_WHITE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #9f9f9f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {17, MP_Raw::eCOLORBALANCE_WHITE_CR, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #7fdfdf, stop:1 #df7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {18, MP_Raw::eCOLORBALANCE_WHITE_MG, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #df7fdf, stop:1 #7fdf7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {19, MP_Raw::eCOLORBALANCE_WHITE_YB, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #dfdf7f, stop:1 #7f7fdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {20, MP_Raw::eCOLORBALANCE_BLACK, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #000000, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {21, MP_Raw::eCOLORBALANCE_BLACK_CR, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #1f5f5f, stop:1 #5f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {22, MP_Raw::eCOLORBALANCE_BLACK_MG, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #5f1f5f, stop:1 #1f5f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {23, MP_Raw::eCOLORBALANCE_BLACK_YB, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #5f5f1f, stop:1 #1f1f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {24, MP_Raw::eEXPOSE_EV, -1, -10, 10, 0, "", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-10 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "10 EV"),
     "stop:0 #0f0f0f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV")},
    {25, MP_Raw::eEXPOSE_EV_FINE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV Feinheit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-1 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "1 EV"),
     "stop:0 #5f5f5f, stop:1 #9f9f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV Feinheit")},
    {26, MP_Raw::eEXPOSE_BRILLIANCE, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"),
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {27, MP_Raw::eEXPOSE_GAMMA, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {28, MP_Raw::eEXPOSE_DYN_BRIGHTNESS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #2f2f2f, stop:1 #cfcfcf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {29, MP_Raw::eEXPOSE_CONTRAST, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {30, MP_Raw::eEXPOSE_SHADOWS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     "stop:0 #000000, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {33, MP_Raw::eEXPOSE_BALANCE_SHADOWS, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     "stop:0 #3f3f3f, stop:1 #000000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {34, MP_Raw::eEXPOSE_BALANCE_LIGHTS, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     "stop:0 #c0c0c0, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {31, MP_Raw::eEXPOSE_LIGHTS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     "stop:0 #404040, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {32, MP_Raw::eEXPOSE_SOFTCONTRAST, 500, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weicher Kontrast"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weicher Kontrast")},
    {35, MP_Raw::eEXPOSE_BLACKPOINT, -1, 0, 50, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"),
     "stop:0 #000000, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {36, MP_Raw::eEXPOSE_WHITEPOINT, -1, 50, 100, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"),
     "stop:0 #808080, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {37, MP_Raw::eDETAIL_CLARITY, 500, -100, 300, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {38, MP_Raw::eDETAIL_CLARITY_SHADOWS, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {39, MP_Raw::eDETAIL_CLARITY_MIDTONES, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {40, MP_Raw::eDETAIL_CLARITY_LIGHTS, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {41, MP_Raw::eDETAIL_MICRODETAIL, 50, -100, 300, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {42, MP_Raw::eDETAIL_MICRODETAIL_SHADOWS, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {43, MP_Raw::eDETAIL_MICRODETAIL_MIDTONES, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {44, MP_Raw::eDETAIL_MICRODETAIL_LIGHTS, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {45, MP_Raw::eDETAIL_SOFTDETAIL, 500, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiche Details"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "details"),
     "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Weiche Details")},
    {46, MP_Raw::eCOLOR_CA_GREEN, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {47, MP_Raw::eCOLOR_CA_BLUE, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {48, MP_Raw::eCOLOR_CA_RED, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {49, MP_Raw::eCOLOR_ABERRATION, 30, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {50, MP_Raw::eCOLOR_DYNAMIC, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {51, MP_Raw::eCOLOR_INTENSITY, -1, -100, 300, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {52, MP_Raw::eCOLOR_SHADOWS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {53, MP_Raw::eCOLOR_LIGHTS, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {54, MP_Raw::eCOLOR_PASTELL, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Pastell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Pastell")},
    {55, MP_Raw::eCOLOR_BLEACHBYPASS, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Bleichen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Bleichen")},
    {56, MP_Raw::eCOLOR_GAMMA_RED, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     "stop:0 #7f7f7f, stop:1 #ef3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Rot")},
    {57, MP_Raw::eCOLOR_GAMMA_GREEN, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     "stop:0 #7f7f7f, stop:1 #3fef3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Grün")},
    {58, MP_Raw::eCOLOR_GAMMA_BLUE, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     "stop:0 #7f7f7f, stop:1 #3f3fef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Blau")},
    {59, MP_Raw::eCOLOR_HUE, -1, -180, 180, 0, "°", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwinkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-180"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "180"),
     "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbwinkel")},
    {60, MP_Raw::ePALETTE_RED, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {61, MP_Raw::ePALETTE_ORANGE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #ff7f00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {62, MP_Raw::ePALETTE_YELLOW, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #ffff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {63, MP_Raw::ePALETTE_GREEN, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {64, MP_Raw::ePALETTE_CYAN, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #007fff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {65, MP_Raw::ePALETTE_BLUE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {66, MP_Raw::ePALETTE_PURPLE, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #7f00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {67, MP_Raw::ePALETTE_MAGENTA, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #ff00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {69, MP_Raw::eDISTORTION_VIGNETTE, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {70, MP_Raw::eDISTORTION_LENS, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {71, MP_Raw::eDISTORTION_ROTATE, -1, -1200, 1200, 0, "'", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {73, MP_Raw::eDISTORTION_VERTICAL, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {74, MP_Raw::eDISTORTION_HORIZONTAL, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {75, MP_Raw::eDISTORTION_ZOOM, -1, 500, 1500, 1000, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"),
     "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {76, MP_Raw::eDISTORTION_TRAPEZV, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {77, MP_Raw::eDISTORTION_TRAPEZH, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {78, MP_Raw::eDISTORTION_STRETCHH, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {79, MP_Raw::eDISTORTION_STRETCHV, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {80, MP_Raw::eDISTORTION_ASPECT, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"),
     "stop:0 #7f7f7f, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {81, MP_Raw::eDISTORTION_SCROLLH, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {82, MP_Raw::eDISTORTION_SCROLLV, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {84, MP_Raw::eFX_FOG, 250, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #8f8f8f, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {85, MP_Raw::eFX_HIGHLIGHTS, 20, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #dfdfdf, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {86, MP_Raw::eFX_VEILINGGLARE, 500, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Streulicht reduzieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #afafaf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Streulicht reduzieren")},
    {87, MP_Raw::eFX_POLFILTER, 500, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Polfilter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "stop:0 #5f5f5f, stop:0.25 #9f9f9f, stop:0.50 #6f6f6f, stop:0.75 #8f8f8f, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Polfilter")},
    {88, MP_Raw::eFX_GAUSS_BLUR, 50, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gauss-Blur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Gauss-Blur")},
    {89, MP_Raw::eFX_AURA, 50, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aura"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "keine"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Aura")},
    {90, MP_Raw::eFX_SEPIA, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:1 #af976f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {91, MP_Raw::eFX_GRAIN, 20, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {92, MP_Raw::eFX_FRACTALGRAIN, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Alterung"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "alt"),
     "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Alterung")},
    {93, MP_Raw::eFX_ND_TOP, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {94, MP_Raw::eFX_ND_BOTTOM, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {95, MP_Raw::eFX_ND_LEFT, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {96, MP_Raw::eFX_ND_RIGHT, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
};
// clang-format on

QString Translated(const char* context, const char* text)
{
    // Looks the text up at run time. Both arguments are variables, so Qt's extraction tool cannot
    // collect strings from this call; the QT_TRANSLATE_NOOP marks in the table do that and leave
    // the literals unchanged. With no matching translation the source text comes back, so the
    // result is not empty for a text that has content.
    return QCoreApplication::translate(context, text);
}

// Style sheet with one placeholder, %1, for the border colour. With "#bf2f2f" filled in, the last
// rule reads border-color: #bf2f2f. Any further percent sign followed by a digit would also be
// taken as a placeholder by arg().
constexpr char kSpinBoxStyle[] = "QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }";
} // namespace

// Decides whether a control makes sense for an image of the given size. The order of the tests
// matters: the limit is examined first, so controls without one are offered even when no image
// size is known.
bool SRawModuleValueDescBase::IsOffered(int imageWidth, int imageHeight) const
{
    // Covers the −1 used in the tables as well as 0; both mean that there is no limit.
    if (iMinImageSize <= 0) return true;
    // Without a usable size the limit cannot be met, so a limited control is withheld until the
    // real dimensions are known. With 0 × 0, item 6 with its limit of 10 is refused while item 0
    // has already been accepted above.
    if (imageWidth <= 0 || imageHeight <= 0) return false;
    // The shorter side counts, so portrait and landscape are treated alike, and the limit itself
    // is included. For a limit of 500, an image of 800 × 500 gives min = 500 and is offered,
    // whereas 4000 × 499 gives 499 and is not, despite its many pixels.
    return std::min(imageWidth, imageHeight) >= iMinImageSize;
}

// Specialised for each value type, because float and bool values are entered in different lists of
// the shared content. A further value type needs a specialisation of its own, declared before its
// first use. The method is const since it changes the shared content and not the descriptor.
template <> void SRawModuleValueDesc<SRawModuleData::EValueFloat>::ActivateValue() const
{
    // The check keeps negative numbers, which stand for no value, out of the list. Zero passes, as
    // it can be a real enumerator.
    if (eValue >= 0) RawContentAdd(RawModuleContent().activeFloatValues, eValue);
}

// Counterpart for the check box values. It differs from the float form only in the list it fills;
// entering a bool enumerator in the float list would activate an unrelated value, because both are
// passed on as numbers.
template <> void SRawModuleValueDesc<SRawModuleData::EValueBool>::ActivateValue() const
{
    // Same rule as for float values: zero and above are entered, negative numbers are ignored
    // without a message.
    if (eValue >= 0) RawContentAdd(RawModuleContent().activeBoolValues, eValue);
}

// Extends a value description by all that is needed to show a slider. The base is rebuilt from the
// three fields of the value argument, so the caller prepares item, size limit and enumerator first
// and passes them as one object. Three ints and then six strings follow in a row; arguments
// exchanged within such a group compile without complaint. Minimum, maximum and default are stored
// as given and not checked against each other.
SRawModuleSliderDesc::SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value,
                                           int minimum, int maximum, int defaultValue, const QString& caption,
                                           const QString& lowLabel, const QString& highLabel,
                                           const QString& unit, const QString& gradient,
                                           const QString& toolTip)
    : SRawModuleValueFloatDesc(value.iItem, value.iMinImageSize, value.eValue), iMinimum(minimum),
      iMaximum(maximum), iDefault(defaultValue), strGradient(gradient), strCaption(caption),
      strLowLabel(lowLabel), strHighLabel(highLabel), strUnit(unit), strToolTip(toolTip)
{
}

// Same pattern as the slider, but with a complete style sheet in place of a gradient and without
// caption, end labels or unit. The style sheet comes before the tooltip; both are strings, so
// exchanging them would compile and put the style text into the tip.
SRawModuleSpinBoxDesc::SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value,
                                             int minimum, int maximum, int defaultValue,
                                             const QString& styleSheet, const QString& toolTip)
    : SRawModuleValueFloatDesc(value.iItem, value.iMinImageSize, value.eValue), iMinimum(minimum),
      iMaximum(maximum), iDefault(defaultValue), strStyleSheet(styleSheet), strToolTip(toolTip)
{
}

// The base is built from a bool value here, so ActivateValue reaches the list of bool values. The
// default is a bool and the parameter after it an int; the language converts either into the
// other, so exchanged arguments compile: 20 would become true and true would become 1. The
// parameter is stored unchanged as iParam.
SRawModuleCheckBoxDesc::SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value,
                                               bool defaultValue, int param, const QString& caption,
                                               const QString& toolTip)
    : SRawModuleValueBoolDesc(value.iItem, value.iMinImageSize, value.eValue), bDefault(defaultValue),
      iParam(param), strCaption(caption), strToolTip(toolTip)
{
}

// Turns each table row into one descriptor. All texts are resolved here, once, so a language
// change while the program runs does not reach the existing descriptors; they keep their strings
// until a new container is built.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    // Must be spelled exactly like the context in the QT_TRANSLATE_NOOP marks of the table. With
    // any other name the lookup would find nothing, and the source strings would appear in place
    // of the translations. Renaming the class does not change this literal.
    const char* context = "CRawModuleSliderDescContainer";
    // Rows are appended in table order and not sorted by item, so the container sees 30, 33, 34,
    // 31, 32, 35 at that point. Code that walks through the container must not expect rising item
    // numbers, and moving a row in the table moves its descriptor.
    for (const SSliderRow& r : kSliderRows)
    {
        // The order changes here: the row lists item, value and size limit, while this constructor
        // takes item, size limit and value. As all three are ints, writing them in the row's order
        // would compile and make the enumerator the size limit. Item 9, for instance, has to
        // arrive as 9, 500 and then its enumerator.
        const SRawModuleValueDesc<SRawModuleData::EValueFloat> value(r.item, r.minImageSize, r.value);
        // Each column is converted according to its kind: four texts are translated, the unit is
        // decoded as UTF-8 and the gradient is taken as Latin-1. For item 71 this gives the range
        // −1200 to 1200, default 0 and the unit ', with caption, both end labels and tooltip in
        // the user's language.
        Append(SRawModuleSliderDesc(value, r.minimum, r.maximum, r.defaultValue,
                                    Translated(context, r.caption), Translated(context, r.lowLabel),
                                    Translated(context, r.highLabel), QString::fromUtf8(r.unit),
                                    QString::fromLatin1(r.gradient), Translated(context, r.toolTip)));
    }
}

// Describes the three colour channels of the white balance. They differ only in item, value and
// border colour, so a small local table is enough.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    // Translated once and shared by the three spin boxes, which therefore show the same tip.
    const QString toolTip = tr("tooltip Raw Adjust Window Weißabgleich Farbe");
    // Unnamed local type, since the rows are needed only in this constructor. As with the slider
    // table, the initialisers go by position.
    const struct
    {
        // The numbers 1, 2 and 3 have to stay red, green and blue in this order:
        // CRawModuleColorPicker finds the boxes by item k + 1 and uses the results as the red,
        // green and blue parts of its swatch. Exchanging two of them would mix the wrong colour
        // without any error.
        int item;
        // The float value behind the channel, although the spin box edits it in whole numbers.
        int value;
        // Tints the frame of the box in the colour of its channel. It is inserted into the style
        // sheet as it stands, so it has to be a valid style sheet colour.
        const char* border;
    } rows[] = {{1, SRawModuleData::eWHITEBALANCE_RED, "#bf2f2f"},
                {2, SRawModuleData::eWHITEBALANCE_GREEN, "#1f6f1f"},
                {3, SRawModuleData::eWHITEBALANCE_BLUE, "#3f3fdf"}};
    // The size limit of −1 offers the boxes for every image. The range 0 to 255 fits the
    // components of a QColor, so the picker can pass the values on directly. With the default of
    // 255 in all three channels the picker mixes 255, 255, 255, which is white.
    for (const auto& r : rows)
        Append(SRawModuleSpinBoxDesc(
            SRawModuleValueDesc<SRawModuleData::EValueFloat>(r.item, -1, r.value), 0, 255, 255,
            QString::fromLatin1(kSpinBoxStyle).arg(QLatin1String(r.border)), toolTip));
}

// Describes the two check boxes one by one, as they differ in nearly every argument. Neither has a
// size limit, so both are offered whatever the image size.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    // Item 83 starts switched on. The bool enumerator goes last in the value description, behind
    // the limit of −1, as for the sliders.
    Append(SRawModuleCheckBoxDesc(
        SRawModuleValueDesc<SRawModuleData::EValueBool>(83, -1, SRawModuleData::eDISTORTION_AUTOFIT), true,
        20, tr("Automatisch einpassen"), tr("tooltip Raw Adjust Window DistortionAutofit")));
    // Item 97 starts switched off, so the panorama mode has to be chosen by the user. Its number
    // is the highest in use here; 98 is the first free one after it.
    Append(SRawModuleCheckBoxDesc(
        SRawModuleValueDesc<SRawModuleData::EValueBool>(97, -1, SRawModuleData::ePANORAMA_MODE), false, 15,
        tr("360-Grad Panorama-Modus"), tr("tooltip Raw Adjust Window PanoramaMode")));
}

// Builds the three descriptor containers at once, so after construction none of the pointers is
// null. Creating them translates their texts, which makes this the moment by which the translators
// must be in place. The unique_ptr members own the containers, whereas the optional QObject parent
// owns this object.
CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent)
    : QObject(parent), m_sliders(std::make_unique<CRawModuleSliderDescContainer>()),
      m_spinBoxes(std::make_unique<CRawModuleSpinBoxDescContainer>()),
      m_checkBoxes(std::make_unique<CRawModuleCheckBoxDescContainer>())
{
}

// Releases the containers in a fixed order, the reverse of the initialiser list above. Written
// out, the order does not depend on how the members are declared in the class. All of this happens
// before the QObject base is destroyed.
CRawModuleValueContainer::~CRawModuleValueContainer()
{
    // reset() deletes the container and leaves the pointer null, so the member's own destructor
    // has nothing left to do afterwards.
    m_checkBoxes.reset();
    m_spinBoxes.reset();
    // From here on no descriptor of this object exists any more. A pointer or reference to one
    // that was kept elsewhere is dangling, so controls that hold such a reference must be gone
    // before this object is destroyed.
    m_sliders.reset();
}
