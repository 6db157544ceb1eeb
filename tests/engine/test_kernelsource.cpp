// The device functions of the kernel source against their host twins, on the POCL CPU device.
#include "engine/art/rank.h"
#include "engine/colour/bwstretch.h"
#include "engine/colour/exposure.h"
#include "engine/colour/fringe.h"
#include "engine/colour/localwb.h"
#include "engine/colour/relief.h"
#include "engine/colour/saturation.h"
#include "engine/core/geometry.h"
#include "engine/core/kernels.h"
#include "engine/core/layer.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/detail/denoise_median.h"
#include "engine/detail/denoise_nlm.h"
#include "engine/detail/denoise_variance.h"
#include "engine/detail/nlm_sharpen.h"
#include "engine/geometry/enhance.h"
#include "engine/geometry/remaps.h"
#include "engine/opencl/openclapi.h"
#include "engine/smooth/balancechroma.h"
#include "engine/smooth/bilateral.h"
#include "engine/smooth/localcontrast.h"
#include "engine/smooth/sharpen.h"
#include "engine/tonemap/lighttuner.h"
#include "test_tm_support.h"

#include <FreeImage.h>
#include <QFile>
#include <QLibrary>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

static void RegisterKernelSource()
{
    Q_INIT_RESOURCE(kernels);
}

namespace
{
const char* const kTestKernels = R"CL(
__kernel void TestLayer(__global const float* o, __global const float* e, __global const int* method,
                        __global float* out)
{
    const int i = get_global_id(0);
    const float4 c = MP_calcLayerMethodOpacity((float4)(o[3 * i], o[3 * i + 1], o[3 * i + 2], 0.0f),
                                               (float4)(e[3 * i], e[3 * i + 1], e[3 * i + 2], 0.0f), method[i], 1.0f);
    out[3 * i] = c.x;
    out[3 * i + 1] = c.y;
    out[3 * i + 2] = c.z;
}
__kernel void TestGeometry(__global const Params* params, __global float* out, int width, int height, int block)
{
    const int x = get_global_id(0), y = get_global_id(1);
    out[y * width + x] = MP_calcGeometryMethodOpacity(x, y, width, height, block, params);
}
)CL";

// A context, queue and program on the first CPU device, built from the compiled-in source with
// every feature switch and the test kernels above.
struct Device
{
    QLibrary library{QStringLiteral("libOpenCL.so.1")};
    OpenCLApi cl;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    std::string log;

    Device()
    {
        if (!library.load()) return;
        testing::internal::CaptureStdout();
        const bool resolved = OpenCLResolve(library, cl);
        testing::internal::GetCapturedStdout();
        cl_platform_id platform = nullptr;
        cl_device_id device = nullptr;
        if (!resolved || cl.clGetPlatformIDs(1, &platform, nullptr) != CL_SUCCESS ||
            cl.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr) != CL_SUCCESS)
            return;
        cl_int status = 0;
        context = cl.clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status);
        queue = cl.clCreateCommandQueue(context, device, 0, &status);
        RegisterKernelSource();
        QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
        file.open(QIODevice::ReadOnly);
        QByteArray text;
        for (const char* name :
             {"FEATURE_FILTERLIST_LAYEREFFECT", "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
              "FEATURE_FILTERLIST_LAYEREFFECT_EXT2", "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
              "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL", "FEATURE_FILTERLIST_GEOMETRY"})
            text += QByteArray("#define ") + name + "\n";
        text += file.readAll() + kTestKernels;
        const char* source = text.constData();
        program = cl.clCreateProgramWithSource(context, 1, &source, nullptr, &status);
        if (cl.clBuildProgram(program, 1, &device, nullptr, nullptr, nullptr) != CL_SUCCESS)
        {
            std::size_t size = 0;
            cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
            log.resize(size);
            cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
            program = nullptr;
        }
    }

    cl_mem Buffer(std::size_t bytes, const void* data)
    {
        cl_int status = 0;
        return cl.clCreateBuffer(context, CL_MEM_READ_WRITE | (data ? CL_MEM_COPY_HOST_PTR : 0), bytes,
                                 const_cast<void*>(data), &status);
    }

    template <typename T> void Arg(cl_kernel k, cl_uint i, const T& v)
    {
        cl.clSetKernelArg(k, i, sizeof(T), &v);
    }

    void Run(cl_kernel k, std::size_t x, std::size_t y)
    {
        const std::size_t global[2] = {x, y};
        cl.clEnqueueNDRangeKernel(queue, k, 2, nullptr, global, nullptr, 0, nullptr, nullptr);
        cl.clFinish(queue);
    }

    void Read(cl_mem m, std::size_t bytes, void* out)
    {
        cl.clEnqueueReadBuffer(queue, m, CL_TRUE, 0, bytes, out, 0, nullptr, nullptr);
    }
};

Device& TheDevice()
{
    static Device device;
    return device;
}
} // namespace

TEST(KernelSource, BuildsWithTheHostsParamsLayout)
{
    // The source refuses to build when its Params is not the host's 13,760 bytes.
    EXPECT_NE(TheDevice().program, nullptr) << TheDevice().log;
}

TEST(KernelSource, LayerMethodsMatchTheHost)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    std::vector<int> methods;
    for (int m = -1; m <= 70; ++m)
        methods.push_back(m);
    const MP_RGBf pairs[][2] = {{{0.2f, 0.6f, 0.9f}, {0.7f, 0.3f, 0.5f}},
                                {{0.8f, 0.1f, 0.45f}, {0.25f, 0.95f, 0.05f}},
                                {{0.3f, 0.7f, 0.5f}, {-0.2f, -0.5f, 0.4f}}};
    for (const auto& pair : pairs)
    {
        const std::size_t n = methods.size();
        std::vector<float> o, e, out(3 * n);
        for (std::size_t i = 0; i < n; ++i)
        {
            o.insert(o.end(), {pair[0].r, pair[0].g, pair[0].b});
            e.insert(e.end(), {pair[1].r, pair[1].g, pair[1].b});
        }
        cl_mem bo = d.Buffer(o.size() * 4, o.data()), be = d.Buffer(e.size() * 4, e.data());
        cl_mem bm = d.Buffer(n * 4, methods.data()), bout = d.Buffer(out.size() * 4, nullptr);
        cl_int status = 0;
        cl_kernel k = d.cl.clCreateKernel(d.program, "TestLayer", &status);
        d.Arg(k, 0, bo), d.Arg(k, 1, be), d.Arg(k, 2, bm), d.Arg(k, 3, bout);
        d.Run(k, n, 1);
        d.Read(bout, out.size() * 4, out.data());
        const bool negative = pair[1].r < 0.0f;
        for (std::size_t i = 0; i < n; ++i)
        {
            // Outside 0..1 only soft light is defined alike: negative effect values count as 0.
            if (negative && methods[i] != 12) continue;
            // The device weights the means by 0.3333 instead of 0.333: up to 2e-4 apart.
            const MP_RGBf host = MP_LayerMethodOpacity(pair[0], pair[1], methods[i], 1.0f);
            EXPECT_NEAR(out[3 * i], host.r, 1e-3f) << "method " << methods[i];
            EXPECT_NEAR(out[3 * i + 1], host.g, 1e-3f) << "method " << methods[i];
            EXPECT_NEAR(out[3 * i + 2], host.b, 1e-3f) << "method " << methods[i];
        }
        d.cl.clReleaseKernel(k);
        for (cl_mem m : {bo, be, bm, bout})
            d.cl.clReleaseMemObject(m);
    }
}

