/*
 * Fills 65536-entry lookup tables over the 16-bit sample range and smooths per-pixel channel
 * weights with an iterated box blur. The work is cut into stripes: a caller writes its parameters
 * into file-scope variables, then MP_RunStripes hands ranges of entries, rows or columns to a task
 * that reads them. Because those variables are shared, one table build, blur or pre-filter has to
 * finish before another begins. Two of the tables remember their inputs to skip repeated builds,
 * while the pre-filter chains weights, an optional detail map and the blur over buffers it
 * allocates and frees itself.
 */
#include "engine/core/lut.h"

#include "engine/colour/frame.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/image/grey16.h"
#include "engine/masks/detailmap.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

float MP_EdgeProtectLUT[65536];
float MP_PowerLUT[65536];
std::int16_t MP_ContrastLUT[65536];
float (&MP_EffectTableA)[65536] = MP_FloatLUT;
float (&MP_EffectTableB)[65536] = MP_FloatLUT3;

// The leading factor lifts the end of the curve above 1: with p = 2 entry 65535 is 2, so readers
// of table A cannot assume a range of 0..1.
void MP_TaskFillPowerCurveLUT(TaskFuncParams tfp)
{
    const float p = *tfp.float_arg1;
    const double pd = p;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_EffectTableA[i] = (1.0f + p * 0.5f) * static_cast<float>(std::pow(i / 65535.0, pd));
}

namespace
{
constexpr int kEntries = 65536;

// Inputs of the tables as they stand. The start value -1 equals no input from 0 up, so the first
// such call does not mistake the empty table for a built one.
float g_edgeExp = -1.0f;
float g_edgeMul = -1.0f;
float g_powerStrength = -1.0f;

// Compares unequal to every input, so a table of unknown contents is always built again.
constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();

// Parameters of the table being built, read by its stripe tasks.
float g_buildExp = 0.0f;
float g_buildMul = 0.0f;

float Unit(int i)
{
    return static_cast<float>(i) / 65535.0f;
}

void TaskEdgeProtect(TaskFuncParams tfp)
{
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_EdgeProtectLUT[i] = 1.0f - g_buildMul * std::pow(Unit(i), g_buildExp);
}

void TaskPower(TaskFuncParams tfp)
{
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
        MP_PowerLUT[i] = std::pow(Unit(i), g_buildExp);
}

// Maps the signed value v = -1..1 to a signed 16-bit result. Below strength 1 it is a power curve
// scaled by s, from 1 up a straight line clipped at both ends; at s = 1 both forms give v, so the
// curve does not jump there.
void TaskContrast(TaskFuncParams tfp)
{
    const float s = g_buildMul;
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        // Entry 32768 is the zero point. With s = 2, entry 40960 has v = 0.25 and c = 0.5, stored
        // as 16383, and from entry 49152 on the result stays at 32767.
        const float v = static_cast<float>(i - 32768) / 32768.0f;
        float c;
        if (s < 1.0f)
        {
            // The power is taken of |v| and the sign put back afterwards, since a negative base
            // with a fractional exponent would give NaN.
            const float sign = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
            c = s * sign * std::pow(std::fabs(v), 0.5f * s + 0.5f);
        }
        else
        {
            c = s * v;
            c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        }
        MP_ContrastLUT[i] = static_cast<std::int16_t>(c * 32767.0f);
    }
}

// False when the abort switch stopped the build: stripes that never started left their entries.
bool BuildTable(MP_TaskFunc task)
{
    // The switch is read after the run, so an abort that arrives just after the last stripe also
    // counts as a stopped build; the cost is one more build later.
    MP_RunStripes(task, TaskFuncParams{}, 0, kEntries);
    return !MP_UI_GetAbort();
}
} // namespace

void MP_BuildEdgeProtectLUT(float g, float b)
{
    // A b below 0.001 leaves the old entries in place but is still remembered. The next usable b
    // then differs from the stored one and triggers a build.
    if ((g != g_edgeExp || b != g_edgeMul) && b >= 0.001f)
    {
        g_buildExp = g;
        g_buildMul = b;
        if (!BuildTable(TaskEdgeProtect))
        {
            g_edgeExp = g_edgeMul = kUnknown;
            return;
        }
    }
    g_edgeExp = g;
    g_edgeMul = b;
}

