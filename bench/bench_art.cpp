// The lit reliefs and the drawings. WaxPaint and Plastics on a 320 x 240 picture at radius 25 and
// 50 beside two cv::filter2D of the disc's size on the float picture (CV_32F, the slope along x and
// along y); PencilPaint on 768 x 768 beside cv::pencilSketch and ComicPaint beside cv::stylization
// on the 8-bit picture, where OpenCV has its photo module. Engine at one and at all threads; the
// two device twins (Plastics, PencilPaint) on the POCL CPU device through the OpenCL manager, run
// by key. Painting and Oelbild on 768 x 768 beside cv::pyrMeanShiftFiltering, Polygonize beside SLIC
// superpixels (where OpenCV has its ximgproc module) filled with their mean colours, all on the
// 8-bit picture. The creative colour heads on 768 x 768: Popart, Psycho and ColorSolarize beside
// cv::cvtColor RGB -> HSV -> RGB on the float picture (CV_32FC3), Posterize, UnderWater and Border
// beside cv::LUT with a per-channel table on the 8-bit picture and cv::Mat::convertTo on the 16-bit
// one (CV_16UC3). Warp on 768 x 768 (also on the POCL device) beside cv::warpPolar into polar
// form, a cv::blur along the radius and the inverse cv::warpPolar on the 16-bit picture; Flags
// beside cv::resize of the 8-bit flag to the picture and cv::addWeighted; FotoMosaik beside
// cv::matchTemplate (TM_SQDIFF) of every block against its tile store (the store built from
// cv::resize, cv::flip and cv::pow like the engine's, inside the timed loop), on floats. DitherFS and
// RemoveArtifacts on 768 x 768 beside Magick++ posterize with Floyd-Steinberg dither at the same level
// count (where Magick++ is found); C64 beside cv::resize (INTER_AREA) to the block grid, a palette
// cv::LUT and INTER_NEAREST back; Halftone beside the same raster of cells measured with cv::mean and
// drawn with cv::circle; Kaleidoskop (2 passes) beside as many cv::remap (bilinear, wrap) and cv::max
// passes, Ornament's colour phase (a single point) beside cv::blendLinear and Bubble beside a
// cv::mean and cv::circle per cell. LightPaint (three passes, radius 15 box passes between them) on
// 768 x 768 beside cv::Sobel along x and y and as many cv::blur passes of the same radius on the
// 16-bit picture; ChalkPaint (dabs up to radius 13, a 256 x 256 chalk texture) beside
// cv::Laplacian and cv::dilate with a disc of the largest dab's radius.
// Paintbrush (14 passes) and AquaPaintbrush (5 passes) with round brushes in their first slots beside
// cv::stylization on the 8-bit picture; Hatching (193,919 strokes) beside as many anti-aliased
// cv::line of the same lengths and slant on a copy of the 16-bit picture, their places and colours
// drawn before the timed loop.
// After the runs a table gives engine time / OpenCV (or Magick++) time and device time / engine
// time at all threads.

#include "bench/bench_common.h"
#include "engine/art/brush.h"
#include "engine/art/bubbles.h"
#include "engine/art/c64.h"
#include "engine/art/chalk.h"
#include "engine/art/halftone.h"
#include "engine/art/hatching.h"
#include "engine/art/kaleido.h"
#include "engine/art/lightpaint.h"
#include "engine/art/mosaic.h"
#include "engine/art/ornament.h"
#include "engine/art/overlay.h"
#include "engine/art/pencil.h"
#include "engine/art/polygon.h"
#include "engine/art/poster.h"
#include "engine/art/psycho.h"
#include "engine/art/region.h"
#include "engine/art/relief.h"
#include "engine/art/tone.h"
#include "engine/art/warp.h"
#include "engine/core/defs.h"
#include "engine/core/engine.h"
#include "engine/core/kernels.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/opencl/openclmanager.h"
#include "engine/smooth/diffuse.h"

#include <benchmark/benchmark.h>

#ifdef VELORIN_BENCH_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif
#ifdef VELORIN_BENCH_OPENCV_XIMGPROC
#include <opencv2/ximgproc.hpp>
#endif

#ifdef VELORIN_BENCH_MAGICK
#include <Magick++.h>
#endif

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

constexpr int kReliefWidth = 320;
constexpr int kReliefHeight = 240;
constexpr int kSide = 768;

