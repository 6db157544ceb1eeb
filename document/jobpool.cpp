/*
 * Maps job kinds to routines and runs them on threads in batches. The caller adds a job, fills in
 * its fields and calls Run; each thread then looks up its kind in one process-wide table, and the
 * routine reads its inputs from the job and writes its outputs back into it. SetJobRoutine can
 * replace an entry of that table. Outputs may be read once Run has returned and until DeleteAll
 * destroys the jobs.
 */
#include "document/jobpool.h"

#include "document/alignment_passes.h"
#include "document/deghost.h"
#include "document/exposure.h"
#include "document/imagefile.h"
#include "engine/core/settings.h"
#include "engine/image/boxblur.h"
#include "helper/racecheck.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
// Box blur of a 16-bit map in place, radii from the parameter block.
void BlurMap(CAlignmentThread& job)
{
    // Panorama mode 1 takes the wrapping variant. The mode is read when the job runs, not when it
    // is added. Source and destination are the same map, so the unblurred values are lost.
    if (MP_UI_GetAlignPanoramaMode() == 1)
        MP_BoxBlurGrey16WrapByParams(job.m_iWidth, job.m_iHeight, job.m_pMap, job.m_pMap, 2, 2,
                                     job.m_pParams);
    else
        MP_BoxBlurGrey16ByParams(job.m_iWidth, job.m_iHeight, job.m_pMap, job.m_pMap, 2, 2, job.m_pParams);
}

// The geometry kinds work on the job's exposure; a refused crop is a failed job.
void CropExposure(CAlignmentThread& job)
{
    // Kinds 4 and 28 share this routine and differ only in the last argument, which is true for
    // 28. On success m_iResult keeps its initial 0.
    if (!job.m_pExposure->Crop(job.m_iLeft, job.m_iTop, job.m_iRight, job.m_iBottom, job.m_iKind == 28))
        job.m_iResult = -1;
}

void RebuildPreview(CAlignmentThread& job)
{
    job.m_iResult = job.m_pExposure->RebuildPreview();
}

void LoadImageFile(CAlignmentThread& job)
{
    // m_iResult is not touched here, so the outcome has to be read from m_pBitmap. The job's
    // destructor does not free the bitmap; whoever collects it must take care of it before the job
    // is deleted.
    job.m_pBitmap = LoadImageToFiBitmap(job.m_sFileName3, &job.m_fExposureValue);
}

std::uint8_t* WorkArea(const CAlignmentThread& job)
{
    return static_cast<std::uint8_t*>(job.m_pData);
}

const std::uint8_t* Reference(const CAlignmentThread& job)
{
    // The reference travels as an integer holding an address; the default 0 arrives as a null
    // pointer.
    return reinterpret_cast<const std::uint8_t*>(job.m_iReference);
}

std::uint16_t* Image(const CAlignmentThread& job)
{
    return static_cast<std::uint16_t*>(job.m_pBufferB);
}

void ResetRectangle(CAlignmentThread& job)
{
    // The rectangle starts as the full image, with right and bottom one past the last pixel.
    job.m_iLeft = 0;
    job.m_iTop = 0;
    job.m_iRight = job.m_iWidth;
    job.m_iBottom = job.m_iHeight;
}

int Scroll(CAlignmentThread& job)
{
    return MP_AlignScroll(job.m_iTaskSlot, WorkArea(job), job.m_pBufferA, Image(job), job.m_iWidth,
                          job.m_iHeight, job.m_fValue1, job.m_fValue2, &job.m_fScoreBefore,
                          &job.m_fScoreAfter, &job.m_iLeft, &job.m_iTop, &job.m_iRight, &job.m_iBottom,
                          Reference(job));
}

int Rotate(CAlignmentThread& job)
{
    return MP_AlignRotate(job.m_iVariant, job.m_iTaskSlot, WorkArea(job), job.m_pBufferA, Image(job),
                          job.m_iWidth, job.m_iHeight, job.m_iParam2, job.m_fValue1, 0.1f, job.m_fValue3,
                          &job.m_fScoreBefore, &job.m_fScoreAfter, &job.m_iLeft, &job.m_iTop, &job.m_iRight,
                          &job.m_iBottom, Reference(job));
}

