// Box blur (radius 5), bilinear (24 MP to 2/3 of its size) and area resampling (to a quarter) of a
// 24-megapixel RGB48 picture beside OpenCV's cv::blur and cv::resize (INTER_LINEAR, INTER_AREA), at one
// thread and at all threads, with memcpy of the picture as the measure of what the memory allows.
// After the runs a table gives engine time / OpenCV time per case and thread count, then each
// run's speed-up from one thread to all threads (time at 1 / time at N), memcpy's first.

#include "bench/bench_common.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "engine/image/resample.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kBlurRadius = 5;

struct Case
{
    const char* name;
    int dstWidth;
    int dstHeight;
};
constexpr Case kBlur{"BoxBlur", kWidth, kHeight};
constexpr Case kBilinear{"Bilinear", 4000, 2667};
constexpr Case kArea{"Area", 1500, 1000};

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    Images() : source(Bench::NoisyRamp(kWidth, kHeight, 42, 7, 5, 9000, 50000, 8192)), result(source.size())
    {
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

// memcpy of the picture in one stripe per thread.
void Memcpy(benchmark::State& state)
{
    Images& im = Shared();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Bench::StripedMemcpy(im.source.data(), im.result.data(), im.source.size(), n);
        benchmark::DoNotOptimize(im.result.data());
    }
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        if (c.name == kBlur.name)
            MP_MT_BoxBlurRGB48(kBlurRadius, 1, kWidth, kHeight, im.source.data(), im.result.data(), 6, 6);
        else if (c.name == kBilinear.name)
            MP_MT_ScaleRegionBilinear(c.dstWidth, c.dstHeight, c.dstWidth, kWidth, kHeight, 0, 0, kWidth,
                                      kHeight, im.source.data(), im.result.data());
        else
            MP_MT_ScaleRegionAreaAverage(c.dstWidth, c.dstHeight, c.dstWidth, kWidth, kHeight, 0, 0, kWidth,
                                         kHeight, im.source.data(), im.result.data());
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

// "<name>/<threads>": the run registered with that argument (the reporter matches further parts).
std::string At(const std::string& name, int threads)
{
    return name + "/" + std::to_string(threads);
}

// One run per thread count; the CPU column counts the whole process, all threads together, which on
// a loaded machine says more about the work than the wall time does.
void Register(const std::string& name, const std::function<void(benchmark::State&)>& run, int threads)
{
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Arg(threads)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->MinTime(0.5);
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Shared(); // the picture is made before any timing starts
    const int all = Bench::AllThreads();
    std::vector<Bench::Ratio> speedUps;
    const std::string label = " speed-up 1 -> " + std::to_string(all) + " threads";
    auto both = [&](const std::string& name, const std::function<void(benchmark::State&)>& run)
    {
        for (int threads : {1, all})
            Register(name, run, threads);
        speedUps.push_back({name + label, At(name, 1), At(name, all)});
    };
    both("Memcpy", Memcpy);
    for (Case c : {kBlur, kBilinear, kArea})
    {
        both(c.name + std::string("/Engine"), [c](benchmark::State& state) { Engine(state, c); });
#ifdef VELORIN_BENCH_OPENCV
        both(c.name + std::string("/OpenCV"), [c](benchmark::State& state) { OpenCV(state, c); });
#endif
    }
    return Bench::RunWithRatios(argc, argv, Bench::RatioReporter(std::move(speedUps)));
}
