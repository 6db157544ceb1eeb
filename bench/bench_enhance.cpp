// Enhancers and the load pre-pass side by side with the nearest OpenCV operations on one
// 24-megapixel picture, at one thread and at all threads, then a table of engine time / OpenCV
// time: Enhance (radius 10) against cv::detailEnhance and against cv::bilateralFilter (d = 21) on the
// 8-bit picture; the pre-pass against cv::blur (3 x 3) and cv::transform by a colour matrix. The
// Enhance kernel runs on the POCL CPU device beside the engine at all threads.

#include "bench/bench_common.h"
#include "bench/bench_device.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/geometry/enhance.h"
#include "engine/geometry/prepass.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Times three cases, each named by an Op that selects the engine head, its parameter record and
// the OpenCV call set against it. Record turns the Op into parameters, Engine and Pocl time the
// engine's side, and OpenCV times the reference. They share one Images object, so each side reads
// the same picture, and the runs overwrite one another's results.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Images : Bench::RampPictures
{
    // High byte of every 16-bit sample, for the OpenCV filters that are given 8-bit input: 65535
    // becomes 255, 511 becomes 1.
    std::vector<std::uint8_t> eight;
    Images() : Bench::RampPictures(kWidth, kHeight), eight(source.size())
    {
        for (std::size_t i = 0; i < source.size(); ++i)
            eight[i] = static_cast<std::uint8_t>(source[i] >> 8);
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Op
{
    // Enhance and EnhanceBilateral run the same engine head with the same record; they differ only
    // in the OpenCV filter beside them.
    Enhance,
    EnhanceBilateral,
    PrePass,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"Enhance", Op::Enhance}, {"EnhanceVsBilateral", Op::EnhanceBilateral}, {"CombinedPrePass", Op::PrePass}};

std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::Record();
    if (op == Op::PrePass)
    {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.9f, p->p[2][1] = 1.0f, p->p[2][2] = 1.1f;
        // Index 4 * i gives 0, 4 and 8, the diagonal of a 3 x 3 matrix stored row by row, in both
        // matrix slots.
        for (int i = 0; i < 3; ++i)
            p->p[3][4 * i] = p->p[4][4 * i] = 1.0f;
        // Same off-diagonal term as in the matrix given to cv::transform, so change both together.
        p->p[3][1] = 0.05f;
    }
    else
    {
        p->p[0][0] = 10.0f / 500.0f;
        p->p[1][0] = 0.7f;
        p->p[2][0] = 0.3f;
        Bench::FullCurve(p.get(), 3);
        p->p[4][1] = 100.0f;
        // The radius matches the 10 in 10.0f / 500.0f above; the two must change together.
        MP_CalcDiscKernel(10, p.get());
    }
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::TimeHeadInto(state, c.op == Op::PrePass ? MP_calcPixelCombinedPrePass : MP_calcPixelEnhance,
                        kWidth, kHeight, im.source.data(), im.result.data(), [c] { return Record(c.op); });
}

void Pocl(benchmark::State& state)
{
    // Static, so the device is set up on the first call and reused when the benchmark library
    // calls this function again.
    static Bench::KernelDevice device("MP_calcPixelEnhance");
    Images& im = Shared();
    auto p = Record(Op::Enhance);
    device.TimeWithUpload(state, kWidth, kHeight, im.source, im.result, p.get());
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::CvRampViews views(state, im, kWidth, kHeight);
    auto& [src, dst, srcF, dstF] = views;
    // Wraps the shared buffer without copying it, so the picture must outlive this header.
    const cv::Mat eight(kHeight, kWidth, CV_8UC3, im.eight.data());
    cv::Mat out8, blurred;
    // The first channel gains 0.05 of the second: 10000 and 20000 give 11000. The other two pass
    // through.
    const cv::Matx33f matrix(1.0f, 0.05f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::Enhance:
#ifdef VELORIN_BENCH_OPENCV_PHOTO
            cv::detailEnhance(eight, out8, 10.0f, 0.15f);
#endif
            break;
        case Op::EnhanceBilateral:
            // The diameter 21 is 2 x 10 + 1, the window of the engine's radius 10.
            cv::bilateralFilter(eight, out8, 21, 30.0, 10.0);
            break;
        case Op::PrePass:
            cv::blur(src, blurred, cv::Size(3, 3));
            cv::transform(blurred, dst, matrix);
            break;
        }
        benchmark::DoNotOptimize(out8.data);
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    // Completes the engine run's name with its thread count, for example "Enhance/Engine/8", so
    // that the ratio finds its partner.
    const std::string all = std::to_string(Bench::AllThreads());
    return Bench::SideBySideMain<Images>(
        argc, argv, kCases, Engine, BENCH_OPENCV(OpenCV),
        Bench::RatioReporter({{"Enhance POCL / all threads", "Enhance/POCL", "Enhance/Engine/" + all}}),
        []
        {
            benchmark::RegisterBenchmark("Enhance/POCL", Pocl)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.1);
        });
}
