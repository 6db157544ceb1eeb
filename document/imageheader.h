#pragma once

#include <QByteArray>

#include <cstdint>

// The picture size a file declares, for the formats FreeImage decodes whole before it can tell
// their size. The loader checks it against its limits before a single pixel is decoded.
struct SDeclaredSize
{
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 32;
    // False when the file holds less than its header declares and the decoder would not end.
    bool complete = true;
};

enum class DeclaredSizeRead
{
    Read,       // `size` holds what the header declares
    Unreadable, // the format is ours to read, but the header is damaged or cut off
    NotOurs,    // FreeImage answers for this format itself
};

// The bytes ReadDeclaredSize needs of a file: its first kDeclaredSizeHeaderBytes, or for XBM and XPM,
// whose values and strings are counted, and JPEG, whose segments before the frame header may be
// long, the whole file.
constexpr qint64 kDeclaredSizeHeaderBytes = 64 * 1024;
qint64 DeclaredSizeBytesNeeded(int format, qint64 fileBytes);

// The bytes of the header of fixed length that a file of FreeImage format `format` starts with; 0
// for a format whose header has no fixed length (text headers, camera RAW).
qint64 FixedHeaderBytes(int format);

// Reads the declared size of a file of FreeImage format `format` from its first bytes `head`; the
// formats whose structure is checked through the whole file are read in imagestructure.h.
DeclaredSizeRead ReadDeclaredSize(int format, const QByteArray& head, SDeclaredSize* size);

// Picture formats that FreeImage does not read but that are told by their content, so that such a
// file is named for its format rather than as no picture.
enum class UnreadPictureFormat
{
    None,
    Heic, // HEIF holding HEVC pictures, as phones write them
    Heif, // HEIF of no more particular brand
    Avif,
};
// The bytes UnreadPictureFormatOf needs of a file's start.
constexpr qint64 kUnreadFormatHeaderBytes = 256;
// From the brands of the `ftyp` box that an ISO media file starts with.
UnreadPictureFormat UnreadPictureFormatOf(const QByteArray& head);
