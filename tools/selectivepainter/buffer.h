#pragma once

#include "engine/core/defs.h"
#include "engine/painter/bufferops.h"
#include "helper/exceptions.h"
#include "helper/imagebuffers.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/params.h"

#include <QRect>
#include <QSize>

#include <type_traits>

// A painter buffer: a 16-bit mask or an RGB48 image that owns its parameter record, with the
// geometry tasks that write it, transformed, into a target buffer of the result's size.
template <typename BufferType, typename Param> class CSePa_Buffer : public BufferType
{
public:
    static constexpr int kChannels = std::is_same_v<BufferType, Helper::CMono16Buffer> ? 1 : 3;

    CSePa_Buffer() : m_pParam(new Param) {}
    CSePa_Buffer(const SSePa_ParamBase& key, bool toBeSaved, bool display)
        : m_pParam(new Param), m_bDisplay(display)
    {
        m_pParam->iId = key.iId;
        m_pParam->iIndex = key.iIndex;
        m_pParam->iReserved = toBeSaved ? 1 : 0;
    }
    ~CSePa_Buffer() { delete m_pParam; }
    CSePa_Buffer(const CSePa_Buffer&) = delete;
    CSePa_Buffer& operator=(const CSePa_Buffer&) = delete;

    Param* GetParam() const { return m_pParam; }
    bool IsDisplay() const { return m_bDisplay; }
    bool HasPixels() const { return this->m_pData && this->m_nElements != 0; }
    bool IsValidForTask() const { return HasPixels() && this->m_nWidth > 0 && this->m_nHeight > 0; }
    std::uint16_t* Pixels() { return HasPixels() ? this->GetData() : nullptr; }

    // New pixels at the size with the buffer's own clear policy; throws
    // Helper::CExceptionInvalidParameter (leaving no pixels) for a side below 1.
    void tResize(const QSize& size)
    {
        SePaLog(QStringLiteral("CSePa_Buffer::tResize()"));
        const Helper::EClearPolicy policy = this->m_eClearPolicy;
        this->Destroy();
        this->Create(size, policy);
    }

    // The inclusive rectangle of this buffer into the target, which has the rectangle's size.
    bool tCrop(const QRect& rect, CSePa_Buffer& target)
    {
        if (!Ready(target, rect.size())) return false;
        return MP_MT_CropBuffer16(kChannels, this->m_nWidth, this->m_nHeight, this->GetData(), rect.left(),
                                  rect.top(), target.m_nWidth, target.m_nHeight,
                                  target.GetData()) == MP_SUCCESS;
    }
    bool tMirror(CSePa_Buffer& target) { return Same(target, MP_MT_MirrorBuffer16); }
    bool tFlip(CSePa_Buffer& target) { return Same(target, MP_MT_FlipBuffer16); }
    bool tRotateLeft(CSePa_Buffer& target) { return Turned(target, MP_MT_RotateLeftBuffer16); }
    bool tRotateRight(CSePa_Buffer& target) { return Turned(target, MP_MT_RotateRightBuffer16); }

    // Marks the mask occupied and turns every sample v into 65535 - v.
    void Invert() requires(kChannels == 1)
    {
        m_pParam->bOccupied = true;
        if (IsValidForTask()) MP_MT_InvertBuffer16(this->m_nWidth, this->m_nHeight, this->GetData());
    }

private:
    using Loop = int (*)(int, int, int, const std::uint16_t*, std::uint16_t*);

    bool Ready(CSePa_Buffer& target, const QSize& size)
    {
        return IsValidForTask() && target.HasPixels() && target.Size() == size;
    }
    bool Same(CSePa_Buffer& target, Loop loop)
    {
        return Ready(target, this->Size()) && loop(kChannels, this->m_nWidth, this->m_nHeight,
                                                   this->GetData(), target.GetData()) == MP_SUCCESS;
    }
    bool Turned(CSePa_Buffer& target, Loop loop)
    {
        return Ready(target, this->Size().transposed()) &&
               loop(kChannels, this->m_nWidth, this->m_nHeight, this->GetData(), target.GetData()) ==
                   MP_SUCCESS;
    }

    Param* m_pParam;
    bool m_bDisplay = true;
};

using CSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using CSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;
