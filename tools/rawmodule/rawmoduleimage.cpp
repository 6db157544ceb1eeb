/*
 * Shows the RAW preview with zoom and pan, and turns mouse input into panning, a picked colour or
 * a picked rotation. What a click means depends on m_eMode, which OnPickColor and OnPickRotate
 * switch. The geometry rests on m_imageRect: UpdateImageRect derives it from widget size, zoom and
 * centre, and painting and the press, move, release and double-click handlers renew it before they
 * use it. Painting scales the pixmap into m_overlay, applies the brightness there, combines it
 * with the grid and the rotate line in m_view and copies that to the widget.
 */
#include "tools/rawmodule/rawmoduleimage.h"

#include "engine/raw/brightness.h"
#include "gui/clearlabelpixmap.h"
#include "gui/cursors.h"
#include "helper/helpers.h"
#include "tools/rawmodule/rawmodulecontrols.h"
#include "tools/rawmodule/rawmodulecustom.h"
#include "tools/settings/shortcutmanager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// One wheel step scales by a tenth; the zoom slider uses the same factor as the base of its
// logarithm.
constexpr float kZoomStep = 1.1f;
constexpr float kTolerance = 1.1920929e-6f;

// Round half away from zero.
int Round(double v)
{
    // For example 2.5 gives 3 and -2.5 gives -3, so positive and negative rotations are treated
    // alike.
    return static_cast<int>(v < 0.0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}
} // namespace

CRawModuleImage::CRawModuleImage(QWidget* parent, IRawModuleImageOwner* owner)
    : CRawModuleLabel(parent, owner, false), m_pImageOwner(owner)
{
    // Without tracking, move events would arrive only while a button is held, and the colour under
    // the mouse would not follow it.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetMargin(3.0f);
    ResetState();
}

void CRawModuleImage::ResetState()
{
    ClearImages();
    m_bRunning = m_bThreadOwner = m_bSpinnerVisible = false;
    m_iExposure = -1;
    m_iSpinnerIndex = 0;
    m_source = m_target = {};
    m_iShownBuffer = 0;
    m_fZoom = 1.0f;
    m_fGamma = 1.0f;
    m_eMode = eIdle;
    m_dCentreX = m_dCentreY = 0.5;
    m_bMouseOver = false;
    m_dRatioX = m_dRatioY = 1.0;
    m_bZoomResetPending = m_bGridDrawn = false;
    // 1 waits for the first point, 2 follows the mouse with the line's second end, 0 means the
    // picking is finished.
    m_iRotateStep = 1;
    m_iCurrentRotation = m_iPickedRotation = m_iMaxRotation = m_iGuideQuadrant = 0;
    m_bWithinBounds = false;
    m_dPanX = m_dPanY = 0.0;
    m_imageRect = QRectF();
    m_pickLine = QLineF();
    std::fill(std::begin(m_gammaTable), std::end(m_gammaTable), 0u);
    // GammaFromPosition gives at least 0.36, so 0 matches none of its values and the table is
    // filled at the first use.
    m_fCachedGamma = 0.0f;
}

// Null images make the next paintEvent allocate both again at the current size.
void CRawModuleImage::ClearImages()
{
    m_view = QImage();
    m_overlay = QImage();
    ClearLabelPixmap(this);
}

void CRawModuleImage::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    if (QShortcut* in = manager->CreateShortcut(this, QStringLiteral("zoomIn"), 0))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = manager->CreateShortcut(this, QStringLiteral("zoomOut"), 0))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

// m_bRunning is tested after Request, so the branch follows the state that the request left
// behind.
void CRawModuleImage::Refresh(bool recalculate, int exposure, const SRawModuleData& values)
{
    if (recalculate) Request();
    if (m_bRunning)
        Calculate(exposure, values);
    else
    {
        // Paints at once instead of queuing, so on a visible widget m_imageRect is up to date when
        // IsOverImage reads it below.
        repaint();
        const bool over = IsOverImage(mapFromGlobal(QCursor::pos()));
        if (m_eMode == ePickColor)
            QApplication::setOverrideCursor(over ? g_CursorPipette : QCursor(Qt::ForbiddenCursor));
        else if (m_eMode == ePickRotate)
            QApplication::setOverrideCursor(over ? g_CursorCross : QCursor(Qt::ForbiddenCursor));
    }
    UpdateMouseColor();
}

