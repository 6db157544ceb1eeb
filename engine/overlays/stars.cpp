/*
 * Draws two night effects, a twinkling star sky and a polar light. For the stars, DrawStar paints
 * a separate layer from a seeded random sequence, and NightSky then weighs that layer into the sky
 * rows pixel by pixel. The polar light turns a line across the picture into a dense list of
 * vertical light columns, which TaskPolarLight adds to the work image in horizontal stripes. Both
 * reseed the shared random generator with constants, so equal settings (and, for stars, equal
 * time) repeat the same picture; draws must keep their number and order.
 */
#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/frame.h"
#include "engine/overlays/nature.h"
#include "engine/tonemap/blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
constexpr int kStarTable = 10000;
constexpr float kPi = 3.1415927f;

struct StarsContext : MP_TaskContext
{
    const std::uint16_t* stars = nullptr; // the star layer
    float sky = 0.0f;                     // rows y < sky are sky
    float reference[3] = {};              // normalised sky colour
    float lum[3] = {};
};

// The night-sky colour of a sky pixel: the star layer weighed in where the colour is close to the
// reference, most at the top and least on bright areas.
MP_RGBf NightSky(const StarsContext& c, int x, int y, MP_RGBf s)
{
    // Falls from 1 in the top row toward 0 at the sky line. The callers test y < sky first, so the
    // divisor is positive.
    const float f = (c.sky - static_cast<float>(y)) / c.sky;
    float n[3];
    MP_NormalizeVec3(n, s.r + 0.001f, s.g + 0.001f, s.b + 0.001f);
    const float D = (std::fabs(c.reference[1] - n[1]) + std::fabs(c.reference[0] - n[0]) +
                     std::fabs(c.reference[2] - n[2])) *
                    0.33333f;
    const float Y = s.r * c.lum[0] + s.g * c.lum[1] + s.b * c.lum[2];
    // Three factors multiply: closeness to the reference sharpened by the power table, height and
    // darkness. In row 100 of a 400-row sky, at luminance 0.5, the last two are 0.75 each, so at
    // most 0.5625 of the table value remains.
    const float m = MP_SharedPowerTable[MP_LevelOf((1.0f - D) * 65535.0f)] * f * (1.0f - Y * Y);
    const MP_RGBf star = MP_LoadSamples(c.stars + (static_cast<std::size_t>(y) * c.width + x) * 3);
    return {m * star.r + (1.0f - m) * s.r, m * star.g + (1.0f - m) * s.g, m * star.b + (1.0f - m) * s.b};
}

struct StarsPoint
{
    static MP_RGBf Effect(const MP_TaskContext& tc, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const StarsContext& c = static_cast<const StarsContext&>(tc);
        return static_cast<float>(y) < c.sky ? NightSky(c, x, y, c0) : c0;
    }
    static void Fast(const MP_TaskContext& tc, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const StarsContext& c = static_cast<const StarsContext&>(tc);
        if (static_cast<float>(y) < c.sky)
            MP_StoreSamples(out, NightSky(c, x, y, MP_LoadSamples(in)));
        else
            std::memcpy(out, in, 6);
    }
};

// Draws star i with its seven draws into the layer, wrapped round the picture's edges.
void DrawStar(std::uint16_t* layer, int width, int height, float L, float t, float phase, float speed)
{
    const float u1 = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
    const float u2 = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
    const float u3 = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
    const float u4 = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
    // The value is dropped but the draw has to stay: without it the size, the colour and all later
    // stars would take other numbers.
    MP_Random();
    const float z = static_cast<float>(MP_Random() & 0x3FFF) / 16384.0f;
    const float cdraw = static_cast<float>(MP_Random() & 0x3FFF) / 16383.0f * 2.0f;

    // Only this factor depends on time. It swings between 0.5 and 1, so a star changes its radius
    // but never its place or colour.
    const float w = (std::sin(speed * t * 2.2f + phase) + 1.0f) * 0.25f + 0.5f;
    // The added 0.001 keeps the radius above zero for the division below, even when z or L is 0.
    const float R = w * z * L * 40.0f + 0.001f;
    float s, a, b;
    if (cdraw < 1.0f)
        s = cdraw, a = 0.2f, b = 0.5f;
    else
        s = 2.0f - cdraw, a = 0.5f, b = 0.2f;
    // At s = 1 the star is white. At s = 0 the first half of the range gives 26214, 39321, 65535,
    // a blue star, and the second half swaps red and blue.
    const float colour[3] = {MP_MinF((s + (1.0f - s) * a) * 131070.0f, 65535.0f),
                             MP_MinF((s + (1.0f - s) * 0.3f) * 131070.0f, 65535.0f),
                             MP_MinF((s + (1.0f - s) * b) * 131070.0f, 65535.0f)};
    const int cx = MP_SliderInt(static_cast<float>(width) * u1, 0, width);
    const int cy = MP_SliderInt(static_cast<float>(height) * u2, 0, height);
    // A star wider than twice the picture only covers it again.
    const int e = MP_SliderInt(R + 1.0f, 0, 2 * std::max(width, height) + 1);
    for (int k = -e; k < e; ++k)
        for (int l = -e; l < e; ++l)
        {
            // The offsets u3 and u4 put the centre between pixels; as they add 0 to 1, the loops
            // can stop at e - 1.
            const float dl = static_cast<float>(l) + u3, dk = static_cast<float>(k) + u4;
            const float d2 = dl * dl + dk * dk;
            if (!(d2 < R * R)) continue;
            const float q0 = 1.0f - std::sqrt(d2) / R;
            const float q = q0 * q0 * q0;
            std::uint16_t* px =
                layer +
                (static_cast<std::size_t>(MP_Wrap(cy + k, height)) * width + MP_Wrap(cx + l, width)) * 3;
            for (int ch = 0; ch < 3; ++ch)
            {
                // The cubic falloff leaves one eighth of the colour at half the radius. Keeping
                // the larger value means that overlapping stars, or one wrapped onto itself, do
                // not add up.
                const std::uint16_t v = MP_ClampToSample(q * colour[ch]);
                if (v > px[ch]) px[ch] = v;
            }
        }
}
} // namespace

