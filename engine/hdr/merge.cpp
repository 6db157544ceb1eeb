/*
 * Writes one exposure into a float bitmap and normalises it in two passes. The first pass stores
 * the colours and collects the smallest and largest pixel mean; the second needs the extremes of
 * the whole row range before it can stretch the values and apply the gamma. Separately, the file
 * computes the sigmoid of the dynamics slider and draws it as a filled curve, with both using the
 * same parameters.
 */
#include "engine/hdr/merge.h"

#include "engine/core/defs.h"
#include "engine/core/lut.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{
void ReportEvery128(int step, int y, int height, float base)
{
    if (y % 128 == 0) ReportProgress(step, static_cast<float>(y) / static_cast<float>(height) * 0.4f + base);
}

// FreeImage stores scan lines from the bottom up, so image row 0 is line height - 1.
FIRGBF* Row(FIBITMAP* bitmap, int height, int y)
{
    return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}
} // namespace

int MP_MergeHDR(const SHDRMergeData* data, int first, int end, int step)
{
    if (!data || !data->bitmap) return MP_ZEROPOINTER;
    const int width = data->width, height = data->height;
    FIBITMAP* bitmap = data->bitmap;
    // Row casts scan lines to FIRGBF and the loops index by the record's size, so type and size
    // must match before a pixel is touched. first == end is accepted and merges nothing.
    if (width <= 0 || height <= 0 || FreeImage_GetImageType(bitmap) != FIT_RGBF ||
        static_cast<int>(FreeImage_GetWidth(bitmap)) != width ||
        static_cast<int>(FreeImage_GetHeight(bitmap)) != height || first < 0 || end > height || first > end)
        return MP_NORESOLUTION;
    // If the image or one of the maps is absent, the rows are written as black.
    const bool exposure = data->image && data->weightMap && data->correctionMap;
    std::unique_ptr<float[]> weights(new (std::nothrow) float[static_cast<std::size_t>(width) * 2]);
    std::unique_ptr<float[]> colour(new (std::nothrow) float[static_cast<std::size_t>(width) * 3]);
    // Without the row buffers no row is merged, and stretching rows never written would fill the
    // bitmap with garbage: the failure is reported instead.
    if (!weights || !colour) return MP_OUTOFMEMORY;

    // Both start at the opposite end of the possible range, so the first pixel replaces them. With
    // no rows, largest stays below smallest and no stretch takes place.
    float smallest = 100000.0f, largest = 0.0f;
    float* w = weights.get();
    float* sum = weights.get() + width;
    for (int y = first; y < end; ++y)
    {
        ReportEvery128(step, y, height, 0.0f);
        std::fill_n(colour.get(), static_cast<std::size_t>(width) * 3, 0.0f);
        if (exposure)
        {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x)
            {
                // Adding 32768 moves the signed correction -32768..32767 to the table index
                // 0..65535.
                const float v = static_cast<float>(data->weightMap[row + x] +
                                                   2 * MP_ContrastLUT[data->correctionMap[row + x] + 32768]) /
                                65535.0f;
                // The floor keeps the weight above zero, so its reciprocal stays finite.
                w[x] = std::max(v, 1.0f / 65535.0f);
                sum[x] = w[x];
                if (sum[x] > 0.0f) sum[x] = 1.0f / sum[x];
            }
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    colour[3 * x + c] =
                        w[x] * sum[x] * static_cast<float>(data->image[(row + x) * 3 + c]) / 65535.0f;
        }
        FIRGBF* line = Row(bitmap, height, y);
        for (int x = 0; x < width; ++x)
        {
            line[x].red = colour[3 * x];
            line[x].green = colour[3 * x + 1];
            line[x].blue = colour[3 * x + 2];
            const float mean = (line[x].red + line[x].green + line[x].blue) / 3.0f;
            smallest = std::min(smallest, mean);
            largest = std::max(largest, mean);
        }
    }
    ReportProgress(step, 0.25f);

    // All means equal (a uniform image): no range to stretch to 0..1.
    const bool stretch = largest > smallest;
    // With means from 0.2 to 0.7 the factor is 2, and a channel of 0.45 becomes 0.5.
    const float s = stretch ? 1.0f / (largest - smallest) : 1.0f;
    const float offset = stretch ? smallest : 0.0f;
    const float gamma = MP_UI_GetGamma();
    for (int y = first; y < end; ++y)
    {
        ReportEvery128(step, y, height, 0.4f);
        FIRGBF* line = Row(bitmap, height, y);
        // The extremes come from pixel means, so a single channel can lie below the smallest one.
        // It is raised to 0 because pow of a negative base would give NaN; channels above 1 are
        // not cut.
        for (int x = 0; x < width; ++x)
            for (float* v : {&line[x].red, &line[x].green, &line[x].blue})
                *v = std::pow(std::max(0.0f, (*v - offset) * s), gamma);
    }
    ReportProgress(step, 0.8f);
    return MP_SUCCESS;
}

