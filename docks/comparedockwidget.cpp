/*
 * Shows the picture before and after a processing stage side by side in a dock, parted by a line
 * the user can drag. The two labels turn mouse events into changes of their own state, the split
 * line or the two luminance thresholds, and then emit SigUpdate. The dock answers each signal with
 * UpdateView, which redraws the threshold bar, lets the picture label fetch both buffers from the
 * installed host and repaints. The line's position is a fraction of its travel, so it survives a
 * change of size, while its picture rectangle is computed anew with each drawn picture. Reset has
 * to run before the first view update, since it sets the starting orientation and position.
 */
#include "docks/comparedockwidget.h"

#include "engine/core/settings.h"
#include "engine/views/compareview.h"
#include "gui/accessibility.h"
#include "gui/guiservices.h"
#include "helper/installedservice.h"
#include "helper/threadsafepixmap.h"
#include "services/options_model.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Source of the stage and the image buffers, shared by every compare label in the process.
InstalledService<ICompareDockHost> g_host;

// QColor's constructor from a QRgb ignores the alpha byte, so these colours are opaque whatever
// the call returns.
QColor CurveColor(int kind)
{
    return QColor(static_cast<QRgb>(MP_UI_GetCurveColor(kind)));
}

// The tags make Qt treat the tooltip as rich text, which wraps long lines. The text goes in
// unescaped, so markup inside a translation takes effect.
QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QPushButton* SmallButton(QWidget* parent, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(26, 26);
    button->setCheckable(checkable);
    return button;
}

// Without installed options the view counts as not gamma corrected.
bool GammaView()
{
    const OptionsModel* options = CurrentOptions();
    return options && options->values().gammaView;
}
} // namespace

ICompareDockHost& CompareDockHost()
{
    return g_host.get();
}

void SetCompareDockHost(ICompareDockHost* host)
{
    g_host.install(host);
}

// ---- SCompareSplitLine ----

QLineF SCompareSplitLine::Axis() const
{
    const int l = imageRect.Left();
    const int t = imageRect.Top();
    const int r = imageRect.Right();
    const int b = imageRect.Bottom();
    const float w = static_cast<float>(std::max(0, r - l));
    const float h = static_cast<float>(std::max(0, b - t));
    switch (orientation)
    {
    case eVERTICAL:
    {
        const float cx = static_cast<float>(l) + w * 0.5f;
        return QLineF(cx, t, cx, b);
    }
    case eHORIZONTAL:
    {
        const float cy = static_cast<float>(t) + h * 0.5f;
        return QLineF(l, cy, r, cy);
    }
    case eDIAGONAL1:
        return QLineF(r, t, l, b);
    case eDIAGONAL2:
        return QLineF(l, t, r, b);
    default:
        return QLineF();
    }
}

// The distance in pixels that the position range 0..1 stands for, measured across the line.
float SCompareSplitLine::Travel() const
{
    const float w = static_cast<float>(std::max(0, imageRect.Width()));
    const float h = static_cast<float>(std::max(0, imageRect.Height()));
    switch (orientation)
    {
    case eVERTICAL:
        return w < 1.0f ? 0.0f : w;
    case eHORIZONTAL:
        return h < 1.0f ? 0.0f : h;
    case eDIAGONAL1:
    case eDIAGONAL2:
        // Each corner off the diagonal lies w * h / sqrt(w² + h²) away from it, and the travel
        // spans both. A picture of 300 by 400 gives 2 * 300 * 400 / 500 = 480. The test for both
        // sides also keeps the root from being zero.
        return w > 0.0f && h > 0.0f ? 2.0f * w * h / std::sqrt(w * w + h * h) : 0.0f;
    default:
        return 0.0f;
    }
}

