#include "document/decodeguard.h"

#include "document/filemetadata.h"
#include "document/jpegscan.h"
#include "document/jxrfile.h"
#include "document/qtimageread.h"
#include "document/tiffexif.h"
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "platform/helperprocess.h"
#include "platform/memory.h"
#include "platform/terminationsignals.h"

#include <FreeImage.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>
#include <vector>

// Under the address sanitizer the helper's data limit would count the sanitizer's shadow memory:
// the helper then limits itself through the sanitizer (see the helper's main).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELORIN_DECODE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VELORIN_DECODE_SANITIZED 1
#endif
#endif

// FreeImage's loaders make header-only bitmaps and bitmaps over pixels of another owner with these;
// the library exports them, its public header does not declare them.
extern "C" FIBITMAP* FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width, int height,
                                               int bpp, unsigned red_mask, unsigned green_mask,
                                               unsigned blue_mask);
extern "C" FIBITMAP* FreeImage_AllocateHeaderForBits(BYTE* ext_bits, unsigned ext_pitch, FREE_IMAGE_TYPE type,
                                                     int width, int height, int bpp, unsigned red_mask,
                                                     unsigned green_mask, unsigned blue_mask);

namespace
{
// ---- FreeImage's messages ----

// The messages FreeImage sends while a load runs on this thread; null outside a load.
thread_local QStringList* t_messages = nullptr;
std::atomic<FreeImageMessageForward> g_forward{nullptr};

void CollectFreeImageMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    if (t_messages) t_messages->append(QString::fromUtf8(message ? message : ""));
    if (const FreeImageMessageForward forward = g_forward.load()) forward(format, message);
}

// ---- the decode itself, in this process ----

// FreeImage reads through these from an open device, as FreeImage_Load does from its own file.
unsigned ReadDevice(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    if (size == 0 || count == 0) return 0;
    const qint64 got =
        static_cast<QIODevice*>(handle)->read(static_cast<char*>(buffer), qint64(size) * count);
    return got <= 0 ? 0 : unsigned(got / size);
}

unsigned WriteNothing(void*, unsigned, unsigned, fi_handle)
{
    return 0;
}

int SeekDevice(fi_handle handle, long offset, int origin)
{
    auto* device = static_cast<QIODevice*>(handle);
    qint64 to = offset;
    if (origin == SEEK_CUR)
        to += device->pos();
    else if (origin == SEEK_END)
        to += device->size();
    return to >= 0 && device->seek(to) ? 0 : -1;
}

long TellDevice(fi_handle handle)
{
    return long(static_cast<QIODevice*>(handle)->pos());
}

