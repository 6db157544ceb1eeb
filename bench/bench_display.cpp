// Display conversion and the caption shadow side by side with OpenCV, at one thread and at all
// threads: RGB48 to 32-bit display pixels against convertTo + cvtColor, and the shadow against an
// 11 × 11 box filter of the caption mask. After the runs a table gives engine time / OpenCV time.

#include "bench/bench_common.h"
#include "engine/core/settings.h"
#include "engine/image/display.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// A caption strip: the mask covers the crop, here a band at the bottom of the picture.
constexpr int kMaskWidth = 6000;
constexpr int kMaskHeight = 600;

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<std::uint32_t> display;
    std::vector<std::uint16_t> mask;
    std::vector<std::uint8_t> maskBytes; // the same caption as one byte per pixel, for OpenCV
    Fixture()
        : image(Bench::NoisyRamp(kWidth, kHeight, 3, 5, 3, 7000, 60000, 4096)),
          display(static_cast<std::size_t>(kWidth) * kHeight),
          mask(static_cast<std::size_t>(kMaskWidth) * kMaskHeight * 3, 0),
          maskBytes(static_cast<std::size_t>(kMaskWidth) * kMaskHeight, 0)
    {
        // Letters of 3-pixel strokes in 40-pixel cells on lines of text.
        for (int y = 0; y < kMaskHeight; ++y)
            for (int x = 0; x < kMaskWidth; ++x)
            {
                const int cx = x % 40, cy = y % 60;
                const bool line = cy >= 10 && cy < 50 && cx < 30;
                const bool stroke = cx < 3 || cx >= 27 || cy < 13 || (cy >= 28 && cy < 31) || cy >= 47;
                if (!line || !stroke || (x / 40 + y / 60) % 5 == 0) continue;
                const std::size_t i = static_cast<std::size_t>(y) * kMaskWidth + x;
                maskBytes[i] = 1;
                mask[i * 3] = mask[i * 3 + 1] = mask[i * 3 + 2] = 0xFFFF;
            }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

enum class Case
{
    ToDisplay,
    CaptionShadow
};

const char* Name(Case c)
{
    return c == Case::ToDisplay ? "RGB48ToARGB32" : "CaptionShadow";
}

void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    const int top = kHeight - kMaskHeight;
    for (auto _ : state)
    {
        if (c == Case::ToDisplay)
            MP_MT_RGB48ToARGB32(kWidth, kHeight, f.image.data(), f.display.data());
        else
            MP_MT_DrawCaptionShadow(f.image.data(), f.mask.data(), kWidth, kMaskWidth, kMaskHeight, 0,
                                    kMaskWidth - 1, top, kHeight - 1, 0, kMaskWidth, top, kHeight);
        benchmark::DoNotOptimize(f.image.data());
        benchmark::DoNotOptimize(f.display.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat image(kHeight, kWidth, CV_16UC3, f.image.data());
    cv::Mat display(kHeight, kWidth, CV_8UC4, f.display.data());
    cv::Mat bytes(kHeight, kWidth, CV_8UC3);
    const cv::Mat mask(kMaskHeight, kMaskWidth, CV_8UC1, f.maskBytes.data());
    cv::Mat sums(kMaskHeight, kMaskWidth, CV_8UC1);
    for (auto _ : state)
    {
        if (c == Case::ToDisplay)
        {
            image.convertTo(bytes, CV_8U, 1.0 / 256.0);
            cv::cvtColor(bytes, display, cv::COLOR_RGB2BGRA);
        }
        else
            cv::boxFilter(mask, sums, CV_8U, cv::Size(11, 11), cv::Point(-1, -1), false, cv::BORDER_CONSTANT);
        benchmark::DoNotOptimize(display.data);
        benchmark::DoNotOptimize(sums.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Data(); // the pictures are made before any timing starts
    for (Case c : {Case::ToDisplay, Case::CaptionShadow})
        Bench::RegisterSideBySide(std::string(Name(c)), Engine, BENCH_OPENCV(OpenCV), c, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