// Carries out a zoom reset put off by OnResetZoom. It waits for the buffer because ZoomAt computes
// from the size of the pixmap shown. Preview mode returns to the fitted size, otherwise the middle
// is shown pixel for pixel.
void CRawModuleImage::OnBufferShown(const SRawModulePreviewBuffer& buffer)
{
    if (m_pImageOwner) m_pImageOwner->PreviewShown(buffer);
    if (!m_bZoomResetPending) return;
    if (m_pImageOwner && m_pImageOwner->PreviewMode())
        SetZoom(1.0f);
    else
        ZoomAt(QPointF(0.5, 0.5), 1.0f);
    m_bZoomResetPending = false;
}

// Guards the divisions by the draw rectangle and pixmap sizes in the zoom methods.
bool CRawModuleImage::HasAreas() const
{
    return !GetDrawRect().isEmpty() && !pixmap().isNull() && !pixmap().rect().isEmpty();
}

void CRawModuleImage::UpdateImageRect()
{
    // Cleared first, so an early return leaves an empty rectangle, which MapToImage answers with
    // (-1, -1).
    m_imageRect = QRectF();
    const QRectF d = GetDrawRect();
    const QSizeF p = pixmap().isNull() ? QSizeF() : QSizeF(pixmap().size());
    if (d.isEmpty() || p.isEmpty() || m_fZoom <= 0.0f) return;
    const QSizeF fitted = CropSizeToAspectF(d.size(), p);
    // How much wider and higher the view is than the image at zoom 1; panning needs both to turn
    // mouse travel into image travel.
    m_dRatioX = d.width() / fitted.width();
    m_dRatioY = d.height() / fitted.height();
    const QSizeF size = fitted * static_cast<double>(m_fZoom);
    // Gives the image's offset on one axis and corrects the centre through the reference. With a
    // view of 1000, an extent of 3000 and centre 0.5, s is -2500 and the offset -1000, which puts
    // image position 1500 at the middle of the view.
    const auto axis = [](double view, double extent, double& centre)
    {
        const double excess = view - extent;
        if (excess < 0.0)
        {
            // Half the view as a share of the image. For 1000 in 3000 it is 0.167, so the centre
            // stays within 0.167..0.833 and no gap opens at an edge; the member is limited too, so
            // panning cannot pile up beyond it.
            const double h = std::clamp(view / 2.0 / extent, 0.0, 1.0);
            centre = std::clamp(centre, h, 1.0 - h);
        }
        else
            centre = 0.5;
        const double s = excess - view / 2.0;
        return std::clamp(s + (view / 2.0 - s) * (1.0 - centre), s, view / 2.0);
    };
    const double ox = axis(d.width(), size.width(), m_dCentreX);
    const double oy = axis(d.height(), size.height(), m_dCentreY);
    m_imageRect = QRectF(d.left() + ox, d.top() + oy, size.width(), size.height());
}

// Gives the position as a fraction of the whole image. Points outside the contents are first moved
// to their edge, yet the result may still leave 0..1 where the image does not fill the view.
QPointF CRawModuleImage::MapToImage(const QPoint& point) const
{
    if (GetDrawRect().isEmpty() || m_imageRect.isEmpty()) return {-1.0, -1.0};
    const QRectF c = GetContentsRectF();
    const double x = std::clamp<double>(point.x(), c.left(), c.right());
    const double y = std::clamp<double>(point.y(), c.top(), c.bottom());
    return {(x - m_imageRect.left()) / m_imageRect.width(), (y - m_imageRect.top()) / m_imageRect.height()};
}

