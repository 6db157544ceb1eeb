/*
 * Prints the console lines that the growing buffers emit from their allocation, release and
 * clearing paths, and fills a 16-bit RGB buffer by painting a temporary 8-bit image and widening
 * its samples.
 */
#include "helper/imagebuffers.h"

#include "helper/helpers.h"

#include <QColor>
#include <QImage>

#include <iostream>

namespace Helper
{
namespace detail
{
void LogCreate(std::uint64_t bytes, EClearPolicy policy)
{
    // Any value other than the first two is printed as eCP_ON_FIRST_USE.
    const char* name = policy == eCP_NO_CLEAR    ? "eCP_NO_CLEAR"
                       : policy == eCP_ON_CREATE ? "eCP_ON_CREATE"
                                                 : "eCP_ON_FIRST_USE";
    std::cout << "CGrowingBuffer::tCreate() -> Size: " << bytes << " - Clear policy: " << name << std::endl;
}

void LogDestroy(std::uint64_t bytes)
{
    std::cout << "CGrowingBuffer::Destroy() -> Size: " << bytes << std::endl;
}

void LogClearing()
{
    std::cout << "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing..." << std::endl;
}
} // namespace detail

bool CRGB48Buffer::SetCheckerboard()
{
    std::cout << "CRGB48Buffer::SetCheckerboard()" << std::endl;
    // A zero width or height gives a null image, which PaintCheckerboard rejects, so an empty
    // buffer returns false here.
    QImage image(m_nWidth, m_nHeight, QImage::Format_RGB32);
    if (!PaintCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8))) return false;
    if (!m_pData || m_nHeight <= 0) return true;
    unsigned short* out = m_pData;
    for (int y = 0; y < m_nHeight; ++y)
    {
        // Multiplying by 257 repeats the byte in both halves, so 0xA8 becomes 0xA8A8 and 255
        // reaches the full 65535.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < m_nWidth; ++x)
        {
            *out++ = static_cast<unsigned short>(qRed(line[x]) * 257);
            *out++ = static_cast<unsigned short>(qGreen(line[x]) * 257);
            *out++ = static_cast<unsigned short>(qBlue(line[x]) * 257);
        }
    }
    return true;
}
} // namespace Helper
