// Local contrast on a 24-megapixel RGB48 picture (6000 x 4000) at radius sliders 0.02, 0.1 and 0.5
// (10, 50 and 250 pixels, sampled on the step grid of the runner's default step multiplier), at one
// and at all threads. Beside it OpenCV's bilateral filter on the float luminance (CV_32FC1) with the
// same diameter, the nearest plain edge-preserving mean, and detailEnhance on the 8-bit picture
// (CV_8UC3), OpenCV's local contrast, with its spatial sigma at the radius (at most 200). The
// bilateral filter visits every pixel of its disc: at radius 250 one run would take hours, so that
// case has detailEnhance alone. The device twin runs on the POCL CPU device (the shipped program
// leaves it out, so it is built here from the compiled-in source with every kernel). After the runs
// a table gives engine time / bilateral time, engine time / detailEnhance time, and device time /
// engine time at all threads.

#include "bench/bench_common.h"
#include "bench/bench_device.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/smooth/localcontrast.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// The step multiplier the runner gives a run by default: sample rate 0.65 times 17.5.
constexpr float kStepMultiplier = 0.65f * 17.5f;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> lumF;         // 0..1, for the bilateral filter
    std::vector<unsigned char> rgb8; // for detailEnhance
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 11, 13, 7, 9000, 60000, 4000);
        lumF.resize(image.size() / 3);
        rgb8.resize(image.size());
        for (std::size_t i = 0; i < lumF.size(); ++i)
            lumF[i] = (0.3f * image[3 * i] + 0.59f * image[3 * i + 1] + 0.11f * image[3 * i + 2]) / 65535.0f;
        for (std::size_t i = 0; i < image.size(); ++i)
            rgb8[i] = static_cast<unsigned char>(image[i] >> 8);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

std::unique_ptr<Params> Record(float radius)
{
    auto p = Bench::Record();
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    p->p[3][1] = 100.0f;
    Bench::FullCurve(p.get(), 2);
    p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier = kStepMultiplier;
    p->width = kWidth;
    p->height = kHeight;
    MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p.get()).r, p.get());
    return p;
}

int PixelRadius(float radius)
{
    return static_cast<int>(radius * 500.0f);
}

void Engine(benchmark::State& state, float radius)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = Record(radius);
    std::vector<std::uint16_t> out(f.image.size());
    for (auto _ : state)
    {
        MP_calcPixelLocalContrast(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
}

void Pocl(benchmark::State& state, float radius)
{
    static Bench::KernelDevice device("MP_calcPixelLocalContrast");
    Fixture& f = Data();
    auto p = Record(radius);
    std::vector<std::uint16_t> out(f.image.size());
    device.TimeWithUpload(state, kWidth, kHeight, f.image, out, p.get());
}

#ifdef VELORIN_BENCH_OPENCV
void Bilateral(benchmark::State& state, float radius)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const int r = PixelRadius(radius);
    const cv::Mat src(kHeight, kWidth, CV_32FC1, f.lumF.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::bilateralFilter(src, dst, 2 * r + 1, 0.1, r);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif

#ifdef VELORIN_BENCH_OPENCV_PHOTO
void DetailEnhance(benchmark::State& state, float radius)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const float sigma = PixelRadius(radius) < 200 ? static_cast<float>(PixelRadius(radius)) : 200.0f;
    const cv::Mat src(kHeight, kWidth, CV_8UC3, f.rgb8.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::detailEnhance(src, dst, sigma, 0.15f);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const std::string all = std::to_string(Bench::AllThreads());
    std::vector<Bench::Ratio> ratios;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const float radius : {0.02f, 0.1f, 0.5f})
    {
        char name[32];
        std::snprintf(name, sizeof name, "LocalContrast/%.2f", radius);
        const std::string n = name;
        Bench::RegisterSideBySide(n, Engine, radius < 0.2f ? BENCH_OPENCV(Bilateral) : nullptr, radius, 0.1);
#ifdef VELORIN_BENCH_OPENCV_PHOTO
        for (int threads : {1, Bench::AllThreads()})
            benchmark::RegisterBenchmark((n + "/DetailEnhance").c_str(), DetailEnhance, radius)
                ->Arg(threads)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.1);
        pairs.emplace_back(n + "/Engine", n + "/DetailEnhance");
#endif
        benchmark::RegisterBenchmark((n + "/POCL").c_str(), Pocl, radius)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.1);
        ratios.push_back({n + " POCL / all threads", n + "/POCL", n + "/Engine/" + all});
    }
    Bench::RatioReporter reporter(std::move(ratios));
    for (const auto& [engine, reference] : pairs)
        reporter.Pair(engine, reference);
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
