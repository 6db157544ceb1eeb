#include "tools/colourmodule/colorimage.h"

#include "helper/helpers.h"
#include "tools/colourmodule/colorlayer.h"

#include <QPainter>
#include <QPainterPath>

namespace ColorModule
{
namespace
{
constexpr int kMargin = 6;

// Painter angle (degrees, counter-clockwise from 3 o'clock) of a hue: red at the top, hues turning
// clockwise, as the ring is drawn.
double HueAngle(float hue)
{
    return 90.0 - static_cast<double>(hue) * 360.0;
}
} // namespace

CColorImage::CColorImage(CColorLayer* layer, QWidget* parent) : QWidget(parent), m_pLayer(layer)
{
    setFixedSize(kSide, kSide);
}

CColorImage::~CColorImage() = default;

bool CColorImage::UpdateHover()
{
    return false;
}

bool CColorImage::ApplyDrag()
{
    return false;
}

bool CColorImage::Rebuild()
{
    if (!m_Ring.isNull() && !m_bGreyStale) return false;
    m_Ring = QImage(kSide, kSide, QImage::Format_ARGB32);
    FillColorWheelImage(m_Ring, kMargin, 0.0f, 1.0f, 0.0f, 1.0f, true, false);
    m_bGreyStale = false;
    return true;
}

void CColorImage::paintEvent(QPaintEvent*)
{
    if (m_Ring.isNull()) Rebuild();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, m_Ring);
    const SColorLayerData& d = m_pLayer->Data();
    const QPointF centre(kSide / 2.0, kSide / 2.0);
    const double radius = kSide / 2.0 - kMargin;
    // The source range: the sector between the two hues and the two saturations.
    float width = WrapToRange(d.hueTo - d.hueFrom, 0.0f, 1.0f, true);
    if (width <= 0.0f) width = 1.0f;
    const double start = HueAngle(d.hueFrom), span = -static_cast<double>(width) * 360.0;
    const QRectF outer(centre.x() - radius * d.satTo, centre.y() - radius * d.satTo, 2 * radius * d.satTo,
                       2 * radius * d.satTo);
    const QRectF inner(centre.x() - radius * d.satFrom, centre.y() - radius * d.satFrom,
                       2 * radius * d.satFrom, 2 * radius * d.satFrom);
    QPainterPath sector;
    sector.arcMoveTo(outer, start);
    sector.arcTo(outer, start, span);
    sector.arcTo(inner, start + span, -span);
    sector.closeSubpath();
    p.setPen(QPen(d.active ? Qt::white : Qt::gray, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sector);
    // The destination colour as a small ring.
    const double a = qDegreesToRadians(HueAngle(d.dstHue));
    const QPointF dst(centre.x() + std::cos(a) * radius * d.dstSat,
                      centre.y() - std::sin(a) * radius * d.dstSat);
    p.setPen(QPen(Qt::black, 2.0));
    p.drawEllipse(dst, 6.0, 6.0);
    p.setPen(QPen(Qt::white, 1.0));
    p.drawEllipse(dst, 7.5, 7.5);
}
} // namespace ColorModule
