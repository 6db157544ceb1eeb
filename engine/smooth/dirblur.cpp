/*
 * Smears or sharpens a picture along a line between two points, each pixel being mixed with the
 * mean of the samples on its own streak or, for the axis blurs, with a box blur at its own place.
 * A head fills one context, has the lookup tables built, then runs row tasks that hand an effect
 * type to MP_PointRows. The tables are shared globals and the rows read them for every pixel, so
 * the table phase has to finish first. The streak effects read source pixels far from their own
 * and therefore write to the scratch buffer, which is copied back at the end.
 */
#include "engine/smooth/dirblur.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr int kLayerBlock = 3;
constexpr int kGeometryBlock = 4;
constexpr int kCurveBlock = 2;

// Context slots. The glow (the blurs) or the strength (DirSharpen) rides in the context's power,
// the number of streak positions len in its radius.
enum Slot
{
    // These slots index the context's amount array; SetStreak writes them once per run and the row
    // tasks only read them.
    kStartX, // streak start relative to the pixel
    kStartY,
    kAdvanceX, // position step between two samples
    kAdvanceY,
    kSumScale, // float(float(step / len) x 1 / 65535)
    kStep,
    kEndX, // streak end relative to the pixel
    kEndY,
};

// The streak of the two points in block 1: start, direction and sampling of every pixel's walk.
void SetStreak(MP_TaskContext& c, const Params* p)
{
    // Points held to a range whose pixel positions stay far inside the int range.
    auto point = [](float v) { return v > -1000.0f ? (v < 1000.0f ? v : 1000.0f) : -1000.0f; };
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // A NaN slider fails the first comparison in point and becomes -1000, so the later conversions
    // to int see finite numbers.
    const float dx = point(p->p[1][2]) * w - point(p->p[1][0]) * w;
    const float dy = point(p->p[1][3]) * h - point(p->p[1][1]) * h;
    // The difference is dx / 4, and the start at -dx / 8 centres the streak on the pixel. Points
    // 800 pixels apart in x give a streak from -100 to +100.
    const float sx = dx / 8.0f - (-dx / 8.0f);
    const float sy = dy / 8.0f - (-dy / 8.0f);
    const double length = std::sqrt(static_cast<double>(sx) * sx + static_cast<double>(sy) * sy);
    const int len0 = MP_SliderInt(static_cast<float>(length), 0, 1 << 30);
    // Streaks above 1000 pixels are sampled more sparsely: 1256 leaves an excess of 256, whose
    // eighth root gives step 2. With the length capped at 2^30 the step cannot pass 13, so it
    // survives the trip through a float slot exactly.
    const int excess = len0 > 1000 ? len0 - 1000 : 0;
    int step = static_cast<int>(std::pow(static_cast<double>(excess), 0.125));
    step = step < 1 ? 1 : step;
    int len = MP_SliderInt(500.0f * p->previewscalingfactor, 0, 1 << 30);
    // No more positions than the streak has whole pixels, and at least one, since ratio divides by
    // len. Two equal points thus give one sample on the pixel itself, which is then its own mean.
    len = len0 < len ? len0 : len;
    len = len < 1 ? 1 : len;
    // The walk takes len / step samples and each moves by step / len of the streak, so together
    // they span it once. For len0 1256, len 500 and step 2 that is 250 samples 5.02 pixels apart.
    // The same ratio turns their sum into a mean.
    const float ratio = static_cast<float>(step) / static_cast<float>(len);
    c.amount[kStartX] = -dx / 8.0f;
    c.amount[kStartY] = -dy / 8.0f;
    c.amount[kAdvanceX] = ratio * sx;
    c.amount[kAdvanceY] = ratio * sy;
    c.amount[kSumScale] = ratio * MP_SAMPLE_UNIT;
    c.amount[kStep] = static_cast<float>(step);
    c.amount[kEndX] = c.amount[kStartX] + sx;
    c.amount[kEndY] = c.amount[kStartY] + sy;
    c.radius = len;
}

// True when the position keeps two pixels from each border. The margin leaves room for the
// rounding that builds up while Streak adds its advances; a picture at most 4 pixels wide or high
// has no such position.
bool Inner(const MP_TaskContext& c, float px, float py)
{
    return px >= 2.0f && px < static_cast<float>(c.width - 2) && py >= 2.0f &&
           py < static_cast<float>(c.height - 2);
}

