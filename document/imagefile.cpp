#include "document/imagefile.h"

#include "document/decodeguard.h"
#include "document/exiftagtext.h"
#include "document/exposure.h"
#include "document/imageheader.h"
#include "document/imagestructure.h"
#include "document/jpegexif.h"
#include "document/jpegscan.h"
#include "document/jxrfile.h"
#include "document/qtimageread.h"
#include "document/rawdevelopment.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/image/freeimage.h"
#include "engine/image/measure.h"
#include "helper/inputfiles.h"
#include "helper/racecheck.h"
#include "platform/memory.h"
#include "services/progress.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <vector>

// FreeImage offers wide-character paths only on Windows; elsewhere the path goes through the
// file-system encoding with the ordinary calls.
namespace
{
// For a path already looked at: FreeImage's validators read the file's bytes, in the decode helper
// like every reading of a file from outside. Unknown, with the fault, when the helper failed.
int FileTypeOfInspectedFile(const QString& path, DecodeFault* fault)
{
    const QByteArray answer = ReadBehindGuard(GuardedRead::FileType, FIF_UNKNOWN, path, nullptr, fault);
    const int format = answer.size() == 1 ? int(static_cast<signed char>(answer[0])) : FIF_UNKNOWN;
    return format >= 0 && format < FreeImage_GetFIFCount() ? format : FIF_UNKNOWN;
}
} // namespace

int GetFiFileTypeU(const QString& path)
{
    if (ImageFileProblem(path) != ImageLoadProblem::None) return FIF_UNKNOWN;
    DecodeFault fault = DecodeFault::None;
    return FileTypeOfInspectedFile(path, &fault);
}

int GetFiFormatFromFilenameU(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_GetFIFFromFilename(name.constData());
}

namespace
{
thread_local ImageLoadProblem t_problem = ImageLoadProblem::None;
// A guarded decode that failed in its helper: the words for it replace whatever the load found.
thread_local DecodeFault t_fault = DecodeFault::None;

struct SFileBytes
{
    QByteArray bytes;
    bool inMemory = false; // load from `bytes` rather than from the path
};

// The words for a helper that failed: a crash or a flood of memory is damage to the file.
ImageLoadProblem FaultProblem(DecodeFault fault)
{
    if (fault == DecodeFault::TimedOut) return ImageLoadProblem::TimedOut;
    if (fault == DecodeFault::NoHelper) return ImageLoadProblem::NoDecoder;
    if (fault == DecodeFault::Ended) return ImageLoadProblem::Ended;
    return ImageLoadProblem::Damaged;
}

// FreeImage reads from the path, or from the bytes when they differ from the file, behind the decode
// guard; a failure of its helper is noted for the load's words.
FIBITMAP* Decode(const SFileBytes& source, const QString& path, int format, int flags, QStringList* messages,
                 bool full)
{
    SDecodeRequest request;
    request.format = format;
    request.flags = flags;
    request.path = path;
    request.memory = source.inMemory ? &source.bytes : nullptr;
    request.storedRationals = full;
    request.metadata = full;
    DecodeFault fault = DecodeFault::None;
    FIBITMAP* bitmap = DecodeFreeImage(request, messages, &fault);
    if (fault != DecodeFault::None) t_fault = fault;
    return bitmap;
}

// The bitmap turned by a multiple of 90 degrees, counter-clockwise for a positive angle, with its
// metadata, profile and resolutions, in place of the bitmap; null, the bitmap kept, when it cannot be
// turned (no memory).
FIBITMAP* Turned(FIBITMAP* bitmap, double angle)
{
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle, nullptr);
    // FreeImage turns no picture of 2 or 4 bits a pixel: it is turned in full colour.
    if (!turned && FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) < 8)
    {
        if (FIBITMAP* colour = FreeImage_IsTransparent(bitmap) ? FreeImage_ConvertTo32Bits(bitmap)
                                                               : FreeImage_ConvertTo24Bits(bitmap))
        {
            turned = FreeImage_Rotate(colour, angle, nullptr);
            FreeImage_Unload(colour);
        }
    }
    if (!turned) return nullptr;
    FreeImage_CloneMetadata(turned, bitmap);
    if (const FIICCPROFILE* profile = FreeImage_GetICCProfile(bitmap);
        profile && profile->data && profile->size)
        FreeImage_CreateICCProfile(turned, profile->data, static_cast<long>(profile->size));
    // A quarter turn swaps the directions the resolutions hold for.
    const bool quarter = angle != 180.0;
    FreeImage_SetDotsPerMeterX(turned, quarter ? FreeImage_GetDotsPerMeterY(bitmap)
                                               : FreeImage_GetDotsPerMeterX(bitmap));
    FreeImage_SetDotsPerMeterY(turned, quarter ? FreeImage_GetDotsPerMeterX(bitmap)
                                               : FreeImage_GetDotsPerMeterY(bitmap));
    FreeImage_Unload(bitmap);
    return turned;
}

