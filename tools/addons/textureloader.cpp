/*
 * Finds, reads and converts texture files and installs them in the engine's slots.
 * LoadSystemTextureTable turns the declared rows of kTable into STextureFile records for its
 * callback. A record then goes through CTextureRead::Read and Store, either directly in
 * LoadTexture or with the reads done ahead by CTextureReadAhead. Read works on files and buffers
 * of its own, so several can run at once, while Store hands the finished block to the engine under
 * MP_EngineMutex. Blocks come from malloc or calloc and change owner when they are stored. Two
 * further functions decode a picture into a buffer of the caller.
 */
#include "tools/addons/textureloader.h"

#include "document/imagefile.h"
#include "engine/core/dispatcher.h"
#include "engine/core/workbuffers.h"
#include "engine/image/display.h"
#include "engine/image/resample.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace
{
const char* const kLoadPicture = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild einladen");

// Textures beyond this many pixels are refused: no file of the collection comes near it, and it keeps
// every byte count far inside the address range.
constexpr std::uint64_t kMaxTexturePixels = std::uint64_t(1) << 28;

// Width and height pairs, one pair for each of the seven puzzle files; STextureGroup::file reads
// entries 2 × index and 2 × index + 1. Index 3 gives 1024 × 1024, index 4 gives 1024 × 768. The
// row's count must not exceed the number of pairs, because the lookup is not bounds-checked.
const int kPuzzleSizes[] = {1024, 768, 768, 1024, 512, 512, 1024, 1024, 1024, 768, 768, 1024, 512, 512};

using S = ETextureSet;
// Rows in load order: the 2d set, then cd0, cd2, an, nat, li and the grain every start loads.
const std::vector<STextureGroup> kTable = {
    {S::Set2d, "2d_structure.dat", 1, 1, 2, 993, 993, 0, true, false},
    {S::Set2d, "2d_cubes.dat", 1, 1, 3, 512, 512, 0, false, false},
    {S::Set2d, "2d_Fabric%02d.dat", 1, 7, 4, 512, 512, 0, true, true},
    {S::Set2d, "2d_crack%02d.dat", 1, 7, 11, 512, 512, 0, true, true},
    {S::Set2d, "2d_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, true},
    {S::Set2d, "2d_metal%02d.dat", 1, 7, 25, 512, 512, 0, true, true},
    {S::Set2d, "2d_puzzle%d.dat", 1, 7, 33, 0, 0, 0, true, true, kPuzzleSizes},
    {S::Set2d, "2d_bubble%d.dat", 1, 6, 40, 128, 128, 0, false, false},
    {S::Set2d, "2d_linen%02d.dat", 1, 7, 46, 512, 512, 0, true, true},
    {S::Set2d, "2d_wave%02d.dat", 1, 4, 400, 1024, 1024, 0, true, true},
    {S::Set2d, "2d_pbrush%02d.dat", 1, 32, 440, 64, 64, 0, false, false},
    {S::Set2d, "2d_chalk%02d.dat", 1, 4, 510, 512, 512, 1, true, true},
    {S::Set2d, "2d_theme%02d.dat", 1, 4, 540, 384, 384, 1, true, false},
    {S::Set2d, "2d_Aquarell%02d.dat", 1, 16, 770, 128, 128, 0, false, false},
    {S::Set2d, "2d_harmonic%02d.dat", 1, 30, 950, 50, 50, 1, false, false},
    {S::Cd0, "cd0_flag%02d.dat", 1, 32, 360, 1024, 768, 1, true, true},
    {S::Cd0, "cd0_motiv_%02d.dat", 1, 10, 420, 1024, 768, 1, true, true},
    {S::Cd2, "cd2_hwmotiv%02d.dat", 1, 18, 480, 1024, 1024, 1, true, true},
    {S::An, "an_paper%02d.dat", 1, 7, 18, 512, 512, 0, true, true},
    {S::An, "an_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, true},
    {S::An, "an_stone%02d.dat", 1, 28, 200, 512, 512, 0, true, true},
    {S::An, "an_Staub%02d.dat", 1, 7, 61, 512, 512, 0, false, false},
    {S::An, "an_Bokeh%02d.dat", 1, 32, 68, 64, 64, 0, false, false},
    {S::An, "an_light%02d.dat", 1, 30, 110, 512, 512, 1, true, false},
    {S::An, "an_tone%02d.dat", 1, 32, 140, 128, 128, 1, false, false},
    {S::An, "an_vignette%02d.dat", 1, 21, 240, 320, 320, 1, true, true},
    {S::An, "an_double%02d.dat", 1, 12, 280, 768, 768, 2, true, true},
    {S::An, "an_frame%02d.dat", 1, 30, 300, 1024, 1024, 1, true, true},
    {S::An, "an_obscura%02d.dat", 1, 6, 340, 1024, 1024, 3, false, true},
    {S::Nat, "nat_snow.dat", 1, 1, 32, 576, 640, 1, false, false},
    {S::Nat, "nat_moon.dat", 1, 1, 1, 1000, 1000, 0, true, true},
    {S::Nat, "nat_fog%02d.dat", 1, 8, 520, 512, 512, 1, true, true},
    {S::Li, "li_glow%02d.dat", 1, 24, 600, 1000, 1000, 1, true, true},
    {S::Li, "li_border%02d.dat", 1, 24, 630, 1000, 1000, 1, true, true},
    {S::Li, "li_bokeh%02d.dat", 1, 18, 660, 64, 64, 0, false, false},
    {S::Li, "li_lierr%02d.dat", 1, 10, 680, 1024, 1024, 1, true, true},
    {S::Li, "li_firework%02d.dat", 1, 18, 720, 512, 512, 1, true, true},
    {S::Li, "li_spot%02d.dat", 1, 24, 740, 600, 600, 1, false, true},
    {S::Li, "li_window%02d.dat", 1, 10, 790, 1000, 1000, 1, true, true},
    {S::Li, "li_laser%02d.dat", 1, 12, 930, 1000, 1000, 1, true, true},
    {S::Always, "gr_grain%02d.dat", 1, 18, 900, 64, 64, 0, false, false},
};

// Pairs malloc and calloc with free, so a Block can take over the raw pointer of a CTextureRead
// and can release its own to one or to the engine without a change of allocator.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Block = std::unique_ptr<void, FreeDeleter>;

// The progress run of a picture load, when one is shown.
std::unique_ptr<HDRProgressThread> StartPictureProgress(bool show)
{
    // A null result means no progress is shown. Otherwise the caller keeps the object in a local,
    // so the run ends with that function on whichever path it returns.
    if (!show) return nullptr;
    auto run = std::make_unique<HDRProgressThread>(1, 0);
    AddProgressStep(1, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", kLoadPicture));
    SetProgressFraction(1, 0.0f);
    return run;
}

void Report(bool show, float fraction)
{
    if (show) SetProgressFraction(1, fraction);
}

// Decodes path and converts it, rescaled to width × height unless it has that size already (or
// always, when asked), into an RGB48 buffer. False when the picture cannot be decoded or converted.
bool DecodeToRGB48(const QString& path, int width, int height, bool alwaysRescale, std::uint16_t* rgb48,
                   int* pictureWidth, int* pictureHeight, bool progress)
{
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    Report(progress, 0.7f);
    if (!bitmap) return false;
    // The picture's own size goes out as soon as decoding worked, so the caller gets it even when
    // the rescale or conversion below fails.
    if (pictureWidth) *pictureWidth = static_cast<int>(FreeImage_GetWidth(bitmap));
    if (pictureHeight) *pictureHeight = static_cast<int>(FreeImage_GetHeight(bitmap));
    bool converted = false;
    // A picture that already has the target size skips the resampling, which would cost time and
    // could alter samples. If FreeImage_Rescale returns null, neither branch runs and converted
    // stays false.
    if (!alwaysRescale && static_cast<int>(FreeImage_GetWidth(bitmap)) == width &&
        static_cast<int>(FreeImage_GetHeight(bitmap)) == height)
    {
        converted = ConvertFiBitmapToRGB48(bitmap, rgb48, true);
    }
    else if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM))
    {
        Report(progress, 0.9f);
        converted = ConvertFiBitmapToRGB48(scaled, rgb48, true);
        // Two bitmaps are alive at this point and both belong to this function: the scaled copy
        // goes here, the decoded original at the end on either path.
        FreeImage_Unload(scaled);
    }
    Report(progress, 0.99f);
    FreeImage_Unload(bitmap);
    return converted;
}

// The order of the tests decides which code wins when several arguments are bad: a null buffer
// together with an empty path gives -2, not -8.
int CheckPictureArguments(const QString& path, int width, int height, const void* buffer)
{
    if (!buffer) return -2;
    if (width < 1 || height < 1) return -7;
    if (path.isEmpty()) return -8;
    return 0;
}

// Accepts a bare file name only. The name is appended to a folder string, so a slash, a backslash
// or the name ".." would lead out of that folder. Dots inside a name are fine: "a..b.dat" passes,
// "a/b.dat" does not.
bool SafeTextureName(const QString& fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
           !fileName.contains(QLatin1Char('\\')) && fileName != QLatin1String("..");
}

// Reads a ".dat" file into a zeroed block of byteCount bytes, as far as the file goes.
Block ReadDatFile(const QString& path, std::size_t byteCount)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    // The zeroing matters for short files: read fills only what the file holds and the remainder
    // stays zero instead of random memory. An empty file therefore gives an all-zero block, not a
    // failure.
    Block block(std::calloc(byteCount, 1));
    if (!block) return nullptr;
    const qint64 got = file.read(static_cast<char*>(block.get()), static_cast<qint64>(byteCount));
    if (got < 0) return nullptr;
    // Samples are stored low byte first, so a big-endian host swaps each pair. Only the bytes
    // actually read are touched, and a single odd byte at the end stays as it is.
    if constexpr (std::endian::native == std::endian::big)
    {
        auto* bytes = static_cast<unsigned char*>(block.get());
        for (qint64 i = 0; i + 1 < got; i += 2)
            std::swap(bytes[i], bytes[i + 1]);
    }
    return block;
}

// A function-local static is constructed on first use, so the choice can be set or read during
// start-up without depending on the initialisation order of other globals.
QString& FactoryTextureFolderChoice()
{
    static QString folder;
    return folder;
}
} // namespace

