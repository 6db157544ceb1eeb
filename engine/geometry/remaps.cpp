/*
 * Moves, mirrors, turns, scales and bends pictures by looking up, for each output pixel, the place
 * in the source it comes from. A calcPixel function checks its arguments, turns sliders into the
 * numbered amounts of a task context and starts a pair of row tasks; these run a small struct over
 * the rows, which reads the same amounts back by number. The meaning of an amount is thus agreed
 * between one calcPixel function and its struct, and both must change together. MP_RunRemapHead
 * has the rows written to a scratch buffer and copied to the destination at the end. Some effects
 * first fill a lookup table shared by the tasks.
 */
#include "engine/geometry/remaps.h"

#include "engine/art/kaleido.h"
#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/sinelut.h"
#include "engine/core/workbuffers.h"
#include "engine/geometry/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr float kPi = 3.1415927410125732f;
constexpr float kTwoPi = 2.0f * kPi;

// Centre from slider k: the point (p[k][0] width, p[k][1] height).
void Centre(MP_TaskContext& c, const Params* params, int k, int slotX)
{
    // Needs the context's width and height, so it may run only after Begin. The centre takes two
    // neighbouring amounts, slotX and the one after it.
    c.amount[slotX] = params->p[k][0] * static_cast<float>(c.width);
    c.amount[slotX + 1] = params->p[k][1] * static_cast<float>(c.height);
}

// ---- Offset ----
struct Offset : MP_RemapBase
{
    float dx, dy;
    Offset(const MP_TaskContext& context, const Params* params)
        : MP_RemapBase(context, params), dx(context.amount[0]), dy(context.amount[1])
    {
    }
    MP_RGBf Effect(int x, int y) const
    {
        return MP_SampleRGB48WrapBilinearFloat(static_cast<float>(x) + dx, static_cast<float>(y) + dy,
                                               c.width, c.height, c.source);
    }
    void Plain(int x, int y, std::uint16_t* out) const
    {
        int s[3];
        MP_SampleRGB48WrapBilinearInt(static_cast<float>(x) + dx, static_cast<float>(y) + dy, c.width,
                                      c.height, c.source, &s[0], &s[1], &s[2]);
        // The sampler returns ints, and without the clamp a value just over 65535 would wrap round
        // to nearly black in the cast.
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<std::uint16_t>(std::clamp(s[k], 0, 65535));
    }
};

// A shift brought into one turn of the picture: the wrapped sampler walks a far position back
// step by step, and a shift that is not a number has no position at all.
float WrapShift(float d, float size)
{
    if (!std::isfinite(d)) return 0.0f;
    // fmod keeps the sign and the position within the tile: with a size of 1000, a shift of 1500
    // becomes 500 and -1500 becomes -500.
    return std::fabs(d) < size ? d : std::fmod(d, size);
}

// ---- Trapez ----
struct TrapezMap : MP_RemapBase
{
    float a, b, cc, d;
    TrapezMap(const MP_TaskContext& context, const Params* params)
        : MP_RemapBase(context, params), a(context.amount[0]), b(context.amount[1]), cc(context.amount[2]),
          d(context.amount[3])
    {
    }
    bool Map(int xi, int yi, float* sx, float* sy) const
    {
        const float x = static_cast<float>(xi), y = static_cast<float>(yi);
        float x1 = x, y1 = y;
        if (a < 0.0f)
        {
            const float A = -a;
            // The top and bottom rows stay in place and the rows between move with A: at A = 1 the
            // middle row reads from a third of the height. The branch for a > 0 reads it from two
            // thirds.
            y1 = H * (2.0f / (2.0f - y / H) - 1.0f) * A + y * (1.0f - A);
            // The margin left out on both sides, widest at the top: at A = 1 the top row reads the
            // middle half of the source and the bottom row all of it. For a > 0 the bottom row is
            // the narrow one.
            const float m = A * 0.25f * W * (1.0f - y1 / H);
            x1 = m + (x / W) * (W - 2.0f * m);
        }
        else if (a > 0.0f)
        {
            y1 = H * a * (1.0f - (2.0f / (y / H + 1.0f) - 1.0f)) + y * (1.0f - a);
            const float m = a * 0.25f * W * (y1 / H);
            x1 = m + (x / W) * (W - 2.0f * m);
        }
        // The second trapezoid works on the first one's result with the axes exchanged, so its
        // margin cuts rows instead of columns.
        float x2 = x1, y2 = y1;
        if (b < 0.0f)
        {
            const float B = -b;
            x2 = W * (2.0f / (2.0f - x1 / W) - 1.0f) * B + x1 * (1.0f - B);
            const float m = B * 0.25f * H * (1.0f - x2 / W);
            y2 = m + (y1 / H) * (H - 2.0f * m);
        }
        else if (b > 0.0f)
        {
            x2 = W * b * (1.0f - (2.0f / (x1 / W + 1.0f) - 1.0f)) + x1 * (1.0f - b);
            const float m = b * 0.25f * H * (x2 / W);
            y2 = m + (y1 / H) * (H - 2.0f * m);
        }
        float y3 = y2, x3 = x2;
        // Negative values hold the bottom edge and positive ones the top edge: cc = -1 reads the
        // lower half of the height, cc = 1 the upper half. d treats the columns in the same way.
        if (cc < 0.0f)
            y3 = H - (1.0f - std::fabs(cc) / 2.0f) * (H - y2);
        else if (cc > 0.0f)
            y3 = y2 * (1.0f - cc / 2.0f);
        if (d < 0.0f)
            x3 = W - (1.0f - std::fabs(d) / 2.0f) * (W - x2);
        else if (d > 0.0f)
            x3 = x2 * (1.0f - d / 2.0f);
        *sx = x3;
        *sy = y3;
        return true;
    }
};