TEST(KernelSource, GeometryOpacityMatchesTheHost)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    constexpr int w = 200, h = 160, block = 4;
    auto raw = std::make_unique<Params>();
    GeometrySet* sets = MP_GeometrySets(raw.get(), block);
    sets[0] = {1.0f, 0.3f, 0.25f, 0.0f, 0.5f, 1.0f, 0.4f, 0.5f};  // soft additive ellipse
    sets[2] = {2.0f, 0.1f, 0.1f, 1.0f, 0.8f, 0.7f, 0.35f, 0.45f}; // hard subtractive square-ish
    raw->geometry_needed = 3;
    raw->width = w;
    raw->height = h;

    std::vector<float> device(static_cast<std::size_t>(w) * h);
    cl_mem bp = d.Buffer(sizeof(Params), raw.get()), bout = d.Buffer(device.size() * 4, nullptr);
    cl_int status = 0;
    cl_kernel k = d.cl.clCreateKernel(d.program, "TestGeometry", &status);
    d.Arg(k, 0, bp), d.Arg(k, 1, bout), d.Arg(k, 2, w), d.Arg(k, 3, h), d.Arg(k, 4, block);
    d.Run(k, w, h);
    d.Read(bout, device.size() * 4, device.data());
    d.cl.clReleaseKernel(k);
    d.cl.clReleaseMemObject(bp);
    d.cl.clReleaseMemObject(bout);

    auto host = std::make_unique<Params>(*raw);
    MP_PrepareGeometrySets(w, h, block, host.get());
    // The host maps the radii by ε + 0.999 r and reads the falloff in 14-bit steps; away from
    // the rims the two agree closely.
    // Distance measure of a set as the device takes it: 1 on its rim.
    auto reach = [&](const GeometrySet& g, int x, int y)
    {
        const float s = 0.001f + 0.999f * g.shape;
        const float n = s < 0.5f ? 2.0f * s + 1.0f : ((s - 0.5f) * 8.0f) * ((s - 0.5f) * 8.0f) + 2.0f;
        return std::pow(std::abs(x / float(w) - g.center_x) / g.radius_x, n) +
               std::pow(std::abs(y / float(h) - g.center_y) / g.radius_y, n);
    };
    int compared = 0;
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7)
        {
            const float r0 = reach(sets[0], x, y), r2 = reach(sets[2], x, y);
            if ((r0 > 0.8f && r0 < 1.2f) || (r2 > 0.8f && r2 < 1.2f)) continue;
            const float a = MP_GeometryOpacity(x, y, w, h, block, host.get());
            const float b = device[static_cast<std::size_t>(y) * w + x];
            if (std::abs(a - b) > 0.02f) ADD_FAILURE() << x << "," << y << ": host " << a << " device " << b;
            ++compared;
        }
    EXPECT_GT(compared, 400);
    EXPECT_NEAR(device[static_cast<std::size_t>(80) * w + 80], 1.0f - 0.7f, 1e-4f); // centre of both sets
    EXPECT_FLOAT_EQ(device[5], 0.0f);                                               // outside every set
}

namespace
{
using Image = std::vector<std::uint16_t>;
using Head = int (*)(int, int, const std::uint16_t*, std::uint16_t*, int, int, Params*);

// The kernel of that name on the device, with the arguments the OpenCL manager passes.
// A photo of the test-photo package as RGB48 (each 8-bit level times 257), top row first; empty
// when it cannot be read.
Image Photo(const char* name, int& w, int& h)
{
    const std::string path = std::string("/usr/lib/python3/dist-packages/skimage/data/") + name;
    FIBITMAP* file = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
    FIBITMAP* rgb = file ? FreeImage_ConvertTo24Bits(file) : nullptr;
    Image image;
    if (rgb)
    {
        w = static_cast<int>(FreeImage_GetWidth(rgb));
        h = static_cast<int>(FreeImage_GetHeight(rgb));
        image.resize(static_cast<std::size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
        {
            const BYTE* row = FreeImage_GetScanLine(rgb, h - 1 - y);
            for (int x = 0; x < w; ++x)
            {
                std::uint16_t* px = &image[TmTest::PixelAt(w, x, y)];
                px[0] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_RED] * 257);
                px[1] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_GREEN] * 257);
                px[2] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_BLUE] * 257);
            }
        }
        FreeImage_Unload(rgb);
    }
    if (file) FreeImage_Unload(file);
    return image;
}

Image RunKernel(Device& d, const char* name, int w, int h, const Image& src, const Params* p)
{
    Image gpu(src.size());
    cl_mem in = d.Buffer(src.size() * 2, src.data()), out = d.Buffer(gpu.size() * 2, nullptr);
    cl_mem record = d.Buffer(sizeof(Params), p);
    cl_int status = 0;
    cl_kernel k = d.cl.clCreateKernel(d.program, name, &status);
    EXPECT_EQ(status, CL_SUCCESS) << name;
    if (status == CL_SUCCESS)
    {
        d.Arg(k, 0, cl_uint(w)), d.Arg(k, 1, cl_uint(h)), d.Arg(k, 2, in), d.Arg(k, 3, out),
            d.Arg(k, 4, record);
        d.Run(k, w, h);
        d.Read(out, gpu.size() * 2, gpu.data());
        d.cl.clReleaseKernel(k);
    }
    for (cl_mem m : {in, out, record})
        d.cl.clReleaseMemObject(m);
    return gpu;
}
} // namespace

