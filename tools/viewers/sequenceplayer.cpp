/*
 * Plays a series of images as a continuous blend in a window with speed, direction and weight
 * controls and a timeline. The playback settings hold a position from 0 to 1.
 * FramePairFromPosition turns that into two neighbouring frames and a fraction, and the two labels
 * read both structures back through their player pointer when they draw. Buttons, sliders,
 * timeline drags and a 10 ms timer change the settings, after which pair, picture and controls are
 * derived again. PrepareSequence has to run first, on showing the window, because it sets the
 * speed range and the step count that the rest relies on.
 */
#include "tools/viewers/sequenceplayer.h"

#include "engine/core/math.h"
#include "engine/views/toolviews.h"
#include "gui/accessibility.h"
#include "gui/cslider.h"
#include "gui/hdrslider.h"
#include "helper/helpers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";
// The slider works in whole steps, so a relative speed from 0 to 1 is stored as 0 to 1000 and
// rounded.
constexpr int kSpeedSliderMax = 1000;

// The tags make Qt treat the tooltip as rich text, which it wraps over several lines. The text
// goes in unescaped, so it has to be valid as markup.
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QPushButton* IconButton(QWidget* parent, const char* icon, const QString& tip, int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setFixedSize(width, height);
    button->setToolTip(Tooltip(tip));
    return button;
}

// A row of groups centred between two expanding spacers, 34 pixels apart.
QHBoxLayout* CentredRow(QWidget* parent, const std::vector<std::vector<QWidget*>>& groups)
{
    // Giving the layout a parent installs it there, so the parent must not have a layout yet. The
    // widgets added below become children of that parent.
    auto* row = new QHBoxLayout(parent);
    row->addItem(new QSpacerItem(0, 34, QSizePolicy::Expanding, QSizePolicy::Fixed));
    for (std::size_t g = 0; g < groups.size(); ++g)
    {
        if (g > 0) row->addSpacing(34);
        for (QWidget* w : groups[g])
            row->addWidget(w);
    }
    row->addItem(new QSpacerItem(0, 34, QSizePolicy::Expanding, QSizePolicy::Fixed));
    return row;
}

// Turns a buffer of 0xAARRGGBB values into a pixmap. The buffer must hold at least width * height
// values; it may be larger, since the rows are packed and anything behind them is ignored.
QPixmap PixmapOf(const std::vector<std::uint32_t>& pixels, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4,
                       QImage::Format_ARGB32);
    // The QImage above only refers to the caller's buffer. The copy owns its pixels, so the pixmap
    // stays intact when the next frame overwrites or resizes that buffer.
    return QPixmap::fromImage(image.copy());
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Playback settings

bool SSePlPlayback::IsDefault() const
{
    // The speed may be off by one percent of its range because it passes through a slider with
    // whole steps. With a range of 1 to 50 the tolerance is 0.49, while a default of 10 comes back
    // from the slider as about 10.016. Position and direction do not count as settings here.
    return mode == 0 && blend && std::fabs(speed - speedDefault) <= (speedMax - speedMin) * 0.01f &&
           std::fabs(weight - 0.75f) <= 0.01f;
}

float SSePlPlayback::RelFromSpeed(float s) const
{
    const float range = speedMax - speedMin;
    // An empty range would divide by zero, so it maps to the left end of the slider.
    if (range <= 0.0f) return 0.0f;
    return ClampToRange((ClampToRange(s, speedMin, speedMax) - speedMin) / range, 0.0f, 1.0f);
}

// Inverse of RelFromSpeed: in a range of 1 to 50, a slider at 0.184 gives 1 + 0.184 * 49, about
// 10.016. The outer clamp catches rounding past either end.
float SSePlPlayback::SpeedFromRel(float r) const
{
    return ClampToRange(speedMin + ClampToRange(r, 0.0f, 1.0f) * (speedMax - speedMin), speedMin, speedMax);
}

// ---------------------------------------------------------------------------------------------
// Control bars

