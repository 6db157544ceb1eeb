// What every head of the smoothing and creative families promises its callers, by key (the heads
// are taken from the dispatcher's table): one buffer as source and destination gives the
// two-buffer result, one thread gives the picture of eight, a head without its scratch buffer or
// texture says MP_OUTOFMEMORY and leaves the destination alone, and a run stopped by the abort
// switch says MP_ABORTED and leaves it alone. A new head adds its row here.
#include "engine/core/dispatcher.h"
#include "engine/core/kernels.h"
#include "engine/core/params.h"
#include "engine/smooth/gauss.h"
#include "test_bokeh_textures.h"
#include "test_brush_textures.h"
#include "test_bubble_textures.h"
#include "test_contract.h"
#include "test_grain_textures.h"
#include "test_overlay_textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace TmTest;

namespace
{
// Radius slider, strength 0.8, a curve that fades towards the lights in `curveBlock` and the disc
// rows of the radius the runner would fill (radius 5 here).
void SmoothSliders(Params* p, float radius, int curveBlock)
{
    // The slider and the disc are set independently: whatever radius is passed, the disc rows
    // below are those of radius 5. Callers therefore pick a slider value that suits the head, 0.01
    // for ColorClouds, 0.1 for DeNoiseFlatten, 0.25 for Erode, and all of them run on the same
    // small disc.
    p->p[0][0] = radius;
    p->p[1][0] = 0.8f;
    // The curve is deliberately not flat: six support values from 1.0 down to 0.6. The caller
    // names the block because it moves with the number of sliders in front of it, for instance
    // block 2 behind two sliders and block 3 when a head has a third one.
    Curve(p, curveBlock, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
    // The disc lives in the Params object, so it has to be built for each Params a row fills. A
    // filler that sets a radius slider without this call leaves the disc rows as they were.
    MP_CalcDiscKernel(5, p);
}

// The glow heads at preview scale 0.2 (field radius 5) with sliders that make them show.
void GlowSliders(Params* p)
{
    // Blocks 0 to 7 are written here, which suits the three heads that use this filler (Kirlian,
    // Fire, Smoke): their rows give 8 as the layer block, so the sliders stop just below it. A
    // glow head with fewer blocks needs a filler of its own.
    p->previewscalingfactor = 0.2f;
    MP_CalcDiscKernel(5, p);
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.6f;
    p->p[4][0] = 0.3f;
    p->p[5][0] = 0.6f;
    p->p[6][0] = 0.4f;
    // This block is written in entries 2 to 4 and not in entry 0, the same places where the
    // smoothing heads further down take their target colour. Entries 0 and 1 of the block stay
    // untouched.
    p->p[7][2] = 1.0f;
    p->p[7][3] = 0.5f;
    p->p[7][4] = 0.1f;
}

// Short counterpart of the glow filler for SoftKirlian and FluidKirlian, whose layer block is 3:
// it writes blocks 0 to 2 only. With the longer filler the values of blocks 3 to 7 would land in
// and behind the layer block.
void KirlianPathSliders(Params* p)
{
    // The preview scale and the disc belong together: the same pair, 0.2 and radius 5, is used for
    // the glow heads and for the pencil heads. Change one only together with the other.
    p->previewscalingfactor = 0.2f;
    MP_CalcDiscKernel(5, p);
    p->p[0][0] = 0.2f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.9f;
}

// Smoothing 0.3, strength 0.8 and a falling curve in `curveBlock` for the soft family.
void SoftSliders(Params* p, int curveBlock)
{
    // Unlike SmoothSliders this builds no disc, so a head that walks a disc can't be given this
    // filler as it stands. Slider values written by a row after the call replace the ones set
    // here.
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.8f;
    Curve(p, curveBlock, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
}

// Builds the table afresh on each call and returns it by value, so a test can filter or change its
// copy without touching another test. A row holds the name without its common prefix, the head,
// two block numbers, the filler for the sliders, a flag, the progress period and, for some heads,
// one more flag. Building the table runs no filler; sliders and textures are set only when a
// filler is called.
std::vector<ContractRow> Keys()
{
    // The head is null in these rows and is filled in by the loop near the end. Where the third
    // number is not negative it is the layer block, and the fourth is one more: Sharpen uses block
    // 0 for its slider and block 1 for its curve, so it has 2 and 3. A new slider block in a head
    // shifts both numbers and often the curve block too.
    std::vector<ContractRow> rows = {
        {"Sharpen", nullptr, 2, 3,
         [](Params* p)
         {
             p->p[0][0] = 0.9f;
             // The curve rises and falls (0.8, 1.0, 0.6, 0.9) where most of the others fall
             // steadily, so neighbouring brightness ranges get clearly different strengths.
             Curve(p, 1, {1.0f, 1.0f, 0.8f, 1.0f, 0.6f, 0.9f});
         },
         true, 8},
        {"ColorSpaceConversion", nullptr, -1, -1,
         [](Params* p)
         {
             // Nine values of a 3 x 3 matrix, written out flat in one block, three per line of the
             // matrix. Its lines sum to 1.1, 1.0 and 1.0, and it is neither the identity nor
             // symmetric.
             const float a[9] = {0.9f, 0.2f, 0.0f, 0.1f, 0.8f, 0.1f, 0.0f, 0.3f, 0.7f};
             for (int i = 0; i < 9; ++i)
             {
                 p->p[3][i] = a[i];
                 // The indices 0, 4 and 8 are the diagonal of a flat 3 x 3 matrix, and these are
                 // the ones with i % 4 == 0. They get 1.1 and the other six get -0.05, so each
                 // line sums to 1.1 - 0.05 - 0.05 = 1.0, with negative parts included.
                 p->p[4][i] = i % 4 == 0 ? 1.1f : -0.05f;
             }
         },
         false, 0},
        {"Mandelbrot", nullptr, 5, 6,
         [](Params* p)
         {
             p->p[0][0] = 0.01f;
             // Blocks 1 and 2 are not written for this head. Entries a filler leaves out keep what
             // the Params object held before, so a value the picture depends on has to be set
             // explicitly.
             p->p[3][0] = p->p[3][1] = 0.5f;
             p->p[4][2] = 0.7f;
         },
         false, 1},
        {"Vignette", nullptr, 5, 6,
         [](Params* p)
         {
             p->p[0][0] = 0.2f;
             p->p[1][0] = 0.3f;
             p->p[2][0] = 0.6f;
             p->p[3][0] = 0.4f;
             // Two entries of one block are used here, 0 and 1, in the manner of the centres
             // further down. The values differ from 0.5, so this one lies off the middle.
             p->p[3][1] = 0.55f;
             p->p[4][2] = 0.9f;
             p->p[4][3] = 0.5f;
             p->p[4][4] = 0.2f;
         },
         false, 4},
        {"CenterLight", nullptr, 4, 5,
         [](Params* p)
         {
             p->p[0][0] = 0.8f;
             p->p[1][0] = 0.3f;
             p->p[2][0] = 0.5f;
             p->p[3][0] = 0.3f;
             p->p[3][1] = 0.6f;
         },
         false, 4},
        {"HueShift", nullptr, 6, 7,
         [](Params* p)
         {
             // Six sliders, each in entry 0 of its own block, so the array index is the block
             // index: s[4] = 0.95 goes to p[4][0]. The layer block follows directly as block 6.
             const float s[6] = {0.8f, 0.4f, 0.1f, 0.6f, 0.95f, 0.3f};
             for (int k = 0; k < 6; ++k)
                 p->p[k][0] = s[k];
         },
         false, 8},
        {"HueExpose", nullptr, 6, 7,
         [](Params* p)
         {
             const float s[6] = {0.9f, 0.2f, 0.7f, 0.4f, 0.1f, 0.8f};
             for (int k = 0; k < 6; ++k)
                 p->p[k][0] = s[k];
         },
         false, 8},
        {"TiltShift", nullptr, 4, 5,
         [](Params* p)
         {
             p->p[0][0] = 0.012f;
             p->p[1][0] = 0.2f;
             p->p[2][0] = 0.8f;
             // This block is filled in entries 0 to 3, as in the other tilt heads, where the plain
             // sliders use entry 0 alone. Each tilt head keeps these four values in a different
             // block: 3 here, 2 in TiltColor and TiltGamma, 4 in TiltFog.
             p->p[3][0] = 0.0f;
             p->p[3][1] = 0.3f;
             p->p[3][2] = 1.0f;
             p->p[3][3] = 0.4f;
             // The disc here has radius 6, to go with the slider of 0.012. The rows with a slider
             // of 0.01 and a disc of 5 have the same ratio: 0.012 x 500 = 6 and 0.01 x 500 = 5. If
             // the slider changes, the disc has to follow.
             MP_CalcDiscKernel(6, p);
         },
         true, 1},
        {"TiltColor", nullptr, 4, 5,
         [](Params* p)
         {
             p->p[0][0] = 0.7f;
             p->p[1][0] = 0.5f;
             p->p[2][0] = 0.2f;
             p->p[2][1] = 0.0f;
             p->p[2][2] = 0.6f;
             p->p[2][3] = 1.0f;
             p->p[3][2] = 0.9f;
             p->p[3][3] = 0.6f;
             p->p[3][4] = 0.3f;
         },
         false, 8},
        {"TiltGamma", nullptr, 3, 4,
         [](Params* p)
         {
             p->p[0][0] = 0.8f;
             p->p[1][0] = 0.3f;
             p->p[2][0] = 0.0f;
             p->p[2][1] = 0.5f;
             p->p[2][2] = 1.0f;
             p->p[2][3] = 0.4f;
         },
         false, 8},
    };
    // The light de-noisers and tone heads. Gap-fill and highlight recovery report per pass:
    // their progress is tested with the heads.
    rows.push_back({"DeNoiseAverage", nullptr, 2, 3,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.8f;
                        Curve(p, 1, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
                    },
                    true, 4});
    // The -1 stands for a head without a layer block, as in ColorSpaceConversion, SubSharpen,
    // RAWGeometry and CombinedPrePass. Such a row has no block for the blend settings, so its
    // second number doesn't follow from the first: here it is 2, matching the two slider blocks.
    rows.push_back({"SubDeNoiseAverage", nullptr, -1, 2,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.9f;
                        p->p[1][0] = 0.6f;
                    },
                    true, 8});
    rows.push_back({"DeNoiseGapfill", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.6f;
                        // Three sliders come first, so the curve sits in block 3 and the layer
                        // block is 4. DeNoiseAverage has one slider and the same curve in block 1.
                        Curve(p, 3, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
                    },
                    true, -1});
    rows.push_back({"HighlightRecover", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.9f;
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.5f;
                    },
                    true, -1});
    rows.push_back({"HighlightProtect", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.3f;
                        p->p[1][0] = 0.8f;
                        p->p[2][0] = 0.6f;
                    },
                    false, 0});
    rows.push_back({"SubSharpen", nullptr, -1, 2,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.8f;
                        p->p[1][0] = 0.6f;
                    },
                    true, 8});
    rows.push_back({"HSL", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.6f;
                        p->p[1][0] = 0.7f;
                        p->p[2][0] = 0.45f;
                        Curve(p, 3, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
                    },
                    false, 8});
    rows.push_back({"AdjustHSL", nullptr, 5, 6,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.7f;
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.6f;
                        p->p[3][0] = 0.2f;
                        // A colour in entries 2 to 4 of the last block before the layer block,
                        // with three different values so that a mix-up of channels would change
                        // the picture.
                        p->p[4][2] = 0.8f;
                        p->p[4][3] = 0.4f;
                        p->p[4][4] = 0.2f;
                    },
                    false, 8});
    // The neighbourhood heads with a disc of radius 5 (DeNoiseColor: 8 at step 4).
    rows.push_back({"ColorClouds", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.01f, 2); }, true, 1});
    rows.push_back({"DeNoiseBanding", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.01f, 2); }, true, 1});
    rows.push_back({"DeNoiseColor", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.5f, 2); }, true, 4});
    rows.push_back({"DeNoiseFlatten", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.1f, 2); }, true, 1});
    rows.push_back({"ImageBloom", nullptr, 4, 5,
                    [](Params* p)
                    {
                        // The helper is told to put the curve in block 3, because block 2 is taken
                        // by the extra slider set next. With curve block 2 the two would be
                        // written to the same block.
                        SmoothSliders(p, 0.01f, 3);
                        p->p[2][0] = 0.1f;
                    },
                    true, 1});
    // The grain heads; the analog ones read slots 900..917, filled here with small textures.
    rows.push_back({"AddGrain", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.1f;
                        Curve(p, 2, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
                    },
                    false, 8});
    // The three heads differ only in name, so one filler serves them. The loop variable is a
    // pointer to a string literal, which lives as long as the program, so the rows may keep it
    // after the loop and after the table is returned. The filler must not capture anything local
    // to the loop by reference.
    for (const char* name : {"FractalGrain", "FractalHSVGrain", "FractalHSLGrain"})
        rows.push_back({name, nullptr, 4, 5,
                        [](Params* p)
                        {
                            p->p[0][0] = 0.5f;
                            p->p[1][0] = 0.3f;
                            p->p[2][0] = 0.02f;
                            Curve(p, 3, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
                        },
                        false, -1});
    for (const char* name : {"AnalogGrain", "AnalogHSVGrain", "AnalogHSLGrain"})
        rows.push_back({name, nullptr, 6, 7,
                        [](Params* p)
                        {
                            // The textures are filled by the row's own filler and not while the
                            // table is built. A row thus brings its textures along whenever its
                            // sliders are set, whichever row ran before it, and a test that never
                            // calls the filler doesn't touch the slots.
                            FillGrainSlots();
                            p->p[0][0] = 0.4f;
                            p->p[1][0] = 0.5f;
                            p->p[2][0] = 0.1f;
                            p->p[3][0] = 0.2f;
                            // Four sliders occupy blocks 0 to 3, the curve block 4 and the colour
                            // block 5, which puts the layer block at 6. FractalGrain and its
                            // relatives have one slider and the colour less, hence 4 there.
                            Curve(p, 4, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
                            p->p[5][2] = 1.0f;
                            p->p[5][3] = 0.7f;
                            p->p[5][4] = 0.4f;
                        },
                        true, 8});
    // Smoothing toward a target colour (radius 5), focus and the Doppler look; de-noise recovery
    // reads the destination as its second picture, so it is left out of the in-place check.
    auto neighbour = [](Params* p)
    {
        // The colour written afterwards shares block 2 with the curve that this call has just
        // placed there. It has to come after the call, so that entries 2 to 4 hold 0.7, 0.5 and
        // 0.3 for certain.
        SmoothSliders(p, 0.01f, 2);
        p->p[2][2] = 0.7f;
        p->p[2][3] = 0.5f;
        p->p[2][4] = 0.3f;
    };
    // The same filler object is copied into this row and the next. It captures nothing, so the
    // copies hold no reference to a local of this function and stay valid after the table is
    // returned.
    rows.push_back({"ColorSmooth", nullptr, 3, 4, neighbour, true, 1});
    rows.push_back({"SkySmooth", nullptr, 3, 4, neighbour, true, 1});
    // This row takes part in the failure and progress tests as usual; the in-place test drops it
    // by its name. If the name changes here, the filter there has to change too.
    rows.push_back({"DeNoiseRecover", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.1f, 2); }, true, 1});
    rows.push_back({"Focus", nullptr, 3, 4,
                    [](Params* p)
                    {
                        SmoothSliders(p, 0.01f, 2);
                        // Replaces the strength of 0.8 that the helper has just set, so the order
                        // matters: before the call, this value would be lost. The two entries of
                        // block 2 written next likewise go on top of the curve block.
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.4f;
                        p->p[2][1] = 0.6f;
                    },
                    true, 1});
    // Rounds of 16 rows: its progress is checked beside its other tests.
    rows.push_back({"Doppler", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.5f, 2); }, true, -1});
    // The soft family works in place on the destination; the contrast and detail heads send a
    // closing report, so their progress is not counted here.
    rows.push_back({"SoftContrast", nullptr, 3, 4, [](Params* p) { SoftSliders(p, 2); }, false, -1, true});
    // The last value, true, is given for the heads that work in place on the destination. Rows
    // that leave it out get the default of the member, so the field must stay at the end of the
    // row type or all the shorter rows would shift.
    rows.push_back({"SoftDetail", nullptr, 3, 4, [](Params* p) { SoftSliders(p, 2); }, false, -1, true});
    rows.push_back({"SoftContour", nullptr, 3, 4, [](Params* p) { SoftSliders(p, 2); }, false, 8, true});
    rows.push_back({"SoftRGBContrast", nullptr, 3, 4, [](Params* p) { SoftSliders(p, 2); }, false, 8, true});
    rows.push_back({"SoftBorderlight", nullptr, 7, 8,
                    [](Params* p)
                    {
                        // The curve goes to block 6 because this head has more sliders than its
                        // relatives. The strength that the helper sets in block 1 is replaced on
                        // the next line by 0.3, and blocks 3 and 4 are left as they are.
                        SoftSliders(p, 6);
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = p->p[5][0] = 0.2f;
                    },
                    true, 8, true});
    rows.push_back({"LuminanceContrast", nullptr, 4, 5,
                    [](Params* p)
                    {
                        SoftSliders(p, 3);
                        p->p[2][0] = 0.3f;
                    },
                    false, 8, true});
    // This head has the look of the soft rows around it but a colour instead of a curve in its
    // last block, and it doesn't carry the trailing flag of those rows.
    rows.push_back({"NeonLight", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.6f;
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.4f;
                        p->p[3][2] = 0.9f;
                        p->p[3][3] = 0.3f;
                        p->p[3][4] = 0.1f;
                    },
                    true, 8});
    // The edge-preserving smoothing heads, radius 5 (the variance disc: 0.1 x 50).
    rows.push_back({"DeNoiseVariance", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.1f, 2); }, true, 1});
    rows.push_back({"DeNoiseIterative", nullptr, 4, 5,
                    [](Params* p)
                    {
                        SmoothSliders(p, 0.1f, 3);
                        // The helper's 0.8 in block 1 becomes 0.2 here. The curve was sent to
                        // block 3 so that block 2 is free for the slider that follows.
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.7f;
                    },
                    true, -1});
    rows.push_back({"ImageSmooth", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.01f, 2); }, true, 1});
    rows.push_back({"ChannelSmooth", nullptr, 4, 5,
                    [](Params* p)
                    {
                        // The curve goes to block 6, past the layer block 4 of this row, while
                        // blocks 2 and 3 take the two extra sliders. This is an exception to the
                        // usual layout, where the curve lies below the layer block, so don't
                        // derive one number from the other here.
                        SmoothSliders(p, 0.01f, 6);
                        p->p[2][0] = 0.5f;
                        p->p[3][0] = 1.0f;
                    },
                    true, 1});
    rows.push_back({"VeilingGlare", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.01f, 2); }, true, 1});
    rows.push_back({"LocalContour", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.01f, 2); }, true, 1});
    rows.push_back({"ColorContrast", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.01f, 2); }, true, 1});
    // The glow heads: walks in rounds of their own, so their progress is checked with them.
    rows.push_back({"Kirlian", nullptr, 8, 9, GlowSliders, true, -1});
    rows.push_back({"Fire", nullptr, 8, 9, GlowSliders, true, -1});
    rows.push_back({"Smoke", nullptr, 8, 9, GlowSliders, true, -1});
    rows.push_back({"SoftKirlian", nullptr, 3, 4, KirlianPathSliders, true, -1});
    rows.push_back({"FluidKirlian", nullptr, 3, 4, KirlianPathSliders, true, -1});
    // The relief and drawing heads with a disc of radius 5.
    const auto relief = [](Params* p)
    {
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.4f;
        // Block 2 holds two values, entries 0 and 1, so the layer block is 3 although four numbers
        // are set. Both relief heads share this filler and its disc.
        p->p[2][0] = 0.8f;
        p->p[2][1] = 0.3f;
        MP_CalcDiscKernel(5, p);
    };
    rows.push_back({"WaxPaint", nullptr, 3, 4, relief, true, 1});
    rows.push_back({"Plastics", nullptr, 3, 4, relief, true, 1});
    const auto pencil = [](Params* p)
    {
        p->p[0][0] = 0.6f;
        p->p[1][0] = 0.3f;
        Curve(p, 2, {1.0f, 0.9f, 0.8f, 0.8f, 0.7f, 0.6f});
        // The drawing heads need the scale as well as the disc, while the relief heads above set
        // only the disc. Without this line the scale would stay at whatever the Params object held
        // before.
        p->previewscalingfactor = 0.2f;
        MP_CalcDiscKernel(5, p);
    };
    rows.push_back({"PencilPaint", nullptr, 3, 4, pencil, true, 1});
    rows.push_back({"ColorPencilPaint", nullptr, 3, 4, pencil, true, 1});
    rows.push_back({"ComicPaint", nullptr, 5, 6,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.1f;
                        p->p[1][0] = 0.5f;
                        p->p[2][0] = 0.3f;
                        p->p[3][0] = 0.5f;
                        // Entries 2 and 4 of this block are set and entry 3 is not, so the middle
                        // value keeps what the Params object held.
                        p->p[4][2] = 0.1f;
                        p->p[4][4] = 0.4f;
                        MP_CalcDiscKernel(5, p);
                    },
                    true, 1});
    rows.push_back({"Painting", nullptr, 2, 3,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.05f;
                        p->p[1][0] = 0.1f;
                    },
                    true, -1});
    rows.push_back({"Oelbild", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.1f;
                        p->p[1][0] = 0.05f;
                        p->p[2][0] = 0.5f;
                        p->p[3][0] = 0.3f;
                        p->p[3][1] = 0.6f;
                        MP_CalcDiscKernel(5, p);
                    },
                    true, -1});
    rows.push_back({"Polygonize", nullptr, 8, 9,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.1f;
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.3f;
                        // Block 3 is skipped between the third slider and this one. The numbering
                        // still has to match the head: blocks 0 to 7 are its own and the layer
                        // block is 8.
                        p->p[4][0] = 0.5f;
                        p->p[5][0] = 0.3f;
                        p->p[6][0] = 0.1f;
                        p->p[7][2] = 1.0f;
                        MP_CalcDiscKernel(5, p);
                    },
                    false, -1});
    // The creative colour heads.
    rows.push_back({"Posterize", nullptr, 1, 2, [](Params* p) { p->p[0][0] = 0.5f; }, false, 4});
    rows.push_back({"Popart", nullptr, 5, 6,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.2f;
                        p->p[1][0] = 0.7f;
                        p->p[2][0] = 0.6f;
                        p->p[3][0] = 0.3f;
                        p->p[4][0] = 0.5f;
                    },
                    true, 8});
    rows.push_back({"Psycho", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.3f;
                        p->p[1][0] = 0.6f;
                        p->p[2][0] = 0.4f;
                        // A curve that falls to 0.6 and rises again to 1.0, so its two ends have
                        // full strength and the middle has less.
                        Curve(p, 3, {1.0f, 1.0f, 0.8f, 0.6f, 0.9f, 1.0f});
                    },
                    true, 8});
    rows.push_back({"ColorSolarize", nullptr, 1, 2, [](Params* p) { p->p[0][0] = 0.4f; }, false, 8});
    rows.push_back({"UnderWater", nullptr, 1, 2, [](Params* p) { p->p[0][0] = 0.3f; }, false, 8});
    rows.push_back({"Border", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.1f;
                        p->p[2][2] = 0.9f;
                        p->p[2][3] = 0.3f;
                        p->p[2][4] = 0.1f;
                    },
                    false, 8});
    // The overlay, warp, cube and mosaic heads; their textures are small fixtures.
    rows.push_back({"Flags", nullptr, 2, 3,
                    [](Params* p)
                    {
                        // The overlay textures of each head have their own range of slots,
                        // starting at 360 here, at 420 for Motiv and at 480 for HWMotiv. A new
                        // overlay head needs the start of its own range, since textures put in
                        // another head's range would not be the ones it reads.
                        FillOverlaySlots(360, 31);
                        p->p[0][0] = 0.3f;
                        p->p[1][0] = 0.6f;
                    },
                    true, 4});
    rows.push_back({"Motiv", nullptr, 2, 3,
                    [](Params* p)
                    {
                        FillOverlaySlots(420, 9);
                        p->p[0][0] = 0.7f;
                        p->p[1][0] = 0.8f;
                    },
                    true, 4});
    rows.push_back({"HWMotiv", nullptr, 2, 3,
                    [](Params* p)
                    {
                        FillOverlaySlots(480, 17);
                        p->p[0][0] = 0.4f;
                        p->p[1][0] = 0.8f;
                    },
                    true, 4});
    rows.push_back({"Warp", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.6f;
                        p->p[1][0] = 0.4f;
                        p->p[2][0] = 0.3f;
                        p->p[2][1] = 0.6f;
                        Curve(p, 3, {1.0f, 1.0f, 0.9f, 0.8f, 0.9f, 1.0f});
                    },
                    true, 1});
    rows.push_back({"Cubify", nullptr, 4, 5,
                    [](Params* p)
                    {
                        // The cube head needs its sprite before it runs, so the sprite is set in
                        // the filler together with the sliders. The order inside the filler
                        // doesn't matter, since one goes to a texture slot and the other to the
                        // Params object.
                        FillCubeSprite();
                        p->p[0][0] = 0.2f;
                        p->p[1][0] = 0.5f;
                        p->p[2][0] = 0.2f;
                        Curve(p, 3, {1.0f, 1.0f, 0.9f, 0.8f, 0.9f, 1.0f});
                    },
                    true, 8});
    rows.push_back({"FotoMosaik", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.9f;
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.6f;
                    },
                    false, -1});
    rows.push_back({"ThemeMosaik", nullptr, 3, 4,
                    [](Params* p)
                    {
                        // The theme head takes its pictures from slots that have to be filled;
                        // FotoMosaik, the row before, has the same block layout and fills none.
                        FillThemeSlots();
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.9f;
                        p->p[2][0] = 0.6f;
                    },
                    false, -1});
    // The rank heads: discs of radius 5 (black and white at loop step 2); the morphology passes
    // and the pointillist phases report on schedules of their own.
    rows.push_back({"BlackWhite", nullptr, 3, 4,
                    [](Params* p)
                    {
                        SmoothSliders(p, 0.01f, 2);
                        // Overrides the 0.8 of the helper. The loop step has to be set here as
                        // well, since the helper leaves it alone and none of the other fillers in
                        // this table touches it.
                        p->p[1][0] = 0.4f;
                        p->loopstep = 2;
                    },
                    true, 4});
    rows.push_back({"Oilpaint", nullptr, 1, 2,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.01f;
                        MP_CalcDiscKernel(5, p);
                    },
                    true, 1});
    rows.push_back({"Erode", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.25f, 2); }, true, -1});
    rows.push_back({"Dilate", nullptr, 3, 4, [](Params* p) { SmoothSliders(p, 0.25f, 2); }, true, -1});
    rows.push_back({"Pointilize", nullptr, 2, 3,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.1f;
                        p->p[1][0] = 0.3f;
                    },
                    false, -1});
    // The bubble heads draw ring sprites from slots 40..45; the sphere grid has no texture.
    rows.push_back({"AirBubbles", nullptr, 5, 6,
                    [](Params* p)
                    {
                        // The two bubble heads read the same ring sprites, and each fills them
                        // itself. Neither row depends on the other having run first, so the rows
                        // may be reordered or run alone.
                        FillRingSprites();
                        p->p[0][0] = 0.05f;
                        p->p[1][0] = 0.8f;
                        p->p[2][0] = 0.7f;
                        p->p[3][0] = 0.9f;
                        p->p[4][0] = 0.5f;
                        p->p[4][1] = 0.8f;
                    },
                    true, -1});
    rows.push_back({"SoapBubbles", nullptr, 5, 6,
                    [](Params* p)
                    {
                        FillRingSprites();
                        p->p[0][0] = 0.05f;
                        p->p[1][0] = 0.6f;
                        p->p[2][0] = 0.7f;
                        p->p[3][0] = 0.9f;
                        p->p[4][0] = 0.5f;
                        p->p[4][1] = 0.5f;
                    },
                    true, -1});
    rows.push_back({"Bubble", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.6f;
                        p->p[2][0] = 0.8f;
                        p->p[2][1] = 0.3f;
                    },
                    true, -1});
    rows.push_back({"Kaleidoskop", nullptr, 5, 6,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.1f;
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.4f;
                        p->p[3][0] = 0.2f;
                        p->p[4][0] = 0.4f;
                        p->p[4][1] = 0.6f;
                    },
                    false, -1});
    rows.push_back({"Ornament", nullptr, 8, 9,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.02f;
                        p->p[1][0] = 0.1f;
                        p->p[2][0] = 0.6f;
                        p->p[3][0] = 0.1f;
                        p->p[4][0] = 0.5f;
                        p->p[5][0] = 0.4f;
                        // Blocks 0 to 5 are sliders, block 6 stays untouched and block 7 holds a
                        // colour in entries 2 to 4. The layer block is 8, counted with the skipped
                        // block.
                        p->p[7][2] = 0.9f;
                        p->p[7][3] = 0.5f;
                        p->p[7][4] = 0.1f;
                    },
                    true, -1});
    rows.push_back({"RemoveArtifacts", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.6f;
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.6f;
                    },
                    false, -1, true});
    // Another head with the trailing flag of the heads that work in place, like RemoveArtifacts
    // above. Only these two carry it outside the soft family.
    rows.push_back({"DitherFS", nullptr, 1, 2, [](Params* p) { p->p[0][0] = 0.9f; }, true, -1, true});
    rows.push_back({"C64", nullptr, 1, 2, [](Params* p) { p->p[0][0] = 0.2f; }, false, -1});
    // Left out of the in-place and thread check by its name, along with DeNoiseRecover. The
    // failure, progress and definition tests still see this row.
    rows.push_back({"Halftone", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.05f;
                        p->p[1][0] = 0.8f;
                        p->p[2][0] = 0.3f;
                    },
                    true, -1});
    // The gradient-steered heads (disc radius 5; local contrast takes the scratch buffer), the
    // soft focus (blur size 7: radius 1 a pass on the 37-pixel picture) and the chroma balance.
    const auto gradient = [](Params* p)
    {
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.4f;
        p->p[2][0] = 0.9f;
        // The curve is in block 4, behind a block 3 that this filler doesn't write. The two
        // gradient heads share this layout, so both have 5 as their layer block.
        Curve(p, 4, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
        MP_CalcDiscKernel(5, p);
    };
    rows.push_back({"GradientHDSharpen", nullptr, 5, 6, gradient, true, -1});
    rows.push_back({"GradientSoften", nullptr, 5, 6, gradient, true, -1});
    rows.push_back({"GaussSmooth", nullptr, 1, 2, [](Params* p) { p->p[0][0] = 0.5f; }, false, 1});
    rows.push_back({"BalanceChroma", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 1.0f;
                        p->p[1][0] = 0.3f;
                        Curve(p, 2, {1.0f, 1.0f, 0.9f, 0.8f, 0.9f, 1.0f});
                    },
                    true, 1});
    // The blurs along a direction, an axis or a circle, the chromatic zoom and the bokeh heads
    // (disc apertures in every slot; the bokeh heads report over two passes).
    const auto streak = [](Params* p)
    {
        p->p[0][0] = 0.4f;
        // Block 1 takes four values, entries 0 to 3, of which the first two and the last two
        // differ, so the setting has an extent in both directions. The four blurs share them,
        // including the heads whose names speak of one axis.
        p->p[1][0] = 0.1f;
        p->p[1][1] = 0.2f;
        p->p[1][2] = 0.6f;
        p->p[1][3] = 0.5f;
        Curve(p, 2, {1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f});
    };
    rows.push_back({"DirBlur", nullptr, 3, 4, streak, true, 1});
    rows.push_back({"HorBlur", nullptr, 3, 4, streak, true, 1});
    rows.push_back({"VerBlur", nullptr, 3, 4, streak, true, 1});
    rows.push_back({"DirSharpen", nullptr, 3, 4, streak, true, 1});
    rows.push_back({"ChromaticZoom", nullptr, 5, 6,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.2f;
                        p->p[1][0] = 0.7f;
                        // The third slider is at 1.0, the top of its range in this table, and
                        // block 3 is not written. Block 4 takes the two values of the centre, away
                        // from the middle.
                        p->p[2][0] = 1.0f;
                        p->p[4][0] = 0.4f;
                        p->p[4][1] = 0.6f;
                    },
                    true, 8});
    rows.push_back({"RadialBlur", nullptr, 2, 3,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.3f;
                        p->p[1][0] = 0.2f;
                    },
                    true, 1});
    const auto bokeh = [](Params* p)
    {
        // Fills the apertures for both bokeh heads. The filler is shared, so a slider changed for
        // one of them changes the other as well.
        FillApertureSlots();
        p->p[0][0] = 0.4f;
        p->p[1][0] = 0.1f;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.7f;
        p->p[4][0] = 0.6f;
        p->p[5][0] = 0.5f;
    };
    rows.push_back({"BokehBlur", nullptr, 6, 7, bokeh, true, -1});
    rows.push_back({"BokehLight", nullptr, 6, 7, bokeh, true, -1});
    // The brush heads stamp round brushes from their slots (the wax pass on a disc of radius 5);
    // the hatching draws on the scratch buffer. All three report on schedules of their own.
    rows.push_back({"Paintbrush", nullptr, 7, 8,
                    [](Params* p)
                    {
                        FillBrushSlots();
                        p->p[0][0] = 0.3f;
                        // Block 1 is passed over for this brush head; the sliders go on with block
                        // 2. AquaPaintbrush, the next row, does write block 1.
                        p->p[2][0] = 0.05f;
                        p->p[3][0] = 0.8f;
                        p->p[4][0] = 0.1f;
                        p->p[5][0] = 0.3f;
                        p->p[6][0] = 0.3f;
                        p->p[6][1] = 0.6f;
                        MP_CalcDiscKernel(5, p);
                    },
                    false, -1});
    rows.push_back({"AquaPaintbrush", nullptr, 7, 8,
                    [](Params* p)
                    {
                        FillBrushSlots();
                        // The water brush gets a preview scale and no disc, the other brush head a
                        // disc and no scale. Copying a filler from one to the other would leave
                        // out what that head needs.
                        p->previewscalingfactor = 0.2f;
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.7f;
                        p->p[3][0] = 0.5f;
                        p->p[4][0] = 0.3f;
                        p->p[5][0] = 0.5f;
                        p->p[6][0] = 0.2f;
                    },
                    false, -1});
    rows.push_back({"Hatching", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.3f;
                        p->p[1][0] = 0.5f;
                        p->p[2][0] = 0.3f;
                        p->p[3][0] = 0.8f;
                    },
                    true, -1});
    // The aged-photo chain (its stages report in its fifths), the light painting (one blur between
    // its two passes) and the chalk drawing (striped chalk in every slot; its de-noise needs the
    // scratch buffer).
    rows.push_back({"Aging", nullptr, 3, 4,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.8f;
                        p->p[1][0] = 0.3f;
                        p->p[2][2] = 0.9f;
                        p->p[2][3] = 0.6f;
                        p->p[2][4] = 0.3f;
                    },
                    false, -1});
    rows.push_back({"LightPaint", nullptr, 5, 6,
                    [](Params* p)
                    {
                        // Sets the scale for the blur of this head, which builds its own kernel:
                        // no disc is prepared here, in contrast to the glow heads at the same
                        // scale.
                        p->previewscalingfactor = 0.2f;
                        p->p[0][0] = 0.6f;
                        p->p[1][0] = 0.1f;
                        p->p[2][0] = 0.8f;
                        p->p[3][0] = 0.15f;
                        p->p[4][0] = 0.4f;
                    },
                    false, -1});
    rows.push_back({"ChalkPaint", nullptr, 6, 7,
                    [](Params* p)
                    {
                        // The chalk is an overlay texture like those of the overlay heads, in a
                        // slot range starting at 510. The colour in block 5 is dark (0.1, 0.3,
                        // 0.2).
                        FillOverlaySlots(510, 3);
                        p->p[0][0] = 0.4f;
                        p->p[1][0] = 0.7f;
                        p->p[2][0] = 0.2f;
                        p->p[3][0] = 0.3f;
                        p->p[4][0] = 0.4f;
                        p->p[5][2] = 0.1f;
                        p->p[5][3] = 0.3f;
                        p->p[5][4] = 0.2f;
                    },
                    true, -1});
    // The geometry remaps: centres in the middle, sliders off their neutral values. The glass reads
    // an RGB48 structure in slot 2; the dissolve works on images of its own and reports per pass;
    // the RAW correction reports after every block and has no layer block.
    rows.push_back(
        {"Offset", nullptr, 2, 3, [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.65f; }, true, 8});
    // The assignments in these short fillers are joined by the comma operator into one statement,
    // evaluated from left to right. None of them depends on another, so their order is free.
    rows.push_back({"Trapez", nullptr, 4, 5,
                    [](Params* p)
                    { p->p[0][0] = 0.2f, p->p[1][0] = 0.7f, p->p[2][0] = 0.4f, p->p[3][0] = 0.6f; },
                    true, 8});
    rows.push_back({"Dissolve", nullptr, 3, 4,
                    [](Params* p) { p->p[0][0] = 0.05f, p->p[1][0] = 0.2f, p->p[2][0] = 0.5f; }, false, -1});
    rows.push_back(
        {"HorMirror", nullptr, 2, 3, [](Params* p) { p->p[0][0] = 0.9f, p->p[1][0] = 0.4f; }, true, 8});
    // The position goes to entry 1 of block 1, where HorMirror uses entry 0. Writing entry 0 here
    // would leave the value this row is meant to set at whatever it was.
    rows.push_back(
        {"VerMirror", nullptr, 2, 3, [](Params* p) { p->p[0][0] = 0.2f, p->p[1][1] = 0.6f; }, true, 8});
    rows.push_back({"Horizon", nullptr, 3, 4,
                    [](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.1f, p->p[2][0] = p->p[2][1] = 0.5f; },
                    true, 8});
    rows.push_back({"Rotate", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.4f, p->p[1][0] = 0.3f, p->p[2][0] = 0.2f;
                        // The chained assignment puts the centre at 0.5 in both directions. Most
                        // remaps keep it in the last block before the layer block, so its block
                        // number differs between heads: 3 here, 2 in Horizon and Airbag, 1 in
                        // AddFrame and LensCorrection.
                        p->p[3][0] = p->p[3][1] = 0.5f;
                    },
                    true, 8});
    rows.push_back({"AddFrame", nullptr, 2, 3,
                    [](Params* p) { p->p[0][0] = 0.6f, p->p[1][0] = p->p[1][1] = 0.5f; }, true, 8});
    rows.push_back({"Perspective", nullptr, 4, 5,
                    [](Params* p) { p->p[0][0] = 0.3f, p->p[1][0] = 0.7f, p->p[3][0] = p->p[3][1] = 0.5f; },
                    true, 8});
    rows.push_back({"Scissor", nullptr, 4, 5,
                    [](Params* p) { p->p[0][0] = 0.7f, p->p[1][0] = 0.4f, p->p[3][0] = p->p[3][1] = 0.5f; },
                    true, 8});
    rows.push_back({"Stretch", nullptr, 4, 5,
                    [](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.3f, p->p[3][0] = p->p[3][1] = 0.5f; },
                    true, 8});
    rows.push_back({"Magnet", nullptr, 4, 5,
                    [](Params* p) { p->p[0][0] = 0.9f, p->p[1][0] = 0.6f, p->p[3][0] = p->p[3][1] = 0.5f; },
                    true, 8});
    rows.push_back({"LensCorrection", nullptr, 2, 3,
                    [](Params* p) { p->p[0][0] = 0.2f, p->p[1][0] = 0.4f, p->p[1][1] = 0.6f; }, true, 8});
    rows.push_back({"ChromaticMove", nullptr, 5, 6,
                    [](Params* p)
                    {
                        // The zero is written out on purpose as a value of its own. Together with
                        // 0.5, 1.0 and 0.2 the four sliders cover both ends of the range and two
                        // places between them.
                        p->p[0][0] = 0.5f, p->p[1][0] = 1.0f, p->p[2][0] = 0.2f, p->p[3][0] = 0.0f;
                        p->p[4][0] = p->p[4][1] = 0.5f;
                    },
                    true, 8});
    rows.push_back({"Airbag", nullptr, 3, 4,
                    [](Params* p) { p->p[0][0] = 0.8f, p->p[1][0] = 0.2f, p->p[2][0] = p->p[2][1] = 0.5f; },
                    true, 8});
    rows.push_back({"GlasStruct", nullptr, 3, 4,
                    [](Params* p)
                    {
                        const int tw = 8, th = 8;
                        // Three 16-bit channels make 6 bytes a pixel, so 8 x 8 pixels take 384
                        // bytes, which is room for 192 samples. The loop below writes exactly
                        // these 8 * 8 * 3 samples; a changed size has to be changed in tw and th
                        // so that allocation, loop and the call that sets the texture stay in
                        // step.
                        auto* data = static_cast<std::uint16_t*>(std::malloc(tw * th * 6));
                        // Gives a repeatable, uneven pattern without a random generator. Sample 1
                        // is 7919, and sample 9 is 71271 % 65536 = 5735, so the values wrap around
                        // the 16-bit range. The largest product, 191 * 7919 = 1512529, is far
                        // inside the range of an int.
                        for (int i = 0; i < tw * th * 3; ++i)
                            data[i] = static_cast<std::uint16_t>((i * 7919) % 65536);
                        // The 6 is the pixel size in bytes, the same as in the allocation, and
                        // tells this texture apart from 8-bit RGB with 3 bytes a pixel. Slot 2 is
                        // the one this head reads.
                        MP_UI_SetTexture(2, tw, th, data, 6);
                        p->p[0][0] = 0.3f, p->p[1][0] = 0.5f, p->p[2][0] = 0.7f, p->p[2][1] = 0.4f;
                    },
                    true, 4});
    rows.push_back({"Twirl", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.7f, p->p[1][0] = 0.2f, p->p[2][0] = 0.1f;
                        p->p[3][0] = p->p[3][1] = 0.5f;
                    },
                    true, 8});
    rows.push_back({"WaveDistort", nullptr, 6, 7,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.4f, p->p[1][0] = 0.6f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f;
                        // This is the one filler that sets the animation count. It is part of the
                        // Params object and not a slider, so it lies outside the block numbering.
                        p->anim_count = 2.0f;
                        Curve(p, 5, {0.0f, 0.2f, 0.5f, 0.7f, 0.9f, 1.0f});
                    },
                    true, 4});
    rows.push_back({"RAWGeometry", nullptr, -1, -1,
                    [](Params* p)
                    {
                        // One value for entry 0 of each of ten blocks, v[0] for block 0 to v[9]
                        // for block 9. The further entries are added after the loop, and as they
                        // are entries 1 to 3 they don't overwrite what the loop wrote.
                        const float v[10] = {0.4f, 0.6f, 0.45f, 0.7f, 0.1f, 0.55f, 0.5f, 0.5f, 0.0f, 0.5f};
                        for (int k = 0; k < 10; ++k)
                            p->p[k][0] = v[k];
                        // Completes the pairs in blocks 6 and 7: the loop gave v[6] = v[7] = 0.5
                        // to entry 0, and entry 1 gets 0.5 too, so both pairs lie in the middle.
                        // Block 9 ends up as 0.5, 0.4, 0.6, 0.45.
                        p->p[6][1] = p->p[7][1] = 0.5f;
                        p->p[9][1] = 0.4f, p->p[9][2] = 0.6f, p->p[9][3] = 0.45f;
                    },
                    true, 1});
    // The texture overlays; their textures are small fixtures (the dust shapes a 512-pixel grid).
    rows.push_back({"StructureCloth", nullptr, 4, 5,
                    [](Params* p)
                    {
                        // The first texture ranges start at 4, 11, 18 and 25 for cloth, crack,
                        // paper and metal, seven apart, with 6 as the second argument for each.
                        // The ranges belong to the heads and have to be kept apart.
                        FillOverlaySlots(4, 6);
                        p->p[0][0] = 0.3f;
                        p->p[1][0] = 0.4f;
                        p->p[2][0] = 0.8f;
                        p->p[3][0] = 0.5f;
                    },
                    true, 4});
    rows.push_back({"StructureCrack", nullptr, 4, 5,
                    [](Params* p)
                    {
                        FillOverlaySlots(11, 6);
                        p->p[0][0] = 0.6f;
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.6f;
                        p->p[3][0] = 0.3f;
                    },
                    true, 4});
    rows.push_back({"StructurePaper", nullptr, 4, 5,
                    [](Params* p)
                    {
                        FillOverlaySlots(18, 6);
                        p->p[0][0] = 0.2f;
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.6f;
                        p->p[3][2] = 0.9f;
                        p->p[3][3] = 0.5f;
                        p->p[3][4] = 0.2f;
                    },
                    true, 4});
    rows.push_back({"StructureMetal", nullptr, 5, 6,
                    [](Params* p)
                    {
                        FillOverlaySlots(25, 6);
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.5f;
                        p->p[3][0] = 0.4f;
                        p->p[4][0] = 0.3f;
                        p->p[4][1] = 0.7f;
                    },
                    true, 4});
    rows.push_back({"StructureWave", nullptr, 4, 5,
                    [](Params* p)
                    {
                        FillOverlaySlots(400, 3);
                        p->p[0][0] = 0.7f;
                        p->p[1][0] = 0.5f;
                        p->p[2][0] = 0.05f;
                        p->p[3][0] = 0.6f;
                        p->p[3][1] = 0.3f;
                    },
                    true, 4});
    rows.push_back({"StructurePuzzle", nullptr, 4, 5,
                    [](Params* p)
                    {
                        FillOverlaySlots(33, 6);
                        p->p[0][0] = 0.4f;
                        p->p[1][0] = 0.3f;
                        p->p[2][0] = 0.4f;
                        p->p[3][0] = 0.2f;
                        p->p[3][1] = 0.8f;
                    },
                    true, 4});
    rows.push_back({"StructureStone", nullptr, 6, 7,
                    [](Params* p)
                    {
                        // The stone head gets a larger range than the small sets above, from slot
                        // 200 with 27 as its size argument. Its block 5 takes two values, so the
                        // layer block is 6.
                        FillOverlaySlots(200, 27);
                        p->p[0][0] = 0.1f;
                        p->p[1][0] = 0.2f;
                        p->p[2][0] = 0.7f;
                        p->p[3][0] = 0.4f;
                        p->p[4][0] = 0.3f;
                        p->p[5][0] = 0.6f;
                        p->p[5][1] = 0.4f;
                    },
                    true, 4});
    rows.push_back({"StructureVignette", nullptr, 4, 5,
                    [](Params* p)
                    {
                        FillOverlaySlots(240, 20);
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 0.8f;
                        p->p[2][0] = 0.5f;
                        p->p[3][0] = 0.4f;
                        p->p[3][1] = 0.6f;
                    },
                    true, 4});
    rows.push_back({"StructureFilmframe", nullptr, 2, 3,
                    [](Params* p)
                    {
                        FillOverlaySlots(300, 29);
                        p->p[0][0] = 0.3f;
                        p->p[1][0] = 0.8f;
                    },
                    true, 4});
    rows.push_back({"StructureProjection", nullptr, 4, 5,
                    [](Params* p)
                    {
                        FillOverlaySlots(340, 5);
                        p->p[0][0] = 0.8f;
                        p->p[1][0] = 0.6f;
                        p->p[2][0] = 0.3f;
                        p->p[3][0] = 0.7f;
                    },
                    true, 4});
    rows.push_back({"StructureTone", nullptr, 8, 9,
                    [](Params* p)
                    {
                        FillToneSlots();
                        p->p[0][0] = 0.2f;
                        p->p[1][0] = 0.7f;
                        p->p[2][0] = 0.4f;
                        p->p[3][0] = 0.6f;
                        p->p[4][0] = 0.7f;
                        p->p[5][0] = 0.3f;
                        p->p[6][0] = 0.2f;
                        // The curve is in block 7 behind seven sliders. It starts low at 0.2,
                        // peaks at 1.0 in the fourth value and falls to 0.6, so both ends of the
                        // brightness range differ from the middle.
                        Curve(p, 7, {0.2f, 0.5f, 0.9f, 1.0f, 0.8f, 0.6f});
                    },
                    false, 4});
    rows.push_back({"StructureDust", nullptr, 6, 7,
                    [](Params* p)
                    {
                        // The dust head fills one named slot. Block 0 and block 5 are not written
                        // here, so they keep the values the Params object came with.
                        FillDustSlot(61);
                        p->p[1][0] = 0.5f;
                        p->p[2][0] = 0.3f;
                        p->p[3][0] = 0.9f;
                        p->p[4][0] = 0.2f;
                    },
                    true, 0});
    // The light overlays: the frame's members on small striped textures, the spot on a texture its
    // canvas shows, the lens reflections without a texture.
    rows.push_back({"StructureGlow", nullptr, 8, 9,
                    [](Params* p)
                    {
                        FillOverlaySlots(600, 23);
                        p->p[0][0] = 0.3f, p->p[1][0] = 0.3f, p->p[2][0] = 0.6f, p->p[3][0] = 0.7f;
                        p->p[4][0] = 0.6f, p->p[5][0] = 0.7f, p->p[6][0] = 0.5f, p->p[6][1] = 0.4f;
                        Curve(p, 7, {0.2f, 0.6f, 1.0f, 1.0f, 0.7f, 0.3f});
                    },
                    true, -1});
    // Three heads with one filler and one block layout. Their textures lie in different ranges, so
    // the filler below fills the ranges from 630, 930 and 680 for each of them and doesn't need to
    // know which head it serves. The names are literals and stay valid in the rows.
    for (const char* name : {"LightBorder", "StructureLaser", "FaultExposure"})
        rows.push_back({name, nullptr, 8, 9,
                        [](Params* p)
                        {
                            FillOverlaySlots(630, 23);
                            FillOverlaySlots(930, 11);
                            FillOverlaySlots(680, 9);
                            p->p[0][0] = 0.2f, p->p[1][0] = 0.4f, p->p[2][0] = 0.1f, p->p[3][0] = 0.6f;
                            p->p[4][0] = 0.5f, p->p[5][0] = 0.3f, p->p[6][0] = 0.8f;
                            Curve(p, 7, {1.0f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f});
                        },
                        true, -1});
    rows.push_back({"LightWindow", nullptr, 6, 7,
                    [](Params* p)
                    {
                        FillOverlaySlots(790, 9);
                        p->p[0][0] = 0.5f, p->p[1][0] = 0.3f, p->p[2][0] = 0.2f, p->p[3][0] = 0.8f;
                        p->p[4][0] = 0.6f;
                        Curve(p, 5, {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f});
                    },
                    true, -1});
    rows.push_back({"StructureSpot", nullptr, 7, 8,
                    [](Params* p)
                    {
                        // The spot gets a texture of 1000 x 1000, much larger than the other
                        // fixtures, because its canvas shows only part of it; the firework below
                        // does with 40 x 30. Block 0 is not written in either row.
                        FillLightSlot(740, 1000, 1000);
                        p->p[1][0] = 0.33f, p->p[2][0] = 0.6f, p->p[3][0] = 0.8f, p->p[4][0] = 0.4f;
                        p->p[5][0] = 0.5f, p->p[5][1] = 0.5f;
                        p->p[6][2] = 1.0f, p->p[6][3] = 0.7f, p->p[6][4] = 0.4f;
                    },
                    true, -1});
    rows.push_back({"StructureFirework", nullptr, 8, 9,
                    [](Params* p)
                    {
                        FillLightSlot(720, 40, 30);
                        p->p[1][0] = 1.0f, p->p[2][0] = 0.3f, p->p[3][0] = 0.6f, p->p[4][0] = 0.4f;
                        p->p[5][0] = 0.6f, p->p[6][0] = 0.3f, p->p[7][0] = 0.5f, p->p[7][1] = 0.5f;
                    },
                    true, -1});
    for (const char* name : {"LensFlare", "LensGlow"})
        rows.push_back({name, nullptr, 7, 8,
                        [](Params* p)
                        {
                            p->p[0][0] = 0.6f, p->p[1][0] = 0.3f, p->p[2][0] = 0.45f, p->p[3][0] = 0.2f;
                            // Block 5 holds two values for the place of the light, 0.3 and 0.2,
                            // well away from the middle, and block 6 its colour. LensFlare and
                            // LensGlow share them.
                            p->p[4][0] = 0.5f, p->p[5][0] = 0.3f, p->p[5][1] = 0.2f;
                            p->p[6][2] = 1.0f, p->p[6][3] = 0.9f, p->p[6][4] = 0.8f;
                        },
                        true, 1});
    // The relighting overlays: light textures in RGB48, double-exposure pictures and the seven
    // micro structures in 8-bit RGB; the daytime and season heads without a texture.
    rows.push_back({"StructureLight", nullptr, 6, 7,
                    [](Params* p)
                    {
                        // All 30 slots from 110 to 139 are filled, both ends included, so
                        // whichever of them the sliders choose holds a texture.
                        for (int slot = 110; slot <= 139; ++slot)
                            FillRGB48Slot(slot, 12, 10,
                                          [slot](int x, int y, int c) {
                                              // The value depends on slot, column, row and
                                              // channel, so two textures differ and so do
                                              // neighbouring pixels. For slot 110, x = 11, y = 9
                                              // and c = 2 it is 10670 + 44000 + 27000 + 18000 =
                                              // 99670, and modulo 65536 that leaves 34134. The
                                              // remainder is taken as int before the cast, which
                                              // then fits 16 bits. The slot is captured by value,
                                              // so the function doesn't depend on the loop
                                              // variable.
                                              return std::uint16_t(
                                                  (slot * 97 + x * 4000 + y * 3000 + c * 9000) % 65536);
                                          });
                        p->p[0][0] = 0.4f, p->p[1][0] = 0.7f, p->p[2][0] = 0.3f, p->p[3][0] = 0.6f;
                        p->p[4][0] = 0.4f, p->p[4][1] = 0.6f;
                        Curve(p, 5, {0.3f, 0.8f, 1.0f, 0.9f, 0.6f, 0.2f});
                    },
                    true, -1});
    rows.push_back({"StructureDouble", nullptr, 6, 7,
                    [](Params* p)
                    {
                        FillOverlaySlots(280, 11);
                        p->p[0][0] = 0.5f, p->p[1][0] = 0.8f, p->p[2][0] = 0.7f, p->p[3][0] = 0.6f;
                        p->p[4][0] = 0.3f, p->p[4][1] = 0.6f;
                        Curve(p, 5, {1.0f, 0.9f, 0.8f, 0.8f, 0.9f, 1.0f});
                    },
                    true, 4});
    rows.push_back({"AddMicroStructure", nullptr, 9, 10,
                    [](Params* p)
                    {
                        FillOverlaySlots(1000, 6);
                        p->p[1][0] = 0.8f;
                        // Sets the seven sliders of blocks 2 to 8 to the same 0.6, so all
                        // structures take part at once. Together with blocks 0 and 1 that makes
                        // nine blocks and the layer block 9, the highest in the table.
                        for (int k = 2; k <= 8; ++k)
                            p->p[k][0] = 0.6f;
                    },
                    true, 4});
    rows.push_back({"Daytime", nullptr, 2, 3,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.3f;
                        Curve(p, 1, {0.2f, 0.5f, 0.9f, 1.0f, 0.7f, 0.4f});
                    },
                    true, 8});
    rows.push_back({"Yeartime", nullptr, 1, 2, [](Params* p) { p->p[0][0] = 0.6f; }, false, -1});
    // The sky and weather renderers, with the moon, the flake sheet and the fog in their slots.
    rows.push_back({"Flash", nullptr, 8, 9,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.3f, p->p[1][0] = 0.8f, p->p[2][0] = 0.6f, p->p[3][0] = 0.4f;
                        p->p[4][0] = 0.5f, p->p[5][0] = 0.2f;
                        // Four entries of one block again, 0.2, 0.1 and 0.8, 0.9, as in the tilt
                        // heads and the directional blurs. The two pairs are far apart, so the
                        // stroke has room to show.
                        p->p[6][0] = 0.2f, p->p[6][1] = 0.1f, p->p[6][2] = 0.8f, p->p[6][3] = 0.9f;
                        p->p[7][2] = 0.8f, p->p[7][3] = 0.8f, p->p[7][4] = 1.0f;
                    },
                    true, -1});
    rows.push_back({"Stars", nullptr, 5, 6,
                    [](Params* p)
                    {
                        // The last value goes to entry 1 of block 3, not to entry 0 like the three
                        // before it. Reflection does the same in its block 3.
                        p->p[0][0] = 0.5f, p->p[1][0] = 0.05f, p->p[2][0] = 0.1f, p->p[3][1] = 0.6f;
                        p->p[4][2] = 0.3f, p->p[4][3] = 0.5f, p->p[4][4] = 0.8f;
                    },
                    true, 8});
    rows.push_back({"PolarLight", nullptr, 6, 7,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.8f, p->p[1][0] = 0.5f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f;
                        p->p[4][0] = 0.1f, p->p[4][1] = 0.5f, p->p[4][2] = 0.9f, p->p[4][3] = 0.4f;
                        p->p[5][2] = 0.3f, p->p[5][3] = 1.0f, p->p[5][4] = 0.5f;
                    },
                    true, 0});
    rows.push_back({"Rain", nullptr, 4, 5,
                    [](Params* p)
                    { p->p[0][0] = 0.5f, p->p[1][0] = 0.6f, p->p[2][0] = 0.7f, p->p[3][0] = 0.2f; },
                    true, 0});
    rows.push_back({"Snow", nullptr, 3, 4,
                    [](Params* p)
                    {
                        // The flake sheet has to be in its slot before the head runs; Rain, the
                        // row before, draws without a texture and so has no such call.
                        FillFlakeSheet();
                        p->p[0][0] = 0.0f, p->p[1][0] = 0.6f, p->p[2][0] = 0.8f;
                    },
                    true, 0});
    rows.push_back({"Moon", nullptr, 6, 7,
                    [](Params* p)
                    {
                        FillMoonSlot();
                        p->p[0][0] = 0.5f, p->p[1][0] = 0.4f, p->p[2][0] = 0.8f, p->p[3][0] = 0.3f;
                        p->p[4][0] = 0.3f, p->p[5][0] = 0.5f, p->p[5][1] = 0.3f;
                    },
                    true, 8});
    rows.push_back({"TiltFog", nullptr, 6, 7,
                    [](Params* p)
                    {
                        FillFogSlots();
                        p->p[0][0] = 0.3f, p->p[1][0] = 0.5f, p->p[2][0] = 0.8f, p->p[3][0] = 0.3f;
                        p->p[4][0] = 0.0f, p->p[4][1] = 0.3f, p->p[4][2] = 1.0f, p->p[4][3] = 0.6f;
                        p->p[5][2] = 0.9f, p->p[5][3] = 0.9f, p->p[5][4] = 1.0f;
                    },
                    true, 8});
    rows.push_back({"Regenbogen", nullptr, 6, 7,
                    [](Params* p)
                    {
                        p->p[0][0] = 1.0f, p->p[1][0] = 0.4f, p->p[2][0] = 0.5f, p->p[3][0] = 0.0f;
                        p->p[4][0] = 1.0f, p->p[5][0] = 0.5f, p->p[5][1] = 0.3f;
                    },
                    true, 8});
    rows.push_back({"Reflection", nullptr, 4, 5,
                    [](Params* p)
                    { p->p[0][0] = 0.8f, p->p[1][0] = 0.25f, p->p[2][0] = 0.3f, p->p[3][1] = 0.5f; },
                    true, 8});
    // The load pre-pass: smoothing, shadows, white values and two colour matrices; it does not blend.
    rows.push_back({"CombinedPrePass", nullptr, -1, 0,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.6f, p->p[1][0] = 0.4f;
                        p->p[2][0] = 0.9f, p->p[2][1] = 1.0f, p->p[2][2] = 1.1f;
                        // Each line of this matrix sums to 1 (0.9 + 0.1, 0.05 + 0.9 + 0.05, 0.1 +
                        // 0.9), so a grey with equal channels stays that grey when the lines are
                        // the weights of the output channels.
                        const float m[9] = {0.9f, 0.1f, 0.0f, 0.05f, 0.9f, 0.05f, 0.0f, 0.1f, 0.9f};
                        // The comma joins the two assignments into the single statement that forms
                        // the loop body. A semicolon in its place would end the loop there and
                        // leave the second assignment outside the scope of i. The second matrix
                        // becomes the identity: 1 at the indices 0, 4 and 8, 0 elsewhere.
                        for (int i = 0; i < 9; ++i)
                            p->p[3][i] = m[i], p->p[4][i] = i % 4 == 0 ? 1.0f : 0.0f;
                    },
                    true, 0});
    // The enhancers on a disc of radius 5.
    rows.push_back({"Enhance", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.01f, p->p[1][0] = 0.8f, p->p[2][0] = 0.4f;
                        Curve(p, 3, {0.5f, 1.0f, 1.0f, 1.0f, 0.8f, 0.4f});
                        // As in the other disc heads the slider of 0.01 goes with radius 5. The
                        // three enhancers don't use SmoothSliders, since their curve, colour and
                        // strength lie elsewhere, so each has to build the disc itself.
                        MP_CalcDiscKernel(5, p);
                    },
                    true, 1});
    rows.push_back({"ColorEnhance", nullptr, 4, 5,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.01f, p->p[1][0] = 0.7f, p->p[2][0] = 0.5f;
                        p->p[3][2] = 0.9f, p->p[3][3] = 0.5f, p->p[3][4] = 0.2f;
                        MP_CalcDiscKernel(5, p);
                    },
                    true, 1});
    rows.push_back({"ArtworkEnhance", nullptr, 2, 3,
                    [](Params* p)
                    {
                        p->p[0][0] = 0.01f, p->p[1][0] = 0.7f;
                        MP_CalcDiscKernel(5, p);
                    },
                    true, 1});
    // Fills in the heads of all rows so far. The aura is added after this loop and must stay
    // there: its head takes an extra first argument and is wrapped by hand, and a lookup by name
    // here would replace that wrapper. The rows are taken by reference, because a copy would lose
    // the head found.
    for (ContractRow& row : rows)
    {
        // The name in the row is only the tail of the key: "Sharpen" gives "MP_calcPixelSharpen".
        // The string is kept in a variable because the lookup is handed its characters and the
        // message below needs it again.
        const std::string key = std::string("MP_calcPixel") + row.name;
        row.head = MP_FindEffectHead(key.c_str());
        // An expectation and not an assertion, so the loop goes on and one run names each key that
        // the dispatcher doesn't know. As all tests of this file build the table, an unknown key
        // fails every one of them.
        EXPECT_NE(row.head, nullptr) << key;
    }
    // The aura takes its pass count first; the dispatcher hands it 4.
    rows.push_back({"GaussAura",
                    [](int w, int h, const std::uint16_t* s, std::uint16_t* d, int a, int b, Params* p)
                    { return MP_calcPixelGaussAura(4, w, h, s, d, a, b, p); },
                    3, 4,
                    [](Params* p)
                    {
                        // The row's head is already set to the wrapper, which has the signature of
                        // the other heads and passes the fixed pass count of 4. The filler only
                        // has to set the three sliders; the second of them is above 1.
                        p->p[0][0] = 0.5f;
                        p->p[1][0] = 1.2f;
                        p->p[2][0] = 0.3f;
                    },
                    false, 4});
    // Returned by value with the heads filled in. The fillers capture no locals of this function,
    // and the names are literals, so the rows stay usable after it has ended.
    return rows;
}
} // namespace

