/*
 * Edits points, a colour or a curve in a small drawing area, with coordinates as fractions from 0
 * to 1. The label turns mouse events into such fractions, and the picker finds the point under the
 * pointer, constrains the move, stores it in m_aPoints and redraws; valueUpdated follows on
 * release. m_aStoredPoints holds a second set that refreshPoints copies back in most modes. The
 * pipette and position buttons instead start a capture through CGlobalState, during which
 * eventFilter reads a colour or position from the image view. Geometry mode has no drawing area
 * and just holds points.
 */
#include "docks/hdrpositionpicker.h"

#include "docks/hdrimagepreview.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "engine/views/colorwheel.h"
#include "engine/views/pickercanvas.h"
#include "gui/combobox.h"
#include "gui/cursors.h"
#include "gui/spinbox.h"
#include "gui/styletokens.h"
#include "helper/threadsafepixmap.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int kAreaSize = 233;
// Measured in fractions of the area, about 11.65 pixels on a side of 233. Line ends and the three
// points must stay farther apart than this; neighbouring curve points keep this distance in x.
constexpr f32 kMinimumDistance = 0.05f;
constexpr int kBackground = 0x2E00;
const char* const kArrowlessStyle = "QSpinBox::up-button { width: 0px; height: 0px; } "
                                    "QSpinBox::down-button { width: 0px; height: 0px; }";
const char* const kSmallFont = "font-size: 11px;";

f32 Clamp01(f32 v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

f32 Distance(f32 ax, f32 ay, f32 bx, f32 by)
{
    return std::hypot(ax - bx, ay - by);
}

// The mouse is over the button, or the event that ended the capture was a press on it.
bool PointerOver(const QPushButton* button, const QObject* endTarget)
{
    if (!button) return false;
    return button->underMouse() || endTarget == button;
}
} // namespace

// Label

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and the picker could not
    // tell which point lies under the pointer before a press.
    setMouseTracking(true);
}

namespace
{
// Converts to fractions of the label's size. A drag keeps sending moves after the pointer has left
// the label, hence the clamp: at a width of 233, x = 300 gives 1 and x = -20 gives 0. A label
// without extent gives 0 instead of dividing by zero.
void Relative(const QLabel& label, const QMouseEvent* event, f32* x, f32* y)
{
    const QPointF p = event->position();
    *x = label.width() > 0 ? Clamp01(f32(p.x()) / f32(label.width())) : 0.0f;
    *y = label.height() > 0 ? Clamp01(f32(p.y()) / f32(label.height())) : 0.0f;
}
} // namespace

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    f32 x, y;
    Relative(*this, event, &x, &y);
    emit mousePress(x, y);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    f32 x, y;
    Relative(*this, event, &x, &y);
    emit mouseRelease(x, y);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    f32 x, y;
    Relative(*this, event, &x, &y);
    // mouseMove searches for the point under the pointer, while mouseDrag moves the one found
    // last. If drags ran the search too, a fast drag could lose its point or jump to another.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(x, y);
    else
        emit mouseMove(x, y);
}

// Picker

