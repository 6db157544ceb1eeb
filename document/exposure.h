#pragma once

// One picture held twice in the engine's RGB48 working format (three interleaved unsigned
// 16-bit samples per pixel, rows packed, top row first): at full size and at preview size.
// The process-wide preview flag chooses which of the two every operation works on.

#include "engine/raw/values.h"

#include <QCoreApplication>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <cstdint>

struct FIBITMAP;

// The most pixels a working image has: larger photos are scaled down as they load, and no edit makes
// one larger. Sizes read from elsewhere (a project) are held against it.
constexpr std::int64_t kMaxWorkingPixels = 12000000;

class IExposure
{
    Q_DECLARE_TR_FUNCTIONS(IExposure)

public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    virtual bool AllocateBuffers();
    virtual void ClearCorrectionMaps() {}

    // FitSizeToAspect against the current mode's size.
    bool FitDisplaySize(int& w, int& h) const;
    QPixmap GetPixmap(int w, int h) const;
    QPixmap GetHistogramPixmap(int w, int h, bool luminance, bool red, bool green, bool blue,
                               bool cumulative) const;
    void FreeFullBufferInPreviewMode();
    static void ShowOutOfMemory();

    // The current mode's size and image: the preview copy in preview mode, else the full one.
    int CurrentWidth() const;
    int CurrentHeight() const;
    uint16_t* CurrentImage() const;

    static int InstanceCount();
    // The colour statistic of the last full-view render (three characters).
    static QString ColorStats();
    // Frees the display buffer and allocates it again for width × height pixels (the series'
    // resize); false when the allocation fails.
    static bool ReallocateDisplayBuffer(int width, int height);

    int m_iWidth = -1;
    int m_iHeight = -1;
    uint16_t* m_pImage = nullptr;
    int m_iPreviewWidth = -1;
    int m_iPreviewHeight = -1;
    uint16_t* m_pPreviewImage = nullptr;
};

class CExposure : public IExposure
{
    // Its texts keep the base's context; named here so that lupdate files them there too.
    Q_DECLARE_TR_FUNCTIONS(IExposure)

public:
    CExposure() = default;
    ~CExposure() override;

    bool AllocateBuffers() override;
    void ClearCorrectionMaps() override;

    // Takes the path and the sizes of a loaded bitmap; false (with a message) for a missing bitmap,
    // one that cannot be converted or one of more than 12 megapixels. Never releases the bitmap.
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    // Allocates the buffers and prepares the image from the bitmap, which it releases.
    virtual bool Prepare(FIBITMAP* bitmap, float exposureValue);
    // Converts the bitmap (and releases it) and runs the preparation the RAW development settings
    // ask for. exposureValue is the camera preview's luminance or -1.
    virtual bool PrepareImage(FIBITMAP*& bitmap, float exposureValue);
    bool Reload();
    void SetExposureValue(float value);
    bool ReExpose(CExposure* source, float exposureValue);
    void BalanceShadowLight(float amount);
    void OptimizeRAWLuminance(float previewLuminance);

    QString GetFileName() const { return m_sFileName; }
    QString GetFilePath() const { return m_sFilePath; }
    QString GetCameraMake() const { return m_sMake; }
    void SetPath(const QString& path);
    void SetExposureTimeText(const QString& text) { m_sExposureTime = text; }
    void SetGpsTexts(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                     const QString& longitude);
    QPixmap GetWeightmapPixmap(int w, int h) const;

    // Geometry of both sizes, run inside worker jobs. Buffers that do not exist (the full image of a
    // preview-only exposure, the maps of the other mode of a batch exposure) are skipped; the weight
    // maps are not transformed.
    // Keeps the pixels left <= x < right, top <= y < bottom. False, with nothing changed, for a
    // rectangle that is not inside the image or when the larger preview buffers cannot be allocated.
    bool Crop(int left, int top, int right, int bottom, bool rebuildPreview);
    // Each leaves the exposure unchanged and answers false when its scratch copy cannot be allocated.
    bool Mirror();
    bool Flip();
    bool RotateLeft();
    bool RotateRight();
    // The preview size for the preview-megapixel setting with new preview buffers (contents undefined,
    // the correction map zeroed); false, with the old buffers and size kept, when one cannot be allocated.
    bool ResizePreview();
    // Scales the whole full image and correction map into the preview ones; the engine result code of
    // the image scaling.
    int RebuildPreview();

    // EXIF information, read from the file once on first request.
    void GetExif(QMap<int, QString>& text, QMap<int, QString>& html);
    void LoadExif();
    void ReadExifTables(FIBITMAP* bitmap);
    void ReadExifModel(FIBITMAP* bitmap, const QString& title, int model);
    // Make and Model from the TIFF tags of a RAW file whose preview carried no EXIF.
    void ReadRawCameraTags();
    // Decimal degrees of the GPS texts ("%.8f"), empty without a position.
    QString GetGpsLatitude() const;
    QString GetGpsLongitude() const;

