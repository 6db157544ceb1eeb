#include "engine/smooth/soft.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/lut.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/image/curve_tasks.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Context slots of the family.
enum Slot
{
    kStrength, // the signed strength: its sign chooses the guide's orientation
    kAmount,   // |strength|, the gain amount
    kLeft,     // border values of the border light, already on the 15-bit scale
    kRight,
    kTop,
    kBottom,
    kScreen, // screen amount of the luminance contrast
};

// 16-bit samples are read as floats with MP_LoadSamples (x 65537 / 2^32); guide samples and
// pre-filter weights by this factor, just below 1 / 32767.
constexpr float kGuideUnit = 32769.0f / 1073741824.0f;
// Pre-filter flags that choose a weight power; without one the weight buffer stays unwritten.
constexpr int kPreFilterPowerBits = 0xf00;

using Buffer = std::unique_ptr<std::uint16_t, decltype(&std::free)>;

Buffer Allocate(std::size_t samples)
{
    // An empty image still gets a buffer, so that it is not taken for a failed allocation.
    return Buffer(
        static_cast<std::uint16_t*>(std::malloc((samples > 0 ? samples : 1) * sizeof(std::uint16_t))),
        &std::free);
}

std::size_t PixelsOf(int width, int height)
{
    return static_cast<std::size_t>(width > 0 ? width : 0) *
           static_cast<std::size_t>(height > 0 ? height : 0);
}

float Overlay(float x, float l)
{
    return x < 0.5f ? 2.0f * x * l : 1.0f - 2.0f * (1.0f - x) * (1.0f - l);
}

// a O / (X + 0.001) + 1 - a, the quotient rounded to float first, held at 0 or above.
float OverlayGain(float a, float x, float l)
{
    const float q = Overlay(x, l) / (x + 0.001f);
    const float g = a * q + (1.0f - a);
    return g > 0.0f ? g : 0.0f;
}

float CurveAt(float x)
{
    return MP_SharedCurveTable[MP_LevelOf(x * 65535.0f)];
}

// The pixel's luminance by the record's weights or, when the pre-filter weights are in use, by
// its own three weights.
float PixelLuminance(const MP_TaskContext& c, const Params* p, std::size_t pixel, MP_RGBf v)
{
    if (!c.weights) return p->lumr * v.r + p->lumg * v.g + p->lumb * v.b;
    const std::uint16_t* w = c.weights + pixel * 3;
    return w[0] * kGuideUnit * v.r + w[1] * kGuideUnit * v.g + w[2] * kGuideUnit * v.b;
}

float GuideAt(const MP_TaskContext& c, std::size_t sample)
{
    return static_cast<std::int16_t>(c.luminance[sample]) * kGuideUnit;
}

std::size_t PixelIndex(const MP_TaskContext& c, int x, int y)
{
    return static_cast<std::size_t>(y) * c.width + x;
}

// Curve index luminance and gain of one pixel.
struct PixelGain
{
    float x;
    float g;
};

// Heads whose one gain multiplies all three channels. H::Of gives the pixel's luminance and
// gain; with H::kFactorFast the fast variant scales the 16-bit samples by (1 - u) + u g, else it
// writes the generic variant's new colour.
template <class H> struct GainPoint
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool, MP_RGBf c0)
    {
        const PixelGain k = H::Of(c, p, PixelIndex(c, x, y), c0);
        const float u = CurveAt(k.x);
        const auto mix = [&](float v)
        {
            float t = k.g * v;
            t = t < 1.0f ? (t > 0.0f ? t : 0.0f) : 1.0f;
            return u * t + (1.0f - u) * v;
        };
        return {mix(c0.r), mix(c0.g), mix(c0.b)};
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        const MP_RGBf v = MP_LoadSamples(in);
        if constexpr (H::kFactorFast)
        {
            const PixelGain k = H::Of(c, p, PixelIndex(c, x, y), v);
            const float u = CurveAt(k.x);
            const float f = (1.0f - u) + u * k.g;
            for (int i = 0; i < 3; ++i)
                out[i] = MP_ClampToSample(static_cast<float>(in[i]) * f);
        }
        else
            MP_StoreSamples(out, Effect(c, p, x, y, wrap, v));
    }
};

