// Edge-preserving smoothing on a 24-megapixel RGB48 picture (6000 x 4000) at one and at all
// threads: image smoothing and channel smoothing at radius 5, 50 and 500, the variance de-noise at
// 5 and 50. The bilateral heads sample on the step grid of the runner's default step multiplier
// (radius 500 every 45th row and column), the variance de-noise every pixel of its disc. Beside
// them OpenCV's bilateral filter on the float picture (CV_32FC3) with the same diameter (not at
// radius 500: it visits every pixel of a disc of a million, which takes hours), and for image
// smoothing OpenCV's edge-preserving filter on the 8-bit picture (CV_8UC3) with its spatial sigma
// at the radius (at most 200). The kernels run on the POCL CPU device. After the runs a table
// gives engine time / OpenCV time and device time / engine time at all threads.

#include "bench/bench_common.h"
#include "bench/bench_device.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_variance.h"
#include "engine/smooth/bilateral.h"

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
    std::vector<float> rgbF;         // 0..1, for the bilateral filter
    std::vector<unsigned char> rgb8; // for the edge-preserving filter
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 17, 11, 7, 9000, 60000, 4000);
        rgbF.resize(image.size());
        rgb8.resize(image.size());
        for (std::size_t i = 0; i < image.size(); ++i)
        {
            rgbF[i] = image[i] / 65535.0f;
            rgb8[i] = static_cast<unsigned char>(image[i] >> 8);
        }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

using Bench::Head;

struct Case
{
    const char* key;
    Head head;
    int radius;   // pixels
    float factor; // pixels per slider unit
};

std::unique_ptr<Params> Record(const Case& c)
{
    auto p = Bench::Record();
    // Half a pixel more, so the slider's product truncates to the radius.
    p->p[0][0] = (static_cast<float>(c.radius) + 0.5f) / c.factor;
    p->p[1][0] = 0.6f;
    p->p[3][1] = p->p[4][1] = 100.0f;
    Bench::FullCurve(p.get(), 2);
    p->p[2][0] = 0.6f; // ChannelSmooth's green (elsewhere the curve's first x, which the spline fixes)
    p->p[3][0] = 0.6f; // ChannelSmooth's blue (elsewhere the layer method 0)
    p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier = kStepMultiplier;
    p->width = kWidth;
    p->height = kHeight;
    MP_CalcDiscKernel(c.radius, p.get());
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    auto p = Record(c);
    Bench::TimeHead(state, c.head, kWidth, kHeight, Data().image, p.get());
}

void Pocl(benchmark::State& state, Case c)
{
    Bench::KernelDevice device(c.key);
    Fixture& f = Data();
    auto p = Record(c);
    std::vector<std::uint16_t> out(f.image.size());
    device.TimeWithUpload(state, kWidth, kHeight, f.image, out, p.get());
}

#ifdef VELORIN_BENCH_OPENCV
void Bilateral(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_32FC3, f.rgbF.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::bilateralFilter(src, dst, 2 * c.radius + 1, 0.1, c.radius);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif

#ifdef VELORIN_BENCH_OPENCV_PHOTO
void EdgePreserving(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const float sigma = c.radius < 200 ? static_cast<float>(c.radius) : 200.0f;
    const cv::Mat src(kHeight, kWidth, CV_8UC3, f.rgb8.data());
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::edgePreservingFilter(src, dst, cv::RECURS_FILTER, sigma, 0.4f);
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
    std::vector<Case> cases;
    for (int r : {5, 50, 500})
    {
        cases.push_back({"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, r, 500.0f});
        cases.push_back({"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, r, 500.0f});
    }
    for (int r : {5, 50})
        cases.push_back({"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance, r, 50.0f});
    for (const Case& c : cases)
    {
        const std::string n = std::string(c.key + 12) + "/" + std::to_string(c.radius);
        Bench::RegisterSideBySide(n, Engine, c.radius < 500 ? BENCH_OPENCV(Bilateral) : nullptr, c, 0.1);
#ifdef VELORIN_BENCH_OPENCV_PHOTO
        if (std::string(c.key) == "MP_calcPixelImageSmooth")
        {
            for (int threads : {1, Bench::AllThreads()})
                benchmark::RegisterBenchmark((n + "/EdgePreserving").c_str(), EdgePreserving, c)
                    ->Arg(threads)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->MinTime(0.1);
            pairs.emplace_back(n + "/Engine", n + "/EdgePreserving");
        }
#endif
        benchmark::RegisterBenchmark((n + "/POCL").c_str(), Pocl, c)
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
