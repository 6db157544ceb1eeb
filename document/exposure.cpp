/*
 * Allocates and frees the pixel buffers of an exposure and turns them, their weight maps and their
 * histograms into pixmaps. A render fits the requested size, takes the engine lock, grows the one
 * shared display buffer, lets the engine draw into it, copies the pixels out, and makes the pixmap
 * after the lock is released. The preview flag is read anew on each call and picks the buffers to
 * work on, so the sizes must be set and AllocateBuffers must have run in the same mode. Derived
 * classes allocate their maps first and then call the base, which clears them through the virtual
 * ClearCorrectionMaps.
 */
#include "document/exposure.h"

#include "document/imagefile.h"

#include "engine/core/dispatcher.h"
#include "engine/core/settings.h"
#include "engine/image/curves.h"
#include "engine/image/measure.h"
#include "engine/views/uidraw.h"
#include "helper/threadsafepixmap.h"
#include "services/options_model.h"
#include "services/programsettings.h"
#include "services/progress.h"

#include <FreeImage.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

namespace
{
// The count, the display buffer and the colour statistic are shared by every exposure, also those a
// batch run makes on its own thread; the engine lock guards them, and a render holds it until it
// has copied the pixels out.
int s_iInstanceCount = 0;
// The one ARGB32 buffer every renderer writes into; its size in pixels is kept with it, so a
// render can grow it before it writes.
uint32_t* s_pDisplayBuffer = nullptr;
// Zero whenever s_pDisplayBuffer is null; the two have to change together, or a render would trust
// a size that is not there.
int64_t s_iDisplayBufferPixels = 0;
// Three characters without a terminating zero, so readers must pass the length themselves.
char s_acColorStats[3] = {'.', '.', '.'};

bool PreviewMode()
{
    return ProgramSettings::instance()->m_bPreviewMode;
}

// Answers null instead of throwing, both for a negative count and when memory runs out. The
// elements are left uninitialised, so callers clear the block where zeros matter.
template <typename T> T* NewBlock(int64_t count)
{
    if (count < 0) return nullptr;
    return new (std::nothrow) T[static_cast<size_t>(count)];
}

// Takes the pointer by reference to null it, which makes a second call on the same member
// harmless.
template <typename T> void FreeBlock(T*& block)
{
    delete[] block;
    block = nullptr;
}

// Widens before multiplying: 60000 × 60000 is 3,600,000,000, more than a 32-bit int holds.
int64_t Pixels(int w, int h)
{
    return static_cast<int64_t>(w) * static_cast<int64_t>(h);
}

// A render writes w × h pixels: the buffer grows to that size first, whatever size the first
// exposure or the series' crop gave it.
bool GrowDisplayBuffer(int w, int h)
{
    const int64_t need = Pixels(w, h);
    if (s_pDisplayBuffer && need <= s_iDisplayBufferPixels) return true;
    // The new block is allocated before the old one goes, so a failure leaves the previous buffer
    // and its size usable. The old pixels are not carried over because a render overwrites them.
    uint32_t* bigger = NewBlock<uint32_t>(need);
    if (!bigger) return false;
    delete[] s_pDisplayBuffer;
    s_pDisplayBuffer = bigger;
    s_iDisplayBufferPixels = need;
    return true;
}

// Limits the size and grows the display buffer; false when there is nothing to draw into.
bool PrepareRender(int& w, int& h)
{
    // The limit comes before the growth, so the buffer is sized for what is really drawn, and
    // callers get the limited size back through w and h.
    MP_UI_LimitImageSize(w, h, &w, &h);
    if (w <= 0 || h <= 0) return false;
    if (!GrowDisplayBuffer(w, h))
    {
        IExposure::ShowOutOfMemory();
        return false;
    }
    return true;
}

// Call it with the engine lock held. A QImage built on foreign memory only refers to it, so copy()
// is what lets the result outlive the next render into the shared buffer.
QImage DisplayBufferImage(int w, int h)
{
    return QImage(reinterpret_cast<const uchar*>(s_pDisplayBuffer), w, h, w * 4, QImage::Format_ARGB32)
        .copy();
}

// Made outside the engine lock: off the GUI thread it waits for the GUI thread, which may be waiting
// for the lock.
QPixmap ToPixmap(const QImage& image)
{
    return SThreadSafePixmap(&image).m_Pixmap;
}

bool GammaView()
{
    const OptionsModel* options = CurrentOptions();
    return options && options->values().gammaView;
}

// Scales the whole source into the display buffer; w and h become the size drawn.
bool RenderToDisplay(const uint16_t* src, int srcW, int srcH, int& w, int& h)
{
    if (!PrepareRender(w, h)) return false;
    // The gamma display needs both the option and a non-zero edit mode; otherwise the engine gets
    // 0.
    const int display = GammaView() && MP_UI_GetExposureEditMode() != 0 ? 1 : 0;
    MP_ScaleToDisplay(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w),
                      static_cast<float>(srcW), static_cast<float>(srcH), 0.0f, 0.0f,
                      static_cast<float>(srcW), static_cast<float>(srcH), src, s_pDisplayBuffer, display);
    return true;
}