struct SoftContrast
{
    static constexpr bool kFactorFast = true;
    static PixelGain Of(const MP_TaskContext& c, const Params* p, std::size_t i, MP_RGBf v)
    {
        const float x = PixelLuminance(c, p, i, v);
        return {x, OverlayGain(c.amount[kAmount], x, GuideAt(c, i))};
    }
};

struct SoftDetail
{
    static constexpr bool kFactorFast = true;
    static PixelGain Of(const MP_TaskContext& c, const Params* p, std::size_t i, MP_RGBf v)
    {
        const float x = PixelLuminance(c, p, i, v);
        const float q = x / (GuideAt(c, i) + 0.001f);
        const float d = c.amount[kStrength];
        // Negative for pixels far brighter than their surround when flattening.
        return {x, d * std::sqrt(q) + (1.0f - d)};
    }
};

struct SoftContour
{
    static constexpr bool kFactorFast = false;
    static PixelGain Of(const MP_TaskContext& c, const Params*, std::size_t i, MP_RGBf v)
    {
        const float x = (v.r + 2.0f * v.g + v.b) / 4.0f;
        return {x, OverlayGain(c.amount[kAmount], x, GuideAt(c, i))};
    }
};

struct SoftBorderlight
{
    static constexpr bool kFactorFast = true;
    static PixelGain Of(const MP_TaskContext& c, const Params*, std::size_t i, MP_RGBf v)
    {
        const float x = 0.33333f * (v.r + v.g + v.b);
        return {x, OverlayGain(c.amount[kAmount], x, GuideAt(c, i))};
    }
};

// Each channel against its own plane.
struct SoftRGBContrast
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const std::size_t i = PixelIndex(c, x, y), plane = PixelsOf(c.width, c.height);
        const float u = CurveAt(0.3333f * (c0.r + c0.g + c0.b));
        const float a = c.amount[kAmount];
        const auto channel = [&](float v, int k)
        {
            float t = OverlayGain(a, v, GuideAt(c, i + k * plane)) * v;
            t = t < 1.0f ? t : 1.0f;
            return u * t + (1.0f - u) * v;
        };
        return {channel(c0.r, 0), channel(c0.g, 1), channel(c0.b, 2)};
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// The soft contrast gain, a power tone curve on the gained colour and a screen blend with the
// pixel by the screen amount.
struct LuminanceContrast
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool, MP_RGBf c0)
    {
        const std::size_t i = PixelIndex(c, x, y);
        const float lx = PixelLuminance(c, p, i, c0);
        const float g = OverlayGain(c.amount[kAmount], lx, GuideAt(c, i));
        const float u = CurveAt(lx);
        const float m = c.amount[kScreen];
        const auto channel = [&](float v)
        {
            float t = g * v;
            t = t < 1.0f ? t : 1.0f;
            const float mc = MP_SharedPowerTable[MP_LevelOf(t * 65535.0f)] * u + (1.0f - u) * v;
            return m * (1.0f - (1.0f - mc) * (1.0f - v)) + (1.0f - m) * v;
        };
        return {channel(c0.r), channel(c0.g), channel(c0.b)};
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

template <class H> MP_RowVariants VariantsOf()
{
    constexpr MP_TaskFunc fast = MP_PointRows<H, false>;
    constexpr MP_TaskFunc generic = MP_PointRows<H, true>;
    return {fast, fast, generic, generic};
}

// The luminance guide, inverted for a negative strength when `Invert`.
template <bool Invert> void SoftLuminanceRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const Params* p = tfp.params;
    const bool inverted = Invert && c.amount[kStrength] < 0.0f;
    const std::int64_t wr = MP_SliderInt(p->lumr * 16384.0f, -65536, 65536);
    const std::int64_t wg = MP_SliderInt(p->lumg * 16384.0f, -65536, 65536);
    const std::int64_t wb = MP_SliderInt(p->lumb * 16384.0f, -65536, 65536);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const std::uint16_t* in = c.source + row * 3;
        const std::uint16_t* w = c.weights ? c.weights + row * 3 : nullptr;
        std::uint16_t* out = c.luminance + row;
        for (int x = 0; x < c.width; ++x, in += 3)
        {
            std::int64_t v;
            if (w)
            {
                v = (((w[0] * static_cast<std::int64_t>(in[0])) >> 1) +
                     ((w[1] * static_cast<std::int64_t>(in[1])) >> 1) +
                     ((w[2] * static_cast<std::int64_t>(in[2])) >> 1)) >>
                    15;
                w += 3;
            }
            else
                v = (wr * in[0] + wg * in[1] + wb * in[2]) >> 15;
            // Weights that sum above one (a record far outside its range) stay within 15 bits.
            v = v < 0 ? 0 : (v > 32767 ? 32767 : v);
            out[x] = static_cast<std::uint16_t>(inverted ? 32767 - v : v);
        }
    }
}