CSePlTopControls::CSePlTopControls(CSequencePlayer* player, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pPlayer(player)
{
    m_pBlendButton = IconButton(this, "SequenceEnableBlend",
                                tr("tooltip Sequence Player Window Enable Image Blend"), 34, 34);
    m_pBlendButton->setCheckable(true);
    m_pBlendButton->setChecked(false);
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), QStringLiteral("-"), QStringLiteral("+"));
    m_pWeightSlider->setFixedWidth(272);
    m_pWeightSlider->SetGrooveGradient(QLatin1String(kGroove));
    // The same 0.75 stands in IsDefault and OnDefault. Change all three together, or a reset
    // slider will no longer count as default.
    m_pWeightSlider->SetResetValueRel(0.75f);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(Tooltip(tr("tooltip Sequence Player Window Weight Blend")));
    CentredRow(this, {{m_pBlendButton}, {m_pWeightSlider}});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // toggled also fires when code calls setChecked, not just on a click. UpdateControls therefore
    // blocks the button's signals while it sets the state.
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

void CSePlTopControls::OnEnableImageBlend(bool on)
{
    std::cout << "CSePlTopControls::OnEnableImageBlend:" << on << std::endl;
    m_pPlayer->playback().blend = on;
    emit SigUpdate(true);
    // This only marks the strip as stale, after the redraw above has already run. The next
    // UpdateStrip, normally on the following timer tick, renders it with the new blend setting.
    emit SigUpdateTimeline();
}

// No SigUpdateTimeline here: the strip is drawn from the images and the blend switch, and the
// weight does not enter into it.
void CSePlTopControls::OnWeightBlendUpdated()
{
    std::cout << "CSePlTopControls::OnWeightBlendUpdated" << std::endl;
    m_pPlayer->playback().weight = m_pWeightSlider->GetValueRel();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    m_pDefaultsButton =
        IconButton(this, "SetDefault", tr("tooltip Sequence Player Window Defaults"), 152, 34);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(152, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("tooltip Sequence Player Window Close")));
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_pDefaultsButton);
    row->addStretch(1);
    row->addWidget(m_pCloseButton);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// ---------------------------------------------------------------------------------------------
// Picture

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pPlayer(player)
{
}

// Renders the current frame pair at the size of the label and installs the result as its pixmap.
// The early returns all come before setPixmap, so the last picture stays when there is no valid
// pair or no room to draw.
void CSequenceImageLabel::UpdateFrame()
{
    const SSequence sequence = m_pPlayer->sequence();
    const QRectF area = GetDrawRect();
    if (sequence.width < 1 || sequence.height < 1 || area.isEmpty()) return;
    const QSizeF fitted = CropSizeToAspectF(area.size(), QSizeF(sequence.width, sequence.height));
    // Centres the fitted picture in the area: 600 pixels in a width of 800 leave 100 on each side.
    // paintEvent draws into this rectangle.
    m_drawRect = QRectF(area.left() + (area.width() - fitted.width()) / 2,
                        area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    const int w = int(fitted.width()), h = int(fitted.height());
    if (w < 1 || h < 1) return;
    // The buffer grows but never shrinks, which avoids reallocating between frames. The factors
    // are widened before multiplying so that the product cannot overflow an int.
    if (m_pixels.size() < std::size_t(w) * std::size_t(h)) m_pixels.resize(std::size_t(w) * std::size_t(h));

    const SSePlFrameBlend& f = m_pPlayer->frameBlend();
    const std::size_t n = sequence.images.size();
    // Checking frameB against n covers frameA too, as frameA is smaller. The pair 0/0 that
    // showEvent sets is rejected here, which is how a sequence of fewer than two images draws
    // nothing.
    if (!(f.frameA < f.frameB && f.frameB < n)) return;
    const SSequenceImage& a = sequence.images[f.frameA];
    const SSequenceImage& b = sequence.images[f.frameB];
    if (!a.image || !a.weights || !a.corrections || !b.image || !b.weights || !b.corrections) return;
    const SSePlPlayback& p = m_pPlayer->playback();
    // Zero means success; on any other result the half-finished buffer is not shown.
    if (MP_MT_DrawSequenceFrame(sequence.width, sequence.height, a.image, a.weights, a.corrections, b.image,
                                b.weights, b.corrections, w, h, m_pixels.data(), f.fraction, p.weight, 1,
                                p.blend) == 0)
        setPixmap(PixmapOf(m_pixels, w, h));
}

// Called for the mouse over the picture and, through SigShowFileName, over the timeline, so the
// name also appears while scrubbing.
void CSequenceImageLabel::OnShowFileName(bool show)
{
    if (show == m_bShowFileName) return;
    m_bShowFileName = show;
    update();
}

void CSequenceImageLabel::enterEvent(QEnterEvent*)
{
    OnShowFileName(true);
}

void CSequenceImageLabel::leaveEvent(QEvent*)
{
    OnShowFileName(false);
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull()) return;
    QPainter painter(this);
    // Source mode replaces what is underneath, alpha included. The text further down needs
    // SourceOver, because the smoothed edges of its letters have to mix with the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    PaintBorder(&painter);
    painter.drawPixmap(m_drawRect, pixmap(), QRectF(pixmap().rect()));
    if (!m_bShowFileName) return;
    const SSequence sequence = m_pPlayer->sequence();
    const SSePlFrameBlend& f = m_pPlayer->frameBlend();
    // Names the frame nearer to the position: a fraction of 0.49 still gives frameA, 0.5 already
    // frameB.
    const unsigned index = f.fraction < 0.5f ? f.frameA : f.frameB;
    if (index >= sequence.images.size()) return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect text = contentsRect().adjusted(16, 16, -16, -16);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom;
    painter.setPen(QColor(0x2E2E2E));
    // A dark copy one pixel down and to the right goes first, so the white text on top stays
    // readable on bright pictures.
    painter.drawText(text.translated(1, 1), flags, sequence.images[index].fileName);
    painter.setPen(Qt::white);
    painter.drawText(text, flags, sequence.images[index].fileName);
}

