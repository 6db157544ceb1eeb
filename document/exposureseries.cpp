/*
 * Keeps the exposures of one picture, chooses the master among them by average luminance, and
 * triggers the merged working image through CalcHDR. Loading runs the files through CImageLoader,
 * scales each bitmap to the working limits, hands it to AddImage, then picks the master, sorts,
 * prepares and merges. The series owns its exposures by raw pointer, and m_pMaster points at one
 * of them, so removal and deletion have to keep the two in step. A counted scratch buffer is
 * shared between operations, and a snapshot of the exposures and merge parameters tells whether
 * the working image is out of date.
 */
#include "document/exposureseries.h"

#include "document/datafiles.h"
#include "document/exposure.h"
#include "document/globalweights.h"
#include "document/imagefile.h"
#include "document/rawdevelopment.h"
#include "document/seriesmainwindow.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "helper/exceptions.h"
#include "services/programsettings.h"
#include "services/progress.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

namespace
{
// The working size before truncation: whether an image needs scaling at all is judged on it.
void WorkingLimitSizeF(int width, int height, int scalePercent, float factor, int fixedWidth, int fixedHeight,
                       float* newWidth, float* newHeight)
{
    // The percentage means area, so its square root scales each side.
    float s = std::sqrt(static_cast<float>(scalePercent) * 0.01f);
    if (factor > 0.0f) s *= factor;
    // Cutting to a whole percent comes before the sizes are worked out: 50 percent gives 0.7071,
    // so 70, and 6000 × 4000 becomes 4200 × 2800.
    const auto pct = static_cast<unsigned>(std::max(0, static_cast<int>(s * 100.0f)));
    float w = static_cast<float>(std::max(1u, static_cast<unsigned>(std::max(0, width)) * pct / 100u));
    float h = static_cast<float>(std::max(1u, static_cast<unsigned>(std::max(0, height)) * pct / 100u));
    // The quarter pixel above 500 keeps the later truncation from landing on 499. 400 × 300 gives
    // d = 0.5997 and becomes about 667 × 500.25, which truncates to 667 × 500.
    if (w < 500.25f || h < 500.25f)
    {
        const float d = std::min(w / 500.25f, h / 500.25f);
        w /= d;
        h /= d;
    }
    // Each step cuts the area by about 1 percent, so a reduced image ends between roughly 11.88
    // and 12 megapixels. This runs after the enlargement and wins over it: a very long, narrow
    // image can end with its short side below 500 again.
    while (w * h / 1000000.0f > 12.0f)
    {
        w *= 0.995f;
        h *= 0.995f;
    }
    // A fixed size replaces everything worked out so far, including the aspect ratio and both
    // limits.
    if (fixedWidth > 0 && fixedHeight > 0)
    {
        w = static_cast<float>(fixedWidth);
        h = static_cast<float>(fixedHeight);
    }
    *newWidth = w;
    *newHeight = h;
}
} // namespace

void WorkingLimitSize(int width, int height, int scalePercent, float factor, int fixedWidth, int fixedHeight,
                      int* newWidth, int* newHeight)
{
    float w = 0.0f, h = 0.0f;
    WorkingLimitSizeF(width, height, scalePercent, factor, fixedWidth, fixedHeight, &w, &h);
    *newWidth = static_cast<int>(w);
    *newHeight = static_cast<int>(h);
}

FIBITMAP* RescaleToWorkingLimits(FIBITMAP* bitmap, float factor, int fixedWidth, int fixedHeight,
                                 int scalePercent, int filterIndex)
{
    // Null passes straight through, so a caller can hand on a failed bitmap without testing it
    // first.
    if (!bitmap) return bitmap;
    static const FREE_IMAGE_FILTER filters[] = {FILTER_BOX,     FILTER_BILINEAR,   FILTER_BSPLINE,
                                                FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    const FREE_IMAGE_FILTER filter =
        filterIndex >= 0 && filterIndex < 6 ? filters[filterIndex] : FILTER_BILINEAR;
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
    float fw = 0.0f, fh = 0.0f;
    // The untruncated size matters for the test below: 500 × 700 yields about 500.25 × 700.35,
    // less than a pixel off on both sides, and is left alone, while 500 × 3000 yields a height of
    // 3001.5 and is resampled.
    WorkingLimitSizeF(w, h, scalePercent, factor, fixedWidth, fixedHeight, &fw, &fh);
    // Less than a pixel off on both sides is no reason to resample.
    if (std::fabs(static_cast<float>(w) - fw) < 1.0f && std::fabs(static_cast<float>(h) - fh) < 1.0f)
        return bitmap;
    const int nw = static_cast<int>(fw);
    const int nh = static_cast<int>(fh);
    const double start = MP_GetTimerCount();
    std::printf("ReScaling Image: %d,%d -> %d,%d\n", w, h, nw, nh);
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, nw, nh, filter);
    // On failure the source stays loaded and is returned at its old size, so the caller owns
    // exactly one bitmap either way.
    if (scaled)
    {
        std::printf("Clone Metadata\n");
        // The metadata has to be copied while the source is still loaded, which is why the unload
        // comes last.
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedMs(start));
    return bitmap;
}