// The line to draw, in whole label pixels and cut to the picture. For a vertical line, a travel of
// 300 and position 0.25, start lies 150 left of the centre and d is 75, so the line stands 75
// pixels right of the left edge.
QLine SCompareSplitLine::Line() const
{
    const QLineF axis = Axis();
    const double length = axis.length();
    // Guards the divisions by length below; an empty picture or an unknown orientation ends here
    // with a null line.
    if (length <= 0.0) return QLine();

    // The normal through the centre runs over the whole travel; the line stands d along it.
    const float travel = Travel();
    const QPointF normal(axis.dy() / length, -axis.dx() / length);
    const QPointF centre = axis.center();
    const QPointF start = centre - normal * (travel * 0.5);
    const float margin = static_cast<float>(Margin());
    // Keeps the line a margin away from both ends, where it would be hard to see and grab. If two
    // margins do not fit into the travel, the line stays in the middle whatever the position.
    const float d = 2.0f * margin < travel
                        ? ClampToRange(travel * position.value, margin, std::max(margin, travel - margin))
                        : travel * 0.5f;
    const QPointF shift = start + normal * d - centre;
    int x1 = RoundToInt(static_cast<float>(axis.x1() + shift.x()));
    int y1 = RoundToInt(static_cast<float>(axis.y1() + shift.y()));
    int x2 = RoundToInt(static_cast<float>(axis.x2() + shift.x()));
    int y2 = RoundToInt(static_cast<float>(axis.y2() + shift.y()));

    // Clipped along the unclipped line's slopes, so a shifted diagonal keeps its direction.
    const float slopeYX = x2 != x1 ? static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1) : 0.0f;
    const float slopeXY = y2 != y1 ? static_cast<float>(x2 - x1) / static_cast<float>(y2 - y1) : 0.0f;
    const int l = imageRect.Left();
    const int t = imageRect.Top();
    const int r = imageRect.Right();
    const int b = imageRect.Bottom();
    // Pulls one end point back to the border and shifts its other coordinate by the same stretch
    // of the line. With a slope of -1, a point 10 pixels left of the border moves 10 to the right
    // and 10 up. The sides are handled in turn, each working on the result of the one before.
    const auto clip = [&](int& x, int& y)
    {
        if (x < l)
        {
            y -= static_cast<int>(slopeYX * static_cast<float>(x - l));
            x = l;
        }
        if (y < t)
        {
            x -= static_cast<int>(slopeXY * static_cast<float>(y - t));
            y = t;
        }
        if (x > r)
        {
            y -= static_cast<int>(slopeYX * static_cast<float>(x - r));
            x = r;
        }
        if (y > b)
        {
            x -= static_cast<int>(slopeXY * static_cast<float>(y - b));
            y = b;
        }
    };
    clip(x1, y1);
    clip(x2, y2);
    return QLine(x1, y1, x2, y2);
}

// Signed distance of a point from the drawn line, positive on the side of smaller positions. With
// a vertical line at x = 100, a point at x = 130 gives -30. MoveTo needs the sign; callers that
// ask for nearness take the absolute value.
float SCompareSplitLine::Distance(const QPointF& point) const
{
    const QLine line = Line();
    const float x1 = static_cast<float>(line.x1());
    const float y1 = static_cast<float>(line.y1());
    const float x2 = static_cast<float>(line.x2());
    const float y2 = static_cast<float>(line.y2());
    const float length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // A line without length has no direction to measure against, so the point counts as infinitely
    // far away.
    if (!(length > 0.0f)) return std::numeric_limits<float>::max();
    const float px = static_cast<float>(point.x());
    const float py = static_cast<float>(point.y());
    return ((y1 - py) * (x1 - x2) - (x1 - px) * (y1 - y2)) / length;
}

// Taken from the clipped line, so for a shifted diagonal it is the middle of the visible part.
QPoint SCompareSplitLine::Midpoint() const
{
    const QLine line = Line();
    return (line.p1() + line.p2()) / 2;
}

// The line's ends as fractions of the picture, the form the drawing call takes. Without a picture
// the results are four zeros, and the early return also avoids dividing by an empty width or
// height.
void SCompareSplitLine::RelativeEndPoints(float& x1, float& y1, float& x2, float& y2) const
{
    x1 = y1 = x2 = y2 = 0.0f;
    if (!HasImage()) return;
    const QLine line = Line();
    const float l = static_cast<float>(imageRect.Left());
    const float t = static_cast<float>(imageRect.Top());
    const float w = static_cast<float>(imageRect.Width());
    const float h = static_cast<float>(imageRect.Height());
    x1 = ClampToRange((static_cast<float>(line.x1()) - l) / w, 0.0f, 1.0f);
    y1 = ClampToRange((static_cast<float>(line.y1()) - t) / h, 0.0f, 1.0f);
    x2 = ClampToRange((static_cast<float>(line.x2()) - l) / w, 0.0f, 1.0f);
    y2 = ClampToRange((static_cast<float>(line.y2()) - t) / h, 0.0f, 1.0f);
}

