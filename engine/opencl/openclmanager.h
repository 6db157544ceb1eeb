#pragma once

#include "engine/opencl/openclapi.h"

#include <QLibrary>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <cstdint>
#include <vector>

struct Params;

// Owns everything the engine does with OpenCL: the runtime library loaded at run time, the
// context, queue and program per device kind, the device buffers kept between chained runs and
// the console diagnostics. Every pixel operation runs through CalcPixel, which falls back to the
// CPU dispatcher whenever the device cannot deliver. Used from one thread, one run at a time.
class OpenCLManager
{
public:
    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // Loads the OpenCL runtime and resolves its entry points.
    bool LoadLibrary(const QString& fileName = QStringLiteral("libOpenCL.so.1"));
    // Probes the first device of the mode's kind (2 CPU, 3 GPU) and stores its usable allocation
    // size; 0 or -1.
    int setMaxMemAllocSize(int mode);
    // Creates the mode's context and queue and builds the program; 0 or -1.
    int init(int mode);
    void CalcPixelsPerKernelPack();

    // Force-CPU flags in kernel.ini of the per-user folder. ReadKernelIni is false when a new
    // speed check is due (no file, or every twentieth start).
    bool ReadKernelIni();
    void WriteKernelIni();
    void compareKernelSpeeds();
    bool IsCPUFaster(const char* name, int width, int height, std::uint16_t* source,
                     std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                     bool upload, bool download, double copyTime);
    // The decision of IsCPUFaster from its three timings.
    static bool CPUWins(double cpuMs, double copyMs, double deviceMs);

    bool checkErr(cl_int status, const char* name);
    bool checkBuildErr(cl_int status, const char* name, cl_device_id device, cl_program program);
    bool checkFuncPtr(void* entry, const char* name);
    void SetStatusText(const QString& text);
    QString GetStatusText() const;

    // Runs a named operation (see the engine's effect properties for the decisions); returns 0, the
    // CPU dispatcher's result, or MP_ABORTED when the abort switch was set before or during the run.
    int CalcPixel(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                  int sourceBpp, int destinationBpp, Params* params, int progressStep, float progressStart,
                  float progressSpan, bool upload, bool download);
    // The whole-image path with the same arguments.
    int RunKernel(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                  int sourceBpp, int destinationBpp, Params* params, int progressStep, float progressStart,
                  float progressSpan, bool upload, bool download);
    // Enqueues the kernel's ranges in packs of rows: 0, -6 on an OpenCL failure, or MP_ABORTED when
    // the abort switch stopped it.
    int EnqueueKernel(cl_kernel kernel, int firstRow, int width, int rows, int pack, cl_command_queue queue,
                      int progressStep, float progressStart, float progressSpan);
    float GetEffectQuality(const char* name) const;
    void CalcKernelRows(int radius, Params* params);

    bool IsLoaded() const { return m_loaded; }
    // Number of stripes the last striped run enqueued (0 for a whole-image or CPU run).
    int LastStripeCount() const { return m_lastStripes; }

private:
    cl_context& Context(int mode) { return mode == 2 ? m_cpuContext : m_gpuContext; }
    cl_command_queue& Queue(int mode) { return mode == 2 ? m_cpuQueue : m_gpuQueue; }
    cl_program& Program(int mode) { return mode == 2 ? m_cpuProgram : m_gpuProgram; }
    int ChooseMode(const char* name, double need);
    int RunStripes(const char* name, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params, int radius,
                   int progressStep, float progressStart, float progressSpan);
    int CpuFallback(const char* name, int width, int height, const std::uint16_t* source,
                    std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                    int progressStep, float progressStart, float progressSpan, int* radius);
    bool ReadDeviceInput(int mode, std::size_t bytes, std::vector<std::uint16_t>& host);
    void ReleaseKept();
    void ReleaseEvents(std::vector<cl_event>& events);
    void ReleaseUploadEvents();
    bool FirstDevice(int mode, cl_platform_id* platform, cl_device_id* device);

    cl_int m_lastError = 0;
    cl_context m_cpuContext = nullptr;
    cl_command_queue m_cpuQueue = nullptr;
    cl_program m_cpuProgram = nullptr;
    cl_context m_gpuContext = nullptr;
    cl_command_queue m_gpuQueue = nullptr;
    cl_program m_gpuProgram = nullptr;
    cl_mem m_kept[2] = {nullptr, nullptr};
    std::size_t m_keptBytes[2] = {0, 0};
    int m_keptMode = 0;
    bool m_deviceInputValid = false; // the kept input holds the chain's current image
    int m_inputIndex = 0;
    int m_outputIndex = 1;
    QVarLengthArray<cl_event, 256> m_uploadEvents;
    std::vector<cl_event> m_kernelEvents;
    QString m_statusText;
    QLibrary m_library;
    OpenCLApi m_api;
    bool m_loaded = false;
    char m_calcName[256] = {};
    char m_kernelName[256] = {};
    int m_lastStripes = 0;
};

// The program's one manager, created on first use (nullptr when it cannot be allocated).
OpenCLManager* GetOpenCLManager();
void ReleaseOpenCLManager();

// Work items one kernel launch may cover for an operation.
int MP_GetKernelPackSize(const char* name, const Params* params);
