#pragma once

// Small shared helpers of the windows, painters and tools: clamping, wrapping and rounding, point and
// rectangle tests, colour blending, marker drawing, text eliding, file copy and bounded value records.
// A value clamped between a and b is the median of the three, so the bounds may come in either order.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

// ---- Numbers ----

// The median of value, a and b: the one clamp of every bounded value, float or integer.
template <typename T> T MedianClamp(T value, T a, T b)
{
    return std::max(std::min(a, b), std::min(std::max(a, b), value));
}

inline float ClampToRange(float value, float a, float b)
{
    return MedianClamp(value, a, b);
}

inline int ClampIntToRange(int value, int a, int b)
{
    return MedianClamp(value, a, b);
}

// Halves round away from zero.
inline int RoundToInt(float x)
{
    return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f);
}

inline float RoundToDecimals(float x, int decimals)
{
    if (static_cast<unsigned>(decimals) > 8u) return x;
    if (decimals == 0) return static_cast<float>(RoundToInt(x));
    float scale = 1.0f;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0f;
    return static_cast<float>(RoundToInt(x * scale)) / scale;
}

inline float LogToBase(float base, float value)
{
    if (base > 1.0f && value >= 1.0f) return std::log(value) / std::log(base);
    return 0.0f;
}

inline bool IsNearlyEqual(float a, float b)
{
    return std::fabs(a - b) < 1.1920929e-6f;
}

inline bool IsInRange(int value, int low, int high)
{
    return low <= value && value <= high;
}

inline bool IsValidIndex(int index, int count)
{
    return 0 <= index && index < count;
}

inline float MaxF(float a, float b)
{
    return a > b ? a : b;
}

inline float AbsF(float x)
{
    return std::fabs(x);
}

inline float NormalizeToRange(float minimum, float maximum, float value)
{
    const float span = maximum - minimum;
    if (span <= 0.0f) return 0.0f;
    return ClampToRange((value - minimum) / span, 0.0f, 1.0f);
}

inline int LerpIntClamped(int a, int b, float t)
{
    return ClampIntToRange(RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t), a, b);
}

inline unsigned short LerpUShortClamped(unsigned short a, unsigned short b, float t)
{
    return static_cast<unsigned short>(LerpIntClamped(a, b, t));
}

// a at t = 0 and t = 1, b at t = 0.5.
inline int PingPongLerpInt(int a, int b, float t)
{
    t = ClampToRange(t, 0.0f, 1.0f);
    const float folded = t <= 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f);
    return LerpIntClamped(a, b, folded);
}

inline float CyclePhase(float value, float period, float offset)
{
    if (!(value > 0.0f && period > 0.0f)) return 0.0f;
    float phase = value / period;
    if (offset > 0.0f)
    {
        const float shifted = value / period + offset;
        phase = shifted - std::floor(shifted);
    }
    return ClampToRange(phase, 0.0f, 1.0f);
}

float WrapToRange(float value, float low, float high, bool highToLow);

// In [0, 360).
inline float WrapAngle360(float angle)
{
    return WrapToRange(angle, 0.0f, 360.0f, true);
}

int WrapIntToRange(int value, int low, int high);

inline int LayoutPixels(int pixels)
{
    return pixels;
}

// ---- Points, sizes and rectangles ----

inline float DistanceSquaredF(const QPointF& a, const QPointF& b)
{
    const float dx = static_cast<float>(b.x() - a.x());
    const float dy = static_cast<float>(b.y() - a.y());
    return dx * dx + dy * dy;
}

inline float DistanceF(const QPointF& a, const QPointF& b)
{
    return std::sqrt(DistanceSquaredF(a, b));
}

inline bool IsPointDifferent(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) > 1e-12 || std::fabs(a.y() - b.y()) > 1e-12;
}

// Degrees counter-clockwise on screen (y grows downwards), in [0, 360).
float AngleOfLineDeg(const QPointF& p, const QPointF& q);

// Both coordinates of the point are at least those of the other.
inline bool IsPointAtLeast(const QPoint& point, const QPoint& other)
{
    return point.x() >= other.x() && point.y() >= other.y();
}

inline bool IsPointInSize(const QPoint& point, const QSize& size)
{
    return point.x() >= 0 && point.x() <= size.width() - 1 && point.y() >= 0 &&
           point.y() <= size.height() - 1;
}

inline bool IsPointWithinSize(const QRect& rect, const QPoint& point)
{
    return rect.isValid() && point.x() < rect.width() && point.y() < rect.height();
}

