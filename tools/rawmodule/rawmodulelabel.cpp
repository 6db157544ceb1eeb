/*
 * Develops RAW previews one at a time: a label turns an exposure and a set of RAW values into a
 * job, a worker thread develops the pixels, and the label then converts and shows them. Request
 * only marks a label as waiting and starts its timers; Calculate prepares the buffers and starts
 * the thread; OnCalcFinished, back in the label's own thread, collects the result. One module-wide
 * thread pointer decides whether a new calculation may start, and the scratch buffers shared
 * between labels depend on that.
 */
#include "tools/rawmodule/rawmodulelabel.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/progress.h"
#include "engine/image/display.h"
#include "engine/image/resample.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"
#include "helper/racecheck.h"
#include "helper/threadsafepixmap.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <atomic>
#include <cmath>

namespace
{
// Set by StartCalcThread before the thread starts, and cleared by OnCalcFinished or by the
// destructor of the label that owns the thread.
std::atomic<CRawModuleCalcThread*> s_previewThread{nullptr};

bool Usable(const SRawModulePreviewBuffer& b)
{
    return b.data && b.width > 0 && b.height > 0;
}

std::uint16_t* Grow(Helper::CGrowingBuffer<std::uint16_t>& buffer, int width, int height)
{
    // Three samples per pixel: 160 x 120 asks for 57600 elements. The pointer is fetched only
    // after the buffer has its new size.
    buffer.tCreate(static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 3,
                   Helper::eCP_NO_CLEAR);
    return buffer.GetData();
}
} // namespace

CRawModuleCalcThread* RawModulePreviewThread()
{
    return s_previewThread.load();
}

bool IsRawPreviewRunning()
{
    return s_previewThread.load() != nullptr;
}

// Waiting does not clear the thread pointer. IsRawPreviewRunning stays true until the queued
// OnCalcFinished has been delivered.
void WaitForRawPreview()
{
    if (CRawModuleCalcThread* thread = s_previewThread.load())
    {
        thread->wait();
        RaceCheckAcquire(thread);
    }
}

Helper::CGrowingBuffer<std::uint16_t>& RawPreviewDisplayBuffer()
{
    static Helper::CGrowingBuffer<std::uint16_t> buffer;
    return buffer;
}

Helper::CGrowingBuffer<std::uint16_t>& RawThumbnailDisplayBuffer()
{
    static Helper::CGrowingBuffer<std::uint16_t> buffer;
    return buffer;
}

Helper::CGrowingBuffer<std::uint32_t>& RawArgbDisplayBuffer()
{
    static Helper::CGrowingBuffer<std::uint32_t> buffer;
    return buffer;
}

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job)
    : QThread(parent), m_source(job.source), m_target(job.target), m_values(job.values)
{
}

// Runs on the worker thread with its own copy of the values. If the series is gone or the two
// sizes differ, nothing is calculated, but the thread still finishes normally and OnCalcFinished
// releases the capture.
void CRawModuleCalcThread::run()
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    if (series && Usable(m_source) && Usable(m_target) && m_source.width == m_target.width &&
        m_source.height == m_target.height)
        series->CalcRAWAdjustOnBuffer(m_values.block, m_source.width, m_source.height, m_source.data,
                                      m_target.data, -1, 0.0f, 1.0f, 1.0f);
    // The target buffer is read after QThread::wait, a hand-over the sanitizer cannot see.
    RaceCheckRelease(this);
}

CRawModuleLabel::CRawModuleLabel(QWidget* parent, IRawModuleLabelOwner* owner, bool small)
    : GUI::CBaseLabel(parent), m_pOwner(owner), m_bSmall(small)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(500);
    m_tick.setSingleShot(true);
    m_tick.setInterval(100);
    connect(&m_tick, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A thread this label started is its child: it must have ended before it goes.
    for (auto* thread : findChildren<CRawModuleCalcThread*>())
    {
        // Destroying a QThread that is still running aborts the program, and the base class
        // destructor deletes the children. The worker may also still be writing to the display
        // buffer.
        thread->wait();
        RaceCheckAcquire(thread);
        // Another label's thread may be registered by now, so the pointer is cleared only if it is
        // this label's.
        if (s_previewThread.load() == thread) s_previewThread = nullptr;
    }
    // OnCalcFinished can no longer reach a destroyed label, so the capture taken in
    // StartCalcThread is given back here.
    if (m_bThreadOwner && m_pOwner) m_pOwner->EndCapture();
}

// Calculates nothing itself. The label stays marked as running until a Calculate call gets through
// and finishes, so a caller may retry as often as it likes.
void CRawModuleLabel::Request()
{
    m_bRunning = true;
    m_bSpinnerVisible = false;
    m_iSpinnerIndex = 0;
    m_delay.start();
    m_tick.start();
}