// The streak mean of pixel (x, y): the integer sums of the samples scaled by step / len.
MP_RGBf Streak(const MP_TaskContext& c, int x, int y, bool wrap)
{
    float px = static_cast<float>(x) + c.amount[kStartX];
    float py = static_cast<float>(y) + c.amount[kStartY];
    // The walk is a straight line and the inner area a rectangle, so testing both ends covers the
    // samples between them and the loop can skip its border handling.
    const bool inner = Inner(c, px, py) && Inner(c, static_cast<float>(x) + c.amount[kEndX],
                                                 static_cast<float>(y) + c.amount[kEndY]);
    const int step = static_cast<int>(c.amount[kStep]);
    // Integer sums stay exact however many samples are added, and 64 bits are wide enough where 32
    // could overflow after some 32768 white samples.
    std::int64_t sum[3] = {0, 0, 0};
    for (int i = 0; i < c.radius; i += step, px += c.amount[kAdvanceX], py += c.amount[kAdvanceY])
    {
        int col = static_cast<int>(px), row = static_cast<int>(py);
        if (!inner)
        {
            // Only columns wrap, as the left and right edges of a panorama meet: in a picture 1000
            // wide, column -3 becomes 997. Rows are clamped below, which repeats the top or bottom
            // row.
            if (wrap)
            {
                if (col < 0)
                    col += c.width;
                else if (col >= c.width)
                    col -= c.width;
            }
            // Also after the single wrap: a streak longer than the width must not leave the row.
            col = col < 0 ? 0 : (col >= c.width ? c.width - 1 : col);
            row = row < 0 ? 0 : (row >= c.height ? c.height - 1 : row);
        }
        // The row is widened before the multiplication so that the offset of a large picture does
        // not overflow an int.
        const std::uint16_t* q = c.source + (static_cast<std::size_t>(row) * c.width + col) * 3;
        sum[0] += q[0];
        sum[1] += q[1];
        sum[2] += q[2];
    }
    const float k = c.amount[kSumScale];
    return {static_cast<float>(sum[0]) * k, static_cast<float>(sum[1]) * k, static_cast<float>(sum[2]) * k};
}

// The tone curve's weight of a pixel, by its float luminance.
float ToneWeight(const Params* p, MP_RGBf c0)
{
    // Taken from the unblurred pixel, so the curve selects by the brightness of the original
    // picture and not by that of the smear.
    const float y0 = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
    return MP_SharedPowerTable[MP_LevelOf(y0 * 65535.0f)];
}

// The effect of the blurs from the mean `avg` of the pixel c0: glow, then the tone curve.
MP_RGBf Blurred(const MP_TaskContext& c, const Params* p, MP_RGBf c0, MP_RGBf avg)
{
    const float glow = c.power;
    auto mix = [glow](float a, float s)
    {
        // Squaring lifts bright values and lowers dark ones: a = s = 0.8 gives 0.905, while a = s
        // = 0.5 gives 0.354. The cap matters near white, where a = s = 1 would reach 1.414. Glow 0
        // leaves the plain mean.
        float g = (a * a + s * s) * 0.707f;
        g = g < 1.0f ? g : 1.0f;
        return a * (1.0f - glow) + g * glow;
    };
    const MP_RGBf a = {mix(avg.r, c0.r), mix(avg.g, c0.g), mix(avg.b, c0.b)};
    const float v = ToneWeight(p, c0);
    return {v * a.r + (1.0f - v) * c0.r, v * a.g + (1.0f - v) * c0.g, v * a.b + (1.0f - v) * c0.b};
}

// Effect type for MP_PointRows: Effect returns the colour as fractions for the generic rows, Fast
// stores the same colour straight to the output samples.
struct DirBlur
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, MP_RGBf c0)
    {
        return Blurred(c, p, c0, Streak(c, x, y, wrap));
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// The box-blurred picture (the context's effect image) as the mean.
struct AxisBlur
{
    // The wrap flag is ignored here because the only pixel read is the one at (x, y).
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool, MP_RGBf c0)
    {
        return Blurred(c, p, c0, MP_LoadSamples(c.effect + (static_cast<std::size_t>(y) * c.width + x) * 3));
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, Effect(c, p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// Has no Fast member, so it can only be used with the generic form of MP_PointRows.
struct DirSharpen
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, MP_RGBf c0)
    {
        const MP_RGBf avg = Streak(c, x, y, wrap);
        const float strength = c.power;
        auto push = [strength](float s, float m)
        {
            // q is |d|^0.65, which exceeds |d| for differences between 0 and 1, so small contrasts
            // gain most. For s = 0.5 and m = 0.6, q is about 0.224 and the sample drops to 0.276,
            // or to 0.388 at strength 0.5. The result can leave 0..1.
            const float d = m - s;
            const float q = MP_SharedCurveTable[MP_LevelOf(std::fabs(d) * 65535.0f)];
            const float sharp = s <= m ? s - q : s + q;
            return strength * sharp + (1.0f - strength) * s;
        };
        const MP_RGBf a = {push(c0.r, avg.r), push(c0.g, avg.g), push(c0.b, avg.b)};
        const float v = ToneWeight(p, c0);
        return {v * a.r + (1.0f - v) * c0.r, v * a.g + (1.0f - v) * c0.g, v * a.b + (1.0f - v) * c0.b};
    }
};

// Six bytes per pixel, computed in 64 bits; a negative size counts as zero. The heads turn a null
// result into MP_OUTOFMEMORY.
std::uint16_t* ScratchFor(int width, int height)
{
    return static_cast<std::uint16_t*>(MP_GetScratchBuffer(static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                                           (height > 0 ? height : 0) * 6));
}

// DirBlur and DirSharpen: the streak rows into the scratch buffer, copied back at the end.
int StreakHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
               bool sharpen)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    // Needs the width and height that MP_BeginHead put into the context.
    SetStreak(c, params);
    c.power = params->p[0][0];
    std::uint16_t* scratch = ScratchFor(width, height);
    if (!scratch) return MP_OUTOFMEMORY;
    c.work = scratch;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    const MP_RowVariants blur{MP_TaskDirBlurFast, MP_TaskDirBlurFast, MP_TaskDirBlur, MP_TaskDirBlur};
    // Sharpening has one row task for all four slots, which is why the generic flag is forced on
    // for it below.
    const MP_RowVariants sharp{MP_TaskDirSharpen, MP_TaskDirSharpen, MP_TaskDirSharpen, MP_TaskDirSharpen};
    // The && keeps the rows from starting on half-filled tables when the first phase was stopped.
    const bool done = MP_RunTablePhase(sharpen ? MP_TaskFillDirSharpenLUT : MP_TaskFillDirBlurLUT, tfp) &&
                      MP_RunRowRounds(sharpen ? sharp : blur, sharpen || MP_HeadIsGeneric(c, params), tfp,
                                      width, height, 1);
    return MP_CopyBackResult(done, scratch, destination, width, height);
}

