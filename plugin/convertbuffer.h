// Converters between the host's sample layouts and the exchange image's: always RGB, 16-bit
// big-endian for 8-bit and 16-bit host images, machine-order float for float host images. Each
// converter owns fixed buffers of 3000 samples, so a transfer allocates nothing per chunk.
#pragma once

#include "plugin/plugintypes.h"

#include <cstdint>
#include <string>

namespace FilterPlugin
{

// Gives 3 for the RGB types, 1 for the grey types, 0 for values outside the table; throws for ePT_None.
uint32_t GetChannelCount(EPixelType type);

// Height comes first, so braces read {height, width}: {600, 800} is 800 pixels wide.
struct SImageSize
{
    int32_t height = 0;
    int32_t width = 0;
};

// The defaulted comparison covers magic, size and maxval, so two headers are equal only when all
// four fields are.
struct SPnmHeader
{
    std::string magic;
    int width = 0;
    int height = 0;
    // -1 for float images, where PFM reads a negative scale as little-endian samples; 0 when the
    // pixel type is unsupported.
    int maxval = 0;
    bool operator==(const SPnmHeader&) const = default;
};

SPnmHeader MakePnmHeader(EPixelType type, SImageSize size);

// Lets a transfer work with any of the sample types: Init once, then Load, Convert and Fetch for
// each chunk with the same pixel count. Convert and Fetch cannot tell whether the step before them
// ran; they take what the buffers hold.
class IConvertBuffer
{
public:
    virtual ~IConvertBuffer() = default;
    virtual bool Init() = 0;
    virtual void Reset() = 0;
    virtual uint32_t GetChunkPixels() const = 0;
    virtual uint32_t GetSourceChannels() const = 0;
    virtual uint32_t GetDestChannels() const = 0;
    virtual bool Load(const void* source, uint32_t availableBytes, uint32_t pixels) = 0;
    virtual bool Convert(uint32_t pixels) = 0;
    virtual bool Fetch(const void** out, uint32_t* outBytes, uint32_t pixels) = 0;
    virtual SPnmHeader GetSourceHeader(SImageSize size) const = 0;
    virtual SPnmHeader GetDestHeader(SImageSize size) const = 0;
    // Direct access for a caller that fills the buffer itself in place of Load; no size is checked
    // then, so GetSourceChunkBytes is the limit to keep.
    virtual void* GetSourceBuffer() = 0;
    virtual const void* GetSourceBuffer() const = 0;
    virtual uint32_t GetSourceChunkBytes() const = 0;
    virtual uint32_t GetSourcePixelBytes() const = 0;
    virtual void* GetDestBuffer() = 0;
    virtual const void* GetDestBuffer() const = 0;
    virtual uint32_t GetDestChunkBytes() const = 0;
    virtual uint32_t GetDestPixelBytes() const = 0;
};

// Room for 1000 RGB pixels; a grey side uses a third of its buffer at most.
constexpr uint32_t kBufferSamples = 3000;
constexpr uint32_t kMaxChunkPixels = 1000;

// TSrc and TDst are the sample types of the two sides. bImport tells the directions apart where
// the types alone cannot: unsigned short to unsigned short scales up on export and down on import.
// The pixel types given to the constructor must match the sample types, since the byte counts come
// from sizeof of the latter.
template <typename TDst, typename TSrc, bool bImport> class CConvertBuffer final : public IConvertBuffer
{
public:
    // The destination type comes first, as in the template's parameters.
    CConvertBuffer(EPixelType destType, EPixelType sourceType);
    ~CConvertBuffer() override;

    bool Init() override;
    void Reset() override;
    uint32_t GetChunkPixels() const override;
    uint32_t GetSourceChannels() const override;
    uint32_t GetDestChannels() const override;
    bool Load(const void* source, uint32_t availableBytes, uint32_t pixels) override;
    bool Convert(uint32_t pixels) override;
    bool Fetch(const void** out, uint32_t* outBytes, uint32_t pixels) override;
    SPnmHeader GetSourceHeader(SImageSize size) const override { return MakePnmHeader(sourceType, size); }
    SPnmHeader GetDestHeader(SImageSize size) const override { return MakePnmHeader(destType, size); }
    void* GetSourceBuffer() override { return sourceBuffer; }
    const void* GetSourceBuffer() const override { return sourceBuffer; }
    // The byte counts are 0 before Init, while GetChunkPixels and the channel counts throw then.
    uint32_t GetSourceChunkBytes() const override { return sourceChunkBytes; }
    uint32_t GetSourcePixelBytes() const override { return sourcePixelBytes; }
    void* GetDestBuffer() override { return destBuffer; }
    const void* GetDestBuffer() const override { return destBuffer; }
    uint32_t GetDestChunkBytes() const override { return destChunkBytes; }
    uint32_t GetDestPixelBytes() const override { return destPixelBytes; }

private:
    bool IsInitialised() const;
    void CheckInitialised() const;
    void CheckPixels(uint32_t pixels) const;
    TSrc Source(uint32_t index) const;
    TDst& Dest(uint32_t index);
    static TDst conv(TSrc value);

    uint32_t sourceChannels = 0;
    uint32_t destChannels = 0;
    // Stays 0 until Init has succeeded.
    uint32_t chunkPixels = 0;
    uint32_t sourcePixelBytes = 0;
    uint32_t destPixelBytes = 0;
    uint32_t sourceChunkBytes = 0;
    uint32_t destChunkBytes = 0;
    uint32_t sourceChunkSamples = 0;
    uint32_t destChunkSamples = 0;
    // 1 / sourceChannels, kept for the mean of RGB to grey.
    float inverseSourceChannels = 0.0f;
    EPixelType sourceType;
    EPixelType destType;
    TSrc sourceBuffer[kBufferSamples];
    TDst destBuffer[kBufferSamples];
};

// The six converters the transfers use.
using CExport8 = CConvertBuffer<unsigned short, unsigned char, false>;
using CExport16 = CConvertBuffer<unsigned short, unsigned short, false>;
using CExportFloat = CConvertBuffer<float, float, false>;
using CImport8 = CConvertBuffer<unsigned char, unsigned short, true>;
using CImport16 = CConvertBuffer<unsigned short, unsigned short, true>;
using CImportFloat = CConvertBuffer<float, float, true>;

// Keeps other files from instantiating these six themselves; the code comes from
// convertbuffer.cpp, and the two lists must match.
extern template class CConvertBuffer<unsigned short, unsigned char, false>;
extern template class CConvertBuffer<unsigned short, unsigned short, false>;
extern template class CConvertBuffer<float, float, false>;
extern template class CConvertBuffer<unsigned char, unsigned short, true>;
extern template class CConvertBuffer<unsigned short, unsigned short, true>;
extern template class CConvertBuffer<float, float, true>;

} // namespace FilterPlugin
