// The statistics-driven colour heads side by side with the nearest OpenCV work on the same
// 24-megapixel picture, at one thread and at all threads; a table of engine time / OpenCV time
// follows the runs. The histogram stretches compare with cv::calcHist per channel followed by
// convertTo with the stretch found, the power curves with cv::pow on a float copy of the picture.

#include "bench/bench_common.h"
#include "engine/mp_colour_exposurevalue.h"
#include "engine/mp_colour_lightshadow.h"
#include "engine/mp_colour_shadowlight.h"
#include "engine/mp_colour_weighedrgb.h"
#include "engine/mp_params.h"
#include "engine/mp_settings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    std::vector<float> sourceF; // the picture as floats 0..1, for cv::pow
    std::vector<float> resultF;
    Images()
        : source(Bench::Picture(kWidth, kHeight,
                                [gen = std::mt19937(11)](int x, int y, int c) mutable
                                { return (x * 7 + y * 5 + c * 9000) % 52000 + (gen() & 8191); })),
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
    WeighedRGB,
    BalanceShadowLight,
    ExposureValue,
    LightShadow,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"WeighedRGB", Op::WeighedRGB},
    {"BalanceShadowLight", Op::BalanceShadowLight},
    {"ExposureValue", Op::ExposureValue},
    {"LightShadow", Op::LightShadow},
};

// Exposure slider 0.7: b = 0.4 / 1.1 and the power of its curve, which cv::pow is given.
constexpr float kExposure = 0.7f;
constexpr double kExposurePower = 1.0 / (1.0 + 0.5 * (0.4 / 1.1) * (0.4 / 1.1));
// Lights 0.7, shadows 0.3: light exponent ((1 - 0.7) * 1.9 + 0.05)^2.
constexpr double kLightPower = 0.62 * 0.62;

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = Bench::Record();
    const std::uint16_t* s = im.source.data();
    std::uint16_t* d = im.result.data();
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::WeighedRGB:
            p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.2f;
            p->p[3][1] = 100.0f;
            MP_calcPixelWeighedRGB(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::BalanceShadowLight:
            p->p[0][0] = p->p[1][0] = 0.5f;
            p->p[2][1] = 100.0f;
            MP_calcPixelBalanceShadowLight(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ExposureValue:
            p->p[0][0] = kExposure, p->p[1][0] = 0.5f;
            p->p[2][1] = 100.0f;
            MP_calcPixelExposureValue(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::LightShadow:
            p->p[0][0] = 1.0f, p->p[2][0] = 0.7f, p->p[3][0] = 0.3f;
            p->p[4][1] = 100.0f;
            MP_calcPixelLightShadow(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        }
        benchmark::DoNotOptimize(im.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
// The stretch of one channel's histogram that clips `share` of the pixels at either end.
void Stretch(const cv::Mat& hist, double share, double* scale, double* shift)
{
    const double total = static_cast<double>(kWidth) * kHeight;
    double cum = 0.0;
    int low = 0, high = 65535;
    for (int i = 0; i < 65536; ++i)
    {
        cum += hist.at<float>(i);
        if (cum <= share * total) low = i;
        if (cum > (1.0 - share) * total)
        {
            high = i;
            break;
        }
    }
    *scale = high > low ? 65535.0 / (high - low) : 1.0;
    *shift = -low * *scale;
}

void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, im.source.data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3, im.result.data());
    const cv::Mat srcF(kHeight, kWidth, CV_32FC3, im.sourceF.data());
    cv::Mat dstF(kHeight, kWidth, CV_32FC3, im.resultF.data());
    const int histSize[] = {65536};
    const float range[] = {0.0f, 65536.0f};
    const float* ranges[] = {range};
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::WeighedRGB:
        case Op::BalanceShadowLight:
        {
            double scale = 1.0, shift = 0.0;
            for (int ch = 0; ch < 3; ++ch)
            {
                cv::Mat hist;
                const int channels[] = {ch};
                cv::calcHist(&src, 1, channels, cv::Mat(), hist, 1, histSize, ranges);
                Stretch(hist, 0.005, &scale, &shift);
            }
            src.convertTo(dst, CV_16U, scale, shift);
            break;
        }
        case Op::ExposureValue:
            cv::pow(srcF, kExposurePower, dstF);
            break;
        case Op::LightShadow:
            cv::pow(srcF, kLightPower, dstF);
            break;
        }
        benchmark::DoNotOptimize(dst.data);
        benchmark::DoNotOptimize(dstF.data);
    }
}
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
