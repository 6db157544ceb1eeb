/*
 * Turns an image into a pixmap on whichever thread asks, by one of three ways that Convert picks:
 * the installed creator, a direct conversion on the application's thread, or a blocking call
 * queued to that thread. The constructor and SetImage both end in Convert, so the pixmap is filled
 * when they return.
 */
#include "helper/threadsafepixmap.h"

#include "helper/racecheck.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include <atomic>

namespace
{
std::atomic<IPixmapCreator*> g_creator{nullptr};

void Convert(SThreadSafePixmap* request)
{
    if (IPixmapCreator* creator = g_creator.load())
    {
        creator->CreatePixmapThreadSafe(request);
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call from the application's own thread would wait for itself for good, so
    // this case converts directly.
    if (app == nullptr || QThread::currentThread() == app->thread())
    {
        request->m_Pixmap = PixmapFromImage(request->m_pImage);
        return;
    }
    // The request goes over and comes back through Qt's queued call, which the sanitizer cannot see.
    RaceCheckRelease(request);
    // The lambda may hold the bare pointer because the caller is blocked until it has run. The
    // application's thread must be processing events, or the wait does not end.
    QMetaObject::invokeMethod(
        app,
        [request]
        {
            RaceCheckAcquire(request);
            request->m_Pixmap = PixmapFromImage(request->m_pImage);
            RaceCheckRelease(request);
        },
        Qt::BlockingQueuedConnection);
    RaceCheckAcquire(request);
}
} // namespace

QPixmap PixmapFromImage(const QImage* image)
{
    if (image == nullptr || image->isNull()) return QPixmap();
    return QPixmap::fromImage(*image);
}

SThreadSafePixmap::SThreadSafePixmap(const QImage* image) : m_pImage(image)
{
    Convert(this);
}

void SThreadSafePixmap::SetImage(const QImage* image)
{
    m_pImage = image;
    m_Pixmap = QPixmap();
    Convert(this);
}

void SetPixmapCreator(IPixmapCreator* creator)
{
    g_creator = creator;
}