// How one head runs the family's phases.
struct SoftPlan
{
    MP_TaskFunc powerTable = nullptr; // before the curve, when the head has one
    MP_TaskFunc curveTable = MP_TaskFillGradationLUT2;
    MP_TaskFunc guideTask = nullptr;
    int planes = 1;
    int blurSize = 0; // the kernel size of all passes together
    int blurPasses = 2;
    bool wrapInPanorama = true;
    MP_RowVariants final{};
    int every = 8; // progress after final rounds 0, every, 2 every ...; 0 none
};

// The blur of one guide plane; a failing blur leaves the plane as it was.
void BlurPlane(const SoftPlan& plan, int width, int height, std::uint16_t* plane, std::uint16_t* temporary)
{
    if (plan.wrapInPanorama && MP_UI_GetPanoramaMode() != 0)
    {
        auto local = std::make_unique<Params>();
        local->p[0][0] = static_cast<float>(plan.blurSize);
        local->p[1][0] = static_cast<float>(plan.blurPasses);
        MP_BoxBlurGrey16WrapByParams(width, height, plane, plane, 2, 2, local.get());
    }
    else if (temporary)
        MP_MT_BoxBlurGrey16Tmp(plan.blurSize, plan.blurPasses, width, height, plane, plane, 2, 2, temporary);
    else
        MP_MT_BoxBlurGrey16(plan.blurSize, plan.blurPasses, width, height, plane, plane, 2, 2);
}

// The guide plane of a one-plane head. While a mirror holds the picture, the head reads its input
// there and the plane takes the last third of the picture's own memory, so a masked look part
// needs no extra plane for it; otherwise the plane is a block of its own.
struct GuidePlane
{
    Buffer own{nullptr, &std::free};
    std::uint16_t* plane = nullptr;
    const std::uint16_t* mirror = nullptr;
};

GuidePlane TakeGuidePlane(std::uint16_t* picture, int width, int height)
{
    GuidePlane g;
    const std::size_t pixels = PixelsOf(width, height);
    g.mirror = pixels > 0 ? MP_PictureMirror(picture, width, height) : nullptr;
    if (g.mirror)
        g.plane = picture + 2 * pixels;
    else
    {
        g.own = Allocate(pixels);
        g.plane = g.own.get();
    }
    return g;
}

} // namespace

bool MP_RunRowsOverTailPlane(const MP_RowVariants& tasks, bool generic, TaskFuncParams tfp, int width,
                             int height, int every)
{
    const int stripes = MP_UI_GetThreadCount() > 0 ? MP_UI_GetThreadCount() : 1;
    int done = 0;
    while (done < height)
    {
        const int end = done >= height - 1 ? height : std::min(height - 1, (done + 2 * height) / 3);
        const bool wrap = MP_UI_GetPanoramaMode() != 0;
        const MP_TaskFunc task =
            generic ? (wrap ? tasks.genericWrap : tasks.generic) : (wrap ? tasks.fastWrap : tasks.fast);
        tfp.x_start = 0;
        tfp.x_end = width;
        for (int j = 0; j < stripes; ++j)
        {
            tfp.y_start = done + static_cast<int>(static_cast<std::int64_t>(end - done) * j / stripes);
            tfp.y_end = done + static_cast<int>(static_cast<std::int64_t>(end - done) * (j + 1) / stripes);
            if (tfp.y_end > tfp.y_start) MP_StartTask(task, tfp);
        }
        MP_WaitForAllTasks();
        if (MP_UI_GetAbort()) return false;
        if (every > 0) MP_ReportOperationProgress(static_cast<float>(end) / static_cast<float>(height));
        done = end;
    }
    return true;
}

