/*
 * Composes the picker's picture in a canvas of three 16-bit samples per pixel and converts it to
 * display pixels at the end. MP_UI_RenderPositionPickerPreview takes the engine lock, clears the
 * scratch block, lays down background and image and then runs the requested modes, each drawing
 * over what is already there. The modes share one array of values but read it in different
 * layouts, mostly as fractions of the canvas size. The line, handle, grid and curve functions can
 * also be called alone; they take no lock, so the canvas must be the caller's to write.
 */
#include "engine/views/pickercanvas.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/engine.h"
#include "engine/core/linewalk.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/image/display.h"
#include "engine/image/resample.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

// Holds the curve at i / 255 and is rewritten by every draw of the spline mode, which runs under
// the engine lock.
float MP_PickerCurveTable[256];

namespace
{
using u16 = std::uint16_t;

constexpr u16 kRimGrey = 0x3FFF;
constexpr u16 kGridGrey = 0xBFFF;
constexpr int kGuideGrey = 52000;
constexpr int kWhite = 0xFFFF;
constexpr float kPi = 3.14159265358979f;

// rowLength counts pixels, not samples, and the offset is formed in 64 bits. Nothing is checked
// here: callers must have clipped x and y already.
u16* Pixel(u16* canvas, std::int64_t x, std::int64_t y, std::int64_t rowLength)
{
    return canvas + static_cast<std::size_t>(y * rowLength + x) * 3;
}

u16 Sample(int v)
{
    return static_cast<u16>(std::clamp(v, 0, 65535));
}

// A canvas position as a whole pixel, rounded down; values far off the canvas (or NaN) are held at a
// distance where they draw nothing.
int ToPixel(float v)
{
    constexpr float kFar = 1.0e6f;
    // Written as a negated comparison so that NaN takes this branch too; converting NaN or a value
    // beyond int's range to int is undefined.
    if (!(v > -kFar)) return -static_cast<int>(kFar);
    if (v > kFar) return static_cast<int>(kFar);
    return static_cast<int>(std::floor(v));
}

template <typename Put>
void DrawHandle(int x, int y, int width, int height, int rowLength, int halfSize, u16* canvas, Put put)
{
    if (!canvas || width <= 0 || height <= 0 || halfSize < 0) return;
    // The centre is pulled to at least one pixel from the border, so a point off the canvas still
    // shows its handle at the edge. On a canvas one pixel wide the upper limit wins and the centre
    // becomes -1, which the clipped ranges below allow for.
    x = std::min(std::max(x, 1), width - 2);
    y = std::min(std::max(y, 1), height - 2);
    const std::int64_t n = halfSize;
    // The offsets are clipped up front so the loops need no test per pixel. With width 100, x 98
    // and n 5, dx runs from -5 to 1.
    const std::int64_t dy0 = std::max<std::int64_t>(-n, -y), dy1 = std::min<std::int64_t>(n, height - 1 - y);
    const std::int64_t dx0 = std::max<std::int64_t>(-n, -x), dx1 = std::min<std::int64_t>(n, width - 1 - x);
    for (std::int64_t dy = dy0; dy <= dy1; ++dy)
        for (std::int64_t dx = dx0; dx <= dx1; ++dx)
        {
            // Compared with the full half size, not the clipped range, so a handle cut by the
            // border shows no rim along the cut. Half size 0 makes its single pixel a corner, and
            // nothing is drawn.
            const bool rimX = dx == -n || dx == n, rimY = dy == -n || dy == n;
            if (rimX && rimY) continue; // the corners stay off
            put(Pixel(canvas, x + dx, y + dy, rowLength), rimX || rimY ? kRimGrey : static_cast<u16>(kWhite));
        }
}

// The point of every step of the line, or the 3 × 3 square around it, through put(sample pointer).
template <typename Put>
int DrawLine(u16* canvas, int width, int height, float x0, float y0, float x1, float y1, bool thick, Put put)
{
    if (!canvas) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_WalkLine(x0, y0, x1, y1, width, height, std::numeric_limits<double>::infinity(), false, thick ? 1 : 0,
                [&](int x, int y)
                {
                    // The thin line writes without a test of its own and relies on the walk
                    // reporting only points inside the given width and height.
                    if (!thick)
                    {
                        put(Pixel(canvas, x, y, width));
                        return;
                    }
                    // Squares of neighbouring steps overlap, so a pixel is put several times. That
                    // does not matter for a solid colour, but a blending put would mix it in
                    // repeatedly; the blended line therefore uses the thin form.
                    for (int sy = std::max(y - 1, 0); sy <= std::min(y + 1, height - 1); ++sy)
                        for (int sx = std::max(x - 1, 0); sx <= std::min(x + 1, width - 1); ++sx)
                            put(Pixel(canvas, sx, sy, width));
                });
    return MP_SUCCESS;
}

void Crosshair(u16* canvas, int width, int height, float px, float py)
{
    MP_DrawLineRGB48(canvas, width, height, px, py - 8.0f, px, py + 8.0f, kWhite, kWhite, kWhite);
    MP_DrawLineRGB48(canvas, width, height, px - 8.0f, py, px + 8.0f, py, kWhite, kWhite, kWhite);
}

// Resamples a whole RGB48 picture over the canvas.
void CoverWith(u16* canvas, int width, int height, const u16* picture, int pictureWidth, int pictureHeight)
{
    const float pw = static_cast<float>(pictureWidth), ph = static_cast<float>(pictureHeight);
    MP_ScaleImage(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width), pw, ph, 0.0f,
                  0.0f, pw, ph, picture, canvas);
}

