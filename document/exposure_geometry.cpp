// Crop, mirror, flip, rotations and preview sizing of one exposure. These run inside worker jobs,
// one exposure per job, so they report nothing themselves: the caller reads the result.
#include "document/exposure.h"

#include "document/alignment_primitives.h"
#include "document/cropplane.h"
#include "engine/core/defs.h"
#include "engine/core/settings.h"
#include "engine/image/resample.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace
{
enum class Turn
{
    Mirror,
    Flip,
    Left,
    Right
};

bool Swaps(Turn turn)
{
    return turn == Turn::Left || turn == Turn::Right;
}

std::size_t Pixels(int w, int h)
{
    return w > 0 && h > 0 ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0;
}

// Rewrites a w × h plane of `channels` samples per pixel from its copy in the scratch block. The
// rotations leave an h × w plane: left sends (x, y) to (y, w - 1 - x), right sends it to (h - 1 - y, x).
template <typename T> void TurnPlane(T* plane, int w, int h, int channels, Turn turn, void* scratch)
{
    const std::size_t samples = Pixels(w, h) * static_cast<std::size_t>(channels);
    if (!plane || samples == 0) return;
    T* copy = static_cast<T*>(scratch);
    std::memcpy(copy, plane, samples * sizeof(T));
    const int outW = Swaps(turn) ? h : w;
    const int outH = Swaps(turn) ? w : h;
    const auto row = static_cast<std::ptrdiff_t>(w);
    for (int y = 0; y < outH; ++y)
    {
        // Source pixel of the row's first output and the source step from one output to the next.
        std::ptrdiff_t first = 0;
        std::ptrdiff_t step = 1;
        switch (turn)
        {
        case Turn::Mirror:
            first = y * row + (w - 1);
            step = -1;
            break;
        case Turn::Flip:
            first = (h - 1 - y) * row;
            step = 1;
            break;
        case Turn::Left:
            first = w - 1 - y;
            step = row;
            break;
        case Turn::Right:
            first = (h - 1) * row + y;
            step = -row;
            break;
        }
        T* d = plane + static_cast<std::size_t>(y) * static_cast<std::size_t>(outW) * channels;
        const T* s = copy + first * channels;
        const std::ptrdiff_t sampleStep = step * channels;
        for (int x = 0; x < outW; ++x, s += sampleStep)
            for (int c = 0; c < channels; ++c)
                d[x * channels + c] = s[c];
    }
}

// The undeveloped preview is scaled again from the undeveloped picture when next asked for.
void DropUndevelopedPreview(CExposure& e)
{
    delete[] e.m_pUndevelopedPreview;
    e.m_pUndevelopedPreview = nullptr;
}

bool TurnExposure(CExposure& e, Turn turn)
{
    // One scratch copy serves the four planes in turn; the preview never exceeds the full size, but
    // the larger of the two is taken all the same.
    const std::size_t pixels =
        std::max(Pixels(e.m_iWidth, e.m_iHeight), Pixels(e.m_iPreviewWidth, e.m_iPreviewHeight));
    if (pixels == 0) return true;
    std::unique_ptr<std::uint16_t[]> scratch(new (std::nothrow) std::uint16_t[pixels * 3]);
    if (!scratch) return false;
    TurnPlane(e.m_pImage, e.m_iWidth, e.m_iHeight, 3, turn, scratch.get());
    TurnPlane(e.m_pUndevelopedImage, e.m_iWidth, e.m_iHeight, 3, turn, scratch.get());
    DropUndevelopedPreview(e);
    TurnPlane(e.m_pCorrectionMap, e.m_iWidth, e.m_iHeight, 1, turn, scratch.get());
    TurnPlane(e.m_pPreviewImage, e.m_iPreviewWidth, e.m_iPreviewHeight, 3, turn, scratch.get());
    TurnPlane(e.m_pPreviewCorrectionMap, e.m_iPreviewWidth, e.m_iPreviewHeight, 1, turn, scratch.get());
    if (Swaps(turn))
    {
        std::swap(e.m_iWidth, e.m_iHeight);
        std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    }
    return true;
}

void PreviewSize(int w, int h, int& pw, int& ph)
{
    float fw = 0.0f;
    float fh = 0.0f;
    MP_UI_FitToMegapixels(static_cast<float>(w), static_cast<float>(h), MP_UI_GetPreviewSize(), &fw, &fh,
                          nullptr);
    pw = static_cast<int>(fw);
    ph = static_cast<int>(fh);
}

// New preview blocks for the buffers that exist; all or none.
struct PreviewBlocks
{
    std::unique_ptr<std::uint16_t[]> image;
    std::unique_ptr<std::uint16_t[]> weights;
    std::unique_ptr<std::int16_t[]> corrections;

    bool Allocate(const CExposure& e, std::size_t pixels)
    {
        if (e.m_pPreviewImage) image.reset(new (std::nothrow) std::uint16_t[pixels * 3]);
        if (e.m_pPreviewWeightMap) weights.reset(new (std::nothrow) std::uint16_t[pixels]);
        if (e.m_pPreviewCorrectionMap) corrections.reset(new (std::nothrow) std::int16_t[pixels]);
        return (!e.m_pPreviewImage || image) && (!e.m_pPreviewWeightMap || weights) &&
               (!e.m_pPreviewCorrectionMap || corrections);
    }

    void Install(CExposure& e)
    {
        if (image) delete[] std::exchange(e.m_pPreviewImage, image.release());
        if (weights) delete[] std::exchange(e.m_pPreviewWeightMap, weights.release());
        if (corrections) delete[] std::exchange(e.m_pPreviewCorrectionMap, corrections.release());
    }
};

void ClearPreviewCorrections(CExposure& e)
{
    if (e.m_pPreviewCorrectionMap)
        std::memset(e.m_pPreviewCorrectionMap, 0, Pixels(e.m_iPreviewWidth, e.m_iPreviewHeight) * 2);
}
} // namespace

