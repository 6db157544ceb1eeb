#pragma once

#include <cmath>

// Timers on the high-resolution counter.
void MP_TimerStart();
double MP_TimerElapsed();
double MP_GetTimerCount();
double MP_GetElapsedMs(double counter);

// Luminance weight presets: 1 equal thirds, 2 Rec. 709, 3 Rec. 601; other kinds write nothing.
void MP_GetLuminancePreset(int kind, float* r, float* g, float* b);

// The small helpers are inline so that pixel loops in every file can fold them in.
inline float MP_Fabs(float x)
{
    return std::fabs(x);
}
inline float MP_Log(float x)
{
    return std::log(x);
}
inline float MP_Log2(float x)
{
    return std::log(x) / static_cast<float>(std::log(2.0));
}
inline float MP_LogBase(float a, float b)
{
    return std::log(a) / std::log(b);
}
inline float MP_Exp(float x)
{
    return static_cast<float>(std::exp(static_cast<double>(x)));
}
inline float MP_Sqrt(float x)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
inline float MP_Pow(float x, float y)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
inline float MP_MinF(float a, float b)
{
    return b < a ? b : a;
}
inline float MP_MaxF(float a, float b)
{
    return b > a ? b : a;
}
inline int MP_MinI(int a, int b)
{
    return b < a ? b : a;
}
inline int MP_MaxI(int a, int b)
{
    return b > a ? b : a;
}
inline float MP_SignF(float x)
{
    return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f);
}
inline float MP_ClampF(float x, float lo, float hi)
{
    if (lo > x) return lo;
    return MP_MinF(x, hi);
}
inline int MP_ClampI(int x, int lo, int hi)
{
    if (x < lo) return lo;
    if (x > hi) return hi;
    return x;
}
void MP_NormalizeVec3(float* out, float x, float y, float z);

// Colour conversions; all channels, hue, saturation, value and lightness in 0..1.
void MP_RGBToSV(float r, float g, float b, float* s, float* v);
void MP_RGBToHSV(float r, float g, float b, float* h, float* s, float* v);
void MP_HSVToRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBToHSL(float r, float g, float b, float* h, float* s, float* l);
float MP_HueToChannel(float p, float q, float t);
void MP_HSLToRGB(float h, float s, float l, float* r, float* g, float* b);
float MP_SkinLikelihood(float h, float s, float v, float t);
float MP_SkyLikelihood(float h, float s, float v, float t);
float MP_GrassLikelihood(float h, float s, float v, float t);
