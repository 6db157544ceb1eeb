/*
 * Measures the brightness and white balance of RGB48 images, averages thumbnail borders and
 * mirrors images in place. The RGB48 measurements turn their float sizes into a Size, answer a
 * neutral value when there are no pixels and otherwise walk the rows; the luminance ones take the
 * engine's weights from Weights. SumRows does the exact integer summing for both the
 * single-threaded and the threaded mean. MP_UI_CalcWhitePoint chooses between the temperature
 * formula and the picture's own white value. The two mirrors share one driver, which hands a row
 * function and a row count to the engine's stripes.
 */
#include "engine/image/measure.h"

#include "engine/core/settings.h"
#include "engine/core/task.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

namespace
{
using u16 = std::uint16_t;

// Sizes are truncated, so a width of 0.9 becomes 0 and counts as empty. Row multiplies in size_t,
// so the offset into a large image does not overflow an int.
struct Size
{
    int w;
    int h;
    Size(float width, float height) : w(static_cast<int>(width)), h(static_cast<int>(height)) {}
    bool Empty() const { return w <= 0 || h <= 0; }
    const u16* Row(const u16* image, int y) const { return image + static_cast<std::size_t>(y) * w * 3; }
};

// Reads the weights once on construction, so one measurement uses the same set for all its pixels.
struct Weights
{
    float r, g, b;
    Weights() { MP_UI_GetLuminanceWeights(&r, &g, &b); }
};

// Not-a-number passes through unchanged, since both comparisons fail.
float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Per-channel sums of rows [y0, y1) in exact integers, so any split of the rows gives the same total.
struct ChannelSums
{
    // 64 bits hold about 1.4 x 10^14 full samples of 65535 per channel.
    std::int64_t r = 0, g = 0, b = 0;
};

ChannelSums SumRows(const u16* image, const Size& s, int y0, int y1)
{
    ChannelSums total;
    for (int y = y0; y < y1; ++y)
    {
        const u16* p = s.Row(image, y);
        std::int64_t r = 0, g = 0, b = 0;
        for (int x = 0; x < s.w; ++x, p += 3)
        {
            r += p[0];
            g += p[1];
            b += p[2];
        }
        total.r += r;
        total.g += g;
        total.b += b;
    }
    return total;
}

// Integer addition is associative: the tasks may add their stripes in any order.
struct MeanTask
{
    const u16* image;
    Size size;
    std::atomic<std::int64_t> r{0}, g{0}, b{0};
};
} // namespace

float MP_UI_GetAverageLuminance(float width, float height, const std::uint16_t* image)
{
    const Size s(width, height);
    if (!image || s.Empty()) return 0.0f;
    const Weights wt;
    // Weights in 8 bits, truncated: 0.25, 0.5 and 0.25 become 64, 128 and 64, and a white pixel
    // then gives (256 * 65535) >> 8 = 65535.
    const int wr = static_cast<int>(wt.r * 256.0f);
    const int wg = static_cast<int>(wt.g * 256.0f);
    const int wb = static_cast<int>(wt.b * 256.0f);
    float total = 0.0f;
    int samples = 0;
    for (int y = 0; y < s.h; y += 4)
    {
        const u16* row = s.Row(image, y);
        int sum = 0;
        for (int x = 0; x < s.w; x += 4, ++samples)
        {
            const u16* p = row + x * 3;
            sum += (wr * p[0] + wg * p[1] + wb * p[2]) >> 8;
        }
        total += static_cast<float>(sum) / 65536.0f;
    }
    // Whole 4 x 4 blocks; an image smaller than one block divides by its samples instead.
    int blocks = (s.h >> 2) * (s.w >> 2);
    if (blocks == 0) blocks = samples;
    return Clamp01(total / static_cast<float>(blocks));
}

