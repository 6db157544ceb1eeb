#pragma once

// Loading of one file of the batch list on a worker thread, at the size the list keeps.

#include "document/exposureseries.h"
#include "document/imagefile.h"

#include <QThread>

class HDRBatchLoadThread : public QThread
{
    Q_OBJECT

public:
    explicit HDRBatchLoadThread(const QString& path, QObject* parent = nullptr);
    ~HDRBatchLoadThread() override;

    // The file, the loaded bitmap (null until loaded or when loading failed) and the exposure value.
    SExp m_Exp;
    // Set once run() was entered; a thread is started only once.
    bool m_bStarted = false;
    // Why the file gave no bitmap, when the loader knows.
    ImageLoadProblem m_eProblem = ImageLoadProblem::None;

protected:
    void run() override;
};

// Loads a file as the batch list keeps it: the format by content, then by name; the fast decoders of
// RAW (its embedded preview) and JPEG; a JPEG or a TIFF turned by its EXIF orientation as the result
// will be, a RAW file when the RAW window asks; above
// 12,000,000 pixels shrunk to BatchLoadSize with its metadata kept. Null when it cannot be read
// (LastImageLoadProblem says why).
FIBITMAP* LoadBatchBitmap(const QString& path);
