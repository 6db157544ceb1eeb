/*
 * Turns an RGB48 image into a Grey16 map of local detail in two stages. The first fills a plane in
 * the scratch buffer, either luminance or running sums of a per-pixel contrast; the second
 * averages that plane over a disc around the pixel, scales the result and subtracts a threshold.
 * MapAtScale ties the stages together through a Ctx that the stripe tasks read. The second stage
 * reads rows filled by other stripes, so the first must be complete before it starts. Single runs
 * this once, Pyramid at three sizes; the box blur at the end does not use these stages.
 */
#include "engine/hdr/focus.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/resample.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace
{
// Lin compares the pixel with the mean of its disc, while Lum averages the distances to the pixel:
// for a pixel of 100 in a disc of 50, 100 and 150, Lin sees 0 and Lum 100 / 3. The other members
// average a contrast computed beforehand from adjacent pixels.
enum class Measure
{
    Lin,
    Lum,
    Cubic,  // mce: cubic colour-sum contrast
    Square, // mse: colour RMS contrast
    Mean,   // var: colour mean absolute contrast
    Luma,   // rgb: luminance deviation
};

// Shared by the stripes of both stages, which write only to the rows they were given. It owns none
// of its pointers and lives on the stack of MapAtScale, so no task may outlive that call.
struct Ctx
{
    Measure measure = Measure::Lin;
    int width = 0;
    int height = 0;
    const std::uint16_t* src = nullptr;
    std::uint16_t* dst = nullptr;
    MP_HDRDisc disc{};
    float weight = 0.0f;
    float threshold = 0.0f;
    MP_HDRLuminance lum;
    // Stays null for the contrast measures, which is why MeanMeasure tests it before reading the
    // centre value.
    std::uint16_t* luminance = nullptr; // lin, lum
    float* contrast = nullptr;          // measure members
    double* runs = nullptr;             // per row: sum of the contrast values up to and including x

    explicit Ctx(const Params* p) : lum(p, 16384.0f) {}
    // y is widened before the product, so that large images do not overflow int.
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

const Ctx& C(const TaskFuncParams& t)
{
    return *static_cast<const Ctx*>(t.task_data);
}

inline int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

void LuminanceRows(TaskFuncParams t)
{
    const Ctx& c = C(t);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
            c.luminance[c.Index(x, y)] = static_cast<std::uint16_t>(c.lum(c.src + 3 * c.Index(x, y)));
}

// Neighbour coordinates are clamped at the border, so edge pixels are repeated there and the
// divisors below stay fixed.
float ContrastAt(const Ctx& c, int x, int y)
{
    const std::uint16_t* s = c.src + 3 * c.Index(x, y);
    const int xl = x > 0 ? x - 1 : 0, xr = x + 1 < c.width ? x + 1 : c.width - 1;
    const int yu = y > 0 ? y - 1 : 0, yd = y + 1 < c.height ? y + 1 : c.height - 1;
    if (c.measure == Measure::Cubic)
    {
        const int u = s[0] + s[1] + s[2];
        float cubes = 0.0f;
        for (const int ny : {yu, y, yd})
            for (const int nx : {xl, x, xr})
            {
                if (nx == x && ny == y) continue;
                const std::uint16_t* o = c.src + 3 * c.Index(nx, ny);
                // Colour sums differ by at most 3 * 65535, so a stays within about 0..1.
                const float a = static_cast<float>(std::abs(o[0] + o[1] + o[2] - u)) / 65535.0f * 0.33333f;
                cubes += a * a * a;
            }
        // Root of the mean cube over eight neighbours: if each colour sum differs by 65535, a is
        // 0.33333, the mean cube about 0.037 and the result about 0.19.
        return std::sqrt(cubes * 0.125f);
    }
    const std::size_t nb[4] = {c.Index(xl, y), c.Index(xr, y), c.Index(x, yu), c.Index(x, yd)};
    if (c.measure == Measure::Luma)
    {
        int l[5] = {c.lum(s), 0, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            l[i + 1] = c.lum(c.src + 3 * nb[i]);
        // With a centre of 1000 and four neighbours of 500 the mean is 600 and dev is 400 + 4 *
        // 100 = 800, which gives 160 / 65535.
        const int mean = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
        int dev = 0;
        for (const int v : l)
            dev += std::abs(v - mean);
        return static_cast<float>(dev) / 65535.0f / 5.0f;
    }
    float sum = 0.0f;
    for (const std::size_t n : nb)
        for (int ch = 0; ch < 3; ++ch)
        {
            const float d = static_cast<float>(c.src[3 * n + ch] - s[ch]) / 65535.0f;
            sum += c.measure == Measure::Square ? d * d : std::fabs(d);
        }
    // Twelve is four neighbours times three channels. A single difference of 0.6 among zeros gives
    // about 0.17 for Square but 0.05 for Mean, so Square favours isolated strong edges.
    return c.measure == Measure::Square ? std::sqrt(sum / 12.0f) : sum / 12.0f;
}

// Contrast values of a row and their running sums, so that a disc row costs two look-ups.
void ContrastRows(TaskFuncParams t)
{
    const Ctx& c = C(t);
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        // The sum restarts in each row, so stripes do not depend on one another. It is a double
        // because MeanMeasure subtracts two sums that can be large and close together.
        double run = 0.0;
        for (int x = 0; x < c.width; ++x)
        {
            const float v = ContrastAt(c, x, y);
            c.contrast[c.Index(x, y)] = v;
            run += v;
            c.runs[c.Index(x, y)] = run;
        }
    }
}

// Averages over the part of the disc that lies inside the image. Only those pixels are counted, so
// the mean is not darkened near the border.
float MeanMeasure(const Ctx& c, int x, int y)
{
    const MP_HDRDisc& d = c.disc;
    const int l0 = c.luminance ? c.luminance[c.Index(x, y)] : 0;
    std::int64_t isum = 0;
    double fsum = 0.0;
    std::int64_t count = 0;
    for (int ky = d.RowFirst(y); ky <= d.RowLast(y); ++ky)
    {
        const int first = x + d.ColFirst(ky, x), last = x + d.ColLast(ky, x);
        // A row with an empty range must add neither to the count nor to the sums.
        if (last < first) continue;
        const std::size_t row = c.Index(0, y + ky);
        count += last - first + 1;
        switch (c.measure)
        {
        case Measure::Lin:
            for (int i = first; i <= last; ++i)
                isum += c.luminance[row + i];
            break;
        case Measure::Lum:
            for (int i = first; i <= last; ++i)
                isum += std::abs(l0 - c.luminance[row + i]);
            break;
        default:
            // The sum over columns 2..4 is runs[4] - runs[1]; a range that starts at column 0 has
            // nothing to subtract.
            fsum += c.runs[row + last] - (first > 0 ? c.runs[row + first - 1] : 0.0);
            break;
        }
    }
    if (count == 0) return 0.0f;
    switch (c.measure)
    {
    case Measure::Lin:
        // Equals the distance between the pixel and the disc mean without rounding that mean
        // first: for l0 = 1000, three pixels and a sum of 2400 it is |3000 - 2400| / 3 = 200,
        // before scaling to 0..1.
        return static_cast<float>(std::llabs(l0 * count - isum)) / static_cast<float>(count) / 65535.0f;
    case Measure::Lum:
        return static_cast<float>(isum) / static_cast<float>(count) / 65535.0f;
    default:
        return static_cast<float>(fsum / static_cast<double>(count));
    }
}

void MapRows(TaskFuncParams t)
{
    const Ctx& c = C(t);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
            c.dst[c.Index(x, y)] = MP_HDROut(MP_HDRClamp(c.weight * MeanMeasure(c, x, y) - c.threshold));
}

bool IsLuminance(Measure m)
{
    return m == Measure::Lin || m == Measure::Lum;
}

// Must cover the layout MapAtScale places in the scratch buffer: one 16-bit value, or a double and
// a float, which take 12 of the 16 bytes.
int PlaneBytes(Measure m)
{
    return IsLuminance(m) ? 2 : 16;
}

// One sharpness map of a w x h image into `dst` with the planes in `scratch` (PlaneBytes per pixel).
bool MapAtScale(Measure m, int w, int h, const std::uint16_t* src, std::uint16_t* dst, const Params* p,
                const MP_HDRMapValues& v, float threshold, void* scratch)
{
    Ctx c(p);
    c.measure = m;
    c.width = w;
    c.height = h;
    c.src = src;
    c.dst = dst;
    // The disc is clipped to the size of this level, but k is the same at every scale, so on a
    // quarter-size level it spans about four times the distance in the original image.
    c.disc = MP_HDRMakeDisc(v.k, w, h, p);
    c.weight = v.weight;
    c.threshold = threshold;
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    if (IsLuminance(m))
        c.luminance = static_cast<std::uint16_t*>(scratch);
    else
    {
        // The doubles come first, so the floats behind them are aligned for any pixel count.
        c.runs = static_cast<double*>(scratch);
        c.contrast = reinterpret_cast<float*>(c.runs + pixels);
    }
    TaskFuncParams t;
    // The cast only satisfies the type of the field; the tasks of this file read their values
    // through the Ctx.
    t.params = const_cast<Params*>(p);
    t.task_data = &c;
    // After an abort the planes may be partly filled, so the short circuit keeps MapRows from
    // reading them.
    return MP_HDRRunPlane(IsLuminance(m) ? LuminanceRows : ContrastRows, t, h) &&
           MP_HDRRunRows(MapRows, t, w, h);
}

struct ThresholdRow
{
    float factor;
    float exponent;
};

// The factor is multiplied by the slider value, and the exponent sets how fast the threshold falls
// with image size. Lin has exponent 0 and does not depend on the size.
ThresholdRow ThresholdOf(Measure m)
{
    switch (m)
    {
    case Measure::Lin:
        return {0.13f, 0.0f};
    case Measure::Lum:
        return {0.29f, 0.01f};
    case Measure::Cubic:
        return {0.5f * 0.14f, 0.08f};
    case Measure::Square:
        return {0.5f * 0.27f, 0.08f};
    case Measure::Mean:
        return {0.5f * 0.4f, 0.08f};
    case Measure::Luma:
        return {0.5f * 0.72f, 0.08f};
    }
    return {0.0f, 0.0f};
}

float Threshold(Measure m, const Params* p, int w, int h)
{
    const ThresholdRow row = ThresholdOf(m);
    return MP_FocusThreshold(row.factor * p->p[3][0], row.exponent, w, h);
}

int Single(Measure m, int w, int h, const std::uint16_t* src, std::uint16_t* dst, Params* p)
{
    if (!src || !dst || !p) return MP_ZEROPOINTER;
    // An empty image counts as success and requests no buffer.
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    void* scratch = MP_GetScratchBuffer(static_cast<std::uint64_t>(w) * h * PlaneBytes(m));
    if (!scratch) return MP_OUTOFMEMORY;
    const MP_HDRMapValues v = MP_HDRMapDerive(p);
    return MP_HDRResult(MapAtScale(m, w, h, src, dst, p, v, Threshold(m, p, w, h), scratch));
}

// The map averaged over the scales 1, 0.5 and 0.25; a level keeps at least one pixel per side.
int Pyramid(Measure m, int w, int h, const std::uint16_t* src, std::uint16_t* dst, Params* p)
{
    if (!src || !dst || !p) return MP_ZEROPOINTER;
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    void* scratch = MP_GetScratchBuffer(static_cast<std::uint64_t>(pixels) * PlaneBytes(m));
    // Four values per pixel hold the reduced RGB image and, behind it, its one-channel map. A
    // level is never larger than the source, so both fit.
    std::unique_ptr<std::uint16_t[]> image(new (std::nothrow) std::uint16_t[pixels * 4]);
    // Starts at zero. Three maps can add up to 196605, which needs more than 16 bits.
    std::unique_ptr<std::uint32_t[]> sums(new (std::nothrow) std::uint32_t[pixels]());
    if (!scratch || !image || !sums) return MP_OUTOFMEMORY;
    const MP_HDRMapValues v = MP_HDRMapDerive(p);
    // Derived from the full size once, so that the reduced levels are held to the same threshold.
    const float threshold = Threshold(m, p, w, h);
    for (const float f : {1.0f, 0.5f, 0.25f})
    {
        bool done = true;
        if (f == 1.0f)
            done = MapAtScale(m, w, h, src, dst, p, v, threshold, scratch);
        else
        {
            // A width of 101 gives 50 and then 25; a width of 3 would give 0 at a quarter, hence
            // the lower bound of 1.
            const int rw = std::max(1, static_cast<int>(static_cast<float>(w) * f));
            const int rh = std::max(1, static_cast<int>(static_cast<float>(h) * f));
            std::uint16_t* map = image.get() + static_cast<std::size_t>(rw) * rh * 3;
            if (MP_MT_ScaleImage(float(rw), float(rh), float(rw), float(w), float(h), 0.0f, 0.0f, float(w),
                                 float(h), src, image.get()) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
            done = MapAtScale(m, rw, rh, image.get(), map, p, v, threshold, scratch);
            if (done && MP_MT_ScaleRegionGrey16(float(w), float(h), float(w), float(rw), float(rh), 0.0f,
                                                0.0f, float(rw), float(rh), map, dst) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
        }
        if (!done) return MP_ABORTED;
        // The next level overwrites dst, so its values have to be added up here first.
        for (std::size_t i = 0; i < pixels; ++i)
            sums[i] += dst[i];
    }
    for (std::size_t i = 0; i < pixels; ++i)
        dst[i] = static_cast<std::uint16_t>(sums[i] / 3);
    return MP_SUCCESS;
}

// The fixed-point mean of the 2r values at offsets -r + 1 .. r of a line of n values `stride` apart.
void BlurLine(const std::uint16_t* in, std::uint16_t* out, int n, std::ptrdiff_t stride, int r, bool wrap)
{
    // The mean is a multiplication by 65536 / (2r), which requires r >= 1. For r = 2 the factor is
    // 16384; four values of 25600 sum to 102400, then 400 * 16384 >> 8 is 25600 again.
    const std::int64_t factor = 65536 / (2 * r);
    auto at = [&](int i)
    {
        if (wrap)
            i = ((i % n) + n) % n;
        else
            i = Clamp(i, 0, n - 1);
        return static_cast<std::int64_t>(in[i * stride]);
    };
    std::int64_t sum = 0;
    for (int o = -r + 1; o <= r; ++o)
        sum += at(o);
    for (int i = 0; i < n; ++i)
    {
        out[i * stride] = static_cast<std::uint16_t>(((sum >> 8) * factor) >> 8);
        // Slides the window one step, so the cost per pixel does not depend on r. It reads values
        // behind i again, so in and out must not be the same line.
        sum += at(i + r + 1) - at(i - r + 1);
    }
}
} // namespace

// At 16 megapixels a = 0.07 with e = 0.08 drops to about 0.056. The pixel count is formed in 64
// bits.
float MP_FocusThreshold(float a, float e, int width, int height)
{
    const float mp = static_cast<float>(static_cast<std::int64_t>(width) * height) / 1000000.0f;
    return mp > 1.0f ? a / std::pow(mp, e) : a;
}

// Builds each definition from the same head macro that declares it, so the signatures cannot drift
// apart.
#define MP_FOCUS_RUN(name, kind, form)                                                                       \
    MP_HDR_MAP_HEAD(name)                                                                                    \
    {                                                                                                        \
        return form(Measure::kind, width, height, source, destination, params);                              \
    }

MP_FOCUS_RUN(MP_calcPixelHDRfocusstacklin, Lin, Single)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstacklum, Lum, Single)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackmce, Cubic, Single)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackmse, Square, Single)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackvar, Mean, Single)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackrgb, Luma, Single)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackpyramidmce, Cubic, Pyramid)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackpyramidmse, Square, Pyramid)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackpyramidvar, Mean, Pyramid)
MP_FOCUS_RUN(MP_calcPixelHDRfocusstackpyramidrgb, Luma, Pyramid)