// Moves the line so that it passes through the point, by correcting the current position instead
// of computing a new one. With a travel of 300 and a point 30 pixels to the right of a vertical
// line, the distance is -30 and the position grows by 0.1.
void SCompareSplitLine::MoveTo(const QPointF& point)
{
    const float travel = Travel();
    if (travel > 0.0f) position.SetValue(position.value - Distance(point) / travel);
}

// Forgets the mouse state alone; position, orientation and picture rectangle stay.
void SCompareSplitLine::ClearMouse()
{
    hover = false;
    dragging = false;
    dragOffset = QPoint();
}

// ---- CCompareLabel ----

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_SplitLine.position.InitUnit();
}

// Renders both pictures into one image of the label's size and makes it the label's pixmap. The
// line itself is not part of that image; paintEvent draws it on top.
void CCompareLabel::UpdateCompareView(int luminance, bool flip, bool grey, const CLuminanceLabel* bar)
{
    ICompareDockHost& host = CompareDockHost();
    const bool postProcessing = host.isPostProcessingStage();
    int beforeWidth = 0, beforeHeight = 0, afterWidth = 0, afterHeight = 0;
    // In the post-processing stage the series result is the "before" picture and the final result
    // the "after" one. In the earlier stage the master image comes first and the series result
    // takes the other side.
    const std::uint16_t* before = postProcessing ? host.getSeriesResult(&beforeWidth, &beforeHeight)
                                                 : host.getMasterImage(&beforeWidth, &beforeHeight);
    const std::uint16_t* after = postProcessing ? host.getResultImage(&afterWidth, &afterHeight)
                                                : host.getSeriesResult(&afterWidth, &afterHeight);
    // Without a matching pair the last picture stays.
    if (!before || !after || beforeWidth != afterWidth || beforeHeight != afterHeight) return;
    if (beforeWidth <= 0 || beforeHeight <= 0) return;
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    if (w <= 0 || h <= 0) return;

    SBoundedRect relative;
    relative.Reset();
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    // The edges come back relative to the label and are turned into pixels by SetRelative below.
    MP_UI_CalcLetterboxRect(w, h, beforeWidth, beforeHeight, &left, &top, &right, &bottom);
    relative.SetEdges(left, top, right, bottom);
    CBoundedRect label;
    label.SetRanges({0, w}, {0, h});
    label.Maximize();
    const CBoundedRect picture = CBoundedRect::SetRelative(label, relative);

    // A picture under 10 pixels gets no line: it could be neither seen nor grabbed.
    CBoundedRect& rect = m_SplitLine.imageRect;
    // Emptied first, so that a picture too small for the line does not leave the rectangle of the
    // previous one behind.
    rect.Set(0, 0, 0, 0);
    if (picture.Width() >= 10 && picture.Height() >= 10)
    {
        rect = picture;
        // Right and bottom move in by one pixel, so an area from 0 to 300 becomes 0 to 299 and the
        // edges name pixels that can still be drawn on.
        rect.SetBottom(rect.Bottom() - 1);
        rect.SetRight(rect.Right() - 1);
        rect.LockRanges();
    }

    m_Pixels.tCreate(static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h), Helper::eCP_NO_CLEAR);
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    // Has to follow the update of imageRect, from which the end points are worked out.
    m_SplitLine.RelativeEndPoints(x1, y1, x2, y2);
    const float lower = bar ? bar->GetThreshold(0).value : CLuminanceLabel::kDefaultLower;
    const float upper = bar ? bar->GetThreshold(1).value : CLuminanceLabel::kDefaultUpper;
    const bool gamma = GammaView();
    std::uint32_t* pixels = m_Pixels.GetData();
    // The second gamma flag is set just outside post-processing, where "before" is the master
    // image. The last argument is the opposite of grey: 1 asks for colour.
    MP_UI_DrawCompareView(w, h, pixels, beforeWidth, beforeHeight, before, after, gamma ? 1 : 0,
                          gamma && !postProcessing ? 1 : 0, x1, y1, x2, y2, flip ? 1 : 0, lower, upper,
                          luminance, grey ? 0 : 1);
    // The QImage refers to m_Pixels without copying it, so the buffer must stay untouched until
    // the pixmap is made. Rows are 4 * w bytes, one 32-bit value per pixel.
    const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, 4 * w, QImage::Format_ARGB32);
    setPixmap(SThreadSafePixmap(&image).m_Pixmap);
}