bool CRawModuleImage::IsOverImage(const QPoint& point) const
{
    // Tested before mapping, because MapToImage moves an outside point to the edge, where it would
    // count as over a zoomed image.
    const QRectF c = GetContentsRectF();
    if (!(point.x() > c.left() && point.x() < c.right() && point.y() > c.top() && point.y() < c.bottom()))
        return false;
    const QPointF m = MapToImage(point);
    return m.x() >= 0.0 && m.x() < 1.0 && m.y() >= 0.0 && m.y() < 1.0;
}

// Allows ten view units per pixmap pixel, but at least the fitted size: 3000 x 2000 in 1000 x 1000
// gives max(1, 30, 20) = 30. The result 0 means there is nothing to zoom.
float CRawModuleImage::MaxZoom() const
{
    const QRectF d = GetDrawRect();
    if (d.isEmpty() || pixmap().isNull() || pixmap().rect().isEmpty()) return 0.0f;
    const QSize p = pixmap().size();
    return static_cast<float>(std::max({1.0, 10.0 * p.width() / d.width(), 10.0 * p.height() / d.height()}));
}

void CRawModuleImage::SetZoom(float zoom)
{
    // Also keeps std::clamp from an upper limit of 0 below its lower limit of 1, which it does not
    // allow.
    if (!HasAreas()) return;
    m_fZoom = std::clamp(zoom, 1.0f, MaxZoom());
}

void CRawModuleImage::ZoomBy(float factor)
{
    if (!HasAreas()) return;
    SetZoom(m_fZoom * factor);
}

// Factor 1 shows one pixmap pixel per view unit: 3000 x 2000 in 1000 x 1000 gives zoom max(3, 2) =
// 3. A pixmap smaller than the view stays at the fitted zoom 1, since SetZoom does not go below
// it.
void CRawModuleImage::ZoomAt(const QPointF& centre, float factor)
{
    if (!HasAreas()) return;
    const QRectF d = GetDrawRect();
    const QSize p = pixmap().size();
    SetZoom(static_cast<float>(std::max(p.width() / d.width() * factor, p.height() / d.height() * factor)));
    // Stored as given; the next UpdateImageRect limits the centre to what the zoom allows.
    m_dCentreX = centre.x();
    m_dCentreY = centre.y();
}

bool CRawModuleImage::CanZoom() const
{
    if (!HasAreas()) return false;
    const QRectF d = GetDrawRect();
    const QSize p = pixmap().size();
    // The smaller ratio is the scale of the fitted image. A 100 x 100 pixmap in 1000 x 1000 is
    // already enlarged ten times, so the answer is false.
    return std::min(d.width() / p.width(), d.height() / p.height()) < 7.5;
}

// The slider is logarithmic, so equal distances are equal zoom factors. At a maximum of 30, e is
// about 35.7 steps and a zoom of 5.48 stands at 0.5.
float CRawModuleImage::ZoomSliderPosition() const
{
    const float maxZoom = MaxZoom();
    if (maxZoom <= 0.0f) return 0.0f;
    const float e = std::log(maxZoom) / std::log(kZoomStep);
    // A maximum of 1 gives zero steps and would divide by zero below.
    if (e <= 0.0f) return 0.0f;
    return std::clamp(std::log(m_fZoom) / std::log(kZoomStep) / e, 0.0f, 1.0f);
}

// The inverse of ZoomSliderPosition: 0 gives zoom 1, 1 gives the maximum.
void CRawModuleImage::SetZoomSliderPosition(float position)
{
    const float maxZoom = MaxZoom();
    if (maxZoom <= 0.0f) return;
    const float e = std::log(maxZoom) / std::log(kZoomStep);
    SetZoom(std::pow(kZoomStep, std::clamp(e * position, 0.0f, e)));
}

// Position 0 gives 0.6 squared = 0.36, 0.5 gives 1, and 1 gives 1.4 to the fourth = 3.84. The two
// curves meet at 1, so there is no jump in the middle.
float CRawModuleImage::GammaFromPosition(float position)
{
    const float b = std::clamp(0.6f + 0.8f * position, 0.6f, 1.4f);
    return b >= 1.0f ? std::pow(b, 4.0f) : b * b;
}