void SetFactoryTextureFolder(const QString& folder)
{
    FactoryTextureFolderChoice() = folder;
}

// The paths are joined as plain strings, so the slash at the end of userPath is required: "u/"
// gives "u/Addons/textures/", whereas "u" would give "uAddons/textures/". The current directory is
// read at the time of the call, so a later change of directory does not affect folders already
// returned.
STextureFolders STextureFolders::ForUser(const QString& userPath)
{
    const QString& chosen = FactoryTextureFolderChoice();
    return {userPath + QStringLiteral("Addons/") + QStringLiteral("textures/"),
            userPath + QStringLiteral("textures/"),
            chosen.isEmpty() ? QDir::currentPath() + QStringLiteral("/textures/") : chosen};
}

// The switch has no default, which lets a compiler point out a new enumerator without a case. The
// final false is reached only for a value that is no enumerator.
bool STextureSets::declares(ETextureSet set) const
{
    switch (set)
    {
    case ETextureSet::Always:
        return true;
    case ETextureSet::Set2d:
        return set2d;
    case ETextureSet::Cd0:
        return cd0;
    case ETextureSet::Cd2:
        return cd2;
    case ETextureSet::An:
        return an;
    case ETextureSet::Nat:
        return nat;
    case ETextureSet::Li:
        return li;
    }
    return false;
}

