#pragma once

#include "document/datafiles.h"
#include "helper/databufferiolist.h"
#include "helper/exceptions.h"
#include "helper/helpers.h"
#include "helper/ownfiles.h"
#include "tools/selectivepainter/buffer.h"
#include "tools/selectivepainter/maskdescription.h"

#include <QFileInfo>
#include <QObject>
#include <QRect>
#include <QSettings>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <cstring>

// The largest side of a painter buffer read from a project.
constexpr int kSePaMaxBufferSide = 32768;

// A buffer size stored in a project: an empty size when the key is missing or holds 0 x 0; throws
// Helper::CExceptionIOFailure for any other size with a side outside 1..kSePaMaxBufferSide.
inline QSize SePaReadStoredSize(QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    if (!value.isValid()) return QSize(0, 0);
    if (!value.canConvert<QSize>()) throw Helper::CExceptionIOFailure();
    const QSize size = value.toSize();
    if (size.width() == 0 && size.height() == 0) return size;
    if (size.width() < 1 || size.height() < 1 || size.width() > kSePaMaxBufferSide ||
        size.height() > kSePaMaxBufferSide)
        throw Helper::CExceptionIOFailure();
    return size;
}

// Throws Helper::CExceptionIOFailure unless the data file set holds exactly one buffer of the size
// (its parts are checked as stored, before anything is allocated for them) in regular files of the
// folder itself: a part that is a link is never read.
inline void SePaCheckDataFile(const QString& path, const QSize& size, int bytesPerPixel)
{
    for (int i = 0; IsLink(DataPartName(path, i)) || QFileInfo::exists(DataPartName(path, i)); ++i)
        if (!IsOwnFile(DataPartName(path, i))) throw Helper::CExceptionIOFailure();
    const std::uint64_t bytes = static_cast<std::uint64_t>(size.width()) *
                                static_cast<std::uint64_t>(size.height()) *
                                static_cast<std::uint64_t>(bytesPerPixel);
    if (bytes == 0 || bytes > UINT32_MAX || DataFileDigest(static_cast<std::uint32_t>(bytes), path).isEmpty())
        throw Helper::CExceptionIOFailure();
}

