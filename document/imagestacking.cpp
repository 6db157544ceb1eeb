/*
 * Averages equally sized 16-bit RGB frames into a master picture, names that picture, and brings
 * later light frames to the brightness and orientation of the first. The accumulator and the
 * matcher do not call each other: the caller passes a frame through the matcher and adds it to the
 * sums itself. The matcher must see the reference first, with stacked 0, because that call stores
 * the luminance and bitmaps that later calls compare with. Later frames are changed in place,
 * first in brightness, then in orientation, and are then queued for alignment.
 */
#include "document/imagestacking.h"

#include "document/alignment_primitives.h"
#include "document/exposure_prepare.h"
#include "document/jobpool.h"
#include "engine/colour/exposure.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/image/blend.h"
#include "engine/image/measure.h"
#include "engine/image/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace
{
struct SStackFormat
{
    const char* filter;
    // Must be lowercase and start with the dot, because names are lowercased before the
    // comparison. The dot also keeps endings apart: "a.tiff" does not end with ".tif".
    const char* ending;
};

// The save formats of the program; the index order is what "lastSavedFormat" stores.
const SStackFormat kStackFormats[kStackFormatCount] = {
    {"TIF 8-Bit (*.tif)", ".tif"},
    {"Jpeg 8-Bit (*.jpg)", ".jpg"},
    {"TIFF 16-Bit (*.tiff)", ".tiff"},
    {"Radiance RGBE (*.hdr)", ".hdr"},
    {"Open EXR (*.exr)", ".exr"},
    {"TIFF 32-Bit (*.tif32 *.tif)", ".tif32"},
    {"Portable Floatmap 32-Bit (*.pfm)", ".pfm"},
    {"PNG 16-Bit (*.png)", ".png"},
    {"JPEG 2000 16-Bit (*.jp2)", ".jp2"},
    {"PPM 16-Bit (*.ppm)", ".ppm"},
    // The 8-bit PNG is written under ".png": the list shows the folder's PNGs beside the typed name.
    {"PNG 8-Bit (*.pn8 *.png)", ".pn8"},
};

// Widening before the multiplication matters: 30000 x 30000 x 3 is 2.7 billion, more than a 32-bit
// int holds.
std::size_t Samples(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

QString AfterLastBackslash(const QString& path)
{
    // Without a backslash lastIndexOf gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf('\\') + 1);
}

// Re-exposes the frame in place from slider 0 = a to slider 1 = b through the pixel dispatcher.
void ReExpose(Params& params, int width, int height, std::uint16_t* frame, float a, float b)
{
    params.p[0][0] = a;
    params.p[1][0] = b;
    RunPixelOperation("MP_calcPixelReExposePicture", width, height, frame, frame, &params);
}

// Gives null instead of throwing when memory runs out, so callers must test the result. The
// elements are left uninitialised.
template <typename T> std::unique_ptr<T[]> TryAllocate(std::size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}
} // namespace

QString StackFormatFilter(unsigned index)
{
    // A negative stored index converted to unsigned becomes huge and also ends in the empty
    // string.
    return index < static_cast<unsigned>(kStackFormatCount) ? QString::fromLatin1(kStackFormats[index].filter)
                                                            : QString();
}

// The ending alone decides, not the filter chosen in the dialog: "m.tif" gives 0 although the
// filter of entry 5 lists *.tif too, and "m.png" gives 7, not 10.
int StackFormatIndexForName(const QString& fileName)
{
    const QString lower = fileName.toLower();
    for (int i = 0; i < kStackFormatCount; ++i)
        if (lower.endsWith(QLatin1String(kStackFormats[i].ending))) return i;
    return -1;
}

// For example "C:\n\m31.cr2" with 5 stacked frames and suffix "light" gives "m31_plus_4_light";
// the reference itself is not counted in the 4.
QString StackProposedName(const QString& referencePath, int stacked, const QString& suffix,
                          const QString& fallback)
{
    const int dot = referencePath.lastIndexOf('.');
    QString name =
        (dot >= 0 ? referencePath.left(dot) : referencePath) + QString::asprintf("_plus_%d", stacked - 1);
    name.replace('\\', '/');
    name = name.mid(name.lastIndexOf('/') + 1);
    if (name.isEmpty()) name = fallback;
    return name + "_" + suffix;
}

bool CStackAccumulator::Allocate(int width, int height)
{
    // The old sums are released before the new ones are requested, so both never occupy memory
    // together, and a failed call leaves nothing allocated.
    m_sums.reset();
    m_count = 0;
    if (width <= 0 || height <= 0) return false;
    // The trailing parentheses zero the array, which Add relies on.
    m_sums.reset(new (std::nothrow) std::int32_t[Samples(width, height)]());
    m_width = width;
    m_height = height;
    return IsAllocated();
}

void CStackAccumulator::Add(const std::uint16_t* frame)
{
    // A skipped frame is not counted, so the divisor in Mean matches what was really summed.
    if (!m_sums || !frame) return;
    MP_MT_AccumulateRGB48(m_width, m_height, m_sums.get(), frame);
    ++m_count;
}

bool CStackAccumulator::Mean(std::uint16_t* mean16, float* meanFloat) const
{
    if (!m_sums || m_count <= 0 || !mean16 || !meanFloat) return false;
    const std::size_t n = Samples(m_width, m_height);
    const auto count = static_cast<std::uint32_t>(m_count);
    for (std::size_t i = 0; i < n; ++i)
    {
        // Sums of up to 30,000 full-scale frames stay below 2^31.
        const auto s = static_cast<std::uint32_t>(m_sums[i]);
        // Integer division drops the fraction that the float mean keeps: samples 100 and 101 sum
        // to 201, giving 100 here and 100.5 / 65535 below.
        mean16[i] = static_cast<std::uint16_t>(s / count);
        meanFloat[i] = static_cast<float>(s) / 65535.0f / static_cast<float>(count);
    }
    return true;
}

CLightFrameMatcher::CLightFrameMatcher(int width, int height, float radius, float precision,
                                       int interpolation, int batch)
    : m_width(width), m_height(height), m_radius(radius), m_precision(precision),
      m_interpolation(interpolation), m_batch(std::max(1, batch)), m_params(new Params())
{
}

// Defined here, where Params is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
CLightFrameMatcher::~CLightFrameMatcher() = default;

void CLightFrameMatcher::CorrectToPreview(std::uint16_t* frame, float previewLuminance)
{
    if (!frame || previewLuminance < 0.0f) return;
    const double start = MP_GetTimerCount();
    const float m = MP_UI_GetAverageLuminance(m_width, m_height, frame);
    const float d = previewLuminance - m;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    // The small exponent makes slight differences count strongly: d = 0.1 gives about 0.83, d =
    // -0.1 about 0.17, and d = 0 gives 0.5, the same value as the starting slider.
    const float f = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
    Params p2{};
    ReExpose(p2, m_width, m_height, frame, 0.5f, f);
    m_times.previewCorrection += MP_GetElapsedMs(start);
}

void CLightFrameMatcher::Prepare(std::uint16_t* frame, int stacked, const QString& path,
                                 CAlignmentThreadPool* pool)
{
    if (!frame || m_width <= 0 || m_height <= 0) return;
    const QString name = AfterLastBackslash(path);
    // Cleared up front so that the reference, or a frame whose turn check is skipped, does not
    // report the previous frame's result.
    m_lastTurned = false;
    if (stacked == 0)
    {
        PrepareReference(frame, name);
        return;
    }
    MatchBrightness(frame, name);
    // Without a built reference bitmap there is nothing to compare with or align to.
    if (!m_normalisedBuilt) return;
    CheckTurn(frame, name);
    if (!pool) return;
    CAlignmentThread* job = pool->AddJob(31);
    // The job holds raw pointers to the frame and to the matcher's reference bitmap, so both must
    // outlive its work.
    job->m_pBufferA = frame;
    job->m_pBufferB = frame;
    job->m_iWidth = m_width;
    job->m_iHeight = m_height;
    job->m_iReference = reinterpret_cast<std::intptr_t>(m_normalisedReference.get());
    job->m_iTaskSlot = m_slot;
    job->m_fValue1 = m_precision;
    job->m_fValue2 = m_radius;
    job->m_iParam2 = m_interpolation;
    job->m_fValue3 = 0.9f;
    job->m_iVariant = 1;
    // Slots advance only when a job is queued; a batch of 4 gives 0, 1, 2, 3, 0.
    m_slot = (m_slot + 1) % m_batch;
}

void CLightFrameMatcher::PrepareReference(std::uint16_t* frame, const QString& name)
{
    const double start = MP_GetTimerCount();
    m_referenceLuminance = MP_UI_GetMeanLuminance(m_width, m_height, frame);
    std::printf("%s - %f", name.toLocal8Bit().constData(), m_referenceLuminance);
    std::printf(" -> %f ms \r\n", MP_GetElapsedMs(start));
    m_times.luminanceCorrection += MP_GetElapsedMs(start);

    const std::size_t pixels = static_cast<std::size_t>(m_width) * m_height;
    m_normalisedReference = TryAllocate<std::uint8_t>(pixels);
    m_plainReference = TryAllocate<std::uint8_t>(pixels);
    m_frameBitmap = TryAllocate<std::uint8_t>(pixels);
    m_blurScratch = TryAllocate<std::uint8_t>(pixels);

    // The plain bitmap is taken before the exposure changes, as CheckTurn compares it with frames
    // that are matched to the reference but not normalised.
    if (m_plainReference && m_blurScratch)
    {
        MP_BuildMTB(0, frame, m_plainReference.get(), m_width, m_height, nullptr, nullptr, nullptr);
        MP_BoxBlur8Bit(0, 2, m_width, m_height, m_plainReference.get(), m_blurScratch.get());
        m_plainBuilt = true;
    }
    const float a = MP_UI_GetAverageLuminance(m_width, m_height, frame);
    // An average of 0.3 moves the slider from 0.5 to 0.7; the swapped call at the end moves it
    // back, so the frame is not left at the normalised exposure.
    ReExpose(*m_params, m_width, m_height, frame, 0.5f, 1.0f - a);
    if (m_normalisedReference && m_blurScratch)
    {
        MP_BuildMTB(0, frame, m_normalisedReference.get(), m_width, m_height, nullptr, nullptr, nullptr);
        MP_BoxBlur8Bit(0, 2, m_width, m_height, m_normalisedReference.get(), m_blurScratch.get());
        m_normalisedBuilt = true;
    }
    ReExpose(*m_params, m_width, m_height, frame, 1.0f - a, 0.5f);
}

void CLightFrameMatcher::MatchBrightness(std::uint16_t* frame, const QString& name)
{
    const double start = MP_GetTimerCount();
    std::printf("%s - ", name.toLocal8Bit().constData());
    const int w = std::max(32, m_width / 4);
    const int h = std::max(32, m_height / 4);
    // Small frames reduce to a copy larger than themselves: both buffers hold the larger size.
    const std::size_t samples = Samples(std::max(w, m_width), std::max(h, m_height));
    if (!m_matchScratch) m_matchScratch = TryAllocate<std::uint16_t>(samples);
    std::unique_ptr<std::uint16_t[]> reduced = m_matchScratch ? TryAllocate<std::uint16_t>(samples) : nullptr;
    // If either buffer is missing, the frame keeps its brightness and m_lastMatch its earlier
    // value.
    if (reduced)
    {
        MP_MT_ScaleImage(w, h, w, m_width, m_height, 0.0f, 0.0f, m_width, m_height, frame, reduced.get());
        float c = 0.5f, step = 0.25f, m = 0.0f;
        // Bisection: each try starts from the untouched reduced copy, so rounding does not build
        // up. A picture that is too dark moves c from 0.5 to 0.75, and if that is too bright, to
        // 0.625. The halving steps add up to less than 0.5, which keeps c between 0 and 1.
        for (int iteration = 0; iteration < 10; ++iteration)
        {
            m_params->p[0][0] = 0.5f;
            m_params->p[1][0] = c;
            MP_calcPixelReExposePicture(w, h, reduced.get(), m_matchScratch.get(), 6, 6, m_params.get());
            m = MP_MT_LuminanceHistogram(w, h, m_matchScratch.get());
            std::printf(" %f ", m);
            if (std::fabs(m - m_referenceLuminance) < 0.001f) break;
            c = m > m_referenceLuminance ? c - step : c + step;
            step /= 2.0f;
        }
        m_params->p[0][0] = 0.5f;
        m_params->p[1][0] = c;
        // Only now is the full frame changed, once, with the value found on the small copy.
        MP_calcPixelReExposePicture(m_width, m_height, frame, frame, 6, 6, m_params.get());
        std::printf("-> %f (changed)", m);
        m_lastMatch = c;
    }
    std::printf(" -> %f ms \r\n", MP_GetElapsedMs(start));
    m_times.luminanceCorrection += MP_GetElapsedMs(start);
}

void CLightFrameMatcher::CheckTurn(std::uint16_t* frame, const QString& name)
{
    if (!m_plainBuilt || !m_frameBitmap || !m_blurScratch) return;
    const double start = MP_GetTimerCount();
    MP_BuildMTB(0, frame, m_frameBitmap.get(), m_width, m_height, nullptr, nullptr, nullptr);
    MP_BoxBlur8Bit(0, 2, m_width, m_height, m_frameBitmap.get(), m_blurScratch.get());
    float same = 0.0f, turned = 0.0f;
    MP_MT_CompareOrientation8Bit(m_plainReference.get(), m_frameBitmap.get(), m_width, m_height, &same,
                                 &turned);
    // A tie counts as not turned.
    m_lastTurned = same < turned;
    if (m_lastTurned)
    {
        // Mirroring both ways equals a turn by 180 degrees: rows 1 2 / 3 4 become 2 1 / 4 3, then
        // 4 3 / 2 1. This must precede the alignment job, which gets the same buffer.
        MP_MT_MirrorHorizontal(frame, m_width, m_height);
        MP_MT_MirrorVertical(frame, m_width, m_height);
    }
    std::printf("%s: 180 Congruence: %f - %f%s", name.toLocal8Bit().constData(), same, turned,
                m_lastTurned ? " - flipped" : " - not flipped");
    std::printf(" -> %f ms \r\n", MP_GetElapsedMs(start));
    m_times.turnCheck += MP_GetElapsedMs(start);
}