void MP_BuildPowerLUT(float s)
{
    if (s != g_powerStrength)
    {
        // The exponent runs from 1.001 at s = 0 to 2 at s = 1.
        g_buildExp = s * 0.999f + 1.0f + 0.001f;
        if (!BuildTable(TaskPower))
        {
            g_powerStrength = kUnknown;
            return;
        }
    }
    g_powerStrength = s;
}

void MP_BuildContrastLUT(float x)
{
    g_buildMul = 2.0f * x;
    BuildTable(TaskContrast);
}

// ---------------------------------------------------------------------------------------------
// Box blur of RGB48 images

namespace
{
struct BoxBlurBlock
{
    int radius;
    int width;
    int height;
    const std::uint16_t* input;
    std::uint16_t* output;
};
BoxBlurBlock g_blur;

// Sum times 65536 / (2r), divided by 65536 in two shifts of 8 so that the product fits an int.
// Both shifts round down: with r = 1, two samples of 65535 give 511 * 32768 >> 8 = 65408.
int Scaled(int sum, int factor)
{
    return (factor * (sum >> 8)) >> 8;
}

// Keeps a running sum of the 2r samples from x - r + 1 to x + r, so the cost per pixel does not
// depend on the radius. The radius must be at least 1, or the factor divides by zero.
void MP_TaskBoxBlurRowsRGB48(TaskFuncParams tfp)
{
    const int r = g_blur.radius;
    const int w = g_blur.width;
    const int factor = 65536 / (2 * r);
    // Columns outside the row take the nearest edge pixel; the result is already an offset in
    // samples.
    auto at = [w](int x) { return 3 * (x < 0 ? 0 : (x >= w ? w - 1 : x)); };
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::uint16_t* in = g_blur.input + static_cast<std::size_t>(y) * w * 3;
        std::uint16_t* out = g_blur.output + static_cast<std::size_t>(y) * w * 3;
        for (int ch = 0; ch < 3; ++ch)
        {
            int sum = 0;
            for (int k = -r + 1; k <= r; ++k)
                sum += in[at(k) + ch];
            for (int x = 0; x < w; ++x)
            {
                out[3 * x + ch] = static_cast<std::uint16_t>(Scaled(sum, factor));
                // Moves the window one pixel on: with r = 2 at x = 5 it covers 4..7, so column 8
                // is added and column 4 dropped.
                sum += in[at(x + 1 + r) + ch] - in[at(x - r + 1) + ch];
            }
        }
    }
}

// Here the stripe bounds are column bounds.
void MP_TaskBoxBlurColumnsRGB48(TaskFuncParams tfp)
{
    // Same window as in the row pass, but with one running sum for each column and channel of the
    // stripe. Going row by row reads memory in order instead of jumping a whole row per sample.
    const int r = g_blur.radius;
    const int w = g_blur.width;
    const int h = g_blur.height;
    const int x0 = tfp.y_start;
    const int columns = tfp.y_end - x0;
    const int factor = 65536 / (2 * r);
    std::vector<int> sums;
    try
    {
        sums.assign(static_cast<std::size_t>(columns) * 3, 0);
    }
    catch (const std::bad_alloc&)
    {
        // Without the sums the stripe ends here and its output columns keep what they held.
        return;
    }
    auto row = [h, w](const std::uint16_t* img, int y)
    { return img + static_cast<std::size_t>(y < 0 ? 0 : (y >= h ? h - 1 : y)) * w * 3; };
    for (int k = -r + 1; k <= r; ++k)
    {
        const std::uint16_t* in = row(g_blur.input, k) + 3 * x0;
        for (int i = 0; i < columns * 3; ++i)
            sums[i] += in[i];
    }
    for (int y = 0; y < h; ++y)
    {
        std::uint16_t* out = g_blur.output + (static_cast<std::size_t>(y) * w + x0) * 3;
        const std::uint16_t* add = row(g_blur.input, y + 1 + r) + 3 * x0;
        const std::uint16_t* sub = row(g_blur.input, y - r + 1) + 3 * x0;
        for (int i = 0; i < columns * 3; ++i)
        {
            out[i] = static_cast<std::uint16_t>(Scaled(sums[i], factor));
            sums[i] += add[i] - sub[i];
        }
    }
}
} // namespace