// ---- Mirrors ----
template <bool Rows> struct Mirror : MP_RemapBase
{
    float s;
    int A;
    Mirror(const MP_TaskContext& context, const Params* params)
        : MP_RemapBase(context, params), s(context.amount[0]), A(context.radius)
    {
    }
    // The mirrored pixel mixed in with weight |s|, or none (the source pixel stays).
    bool Partner(int x, int y, int* mx, int* my) const
    {
        const int v = Rows ? y : x, size = Rows ? c.height : c.width;
        // Reflection about pixel A, which is its own partner: with A = 100, pixel 90 pairs with
        // 110.
        const int m = 2 * A - v;
        // The sign of s chooses the side that is replaced: below 0 the part before the axis, above
        // 0 the part after it. One bound is enough for each side, since a partner of v < A lies
        // beyond A and can't be negative, and a partner of v > A lies before v and can't pass the
        // end.
        const bool mirrored = (s < 0.0f && v < A && m < size) || (s > 0.0f && v > A && m >= 0);
        *mx = Rows ? x : m;
        *my = Rows ? m : y;
        return mirrored;
    }
    const std::uint16_t* At(int x, int y) const
    {
        return c.source + (static_cast<std::size_t>(y) * c.width + x) * 3;
    }
    MP_RGBf Mixed(int x, int y, bool* mirrored) const
    {
        int mx, my;
        const MP_RGBf own = MP_LoadSamples(At(x, y));
        *mirrored = Partner(x, y, &mx, &my);
        // Must come before the partner is loaded, because its position may lie outside the
        // picture.
        if (!*mirrored) return own;
        const MP_RGBf other = MP_LoadSamples(At(mx, my));
        // At |s| = 1 the partner replaces the pixel completely; smaller values let the original
        // show through.
        const float t = std::fabs(s), u = 1.0f - t;
        return {u * own.r + t * other.r, u * own.g + t * other.g, u * own.b + t * other.b};
    }
    MP_RGBf Effect(int x, int y) const
    {
        bool mirrored;
        return Mixed(x, y, &mirrored);
    }
    void Plain(int x, int y, std::uint16_t* out) const
    {
        bool mirrored;
        const MP_RGBf m = Mixed(x, y, &mirrored);
        // Pixels without a partner are copied as integers, so they come out bit for bit as they
        // were, without a trip through floats.
        if (mirrored)
            MP_StoreSamples(out, m);
        else
            std::copy_n(At(x, y), 3, out);
    }
};

// ---- Turning members: the angle's sine and cosine from the table the head filled ----
struct TurnBase : MP_RemapBase
{
    // Points to a sine table with 65536 entries to the full turn. It has to be filled before the
    // rows start, which is why the heads of the turning effects pass a table task along.
    const float* table;
    TurnBase(const MP_TaskContext& context, const Params* params, const float* t)
        : MP_RemapBase(context, params), table(t)
    {
    }
    // (cx - r sin a, cy + r cos a) by the table; false for an angle that is not finite.
    bool Turn(float cx, float cy, float r, float a, float* sx, float* sy) const
    {
        // The mask folds an index from any number of turns into the table, negative ones included:
        // -1 becomes 65535. The cosine is the sine a quarter turn on, 16384 entries further.
        int i;
        if (!MP_SineIndex(a, &i)) return false;
        *sx = cx - r * table[i & 0xFFFF];
        *sy = cy + r * table[(i + 16384) & 0xFFFF];
        return true;
    }
};

