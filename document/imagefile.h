#pragma once

// Reading image files: every FreeImage call that takes a path goes through the wrappers here, so
// the platform's path handling lives in one place. A loaded bitmap belongs to whoever receives it
// and is released with FreeImage_Unload.

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QVector>

#include <cstdint>

struct FIBITMAP;

// FreeImage's format numbers (-1 when none was found). Only a regular file is handed to FreeImage:
// anything else is -1.
int GetFiFileTypeU(const QString& path);
int GetFiFormatFromFilenameU(const QString& path);
// Loads with FreeImage after checking what FreeImage trusts blindly: a JPEG's EXIF block is cut out
// when its structure is damaged, and a picture whose header asks for more memory than the program
// can hold is refused (null) before anything is decoded.
FIBITMAP* LoadFiBitmapU(int format, const QString& path, int flags);
bool SaveFiBitmapU(int format, FIBITMAP* bitmap, const QString& path, int flags);
// FreeImage reads and writes a PFM's rows as if the file's first row were the top, while the format
// stores the bottom row first: for FIF_PFM this turns the bitmap's rows over, after a load and
// around a save. Every PFM is read by the format's rule; the program's own files of the past cannot
// be told from others and open upside down.
void TurnPfmRows(int format, FIBITMAP* bitmap);

// What went wrong in this thread's last FindReadableFormat or LoadFiBitmapU. Damage to a JPEG's
// metadata costs only the metadata: its picture loads, and the load says ExifDropped. A cut-off or
// corrupt JPEG gives none.
enum class ImageLoadProblem
{
    None,
    // The picture loaded whole; its EXIF block was damaged and left out (a warning, no failure)
    ExifDropped,
    TooLarge,
    Damaged,     // its content starts as a picture of its format but cannot be read
    TimedOut,    // its decoder did not finish within the time a decode may take
    NoDecoder,   // the helper that decodes pictures could not be started
    Ended,       // the program's end cut the read short: no fault of the file
    NotAPicture, // no format knows its content
    // a picture of a format the program does not read, told by its content
    HeicNotRead,
    HeifNotRead,
    AvifNotRead,
    // a JPEG XR whose pixel format the program does not read (floating point, CMYK, more channels)
    JxrPixelFormatNotRead,
    // a format FreeImage knows, whose reader is not safe for files from elsewhere
    CutNotRead,
    PictNotRead,
    Empty,
    NoPermission,
    Folder,
    NotAFile, // a FIFO, a device or a socket: never handed to FreeImage
    Missing,  // nothing of that name, also a link that points nowhere
    // Missing, and the name holds U+FFFD: the system's name was bytes that are no UTF-8, which came
    // in replaced and cannot name the file again
    NameNotUtf8,
};
ImageLoadProblem LastImageLoadProblem();
// The reason the user reads after the file name; empty for None.
QString ImageLoadProblemText(ImageLoadProblem problem);
// What stands in the way of opening the file at all: nothing of that name, a folder, a FIFO or a
// device, an empty file or one this user may not read. None for a regular file with bytes.
ImageLoadProblem ImageFileProblem(const QString& path);
// FreeImage's messages pass through the loader, which notes them for LastImageLoadProblem, and then
// go on to `forward` (the program's log).
using FreeImageMessageForward = void (*)(int format, const char* message);
void SetFreeImageMessageForward(FreeImageMessageForward forward);
// True when a decoded picture of this size fits the program's picture limit and the free memory.
bool ImageFitsInMemory(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel);

// The format of a file, by its content first and by its name second; -1 when FreeImage cannot
// read the file or it is no file to open (LastImageLoadProblem says why).
int FindReadableFormat(const QString& path);

// Loads an image file (JPEG accurately and turned by FreeImage, RAW at full size). When
// previewLuminance is given it receives the mean luminance of a RAW file's embedded preview
// (when the RAW development settings ask for it), else -1.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance);

// A freshly loaded bitmap as its photo is seen: a TIFF turned and mirrored as its EXIF orientation
// says (all eight values), a JPEG loaded with JPEG_EXIFROTATE (which FreeImage turned) taken as it
// is; either then tagged upright. Other formats stay as loaded. The same bitmap, or a turned copy
// after the old one was released.
FIBITMAP* UprightAsTagged(int format, FIBITMAP* bitmap);

// The bitmap turned upright by its EXIF orientation when the RAW development settings ask for it:
// the same bitmap, or a turned copy after the old one was released.
FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap);

// True when ConvertFiBitmapToRGB48 can convert this bitmap (it has pixels of a handled type).
bool CanConvertFiBitmapToRGB48(FIBITMAP* bitmap);
// Converts a bitmap into an RGB48 buffer of its width × height pixels, top row first. 8-bit
// values v become v · 256, 16-bit values are copied, float images are normalised over their
// range. Returns false and writes nothing for a bitmap it cannot convert.
bool ConvertFiBitmapToRGB48(FIBITMAP* bitmap, std::uint16_t* destination, bool multithreaded);

// Reads the whole file as a load would and lets the picture go again: true when it gives a picture
// the program can take. A file that gives none says why on step 1, in one line that names it.
bool ReadImageFileThrough(const QString& path);

// Loads (or only checks) one file on a thread of its own.
class CLoadThread : public QThread
{
    Q_DECLARE_TR_FUNCTIONS(CLoadThread)

public:
    CLoadThread(const QString& path, bool load);
    ~CLoadThread() override = default;

    QString m_strPath;
    bool m_bLoad;
    // The loaded bitmap; in check mode the marker kReadable for a readable file. Null otherwise.
    FIBITMAP* m_pBitmap = nullptr;
    float m_fPreviewLuminance = -1.0f;

    static FIBITMAP* const kReadable;

protected:
    void run() override;

private:
    void Load();
};

// Loads a list of files, two threads at a time, with progress texts of step 1.
class CImageLoader
{
    Q_DECLARE_TR_FUNCTIONS(CImageLoader)

public:
    CImageLoader() = default;
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void AddFile(const QString& path, bool load);
    void Run();
    bool IsBusy() const;
    bool AllFinished() const;
    void UpdateProgress() const;

    int m_iMaxThreads = 2;
    QVector<CLoadThread*> m_vecThreads;
    // After Run: each thread's bitmap and preview luminance, in the order of adding. The bitmaps
    // belong to the caller.
    QVector<FIBITMAP*> m_vecBitmaps;
    QVector<float> m_vecPreviewLuminances;
};