// The file comes as the descriptor `fileFd` the program opened (in the helper), or by its path (in
// this process); the bytes in memory when given.
FIBITMAP* DecodeHere(const SDecodeRequest& request, int fileFd, const void* memory, std::size_t memoryBytes,
                     QStringList* messages)
{
    InstallFreeImageMessageCollector();
    QFile file;
    QBuffer bytes;
    QIODevice* source = &file;
    if (memory)
    {
        bytes.setData(QByteArray::fromRawData(static_cast<const char*>(memory), qsizetype(memoryBytes)));
        source = &bytes;
    }
    else if (fileFd < 0)
        file.setFileName(request.path);
    const bool opened = memory || fileFd < 0
                            ? source->open(QIODevice::ReadOnly)
                            : file.open(fileFd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    if (!opened) return nullptr;
    QStringList collected;
    t_messages = &collected;
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(request.format);
    FIBITMAP* bitmap = nullptr;
    // Qt's readers take the files FreeImage misreads; they too read outside bytes, so here as well.
    if (!memory && ReadsThroughQt(request.format, file)) bitmap = LoadThroughQt(request.format, file);
    // FreeImage's JPEG XR reader refuses the pixel formats encoders write: the format's own library
    // decodes the bytes the loader sends.
    else if (memory && request.format == FIF_JXR)
        bitmap = DecodeJxr(memory, memoryBytes, request.flags, &collected);
    else if (memory)
    {
        FIMEMORY* stream =
            FreeImage_OpenMemory(static_cast<BYTE*>(const_cast<void*>(memory)), DWORD(memoryBytes));
        bitmap = FreeImage_LoadFromMemory(fif, stream, request.flags);
        FreeImage_CloseMemory(stream);
    }
    else
    {
        FreeImageIO io{ReadDevice, WriteNothing, SeekDevice, TellDevice};
        bitmap = FreeImage_LoadFromHandle(fif, &io, static_cast<fi_handle>(&file), request.flags);
    }
    t_messages = nullptr;
    if (request.storedRationals && request.format == FIF_TIFF)
    {
        SetTiffRationalsAsStored(bitmap, *source);
        // FreeImage leaves a TIFF's orientation out of the bitmap's EXIF, where a JPEG's stands.
        AddTiffOrientation(bitmap, *source);
    }
    messages->append(collected);
    return bitmap;
}

// ---- bitmaps over the helper's shared memory ----

// A large picture keeps the helper's pages: its bitmap's pixels are a private mapping of them, and
// FreeImage_Unload (below) returns the mapping with the bitmap. A small one is copied.
constexpr std::size_t kMappedPixelBytes = std::size_t(1) << 20;

struct SMapping
{
    void* address = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0; // of the pixels
};

struct SMappings
{
    std::mutex mutex;
    std::unordered_map<const FIBITMAP*, SMapping> byBitmap;
};

// Kept to the very end of the process: bitmaps may be unloaded by other statics' destructors.
SMappings& Mappings()
{
    static SMappings* const mappings = new SMappings;
    return *mappings;
}

FIBITMAP* PixelsAsBitmap(int fd, std::size_t size, std::size_t offset, std::size_t bytes, int type,
                         quint32 width, quint32 height, quint32 bpp, quint32 pitch, quint32 red,
                         quint32 green, quint32 blue)
{
    const auto fit = static_cast<FREE_IMAGE_TYPE>(type);
    if (bytes < kMappedPixelBytes)
    {
        FIBITMAP* bitmap =
            FreeImage_AllocateHeaderT(FALSE, fit, int(width), int(height), int(bpp), red, green, blue);
        if (bitmap && (FreeImage_GetPitch(bitmap) != pitch ||
                       !Platform::ReadSharedMemory(fd, offset, FreeImage_GetBits(bitmap), bytes)))
        {
            FreeImage_Unload(bitmap);
            return nullptr;
        }
        return bitmap;
    }
    void* mapping = Platform::MapSharedMemoryForWriting(fd, size);
    if (!mapping) return nullptr;
    FIBITMAP* bitmap = FreeImage_AllocateHeaderForBits(static_cast<BYTE*>(mapping) + offset, pitch, fit,
                                                       int(width), int(height), int(bpp), red, green, blue);
    if (!bitmap)
    {
        Platform::UnmapSharedMemory(mapping, size);
        return nullptr;
    }
    SMappings& mappings = Mappings();
    const std::lock_guard<std::mutex> lock(mappings.mutex);
    mappings.byBitmap[bitmap] = {mapping, size, offset};
    return bitmap;
}

// ---- what goes through the socket ----

constexpr quint32 kRequestMark = 0x56444531; // "VDE1"
constexpr quint32 kReadMark = 0x56445231;    // "VDR1": a GuardedRead
constexpr int kMetadataModels = FIMD_EXIF_RAW + 1;

struct SLimits
{
    quint64 memoryBytes = 0;
    qint32 seconds = 30;
};

QByteArray RequestMessage(const SDecodeRequest& request, const SLimits& limits)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kRequestMark << qint32(request.format) << qint32(request.flags) << request.path
        << bool(request.memory != nullptr) << request.storedRationals << request.metadata
        << limits.memoryBytes << limits.seconds;
    return message;
}

// The bitmap without its pixels: everything FreeImage_AllocateHeaderT and the setters need to make it
// again.
// The pixels, when the bitmap has them, lie at `pixelOffset` of the shared memory sent beside.
QByteArray Describe(FIBITMAP* bitmap, bool metadata, const QStringList& messages, quint64 pixelOffset)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << messages << bool(bitmap != nullptr);
    if (!bitmap) return message;
    const bool pixels = FreeImage_HasPixels(bitmap) != 0;
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    out << qint32(FreeImage_GetImageType(bitmap)) << quint32(FreeImage_GetWidth(bitmap)) << quint32(height)
        << quint32(FreeImage_GetBPP(bitmap)) << quint32(FreeImage_GetRedMask(bitmap))
        << quint32(FreeImage_GetGreenMask(bitmap)) << quint32(FreeImage_GetBlueMask(bitmap)) << pixels
        << quint32(pitch) << (pixels ? quint64(pitch) * height : quint64(0)) << pixelOffset;
    const RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    out << (palette ? QByteArray(reinterpret_cast<const char*>(palette),
                                 qsizetype(FreeImage_GetColorsUsed(bitmap) * sizeof(RGBQUAD)))
                    : QByteArray());
    out << bool(FreeImage_IsTransparent(bitmap))
        << QByteArray(reinterpret_cast<const char*>(FreeImage_GetTransparencyTable(bitmap)),
                      FreeImage_GetTransparencyTable(bitmap)
                          ? qsizetype(FreeImage_GetTransparencyCount(bitmap))
                          : 0);
    RGBQUAD background{};
    const bool hasBackground = FreeImage_GetBackgroundColor(bitmap, &background) != 0;
    out << hasBackground << QByteArray(reinterpret_cast<const char*>(&background), sizeof(background));
    out << quint32(FreeImage_GetDotsPerMeterX(bitmap)) << quint32(FreeImage_GetDotsPerMeterY(bitmap));
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
    out << quint16(icc ? icc->flags : 0)
        << (icc && icc->data && icc->size > 0
                ? QByteArray(static_cast<const char*>(icc->data), qsizetype(icc->size))
                : QByteArray());
    for (int model = 0; metadata && model < kMetadataModels; ++model)
    {
        const auto fimd = static_cast<FREE_IMAGE_MDMODEL>(model);
        // FreeImage hands out a walk over an emptied model too, whose first tag is garbage.
        if (FreeImage_GetMetadataCount(fimd, bitmap) == 0) continue;
        FITAG* tag = nullptr;
        FIMETADATA* walk = FreeImage_FindFirstMetadata(fimd, bitmap, &tag);
        if (!walk) continue;
        do
        {
            const char* key = FreeImage_GetTagKey(tag);
            const char* description = FreeImage_GetTagDescription(tag);
            const void* value = FreeImage_GetTagValue(tag);
            const DWORD length = FreeImage_GetTagLength(tag);
            out << qint32(model) << QByteArray(key ? key : "") << QByteArray(description ? description : "")
                << quint16(FreeImage_GetTagID(tag)) << quint16(FreeImage_GetTagType(tag))
                << quint32(FreeImage_GetTagCount(tag)) << quint32(length)
                << (value ? QByteArray(static_cast<const char*>(value), qsizetype(length)) : QByteArray());
        } while (FreeImage_FindNextMetadata(walk, &tag));
        FreeImage_FindCloseMetadata(walk);
    }
    out << qint32(-1);
    return message;
}