struct HorizonMap : TurnBase
{
    HorizonMap(const MP_TaskContext& context, const Params* params)
        : TurnBase(context, params, MP_GetSineLUT())
    {
    }
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float cx = c.amount[2], cy = c.amount[3];
        const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
        // The zoom acts on the radius alone, so turning and scaling share the same centre.
        const float r = c.amount[1] * std::sqrt(dx * dx + dy * dy);
        return Turn(cx, cy, r, std::atan2(dy, dx) + c.amount[0], sx, sy);
    }
};

struct RotateMap : TurnBase
{
    // Reads the shared power table, which the Airbag effect fills with other values. The fill task
    // passed by MP_calcPixelRotate must therefore run anew for each picture.
    RotateMap(const MP_TaskContext& context, const Params* params)
        : TurnBase(context, params, MP_SharedPowerTable)
    {
    }
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float cx = c.amount[3], cy = c.amount[4];
        const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
        const float len = std::sqrt(dx * dx + dy * dy) * c.amount[2];
        // The angle grows with the scaled distance, which winds straight lines into spirals; with
        // amount[1] = 0 it is a plain rotation.
        return Turn(cx, cy, len, std::atan2(dy, dx) + c.amount[0] + len * c.amount[1], sx, sy);
    }
};

struct TwirlMap : TurnBase
{
    TwirlMap(const MP_TaskContext& context, const Params* params) : TurnBase(context, params, MP_GetSineLUT())
    {
    }
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float R = c.amount[0], t = c.amount[1], k = c.amount[2], cx = c.amount[3], cy = c.amount[4];
        const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Taking off a quarter turn makes the angle neutral for Turn, whose (-sin, cos) pair then
        // gives back the original direction.
        float a = std::atan2(dy, dx) - 1.5707963705062866f;
        if (r < R)
        {
            const float f = 1.0f - r / R;
            // The extra angle is 0 at the centre and falls smoothly to 0 at R, so no seam shows at
            // the rim. It peaks at a third of the radius: with R = 900, r = 300 and t = 0.005 it
            // is 300 * 0.005 * 4/9, about 0.67 radians.
            a = a + r * t * (f * f);
        }
        return Turn(cx, cy, k * r, a, sx, sy);
    }
};

// ---- Scaling members ----
struct AddFrameMap : MP_RemapBase
{
    using MP_RemapBase::MP_RemapBase;
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float k = c.amount[0], cx = c.amount[1], cy = c.amount[2];
        *sx = cx + k * (static_cast<float>(x) - cx);
        *sy = cy + k * (static_cast<float>(y) - cy);
        return true;
    }
};

struct PerspectiveMap : MP_RemapBase
{
    using MP_RemapBase::MP_RemapBase;
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float ky = c.amount[0], kx = c.amount[1], z = c.amount[2], cx = c.amount[3], cy = c.amount[4];
        // The zoom comes first, so the perspective terms below see distances that are already
        // scaled.
        const float m = cy + z * (static_cast<float>(y) - cy);
        // 0 in the centre's row and of opposite sign above and below it, which magnifies one side
        // and reduces the other. For ky * (m - cy) = 0.25 it is about 0.22, so both coordinates
        // move to 78 % of their distance from the centre.
        const float o = std::log(1.0f + ky * (m - cy));
        const float r = m - o * (m - cy);
        float v = cx + z * (static_cast<float>(x) - cx);
        v = v - o * (v - cx);
        // The horizontal tilt starts from the column the vertical one has already moved; taking
        // the two in the other order gives a different picture.
        const float w = std::log(1.0f + kx * (v - cx));
        *sx = v - w * (v - cx);
        *sy = r - w * (r - cy);
        return true;
    }
};

