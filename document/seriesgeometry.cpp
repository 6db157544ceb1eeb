// Geometry of the whole series: every exposure changes the same way in a worker job of its own,
// then the series adjusts its sizes and working-image buffers.
#include "document/alignment_primitives.h"
#include "document/exposure.h"
#include "document/exposure_prepare.h"
#include "document/exposureseries.h"
#include "document/jobpool.h"
#include "document/seriesmainwindow.h"

#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace
{
constexpr const char* kRule = "_____________________________________________________________";

void PreviewSizeFor(int width, int height, int& previewWidth, int& previewHeight)
{
    float w = 0.0f;
    float h = 0.0f;
    MP_UI_FitToMegapixels(static_cast<float>(width), static_cast<float>(height), MP_UI_GetPreviewSize(), &w,
                          &h, nullptr);
    previewWidth = static_cast<int>(w);
    previewHeight = static_cast<int>(h);
}

std::uint16_t* NewImage(int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    return new (std::nothrow) std::uint16_t[static_cast<size_t>(width) * static_cast<size_t>(height) * 3];
}

void ReplaceImage(std::uint16_t*& buffer, std::uint16_t* replacement)
{
    delete[] buffer;
    buffer = replacement;
}

void PrintThreads(int n)
{
    if (MP_UI_GetVerbose()) std::printf("Using up to %d threads at 32BIT\n", n);
}
bool JobsSucceeded(const CAlignmentThreadPool& pool)
{
    for (const CAlignmentThread* job : pool.Jobs())
        if (job->m_iResult != 0) return false;
    return true;
}
} // namespace

bool CExposureSeries::RunExposureJobs(int kind, int parallel)
{
    CAlignmentThreadPool pool(parallel);
    for (CExposure* e : std::as_const(m_vecExposures))
        pool.AddJob(kind)->m_pExposure = e;
    pool.Run();
    return JobsSucceeded(pool);
}

int CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuildPreview)
{
    // Only a rectangle inside the image can be cropped; nothing has run yet when it is refused.
    if (left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight || right <= left || bottom <= top)
        return MP_NORESOLUTION;
    const double start = MP_GetTimerCount();
    MP_FreeScratchBuffer();
    const int width = right - left;
    const int height = bottom - top;
    int previewWidth = 0;
    int previewHeight = 0;
    PreviewSizeFor(width, height, previewWidth, previewHeight);
    // The working-image buffers of the new size come first: when memory is short nothing changes.
    std::uint16_t* image = m_pImage ? NewImage(width, height) : nullptr;
    std::uint16_t* preview = m_pPreviewImage ? NewImage(previewWidth, previewHeight) : nullptr;
    if ((m_pImage && !image) || (m_pPreviewImage && !preview))
    {
        delete[] image;
        delete[] preview;
        ShowOutOfMemory();
        return MP_OUTOFMEMORY;
    }

    CAlignmentThreadPool pool(MP_ProbeImageMemory(m_iWidth, m_iHeight, 6));
    for (CExposure* e : std::as_const(m_vecExposures))
    {
        CAlignmentThread* job = pool.AddJob(rebuildPreview ? 28 : 4);
        job->m_pExposure = e;
        job->m_iLeft = left;
        job->m_iTop = top;
        job->m_iRight = right;
        job->m_iBottom = bottom;
    }
    pool.Run();
    // An exposure that could not be cropped is unchanged: the series keeps its size with it.
    if (!JobsSucceeded(pool))
    {
        delete[] image;
        delete[] preview;
        ShowOutOfMemory();
        return MP_OUTOFMEMORY;
    }

    m_iWidth = width;
    m_iHeight = height;
    if (image) ReplaceImage(m_pImage, image);
    // A display buffer that cannot be had now is grown by the next render.
    ReallocateDisplayBuffer(width, height);
    m_iPreviewWidth = previewWidth;
    m_iPreviewHeight = previewHeight;
    if (preview) ReplaceImage(m_pPreviewImage, preview);
    if (MP_UI_GetVerbose()) std::printf("CExposureSeries::Resize: %f ms\n", MP_GetElapsedMs(start));
    return 0;
}

