#pragma once

#include "document/exposure.h"
#include "document/rawadjust.h"
#include "document/rawdevelopment.h"
#include "document/seriesproject.h"
#include "engine/hdr/merge.h"
#include "engine/raw/values.h"
#include "services/iproject.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <vector>

// Working limits of an opened image: the size an image of width × height pixels gets for a scale
// percentage (area) and an extra linear factor (ignored when not positive). Small images are scaled up
// until the smaller side is 500, large ones down in 0.995 steps to at most 12 megapixels; a fixed
// size (both positive) wins over both.
void WorkingLimitSize(int width, int height, int scalePercent, float factor, int fixedWidth, int fixedHeight,
                      int* newWidth, int* newHeight);

// The bitmap scaled to its working size with the filter of the index (0 box, 1 bilinear, 2 B-spline,
// 3 bicubic, 4 Catmull-Rom, 5 Lanczos, others bilinear). The source is released and the scaled copy
// (with the source's metadata) returned; when scaling fails or is not needed, the source is returned.
FIBITMAP* RescaleToWorkingLimits(FIBITMAP* bitmap, float factor, int fixedWidth, int fixedHeight,
                                 int scalePercent, int filterIndex);

// The state from which the series' working image was last computed; one entry per allowed image.
struct SHDRStateSnapshot
{
    static constexpr int kMaxImages = 1;
    static constexpr int kParams = 11 * 256;

    const CExposure* exposure[kMaxImages] = {};
    float averageLuminance[kMaxImages] = {};
    float globalWeight[kMaxImages] = {};
    bool active[kMaxImages] = {};
    bool master[kMaxImages] = {};
    bool synthetic[kMaxImages] = {};
    float exposureValue[kMaxImages] = {};
    QString state;
    std::array<float, kParams> params = {};

    void Clear() { *this = SHDRStateSnapshot(); }
    void Store(const std::vector<CExposure*>& exposures, const QString& stateText, const float* hdrParams);
    // True when every recorded value equals the current one exactly (the exposure count is not compared).
    bool Matches(const std::vector<CExposure*>& exposures, const QString& stateText,
                 const float* hdrParams) const;
    // Not Matches(); clears the snapshot afterwards when reset is set.
    bool IsChanged(const std::vector<CExposure*>& exposures, const QString& stateText, const float* hdrParams,
                   bool reset);
};

// One file to be loaded: its path, the loaded bitmap (null until loaded or when loading failed) and
// the luminance of a RAW file's camera preview (0..1, -1 when there is none).
struct SExp
{
    SExp() = default;
    SExp(const QString& path, FIBITMAP* bitmap, float exposureValue)
        : m_sPath(path), m_pBitmap(bitmap), m_fExposureValue(exposureValue)
    {
    }
    QString m_sPath;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fExposureValue = -1.0f;
    // The bitmap's size as the file gave it, before the working limits; -1 unknown.
    int m_iFileWidth = -1;
    int m_iFileHeight = -1;
};
using VecSExp = QVector<SExp>;

// The image document: the exposures that make up the picture being edited, the master among them,
// and the series' working image (the IExposure buffers) computed from them by CalcHDR. The series
// holds at most one image.
class CExposureSeries : public IExposure, public IProject, public ISeriesProjectTarget
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)

