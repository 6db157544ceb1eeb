/*
 * Sends RAW adjustment either to an installed pass or, without one, to the exposure series' own
 * chain. It also keeps an exposure's undeveloped pixels beside the developed ones, and applies the
 * RAW geometry to the painter's masks so that they stay in register with the picture. The pass and
 * the mask buffers are reached through two atomic pointers that are installed from outside and may
 * be null.
 */
#include "document/rawadjust.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/rawdevelopment.h"
#include "document/rawmoduledata.h"
#include "engine/core/dispatcher.h"
#include "engine/core/settings.h"
#include "engine/image/resample.h"
#include "engine/raw/chain.h"
#include "services/progress.h"

#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

namespace
{
// Neither object is owned here: whoever installs one must keep it alive until it is replaced and
// the calls that already loaded it have returned. The setters hand back the previous pointer, so a
// caller can put it back.
std::atomic<IRawAdjustPass*> s_pass{nullptr};
std::atomic<IPainterMaskBuffers*> s_maskBuffers{nullptr};

// The twin's share of step 22: effect masks, composites (mask and picture), colour-filter masks.
constexpr float kEffectShare = 3.0f / 39.0f;
// The three shares add up to 7.8 / 39 = 0.2, which carries the masks from 0.7 to the 0.9 that is
// set once all are done.
constexpr float kCompositeShare = 3.2f / 39.0f;
constexpr float kFilterShare = 1.6f / 39.0f;

// The fraction follows from kind and index, not from the place in the list. A share is used up at
// index 14 for effect masks, 3 for composites and 7 for colour filters. Composite index 1 gives
// 0.7 + 0.077 + 2 * 0.082 * 0.25, about 0.818; a composite's mask and its picture report the same
// value.
float MaskProgress(const SPainterMaskBuffer& b)
{
    const float i = static_cast<float>(b.index + 1);
    switch (b.kind)
    {
    case SPainterMaskBuffer::eEffectMask:
        return 0.7f + i * kEffectShare / 15.0f;
    case SPainterMaskBuffer::eCompositeMask:
    case SPainterMaskBuffer::eComposite:
        return 0.7f + kEffectShare + i * kCompositeShare * 0.25f;
    case SPainterMaskBuffer::eColorFilterMask:
    default:
        return 0.7f + kEffectShare + kCompositeShare + i * kFilterShare * 0.125f;
    }
}

const char* MaskLine(SPainterMaskBuffer::EKind kind)
{
    switch (kind)
    {
    case SPainterMaskBuffer::eEffectMask:
        return "RAWAdjust EffectMask: ";
    case SPainterMaskBuffer::eCompositeMask:
        return "RAWAdjust CompositeMask: ";
    case SPainterMaskBuffer::eComposite:
        return "RAWAdjust CompositeImage: ";
    case SPainterMaskBuffer::eColorFilterMask:
    default:
        return "RAWAdjust ColorFilterMask: ";
    }
}
} // namespace

IRawAdjustPass* SetRawAdjustPass(IRawAdjustPass* pass)
{
    return s_pass.exchange(pass);
}

IPainterMaskBuffers* SetPainterMaskBuffers(IPainterMaskBuffers* buffers)
{
    return s_maskBuffers.exchange(buffers);
}

IPainterMaskBuffers* PainterMaskBuffers()
{
    return s_maskBuffers.load();
}

// An installed pass decides alone, even for null data; without one, null data means no
// adjustments.
bool RawHasActiveMaskAdjustments(const SRawModuleData* data)
{
    if (const IRawAdjustPass* pass = s_pass.load()) return pass->HasActiveMaskAdjustments(data);
    return data && CExposureSeries::IsRAWGeometryNeeded(data->block);
}

// With neither a pass nor data nothing runs and the destination stays as it was, without any sign
// to the caller.
void RawAdjustOnBuffer(CExposureSeries& series, const SRawModuleData* data, int width, int height,
                       const std::uint16_t* source, std::uint16_t* destination, int progressStep,
                       float progressStart, float progressSpan, float total)
{
    if (IRawAdjustPass* pass = s_pass.load())
        pass->CalcRAWAdjustOnBuffer(data, width, height, source, destination, progressStep, progressStart,
                                    progressSpan, total);
    else if (data)
        series.CalcRAWAdjustOnBuffer(data->block, width, height, source, destination, progressStep,
                                     progressStart, progressSpan, total);
}

