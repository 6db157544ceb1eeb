#pragma once

// The readers' card, a picture in four coloured quarters (a turn, a flip or a wrong size shows in
// them), and what tells them in a loaded picture; with the byte helpers of hand-made files.
#include "document/imagefile.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace TestCard
{
inline QByteArray Le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
inline QByteArray Le32(std::uint32_t v)
{
    return Le16(int(v & 0xFFFF)) + Le16(int(v >> 16));
}

// The quarters of a picture as the program converts it, top left, top right, bottom left, bottom
// right, after its size: R, G, B, Y for the colours of the readers' card, r, g, b, y for their grey
// levels, ? for anything else; then the alpha of the top left quarter where the picture has alpha.
inline QString SizeAndQuarters(FIBITMAP* bitmap)
{
    if (!bitmap) return QStringLiteral("no picture");
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    std::vector<std::uint16_t> rgb(std::size_t(w) * h * 3);
    if (!ConvertFiBitmapToRGB48(bitmap, rgb.data(), false)) return QStringLiteral("not converted");
    QString text = QStringLiteral("%1x%2 ").arg(w).arg(h);
    for (const auto& [x, y] :
         {std::pair{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}})
    {
        const std::uint16_t* p = rgb.data() + (std::size_t(y) * w + x) * 3;
        const int r = p[0] >> 8, g = p[1] >> 8, b = p[2] >> 8;
        QChar quarter('?');
        if (std::abs(r - g) < 16 && std::abs(g - b) < 16)
        {
            for (const auto& [level, name] : {std::pair{76, 'r'}, {153, 'g'}, {25, 'b'}, {229, 'y'}})
                if (std::abs(r - level) < 12) quarter = QChar(name);
        }
        else if (r > 150 && g > 150 && b < 100)
            quarter = 'Y';
        else if (r > 150 && g < 100 && b < 100)
            quarter = 'R';
        else if (r < 100 && g > 150 && b < 100)
            quarter = 'G';
        else if (r < 100 && g < 100 && b > 150)
            quarter = 'B';
        text += quarter;
    }
    const int at = h - 1 - h / 4; // FreeImage keeps the bottom row first
    if (FreeImage_GetImageType(bitmap) == FIT_RGBA16)
        text += QStringLiteral(" a%1").arg(
            reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(bitmap, at))[w / 4].alpha >> 8);
    else if (FreeImage_GetBPP(bitmap) == 32 && FreeImage_IsTransparent(bitmap))
        text += QStringLiteral(" a%1").arg(FreeImage_GetScanLine(bitmap, at)[(w / 4) * 4 + FI_RGBA_ALPHA]);
    return text;
}

// The readers' card of w x h in ImageMagick's words: four quarters, red, green, blue and yellow from
// the top left, and the options that write it.
inline QStringList Card(int w, int h, const QStringList& options)
{
    const QString quarter = QStringLiteral("%1x%2").arg(w / 2).arg(h / 2);
    return QStringList{"-size", quarter,   "xc:red",    "xc:lime", "+append", "(",       "-size",
                       quarter, "xc:blue", "xc:yellow", "+append", ")",       "-append", "+repage"} +
           options;
}

inline QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon as PIL writes one: its entries in PNG, the 16 x 16 one first (a plain magenta), then the
// card at 256 x 256.
inline QByteArray IconSmallFirst()
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::magenta);
    QImage large(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            large.setPixel(x, y,
                           y < 128 ? (x < 128 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                   : (x < 128 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    const QByteArray first = Png(small), second = Png(large);
    const auto entry = [](int side, const QByteArray& png, int at)
    {
        return QByteArray(1, char(side & 0xFF)) + QByteArray(1, char(side & 0xFF)) + Le16(0) + Le16(1) +
               Le16(32) + Le32(std::uint32_t(png.size())) + Le32(std::uint32_t(at));
    };
    const int at = 6 + 2 * 16;
    return Le16(0) + Le16(1) + Le16(2) + entry(16, first, at) + entry(256, second, at + int(first.size())) +
           first + second;
}

} // namespace TestCard