// Records the exposure's address as its identity together with the values that affect the merge.
// With an empty list the exposure slots keep what they held before, and just the text and the
// parameters are replaced.
void SHDRStateSnapshot::Store(const std::vector<CExposure*>& exposures, const QString& stateText,
                              const float* hdrParams)
{
    const int n = std::min<int>(kMaxImages, static_cast<int>(exposures.size()));
    for (int i = 0; i < n; ++i)
    {
        const CExposure* e = exposures[i];
        exposure[i] = e;
        averageLuminance[i] = e->m_fAvgLuminance;
        globalWeight[i] = e->m_fGlobalWeight;
        active[i] = e->m_bActive;
        master[i] = e->m_bMaster;
        synthetic[i] = e->m_bSynthetic;
        exposureValue[i] = e->m_fExposureValue;
    }
    state = stateText;
    // The caller must supply kParams floats, 11 × 256 = 2816, in one contiguous run.
    std::copy(hdrParams, hdrParams + kParams, params.begin());
}

// The stored address is compared but not dereferenced, so an exposure deleted since Store does no
// harm here. Floats are compared without tolerance, so the smallest change counts. An empty list
// compares just the text and the parameters.
bool SHDRStateSnapshot::Matches(const std::vector<CExposure*>& exposures, const QString& stateText,
                                const float* hdrParams) const
{
    const int n = std::min<int>(kMaxImages, static_cast<int>(exposures.size()));
    for (int i = 0; i < n; ++i)
    {
        const CExposure* e = exposures[i];
        if (exposure[i] != e || averageLuminance[i] != e->m_fAvgLuminance ||
            globalWeight[i] != e->m_fGlobalWeight || active[i] != e->m_bActive || master[i] != e->m_bMaster ||
            synthetic[i] != e->m_bSynthetic || exposureValue[i] != e->m_fExposureValue)
            return false;
    }
    return state == stateText && std::equal(params.begin(), params.end(), hdrParams);
}

bool SHDRStateSnapshot::IsChanged(const std::vector<CExposure*>& exposures, const QString& stateText,
                                  const float* hdrParams, bool reset)
{
    const bool changed = !Matches(exposures, stateText, hdrParams);
    // The comparison must be finished before this. A cleared snapshot holds a null exposure, so
    // the next check of a series with an image reports a change.
    if (reset) Clear();
    return changed;
}

// ---- CExposureSeries ----

CExposureSeries* g_pCurrentExposureSeries = nullptr;

namespace
{
bool Verbose()
{
    return MP_UI_GetVerbose() != 0;
}

// The full series' line names the photos it left out.
QString FullSeriesMessage(const QStringList& leftOut)
{
    return QCoreApplication::translate(
               "CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht. Nicht geladen: %1")
        .arg(leftOut.join(QStringLiteral(", ")));
}
} // namespace

// The newest participant becomes the current series, replacing an earlier one without deleting it.
CExposureSeries::CExposureSeries()
{
    m_vecExposures.reserve(kMaxImages);
    g_pCurrentExposureSeries = this;
}

// Leaves the global pointer alone, so the document being edited stays current while a batch series
// exists.
CExposureSeries::CExposureSeries(SNoParticipant) : IProject(SNoParticipant{})
{
    m_vecExposures.reserve(kMaxImages);
}

