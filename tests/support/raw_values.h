/*
 * Fills a value block in layers, the common middle value first and the exceptions after it, so a
 * later write replaces an earlier one.
 */
#pragma once

// A RAW value block with every value at its neutral point: no step of the development runs.

#include "engine/raw/values.h"

namespace TestSupport
{
inline SRawValueBlock NeutralRawValues()
{
    using namespace MP_Raw;
    SRawValueBlock b;
    // Float(id) points into the block, so these writes land in b. An id that no step below names
    // keeps 0.5; one with another neutral point has to be set after this loop.
    for (int id = 0; id < kFloatCount; ++id)
        *b.Float(id) = 0.5f;
    for (int id : {eDENOISE_QUALITY,
                   eDENOISE_NOISE,
                   eDENOISE_COLOR,
                   eDENOISE_COLORCLOUDS,
                   eDENOISE_BANDING,
                   eDENOISE_SMOOTH,
                   eDENOISE_HOTPIXEL,
                   eDENOISE_SHARPEN,
                   eCOLOR_ABERRATION,
                   eEXPOSE_BRILLIANCE,
                   eEXPOSE_BALANCE_SHADOWS,
                   eEXPOSE_BALANCE_LIGHTS,
                   eEXPOSE_BLACKPOINT,
                   eCOLOR_GAMMA_RED,
                   eCOLOR_GAMMA_GREEN,
                   eCOLOR_GAMMA_BLUE,
                   eCOLOR_PASTELL,
                   eCOLOR_BLEACHBYPASS,
                   eFX_FOG,
                   eFX_HIGHLIGHTS,
                   eFX_VEILINGGLARE,
                   eFX_POLFILTER,
                   eFX_SEPIA,
                   eFX_GRAIN,
                   eFX_FRACTALGRAIN,
                   eFX_GAUSS_BLUR,
                   eFX_AURA})
        *b.Float(id) = 0.0f;
    // Walks the enumeration from red to purple, both included, so the colour filter ids must stay
    // consecutive and in this order.
    for (int id = eCOLORFILTER_RED; id <= eCOLORFILTER_PURPLE; ++id)
        *b.Float(id) = 0.0f;
    *b.Float(eEXPOSE_WHITEPOINT) = 1.0f;
    *b.Float(eDETAIL_CLARITY) = 0.25f;
    *b.Float(eDETAIL_MICRODETAIL) = 0.25f;
    *b.Float(eWHITEBALANCE_TEMPERATURE) = 0.34814814f;
    return b;
}
} // namespace TestSupport