// The channel factors (out of 255) of the spline's colour; 0 grey.
int CurveHue(int curveColour)
{
    // The result is a channel number counted from 1. Kinds 5 to 7 share the hues of 1 to 3 and
    // differ in the ramp, which DrawSplineMode squares from kind 4 on.
    switch (curveColour)
    {
    case 1:
    case 5:
        return 1;
    case 2:
    case 6:
        return 2;
    case 3:
    case 7:
        return 3;
    default:
        return 0;
    }
}

float SplineAt(const float* v, float x, int clamp)
{
    // The six points are stored as x, y pairs, while the evaluator takes all x first and then all
    // y.
    return MP_SplineEval(x, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7], v[9], v[11], clamp);
}

void DrawPositionMode(u16* canvas, int width, int height, const float* values, int markerStyle, int handle)
{
    MP_DrawPickerGrid(canvas, width, height, width, 4);
    const float px = values[0] * static_cast<float>(width);
    const float py = values[1] * static_cast<float>(height);
    switch (markerStyle)
    {
    case 0:
        break;
    case 1: // a sun: black rays under yellow ones; the point keeps no handle
    {
        const auto rays = [&](int count, int red, int green, int blue)
        {
            for (int k = 0; k < count; ++k)
            {
                const float a = static_cast<float>(k) * 2.0f * kPi / static_cast<float>(count);
                // Flooring keeps the ray's offset from the point whole, so the sun has the same
                // shape wherever the point lies.
                MP_DrawLineRGB48(canvas, width, height, px + std::floor(9.0f * std::sin(a)),
                                 py + std::floor(9.0f * std::cos(a)), px, py, red, green, blue);
            }
        };
        // The black rays must come first: they are dense enough to form a dark disc, on which the
        // 16 yellow ones stand out.
        rays(64, 0, 0, 0);
        rays(16, kWhite, kWhite, 0);
        return;
    }
    case 2:
        CoverWith(canvas, width, height, MP_PickerPreviewImage, MP_PICKERPREVIEW_SIZE, MP_PICKERPREVIEW_SIZE);
        break;
    case 3:
        MP_DrawThickLineRGB48(canvas, width, height, 0.0f, py, static_cast<float>(width), py, kGuideGrey,
                              kGuideGrey, kGuideGrey);
        break;
    default:
        return;
    }
    // The handle is drawn after the crosshair and covers its centre, leaving only the arms
    // visible.
    Crosshair(canvas, width, height, px, py);
    MP_DrawPickerHandle(ToPixel(px), ToPixel(py), width, height, width, handle, canvas);
}

