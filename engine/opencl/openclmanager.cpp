/*
 * Runs pixel operations on an OpenCL device or, when that is impossible or slower, on the CPU.
 * LoadLibrary comes first, then setMaxMemAllocSize and init for a mode; after that CalcPixel picks
 * a mode through ChooseMode and sends the image whole to RunKernel or in overlapping stripes to
 * RunStripes. Both launch their kernels through EnqueueKernel and tie uploads, kernels and reads
 * together with shared event lists. RunKernel can keep two image buffers on the device, so that
 * consecutive steps form a chain without copies. Timings taken by compareKernelSpeeds set flags
 * that keep slow kernels on the CPU.
 */
#include "engine/opencl/openclmanager.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/effectprops.h"
#include "engine/core/kernels.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/core/spline.h"
#include "engine/core/workbuffers.h"
#include "helper/inifile.h"
#include "platform/userfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// Resources of a static library are registered by name from outside any namespace.
static void InitKernelResource()
{
    Q_INIT_RESOURCE(kernels);
}

namespace
{
OpenCLManager* g_OpenCLManager = nullptr;

// Result rows per stripe; RunStripes adds up to one radius of context rows above and below them.
constexpr int kStripe = MP_KERNELSTRIPE_HEIGHT;
// Params goes to the device as raw bytes, so a change to its layout must be matched by the kernels
// that read it as argument 4.
constexpr std::size_t kParamsBytes = sizeof(Params);
// Indexed with the calculation mode in CalcPixel's trace line, so the order has to follow the
// MP_CALCMODE values.
constexpr const char* kModeNames[] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};

// Diagnostic lines of the manager end in CR LF like every formatted engine line.
void Say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fputs("\r\n", stdout);
    // Flushed line by line: a trace line printed before a driver call is already out if that call
    // crashes the process.
    std::fflush(stdout);
}

void Underline()
{
    Say("%s", "_____________________________________________________________");
}

// Any mode other than OpenCL CPU yields the GPU type, even the plain CPU mode, so DeviceMode has
// to decide first whether the mode means a device at all.
cl_device_type DeviceType(int mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}

bool DeviceMode(int mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU;
}

// Feature switches, then the kernels left out of the built program.
const char* const kDefines[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL",
    "FEATURE_FILTERLIST_GEOMETRY",
    "CL_DISABLE_PixelTMfattal",
    "CL_DISABLE_PixelTMmeanlog",
    "CL_DISABLE_PixelTMmeanexp",
    "CL_DISABLE_PixelTMsigmoid",
    "CL_DISABLE_PixelTMmeandiff",
    "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMgradlum",
    "CL_DISABLE_PixelTMconstgradlum",
    "CL_DISABLE_PixelTMlummeangrad",
    "CL_DISABLE_PixelTMintense",
    "CL_DISABLE_PixelRadialBlur",
    "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelDirBlur",
    "CL_DISABLE_PixelRotate",
    "CL_DISABLE_PixelAddReflector",
    "CL_DISABLE_PixelWaxPaint",
    "CL_DISABLE_PixelLightTuner",
    "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelFocus",
    "CL_DISABLE_PixelUHDLumSharpen",
    "CL_DISABLE_PixelU2HDLumSharpen",
    "CL_DISABLE_PixelHDLumSharpen",
    "CL_DISABLE_PixelHDSharpen",
    "CL_DISABLE_PixelSharpen",
    "CL_DISABLE_PixelImageBloom",
    "CL_DISABLE_PixelSkySmooth",
    "CL_DISABLE_PixelColorSmooth",
    "CL_DISABLE_PixelDeNoiseFlatten",
    "CL_DISABLE_PixelDeNoiseColor",
    "CL_DISABLE_PixelDeNoiseBanding",
    "CL_DISABLE_PixelColorContrast",
    "CL_DISABLE_PixelLocalContour",
    "CL_DISABLE_PixelBalanceChroma",
    "CL_DISABLE_PixelLocalContrast",
    "CL_DISABLE_PixelVeilingGlare",
    "CL_DISABLE_PixelImageSmooth",
    "CL_DISABLE_PixelChannelSmooth",
    "CL_DISABLE_PixelColorPencilPaint",
    "CL_DISABLE_PixelComicPaint",
    "CL_DISABLE_PixelChromaticAberration",
    "CL_DISABLE_PixelColorIntensity",
    "CL_DISABLE_PixelLocalWhitebalance",
    "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelDeNoiseLumIterHD",
    "CL_DISABLE_PixelDeNoiseMedian",
    "CL_DISABLE_PixelDeNoiseLumUHD",
    "CL_DISABLE_PixelDeNoiseLumU2HD",
    "CL_DISABLE_PixelDeNoiseHD",
    "CL_DISABLE_PixelDeNoiseUHD",
    "CL_DISABLE_PixelDeNoiseU2HD",
    "CL_DISABLE_PixelOilpaint",
    "CL_DISABLE_PixelArtworkEnhance",
    "CL_DISABLE_PixelColorEnhance",
    "CL_DISABLE_PixelEnhance",
};
// Adding or removing a name above must be accompanied by a change of this number, or the build
// stops.
static_assert(std::size(kDefines) == 60);

QString KernelIniPath()
{
    return Platform::UserFolder() + QStringLiteral("/kernel.ini");
}

// A null name becomes an empty string and a name longer than 255 characters is cut. strncpy writes
// no terminator when it fills the buffer, hence the explicit last byte.
void CopyName(char (&buffer)[256], const char* name)
{
    std::strncpy(buffer, name ? name : "", sizeof(buffer) - 1);
    buffer[sizeof(buffer) - 1] = '\0';
}
} // namespace

OpenCLManager::OpenCLManager()
{
    m_kernelEvents.reserve(1024);
}

// Buffers and events go before the queues and contexts they belong to. Handles are tested one by
// one because init may have run for one device type, for both or for none, and without a loaded
// library there is no function to call.
OpenCLManager::~OpenCLManager()
{
    ReleaseKept();
    ReleaseUploadEvents();
    ReleaseEvents(m_kernelEvents);
    if (m_loaded)
    {
        if (m_cpuProgram) checkErr(m_api.clReleaseProgram(m_cpuProgram), "clReleaseProgram");
        if (m_cpuQueue) checkErr(m_api.clReleaseCommandQueue(m_cpuQueue), "clReleaseCommandQueue");
        if (m_cpuContext) checkErr(m_api.clReleaseContext(m_cpuContext), "clReleaseContext");
        if (m_gpuProgram) checkErr(m_api.clReleaseProgram(m_gpuProgram), "clReleaseProgram");
        if (m_gpuQueue) checkErr(m_api.clReleaseCommandQueue(m_gpuQueue), "clReleaseCommandQueue");
        if (m_gpuContext) checkErr(m_api.clReleaseContext(m_gpuContext), "clReleaseContext2");
    }
    // The runtime keeps threads of its own; unloading it under them is not safe.
}

// m_loaded becomes true once all required entry points are resolved. While it is false,
// setMaxMemAllocSize and init return -1 and ChooseMode falls back to the CPU, which keeps the null
// entries of the table from being called.
bool OpenCLManager::LoadLibrary(const QString& fileName)
{
    m_library.setFileName(fileName);
    if (!m_library.load())
    {
        Say("OpenCL.dll could not be loaded");
        return false;
    }
    Say("OpenCL.dll loaded");
    m_loaded = OpenCLResolve(m_library, m_api);
    return m_loaded;
}

// Keeps the status in m_lastError, success included, so a later good call overwrites an earlier
// error. Callers also pass -1 for failures that have no OpenCL status of their own.
bool OpenCLManager::checkErr(cl_int status, const char* name)
{
    m_lastError = status;
    if (status == CL_SUCCESS) return true;
    Say("ERROR checkErr: %s (%d)", name, status);
    return false;
}