// Each twin computes its head's formulas without tables: within one step of the head.
TEST(KernelSource, TwinsMatchTheirHeads)
{
    struct Case
    {
        const char* name;
        Head head;
        float p0, p1; // p[0][0] and p[1][0], or lummin and lummax for the black and white point
    };
    const Case cases[] = {
        {"MP_calcPixelbwpoint", MP_calcPixelbwpoint, 0.15f, 0.85f},
        {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture, 0.6f, 0.0f},
        {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture, 0.2f, 0.0f},
        {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture, 0.5f, 0.0f},
        {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture, 0.3f, 0.7f},
        {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture, 0.9f, 0.1f},
    };
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    constexpr int w = 37, h = 11;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>(i * 577 % 65536);
    for (const Case& c : cases)
    {
        auto p = std::make_unique<Params>();
        p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
        p->lummin = p->p[0][0] = c.p0;
        p->lummax = p->p[1][0] = c.p1;
        Image cpu(src.size());
        ASSERT_EQ(c.head(w, h, src.data(), cpu.data(), 6, 6, p.get()), 0) << c.name;
        const Image gpu = RunKernel(d, c.name, w, h, src, p.get());
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(int(cpu[i]) - int(gpu[i])), 1)
                << c.name << " " << c.p0 << " sample " << src[i];
    }
}

// Equal points: the head keeps the picture, the twin writes black.
TEST(KernelSource, BlackWhitePointTwinWritesBlackForAnEmptyRange)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    const Image src = {0, 1000, 32768, 52428, 65535, 7};
    auto p = std::make_unique<Params>();
    p->lummin = p->lummax = 0.4f;
    Image cpu(src.size());
    ASSERT_EQ(MP_calcPixelbwpoint(2, 1, src.data(), cpu.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(cpu, src);
    EXPECT_EQ(RunKernel(d, "MP_calcPixelbwpoint", 2, 1, src, p.get()), Image(src.size(), 0));
}

// The intensity twin reads its masking curve from the spline coefficients and takes the power per
// pixel where the head reads two tables: apart from their steps the two agree, in the plain form
// and with blend mode, opacity and a local adjustment.
TEST(KernelSource, ColorIntensityTwinMatchesTheHead)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    constexpr int w = 64, h = 24;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>((i * 577 + (i % 3) * 20000) % 65536);
    const float curve[12] = {0.0f, 0.3f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.5f, 1.0f, 0.2f};
    for (bool generic : {false, true})
        for (float amount : {0.1f, 0.4f, 0.5625f, 0.95f})
        {
            auto p = std::make_unique<Params>();
            p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
            p->p[0][0] = amount;
            std::copy(curve, curve + 12, p->p[1]);
            p->p[2][1] = 100.0f;
            if (generic)
            {
                p->p[2][0] = 3.0f, p->p[2][1] = 80.0f;
                // A hard set far larger than the picture: weight 0.6 everywhere, no rim to tell
                // the two falloffs apart.
                MP_GeometrySets(p.get(), 3)[0] = {1.0f, 5.0f, 5.0f, 1.0f, 0.5f, 0.6f, 0.5f, 0.5f};
                p->geometry_needed = 1;
            }
            p->width = w, p->height = h;
            MP_SplineCoefficients(curve[0], curve[2], curve[4], curve[6], curve[8], curve[10], curve[1],
                                  curve[3], curve[5], curve[7], curve[9], curve[11], p.get());
            // The device gets the sets as the user left them; the head prepares them in place.
            const Image gpu = RunKernel(d, "MP_calcPixelColorIntensity", w, h, src, p.get());
            Image cpu(src.size());
            ASSERT_EQ(MP_calcPixelColorIntensity(w, h, src.data(), cpu.data(), 6, 6, p.get()), 0);
            const int worst = TmTest::MaxDifference(cpu, gpu);
            // Exponent 0.25 makes the curve steep by the lifted black, where one table step is
            // worth up to 10 samples.
            EXPECT_LE(worst, amount < 0.4f ? 12 : 3) << amount << (generic ? " generic" : " fast");
            EXPECT_NE(cpu, src);
        }
}

// The light tuner's kernel against its head. The device takes the luminance as a float dot product
// (the host in 14-bit weights) and uses the native exponential, power, root and division: within
// 4 of 65535, also where no weight reaches a pixel or half widths pass the width.
TEST(KernelSource, LightTunerKernelMatchesItsHead)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    TmTest::Engine(3);
    struct Case
    {
        const char* name;
        int width, height;
        float radius;
        bool blend, panorama;
        int halfWidth; // -1: the disc rows of the radius
        int tolerance;
    };
    // The local adjustment's falloff is read in 14-bit steps on the host (see the geometry test).
    const Case cases[] = {
        {"fast", 48, 40, 0.08f, false, false, -1, 4},
        {"layer, opacity and local adjustment", 48, 40, 0.08f, true, false, -1, 64},
        {"panorama with rows wider than the image", 12, 20, 0.08f, false, true, 30, 4},
        {"no weights", 16, 12, 0.04f, false, false, 0, 4},
    };
    for (const Case& c : cases)
    {
        const TmTest::Image src = TmTest::Picture(c.width, c.height);
        auto p = TmTest::Record(3);
        p->p[0][0] = c.radius;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.8f;
        p->p[2][1] = 0.3f;
        MP_CalcDiscKernel(static_cast<int>(c.radius * 50.0f), p.get());
        if (c.halfWidth >= 0)
            for (short& half : p->lx)
                half = static_cast<short>(c.halfWidth);
        if (c.blend)
        {
            p->p[3][0] = 3.0f;
            p->p[3][1] = 70.0f;
            MP_GeometrySets(p.get(), 4)[0] = {1.0f, 0.5f, 0.4f, 0.3f, 0.5f, 1.0f, 0.3f, 0.4f};
        }
        p->panoramamode = c.panorama ? 1 : 0;
        p->width = c.width;
        p->height = c.height;
        auto device = std::make_unique<Params>(*p);
        device->geometry_needed = c.blend ? 1 : 0;

        std::vector<std::uint16_t> cpu(src.size()), gpu(src.size());
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        ASSERT_EQ(MP_calcPixelLightTuner(c.width, c.height, src.data(), cpu.data(), 6, 6, p.get()), 0)
            << c.name;
        MP_UI_SetPanoramaMode(0);

        cl_mem in = d.Buffer(src.size() * 2, src.data()), out = d.Buffer(gpu.size() * 2, nullptr);
        cl_mem record = d.Buffer(sizeof(Params), device.get());
        cl_int status = 0;
        cl_kernel k = d.cl.clCreateKernel(d.program, "MP_calcPixelLightTuner", &status);
        ASSERT_EQ(status, CL_SUCCESS);
        d.Arg(k, 0, cl_uint(c.width)), d.Arg(k, 1, cl_uint(c.height)), d.Arg(k, 2, in), d.Arg(k, 3, out);
        d.Arg(k, 4, record);
        d.Run(k, c.width, c.height);
        d.Read(out, gpu.size() * 2, gpu.data());
        d.cl.clReleaseKernel(k);
        for (cl_mem m : {in, out, record})
            d.cl.clReleaseMemObject(m);
        int most = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            most = std::max(most, std::abs(int(cpu[i]) - int(gpu[i])));
        EXPECT_LE(most, c.tolerance) << c.name;
        EXPECT_NE(cpu, src) << c.name;
    }
}