// A Photo CD stores its base picture on its side when it is a portrait: the low two bits of the
// image pack's attributes count the quarter turns counter-clockwise that stand it upright.
constexpr qint64 kPhotoCdAttributesAt = 0xE02;

FIBITMAP* PhotoCdUpright(const QString& path, FIBITMAP* bitmap)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kPhotoCdAttributesAt)) return bitmap;
    const QByteArray attributes = file.read(1);
    const int quarters = attributes.size() == 1 ? std::uint8_t(attributes[0]) & 3 : 0;
    if (quarters == 0) return bitmap;
    // One that cannot be turned (no memory) stays as stored.
    FIBITMAP* turned = Turned(bitmap, 90.0 * quarters);
    return turned ? turned : bitmap;
}

// Beyond this a file under 1 KB would be a compression no real picture reaches: such a file is
// refused before it is decoded, whatever its header claims within the other limits.
constexpr qint64 kSmallFileBytes = 1024;
constexpr double kSmallFileDecodedBytes = 200.0 * 1024 * 1024;

// The size a decoded picture needs, read from its header before anything is decoded: TooLarge when
// it is larger than the program can hold, Damaged when a format FreeImage decodes whole before it
// can answer has a header we cannot read.
ImageLoadProblem CheckDeclaredSize(int format, const QString& path, const SFileBytes& source)
{
    SDeclaredSize size;
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(format);
    QByteArray head;
    qint64 fileBytes = source.bytes.size();
    // A JPEG's bytes are read already, for its EXIF check.
    if (source.inMemory || !source.bytes.isEmpty())
        head = source.bytes.left(DeclaredSizeBytesNeeded(format, fileBytes));
    else
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
        {
            fileBytes = file.size();
            head = file.read(DeclaredSizeBytesNeeded(format, fileBytes));
        }
    }
    // Formats whose directories and sections may lie anywhere are read where they lie.
    DeclaredSizeRead read = DeclaredSizeRead::NotOurs;
    if (source.inMemory || !source.bytes.isEmpty())
        read = ReadDeclaredStructure(format, CStructureSource(source.bytes), &size);
    else
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            read = ReadDeclaredStructure(format, CStructureSource(&file), &size);
    }
    if (read == DeclaredSizeRead::NotOurs) read = ReadDeclaredSize(format, head, &size);
    if (read == DeclaredSizeRead::Unreadable) return ImageLoadProblem::Damaged;
    if (read == DeclaredSizeRead::NotOurs)
    {
        if (!FreeImage_FIFSupportsNoPixels(fif)) return ImageLoadProblem::None;
        QStringList messages;
        FIBITMAP* header = Decode(source, path, format, FIF_LOAD_NOPIXELS, &messages, false);
        if (t_fault != DecodeFault::None) return FaultProblem(t_fault);
        // The real load fails the same way and says so, unless the file ends within its header:
        // the decoder then takes what its buffer held for the missing bytes.
        if (!header)
            return fileBytes < FixedHeaderBytes(format) ? ImageLoadProblem::Damaged : ImageLoadProblem::None;
        size.width = FreeImage_GetWidth(header);
        size.height = FreeImage_GetHeight(header);
        size.bitsPerPixel = std::max(1u, FreeImage_GetBPP(header));
        FreeImage_Unload(header);
    }
    if (fileBytes<kSmallFileBytes&& double(size.width) * double(size.height) * double(size.bitsPerPixel) /
                  8.0>
            kSmallFileDecodedBytes)
        return ImageLoadProblem::TooLarge;
    if (!ImageFitsInMemory(size.width, size.height, size.bitsPerPixel)) return ImageLoadProblem::TooLarge;
    return size.complete ? ImageLoadProblem::None : ImageLoadProblem::Damaged;
}
} // namespace