// Hover needs the mouse inside the picture, borders included, and near the line. The distance is
// cut to a whole number first, so 12.9 pixels still counts and 13 does not.
void CCompareLabel::UpdateHover(const QPoint& mouse)
{
    const CBoundedRect& r = m_SplitLine.imageRect;
    const bool inside =
        mouse.x() >= r.Left() && mouse.x() <= r.Right() && mouse.y() >= r.Top() && mouse.y() <= r.Bottom();
    m_SplitLine.hover = inside && std::abs(static_cast<int>(m_SplitLine.Distance(mouse))) < 13;
}

// Remembers where the line was grabbed relative to its midpoint. The move handler subtracts this
// offset, so a line grabbed 5 pixels off does not jump when the mouse starts to move.
void CCompareLabel::StartDrag(const QPoint& mouse)
{
    m_SplitLine.dragOffset = mouse - m_SplitLine.Midpoint();
    m_SplitLine.dragging = true;
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPicture())
    {
        const QPoint mouse = event->position().toPoint();
        if (m_SplitLine.HasImage())
        {
            // A running drag wins over hover. Hover is looked up just with no button held, so a
            // press that began elsewhere does not light up the line in passing.
            if (m_SplitLine.dragging)
                m_SplitLine.MoveTo(mouse - m_SplitLine.dragOffset);
            else if (event->buttons() == Qt::NoButton)
                UpdateHover(mouse);
        }
        // Sent for each move over a picture, whether or not anything changed; the dock answers
        // with a full redraw.
        emit SigUpdate();
    }
    QLabel::mouseMoveEvent(event);
}

void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPicture())
    {
        const QPoint mouse = event->position().toPoint();
        const CBoundedRect& r = m_SplitLine.imageRect;
        const bool inside = m_SplitLine.HasImage() && mouse.x() >= r.Left() && mouse.x() <= r.Right() &&
                            mouse.y() >= r.Top() && mouse.y() <= r.Bottom();
        if (IsLeftButton(event->button()) && inside && !m_SplitLine.dragging)
        {
            if (!m_SplitLine.hover)
            {
                // A click away from the line puts the line there and grabs it at once.
                m_SplitLine.MoveTo(mouse);
                UpdateHover(mouse);
            }
            // Comes after the jump above, so that the offset is taken from the line's new place.
            StartDrag(mouse);
        }
        emit SigUpdate();
    }
    QLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPicture())
    {
        if (IsLeftButton(event->button()))
        {
            // The drag ends first and the hover state is then worked out for the place of release,
            // so the line stays lit if the mouse is still on it.
            m_SplitLine.ClearMouse();
            UpdateHover(event->position().toPoint());
        }
        emit SigUpdate();
    }
    QLabel::mouseReleaseEvent(event);
}

// Leaving the label also ends a drag, not just the hover.
void CCompareLabel::leaveEvent(QEvent* event)
{
    if (HasPicture())
    {
        if (m_SplitLine.HasImage()) m_SplitLine.ClearMouse();
        emit SigUpdate();
    }
    QLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Copies the pixels with their alpha as they are instead of blending them with the background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, pixmap());
    if (!m_SplitLine.HasImage()) return;

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const CBoundedRect& r = m_SplitLine.imageRect;
    // Keeps the three-pixel line and its ends from spilling into the empty border around the
    // picture.
    painter.setClipRect(r.ToRect());
    const bool hover = m_SplitLine.hover;
    const QLine line = m_SplitLine.Line();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Two strokes, a wide one and a thin one in another colour over it, keep the line visible on
    // dark and bright pictures. Hover moves both one colour further.
    painter.setPen(QPen(CurveColor(hover ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(CurveColor(hover ? 2 : 1), 1));
    painter.drawLine(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CurveColor(0), 1));
    painter.drawRect(QRect(QPoint(r.Left() + 1, r.Top() + 1), QPoint(r.Right() - 2, r.Bottom() - 2)));
    painter.setPen(QPen(CurveColor(1), 1));
    painter.drawRect(QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right() - 1, r.Bottom() - 1)));
}

// ---- CLuminanceLabel ----

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    ResetHandles();
}

