/*
 * Shows the preview picture stretched to the label's size and paints the navigator and the
 * progress texts over it. Mouse positions are converted to pixmap pixels and sent out as signals,
 * while presses and releases are passed on to the parent. paintEvent draws the picture first, then
 * the navigator if a drag calls for it, then the overlays, which read their state from the MP_UI
 * functions at each paint. The label reads size and drag state from the scroll area, which it does
 * not own and which must outlive its painting.
 */
#include "docks/hdrimagepreview.h"

#include "engine/core/settings.h"
#include "engine/views/uidraw.h"
#include "gui/cursors.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The label created last, or null when that one has been destroyed.
_QPreviewLabel* g_pPreviewLabel = nullptr;

// The overlays' typeface: the metric twin of the interface font, shipped by Debian.
QFont OverlayFont(int points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(points);
    return font;
}

// A text first in its shadow colour, then in its colour on the rectangle moved by the offset.
void ShadowText(QPainter& painter, const QRect& rect, const QString& text, const QColor& shadow,
                const QColor& colour, QPoint shadowOffset, QPoint textOffset)
{
    painter.setPen(shadow);
    painter.drawText(rect.translated(shadowOffset), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(rect.translated(textOffset), Qt::AlignCenter, text);
}
} // namespace

_QPreviewLabel* GetPreviewLabel()
{
    return g_pPreviewLabel;
}

_QPreviewLabel::_QPreviewLabel(_QScrollArea* scrollArea) : QLabel(nullptr), m_pScrollArea(scrollArea)
{
    // The popup has no parent, so it is a window of its own that can reach beyond the label, and
    // the destructor has to delete it.
    m_pPopup = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pPopup->setFixedSize(105, 105);
    m_pPopup->hide();
    m_FilmStrip.load(QStringLiteral(":/images/Filmstreifen.png"));
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    g_pPreviewLabel = this;
}

_QPreviewLabel::~_QPreviewLabel()
{
    delete m_pPopup;
    // Only the registered label clears the pointer; destroying an older one must not unregister
    // its successor.
    if (g_pPreviewLabel == this) g_pPreviewLabel = nullptr;
}

bool _QPreviewLabel::pixmapPoint(QPoint labelPosition, QPoint* point) const
{
    const QPixmap shown = pixmap();
    if (shown.isNull() || width() <= 0) return false;
    // One ratio serves both axes, so the label must keep the pixmap's proportions. With a pixmap
    // 400 wide in a label 800 wide, r is 0.5 and (100, 60) becomes (50, 30). The point is not
    // limited to the pixmap.
    const float r = float(shown.width()) / float(width());
    *point = QPoint(int(float(labelPosition.x()) * r), int(float(labelPosition.y()) * r));
    return true;
}

