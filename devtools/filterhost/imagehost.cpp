/*
 * Plays the host for an image filter module, with the whole image held in memory. Begin starts the
 * output as a copy of the input; the module then puts the rectangle and planes it wants into the
 * record and calls Advance, which stores what it wrote for the previous chunk and hands out
 * buffers for the next. End stores the last chunk. The callbacks carry no context argument, so
 * they find their host through one static pointer, and only one host can answer at a time.
 */
#include "devtools/filterhost/imagehost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace FilterHostTool
{

ImageHost* ImageHost::s_current = nullptr;

namespace
{

// Handles are plain blocks with their size in front.
FilterHandle NewHandle(int32_t size)
{
    if (size < 0) return nullptr;
    // The header takes 8 bytes although the size needs only 4, which keeps the data behind it
    // aligned for 8-byte values: a handle of 100 bytes is a zeroed block of 108.
    auto* block = static_cast<int32_t*>(std::calloc(1, sizeof(int64_t) + size_t(size)));
    if (!block) return nullptr;
    block[0] = size;
    return block;
}
void DisposeHandle(FilterHandle handle)
{
    std::free(handle);
}
int32_t GetHandleSize(FilterHandle handle)
{
    return handle ? static_cast<int32_t*>(handle)[0] : 0;
}
int16_t SetHandleSize(FilterHandle, int32_t)
{
    // Resizing is always refused: the handle is the block's own address, so a block that moved
    // would leave the module with a stale handle.
    return filterResultNoMemory;
}
void* LockHandle(FilterHandle handle, uint8_t)
{
    return handle ? static_cast<char*>(handle) + sizeof(int64_t) : nullptr;
}
// Blocks never move, so there is no lock to release.
void UnlockHandle(FilterHandle) {}

} // namespace

ImageHost::ImageHost(FilterImageMode mode, int depth, int planes, int width, int height)
    : m_depth(depth), m_planes(planes), m_width(width), m_height(height)
{
    // A sample takes at least one byte, even at depths below 8. 100 × 50 pixels with 3 planes at
    // depth 16 take 30000 bytes.
    m_input.assign(size_t(width) * height * planes * std::max(depth / 8, 1), 0);
    m_record.imageMode = mode;
    m_record.depth = int16_t(depth);
    m_record.planes = int16_t(planes);
    m_record.imageSize = {int16_t(height), int16_t(width)};
    m_record.filterRect = {0, 0, int16_t(height), int16_t(width)};
    m_record.inLayerPlanes = m_record.outLayerPlanes = int16_t(planes);
    m_record.advanceState = &ImageHost::Advance;
    m_record.abortProc = &ImageHost::Abort;
    m_handleProcs = {6, NewHandle, DisposeHandle, GetHandleSize, SetHandleSize, LockHandle, UnlockHandle};
    // The record points into this object, so a copied host would still refer to the original's
    // table.
    m_record.handleProcs = &m_handleProcs;
    m_big.imageSize32 = {height, width};
    m_big.filterRect32 = {0, 0, height, width};
    s_current = this;
}

ImageHost::~ImageHost()
{
    // A host made or begun later may have taken over the pointer, and that one must stay
    // reachable.
    if (s_current == this) s_current = nullptr;
}

void ImageHost::OfferBigDocument()
{
    m_record.bigDocumentData = &m_big;
}

void ImageHost::SetLayerPlanes(int planes)
{
    // Only the announced layer planes change; the buffers and the range check in Serve still go by
    // m_planes.
    m_record.inLayerPlanes = m_record.outLayerPlanes = int16_t(planes);
}

void ImageHost::Begin()
{
    s_current = this;
    // Areas the module never asks for therefore keep the input's pixels.
    m_output = m_input;
    m_requests.clear();
    m_pending = false;
    abortCalls = 0;
}

void ImageHost::End()
{
    CommitOutput();
}

int16_t ImageHost::Advance()
{
    return s_current ? s_current->Serve() : int16_t(filterResultBadParameter);
}

uint8_t ImageHost::Abort()
{
    if (!s_current) return 0;
    ++s_current->abortCalls;
    // With abortAfter at 3, the first two calls answer 0 and the third and all later ones 1; at 0
    // or below the host never aborts.
    return s_current->abortAfter > 0 && s_current->abortCalls >= s_current->abortAfter;
}

// What the module wrote into the previous chunk's outData becomes part of the image when it asks
// for the next chunk, as in a real host.
void ImageHost::CommitOutput()
{
    // Nothing is waiting before the first chunk or after a refused request.
    if (!m_pending) return;
    m_pending = false;
    const ServedChunk& c = m_pendingChunk;
    const int bytes = SampleBytes();
    const int planes = c.hiPlane - c.loPlane + 1;
    const size_t rowBytes = size_t(c.right - c.left) * planes * bytes;
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; ++x)
            for (int p = 0; p < planes; ++p)
                std::memcpy(
                    &m_output[((size_t(y) * m_width + x) * m_planes + c.loPlane + p) * bytes],
                    &m_outBuffer[size_t(y - c.top) * rowBytes + (size_t(x - c.left) * planes + p) * bytes],
                    size_t(bytes));
}