// Builds the union over the active entries: one active add-on is enough to switch a set on, and no
// entry can switch it off again. With no active entry all flags stay false and only the Always row
// remains declared.
STextureSets DeclaredTextureSets(const SAddonTable& table)
{
    STextureSets sets;
    for (const SAddonInfo& info : table.entries)
    {
        if (!info.active) continue;
        sets.set2d |= info.textures_2d;
        sets.cd0 |= info.textures_cd0;
        sets.cd2 |= info.textures_cd2;
        sets.an |= info.textures_an;
        sets.nat |= info.textures_nat;
        sets.li |= info.textures_li;
    }
    return sets;
}

// Derives one file of the row from its index, which must lie in 0 to count - 1. Index 2 of the
// "2d_crack%02d.dat" row gives "2d_crack03.dat" in slot 13, since numbering starts at 1 and slots
// at 11. bytesPerPixel is not set here and keeps its default of 6, so table files are RGB48.
STextureFile STextureGroup::file(int index) const
{
    STextureFile f;
    // A row with a single file has no number field in its pattern, so the pattern is used
    // unchanged.
    f.fileName = count > 1 ? QString::asprintf(pattern, firstNumber + index) : QString::fromLatin1(pattern);
    f.slot = firstSlot + index;
    f.width = sizes ? sizes[2 * index] : width;
    f.height = sizes ? sizes[2 * index + 1] : height;
    f.displayKind = displayKind;
    f.halve = halve;
    f.toRGB24 = toRGB24;
    return f;
}