// The colour statistic of a full view, over the pixels just drawn.
void CalcColorStats(int w, int h)
{
    auto* stats = reinterpret_cast<unsigned char*>(s_acColorStats);
    MP_UI_CalcThumbnailColorStats(w, h, s_pDisplayBuffer, &stats[0], &stats[1], &stats[2]);
}
} // namespace

// ---- IExposure ----

IExposure::IExposure()
{
    const std::lock_guard lock(MP_EngineMutex());
    ++s_iInstanceCount;
}

// The picture's own blocks need no lock, only the shared state does. The last exposure to go also
// frees the display buffer and resets its size, so a later render allocates it afresh.
IExposure::~IExposure()
{
    FreeBlock(m_pImage);
    FreeBlock(m_pPreviewImage);
    const std::lock_guard lock(MP_EngineMutex());
    if (--s_iInstanceCount == 0)
    {
        FreeBlock(s_pDisplayBuffer);
        s_iDisplayBufferPixels = 0;
    }
}

int IExposure::InstanceCount()
{
    const std::lock_guard lock(MP_EngineMutex());
    return s_iInstanceCount;
}

QString IExposure::ColorStats()
{
    const std::lock_guard lock(MP_EngineMutex());
    return QString::fromLatin1(s_acColorStats, 3);
}

// Frees first, so the old and the new buffer never exist side by side. After a failure the pointer
// is null and the size 0, and the next render tries to allocate again.
bool IExposure::ReallocateDisplayBuffer(int width, int height)
{
    const std::lock_guard lock(MP_EngineMutex());
    FreeBlock(s_pDisplayBuffer);
    s_iDisplayBufferPixels = 0;
    s_pDisplayBuffer = NewBlock<uint32_t>(Pixels(width, height));
    if (!s_pDisplayBuffer) return false;
    s_iDisplayBufferPixels = Pixels(width, height);
    return true;
}

