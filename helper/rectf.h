#pragma once

#include <QMetaType>

namespace Helper
{
// A rectangle in relative coordinates (0..1 of an image): the visible part of a zoomed view.
class CRectF
{
public:
    CRectF() = default;
    CRectF(double x, double y, double width, double height)
        : m_dX(x), m_dY(y), m_dWidth(width), m_dHeight(height)
    {
    }

    double X() const { return m_dX; }
    double Y() const { return m_dY; }
    double Width() const { return m_dWidth; }
    double Height() const { return m_dHeight; }
    void Set(double x, double y, double width, double height)
    {
        m_dX = x;
        m_dY = y;
        m_dWidth = width;
        m_dHeight = height;
    }
    bool operator==(const CRectF& other) const = default;

private:
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};
} // namespace Helper

Q_DECLARE_METATYPE(Helper::CRectF)
