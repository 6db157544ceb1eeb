/*
 * Stretches each channel between a black and a white point taken from the picture's own darkest
 * and brightest samples. Both heads first measure the source, turn the mean colours into a low and
 * a high target per channel, and hand these to RunLevels. There the targets become black points
 * and factors in the run context, one table per channel is filled from them, and the row phase
 * sends the pixels through. The tables are shared global state, so they must be complete before
 * the rows start.
 */
#include "engine/colour/shadowlight.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

std::uint32_t MP_ChannelLevelLUT[3][65536];

namespace
{
// Context constants: black points, reciprocal ranges, the channel of a table phase.
constexpr int kBlack = 0;
// These bases are added to a channel number, so the black points take slots 0 to 2 and the factors
// 3 to 5; moving a base must keep the ranges apart.
constexpr int kFactor = 3;
constexpr int kChannel = 6;

void TaskChannelLevelLUT(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const int ch = static_cast<int>(c.k[kChannel]);
    const float black = c.k[kBlack + ch];
    const float factor = c.k[kFactor + ch];
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float x = static_cast<float>(i) * MP_SAMPLE_UNIT;
        // Levels under black give a negative argument and levels over white one above 1, so the
        // conversion has to bound both: with black 0.1 and factor 1.25, 0.05 gives -0.0625 and
        // 0.95 gives 1.0625.
        MP_ChannelLevelLUT[ch][i] = MP_UnitToSample((x - black) * factor);
    }
}

// The stretch of the level tables worked out in float and left unbounded, for the generic row
// task; its formula must stay equal to the one in TaskChannelLevelLUT.
struct ShadowLight
{
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        return {(s.r - c.k[kBlack]) * c.k[kFactor], (s.g - c.k[kBlack + 1]) * c.k[kFactor + 1],
                (s.b - c.k[kBlack + 2]) * c.k[kFactor + 2]};
    }
};

// The shorter side decides: a 4000 by 900 picture is sampled at every second row and column, a
// quarter of its pixels.
int SamplingStep(int width, int height)
{
    const int side = std::min(width, height);
    if (side <= 500) return 1;
    if (side <= 1000) return 2;
    if (side <= 1500) return 3;
    return 4;
}

// The stretch of the table and row phases from the targets and the amounts per channel.
int RunLevels(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
              int layerBlock, int geometryBlock, const float (&low)[3], const float (&high)[3],
              const float (&shadow)[3], const float (&light)[3])
{
    MP_ColourRun run(width, height, source, destination, params, layerBlock, geometryBlock);
    for (int c = 0; c < 3; ++c)
    {
        // An amount is twice its slider and can reach 2. Above 1 the stretch stays at the full
        // target, and the surplus acts just through the larger share of samples that the
        // statistics count.
        const float a = MP_MinF(1.0f, shadow[c]);
        const float l = MP_MinF(1.0f, light[c]);
        const float black = a * low[c];
        float white = 1.0f - l + l * high[c];
        // Keeps the range positive so that the reciprocal stays finite; targets that meet or cross
        // end in a factor of about 1000, nearly a hard threshold at black.
        if (white <= black) white = black + 0.001f;
        run.context.k[kBlack + c] = black;
        run.context.k[kFactor + c] = 1.0f / (white - black);
    }
    for (int c = 0; c < 3; ++c)
    {
        run.context.k[kChannel] = static_cast<float>(c);
        if (!run.Table(TaskChannelLevelLUT)) return MP_ABORTED;
    }
    run.PrepareGeometry();
    return run.Rows(MP_TaskApplyChannelLevels, MP_ColourGenericTask<ShadowLight>, 8);
}

float Amount(const Params* params, int block)
{
    return 2.0f * params->p[block][0];
}
} // namespace

void MP_TaskApplyChannelLevels(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; i += 3)
    {
        const std::uint16_t r = c.source[i], g = c.source[i + 1], b = c.source[i + 2];
        c.dest[i] = static_cast<std::uint16_t>(MP_ChannelLevelLUT[0][r]);
        c.dest[i + 1] = static_cast<std::uint16_t>(MP_ChannelLevelLUT[1][g]);
        c.dest[i + 2] = static_cast<std::uint16_t>(MP_ChannelLevelLUT[2][b]);
    }
}