// Undoes the curve with the matching root, so both methods have to change together; gammas beyond
// 0.36..3.84 end at 0 or 1.
float CRawModuleImage::PositionFromGamma(float gamma)
{
    const float b = gamma >= 1.0f ? std::pow(gamma, 0.25f) : std::sqrt(gamma);
    return std::clamp((b - 0.6f) / 0.8f, 0.0f, 1.0f);
}

int CRawModuleImage::GridSpacing(int side, float size)
{
    // Squaring t gives finer control at small spacings. With a side of 1200 the range is 20..240:
    // size 1 gives 240, size 0 stays near 25.
    const float t = std::clamp(0.15f + 0.85f * size, 0.15f, 1.0f);
    const int low = std::max(3, side / 60), high = std::max(3, side / 5);
    return LerpIntClamped(low, high, t * t);
}

// Works in sixtieths of a degree and measures the line against the nearest horizontal or vertical.
// QLineF angles run counter-clockwise, so with a current value of 30 a line at 10 degrees has d =
// -10 and gives 30 + 600 = 630.
int CRawModuleImage::PickedRotation() const
{
    const double alpha = std::fmod(m_pickLine.angle(), 360.0);
    const double b = alpha + m_iCurrentRotation / 60.0;
    // Remembers the axis nearest to the line for PaintRotateCircle, although the method is const;
    // the guide is right only after this call.
    m_iGuideQuadrant = b < 45.0 ? 0 : b < 135.0 ? 1 : b < 225.0 ? 2 : b < 315.0 ? 3 : 0;
    double d = 0.0;
    if (alpha >= 0.0 && alpha < 90.0)
        d = alpha < 45.0 ? -alpha : 90.0 - alpha;
    else if (alpha >= 90.0 && alpha < 180.0)
        d = alpha >= 135.0 ? 180.0 - alpha : 90.0 - alpha;
    else if (alpha >= 180.0 && alpha < 270.0)
        d = alpha < 225.0 ? 180.0 - alpha : 270.0 - alpha;
    else if (alpha >= 270.0 && alpha < 360.0)
        d = alpha >= 315.0 ? 360.0 - alpha : 270.0 - alpha;
    return m_iCurrentRotation - Round(d * 60.0);
}

QColor CRawModuleImage::GetPixmapColor(const QPointF& position) const
{
    const QPixmap p = pixmap();
    if (p.isNull() || p.rect().isEmpty()) return QColor(0, 0, 0, 255);
    // Position 1.0 would name the column after the last one, hence the limit.
    const int x = std::clamp(static_cast<int>(p.width() * position.x()), 0, p.width() - 1);
    const int y = std::clamp(static_cast<int>(p.height() * position.y()), 0, p.height() - 1);
    // Copies one pixel before the conversion, so the whole pixmap is not turned into an image for
    // each mouse move.
    return p.copy(x, y, 1, 1).toImage().pixelColor(0, 0);
}

void CRawModuleImage::PickColor(const QPointF& position)
{
    const QPixmap p = pixmap();
    if (p.isNull() || p.rect().isEmpty()) return;
    // Read before any signal goes out, so no receiver can exchange the pixmap first.
    const QColor colour = GetPixmapColor(position);
    emit SigPickColor(false);
    emit SigSetColor(colour);
}

// Asks for the cursor position anew, so the colour is also right when the picture changes under a
// resting mouse. While panning or picking a rotation it reports an invalid, black colour.
void CRawModuleImage::UpdateMouseColor()
{
    const bool valid = (m_eMode == eIdle || m_eMode == ePickColor) && m_bMouseOver;
    const QColor colour =
        valid ? GetPixmapColor(MapToImage(mapFromGlobal(QCursor::pos()))) : QColor(0, 0, 0, 255);
    emit SigMouseColor(valid, colour);
}