public:
    static constexpr int kMaxImages = SHDRStateSnapshot::kMaxImages;
    static constexpr int kMinImageSize = 500;
    static constexpr std::int64_t kScratchBufferBytes = 120000000;

    CExposureSeries();
    // A batch run's own series: neither a project participant nor the current series, so a worker
    // thread may make and delete it.
    explicit CExposureSeries(SNoParticipant);
    ~CExposureSeries() override;

    void LoadExposures(VecSExp& list);
    // The bitmap scaled into the working limits with the RAW development window's scale and filter;
    // a fixed width and height (both positive) win. Releases the source when it returns a new one.
    FIBITMAP* Rescale(FIBITMAP* bitmap, float factor, int width, int height);
    // True when the series is full afterwards. The entry's bitmap is taken over in every case.
    bool AddImage(SExp* entry);
    void UpdateMaster();
    void SortByLuminance();
    void SwapExposures(int i, int j);
    // Unless force is set the master stays. A removed master is never left behind as m_pMaster.
    void RemoveExposure(CExposure* exposure, bool deleteIt, bool force);
    void DeleteExposure(CExposure* exposure, bool deleteIt, bool force);
    bool SyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool recalculate);
    void UpdateSyntheticExposures() override;

    // The current mode's buffers of exposure i (clamped to the series; null for an empty series).
    std::uint16_t* GetExposureBuffer(int i) const;
    std::uint16_t* GetWeightMap(int i) const;
    std::int16_t* GetCorrectionMap(int i) const;
    QString GetExposureFileName(int i) const;
    int GetActiveCount() const;
    CExposure* GetMaster() const { return m_pMaster; }
    int GetCount() const { return static_cast<int>(m_vecExposures.size()); }
    CExposure* GetExposure(int i) const;

    QString GetHDRStateText() const { return m_sHDRState; }
    void StoreHDRState();
    bool CompareHDRState() const;
    bool IsHDRStateChanged(bool reset);
    void ReleaseScratchBuffer();
    void CalcGlobalHDRWeights(int preset);

    // The merge record of the working image's exposure at the current mode's size (zero-filled;
    // without an active exposure it holds only the size, the sigmoid value and the bitmap).
    SHDRMergeData MergeData(FIBITMAP* bitmap, float sigmoid) const;

    // The working image: true when it was computed, false when nothing had changed and when it
    // cannot be computed (no active exposure, no memory); then the document stays as it was.
    bool CalcHDR(bool force, bool second);

    // Geometry of every exposure and of the series; 0 on success. Resize refuses a rectangle that
    // is empty or not inside the image with MP_NORESOLUTION and, when the series' buffers cannot be
    // allocated at the new size, changes nothing and answers MP_OUTOFMEMORY. An exposure that cannot
    // be cropped or turned for want of memory stays as it was, and so do the series' sizes: the
    // operation reports the shortage and answers MP_OUTOFMEMORY.
    int Resize(int left, int top, int right, int bottom, bool rebuildPreview);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();
    void ResizePreviewBuffers();
    void RebuildPreviews();

    // Registers every ordinary exposure (or only `exposure`) onto the master with the switched-on
    // passes; the detail passes run from iteration fineStart on. Radius and accuracy are 0..1,
    // interpolation the index 0..6 of the resampling kind; the last flag is not used. Brightness
    // changes made for the comparison are undone, and the previews are rebuilt.
    void Align(int fineStart, bool shift, bool rotate, bool zoom, bool detail, bool micro, float radius,
               float accuracy, bool autoCrop, int interpolation, bool repeated, CExposure* exposure,
               bool flag);
    // Adds negative correction where an exposure shows what the master does not (strength 0..1).
    void DeGhost(float strength);
    void ClearDeGhostMaps();

    // Alignment, latitude optimisation and de-ghosting as the RAW development window asks, after a
    // series was loaded (no exposure) or a synthetic exposure was made (that exposure). The flag is
    // handed on to Align.
    void PrepareSeries(CExposure* exposure, bool loading);
    // Spreads the midtone-weighted luminance of the real exposures evenly between the darkest and the
    // brightest one; with at most two measured exposures it only measures.
    void OptimizeLatitude();
    // Runs the RAW development on every real exposure (not synthetic, dark or flat), each from its
    // picture as it was before the first development, rebuilds their previews, then the selective
    // painter's masks and the synthetic exposures.
    void DevelopRAW(RawModuleDataPtr data);
    // The settings of the RAW development in force (the master's, else the first developed
    // exposure's); null when the series' pictures are undeveloped.
    const SRawValueBlock* RawDevelopmentInForce() const;
    // The RAW development of one RGB48 image (source may be destination); the series' full size
    // scales the size-bound steps. progressJob -1 reports to no step.
    void CalcRAWAdjustOnBuffer(SRawValueBlock values, int width, int height, const std::uint16_t* source,
                               std::uint16_t* destination, int progressJob, float progressOffset,
                               float progressScale, float progressDivisor);
    // The lens geometry on one buffer: mode 1 a 16-bit mask with an RGB48 work buffer of its size,
    // any other mode an RGB48 picture that is its own work buffer.
    void CalcRAWGeometryOnMask(SRawValueBlock values, int width, int height, std::uint16_t* buffer,
                               std::uint16_t* workBuffer, int mode);
    // Moves every occupied mask and composite picture of the selective painter through the lens
    // geometry when it is needed; progress 0.7 to 0.9 of step 22.
    void CalcRAWAdjustSelectivePainterMasks(SRawValueBlock values);
    static bool IsRAWGeometryNeeded(const SRawValueBlock& values);
    // True when both give the same lens geometry (the distortion values and the automatic fit).
    static bool SameRAWGeometry(const SRawValueBlock& a, const SRawValueBlock& b);

    // IProject. Saving throws Helper::CExceptionIOFailure when the series' data was not written.
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;
    // Removes the data files the last save wrote.
    void RevertSave(const QString& dataFolder) override;

    // ISeriesProjectTarget
    int ExposureCount() const override { return GetCount(); }
    CExposure* ExposureAt(int index) const override { return GetExposure(index); }
    void AppendExposure(CExposure* exposure) override;
    void DeleteExposures() override;
    void SetMaster(CExposure* exposure) override;
    void GetSize(int& width, int& height, int& previewWidth, int& previewHeight) const override;
    void SetSize(int width, int height, int previewWidth, int previewHeight) override;
    void RebuildPreview(CExposure* exposure) override;

    bool m_bNew = true;
    QVector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_sHDRState;
    float m_afHDRParams[11][256] = {};
    std::uint8_t* m_pScratchBuffer = nullptr;
    unsigned int m_iScratchUseCount = 0;
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    std::uint16_t* m_pDepthMap = nullptr;
    SHDRStateSnapshot m_HDRStateSnapshot;

