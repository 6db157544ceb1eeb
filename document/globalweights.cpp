/*
 * Sets the fusion weight of the exposures in a series by a rule that the preset number picks.
 * CalcGlobalHDRWeights works out the rules based on position or mean luminance itself and hands
 * the comparison with the master to CongruenceWeights. The alignment MTB size is an engine setting
 * shared with other code, so it is held at 4 during the calculation and put back afterwards. The
 * master flags have to be set before the call, as presets 3 to 5 read them.
 */
#include "document/globalweights.h"

#include "document/alignment_primitives.h"
#include "document/exposure.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/image/measure.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{
float MeanLuminance(const CExposure* exposure, int width, int height)
{
    return MP_MT_GetMeanLuminance(static_cast<float>(width), static_cast<float>(height),
                                  exposure->m_pPreviewImage);
}

bool IsReference(const CExposure* exposure)
{
    return exposure->m_bMaster || exposure->m_bSynthetic;
}

// Squares the match between each exposure's blurred bitmap and the master's. A bad size or a
// failed allocation returns early and leaves the old weights standing.
void CongruenceWeights(const std::vector<CExposure*>& exposures, int width, int height, bool withLuminance)
{
    std::printf("_____________________________________________________________\n");
    std::printf("Global HDR Weights\n");
    if (width <= 0 || height <= 0) return;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<std::uint8_t[]> reference(new (std::nothrow) std::uint8_t[size]);
    std::unique_ptr<std::uint8_t[]> candidate(new (std::nothrow) std::uint8_t[size]);
    std::unique_ptr<std::uint8_t[]> scratch(new (std::nothrow) std::uint8_t[size]);
    if (!reference || !candidate || !scratch) return;
    for (const CExposure* exposure : exposures)
    {
        if (!exposure->m_bMaster) continue;
        MP_BuildMTB(-1, exposure->m_pPreviewImage, reference.get(), width, height, nullptr, nullptr, nullptr);
        MP_BoxBlur8Bit(-1, 2, width, height, reference.get(), scratch.get());
    }
    for (CExposure* exposure : exposures)
    {
        // Master and synthetic exposures keep these values and so get weight 1 with or without
        // luminance: 1 * (0.5 + 0.5 * 1).
        float c = 1.0f;
        float d = 0.5f;
        if (!IsReference(exposure))
        {
            MP_BuildMTB(-1, exposure->m_pPreviewImage, candidate.get(), width, height, nullptr, nullptr,
                        nullptr);
            MP_BoxBlur8Bit(-1, 2, width, height, candidate.get(), scratch.get());
            c = MP_EqualFractionGrid4(reference.get(), candidate.get(), width, height);
            if (withLuminance) d = std::fabs(0.5f - MeanLuminance(exposure, width, height));
        }
        float weight = MP_Pow(c, 2.0f);
        // The luminance factor runs from 0.5 to 1, so a mean of exactly 0.5 halves the weight: c =
        // 0.8 gives 0.32 instead of 0.64.
        if (withLuminance) weight *= 0.5f + 0.5f * MP_Pow(2.0f * d, 0.25f);
        exposure->m_fGlobalWeight = weight;
    }
}
} // namespace

void CalcGlobalHDRWeights(const std::vector<CExposure*>& exposures, int previewWidth, int previewHeight,
                          int preset)
{
    const double start = MP_GetTimerCount();
    const int mtbSize = MP_UI_GetAlignMTBSize();
    if (mtbSize != 4) MP_UI_SetAlignMTBSize(4);

    const int n = static_cast<int>(exposures.size());
    switch (preset)
    {
    case 1:
        for (CExposure* e : exposures)
            e->m_fGlobalWeight = 0.5f;
        break;
    case 2:
        for (CExposure* e : exposures)
        {
            const float m = MeanLuminance(e, previewWidth, previewHeight);
            // A mean of 0.4 gives 1, and 0.65 gives 1 - sqrt(0.25) = 0.5.
            e->m_fGlobalWeight = MP_ClampF(1.0f - std::pow(std::fabs(0.4f - m), 0.5f), 0.0f, 1.0f);
        }
        break;
    case 3:
    case 4:
        CongruenceWeights(exposures, previewWidth, previewHeight, preset == 4);
        break;
    case 5:
    {
        // The middle position stands in when no exposure is the master; with several, the last one
        // counts.
        int k = n / 2;
        for (int i = 0; i < n; ++i)
            if (exposures[i]->m_bMaster) k = i;
        for (int i = 0; i < n; ++i)
            exposures[i]->m_fGlobalWeight =
                1.0f - std::pow(static_cast<float>(std::abs(k - i)) / static_cast<float>(n), 0.75f);
        break;
    }
    case 6:
    case 7:
    case 8:
    {
        std::vector<float> means(exposures.size());
        float lo = 1.0f, hi = 0.0f;
        for (int i = 0; i < n; ++i)
        {
            means[i] = MeanLuminance(exposures[i], previewWidth, previewHeight);
            lo = MP_MinF(lo, means[i]);
            hi = MP_MaxF(hi, means[i]);
        }
        // Equal means would make the divisor of preset 8 zero.
        if (hi <= lo) hi = lo + 0.001f;
        for (int i = 0; i < n; ++i)
        {
            const float m = means[i];
            float w = 0.0f;
            // The added 0.1 keeps the brightest exposure above 0: with means from 0.2 to 0.6 it
            // gets 1 - 0.4 / 0.5 = 0.2.
            if (preset == 6)
                w = 1.0f - (m - lo) / (hi + 0.1f - lo);
            else if (preset == 7)
                w = std::pow(1.0f - 2.0f * std::fabs(0.5f - m), 0.5f);
            else
                w = std::pow((m - lo) / (hi - lo) * 0.999f + 0.001f, 0.25f);
            exposures[i]->m_fGlobalWeight = MP_ClampF(w, 0.0f, 1.0f);
        }
        break;
    }
    default:
        break;
    }

    if (mtbSize != 4) MP_UI_SetAlignMTBSize(mtbSize);
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_GetElapsedMs(start), preset);
}