// Starts only from idle and ends only its own mode, so switching it off while a rotation is being
// picked does nothing. Each BeginCapture is thereby matched by one EndCapture.
void CRawModuleImage::OnPickColor(bool on)
{
    std::printf("CRawModuleImage::OnPickColor: %d\n", on ? 1 : 0);
    std::fflush(stdout);
    if (on)
    {
        if (m_eMode != eIdle) return;
        m_eMode = ePickColor;
        if (m_pOwner) m_pOwner->BeginCapture(this);
    }
    else if (m_eMode == ePickColor)
    {
        m_eMode = eIdle;
        if (m_pOwner) m_pOwner->EndCapture();
        update();
    }
}

void CRawModuleImage::StartPickingRotate()
{
    m_pickLine = QLineF();
    m_iRotateStep = 1;
    m_iCurrentRotation = m_iPickedRotation = m_iMaxRotation = 0;
    m_iGuideQuadrant = 0;
    m_bWithinBounds = false;
    m_eMode = ePickRotate;
    if (m_pOwner) m_pOwner->BeginCapture(this);
    CRawModuleControls* controls = m_pImageOwner ? m_pImageOwner->Controls() : nullptr;
    // Item 71 supplies the starting value and the limits. Without that slider the maximum stays 0
    // and only a result of exactly 0 is accepted.
    if (auto* slider = controls ? dynamic_cast<CRawModuleSlider*>(controls->FindControl(71)) : nullptr)
    {
        m_iCurrentRotation = slider->GetValue();
        // The smaller side counts for both directions: limits of -2700 and 1800 would allow 1800
        // either way.
        m_iMaxRotation = std::min(std::abs(slider->Desc.iMinimum), std::abs(slider->Desc.iMaximum));
        std::printf("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%d\n", m_iMaxRotation);
        std::fflush(stdout);
    }
}

void CRawModuleImage::OnPickRotate(bool on)
{
    std::printf("CRawModuleImage::OnPickRotate: %d\n", on ? 1 : 0);
    std::fflush(stdout);
    if (on)
    {
        if (m_eMode == eIdle) StartPickingRotate();
    }
    else if (m_eMode == ePickRotate)
    {
        // Stops mouse moves from changing the line any further.
        m_iRotateStep = 0;
        m_eMode = eIdle;
        if (m_pOwner) m_pOwner->EndCapture();
        update();
    }
}

// Called for the press and again for the release: the first call sets the start, the second
// accepts the result. Further calls only report the end.
void CRawModuleImage::PickRotate(const QPoint& point)
{
    const QPixmap p = pixmap();
    if (p.isNull() || p.rect().isEmpty())
    {
        emit SigPickRotate(false);
        return;
    }
    if (m_iRotateStep == 1)
    {
        m_iRotateStep = 2;
        m_pickLine = QLineF(point, point);
        return;
    }
    if (m_iRotateStep == 2)
    {
        m_iRotateStep = 0;
        // False until a mouse move has computed a rotation, so a click without dragging also ends
        // here and sets nothing.
        if (!m_bWithinBounds)
        {
            std::printf("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.\n");
            std::fflush(stdout);
        }
        else
            emit SigSetRotate(m_iPickedRotation);
    }
    emit SigPickRotate(false);
}

// Only announces the end; the mode itself changes when OnPickColor or OnPickRotate is called with
// false.
void CRawModuleImage::OnAbort()
{
    std::printf("CRawModuleImage::OnAbort - m_eMode: %d\n", m_eMode);
    std::fflush(stdout);
    if (m_eMode == ePickColor)
        emit SigPickColor(false);
    else if (m_eMode == ePickRotate)
        emit SigPickRotate(false);
}

