// Device twins of the engine's effect heads. The host puts the feature switches and the
// kernel exclusions in front of this text before building it.

// ---------------------------------------------------------------------------------------
// Shared sizes and constants (the host's values)
// ---------------------------------------------------------------------------------------
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_EPSILON 0.001f
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_K16 (1.0f / 65535.0f)

#define USE_SPLINE_FROM_COEFFICIENT
#define SPLINECALL(lum0, params) MP_cubicSplineFromCoefficients((lum0), (params))

// The record every run receives; byte for byte the host's layout.
typedef struct
{
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    // The host's depth-map reference: a 4-byte value that nothing on the device reads.
    uint depthmap;
} Params;

// A build fails here when the layout drifts from the host's 13,760 bytes.
typedef char MP_ParamsSizeCheck[(sizeof(Params) == 13760) ? 1 : -1];

// ---------------------------------------------------------------------------------------
// Fetching and storing RGB48 pixels
// ---------------------------------------------------------------------------------------
float4 MP_fetchPixel(__global const ushort* img, uint width, int x, int y)
{
    const size_t i = ((size_t)y * width + (size_t)x) * 3;
    return (float4)(img[i] * MP_K16, img[i + 1] * MP_K16, img[i + 2] * MP_K16, 0.0f);
}

void MP_storePixel(__global ushort* img, uint width, int x, int y, float4 c)
{
    const size_t i = ((size_t)y * width + (size_t)x) * 3;
    c = clamp(c, 0.0f, 1.0f) * 65535.0f;
    img[i] = (ushort)c.x;
    img[i + 1] = (ushort)c.y;
    img[i + 2] = (ushort)c.z;
}

// ---------------------------------------------------------------------------------------
// Colour models (the host's conversions)
// ---------------------------------------------------------------------------------------
float4 MP_RGBtoHSV(float4 c)
{
    float k = 0.0f, x = c.x, y = c.y, z = c.z, t;
    if (z > y)
    {
        t = y, y = z, z = t;
        k = -1.0f;
    }
    if (y > x)
    {
        t = x, x = y, y = t;
        k = -1.0f / 3.0f - k;
    }
    const float chroma = x - fmin(y, z);
    return (float4)(fabs(k + (y - z) / (6.0f * chroma + 1e-20f)), chroma / (x + 1e-20f), x, 0.0f);
}

float4 MP_HSVtoRGB(float4 hsv)
{
    const float s = hsv.y, v = hsv.z;
    if (s == 0.0f)
        return (float4)(v, v, v, 0.0f);
    const float h = hsv.x - floor(hsv.x);
    int i = (int)floor(6.0f * h);
    if (i > 5 || i < 0)
        i = 0;
    const float f = 6.0f * h - (float)i;
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), u = v * (1.0f - s * (1.0f - f));
    if (i == 0)
        return (float4)(v, u, p, 0.0f);
    if (i == 1)
        return (float4)(q, v, p, 0.0f);
    if (i == 2)
        return (float4)(p, v, u, 0.0f);
    if (i == 3)
        return (float4)(p, q, v, 0.0f);
    if (i == 4)
        return (float4)(u, p, v, 0.0f);
    return (float4)(v, p, q, 0.0f);
}

float4 MP_RGBtoHSL(float4 c)
{
    const float mx = fmax(c.x, fmax(c.y, c.z)), mn = fmin(c.x, fmin(c.y, c.z));
    const float l = (mx + mn) / 2.0f;
    if (mx == mn)
        return (float4)(0.0f, 0.0f, l, 0.0f);
    const float d = mx - mn;
    const float s = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float h;
    if (mx == c.x)
        h = (c.y - c.z) / d + (c.y < c.z ? 6.0f : 0.0f);
    else if (mx == c.y)
        h = (c.z - c.x) / d + 2.0f;
    else
        h = (c.x - c.y) / d + 4.0f;
    return (float4)(h / 6.0f, s, l, 0.0f);
}

