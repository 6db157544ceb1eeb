#include "mainwindow/hdrmainwindow.h"

#include "document/alignment_primitives.h"
#include "document/datafiles.h"
#include "document/jobpool.h"
#include "engine/core/math.h"

#include <cstdint>
#include <iostream>
#include <limits>

// Batches of image buffers written to or read from data files, one job of the series' job pool per
// buffer; the selective painter's containers store their masks and layers through them.

namespace
{
constexpr int kSaveJob = 32;
constexpr int kLoadJob = 33;

// The byte count of a buffer in 64 bits; 0 when a size is negative or the data file form (32-bit
// counts) cannot hold it, which the job then reports as a failure.
std::uint32_t BufferBytes(const CAlignmentThread& job)
{
    if (job.m_iWidth < 0 || job.m_iHeight < 0 || job.m_iBytesPerPixel < 0) return 0;
    const std::uint64_t bytes =
        std::uint64_t(job.m_iWidth) * std::uint64_t(job.m_iHeight) * std::uint64_t(job.m_iBytesPerPixel);
    return bytes <= std::numeric_limits<std::uint32_t>::max() ? std::uint32_t(bytes) : 0;
}

bool SizeValid(const CAlignmentThread& job)
{
    return BufferBytes(job) != 0 || job.m_iWidth == 0 || job.m_iHeight == 0 || job.m_iBytesPerPixel == 0;
}

void SaveJob(CAlignmentThread& job)
{
    job.m_iResult =
        SizeValid(job) && WriteDataFile(job.m_pBufferA, BufferBytes(job), job.m_sFileName1) == 0 ? 0 : 1;
}

void LoadJob(CAlignmentThread& job)
{
    // A missing or short file is a failure: the buffer would otherwise keep whatever it held.
    job.m_iResult =
        SizeValid(job) && ReadDataFile(job.m_pBufferA, BufferBytes(job), job.m_sFileName1) ? 0 : 1;
}

int RunBatch(const char* name, int kind, int count, const QString* paths, void* const* buffers,
             const int* widths, const int* heights, const int* bytesPerPixel)
{
    const double start = MP_GetTimerCount();
    std::cout << name;
    int result = 0;
    if (!paths || !buffers || !widths || !heights || !bytesPerPixel)
        result = -2;
    else if (count > 0)
    {
        SetJobRoutine(kSaveJob, SaveJob);
        SetJobRoutine(kLoadJob, LoadJob);
        const int poolSize = MP_ProbeImageMemory(widths[0], heights[0], 6);
        std::cout << " - 32Bit Threads:" << poolSize;
        CAlignmentThreadPool pool(poolSize);
        for (int i = 0; i < count; ++i)
        {
            if (!buffers[i]) continue;
            CAlignmentThread* job = pool.AddJob(kind);
            job->m_pBufferA = buffers[i];
            job->m_sFileName1 = paths[i];
            job->m_iWidth = widths[i];
            job->m_iHeight = heights[i];
            job->m_iBytesPerPixel = bytesPerPixel[i];
        }
        pool.Run();
        for (const CAlignmentThread* job : pool.Jobs())
            if (job->m_iResult != 0) result = 1;
    }
    std::cout << " - Error:" << result << " - Time: " << MP_GetElapsedMs(start) << " ms" << std::endl;
    return result;
}
} // namespace

int HDRMainWindow::MT_SaveDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                                     const int* heights, const int* bytesPerPixel)
{
    return RunBatch("MT_SaveDataBuffer", kSaveJob, count, paths, buffers, widths, heights, bytesPerPixel);
}

int HDRMainWindow::MT_LoadDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                                     const int* heights, const int* bytesPerPixel)
{
    return RunBatch("MT_LoadDataBuffer", kLoadJob, count, paths, buffers, widths, heights, bytesPerPixel);
}