// ---------------------------------------------------------------------------------------------
// Timeline

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pPlayer(player)
{
}

// Runs on each timer tick, so the costly rendering of the strip happens only when it is marked
// stale. The rectangle and the repaint are needed every time, since the position line moves.
void CSequenceTimelineLabel::UpdateStrip()
{
    m_drawRect = GetDrawRect();
    const int w = int(m_drawRect.width()), h = int(m_drawRect.height());
    if (w > 0 && h > 0 && m_pixels.size() < std::size_t(w) * std::size_t(h))
        m_pixels.resize(std::size_t(w) * std::size_t(h));
    const SSequence sequence = m_pPlayer->sequence();
    // With fewer than two images or no room the mark stays set, and the strip is rendered by a
    // later call once both are there.
    if (m_bStripDirty && sequence.images.size() >= 2 && w > 0 && h > 0)
    {
        std::vector<const std::uint16_t*> images;
        for (const SSequenceImage& image : sequence.images)
            images.push_back(image.image);
        if (MP_UI_DrawSequenceStrip(sequence.width, sequence.height, w, h, int(images.size()), images.data(),
                                    m_pixels.data(), m_pPlayer->playback().blend) == 0)
            setPixmap(PixmapOf(m_pixels, w, h));
        // Cleared whatever the result: a failed call keeps the old strip and is not repeated on
        // every tick.
        m_bStripDirty = false;
    }
    update();
}

void CSequenceTimelineLabel::OnUpdateTimeline()
{
    std::cout << "CSequenceTimelineLabel::OnUpdateTimeline:" << std::endl;
    m_bStripDirty = true;
}

// Maps a mouse x to 0 to 1 along the strip: with the left edge at 3 and a width of 1000, x = 253
// gives 0.25. Values beyond the edges stick to the ends, and a strip without width gives 0.
float CSequenceTimelineLabel::RelativeX(float x) const
{
    return m_drawRect.width() > 0
               ? ClampToRange(float((x - m_drawRect.left()) / m_drawRect.width()), 0.0f, 1.0f)
               : 0.0f;
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    if (!m_drawRect.contains(event->position())) return;
    // While this is set, Advance leaves the position alone, so playback does not pull against the
    // mouse. After the release it goes on from where the drag ended.
    m_bDragging = true;
    emit SigSequencePosRel(RelativeX(float(event->position().x())));
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves to the pressed widget even outside its bounds, so a drag may leave
    // the strip; RelativeX then holds it at the nearer end.
    if (m_bDragging) emit SigSequencePosRel(RelativeX(float(event->position().x())));
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent*)
{
    emit SigShowFileName(true);
}

void CSequenceTimelineLabel::leaveEvent(QEvent*)
{
    emit SigShowFileName(false);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    PaintBorder(&painter);
    painter.drawPixmap(m_drawRect, pixmap(), QRectF(pixmap().rect()));
    if (m_drawRect.isEmpty()) return;
    // The line is painted over the finished strip, so moving it never renders the strip again.
    // std::clamp needs its bounds in order, which the check for an empty rectangle guarantees.
    const double x = std::clamp(m_drawRect.left() + m_drawRect.width() * m_pPlayer->playback().position,
                                m_drawRect.left(), m_drawRect.right());
    painter.setPen(Qt::white);
    painter.drawLine(QPointF(x, m_drawRect.top()), QPointF(x, m_drawRect.bottom()));
}