void DrawLineMode(u16* canvas, int width, int height, const float* values, int handle)
{
    MP_DrawPickerGrid(canvas, width, height, width, 4);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float x1 = values[0] * w, y1 = values[1] * h, x2 = values[2] * w, y2 = values[3] * h;
    const float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // Reaches past both points to the canvas edges; two equal points give no direction and no line.
    const float ux = length > 0.0f ? (x2 - x1) / length : 0.0f;
    const float uy = length > 0.0f ? (y2 - y1) / length : 0.0f;
    // Points (50, 40) and (80, 80) are 50 apart, giving the direction (0.6, 0.8); the line then
    // runs from (-550, -760) to (680, 880) and is cut by the canvas.
    MP_DrawThickLineRGB48(canvas, width, height, x1 - 1000.0f * ux, y1 - 1000.0f * uy, x2 + 1000.0f * ux,
                          y2 + 1000.0f * uy, kGuideGrey, kGuideGrey, kGuideGrey);
    MP_DrawPickerHandle(ToPixel(x1), ToPixel(y1), width, height, width, handle, canvas);
    MP_DrawPickerHandle(ToPixel(x2), ToPixel(y2), width, height, width, handle, canvas);
}

void DrawTriangleMode(u16* canvas, int width, int height, const float* values, int handle)
{
    float x[3], y[3];
    for (int i = 0; i < 3; ++i)
    {
        x[i] = values[2 * i] * static_cast<float>(width);
        y[i] = values[2 * i + 1] * static_cast<float>(height);
    }
    // All edges are drawn before the first handle, so no edge crosses a handle. The remainder
    // closes the ring from the third point back to the first.
    for (int i = 0; i < 3; ++i)
        MP_DrawLineRGB48(canvas, width, height, x[i], y[i], x[(i + 1) % 3], y[(i + 1) % 3], kGuideGrey, kGuideGrey,
                         kGuideGrey);
    for (int i = 0; i < 3; ++i)
        MP_DrawPickerHandle(ToPixel(x[i]), ToPixel(y[i]), width, height, width, handle, canvas);
}

void DrawSplineMode(u16* canvas, int width, int height, const float* values, int curveColour, bool showDiagonal)
{
    // The table has to be filled before the picture is mapped through it. It asks for the clamped
    // curve, while the drawn curve is evaluated unclamped so that it can show where it leaves the
    // range.
    for (int i = 0; i < 256; ++i)
        MP_PickerCurveTable[i] = SplineAt(values, static_cast<float>(i) / 255.0f, 1);

    // The picture through the curve at half brightness, as grey.
    float weights[3];
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    std::int64_t w14[3];
    // Weights in 14-bit fixed point: 0.5 becomes 8192. The sums below are formed in 64 bits and
    // clamped, so weights that add up to more than 1 cannot run past the table.
    for (int c = 0; c < 3; ++c)
        w14[c] = static_cast<std::int64_t>(weights[c] * 16384.0f);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < pixels; ++i)
    {
        u16* p = canvas + i * 3;
        const int L = static_cast<int>(
            std::clamp<std::int64_t>((w14[0] * p[0] + w14[1] * p[1] + w14[2] * p[2]) >> 14, 0, 65535));
        // The tenth of plain luminance keeps the picture faintly visible where the curve is at
        // zero. For L 32768 and a table value of 0.5 the result is 32767 * (0.45 + 0.05), about
        // 16383.
        const float v = 32767.0f * (0.9f * MP_PickerCurveTable[L >> 8] + 0.1f * static_cast<float>(L) / 65535.0f);
        // The comparison is false for NaN, which therefore becomes black instead of reaching the
        // cast.
        std::fill_n(p, 3, static_cast<u16>(v >= 0.0f ? std::min(v, 32767.0f) : 0.0f));
    }

    // The ramp of the curve's colour along the bottom, light-to-dark marks on its first row and, for
    // the linear ramps, on ten columns.
    static constexpr int kFactors[4][3] = {{255, 255, 255}, {255, 96, 64}, {96, 255, 96}, {96, 96, 255}};
    const int* factor = kFactors[CurveHue(curveColour)];
    const bool squared = curveColour >= 4;
    const float w = static_cast<float>(width);
    for (int x = 0; x < width; ++x)
    {
        const float f = static_cast<float>(x) / w;
        const int r = static_cast<int>(squared ? 65535.0f * f * f : f * 65535.0f);
        // Runs against the ramp: 38911 where r is 0, down to 6144 where r is 65535.
        const u16 mark = static_cast<u16>(((77823 - r) & 0x1FFFF) >> 1);
        bool markColumn = false;
        // Splits the width into eleven parts: at width 220 the marks fall on columns 20, 40 and so
        // on up to 200. The squared ramps skip the loop.
        for (int m = 1; m <= 10 && !squared; ++m)
            markColumn = markColumn || x == static_cast<int>(w / 11.0f * static_cast<float>(m));
        for (int j = 0; j < 12; ++j)
        {
            const int y = height - 12 + j;
            // On a canvas lower than 12 rows the top of the ramp, with its row of marks, is cut
            // off.
            if (y < 0) continue;
            u16* p = Pixel(canvas, x, y, width);
            if (j == 0 || markColumn)
                std::fill_n(p, 3, mark);
            else
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<u16>((r * factor[c]) >> 8);
        }
    }

    if (showDiagonal)
        MP_DrawLineRGB48Blended(canvas, width, height, 0.0f, static_cast<float>(height), w, 0.0f, kWhite, kWhite,
                                kWhite, 0.4f);
    // Drawn last so that the curve and its handles lie over ramp and diagonal; it also adds its
    // own grid of five divisions.
    MP_DrawPickerSplineCurve(canvas, width, height, width, values, curveColour);
}

