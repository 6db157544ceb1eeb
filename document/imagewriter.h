#pragma once

// Writing image files from the engine's RGB48 images (three unsigned 16-bit samples per pixel,
// rows packed, top row first). The file name's extension alone chooses format and bit depth:
// ".tif", ".jpg", ".pn8" (an 8-bit PNG under the ".png" name) give 8-bit files; ".tiff", ".png",
// ".jp2", ".ppm" 16-bit files; ".hdr", ".exr", ".tif32" (a float TIFF under the ".tif" name) and
// ".pfm" 32-bit float files. Every file is written under a temporary name in its folder and renamed
// over the old one, so a failed save leaves the previous file as it was. Progress is reported on
// step 4.

#include "document/filemetadata.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

struct FIBITMAP;
struct SCropData;
class CExposureSeries;
namespace ImageWriting
{
struct SSourceFacts;
}

class CImageWriter
{
    // The writer's texts belong to the main window, whose methods hand over to it.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // Writes the image; the extension chooses the format. quality 1..99 is the JPEG quality, any
    // other value means the options' slider. hdrSource and preparedFloat matter only for the float
    // formats. The metadata, colour profile and resolution of metadataSource are copied (not for
    // ".ppm", ".pfm", ".exr", ".hdr"); the series' master decides the resolution. A crop record is
    // applied first. True when the file was written.
    static bool writeImageFile(const QString& fileName, const std::uint16_t* image, int quality,
                               bool hdrSource, const float* preparedFloat, int width, int height,
                               const QString& metadataSource, const SCropData* cropData,
                               const CExposureSeries* series);
    // An 8-bit JPEG without messages, metadata or thumbnail (for worker threads); only ".jpg" names.
    static bool writeJpegFromRGB48(const QString& fileName, const std::uint16_t* image, int quality,
                                   int width, int height);
    // Writes a float bitmap the caller built and keeps; ".tif32" is written with LZW.
    static bool writeImageFile32(const QString& fileName, int width, int height, FIBITMAP* bitmap);

    // The metadata source for a target name: null for the formats that carry none, for an empty,
    // missing or unreadable source. Camera RAW files are opened through their embedded preview.
    static FIBITMAP* loadMetadataSource(const QString& targetName, const QString& sourcePath);
    // Metadata, colour profile, resolution (resultResolution's) and the program's tags onto the
    // target; nothing when either bitmap is null.
    static void copyMasterMetadata(FIBITMAP* source, FIBITMAP* target, const CExposureSeries* series,
                                   const QString& sourcePath = QString());
    // The same with the source's metadata and resolution as read before the write (facts).
    static void copyMasterMetadata(FIBITMAP* source, FIBITMAP* target, const ImageWriting::SSourceFacts& facts);
    // The resolution a result states: what the file of the series' master states when there is one,
    // else what the file at sourcePath states, else a new picture's (72 dpi).
    static FileMetadata::SResolution resultResolution(const QString& sourcePath,
                                                      const CExposureSeries* series);
    // Dots per metre of the resolution for FreeImage's encoders; an aspect ratio gets a new
    // picture's, and the writer states the ratio itself.
    static void setFiBitmapResolution(FIBITMAP* bitmap, const FileMetadata::SResolution& resolution);
    static void cloneICCProfile(FIBITMAP* source, FIBITMAP* target);
    static void setFiBitmapDpi(FIBITMAP* bitmap, int dpi);
    static void setIptcTextTag(int model, FIBITMAP* bitmap, const char* key, const char* value);
    static void setProgramVersionTags(FIBITMAP* bitmap);
    // The values of the two program tags "OriginatingProgram" and "ProgramVersion".
    static QString originatingProgram();
    static QString programVersion();

    // One exposure of a series as an RGBA TIFF (".tif" 8-bit, ".tiff" 16-bit, any case) whose alpha
    // is the exposure's weight plus correction, opaque for index 0, with the master's metadata.
    // True when the file was written.
    static bool writeExposureFile(const QString& fileName, const std::uint16_t* image,
                                  const std::uint16_t* weight, const std::int16_t* correction, int width,
                                  int height, int index, const QString& masterPath,
                                  const CExposureSeries* series);
    // The file of exposure index (from 0) for a chosen path: "stem_NN.ext", split at the last ".".
    static QString exposureFileName(const QString& path, int index);
    // Writes every exposure of the series for the chosen path, reporting the share done after each
    // (progress), and answers the files that were written, in exposure order.
    static QStringList exportExposureSeries(const CExposureSeries& series, const QString& path,
                                            const std::function<void(int done, int count)>& progress);
};

