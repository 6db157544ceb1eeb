#include "tools/batch/batchload.h"

#include "document/imagefile.h"
#include "engine/core/settings.h"
#include "helper/racecheck.h"
#include "tools/batch/batchscan.h"

#include <FreeImage.h>

#include <iostream>

FIBITMAP* LoadBatchBitmap(const QString& path)
{
    const int format = FindReadableFormat(path);
    if (format == FIF_UNKNOWN) return nullptr;
    // The fast decoders: a RAW file's embedded preview, a JPEG's quick decode. A JPEG and a TIFF stand
    // as their results will, turned by their orientation.
    int flags = 0;
    if (format == FIF_RAW) flags = RAW_PREVIEW;
    if (format == FIF_JPEG) flags = JPEG_FAST | JPEG_EXIFROTATE;
    FIBITMAP* bitmap = RotateByExifOrientation(UprightAsTagged(format, LoadFiBitmapU(format, path, flags)));
    if (!bitmap) return nullptr;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    const QSize size = BatchLoadSize(width, height);
    if (size == QSize(width, height)) return bitmap;
    if (MP_UI_GetVerbose())
        std::cout << "32-Bit Scale to: " << size.width() << "/" << size.height() << std::endl;
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, size.width(), size.height(), FILTER_BICUBIC);
    if (!scaled) return bitmap;
    FreeImage_CloneMetadata(scaled, bitmap);
    FreeImage_Unload(bitmap);
    return scaled;
}

HDRBatchLoadThread::HDRBatchLoadThread(const QString& path, QObject* parent)
    : QThread(parent), m_Exp(path, nullptr, -1.0f)
{
}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    wait();
    RaceCheckAcquire(this);
    if (m_Exp.m_pBitmap) FreeImage_Unload(m_Exp.m_pBitmap);
}

void HDRBatchLoadThread::run()
{
    m_Exp.m_pBitmap = LoadBatchBitmap(m_Exp.m_sPath);
    if (!m_Exp.m_pBitmap) m_eProblem = LastImageLoadProblem();
    // The window takes the bitmap after QThread::wait, a hand-over the sanitizer cannot see.
    RaceCheckRelease(this);
}