private:
    // The data file set the last save wrote (-1: none), which a save that is not committed removes.
    int m_iSavedDataSet = -1;
    std::vector<CExposure*> ExposureList() const;
    bool TakeScratchBuffer();
    // The exposure the working image is copied from (see CalcHDR); null without an active one.
    CExposure* WorkingSource() const;
    // Allocates whichever working-image buffer is missing at the series' sizes; false (nothing
    // changed) when memory is short.
    bool EnsureWorkingBuffers(bool full);
    // Runs one job of the kind for every exposure, with up to `parallel` at a time.
    // True when every exposure's job succeeded.
    bool RunExposureJobs(int kind, int parallel);
    int RunTurn(int kind, const char* name, bool swapSizes);
};

// What PrepareSeries does for the RAW development window's values.
struct SSeriesPreparation
{
    bool align = false;    // alignment group on and at least one pass switch on
    float radius = 0.0f;   // remapped search radius
    float accuracy = 0.0f; // remapped accuracy
    bool optimizeLatitude = false;
    bool updateSynthetic = false;
    bool deGhost = false;
};
SSeriesPreparation PlanSeriesPreparation(const SRawDevelopmentValues& raw, bool exposureGiven);
// A relative slider value v as the alignment reads it: v * 0.6 + 0.2 below 0.5, else v.
float AlignmentSliderValue(float v);

// The latitude of the measured luminances: the darkest and brightest, pushed apart (lo^(1/0.6),
// hi^0.6) when they are less than 0.1 apart.
struct SLatitude
{
    float lo = 1.0f;
    float hi = 0.0f;
    bool widened = false;
};
SLatitude MeasureLatitude(const std::vector<float>& luminances);
// The target of the k-th of count exposures: lo + (hi - lo) (k / (count - 1))^exponent.
float LatitudeTarget(const SLatitude& latitude, int k, int count, float exponent);

// The brightness an exposure of average luminance L is given while it is aligned: (1 - L)² for
// L <= 0.02 or L >= 0.98, else -1 (it stays as it is).
float AlignmentReExposureTarget(float luminance);
// Widens the crop rectangle of an alignment by a pixel on each side per step until it is at least
// 500 × 500 (clamped to the image, at most 1000 steps); answers the steps taken.
int WidenCropRectangle(int& left, int& top, int& right, int& bottom, int width, int height);

// The newest series, set by its constructor and cleared by its destructor.
extern CExposureSeries* g_pCurrentExposureSeries;

// File name order ignoring case.
bool CaseInsensitiveLessThan(const QString& a, const QString& b);
bool CaseInsensitiveGreaterThan(const QString& a, const QString& b);