inline bool FitsInRect(const QRect& rect, const QSize& size)
{
    return rect.isValid() && rect.width() >= size.width() && rect.height() >= size.height();
}

inline QPoint ClampPointToMax(const QSize& size, const QPoint& point)
{
    return QPoint(std::min(point.x(), size.width()), std::min(point.y(), size.height()));
}

inline QPoint ClampPointToMin(const QRect& rect, const QPoint& point)
{
    return QPoint(std::max(point.x(), rect.left()), std::max(point.y(), rect.top()));
}

inline QPoint ClampPointToRect(const QPoint& point, const QPoint& a, const QPoint& b)
{
    return QPoint(ClampIntToRange(point.x(), a.x(), b.x()), ClampIntToRange(point.y(), a.y(), b.y()));
}

inline QPointF ClampPointFToRect(const QPointF& point, const QPointF& a, const QPointF& b)
{
    auto clamp = [](double v, double p, double q)
    { return std::max(std::min(p, q), std::min(std::max(p, q), v)); };
    return QPointF(clamp(point.x(), a.x(), b.x()), clamp(point.y(), a.y(), b.y()));
}

inline QRect ClampRectToRect(const QRect& r, const QRect& bounds)
{
    return QRect(QPoint(ClampIntToRange(r.left(), bounds.left(), bounds.right()),
                        ClampIntToRange(r.top(), bounds.top(), bounds.bottom())),
                 QPoint(ClampIntToRange(r.right(), bounds.left(), bounds.right()),
                        ClampIntToRange(r.bottom(), bounds.top(), bounds.bottom())));
}

inline QSize PointFToSize(const QPointF& point, bool round)
{
    const float x = static_cast<float>(point.x());
    const float y = static_cast<float>(point.y());
    if (round) return QSize(RoundToInt(x), RoundToInt(y));
    return QSize(static_cast<int>(x), static_cast<int>(y));
}

QSizeF CropSizeToAspectF(const QSizeF& size, const QSizeF& aspect);
QSize CropSizeToAspect(const QSize& size, const QSize& aspect);

// ---- Colours, pixels and input ----

inline QColor LerpColor(const QColor& c1, const QColor& c2, float t)
{
    return QColor(LerpIntClamped(c1.red(), c2.red(), t), LerpIntClamped(c1.green(), c2.green(), t),
                  LerpIntClamped(c1.blue(), c2.blue(), t), LerpIntClamped(c1.alpha(), c2.alpha(), t));
}

inline QColor LerpColorPingPong(const QColor& c1, const QColor& c2, float t)
{
    return QColor(PingPongLerpInt(c1.red(), c2.red(), t), PingPongLerpInt(c1.green(), c2.green(), t),
                  PingPongLerpInt(c1.blue(), c2.blue(), t), PingPongLerpInt(c1.alpha(), c2.alpha(), t));
}

inline int ColorDistanceRGB(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor NormalizeColorBrightness(const QColor& color);

// Grey = (11 R + 16 G + 5 B) >> 5, alpha kept; false for a null image.
bool ConvertImageToGrey(QImage& image);

inline bool IsValidPixmap(const QPixmap* pixmap)
{
    return pixmap && !pixmap->isNull();
}

inline bool IsLeftButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton;
}

inline bool IsRightButton(Qt::MouseButton button)
{
    return button == Qt::RightButton;
}

inline bool IsLeftButtonInButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton) != 0;
}

// ---- Painting (the painter's state is kept) ----

void DrawRectOutline(QPainter& painter, const QRect& rect, const QColor& color);
void DrawBevelFrame(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);
void DrawEllipseAtF(QPainter& painter, const QPointF& centre, float radiusX, float radiusY);
void DrawCircleAtF(QPainter& painter, const QPointF& centre, float radius);
void DrawCircleAt(QPainter& painter, const QPoint& centre, int radius);
void DrawArcAt(QPainter& painter, const QPointF& centre, float radius, float startDeg, float spanDeg);
void DrawArcAtI(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg);
void DrawPolygon(QPainter& painter, const QPointF* points, int count);
void DrawDiagonalCross(QPainter& painter, const QPointF& centre, float size);
void DrawPlusF(QPainter& painter, const QPointF& centre, float size);
// The shadowed forms draw the shape first in dark grey one pixel right and down, then with the own pen.
void DrawShadowedLine(QPainter& painter, const QLineF& line, int penWidth);
void DrawShadowedShape(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg,
                       int penWidth);
