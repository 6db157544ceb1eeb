// The averaging and gap-fill de-noisers, highlight recovery, sub-sharpen and the HSV shift side by
// side with the nearest OpenCV operations on one 24-megapixel picture, at one thread and at all
// threads, then a table of engine time / OpenCV time: the average against cv::blur (3 x 3, 16-bit
// RGB); one gap-fill pass against cv::medianBlur (3 x 3); highlight recovery against cv::pow and
// cv::boxFilter of its neighbourhood size on the float picture; sub-sharpen against cv::erode and
// cv::dilate (3 x 3) of the 16-bit luminance plane it works on; the HSV shift against
// cv::cvtColor RGB to HSV and back on the float picture.

#include "bench/bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_average.h"
#include "engine/detail/denoise_gapfill.h"
#include "engine/detail/highlight.h"
#include "engine/detail/hsl.h"
#include "engine/detail/subsharpen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// Highlight recovery's neighbourhood slider and the box it gives: trunc(6000 x t / 2) x 2 with
// t = 0.3² x 0.15 + 0.001.
constexpr float kRecoverSize = 0.3f;
constexpr int kRecoverRadius = 86;

struct Images : Bench::RampPictures
{
    Images() : Bench::RampPictures(kWidth, kHeight) {}
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Op
{
    Average,
    Gapfill,
    Recover,
    SubSharpen,
    HSL,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {{"DeNoiseAverage", Op::Average},
                           {"DeNoiseGapfillPass", Op::Gapfill},
                           {"HighlightRecover", Op::Recover},
                           {"SubSharpen", Op::SubSharpen},
                           {"HSL", Op::HSL}};

std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::Record();
    switch (op)
    {
    case Op::Average:
        p->p[0][0] = 0.8f;
        Bench::FullCurve(p.get(), 1);
        p->p[2][1] = 100.0f;
        break;
    case Op::Gapfill:
        p->p[0][0] = 0.3f; // one pass: pass setting 0
        p->p[2][0] = 0.5f;
        Bench::FullCurve(p.get(), 3);
        p->p[4][1] = 100.0f;
        break;
    case Op::Recover:
        p->p[0][0] = 0.8f;
        p->p[1][0] = kRecoverSize;
        p->p[2][0] = 0.5f;
        p->p[3][1] = 100.0f;
        break;
    case Op::SubSharpen:
        p->p[0][0] = 0.8f;
        p->p[1][0] = 0.6f;
        break;
    case Op::HSL:
        p->p[0][0] = 0.6f;
        p->p[1][0] = 0.55f;
        p->p[2][0] = 0.5f;
        Bench::FullCurve(p.get(), 3);
        p->p[4][1] = 100.0f;
        break;
    }
    return p;
}

Bench::Head HeadOf(Op op)
{
    switch (op)
    {
    case Op::Average:
        return MP_calcPixelDeNoiseAverage;
    case Op::Gapfill:
        return MP_calcPixelDeNoiseGapfill;
    case Op::Recover:
        return MP_calcPixelHighlightRecover;
    case Op::SubSharpen:
        return MP_calcPixelSubSharpen;
    case Op::HSL:
        return MP_calcPixelHSL;
    }
    return nullptr;
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::TimeHeadInto(state, HeadOf(c.op), kWidth, kHeight, im.source.data(), im.result.data(),
                        [c] { return Record(c.op); });
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::CvRampViews views(state, im, kWidth, kHeight);
    auto& [src, dst, srcF, dstF] = views;
    const cv::Mat lum(kHeight, kWidth, CV_16UC1, im.luminance.data());
    cv::Mat lo(kHeight, kWidth, CV_16UC1, im.plane[0].data()),
        hi(kHeight, kWidth, CV_16UC1, im.plane[1].data());
    cv::Mat hsv(kHeight, kWidth, CV_32FC3);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    const cv::Size box(2 * kRecoverRadius + 1, 2 * kRecoverRadius + 1);
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::Average:
            cv::blur(src, dst, cv::Size(3, 3));
            break;
        case Op::Gapfill:
            cv::medianBlur(src, dst, 3);
            break;
        case Op::Recover:
            cv::pow(srcF, 2.0, dstF);
            cv::boxFilter(dstF, dstF, -1, box);
            break;
        case Op::SubSharpen:
            cv::erode(lum, lo, kernel);
            cv::dilate(lum, hi, kernel);
            break;
        case Op::HSL:
            cv::cvtColor(srcF, hsv, cv::COLOR_RGB2HSV);
            cv::cvtColor(hsv, dstF, cv::COLOR_HSV2RGB);
            break;
        }
        benchmark::DoNotOptimize(dst.data);
        benchmark::DoNotOptimize(dstF.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    return Bench::SideBySideMain<Images>(argc, argv, kCases, Engine, BENCH_OPENCV(OpenCV));
}
