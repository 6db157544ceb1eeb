/*
 * Two colour operators that share one row runner: the balance sends each channel through its own
 * power table, and the exchange mixes the channels arithmetically. Both put their three constants
 * into the run's context before starting it, because the table task and the pixel code read them
 * from there. The power tables are shared globals, so they hold one operation's curves at a time
 * and are refilled by the table phase of every balance run.
 */
#include "engine/colour/balance.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/spline.h"

#include <cmath>

namespace
{
struct ChannelPower
{
    static MP_RGBf Colour(const MP_ColourContext&, MP_RGBf, const std::uint16_t* in)
    {
        return {MP_FloatLUT[in[0]], MP_CurveLUT[in[1]], MP_FloatLUT3[in[2]]};
    }
    static void Fast(const MP_ColourContext&, const std::uint16_t* in, std::uint16_t* out)
    {
        const MP_RGBf c = {MP_FloatLUT[in[0]], MP_CurveLUT[in[1]], MP_FloatLUT3[in[2]]};
        MP_StoreSamples(out, c);
    }
};

struct Exchange
{
    // The three partial exchanges in a fixed order; every step is a convex mix.
    static MP_RGBf Mix(const MP_ColourContext& c, float r, float g, float b)
    {
        // Later steps work on the results of earlier ones, so the order matters. With all three
        // constants at 1, pure red (1, 0, 0) becomes green after the first step, stays there
        // through the second and ends as pure blue.
        const float x = c.k[0], y = c.k[1], z = c.k[2];
        const float r1 = r * (1.0f - x) + g * x;
        const float g1 = g * (1.0f - x) + r * x;
        const float b1 = b * (1.0f - y) + r1 * y;
        // Takes the original blue, since b1 already contains red.
        const float r2 = r1 * (1.0f - y) + b * y;
        const float g2 = g1 * (1.0f - z) + b1 * z;
        const float b2 = b1 * (1.0f - z) + g1 * z;
        return {r2, g2, b2};
    }
    static MP_RGBf Colour(const MP_ColourContext& c, MP_RGBf s, const std::uint16_t*)
    {
        return Mix(c, s.r, s.g, s.b);
    }
    static void Fast(const MP_ColourContext& c, const std::uint16_t* in, std::uint16_t* out)
    {
        // The mix is linear without an offset, so it runs directly on raw 16-bit levels and needs
        // no conversion to 0..1.
        const MP_RGBf m = Mix(c, in[0], in[1], in[2]);
        out[0] = MP_ClampToSample(m.r);
        out[1] = MP_ClampToSample(m.g);
        out[2] = MP_ClampToSample(m.b);
    }
};
} // namespace

void MP_TaskFillChannelPowerLUTs(TaskFuncParams tfp)
{
    const MP_ColourContext& c = MP_ColourTaskContext(tfp);
    const double er = c.k[0], eg = c.k[1], eb = c.k[2];
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const double b = i * (1.0 / 65535.0);
        // An exponent of 0 gives 1 even at level 0, so such a channel becomes fully bright.
        MP_FloatLUT[i] = static_cast<float>(std::pow(b, er));
        MP_CurveLUT[i] = static_cast<float>(std::pow(b, eg));
        MP_FloatLUT3[i] = static_cast<float>(std::pow(b, eb));
    }
}

int MP_RunChannelPowerCurves(MP_ColourRun& run, const float (&e)[3])
{
    for (int c = 0; c < 3; ++c)
        run.context.k[c] = e[c];
    return run.Run<ChannelPower>(MP_TaskFillChannelPowerLUTs, 8);
}

int MP_calcPixelColorBalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, Params* params)
{
    float a[3], d[3];
    for (int c = 0; c < 3; ++c)
    {
        // A slider at 0.5 gives exponent 1 and distance 0; at 1 it gives 0.005, at 0 it gives
        // 1.995.
        a[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
        d[c] = std::fabs(1.0f - a[c]);
    }
    // The distance is absolute, so moving one slider either way lowers the other two exponents.
    // Red at 1 with the others neutral gives 0.005, 0.5025, 0.5025.
    float e[3] = {a[0] - (d[1] + d[2]) * 0.5f, a[1] - (d[0] + d[2]) * 0.5f, a[2] - (d[1] + d[0]) * 0.5f};
    // Opposing terms can go below zero (0.005 - 0.995 = -0.99), and a negative exponent would make
    // level 0 infinite.
    for (float& x : e)
        x = x < 0.0f ? 0.0f : (x > 4.0f ? 4.0f : x);
    MP_ColourRun run(width, height, source, destination, params, 3, 4);
    return MP_RunChannelPowerCurves(run, e);
}

int MP_calcPixelColorExchange(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    MP_ColourRun run(width, height, source, destination, params, 3, 4);
    for (int c = 0; c < 3; ++c)
        run.context.k[c] = params->p[c][0];
    return run.Run<Exchange>(nullptr, 8);
}