bool ImageFitsInMemory(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel)
{
    double maxPixels = MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU) * 1000000.0;
    // Before the engine measured its limit, the limit of its 1 GB working buffers holds.
    if (!(maxPixels > 0.0)) maxPixels = double(1u << 30) / 12.0;
    const double pixels = double(width) * double(height);
    if (pixels > maxPixels) return false;
    const double bytes = pixels * double(bitsPerPixel) / 8.0;
    const std::uint64_t available = Platform::AvailableMemoryBytes();
    return available == 0 || bytes <= double(available);
}

void SetFreeImageMessageForward(FreeImageMessageForward forward)
{
    SetFreeImageMessageForwardOfDecode(forward);
}

ImageLoadProblem LastImageLoadProblem()
{
    return t_problem;
}

ImageLoadProblem ImageFileProblem(const QString& path)
{
    switch (InspectInputFile(path))
    {
    case InputFileState::Regular:
        return ImageLoadProblem::None;
    case InputFileState::Missing:
        return path.contains(QChar::ReplacementCharacter) ? ImageLoadProblem::NameNotUtf8
                                                          : ImageLoadProblem::Missing;
    case InputFileState::Folder:
        return ImageLoadProblem::Folder;
    case InputFileState::NotAFile:
        return ImageLoadProblem::NotAFile;
    case InputFileState::Empty:
        return ImageLoadProblem::Empty;
    case InputFileState::NoPermission:
        return ImageLoadProblem::NoPermission;
    }
    return ImageLoadProblem::None;
}

namespace
{
QString FormatNotReadText(const QString& format)
{
    return CLoadThread::tr("Das Format %1 wird nicht gelesen").arg(format);
}

// HEIF and AVIF files are told by their content whatever their name, before FreeImage, which
// knows neither, tries them by name.
ImageLoadProblem UnreadFormatProblem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ImageLoadProblem::None;
    switch (UnreadPictureFormatOf(file.read(kUnreadFormatHeaderBytes)))
    {
    case UnreadPictureFormat::None:
        break;
    case UnreadPictureFormat::Heic:
        return ImageLoadProblem::HeicNotRead;
    case UnreadPictureFormat::Heif:
        return ImageLoadProblem::HeifNotRead;
    case UnreadPictureFormat::Avif:
        return ImageLoadProblem::AvifNotRead;
    }
    return ImageLoadProblem::None;
}

// FreeImage's CUT reader writes into a bitmap it has freed, and its PICT reader loops without end
// on small damaged files: neither is handed a file from elsewhere.
ImageLoadProblem UnsafeReaderProblem(int format)
{
    switch (format)
    {
    case FIF_CUT:
        return ImageLoadProblem::CutNotRead;
    case FIF_PICT:
        return ImageLoadProblem::PictNotRead;
    default:
        return ImageLoadProblem::None;
    }
}
} // namespace

QString ImageLoadProblemText(ImageLoadProblem problem)
{
    switch (problem)
    {
    case ImageLoadProblem::None:
        break;
    case ImageLoadProblem::ExifDropped:
        return CLoadThread::tr("Die EXIF-Daten sind fehlerhaft und wurden weggelassen.");
    case ImageLoadProblem::TooLarge:
        return QCoreApplication::translate("IExposure",
                                           "Bilddatei übersteigt die Maximalgröße der %1-Bit-Version.")
            .arg(QSysInfo::WordSize);
    case ImageLoadProblem::Damaged:
        return CLoadThread::tr("Datei ist beschädigt");
    case ImageLoadProblem::TimedOut:
        return CLoadThread::tr("Datei konnte nicht in angemessener Zeit gelesen werden");
    case ImageLoadProblem::NoDecoder:
        return CLoadThread::tr("Das Hilfsprogramm velorin-decode konnte nicht gestartet werden");
    case ImageLoadProblem::Ended:
        return CLoadThread::tr("Das Lesen wurde beim Beenden des Programms abgebrochen");
    case ImageLoadProblem::NotAPicture:
        return CLoadThread::tr("Datei ist kein Bild");
    case ImageLoadProblem::HeicNotRead:
        return FormatNotReadText(QStringLiteral("HEIC"));
    case ImageLoadProblem::HeifNotRead:
        return FormatNotReadText(QStringLiteral("HEIF"));
    case ImageLoadProblem::AvifNotRead:
        return FormatNotReadText(QStringLiteral("AVIF"));
    case ImageLoadProblem::JxrPixelFormatNotRead:
        return CLoadThread::tr("Das Pixelformat dieser JPEG-XR-Datei wird nicht gelesen");
    case ImageLoadProblem::CutNotRead:
        return FormatNotReadText(QStringLiteral("CUT"));
    case ImageLoadProblem::PictNotRead:
        return FormatNotReadText(QStringLiteral("PICT"));
    case ImageLoadProblem::Empty:
        return CLoadThread::tr("Datei ist leer");
    case ImageLoadProblem::NoPermission:
        return CLoadThread::tr("Keine Berechtigung, die Datei zu lesen");
    case ImageLoadProblem::Folder:
        return CLoadThread::tr("ein Ordner, keine Datei");
    case ImageLoadProblem::NotAFile:
        return CLoadThread::tr("keine Datei");
    case ImageLoadProblem::Missing:
        return CLoadThread::tr("Datei nicht gefunden");
    case ImageLoadProblem::NameNotUtf8:
        return CLoadThread::tr("Der Dateiname ist kein gültiges UTF-8");
    }
    return QString();
}