struct Fixture
{
    std::vector<std::uint16_t> relief;
    std::vector<float> reliefFloats;
    std::vector<std::uint16_t> square;
    std::vector<std::uint8_t> square8;
    Fixture()
    {
        MP_InitEngine("", 1);
        relief = Bench::NoisyRamp(kReliefWidth, kReliefHeight, 5, 150, 90, 8000, 60000, 5000);
        reliefFloats = Bench::Floats(relief);
        square = Bench::NoisyRamp(kSide, kSide, 6, 60, 40, 8000, 60000, 5000);
        square8.resize(square.size());
        for (std::size_t i = 0; i < square.size(); ++i)
            square8[i] = static_cast<std::uint8_t>(square[i] >> 8);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

struct Case
{
    const char* key;
    Head head;
    int radius;                   // relief radius in pixels; 0 for the drawings
    bool fromDestination = false; // the head reads the picture from its destination
};

// The level count of the error-diffusion cases (slider 0.5 of both heads, rounded).
constexpr float kDiffusionSlider = 0.5f;
constexpr std::size_t kDiffusionLevels = 77;
constexpr float kC64Slider = 0.2f;      // blocks 4 x 2
constexpr float kHalftoneSlider = 0.1f; // dot size 6.8, raster step 6
constexpr int kLightBlurs = 4;          // three passes: two blurs of two box passes each
constexpr int kLightRadius = 15;        // trunc(30 s) / 2 at s = 1
constexpr int kChalkRadius = 13;        // D = 0.02 x 768 x (0.7 x 0.5 + 0.5) at fineness 0.3

// A chalk texture in slot 510: grains of 8-bit noise over a gentle wave.
void FillChalkSlot()
{
    constexpr int side = 256;
    MP_AllocTextureSlot(510, side, side, 3, 0);
    auto* data = static_cast<std::uint8_t*>(MP_GetTextureData(510));
    std::uint32_t seed = 7;
    for (int i = 0; i < side * side; ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        const int v = 150 + static_cast<int>((seed >> 24) % 100) - 40 * ((i / side) % 32 < 16);
        data[3 * i] = data[3 * i + 1] = data[3 * i + 2] = static_cast<std::uint8_t>(v);
    }
}

bool IsRelief(const Case& c)
{
    return c.radius > 0;
}

std::unique_ptr<Params> CaseRecord(const Case& c)
{
    auto p = Bench::Record();
    if (IsRelief(c))
    {
        p->p[0][0] = static_cast<float>(c.radius) / 50.0f + 0.0001f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.8f;
        p->p[2][1] = 0.3f;
        p->p[3][1] = 100.0f;
        MP_CalcDiscKernel(c.radius, p.get());
    }
    else if (c.head == MP_calcPixelPainting)
    {
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.2f;
        p->p[2][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelOelbild)
    {
        p->p[0][0] = 0.05f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = p->p[3][1] = 0.3f;
        p->p[4][1] = 100.0f;
        MP_CalcDiscKernel(2, p.get());
    }
    else if (c.head == MP_calcPixelPolygonize)
    {
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.4f; // 36 cells along a side
        p->p[8][1] = 100.0f;
        MP_CalcDiscKernel(5, p.get());
    }
    else if (c.head == MP_calcPixelDitherFS)
    {
        p->p[0][0] = kDiffusionSlider;
        p->p[1][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelRemoveArtifacts)
    {
        p->p[0][0] = p->p[1][0] = 0.5f;
        p->p[2][0] = kDiffusionSlider;
        p->p[3][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelC64)
    {
        p->p[0][0] = kC64Slider;
        p->p[1][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelHalftone)
    {
        p->p[0][0] = kHalftoneSlider;
        p->p[1][0] = 0.8f;
        p->p[3][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelKaleidoskop)
    {
        p->p[0][0] = 0.0f; // 3 mirrors, 2 passes
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.3f;
        p->p[4][0] = p->p[4][1] = 0.5f;
        p->p[5][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelOrnament)
    {
        p->p[0][0] = 0.0f; // a single point: the colour phase alone
        p->p[2][0] = 0.5f;
        p->p[7][2] = 1.0f;
        p->p[8][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelBubble)
    {
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = p->p[2][1] = 0.3f;
        p->p[3][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelLightPaint)
    {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.25f; // three passes
        p->p[4][0] = 0.2f;
        p->p[5][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelChalkPaint)
    {
        static const bool filled = (FillChalkSlot(), true);
        (void)filled;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.5f;
        p->p[4][0] = 0.2f;
        p->p[5][2] = 0.1f;
        p->p[5][3] = 0.2f;
        p->p[5][4] = 0.15f;
        p->p[6][1] = 100.0f;
    }
    else if (c.head == MP_calcPixelComicPaint)
    {
        p->p[0][0] = 0.2f;
        p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.5f;
        p->p[5][1] = 100.0f;
        MP_CalcDiscKernel(10, p.get());
    }
    else
    {
        p->p[0][0] = p->p[1][0] = 0.5f;
        Bench::FullCurve(p.get(), 2);
        p->p[3][1] = 100.0f;
        MP_CalcDiscKernel(25, p.get());
    }
    return p;
}

const std::vector<std::uint16_t>& Input(const Case& c)
{
    return IsRelief(c) ? Data().relief : Data().square;
}

void Engine(benchmark::State& state, Case c)
{
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    const std::vector<std::uint16_t>& in = Input(c);
    const int w = IsRelief(c) ? kReliefWidth : kSide, h = IsRelief(c) ? kReliefHeight : kSide;
    std::vector<std::uint16_t> out(in.size());
    for (auto _ : state)
    {
        if (c.fromDestination) std::memcpy(out.data(), in.data(), in.size() * sizeof(std::uint16_t));
        c.head(w, h, in.data(), out.data(), 6, 6, CaseRecord(c).get());
        benchmark::DoNotOptimize(out.data());
    }
}

void Device(benchmark::State& state, Case c)
{
    OpenCLManager* manager = Bench::PoclManager();
    if (!manager)
    {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    std::vector<std::uint16_t> in = Input(c), out(in.size());
    const int w = IsRelief(c) ? kReliefWidth : kSide, h = IsRelief(c) ? kReliefHeight : kSide;
    for (auto _ : state)
    {
        manager->CalcPixel(c.key, w, h, in.data(), out.data(), 6, 6, CaseRecord(c).get(), -1, 0.0f, 1.0f,
                           true, true);
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    Fixture& f = Data();
    if (IsRelief(c))
    {
        const cv::Mat src(kReliefHeight, kReliefWidth, CV_32FC3, f.reliefFloats.data());
        const int size = 2 * c.radius + 1;
        cv::Mat kx(size, size, CV_32F), ky(size, size, CV_32F), gx, gy;
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i)
            {
                kx.at<float>(j, i) = static_cast<float>(i - c.radius) / static_cast<float>(size * size);
                ky.at<float>(j, i) = static_cast<float>(j - c.radius) / static_cast<float>(size * size);
            }
        for (auto _ : state)
        {
            cv::filter2D(src, gx, CV_32F, kx);
            cv::filter2D(src, gy, CV_32F, ky);
            benchmark::DoNotOptimize(gy.data);
        }
        return;
    }
    if (c.head == MP_calcPixelPainting || c.head == MP_calcPixelOelbild)
    {
        const cv::Mat src(kSide, kSide, CV_8UC3, f.square8.data());
        cv::Mat out;
        for (auto _ : state)
        {
            cv::pyrMeanShiftFiltering(src, out, 10.0, 20.0);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    if (c.head == MP_calcPixelLightPaint)
    {
        const cv::Mat src(kSide, kSide, CV_16UC3, f.square.data());
        cv::Mat gx, gy, a, b;
        for (auto _ : state)
        {
            cv::Sobel(src, gx, CV_32F, 1, 0);
            cv::Sobel(src, gy, CV_32F, 0, 1);
            a = src;
            for (int pass = 0; pass < kLightBlurs; ++pass)
            {
                cv::blur(a, b, cv::Size(2 * kLightRadius + 1, 2 * kLightRadius + 1));
                std::swap(a, b);
            }
            benchmark::DoNotOptimize(gy.data);
            benchmark::DoNotOptimize(a.data);
        }
        return;
    }
    if (c.head == MP_calcPixelChalkPaint)
    {
        const cv::Mat src(kSide, kSide, CV_16UC3, f.square.data());
        const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE,
                                                       cv::Size(2 * kChalkRadius + 1, 2 * kChalkRadius + 1));
        cv::Mat edges, out;
        for (auto _ : state)
        {
            cv::Laplacian(src, edges, CV_16U);
            cv::dilate(edges, out, disc);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    if (c.head == MP_calcPixelC64)
    {
        // Per channel the palette level nearest to the value: the LUT's stand-in for the search
        // over whole colours.
        cv::Mat lut(1, 256, CV_8UC3);
        for (int v = 0; v < 256; ++v)
            for (int k = 0; k < 3; ++k)
            {
                int best = 0;
                for (int e = 1; e < 16; ++e)
                    if (std::abs(MP_C64Palette[e][k] - v) < std::abs(MP_C64Palette[best][k] - v)) best = e;
                lut.at<cv::Vec3b>(0, v)[k] = MP_C64Palette[best][k];
            }
        const cv::Mat src(kSide, kSide, CV_8UC3, f.square8.data());
        cv::Mat grid, mapped, out;
        for (auto _ : state)
        {
            cv::resize(src, grid, cv::Size(kSide / 4, kSide / 2), 0.0, 0.0, cv::INTER_AREA);
            cv::LUT(grid, lut, mapped);
            cv::resize(mapped, out, src.size(), 0.0, 0.0, cv::INTER_NEAREST);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    if (c.head == MP_calcPixelKaleidoskop)
    {
        // Two passes, each a bilinear remap with wrap of the turned, zoomed picture and a maximum.
        const cv::Mat src(kSide, kSide, CV_16UC3, f.square.data());
        cv::Mat mapX(kSide, kSide, CV_32F), mapY(kSide, kSide, CV_32F), a, b, sampled;
        const float c0 = kSide * 0.5f, zoom = 0.9995f / (std::pow(0.3f, 1.8f) + 1.0f);
        const float turn = -3.1415927f / 2.0f - 2.0f * 3.1415927f / 3.0f;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
            {
                const float dx = x - c0, dy = y - c0, d = std::sqrt(dx * dx + dy * dy) * zoom;
                const float t = std::atan2(dy, dx) + turn;
                mapX.at<float>(y, x) = c0 - std::sin(t) * d;
                mapY.at<float>(y, x) = c0 + std::cos(t) * d;
            }
        for (auto _ : state)
        {
            a = src;
            for (int pass = 0; pass < 2; ++pass)
            {
                cv::remap(a, sampled, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_WRAP);
                cv::max(a, sampled, b);
                std::swap(a, b);
            }
            benchmark::DoNotOptimize(a.data);
        }
        return;
    }
    if (c.head == MP_calcPixelOrnament)
    {
        // The colour phase: a weight mask blends a flat colour into the picture.
        cv::Mat src;
        cv::Mat(kSide, kSide, CV_16UC3, f.square.data()).convertTo(src, CV_32FC3, 1.0 / 65535.0);
        const cv::Mat colour(kSide, kSide, CV_32FC3, cv::Scalar(1.0f, 0.0f, 0.0f));
        const cv::Mat w1(kSide, kSide, CV_32F, cv::Scalar(0.0f)), w2(kSide, kSide, CV_32F, cv::Scalar(1.0f));
        cv::Mat out;
        for (auto _ : state)
        {
            cv::blendLinear(colour, src, w1, w2, out);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    if (c.head == MP_calcPixelBubble)
    {
        // One shaded disc per cell: the cell mean and a filled circle of the radius it gives.
        const cv::Mat src(kSide, kSide, CV_8UC3, f.square8.data());
        const float g = 0.1f * kSide * 0.05f + 3.0f;
        const int u = static_cast<int>(g + 0.05f);
        cv::Mat out;
        for (auto _ : state)
        {
            out = cv::Mat::zeros(src.size(), src.type());
            for (int y = 0; y < kSide; y += u)
                for (int x = 0; x < kSide; x += u)
                {
                    const cv::Rect cell = cv::Rect(x, y, u, u) & cv::Rect(0, 0, kSide, kSide);
                    const cv::Scalar m = cv::mean(src(cell));
                    const int radius = static_cast<int>(g * ((m[0] + m[1] + m[2]) / 255.0 + 0.5) * 0.3333);
                    cv::circle(out, cv::Point(x + cell.width / 2, y + cell.height / 2), radius, m,
                               cv::FILLED);
                }
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    if (c.head == MP_calcPixelHalftone)
    {
        const cv::Mat src(kSide, kSide, CV_8UC3, f.square8.data());
        const float e = kHalftoneSlider * 48.0f + 2.0f;
        const int u = static_cast<int>(e + 0.05f);
        cv::Mat out;
        for (auto _ : state)
        {
            out = src.clone();
            int row = 0;
            for (int cy = -2 * u; cy < kSide + 2 * u; cy += 2 * u, ++row)
                for (int cx = row % 2 == 0 ? -u : -2 * u; cx < kSide + 2 * u; cx += 2 * u)
                {
                    const cv::Rect box =
                        cv::Rect(cx - u, cy - u, 2 * u + 1, 2 * u + 1) & cv::Rect(0, 0, kSide, kSide);
                    if (box.empty()) continue;
                    const cv::Scalar m = cv::mean(src(box));
                    const double a = (m[0] + 2.0 * m[1] + m[2]) / (4.0 * 255.0);
                    const int radius = static_cast<int>((1.0 - a) * e * 1.414);
                    if (radius > 1)
                        cv::circle(out, cv::Point(cx, cy), radius, cv::Scalar(0, 0, 0), cv::FILLED);
                }
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    if (c.head == MP_calcPixelPolygonize)
    {
#ifdef VELORIN_BENCH_OPENCV_XIMGPROC
        const cv::Mat src(kSide, kSide, CV_8UC3, f.square8.data());
        cv::Mat labels, out(kSide, kSide, CV_8UC3);
        for (auto _ : state)
        {
            auto slic = cv::ximgproc::createSuperpixelSLIC(src, cv::ximgproc::SLIC, kSide / 36);
            slic->iterate(10);
            slic->getLabels(labels);
            std::vector<cv::Vec4f> sums(static_cast<std::size_t>(slic->getNumberOfSuperpixels()));
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                {
                    const cv::Vec3b v = src.at<cv::Vec3b>(y, x);
                    cv::Vec4f& s = sums[static_cast<std::size_t>(labels.at<int>(y, x))];
                    s += cv::Vec4f(v[0], v[1], v[2], 1.0f);
                }
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                {
                    const cv::Vec4f& s = sums[static_cast<std::size_t>(labels.at<int>(y, x))];
                    out.at<cv::Vec3b>(y, x) = cv::Vec3b(cv::saturate_cast<std::uint8_t>(s[0] / s[3]),
                                                        cv::saturate_cast<std::uint8_t>(s[1] / s[3]),
                                                        cv::saturate_cast<std::uint8_t>(s[2] / s[3]));
                }
            benchmark::DoNotOptimize(out.data);
        }
#else
        state.SkipWithError("OpenCV without its ximgproc module");
#endif
        return;
    }
#ifdef VELORIN_BENCH_OPENCV_PHOTO
    const cv::Mat src(kSide, kSide, CV_8UC3, f.square8.data());
    cv::Mat grey, colour, out;
    for (auto _ : state)
    {
        if (c.head == MP_calcPixelComicPaint)
            cv::stylization(src, out);
        else
            cv::pencilSketch(src, grey, colour);
        benchmark::DoNotOptimize(out.data);
        benchmark::DoNotOptimize(grey.data);
    }
#else
    state.SkipWithError("OpenCV without its photo module");
#endif
}
#endif

#ifdef VELORIN_BENCH_MAGICK
// Posterize to the diffusion cases' level count with Floyd-Steinberg dither, on a copy of the 16-bit
// picture made in each iteration (the engine's heads copy the picture too).
void MagickPosterize(benchmark::State& state)
{
    Magick::InitializeMagick(nullptr);
    Magick::ResourceLimits::thread(static_cast<MagickCore::MagickSizeType>(state.range(0)));
    const Magick::Image src(kSide, kSide, "RGB", Magick::ShortPixel, Data().square.data());
    for (auto _ : state)
    {
        Magick::Image out = src;
        out.quantizeDitherMethod(MagickCore::FloydSteinbergDitherMethod);
        out.posterize(kDiffusionLevels, true);
        benchmark::DoNotOptimize(out.constImage());
    }
}
#endif

// The creative colour heads: pointwise, so their references are whole-image colour conversions
// and table look-ups.
struct ColourCase
{
    Head head;
    int layerBlock;
    bool hsv; // set beside the HSV round trip, else beside the table look-up and the scaling
};

struct ColourFixture
{
    std::vector<float> floats = Bench::Floats(Data().square);
};

std::unique_ptr<Params> ColourRecord(const ColourCase& c)
{
    auto p = Bench::Record();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.4f;
    if (c.head == MP_calcPixelPsycho) Bench::FullCurve(p.get(), 3);
    if (c.head == MP_calcPixelPopart) p->p[4][0] = 0.5f;
    if (c.head == MP_calcPixelBorder)
    {
        p->p[1][0] = 0.1f;
        p->p[2][2] = p->p[2][3] = p->p[2][4] = 0.9f;
    }
    p->p[c.layerBlock][0] = 0.0f;
    p->p[c.layerBlock][1] = 100.0f;
    return p;
}

void ColourEngine(benchmark::State& state, ColourCase c)
{
    Bench::TimeHead(state, c.head, kSide, kSide, Data().square, ColourRecord(c).get());
}

#ifdef VELORIN_BENCH_OPENCV
void ColourOpenCV(benchmark::State& state, ColourCase c)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    if (c.hsv)
    {
        const cv::Mat src(kSide, kSide, CV_32FC3, Bench::Shared<ColourFixture>().floats.data());
        cv::Mat hsv, out;
        for (auto _ : state)
        {
            cv::cvtColor(src, hsv, cv::COLOR_RGB2HSV);
            cv::cvtColor(hsv, out, cv::COLOR_HSV2RGB);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    const cv::Mat src8(kSide, kSide, CV_8UC3, Data().square8.data());
    const cv::Mat src16(kSide, kSide, CV_16UC3, Data().square.data());
    cv::Mat table(1, 256, CV_8UC3), out8, out16;
    for (int i = 0; i < 256; ++i)
        table.at<cv::Vec3b>(0, i) =
            cv::Vec3b(static_cast<std::uint8_t>(i / 64 * 64), static_cast<std::uint8_t>(i * 3 / 4),
                      static_cast<std::uint8_t>(i / 2));
    for (auto _ : state)
    {
        cv::LUT(src8, table, out8);
        src16.convertTo(out16, CV_16UC3, 0.8, 0.0);
        benchmark::DoNotOptimize(out8.data);
        benchmark::DoNotOptimize(out16.data);
    }
}
#endif
// Warp, flag overlay and photo mosaic, each beside the OpenCV operations that do the same work.
enum class Overlay
{
    Warp,
    Flags,
    FotoMosaik
};

constexpr int kFlagWidth = 512;
constexpr int kFlagHeight = 384;

struct OverlayFixture
{
    std::vector<std::uint8_t> flag;
    std::vector<float> floats = Bench::Floats(Data().square);
    OverlayFixture()
    {
        flag.resize(static_cast<std::size_t>(kFlagWidth) * kFlagHeight * 3);
        for (int y = 0; y < kFlagHeight; ++y)
            for (int x = 0; x < kFlagWidth; ++x)
                for (int c = 0; c < 3; ++c)
                    flag[(static_cast<std::size_t>(y) * kFlagWidth + x) * 3 + c] =
                        static_cast<std::uint8_t>((y / 128) * 100 + (x / 64) * 10 + c * 40);
        MP_AllocTextureSlot(360, kFlagWidth, kFlagHeight, 3, 0);
        std::copy(flag.begin(), flag.end(), static_cast<std::uint8_t*>(MP_GetTextureData(360)));
    }
};

std::unique_ptr<Params> OverlayRecord(Overlay o)
{
    auto p = Bench::Record();
    switch (o)
    {
    case Overlay::Warp:
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = p->p[2][1] = 0.5f;
        Bench::FullCurve(p.get(), 3);
        p->p[4][1] = 100.0f;
        break;
    case Overlay::Flags:
        p->p[1][0] = 0.5f;
        p->p[2][1] = 100.0f;
        break;
    case Overlay::FotoMosaik:
        p->p[0][0] = 0.5f; // tiles of 14 x 14
        p->p[1][0] = 0.2f; // 2 x 2 rectangles, 80 tiles
        p->p[2][0] = 0.5f;
        p->p[3][1] = 100.0f;
        break;
    }
    return p;
}

Head OverlayHead(Overlay o)
{
    return o == Overlay::Warp ? MP_calcPixelWarp
                              : (o == Overlay::Flags ? MP_calcPixelFlags : MP_calcPixelFotoMosaik);
}

void OverlayEngine(benchmark::State& state, Overlay o)
{
    Bench::Shared<OverlayFixture>();
    Bench::TimeHead(state, OverlayHead(o), kSide, kSide, Data().square, OverlayRecord(o).get());
}

void WarpDevice(benchmark::State& state)
{
    OpenCLManager* manager = Bench::PoclManager();
    if (!manager)
    {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    std::vector<std::uint16_t> in = Data().square, out(in.size());
    for (auto _ : state)
    {
        manager->CalcPixel("MP_calcPixelWarp", kSide, kSide, in.data(), out.data(), 6, 6,
                           OverlayRecord(Overlay::Warp).get(), -1, 0.0f, 1.0f, true, true);
        benchmark::DoNotOptimize(out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OverlayOpenCV(benchmark::State& state, Overlay o)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    OverlayFixture& f = Bench::Shared<OverlayFixture>();
    if (o == Overlay::Warp)
    {
        const cv::Mat src(kSide, kSide, CV_16UC3, Data().square.data());
        const cv::Point2f centre(kSide / 2.0f, kSide / 2.0f);
        const double radius = kSide * 0.7071;
        cv::Mat polar, blurred, out;
        for (auto _ : state)
        {
            cv::warpPolar(src, polar, cv::Size(kSide, kSide), centre, radius,
                          cv::INTER_LINEAR + cv::WARP_POLAR_LINEAR);
            cv::blur(polar, blurred, cv::Size(151, 1)); // along the radius, the streak length at the corner
            cv::warpPolar(blurred, out, cv::Size(kSide, kSide), centre, radius,
                          cv::INTER_LINEAR + cv::WARP_POLAR_LINEAR + cv::WARP_INVERSE_MAP);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    if (o == Overlay::Flags)
    {
        const cv::Mat flag(kFlagHeight, kFlagWidth, CV_8UC3, f.flag.data());
        const cv::Mat src(kSide, kSide, CV_8UC3, Data().square8.data());
        cv::Mat stretched, out;
        for (auto _ : state)
        {
            cv::resize(flag, stretched, cv::Size(kSide, kSide), 0.0, 0.0, cv::INTER_LINEAR);
            cv::addWeighted(stretched, 0.5, src, 0.5, 0.0, out);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
    const cv::Mat src(kSide, kSide, CV_32FC3, f.floats.data());
    const int t = static_cast<int>(kSide * (0.008f + 0.022f * 0.5f)), n = 2;
    cv::Mat store(t * 20 * n * n, t, CV_32FC3), tile, variant, scores;
    for (auto _ : state)
    {
        int k = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
            {
                cv::resize(src(cv::Rect(j * kSide / n, i * kSide / n, kSide / n, kSide / n)), tile,
                           cv::Size(t, t), 0.0, 0.0, cv::INTER_AREA);
                for (double q : {0.25, 0.5, 1.0, 2.0, 4.0})
                {
                    cv::pow(tile, q, variant);
                    for (int flip : {2, 0, 1, -1})
                    {
                        cv::Mat slot = store(cv::Rect(0, t * k++, t, t));
                        if (flip == 2)
                            variant.copyTo(slot);
                        else
                            cv::flip(variant, slot, flip);
                    }
                }
            }
        // OpenCV scores the block at every row of the store, the engine only at each tile's top.
        for (int y = 0; y + t <= kSide; y += t)
            for (int x = 0; x + t <= kSide; x += t)
            {
                cv::matchTemplate(store, src(cv::Rect(x, y, t, t)), scores, cv::TM_SQDIFF);
                double best;
                cv::minMaxLoc(scores, &best);
                benchmark::DoNotOptimize(best);
            }
    }
}
#endif

// The brush paintings and the hatching on the square picture.
enum class Strokes
{
    Paintbrush,
    AquaPaintbrush,
    Hatching
};

constexpr float kHatchDensity = 0.5f;
constexpr float kHatchLength = 0.5f;
constexpr float kHatchSlant = 0.3f;

struct BrushFixture
{
    BrushFixture()
    {
        Data(); // the engine first: its start empties the texture slots
        for (const auto& [slot, size] : {std::pair{440, 64}, std::pair{770, 128}})
        {
            MP_AllocTextureSlot(slot, size, size, 6, 0);
            auto* texels = static_cast<std::uint16_t*>(MP_GetTextureData(slot));
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                {
                    const double u = (x + 0.5) / size * 2.0 - 1.0, v = (y + 0.5) / size * 2.0 - 1.0;
                    const double d = u * u + v * v;
                    const auto coverage = static_cast<std::uint16_t>(d >= 1.0 ? 0 : 255.0 * (1.0 - d));
                    std::uint16_t* t = texels + (static_cast<std::size_t>(y) * size + x) * 3;
                    t[0] = t[2] = 0;
                    t[1] = static_cast<std::uint16_t>(coverage << 8);
                }
        }
    }
};

std::unique_ptr<Params> StrokesRecord(Strokes s)
{
    auto p = Bench::Record();
    switch (s)
    {
    case Strokes::Paintbrush:
        p->p[1][0] = 0.1f;  // 14 passes
        p->p[2][0] = 0.05f; // half-size 9 .. 1 of the 64-texel brush
        p->p[3][0] = 0.8f;
        p->p[7][1] = 100.0f;
        break;
    case Strokes::AquaPaintbrush:
        p->p[1][0] = 0.2f; // 5 passes
        p->p[2][0] = 0.7f;
        p->p[3][0] = p->p[5][0] = 0.5f;
        p->p[4][0] = 0.3f;
        p->p[7][1] = 100.0f;
        break;
    case Strokes::Hatching:
        p->p[0][0] = kHatchDensity;
        p->p[1][0] = kHatchLength;
        p->p[2][0] = kHatchSlant;
        p->p[3][0] = 0.8f;
        p->p[4][1] = 100.0f;
        break;
    }
    return p;
}

Head StrokesHead(Strokes s)
{
    return s == Strokes::Paintbrush
               ? MP_calcPixelPaintbrush
               : (s == Strokes::AquaPaintbrush ? MP_calcPixelAquaPaintbrush : MP_calcPixelHatching);
}

void StrokesEngine(benchmark::State& state, Strokes s)
{
    Bench::Shared<BrushFixture>();
    Bench::TimeHead(state, StrokesHead(s), kSide, kSide, Data().square, StrokesRecord(s).get());
}

#ifdef VELORIN_BENCH_OPENCV
// The N - 1 strokes of the hatching as line segments: start, end and the picture's colour at
// their middle.
struct HatchLines
{
    std::vector<cv::Point> from, to;
    std::vector<cv::Scalar> colour;
    HatchLines()
    {
        const float g = kHatchDensity * 0.99f + 0.01f;
        const int n = static_cast<int>((2.0 * kSide) * 250.0 * g) - 1;
        const float m = std::pow(static_cast<float>(kSide), 0.6f) * (kHatchLength * 0.99f + 0.01f);
        const float sigma = (kHatchSlant - 0.5f) * 4.0f;
        std::mt19937 gen(0x12345678);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const std::vector<std::uint16_t>& picture = Data().square;
        for (int k = 0; k < n; ++k)
        {
            const float x = (unit(gen) * 1.2f - 0.1f) * kSide, y = (unit(gen) * 1.4f - 0.2f) * kSide;
            const float l2 = 2.0f * std::max(1.0f, (unit(gen) * 0.5f + 0.5f) * m);
            from.emplace_back(static_cast<int>(x), static_cast<int>(y));
            to.emplace_back(static_cast<int>(x + l2 * sigma), static_cast<int>(y + l2));
            const int cx = std::clamp(static_cast<int>(x + l2 * sigma * 0.5f), 0, kSide - 1);
            const int cy = std::clamp(static_cast<int>(y + 0.5f * l2), 0, kSide - 1);
            const std::uint16_t* c = picture.data() + (static_cast<std::size_t>(cy) * kSide + cx) * 3;
            colour.emplace_back(c[0], c[1], c[2]);
        }
    }
};

void StrokesOpenCV(benchmark::State& state, Strokes s)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    if (s == Strokes::Hatching)
    {
        const HatchLines& lines = Bench::Shared<HatchLines>();
        const cv::Mat src(kSide, kSide, CV_16UC3, Data().square.data());
        cv::Mat out;
        for (auto _ : state)
        {
            src.copyTo(out);
            for (std::size_t k = 0; k < lines.from.size(); ++k)
                cv::line(out, lines.from[k], lines.to[k], lines.colour[k], 2, cv::LINE_AA);
            benchmark::DoNotOptimize(out.data);
        }
        return;
    }
#ifdef VELORIN_BENCH_OPENCV_PHOTO
    const cv::Mat src(kSide, kSide, CV_8UC3, Data().square8.data());
    cv::Mat out;
    for (auto _ : state)
    {
        cv::stylization(src, out);
        benchmark::DoNotOptimize(out.data);
    }
#else
    state.SkipWithError("OpenCV without its photo module");
#endif
}
#endif
} // namespace

int main(int argc, char** argv)
{
    std::vector<Bench::Ratio> ratios;
    const std::string all = "/Engine/" + std::to_string(Bench::AllThreads());
    std::vector<std::pair<std::string, Case>> cases;
    for (int radius : {25, 50})
    {
        const std::string r = "/r" + std::to_string(radius);
        cases.push_back({"WaxPaint" + r, {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint, radius}});
        cases.push_back({"Plastics" + r, {"MP_calcPixelPlastics", MP_calcPixelPlastics, radius}});
    }
    cases.push_back({"PencilPaint", {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint, 0}});
    cases.push_back({"ComicPaint", {"MP_calcPixelComicPaint", MP_calcPixelComicPaint, 0}});
    cases.push_back({"Painting", {"MP_calcPixelPainting", MP_calcPixelPainting, 0}});
    cases.push_back({"Oelbild", {"MP_calcPixelOelbild", MP_calcPixelOelbild, 0}});
    cases.push_back({"Polygonize", {"MP_calcPixelPolygonize", MP_calcPixelPolygonize, 0}});
    cases.push_back({"C64", {"MP_calcPixelC64", MP_calcPixelC64, 0}});
    cases.push_back({"Halftone", {"MP_calcPixelHalftone", MP_calcPixelHalftone, 0}});
    cases.push_back({"Kaleidoskop", {"MP_calcPixelKaleidoskop", MP_calcPixelKaleidoskop, 0}});
    cases.push_back({"Ornament", {"MP_calcPixelOrnament", MP_calcPixelOrnament, 0}});
    cases.push_back({"Bubble", {"MP_calcPixelBubble", MP_calcPixelBubble, 0}});
    cases.push_back({"LightPaint", {"MP_calcPixelLightPaint", MP_calcPixelLightPaint, 0}});
    cases.push_back({"ChalkPaint", {"MP_calcPixelChalkPaint", MP_calcPixelChalkPaint, 0}});
    // The error-diffusion heads: set against Magick++ by the pairs of the report.
    const std::vector<std::pair<std::string, Case>> diffusion = {
        {"DitherFS", {"MP_calcPixelDitherFS", MP_calcPixelDitherFS, 0, true}},
        {"RemoveArtifacts", {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts, 0, true}}};
    for (const auto& [name, c] : diffusion)
        Bench::RegisterSideBySide(name, Engine, nullptr, c, 0.2);
#ifdef VELORIN_BENCH_MAGICK
    for (int threads : {1, Bench::AllThreads()})
        benchmark::RegisterBenchmark("FloydSteinberg/Magick", MagickPosterize)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2);
#endif
    for (const auto& [name, c] : cases)
    {
        Bench::RegisterSideBySide(name, Engine, BENCH_OPENCV(OpenCV), c, 0.2);
        if (c.head != MP_calcPixelPlastics && c.head != MP_calcPixelPencilPaint) continue;
        benchmark::RegisterBenchmark((name + "/POCL").c_str(), Device, c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2);
        ratios.push_back({name + " POCL / all threads", name + "/POCL", name + all});
    }
    const std::pair<std::string, ColourCase> colour[] = {
        {"Popart", {MP_calcPixelPopart, 5, true}},
        {"Psycho", {MP_calcPixelPsycho, 4, true}},
        {"ColorSolarize", {MP_calcPixelColorSolarize, 1, true}},
        {"Posterize", {MP_calcPixelPosterize, 1, false}},
        {"UnderWater", {MP_calcPixelUnderWater, 1, false}},
        {"Border", {MP_calcPixelBorder, 3, false}}};
    for (const auto& [name, c] : colour)
        Bench::RegisterSideBySide(name, ColourEngine, BENCH_OPENCV(ColourOpenCV), c, 0.2);
    const std::pair<std::string, Overlay> overlays[] = {
        {"Warp", Overlay::Warp}, {"Flags", Overlay::Flags}, {"FotoMosaik", Overlay::FotoMosaik}};
    for (const auto& [name, o] : overlays)
        Bench::RegisterSideBySide(name, OverlayEngine, BENCH_OPENCV(OverlayOpenCV), o, 0.2);
    const std::pair<std::string, Strokes> strokes[] = {{"Paintbrush", Strokes::Paintbrush},
                                                       {"AquaPaintbrush", Strokes::AquaPaintbrush},
                                                       {"Hatching", Strokes::Hatching}};
    for (const auto& [name, st] : strokes)
        Bench::RegisterSideBySide(name, StrokesEngine, BENCH_OPENCV(StrokesOpenCV), st, 0.2);
    benchmark::RegisterBenchmark("Warp/POCL", WarpDevice)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.2);
    ratios.push_back({"Warp POCL / all threads", "Warp/POCL", "Warp" + all});
    Bench::RatioReporter reporter(std::move(ratios));
    for (const auto& [name, c] : diffusion)
        reporter.Pair(name + "/Engine", "FloydSteinberg/Magick");
    return Bench::RunWithRatios(argc, argv, std::move(reporter));
}
