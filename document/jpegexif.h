#pragma once

#include <QByteArray>

// A JPEG's EXIF block is a small TIFF structure of directories, counts and offsets. FreeImage
// follows them without checking, so the loader checks them first.

// True when every EXIF block of the JPEG keeps its directories, entries and values inside the
// block; also true for bytes that are no JPEG or hold no EXIF block. A block counts wherever its
// marker and signature stand, since the decoder finds blocks after stray bytes, between the scans
// of a progressive picture and behind markers it does not know.
bool JpegExifIsSound(const QByteArray& jpeg);
// The JPEG with none of its EXIF blocks left to read: each keeps its place as an APP1 segment
// without the EXIF signature, so every other segment and the picture data stay as they are, and
// the result is sound.
QByteArray JpegWithoutExif(const QByteArray& jpeg);