float MP_hueToChannel(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

float4 MP_HSLtoRGB(float4 hsl)
{
    const float h = hsl.x, s = hsl.y, l = hsl.z;
    if (s == 0.0f)
        return (float4)(l, l, l, 0.0f);
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return (float4)(MP_hueToChannel(p, q, h + 1.0f / 3.0f), MP_hueToChannel(p, q, h),
                    MP_hueToChannel(p, q, h - 1.0f / 3.0f), 0.0f);
}

// ---------------------------------------------------------------------------------------
// Layer methods: the selections run on the method number, never on the pixel
// ---------------------------------------------------------------------------------------
float4 MP_layerModel(float4 o, float4 e, int variant, int hsl)
{
    const float4 me = hsl ? MP_RGBtoHSL(e) : MP_RGBtoHSV(e);
    const float4 mo = hsl ? MP_RGBtoHSL(o) : MP_RGBtoHSV(o);
    float4 m = mo;
    m.x = (variant == 0 || variant == 2) ? me.x : m.x;
    m.y = (variant == 1 || variant == 2) ? me.y : m.y;
    m.z = variant == 3 ? me.z : m.z;
    m.y = variant == 4 ? sqrt(me.y * mo.y) : m.y;
    m.z = variant == 4 ? sqrt(me.z * mo.z) : m.z;
    m.z = variant == 5 ? fmin(me.z, mo.z) : m.z;
    m.z = variant == 6 ? fmax(me.z, mo.z) : m.z;
    m.y = variant == 7 ? fmin(me.y, mo.y) : m.y;
    m.y = variant == 8 ? fmax(me.y, mo.y) : m.y;
    return hsl ? MP_HSLtoRGB(m) : MP_HSVtoRGB(m);
}

float4 MP_calcLayerMethodOpacity(float4 color0, float4 colore, int typ, float opacity)
{
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    const float4 o = color0;
    const float4 e = colore;
    const float4 one = (float4)(1.0f);
    const float4 eps = (float4)(MP_EPSILON);
    const float mo = (o.x + o.y + o.z) * 0.3333f;
    const float me = (e.x + e.y + e.z) * 0.3333f;
    const float4 lo = (float4)(0.5f);
    float4 r = e;
    // The soft light of negative effect values is taken as 0, as on the host.
    const float4 ep = fmax(e, (float4)(0.0f));
    const float4 vivid = select(e / (2.0f * (one - o) + eps), one - (one - e) / (2.0f * o + eps), o <= lo);
    r = typ == 1 ? fmax(o, e) : r;
    r = typ == 2 ? fmin(o, e) : r;
    r = typ == 3 ? o * e : r;
    r = typ == 4 ? (o + e) * 0.5f : r;
    r = typ == 5 ? sqrt(o * e * (o + e) * 0.5f) : r;
    r = typ == 6 ? o + 2.0f * (e - o) : r;
    r = typ == 7 ? fabs(e - o) : r;
    r = typ == 8 ? one - fabs(one - e - o) : r;
    r = typ == 9 ? one - (one - o) * (one - e) : r;
    r = typ == 10 ? o + e - 2.0f * o * e : r;
    r = typ == 11 ? select(e * e / (o + eps), o * o / (e + eps), o <= e) : r;
    r = typ == 12 ? select((2.0f * o - one) * (sqrt(ep) - ep) + ep, (2.0f * o - one) * (ep - ep * ep) + ep, o <= lo)
                  : r;
    r = typ == 13 ? select(one - 2.0f * (one - o) * (one - e), 2.0f * o * e, o <= lo) : r;
    r = typ == 14 ? e / (one - o + eps) : r;
    r = typ == 15 ? one - (one - e) / (o + eps) : r;
    r = typ == 16 ? o + e : r;
    r = typ == 17 ? o + e - one : r;
    r = typ == 18 ? e + 2.0f * o - one : r;
    r = typ == 19 ? vivid : r;
    r = typ == 20 ? select(select(e, 2.0f * o, e > 2.0f * o), 2.0f * o - one, e < 2.0f * o - one) : r;
    r = typ == 21 ? round(vivid) : r;
    r = typ == 22 ? e * e / (one - o + eps) : r;
    r = typ == 23 ? o * o / (fmax((float4)(0.0f), one - e) + eps) : r;
    r = typ == 24 ? fmin(o, e) - fmax(o, e) + one : r;
    r = typ == 25 ? e / (o + eps) : r;
    r = typ == 26 ? sqrt(o * o * o + e * e * e) : r;
    r = typ == 27 ? sqrt(0.5f * (o * o + e * e)) : r;
    r = typ == 28 ? e - 0.5f * (me - o) : r;
    r = typ == 29 ? e + 0.5f * (me - o) : r;
    r = typ == 30 ? (me < 0.5f ? 2.0f * o * e : one - 2.0f * (one - o) * (one - e)) : r;
    r = typ == 31 ? o + e * (one - e) : r;
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    const float co = (fabs(mo - o.x) + fabs(mo - o.y) + fabs(mo - o.z)) * 0.333f;
    r = typ == 32 ? o + (e - o) * (1.0f - mo) : r;
    r = typ == 33 ? o + (e - o) * (1.0f - 2.0f * fabs(0.5f - mo)) : r;
    r = typ == 34 ? o + (e - o) * mo : r;
    r = typ == 35 ? o + (e - o) * pown(1.0f - co, 4) : r;
    r = typ == 36 ? o + (e - o) * pow(co, 0.25f) : r;
    r = typ == 37 ? (float4)(e.x, o.y, o.z, 0.0f) : r;
    r = typ == 38 ? (float4)(o.x, e.y, o.z, 0.0f) : r;
    r = typ == 39 ? (float4)(o.x, o.y, e.z, 0.0f) : r;
    r = typ == 40 ? (float4)(o.x, e.y, e.z, 0.0f) : r;
    r = typ == 41 ? (float4)(e.x, o.y, e.z, 0.0f) : r;
    r = typ == 42 ? (float4)(e.x, e.y, o.z, 0.0f) : r;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    r = typ == 43 ? o + (e - o) * ((1.0f - mo) * (1.0f - mo)) : r;
    r = typ == 44 ? o + (e - o) * (mo * mo) : r;
    r = typ == 45 ? clamp(o + e, 0.0f, 1.0f) : r;
    r = typ == 46 ? clamp(o + e * (1.0f - mo), 0.0f, 1.0f) : r;
    r = typ == 47 ? clamp(e + fabs(e - o), 0.0f, 1.0f) : r;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV
    r = (typ >= 50 && typ <= 58) ? MP_layerModel(o, e, typ - 50, 0) : r;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL
    r = (typ >= 60 && typ <= 68) ? MP_layerModel(o, e, typ - 60, 1) : r;
#endif
    return clamp(mix(color0, r, opacity), 0.0f, 1.0f);
#else
    return colore;
#endif
}

// ---------------------------------------------------------------------------------------
// Local adjustments, computed per pixel from the raw sets
// ---------------------------------------------------------------------------------------
#ifdef FEATURE_FILTERLIST_GEOMETRY
#define TEST_GEOMETRYMETHOD_V2
float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int idx, __global const Params* params)
{
    float add = -1.0f, sub = -1.0f;
    int hasAdd = 0;
    const float y1 = (float)(y + params->y_offset) / (float)sizey;
    const float x0 = (float)x / (float)sizex;
    for (int i = 0; i < params->geometry_needed && i < MP_MAX_GEOMETRYSETS; ++i)
    {
        __global const float* g = &params->p[idx][8 * i];
        const float direction = g[0];
        if (direction == 0.0f)
            continue;
        hasAdd |= direction == 1.0f;
        const float dy = fabs(y1 - g[7]) / g[2];
        if (!(dy <= 1.0f))
            continue;
        float dx = fabs(x0 - g[6]);
        if (params->panoramamode)
            dx = fmin(fmin(g[6] - (float)(x - sizex) / (float)sizex, dx), (float)(x + sizex) / (float)sizex - g[6]);
        dx = dx / g[1];
        if (!(dx < 1.0f))
            continue;
        const float s = MP_EPSILON + 0.999f * g[4];
        const float n = s < 0.5f ? 2.0f * s + 1.0f : ((s - 0.5f) * 8.0f) * ((s - 0.5f) * 8.0f) + 2.0f;
        const float len = pow(dx, n) + pow(dy, n);
        if (!(len <= 1.0f))
            continue;
        const float h = MP_EPSILON + (1.0f - g[3]) * 1.999f;
        const float value =
            pow(1.0f - pow(len, 1.0f / (n * MP_GEOMETRY_SHARPNESS_EXP + (1.0f - MP_GEOMETRY_SHARPNESS_EXP))), h) * g[5];
        if (direction == 1.0f)
            add = fmax(add, value);
        else
            sub = fmax(sub, value);
    }
    if (add < 0.0f)
        add = hasAdd ? 0.0f : 1.0f;
    if (sub >= 0.0f)
        add -= sub;
    if (add < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return add > 1.0f ? 1.0f : add;
}

float4 MP_calcGeometryMethod(float4 color0, float4 colore, int x, int y, int sizex, int sizey, int idx,
                             __global const Params* params)
{
    return mix(color0, colore, MP_calcGeometryMethodOpacity(x, y, sizex, sizey, idx, params));
}
#endif

float4 MP_calcGeometryMethodBlend(float4 color0, float4 colore, float opacity) { return mix(color0, colore, opacity); }

// ---------------------------------------------------------------------------------------
// Tone curve from the spline coefficients of the header
// ---------------------------------------------------------------------------------------
float MP_cubicSplineFromCoefficients(float x, __global const Params* params)
{
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        idx = x >= params->xp[i] ? i : idx;
    const float t = x - params->xp[idx];
    const float v = ((params->d[idx] * t + params->c[idx]) * t + params->b[idx]) * t + params->a[idx];
    return clamp(v, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------
// Kernels: argument 0 the width, 1 the rows in the buffers, 2 source, 3 destination, 4 the
// record; one work item per pixel.
// ---------------------------------------------------------------------------------------

// Black and white point stretch between lummin and lummax.
__kernel void MP_calcPixelbwpoint(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                  __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float range = params->lummax - params->lummin;
    const float r = range > 0.0f ? 1.0f / range : 0.0f;
    const float4 c = (MP_fetchPixel(src, width, x, y) - (float4)(params->lummin)) * r;
    MP_storePixel(dst, width, x, y, c);
}

// Colour space conversion by two 3 × 3 matrices: p[3] RGB to XYZ, p[4] XYZ to the target RGB.
__kernel void MP_calcPixelColorSpaceConversion(uint width, uint rows, __global const ushort* src,
                                               __global ushort* dst, __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float4 c = MP_fetchPixel(src, width, x, y);
    __global const float* a = params->p[3];
    __global const float* b = params->p[4];
    const float t0 = a[0] * c.x + a[1] * c.y + a[2] * c.z;
    const float t1 = a[3] * c.x + a[4] * c.y + a[5] * c.z;
    const float t2 = a[6] * c.x + a[7] * c.y + a[8] * c.z;
    const float4 o = (float4)(b[0] * t0 + b[1] * t1 + b[2] * t2, b[3] * t0 + b[4] * t1 + b[5] * t2,
                              b[6] * t0 + b[7] * t1 + b[8] * t2, 0.0f);
    MP_storePixel(dst, width, x, y, o);
}

// Synthetic exposure from the slider p[0][0] (0.5 neutral): a gain of luminance^(e - 1) and an
// offset, added above 0.5 and taken away below.
__kernel void MP_calcPixelSyntheticExposePicture(uint width, uint rows, __global const ushort* src,
                                                 __global ushort* dst, __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float v = params->p[0][0];
    const int brighten = v > 0.5f;
    const float d = brighten ? (v - 0.5f) * 2.0f : (0.5f - v) * 2.0f;
    const float e = brighten ? 1.0f / (1.0f + 2.0f * d) : 1.0f + 2.0f * d;
    const float offset = (brighten ? 0.5f : 0.125f) * d;
    const float4 c = MP_fetchPixel(src, width, x, y);
    // The luminance on the host's 65,536 levels, as the host's table reads it.
    const float l = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z + 0.001f;
    const float g = pow((float)clamp((int)(l * 65535.0f), 0, 65535) * MP_K16, e - 1.0f);
    MP_storePixel(dst, width, x, y, brighten ? c * g + offset : c * g - offset);
}

// Re-exposure from setting p[0][0] to p[1][0]: every channel to the power
// (1.5 - b)^1.3 / (1.5 - a)^1.3.
__kernel void MP_calcPixelReExposePicture(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                          __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float a = params->p[0][0], b = params->p[1][0];
    const float e = pow(1.0f - b + 0.5f, 1.3f) * (1.0f / pow(1.0f - a + 0.5f, 1.3f));
    MP_storePixel(dst, width, x, y, pow(MP_fetchPixel(src, width, x, y), (float4)(e)));
}

#ifndef CL_DISABLE_PixelLightTuner
// Light tuner: the luminance seen as a relief, its Gaussian-weighted mean differences to the left
// and right and above and below form a normal, and (1 + E / 2) |cos|^E of the angle between that
// normal and the light scales the colour. Radius and row half widths 1..499 as on the host;
// neighbour rows are cut at the rows of the buffer, columns at the image or wrapped in panorama mode.
float MP_lightTunerWeight(int i, float c, float norm)
{
    return i == 0 ? 0.0f : native_exp(-(float)(i * i) / c) * sign((float)i) * norm;
}

__kernel void MP_calcPixelLightTuner(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                     __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    const int ks = clamp((int)(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier),
                         1, 499);
    const float e = 2.0f * params->p[1][0] + 0.001f;
    const float4 light = (float4)((params->p[2][0] - 0.5f) * 0.5f, (params->p[2][1] - 0.5f) * 0.5f, 0.1f, 0.0f);
    const float c = (float)ks * (float)ks;
    const float norm = 1.0f / (c * 3.1415927f);
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;

    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = dot(c0, weights);
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    for (int ky = max(-ks, -y); ky <= min(ks, h - 1 - y); ++ky)
    {
        int reach = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, 499);
        int first = max(-reach, -x), last = min(reach, w - 1 - x);
        if (panorama)
        {
            reach = min(reach, w);
            first = -reach;
            last = reach;
        }
        float rowSum = 0.0f;
        for (int kx = first; kx <= last; ++kx)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float d = l0 - dot(MP_fetchPixel(src, width, xx, y + ky), weights);
            const float wx = MP_lightTunerWeight(kx, c, norm);
            sx += wx * d;
            ax += fabs(wx);
            rowSum += d;
        }
        const float wy = MP_lightTunerWeight(ky, c, norm);
        sy += wy * rowSum;
        ay += (float)(last - first + 1) * fabs(wy);
    }
    // A neighbourhood without weights counts as flat, as on the host.
    const float gx = ax > 0.0f ? native_divide(sx, ax) : sx;
    const float gy = ay > 0.0f ? native_divide(sy, ay) : sy;
    const float4 normal = (float4)(gx, gy, 1.0f, 0.0f);
    const float cosine = native_divide(dot(light, normal), native_sqrt(dot(normal, normal)) * native_sqrt(dot(light, light)));
    const float factor = native_powr(fabs(cosine), e) * (1.0f + e * 0.5f);

    float4 r = MP_calcLayerMethodOpacity(c0, c0 * factor, (int)params->p[3][0], params->p[3][1] * 0.01f);
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed)
    {
        const float g = MP_calcGeometryMethodOpacity(x, y, w, params->height, 4, params);
        r = g <= 0.0f ? c0 : mix(c0, r, g);
    }
#endif
    MP_storePixel(dst, width, x, y, r);
}
#endif

#ifndef CL_DISABLE_PixelColorIntensity
// Colour intensity: the lifted channels c' = 0.001 + 0.999 c through ln(1 + c')^e / ln(2)^e,
// scaled back to the channel sum of c' and mixed with c' by the masking curve of block 1 at the
// luminance of c'; computed per pixel where the host reads tables. Layer block 2 over c', local
// adjustments of block 3 (a weight of 0 keeps the source).
__kernel void MP_calcPixelColorIntensity(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                         __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float a = params->p[0][0];
    const float e = a < 0.5f ? 2.5f * a : 10.0f * (a - 0.375f);
    const float nrm = 1.0f / pow(log(2.0f), e);
    const float4 s = MP_fetchPixel(src, width, x, y);
    const float4 c = 0.001f + 0.999f * s;
    const float4 t = nrm * pow(log(1.0f + c), (float4)(e));
    const float sum = t.x + t.y + t.z;
    const float k = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
    const float m = SPLINECALL(params->lumr * c.x + params->lumg * c.y + params->lumb * c.z, params);
    float4 ce = m * fmin(t * k, (float4)(1.0f)) + (1.0f - m) * c;
    ce = MP_calcLayerMethodOpacity(c, ce, (int)params->p[2][0], params->p[2][1] * 0.01f);
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed)
    {
        const float g = MP_calcGeometryMethodOpacity(x, y, (int)width, params->height, 3, params);
        ce = g > 0.0f ? mix(c, ce, g) : s;
    }
