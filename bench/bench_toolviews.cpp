// The tool views side by side with OpenCV, at one thread and at all threads, drawing a 1920 × 1080
// canvas from 24-megapixel images: the sequence player's frame against a nearest-neighbour resize of
// both images followed by addWeighted, and the geometry painter's view without sets against a
// bilinear resize. After the runs a table gives engine time / OpenCV time.

#include "bench/bench_common.h"
#include "engine/core/settings.h"
#include "engine/image/display.h"
#include "engine/views/toolviews.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kCanvasWidth = 1920;
constexpr int kCanvasHeight = 1080;

struct Fixture
{
    std::vector<std::uint16_t> a, b;
    std::vector<std::uint16_t> weightsA, weightsB;
    std::vector<std::int16_t> corrections;
    std::vector<std::uint32_t> canvas;
    Fixture()
        : a(Bench::NoisyRamp(kWidth, kHeight, 1, 7, 3, 9000, 60000, 2048)),
          b(Bench::NoisyRamp(kWidth, kHeight, 2, 2, 5, 5000, 60000, 2048)),
          weightsA(static_cast<std::size_t>(kWidth) * kHeight),
          weightsB(static_cast<std::size_t>(kWidth) * kHeight),
          corrections(static_cast<std::size_t>(kWidth) * kHeight, 0),
          canvas(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight)
    {
        for (std::size_t i = 0; i < weightsA.size(); ++i)
        {
            weightsA[i] = a[i * 3 + 1];
            weightsB[i] = static_cast<std::uint16_t>(65535 - b[i * 3 + 1]);
        }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

enum class Case
{
    SequenceFrame,
    GeometryView
};

const char* Name(Case c)
{
    return c == Case::SequenceFrame ? "SequenceFrame" : "GeometryView";
}

void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        if (c == Case::SequenceFrame)
            MP_MT_DrawSequenceFrame(kWidth, kHeight, f.a.data(), f.weightsA.data(), f.corrections.data(),
                                    f.b.data(), f.weightsB.data(), f.corrections.data(), kCanvasWidth,
                                    kCanvasHeight, f.canvas.data(), 0.3f, 0.5f, 1, true);
        else
            MP_MT_DrawGeometryView(kCanvasWidth, kCanvasHeight, f.canvas.data(), kWidth, kHeight, f.a.data(),
                                   nullptr, 0, 1.0f);
        benchmark::DoNotOptimize(f.canvas.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat a(kHeight, kWidth, CV_16UC3, f.a.data());
    const cv::Mat b(kHeight, kWidth, CV_16UC3, f.b.data());
    // The geometry view fills the canvas height with the image's aspect.
    const MP_PixelRect band = MP_LetterboxPixels(kCanvasWidth, kCanvasHeight, kWidth, kHeight);
    const cv::Size fitted(band.right - band.left, band.bottom - band.top);
    cv::Mat smallA, smallB, mixed;
    for (auto _ : state)
    {
        if (c == Case::SequenceFrame)
        {
            cv::resize(a, smallA, cv::Size(kCanvasWidth, kCanvasHeight), 0, 0, cv::INTER_NEAREST);
            cv::resize(b, smallB, cv::Size(kCanvasWidth, kCanvasHeight), 0, 0, cv::INTER_NEAREST);
            cv::addWeighted(smallA, 0.7, smallB, 0.3, 0.0, mixed);
        }
        else
            cv::resize(a, smallA, fitted, 0, 0, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(smallA.data);
        benchmark::DoNotOptimize(mixed.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Data(); // the pictures are made before any timing starts
    for (Case c : {Case::SequenceFrame, Case::GeometryView})
        Bench::RegisterSideBySide(std::string(Name(c)), Engine, BENCH_OPENCV(OpenCV), c, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
