#include "document/cropdata.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

void CAspectRatio::SetValues(float width, float height, ERatios ratio)
{
    m_eRatio = ratio;
    m_fWidth = ClampToRange(width, 1.0f, 999.99f);
    m_fHeight = ClampToRange(height, 1.0f, 999.99f);
}

SCropData::SCropData()
{
    rectCrop.Reset();
    oAspectRatio.m_fImageFactorWidth = 1.0f;
    oAspectRatio.m_fImageFactorHeight = 1.0f;
    Reset();
}

void SCropData::Reset()
{
    bCropped = false;
    rectCrop.SetEdges(0.0f, 0.0f, 1.0f, 1.0f);
    fRatio = -1.0f;
    fHelpLineFraction = -1.0f;
    bCenterMark = false;
    bCenterCrop = false;
    bHelpLinesFlipX = false;
    bHelpLinesFlipY = false;
    iHelpLineMode = 0;
    oAspectRatio.SetValues(-1.0f, -1.0f, 0);
    fScale = 1.0f;
    iScalePresetRow = -1;
    iSourceWidth = iSourceHeight = -1;
    iTargetWidth = iTargetHeight = -1;
    iUserWidth = iUserHeight = -1;
    bTextBottom = true;
    bTextBackground = false;
    bScaled = false;
    iTextSize = 1;
    strText.clear();
    strFont = QStringLiteral("Arial");
}

void CalcCropRectPixels(const SCropData* cropData, int width, int height, int* x1, int* x2, int* y1, int* y2,
                        int* cropWidth, int* cropHeight)
{
    const SCropData reset;
    const SCropData& crop = cropData ? *cropData : reset;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    int left = std::clamp(static_cast<int>(W * crop.rectCrop.topLeft.x.value), 0, std::max(0, width - 1));
    int right =
        std::clamp(static_cast<int>(W * crop.rectCrop.bottomRight.x.value), std::min(1, width), width);
    int top = std::clamp(static_cast<int>(H * crop.rectCrop.topLeft.y.value), 0, std::max(0, height - 1));
    int bottom =
        std::clamp(static_cast<int>(H * crop.rectCrop.bottomRight.y.value), std::min(1, height), height);

    const float r = crop.fRatio;
    if (r > 0.0f)
    {
        const float w = static_cast<float>(right - left), h = static_cast<float>(bottom - top);
        const float cx = static_cast<float>(left + right) * 0.5f;
        const float cy = static_cast<float>(top + bottom) * 0.5f;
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
        else if (h > 0.0f && r < w / h)
        {
            left = static_cast<int>(cx - r * h * 0.5f);
            right = static_cast<int>(r * h * 0.5f + cx);
        }
        else if (h > 0.0f && r > w / h)
        {
            top = static_cast<int>(cy - w * 0.5f / r);
            bottom = static_cast<int>(w * 0.5f / r + cy);
        }
        // Back into the image without changing the size, then clamped.
        auto shiftInto = [](int& low, int& high, int limit)
        {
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

void PaintCaption(QPainter* painter, const SCropData* cropData)
{
    if (!painter || !cropData || !painter->device()) return;
    const int w = painter->device()->width();
    const int h = painter->device()->height();
    if (w <= 0 || h <= 0) return;
    static const float divisors[] = {40.0f, 30.0f, 20.0f};
    if (cropData->iTextSize < 0 || cropData->iTextSize > 2) return;

    const float pointSize =
        std::max(static_cast<float>(std::min(w, h)) / divisors[cropData->iTextSize], 0.01f);
    const int margin = std::max(1, h / 20);
    const QRect textRect(0, margin, w, std::max(0, h - 2 * margin));
    const int alignment = Qt::AlignHCenter | (cropData->bTextBottom ? Qt::AlignBottom : Qt::AlignTop);

    painter->save();
    QFont font(cropData->strFont);
    font.setPointSizeF(pointSize);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(255, 255, 255, 255));
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawText(textRect, alignment, cropData->strText);
    painter->restore();
}