#endif
    MP_storePixel(dst, width, x, y, ce);
}
#endif

// ---------------------------------------------------------------------------------------
// Neighbourhood colour effects
// ---------------------------------------------------------------------------------------
// The kernel size of a slider value times the preview and unit scale, held to 0..500.
int MP_neighbourhoodRadius(float v)
{
    return (int)clamp(v, 0.0f, (float)MP_MAX_KERNEL_HEIGHT);
}

// The first row offset of a neighbourhood of radius r around row y on the step grid: raised by
// whole steps into the picture.
int MP_neighbourhoodFirstRow(int y, int r, int step)
{
    int ky = -r;
    while (y + ky < 0)
        ky += step;
    return ky;
}

// The first and last column offsets of a neighbourhood row of half-width `reach` around column x:
// on the step grid raised into the picture and cut at its right edge, or held to -w..w for the
// panorama wrap.
int2 MP_neighbourhoodColumns(int x, int w, int reach, int step, int panorama)
{
    int first = -reach, last = reach;
    if (panorama)
        return (int2)(max(first, -w), min(last, w));
    while (x + first < 0)
        first += step;
    return (int2)(first, min(last, w - 1 - x));
}

// The blend of layer block `layer` and the local adjustments of block `geometry`.
float4 MP_blendNeighbourhood(float4 c0, float4 e, int x, int y, int w, int layer, int geometry,
                             __global const Params* params)
{
    float4 r = MP_calcLayerMethodOpacity(c0, e, (int)params->p[layer][0], params->p[layer][1] * 0.01f);
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed)
    {
        const float g = MP_calcGeometryMethodOpacity(x, y, w, params->height, geometry, params);
        r = g <= 0.0f ? c0 : mix(c0, r, g);
    }
#endif
    return r;
}

#ifndef CL_DISABLE_PixelLocalWhitebalance
// Local white balance: the cast of the neighbourhood is its mean colour weighted by
// exp(-(dx^2 + dy^2) / r^2) and 1 / (|l1 - l0| + 0.005) on float luminance; neighbours on the step
// grid of the device's step multiplier, rows aligned to it also in panorama mode.
__kernel void MP_calcPixelLocalWhitebalance(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                            __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    int r = MP_neighbourhoodRadius(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    const int step = max(1, params->loopstep + r / max(1, (int)params->gpu_loopstep_mulitplier));
    r = max(1, r - r % step);
    const float rr = (float)(r * r);
    const float s = 0.45f * params->p[1][0];
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;

    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = dot(c0, weights);
    float4 sum = (float4)(0.0f);
    float sw = 0.0f;
    for (int ky = MP_neighbourhoodFirstRow(y, r, step); ky <= min(r, h - 1 - y); ky += step)
    {
        const int2 span = MP_neighbourhoodColumns(x, w, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, r), step,
                                                  panorama);
        for (int kx = span.x; kx <= span.y; kx += step)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float4 c1 = MP_fetchPixel(src, width, xx, y + ky);
            const float wt = native_exp(-(float)(kx * kx + ky * ky) / rr) / (fabs(dot(c1, weights) - l0) + 0.005f);
            sw += wt;
            sum += wt * c1;
        }
    }
    float4 a = sum / sw;
    a *= a;
    const float mx = fmax(a.x, fmax(a.y, a.z));
    a = mx > 0.0f ? a / mx : a * mx;
    const float v = 1.0f + (a.x + a.y + a.z) * 0.333f;
    const float4 e = c0 * ((1.0f - s) + s * (v - a) * (v - a));
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, w, 2, 3, params));
}
#endif

#ifndef CL_DISABLE_PixelChromaticAberration
// Chromatic aberration reduction: t = clamp((mean weighted colour difference - 0.02) g, 0, 1) pulls
// the pixel towards its luminance; weights exp(-(kx^2 + ky^2) / k^2) / (|l0 - l1| + 0.05) on float
// luminance, every neighbour of the disc rows.
__kernel void MP_calcPixelChromaticAberration(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                              __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    const int k = max(1, MP_neighbourhoodRadius(params->p[0][0] * 30.0f * params->previewscalingfactor *
                                                params->unit_kernel_multiplier));
    const float kk = (float)(k * k);
    const float g = params->p[1][0] * 20.0f;
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;

    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = dot(c0, weights);
    float sum = 0.0f, sw = 0.0f;
    for (int ky = max(-k, -y); ky <= min(k, h - 1 - y); ++ky)
    {
        const int reach = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, k);
        const int first = panorama ? max(-reach, -w) : max(-reach, -x);
        const int last = panorama ? min(reach, w) : min(reach, w - 1 - x);
        for (int kx = first; kx <= last; ++kx)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float4 c1 = MP_fetchPixel(src, width, xx, y + ky);
            const float wt = native_exp(-(float)(kx * kx + ky * ky) / kk) / (fabs(l0 - dot(c1, weights)) + 0.05f);
            const float4 d = fabs(c1 - c0);
            sum += wt * (d.x + d.y + d.z) * 0.3333f;
            sw += wt;
        }
    }
    const float t = clamp((sum / sw - 0.02f) * g, 0.0f, 1.0f);
    const float4 e = c0 * (1.0f - t) + l0 * t;
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, w, 2, 3, params));
}
#endif

#ifndef CL_DISABLE_PixelAddReflector
// Reflector: the reflector colour added where the luminance slope faces the light, by the
// luminance; odd weights exp(-i^2 / k^2) / (pi k^2) over columns and rows of the disc.
float MP_reflectorWeight(int i, float kk)
{
    return i == 0 ? 0.0f : sign((float)i) * native_exp(-(float)(i * i) / kk) / (3.1415927f * kk);
}

__kernel void MP_calcPixelAddReflector(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                       __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    const int k = max(1, MP_neighbourhoodRadius(0.5f * 50.0f * params->previewscalingfactor *
                                                params->unit_kernel_multiplier));
    const float kk = (float)(k * k);
    const float4 light = (float4)((params->p[0][0] - 0.5f) * 0.5f, (params->p[0][1] - 0.5f) * 0.5f, 0.15f, 0.0f);
    const float e = 4.001f;
    const float4 colour = (float4)(params->p[1][2], params->p[1][3], params->p[1][4], 0.0f);
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;

    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = dot(c0, weights);
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    for (int ky = max(-k, -y); ky <= min(k, h - 1 - y); ++ky)
    {
        const int reach = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, k);
        const int first = panorama ? max(-reach, -w) : max(-reach, -x);
        const int last = panorama ? min(reach, w) : min(reach, w - 1 - x);
        float rowSum = 0.0f;
        for (int kx = first; kx <= last; ++kx)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float d = l0 - dot(MP_fetchPixel(src, width, xx, y + ky), weights);
            const float wx = MP_reflectorWeight(kx, kk);
            sx += wx * d;
            ax += fabs(wx);
            rowSum += d;
        }
        const float wy = MP_reflectorWeight(ky, kk);
        sy += wy * rowSum;
        ay += (float)(last - first + 1) * fabs(wy);
    }
    const float gx = ax > 0.0f ? sx / ax : sx;
    const float gy = ay > 0.0f ? sy / ay : sy;
    const float m = length(light);
    const float c = (gx * light.x + gy * light.y + 0.125f * light.z) / (sqrt(gx * gx + gy * gy + 0.015625f) * m);
    const float a = pow(fabs(c), e) * (e * 0.5f + 1.0f);
    const float amount = m * a * (l0 * 0.95f);
    const float4 r = c0 + amount * colour / (fmax(colour.x, fmax(colour.y, colour.z)) + 0.001f);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, r, x, y, w, 2, 3, params));
}
#endif

// ---------------------------------------------------------------------------------------
// Samplers of a neighbourhood: rows are the caller's to keep inside the buffer
// ---------------------------------------------------------------------------------------
float4 MP_tex2D16intClip(__global const ushort* img, uint width, uint rows, int x, int y)
{
    return MP_fetchPixel(img, width, clamp(x, 0, (int)width - 1), clamp(y, 0, (int)rows - 1));
}

float4 MP_tex2D16intSeemless(__global const ushort* img, uint width, int x, int y)
{
    const int w = (int)width;
    return MP_fetchPixel(img, width, x < 0 ? x + w : (x >= w ? x - w : x), y);
}

#ifndef CL_DISABLE_PixelDeNoiseMedian
#define PIX_SORT(a, b)                                                                                     \
    {                                                                                                      \
        const float4 lo = fmin(v[a], v[b]);                                                                \
        v[b] = fmax(v[a], v[b]);                                                                           \
        v[a] = lo;                                                                                         \
    }

// Median de-noise: the channel medians of the 3 x 3 neighbourhood mixed with the pixel by
// p[0][0], then by the curve of block 1 at the pixel's luminance; layer block 2, local
// adjustments of block 3. Rows clamped; columns wrapped in panorama mode.
__kernel void MP_calcPixelDeNoiseMedian(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                        __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    float4 v[9];
    for (int j = 0; j < 3; ++j)
    {
        const int yy = clamp(y + j - 1, 0, (int)rows - 1);
        for (int i = 0; i < 3; ++i)
        {
            // An image one pixel wide has no other column to wrap to.
            v[3 * j + i] = params->panoramamode && width > 1
                               ? MP_tex2D16intSeemless(src, width, x + i - 1, yy)
                               : MP_tex2D16intClip(src, width, rows, x + i - 1, yy);
        }
    }
    PIX_SORT(1, 2); PIX_SORT(4, 5); PIX_SORT(7, 8); PIX_SORT(0, 1); PIX_SORT(3, 4); PIX_SORT(6, 7);
    PIX_SORT(1, 2); PIX_SORT(4, 5); PIX_SORT(7, 8); PIX_SORT(0, 3); PIX_SORT(5, 8); PIX_SORT(4, 7);
    PIX_SORT(3, 6); PIX_SORT(1, 4); PIX_SORT(2, 5); PIX_SORT(4, 7); PIX_SORT(4, 2); PIX_SORT(6, 4);
    PIX_SORT(4, 2);
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float noisefaktor = params->p[0][0];
    const float4 colormed = v[4] * noisefaktor + c0 * (1.0f - noisefaktor);
    const float lum0 = dot(c0, (float4)(params->lumr, params->lumg, params->lumb, 0.0f));
    float4 ce = mix(c0, colormed, SPLINECALL(lum0, params));
    ce = MP_calcLayerMethodOpacity(c0, ce, (int)clamp(params->p[2][0], 0.0f, 65536.0f), params->p[2][1] * 0.01f);
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed)
        ce = MP_calcGeometryMethod(c0, ce, x, y, (int)width, params->height, 3, params);
