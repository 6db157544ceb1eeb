#pragma once

// The user's 64 texture places: files "sp_%03d.dat" (1024 × 1024 RGB48) in the per-user textures
// folder, loaded into engine slots 800..863. Headless: making a seamless texture from a picture's
// pixels, blending empty places from the filled ones, and the ".tdb" texture database files. The
// main window adds the questions, dialogs and progress runs around it.
//
// Every file is written under a temporary name and renamed over the old one, so a failed write
// keeps what was there.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace UserTextures
{
constexpr int kFirstSlot = 800;
constexpr int kPlaces = 64;
constexpr int kSide = 1024;
constexpr int kPlaceBytes = kSide * kSide * 6;    // one place file
constexpr int kDatabaseBlock = kSide * kSide * 3; // one picture of a database
using Report = std::function<void(float)>;

// The per-user textures folder (userPath ends with a slash) and a place's file in it.
QString Folder(const QString& userPath);
QString PlaceFile(const QString& userPath, int place);

// False for a slot outside 800..863.
bool Exists(const QString& userPath, int slot);
// -10 for a slot outside 800..863, else 0 (a missing file is no error).
int Delete(const QString& userPath, int slot);
int DeleteAll(const QString& userPath);
// Writes a place's file (kPlaceBytes from rgb48) in the folder, created when missing. False on
// any failure; the old file then stays.
bool WritePlace(const QString& userPath, int place, const std::uint16_t* rgb48);

// Decodes the picture at path and stretches it to 1024 × 1024 (Catmull-Rom, aspect ratio ignored)
// into rgb48; report gets 0.25 after decoding and 0.35 after rescaling. False when unreadable.
bool ReadPicture(const QString& path, std::uint16_t* rgb48, const Report& report);

// The copy of a 1024 × 1024 image moved by half a side, wrapping around: rows, columns or both.
void ShiftHalf(const std::uint16_t* source, std::uint16_t* destination, bool rows, bool columns);

// Edge blending of a 1024 × 1024 picture A into a seamless texture, with B as working buffer; the
// result is in A. mode 0 none, 1 symmetric, 2 radial, 3 stencil copy with structure size s.
void BlendEdges(int mode, float s, std::uint16_t* A, std::uint16_t* B, const Report& report);

// The stencils of the stencil copy along the two centre lines for structure size s: 2n stencils,
// n = min(100, trunc(0.75 / s)); x, y interleaved as in the blend.
void CentreLineStencils(float s, std::vector<float>& x, std::vector<float>& y);

// Brightness levelling: five soft-contrast passes in place with falling strength, the panorama
// switch on meanwhile (neighbourhoods wrap around the width) and restored afterwards.
void LevelBrightness(std::uint16_t* A, int width, int height);

// One source of the blend: an 8-bit RGB (3 bytes) or RGB48 (6 bytes) slot; data null when empty.
struct SSource
{
    const void* data = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 3;
};

// Distance weights of every place for filling place f: present[k] marks the
// filled places; corners always count as sources. weights[j] = 0 for places that are no source.
void BlendWeights(const bool present[kPlaces], int f, float weights[kPlaces]);

// Blends one place from the sources with the given weights into out (1024 × 1024 RGB48), using sum
// (3 floats per pixel) and weight (1 float per pixel) as working buffers. Empty sources and zero
// weights are skipped; each output pixel reads its source at the proportional (for 512 × 512
// slots: half) coordinates. Row stripes run on the engine's tasks and the sources are summed in
// place order, so the bytes do not depend on the thread count. False when no source contributed
// (out is then untouched).
bool BlendPlace(const SSource sources[kPlaces], const float weights[kPlaces], std::uint16_t* out, float* sum,
                float* weight);

// Fills every place that is not present from the slots' current contents and hands each
// generated place to write. report gets (f + 1) / 64 × 0.8 after every place. False when the
// working memory could not be had (nothing done).
bool GenerateMissing(const bool present[kPlaces], const SSource sources[kPlaces],
                     const std::function<void(int place, const std::uint16_t* rgb48)>& write,
                     const Report& report);

// The texture database. Write: the count 64, one presence byte per place (1 when its file exists
// and hasPicture(place)), then the high bytes of every present place. 0 done, -8 empty path, -1
// any failure (the old file stays). Read: checks the count (0..64) and the exact length first,
// writes the places under temporary names and, when everything was read, renames each over its old
// place and then deletes the places the database does not hold, so an import stopped at any point
// leaves every place old or new. 0 done, -8 empty path, -1 unreadable or malformed (files untouched).
// name with ".tdb" appended unless it ends with it in any letter case.
QString WithDatabaseExtension(const QString& name);
int WriteDatabase(const QString& path, const QString& userPath,
                  const std::function<bool(int place)>& hasPicture, const Report& report);
int ReadDatabase(const QString& path, const QString& userPath, const Report& report);
} // namespace UserTextures
