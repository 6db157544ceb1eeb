/*
 * Builds a one-channel colour-filter mosaic from a size, two camera names and an optional picture,
 * and stores it as a DNG through libtiff. Arguments are checked before the file is opened, so a
 * refused call leaves an existing file alone. The tags come first, then the rows in order from one
 * reused buffer, and the directory last.
 */
#include "support/dng_writer.h"

#include <QFile>

#include <tiffio.h>

#include <memory>

namespace TestSupport
{
bool WriteTestDng(const QString& path, const QString& make, const QString& model, int width, int height,
                  const std::vector<std::uint16_t>* rgb48)
{
    if (width < 2 || height < 2) return false;
    // Three samples per pixel: 64 x 48 needs exactly 9216 values. Widening before the
    // multiplication keeps the product out of int.
    if (rgb48 && rgb48->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        return false;
    // The deleter closes the file on each return below and is not called for a null handle.
    std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(QFile::encodeName(path).constData(), "w"), TIFFClose);
    if (!tif) return false;
    TIFF* t = tif.get();
    static const std::uint8_t version[4] = {1, 4, 0, 0};
    static const std::uint16_t repeat[2] = {2, 2};
    static const std::uint8_t pattern[4] = {0, 1, 1, 2}; // R G / G B
    // The camera's primaries are the sRGB ones: XYZ (D65) to linear sRGB.
    static const float colourMatrix[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f,
                                          0.0415f, 0.0557f,  -0.2040f, 1.0570f};
    static const float neutral[3] = {1.0f, 1.0f, 1.0f};
    const QByteArray makeText = make.toLatin1(), modelText = model.toLatin1();
    // With one name empty, trimmed() drops the joining space; with both empty the tag below gets
    // its fixed name.
    const QByteArray unique = (make + QLatin1Char(' ') + model).trimmed().toLatin1();
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, 32803); // colour filter array
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(height));
    if (!makeText.isEmpty()) TIFFSetField(t, TIFFTAG_MAKE, makeText.constData());
    if (!modelText.isEmpty()) TIFFSetField(t, TIFFTAG_MODEL, modelText.constData());
    TIFFSetField(t, TIFFTAG_DNGVERSION, version);
    TIFFSetField(t, TIFFTAG_DNGBACKWARDVERSION, version);
    TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, unique.isEmpty() ? "Test camera" : unique.constData());
    TIFFSetField(t, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
    TIFFSetField(t, TIFFTAG_CFAPATTERN, 4, pattern);
    TIFFSetField(t, TIFFTAG_COLORMATRIX1, 9, colourMatrix);
    TIFFSetField(t, TIFFTAG_CALIBRATIONILLUMINANT1, 21); // D65
    TIFFSetField(t, TIFFTAG_ASSHOTNEUTRAL, 3, neutral);
    const std::uint32_t white = 65535;
    TIFFSetField(t, TIFFTAG_WHITELEVEL, 1, &white);

    std::vector<std::uint16_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The parities add up to the entries of `pattern`: even row and column give 0, one odd
            // gives 1, both odd give 2. The two must change together.
            const int channel = (y & 1) + (x & 1); // 0 red, 1 green, 2 blue
            // At width 64, x = 3, y = 2 is green: it reads sample (2 * 64 + 3) * 3 + 1 = 394, or
            // without a picture gets 8000 + 15000 + 600 + 300 = 23900.
            if (rgb48)
                row[x] = (*rgb48)[(static_cast<std::size_t>(y) * width + x) * 3 + channel];
            else
                row[x] = static_cast<std::uint16_t>(8000 + 15000 * channel + 200 * x + 150 * y);
        }
        if (TIFFWriteScanline(t, row.data(), static_cast<std::uint32_t>(y), 0) < 0) return false;
    }
    return TIFFWriteDirectory(t) != 0;
}
} // namespace TestSupport
