// A host for filter modules with the image in memory: it builds the filter record, serves each
// requested rectangle and plane range through advanceState, records the requests and puts what the
// module wrote to outData back into its output image. filter-host and the module's tests use it.
#pragma once

#include "platform/filterhost.h"

#include <cstdint>
#include <vector>

namespace FilterHostTool
{

struct ServedChunk
{
    int32_t top, left, bottom, right;
    int16_t loPlane, hiPlane;
    bool operator==(const ServedChunk&) const = default;
};

class ImageHost
{
public:
    // Interleaved samples of depth/8 bytes, all planes of a pixel together, rows from the top.
    ImageHost(FilterImageMode mode, int depth, int planes, int width, int height);
    ~ImageHost();
    ImageHost(const ImageHost&) = delete;
    ImageHost& operator=(const ImageHost&) = delete;

    // Sizes and rectangles beyond 16 bits: the module may then switch to the 32-bit fields.
    void OfferBigDocument();
    void SetLayerPlanes(int planes);

    int SampleBytes() const { return m_depth / 8; }
    int Planes() const { return m_planes; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::vector<uint8_t>& Input() { return m_input; }
    // The image as the module left it; starts as a copy of the input once Begin runs.
    const std::vector<uint8_t>& Output() const { return m_output; }
    const std::vector<ServedChunk>& Requests() const { return m_requests; }

    // Copies the input to the output; call before running the module.
    void Begin();
    // Takes the last chunk the module wrote; call after the module's call returned.
    void End();

    FilterRecord& Record() { return m_record; }
    FilterBigDocument& BigDocument() { return m_big; }

    // abortProc answers true from its n-th call on; 0 never.
    int abortAfter = 0;
    // The host's output row is this many bytes shorter than the chunk it serves.
    int outRowShortBy = 0;
    int abortCalls = 0;

private:
    static int16_t Advance();
    static uint8_t Abort();
    int16_t Serve();
    void CommitOutput();

    static ImageHost* s_current;
    FilterRecord m_record = {};
    FilterBigDocument m_big = {};
    FilterHandleProcs m_handleProcs = {};
    int m_depth, m_planes, m_width, m_height;
    std::vector<uint8_t> m_input, m_output;
    std::vector<uint8_t> m_inBuffer, m_outBuffer;
    std::vector<ServedChunk> m_requests;
    bool m_pending = false;
    ServedChunk m_pendingChunk = {};
};

} // namespace FilterHostTool
