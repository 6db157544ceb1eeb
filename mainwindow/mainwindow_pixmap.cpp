#include "mainwindow/hdrmainwindow.h"

#include "helper/racecheck.h"

#include <QCoreApplication>
#include <QThread>

void HDRMainWindow::CreatePixmapThreadSafe(SThreadSafePixmap* request)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread())
    {
        // The GUI thread converts at once; it never touches the pending request, which a worker
        // may be waiting on.
        request->m_Pixmap = PixmapFromImage(request->m_pImage);
        return;
    }
    // One worker request at a time: two would overwrite each other's request and done flag.
    std::lock_guard requestLock(m_PixmapRequestMutex);
    {
        std::lock_guard lock(m_PixmapMutex);
        m_pPendingPixmap = request;
        m_bPixmapDone = false;
    }
    // The request goes over and the pixmap comes back through Qt's mutex and queued call.
    RaceCheckRelease(request);
    emit CreatePixmapThreadSafeSignal();
    std::unique_lock lock(m_PixmapMutex);
    m_PixmapWaitCondition.wait(lock, [this] { return m_bPixmapDone.load(); });
    RaceCheckAcquire(request);
    m_pPendingPixmap = nullptr;
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    std::lock_guard lock(m_PixmapMutex);
    if (m_pPendingPixmap == nullptr || m_bPixmapDone) return;
    RaceCheckAcquire(m_pPendingPixmap);
    m_pPendingPixmap->m_Pixmap = PixmapFromImage(m_pPendingPixmap->m_pImage);
    RaceCheckRelease(m_pPendingPixmap);
    m_bPixmapDone = true;
    m_PixmapWaitCondition.notify_all();
}
