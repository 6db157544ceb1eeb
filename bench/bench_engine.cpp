// Engine image operations side by side with OpenCV on the same 24-megapixel RGB48 image, at one
// thread and at all threads. After the runs a table gives engine time / OpenCV time per case.
// The style looks and the colour harmonic have no OpenCV peer: their times stand alone.

#include "bench/bench_common.h"
#include "engine/colour/harmonic.h"
#include "engine/colour/styles.h"
#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/boxblur.h"
#include "engine/image/resample.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kBlurRadius = 5;

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    std::vector<std::uint16_t> scratch; // the effect heads blur through the engine's scratch block
    Images()
        : source(Bench::NoisyRamp(kWidth, kHeight, 42, 7, 5, 9000, 50000, 8192)), result(source.size()),
          scratch(source.size())
    {
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

struct Case
{
    const char* name;
    int dstWidth;
    int dstHeight;
};
// Blur keeps the size; bilinear shrinks by 1.5 (below half, so the engine interpolates); area by 4.
constexpr Case kBlur{"BoxBlur", kWidth, kHeight};
constexpr Case kBilinear{"Bilinear", 4000, 2667};
constexpr Case kArea{"Area", 1500, 1000};

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        if (c.name == kBlur.name)
            MP_MT_BoxBlurRGB48Tmp(kBlurRadius, 1, kWidth, kHeight, im.source.data(), im.result.data(), 6, 6,
                                  im.scratch.data());
        else
            MP_MT_ScaleImage(c.dstWidth, c.dstHeight, c.dstWidth, kWidth, kHeight, 0, 0, kWidth, kHeight,
                             im.source.data(), im.result.data());
        benchmark::DoNotOptimize(im.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::TimeOpenCV(state, im.source.data(), kWidth, kHeight, im.result.data(), c.dstWidth, c.dstHeight,
                      [&c](const cv::Mat& src, cv::Mat& dst) {
                          Bench::CvBoxBlurOrResize(src, dst, c.name == kBlur.name ? kBlurRadius : 0,
                                                   c.name == kArea.name);
                      });
}
#endif

struct Look
{
    const char* name;
    Bench::Head head;
    int layerBlock;
};
constexpr Look kLooks[] = {
    {"StyleButtercream", MP_calcPixelStyleButtercream, 4},
    {"StyleHolga", MP_calcPixelStyleHolga, 4},
    {"StyleOrton", MP_calcPixelStyleOrton, 3},
    {"StyleLomo", MP_calcPixelStyleLomo, 4},
    {"StyleVarnik", MP_calcPixelStyleVarnik, 4},
    {"StyleLithPrint", MP_calcPixelStyleLithPrint, 4},
    {"StyleInfrared", MP_calcPixelStyleInfrared, 3},
    {"StyleHighKey", MP_calcPixelStyleHighKey, 5},
    {"StyleLowKey", MP_calcPixelStyleLowKey, 4},
    {"StyleCross", MP_calcPixelStyleCross, 6},
    {"StyleIndianSummer", MP_calcPixelStyleIndianSummer, 5},
    {"ColorHarmonic", MP_calcPixelColorHarmonic, 7},
};

// Sliders that make every step of a look run (strength 0.7, grain and bloom on), the position in the
// middle, a warm colour; the harmonic at amount 0.8 on the reference of slot 950.
void LookRun(benchmark::State& state, Look look)
{
    auto p = Bench::Record();
    const float sliders[7] = {0.7f, 0.6f, 0.4f, 0.5f, 0.3f, 0.6f, 0.3f};
    for (int k = 0; k < 7; ++k)
        p->p[k][0] = sliders[k];
    p->p[3][1] = 0.5f;
    p->p[3][2] = 0.9f;
    p->p[3][3] = 0.7f;
    p->p[3][4] = 0.4f;
    if (look.head == MP_calcPixelColorHarmonic) p->p[0][0] = 0.0f, p->p[1][0] = 0.8f;
    p->p[look.layerBlock][1] = 100.0f;
    Bench::TimeHead(state, look.head, kWidth, kHeight, Shared().source, p.get());
}

// The harmonic's reference: a 50 x 50 warm ramp.
void FillHarmonicReference()
{
    MP_AllocTextureSlot(950, 50, 50, 6, 0);
    auto* data = static_cast<std::uint16_t*>(MP_GetTextureData(950));
    for (int i = 0; i < 2500; ++i)
    {
        data[3 * i] = static_cast<std::uint16_t>(20000 + 16 * i);
        data[3 * i + 1] = static_cast<std::uint16_t>(10000 + 12 * i);
        data[3 * i + 2] = static_cast<std::uint16_t>(5000 + 4 * i);
    }
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    MP_InitEngine("", 1); // the looks' chained heads read the engine's tables
    Shared();             // the picture is made before any timing starts
    for (Case c : {kBlur, kBilinear, kArea})
        Bench::RegisterSideBySide(std::string(c.name), Engine, BENCH_OPENCV(OpenCV), c, 1.0);
    FillHarmonicReference();
    for (Look look : kLooks)
        Bench::RegisterSideBySide<Look>(look.name, LookRun, nullptr, look, 0.1);
    return Bench::RunWithRatios(argc, argv);
}
