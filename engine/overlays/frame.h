#pragma once

#include "engine/colour/frame.h"
#include "engine/tonemap/blend.h"

#include <cstdint>
#include <memory>

struct Params;

// The frame the texture overlay heads share: a slot of the head's texture family chosen by
// p[0][0], the texture checked for the pixel form the head reads, rows into the scratch block (or
// straight into the destination) by the row rounds with the head's layer and geometry blocks, and
// the copy back.

// What the tasks of an overlay read: the head frame's context plus the texture and the head's own
// derived values (named in each head's file).
struct MP_OverlayContext : MP_TaskContext
{
    const void* texture = nullptr;
    int texW = 0;
    int texH = 0;
    int texBpp = 0;
    float value[12] = {};
    // A transformed copy of the texture a head made before its rows (RGB48, texW x texH), or none.
    const std::uint16_t* turned = nullptr;
};

inline const MP_OverlayContext& MP_OverlayOf(const MP_TaskContext& c)
{
    return static_cast<const MP_OverlayContext&>(c);
}
inline const MP_OverlayContext& MP_OverlayOf(const TaskFuncParams& tfp)
{
    return MP_OverlayOf(MP_HeadContext(tfp));
}

// How an overlay head differs from its siblings.
struct MP_OverlaySpec
{
    int base = 0;          // first slot of the family
    int count = 0;         // slots base..base + count
    int bytesPerPixel = 3; // the pixel form the head reads: 3 (8-bit RGB) or 6 (RGB48)
    int layerBlock = 4;
    int geometryBlock = 5;
    MP_RowVariants tasks{};
    MP_TaskFunc table = nullptr; // curve-table phase before the rows, or none
    bool direct = false;         // rows write the destination: no scratch block, no copy back
};

// The spec of a head of family base..base + count whose geometry block follows its layer block.
inline MP_OverlaySpec MP_OverlaySpecOf(int base, int count, int layerBlock, const MP_RowVariants& tasks,
                                       int bytesPerPixel = 3)
{
    MP_OverlaySpec spec;
    spec.base = base;
    spec.count = count;
    spec.bytesPerPixel = bytesPerPixel;
    spec.layerBlock = layerBlock;
    spec.geometryBlock = layerBlock + 1;
    spec.tasks = tasks;
    return spec;
}

// A head's own step between the texture check and the rows (a turned copy of the texture, its
// derived values); false gives MP_OUTOFMEMORY with the destination untouched.
struct MP_OverlayPrepare
{
    bool (*call)(MP_OverlayContext& context, const Params* params, void* data) = nullptr;
    void* data = nullptr;
};

// The head: MP_SUCCESS; MP_OUTOFMEMORY for an empty slot, a slot of another pixel form or no
// scratch block (destination untouched); MP_ABORTED when the abort switch stopped it (destination
// untouched unless the rows write it directly and had begun). Progress after every 4th round.
// `values` fills the context's values from the record before anything else.
int MP_OverlayHead(const MP_OverlaySpec& spec, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, Params* params,
                   void (*values)(MP_OverlayContext& context, const Params* params),
                   MP_OverlayPrepare prepare = {});

// The plain and finishing row tasks of a pointwise overlay H (see MP_PointRows).
template <class H> constexpr MP_RowVariants MP_OverlayVariants()
{
    return {MP_PointRows<H, false>, MP_PointRows<H, false>, MP_PointRows<H, true>, MP_PointRows<H, true>};
}

// A pointwise overlay whose effect is on the 0..1 scale: the plain variant writes it clamped and
// truncated, as the finishing variant does at layer method 0 and full opacity.
template <class H> struct MP_UnitOverlay
{
    static MP_RGBf Effect(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap, MP_RGBf c0)
    {
        return H::Colour(MP_OverlayOf(c), p, x, y, wrap, c0);
    }
    static void Fast(const MP_TaskContext& c, const Params* p, int x, int y, bool wrap,
                     const std::uint16_t* in, std::uint16_t* out)
    {
        MP_StoreSamples(out, H::Colour(MP_OverlayOf(c), p, x, y, wrap, MP_LoadSamples(in)));
    }
};

// A turned RGB48 copy of the context's texture, freed with the object (on success and failure).
class MP_TurnedTexture
{
public:
    // Turns the texture about its centre by (angle - 0.5) turns with MP_MT_RadialTransform (no
    // twist or zoom; wrapped sampling or black outside), an 8-bit texture widened to 16 bits first
    // (255 becomes 65280), and points the context's `turned` at the copy. False when a buffer cannot
    // be had or the turn failed: nothing may read the copy then.
    bool make(MP_OverlayContext& context, float angle, int wrap);

private:
    std::unique_ptr<std::uint16_t[]> m_wide;
    std::unique_ptr<std::uint16_t[]> m_turned;
};
