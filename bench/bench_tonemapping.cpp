// Tone heads on a 1000 x 750 RGB48 picture. The local tone-mapping frame is set beside OpenCV's
// bilateral filter on the float luminance with the same window (2K + 1), the nearest reference
// for its cost: both weigh every neighbour by distance and by value difference.

#include "bench/bench_common.h"
#include "engine/mp_engine.h"
#include "engine/mp_kernels.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"
#include "engine/mp_tm_bwpoint.h"
#include "engine/mp_tm_dynlum.h"
#include "engine/mp_tm_fattal.h"
#include "engine/mp_tm_gradation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr int kWidth = 1000;
constexpr int kHeight = 750;

struct Fixture
{
    std::vector<std::uint16_t> image;
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::Picture(kWidth, kHeight,
                               [rng = std::mt19937(11)](int x, int y, int c) mutable
                               { return (x * 50 + y * 30 + c * 7000) % 60000 + rng() % 4000; });
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

void RunHead(benchmark::State& state, Head head, Params* p)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<std::uint16_t> out(f.image.size());
    for (auto _ : state)
    {
        head(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Arguments (threads, radius K): growing radii at one thread, then the largest at four.
void RadiusCases(benchmark::internal::Benchmark* b)
{
    b->Args({1, 1})->Args({1, 5})->Args({1, 10})->Args({4, 10})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Arguments (threads, unused): one and four threads.
void ThreadCases(benchmark::internal::Benchmark* b)
{
    b->Args({1, 0})->Args({4, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Radius K = state.range(1) pixels, every neighbour of the disc sampled.
void BM_TMfattal(benchmark::State& state)
{
    auto p = Bench::Record();
    const int k = static_cast<int>(state.range(1));
    p->p[0][0] = static_cast<float>(k) / 500.0f + 0.0001f;
    p->p[1][0] = 0.65f;
    p->p[2][0] = 0.25f;
    for (int i = 0; i < 6; ++i)
    {
        p->p[5][2 * i] = 0.2f * static_cast<float>(i);
        p->p[5][2 * i + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    MP_CalcDiscKernel(k, p.get());
    RunHead(state, MP_calcPixelTMfattal, p.get());
}
BENCHMARK(BM_TMfattal)->Apply(RadiusCases);

void BM_GradationLagrange(benchmark::State& state)
{
    auto p = Bench::Record();
    const float y[6] = {0.0f, 0.35f, 0.6f, 0.78f, 0.92f, 1.0f};
    for (int i = 0; i < 6; ++i)
    {
        p->p[0][2 * i] = 0.2f * static_cast<float>(i);
        p->p[0][2 * i + 1] = y[i];
    }
    p->p[1][1] = 100.0f;
    RunHead(state, MP_calcPixelGradationLagrange, p.get());
}
BENCHMARK(BM_GradationLagrange)->Apply(ThreadCases);

void BM_WeighedBW(benchmark::State& state)
{
    auto p = Bench::Record();
    p->p[1][1] = 100.0f;
    RunHead(state, MP_calcPixelWeighedBW, p.get());
}
BENCHMARK(BM_WeighedBW)->Apply(ThreadCases);

void BM_DynamicLuminance(benchmark::State& state)
{
    auto p = Bench::Record();
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.3f;
    p->p[2][1] = 100.0f;
    RunHead(state, MP_calcPixelDynamicLuminance, p.get());
}
BENCHMARK(BM_DynamicLuminance)->Apply(ThreadCases);

void BM_AutoRGBTransform(benchmark::State& state)
{
    auto p = Bench::Record();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.0f;
    p->p[2][1] = 100.0f;
    RunHead(state, MP_calcPixelAutoRGBTransform, p.get());
}
BENCHMARK(BM_AutoRGBTransform)->Apply(ThreadCases);

#ifdef VELORIN_BENCH_OPENCV
// The luminance as floats, filtered with a window of 2K + 1 and a range sigma of 0.1.
void BM_OpenCVBilateralLuminance(benchmark::State& state)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat lum(kHeight, kWidth, CV_32FC1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const std::uint16_t* px = &f.image[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            lum.at<float>(y, x) = (0.3f * px[0] + 0.59f * px[1] + 0.11f * px[2]) / 65535.0f;
        }
    cv::Mat out;
    const int k = static_cast<int>(state.range(1));
    for (auto _ : state)
    {
        cv::bilateralFilter(lum, out, 2 * k + 1, 0.1, k);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_OpenCVBilateralLuminance)->Apply(RadiusCases);
#endif
} // namespace

BENCHMARK_MAIN();