// ---------------------------------------------------------------------------------------------
// Window

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowTitle(tr("Sequence Player"));
    // CustomizeWindowHint switches off the default decorations, leaving just the title and the
    // close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    const QScreen* screen = QApplication::primaryScreen();
    // Without a screen the fallback gives a window of 1024 by 819 pixels. The size is fixed, so
    // the timeline height taken from it below stays right.
    const QSize available = screen ? screen->size() : QSize(1280, 1024);
    m_iWidth = int(available.width() * 0.8);
    m_iHeight = int(available.height() * 0.8);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CSePlTopControls(this, this);
    layout->addWidget(m_pTopControls);
    layout->addSpacing(17);

    m_pImageLabel = new CSequenceImageLabel(this, this);
    m_pImageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pImageLabel->setMouseTracking(true);
    m_pImageLabel->SetMargin(3);
    // The stretch factor gives the picture all the height that the fixed rows leave over.
    layout->addWidget(m_pImageLabel, 1);

    auto* controlRow = new QWidget(this);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The index in this array becomes the button id and thus the playback mode: 0 back and forth,
    // 1 forward, 2 backward. SetMode, Advance and IsDefault rely on these numbers, so the order
    // must stay. QT_TR_NOOP only marks the text for translation; tr in the loop looks it up.
    const struct
    {
        const char* icon;
        const char* tip;
    } modes[3] = {{"SequenceFlipFlop", QT_TR_NOOP("tooltip Sequence Player Window Mode PingPong")},
                  {"SequenceForward", QT_TR_NOOP("tooltip Sequence Player Window Mode Forward")},
                  {"SequenceBackward", QT_TR_NOOP("tooltip Sequence Player Window Mode Backward")}};
    for (int i = 0; i < 3; ++i)
    {
        m_apModeButtons[i] = IconButton(controlRow, modes[i].icon, tr(modes[i].tip), 34, 34);
        m_apModeButtons[i]->setCheckable(true);
        m_pModeGroup->addButton(m_apModeButtons[i], i);
    }
    GUI::HearAsRadioButtons(m_pModeGroup);
    m_pPlayButton =
        IconButton(controlRow, "SequencePlay", tr("tooltip Sequence Player Window Play Pause"), 68, 34);
    m_pSpeedSlider =
        new HDRSlider(controlRow, tr("Geschwindigkeit"), QStringLiteral("-"), QStringLiteral("+"), QString(),
                      0, kSpeedSliderMax, 5, 1, false, QLatin1String(kGroove), false, 1);
    m_pSpeedSlider->setFixedWidth(272);
    m_pSpeedSlider->setEndLabelsVisible(false);
    m_pSpeedSlider->setToolTip(Tooltip(tr("tooltip Sequence Player Window Speed")));
    CentredRow(
        controlRow,
        {{m_apModeButtons[0], m_apModeButtons[1], m_apModeButtons[2]}, {m_pPlayButton}, {m_pSpeedSlider}});
    layout->addWidget(controlRow);

    m_pTimelineLabel = new CSequenceTimelineLabel(this, this);
    m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTimelineLabel->SetMargin(3);
    layout->addWidget(m_pTimelineLabel);
    layout->addSpacing(17);
    m_pBottomControls = new CSePlBottomControls(this);
    layout->addWidget(m_pBottomControls);

    // idPressed comes from a press, not from setChecked, so UpdateControls can check a mode button
    // without ending up here again.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated,
            Qt::DirectConnection);
    connect(m_pBottomControls->defaultsButton(), &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pBottomControls->closeButton(), &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this,
            &CSequencePlayer::OnSequencePosRel);

    // Created stopped: showEvent starts it and hideEvent stops it, so nothing ticks while the
    // window is hidden.
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    Reset();
}

CSequencePlayer::~CSequencePlayer() = default;

// Touches the state only, not the widgets. The speed range and step count fall back to their
// initial values too, until PrepareSequence computes them again.
void CSequencePlayer::Reset()
{
    m_playback = SSePlPlayback();
    m_bPlaying = false;
    m_fAccumulator = 0.0f;
    m_frame = SSePlFrameBlend();
}

