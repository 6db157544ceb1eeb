/*
 * Builds larger tone effects by running several existing operations one after another on a work
 * image. The entry points read their settings from the caller's record, write computed ones into a
 * private copy before a step, and let MP_RunToneStep call the operation by its key. Order matters,
 * because later steps build on what earlier ones left in the work image. The destination is handed
 * only to MP_FinishEffect at the end, together with the source, the result and the caller's own
 * record, so an early return on failure or abort leaves it unwritten.
 */
#include "engine/tonemap/composite.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/task.h"
#include "engine/image/measure.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
// The points are six x, y pairs. They replace the first twelve values of the block; anything
// behind them keeps its old value.
void SetCurve(Params* c, int block, const float (&points)[12])
{
    std::memcpy(c->p[block], points, sizeof(points));
}

// Zeroes the settings blocks only. Other fields, such as the luminance weights, keep the values
// copied from the caller, and the steps still need them.
void ClearAllBlocks(Params* c)
{
    std::memset(c->p, 0, sizeof(c->p));
}

// --- pastel pixel task --------------------------------------------------------------------

struct PastelBlock
{
    int width;
    const std::uint16_t* source;
    std::uint16_t* dest;
    float amount;
};
// Set by MP_calcPixelPastell before its bands start and only read by them.
PastelBlock g_pastel;

// Takes each pixel to hue, saturation and value, lifts the value, lowers the saturation, keeps the
// hue and converts back.
void TaskPastell(TaskFuncParams tfp)
{
    const PastelBlock& b = g_pastel;
    const float a = b.amount;
    const float k = 1.0f / 65535.0f;
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * b.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * b.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const float r = b.source[i] * k, g = b.source[i + 1] * k, bl = b.source[i + 2] * k;
        const float mx = std::fmax(r, std::fmax(g, bl));
        const float mn = std::fmin(r, std::fmin(g, bl));
        float delta = mx - mn;
        if (!(delta > 0.0f)) delta = 0.001f;
        float h = 0.0f, s = 0.0f;
        const float v = mx;
        if (v != 0.0f)
        {
            s = delta / v;
            // The largest channel sets the base of the hue (0, 2 or 4 sixths of the circle) and
            // the other two shift it by up to one sixth either way. Pure green gives 0 + 2, or 120
            // degrees; red with some blue turns negative and is wrapped by adding 360.
            if (r == mx)
                h = (g - bl) / delta;
            else if (g == mx)
                h = (bl - r) / delta + 2.0f;
            else
                h = (r - g) / delta + 4.0f;
            h *= 60.0f;
            if (h < 0.0f) h += 360.0f;
        }
        // The exponent falls from 1 at amount 0 to 0.1 at amount 1, which lifts dark values most.
        // At amount 0.5 it is 0.55 and a value of 0.5 becomes about 0.68; 0 and 1 stay where they
        // are.
        float v2 = static_cast<float>(std::pow(static_cast<double>(v), static_cast<double>(1.0f - 0.9f * a)));
        v2 = MP_ClampF(v2, 0.0f, 1.0f);
        // This equals s * (1 - 0.7125 a): at full amount a saturation of 0.8 drops to 0.23.
        float s2 = 0.25f * s * (0.95f * a) + s * (1.0f - 0.95f * a);
        // Very dark greys exceed 1 because their spread was raised to 0.001: level 30 gives a
        // saturation near 2.2. Uncapped, `p` below would turn negative and could not be converted
        // to an unsigned sample.
        if (s2 > 1.0f) s2 = 1.0f;
        if (s2 < 0.001f) s2 = 0.001f;
        // Adding 360 to a tiny negative hue can round to exactly 360, which would give sector 6
        // and miss every case of the switch.
        if (h >= 360.0f) h -= 360.0f;

        const float hh = h * (1.0f / 60.0f);
        // The sector tells which channel is largest and which smallest, and the fraction places
        // the middle one. Hue 90 gives sector 1 and fraction 0.5: green is v2, blue is p and red
        // lies between at q.
        const int sector = static_cast<int>(std::floor(hh));
        const float f = hh - static_cast<float>(sector);
        const float p = v2 * (1.0f - s2), q = v2 * (1.0f - s2 * f), t = v2 * (1.0f - s2 * (1.0f - f));
        float out[3] = {r, g, bl};
        switch (sector)
        {
        case 0:
            out[0] = v2, out[1] = t, out[2] = p;
            break;
        case 1:
            out[0] = q, out[1] = v2, out[2] = p;
            break;
        case 2:
            out[0] = p, out[1] = v2, out[2] = t;
            break;
        case 3:
            out[0] = p, out[1] = q, out[2] = v2;
            break;
        case 4:
            out[0] = t, out[1] = p, out[2] = v2;
            break;
        case 5:
            out[0] = v2, out[1] = p, out[2] = q;
            break;
        default:
            break;
        }
        for (int c = 0; c < 3; ++c)
            b.dest[i + c] = static_cast<std::uint16_t>(out[c] * 65535.0f);
    }
}