// The neighbourhood colour twins weigh their neighbours on purpose differently from their heads
// (see each case): flat and grey pictures agree within a step, the others within the case's
// tolerance; both ways the picture changes.
TEST(KernelSource, NeighbourhoodColourTwinsFollowTheirHeads)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    TmTest::Engine(3);
    struct Case
    {
        const char* name;
        Head head;
        int layerBlock;
        float radius;   // p[0][0]
        float strength; // p[1][0]
        int kernel;     // disc rows
        int flatTolerance;
        int tolerance;
    };
    const Case cases[] = {
        // exp(-d^2 / r^2) for exp(-d^2 / (2 r^2)) and 0.005 for 0.001 on the luminance difference
        // give neighbours across an edge five times the host's weight: the cast estimated there
        // moves by up to 4 % of full scale (with the host's weights the twin stays within 700).
        // 0.333 for 0.33333 in v = 1 + (a_R + a_G + a_B) / 3 moves even a flat picture: by up to
        // 0.45 * 4 * 0.001 of full scale.
        {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance, 2, 0.008f, 1.0f, 4, 120, 2700},
        // The host holds the distance weight at exp(-1) where the device goes on falling (the
        // corners of the disc) and takes the grey from its 14-bit weighted plane: the amount t at
        // the blue edge differs by a few hundredths, about 150 of 65535.
        {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, 2, 0.1f, 0.5f, 3, 1, 200},
        // The same slope and light; the device's luminance is a float dot product (the host's a
        // 14-bit weighted plane). Radius and strength stand for the light position here.
        {"MP_calcPixelAddReflector", MP_calcPixelAddReflector, 2, 0.7f, 0.2f, 25, 1, 3},
    };
    const int w = 32, h = 24;
    // Gradients in red and green, an edge in blue.
    Image edges(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* px = &edges[(static_cast<std::size_t>(y) * w + x) * 3];
            px[0] = static_cast<std::uint16_t>(8000 + 1500 * x);
            px[1] = static_cast<std::uint16_t>(50000 - 1800 * y);
            px[2] = x < w / 2 ? 12000 : 42000;
        }
    for (const Case& c : cases)
        for (bool panorama : {false, true})
            for (const Image& src : {edges, TmTest::Uniform(w, h, 20000, 30000, 40000),
                                     TmTest::Uniform(w, h, 25000, 25000, 25000)})
            {
                const bool flat = src[0] == src[3] && src[0] == src[3 * (w * h - 1)];
                auto p = TmTest::Record(c.layerBlock);
                p->p[0][0] = c.radius;
                p->p[1][0] = c.strength;
                if (c.head == MP_calcPixelAddReflector)
                {
                    p->p[0][1] = c.strength;
                    p->p[1][2] = 0.2f, p->p[1][3] = 0.6f, p->p[1][4] = 1.0f;
                }
                p->gpu_loopstep_mulitplier = 100.0f;
                p->panoramamode = panorama ? 1 : 0;
                p->width = w;
                p->height = h;
                MP_CalcDiscKernel(c.kernel, p.get());
                const Image gpu = RunKernel(d, c.name, w, h, src, p.get());
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                Image cpu(src.size());
                ASSERT_EQ(c.head(w, h, src.data(), cpu.data(), 6, 6, p.get()), 0) << c.name;
                MP_UI_SetPanoramaMode(0);
                const int worst = TmTest::MaxDifference(cpu, gpu);
                EXPECT_LE(worst, flat ? c.flatTolerance : c.tolerance)
                    << c.name << (panorama ? " panorama" : "");
                if (!flat)
                {
                    EXPECT_GT(TmTest::MaxDifference(cpu, src), 3 * c.tolerance) << c.name;
                }
            }
}

// The 3 x 3 twins left out of the shipped program (built here) against their heads: median and
// sharpen within a step or two at a full curve, with clamped and with wrapped columns, and where
// the curve halves the effect.
TEST(KernelSource, ThreeByThreeTwinsMatchTheirHeads)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    constexpr int w = 48, h = 40;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>((i * 7919 + (i % 3) * 20000) % 65536);
    const struct
    {
        const char* name;
        Head head;
    } twins[] = {{"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian},
                 {"MP_calcPixelSharpen", MP_calcPixelSharpen}};
    const struct
    {
        int panorama;
        float curve;
        int tolerance;
    } cases[] = {{0, 1.0f, 1}, {1, 1.0f, 1}, {0, 0.5f, 2}};
    for (const auto& t : twins)
        for (const auto& c : cases)
        {
            auto p = std::make_unique<Params>();
            p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
            p->p[0][0] = 0.7f;
            float* k = p->p[1];
            for (int i = 0; i < 6; ++i)
                k[2 * i] = 0.2f * i, k[2 * i + 1] = c.curve;
            p->p[2][1] = 100.0f;
            p->width = w, p->height = h;
            p->panoramamode = c.panorama;
            MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11],
                                  p.get());
            MP_UI_SetPanoramaMode(c.panorama);
            auto q = std::make_unique<Params>(*p);
            Image cpu(src.size());
            ASSERT_EQ(t.head(w, h, src.data(), cpu.data(), 6, 6, q.get()), 0) << t.name;
            MP_UI_SetPanoramaMode(0);
            const Image gpu = RunKernel(d, t.name, w, h, src, p.get());
            int worst = 0;
            for (std::size_t i = 0; i < src.size(); ++i)
                worst = std::max(worst, std::abs(int(cpu[i]) - int(gpu[i])));
            EXPECT_LE(worst, c.tolerance) << t.name << " panorama " << c.panorama << " curve " << c.curve;
            EXPECT_NE(cpu, src) << t.name;
        }
}