// Makes the described bitmap again with its pixels from the shared memory `pixels`; null when the
// description is no bitmap FreeImage could have made or the memory does not hold its pixels.
FIBITMAP* Rebuild(QDataStream& in, int pixels)
{
    qint32 type = 0;
    quint32 width = 0, height = 0, bpp = 0, red = 0, green = 0, blue = 0, pitch = 0;
    bool hasPixels = false;
    quint64 pixelBytes = 0, offset = 0;
    in >> type >> width >> height >> bpp >> red >> green >> blue >> hasPixels >> pitch >> pixelBytes >>
        offset;
    if (in.status() != QDataStream::Ok || width == 0 || height == 0 || width > (1u << 24) ||
        height > (1u << 24) || bpp == 0 || bpp > 128)
        return nullptr;
    FIBITMAP* bitmap = nullptr;
    if (!hasPixels)
        bitmap = FreeImage_AllocateHeaderT(TRUE, static_cast<FREE_IMAGE_TYPE>(type), int(width), int(height),
                                           int(bpp), red, green, blue);
    else
    {
        const std::int64_t size = pixels >= 0 ? Platform::SealedSharedMemorySize(pixels) : -1;
        if (!ImageFitsInMemory(width, height, bpp) || pixelBytes != quint64(pitch) * height ||
            pixelBytes > quint64(size) || offset > quint64(size) - pixelBytes)
            return nullptr;
        bitmap = PixelsAsBitmap(pixels, std::size_t(size), std::size_t(offset), std::size_t(pixelBytes), type,
                                width, height, bpp, pitch, red, green, blue);
    }
    if (!bitmap) return nullptr;
    if (FreeImage_GetPitch(bitmap) != pitch)
    {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    QByteArray palette, transparency, background, icc;
    bool transparent = false, hasBackground = false;
    quint32 dpmX = 0, dpmY = 0;
    quint16 iccFlags = 0;
    in >> palette >> transparent >> transparency >> hasBackground >> background >> dpmX >> dpmY >> iccFlags >>
        icc;
    if (RGBQUAD* own = FreeImage_GetPalette(bitmap);
        own && palette.size() == qsizetype(FreeImage_GetColorsUsed(bitmap) * sizeof(RGBQUAD)))
        std::memcpy(own, palette.constData(), std::size_t(palette.size()));
    if (!transparency.isEmpty() && transparency.size() <= 256)
        FreeImage_SetTransparencyTable(bitmap, reinterpret_cast<BYTE*>(transparency.data()),
                                       int(transparency.size()));
    FreeImage_SetTransparent(bitmap, transparent);
    if (hasBackground && background.size() == sizeof(RGBQUAD))
        FreeImage_SetBackgroundColor(bitmap, reinterpret_cast<RGBQUAD*>(background.data()));
    FreeImage_SetDotsPerMeterX(bitmap, dpmX);
    FreeImage_SetDotsPerMeterY(bitmap, dpmY);
    if (!icc.isEmpty())
        if (FIICCPROFILE* profile = FreeImage_CreateICCProfile(bitmap, icc.data(), long(icc.size())))
            profile->flags = iccFlags;
    for (;;)
    {
        qint32 model = -1;
        in >> model;
        if (in.status() != QDataStream::Ok || model < 0 || model >= kMetadataModels) break;
        QByteArray key, description, value;
        quint16 id = 0, tagType = 0;
        quint32 count = 0, length = 0;
        in >> key >> description >> id >> tagType >> count >> length >> value;
        if (in.status() != QDataStream::Ok || key.isEmpty() || quint32(value.size()) != length) break;
        FITAG* tag = FreeImage_CreateTag();
        if (!tag) break;
        FreeImage_SetTagKey(tag, key.constData());
        if (!description.isEmpty()) FreeImage_SetTagDescription(tag, description.constData());
        FreeImage_SetTagID(tag, id);
        FreeImage_SetTagType(tag, static_cast<FREE_IMAGE_MDTYPE>(tagType));
        FreeImage_SetTagCount(tag, count);
        FreeImage_SetTagLength(tag, length);
        if (FreeImage_SetTagValue(tag, value.constData()))
            FreeImage_SetMetadata(static_cast<FREE_IMAGE_MDMODEL>(model), bitmap, key.constData(), tag);
        FreeImage_DeleteTag(tag);
    }
    return bitmap;
}

// ---- FreeImage's detection of the format ----

// FreeImage's validators read, seek and tell as over a FILE, some of them far into the file (a
// TGA's footer, LibRaw's look at a RAW): here over the descriptor with pread alone, or over bytes
// in memory. A window keeps their byte-wise reads from costing a call each.
struct SDetectionStream
{
    int fd = -1;
    quint64 size = 0;
    quint64 at = 0;
    quint64 windowStart = 0;
    QByteArray window;
};

constexpr quint64 kDetectionWindow = quint64(64) << 10;

unsigned DLL_CALLCONV DetectionRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* stream = static_cast<SDetectionStream*>(handle);
    const quint64 wanted = quint64(size) * count;
    quint64 done = 0;
    while (done < wanted && stream->at < stream->size)
    {
        if (stream->at < stream->windowStart ||
            stream->at >= stream->windowStart + quint64(stream->window.size()))
        {
            if (stream->fd < 0) break;
            stream->windowStart = stream->at - stream->at % kDetectionWindow;
            const quint64 bytes = std::min(kDetectionWindow, stream->size - stream->windowStart);
            stream->window.resize(qsizetype(bytes));
            if (!Platform::ReadSharedMemory(stream->fd, stream->windowStart, stream->window.data(),
                                            std::size_t(bytes)))
            {
                stream->window.clear();
                break;
            }
        }
        const quint64 from = stream->at - stream->windowStart;
        const quint64 part = std::min(wanted - done, quint64(stream->window.size()) - from);
        std::memcpy(static_cast<char*>(buffer) + done, stream->window.constData() + from, std::size_t(part));
        done += part;
        stream->at += part;
    }
    // As fread: the whole items read.
    return size == 0 ? 0 : unsigned(done / size);
}

