/*
 * Turns a finished 16-bit RGB picture into an image file, with the file name's ending choosing
 * format and depth. A save crops, captions and scales first, reads the source photo's metadata
 * next, then builds a FreeImage bitmap and ends in SaveFiBitmapReplacing, which writes a temporary
 * beside the target and renames it over the old file. The photo must be read before the write
 * begins, because a read cut short refuses the result. The cause of a failure and the mark of a
 * cut read are kept per thread, so the reason has to be asked for on the saving thread, before its
 * next save. Exposures of a series take the same path as TIFFs with an alpha channel.
 */
#include "document/imagewriter.h"

#include "document/cropdata.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/filemetadata.h"
#include "document/imagefile.h"
#include "document/seriesmainwindow.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/hdr/merge.h"
#include "engine/image/display.h"
#include "engine/image/freeimage.h"
#include "engine/image/resample.h"
#include "platform/filesync.h"
#include "platform/terminationsignals.h"
#include "platform/writefolders.h"
#include "services/options_model.h"
#include "services/progress.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{
// The step number under which the messages and fractions of a save are sent; the HDR merge of the
// float branch gets it too.
constexpr int kStep = 4;

using Samples = std::unique_ptr<std::uint16_t[]>;

// Null on a memory shortage instead of an exception, so callers test the result. Without `zeroed`
// the content is undefined and the buffer must be filled whole; the caption mask needs the zeros,
// since 0 there means "no caption here".
Samples AllocateSamples(std::size_t count, bool zeroed)
{
    return Samples(zeroed ? new (std::nothrow) std::uint16_t[count]()
                          : new (std::nothrow) std::uint16_t[count]);
}