HDRPositionPicker::HDRPositionPicker(int mode, const QString& caption, QWidget* parent, int category)
    : QWidget(parent)
{
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the widget at its size hint, so a new height that applyImageSize gives the drawing
    // area resizes the whole picker.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(0);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSizeConstraint(QLayout::SetFixedSize);
    mainLayout->addLayout(topRow);
    if (mode != eGEOMETRY)
    {
        m_pCaptionLabel = new QLabel(caption, this);
        m_pCaptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pCaptionLabel->setStyleSheet(QLatin1String(kSmallFont));
        topRow->addWidget(m_pCaptionLabel, 1);
    }
    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setMaximumWidth(120);
    topRow->addWidget(m_pStackedWidget, 2);
    m_pSpinPage = new QWidget(m_pStackedWidget);
    auto* spinLayout = new QHBoxLayout(m_pSpinPage);
    spinLayout->setSpacing(0);
    spinLayout->setContentsMargins(2, 2, 2, 2);
    spinLayout->setAlignment(Qt::AlignRight);
    m_pStackedWidget->addWidget(m_pSpinPage);

    if (mode != eSPLINE && mode != eGEOMETRY)
    {
        m_pPipetteButton = makeButton("Pipette", QT_TR_NOOP("Pipette"), QSize(22, 22), true);
        m_pPositionButton =
            makeButton("PositionPicker", QT_TR_NOOP("tooltip Position Picker Position Pick Button"),
                       QSize(22, 22), true);
        for (QPushButton* button : {m_pPipetteButton, m_pPositionButton})
        {
            button->setParent(m_pSpinPage);
            button->hide();
            spinLayout->addWidget(button);
        }
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }
    if (mode == ePOSITION || mode == eCOLOR)
    {
        for (int i = 0; i < 3; ++i)
        {
            m_apSpinLabels[i] = new QLabel(QStringLiteral("#:"), m_pSpinPage);
            m_apSpinLabels[i]->setFixedWidth(20);
            m_apSpinLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_apSpinBoxes[i] = new GUI::CSpinBox(m_pSpinPage, 0, 255);
            m_apSpinBoxes[i]->setFixedWidth(40);
            spinLayout->addWidget(m_apSpinLabels[i]);
            spinLayout->addWidget(m_apSpinBoxes[i]);
            connect(m_apSpinBoxes[i], &QSpinBox::valueChanged, this,
                    &HDRPositionPicker::spinboxEditingFinished);
        }
    }
    if (mode == eSPLINE) buildPresetCombo(category);
    if (mode != eGEOMETRY)
    {
        m_pPickerLabel = new HDRPositionPickerLabel(this);
        m_pPickerLabel->setFixedSize(kAreaSize, kAreaSize);
        m_pPickerLabel->setScaledContents(false);
        mainLayout->addWidget(m_pPickerLabel);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseRelease, this,
                &HDRPositionPicker::mouseRelease);
    }
    if (mode == eSPLINE) buildCurveButtons(mainLayout);

    // Must come after the widgets are built: setMode uses the spin boxes and buttons of its mode
    // without null checks.
    setMode(mode);
    m_bShownOnce = false;
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A capture must not outlive its receiver.
    if (CGlobalState::Receiver() == this)
    {
        // A checked button means this picker set the override cursor and the global pick mode, so
        // both are undone before the capture is released.
        if (m_iMode >= 0 && ((m_pPipetteButton && m_pPipetteButton->isChecked()) ||
                             (m_pPositionButton && m_pPositionButton->isChecked())))
        {
            g_iPickerPipetteMode = -1;
            QApplication::restoreOverrideCursor();
        }
        CGlobalState::Release();
    }
}

QPushButton* HDRPositionPicker::makeButton(const char* icon, const char* tooltip, QSize size, bool checkable)
{
    auto* button = new QPushButton(this);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(QStringLiteral("<H4><p>") + tr(tooltip) + QStringLiteral("</p></H4><p></p>"));
    button->setCheckable(checkable);
    button->setFixedSize(size);
    return button;
}

