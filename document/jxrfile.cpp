#include "document/jxrfile.h"

#include "document/imagestructure.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// The library's headers define min and max as macros, and FreeImage's header, read before them, makes
// them take a GUID of another size than the library's own: they come first and alone.
#include <JXRGlue.h>
#undef min
#undef max

#include <FreeImage.h>

// FreeImage's loaders make header-only bitmaps with this; the library exports it, its public header
// does not declare it.
extern "C" FIBITMAP* FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width, int height,
                                               int bpp, unsigned red_mask, unsigned green_mask,
                                               unsigned blue_mask);

namespace
{
// The pixel formats of the library's family, as the file stores them: these fifteen bytes, then one
// that tells the format.
constexpr unsigned char kFamily[15] = {0x24, 0xc3, 0xdd, 0x6f, 0x03, 0x4e, 0xfe, 0x4b,
                                       0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9};

enum class Layout
{
    Grey8,
    Grey16,
    Bgr24,
    Rgb24,
    Bgr32, // a fourth byte of no meaning
    Bgra32,
    Rgb48,
    Rgba64,
};

struct SPixelFormat
{
    unsigned char id;
    Layout layout;
    int decodedBits; // of a pixel as the library writes it
};

constexpr SPixelFormat kReadFormats[] = {
    {0x08, Layout::Grey8, 8},  {0x0b, Layout::Grey16, 16}, {0x0c, Layout::Bgr24, 24},
    {0x0d, Layout::Rgb24, 24}, {0x0e, Layout::Bgr32, 32},  {0x0f, Layout::Bgra32, 32},
    {0x15, Layout::Rgb48, 48}, {0x16, Layout::Rgba64, 64},
};

// The widest pixel of any format of the family, for the size check of one that is not read.
constexpr int kWidestBits = 128;

const SPixelFormat* ReadFormat(const QByteArray& guid)
{
    if (guid.size() != 16 || std::memcmp(guid.constData(), kFamily, sizeof kFamily) != 0) return nullptr;
    for (const SPixelFormat& format : kReadFormats)
        if (format.id == static_cast<unsigned char>(guid[15])) return &format;
    return nullptr;
}

// ---- the container ----

struct SContainer
{
    QByteArray pixelFormat; // 16 bytes
    std::uint64_t width = 0, height = 0;
    std::uint64_t imageAt = 0, imageBytes = 0, alphaAt = 0;
    float dpiX = 0, dpiY = 0; // 0 where the directory states none
};

std::uint32_t Le16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

std::uint32_t Le32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// A container of TIFF's shape: "II", 0xBC, a version, the first directory's offset; entries of tag,
// type, count and a field of four bytes that holds the value or its offset.
DeclaredSizeRead ReadContainer(const CStructureSource& file, SContainer* container)
{
    if (!file.Read(0, 3).startsWith("II\xBC")) return DeclaredSizeRead::NotOurs;
    const QByteArray head = file.Read(0, 8);
    if (head.isEmpty()) return DeclaredSizeRead::Unreadable;
    const qint64 directory = Le32(head, 4);
    const QByteArray countBytes = file.Read(directory, 2);
    if (countBytes.isEmpty()) return DeclaredSizeRead::Unreadable;
    const qint64 count = Le16(countBytes, 0);
    const QByteArray entries = file.Read(directory + 2, count * 12);
    if (count == 0 || entries.isEmpty()) return DeclaredSizeRead::Unreadable;
    for (qint64 i = 0; i < count; ++i)
    {
        const qsizetype at = qsizetype(i) * 12;
        const std::uint32_t tag = Le16(entries, at), type = Le16(entries, at + 2),
                            values = Le32(entries, at + 4);
        if (tag == 0xBC01)
        {
            if (type != 1 || values != 16) return DeclaredSizeRead::Unreadable;
            container->pixelFormat = file.Read(Le32(entries, at + 8), 16);
            continue;
        }
        // The resolution: one float each way, in dots per inch.
        if ((tag == 0xBC82 || tag == 0xBC83) && type == 11 && values == 1)
        {
            (tag == 0xBC82 ? container->dpiX : container->dpiY) =
                qFromLittleEndian<float>(entries.constData() + at + 8);
            continue;
        }
        // A number: a byte, a short or a long.
        if (values != 1 || (type != 1 && type != 3 && type != 4)) continue;
        const std::uint64_t value = type == 4   ? Le32(entries, at + 8)
                                    : type == 3 ? Le16(entries, at + 8)
                                                : std::uint8_t(entries[at + 8]);
        switch (tag)
        {
        case 0xBC80:
            container->width = value;
            break;
        case 0xBC81:
            container->height = value;
            break;
        case 0xBCC0:
            container->imageAt = value;
            break;
        case 0xBCC1:
            container->imageBytes = value;
            break;
        case 0xBCC2:
            container->alphaAt = value;
            break;
        default:
            break;
        }
    }
    const auto inside = [&](std::uint64_t at, std::uint64_t bytes)
    { return at < std::uint64_t(file.Size()) && bytes <= std::uint64_t(file.Size()) - at; };
    // The reference encoder gives the file's length as the alpha plane's: only where the plane
    // starts counts.
    if (container->pixelFormat.size() != 16 || container->width == 0 || container->height == 0 ||
        container->imageAt == 0 || !inside(container->imageAt, container->imageBytes) ||
        (container->alphaAt != 0 && !inside(container->alphaAt, 0)))
        return DeclaredSizeRead::Unreadable;
    return DeclaredSizeRead::Read;
}

// ---- the decode ----

// The library's decoder and its stream over the bytes, released together.
struct SDecoder
{
    WMPStream* stream = nullptr;
    PKImageDecode* decoder = nullptr;
    ~SDecoder()
    {
        if (decoder) decoder->Release(&decoder);
        if (stream) stream->Close(&stream);
    }
};

FIBITMAP* Allocate(Layout layout, int width, int height, bool headerOnly)
{
    FREE_IMAGE_TYPE type = FIT_BITMAP;
    int bits = 0;
    switch (layout)
    {
    case Layout::Grey8:
        bits = 8;
        break;
    case Layout::Grey16:
        type = FIT_UINT16;
        bits = 16;
        break;
    case Layout::Bgr24:
    case Layout::Rgb24:
        bits = 24;
        break;
    case Layout::Bgr32:
        // Decoded in four bytes and kept in three, as it holds no alpha.
        bits = headerOnly ? 24 : 32;
        break;
    case Layout::Bgra32:
        bits = 32;
        break;
    case Layout::Rgb48:
        type = FIT_RGB16;
        bits = 48;
        break;
    case Layout::Rgba64:
        type = FIT_RGBA16;
        bits = 64;
        break;
    }
    const unsigned red = type == FIT_BITMAP && bits >= 24 ? FI_RGBA_RED_MASK : 0;
    const unsigned green = red ? FI_RGBA_GREEN_MASK : 0;
    const unsigned blue = red ? FI_RGBA_BLUE_MASK : 0;
    return FreeImage_AllocateHeaderT(headerOnly ? TRUE : FALSE, type, width, height, bits, red, green, blue);
}

// The decoded rows, top first, as FreeImage keeps them: bottom first, blue before red, in three bytes
// where there is no alpha.
FIBITMAP* AsFreeImageKeepsIt(Layout layout, FIBITMAP* bitmap)
{
    FreeImage_FlipVertical(bitmap);
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    switch (layout)
    {
    case Layout::Grey8:
    {
        RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        for (int i = 0; i < 256; ++i)
            palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
        break;
    }
    case Layout::Rgb24:
        for (unsigned y = 0; y < height; ++y)
        {
            BYTE* pixel = FreeImage_GetScanLine(bitmap, int(y));
            for (unsigned x = 0; x < width; ++x, pixel += 3)
                std::swap(pixel[0], pixel[2]);
        }
        break;
    case Layout::Bgr32:
    {
        FIBITMAP* colour = FreeImage_ConvertTo24Bits(bitmap);
        FreeImage_Unload(bitmap);
        return colour;
    }
    case Layout::Bgra32:
        FreeImage_SetTransparent(bitmap, TRUE);
        break;
    default:
        break;
    }
    return bitmap;
}

void AddResolutionAndProfile(PKImageDecode* decoder, FIBITMAP* bitmap)
{
    Float dpiX = 0, dpiY = 0;
    if (decoder->GetResolution(decoder, &dpiX, &dpiY) == WMP_errSuccess && dpiX > 0 && dpiY > 0 &&
        dpiX < 1e6f && dpiY < 1e6f)
    {
        FreeImage_SetDotsPerMeterX(bitmap, unsigned(dpiX / 0.0254f + 0.5f));
        FreeImage_SetDotsPerMeterY(bitmap, unsigned(dpiY / 0.0254f + 0.5f));
    }
    U32 bytes = 0;
    // A profile lies inside the file, which the structure check bounded.
    if (decoder->GetColorContext(decoder, nullptr, &bytes) != WMP_errSuccess || bytes == 0 ||
        bytes > (U32(64) << 20))
        return;
    std::vector<U8> profile(bytes);
    if (decoder->GetColorContext(decoder, profile.data(), &bytes) == WMP_errSuccess &&
        bytes <= profile.size())
        FreeImage_CreateICCProfile(bitmap, profile.data(), long(bytes));
}
} // namespace

