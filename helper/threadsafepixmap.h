#pragma once

#include <QPixmap>

class QImage;

// A pixmap made from an image on any thread. Qt makes pixmaps only on the GUI thread, so a request
// from another thread is handed to the GUI thread and waited for; the caller's image must stay
// unchanged until the constructor or SetImage returns.
struct SThreadSafePixmap
{
    explicit SThreadSafePixmap(const QImage* image);
    // Converts another image; the previous pixmap is replaced.
    void SetImage(const QImage* image);

    const QImage* m_pImage = nullptr;
    QPixmap m_Pixmap;
};

// Whoever converts requests off the GUI thread: the main window installs itself. Without one, the
// application object's thread converts through a blocking queued call.
class IPixmapCreator
{
public:
    virtual ~IPixmapCreator() = default;
    // Fills the request's pixmap from its image and returns when done, from any thread.
    virtual void CreatePixmapThreadSafe(SThreadSafePixmap* request) = 0;
};
void SetPixmapCreator(IPixmapCreator* creator);

// The conversion itself, for the GUI thread: a null image gives a null pixmap.
QPixmap PixmapFromImage(const QImage* image);