FIBITMAP* LoadFiBitmapU(int format, const QString& path, int flags)
{
    InstallFreeImageMessageCollector();
    t_fault = DecodeFault::None;
    t_problem = ImageFileProblem(path);
    if (t_problem == ImageLoadProblem::None) t_problem = UnsafeReaderProblem(format);
    if (t_problem != ImageLoadProblem::None) return nullptr;

    SFileBytes source;
    bool exifDropped = false;
    if (format == FIF_JPEG)
    {
        // FreeImage trusts the counts and offsets of a JPEG's EXIF block and reads far past it
        // when they lie: a damaged block is cut out, and the picture loads without its metadata.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) source.bytes = file.readAll();
        if (!JpegExifIsSound(source.bytes))
        {
            source.bytes = JpegWithoutExif(source.bytes);
            source.inMemory = true;
            exifDropped = true;
        }
    }
    if (format == FIF_JXR)
    {
        // The format's own library decodes it, from the bytes (see DecodeJxr).
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) source.bytes = file.readAll();
        source.inMemory = true;
        if (JxrPixelFormatNotRead(source.bytes))
        {
            t_problem = ImageLoadProblem::JxrPixelFormatNotRead;
            return nullptr;
        }
    }
    // FreeImage's JPEG reader takes in every scan of a progressive picture also when only the header
    // is asked for, in buffers of the size the frame claims.
    if (!(flags & FIF_LOAD_NOPIXELS) || format == FIF_JPEG)
        if (const ImageLoadProblem problem = CheckDeclaredSize(format, path, source);
            problem != ImageLoadProblem::None)
        {
            t_problem = problem;
            return nullptr;
        }

    QStringList messages;
    // FreeImage gets a TIFF's rationals from libtiff as floating-point numbers and makes other
    // fractions of them: the decode step puts the stored ones in their place.
    FIBITMAP* bitmap = Decode(source, path, format, flags, &messages, true);
    if (t_fault != DecodeFault::None)
    {
        t_problem = FaultProblem(t_fault);
        return nullptr;
    }
    // The JPEG decoder warns about a cut-off or corrupt stream and still returns a picture, grey
    // where the data ended: such a picture is no photo to work on or to write again. Bytes between
    // segments, which a block cut short always leaves, are skipped and cost no pixel; FreeImage
    // passes on only the text of the first warning, so the decoder is asked for its codes.
    if (format == FIF_JPEG && !messages.isEmpty() &&
        JpegDecoderSaysGuardedly(source.bytes) != JpegDecoderWords::StrayBytes)
    {
        t_problem = ImageLoadProblem::Damaged;
        if (bitmap && !(flags & FIF_LOAD_NOPIXELS))
        {
            FreeImage_Unload(bitmap);
            bitmap = nullptr;
        }
    }
    if (bitmap && !(flags & FIF_LOAD_NOPIXELS))
    {
        TurnPfmRows(format, bitmap);
        // FreeImage's Photo CD reader gives the rows top first, against its own rule.
        if (format == FIF_PCD)
        {
            FreeImage_FlipVertical(bitmap);
            bitmap = PhotoCdUpright(path, bitmap);
        }
    }
    // A file no format knows by its content was tried by its name only: it is no picture, while
    // one that starts as its format and still fails is damaged. One gone meanwhile has no content.
    if (!bitmap && (t_problem == ImageLoadProblem::None || t_problem == ImageLoadProblem::Damaged))
    {
        if (!QFileInfo::exists(path))
            t_problem = ImageLoadProblem::Missing;
        else
        {
            DecodeFault fault = DecodeFault::None;
            const bool known = FileTypeOfInspectedFile(path, &fault) != FIF_UNKNOWN;
            t_problem = fault != DecodeFault::None ? FaultProblem(fault)
                        : known                    ? ImageLoadProblem::Damaged
                                                   : ImageLoadProblem::NotAPicture;
        }
    }
    if (bitmap && exifDropped && t_problem == ImageLoadProblem::None)
        t_problem = ImageLoadProblem::ExifDropped;
    return bitmap;
}