#endif
    MP_storePixel(dst, width, x, y, ce);
}
#undef PIX_SORT
#endif

#ifndef CL_DISABLE_PixelSharpen
// Sharpen: each pixel's 14-bit weighted luminance stretched within the range of its 3 x 3
// neighbourhood, the colour scaled by the ratio, weighted by the curve of block 1 at the
// luminance; strength p[0][0], layer block 2, local adjustments of block 3. Rows clamped;
// columns wrapped in panorama mode.
__kernel void MP_calcPixelSharpen(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                  __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int wr = (int)(params->lumr * 16384.0f), wg = (int)(params->lumg * 16384.0f),
              wb = (int)(params->lumb * 16384.0f);
    const int w = (int)width;
    int mn = 65535, mx = 0, v = 0;
    for (int j = 0; j < 3; ++j)
    {
        const int yy = clamp(y + j - 1, 0, (int)rows - 1);
        for (int i = 0; i < 3; ++i)
        {
            int xx = x + i - 1;
            if (params->panoramamode)
                xx = xx < 0 ? xx + w : (xx >= w ? xx - w : xx);
            else
                xx = clamp(xx, 0, w - 1);
            const size_t k = ((size_t)yy * width + (size_t)xx) * 3;
            const int l = (wr * (int)src[k] + wg * (int)src[k + 1] + wb * (int)src[k + 2]) >> 14;
            mn = min(mn, l);
            mx = max(mx, l);
            if (i == 1 && j == 1)
                v = l;
        }
    }
    float g = 1.0f;
    if (mx > mn && v > 0)
    {
        const float b = params->p[0][0];
        const float k = fmin(1.0f, (float)(mx - mn) * (327685.0f / 1073741824.0f));
        const float r = (float)(v - (mn >> 1)) /
                        ((float)((mx >> 1) - (mn >> 1) + 32768) * (float)v * (65537.0f / 4294967296.0f));
        g = (1.0f - b) + b * ((1.0f - k) + k * r);
    }
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float u = clamp(SPLINECALL(v * MP_K16, params), 0.0f, 1.0f);
    float4 ce = c0 * (u * g + (1.0f - u));
    ce = MP_calcLayerMethodOpacity(c0, ce, (int)clamp(params->p[2][0], 0.0f, 65536.0f), params->p[2][1] * 0.01f);
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed)
        ce = MP_calcGeometryMethod(c0, ce, x, y, (int)width, params->height, 3, params);
#endif
    MP_storePixel(dst, width, x, y, ce);
}
#endif

#ifndef CL_DISABLE_PixelLocalContrast
// Local contrast: the luminance pushed away from its bilateral neighbourhood mean by
// s |d|^(1 + 4 |d|), s = (p[1][0] - 0.25) 5, and the colour scaled by the new over the old
// luminance (plus MP_EPSILON), mixed by the curve at that luminance. Luminances straight from
// the source; weights exp(-(dx^2 + dy^2) / r^2) / (|l1 - l0| + 0.01) on the step grid of the
// device's step multiplier. Layer block 3, local adjustments of block 4.
__kernel void MP_calcPixelLocalContrast(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                        __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    const int r0 = MP_neighbourhoodRadius(params->p[0][0] * 500.0f * params->previewscalingfactor *
                                          params->unit_kernel_multiplier);
    const int step = max(1, params->loopstep + r0 / max(1, (int)params->gpu_loopstep_mulitplier));
    const int r = max(1, r0 - r0 % step);
    const float rr = (float)(r * r);
    const float s = (params->p[1][0] - 0.25f) * 5.0f;
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode && w > 1;

    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = dot(c0, weights);
    float sw = 0.0f, sl = 0.0f;
    for (int ky = MP_neighbourhoodFirstRow(y, r, step); ky <= min(r, h - 1 - y); ky += step)
    {
        const int2 span = MP_neighbourhoodColumns(
            x, w, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT), step, panorama);
        for (int kx = span.x; kx <= span.y; kx += step)
        {
            const float4 c1 = panorama ? MP_tex2D16intSeemless(src, width, x + kx, y + ky)
                                       : MP_fetchPixel(src, width, x + kx, y + ky);
            const float l1 = dot(c1, weights);
            const float wt = native_exp(-(float)(kx * kx + ky * ky) / rr) * native_divide(1.0f, fabs(l1 - l0) + MP_EPSILON * 10.0f);
            sw += wt;
            sl += wt * l1;
        }
    }
    const float d = l0 - sl / sw;
    const float f = pow(fabs(d), 1.0f + 4.0f * fabs(d));
    const float l1 = d >= 0.0f ? l0 + s * f : l0 - s * f;
    const float4 e = clamp(c0 * (l1 / (l0 + MP_EPSILON)), 0.0f, 1.0f);
    const float v = SPLINECALL(l0, params);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e * v + c0 * (1.0f - v), x, y, w, 3, 4, params));
}
#endif

// ---------------------------------------------------------------------------------------
// Non-local-means de-noise: the window and patch of the host's heads, the weights computed per
// candidate where the host reads its tables. Block 0 strength, block 1 quality.
// ---------------------------------------------------------------------------------------
#define MYEXP(x) exp(x)
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2

// The raw 16-bit samples of pixel (x1, y1) less those of (x2, y2), divided by 65535.
float4 MP_tex2D16intdiffNoClip(__global const ushort* img, uint width, int x1, int y1, int x2, int y2)
{
    const size_t i = ((size_t)y1 * width + (size_t)x1) * 3, j = ((size_t)y2 * width + (size_t)x2) * 3;
    return (float4)((float)((int)img[i] - (int)img[j]), (float)((int)img[i + 1] - (int)img[j + 1]),
                    (float)((int)img[i + 2] - (int)img[j + 2]), 0.0f) *
           MP_K16;
}

// h of the strength slider at the preview scale, as on the host.
float MP_nlmStrength(__global const Params* params, float factor)
{
    const float s = params->previewscalingfactor;
    const float noisefaktor = params->p[0][0] * params->p[0][0] * s;
    return (1.0f - sqrt(fmax(0.0f, 1.0f - s))) * (noisefaktor * factor) + 0.000001f;
}

// Quality 0..9 of slider block 1, or 1..50 for the U2HD members.
int MP_nlmQuality(__global const Params* params, int u2hd)
{
    return u2hd ? (int)clamp(params->p[1][0] * 49.0f + 1.0f + 0.001f, 1.0f, 50.0f)
                : (int)clamp(params->p[1][0] * 9.0f + 0.1f, 0.0f, 9.0f);
}

// Patch radius K and search radius L of the HD (0), UHD (1) and U2HD (2) members.
int2 MP_nlmRadii(int member, int quality)
{
    const int qkerneltab[10] = {DN_K1, DN_K1, DN_K2, DN_K2, DN_K3, DN_K3, DN_K3, DN_K3, DN_K3, DN_K3};
    if (member == 0)
        return (int2)(qkerneltab[quality], quality + 1);
    return (int2)(DN_K2, member == 1 ? quality + 11 : quality);
}

// The mean of the window by luminance (perChannel 0) or by each channel, the curve of the header's
// coefficients at the pixel's luminance, the layer method of block `layer`, the local adjustments
// of block `geometry`. With `sharpen` the pixel is pushed away from the mean instead,
// c0 + (c0 - mean), before the curve.
void MP_nlmDeNoise(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                   __global const Params* params, int K, int L, float factor, int perChannel, int layer,
                   int geometry, int sharpen)
{
    const int x = get_global_id(0), y = get_global_id(1);
    const int w = (int)width, h = (int)rows;
    if (x >= w || y >= h)
        return;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    float g = 1.0f;
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed)
    {
        g = MP_calcGeometryMethodOpacity(x, y, w, params->height, geometry, params);
        if (g == 0.0f)
        {
            MP_storePixel(dst, width, x, y, c0);
            return;
        }
    }
