#include "engine/core/geometry.h"

#include "engine/core/defs.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/task.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kFalloffSize = 16384;
constexpr std::int32_t kOne = 1 << 28;     // 1.0 in 28 fraction bits
constexpr std::int32_t kOutside = 1 << 29; // a term for a distance beyond the radius
constexpr std::int32_t kInside = kOne - 1; // largest term below 1.0

struct Falloff
{
    float h = -1.0f;
    float n = -1.0f;
    float opacity = -1.0f;
    float table[kFalloffSize];
};

Falloff g_falloff[MP_MAX_GEOMETRYSETS];
std::atomic<long> g_falloffRenders{0};

// Per set: entry 2i is the column term of column i, 2i + 1 the row term of row i.
std::int32_t* g_terms[MP_MAX_GEOMETRYSETS] = {};
int g_termCapacity = 0;

// Per row: up to 32 set indices with their count, for additive and subtractive sets.
std::uint8_t* g_addList = nullptr;
std::uint8_t* g_subList = nullptr;
int* g_addCount = nullptr;
int* g_subCount = nullptr;
int g_rowCapacity = 0;

// Size of the last successful preparation; opacity reads outside it give 1.
int g_preparedWidth = 0;
int g_preparedHeight = 0;

struct SetJob
{
    int set;
    int size;
    float center;
    float reciprocalRadius;
    float n;
    bool wrap;
    int term; // 0 column terms, 1 row terms
    const Params* params;
};

void RenderFalloff(TaskFuncParams tfp)
{
    const SetJob& job = *static_cast<const SetJob*>(tfp.task_data);
    Falloff& f = g_falloff[job.set];
    const float exponent = 1.0f / (f.n * MP_GEOMETRY_SHARPNESS_EXP + (1.0f - MP_GEOMETRY_SHARPNESS_EXP));
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float d = static_cast<float>(i * 16385) / static_cast<float>(kOne);
        f.table[i] = std::pow(1.0f - std::pow(d, exponent), f.h) * f.opacity;
    }
}

std::int32_t Term(float d, float n)
{
    if (!(d <= 1.0f)) return kOutside;
    return static_cast<std::int32_t>(static_cast<double>(std::pow(d, n)) * kOne);
}

void ComputeTerms(TaskFuncParams tfp)
{
    const SetJob& job = *static_cast<const SetJob*>(tfp.task_data);
    std::int32_t* terms = g_terms[job.set];
    for (int i = tfp.y_start; i < tfp.y_end; ++i)
    {
        const float p = static_cast<float>(i);
        float dist = std::fabs(p - job.center);
        if (job.wrap)
        {
            const float w = static_cast<float>(job.size);
            dist = std::fmin(std::fmin(std::fabs(p - w - job.center), dist), std::fabs(p + w - job.center));
        }
        terms[2 * i + job.term] = Term(dist * job.reciprocalRadius, job.n);
    }
}

void BuildRowLists(TaskFuncParams tfp)
{
    const Params* params = tfp.params;
    for (int y = tfp.y_start; y < tfp.y_end; ++y)
    {
        int n = 0;
        for (int j = 0; j < params->geometry_addam; ++j)
        {
            const int s = params->geometry_addidx[j];
            if (g_terms[s][2 * y + 1] <= kInside)
                g_addList[y * MP_MAX_GEOMETRYSETS + n++] = static_cast<std::uint8_t>(s);
        }
        g_addCount[y] = n;
        n = 0;
        for (int j = 0; j < params->geometry_subam; ++j)
        {
            const int s = params->geometry_subidx[j];
            if (g_terms[s][2 * y + 1] <= kInside)
                g_subList[y * MP_MAX_GEOMETRYSETS + n++] = static_cast<std::uint8_t>(s);
        }
        g_subCount[y] = n;
    }
}

float Coverage(const std::uint8_t* list, int count, int x, int y)
{
    float best = -1.0f;
    for (int j = 0; j < count; ++j)
    {
        const int s = list[j];
        std::int32_t t = g_terms[s][2 * x];
        if (t > kInside) continue;
        t += g_terms[s][2 * y + 1];
        if (t > kInside) continue;
        best = std::fmax(best, g_falloff[s].table[t >> 14]);
    }
    return best;
}

void FreeRows()
{
    std::free(g_addList);
    std::free(g_subList);
    std::free(g_addCount);
    std::free(g_subCount);
    g_addList = g_subList = nullptr;
    g_addCount = g_subCount = nullptr;
    g_rowCapacity = 0;
}

void FreeTerms()
{
    for (std::int32_t*& t : g_terms)
    {
        std::free(t);
        t = nullptr;
    }
    g_termCapacity = 0;
}
} // namespace

