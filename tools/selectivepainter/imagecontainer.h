#pragma once

#include "tools/selectivepainter/buffercontainer.h"

#include <QObject>
#include <QSize>

#include <array>
#include <memory>

class QSettings;

// The pictures of the composite masks, one RGB48 buffer per composite mask at the photo's size, the
// grey checkerboard that stands in for a composite mask without a picture, and an empty placeholder
// for when no pictures exist at all.
class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<CSePa_ImageBuffer>
{
    Q_OBJECT
public:
    static constexpr int kImageCount = 4;

    explicit CSePa_ImageContainer(QObject* parent = nullptr);
    ~CSePa_ImageContainer() override;

    // Allocates the pictures and the checkerboard at the size. The same size keeps everything;
    // another size scales every occupied picture to it (the pictures follow the photo between preview
    // and full size). A side below 1 throws Helper::CExceptionInvalidParameter before anything
    // changes.
    void tCreateImages(const QSize& size);
    void DestroyBuffers();
    // Clears the ready flag; throws CSePa_ExceptionImagesNotAvailable when not created and
    // Helper::CExceptionInvalidParameter for an empty size, else sets it.
    void CheckImages();
    bool IsReady() const { return m_bReady; }

    // Size, one group per picture and a data file per occupied picture; nothing when not created.
    void tSave(QSettings& settings, const QString& folder);
    // Replaces everything by the stored pictures. A missing size loads nothing; a size outside
    // 1..kMaxSide or a data file of another length throws before anything is allocated.
    void tLoad(QSettings& settings, const QString& folder, const int* version);
    // The stored picture size and the data files it names, checked without allocating: an empty
    // size when nothing is stored, else the size; throws Helper::CExceptionIOFailure for a size out
    // of range or a file of the wrong length.
    static QSize CheckStoredImages(QSettings& settings, const QString& folder, const int* version);

    // Picture 0..3 while created, else the emptied placeholder.
    CSePa_ImageBuffer& GetImage(int index);
    CSePa_ImageBuffer& ImageAt(int index) { return *m_Images[static_cast<std::size_t>(index)]; }
    CSePa_ImageBuffer& GetCheckerboard() { return m_Checkerboard; }
    CSePa_ImageBuffer& GetPlaceholder() { return m_Placeholder; }
    // The picture the engine blends for composite position i: the own picture when occupied, else
    // the checkerboard while created, else the placeholder (no pixels).
    CSePa_ImageBuffer& GetEngineImage(int index);

protected:
    void tPerformCrop(int index, const QRect& rect, CSePa_ImageBuffer& working) override;
    void tPerformMirror(int index, CSePa_ImageBuffer& working) override;
    void tPerformFlip(int index, CSePa_ImageBuffer& working) override;
    void tPerformRotateLeft(int index, CSePa_ImageBuffer& working) override;
    void tPerformRotateRight(int index, CSePa_ImageBuffer& working) override;

private:
    // Whether composite position i has an enabled mask.
    static bool IsEnabled(int index);
    void PerformGeometryTask(int task, int index, const QRect& rect, CSePa_ImageBuffer& working);
    void Free(CSePa_ImageBuffer& buffer);

    std::array<std::unique_ptr<CSePa_ImageBuffer>, kImageCount> m_Images;
    CSePa_ImageBuffer m_Checkerboard;
    CSePa_ImageBuffer m_Placeholder;
    bool m_bReady = false;
};