const std::vector<STextureGroup>& SystemTextureTable()
{
    return kTable;
}

bool FindSystemTexture(int slot, const STextureSets& sets, STextureFile* file)
{
    bool found = false;
    // The loop goes on after a match, so the last declared row wins, just as a later load replaces
    // an earlier one in the slot. Slot 20 gives "2d_paper03.dat" with only the 2d set, but
    // "an_paper03.dat" once the an set is declared too. file may be null when only the answer is
    // wanted.
    for (const STextureGroup& group : kTable)
    {
        if (!sets.declares(group.set) || slot < group.firstSlot || slot >= group.firstSlot + group.count)
            continue;
        if (file) *file = group.file(slot - group.firstSlot);
        found = true;
    }
    return found;
}

QString FindTextureFile(const STextureFolders& folders, const QString& fileName, bool allowPictures)
{
    if (!SafeTextureName(fileName)) return {};
    // The match is case-sensitive and removes each ".dat" in the name, not just the one at the
    // end.
    const QString base = QString(fileName).remove(QStringLiteral(".dat"), Qt::CaseSensitive);
    QStringList candidates;
    if (allowPictures) candidates << base + QStringLiteral(".tif") << base + QStringLiteral(".jpg");
    candidates << fileName;
    // The folder counts before the file type: a ".dat" file in the add-on folder is preferred to a
    // ".tif" of the same base name in the user folder.
    for (const QString& folder : {folders.addon, folders.user, folders.program})
    {
        // With an empty folder the bare name would be looked up in the current directory, so such
        // a folder is skipped.
        if (folder.isEmpty()) continue;
        for (const QString& name : candidates)
            if (QFileInfo(folder + name).isFile()) return folder + name;
    }
    return {};
}

int LoadImageToRGB48Buffer(const QString& path, int width, int height, std::uint16_t* buffer,
                           int* pictureWidth, int* pictureHeight, bool showProgress)
{
    // Bad arguments return before any progress run is started. The same holds for the grey variant
    // below.
    if (const int refused = CheckPictureArguments(path, width, height, buffer)) return refused;
    const auto run = StartPictureProgress(showProgress);
    const bool done =
        DecodeToRGB48(path, width, height, false, buffer, pictureWidth, pictureHeight, showProgress);
    // Progress reaches the end on failure as well; only the return value tells the two outcomes
    // apart.
    Report(showProgress, 1.0f);
    return done ? 0 : -1;
}