void DrawColourMode(u16* canvas, int width, int height, const float* values, int handle)
{
    CoverWith(canvas, width, height, MP_ColorWheelTable, MP_COLORWHEEL_SIZE, MP_COLORWHEEL_SIZE);
    u16 colour[3];
    for (int c = 0; c < 3; ++c)
    {
        // Values 0 and 1 place the marker; 2 to 4 are the colour's channels as fractions. NaN and
        // negative values become 0, and 0.5 becomes 32767.
        const float v = values[2 + c];
        colour[c] = static_cast<u16>((v >= 0.0f ? std::min(v, 1.0f) : 0.0f) * 65535.0f);
    }
    // The chosen colour in a triangle at each corner, wherever the marker is.
    constexpr int kCorner = 30;
    // One triangle is mirrored to all four corners, 31 pixels long on its first row. On a smaller
    // canvas the mirrored positions can turn negative, hence the test for each pixel. The marker
    // follows later and stays visible over a triangle.
    for (int dy = 0; dy <= kCorner; ++dy)
        for (int dx = 0; dx + dy <= kCorner; ++dx)
            for (int x : {dx, width - 1 - dx})
                for (int y : {dy, height - 1 - dy})
                    if (x >= 0 && x < width && y >= 0 && y < height)
                        std::copy_n(colour, 3, Pixel(canvas, x, y, width));
    const float px = values[0] * static_cast<float>(width);
    const float py = values[1] * static_cast<float>(height);
    Crosshair(canvas, width, height, px, py);
    MP_DrawPickerHandle(ToPixel(px), ToPixel(py), width, height, width, handle, canvas);
}
} // namespace

void MP_DrawPickerHandle(int x, int y, int width, int height, int rowLength, int halfSize, std::uint16_t* canvas)
{
    DrawHandle(x, y, width, height, rowLength, halfSize, canvas, [](u16* p, u16 v) { std::fill_n(p, 3, v); });
}

void MP_DrawPickerHandleBlended(int x, int y, int width, int height, int rowLength, int halfSize,
                                std::uint16_t* canvas, float opacity)
{
    // A scale of 0 to 256 makes both ends exact with the shift by 8: 256 replaces the pixel and 0
    // leaves it unchanged. NaN counts as 0.
    const int t = static_cast<int>((opacity >= 0.0f ? std::min(opacity, 1.0f) : 0.0f) * 256.0f);
    DrawHandle(x, y, width, height, rowLength, halfSize, canvas,
               [t](u16* p, u16 v)
               {
                   for (int c = 0; c < 3; ++c)
                       p[c] = static_cast<u16>((t * v + (256 - t) * p[c]) >> 8);
               });
}

