/*
 * Paints the colour wheel of one layer and turns drags on it into edits of that layer's hue and
 * saturation range. The press and move handlers record the pointer and emit SigUpdate; a drag
 * changes the data only once ApplyDrag is called, and CreateBaseImage then shades the new
 * selection. Hit tests, drags and painting share the same mappings between saturation and radius
 * and between hue and angle, so a handle is grabbed where it is drawn. The background, the
 * unshaded wheel, the grey picture and the pixel memory are shared between wheels and live as long
 * as g_iInitCount is above zero.
 */
#include "tools/colourmodule/colorimage.h"

#include "engine/colourmodule/calc.h"
#include "helper/helpers.h"
#include "helper/imagebuffers.h"
#include "tools/colourmodule/colorcontrols.h"
#include "tools/colourmodule/colorlayer.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace ColorModule
{
namespace
{
const QColor kRingDark(31, 31, 31), kRingLight(63, 63, 63);
const QColor kHandle(159, 159, 159), kHandleDim(111, 111, 111), kHandleLit(255, 255, 255);
const QColor kBackgroundDark(23, 23, 23);

// Shared by all wheels; released when the last initialised wheel goes.
QImage* g_pBase = nullptr;
QImage* g_pBackground = nullptr;
// Holds the wheel of whichever layer drew it last, so each wheel keeps its own m_bGreyDone to know
// when to draw it again.
QImage* g_pGrey = nullptr;
// Pixel memory behind the m_Image of each wheel. The images only point into it, so it has to
// outlive them, and the shading of one layer overwrites that of another.
Helper::CARGB32Buffer g_Buffer;
// Counts the wheels whose m_bInitialised is set; CleanUp frees the shared pictures only when it
// reaches zero.
int g_iInitCount = 0;
int g_iExistCount = 0;

float Clamp01(float x)
{
    return ClampToRange(x, 0.0f, 1.0f);
}

float Wrap01(float x)
{
    return WrapToRange(x, 0.0f, 1.0f, true);
}

float Wrap360(float a)
{
    return WrapToRange(a, 0.0f, 360.0f, true);
}

// Forward hue distance from a to b (across red when b lies below a).
float HueDistance(float a, float b)
{
    // From 0.9 to 0.1 this is 0.1 + 1 - 0.9 = 0.2, while from 0.1 to 0.9 it is 0.8; the order of
    // the arguments matters.
    return Clamp01(b + (b < a ? 1.0f : 0.0f) - a);
}

QColor Mix(const QColor& a, const QColor& b, float t)
{
    // Rounds each channel to the nearest step; t = 0 gives a and t = 1 gives b.
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}
} // namespace

CColorImage::CColorImage(CColorLayer* layer, QWidget* parent) : GUI::CBaseLabel(parent), m_pLayer(layer)
{
    // The fixed side gives all wheels pictures of equal size, which is what lets them share one
    // base image, background and buffer.
    setFixedSize(kSide, kSide);
    // Without tracking, Qt sends move events only while a button is held, and the handles would
    // not light up on hover.
    setMouseTracking(true);
    ++g_iExistCount;
    if (!m_bInitialised)
    {
        ++g_iInitCount;
        std::printf("ColorModule::CColorImage::CColorImage() - Init count: %d\n", g_iInitCount);
        m_bMouseOver = false;
        m_MousePos = QPointF();
        m_iHover = m_iDrag = eNONE;
        m_bInitialised = true;
    }
}

CColorImage::~CColorImage()
{
    g_iExistCount = std::max(0, g_iExistCount - 1);
    if (m_bInitialised)
    {
        // The count drops before CleanUp runs, because CleanUp reads it to find out whether other
        // wheels still need the shared pictures.
        g_iInitCount = std::max(0, g_iInitCount - 1);
        std::printf("ColorModule::CColorImage::~CColorImage() - Init count: %d\n", g_iInitCount);
        CleanUp();
        m_bInitialised = false;
    }
}

void CColorImage::CleanUp()
{
    std::printf("ColorModule::CColorImage::CleanUp()\n");
    // Let go of the image before the buffer it points into is destroyed below.
    m_Image = QImage();
    if (g_iInitCount > 0) return;
    if (g_pBase || g_pBackground || g_pGrey || g_Buffer.GetData())
    {
        g_Buffer.Destroy();
        delete g_pBase;
        delete g_pBackground;
        delete g_pGrey;
        g_pBase = g_pBackground = g_pGrey = nullptr;
        std::printf("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.\n");
    }
    else
        std::printf("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources.\n");
}

bool CColorImage::SharedResourcesExist()
{
    return g_pBase || g_pBackground || g_pGrey || g_Buffer.GetData();
}

int CColorImage::InitCount()
{
    return g_iInitCount;
}

SColorLayerData& CColorImage::Data() const
{
    // Hands out the layer's own record, not a copy, so the setters below change the layer
    // directly.
    return m_pLayer->Data();
}

// ---- geometry ----

QPointF CColorImage::Centre() const
{
    return QPointF(width() / 2, height() / 2);
}

float CColorImage::Radius() const
{
    // On the 322 pixel widget this is 161 - 6 = 155; the margin leaves room for the ring and the
    // pen width.
    return static_cast<float>(RoundToInt(std::min(width(), height()) / 2.0f) - 6);
}

int CColorImage::Square() const
{
    return std::min(width(), height());
}

float CColorImage::SatToRadius(float s) const
{
    const float R = Radius();
    // Saturation below 0.1 has no place on the wheel: 0.1 lies on the inner ring at radius 50 and
    // 1.0 on the outer one at 155. For 0.55, t is 0.5 and the radius 102.5.
    const float t = std::max(Clamp01(s) - 0.1f, 0.0f) / 0.9f;
    return ClampToRange(kInner + Clamp01(t) * (R - kInner), kInner, R);
}

float CColorImage::RadiusToSat(float r) const
{
    const float R = Radius();
    // Inverse of SatToRadius. A wheel no larger than the inner ring would divide by zero or less,
    // so it yields t = 0 and saturation 0.1.
    const float t = R > kInner ? std::max(ClampToRange(r, kInner, R) - kInner, 0.0f) / (R - kInner) : 0.0f;
    return ClampToRange(0.1f + 0.9f * Clamp01(t), 0.1f, 1.0f);
}

float CColorImage::HueToAngle(float h)
{
    // Hue runs clockwise while Qt angles run counter-clockwise, so a higher hue has a smaller
    // angle: hue 0 gives 90 degrees and hue 0.5 gives 270.
    return Wrap360(450.0f - h * 360.0f);
}

float CColorImage::AngleToHue(float a)
{
    return Clamp01(Wrap360(450.0f - a) / 360.0f);
}

QLineF CColorImage::CentreLine() const
{
    const SColorLayerData& d = Data();
    // Going half the forward distance from hueFrom keeps the middle right across red: 0.9 to 0.1
    // gives 0.9 + 0.1, which is red, where a plain average would give 0.5.
    const float centreHue = Wrap01(d.hueFrom + HueDistance(d.hueFrom, d.hueTo) * 0.5f);
    // Starts one pixel long because setAngle and setLength have no effect on a line of zero
    // length.
    QLineF line(Centre(), Centre() + QPointF(1.0, 0.0));
    line.setAngle(HueToAngle(centreHue));
    line.setLength(SatToRadius((d.satFrom + d.satTo) * 0.5f));
    return line;
}

// ---- edits ----

bool CColorImage::SetHueFrom(float h)
{
    SColorLayerData& d = Data();
    h = Clamp01(h);
    // Since h + dist is hueTo, the corrections below are offsets from hueTo. With hueTo 0.4,
    // dragging to 0.45 gives dist 0.95 and lands on 0.35; dragging to 0.8 gives dist 0.6 and lands
    // on 0.9, half a turn before hueTo. The limit of 0.75 tells a boundary that passed the other
    // from one that was pulled too wide.
    const float dist = HueDistance(h, Clamp01(d.hueTo));
    // The range stays between 0.05 and 0.5 wide; a boundary dragged past the other stops 0.05 before it.
    if (dist > 0.75f)
        h = Wrap01(h + dist - 1.05f);
    else if (dist > 0.5f)
        h = Wrap01(h + dist - 0.5f);
    else if (dist < 0.05f)
        h = Wrap01(h + dist - 1.05f);
    if (h == d.hueFrom) return false;
    d.hueFrom = Clamp01(h);
    d.UpdateCentres();
    return true;
}

bool CColorImage::SetHueTo(float h)
{
    SColorLayerData& d = Data();
    h = Clamp01(h);
    // Mirror of SetHueFrom: h - dist is hueFrom, so the corrections count forward from it. With
    // hueFrom 0.2, dragging to 0.15 gives dist 0.95 and lands on 0.25.
    const float dist = HueDistance(Clamp01(d.hueFrom), h);
    if (dist > 0.75f)
        h = Wrap01(h - dist + 1.05f);
    else if (dist > 0.5f)
        h = Wrap01(h - dist + 0.5f);
    else if (dist < 0.05f)
        h = Wrap01(h - dist + 1.05f);
    if (h == d.hueTo) return false;
    d.hueTo = Clamp01(h);
    d.UpdateCentres();
    return true;
}

bool CColorImage::SetSatFrom(float s)
{
    SColorLayerData& d = Data();
    // Order-tolerant: with saturation-to below 0.3 the upper bound lies below 0.1.
    s = ClampToRange(s, 0.1f, std::max(d.satTo - 0.2f, 0.0f));
    if (s == d.satFrom) return false;
    // The second clamp lifts the value back to 0.1 when satTo lies so low that the bound above
    // fell below it.
    d.satFrom = ClampToRange(s, 0.1f, 1.0f);
    d.UpdateCentres();
    return true;
}

bool CColorImage::SetSatTo(float s)
{
    SColorLayerData& d = Data();
    // Keeps the range at least 0.2 wide unless it meets the top: with satFrom 0.5 the lowest
    // result is 0.7, with satFrom 0.9 it is 1.0.
    s = ClampToRange(s, std::min(d.satFrom + 0.2f, 1.0f), 1.0f);
    if (s == d.satTo) return false;
    d.satTo = ClampToRange(s, 0.1f, 1.0f);
    d.UpdateCentres();
    return true;
}

bool CColorImage::MoveSelection(float h, float s)
{
    SColorLayerData& d = Data();
    const SColorLayerData before = d;
    const float halfHue = HueDistance(d.hueFrom, d.hueTo) * 0.5f;
    const float halfSat = Clamp01(d.satTo - d.satFrom) * 0.5f;
    // The middle stops early enough that neither end is cut off and the width survives. A range
    // from 0.4 to 0.8 has halfSat 0.2, so its middle may go from 0.3 to 0.8.
    s = ClampToRange(s, halfSat + 0.1f, 1.0f - halfSat);
    d.satFrom = ClampToRange(s - halfSat, 0.1f, 1.0f);
    d.satTo = ClampToRange(s + halfSat, 0.1f, 1.0f);
    // Hue has no ends, so the range is wrapped round red instead of being stopped like the
    // saturation.
    d.hueFrom = Clamp01(Wrap01(h - halfHue));
    d.hueTo = Clamp01(Wrap01(h + halfHue));
    d.UpdateCentres();
    return d.hueFrom != before.hueFrom || d.hueTo != before.hueTo || d.satFrom != before.satFrom ||
           d.satTo != before.satTo;
}

// ---- hit tests ----

bool CColorImage::InHueSector(const QPointF& point) const
{
    const QLineF line(Centre(), point);
    // The exact centre has no direction, so it belongs to no sector.
    if (line.length() <= 0.0) return false;
    const float to = HueToAngle(Data().hueTo), from = HueToAngle(Data().hueFrom);
    // Both angles are measured counter-clockwise from hueTo, which has the smaller angle. With
    // hues 0.1 and 0.2 the lines stand at 54 and 18 degrees; a point at 30 gives 12 <= 36 and is
    // inside, one at 60 gives 42 and is outside.
    return Wrap360(static_cast<float>(line.angle()) - to) <= Wrap360(from - to);
}

bool CColorImage::OnHueLine(const QPointF& point, float hue) const
{
    const double a = qDegreesToRadians(static_cast<double>(HueToAngle(hue)));
    // The sine is negated because widget coordinates grow downwards while angles turn
    // counter-clockwise.
    const QPointF u(std::cos(a), -std::sin(a)), v = point - Centre();
    // Splits the point into its distance along the line and its distance to the side. A negative
    // value along means the opposite half of the wheel, which the lower limit in the return rules
    // out.
    const double along = v.x() * u.x() + v.y() * u.y();
    const double across = std::fabs(v.x() * u.y() - v.y() * u.x());
    return along >= kInner && along <= Radius() + kTolerance && across <= kTolerance;
}

int CColorImage::HitTest(const QPointF& point) const
{
    const SColorLayerData& d = Data();
    const float dist = static_cast<float>(QLineF(Centre(), point).length());
    const bool sector = InHueSector(point);
    const bool onLines = OnHueLine(point, d.hueFrom) || OnHueLine(point, d.hueTo);
    // The arcs are tested first but give way to the hue lines, so a corner where both meet always
    // drags the hue line.
    if (sector && !onLines && std::fabs(dist - SatToRadius(d.satFrom)) <= kTolerance) return eSAT_FROM;
    if (sector && !onLines && std::fabs(dist - SatToRadius(d.satTo)) <= kTolerance) return eSAT_TO;
    if (OnHueLine(point, d.hueFrom)) return eHUE_FROM;
    if (OnHueLine(point, d.hueTo)) return eHUE_TO;
    if (sector && dist >= SatToRadius(d.satFrom) && dist <= SatToRadius(d.satTo)) return eINSIDE;
    return eNONE;
}

bool CColorImage::UpdateHover()
{
    const int before = m_iHover;
    // While a drag runs the hover stays on the dragged kind, even if the pointer slips off the
    // handle. Outside the widget without a drag it falls back to eNONE.
    if (m_iDrag == eNONE && m_bMouseOver)
        m_iHover = HitTest(m_MousePos);
    else
        m_iHover = m_iDrag;
    return m_iHover != before;
}

bool CColorImage::ApplyDrag()
{
    if (m_iDrag == eNONE) return false;
    QLineF line(Centre(), m_MousePos);
    if (line.length() <= 0.0) return false;
    // Angle between pointer and selection middle, brought back across the zero direction: 350
    // against 10 degrees gives 340, then -20. Only the saturation cases use it.
    float d = static_cast<float>(line.angle() - CentreLine().angle());
    if (d < -90.0f) d += 360.0f;
    if (d > 90.0f) d -= 360.0f;
    const float length = static_cast<float>(line.length());
    auto turn = [&line](float by) { line.setAngle(line.angle() + by); };
    switch (m_iDrag)
    {
    case eHUE_FROM:
        // Inside the inner ring a tiny movement swings the angle widely, so hue drags pause there.
        if (length <= kInner) return false;
        // The hueFrom line stands m_fHalfHue counter-clockwise of the middle, so the bracket is
        // how far beside the line the press was. With the middle at 90, half 30 and a press at
        // 122, it is 2; a pointer at 132 then puts the line at 130, without a jump at the start.
        turn(-(m_fAngleOffset - m_fHalfHue));
        break;
    case eHUE_TO:
        if (length <= kInner) return false;
        turn(-(m_fAngleOffset + m_fHalfHue));
        break;
    case eSAT_FROM:
        // Arc drags count only near the sector, up to 20 degrees beyond its edges.
        if (std::fabs(d) >= m_fHalfHue + 20.0f) return false;
        // The satFrom arc lies m_fHalfSat inside the middle radius, so this removes the distance
        // between press and arc, as the hue cases do with the angle.
        line.setLength(length - (m_fLengthOffset + m_fHalfSat));
        break;
    case eSAT_TO:
        if (std::fabs(d) >= m_fHalfHue + 20.0f) return false;
        line.setLength(length - (m_fLengthOffset - m_fHalfSat));
        break;
    default:
        if (length <= kInner) return false;
        // The whole selection keeps the grabbed point under the pointer, so both offsets are taken
        // off in full.
        turn(-m_fAngleOffset);
        line.setLength(length - m_fLengthOffset);
        break;
    }
    line.setLength(ClampToRange(static_cast<float>(line.length()), kInner, Radius()));
    const float s = RadiusToSat(static_cast<float>(line.length()));
    const float h = AngleToHue(static_cast<float>(line.angle()));
    switch (m_iDrag)
    {
    case eHUE_FROM:
        return SetHueFrom(h);
    case eHUE_TO:
        return SetHueTo(h);
    case eSAT_FROM:
        return SetSatFrom(s);
    case eSAT_TO:
        return SetSatTo(s);
    default:
        return MoveSelection(h, s);
    }
}

// ---- mouse ----

void CColorImage::mousePressEvent(QMouseEvent* event)
{
    m_bMouseOver = true;
    m_MousePos = event->position();
    // Has to run before the drag kind is taken, since the pointer may have been pressed where no
    // move event came first.
    UpdateHover();
    m_iDrag = m_iHover;
    const SColorLayerData& d = Data();
    const QLineF centre = CentreLine(), press(Centre(), m_MousePos);
    m_fAngleOffset = static_cast<float>(press.angle() - centre.angle());
    m_fLengthOffset = static_cast<float>(press.length() - centre.length());
    // In degrees, to match QLineF angles: a hue range 0.2 wide gives 36.
    m_fHalfHue = HueDistance(d.hueFrom, d.hueTo) * 0.5f * 360.0f;
    // In pixels, using the slope of SatToRadius: a range from 0.4 to 0.8 gives 0.2 / 0.9 * 105,
    // about 23.3.
    m_fHalfSat = Clamp01(d.satTo - d.satFrom) * 0.5f / 0.9f * (Radius() - kInner);
    emit SigUpdate(0);
}

void CColorImage::mouseMoveEvent(QMouseEvent* event)
{
    m_bMouseOver = true;
    m_MousePos = event->position();
    if (m_iDrag == eNONE)
        emit SigUpdate(0);
    else
        emit SigUpdate(m_pLayer->List() && !m_pLayer->List()->Realtime() ? 16u : 115u);
}

void CColorImage::mouseReleaseEvent(QMouseEvent*)
{
    m_iDrag = eNONE;
    // Sent after each release, so a drag that sent only 16 because Realtime is off still ends with
    // the full 115.
    emit SigUpdate(115);
}

void CColorImage::leaveEvent(QEvent*)
{
    m_MousePos = QPointF();
    m_bMouseOver = false;
    emit SigUpdate(0);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent*)
{
    bool changed = false;
    // The setter stands before the || so that it runs whatever changed holds. A double click opens
    // the grabbed arc to its limit, and inside the selection it opens both.
    if (m_iHover == eSAT_FROM || m_iHover == eINSIDE) changed = SetSatFrom(0.1f) || changed;
    if (m_iHover == eSAT_TO || m_iHover == eINSIDE) changed = SetSatTo(1.0f) || changed;
    if (changed) emit SigUpdate(115);
}

void CColorImage::showEvent(QShowEvent* event)
{
    // Another wheel may have drawn into the shared grey picture while this one was hidden.
    m_bGreyDone = false;
    GUI::CBaseLabel::showEvent(event);
}

// ---- pictures ----

bool CColorImage::CreateBackgroundImage()
{
    const int s = Square();
    if (s <= 0) return false;
    if (g_pBackground && g_pBackground->width() == s && g_pBackground->height() == s) return false;
    delete g_pBackground;
    g_pBackground = new QImage(s, s, QImage::Format_ARGB32);
    g_pBackground->fill(Qt::black);
    QPainter p(g_pBackground);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = Centre();
    const QColor light = GetBackgroundColorLight();
    auto disc = [&p, &c](const QColor& colour, double r)
    {
        p.setPen(QPen(colour, 1.0));
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
    };
    // The discs are painted from the outside in, each covering the middle of the one before: a
    // reaches the corner of the contents and b ends 10 pixels outside the wheel.
    const double a = QLineF(GetContentsRectF().topLeft(), c).length(), b = Radius() + 10.0;
    for (int i = 0; i < 32; ++i)
    {
        const float t = i / 32.0f;
        disc(Mix(light, kBackgroundDark, t * t),
             ClampToRange(static_cast<float>(a + t * (b - a)), static_cast<float>(b), static_cast<float>(a)));
    }
    disc(kBackgroundDark, b);
    for (int i = 0; i < 32; ++i)
    {
        const float t = i / 32.0f;
        // The same inside the inner ring, fading from dark at radius 40 to nearly light at 1.25.
        disc(Mix(kBackgroundDark, light, t), ClampToRange(40.0f - 40.0f * t, 0.0f, 40.0f));
    }
    return true;
}

bool CColorImage::CreateBaseImage()
{
    const int s = Square();
    if (s <= 0) return false;
    if (!g_pBase || g_pBase->width() != s || g_pBase->height() != s)
    {
        delete g_pBase;
        g_pBase = new QImage(s, s, QImage::Format_ARGB32);
        if (!FillColorWheelImage(*g_pBase, 6, kInner, 1.0f, 0.1f, 1.0f, true, false)) return false;
        std::printf("ColorModule::CColorImage(): Base color circle image generated.\n");
    }
    if (m_Image.width() != s || m_Image.height() != s)
    {
        if (g_Buffer.Size() != QSize(s, s))
        {
            g_Buffer.Destroy();
            g_Buffer.Create(QSize(s, s));
            std::printf("ColorModule::CColorImage(): Image buffer created.\n");
        }
        // Wraps the shared memory without owning it, so writing scan lines writes straight into
        // g_Buffer.
        m_Image = QImage(reinterpret_cast<uchar*>(g_Buffer.GetData()), s, s, QImage::Format_ARGB32);
        m_Image.fill(Qt::transparent);
        std::printf("ColorModule::CColorImage(): image object created.\n");
    }
    if (g_pBase->size() != m_Image.size()) return false;
    // Shade by the selection: selected colours full, the rest at half, all by the source value.
    const SColorLayerData& d = Data();
    // Source value 0 still leaves a quarter of the brightness, so the wheel stays readable; 0.6
    // gives 0.7.
    const float brightness = ClampToRange(0.75f * d.srcVal + 0.25f, 0.25f, 1.0f);
    const float outer = (Radius() + 2.0f) * (Radius() + 2.0f);
    const double middle = s / 2.0;
    for (int y = 0; y < s; ++y)
    {
        const QRgb* in = reinterpret_cast<const QRgb*>(g_pBase->constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(m_Image.scanLine(y));
        for (int x = 0; x < s; ++x)
        {
            const QRgb c = in[x];
            if (qAlpha(c) == 0)
            {
                out[x] = c;
                continue;
            }
            const double dx = x - middle, dy = y - middle, dist2 = dx * dx + dy * dy;
            // Compares squared distances to avoid a root per pixel. 2304 is 48 squared, two pixels
            // inside the inner ring, just as outer is two pixels beyond the wheel; pixels past
            // either limit stay unshaded.
            if (dist2 < 2304.0 || dist2 > outer)
            {
                out[x] = c;
                continue;
            }
            const float r = qRed(c) / 255.0f, g = qGreen(c) / 255.0f, b = qBlue(c) / 255.0f;
            const float value = std::max(r, std::max(g, b));
            const float w = MP_CM_GetSelectionWeight(r, g, b, d.hueFrom, d.hueTo, d.satFrom, d.satTo, value,
                                                     d.softness, d.invert ? 1 : 0, 0);
            // With weight 0.5 and brightness 0.7 this is 0.75 * 0.7 = 0.525, so a channel of 200
            // becomes 105.
            const float k = ClampToRange(0.5f * w + 0.5f, 0.5f, 1.0f) * brightness;
            out[x] = qRgba(RoundToInt(qRed(c) * k), RoundToInt(qGreen(c) * k), RoundToInt(qBlue(c) * k), 255);
        }
    }
    return true;
}

bool CColorImage::Rebuild()
{
    // Both calls are stored first; joined directly by ||, a new background would skip the base
    // image.
    const bool background = CreateBackgroundImage();
    const bool base = CreateBaseImage();
    m_bGreyDone = false;
    return background || base;
}

void CColorImage::PaintWheel(QPainter& p, bool direct)
{
    const SColorLayerData& d = Data();
    const QRectF contents = GetContentsRectF();
    const int s = Square();
    // Source mode replaces the old pixels along with their alpha, which the reused grey picture
    // needs for clearing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (direct)
    {
        p.fillRect(contents, Qt::black);
        if (g_pBackground && g_pBackground->width() == s) p.drawImage(0, 0, *g_pBackground);
    }
    else
        p.fillRect(contents, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_Image.width() == s && m_Image.height() == s) p.drawImage(0, 0, m_Image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = Centre();
    const double R = Radius();
    p.setBrush(Qt::NoBrush);
    for (const auto& [width, colour] : {std::pair{3.0, kRingDark}, std::pair{1.0, kRingLight}})
    {
        p.setPen(QPen(colour, width));
        p.drawEllipse(c, R, R);
        p.drawEllipse(c, kInner, kInner);
    }
    // Saturation guides.
    QPen guide(Qt::white, 1.0, Qt::DotLine);
    QColor guideColour(255, 255, 255);
    guideColour.setAlphaF(0.25f);
    guide.setColor(guideColour);
    p.setPen(guide);
    const double rFrom = SatToRadius(d.satFrom), rTo = SatToRadius(d.satTo);
    // Guides within 5 pixels of a ring are left out, as they would blur into it.
    if (rFrom > 55.0) p.drawEllipse(c, rFrom, rFrom);
    if (rTo < R - 5.0) p.drawEllipse(c, rTo, rTo);
    // Handles.
    auto hueLine = [&](float hue, int kind)
    {
        const double a = qDegreesToRadians(static_cast<double>(HueToAngle(hue)));
        const QPointF u(std::cos(a), -std::sin(a));
        const bool lit = m_iHover == kind;
        const QColor outerColour = lit ? kHandleLit : kHandleDim;
        const QColor middleColour = lit || m_iHover == eINSIDE ? kHandleLit : kHandle;
        const double radii[4] = {kInner, rFrom, rTo, R};
        const QColor colours[3] = {outerColour, middleColour, outerColour};
        for (int i = 0; i < 3; ++i)
        {
            p.setPen(QPen(colours[i], 3.0));
            p.drawLine(c + u * radii[i], c + u * radii[i + 1]);
        }
    };
    auto satArc = [&](double r, int kind)
    {
        const QColor colour = m_iHover == kind || m_iHover == eINSIDE ? kHandleLit : kHandle;
        p.setPen(QPen(colour, 3.0));
        // Starts at hueTo because drawArc turns counter-clockwise for a positive span; it counts
        // in sixteenths of a degree, so 36 degrees become 576.
        const double start = HueToAngle(d.hueTo), span = Wrap360(HueToAngle(d.hueFrom) - HueToAngle(d.hueTo));
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), RoundToInt(static_cast<float>(start * 16.0)),
                  RoundToInt(static_cast<float>(span * 16.0)));
    };
    // The handles of the hovered type are drawn last, so the lit one is not crossed by the others.
    if (m_iHover == eHUE_FROM || m_iHover == eHUE_TO)
    {
        satArc(rFrom, eSAT_FROM);
        satArc(rTo, eSAT_TO);
        hueLine(d.hueFrom, eHUE_FROM);
        hueLine(d.hueTo, eHUE_TO);
    }
    else if (m_iHover == eSAT_FROM || m_iHover == eSAT_TO)
    {
        hueLine(d.hueFrom, eHUE_FROM);
        hueLine(d.hueTo, eHUE_TO);
        satArc(rFrom, eSAT_FROM);
        satArc(rTo, eSAT_TO);
    }
    else
    {
        hueLine(d.hueFrom, eHUE_FROM);
        satArc(rFrom, eSAT_FROM);
        hueLine(d.hueTo, eHUE_TO);
        satArc(rTo, eSAT_TO);
    }
}

void CColorImage::paintEvent(QPaintEvent*)
{
    const QRectF contents = GetContentsRectF();
    if (contents.isEmpty()) return;
    // Covers a wheel that is painted before anything has built its pictures.
    if (!g_pBase || !g_pBackground || m_Image.isNull()) Rebuild();
    const bool direct = Data().active && isEnabled();
    if (direct)
    {
        QPainter p(this);
        PaintWheel(p, true);
        return;
    }
    const QSize size = contents.size().toSize();
    if (!g_pGrey || g_pGrey->size() != size)
    {
        delete g_pGrey;
        g_pGrey = new QImage(size, QImage::Format_ARGB32);
        m_bGreyDone = false;
    }
    if (!m_bGreyDone)
    {
        {
            // The inner block ends this painter before ConvertImageToGrey changes the pixels
            // underneath.
            QPainter g(g_pGrey);
            PaintWheel(g, false);
        }
        ConvertImageToGrey(*g_pGrey);
        m_bGreyDone = true;
        std::printf("ColorModule::CColorImage::paintEvent(): Greyscale image generated.\n");
    }
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(contents, Qt::black);
    // The background goes in unconverted, since the grey picture holds only the wheel on a
    // transparent ground.
    if (g_pBackground && g_pBackground->width() == Square()) p.drawImage(0, 0, *g_pBackground);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(contents.topLeft(), *g_pGrey);
}
} // namespace ColorModule
