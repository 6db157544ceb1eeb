#pragma once

class QIODevice;

struct FIBITMAP;

// Files that Qt's image readers read in place of FreeImage's: icons, whose reader in FreeImage
// takes sizes from memory it never filled, bitmaps with an info header of version 4 or 5,
// which this system's FreeImage refuses as an invalid format (its bitmap reader takes only the
// info headers of 12, 40 and 64 bytes), and run-length coded bitmaps.
// The file is read from `source` (open for reading), which is left at its start.
bool ReadsThroughQt(int format, QIODevice& source);

// The picture as FreeImage's readers give one: 24-bit BGR, or 32-bit BGRA where it has an alpha
// channel, the bottom row first, with its resolution; also when only a header is asked for, since
// Qt reads such files whole; an icon's largest entry. Null when Qt cannot read it.
FIBITMAP* LoadThroughQt(int format, QIODevice& source);

// Loads Qt's readers of these formats now: a confined helper could not open their libraries later.
void PrepareQtReaders();