void CRawModuleLabel::Calculate(int exposure, const SRawModuleData& values)
{
    // Tested before any buffer is touched: the scaling below writes into a display buffer that a
    // running thread may be using.
    if (s_previewThread.load()) return;
    CExposureSeries* series = g_pCurrentExposureSeries;
    if (!series || exposure < 0 || exposure >= series->GetCount()) return;
    CExposure* e = series->GetExposure(exposure);
    if (!e) return;
    // The previews start where the development starts: from the picture before any development.
    SRawModuleCalcJob job;
    if (m_bSmall)
    {
        const std::uint16_t* source = e->UndevelopedPreview();
        if (!source) return;
        int w = 0, h = 0;
        FitThumbnailSize(e->m_iPreviewWidth, e->m_iPreviewHeight, &w, &h);
        if (w <= 0 || h <= 0) return;
        std::uint16_t* buffer = Grow(DisplayBuffer(), w, h);
        const float pw = static_cast<float>(e->m_iPreviewWidth), ph = static_cast<float>(e->m_iPreviewHeight);
        // Scaling happens here in the calling thread. The worker then develops the small picture
        // in place, which is why source and target are the same buffer.
        MP_MT_ScaleImage(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w), pw, ph, 0.0f,
                         0.0f, pw, ph, source, buffer);
        job.source = job.target = {buffer, w, h};
    }
    else
    {
        const bool preview = m_pOwner && m_pOwner->PreviewMode();
        const std::uint16_t* image = preview ? e->UndevelopedPreview() : e->UndevelopedImage();
        const int w = preview ? e->m_iPreviewWidth : e->m_iWidth;
        const int h = preview ? e->m_iPreviewHeight : e->m_iHeight;
        if (!image || w <= 0 || h <= 0) return;
        // The calculation only reads its source when it differs from the target.
        job.source = {const_cast<std::uint16_t*>(image), w, h};
        job.target = {Grow(DisplayBuffer(), w, h), w, h};
    }
    job.values = values;
    StartCalcThread(job);
    m_iExposure = exposure;
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcJob& job)
{
    if (s_previewThread.load()) return;
    // A refused capture leaves the label's state as it was, so the request remains pending. Once
    // granted, m_bThreadOwner records that an EndCapture is owed.
    if (m_pOwner && !m_pOwner->BeginCapture(nullptr)) return;
    m_bThreadOwner = true;
    m_source = job.source;
    m_target = job.target;
    MP_UI_ResetProgress();
    auto* thread = new CRawModuleCalcThread(this, job);
    s_previewThread = thread;
    // Queued, so the slot runs in the label's thread and not in the worker that emits finished().
    connect(thread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished()
{
    // The exchange empties the pointer before the delete, so no one can pick up a thread that is
    // about to go.
    if (CRawModuleCalcThread* thread = s_previewThread.exchange(nullptr))
    {
        // finished() comes while the thread is still winding down: wait for its end first.
        thread->wait();
        RaceCheckAcquire(thread);
        delete thread;
    }
    // The flags are reset before the picture is shown, so a repaint it causes no longer draws the
    // spinner or the ring.
    m_bRunning = false;
    m_bSpinnerVisible = false;
    m_bThreadOwner = false;
    ShowBuffer(m_target);
    m_iShownBuffer = 2;
    if (m_pOwner) m_pOwner->EndCapture();
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowBuffer(const SRawModulePreviewBuffer& buffer)
{
    if (!Usable(buffer)) return;
    Helper::CGrowingBuffer<std::uint32_t>& argb = RawArgbDisplayBuffer();
    argb.tCreate(static_cast<std::uint32_t>(buffer.width) * static_cast<std::uint32_t>(buffer.height),
                 Helper::eCP_NO_CLEAR);
    MP_MT_RGB48ToARGB32(buffer.width, buffer.height, buffer.data, argb.GetData());
    // QImage wraps the shared ARGB buffer without copying it, so the image is valid only until the
    // next ShowBuffer, from whichever label, refills that buffer.
    const QImage image(reinterpret_cast<const uchar*>(argb.GetData()), buffer.width, buffer.height,
                       4 * buffer.width, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    setPixmap(pixmap.m_Pixmap);
    OnBufferShown(buffer);
}

void CRawModuleLabel::OnProgressTimeout()
{
    // The single-shot tick restarts itself below, so returning here is what ends the animation.
    if (!m_bRunning) return;
    if (!m_delay.isActive())
    {
        m_bSpinnerVisible = true;
        // Adding 15 modulo 16 steps back by one: 0, 15, 14 and so on. Dot angles grow
        // counterclockwise, so the white dot moves clockwise, one turn in about 1.6 seconds.
        m_iSpinnerIndex = (m_iSpinnerIndex + 15) % 16;
    }
    m_tick.start();
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent* event)
{
    GUI::CBaseLabel::paintEvent(event);
    QPainter painter(this);
    PaintSpinner(painter);
}

void CRawModuleLabel::PaintSpinner(QPainter& painter)
{
    if (!m_bSpinnerVisible) return;
    const int R = m_bSmall ? 24 : 40, r = m_bSmall ? 3 : 5;
    const QRectF area = GetContentsRectF();
    // Skips the spinner where it would not fit: the large one needs 45 pixels around the centre,
    // so a smaller side of at least 90; the small one needs 54.
    if (R + r > std::min(area.width(), area.height()) / 2.0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = area.center();
    // The ring shows the progress of this label's own thread; a label still waiting for its turn
    // gets only the dots. The ring's radius is 10 less than R, hence the lower limit.
    if (m_bThreadOwner && !m_bSmall && R > 10) PaintProgressRing(painter, R);
    painter.setPen(QColor(0x505050));
    for (int i = 0; i < 16; ++i)
    {
        const double angle = i * 22.5 * M_PI / 180.0;
        const QPointF dot(centre.x() + R * std::cos(angle), centre.y() - R * std::sin(angle));
        painter.setBrush(i == m_iSpinnerIndex ? Qt::white : Qt::black);
        painter.drawEllipse(dot, r, r);
    }
    painter.restore();
}

// For radius 40, a is 30: the outer circle is 62 pixels wide and the inner one 50, leaving a ring
// 6 pixels thick.
void CRawModuleLabel::PaintProgressRing(QPainter& painter, int radius)
{
    const int a = radius - 10;
    const QRectF area = GetContentsRectF();
    const int cx = static_cast<int>(area.x() + area.width() / 2.0);
    const int cy = static_cast<int>(area.y() + area.height() / 2.0);
    const QRect outer(cx - a, cy - a, 2 * a + 2, 2 * a + 2);
    const QRect inner = outer.adjusted(6, 6, -6, -6);
    painter.save();
    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // With the inner circle cut out of the clip, the full ellipse and the pie below both come out
    // as parts of a ring.
    painter.setClipPath(clip.subtracted(hole));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    const int degrees = static_cast<int>(MP_UI_GetProgress() * 360.0f);
    if (degrees > 1)
    {
        painter.setBrush(Qt::white);
        // Qt counts in sixteenths of a degree, counterclockwise from three o'clock. The pie starts
        // at twelve, and the negative span runs clockwise: progress 0.25 gives 90 degrees, a span
        // of -1440.
        painter.drawPie(outer, 90 * 16, -degrees * 16);
    }
    painter.restore();
    // The outlines are drawn after the clip is gone, otherwise half of the inner circle's 2 pixel
    // pen would be cut away.
    painter.save();
    painter.setPen(QPen(QColor(0x505050), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}

CRawModuleExposureLabel::CRawModuleExposureLabel(QWidget* parent, IRawModuleLabelOwner* owner,
                                                 int boxExposure)
    : CRawModuleLabel(parent, owner, true), m_iBoxExposure(boxExposure)
{
    setFixedSize(160, 120);
}

void CRawModuleExposureLabel::Refresh(bool recalculate, const SRawModuleData& values)
{
    if (recalculate) Request();
    if (m_bRunning)
    {
        // A hidden thumbnail, or one that finds another calculation running, keeps its request. A
        // later Refresh with recalculate false tries again.
        if (!visibleRegion().isEmpty()) Calculate(m_iBoxExposure, values);
    }
    else
        repaint();
}

void CRawModuleExposureLabel::ResetCalculation()
{
    // While its thread runs, OnCalcFinished still needs m_target and the flags.
    if (m_bThreadOwner) return;
    m_bRunning = false;
    m_bSpinnerVisible = false;
    m_iSpinnerIndex = 0;
    m_iExposure = -1;
    m_iShownBuffer = 0;
    m_source = {};
    m_target = {};
    m_delay.stop();
    m_tick.stop();
}

void CRawModuleExposureLabel::SetFramed(bool framed)
{
    if (m_bFramed == framed) return;
    m_bFramed = framed;
    update();
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // Source mode replaces the old pixels, alpha included, instead of blending the background over
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, GetBackgroundColor());
    const QPixmap shown = pixmap();
    if (!shown.isNull())
    {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize fitted = CropSizeToAspect(area.size(), shown.size());
        // Centres the picture: a fitted height of 107 in an area 120 high gives 6.5, rounded to 7.
        // The lower bound keeps an oversized picture at the area's corner.
        const int x = std::max(0, static_cast<int>(std::lround((area.width() - fitted.width()) / 2.0)));
        const int y = std::max(0, static_cast<int>(std::lround((area.height() - fitted.height()) / 2.0)));
        painter.drawPixmap(QRect(area.topLeft() + QPoint(x, y), fitted), shown);
    }
    unsigned int select = 0;
    if (m_bFramed && GUI::StyleTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &select))
    {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QColor colours[4] = {QColor(0x2E2E2E), QColor(QRgb(select)), QColor(QRgb(select)),
                                   QColor(0x2E2E2E)};
        for (int i = 0; i < 4; ++i)
        {
            painter.setPen(colours[i]);
            painter.setBrush(Qt::NoBrush);
            // A one pixel outline covers one pixel more than the rectangle's width, hence the
            // extra -1: for width 160 the first rectangle is 159 wide and ends on the last column.
            // Four nested outlines put two selection-coloured lines between dark ones.
            painter.drawRect(area.adjusted(i, i, -i - 1, -i - 1));
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintSpinner(painter);
}