int MP_StarsAtTime(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                   Params* params, float videoTime)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    // The table holds 10,000 stars: a count slider above 1 must not reach past it.
    const float V = MP_MinF(p.p[0][0] * p.p[0][0] * 10000.0f, static_cast<float>(kStarTable));
    // The size sets the square each star walks: held to its range, as the count is to the table.
    const float L = MP_UnitSlider(p.p[1][0]) * p.previewscalingfactor;
    std::unique_ptr<float[]> table(new (std::nothrow) float[2 * kStarTable]);
    std::uint16_t* work = table ? MP_NatureCanvas(width, height, source, 1) : nullptr;
    if (!table || !work) return MP_OUTOFMEMORY;
    const std::uint64_t pixels = MP_NaturePixels(width, height);
    std::uint16_t* layer = work + pixels * 3;

    StarsContext c;
    MP_BeginHead(c, width, height, source, params, 5, 6);
    c.work = work;
    c.stars = layer;
    c.power = p.p[2][0] * 46.0f + 1.0f;
    c.sky = p.p[3][1] * static_cast<float>(height);
    // Shifted by the same 0.001 as the pixel in NightSky, so that equal colours give a difference
    // of 0 and black can still be normalised.
    MP_NormalizeVec3(c.reference, p.p[4][2] + 0.001f, p.p[4][3] + 0.001f, p.p[4][4] + 0.001f);
    c.lum[0] = p.lumr, c.lum[1] = p.lumg, c.lum[2] = p.lumb;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    if (!MP_RunTablePhase(MP_TaskFillPowerLUT, tfp)) return MP_ABORTED;

    // Phase and speed have their own seed and pass, apart from the draws in DrawStar. Star i thus
    // depends only on its index, and raising the count adds stars without moving the earlier ones.
    MP_SetRandomSeed(0x56781234);
    int N = 0;
    for (; static_cast<float>(N) < V; ++N)
    {
        table[2 * N] = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f * kPi * 2.0f;
        table[2 * N + 1] = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
    }
    if (height > 0 && width > 0)
    {
        // Rows y < sky, at least one: a fractional boundary makes its row part of the sky.
        const int skyRows = MP_SliderInt(std::ceil(c.sky), 1, height);
        // Clearing the sky rows is enough, since NightSky reads the layer only where y < sky.
        std::memset(layer, 0, static_cast<std::size_t>(skyRows) * width * 6);
        MP_SetRandomSeed(0x12345678);
        for (int i = 0; i < N; ++i)
            DrawStar(layer, width, height, L, videoTime, table[2 * i], table[2 * i + 1]);
    }
    const bool generic = MP_HeadIsGeneric(c, params);
    if (!MP_RunRowRounds(MP_OverlayVariants<StarsPoint>(), generic, tfp, width, height, 8)) return MP_ABORTED;
    return MP_CopyBackResult(true, work, destination, width, height);
}

int MP_calcPixelStars(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    return MP_StarsAtTime(width, height, source, destination, params, MP_GetVideoTime());
}

// ---- Polar light ----