// The steps of writing, kept apart for tests and benchmarks.
namespace ImageWriting
{
// FreeImage's format and save flags for a name, and the label of the progress text.
enum class EBranch
{
    None,
    Tif8,
    Png8,
    Jpg8,
    Tiff16,
    Png16,
    Jp2,
    Ppm,
    Float,
};
EBranch BranchOf(const QString& fileName);
// The file a write of fileName creates: a name ending in ".tif32" (a float TIFF), in any case, is
// written as ".tif", one ending in ".pn8" (an 8-bit PNG) as ".png"; every other name as it is.
// Whoever asks about replacing a file asks about this one.
QString WrittenFileName(const QString& fileName);
// The JPEG quality: the argument when it lies in 1..99, else the slider's relative position r
// as 10 + 90 r, clamped to 1..100.
int JpegQuality(int quality, float sliderRelative);
int TiffFlags(int compressionIndex);
int PngFlags(int compressionIndex, bool interlace);
// Dots per metre of a dpi value as the program converts it.
int DotsPerMeter(int dpi);

// Sizes the caption canvas for a crop: halved together until both sides fit 32767 and
// width² fits 536,870,911; factor receives the halving factor.
void CaptionCanvasSize(int cropWidth, int cropHeight, int* canvasWidth, int* canvasHeight, int* factor);
// The margin of the darkened box around a caption captionHeight (maxY − minY) high.
int CaptionBoxMargin(int captionHeight);
// Caption pixels of the mask (red sample non-zero) over the picture: (P × 76 + Q × 180) >> 8 per
// channel; other pixels take the picture. The mask covers the crop (x0, y0, cropWidth × cropHeight)
// of the picture, whose rows are pictureWidth pixels long, and receives the result.
void CompositeCaption(const std::uint16_t* picture, int pictureWidth, std::uint16_t* mask, int x0, int y0,
                      int cropWidth, int cropHeight);
// The high bytes of an RGB48 image into 24-bit scan lines (blue, green, red), bottom row first;
// afterScanLine runs after each scan line when given.
void PackRGB48ToBGR24(const std::uint16_t* source, int width, int height, std::uint8_t* bits,
                      std::size_t pitch, const std::function<void(int scanLine)>& afterScanLine);

// What a save with a metadata source learnt of the source besides its tags.
struct SSourceFacts
{
    // the resolution the file states, in its unit; none takes the bitmap's dots per inch
    std::optional<FileMetadata::SResolution> resolution;
    // the source's metadata as read before the write; none: the copy reads them itself
    std::optional<FileMetadata::SMetadataRead> metadata;
    bool exifDropped = false; // the source's EXIF was damaged and left out when it was opened
};

// Saves under a temporary name in the target's folder and renames it over the target; the old
// file stays when the save fails. With a metadata source, the source's EXIF, IPTC and XMP and the
// program tags are written into the saved JPEG, TIFF, PNG or JPEG 2000 file instead of through
// FreeImage (whose TIFF writer rejects most EXIF tags); when that fails the picture is kept
// without them. The resolution of facts is written into the file's own fields (JFIF, pHYs) and
// its EXIF or TIFF tags.
bool SaveFiBitmapReplacing(int format, FIBITMAP* bitmap, const QString& path, int flags,
                           const QString& metadataSource = QString(), const SSourceFacts& facts = {});
// Why this thread's last SaveFiBitmapReplacing failed, in the user's words (no permission, disk
// full, no such folder, ...); empty after a success or when the encoder failed without a cause.
QString LastSaveFailure();
// The words for a system error number of a failed save; empty for 0.
QString SaveFailureReason(int error);
// The log line of a file that could not be written, with the reason when there is one.
QString FailedSaveText(const QString& fileName, const QString& reason);
} // namespace ImageWriting