void Report(float fraction)
{
    MP_ReportOperationProgress(fraction);
}

// A light-end or dark-end curve of the black-and-white correction for amount P.
void CorrectionCurve(const float (&x)[4], const float (&w)[4], float amount, float points[12])
{
    // The ends stay at (0, 0) and (1, 1) and only the four inner heights move, each by its own
    // weight. At amount 1.1 a point at 0.8 with weight 0.15 rises to 0.965.
    points[0] = 0.0f;
    points[1] = 0.0f;
    for (int j = 0; j < 4; ++j)
    {
        points[2 + 2 * j] = x[j];
        points[3 + 2 * j] = x[j] + amount * w[j];
    }
    points[10] = 1.0f;
    points[11] = 1.0f;
}

bool Notable(float v)
{
    // Lets a step be skipped when its setting is practically neutral, which saves a pass over the
    // image.
    return std::fabs(v) > 0.001f;
}

// Median bin of (R wR + G wG + B wB) >> 16 over every third pixel of every third row; 8192 when
// no bin reaches half the count.
int MedianLuminanceBin(int width, int height, const std::uint16_t* image, const Params* params)
{
    // Weights of 14 bits times samples of 16 bits, shifted down by 16, give a 14-bit bin. With
    // weights adding up to 16383, a grey of 32768 falls into bin 8191.
    const int wr = static_cast<int>(params->lumr * 16383.0f);
    const int wg = static_cast<int>(params->lumg * 16383.0f);
    const int wb = static_cast<int>(params->lumb * 16383.0f);
    std::vector<std::int32_t> bins(16384, 0);
    std::int64_t counted = 0;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
        {
            const std::uint16_t* px = image + (static_cast<std::size_t>(y) * width + x) * 3;
            const std::int64_t sum =
                std::int64_t{px[0]} * wr + std::int64_t{px[1]} * wg + std::int64_t{px[2]} * wb;
            // Weights summing above 1 would index past the last bin.
            std::int64_t bin = sum >> 16;
            bin = bin < 0 ? 0 : (bin > 16383 ? 16383 : bin);
            ++bins[static_cast<std::size_t>(bin)];
            ++counted;
        }
    const std::int64_t half = counted / 2;
    std::int64_t running = 0;
    for (int k = 0; k < 16384; ++k)
    {
        running += bins[k];
        if (running >= half) return k;
    }
    return 8192;
}
} // namespace