int LoadImageToGrey16Buffer(const QString& path, int width, int height, std::uint16_t* buffer)
{
    if (const int refused = CheckPictureArguments(path, width, height, buffer)) return refused;
    // Both factors are widened before the multiplication, because the product of two int values
    // could overflow.
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Too many pixels are treated like a failed allocation: samples is null, nothing is decoded
    // and the result is -1. At the limit of 2^28 pixels the temporary buffer takes 1,610,612,736
    // bytes.
    Block rgb(pixels <= kMaxTexturePixels ? std::malloc(pixels * 6) : nullptr);
    const auto run = StartPictureProgress(true);
    auto* samples = static_cast<std::uint16_t*>(rgb.get());
    bool done = false;
    if (samples)
    {
        // Passing true for alwaysRescale sends the picture through the Catmull-Rom filter even
        // when its size already matches, unlike the RGB48 variant.
        done = DecodeToRGB48(path, width, height, true, samples, nullptr, nullptr, true);
        Report(true, 0.97f);
    }
    else
    {
        Report(true, 0.7f);
    }
    if (done)
        for (std::size_t i = 0; i < pixels; ++i)
        {
            // The sum can reach 196,605, which does not fit in 16 bits, so it is formed in 32. The
            // division truncates: samples 10, 20 and 31 add up to 61 and give 20.
            const std::uint32_t sum = std::uint32_t(samples[3 * i]) + samples[3 * i + 1] + samples[3 * i + 2];
            buffer[i] = static_cast<std::uint16_t>(sum / 3);
        }
    Report(true, 1.0f);
    return done ? 0 : -1;
}

// The source loses its pointers, so its destructor frees nothing and each block or bitmap keeps
// one owner. The sizes are merely copied, because they count only while m_bPrepared is set.
CTextureRead::CTextureRead(CTextureRead&& other) noexcept
    : m_pBlock(std::exchange(other.m_pBlock, nullptr)), m_pBitmap(std::exchange(other.m_pBitmap, nullptr)),
      m_bPrepared(std::exchange(other.m_bPrepared, false)), m_iWidth(other.m_iWidth),
      m_iHeight(other.m_iHeight), m_iBytesPerPixel(other.m_iBytesPerPixel)
{
}

CTextureRead& CTextureRead::operator=(CTextureRead&& other) noexcept
{
    // On self-assignment release() would free the very data that is about to be taken over.
    if (this != &other)
    {
        release();
        m_pBlock = std::exchange(other.m_pBlock, nullptr);
        m_pBitmap = std::exchange(other.m_pBitmap, nullptr);
        m_bPrepared = std::exchange(other.m_bPrepared, false);
        m_iWidth = other.m_iWidth;
        m_iHeight = other.m_iHeight;
        m_iBytesPerPixel = other.m_iBytesPerPixel;
    }
    return *this;
}

CTextureRead::~CTextureRead()
{
    release();
}

// The pointers are cleared as they are freed, so a second call, for instance from the destructor
// after Store, does nothing.
void CTextureRead::release()
{
    std::free(std::exchange(m_pBlock, nullptr));
    if (m_pBitmap) FreeImage_Unload(static_cast<FIBITMAP*>(std::exchange(m_pBitmap, nullptr)));
}

CTextureRead CTextureRead::Read(const STextureFolders& folders, const STextureFile& file)
{
    CTextureRead read;
    const int width = file.width;
    const int height = file.height;
    // Negative sizes become 0 before they turn unsigned, where they would otherwise wrap to huge
    // values. The product of two int values fits in 64 bits, so the comparison with the limit sees
    // the true count.
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(width, 0)) * std::max(height, 0);
    const bool rgb48 = file.bytesPerPixel == 6;
    // An unusable record gives an empty read, which has the same effect as a missing file: Store
    // empties the slot.
    if (width < 1 || height < 1 || file.bytesPerPixel < 1 || file.bytesPerPixel > 8 ||
        pixels > kMaxTexturePixels)
        return read;
    const QString path = FindTextureFile(folders, file.fileName, rgb48);
    // An empty path fails this test and the next one, so a file that was not found also ends as an
    // empty read.
    if (path.endsWith(QStringLiteral(".dat")))
    {
        read.m_pBlock =
            ReadDatFile(path, static_cast<std::size_t>(pixels) * static_cast<std::size_t>(file.bytesPerPixel))
                .release();
        // Also called after a failed read; prepare returns at once when there is no block.
        read.prepare(file);
    }
    else if (!path.isEmpty() && rgb48)
    {
        // Only RGB48 textures may come from a picture: the slot's buffer is six bytes a pixel.
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
        // Scaling happens here so that Store can rely on the bitmap having the record's size. A
        // failed rescale leaves a null bitmap, and the original is unloaded either way.
        if (bitmap && (static_cast<int>(FreeImage_GetWidth(bitmap)) != width ||
                       static_cast<int>(FreeImage_GetHeight(bitmap)) != height))
        {
            FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
            FreeImage_Unload(bitmap);
            bitmap = scaled;
        }
        // Only decoded and scaled at this point; the conversion to RGB48 is left to Store.
        read.m_pBitmap = bitmap;
    }
    return read;
}