unsigned DLL_CALLCONV DetectionWrite(void*, unsigned, unsigned, fi_handle)
{
    return 0;
}

int DLL_CALLCONV DetectionSeek(fi_handle handle, long offset, int origin)
{
    auto* stream = static_cast<SDetectionStream*>(handle);
    qint64 base = 0;
    if (origin == SEEK_CUR)
        base = qint64(stream->at);
    else if (origin == SEEK_END)
        base = qint64(stream->size);
    else if (origin != SEEK_SET)
        return -1;
    if (offset < 0 ? base < -qint64(offset) : qint64(offset) > std::numeric_limits<qint64>::max() - base)
        return -1;
    stream->at = quint64(base + qint64(offset));
    return 0;
}

long DLL_CALLCONV DetectionTell(fi_handle handle)
{
    return long(static_cast<SDetectionStream*>(handle)->at);
}

// FreeImage_GetFileType's answer, as one signed byte.
QByteArray FileTypeOf(SDetectionStream stream)
{
    InstallFreeImageMessageCollector();
    FreeImageIO io{DetectionRead, DetectionWrite, DetectionSeek, DetectionTell};
    return QByteArray(1, char(FreeImage_GetFileTypeFromHandle(&io, &stream, 0)));
}

QByteArray FileTypeOfDescriptor(int fd, quint64 size)
{
    SDetectionStream stream;
    stream.fd = fd;
    stream.size = size;
    return FileTypeOf(std::move(stream));
}

// ---- the other readers ----

QByteArray ReadHere(GuardedRead kind, int format, const QByteArray& bytes)
{
    if (kind == GuardedRead::MetadataBlocks) return FileMetadata::MetadataBlocksOf(bytes, format);
    if (kind == GuardedRead::JpegDecoderWords) return QByteArray(1, char(JpegDecoderSays(bytes)));
    if (kind == GuardedRead::FileType)
    {
        SDetectionStream stream;
        stream.size = quint64(bytes.size());
        stream.window = bytes;
        return FileTypeOf(std::move(stream));
    }
    return QByteArray();
}

// The bytes in sealed shared memory, for a helper to read; closed on failure.
Platform::CDescriptor SealedCopy(const QByteArray& bytes)
{
    Platform::CDescriptor fd(
        Platform::CreateSharedMemory(std::size_t(std::max<qsizetype>(bytes.size(), qsizetype(1)))));
    if (fd.IsOpen() &&
        (!Platform::WriteSharedMemory(fd.Get(), 0, bytes.constData(), std::size_t(bytes.size())) ||
         !Platform::SealSharedMemory(fd.Get())))
        return Platform::CDescriptor();
    return fd;
}

// ---- the limits ----