void IExposure::ShowOutOfMemory()
{
    SetProgressText(0, tr("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

// The four sizes must be set before the call. After a failure the blocks already made stay with
// the exposure, and its destructor frees them.
bool IExposure::AllocateBuffers()
{
    m_pImage = NewBlock<uint16_t>(Pixels(m_iWidth, m_iHeight) * 3);
    if (!m_pImage)
    {
        ShowOutOfMemory();
        return false;
    }
    m_pPreviewImage = NewBlock<uint16_t>(Pixels(m_iPreviewWidth, m_iPreviewHeight) * 3);
    if (!m_pPreviewImage)
    {
        ShowOutOfMemory();
        return false;
    }
    bool displayBuffer = false;
    {
        const std::lock_guard lock(MP_EngineMutex());
        // An existing display buffer is kept even if it is too small for this picture, since each
        // render grows it as needed. ReallocateDisplayBuffer locks the engine mutex a second time
        // on this thread, so that mutex has to be recursive.
        displayBuffer = s_pDisplayBuffer || ReallocateDisplayBuffer(m_iWidth, m_iHeight);
    }
    if (!displayBuffer)
    {
        ShowOutOfMemory();
        return false;
    }
    // Virtual: it reaches the maps of the derived class, which must therefore exist before this
    // base version is called.
    ClearCorrectionMaps();
    return true;
}

int IExposure::CurrentWidth() const
{
    return PreviewMode() ? m_iPreviewWidth : m_iWidth;
}

int IExposure::CurrentHeight() const
{
    return PreviewMode() ? m_iPreviewHeight : m_iHeight;
}

uint16_t* IExposure::CurrentImage() const
{
    return PreviewMode() ? m_pPreviewImage : m_pImage;
}

bool IExposure::FitDisplaySize(int& w, int& h) const
{
    return FitSizeToAspect(w, h, CurrentWidth(), CurrentHeight());
}

// With neither w nor h positive this is the full view, the only case that updates the colour
// statistic. The choice of source follows the fitted size: a request for 800 × 800 of a 4000 ×
// 3000 picture becomes 800 × 600 and uses the current image, while 600 × 600 becomes 600 × 450 and
// uses the preview.
QPixmap IExposure::GetPixmap(int w, int h) const
{
    const bool requested = FitDisplaySize(w, h);
    // Small pixmaps always come from the preview image, in both modes.
    const bool small = w < 500 || h < 500;
    QImage image;
    {
        const std::lock_guard lock(MP_EngineMutex());
        const bool drawn = small ? RenderToDisplay(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, w, h)
                                 : RenderToDisplay(CurrentImage(), CurrentWidth(), CurrentHeight(), w, h);
        if (!drawn) return QPixmap();
        if (!requested) CalcColorStats(w, h);
        image = DisplayBufferImage(w, h);
    }
    return ToPixmap(image);
}

// Only two negative sizes ask for the picture's own size; other values are passed on without
// fitting the aspect. A side below 500 selects the preview image, and the renderer then caps the
// result at the preview's size.
QPixmap IExposure::GetHistogramPixmap(int w, int h, bool luminance, bool red, bool green, bool blue,
                                      bool cumulative) const
{
    if (w < 0 && h < 0) FitDisplaySize(w, h);
    if (w < 500 || h < 500)
        return RenderHistogramPixmap(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, w, h, luminance, red,
                                     green, blue, cumulative);
    return RenderHistogramPixmap(CurrentImage(), CurrentWidth(), CurrentHeight(), w, h, luminance, red, green,
                                 blue, cumulative);
}

// Afterwards m_pImage is null although m_iWidth and m_iHeight still give the full size, so code
// that uses the full image has to test the pointer.
void IExposure::FreeFullBufferInPreviewMode()
{
    if (PreviewMode()) FreeBlock(m_pImage);
}

// ---- CExposure ----

CExposure::~CExposure()
{
    FreeBlock(m_pWeightMap);
    FreeBlock(m_pCorrectionMap);
    FreeBlock(m_pPreviewWeightMap);
    FreeBlock(m_pPreviewCorrectionMap);
    DropUndeveloped();
}

bool CExposure::AllocateBuffers()
{
    const int64_t full = Pixels(m_iWidth, m_iHeight);
    const int64_t preview = Pixels(m_iPreviewWidth, m_iPreviewHeight);
    m_pWeightMap = NewBlock<uint16_t>(full);
    // A correction map that exists already is kept. Each step runs only if the ones before it
    // succeeded, and the single test below catches a failure at any of them.
    if (m_pWeightMap && !m_pCorrectionMap) m_pCorrectionMap = NewBlock<int16_t>(full);
    if (m_pWeightMap && m_pCorrectionMap) m_pPreviewWeightMap = NewBlock<uint16_t>(preview);
    if (m_pPreviewWeightMap && !m_pPreviewCorrectionMap) m_pPreviewCorrectionMap = NewBlock<int16_t>(preview);
    if (!m_pWeightMap || !m_pCorrectionMap || !m_pPreviewWeightMap || !m_pPreviewCorrectionMap)
    {
        ShowOutOfMemory();
        return false;
    }
    return IExposure::AllocateBuffers();
}

void CExposure::ClearCorrectionMaps()
{
    // The maps are zeroed once per exposure; while the flag is set, further calls leave the
    // corrections as they are.
    if (m_bCorrectionMapsCleared) return;
    if (m_pCorrectionMap)
        std::memset(m_pCorrectionMap, 0, static_cast<size_t>(Pixels(m_iWidth, m_iHeight)) * 2);
    if (m_pPreviewCorrectionMap)
        std::memset(m_pPreviewCorrectionMap, 0,
                    static_cast<size_t>(Pixels(m_iPreviewWidth, m_iPreviewHeight)) * 2);
    m_bCorrectionMapsCleared = true;
}

// Can be null: a batch exposure has only the maps of the mode in which it allocated its buffers.
uint16_t* CExposure::CurrentWeightMap() const
{
    return PreviewMode() ? m_pPreviewWeightMap : m_pWeightMap;
}

int16_t* CExposure::CurrentCorrectionMap() const
{
    return PreviewMode() ? m_pPreviewCorrectionMap : m_pCorrectionMap;
}

QPixmap CExposure::GetWeightmapPixmap(int w, int h) const
{
    const int mapW = CurrentWidth();
    const int mapH = CurrentHeight();
    const bool requested = FitSizeToAspect(w, h, mapW, mapH);
    QImage image;
    {
        const std::lock_guard lock(MP_EngineMutex());
        if (!PrepareRender(w, h)) return QPixmap();
        MP_UI_DrawWeightMapRegion(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w),
                                  static_cast<float>(mapW), static_cast<float>(mapH), 0.0f, 0.0f,
                                  static_cast<float>(mapW), static_cast<float>(mapH), CurrentWeightMap(),
                                  CurrentCorrectionMap(), s_pDisplayBuffer);
        if (!requested) CalcColorStats(w, h);
        image = DisplayBufferImage(w, h);
    }
    return ToPixmap(image);
}

void CExposure::SetPath(const QString& path)
{
    m_sFilePath = path;
    m_sFileName = ExtractFileName(path);
}

// An empty argument keeps the text stored before, so a partial set of GPS values does not erase
// the rest. Only the exact lower-case letters are raised, "n" to "N" for example; other references
// are stored as given.
void CExposure::SetGpsTexts(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                            const QString& longitude)
{
    const auto reference = [](const QString& text, const char* lower, const char* upper)
    { return text == QLatin1String(lower) ? QString::fromLatin1(upper) : text; };
    if (!latitudeRef.isEmpty()) m_sGpsLatitudeRef = reference(reference(latitudeRef, "n", "N"), "s", "S");
    if (!longitudeRef.isEmpty()) m_sGpsLongitudeRef = reference(reference(longitudeRef, "w", "W"), "e", "E");
    if (!latitude.isEmpty()) m_sGpsLatitude = latitude;
    if (!longitude.isEmpty()) m_sGpsLongitude = longitude;
}

// ---- CExposureBatch ----

bool CExposureBatch::AllocateBuffers()
{
    const bool preview = PreviewMode();
    const int64_t pixels = preview ? Pixels(m_iPreviewWidth, m_iPreviewHeight) : Pixels(m_iWidth, m_iHeight);
    // References to the member pointers, so the allocations below land in the pair of maps for the
    // current mode and the other pair stays untouched.
    uint16_t*& weights = preview ? m_pPreviewWeightMap : m_pWeightMap;
    int16_t*& corrections = preview ? m_pPreviewCorrectionMap : m_pCorrectionMap;
    weights = NewBlock<uint16_t>(pixels);
    if (weights && !corrections) corrections = NewBlock<int16_t>(pixels);
    if (!weights || !corrections)
    {
        ShowOutOfMemory();
        return false;
    }
    // Goes straight to IExposure, since CExposure's version would allocate the maps of both modes.
    return IExposure::AllocateBuffers();
}

// Unlike CExposure's version this one ignores the cleared flag: it zeroes on every call, and the
// weights as well.
void CExposureBatch::ClearCorrectionMaps()
{
    const bool preview = PreviewMode();
    const size_t pixels = static_cast<size_t>(preview ? Pixels(m_iPreviewWidth, m_iPreviewHeight)
                                                      : Pixels(m_iWidth, m_iHeight));
    if (uint16_t* weights = CurrentWeightMap()) std::memset(weights, 0, pixels * 2);
    if (int16_t* corrections = CurrentCorrectionMap()) std::memset(corrections, 0, pixels * 2);
}

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap || !CanConvertFiBitmapToRGB48(bitmap)) return false;
    SetPath(path);
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    // Exactly 12,000,000 pixels, such as 4000 × 3000, still pass; 4001 × 3000 is refused. The
    // sizes are stored only after this test, but the path is already set by then.
    if (static_cast<std::int64_t>(width) * height > kMaxWorkingPixels) return false;
    m_iWidth = width;
    m_iHeight = height;
    // Batch previews hold at most 0.05 megapixels: they only serve the grouping of images.
    float previewW = 0.0f;
    float previewH = 0.0f;
    MP_UI_FitToMegapixels(static_cast<float>(width), static_cast<float>(height), 0.05f, &previewW, &previewH,
                          nullptr);
    m_iPreviewWidth = static_cast<int>(previewW);
    m_iPreviewHeight = static_cast<int>(previewH);
    return true;
}