    QString m_sFilePath;
    QString m_sFileName;
    // The picture's size in its file, before loading scaled it into the working limits; -1 unknown.
    // The filter plug-in takes its result back only at this size.
    int m_iFileWidth = -1;
    int m_iFileHeight = -1;
    QMap<int, QString> m_mapExifText;
    QMap<int, QString> m_mapExifHtml;
    bool m_bExifLoaded = false;
    // The file's EXIF block was damaged and left out when it was read (set with the tables).
    bool m_bExifDropped = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    // Seconds since 1980-01-01 00:00:00, -1 when unknown. 64 bits: dates up to 2054 are valid.
    int64_t m_iCaptureTime = -1;
    int m_iIso = -1;
    int m_iDpiX = 0;
    int m_iDpiY = 0;
    QString m_sMake;
    QString m_sModel;
    QString m_sFNumber;
    float m_fExposureTime = 0.0f;
    QString m_sExposureTime;
    QString m_sGpsLatitudeRef;
    QString m_sGpsLongitudeRef;
    QString m_sGpsLatitude;
    QString m_sGpsLongitude;
    QString m_sDateTime;
    QString m_sDateTimeOriginal;
    QString m_sFocalLength;
    uint16_t* m_pWeightMap = nullptr;
    int16_t* m_pCorrectionMap = nullptr;
    uint16_t* m_pPreviewWeightMap = nullptr;
    int16_t* m_pPreviewCorrectionMap = nullptr;
    bool m_bCorrectionMapsCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreviewMode = false;

    uint16_t* CurrentWeightMap() const;
    int16_t* CurrentCorrectionMap() const;

    // The RAW development. Every development starts from the picture as it was before the first
    // one, never from the one before: that picture is kept beside the developed one, follows the
    // geometry, and goes when the picture gets a new source (a reload, the look copied over it).
    // Keeps the undeveloped picture unless it is kept already; false when there is no memory.
    bool KeepUndeveloped();
    void DropUndeveloped();
    // The picture the next development starts from: the kept one, or the full image itself.
    const uint16_t* UndevelopedImage() const { return m_pUndevelopedImage ? m_pUndevelopedImage : m_pImage; }
    // The same at preview size, scaled from the kept picture when first asked for after a change.
    const uint16_t* UndevelopedPreview();
    // The RAW module's settings of the development in force; null while undeveloped.
    const SRawValueBlock* RawDevelopment() const { return m_bRawDeveloped ? &m_rawDevelopment : nullptr; }
    void SetRawDevelopment(const SRawValueBlock& values);

    uint16_t* m_pUndevelopedImage = nullptr;
    uint16_t* m_pUndevelopedPreview = nullptr;

private:
    SRawValueBlock m_rawDevelopment;
    bool m_bRawDeveloped = false;
};

// The exposure that batch processing creates: it keeps only the maps of the current mode and a
// tiny preview, and refuses unsuitable images without a message.
class CExposureBatch : public CExposure
{
public:
    CExposureBatch() = default;
    ~CExposureBatch() override = default;

    bool AllocateBuffers() override;
    void ClearCorrectionMaps() override;
    // As CExposure::Load, without messages and with a tiny preview.
    bool Load(const QString& path, FIBITMAP* bitmap) override;
};

// True when a size was requested (w > 0 or h > 0); w and h become the size to render.
bool FitSizeToAspect(int& w, int& h, int fullW, int fullH);
// What a render does to the exposure model's colour statistic: leave it, take it from the drawn
// pixels, or clear it to "...".
enum EColourStats
{
    eCS_Keep = 0,
    eCS_Calculate,
    eCS_Clear
};
QPixmap RenderRGB48ToPixmap(const uint16_t* src, int srcW, int srcH, int w, int h,
                            EColourStats stats = eCS_Keep);
QPixmap RenderHistogramPixmap(const uint16_t* src, int srcW, int srcH, int w, int h, bool luminance, bool red,
                              bool green, bool blue, bool cumulative);
// The part of the path after its last separator, "/" or "\".
QString ExtractFileName(const QString& path);
// Thumbnail size of the RAW module's image labels: about 160 × 120, aspect kept.
void FitThumbnailSize(int w, int h, int* outW, int* outH);
// Reads the capture time of the EXIF "DateTime" into the exposure (-1 when unknown).
void ReadExifDateTime(CExposure* exposure, FIBITMAP* bitmap);
// The shutter-speed denominator snapped to the nearest standard value.
int SnapShutterDenominator(int n);
