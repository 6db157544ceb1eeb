/*
 * Drives a dialog that recolours a picture through a stack of colour layers and lets the user pick
 * source and destination colours by clicking. Child widgets report changes as SigUpdate with a bit
 * set, which ends in CColorModule::OnUpdate; that refreshes the bars, then has the view calculate,
 * rebuild and repaint what the bits ask for. The layer settings are packed into one parameter
 * record, and CalcImage runs the engine unless the record equals the one last calculated. The view
 * and the radar share a zoom area in fractions of the image, so neither needs the other's pixel
 * size. The result image, the mask source and the modified mask belong to the module and are
 * reused between passes.
 */
#include "tools/colourmodule/colormodule.h"

#include "engine/image/display.h"
#include "engine/masks/maskops.h"
#include "engine/views/uidraw.h"
#include "gui/accessibility.h"
#include "gui/colorelement.h"
#include "gui/cslider.h"
#include "helper/exceptions.h"
#include "helper/helpers.h"
#include "tools/colourmodule/colorlayer.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ColorModule
{
namespace
{
// Serves both as the factor of one wheel step and as the base of the logarithmic zoom slider, so
// equal slider distances are equal numbers of wheel steps.
constexpr float kZoomStep = 1.1f;
// Must stay odd so that there is a middle cell; FillMagnifier uses index 3 as that middle.
constexpr int kMagnifierSide = 7;
constexpr int kMagnifierCell = 12;

// Shared by the overlay and the magnifier, so that pixels which cannot be picked have the same
// colour in both.
QColor PickableMaskColor(const CColorModule* module)
{
    return module->Display()->PickableWhite() ? QColor(255, 255, 255) : QColor(0, 0, 0);
}
} // namespace

// ---- CImage ----

CImage::CImage(CColorModule* module, QWidget* parent) : GUI::CBaseLabel(parent), m_pModule(module)
{
    // Without tracking, move events arrive only while a button is held, and the cursor shape,
    // magnifier and colour readout would not follow the mouse.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_Magnifier = QImage(kMagnifierSide, kMagnifierSide, QImage::Format_ARGB32);
    m_Magnifier.fill(Qt::transparent);
    // The ToolTip flag makes the label a window of its own although it is a child: it is not
    // clipped to the view, and its position must be given in global coordinates. The parent still
    // deletes it.
    m_pMagnifier = new QLabel(this, Qt::ToolTip);
    // Seven cells of 12 give 84; the 2 extra leave room for the 1 pixel border on each side.
    m_pMagnifier->setFixedSize(kMagnifierSide * kMagnifierCell + 2, kMagnifierSide * kMagnifierCell + 2);
    m_pMagnifier->setStyleSheet(QStringLiteral("border: 1px solid #808080;"));
    m_pMagnifier->hide();
}

CImage::~CImage()
{
    if (m_bCursorSet) unsetCursor();
}

// Bits handled here: 0x01 calculates the result, 0x02 rebuilds the shown picture, 0x04 repaints,
// 0x40 rebuilds the overlay and 0x80 redraws the colour wheel. With 0 it still refreshes the
// cursor, the magnifier and the colour readout, which is what a mouse move needs.
void CImage::Update(unsigned int flags)
{
    const CColorControls* controls = m_pModule->Controls();
    const bool sourcePick = controls->PickingSourceIndex() >= 0;
    const bool destinationPick = controls->PickingDestinationIndex() >= 0;
    m_bPickMode = sourcePick || destinationPick;
    // The wheel is shown for as long as a destination colour is picked.
    if (destinationPick != m_bShowWheel)
    {
        // Switching between picture and wheel replaces what is shown, so both rebuild bits are
        // forced even if the caller passed 0.
        m_bShowWheel = destinationPick;
        flags |= 0x02 | 0x40;
    }
    // Has to come before RebuildDisplay, which gives up when the wheel is to be shown but has no
    // image yet.
    if (flags & 0x80 || (m_bShowWheel && m_Wheel.isNull())) CreateColorWheelImage();
    if (flags & 0x01)
    {
        // The limit is exclusive. While layer 2 picks its source colour, limit 2 applies layers 0
        // and 1, so the user picks from the colours that layer 2 receives. With layer 2 merely
        // open the limit is 3 and its own effect shows; with none open, -1 applies the whole
        // stack.
        int limit = controls->PickingSourceIndex();
        if (limit < 0)
        {
            const int open = controls->OpenIndex();
            limit = open >= 0 ? open + 1 : -1;
        }
        m_pModule->CalcImage(&m_pModule->BuildRecord(limit, false));
    }
    // Both rebuilds read the result image, so they must follow the calculation above.
    bool changed = false;
    if (flags & 0x02) changed |= RebuildDisplay();
    if (flags & 0x40) changed |= RebuildOverlay();

    // The mouse is mapped after the rebuilds because RebuildDisplay may have changed the geometry
    // that MapToImage depends on.
    const QPointF mouse = MousePosition();
    const QPointF relative = MapToImage(mouse);
    const bool inside = rect().contains(mouse.toPoint()) && m_Zoomed.contains(mouse);
    if (m_bPickMode && inside)
    {
        setCursor(IsPickable(relative) ? QCursor(Qt::CrossCursor) : QCursor(Qt::ForbiddenCursor));
        m_bCursorSet = true;
    }
    else if (m_bCursorSet)
    {
        unsetCursor();
        m_bCursorSet = false;
    }
    // The magnifier belongs to source picks and is left out once an image pixel covers more than
    // five screen units, where single pixels can be hit without it.
    if (m_bPickMode && sourcePick && m_fScale <= 5.0f && inside)
    {
        FillMagnifier(mouse);
        m_pMagnifier->move(mapToGlobal(mouse.toPoint() + QPoint(10, 10)));
        m_pMagnifier->show();
    }
    else
        m_pMagnifier->hide();
    if (changed || flags & 0x04) update();
    QColor colour(Qt::black);
    const bool valid = m_bPickMode && inside && ColourOf(m_Display, relative, &colour);
    // Sent on each pass, also when invalid, so that the readout is cleared as soon as the mouse
    // leaves the image or the pick ends.
    emit SigMouseColor(valid, valid ? colour : QColor(Qt::black));
}

// Chooses between wheel and result image and returns true if the shown picture was replaced. On
// false the old picture and its geometry stay.
bool CImage::RebuildDisplay()
{
    if (m_bShowWheel)
    {
        if (m_Wheel.isNull()) return false;
        // A negative saved zoom means nothing is saved. The test keeps a second rebuild during the
        // same pick from overwriting the user's zoom with the wheel's 1.0.
        if (m_fSavedZoom < 0.0f) m_fSavedZoom = m_fZoom;
        m_fZoom = 1.0f;
        m_Display = m_Wheel;
    }
    else
    {
        if (m_fSavedZoom >= 0.0f)
        {
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        const Helper::CRGB48Buffer& result = m_pModule->ResultImage();
        if (!result.IsValidImageBuffer()) return false;
        // Four bytes per pixel leave no padding at the row ends, so the conversion can write the
        // image as one flat array.
        QImage display(result.Width(), result.Height(), QImage::Format_ARGB32);
        MP_MT_RGB48ToARGB32(result.Width(), result.Height(),
                            const_cast<Helper::CRGB48Buffer&>(result).GetData(),
                            reinterpret_cast<std::uint32_t*>(display.bits()));
        m_Display = display;
    }
    // The new picture may differ in size from the old one, so the placement, visible area and
    // scale have to be worked out again.
    ComputeGeometry();
    return true;
}

bool CImage::GeneratePickableMask()
{
    std::printf("ColorModule::CImage::GeneratePickableMask()\n");
    const Helper::CRGB48Buffer& result = m_pModule->ResultImage();
    if (!result.IsValidImageBuffer()) return false;
    // The same buffer also receives the open layer's selection from BuildModifiedMask. Its content
    // is whatever was built last, so a reader has to rebuild it first.
    Helper::CMono16Buffer& mask = m_pModule->ModifiedMask();
    if (!mask.IsValidImageBuffer() || mask.Size() != result.Size())
    {
        mask.Destroy();
        mask.Create(result.Size());
    }
    std::fill_n(mask.GetData(), static_cast<std::size_t>(mask.Width()) * mask.Height(), 0);
    // The engine functions called in this code report success as 0.
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f,
                                               const_cast<Helper::CRGB48Buffer&>(result).GetData(),
                                               mask.GetData(), result.Width(), result.Height()) == 0;
}

// Returns whether a repaint is needed, which includes the case where an old overlay has just gone.
// If the mask was visible and is now switched off, no new overlay is made, but the remembered
// state returns true and the old one is wiped from the screen.
bool CImage::RebuildOverlay()
{
    const bool had = !m_Overlay.isNull();
    m_Overlay = QImage();
    const Helper::CRGB48Buffer& result = m_pModule->ResultImage();
    if (!result.IsValidImageBuffer()) return had;
    QColor colour;
    Helper::CMono16Buffer& mask = m_pModule->ModifiedMask();
    // A source pick takes precedence over the layer's own mask: the overlay then marks what cannot
    // be picked, and IsPickable reads it back.
    if (m_pModule->Controls()->PickingSourceIndex() >= 0)
    {
        if (!GeneratePickableMask()) return had;
        colour = PickableMaskColor(m_pModule);
    }
    else if (m_pModule->Controls()->ShowMask() && m_pModule->BuildModifiedMask(&mask))
        colour = CDisplayControls::MaskColor(m_pModule->Display()->MaskColorIndex());
    else
        return had;
    // The overlay is drawn into the same rectangle as the picture, so a mask of another size would
    // not line up with it.
    if (mask.Size() != result.Size()) return had;
    // The overlay's colour channels come scaled by its alpha.
    QImage overlay(mask.Width(), mask.Height(), QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    MP_MT_RenderMaskOverlay(mask.Width(), mask.Height(), 0, 0, mask.Width(), mask.Height(), overlay.width(),
                            overlay.height(), mask.GetData(),
                            reinterpret_cast<std::uint32_t*>(overlay.bits()), 1, 1.0f, colour.red(),
                            colour.green(), colour.blue());
    m_Overlay = overlay;
    return true;
}

bool CImage::CreateColorWheelImage()
{
    // The wheel is drawn in a square as wide as the shorter side of the drawing area; the black
    // around it has value 0, which IsPickable uses to refuse clicks there.
    const QRectF draw = GetDrawRect();
    const int side = static_cast<int>(std::min(draw.width(), draw.height()));
    std::printf("ColorModule::CImage::CreateColorWheelImage() -> Size: %d\n", side);
    if (side <= 0) return false;
    QImage wheel(side, side, QImage::Format_RGB32);
    wheel.fill(Qt::black);
    if (!FillColorWheelImage(wheel, 10, 0.0f, 1.0f, 0.0f, 1.0f, false, true)) return false;
    m_Wheel = wheel;
    return true;
}

// Returns the zoom at which one image pixel covers the given number of screen units. A 4000x3000
// image in an 800x600 area has a fit of 5, so one unit per pixel needs zoom 5. A 400x300 image
// gives 0.5, which is raised to 1 because zoom never goes below fitting the view.
float CImage::ZoomForScale(float screenPixels) const
{
    const QRectF draw = GetDrawRect();
    if (m_Display.isNull() || draw.width() <= 0 || draw.height() <= 0) return 1.0f;
    const float fit = std::max(static_cast<float>(m_Display.width() / draw.width()),
                               static_cast<float>(m_Display.height() / draw.height()));
    return std::max(1.0f, fit * screenPixels);
}

// Position of the current zoom on a logarithmic scale from 1 to the maximum, the inverse of
// SetZoomRel.
float CImage::GetZoomRel() const
{
    return NormalizeToRange(0.0f, LogToBase(kZoomStep, GetMaxZoom()), LogToBase(kZoomStep, m_fZoom));
}

// With a maximum zoom of 16, a slider value of 0.5 gives zoom 4, not 8, since the exponent is
// halved and not the zoom.
void CImage::SetZoomRel(float rel)
{
    SetZoom(m_Center,
            std::pow(kZoomStep, ClampToRange(rel, 0.0f, 1.0f) * LogToBase(kZoomStep, GetMaxZoom())));
}

// Does not send SigUpdate, so a caller that wants the slider and the 1:1 button to follow must
// send it afterwards.
void CImage::SetZoom(const QPointF& centre, float zoom)
{
    m_Center = centre;
    m_fZoom = ClampToRange(zoom, 1.0f, GetMaxZoom());
    // Runs before the signal because it corrects the centre and computes the visible area that the
    // radar is sent.
    ComputeGeometry();
    emit SigSetZoomArea(m_Visible);
    update();
}

// Derives placement, visible area and scale from zoom and centre. Example: a 1600x1200 image in an
// 800x600 area at the origin, zoom 2, centre (0.1, 0.5). The drawn size is 1600x1200, the centre
// is moved to (0.25, 0.5), the image starts at (0, -300), the visible area is (0, 0.25, 0.5, 0.5)
// and the scale is 1.
void CImage::ComputeGeometry()
{
    const QRectF draw = GetDrawRect();
    const double iw = m_Display.width(), ih = m_Display.height();
    // Leaves the previous geometry in place, and also avoids dividing by a zero size further down.
    if (m_fZoom <= 0.0f || draw.width() <= 0 || draw.height() <= 0 || m_Display.isNull()) return;
    const QSizeF fit = CropSizeToAspectF(draw.size(), QSizeF(iw, ih));
    if (fit.width() <= 0 || fit.height() <= 0) return;
    const double D = fit.width() * m_fZoom, F = fit.height() * m_fZoom;
    const double dx = draw.x(), dy = draw.y(), dw = draw.width(), dh = draw.height();
    // Half of the view's width in image fractions is the closest the centre may come to an edge,
    // so no empty strip opens beside a zoomed image. On an axis where the image is smaller than
    // the view, both limits are 0.5 and it stays centred.
    const QPointF low(D > dw ? dw / (2 * D) : 0.5, F > dh ? dh / (2 * F) : 0.5);
    m_Center = ClampPointFToRect(m_Center, low, QPointF(1.0 - low.x(), 1.0 - low.y()));
    const double left = dx + dw / 2 - D * m_Center.x(), top = dy + dh / 2 - F * m_Center.y();
    m_Zoomed = QRectF(left, top, D, F);
    // If the image is narrower than the view, the margins on both sides are taken off: with a view
    // of 800 and a drawn width of 600, left is 100 and (800 - 200) / 600 gives 1, the full width.
    m_Visible = QRectF(left < dx ? (dx - left) / D : 0.0, top < dy ? (dy - top) / F : 0.0,
                       left >= dx ? (dw - 2 * (left - dx)) / D : dw / D,
                       top >= dy ? (dh - 2 * (top - dy)) / F : dh / F);
    m_fScale = static_cast<float>((D / iw + F / ih) / 2);
}

// Returns fractions of the image. The point is clamped to the contents and not to the image, so
// results outside 0 to 1 are possible; (-1, -1) means there is no geometry, and ColourOf rejects
// both.
QPointF CImage::MapToImage(const QPointF& point) const
{
    if (m_Zoomed.isEmpty() || GetContentsRectF().isEmpty()) return QPointF(-1, -1);
    const QRectF c = GetContentsRectF();
    const QPointF p = ClampPointFToRect(point, c.topLeft(), c.bottomRight());
    return QPointF((p.x() - m_Zoomed.left()) / m_Zoomed.width(),
                   (p.y() - m_Zoomed.top()) / m_Zoomed.height());
}

bool CImage::ColourOf(const QImage& image, const QPointF& relative, QColor* colour)
{
    if (image.isNull() || relative.x() < 0 || relative.y() < 0 || relative.x() > 1 || relative.y() > 1)
        return false;
    // The range check lets exactly 1.0 through, which for a width of 100 would give column 100;
    // the clamp turns it into 99.
    const int x = std::clamp(static_cast<int>(relative.x() * image.width()), 0, image.width() - 1);
    const int y = std::clamp(static_cast<int>(relative.y() * image.height()), 0, image.height() - 1);
    *colour = image.pixelColor(x, y);
    return true;
}

// For a source pick, a pixel is refused where the overlay is at least half opaque, and without an
// overlay nothing is refused. A position outside the image also passes that test, so callers check
// m_Zoomed first.
bool CImage::IsPickable(const QPointF& relative) const
{
    QColor c;
    if (m_pModule->Controls()->PickingSourceIndex() >= 0)
        return !ColourOf(m_Overlay, relative, &c) || c.alphaF() < 0.5f;
    if (m_bShowWheel) return ColourOf(m_Display, relative, &c) && c.value() > 0;
    return false;
}

bool CImage::MagnifierShown() const
{
    return m_pMagnifier->isVisible();
}

void CImage::FillMagnifier(const QPointF& m)
{
    m_Magnifier.fill(Qt::transparent);
    const QRectF contents = GetContentsRectF();
    const QColor mask = PickableMaskColor(m_pModule);
    // Screen distance between two neighbouring image pixels. A drawn width of 1600 for 800 pixels
    // gives 2, so the seven columns sample from 6 units left to 6 units right of the cursor.
    const double stepX = m_Zoomed.width() / std::max(1, m_Display.width());
    const double stepY = m_Zoomed.height() / std::max(1, m_Display.height());
    // One magnifier cell per image pixel, the pixel under the cursor in the middle.
    for (int dy = 0; dy < kMagnifierSide; ++dy)
        for (int dx = 0; dx < kMagnifierSide; ++dx)
        {
            const QPointF p(m.x() + (dx - 3) * stepX, m.y() + (dy - 3) * stepY);
            // Cells beyond the image or the contents stay transparent, which tells them apart from
            // pixels that cannot be picked.
            if (!contents.contains(p) || !m_Zoomed.contains(p)) continue;
            const QPointF rel = MapToImage(p);
            QColor c;
            if (m_bPickMode && IsPickable(rel) && ColourOf(m_Display, rel, &c))
                m_Magnifier.setPixelColor(dx, dy, c);
            else
                m_Magnifier.setPixelColor(dx, dy, mask);
        }
    m_pMagnifier->setPixmap(QPixmap::fromImage(
        m_Magnifier.scaled(kMagnifierSide * kMagnifierCell, kMagnifierSide * kMagnifierCell)));
}

QPointF CImage::MousePosition() const
{
    return QPointF(mapFromGlobal(QCursor::pos()));
}

void CImage::OnSetZoomCenter(QPointF centre)
{
    if (!isVisible()) return;
    SetZoom(centre, m_fZoom);
}

// Toggles between the fitted view and 1:1. The clicked point becomes the new centre and is mapped
// with the old geometry, before SetZoom replaces it.
void CImage::OnDoubleClick(QPointF point)
{
    if (!isVisible() || !GetContentsRectF().contains(point) || !m_Zoomed.contains(point)) return;
    if (IsNearlyEqual(m_fZoom, 1.0f))
        SetZoom(MapToImage(point), GetZoom1to1());
    else
        SetZoom(m_Center, 1.0f);
    emit SigUpdate(0);
}

// Only the sign of delta counts: 120 and 15 both zoom in by one step, say from 2.0 to 2.2. The
// zoom buttons use this by passing 1 and -1.
void CImage::OnWheel(int delta)
{
    if (!isVisible()) return;
    SetZoom(m_Center, m_fZoom * (delta >= 0 ? kZoomStep : 1.0f / kZoomStep));
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    OnWheel(1);
}

void CImage::OnZoomOut()
{
    OnWheel(-1);
}

void CImage::OnZoom1To1()
{
    if (!isVisible()) return;
    SetZoom(m_Center, GetZoom1to1());
    emit SigUpdate(0);
}

void CImage::OnSaveModifiedMask()
{
    Helper::CMono16Buffer& mask = m_pModule->ModifiedMask();
    // The mask is built anew because the shared buffer may still hold the pickable mask of a
    // source pick. Nothing is saved if there is no active open layer.
    if (!m_pModule->BuildModifiedMask(&mask) || !mask.IsValidImageBuffer() || !m_pModule->Source()) return;
    m_pModule->Source()->SaveMaskImage(mask.Width(), mask.Height(), mask.GetData());
}

void CImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window).darker(130));
    if (m_Display.isNull() || m_Zoomed.isEmpty()) return;
    // A zoomed image reaches beyond the drawing area, and without the clip it would be painted
    // over the margin.
    p.setClipRect(GetDrawRect());
    // Only the visible part is scaled; at high zoom each image pixel stays a sharp square.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_fScale < 1.0f);
    p.drawImage(m_Zoomed, m_Display);
    // The overlay describes the result image and has no meaning on top of the wheel.
    if (!m_Overlay.isNull() && !m_bShowWheel) p.drawImage(m_Zoomed, m_Overlay);
}

void CImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bPickMode) return;
    const QPointF point = event->position();
    if (!m_Zoomed.contains(point)) return;
    const QPointF relative = MapToImage(point);
    QColor colour;
    if (!IsPickable(relative) || !ColourOf(m_Display, relative, &colour)) return;
    const CColorControls* controls = m_pModule->Controls();
    if (controls->PickingSourceIndex() >= 0)
        emit SigSetSrcColor(colour, relative);
    else if (controls->PickingDestinationIndex() >= 0)
        emit SigSetDstColor(colour, relative);
}

void CImage::mouseMoveEvent(QMouseEvent*)
{
    // The module's OnUpdate comes back to Update(0), so the hover state is handled in one place
    // for mouse moves and for all other refreshes.
    emit SigUpdate(0);
}

void CImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_bPickMode) OnDoubleClick(event->position());
}

void CImage::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() != 0) OnWheel(event->angleDelta().y());
    // Accepting the event keeps it from travelling on to the parent widget.
    event->accept();
}

void CImage::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    // The zoom is relative to the fitted size, so it keeps its value on a resize while placement
    // and scale change with the window.
    ComputeGeometry();
    emit SigSetZoomArea(m_Visible);
}

void CImage::leaveEvent(QEvent*)
{
    // No further mouse moves arrive after leaving, so what Update would have cleared is cleared
    // here.
    m_pMagnifier->hide();
    if (m_bCursorSet) unsetCursor();
    m_bCursorSet = false;
    emit SigMouseColor(false, QColor(Qt::black));
}