bool SaveFiBitmapU(int format, FIBITMAP* bitmap, const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    TurnPfmRows(format, bitmap);
    const bool saved =
        FreeImage_Save(static_cast<FREE_IMAGE_FORMAT>(format), bitmap, name.constData(), flags) != 0;
    TurnPfmRows(format, bitmap); // the caller's bitmap as it was
    return saved;
}

void TurnPfmRows(int format, FIBITMAP* bitmap)
{
    if (format == FIF_PFM && bitmap && FreeImage_HasPixels(bitmap)) FreeImage_FlipVertical(bitmap);
}

int FindReadableFormat(const QString& path)
{
    t_problem = ImageFileProblem(path);
    if (t_problem == ImageLoadProblem::None) t_problem = UnreadFormatProblem(path);
    if (t_problem != ImageLoadProblem::None) return FIF_UNKNOWN;
    DecodeFault fault = DecodeFault::None;
    int format = FileTypeOfInspectedFile(path, &fault);
    // A helper that failed on the file's first bytes would fail on its decode as well.
    if (fault != DecodeFault::None)
    {
        t_problem = FaultProblem(fault);
        return FIF_UNKNOWN;
    }
    if (format == FIF_UNKNOWN) format = GetFiFormatFromFilenameU(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format)))
    {
        t_problem = ImageLoadProblem::NotAPicture;
        return FIF_UNKNOWN;
    }
    t_problem = UnsafeReaderProblem(format);
    if (t_problem != ImageLoadProblem::None) return FIF_UNKNOWN;
    return format;
}

namespace
{
constexpr int kJpegLoadFlags = JPEG_ACCURATE | JPEG_EXIFROTATE;

// The mean luminance of a RAW file's embedded preview; -1 when there is none to measure.
float PreviewLuminance(const QString& path)
{
    FIBITMAP* preview = LoadFiBitmapU(FIF_RAW, path, RAW_PREVIEW);
    if (!preview) return -1.0f;
    const int w = static_cast<int>(FreeImage_GetWidth(preview));
    const int h = static_cast<int>(FreeImage_GetHeight(preview));
    float luminance = -1.0f;
    const int64_t samples = static_cast<int64_t>(w) * h * 3;
    if (w > 0 && h > 0 && samples <= std::numeric_limits<int32_t>::max())
    {
        std::vector<std::uint16_t> buffer;
        try
        {
            buffer.resize(static_cast<size_t>(samples));
        }
        catch (const std::bad_alloc&)
        {
            buffer.clear();
        }
        if (!buffer.empty() && ConvertFiBitmapToRGB48(preview, buffer.data(), true))
            luminance = MP_UI_GetMeanLuminance(static_cast<float>(w), static_cast<float>(h), buffer.data());
    }
    FreeImage_Unload(preview);
    return luminance;
}

// The EXIF orientation of the bitmap (1 to 8); 1 when it has none that names one.
int ExifOrientation(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag ||
        FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) != 1 ||
        !FreeImage_GetTagValue(tag))
        return 1;
    const WORD value = *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
    return value >= 1 && value <= 8 ? value : 1;
}

// The tag says "upright" once the picture stands so, or a later turn by the tag would turn it a
// second time.
FIBITMAP* MarkUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (bitmap && FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) && tag &&
        FreeImage_GetTagType(tag) == FIDT_SHORT && FreeImage_GetTagCount(tag) == 1)
    {
        const WORD upright = 1;
        FreeImage_SetTagValue(tag, &upright);
    }
    return bitmap;
}

