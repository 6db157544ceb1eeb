// Global tone heads on a 3000 x 2000 RGB48 picture at one thread and at all threads. The per-pixel
// heads are set beside a plain copy of the image (memcpy, the floor of any pass over it) and
// beside OpenCV's 16-bit histogram (the percentile head counts one); the light tuner beside
// OpenCV's Sobel gradients plus a box mean of the same radius on the float luminance, the nearest
// reference for a weighted neighbourhood difference. A table of engine / reference ratios follows
// the runs.

#include "bench/bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/tonemap/bleach.h"
#include "engine/tonemap/lighttuner.h"
#include "engine/tonemap/percentwb.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
constexpr int kTunerRadius = 10;

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    Images() : source(Bench::NoisyRamp(kWidth, kHeight, 7, 11, 17, 8000, 56000, 8192)), result(source.size())
    {
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

struct HeadCase
{
    const char* name;
    Head head;
    void (*setup)(Params*);
};

const HeadCase kHeads[] = {
    {"percentbwpoint", MP_calcPixelpercentbwpoint,
     [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.5f, p->p[2][0] = 0.4f, p->p[3][1] = 100.0f; }},
    {"Whitebalance", MP_calcPixelWhitebalance,
     [](Params* p) { p->p[0][2] = 0.6f, p->p[0][3] = 0.5f, p->p[0][4] = 0.4f, p->p[1][1] = 100.0f; }},
    {"BleachBypass", MP_calcPixelBleachBypass,
     [](Params* p)
     {
         p->p[0][0] = 0.6f, p->p[1][0] = 0.5f, p->p[3][1] = 100.0f;
         Bench::Curve(p, 2, {0.5f, 0.85f, 1.0f, 1.0f, 0.85f, 0.5f});
     }},
    {"LightTuner", MP_calcPixelLightTuner,
     [](Params* p)
     {
         p->p[0][0] = static_cast<float>(kTunerRadius) / 50.0f + 0.0001f;
         p->p[1][0] = 0.4f, p->p[2][0] = 0.3f, p->p[2][1] = 0.35f, p->p[3][1] = 100.0f;
         MP_CalcDiscKernel(kTunerRadius, p);
     }},
};

void RunHead(benchmark::State& state, HeadCase c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = Bench::Record();
    c.setup(p.get());
    for (auto _ : state)
    {
        c.head(kWidth, kHeight, im.source.data(), im.result.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(im.result.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void Memcpy(benchmark::State& state)
{
    Images& im = Shared();
    for (auto _ : state)
    {
        std::memcpy(im.result.data(), im.source.data(), im.source.size() * sizeof(std::uint16_t));
        benchmark::DoNotOptimize(im.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
// The 65,536-bin histogram of the first channel of the 16-bit image.
void CalcHist(benchmark::State& state)
{
    Images& im = Shared();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, im.source.data());
    const int channels[] = {0};
    const int bins[] = {65536};
    const float range[] = {0.0f, 65536.0f};
    const float* ranges[] = {range};
    cv::Mat hist;
    for (auto _ : state)
    {
        cv::calcHist(&src, 1, channels, cv::Mat(), hist, 1, bins, ranges);
        benchmark::DoNotOptimize(hist.data);
    }
}

// Sobel gradients in x and y and a box mean of radius kTunerRadius on the float luminance.
void SobelBox(benchmark::State& state)
{
    Images& im = Shared();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat lum(kHeight, kWidth, CV_32FC1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const std::uint16_t* px = &im.source[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            lum.at<float>(y, x) = (0.3f * px[0] + 0.59f * px[1] + 0.11f * px[2]) / 65535.0f;
        }
    cv::Mat gx, gy, mx, my;
    const cv::Size window(2 * kTunerRadius + 1, 2 * kTunerRadius + 1);
    for (auto _ : state)
    {
        cv::Sobel(lum, gx, CV_32F, 1, 0);
        cv::Sobel(lum, gy, CV_32F, 0, 1);
        cv::boxFilter(gx, mx, CV_32F, window);
        cv::boxFilter(gy, my, CV_32F, window);
        benchmark::DoNotOptimize(mx.data);
        benchmark::DoNotOptimize(my.data);
    }
}
#endif

template <typename Function> void Register(const std::string& name, Function f, int threads)
{
    benchmark::RegisterBenchmark(name.c_str(), f)->Arg(threads)->Unit(benchmark::kMillisecond)->UseRealTime();
}
} // namespace

int main(int argc, char** argv)
{
    MP_InitEngine("", 1);
    Shared(); // the picture is made before any timing starts
    std::vector<Bench::Ratio> ratios;
    for (int threads : {1, Bench::AllThreads()})
    {
        const std::string arg = "/" + std::to_string(threads);
        for (const HeadCase& c : kHeads)
        {
            Register(
                std::string(c.name) + "/Engine", [c](benchmark::State& s) { RunHead(s, c); }, threads);
            const bool tuner = c.head == MP_calcPixelLightTuner;
            if (tuner)
                ratios.push_back({c.name + std::string(" / Sobel+boxFilter") + arg,
                                  c.name + std::string("/Engine") + arg, "SobelBox/OpenCV" + arg});
            else
                ratios.push_back({c.name + std::string(" / calcHist") + arg,
                                  c.name + std::string("/Engine") + arg, "calcHist/OpenCV" + arg});
            ratios.push_back(
                {c.name + std::string(" / memcpy") + arg, c.name + std::string("/Engine") + arg, "memcpy/1"});
        }
#ifdef VELORIN_BENCH_OPENCV
        Register("calcHist/OpenCV", CalcHist, threads);
        Register("SobelBox/OpenCV", SobelBox, threads);
#endif
    }
    Register("memcpy", Memcpy, 1);
    return Bench::RunWithRatios(argc, argv, Bench::RatioReporter(std::move(ratios)));
}
