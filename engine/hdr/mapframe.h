#pragma once

#include "engine/core/task.h"

#include <cstdint>

struct Params;

// The effect signature of every map head; the two integers are ignored unless a head says so.
#define MP_HDR_MAP_HEAD(name)                                                                                \
    int name(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,       \
             Params* params)

// The shared frame of the HDR weight maps and the focus-stacking maps: RGB48 in, Grey16 out
// (1 = no weight .. 65535 = full weight), derived values from the record, the disc clipped at the
// image border and the batches of row stripes the heads run in.

// The values every map derives from its record.
struct MP_HDRMapValues
{
    int k = 1;           // kernel size, a multiple of the sampling step, 1..500
    int step = 1;        // sampling step of the sampled members
    float weight = 0.0f; // W = (2 p[2][0])^3
    float dayNight = 0.0f;
    float exponent = 0.0f;
    float power = 0.0f; // bilateral power (1 - p[1][0]) * 1.99 + 0.001
};
MP_HDRMapValues MP_HDRMapDerive(const Params* params);

// out(x) = trunc(x * 65534 + 1) with x held to [0, 1] (NaN counts as 0).
inline std::uint16_t MP_HDROut(float x)
{
    if (!(x > 0.0f)) x = 0.0f;
    if (x > 1.0f) x = 1.0f;
    return static_cast<std::uint16_t>(x * 65534.0f + 1.0f);
}

// x held to [0, 1], NaN to 0.
inline float MP_HDRClamp(float x)
{
    if (!(x > 0.0f)) return 0.0f;
    return x > 1.0f ? 1.0f : x;
}

// Integer luminance (wr R + wg G + wb B) >> 14 with the record's weights truncated at `scale`
// (16383 or 16384), held to 0..65535 so that a record with oversized weights cannot index past a
// table.
struct MP_HDRLuminance
{
    std::int64_t wr, wg, wb;
    MP_HDRLuminance(const Params* params, float scale);
    int operator()(const std::uint16_t* rgb) const
    {
        const std::int64_t l = (wr * rgb[0] + wg * rgb[1] + wb * rgb[2]) >> 14;
        return l < 0 ? 0 : (l > 65535 ? 65535 : static_cast<int>(l));
    }
};

// A table value on the 0..65535 scale as an index (NaN gives 0).
int MP_HDRLevel(float v);

// Rows and columns of the disc around (x, y) for kernel size k: rows max(-k, -y) .. min(k, h-1-y),
// row ky over max(-lx, -x) .. min(lx, w-1-x); never mirrored or wrapped.
struct MP_HDRDisc
{
    int k, width, height;
    const std::int16_t* lx; // indexed by ky + 500
    int RowFirst(int y) const { return -k > -y ? -k : -y; }
    int RowLast(int y) const { return k < height - 1 - y ? k : height - 1 - y; }
    int HalfWidth(int ky) const { return lx[ky + 500]; }
    int ColFirst(int ky, int x) const
    {
        const int r = HalfWidth(ky);
        return -r > -x ? -r : -x;
    }
    int ColLast(int ky, int x) const
    {
        const int r = HalfWidth(ky);
        return r < width - 1 - x ? r : width - 1 - x;
    }
};
MP_HDRDisc MP_HDRMakeDisc(int k, int width, int height, const Params* params);

// The four direct neighbours (left, right, above, below) of (x, y), clamped into the image, as
// pixel indices.
void MP_HDRNeighbours4(int x, int y, int width, int height, std::size_t out[4]);

// Table phase: [0, count) in one slice per engine thread; false when the abort switch stopped it.
bool MP_HDRRunTable(MP_TaskFunc task, TaskFuncParams tfp, int count);
// Plane phase: one batch of row stripes over the height; false on abort.
bool MP_HDRRunPlane(MP_TaskFunc task, TaskFuncParams tfp, int height);
// Destination phase: max(1, trunc(height / (64 T))) batches of T stripes, each waited for.
bool MP_HDRRunRows(MP_TaskFunc task, TaskFuncParams tfp, int width, int height);

// The Gaussian spatial weights exp(-(kx^2 + ky^2) / k^2) over -k..k from the engine's exp table;
// entry (ky + k) * (2k + 1) + kx + k. Empty when memory is short.
struct MP_HDRSpatial
{
    int k = 0;
    float* weights = nullptr;
    explicit MP_HDRSpatial(int kernel);
    ~MP_HDRSpatial();
    MP_HDRSpatial(const MP_HDRSpatial&) = delete;
    MP_HDRSpatial& operator=(const MP_HDRSpatial&) = delete;
    float At(int ky, int kx) const { return weights[(ky + k) * (2 * k + 1) + kx + k]; }
};

// Result of a head after its phases: MP_ABORTED when the abort switch stopped one, else success.
int MP_HDRResult(bool done);
