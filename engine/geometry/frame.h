#pragma once

// The frame the geometry remaps share: a member M is built once per task from the head's context
// and gives, for an output pixel, the effect colour of the finishing variant (M::Effect) and the
// plain variant's three samples (M::Plain).

#include "engine/colour/frame.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstdint>

// Black, for positions outside the picture.
inline constexpr MP_RGBf kRemapBlack{0.0f, 0.0f, 0.0f};

// The inside test of the family: 0 <= x < width and 0 <= y < height; a position that is not a
// number fails it.
inline bool MP_RemapInside(float x, float y, float width, float height)
{
    return x >= 0.0f && x < width && y >= 0.0f && y < height;
}

// Index of an angle in the sine table: trunc(a * 65536 / (2 pi)), masked to the table. False for
// an angle that is not finite: such a pixel is black, and converting it would be undefined.
inline bool MP_SineIndex(float a, int* index)
{
    if (!std::isfinite(a)) return false;
    *index = MP_LevelOf(a * 10430.3779296875f);
    return true;
}

template <class M, bool Generic> void MP_RemapRows(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const M m(c, tfp.params);
    if constexpr (Generic)
        MP_BlendEffectRows(c, tfp.params, tfp.y_start, tfp.y_end,
                           [&m](const MP_TaskContext&, const Params*, int x, int y, MP_RGBf)
                           { return m.Effect(x, y); });
    else
        for (int y = tfp.y_start; y < tfp.y_end; ++y)
        {
            std::uint16_t* out = c.work + static_cast<std::size_t>(y) * c.width * 3;
            for (int x = 0; x < c.width; ++x)
                m.Plain(x, y, out + 3 * x);
        }
}

// The members that sample the clamped picture at their mapped position with the inside test:
// M::Map(x, y, &sx, &sy) gives the position, false when there is none (black).
template <class M> struct MP_ClampedRemap : M
{
    using M::M;
    MP_RGBf Effect(int x, int y) const
    {
        float sx, sy;
        if (!this->Map(x, y, &sx, &sy) || !MP_RemapInside(sx, sy, this->W, this->H)) return kRemapBlack;
        return MP_SampleRGB48BilinearFloat(sx, sy, this->c.width, this->c.height, this->c.source);
    }
    void Plain(int x, int y, std::uint16_t* out) const
    {
        float sx, sy;
        if (!this->Map(x, y, &sx, &sy) || !MP_RemapInside(sx, sy, this->W, this->H))
        {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        MP_SampleRGB48BilinearShort(sx, sy, this->c.width, this->c.height, this->c.source, out, out + 1,
                                    out + 2);
    }
};

// What every member holds: the context and the picture's size as floats.
struct MP_RemapBase
{
    const MP_TaskContext& c;
    const Params* p;
    float W, H;
    MP_RemapBase(const MP_TaskContext& context, const Params* params)
        : c(context), p(params), W(static_cast<float>(context.width)), H(static_cast<float>(context.height))
    {
    }
};

// The head: the scratch buffer, the local adjustments, the table phase (none when null), the rows
// by the row-stripe scheme with progress after rounds 0, every, 2 every ..., and the copy back.
int MP_RunRemapHead(MP_TaskContext& context, std::uint16_t* destination, Params* params, MP_TaskFunc plain,
                    MP_TaskFunc finishing, MP_TaskFunc table, int every);

// The checks every head makes first: MP_ZEROPOINTER without a buffer or record; true in *empty
// when there is nothing to map (the head then succeeds at once).
int MP_RemapArguments(int width, int height, const std::uint16_t* source, const std::uint16_t* destination,
                      const Params* params, bool* empty);
