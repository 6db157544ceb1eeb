/*
 * Holds the RGB48 pictures behind the composite masks at one common size and moves them to and
 * from disk. A load empties the container, checks the stored size and data files, allocates
 * through tCreateImages, then reads the settings groups and queued pixel files; a save writes the
 * same keys and file names. The bOccupied flag in a picture's parameter decides whether it is
 * scaled, saved, loaded or replaced by the checkerboard. The five geometry overrides differ just
 * in the task number they hand to PerformGeometryTask.
 */
#include "tools/selectivepainter/imagecontainer.h"

#include "engine/core/defs.h"
#include "engine/image/resample.h"

#include <QSettings>

#include <cstring>

namespace
{
using D = CSePa_MaskDescription;
// Saving and loading share these two names, so changing one makes pictures stored earlier
// unfindable.
const QString kResolutionKey = QStringLiteral("CompositeImageResolution");
const QString kFileKey = QStringLiteral("CompositeImage");
} // namespace

CSePa_ImageContainer::CSePa_ImageContainer(QObject* parent)
    : QObject(parent), CSePa_BufferContainer<CSePa_ImageBuffer>(parent),
      m_Checkerboard(SSePa_ParamBase(0, -1), true, true), m_Placeholder(SSePa_ParamBase(0, -1), true, true)
{
    // The buffer objects exist from here on, without pixels until tCreateImages, so ImageAt may
    // dereference positions 0 to 3 at any time.
    for (int i = 0; i < kImageCount; ++i)
        m_Images[static_cast<std::size_t>(i)] =
            std::make_unique<CSePa_ImageBuffer>(SSePa_ParamBase(19, i), true, true);
}

CSePa_ImageContainer::~CSePa_ImageContainer()
{
    // Runs while the members and the base class still exist, because it updates the buffer count
    // and commits it.
    DestroyBuffers();
}

bool CSePa_ImageContainer::IsEnabled(int index)
{
    // The index is a position in the list of enabled ids, not an id itself. The range test has to
    // come first because QList's operator[] needs a valid position.
    const QList<int>& ids = D::EnabledIds(D::eComposite);
    return index >= 0 && index < ids.size() && D::sIsEnabled(D::eComposite, ids[index]);
}

void CSePa_ImageContainer::Free(CSePa_ImageBuffer& buffer)
{
    // Counted while the buffer still has its pixels; DestroyBuffers resets the count before these
    // calls and commits it after them.
    if (buffer.HasPixels()) CountBuffer(buffer);
    buffer.Destroy();
    buffer.GetParam()->Reset();
}

void CSePa_ImageContainer::tCreateImages(const QSize& size)
{
    if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
    if (m_bCreated)
    {
        // An equal size alone does not end the call early: the checkerboard and the picture of
        // each enabled position must also be valid at it. The loop stops at the first mismatch.
        bool same = IsBufferValid(m_Checkerboard, size);
        for (int i = 0; same && i < kImageCount; ++i)
            if (IsEnabled(i)) same = IsBufferValid(ImageAt(i), size);
        if (same) return;
    }

    // Pictures of another size are scaled to the new one rather than dropped.
    const QSize previous = m_Size;
    const bool rescale = m_bCreated;
    // Stays false until SetCreated at the end, so an exception on the way leaves the container
    // marked as not created instead of half filled.
    m_bCreated = false;
    m_Size = QSize(0, 0);
    ResetCount();
    for (int i = 0; i < kImageCount; ++i)
    {
        if (!IsEnabled(i)) continue;
        CSePa_ImageBuffer& image = ImageAt(i);
        // The scaler is told that the source measures `previous`, so a picture of another size
        // must not get there; it is allocated afresh below.
        if (rescale && image.GetParam()->bOccupied && image.IsValidForTask() && image.Size() == previous)
        {
            // The result needs a buffer of its own because the old pixels are the source and are
            // destroyed before the picture is allocated at its new size.
            CSePa_ImageBuffer scaled;
            scaled.Create(size, Helper::eCP_NO_CLEAR);
            const int code = MP_MT_ScaleImage(float(size.width()), float(size.height()), float(size.width()),
                                              float(previous.width()), float(previous.height()), 0.0f, 0.0f,
                                              float(previous.width()), float(previous.height()),
                                              image.GetData(), scaled.GetData());
            // A failed scaling falls through to the code below, which leaves this picture blank
            // with a reset parameter. The successful path does not call Reset.
            if (code == MP_SUCCESS)
            {
                image.Destroy();
                image.Create(size, Helper::eCP_ON_FIRST_USE);
                std::memcpy(image.GetData(), scaled.GetData(),
                            static_cast<std::size_t>(image.ElementCount()) * 2);
                CountBuffer(image);
                continue;
            }
        }
        image.Destroy();
        image.Create(size, Helper::eCP_ON_FIRST_USE);
        image.GetParam()->Reset();
        CountBuffer(image);
    }
    m_Checkerboard.Destroy();
    // Created without clearing, so SetCheckerboard has to follow before the pixels are read.
    m_Checkerboard.Create(size, Helper::eCP_NO_CLEAR);
    m_Checkerboard.GetParam()->Reset();
    CountBuffer(m_Checkerboard);
    m_Checkerboard.SetCheckerboard();
    SetCreated(size);
}

