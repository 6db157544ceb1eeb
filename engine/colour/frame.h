#pragma once

#include "engine/core/defs.h"
#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>

// The frame every colour and exposure head runs in: sliders read from the record, table phases
// over the 65,536 levels, the choice between a fast row task and the generic one that blends
// with blend mode, opacity and local adjustments, and the row phase in one pass or in rounds
// with progress. Heads are pointwise, so source and destination may be one buffer.

// Work tables that heads fill in their table phase and read in their rows; entry i stands for
// i / 65535. The shared curve table is MP_CurveLUT (core/spline.h).
extern float MP_FloatLUT[65536];
extern float MP_FloatLUT3[65536];
extern float MP_FloatLUT4[65536];

// A 16-bit sample as a float: s * (1 / 65535) in single precision.
constexpr float MP_SAMPLE_UNIT = 1.0f / 65535.0f;

// What the tasks of a run read (through TaskFuncParams::task_data); the head fills it before a
// phase and leaves it alone while the phase runs.
struct MP_ColourContext
{
    int width = 0;
    int height = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* dest = nullptr;
    const Params* params = nullptr; // the run's record
    int blendMode = 0;
    float opacity = 1.0f;
    int geometryBlock = 0;
    float k[12] = {};               // the head's derived constants
    std::uint16_t* table = nullptr; // a 16-bit table of the run
    // A second picture a head reads beside its source, at the same position (the unedited image
    // of the blend with the original).
    const std::uint16_t* second = nullptr;
};

inline const MP_ColourContext& MP_ColourTaskContext(const TaskFuncParams& tfp)
{
    return *static_cast<const MP_ColourContext*>(tfp.task_data);
}

inline MP_RGBf MP_LoadSamples(const std::uint16_t* in)
{
    return {in[0] * MP_SAMPLE_UNIT, in[1] * MP_SAMPLE_UNIT, in[2] * MP_SAMPLE_UNIT};
}

// trunc(v * 65535) with v held to 0..1 (a NaN gives 0), so that no value a slider far outside
// its range produces can overflow a sample.
inline std::uint16_t MP_UnitToSample(float v)
{
    if (!(v > 0.0f)) return 0;
    return v < 1.0f ? static_cast<std::uint16_t>(v * 65535.0f) : 65535;
}

// The same on the 16-bit scale: trunc(v) held to 0..65535.
inline std::uint16_t MP_ClampToSample(float v)
{
    if (!(v > 0.0f)) return 0;
    return v < 65535.0f ? static_cast<std::uint16_t>(v) : 65535;
}

// A luminance as an index into a 65,536-entry table: weights that add up to more than 1 (or a
// slider far outside its range) could otherwise reach past either end.
inline int MP_LevelIndex(std::int64_t v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : static_cast<int>(v));
}

// The same for a value in 0..1: trunc(v * 65535) held to the table (a NaN gives 0).
inline int MP_UnitLevelIndex(float v)
{
    return MP_UnitToSample(v);
}

// Hue in degrees (0 up to 360) and saturation as the colour heads measure them: the chroma is
// raised to 0.001 when it is not above 0, so grey has hue 0 and a tiny saturation; black has both 0.
inline void MP_HueSaturation(float r, float g, float b, float* hue, float* saturation)
{
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float c = mx - mn;
    if (!(c > 0.0f)) c = 0.001f;
    if (!(mx > 0.0f))
    {
        *hue = 0.0f;
        *saturation = 0.0f;
        return;
    }
    *saturation = c / mx;
    float h;
    if (mx == r)
        h = 60.0f * (g - b) / c;
    else if (mx == g)
        h = 60.0f * ((b - r) / c + 2.0f);
    else
        h = 60.0f * ((r - g) / c + 4.0f);
    *hue = h < 0.0f ? h + 360.0f : h;
}

inline void MP_StoreSamples(std::uint16_t* out, MP_RGBf c)
{
    out[0] = MP_UnitToSample(c.r);
    out[1] = MP_UnitToSample(c.g);
    out[2] = MP_UnitToSample(c.b);
}

// The generic blend of one pixel at a local weight w above 0: the blend mode and opacity, then
// the mix towards the source by the weight. (A weight of 0 or less keeps the source as it is.)
inline MP_RGBf MP_BlendWithWeight(MP_RGBf s, MP_RGBf e, float w, int blendMode, float opacity)
{
    const MP_RGBf c = MP_LayerMethodOpacity(s, e, blendMode, opacity);
    return w < 1.0f ? MP_LerpRGB(s, c, w) : c;
}