// ---- free functions ----

bool FitSizeToAspect(int& w, int& h, int fullW, int fullH)
{
    const bool requested = w > 0 || h > 0;
    if (w > 0 && w <= fullW && h > 0 && h <= fullH)
    {
        const float fw = static_cast<float>(fullW);
        const float fh = static_cast<float>(fullH);
        if (static_cast<float>(w) / static_cast<float>(h) >= fw / fh)
            w = static_cast<int>(fw * (static_cast<float>(h) / fh));
        else
            h = static_cast<int>(fh * (static_cast<float>(w) / fw));
    }
    else
    {
        w = fullW;
        h = fullH;
    }
    return requested;
}

// Draws the whole source at exactly w × h, apart from the engine's size limit; the caller fits the
// aspect beforehand.
QPixmap RenderRGB48ToPixmap(const uint16_t* src, int srcW, int srcH, int w, int h, EColourStats stats)
{
    QImage image;
    {
        const std::lock_guard lock(MP_EngineMutex());
        if (!RenderToDisplay(src, srcW, srcH, w, h)) return QPixmap();
        if (stats == eCS_Calculate)
            CalcColorStats(w, h);
        else if (stats == eCS_Clear)
            std::fill_n(s_acColorStats, 3, '.');
        image = DisplayBufferImage(w, h);
    }
    return ToPixmap(image);
}