float MP_UI_GetMeanLuminance(float width, float height, const std::uint16_t* image)
{
    const Size s(width, height);
    if (!image || s.Empty()) return 0.0f;
    const Weights wt;
    float total = 0.0f;
    // Up to 29999 columns, each row is summed in exact integers and rounding enters once per row.
    // Wider images add pixel by pixel to one float total, which is scaled to 0..1 after the loop.
    if (s.w <= 29999)
    {
        for (int y = 0; y < s.h; ++y)
        {
            const ChannelSums row = SumRows(image, s, y, y + 1);
            total += wt.r * static_cast<float>(row.r) / 65535.0f +
                     wt.g * static_cast<float>(row.g) / 65535.0f +
                     wt.b * static_cast<float>(row.b) / 65535.0f;
        }
    }
    else
    {
        for (int y = 0; y < s.h; ++y)
        {
            const u16* p = s.Row(image, y);
            for (int x = 0; x < s.w; ++x, p += 3)
                total += wt.r * p[0] + wt.g * p[1] + wt.b * p[2];
        }
        total *= 1.0f / 65535.0f;
    }
    return Clamp01(total / (static_cast<float>(s.w) * static_cast<float>(s.h)));
}

float MP_MT_GetMeanLuminance(float width, float height, const std::uint16_t* image)
{
    const Size s(width, height);
    if (!image || s.Empty()) return 0.0f;
    // The tasks reach this local through a pointer, so it must outlive the last stripe; the totals
    // are read only after MP_RunStripes returns.
    MeanTask data{image, s};
    TaskFuncParams tfp;
    tfp.task_data = &data;
    MP_RunStripes(
        [](TaskFuncParams t)
        {
            auto* d = static_cast<MeanTask*>(t.task_data);
            const ChannelSums part = SumRows(d->image, d->size, t.y_start, t.y_end);
            // Each stripe sums into a local first and touches the shared atomics just once per
            // channel.
            d->r += part.r;
            d->g += part.g;
            d->b += part.b;
        },
        tfp, 0, s.h);
    const Weights wt;
    // The weights are applied to the finished integer totals. Weighting inside the stripes would
    // round per stripe and make the result depend on the split.
    const double sum = wt.r * static_cast<double>(data.r) + wt.g * static_cast<double>(data.g) +
                       wt.b * static_cast<double>(data.b);
    return Clamp01(static_cast<float>(sum / 65535.0 / (static_cast<double>(s.w) * s.h)));
}

float MP_GetMidtoneWeightedLuminance(float width, float height, const std::uint16_t* image)
{
    const Size s(width, height);
    if (!image || s.Empty()) return 0.0f;
    const Weights wt;
    double sumWL = 0.0;
    double sumW = 0.0;
    for (int y = 0; y < s.h; ++y)
    {
        const u16* p = s.Row(image, y);
        for (int x = 0; x < s.w; ++x, p += 3)
        {
            // L = 0.5 weighs 1, L = 0.25 weighs sqrt(0.5), about 0.71, and L = 0 or 1 weighs 0.
            const float l = (wt.r * p[0] + wt.g * p[1] + wt.b * p[2]) / 65535.0f;
            // Weights summing a hair above 1 must not take the root of a negative number.
            const float w = std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - l)));
            sumWL += w * l;
            sumW += w;
        }
    }
    // The floor of 0.001 avoids dividing by zero when no pixel has any weight; the answer is then
    // 0.
    return Clamp01(static_cast<float>(sumWL / std::max(sumW, 0.001)));
}

