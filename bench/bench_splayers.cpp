// The selective painter's stack over a whole 24 MP picture beside OpenCV: the Blur, Details and
// Contrast layers with a full mask beside a box blur and a weighted mix, and a texture mask at
// quality 2 beside a remap of the texture and a multiply.
#include "bench_common.h"
#include "engine/core/engine.h"
#include "engine/core/workbuffers.h"
#include "engine/painter/stack.h"

namespace
{
// Times one engine call per iteration against an OpenCV sequence on the same pixels. Both sides
// take the picture, the output buffer and the texture content from one shared fixture, and the
// Layer value picks the branch in each. Engine fills a parameter record once and then repeats the
// call; CvLayer wraps the same buffers as matrices. main starts the engine first, then builds the
// fixture, whose constructor already calls the engine, and only then registers the pairs.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kTextureSlot = 1200;
constexpr int kTextureSide = 512;

struct Fixture
{
    // Must stay declared ahead of reference and out, which are copied from it in declaration
    // order.
    std::vector<std::uint16_t> picture = Bench::NoisyRamp(kWidth, kHeight, 3, 5, 3, 700, 65536, 3000);
    std::vector<std::uint16_t> reference = picture;
    std::vector<std::uint16_t> out = picture;
    // One value per pixel, not per channel; the cast widens the product before the multiplication.
    std::vector<std::uint16_t> mask =
        std::vector<std::uint16_t>(static_cast<std::size_t>(kWidth) * kHeight, 65535);
    std::vector<std::uint8_t> texture =
        std::vector<std::uint8_t>(static_cast<std::size_t>(kTextureSide) * kTextureSide * 3);
    Fixture()
    {
        // The fixed seed gives the same texture in every run, so timings stay comparable.
        std::mt19937 gen(11);
        for (std::uint8_t& v : texture)
            v = static_cast<std::uint8_t>(gen());
        // The engine gets a separate heap block, while texture stays with the fixture for CvLayer
        // to read.
        auto* slot = static_cast<std::uint8_t*>(std::malloc(texture.size()));
        std::memcpy(slot, texture.data(), texture.size());
        MP_UI_SetTexture(kTextureSlot, kTextureSide, kTextureSide, slot, 3);
    }
};

Fixture& Data()
{
    return Bench::Shared<Fixture>();
}

// Blur, Details and Contrast double as indices into the standard arrays of SPEffectParams; Texture
// is no index and takes its own branch.
enum class Layer
{
    Blur = 7,
    Details = 8,
    Contrast = 10,
    Texture = 100
};

void Engine(benchmark::State& state, Layer layer)
{
    Fixture& f = Data();
    MP_SetThreadCount(static_cast<int>(state.range(0)));
    SPEffectParams p;
    p.imageWidth = p.maskWidth = kWidth;
    p.imageHeight = p.maskHeight = kHeight;
    p.reference = f.reference.data();
    // Source and destination are separate buffers, so each iteration starts from the same
    // unprocessed picture.
    p.source = f.picture.data();
    p.destination = f.out.data();
    int flags = SP_GROUP_STANDARD;
    if (layer == Layer::Texture)
    {
        flags = SP_GROUP_TEXTURE;
        p.textureMask[0] = f.mask.data();
        p.textureActive[0] = 1;
        p.textureIntensity[0] = 1.0f;
        p.textureSlot[0] = kTextureSlot;
        p.textureQuality[0] = 2;
        p.textureScale[0] = 4.0f;
        p.textureLuminance[0] = 1.0f;
        p.textureGammaR[0] = p.textureGammaG[0] = p.textureGammaB[0] = 0.5f;
        p.textureSpecularity[0] = 20.0f;
        p.textureColorSource[0] = 0.5f;
    }
    else
    {
        const int slot = static_cast<int>(layer);
        p.standardMask[slot] = f.mask.data();
        p.standardActive[slot] = 1;
        // Matches the 0.7 mixing weight in CvLayer.
        p.standardIntensity[slot] = 0.7f;
    }
    for (auto _ : state)
    {
        MP_UI_CalcSPEffects(&p, flags);
        benchmark::DoNotOptimize(f.out.data());
    }
}

#ifdef VELORIN_BENCH_OPENCV
void CvLayer(benchmark::State& state, Layer layer)
{
    Fixture& f = Data();
    cv::setNumThreads(static_cast<int>(state.range(0)));
    const cv::Mat src(kHeight, kWidth, CV_16UC3, f.picture.data());
    cv::Mat dst(kHeight, kWidth, CV_16UC3, f.out.data());
    cv::Mat work;
    if (layer == Layer::Texture)
    {
        const cv::Mat texture(kTextureSide, kTextureSide, CV_8UC3, f.texture.data());
        // The maps are filled before the loop, so their cost is not timed.
        cv::Mat mapX(kHeight, kWidth, CV_32FC1), mapY(kHeight, kWidth, CV_32FC1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                // Wraps at 511: x = 1382 gives 511.34, hence 0.34. Coordinates stay below 511, so
                // the right-hand bilinear neighbour is at most texel 511.
                mapX.at<float>(y, x) = std::fmod(x * 0.37f, static_cast<float>(kTextureSide - 1));
                mapY.at<float>(y, x) = std::fmod(y * 0.37f, static_cast<float>(kTextureSide - 1));
            }
        cv::Mat sampled, sampled16;
        for (auto _ : state)
        {
            cv::remap(texture, sampled, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_WRAP);
            // Stretches 8 bits to the full 16-bit range: 255 x 257 = 65535.
            sampled.convertTo(sampled16, CV_16UC3, 257.0);
            // The scale brings the product back to 16 bits; a texel of 65535 leaves the source
            // value unchanged.
            cv::multiply(src, sampled16, dst, 1.0 / 65535.0);
            benchmark::DoNotOptimize(dst.data);
        }
        return;
    }
    for (auto _ : state)
    {
        // Contrast pivots on 32767, which maps to itself, and needs no blur; 60000 would reach
        // about 79063 and saturates at 65535.
        if (layer == Layer::Contrast)
            cv::addWeighted(src, 1.7, src, 0.0, -0.7 * 32767.0, dst);
        else
        {
            // The box side is 600 pixels here.
            const int k = std::max(kWidth, kHeight) / 10;
            cv::blur(src, work, cv::Size(k, k));
            // Details pushes away from the blur, Blur moves towards it: source 30000 over a
            // blurred 20000 gives 37000 and 23000.
            if (layer == Layer::Details)
                cv::addWeighted(src, 1.7, work, -0.7, 0.0, dst);
            else
                cv::addWeighted(src, 0.3, work, 0.7, 0.0, dst);
        }
        benchmark::DoNotOptimize(dst.data);
    }
}
#endif
} // namespace

int main(int argc, char** argv)
{
    MP_InitEngine("", Bench::AllThreads());
    MP_UI_SetVerbose(0);
    Data(); // the pictures are made before any timing starts
    Bench::RegisterSideBySide<Layer>("BlurLayer", Engine, BENCH_OPENCV(CvLayer), Layer::Blur, 1.0);
    Bench::RegisterSideBySide<Layer>("DetailsLayer", Engine, BENCH_OPENCV(CvLayer), Layer::Details, 1.0);
    Bench::RegisterSideBySide<Layer>("ContrastLayer", Engine, BENCH_OPENCV(CvLayer), Layer::Contrast, 1.0);
    Bench::RegisterSideBySide<Layer>("TextureMaskQ2", Engine, BENCH_OPENCV(CvLayer), Layer::Texture, 1.0);
    return Bench::RunWithRatios(argc, argv);
}
