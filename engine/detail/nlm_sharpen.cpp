/*
 * Sharpens by handing the image to the non-local-means engine shared with de-noising, and returns
 * that engine's status unchanged. The three luminance heads differ only in a member index of 0, 1
 * or 2, which selects the radii; the per-channel head bypasses that setup and calls its own
 * routine. No buffers are held here.
 */
#include "engine/detail/nlm_sharpen.h"

#include "engine/detail/denoise_nlm.h"

namespace
{
int LumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
               int member)
{
    int K = 0, L = 0;
    MP_NLMQualityRadii(params, member, &K, &L);
    // K and L must be filled before this line, since the setup takes their values. The last field
    // is false for member 0 and true for 1 and 2.
    MP_NLMLumSetup setup{K, L, 2, 3, 4, member != 0};
    setup.sharpen = true;
    return MP_DeNoiseLumNLM(width, height, source, destination, params, setup);
}
} // namespace

int MP_calcPixelHDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, Params* params)
{
    return LumSharpen(width, height, source, destination, params, 0);
}

int MP_calcPixelUHDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    return LumSharpen(width, height, source, destination, params, 1);
}

int MP_calcPixelU2HDLumSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, Params* params)
{
    return LumSharpen(width, height, source, destination, params, 2);
}

int MP_calcPixelHDSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return MP_NLMSharpenRGB(width, height, source, destination, params);
}
