/*
 * Draws lines, a histogram diagram and a weight map view into 32-bit pixel buffers, with opaque
 * alpha in the top byte and then red, green and blue. Row lengths count pixels, not bytes, and may
 * exceed the drawn width. The histogram is layered: background and grid first, then bars, then
 * curves drawn as short lines, and the grid once more on top. Its bins pass through sampling,
 * smoothing and optional accumulation before they are scaled to the height.
 */
#include "engine/mp_uidraw.h"

#include "engine/mp_defs.h"
#include "engine/mp_lut.h"
#include "engine/mp_settings.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace
{
constexpr std::uint32_t kHistogramBackground = 0xFF202020u;
constexpr std::uint32_t kHistogramGrid = 0xFF606060u;

// Draws dotted lines on every second pixel, from the bottom row upwards and from the left column.
// Width and height must be at least 5, or a step becomes 0 and its loop never ends. A height of
// 101 gives rows 100, 80, 60, 40, 20 and 0; with fullGrid other than 1 only the outermost are
// drawn.
void DrawGrid(std::uint32_t* dst, int rowLength, int width, int height, int fullGrid)
{
    const int stepY = height / 5;
    for (int row = height - 1; row >= 0; row -= stepY)
    {
        if (fullGrid == 1 || row == height - 1 || row == 0)
            for (int x = 0; x < width; x += 2)
                dst[static_cast<std::int64_t>(row) * rowLength + x] = kHistogramGrid;
    }
    const int stepX = width / 5;
    for (int column = 0; column < width; column += stepX)
    {
        if (fullGrid == 1 || column == 0 || column == width - 1)
            for (int y = 0; y < height; y += 2)
                dst[static_cast<std::int64_t>(y) * rowLength + column] = kHistogramGrid;
    }
}
} // namespace