// The largest decoded picture the loader takes, in the widest pixel FreeImage makes (four floats),
// and room for the decoder's own buffers and the helper's libraries.
quint64 HelperMemoryLimit()
{
#ifdef VELORIN_DECODE_SANITIZED
    return 0;
#else
    double maxPixels = MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU) * 1000000.0;
    if (!(maxPixels > 0.0)) maxPixels = double(1u << 30) / 12.0;
    double bytes = maxPixels * 16.0;
    // Free memory counts in whole steps: a helper keeps the hard limit its first file gave it and ends
    // after a file that asks for more, which free memory that moves a little should not make.
    constexpr std::uint64_t kStep = std::uint64_t(256) << 20;
    if (const std::uint64_t available = Platform::AvailableMemoryBytes(); available > 0)
        bytes = std::min(bytes, double(available / kStep * kStep));
    return quint64(bytes) + (quint64(512) << 20);
#endif
}

std::atomic<int> g_timeLimitMs{0};
constexpr int kLongestFileSeconds = 600;

int TimeLimitMs(qint64 fileBytes)
{
    if (const int set = g_timeLimitMs.load(); set > 0) return set;
    static const int fromEnvironment = qEnvironmentVariableIntValue("VELORIN_DECODE_SECONDS");
    if (fromEnvironment > 0) return fromEnvironment * 1000;
    return int(std::min<qint64>(30 + fileBytes / (qint64(4) << 20), kLongestFileSeconds) * 1000);
}

std::atomic<bool> g_guarded{true};
std::atomic<DecodePixelStore> g_pixelStore{nullptr};

Platform::CHelperPool& Pool()
{
    static Platform::CHelperPool pool(Platform::ProgramBesideThis(QStringLiteral("velorin-decode")));
    return pool;
}

// A helper that did not answer: the program's end took it away, it ran out of time, or it died.
DecodeFault FaultOf(Platform::HelperOutcome outcome)
{
    if (Platform::CaughtTerminationSignal() != 0) return DecodeFault::Ended;
    return outcome == Platform::HelperOutcome::TimedOut ? DecodeFault::TimedOut : DecodeFault::Crashed;
}

FIBITMAP* DecodeGuardedly(const SDecodeRequest& request, QStringList* messages, DecodeFault* fault)
{
    Platform::CDescriptor bytes;
    qint64 fileBytes = 0;
    if (request.memory)
    {
        fileBytes = request.memory->size();
        bytes = SealedCopy(*request.memory);
        if (!bytes.IsOpen())
        {
            *fault = DecodeFault::Crashed;
            return nullptr;
        }
    }
    else
    {
        // The helper opens nothing: it reads the file through this descriptor.
        bytes = Platform::CDescriptor(Platform::OpenForReading(request.path));
        if (!bytes.IsOpen()) return nullptr;
        fileBytes = QFileInfo(request.path).size();
    }
    SLimits limits;
    limits.memoryBytes = HelperMemoryLimit();
    const int milliseconds = TimeLimitMs(fileBytes);
    limits.seconds = qint32((milliseconds + 999) / 1000);

    Platform::CHelperLease helper = Pool().Lease();
    if (!helper.Started())
    {
        *fault = DecodeFault::NoHelper;
        return nullptr;
    }
    const auto failed = [fault](Platform::HelperOutcome outcome)
    {
        *fault = FaultOf(outcome);
        return nullptr;
    };
    QByteArray answer;
    Platform::CDescriptor pixels;
    const Platform::HelperOutcome outcome =
        helper.Ask(RequestMessage(request, limits), bytes.Get(), milliseconds, &answer, &pixels);
    if (outcome != Platform::HelperOutcome::Answered) return failed(outcome);
    QDataStream in(answer);
    bool retiring = false;
    QStringList said;
    bool decoded = false;
    in >> retiring >> said >> decoded;
    if (in.status() != QDataStream::Ok) return failed(Platform::HelperOutcome::Died);
    // A helper that grew large keeps its memory: it is ended, and the next file gets a new one.
    if (retiring) helper.Abandon();
    messages->append(said);
    if (const FreeImageMessageForward forward = g_forward.load())
        for (const QString& line : said)
            forward(request.format, line.toUtf8().constData());
    if (!decoded) return nullptr;
    FIBITMAP* bitmap = Rebuild(in, pixels.Get());
    // A bitmap it described wrongly costs the file.
    if (!bitmap) return failed(Platform::HelperOutcome::Died);
    return bitmap;
}

QByteArray ReadGuardedly(GuardedRead kind, int format, const QString& path, const QByteArray* given,
                         DecodeFault* fault)
{
    // The program opens the file: the helper reads only the descriptor it is given.
    QFile file(path);
    Platform::CDescriptor copy;
    int fd = -1;
    qint64 size = 0;
    if (given)
    {
        copy = SealedCopy(*given);
        fd = copy.Get();
        size = given->size();
    }
    else if (file.open(QIODevice::ReadOnly))
    {
        fd = file.handle();
        size = file.size();
    }
    if (fd < 0) return QByteArray();
    SLimits limits;
    limits.memoryBytes = HelperMemoryLimit();
    const int milliseconds = TimeLimitMs(size);
    limits.seconds = qint32((milliseconds + 999) / 1000);
    Platform::CHelperLease helper = Pool().Lease();
    if (!helper.Started())
    {
        *fault = DecodeFault::NoHelper;
        return QByteArray();
    }
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out << kReadMark << qint32(kind) << qint32(format) << path << quint64(size) << limits.memoryBytes
        << limits.seconds;
    QByteArray answer;
    Platform::CDescriptor none;
    const Platform::HelperOutcome outcome = helper.Ask(request, fd, milliseconds, &answer, &none);
    if (outcome != Platform::HelperOutcome::Answered)
    {
        *fault = FaultOf(outcome);
        return QByteArray();
    }
    return answer;
}

