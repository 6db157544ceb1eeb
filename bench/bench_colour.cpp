// Colour heads of the engine side by side with the nearest OpenCV operation on the same
// 24-megapixel picture, at one thread and at all threads; a table of engine time / OpenCV time
// follows the runs. The stretches compare with a saturating linear conversion, the negative with
// a bitwise not, the power curves with cv::pow on a float copy of the picture, the greyscale with
// cv::cvtColor to grey, colour mix and temperature with cv::transform by a 3 x 3 matrix, and the
// hue-dependent saturation heads (vibrance, palette, spectrum) with the round trip RGB -> HSV -> RGB
// of cv::cvtColor on the float copy. The histogram stretches (weighed RGB, shadow and light balance)
// compare with cv::calcHist per channel followed by convertTo with the stretch found, exposure value
// and light and shadow with cv::pow on the float copy.

#include "bench/bench_common.h"
#include "engine/colour/bwpoint.h"
#include "engine/colour/bwstretch.h"
#include "engine/colour/exposure.h"
#include "engine/colour/exposurevalue.h"
#include "engine/colour/grey.h"
#include "engine/colour/lightshadow.h"
#include "engine/colour/mix.h"
#include "engine/colour/palette.h"
#include "engine/colour/saturation.h"
#include "engine/colour/shadowlight.h"
#include "engine/colour/toning.h"
#include "engine/colour/weighedrgb.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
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
// Colour mix: half strength towards a warm tone; the same as a 3 x 3 matrix for cv::transform.
constexpr float kMixStrength = 0.5f;
constexpr float kMixColour[3] = {0.9f, 0.6f, 0.3f};
// Colour temperature slider (warmer than neutral) and a warm diagonal matrix for OpenCV.
constexpr float kTemperature = 0.7f;
// Histogram stretches: clip sliders 0.2 (0.0224 + 0.0001 at each end) for weighed RGB, amounts 1
// for the balance; OpenCV clips 0.5 % at each end.
constexpr float kClipSlider = 0.2f;
constexpr double kHistogramClip = 0.005;
// Exposure slider 0.7: b = 0.4 / 1.1 and the power of its curve, which cv::pow is given.
constexpr float kExposure = 0.7f;
constexpr double kExposurePower = 1.0 / (1.0 + 0.5 * (0.4 / 1.1) * (0.4 / 1.1));
// Lights 0.7 and shadows 0.3; cv::pow is given the light exponent ((1 - 0.7) * 1.9 + 0.05)^2.
constexpr float kLights = 0.7f;
constexpr double kLightPower = 0.62 * 0.62;

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    std::vector<float> sourceF; // the picture as floats 0..1, for cv::pow
    std::vector<float> resultF;
    std::vector<float> hsvF;         // the HSV step of the round trip
    std::vector<std::uint16_t> grey; // cv::cvtColor's one channel
    Images()
        : source(Bench::NoisyRamp(kWidth, kHeight, 7, 11, 3, 7000, 56000, 8192)), result(source.size()),
          sourceF(Bench::Floats(source)), resultF(source.size()), hsvF(source.size()), grey(source.size() / 3)
    {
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
    Greyscale,
    ColorMix,
    ColorTemperature,
    ColorVibrance,
    ColorPalette,
    ColorSpectrum,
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
    {"bwpoint", Op::BWPoint},
    {"manualbwpoint", Op::ManualBWPoint},
    {"Negative", Op::Negative},
    {"GammaColor", Op::GammaColor},
    {"ReExpose", Op::ReExpose},
    {"Greyscale", Op::Greyscale},
    {"ColorMix", Op::ColorMix},
    {"ColorTemperature", Op::ColorTemperature},
    {"ColorVibrance", Op::ColorVibrance},
    {"ColorPalette", Op::ColorPalette},
    {"ColorSpectrum", Op::ColorSpectrum},
    {"WeighedRGB", Op::WeighedRGB},
    {"BalanceShadowLight", Op::BalanceShadowLight},
    {"ExposureValue", Op::ExposureValue},
    {"LightShadow", Op::LightShadow},
};

