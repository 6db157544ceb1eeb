// The grain heads side by side with the nearest OpenCV operations on one 24-megapixel picture, at
// one thread and at all threads, then a table of engine time / OpenCV time. The film grain compares
// with cv::randn into a signed 16-bit plane, cv::blur of the same radius and cv::add onto the
// picture; the fractal grain with cv::randu and one cv::resize (bilinear) per octave; the analog
// grain with the film grain (no library builds splat layers).

#include "bench/bench_common.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/detail/grain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr float kFilmSize = 0.02f; // radius trunc(0.02 x 0.05 x 6000 x 0.48 - 1) = 1
constexpr float kOctaves = 0.08f;  // L = 4: five octaves

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    std::vector<std::int16_t> noise;
    std::vector<std::uint16_t> scaled;
    Images()
        : source(Bench::NoisyRamp(kWidth, kHeight, 11, 7, 5, 9000, 52000, 4096)), result(source.size()),
          noise(static_cast<std::size_t>(kWidth) * kHeight), scaled(noise.size())
    {
        // A 64 x 64 grain texture in the first grain slot.
        MP_AllocTextureSlot(900, 64, 64, 6, 0);
        auto* tex = static_cast<std::uint16_t*>(MP_GetTextureData(900));
        std::mt19937 gen(5);
        for (int i = 0; i < 64 * 64 * 3; ++i)
            tex[i] = static_cast<std::uint16_t>(gen());
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Op
{
    Film,
    Fractal,
    Analog,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"AddGrain", Op::Film}, {"FractalGrain", Op::Fractal}, {"AnalogGrain", Op::Analog}};

std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::WeightsOnly();
    switch (op)
    {
    case Op::Film:
        p->p[0][0] = 0.3f;
        p->p[1][0] = kFilmSize;
        Bench::FullCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        break;
    case Op::Fractal:
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.1f;
        p->p[2][0] = kOctaves;
        Bench::FullCurve(p.get(), 3);
        p->p[4][1] = 100.0f;
        break;
    case Op::Analog:
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.2f;
        p->p[3][0] = 0.1f;
        Bench::FullCurve(p.get(), 4);
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 1.0f;
        p->p[6][1] = 100.0f;
        break;
    }
    p->previewscalingfactor = 1.0f;
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    const Bench::Head head = c.op == Op::Film      ? MP_calcPixelAddGrain
                             : c.op == Op::Fractal ? MP_calcPixelFractalGrain
                                                   : MP_calcPixelAnalogGrain;
    Bench::TimeHeadInto(state, head, kWidth, kHeight, im.source.data(), im.result.data(),
                        [c] { return Record(c.op); });
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, im.source.data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3, im.result.data());
    cv::Mat noise(kHeight, kWidth, CV_16SC1, im.noise.data());
    cv::Mat scaled(kHeight, kWidth, CV_16UC1, im.scaled.data());
    cv::Mat noise3;
    for (auto _ : state)
    {
        if (c.op == Op::Film)
        {
            cv::randn(noise, 0.0, 3000.0);
            cv::blur(noise, noise, cv::Size(3, 3));
            cv::merge(std::vector<cv::Mat>{noise, noise, noise}, noise3);
            cv::add(src, noise3, dst, cv::noArray(), CV_16UC3);
        }
        else
        {
            cv::Mat acc(kHeight / 5, kWidth / 5, CV_16UC1, cv::Scalar(32639));
            for (int C = 4; C >= 0; --C)
            {
                const cv::Size size(kWidth / (C + 1), kHeight / (C + 1));
                cv::Mat octave(size, CV_16UC1);
                cv::randu(octave, 0, 4000);
                cv::add(acc, octave, acc);
                if (C > 0) cv::resize(acc, acc, cv::Size(kWidth / C, kHeight / C), 0, 0, cv::INTER_LINEAR);
            }
            acc.copyTo(scaled);
        }
        benchmark::DoNotOptimize(dst.data);
        benchmark::DoNotOptimize(scaled.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Shared(); // the pictures are made before any timing starts
    Bench::RegisterSideBySide(std::string("AddGrain"), Engine, BENCH_OPENCV(OpenCV), kCases[0], 1.0);
    Bench::RegisterSideBySide(std::string("FractalGrain"), Engine, BENCH_OPENCV(OpenCV), kCases[1], 1.0);
    Bench::RegisterSideBySide(std::string("AnalogGrain"), Engine, nullptr, kCases[2], 1.0);
    Bench::RatioReporter reporter;
    reporter.Pair("AnalogGrain/Engine", "AddGrain/Engine");
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
