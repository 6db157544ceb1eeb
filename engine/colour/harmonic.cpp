#include "engine/colour/harmonic.h"

#include "engine/colour/frame.h"
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"
#include "engine/core/workbuffers.h"
#include "engine/image/colorcube.h"
#include "engine/tonemap/blend.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kGrid = 17;
constexpr std::size_t kTableFloats = static_cast<std::size_t>(kGrid) * kGrid * kGrid * 3;
constexpr int kFirstSlot = 950;
constexpr int kReferences = 30;
constexpr int kLayerBlock = 7;
constexpr int kGeometryBlock = 8;
constexpr int kHueBins = 360;
constexpr int kHueReach = 60;

// The bin of a hue 0..1 in the hue table.
int HueBin(float hue)
{
    return MP_SliderInt(359.0f * hue, 0, kHueBins - 1);
}

// Per channel the levels at the n quantiles j N / (n - 1): the first below the middle is the
// first level whose cumulative count passes the target, from the middle on the first that
// reaches it; 65536 when no level does. Q[0] is the smallest level present, Q[n/2] the median.
void Quantiles(const std::uint32_t* histogram, std::uint64_t pixels, int n, int (*q)[MP_HARMONIC_MAX_GRID])
{
    for (int c = 0; c < 3; ++c)
    {
        const std::uint32_t* h = histogram + static_cast<std::size_t>(c) * 65536;
        int v = 0;
        std::uint64_t cum = h[0];
        for (int j = 0; j < n; ++j)
        {
            // The middle switches to the weaker test, which an earlier level may already pass.
            if (j == n / 2)
            {
                v = 0;
                cum = h[0];
            }
            const std::uint64_t target =
                static_cast<std::uint64_t>(j) * pixels / static_cast<std::uint64_t>(n - 1);
            const bool strict = j < n / 2;
            // Targets rise with j, so each half walks on from the last level found.
            while (v < 65536 && (strict ? cum <= target : cum < target))
                if (++v < 65536) cum += h[v];
            q[c][j] = v;
        }
    }
}

// The reference's saturation per hue bin, spread over +-60 bins with weights ((60 - |d|) / 60)^2
// around the circle and held to 0..1.
void SmoothedHues(const float* bins, float* smooth)
{
    float weights[2 * kHueReach + 1];
    float total = 0.0f;
    for (int d = -kHueReach; d <= kHueReach; ++d)
    {
        const float w = static_cast<float>(kHueReach - (d < 0 ? -d : d)) / static_cast<float>(kHueReach);
        weights[d + kHueReach] = w * w;
        total += w * w;
    }
    for (int b = 0; b < kHueBins; ++b)
    {
        float sum = 0.0f;
        for (int d = -kHueReach; d <= kHueReach; ++d)
            sum += weights[d + kHueReach] * bins[(b + d + kHueBins) % kHueBins];
        smooth[b] = MP_ClampF(sum / total, 0.0f, 1.0f);
    }
}
} // namespace

int MP_BuildHarmonicLUT(const std::uint16_t* reference, int width, int height, float* table, int n)
{
    if (!reference || !table || width <= 0 || height <= 0 || n < 2 || n > MP_HARMONIC_MAX_GRID)
        return MP_ZEROPOINTER;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    auto* histogram = static_cast<std::uint32_t*>(std::calloc(3 * 65536, sizeof(std::uint32_t)));
    if (!histogram) return MP_OUTOFMEMORY;

    float hues[kHueBins] = {};
    for (std::uint64_t i = 0; i < pixels; ++i)
    {
        const std::uint16_t* px = reference + 3 * i;
        for (int c = 0; c < 3; ++c)
            ++histogram[static_cast<std::size_t>(c) * 65536 + px[c]];
        float h = 0.0f, s = 0.0f, v = 0.0f;
        MP_RGBToHSV(px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f, &h, &s, &v);
        hues[HueBin(h)] += s;
    }
    int q[3][MP_HARMONIC_MAX_GRID];
    Quantiles(histogram, pixels, n, q);
    std::free(histogram);

    for (float& bin : hues)
        bin = bin / static_cast<float>(pixels) * 30.0f;
    float smooth[kHueBins];
    SmoothedHues(hues, smooth);

    // A dark median gives a gamma above 1, which darkens.
    float gamma[3];
    for (int c = 0; c < 3; ++c)
        gamma[c] = 1.0f + 1.1f * (0.5f - static_cast<float>(q[c][n / 2]) * (1.0f / 65536.0f));

    const float last = static_cast<float>(n - 1);
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
            {
                const int index[3] = {i, j, k};
                float out[3];
                for (int c = 0; c < 3; ++c)
                {
                    const float x = 0.6f * static_cast<float>(index[c]) / last +
                                    0.4f * static_cast<float>(q[c][index[c]]) / 65536.0f;
                    out[c] = MP_Pow(x, gamma[c]);
                }
                float h = 0.0f, s = 0.0f, v = 0.0f;
                MP_RGBToHSV(static_cast<float>(i) / last, static_cast<float>(j) / last,
                            static_cast<float>(k) / last, &h, &s, &v);
                const float f = MP_Pow(smooth[HueBin(h)], 0.25f);
                const float lum = 0.299f * out[0] + 0.587f * out[1] + 0.114f * out[2];
                float* entry =
                    table + (static_cast<std::size_t>(k) * n * n + static_cast<std::size_t>(j) * n + i) * 3;
                for (int c = 0; c < 3; ++c)
                    entry[c] = f * out[c] + (1.0f - f) * lum;
            }
    return MP_SUCCESS;
}