// Turns and mirrors the bitmap as its orientation tag says, the way FreeImage turns a JPEG: all
// eight values, the mirrored ones included. FreeImage turns counter-clockwise for a positive angle.
FIBITMAP* TurnByOrientation(FIBITMAP* bitmap)
{
    const int orientation = ExifOrientation(bitmap);
    if (orientation == 1 || !FreeImage_HasPixels(bitmap)) return bitmap;
    const double angles[9] = {0, 0, 0, 180, 0, -90, -90, 90, 90};
    FIBITMAP* turned = bitmap;
    if (angles[orientation] != 0.0)
    {
        turned = Turned(bitmap, angles[orientation]);
        // A picture that cannot be turned (no memory) stays as stored, and says so by its tag.
        if (!turned) return bitmap;
    }
    const bool mirrored = orientation == 2 || orientation == 5 || orientation == 7;
    const bool flipped = orientation == 4;
    if ((mirrored && !FreeImage_FlipHorizontal(turned)) || (flipped && !FreeImage_FlipVertical(turned)))
        return turned;
    return MarkUpright(turned);
}
} // namespace

FIBITMAP* UprightAsTagged(int format, FIBITMAP* bitmap)
{
    // FreeImage turns a JPEG by its orientation while loading (JPEG_EXIFROTATE) and keeps the tag.
    if (format == FIF_JPEG) return MarkUpright(bitmap);
    if (format == FIF_TIFF) return TurnByOrientation(bitmap);
    return bitmap;
}

namespace
{
// Loads a file of a known readable format; measures the RAW preview when asked.
FIBITMAP* LoadKnownFormat(int format, const QString& path, bool measure, float* luminance)
{
    if (format == FIF_JPEG) return UprightAsTagged(FIF_JPEG, LoadFiBitmapU(FIF_JPEG, path, kJpegLoadFlags));
    if (format == FIF_RAW)
    {
        if (measure && RawDevelopmentValues().jpgPreviewLuminance)
        {
            const double start = MP_GetTimerCount();
            *luminance = PreviewLuminance(path);
            if (MP_UI_GetVerbose())
                std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedMs(start),
                            path.toLocal8Bit().constData(), *luminance);
        }
        return LoadFiBitmapU(FIF_RAW, path, 0);
    }
    return UprightAsTagged(format, LoadFiBitmapU(format, path, 0));
}
} // namespace

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance)
{
    float luminance = -1.0f;
    FIBITMAP* bitmap = nullptr;
    const int format = FindReadableFormat(path);
    if (format != FIF_UNKNOWN)
        bitmap = LoadKnownFormat(format, path, previewLuminance != nullptr, &luminance);
    if (previewLuminance) *previewLuminance = luminance;
    return bitmap;
}

FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap)
{
    if (!bitmap || !RawDevelopmentValues().orientation) return bitmap;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return bitmap;
    const QString text = MetadataTagText(FIMD_EXIF_MAIN, tag);
    double angle = 0.0;
    if (text.contains(QLatin1String("top, left side"))) angle = 0.0;
    if (text.contains(QLatin1String("right side, top"))) angle = 90.0;
    if (text.contains(QLatin1String("left side, bottom"))) angle = -90.0;
    if (text.contains(QLatin1String("bottom, right side"))) angle = 180.0;
    if (std::fabs(angle) <= 0.01) return bitmap;
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle, nullptr);
    if (!turned) return bitmap;
    FreeImage_Unload(bitmap);
    return turned;
}

// ---- conversion into RGB48 ----

