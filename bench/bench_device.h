#pragma once

// One kernel of the compiled-in kernel source on the first OpenCL CPU device (POCL), for the
// benchmarks of device twins: built with the feature switches and without the exclusions of the
// shipped program, so twins the program leaves out run too.

#include "engine/core/params.h"
#include "engine/core/spline.h"
#include "engine/opencl/openclapi.h"

#include <QFile>
#include <QLibrary>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

inline void BenchRegisterKernelSource()
{
    Q_INIT_RESOURCE(kernels);
}

namespace Bench
{
class KernelDevice
{
public:
    explicit KernelDevice(const char* kernelName)
    {
        // The resolver reports every entry point; the benchmark's output stays its own.
        std::fflush(stdout);
        const int saved = dup(1), null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1);
        const bool resolved = OpenCLResolve(m_library, m_cl);
        std::fflush(stdout);
        if (saved >= 0) dup2(saved, 1);
        for (int fd : {saved, null})
            if (fd >= 0) close(fd);
        cl_platform_id platform = nullptr;
        cl_device_id device = nullptr;
        if (!resolved || m_cl.clGetPlatformIDs(1, &platform, nullptr) != CL_SUCCESS ||
            m_cl.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr) != CL_SUCCESS)
            return;
        cl_int status = 0;
        m_context = m_cl.clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status);
        m_queue = m_cl.clCreateCommandQueue(m_context, device, 0, &status);
        BenchRegisterKernelSource();
        QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray text =
            "#define FEATURE_FILTERLIST_LAYEREFFECT\n#define FEATURE_FILTERLIST_GEOMETRY\n" + file.readAll();
        const char* source = text.constData();
        cl_program program = m_cl.clCreateProgramWithSource(m_context, 1, &source, nullptr, &status);
        if (m_cl.clBuildProgram(program, 1, &device, "-cl-mad-enable", nullptr, nullptr) != CL_SUCCESS)
            return;
        m_kernel = m_cl.clCreateKernel(program, kernelName, &status);
        if (status != CL_SUCCESS) m_kernel = nullptr;
    }

    // Uploads the picture and the record (a width x height RGB48 run); false without a device.
    bool Prepare(int width, int height, const std::vector<std::uint16_t>& source, const Params* p)
    {
        if (!m_kernel) return false;
        Release();
        m_width = width;
        m_height = height;
        m_bytes = source.size() * 2;
        cl_int status = 0;
        m_buffers[0] = m_cl.clCreateBuffer(m_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, m_bytes,
                                           const_cast<std::uint16_t*>(source.data()), &status);
        m_buffers[1] = m_cl.clCreateBuffer(m_context, CL_MEM_WRITE_ONLY, m_bytes, nullptr, &status);
        m_buffers[2] = m_cl.clCreateBuffer(m_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(Params),
                                           const_cast<Params*>(p), &status);
        const cl_uint w = width, h = height;
        m_cl.clSetKernelArg(m_kernel, 0, sizeof(w), &w);
        m_cl.clSetKernelArg(m_kernel, 1, sizeof(h), &h);
        for (cl_uint i = 0; i < 3; ++i)
            m_cl.clSetKernelArg(m_kernel, i + 2, sizeof(cl_mem), &m_buffers[i]);
        return status == CL_SUCCESS;
    }

    // Uploads the picture again (with `upload`), runs the kernel and downloads the result.
    void Run(const std::vector<std::uint16_t>& source, std::vector<std::uint16_t>& out, bool upload)
    {
        if (upload)
            m_cl.clEnqueueWriteBuffer(m_queue, m_buffers[0], CL_TRUE, 0, m_bytes, source.data(), 0, nullptr,
                                      nullptr);
        const std::size_t global[2] = {static_cast<std::size_t>(m_width), static_cast<std::size_t>(m_height)};
        m_cl.clEnqueueNDRangeKernel(m_queue, m_kernel, 2, nullptr, global, nullptr, 0, nullptr, nullptr);
        m_cl.clEnqueueReadBuffer(m_queue, m_buffers[1], CL_TRUE, 0, out.size() * 2, out.data(), 0, nullptr,
                                 nullptr);
    }

    // The timed loop of a twin whose picture stays on the device: the spline coefficients of curve
    // block `curveBlock` and the size into the record, the upload, then per iteration a run and the
    // download into `out`.
    void Time(benchmark::State& state, int width, int height, const std::vector<std::uint16_t>& source,
              std::vector<std::uint16_t>& out, Params* p, int curveBlock)
    {
        const float* k = p->p[curveBlock];
        MP_SplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11], p);
        p->width = width, p->height = height;
        if (!Prepare(width, height, source, p))
        {
            state.SkipWithError("no OpenCL CPU device");
            return;
        }
        for (auto _ : state)
        {
            Run(source, out, false);
            benchmark::DoNotOptimize(out.data());
        }
    }

    // The timed loop of a twin run as the manager runs it: per iteration the upload, the run and
    // the download into `out`.
    void TimeWithUpload(benchmark::State& state, int width, int height,
                        const std::vector<std::uint16_t>& source, std::vector<std::uint16_t>& out, Params* p)
    {
        if (!Prepare(width, height, source, p))
        {
            state.SkipWithError("no OpenCL CPU device");
            return;
        }
        for (auto _ : state)
        {
            Run(source, out, true);
            benchmark::DoNotOptimize(out.data());
        }
    }

private:
    void Release()
    {
        for (cl_mem& m : m_buffers)
            if (m)
            {
                m_cl.clReleaseMemObject(m);
                m = nullptr;
            }
    }

    QLibrary m_library{QStringLiteral("libOpenCL.so.1")};
    OpenCLApi m_cl;
    cl_context m_context = nullptr;
    cl_command_queue m_queue = nullptr;
    cl_kernel m_kernel = nullptr;
    cl_mem m_buffers[3] = {};
    int m_width = 0;
    int m_height = 0;
    std::size_t m_bytes = 0;
};
} // namespace Bench
