#pragma once

// The colour module's engine: up to six HSV colour layers over a 16-bit RGB image, the masks of a
// layer's selection and of the pickable pixels, and the selection weight of a single colour.
// CPU only. Hue, saturation and value are fractions 0..1; a hue range whose start lies above its
// end wraps through red. Every entry but MP_CM_GetSelectionWeight holds MP_EngineMutex(): the
// tables and the task block below are engine statics shared by every call.

#include "engine/core/task.h"

#include <atomic>
#include <cstdint>

constexpr int MP_CM_LAYERS = 6;

// The record the colour module hands to MP_UI_CalcCMEffects.
struct SCMEffectParams
{
    enum EKind
    {
        eRESULT = 2,
        eMASK = 3
    };

    int width = 0;
    int height = 0;
    // RGB48 pixels, rows packed; the two may be one buffer.
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
    // One slot per layer position.
    int active[MP_CM_LAYERS] = {};
    float hueFrom[MP_CM_LAYERS] = {};
    float hueTo[MP_CM_LAYERS] = {};
    float satFrom[MP_CM_LAYERS] = {};
    float satTo[MP_CM_LAYERS] = {};
    float valueThreshold[MP_CM_LAYERS] = {};
    float softness[MP_CM_LAYERS] = {};
    int invert[MP_CM_LAYERS] = {};
    float dstHue[MP_CM_LAYERS] = {};
    float dstSat[MP_CM_LAYERS] = {};
    float dstValue[MP_CM_LAYERS] = {};
    float dstSatContrast[MP_CM_LAYERS] = {};
    float dstValueContrast[MP_CM_LAYERS] = {};
    // eRESULT or eMASK: read by the window's cache only.
    int kind = eRESULT;

    // Every field zero but the kind.
    void Reset();
    // Same size, pointers and per-layer fields (floats compared exactly); the kind is not compared.
    bool IsEqual(const SCMEffectParams& other) const;
};

// What the colour-module tasks read; written by each call before it starts its tasks.
struct SCMTaskBlock
{
    int width = 0;
    int height = 0;
    // The layer being tabled.
    float hueFrom = 0.0f;
    float hueTo = 0.0f;
    float satFrom = 0.0f;
    float satTo = 0.0f;
    float valueThreshold = 0.0f;
    float softness = 0.0f;
    int invert = 0;
    // Limits of the pickability mask.
    float satMin = 0.0f;
    float satMax = 0.0f;
    float valMin = 0.0f;
    float valMax = 0.0f;
    // The layer being applied.
    float hueShift = 0.0f;
    float satShift = 0.0f;
    float valueShift = 0.0f;
    float satContrast = 1.0f;
    float valueContrast = 1.0f;
    int first = 1;
    int layer = 0;
    SCMEffectParams* params = nullptr;
    // Images of the running call: the layer pass reads `source` (first layer) or `image` and writes
    // `image`; the mask tasks read `source` and write `mask`.
    const std::uint16_t* source = nullptr;
    std::uint16_t* image = nullptr;
    std::uint16_t* mask = nullptr;
    // Tasks that ran to their end in the current step: fewer than were started means the abort
    // switch kept some from starting.
    std::atomic<int> finished{0};
};

// The shift derivations of one slot of a record, as the layer pass uses them.
struct SCMLayerShifts
{
    float hueShift;
    float satShift;
    float valueShift;
    float satContrast;
    float valueContrast;
};
SCMLayerShifts MP_CM_LayerShifts(const SCMEffectParams& params, int slot);

// Fills the value falloff table for this threshold (65536 entries indexed by 16-bit value).
void MP_CM_CreateValueTable(float valueThreshold);
// Fills the layer weight table (128^3 entries, index of the HSV table) from the HSV table and the
// value falloff table, which must have been built for the same threshold just before.
void MP_CM_CreateRGBTable(float hueFrom, float hueTo, float satFrom, float satTo, float valueThreshold,
                          float softness, int invert);

// The selection of one layer as a 16-bit mask (65535 full). 0, MP_ZEROPOINTER for a null pointer,
// MP_ABORTED when the abort switch stopped it, MP_OUTOFMEMORY: the mask is then untouched.
int MP_CM_CreateGrey16MaskBySelection(float hueFrom, float hueTo, float satFrom, float satTo,
                                      float valueThreshold, float softness, int invert,
                                      const unsigned short* sourceRGB48, unsigned short* mask, int width,
                                      int height);
// 0 where satMin <= saturation <= satMax and valMin <= value <= valMax, 0xFFFF elsewhere. Results as
// above.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const unsigned short* sourceRGB48, unsigned short* mask, int width,
                                        int height);

// Applies the active layers in slot order; with none active copies the source. 0, MP_ZEROPOINTER
// for a null record or pointer, MP_ABORTED when the abort switch stopped it, MP_OUTOFMEMORY: the
// destination is then untouched.
int MP_UI_CalcCMEffects(SCMEffectParams* params);

// The selection weight 0..1 of the colour (r, g, b) on the exact HSV, without the tables; with
// trace set the ranges and the colour go to the console. Touches no shared state.
float MP_CM_GetSelectionWeight(float r, float g, float b, float hueFrom, float hueTo, float satFrom,
                               float satTo, float valueThreshold, float softness, int invert, int trace);

// The row and slice tasks; each reads the task block.
void MP_TaskCMValueTable(TaskFuncParams tfp);
void MP_TaskCMCreateRGBTable(TaskFuncParams tfp);
void MP_TaskCMMaskBySelection(TaskFuncParams tfp);
void MP_TaskCMMaskByPickability(TaskFuncParams tfp);
void MP_TaskCMCalcLayer(TaskFuncParams tfp);

// Entry `index` of the layer weight table and of the value falloff table (for tests); 0 outside.
std::uint16_t MP_CM_GetRGBTableEntry(int index);
float MP_CM_GetValueTableEntry(int value);