namespace
{

// Geometry sets, tables, guide, blur and final rows of a head whose context holds its image,
// guide and (optional) weights. With a mirror the context reads the mirror, the guide is the
// picture's last third, and an abort puts the picture back from the mirror. MP_SUCCESS or
// MP_ABORTED.
int RunSoftPhases(MP_TaskContext& c, Params* params, const SoftPlan& plan, std::uint16_t* temporary,
                  const std::uint16_t* mirror = nullptr)
{
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (plan.powerTable && !MP_RunTablePhase(plan.powerTable, tfp)) return MP_ABORTED;
    if (!MP_RunTablePhase(plan.curveTable, tfp)) return MP_ABORTED;
    const auto aborted = [&]
    {
        // On the calling thread: with the abort switch on, tasks would not start.
        if (mirror) std::memcpy(c.work, mirror, PixelsOf(c.width, c.height) * 6);
        return MP_ABORTED;
    };
    // Every guide row depends on its own inputs only, the border frame's as well: rounds of rows
    // give the same plane as one pass and spread the first writes of a fresh plane over the threads.
    const MP_RowVariants guide{plan.guideTask, plan.guideTask, plan.guideTask, plan.guideTask};
    if (!MP_RunRowRounds(guide, false, tfp, c.width, c.height, 0)) return aborted();
    const std::size_t plane = PixelsOf(c.width, c.height);
    for (int k = 0; k < plan.planes; ++k)
        BlurPlane(plan, c.width, c.height, c.luminance + k * plane, temporary);
    if (MP_UI_GetAbort()) return aborted();
    const bool generic = MP_HeadIsGeneric(c, params);
    const bool done = mirror ? MP_RunRowsOverTailPlane(plan.final, generic, tfp, c.width, c.height, plan.every)
                             : MP_RunRowRounds(plan.final, generic, tfp, c.width, c.height, plan.every);
    return done ? MP_SUCCESS : aborted();
}

// trunc(max(width, height) x k x 0.5): the per-pass radius of the family's two-pass blurs.
int HalfRadius(int width, int height, float k)
{
    const float side = static_cast<float>(width > height ? width : height);
    return MP_SliderInt(side * k * 0.5f, 0, 1 << 28);
}

// The image of the in-place heads: read and written through the destination.
void BeginSoftHead(MP_TaskContext& c, int width, int height, std::uint16_t* image, const Params* params,
                   int layerBlock, int geometryBlock)
{
    MP_BeginHead(c, width, height, image, params, layerBlock, geometryBlock);
    c.work = image;
}

// Fills the weight buffer when the pre-filter flags choose a weight power; flags that choose none
// leave it unwritten, so the plain luminance weights serve then.
const std::uint16_t* PreFilterWeights(float smoothing, const std::uint16_t* image, std::uint16_t* weights,
                                      int width, int height, int a, int b)
{
    const int flags = MP_UI_GetPreFilterFlags();
    if (flags <= 0 || !weights) return nullptr;
    MP_PreFilterSource(smoothing, image, weights, width, height, a, b);
    return (flags & kPreFilterPowerBits) ? weights : nullptr;
}

enum class Kind
{
    Contrast,
    Detail,
};

// The soft contrast or detail steps on buffers that are there.
int RunContrastOrDetail(Kind kind, int width, int height, std::uint16_t* image, int a, int b, Params* params,
                        std::uint16_t* guide, std::uint16_t* weights, std::uint16_t* temporary, int every,
                        const std::uint16_t* mirror = nullptr)
{
    MP_TaskContext c;
    BeginSoftHead(c, width, height, image, params, 3, 4);
    if (mirror) c.source = mirror;
    const float s = params->p[0][0];
    const float k = kind == Kind::Contrast ? 0.25f * s : 0.25f * s + 0.01f;
    const float strength =
        kind == Kind::Contrast ? 8.0f * params->p[1][0] - 4.0f : 2.0f * params->p[1][0] - 1.0f;
    c.amount[kStrength] = strength;
    c.amount[kAmount] = std::fabs(strength);
    c.luminance = guide;
    c.weights = PreFilterWeights(s, image, weights, width, height, a, b);

    SoftPlan plan;
    plan.guideTask = kind == Kind::Contrast ? MP_TaskSoftLuminance : SoftLuminanceRows<false>;
    plan.blurSize = 2 * HalfRadius(width, height, k);
    plan.final =
        kind == Kind::Contrast ? VariantsOf<GainPoint<SoftContrast>>() : VariantsOf<GainPoint<SoftDetail>>();
    plan.every = every;
    return RunSoftPhases(c, params, plan, temporary, mirror);
}

// The heads: guide and weights of their own, full progress at the end and on failure.
int ContrastOrDetailHead(Kind kind, int width, int height, std::uint16_t* image, int a, int b, Params* params)
{
    const std::size_t pixels = PixelsOf(width, height);
    GuidePlane guide = TakeGuidePlane(image, width, height);
    // The weights are only filled when a pre-filter is chosen; without one a full image would
    // sit unused through the whole head.
    const bool preFilter = MP_UI_GetPreFilterFlags() > 0;
    Buffer weights(preFilter ? Allocate(pixels * 3) : Buffer(nullptr, &std::free));
    if (!guide.plane || (preFilter && !weights))
    {
        MP_ReportRangeEnd();
        return MP_OUTOFMEMORY;
    }
    const int r = RunContrastOrDetail(kind, width, height, image, a, b, params, guide.plane, weights.get(),
                                      nullptr, 8, guide.mirror);
    guide.own.reset();
    weights.reset();
    MP_ReportRangeEnd();
    return r;
}
} // namespace

