#pragma once

// Worker jobs of the exposure series: each job is a thread object carrying a numbered kind and the
// inputs and outputs of one call. The pool runs its jobs at most a fixed number at a time while
// the calling thread waits. No queue, no locks: the jobs of one batch write disjoint data.

#include <QString>
#include <QThread>
#include <QVector>

#include <cstdint>

class CExposure;
struct FIBITMAP;
struct Params;

class CAlignmentThread : public QThread
{
public:
    CAlignmentThread() = default;
    ~CAlignmentThread() override = default;

    int m_iKind = 0;
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    void* m_pBufferA = nullptr;
    void* m_pBufferB = nullptr;
    void* m_pBufferC = nullptr;
    void* m_pBufferD = nullptr;
    int m_iPartOffset = 0;
    int m_iPartSize = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iWidth2 = 0;
    int m_iHeight2 = 0;
    float m_fValue1 = 0.0f;
    float m_fValue2 = 0.0f;
    int m_iCount = 0;
    float m_fValue3 = 0.0f;
    float m_fScoreBefore = 0.0f;
    float m_fScoreAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    std::intptr_t m_iReference = 0;
    int m_iTag = -1;
    // Engine task slot 0..31; -1 runs the engine work on this thread without splitting it.
    int m_iTaskSlot = -1;
    Params* m_pParams = nullptr;
    std::uint16_t* m_pMap = nullptr;
    std::uint16_t* m_pMap2 = nullptr;
    float m_fStrength = 0.5f;
    float m_fLevel1 = 0.5f;
    float m_fLevel2 = 0.5f;
    QString m_sFileName1;
    QString m_sFileName2;
    void* m_pData = nullptr;
    int m_iParam2 = 0;
    int m_iVariant = 0;
    float m_fExposureValue = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;
    QString m_sFileName3;
    int m_iBytesPerPixel = 0;

protected:
    // Runs the routine of the job's kind once; a kind without a routine does nothing.
    void run() override;
};

// The routine of one job kind. Kinds are filled by the operations that own them; a kind without a
// routine finishes at once with result 0.
using JobRoutine = void (*)(CAlignmentThread& job);
constexpr int kJobKindCount = 34;
// Installs the routine of a kind (1..33) and returns the previous one; nullptr outside that range.
JobRoutine SetJobRoutine(int kind, JobRoutine routine);

class CAlignmentThreadPool
{
public:
    // At most `requested` jobs at once, capped at 32, and 1 when the engine's parallel-jobs switch
    // is off; 0 or less starts every job at once.
    explicit CAlignmentThreadPool(int requested);
    ~CAlignmentThreadPool();
    CAlignmentThreadPool(const CAlignmentThreadPool&) = delete;
    CAlignmentThreadPool& operator=(const CAlignmentThreadPool&) = delete;

    CAlignmentThread* AddJob(int kind);
    // Starts the idle jobs in list order, a batch at a time, and returns when all have finished.
    void Run();
    void DeleteAll();

    int MaxJobs() const { return m_iMaxJobs; }
    const QVector<CAlignmentThread*>& Jobs() const { return m_vecJobs; }

private:
    bool AllFinished() const;

    int m_iMaxJobs;
    QVector<CAlignmentThread*> m_vecJobs;
};
