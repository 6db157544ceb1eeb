#include "document/jobpool.h"

#include "document/exposure.h"
#include "document/imagefile.h"
#include "engine/mp_boxblur.h"
#include "engine/mp_settings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
// Box blur of a 16-bit map in place, radii from the parameter block.
void BlurMap(CAlignmentThread& job)
{
    if (MP_UI_GetAlignPanoramaMode() == 1)
        MP_BoxBlurGrey16WrapByParams(job.m_iWidth, job.m_iHeight, job.m_pMap, job.m_pMap, 2, 2,
                                     job.m_pParams);
    else
        MP_BoxBlurGrey16ByParams(job.m_iWidth, job.m_iHeight, job.m_pMap, job.m_pMap, 2, 2, job.m_pParams);
}

// The geometry kinds work on the job's exposure; a refused crop is a failed job.
void CropExposure(CAlignmentThread& job)
{
    if (!job.m_pExposure->Crop(job.m_iLeft, job.m_iTop, job.m_iRight, job.m_iBottom, job.m_iKind == 28))
        job.m_iResult = -1;
}

void RebuildPreview(CAlignmentThread& job)
{
    job.m_iResult = job.m_pExposure->RebuildPreview();
}

void LoadImageFile(CAlignmentThread& job)
{
    job.m_pBitmap = LoadImageToFiBitmap(job.m_sFileName3, &job.m_fExposureValue);
}

std::array<JobRoutine, kJobKindCount>& Routines()
{
    static std::array<JobRoutine, kJobKindCount> routines = []
    {
        std::array<JobRoutine, kJobKindCount> table{};
        table[4] = CropExposure;
        table[5] = RebuildPreview;
        table[9] = BlurMap;
        table[19] = RebuildPreview;
        table[20] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->RotateLeft() ? 0 : -1; };
        table[21] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->RotateRight() ? 0 : -1; };
        table[22] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->Mirror() ? 0 : -1; };
        table[23] = [](CAlignmentThread& job) { job.m_iResult = job.m_pExposure->Flip() ? 0 : -1; };
        table[28] = CropExposure;
        table[29] = LoadImageFile;
        return table;
    }();
    return routines;
}
} // namespace

JobRoutine SetJobRoutine(int kind, JobRoutine routine)
{
    if (kind < 1 || kind >= kJobKindCount) return nullptr;
    return std::exchange(Routines()[static_cast<size_t>(kind)], routine);
}

void CAlignmentThread::run()
{
    if (m_iKind < 1 || m_iKind >= kJobKindCount) return;
    if (const JobRoutine routine = Routines()[static_cast<size_t>(m_iKind)]) routine(*this);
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
    auto* job = new CAlignmentThread;
    job->m_iKind = kind;
    m_vecJobs.append(job);
    return job;
}

bool CAlignmentThreadPool::AllFinished() const
{
    return std::all_of(m_vecJobs.begin(), m_vecJobs.end(),
                       [](const CAlignmentThread* job) { return job->isFinished(); });
}

void CAlignmentThreadPool::Run()
{
    while (!AllFinished())
    {
        QVector<CAlignmentThread*> started;
        for (CAlignmentThread* job : m_vecJobs)
        {
            if (job->isRunning() || job->isFinished()) continue;
            job->start(QThread::InheritPriority);
            started.append(job);
            if (m_iMaxJobs > 0 && started.size() >= m_iMaxJobs) break;
        }
        for (CAlignmentThread* job : started)
            job->wait();
    }
}

void CAlignmentThreadPool::DeleteAll()
{
    for (CAlignmentThread* job : m_vecJobs)
        job->wait();
    qDeleteAll(m_vecJobs);
    m_vecJobs.clear();
}