void MP_TaskSoftLuminance(TaskFuncParams tfp)
{
    SoftLuminanceRows<true>(tfp);
}

void MP_TaskSoftContourMap(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const int w = c.width, h = c.height;
    const bool inverted = c.amount[kStrength] < 0.0f;
    const auto level = [&](int x, int y)
    {
        const std::uint16_t* s = c.source + (static_cast<std::size_t>(y) * w + x) * 3;
        return (s[0] + 2 * s[1] + s[2]) >> 2;
    };
    // Column sums of the levels over the rows of the window, then a running row sum.
    std::vector<std::int64_t> columns(static_cast<std::size_t>(w));
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const int top = y - 3 > 0 ? y - 3 : 0, bottom = y + 3 < h - 1 ? y + 3 : h - 1;
        for (int x = 0; x < w; ++x)
        {
            std::int64_t s = 0;
            for (int yy = top; yy <= bottom; ++yy)
                s += level(x, yy);
            columns[static_cast<std::size_t>(x)] = s;
        }
        const std::int64_t rows = bottom - top + 1;
        std::uint16_t* out = c.luminance + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x)
        {
            const int left = x - 3 > 0 ? x - 3 : 0, right = x + 3 < w - 1 ? x + 3 : w - 1;
            std::int64_t window = 0;
            for (int xx = left; xx <= right; ++xx)
                window += columns[static_cast<std::size_t>(xx)];
            const std::int64_t v = level(x, y);
            const std::int64_t count = rows * (right - left + 1) - 1;
            // The sum of V(x, y) - V(x', y') over the neighbours, its mean truncated towards zero.
            const std::int64_t d = count > 0 ? (count * v - (window - v)) / count : 0;
            const int t = d > 0 ? 16383 : (d < 0 ? -16383 : 0);
            out[x] = static_cast<std::uint16_t>(inverted ? 16383 - t : 16384 + t);
        }
    }
}