// Turns a threshold into a pixel column, leaving room for half a handle at each side. In a bar 108
// wide, 0 gives 4 and 0.5 gives 54; 1 would give 104 and is held at 103, the last column of the
// picture.
int CLuminanceLabel::XOfPosition(float value, int width)
{
    return ClampIntToRange(RoundToInt(static_cast<float>(width - 8) * value + 4.0f), 4, width - 5);
}

// The way back from a pixel to a threshold: in a bar 108 wide, x = 54 gives (54 - 4) / 100 = 0.5.
// Below a width of 9 nothing is left between the borders, and the early return avoids dividing by
// zero.
float CLuminanceLabel::PositionOfX(int x, int width)
{
    if (width < 9) return 0.0f;
    const int inside = ClampIntToRange(x, 4, width - 5) - 4;
    return ClampToRange(static_cast<float>(inside) / static_cast<float>(width - 8), 0.0f, 1.0f);
}

// Index 0 is the lower and 1 the upper threshold; other values get a fresh unit value instead of
// reading past the array.
SBoundedValue CLuminanceLabel::GetThreshold(int index) const
{
    if (index == 0 || index == 1) return m_Handles[index].position;
    SBoundedValue none;
    none.InitUnit();
    return none;
}

void CLuminanceLabel::ResetHandles()
{
    for (SLuminanceHandle& handle : m_Handles)
        handle.ClearMouse();
    m_Handles[0].position.InitUnitWith(kDefaultLower);
    m_Handles[1].position.InitUnitWith(kDefaultUpper);
}

// The handle being set wins and pushes the other one ahead of it. If the gap were 0.1, setting the
// lower to 0.7 would move an upper of 0.75 to 0.8. The value should be at most 1 - kMinimumGap, or
// the range for the upper one turns upside down.
void CLuminanceLabel::SetLower(float value)
{
    m_Handles[0].position.SetValue(ClampToRange(value, 0.0f, 1.0f));
    const float lower = m_Handles[0].position.value;
    m_Handles[1].position.SetValue(ClampToRange(m_Handles[1].position.value, lower + kMinimumGap, 1.0f));
}

// The mirror image of SetLower: the lower handle gives way downwards, and the value should be at
// least kMinimumGap.
void CLuminanceLabel::SetUpper(float value)
{
    m_Handles[1].position.SetValue(value);
    const float upper = m_Handles[1].position.value;
    m_Handles[0].position.SetValue(ClampToRange(m_Handles[0].position.value, 0.0f, upper - kMinimumGap));
}

void CLuminanceLabel::SetHandle(int index, float value)
{
    if (index == 0)
        SetLower(value);
    else
        SetUpper(value);
}

// True up to 8 pixels to either side of the handle, which covers its triangle of 4 pixels each
// way.
bool CLuminanceLabel::Near(int index, int mouseX) const
{
    return std::abs(mouseX - XOfPosition(m_Handles[index].position.value, width())) < 9;
}

void CLuminanceLabel::UpdateBar(int luminance)
{
    // The zone picture is 8 pixels narrower and 7 lower than the widget, exactly the area
    // paintEvent copies it into, so it is not scaled. The free border holds the handles.
    const int w = width() - 8;
    const int h = height() - 7;
    if (w < 1 || h < 1) return;
    m_Pixels.tCreate(static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h), Helper::eCP_NO_CLEAR);
    std::uint32_t* pixels = m_Pixels.GetData();
    // A result of 0 means nothing was drawn; the label then keeps its last pixmap.
    if (MP_UI_DrawLuminanceZones(w, h, pixels, m_Handles[0].position.value, m_Handles[1].position.value,
                                 luminance, 2) == 0)
        return;
    const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, 4 * w, QImage::Format_ARGB32);
    setPixmap(SThreadSafePixmap(&image).m_Pixmap);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    if (IsLeftButton(event->button()))
    {
        const int x = event->position().toPoint().x();
        for (SLuminanceHandle& handle : m_Handles)
        {
            if (!handle.hover) continue;
            handle.dragging = true;
            // Here the offset runs from the mouse to the handle and is added again while moving.
            // With the handle at 54 and a press at 50 it is 4, so a mouse at 60 puts the handle at
            // 64.
            handle.dragOffset = XOfPosition(handle.position.value, width()) - x;
        }
    }
    emit SigUpdate();
    QLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    // If both handles were under the mouse at the press, both are marked as dragged and the search
    // picks the lower one.
    const auto dragged = std::find_if(m_Handles.begin(), m_Handles.end(),
                                      [](const SLuminanceHandle& handle) { return handle.dragging; });
    if (dragged != m_Handles.end())
    {
        const float v = PositionOfX(dragged->dragOffset + x, width());
        // The clamps leave room for the gap before the setters run, so the other handle can still
        // be pushed without leaving 0..1.
        if (dragged == m_Handles.begin())
            SetLower(ClampToRange(v, 0.0f, 1.0f - kMinimumGap));
        else
            SetUpper(ClampToRange(v, kMinimumGap, 1.0f));
    }
    else if (event->buttons() == Qt::NoButton)
    {
        for (int i = 0; i < 2; ++i)
            m_Handles[i].hover = Near(i, x);
    }
    emit SigUpdate();
    QLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsLeftButton(event->button()))
    {
        const int x = event->position().toPoint().x();
        for (int i = 0; i < 2; ++i)
        {
            m_Handles[i].ClearMouse();
            m_Handles[i].hover = Near(i, x);
        }
    }
    emit SigUpdate();
    QLabel::mouseReleaseEvent(event);
}