int MP_calcPixelColorHarmonic(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    // A preset's slider outside 0..1 stays within the thirty references.
    const int slot = kFirstSlot + MP_SliderInt(p[0][0] * 29.0f + 0.05f, 0, kReferences - 1);
    const float amount = p[1][0];
    const float contrast = MP_Pow(p[3][0], 1.0f - 0.5f * amount);
    const float saturation = MP_Pow(p[4][0], 1.0f - 0.25f * amount);

    const MP_HeadTexture reference = MP_TextureOf(slot);
    // Only an RGB48 picture can be read as one; anything else counts as missing.
    if (!reference.data || MP_GetTextureBytesPerPixel(slot) != 6) return MP_ZEROPOINTER;
    auto* raw = static_cast<float*>(std::malloc(kTableFloats * sizeof(float)));
    auto* refined = static_cast<float*>(std::malloc(kTableFloats * sizeof(float)));
    MP_WorkImage work(width, height);
    const auto release = [&]()
    {
        std::free(raw);
        std::free(refined);
    };
    if (!raw || !refined || !work.image)
    {
        release();
        return MP_OUTOFMEMORY;
    }

    MP_PrepareGeometrySets(width, height, kGeometryBlock, params);
    const int blendMode = MP_SliderInt(p[kLayerBlock][0], 0, 1 << 16);
    const float opacity = static_cast<float>(p[kLayerBlock][1] * 0.01);
    const bool generic = MP_NeedsEffectBlend(blendMode, opacity, params);
    MP_ReportOperationProgress(0.01f);

    const int built = MP_BuildHarmonicLUT(static_cast<const std::uint16_t*>(reference.data), reference.width,
                                          reference.height, raw, kGrid);
    if (built != MP_SUCCESS)
    {
        release();
        return built;
    }
    MP_ReportOperationProgress(0.1f);
    MP_calcLUTtoLUTCalc(kGrid, raw, refined, amount, p[2][0], contrast, saturation, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.0f, 0.0f, 0.0f, 1.0f - p[6][0], 1.0f - p[5][0]);
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 6;
    MP_CopyBytes(work.image, source, bytes);
    MP_ReportOperationProgress(0.2f);
    MP_calcLUTtoImage(width, height, kGrid, refined, 0, work.image);
    release();
    // Rows the abort switch kept from being looked up must not reach the destination.
    if (MP_UI_GetAbort()) return MP_ABORTED;
    MP_ReportOperationProgress(0.6f);

    if (generic)
    {
        MP_BlendEffectBlock block{width,       height,    source,  work.image,
                                  destination, blendMode, opacity, kGeometryBlock};
        TaskFuncParams tfp;
        tfp.params = params;
        tfp.task_data = &block;
        MP_RunSinglePass(MP_TaskBlendWithLocalWeights, tfp, height);
    }
    else
        MP_CopyBytes(destination, work.image, bytes);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    MP_ReportOperationProgress(1.0f);
    return MP_SUCCESS;
}
