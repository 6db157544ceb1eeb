// The non-local-means de-noise and sharpening side by side with OpenCV's on one 4-megapixel picture,
// at one thread and at all threads, then a table of engine time / OpenCV time. The luminance head
// at quality 0, 5 and 9 (patch radius K, search radius L of 1/1, 2/6 and 2/10) compares with
// cv::fastNlMeansDenoising on the 16-bit luminance plane (NORM_L1, windows 2K + 1 and 2L + 1); the
// per-channel head at quality 4 (2/5) with cv::fastNlMeansDenoisingColored on the 8-bit picture.
// The luminance sharpening at quality 0 and 9 adds cv::addWeighted (1 + A, -A) with A = 1.2; the
// masked heads at quality 4 add a detail mask on top (Laplacian magnitude, blurred, normalised,
// the effect mixed in by it). The luminance twins, the ones the shipped program builds, run on the
// first OpenCL CPU device (POCL), when there is one, against the same OpenCV runs.

#include "bench/bench_common.h"
#include "bench/bench_device.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/detail/denoise_nlm.h"
#include "engine/detail/nlm_masked.h"
#include "engine/detail/nlm_sharpen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 2000;
constexpr int kHeight = 2000;

struct Images
{
    std::vector<std::uint16_t> source;
    std::vector<std::uint16_t> result;
    std::vector<std::uint16_t> luminance; // the plane the luminance head compares on
    std::vector<std::uint16_t> luminanceOut;
    std::vector<std::uint8_t> source8;
    std::vector<std::uint8_t> result8;
    Images()
        : source(Bench::NoisyRamp(kWidth, kHeight, 17, 13, 7, 9000, 50000, 7000)), result(source.size()),
          result8(source.size())
    {
        for (std::size_t i = 0; i < source.size(); i += 3)
            luminance.push_back(static_cast<std::uint16_t>(
                (4915 * source[i] + 9666 * source[i + 1] + 1802 * source[i + 2]) >> 14));
        luminanceOut.resize(luminance.size());
        for (std::uint16_t v : source)
            source8.push_back(static_cast<std::uint8_t>(v >> 8));
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Kind
{
    DeNoiseLum,
    DeNoiseRGB,
    SharpenLum,
    MaskedDeNoise,
    MaskedSharpen,
};

struct Case
{
    const char* name;
    Kind kind;
    int quality;
    int K, L;
    const char* twin; // the kernel on the device, or none
};
constexpr Case kCases[] = {
    {"DeNoiseLumHD/q0", Kind::DeNoiseLum, 0, 1, 1, "MP_calcPixelDeNoiseLumHD"},
    {"DeNoiseLumHD/q5", Kind::DeNoiseLum, 5, 2, 6, "MP_calcPixelDeNoiseLumHD"},
    {"DeNoiseLumHD/q9", Kind::DeNoiseLum, 9, 2, 10, "MP_calcPixelDeNoiseLumHD"},
    {"DeNoiseHD/q4", Kind::DeNoiseRGB, 4, 2, 5, nullptr},
    {"HDLumSharpen/q0", Kind::SharpenLum, 0, 1, 1, "MP_calcPixelHDLumSharpen"},
    {"HDLumSharpen/q9", Kind::SharpenLum, 9, 2, 10, "MP_calcPixelHDLumSharpen"},
    {"MaskDeNoiseLumHD/q4", Kind::MaskedDeNoise, 4, 2, 5, nullptr},
    {"MaskHDLumSharpen/q4", Kind::MaskedSharpen, 4, 2, 5, nullptr},
};

bool Luminance(Kind k)
{
    return k != Kind::DeNoiseRGB;
}

// Strength 0.5, the case's quality, a full curve and full opacity.
std::unique_ptr<Params> Record(const Case& c)
{
    auto p = Bench::Record();
    p->p[0][0] = 0.5f;
    p->p[1][0] = static_cast<float>(c.quality) / 9.0f;
    const bool masked = c.kind == Kind::MaskedDeNoise || c.kind == Kind::MaskedSharpen;
    if (masked)
    {
        // Detail 0.5, a blur of 10 pixels, middle brightness, no inversion or overlay.
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.2f;
        p->p[4][0] = 0.5f;
    }
    Bench::FullCurve(p.get(), masked ? 7 : 2);
    p->p[masked ? 8 : 3][1] = 100.0f;
    return p;
}

using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    auto p = Record(c);
    static constexpr Head kHeads[] = {MP_calcPixelDeNoiseLumHD, MP_calcPixelDeNoiseHD, MP_calcPixelHDLumSharpen,
                                      MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelMaskHDLumSharpen};
    const Head head = kHeads[static_cast<int>(c.kind)];
    for (auto _ : state)
    {
        head(kWidth, kHeight, im.source.data(), im.result.data(), 6, 6, p.get());
        benchmark::DoNotOptimize(im.result.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV_PHOTO
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat lum(kHeight, kWidth, CV_16UC1, im.luminance.data());
    cv::Mat lumOut(kHeight, kWidth, CV_16UC1, im.luminanceOut.data());
    const cv::Mat rgb(kHeight, kWidth, CV_8UC3, im.source8.data());
    cv::Mat rgbOut(kHeight, kWidth, CV_8UC3, im.result8.data());
    // h near the noise: about 2000 of 65535, 8 of 255.
    const std::vector<float> h16 = {2000.0f};
    cv::Mat denoised, detail, lumF, effectF;
    for (auto _ : state)
    {
        if (!Luminance(c.kind))
            cv::fastNlMeansDenoisingColored(rgb, rgbOut, 8.0f, 8.0f, 2 * c.K + 1, 2 * c.L + 1);
        else if (c.kind == Kind::DeNoiseLum)
            cv::fastNlMeansDenoising(lum, lumOut, h16, 2 * c.K + 1, 2 * c.L + 1, cv::NORM_L1);
        else
        {
            cv::fastNlMeansDenoising(lum, denoised, h16, 2 * c.K + 1, 2 * c.L + 1, cv::NORM_L1);
            const bool sharpen = c.kind != Kind::MaskedDeNoise;
            if (c.kind == Kind::SharpenLum)
                cv::addWeighted(lum, 2.2, denoised, -1.2, 0.0, lumOut);
            else
            {
                lum.convertTo(lumF, CV_32F);
                if (sharpen)
                    cv::addWeighted(lum, 2.2, denoised, -1.2, 0.0, effectF, CV_32F);
                else
                    denoised.convertTo(effectF, CV_32F);
                cv::Laplacian(lum, detail, CV_32F);
                detail = cv::abs(detail);
                cv::GaussianBlur(detail, detail, cv::Size(0, 0), 10.0);
                cv::normalize(detail, detail, 0.0, 1.0, cv::NORM_MINMAX);
                cv::Mat mixed = lumF + (effectF - lumF).mul(detail);
                mixed.convertTo(lumOut, CV_16U);
            }
        }
        benchmark::DoNotOptimize(lumOut.data);
        benchmark::DoNotOptimize(rgbOut.data);
    }
}
#endif

void LumOnDevice(benchmark::State& state, Case c)
{
    static Bench::KernelDevice denoise("MP_calcPixelDeNoiseLumHD");
    static Bench::KernelDevice sharpen("MP_calcPixelHDLumSharpen");
    Images& im = Shared();
    (c.kind == Kind::SharpenLum ? sharpen : denoise)
        .Time(state, kWidth, kHeight, im.source, im.result, Record(c).get(), 2);
}
} // namespace

int main(int argc, char** argv)
{
    MP_SetSettingDefaults();
    Shared(); // the pictures are made before any timing starts
    Bench::RatioReporter reporter;
    for (const Case& c : kCases)
    {
        Bench::RegisterSideBySide(std::string(c.name), Engine, BENCH_OPENCV_PHOTO(OpenCV), c, 0.1);
        if (!c.twin) continue;
        const std::string pocl = std::string(c.name) + "/POCL";
        benchmark::RegisterBenchmark(pocl.c_str(), LumOnDevice, c)
            ->Arg(Bench::AllThreads())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.1);
        reporter.Pair(pocl, std::string(c.name) + "/OpenCV");
    }
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