void RawAdjustSelectivePainterMasks(CExposureSeries& series, const SRawModuleData* data)
{
    if (IRawAdjustPass* pass = s_pass.load())
        pass->CalcRAWAdjustSelectivePainterMasks(data);
    else if (data)
        series.CalcRAWAdjustSelectivePainterMasks(data->block);
}

// The first copy wins: later calls return true and leave it alone, so developed pixels in m_pImage
// cannot overwrite it. False means there was no picture or no memory.
bool CExposure::KeepUndeveloped()
{
    if (m_pUndevelopedImage) return true;
    if (!m_pImage || m_iWidth <= 0 || m_iHeight <= 0) return false;
    // Widened before multiplying, so that a large picture does not overflow int; 6000 x 4000 gives
    // 72,000,000 samples, or 144 MB.
    const std::size_t samples = static_cast<std::size_t>(m_iWidth) * static_cast<std::size_t>(m_iHeight) * 3;
    m_pUndevelopedImage = new (std::nothrow) std::uint16_t[samples];
    if (!m_pUndevelopedImage) return false;
    std::memcpy(m_pUndevelopedImage, m_pImage, samples * sizeof(std::uint16_t));
    return true;
}

// May be called at any time, as deleting null does nothing. It does not copy the kept pixels back
// into m_pImage, and it ends the life of any pointer UndevelopedPreview gave out.
void CExposure::DropUndeveloped()
{
    delete[] m_pUndevelopedImage;
    m_pUndevelopedImage = nullptr;
    delete[] m_pUndevelopedPreview;
    m_pUndevelopedPreview = nullptr;
    m_bRawDeveloped = false;
}

// Built on first use and then cached; the exposure owns the result. Without a kept original the
// ordinary preview stands in, and null comes back when memory runs out or when no preview size is
// set and nothing is cached.
const std::uint16_t* CExposure::UndevelopedPreview()
{
    if (!m_pUndevelopedImage) return m_pPreviewImage;
    if (m_pUndevelopedPreview || m_iPreviewWidth <= 0 || m_iPreviewHeight <= 0) return m_pUndevelopedPreview;
    const std::size_t samples =
        static_cast<std::size_t>(m_iPreviewWidth) * static_cast<std::size_t>(m_iPreviewHeight) * 3;
    m_pUndevelopedPreview = new (std::nothrow) std::uint16_t[samples];
    if (!m_pUndevelopedPreview) return nullptr;
    // Scaled as the preview of the developed picture is, so both start from the same pixels.
    const float fw = static_cast<float>(m_iWidth), fh = static_cast<float>(m_iHeight);
    const float pw = static_cast<float>(m_iPreviewWidth), ph = static_cast<float>(m_iPreviewHeight);
    MP_MT_ScaleImage(pw, ph, pw, fw, fh, 0.0f, 0.0f, fw, fh, m_pUndevelopedImage, m_pUndevelopedPreview);
    return m_pUndevelopedPreview;
}

// Only records the values; no pixel changes here.
void CExposure::SetRawDevelopment(const SRawValueBlock& values)
{
    m_rawDevelopment = values;
    m_bRawDeveloped = true;
}

// The master comes first, then the exposures in their order. The pointer leads into the exposure
// that supplied it.
const SRawValueBlock* CExposureSeries::RawDevelopmentInForce() const
{
    if (m_pMaster && m_pMaster->RawDevelopment()) return m_pMaster->RawDevelopment();
    for (const CExposure* e : m_vecExposures)
        if (e && e->RawDevelopment()) return e->RawDevelopment();
    return nullptr;
}

bool CExposureSeries::IsRAWGeometryNeeded(const SRawValueBlock& values)
{
    return MP_RawGeometryNeeded(values);
}

