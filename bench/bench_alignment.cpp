// The translation pass on a shifted 24-megapixel pair beside OpenCV's median threshold bitmap
// alignment (AlignMTB::calculateShift), at one thread and at all threads. Both find the shift of
// the same pair from scratch: the engine from the RGB48 exposure against the master's blurred level
// bitmap (and applies it), OpenCV from the two 8-bit grey images. After the runs a table gives
// engine time / OpenCV time per case.

#include "bench/bench_common.h"
#include "document/alignment_passes.h"
#include "document/alignment_primitives.h"
#include "engine/core/settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kShiftX = 13;
constexpr int kShiftY = -9;

struct Pair
{
    std::vector<std::uint16_t> master;
    std::vector<std::uint16_t> exposure; // the master moved by (kShiftX, kShiftY), edges repeated
    std::vector<std::uint8_t> reference;
    std::vector<std::uint8_t> masterGrey;
    std::vector<std::uint8_t> exposureGrey;
    std::vector<std::uint8_t> workArea;

    // Smooth shapes with noise, so that the level bitmaps have structure at every scale.
    Pair()
        : master(Bench::Picture(kWidth, kHeight,
                                [gen = std::mt19937(5)](int x, int y, int) mutable {
                                    return ((x / 37) * 7919 + (y / 23) * 104729) % 40000 + (x + y) % 9000 +
                                           (gen() & 4095);
                                })),
          exposure(master.size()), reference(static_cast<std::size_t>(kWidth) * kHeight),
          masterGrey(reference.size()), exposureGrey(reference.size()), workArea(8 * reference.size())
    {
        MP_ShiftRGB48(-kShiftX, -kShiftY, kWidth, kHeight, 0, kHeight, exposure.data(), master.data());
        std::vector<std::uint8_t> scratch(reference.size());
        MP_BuildMTB(-1, master.data(), reference.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
        MP_BoxBlur8Bit(-1, 2, kWidth, kHeight, reference.data(), scratch.data());
        for (std::size_t p = 0; p < reference.size(); ++p)
        {
            masterGrey[p] = static_cast<std::uint8_t>(master[3 * p + 1] >> 8);
            exposureGrey[p] = static_cast<std::uint8_t>(exposure[3 * p + 1] >> 8);
        }
    }
};

Pair& Shared()
{
    return Bench::Shared<Pair>();
}

void Engine(benchmark::State& state, int)
{
    Pair& pair = Shared();
    const int threads = static_cast<int>(state.range(0));
    MP_SetThreadCount(threads);
    // One thread runs everything on the calling thread; more stripe through a task slot.
    const int slot = threads == 1 ? -1 : 0;
    std::vector<std::uint16_t> image(pair.exposure.size());
    for (auto _ : state)
    {
        state.PauseTiming();
        std::copy(pair.exposure.begin(), pair.exposure.end(), image.begin());
        state.ResumeTiming();
        float before = 0.0f, after = 1.0f;
        int left = 0, top = 0, right = 0, bottom = 0;
        const int result =
            MP_AlignScroll(slot, pair.workArea.data(), pair.master.data(), image.data(), kWidth, kHeight,
                           0.5f, 0.5f, &before, &after, &left, &top, &right, &bottom, pair.reference.data());
        if (result != 0 || left != -kShiftX || top != -kShiftY) state.SkipWithError("shift not found");
        benchmark::DoNotOptimize(image.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV_PHOTO
void OpenCV(benchmark::State& state, int)
{
    Pair& pair = Shared();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat master(kHeight, kWidth, CV_8UC1, pair.masterGrey.data());
    const cv::Mat exposure(kHeight, kWidth, CV_8UC1, pair.exposureGrey.data());
    const cv::Ptr<cv::AlignMTB> align = cv::createAlignMTB();
    for (auto _ : state)
    {
        const cv::Point shift = align->calculateShift(master, exposure);
        benchmark::DoNotOptimize(shift);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignQuality(1);
    Shared(); // the pair is made before any timing starts
    Bench::RegisterSideBySide(std::string("AlignScroll"), Engine, BENCH_OPENCV_PHOTO(OpenCV), 0, 1.0);
    return Bench::RunWithRatios(argc, argv);
}