// Puts the handle under the mouse back to its default, the lower one first if both are hovered.
// This goes through SetHandle, so the other handle may be pushed aside as well.
void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    for (int i = 0; i < 2; ++i)
    {
        if (!m_Handles[i].hover) continue;
        SetHandle(i, i == 0 ? kDefaultLower : kDefaultUpper);
        break;
    }
    emit SigUpdate();
    QLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent* event)
{
    for (SLuminanceHandle& handle : m_Handles)
        handle.ClearMouse();
    emit SigUpdate();
    QLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!pixmap().isNull()) painter.drawPixmap(QRect(4, 0, w - 8, h - 7), pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const bool enabled = isEnabled();
    // Thin lines mark the two default thresholds. They and the handles appear just while the bar
    // is enabled.
    if (enabled)
    {
        painter.setPen(QColor(192, 0, 255));
        const int lowerX = XOfPosition(kDefaultLower, w);
        painter.drawLine(lowerX, 0, lowerX, h - 8);
        painter.setPen(QColor(255, 192, 0));
        const int upperX = XOfPosition(kDefaultUpper, w);
        painter.drawLine(upperX, 0, upperX, h - 8);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(enabled ? CurveColor(1) : CurveColor(1).darker(255));
    // drawRect paints one pixel beyond the width and height of the rectangle, so the frame ends on
    // column w - 5 and row h - 8, the last ones of the zone picture.
    painter.drawRect(QRect(QPoint(4, 0), QPoint(w - 6, h - 9)));
    if (!enabled) return;

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const SLuminanceHandle& handle : m_Handles)
    {
        const int x = XOfPosition(handle.position.value, w);
        painter.setPen(handle.hover ? QColor(255, 0, 0) : QColor(192, 0, 0));
        painter.drawLine(x, 0, x, h - 8);
        painter.setBrush(CurveColor(handle.hover ? 2 : 1));
        painter.setPen(CurveColor(handle.hover ? 1 : 0));
        // The tip touches the last row of the picture and the base is 4 pixels wide to each side,
        // which is the border XOfPosition keeps free.
        painter.drawPolygon(QPolygon({QPoint(x, h - 8), QPoint(x - 4, h), QPoint(x + 4, h)}));
    }
}