// The slope is flattest at x = 0.5 with 0.1 and reaches 0.8 at both ends of the slider. For x in
// 0..1 the shift stays positive, so the denominators exceed 1. Null outputs are skipped.
void MP_SigmoidParameters(float x, float* p, float* q, float* low, float* high)
{
    const float steep = std::fabs(x - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float shift = 1.732f - 1.722f * x;
    if (p) *p = steep;
    if (q) *q = shift;
    if (low) *low = 1.0f / (std::exp(5.0f * steep) * shift + 1.0f);
    if (high) *high = 1.0f / (std::exp(-5.0f * steep) * shift + 1.0f);
}

int MP_DrawHDRWeightCurve(std::uint32_t* canvas, int width, int height, int stride, float x)
{
    if (!canvas) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || stride < width) return MP_SUCCESS;
    auto at = [&](int px, int py) -> std::uint32_t&
    { return canvas[static_cast<std::size_t>(py) * stride + px]; };
    // The colour's own top byte is replaced by full opacity.
    const std::uint32_t background =
        0xFF000000u | (static_cast<std::uint32_t>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int y = 0; y < height; ++y)
        std::fill_n(&at(0, y), width, background);
    // The curve's columns are spread over width - 1 steps; one column has no step.
    if (width < 2) return MP_SUCCESS;

    constexpr std::uint32_t grid = 0xFF808080u;
    for (int i = 0; i <= 4; ++i)
    {
        // For a height of 101 the lines fall on rows 100, 75, 50, 25 and 0. Setting every second
        // pixel makes them dotted.
        const int row = static_cast<int>(static_cast<float>(height - 1) - i * (height - 1) * 0.25f);
        for (int px = 0; px < width; px += 2)
            at(px, row) = grid;
        const int col = static_cast<int>(i * (width - 1) * 0.25f);
        for (int py = 0; py < height; py += 2)
            at(col, py) = grid;
    }

    float p = 0.0f, q = 0.0f, low = 0.0f, high = 0.0f;
    MP_SigmoidParameters(x, &p, &q, &low, &high);
    for (int i = 0; i < width; ++i)
    {
        // Spreads the columns over -5..5, the interval whose end values are low and high.
        const float m = static_cast<float>(i) / static_cast<float>(width - 1) * 10.0f - 5.0f;
        const float t = 1.0f / (std::exp(-p * m) * q + 1.0f);
        // Rescales the curve to 0..1 across the canvas. The slope is at least 0.1, so high is
        // above low.
        const float rel = (t - low) / (high - low);
        int u = static_cast<int>(static_cast<float>(height) * rel);
        u = std::min(u, height);
        // The leftmost column has a relative height of 0 and gets no bar.
        if (u <= 0) continue;
        // The bar's grey rises from left to right: column 50 of 100 gives 127, which the
        // multiplication copies into red, green and blue. Bars are drawn last and cover the grid.
        const std::uint32_t v =
            static_cast<std::uint32_t>(static_cast<float>(i) / static_cast<float>(width) * 255.0f);
        for (int py = height - u; py < height; ++py)
            at(i, py) = 0xFF000000u + v * 0x010101u;
    }
    return MP_SUCCESS;
}
