// The clone stencil side by side with OpenCV, at one thread and at all threads, on a 1500 × 1000
// picture: the best-match search (radius 0.025, quality Good) against a masked template match
// (TM_SQDIFF over the ring the search compares), and the painter's variation view against a box blur
// followed by a Laplacian. After the runs a table gives engine time / OpenCV time.

#include "bench/bench_common.h"
#include "engine/core/settings.h"
#include "engine/stencil/stencil.h"
#include "engine/stencil/tables.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 1500;
constexpr int kHeight = 1000;
constexpr float kRadius = 0.025f;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<std::uint16_t> view;
    std::vector<std::uint8_t> image8;
    Fixture()
        : image(Bench::NoisyRamp(kWidth, kHeight, 3, 5, 7, 8000, 60000, 4096)), view(image),
          image8(image.size())
    {
        for (std::size_t i = 0; i < image.size(); ++i)
            image8[i] = static_cast<std::uint8_t>(image[i] >> 8);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

enum class Case
{
    Search,
    Variation
};

const char* Name(Case c)
{
    return c == Case::Search ? "BestMatch" : "VariationView";
}

void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    MP_SetStencilQuality(1);
    const float tx[] = {0.4f}, ty[] = {0.6f}, r[] = {kRadius};
    for (auto _ : state)
    {
        if (c == Case::Search)
        {
            float sx = 0.0f, sy = 0.0f;
            benchmark::DoNotOptimize(
                MP_StencilFindBestMatch(1.0f, 1, 0, tx, ty, r, kWidth, kHeight, f.image.data(), &sx, &sy));
        }
        else
        {
            MP_StencilVariationView(0.5f, kWidth, kHeight, f.image.data(), f.view.data());
        }
        benchmark::DoNotOptimize(f.view.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat image(kHeight, kWidth, CV_8UC3, f.image8.data());
    // The ring between 0.75 and 1.0 of the radius that the search's rays cover.
    const int R = static_cast<int>(kRadius * kHeight);
    const cv::Rect around(static_cast<int>(0.4f * kWidth) - R, static_cast<int>(0.6f * kHeight) - R,
                          2 * R + 1, 2 * R + 1);
    const cv::Mat templ = image(around).clone();
    cv::Mat mask(templ.size(), CV_8UC3, cv::Scalar::all(0));
    cv::circle(mask, cv::Point(R, R), R, cv::Scalar::all(255), -1);
    cv::circle(mask, cv::Point(R, R), R * 3 / 4, cv::Scalar::all(0), -1);
    const cv::Mat grey16(kHeight, kWidth, CV_16UC3, f.image.data());
    cv::Mat result, grey, blurred, lap;
    for (auto _ : state)
    {
        if (c == Case::Search)
        {
            cv::matchTemplate(image, templ, result, cv::TM_SQDIFF, mask);
            double minVal = 0.0;
            cv::Point minLoc;
            cv::minMaxLoc(result, &minVal, nullptr, &minLoc);
            benchmark::DoNotOptimize(minLoc);
        }
        else
        {
            cv::cvtColor(grey16, grey, cv::COLOR_RGB2GRAY);
            cv::blur(grey, blurred, cv::Size(7, 7));
            cv::Laplacian(blurred, lap, CV_32F);
            benchmark::DoNotOptimize(lap.data);
        }
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    MP_InitStencilDistanceTable();
    Data(); // the pictures are made before any timing starts
    for (Case c : {Case::Search, Case::Variation})
        Bench::RegisterSideBySide(std::string(Name(c)), Engine, BENCH_OPENCV(OpenCV), c, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
