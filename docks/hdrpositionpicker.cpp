#include "docks/hdrpositionpicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

HDRPositionPicker::HDRPositionPicker(int mode, const QString& caption, QWidget* parent, int category)
    : QWidget(parent), m_iCategory(category)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Geometry pickers show no caption.
    if (mode != eGEOMETRY)
    {
        m_pCaptionLabel = new QLabel(caption, this);
        m_pCaptionLabel->setStyleSheet(QStringLiteral("font-size: 11px;"));
        layout->addWidget(m_pCaptionLabel);
    }
    m_iMode = mode;
}

HDRPositionPicker::~HDRPositionPicker() = default;

void HDRPositionPicker::setStoredPoint(f32 x, f32 y, int index)
{
    if (index < 0 || index >= kPoints) return;
    m_aStoredPoints[2 * index] = x;
    m_aStoredPoints[2 * index + 1] = y;
}

void HDRPositionPicker::refreshPoints(bool redraw)
{
    m_aPoints = m_aStoredPoints;
    if (redraw) update();
}

void HDRPositionPicker::setSplinePreset(int category, int preset)
{
    m_iCategory = category;
    m_iPreset = preset;
}

void HDRPositionPicker::setStoredColorF(f32 r, f32 g, f32 b)
{
    auto step = [](f32 v)
    { return static_cast<f32>(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f)) / 255.0f; };
    m_aStoredPoints[2] = step(r);
    m_aStoredPoints[3] = step(g);
    m_aStoredPoints[4] = step(b);
}

void HDRPositionPicker::getPoints(f32* out) const
{
    std::copy(m_aPoints.begin(), m_aPoints.end(), out);
}

void HDRPositionPicker::getStoredPoints(f32* out) const
{
    std::copy(m_aStoredPoints.begin(), m_aStoredPoints.end(), out);
}