int MP_UI_DrawLine(std::uint32_t* destination, int rowLength, int width, int height, float x0, float y0,
                   float x1, float y1, int red, int green, int blue)
{
    if (!destination) return MP_ZEROPOINTER;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    // Coinciding end points would divide by zero; with length 1 the direction is zero and a single
    // dot is drawn.
    if (!(length > 0.0f)) length = 1.0f;
    const float ux = dx / length;
    const float uy = dy / length;
    const int n = std::min(static_cast<int>(length), height);
    const std::uint32_t colour = 0xFF000000u | (static_cast<std::uint32_t>(red & 0xFF) << 16) |
                                 (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                                 static_cast<std::uint32_t>(blue & 0xFF);
    for (int k = 0; k < n; ++k)
    {
        // Samples lie in the middle of unit steps, so the end point itself is not drawn: from (0,
        // 0) to (3, 4) the last of five samples is (2.7, 3.6), pixel (2, 3).
        const int x = static_cast<int>(x0 + ux * (static_cast<float>(k) + 0.5f));
        const int y = static_cast<int>(y0 + uy * (static_cast<float>(k) + 0.5f));
        // Clipping is done per pixel, so callers may pass points outside the image.
        if (x >= 0 && x < width && y >= 0 && y < height)
            destination[static_cast<std::int64_t>(y) * rowLength + x] = colour;
    }
    return MP_SUCCESS;
}

int MP_UI_DrawHistogram(const std::uint16_t* source, std::uint32_t* destination, int rowLength,
                        int sourceWidth, int sourceHeight, int width, int height, bool showLuminance,
                        bool showRed, bool showGreen, bool showBlue, bool cumulative, int fullGrid)
{
    if (!destination) return MP_ZEROPOINTER;
    // A smaller diagram is left undrawn and counts as success; it would give DrawGrid a step of 0.
    if (width < 5 || height < 5) return MP_SUCCESS;
    for (int y = 0; y < height; ++y)
        std::fill_n(destination + static_cast<std::int64_t>(y) * rowLength, width, kHistogramBackground);
    DrawGrid(destination, rowLength, width, height, fullGrid);
    // Checked only after the background and grid are drawn, so a missing image still shows an
    // empty diagram although an error is returned.
    if (!source) return MP_ZEROPOINTER;

    // Smoothing radius in bins: none below width 50, 1 for widths 50 to 299, 4 at width 600.
    const int r = width < 50 ? 0 : std::max(1, width / 150);
    // Red, green, blue, luminance. 64-bit counters: the smoothing multiplies them.
    std::vector<std::int64_t> h[4];
    std::vector<std::int64_t> scratch;
    try
    {
        for (auto& channel : h)
            channel.assign(static_cast<size_t>(width) + 1, 0);
        scratch.assign(static_cast<size_t>(width) + 1, 0);
    }
    catch (const std::bad_alloc&)
    {
        return MP_OUTOFMEMORY;
    }

    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // Sampling steps bound the work for large images: 6000 columns give step 40 and 150 samples
    // per row. The step is never below 4.
    const int sx = std::max(4, sourceWidth / 150);
    const int sy = std::max(4, sourceHeight / 150);
    const std::int64_t ir = static_cast<std::int64_t>(wr * 256.0f);
    const std::int64_t ig = static_cast<std::int64_t>(wg * 256.0f);
    const std::int64_t ib = static_cast<std::int64_t>(wb * 256.0f);
    // Keeps a bin inside the diagram even when the luminance weights add up to more than 1.
    const auto clampBin = [width](std::int64_t bin) { return std::clamp<std::int64_t>(bin, 0, width - 1); };
    for (int y = 0; y < sourceHeight; y += sy)
    {
        const std::uint16_t* row = source + static_cast<std::int64_t>(y) * sourceWidth * 3;
        for (int x = 0; x < sourceWidth; x += sx)
        {
            const std::int64_t R = row[x * 3], G = row[x * 3 + 1], B = row[x * 3 + 2];
            if (width < 16384)
            {
                const std::int64_t L = (ir * R + ig * G + ib * B) >> 8;
                // Maps 0..65535 onto the columns: with width 300, sample 32768 falls into bin 150.
                ++h[0][clampBin((R * width) >> 16)];
                ++h[1][clampBin((G * width) >> 16)];
                ++h[2][clampBin((B * width) >> 16)];
                ++h[3][clampBin((L * width) >> 16)];
            }
            else
            {
                const float fr = static_cast<float>(R) / 65536.0f;
                const float fg = static_cast<float>(G) / 65536.0f;
                const float fb = static_cast<float>(B) / 65536.0f;
                ++h[0][clampBin(static_cast<std::int64_t>(fr * width))];
                ++h[1][clampBin(static_cast<std::int64_t>(fg * width))];
                ++h[2][clampBin(static_cast<std::int64_t>(fb * width))];
                ++h[3][clampBin(static_cast<std::int64_t>((wr * fr + wg * fg + wb * fb) * width))];
            }
        }
    }

    if (r >= 1)
        for (auto& channel : h)
        {
            for (int i = 0; i < width; ++i)
            {
                std::int64_t sum = 0;
                // The factor 64 keeps fractions that the integer division would drop: a lone count
                // of 1 with r = 1 becomes 64 / 3 = 21 instead of 0. It cancels out later, as
                // heights are relative to the maximum. Indices beyond the ends repeat the border
                // bin.
                for (int k = -r; k <= r; ++k)
                    sum += 64 * channel[static_cast<size_t>(std::clamp(i + k, 0, width - 1))];
                // Written to scratch first, because the following bins still need the unsmoothed
                // neighbours.
                scratch[static_cast<size_t>(i)] = sum / (2 * r + 1);
            }
            std::copy_n(scratch.begin(), width, channel.begin());
        }
    // Running totals come after smoothing and before the maximum is searched, so the scale fits
    // the accumulated values.
    if (cumulative)
        for (auto& channel : h)
            for (int i = 1; i < width; ++i)
                channel[static_cast<size_t>(i)] += channel[static_cast<size_t>(i - 1)];

    const bool shown[4] = {showRed, showGreen, showBlue, showLuminance};
    // The outer bins are left out so that clipped blacks and whites do not flatten the diagram.
    int first = r + 1;
    int last = width - r - 2;
    if (last < first) last = first;
    // Starting at 1 avoids a division by zero when no bin has a count. One maximum serves all
    // shown channels, so their heights can be compared.
    std::int64_t M = 1;
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int i = first; i <= last && i < width; ++i)
                M = std::max(M, h[c][static_cast<size_t>(i)]);
    const float fM = static_cast<float>(M);
    const auto barTop = [&](int c, int i)
    {
        // A hidden channel gets an empty bar that starts below the last row. Bins left out of the
        // maximum can exceed it and give a negative top, which is clamped before drawing.
        if (!shown[c]) return height;
        return height - static_cast<int>(static_cast<float>(h[c][static_cast<size_t>(i)]) / fM * height);
    };

    for (int i = 0; i < width; ++i)
    {
        int tops[4];
        for (int c = 0; c < 4; ++c)
            tops[c] = barTop(c, i);
        // Brightness grows with the column, so a bar shows the tone it counts: column 128 of 256
        // gives 127.
        const std::uint32_t K =
            static_cast<std::uint32_t>(static_cast<float>(i) / static_cast<float>(width) * 255.0f);
        int top = height;
        for (int c = 0; c < 3; ++c)
            if (shown[c]) top = std::min(top, tops[c]);
        top = std::max(top, 0);
        const int lumTop = std::max(tops[3], 0);
        // Colour shows only above the luminance bar. With luminance hidden, lumTop is the height
        // and the colour bars reach the bottom.
        for (int y = top; y < lumTop && y < height; ++y)
        {
            std::uint32_t& pixel = destination[static_cast<std::int64_t>(y) * rowLength + i];
            std::uint32_t channels[3] = {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF};
            for (int c = 0; c < 3; ++c)
                if (y > tops[c]) channels[c] = std::min<std::uint32_t>(255, channels[c] + K);
            pixel = 0xFF000000u | (channels[0] << 16) | (channels[1] << 8) | channels[2];
        }
        // The luminance bar replaces what is below its top with grey; the multiplication copies K
        // into all three colour bytes.
        for (int y = lumTop; y < height; ++y)
            destination[static_cast<std::int64_t>(y) * rowLength + i] = 0xFF000000u | K * 0x010101u;
    }

    static constexpr int kCurveColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    const auto curve = [&](int c, int i)
    {
        // The 0.9 keeps a full bar's curve inside the image: at height 100 the value 99.1
        // truncates to 99 and the curve lies on row 1. An empty bin gives y = height, which the
        // line drawing clips away.
        return static_cast<float>(height) -
               static_cast<float>(
                   static_cast<int>(static_cast<float>(h[c][static_cast<size_t>(i)]) / fM * height - 0.9f));
    };
    for (int i = 0; i + 1 < width; ++i)
        for (int c = 0; c < 4; ++c)
            if (shown[c])
                MP_UI_DrawLine(destination, rowLength, width, height, static_cast<float>(i), curve(c, i),
                               static_cast<float>(i + 1), curve(c, i + 1), kCurveColours[c][0],
                               kCurveColours[c][1], kCurveColours[c][2]);
    // Drawn again because bars and curves have covered the first grid.
    DrawGrid(destination, rowLength, width, height, fullGrid);
    return MP_SUCCESS;
}