void MP_GetLuminanceRange(float width, float height, const std::uint16_t* image, float* min, float* max)
{
    const Size s(width, height);
    float lo = 0.0f;
    float hi = 1.0f;
    if (image && !s.Empty())
    {
        const Weights wt;
        // Weights in 14 bits keep the pixel sum in an int: with a weight total of 16384, white
        // gives 65535 * 16384 = 1073725440, which is also the divisor that maps the range back to
        // 0..1.
        const int wr = static_cast<int>(wt.r * 16384.0f);
        const int wg = static_cast<int>(wt.g * 16384.0f);
        const int wb = static_cast<int>(wt.b * 16384.0f);
        int mn = INT_MAX;
        int mx = 0;
        for (int y = 0; y < s.h; ++y)
        {
            const u16* p = s.Row(image, y);
            for (int x = 0; x < s.w; ++x, p += 3)
            {
                const int l = wr * p[0] + wg * p[1] + wb * p[2];
                mn = std::min(mn, l);
                mx = std::max(mx, l);
            }
        }
        lo = static_cast<float>(mn) / 1073725440.0f;
        hi = static_cast<float>(mx) / 1073725440.0f;
    }
    if (min) *min = lo;
    if (max) *max = hi;
}

void MP_UI_CalcThumbnailColorStats(int width, int height, const std::uint32_t* pixels, unsigned char* r,
                                   unsigned char* g, unsigned char* b)
{
    int sr = 0, sg = 0, sb = 0, n = 0;
    if (pixels && width > 0 && height > 0)
    {
        // A band is 1/25 of the side, at most 10 pixels, so a 200 x 100 picture has 4 rows at the
        // top and bottom and 8 columns at the left and right. A side below 25 gives no band.
        const int bandRows = std::max(0, std::min(10, height / 25));
        const int bandCols = std::max(0, std::min(10, width / 25));
        auto add = [&](int x, int y)
        {
            const std::uint32_t px = pixels[static_cast<std::size_t>(y) * width + x];
            sr += (px >> 16) & 255;
            sg += (px >> 8) & 255;
            sb += px & 255;
            ++n;
        };
        // Both passes take every 4th pixel along the border. They overlap in the corners, where a
        // pixel can count twice.
        for (int k = 0; k < bandRows; ++k)
            for (int x = 0; x < width; x += 4)
            {
                add(x, k);
                add(x, height - 1 - k);
            }
        for (int k = 0; k < bandCols; ++k)
            for (int y = 0; y < height; y += 4)
            {
                add(k, y);
                add(width - 1 - k, y);
            }
    }
    const auto average = [&](int sum) { return static_cast<unsigned char>(n > 0 ? sum / n : 128); };
    if (r) *r = average(sr);
    if (g) *g = average(sg);
    if (b) *b = average(sb);
}

void MP_ColorTemperatureToRGB(float kelvin, float* r, float* g, float* b)
{
    // Fits each channel on a 0..255 scale by a power or a logarithm of the temperature. At 6500 K
    // red comes to 255.05 and blue to 256.2, both cut to 255, and green to 254.7, so the result is
    // nearly neutral white.
    const float p = std::pow(kelvin, -1.5f);
    const float q = std::log(kelvin);
    float cr = kelvin >= 800.0f ? p * 56100000.0f + 148.0f : q * 36.09f - 2204.0f;
    float cg = kelvin > 6500.0f ? p * 35200000.0f + 184.0f : q * 100.04f - 623.6f;
    float cb = q * 194.18f - 1448.6f;
    const auto out = [](float v, float* to)
    {
        // Not-a-number (a temperature of 0 or below) counts as no light in that channel.
        v = v >= 0.0f ? std::min(v, 255.0f) : 0.0f;
        // Squaring approximates the step from display values to linear light: 127.5 becomes 0.25.
        if (to) *to = (v / 255.0f) * (v / 255.0f);
    };
    out(cr, r);
    out(cg, g);
    out(cb, b);
}

