// The Gaussian soft focus, the aura, the gradient edge mask and the chroma balance on a
// 24-megapixel RGB48 picture (6000 x 4000) at one and at all threads, each beside an OpenCV
// counterpart of like cost: four cv::boxFilter passes of the same radius (CV_16UC3) for the soft
// focus, the same plus cv::pow of the picture (CV_32FC3) for the aura, cv::Scharr along x and y of
// the float luminance (CV_32FC1) for the mask, a BGR -> Lab -> BGR cv::cvtColor round trip
// (CV_32FC3) for the chroma balance. After the runs a table gives engine time / OpenCV time.

#include "bench/bench_common.h"
#include "engine/art/relief.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_tables.h"
#include "engine/image/gradient_tasks.h"
#include "engine/smooth/balancechroma.h"
#include "engine/smooth/gauss.h"
#include "engine/tonemap/blend.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr float kBlurSlider = 0.05f; // blur size trunc(0.05^1.3 x 4000 x 0.48) = 39: radius 9 a pass
constexpr int kMaskRadius = 5;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> imageF;    // 0..1, for the OpenCV float cases
    std::vector<float> luminance; // 0..1
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 31, 11, 7, 9000, 56000, 6000);
        imageF = Bench::Floats(image);
        luminance.resize(static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t i = 0; i < luminance.size(); ++i)
            luminance[i] = 0.3f * imageF[3 * i] + 0.59f * imageF[3 * i + 1] + 0.11f * imageF[3 * i + 2];
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

int PassRadius()
{
    return MP_GaussBlurSize(kBlurSlider, kWidth, kHeight) / 4;
}

struct Case
{
    int kind; // 0 soft focus, 1 aura, 2 mask, 3 chroma balance
};

void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    auto p = Bench::Record();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<std::uint16_t> out(f.image.size());
    if (c.kind == 2)
    {
        std::vector<float> plane(f.luminance.size());
        std::vector<std::uint16_t> mask(plane.size());
        MP_CalcDiscKernel(kMaskRadius, p.get());
        MP_GradientContext g;
        g.width = kWidth;
        g.height = kHeight;
        g.radius = kMaskRadius;
        g.power = 0.5f;
        g.source = f.image.data();
        g.plane = plane.data();
        g.luminance = mask.data();
        TaskFuncParams tfp;
        tfp.params = p.get();
        tfp.task_data = &g;
        const MP_RowVariants rows{MP_TaskGradientStrength, MP_TaskGradientStrength, MP_TaskGradientStrength,
                                  MP_TaskGradientStrength};
        for (auto _ : state)
        {
            MP_RunTablePhase(MP_TaskFillPowerLUT_Polygonize, tfp);
            MP_RunSinglePass(MP_TaskLuminanceFloat_Gradient, tfp, kHeight);
            MP_FillDistanceWeights(kMaskRadius);
            MP_RunRowRounds(rows, false, tfp, kWidth, kHeight, 0);
            benchmark::DoNotOptimize(mask.data());
        }
        return;
    }
    for (auto _ : state)
    {
        if (c.kind == 0)
        {
            p->p[0][0] = kBlurSlider;
            p->p[1][1] = 100.0f;
            MP_calcPixelGaussSmooth(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
        }
        else if (c.kind == 1)
        {
            // The aura rewrites its record: set it again every run, as its callers do.
            p->p[0][0] = kBlurSlider, p->p[1][0] = 0.8f, p->p[2][0] = 0.3f, p->p[3][1] = 100.0f;
            MP_calcPixelGaussAura(4, kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
        }
        else
        {
            p->p[0][0] = 0.6f, p->p[1][0] = 0.3f, p->p[3][1] = 100.0f;
            Bench::FullCurve(p.get(), 2);
            MP_calcPixelBalanceChroma(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
        }
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src16(kHeight, kWidth, CV_16UC3, f.image.data());
    const cv::Mat srcF(kHeight, kWidth, CV_32FC3, f.imageF.data());
    const cv::Mat lum(kHeight, kWidth, CV_32FC1, f.luminance.data());
    const int k = 2 * PassRadius() + 1;
    cv::Mat a, b, dx, dy, powered;
    for (auto _ : state)
    {
        if (c.kind <= 1)
        {
            cv::boxFilter(src16, a, -1, cv::Size(k, k));
            cv::boxFilter(a, b, -1, cv::Size(k, k));
            cv::boxFilter(b, a, -1, cv::Size(k, k));
            cv::boxFilter(a, b, -1, cv::Size(k, k));
            if (c.kind == 1) cv::pow(srcF, 1.9, powered);
            benchmark::DoNotOptimize(b.data);
        }
        else if (c.kind == 2)
        {
            cv::Scharr(lum, dx, CV_32F, 1, 0);
            cv::Scharr(lum, dy, CV_32F, 0, 1);
            benchmark::DoNotOptimize(dx.data);
            benchmark::DoNotOptimize(dy.data);
        }
        else
        {
            cv::cvtColor(srcF, a, cv::COLOR_BGR2Lab);
            cv::cvtColor(a, b, cv::COLOR_Lab2BGR);
            benchmark::DoNotOptimize(b.data);
        }
    }
}
#endif

} // namespace

int main(int argc, char** argv)
{
    Bench::RatioReporter reporter;
    const char* names[] = {"GaussSmooth", "GaussAura", "GradientMask", "BalanceChroma"};
    for (int kind = 0; kind < 4; ++kind)
        Bench::RegisterSideBySide(names[kind], Engine, BENCH_OPENCV(OpenCV), Case{kind}, 0.1);
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