// ---- the helper's side ----

// The most a helper may have held and still be lent again: a 24-megapixel photo and its decoder's
// buffers stay below it.
constexpr std::uint64_t kLendableBytes = std::uint64_t(256) << 20;

enum class Seam
{
    None,
    Crash,
    Hang,
    Memory,
    Write,     // writes a file beside the picture, and crashes when that worked
    Unwritten, // copies memory it never wrote into the picture, as a decoder whose buffer the file
               // did not fill
    Reused,    // the same with memory that a copy of the picture lay in and gave back
};

Seam SeamFor(const QString& path)
{
    static const QStringList entries =
        QString::fromLocal8Bit(qgetenv("VELORIN_DECODE_FAULT")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString name = QFileInfo(path).fileName();
    for (const QString& entry : entries)
    {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon < 0 || entry.mid(colon + 1) != name) continue;
        const QString kind = entry.left(colon);
        if (kind == QLatin1String("crash")) return Seam::Crash;
        if (kind == QLatin1String("hang")) return Seam::Hang;
        if (kind == QLatin1String("memory")) return Seam::Memory;
        if (kind == QLatin1String("write")) return Seam::Write;
        if (kind == QLatin1String("unwritten")) return Seam::Unwritten;
        if (kind == QLatin1String("reused")) return Seam::Reused;
    }
    return Seam::None;
}

[[noreturn]] void Crash()
{
    std::abort();
}

