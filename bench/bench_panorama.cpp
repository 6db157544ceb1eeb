// The panorama view's frame: a 1920 × 960 camera view of a 24-megapixel equirectangular picture,
// against cv::remap with nearest-neighbour sampling on maps built beforehand (so OpenCV pays only for
// the lookups, the engine for its projection too). After the runs a table gives engine time / OpenCV
// time.

#include "bench/bench_common.h"
#include "engine/core/settings.h"
#include "engine/views/panorama.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int kSourceWidth = 6000;
constexpr int kSourceHeight = 4000;
constexpr int kWidth = 1920;
constexpr int kHeight = 960;
constexpr float kYaw = -1.2f;
constexpr float kPitch = 0.35f;
constexpr float kZoom = 1.3f;

struct Fixture
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint32_t> view;
    std::vector<float> mapX;
    std::vector<float> mapY;
    Fixture()
        : source(Bench::NoisyRamp(kSourceWidth, kSourceHeight, 3, 5, 3, 7000, 60000, 4096)),
          view(std::size_t(kWidth) * kHeight), mapX(std::size_t(kWidth) * kHeight),
          mapY(std::size_t(kWidth) * kHeight)
    {
        // The same camera, every pixel projected exactly.
        const double sy = std::sin(kYaw), cy = std::cos(kYaw), sp = std::sin(kPitch), cp = std::cos(kPitch);
        for (int r = 0; r < kHeight; ++r)
            for (int c = 0; c < kWidth; ++c)
            {
                const double x = (-1.0 + 2.0 * c / kWidth) / kZoom;
                const double y = (-0.5 + double(r) / kHeight) / kZoom;
                const double X = cy * x + sy * sp * y - 0.7 * sy * cp;
                const double Y = -cp * y - 0.7 * sp;
                const double Z = sy * x - sp * cy * y + 0.7 * cy * cp;
                const std::size_t i = std::size_t(r) * kWidth + std::size_t(c);
                mapX[i] = float((0.5 - std::atan2(Z, X) * 0.15915494) * kSourceWidth);
                mapY[i] = float((0.5 - std::asin(Y / std::sqrt(X * X + Y * Y + Z * Z)) * 0.31830987) * kSourceHeight);
            }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

enum class Case
{
    View
};

void Engine(benchmark::State& state, Case)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        MP_MT_CalcPanoramaView(kYaw, kPitch, kZoom, kWidth, kHeight, kWidth, kSourceWidth, kSourceHeight,
                               f.source.data(), f.view.data());
        benchmark::DoNotOptimize(f.view.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat source(kSourceHeight, kSourceWidth, CV_16UC3, f.source.data());
    const cv::Mat mapX(kHeight, kWidth, CV_32FC1, f.mapX.data());
    const cv::Mat mapY(kHeight, kWidth, CV_32FC1, f.mapY.data());
    cv::Mat view(kHeight, kWidth, CV_16UC3);
    for (auto _ : state)
    {
        cv::remap(source, view, mapX, mapY, cv::INTER_NEAREST, cv::BORDER_WRAP);
        benchmark::DoNotOptimize(view.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Data(); // the picture and the maps are made before any timing starts
    Bench::RegisterSideBySide(std::string("PanoramaView"), Engine, BENCH_OPENCV(OpenCV), Case::View, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
