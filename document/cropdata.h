#pragma once

// The crop and caption record of the crop window, and what the writers make of it: the pixel
// rectangle and the caption glyphs. It lives below the windows because the image writer reads it.

#include "helper/helpers.h"

#include <QString>

class QPainter;

// The chosen width-to-height ratio preset of the crop window.
class CAspectRatio
{
public:
    // The presets 0 to 71; 0 is free, 1 the image's own ratio, 2 a ratio the user types.
    using ERatios = int;

    // Stores the preset and its two parts, each clamped to [1.0, 999.99].
    void SetValues(float width, float height, ERatios ratio);

    ERatios m_eRatio = 0;
    float m_fImageFactorWidth = 1.0f;
    float m_fImageFactorHeight = 1.0f;
    float m_fWidth = -1.0f;
    float m_fHeight = -1.0f;
};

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

// Draws the record's caption in opaque white onto the painter's whole device (no background box);
// the rest of the device keeps what the caller put there. The font grows with the device's smaller
// side, so a caption painted on a halved canvas is halved too.
void PaintCaption(QPainter* painter, const SCropData* cropData);
