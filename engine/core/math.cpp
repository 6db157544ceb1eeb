/*
 * Gathers the small numeric helpers of the engine: timing in milliseconds, luminance weights,
 * vector normalisation, conversions between RGB and HSV or HSL, and scores for how well a colour
 * fits a hue range. Hues are fractions of a full turn, 0..1, throughout. Apart from the timer's
 * start value the functions keep no state, and the scores take h, s and v on the scale MP_RGBToHSV
 * produces.
 */
#include "engine/core/math.h"

#include "platform/hirescounter.h"

#include <cmath>
#include <utility>

namespace
{
// One stopwatch shared by all callers: a second MP_TimerStart restarts the first. Overlapping
// measurements need MP_GetTimerCount with MP_GetElapsedMs, where the caller keeps the start.
double g_timerStart = 0.0;

double Counter()
{
    return static_cast<double>(Platform::HighResCounter());
}
double Frequency()
{
    return static_cast<double>(Platform::HighResFrequency());
}
} // namespace

void MP_TimerStart() { g_timerStart = Counter(); }
double MP_TimerElapsed() { return (Counter() - g_timerStart) / Frequency() * 1000.0; }
double MP_GetTimerCount() { return Counter(); }
double MP_GetElapsedMs(double counter) { return (Counter() - counter) / Frequency() * 1000.0; }

// An unknown kind leaves the outputs untouched, and a null pointer skips that weight.
void MP_GetLuminancePreset(int kind, float* r, float* g, float* b)
{
    float w[3];
    switch (kind)
    {
    case 1:
        w[0] = w[1] = w[2] = 0.3333f;
        break;
    case 2:
        w[0] = 0.2125f;
        w[1] = 0.7154f;
        w[2] = 0.0721f;
        break;
    case 3:
        w[0] = 0.299f;
        w[1] = 0.587f;
        w[2] = 0.114f;
        break;
    default:
        return;
    }
    if (r)
        *r = w[0];
    if (g)
        *g = w[1];
    if (b)
        *b = w[2];
}

void MP_NormalizeVec3(float* out, float x, float y, float z)
{
    const float len = std::sqrt(x * x + y * y + z * z);
    // A zero vector has no direction, so the unit vector with three equal parts stands in and the
    // division by zero is avoided.
    if (len == 0.0f)
    {
        out[0] = out[1] = out[2] = 0.57735f;
        return;
    }
    const float inv = 1.0f / len;
    out[0] = x * inv;
    out[1] = y * inv;
    out[2] = z * inv;
}

void MP_RGBToSV(float r, float g, float b, float* s, float* v)
{
    const float mx = MP_MaxF(r, MP_MaxF(g, b));
    const float mn = MP_MinF(r, MP_MinF(g, b));
    if (mx == 0.0f)
    {
        *s = 0.0f;
        *v = 0.0f;
        return;
    }
    float c = mx - mn;
    // Grey gets a small saturation instead of 0: at 0.5 it is 0.002, where MP_RGBToHSV gives 0.
    if (!(c > 0.0f))
        c = 0.001f;
    *v = mx;
    *s = c / mx;
}

void MP_RGBToHSV(float r, float g, float b, float* h, float* s, float* v)
{
    // Swapping sorts the channels so that x is the largest, while k collects the hue offset. Pure
    // green swaps once and gets |-1/3| = 1/3; pure blue swaps twice and gets -1/3 + 1 = 2/3.
    float k = 0.0f;
    float x = r;
    float y = g;
    float z = b;
    if (z > y)
    {
        std::swap(y, z);
        k = -1.0f;
    }
    if (y > x)
    {
        std::swap(x, y);
        k = -1.0f / 3.0f - k;
    }
    const float c = x - MP_MinF(y, z);
    *h = std::fabs(k + (y - z) / (6.0f * c + 1e-20f));
    *s = c / (x + 1e-20f);
    *v = x;
}

void MP_HSVToRGB(float h, float s, float v, float* r, float* g, float* b)
{
    if (s == 0.0f)
    {
        *r = *g = *b = v;
        return;
    }
    // A hue outside [0, 1) wraps around the colour circle instead of leaving the outputs unset.
    h = h - std::floor(h);
    int i = static_cast<int>(std::floor(6.0f * h));
    if (i > 5 || i < 0)
        i = 0;
    // f is the position within the sixth; q falls and u rises along it. Hue 0.5 with s = v = 1
    // gives i = 3, f = 0 and the colour (0, 1, 1).
    const float f = 6.0f * h - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float u = v * (1.0f - s * (1.0f - f));
    switch (i)
    {
    case 0:
        *r = v, *g = u, *b = p;
        break;
    case 1:
        *r = q, *g = v, *b = p;
        break;
    case 2:
        *r = p, *g = v, *b = u;
        break;
    case 3:
        *r = p, *g = q, *b = v;
        break;
    case 4:
        *r = u, *g = p, *b = v;
        break;
    default:
        *r = v, *g = p, *b = q;
        break;
    }
}