bool _QPreviewLabel::pipetteActive() const
{
    // Both conditions are needed: the mode alone does not count without an override cursor.
    return QGuiApplication::overrideCursor() != nullptr && g_iPickerPipetteMode == 4;
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    m_pPopup->setVisible(pipetteActive());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    m_bMouseInside = false;
    emit leaveSignal();
    m_pPopup->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::mousePressEvent(QMouseEvent* event)
{
    // An ignored mouse event goes on to the parent widget, so presses and releases can be handled
    // there.
    event->ignore();
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Before the first picture and after the view was cleared there is nothing to report.
    QPoint point;
    const QPixmap shown = pixmap();
    if (!pixmapPoint(event->position().toPoint(), &point) || shown.width() <= 0 || shown.height() <= 0)
    {
        m_pPopup->hide();
        QLabel::mouseMoveEvent(event);
        return;
    }
    const QImage image = shown.toImage();
    // The position may lie outside the picture, so the colour is read from the nearest edge pixel,
    // while the signal still carries the unclamped point.
    const QPoint inside(std::clamp(point.x(), 0, image.width() - 1),
                        std::clamp(point.y(), 0, image.height() - 1));
    emit moveSignal(point, image.pixel(inside));

    if (pipetteActive() && image.width() >= 7 && image.height() >= 7)
    {
        // Keeps the 7 by 7 block inside the image by holding its centre three pixels from each
        // edge. In an image 10 wide, cx lies between 3 and 6, so the columns read are within 0 to
        // 9.
        const int cx = std::clamp(point.x(), 3, image.width() - 4);
        const int cy = std::clamp(point.y(), 3, image.height() - 4);
        std::uint32_t colours[49];
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                colours[y * 7 + x] = image.pixel(cx - 3 + x, cy - 3 + y);
        // 105 is 7 times 15, so each picked pixel gets a square cell. Four bytes per pixel leave
        // no padding at the line ends, which lets the grid be filled as one continuous array.
        QImage grid(105, 105, QImage::Format_ARGB32);
        grid.fill(Qt::black);
        MP_UI_DrawPixelGrid(105, 105, 7, 7, colours, reinterpret_cast<std::uint32_t*>(grid.bits()));
        m_pPopup->setPixmap(QPixmap::fromImage(grid));
        m_pPopup->move(event->globalPosition().toPoint() + QPoint(10, 10));
    }
    else
    {
        m_pPopup->hide();
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Accepted even without a picture, so that the wheel does not also scroll the parent.
    event->accept();
    QPoint point;
    if (!pixmapPoint(event->position().toPoint(), &point)) return;
    emit wheelZoom(event->angleDelta().y(), point);
}

// Fits the pixmap's proportions into 30 percent of the view, never larger than the pixmap. A view
// of 1000 by 800 allows 300 by 240; a pixmap of 600 by 400 is wider in shape, so the width stays
// and the height becomes 400 * 300 / 600 = 200.
QSize _QPreviewLabel::NavigatorSize(int viewWidth, int viewHeight, int pixmapWidth, int pixmapHeight)
{
    if (pixmapWidth <= 0 || pixmapHeight <= 0) return QSize();
    int s = std::clamp(int(float(viewWidth) * 0.3f), 0, pixmapWidth);
    int t = std::clamp(int(float(viewHeight) * 0.3f), 0, pixmapHeight);
    // Avoids dividing by a zero height below; the caller draws nothing for such a size.
    if (t <= 0) return QSize(s, t);
    if (float(s) / float(t) >= float(pixmapWidth) / float(pixmapHeight))
        s = int(float(pixmapWidth) * float(t) / float(pixmapHeight));
    else
        t = int(float(pixmapHeight) * float(s) / float(pixmapWidth));
    return QSize(s, t);
}

QString _QPreviewLabel::RemainingTimeText(float progress, float elapsedMs)
{
    // Written as negated comparisons so that NaN also yields no text.
    if (!(progress > 0.0f) || !(elapsedMs > 0.0f)) return QString();
    // Extrapolates from the time used so far, with ten percent added. Half done after 61 seconds
    // gives 67.1, cut to 67, plus 1 makes 68 seconds, shown as 1 minute and 8 seconds. The added
    // second keeps the text from reaching zero while progress is at most 1.
    const int remaining = 1 - int(-1.1f * elapsedMs / 1000.0f * (1.0f - progress) / progress);
    const int minutes = remaining / 60;
    const int seconds = remaining % 60;
    QString text = tr("verbleibende Berechnungszeit") + QStringLiteral(": ");
    if (minutes >= 2)
        text += QString::asprintf("%d", minutes) + QStringLiteral(" ") + tr("Minuten") + QStringLiteral(" ") +
                QString::asprintf("%d", seconds) + QStringLiteral(" ") + tr("Sekunden");
    else if (minutes == 1)
        text += QStringLiteral("1") + QStringLiteral(" ") + tr("Minute") + QStringLiteral(" ") +
                QString::asprintf("%d", seconds) + QStringLiteral(" ") + tr("Sekunden");
    else
        text += QString::asprintf("%d", seconds) + QStringLiteral(" ") + tr("Sekunden");
    return text;
}

QString _QPreviewLabel::WrappedWithDots(const QString& text, float progress)
{
    QString wrapped = text;
    // One pair of dots for each full tenth: a progress of 0.35 puts three dots on either side.
    const int rings = int(progress * 10.0f);
    for (int k = 0; k < rings; ++k)
        wrapped = QStringLiteral(". ") + wrapped + QStringLiteral(" .");
    return wrapped;
}

void _QPreviewLabel::drawNavigator(QPainter& painter)
{
    const QPixmap shown = pixmap();
    const int vw = m_pScrollArea->width();
    const int vh = m_pScrollArea->height();
    const int lw = width();
    const int lh = height();
    const QSize size = NavigatorSize(vw, vh, shown.width(), shown.height());
    const int s = size.width();
    const int t = size.height();
    if (s <= 0 || t <= 0) return;
    // The spot is 25 pixels from the left and bottom of the view, converted to label coordinates
    // so that it stays put while the picture scrolls.
    QPoint at = mapFrom(parentWidget(), QPoint(25, vh - t - 25));
    // The two corrections keep the navigator on the label when the label does not reach that spot
    // of the view.
    int x = at.x() < 0 ? 25 : at.x();
    int y = at.y() > lh - t - 22 ? lh - t - 25 : at.y();

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(x - 6, y - 6, s + 11, t + 11);
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    painter.drawRect(x - 5, y - 5, s + 10, t + 10);
    painter.fillRect(x - 5, y - 5, s + 10, t + 10, QColor(QRgb(MP_UI_GetBackgroundColor())).darker(300));

    // The quick step to double size leaves the smooth filter only a small image to work on instead
    // of the whole pixmap.
    const QPixmap thumb = shown.scaled(2 * s, 2 * t, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(s, t, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, s, t, thumb);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Darkens the whole thumbnail by half; the visible part is then drawn again at full
    // brightness.
    painter.fillRect(x, y, s, t, QColor(0, 0, 0, 128));

    // The view's corners in label coordinates, limited to the label, give the visible part. With a
    // label 2000 wide, a view 1000 wide scrolled by 500 and a thumbnail 300 wide, x0 is 75 and x1
    // is 225.
    QPoint tl = mapFrom(parentWidget(), QPoint(0, 0));
    tl = QPoint(std::max(0, tl.x()), std::max(0, tl.y()));
    QPoint br = mapFrom(parentWidget(), QPoint(vw, vh));
    br = QPoint(std::min(lw, br.x()), std::min(lh, br.y()));
    const int x0 = int(float(tl.x()) / float(lw) * float(s));
    const int y0 = int(float(tl.y()) / float(lh) * float(t));
    const int x1 = int(float(s) * float(br.x()) / float(lw));
    const int y1 = int(float(t) * float(br.y()) / float(lh));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x + x0, y + y0, thumb, x0, y0, x1 - x0, y1 - y0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(QPen(QColor(224, 224, 255, 255), 2));
    // A QRect built from two points includes both, hence the minus one.
    painter.drawRect(QRect(QPoint(x + x0, y + y0), QPoint(x + x1 - 1, y + y1 - 1)));
}

void _QPreviewLabel::drawOverlays(QPainter& painter)
{
    const int vw = m_pScrollArea->width();
    const int vh = m_pScrollArea->height();
    const int lw = width();
    const int lh = height();
    // Height the view has left over when the label is shorter; it moves the texts down.
    const int g = std::max(0, vh - lh);
    const QPoint top = mapFrom(parentWidget(), QPoint(0, 30));
    auto box = [&](int bottom) { return QRect(top, QPoint(top.x() + vw, top.y() + bottom)); };

    if (MP_UI_GetSliderPressed() != 0)
    {
        // A missing strip has width zero, which would make the loop below endless and the modulo
        // invalid.
        if (!m_FilmStrip.isNull())
        {
            const int m = m_FilmStrip.width();
            const int n = m_FilmStrip.height();
            // The strip is shifted left by less than its width, so one extra copy closes the gap
            // on the right. With m = 100, lw = 250 and an offset of 160, copies start at -60, 40,
            // 140 and 240.
            for (int k = 0; k < lw + m; k += m)
            {
                const int at = k - (m_iFilmStripOffset % m);
                painter.drawImage(at, 0, m_FilmStrip);
                painter.drawImage(at, lh - n, m_FilmStrip);
            }
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QString info = GetImagePreview() ? GetImagePreview()->sliderInfoText() : QString();
        painter.setFont(OverlayFont(18));
        ShadowText(painter, box(g + 30), info, Qt::black, Qt::white, QPoint(0, 0), QPoint(-2, -2));
        painter.setFont(OverlayFont(12));
        ShadowText(painter, box(g + 42 + 30), tr("Leertaste zum stoppen"), Qt::black, QColor(255, 255, 192),
                   QPoint(0, 0), QPoint(-2, -2));
        // Each paint moves the strip by one pixel, so it runs as fast as the label is repainted.
        ++m_iFilmStripOffset;
    }
    else
    {
        m_iFilmStripOffset = 0;
    }

    const int creating = MP_UI_GetCreatingPreviews();
    if (creating > 0)
    {
        const float p = MP_UI_GetPreviewCreationProgress();
        const float e = MP_UI_GetPreviewCreationTime();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QString first;
        QString second;
        // Other positive values leave both lines empty, and only the remaining time can appear.
        if (creating == 1)
        {
            first = tr("Vorschaubilder werden erzeugt");
            second = tr("Bitte einen Moment Geduld");
        }
        else if (creating == 2)
        {
            first = tr("Galerie wird erstellt");
            second = tr("ESC zum abbrechen");
        }
        if (!first.isEmpty()) first += QString::asprintf(" ... %3.0f%%", double(p * 100.0f));
        painter.setFont(OverlayFont(18));
        ShadowText(painter, box(g + 30), first, Qt::black, Qt::white, QPoint(2, 2), QPoint(0, 0));
        painter.setFont(OverlayFont(12));
        // An empty line is not wrapped, as otherwise bare dots would be shown.
        ShadowText(painter, box(g + 42 + 30), second.isEmpty() ? second : WrappedWithDots(second, p),
                   Qt::black, QColor(255, 255, 192), QPoint(2, 2), QPoint(0, 0));
        const QString remaining = RemainingTimeText(p, e);
        if (!remaining.isEmpty())
        {
            painter.setFont(OverlayFont(11));
            ShadowText(painter, box(g + 42 + 72), remaining, Qt::black, Qt::white, QPoint(2, 2),
                       QPoint(0, 0));
        }
    }
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetPreviewSmooth() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), shown);

    const int vw = m_pScrollArea->width();
    const int vh = m_pScrollArea->height();
    const bool larger = vw < width() || vh < height();
    // While the button is held, the navigator appears on a left press or once the squared drag
    // distance reaches 25, for example 3 by 4 pixels. m_bNavigatorShown then keeps it visible even
    // if the pointer returns to its start.
    const bool navigator =
        m_pScrollArea->m_bPressed && larger &&
        (m_bNavigatorShown || m_pScrollArea->m_bLeftPress || m_pScrollArea->m_iDragDistanceSquared >= 25);
    m_bNavigatorShown = navigator;
    if (navigator) drawNavigator(painter);
    // The film strip has to be blended over the picture, but the mode may still be Source from
    // drawing the pixmap.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawOverlays(painter);
}