int CExposureSeries::RunTurn(int kind, const char* name, bool swapSizes)
{
    const double start = MP_GetTimerCount();
    MP_FreeScratchBuffer();
    const int n = MP_ProbeImageMemory(m_iWidth + 20, m_iHeight + 20, 6);
    PrintThreads(n);
    // An exposure whose scratch copy could not be had is unchanged: the series keeps its sizes.
    const bool turned = RunExposureJobs(kind, n);
    if (turned && swapSizes)
    {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    std::printf("%11.4f ms %s\n", MP_GetElapsedMs(start), name);
    if (!turned)
    {
        ShowOutOfMemory();
        return MP_OUTOFMEMORY;
    }
    return 0;
}

int CExposureSeries::Mirror()
{
    return RunTurn(22, "Mirror", false);
}

int CExposureSeries::Flip()
{
    return RunTurn(23, "Flip", false);
}

int CExposureSeries::RotateLeft()
{
    return RunTurn(20, "RotateLeft", true);
}

int CExposureSeries::RotateRight()
{
    return RunTurn(21, "RotateRight", true);
}

void CExposureSeries::ResizePreviewBuffers()
{
    MP_FreeScratchBuffer();
    bool resized = true;
    for (CExposure* e : std::as_const(m_vecExposures))
        resized = e->ResizePreview() && resized;
    // An exposure that kept its old preview keeps the series at the old preview size with it.
    if (!resized)
    {
        ShowOutOfMemory();
        return;
    }
    int previewWidth = 0;
    int previewHeight = 0;
    PreviewSizeFor(m_iWidth, m_iHeight, previewWidth, previewHeight);
    // A buffer that cannot be had at the new size is dropped, never kept with a size it does not
    // have; the next CalcHDR allocates it again or reports the shortage.
    if (m_pPreviewImage) ReplaceImage(m_pPreviewImage, NewImage(previewWidth, previewHeight));
    m_iPreviewWidth = previewWidth;
    m_iPreviewHeight = previewHeight;
}

void CExposureSeries::RebuildPreviews()
{
    for (const CExposure* e : std::as_const(m_vecExposures))
        if (!e->m_pImage) return;
    const QSize view = SeriesMainWindow().imageViewSize();
    const float scaling = MP_UI_GetSeriesScaling();
    const int mode = MP_UI_GetPreviewSizeMode();
    if (mode >= 1 && view.width() > 150 && view.height() > 150)
    {
        float w = static_cast<float>(m_iWidth);
        float h = static_cast<float>(m_iHeight);
        do
        {
            w *= 0.999f;
            h *= 0.999f;
        } while (!(static_cast<int>(w) < view.width() - 10 && static_cast<int>(h) < view.height() - 10));
        const float fm = static_cast<float>(mode);
        float megapixels =
            static_cast<float>(static_cast<int>(h / fm) * static_cast<int>(w / fm)) / 1000000.0f;
        megapixels = std::clamp(megapixels, 0.3f, 2.5f);
        MP_UI_SetPreviewSize(megapixels);
        std::printf("%d,%d -> %d,%d\n", view.width(), view.height(), static_cast<int>(w),
                    static_cast<int>(h));
    }
    int previewWidth = 0;
    int previewHeight = 0;
    PreviewSizeFor(m_iWidth, m_iHeight, previewWidth, previewHeight);
    MP_UI_SetSeriesScaling(scaling);
    if (previewWidth == m_iPreviewWidth && previewHeight == m_iPreviewHeight) return;

    std::printf("%s\nPreviews neu erzeugen: %d,%d -> %d,%d\n", kRule, m_iPreviewWidth, m_iPreviewHeight,
                previewWidth, previewHeight);
    ResizePreviewBuffers();
    const double start = MP_GetTimerCount();
    const CExposure* master = nullptr;
    for (const CExposure* e : std::as_const(m_vecExposures))
        if (e->m_bMaster) master = e;
    const int n = MP_ProbeImageMemory(m_iWidth, m_iHeight, 0);
    PrintThreads(n);
    for (CExposure* e : std::as_const(m_vecExposures))
    {
        if (!e->m_bSynthetic || !master || e == master) continue;
        Params p;
        std::memset(&p, 0, sizeof(p));
        p.p[0][0] = 0.5f;
        p.p[1][0] = e->m_fExposureValue;
        RunPixelOperation("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, master->m_pImage, e->m_pImage,
                          &p);
    }
    RunExposureJobs(5, n);
    std::printf("%11.4f ms build Preview exposure\n", MP_GetElapsedMs(start));
}

void CExposureSeries::RebuildPreview(CExposure* exposure)
{
    if (!exposure) return;
    CAlignmentThreadPool pool(1);
    pool.AddJob(19)->m_pExposure = exposure;
    pool.Run();
}