// Runs the table with two rows taken out, since a head that reads its destination as a second
// picture can't give the same result when source and destination are one buffer. A row left out
// here skips both checks, the one on buffers and the one on threads.
TEST(FxContract, InPlaceEqualsTwoBuffersAndThreadsDoNotMatter)
{
    std::vector<ContractRow> rows;
    // The names are wrapped in std::string so that the text is compared and not the address of a
    // literal. The table returned by the call lives until the loop ends, and each row kept is
    // copied, so the filtered list doesn't depend on it.
    for (const ContractRow& row : Keys())
        if (std::string(row.name) != "DeNoiseRecover" && std::string(row.name) != "Halftone")
            rows.push_back(row);
    ExpectInPlaceAndThreadsDoNotMatter(rows);
}

// Uses the whole table, including the two rows the previous test drops. Each row needs fillers
// that give the head all its textures, or a failure by a missing texture couldn't be told from the
// one the test provokes.
TEST(FxContract, MissingBuffersAndAbortLeaveTheDestination)
{
    ExpectFailuresLeaveTheDestination(Keys());
}

// The period in a row says after how many rounds a report is due: 1 after each, 8 after every
// eighth, and 4 is used too. A 0 means that the head never reports, and -1 that its progress is
// not counted here. A head whose loop step or report rule changes needs a new period in its row.
TEST(FxContract, ProgressComesAfterEveryFirstOrEighthRoundOrNever)
{
    ExpectProgressPeriods(Keys());
}

