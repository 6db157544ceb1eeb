#pragma once
// skimage's cat, mosaiced into a DNG as a camera writes it.
#include "support/dng_writer.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace TestSupport
{
// False when the cat's picture is missing or the file could not be written.
inline bool WriteChelseaDng(const QString& path)
{
    const QImage cat = QImage(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/chelsea.png"))
                           .convertToFormat(QImage::Format_RGBX64);
    if (cat.isNull()) return false;
    std::vector<std::uint16_t> rgb(std::size_t(cat.width()) * cat.height() * 3);
    for (int y = 0; y < cat.height(); ++y)
        for (int x = 0; x < cat.width(); ++x)
        {
            const QRgba64 p = reinterpret_cast<const QRgba64*>(cat.constScanLine(y))[x];
            std::uint16_t* out = &rgb[(std::size_t(y) * cat.width() + x) * 3];
            out[0] = p.red();
            out[1] = p.green();
            out[2] = p.blue();
        }
    return WriteTestDng(path, "Velorin Optics", "Road Cam", cat.width(), cat.height(), &rgb);
}
} // namespace TestSupport