CExposureSeries::~CExposureSeries()
{
    DeleteExposures();
    delete[] m_pDepthMap;
    m_pDepthMap = nullptr;
    // A newer series may have taken over the global pointer in the meantime; it is cleared only if
    // it still points here.
    if (IsParticipant() && g_pCurrentExposureSeries == this) g_pCurrentExposureSeries = nullptr;
}

// Copies the pointers, not the exposures, into the container type that the snapshot and the weight
// calculation take. Ownership stays with the series.
std::vector<CExposure*> CExposureSeries::ExposureList() const
{
    return std::vector<CExposure*>(m_vecExposures.begin(), m_vecExposures.end());
}

// An index out of range gives the nearest exposure instead of null: with one image, both -1 and 5
// give exposure 0. Callers therefore can't use the result to test whether an index is valid.
CExposure* CExposureSeries::GetExposure(int i) const
{
    if (m_vecExposures.isEmpty()) return nullptr;
    return m_vecExposures[std::clamp(i, 0, static_cast<int>(m_vecExposures.size()) - 1)];
}

std::uint16_t* CExposureSeries::GetExposureBuffer(int i) const
{
    const CExposure* e = GetExposure(i);
    return e ? e->CurrentImage() : nullptr;
}

std::uint16_t* CExposureSeries::GetWeightMap(int i) const
{
    const CExposure* e = GetExposure(i);
    return e ? e->CurrentWeightMap() : nullptr;
}

std::int16_t* CExposureSeries::GetCorrectionMap(int i) const
{
    const CExposure* e = GetExposure(i);
    return e ? e->CurrentCorrectionMap() : nullptr;
}

QString CExposureSeries::GetExposureFileName(int i) const
{
    const CExposure* e = GetExposure(i);
    return e ? e->GetFileName() : QString();
}

int CExposureSeries::GetActiveCount() const
{
    return static_cast<int>(std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                                          [](const CExposure* e) { return e->m_bActive; }));
}