#endif
    const float4 lumkonv = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const float hh = MP_nlmStrength(params, factor);
    const float hkehr = 1.0f / (hh * hh);
    const float akehr = 1.0f;
    const int kxs = max(0, x - K) - x, kxe = min(w - 1, x + K) - x;
    const int kys = max(0, y - K) - y, kye = min(h - 1, y + K) - y;
    const int lys = max(0, y + kys - L) - (y + kys), lye = min(h - 1, y + kye + L) - (y + kye);
    // The search rows are fixed; the luminance patch is then cut to +-2.
    const int cut = perChannel ? K : 2;
    float4 lw1 = (float4)(0.0f), lw2 = (float4)(0.0f);
    for (int ym = y + lys; ym <= y + lye; ++ym)
    {
        const int lline = L - abs(ym - y);
        const int xs = x + max(0, x + kxs - lline) - (x + kxs), xe = x + min(w - 1, x + kxe + lline) - (x + kxe);
        for (int xm = xs; xm <= xe; ++xm)
        {
            float4 kw1 = (float4)(0.0f);
            float kw2 = 0.0f;
            for (int ky = max(kys, -cut); ky <= min(kye, cut); ++ky)
            {
                const int kline = K - abs(ky);
                for (int kx = max(max(kxs, -kline), -cut); kx <= min(min(kxe, kline), cut); ++kx)
                {
                    const float d = MYEXP(-(float)(kx * kx + ky * ky) * akehr);
                    const float4 diff = MP_tex2D16intdiffNoClip(src, width, xm + kx, ym + ky, x + kx, y + ky);
                    if (perChannel)
                        kw1 += d * diff * diff;
                    else
                    {
                        const float lum1 = dot(diff, lumkonv);
                        kw1.x += d * lum1 * lum1;
                    }
                    kw2 += d;
                }
            }
            const float4 vv = kw1 / kw2;
            const float4 colour = MP_fetchPixel(src, width, xm, ym);
            if (perChannel)
            {
                const float4 vd = MYEXP(-vv * vv * hkehr);
                lw1 += vd * colour;
                lw2 += vd;
            }
            else
            {
                const float weight = MYEXP(-vv.x * vv.x * hkehr);
                lw1 += weight * colour;
                lw2 += (float4)(weight);
            }
        }
    }
    const float v = SPLINECALL(dot(c0, lumkonv), params);
    lw2.w = 1.0f;
    float4 ce;
    if (sharpen)
    {
        const float4 colore = c0 + c0 - (perChannel ? lw1 / lw2 : lw1 / lw2.x);
        ce = c0 * (1.0f - v) + colore * v;
    }
    else
        ce = perChannel ? v * (lw1 / lw2) + (1.0f - v) * c0 : c0 * (1.0f - v) + lw1 * (v / lw2.x);
    ce = MP_calcLayerMethodOpacity(c0, ce, (int)clamp(params->p[layer][0], 0.0f, 65536.0f), params->p[layer][1] * 0.01f);
    ce = MP_calcGeometryMethodBlend(c0, ce, g);
    MP_storePixel(dst, width, x, y, ce);
}

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                       __global const Params* params)
{
    const int2 r = MP_nlmRadii(0, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.09f, 0, 3, 4, 0);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumUHD
__kernel void MP_calcPixelDeNoiseLumUHD(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                        __global const Params* params)
{
    const int2 r = MP_nlmRadii(1, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.09f, 0, 3, 4, 0);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumU2HD
__kernel void MP_calcPixelDeNoiseLumU2HD(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                         __global const Params* params)
{
    const int2 r = MP_nlmRadii(2, MP_nlmQuality(params, 1));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.09f, 0, 3, 4, 0);
}
#endif

// Patch radius 1 at every quality, every block from 2 on moved up by one.
#ifndef CL_DISABLE_PixelDeNoiseLumIterHD
__kernel void MP_calcPixelDeNoiseLumIterHD(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                           __global const Params* params)
{
    const int2 r = MP_nlmRadii(0, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, DN_K1, r.y, 0.09f, 0, 4, 5, 0);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseHD
__kernel void MP_calcPixelDeNoiseHD(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                    __global const Params* params)
{
    const int2 r = MP_nlmRadii(0, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.27f, 1, 3, 4, 0);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseUHD
__kernel void MP_calcPixelDeNoiseUHD(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                     __global const Params* params)
{
    const int2 r = MP_nlmRadii(1, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.27f, 1, 3, 4, 0);
}
#endif

// The window widens up to 50 pixels, where the host's row task stops at 20.
#ifndef CL_DISABLE_PixelDeNoiseU2HD
__kernel void MP_calcPixelDeNoiseU2HD(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                      __global const Params* params)
{
    const int2 r = MP_nlmRadii(2, MP_nlmQuality(params, 1));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.27f, 1, 3, 4, 0);
}
#endif

// ---------------------------------------------------------------------------------------
// Non-local-means sharpening: the pixel pushed away from the de-noise mean, amount 1, h 0.2 p^2
// in all four twins. Block 0 strength, block 1 quality, block 2 curve, 3 layer, 4 geometry.
// ---------------------------------------------------------------------------------------
#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                       __global const Params* params)
{
    const int2 r = MP_nlmRadii(0, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.2f, 0, 3, 4, 1);
}
#endif

#ifndef CL_DISABLE_PixelUHDLumSharpen
__kernel void MP_calcPixelUHDLumSharpen(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                        __global const Params* params)
{
    const int2 r = MP_nlmRadii(1, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.2f, 0, 3, 4, 1);
}
#endif

#ifndef CL_DISABLE_PixelU2HDLumSharpen
__kernel void MP_calcPixelU2HDLumSharpen(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                         __global const Params* params)
{
    const int2 r = MP_nlmRadii(2, MP_nlmQuality(params, 1));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.2f, 0, 3, 4, 1);
}
#endif

#ifndef CL_DISABLE_PixelHDSharpen
__kernel void MP_calcPixelHDSharpen(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                    __global const Params* params)
{
    const int2 r = MP_nlmRadii(0, MP_nlmQuality(params, 0));
    MP_nlmDeNoise(width, rows, src, dst, params, r.x, r.y, 0.2f, 1, 3, 4, 1);
}
#endif

// ---------------------------------------------------------------------------------------
// Bilateral neighbourhood filters
// ---------------------------------------------------------------------------------------
#ifndef CL_DISABLE_PixelColorClouds
// Colour clouds: the neighbourhood's colour, weighted by distance and by likeness of luminance,
// where the neighbourhood is flat, the pixel where it holds detail, then the pixel's luminance
// given back. Unlike the host: the step of the device's multiplier, the distance weight
// exp(-(kx^2 + ky^2) / k^2), float luminances with the range weight 1 / (|L0 - Ln| + 0.01), rows
// raised by the step at the top also in panorama mode, E held to 0.001..1 before its luminance is
// replaced, the curve of block 2 from the spline coefficients. Layer block 3, local adjustments of
// block 4. A pixel without a neighbour keeps its colour.
__kernel void MP_calcPixelColorClouds(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                      __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    const int k0 = MP_neighbourhoodRadius(params->p[0][0] * 500.0f * params->previewscalingfactor *
                                          params->unit_kernel_multiplier);
    const int step = max(1, params->loopstep + k0 / max(1, (int)params->gpu_loopstep_mulitplier));
    const int k = max(1, k0 - k0 % step);
    const float kk = (float)k * (float)k;
    const float exponent = 0.05f + 1.95f * params->p[1][0];
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;

    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = dot(c0, weights);
    float4 sum = (float4)(0.0f);
    float sw = 0.0f, sd = 0.0f;
    int n = 0;
    for (int ky = MP_neighbourhoodFirstRow(y, k, step); ky <= min(k, h - 1 - y); ky += step)
    {
        const int2 columns =
            MP_neighbourhoodColumns(x, w, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, k), step, panorama);
        for (int kx = columns.x; kx <= columns.y; kx += step)
        {
            int xx = x + kx;
            xx = xx < 0 ? xx + w : (xx >= w ? xx - w : xx);
            const float4 c1 = MP_fetchPixel(src, width, xx, y + ky);
            const float d = fabs(l0 - dot(c1, weights));
            const float wt = exp(-(float)(kx * kx + ky * ky) / kk) / (d + 0.01f);
            sw += wt;
            sum += wt * c1;
            sd += wt * d;
            ++n;
        }
    }
    float4 r = c0;
    if (n > 0 && sw > 0.0f)
    {
        const float4 a = sum / sw;
        const float q = pow(clamp(32.0f * sd / sw, 0.0f, 1.0f), exponent);
        const float z = q * q;
        float4 e = clamp(a * (1.0f - z) + c0 * z, 0.001f, 1.0f);
        e = e * (l0 / dot(e, weights));
        const float v = SPLINECALL(l0, params);
        r = c0 * (1.0f - v) + e * v;
    }
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, r, x, y, w, 3, 4, params));
}
#endif

// ---------------------------------------------------------------------------------------
// Edge-preserving smoothing: the variance de-noise, image smoothing and its family. Every
// neighbour weighs exp(-(dx^2 + dy^2) / k^2) (narrower than the host's 2 k^2) over
// |L0 - Ln| + epsilon on float luminances; rows cut at the borders and raised by the step at the
// top also in panorama mode, where columns wrap modulo the width however far the disc reaches.
// ---------------------------------------------------------------------------------------
typedef struct
{
    float4 sum; // weighted colours
    float sw;   // weights
    float sp;   // weighted |dL|^power
    float sl;   // weighted luminances
} MP_BilateralSums;

// The sums of pixel (x, y) for radius k and step `step`, range constant `epsilon`; the powers only
// with `power` above 0.
MP_BilateralSums MP_bilateralSums(__global const ushort* src, uint width, uint rows, int x, int y, int k,
                                  int step, float epsilon, float power, __global const Params* params)
{
    const int w = (int)width, h = (int)rows;
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;
    const float kernelsizesquared = native_divide(1.0f, (float)k * (float)k);
    const float l0 = dot(MP_fetchPixel(src, width, x, y), weights);
    MP_BilateralSums s;
    s.sum = (float4)(0.0f);
    s.sw = s.sp = s.sl = 0.0f;
    for (int ky = MP_neighbourhoodFirstRow(y, k, step); ky <= min(k, h - 1 - y); ky += step)
    {
        const int reach = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        int first = -reach, last = reach;
        if (!panorama)
        {
            while (x + first < 0)
                first += step;
            last = min(last, w - 1 - x);
        }
        for (int kx = first; kx <= last; kx += step)
        {
            const int xx = ((x + kx) % w + w) % w;
            const float4 c1 = MP_fetchPixel(src, width, xx, y + ky);
            const float l1 = dot(c1, weights);
            const float d = fabs(l1 - l0);
            const float wt = native_divide(native_exp(-(float)(kx * kx + ky * ky) * kernelsizesquared), d + epsilon);
            s.sw += wt;
            s.sum += wt * c1;
            s.sl += wt * l1;
            if (power > 0.0f)
                s.sp += wt * native_powr(d, power);
        }
    }
    return s;
}

// The radius and step of the family: trunc(p[0][0] x 500 x previewscalingfactor x
// unit_kernel_multiplier) held to 0..500, the step of the device's multiplier, the radius lowered
// to a multiple of it (at least 1).
int2 MP_bilateralKernel(__global const Params* params)
{
    const int k0 = MP_neighbourhoodRadius(params->p[0][0] * 500.0f * params->previewscalingfactor *
                                          params->unit_kernel_multiplier);
    const int step = max(1, params->loopstep + k0 / max(1, (int)params->gpu_loopstep_mulitplier));
    return (int2)(max(1, k0 - k0 % step), step);
}

