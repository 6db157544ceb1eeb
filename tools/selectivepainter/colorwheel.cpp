/*
 * Renders a hue and whiteness disk into pixel buffers and turns a click on it into a colour for
 * one mask. The page holds the current colour and id, and the label reads that colour back through
 * its owner to place the cross. Showing or resizing the page refits the label, whose own show and
 * resize events rebuild both pictures. A pick travels from the label's press handler to the page,
 * which adds the id, reports the colour and then asks to be closed. Alpha 0 marks pixels off the
 * wheel for drawing, picking and searching alike.
 */
#include "tools/selectivepainter/colorwheel.h"

#include "gui/cursors.h"
#include "helper/helpers.h"
#include "tools/selectivepainter/controlbase.h"
#include "tools/selectivepainter/maskdescription.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace
{
constexpr float kPi = 3.14159265358979f;

// Bitmap cursors share one shape value, so pixmap and hot spot must be compared too. The cache key
// identifies pixmap data, not its look: equal pictures built separately count as different.
bool SameCursor(const QCursor& a, const QCursor& b)
{
    if (a.shape() != b.shape()) return false;
    if (a.shape() != Qt::BitmapCursor) return true;
    return a.pixmap().cacheKey() == b.pixmap().cacheKey() && a.hotSpot() == b.hotSpot();
}
} // namespace

QColor SePaWheelColor(const QColor& c1, const QColor& c2, const QColor& c3, float t1, float t2)
{
    return LerpColor(NormalizeColorBrightness(LerpColor(c1, c2, t1)), c3, t2);
}

QColor SePaWheelPixelColor(int x, int y, int cx, int cy, int r, bool grated)
{
    if (r <= 0) return QColor();
    const float dx = float(x - cx), dy = float(y - cy);
    const float d = std::sqrt(dx * dx + dy * dy);
    // Whiteness falls from 1 at the centre to 0 on the rim, so the rim shows the pure hue.
    float s = 1.0f - d / float(r);
    if (s < 0.0f) return QColor();
    // Truncation gives the steps 0, 0.2 .. 1: s = 0.5 becomes 2.75, then 2, then 0.4.
    if (grated) s = std::trunc(s * 5.5f) / 5.0f;
    // Image y grows downwards, hence -dy to make the angle run anticlockwise.
    float theta = std::atan2(-dy, dx) * 180.0f / kPi;
    if (theta < 0.0f) theta += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360 in float, so the upper end is
    // folded back.
    if (theta >= 360.0f) theta -= 360.0f;
    // Turning by 90 degrees puts red at the top; blue follows 120 degrees anticlockwise, then
    // green.
    float a = theta - 90.0f;
    if (a < 0.0f) a += 360.0f;
    // Snaps to multiples of 12 degrees: 7 becomes 12, and 359 becomes 360. The latter gives h = 3,
    // which the last branch turns into red again, joining the sector at 0.
    if (grated) a = std::round(std::trunc(a) / 12.0f) * 12.0f;
    const float h = a / 120.0f;
    static const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    if (h < 1.0f) return SePaWheelColor(red, blue, white, h, s);
    if (h < 2.0f) return SePaWheelColor(blue, green, white, h - 1.0f, s);
    return SePaWheelColor(green, red, white, h - 2.0f, s);
}

// ---- Label ----

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* owner, QWidget* parent)
    : GUI::iCBaseLabel(parent), m_pOwner(owner)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, moves arrive only while a button is held, and m_bOverColor would not be
    // set before the first press.
    setMouseTracking(true);
}

// m_Images is declared after m_Buffers and so destroyed first; no image outlives the pixels it
// wraps.
CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel() = default;

void CSePa_ColorWheelLabel::ClearImages()
{
    for (std::size_t k = 0; k < 2; ++k)
    {
        m_Images[k] = QImage();
        m_Buffers[k].Destroy();
    }
    m_iCursorX = m_iCursorY = 0;
}