std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::WeightsOnly();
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
    case Op::Greyscale:
        for (int a = 0; a < 6; ++a)
            p->p[a][0] = 0.3f + 0.1f * static_cast<float>(a);
        p->p[6][1] = 100.0f;
        break;
    case Op::ColorMix:
        p->p[0][0] = kMixStrength;
        p->p[1][2] = kMixColour[0], p->p[1][3] = kMixColour[1], p->p[1][4] = kMixColour[2];
        p->p[2][1] = 100.0f;
        break;
    case Op::ColorTemperature:
        p->p[0][0] = kTemperature;
        Bench::FullCurve(p.get(), 1); // the masking curve: the whole effect everywhere
        p->p[2][1] = 100.0f;
        break;
    case Op::ColorVibrance:
        p->p[0][0] = 0.8f;
        Bench::FullCurve(p.get(), 1); // the masking curve: the whole effect everywhere
        p->p[2][1] = 100.0f;
        break;
    case Op::ColorPalette:
    case Op::ColorSpectrum:
        for (int k = 0; k < 8; ++k)
            p->p[k][0] = 0.2f + 0.08f * static_cast<float>(k);
        p->p[8][1] = 100.0f;
        break;
    case Op::WeighedRGB:
        p->p[0][0] = p->p[1][0] = p->p[2][0] = kClipSlider;
        p->p[3][1] = 100.0f;
        break;
    case Op::BalanceShadowLight:
        p->p[0][0] = p->p[1][0] = 0.5f;
        p->p[2][1] = 100.0f;
        break;
    case Op::ExposureValue:
        p->p[0][0] = kExposure, p->p[1][0] = 0.5f;
        p->p[2][1] = 100.0f;
        break;
    case Op::LightShadow:
        p->p[0][0] = 1.0f, p->p[2][0] = kLights, p->p[3][0] = 1.0f - kLights;
        p->p[4][1] = 100.0f;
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
        case Op::Greyscale:
            MP_calcPixelGreyscale(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ColorMix:
            MP_calcPixelColorMix(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ColorTemperature:
            MP_calcPixelColorTemperature(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ColorVibrance:
            MP_calcPixelColorVibrance(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ColorPalette:
            MP_calcPixelColorPalette(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ColorSpectrum:
            MP_calcPixelColorSpectrum(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::WeighedRGB:
            MP_calcPixelWeighedRGB(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::BalanceShadowLight:
            MP_calcPixelBalanceShadowLight(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::ExposureValue:
            MP_calcPixelExposureValue(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        case Op::LightShadow:
            MP_calcPixelLightShadow(kWidth, kHeight, s, d, 6, 6, p.get());
            break;
        }
        benchmark::DoNotOptimize(im.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
// The linear stretch of a channel's histogram that clips `share` of the pixels at either end.
void HistogramStretch(const cv::Mat& hist, double share, double* scale, double* shift)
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
    const double scale = 1.0 / (kWhite - kBlack);
    const double shift = -kBlack * 65535.0 * scale;
    const double gamma = (1.0 - kGammaSlider) * 1.99 + 0.005;
    const double exposure = std::pow(1.5 - kTo, 1.3) / std::pow(1.5 - kFrom, 1.3);
    cv::Mat grey(kHeight, kWidth, CV_16UC1, im.grey.data());
    cv::Mat hsv(kHeight, kWidth, CV_32FC3, im.hsvF.data());
    // Colour mix as a matrix: C_c * o * lum_j + (1 - t) on the diagonal, o = t / (lum . C + 0.001).
    const float lum[3] = {0.3f, 0.59f, 0.11f};
    const float o =
        kMixStrength / (lum[0] * kMixColour[0] + lum[1] * kMixColour[1] + lum[2] * kMixColour[2] + 0.001f);
    cv::Matx33f mix;
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j)
            mix(r, j) = kMixColour[r] * o * lum[j] + (r == j ? 1.0f - kMixStrength : 0.0f);
    const cv::Matx33f warm(1.1f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.85f);
    const int histSize[] = {65536};
    const float histRange[] = {0.0f, 65536.0f};
    const float* histRanges[] = {histRange};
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
        case Op::Greyscale:
            cv::cvtColor(src, grey, cv::COLOR_RGB2GRAY);
            break;
        case Op::ColorMix:
            cv::transform(src, dst, mix);
            break;
        case Op::ColorTemperature:
            cv::transform(src, dst, warm);
            break;
        case Op::ColorVibrance:
        case Op::ColorPalette:
        case Op::ColorSpectrum:
            cv::cvtColor(srcF, hsv, cv::COLOR_RGB2HSV);
            cv::cvtColor(hsv, dstF, cv::COLOR_HSV2RGB);
            break;
        case Op::WeighedRGB:
        case Op::BalanceShadowLight:
        {
            double stretchScale = 1.0, stretchShift = 0.0;
            for (int ch = 0; ch < 3; ++ch)
            {
                cv::Mat hist;
                const int channels[] = {ch};
                cv::calcHist(&src, 1, channels, cv::Mat(), hist, 1, histSize, histRanges);
                HistogramStretch(hist, kHistogramClip, &stretchScale, &stretchShift);
            }
            src.convertTo(dst, CV_16U, stretchScale, stretchShift);
            break;
        }
        case Op::ExposureValue:
            cv::pow(srcF, kExposurePower, dstF);
            break;
        case Op::LightShadow:
            cv::pow(srcF, kLightPower, dstF);
            break;
        }
        benchmark::DoNotOptimize(grey.data);
        benchmark::DoNotOptimize(dst.data);
        benchmark::DoNotOptimize(dstF.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Shared(); // the pictures are made before any timing starts
    for (Case c : kCases)
        Bench::RegisterSideBySide(std::string(c.name), Engine, BENCH_OPENCV(OpenCV), c, 1.0);
    return Bench::RunWithRatios(argc, argv);
}
