/*
 * Paints small diagrams and image views straight into pixel buffers supplied by the caller,
 * keeping no state between calls. Rows are addressed through a row length that may exceed the
 * drawn width, except in the magnified grid, whose rows are packed. The histogram counts, smooths
 * and scales its bins, then traces the curves with the line routine. The two map views share one
 * nearest-neighbour walk and differ only in the function that turns a source index into a pixel.
 * Painting the style field and searching it go through the same colour function, so both see the
 * same field. A null destination is tested before the first write.
 */
#include "engine/views/uidraw.h"

#include "engine/core/defs.h"
#include "engine/core/linewalk.h"
#include "engine/core/lut.h"
#include "engine/core/settings.h"
#include "engine/image/measure.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace
{
constexpr std::uint32_t kHistogramBackground = 0xFF202020u;
constexpr std::uint32_t kHistogramGrid = 0xFF606060u;

// Dots every second pixel along lines a fifth of the size apart, rows counted up from the bottom
// and columns from the left. With height 101 the step is 20 and the rows are 100, 80, 60, 40, 20
// and 0. Unless fullGrid is 1, only lines lying exactly on the buffer's edge are drawn. Both sizes
// must be at least 5: a smaller one gives a step of 0 and the loop would not end.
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

// The colour components are cut to their low byte, not clamped, so 256 becomes 0. Alpha is always
// 0xFF.
int MP_UI_DrawLine(std::uint32_t* destination, int rowLength, int width, int height, float x0, float y0,
                   float x1, float y1, int red, int green, int blue)
{
    if (!destination) return MP_ZEROPOINTER;
    const std::uint32_t colour = 0xFF000000u | (static_cast<std::uint32_t>(red & 0xFF) << 16) |
                                 (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                                 static_cast<std::uint32_t>(blue & 0xFF);
    // The callback writes without a bounds check of its own, so it relies on the walker, which is
    // given the size, to hand over only points inside width × height.
    MP_WalkLine(x0, y0, x1, y1, width, height, height, true, 0,
                [&](int x, int y) { destination[static_cast<std::int64_t>(y) * rowLength + x] = colour; });
    return MP_SUCCESS;
}

// Works in a fixed order: background and grid, sparse counting into one bin per column, smoothing,
// optional running sum, scaling by the peak, filled areas, curves, and the grid once more. Later
// steps read the bins as the earlier ones left them, so changing the order changes the diagram.
int MP_UI_DrawHistogram(const std::uint16_t* source, std::uint32_t* destination, int rowLength,
                        int sourceWidth, int sourceHeight, int width, int height, bool showLuminance,
                        bool showRed, bool showGreen, bool showBlue, bool cumulative, int fullGrid)
{
    if (!destination) return MP_ZEROPOINTER;
    // The grid steps are a fifth of each size.
    if (width < 5 || height < 5) return source ? MP_SUCCESS : MP_ZEROPOINTER;
    for (int y = 0; y < height; ++y)
        std::fill_n(destination + static_cast<std::int64_t>(y) * rowLength, width, kHistogramBackground);
    DrawGrid(destination, rowLength, width, height, fullGrid);
    if (!source) return MP_ZEROPOINTER;

    // Smoothing radius in bins: none below 50 columns, 1 for 50 to 299 columns, 4 for 600.
    const int r = width < 50 ? 0 : std::max(1, width / 150);
    // Red, green, blue, luminance. 64-bit counters: the smoothing multiplies them.
    std::vector<std::int64_t> h[4];
    std::vector<std::int64_t> scratch;
    // When allocation fails here, the background and the grid are already in the destination.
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
    // Samples a coarse lattice instead of every pixel: a 6000-pixel side gives step 40 and 150
    // samples. The step is never below 4, so small images are sampled too.
    const int sx = std::max(4, sourceWidth / 150);
    const int sy = std::max(4, sourceHeight / 150);
    // The luminance weights in 8-bit fixed point, truncated: 0.3 becomes 76. The shift by 8 in the
    // luminance sum takes the factor out again.
    const std::int64_t ir = static_cast<std::int64_t>(wr * 256.0f);
    const std::int64_t ig = static_cast<std::int64_t>(wg * 256.0f);
    const std::int64_t ib = static_cast<std::int64_t>(wb * 256.0f);
    const auto clampBin = [width](std::int64_t bin) { return std::clamp<std::int64_t>(bin, 0, width - 1); };
    for (int y = 0; y < sourceHeight; y += sy)
    {
        const std::uint16_t* row = source + static_cast<std::int64_t>(y) * sourceWidth * 3;
        for (int x = 0; x < sourceWidth; x += sx)
        {
            const std::int64_t R = row[x * 3], G = row[x * 3 + 1], B = row[x * 3 + 2];
            // Both branches map a 16-bit value to value × width / 65536. With 256 bins, 32768
            // falls into bin 128 and 65535 into bin 255. The first branch stays in integers, the
            // second goes through floats.
            if (width < 16384)
            {
                const std::int64_t L = (ir * R + ig * G + ib * B) >> 8;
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

    // Moving average over 2r + 1 bins, with the outermost bin repeated beyond the ends. The factor
    // 64 keeps fractions alive in the integer division: counts 0, 1, 0 with r = 1 give 21 in the
    // middle instead of 0. It does not distort the heights, because they are taken relative to a
    // peak that carries the same factor.
    if (r >= 1)
        for (auto& channel : h)
        {
            for (int i = 0; i < width; ++i)
            {
                std::int64_t sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += 64 * channel[static_cast<size_t>(std::clamp(i + k, 0, width - 1))];
                // The result goes to scratch first, since the following bins still need the
                // unsmoothed values of their neighbours.
                scratch[static_cast<size_t>(i)] = sum / (2 * r + 1);
            }
            std::copy_n(scratch.begin(), width, channel.begin());
        }
    // The running sum turns the counts into a rising curve. It comes after the smoothing, so it
    // adds up the smoothed values.
    if (cumulative)
        for (auto& channel : h)
            for (int i = 1; i < width; ++i)
                channel[static_cast<size_t>(i)] += channel[static_cast<size_t>(i - 1)];

    const bool shown[4] = {showRed, showGreen, showBlue, showLuminance};
    // The outer bins are left out so that clipped blacks and whites do not flatten the diagram.
    int first = r + 1;
    // With 600 columns and r = 4 the peak is searched in bins 5 to 594.
    int last = width - r - 2;
    if (last < first) last = first;
    // Starting at 1 keeps the division by the peak valid when the searched bins are empty. Hidden
    // channels are skipped, so switching one off can rescale the others.
    std::int64_t M = 1;
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int i = first; i <= last && i < width; ++i)
                M = std::max(M, h[c][static_cast<size_t>(i)]);
    const float fM = static_cast<float>(M);
    // First row of a channel's bar. A hidden channel gets height, which means an empty bar. The
    // bins left out of the peak search may exceed the peak and give a negative row: twice the peak
    // at height 100 gives -100. Users of the result must therefore limit it to 0 before addressing
    // pixels.
    const auto barTop = [&](int c, int i)
    {
        if (!shown[c]) return height;
        return height - static_cast<int>(static_cast<float>(h[c][static_cast<size_t>(i)]) / fM * height);
    };

    for (int i = 0; i < width; ++i)
    {
        int tops[4];
        for (int c = 0; c < 4; ++c)
            tops[c] = barTop(c, i);
        // Brightness of the column, rising from 0 at the left to just under 255 at the right, so
        // that the fill shows the tone its bin stands for.
        const std::uint32_t K =
            static_cast<std::uint32_t>(static_cast<float>(i) / static_cast<float>(width) * 255.0f);
        int top = height;
        for (int c = 0; c < 3; ++c)
            if (shown[c]) top = std::min(top, tops[c]);
        top = std::max(top, 0);
        // With luminance hidden this equals height: the coloured fill then runs to the bottom and
        // the grey loop below does nothing.
        const int lumTop = std::max(tops[3], 0);
        for (int y = top; y < lumTop && y < height; ++y)
        {
            std::uint32_t& pixel = destination[static_cast<std::int64_t>(y) * rowLength + i];
            std::uint32_t channels[3] = {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF};
            // Adds the brightness to just those channels whose bar covers this row, so overlapping
            // red and green bars mix to yellow. The sum starts from the background or grid pixel
            // and stops at 255: 96 + 200 gives 255 and does not spill into the next channel.
            for (int c = 0; c < 3; ++c)
                if (y > tops[c]) channels[c] = std::min<std::uint32_t>(255, channels[c] + K);
            pixel = 0xFF000000u | (channels[0] << 16) | (channels[1] << 8) | channels[2];
        }
        for (int y = lumTop; y < height; ++y)
            destination[static_cast<std::int64_t>(y) * rowLength + i] = 0xFF000000u | K * 0x010101u;
    }

    static constexpr int kCurveColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // Row of the curve at a bin. Taking off 0.9 before truncating places the peak at row 1 for
    // height 100, as 99.1 becomes 99. An empty bin gives -0.9, which truncates to 0 and yields row
    // height, just below the buffer, where the line routine skips it.
    const auto curve = [&](int c, int i)
    {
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
    // Drawn a second time because the fills and curves have painted over the first grid.
    DrawGrid(destination, rowLength, width, height, fullGrid);
    return MP_SUCCESS;
}

namespace
{
// Nearest-neighbour walk over the source rectangle: the column steps in 14-bit fixed point, the row
// is taken per output row. Positions outside the source are clamped to its edge.
template <typename Pixel>
void DrawRegion(float destWidth, float destHeight, float destRowLength, float sourceRowLength,
                float sourceHeight, float x0, float y0, float x1, float y1, std::uint32_t* destination,
                Pixel pixel)
{
    // Rows that overlap or a source without pixels would send the walk outside the buffers.
    if (!(destRowLength >= destWidth) || !(sourceRowLength >= 1.0f) || !(sourceHeight >= 1.0f)) return;
    const int columns = static_cast<int>(destWidth);
    const int rows = static_cast<int>(destHeight);
    const float stepY = (y1 - y0) / destHeight;
    const float stepX = (x1 - x0) / destWidth;
    // Column positions carry 14 fraction bits, so 16384 is one source pixel. For x0 = 10, x1 = 20
    // and 40 columns, the start is 163840 and the step 4096. Column 5 is then at 184320, and the
    // shift by 14 gives source column 11.
    const std::int64_t startX = static_cast<std::int64_t>(std::floor(x0 * 16384.0f));
    // Rounding the step down loses less than 1/16384 of a source pixel per column, so after 4096
    // columns the position lags by less than a quarter pixel.
    const std::int64_t deltaX = static_cast<std::int64_t>(std::floor(stepX * 16384.0f));
    const std::int64_t sourceRow = static_cast<std::int64_t>(sourceRowLength);
    const std::int64_t lastRow = std::max<std::int64_t>(0, static_cast<std::int64_t>(sourceHeight) - 1);
    const std::int64_t lastColumn = std::max<std::int64_t>(0, sourceRow - 1);
    const std::int64_t destRow = static_cast<std::int64_t>(destRowLength);
    for (int i = 0; i < rows; ++i)
    {
        // Computed afresh from the row number, so rounding errors do not add up down the picture.
        const float fy = y0 + stepY * static_cast<float>(i);
        const std::int64_t sy =
            std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(fy)), 0, lastRow);
        std::int64_t fx = startX;
        std::uint32_t* out = destination + static_cast<std::int64_t>(i) * destRow;
        for (int c = 0; c < columns; ++c, fx += deltaX)
            out[c] = pixel(sy * sourceRow + std::clamp<std::int64_t>(fx >> 14, 0, lastColumn));
    }
}
} // namespace

void MP_UI_DrawRGB48Region(float destWidth, float destHeight, float destRowLength, float sourceRowLength,
                           float sourceHeight, float x0, float y0, float x1, float y1,
                           const std::uint16_t* source, std::uint32_t* destination)
{
    // The negated comparisons also turn away NaN sizes, which a plain test for <= 0 would let
    // through.
    if (!source || !destination || !(destWidth > 0.0f) || !(destHeight > 0.0f)) return;
    DrawRegion(destWidth, destHeight, destRowLength, sourceRowLength, sourceHeight, x0, y0, x1, y1,
               destination,
               [source](std::int64_t index)
               {
                   // The index counts pixels, hence the factor 3. The high byte of each 16-bit
                   // channel is what gets displayed.
                   const std::uint16_t* p = source + index * 3;
                   return 0xFF000000u | (static_cast<std::uint32_t>(p[0] >> 8) << 16) |
                          (static_cast<std::uint32_t>(p[1] >> 8) << 8) |
                          static_cast<std::uint32_t>(p[2] >> 8);
               });
}

void MP_UI_DrawWeightMapRegion(float destWidth, float destHeight, float destRowLength, float sourceRowLength,
                               float sourceHeight, float x0, float y0, float x1, float y1,
                               const std::uint16_t* weights, const std::int16_t* corrections,
                               std::uint32_t* destination)
{
    if (!weights || !corrections || !destination || !(destWidth > 0.0f) || !(destHeight > 0.0f)) return;
    DrawRegion(
        destWidth, destHeight, destRowLength, sourceRowLength, sourceHeight, x0, y0, x1, y1, destination,
        [weights, corrections](std::int64_t index)
        {
            const int w = weights[index];
            // Adding 32768 shifts the signed correction to a table index from 0 to 65535. The
            // table value counts twice: weight 32768 with table value -8192 leaves 16384, shown as
            // grey 64. Sums outside the range are clamped to black or white.
            const int t = MP_ContrastLUT[corrections[index] + 32768];
            return 0xFF000000u | static_cast<std::uint32_t>(std::clamp((w + 2 * t) >> 8, 0, 255)) * 0x010101u;
        });
}

namespace
{
constexpr std::uint32_t kPreviewBackground = 0xFF2E2E2Eu;

std::uint32_t* Row(std::uint32_t* destination, int rowLength, int y)
{
    // Widened to 64 bits before multiplying, so that large buffers do not overflow an int.
    return destination + static_cast<std::int64_t>(y) * rowLength;
}

// Touches only the first width pixels of a row and leaves the gap up to rowLength as it is.
void Fill(std::uint32_t* destination, int width, int height, int rowLength, std::uint32_t colour)
{
    for (int y = 0; y < height; ++y)
        std::fill_n(Row(destination, rowLength, y), width, colour);
}

// A channel 0..1 as a byte: times 255, truncated, kept inside 0..255.
std::uint32_t Byte(float c)
{
    // The range is tested before the conversion, because converting an out-of-range float to an
    // integer is undefined. NaN fails both tests and becomes 0.
    const float v = c * 255.0f;
    return v >= 255.0f ? 255u : (v > 0.0f ? static_cast<std::uint32_t>(v) : 0u);
}

std::uint32_t PixelOf(float r, float g, float b)
{
    return 0xFF000000u | Byte(r) << 16 | Byte(g) << 8 | Byte(b);
}
} // namespace

// Each row is filled symmetrically about the centre column to half of width × (1 - t^(2/e))^(e/2),
// where t is the row's distance from the middle as a fraction. Exponent 1 gives an ellipse and 2 a
// diamond. With exponent 1 and size 200 × 100, row 20 has t = 0.6 and shape 0.8, so columns 20 to
// 179 are white.
int MP_UI_DrawQualityPreview(std::uint32_t* destination, int width, int height, int rowLength, float exponent)
{
    if (!destination) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Fill(destination, width, height, rowLength, kPreviewBackground);
    const float halfHeight = static_cast<float>(height) / 2.0f;
    const int centre = width / 2;
    for (int i = 0; i < height; ++i)
    {
        const float t = std::fabs(static_cast<float>(i) - halfHeight) / halfHeight;
        const float shape = std::pow(1.0f - std::pow(t, 2.0f / exponent), exponent / 2.0f);
        const float extent = shape * static_cast<float>(width) / 2.0f;
        // A degenerate exponent gives NaN or infinity: no shape rather than a wild column range.
        const int half = extent > 0.0f ? static_cast<int>(std::min(extent, static_cast<float>(width))) : 0;
        if (half > 0)
        {
            std::uint32_t* row = Row(destination, rowLength, i);
            std::fill(row + std::max(centre - half, 0), row + std::min(centre + half, width), 0xFFFFFFFFu);
        }
    }
    // The two axes are drawn last and do not depend on the shape, so they show even when the
    // exponent yields none.
    for (int i = 0; i < height; ++i)
        Row(destination, rowLength, i)[centre] = 0xFFFFFFFFu;
    std::fill_n(Row(destination, rowLength, height / 2), width - 1, 0xFFFFFFFFu);
    return MP_SUCCESS;
}

// Fills the area under t^power, each column in a grey that brightens with t. With power 2 and size
// 100 × 100, column 50 has t = 0.5: its top is row 75 and its grey 127.
int MP_UI_DrawOptimizePreview(std::uint32_t* destination, int width, int height, int rowLength, float power)
{
    if (!destination) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Fill(destination, width, height, rowLength, kPreviewBackground);
    for (int i = 0; i < width; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(width);
        const std::uint32_t grey = 0xFF000000u | Byte(t) * 0x010101u;
        const float top = (1.0f - std::pow(t, power)) * static_cast<float>(height);
        // Limited to 0..height before the conversion. A negative or NaN top becomes 0, which fills
        // the whole column.
        const int first = top > 0.0f ? static_cast<int>(std::min(top, static_cast<float>(height))) : 0;
        for (int y = first; y < height; ++y)
            Row(destination, rowLength, y)[i] = grey;
    }
    return MP_SUCCESS;
}

float MP_UI_DrawColorTemperatureBar(std::uint32_t* destination, int width, int height, int rowLength,
                                    float lowest, float highest, float position)
{
    if (!destination) return static_cast<float>(MP_ZEROPOINTER);
    // Computed before the size test, so an empty bar still returns its temperature. The position
    // is not limited: 1.5 on 2000..10000 gives 14000.
    const float marked = lowest + position * (highest - lowest);
    if (width <= 0 || height <= 0) return marked;
    const float m = static_cast<float>(width) * position;
    // A marker past the right end sticks to the last column. Far to the left it rests at -3, where
    // its two-pixel flank no longer reaches column 0, so nothing of it shows. NaN ends there as
    // well.
    const int marker =
        m >= static_cast<float>(width - 1) ? width - 1 : (m > -3.0f ? static_cast<int>(m) : -3);
    // The colours depend only on the column, so one row is computed and then copied to all the
    // others.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int j = 0; j < width; ++j)
    {
        const float kelvin = lowest + static_cast<float>(j) / static_cast<float>(width) * (highest - lowest);
        float c[3] = {0.0f, 0.0f, 0.0f};
        MP_ColorTemperatureToRGB(kelvin, &c[0], &c[1], &c[2]);
        const int d = j - marker;
        // The marker column is inverted, the two columns left of it are pulled halfway to 0.7 and
        // the two right of it halfway to 0.3. A channel at 1.0 becomes 0.85, 0.85, 0.0, 0.65, 0.65
        // across the marker.
        for (float& v : c)
        {
            if (d == 0)
                v = 1.0f - v;
            else if (d == -2 || d == -1)
                v = (v + 0.7f) / 2.0f;
            else if (d == 1 || d == 2)
                v = (v + 0.3f) / 2.0f;
        }
        row[static_cast<std::size_t>(j)] = PixelOf(c[0], c[1], c[2]);
    }
    for (int y = 0; y < height; ++y)
        std::copy(row.begin(), row.end(), Row(destination, rowLength, y));
    return marked;
}

namespace
{
// Channel levels (out of 256) of the muted hues, by hue sector.
constexpr float kStyleLevels[3][7] = {
    {100, 100, 54, 54, 54, 100, 100}, {54, 100, 100, 100, 54, 54, 54}, {54, 54, 54, 100, 100, 100, 54}};

// Red, green and blue as fractions, before conversion to bytes.
struct StyleColour
{
    float c[3];
};

// Blends between neighbouring hue sectors across the field, then towards grey down it. In the top
// row with width 600, column 150 lies at 1.5, halfway through sector 1: red is 77/256, green
// 100/256 and blue 54/256. Any change here alters both the painted field and the positions the
// search returns.
StyleColour StyleFieldColour(int j, int i, int width, int height, bool light)
{
    const float g = static_cast<float>(i) / static_cast<float>(height);
    const float h = static_cast<float>(j) / static_cast<float>(width) * 6.0f;
    // At most 5, so that s + 1 stays within the seven table columns. The last column repeats the
    // first, which closes the hue circle.
    const int s = std::clamp(static_cast<int>(h), 0, 5);
    const float f = h - static_cast<float>(s);
    StyleColour out{};
    for (int k = 0; k < 3; ++k)
    {
        const float base = (kStyleLevels[k][s] * (1.0f - f) + kStyleLevels[k][s + 1] * f) / 256.0f;
        out.c[k] = 0.4f * g + (1.0f - g) * base;
        // No channel exceeds 0.4 before this step, so the brighter field peaks at 0.76 and is not
        // clipped.
        if (light) out.c[k] *= 1.9f;
    }
    return out;
}
} // namespace

int MP_UI_DrawStyleColorField(std::uint32_t* destination, int width, int height, int rowLength, float markerX,
                              float markerY, bool light)
{
    int result = 0x5F5F5F;
    if (!destination || width <= 0 || height <= 0) return result;
    for (int i = 0; i < height; ++i)
    {
        std::uint32_t* row = Row(destination, rowLength, i);
        for (int j = 0; j < width; ++j)
        {
            const StyleColour s = StyleFieldColour(j, i, width, height, light);
            row[j] = PixelOf(s.c[0], s.c[1], s.c[2]);
        }
    }
    const float fx = static_cast<float>(width) * markerX;
    const float fy = static_cast<float>(height) * markerY;
    // Far outside the field the marker is not drawn at all (and its position would not fit an int).
    if (!(std::fabs(fx) < 1e6f) || !(std::fabs(fy) < 1e6f)) return result;
    // Rounded down rather than towards zero, so -0.5 becomes -1 and counts as outside instead of
    // landing on column 0.
    const int mx = static_cast<int>(std::floor(fx));
    const int my = static_cast<int>(std::floor(fy));
    // Must be read before the marker is painted over this pixel. A fraction of 1.0 is already
    // outside: with width 200 it gives column 200, and the default colour is returned although
    // part of the marker is still painted.
    if (mx >= 0 && mx < width && my >= 0 && my < height)
        result = static_cast<int>(Row(destination, rowLength, my)[mx] & 0xFFFFFFu);
    // A 7 × 7 square cut off at the field's edges: a light 5 × 5 core inside a dark one-pixel
    // ring, which stands out on both light and dark fields.
    for (int y = std::max(my - 3, 0); y <= std::min(my + 3, height - 1); ++y)
        for (int x = std::max(mx - 3, 0); x <= std::min(mx + 3, width - 1); ++x)
        {
            const bool inner = std::abs(x - mx) <= 2 && std::abs(y - my) <= 2;
            Row(destination, rowLength, y)[x] = 0xFF000000u | (inner ? 229u : 25u) * 0x010101u;
        }
    return result;
}

// Tries every pixel of the field, so the cost grows with width × height. Among equally near
// colours the first in row order wins. A field without pixels yields the middle, 0.5 and 0.5. The
// light flag must match the one used for drawing, or the position belongs to a different field.
void MP_UI_FindStyleColorFieldPos(int width, int height, int colour, bool light, float* x, float* y)
{
    if (!x || !y) return;
    const float target[3] = {static_cast<float>((colour >> 16) & 0xFF) / 256.0f,
                             static_cast<float>((colour >> 8) & 0xFF) / 256.0f,
                             static_cast<float>(colour & 0xFF) / 256.0f};
    // Larger than any possible distance, as three channel differences below 1 add up to less than
    // 3. The first pixel therefore always replaces the default position.
    float best = 100.0f;
    float bestX = 0.5f, bestY = 0.5f;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
        {
            const StyleColour s = StyleFieldColour(j, i, width, height, light);
            const float d =
                std::fabs(s.c[1] - target[1]) + std::fabs(s.c[0] - target[0]) + std::fabs(s.c[2] - target[2]);
            if (d < best)
            {
                best = d;
                bestX = static_cast<float>(j) / static_cast<float>(width);
                bestY = static_cast<float>(i) / static_cast<float>(height);
            }
        }
    *x = bestX;
    *y = bestY;
}

void MP_UI_DrawPixelGrid(int width, int height, int columns, int rows, const std::uint32_t* cellColours,
                         std::uint32_t* out)
{
    if (out == nullptr || cellColours == nullptr || columns <= 0 || rows <= 0 || width <= 0 || height <= 0) return;
    // Whole pixels per cell: 100 pixels over 7 columns give cells of 14, covering 98 pixels. More
    // columns or rows than pixels give 0, and nothing is drawn.
    const int cellW = width / columns;
    const int cellH = height / rows;
    if (cellW <= 0 || cellH <= 0) return;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
        {
            // With an even count this is the cell just past the middle: index 2 of 4.
            const bool centre = c == columns / 2 && r == rows / 2;
            const std::uint32_t grey = centre ? 255u : 46u;
            const std::uint32_t frame = 0xFF000000u | (grey << 16) | (grey << 8) | grey;
            // The alpha of the cell colour is replaced, so the fill is always opaque.
            const std::uint32_t fill = 0xFF000000u | (cellColours[std::size_t(r) * columns + c] & 0x00FFFFFFu);
            for (int y = 0; y < cellH; ++y)
            {
                const int oy = r * cellH + y;
                std::uint32_t* row = out + std::size_t(oy) * width;
                for (int x = 0; x < cellW; ++x)
                {
                    const int ox = c * cellW + x;
                    // Every cell draws its own border, so the lines between two cells are two
                    // pixels thick. A cell at most 2 pixels wide or high consists of border alone
                    // and shows no fill colour.
                    const bool border = x == 0 || y == 0 || x == cellW - 1 || y == cellH - 1;
                    if (!border)
                        row[ox] = fill;
                    else if (ox == 0 || oy == 0 || ox == width - 1 || oy == height - 1)
                        row[ox] = 0xFFFFFFFFu;
                    else
                        row[ox] = frame;
                }
            }
        }
}

