/*
 * Adds a coloured glow around the parts of a picture whose hue is close to a chosen colour. A
 * first round of rows writes a match mask into the scratch block, a box blur spreads it in place,
 * and a last round adds the mask times the colour to the picture taken through the power table.
 * The same three colour amounts serve as the match target and as the tint of the glow. The mask
 * and the table must be finished before the last round, which is the first to write the
 * destination.
 */
#include "engine/smooth/neon.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace
{
constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;
// 32767 x 32769 is 2^30 - 1, so this is practically 1 / 32767 and turns a full mask value into 1.
constexpr float kMaskUnit = 32769.0f / 1073741824.0f;

// Context slots.
enum Slot
{
    // The three colours must stay slots 0 to 2 in this order, because Fast picks the amount by its
    // channel index k.
    kRed,
    kGreen,
    kBlue,
    kGlow, // glow strength x the mask unit
};

struct Neon
{
    static float Glow(const MP_TaskContext& c, int x, int y)
    {
        return static_cast<float>(c.luminance[static_cast<std::size_t>(y) * c.width + x]) * c.amount[kGlow];
    }
    // Works on unit floats, so each channel is scaled back to a 16-bit level to index the power
    // table; Fast uses its samples as indices directly. The two formulas have to stay alike.
    static MP_RGBf Effect(const MP_TaskContext& c, const Params*, int x, int y, bool, MP_RGBf c0)
    {
        const float m = Glow(c, x, y);
        const auto channel = [&](float v, int k)
        {
            const float n = MP_SharedPowerTable[MP_LevelOf(v * 65535.0f)] + c.amount[k] * m;
            // The sum can pass 1 easily: at full glow and full mask m is 5.
            return n < 1.0f ? n : 1.0f;
        };
        return {channel(c0.r, kRed), channel(c0.g, kGreen), channel(c0.b, kBlue)};
    }
    static void Fast(const MP_TaskContext& c, const Params*, int x, int y, bool, const std::uint16_t* in,
                     std::uint16_t* out)
    {
        const float m = Glow(c, x, y);
        for (int k = 0; k < 3; ++k)
        {
            const float n = MP_SharedPowerTable[in[k]] + c.amount[k] * m;
            out[k] = MP_UnitToSample(n < 1.0f ? n : 1.0f);
        }
    }
};
} // namespace

void MP_TaskNeonLightMask(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    float t[3];
    // The 0.001 gives a black target a length above zero; it then points along grey.
    MP_NormalizeVec3(t, c.amount[kRed] + 0.001f, c.amount[kGreen] + 0.001f, c.amount[kBlue] + 0.001f);
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(y) * c.width;
        const std::uint16_t* in = c.source + row * 3;
        std::uint16_t* out = c.luminance + row;
        for (int x = 0; x < c.width; ++x, in += 3)
        {
            const MP_RGBf s = MP_LoadSamples(in);
            // The same offset as for the target keeps the root above zero for black pixels.
            // Dividing by the length leaves only the colour's direction, so brightness hardly
            // counts.
            const float v[3] = {s.r + 0.001f, s.g + 0.001f, s.b + 0.001f};
            const float inverse = 1.0f / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            float e = 0.0f;
            for (int k = 0; k < 3; ++k)
            {
                const float d = std::fabs(t[k] - v[k] * inverse);
                e = d > e ? d : e;
            }
            // The largest channel difference e must be under 0.6 to count. At e = 0.3, h is 0.3, j
            // is 0.5 and the fourth power 0.0625, a mask value of about 2047; a grey pixel against
            // pure red has e near 0.58 and ends at 0.
            float h = (1.0f - e) - 0.4f;
            h = h > 0.0f ? h : 0.0f;
            const float j = h / 0.6f;
            float k4 = j * j * j * j;
            k4 = k4 < 1.0f ? k4 : 1.0f;
            out[x] = static_cast<std::uint16_t>(k4 * 32767.0f);
        }
    }
}

int MP_calcPixelNeonLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                 static_cast<std::uint64_t>(height > 0 ? height : 0);
    // The mask takes the first third of a block of six bytes a pixel.
    auto* mask = static_cast<std::uint16_t*>(MP_GetScratchBuffer((pixels > 0 ? pixels : 1) * 6));
    // Returns before anything is written, so the destination stays as it was.
    if (!mask) return MP_OUTOFMEMORY;

    MP_TaskContext c;
    MP_BeginHead(c, width, height, source, params, kLayerBlock, kGeometryBlock);
    c.work = destination;
    c.luminance = mask;
    c.amount[kRed] = params->p[3][2];
    c.amount[kGreen] = params->p[3][3];
    c.amount[kBlue] = params->p[3][4];
    c.amount[kGlow] = 5.0f * params->p[0][0] * kMaskUnit;
    // Runs from 1 at slider 0 to 11 at slider 1, with 3.5 at 0.5.
    c.power = 10.0f * static_cast<float>(std::pow(params->p[2][0], 2.0f)) + 1.0f;
    const TaskFuncParams tfp = MP_PrepareHeadTasks(c, params);
    // One function fills every variant, as the mask depends on neither layer nor geometry.
    const MP_RowVariants maskRows{MP_TaskNeonLightMask, MP_TaskNeonLightMask, MP_TaskNeonLightMask,
                                  MP_TaskNeonLightMask};
    if (!MP_RunTablePhase(MP_TaskFillPowerLUT, tfp) ||
        !MP_RunRowRounds(maskRows, false, tfp, width, height, 0))
        return MP_ABORTED;

    const float k = 0.1f * params->p[1][0] + 0.025f;
    const float side = static_cast<float>(width > height ? width : height);
    // The radius follows the longer side: 4000 pixels with the slider at 0.5 give k = 0.075 and r
    // = 143. A side of 200 at slider 0 gives 1.4, which is raised to 2.
    float r = side * k * 0.48f - 1.0f;
    r = r > 2.0f ? r : 2.0f; // each of the two passes at least radius 1
    if (MP_UI_GetPanoramaMode() != 0)
    {
        // The wrapping blur takes its settings from a record, so a temporary one carries the
        // radius and the 2 that the other branch passes directly.
        auto local = std::make_unique<Params>();
        local->p[0][0] = r;
        local->p[1][0] = 2.0f;
        MP_BoxBlurGrey16WrapByParams(width, height, mask, mask, 2, 2, local.get());
    }
    else
        MP_MT_BoxBlurGrey16(MP_SliderInt(r, 2, 1 << 28), 2, width, height, mask, mask, 2, 2);
    // Asked before the last round so that an abort during the blur leaves the destination
    // unwritten.
    if (MP_UI_GetAbort()) return MP_ABORTED;

    constexpr MP_TaskFunc fast = MP_PointRows<Neon, false>;
    constexpr MP_TaskFunc generic = MP_PointRows<Neon, true>;
    const MP_RowVariants tasks{fast, fast, generic, generic};
    return MP_RunRowRounds(tasks, MP_HeadIsGeneric(c, params), tfp, width, height, 8) ? MP_SUCCESS
                                                                                      : MP_ABORTED;
}