// The local contrast twin has no de-noise pass and no detail mask, and its strength is linear
// ((p - 0.25) 5 where the head shapes it to 1.5 ((p - 0.25) / 0.75)^0.75 5). At 0 % both scale
// the colour by l0 / (l0 + 0.001) where the head's mask lets the effect through: within 0.03 %
// and two levels there (the head's l0 is the 14-bit luminance of its de-noised copy, which these
// checks pass unchanged); the twin scales the flat half too. At the default strength both raise
// the contrast across an edge, the twin less (1.25 against 3.29).
TEST(KernelSource, LocalContrastTwinFollowsTheHead)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    TmTest::Engine(3);
    const int w = 48, h = 10;
    auto record = [&](float strength)
    {
        auto p = TmTest::Record(3);
        p->p[0][0] = 1.0f;
        p->p[1][0] = strength;
        p->previewscalingfactor = 0.01f; // radius 5, no mask blur
        p->gpu_loopstep_mulitplier = 100.0f;
        p->width = w, p->height = h;
        TmTest::Curve(p.get(), 2, {1, 1, 1, 1, 1, 1});
        const float* k = p->p[2];
        MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11],
                              p.get());
        MP_CalcDiscKernel(MP_LocalContrastRadiusOf(p.get()).r, p.get());
        return p;
    };
    auto at = [&](const Image& img, int x, int y)
    { return int(img[(static_cast<std::size_t>(y) * w + x) * 3]); };

    Image checks = TmTest::Uniform(w, h, 32768, 32768, 32768);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            if ((x + y) % 2)
                std::fill_n(&checks[(static_cast<std::size_t>(y) * w + x) * 3], 3, std::uint16_t(655));
    auto p = record(0.25f);
    Image cpu(checks.size());
    ASSERT_EQ(MP_calcPixelLocalContrast(w, h, checks.data(), cpu.data(), 6, 6, p.get()), 0);
    const Image gpu = RunKernel(d, "MP_calcPixelLocalContrast", w, h, checks, p.get());
    for (int y = 1; y < h - 1; ++y)
    {
        for (int x = w / 2 + 2; x < w - 1; ++x)
        {
            const int v = at(checks, x, y);
            EXPECT_LT(at(cpu, x, y), v) << x << "," << y;
            EXPECT_NEAR(at(cpu, x, y), at(gpu, x, y), v * 0.0003 + 2) << x << "," << y;
        }
        EXPECT_EQ(at(cpu, 3, y), 32768);
        EXPECT_NEAR(at(gpu, 3, y), 32768 * 0.998, 2);
    }

    Image edge = TmTest::Uniform(w, h, 19660, 19660, 19660);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            std::fill_n(&edge[(static_cast<std::size_t>(y) * w + x) * 3], 3, std::uint16_t(39321));
    p = record(0.5f);
    ASSERT_EQ(MP_calcPixelLocalContrast(w, h, edge.data(), cpu.data(), 6, 6, p.get()), 0);
    const Image twin = RunKernel(d, "MP_calcPixelLocalContrast", w, h, edge, p.get());
    for (int x : {w / 2 - 1, w / 2})
    {
        const int v = at(edge, x, 5), c = at(cpu, x, 5) - v, g = at(twin, x, 5) - v;
        EXPECT_GT(std::abs(g), 300) << x;
        EXPECT_GT(std::abs(c), std::abs(g)) << x;
        EXPECT_EQ(c > 0, g > 0) << x;
        EXPECT_EQ(c > 0, x >= w / 2) << x;
    }
}

// The non-local-means twins weigh every candidate by exp(-d^2 / h^2) at its exact patch distance d,
// where the heads read the weight at trunc(65535 d) from a table. One table step moves a weight by
// up to e = 0.86 / (65535 h) (the steepest slope of the curve), and the mean by e times the
// spread of the samples it averages over: the tolerance is 1 + 4000 e levels (41 for the luminance
// twins at strength 0.12, 15 per channel, 4 and 2 at strength 0.5), which a wrong window or patch
// exceeds by far. The curve of the header's coefficients against the head's table stays within it.
TEST(KernelSource, NonLocalMeansTwinsMatchTheirHeads)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    constexpr int w = 40, h = 32;
    Image src(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t s = 99;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                s = s * 1664525u + 1013904223u;
                src[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint16_t>(
                    20000 + 150 * x + 5000 * c + static_cast<int>((s >> 16) % 7000));
            }
    const struct
    {
        const char* name;
        Head head;
        float quality;
        int curveBlock;
        float curveTop;
    } cases[] = {
        {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, 0.0f, 2, 1.0f},
        {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, 1.0f, 2, 0.6f},
        {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, 0.3f, 2, 1.0f},
        {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD, 0.35f, 2, 1.0f},
        {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, 0.6f, 3, 0.6f},
        {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, 0.5f, 2, 1.0f},
        {"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD, 0.0f, 2, 0.6f},
        {"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD, 19.0f / 49, 2, 1.0f},
    };
    for (float strength : {0.12f, 0.5f})
        for (const auto& c : cases)
        {
            auto p = std::make_unique<Params>();
            p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
            p->previewscalingfactor = 1.0f;
            p->p[0][0] = strength;
            p->p[1][0] = c.quality;
            float* k = p->p[c.curveBlock];
            for (int i = 0; i < 6; ++i)
                k[2 * i] = 0.2f * i, k[2 * i + 1] = i < 3 ? 1.0f : c.curveTop;
            p->p[c.curveBlock + 1][1] = 100.0f;
            p->width = w, p->height = h;
            MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11],
                                  p.get());
            auto q = std::make_unique<Params>(*p);
            Image cpu(src.size());
            MP_SetThreadCount(2);
            ASSERT_EQ(c.head(w, h, src.data(), cpu.data(), 6, 6, q.get()), 0) << c.name;
            const Image gpu = RunKernel(d, c.name, w, h, src, p.get());
            int worst = 0;
            for (std::size_t i = 0; i < src.size(); ++i)
                worst = std::max(worst, std::abs(int(cpu[i]) - int(gpu[i])));
            const bool perChannel = std::string(c.name).find("Lum") == std::string::npos;
            const float hh = strength * strength * (perChannel ? 0.27f : 0.09f) + 0.000001f;
            EXPECT_LE(worst, 1 + static_cast<int>(4000.0f * 0.86f / (65535.0f * hh)))
                << c.name << " quality " << c.quality << " strength " << strength;
            EXPECT_GT(TmTest::MaxDifference(cpu, src), 200) << c.name;
        }
}

