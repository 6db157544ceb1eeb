// Light overlays side by side with the nearest OpenCV operations, at one thread and at all threads,
// then a table of engine time / OpenCV time: Glow on a 24-megapixel picture against cv::resize of
// the texture to the picture, cv::blur and cv::add; the spot's canvas turn (1174 x 1174) against
// cv::warpAffine by the same angle; LensFlare on the picture against cv::cartToPolar and cv::pow over
// it (the distances and angles its elements need).

#include "bench/bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curves.h"
#include "engine/overlays/glow.h"
#include "engine/overlays/lensflare.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kCanvas = 1174;
constexpr int kTexture = 1000;

// The inputs for both sides of the comparison, filled once here so that the timed loops only read
// them. Members are initialised in the order they are declared: turned takes its size from canvas
// and ys from xs, so those pairs must keep their order.
struct Images : Bench::RampPictures
{
    std::vector<std::uint16_t> texture, canvas, turned;
    std::vector<float> xs, ys;
    Images()
        : Bench::RampPictures(kWidth, kHeight), texture(kTexture * kTexture * 3),
          canvas(static_cast<std::size_t>(kCanvas) * kCanvas * 3), turned(canvas.size()),
          xs(static_cast<std::size_t>(kWidth) * kHeight), ys(xs.size())
    {
        MP_AllocTextureSlot(600, kTexture, kTexture, 3, 0);
        auto* slot = static_cast<std::uint8_t*>(MP_GetTextureData(600));
        for (int y = 0; y < kTexture; ++y)
            for (int x = 0; x < kTexture; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    const int dx = x - kTexture / 2, dy = y - kTexture / 2;
                    // A round spot that fades with the squared distance from the centre, each
                    // channel 20 darker than the one before. The centre gives 255, 235, 215; the
                    // middle of the left edge (dx = -500, dy = 0) gives 5, 0, 0. In the corners
                    // the value falls below zero, and without the clamp the cast to 8 bits would
                    // wrap it to a bright one.
                    const int v = std::max(0, 255 - (dx * dx + dy * dy) / 1000 - c * 20);
                    const std::size_t i = (static_cast<std::size_t>(y) * kTexture + x) * 3 + c;
                    slot[i] = static_cast<std::uint8_t>(v);
                    // The same texel in 16 bits for OpenCV, whose cv::add needs both inputs of one
                    // type; 255 becomes 65280.
                    texture[i] = static_cast<std::uint16_t>(v << 8);
                }
        // Repeatable noise without a generator: bits 16 to 31 of the product are kept, so i = 1
        // gives 40503 and i = 2 gives 15470.
        for (std::size_t i = 0; i < canvas.size(); ++i)
            canvas[i] = static_cast<std::uint16_t>((i * 2654435761u) >> 16);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                // Offsets from the point (2000, 1333), so xs runs from -2000 to 3999 and ys from
                // -1333 to 2666.
                xs[static_cast<std::size_t>(y) * kWidth + x] = static_cast<float>(x - kWidth / 3);
                ys[static_cast<std::size_t>(y) * kWidth + x] = static_cast<float>(y - kHeight / 3);
            }
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

// A new value needs an entry in kCases and a branch in the switches of Engine and OpenCV; Record
// treats everything but Glow alike.
enum class Op
{
    Glow,
    SpotTurn,
    LensFlare,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"StructureGlow", Op::Glow}, {"SpotCanvasTurn", Op::SpotTurn}, {"LensFlare", Op::LensFlare}};

std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::Record();
    if (op == Op::Glow)
    {
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.7f;
        p->p[4][0] = p->p[5][0] = 0.5f;
        p->p[6][0] = p->p[6][1] = 0.5f;
        Bench::FullCurve(p.get(), 7);
        p->p[8][1] = 100.0f;
    }
    else
    {
        p->p[0][0] = 0.6f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.2f;
        p->p[4][0] = 0.5f;
        p->p[5][0] = p->p[5][1] = 0.3f;
        p->p[6][2] = p->p[6][3] = p->p[6][4] = 1.0f;
        p->p[7][1] = 100.0f;
    }
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // Built anew each round, so nothing written into a record reaches the next round; the
        // building counts in the measured time.
        auto p = Record(c.op);
        switch (c.op)
        {
        case Op::Glow:
            MP_calcPixelStructureGlow(kWidth, kHeight, im.source.data(), im.result.data(), 6, 6, p.get());
            break;
        case Op::SpotTurn:
            MP_MT_RadialTransform(kCanvas, kCanvas, im.canvas.data(), im.turned.data(), 0.3f, 0.5f, 0.0f,
                                  0.5f, 0.5f, 0);
            break;
        case Op::LensFlare:
            MP_calcPixelLensFlare(kWidth, kHeight, im.source.data(), im.result.data(), 6, 6, p.get());
            break;
        }
        benchmark::DoNotOptimize(im.result.data());
        benchmark::DoNotOptimize(im.turned.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::CvRampViews views(state, im, kWidth, kHeight);
    auto& [src, dst, srcF, dstF] = views;
    const cv::Mat texture(kTexture, kTexture, CV_16UC3, im.texture.data());
    const cv::Mat canvas(kCanvas, kCanvas, CV_16UC3, im.canvas.data());
    // Wraps the buffer of Images without copying. Size and type match what warpAffine produces, so
    // OpenCV writes in place; on a mismatch it would allocate a block of its own.
    cv::Mat turned(kCanvas, kCanvas, CV_16UC3, im.turned.data());
    const cv::Mat xs(kHeight, kWidth, CV_32FC1, im.xs.data()), ys(kHeight, kWidth, CV_32FC1, im.ys.data());
    // Declared outside the loop so that OpenCV allocates them in the first round and reuses the
    // memory afterwards.
    cv::Mat placed, blurred, magnitude, angle, powered;
    const cv::Mat rotation = cv::getRotationMatrix2D(cv::Point2f(kCanvas / 2.0f, kCanvas / 2.0f), 72.0, 1.0);
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::Glow:
            // Stretches the square texture 6 times across and 4 times down.
            cv::resize(texture, placed, src.size(), 0, 0, cv::INTER_LINEAR);
            cv::add(src, placed, dst);
            // Integer arithmetic from the left: 1920 / 3 * 2 + 1 = 1281, an odd width that reaches
            // 640 pixels to each side of the centre.
            cv::blur(placed, blurred, cv::Size(1920 / 3 * 2 + 1, 1920 / 3 * 2 + 1));
            cv::add(dst, blurred, dst);
            break;
        case Op::SpotTurn:
            cv::warpAffine(canvas, turned, rotation, canvas.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
            break;
        case Op::LensFlare:
            cv::cartToPolar(xs, ys, magnitude, angle);
            cv::pow(magnitude, 2.0, powered);
            break;
        }
        benchmark::DoNotOptimize(dst.data);
        benchmark::DoNotOptimize(turned.data);
        // In the other two cases powered is still empty and its data pointer null, which does no
        // harm as only the pointer value is used.
        benchmark::DoNotOptimize(powered.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    // The OpenCV function exists only when VELORIN_BENCH_OPENCV is defined, so it is named through
    // the macro.
    return Bench::SideBySideMain<Images>(argc, argv, kCases, Engine, BENCH_OPENCV(OpenCV));
}