bool CExposure::Crop(int left, int top, int right, int bottom, bool rebuildPreview)
{
    if (left < 0 || top < 0 || left >= right || top >= bottom || right > m_iWidth || bottom > m_iHeight)
        return false;
    const int cw = right - left;
    const int ch = bottom - top;
    int pw = 0;
    int ph = 0;
    PreviewSize(cw, ch, pw, ph);

    // The larger preview buffers come first, so a failure leaves the exposure as it was.
    PreviewBlocks grown;
    const bool grows = Pixels(pw, ph) > Pixels(m_iPreviewWidth, m_iPreviewHeight);
    if (grows && !grown.Allocate(*this, Pixels(pw, ph))) return false;

    // Full buffers keep their allocated size.
    CropPlane(m_pImage, m_iWidth, 3, left, top, right, bottom);
    CropPlane(m_pUndevelopedImage, m_iWidth, 3, left, top, right, bottom);
    DropUndevelopedPreview(*this);
    CropPlane(m_pCorrectionMap, m_iWidth, 1, left, top, right, bottom);
    m_iWidth = cw;
    m_iHeight = ch;
    m_iPreviewWidth = pw;
    m_iPreviewHeight = ph;
    grown.Install(*this);
    ClearPreviewCorrections(*this);
    if (rebuildPreview) RebuildPreview();
    return true;
}

bool CExposure::Mirror()
{
    return TurnExposure(*this, Turn::Mirror);
}

bool CExposure::Flip()
{
    return TurnExposure(*this, Turn::Flip);
}

bool CExposure::RotateLeft()
{
    return TurnExposure(*this, Turn::Left);
}

bool CExposure::RotateRight()
{
    return TurnExposure(*this, Turn::Right);
}

bool CExposure::ResizePreview()
{
    int pw = 0;
    int ph = 0;
    PreviewSize(m_iWidth, m_iHeight, pw, ph);
    PreviewBlocks blocks;
    if (!blocks.Allocate(*this, Pixels(pw, ph))) return false;
    m_iPreviewWidth = pw;
    m_iPreviewHeight = ph;
    blocks.Install(*this);
    ClearPreviewCorrections(*this);
    DropUndevelopedPreview(*this);
    return true;
}

int CExposure::RebuildPreview()
{
    int result = MP_SUCCESS;
    const auto fw = static_cast<float>(m_iWidth);
    const auto fh = static_cast<float>(m_iHeight);
    const auto pw = static_cast<float>(m_iPreviewWidth);
    const auto ph = static_cast<float>(m_iPreviewHeight);
    if (m_pImage && m_pPreviewImage)
        result = MP_ScaleImage(pw, ph, pw, fw, fh, 0.0f, 0.0f, fw, fh, m_pImage, m_pPreviewImage);
    if (m_pCorrectionMap && m_pPreviewCorrectionMap)
        MP_DownscaleGrey16Box(m_iPreviewWidth, m_iPreviewHeight, m_iPreviewWidth, m_iWidth, m_iHeight, 0.0f,
                              0.0f, fw, fh, m_pCorrectionMap, m_pPreviewCorrectionMap);
    return result;
}