[[noreturn]] void Hang()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Takes memory until none is left, as a decoder that believes a lying header: blocks of 16 MiB (which
// the helper's allocator keeps in shared memory) and then of 4 MiB (the C library's), every page
// written. True when it had all of `ceiling` bytes (no limit held it), and the decode then goes on;
// what it took is said among the load's messages.
bool EatMemory(std::uint64_t ceiling, QStringList* messages)
{
    // A sanitizer build has no data limit, and its watch over the resident memory comes late: there
    // one block beyond what the sanitizer's allocator ever gives.
#ifdef VELORIN_DECODE_SANITIZED
    static_cast<void>(ceiling);
    const std::size_t sizes[] = {std::size_t(1) << 41};
    ceiling = sizes[0];
#else
    const std::size_t sizes[] = {std::size_t(16) << 20, std::size_t(4) << 20};
#endif
    std::vector<char*> blocks;
    blocks.reserve(4096);
    std::uint64_t took = 0;
    for (const std::size_t size : sizes)
        while (took < ceiling)
        {
            char* block = static_cast<char*>(std::malloc(size));
            if (!block) break;
#ifndef VELORIN_DECODE_SANITIZED
            std::memset(block, 1, size);
#endif
            blocks.push_back(block);
            took += size;
        }
    for (char* block : blocks)
        std::free(block);
    messages->append(QStringLiteral("Flood: %1 bytes taken, at most %2 bytes resident")
                         .arg(took)
                         .arg(Platform::PeakResidentBytes()));
    return took >= ceiling;
}

void CopyUnwrittenMemory(FIBITMAP* bitmap)
{
    const std::size_t bytes = std::size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
    char* const unwritten = static_cast<char*>(std::malloc(bytes));
    if (!unwritten) return;
    std::memcpy(FreeImage_GetBits(bitmap), unwritten, bytes);
    std::free(unwritten);
}

// As CopyUnwrittenMemory, after a copy of the picture was made and given back, where the allocator
// keeps a block of a picture's size for the next one; a message says when the memory is the copy's.
void CopyReusedMemory(FIBITMAP* bitmap, QStringList* messages)
{
    FIBITMAP* copy = FreeImage_Clone(bitmap);
    if (!copy) return;
    const auto copied = reinterpret_cast<std::uintptr_t>(FreeImage_GetBits(copy));
    FreeImage_Unload(copy);
    const std::size_t bytes = std::size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
    char* const unwritten = static_cast<char*>(std::malloc(bytes));
    if (!unwritten) return;
    // The copy's pixels lay behind its bitmap's header, in the same block.
    if (const auto at = reinterpret_cast<std::uintptr_t>(unwritten); at <= copied && copied - at < (1u << 20))
        messages->append(QStringLiteral("Reused: the memory of a copy of the picture"));
    std::memcpy(FreeImage_GetBits(bitmap), unwritten, bytes);
    std::free(unwritten);
}

// What a decode left on the stack goes before the next file's: a reader that takes a short file's
// missing bytes from a buffer on its stack then finds zeros, never an earlier file. Through a
// volatile pointer, so that the clearing of memory read no more is not left out.
[[gnu::noinline]] void ClearStack()
{
    char used[1 << 20];
    static void* (*const volatile clear)(void*, int, std::size_t) = std::memset;
    clear(used, 0, sizeof used);
}

// A GuardedRead: the bytes come from the descriptor beside it (the file the program opened, or
// shared memory), read with pread alone.
bool ServeRead(int socket, QDataStream& in, const Platform::CDescriptor& bytesFd)
{
    qint32 kind = 0, format = -1;
    QString path;
    quint64 size = 0;
    SLimits limits;
    in >> kind >> format >> path >> size >> limits.memoryBytes >> limits.seconds;
    if (in.status() != QDataStream::Ok || !bytesFd.IsOpen() || size > quint64(1) << 40) return false;
    // A helper whose limits held less than asked answers and ends: the next request gets a new one.
    const bool granted = Platform::LimitHelper(limits.memoryBytes, limits.seconds);
    switch (SeamFor(path))
    {
    case Seam::Crash:
        Crash();
    case Seam::Hang:
        Hang();
    default:
        break;
    }
    // The detection reads only the bytes FreeImage's validators ask for.
    if (kind == qint32(GuardedRead::FileType))
        return Platform::SendHelperMessage(socket, FileTypeOfDescriptor(bytesFd.Get(), size), -1) && granted;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (size > 0 && !Platform::ReadSharedMemory(bytesFd.Get(), 0, bytes.data(), std::size_t(size)))
        return false;
    return Platform::SendHelperMessage(socket, ReadHere(static_cast<GuardedRead>(kind), format, bytes), -1) &&
           granted;
}

bool ServeOne(int socket)
{
    QByteArray message;
    Platform::CDescriptor bytesFd;
    if (!Platform::ReceiveHelperMessage(socket, &message, &bytesFd)) return false;
    QDataStream in(message);
    quint32 mark = 0;
    qint32 format = -1, flags = 0;
    bool inMemory = false;
    SDecodeRequest request;
    SLimits limits;
    in >> mark;
    if (mark == kReadMark) return ServeRead(socket, in, bytesFd);
    in >> format >> flags >> request.path >> inMemory >> request.storedRationals >> request.metadata >>
        limits.memoryBytes >> limits.seconds;
    if (in.status() != QDataStream::Ok || mark != kRequestMark) return false;
    request.format = format;
    request.flags = flags;
    const bool granted = Platform::LimitHelper(limits.memoryBytes, limits.seconds);

    const void* memory = nullptr;
    std::int64_t memoryBytes = 0;
    if (inMemory)
    {
        memoryBytes = bytesFd.IsOpen() ? Platform::SealedSharedMemorySize(bytesFd.Get()) : -1;
        if (memoryBytes < 0) return false;
        memory = Platform::MapSharedMemory(bytesFd.Get(), std::size_t(memoryBytes));
        if (!memory && memoryBytes > 0) return false;
    }
    QStringList messages;
    FIBITMAP* bitmap = nullptr;
    switch (SeamFor(request.path))
    {
    case Seam::Crash:
        Crash();
    case Seam::Hang:
        Hang();
    case Seam::Write:
        if (QFile written(request.path + QStringLiteral(".written")); written.open(QIODevice::WriteOnly))
            Crash();
        [[fallthrough]];
    case Seam::Memory:
        // A little beyond the limit: where it does not hold, the flood stops there all the same.
        if (SeamFor(request.path) == Seam::Memory &&
            !EatMemory(limits.memoryBytes + (quint64(256) << 20), &messages))
            break;
        [[fallthrough]];
    case Seam::Unwritten:
    case Seam::Reused:
    case Seam::None:
        // Without its file's descriptor it has nothing to read (it opens no file).
        if (inMemory || bytesFd.IsOpen())
            bitmap = DecodeHere(request, bytesFd.Get(), memory ? memory : (inMemory ? "" : nullptr),
                                std::size_t(memoryBytes), &messages);
        if (bitmap && FreeImage_HasPixels(bitmap) && SeamFor(request.path) == Seam::Unwritten)
            CopyUnwrittenMemory(bitmap);
        if (bitmap && FreeImage_HasPixels(bitmap) && SeamFor(request.path) == Seam::Reused)
            CopyReusedMemory(bitmap, &messages);
        break;
    }
    Platform::UnmapSharedMemory(memory, std::size_t(memoryBytes));
    // The pixels go as they lie where the helper's allocator kept them in shared memory (its
    // descriptor stays the allocator's), else as a copy.
    Platform::CDescriptor copy;
    int pixels = -1;
    std::size_t offset = 0;
    if (bitmap && FreeImage_HasPixels(bitmap))
    {
        const BYTE* bits = FreeImage_GetBits(bitmap);
        const std::size_t bytes = std::size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
        if (const DecodePixelStore store = g_pixelStore.load()) pixels = store(bits, bytes, &offset);
        if (pixels < 0)
        {
            offset = 0;
            copy = Platform::CDescriptor(Platform::CreateSharedMemory(std::max<std::size_t>(bytes, 1)));
            if (!copy.IsOpen() || !Platform::WriteSharedMemory(copy.Get(), 0, bits, bytes)) return false;
            pixels = copy.Get();
        }
    }
    // A helper that grew beyond a small size would keep much of it while it waits: it ends after this
    // file, as one whose limits held less than this request asked.
    const bool retiring = Platform::PeakResidentBytes() > kLendableBytes || !granted;
    QByteArray answer;
    QDataStream(&answer, QIODevice::WriteOnly) << retiring;
    answer += Describe(bitmap, request.metadata, messages, offset);
    // A block lent again is sealed since its first time.
    const bool sealed =
        pixels < 0 || Platform::SealedSharedMemorySize(pixels) >= 0 || Platform::SealSharedMemory(pixels);
    const bool sent = sealed && Platform::SendHelperMessage(socket, answer, pixels);
    // The allocator lets the pages go from this process; they live on in the memory sent.
    FreeImage_Unload(bitmap);
    return sent && !retiring;
}
} // namespace