void DrawShadowedArc(QPainter& painter, const QRect& rect, int startDeg, int spanDeg, int penWidth);
void DrawShadowedCrossF(QPainter& painter, const QPointF& centre, float size, int penWidth);
void DrawShadowedPlusF(QPainter& painter, const QPointF& centre, float size, int penWidth);
void DrawShadowedCircle(QPainter& painter, const QPoint& centre, int radius, int penWidth);

// Cells of at least 16 pixels, `cells` of them along the longer side; the top-left cell has the
// background colour. False for a null image, cells < 1 or an invalid colour.
bool PaintCheckerboard(QImage& image, int cells, const QColor& background, const QColor& cellColor);

// A hue ring on a 32-bit image: red at the top, turning clockwise; saturation runs from the inner
// to the outer value between the inner and the outer radius.
bool FillColorWheelImage(QImage& image, int margin, float innerRadius, float outerSaturation,
                         float innerSaturation, float value, bool clear, bool opaque);

// ---- Text ----

QString TranslateOrEmpty(const char* context, const char* text);
QString TranslateSplitText(const char* context, const QString& text, const QString& separator,
                           const QString& joiner);
QString ElideMiddle(const QString& text, const QString& separator, int count);
QString FitTextToWidth(const QString& text, const QString& separator, const QFont& font, int width);
// "512 MB", "1.5 GB".
QString FormatMemorySize(std::uint32_t bytes);

struct STextNumberEntry
{
    explicit STextNumberEntry(const QString& entryText = QString()) : text(entryText) {}
    QString text;
    std::int32_t number = 0;
};

// ---- System ----

QString AppDataPath();
bool CopyPathRecursive(const QString& source, const QString& target, bool overwrite, bool createParents);
// Never stacks a second override level.
void SetOverrideCursor(const QCursor& cursor);
void SleepAndProcessEvents(int milliseconds, bool processEvents);

// ---- Bounded values ----

struct SBoundedValue
{
    float value = 0.0f;
    float minimum = 0.0f;
    float maximum = 0.0f;

    void SetValue(float v) { value = ClampToRange(v, minimum, maximum); }
    void InitUnit()
    {
        minimum = 0.0f;
        maximum = 1.0f;
        value = 0.0f;
    }
    void InitUnitWith(float v)
    {
        minimum = 0.0f;
        maximum = 1.0f;
        value = ClampToRange(v, 0.0f, 1.0f);
    }
};

struct SBoundedPoint
{
    SBoundedValue x;
    SBoundedValue y;

    void SetValues(float vx, float vy)
    {
        x.SetValue(vx);
        y.SetValue(vy);
    }
    void ResetValues() { SetValues(0.0f, 0.0f); }
    void Clear()
    {
        x = SBoundedValue();
        y = SBoundedValue();
    }
    void Reset()
    {
        Clear();
        x.InitUnit();
        y.InitUnit();
    }
    void Init(float vx, float vy)
    {
        Reset();
        SetValues(vx, vy);
    }
};

// Left and right share the x range, top and bottom the y range.
struct SBoundedRect
{
    SBoundedPoint topLeft;
    SBoundedPoint bottomRight;

    void SetRangeX(float minimum, float maximum)
    {
        for (SBoundedValue* v : {&topLeft.x, &bottomRight.x})
        {
            v->minimum = minimum;
            v->maximum = maximum;
            v->SetValue(v->value);
        }
    }
    void SetRangeY(float minimum, float maximum)
    {
        for (SBoundedValue* v : {&topLeft.y, &bottomRight.y})
        {
            v->minimum = minimum;
            v->maximum = maximum;
            v->SetValue(v->value);
        }
    }
    void SetEdges(float left, float top, float right, float bottom)
    {
        topLeft.SetValues(left, top);
        bottomRight.SetValues(right, bottom);
    }
    std::pair<float, float> TopLeft() const { return {topLeft.x.value, topLeft.y.value}; }
    void Clear()
    {
        topLeft.Clear();
        bottomRight.Clear();
    }
    void Reset()
    {
        Clear();
        SetRangeX(0.0f, 1.0f);
        SetRangeY(0.0f, 1.0f);
    }
};

// The integer form of the bounded rectangle kept by the crop, compare and geometry tools.
struct SBoundedValueInt
{
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

struct SBoundedRectInt
{
    SBoundedValueInt left;
    SBoundedValueInt top;
    SBoundedValueInt right;
    SBoundedValueInt bottom;

    QRect ToRect() const { return QRect(QPoint(left.value, top.value), QPoint(right.value, bottom.value)); }
};

// An integer coordinate kept inside the range between its two bounds, which stay in the order given.
struct SBoundedCoordinate
{
    int value = 0;
    int first = 0;
    int second = 0;