int Zoom(CAlignmentThread& job)
{
    return MP_AlignZoom(job.m_iVariant, job.m_iTaskSlot, WorkArea(job), job.m_pBufferA, Image(job),
                        job.m_iWidth, job.m_iHeight, job.m_iParam2, job.m_fValue1, 0.1f, job.m_fValue3,
                        &job.m_fScoreBefore, &job.m_fScoreAfter, &job.m_iLeft, &job.m_iTop, &job.m_iRight,
                        &job.m_iBottom, Reference(job));
}

// Translation (twice unless the first finds nothing), rotation and scaling in one job; the rectangle
// accumulates over the four searches.
void CombinedSearch(CAlignmentThread& job)
{
    ResetRectangle(job);
    // The shift searches report into these locals, because each one describes its own rectangle
    // and would otherwise overwrite the sum kept in the job.
    int left = 0, top = 0, right = 0, bottom = 0;
    auto scrollInto = [&]
    {
        const int result =
            MP_AlignScroll(job.m_iTaskSlot, WorkArea(job), job.m_pBufferA, Image(job), job.m_iWidth,
                           job.m_iHeight, job.m_fValue1, job.m_fValue2, &job.m_fScoreBefore,
                           &job.m_fScoreAfter, &left, &top, &right, &bottom, Reference(job));
        // Only a search that returned 0 moves the borders. With width 1000, a first search giving
        // left 3 and right 1000 and a second giving left 0 and right 996 leave left 3 and right
        // 1000 + 0 - 4 = 996.
        if (result == 0)
        {
            job.m_iLeft += left;
            job.m_iTop += top;
            job.m_iRight += right - job.m_iWidth;
            job.m_iBottom += bottom - job.m_iHeight;
        }
        return result;
    };
    if (scrollInto() != eAlign_NoImprovement) scrollInto();
    // The rotation's result is dropped; the job reports the scaling's alone. Both get the job's
    // own rectangle without a reset, so the borders found by the shifts are still in it when they
    // start.
    Rotate(job);
    job.m_iResult = Zoom(job);
}

std::array<JobRoutine, kJobKindCount>& Routines()
{
    // Built once on first use, which the language makes thread-safe. Later reads and replacements
    // take no lock, so routines should be installed while no job is running.
    static std::array<JobRoutine, kJobKindCount> routines = []
    {
        // The braces set every entry to null, which is how run recognises a kind without a
        // routine.
        std::array<JobRoutine, kJobKindCount> table{};
        table[1] = [](CAlignmentThread& job)
        {
            ResetRectangle(job);
            job.m_iResult = Scroll(job);
        };
        // Kinds 2 and 3 pass no rectangle to their search, so the job's four borders stay as the
        // caller left them.
        table[2] = [](CAlignmentThread& job)
        {
            job.m_iResult =
                MP_AlignDetail(job.m_iTaskSlot, WorkArea(job), job.m_pBufferA, Image(job), job.m_iWidth,
                               job.m_iHeight, job.m_iParam2, job.m_fValue1, job.m_fValue2, job.m_iCount,
                               job.m_fValue3, &job.m_fScoreBefore, &job.m_fScoreAfter, Reference(job));
        };
        table[3] = [](CAlignmentThread& job)
        {
            job.m_iResult = MP_AlignMikro(job.m_iTaskSlot, WorkArea(job), job.m_pBufferA, Image(job),
                                          job.m_iWidth, job.m_iHeight, job.m_iParam2, &job.m_fScoreBefore,
                                          &job.m_fScoreAfter, Reference(job));
        };
        table[4] = CropExposure;
        table[5] = RebuildPreview;
        table[9] = BlurMap;
        table[10] = [](CAlignmentThread& job)
        {
            // The second size comes first here, unlike in kind 11. Both maps are declared unsigned
            // but are handed over as signed 16-bit data.
            job.m_iResult = MP_DeGhost(job.m_iWidth2, job.m_iHeight2, job.m_iWidth, job.m_iHeight,
                                       static_cast<const std::uint16_t*>(job.m_pBufferB), Reference(job),
                                       reinterpret_cast<std::int16_t*>(job.m_pMap2),
                                       reinterpret_cast<std::int16_t*>(job.m_pMap), job.m_fStrength);
        };
        table[11] = [](CAlignmentThread& job)
        {
            MP_MatchExposureGamma(job.m_iWidth, job.m_iHeight, job.m_iWidth2, job.m_iHeight2, job.m_fLevel1,
                                  job.m_fLevel2, static_cast<std::uint16_t*>(job.m_pBufferA), job.m_pBufferB,
                                  static_cast<std::uint16_t*>(job.m_pBufferC));
        };
        table[19] = RebuildPreview;
        // The exposure answers true or false; the job turns that into 0 or -1.
        table[20] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->RotateLeft() ? 0 : -1; };
        table[21] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->RotateRight() ? 0 : -1; };
        table[22] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->Mirror() ? 0 : -1; };
        table[23] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->Flip() ? 0 : -1; };
        table[25] = [](CAlignmentThread& job)
        {
            ResetRectangle(job);
            job.m_iResult = Rotate(job);
        };
        table[26] = [](CAlignmentThread& job)
        {
            ResetRectangle(job);
            job.m_iResult = Zoom(job);
        };
        table[28] = CropExposure;
        table[29] = LoadImageFile;
        table[31] = CombinedSearch;
        return table;
    }();
    return routines;
}
} // namespace

