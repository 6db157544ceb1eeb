/*
 * Declares the timers, scalar helpers and colour conversions shared by the engine's pixel code.
 * Conversions return their results through pointers, three input floats first and the output
 * pointers after them.
 */
#pragma once

// Timers on the high-resolution counter.
void MP_TimerStart();
double MP_TimerElapsed();
double MP_GetTimerCount();
double MP_GetElapsedMs(double counter);

// Luminance weight presets: 1 equal thirds, 2 Rec. 709, 3 Rec. 601; other kinds write nothing.
void MP_GetLuminancePreset(int kind, float* r, float* g, float* b);

float MP_Fabs(float x);
float MP_Log(float x);
float MP_Log2(float x);
float MP_LogBase(float a, float b);
float MP_Exp(float x);
float MP_Sqrt(float x);
float MP_Pow(float x, float y);
float MP_MinF(float a, float b);
float MP_MaxF(float a, float b);
int MP_MinI(int a, int b);
int MP_MaxI(int a, int b);
float MP_SignF(float x);
float MP_ClampF(float x, float lo, float hi);
int MP_ClampI(int x, int lo, int hi);
void MP_NormalizeVec3(float* out, float x, float y, float z);

// Colour conversions; all channels, hue, saturation, value and lightness in 0..1.
void MP_RGBToSV(float r, float g, float b, float* s, float* v);
// MP_LayerMethod passes the HSV and HSL conversions as function pointers, a forward one together
// with its inverse. All four must therefore keep the same parameter types, and each pair the same
// component order.
void MP_RGBToHSV(float r, float g, float b, float* h, float* s, float* v);
void MP_HSVToRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBToHSL(float r, float g, float b, float* h, float* s, float* l);
float MP_HueToChannel(float p, float q, float t);
void MP_HSLToRGB(float h, float s, float l, float* r, float* g, float* b);
float MP_SkinLikelihood(float h, float s, float v, float t);
float MP_SkyLikelihood(float h, float s, float v, float t);
float MP_GrassLikelihood(float h, float s, float v, float t);