    void Set(int v) { value = ClampIntToRange(v, first, second); }
    void SetRange(int a, int b)
    {
        first = a;
        second = b;
        Set(value);
    }
};

// Overlay geometry in widget pixels: every write clamps the coordinate into its own range, so a drag
// can never move a point outside the picture. A default point is pinned to 0 by the range (0, 0).
class CBoundedPoint
{
public:
    void Set(int x, int y)
    {
        m_x.Set(x);
        m_y.Set(y);
    }
    void SetRanges(int xFirst, int xSecond, int yFirst, int ySecond)
    {
        m_x.SetRange(xFirst, xSecond);
        m_y.SetRange(yFirst, ySecond);
    }
    QPoint ToPoint() const { return QPoint(m_x.value, m_y.value); }
    const SBoundedCoordinate& X() const { return m_x; }
    const SBoundedCoordinate& Y() const { return m_y; }

private:
    friend class CBoundedRect;
    SBoundedCoordinate m_x;
    SBoundedCoordinate m_y;
};

// Four independently bounded edges; nothing keeps left <= right or top <= bottom. Width and height
// are right - left and bottom - top; users treat the rectangle as empty when either is not positive.
class CBoundedRect
{
public:
    using Range = std::pair<int, int>;

    void Reset() { *this = CBoundedRect(); }
    void Set(int left, int top, int right, int bottom)
    {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    void SetLeft(int v) { m_topLeft.m_x.Set(v); }
    void SetTop(int v) { m_topLeft.m_y.Set(v); }
    void SetRight(int v) { m_bottomRight.m_x.Set(v); }
    void SetBottom(int v) { m_bottomRight.m_y.Set(v); }
    void SetHorizontalRange(Range range)
    {
        m_topLeft.m_x.SetRange(range.first, range.second);
        m_bottomRight.m_x.SetRange(range.first, range.second);
    }
    void SetVerticalRange(Range range)
    {
        m_topLeft.m_y.SetRange(range.first, range.second);
        m_bottomRight.m_y.SetRange(range.first, range.second);
    }
    void SetRanges(Range horizontal, Range vertical)
    {
        SetHorizontalRange(horizontal);
        SetVerticalRange(vertical);
    }
    // The edges as they stand become the ranges, so later writes cannot move them outwards.
    void LockRanges()
    {
        const Range horizontal{Left(), Right()};
        const Range vertical{Top(), Bottom()};
        SetHorizontalRange(horizontal);
        SetVerticalRange(vertical);
    }
    void Maximize()
    {
        SetLeft(m_topLeft.m_x.first);
        SetTop(m_topLeft.m_y.first);
        SetRight(m_bottomRight.m_x.second);
        SetBottom(m_bottomRight.m_y.second);
    }
    // The relative rectangle placed in the parent's edges, within the parent's left and top ranges.
    static CBoundedRect SetRelative(const CBoundedRect& parent, const SBoundedRect& rel)
    {
        CBoundedRect r;
        r.SetHorizontalRange({parent.m_topLeft.m_x.first, parent.m_topLeft.m_x.second});
        r.SetVerticalRange({parent.m_topLeft.m_y.first, parent.m_topLeft.m_y.second});
        const float w = static_cast<float>(std::max(0, parent.Right() - parent.Left()));
        const float h = static_cast<float>(std::max(0, parent.Bottom() - parent.Top()));
        r.Set(parent.Left() + RoundToInt(w * rel.topLeft.x.value),
              parent.Top() + RoundToInt(h * rel.topLeft.y.value),
              parent.Left() + RoundToInt(w * rel.bottomRight.x.value),
              parent.Top() + RoundToInt(h * rel.bottomRight.y.value));
        return r;
    }
    // Qt's rectangle includes its bottom-right corner, so its width is right - left + 1.
    QRect ToRect() const { return QRect(m_topLeft.ToPoint(), m_bottomRight.ToPoint()); }

    int Left() const { return m_topLeft.m_x.value; }
    int Top() const { return m_topLeft.m_y.value; }
    int Right() const { return m_bottomRight.m_x.value; }
    int Bottom() const { return m_bottomRight.m_y.value; }
    int Width() const { return Right() - Left(); }
    int Height() const { return Bottom() - Top(); }
    const CBoundedPoint& TopLeft() const { return m_topLeft; }
    const CBoundedPoint& BottomRight() const { return m_bottomRight; }

private:
    CBoundedPoint m_topLeft;
    CBoundedPoint m_bottomRight;
};