// The centre of a family member's work item: its colour c0, float luminance l0 and the sums of its
// window with the family's kernel and range constant `epsilon`. False outside the picture.
bool MP_bilateralItem(__global const ushort* src, uint width, uint rows, float epsilon, __global const Params* params,
                      float4* c0, float* l0, MP_BilateralSums* s)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return false;
    const int2 k = MP_bilateralKernel(params);
    *c0 = MP_fetchPixel(src, width, x, y);
    *l0 = dot(*c0, (float4)(params->lumr, params->lumg, params->lumb, 0.0f));
    *s = MP_bilateralSums(src, width, rows, x, y, k.x, k.y, epsilon, 0.0f, params);
    return true;
}

// The smoothing of image smoothing and the variance de-noise: the mean pulled back to the pixel
// by the weighted mean power, by the curve of block 2; layer block 3, local adjustments of
// block 4. A pixel without a neighbour keeps its colour.
void MP_smoothPixel(__global const ushort* src, __global ushort* dst, uint width, uint rows, int k, int step,
                    float power, __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const MP_BilateralSums s = MP_bilateralSums(src, width, rows, x, y, k, step, MP_EPSILON * 50.0f, power, params);
    float4 r = c0;
    if (s.sw > 0.0f)
    {
        const float4 colore = mix(s.sum / s.sw, c0, s.sp / s.sw);
        const float l0 = dot(c0, (float4)(params->lumr, params->lumg, params->lumb, 0.0f));
        r = mix(c0, colore, SPLINECALL(l0, params));
    }
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, r, x, y, (int)width, 3, 4, params));
}

#ifndef CL_DISABLE_PixelDeNoiseVariance
// Variance de-noise: radius max(1, trunc(p[0][0] x 50 x ...)) walked at every pixel, power
// p[1][0] x 0.999 + 0.001.
__kernel void MP_calcPixelDeNoiseVariance(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                          __global const Params* params)
{
    const int k = max(1, MP_neighbourhoodRadius(params->p[0][0] * 50.0f * params->previewscalingfactor *
                                                params->unit_kernel_multiplier));
    MP_smoothPixel(src, dst, width, rows, k, 1, params->p[1][0] * 0.999f + 0.001f, params);
}
#endif

#ifndef CL_DISABLE_PixelImageSmooth
// Image smoothing: power (p[1][0] x 0.999 + 0.001) x 2.
__kernel void MP_calcPixelImageSmooth(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                      __global const Params* params)
{
    const int2 k = MP_bilateralKernel(params);
    MP_smoothPixel(src, dst, width, rows, k.x, k.y, (params->p[1][0] * 0.999f + 0.001f) * 2.0f, params);
}
#endif

#ifndef CL_DISABLE_PixelChannelSmooth
// Channel smoothing: each channel mixed with its mean by p[1][0], p[2][0], p[3][0]; an empty
// window has the mean 0. No curve; layer block 4, local adjustments of block 5.
__kernel void MP_calcPixelChannelSmooth(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                        __global const Params* params)
{
    float4 c0;
    float l0;
    MP_BilateralSums s;
    if (!MP_bilateralItem(src, width, rows, MP_EPSILON * 50.0f, params, &c0, &l0, &s))
        return;
    const int x = get_global_id(0), y = get_global_id(1);
    const float4 mean = s.sw > 0.0f ? s.sum / s.sw : (float4)(0.0f);
    const float4 smooth = (float4)(params->p[1][0], params->p[2][0], params->p[3][0], 0.0f);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, mix(c0, mean, smooth), x, y, (int)width, 4, 5, params));
}
#endif

#ifndef CL_DISABLE_PixelVeilingGlare
// Veiling glare: each channel pushed away from its mean by |mean - c0|^(1 - s / 2) (the distance
// in whole levels), mixed by the strength s = p[1][0], by the curve of block 2; layer block 3,
// local adjustments of block 4.
__kernel void MP_calcPixelVeilingGlare(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                       __global const Params* params)
{
    float4 c0;
    float l0;
    MP_BilateralSums s;
    if (!MP_bilateralItem(src, width, rows, MP_EPSILON * 10.0f, params, &c0, &l0, &s))
        return;
    const int x = get_global_id(0), y = get_global_id(1);
    float4 r = c0;
    if (s.sw > 0.0f)
    {
        const float strength = params->p[1][0];
        const float4 diff = s.sum / s.sw - c0;
        // The distance in whole levels, as the head reads its table: the float residue of the
        // weighted mean on a flat window, which the power below 1 would magnify, pushes nothing.
        const float4 levels = min(floor(fabs(diff) * 65535.0f), 65535.0f);
        const float4 push = select((float4)(0.0f), native_powr(levels * MP_K16, 1.0f - strength * 0.5f),
                                   isgreater(levels, (float4)(0.0f)));
        const float4 colore = c0 - sign(diff) * push;
        r = mix(c0, clamp(mix(c0, colore, strength), 0.0f, 1.0f), SPLINECALL(l0, params));
    }
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, r, x, y, (int)width, 3, 4, params));
}
#endif

#ifndef CL_DISABLE_PixelLocalContour
// Local contour: c0 + c0^2 x 20 s |L0 - weighted mean L|, s = (p[1][0] - 0.5) x 3, by the curve
// of block 2; layer block 3, local adjustments of block 4.
__kernel void MP_calcPixelLocalContour(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                       __global const Params* params)
{
    float4 c0;
    float l0;
    MP_BilateralSums s;
    if (!MP_bilateralItem(src, width, rows, MP_EPSILON * 10.0f, params, &c0, &l0, &s))
        return;
    const int x = get_global_id(0), y = get_global_id(1);
    float4 r = c0;
    if (s.sw > 0.0f)
    {
        const float v = 1.0f - fabs(l0 - s.sl / s.sw) * 20.0f * ((params->p[1][0] - 0.5f) * 3.0f);
        r = mix(c0, clamp((1.0f - v) * c0 * c0 + c0, 0.0f, 1.0f), SPLINECALL(l0, params));
    }
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, r, x, y, (int)width, 3, 4, params));
}
#endif

#ifndef CL_DISABLE_PixelColorContrast
// Colour contrast: each channel set against its mean, base L0 (1 - s / 7) + mean s / 7 plus
// sign(d) s |d|^(1 + 4 |d|), d = c0 - mean, then c0 x base / (L0 + MP_EPSILON), s = (p[1][0] -
// 0.25) x 8, by the curve of block 2; layer block 3, local adjustments of block 4.
__kernel void MP_calcPixelColorContrast(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                        __global const Params* params)
{
    float4 c0;
    float l0;
    MP_BilateralSums s;
    if (!MP_bilateralItem(src, width, rows, MP_EPSILON * 10.0f, params, &c0, &l0, &s))
        return;
    const int x = get_global_id(0), y = get_global_id(1);
    float4 r = c0;
    if (s.sw > 0.0f)
    {
        const float strength = (params->p[1][0] - 0.25f) * 8.0f;
        const float4 mean = s.sum / s.sw;
        const float4 colord = c0 - mean;
        const float4 colora = (l0 * (1.0f - strength / 7.0f) + mean * (strength / 7.0f)) +
                              sign(colord) * strength * pow(fabs(colord), 1.0f + 4.0f * fabs(colord));
        r = mix(c0, clamp(c0 * colora / (l0 + MP_EPSILON), 0.0f, 1.0f), SPLINECALL(l0, params));
    }
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, r, x, y, (int)width, 3, 4, params));
}
#endif

// ---------------------------------------------------------------------------------------
// Relief light and pencil lines
// ---------------------------------------------------------------------------------------
// The odd distance weight sign(d) r / (|d| + 1) of the relief slope.
float MP_reliefWeight(int d, float r)
{
    return d == 0 ? 0.0f : sign((float)d) * r / (float)(abs(d) + 1);
}

// The cosine between the light and the normal of the luminance relief at (x, y): slope sums over
// the disc rows (rows cut, columns cut or wrapped), the vertical weight once per row.
float MP_reliefCosine(__global const ushort* src, uint width, int x, int y, int h, float4 c0,
                      __global const Params* params)
{
    const int w = (int)width;
    const int r = max(1, MP_neighbourhoodRadius(params->p[0][0] * 50.0f * params->previewscalingfactor *
                                                params->unit_kernel_multiplier));
    const float fr = (float)r;
    const float4 light = (float4)(params->p[2][0] - 0.5f, params->p[2][1] - 0.5f, 0.1f, 0.0f);
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;
    const float l0 = dot(c0, weights);
    float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
    for (int ky = max(-r, -y); ky <= min(r, h - 1 - y); ++ky)
    {
        const int2 span = MP_neighbourhoodColumns(x, w, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, r), 1,
                                                  panorama);
        float rowSum = 0.0f;
        for (int kx = span.x; kx <= span.y; ++kx)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float d = l0 - dot(MP_fetchPixel(src, width, xx, y + ky), weights);
            const float wx = MP_reliefWeight(kx, fr);
            sx += wx * d;
            ax += fabs(wx);
            rowSum += d;
        }
        const float wy = MP_reliefWeight(ky, fr);
        sy += wy * rowSum;
        ay += (float)(span.y - span.x + 1) * fabs(wy);
    }
    const float gx = ax > 0.0f ? sx * 10.0f / ax : sx;
    const float gy = ay > 0.0f ? sy * 10.0f / ay : sy;
    return (light.z + gy * light.y + gx * light.x) / (sqrt(gx * gx + gy * gy + 1.0f) * length(light));
}

// (e / 2 + 1) |c|^e with e = 2 p[1][0] + 0.001.
float MP_reliefShade(float c, __global const Params* params)
{
    const float e = params->p[1][0] * 2.0f + 0.001f;
    return (e * 0.5f + 1.0f) * pow(fabs(c), e);
}

#ifndef CL_DISABLE_PixelPlastics
// Plastic foil: every channel raised to the gloss of the relief light. Unlike the host: float
// luminance dot(colour, weights), the gloss computed directly, the blend (layer block 3, local
// adjustments of block 4) on every pixel and the clamp after it.
__kernel void MP_calcPixelPlastics(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                   __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float m = MP_reliefShade(MP_reliefCosine(src, width, x, y, (int)rows, c0, params), params);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, fmax(c0, (float4)(m, m, m, 0.0f)), x, y, (int)width, 3, 4,
                                                          params));
}
#endif

