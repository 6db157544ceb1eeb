#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Large buffers are stored as data file sets: the bytes cut into numbered part files ("B", "B1",
// "B2", ...), each compressed with qCompress while the engine's file compression is on. A set has
// no header: the reader must know the byte count and use the same filter flags as the writer.

// Largest part, so each part's byte count fits a signed 32-bit length.
constexpr std::uint32_t DATAFILE_PART_CAP = 0x6FFFFFFF;

// The options' multithreaded-compression switch, read through a query so the document layer does
// not depend on the options window. Without a query the switch reads as on (the options default).
using MultithreadCompressionQuery = bool (*)();
void SetMultithreadCompressionQuery(MultithreadCompressionQuery query);
bool GetMultithreadCompression();

// Name of part `index` of the set under `baseName`: the base name alone for 0, else the base name
// followed by the decimal index.
QString DataPartName(const QString& baseName, int index);
// Part sizes the writer uses: split over `threads` parts when `split`, else cut at the cap.
std::vector<std::uint32_t> DataPartSizes(std::uint32_t bytes, bool split, int threads);

// Writes the set; 0 on success, nonzero when a part could not be written. An empty buffer writes
// nothing and succeeds. Each part is written under a temporary name and renamed.
int WriteDataFile(const void* data, std::uint32_t bytes, const QString& baseName);
// Writes one part file; true when it could not be written.
bool WriteDataPart(const void* data, std::uint64_t offset, std::uint32_t bytes, const QString& fileName);
// Reads the set into `dest`. Stops at the first missing, unreadable or undecodable part and at a part
// larger than the bytes still expected (nothing past `bytes` is written); false then, and the bytes
// not reached are left as they were.
bool ReadDataFile(void* dest, std::uint32_t bytes, const QString& baseName);

// A fingerprint of the part files that hold a set of `bytes` bytes, taken from the files as stored
// (nothing is decompressed); empty when a part is missing or the parts do not add up to `bytes`.
// Two sets with the same fingerprint hold the same files, so a set mixed from two saves shows.
QByteArray DataFileDigest(std::uint32_t bytes, const QString& baseName);
// Removes every part file of the set under `baseName`.
void RemoveDataFile(const QString& baseName);

// Pre-compression filters on an interleaved RGB image of 16-bit samples, in place. Flag values:
// 1 byte planes, 2 horizontal differences (drops the low bit), 4 8x8 block transform, 8 block
// transform with coefficients grouped by frequency. Encoding applies 2, 1, 4, 8; decoding the inverses
// in the order 8, 4, 1, 2. False (image untouched) when the scratch buffer cannot be allocated.
bool MP_EncodeDataFilters(std::uint16_t* image, int width, int height, std::uint8_t flags);
bool MP_DecodeDataFilters(std::uint16_t* image, int width, int height, std::uint8_t flags);

// The 8x8 block transform of one plane; only full blocks are written to `dst`. Coefficients are the
// orthonormal transform divided by 64, rounded and offset by 32767.
void MP_ForwardDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height);
void MP_InverseDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height);