// Allocates on first use and counts the users, so nested operations share one buffer. Each
// successful call needs one ReleaseScratchBuffer; after false the caller has nothing to give back.
bool CExposureSeries::TakeScratchBuffer()
{
    if (!m_pScratchBuffer) m_pScratchBuffer = new (std::nothrow) std::uint8_t[kScratchBufferBytes];
    // Counted even when the allocation failed, because the failure path undoes it through
    // ReleaseScratchBuffer.
    ++m_iScratchUseCount;
    if (m_pScratchBuffer) return true;
    SeriesProgressText(2, IExposure::tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
    ReleaseScratchBuffer();
    return false;
}

void CExposureSeries::ReleaseScratchBuffer()
{
    // The count is unsigned; without this test a surplus release would wrap it round and the
    // buffer would not be freed.
    if (m_iScratchUseCount > 0) --m_iScratchUseCount;
    if (m_iScratchUseCount == 0)
    {
        delete[] m_pScratchBuffer;
        m_pScratchBuffer = nullptr;
    }
}

FIBITMAP* CExposureSeries::Rescale(FIBITMAP* bitmap, float factor, int width, int height)
{
    const SRawDevelopmentValues raw = RawDevelopmentValues();
    // In filter mode the window's scale percentage is ignored and the picture keeps its size,
    // apart from the working limits.
    const int percent = SeriesMainWindow().isFilterMode() ? 100 : static_cast<int>(raw.scalePercent);
    return RescaleToWorkingLimits(bitmap, factor, width, height, percent, raw.scaleFilter);
}

// Loads the files first, then prepares them one by one until AddImage reports a full series.
// Bitmaps behind that point are released here, since no exposure takes them over. The master, the
// sort order and the merge are brought up to date once at the end rather than per image.
void CExposureSeries::LoadExposures(VecSExp& list)
{
    AddProgressStep(1, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!TakeScratchBuffer()) return;

    CImageLoader loader;
    for (const SExp& entry : std::as_const(list))
        if (!entry.m_sPath.isEmpty()) loader.AddFile(entry.m_sPath, true);
    loader.Run();

    AddProgressStep(2, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));

    const int before = GetCount();
    const int entries = static_cast<int>(list.size());
    int fixedWidth = -1;
    int fixedHeight = -1;
    int next = 0; // the loader's next bitmap
    bool full = false;
    int notTaken = 0;    // photos left out because the series was full
    QStringList leftOut; // their names, but for one that AddImage named itself
    int n = 0;
    for (SExp& entry : list)
    {
        ++n;
        if (entry.m_sPath.isEmpty()) continue;
        FIBITMAP* bitmap = loader.m_vecBitmaps.value(next, nullptr);
        const float value = loader.m_vecPreviewLuminances.value(next, -1.0f);
        // The loader was given just the entries with a path, so its index advances for those
        // alone, and also for a file that failed. Moving this below the null test would pair later
        // entries with the wrong bitmap.
        ++next;
        // A file the loader could not read has said why; it is not prepared.
        if (!bitmap) continue;
        SeriesProgressMessage(
            2, ExtractFileName(entry.m_sPath) + QStringLiteral(": ") + tr("Bild wird vorbereitet"), 0,
            static_cast<float>(n) / static_cast<float>(entries));
        const int w = bitmap ? static_cast<int>(FreeImage_GetWidth(bitmap)) : 0;
        const int h = bitmap ? static_cast<int>(FreeImage_GetHeight(bitmap)) : 0;
        const bool fixed = fixedWidth > 0 && fixedHeight > 0;
        // Ratio of the fixed area to this image's area. With 4200 × 2800 fixed, a 4000 × 3000
        // image gives 11.76 / 12 = 0.98.
        const float q = fixed && w > 0 && h > 0
                            ? static_cast<float>(fixedWidth) * static_cast<float>(fixedHeight) /
                                  (static_cast<float>(w) * static_cast<float>(h))
                            : 1.0f;
        const float af =
            fixed ? static_cast<float>(fixedWidth) / static_cast<float>(std::max(1, fixedHeight)) : 1.0f;
        const float aa = fixed ? static_cast<float>(w) / static_cast<float>(std::max(1, h)) : 1.0f;
        if (Verbose())
        {
            std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", fixedWidth, fixedHeight, w, h);
            std::printf("  Quotient: %f -> Scale: %d -> Aspect fixed: %f - Actual: %f\n", q, -1, af, aa);
        }
        // An image of similar area and shape is forced to the exact fixed size, because AddImage
        // refuses one that differs from the series. In the example the aspects 1.5 and 1.33 differ
        // by 0.17, so the image is stretched to 4200 × 2800.
        if (fixed && q >= 0.5f && q <= 2.0f && std::fabs(af - aa) < 0.25f)
            bitmap = Rescale(bitmap, -1.0f, fixedWidth, fixedHeight);
        else
            bitmap = Rescale(bitmap, -1.0f, -1, -1);
        // The size is read after scaling, so later images are matched to the working size and not
        // to the file's size.
        if (bitmap && !fixed)
        {
            fixedWidth = static_cast<int>(FreeImage_GetWidth(bitmap));
            fixedHeight = static_cast<int>(FreeImage_GetHeight(bitmap));
        }
        entry.m_pBitmap = bitmap;
        entry.m_fExposureValue = value;
        entry.m_iFileWidth = w > 0 ? w : -1;
        entry.m_iFileHeight = h > 0 ? h : -1;
        // Has to be read before the call: AddImage answers true both when it filled the last place
        // and when it turned the image away because none was left.
        const bool refused = GetCount() == kMaxImages;
        if (AddImage(&entry))
        {
            full = true;
            notTaken = refused ? 1 : 0;
            break;
        }
    }

    if (full)
    {
        // The entries behind the one the loop stopped at hold the loader's bitmaps from `next` on, in
        // order; an entry without a path has none.
        int i = next;
        // n counts from one, so as an index it already names the entry after the one the loop
        // stopped at. With three readable files and an empty series, the first is taken, n and
        // next are both 1, and the other two are released and named.
        for (qsizetype k = n; k < list.size() && i < loader.m_vecBitmaps.size(); ++k)
        {
            if (list[k].m_sPath.isEmpty()) continue;
            if (FIBITMAP* rest = loader.m_vecBitmaps[i])
            {
                FreeImage_Unload(rest);
                ++notTaken;
                leftOut << ExtractFileName(list[k].m_sPath);
            }
            // Advances past a null bitmap too, so that paths and bitmaps stay in step.
            ++i;
        }
        // The series is full once it holds its image: that says something only when a photo was left
        // out for it.
        if (!leftOut.isEmpty()) SeriesProgressText(2, FullSeriesMessage(leftOut), 1);
    }
    // A file the loader could not read counts wherever it stands, also behind the image taken; a
    // single file has said all in its own line.
    const bool fileNotLoaded = loader.m_vecBitmaps.size() > 1 && loader.m_vecBitmaps.contains(nullptr);
    if (notTaken > 0 || fileNotLoaded)
        SeriesProgressText(2, tr("Es konnten nicht alle Bilder geladen werden."), 2);

    UpdateMaster();
    if (GetCount() > before)
    {
        // The master is held by pointer, so sorting after it was chosen does not disturb the
        // choice.
        SortByLuminance();
        m_bNew = false;
        // Gives up this method's hold on the 120 MB before the preparation and the merge, which
        // may need much memory themselves.
        ReleaseScratchBuffer();
        PrepareSeries(nullptr, true);
        // The cast comes before the multiplication so that the pixel count is computed in 64 bits.
        SeriesMainWindow().recordStatistic(QStringLiteral("m_iLargestImageLoaded"),
                                           static_cast<std::int64_t>(m_iWidth) * m_iHeight);
        CalcHDR(false, true);
    }
    // Serves the path where no image was added. After the release above, a count already at zero
    // makes this call do nothing.
    ReleaseScratchBuffer();
}