FIBITMAP* DecodeFreeImage(const SDecodeRequest& request, QStringList* messages, DecodeFault* fault)
{
    *fault = DecodeFault::None;
    if (!g_guarded.load())
    {
        return DecodeHere(request, -1, request.memory ? request.memory->constData() : nullptr,
                          request.memory ? std::size_t(request.memory->size()) : 0, messages);
    }
    return DecodeGuardedly(request, messages, fault);
}

QByteArray ReadBehindGuard(GuardedRead kind, int format, const QString& path, const QByteArray* bytes,
                           DecodeFault* fault)
{
    *fault = DecodeFault::None;
    if (g_guarded.load()) return ReadGuardedly(kind, format, path, bytes, fault);
    if (bytes) return ReadHere(kind, format, *bytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    if (kind == GuardedRead::FileType) return FileTypeOfDescriptor(file.handle(), quint64(file.size()));
    return ReadHere(kind, format, file.readAll());
}

JpegDecoderWords JpegDecoderSaysGuardedly(const QByteArray& jpeg)
{
    DecodeFault fault = DecodeFault::None;
    const QByteArray answer =
        ReadBehindGuard(GuardedRead::JpegDecoderWords, FIF_JPEG, QString(), &jpeg, &fault);
    const int words = answer.size() == 1 ? int(answer[0]) : -1;
    if (words == int(JpegDecoderWords::None) || words == int(JpegDecoderWords::StrayBytes))
        return static_cast<JpegDecoderWords>(words);
    return JpegDecoderWords::Damage;
}

void SetDecodeGuarded(bool guarded)
{
    g_guarded = guarded;
}

bool DecodeGuarded()
{
    return g_guarded.load();
}

void SetDecodeTimeLimit(int milliseconds)
{
    g_timeLimitMs = milliseconds;
}

void EndDecodeHelpers()
{
    Pool().EndAll();
}

void KillDecodeHelpersNow()
{
    Platform::KillHelpersNow();
}

int ServeDecodeRequests()
{
    SetDecodeGuarded(false);
    InstallFreeImageMessageCollector();
    // Nothing of the program's: only its standard three and its socket stay open.
    Platform::KeepOnlyHelperDescriptors();
    // The threads Qt starts for a large picture's conversion wake up through an event counter of
    // Qt's own, not through GLib's, which would try a pipe where the counter fails.
    qputenv("QT_NO_GLIB", "1");
    // What would open a library later opens it now; then, before any thread starts, the confinement,
    // which holds for the threads this one makes. In all its life a helper takes twice the time of
    // the longest file.
    PrepareQtReaders();
    Platform::BoundHelper(2 * kLongestFileSeconds);
    Platform::ConfineHelper();
    Platform::EndHelperWithProgram(Platform::kHelperSocket);
    while (ServeOne(Platform::kHelperSocket))
        ClearStack();
    return 0;
}

void SetDecodePixelStore(DecodePixelStore store)
{
    g_pixelStore = store;
}

// Every FreeImage_Unload of the program comes here first: a bitmap over a helper's pixels returns
// their mapping too.
extern "C" void FreeImage_Unload(FIBITMAP* dib)
{
    using Unload = void (*)(FIBITMAP*);
    static const auto unload = reinterpret_cast<Unload>(Platform::NextDefinition("FreeImage_Unload"));
    SMapping mapping;
    if (dib)
    {
        SMappings& mappings = Mappings();
        const std::lock_guard<std::mutex> lock(mappings.mutex);
        if (const auto it = mappings.byBitmap.find(dib); it != mappings.byBitmap.end())
        {
            mapping = it->second;
            mappings.byBitmap.erase(it);
        }
    }
    unload(dib);
    // The helper's allocator may lend the block again: it clears it first (see SetDecodePixelStore).
    if (mapping.address && mapping.offset >= sizeof(std::uint64_t))
        std::atomic_ref<std::uint64_t>(*static_cast<std::uint64_t*>(mapping.address))
            .store(kDecodeBlockLetGo, std::memory_order_release);
    Platform::UnmapSharedMemory(mapping.address, mapping.size);
}

void InstallFreeImageMessageCollector()
{
    static std::once_flag installed;
    std::call_once(installed, [] { FreeImage_SetOutputMessage(CollectFreeImageMessage); });
    QuietTiffUnknownTagErrors();
}

void SetFreeImageMessageForwardOfDecode(FreeImageMessageForward forward)
{
    g_forward = forward;
    InstallFreeImageMessageCollector();
}
