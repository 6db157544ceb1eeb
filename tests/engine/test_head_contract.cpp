// What every head of the noise, sharpening, grain and smoothing effects promises its callers: one
// buffer as source and destination gives the two-buffer result, the thread count does not change
// the picture, and a run stopped by the abort switch says so and leaves the destination alone.
// A new head of these families adds its row here.
#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/basictools.h"
#include "engine/detail/denoise_median.h"
#include "engine/detail/denoise_minmax.h"
#include "engine/detail/denoise_nlm.h"
#include "engine/detail/kernel_sharpen.h"
#include "engine/detail/nlm_masked.h"
#include "engine/detail/nlm_sharpen.h"
#include "engine/smooth/localcontrast.h"
#include "test_contract.h"

#include <gtest/gtest.h>

using namespace TmTest;

namespace
{
void Curve1(Params* p, int block)
{
    Curve(p, block, {0.2f, 0.6f, 1.0f, 1.0f, 0.7f, 0.9f});
}

// Strength and quality (in ninths) of the non-local-means heads, their curve in block `curve`.
template <int curve, int ninths> void NLMSliders(Params* p)
{
    p->p[0][0] = 0.6f;
    p->p[1][0] = ninths / 9.0f;
    Curve1(p, curve);
}

// The masked non-local-means heads: a blurred, brightened, inverted mask with a grey overlay.
void MaskedNLMSliders(Params* p)
{
    NLMSliders<7, 4>(p);
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.7f;
    p->p[5][0] = 1.0f;
    p->p[6][0] = 0.3f;
}

// Radius, kernel mix, amount, scale ratio, coverage, protection and gain mix of the kernel heads.
void KernelSliders(Params* p)
{
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.6f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.3f;
    p->p[6][0] = 0.4f;
}

const std::vector<ContractRow> kHeads = {
    {"DeNoiseMedian", MP_calcPixelDeNoiseMedian, 2, 3,
     [](Params* p)
     {
         p->p[0][0] = 0.9f;
         Curve1(p, 1);
     },
     false, 8},
    {"DeNoiseMinMax", MP_calcPixelDeNoiseMinMax, 2, 3,
     [](Params* p)
     {
         p->p[0][0] = 0.8f;
         Curve1(p, 1);
     },
     true, 8},
    {"BasicTools", MP_calcPixelBasicTools, 4, 5,
     [](Params* p)
     {
         p->p[0][0] = 0.6f;
         p->p[1][0] = 0.7f;
         p->p[2][0] = 0.35f;
         Curve1(p, 3);
     },
     false, 8},
    // The local contrast heads report their stages and every round: their progress has its own test.
    {"LocalContrast", MP_calcPixelLocalContrast, 3, 4,
     [](Params* p)
     {
         p->p[0][0] = 0.02f;
         p->p[1][0] = 0.7f;
         Curve1(p, 2);
         MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p).r, p);
     },
     true, -1},
    {"MaskLocalContrast", MP_calcPixelMaskLocalContrast, 8, 9,
     [](Params* p)
     {
         p->p[0][0] = 0.02f;
         p->p[1][0] = 0.2f;
         p->p[2][0] = 0.6f;
         p->p[3][0] = 0.1f;
         p->p[4][0] = 0.3f;
         p->p[5][0] = 1.0f;
         p->p[6][0] = 0.3f;
         Curve1(p, 7);
         MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p).r, p);
     },
     true, -1},
    // The non-local-means heads count their rounds in forms of their own, tested with the heads.
    {"DeNoiseLumHD", MP_calcPixelDeNoiseLumHD, 3, 4, NLMSliders<2, 5>, true, -1},
    {"DeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, 3, 4, NLMSliders<2, 0>, true, -1},
    {"DeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD, 3, 4, NLMSliders<2, 1>, true, -1},
    {"DeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, 4, 5, NLMSliders<3, 9>, true, -1},
    {"DeNoiseHD", MP_calcPixelDeNoiseHD, 3, 4, NLMSliders<2, 3>, true, -1},
    {"DeNoiseUHD", MP_calcPixelDeNoiseUHD, 3, 4, NLMSliders<2, 0>, true, -1},
    {"DeNoiseU2HD", MP_calcPixelDeNoiseU2HD, 3, 4, NLMSliders<2, 2>, true, -1},
    {"HDLumSharpen", MP_calcPixelHDLumSharpen, 3, 4, NLMSliders<2, 5>, true, -1},
    {"UHDLumSharpen", MP_calcPixelUHDLumSharpen, 3, 4, NLMSliders<2, 0>, true, -1},
    {"U2HDLumSharpen", MP_calcPixelU2HDLumSharpen, 3, 4, NLMSliders<2, 1>, true, -1},
    {"HDSharpen", MP_calcPixelHDSharpen, 3, 4, NLMSliders<2, 3>, true, -1},
    {"MaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD, 8, 9, MaskedNLMSliders, true, -1},
    {"MaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen, 8, 9, MaskedNLMSliders, true, -1},
    // The kernel sharpeners report per scale and in fixed rounds, tested with the heads. Every scale
    // works on the destination, so two buffers give the in-place picture.
    {"KernelSharpen", MP_calcPixelKernelSharpen, 7, 8, KernelSliders, true, -1},
    {"KernelRGBSharpen", MP_calcPixelKernelRGBSharpen, 7, 8, KernelSliders, true, -1},
    {"GradientSharpen", MP_calcPixelGradientSharpen, 6, 7,
     [](Params* p)
     {
         p->p[0][0] = 0.2f;
         p->p[1][0] = 0.6f;
         p->p[2][0] = 0.1f;
         p->p[3][0] = 0.5f;
         p->p[4][0] = 0.3f;
         p->p[5][0] = 0.5f;
     },
     true, 1},
    {"LocalKernelSharpen", MP_calcPixelLocalKernelSharpen, 4, 5,
     [](Params* p)
     {
         p->p[0][0] = 0.05f;
         p->p[1][0] = 0.8f;
         p->p[2][0] = 0.5f;
         p->p[3][0] = 0.5f;
     },
     true, -1},
};
} // namespace

TEST(HeadContract, InPlaceEqualsTwoBuffersAndThreadsDoNotMatter)
{
    ExpectInPlaceAndThreadsDoNotMatter(kHeads);
}

TEST(HeadContract, AbortedRunsSayItAndLeaveTheDestination)
{
    ExpectFailuresLeaveTheDestination(kHeads);
}

TEST(HeadContract, ProgressComesAfterEveryEighthRound)
{
    ExpectProgressPeriods(kHeads);
}

// The factory definitions of these heads, one block per control in the order the head reads them.
TEST(HeadContract, FactoryDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("denoise_basic.xml", kHeads, 3);
    ExpectDefinitionsMatch("local_contrast.xml", kHeads, 1);
    ExpectDefinitionsMatch("nlm_denoise.xml", kHeads, 7);
    ExpectDefinitionsMatch("nlm_sharpen.xml", kHeads, 6);
    ExpectDefinitionsMatch("kernel_sharpen.xml", kHeads, 4);
}
