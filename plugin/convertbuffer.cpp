/*
 * Converts pixel samples chunk by chunk between the host's layout and the exchange image's. A
 * converter is made for a pair of pixel types, and Init works out from their channel counts how
 * many pixels one chunk holds. After that each chunk goes through Load into sourceBuffer, Convert
 * into destBuffer and Fetch, which hands out a pointer to the result. Misuse, such as a chunk call
 * before Init or a chunk that is too large, ends in ThrowError; false means that the data or the
 * types do not fit.
 */
#include "plugin/convertbuffer.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace FilterPlugin
{

uint32_t GetChannelCount(EPixelType type)
{
    switch (type)
    {
    case ePT_None:
        ThrowError();
    case ePT_RGB8:
    case ePT_RGB16:
    case ePT_RGBFloat:
        return 3;
    case ePT_Gray8:
    case ePT_Gray16:
    case ePT_GrayFloat:
        return 1;
    }
    return 0;
}

// Grey types get the same magic as their RGB partners, since the exchange image is RGB in either
// case. An unsupported type leaves the magic empty and maxval 0, though the size is still filled
// in.
SPnmHeader MakePnmHeader(EPixelType type, SImageSize size)
{
    SPnmHeader header;
    switch (type)
    {
    case ePT_RGB16:
    case ePT_Gray16:
        header.magic = "P6";
        header.maxval = 65535;
        break;
    case ePT_RGBFloat:
    case ePT_GrayFloat:
        header.magic = "PF";
        header.maxval = -1;
        break;
    case ePT_RGB8:
    case ePT_Gray8:
        header.magic = "P6";
        header.maxval = 255;
        break;
    default:
        break;
    }
    header.width = size.width;
    header.height = size.height;
    return header;
}

namespace
{

// Relies on the order of EPixelType: the grey values must stay one run, with ePT_Gray8 first and
// ePT_GrayFloat last.
bool IsGrey(EPixelType type)
{
    return type >= ePT_Gray8 && type <= ePT_GrayFloat;
}

bool IsKnown(EPixelType type)
{
    return type >= ePT_RGB8 && type <= ePT_GrayFloat;
}

// 0x1234 becomes 0x3412; the operands are widened to int, and the cast drops the bits that the
// left shift pushes above 16.
uint16_t SwapBytes(uint16_t value)
{
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

// The factors are 65535/32768 and 32768/65535 in single precision, so 32768 and 65535 map onto
// each other exactly.
constexpr float kExportScale = 1.999969482421875f;
constexpr float kImportScale = 0.5000076293945312f;

} // namespace

template <typename TDst, typename TSrc, bool bImport>
CConvertBuffer<TDst, TSrc, bImport>::CConvertBuffer(EPixelType destType, EPixelType sourceType)
    : sourceType(sourceType), destType(destType)
{
    Reset();
}

template <typename TDst, typename TSrc, bool bImport> CConvertBuffer<TDst, TSrc, bImport>::~CConvertBuffer()
{
    Reset();
}

// Clears the sizes and both buffers but keeps the two pixel types, so Init can set the same
// converter up again. With chunkPixels at 0, Load, Convert and Fetch throw until then.
template <typename TDst, typename TSrc, bool bImport> void CConvertBuffer<TDst, TSrc, bImport>::Reset()
{
    sourceChannels = destChannels = chunkPixels = 0;
    sourcePixelBytes = destPixelBytes = sourceChunkBytes = destChunkBytes = 0;
    sourceChunkSamples = destChunkSamples = 0;
    inverseSourceChannels = 0.0f;
    std::fill(std::begin(sourceBuffer), std::end(sourceBuffer), TSrc{});
    std::fill(std::begin(destBuffer), std::end(destBuffer), TDst{});
}

template <typename TDst, typename TSrc, bool bImport> bool CConvertBuffer<TDst, TSrc, bImport>::Init()
{
    Reset();
    sourceChannels = GetChannelCount(sourceType);
    destChannels = GetChannelCount(destType);
    if (sourceChannels == 0 || destChannels == 0) return false;
    inverseSourceChannels = 1.0f / static_cast<float>(sourceChannels);
    // The larger channel count decides: grey to RGB gives 3000 / 3 = 1000 pixels. Grey to grey
    // would allow 3000, which kMaxChunkPixels cuts to 1000.
    chunkPixels = std::min(kBufferSamples / std::max(sourceChannels, destChannels), kMaxChunkPixels);
    if (chunkPixels == 0) return false;
    sourcePixelBytes = sourceChannels * sizeof(TSrc);
    destPixelBytes = destChannels * sizeof(TDst);
    sourceChunkBytes = chunkPixels * sourcePixelBytes;
    destChunkBytes = chunkPixels * destPixelBytes;
    sourceChunkSamples = chunkPixels * sourceChannels;
    destChunkSamples = chunkPixels * destChannels;
    return true;
}

template <typename TDst, typename TSrc, bool bImport>
bool CConvertBuffer<TDst, TSrc, bImport>::IsInitialised() const
{
    return sourceChannels && destChannels && chunkPixels && sourcePixelBytes && destPixelBytes &&
           sourceChunkBytes && destChunkBytes && sourceChunkSamples && destChunkSamples &&
           inverseSourceChannels > 0.0f;
}

template <typename TDst, typename TSrc, bool bImport>
void CConvertBuffer<TDst, TSrc, bImport>::CheckInitialised() const
{
    if (!IsInitialised()) ThrowError();
}

template <typename TDst, typename TSrc, bool bImport>
void CConvertBuffer<TDst, TSrc, bImport>::CheckPixels(uint32_t pixels) const
{
    if (pixels == 0 || pixels > chunkPixels) ThrowError();
    CheckInitialised();
}

template <typename TDst, typename TSrc, bool bImport>
uint32_t CConvertBuffer<TDst, TSrc, bImport>::GetChunkPixels() const
{
    CheckInitialised();
    return chunkPixels;
}

template <typename TDst, typename TSrc, bool bImport>
uint32_t CConvertBuffer<TDst, TSrc, bImport>::GetSourceChannels() const
{
    CheckInitialised();
    return sourceChannels;
}

template <typename TDst, typename TSrc, bool bImport>
uint32_t CConvertBuffer<TDst, TSrc, bImport>::GetDestChannels() const
{
    CheckInitialised();
    return destChannels;
}

template <typename TDst, typename TSrc, bool bImport>
TSrc CConvertBuffer<TDst, TSrc, bImport>::Source(uint32_t index) const
{
    if (index >= sourceChunkSamples) ThrowError();
    return sourceBuffer[index];
}

template <typename TDst, typename TSrc, bool bImport>
TDst& CConvertBuffer<TDst, TSrc, bImport>::Dest(uint32_t index)
{
    if (index >= destChunkSamples) ThrowError();
    return destBuffer[index];
}

template <typename TDst, typename TSrc, bool bImport>
TDst CConvertBuffer<TDst, TSrc, bImport>::conv(TSrc value)
{
    if constexpr (std::is_same_v<TDst, TSrc> && std::is_same_v<TSrc, float>)
    {
        return value;
    }
    else if constexpr (!bImport && sizeof(TSrc) == 1)
    {
        // Multiplying by 257 puts the byte into both halves, 255 to 65535 and 0x80 to 0x8080, so
        // the result reads the same in either byte order.
        return static_cast<TDst>(value * 257u);
    }
    else if constexpr (!bImport)
    {
        // Host 16-bit runs from 0 to 32768; the file holds 0 to 65535, big-endian.
        const float scaled = std::clamp(static_cast<float>(value) * kExportScale, 0.0f, 65535.0f);
        // The cast cuts the fraction: 16384 scales to 32767.5, becomes 32767 (0x7FFF) and is
        // stored as 0xFF7F.
        return SwapBytes(static_cast<uint16_t>(scaled));
    }
    else if constexpr (sizeof(TDst) == 1)
    {
        // The first byte in memory of a big-endian sample is its upper half.
        unsigned char bytes[2];
        std::memcpy(bytes, &value, 2);
        return bytes[0];
    }
    else
    {
        // The swap has to come before the scaling, which needs the sample's value in machine
        // order; 65535 then gives 32768, the top of the host's range.
        const float scaled = std::clamp(static_cast<float>(SwapBytes(value)) * kImportScale, 0.0f, 32768.0f);
        return static_cast<TDst>(scaled);
    }
}

template <typename TDst, typename TSrc, bool bImport>
bool CConvertBuffer<TDst, TSrc, bImport>::Load(const void* source, uint32_t availableBytes, uint32_t pixels)
{
    if (!source || availableBytes == 0) ThrowError();
    CheckPixels(pixels);
    const uint32_t bytes = pixels * sourcePixelBytes;
    // Too few bytes is an answer, not an error: nothing is copied and the buffer keeps what it
    // held.
    if (bytes > sourceChunkBytes || bytes > availableBytes) return false;
    std::memcpy(sourceBuffer, source, bytes);
    return true;
}

template <typename TDst, typename TSrc, bool bImport>
bool CConvertBuffer<TDst, TSrc, bImport>::Convert(uint32_t pixels)
{
    CheckPixels(pixels);
    if (!IsKnown(sourceType)) return false;
    if (IsGrey(sourceType))
    {
        // A grey sample is converted once and copied to each destination channel, so grey to RGB
        // gives three equal values.
        for (uint32_t i = 0; i < pixels; ++i)
        {
            const TDst c = conv(Source(i * sourceChannels));
            for (uint32_t k = 0; k < destChannels; ++k)
                Dest(i * destChannels + k) = c;
        }
        return true;
    }
    if (!IsKnown(destType)) return false;
    if (IsGrey(destType))
    {
        for (uint32_t i = 0; i < pixels; ++i)
        {
            float sum = 0.0f;
            for (uint32_t k = 0; k < sourceChannels; ++k)
                sum += static_cast<float>(conv(Source(i * sourceChannels + k)));
            const float mean = sum * inverseSourceChannels;
            if constexpr (std::is_floating_point_v<TDst>)
            {
                // Only a mean is limited to 0..1; the other paths pass float samples on unchanged,
                // also those outside that range.
                Dest(i * destChannels) = std::clamp(mean, 0.0f, 1.0f);
            }
            else
            {
                constexpr float top = sizeof(TDst) == 1 ? 255.0f : 65535.0f;
                // Adding a half before the cast rounds to the nearest value: 8-bit samples 10, 20
                // and 32 have the mean 20.67, which becomes 21.17 and then 21.
                const float rounded = mean >= 0.0f ? mean + 0.5f : mean - 0.5f;
                Dest(i * destChannels) = static_cast<TDst>(std::clamp(rounded, 0.0f, top));
            }
        }
        return true;
    }
    if (sourceChannels != destChannels) ThrowError();
    for (uint32_t i = 0; i < pixels * sourceChannels; ++i)
        Dest(i) = conv(Source(i));
    return true;
}

// The pointer leads into destBuffer, so the data last only until the next Convert or Reset of this
// converter, or its end.
template <typename TDst, typename TSrc, bool bImport>
bool CConvertBuffer<TDst, TSrc, bImport>::Fetch(const void** out, uint32_t* outBytes, uint32_t pixels)
{
    if (!out || !outBytes) ThrowError();
    CheckPixels(pixels);
    const uint32_t bytes = pixels * destPixelBytes;
    if (bytes > destChunkBytes) return false;
    *out = destBuffer;
    *outBytes = bytes;
    return true;
}

// The member functions are defined in this file alone, so a combination that is not listed here
// would not link elsewhere.
template class CConvertBuffer<unsigned short, unsigned char, false>;
template class CConvertBuffer<unsigned short, unsigned short, false>;
template class CConvertBuffer<float, float, false>;
template class CConvertBuffer<unsigned char, unsigned short, true>;
template class CConvertBuffer<unsigned short, unsigned short, true>;
template class CConvertBuffer<float, float, true>;

} // namespace FilterPlugin