QPixmap RenderHistogramPixmap(const uint16_t* src, int srcW, int srcH, int w, int h, bool luminance, bool red,
                              bool green, bool blue, bool cumulative)
{
    // A histogram is never drawn larger than its source image, whatever was asked for.
    w = std::min(w, srcW);
    h = std::min(h, srcH);
    QImage image;
    {
        const std::lock_guard lock(MP_EngineMutex());
        if (!PrepareRender(w, h)) return QPixmap();
        MP_UI_DrawHistogram(src, s_pDisplayBuffer, w, srcW, srcH, w, h, luminance, red, green, blue,
                            cumulative, 1);
        // The buffer now holds a chart, not the picture, so the colour statistic is cleared to
        // "...".
        std::fill_n(s_acColorStats, 3, '.');
        image = DisplayBufferImage(w, h);
    }
    return ToPixmap(image);
}

QString ExtractFileName(const QString& path)
{
    // Without a separator lastIndexOf gives -1, and the + 1 turns that into the whole path. The
    // shorter of the two tails follows the last separator of either kind: "a\b/c.jpg" gives
    // "b/c.jpg" and "c.jpg", and the second wins.
    const QString a = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString b = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return a.size() >= b.size() ? b : a;
}

void FitThumbnailSize(int w, int h, int* outW, int* outH)
{
    float fw = static_cast<float>(w);
    float fh = static_cast<float>(h);
    // Pictures at most 160 wide keep their size, however tall they are.
    if (w > 160)
    {
        int steps = 0;
        for (int i = 0; i < 1000000; ++i)
        {
            // Shrinking ends as soon as one side fits, so the other may stay above its limit: 3000
            // × 4000 ends near 160 × 213, and 6000 × 3000 near 240 × 120.
            if (fh <= 120.0f) break;
            fw *= 0.999f;
            fh *= 0.999f;
            ++steps;
            if (fw <= 160.0f) break;
        }
        if (steps > 0)
        {
            // Takes back the last step, leaving the side that stopped the loop just above its
            // limit, so that the cut to int below gives 160 or 120 and not one less.
            fw /= 0.999f;
            fh /= 0.999f;
        }
    }
    if (outW) *outW = static_cast<int>(fw);
    if (outH) *outH = static_cast<int>(fh);
}