#ifndef CL_DISABLE_PixelWaxPaint
// Wax relief: every channel multiplied by the shade of the relief light; as the plastic foil.
__kernel void MP_calcPixelWaxPaint(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                   __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float f = MP_reliefShade(MP_reliefCosine(src, width, x, y, (int)rows, c0, params), params);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, c0 * f, x, y, (int)width, 3, 4, params));
}
#endif

// The pencil line weight w (x) and the drawing share A (y) at (x, y): the mean of
// |L1 - L0|^(power + 0.001) over the disc of radius max(2, trunc(25 s u)), through
// ((m - 0.4) 1.66666)^strength, and the curve of block 2 at L0.
float2 MP_pencilLine(__global const ushort* src, uint width, int x, int y, int h, float4 c0,
                     __global const Params* params)
{
    const int w = (int)width;
    const int o = max(2, MP_neighbourhoodRadius(0.5f * 50.0f * params->previewscalingfactor *
                                                params->unit_kernel_multiplier));
    const float power = 1.0f - (params->p[0][0] * 0.16f + 0.74f) + 0.001f;
    const float strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;
    const float l0 = dot(c0, weights);
    float sum = 0.0f;
    int n = 0;
    for (int ky = max(-o, -y); ky <= min(o, h - 1 - y); ++ky)
    {
        const int2 span = MP_neighbourhoodColumns(x, w, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, o), 1,
                                                  panorama);
        for (int kx = span.x; kx <= span.y; ++kx)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float d = fabs(dot(MP_fetchPixel(src, width, xx, y + ky), weights) - l0);
            sum += d > 0.0f ? native_powr(d, power) : 0.0f;
            ++n;
        }
    }
    const float t = (sum / (float)n - 0.4f) * 1.66666f;
    return (float2)(t > 0.0f ? native_powr(t, strength) : 0.0f, SPLINECALL(l0, params));
}

#ifndef CL_DISABLE_PixelPencilPaint
// Pencil drawing: grey lines on paper mixed in by the curve. Unlike the host: float luminance
// dot(colour, weights), the powers computed directly (fast native functions), the curve from
// the spline coefficients at the pixel's luminance.
__kernel void MP_calcPixelPencilPaint(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                      __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float2 q = MP_pencilLine(src, width, x, y, (int)rows, c0, params);
    const float4 e = (1.0f - q.y) * c0 + q.y * (1.0f - q.x);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, (int)width, 3, 4, params));
}
#endif

#ifndef CL_DISABLE_PixelColorPencilPaint
// Colour pencil drawing: the lines in the pixel's colour; as the pencil drawing.
__kernel void MP_calcPixelColorPencilPaint(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                           __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float2 q = MP_pencilLine(src, width, x, y, (int)rows, c0, params);
    const float4 e = q.y * ((1.0f - q.x) + q.x * c0) + c0 * (1.0f - q.y);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, (int)width, 3, 4, params));
}
#endif

#ifndef CL_DISABLE_PixelComicPaint
// Comic drawing: every second pixel of the disc gives the mean colour, solarised to the pixel's
// luminance, and the line weight; the result is posterised by the luminance. Layer block 5, local
// adjustments of block 6; the powers, logarithm and fourth root computed directly.
__kernel void MP_calcPixelComicPaint(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                     __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    const int o = max(1, MP_neighbourhoodRadius(params->p[0][0] * 50.0f * params->previewscalingfactor *
                                                params->unit_kernel_multiplier));
    const float power = 1.0f - (params->p[1][0] * 0.08f + 0.82f) + 0.001f;
    const float f = params->p[2][0] * 2.0f + 1.0f;
    const float step = (0.3f - params->p[3][0] * 0.3f) * 0.99f + 0.005f;
    const float4 line = (float4)(params->p[4][2], params->p[4][3], params->p[4][4], 0.0f);
    const float4 weights = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const int panorama = params->panoramamode;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = dot(c0, weights);
    float sum = 0.0f;
    float4 mean = (float4)(0.0f);
    int n = 0;
    for (int ky = max(-o, -y); ky <= min(o, h - 1 - y); ky += 2)
    {
        const int reach = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, o);
        const int first = panorama ? -min(reach, w) : max(-reach, -x);
        const int last = panorama ? min(reach, w) : min(reach, w - 1 - x);
        for (int kx = first; kx <= last; kx += 2)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float4 c1 = MP_fetchPixel(src, width, xx, y + ky);
            const float d = fabs(dot(c1, weights) - l0);
            sum += d > 0.0f ? native_powr(d, power) : 0.0f;
            mean += c1;
            ++n;
        }
    }
    float4 a = mean / (float)n;
    float z = fmod(f * l0, 2.0f);
    z = z <= 1.0f ? z : 2.0f - z;
    if (z > 0.0f && l0 > 0.0f)
    {
        a = length(a) > 0.0f ? normalize(a) : (float4)(0.57735f, 0.57735f, 0.57735f, 0.0f);
        a *= z / fmax(a.x, fmax(a.y, a.z));
    }
    const float e = (sum / (float)n - 0.5f) * 2.0f;
    const float lineWeight = e < 0.0f ? 0.0f : sqrt(sqrt(e));
    const float keep = (1.0f - lineWeight) * (1.0f - lineWeight);
    const float q = fmax(0.001f, l0 - fmod(l0, step)) / fmax(0.001f, l0);
    const float4 r = clamp(q * (keep * native_log2(a + 1.0f) + (1.0f - keep) * line), 0.0f, 1.0f);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, r, x, y, w, 5, 6, params));
}
#endif

#ifndef CL_DISABLE_PixelOilpaint
// Oil colours: the mean colour of the disc where most of its samples are darker (channel sums)
// than the pixel or most are not, the pixel's own colour where the disc is mixed. Unlike the host:
// the step of the device's multiplier, rows raised by the step at the top also in panorama mode and
// columns held to -w..w there. Layer block 1, local adjustments of block 2.
__kernel void MP_calcPixelOilpaint(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                   __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const int w = (int)width, h = (int)rows;
    const int o0 = MP_neighbourhoodRadius(params->p[0][0] * 500.0f * params->previewscalingfactor *
                                          params->unit_kernel_multiplier);
    const int step = max(1, params->loopstep + o0 / max(1, (int)params->gpu_loopstep_mulitplier));
    const int o = max(1, o0 - o0 % step);
    const int panorama = params->panoramamode;
    const int i0 = (y * w + x) * 3;
    const int b0 = (int)src[i0] + (int)src[i0 + 1] + (int)src[i0 + 2];
    long sr = 0, sg = 0, sb = 0;
    int n = 0, darker = 0;
    for (int ky = MP_neighbourhoodFirstRow(y, o, step); ky <= min(o, h - 1 - y); ky += step)
    {
        const int2 columns = MP_neighbourhoodColumns(
            x, w, clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT + 1), step, panorama);
        for (int kx = columns.x; kx <= columns.y; kx += step)
        {
            int xx = x + kx;
            xx = xx < 0 ? xx + w : (xx >= w ? xx - w : xx);
            const int i = ((y + ky) * w + xx) * 3;
            const int r = src[i], g = src[i + 1], b = src[i + 2];
            sr += r;
            sg += g;
            sb += b;
            darker += r + g + b < b0 ? 1 : 0;
            ++n;
        }
    }
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    float4 e = c0;
    if (n > 0 && !((n >> 2) < darker && darker < ((3 * n) >> 2)))
    {
        const float q = 1.0f / (float)n;
        e = (float4)(trunc(q * (float)sr), trunc(q * (float)sg), trunc(q * (float)sb), 0.0f) * MP_K16;
    }
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, w, 1, 2, params));
}
#endif

#ifndef CL_DISABLE_PixelRotate
// Rotation, twist and zoom about the centre p[3]: the head's mapping with direct sine and cosine
// instead of its table, a bilinear sample with float weights, the colour clamped to 0..1; black
// outside the picture. Layer block 4, local adjustments of block 5.
__kernel void MP_calcPixelRotate(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                 __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float w = (float)width, h = (float)rows;
    const float angle = ((1.0f - params->p[0][0]) - 0.75f) * 6.2831855f;
    const float twist = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    const float zoom = params->p[2][0] + 1.0f;
    const float centerx = params->p[3][0] * w, centery = params->p[3][1] * h;
    const float dx = (float)x - centerx, dy = (float)y - centery;
    const float len = sqrt(dx * dx + dy * dy) * (0.9995f / zoom);
    const float a = atan2(dy, dx) + angle + len * twist;
    const float sx = centerx - len * sin(a), sy = centery + len * cos(a);
    float4 e = (float4)(0.0f);
    if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h)
    {
        const int x0 = (int)sx, y0 = (int)sy;
        const int x1 = min(x0 + 1, (int)width - 1), y1 = min(y0 + 1, (int)rows - 1);
        const float fx = sx - (float)x0, fy = sy - (float)y0;
        const float4 left = mix(MP_fetchPixel(src, width, x0, y0), MP_fetchPixel(src, width, x0, y1), fy);
        const float4 right = mix(MP_fetchPixel(src, width, x1, y0), MP_fetchPixel(src, width, x1, y1), fy);
        e = clamp(mix(left, right, fx), 0.0f, 1.0f);
    }
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, (int)width, 4, 5, params));
}
#endif