void MP_GetWhiteValueFromPicture(float width, float height, const std::uint16_t* image, float* r, float* g,
                                 float* b)
{
    const Size s(width, height);
    float tr = 0.0f, tg = 0.0f, tb = 0.0f;
    int n = 0;
    if (image && !s.Empty())
    {
        for (int y = 0; y < s.h; y += 4)
        {
            const u16* row = s.Row(image, y);
            int sr = 0, sg = 0, sb = 0;
            // The last four columns are not sampled, so a picture up to 4 pixels wide has no
            // sample and answers neutral white.
            for (int x = 0; x < s.w - 4; x += 4, ++n)
            {
                sr += row[x * 3];
                sg += row[x * 3 + 1];
                sb += row[x * 3 + 2];
            }
            // Sums stay integers within a row and become float once per row.
            tr += static_cast<float>(sr);
            tg += static_cast<float>(sg);
            tb += static_cast<float>(sb);
        }
    }
    // Without a sample the picture gives no cast: neutral white.
    const float vr = n > 0 ? tr / 65535.0f / static_cast<float>(n) : 1.0f;
    const float vg = n > 0 ? tg / 65535.0f / static_cast<float>(n) : 1.0f;
    const float vb = n > 0 ? tb / 65535.0f / static_cast<float>(n) : 1.0f;
    std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", vr, vg, vb);
    if (r) *r = vr;
    if (g) *g = vg;
    if (b) *b = vb;
}

void MP_UI_CalcWhitePoint(float kelvin, float width, float height, const std::uint16_t* image, float* r,
                          float* g, float* b)
{
    // 0 still takes the temperature path; only a negative value asks for the picture.
    if (kelvin >= 0.0f)
    {
        MP_ColorTemperatureToRGB(kelvin, r, g, b);
        return;
    }
    // Locals receive the values, so the squares can be formed even when the caller passes null for
    // some outputs.
    float vr = 0.0f, vg = 0.0f, vb = 0.0f;
    MP_GetWhiteValueFromPicture(width, height, image, &vr, &vg, &vb);
    if (r) *r = vr * vr;
    if (g) *g = vg * vg;
    if (b) *b = vb * vb;
}

namespace
{
// Shared by all stripes and only read by them; the pixels belong to the caller.
struct MirrorData
{
    u16* image;
    int w;
    int h;
};

void MirrorRows(TaskFuncParams t)
{
    const auto* d = static_cast<const MirrorData*>(t.task_data);
    // Abort is looked at once per stripe, so a stripe that has begun finishes its rows. After an
    // abort some stripes may be mirrored and others not.
    if (MP_UI_GetAbort()) return;
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        u16* row = d->image + static_cast<std::size_t>(y) * d->w * 3;
        // Going only to the middle swaps each pair once; a full pass would swap it back. With an
        // odd width the middle pixel stays.
        for (int x = 0; x < d->w / 2; ++x)
        {
            u16* a = row + x * 3;
            u16* b = row + (d->w - 1 - x) * 3;
            std::swap(a[0], b[0]);
            std::swap(a[1], b[1]);
            std::swap(a[2], b[2]);
        }
    }
}

// Swaps each row with its partner counted from the bottom. The row range must end at height / 2:
// partners then lie outside it, so no two stripes touch the same row.
void SwapRows(TaskFuncParams t)
{
    const auto* d = static_cast<const MirrorData*>(t.task_data);
    if (MP_UI_GetAbort()) return;
    const std::size_t rowLen = static_cast<std::size_t>(d->w) * 3;
    for (int y = t.y_start; y < t.y_end; ++y)
        std::swap_ranges(d->image + y * rowLen, d->image + (y + 1) * rowLen,
                         d->image + (d->h - 1 - y) * rowLen);
}

void Mirror(MP_TaskFunc func, std::uint16_t* image, int width, int height, int rows)
{
    if (!image || width <= 0 || height <= 0) return;
    MirrorData data{image, width, height};
    TaskFuncParams tfp;
    tfp.task_data = &data;
    MP_RunStripes(func, tfp, 0, rows);
}
} // namespace

void MP_MT_MirrorHorizontal(std::uint16_t* image, int width, int height)
{
    Mirror(MirrorRows, image, width, height, height);
}

void MP_MT_MirrorVertical(std::uint16_t* image, int width, int height)
{
    // Half the rows are enough, as each swap settles two. With height 5, rows 0 and 1 trade with 4
    // and 3, and row 2 stays.
    Mirror(SwapRows, image, width, height, height / 2);
}