// Works through local sizes and publishes them at the end. A 1024 × 768 RGB48 file shrinks from
// 4,718,592 bytes to 1,179,648 when halved to 512 × 384, and to 589,824 when reduced to three
// bytes a pixel. Odd sizes round down, so 1001 becomes 500.
void CTextureRead::prepare(const STextureFile& file)
{
    if (!m_pBlock) return;
    int width = file.width;
    int height = file.height;
    int bpp = file.bytesPerPixel;
    const bool rgb48 = bpp == 6;
    // The single-threaded forms give the same pixels as the engine's; several files are prepared at
    // once on the reading threads instead.
    if (file.halve && rgb48 && width >= 2 && height >= 2)
    {
        const int w2 = width / 2;
        const int h2 = height / 2;
        Block half(std::malloc(static_cast<std::size_t>(w2) * static_cast<std::size_t>(h2) * 6));
        if (!half || MP_ScaleImage(w2, h2, w2, width, height, 0, 0, width, height,
                                   static_cast<const std::uint16_t*>(m_pBlock),
                                   static_cast<std::uint16_t*>(half.get())) != 0)
            return; // left to the storing thread, which tries again with the engine's memory
        // The full-size block is freed only after the scaling has succeeded. On the early return
        // above it is still intact and m_bPrepared is still false, which is what sends Store down
        // its own conversion path.
        std::free(std::exchange(m_pBlock, half.release()));
        width = w2;
        height = h2;
    }
    if (file.toRGB24 && rgb48)
    {
        // Without room for the reduced copy the slot keeps 16 bits, as the storing thread does.
        if (Block bytes(std::malloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3));
            bytes)
        {
            MP_RGB48ToRGB24(width, height, width, static_cast<const std::uint16_t*>(m_pBlock),
                            static_cast<std::uint8_t*>(bytes.get()));
            std::free(std::exchange(m_pBlock, bytes.release()));
            bpp = 3;
        }
    }
    // Also set when the record asks for neither step or when the 8-bit copy found no memory. The
    // block is then stored as it is, and m_iBytesPerPixel tells which format it really has.
    m_bPrepared = true;
    m_iWidth = width;
    m_iHeight = height;
    m_iBytesPerPixel = bpp;
}

