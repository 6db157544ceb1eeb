/*
 * Shows a panorama in a dialog and lets the user fly through it by mouse. The scroll area turns
 * presses, moves and wheel steps into signals, and the dialog's slots turn these into speeds and a
 * zoom target instead of moving the camera directly. While the dialog is shown, a timer calls
 * calcView(), and renderFrame() advances the camera by one interval, has the projection drawn into
 * a scratch buffer and puts the result on the canvas label. Automatic mode replaces the speeds
 * with a computed path until a drag, a wheel step or a reset ends it.
 */
#include "docks/hdrpanoramaview.h"

#include "engine/core/math.h"
#include "engine/core/workbuffers.h"
#include "engine/views/panorama.h"
#include "gui/cursors.h"
#include "helper/threadsafepixmap.h"
#include "platform/userfolder.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace
{
QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QPushButton* Button(const QString& text, int width, bool checkable, const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(width, 34);
    button->setCheckable(checkable);
    button->setToolTip(ToolTip(toolTip));
    return button;
}
} // namespace

// --- the view's area -------------------------------------------------------------------------------

panoviewQScrollArea::panoviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Stores the press point that the following moves are measured against. It stays fixed for the
// whole drag, so the offsets sent are totals and not steps between two moves.
void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_iPressX = p.x();
    m_iPressY = p.y();
    m_iPressScrollX = horizontalScrollBar()->value();
    m_iPressScrollY = verticalScrollBar()->value();
    m_bPressed = true;
    event->accept();
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    event->accept();
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // The area tracks the mouse for its cursor; a move without a held button must not turn the camera
    // toward a press point long past.
    if (!m_bPressed) return;
    const QPoint p = event->position().toPoint();
    // Press point minus current point: pressed at x = 400 and moved to x = 250 gives 150.
    emit cursorDrag(m_iPressX - p.x(), m_iPressY - p.y());
    event->accept();
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // No zoom while the left button is held. The event is accepted in both cases, so the scroll
    // area's own wheel handling never runs.
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    event->accept();
}

// --- the window --------------------------------------------------------------------------------------

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    // Whole tiles of the projection: both sides are multiples of 32.
    GUI::CanvasSizeForDefaultScreen(&m_iWidth, &m_iHeight, 32);
    setWindowTitle(tr("Panorama Viewer"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->insertLayout(0, column);

    m_pArea = new panoviewQScrollArea(this);
    m_pArea->setObjectName(QStringLiteral("panoview"));
    m_pArea->setFrameShape(QFrame::NoFrame);
    m_pArea->setAlignment(Qt::AlignCenter);
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setCursor(g_CursorDragDirection);
    m_pArea->setMouseTracking(true);
    m_pArea->setFixedSize(m_iWidth, m_iHeight);
    // Created without a parent because setWidget() below hands ownership to the scroll area.
    m_pCanvas = new panoviewQLabel;
    m_pCanvas->setFixedSize(m_iWidth, m_iHeight);
    m_pCanvas->setScaledContents(true);
    m_pArea->setWidget(m_pCanvas);
    column->addWidget(m_pArea);

    auto* row = new QHBoxLayout;
    m_pResetButton = Button(tr("Panorama Reset"), 76, false, tr("tooltip Panoramaview reset"), this);
    m_pInvertVerticalButton =
        Button(QString(), 34, true, tr("tooltip Panoramaview MouseVertikalInvert"), this);
    m_pInvertVerticalButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertVertikal")));
    m_pInvertHorizontalButton =
        Button(QString(), 34, true, tr("tooltip Panoramaview MouseHorizontalInvert"), this);
    m_pInvertHorizontalButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertHorizontal")));
    m_pAutomaticButton = Button(tr("Panorama Automatic"), 76, true, tr("tooltip Panoramaview automatic"), this);
    m_pExitButton = Button(tr("Panorama Exit"), 76, false, tr("tooltip Panoramaview verlassen"), this);
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pInvertVerticalButton, 0, Qt::AlignRight | Qt::AlignBottom);
    row->addWidget(m_pInvertHorizontalButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pAutomaticButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);

    connect(m_pArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    // The slots hang on clicked(), which setChecked() does not emit. So loadMouseSettings() and
    // stopAutomatic() can set the buttons without a settings write or a call of autoClicked().
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pInvertVerticalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pInvertHorizontalButton, &QPushButton::clicked, this,
            &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutomaticButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);
}