void CRawModuleImage::OnWheel(int delta)
{
    if (m_eMode != eIdle) return;
    // Only the sign counts: a negative delta zooms out one step, every other value zooms in.
    ZoomBy(delta < 0 ? 1.0f / kZoomStep : kZoomStep);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn()
{
    OnWheel(1);
}

void CRawModuleImage::OnZoomOut()
{
    OnWheel(-1);
}

void CRawModuleImage::OnResetZoom()
{
    m_bZoomResetPending = true;
}

void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    UpdateImageRect(); // the geometry of the current size and zoom, painted or not
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && IsOverImage(p))
    {
        if (m_eMode == eIdle)
        {
            m_eMode = ePanning;
            const QRectF c = GetContentsRectF();
            // Kept as a fraction of the contents, the unit in which mouseMoveEvent measures the
            // travel.
            m_dPanX = (p.x() - c.left()) / c.width();
            m_dPanY = (p.y() - c.top()) / c.height();
        }
        else if (m_eMode == ePickColor)
            PickColor(MapToImage(p));
        else if (m_eMode == ePickRotate)
            PickRotate(p);
    }
    else if (event->button() == Qt::RightButton)
    {
        if (m_eMode == eIdle)
        {
            // Shows the source for comparison while the right button is down; the release brings
            // back the target.
            ShowBuffer(m_source);
            m_iShownBuffer = 1;
        }
        else if (m_eMode == ePickRotate)
            emit SigPickRotate(false);
    }
    emit SigUpdate(4);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    UpdateImageRect(); // the geometry of the current size and zoom, painted or not
    const QPoint p = event->position().toPoint();
    const QRectF c = GetContentsRectF();
    const double qx = c.width() > 0 ? (p.x() - c.left()) / c.width() : 0.0;
    const double qy = c.height() > 0 ? (p.y() - c.top()) / c.height() : 0.0;
    m_bMouseOver = IsOverImage(p);
    if (m_eMode == ePanning && m_fZoom > 0.0f)
    {
        const double dx = qx - m_dPanX, dy = qy - m_dPanY;
        // Moves on even when the mouse is off the image, so the picture does not jump when it
        // returns.
        m_dPanX = qx;
        m_dPanY = qy;
        if (m_bMouseOver)
        {
            // Converts travel in the view into travel in the image. At zoom 3 with ratio 1,
            // dragging right by 0.3 of the view moves the centre left by 0.1, and the picture
            // keeps up with the mouse.
            m_dCentreX -= dx * m_dRatioX / m_fZoom;
            m_dCentreY -= dy * m_dRatioY / m_fZoom;
        }
    }
    else if (m_eMode == ePickRotate && m_iRotateStep == 2)
    {
        m_pickLine.setP2(p);
        m_iPickedRotation = PickedRotation();
        m_bWithinBounds = m_iMaxRotation >= std::abs(m_iPickedRotation);
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    UpdateImageRect(); // the geometry of the current size and zoom, painted or not
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
    {
        if (m_eMode == ePanning)
            m_eMode = eIdle;
        else if (m_eMode == ePickRotate)
        {
            // Letting go outside the image cancels the picking instead of taking a point there.
            if (IsOverImage(p))
                PickRotate(p);
            else
                emit SigPickRotate(false);
        }
    }
    else if (event->button() == Qt::RightButton && m_eMode == eIdle && !m_bRunning && !m_bThreadOwner)
    {
        // Skipped while m_bRunning or m_bThreadOwner is set.
        ShowBuffer(m_target);
        m_iShownBuffer = 2;
    }
    emit SigUpdate(4);
    CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    UpdateImageRect(); // the geometry of the current size and zoom, painted or not
    if (event->button() == Qt::LeftButton)
    {
        const QPoint p = event->position().toPoint();
        // Switches between fitted and pixel size: any other zoom returns to 1, and from 1 it goes
        // to pixel size around the clicked point.
        if (std::fabs(m_fZoom - 1.0f) > kTolerance)
            SetZoom(1.0f);
        else if (IsOverImage(p))
            ZoomAt(MapToImage(p), 1.0f);
        emit SigUpdate(4);
    }
    CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    if (m_eMode == eIdle)
    {
        ZoomBy(event->angleDelta().y() < 0 ? 1.0f / kZoomStep : kZoomStep);
        emit SigUpdate(4);
    }
    CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    m_bMouseOver = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}