bool MP_AllocGeometryTables(int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    const int size = width > height ? width : height;
    if (g_termCapacity < size)
    {
        FreeTerms();
        for (std::int32_t*& t : g_terms)
        {
            t = static_cast<std::int32_t*>(
                std::malloc(static_cast<std::size_t>(size) * 2 * sizeof(std::int32_t)));
            if (!t)
            {
                MP_FreeGeometryTables();
                return false;
            }
        }
        g_termCapacity = size;
    }
    if (g_rowCapacity < height)
    {
        FreeRows();
        const std::size_t rows = static_cast<std::size_t>(height);
        g_addList = static_cast<std::uint8_t*>(std::malloc(rows * MP_MAX_GEOMETRYSETS));
        g_subList = static_cast<std::uint8_t*>(std::malloc(rows * MP_MAX_GEOMETRYSETS));
        g_addCount = static_cast<int*>(std::malloc(rows * sizeof(int)));
        g_subCount = static_cast<int*>(std::malloc(rows * sizeof(int)));
        if (!g_addList || !g_subList || !g_addCount || !g_subCount)
        {
            MP_FreeGeometryTables();
            return false;
        }
        g_rowCapacity = height;
    }
    return true;
}

void MP_FreeGeometryTables()
{
    FreeTerms();
    FreeRows();
    g_preparedWidth = g_preparedHeight = 0;
}

long MP_GeometryFalloffRenders()
{
    return g_falloffRenders.load();
}

int MP_PrepareGeometrySets(int width, int height, int k, Params* params)
{
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    g_preparedWidth = g_preparedHeight = 0;
    // Without a set in use the tables are not read: a head without local adjustments does not
    // add them to what it needs.
    const GeometrySet* sets = k < 0 || k >= MP_MAX_PARAMETER ? nullptr : MP_GeometrySets(params, k);
    const bool used = sets && std::any_of(sets, sets + MP_MAX_GEOMETRYSETS,
                                          [](const GeometrySet& g) { return g.direction != 0.0f; });
    if (!used || !MP_AllocGeometryTables(width, height))
    {
        params->geometry_needed = 0;
        return 0;
    }

    const float w = static_cast<float>(width);
    const float hgt = static_cast<float>(height);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    int active = 0;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i)
    {
        // Converted on a copy: the caller runs the record again, and the device path reads the
        // sets as given.
        GeometrySet g = sets[i];
        if (g.direction == 0.0f) continue;
        if (g.direction == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = i;
        else if (g.direction == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = i;
        ++active;

        const float s = MP_EPSILON + 0.999f * g.shape;
        const float n = s < 0.5f ? 2.0f * s + 1.0f : ((s - 0.5f) * 8.0f) * ((s - 0.5f) * 8.0f) + 2.0f;
        const float h = MP_EPSILON + (1.0f - g.hardness) * 1.999f;
        g.radius_x = 1.0f / ((MP_EPSILON + 0.999f * g.radius_x) * w);
        g.radius_y = 1.0f / ((MP_EPSILON + 0.999f * g.radius_y) * hgt);
        g.hardness = h;
        g.shape = n;
        g.center_x = g.center_x * w;
        g.center_y = g.center_y * hgt;

        SetJob job{i, width, g.center_x, g.radius_x, n, wrap, 0, params};
        TaskFuncParams tfp;
        tfp.task_data = &job;
        Falloff& f = g_falloff[i];
        if (f.h != h || f.n != n || f.opacity != g.opacity)
        {
            f.h = h;
            f.n = n;
            f.opacity = g.opacity;
            MP_RunStripes(RenderFalloff, tfp, 0, kFalloffSize);
            ++g_falloffRenders;
        }
        MP_RunStripes(ComputeTerms, tfp, 0, width);
        job = SetJob{i, height, g.center_y, g.radius_y, n, false, 1, params};
        MP_RunStripes(ComputeTerms, tfp, 0, height);
    }
    params->geometry_needed = active;
    if (active == 0) return 0;

    TaskFuncParams tfp;
    tfp.params = params;
    MP_RunStripes(BuildRowLists, tfp, 0, height);
    g_preparedWidth = width;
    g_preparedHeight = height;
    return active;
}

float MP_GeometryOpacity(int x, int y, int, int, int, const Params* params)
{
    if (x < 0 || y < 0 || x >= g_preparedWidth || y >= g_preparedHeight) return 1.0f;
    float a = Coverage(g_addList + y * MP_MAX_GEOMETRYSETS, g_addCount[y], x, y);
    const float s = Coverage(g_subList + y * MP_MAX_GEOMETRYSETS, g_subCount[y], x, y);
    if (a < 0.0f) a = params->geometry_addam > 0 ? 0.0f : 1.0f;
    if (s >= 0.0f) a -= s;
    if (a < MP_GEOMETRY_LOW_CLIPPING) return 0.0f;
    return a > 1.0f ? 1.0f : a;
}
