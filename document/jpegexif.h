#pragma once

#include <QByteArray>

// A JPEG's EXIF block is a small TIFF structure of directories, counts and offsets. FreeImage
// follows them without checking, so the loader checks them first.

// True when every EXIF block of the JPEG keeps its directories, entries and values inside the
// block; also true for bytes that are no JPEG or hold no EXIF block. A block counts wherever the
// decoder finds one: after stray bytes, and between the scans of a progressive picture.
bool JpegExifIsSound(const QByteArray& jpeg);
// The JPEG without its EXIF blocks and the fill bytes before them; every other segment and the
// picture data stay as they are, and the result holds no EXIF block, so it is sound.
QByteArray JpegWithoutExif(const QByteArray& jpeg);