int16_t ImageHost::Serve()
{
    // This must come first, because the buffers holding the module's output are refilled below.
    CommitOutput();
    ServedChunk c;
    // The 32-bit rectangle counts only if the big record was offered and the module has set its
    // flag; the planes come from the main record either way.
    if (m_record.bigDocumentData && m_big.PluginUsing32BitCoordinates)
    {
        c = {m_big.inRect32.top, m_big.inRect32.left, m_big.inRect32.bottom, m_big.inRect32.right, 0, 0};
    }
    else
    {
        c = {m_record.inRect.top, m_record.inRect.left, m_record.inRect.bottom, m_record.inRect.right, 0, 0};
    }
    c.loPlane = m_record.inLoPlane;
    c.hiPlane = m_record.inHiPlane;
    // Noted before the check, so refused requests are listed too.
    m_requests.push_back(c);
    if (c.top < 0 || c.left < 0 || c.bottom > m_height || c.right > m_width || c.top >= c.bottom ||
        c.left > c.right || c.loPlane < 0 || c.hiPlane >= m_planes || c.loPlane > c.hiPlane)
        return filterResultBadParameter;
    const int bytes = SampleBytes();
    // hiPlane is inclusive, unlike right and bottom: planes 0 to 2 make 3.
    const int planes = c.hiPlane - c.loPlane + 1;
    const size_t rowBytes = size_t(c.right - c.left) * planes * bytes;
    // The buffer may be reallocated here, so pointers from an earlier chunk are no longer valid
    // for the module.
    m_inBuffer.assign(rowBytes * (c.bottom - c.top), 0);
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; ++x)
            for (int p = 0; p < planes; ++p)
                std::memcpy(
                    &m_inBuffer[size_t(y - c.top) * rowBytes + (size_t(x - c.left) * planes + p) * bytes],
                    &m_input[((size_t(y) * m_width + x) * m_planes + c.loPlane + p) * bytes], size_t(bytes));
    // Samples the module leaves alone come out as the input. The chunk is read from m_input, so it
    // never shows output of earlier chunks.
    m_outBuffer = m_inBuffer;
    m_record.inData = m_inBuffer.data();
    m_record.inRowBytes = int32_t(rowBytes);
    m_record.outData = m_outBuffer.data();
    // A nonzero outRowShortBy announces a row length that differs from the buffer's real one,
    // which CommitOutput goes on using.
    m_record.outRowBytes = int32_t(rowBytes) - outRowShortBy;
    m_pending = true;
    // Kept as a copy, since the module changes the record's rectangle before the next call.
    m_pendingChunk = c;
    return filterResultOk;
}

} // namespace FilterHostTool
