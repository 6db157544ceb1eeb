// Colour heads of the engine side by side with the nearest OpenCV operation on the same
// 24-megapixel picture, at one thread and at all threads; a table of engine time / OpenCV time
// follows the runs. The stretches compare with a saturating linear conversion, the negative with
// a bitwise not, the power curves with cv::pow on a float copy of the picture.

#include "bench/bench_common.h"
#include "engine/mp_bwpoint.h"
#include "engine/mp_colour_bwpoint.h"
#include "engine/mp_colour_exposure.h"
#include "engine/mp_colour_toning.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Black 0.1 and white 0.9 for both stretches.
constexpr float kBlack = 0.1f;
constexpr float kWhite = 0.9f;
// Gamma sliders 0.6 on every channel: exponent 0.4 * 1.99 + 0.005.
constexpr float kGammaSlider = 0.6f;
// Re-exposure from setting 0.3 to 0.7.
constexpr float kFrom = 0.3f;
constexpr float kTo = 0.7f;

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    std::vector<float> sourceF; // the picture as floats 0..1, for cv::pow
    std::vector<float> resultF;
    Images()
        : source(Bench::Picture(kWidth, kHeight,
                                [gen = std::mt19937(7)](int x, int y, int c) mutable
                                { return (x * 11 + y * 3 + c * 7000) % 56000 + (gen() & 8191); })),
          result(source.size()), resultF(source.size())
    {
        sourceF.reserve(source.size());
        for (std::uint16_t v : source)
            sourceF.push_back(v / 65535.0f);
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Op
{
    BWPoint,
    ManualBWPoint,
    Negative,
    GammaColor,
    ReExpose,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"bwpoint", Op::BWPoint},       {"manualbwpoint", Op::ManualBWPoint}, {"Negative", Op::Negative},
    {"GammaColor", Op::GammaColor}, {"ReExpose", Op::ReExpose},
};

std::unique_ptr<Params> Record(Op op)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
    switch (op)
    {
    case Op::BWPoint:
        p->lummin = kBlack, p->lummax = kWhite;
        break;
    case Op::ManualBWPoint:
        // Sliders that give the same points: black = s * 0.499, white = s * 0.499 + 0.501.
        p->p[0][0] = kBlack / 0.499f;
        p->p[1][0] = (kWhite - 0.501f) / 0.499f;
        p->p[2][1] = 100.0f;
        break;
    case Op::Negative:
        p->p[0][1] = 100.0f;
        break;
    case Op::GammaColor:
        p->p[0][0] = p->p[1][0] = p->p[2][0] = kGammaSlider;
        p->p[3][1] = 100.0f;
        break;
    case Op::ReExpose:
        p->p[0][0] = kFrom, p->p[1][0] = kTo;
        break;
    }
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = Record(c.op);
    const std::uint16_t* s = im.source.data();
    std::uint16_t* d = im.result.data();
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::BWPoint:
            MP_calcPixelbwpoint(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ManualBWPoint:
            MP_calcPixelmanualbwpoint(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::Negative:
            MP_calcPixelNegative(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::GammaColor:
            MP_calcPixelGammaColor(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ReExpose:
            MP_calcPixelReExposePicture(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        }
        benchmark::DoNotOptimize(im.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, im.source.data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3, im.result.data());
    const cv::Mat srcF(kHeight, kWidth, CV_32FC3, im.sourceF.data());
    cv::Mat dstF(kHeight, kWidth, CV_32FC3, im.resultF.data());
    const double scale = 1.0 / (kWhite - kBlack);
    const double shift = -kBlack * 65535.0 * scale;
    const double gamma = (1.0 - kGammaSlider) * 1.99 + 0.005;
    const double exposure = std::pow(1.5 - kTo, 1.3) / std::pow(1.5 - kFrom, 1.3);
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::BWPoint:
        case Op::ManualBWPoint:
            src.convertTo(dst, CV_16U, scale, shift);
            break;
        case Op::Negative:
            cv::bitwise_not(src, dst);
            break;
        case Op::GammaColor:
            cv::pow(srcF, gamma, dstF);
            break;
        case Op::ReExpose:
            cv::pow(srcF, exposure, dstF);
            break;
        }
        benchmark::DoNotOptimize(dst.data);
        benchmark::DoNotOptimize(dstF.data);
    }
}
#endif

#ifdef VELORIN_BENCH_OPENCV
constexpr void (*kOpenCV)(benchmark::State&, Case) = OpenCV;
#else
constexpr void (*kOpenCV)(benchmark::State&, Case) = nullptr;
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Shared(); // the pictures are made before any timing starts
    for (Case c : kCases)
        Bench::RegisterSideBySide(std::string(c.name), Engine, kOpenCV, c, 1.0);
    return Bench::RunWithRatios(argc, argv);
}