struct ScissorMap : MP_RemapBase
{
    using MP_RemapBase::MP_RemapBase;
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float a = c.amount[0], b = c.amount[1], z = c.amount[2], cx = c.amount[3], cy = c.amount[4];
        // The ratio of the sides makes the shear relative to the picture: in 3000 x 2000 pixels
        // with a = 0.5, a row 1000 below the centre reads 750 pixels further right. Both shears
        // use the unsheared dx and dy, so neither builds on the other.
        const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
        *sx = cx + z * (dx + a * (W / H) * dy);
        *sy = cy + z * (dy + b * (H / W) * dx);
        return true;
    }
};

struct StretchMap : MP_RemapBase
{
    using MP_RemapBase::MP_RemapBase;
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float fx = c.amount[0], fy = c.amount[1], z = c.amount[2], cx = c.amount[3], cy = c.amount[4];
        *sx = cx + z * fx * (static_cast<float>(x) - cx);
        *sy = cy + z * fy * (static_cast<float>(y) - cy);
        return true;
    }
};

struct MagnetMap : MP_RemapBase
{
    using MP_RemapBase::MP_RemapBase;
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float s = c.amount[0], R = c.amount[1], z = c.amount[2], cx = c.amount[3], cy = c.amount[4];
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        float ux = cx - fx, uy = cy - fy;
        const float d2 = ux * ux + uy * uy;
        float px = fx, py = fy;
        // A radius of 0 pushes nothing: its centre pixel would divide 0 by 0 and turn black.
        if (R > 0.0f && d2 <= R * R)
        {
            const float d = std::sqrt(d2);
            // The centre pixel has no direction; its vector stays 0 and the pixel stays in place.
            if (d > 0.0f)
            {
                ux /= d;
                uy /= d;
            }
            // j is 1 at the centre and at the rim and 0 halfway between, so the push fades out at
            // both ends.
            const float j = std::fabs(2.0f * (d / R - 0.5f));
            const float j2 = j * j, j4 = j2 * j2;
            // The eighth power makes a broad plateau with steep flanks: with R = 400 and s = 0.05
            // the push is 20 pixels at d = 200 and still about 19.9 at d = 100. A positive s reads
            // nearer the centre, a negative one further out.
            const float n = (1.0f - j4 * j4) * R * s;
            px = fx + n * ux;
            py = fy + n * uy;
        }
        *sx = cx + (px - cx) * z;
        *sy = cy + (py - cy) * z;
        return true;
    }
};

struct AirbagMap : MP_RemapBase
{
    using MP_RemapBase::MP_RemapBase;
    bool Map(int x, int y, float* sx, float* sy) const
    {
        const float cx = c.amount[2], cy = c.amount[3];
        // Fractions of the width and height, so the bulge is an ellipse in a picture that isn't
        // square.
        const float u = (static_cast<float>(x) - cx) / W, v = (static_cast<float>(y) - cy) / H;
        const float r = std::sqrt(u * u + v * v);
        // The table holds r^e / z at index r * 32767, which leaves room for r up to 2, more than
        // the 1.42 between opposite corners. Dividing by r turns the new radius into a factor: r =
        // 0.25 with e = 1.5 and z = 1 gives 0.125 / 0.25, so the point is read at half its
        // distance. The 0.0001 covers the centre, where r is 0.
        const float f = MP_SharedPowerTable[MP_LevelOf(r * 32767.0f)] / (r + 0.0001f);
        *sx = cx + W * u * f;
        *sy = cy + H * v * f;
        return true;
    }
};

template <class M>
int RunClamped(MP_TaskContext& c, std::uint16_t* destination, Params* params, MP_TaskFunc plain,
               MP_TaskFunc finishing, MP_TaskFunc table = nullptr)
{
    // An effect without a lookup table leaves the table argument null.
    return MP_RunRemapHead(c, destination, params, plain, finishing, table, 8);
}

// Begins a head: checks, context with the layer block L and geometry block L + 1. Gives -1 to go
// on, else the head's result.
int Begin(MP_TaskContext& c, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
          Params* params, int L)
{
    bool empty = false;
    const int checked = MP_RemapArguments(width, height, source, destination, params, &empty);
    // An empty picture ends here with MP_SUCCESS, and the destination stays as it was.
    if (checked != MP_SUCCESS || empty) return checked;
    // L is the first parameter block after the effect's own sliders: an effect that uses p[0] to
    // p[3] passes 4. A new slider in between would mean raising the number.
    MP_BeginHead(c, width, height, source, params, L, L + 1);
    return -1;
}
} // namespace