#ifndef CL_DISABLE_PixelWarp
// Warp streaks: the mean of the samples walked from the pixel towards the centre, brightened by
// the glow and mixed into the pixel by the curve of block 3. Unlike the host: the colours summed
// as floats, the curve from the spline coefficients. Layer block 4, local adjustments of block 5.
__kernel void MP_calcPixelWarp(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                               __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float w = (float)width, h = (float)rows;
    float xc = params->p[2][0] * w, yc = params->p[2][1] * h;
    xc = xc >= w ? w - 1.0f : (xc > 0.0f ? xc : 0.0f);
    yc = yc >= h ? h - 1.0f : (yc > 0.0f ? yc : 0.0f);
    const float L = (float)(int)clamp(params->p[0][0] * 500.0f + 1.0f, 1.0f, 501.0f);
    const float q = L / sqrt(h * h + w * w);
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l = params->lumg * c0.y + params->lumr * c0.x + params->lumb * c0.z;
    const float fx = (float)x, fy = (float)y;
    const float d = sqrt((xc - fx) * (xc - fx) + (yc - fy) * (yc - fy));
    const int n = max(1, (int)(d * q));
    const float a = L * 0.003f / (float)n;
    float4 sum = c0;
    float xs = fx, ys = fy;
    for (int i = 1; i < n; ++i)
    {
        ys = ys + a * (yc - ys);
        xs = xs + a * (xc - xs);
        sum += MP_fetchPixel(src, width, clamp((int)xs, 0, (int)width - 1), clamp((int)ys, 0, (int)rows - 1));
    }
    const float4 m = sum / (float)n;
    const float4 glow = fmin((m * m + c0 * c0) * 0.707f, 1.0f);
    const float g = params->p[1][0];
    const float4 e = g * glow + (1.0f - g) * m;
    const float k = SPLINECALL(l, params);
    const float4 o = k * e + (1.0f - k) * c0;
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, o, x, y, (int)width, 4, 5, params));
}
#endif

#ifndef CL_DISABLE_PixelBalanceChroma
// Chroma balance: in n iterations each channel pulled down by its own square, normalised, times
// the strength and sqrt(1 - luminance), then scaled back to the luminance and mixed by
// min(15 lum0, 1); the tone step (ln(1 + c) / ln 2)^t computed exactly where the host reads its
// table, rescaled to the channel sum (black, with no sum to rescale, stays black as on the host),
// mixed by the curve at the source luminance. Layer block 3, local adjustments of block 4.
__kernel void MP_calcPixelBalanceChroma(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                        __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float s = params->p[0][0] * 0.1f;
    const int n = (int)clamp(params->p[1][0] * 19.0f + 0.1f, -1.0f, 19.0f) + 1;
    const float colortemp = ((s * 1.5f * (float)n / 20.0f + 0.5f) - 0.375f) * 10.0f;
    const float4 lumkonv = (float4)(params->lumr, params->lumg, params->lumb, 0.0f);
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float lum0 = dot(c0, lumkonv);
    const float v = fmin(lum0 * 15.0f, 1.0f);
    float4 c = c0;
    for (int i = 0; i < n; ++i)
    {
        const float lums = dot(c, lumkonv);
        float4 q = c * c + MP_EPSILON;
        q.w = 0.0f;
        const float k = sqrt(fmax(0.0f, (1.0f - lums) / dot(q, q))) * s;
        float4 lowered = clamp(c - k * q, MP_EPSILON, 1.0f);
        lowered.w = 0.0f;
        const float f = v * lums / dot(lowered, lumkonv);
        c = lowered * f + c * (1.0f - v);
    }
    c.w = 0.0f;
    const float4 tone = pow(log(1.0f + c), (float4)(colortemp)) * native_recip(pow(log(2.0f), colortemp));
    const float l1 = c.x + c.y + c.z, l2 = tone.x + tone.y + tone.z;
    const float4 e = clamp(tone * (l2 > 0.0f ? l1 / l2 : 1.0f), 0.0f, 1.0f);
    const float m = SPLINECALL(lum0, params);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e * m + c0 * (1.0f - m), x, y, (int)width, 3, 4, params));
}
#endif

// ---------------------------------------------------------------------------------------
// Enhancers: weighted sums over the disc of rows lx around the pixel on the step grid of the
// device's step multiplier, columns wrapped in panorama mode. Range weight 1 / (|d| + 0.001) on
// the float luminance difference d (the host reads a 16-bit plane and tables), signed shaping
// -sign(d) |d|^e (e = 0.5 for the detail enhancer).
// ---------------------------------------------------------------------------------------
#if !defined(CL_DISABLE_PixelEnhance) || !defined(CL_DISABLE_PixelColorEnhance) ||                                    \
    !defined(CL_DISABLE_PixelArtworkEnhance)
// The disc radius and step of the record: (radius, step).
int2 MP_enhanceDisc(__global const Params* params)
{
    int r = MP_neighbourhoodRadius(params->p[0][0] * 500.0f * params->previewscalingfactor *
                                   params->unit_kernel_multiplier);
    const int step = max(1, params->loopstep + r / max(1, (int)params->gpu_loopstep_mulitplier));
    r -= r % step;
    return (int2)(max(r, 1), step);
}

// On whole 16-bit levels like the head's plane: a flat area then has no difference at all, where
// float sums a hair off its level would be shaped into a visible darkening for small exponents.
float MP_enhanceLevel(float v)
{
    return floor(v * 65535.0f + 0.5f) * MP_K16;
}

float MP_enhanceLuminance(__global const ushort* src, uint width, int x, int y, __global const Params* params)
{
    return MP_enhanceLevel(dot(MP_fetchPixel(src, width, x, y), (float4)(params->lumr, params->lumg, params->lumb, 0.0f)));
}

// Sums over the disc around (x, y) against the level a: .x the shaped sum, .y the weights, .z the
// weighted levels. rf is the radial factor of exp(-rf (kx^2 + ky^2)).
float4 MP_enhanceSums(__global const ushort* src, uint width, uint rows, int x, int y, float a, float e, float rf,
                      __global const Params* params)
{
    const int2 disc = MP_enhanceDisc(params);
    const int r = disc.x, step = disc.y, w = (int)width, h = (int)rows;
    const int panorama = params->panoramamode;
    float4 s = (float4)(0.0f);
    for (int ky = MP_neighbourhoodFirstRow(y, r, step); ky <= min(r, h - 1 - y); ky += step)
    {
        const int reach = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT);
        const int2 span = MP_neighbourhoodColumns(x, w, reach, step, panorama);
        for (int kx = span.x; kx <= span.y; kx += step)
        {
            const int xx = panorama ? ((x + kx) % w + w) % w : x + kx;
            const float l1 = MP_enhanceLuminance(src, width, xx, y + ky, params);
            const float d = l1 - a;
            const float q = exp(-rf * (float)(kx * kx + ky * ky)) / (fabs(d) + 0.001f);
            s.x += (d > 0.0f ? -pow(d, e) : (d < 0.0f ? pow(-d, e) : 0.0f)) * q;
            s.y += q;
            s.z += l1 * q;
        }
    }
    return s;
}
#endif

#ifndef CL_DISABLE_PixelEnhance
// Detail enhancer: F = (1 - detail) + detail (micro (1 + 5 d / |c|) + (1 - micro)(1 + 1.3 d)), d the
// disc's mean shaping, mixed in by the curve at the pixel's luminance. Layer block 4, geometry 5.
__kernel void MP_calcPixelEnhance(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                  __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float k = (float)MP_enhanceDisc(params).x;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = MP_enhanceLuminance(src, width, x, y, params);
    const float4 s = MP_enhanceSums(src, width, rows, x, y, l0, 0.5f, 1.0f / (2.0f * k * k), params);
    const float d = s.x / s.y;
    const float detail = params->p[1][0], micro = params->p[2][0];
    const float norm = length(c0.xyz) + 0.001f;
    const float f = (1.0f - detail) + detail * (micro * (1.0f + 5.0f * d / norm) + (1.0f - micro) * (1.0f + 1.3f * d));
    const float v = SPLINECALL(l0, params);
    const float4 e = c0 * (v * f + (1.0f - v));
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, (int)width, 4, 5, params));
}
#endif

#ifndef CL_DISABLE_PixelColorEnhance
// Colour enhancer: the detail step weighted by t = ((1 - delta)^24 - 0.1) / 0.9, delta the mean
// distance of the pixel's direction from the target colour of p[3][2..4]; t <= 0 keeps the pixel.
// Layer block 4, geometry 5.
__kernel void MP_calcPixelColorEnhance(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                       __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float3 u = (float3)(params->p[3][2], params->p[3][3], params->p[3][4]) + 0.001f;
    const float3 target = u / length(u);
    const float n = length(c0.xyz) + 0.001f;
    const float3 dir = fabs(target - c0.xyz / n);
    const float delta = (dir.x + dir.y + dir.z) / 3.0f;
    const float t = (pow(clamp(1.0f - delta, 0.0f, 1.0f), 24.0f) - 0.1f) / 0.9f;
    float4 e = c0;
    if (t > 0.0f)
    {
        const float k = (float)MP_enhanceDisc(params).x;
        const float l0 = MP_enhanceLuminance(src, width, x, y, params);
        const float4 s = MP_enhanceSums(src, width, rows, x, y, l0, 1.0f - 0.5f * params->p[1][0],
                                        1.0f / (2.0f * k * k), params);
        const float d = s.x / (s.y + 0.0001f);
        const float micro = params->p[2][0];
        e = c0 * (t * ((1.0f - micro) * (1.0f + d) + micro * (1.0f + 5.0f * d / n)) + (1.0f - t));
    }
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, e, x, y, (int)width, 4, 5, params));
}
#endif

#ifndef CL_DISABLE_PixelArtworkEnhance
// Painterly enhancer: the range-weighted local mean a of the disc (on a whole level), then the colour scaled by
// 1 + the mean shaping against a (exponent 0.5 - 0.5 p[1][0] + 0.001): a flat area keeps its
// colour. Layer block 2, geometry 3.
__kernel void MP_calcPixelArtworkEnhance(uint width, uint rows, __global const ushort* src, __global ushort* dst,
                                         __global const Params* params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)rows)
        return;
    const float k = (float)MP_enhanceDisc(params).x;
    const float rf = 1.0f / (65535.0f * k * k);
    const float e = 0.5f - 0.5f * params->p[1][0] + 0.001f;
    const float4 c0 = MP_fetchPixel(src, width, x, y);
    const float l0 = MP_enhanceLuminance(src, width, x, y, params);
    const float4 m = MP_enhanceSums(src, width, rows, x, y, l0, e, rf, params);
    const float4 s = MP_enhanceSums(src, width, rows, x, y, MP_enhanceLevel(m.z / m.y), e, rf, params);
    MP_storePixel(dst, width, x, y, MP_blendNeighbourhood(c0, c0 * (1.0f + s.x / s.y), x, y, (int)width, 2, 3, params));
}
#endif
