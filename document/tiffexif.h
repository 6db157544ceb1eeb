#pragma once

// FreeImage reads a TIFF's EXIF through libtiff, which hands rationals over as floats, and FreeImage
// turns each float back into a fraction from four terms of its continued fraction, a value below 1
// into about its reciprocal: a stored 1/125 became 16253053/131073 (124 s), 28/5 became 23/4
// (F5.8). The loader puts the stored fractions in their place.

class QIODevice;
struct FIBITMAP;

// Gives the rational tags of the bitmap's main and EXIF groups the values that the TIFF file at
// `path` stores in its first directory and in that directory's EXIF directory. A rational tag whose
// stored value cannot be read is removed: what FreeImage made of it is not the file's value. The
// file is read from `source`, open for reading, wherever it stands.
void SetTiffRationalsAsStored(FIBITMAP* bitmap, QIODevice& source);

// FreeImage leaves a TIFF's Orientation tag out of the bitmap's metadata. This gives the bitmap's
// main EXIF group the value (1 to 8) that the file's first directory (in `source`) stores, where a JPEG's
// orientation stands, so that the picture can be turned upright by it and the tag shown.
void AddTiffOrientation(FIBITMAP* bitmap, QIODevice& source);

// FreeImage asks libtiff for every EXIF tag in a TIFF's main directory, and libtiff reports each
// one that directory does not know as an error ("TIFFFieldWithTag: Internal error, unknown tag
// 0xa40b"). Such lines say nothing about the file: they are dropped, and libtiff's other errors go
// where they went before. Takes effect once for the process.
void QuietTiffUnknownTagErrors();