// ---- CRadarImage ----

CRadarImage::CRadarImage(QWidget* parent) : GUI::CBaseLabel(parent)
{
    setFixedSize(160, 120);
}

// Shrinks the source picture to the radar's size once, so that painting during a drag stays cheap.
// The old picture is dropped first, and a failed call leaves the radar empty, not outdated.
bool CRadarImage::Rebuild(const std::uint16_t* pixels, int w, int h)
{
    const QRectF draw = GetDrawRect();
    m_Image = QImage();
    m_Placed = QRectF();
    if (!pixels || w <= 0 || h <= 0 || draw.isEmpty())
    {
        update();
        return false;
    }
    QImage picture(w, h, QImage::Format_ARGB32);
    MP_MT_RGB48ToARGB32(w, h, pixels, reinterpret_cast<std::uint32_t*>(picture.bits()));
    const QSize size = CropSizeToAspect(draw.size().toSize(), QSize(w, h));
    m_Image = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
    m_Placed = QRectF(draw.x() + (draw.width() - size.width()) / 2.0,
                      draw.y() + (draw.height() - size.height()) / 2.0, size.width(), size.height());
    update();
    return true;
}

void CRadarImage::OnSetZoomArea(QRectF area)
{
    // Given in fractions of the image, as CImage computes it.
    m_Area = area;
    update();
}

void CRadarImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), GetBackgroundColor());
    if (m_Image.isNull()) return;
    p.drawImage(m_Placed, m_Image);
    // With the picture placed at x 0 and 160 wide, an area starting at 0.25 with width 0.5 gives a
    // frame from 40 to 120.
    const QRectF frame(m_Placed.x() + m_Area.x() * m_Placed.width(),
                       m_Placed.y() + m_Area.y() * m_Placed.height(), m_Area.width() * m_Placed.width(),
                       m_Area.height() * m_Placed.height());
    // The wide black line under the thin white one keeps the frame visible on dark and on light
    // pictures.
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(frame);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(frame);
}

void CRadarImage::CentreAt(const QPointF& point)
{
    if (m_Placed.isEmpty()) return;
    // Points beside the picture give values outside 0 to 1, which ComputeGeometry clamps. The
    // centre goes out before SigUpdate, so that the refresh already sees the moved view.
    emit SigSetZoomCenter(QPointF((point.x() - m_Placed.x()) / m_Placed.width(),
                                  (point.y() - m_Placed.y()) / m_Placed.height()));
    emit SigUpdate(0);
}

void CRadarImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) CentreAt(event->position());
}

void CRadarImage::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) CentreAt(event->position());
}

void CRadarImage::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() != 0) emit SigWheel(event->angleDelta().y());
    event->accept();
}