// HorBlur and VerBlur: the box blur of the source into the scratch buffer, then rows that read
// both at their own pixel and write the destination.
int AxisHead(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
             bool vertical)
{
    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.power = params->p[0][0];
    const int k = vertical ? 1 : 0;
    const float size = static_cast<float>(vertical ? height : width);
    // The absolute value makes the order of the two points irrelevant. Points at 0.25 and 0.75 of
    // a width of 1600 are 800 apart and give radius 100.
    const float distance = std::fabs(params->p[1][k + 2] * size - params->p[1][k] * size);
    const int radius = MP_SliderInt(distance * 0.125f, 0, 1 << 30);
    std::uint16_t* scratch = ScratchFor(width, height);
    if (!scratch) return MP_OUTOFMEMORY;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillDirBlurLUT, tfp)) return MP_ABORTED;
    // With radius 0 no blur runs and the source serves as its own mean, so glow and tone curve
    // still apply.
    c.effect = source;
    if (radius > 0 && width > 0 && height > 0)
    {
        const int r = (vertical ? MP_MT_VerticalBoxBlurRGB48
                                : MP_MT_HorizontalBoxBlurRGB48)(radius, width, height, source, scratch, 6, 6);
        if (r == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
        c.effect = scratch;
    }
    // Rows can write the destination directly, even when it is the source: each reads only its own
    // pixel, and the blur is already complete in the scratch buffer.
    c.work = destination;
    const MP_RowVariants tasks{MP_TaskAxisBlurFast, MP_TaskAxisBlurFast, MP_TaskAxisBlur, MP_TaskAxisBlur};
    return MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 1) ? MP_SUCCESS
                                                                                      : MP_ABORTED;
}
} // namespace

// For the table tasks y_start and y_end are a range of table entries, not picture rows, so threads
// can fill separate slices.
void MP_TaskFillDirBlurLUT(TaskFuncParams tfp)
{
    MP_CurveBlockToLUT(tfp.y_start, tfp.y_end, MP_SharedPowerTable, tfp.params->p[kCurveBlock]);
}

// Fills the same slice of both tables, as DirSharpen needs the power curve and the tone weight.
void MP_TaskFillDirSharpenLUT(TaskFuncParams tfp)
{
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_SharedCurveTable[i] =
            static_cast<float>(std::pow(static_cast<double>(i) / 65535.0, static_cast<double>(0.65f)));
    MP_TaskFillDirBlurLUT(tfp);
}

void MP_TaskDirBlur(TaskFuncParams tfp)
{
    MP_PointRows<DirBlur, true>(tfp);
}

void MP_TaskDirBlurFast(TaskFuncParams tfp)
{
    MP_PointRows<DirBlur, false>(tfp);
}

void MP_TaskAxisBlur(TaskFuncParams tfp)
{
    MP_PointRows<AxisBlur, true>(tfp);
}

void MP_TaskAxisBlurFast(TaskFuncParams tfp)
{
    MP_PointRows<AxisBlur, false>(tfp);
}

void MP_TaskDirSharpen(TaskFuncParams tfp)
{
    MP_PointRows<DirSharpen, true>(tfp);
}

int MP_calcPixelDirBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return StreakHead(width, height, source, destination, params, false);
}

int MP_calcPixelDirSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    return StreakHead(width, height, source, destination, params, true);
}

int MP_calcPixelHorBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return AxisHead(width, height, source, destination, params, false);
}

int MP_calcPixelVerBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    return AxisHead(width, height, source, destination, params, true);
}
