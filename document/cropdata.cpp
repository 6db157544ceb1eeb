/*
 * Holds the aspect ratio presets and crop defaults, converts a crop into pixels and paints the
 * caption. CAspectRatio::Set looks up a preset through AspectRatioPreset and stores it through
 * SetValues, which clamps it. CalcCropRectPixels reads the crop rectangle, kept as fractions of
 * the image, and then narrows it to the wanted ratio. PaintCaption covers the whole device and
 * leaves the drawing to DrawCaption, which takes text, font and position from the same SCropData.
 */
#include "document/cropdata.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
// Adjacent string literals are joined, so ASPECT("Foto", "(10 x 7)") yields
// "ItemDesc_Aspect_Foto___SPACE___(10 x 7)".
#define ASPECT(group, size) "ItemDesc_Aspect_" group "___SPACE___" size
#define ASPECT_UP(group, size) "ItemDesc_Aspect_" group "___SPACE___" size "___SPACE___(hoch)"
// Width, height, label, separator before. Preset 0 passes -1 (clamped to 1) and preset 1 the image
// factors, which Set fills in.
const SAspectRatioPreset kAspectRatios[CAspectRatio::eRATIO_COUNT] = {
    {-1.0f, -1.0f, "ItemDesc_Aspect_Free", false},
    {1.0f, 1.0f, "ItemDesc_Aspect_Free_AB_Fixed", false},
    {1.0f, 1.0f, "ItemDesc_Aspect_Free_AB", false},
    {10.0f, 7.0f, ASPECT("Foto", "(10 x 7)"), true},
    {7.0f, 10.0f, ASPECT("Foto", "(7 x 10)"), false},
    {13.0f, 9.0f, ASPECT("Foto", "(13 x 9)"), false},
    {9.0f, 13.0f, ASPECT("Foto", "(9 x 13)"), false},
    {13.0f, 10.0f, ASPECT("Foto", "(13 x 10)"), false},
    {10.0f, 13.0f, ASPECT("Foto", "(10 x 13)"), false},
    {15.0f, 10.0f, ASPECT("Foto", "(15 x 10)"), false},
    {10.0f, 15.0f, ASPECT("Foto", "(10 x 15)"), false},
    {18.0f, 13.0f, ASPECT("Foto", "(18 x 13)"), false},
    {13.0f, 18.0f, ASPECT("Foto", "(13 x 18)"), false},
    {19.0f, 13.0f, ASPECT("Foto", "(19 x 13)"), false},
    {13.0f, 19.0f, ASPECT("Foto", "(13 x 19)"), false},
    {24.0f, 18.0f, ASPECT("Foto", "(24 x 18)"), false},
    {18.0f, 24.0f, ASPECT("Foto", "(18 x 24)"), false},
    {30.0f, 20.0f, ASPECT("Foto", "(30 x 20)"), false},
    {20.0f, 30.0f, ASPECT("Foto", "(20 x 30)"), false},
    {4.0f, 3.0f, "ItemDesc_Aspect_Mittelformat_Kleinst", true},
    {3.0f, 4.0f, "ItemDesc_Aspect_Mittelformat_Kleinst___SPACE___(hoch)", false},
    {6.0f, 6.0f, "ItemDesc_Aspect_Mittelformat_Klassisch", false},
    {7.0f, 6.0f, "ItemDesc_Aspect_Mittelformat_Rechteckig", false},
    {6.0f, 7.0f, "ItemDesc_Aspect_Mittelformat_Rechteckig___SPACE___(hoch)", false},
    {9.0f, 6.0f, "ItemDesc_Aspect_Mittelformat_Gross", false},
    {6.0f, 9.0f, "ItemDesc_Aspect_Mittelformat_Gross___SPACE___(hoch)", false},
    {17.0f, 13.0f, "ItemDesc_Aspect_Pocket_Film", true},
    {13.0f, 17.0f, "ItemDesc_Aspect_Pocket_Film___SPACE___(hoch)", false},
    {28.0f, 28.0f, "ItemDesc_Aspect_Instamatic_Filme", false},
    {24.0f, 24.0f, "ItemDesc_Aspect_Kleinbild_Halbformate", false},
    {11.0f, 8.0f, "ItemDesc_Aspect_Minox_Filme", false},
    {8.0f, 11.0f, "ItemDesc_Aspect_Minox_Filme___SPACE___(hoch)", false},
    {2.0f, 1.0f, ASPECT("Portraet", "2:1"), true},
    {1.0f, 2.0f, ASPECT("Portraet", "1:2"), false},
    {3.0f, 2.0f, ASPECT("Portraet", "3:2"), false},
    {2.0f, 3.0f, ASPECT("Portraet", "2:3"), false},
    {4.0f, 3.0f, ASPECT("Portraet", "4:3"), false},
    {3.0f, 4.0f, ASPECT("Portraet", "3:4"), false},
    {29.7f, 21.0f, "ItemDesc_Aspect_Din_A4", true},
    {21.0f, 29.7f, "ItemDesc_Aspect_Din_A4___SPACE___(hoch)", false},
    {35.3f, 25.0f, "ItemDesc_Aspect_Din_B4", false},
    {25.0f, 35.3f, "ItemDesc_Aspect_Din_B4___SPACE___(hoch)", false},
    {32.4f, 22.9f, "ItemDesc_Aspect_Din_C4", false},
    {22.9f, 32.4f, "ItemDesc_Aspect_Din_C4___SPACE___(hoch)", false},
    {27.2f, 19.2f, "ItemDesc_Aspect_Din_D4", false},
    {19.2f, 27.2f, "ItemDesc_Aspect_Din_D4___SPACE___(hoch)", false},
    {16.18f, 10.0f, "ItemDesc_Aspect_Goldener_Schnitt", true},
    {10.0f, 16.18f, "ItemDesc_Aspect_Goldener_Schnitt___SPACE___(hoch)", false},
    {14.8f, 10.0f, "ItemDesc_Aspect_Postkarte", true},
    {10.0f, 14.8f, "ItemDesc_Aspect_Postkarte___SPACE___(hoch)", false},
    {23.5f, 12.5f, "ItemDesc_Aspect_Postkarte_Gross", false},
    {12.5f, 23.5f, "ItemDesc_Aspect_Postkarte_Gross___SPACE___(hoch)", false},
    {15.24f, 10.16f, "ItemDesc_Aspect_Postkarte_US", false},
    {10.16f, 15.24f, "ItemDesc_Aspect_Postkarte_US___SPACE___(hoch)", false},
    {17.78f, 12.7f, "ItemDesc_Aspect_Postkarte_US_Gross", false},
    {12.7f, 17.78f, "ItemDesc_Aspect_Postkarte_US_Gross___SPACE___(hoch)", false},
    {3.0f, 2.0f, ASPECT("Monitor", "3:2"), true},
    {2.0f, 3.0f, ASPECT_UP("Monitor", "2:3"), false},
    {4.0f, 3.0f, ASPECT("Monitor", "4:3"), false},
    {3.0f, 4.0f, ASPECT_UP("Monitor", "3:4"), false},
    {5.0f, 3.0f, ASPECT("Monitor", "5:3"), false},
    {3.0f, 5.0f, ASPECT_UP("Monitor", "3:5"), false},
    {5.0f, 4.0f, ASPECT("Monitor", "5:4"), false},
    {4.0f, 5.0f, ASPECT_UP("Monitor", "4:5"), false},
    {16.0f, 9.0f, ASPECT("Monitor", "16:9"), false},
    {9.0f, 16.0f, ASPECT_UP("Monitor", "9:16"), false},
    {16.0f, 10.0f, ASPECT("Monitor", "16:10"), false},
    {10.0f, 16.0f, ASPECT_UP("Monitor", "10:16"), false},
    {17.0f, 10.0f, ASPECT("Monitor", "17:10"), false},
    {10.0f, 17.0f, ASPECT_UP("Monitor", "10:17"), false},
    {25.0f, 16.0f, ASPECT("Monitor", "25:16"), false},
    {16.0f, 25.0f, ASPECT_UP("Monitor", "16:25"), false},
};
#undef ASPECT
#undef ASPECT_UP
} // namespace