// Builds an exposure from the entry and appends it if its size fits. The first image sets the size
// of the series, and later ones must match it exactly. On each way out entry->m_pBitmap is null,
// so the caller must not release or reuse it.
bool CExposureSeries::AddImage(SExp* entry)
{
    // Clearing the pointer along with the unload keeps the entry in the caller's list from holding
    // a released bitmap.
    const auto release = [entry]
    {
        if (entry->m_pBitmap) FreeImage_Unload(entry->m_pBitmap);
        entry->m_pBitmap = nullptr;
    };
    if (GetCount() == kMaxImages)
    {
        SeriesProgressText(0, FullSeriesMessage({ExtractFileName(entry->m_sPath)}), 1);
        release();
        return true;
    }
    auto* exposure = new CExposure;
    exposure->m_iFileWidth = entry->m_iFileWidth;
    exposure->m_iFileHeight = entry->m_iFileHeight;
    if (!exposure->Load(entry->m_sPath, entry->m_pBitmap))
    {
        // With no bitmap the failure was not a shortage of memory, so this message is held back.
        if (entry->m_pBitmap)
            SeriesProgressText(2, IExposure::tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        release();
        delete exposure;
        return GetCount() == kMaxImages;
    }
    if (!m_vecExposures.isEmpty())
    {
        if (Verbose())
            std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight,
                        exposure->m_iWidth, exposure->m_iHeight);
        if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight)
        {
            SeriesProgressText(1,
                               exposure->GetFileName() + QStringLiteral(": ") +
                                   tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                               2);
            release();
            delete exposure;
            return GetCount() == kMaxImages;
        }
    }
    else
    {
        // The minimum is tested on the first image alone, since the others have to equal its size
        // anyway.
        if (exposure->m_iWidth < kMinImageSize || exposure->m_iHeight < kMinImageSize)
        {
            SeriesProgressText(1,
                               exposure->GetFileName() + QStringLiteral(": ") +
                                   tr("Die geladene Bilddatei hat eine zu geringe Auflösung."),
                               2);
            release();
            delete exposure;
            return false;
        }
        // The size is set before Prepare. If Prepare then fails the series stays empty, and the
        // next image sets the size afresh.
        SetSize(exposure->m_iWidth, exposure->m_iHeight, exposure->m_iPreviewWidth,
                exposure->m_iPreviewHeight);
    }
    // Prepare releases the bitmap whatever happens.
    FIBITMAP* bitmap = entry->m_pBitmap;
    // Ownership passes to Prepare here; leaving the pointer set would invite a second release.
    entry->m_pBitmap = nullptr;
    if (exposure->Prepare(bitmap, entry->m_fExposureValue))
        m_vecExposures.append(exposure);
    else
    {
        SeriesProgressText(2, IExposure::tr("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        delete exposure;
    }
    return GetCount() == kMaxImages;
}

// Picks as master the real exposure whose average luminance lies nearest a base value weighted
// towards the dark end. Synthetic exposures are not considered, and if there are no others the
// present master stays. A change of master makes the synthetic exposures anew, since they derive
// from it.
void CExposureSeries::UpdateMaster()
{
    QVector<CExposure*> list;
    for (CExposure* e : std::as_const(m_vecExposures))
        if (!e->m_bSynthetic)
        {
            e->m_bMaster = false;
            list.append(e);
        }
    if (list.isEmpty()) return;
    // Sorts a separate list of pointers, so the order within the series is untouched.
    for (int pass = 0; pass < list.size(); ++pass)
        for (int i = 0; i + 1 < list.size() - pass; ++i)
            if (list[i + 1]->m_fAvgLuminance < list[i]->m_fAvgLuminance) std::swap(list[i], list[i + 1]);

    // Nearly black or blown-out pictures don't influence the base value, though they can still be
    // chosen as the nearest.
    const auto inRange = [](float lum) { return lum >= 0.07f && lum <= 0.9f; };
    const bool verbose = Verbose();
    if (verbose) std::printf("UpdateMaster()\n");
    float minLum = 1.0f;
    float maxLum = 0.0f;
    for (int i = 0; i < list.size(); ++i)
    {
        const float lum = list[i]->m_fAvgLuminance;
        if (verbose) std::printf("%s: %d - Lum: %f\n", inRange(lum) ? "->Exposure" : "  Exposure", i, lum);
        if (inRange(lum))
        {
            minLum = std::min(minLum, lum);
            maxLum = std::max(maxLum, lum);
        }
    }
    // Luminances 0.1, 0.4 and 0.8 give 0.3 × 0.8 + 0.7 × 0.1 = 0.31, so 0.4 becomes master. With
    // none in range minLum is still 1 and maxLum 0, which selects 0.25.
    const float baseLum = maxLum >= minLum ? 0.3f * maxLum + 0.7f * minLum : 0.25f;
    if (verbose) std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", minLum, maxLum, baseLum);
    int index = static_cast<int>(list.size()) / 2;
    float best = 1.0f;
    for (int i = 0; i < list.size(); ++i)
    {
        const float d = std::fabs(list[i]->m_fAvgLuminance - baseLum);
        // The strict comparison lets the darker of two equally distant exposures win, as the list
        // ascends.
        if (d < best)
        {
            best = d;
            index = i;
        }
    }
    if (verbose) std::printf("Masterindex: %d - Lum: %f\n", index, list[index]->m_fAvgLuminance);

    // m_pMaster is always an exposure of the series or null (RemoveExposure clears it).
    CExposure* old = m_pMaster;
    // The loop at the top cleared the flag on real exposures only; this also covers a synthetic
    // master set through SetMaster.
    if (old) old->m_bMaster = false;
    m_pMaster = list[index];
    m_pMaster->m_bMaster = true;
    if (m_pMaster != old)
    {
        UpdateSyntheticExposures();
        QMap<int, QString> text, html;
        m_pMaster->GetExif(text, html);
    }
}

// Ascending, darkest first, with synthetic exposures included. The strict comparison leaves equal
// luminances in their existing order.
void CExposureSeries::SortByLuminance()
{
    const int n = static_cast<int>(m_vecExposures.size());
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i + 1 < n - pass; ++i)
            if (m_vecExposures[i + 1]->m_fAvgLuminance < m_vecExposures[i]->m_fAvgLuminance)
                std::swap(m_vecExposures[i], m_vecExposures[i + 1]);
}