// What the painter's mask and image containers share: the created flag and common size, a working
// buffer for geometry, the data-file list and the count of what they hold.
template <typename T_BUFFER> class CSePa_BufferContainer
{
public:
    explicit CSePa_BufferContainer(QObject* owner) : m_pOwner(owner) {}
    virtual ~CSePa_BufferContainer() = default;
    CSePa_BufferContainer(const CSePa_BufferContainer&) = delete;
    CSePa_BufferContainer& operator=(const CSePa_BufferContainer&) = delete;

    bool IsCreated() const { return m_bCreated; }
    QSize GetSize() const { return m_Size; }
    const T_BUFFER& WorkingBuffer() const { return m_WorkingBuffer; }

    void SetCreated(const QSize& size)
    {
        m_bCreated = true;
        m_Size = size;
        if (m_iBufferCount != 0)
            SePaLog(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                        .arg(m_iBufferCount)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(FormatMemorySize(m_iByteTotal)));
    }
    void CommitDestroy()
    {
        if (m_iBufferCount != 0)
            SePaLog(QStringLiteral(
                        "CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                        .arg(m_iBufferCount)
                        .arg(FormatMemorySize(m_iByteTotal)));
    }
    bool IsBufferValid(const T_BUFFER& buffer, const QSize& size) const
    {
        const bool valid = buffer.Size() == size;
        SePaLog(
            QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                           "Requested size: ( %3 / %4 ) -> %5")
                .arg(buffer.Width())
                .arg(buffer.Height())
                .arg(size.width())
                .arg(size.height())
                .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
        return valid;
    }

    // Right and bottom exclusive. The rectangle is first clipped to the container (negative left or
    // top too), so a crop reaching beyond the buffers keeps what lies inside; a rectangle with nothing
    // inside throws Helper::CExceptionInvalidParameter before anything changes.
    void Crop(int index, int cropLeft, int cropTop, int cropRight, int cropBottom)
    {
        if (!m_bCreated) return;
        const int left = std::max(cropLeft, 0), top = std::max(cropTop, 0);
        const int right = std::min(cropRight, m_Size.width()), bottom = std::min(cropBottom, m_Size.height());
        if (!(left < right && top < bottom)) throw Helper::CExceptionInvalidParameter();
        const QRect inclusive(QPoint(left, top), QPoint(right - 1, bottom - 1));
        SePaLog(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                    .arg(inclusive.top())
                    .arg(inclusive.left())
                    .arg(inclusive.bottom())
                    .arg(inclusive.right()));
        Run(inclusive.size(), [&] { tPerformCrop(index, inclusive, m_WorkingBuffer); });
    }
    void Mirror(int index)
    {
        if (m_bCreated) Run(m_Size, [&] { tPerformMirror(index, m_WorkingBuffer); });
    }
    void Flip(int index)
    {
        if (m_bCreated) Run(m_Size, [&] { tPerformFlip(index, m_WorkingBuffer); });
    }
    void RotateLeft(int index)
    {
        if (m_bCreated) Run(m_Size.transposed(), [&] { tPerformRotateLeft(index, m_WorkingBuffer); });
    }
    void RotateRight(int index)
    {
        if (m_bCreated) Run(m_Size.transposed(), [&] { tPerformRotateRight(index, m_WorkingBuffer); });
    }

    // One geometry task (0 crop, 1 mirror, 2 flip, 3 left, 4 right) on one buffer: an occupied buffer
    // receives the transformed content, an unoccupied one with pixels is only brought to the new size.
    void tPerformTask(int task, const QRect& rect, T_BUFFER& working, T_BUFFER& buffer)
    {
        bool done = false;
        if (buffer.GetParam()->bOccupied)
        {
            SePaLog(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied "
                                   "-> Performing task."));
            switch (task)
            {
            case 0:
                done = buffer.tCrop(rect, working);
                break;
            case 1:
                done = buffer.tMirror(working);
                break;
            case 2:
                done = buffer.tFlip(working);
                break;
            case 3:
                done = buffer.tRotateLeft(working);
                break;
            case 4:
                done = buffer.tRotateRight(working);
                break;
            default:
                break;
            }
        }
        if (buffer.HasPixels()) buffer.tResize(working.Size());
        if (done) tCopy(buffer, working);
    }

    // All samples of the source into the destination; false unless both hold pixels of one count.
    static bool tCopy(T_BUFFER& destination, T_BUFFER& source)
    {
        if (!destination.IsValidForTask() || !source.IsValidForTask() ||
            destination.ElementCount() != source.ElementCount())
            return false;
        std::memcpy(destination.GetData(), source.GetData(),
                    static_cast<std::size_t>(source.ElementCount()) * sizeof(std::uint16_t));
        return true;
    }

protected:
    virtual void tPerformCrop(int index, const QRect& rect, T_BUFFER& working) = 0;
    virtual void tPerformMirror(int index, T_BUFFER& working) = 0;
    virtual void tPerformFlip(int index, T_BUFFER& working) = 0;
    virtual void tPerformRotateLeft(int index, T_BUFFER& working) = 0;
    virtual void tPerformRotateRight(int index, T_BUFFER& working) = 0;

    // Counts one allocated or freed buffer for the created and destroyed lines.
    void CountBuffer(const T_BUFFER& buffer)
    {
        ++m_iBufferCount;
        m_iByteTotal += buffer.ElementCount() * static_cast<std::uint32_t>(sizeof(std::uint16_t));
    }
    void ResetCount()
    {
        m_iBufferCount = 0;
        m_iByteTotal = 0;
    }

    QObject* m_pOwner;
    bool m_bCreated = false;
    QSize m_Size{0, 0};
    T_BUFFER m_WorkingBuffer;
    SDataBufferIOList m_IOList;
    int m_iBufferCount = 0;
    std::uint32_t m_iByteTotal = 0;

private:
    template <typename Task> void Run(const QSize& target, Task task)
    {
        m_WorkingBuffer.Create(target, Helper::eCP_ON_CREATE);
        m_WorkingBuffer.GetParam()->Reset();
        task();
        m_WorkingBuffer.Destroy();
        m_WorkingBuffer.GetParam()->Reset();
        m_Size = target;
    }
};
