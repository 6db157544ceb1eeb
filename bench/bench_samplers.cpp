// Bilinear resampling of an RGB48 image through a small rotation, one output pixel per sample
// call, side by side with OpenCV's remap on the same image and the same positions (one thread).

#include "bench/bench_common.h"
#include "engine/core/samplers.h"
#include "engine/core/workbuffers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
// Measures three ways of sampling one random picture and reports pixels per second for each.
// BM_EngineBilinearShort and the OpenCV run read the same position maps from the fixture, while
// the row run leaves the maps aside and uses per-column records prepared before its loop. Each
// function fetches the fixture ahead of its loop, so building it is never timed.
constexpr int kWidth = 2000;
constexpr int kHeight = 1500;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<float> mapX;
    std::vector<float> mapY;
    Fixture()
        : image(Bench::Picture(kWidth, kHeight,
                               [rng = std::mt19937(7)](int, int, int) mutable { return rng(); })),
          mapX(kWidth * kHeight), mapY(kWidth * kHeight)
    {
        // Turns each position about the picture's centre by 0.05 radians, almost 3 degrees. Pixel
        // (0, 0) has dx = -1000 and dy = -750 and maps to about (38.7, -49.0), so some positions
        // lie outside the picture and the samplers must cope with them.
        const float a = 0.05f, c = std::cos(a), s = std::sin(a);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const float dx = x - kWidth / 2.0f, dy = y - kHeight / 2.0f;
                mapX[y * kWidth + x] = c * dx - s * dy + kWidth / 2.0f;
                mapY[y * kWidth + x] = s * dx + c * dy + kHeight / 2.0f;
            }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

void BM_EngineBilinearShort(benchmark::State& state)
{
    Fixture& f = Data();
    std::vector<std::uint16_t> out(f.image.size());
    for (auto _ : state)
    {
        // Pixels are interleaved, so output pixel i fills elements 3 * i to 3 * i + 2.
        for (int i = 0; i < kWidth * kHeight; ++i)
            MP_SampleRGB48BilinearShort(f.mapX[i], f.mapY[i], kWidth, kHeight, f.image.data(), &out[3 * i],
                                        &out[3 * i + 1], &out[3 * i + 2]);
        benchmark::DoNotOptimize(out.data());
    }
    // Counts output pixels, 3,000,000 per pass, which lets runs be compared by rate.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_EngineBilinearShort)->Unit(benchmark::kMillisecond);

void BM_EngineBilinearRowSplit(benchmark::State& state)
{
    Fixture& f = Data();
    MP_UI_CalcZoomTable(1);
    std::vector<MP_RGB16> out(kWidth);
    std::vector<MP_LineRecord> records(kWidth);
    // Filled once and read by every row, so the loop times the row work without this preparation.
    MP_SampleRGB48BilinearLine(0.25f, 0.999f, kWidth, records.data());
    for (auto _ : state)
    {
        // out holds a single row of 2000 pixels, which each call overwrites.
        for (int y = 0; y < kHeight; ++y)
            MP_SampleRGB48BilinearRowSplit2(0, 0, y + 0.5f, kWidth, kHeight, f.image.data(), out.data(),
                                            records.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_EngineBilinearRowSplit)->Unit(benchmark::kMillisecond);

#ifdef VELORIN_BENCH_OPENCV
void BM_OpenCVRemapLinear(benchmark::State& state)
{
    Fixture& f = Data();
    // Keeps OpenCV on one thread, to match the engine's plain loops on the calling thread.
    cv::setNumThreads(1);
    const cv::Mat src(kHeight, kWidth, CV_16UC3, f.image.data());
    const cv::Mat mx(kHeight, kWidth, CV_32FC1, f.mapX.data());
    const cv::Mat my(kHeight, kWidth, CV_32FC1, f.mapY.data());
    // The first remap allocates dst; later passes reuse it, as size and type stay the same.
    cv::Mat dst;
    for (auto _ : state)
    {
        cv::remap(src, dst, mx, my, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        benchmark::DoNotOptimize(dst.data);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_OpenCVRemapLinear)->Unit(benchmark::kMillisecond);
#endif
} // namespace

BENCHMARK_MAIN();