// Derives the speed range and the step scale from the number of images. With fewer than two there
// is nothing to blend, and all values stay as they were.
void CSequencePlayer::PrepareSequence()
{
    const int n = int(sequence().images.size());
    if (n < 2) return;
    SSePlPlayback& p = m_playback;
    // For 25 images x is 10: the minimum of 2 is cut to 1, the maximum is 50 and the default 10. A
    // full pass at that speed takes 25 / 10 = 2.5 seconds.
    const float x = float(n) / 2.5f;
    p.speedMin = ClampToRange(x * 0.2f, 0.2f, 1.0f);
    p.speedMax = ClampToRange(x * 5.0f, 5.0f, 500.0f);
    p.speedDefault = ClampToRange(x, p.speedMin, p.speedMax);
    // No range starts below 0.2, so a smaller value means that no speed has been chosen yet. A
    // speed from an earlier showing is kept and only fitted to the new range.
    if (p.speed < 0.2f) p.speed = p.speedDefault;
    p.speed = ClampToRange(p.speed, p.speedMin, p.speedMax);
    m_pSpeedSlider->setDefaultValue(int(std::lround(p.RelFromSpeed(p.speedDefault) * kSpeedSliderMax)));
    m_frame = SSePlFrameBlend();
    // Each gap between neighbouring images has 255 steps, and one more marks the end: 3 images
    // give 2 * 255 + 1 = 511.
    m_frame.steps = unsigned(n - 1) * 255u + 1u;
    // Converts milliseconds at a speed in images per second into a share of the sequence: 25
    // images at speed 10 move by 0.004 in 10 ms.
    m_frame.timeScale = (1.0f / float(n)) * 0.001f;
    FramePairFromPosition();
    Redraw();
    UpdateControls();
    // Marked after Redraw, so the strip is rendered by the next UpdateStrip, which showEvent
    // triggers with its own Redraw right after this call.
    m_pTimelineLabel->OnUpdateTimeline();
}

// Splits the position into a frame pair and a fraction. With 3 images and 511 steps, 0.25 becomes
// step 127: frames 0 and 1, fraction 127 / 256. At 0.5 it is step 255: frames 1 and 2, fraction 0.
// The position must not be negative, as the conversion to unsigned would be undefined; Advance and
// OnSequencePosRel clamp it.
void CSequencePlayer::FramePairFromPosition()
{
    const unsigned n = unsigned(sequence().images.size());
    if (n < 2 || m_frame.steps == 0) return;
    const unsigned b = std::min(unsigned(m_playback.position * float(m_frame.steps)), m_frame.steps);
    m_frame.frameA = std::min(n - 1, b / 255);
    m_frame.frameB = std::min(n - 1, b / 255 + 1);
    if (m_frame.frameA < m_frame.frameB)
        m_frame.fraction = float(b % 255) / 256.0f;
    else
    {
        // At the end both indices hit the last image. UpdateFrame needs frameA below frameB, so
        // the last pair is used with a fraction of 1: position 1 of 3 images gives frames 1 and 2.
        m_frame.frameA = n - 2;
        m_frame.frameB = n - 1;
        m_frame.fraction = 1.0f;
    }
}

void CSequencePlayer::Redraw()
{
    m_pImageLabel->UpdateFrame();
    m_pTimelineLabel->UpdateStrip();
}

// Copies the playback settings into the widgets, never the other way round, so it has to follow
// each change of the settings.
void CSequencePlayer::UpdateControls()
{
    if (QAbstractButton* mode = m_pModeGroup->button(m_playback.mode)) mode->setChecked(true);
    m_pSpeedSlider->setValueStepped(
        int(std::lround(m_playback.RelFromSpeed(m_playback.speed) * kSpeedSliderMax)));
    {
        // Without the blocker a changed state would run OnEnableImageBlend and OnUpdate and so
        // enter this method again.
        const QSignalBlocker block(m_pTopControls->blendButton());
        m_pTopControls->blendButton()->setChecked(m_playback.blend);
    }
    m_pTopControls->weightSlider()->SetValueRel(m_playback.weight, true);
    m_pBottomControls->defaultsButton()->setEnabled(!m_playback.IsDefault());
}

// Modes 1 and 2 force their direction. Back and forth keeps the current one, reduced to plain 1 or
// -1, so switching to it does not turn a running sequence round.
void CSequencePlayer::SetMode(int id)
{
    m_playback.mode = id;
    if (id == 1)
        m_playback.direction = 1.0f;
    else if (id == 2)
        m_playback.direction = -1.0f;
    else
        m_playback.direction = m_playback.direction >= 0.0f ? 1.0f : -1.0f;
}

