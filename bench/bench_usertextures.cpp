// The user texture maker: one blended place (64 sources of 512 × 512 8-bit RGB into a 1024 × 1024
// place) beside OpenCV's weighted float sum (cv::scaleAdd per source over the upscaled sources),
// and the symmetric edge blend beside cv::flip + cv::addWeighted along both axes.

#include "bench_common.h"

#include "tools/addons/usertextures.h"

#include <array>

namespace
{
namespace UT = UserTextures;
// The place is twice kSlot along each axis, so a source texel covers 2 × 2 pixels of the result.
constexpr int kSide = UT::kSide;
constexpr int kSlot = 512;

enum class Case
{
    BlendedPlace,
    SymmetricEdges,
};

const char* Name(Case c)
{
    return c == Case::BlendedPlace ? "UserTextures/BlendedPlace" : "UserTextures/SymmetricEdges";
}

struct Fixture
{
    std::vector<std::vector<std::uint8_t>> pictures;
    std::array<UT::SSource, UT::kPlaces> sources{};
    std::array<float, UT::kPlaces> weights{};
    std::vector<std::uint16_t> out, picture, work;
    // BlendPlace gets these as work buffers, made once so that their allocation stays out of the
    // timing. At a side of 1024, sum holds 3145728 floats (three a pixel) and weight 1048576 (one
    // a pixel).
    std::vector<float> sum, weight;
#ifdef VELORIN_BENCH_OPENCV
    std::vector<cv::Mat> upscaled; // the sources at the place size, as OpenCV would read them
#endif
    Fixture()
        : pictures(UT::kPlaces, std::vector<std::uint8_t>(kSlot * kSlot * 3)),
          out(std::size_t(kSide) * kSide * 3),
          picture(Bench::NoisyRamp(kSide, kSide, 5, 37, 23, 9000, 60000, 4096)), work(picture.size()),
          sum(out.size()), weight(out.size() / 3)
    {
        // The fixed seed gives the same pictures in each run, so timings of different runs compare
        // the same work.
        std::mt19937 rng(17);
        bool present[UT::kPlaces];
        for (int k = 0; k < UT::kPlaces; ++k)
        {
            for (auto& v : pictures[k])
                v = static_cast<std::uint8_t>(rng());
            // The source keeps a bare pointer into pictures[k], so that vector must not be resized
            // afterwards.
            sources[k] = {pictures[k].data(), kSlot, kSlot, 3};
            // Source 27 is marked absent, and the same index goes to BlendWeights below.
            present[k] = k != 27;
        }
        UT::BlendWeights(present, 27, weights.data());
#ifdef VELORIN_BENCH_OPENCV
        // The upscaling and the conversion to 0..1 floats happen here, outside the timed loop.
        // With 64 places of 1024 × 1024 this holds about 768 MiB.
        for (int k = 0; k < UT::kPlaces; ++k)
        {
            // small only wraps the picture's bytes; f is new in each round, so every entry of
            // upscaled has its own buffer.
            cv::Mat small(kSlot, kSlot, CV_8UC3, pictures[k].data()), big, f;
            cv::resize(small, big, cv::Size(kSide, kSide), 0, 0, cv::INTER_NEAREST);
            big.convertTo(f, CV_32FC3, 1.0 / 255.0);
            upscaled.push_back(f);
        }
#endif
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

void Engine(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        if (c == Case::BlendedPlace)
            UT::BlendPlace(f.sources.data(), f.weights.data(), f.out.data(), f.sum.data(), f.weight.data());
        else
        {
            // BlendEdges writes into work, so each iteration starts again from the untouched
            // picture. This copy and the allocation of b are part of the engine's measured time.
            f.work = f.picture;
            std::vector<std::uint16_t> b(f.work.size());
            UT::BlendEdges(1, 0.05f, f.work.data(), b.data(), [](float) {});
        }
        benchmark::DoNotOptimize(f.out.data());
        benchmark::DoNotOptimize(f.work.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat sum(kSide, kSide, CV_32FC3), result;
    const cv::Mat picture(kSide, kSide, CV_16UC3, f.picture.data());
    cv::Mat mirrored, rows, columns;
    for (auto _ : state)
    {
        if (c == Case::BlendedPlace)
        {
            // scaleAdd accumulates into sum, so without this reset an iteration would add to the
            // result of the one before.
            sum.setTo(0);
            float total = 0.0f;
            for (int k = 0; k < UT::kPlaces; ++k)
                if (f.weights[k] > 0.0f)
                {
                    cv::scaleAdd(f.upscaled[k], f.weights[k], sum, sum);
                    total += f.weights[k];
                }
            // Dividing by the total weight keeps full scale: with weights 0.5 and 1.5 a white
            // pixel sums to 2.0, and 2.0 × 65535 / 2.0 is 65535 again.
            sum.convertTo(result, CV_16UC3, 65535.0 / total);
            benchmark::DoNotOptimize(result.data);
        }
        else
        {
            // One fixed weight per pass: the engine's weight varies along the axis, so this is a floor.
            cv::flip(picture, mirrored, 1);
            cv::addWeighted(picture, 0.75, mirrored, 0.25, 0.0, rows);
            // The second pass mirrors rows, not the picture, so the top-bottom blend builds on the
            // left-right one.
            cv::flip(rows, mirrored, 0);
            cv::addWeighted(rows, 0.75, mirrored, 0.25, 0.0, columns);
            benchmark::DoNotOptimize(columns.data);
        }
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Data(); // the pictures are made before any timing starts
    for (Case c : {Case::BlendedPlace, Case::SymmetricEdges})
        Bench::RegisterSideBySide(std::string(Name(c)), Engine, BENCH_OPENCV(OpenCV), c, 0.5);
    return Bench::RunWithRatios(argc, argv);
}
