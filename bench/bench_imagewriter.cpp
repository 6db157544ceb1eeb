// The image writer's two pixel loops side by side with OpenCV on a 24-megapixel picture: packing
// RGB48 into 8-bit scan lines bottom row first against convertTo + flip, and the caption composite
// against addWeighted. The writer runs them on its caller's thread; the thread count sets OpenCV's.
// After the runs a table gives writer time / OpenCV time.

#include "bench/bench_common.h"
#include "document/imagewriter.h"
#include "engine/core/settings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr std::size_t kPitch = (static_cast<std::size_t>(kWidth) * 3 + 3) & ~std::size_t(3);

struct Fixture
{
    std::vector<std::uint16_t> image;
    std::vector<std::uint8_t> bits;
    // The caption mask of the crop (here the whole picture): glyph-like strokes at 0xFFFF.
    std::vector<std::uint16_t> mask;
    std::vector<std::uint16_t> result;
    Fixture()
        : image(Bench::NoisyRamp(kWidth, kHeight, 5, 5, 3, 7000, 60000, 4096)), bits(kPitch * kHeight),
          mask(image.size(), 0), result(image.size())
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const int cx = x % 40, cy = y % 60;
                const bool stroke = cx < 3 || cx >= 27 || cy < 13 || (cy >= 28 && cy < 31) || cy >= 47;
                if (cx >= 30 || cy < 10 || cy >= 50 || !stroke) continue;
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 3;
                mask[i] = mask[i + 1] = mask[i + 2] = 0xFFFF;
            }
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

enum class Case
{
    Pack8,
    Composite
};

const char* Name(Case c)
{
    return c == Case::Pack8 ? "PackRGB48To8BitFlipped" : "CaptionComposite";
}

void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    for (auto _ : state)
    {
        if (c == Case::Pack8)
            ImageWriting::PackRGB48ToBGR24(f.image.data(), kWidth, kHeight, f.bits.data(), kPitch, {});
        else
        {
            // The composite writes into the mask; each round starts from the same mask.
            state.PauseTiming();
            f.result = f.mask;
            state.ResumeTiming();
            ImageWriting::CompositeCaption(f.image.data(), kWidth, f.result.data(), 0, 0, kWidth, kHeight);
        }
        benchmark::DoNotOptimize(f.bits.data());
        benchmark::DoNotOptimize(f.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat image(kHeight, kWidth, CV_16UC3, f.image.data());
    const cv::Mat mask(kHeight, kWidth, CV_16UC3, f.mask.data());
    cv::Mat bytes(kHeight, kWidth, CV_8UC3);
    cv::Mat flipped(kHeight, kWidth, CV_8UC3, f.bits.data(), kPitch);
    cv::Mat result(kHeight, kWidth, CV_16UC3, f.result.data());
    for (auto _ : state)
    {
        if (c == Case::Pack8)
        {
            image.convertTo(bytes, CV_8U, 1.0 / 256.0);
            cv::flip(bytes, flipped, 0);
        }
        else
            cv::addWeighted(image, 76.0 / 256.0, mask, 180.0 / 256.0, 0.0, result);
        benchmark::DoNotOptimize(flipped.data);
        benchmark::DoNotOptimize(result.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Data(); // the pictures are made before any timing starts
    for (Case c : {Case::Pack8, Case::Composite})
        Bench::RegisterSideBySide(std::string(Name(c)), Engine, BENCH_OPENCV(OpenCV), c, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