HDRPanoramaView::~HDRPanoramaView() = default;

QString HDRPanoramaView::settingsPath()
{
    return Platform::UserFolder() + QStringLiteral("/panorama.ini");
}

void HDRPanoramaView::saveMouseSettings()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("mousevertikalinvert"), m_bInvertVertical);
    settings.setValue(QStringLiteral("mousehorizontalinvert"), m_bInvertHorizontal);
    settings.sync();
}

void HDRPanoramaView::loadMouseSettings()
{
    // Without a settings file the current flags and button states stay as they are.
    if (!QFileInfo::exists(settingsPath())) return;
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    m_bInvertVertical = settings.value(QStringLiteral("mousevertikalinvert"), false).toBool();
    m_bInvertHorizontal = settings.value(QStringLiteral("mousehorizontalinvert"), false).toBool();
    m_pInvertVerticalButton->setChecked(m_bInvertVertical);
    m_pInvertHorizontalButton->setChecked(m_bInvertHorizontal);
}

// Leaves the zoom target alone, so a zoom set here eases toward that target over the next frames.
void HDRPanoramaView::setCamera(float yaw, float pitch, float zoom)
{
    m_fYaw = yaw;
    m_fPitch = pitch;
    m_fZoom = zoom;
}

// Speeds are the change of angle per 30 ms and fade out in renderFrame() unless automatic mode
// runs.
void HDRPanoramaView::setSpeeds(float yawSpeed, float pitchSpeed)
{
    m_fYawSpeed = yawSpeed;
    m_fPitchSpeed = pitchSpeed;
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    // Forces a complete frame even when the camera rests, because the interval below is derived
    // from the duration measured in it. A frame of 20 ms gives 20 * 1.5 + 1 = 31 ms.
    m_bForceRedraw = true;
    calcView();
    // Motion is scaled by the interval, so the measured rate only decides how smooth it looks.
    m_fFrameInterval = m_pCanvas->m_fFrameDuration * 1.5f + 1.0f;
    // A further show event without done() in between replaces the timer, so two timers never
    // advance the camera at once.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pFrameTimer->start(int(m_fFrameInterval));
    loadMouseSettings();
    HDRInfoDialog::showEvent(event);
}

// Stops the frames before the base class ends the dialog. The null pointer matters, since the next
// showEvent() deletes the timer again before it builds a new one.
void HDRPanoramaView::done(int r)
{
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(r);
}

void HDRPanoramaView::calcView()
{
    renderFrame(m_fFrameInterval);
}