// The enum value is the index, so the rows of the table must keep the order of ERatios. Returns
// null outside the table; otherwise the pointer refers to static data and must not be freed.
const SAspectRatioPreset* AspectRatioPreset(int ratio)
{
    if (ratio < 0 || ratio >= CAspectRatio::eRATIO_COUNT) return nullptr;
    return &kAspectRatios[ratio];
}

void CAspectRatio::Set(ERatios ratio)
{
    // An unknown ratio leaves both sides at -1 and m_eRatio at its former value.
    m_fWidth = -1.0f;
    m_fHeight = -1.0f;
    const SAspectRatioPreset* preset = AspectRatioPreset(ratio);
    if (!preset) return;
    // This preset takes its sides from the image factors, so they must be set before the call; the
    // table row is not used.
    if (ratio == eFREE_AB_FIXED)
        SetValues(m_fImageFactorWidth, m_fImageFactorHeight, ratio);
    else
        SetValues(preset->width, preset->height, ratio);
}

// Each side is clamped by itself, so the proportion survives only if both values lie between 1 and
// 999.99. The -1 of the free preset ends up as 1.
void CAspectRatio::SetValues(float width, float height, ERatios ratio)
{
    m_eRatio = ratio;
    m_fWidth = ClampToRange(width, 1.0f, 999.99f);
    m_fHeight = ClampToRange(height, 1.0f, 999.99f);
}