MP_ShadowLightStats MP_ShadowLightStatistics(int width, int height, const std::uint16_t* source,
                                             float shadowAmount, float lightAmount)
{
    MP_ShadowLightStats st;
    st.step = SamplingStep(width, height);
    if (width <= 0 || height <= 0)
    {
        // An empty picture counts as measured: the default colours, 0 for dark and 1 for light,
        // lead to a stretch that changes nothing.
        st.ok = true;
        return st;
    }
    const int step = st.step;
    const std::int64_t n = static_cast<std::int64_t>((width - 1) / step + 1) * ((height - 1) / step + 1);
    auto* histogram = static_cast<std::uint32_t*>(std::calloc(65536, sizeof(std::uint32_t)));
    if (!histogram) return st;
    st.ok = true;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step)
        {
            const std::uint16_t* s = source + (static_cast<std::size_t>(y) * width + x) * 3;
            const float v = MP_MinF(static_cast<float>(s[0] + s[1] + s[2]) * 0.33333f, 65535.0f);
            ++histogram[static_cast<int>(v)];
        }
    // An amount of 1 asks for a quarter of a percent at each end: of 1,000,000 samples about 2500
    // are to lie at or under the low bin, and about 997,500 under the high one.
    const auto lowCount = static_cast<std::int64_t>(shadowAmount * 0.0025f * static_cast<float>(n));
    const auto highCount = static_cast<std::int64_t>(static_cast<float>(n) * (1.0f - 0.0025f * lightAmount));
    int lowIdx = 65535;
    std::int64_t cum = 0;
    for (int i = 0; i < 65536; ++i)
    {
        cum += histogram[i];
        if (cum >= lowCount)
        {
            lowIdx = i;
            break;
        }
    }
    // Walking down, `below` counts the samples in the bins under i.
    int highIdx = 0;
    std::int64_t below = n;
    for (int i = 65535; i >= 0; --i)
    {
        below -= histogram[i];
        if (below <= highCount)
        {
            highIdx = i;
            break;
        }
    }
    std::free(histogram);
    st.lowF = static_cast<float>(lowIdx) / 65535.0f;
    st.highF = static_cast<float>(highIdx) / 65535.0f;

    double dark[3] = {}, light[3] = {};
    std::int64_t darkCount = 0, lightCount = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step)
        {
            const std::uint16_t* s = source + (static_cast<std::size_t>(y) * width + x) * 3;
            const float c[3] = {s[0] * MP_SAMPLE_UNIT, s[1] * MP_SAMPLE_UNIT, s[2] * MP_SAMPLE_UNIT};
            const float v = (c[0] + c[1] + c[2]) * 0.33333f;
            if (v <= st.lowF)
            {
                ++darkCount;
                for (int k = 0; k < 3; ++k)
                    dark[k] += c[k];
            }
            if (v >= st.highF)
            {
                ++lightCount;
                for (int k = 0; k < 3; ++k)
                    light[k] += c[k];
            }
        }
    for (int k = 0; k < 3; ++k)
    {
        // Either group can be empty, because the bins round brightness down while the second pass
        // compares the unrounded value. The fallbacks 0 and 1 then leave that end of the channel
        // unstretched.
        st.dark[k] = darkCount ? static_cast<float>(dark[k] / static_cast<double>(darkCount)) : 0.0f;
        st.light[k] = lightCount ? static_cast<float>(light[k] / static_cast<double>(lightCount)) : 1.0f;
    }
    return st;
}

// Both exponents lie below 1, which pulls the targets towards 0 and 1 and makes the stretch milder
// than the raw means would. With dark means 0.2, 0.1, 0.1 the exponent is 0.8, and the low targets
// become about 0.16, 0.08 and 0.08.
void MP_ShadowLightTargets(const float (&dark)[3], const float (&light)[3], float (&low)[3], float (&high)[3])
{
    const float dl = MP_ClampF(std::max({dark[0], dark[1], dark[2]}), 0.001f, 0.999f);
    const float dh = MP_ClampF(std::min({light[0], light[1], light[2]}), 0.001f, 0.999f);
    for (int c = 0; c < 3; ++c)
    {
        low[c] = 1.0f - MP_Pow(1.0f - dark[c], 1.0f - dl);
        high[c] = MP_Pow(light[c], dh);
    }
}

int MP_calcPixelBalanceShadowLight(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, Params* params)
{
    const float shadow = Amount(params, 0);
    const float light = Amount(params, 1);
    const MP_ShadowLightStats st = MP_ShadowLightStatistics(width, height, source, shadow, light);
    if (!st.ok) return MP_OUTOFMEMORY;
    float low[3], high[3];
    MP_ShadowLightTargets(st.dark, st.light, low, high);
    return RunLevels(width, height, source, destination, params, 2, 3, low, high, {shadow, shadow, shadow},
                     {light, light, light});
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int, int, Params* params)
{
    const float shadow[3] = {Amount(params, 0), Amount(params, 2), Amount(params, 4)};
    const float light[3] = {Amount(params, 1), Amount(params, 3), Amount(params, 5)};
    // There is one histogram for the three channels, so the largest amount sets the share of
    // samples counted; the smaller amounts of the other channels take effect in RunLevels.
    const MP_ShadowLightStats st =
        MP_ShadowLightStatistics(width, height, source, std::max({shadow[0], shadow[1], shadow[2]}),
                                 std::max({light[0], light[1], light[2]}));
    if (!st.ok) return MP_OUTOFMEMORY;
    return RunLevels(width, height, source, destination, params, 6, 7, st.dark, st.light, shadow, light);
}
