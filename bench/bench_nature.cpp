// Sky and weather renderers side by side with the nearest OpenCV operations on a 24-megapixel
// picture, at one thread and at all threads, then a table of engine time / OpenCV time: Reflection
// against cv::remap with mirrored maps; TiltFog against cv::addWeighted of a fog layer; Rain and Snow
// against cv::add of a picture-sized layer, the least any overlay of its drawing must do.

#include "bench/bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/overlays/nature.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// At 6000 x 4000, a 16-bit RGB buffer takes 144 MB and each float map 96 MB, so raising these
// sizes raises memory use quickly.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Adds to the ramp pictures what the two sides need: the layer and the maps feed OpenCV, while the
// texture slots filled in the constructor feed the engine heads. mapY takes its size from mapX, so
// mapX must stay declared before it.
struct Images : Bench::RampPictures
{
    std::vector<std::uint16_t> layer;
    std::vector<float> mapX, mapY;
    Images()
        : Bench::RampPictures(kWidth, kHeight), layer(static_cast<std::size_t>(kWidth) * kHeight * 3),
          mapX(static_cast<std::size_t>(kWidth) * kHeight), mapY(mapX.size())
    {
        // A repeatable scatter of values from 0 to 16383, a quarter of the 16-bit range; i = 1
        // gives 2531.
        for (std::size_t i = 0; i < layer.size(); ++i)
            layer[i] = static_cast<std::uint16_t>(((i * 2654435761u) >> 20) & 0x3FFF);
        // The mirror of the rows above the middle into the rows below it.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                mapX[i] = static_cast<float>(x);
                // Row 1999 maps to itself, row 2000 reads row 1999 and row 3999 reads row 0.
                mapY[i] = y < kHeight / 2 ? static_cast<float>(y) : static_cast<float>(kHeight - 1 - y);
            }
        MP_AllocTextureSlot(520, 512, 512, 3, 0);
        auto* fog = static_cast<std::uint8_t*>(MP_GetTextureData(520));
        // Bytes run from 128 to 247, so the fog texture is bright everywhere but never flat.
        for (int i = 0; i < 512 * 512 * 3; ++i)
            fog[i] = static_cast<std::uint8_t>(128 + (i * 7) % 120);
        MP_AllocTextureSlot(32, 576, 640, 6, 0);
        auto* sheet = static_cast<std::uint16_t*>(MP_GetTextureData(32));
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 576; ++x)
            {
                // The sheet is 9 x 10 cells of 64 pixels, each with a disc about its own centre.
                const int dx = x % 64 - 32, dy = y % 64 - 32;
                // The disc fades from 65535 at its centre to 2605 at its rim, where the squared
                // distance is 899. The limit of 900 keeps the value positive, so the cast to 16
                // bits cannot wrap.
                const int v = dx * dx + dy * dy < 900 ? 65535 - (dx * dx + dy * dy) * 70 : 0;
                for (int c = 0; c < 3; ++c)
                    sheet[(static_cast<std::size_t>(y) * 576 + x) * 3 + c] = static_cast<std::uint16_t>(v);
            }
    }
};

Images& Shared()
{
    return Bench::Shared<Images>();
}

enum class Op
{
    Reflection,
    TiltFog,
    Rain,
    Snow,
};

struct Case
{
    const char* name;
    Op op;
};
constexpr Case kCases[] = {
    {"Reflection", Op::Reflection}, {"TiltFog", Op::TiltFog}, {"Rain", Op::Rain}, {"Snow", Op::Snow}};

// The row that takes the 100 (full opacity) follows the head's own settings, so it moves with the
// operation: row 4 for Reflection and Rain, 6 for TiltFog, 3 for Snow. A record built for one head
// does not suit another.
std::unique_ptr<Params> Record(Op op)
{
    auto p = Bench::Record();
    switch (op)
    {
    case Op::Reflection:
        p->p[0][0] = 0.8f, p->p[1][0] = 0.25f, p->p[2][0] = 0.3f, p->p[3][1] = 0.5f;
        p->p[4][1] = 100.0f;
        break;
    case Op::TiltFog:
        p->p[1][0] = 0.5f, p->p[2][0] = 0.7f, p->p[3][0] = 0.3f;
        p->p[4][1] = 0.6f, p->p[4][2] = 1.0f, p->p[4][3] = 0.7f;
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.9f;
        p->p[6][1] = 100.0f;
        break;
    case Op::Rain:
        p->p[0][0] = 0.5f, p->p[1][0] = 0.5f, p->p[2][0] = 0.6f, p->p[3][0] = 0.3f;
        p->p[4][1] = 100.0f;
        break;
    case Op::Snow:
        p->p[0][0] = 0.3f, p->p[1][0] = 0.5f, p->p[2][0] = 0.7f;
        p->p[3][1] = 100.0f;
        break;
    }
    return p;
}

void Engine(benchmark::State& state, Case c)
{
    Images& im = Shared();
    // Snow is the fallback of this chain, so a new Op without its own branch would be timed as
    // snow.
    const Bench::Head head = c.op == Op::Reflection ? MP_calcPixelReflection
                             : c.op == Op::TiltFog  ? MP_calcPixelTiltFog
                             : c.op == Op::Rain     ? MP_calcPixelRain
                                                    : MP_calcPixelSnow;
    Bench::TimeHeadInto(state, head, kWidth, kHeight, im.source.data(), im.result.data(),
                        [c] { return Record(c.op); });
}

#ifdef VELORIN_BENCH_OPENCV
void OpenCV(benchmark::State& state, Case c)
{
    Images& im = Shared();
    Bench::CvRampViews views(state, im, kWidth, kHeight);
    auto& [src, dst, srcF, dstF] = views;
    const cv::Mat layer(kHeight, kWidth, CV_16UC3, im.layer.data());
    const cv::Mat mapX(kHeight, kWidth, CV_32FC1, im.mapX.data()),
        mapY(kHeight, kWidth, CV_32FC1, im.mapY.data());
    for (auto _ : state)
    {
        switch (c.op)
        {
        case Op::Reflection:
            cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
            break;
        case Op::TiltFog:
            // The weights sum to 1 and the layer stays below 16384, so the result peaks near 45874
            // and does not clip.
            cv::addWeighted(src, 0.6, layer, 0.4, 0.0, dst);
            break;
        case Op::Rain:
        case Op::Snow:
            // cv::add saturates at 65535 instead of wrapping. Rain and Snow share this reference,
            // so their ratios differ only through the engine's time, apart from noise.
            cv::add(src, layer, dst);
            break;
        }
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    return Bench::SideBySideMain<Images>(argc, argv, kCases, Engine, BENCH_OPENCV(OpenCV));
}
