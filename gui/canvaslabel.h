#pragma once

// The animated canvases of the browsers and views (history browser, variant browser, panorama
// view): a label that shows its frame pixmap stretched over its whole area, the canvas size they
// take from the screen, and the frame interval their timers run at.

#include <QLabel>

#include <functional>

namespace GUI
{
// Draws its pixmap stretched onto the whole label and nothing else: no frame, no background, and
// nothing at all without a pixmap. Each frame replaces the pixmap wholesale, so copying it (Source
// composition) is all the painting there is.
class CCanvasLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CCanvasLabel(QWidget* parent = nullptr);

    // How long the last frame took to render, in milliseconds; the owner sets it after each frame.
    float m_fFrameDuration = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The canvas for a screen of screenWidth × screenHeight: just under 90 % of the screen width and half
// as wide high, narrowed in steps of 5 % of the screen width until it is less high than the screen.
// Both sides are rounded down to a multiple of `multiple` before the height is compared.
void CanvasSizeForScreen(int screenWidth, int screenHeight, int* width, int* height, int multiple = 1);
// The same for the desktop's default screen (1920 × 1080 without one).
void CanvasSizeForDefaultScreen(int* width, int* height, int multiple = 1);

// A measured frame time in milliseconds rounded up to the next display rate: 16.66, 33.33, 50,
// 66.66 or 100.
float SnapFrameInterval(float measuredMs);

// The frame interval for this machine: renders one frame to warm up, then five, and snaps one and a
// half times their mean duration (as the canvas recorded it) to a display rate. Measured at every
// show, so an animation never falls behind.
float MeasureFrameInterval(const std::function<void()>& renderFrame, const CCanvasLabel& canvas);
} // namespace GUI
