/*
 * Turns one static table of picture types into a flat list of endings and an open dialog's filter
 * string. Both results walk PictureTypes, so a new format needs a change in that table alone. A
 * row keeps its endings in one blank-separated string, which Split cuts apart and Patterns turns
 * into wildcards.
 */
#include "document/picturetypes.h"

namespace
{
QStringList Split(const char* extensions)
{
    // Skipping empty parts matters: a doubled blank would otherwise give an empty ending, which
    // Patterns would turn into a bare "*" that matches every file.
    return QString::fromLatin1(extensions).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString Patterns(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QLatin1Char('*') + extension;
    return patterns.join(QLatin1Char(' '));
}
} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// order of the rows is the order of the dialog's entries.
const std::vector<SPictureType>& PictureTypes()
{
    // Every format the loader reads that photographers bring; a file of another ending still opens
    // through "all files" when its content is a picture.
    static const std::vector<SPictureType> types = {
        {"JPEG", ".jpeg .jpg .jpe .jif"},
        {"JPEG 2000", ".jp2 .j2k .j2c"},
        {"TIFF", ".tif .tiff .tif32"},
        {"Jpeg-XR", ".jxr .hdp .wdp"},
        {"WebP", ".webp"},
        {"GIF", ".gif"},
        {"BMP", ".bmp"},
        {"ICO", ".ico"},
        {"PNG", ".png"},
        {"PSD", ".psd"},
        {"PCX", ".pcx"},
        {"TARGA", ".tga"},
        {"Open EXR", ".exr"},
        {"Radiance RGBE", ".hdr"},
        {"Portable Floatmap", ".pfm"},
        {"Digital Negative", ".dng"},
        {"Canon RAW", ".cr2 .crw"},
        {"Fuji RAW", ".raf"},
        {"Hasselblad RAW", ".fff .3fr"},
        {"Leica RAW", ".rwl"},
        {"Kodak RAW", ".kdc .dcr"},
        {"Mamiya Leaf RAW", ".iiq"},
        {"Minolta RAW", ".mrw"},
        {"Nikon RAW", ".nef .nrw .nrf"},
        {"Olympus RAW", ".orf"},
        {"Panasonic RAW", ".rw2 .raw .rwl"},
        {"Pentax RAW", ".pef"},
        {"Sigma RAW", ".x3f"},
        {"Samsung RAW", ".srw"},
        {"Sony RAW", ".sr2 .srf .arw"},
        {"Photo CD", ".pcd"},
        {"Portable Pixmap", ".ppm .pgm .pbm"},
        {"others", ".koa .iff .lbm .pict .pct .pic .sgi .ras .xbm .xpm .dds"},
    };
    return types;
}

QStringList PictureExtensions()
{
    QStringList extensions;
    for (const SPictureType& type : PictureTypes())
        extensions << Split(type.extensions);
    // An ending may stand in several rows, as ".rwl" does under Leica and Panasonic; its first
    // place is kept.
    extensions.removeDuplicates();
    return extensions;
}

QString PictureOpenFilter(const QString& allFilesTitle, const QString& allPicturesTitle)
{
    QStringList filters{allFilesTitle + QStringLiteral(" (*.*)"), allPicturesTitle + QStringLiteral(" (") +
                                                                      Patterns(PictureExtensions()) +
                                                                      QLatin1Char(')')};
    // Each type splits its own row, so a shared ending shows under both types. The first row gives
    // "JPEG (*.jpeg *.jpg *.jpe *.jif)".
    for (const SPictureType& type : PictureTypes())
        filters << QString::fromLatin1(type.title) + QStringLiteral(" (") + Patterns(Split(type.extensions)) +
                       QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}