void MP_TaskSoftRGBPlanes(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const std::size_t plane = PixelsOf(c.width, c.height);
    const bool inverted = c.amount[kStrength] < 0.0f;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = PixelIndex(c, x, y);
            for (int k = 0; k < 3; ++k)
            {
                const int v = c.source[i * 3 + k] >> 1;
                c.luminance[k * plane + i] = static_cast<std::uint16_t>(inverted ? 32767 - v : v);
            }
        }
}

void MP_TaskSoftBorderMap(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const int w = c.width, h = c.height;
    const auto value = [&](int slot)
    {
        const int b = MP_SliderInt(c.amount[slot] * 32767.0f, 0, 32767);
        return static_cast<std::uint16_t>(c.amount[kStrength] < 0.0f ? 32767 - b : b);
    };
    const std::uint16_t left = value(kLeft), right = value(kRight), top = value(kTop),
                        bottom = value(kBottom);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        std::uint16_t* row = c.luminance + static_cast<std::size_t>(y) * w;
        if (y == 0 || y == h - 1)
        {
            // A one-row image keeps the top value.
            std::fill(row, row + w, y == 0 ? top : bottom);
            continue;
        }
        std::fill(row, row + w, std::uint16_t(16384));
        if (w > 0)
        {
            row[0] = left;
            row[w - 1] = right;
        }
    }
}

int MP_SoftContrastIter(int width, int height, const std::uint16_t*, std::uint16_t* destination, int a, int b,
                        Params* params, std::uint16_t* guide, std::uint16_t* weights,
                        std::uint16_t* temporary)
{
    if (!guide || !weights || !temporary || !destination) return MP_OUTOFMEMORY;
    return RunContrastOrDetail(Kind::Contrast, width, height, destination, a, b, params, guide, weights,
                               temporary, 8);
}

int MP_SoftDetailIter(int width, int height, const std::uint16_t*, std::uint16_t* destination, int a, int b,
                      Params* params, std::uint16_t* guide, std::uint16_t* weights, std::uint16_t* temporary)
{
    int r = MP_OUTOFMEMORY;
    if (guide && weights && temporary && destination)
        r = RunContrastOrDetail(Kind::Detail, width, height, destination, a, b, params, guide, weights,
                                temporary, 0);
    MP_ReportRangeEnd();
    return r;
}

int MP_calcPixelSoftContrast(int width, int height, const std::uint16_t*, std::uint16_t* destination, int a,
                             int b, Params* params)
{
    return ContrastOrDetailHead(Kind::Contrast, width, height, destination, a, b, params);
}

int MP_calcPixelSoftDetail(int width, int height, const std::uint16_t*, std::uint16_t* destination, int a,
                           int b, Params* params)
{
    return ContrastOrDetailHead(Kind::Detail, width, height, destination, a, b, params);
}

int MP_calcPixelSoftContour(int width, int height, const std::uint16_t*, std::uint16_t* destination, int, int,
                            Params* params)
{
    GuidePlane guide = TakeGuidePlane(destination, width, height);
    if (!guide.plane) return MP_OUTOFMEMORY;
    MP_TaskContext c;
    BeginSoftHead(c, width, height, destination, params, 3, 4);
    if (guide.mirror) c.source = guide.mirror;
    const float strength = 6.0f * params->p[1][0] - 3.0f;
    c.amount[kStrength] = strength;
    c.amount[kAmount] = std::fabs(strength);
    c.luminance = guide.plane;
    SoftPlan plan;
    plan.guideTask = MP_TaskSoftContourMap;
    plan.blurSize = 2 * HalfRadius(width, height, 0.05f * params->p[0][0] + 0.05f);
    plan.final = VariantsOf<GainPoint<SoftContour>>();
    return RunSoftPhases(c, params, plan, nullptr, guide.mirror);
}