void MP_DrawPickerGrid(std::uint16_t* canvas, int width, int height, int rowLength, int divisions)
{
    if (!canvas || width <= 0 || height <= 0 || divisions <= 0) return;
    const auto change = [](u16* p, bool outer)
    {
        for (int c = 0; c < 3; ++c)
            p[c] = outer ? kGridGrey : static_cast<u16>(static_cast<float>(p[c]) * 0.5f + 24575.625f);
    };
    const float d = static_cast<float>(divisions);
    const float lastRow = static_cast<float>(height - 1), lastColumn = static_cast<float>(width - 1);
    for (int i = 0; i <= divisions; ++i)
    {
        const float step = static_cast<float>(i);
        // Rows count up from the bottom: height 101 with 4 divisions gives rows 100, 75, 50, 25
        // and 0. A height of 1 puts every line on row 0.
        const int row = std::clamp(static_cast<int>(lastRow - lastRow * step / d), 0, height - 1);
        const bool outerRow = row == 0 || row == height - 1;
        // Changing every second pixel makes the lines dotted.
        for (int x = 0; x < width; x += 2)
            change(Pixel(canvas, x, row, rowLength), outerRow);
        const int column = std::clamp(static_cast<int>(lastColumn * step / d), 0, width - 1);
        const bool outerColumn = column == 0 || column == width - 1;
        for (int y = 0; y < height; y += 2)
            change(Pixel(canvas, column, y, rowLength), outerColumn);
    }
}

int MP_DrawPickerSplineCurve(std::uint16_t* canvas, int width, int height, int rowLength, const float* points,
                             int curveColour)
{
    if (!canvas || !points) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_DrawPickerGrid(canvas, width, height, rowLength, 5);
    const int hue = CurveHue(curveColour);
    const float h = static_cast<float>(height);
    // Three samples per column leave fewer gaps where the curve is steep. The last sample lies
    // just before x = 1.
    const std::int64_t steps = 3 * static_cast<std::int64_t>(width);
    for (std::int64_t i = 0; i < steps; ++i)
    {
        const float l = SplineAt(points, static_cast<float>(i) / static_cast<float>(steps), 0);
        if (std::isnan(l)) continue;
        // Below the range blue, above it red, inside grey; the curve colour keeps its own channel.
        int colour[3] = {52000, 52000, 52000};
        if (l < 0.0f)
            colour[0] = colour[1] = 16000;
        else if (l > 1.0f)
        {
            colour[1] = 22000;
            colour[2] = 16000;
        }
        // The other two channels are halved: hue 2 inside the range turns 52000, 52000, 52000 into
        // 26000, 52000, 26000.
        for (int c = 0; c < 3 && hue > 0; ++c)
            if (c != hue - 1) colour[c] /= 2;
        const int column = static_cast<int>(std::min<std::int64_t>(i / 3, width - 1));
        // Far above or below the canvas the curve sits on its edge rows.
        const int J = std::max(0, height - static_cast<int>(std::floor(std::clamp(h * l, -2.0f * h, 2.0f * h))));
        const int centre = std::min(J, height - 1);
        for (int y = std::max(centre - 1, 0); y <= std::min(centre + 1, height - 1); ++y)
        {
            u16* p = Pixel(canvas, column, y, rowLength);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<u16>(colour[c]);
        }
    }
    const int handle = MP_UI_GetPickerHandleSize();
    for (int i = 0; i < 6; ++i)
        MP_DrawPickerHandleBlended(ToPixel(points[2 * i] * static_cast<float>(width)),
                                   height - ToPixel(points[2 * i + 1] * h), width, height, rowLength, handle, canvas,
                                   0.5f);
    return MP_SUCCESS;
}