DeclaredSizeRead ReadJxrStructure(const CStructureSource& file, SDeclaredSize* size)
{
    SContainer container;
    const DeclaredSizeRead read = ReadContainer(file, &container);
    if (read != DeclaredSizeRead::Read) return read;
    const SPixelFormat* format = ReadFormat(container.pixelFormat);
    size->width = container.width;
    size->height = container.height;
    size->bitsPerPixel = std::uint64_t(format ? format->decodedBits : kWidestBits);
    size->complete = true;
    return DeclaredSizeRead::Read;
}

bool ReadJxrResolution(const CStructureSource& file, double* dpiX, double* dpiY)
{
    SContainer container;
    if (ReadContainer(file, &container) != DeclaredSizeRead::Read || !(container.dpiX > 0) ||
        !(container.dpiY > 0))
        return false;
    *dpiX = container.dpiX;
    *dpiY = container.dpiY;
    return true;
}

bool JxrPixelFormatNotRead(const QByteArray& file)
{
    SContainer container;
    if (ReadContainer(CStructureSource(file), &container) != DeclaredSizeRead::Read) return false;
    return !ReadFormat(container.pixelFormat);
}

FIBITMAP* DecodeJxr(const void* bytes, std::size_t size, int flags, QStringList* messages)
{
    static_assert(sizeof(PKPixelFormatGUID) == 16, "the library's GUID as the file stores it");
    const auto refused = [messages](const char* words, int error)
    {
        messages->append(QStringLiteral("JPEG XR: %1 (%2)").arg(QLatin1String(words)).arg(error));
        return nullptr;
    };
    SDecoder d;
    // The memory stream only reads from the bytes.
    if (const ERR error = CreateWS_Memory(&d.stream, const_cast<void*>(bytes), size); error != WMP_errSuccess)
        return refused("no stream over the bytes", error);
    if (const ERR error = PKImageDecode_Create_WMP(&d.decoder); error != WMP_errSuccess)
        return refused("no decoder", error);
    if (const ERR error = d.decoder->Initialize(d.decoder, d.stream); error != WMP_errSuccess)
        return refused("the header is damaged", error);
    PKPixelFormatGUID guid{};
    d.decoder->GetPixelFormat(d.decoder, &guid);
    const SPixelFormat* format = ReadFormat(QByteArray(reinterpret_cast<const char*>(&guid), sizeof guid));
    if (!format) return refused("pixel format not read", 0);
    I32 width = 0, height = 0;
    d.decoder->GetSize(d.decoder, &width, &height);
    if (width <= 0 || height <= 0 || width > (1 << 24) || height > (1 << 24)) return refused("no size", 0);
    const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
    FIBITMAP* bitmap = Allocate(format->layout, width, height, headerOnly);
    if (!bitmap) return refused("no memory for the picture", 0);
    if (!headerOnly)
    {
        // The alpha plane is decoded into the pixels' fourth sample.
        if (d.decoder->WMP.bHasAlpha) d.decoder->WMP.wmiSCP.uAlphaMode = 2;
        const PKRect rect = {0, 0, width, height};
        if (const ERR error =
                d.decoder->Copy(d.decoder, &rect, FreeImage_GetBits(bitmap), FreeImage_GetPitch(bitmap));
            error != WMP_errSuccess)
        {
            FreeImage_Unload(bitmap);
            return refused("the picture is damaged", error);
        }
        bitmap = AsFreeImageKeepsIt(format->layout, bitmap);
        if (!bitmap) return refused("no memory for the picture", 0);
    }
    AddResolutionAndProfile(d.decoder, bitmap);
    return bitmap;
}