void CRawModuleImage::ApplyBrightness()
{
    if (std::fabs(m_fGamma - 1.0f) < kTolerance || m_overlay.isNull()) return;
    // The table is computed again only for a new gamma, not at each paint.
    if (m_fGamma != m_fCachedGamma)
    {
        MP_RawGammaTable(m_fGamma, m_gammaTable);
        m_fCachedGamma = m_fGamma;
    }
    // The overlay has 32 bits per pixel, so its rows have no padding and width times height covers
    // it as one run.
    MP_RawApplyBrightness(reinterpret_cast<std::uint32_t*>(m_overlay.bits()),
                          static_cast<std::size_t>(m_overlay.width()) *
                              static_cast<std::size_t>(m_overlay.height()),
                          m_gammaTable);
}

void CRawModuleImage::PaintImage(QPainter& painter)
{
    const QRectF d = GetDrawRect();
    if (!HasAreas() || m_overlay.isNull()) return;
    // Removes the previous picture, since the image may not cover the whole overlay.
    m_overlay.fill(Qt::transparent);
    {
        // The block ends this painter before ApplyBrightness writes to the same pixels directly.
        QPainter overlay(&m_overlay);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        overlay.setRenderHint(QPainter::SmoothPixmapTransform,
                              m_pImageOwner && m_pImageOwner->SmoothTransform());
        overlay.drawPixmap(m_imageRect.translated(-d.topLeft()), pixmap(), QRectF(pixmap().rect()));
    }
    ApplyBrightness();
    // Lets the background show through where the overlay is transparent; the Source mode set by
    // paintEvent would overwrite it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(d.topLeft() - GetContentsRectF().topLeft(), m_overlay);
}