// ---- CCompareDockWidget ----

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags), m_sTitle(tr("Compare Window"))
{
    setWindowTitle(m_sTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(kDefaultSize, kDefaultSize);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout();
    top->addStretch();
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    const QString orientationTips[4] = {
        tr("tooltip Compare Window Vertikal"), tr("tooltip Compare Window Horizontal"),
        tr("tooltip Compare Window Diagonal1"), tr("tooltip Compare Window Diagonal2")};
    // The buttons show only icons: a screen reader hears these.
    const QString orientationNames[4] = {tr("Senkrechte Trennlinie"), tr("Waagrechte Trennlinie"),
                                         tr("Diagonale Trennlinie von oben rechts"),
                                         tr("Diagonale Trennlinie von oben links")};
    // The button's id is its index here, and OnOrientationChanged turns it into the orientation id
    // + 1, so this order must match the enumeration.
    for (int id = 0; id < 4; ++id)
    {
        m_apOrientation[id] = SmallButton(content, true);
        m_apOrientation[id]->setToolTip(ToolTip(orientationTips[id]));
        m_apOrientation[id]->setAccessibleName(orientationNames[id]);
        m_pOrientationGroup->addButton(m_apOrientation[id], id);
        top->addWidget(m_apOrientation[id]);
    }
    GUI::HearAsRadioButtons(m_pOrientationGroup);
    top->addSpacing(10);
    m_pFlipButton = SmallButton(content, true);
    m_pFlipButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip")));
    m_pFlipButton->setToolTip(ToolTip(tr("tooltip Compare Window Buffer Flip")));
    m_pFlipButton->setAccessibleName(tr("Seiten tauschen"));
    top->addWidget(m_pFlipButton);
    top->addStretch();
    layout->addLayout(top);

    m_pCompareLabel = new CCompareLabel(content);
    m_pCompareLabel->setMinimumSize(100, 100);
    // A label's size hint follows its pixmap. Ignoring it keeps the picture, which is made to the
    // label's size, from driving the layout.
    m_pCompareLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Without mouse tracking Qt sends moves just while a button is held, and hovering would go
    // unnoticed.
    m_pCompareLabel->setMouseTracking(true);
    layout->addWidget(m_pCompareLabel, 1);

    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    m_pLuminanceButton = SmallButton(content, true);
    m_pLuminanceButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff")));
    m_pLuminanceButton->setToolTip(ToolTip(tr("tooltip Compare Window Luminance Toggle")));
    m_pLuminanceButton->setAccessibleName(tr("Helligkeitsbereiche schraffieren"));
    bottom->addWidget(m_pLuminanceButton);
    m_pLuminanceModeButton = SmallButton(content, false);
    m_pLuminanceModeButton->setToolTip(ToolTip(tr("tooltip Compare Window Luminance Mode")));
    m_pLuminanceModeButton->setAccessibleName(tr("Art der Markierung"));
    bottom->addWidget(m_pLuminanceModeButton);
    m_pLuminanceBar = new CLuminanceLabel(content);
    m_pLuminanceBar->setFixedHeight(25);
    // Leaves 18 pixels for the zone picture after the 8 for the borders.
    m_pLuminanceBar->setMinimumWidth(26);
    m_pLuminanceBar->setMaximumWidth(520);
    m_pLuminanceBar->setMouseTracking(true);
    m_pLuminanceBar->setToolTip(ToolTip(tr("tooltip Compare Window Luminance Thresholds")));
    // Drawn as a picture: a screen reader names it for what it sets.
    m_pLuminanceBar->setAccessibleName(tr("Helligkeitsschwellen"));
    bottom->addWidget(m_pLuminanceBar, 1);
    bottom->addStretch();
    layout->addLayout(bottom);
    setWidget(content);

    // idPressed comes from a real press, also on the button already checked, which centres the
    // line again. Setting a button in code, as Reset does, does not send it.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    connect(m_pLuminanceBar, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

    Reset();
}

// Puts line, thresholds and switches back to their start and lifts an update lock. The emptied
// rectangle means there is no line until the next UpdateView finds a picture.
void CCompareDockWidget::Reset()
{
    SCompareSplitLine& line = m_pCompareLabel->SplitLine();
    line.ClearMouse();
    // The unit range has to be in place before the 0.5 is set further down.
    line.position.InitUnit();
    line.imageRect.Reset();
    m_pLuminanceBar->ResetHandles();
    m_apOrientation[0]->setChecked(true);
    line.orientation = SCompareSplitLine::eVERTICAL;
    line.position.SetValue(0.5f);
    // Resetting draws nothing, so the buttons change without their signals.
    for (QPushButton* button : {m_pFlipButton, m_pLuminanceButton})
    {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    m_bFlip = false;
    m_bLuminanceEnabled = false;
    m_bGrey = false;
    m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    UpdateOrientationIcons();
    UpdateLuminanceModeIcon();
}

// Single path for redrawing; while the lock is set it does nothing, and the request is not kept
// for later.
void CCompareDockWidget::UpdateView()
{
    if (m_bUpdateLocked) return;
    // 0 stands for no marking and 1 to 3 for the three modes, so mode 2 is passed as 3.
    const int luminance = m_bLuminanceEnabled ? m_iLuminanceMode + 1 : 0;
    setWindowTitle(m_sTitle);
    m_pLuminanceBar->UpdateBar(luminance);
    m_pCompareLabel->UpdateCompareView(luminance, m_bFlip, m_bGrey, m_pLuminanceBar);
    // Asked after the label's update, which decides whether there is a picture large enough for a
    // line.
    const bool hasImage = m_pCompareLabel->SplitLine().HasImage();
    for (QPushButton* button : m_apOrientation)
        button->setEnabled(hasImage);
    m_pFlipButton->setEnabled(hasImage);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceBar->setEnabled(m_bLuminanceEnabled);
    // Paints at once instead of waiting for the event loop, so the line follows the mouse. For
    // that reason UpdateView must not be called from a paint event.
    repaint();
}

// The result tells whether the window is visible, not whether it was drawn: under a lock it is
// still true.
bool CCompareDockWidget::UpdateIfVisible()
{
    if (!isVisible()) return false;
    UpdateView();
    return true;
}

// The lock is a plain flag and does not count, so one unlock ends it however often it was set.
// updateNow makes up for the updates dropped in between.
void CCompareDockWidget::SetUpdateLocked(bool lock, bool updateNow)
{
    if (lock == m_bUpdateLocked) return;
    m_bUpdateLocked = lock;
    if (!lock && updateNow && isVisible()) UpdateView();
    GUI::WriteConsoleLine(QStringLiteral("CCompareDockWidget::SetUpdateLocked(): ") +
                          QString::number(lock ? 1 : 0));
}

void CCompareDockWidget::SetDefaultSize(bool adjust)
{
    ApplySize(adjust);
}

// A docked window has a fixed size, a floating one can grow from that size upwards. Since
// setFixedSize sets both limits, both have to be set again when floating.
void CCompareDockWidget::ApplySize(bool adjust)
{
    if (!isFloating())
    {
        setFixedSize(kDefaultSize, kDefaultSize);
        return;
    }
    setMinimumSize(kDefaultSize, kDefaultSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (adjust) adjustSize();
}

void CCompareDockWidget::UpdateOrientationIcons()
{
    static const char* const names[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                         "CompareDiagonal2"};
    for (int id = 0; id < 4; ++id)
    {
        QString name = QLatin1String(names[id]);
        // The flipped icons carry the same name with a suffix, for example CompareVertikalFlipped,
        // so the theme needs eight icons.
        if (m_bFlip) name += QStringLiteral("Flipped");
        m_apOrientation[id]->setIcon(QIcon::fromTheme(name));
    }
}

void CCompareDockWidget::UpdateLuminanceModeIcon()
{
    // Modes count from 0 and the icon names from 1.
    const QString name = QStringLiteral("CompareLuminanceSelect%1").arg(m_iLuminanceMode + 1);
    m_pLuminanceModeButton->setIcon(QIcon::fromTheme(name));
}

void CCompareDockWidget::OnUpdate()
{
    UpdateView();
}

void CCompareDockWidget::OnOrientationChanged(int id)
{
    if (id >= 0 && id <= 3)
    {
        SCompareSplitLine& line = m_pCompareLabel->SplitLine();
        line.orientation = id + 1;
        // Each change of orientation starts in the middle, because the old position measured
        // another direction.
        line.position.SetValue(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool flip)
{
    m_bFlip = flip;
    UpdateOrientationIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool grey)
{
    m_bGrey = grey;
    UpdateView();
}

// The chosen mode stays while the marking is off and is used again when it is switched on.
void CCompareDockWidget::OnLuminanceEnable(bool enable)
{
    m_bLuminanceEnabled = enable;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Steps through 0, 1, 2 and back to 0.
    m_iLuminanceMode = m_iLuminanceMode >= 2 ? 0 : m_iLuminanceMode + 1;
    UpdateLuminanceModeIcon();
    UpdateView();
}

// Fetches the current pictures, since UpdateIfVisible passes over a hidden window.
void CCompareDockWidget::showEvent(QShowEvent* event)
{
    ApplySize(false);
    UpdateView();
    QDockWidget::showEvent(event);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // The images are made to the size of their labels, so a new size needs new ones.
    UpdateView();
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    // Listeners hear of the closing before the base class handles the event.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
