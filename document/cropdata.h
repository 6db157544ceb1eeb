#pragma once

// The crop and caption record of the crop window, and what the writers make of it: the pixel
// rectangle and the caption glyphs. It lives below the windows because the image writer reads it.

#include "helper/helpers.h"

#include <QMetaType>
#include <QString>

class QPainter;

// The chosen width-to-height ratio preset of the crop window.
class CAspectRatio
{
public:
    // The presets; 0 is free, 1 the image's own ratio, 2 a ratio the user types. An "_UP" preset is
    // the upright variant of the one before it.
    enum ERatios : int
    {
        eFREE = 0,
        eFREE_AB_FIXED,
        eFREE_AB,
        eFOTO_10x7,
        eFOTO_7x10,
        eFOTO_13x9,
        eFOTO_9x13,
        eFOTO_13x10,
        eFOTO_10x13,
        eFOTO_15x10,
        eFOTO_10x15,
        eFOTO_18x13,
        eFOTO_13x18,
        eFOTO_19x13,
        eFOTO_13x19,
        eFOTO_24x18,
        eFOTO_18x24,
        eFOTO_30x20,
        eFOTO_20x30,
        eMEDIUM_SMALLEST,
        eMEDIUM_SMALLEST_UP,
        eMEDIUM_CLASSIC,
        eMEDIUM_RECTANGULAR,
        eMEDIUM_RECTANGULAR_UP,
        eMEDIUM_LARGE,
        eMEDIUM_LARGE_UP,
        ePOCKET_FILM,
        ePOCKET_FILM_UP,
        eINSTAMATIC,
        eHALF_FRAME,
        eMINOX,
        eMINOX_UP,
        ePORTRAIT_2x1,
        ePORTRAIT_1x2,
        ePORTRAIT_3x2,
        ePORTRAIT_2x3,
        ePORTRAIT_4x3,
        ePORTRAIT_3x4,
        eDIN_A4,
        eDIN_A4_UP,
        eDIN_B4,
        eDIN_B4_UP,
        eDIN_C4,
        eDIN_C4_UP,
        eDIN_D4,
        eDIN_D4_UP,
        eGOLDEN_SECTION,
        eGOLDEN_SECTION_UP,
        ePOSTCARD,
        ePOSTCARD_UP,
        ePOSTCARD_LARGE,
        ePOSTCARD_LARGE_UP,
        ePOSTCARD_US,
        ePOSTCARD_US_UP,
        ePOSTCARD_US_LARGE,
        ePOSTCARD_US_LARGE_UP,
        eMONITOR_3x2,
        eMONITOR_2x3,
        eMONITOR_4x3,
        eMONITOR_3x4,
        eMONITOR_5x3,
        eMONITOR_3x5,
        eMONITOR_5x4,
        eMONITOR_4x5,
        eMONITOR_16x9,
        eMONITOR_9x16,
        eMONITOR_16x10,
        eMONITOR_10x16,
        eMONITOR_17x10,
        eMONITOR_10x17,
        eMONITOR_25x16,
        eMONITOR_16x25,
        eRATIO_COUNT
    };

    // Stores the preset and its two parts, each clamped to [1.0, 999.99].
    void SetValues(float width, float height, ERatios ratio);
    // The preset's parts from the table (preset 1: the image factors). A number outside the table
    // leaves both parts at -1 and keeps the preset.
    void Set(ERatios ratio);

    ERatios m_eRatio = eFREE;
    float m_fImageFactorWidth = 1.0f;
    float m_fImageFactorHeight = 1.0f;
    float m_fWidth = -1.0f;
    float m_fHeight = -1.0f;
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)

// One row of the ratio table. The label is the untranslated source text: group key, size text and
// upright mark joined by "___SPACE___", each translated on its own when a list is filled.
struct SAspectRatioPreset
{
    float width;
    float height;
    const char* label;
    // A list shows a separator line before this preset.
    bool separatorBefore;
};

// The table row of a preset, nullptr outside 0 .. eRATIO_COUNT - 1.
const SAspectRatioPreset* AspectRatioPreset(int ratio);

struct SCropData
{
    SCropData();
    // Every member back to the whole image, no ratio, no help lines, no caption, no target size.
    void Reset();

    bool bCropped = false;
    // Edges as fractions of the image, each clamped into [0, 1].
    SBoundedRect rectCrop;
    // Width / height; 0 or less is free.
    float fRatio = -1.0f;
    float fHelpLineFraction = -1.0f;
    bool bCenterMark = false;
    bool bCenterCrop = false;
    bool bHelpLinesFlipX = false;
    bool bHelpLinesFlipY = false;
    int iHelpLineMode = 0;
    CAspectRatio oAspectRatio;
    bool bTextBottom = true;
    bool bTextBackground = false;
    bool bScaled = false;
    float fScale = 1.0f;
    int iScalePresetRow = -1;
    int iSourceWidth = -1;
    int iSourceHeight = -1;
    int iTargetWidth = -1;
    int iTargetHeight = -1;
    int iUserWidth = -1;
    int iUserHeight = -1;
    // 0 small, 1 medium, 2 large.
    int iTextSize = 1;
    QString strText;
    QString strFont = QStringLiteral("Arial");
};

struct SCropWindowResult
{
    SCropWindowResult() { CropData.Reset(); }

    bool bCancelled = true;
    SCropData CropData;
};

// The record's rectangle in pixels of a width × height image: left x1 and top y1 inclusive, right
// x2 and bottom y2 exclusive, fitted about its centre to the record's ratio when one is set. Null
// outputs are skipped.
void CalcCropRectPixels(const SCropData* cropData, int width, int height, int* x1, int* x2, int* y1, int* y2,
                        int* cropWidth, int* cropHeight);

// Lays out and draws the record's caption into rect: the font grows with the rectangle's smaller
// side, so a preview on screen and the saved caption share their proportions. With background (and
// the record's box switched on) a half-transparent grey box goes behind the text. The painter's
// state is kept.
void DrawCaption(QPainter* painter, const CBoundedRect& rect, const SCropData& cropData, bool withBackground);

// The caption in opaque white over the painter's whole device, never with the box; the rest of the
// device keeps what the caller put there. The image writer takes its glyph mask from here.
void PaintCaption(QPainter* painter, const SCropData* cropData);