int MP_calcPixelPolfilter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int a, int b, Params* params)
{
    // Read from the caller's record, because the steps below overwrite the same blocks in the
    // private copy.
    const float d = params->p[0][0], h = params->p[1][0], f = params->p[2][0];
    MP_WorkImage work(width, height);
    if (!work.image) return MP_OUTOFMEMORY;
    auto c = std::make_unique<Params>(*params);
    // As x, y pairs this is a hump: 0 at both ends, 1 from 0.4 to 0.6. It goes into block 2 of
    // both contrast steps.
    const float mask[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    // `c` is captured by reference, so a call uses whatever settings the copy holds at that
    // moment; they must be written first.
    const auto run = [&](const char* key, MP_StepImages kind, const std::uint16_t* in)
    { return MP_RunToneStep(key, kind, width, height, in, work.image, a, b, c.get()); };

    c->p[0][0] = 1.0f;
    // Detail 0 to 1 raises this from 0.25 to 1, while the soft contrast setting of the next step
    // falls from 0.5 to 0.35.
    c->p[1][0] = 0.75f * d + 0.25f;
    SetCurve(c.get(), 2, mask);
    MP_PlainBlocks(c.get(), 3, 4);
    int r = run("MP_calcPixelLocalContrast", MP_StepImages::SourceToDestination, source);
    if (r != MP_SUCCESS) return r;

    c->p[0][0] = 1.0f;
    c->p[1][0] = 0.5f - 0.15f * d;
    SetCurve(c.get(), 2, mask);
    MP_PlainBlocks(c.get(), 3, 4);
    if ((r = run("MP_calcPixelSoftContrast", MP_StepImages::InPlace, source)) != MP_SUCCESS) return r;

    c->p[0][0] = 1.0f;
    c->p[1][0] = 0.0f;
    c->p[2][0] = h;
    c->p[3][0] = 0.5f;
    MP_PlainBlocks(c.get(), 4, 5);
    if ((r = run("MP_calcPixelLightShadow", MP_StepImages::SourceToDestination, work.image)) != MP_SUCCESS)
        return r;

    c->p[0][0] = f;
    c->p[1][0] = 0.5f;
    MP_PlainBlocks(c.get(), 2, 3);
    if ((r = run("MP_calcPixelColorLightShadow", MP_StepImages::SourceToDestination, work.image)) !=
        MP_SUCCESS)
        return r;

    // Pulls the inner points down in proportion and keeps both ends. At h = 0.5 the factor is 0.8,
    // so the point at 0.8 drops to 0.64; at h = 0 the curve is the diagonal.
    const float m = 1.0f - 0.4f * h;
    const float darken[12] = {0.0f, 0.0f,     0.2f, 0.2f * m, 0.4f, 0.4f * m,
                              0.6f, 0.6f * m, 0.8f, 0.8f * m, 1.0f, 1.0f};
    SetCurve(c.get(), 0, darken);
    MP_PlainBlocks(c.get(), 1, 2);
    if ((r = run("MP_calcPixelGradationLagrange", MP_StepImages::SourceToDestination, work.image)) !=
        MP_SUCCESS)
        return r;

    MP_PlainBlocks(c.get(), 0, 1);
    // The copy still carries the range of the caller's record. It has to be measured anew on the
    // work image, after all tone changes and right before the step that follows.
    MP_GetLuminanceRange(static_cast<float>(width), static_cast<float>(height), work.image, &c->lummin,
                         &c->lummax);
    if ((r = run("MP_calcPixelautomaticbwpoint", MP_StepImages::SourceToDestination, work.image)) !=
        MP_SUCCESS)
        return r;

    return MP_FinishEffect(width, height, source, work.image, destination, params, 3, 4);
}

int MP_calcPixelPastell(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a,
                        int b, Params* params)
{
    const float amount = params->p[0][0], contrast = params->p[1][0], smoothing = params->p[2][0];
    MP_WorkImage work(width, height);
    if (!work.image)
    {
        Report(1.0f);
        return MP_OUTOFMEMORY;
    }
    g_pastel = {width, source, work.image, amount};
    TaskFuncParams tfp;
    tfp.params = params;
    // The recoloured pixels go into the work image, so the source stays intact for the final
    // blend.
    MP_RunBands(TaskPastell, tfp, height, 0);
    Report(0.4f);

    auto c = std::make_unique<Params>(*params);
    // Smoothing is squared for finer control near zero and never reaches 0 itself: 0 gives 0.05,
    // 0.5 gives 0.2875 and 1 gives 1.
    c->p[0][0] = 0.95f * smoothing * smoothing + 0.05f;
    // Amount 0 leaves this at 0.5 whatever the contrast. At amount 1 it goes from 0.475 at
    // contrast 0 down to 0.125 at contrast 1.
    c->p[1][0] = 0.5f - (1.4f * contrast + 0.1f) * 0.25f * amount;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    SetCurve(c.get(), 2, flat);
    MP_PlainBlocks(c.get(), 3, 4);
    int r = MP_RunToneStep("MP_calcPixelSoftContrast", MP_StepImages::InPlace, width, height, work.image,
                           work.image, a, b, c.get());
    if (r != MP_SUCCESS) return r;
    Report(0.9f);
    // The result of the pastel bands is not looked at above, so an abort during them is caught
    // here at the latest, before the destination is written.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    r = MP_FinishEffect(width, height, source, work.image, destination, params, 3, 4);
    Report(1.0f);
    return r;
}

int MP_calcPixelBWcorrection(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int a, int b, Params* params)
{
    // Both map 0..1 to a range of 1.1 either side of zero, with opposite signs: a setting of 0.75
    // gives 0.55 through `up` and -0.55 through `down`.
    const auto up = [&](int k) { return (2.0f * params->p[k][0] - 1.0f) * 1.1f; };
    const auto down = [&](int k) { return (1.0f - 2.0f * params->p[k][0]) * 1.1f; };
    const float white = up(0), cw = down(1), mw = down(2), yw = down(3);
    const float black = up(4), ck = down(5), mk = down(6), yk = down(7);

    MP_WorkImage work(width, height);
    if (!work.image)
    {
        Report(1.0f);
        return MP_OUTOFMEMORY;
    }
    const int median = MedianLuminanceBin(width, height, source, params);
    // Maps the median to -1..1 with the middle bin at 0: bin 12288 gives 0.5.
    const float mm = (static_cast<float>(median) * (1.0f / 16384.0f) - 0.5f) * 2.0f;
    // A bright median moves the light points up and the dark points down, a dark one the reverse.
    // At mm = 0.5 the second light point sits at 0.56 and the third dark point at 0.44.
    const float lightX[4] = {0.2f + 0.05f * mm, 0.5f + 0.12f * mm, 0.65f + 0.09f * mm, 0.8f + 0.04f * mm};
    const float lightW[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    const float darkX[4] = {0.2f - 0.04f * mm, 0.35f - 0.09f * mm, 0.5f - 0.12f * mm, 0.8f - 0.05f * mm};
    const float darkW[4] = {0.15f, 0.1f, 0.05f, 0.02f};

    auto c = std::make_unique<Params>(*params);
    // Stays on the source until a step has run, then moves to the work image. If every step is
    // skipped, the final blend gets the source itself.
    const std::uint16_t* input = source;
    // Each value moves two channel curves by half: `cc` green and blue, `mg` red and blue, `ye`
    // red and green. With cc = -1.1 alone, green and blue get -0.55 and red keeps its diagonal.
    const auto colourStep = [&](const float(&x)[4], const float(&w)[4], float cc, float mg, float ye)
    {
        ClearAllBlocks(c.get());
        float curve[12];
        CorrectionCurve(x, w, (ye + mg) * 0.5f, curve);
        SetCurve(c.get(), 0, curve);
        CorrectionCurve(x, w, (ye + cc) * 0.5f, curve);
        SetCurve(c.get(), 1, curve);
        CorrectionCurve(x, w, (mg + cc) * 0.5f, curve);
        SetCurve(c.get(), 2, curve);
        // Blocks 3 and 4 are the layer and local adjustments of the colour gradation. The caller's
        // own are left to MP_FinishEffect, so they take effect once and not in each step.
        MP_PlainBlocks(c.get(), 3, 4);
        const int r = MP_RunToneStep("MP_calcPixelColorGradation", MP_StepImages::SourceToDestination, width,
                                     height, input, work.image, a, b, c.get());
        input = work.image;
        return r;
    };
    const auto brightnessStep = [&](const float(&x)[4], const float(&w)[4], float amount)
    {
        ClearAllBlocks(c.get());
        float curve[12];
        CorrectionCurve(x, w, amount, curve);
        SetCurve(c.get(), 0, curve);
        MP_PlainBlocks(c.get(), 1, 2);
        const int r = MP_RunToneStep("MP_calcPixelGradationLagrange", MP_StepImages::SourceToDestination,
                                     width, height, input, work.image, a, b, c.get());
        input = work.image;
        return r;
    };

    int r = MP_SUCCESS;
    if (Notable(cw) || Notable(mw) || Notable(yw)) r = colourStep(lightX, lightW, cw, mw, yw);
    if (r != MP_SUCCESS) return r;
    Report(0.3f);
    if (Notable(white)) r = brightnessStep(lightX, lightW, white);
    if (r != MP_SUCCESS) return r;
    Report(0.5f);
    if (Notable(ck) || Notable(mk) || Notable(yk)) r = colourStep(darkX, darkW, ck, mk, yk);
    if (r != MP_SUCCESS) return r;
    Report(0.8f);
    if (Notable(black)) r = brightnessStep(darkX, darkW, black);
    if (r != MP_SUCCESS) return r;
    Report(0.9f);

    r = MP_FinishEffect(width, height, source, input, destination, params, 8, 9);
    Report(1.0f);
    return r;
}

void MP_ToneCalibrateCurve(float c, float a, float k, float points[12])
{
    // Two points sit close around c and two further out: c = 0.5 gives 0.27, 0.45, 0.55 and 0.73.
    // c must lie strictly between 0 and 1, or neighbouring x values coincide.
    const float x[4] = {0.54f * c, 0.9f * c, c + 0.1f * (1.0f - c), c + 0.46f * (1.0f - c)};
    // Scales the strength by the room below c when raising and above it when lowering; exactly at
    // the middle the full strength applies.
    float phi = a > 0.0f ? c : 1.0f - c;
    if (a == 0.0f || c == 0.5f) phi = 1.0f;
    const float outer = 0.5f * k * std::fabs(a) * phi;
    const float inner = 0.5f * std::fabs(a) * phi;
    points[0] = 0.0f;
    points[1] = 0.0f;
    for (int j = 0; j < 4; ++j)
    {
        const float e = (j == 0 || j == 3) ? outer : inner;
        points[2 + 2 * j] = x[j];
        // Raising covers a share of the distance to 1, lowering a share of the distance to 0, so
        // heights stay in range while the share is at most 1. For c = 0.5 the point at 0.45 goes
        // to 0.725 at a = 1 and to 0.225 at a = -1.
        points[3 + 2 * j] = a >= 0.0f ? x[j] + e * (1.0f - x[j]) : x[j] * (1.0f - e);
    }
    points[10] = 1.0f;
    points[11] = 1.0f;
}

int MP_calcPixelToneCalibrate(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int a, int b, Params* params)
{
    float amount[4];
    for (int k = 0; k < 4; ++k)
        amount[k] = 2.0f * params->p[k][0] - 1.0f;
    // Gives 0.1 to 0.5, so the outer points move at most half as far, relative to their room, as
    // the inner ones.
    const float weight = 0.4f * params->p[4][0] + 0.1f;
    const bool plot = params->p[5][0] >= 0.5f;
    // Keeps the reference off 0 and 1, where the curve's x values would collapse onto an end
    // point.
    const float cr = MP_ClampF(params->p[6][2], 0.01f, 0.99f);
    const float cg = MP_ClampF(params->p[6][3], 0.01f, 0.99f);
    const float cb = MP_ClampF(params->p[6][4], 0.01f, 0.99f);
    const float cl = (cg + cr + cb) / 3.0f;

    MP_WorkImage work(width, height);
    // One table of 65,536 floats for each of the four curves, used only by the plot. The
    // non-throwing form lets a failure return MP_OUTOFMEMORY like that of the work image.
    std::unique_ptr<float[]> tables(new (std::nothrow) float[4 * 65536]);
    if (!work.image || !tables)
    {
        Report(1.0f);
        return MP_OUTOFMEMORY;
    }

    float curves[4][12];
    MP_ToneCalibrateCurve(cr, amount[0], weight, curves[0]);
    MP_ToneCalibrateCurve(cg, amount[1], weight, curves[1]);
    MP_ToneCalibrateCurve(cb, amount[2], weight, curves[2]);
    MP_ToneCalibrateCurve(cl, amount[3], weight, curves[3]);

    auto c = std::make_unique<Params>(*params);
    ClearAllBlocks(c.get());
    for (int k = 0; k < 3; ++k)
        SetCurve(c.get(), k, curves[k]);
    MP_PlainBlocks(c.get(), 3, 4);
    int r = MP_RunToneStep("MP_calcPixelColorGradation", MP_StepImages::SourceToDestination, width, height,
                           source, work.image, a, b, c.get());
    if (r != MP_SUCCESS) return r;

    ClearAllBlocks(c.get());
    SetCurve(c.get(), 0, curves[3]);
    MP_PlainBlocks(c.get(), 1, 2);
    // The luminance curve runs on the output of the channel curves, reading and writing the same
    // buffer.
    r = MP_RunToneStep("MP_calcPixelGradationLagrange", MP_StepImages::SourceToDestination, width, height,
                       work.image, work.image, a, b, c.get());
    if (r != MP_SUCCESS) return r;

    // Dots with their four neighbours need a row and a column on either side.
    if (plot && width >= 3 && height >= 3)
    {
        // Drawn after both curve steps so that they do not alter the plot, yet before the final
        // blend, which therefore treats it as part of the result.
        for (int k = 0; k < 4; ++k)
        {
            const float* p = curves[k];
            MP_SplineToLUT(0, 65536, tables.get() + k * 65536, p[0], p[2], p[4], p[6], p[8], p[10], p[1],
                           p[3], p[5], p[7], p[9], p[11]);
        }
        for (int i = 0; i < 65536; ++i)
        {
            const float t = static_cast<float>(i) * (1.0f / 65536.0f);
            const int x = MP_ClampI(static_cast<int>(t * static_cast<float>(width)), 1, width - 2);
            // The dots brighten from half level at the left edge to nearly full level at the
            // right.
            const auto v = static_cast<std::uint16_t>((0.5f * t + 0.5f) * 65535.0f);
            for (int k = 0; k < 4; ++k)
            {
                const float value = tables[static_cast<std::size_t>(k) * 65536 + i];
                // Row 0 is the top, so the height is flipped: value 0.25 in 100 rows gives row 74.
                // The clamp leaves one row free on both sides for the neighbouring dots.
                const int y = MP_ClampI(height - static_cast<int>(value * static_cast<float>(height)) - 1, 1,
                                        height - 2);
                const int dots[5][2] = {{x, y}, {x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}};
                for (const auto& dot : dots)
                {
                    std::uint16_t* px = work.image + (static_cast<std::size_t>(dot[1]) * width + dot[0]) * 3;
                    // A channel curve sets only its own channel and leaves the other two of the
                    // picture; the luminance curve sets all three and shows as grey.
                    if (k < 3)
                        px[k] = v;
                    else
                        px[0] = px[1] = px[2] = v;
                }
            }
        }
    }
    Report(0.9f);
    r = MP_FinishEffect(width, height, source, work.image, destination, params, 7, 8);
    Report(1.0f);
    return r;
}