// Works like checkErr but adds the compiler's log on failure. The log is fetched in two calls, the
// first asking for its size and the second for the text.
bool OpenCLManager::checkBuildErr(cl_int status, const char* name, cl_device_id device, cl_program program)
{
    m_lastError = status;
    if (status == CL_SUCCESS) return true;
    Say("ERROR checkBuildErr: %s (%d)", name, status);
    std::size_t size = 0;
    if (program &&
        m_api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS)
    {
        // One byte more than the reported size keeps the text terminated for the %s below.
        std::vector<char> log(size + 1, '\0');
        m_api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
        Say("%s", log.data());
    }
    return false;
}

bool OpenCLManager::checkFuncPtr(void* entry, const char* name)
{
    Say("%s checkFuncPtr: %s %p", entry ? "SUCCESS" : "ERROR", name, entry);
    return entry != nullptr;
}

void OpenCLManager::SetStatusText(const QString& text)
{
    m_statusText = text;
}
QString OpenCLManager::GetStatusText() const
{
    return m_statusText;
}

// Takes the first device of the wanted type on the first platform; devices on further platforms
// are not considered. setMaxMemAllocSize and init choose in the same way, and the three have to
// agree, since the limits, the context and the work sizes must describe one device.
bool OpenCLManager::FirstDevice(int mode, cl_platform_id* platform, cl_device_id* device)
{
    cl_platform_id platforms[2] = {};
    cl_uint count = 0;
    if (!checkErr(m_api.clGetPlatformIDs(2, platforms, &count), "clGetPlatformIDs, num_entries") ||
        count == 0)
        return false;
    cl_device_id devices[2] = {};
    cl_uint devCount = 0;
    if (!checkErr(m_api.clGetDeviceIDs(platforms[0], DeviceType(mode), 2, devices, &devCount),
                  "clGetDeviceIDs, platforms") ||
        devCount == 0)
        return false;
    *platform = platforms[0];
    *device = devices[0];
    return true;
}