JobRoutine SetJobRoutine(int kind, JobRoutine routine)
{
    if (kind < 1 || kind >= kJobKindCount) return nullptr;
    // Passing null empties the kind. A null answer can also mean that the kind had no routine
    // before.
    return std::exchange(Routines()[static_cast<size_t>(kind)], routine);
}

void CAlignmentThread::run()
{
    // AddJob accepts any number, so the range is checked here before it indexes the table.
    if (m_iKind > 0 && m_iKind < kJobKindCount)
        if (const JobRoutine routine = Routines()[static_cast<size_t>(m_iKind)]) routine(*this);
    // The pool's caller reads the outputs after QThread::wait, a hand-over the sanitizer cannot see.
    RaceCheckRelease(this);
}

CAlignmentThreadPool::CAlignmentThreadPool(int requested)
    : m_iMaxJobs(MP_UI_GetParallelJobs() ? std::min(requested, 32) : 1)
{
}

CAlignmentThreadPool::~CAlignmentThreadPool()
{
    DeleteAll();
}

CAlignmentThread* CAlignmentThreadPool::AddJob(int kind)
{
    // The pool owns the job; the returned pointer is for filling in the fields before Run and must
    // not be deleted by the caller.
    auto* job = new CAlignmentThread;
    job->m_iKind = kind;
    m_vecJobs.append(job);
    return job;
}

bool CAlignmentThreadPool::AllFinished() const
{
    // True for an empty list, so Run on a pool without jobs returns at once.
    return std::all_of(m_vecJobs.begin(), m_vecJobs.end(),
                       [](const CAlignmentThread* job) { return job->isFinished(); });
}

void CAlignmentThreadPool::Run()
{
    // Each pass waits for its whole batch before starting more: five jobs with a limit of 2 run as
    // 2, 2 and 1, and a slow job holds up the next batch.
    while (!AllFinished())
    {
        QVector<CAlignmentThread*> started;
        for (CAlignmentThread* job : m_vecJobs)
        {
            // Finished jobs are not started again, so jobs added after a Run can be run by calling
            // it once more.
            if (job->isRunning() || job->isFinished()) continue;
            job->start(QThread::InheritPriority);
            started.append(job);
            if (m_iMaxJobs > 0 && started.size() >= m_iMaxJobs) break;
        }
        for (CAlignmentThread* job : started)
        {
            job->wait();
            // Pairs with the release at the end of run and must follow the wait.
            RaceCheckAcquire(job);
        }
    }
}

void CAlignmentThreadPool::DeleteAll()
{
    for (CAlignmentThread* job : m_vecJobs)
    {
        // A QThread must not be destroyed while it runs, so every job is waited for first; for one
        // never started, wait returns at once. Buffers and bitmaps the jobs point to are not
        // freed.
        job->wait();
        RaceCheckAcquire(job);
    }
    qDeleteAll(m_vecJobs);
    m_vecJobs.clear();
}