// Consumes the read: the block or bitmap is gone afterwards, so a second call on the same object
// would empty the slot and return false.
bool CTextureRead::Store(const STextureFile& file)
{
    // The shorter path: all pixel work is done, so the engine lock is held only for swapping the
    // slot's contents.
    if (m_bPrepared && m_pBlock)
    {
        Block data(std::exchange(m_pBlock, nullptr));
        m_bPrepared = false;
        // The slot is read by effects on worker threads.
        QMutexLocker lock(&MP_EngineMutex());
        // The old texture goes first, then the new block and its tag follow. All three calls share
        // one lock, so an effect that takes the same lock cannot see the slot between them.
        // data.release() gives up ownership, so this function must not free the block later.
        MP_UI_FreeTexture(file.slot);
        MP_UI_SetTexture(file.slot, m_iWidth, m_iHeight, data.release(), m_iBytesPerPixel);
        MP_UI_SetTextureTag(file.slot, file.displayKind);
        return true;
    }
    int width = file.width;
    int height = file.height;
    const bool rgb48 = file.bytesPerPixel == 6;
    Block data(std::exchange(m_pBlock, nullptr));
    if (m_pBitmap)
    {
        // The conversion runs on the engine's tasks, so it belongs to the storing thread.
        data.reset(std::malloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 6));
        // A failed conversion drops the half-filled buffer, so the slot ends up empty instead of
        // showing a partial picture.
        if (data && !ConvertFiBitmapToRGB48(static_cast<FIBITMAP*>(m_pBitmap),
                                            static_cast<std::uint16_t*>(data.get()), true))
            data.reset();
        // The bitmap is no longer needed, and freeing it before the lock keeps the locked section
        // shorter and the peak memory lower.
        release();
    }

    // Halving and reduction use the engine's tasks, and the slot is read by effects on worker threads.
    QMutexLocker lock(&MP_EngineMutex());
    // Reached for a missing file, a failed allocation or a failed conversion. The slot's former
    // texture is removed too, so no stale picture remains under the new record.
    if (!data)
    {
        MP_UI_FreeTexture(file.slot);
        return false;
    }
    int bpp = file.bytesPerPixel;
    if (file.halve && rgb48 && width >= 2 && height >= 2)
    {
        const int w2 = width / 2;
        const int h2 = height / 2;
        Block half(std::malloc(static_cast<std::size_t>(w2) * static_cast<std::size_t>(h2) * 6));
        // data, width and height change together and only after success. If memory or scaling
        // fails, the texture is stored at full size.
        if (half && MP_MT_ScaleImage(w2, h2, w2, width, height, 0, 0, width, height,
                                     static_cast<const std::uint16_t*>(data.get()),
                                     static_cast<std::uint16_t*>(half.get())) == 0)
        {
            data = std::move(half);
            width = w2;
            height = h2;
        }
    }
    if (file.toRGB24 && rgb48)
    {
        Block bytes(std::malloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3));
        if (bytes)
        {
            MP_MT_RGB48ToRGB24(width, height, width, height, static_cast<const std::uint16_t*>(data.get()),
                               static_cast<std::uint8_t*>(bytes.get()));
            data = std::move(bytes);
            bpp = 3;
        }
    }
    MP_UI_FreeTexture(file.slot);
    MP_UI_SetTexture(file.slot, width, height, data.release(), bpp);
    MP_UI_SetTextureTag(file.slot, file.displayKind);
    return true;
}

// Sizes come from m_files, not from files, which has already been moved from; this relies on
// m_files being declared before m_reads and m_ready. m_window is at least 1, since with 0 no
// worker could ever start on the first file.
CTextureReadAhead::CTextureReadAhead(const STextureFolders& folders, std::vector<STextureFile> files,
                                     int threads, int window)
    : m_folders(folders), m_files(std::move(files)), m_window(static_cast<std::size_t>(std::max(1, window))),
      m_reads(m_files.size()), m_ready(m_files.size(), 0)
{
    // Between 1 and 16 workers, but no more than there are files; an empty list starts none. They
    // start in the constructor body, when all members they use exist.
    const int count = std::clamp(threads, 1, 16);
    for (int i = 0; i < count && i < static_cast<int>(m_files.size()); ++i)
        m_workers.emplace_back([this] { work(); });
}

// The flag is set under the mutex so that a worker between its test and its wait cannot miss it. A
// worker busy with a file finishes that file before join returns. Reads nobody took are freed by
// their own destructors.
CTextureReadAhead::~CTextureReadAhead()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void CTextureReadAhead::work()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        // A worker may start a file only within m_window places of the first one not taken. With a
        // window of 4 and nothing taken, files 0 to 3 are read, and file 4 waits until take(0)
        // raises m_taken to 1.
        m_changed.wait(lock,
                       [this] { return m_stop || m_next >= m_files.size() || m_next < m_taken + m_window; });
        if (m_stop || m_next >= m_files.size()) return;
        // Claiming the index under the lock ensures that no two workers read the same file.
        const std::size_t index = m_next++;
        // Reading runs without the lock, which is what lets workers overlap. It uses only the
        // const members m_folders and m_files.
        lock.unlock();
        CTextureRead read = CTextureRead::Read(m_folders, m_files[index]);
        lock.lock();
        m_reads[index] = std::move(read);
        // Set in the same locked section as the result, so a taker that sees the flag also finds
        // the finished read. A failed read is marked ready too; otherwise take would wait for
        // ever.
        m_ready[index] = 1;
        m_changed.notify_all();
    }
}

