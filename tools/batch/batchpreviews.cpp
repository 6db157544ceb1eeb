#include "tools/batch/batchpreviews.h"

#include "helper/racecheck.h"

HDRBatchPreviewsThread::HDRBatchPreviewsThread(quint32 count, quint32 pass, QObject* parent)
    : QThread(parent), m_uCount(count), m_uPass(pass)
{
}

HDRBatchPreviewsThread::~HDRBatchPreviewsThread()
{
    stop();
    wait();
    RaceCheckAcquire(this);
}

void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uCount && !m_bStop; ++i)
        emit calculatePreview(i, m_uPass);
    // The window deletes the thread after QThread::wait, a hand-over the sanitizer cannot see.
    RaceCheckRelease(this);
}
