#include "engine/mp_tm_dynlum.h"

#include "engine/mp_colour_rgbtransform.h"
#include "engine/mp_defs.h"
#include "engine/mp_dispatcher.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_tm_blend.h"
#include "engine/mp_tm_bwpoint.h"
#include "engine/mp_tm_gradation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
constexpr int kLayerBlock = 2;
constexpr int kGeometryBlock = 3;

void WriteCurve(Params* copy, const Params* params)
{
    MP_DynamicLuminanceCurve(params->p[0][0], params->p[1][0], copy->p[0]);
    MP_PlainBlocks(copy, 1, 2);
}

int Finish(int width, int height, const std::uint16_t* source, const std::uint16_t* work,
           std::uint16_t* destination, Params* params)
{
    return MP_FinishEffect(width, height, source, work, destination, params, kLayerBlock, kGeometryBlock);
}

int Dynamic(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int a, int b,
            Params* params, int curvePasses)
{
    MP_WorkImage work(width, height);
    if (!work.image) return MP_OUTOFMEMORY;
    auto copy = std::make_unique<Params>();
    const std::uint16_t* input = source;
    for (int pass = 0; pass < curvePasses; ++pass)
    {
        *copy = *params;
        WriteCurve(copy.get(), params);
        const int r = MP_calcPixelGradationLagrange(width, height, input, work.image, a, b, copy.get());
        if (r != MP_SUCCESS) return r;
        input = work.image;
    }
    *copy = *params;
    copy->p[0][0] = 0.0f;
    MP_PlainBlocks(copy.get(), 1, 2);
    const int r = MP_calcPixelWeighedBW(width, height, work.image, work.image, a, b, copy.get());
    if (r != MP_SUCCESS) return r;
    return Finish(width, height, source, work.image, destination, params);
}

// Per channel the smallest level whose running count reaches `count`.
int LevelReaching(const std::int32_t* histogram, std::int64_t count)
{
    std::int64_t sum = 0;
    for (int k = 0; k < 65536; ++k)
    {
        sum += histogram[k];
        if (sum >= count) return k;
    }
    return 65535;
}
} // namespace

void MP_DynamicLuminanceCurve(float intensity, float compression, float points[12])
{
    const float e = 2.0f * (intensity - 0.5f);
    const float g = 2.0f * std::fabs(intensity - 0.5f) * compression;
    const bool darker = e < 0.0f;
    const float k1 = darker ? 0.15f : 0.16f, k2 = darker ? 0.24f : 0.21f;
    const float k3 = darker ? 0.26f : 0.19f, k4 = darker ? 0.19f : 0.14f;
    const float values[12] = {0.0f, 0.0f,
                              0.2f, 0.2f + 0.16f * g + k1 * e,
                              0.4f, 0.4f + 0.08f * g + k2 * e,
                              0.6f, 0.6f - 0.08f * g + k3 * e,
                              0.8f, 0.8f - 0.16f * g + k4 * e,
                              1.0f, 1.0f};
    std::memcpy(points, values, sizeof(values));
}

int MP_calcPixelDynamicLuminance(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int a, int b, Params* params)
{
    return Dynamic(width, height, source, destination, a, b, params, 1);
}

int MP_calcPixelDoubleDynamicLuminance(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int a, int b, Params* params)
{
    return Dynamic(width, height, source, destination, a, b, params, 2);
}

int MP_calcPixelAutoRGBTransform(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int a, int b, Params* params)
{
    const int target = static_cast<int>(params->p[0][0] * 65536.0f);
    const int iterations = 5 - static_cast<int>(-6.0f * params->p[1][0]);
    MP_WorkImage work(width, height);
    std::vector<std::int32_t> histograms;
    try
    {
        histograms.resize(3 * 65536);
    }
    catch (const std::bad_alloc&)
    {
        return MP_OUTOFMEMORY;
    }
    if (!work.image) return MP_OUTOFMEMORY;
    std::int32_t* hist[3] = {histograms.data(), histograms.data() + 65536, histograms.data() + 2 * 65536};
    auto copy = std::make_unique<Params>(*params);

    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    for (std::size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < 3; ++c)
            ++hist[c][source[3 * p + c]];
    float low[3], high[3];
    const auto lowCount = static_cast<std::int64_t>(width * 0.0025f * height);
    const auto highCount = static_cast<std::int64_t>(height * (width * 0.99999f));
    for (int c = 0; c < 3; ++c)
    {
        low[c] = static_cast<float>(LevelReaching(hist[c], lowCount) * (1.0 / 65535.0));
        high[c] = static_cast<float>(LevelReaching(hist[c], highCount) * (1.0 / 65535.0));
    }

    float mid[3] = {0.5f, 0.5f, 0.5f};
    float step[3] = {0.25f, 0.25f, 0.25f};
    if (iterations > 0) g_OperationProgressSpan /= static_cast<float>(iterations);
    for (int it = 0; it < iterations; ++it)
    {
        for (int c = 0; c < 3; ++c)
        {
            copy->p[3 * c][0] = low[c];
            copy->p[3 * c + 1][0] = mid[c];
            copy->p[3 * c + 2][0] = high[c];
        }
        MP_PlainBlocks(copy.get(), 9, 10);
        const int r = MP_calcPixelRGBTransform(width, height, source, work.image, a, b, copy.get());
        if (r != MP_SUCCESS) return r;

        std::fill(histograms.begin(), histograms.end(), 0);
        std::int64_t counted = 0;
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2)
            {
                const std::uint16_t* px = work.image + (static_cast<std::size_t>(y) * width + x) * 3;
                for (int c = 0; c < 3; ++c)
                    ++hist[c][px[c]];
                ++counted;
            }
        for (int c = 0; c < 3; ++c)
        {
            if (LevelReaching(hist[c], counted / 2) > target)
                mid[c] -= step[c];
            else
                mid[c] += step[c];
            step[c] *= 0.5f;
        }
        g_OperationProgressStart += g_OperationProgressSpan;
    }
    return Finish(width, height, source, work.image, destination, params);
}