// The sharpening twins. Flat pictures, and noisy ones at strength 0 (no candidate matches but the
// pixel itself), agree within one step. Otherwise the twins differ from the heads as documented:
// h = 0.2 p^2 in all four (heads 0.09 for luminance, 0.27 per channel) and the push c0 + (c0 -
// mean) (the luminance heads 1.2 times it). A head whose strength is scaled to the twin's h and
// whose curve passes 1 / 1.2 of its push gives the twin's picture within the table-step tolerance
// of the de-noise twins, doubled for the push.
TEST(KernelSource, NonLocalMeansSharpenTwinsAndTheirDocumentedDifferences)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    constexpr int w = 36, h = 28;
    Image noisy(static_cast<std::size_t>(w) * h * 3);
    std::uint32_t s = 7;
    for (std::size_t i = 0; i < noisy.size(); ++i)
    {
        s = s * 1664525u + 1013904223u;
        noisy[i] = static_cast<std::uint16_t>(20000 + 150 * ((i / 3) % w) + 5000 * (i % 3) +
                                              static_cast<int>((s >> 16) % 7000));
    }
    const Image flat = TmTest::Uniform(w, h, 12000, 30000, 52000);
    const struct
    {
        const char* name;
        Head head;
        float quality;
        float ch;     // the head's h factor
        float amount; // the head's push
    } cases[] = {
        {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen, 0.0f, 0.09f, 1.2f},
        {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen, 1.0f, 0.09f, 1.2f},
        {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen, 0.2f, 0.09f, 1.2f},
        {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen, 0.3f, 0.09f, 1.2f},
        {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen, 0.5f, 0.27f, 1.0f},
    };
    auto record = [&](float strength, float quality, float curve)
    {
        auto p = std::make_unique<Params>();
        p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
        p->previewscalingfactor = 1.0f;
        p->p[0][0] = strength;
        p->p[1][0] = quality;
        float* k = p->p[2];
        for (int i = 0; i < 6; ++i)
            k[2 * i] = 0.2f * i, k[2 * i + 1] = curve;
        p->p[3][1] = 100.0f;
        p->width = w, p->height = h;
        MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11],
                              p.get());
        return p;
    };
    auto cpu = [&](Head head, const Image& src, Params* p)
    {
        Image out(src.size());
        MP_SetThreadCount(2);
        EXPECT_EQ(head(w, h, src.data(), out.data(), 6, 6, p), 0);
        return out;
    };
    for (const auto& c : cases)
    {
        auto p = record(0.6f, c.quality, 1.0f);
        EXPECT_LE(TmTest::MaxDifference(RunKernel(d, c.name, w, h, flat, p.get()), flat), 1) << c.name;
        auto zero = record(0.0f, c.quality, 1.0f);
        EXPECT_LE(TmTest::MaxDifference(RunKernel(d, c.name, w, h, noisy, zero.get()),
                                        cpu(c.head, noisy, zero.get())),
                  1)
            << c.name;

        const float strength = 0.4f;
        const Image gpu = RunKernel(d, c.name, w, h, noisy, record(strength, c.quality, 1.0f).get());
        auto mapped = record(strength * std::sqrt(0.2f / c.ch), c.quality, 1.0f / c.amount);
        const Image host = cpu(c.head, noisy, mapped.get());
        const float hh = strength * strength * 0.2f + 0.000001f;
        const int mappedDifference = TmTest::MaxDifference(host, gpu);
        EXPECT_LE(mappedDifference, 2 * (1 + static_cast<int>(4000.0f * 0.86f / (65535.0f * hh)))) << c.name;
        // Unmapped, the documented differences show.
        EXPECT_GT(TmTest::MaxDifference(cpu(c.head, noisy, record(strength, c.quality, 1.0f).get()), gpu),
                  2 * mappedDifference + 4)
            << c.name;
        EXPECT_GT(TmTest::MaxDifference(gpu, noisy), 500) << c.name;
    }
}

// The edge-preserving twins against their heads. A uniform picture comes out within one step
// (ColorContrast: two, its lambda is the float luminance where the fast head reads the 16-bit
// plane). Elsewhere the twins weigh a neighbour by exp(-d^2 / k^2) where the heads weigh
// exp(-d^2 / (2 k^2)), and take float luminances where the heads take the 16-bit plane: the
// narrower Gaussian moves the mean (and with it the pushes of the glare, contour and contrast
// members) where the window holds a ramp or an edge, by up to 400 of 65535 (local contour, whose
// push grows with the square of the channel: 1,500 where the panorama wrap meets the far edge).
// Each tolerance bounds that shift and stays well below what the effect itself moves the picture
// (8,000 and more).
TEST(KernelSource, EdgePreservingTwinsFollowTheirHeads)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    TmTest::Engine(3);
    const int w = 40, h = 30;
    Image edges(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* px = &edges[(static_cast<std::size_t>(y) * w + x) * 3];
            px[0] = static_cast<std::uint16_t>(9000 + 900 * x);
            px[1] = static_cast<std::uint16_t>(48000 - 1100 * y);
            px[2] = x < w / 2 ? 14000 : 40000;
        }
    const struct
    {
        const char* name;
        TmTest::Head head;
        float radius; // slider
        int radiusPixels;
        float s;
        int layerBlock;
        int edgeTolerance;
    } twins[] = {{"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance, 0.1f, 5, 0.7f, 3, 500},
                 {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, 0.012f, 6, 0.7f, 3, 500},
                 {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, 0.012f, 6, 0.8f, 4, 500},
                 {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, 0.012f, 6, 0.6f, 3, 600},
                 {"MP_calcPixelLocalContour", MP_calcPixelLocalContour, 0.012f, 6, 0.9f, 3, 2000},
                 {"MP_calcPixelColorContrast", MP_calcPixelColorContrast, 0.012f, 6, 0.5f, 3, 500}};
    for (const auto& t : twins)
        for (bool uniform : {true, false})
            for (int panorama : {0, 1})
            {
                auto p = TmTest::Record(t.layerBlock);
                p->p[0][0] = t.radius;
                p->p[1][0] = t.s;
                if (t.layerBlock == 4)
                    p->p[2][0] = 0.5f, p->p[3][0] = 1.0f; // ChannelSmooth's green and blue
                else
                {
                    TmTest::Curve(p.get(), 2, {1, 1, 0.9f, 0.8f, 0.9f, 1});
                    const float* k = p->p[2];
                    MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                                          k[11], p.get());
                }
                p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier = 100.0f;
                p->width = w, p->height = h;
                p->panoramamode = panorama;
                MP_UI_SetPanoramaMode(panorama);
                MP_CalcDiscKernel(t.radiusPixels, p.get());
                const Image src = uniform ? TmTest::Uniform(w, h, 20000, 30000, 40000) : edges;
                Image cpu(src.size());
                ASSERT_EQ(t.head(w, h, src.data(), cpu.data(), 6, 6, p.get()), MP_SUCCESS);
                const Image gpu = RunKernel(d, t.name, w, h, src, p.get());
                const bool contrast = std::string(t.name) == "MP_calcPixelColorContrast";
                const int tolerance = uniform ? (contrast ? 2 : 1) : t.edgeTolerance;
                EXPECT_LE(TmTest::MaxDifference(cpu, gpu), tolerance)
                    << t.name << " uniform " << uniform << " panorama " << panorama;
                if (!uniform)
                {
                    EXPECT_GT(TmTest::MaxDifference(cpu, src), 2 * tolerance) << t.name;
                }
            }
    MP_UI_SetPanoramaMode(0);
}

