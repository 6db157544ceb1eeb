// Sharpen on a 1600 x 1200 RGB48 picture beside OpenCV's 3 x 3 erode, dilate and a 3 x 3
// sharpening filter2D on the 16-bit picture (the neighbourhood minimum, maximum and the weighting
// the head does in one pass), at one and at all threads. After the runs a table gives engine
// time / OpenCV time.

#include "bench/bench_common.h"
#include "engine/mp_engine.h"
#include "engine/mp_settings.h"
#include "engine/mp_smooth_sharpen.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

struct Fixture
{
    std::vector<std::uint16_t> image;
    Fixture()
    {
        MP_InitEngine("", 1);
        image = Bench::NoisyRamp(kWidth, kHeight, 9, 40, 25, 7000, 60000, 4000);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

struct Case
{
    bool generic; // a layer method, so the generic task blends every pixel
};

void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    std::vector<std::uint16_t> out(f.image.size());
    for (auto _ : state)
    {
        auto p = Bench::Record();
        p->p[0][0] = 0.7f;
        Bench::FullCurve(p.get(), 1);
        p->p[2][0] = c.generic ? 3.0f : 0.0f;
        p->p[2][1] = 100.0f;
        MP_calcPixelSharpen(kWidth, kHeight, f.image.data(), out.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, f.image.data());
    const cv::Mat kernel = (cv::Mat_<float>(3, 3) << 0, -1, 0, -1, 5, -1, 0, -1, 0);
    const cv::Mat box = cv::Mat::ones(3, 3, CV_8U);
    cv::Mat lo, hi, sharp;
    for (auto _ : state)
    {
        cv::erode(src, lo, box);
        cv::dilate(src, hi, box);
        cv::filter2D(src, sharp, -1, kernel);
        benchmark::DoNotOptimize(sharp.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterSideBySide("Sharpen/Fast", Engine, BENCH_OPENCV(OpenCV), Case{false}, 0.5);
    Bench::RegisterSideBySide("Sharpen/Generic", Engine, BENCH_OPENCV(OpenCV), Case{true}, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