int MP_RemapArguments(int width, int height, const std::uint16_t* source, const std::uint16_t* destination,
                      const Params* params, bool* empty)
{
    // The flag is written only once the pointers have passed, so callers set it to false
    // beforehand.
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    *empty = width <= 0 || height <= 0;
    return MP_SUCCESS;
}

int MP_RunRemapHead(MP_TaskContext& context, std::uint16_t* destination, Params* params, MP_TaskFunc plain,
                    MP_TaskFunc finishing, MP_TaskFunc table, int every)
{
    // Widened before multiplying, as the byte count of a large picture doesn't fit an int. Six
    // bytes are three 16-bit channels.
    const std::uint64_t bytes =
        static_cast<std::uint64_t>(context.width) * static_cast<std::uint64_t>(context.height) * 6u;
    auto* scratch = static_cast<std::uint16_t*>(MP_GetScratchBuffer(bytes));
    if (!scratch) return MP_OUTOFMEMORY;
    // The row tasks write to this buffer, so it has to be in the context before they start.
    context.work = scratch;
    const MP_RowVariants tasks{plain, plain, finishing, finishing};
    const int result = MP_RunRowHead(context, params, tasks, every, table, table);
    // The copy takes place after the rows are finished, so the source is not overwritten while
    // tasks still read from it, even if both pointers name the same picture.
    return MP_CopyBackResult(result == MP_SUCCESS, scratch, destination, context.width, context.height);
}

void MP_TaskFillAirbagLUT(TaskFuncParams tfp)
{
    const MP_TaskContext& c = MP_HeadContext(tfp);
    const float e = c.amount[0], z = c.amount[1];
    // The rows of this task are table indices, held to the 65536 entries whatever range is handed
    // in. Index i stands for the radius 2 * i / 65535.
    for (int i = std::max(tfp.y_start, 0); i < std::min(tfp.y_end, 65536); ++i)
        MP_SharedPowerTable[i] = std::pow(2.0f * static_cast<float>(i) / 65535.0f, e) / z;
}

void MP_TaskOffsetBlend(TaskFuncParams tfp)
{
    // Offset and the mirrors bring their own Effect and Plain; the effects below that supply just
    // a Map are wrapped in MP_ClampedRemap, which adds the sampling.
    MP_RemapRows<Offset, true>(tfp);
}
void MP_TaskOffset(TaskFuncParams tfp)
{
    MP_RemapRows<Offset, false>(tfp);
}
void MP_TaskTrapezBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<TrapezMap>, true>(tfp);
}
void MP_TaskTrapez(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<TrapezMap>, false>(tfp);
}
void MP_TaskHorMirrorBlend(TaskFuncParams tfp)
{
    // The false in Mirror<false> selects mirroring along a row, about a vertical axis;
    // Mirror<true> exchanges rows about a horizontal one.
    MP_RemapRows<Mirror<false>, true>(tfp);
}
void MP_TaskHorMirror(TaskFuncParams tfp)
{
    MP_RemapRows<Mirror<false>, false>(tfp);
}
void MP_TaskVerMirrorBlend(TaskFuncParams tfp)
{
    MP_RemapRows<Mirror<true>, true>(tfp);
}
void MP_TaskVerMirror(TaskFuncParams tfp)
{
    MP_RemapRows<Mirror<true>, false>(tfp);
}
void MP_TaskHorizonBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<HorizonMap>, true>(tfp);
}
void MP_TaskHorizon(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<HorizonMap>, false>(tfp);
}
void MP_TaskRotateBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<RotateMap>, true>(tfp);
}
void MP_TaskRotate(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<RotateMap>, false>(tfp);
}
void MP_TaskAddFrameBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<AddFrameMap>, true>(tfp);
}
void MP_TaskAddFrame(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<AddFrameMap>, false>(tfp);
}
void MP_TaskPerspectiveBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<PerspectiveMap>, true>(tfp);
}
void MP_TaskPerspective(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<PerspectiveMap>, false>(tfp);
}
void MP_TaskScissorBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<ScissorMap>, true>(tfp);
}
void MP_TaskScissor(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<ScissorMap>, false>(tfp);
}
void MP_TaskStretchBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<StretchMap>, true>(tfp);
}
void MP_TaskStretch(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<StretchMap>, false>(tfp);
}
void MP_TaskMagnetBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<MagnetMap>, true>(tfp);
}
void MP_TaskMagnet(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<MagnetMap>, false>(tfp);
}
void MP_TaskAirbagBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<AirbagMap>, true>(tfp);
}
void MP_TaskAirbag(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<AirbagMap>, false>(tfp);
}
void MP_TaskTwirlBlend(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<TwirlMap>, true>(tfp);
}
void MP_TaskTwirl(TaskFuncParams tfp)
{
    MP_RemapRows<MP_ClampedRemap<TwirlMap>, false>(tfp);
}