void CSePa_ColorWheelLabel::CreateImage()
{
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::CreateImage()"));
    const int side = std::min(width(), height());
    // A label without area (hidden or squeezed) has nothing to show; an exception here would leave
    // the event handler and end the program.
    if (side <= 0)
    {
        ClearImages();
        return;
    }
    // Leaves a 16 pixel margin: a side of 300 gives radius 134. Sides below 34 give no positive
    // radius, and the pictures stay fully transparent.
    m_iRadius = side / 2 - 16;
    m_iCentreX = width() / 2;
    m_iCentreY = height() / 2;
    for (std::size_t k = 0; k < 2; ++k)
    {
        // The image wraps the buffer's memory, so it is dropped before the buffer is created anew.
        m_Images[k] = QImage();
        m_Buffers[k].Create(QSize(side, side), Helper::eCP_ON_CREATE);
        std::uint32_t* pixels = m_Buffers[k].GetData();
        std::fill(pixels, pixels + std::size_t(side) * std::size_t(side), 0u);
        if (m_iRadius > 0)
            for (int y = 0; y < side; ++y)
            {
                std::uint32_t* row = pixels + std::size_t(y) * std::size_t(side);
                for (int x = 0; x < side; ++x)
                {
                    const QColor c = SePaWheelPixelColor(x, y, m_iCentreX, m_iCentreY, m_iRadius, k == 1);
                    if (c.isValid()) row[x] = c.rgba();
                }
            }
        // This QImage constructor does not copy: the buffer must stay alive and unmoved as long as
        // the image is used.
        m_Images[k] = QImage(reinterpret_cast<uchar*>(pixels), side, side, side * 4, QImage::Format_ARGB32);
    }
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::DrawWheelPoint(QPainter& painter, const QPoint& point, const QColor& c1,
                                           const QColor& c2, const QColor& c3, float t1, float t2)
{
    painter.setPen(SePaWheelColor(c1, c2, c3, t1, t2));
    painter.drawPoint(point);
}

// Finds the opaque pixels with the smallest summed channel difference and puts the cross at their
// mean position, so ties at (100, 50) and (102, 50) give (101, 50). In the grated wheel a whole
// cell ties, which moves the cross to its middle. Position (0, 0) means no cross, as for black, an
// invalid colour or a missing picture.
void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_iCursorX = m_iCursorY = 0;
    QColor colour = m_pOwner ? m_pOwner->GetColor() : QColor();
    if ((colour.red() <= 0 && colour.green() <= 0 && colour.blue() <= 0) || !colour.isValid()) return;
    if (m_iImageIndex != 0 && m_iImageIndex != 1) return;
    const QImage& image = m_Images[static_cast<std::size_t>(m_iImageIndex)];
    if (image.isNull()) return;
    if (m_iImageIndex == 1) colour = NormalizeColorBrightness(colour);
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    int best = INT32_MAX;
    long long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb p = row[x];
            // Pixels off the disk are stored as zero and would otherwise compete as black.
            if (qAlpha(p) == 0) continue;
            const int distance = std::abs(qRed(p) - r) + std::abs(qGreen(p) - g) + std::abs(qBlue(p) - b);
            if (distance < best)
            {
                best = distance;
                sumX = sumY = count = 0;
            }
            if (distance == best)
            {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count == 0) return;
    m_iCursorX = RoundToInt(float(double(sumX) / double(count)));
    m_iCursorY = RoundToInt(float(double(sumY) / double(count)));
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %1")
                .arg(best));
}

QColor CSePa_ColorWheelLabel::GetColorAt(const QPoint& point) const
{
    if (m_iImageIndex != 0 && m_iImageIndex != 1) return QColor(0, 0, 0, 0);
    const QImage& image = m_Images[static_cast<std::size_t>(m_iImageIndex)];
    if (point.x() < 0 || point.y() < 0 || point.x() >= image.width() || point.y() >= image.height())
        return QColor(0, 0, 0, 0);
    // fromRgba keeps the alpha that callers test; the QColor constructor taking a QRgb would make
    // it opaque.
    return QColor::fromRgba(image.pixel(point));
}