void HDRPanoramaView::renderFrame(float intervalMs)
{
    const double t0 = MP_GetTimerCount();
    auto* pixels = static_cast<std::uint32_t*>(
        MP_GetScratchBuffer(std::uint64_t(m_iWidth) * std::uint64_t(m_iHeight) * 4));
    // At rest nothing is drawn: zoom at its target, both speeds faded out, no forced redraw, no
    // automatic mode.
    if (std::fabs(m_fZoom - m_fTargetZoom) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
        std::fabs(m_fPitchSpeed) < 0.0001f && !m_bForceRedraw && !m_bAutomatic)
        return;

    // Speeds and easing are tuned for steps of 30 ms; an interval of 60 ms gives k = 2 and twice
    // the movement per frame.
    const float k = intervalMs / 30.0f;
    m_fYaw += m_fYawSpeed * k;
    m_fPitch += m_fPitchSpeed * k;
    if (m_fPitch <= -kPitchLimit)
    {
        // Dropping the speed at the limit keeps the camera from pushing on against it; the upper
        // limit does the same.
        m_fPitch = -kPitchLimit;
        m_fPitchSpeed = 0.0f;
    }
    if (m_fPitch >= kPitchLimit)
    {
        m_fPitch = kPitchLimit;
        m_fPitchSpeed = 0.0f;
    }
    if (!m_bAutomatic)
    {
        // Friction of 5 percent per 30 ms. The 0.003 set by resetClicked() falls below the rest
        // threshold of 0.0001 after about 67 steps, roughly two seconds.
        m_fYawSpeed *= 1.0f - 0.05f * k;
        m_fPitchSpeed *= 1.0f - 0.05f * k;
    }
    else
    {
        // A slow wander: two incommensurate waves for the yaw, two small ones for the pitch.
        m_iAutoCounter += 2;
        const float c = float(m_iAutoCounter);
        const float a = c * 1.3f;
        const float b = c * 1.2f;
        const float pi = std::numbers::pi_v<float>;
        // The angles are set outright from the counter, so the speeds have no effect here. The
        // counter is not reset, so switching automatic on again continues the path where it
        // stopped. At k = 1 the first yaw wave takes about 5100 frames.
        m_fYaw = pi * std::sin(a * 0.000473f * k) + 0.7721f * pi * std::cos(a * 0.000179f * k);
        m_fPitch = 0.12f * std::cos(b * 0.0037f * k) + 0.12f * std::sin(b * 0.0017f * k);
    }
    // Covers a tenth of the remaining distance per 30 ms: from 1.3 toward 1.0 the first step gives
    // 1.27.
    m_fZoom += (m_fTargetZoom - m_fZoom) * 0.1f * k;

    int sourceWidth = 0;
    int sourceHeight = 0;
    const std::uint16_t* source = m_imageSource ? m_imageSource(sourceWidth, sourceHeight) : nullptr;
    // Without an image the last pixmap stays on the canvas, while the camera has already moved on.
    if (pixels && source && sourceWidth > 0 && sourceHeight > 0)
    {
        MP_MT_CalcPanoramaView(m_fYaw, m_fPitch, m_fZoom, m_iWidth, m_iHeight, m_iWidth, sourceWidth,
                               sourceHeight, source, pixels);
        // The QImage only wraps the scratch buffer, so the pixmap has to be made before that
        // memory is used again.
        const QImage frame(reinterpret_cast<const uchar*>(pixels), m_iWidth, m_iHeight, m_iWidth * 4,
                           QImage::Format_RGB32);
        const SThreadSafePixmap pixmap(&frame);
        m_pCanvas->setPixmap(pixmap.m_Pixmap);
    }
    m_pCanvas->m_fFrameDuration = float(MP_GetElapsedMs(t0));
    m_bForceRedraw = false;
}

void HDRPanoramaView::stopAutomatic()
{
    m_bAutomatic = false;
    m_pAutomaticButton->setChecked(false);
}

// The offset from the press point sets a speed, much like a joystick: 150 pixels at zoom 1 give a
// yaw speed of 0.01, and the same distance vertically gives twice that in pitch. The root of the
// zoom slows the turn when magnified, to half at zoom 4. Holding the mouse still sends no new
// speed, so the motion fades.
void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    const float r = std::sqrt(m_fZoom);
    m_fYawSpeed = float(m_bInvertHorizontal ? -iDeltaX : iDeltaX) / 15000.0f / r;
    m_fPitchSpeed = float(m_bInvertVertical ? iDeltaY : -iDeltaY) / 7500.0f / r;
    stopAutomatic();
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // Starts from the zoom reached so far, not from the old target. A delta of 120 multiplies it
    // by 1.48, one of -120 by 0.52, within 0.5 to 5.
    m_fTargetZoom = MP_ClampF((float(iDelta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    stopAutomatic();
}

// Starts slightly magnified and turning, so the view glides into place: the zoom eases from 1.3 to
// 1.0 while the yaw drifts by about 0.06 and comes to rest.
void HDRPanoramaView::resetClicked()
{
    m_bForceRedraw = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fTargetZoom = 1.0f;
    stopAutomatic();
}

void HDRPanoramaView::autoClicked()
{
    m_bAutomatic = m_pAutomaticButton->isChecked();
    if (!m_bAutomatic) return;
    // Friction is off in automatic mode, so speeds left over from a drag would otherwise survive
    // it and carry on once it ends.
    m_fYawSpeed = 0.0f;
    m_fPitchSpeed = 0.0f;
    m_fTargetZoom = 1.0f;
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bInvertVertical = m_pInvertVerticalButton->isChecked();
    saveMouseSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bInvertHorizontal = m_pInvertHorizontalButton->isChecked();
    saveMouseSettings();
}

void HDRPanoramaView::exitClicked()
{
    close();
}