void CExposureSeries::SwapExposures(int i, int j)
{
    const int n = static_cast<int>(m_vecExposures.size());
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    std::swap(m_vecExposures[i], m_vecExposures[j]);
}

// Takes the exposure out of the list without recomputing the working image. With deleteIt false,
// ownership passes to the caller. An exposure that is not in the series is left alone and not
// deleted.
void CExposureSeries::RemoveExposure(CExposure* exposure, bool deleteIt, bool force)
{
    if (!exposure || (!force && exposure->m_bMaster)) return;
    const auto it = std::find(m_vecExposures.begin(), m_vecExposures.end(), exposure);
    if (it == m_vecExposures.end()) return;
    m_vecExposures.erase(it);
    // A removed master must not stay behind: it is chosen again below.
    if (m_pMaster == exposure) m_pMaster = nullptr;
    if (deleteIt) delete exposure;
    // Without force the master cannot have been removed, so a new choice is needed only here. An
    // emptied series is left with a null master.
    if (!m_vecExposures.isEmpty() && force) UpdateMaster();
}

// RemoveExposure followed by a new choice of master and a recalculation. When the last exposure
// goes, neither is done.
void CExposureSeries::DeleteExposure(CExposure* exposure, bool deleteIt, bool force)
{
    if (!exposure || (!force && exposure->m_bMaster)) return;
    // RemoveExposure doesn't tell whether it found anything, so membership is tested first to
    // avoid recalculating for nothing.
    if (!m_vecExposures.contains(exposure)) return;
    RemoveExposure(exposure, deleteIt, force);
    if (!m_vecExposures.isEmpty())
    {
        UpdateMaster();
        CalcHDR(false, true);
    }
}