SCropData::SCropData()
{
    rectCrop.Reset();
    // The image factors are set here and not in Reset, so a later Reset keeps those of the current
    // image.
    oAspectRatio.m_fImageFactorWidth = 1.0f;
    oAspectRatio.m_fImageFactorHeight = 1.0f;
    Reset();
}

void SCropData::Reset()
{
    bCropped = false;
    rectCrop.SetEdges(0.0f, 0.0f, 1.0f, 1.0f);
    // CalcCropRectPixels forces a ratio only when this is above 0, so -1 leaves the rectangle's
    // shape free.
    fRatio = -1.0f;
    fHelpLineFraction = -1.0f;
    bCenterMark = false;
    bCenterCrop = false;
    bHelpLinesFlipX = false;
    bHelpLinesFlipY = false;
    iHelpLineMode = 0;
    oAspectRatio.SetValues(-1.0f, -1.0f, CAspectRatio::eFREE);
    fScale = 1.0f;
    iScalePresetRow = -1;
    iSourceWidth = iSourceHeight = -1;
    iTargetWidth = iTargetHeight = -1;
    iUserWidth = iUserHeight = -1;
    bTextBottom = true;
    bTextBackground = false;
    bScaled = false;
    // Index into the divisors of DrawCaption, where 1 is the middle size.
    iTextSize = 1;
    strText.clear();
    strFont = QStringLiteral("Arial");
}

// x2 and y2 are exclusive, so cropWidth is x2 - x1. Any output pointer may be null.
void CalcCropRectPixels(const SCropData* cropData, int width, int height, int* x1, int* x2, int* y1, int* y2,
                        int* cropWidth, int* cropHeight)
{
    // A null cropData is treated as the reset state, which covers the whole image.
    const SCropData reset;
    const SCropData& crop = cropData ? *cropData : reset;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    // The first edge can reach at most the last pixel and the second at least 1. The inner max and
    // min keep the clamp bounds in order for a size of 0, since std::clamp is undefined when the
    // lower bound exceeds the upper.
    int left = std::clamp(static_cast<int>(W * crop.rectCrop.topLeft.x.value), 0, std::max(0, width - 1));
    int right =
        std::clamp(static_cast<int>(W * crop.rectCrop.bottomRight.x.value), std::min(1, width), width);
    int top = std::clamp(static_cast<int>(H * crop.rectCrop.topLeft.y.value), 0, std::max(0, height - 1));
    int bottom =
        std::clamp(static_cast<int>(H * crop.rectCrop.bottomRight.y.value), std::min(1, height), height);

    // Width divided by height. The rectangle is only ever made smaller, around its own centre.
    const float r = crop.fRatio;
    if (r > 0.0f)
    {
        const float w = static_cast<float>(right - left), h = static_cast<float>(bottom - top);
        const float cx = static_cast<float>(left + right) * 0.5f;
        const float cy = static_cast<float>(top + bottom) * 0.5f;
        // Near 1 the shorter side is used directly, without multiplying by r: 2400 x 1600 keeps
        // 1600 columns, from 400 to 2000.
        if (std::fabs(r - 1.0f) < 0.001f)
        {
            if (w > h)
            {
                left = static_cast<int>(cx - h * 0.5f);
                right = static_cast<int>(h * 0.5f + cx);
            }
            else if (w < h)
            {
                top = static_cast<int>(cy - w * 0.5f);
                bottom = static_cast<int>(w * 0.5f + cy);
            }
        }
        // A side longer than the ratio asks by less than a pixel is not too long: the ratio of a
        // whole 2400 x 1620 picture, held as a float, would otherwise cost it its last row.
        else if (h > 0.0f && r < w / h && w - r * h >= 1.0f)
        {
            // Too wide: the height stays. For 2400 x 1600 and r 1.25 the width becomes 2000, from
            // 200 to 2200.
            left = static_cast<int>(cx - r * h * 0.5f);
            right = static_cast<int>(r * h * 0.5f + cx);
        }
        else if (h > 0.0f && r > w / h && h - w / r >= 1.0f)
        {
            // Too tall: the width stays. For 2400 x 1600 and r 2 the height becomes 1200, from 200
            // to 1400.
            top = static_cast<int>(cy - w * 0.5f / r);
            bottom = static_cast<int>(w * 0.5f / r + cy);
        }
        // Back into the image without changing the size, then clamped.
        auto shiftInto = [](int& low, int& high, int limit)
        {
            // A range of -3 to 97 moves to 0 to 100 and so keeps its length.
            if (low < 0)
            {
                high -= low;
                low = 0;
            }
            if (high > limit)
            {
                low += limit - high;
                high = limit;
            }
            // Matters when the range is longer than limit: -10 to 110 with limit 100 becomes 0 to
            // 120, then -20 to 100, and is cut here to 0 to 100.
            low = std::clamp(low, 0, limit);
            high = std::clamp(high, 0, limit);
        };
        shiftInto(left, right, width);
        shiftInto(top, bottom, height);
    }

    if (x1) *x1 = left;
    if (x2) *x2 = right;
    if (y1) *y1 = top;
    if (y2) *y2 = bottom;
    if (cropWidth) *cropWidth = right - left;
    if (cropHeight) *cropHeight = bottom - top;
}