void HDRPositionPicker::setMode(int mode)
{
    switch (mode)
    {
    case ePOSITION:
        for (int i = 0; i < 3; ++i)
        {
            m_apSpinBoxes[i]->setStyleSheet(QLatin1String(kArrowlessStyle));
            m_apSpinLabels[i]->setStyleSheet(QLatin1String(kSmallFont));
        }
        m_pStackedWidget->setCurrentIndex(0);
        m_apSpinLabels[0]->setText(QStringLiteral(" X:"));
        m_apSpinLabels[1]->setText(QStringLiteral(" Y:"));
        m_apSpinLabels[2]->hide();
        m_apSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eSPLINE:
        m_pStackedWidget->setCurrentIndex(std::min(1, m_pStackedWidget->count() - 1));
        break;
    case eCOLOR:
    {
        m_pStackedWidget->setCurrentIndex(0);
        m_pStackedWidget->setMinimumWidth(180);
        // The constructor capped the stack at 120 pixels, but the colour row needs about 166: a
        // button of 22, a label of 20, three boxes of 40 and margins of 4.
        m_pStackedWidget->setMaximumWidth(std::max(m_pStackedWidget->maximumWidth(), 180));
        m_pPipetteButton->show();
        m_apSpinLabels[0]->setText(QStringLiteral(" "));
        m_apSpinLabels[0]->setStyleSheet(QLatin1String(kSmallFont));
        m_apSpinLabels[1]->hide();
        m_apSpinLabels[2]->hide();
        const char* const borders[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_apSpinBoxes[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(borders[i])) +
                QLatin1String(kArrowlessStyle));
        break;
    }
    default: // line, three points, geometry
        m_pStackedWidget->hide();
        break;
    }
    m_iMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    m_pSpinPage->setStyleSheet(
        GUI::ReplaceStyleTokens(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }")));
    if (!m_bShownOnce)
    {
        m_bShownOnce = true;
        adjustSize();
    }
    QWidget::showEvent(event);
}

// Values

void HDRPositionPicker::storeColor(f32 x, f32 y, int r, int g, int b)
{
    // Colour mode packs its whole state into the point array: point 0 is the position on the
    // wheel, point 1 holds red and green, and x of point 2 holds blue, each divided by 255. The
    // first five floats from getPoints are thus x, y, red, green and blue.
    m_aPoints[0] = {x, y};
    m_aPoints[1] = {f32(r) / 255.0f, f32(g) / 255.0f};
    m_aPoints[2].x = f32(b) / 255.0f;
    const int values[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        if (m_apSpinBoxes[i]) m_apSpinBoxes[i]->SetValue(values[i], true);
}

void HDRPositionPicker::setPoint(f32 x, f32 y, int index)
{
    if (m_iMode == eCOLOR)
    {
        // The index plays no part here; the colour follows from the wheel position. The casts
        // truncate, so a channel of 0.5 becomes 127.
        f32 r = 0.0f, g = 0.0f, b = 0.0f;
        MP_UI_ColorWheelPosToRGB(x, y, &r, &g, &b);
        storeColor(x, y, int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
        return;
    }
    if (index < 0 || index >= kPoints) return;
    m_aPoints[index] = {x, y};
    if (m_iMode == ePOSITION && index == 0)
    {
        for (int i = 0; i < 2; ++i)
        {
            GUI::CSpinBox* box = m_apSpinBoxes[i];
            // Scaling by maximum + 1 keeps typed values stable, since spinboxEditingFinished
            // divides by maximum. With a maximum of 4000, typing 1000 stores 0.25, and 4001 * 0.25
            // = 1000.25 truncates back to 1000.
            const f32 value = f32(box->maximum() + 1) * (i == 0 ? x : y);
            // Converting a float outside the range of int is undefined in C++, hence the clamp;
            // infinity and NaN become 0.
            box->SetValue(std::isfinite(value) ? int(std::clamp(value, -1.0e9f, 1.0e9f)) : 0, true);
        }
    }
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    if (m_iMode != eCOLOR) return;
    f32 x = 0.5f, y = 0.5f;
    MP_UI_FindColorWheelPos(f32(r) / 255.0f, f32(g) / 255.0f, f32(b) / 255.0f, &x, &y);
    // Stores the given bytes instead of deriving them again from the wheel position, so the trip
    // through the wheel cannot alter a value typed into a spin box.
    storeColor(x, y, r, g, b);
}

void HDRPositionPicker::setColorF(f32 r, f32 g, f32 b)
{
    setColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

// Packs the stored colour the way storeColor packs the current one and truncates to bytes like
// setColorF, so both hold the same channels for the same input. For 0.5 that is 127 / 255, not
// 0.5.
void HDRPositionPicker::setStoredColorF(f32 r, f32 g, f32 b)
{
    if (m_iMode != eCOLOR) return;
    const int ri = int(r * 255.0f), gi = int(g * 255.0f), bi = int(b * 255.0f);
    f32 x = 0.5f, y = 0.5f;
    MP_UI_FindColorWheelPos(f32(ri) / 255.0f, f32(gi) / 255.0f, f32(bi) / 255.0f, &x, &y);
    m_aStoredPoints[0] = {x, y};
    m_aStoredPoints[1] = {f32(ri) / 255.0f, f32(gi) / 255.0f};
    m_aStoredPoints[2].x = f32(bi) / 255.0f;
}

void HDRPositionPicker::setStoredPoint(f32 x, f32 y, int index)
{
    if (index >= 0 && index < kPoints) m_aStoredPoints[index] = {x, y};
}

void HDRPositionPicker::setGeometryQuad(f32 x0, f32 y0, f32 x1, f32 y1, f32 x2, f32 y2, f32 x3, f32 y3, int n)
{
    // Quad n occupies four consecutive points from 4 * n on, so n = 2 fills points 8 to 11. A
    // number out of range changes nothing.
    if (n < 0 || n >= kGeometries) return;
    setPoint(x0, y0, 4 * n);
    setPoint(x1, y1, 4 * n + 1);
    setPoint(x2, y2, 4 * n + 2);
    setPoint(x3, y3, 4 * n + 3);
}

void HDRPositionPicker::getGeometryValues(f32* x0, f32* y0, f32* x1, f32* y1, f32* x2, f32* y2, f32* x3,
                                          f32* y3, int n) const
{
    if (n < 0 || n >= kGeometries) return;
    f32* const out[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    // Even k is an x and odd k a y, while k / 2 picks the corner: k = 5 reads y of point 4 * n +
    // 2. Null outputs are skipped.
    for (int k = 0; k < 8; ++k)
        if (out[k]) *out[k] = k % 2 == 0 ? m_aPoints[4 * n + k / 2].x : m_aPoints[4 * n + k / 2].y;
}

void HDRPositionPicker::getPoints(f32 out[256]) const
{
    for (int i = 0; i < kPoints; ++i)
    {
        out[2 * i] = m_aPoints[i].x;
        out[2 * i + 1] = m_aPoints[i].y;
    }
}

void HDRPositionPicker::getStoredPoints(f32 out[256]) const
{
    for (int i = 0; i < kPoints; ++i)
    {
        out[2 * i] = m_aStoredPoints[i].x;
        out[2 * i + 1] = m_aStoredPoints[i].y;
    }
}

void HDRPositionPicker::constrainPoint(f32& x, f32& y, int index) const
{
    if (index < 0 || index >= kPoints) return;
    switch (m_iMode)
    {
    case eCOLOR:
    {
        const f32 distance = Distance(x, y, 0.5f, 0.5f);
        if (distance > 0.5f)
        {
            // Pulls a point outside the circle back along the line to the centre. From (1, 1) the
            // distance is about 0.707, so both coordinates become 0.5 + 0.25 / 0.707, about 0.854.
            x = 0.5f + 0.5f * (x - 0.5f) / distance;
            y = 0.5f + 0.5f * (y - 0.5f) / distance;
        }
        break;
    }
    case eLINE:
    {
        const SPoint& other = m_aPoints[index == 0 ? 1 : 0];
        if (Distance(x, y, other.x, other.y) <= kMinimumDistance)
        {
            x = m_aPoints[index].x;
            y = m_aPoints[index].y;
        }
        break;
    }
    case eTHREEPOINTS:
        if (index > 2) break;
        for (int other = 0; other < 3; ++other)
            if (other != index && Distance(x, y, m_aPoints[other].x, m_aPoints[other].y) <= kMinimumDistance)
            {
                x = m_aPoints[index].x;
                y = m_aPoints[index].y;
                break;
            }
        break;
    case eSPLINE:
        if (index >= kCurvePoints) break;
        // Only x is refused when the point comes too near a neighbour; y still follows the
        // pointer. This keeps the curve points ordered by x. The ends are pinned last, whatever
        // the checks decided, so the curve spans 0 to 1.
        if (index > 0 && x < m_aPoints[index - 1].x + kMinimumDistance) x = m_aPoints[index].x;
        if (index < kCurvePoints - 1 && x > m_aPoints[index + 1].x - kMinimumDistance) x = m_aPoints[index].x;
        if (index == 0) x = 0.0f;
        if (index == kCurvePoints - 1) x = 1.0f;
        break;
    default:
        break;
    }
}

void HDRPositionPicker::movePoint(f32 x, f32 y, int index)
{
    constrainPoint(x, y, index);
    setPoint(x, y, index);
    redraw();
}

void HDRPositionPicker::refreshPoints(bool redrawArea)
{
    switch (m_iMode)
    {
    case ePOSITION:
    case eCOLOR:
        // In colour mode this derives the channels from the stored wheel position again; the
        // channels packed into stored points 1 and 2 are not read.
        setPoint(m_aStoredPoints[0].x, m_aStoredPoints[0].y, 0);
        break;
    case eLINE:
    case eTHREEPOINTS:
        // The mode's number doubles as the index of the last point to restore, so renumbering the
        // modes would change how many points come back.
        for (int i = 0; i <= m_iMode; ++i)
            setPoint(m_aStoredPoints[i].x, m_aStoredPoints[i].y, i);
        break;
    case eSPLINE:
        setSplinePreset(m_iCategory, m_iPreset);
        return;
    case eGEOMETRY:
        for (int i = 0; i < kPoints; ++i)
            setPoint(m_aStoredPoints[i].x, m_aStoredPoints[i].y, i);
        break;
    default:
        break;
    }
    if (redrawArea) redraw();
}

// Size and drawing

void HDRPositionPicker::applyImageSize()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    // Without a picture the ranges stay and the area is square.
    if (!series || series->m_iWidth <= 0 || series->m_iHeight <= 0)
    {
        if (m_pPickerLabel) m_pPickerLabel->setFixedSize(kAreaSize, kAreaSize);
        return;
    }
    if (m_iMode == ePOSITION)
    {
        m_apSpinBoxes[0]->setMaximum(series->m_iWidth);
        m_apSpinBoxes[1]->setMaximum(series->m_iHeight);
    }
    if (m_pPickerLabel)
    {
        const double whole = std::floor(double(kAreaSize) * series->m_iHeight / series->m_iWidth);
        // The height follows the picture's proportions between three quarters of the width and a
        // square. A picture of 6000 x 4000 gives 155, raised to 174.75 and cut to 174; one of 3000
        // x 4000 gives 310, limited to 233.
        const int height = int(std::clamp(whole, 174.75, double(kAreaSize)));
        m_pPickerLabel->setFixedSize(kAreaSize, height);
    }
}

void HDRPositionPicker::redraw()
{
    if (!m_pPickerLabel) return;
    const int w = m_pPickerLabel->width();
    const int h = m_pPickerLabel->height();
    if (w <= 0 || h <= 0) return;

    const CExposureSeries* series = g_pCurrentExposureSeries;
    const std::uint16_t* source = nullptr;
    int sourceWidth = 0;
    int sourceHeight = 0;
    if (m_iMode <= eSPLINE && series && series->m_pPreviewImage && series->m_iPreviewWidth > 0 &&
        series->m_iPreviewHeight > 0)
    {
        source = series->m_pPreviewImage;
        sourceWidth = series->m_iPreviewWidth;
        sourceHeight = series->m_iPreviewHeight;
    }
    f32 values[2 * kPoints];
    getPoints(values);
    std::vector<std::uint32_t> buffer(std::size_t(w) * std::size_t(h));
    const int result = MP_UI_RenderPositionPickerPreview(
        sourceWidth, sourceHeight, source, w, h, buffer.data(), values, kBackground, kBackground, kBackground,
        source == nullptr, source != nullptr, m_iMode == ePOSITION, m_iMode == eLINE, m_iMode == eTHREEPOINTS,
        m_iMode == eSPLINE, m_iMode == eCOLOR, m_iPositionType, m_iCurveColor, m_iCategory == 0);
    if (result != 0) return;
    // QImage only wraps the buffer, so the buffer has to live until the pixmap has been made from
    // it. A failed rendering has returned above and leaves the previous pixmap in place.
    const QImage image(reinterpret_cast<const uchar*>(buffer.data()), w, h, 4 * w, QImage::Format_ARGB32);
    m_pPickerLabel->setPixmap(PixmapFromImage(&image));
}

// Mouse in the drawing area

int HDRPositionPicker::hitCandidates() const
{
    // Limits the search to points that can be grabbed. In colour mode points 1 and 2 hold
    // channels, not positions, so only point 0 counts.
    switch (m_iMode)
    {
    case eLINE:
        return 2;
    case eTHREEPOINTS:
        return 3;
    case eSPLINE:
        return kCurvePoints;
    case eGEOMETRY:
        return kPoints;
    default:
        return 1;
    }
}

void HDRPositionPicker::mouseMove(f32 x, f32 y)
{
    m_iHoverPoint = -1;
    const int s = MP_UI_GetPickerGrid();
    // The reach is twice the grid size in pixels, turned into a fraction of the area: a grid of 4
    // on 233 pixels would give 8 / 233, about 0.034. Where two points overlap, the lower index
    // wins.
    const f32 tx =
        m_pPickerLabel && m_pPickerLabel->width() > 0 ? 2.0f * s / f32(m_pPickerLabel->width()) : 1.0f;
    const f32 ty =
        m_pPickerLabel && m_pPickerLabel->height() > 0 ? 2.0f * s / f32(m_pPickerLabel->height()) : 1.0f;
    for (int i = 0; i < hitCandidates(); ++i)
    {
        const f32 px = m_aPoints[i].x;
        // Curve points count y upwards while the pointer's y grows downwards, so y is flipped for
        // the test; mouseDrag flips the pointer's y instead.
        const f32 py = m_iMode == eSPLINE ? 1.0f - m_aPoints[i].y : m_aPoints[i].y;
        if (px - tx < x && x < px + tx && py - ty < y && y < py + ty)
        {
            m_iHoverPoint = i;
            return;
        }
    }
}

void HDRPositionPicker::mousePress(f32 x, f32 y)
{
    if (m_iMode != ePOSITION && m_iMode != eCOLOR) return;
    constrainPoint(x, y, 0);
    setPoint(x, y, 0);
    redraw();
    // The point has just moved to the pointer, so this search grabs it and a drag can follow at
    // once. constrainPoint changed x and y in place, so a press outside the colour circle is
    // searched at the spot it was pulled back to.
    mouseMove(x, y);
    if (m_iMode == eCOLOR) m_iHoverPoint = 0;
}

void HDRPositionPicker::mouseDrag(f32 x, f32 y)
{
    if (m_iHoverPoint < 0) return;
    const int i = m_iHoverPoint;
    const SPoint before = m_aPoints[i];
    if (m_iMode == eSPLINE) y = 1.0f - y;
    const bool moved = x != before.x || y != before.y;
    constrainPoint(x, y, i);
    setPoint(x, y, i);
    redraw();
    if (m_iMode == eSPLINE && moved) selectCustomCurve();
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    // A drag is announced once, at its end, as mouseDrag only stores and redraws. A release with
    // no point grabbed stays silent.
    if (m_iHoverPoint >= 0) emit valueUpdated();
}

// Spin boxes

void HDRPositionPicker::spinboxEditingFinished()
{
    // Runs on each valueChanged, not just when editing ends. Only the axis whose box sent the
    // signal is recomputed; the other keeps its exact fraction instead of being rounded to a whole
    // box value.
    if (m_iMode == ePOSITION)
    {
        f32 x = m_aPoints[0].x;
        f32 y = m_aPoints[0].y;
        const QObject* box = sender();
        if (box == m_apSpinBoxes[0] && m_apSpinBoxes[0]->maximum() > 0)
            x = f32(m_apSpinBoxes[0]->value()) / f32(m_apSpinBoxes[0]->maximum());
        else if (box == m_apSpinBoxes[1] && m_apSpinBoxes[1]->maximum() > 0)
            y = f32(m_apSpinBoxes[1]->value()) / f32(m_apSpinBoxes[1]->maximum());
        movePoint(x, y, 0);
        emit valueUpdated();
    }
    else if (m_iMode == eCOLOR)
    {
        setColor(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
        redraw();
        emit valueUpdated();
    }
}

// Picking on the image view

void HDRPositionPicker::pipetteButtonClicked()
{
    // The capture ended with the pointer on this button, which OnGlobalStateEnd unchecked; the
    // click that follows has toggled it on again. Switching it off here, without a new capture,
    // lets a second click on the button cancel the picking.
    if (m_bPipetteUnderMouse)
    {
        m_bPipetteUnderMouse = false;
        m_pPipetteButton->setChecked(false);
        return;
    }
    if (m_pPipetteButton->isChecked()) CGlobalState::Start(this);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    if (m_bPositionUnderMouse)
    {
        m_bPositionUnderMouse = false;
        m_pPositionButton->setChecked(false);
        return;
    }
    if (m_pPositionButton->isChecked()) CGlobalState::Start(this);
}

void HDRPositionPicker::OnGlobalStateStart()
{
    m_bPickPressed = false;
    m_pEndTarget = nullptr;
    if (m_pPipetteButton && m_pPipetteButton->isChecked())
    {
        // Qt keeps override cursors on a stack, so this call needs exactly one
        // restoreOverrideCursor. OnGlobalStateEnd makes it, or the destructor if the picker goes
        // first.
        QApplication::setOverrideCursor(g_CursorPipette);
        g_iPickerPipetteMode = 4;
    }
    else if (m_pPositionButton && m_pPositionButton->isChecked())
    {
        QApplication::setOverrideCursor(g_CursorCross);
        g_iPickerPipetteMode = 0;
    }
}

void HDRPositionPicker::OnGlobalStateEnd()
{
    m_bPipetteUnderMouse = PointerOver(m_pPipetteButton, m_pEndTarget);
    m_bPositionUnderMouse = PointerOver(m_pPositionButton, m_pEndTarget);
    bool cursorSet = false;
    for (QPushButton* button : {m_pPipetteButton, m_pPositionButton})
        if (button && button->isChecked())
        {
            button->setChecked(false);
            cursorSet = true;
        }
    g_iPickerPipetteMode = -1;
    // Restores only if a button was checked, because otherwise OnGlobalStateStart set no cursor
    // and this would remove one set elsewhere.
    if (cursorSet) QApplication::restoreOverrideCursor();
}

bool HDRPositionPicker::eventFilter(QObject* target, QEvent* event)
{
    m_pEndTarget = nullptr;
    _QPreviewLabel* view = GetPreviewLabel();
    if (event->type() == QEvent::MouseButtonPress)
    {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (view && target == view && (mouse->buttons() & Qt::LeftButton))
        {
            m_bPickPressed = true;
            const QPointF at = mouse->position();
            if (m_iMode == eCOLOR)
            {
                const QPixmap shown = view->pixmap();
                if (shown.isNull() || view->width() <= 0) return false;
                // One factor serves both axes, taken from the widths: with a pixmap 1000 pixels
                // wide in a view of 500 it is 2, and a click at x = 120 reads pixel column 240.
                const f32 f = f32(shown.width()) / f32(view->width());
                const int px = int(f32(at.x()) * f);
                const int py = int(f32(at.y()) * f);
                // A view taller than its picture has no pixel below the picture.
                if (px < 0 || py < 0 || px >= shown.width() || py >= shown.height()) return false;
                // Cuts out the single pixel first, so the whole pixmap need not be converted to an
                // image for one colour.
                const QRgb rgb = shown.copy(px, py, 1, 1).toImage().pixel(0, 0);
                setColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
                redraw();
                emit valueUpdated();
            }
            else if (m_iMode == ePOSITION)
            {
                if (view->width() > 0 && view->height() > 0)
                {
                    movePoint(Clamp01(f32(at.x()) / f32(view->width())),
                              Clamp01(f32(at.y()) / f32(view->height())), 0);
                    emit valueUpdated();
                }
            }
            return false;
        }
        // Kept for OnGlobalStateEnd, which checks whether this press hit one of the pick buttons.
        // The next event clears it again.
        m_pEndTarget = target;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bPickPressed)
    {
        m_bPickPressed = false;
        return false;
    }
    // The answer is true for whatever is neither a left press on the view nor the release after
    // it.
    return true;
}