namespace
{
bool IsByteColour(FIBITMAP* bitmap)
{
    const FREE_IMAGE_COLOR_TYPE type = FreeImage_GetColorType(bitmap);
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    return (type == FIC_RGB || type == FIC_RGBALPHA) && (bpp == 24 || bpp == 32);
}

// FreeImage scanline of the engine row r (FreeImage stores the bottom row first).
template <typename T> T* Row(FIBITMAP* bitmap, int height, int r)
{
    return reinterpret_cast<T*>(FreeImage_GetScanLine(bitmap, height - 1 - r));
}

// Grey or RGB(A) 16-bit bitmaps: `channels` samples per pixel, the first three (or the one) kept.
void CopyWords(FIBITMAP* bitmap, int width, int height, int channels, std::uint16_t* out)
{
    for (int r = 0; r < height; ++r)
    {
        const std::uint16_t* in = Row<const std::uint16_t>(bitmap, height, r);
        for (int x = 0; x < width; ++x, in += channels, out += 3)
        {
            out[0] = in[0];
            out[1] = channels == 1 ? in[0] : in[1];
            out[2] = channels == 1 ? in[0] : in[2];
        }
    }
}

std::uint16_t ToSample(float w)
{
    // Written so that a NaN lands on 0.
    if (!(w > 0.0f)) return 0;
    if (w > 65535.0f) return 65535;
    return static_cast<std::uint16_t>(w);
}

// Float bitmaps of 1, 3 or 4 channels, normalised over the range of the colour channels by the
// engine's one rule.
void NormaliseFloats(FIBITMAP* bitmap, int width, int height, int channels, std::uint16_t* out)
{
    MP_MT_FreeImageFloatsToRGB48(width, height, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)),
                                 channels, out);
}

// The single-threaded RGBF path: each channel through the plain display gamma, no normalising.
void GammaFloats(FIBITMAP* bitmap, int width, int height, std::uint16_t* out)
{
    const float exponent = 1.0f / MP_UI_GetGamma();
    for (int r = 0; r < height; ++r)
    {
        const float* in = Row<const float>(bitmap, height, r);
        for (int i = 0; i < width * 3; ++i)
            out[static_cast<size_t>(r) * width * 3 + i] = ToSample(std::pow(in[i], exponent) * 65535.0f);
    }
}
} // namespace

bool CanConvertFiBitmapToRGB48(FIBITMAP* bitmap)
{
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) == 0 ||
        FreeImage_GetHeight(bitmap) == 0)
        return false;
    switch (FreeImage_GetImageType(bitmap))
    {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_FLOAT:
    case FIT_RGBF:
    case FIT_RGBAF:
        return true;
    default:
        return false;
    }
}

bool ConvertFiBitmapToRGB48(FIBITMAP* bitmap, std::uint16_t* destination, bool multithreaded)
{
    if (!destination || !CanConvertFiBitmapToRGB48(bitmap)) return false;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    MP_UI_SetSourceIsFloat(type == FIT_FLOAT || type == FIT_RGBF || type == FIT_RGBAF ? 1 : 0);
    bool done = true;
    switch (type)
    {
    case FIT_BITMAP:
        if (IsByteColour(bitmap))
            MP_MT_FreeImageBGR8ToRGB48(width, height, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)),
                                       destination);
        else if (FIBITMAP* colour = FreeImage_ConvertTo24Bits(bitmap))
        {
            MP_MT_FreeImageBGR8ToRGB48(width, height, colour, static_cast<int>(FreeImage_GetPitch(colour)),
                                       destination);
            FreeImage_Unload(colour);
        }
        else
            done = false;
        break;
    case FIT_UINT16:
        CopyWords(bitmap, width, height, 1, destination);
        break;
    case FIT_RGB16:
        MP_MT_FreeImageRGB16ToRGB48(width, height, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)),
                                    destination);
        break;
    case FIT_RGBA16:
        CopyWords(bitmap, width, height, 4, destination);
        break;
    case FIT_FLOAT:
        NormaliseFloats(bitmap, width, height, 1, destination);
        break;
    case FIT_RGBF:
        if (multithreaded)
            NormaliseFloats(bitmap, width, height, 3, destination);
        else
            GammaFloats(bitmap, width, height, destination);
        break;
    case FIT_RGBAF:
        NormaliseFloats(bitmap, width, height, 4, destination);
        break;
    default:
        done = false;
        break;
    }
    ApplyOptionLuminanceWeights();
    return done;
}

// ---- load threads ----

