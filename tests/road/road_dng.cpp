// Writes a DNG whose colour filter samples a picture, for the road: road_dng <picture> <file.dng>.
// The camera is named, so the RAW dialog finds a camera profile of its own.
#include "support/dng_writer.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: road_dng <picture> <file.dng>\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGBX64);
    if (picture.isNull()) return 1;
    const int width = picture.width(), height = picture.height();
    std::vector<std::uint16_t> rgb48(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
    {
        const auto* row = reinterpret_cast<const QRgba64*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
        {
            std::uint16_t* out = &rgb48[(static_cast<std::size_t>(y) * width + x) * 3];
            out[0] = row[x].red();
            out[1] = row[x].green();
            out[2] = row[x].blue();
        }
    }
    return TestSupport::WriteTestDng(QString::fromLocal8Bit(argv[2]), "Velorin Optics", "Road Cam", width,
                                     height, &rgb48)
               ? 0
               : 1;
}