// Shows the source rectangle from (x0, y0) to (x1, y1) as grey by picking the nearest lower
// sample, without interpolation. Weights and corrections share one layout, sourceRowLength entries
// per row.
void MP_UI_DrawWeightMapRegion(float destWidth, float destHeight, float destRowLength, float sourceRowLength,
                               float sourceHeight, float x0, float y0, float x1, float y1,
                               const std::uint16_t* weights, const std::int16_t* corrections,
                               std::uint32_t* destination)
{
    if (!weights || !corrections || !destination || !(destWidth > 0.0f) || !(destHeight > 0.0f)) return;
    const int columns = static_cast<int>(destWidth);
    const int rows = static_cast<int>(destHeight);
    const float stepY = (y1 - y0) / destHeight;
    const float stepX = (x1 - x0) / destWidth;
    // Columns advance in fixed point with 14 fraction bits: x0 = 1.5 becomes 24576, and a step of
    // 0.25 becomes 4096, so four output pixels share one source column. Rounding the step down
    // lags slightly: a step of 0.1 loses 0.4 units per column, about 0.02 source pixels after 1000
    // columns.
    const std::int64_t startX = static_cast<std::int64_t>(std::floor(x0 * 16384.0f));
    const std::int64_t deltaX = static_cast<std::int64_t>(std::floor(stepX * 16384.0f));
    const std::int64_t sourceRow = static_cast<std::int64_t>(sourceRowLength);
    const std::int64_t lastRow = std::max<std::int64_t>(0, static_cast<std::int64_t>(sourceHeight) - 1);
    const std::int64_t destRow = static_cast<std::int64_t>(destRowLength);
    for (int i = 0; i < rows; ++i)
    {
        const float fy = y0 + stepY * static_cast<float>(i);
        // Rows outside the map repeat its first or last row; columns are held to the row in the
        // same way.
        const std::int64_t sy =
            std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(fy)), 0, lastRow);
        std::int64_t fx = startX;
        std::uint32_t* out = destination + static_cast<std::int64_t>(i) * destRow;
        for (int c = 0; c < columns; ++c, fx += deltaX)
        {
            const std::int64_t sx =
                std::clamp<std::int64_t>(fx >> 14, 0, std::max<std::int64_t>(0, sourceRow - 1));
            const std::int64_t index = sy * sourceRow + sx;
            const int w = weights[index];
            // The offset turns the signed correction into a table index from 0 to 65535.
            const int t = MP_ContrastLUT[corrections[index] + 32768];
            // The table value counts twice, then the 16-bit sum is reduced to 8 bits: weight 32768
            // with a table value of 0 gives grey 128. The clamp catches sums beyond either end.
            const std::uint32_t g = static_cast<std::uint32_t>(std::clamp((w + 2 * t) >> 8, 0, 255));
            out[c] = 0xFF000000u | g * 0x010101u;
        }
    }
}