namespace
{
// The glare's record for a radius in pixels, with its curve at full effect in the middle tones.
std::unique_ptr<Params> GlareRecord(int radius, float strength, int panorama, int w, int h)
{
    auto p = TmTest::Record(3);
    p->p[0][0] = static_cast<float>(radius) / 500.0f;
    p->p[1][0] = strength;
    TmTest::Curve(p.get(), 2, {1, 1, 1, 1, 1, 1});
    const float* k = p->p[2];
    MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11], p.get());
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier = 100.0f;
    p->width = w, p->height = h;
    p->panoramamode = panorama;
    MP_UI_SetPanoramaMode(panorama);
    MP_CalcDiscKernel(radius, p.get());
    return p;
}
} // namespace

// The glare twin on uniform pictures: the float weighted mean differs from the colour by a residue
// far below a level, which the power below 1 (strength 1: the square root) would blow up to
// levels; as on the host it pushes nothing, and both paths give the same picture. The narrow
// picture in panorama mode wraps its window round and round.
TEST(KernelSource, GlareTwinKeepsUniformPicturesLikeTheHead)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    TmTest::Engine(3);
    const struct
    {
        int w, h;
        int radius;
        int panorama;
        std::uint16_t r, g, b;
    } cases[] = {{4, 6, 20, 1, 30000, 30000, 30000},
                 {4, 6, 20, 0, 30000, 30000, 30000},
                 {40, 30, 20, 1, 20000, 30000, 40000},
                 {40, 30, 6, 0, 65535, 1, 47111},
                 {17, 9, 12, 1, 12345, 54321, 777}};
    for (const auto& c : cases)
        for (float strength : {0.6f, 1.0f})
        {
            auto p = GlareRecord(c.radius, strength, c.panorama, c.w, c.h);
            const Image src = TmTest::Uniform(c.w, c.h, c.r, c.g, c.b);
            Image cpu(src.size());
            ASSERT_EQ(MP_calcPixelVeilingGlare(c.w, c.h, src.data(), cpu.data(), 6, 6, p.get()), MP_SUCCESS);
            const Image gpu = RunKernel(d, "MP_calcPixelVeilingGlare", c.w, c.h, src, p.get());
            EXPECT_EQ(TmTest::MaxDifference(cpu, gpu), 0)
                << c.w << "x" << c.h << " panorama " << c.panorama << " strength " << strength;
            EXPECT_EQ(TmTest::MaxDifference(cpu, src), 0) << c.w << "x" << c.h << " strength " << strength;
        }
    MP_UI_SetPanoramaMode(0);
}

// On a photo the twin still weighs by its narrower Gaussian and float luminances (see above), so
// its mean, and with it the push, differs where the window holds edges: on the cat photo of the
// test-photo package (451 x 300) by up to 990 levels at radius 6 and 1,135 at radius 20, with or
// without the panorama wrap, where the effect itself moves the picture by 15,700 and 20,400.
// 1,200 allowed, and the effect at least ten times that.
TEST(KernelSource, GlareTwinStaysNearTheHeadOnAPhoto)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    int w = 0, h = 0;
    const Image photo = Photo("chelsea.png", w, h);
    ASSERT_FALSE(photo.empty()) << "the test photos of python3-skimage are needed";
    TmTest::Engine(3);
    for (int radius : {6, 20})
        for (int panorama : {0, 1})
        {
            auto p = GlareRecord(radius, 0.6f, panorama, w, h);
            Image cpu(photo.size());
            ASSERT_EQ(MP_calcPixelVeilingGlare(w, h, photo.data(), cpu.data(), 6, 6, p.get()), MP_SUCCESS);
            const Image gpu = RunKernel(d, "MP_calcPixelVeilingGlare", w, h, photo, p.get());
            const int apart = TmTest::MaxDifference(cpu, gpu);
            EXPECT_LE(apart, 1200) << "radius " << radius << " panorama " << panorama;
            EXPECT_GT(TmTest::MaxDifference(cpu, photo), 10 * apart) << "radius " << radius;
        }
    MP_UI_SetPanoramaMode(0);
}

// The oil colours' twin (built, though the manager leaves it out of the program) takes the same
// disc, counts and means as the head; only the float conversion of the device's store and blend
// may differ, by a level. Outside panorama mode, at loop steps 1 and 2, plain and blended.
TEST(KernelSource, OilpaintTwinFollowsTheHead)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    const int w = 41, h = 23;
    Image src = TmTest::Noise(w, h, 17);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[TmTest::PixelAt(w, x, y) + c] = static_cast<std::uint16_t>(
                    (x < w / 2 ? 8000 : 45000) + src[TmTest::PixelAt(w, x, y) + c] % 6000);
    TmTest::Engine(3);
    for (int loopstep : {1, 2})
        for (bool blend : {false, true})
        {
            auto p = TmTest::Record(1);
            p->p[0][0] = 4.05f / 500.0f;
            p->loopstep = loopstep;
            p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier = 100.0f;
            p->width = w, p->height = h;
            if (blend) p->p[1][0] = 3.0f, p->p[1][1] = 70.0f;
            MP_CalcDiscKernel(4, p.get());
            Image cpu(src.size());
            ASSERT_EQ(MP_calcPixelOilpaint(w, h, src.data(), cpu.data(), 6, 6, p.get()), MP_SUCCESS);
            const Image gpu = RunKernel(d, "MP_calcPixelOilpaint", w, h, src, p.get());
            EXPECT_LE(TmTest::MaxDifference(cpu, gpu), 1) << loopstep << " " << blend;
            EXPECT_GT(TmTest::MaxDifference(cpu, src), 1000) << loopstep << " " << blend;
        }
}

// The chroma balance twin computes the tone step exactly where the head reads its table at the
// truncated channel (near white the curve rises by about 2 levels a level, times the rescale),
// takes its masking curve from the spline coefficients and does not hold the mixed colour at 1:
// up to 2 levels apart (3 allowed), in the plain form and with blend mode and opacity. Black stays black on
// the device too (no tone sum to divide by), white stays white.
TEST(KernelSource, BalanceChromaTwinMatchesTheHead)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    constexpr int w = 64, h = 24;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint16_t>((i * 577 + (i % 3) * 20000) % 65536);
    for (int c = 0; c < 3; ++c)
        src[c] = 0, src[3 + c] = 65535, src[6 + c] = 1500; // black, white, a dark grey
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 0.9f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};
    for (bool blend : {false, true})
        for (float strength : {0.0f, 0.5f, 1.0f})
            for (float iterations : {0.0f, 0.5f, 1.0f})
            {
                auto p = std::make_unique<Params>();
                p->lumr = 0.3f, p->lumg = 0.59f, p->lumb = 0.11f;
                p->p[0][0] = strength;
                p->p[1][0] = iterations;
                std::copy(curve, curve + 12, p->p[2]);
                p->p[3][0] = blend ? 3.0f : 0.0f;
                p->p[3][1] = blend ? 80.0f : 100.0f;
                p->width = w, p->height = h;
                MP_SplineCoefficients(curve[0], curve[2], curve[4], curve[6], curve[8], curve[10], curve[1],
                                      curve[3], curve[5], curve[7], curve[9], curve[11], p.get());
                const Image gpu = RunKernel(d, "MP_calcPixelBalanceChroma", w, h, src, p.get());
                Image cpu(src.size());
                ASSERT_EQ(MP_calcPixelBalanceChroma(w, h, src.data(), cpu.data(), 6, 6, p.get()), 0);
                EXPECT_LE(TmTest::MaxDifference(cpu, gpu), 3)
                    << strength << " " << iterations << " " << blend;
                EXPECT_NE(cpu, src);
                EXPECT_EQ(gpu[0] + gpu[1] + gpu[2], 0);
                EXPECT_GE(std::min({gpu[3], gpu[4], gpu[5]}), 65534);
            }
}