// index must be below size(), and files must be taken in order: one that lies m_window or more
// places ahead of m_taken is not started, so waiting for it first would not end.
CTextureRead CTextureReadAhead::take(std::size_t index, const std::function<void()>& waiting)
{
    std::unique_lock lock(m_mutex);
    while (!m_ready[index])
    {
        if (m_changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return m_ready[index] != 0; }))
            break;
        if (waiting)
        {
            // The callback runs without the lock, so workers can deliver results and claim further
            // files however long it takes.
            lock.unlock();
            waiting();
            lock.lock();
        }
    }
    CTextureRead read = std::move(m_reads[index]);
    // Moves the window forward and never back; the notification wakes workers that were held up by
    // it.
    m_taken = std::max(m_taken, index + 1);
    m_changed.notify_all();
    return read;
}

bool LoadTexture(const STextureFolders& folders, const QString& fileName, int slot, int width, int height,
                 int bytesPerPixel, int displayKind, bool halve, bool toRGB24)
{
    // Tested before any file access, so an unmarked slot costs no disk time and keeps what it
    // holds.
    if (!MP_UI_GetTextureNeeded(slot)) return false;
    STextureFile file;
    file.fileName = fileName;
    file.slot = slot;
    file.width = width;
    file.height = height;
    file.bytesPerPixel = bytesPerPixel;
    file.displayKind = displayKind;
    file.halve = halve;
    file.toRGB24 = toRGB24;
    return CTextureRead::Read(folders, file).Store(file);
}

float TextureLoadFraction()
{
    int needed = 0;
    int loaded = 0;
    for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
    {
        if (MP_UI_GetTextureNeeded(slot)) ++needed;
        if (MP_GetTextureData(slot)) ++loaded;
    }
    // The lower bound of 1 avoids a division by zero: with nothing marked and nothing loaded the
    // result is 0.
    return static_cast<float>(loaded) / static_cast<float>(std::max(1, needed));
}

void LoadSystemTextureTable(const STextureSets& sets, const std::function<bool(const STextureFile&)>& load)
{
    // Each set marks the marked it always needs just before its first row.
    const auto mark = [](ETextureSet set)
    {
        // The numbers must agree with kTable: 2 and 3 are the structure and cubes rows, 40 to 45
        // the bubbles, 32 and 1 snow and moon, 900 to 917 the 18 grain files. For the other sets
        // the list stays empty.
        std::vector<int> marked;
        if (set == ETextureSet::Set2d) marked = {2, 3, 40, 41, 42, 43, 44, 45};
        if (set == ETextureSet::Nat) marked = {32, 1};
        if (set == ETextureSet::Always)
            for (int slot = 900; slot <= 917; ++slot)
                marked.push_back(slot);
        for (const int slot : marked)
            MP_UI_SetTextureNeeded(slot, 1);
    };
    const STextureGroup* previous = nullptr;
    for (const STextureGroup& group : kTable)
    {
        if (!sets.declares(group.set)) continue;
        // Rows of one set stand together in the table, so a change of set means its first row.
        // Marking has to come before the loads, because LoadTexture ignores slots that are not
        // marked.
        if (!previous || previous->set != group.set) mark(group.set);
        previous = &group;
        // A false from load ends the whole run, so later sets are neither marked nor loaded.
        for (int i = 0; i < group.count; ++i)
            if (!load(group.file(i))) return;
    }
}

void FreeAllTextureSlots()
{
    QMutexLocker lock(&MP_EngineMutex());
    MP_UI_FreeAllTextures();
}