void MP_RGBToHSL(float r, float g, float b, float* h, float* s, float* l)
{
    const float mx = MP_MaxF(r, MP_MaxF(g, b));
    const float mn = MP_MinF(r, MP_MinF(g, b));
    *l = (mx + mn) / 2.0f;
    // Grey has no hue, and returning here keeps d from being a zero divisor.
    if (mx == mn)
    {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hh;
    if (mx == r)
        hh = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (mx == g)
        hh = (b - r) / d + 2.0f;
    else
        hh = (r - g) / d + 4.0f;
    *h = hh / 6.0f;
}

// Trapezoid over the hue circle: up from p to q, flat, down again, then p. It wraps t just once,
// which suffices for a hue in 0..1 shifted by a third.
float MP_HueToChannel(float p, float q, float t)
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

void MP_HSLToRGB(float h, float s, float l, float* r, float* g, float* b)
{
    if (s == 0.0f)
    {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_HueToChannel(p, q, h + 1.0f / 3.0f);
    *g = MP_HueToChannel(p, q, h);
    *b = MP_HueToChannel(p, q, h - 1.0f / 3.0f);
}

float MP_SkinLikelihood(float h, float s, float v, float t)
{
    // The shift moves reds on both sides of hue 0 into one unbroken range: 0.98 becomes 0.01.
    float hh = h + 0.03f;
    if (hh >= 1.0f)
        hh -= 1.0f;
    // t widens the accepted range, from half of 0.113 at t = 0 to all of it at t = 1.
    const float w = (0.5f * t + 0.5f) * 0.113f;
    if (hh < 0.113f - w || hh > 0.113f + w)
        return 0.0f;
    float a = 1.0f - std::fabs(0.113f - hh) / w;
    if (s < 0.35f)
        a = a * std::sqrt(1.0f - (0.35f - s) / 0.35f);
    else
        a = a * (1.0f - (s - 0.35f) / 0.65f);
    if (v < 0.6f)
        a = a * (1.0f - (0.6f - v) / 0.6f);
    // The exponent drops from 1 to 0.15 as t grows, which lifts weak scores: 0.5 becomes about 0.9
    // at t = 1.
    return std::pow(a, (1.0f - t) * 0.85f + 0.15f);
}

float MP_SkyLikelihood(float h, float s, float v, float t)
{
    const float w = (0.5f * t + 0.5f) * 0.125f;
    if (h < 0.6f - w || h > 0.6f + w)
        return 0.0f;
    const float a = 1.0f - std::fabs(0.6f - h) / w;
    float m;
    if (s < 0.7f)
        m = 1.0f - (0.7f - s) / 0.7f;
    else
        m = std::sqrt(1.0f - (s - 0.7f) / 0.3f);
    float b;
    if (v < 0.1f)
        b = 0.0f;
    else
    {
        const float o = v - 0.1f;
        b = o * m * a / 0.9f;
        if (v < 0.45f)
        {
            // Extra fade for dark colours; k reaches 1 at v = 0.45, so the score has no step
            // there.
            const float k = o / 0.35f;
            b = b * k * k;
        }
    }
    return std::pow(b, (1.0f - t) * 0.8f + 0.2f);
}

float MP_GrassLikelihood(float h, float s, float v, float t)
{
    const float w = (0.5f * t + 0.5f) * 0.173f;
    if (h < 0.31f - w || h > 0.31f + w)
        return 0.0f;
    float g = 0.0f;
    if (s > 0.025f)
        g = std::sqrt((s - 0.025f) / 0.975f) * (1.0f - std::fabs(0.31f - h) / w);
    float b = 0.0f;
    // The fourth root climbs fast: v = 0.09 already gives about half the full factor.
    if (v > 0.03f)
        b = std::sqrt(std::sqrt((v - 0.03f) / 0.97f)) * g;
    return std::pow(b, (1.0f - t) * 0.8f + 0.2f);
}
