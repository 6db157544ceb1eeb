// Tone heads on a 1000 x 750 RGB48 picture. The local tone-mapping operators are set beside
// OpenCV's bilateral filter on the float luminance with the same window (2K + 1), the nearest
// reference for their cost: both weigh every neighbour by distance and by value difference. The
// recursive Gaussian of Retinex is set beside OpenCV's Gaussian blur. After the runs a table gives
// engine time / OpenCV time per case.

#include "bench/bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/bwpoint.h"
#include "engine/tonemap/dynlum.h"
#include "engine/tonemap/fattal.h"
#include "engine/tonemap/gradation.h"
#include "engine/tonemap/gradient.h"
#include "engine/tonemap/mean.h"
#include "engine/tonemap/retinex.h"
#include "engine/tonemap/sigmoid.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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
        image = Bench::NoisyRamp(kWidth, kHeight, 11, 50, 30, 7000, 60000, 4000);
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
// A local tone-mapping record of radius K pixels and the given strength, light compression 0.25
// and the intensity curve at 1.
std::unique_ptr<Params> LocalRecord(int k, float strength)
{
    auto p = Bench::Record();
    p->p[0][0] = static_cast<float>(k) / 500.0f + 0.0001f;
    p->p[1][0] = strength;
    p->p[2][0] = 0.25f;
    Bench::FullCurve(p.get(), 5);
    p->p[6][1] = 100.0f;
    MP_CalcDiscKernel(k, p.get());
    return p;
}

void BM_TMfattal(benchmark::State& state)
{
    auto p = LocalRecord(static_cast<int>(state.range(1)), 0.65f);
    RunHead(state, MP_calcPixelTMfattal, p.get());
}
BENCHMARK(BM_TMfattal)->Apply(RadiusCases);

void BM_GradationLagrange(benchmark::State& state)
{
    auto p = Bench::Record();
    Bench::Curve(p.get(), 0, {0.0f, 0.35f, 0.6f, 0.78f, 0.92f, 1.0f});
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

// The nine local operators of the mean, gradient and sigmoid families at radius K, every neighbour
// sampled, on a smaller picture (radius 50 costs about 10,000 samples per pixel), each beside the
// bilateral filter of the same window; and the recursive Gaussian of one float plane beside
// OpenCV's Gaussian blur at the smallest and largest Retinex scales. Registered with their
// reference pairs in main.
constexpr int kLocalWidth = 400;
constexpr int kLocalHeight = 300;

struct LocalFixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> plane; // the picture's luminance in 0..1, full size
    LocalFixture()
    {
        const Fixture& f = Data();
        image.resize(static_cast<std::size_t>(kLocalWidth) * kLocalHeight * 3);
        for (int y = 0; y < kLocalHeight; ++y)
            for (int x = 0; x < kLocalWidth; ++x)
                for (int c = 0; c < 3; ++c)
                    image[(static_cast<std::size_t>(y) * kLocalWidth + x) * 3 + c] =
                        f.image[(static_cast<std::size_t>(y) * kWidth + x) * 3 + c];
        plane.resize(static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] =
                (0.3f * f.image[3 * i] + 0.59f * f.image[3 * i + 1] + 0.11f * f.image[3 * i + 2]) / 65535.0f;
    }
};

LocalFixture& LocalData()
{
    return Bench::Shared<LocalFixture>();
}

struct LocalOperator
{
    const char* name;
    Head head;
};
const LocalOperator kLocalOperators[] = {
    {"meandiff", MP_calcPixelTMmeandiff},         {"meanlog", MP_calcPixelTMmeanlog},
    {"meanlin", MP_calcPixelTMmeanlin},           {"meanexp", MP_calcPixelTMmeanexp},
    {"intense", MP_calcPixelTMintense},           {"gradlum", MP_calcPixelTMgradlum},
    {"constgradlum", MP_calcPixelTMconstgradlum}, {"sigmoid", MP_calcPixelTMsigmoid},
    {"lummeangrad", MP_calcPixelTMlummeangrad},
};
constexpr int kLocalRadii[] = {5, 50};
constexpr float kSigmas[] = {2.0f, 127.0f};

#ifdef VELORIN_BENCH_OPENCV
// The luminance as floats, filtered with a window of 2K + 1 and a range sigma of 0.1.
void BM_OpenCVBilateralLuminance(benchmark::State& state)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat lum(kHeight, kWidth, CV_32FC1, LocalData().plane.data());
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

// Arguments (threads).
void LocalOperatorCase(benchmark::State& state, Head head, int k)
{
    LocalFixture& f = LocalData();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = LocalRecord(k, 0.6f);
    std::vector<std::uint16_t> out(f.image.size());
    for (auto _ : state)
    {
        head(kLocalWidth, kLocalHeight, f.image.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kLocalWidth * kLocalHeight);
}

void RecursiveGaussCase(benchmark::State& state, float sigma)
{
    LocalFixture& f = LocalData();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<float> plane = f.plane, work(plane.size());
    std::vector<float> lines(MP_RecursiveGaussLineFloats(kWidth, kHeight));
    for (auto _ : state)
    {
        MP_RecursiveGaussPlane(plane.data(), work.data(), kWidth, kHeight, sigma, lines.data());
        benchmark::DoNotOptimize(plane.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCVBilateralCase(benchmark::State& state, int k)
{
    LocalFixture& f = LocalData();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat lum(kLocalHeight, kLocalWidth, CV_32FC1);
    for (int y = 0; y < kLocalHeight; ++y)
        for (int x = 0; x < kLocalWidth; ++x)
            lum.at<float>(y, x) = f.plane[static_cast<std::size_t>(y) * kWidth + x];
    cv::Mat out;
    for (auto _ : state)
    {
        cv::bilateralFilter(lum, out, 2 * k + 1, 0.1, k);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * kLocalWidth * kLocalHeight);
}

void OpenCVGaussianCase(benchmark::State& state, float sigma)
{
    LocalFixture& f = LocalData();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat plane(kHeight, kWidth, CV_32FC1, f.plane.data());
    cv::Mat out;
    for (auto _ : state)
    {
        cv::GaussianBlur(plane, out, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
#endif

// One case at one thread and at all threads.
template <class Run> void RegisterCase(const std::string& name, Run run)
{
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Arg(1)
        ->Arg(Bench::AllThreads())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void RegisterComparisons(Bench::RatioReporter& reporter)
{
    for (int k : kLocalRadii)
    {
        const std::string radius = "LocalTM/K" + std::to_string(k);
        for (const LocalOperator& op : kLocalOperators)
        {
            reporter.Pair(radius + "/" + op.name, radius + "/OpenCVBilateral");
            RegisterCase(radius + "/" + op.name,
                         [head = op.head, k](benchmark::State& s) { LocalOperatorCase(s, head, k); });
        }
#ifdef VELORIN_BENCH_OPENCV
        RegisterCase(radius + "/OpenCVBilateral", [k](benchmark::State& s) { OpenCVBilateralCase(s, k); });
#endif
    }
    for (float sigma : kSigmas)
        Bench::RegisterSideBySide("RecursiveGauss/sigma" + std::to_string(static_cast<int>(sigma)),
                                  RecursiveGaussCase, BENCH_OPENCV(OpenCVGaussianCase), sigma, 0.5);
}
} // namespace

int main(int argc, char** argv)
{
    Data(); // the pictures are made before any timing starts
    LocalData();
    Bench::RatioReporter reporter;
    reporter.Pair("BM_TMfattal", "BM_OpenCVBilateralLuminance");
    RegisterComparisons(reporter);
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
