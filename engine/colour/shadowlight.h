#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The channel level tables (red, green, blue) of the balance heads: entry s holds the sample that
// s becomes. They keep a run's stretch until the next head that fills them.
extern std::uint32_t MP_ChannelLevelLUT[3][65536];

// Black and white points per channel from the mean colours of the darkest and the brightest
// samples: shadow amount 2 * p[0][0], light amount 2 * p[1][0] (1 takes the softened mean colours
// themselves); layer block 2, local adjustments of block 3. Source and destination may be one
// buffer. MP_SUCCESS, MP_OUTOFMEMORY without its histogram (destination untouched), or
// MP_ABORTED on abort.
int MP_calcPixelBalanceShadowLight(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                   Params* params);
// The same with a shadow and a light amount per channel (2 * p[2c][0], 2 * p[2c+1][0]) and the mean
// colours as they are; layer block 6, local adjustments of block 7.
int MP_calcPixelBalanceRGBShadowLight(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int sourceBpp, int destinationBpp,
                                      Params* params);

// Fast row task of both: every sample goes through its channel's level table.
void MP_TaskApplyChannelLevels(TaskFuncParams tfp);

// The statistics the two heads work from, exposed for their callers' checks.
struct MP_ShadowLightStats
{
    bool ok = false;    // false when the histogram could not be had
    int step = 1;       // every step-th row and column is sampled
    float lowF = 0.0f;  // brightness at or below which a sample is dark
    float highF = 1.0f; // brightness at or above which a sample is light
    float dark[3] = {0.0f, 0.0f, 0.0f};
    float light[3] = {1.0f, 1.0f, 1.0f};
};
MP_ShadowLightStats MP_ShadowLightStatistics(int width, int height, const std::uint16_t* source,
                                             float shadowAmount, float lightAmount);
// The softened targets of the single-amount head from the two mean colours.
void MP_ShadowLightTargets(const float (&dark)[3], const float (&light)[3], float (&low)[3],
                           float (&high)[3]);