namespace
{
// One line that names the file, in the load log of step 1 (of the message type given) and on the
// console after `console`.
void ReportFileLine(const QString& path, const QString& words, const char* console, int type)
{
    const QString line = ExtractFileName(path) + QStringLiteral(": ") + words;
    std::cout << console << line.toLocal8Bit().constData() << std::endl;
    SetProgressText(1, line, type);
}

void ReportFileProblem(const QString& path, const QString& why)
{
    ReportFileLine(path, why, "Not loaded: ", 2);
}

// Says on step 1 why the last look at or load of the file went wrong, a missing picture without a
// known cause as not loaded. A picture that came without its damaged metadata opens: a warning of
// its own says so, and the load needs no error pause.
void ReportLoadProblem(const QString& path, const FIBITMAP* bitmap)
{
    const ImageLoadProblem problem = LastImageLoadProblem();
    if (problem == ImageLoadProblem::ExifDropped)
        ReportFileLine(path, ImageLoadProblemText(problem), "Loaded without its EXIF: ", 1);
    else if (problem != ImageLoadProblem::None)
        ReportFileProblem(path, ImageLoadProblemText(problem));
    else if (!bitmap)
        ReportFileProblem(path,
                          QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."));
}
} // namespace

bool ReadImageFileThrough(const QString& path)
{
    const int format = FindReadableFormat(path);
    if (format == FIF_UNKNOWN)
    {
        ReportLoadProblem(path, nullptr);
        return false;
    }
    FIBITMAP* bitmap = LoadKnownFormat(format, path, false, nullptr);
    if (!bitmap)
    {
        ReportLoadProblem(path, nullptr);
        return false;
    }
    const bool usable = CanConvertFiBitmapToRGB48(bitmap);
    if (!usable)
        ReportFileProblem(path, QCoreApplication::translate(
                                    "IExposure", "Das Pixelformat der Bilddatei wird nicht unterstützt."));
    FreeImage_Unload(bitmap);
    return usable;
}

FIBITMAP* const CLoadThread::kReadable = reinterpret_cast<FIBITMAP*>(1);

CLoadThread::CLoadThread(const QString& path, bool load) : m_strPath(path), m_bLoad(load) {}

void CLoadThread::run()
{
    Load();
    // The waiting loader reads the results: QThread::wait is a hand-over the sanitizer cannot see.
    RaceCheckRelease(this);
}

void CLoadThread::Load()
{
    const int format = FindReadableFormat(m_strPath);
    if (format == FIF_UNKNOWN)
    {
        ReportLoadProblem(m_strPath, nullptr);
        return;
    }
    if (!m_bLoad)
    {
        m_pBitmap = kReadable;
        return;
    }
    const double start = MP_GetTimerCount();
    FIBITMAP* bitmap = LoadKnownFormat(format, m_strPath, true, &m_fPreviewLuminance);
    if (MP_UI_GetVerbose())
        std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedMs(start), m_strPath.toLocal8Bit().constData());
    ReportLoadProblem(m_strPath, bitmap);
    m_pBitmap = RotateByExifOrientation(bitmap);
}

CImageLoader::~CImageLoader()
{
    qDeleteAll(m_vecThreads);
}

void CImageLoader::AddFile(const QString& path, bool load)
{
    m_vecThreads.append(new CLoadThread(path, load));
}

bool CImageLoader::IsBusy() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread && !thread->isRunning() && !thread->isFinished()) return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread && !thread->isFinished()) return false;
    return true;
}

void CImageLoader::UpdateProgress() const
{
    if (m_vecThreads.isEmpty()) return;
    int done = 0;
    for (const CLoadThread* thread : m_vecThreads)
        if (!thread || thread->isFinished()) ++done;
    SetProgressFraction(1, static_cast<float>(done) / static_cast<float>(m_vecThreads.size()));
}

void CImageLoader::Run()
{
    AddProgressStep(1, 0);
    SetProgressText(1, tr("Ladevorgang"), 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    while (!AllFinished())
    {
        QVector<CLoadThread*> started;
        for (CLoadThread* thread : m_vecThreads)
        {
            if (!thread || thread->isRunning() || thread->isFinished()) continue;
            const QString text = thread->m_bLoad ? tr("Lade Bild") : tr("Prüfe Datei");
            SetProgressText(1, text + QStringLiteral(": ") + ExtractFileName(thread->m_strPath), 0);
            thread->start(QThread::InheritPriority);
            started.append(thread);
            if (started.size() >= m_iMaxThreads) break;
        }
        // A thread may end before it is waited for: every one started in this pass counts.
        for (CLoadThread* thread : started)
        {
            thread->wait();
            RaceCheckAcquire(thread);
            UpdateProgress();
        }
    }
    for (const CLoadThread* thread : m_vecThreads)
    {
        m_vecBitmaps.append(thread ? thread->m_pBitmap : nullptr);
        m_vecPreviewLuminances.append(thread ? thread->m_fPreviewLuminance : -1.0f);
    }
    qDeleteAll(m_vecThreads);
    m_vecThreads.clear();
}