int MP_calcPixelOffset(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 2); r != -1) return r;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    // A slider at 0.5 moves nothing. At 1 the source position lies half a width to the left, so
    // the picture moves right by half and what leaves on one side comes in on the other.
    c.amount[0] = WrapShift(W * (0.5f - params->p[0][0]), W);
    c.amount[1] = WrapShift(H * (0.5f - params->p[1][0]), H);
    return MP_RunRemapHead(c, destination, params, MP_TaskOffset, MP_TaskOffsetBlend, nullptr, 8);
}

int MP_calcPixelTrapez(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 4); r != -1) return r;
    // Turns the sliders' 0 to 1 into -1 to 1, with 0.5 as the neutral 0 that makes Map skip the
    // step.
    for (int k = 0; k < 4; ++k)
        c.amount[k] = 2.0f * (params->p[k][0] - 0.5f);
    return RunClamped<TrapezMap>(c, destination, params, MP_TaskTrapez, MP_TaskTrapezBlend);
}

namespace
{
int RunMirror(int width, int height, const std::uint16_t* source, std::uint16_t* destination, Params* params,
              bool rows)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 2); r != -1) return r;
    // A slider at 0.5 gives weight 0 and no mirroring; towards 0 the part before the axis is
    // replaced, towards 1 the part after it.
    c.amount[0] = 2.0f * params->p[0][0] - 1.0f;
    const int size = rows ? height : width;
    // An axis beyond one picture size either way mirrors nothing more than one at that size does.
    c.radius =
        MP_SliderInt((rows ? params->p[1][1] : params->p[1][0]) * static_cast<float>(size), -size, 2 * size);
    return rows
               ? MP_RunRemapHead(c, destination, params, MP_TaskVerMirror, MP_TaskVerMirrorBlend, nullptr, 8)
               : MP_RunRemapHead(c, destination, params, MP_TaskHorMirror, MP_TaskHorMirrorBlend, nullptr, 8);
}
} // namespace

int MP_calcPixelHorMirror(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return RunMirror(width, height, source, destination, params, false);
}

int MP_calcPixelVerMirror(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, Params* params)
{
    return RunMirror(width, height, source, destination, params, true);
}

int MP_calcPixelHorizon(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 3); r != -1) return r;
    const auto& p = params->p;
    // Three quarters of a turn is neutral for Turn. The slider adds or removes up to 1/36 of a
    // turn, so it levels a horizon by at most 10 degrees either way.
    c.amount[0] = (0.75f - (p[0][0] - 0.5f) / 18.0f) * kTwoPi;
    // Just under 1 at zoom 0, so that rounding in the sine table doesn't carry the border pixels
    // out of the picture.
    c.amount[1] = 0.9995f / (1.0f + p[1][0]);
    Centre(c, params, 2, 2);
    return RunClamped<HorizonMap>(c, destination, params, MP_TaskHorizon, MP_TaskHorizonBlend,
                                  MP_TaskFillSineLUT);
}

int MP_calcPixelRotate(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 4); r != -1) return r;
    const auto& p = params->p;
    // At slider 0.5 this is minus a quarter turn, the same neutral angle as three quarters. The
    // slider covers a full turn, so 0 and 1 both give a picture turned by 180 degrees.
    c.amount[0] = ((1.0f - p[0][0]) - 0.75f) * kTwoPi;
    // Radians for each pixel of distance. Dividing by the preview factor makes up for the shorter
    // distances in a reduced picture: at 0.5 the twist for each pixel doubles, and matching points
    // turn by the same angle.
    c.amount[1] = ((1.0f - p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    c.amount[2] = 0.9995f / (p[2][0] + 1.0f);
    Centre(c, params, 3, 3);
    return RunClamped<RotateMap>(c, destination, params, MP_TaskRotate, MP_TaskRotateBlend,
                                 MP_TaskFillSineLUT_Kaleidoskop);
}

int MP_calcPixelAddFrame(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 2); r != -1) return r;
    // A slider at 0 gives about 2, so the picture shrinks to half its size about the centre and
    // leaves room around it; at 1 it keeps nearly its full size.
    c.amount[0] = 0.9995f / (0.5f + 0.5f * params->p[0][0]);
    Centre(c, params, 1, 1);
    return RunClamped<AddFrameMap>(c, destination, params, MP_TaskAddFrame, MP_TaskAddFrameBlend);
}