namespace
{
// Brightness of a light column from top to bottom, 13 knots for 12 equal parts: a slow rise to 152
// at ten twelfths of the height, then a quick drop to the lower edge.
constexpr int kCurtain[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

struct Sample
{
    // The column position keeps its fraction, which TaskPolarLight uses to share the light between
    // two pixel columns.
    float x;
    // May be negative or below the picture; the task clips it to its stripe.
    int top;
    int h;
    float P;
};

struct PolarContext : MP_TaskContext
{
    const Sample* samples = nullptr;
    int count = 0;
    float dx = 0.0f;
    float o = 0.0f;
    float colour[3] = {};
};

// Each stripe walks the whole sample list but writes only rows y_start to y_end - 1, so parallel
// stripes never touch the same pixel. Which samples are skipped does not depend on the stripe, so
// the columns join without seams. With dx = 0 the forward test is off and all samples fall on one
// column.
void TaskPolarLight(TaskFuncParams tfp)
{
    const PolarContext& c = static_cast<const PolarContext&>(MP_HeadContext(tfp));
    bool any = false;
    float last = 0.0f;
    for (int n = 0; n < c.count; ++n)
    {
        const Sample& s = c.samples[n];
        // Only samples that move on along the band: the wiggle never lights a column twice.
        if (any && ((c.dx > 0.0f && !(s.x > last)) || (c.dx < 0.0f && !(s.x < last)))) continue;
        const int K = MP_SliderInt(s.x, -(1 << 30), 1 << 30);
        // Column K + 1 is written too, so K must stay below width - 1.
        if (K < 1 || K >= c.width - 1) continue;
        any = true;
        last = s.x;
        if (!(s.P * c.o > 0.05f)) continue;
        const float r = s.x - static_cast<float>(K);
        std::int64_t left[3], right[3];
        for (int ch = 0; ch < 3; ++ch)
        {
            // Scaled by 256 and split by the fraction: at x = 10.25, column 10 gets three quarters
            // and column 11 one quarter.
            const float wc = s.P * c.o * c.colour[ch] * 256.0f;
            left[ch] = MP_SliderInt(wc * (1.0f - r), -(1 << 30), 1 << 30);
            right[ch] = MP_SliderInt(wc * r, -(1 << 30), 1 << 30);
        }
        const int i0 = std::max(0, tfp.y_start - s.top);
        const int i1 = std::min(s.h, tfp.y_end - s.top);
        for (int i = i0; i < i1; ++i)
        {
            // Maps the row to a knot and a fraction in 256ths. Row 26 of 48 gives z = 6.5, so j =
            // 6, u = 128 and the value 102 x 128 + 119 x 128 = 28288.
            const float z = 12.0f / static_cast<float>(s.h) * static_cast<float>(i);
            const int j = std::min(static_cast<int>(z), 11);
            const int u = static_cast<int>((z - static_cast<float>(j)) * 256.0f);
            const std::int64_t value = kCurtain[j] * (256 - u) + kCurtain[j + 1] * u;
            std::uint16_t* px = c.work + (static_cast<std::size_t>(s.top + i) * c.width + K) * 3;
            for (int ch = 0; ch < 3; ++ch)
            {
                // The shift by 16 removes both factors of 256. A weight of 1280 at the peak value
                // 38912 adds 760; neighbouring samples build up the full light.
                const std::int64_t a = px[ch] + ((left[ch] * value) >> 16);
                const std::int64_t b = px[ch + 3] + ((right[ch] * value) >> 16);
                px[ch] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(a, 0, 65535));
                px[ch + 3] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(b, 0, 65535));
            }
        }
    }
}
} // namespace