// Input and output may be the same image, because a horizontal pass has read all of it into work
// before the vertical pass writes; work must be a separate buffer. A radius below the number of
// passes returns with the output unwritten.
void MP_BoxBlurRGB48Iterated(int radius, int passes, int width, int height, const std::uint16_t* input,
                             std::uint16_t* output, std::uint16_t* work)
{
    if (passes < 1 || !work || !input || !output || width < 1 || height < 1) return;
    int r = radius / passes;
    if (r <= 0) return;
    if (r >= width) r = width - 1;
    if (r <= 0) return;
    for (int pass = 0; pass < passes; ++pass)
    {
        // Both tasks read this block, so it is refilled before each run and must not change while
        // stripes are at work.
        g_blur = {r, width, height, pass == 0 ? input : output, work};
        MP_RunStripes(MP_TaskBoxBlurRowsRGB48, TaskFuncParams{}, 0, height);
        g_blur = {r, width, height, work, output};
        MP_RunStripes(MP_TaskBoxBlurColumnsRGB48, TaskFuncParams{}, 0, width);
    }
}

// ---------------------------------------------------------------------------------------------
// Source pre-filter

namespace
{
// Scratch buffers of the pre-filter: the grey ones hold one sample per pixel, the RGB ones three.
std::uint16_t* g_cacheGrey[2] = {nullptr, nullptr};
std::uint16_t* g_cacheRGB[2] = {nullptr, nullptr};
std::int64_t g_cachePixels = 0;

struct WeightBlock
{
    const std::uint16_t* source;
    std::uint16_t* destination;
    int width;
    float power;
};
WeightBlock g_weights;

// Raises each channel to the power p and scales the three so that they add up to about 32767. Each
// is rounded on its own, so the sum can be off by one: with p = 1, pixel (65535, 0, 0) gives
// 32702, 33, 33.
void MP_TaskChannelWeights(TaskFuncParams tfp)
{
    const float p = g_weights.power;
    const std::size_t begin = static_cast<std::size_t>(tfp.y_start) * g_weights.width * 3;
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * g_weights.width * 3;
    for (std::size_t i = begin; i < end; i += 3)
    {
        float c[3];
        // The added 0.001 keeps the sum above zero: a black pixel gets three equal weights of
        // 10922 instead of 0 / 0.
        for (int k = 0; k < 3; ++k)
            c[k] = std::pow(static_cast<float>(g_weights.source[i + k]) / 65535.0f + 0.001f, p);
        const float scale = 32767.0f / (c[0] + c[1] + c[2]);
        for (int k = 0; k < 3; ++k)
            g_weights.destination[i + k] = static_cast<std::uint16_t>(std::nearbyint(c[k] * scale));
    }
}

// The value of the highest set bit of a four-bit group, or the fallback when none is set.
float FlagValue(int flags, int firstBit, const float (&values)[4], float fallback)
{
    // Scanned from the top bit down: flags 0x30 with firstBit 0x10 finds 0x20 first and give
    // values[1].
    for (int k = 3; k >= 0; --k)
        if (flags & (firstBit << k)) return values[k];
    return fallback;
}

struct DetailMixBlock
{
    std::uint16_t* destination;
    const std::uint16_t* blurred;
    const std::uint16_t* detail;
    int width;
};
DetailMixBlock g_mix;

// Where the picture has detail the weights stay; in flat areas they become the blurred ones.
void MP_TaskDetailMix(TaskFuncParams tfp)
{
    const std::size_t begin = static_cast<std::size_t>(tfp.y_start) * g_mix.width;
    const std::size_t end = static_cast<std::size_t>(tfp.y_end) * g_mix.width;
    for (std::size_t i = begin; i < end; ++i)
    {
        // Halving brings the detail to 0..32767, so the two factors add up to 32767 and the sum of
        // products fits 32 bits even for samples of 65535.
        const std::int32_t m = g_mix.detail[i] >> 1;
        for (std::size_t c = 3 * i; c < 3 * i + 3; ++c)
            g_mix.destination[c] =
                static_cast<std::uint16_t>((g_mix.destination[c] * m + g_mix.blurred[c] * (32767 - m)) >> 15);
    }
}

bool AllocateCache(std::int64_t pixels)
{
    MP_ReleasePreFilterCache();
    const std::size_t n = static_cast<std::size_t>(pixels);
    g_cacheGrey[0] = static_cast<std::uint16_t*>(std::malloc(n * 2));
    g_cacheGrey[1] = static_cast<std::uint16_t*>(std::malloc(n * 2));
    g_cacheRGB[0] = static_cast<std::uint16_t*>(std::malloc(n * 6));
    g_cacheRGB[1] = static_cast<std::uint16_t*>(std::malloc(n * 6));
    // The size is recorded even when an allocation failed, so users have to test the pointers
    // themselves.
    g_cachePixels = pixels;
    return g_cacheGrey[0] && g_cacheGrey[1] && g_cacheRGB[0] && g_cacheRGB[1];
}
} // namespace