// With an exposure given, renews it: a synthetic one from its own data, a real one from the
// master. With null, makes a new synthetic exposure from the master and puts it at the end or the
// front. The answer tells whether the series is full, not whether the operation succeeded.
bool CExposureSeries::SyntheticExposure(CExposure* exposure, float exposureValue, bool append,
                                        bool recalculate)
{
    const auto recalculation = [&]
    {
        // Applies to successful changes. A failed renewal goes through DeleteExposure, which
        // recalculates whatever these two flags say.
        if (ProgramSettings::instance()->m_bRealTimeMode && recalculate) CalcHDR(false, true);
    };
    if (exposure)
    {
        if (exposure->m_bMaster || !m_vecExposures.contains(exposure)) return GetCount() == kMaxImages;
        if (exposure->m_bSynthetic)
        {
            if (exposure->ReExpose(nullptr, -1.0f))
            {
                UpdateMaster();
                // Renewing can change the average luminance, so both the master and the order are
                // determined again.
                SortByLuminance();
                recalculation();
            }
            else
                DeleteExposure(exposure, true, false);
        }
        else if (m_pMaster)
        {
            if (exposure->ReExpose(m_pMaster, -1.0f))
                recalculation();
            else
                DeleteExposure(exposure, true, false);
        }
        return GetCount() == kMaxImages;
    }
    if (GetCount() == kMaxImages) return true;
    if (!m_pMaster) return false;
    if (!TakeScratchBuffer()) return false;
    auto* synthetic = new CExposure;
    const bool made = synthetic->ReExpose(m_pMaster, exposureValue);
    // Released before the result is looked at, so success and failure both balance the take above.
    ReleaseScratchBuffer();
    if (made)
    {
        if (append)
            m_vecExposures.append(synthetic);
        else
            m_vecExposures.prepend(synthetic);
        recalculation();
    }
    else
        delete synthetic;
    return GetCount() == kMaxImages;
}

void CExposureSeries::UpdateSyntheticExposures()
{
    // Without a master there is nothing to re-expose from; a synthetic exposure stays as it is.
    if (!m_pMaster) return;
    // Each one keeps its own exposure value and takes its picture from the current master. A
    // synthetic master is skipped, as it would otherwise be its own source.
    for (CExposure* e : std::as_const(m_vecExposures))
        if (e->m_bSynthetic && e != m_pMaster) e->ReExpose(m_pMaster, e->m_fExposureValue);
}

// The two-dimensional parameter table is passed as one run of 11 × 256 floats, the layout the
// snapshot stores. The two methods below compare against what is recorded here.
void CExposureSeries::StoreHDRState()
{
    m_HDRStateSnapshot.Store(ExposureList(), m_sHDRState, &m_afHDRParams[0][0]);
}

bool CExposureSeries::CompareHDRState() const
{
    return m_HDRStateSnapshot.Matches(ExposureList(), m_sHDRState, &m_afHDRParams[0][0]);
}

// The opposite answer to CompareHDRState. With reset set it also discards the snapshot, so a
// second call can report a change although nothing was altered in between.
bool CExposureSeries::IsHDRStateChanged(bool reset)
{
    return m_HDRStateSnapshot.IsChanged(ExposureList(), m_sHDRState, &m_afHDRParams[0][0], reset);
}

// Weights are computed at preview size. The leading :: selects the free function of the same name;
// without it the method's own name would be found first.
void CExposureSeries::CalcGlobalHDRWeights(int preset)
{
    ::CalcGlobalHDRWeights(ExposureList(), m_iPreviewWidth, m_iPreviewHeight, preset);
}

// ---- project state ----