// Flags and size are dropped before the pixels, so GetImage already answers with the placeholder.
// When nothing is allocated, no buffer passes HasPixels and nothing is counted.
void CSePa_ImageContainer::DestroyBuffers()
{
    m_bCreated = false;
    m_bReady = false;
    m_Size = QSize(0, 0);
    ResetCount();
    Free(m_Checkerboard);
    for (auto& image : m_Images)
        Free(*image);
    CommitDestroy();
}

void CSePa_ImageContainer::CheckImages()
{
    m_bReady = false;
    if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
    if (m_Size.width() <= 0 || m_Size.height() <= 0) throw Helper::CExceptionInvalidParameter();
    m_bReady = true;
}

CSePa_ImageBuffer& CSePa_ImageContainer::GetImage(int index)
{
    if (m_bCreated && index >= 0 && index < kImageCount) return ImageAt(index);
    // Emptied at each request because callers get a writable reference and may have left pixels or
    // flags in it.
    m_Placeholder.Destroy();
    m_Placeholder.GetParam()->Reset();
    return m_Placeholder;
}

CSePa_ImageBuffer& CSePa_ImageContainer::GetEngineImage(int index)
{
    // An index out of range while created, say 7, selects the placeholder here; as that is not
    // occupied, the checkerboard is returned.
    CSePa_ImageBuffer& own = m_bCreated && index >= 0 && index < kImageCount ? ImageAt(index) : m_Placeholder;
    if (own.GetParam()->bOccupied) return own;
    return m_bCreated ? m_Checkerboard : m_Placeholder;
}

void CSePa_ImageContainer::tSave(QSettings& settings, const QString& folder)
{
    SePaLog(QStringLiteral("CSePa_ImageContainer::tSave()"));
    if (!m_bCreated)
    {
        SePaLog(QStringLiteral("CSePa_ImageContainer::Save() -> There is nothing to save..."));
        return;
    }
    m_IOList.Clear();
    m_IOList.ClearQueue();
    // The size is the marker of a stored set: without it CheckStoredImages reports that there is
    // nothing to load.
    settings.setValue(kResolutionKey, m_Size);
    for (int i = 0; i < kImageCount; ++i)
    {
        if (!IsEnabled(i)) continue;
        CSePa_ImageBuffer& image = ImageAt(i);
        // Written for unoccupied pictures too, so that a later load finds their flag and expects
        // no data file.
        if (image.GetParam()->BeginSettingsGroup(settings))
        {
            image.GetParam()->SaveData(settings);
            settings.endGroup();
        }
        // AddBuffer queues a pointer; the file is written in SaveAll, so the picture must not be
        // freed or resized in between.
        if (image.GetParam()->bOccupied)
            m_IOList.AddBuffer(MakeBufferFileName(folder, kFileKey, static_cast<unsigned>(i)), &image);
    }
    if (m_IOList.QueuedCount() == 0) return;
    m_IOList.PrepareRGB48();
    m_IOList.SaveAll();
}