int MP_calcPixelSoftRGBContrast(int width, int height, const std::uint16_t*, std::uint16_t* destination, int,
                                int, Params* params)
{
    Buffer planes = Allocate(PixelsOf(width, height) * 3);
    if (!planes) return MP_OUTOFMEMORY;
    MP_TaskContext c;
    BeginSoftHead(c, width, height, destination, params, 3, 4);
    const float strength = 2.0f * params->p[1][0];
    c.amount[kStrength] = strength;
    c.amount[kAmount] = std::fabs(strength);
    c.luminance = planes.get();
    SoftPlan plan;
    plan.guideTask = MP_TaskSoftRGBPlanes;
    plan.planes = 3;
    plan.blurSize = 2 * HalfRadius(width, height, 0.025f * params->p[0][0] + 0.005f);
    plan.final = VariantsOf<SoftRGBContrast>();
    return RunSoftPhases(c, params, plan, nullptr);
}

int MP_calcPixelSoftBorderlight(int width, int height, const std::uint16_t*, std::uint16_t* destination, int,
                                int, Params* params)
{
    const std::size_t pixels = PixelsOf(width, height);
    auto* guide = static_cast<std::uint16_t*>(MP_GetScratchBuffer((pixels > 0 ? pixels : 1) * 2));
    if (!guide) return MP_OUTOFMEMORY;
    MP_TaskContext c;
    BeginSoftHead(c, width, height, destination, params, 7, 8);
    const float strength = 8.0f * params->p[1][0] - 4.0f;
    c.amount[kStrength] = strength;
    c.amount[kAmount] = std::fabs(strength);
    for (int k = 0; k < 4; ++k)
        c.amount[kLeft + k] = 1.0f - params->p[2 + k][0];
    c.luminance = guide;
    SoftPlan plan;
    plan.curveTable = MP_TaskFillGradationLUT6;
    plan.guideTask = MP_TaskSoftBorderMap;
    plan.wrapInPanorama = false;
    plan.blurSize = 2 * HalfRadius(width, height, 0.25f * params->p[0][0] + 0.05f);
    plan.final = VariantsOf<GainPoint<SoftBorderlight>>();
    return RunSoftPhases(c, params, plan, nullptr);
}

int MP_calcPixelLuminanceContrast(int width, int height, const std::uint16_t*, std::uint16_t* destination,
                                  int a, int b, Params* params)
{
    const std::size_t pixels = PixelsOf(width, height);
    GuidePlane guide = TakeGuidePlane(destination, width, height);
    // As in the contrast head: weights only for a pre-filter that fills them.
    const bool preFilter = MP_UI_GetPreFilterFlags() > 0;
    Buffer weights(preFilter ? Allocate(pixels * 3) : Buffer(nullptr, &std::free));
    if (!guide.plane || (preFilter && !weights)) return MP_OUTOFMEMORY;
    MP_TaskContext c;
    BeginSoftHead(c, width, height, destination, params, 4, 5);
    if (guide.mirror) c.source = guide.mirror;
    const float strength = -2.0f * params->p[0][0];
    c.amount[kStrength] = strength;
    c.amount[kAmount] = std::fabs(strength);
    const float screen = -0.5f * strength;
    c.amount[kScreen] = screen > 0.0f ? std::pow(screen, 0.5f) : 0.0f;
    const float tone = 2.0f * (1.0f - params->p[2][0]);
    c.power = tone <= 1.0f ? 0.9f * tone + 0.1f : tone * tone * tone;
    c.luminance = guide.plane;
    c.weights = PreFilterWeights(params->p[0][0], destination, weights.get(), width, height, a, b);
    SoftPlan plan;
    plan.powerTable = MP_TaskFillPowerLUT;
    plan.curveTable = MP_TaskFillGradationLUT3;
    plan.guideTask = MP_TaskSoftLuminance;
    plan.blurSize = 2 * HalfRadius(width, height, 0.25f * (params->p[1][0] + 0.001f));
    plan.blurPasses = 3;
    plan.final = VariantsOf<LuminanceContrast>();
    return RunSoftPhases(c, params, plan, nullptr, guide.mirror);
}
