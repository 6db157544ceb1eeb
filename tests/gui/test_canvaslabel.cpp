// The browsers' canvas: its size on a screen, the frame interval it runs at, and its painting.
#include "gui/canvaslabel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

TEST(Canvas, IsNeverHigherThanTheScreen)
{
    struct Case
    {
        int screenWidth, screenHeight, width, height;
        int multiple = 1;
    };
    const Case cases[] = {
        {1920, 1080, 1727, 863},
        {1280, 1024, 1151, 575},
        {1024, 768, 921, 460},
        // A wide, low screen narrows the canvas in steps of 5 % of its width.
        {1920, 800, 1535, 767},
        // Sides in whole multiples of 32; the rounded height decides whether to narrow.
        {1920, 1080, 1696, 832, 32},
        {1920, 860, 1696, 832, 32},
        {1920, 800, 1504, 736, 32},
    };
    for (const Case& c : cases)
    {
        int w = 0;
        int h = 0;
        GUI::CanvasSizeForScreen(c.screenWidth, c.screenHeight, &w, &h, c.multiple);
        EXPECT_EQ(w, c.width) << c.screenWidth << " x " << c.screenHeight;
        EXPECT_EQ(h, c.height) << c.screenWidth << " x " << c.screenHeight;
    }
}

TEST(Canvas, FrameIntervalRoundsUpToADisplayRate)
{
    const std::pair<float, float> cases[] = {
        {0.0f, 16.66f}, {15.9f, 16.66f}, {16.0f, 33.33f}, {31.9f, 33.33f}, {32.0f, 50.0f},
        {48.9f, 50.0f}, {49.0f, 66.66f}, {64.9f, 66.66f}, {65.0f, 100.0f}, {900.0f, 100.0f}};
    for (const auto& [measured, interval] : cases)
        EXPECT_FLOAT_EQ(GUI::SnapFrameInterval(measured), interval) << measured;
}

TEST(Canvas, PaintsItsPixmapStretchedOverTheWholeLabel)
{
    QImage frame(2, 1, QImage::Format_ARGB32);
    frame.setPixel(0, 0, qRgba(255, 0, 0, 255));
    frame.setPixel(1, 0, qRgba(0, 0, 255, 255));
    GUI::CCanvasLabel label;
    label.setFixedSize(40, 20);
    label.setPixmap(QPixmap::fromImage(frame));
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(40, 20));
    EXPECT_EQ(shown.pixel(2, 2), qRgba(255, 0, 0, 255));
    EXPECT_GE(qBlue(shown.pixel(37, 17)), 250);
    EXPECT_EQ(qRed(shown.pixel(37, 17)), 0);
}