QSize CSePa_ImageContainer::CheckStoredImages(QSettings& settings, const QString& folder, const int* version)
{
    const QSize size = SePaReadStoredSize(settings, kResolutionKey);
    if (size.isEmpty()) return size;
    for (int i = 0; i < kImageCount; ++i)
    {
        if (!IsEnabled(i)) continue;
        // Read into a local parameter, so the check leaves the live pictures alone.
        SSePa_BufferParam param(19, i);
        if (param.BeginSettingsGroup(settings))
        {
            param.LoadData(settings, version);
            settings.endGroup();
        }
        // Three 16-bit channels make 6 bytes per pixel: a 4000 x 3000 picture needs 72,000,000
        // bytes.
        if (param.bOccupied)
            SePaCheckDataFile(MakeBufferFileName(folder, kFileKey, static_cast<unsigned>(i)), size, 6);
    }
    return size;
}

void CSePa_ImageContainer::tLoad(QSettings& settings, const QString& folder, const int* version)
{
    SePaLog(QStringLiteral("CSePa_ImageContainer::tLoad()"));
    // Emptying first means that a failed check leaves no old pictures behind, and that
    // tCreateImages allocates without rescaling.
    DestroyBuffers();
    const QSize size = CheckStoredImages(settings, folder, version);
    if (size.isEmpty())
    {
        SePaLog(QStringLiteral("CSePa_ImageContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    tCreateImages(size);
    if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
    m_IOList.Clear();
    m_IOList.ClearQueue();
    for (int i = 0; i < kImageCount; ++i)
    {
        if (!IsEnabled(i)) continue;
        CSePa_ImageBuffer& image = ImageAt(i);
        // Reset before reading, so that values from before do not survive when the settings group
        // is missing.
        image.GetParam()->Reset();
        if (image.GetParam()->BeginSettingsGroup(settings))
        {
            image.GetParam()->LoadData(settings, version);
            settings.endGroup();
        }
        if (image.GetParam()->bOccupied)
            m_IOList.AddBuffer(MakeBufferFileName(folder, kFileKey, static_cast<unsigned>(i)), &image);
    }
    if (m_IOList.QueuedCount() == 0) return;
    m_IOList.PrepareRGB48();
    m_IOList.LoadAll();
}

void CSePa_ImageContainer::PerformGeometryTask(int task, int index, const QRect& rect,
                                               CSePa_ImageBuffer& working)
{
    const bool all = index < 0 || index >= kImageCount;
    for (int i = 0; i < kImageCount; ++i)
        if (IsEnabled(i) && (all || i == index)) tPerformTask(task, rect, working, ImageAt(i));
    // The checkerboard goes through the task to follow the new size, and is then redrawn because
    // the task has moved or cut its pattern.
    tPerformTask(task, rect, working, m_Checkerboard);
    m_Checkerboard.SetCheckerboard();
}

void CSePa_ImageContainer::tPerformCrop(int index, const QRect& rect, CSePa_ImageBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_ImageContainer::tPerformCrop()"));
    PerformGeometryTask(0, index, rect, working);
}

void CSePa_ImageContainer::tPerformMirror(int index, CSePa_ImageBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_ImageContainer::tPerformMirror()"));
    PerformGeometryTask(1, index, QRect(0, 0, 0, 0), working);
}

void CSePa_ImageContainer::tPerformFlip(int index, CSePa_ImageBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_ImageContainer::tPerformFlip()"));
    PerformGeometryTask(2, index, QRect(0, 0, 0, 0), working);
}

void CSePa_ImageContainer::tPerformRotateLeft(int index, CSePa_ImageBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_ImageContainer::tPerformRotateLeft()"));
    PerformGeometryTask(3, index, QRect(0, 0, 0, 0), working);
}

void CSePa_ImageContainer::tPerformRotateRight(int index, CSePa_ImageBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_ImageContainer::tPerformRotateRight()"));
    PerformGeometryTask(4, index, QRect(0, 0, 0, 0), working);
}
