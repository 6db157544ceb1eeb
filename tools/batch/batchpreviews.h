#pragma once

// The preview pass of the batch window: a thread that only asks, one request per entry, for the
// previews the window then computes on the GUI thread.

#include <QThread>

#include <atomic>

class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT

public:
    // Each request carries the pass number, so a request still queued from a stopped pass can be
    // told apart from the current one and dropped.
    HDRBatchPreviewsThread(quint32 count, quint32 pass, QObject* parent = nullptr);
    ~HDRBatchPreviewsThread() override;

    void stop() { m_bStop = true; }
    quint32 count() const { return m_uCount; }
    quint32 pass() const { return m_uPass; }

signals:
    void calculatePreview(quint32 index, quint32 pass);

protected:
    void run() override;

private:
    const quint32 m_uCount;
    const quint32 m_uPass;
    std::atomic<bool> m_bStop{false};
};