int MP_calcPixelPolarLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    const Params& p = *params;
    std::uint16_t* work = MP_NatureCanvas(width, height, source, 0);
    if (!work) return MP_OUTOFMEMORY;
    PolarContext c;
    MP_BeginHead(c, width, height, source, params, 6, 7);
    c.work = work;
    TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);

    const float w = static_cast<float>(width), hgt = static_cast<float>(height);
    const float x0 = p.p[4][0] * w, y0 = p.p[4][1] * hgt;
    const float dx = p.p[4][2] * w - x0, dy = p.p[4][3] * hgt - y0;
    // Points far outside the picture would ask for more samples than any band in it needs.
    const float V = MP_ClampF(std::sqrt(dx * dx + dy * dy) * 10.0f, 1.0f, 4.0e6f);
    // Scales the argument of all the sines below. At 0 they vanish, leaving a straight band
    // without ripples.
    const float s = 0.7f * p.p[2][0];
    MP_SetRandomSeed(0x12345678);
    const float reseeds = MP_MinF(p.p[3][0] * 100.0f, 1.0e6f);
    // The slider picks a pattern by its number of rounds, each seeding the generator with 30 bits
    // drawn from itself. Slider 0.05 does about five rounds, so a given setting finds the same
    // pattern again.
    for (int i = 0; static_cast<float>(i) < reseeds; ++i)
    {
        const int r1 = MP_Random() & 0x7FFF;
        const int r2 = MP_Random() & 0x7FFF;
        MP_SetRandomSeed(r1 * 0x8000 + r2);
    }
    const float factors[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    float f[9];
    for (int j = 0; j < 9; ++j)
        f[j] = (static_cast<float>(MP_Random() & 0x7FFF) / 26384.0f + 1.0f) * factors[j];

    std::vector<Sample> samples;
    try
    {
        // The loop below pushes exactly ceil(V) samples, so push_back never has to allocate
        // outside this try block.
        samples.reserve(static_cast<std::size_t>(std::ceil(V)));
    }
    catch (const std::bad_alloc&)
    {
        return MP_OUTOFMEMORY;
    }
    int top = height, bottom = 0;
    for (int n = 0; static_cast<float>(n) < V; ++n)
    {
        const float F = static_cast<float>(n) / V;
        const float G = F * kPi * s;
        Sample smp;
        // The ripple can push x back against the direction of the band; TaskPolarLight skips such
        // samples.
        smp.x = x0 + dx * F + dx * (0.05f * std::sin(f[0] * G) + 0.03f * std::sin(f[1] * G));
        const int yc = MP_SliderInt(y0 + dy * F, -(1 << 29), 1 << 29);
        const int y =
            yc + MP_SliderInt(s * (0.05f * dy * std::sin(f[7] * G) + 0.03f * dy * std::sin(f[8] * G)) * 0.5f,
                              -(1 << 29), 1 << 29);
        // Columns get shorter the lower the band lies. With height 1000, slider 0.5, yc = 500 and
        // the sines at 0, this is 0.7 x 1000 x 0.5 x 0.6 = 210 rows. At least 1 is kept because
        // the task divides by h.
        smp.h = std::max(1, MP_SliderInt((0.1f * std::sin(f[2] * G) + 0.05f * std::sin(f[3] * G) + 0.7f) *
                                             hgt * p.p[1][0] * (1.0f - static_cast<float>(yc) / hgt * 0.8f),
                                         -(1 << 29), 1 << 29));
        smp.top = y - smp.h / 2;
        // Runs from 1 at the start of the band to 0 in its middle and back, so the light fades out
        // at both ends; a quarter of the way along, 0.75 of the strength is left.
        const float a = std::fabs(V / 2.0f - static_cast<float>(n)) / (V / 2.0f);
        smp.P = (0.1f * std::sin(f[5] * G) + 0.15f * std::sin(f[4] * G) + 0.05f * std::sin(f[6] * G) + 0.4f) *
                (1.0f - a * a);
        samples.push_back(smp);
        // Only samples on a picture column widen the row range. If none does, top stays at height
        // and bottom at 0, and no task is started.
        const int K = MP_SliderInt(smp.x, -(1 << 30), 1 << 30);
        if (K >= 0 && K < width)
        {
            top = std::min(top, std::max(smp.top, 0));
            bottom = std::max(bottom, std::min(smp.top + smp.h, height));
        }
    }
    c.samples = samples.data();
    c.count = static_cast<int>(samples.size());
    c.dx = dx;
    c.o = 25.0f * p.p[0][0];
    c.colour[0] = p.p[5][2], c.colour[1] = p.p[5][3], c.colour[2] = p.p[5][4];
    if (bottom > top)
    {
        const int count = MP_STRIPES_PER_THREAD * MP_UI_GetThreadCount();
        const int span = bottom - top;
        int start = top;
        for (int j = 1; j <= count; ++j)
        {
            // Stripes share their borders, and the last ends exactly at bottom. With 10 rows and
            // 16 stripes, j = 1 gives an empty stripe, which is skipped without moving start, so
            // no row is lost or lit twice.
            const int end = top + static_cast<int>(static_cast<double>(j) / count * span);
            if (end <= start) continue;
            tfp.y_start = start;
            tfp.y_end = end;
            MP_StartTask(TaskPolarLight, tfp);
            start = end;
        }
        // The tasks read the local sample vector and write to work, so both must stay untouched
        // until they are done.
        MP_WaitForAllTasks();
        if (MP_UI_GetAbort()) return MP_ABORTED;
    }
    if (MP_HeadIsGeneric(c, params))
    {
        c.effect = work;
        if (!MP_RunFinishRounds(MP_TaskLayerGeometryBlend7_PolarLight, tfp, width, height, 0))
            return MP_ABORTED;
    }
    return MP_CopyBackResult(true, work, destination, width, height);
}