TEST(FxContract, FactoryDefinitionsMatchTheHeads)
{
    // The full table is passed for each definition file, and not a selection, so the file and the
    // rows are matched by the helper. The last number differs per file; for the glow file it is 5,
    // the number of glow rows in the table.
    ExpectDefinitionsMatch("smooth_sharpen.xml", Keys(), 1);
    ExpectDefinitionsMatch("smooth_bilateral.xml", Keys(), 5);
    ExpectDefinitionsMatch("bilateral.xml", Keys(), 7);
    ExpectDefinitionsMatch("smooth_neighbour.xml", Keys(), 5);
    ExpectDefinitionsMatch("glow.xml", Keys(), 5);
}

TEST(FxContract, OpticsDefinitionsMatchTheHeads)
{
    // The 8 agrees with the rows from Mandelbrot to TiltGamma: three light and pattern heads, two
    // hue heads and three tilt heads.
    ExpectDefinitionsMatch("smooth_optics.xml", Keys(), 8);
}

TEST(FxContract, BlurDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("smooth_blur.xml", Keys(), 7);
}

TEST(FxContract, GrainDefinitionsMatchTheHeads)
{
    // The 7 is the plain grain head plus the two loops of three names each.
    ExpectDefinitionsMatch("grain.xml", Keys(), 7);
}

