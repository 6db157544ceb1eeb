#pragma once

// Reusable pixel arrays outside the engine's own work buffers. A buffer only ever grows: asking for
// less keeps the larger array and its content, so repeated previews of one size allocate nothing.
// Whether a new array is zero-filled is chosen per allocation by its clear policy.

#include "helper/exceptions.h"

#include <QMetaType>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <cstring>

namespace Helper
{
enum EClearPolicy : std::int32_t
{
    eCP_NO_CLEAR = 0,     // a new array is never zero-filled
    eCP_ON_CREATE = 1,    // zero-filled at once
    eCP_ON_FIRST_USE = 2, // zero-filled the first time its data is asked for
};

namespace detail
{
// Console lines of allocation, release and deferred clearing.
void LogCreate(std::uint64_t bytes, EClearPolicy policy);
void LogDestroy(std::uint64_t bytes);
void LogClearing();
} // namespace detail

class CGrowingBufferBase
{
};

template <typename T> class CGrowingBuffer : public CGrowingBufferBase
{
public:
    CGrowingBuffer() = default;
    ~CGrowingBuffer() { CGrowingBuffer<T>::Destroy(); }
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

    // Makes sure the array holds at least `count` elements; true when a new array was allocated.
    // A request that fits keeps the array, its content and its policy.
    bool tCreate(std::uint32_t count, EClearPolicy policy)
    {
        if (m_pData && count <= m_nElements) return false;
        Destroy();
        m_pData = new T[count];
        m_nElements = count;
        m_bCleared = false;
        m_eClearPolicy = policy;
        if (policy == eCP_ON_CREATE && m_pData && count > 0)
        {
            std::memset(m_pData, 0, ByteSize());
            m_bCleared = true;
        }
        detail::LogCreate(ByteSize(), policy);
        return true;
    }

    virtual void Destroy()
    {
        if (!m_pData && m_nElements == 0) return;
        detail::LogDestroy(ByteSize());
        m_eClearPolicy = eCP_ON_CREATE;
        m_bCleared = false;
        m_nElements = 0;
        delete[] m_pData;
        m_pData = nullptr;
    }

    void HandleClearPolicy()
    {
        if (m_bCleared || m_eClearPolicy != eCP_ON_FIRST_USE) return;
        detail::LogClearing();
        if (m_pData && m_nElements > 0)
        {
            std::memset(m_pData, 0, ByteSize());
            m_bCleared = true;
        }
    }

    // Applies the clear policy first; null while nothing is allocated.
    T* GetData()
    {
        HandleClearPolicy();
        return m_pData && m_nElements > 0 ? m_pData : nullptr;
    }

    std::uint32_t ElementCount() const { return m_nElements; }
    EClearPolicy ClearPolicy() const { return m_eClearPolicy; }
    bool IsCleared() const { return m_bCleared; }

protected:
    std::uint64_t ByteSize() const { return static_cast<std::uint64_t>(m_nElements) * sizeof(T); }

    EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
    std::uint32_t m_nElements = 0;
    T* m_pData = nullptr;
};

// N elements per pixel, rows packed without padding, top row first.
template <typename T, int N> class CImageBuffer : public CGrowingBuffer<T>
{
public:
    void Destroy() override
    {
        m_nWidth = 0;
        m_nHeight = 0;
        CGrowingBuffer<T>::Destroy();
    }

    // Throws CExceptionInvalidParameter for a width or height of 0 or below, or a size whose element
    // count does not fit the buffer's 32-bit count; the buffer is then left as it was.
    bool Create(const QSize& size, EClearPolicy policy = eCP_ON_CREATE)
    {
        if (size.width() <= 0 || size.height() <= 0) throw CExceptionInvalidParameter();
        const std::uint64_t count =
            static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height()) * N;
        if (count > UINT32_MAX) throw CExceptionInvalidParameter();
        const bool created = this->tCreate(static_cast<std::uint32_t>(count), policy);
        m_nWidth = size.width();
        m_nHeight = size.height();
        return created;
    }

    // Does not apply the clear policy.
    bool IsValidImageBuffer() const
    {
        return this->m_pData && this->m_nElements != 0 && m_nWidth > 0 && m_nHeight > 0;
    }

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    QSize Size() const { return QSize(m_nWidth, m_nHeight); }

protected:
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// One 0xAARRGGBB word per pixel, the word layout of QImage::Format_ARGB32.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
};

// Red, green, blue 16-bit samples per pixel: the engine's working format.
class CRGB48Buffer : public CImageBuffer<unsigned short, 3>
{
public:
    // Fills the pixels with the grey checkerboard behind image layers; false for an empty buffer.
    // Writes the array directly, without applying the clear policy.
    bool SetCheckerboard();
};

// One 16-bit sample per pixel: masks and weights.
class CMono16Buffer : public CImageBuffer<unsigned short, 1>
{
public:
    struct SPixel
    {
        unsigned short value = 0;
    };
    // The sample at the point; 0 outside the buffer (and for an empty one).
    SPixel GetPixel(const QPoint& point)
    {
        const unsigned short* data = this->GetData();
        if (!data || point.x() < 0 || point.y() < 0 || point.x() >= m_nWidth || point.y() >= m_nHeight)
            return {};
        return {data[static_cast<std::size_t>(point.y()) * static_cast<std::size_t>(m_nWidth) +
                     static_cast<std::size_t>(point.x())]};
    }
};
} // namespace Helper

Q_DECLARE_METATYPE(Helper::CMono16Buffer::SPixel)

// A non-owning view of 16-bit pixel data; the channel layout is that of the buffer it points into.
struct SImageView16
{
    unsigned short* data = nullptr;
    int width = 0;
    int height = 0;

    SImageView16& Init(unsigned short* pixels, const QSize& size)
    {
        data = pixels;
        width = size.width();
        height = size.height();
        return *this;
    }
    SImageView16& Clear()
    {
        data = nullptr;
        width = 0;
        height = 0;
        return *this;
    }
    bool IsValid() const { return data && width > 0 && height > 0; }
};
