// Texture overlays side by side with the nearest OpenCV operations on one 24-megapixel picture, at
// one thread and at all threads, then a table of engine time / OpenCV time: Cloth (a tiled texture
// that displaces and shades) against cv::remap by a displacement map and cv::multiply by a shade
// map; Vignette against cv::multiply by a gain mask; Tone against a cv::cvtColor round trip
// through HSV on the float picture.

#include "bench/bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/filmframe.h"
#include "engine/overlays/texture.h"
#include "engine/overlays/tone.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A texture of w x h texels in `slot` (8-bit or 16-bit RGB), a smooth pattern of its own.
void FillSlot(int slot, int w, int h, int bytesPerPixel)
{
    MP_AllocTextureSlot(slot, w, h, bytesPerPixel, 0);
    void* data = MP_GetTextureData(slot);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const int v = (x * 37 + y * 23 + c * 70 + (x * y) % 97) % 256;
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + c;
                if (bytesPerPixel == 3)
                    static_cast<std::uint8_t*>(data)[i] = static_cast<std::uint8_t>(v);
                else
                    static_cast<std::uint16_t*>(data)[i] = static_cast<std::uint16_t>(v * 257);
            }
}

struct Images : Bench::RampPictures
{
    std::vector<float> mapX, mapY, shade;
    Images()
        : Bench::RampPictures(kWidth, kHeight), mapX(kWidth * kHeight), mapY(kWidth * kHeight),
          shade(source.size())
    {
        FillSlot(4, 512, 512, 3);   // fabric, as the factory set stores it
        FillSlot(240, 320, 320, 3); // vignette
        FillSlot(140, 128, 128, 6); // tone
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                const float d = static_cast<float>((x * 7 + y * 3) % 21) - 10.0f;
                mapX[i] = static_cast<float>(x) - d;
                mapY[i] = static_cast<float>(y) + d;
                for (int c = 0; c < 3; ++c)
                    shade[i * 3 + c] = 0.5f + static_cast<float>((x + y) % 64) / 64.0f;
            }
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Op
{
    Cloth,
    Vignette,
    Tone,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"StructureCloth", Op::Cloth}, {"StructureVignette", Op::Vignette}, {"StructureTone", Op::Tone}};

std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::Record();
    switch (op)
    {
    case Op::Cloth:
        p->p[1][0] = 0.4f;
        p->p[2][0] = 0.7f;
        p->p[3][0] = 0.5f;
        p->p[4][1] = 100.0f;
        break;
    case Op::Vignette:
        p->p[1][0] = 0.8f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
        break;
    case Op::Tone:
        p->p[1][0] = 0.7f;
        p->p[2][0] = 0.4f;
        p->p[3][0] = 0.6f;
        p->p[4][0] = 0.6f;
        Bench::FullCurve(p.get(), 7);
        p->p[8][1] = 100.0f;
        break;
    }
    return p;
}

Bench::Head HeadOf(Op op)
{
    switch (op)
    {
    case Op::Cloth:
        return MP_calcPixelStructureCloth;
    case Op::Vignette:
        return MP_calcPixelStructureVignette;
    case Op::Tone:
        return MP_calcPixelStructureTone;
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
    const cv::Mat mapX(kHeight, kWidth, CV_32FC1, im.mapX.data()),
        mapY(kHeight, kWidth, CV_32FC1, im.mapY.data());
    const cv::Mat shade(kHeight, kWidth, CV_32FC3, im.shade.data());
    cv::Mat moved(kHeight, kWidth, CV_16UC3), hsv(kHeight, kWidth, CV_32FC3);
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::Cloth:
            cv::remap(src, moved, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
            cv::multiply(moved, shade, dst, 1.0, CV_16UC3);
            break;
        case Op::Vignette:
            cv::multiply(src, shade, dst, 1.0, CV_16UC3);
            break;
        case Op::Tone:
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