bool CRawModuleImage::PaintGrid(QPainter& painter)
{
    CRawModuleControls* controls = m_pImageOwner ? m_pImageOwner->Controls() : nullptr;
    if (!controls || !controls->IsGridVisible()) return false;
    const auto* grid = dynamic_cast<const CRawModuleGridControl*>(controls->FindControl(68));
    if (!grid) return false;
    const QRectF c = GetContentsRectF();
    const QRectF local(0, 0, c.width(), c.height());
    // At least 1, because a spacing of 0 would keep the loop below from ending.
    const int spacing =
        std::max(1, GridSpacing(static_cast<int>(std::min(c.width(), c.height())), grid->fSize));
    painter.save();
    painter.setClipRect(GetDrawRect().translated(-c.topLeft()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(grid->fVisibility);
    const double cx = local.width() / 2.0, cy = local.height() / 2.0;
    // The dotted centre lines appear only at the fitted size; the grid itself is fixed to the view
    // and does not grow with the zoom.
    if (std::fabs(m_fZoom - 1.0f) < kTolerance)
    {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        DrawShadowedLine(painter, QLineF(0, cy, local.width(), cy), 1);
        DrawShadowedLine(painter, QLineF(cx, 0, cx, local.height()), 1);
    }
    // The dark pass, shifted by one pixel, comes first and serves as a shadow for the white lines.
    for (const auto& [colour, shift] : {std::pair{QColor(0x2E2E2E), 1.0}, std::pair{QColor(Qt::white), 0.0}})
    {
        painter.setPen(QPen(colour, 1, Qt::SolidLine));
        // Starts half a spacing from the middle: 1000 wide with spacing 100 gives 450 and 550,
        // then 350 and 650. It runs until the longer side is done, so each line is tested against
        // its own side.
        for (double off = spacing / 2.0; cx + off < local.width() || cy + off < local.height();
             off += spacing)
        {
            for (double x : {cx - off, cx + off})
                if (x > 0 && x < local.width())
                    painter.drawLine(QLineF(x + shift, shift, x + shift, local.height() + shift));
            for (double y : {cy - off, cy + off})
                if (y > 0 && y < local.height())
                    painter.drawLine(QLineF(shift, y + shift, local.width() + shift, y + shift));
        }
    }
    painter.restore();
    return true;
}

void CRawModuleImage::PaintRotateLine(QPainter& painter)
{
    CRawModuleControls* controls = m_pImageOwner ? m_pImageOwner->Controls() : nullptr;
    const auto* picker =
        controls ? dynamic_cast<const CRawModuleRotatePicker*>(controls->FindControl(72)) : nullptr;
    const int w = picker ? picker->iLineWidth : 1;
    const QLineF line = m_pickLine.translated(-GetContentsRectF().topLeft());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Two pixels wider than the line on top, which leaves a dark rim of one pixel on each side.
    painter.setPen(QPen(QColor(0x2E2E2E), w + 2));
    painter.drawLine(line);
    painter.setPen(QPen(m_bWithinBounds ? QColor(Qt::white) : QColor(Qt::red), w));
    painter.drawLine(line);
    painter.restore();
}

void CRawModuleImage::PaintRotateCircle(QPainter& painter)
{
    CRawModuleControls* controls = m_pImageOwner ? m_pImageOwner->Controls() : nullptr;
    const auto* picker =
        controls ? dynamic_cast<const CRawModuleRotatePicker*>(controls->FindControl(72)) : nullptr;
    if (picker && !picker->bRotateCircle) return;
    const double length = m_pickLine.length();
    if (length < 50.0) return;
    // Grows at a fifth of the line's rate: a length of 150 gives a radius of 70.
    const double r = 50.0 + 0.2 * (length - 50.0);
    const QPointF centre = m_pickLine.p1() - GetContentsRectF().topLeft();
    // Starts 20 degrees before the nearest axis, turned by the current rotation. Quadrant 1 with a
    // rotation of 120, two degrees, starts at 68 and spans to 108.
    const double start = m_iGuideQuadrant * 90 - 20 - Round(m_iCurrentRotation / 60.0);
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrush(Qt::NoBrush);
    for (const auto& [colour, width] : {std::pair{QColor(0x2E2E2E), 3}, std::pair{QColor(Qt::white), 1}})
    {
        painter.setPen(QPen(colour, width));
        // drawPie counts in sixteenths of a degree.
        painter.drawPie(box, static_cast<int>(start * 16), 40 * 16);
    }
    painter.restore();
}

void CRawModuleImage::paintEvent(QPaintEvent*)
{
    UpdateImageRect();
    const QRectF c = GetContentsRectF();
    const QSize contents = c.size().toSize(), draw = GetDrawRect().size().toSize();
    if (contents.isEmpty()) return;
    if (m_view.isNull() || m_view.size() != contents)
    {
        m_view = QImage(contents, QImage::Format_RGB32);
        m_view.fill(GetBackgroundColor());
        std::printf("CRawModuleImage::paintEvent -> Image created ( %d x %d )\n", contents.width(),
                    contents.height());
    }
    if (!draw.isEmpty() && (m_overlay.isNull() || m_overlay.size() != draw))
    {
        m_overlay = QImage(draw, QImage::Format_ARGB32);
        std::printf("CRawModuleImage::paintEvent -> Overlay image created ( %d x %d )\n", draw.width(),
                    draw.height());
    }
    m_bGridDrawn = false;
    {
        QPainter painter(&m_view);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While a calculation runs, the view keeps its last picture and the spinner turns above
        // it.
        if (!m_bRunning)
        {
            m_view.fill(GetBackgroundColor());
            PaintImage(painter);
            if (PaintGrid(painter)) m_bGridDrawn = true;
        }
        if (m_eMode == ePickRotate && m_iRotateStep == 2 && m_bMouseOver && !m_pickLine.isNull())
        {
            painter.setClipRect(m_imageRect.translated(-c.topLeft()));
            PaintRotateCircle(painter);
            PaintRotateLine(painter);
        }
    }
    {
        // Opened after the painter on m_view has ended. Border and spinner go straight to the
        // widget, so they leave no traces in the kept view.
        QPainter painter(this);
        painter.drawImage(c.topLeft(), m_view);
        PaintBorder(&painter);
        PaintSpinner(painter);
    }
}