int MP_calcPixelHDRlinBlurHorVer(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    // The negated comparison also catches NaN, and it keeps the divisor of the radius at 1 or
    // more. The destination is left unwritten.
    if (width <= 0 || height <= 0 || !(params->p[1][0] >= 1.0f)) return MP_SUCCESS;
    const int passes = MP_HDRLevel(params->p[1][0]);
    // Values of 10 and 3 give three passes of radius 3.
    int r = MP_HDRLevel(params->p[0][0] / params->p[1][0]);
    if (r < 1) return MP_SUCCESS;
    // A line of one pixel still averages it with itself rather than dividing by zero.
    if (r >= width) r = width > 1 ? width - 1 : 1;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::unique_ptr<std::uint16_t[]> temporary(new (std::nothrow) std::uint16_t[pixels]);
    if (!temporary) return MP_OUTOFMEMORY;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int pass = 0; pass < passes; ++pass)
    {
        // Rows must be finished before columns, because a column reads the temporary plane over
        // the full height. Only rows may wrap.
        for (int y = 0; y < height; ++y)
            BlurLine(source + static_cast<std::size_t>(y) * width,
                     temporary.get() + static_cast<std::size_t>(y) * width, width, 1, r, wrap);
        for (int x = 0; x < width; ++x)
            BlurLine(temporary.get() + x, destination + x, height, width, r, false);
    }
    return MP_SUCCESS;
}