// ---- control bars ----

CImageControls::CImageControls(CColorModule* module, QWidget* parent) : GUI::CLocalSectionFrame(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    m_pView = new CImage(module, this);
    box->addWidget(m_pView);
}

CRadarControls::CRadarControls(CColorModule* module, CImage* view, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pModule(module), m_pView(view)
{
    auto* box = new QVBoxLayout(this);
    m_pRadar = new CRadarImage(this);
    m_pRadar->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Radar")));
    box->addWidget(m_pRadar, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    m_pZoom = new GUI::CSlider(this, tr("Zoom"), QString(), QString());
    m_pZoom->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Zoom")));
    m_p1to1 = new QPushButton(QStringLiteral("1:1"), this);
    m_p1to1->setFixedWidth(40);
    m_p1to1->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Zoom 1 to 1")));
    row->addWidget(m_pZoom);
    row->addWidget(m_p1to1);
    box->addLayout(row);
    connect(m_pZoom, &GUI::CSlider::SigControlFinished, this, &CRadarControls::OnZoom);
    connect(m_p1to1, &QPushButton::clicked, this, &CRadarControls::On1to1);
    // The radar and the view are linked in both directions: the radar sends a wish for a centre,
    // and the view answers with the area it really shows. The frame thus follows the corrected
    // centre and not the raw mouse position.
    connect(m_pRadar, &CRadarImage::SigSetZoomCenter, view, &CImage::OnSetZoomCenter);
    connect(m_pRadar, &CRadarImage::SigWheel, view, &CImage::OnWheel);
    connect(m_pRadar, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
    connect(view, &CImage::SigSetZoomArea, m_pRadar, &CRadarImage::OnSetZoomArea);
}

void CRadarControls::Refresh(unsigned int flags, bool pickActive)
{
    // Bit 0x08 is for a new source picture; the radar shows the source, not the result, so layer
    // changes do not need it.
    if (flags & 0x08)
    {
        int w = 0, h = 0;
        const std::uint16_t* pixels = m_pModule->SourcePixels(w, h);
        m_pRadar->Rebuild(pixels, w, h);
    }
    m_p1to1->setEnabled(!IsNearlyEqual(m_pView->GetZoom(), m_pView->GetZoom1to1()));
    m_pZoom->SetValueRel(m_pView->GetZoomRel(), true);
    setEnabled(!pickActive);
}

void CRadarControls::OnZoom()
{
    m_pView->SetZoomRel(m_pZoom->GetValueRel());
    // SetZoomRel sends no update itself. On1to1 needs no such line, as the view sends its own.
    emit SigUpdate(0);
}

void CRadarControls::On1to1()
{
    m_pView->OnZoom1To1();
}

CHistogrammControls::CHistogrammControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    auto* box = new QVBoxLayout(this);
    m_pHistogram = new QLabel(this);
    m_pHistogram->setFixedSize(160, 80);
    box->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
    const int modes[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
    {
        m_pElements[i] = new GUI::CColorElement(modes[i], i == 2, this);
        m_pElements[i]->SetReadOnly(true);
        m_pElements[i]->setEnabled(false);
        box->addWidget(m_pElements[i]);
    }
    m_pHistogram->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Colour Under The Mouse")));
}

bool CHistogrammControls::Rebuild(const Helper::CRGB48Buffer& picture)
{
    if (!picture.IsValidImageBuffer()) return false;
    m_Image = QImage(m_pHistogram->size(), QImage::Format_ARGB32);
    m_Image.fill(Qt::transparent);
    const int rc = MP_UI_DrawHistogram(const_cast<Helper::CRGB48Buffer&>(picture).GetData(),
                                       reinterpret_cast<std::uint32_t*>(m_Image.bits()),
                                       m_Image.bytesPerLine() / 4, picture.Width(), picture.Height(),
                                       m_Image.width(), m_Image.height(), true, true, true, true, false, 1);
    // On failure the label keeps the histogram it showed before.
    if (rc != 0) return false;
    m_pHistogram->setPixmap(QPixmap::fromImage(m_Image));
    return true;
}

void CHistogrammControls::OnSetMouseColor(bool valid, QColor colour)
{
    for (GUI::CColorElement* e : m_pElements)
    {
        e->setEnabled(valid);
        e->SetColor(valid ? colour : QColor(Qt::black));
    }
}

CDisplayControls::CDisplayControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    auto* box = new QVBoxLayout(this);
    m_pRealtime = new QPushButton(tr("Echtzeit"), this);
    m_pRealtime->setCheckable(true);
    m_pRealtime->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Realtime Update")));
    box->addWidget(m_pRealtime);
    auto* colours = new QHBoxLayout;
    colours->setSpacing(2);
    m_pColors = new QButtonGroup(this);
    m_pColors->setExclusive(true);
    for (int i = 0; i < 8; ++i)
    {
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setFixedSize(18, 18);
        const QColor c = MaskColor(i);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #202020; } "
                                        "QPushButton:checked { border: 2px solid #f0f0f0; }")
                             .arg(c.name()));
        b->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Mask Color")));
        // The button id is the index into MaskColor, which lets OnMMColorChanged store it
        // unchanged.
        m_pColors->addButton(b, i);
        colours->addWidget(b);
    }
    GUI::HearAsRadioButtons(m_pColors);
    box->addLayout(colours);
    m_pPickable = new QPushButton(tr("Weiß"), this);
    m_pPickable->setCheckable(true);
    m_pPickable->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Pickable Mask Color")));
    box->addWidget(m_pPickable);
    connect(m_pRealtime, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    connect(m_pColors, &QButtonGroup::idClicked, this, &CDisplayControls::OnMMColorChanged);
    connect(m_pPickable, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    Refresh();
}

QColor CDisplayControls::MaskColor(int index)
{
    static const QColor colours[8] = {{255, 255, 255}, {255, 32, 32},  {255, 165, 32}, {224, 224, 32},
                                      {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
    return index >= 0 && index < 8 ? colours[index] : QColor(255, 255, 255);
}

void CDisplayControls::Refresh()
{
    // Without the blockers, setChecked would emit toggled and be taken for user input. The colour
    // buttons need none, because idClicked is sent for clicks and not for setChecked.
    const QSignalBlocker a(m_pRealtime), b(m_pPickable);
    m_pRealtime->setChecked(m_bRealtime);
    m_pRealtime->setIcon(
        QIcon::fromTheme(m_bRealtime ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
    if (m_iMMColor >= 0 && m_iMMColor < 8) m_pColors->button(m_iMMColor)->setChecked(true);
    m_pPickable->setChecked(m_bPMWhite);
}

void CDisplayControls::OnRealtimeUpdate(bool on)
{
    m_bRealtime = on;
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int id)
{
    // A click on the colour already chosen also arrives here and would cost a needless overlay
    // rebuild.
    if (id == m_iMMColor) return;
    m_iMMColor = id;
    // 64 is bit 0x40: the colour affects the overlay alone, so nothing is calculated again.
    emit SigUpdate(64);
}

void CDisplayControls::OnPMColorChanged(bool white)
{
    if (white == m_bPMWhite) return;
    m_bPMWhite = white;
    emit SigUpdate(64);
}
} // namespace ColorModule

using namespace ColorModule;

// ---- CColorModule ----

CColorModule::CColorModule(IColorModuleSource* source, QWidget* parent)
    : GUI::CDialog(parent), m_pSource(source)
{
    setWindowTitle(tr("Farbmodul"));
    resize(1280, 860);
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    // Must be created before the radar bar, whose constructor takes the view and connects to it.
    m_pImageControls = new CImageControls(this, this);
    left->addWidget(m_pImageControls, 1);
    auto* bars = new QHBoxLayout;
    m_pRadar = new CRadarControls(this, m_pImageControls->View(), this);
    m_pHistogram = new CHistogrammControls(this);
    m_pDisplay = new CDisplayControls(this);
    m_pPage = new CPageControls(this);
    auto* pageBox = new QVBoxLayout(m_pPage);
    // The pick control stands outside the bars, which are disabled while a pick runs.
    m_pPickControl = new QPushButton(tr("Farbauswahl beenden"), this);
    m_pPickControl->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window End Color Pick")));
    // Starts disabled and is switched through SetPickControlEnabled.
    m_pPickControl->setEnabled(false);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(m_pPickControl);
    pickRow->addStretch();
    auto* close = new QPushButton(tr("Schließen"), m_pPage);
    pageBox->addStretch();
    pageBox->addWidget(close);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pRadar, m_pHistogram, m_pDisplay, m_pPage})
        bars->addWidget(w);
    left->addLayout(pickRow);
    left->addLayout(bars);
    main->addLayout(left, 1);
    m_pControls = new CColorControls(this, this);
    m_pControls->setFixedWidth(380);
    main->addWidget(m_pControls);

    CImage* view = m_pImageControls->View();
    connect(m_pControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadar, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplay, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPage, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
    // The view only reports the picked colour; the layer controls decide what becomes of it.
    connect(view, &CImage::SigSetSrcColor, m_pControls, &CColorControls::OnSetSrcColor);
    connect(view, &CImage::SigSetDstColor, m_pControls, &CColorControls::OnSetDstColor);
    connect(view, &CImage::SigMouseColor, m_pHistogram, &CHistogrammControls::OnSetMouseColor);
    connect(view, &CImage::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPickControl, &QPushButton::clicked, this, &CColorModule::OnAbort);
    connect(close, &QPushButton::clicked, this, &CColorModule::OnClose);
}

CColorModule::~CColorModule() = default;

const std::uint16_t* CColorModule::SourcePixels(int& width, int& height) const
{
    // Both sizes are set first, so callers read 0 and not stale values when there is no source.
    width = height = 0;
    return m_pSource ? m_pSource->GetResultImage(width, height) : nullptr;
}

// Recreates the two working images when the source size differs from theirs. Without a usable
// source picture the existing buffers are kept.
void CColorModule::FollowSourceSize()
{
    int w = 0, h = 0;
    if (!SourcePixels(w, h) || w <= 0 || h <= 0) return;
    const QSize size(w, h);
    for (Helper::CRGB48Buffer* image : {&m_Result, &m_MaskSource})
        if (!image->IsValidImageBuffer() || image->Size() != size)
        {
            image->Destroy();
            image->Create(size);
        }
}

// Copies the active layers below the limit into the record. Each layer keeps its own index, so an
// inactive one leaves a gap and does not shift the rest. A negative limit means no limit; a limit
// of 0 takes no layer at all.
void CColorModule::FillRecord(SCMEffectParams& r, const QList<SColorLayerData>& layers, int layerLimit,
                              bool forMask, const SImageView16& source, const SImageView16& destination)
{
    r.kind = forMask ? SCMEffectParams::eMASK : SCMEffectParams::eRESULT;
    r.Reset();
    for (int i = 0; i < layers.size() && i < MP_CM_LAYERS; ++i)
    {
        const SColorLayerData& d = layers[i];
        if (!d.active || (layerLimit >= 0 && i >= layerLimit)) continue;
        r.active[i] = 1;
        r.hueFrom[i] = d.hueFrom;
        r.hueTo[i] = d.hueTo;
        r.satFrom[i] = d.satFrom;
        r.satTo[i] = d.satTo;
        r.valueThreshold[i] = d.srcVal;
        r.softness[i] = d.softness;
        r.invert[i] = d.invert ? 1 : 0;
        r.dstHue[i] = d.dstHue;
        r.dstSat[i] = d.dstSat;
        r.dstValue[i] = d.dstVal;
        r.dstSatContrast[i] = d.dstSatContrast;
        r.dstValueContrast[i] = d.dstValContrast;
    }
    // Without both images the record carries layer values but no picture.
    if (!source.IsValid() || !destination.IsValid()) return;
    if (source.width != destination.width || source.height != destination.height)
        throw Helper::CExceptionInvalidImageMetric();
    r.width = source.width;
    r.height = source.height;
    r.source = source.data;
    r.destination = destination.data;
}

// Returns a reference to one shared record, which the next call overwrites, so it has to be
// calculated before another is built.
SCMEffectParams& CColorModule::BuildRecord(int layerLimit, bool forMask)
{
    // A result image that changed size since the last calculation is met here, not in the engine.
    FollowSourceSize();
    int w = 0, h = 0;
    SImageView16 source;
    source.data = const_cast<std::uint16_t*>(SourcePixels(w, h));
    source.width = w;
    source.height = h;
    // Masks have a working image of their own, so building one does not overwrite the result on
    // the screen.
    Helper::CRGB48Buffer& image = forMask ? m_MaskSource : m_Result;
    SImageView16 destination;
    if (image.IsValidImageBuffer()) destination.Init(image.GetData(), image.Size());
    FillRecord(m_Params, m_pControls->LayerData(), layerLimit, forMask, source, destination);
    return m_Params;
}

// Results and masks have separate caches. A pass that calculates first one and then the other
// would otherwise displace the stored record each time, and no calculation could be skipped.
bool CColorModule::CalcImage(SCMEffectParams* params)
{
    SCMEffectParams* cache = nullptr;
    bool* valid = nullptr;
    if (params->kind == SCMEffectParams::eRESULT)
    {
        cache = &m_ResultCache;
        valid = &m_bResultCacheValid;
    }
    else if (params->kind == SCMEffectParams::eMASK)
    {
        cache = &m_MaskCache;
        valid = &m_bMaskCacheValid;
    }
    if (!cache || (*valid && cache->IsEqual(*params)))
    {
        std::printf("CColorModule::CalcImage() -> Calculation skipped since data haven't changed.\n");
        return true;
    }
    // A failed calculation is not entered in the cache, so it does not count as done.
    if (MP_UI_CalcCMEffects(params) != 0) return false;
    *cache = *params;
    *valid = true;
    return true;
}

bool CColorModule::PickActive() const
{
    return m_pControls->PickActive();
}

void CColorModule::SetPickControlEnabled(bool enabled)
{
    m_pPickControl->setEnabled(enabled);
}

void CColorModule::SaveModifiedMask()
{
    View()->OnSaveModifiedMask();
}

bool CColorModule::BuildModifiedMask(Helper::CMono16Buffer* mask)
{
    const int open = m_pControls->OpenIndex();
    const CColorLayer* layer = m_pControls->Layer(open);
    if (!layer || !layer->Data().active) return false;
    // The open layer's index is an exclusive limit: for layer 2, layers 0 and 1 are applied. The
    // selection is thus made on the colours that reach the open layer, before its own change.
    SCMEffectParams& record = BuildRecord(open, true);
    if (!m_MaskSource.IsValidImageBuffer() || !CalcImage(&record)) return false;
    if (!mask->IsValidImageBuffer() || mask->Size() != m_MaskSource.Size())
    {
        mask->Destroy();
        mask->Create(m_MaskSource.Size());
    }
    const SColorLayerData& d = layer->Data();
    return MP_CM_CreateGrey16MaskBySelection(d.hueFrom, d.hueTo, d.satFrom, d.satTo, d.srcVal, d.softness,
                                             d.invert ? 1 : 0, m_MaskSource.GetData(), mask->GetData(),
                                             m_MaskSource.Width(), m_MaskSource.Height()) == 0;
}

bool CColorModule::Realtime() const
{
    return m_pDisplay->Realtime();
}

void CColorModule::reject()
{
    GUI::CDialog::reject();
}

void CColorModule::OnAbort()
{
    std::printf("CColorModule;:OnAbort()\n");
    // Ends the picks through the controls, which hold the pick state; this class merely asks them
    // for it.
    if (PickActive()) m_pControls->EndAllPicks();
}

void CColorModule::OnClose()
{
    accept();
}

// The one place where update bits are spread to the bars, the layer controls and the view. While a
// pick runs, the bars are disabled.
void CColorModule::OnUpdate(unsigned int flags)
{
    const bool pick = PickActive();
    m_pRadar->Refresh(flags, pick);
    m_pDisplay->Refresh();
    m_pDisplay->setEnabled(!pick);
    // The open layer's wheel applies a running drag before the view calculates.
    m_pControls->Refresh(flags);
    m_pImageControls->View()->Update(flags);
    // Has to follow the view's Update, which is where m_Result is calculated; earlier it would
    // draw the histogram of the previous result.
    if (flags & 0x20) m_pHistogram->Rebuild(m_Result);
    m_pHistogram->setEnabled(!pick);
    m_pPage->setEnabled(!pick);
}

void CColorModule::showEvent(QShowEvent* event)
{
    FollowSourceSize();
    GUI::CDialog::showEvent(event);
    // 0x2F is 0x01, 0x02, 0x04, 0x08 and 0x20: calculate, rebuild the picture, repaint, and fill
    // the radar and the histogram.
    OnUpdate(0x2F);
}