// Probes the device for a mode and stores its allocation limit. The limit is set to 0 first, so
// every early return leaves the mode without memory, and both init and ChooseMode then turn it
// down. A return of 0 alone does not mean a usable device: the limit must be above 0 as well.
int OpenCLManager::setMaxMemAllocSize(int mode)
{
    Underline();
    Say("OpenCLManager::setMaxMemAllocSize");
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    Say("Device Type: %d", static_cast<int>(DeviceType(mode)));
    if (!m_loaded || !DeviceMode(mode)) return -1;

    Say("call clGetPlatformIDs(0, NULL, &num_platforms)");
    cl_uint numPlatforms = 0;
    cl_int status = m_api.clGetPlatformIDs(0, nullptr, &numPlatforms);
    Say("%d - num_platforms:%u", status, numPlatforms);
    if (!checkErr(status, "clGetPlatformIDs") || numPlatforms == 0) return -1;
    Say("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    cl_platform_id platforms[2] = {};
    status = m_api.clGetPlatformIDs(2, platforms, &numPlatforms);
    Say("%d", status);
    if (!checkErr(status, "clGetPlatformIDs")) return -1;
    Say("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    status = m_api.clGetDeviceIDs(platforms[0], DeviceType(mode), 2, devices, &numDevices);
    Say("%d", status);
    if (!checkErr(status, "clGetDeviceIDs") || numDevices == 0) return -1;

    // Each query prints its trace line before and its status after the call.
    auto query = [&](const char* trace, cl_device_info what, std::size_t size, void* out, const char* name)
    {
        Say("%s", trace);
        const cl_int st = m_api.clGetDeviceInfo(devices[0], what, size, out, nullptr);
        Say("%d", st);
        return checkErr(st, name);
    };
    cl_bool available = CL_FALSE;
    cl_bool compiler = CL_FALSE;
    if (!query("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)",
               CL_DEVICE_AVAILABLE, sizeof(available), &available, "clGetDeviceInfo:CL_DEVICE_AVAILABLE") ||
        !query("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
               "&compileravailable, NULL)",
               CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler,
               "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;
    // An unavailable device, or one without a compiler for the kernel source, is not an error: the
    // result is 0 but the limit stays 0.
    if (!available || !compiler) return 0;

    cl_ulong maxAlloc = 0;
    char version[512] = {};
    if (!query("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
               "&max_mem_alloc_size, NULL)",
               CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc,
               "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE") ||
        !query("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
               "&device_version_size_ret)",
               CL_DEVICE_VERSION, sizeof(version) - 1, version, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    // Compares the first 10 characters, the whole of "OpenCL 1.0", so "OpenCL 1.1" and "OpenCL
    // 1.2" pass. A rejected version returns before the limit is stored.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) return -1;
    // The stored limit stays 131072 bytes below what the device reports: 1073741824 becomes
    // 1073610752. A device reporting 131072 or less ends at 0 or below and counts as unusable.
    MP_UI_SetMaxMemAllocSize(mode, static_cast<double>(maxAlloc) - 131072.0);
    return 0;
}

// Creates context, queue and program for one mode and stores them in that mode's own slots, so the
// CPU and GPU set-ups can exist side by side. Needs a loaded library and a limit above 0 from
// setMaxMemAllocSize for the same mode; otherwise it returns -1 before creating anything.
int OpenCLManager::init(int mode)
{
    const double started = MP_GetTimerCount();
    Underline();
    Say("OpenCLManager::init");
    Say(mode == MP_CALCMODE_OPENCL_CPU ? "Initializing OpenCL: CPU" : "Initializing OpenCL: GPU");
    int result = 0;
    cl_platform_id platforms[2] = {};
    cl_device_id devices[2] = {};
    cl_uint count = 0;
    Say("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    if (!m_loaded || !DeviceMode(mode) ||
        !checkErr(m_api.clGetPlatformIDs(2, platforms, &count), "clGetPlatformIDs") || count == 0)
    {
        Say("%d ms - OpenCL Init", static_cast<int>(MP_GetElapsedMs(started)));
        return -1;
    }
    // Asks for five consecutive platform properties. The values are not used afterwards; a failed
    // query is logged and does not stop the set-up.
    for (cl_uint i = 0; i < 5; ++i)
    {
        char value[512] = {};
        std::size_t size = 0;
        Say("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
            "&param_value_size_ret)");
        if (m_api.clGetPlatformInfo(platforms[0], 0x0900 + i, sizeof(value) - 1, value, &size) != CL_SUCCESS)
            checkErr(-1, "clGetPlatformInfo");
    }
    Say("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    cl_uint numDevices = 0;
    if (!checkErr(m_api.clGetDeviceIDs(platforms[0], DeviceType(mode), 2, devices, &numDevices),
                  "clGetDeviceIDs") ||
        numDevices == 0 || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0))
    {
        Say("%d ms - OpenCL Init", static_cast<int>(MP_GetElapsedMs(started)));
        return -1;
    }

    const cl_device_id device = devices[0];
    // Unlike its namesake in setMaxMemAllocSize, this query returns nothing: a failure is logged,
    // the value keeps its zero and the set-up goes on, because these figures serve the log.
    auto query = [&](cl_device_info what, std::size_t size, void* out, const char* trace, const char* name)
    {
        Say("%s", trace);
        checkErr(m_api.clGetDeviceInfo(device, what, size, out, nullptr), name);
    };
    cl_uint units = 0, dims = 0;
    std::size_t sizes[3] = {}, group = 0;
    cl_ulong maxAlloc = 0, global = 0, constant = 0, local = 0;
    char deviceName[512] = {}, cVersion[512] = {};
    query(CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(units), &units,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
          "&max_compute_units, NULL)",
          "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
    Say("Compute units: %u", units);
    query(CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
          "sizeof(max_work_item_dimensions), "
          "&max_work_item_dimensions, NULL)",
          "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
    Say("Max. workitem dimensions: %u", dims);
    query(CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(sizes), sizes,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
          "max_work_item_dimensions*sizeof(size_t), "
          "max_work_item_sizes, NULL)",
          "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
    Say("Max. workitem sizes: %zu/%zu/%zu", sizes[0], sizes[1], sizes[2]);
    query(CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(group), &group,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
          "&max_work_group_size, NULL)",
          "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
    Say("Max. workgroup size: %zu", group);
    query(CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
          "&max_mem_alloc_size, NULL)",
          "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
    Say("Max. memory allocsize: %llu MB", static_cast<unsigned long long>(maxAlloc / 1048576));
    query(CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global), &global,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
          "&global_mem_size, "
          "NULL)",
          "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
    query(CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(constant), &constant,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
          "sizeof(max_constant_buffer_size), "
          "&max_constant_buffer_size, NULL)",
          "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
    query(CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local), &local,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
          "&local_mem_size, NULL)",
          "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
    query(CL_DEVICE_NAME, sizeof(deviceName) - 1, deviceName,
          "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
          "&device_name_size_ret)",
          "clGetDeviceInfo:CL_DEVICE_NAME");
    Say("Device: %s", deviceName);
    Say("call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
        "device_opencl_version, &device_opencl_version_size_ret)");
    m_api.clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof(cVersion) - 1, cVersion, nullptr);
    Say("%s", cVersion);
    SetStatusText(QString::fromLatin1(cVersion));

    Say("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
    const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM,
                                                reinterpret_cast<cl_context_properties>(platforms[0]), 0};
    cl_int status = CL_SUCCESS;
    Context(mode) = m_api.clCreateContext(properties, 1, &device, nullptr, nullptr, &status);
    checkErr(status, "clCreateContext");

    // An out-of-order queue may run commands in any order, which is why uploads, kernels and reads
    // are linked by events later on. A device that refuses the property gets an in-order queue
    // below, where the same event lists still hold.
    Queue(mode) =
        m_api.clCreateCommandQueue(Context(mode), device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &status);
    if (status == CL_INVALID_QUEUE_PROPERTIES)
    {
        Say(mode == MP_CALCMODE_OPENCL_CPU
                ? "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"
                : "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)");
        Queue(mode) = m_api.clCreateCommandQueue(Context(mode), device, 0, &status);
    }
    checkErr(status, "clCreateCommandQueue");

    // Has to precede the opening of the ":/kernels/" path, which exists only once the resource is
    // registered. Repeating the call on a second init does no harm.
    InitKernelResource();
    QString text;
    QFile source(QStringLiteral(":/kernels/MP_calc.cl"));
    if (source.open(QIODevice::ReadOnly))
        text = QString::fromLatin1(source.readAll());
    else
        checkErr(-1, "MP_calc.cl");
    // The switches must stand before the kernel source to take effect in it. Each one is put in
    // front of the text, so they end up in reverse order, which makes no difference to independent
    // defines.
    for (const char* name : kDefines)
        text.prepend(QStringLiteral("#define %1 \r\n").arg(QLatin1String(name)));

    Say("Creating program from source");
    Say("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
    const QByteArray bytes = text.toLatin1();
    const char* strings[] = {bytes.constData()};
    const std::size_t lengths[] = {static_cast<std::size_t>(bytes.size()) + 1};
    Program(mode) = m_api.clCreateProgramWithSource(Context(mode), 1, strings, lengths, &status);
    checkErr(status, "clCreateProgramWithSource");
    Say("%d ms - clCreateProgramWithSource", static_cast<int>(MP_GetElapsedMs(started)));

    // Lets the device compiler fuse a multiplication and an addition with reduced accuracy, so
    // device results can differ slightly from those of the CPU.
    const char* options = "-cl-mad-enable";
    if (mode == MP_CALCMODE_OPENCL_GPU)
        Say("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )", options);
    // The program is compiled on the calling thread, as no callback is given. A failure makes init
    // return -1, and checkBuildErr prints the log.
    status = m_api.clBuildProgram(Program(mode), 1, &device, options, nullptr, nullptr);
    if (status != CL_SUCCESS) result = -1;
    checkBuildErr(status, "clBuildProgram", device, Program(mode));
    Say("%d ms - OpenCL Init", static_cast<int>(MP_GetElapsedMs(started)));
    return result;
}

// Sets a fixed base of 8192 pixels; nothing is measured here. MP_GetKernelPackSize multiplies this
// base by a factor for each kernel.
void OpenCLManager::CalcPixelsPerKernelPack()
{
    Underline();
    Say("Calculating PixelPerKernelPack");
    MP_UI_SetPixelsPerKernelPack(8192);
    Say("MaxPixelPerKernelPack: %d", MP_UI_GetPixelsPerKernelPack());
    Underline();
}

// Loads the stored CPU flags and counts how often that has happened. True means the flags now hold
// stored results; false means there is no file or the results have been used often enough and
// should be measured again.
bool OpenCLManager::ReadKernelIni()
{
    const QString path = KernelIniPath();
    if (!QFileInfo::exists(path)) return false;
    CIniFile file(path);
    QSettings& ini = file.Settings();
    const char* counterKey = MP_ForceCPUFlagKey(0);
    const unsigned int counter = ini.value(QLatin1String(counterKey), 0u).toUInt() + 1;
    // The stored counter is raised before the test: a stored 18 becomes 19 and the flags are read,
    // while a stored 19 becomes 20 and is refused. The counter is then reset in memory and not in
    // the file; WriteKernelIni carries the 0 to disk.
    if (counter >= 20)
    {
        MP_SetForceCPUFlag(counterKey, 0);
        return false;
    }
    MP_SetForceCPUFlag(counterKey, counter);
    ini.setValue(QLatin1String(counterKey), counter);
    // Only the measured flags are read; the six HDR flags are never measured.
    for (int i = 1; i <= 8; ++i)
        MP_SetForceCPUFlag(MP_ForceCPUFlagKey(i),
                           ini.value(QLatin1String(MP_ForceCPUFlagKey(i)), 0u).toUInt());
    file.Commit();
    return true;
}

// Writes all flags, including entry 0, the use counter of ReadKernelIni. The folder is ensured
// first because the ini file is created in it.
void OpenCLManager::WriteKernelIni()
{
    Platform::EnsureUserFolder();
    CIniFile ini(KernelIniPath());
    for (int i = 0; i < MP_FORCECPU_FLAG_COUNT; ++i)
        ini->setValue(QLatin1String(MP_ForceCPUFlagKey(i)),
                      static_cast<int>(MP_GetForceCPUFlag(MP_ForceCPUFlagKey(i))));
    ini.Commit();
}

// The CPU has to win by more than 2 percent, with the copy time charged to it. With cpu 10, copy 2
// and device 13 the ratio is 12 / 13 = 0.923 and the CPU wins; with device 12 it is 1.0 and the
// device keeps the kernel.
bool OpenCLManager::CPUWins(double cpuMs, double copyMs, double deviceMs)
{
    return (cpuMs + copyMs) / deviceMs < static_cast<double>(0.98f);
}

// Times one CalcPixel run forced to the CPU and one with free choice of mode, then lets CPUWins
// decide. Tracing is off meanwhile so that printing does not disturb the times. On return tracing
// is on and the forced mode is cleared, whatever they were before.
bool OpenCLManager::IsCPUFaster(const char* name, int width, int height, std::uint16_t* source,
                                std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                                bool upload, bool download, double copyTime)
{
    MP_UI_SetVerbose(0);
    // Has no effect on a kernel whose CPU flag is already set, as ChooseMode then ignores the
    // forced mode; both runs would use the CPU.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double t = MP_GetTimerCount();
    CalcPixel(name, width, height, source, destination, sourceBpp, destinationBpp, params, -1, 0.0f, 1.0f,
              upload, download);
    const double cpu = MP_GetElapsedMs(t);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    t = MP_GetTimerCount();
    CalcPixel(name, width, height, source, destination, sourceBpp, destinationBpp, params, -1, 0.0f, 1.0f,
              upload, download);
    const double device = MP_GetElapsedMs(t);
    const bool faster = CPUWins(cpu, copyTime, device);
    if (faster)
        Say("%s --> CPU: %f vs GPU: %f", name, cpu, device);
    else
        Say("%s --> GPU: %f vs CPU: %f", name, device, cpu);
    MP_UI_SetVerbose(1);
    return faster;
}

namespace
{
// Writes six interleaved x, y pairs, (0, 0), (0.2, 0.2) up to (1, 1): a straight curve that
// changes nothing. It fills 12 floats, in the layout from which CalcPixel takes its spline points.
void SetCurve(float* block)
{
    for (int i = 0; i < 6; ++i)
        block[2 * i] = block[2 * i + 1] = 0.2f * static_cast<float>(i);
}

// Common parameter set for several of the checks: a strength in block 0, the straight curve in
// block 1 and values for blocks 2 to 4. Other blocks keep what an earlier check wrote.
void SetIntensityValues(Params* p, float strength)
{
    p->p[0][0] = strength;
    SetCurve(p->p[1]);
    p->p[2][0] = 0.0f;
    p->p[2][1] = 100.0f;
    std::fill(std::begin(p->p[3]), std::end(p->p[3]), 0.0f);
    p->p[4][0] = 0.0f;
    p->p[4][1] = 100.0f;
}
} // namespace

// Measures the copy time once, then compares CPU and device for each listed kernel and records the
// outcome as a flag for ChooseMode. When one of the buffers cannot be allocated, the measurement
// is skipped and the flags stay as they are.
void OpenCLManager::compareKernelSpeeds()
{
    const double started = MP_GetTimerCount();
    Underline();
    Say("Checking kernel specific execution speeds");
    constexpr int kSide = 700;
    constexpr std::size_t kSamples = static_cast<std::size_t>(kSide) * kSide * 3;
    auto* source = static_cast<std::uint16_t*>(std::malloc(kSamples * 2));
    auto* destination = static_cast<std::uint16_t*>(std::malloc(kSamples * 2));
    auto* params = static_cast<Params*>(std::calloc(1, sizeof(Params)));
    if (source && destination && params)
    {
        // Random samples from 0 to 32766 stand in for an image, so the kernels have real
        // differences between neighbours to work on.
        for (std::size_t i = 0; i < kSamples; ++i)
            source[i] = static_cast<std::uint16_t>(std::rand() % 32767);
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->loopstep = MP_UI_GetLoopstep();

        Say("Calulating GPU buffer copy time ...");
        const char* intensity = "MP_calcPixelColorIntensity";
        // Runs one kernel with a choice of transfers: up sends the source to the device, down
        // fetches the result. The parameters are set again before each run.
        auto run = [&](bool up, bool down)
        {
            SetIntensityValues(params, 0.4f);
            CalcPixel(intensity, kSide, kSide, source, destination, 6, 6, params, -1, 0.0f, 1.0f, up, down);
        };
        // This first run is not timed, so one-time costs of a first launch stay out of the figures
        // below.
        run(true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        double t = MP_GetTimerCount();
        run(true, true);
        const double t1 = MP_GetElapsedMs(t);
        // Leaves its result on the device, so the timed run after it can start from there without
        // an upload or a download.
        run(true, false);
        t = MP_GetTimerCount();
        run(false, false);
        const double t2 = MP_GetElapsedMs(t);
        // The difference between the two runs is the price of the transfers: 12 ms with copies and
        // 9 ms without give 3 ms. It is used for all checks below, whatever their image size.
        const double copy = t1 - t2;
        Say("Time with Buffercopy: %f", t1);
        Say("Time without Buffercopy: %f", t2);
        Say("Time Buffercopy: %f", copy);

        struct Check
        {
            const char* name;
            void (*prepare)(Params*);
        };
        const Check checks[] = {
            {"MP_calcPixelReExposePicture", [](Params* p) { p->p[0][0] = 0.5f, p->p[1][0] = 0.5f; }},
            {"MP_calcPixelSyntheticExposePicture", [](Params* p) { p->p[0][0] = 0.4f; }},
            {"MP_calcPixelColorIntensity", [](Params* p) { SetIntensityValues(p, 0.4f); }},
            {"MP_calcPixelDeNoiseMedian", [](Params* p) { SetIntensityValues(p, 0.5f); }},
            {"MP_calcPixelSharpen", [](Params* p) { SetIntensityValues(p, 0.5f); }},
            {"MP_calcPixelColorSpaceConversion",
             [](Params* p)
             {
                 for (int i = 0; i <= 8; ++i)
                     p->p[0][i] = 0.5f;
             }},
            {"MP_calcPixelDeNoiseLumHD",
             [](Params* p)
             {
                 p->p[0][0] = 0.5f;
                 p->p[1][0] = 0.445f;
                 SetCurve(p->p[2]);
                 p->p[3][0] = 0.0f;
                 p->p[3][1] = 100.0f;
                 std::fill(std::begin(p->p[4]), std::end(p->p[4]), 0.0f);
             }},
        };
        // The same Params record serves all checks in turn, so each prepare function sets the
        // values its kernel depends on.
        for (const Check& c : checks)
        {
            c.prepare(params);
            const bool lumHD = std::strcmp(c.name, "MP_calcPixelDeNoiseLumHD") == 0;
            // The smaller side of 500 uses just the first part of the same buffers. Kept device
            // buffers of the larger size no longer match and are dropped by RunKernel.
            const int side = lumHD ? 500 : kSide;
            const bool cpu =
                IsCPUFaster(c.name, side, side, source, destination, 6, 6, params, false, false, copy);
            const QByteArray key = QByteArray("forceCPU_") + c.name;
            MP_SetForceCPUFlag(key.constData(), cpu ? 1u : 0u);
            // MP_calcPixelHDLumSharpen is not timed itself and takes over the result of this
            // kernel.
            if (lumHD) MP_SetForceCPUFlag("forceCPU_MP_calcPixelHDLumSharpen", cpu ? 1u : 0u);
        }
        // The chain of the checks ends with the result on the device; nothing reads it.
        ReleaseKept();
    }
    std::free(source);
    std::free(destination);
    std::free(params);
    Say("compareKernelSpeeds: %f ms", MP_GetElapsedMs(started));
}

// The name is ignored: every effect gets the one global quality value.
float OpenCLManager::GetEffectQuality(const char*) const
{
    return MP_UI_GetQuality();
}

void OpenCLManager::CalcKernelRows(int radius, Params* params)
{
    MP_CalcDiscKernel(radius, params);
}

// Later choices overrule earlier ones: CPU, then OpenCL CPU if need is below its limit, then GPU
// likewise, then a forced mode. With limits of 1000 MB and 500 MB, a need of 600 MB goes to OpenCL
// CPU and 100 MB to the GPU. A negative need rules out both choices by size. A kernel flagged for
// the CPU skips all of this. The result is also stored as the global calculation mode.
int OpenCLManager::ChooseMode(const char* name, double need)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    if (!MP_EffectForceCPU(name))
    {
        if (need >= 0.0 && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (need >= 0.0 && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        if (MP_UI_GetCalcForceMode() != MP_CALCMODE_NONE) MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
    }
    int mode = MP_UI_GetCalcMode();
    // A mode whose device was never set up cannot run anything.
    if (DeviceMode(mode) && (!m_loaded || !Program(mode)))
    {
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        mode = MP_CALCMODE_CPU;
    }
    return mode;
}

// Computes the whole image on the CPU. The mode is switched first because the trace line and the
// progress code look at the global value, and the radius and kernel rows are worked out again for
// that mode. The caller receives the new radius through the pointer, unless it is null.
int OpenCLManager::CpuFallback(const char* name, int width, int height, const std::uint16_t* source,
                               std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                               int progressStep, float progressStart, float progressSpan, int* radius)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = GetEffectQuality(name);
    // The margin shrinks or grows with the quality: 12 at quality 0.5 gives 6. At least 1 is kept,
    // even for an effect without a margin.
    const int r =
        std::max(1, static_cast<int>(MP_EffectMargin(name, params) * params->unit_kernel_multiplier));
    CalcKernelRows(r, params);
    if (radius) *radius = r;
    return MP_RunPixelOperation(name, width, height, source, destination, sourceBpp, destinationBpp, params,
                                progressStep, progressStart, progressSpan);
}

// Entry point for one effect: completes the parameter record, picks a mode and runs the image
// whole or in stripes. Returns 0 on success, also for an inactive effect, whose destination stays
// untouched, and MP_ABORTED when the abort switch is set. With upload false the input may be the
// image a previous call left on the device; with download false a device result may stay there.
int OpenCLManager::CalcPixel(const char* name, int width, int height, std::uint16_t* source,
                             std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                             int progressStep, float progressStart, float progressSpan, bool upload,
                             bool download)
{
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // Held for the whole run, as the name buffers, event lists, kept buffers and the global
    // calculation mode are shared by all calls.
    QMutexLocker lock(&MP_EngineMutex());
    const double started = MP_GetTimerCount();
    // Kept apart from m_kernelName, since key is handed on to RunKernel and RunStripes, which copy
    // it there; strncpy must not copy a buffer onto itself.
    CopyName(m_calcName, name);
    const char* key = m_calcName;
    m_lastStripes = 0;
    if (!MP_IsEffectActive(key, params)) return 0;

    // Becomes the index of the last set in use plus one. With directions set in sets 0 and 2 the
    // result is 3, so the unused set 1 is still included.
    params->geometry_needed = 0;
    const int points = MP_EffectPointsBlock(key);
    if (points >= 0 && points < MP_MAX_PARAMETER)
    {
        const GeometrySet* sets = MP_GeometrySets(params, points);
        for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i)
            if (!(sets[i].direction == 0.0f)) params->geometry_needed = i + 1;
    }
    // Splits the interleaved curve block for the spline: the even entries are the six x values,
    // the odd ones the six y values.
    const int curve = MP_EffectCurveBlock(key);
    if (curve >= 0 && curve < MP_MAX_PARAMETER)
    {
        const float* c = params->p[curve];
        MP_SplineCoefficients(c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11],
                              params);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetEdgeProtectMul();
    params->width = width;
    params->height = height;
    // Zero for a run over the whole image; RunStripes replaces it with the first input row of each
    // stripe.
    params->y_offset = 0;
    const int margin = std::max(1, MP_EffectMargin(key, params));

    // Above this many pixels the device sizes would overflow 32 bits: such images stay on the CPU.
    const bool fits = static_cast<double>(width) * height <= 715827881.0;
    // Estimates the memory for a stripe and not for the image: 6 + 6 bytes, margin 10 and width
    // 4000 give 12 * 260 * 2 * 4000 = 24960000 bytes. The bound above is the 32-bit one: 715827881
    // pixels of 6 bytes take 4294967286 bytes, just under 4294967296.
    const double need = static_cast<double>(sourceBpp + destinationBpp) * (margin + 250) * 2 * width;
    const int mode = ChooseMode(key, fits ? need : -1.0);

    params->unit_kernel_multiplier = MP_UI_GetQuality();
    params->anim_count = MP_UI_GetAnimCount();
    params->gpu_loopstep_mulitplier = params->cpu_loopstep_mulitplier =
        MP_UI_GetSampleRate() * MP_EffectWorkFactor(key) * 17.5f;
    // The radius and the kernel rows must be in params before either path runs, as the record is
    // uploaded from there.
    int r = std::max(1, static_cast<int>(margin * params->unit_kernel_multiplier));
    CalcKernelRows(r, params);

    int result = 0;
    const char* path = "komplett";
    const double wholeBytes = static_cast<double>(sourceBpp + destinationBpp) * width * height;
    // An image goes through whole if it is lower than a stripe plus its radius, if the effect
    // needs all of it, or if it takes less than 90 percent of the limit. At 4000 x 3000 with 12
    // bytes a pixel it takes 144000000 bytes; a limit of 150000000 offers 135000000, so such an
    // image is cut into stripes.
    if (height < r + kStripe || MP_EffectNeedsWholeImage(key) ||
        0.9 * MP_UI_GetMaxMemAllocSize(MP_UI_GetCalcMode()) > wholeBytes)
    {
        result = RunKernel(key, width, height, source, destination, sourceBpp, destinationBpp, params,
                           progressStep, progressStart, progressSpan, upload, download);
    }
    else
    {
        path = "zerlegt";
        bool done = false;
        if (DeviceMode(mode))
        {
            // upload and download are not passed on: stripes always start from the host's source
            // and end in the host's destination.
            result = RunStripes(key, width, height, source, destination, sourceBpp, destinationBpp, params, r,
                                progressStep, progressStart, progressSpan);
            // An aborted device run is not repeated on the CPU.
            done = result == 0 || result == MP_ABORTED;
        }
        // Reached in CPU mode and after a failed device run. RunStripes writes the destination
        // only on full success, so the CPU starts afresh from the source.
        if (!done)
        {
            path = "komplett";
            m_lastStripes = 0;
            result = CpuFallback(key, width, height, source, destination, sourceBpp, destinationBpp, params,
                                 progressStep, progressStart, progressSpan, &r);
        }
    }
    // A switch set while the run went on leaves the destination unwritten or partly written.
    if (result == 0 && MP_UI_GetAbort()) result = MP_ABORTED;
    // Prints the mode that did the work, not the one first chosen, as a fallback has changed the
    // global value by now. The mask keeps the index inside the four names.
    if (MP_UI_GetVerbose())
        Say("%11.4f ms %s/%s/%s(%d,%d),Err:%d", MP_GetElapsedMs(started), key,
            kModeNames[MP_UI_GetCalcMode() & 3], path, r, kStripe, result);
    return result;
}

// Cuts the image into stripes, each uploaded with up to r rows of context on either side so that
// pixels near a cut see their real neighbours. Results gather in a host buffer. Returns 0,
// MP_ABORTED or a negative code, on which CalcPixel repeats the work on the CPU.
int OpenCLManager::RunStripes(const char* name, int width, int height, const std::uint16_t* source,
                              std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                              int r, int progressStep, float progressStart, float progressSpan)
{
    const int mode = MP_UI_GetCalcMode();
    const std::size_t rowIn = static_cast<std::size_t>(width) * sourceBpp;
    const std::size_t rowOut = static_cast<std::size_t>(width) * destinationBpp;
    // Holds the complete result until every stripe has succeeded. The buffer comes from the shared
    // work buffers and is not freed here.
    auto* scratch = static_cast<unsigned char*>(MP_GetScratchBuffer(rowOut * height));
    if (!scratch) return -1;
    cl_int status = CL_SUCCESS;
    // The largest stripe has context on both sides; the buffers are created once at that size and
    // reused for all stripes.
    const std::size_t bufferRows = static_cast<std::size_t>(2 * r + kStripe);
    cl_mem input =
        m_api.clCreateBuffer(Context(mode), CL_MEM_READ_ONLY, bufferRows * rowIn, nullptr, &status);
    int failure = checkErr(status, "clCreateBuffer") ? 0 : -1;
    cl_mem output = nullptr;
    cl_mem record = nullptr;
    if (!failure)
    {
        output =
            m_api.clCreateBuffer(Context(mode), CL_MEM_WRITE_ONLY, bufferRows * rowOut, nullptr, &status);
        failure = checkErr(status, "clCreateBuffer") ? 0 : -1;
    }
    if (!failure)
    {
        record = m_api.clCreateBuffer(Context(mode), CL_MEM_READ_ONLY, kParamsBytes, nullptr, &status);
        failure = checkErr(status, "clCreateBuffer") ? 0 : -1;
    }
    cl_kernel kernel = nullptr;
    if (!failure)
    {
        CopyName(m_kernelName, name);
        kernel = m_api.clCreateKernel(Program(mode), m_kernelName, &status);
        failure = checkErr(status, "clCreateKernel") ? 0 : -6;
    }
    const cl_command_queue queue = Queue(mode);
    bool aborted = false;
    // Any failure or abort ends the loop, and the clean-up after it runs in either case.
    for (int y0 = 0; y0 < height && !failure && !aborted && !MP_UI_GetAbort(); y0 += kStripe)
    {
        // With a stripe height of 100, r = 20 and 250 rows, the stripes read rows 0-119, 80-219
        // and 180-249 (120, 140 and 70 rows). They deliver 100, 100 and 50 rows, the first from
        // buffer row 0 and the others from buffer row 20, behind their context.
        const int remaining = height - y0;
        const int v = y0 - r;
        int inRows = v < 0 ? r + kStripe : 2 * r + kStripe;
        if (y0 + kStripe + r > height) inRows = r + remaining;
        const int outStart = v < 0 ? 0 : r;
        const int outRows = y0 + kStripe > height ? remaining : kStripe;
        const int firstIn = std::max(v, 0);
        // Tells the kernel which image row the first row of the buffer is; it has to be set before
        // the record is uploaded below.
        params->y_offset = firstIn;
        ++m_lastStripes;

        // The lists must hold events of this stripe alone, because the kernels wait for the
        // uploads in one and the read waits for the kernels in the other.
        ReleaseUploadEvents();
        ReleaseEvents(m_kernelEvents);
        cl_event events[2] = {};
        // The write does not block, so the source has to stay unchanged until the queue is
        // finished. Its event makes the kernels wait for the data.
        status = m_api.clEnqueueWriteBuffer(queue, input, CL_FALSE, 0, rowIn * inRows,
                                            reinterpret_cast<const unsigned char*>(source) + rowIn * firstIn,
                                            0, nullptr, &events[0]);
        if (!checkErr(status, "clEnqueueWriteBuffer"))
        {
            failure = -6;
            break;
        }
        m_uploadEvents.append(events[0]);
        status = m_api.clEnqueueWriteBuffer(queue, record, CL_FALSE, 0, kParamsBytes, params, 0, nullptr,
                                            &events[1]);
        if (!checkErr(status, "clEnqueueWriteBuffer"))
        {
            failure = -6;
            break;
        }
        m_uploadEvents.append(events[1]);

        const cl_uint w = static_cast<cl_uint>(width);
        const cl_uint rows = static_cast<cl_uint>(inRows);
        // Argument 1 is the number of rows in the buffer and not the image height. Each call
        // depends on the ones before it, so the first failure is the one logged and the rest are
        // skipped.
        bool ok = checkErr(m_api.clSetKernelArg(kernel, 0, sizeof(w), &w), "clSetKernelArg");
        ok = ok && checkErr(m_api.clSetKernelArg(kernel, 1, sizeof(rows), &rows), "clSetKernelArg");
        ok = ok && checkErr(m_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &input), "clSetKernelArg");
        ok = ok && checkErr(m_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &output), "clSetKernelArg");
        ok = ok && checkErr(m_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &record), "clSetKernelArg");
        // Computes the result rows and leaves out the context rows. Progress step -1 silences the
        // reports of EnqueueKernel, since the loop here reports after each stripe.
        const int enqueued = ok ? EnqueueKernel(kernel, outStart, width, outRows,
                                                MP_GetKernelPackSize(name, params), queue, -1, 0.0f, 0.0f)
                                : -6;
        if (enqueued != 0 && enqueued != MP_ABORTED)
        {
            failure = -6;
            break;
        }
        if (enqueued == MP_ABORTED || MP_UI_GetAbort())
            aborted = true;
        else
        {
            // Fetches the result rows without the context and puts them at their final place in
            // the scratch image. The wait list keeps an out-of-order queue from reading before the
            // kernels are done.
            status =
                m_api.clEnqueueReadBuffer(queue, output, CL_FALSE, rowOut * outStart, rowOut * outRows,
                                          scratch + rowOut * y0, static_cast<cl_uint>(m_kernelEvents.size()),
                                          m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr);
            if (!checkErr(status, "clEnqueueReadBuffer")) failure = -6;
        }
        // Waits for the read before the next round overwrites the input buffer and params.
        if (!checkErr(m_api.clFlush(queue), "clFlush") || !checkErr(m_api.clFinish(queue), "clFinish"))
            failure = -6;
        // The last stripe is cut at the image height: with 250 rows and stripes of 100 the ends
        // are 100, 200 and 250, so the final value is progressStart + progressSpan.
        const float value = progressStart + static_cast<float>(std::min(y0 + kStripe, height)) *
                                                progressSpan / static_cast<float>(height);
        ReportProgress(progressStep, value);
    }
    // The one place where the destination is written: after a failure or an abort it still has its
    // old content.
    if (!failure && !aborted && !MP_UI_GetAbort()) std::memcpy(destination, scratch, rowOut * height);
    if (kernel) checkErr(m_api.clReleaseKernel(kernel), "clReleaseKernel");
    for (cl_mem m : {input, output, record})
        if (m) checkErr(m_api.clReleaseMemObject(m), "clReleaseMemObject");
    ReleaseUploadEvents();
    ReleaseEvents(m_kernelEvents);
    if (!failure && (aborted || MP_UI_GetAbort())) return MP_ABORTED;
    return failure;
}

// Copies the current image of a chain from the device to the host. It refuses when the kept buffer
// is not valid, belongs to another mode or has another size, since its bytes would then not be the
// image asked for.
bool OpenCLManager::ReadDeviceInput(int mode, std::size_t bytes, std::vector<std::uint16_t>& host)
{
    if (!m_deviceInputValid || m_keptMode != mode || !m_kept[m_inputIndex] ||
        m_keptBytes[m_inputIndex] != bytes)
        return false;
    // One sample more than the halved byte count leaves room for an odd number of bytes. The read
    // below blocks, so the data is complete when it returns.
    host.resize(bytes / sizeof(std::uint16_t) + 1);
    const cl_int status = m_api.clEnqueueReadBuffer(Queue(mode), m_kept[m_inputIndex], CL_TRUE, 0, bytes,
                                                    host.data(), 0, nullptr, nullptr);
    return checkErr(status, "clEnqueueReadBuffer");
}

// Runs a kernel over the whole image in one pair of buffers, m_kept, whose roles swap after each
// step that leaves its result on the device. The next call with upload false then reads that
// result without a copy. If the device fails, the CPU takes over within the same call.
int OpenCLManager::RunKernel(const char* name, int width, int height, std::uint16_t* source,
                             std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                             int progressStep, float progressStart, float progressSpan, bool upload,
                             bool download)
{
    CopyName(m_kernelName, name);
    const char* key = m_kernelName;
    const std::size_t inBytes = static_cast<std::size_t>(width) * height * sourceBpp;
    const std::size_t outBytes = static_cast<std::size_t>(width) * height * destinationBpp;
    // Chooses again, this time by the size of the whole image: CalcPixel estimated the need of a
    // stripe, so an image that must run whole can still turn out too large and end on the CPU.
    const int mode = ChooseMode(key, static_cast<double>(inBytes + outBytes));
    params->unit_kernel_multiplier = MP_UI_GetQuality();

    int failure = 0;
    bool aborted = false;
    const std::uint16_t* cpuSource = source;
    std::vector<std::uint16_t> deviceInput;
    if (DeviceMode(mode))
    {
        // Kept buffers of another device or image size hold nothing this run can use: the host's
        // source is then uploaded.
        if (m_keptMode != mode || m_keptBytes[m_inputIndex] != inBytes ||
            m_keptBytes[m_outputIndex] != outBytes)
            ReleaseKept();
        m_keptMode = mode;
        cl_int status = CL_SUCCESS;
        // Creates just the buffers that are missing; a chain of equal sizes reuses both. They are
        // readable and writable because input and output swap roles from step to step.
        for (int idx : {m_inputIndex, m_outputIndex})
        {
            if (m_kept[idx] || failure) continue;
            const std::size_t bytes = idx == m_inputIndex ? inBytes : outBytes;
            m_kept[idx] = m_api.clCreateBuffer(Context(mode), CL_MEM_READ_WRITE, bytes, nullptr, &status);
            if (!checkErr(status, "clCreateBuffer"))
                failure =
                    status == CL_MEM_OBJECT_ALLOCATION_FAILURE || status == CL_OUT_OF_HOST_MEMORY ? -1 : -6;
            else
                m_keptBytes[idx] = bytes;
        }
        cl_mem record = nullptr;
        if (!failure)
        {
            // Made anew for each run, unlike the image buffers, and released at the end of it.
            record = m_api.clCreateBuffer(Context(mode), CL_MEM_READ_ONLY, kParamsBytes, nullptr, &status);
            if (!checkErr(status, "clCreateBuffer")) failure = -1;
        }
        const cl_command_queue queue = Queue(mode);
        cl_kernel kernel = nullptr;
        if (!failure)
        {
            ReleaseUploadEvents();
            ReleaseEvents(m_kernelEvents);
            // Without a current image on the device the host's source is the chain's image.
            if (upload || !m_deviceInputValid)
            {
                cl_event event = nullptr;
                status = m_api.clEnqueueWriteBuffer(queue, m_kept[m_inputIndex], CL_FALSE, 0, inBytes, source,
                                                    0, nullptr, &event);
                if (checkErr(status, "clEnqueueWriteBuffer"))
                    m_uploadEvents.append(event);
                else
                    failure = -6;
                m_deviceInputValid = failure == 0;
            }
            cl_event event = nullptr;
            // The parameters are uploaded in every run, also within a chain, because each step has
            // its own. The event joins the wait list of the kernels.
            status = m_api.clEnqueueWriteBuffer(queue, record, CL_FALSE, 0, kParamsBytes, params, 0, nullptr,
                                                &event);
            if (checkErr(status, "clEnqueueWriteBuffer"))
                m_uploadEvents.append(event);
            else
                failure = -6;
        }
        if (!failure)
        {
            // The effect name is also the name of the kernel function. One that was left out of
            // the program fails here and ends on the CPU.
            kernel = m_api.clCreateKernel(Program(mode), key, &status);
            if (!checkErr(status, "clCreateKernel")) failure = -6;
        }
        if (!failure)
        {
            const cl_uint w = static_cast<cl_uint>(width);
            const cl_uint h = static_cast<cl_uint>(height);
            bool ok = checkErr(m_api.clSetKernelArg(kernel, 0, sizeof(w), &w), "clSetKernelArg");
            ok = ok && checkErr(m_api.clSetKernelArg(kernel, 1, sizeof(h), &h), "clSetKernelArg");
            ok = ok && checkErr(m_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &m_kept[m_inputIndex]),
                                "clSetKernelArg");
            ok = ok && checkErr(m_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &m_kept[m_outputIndex]),
                                "clSetKernelArg");
            ok = ok && checkErr(m_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &record), "clSetKernelArg");
            const int enqueued =
                ok ? EnqueueKernel(kernel, 0, width, height, MP_GetKernelPackSize(key, params), queue,
                                   progressStep, progressStart, progressSpan)
                   : -6;
            if (enqueued == MP_ABORTED)
                aborted = true;
            else if (enqueued != 0)
                failure = -6;
        }
        // The switch may have been set after the last launch, so it is read once more before the
        // result is fetched.
        aborted = aborted || MP_UI_GetAbort();
        if (!failure && !aborted && download)
        {
            // Without a download the destination is not written by a device run; the result stays
            // in the output buffer for the next step.
            status =
                m_api.clEnqueueReadBuffer(queue, m_kept[m_outputIndex], CL_FALSE, 0, outBytes, destination,
                                          static_cast<cl_uint>(m_kernelEvents.size()),
                                          m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr);
            if (!checkErr(status, "clEnqueueReadBuffer")) failure = -6;
        }
        // Needed after failures as well: the writes and the read do not block, so until the queue
        // is empty the device may still use source, params, destination and the objects released
        // below.
        if (queue &&
            (!checkErr(m_api.clFlush(queue), "clFlush") || !checkErr(m_api.clFinish(queue), "clFinish")))
            failure = -6;
        if (kernel) checkErr(m_api.clReleaseKernel(kernel), "clReleaseKernel");
        // An aborted run leaves no complete image on the device for the next step of a chain.
        if ((download || aborted) && !failure)
            ReleaseKept();
        else if (!failure)
        {
            // Swaps the two slots: for 0, -1 & 1 is 1, and for 1, 0 & 1 is 0. The output just
            // computed thereby becomes the input of the next step.
            m_inputIndex = (m_inputIndex - 1) & 1;
            m_outputIndex = (m_outputIndex - 1) & 1;
            m_deviceInputValid = true;
        }
        if (record) checkErr(m_api.clReleaseMemObject(record), "clReleaseMemObject");
        ReleaseUploadEvents();
        ReleaseEvents(m_kernelEvents);
        if (aborted && !failure) return MP_ABORTED;
    }
    // Reached when no device was chosen or when the device run failed. After a failure the kept
    // buffers have not been released yet, so the input of the chain can still be read back.
    if (mode == MP_CALCMODE_CPU || failure)
    {
        // Within a chain the current image may be on the device only: the CPU computes from it.
        if (!upload) ReadDeviceInput(m_keptMode, inBytes, deviceInput);
        if (!deviceInput.empty()) cpuSource = deviceInput.data();
        // A CPU step ends the chain: its result is on the host only.
        ReleaseKept();
        // The result of the CPU run decides the return value; the device's error code goes no
        // further than the log.
        return CpuFallback(key, width, height, cpuSource, destination, sourceBpp, destinationBpp, params,
                           progressStep, progressStart, progressSpan, nullptr);
    }
    return 0;
}

// Launches the kernel over the given rows in packs and waits after each pack, so that one launch
// stays short and an abort is noticed between two of them. The arguments must be set and
// m_uploadEvents filled beforehand. Events of the launches are added to m_kernelEvents for the
// caller's read. Returns 0, -6 on failure or MP_ABORTED.
int OpenCLManager::EnqueueKernel(cl_kernel kernel, int firstRow, int width, int rows, int pack,
                                 cl_command_queue queue, int progressStep, float progressStart,
                                 float progressSpan)
{
    if (MP_UI_GetAbort()) return MP_ABORTED;
    double lastReport = MP_GetTimerCount();
    const int mode = MP_UI_GetCalcMode();
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    if (!FirstDevice(mode, &platform, &device)) return -6;
    cl_uint dims = 0;
    std::size_t sizes[3] = {};
    std::size_t group = 0;
    if (!checkErr(
            m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr),
            "max_work_item_dimensions") ||
        !checkErr(m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(sizes), sizes, nullptr),
                  "max_work_item_sizes") ||
        !checkErr(
            m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(group), &group, nullptr),
            "max_work_group_size"))
        return -6;
    // Caps the local width at 256 items, even if the device allows more.
    group = std::min<std::size_t>(group, 256);
    // Counts the pixels of both passes, so the progress runs through once: with width 1000 and a
    // first pass of 768 columns, that pass ends at 76.8 percent of the span.
    const double total = static_cast<double>(width) * rows;
    double itemsDone = 0.0;
    int failure = 0;

    // Ranges over columns [x0, x0 + cols) with local width `local`, in packs of whole rows.
    auto pass = [&](std::size_t x0, std::size_t cols, std::size_t local)
    {
        // A pack smaller than one row still covers one row: an empty range is not a valid launch.
        const int perPack = std::max(1, std::min(rows, static_cast<int>(pack / static_cast<int>(cols))));
        int done = 0;
        while (done < rows && !failure && !MP_UI_GetAbort())
        {
            // The last pack takes what is left: 1000 rows in packs of 682 give launches of 682 and
            // 318 rows.
            const int count = std::min(perPack, rows - done);
            // The offset makes the kernel's global ids start at the real column and buffer row, so
            // the kernel sees the same coordinates however the area is divided.
            const std::size_t offset[2] = {x0, static_cast<std::size_t>(firstRow + done)};
            const std::size_t global[2] = {cols, static_cast<std::size_t>(count)};
            const std::size_t localSize[2] = {local, 1};
            cl_event event = nullptr;
            // Waits for the uploads, which an out-of-order queue could otherwise overtake. OpenCL
            // demands a null list when the count is 0.
            const cl_int status = m_api.clEnqueueNDRangeKernel(
                queue, kernel, 2, offset, global, localSize, static_cast<cl_uint>(m_uploadEvents.size()),
                m_uploadEvents.isEmpty() ? nullptr : m_uploadEvents.data(), &event);
            if (checkErr(status, "clEnqueueNDRangeKernel"))
                m_kernelEvents.push_back(event);
            else
                failure = -6;
            done += count;
            itemsDone += static_cast<double>(cols) * count;
            const float value = progressStart + static_cast<float>(itemsDone * progressSpan / total);
            MP_UI_SetProgress(value);
            // Reports at most about every 100 ms and not at all for a negative step; the progress
            // value itself is updated after each launch.
            if (progressStep >= 0 && MP_GetElapsedMs(lastReport) >= 100.0)
            {
                ReportProgress(progressStep, value);
                lastReport = MP_GetTimerCount();
            }
            // Without this wait all packs would be queued at once, and the abort test of the loop
            // would come too early to save any work.
            if (!checkErr(m_api.clFinish(queue), "clFinish")) failure = -6;
        }
    };
    // The smallest of the three limits applies, so a narrow image gets a local width equal to its
    // own width.
    const std::size_t local = std::min({sizes[0], group, static_cast<std::size_t>(width)});
    // OpenCL 1.x wants the global size to be a multiple of the local size. With width 1000 and
    // local width 256, 768 columns are covered here; the remaining 232 follow in a second pass
    // with local width 232.
    const std::size_t covered = (static_cast<std::size_t>(width) / local) * local;
    pass(0, covered, local);
    if (covered < static_cast<std::size_t>(width) && !failure)
        pass(covered, width - covered, width - covered);
    // Tells an aborted run from a complete one: the loop simply stops on an abort and leaves
    // failure at 0.
    if (!failure && MP_UI_GetAbort()) return MP_ABORTED;
    return failure;
}

// Ends a chain: both buffers go and the input counts as invalid, so the next device run uploads
// the host's source whatever its upload argument says. Calling it again is harmless, as the
// handles are null by then.
void OpenCLManager::ReleaseKept()
{
    for (int i = 0; i < 2; ++i)
    {
        if (m_kept[i] && m_loaded) checkErr(m_api.clReleaseMemObject(m_kept[i]), "clReleaseMemObject");
        m_kept[i] = nullptr;
        m_keptBytes[i] = 0;
    }
    m_deviceInputValid = false;
}

// If the runtime lacks clReleaseEvent the handles are just dropped. The list is emptied in any
// case, since old events must not enter the wait list of a new run.
void OpenCLManager::ReleaseEvents(std::vector<cl_event>& events)
{
    if (m_api.clReleaseEvent)
        for (cl_event e : events)
            if (e) m_api.clReleaseEvent(e);
    events.clear();
}

void OpenCLManager::ReleaseUploadEvents()
{
    if (m_api.clReleaseEvent)
        for (cl_event e : m_uploadEvents)
            if (e) m_api.clReleaseEvent(e);
    m_uploadEvents.clear();
}

// Creates the manager on first use and returns null when the memory for it is missing. The object
// starts without a library: LoadLibrary and the set-up calls are still to be made.
OpenCLManager* GetOpenCLManager()
{
    if (!g_OpenCLManager) g_OpenCLManager = new (std::nothrow) OpenCLManager;
    return g_OpenCLManager;
}

// Clearing the pointer lets a later GetOpenCLManager build a new instance; pointers obtained
// before are invalid from here on.
void ReleaseOpenCLManager()
{
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

// Gives the number of pixels per launch: the larger the radius, the more work per pixel and the
// smaller the pack. params must already hold the quality multiplier and the kernel exponent.
int MP_GetKernelPackSize(const char* name, const Params* params)
{
    const int m = static_cast<int>(MP_EffectMargin(name, params) * params->unit_kernel_multiplier);
    struct Step
    {
        int upTo;
        int factor;
    };
    // Ordered by rising radius, as the search takes the first entry whose bound is not exceeded. A
    // radius of 25 passes 20 and stops at 30 with factor 88; above 450 the default of 32 remains.
    static constexpr Step kSteps[] = {{2, 128},  {10, 112}, {20, 96},  {30, 88},  {50, 80}, {70, 72},
                                      {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
    int factor = 32;
    for (const Step& s : kSteps)
        if (m <= s.upTo)
        {
            factor = s.factor;
            break;
        }
    // Scales the factor by the exponent, except for the smallest radii: factor 88 with exponent 0
    // becomes 44, and with exponent 1 it stays 88.
    if (m > 2)
        factor = static_cast<int>((params->kernel_exponent + 1.0f) * 0.5f * static_cast<float>(factor));
    // A positive block count replaces the factor found above, whatever the radius.
    const int blocks = MP_DeNoiseHDBlockCount(name, params);
    if (blocks > 0) factor = blocks;
    // Bounds the result on both sides, so a tiny exponent or a large block count cannot give an
    // empty or a huge pack. With the base of 8192 a pack has 16384 to 2097152 pixels; factor 44
    // gives 360448.
    factor = std::clamp(factor, 2, 256);
    return MP_UI_GetPixelsPerKernelPack() * factor;
}
