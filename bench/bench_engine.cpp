// Engine image operations side by side with OpenCV on the same 24-megapixel RGB48 image, at one
// thread and at all threads. After the runs a table gives engine time / OpenCV time per case.

#include "bench/bench_common.h"
#include "engine/mp_boxblur.h"
#include "engine/mp_resample.h"
#include "engine/mp_settings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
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
    // A smooth picture with noise, so no operation meets a trivially uniform input.
    Images()
        : source(Bench::Picture(kWidth, kHeight,
                                [gen = std::mt19937(42)](int x, int y, int c) mutable
                                { return (x * 7 + y * 5 + c * 9000) % 50000 + (gen() & 8191); })),
          result(source.size()), scratch(source.size())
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
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, im.source.data());
    cv::Mat dst(c.dstHeight, c.dstWidth, CV_16UC3, im.result.data());
    for (auto _ : state)
    {
        if (c.name == kBlur.name)
            cv::blur(src, dst, cv::Size(2 * kBlurRadius + 1, 2 * kBlurRadius + 1), cv::Point(-1, -1),
                     cv::BORDER_REPLICATE);
        else
            cv::resize(src, dst, cv::Size(c.dstWidth, c.dstHeight), 0, 0,
                       c.name == kArea.name ? cv::INTER_AREA : cv::INTER_LINEAR);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif

#ifdef VELORIN_BENCH_OPENCV
constexpr auto kOpenCV = OpenCV;
#else
constexpr void (*kOpenCV)(benchmark::State&, Case) = nullptr;
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Shared(); // the picture is made before any timing starts
    for (Case c : {kBlur, kBilinear, kArea})
        Bench::RegisterSideBySide(std::string(c.name), Engine, kOpenCV, c, 1.0);
    return Bench::RunWithRatios(argc, argv);
}