void CSequencePlayer::OnUpdate(bool updateControls)
{
    std::cout << "CSequencePlayer::OnUpdate: " << updateControls << std::endl;
    FramePairFromPosition();
    Redraw();
    if (updateControls) UpdateControls();
}

// Moves the position by the elapsed time and redraws. While paused or dragging only the movement
// is skipped, so a position set by the mouse still reaches the screen.
void CSequencePlayer::Advance(float dtMs)
{
    SSePlPlayback& p = m_playback;
    if (m_bPlaying && !m_pTimelineLabel->isDragging())
    {
        float v = m_frame.timeScale * p.speed * dtMs * p.direction + p.position;
        // Past an end, mode 0 turns round and the others jump to the opposite end. In mode 0, v =
        // 1.002 sets the direction to -1 and the clamp below brings the position back to 1.
        if (v > 1.0f)
        {
            if (p.mode == 0)
                p.direction = -1.0f;
            else
                v = 0.0f;
        }
        if (v < 0.0f)
        {
            if (p.mode == 0)
                p.direction = 1.0f;
            else
                v = 1.0f;
        }
        p.position = ClampToRange(v, 0.0f, 1.0f);
    }
    m_fAccumulator += dtMs;
    bool picture = false;
    if (m_fAccumulator >= 50.0f)
    {
        // The picture is rendered about every 50 ms, the position line on each tick. Subtracting
        // instead of clearing carries the rest over: 53 ms leave 3 for the next round.
        m_fAccumulator = std::max(0.0f, m_fAccumulator - 50.0f);
        picture = true;
    }
    FramePairFromPosition();
    if (picture) m_pImageLabel->UpdateFrame();
    m_pTimelineLabel->UpdateStrip();
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible()) return;
    // Uses the measured time, not the nominal 10 ms, so late ticks do not slow playback down. It
    // has to be read before the next line restarts the measurement.
    const float dt = float(MP_GetElapsedMs(m_dLastTick));
    m_dLastTick = MP_GetTimerCount();
    Advance(dt);
}

// Leaves the position and the play state alone, so a running sequence goes on from the same place
// with the default settings.
void CSequencePlayer::OnDefault()
{
    m_playback.speed = m_playback.speedDefault;
    m_playback.blend = true;
    m_playback.mode = 0;
    m_playback.weight = 0.75f;
    m_playback.direction = m_playback.direction >= 0.0f ? 1.0f : -1.0f;
    FramePairFromPosition();
    Redraw();
    UpdateControls();
}

void CSequencePlayer::OnFinish()
{
    // Accepting hides the dialog, and hideEvent then stops the timer. The settings remain for the
    // next showing.
    accept();
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    // Restarts the measurement, so time spent paused does not move the position.
    if (m_bPlaying) m_dLastTick = MP_GetTimerCount();
    FramePairFromPosition();
    Redraw();
    UpdateControls();
}

void CSequencePlayer::OnModeChanged(int id)
{
    if (id >= 0 && id <= 2) SetMode(id);
    FramePairFromPosition();
    Redraw();
    UpdateControls();
}

void CSequencePlayer::OnSpeedUpdated()
{
    m_playback.speed = m_playback.SpeedFromRel(m_pSpeedSlider->valueRel());
    FramePairFromPosition();
    Redraw();
    UpdateControls();
}

// Stores the position only; the next timer tick derives the pair and draws it. The checks let it
// through only when a valid pair exists, so a click on a window without a sequence has no effect.
void CSequencePlayer::OnSequencePosRel(float rel)
{
    const unsigned n = unsigned(sequence().images.size());
    if (m_frame.frameA < m_frame.frameB && m_frame.frameA < n && m_frame.frameB < n)
        m_playback.position = ClampToRange(rel, 0.0f, 1.0f);
}

void CSequencePlayer::showEvent(QShowEvent* event)
{
    m_fAccumulator = 0.0f;
    m_bPlaying = false;
    // Equal indices mean that there is no picture. PrepareSequence replaces them if there are at
    // least two images; otherwise UpdateFrame refuses to draw. The window opens paused, at the
    // position it had before.
    m_frame.frameA = m_frame.frameB = 0;
    m_frame.fraction = 0.0f;
    PrepareSequence();
    FramePairFromPosition();
    Redraw();
    UpdateControls();
    // Taken after the first drawing, which may be slow, so that its duration does not count as
    // elapsed time on the first tick.
    m_dLastTick = MP_GetTimerCount();
    m_pTimer->start(10);
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}