void CExposureSeries::SaveProject(QSettings* settings, const QString& dataFolder)
{
    IProject::RequireDataFolder(dataFolder);
    // Reset before writing, so a save that throws leaves no data set number from an earlier save
    // for RevertSave to act on.
    m_iSavedDataSet = -1;
    // The project writer keeps the previous project file when a participant throws; without it the
    // file would name this series' previous data, which the writer then removes as unused.
    if (!SaveSeriesProject(*this, settings, dataFolder,
                           static_cast<std::uint8_t>(SeriesMainWindow().projectSaveMode())))
        throw Helper::CExceptionIOFailure();
    // Reads back the number that the save put into the settings, since SaveSeriesProject returns
    // just success or failure. Exposure0000 matches index 0 in RevertSave.
    m_iSavedDataSet = settings && settings->contains(QStringLiteral("Exposure0000/DataSet"))
                          ? settings->value(QStringLiteral("Exposure0000/DataSet")).toInt()
                          : -1;
}

void CExposureSeries::RevertSave(const QString& dataFolder)
{
    // Does nothing unless a save completed beforehand. The number is cleared at the end, so a
    // second call removes nothing more.
    if (m_iSavedDataSet < 0 || !IProject::IsDataFolder(dataFolder)) return;
    RemoveDataFile(SeriesImageFile(dataFolder, 0, m_iSavedDataSet));
    RemoveDataFile(SeriesMapFile(dataFolder, 0, m_iSavedDataSet));
    m_iSavedDataSet = -1;
}

void CExposureSeries::LoadProject(QSettings* settings, const QString& dataFolder)
{
    // A refused series is the whole project refused: the reader says why.
    ProjectRefusal refusal = ProjectRefusal::None;
    if (!LoadSeriesProject(*this, settings, dataFolder,
                           static_cast<std::uint8_t>(SeriesMainWindow().projectSaveMode()), &refusal))
        throw CProjectRefused(refusal);
}

// The series owns the exposure from here on. Neither the image limit nor the size is checked, and
// no master is chosen; the caller has to see to these.
void CExposureSeries::AppendExposure(CExposure* exposure)
{
    if (exposure) m_vecExposures.append(exposure);
}

void CExposureSeries::DeleteExposures()
{
    for (CExposure* e : std::as_const(m_vecExposures))
        delete e;
    m_vecExposures.clear();
    // The master was one of the deleted exposures, so its pointer must go too. The sizes and the
    // working image are left as they are.
    m_pMaster = nullptr;
}

// Sets the given choice directly. Unlike UpdateMaster it doesn't renew the synthetic exposures,
// and an exposure outside the series is ignored.
void CExposureSeries::SetMaster(CExposure* exposure)
{
    if (!exposure || !m_vecExposures.contains(exposure)) return;
    if (m_pMaster && m_pMaster != exposure) m_pMaster->m_bMaster = false;
    m_pMaster = exposure;
    m_pMaster->m_bMaster = true;
}

void CExposureSeries::GetSize(int& width, int& height, int& previewWidth, int& previewHeight) const
{
    width = m_iWidth;
    height = m_iHeight;
    previewWidth = m_iPreviewWidth;
    previewHeight = m_iPreviewHeight;
}

// Full and preview buffers are judged separately, so a change of preview size alone keeps the full
// image. A dropped buffer stays null here and has to be allocated again before use.
void CExposureSeries::SetSize(int width, int height, int previewWidth, int previewHeight)
{
    // Buffers of another size must not stay behind with the new sizes.
    if (width != m_iWidth || height != m_iHeight)
    {
        delete[] m_pImage;
        m_pImage = nullptr;
    }
    if (previewWidth != m_iPreviewWidth || previewHeight != m_iPreviewHeight)
    {
        delete[] m_pPreviewImage;
        m_pPreviewImage = nullptr;
    }
    m_iWidth = width;
    m_iHeight = height;
    m_iPreviewWidth = previewWidth;
    m_iPreviewHeight = previewHeight;
}

// ---- free functions ----

bool CaseInsensitiveLessThan(const QString& a, const QString& b)
{
    // Compares by character code after lowering, not by language rules or number value: "IMG_10"
    // comes before "img_9". Names that differ only in case give false in both directions, as a
    // sort predicate requires.
    return a.toLower() < b.toLower();
}

bool CaseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    // Swaps the operands instead of negating the result, so that equal names still give false.
    return b.toLower() < a.toLower();
}