int MP_DrawLineRGB48(std::uint16_t* canvas, int width, int height, float x0, float y0, float x1, float y1, int red,
                     int green, int blue)
{
    const u16 colour[3] = {Sample(red), Sample(green), Sample(blue)};
    return DrawLine(canvas, width, height, x0, y0, x1, y1, false, [&](u16* p) { std::copy_n(colour, 3, p); });
}

int MP_DrawLineRGB48Blended(std::uint16_t* canvas, int width, int height, float x0, float y0, float x1, float y1,
                            int red, int green, int blue, float opacity)
{
    const float colour[3] = {static_cast<float>(Sample(red)), static_cast<float>(Sample(green)),
                             static_cast<float>(Sample(blue))};
    const float o = opacity >= 0.0f ? std::min(opacity, 1.0f) : 0.0f;
    return DrawLine(canvas, width, height, x0, y0, x1, y1, false,
                    [&](u16* p)
                    {
                        // A weighted mean of two 16-bit values with a weight held to 0..1, so the
                        // result fits the sample without another clamp.
                        for (int c = 0; c < 3; ++c)
                            p[c] = static_cast<u16>(o * colour[c] + (1.0f - o) * static_cast<float>(p[c]));
                    });
}

int MP_DrawThickLineRGB48(std::uint16_t* canvas, int width, int height, float x0, float y0, float x1, float y1,
                          int red, int green, int blue)
{
    const u16 colour[3] = {Sample(red), Sample(green), Sample(blue)};
    return DrawLine(canvas, width, height, x0, y0, x1, y1, true, [&](u16* p) { std::copy_n(colour, 3, p); });
}

int MP_UI_RenderPositionPickerPreview(int imageWidth, int imageHeight, const std::uint16_t* image, int width,
                                      int height, std::uint32_t* destination, const float* values,
                                      int backgroundRed, int backgroundGreen, int backgroundBlue,
                                      bool fillBackground, bool drawImage, bool positionMode, bool lineMode,
                                      bool triangleMode, bool splineMode, bool colourMode, int markerStyle,
                                      int curveColour, bool showDiagonal)
{
    // A view without area is reported with the same code as a missing pointer.
    if (!destination || !values || width <= 0 || height <= 0) return MP_ZEROPOINTER;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // A pixel takes six bytes, three samples of two; the test keeps the byte counts below from
    // wrapping in size_t.
    if (pixels > std::numeric_limits<std::size_t>::max() / 6) return MP_ZEROPOINTER;
    // The canvas is the engine's one scratch block.
    QMutexLocker lock(&MP_EngineMutex());
    auto* canvas = static_cast<u16*>(MP_GetScratchBuffer(pixels * 6));
    if (!canvas) return MP_ZEROPOINTER;
    // The block can still hold an earlier user's data; clearing it makes the canvas black when
    // neither background nor image is drawn.
    std::memset(canvas, 0, static_cast<std::size_t>(pixels) * 6);

    if (fillBackground)
    {
        const u16 background[3] = {Sample(backgroundRed), Sample(backgroundGreen), Sample(backgroundBlue)};
        for (std::size_t i = 0; i < pixels; ++i)
            std::copy_n(background, 3, canvas + i * 3);
    }
    // A missing image or one without area is not an error; the background simply stays.
    if (drawImage && image && imageWidth > 0 && imageHeight > 0)
        CoverWith(canvas, width, height, image, imageWidth, imageHeight);

    const int handle = MP_UI_GetPickerHandleSize();
    // The flags are independent, and later modes draw over earlier ones. The array's length is not
    // checked, so it must hold what the chosen modes read: 2 floats for the position, 4 for the
    // line, 6 for the triangle, 12 for the spline and 5 for the colour.
    if (positionMode) DrawPositionMode(canvas, width, height, values, markerStyle, handle);
    if (lineMode) DrawLineMode(canvas, width, height, values, handle);
    if (triangleMode) DrawTriangleMode(canvas, width, height, values, handle);
    if (splineMode) DrawSplineMode(canvas, width, height, values, curveColour, showDiagonal);
    if (colourMode) DrawColourMode(canvas, width, height, values, handle);

    MP_MT_RGB48ToARGB32(width, height, canvas, destination);
    return MP_SUCCESS;
}