TEST(FxContract, ReliefAndDrawingDefinitionsMatchTheHeads)
{
    // The drawing heads are spread over three files: the two relief heads, then the pencils with
    // the comic head, then Painting, Oelbild and Polygonize, which makes 2, 3 and 3.
    ExpectDefinitionsMatch("art_relief.xml", Keys(), 2);
    ExpectDefinitionsMatch("art_pencil.xml", Keys(), 3);
    ExpectDefinitionsMatch("art_region.xml", Keys(), 3);
}

TEST(FxContract, SoftDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("smooth_soft.xml", Keys(), 4);
}

TEST(FxContract, ToneDenoiseDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("tone_denoise.xml", Keys(), 6);
}

TEST(FxContract, CreativeColourDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("art_tone.xml", Keys(), 6);
}

TEST(FxContract, OverlayWarpCubeAndMosaicDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("art_overlay.xml", Keys(), 7);
}

TEST(FxContract, RankDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("art_rank.xml", Keys(), 5);
}

TEST(FxContract, LightAndChalkDefinitionsMatchTheHeads)
{
    // Two heads, LightPaint and ChalkPaint. The aged-photo chain stands between the same comments
    // in the table but is not one of this pair.
    ExpectDefinitionsMatch("art_drawing.xml", Keys(), 2);
}