void MP_ReleasePreFilterCache()
{
    for (auto*& b : g_cacheGrey)
    {
        std::free(b);
        b = nullptr;
    }
    for (auto*& b : g_cacheRGB)
    {
        std::free(b);
        b = nullptr;
    }
    g_cachePixels = 0;
}

// Four groups of four flag bits steer the run: from 0x10 the passes, from 0x100 the power, from
// 0x1000 the blur radius and from 0x10000 the edge amount. Without a power bit the smoothing works
// on what the destination held on entry.
void MP_PreFilterSource(float x, const std::uint16_t* source, std::uint16_t* destination, int width,
                        int height, int, int)
{
    if (!source || !destination || width < 1 || height < 1) return;
    const int flags = MP_UI_GetPreFilterFlags();
    const int passes = static_cast<int>(FlagValue(flags, 0x10, {1, 2, 3, 4}, 1));
    const float power = FlagValue(flags, 0x100, {1, 2, 3, 4}, 0);
    const float radiusFactor = FlagValue(flags, 0x1000, {0.025f, 0.05f, 0.075f, 0.1f}, 0);
    const float edgeAmount = FlagValue(flags, 0x10000, {0.025f, 0.05f, 0.075f, 0.1f}, 0);

    // Only the highest power bit matters: each later one overwrites the weights of the earlier.
    if (power > 0.0f)
    {
        g_weights = {source, destination, width, power};
        MP_RunStripes(MP_TaskChannelWeights, TaskFuncParams{}, 0, height);
    }
    if (radiusFactor <= 0.0f) return;

    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    if (g_cachePixels < pixels) AllocateCache(pixels);
    const int shorter = width < height ? width : height;
    int radius = static_cast<int>(static_cast<float>(shorter) * radiusFactor * x);
    // The blur divides the radius by the passes in integers, so a smaller radius would become 0
    // and blur nothing.
    if (radius < passes) radius = passes;

    if (edgeAmount <= 0.0f)
    {
        // The plain blur runs in place and needs just the one work buffer.
        if (g_cacheRGB[1])
            MP_BoxBlurRGB48Iterated(radius, passes, width, height, destination, destination, g_cacheRGB[1]);
    }
    else if (g_cacheGrey[0] && g_cacheGrey[1] && g_cacheRGB[0] && g_cacheRGB[1])
    {
        Params local{};
        local.loopstep = 1;
        MP_UI_GetLuminanceWeights(&local.lumr, &local.lumg, &local.lumb);
        local.previewscalingfactor = 1.0f;
        local.kernel_exponent = 2.0f;
        std::uint16_t* detail = g_cacheGrey[1];
        // Without a power bit the destination holds no weights: the luminance weights serve then.
        MP_MT_CalcGrey16Luminance(source, power > 0.0f ? destination : nullptr, g_cacheGrey[0], width, height,
                                  &local);
        MP_MT_CalcDetailMap(0.5f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), width, height, g_cacheGrey[0],
                            detail, &local);
        const float edge = static_cast<float>(shorter) * edgeAmount;
        if (edge >= 0.001f)
        {
            MP_MT_StretchGrey16(detail, width, height, &local);
            // g_cacheRGB[1] is scratch here and again in the box blur below, so the two steps have
            // to follow one another.
            MP_MT_BlurGrey16Tmp(detail, width, height, edge, g_cacheRGB[1]);
        }
        MP_MT_StretchGrey16(detail, width, height, &local);
        // The blurred weights go to a buffer of their own, since the mix still needs the sharp
        // ones in the destination.
        MP_BoxBlurRGB48Iterated(radius, passes, width, height, destination, g_cacheRGB[0], g_cacheRGB[1]);
        g_mix = {destination, g_cacheRGB[0], detail, width};
        MP_RunStripes(MP_TaskDetailMix, TaskFuncParams{}, 0, height);
    }
    MP_ReleasePreFilterCache();
}