int MP_calcPixelPerspective(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 4); r != -1) return r;
    const auto& p = params->p;
    // Divided by the height because Map multiplies it by a distance in pixels: the product stays
    // within 0.5 either way for a centre inside the picture, and the logarithm's argument stays
    // positive.
    c.amount[0] = (0.5f - p[0][0]) / static_cast<float>(height);
    c.amount[1] = (0.5f - p[1][0]) / static_cast<float>(width);
    c.amount[2] = 1.0f / (1.0f + p[2][0]);
    Centre(c, params, 3, 3);
    return RunClamped<PerspectiveMap>(c, destination, params, MP_TaskPerspective, MP_TaskPerspectiveBlend);
}

int MP_calcPixelScissor(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 4); r != -1) return r;
    const auto& p = params->p;
    c.amount[0] = p[0][0] - 0.5f;
    // Runs against the slider, unlike the line above, so equal slider moves shear the two axes in
    // opposite senses.
    c.amount[1] = 0.5f - p[1][0];
    c.amount[2] = 1.0f / (1.0f + p[2][0]);
    Centre(c, params, 3, 3);
    return RunClamped<ScissorMap>(c, destination, params, MP_TaskScissor, MP_TaskScissorBlend);
}

int MP_calcPixelStretch(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 4); r != -1) return r;
    const auto& p = params->p;
    // 1 at slider 0.5. A slider at 1 gives 0.5, which reads half the source's span and so doubles
    // the width; 0 gives 1.5 and narrows it.
    c.amount[0] = 1.5f - p[0][0];
    c.amount[1] = 1.5f - p[1][0];
    c.amount[2] = 1.0f / (1.0f + p[2][0]);
    Centre(c, params, 3, 3);
    return RunClamped<StretchMap>(c, destination, params, MP_TaskStretch, MP_TaskStretchBlend);
}

int MP_calcPixelMagnet(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 4); r != -1) return r;
    const auto& p = params->p;
    // From -0.05 to 0.05 with 0 at slider 0.5, so the strongest push is a twentieth of the radius.
    c.amount[0] = 0.05f * (2.0f * p[0][0] - 1.0f);
    c.amount[1] = MP_MinF(static_cast<float>(width), static_cast<float>(height)) * p[1][0];
    c.amount[2] = 1.0f / (1.0f + p[2][0]);
    Centre(c, params, 3, 3);
    return RunClamped<MagnetMap>(c, destination, params, MP_TaskMagnet, MP_TaskMagnetBlend);
}

int MP_calcPixelAirbag(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 3); r != -1) return r;
    const auto& p = params->p;
    // The exponent runs from 1, where the radius is merely divided by the zoom, to 1.5, where
    // points near the centre are drawn in most. The fill task reads these two amounts, so they
    // must be set before the head starts.
    c.amount[0] = 1.0f + 0.5f * p[0][0];
    c.amount[1] = 1.0f + p[1][0];
    Centre(c, params, 2, 2);
    return RunClamped<AirbagMap>(c, destination, params, MP_TaskAirbag, MP_TaskAirbagBlend,
                                 MP_TaskFillAirbagLUT);
}

int MP_calcPixelTwirl(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, Params* params)
{
    MP_TaskContext c;
    if (const int r = Begin(c, width, height, source, destination, params, 4); r != -1) return r;
    const auto& p = params->p;
    // The 0.001 keeps the radius above 0 when the slider is at 0. At 1 the twirl reaches about
    // half the shorter side.
    c.amount[0] = 0.5f * MP_MinF(static_cast<float>(width), static_cast<float>(height)) * (p[0][0] + 0.001f);
    // Given for each pixel of distance and divided by the preview factor, as in
    // MP_calcPixelRotate, so a reduced preview shows the same twirl as the full picture.
    c.amount[1] = (0.5f - p[1][0]) * 0.01f / params->previewscalingfactor;
    c.amount[2] = 0.9995f / (1.0f + p[2][0]);
    Centre(c, params, 3, 3);
    return RunClamped<TwirlMap>(c, destination, params, MP_TaskTwirl, MP_TaskTwirlBlend, MP_TaskFillSineLUT);
}