// Draws nothing for an empty rect or an unknown text size. The checks come before painter->save,
// so no return leaves a saved state behind.
void DrawCaption(QPainter* painter, const CBoundedRect& rect, const SCropData& cropData, bool withBackground)
{
    if (!painter || !painter->device()) return;
    const int w = std::max(0, rect.Right() - rect.Left());
    const int h = std::max(0, rect.Bottom() - rect.Top());
    if (w <= 0 || h <= 0) return;
    static const float divisors[] = {40.0f, 30.0f, 20.0f};
    if (cropData.iTextSize < 0 || cropData.iTextSize > 2) return;

    // The font follows the shorter side: 800 x 600 with size 1 gives 600 / 30 = 20 points. The
    // lower limit is there because QFont needs a point size above 0.
    const float pointSize =
        std::max(static_cast<float>(std::min(w, h)) / divisors[cropData.iTextSize], 0.01f);
    // A twentieth of the height stays free above and below, 30 pixels at height 600.
    const int margin = std::max(1, h / 20);
    // Cut to the device, so a rectangle larger than the painter's canvas lays out on what is visible.
    const QRect textRect(rect.Left(), rect.Top() + margin, std::min(w, painter->device()->width()),
                         std::max(0, std::min(h - 2 * margin, painter->device()->height())));
    // No word wrap flag is set, so lines break only where the text itself has line breaks.
    const int alignment = Qt::AlignHCenter | (cropData.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);

    painter->save();
    QFont font(cropData.strFont);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setPointSizeF(pointSize);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, false);

    if (withBackground && !cropData.strText.isEmpty() && cropData.bTextBackground)
    {
        // Measuring for the painter's device makes the box match the drawn text, since point sizes
        // depend on the device's resolution.
        const QFontMetrics metrics(font, painter->device());
        const QRect bounds = metrics.boundingRect(textRect, alignment, cropData.strText);
        // QRect's right and bottom are inclusive; the box keeps inside rect's exclusive edges.
        const int left = std::max(bounds.left() - RoundToInt(0.35f * pointSize), rect.Left());
        const int right = std::min(bounds.right() + 1 + RoundToInt(0.25f * pointSize), rect.Right());
        const int top = std::max(bounds.top() - RoundToInt(0.2f * pointSize), rect.Top());
        const int bottom = std::min(bounds.bottom() + 1 + RoundToInt(0.15f * pointSize), rect.Bottom());
        // Cutting the box to rect can leave nothing of it. At 20 points the padding is 7 left, 5
        // right, 4 above and 3 below.
        if (right > left && bottom > top)
        {
            // A pen would add an outline outside the computed box.
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(64, 64, 64, 128));
            // The half-transparent grey must blend with the picture; in Source mode it would
            // replace it.
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->drawRect(QRect(left, top, right - left, bottom - top));
        }
    }

    // The text comes after the box, which would otherwise dim it. The mode is set again because
    // the box may have changed it.
    painter->setPen(QColor(255, 255, 255, 255));
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawText(textRect, alignment, cropData.strText);
    painter->restore();
}

// Passes false for the background, so no box appears here even when bTextBackground is set.
void PaintCaption(QPainter* painter, const SCropData* cropData)
{
    if (!painter || !cropData || !painter->device()) return;
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    if (w <= 0 || h <= 0) return;
    CBoundedRect rect;
    rect.SetRanges({0, w}, {0, h});
    rect.Set(0, 0, w, h);
    DrawCaption(painter, rect, *cropData, false);
}