// The blend step of a neighbourhood head's rows: the effect colour effect(c, p, x, y, c0) of each
// source pixel mixed into c.work by layer method, opacity and local weight; a pixel without local
// weight keeps its source. The context names source, work, width, height, geometryBlock,
// layerMethod and opacity.
template <class Context, class Effect>
void MP_BlendEffectRows(const Context& c, const Params* p, int yStart, int yEnd, Effect effect)
{
    const bool local = p->geometry_needed != 0;
    for (int y = yStart; y < yEnd; ++y)
        for (int x = 0; x < c.width; ++x)
        {
            const std::size_t i = (static_cast<std::size_t>(y) * c.width + x) * 3;
            const MP_RGBf c0 = MP_LoadSamples(c.source + i);
            const float g = local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, p) : 1.0f;
            MP_StoreSamples(
                c.work + i,
                g > 0.0f ? MP_BlendWithWeight(c0, effect(c, p, x, y, c0), g, c.layerMethod, c.opacity) : c0);
        }
}

// The generic row task of an effect E, whose static Colour(context, s, samples) gives the effect
// colour from the source pixel as floats and as its three 16-bit samples. An effect that blends
// over a base other than the source pixel gives it by a static Base(s); where the local weight is
// 0 the source pixel is kept all the same.
template <class E> void MP_ColourGenericTask(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const bool local = tfp.params->geometry_needed != 0;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width * 3;
        for (int x = 0; x < c.width; ++x)
        {
            const std::uint16_t* in = c.source + row + 3 * static_cast<std::size_t>(x);
            const MP_RGBf s = MP_LoadSamples(in);
            const float w =
                local ? MP_GeometryOpacity(x, y, c.width, c.height, c.geometryBlock, tfp.params) : 1.0f;
            std::uint16_t* out = c.dest + row + 3 * static_cast<std::size_t>(x);
            if (w > 0.0f)
            {
                MP_RGBf base = s;
                if constexpr (requires { E::Base(s); }) base = E::Base(s);
                MP_StoreSamples(out,
                                MP_BlendWithWeight(base, E::Colour(c, s, in), w, c.blendMode, c.opacity));
            }
            else
                MP_StoreSamples(out, s);
        }
    }
}

// The fast row task of an effect E, whose static Fast(context, in, out) writes one pixel; it
// reads all three input samples before it writes, so one buffer may be both.
template <class E> void MP_ColourFastTask(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const std::size_t first = static_cast<std::size_t>(tfp.y_start) * c.width * 3;
    const std::size_t last = static_cast<std::size_t>(tfp.y_end) * c.width * 3;
    for (std::size_t i = first; i < last; i += 3)
        E::Fast(c, c.source + i, c.dest + i);
}

// One run of a head: construct it with the images and the record, fill `context` with the
// derived constants, run the table phases, then the rows.
class MP_ColourRun
{
public:
    // layerBlock and geometryBlock -1 for a head without them.
    MP_ColourRun(int width, int height, const std::uint16_t* source, std::uint16_t* dest, Params* params,
                 int layerBlock, int geometryBlock);

    // Prepares the local adjustments of the geometry block (sets `geometry_needed`).
    void PrepareGeometry();
    // Table phase: the entries 0..65535 over the engine threads, waited for. False when the abort
    // switch kept tasks from starting: the table is then incomplete and no row may read it.
    bool Table(MP_TaskFunc task);
    // The generic variant: blend mode above 0, opacity below 1 or local adjustments.
    bool Generic() const;
    // Row phase with the variant's task: a single pass for `every` 0, else rounds with progress
    // after rounds 0, every, 2 every ... Returns MP_SUCCESS, or MP_ABORTED when the abort switch
    // kept rows from being written.
    int Rows(MP_TaskFunc fast, MP_TaskFunc generic, int every);
    template <class E> int Rows(int every)
    {
        return Rows(MP_ColourFastTask<E>, MP_ColourGenericTask<E>, every);
    }
    // The usual head after its constants: local adjustments, the table phases in order (none for
    // null tasks) and the rows of effect E.
    template <class E> int Run(MP_TaskFunc table, int every, MP_TaskFunc table2 = nullptr)
    {
        PrepareGeometry();
        if (table && !Table(table)) return MP_ABORTED;
        if (table2 && !Table(table2)) return MP_ABORTED;
        return Rows<E>(every);
    }

    MP_ColourContext context;

private:
    TaskFuncParams Task() const;
    Params* m_params;
    bool m_blends;
};