// Widened before multiplying: 50000 × 50000 × 3 is 7,500,000,000 and would overflow an int. With a
// row number as height it also gives the index of that row's first sample, and is used so
// throughout.
std::size_t SampleCount(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

// A copy of the settings as they stand now, or the defaults when there is no options model.
OptionValues CurrentOptionValues()
{
    const OptionsModel* options = CurrentOptions();
    return options ? options->values() : OptionValues();
}

// Lowers the file name but not `extension`, which must therefore be passed in lower case. The
// whole ending has to match, dot included: ".tif" does not fit "a.tiff" or "a.tif32".
bool EndsWith(const QString& fileName, const char* extension)
{
    return fileName.toLower().endsWith(QLatin1String(extension));
}

// Lets a Bitmap be freed on every return path; a FIBITMAP must go back through FreeImage_Unload,
// not through delete.
struct SBitmapDeleter
{
    void operator()(FIBITMAP* bitmap) const
    {
        if (bitmap) FreeImage_Unload(bitmap);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, SBitmapDeleter>;

void ReportOutOfMemory()
{
    SendProgressMessage(kStep, CImageWriter::tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2,
                        1.0f);
}

// The cause of this thread's last failed save, as the system named it (0: none known).
thread_local int t_lastSaveError = 0;
// Set by loadMetadataSource when the program's end cut the read of the source short.
thread_local bool t_metadataReadEnded = false;

// The failure text is built from this thread's last save error, so call it on the thread that
// saved and before another save resets that error.
void ReportResult(bool saved, const QString& fileName)
{
    if (saved)
    {
        SendProgressMessage(kStep, CImageWriter::tr("Speichern erfolgreich"), 0, 1.0f);
        return;
    }
    SetProgressText(kStep, ImageWriting::FailedSaveText(fileName, ImageWriting::LastSaveFailure()), 2);
}

// At most 100 pixels on the longer side and converted to a standard bitmap. FreeImage_SetThumbnail
// keeps its own clone, so the one made here is unloaded. If none can be made, the picture is saved
// without it.
void AttachThumbnail(FIBITMAP* bitmap)
{
    if (FIBITMAP* thumbnail = FreeImage_MakeThumbnail(bitmap, 100, TRUE))
    {
        FreeImage_SetThumbnail(bitmap, thumbnail);
        FreeImage_Unload(thumbnail);
    }
}

// The image the writer encodes: the caller's, or one the crop step made.
struct SWorkImage
{
    const std::uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Null while pixels still borrows the caller's buffer, which must then outlive this object;
    // otherwise it holds the very buffer pixels points to.
    Samples owned;

    // Assigning to owned frees the buffer held before, so whatever still reads the old pixels must
    // be done by now. Size and pointer change together, as the later steps compute their row
    // offsets from them.
    void Take(Samples buffer, int w, int h)
    {
        owned = std::move(buffer);
        pixels = owned.get();
        width = w;
        height = h;
    }
};

// Marks the crop's caption pixels in the zeroed mask (cw × ch, 0xFFFF in all samples) from the
// glyphs the crop window's caption routine paints on a black canvas.
void PaintCaptionMask(const SCropData& crop, std::uint16_t* mask, int cw, int ch)
{
    // A large crop is painted on a canvas reduced by factor and read back enlarged; factor 1 means
    // canvas and mask match pixel for pixel.
    int pw = 0, ph = 0, factor = 1;
    ImageWriting::CaptionCanvasSize(cw, ch, &pw, &ph, &factor);
    std::printf("QImage scaling Faktor: %d - %d,%d\n", factor, pw, ph);
    QImage canvas(pw, ph, QImage::Format_RGB32);
    // No canvas leaves the mask all zero, and the picture is then saved without its caption.
    if (canvas.isNull()) return;
    canvas.fill(0xFF000000u);
    {
        // The inner block ends the painter before the canvas lines are read.
        QPainter painter(&canvas);
        PaintCaption(&painter, &crop);
    }
    // Canvas pixels per mask pixel. For a crop 40000 wide on a canvas of 20000 this is 0.5, so
    // mask column 39999 reads canvas column 19999.
    const float rx = static_cast<float>(pw) / static_cast<float>(cw);
    const float ry = static_cast<float>(ph) / static_cast<float>(ch);
    for (int y = 0; y < ch; ++y)
    {
        // The min catches a float product that rounds up to the canvas height, which would be one
        // row past the end.
        const int cy = factor == 1 ? y : std::min(ph - 1, static_cast<int>(static_cast<float>(y) * ry));
        const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(cy));
        std::uint16_t* out = mask + SampleCount(cw, y);
        for (int x = 0; x < cw; ++x)
        {
            const int cx = factor == 1 ? x : std::min(pw - 1, static_cast<int>(static_cast<float>(x) * rx));
            // The alpha byte is masked off, as the black canvas carries 0xFF there. Whatever else
            // is not black counts as caption, soft glyph edges included, so the mask holds just 0
            // or 0xFFFF.
            if (line[cx] & 0x00FFFFFFu) out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 0xFFFF;
        }
    }
}

// Shadow and dark box around the caption in the picture copy, from the mask's bounding box.
void DrawCaptionEffects(const SCropData& crop, std::uint16_t* picture, int width, const std::uint16_t* mask,
                        int x0, int x1, int y0, int y1, double started)
{
    // The mask covers the crop alone while picture is the whole image: x and y run in picture
    // coordinates, and x0 and y0 are taken off for the mask index.
    const int cw = x1 - x0, ch = y1 - y0;
    // Starts inside out (minimum at the far edge, maximum at the near one), so the first caption
    // pixel sets all four values and an empty mask is recognised by maximum < minimum.
    int minX = x1, maxX = x0, minY = y1, maxY = y0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (mask[SampleCount(cw, y - y0) + 3 * static_cast<std::size_t>(x - x0)] != 0)
            {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    std::printf("%d ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)\n", int(MP_GetElapsedMs(started)),
                minX, minY, maxX, maxY);
    // A caption of blanks or one the font could not draw leaves no pixel: its crossed box would
    // give a negative height, so there is neither shadow nor box.
    if (maxX < minX || maxY < minY) return;

    // The shadow goes into the picture copy before the box, so the box darkens the shadow as well.
    MP_MT_DrawCaptionShadow(picture, mask, width, cw, ch, minX, maxX, minY, maxY, x0, x1, y0, y1);
    std::printf("%d ms - Paint Text Shadows\n", int(MP_GetElapsedMs(started)));
    if (!crop.bTextBackground) return;

    const int m = ImageWriting::CaptionBoxMargin(maxY - minY);
    int left = minX - m, right = maxX + m, top = minY - m, bottom = maxY + m;
    // The same rectangle is darkened four times and grows by a pixel on each side between rounds,
    // so the inside gets all four and the rim fewer, which softens the edge. Each round keeps
    // 240/256: a white sample goes 65535, 61439, 57599, 53999, 50624.
    for (int round = 0; round < 4; ++round)
    {
        // Clamped anew in each round because the rectangle has just grown; at a crop that touches
        // the picture's border the loops would otherwise run outside the buffer.
        left = std::max(left, x0);
        right = std::min(right, x1 - 1);
        top = std::max(top, y0);
        bottom = std::min(bottom, y1 - 1);
        for (int y = top; y < bottom; ++y)
        {
            std::uint16_t* row = picture + SampleCount(width, y);
            for (int i = 3 * left; i < 3 * right; ++i)
                row[i] = static_cast<std::uint16_t>((std::uint32_t(row[i]) * 240u) >> 8);
        }
        --left;
        --top;
        ++right;
        ++bottom;
    }
    std::printf("%d ms - Paint Text Background\n", int(MP_GetElapsedMs(started)));
}

// Crop, caption and scale of a crop record; leaves the result in image.
void ApplyCropCaptionScale(const SCropData& crop, SWorkImage& image)
{
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0, cw = 0, ch = 0;
    // Gives the crop in picture pixels: x0 and y0 are its corner, cw and ch its size. A size of
    // zero or less skips the crop and the caption, but not the scaling below.
    CalcCropRectPixels(&crop, image.width, image.height, &x0, &x1, &y0, &y1, &cw, &ch);
    if (cw > 0 && ch > 0)
    {
        // This buffer plays two parts: first it is the caption mask, which has to start at zero,
        // then CompositeCaption turns it into the finished crop in place.
        Samples result = AllocateSamples(SampleCount(cw, ch), true);
        // Shadow and box darken the picture around the caption, so they work on a copy and the
        // caller's image stays as it is.
        Samples copy = result ? AllocateSamples(SampleCount(image.width, image.height), false) : nullptr;
        if (!result || !copy)
        {
            SetProgressText(
                kStep, CImageWriter::tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
        }
        else
        {
            std::memcpy(copy.get(), image.pixels,
                        SampleCount(image.width, image.height) * sizeof(std::uint16_t));
            const bool caption = !crop.strText.isEmpty();
            const double started = MP_GetTimerCount();
            if (caption)
            {
                // The mask must be complete before the effects, which take the caption's bounding
                // box from it, and the effects before the composite, which copies the darkened
                // picture.
                PaintCaptionMask(crop, result.get(), cw, ch);
                std::printf("CropData.strText=%s\n", crop.strText.toLatin1().constData());
                std::printf("%d ms - Paint subtitle to QImage\n", int(MP_GetElapsedMs(started)));
            }
            std::printf("Crop Dimension: %d,%d to %d,%d\n", image.width, image.height, cw, ch);
            if (caption)
                DrawCaptionEffects(crop, copy.get(), image.width, result.get(), x0, x1, y0, y1, started);

            const double compositeStarted = MP_GetTimerCount();
            // Without a caption the mask is still all zero, and this is a plain copy of the crop
            // rectangle.
            ImageWriting::CompositeCaption(copy.get(), image.width, result.get(), x0, y0, cw, ch);
            std::printf("%d ms - Copy Text to Image\n", int(MP_GetElapsedMs(compositeStarted)));
            image.Take(std::move(result), cw, ch);
        }
    }

    // From here on image has the cropped size, so the target is compared with the crop and not
    // with the full picture. A target below 1 in either direction means no scaling.
    const int tw = crop.iTargetWidth, th = crop.iTargetHeight;
    if (tw < 1 || th < 1 || (tw == image.width && th == image.height)) return;
    Samples scaled = AllocateSamples(SampleCount(tw, th), false);
    if (!scaled) return;
    if (MP_MT_ScaleImage(float(tw), float(th), float(tw), float(image.width), float(image.height), 0.0f, 0.0f,
                         float(image.width), float(image.height), image.pixels, scaled.get()) != MP_SUCCESS)
        return;
    // Taken over only after the scaler succeeded: on a failure or a lack of memory the unscaled
    // picture stays in place and is saved.
    image.Take(std::move(scaled), tw, th);
}

void ReportScanLine(int scanLine, int height)
{
    const int k = height / 20 + 1;
    if (scanLine % k == 0) SetProgressFraction(kStep, float(scanLine) / float(height) * 0.5f);
}

// Null when FreeImage cannot allocate; the caller reports that. `progress` is off for
// writeJpegFromRGB48, which sends no messages.
Bitmap MakeBitmap8(const SWorkImage& image, bool progress)
{
    Bitmap bitmap(FreeImage_AllocateT(FIT_BITMAP, image.width, image.height, 24, 0, 0, 0));
    if (!bitmap) return bitmap;
    const int height = image.height;
    // The pitch is passed along because FreeImage pads its lines to four bytes: 101 pixels take
    // 303 bytes but the next line starts at 304.
    ImageWriting::PackRGB48ToBGR24(
        image.pixels, image.width, height, FreeImage_GetBits(bitmap.get()), FreeImage_GetPitch(bitmap.get()),
        progress ? std::function<void(int)>([height](int s) { ReportScanLine(s, height); })
                 : std::function<void(int)>());
    return bitmap;
}

Bitmap MakeBitmap16(const SWorkImage& image)
{
    // For FIT_RGB16 FreeImage derives the 48 bits per pixel from the type, so the 8 given here has
    // no effect. The same holds for the FIT_RGBF bitmap of the float branch.
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGB16, image.width, image.height, 8, 0, 0, 0));
    if (!bitmap) return bitmap;
    const std::size_t rowSamples = SampleCount(image.width, 1);
    for (int s = 0; s < image.height; ++s)
    {
        std::memcpy(FreeImage_GetScanLine(bitmap.get(), s),
                    image.pixels + rowSamples * (image.height - 1 - s), rowSamples * sizeof(std::uint16_t));
        ReportScanLine(s, image.height);
    }
    return bitmap;
}

// A row of the float formats' table. The text is stored untranslated, merely marked for the
// translators, and is translated where the message is sent.
struct SFloatFormat
{
    const char* extension;
    FREE_IMAGE_FORMAT format;
    const char* text;
};

// Points into a static table, so the result stays valid and is not to be freed; null when the name
// is not that of a float format. BranchOf uses it as a test, the writers for format and message.
const SFloatFormat* FloatFormatOf(const QString& fileName)
{
    static const SFloatFormat formats[] = {
        {".hdr", FIF_HDR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
        {".exr", FIF_EXR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
        {".tif32", FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
        {".pfm", FIF_PFM, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
    };
    for (const SFloatFormat& f : formats)
        if (EndsWith(fileName, f.extension)) return &f;
    return nullptr;
}

bool WriteFloatBranch(const QString& fileName, const SWorkImage& image, bool hdrSource,
                      const float* preparedFloat, bool cropped, FIBITMAP* metadata,
                      const QString& metadataSource, const ImageWriting::SSourceFacts& facts,
                      const CExposureSeries* series)
{
    // Used below without a null test: the caller must already have found EBranch::Float for this
    // name.
    const SFloatFormat* format = FloatFormatOf(fileName);
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, image.width, image.height, 8, 0, 0, 0));
    if (!bitmap)
    {
        ReportOutOfMemory();
        return false;
    }
    // Three sources in falling preference: the prepared float buffer, a fresh HDR merge, the
    // 16-bit picture. A crop record rules out the first two, since they hold the uncropped,
    // uncaptioned picture.
    if (!cropped && hdrSource && preparedFloat)
    {
        std::printf("--> 32bit image from prepared buffer \r\n");
        MP_MT_FloatToFreeImageFloat(image.width, image.height, bitmap.get(), preparedFloat);
    }
    else
    {
        bool merged = false;
        if (!cropped && hdrSource && series)
        {
            std::printf("--> 32bit image from HDR fusion \r\n");
            // The merge writes straight into the bitmap through this record; the three pointers
            // are tested before it runs, as a series may lack an exposure's image or maps.
            const SHDRMergeData data = series->MergeData(bitmap.get(), SeriesMainWindow().hdrDynamics());
            // A record without a complete exposure, or one the merge refuses (size, memory), would
            // leave a black or partial file: the 16-bit image is written instead.
            merged = data.image && data.weightMap && data.correctionMap &&
                     MP_MergeHDR(&data, 0, data.height, kStep) == MP_SUCCESS;
            if (!merged) std::printf("HDR fusion not possible, the 16bit image is written instead\n");
        }
        else
            std::printf("--> 32bit image from 16bit image \r\n");
        if (!merged) MP_MT_RGB48ToFreeImageFloat(image.width, image.height, bitmap.get(), image.pixels);
    }
    SendProgressMessage(
        kStep, fileName + QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", format->text), 0,
        0.5f);
    // Of the float endings just .tif32 can get here with metadata, as loadMetadataSource answers
    // null for .hdr, .exr and .pfm.
    if (metadata) CImageWriter::copyMasterMetadata(metadata, bitmap.get(), facts);
    int flags = 0;
    if (format->format == FIF_EXR) flags = EXR_NONE;
    if (format->format == FIF_TIFF) flags = ImageWriting::TiffFlags(CurrentOptionValues().tifCompression);
    // An empty metadata source tells the save to leave out the metadata copy, so a photo that
    // could not be loaded is not read for it.
    const bool saved = ImageWriting::SaveFiBitmapReplacing(format->format, bitmap.get(),
                                                           ImageWriting::WrittenFileName(fileName), flags,
                                                           metadata ? metadataSource : QString(), facts);
    bitmap.reset();
    ReportResult(saved, fileName);
    return saved;
}
} // namespace

namespace
{
// The state behind FreeImage's fi_handle for one save. SaveFiBitmapReplacing opens and closes the
// file; the callbacks borrow it and record the first write failure here, where the save looks for
// it after encoding.
struct SWriteTarget
{
    FILE* file;
    bool failed;
    int error = 0; // errno of the first failed write
};

// The encoder may read back what it has written, which is why the file is opened for writing and
// reading.
unsigned DLL_CALLCONV ReadTarget(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    return unsigned(std::fread(buffer, size, count, static_cast<SWriteTarget*>(handle)->file));
}

unsigned DLL_CALLCONV WriteTarget(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* target = static_cast<SWriteTarget*>(handle);
    // After the first failed write the file is given up, and the encoder is told that its bytes
    // went out, so that it finishes on its ordinary path. Told of the failure, the TIFF encoder
    // goes on to the thumbnail with the main picture's row size and reads past the thumbnail's rows.
    if (!target->failed && std::fwrite(buffer, size, count, target->file) != count)
    {
        target->failed = true;
        // Read at once, before another call can change errno; later writes are skipped, so this
        // stays the first cause.
        target->error = errno;
    }
    return count;
}

// Zero on success, as FreeImage expects and fseek returns.
int DLL_CALLCONV SeekTarget(fi_handle handle, long offset, int origin)
{
    return std::fseek(static_cast<SWriteTarget*>(handle)->file, offset, origin);
}

long DLL_CALLCONV TellTarget(fi_handle handle)
{
    return std::ftell(static_cast<SWriteTarget*>(handle)->file);
}

// The bitmap's IPTC tags as an IPTC-IIM block: record version first, then one data set per tag;
// keywords and categories, which FreeImage keeps joined by ";", become a data set each.
QByteArray IptcBlock(FIBITMAP* bitmap)
{
    QByteArray block;
    // One data set: the marker 0x1C, record and data set number, a two-byte length with the high
    // byte first, then the value. Id 0x219 with "sea" becomes 1C 02 19 00 03 73 65 61. Longer
    // values than 0x7FFF are left out, because the top bit of the length announces the extended
    // form.
    auto add = [&block](int id, const QByteArray& value)
    {
        if (value.size() > 0x7FFF) return;
        block += char(0x1C);
        block += char(id >> 8);
        block += char(id & 0xFF);
        block += char(value.size() >> 8);
        block += char(value.size() & 0xFF);
        block += value;
    };
    // The record version comes first and is written here, so the loop skips a 0x200 tag of the
    // bitmap; otherwise it would appear twice.
    add(0x200, QByteArray("\x00\x04", 2));
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
    if (!search) return block;
    do
    {
        const int id = FreeImage_GetTagID(tag);
        const auto* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
        // In a do-while loop continue goes to the condition, so the search still moves on to the
        // next tag. An id without a record number in its high byte has no place in the block.
        if (id == 0x200 || (id >> 8) == 0 || !value) continue;
        std::size_t length = FreeImage_GetTagLength(tag);
        // The length of a text tag may count its closing NUL, which must not reach the block;
        // strnlen stops there and reads no further than the stated length.
        if (FreeImage_GetTagType(tag) == FIDT_ASCII) length = strnlen(value, length);
        const QByteArray bytes(value, static_cast<qsizetype>(length));
        if (id == 0x219 || id == 0x214)
            for (const QByteArray& part : bytes.split(';'))
                add(id, part);
        else
            add(id, bytes);
    } while (FreeImage_FindNextMetadata(search, &tag));
    FreeImage_FindCloseMetadata(search);
    return block;
}

// The temporary lies in the target's own folder, so that the closing rename stays within one file
// system. The process id keeps two running programs apart and the atomic counter two threads; a
// name left over from earlier is passed over. "photo.tif" gives for example
// ".photo.tif.4711-0.part".
QString TemporaryNameFor(const QFileInfo& target)
{
    static std::atomic<unsigned> counter{0};
    QString temporary;
    do
    {
        temporary = target.dir().filePath(QStringLiteral(".%1.%2-%3.part")
                                              .arg(target.fileName())
                                              .arg(QCoreApplication::applicationPid())
                                              .arg(counter.fetch_add(1)));
    } while (QFileInfo::exists(temporary));
    return temporary;
}

// The temporaries of one write, noted until the write is over: the end at the latest removes those
// of a write it cuts, and the next start those a killed session left (their folder is listed).
class CNotedTemporaries
{
public:
    CNotedTemporaries() = default;
    // Not copyable: two objects with the same slots would give each slot back twice.
    CNotedTemporaries(const CNotedTemporaries&) = delete;
    CNotedTemporaries& operator=(const CNotedTemporaries&) = delete;
    // Gives the notes back, not the files. The object must therefore live until the temporaries
    // have been renamed or removed.
    ~CNotedTemporaries()
    {
        for (const int slot : m_slots)
            Platform::ForgetTemporary(slot);
    }

    // Noted before the file is made, so that no moment has it unnoted.
    QString make(const QFileInfo& target)
    {
        // The folder is noted ahead of the temporary, because a later start finds leftovers
        // through the list of folders.
        Platform::NoteWriteFolder(target.absolutePath());
        const QString temporary = TemporaryNameFor(target);
        m_slots.push_back(Platform::NoteTemporary(QFile::encodeName(temporary).constData()));
        return temporary;
    }

private:
    // One slot per call of make: a write without metadata has one, a write that copies metadata
    // two.
    std::vector<int> m_slots;
};

// The written picture with the source's metadata: the metadata goes into a second file, so a
// failed metadata write leaves the picture as FreeImage wrote it. Answers the file to rename.
QString WithFileMetadata(const QString& written, int format, const QFileInfo& target, const QString& source,
                         FIBITMAP* bitmap, const ImageWriting::SSourceFacts& sourceFacts,
                         CNotedTemporaries& temporaries)
{
    FileMetadata::STargetFacts facts;
    facts.width = int(FreeImage_GetWidth(bitmap));
    facts.height = int(FreeImage_GetHeight(bitmap));
    facts.resolution = sourceFacts.resolution;
    // Without a stated resolution the bitmap's own is used, rounded to whole dpi because dots per
    // metre are integers: 11811 × 0.0254 = 299.9994 becomes 300. A value of 0 counts as none and
    // leaves the resolution unset.
    if (!facts.resolution)
    {
        const double dpi = std::round(double(FreeImage_GetDotsPerMeterX(bitmap)) * 0.0254);
        if (dpi > 0)
            facts.resolution = FileMetadata::SResolution{FileMetadata::SResolution::EUnit::Inch, dpi, dpi};
    }
    facts.sourceExifDropped = sourceFacts.exifDropped;
    facts.originatingProgram = CImageWriter::originatingProgram();
    facts.programVersion = CImageWriter::programVersion();
    const QString copy = temporaries.make(target);
    // The blocks read before the write began are preferred; the source is opened here only when
    // the caller's facts carry none.
    const FileMetadata::SMetadataRead read =
        sourceFacts.metadata ? *sourceFacts.metadata : FileMetadata::ReadMetadataBlocks(source);
    // The first file goes only once the second is complete and synced, so one whole picture exists
    // at every moment. The name returned is the one the caller must rename.
    if (FileMetadata::CopyInto(read, written, format, copy, facts) && Platform::SyncFile(copy))
    {
        QFile::remove(written);
        return copy;
    }
    // A failed copy does not fail the save: the picture goes out as encoded, and just the
    // half-made second file is removed.
    QFile::remove(copy);
    return written;
}

// FreeImage hands libtiff the size of the IPTC block in 4-byte words where libtiff counts bytes, so
// only the first quarter of the block reaches the file; the block is written again in full.
bool RewriteTiffIptc(const QString& path, FIBITMAP* bitmap)
{
    // Nothing to repair counts as success. That is also the case after SaveFiBitmapReplacing has
    // emptied the IPTC model because the metadata are copied from the source file.
    if (FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) == 0) return true;
    const QByteArray block = IptcBlock(bitmap);
    // Opened by name for update in place, so the handle the encoder wrote through must be closed
    // by then.
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r+");
    if (!tiff) return false;
    // The tag takes a byte count and a pointer here. The new value reaches the file with
    // TIFFRewriteDirectory, hence both calls must succeed.
    const bool written = TIFFSetField(tiff, TIFFTAG_RICHTIFFIPTC, static_cast<std::uint32_t>(block.size()),
                                      block.constData()) == 1 &&
                         TIFFRewriteDirectory(tiff) == 1;
    TIFFClose(tiff);
    return written;
}
} // namespace

namespace ImageWriting
{
QString WrittenFileName(const QString& fileName)
{
    // Only the ending is rewritten: a folder named "x.tif32" stays what it is.
    if (EndsWith(fileName, ".tif32")) return fileName.chopped(6) + QLatin1String(".tif");
    // ".pn8" and ".tif32" serve to choose a branch and do not appear on disk: "a.pn8" ends up in
    // the same file as "a.png", "a.tif32" in the same as "a.tif".
    if (EndsWith(fileName, ".pn8")) return fileName.chopped(4) + QLatin1String(".png");
    return fileName;
}

// Endings are compared with their dot, so ".tif" (8 bit) and ".tiff" (16 bit) do not catch each
// other and the order of the tests is free. Other endings, ".jpeg" among them, give None, and
// writeImageFile then refuses the name.
EBranch BranchOf(const QString& fileName)
{
    const QString name = fileName.toLower();
    if (name.endsWith(QLatin1String(".tif"))) return EBranch::Tif8;
    if (name.endsWith(QLatin1String(".pn8"))) return EBranch::Png8;
    if (name.endsWith(QLatin1String(".jpg"))) return EBranch::Jpg8;
    if (name.endsWith(QLatin1String(".tiff"))) return EBranch::Tiff16;
    if (name.endsWith(QLatin1String(".png"))) return EBranch::Png16;
    if (name.endsWith(QLatin1String(".jp2"))) return EBranch::Jp2;
    if (name.endsWith(QLatin1String(".ppm"))) return EBranch::Ppm;
    if (FloatFormatOf(fileName)) return EBranch::Float;
    return EBranch::None;
}

int JpegQuality(int quality, float sliderRelative)
{
    // A quality from 1 to 99 is taken as given; other values, 0 and 100 included, hand the choice
    // to the slider.
    if (quality >= 1 && quality <= 99) return quality;
    // The slider's 0 to 1 maps to 10 to 100: 0 gives 10, 0.5 gives 55, 1 gives 100.
    const float q = std::clamp(10.0f + 90.0f * sliderRelative, 1.0f, 100.0f);
    return std::clamp(static_cast<int>(q), 1, 100);
}

// The index is the position in this table, so the table's order must match the setting's choices.
// An index outside 0 to 3 falls back to FreeImage's default.
int TiffFlags(int compressionIndex)
{
    static const int flags[] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW};
    return compressionIndex >= 0 && compressionIndex <= 3 ? flags[compressionIndex] : TIFF_DEFAULT;
}

int PngFlags(int compressionIndex, bool interlace)
{
    static const int flags[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION,
                                PNG_Z_BEST_COMPRESSION};
    // An index outside the table gives 0, FreeImage's PNG default. Level and interlace use
    // different bits, so adding them is the same as combining flags.
    const int compression = compressionIndex >= 0 && compressionIndex <= 3 ? flags[compressionIndex] : 0;
    return compression + (interlace ? PNG_INTERLACED : 0);
}

// Cuts the fraction off: 300 dpi gives 11811 and 72 dpi gives 2834, where setFiBitmapResolution
// rounds and gives 2835.
int DotsPerMeter(int dpi)
{
    return static_cast<int>(static_cast<double>(dpi) / static_cast<double>(0.0254f));
}

void CaptionCanvasSize(int cropWidth, int cropHeight, int* canvasWidth, int* canvasHeight, int* factor)
{
    int pw = cropWidth, ph = cropHeight, f = 1;
    // Both sides are halved together, so the caption keeps its shape: 40000 × 10000 becomes 20000
    // × 5000 with factor 2. The product is formed in double, as it could overflow an int.
    while (pw > 32767 || ph > 32767 || double(pw) * double(pw) > 536870911.0)
    {
        pw /= 2;
        ph /= 2;
        f *= 2;
    }
    // Repeated halving can bring the short side of a very narrow crop to 0; a canvas needs at
    // least one pixel each way.
    if (canvasWidth) *canvasWidth = std::max(1, pw);
    if (canvasHeight) *canvasHeight = std::max(1, ph);
    if (factor) *factor = f;
}

// The margin grows more slowly than the caption: a height of 60 gives 10 to the power 0.8, about
// 6.3, and so 7 pixels. Small captions get 2. The height must not be negative, as the power would
// then be no number; DrawCaptionEffects returns earlier for an empty mask.
int CaptionBoxMargin(int captionHeight)
{
    const float quotient = static_cast<float>(captionHeight) / 6.0f;
    const int m = static_cast<int>(std::pow(quotient, 0.8f)) + 1;
    return std::max(2, m);
}

// `mask` is input and output at once: it comes in as the caption mask of the crop's size and
// leaves as the finished crop. The rectangle must lie inside the picture, as nothing is clamped
// here.
void CompositeCaption(const std::uint16_t* picture, int pictureWidth, std::uint16_t* mask, int x0, int y0,
                      int cropWidth, int cropHeight)
{
    for (int y = 0; y < cropHeight; ++y)
    {
        const std::uint16_t* p =
            picture + SampleCount(pictureWidth, y0 + y) + 3 * static_cast<std::size_t>(x0);
        std::uint16_t* q = mask + SampleCount(cropWidth, y);
        for (int i = 0; i < 3 * cropWidth; i += 3)
        {
            // Testing the first sample is enough, since PaintCaptionMask sets all three alike.
            if (q[i] == 0)
            {
                q[i] = p[i];
                q[i + 1] = p[i + 1];
                q[i + 2] = p[i + 2];
            }
            else
                for (int c = i; c < i + 3; ++c)
                    q[c] = static_cast<std::uint16_t>(
                        (std::uint32_t(p[c]) * 76u + std::uint32_t(q[c]) * 180u) >> 8);
        }
    }
}

// Keeps the high byte of each sample, without rounding: 0x80FF becomes 0x80 and 0xFFFF becomes
// 255. `pitch` is the distance between lines in bytes and must be at least 3 × width;
// `afterScanLine` may be empty.
void PackRGB48ToBGR24(const std::uint16_t* source, int width, int height, std::uint8_t* bits,
                      std::size_t pitch, const std::function<void(int scanLine)>& afterScanLine)
{
    for (int s = 0; s < height; ++s)
    {
        const std::uint16_t* in = source + SampleCount(width, height - 1 - s);
        std::uint8_t* out = bits + pitch * static_cast<std::size_t>(s);
        for (int x = 0; x < width; ++x, in += 3, out += 3)
        {
            // FreeImage's own index constants name the byte positions, as the order of red and
            // blue depends on the platform.
            out[FI_RGBA_RED] = static_cast<std::uint8_t>(in[0] >> 8);
            out[FI_RGBA_GREEN] = static_cast<std::uint8_t>(in[1] >> 8);
            out[FI_RGBA_BLUE] = static_cast<std::uint8_t>(in[2] >> 8);
        }
        if (afterScanLine) afterScanLine(s);
    }
}

// Puts an errno value into words for the user; 0 gives an empty text, and FailedSaveText then
// leaves out the colon as well.
QString SaveFailureReason(int error)
{
    switch (error)
    {
    case 0:
        return QString();
    case EACCES:
    case EPERM:
        return CImageWriter::tr("Keine Berechtigung, in diesen Ordner zu schreiben.");
    case EROFS:
        return CImageWriter::tr("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT:
        return CImageWriter::tr("Der Datenträger ist voll.");
    case EFBIG:
        return CImageWriter::tr("Die Datei ist zu groß für den Datenträger.");
    case ENOENT:
        return CImageWriter::tr("Der Ordner existiert nicht.");
    case ENOTDIR:
        return CImageWriter::tr("Ein Teil des Ordnerpfads ist eine Datei, kein Ordner.");
    case EISDIR:
        return CImageWriter::tr("Unter diesem Namen besteht bereits ein Ordner.");
    case ENAMETOOLONG:
        return CImageWriter::tr("Der Dateiname ist zu lang.");
    // Set by RefusedForEndedMetadataRead and not by a failed file call: the save was refused
    // before it wrote anything.
    case ECANCELED:
        return CImageWriter::tr("Das Programm wurde beendet, bevor die Metadaten des Fotos gelesen waren.");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Valid for the calling thread until its next save, which starts by clearing the error.
QString LastSaveFailure()
{
    return SaveFailureReason(t_lastSaveError);
}

QString FailedSaveText(const QString& fileName, const QString& reason)
{
    return CImageWriter::tr("Dateifehler:") + QLatin1Char(' ') + fileName + QLatin1Char(' ') +
           CImageWriter::tr("konnte nicht erstellt werden") +
           (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
}

// Order matters throughout: encode into the temporary, close it, complete IPTC and resolution,
// sync, copy the metadata, rename. A failure before the rename removes the temporary and leaves an
// existing target untouched. The bitmap stays the caller's, but loses its EXIF, IPTC and XMP tags
// when the metadata come from the source file.
bool SaveFiBitmapReplacing(int format, FIBITMAP* bitmap, const QString& path, int flags,
                           const QString& metadataSource, const SSourceFacts& facts)
{
    t_lastSaveError = 0;
    if (!bitmap || path.isEmpty()) return false;
    const QFileInfo target(path);
    CNotedTemporaries temporaries;
    // The notes outlive every return below, so an ended program still finds the temporary of a
    // write that was cut.
    QString temporary = temporaries.make(target);
    // Where the source's metadata will be copied in from the file itself, FreeImage's versions are
    // deleted first, or the file would carry both. Passing a null key and tag clears a whole
    // model.
    const bool copyMetadata = !metadataSource.isEmpty() && FileMetadata::CanWriteInto(format);
    // The thumbnail took a copy of the metadata when it was made, and the TIFF writer writes it too.
    if (copyMetadata)
        for (FIBITMAP* carrier : {bitmap, FreeImage_GetThumbnail(bitmap)})
            for (FREE_IMAGE_MDMODEL model :
                 {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_MAKERNOTE, FIMD_EXIF_INTEROP,
                  FIMD_EXIF_RAW, FIMD_IPTC, FIMD_XMP})
                if (carrier) FreeImage_SetMetadata(model, carrier, nullptr, nullptr);

    // FreeImage's encoders do not all notice a failed write (a full disk gives a cut-off TIFF and
    // success), so the file is written through our own handle, which does.
    const QByteArray temporaryName = QFile::encodeName(temporary);
    // Readable as well as writable for the encoder, binary, and closed on exec so that a started
    // helper process does not inherit the handle.
    SWriteTarget out{std::fopen(temporaryName.constData(), "w+be"), false};
    if (!out.file)
    {
        t_lastSaveError = errno;
        return false;
    }
    FreeImageIO io{&ReadTarget, &WriteTarget, &SeekTarget, &TellTarget};
    // The same call before and after the encoder has to cancel itself out, so the two must stay a
    // pair around the save.
    TurnPfmRows(format, bitmap);
    const bool encoded = FreeImage_SaveToHandle(static_cast<FREE_IMAGE_FORMAT>(format), bitmap, &io,
                                                static_cast<fi_handle>(&out), flags) != 0;
    TurnPfmRows(format, bitmap); // the caller's bitmap as it was
    // Cleared so that an old error is not taken for the cause of a failed flush. Each result is
    // copied right away, because the next call may change errno.
    errno = 0;
    const bool flushed = std::fflush(out.file) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(out.file) == 0;
    const int closeError = errno;
    // The short circuit keeps RewriteTiffIptc from opening a TIFF that is already known to be
    // incomplete; the file is closed by now, which the second opening needs.
    bool written = encoded && !out.failed && flushed && closed &&
                   (format != FIF_TIFF || RewriteTiffIptc(temporary, bitmap));
    int syncError = 0;
    // The encoders know dots per inch only: a unit of none or of centimetres is written here.
    if (written && copyMetadata && facts.resolution &&
        !FileMetadata::WriteResolution(temporary, format, *facts.resolution))
    {
        written = false;
        syncError = errno;
    }
    // Synced before the rename: otherwise a power cut could leave the new name on a file whose
    // bytes never reached the disk.
    if (written && !Platform::SyncFile(temporary))
    {
        // A full disk often shows only here, when the bytes go to the disk.
        written = false;
        syncError = errno;
    }
    if (!written)
    {
        // The first cause the system gave; an encoder that failed on its own leaves none.
        t_lastSaveError = out.failed ? out.error : !flushed ? flushError : !closed ? closeError : syncError;
        QFile::remove(temporary);
        return false;
    }
    // Comes after the plain picture is complete and synced, since this step may fall back to it.
    // The name can change here, so the rename must use the returned one.
    if (copyMetadata)
        temporary = WithFileMetadata(temporary, format, target, metadataSource, bitmap, facts, temporaries);
    // rename() replaces the old file in one step, so readers see the old or the new file.
    const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(target.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0)
    {
        t_lastSaveError = errno;
        QFile::remove(temporary);
        return false;
    }
    // The rename is an entry in the folder, so the folder is synced too. Its result does not
    // count: the new file is already in place.
    Platform::SyncFolder(target.absolutePath());
    return true;
}
} // namespace ImageWriting

using namespace ImageWriting;

namespace
{
// A result whose photo's metadata the program's end kept from it would go out without them (EXIF,
// IPTC, its density) as if it were the result: it is not written. A photo whose metadata are
// damaged is written all the same.
bool RefusedForEndedMetadataRead(const QString& fileName)
{
    if (!t_metadataReadEnded) return false;
    // Must be set before ReportResult, which builds its text from this value.
    t_lastSaveError = ECANCELED;
    ReportResult(false, fileName);
    return true;
}

// The file whose resolution a result states: the series' master's when there is one.
QString ResolutionSourceOf(const QString& sourcePath, const CExposureSeries* series)
{
    const CExposure* master = series ? series->GetMaster() : nullptr;
    return master && !master->GetFilePath().isEmpty() ? master->GetFilePath() : sourcePath;
}

// What the file states, or the default for new pictures in dpi on both axes when it states
// nothing.
FileMetadata::SResolution StatedOrNew(const std::optional<FileMetadata::SResolution>& stated)
{
    const double dpi = FileMetadata::kNewPictureDpi;
    return stated.value_or(FileMetadata::SResolution{FileMetadata::SResolution::EUnit::Inch, dpi, dpi});
}

// Taken right after loadMetadataSource, whose load says whether the source's EXIF was left out.
// Every read of the photo a save needs happens here, before anything is written: once the write
// has begun, the program's end may take the helpers away, and the result would lose its metadata
// while it still went out. A read the end cut short refuses the result (RefusedForEndedMetadataRead).
SSourceFacts SourceFactsAfterLoad(FIBITMAP* metadata, const QString& sourcePath,
                                  const CExposureSeries* series)
{
    // No loaded photo leaves the facts empty; the metadata copy then does nothing and the bitmap
    // keeps its own resolution.
    SSourceFacts facts;
    if (!metadata) return facts;
    // Asked first, because the answer belongs to the last load and a later one could replace it.
    facts.exifDropped = LastImageLoadProblem() == ImageLoadProblem::ExifDropped;
    facts.metadata = FileMetadata::ReadMetadataBlocks(sourcePath);
    const QString resolutionSource = ResolutionSourceOf(sourcePath, series);
    if (resolutionSource.isEmpty())
        facts.resolution = StatedOrNew(std::nullopt);
    else if (resolutionSource == sourcePath)
        facts.resolution = StatedOrNew(FileMetadata::ReadResolution(resolutionSource, &*facts.metadata));
    else
    {
        const FileMetadata::SMetadataRead master = FileMetadata::ReadMetadataBlocks(resolutionSource);
        facts.resolution = StatedOrNew(FileMetadata::ReadResolution(resolutionSource, &master));
        // Joined with "or", so a read cut short is not forgotten when the next one succeeds.
        // Resetting the flag is left to loadMetadataSource.
        t_metadataReadEnded = t_metadataReadEnded || master.ended;
    }
    t_metadataReadEnded = t_metadataReadEnded || facts.metadata->ended;
    return facts;
}
} // namespace

bool CImageWriter::writeImageFile(const QString& fileName, const std::uint16_t* image, int quality,
                                  bool hdrSource, const float* preparedFloat, int width, int height,
                                  const QString& metadataSource, const SCropData* cropData,
                                  const CExposureSeries* series)
{
    MP_FreeScratchBuffer();
    t_lastSaveError = 0;
    const EBranch branch = BranchOf(fileName);
    // Refused without a message and without a reason: LastSaveFailure is empty after this return.
    if (branch == EBranch::None || !image || width <= 0 || height <= 0) return false;

    SWorkImage work;
    work.pixels = image;
    work.width = width;
    work.height = height;
    // Comes before the bitmap is made, as cropping and scaling change the size it is allocated
    // with.
    if (cropData)
        ApplyCropCaptionScale(*cropData, work);
    else if (MP_UI_GetVerbose())
        std::printf("CropData=NULL\n");

    // The loaded photo is owned here and serves as the carrier of tags and profile. Loading comes
    // ahead of SourceFactsAfterLoad, which asks about this load.
    Bitmap metadata(loadMetadataSource(fileName, metadataSource));
    const SSourceFacts facts = SourceFactsAfterLoad(metadata.get(), metadataSource, series);
    if (RefusedForEndedMetadataRead(fileName)) return false;
    // The mere presence of a crop record counts as cropped, even if it changed nothing, and leads
    // the float branch to the 16-bit picture.
    if (branch == EBranch::Float)
        return WriteFloatBranch(fileName, work, hdrSource, preparedFloat, cropData != nullptr, metadata.get(),
                                metadataSource, facts, series);

    const bool eightBit = branch == EBranch::Tif8 || branch == EBranch::Png8 || branch == EBranch::Jpg8;
    Bitmap bitmap = eightBit ? MakeBitmap8(work, true) : MakeBitmap16(work);
    if (!bitmap)
    {
        ReportOutOfMemory();
        return false;
    }

    struct SBranchInfo
    {
        FREE_IMAGE_FORMAT format;
        const char* text;
        bool thumbnail;
    };
    // Indexed by the branch's numeric value, so the rows must stay in the enumerators' order. None
    // and Float have returned above and do not reach the table.
    static const SBranchInfo infos[] = {
        {FIF_UNKNOWN, "", false},
        {FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."), true},
        {FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."), false},
        {FIF_JPEG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."), true},
        {FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."), true},
        {FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."), false},
        {FIF_JP2, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."), false},
        {FIF_PPMRAW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."), false},
    };
    const SBranchInfo& info = infos[static_cast<int>(branch)];
    SendProgressMessage(kStep,
                        fileName + QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", info.text),
                        0, 0.5f);
    if (metadata) copyMasterMetadata(metadata.get(), bitmap.get(), facts);
    // After the metadata, because the thumbnail takes a copy of them when it is made.
    if (info.thumbnail) AttachThumbnail(bitmap.get());

    const OptionValues options = CurrentOptionValues();
    int flags = 0;
    switch (branch)
    {
    case EBranch::Tif8:
    case EBranch::Tiff16:
        flags = TiffFlags(options.tifCompression);
        break;
    case EBranch::Jpg8:
        // FreeImage expects the quality in the low bits and the options in higher ones, so the sum
        // loses nothing.
        flags = JpegQuality(quality, options.jpgQuality.valueRel()) +
                (options.jpgOptimize ? JPEG_OPTIMIZE : 0) + (options.jpgProgressive ? JPEG_PROGRESSIVE : 0);
        break;
    case EBranch::Png8:
        // While previews are being created the PNG options are ignored and the file is stored
        // uncompressed.
        flags = MP_UI_GetCreatingPreviews() ? PNG_Z_NO_COMPRESSION
                                            : PngFlags(options.pngCompression, options.pngInterlace);
        break;
    case EBranch::Png16:
        flags = PngFlags(options.pngCompression, options.pngInterlace);
        break;
    // JPEG 2000 and PPM have no setting here and keep 0, FreeImage's default for the format.
    default:
        break;
    }
    // The file gets the rewritten ending, while the messages keep the name the caller asked for.
    const bool saved = SaveFiBitmapReplacing(info.format, bitmap.get(), WrittenFileName(fileName), flags,
                                             metadata ? metadataSource : QString(), facts);
    bitmap.reset();
    ReportResult(saved, fileName);
    return saved;
}

// The short way for a plain JPEG: no crop, metadata, thumbnail or progress, and the outcome is
// told by the return value alone. The quality goes to FreeImage as given, without the slider rule
// of JpegQuality.
bool CImageWriter::writeJpegFromRGB48(const QString& fileName, const std::uint16_t* image, int quality,
                                      int width, int height)
{
    MP_FreeScratchBuffer();
    if (!EndsWith(fileName, ".jpg") || !image || width <= 0 || height <= 0) return false;
    SWorkImage work;
    work.pixels = image;
    work.width = width;
    work.height = height;
    Bitmap bitmap = MakeBitmap8(work, false);
    return bitmap && SaveFiBitmapReplacing(FIF_JPEG, bitmap.get(), fileName, quality);
}

// Writes a float bitmap the caller has already made and keeps owning; its size comes from the
// bitmap, so width and height are unused. No metadata are copied. A null bitmap is reported as a
// lack of memory.
bool CImageWriter::writeImageFile32(const QString& fileName, int /*width*/, int /*height*/, FIBITMAP* bitmap)
{
    MP_FreeScratchBuffer();
    t_lastSaveError = 0;
    const SFloatFormat* format = FloatFormatOf(fileName);
    if (!format) return false;
    if (!bitmap)
    {
        ReportOutOfMemory();
        return false;
    }
    std::printf("Saving %s\n", fileName.toLatin1().constData());
    SendProgressMessage(
        kStep, fileName + QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", format->text), 0,
        0.5f);
    int flags = 0;
    if (format->format == FIF_EXR) flags = EXR_NONE;
    // TIFF is written with LZW here whatever the compression setting says, unlike in
    // WriteFloatBranch.
    if (format->format == FIF_TIFF) flags = TIFF_LZW;
    const bool saved = SaveFiBitmapReplacing(format->format, bitmap, WrittenFileName(fileName), flags);
    ReportResult(saved, fileName);
    return saved;
}

FIBITMAP* CImageWriter::loadMetadataSource(const QString& targetName, const QString& sourcePath)
{
    // Cleared first, so that a read cut short in an earlier save on this thread does not refuse
    // this one.
    t_metadataReadEnded = false;
    // Targets with these endings get no metadata, so the photo is not even opened. Null is
    // therefore an ordinary answer; a bitmap that is returned belongs to the caller.
    for (const char* extension : {".ppm", ".pfm", ".exr", ".hdr"})
        if (EndsWith(targetName, extension)) return nullptr;
    if (sourcePath.isEmpty()) return nullptr;
    // The end may come while the helper finds the file's type as well as during its load.
    const int format = FindReadableFormat(sourcePath);
    // For a raw photo the embedded preview is enough, as the tags are wanted here and not the
    // pixels.
    FIBITMAP* bitmap = format == FIF_UNKNOWN
                           ? nullptr
                           : LoadFiBitmapU(format, sourcePath, format == FIF_RAW ? RAW_PREVIEW : 0);
    // Only the program's end sets the flag. A photo that fails to load for another reason gives
    // null as well, but the save goes on without its metadata.
    t_metadataReadEnded = !bitmap && LastImageLoadProblem() == ImageLoadProblem::Ended;
    if (bitmap && MP_UI_GetVerbose())
        std::printf("Load Master to CloneMetaData: %s\n", sourcePath.toLocal8Bit().constData());
    return bitmap;
}

void CImageWriter::copyMasterMetadata(FIBITMAP* source, FIBITMAP* target, const CExposureSeries* series,
                                      const QString& sourcePath)
{
    if (!source || !target) return;
    // For callers without facts gathered beforehand: the source is read here, then the other
    // overload does the work. With an empty path there are no blocks to take a missing colour
    // profile from.
    SSourceFacts facts;
    if (!sourcePath.isEmpty()) facts.metadata = FileMetadata::ReadMetadataBlocks(sourcePath);
    facts.resolution = resultResolution(sourcePath, series);
    copyMasterMetadata(source, target, facts);
}

void CImageWriter::copyMasterMetadata(FIBITMAP* source, FIBITMAP* target, const SSourceFacts& facts)
{
    if (!source || !target) return;
    // The clone has to come first: it brings the source's tags along, and the resolution and
    // program tags set below must win over them.
    FreeImage_CloneMetadata(target, source);
    cloneICCProfile(source, target);
    // FreeImage's PNG reader leaves the iCCP out: the profile as the photo's metadata read found it.
    if (!FreeImage_GetICCProfile(target)->data && facts.metadata)
    {
        // Not const, because FreeImage_CreateICCProfile wants a writable pointer; it copies the
        // bytes, so the array may end here.
        QByteArray profile = FileMetadata::ColourProfileOf(*facts.metadata);
        if (!profile.isEmpty()) FreeImage_CreateICCProfile(target, profile.data(), long(profile.size()));
    }
    setFiBitmapResolution(target, StatedOrNew(facts.resolution));
    setProgramVersionTags(target);
}

FileMetadata::SResolution CImageWriter::resultResolution(const QString& sourcePath,
                                                         const CExposureSeries* series)
{
    // The file is read again: FreeImage's dots per metre cannot say "no unit", and a JFIF density
    // of none, 1:1 would come out as 1 dpi.
    const QString path = ResolutionSourceOf(sourcePath, series);
    return StatedOrNew(path.isEmpty() ? std::nullopt : FileMetadata::ReadResolution(path));
}

void CImageWriter::setFiBitmapResolution(FIBITMAP* bitmap, const FileMetadata::SResolution& resolution)
{
    if (!bitmap) return;
    using EUnit = FileMetadata::SResolution::EUnit;
    // 300 per inch and 118.11 per centimetre both give 11811 per metre. The clamp keeps the value
    // within unsigned, where the conversion would otherwise be undefined, and raises 0 to 1.
    const auto perMetre = [&](double value)
    {
        const double metre = resolution.unit == EUnit::Centimetre ? value * 100.0 : value / 0.0254;
        return static_cast<unsigned>(std::clamp(std::round(metre), 1.0, 4294967295.0));
    };
    // An aspect ratio has no length to convert, so the bitmap gets the default for new pictures;
    // the missing unit itself is written into the file later by SaveFiBitmapReplacing.
    if (resolution.unit == EUnit::Aspect)
    {
        setFiBitmapDpi(bitmap, int(FileMetadata::kNewPictureDpi));
        return;
    }
    FreeImage_SetDotsPerMeterX(bitmap, perMetre(resolution.x));
    FreeImage_SetDotsPerMeterY(bitmap, perMetre(resolution.y));
}

void CImageWriter::cloneICCProfile(FIBITMAP* source, FIBITMAP* target)
{
    if (!source || !target) return;
    FIICCPROFILE* profile = FreeImage_GetICCProfile(source);
    // Without a usable profile in the source the target keeps what it has. FreeImage copies the
    // data, so the source may be unloaded afterwards.
    if (profile && profile->data && profile->size > 0)
        FreeImage_CreateICCProfile(target, profile->data, static_cast<long>(profile->size));
}

void CImageWriter::setFiBitmapDpi(FIBITMAP* bitmap, int dpi)
{
    if (!bitmap) return;
    // A negative dpi becomes 0 instead of wrapping to a huge unsigned number; WithFileMetadata
    // reads 0 as no resolution.
    const unsigned dotsPerMeter = static_cast<unsigned>(std::max(0, DotsPerMeter(dpi)));
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMeter);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMeter);
}

void CImageWriter::setIptcTextTag(int model, FIBITMAP* bitmap, const char* key, const char* value)
{
    if (!bitmap || !key || !value) return;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return;
    // A text tag counts its closing NUL. At one byte per character, length and count are the same
    // number.
    const DWORD length = static_cast<DWORD>(std::strlen(value) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    // Set after type, length and count, because FreeImage checks them and copies the value by that
    // length.
    FreeImage_SetTagValue(tag, value);
    // FreeImage stores a clone under the key, so the tag made here must still be deleted.
    FreeImage_SetMetadata(static_cast<FREE_IMAGE_MDMODEL>(model), bitmap, FreeImage_GetTagKey(tag), tag);
    FreeImage_DeleteTag(tag);
}

// The one source of this name for the IPTC tag and for the facts of WithFileMetadata, so both
// routes write the same text.
QString CImageWriter::originatingProgram()
{
    return QCoreApplication::translate("Program", "VERSION_NAME VELORIN");
}

QString CImageWriter::programVersion()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VELORIN VERSION_PRO"),
                                       QCoreApplication::translate("Program", "V1.22.03534"));
}

void CImageWriter::setProgramVersionTags(FIBITMAP* bitmap)
{
    // The temporary Latin-1 text lives until the call ends, which is enough as the tag copies it.
    // Characters outside Latin-1 are lost in the conversion.
    setIptcTextTag(FIMD_IPTC, bitmap, "OriginatingProgram", originatingProgram().toLatin1().constData());
    setIptcTextTag(FIMD_IPTC, bitmap, "ProgramVersion", programVersion().toLatin1().constData());
}

bool CImageWriter::writeExposureFile(const QString& fileName, const std::uint16_t* image,
                                     const std::uint16_t* weight, const std::int16_t* correction, int width,
                                     int height, int index, const QString& masterPath,
                                     const CExposureSeries* series)
{
    MP_FreeScratchBuffer();
    // The name decides the depth: ".tif" gives 8 bits per channel and ".tiff" 16. Other endings
    // are refused without a message.
    const bool eightBit = EndsWith(fileName, ".tif");
    if (!eightBit && !EndsWith(fileName, ".tiff")) return false;
    // Exposure 0 is written opaque and needs no maps; the others take their alpha from weight and
    // correction and must have both.
    if (!image || width <= 0 || height <= 0 || (index != 0 && (!weight || !correction)))
    {
        ReportResult(false, fileName);
        return false;
    }
    Bitmap metadata(loadMetadataSource(fileName, masterPath));
    const SSourceFacts facts = SourceFactsAfterLoad(metadata.get(), masterPath, series);
    if (RefusedForEndedMetadataRead(fileName)) return false;
    Bitmap bitmap(eightBit ? FreeImage_Allocate(width, height, 32, 0, 0, 0)
                           : FreeImage_AllocateT(FIT_RGBA16, width, height, 64, 0, 0, 0));
    if (!bitmap)
    {
        SetProgressText(kStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return false;
    }
    for (int s = 0; s < height; ++s)
    {
        // Counted in pixels, not samples: the colour index is three times this, while the maps
        // hold one value per pixel and use it directly. The rows are turned over for FreeImage's
        // bottom-up lines.
        const std::size_t row = static_cast<std::size_t>(height - 1 - s) * static_cast<std::size_t>(width);
        const std::uint16_t* in = image + row * 3;
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), s);
        for (int x = 0; x < width; ++x, in += 3)
        {
            std::uint16_t alpha = 0xFFFF;
            // The correction is signed, so the sum can leave the 16-bit range and is clamped
            // before narrowing: 60000 + 10000 gives 65535 and 100 - 300 gives 0.
            if (index != 0)
                alpha = static_cast<std::uint16_t>(std::clamp(
                    int(weight[row + std::size_t(x)]) + int(correction[row + std::size_t(x)]), 0, 65535));
            if (eightBit)
            {
                BYTE* out = line + 4 * std::size_t(x);
                out[FI_RGBA_RED] = BYTE(in[0] >> 8);
                out[FI_RGBA_GREEN] = BYTE(in[1] >> 8);
                out[FI_RGBA_BLUE] = BYTE(in[2] >> 8);
                out[FI_RGBA_ALPHA] = BYTE(alpha >> 8);
            }
            else
            {
                FIRGBA16* out = reinterpret_cast<FIRGBA16*>(line) + x;
                out->red = in[0];
                out->green = in[1];
                out->blue = in[2];
                out->alpha = alpha;
            }
        }
    }
    // Does nothing when no photo was loaded; the file then carries no program tags either.
    copyMasterMetadata(metadata.get(), bitmap.get(), facts);
    const bool saved = SaveFiBitmapReplacing(FIF_TIFF, bitmap.get(), fileName, TIFF_NONE,
                                             metadata ? masterPath : QString(), facts);
    // Just a failure is announced; success shows in the return value, from which
    // exportExposureSeries builds its list.
    if (!saved) ReportResult(false, fileName);
    return saved;
}

QString CImageWriter::exposureFileName(const QString& path, int index)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? path : path.left(dot);
    const QString extension = dot < 0 ? path : path.mid(dot + 1);
    // Numbers start at 1 with at least two digits: "series.tif" gives "series_01.tif" for index 0
    // and "series_100.tif" for index 99.
    return QStringLiteral("%1_%2.%3").arg(stem).arg(index + 1, 2, 10, QLatin1Char('0')).arg(extension);
}

QStringList CImageWriter::exportExposureSeries(const CExposureSeries& series, const QString& path,
                                               const std::function<void(int done, int count)>& progress)
{
    // Below a scaling of 1 the exposures' full buffers are exported, otherwise their preview
    // buffers, each with its own maps and size.
    const bool full = MP_UI_GetSeriesScaling() < 1.0f;
    const CExposure* master = series.GetMaster();
    const QString masterPath = master ? master->GetFilePath() : QString();
    QStringList written;
    const int count = series.GetCount();
    for (int i = 0; i < count; ++i)
    {
        const QString name = exposureFileName(path, i);
        const CExposure* e = series.GetExposure(i);
        bool ok = false;
        // A missing exposure is passed over and missing buffers are refused by writeExposureFile;
        // neither stops the rest of the series.
        if (e)
            ok = full ? writeExposureFile(name, e->m_pImage, e->m_pWeightMap, e->m_pCorrectionMap,
                                          e->m_iWidth, e->m_iHeight, i, masterPath, &series)
                      : writeExposureFile(name, e->m_pPreviewImage, e->m_pPreviewWeightMap,
                                          e->m_pPreviewCorrectionMap, e->m_iPreviewWidth, e->m_iPreviewHeight,
                                          i, masterPath, &series);
        std::printf("Exportiere %s\n", name.toLocal8Bit().constData());
        // Called for failed exposures too, so that done reaches count in the end.
        if (progress) progress(i + 1, count);
        // The list holds the files that were written, so fewer names than exposures tell the
        // caller that some failed.
        if (ok) written << QDir::toNativeSeparators(name);
    }
    return written;
}
