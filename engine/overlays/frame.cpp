/*
 * Drives a texture overlay from the null check to the finished picture, and makes the turned
 * texture copy that a head may sample. MP_OverlayHead fills one context on its stack in a fixed
 * order: size and blocks, the head's values, texture, work buffer, prepare step. The rows then
 * read it, so whatever a prepare step points the context at must outlive the row run.
 */
#include "engine/overlays/frame.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/workbuffers.h"
#include "engine/image/curves.h"

#include <new>

int MP_OverlayHead(const MP_OverlaySpec& spec, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, Params* params,
                   void (*values)(MP_OverlayContext& context, const Params* params),
                   MP_OverlayPrepare prepare)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    MP_OverlayContext c;
    MP_BeginHead(c, width, height, source, params, spec.layerBlock, spec.geometryBlock);
    if (values) values(c, params);
    const int slot = MP_TextureSlot(spec.base, params->p[0][0], spec.count);
    const MP_HeadTexture texture = MP_TextureOf(slot);
    // The samplers read the family's pixel form: a slot of the other form would be misread.
    if (!texture.data || MP_GetTextureBytesPerPixel(slot) != spec.bytesPerPixel) return MP_OUTOFMEMORY;
    std::uint16_t* work = destination;
    if (!spec.direct)
    {
        // Negative sides count as 0 and the product is formed in 64 bits. A pixel takes 6 bytes,
        // so 4000 x 3000 asks for 72,000,000.
        const std::uint64_t pixels = static_cast<std::uint64_t>(width > 0 ? width : 0) *
                                     static_cast<std::uint64_t>(height > 0 ? height : 0);
        work = static_cast<std::uint16_t*>(MP_GetScratchBuffer(pixels * 6));
        if (!work) return MP_OUTOFMEMORY;
    }
    c.texture = texture.data;
    c.texW = texture.width;
    c.texH = texture.height;
    c.texBpp = spec.bytesPerPixel;
    c.work = work;
    if (prepare.call && !prepare.call(c, params, prepare.data)) return MP_OUTOFMEMORY;
    const int result = MP_RunRowHead(c, params, spec.tasks, 4, spec.table, spec.table);
    if (spec.direct) return result;
    // The result goes in as a flag, so an aborted run is not copied back as a finished picture.
    return MP_CopyBackResult(result == MP_SUCCESS, work, destination, width, height);
}

bool MP_TurnedTexture::make(MP_OverlayContext& c, float angle, int wrap)
{
    // Three samples per texel for both pixel forms, since the turned copy is RGB48 either way.
    const std::size_t samples = static_cast<std::size_t>(c.texW) * static_cast<std::size_t>(c.texH) * 3;
    m_turned.reset(new (std::nothrow) std::uint16_t[samples]);
    if (!m_turned) return false;
    const std::uint16_t* wide = static_cast<const std::uint16_t*>(c.texture);
    if (c.texBpp == 3)
    {
        m_wide.reset(new (std::nothrow) std::uint16_t[samples]);
        if (!m_wide) return false;
        const auto* bytes = static_cast<const std::uint8_t*>(c.texture);
        for (std::size_t i = 0; i < samples; ++i)
            m_wide[i] = static_cast<std::uint16_t>(bytes[i] << 8);
        wide = m_wide.get();
    }
    if (MP_MT_RadialTransform(c.texW, c.texH, wide, m_turned.get(), angle, 0.5f, 0.0f, 0.5f, 0.5f, wrap) != 0)
        return false;
    // Set only after the turn succeeded, so a failed call leaves `turned` as it was.
    c.turned = m_turned.get();
    return true;
}