// The rotation kernel takes sine and cosine directly where the head reads its table, whose index
// is truncated to 2 pi / 65536 and whose period is 65,535 entries: a sample of radius r moves by
// up to about 2 r 2 pi / 65535 pixels (r at most 20 here: under 0.004), on a picture rising 250
// levels a pixel at most 1 level; with the 14-bit weights of the head's sampler against float
// weights, within 3. The zoom keeps every sample inside, where both agree on the inside test.
TEST(KernelSource, RotateKernelFollowsTheHead)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    const int w = 64, h = 48;
    Image src(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[TmTest::PixelAt(w, x, y) + c] =
                    static_cast<std::uint16_t>(8000 + 200 * x + 150 * y + 3000 * c);
    TmTest::Engine(3);
    for (bool blend : {false, true})
    {
        auto p = TmTest::Record(4);
        p->p[0][0] = 0.43f;
        p->p[1][0] = 0.46f;
        p->p[2][0] = 1.0f;
        p->p[3][0] = 0.5f, p->p[3][1] = 0.5f;
        p->width = w, p->height = h;
        if (blend) p->p[4][0] = 3.0f, p->p[4][1] = 70.0f;
        Image cpu(src.size());
        ASSERT_EQ(MP_calcPixelRotate(w, h, src.data(), cpu.data(), 6, 6, p.get()), MP_SUCCESS);
        const Image gpu = RunKernel(d, "MP_calcPixelRotate", w, h, src, p.get());
        EXPECT_LE(TmTest::MaxDifference(cpu, gpu), 3) << blend;
        EXPECT_GT(TmTest::MaxDifference(cpu, src), 1000) << blend;
    }
}

// The three enhancers against their heads. Neutral cases (detail 0, a colour far from the target,
// a flat picture) agree within a level. On a texture the weights differ by design: the device
// rounds its float luminance to a level where the head's plane comes from integer weights, and
// computes the radial and range weights and the shaping where the head reads tables. The detail
// and colour twins stay within a few levels; the painterly one, whose small exponent (about 0.25)
// magnifies a level's difference in the local mean, within 250 (0.4 % of full scale). Each bound
// stays far below what the effect moves the picture (over 6000 levels).
TEST(KernelSource, EnhancerTwinsFollowTheirHeads)
{
    Device& d = TheDevice();
    ASSERT_NE(d.program, nullptr) << d.log;
    TmTest::Engine(3);
    const int w = 40, h = 32;
    // Left a grey texture, right a blue one: far from a grey target colour.
    Image texture(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* px = &texture[(static_cast<std::size_t>(y) * w + x) * 3];
            const int v = 20000 + ((x * 7 + y * 13) % 9) * 3000 + ((x / 4 + y / 4) % 2) * 12000;
            px[0] = px[1] = static_cast<std::uint16_t>(x < w / 2 ? v : v / 4);
            px[2] = static_cast<std::uint16_t>(x < w / 2 ? v : 60000);
        }
    const Image flat = TmTest::Uniform(w, h, 20000, 30000, 40000);
    struct Case
    {
        const char* name;
        Head head;
        int layerBlock;
        float amount; // p[1][0]
        const Image* src;
        int tolerance;
        bool moves; // the head changes the picture by more than 3 x the tolerance
    };
    const Case cases[] = {
        {"MP_calcPixelEnhance", MP_calcPixelEnhance, 4, 0.0f, &texture, 1, false},
        {"MP_calcPixelEnhance", MP_calcPixelEnhance, 4, 1.0f, &flat, 1, false},
        {"MP_calcPixelEnhance", MP_calcPixelEnhance, 4, 1.0f, &texture, 8, true},
        {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance, 4, 0.5f, &flat, 1, false},
        {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance, 4, 0.5f, &texture, 4, true},
        {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance, 2, 0.5f, &flat, 1, false},
        {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance, 2, 0.5f, &texture, 250, true},
    };
    for (const Case& c : cases)
        for (bool panorama : {false, true})
        {
            auto p = TmTest::Record(c.layerBlock);
            p->p[0][0] = 0.01f;
            p->p[1][0] = c.amount;
            p->p[2][0] = 0.5f;
            if (c.head == MP_calcPixelColorEnhance)
                p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f;
            else if (c.head == MP_calcPixelEnhance)
            {
                float* k = p->p[3];
                for (int i = 0; i < 6; ++i)
                    k[2 * i] = 0.2f * i, k[2 * i + 1] = 1.0f;
                MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                                      k[11], p.get());
            }
            p->gpu_loopstep_mulitplier = 100.0f;
            p->panoramamode = panorama ? 1 : 0;
            p->width = w;
            p->height = h;
            MP_CalcDiscKernel(5, p.get());
            const Image& src = *c.src;
            const Image gpu = RunKernel(d, c.name, w, h, src, p.get());
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            Image cpu(src.size());
            auto q = std::make_unique<Params>(*p);
            ASSERT_EQ(c.head(w, h, src.data(), cpu.data(), 6, 6, q.get()), 0) << c.name;
            MP_UI_SetPanoramaMode(0);
            const int worst = TmTest::MaxDifference(cpu, gpu);
            EXPECT_LE(worst, c.tolerance)
                << c.name << " amount " << c.amount << (panorama ? " panorama" : "");
            if (c.moves)
            {
                EXPECT_GT(TmTest::MaxDifference(cpu, src), 3 * c.tolerance) << c.name;
            }
            if (c.head == MP_calcPixelColorEnhance)
                // The blue half lies far from the grey target: both leave it alone.
                for (int y = 0; y < h; ++y)
                    for (int x = w / 2; x < w; ++x)
                        for (int ch = 0; ch < 3; ++ch)
                        {
                            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3 + ch;
                            ASSERT_EQ(gpu[i], src[i]) << x << " " << y;
                            ASSERT_EQ(cpu[i], src[i]) << x << " " << y;
                        }
        }
}