bool CExposureSeries::SameRAWGeometry(const SRawValueBlock& a, const SRawValueBlock& b)
{
    // Where neither block needs geometry, differing fields have no effect and the two count as the
    // same. Otherwise the automatic fit and every distortion value must match exactly.
    if (!IsRAWGeometryNeeded(a) && !IsRAWGeometryNeeded(b)) return true;
    return a.autoFit == b.autoFit && std::equal(std::begin(a.distortion), std::end(a.distortion),
                                                std::begin(b.distortion), std::end(b.distortion));
}

void CExposureSeries::CalcRAWAdjustOnBuffer(SRawValueBlock values, int width, int height,
                                            const std::uint16_t* source, std::uint16_t* destination,
                                            int progressJob, float progressOffset, float progressScale,
                                            float progressDivisor)
{
    SRawChainJob job;
    // The job carries both the series' full size and the size of the buffers at hand, which need
    // not be equal.
    job.fullWidth = m_iWidth;
    job.fullHeight = m_iHeight;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.progressJob = progressJob;
    job.progressOffset = progressOffset;
    job.progressScale = progressScale;
    job.progressDivisor = progressDivisor;
    job.applyLuminanceWeights = &ApplyOptionLuminanceWeights;
    MP_RawDevelop(values, job);
}

// Only mode 1 uses the separate work buffer; any other mode passes the buffer itself in its place.
// The caller below uses 1 for masks and 3 for composite pictures.
void CExposureSeries::CalcRAWGeometryOnMask(SRawValueBlock values, int width, int height,
                                            std::uint16_t* buffer, std::uint16_t* workBuffer, int mode)
{
    MP_RawGeometryOnBuffer(values, m_iWidth, m_iHeight, width, height, buffer,
                           mode == 1 ? workBuffer : buffer, mode);
}

void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(SRawValueBlock values)
{
    // The chain switches engine globals; a preview worker may run one beside this.
    QMutexLocker lock(&MP_EngineMutex());
    // The engine's messages are muted for the run, so every way out below has to restore this
    // value.
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    IPainterMaskBuffers* painter = s_maskBuffers.load();
    if (!IsRAWGeometryNeeded(values))
    {
        MP_UI_SetVerbose(verbose);
        return;
    }
    // Every occupied buffer, the switched-off ones too: a mask left out would stay out of register.
    const std::vector<SPainterMaskBuffer> buffers =
        painter ? painter->OccupiedBuffers() : std::vector<SPainterMaskBuffer>{};
    // One work buffer serves all masks in turn, so it is sized for the largest. Composites are
    // left out because they get no work buffer: masks of 3000 x 2000 and 1500 x 1000 need
    // 6,000,000 pixels, 18,000,000 samples.
    std::size_t largest = 0;
    for (const SPainterMaskBuffer& b : buffers)
        if (b.data && b.kind != SPainterMaskBuffer::eComposite)
            largest =
                std::max(largest, static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    std::unique_ptr<std::uint16_t[]> work;
    if (largest > 0)
    {
        work.reset(new (std::nothrow) std::uint16_t[largest * 3]);
        // Leaves before any mask has been changed, so none is bent while others are not;
        // GeometryDone is not called then.
        if (!work)
        {
            MP_UI_SetVerbose(verbose);
            return;
        }
    }
    for (const SPainterMaskBuffer& b : buffers)
    {
        // This also keeps a null work buffer away from mode 1: a mask that passes here has made
        // `largest` positive.
        if (!b.data || b.width <= 0 || b.height <= 0) continue;
        if (b.kind == SPainterMaskBuffer::eComposite)
            CalcRAWGeometryOnMask(values, b.width, b.height, b.data, b.data, 3);
        else
            CalcRAWGeometryOnMask(values, b.width, b.height, b.data, work.get(), 1);
        SetProgressFraction(22, MaskProgress(b));
        std::printf("%s%d\n", MaskLine(b.kind), b.index);
    }
    std::fflush(stdout);
    SetProgressFraction(22, 0.9f);
    // Told only after the last buffer, with the engine mutex still held, and also when no buffer
    // was occupied.
    if (painter) painter->GeometryDone();
    MP_UI_SetVerbose(verbose);
}