TEST(FxContract, BubbleKaleidoscopeAndOrnamentDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("art_pattern.xml", Keys(), 5);
}

TEST(FxContract, RasterDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("art_raster.xml", Keys(), 4);
}

TEST(FxContract, GradientGaussChromaDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("gradient_gauss_chroma.xml", Keys(), 4);
}

TEST(FxContract, BrushDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("art_brush.xml", Keys(), 3);
}

TEST(FxContract, GeometryDefinitionsMatchTheHeads)
{
    // The 18 agrees with the remap rows from Offset to WaveDistort. RAWGeometry is the nineteenth
    // row of that group and the only one of them without a layer block.
    ExpectDefinitionsMatch("geometry.xml", Keys(), 18);
}

TEST(FxContract, TextureOverlayDefinitionsMatchTheHeads)
{
    // The 12 agrees with the rows from StructureCloth to StructureDust. StructureGlow, which
    // follows in the table, is the first of the nine rows that match the light overlays.
    ExpectDefinitionsMatch("overlays_texture.xml", Keys(), 12);
}

TEST(FxContract, LightOverlayDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("overlays_light.xml", Keys(), 9);
}

TEST(FxContract, RelightingOverlayDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("overlays_relight.xml", Keys(), 4);
}

TEST(FxContract, NatureOverlayDefinitionsMatchTheHeads)
{
    // The 9 agrees with the weather and sky rows from Flash to Reflection. CombinedPrePass comes
    // next in the table but doesn't blend and is not an overlay.
    ExpectDefinitionsMatch("overlays_nature.xml", Keys(), 9);
}

TEST(FxContract, EnhancerDefinitionsMatchTheHeads)
{
    ExpectDefinitionsMatch("enhance.xml", Keys(), 3);
}