void CSePa_ColorWheelLabel::UpdateCursor(const QCursor& cursor)
{
    const QCursor* current = QApplication::overrideCursor();
    if (current && SameCursor(*current, cursor)) return;
    if (current)
    {
        // Replaces the top of the application's cursor stack instead of pushing again, so a single
        // restore stays enough however often the pointer moves.
        QApplication::changeOverrideCursor(cursor);
        SePaLog(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed."));
        return;
    }
    QApplication::setOverrideCursor(cursor);
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set."));
}

void CSePa_ColorWheelLabel::RestoreCursor()
{
    if (!QApplication::overrideCursor()) return;
    QApplication::restoreOverrideCursor();
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored."));
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_iImageIndex != 0 && m_iImageIndex != 1) return;
    painter.drawImage(QPoint(0, 0), m_Images[static_cast<std::size_t>(m_iImageIndex)]);
    if (m_iCursorX == 0 && m_iCursorY == 0) return;
    painter.setPen(QPen(Qt::white, painter.pen().width()));
    DrawShadowedPlusF(painter, QPointF(m_iCursorX, m_iCursorY), 16.0f, painter.pen().width());
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* event)
{
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::mousePressEvent()"));
    // m_bOverColor comes from the last mouse move, so a press without a preceding move over the
    // wheel picks nothing.
    if (m_bOverColor && (m_iImageIndex == 0 || m_iImageIndex == 1))
    {
        QColor colour = GetColorAt(event->position().toPoint());
        colour.setAlpha(255);
        emit SigColorSelect(colour);
    }
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent* event)
{
    m_bOverColor = GetColorAt(event->position().toPoint()).alpha() > 0;
    if (m_bOverColor)
        UpdateCursor(g_CursorPipette);
    else
        RestoreCursor();
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent* event)
{
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::leaveEvent()"));
    m_bOverColor = false;
    // An override cursor applies to the whole application and would stay on other widgets after
    // the pointer leaves.
    RestoreCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent* event)
{
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::showEvent()"));
    // A colour set before the pictures exist gets no cross; building them here places it.
    CreateImage();
    GUI::iCBaseLabel::showEvent(event);
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* event)
{
    SePaLog(QStringLiteral("CSePa_ColorWheelLabel::resizeEvent()"));
    CreateImage();
    GUI::iCBaseLabel::resizeEvent(event);
}

// ---- Page ----

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent), m_Color(0, 0, 0, 0)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new CSePa_ColorWheelLabel(this, this);
    row->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    layout->addItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    CreateButtons(layout);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

CSePa_ColorWheel::~CSePa_ColorWheel()
{
    // Deleting the child here, ahead of the base destructor, keeps its owner pointer valid to the
    // end; Qt takes it off the child list, so it is not deleted twice.
    delete m_pLabel;
}

void CSePa_ColorWheel::CreateButtons(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pGrating = new QPushButton(this);
    m_pGrating->setFixedSize(34, 34);
    m_pGrating->setToolTip(
        SePaToolTip("CSePa_ColorWheel", "tooltip Selective Painter Window Color Wheel Grating"));
    m_pGrating->setIcon(QIcon::fromTheme(QStringLiteral("SP_3D_ColorCircle")));
    m_pGrating->setCheckable(true);
    m_pGrating->setChecked(false);
    row->addWidget(m_pGrating, 0, Qt::AlignLeft);
    connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(152, 34);
    m_pClose->setToolTip(
        SePaToolTip("CSePa_ColorWheel", "tooltip Selective Painter Window Close Color Wheel"));
    row->addWidget(m_pClose, 0, Qt::AlignRight);
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    layout->addLayout(row);
}

void CSePa_ColorWheel::SetColor(int id, const QColor& colour)
{
    m_iId = id;
    m_Color = colour;
    // Reads the colour back through GetColor, so m_Color must be stored first.
    m_pLabel->SetCurrentColorPos();
    m_pLabel->update();
}

// Uses three quarters of the shorter side, truncated: 800 x 601 gives 450. A changed size reaches
// the label's resizeEvent, which redraws the wheels.
void CSePa_ColorWheel::FitLabel()
{
    const int side = static_cast<int>(float(RoundToInt(float(std::min(width(), height())))) * 0.75f);
    m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::OnColorSelect(QColor colour)
{
    // The colour goes out before the close request, so directly connected receivers handle it
    // first.
    emit SigColorSelect(m_iId, colour);
    emit SigClose();
}

void CSePa_ColorWheel::OnClose()
{
    emit SigClose();
}

void CSePa_ColorWheel::OnGrating()
{
    const int index = m_pGrating->isChecked() ? 1 : 0;
    if (index == m_pLabel->GetImageIndex()) return;
    // The index must change before CreateImage, which searches the cross position in the picture
    // it selects.
    m_pLabel->SetImageIndex(index);
    m_pLabel->CreateImage();
    m_pLabel->update();
}

void CSePa_ColorWheel::showEvent(QShowEvent* event)
{
    FitLabel();
    QWidget::showEvent(event);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* event)
{
    FitLabel();
    QWidget::resizeEvent(event);
}
