/*
 * Paints a pixmap over a label, picks a canvas size from the screen size and chooses a timer
 * interval from measured rendering times. MeasureFrameInterval depends on the callback updating
 * the canvas's m_fFrameDuration, which it reads after each measured frame.
 */
#include "gui/canvaslabel.h"

#include "engine/core/settings.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <iostream>

namespace GUI
{
CCanvasLabel::CCanvasLabel(QWidget* parent) : QLabel(parent) {}

void CCanvasLabel::paintEvent(QPaintEvent*)
{
    const QPixmap frame = pixmap();
    if (frame.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(0, 0, width(), height()), frame, QRect(0, 0, frame.width(), frame.height()));
}

void CanvasSizeForScreen(int screenWidth, int screenHeight, int* width, int* height, int multiple)
{
    // The factor is kept in single precision between the steps, as the sizes it gives are fixed.
    float t = 0.9f;
    multiple = std::max(1, multiple);
    int w = 0;
    int h = 0;
    // On 1920 × 800 the heights tried are 863, 815 and 767, so the result is 1535 × 767. The test
    // on t ends the loop even if no height fits.
    do
    {
        w = int(double(screenWidth) * double(t)) / multiple * multiple;
        h = int(double(screenWidth) * double(t) * 0.5) / multiple * multiple;
        t = float(double(t) - 0.05);
    } while (h >= screenHeight && t > 0.05f);
    *width = w;
    *height = h;
}

void CanvasSizeForDefaultScreen(int* width, int* height, int multiple)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1920, 1080);
    CanvasSizeForScreen(size.width(), size.height(), width, height, multiple);
}

float SnapFrameInterval(float measuredMs)
{
    // The limits lie a little below the intervals they map to, so 16.2 ms already gives 33.33.
    if (measuredMs < 16.0f) return 16.66f;
    if (measuredMs < 32.0f) return 33.33f;
    if (measuredMs < 49.0f) return 50.0f;
    if (measuredMs < 65.0f) return 66.66f;
    return 100.0f;
}
float MeasureFrameInterval(const std::function<void()>& renderFrame, const CCanvasLabel& canvas)
{
    renderFrame();
    float total = 0.0f;
    for (int i = 0; i < 5; ++i)
    {
        renderFrame();
        total += canvas.m_fFrameDuration;
    }
    // The factor leaves headroom: a mean of 14 ms becomes 21 and snaps to 33.33.
    const float measured = total / 5.0f * 1.5f;
    const float interval = SnapFrameInterval(measured);
    if (MP_UI_GetVerbose()) std::cout << "Synctime " << measured << " to " << interval << std::endl;
    return interval;
}
} // namespace GUI
