#pragma once

// JPEG XR: its container read before anything is decoded, and the decode itself through the format's
// own library. FreeImage's reader of this system refuses the pixel formats every encoder writes.

#include "document/imageheader.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>

class CStructureSource;
struct FIBITMAP;

// The container's directory: the picture's size and pixel format, its coded picture and alpha plane
// inside the file. Unreadable for a cut or lying one; NotOurs for a file of another format.
DeclaredSizeRead ReadJxrStructure(const CStructureSource& file, SDeclaredSize* size);

// The resolution the container's directory states, in dots per inch; false for a container that
// states none or is cut or lying (the caller checks the values).
bool ReadJxrResolution(const CStructureSource& file, double* dpiX, double* dpiY);

// True when the container names a pixel format DecodeJxr does not read; false also when it names
// none (the structure check then tells why).
bool JxrPixelFormatNotRead(const QByteArray& file);

// Decodes a JPEG XR held in memory as FreeImage's readers give a picture: 8-bit BGR with or without
// alpha, 16-bit RGB with or without alpha, 8- and 16-bit grey; the bottom row first, with its
// resolution and colour profile; only its header for FIF_LOAD_NOPIXELS in `flags`. Null for another
// pixel format or a stream the library refuses, and the library's words go to `messages`. Reads no
// file and allocates through malloc only: it runs in the decode helper.
FIBITMAP* DecodeJxr(const void* bytes, std::size_t size, int flags, QStringList* messages);
