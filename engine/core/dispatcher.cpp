/*
 * Keeps one table that maps effect names to the functions computing them, and runs an image
 * operation by looking its name up there. MP_RunPixelOperation takes the engine mutex, stores the
 * caller's progress window in three globals and walks the whole table, calling the function of
 * each row whose key begins with the given name. While such a function runs,
 * MP_ReportOperationProgress can turn its own 0..1 fraction into a position inside that window.
 * The setters swap table entries by exact key and return the old function, so that a replacement
 * can later be undone. The table and the progress globals are single shared copies, which is why a
 * run holds the mutex from before its first write until it returns.
 */
#include "engine/core/dispatcher.h"

#include "engine/art/aging.h"
#include "engine/art/brush.h"
#include "engine/art/bubbles.h"
#include "engine/art/c64.h"
#include "engine/art/chalk.h"
#include "engine/art/cubify.h"
#include "engine/art/halftone.h"
#include "engine/art/hatching.h"
#include "engine/art/kaleido.h"
#include "engine/art/lightpaint.h"
#include "engine/art/mandelbrot.h"
#include "engine/art/mosaic.h"
#include "engine/art/ornament.h"
#include "engine/art/overlay.h"
#include "engine/art/pencil.h"
#include "engine/art/polygon.h"
#include "engine/art/poster.h"
#include "engine/art/psycho.h"
#include "engine/art/rank.h"
#include "engine/art/region.h"
#include "engine/art/relief.h"
#include "engine/art/tone.h"
#include "engine/art/warp.h"
#include "engine/colour/balance.h"
#include "engine/colour/bwpoint.h"
#include "engine/colour/bwstretch.h"
#include "engine/colour/exposure.h"
#include "engine/colour/exposurevalue.h"
#include "engine/colour/fringe.h"
#include "engine/colour/grey.h"
#include "engine/colour/harmonic.h"
#include "engine/colour/lightshadow.h"
#include "engine/colour/localwb.h"
#include "engine/colour/mix.h"
#include "engine/colour/palette.h"
#include "engine/colour/relief.h"
#include "engine/colour/rgbtransform.h"
#include "engine/colour/saturation.h"
#include "engine/colour/shadowlight.h"
#include "engine/colour/styles.h"
#include "engine/colour/tint.h"
#include "engine/colour/toning.h"
#include "engine/colour/weighedrgb.h"
#include "engine/core/defs.h"
#include "engine/core/progress.h"
#include "engine/detail/basictools.h"
#include "engine/detail/denoise_average.h"
#include "engine/detail/denoise_gapfill.h"
#include "engine/detail/denoise_median.h"
#include "engine/detail/denoise_minmax.h"
#include "engine/detail/denoise_nlm.h"
#include "engine/detail/denoise_variance.h"
#include "engine/detail/gradient_sharpen.h"
#include "engine/detail/grain.h"
#include "engine/detail/highlight.h"
#include "engine/detail/hsl.h"
#include "engine/detail/kernel_sharpen.h"
#include "engine/detail/nlm_masked.h"
#include "engine/detail/nlm_sharpen.h"
#include "engine/detail/subsharpen.h"
// geometry remaps
#include "engine/geometry/rawgeometry.h"
#include "engine/geometry/remaps.h"
#include "engine/hdr/focus.h"
#include "engine/hdr/weights.h"
#include "engine/image/colorspace.h"
#include "engine/masks/maskgen.h"
#include "engine/overlays/dust.h"
#include "engine/overlays/filmframe.h"
#include "engine/overlays/relief.h"
#include "engine/overlays/texture.h"
#include "engine/overlays/tone.h"
// light overlays
#include "engine/overlays/firework.h"
#include "engine/overlays/glow.h"
#include "engine/overlays/lensflare.h"
#include "engine/overlays/spot.h"
// sky and weather renderers
#include "engine/overlays/nature.h"
// relighting overlays
#include "engine/overlays/light.h"
#include "engine/overlays/microstructure.h"
#include "engine/overlays/relight.h"
// load pre-pass
#include "engine/geometry/prepass.h"
// enhancers
#include "engine/geometry/enhance.h"
#include "engine/smooth/balancechroma.h"
#include "engine/smooth/bilateral.h"
#include "engine/smooth/bilateral_filters.h"
#include "engine/smooth/bloom.h"
#include "engine/smooth/bokeh.h"
#include "engine/smooth/diffuse.h"
#include "engine/smooth/dirblur.h"
#include "engine/smooth/gauss.h"
#include "engine/smooth/glow.h"
#include "engine/smooth/hue.h"
#include "engine/smooth/localcontrast.h"
#include "engine/smooth/morph.h"
#include "engine/smooth/neighbour.h"
#include "engine/smooth/neon.h"
#include "engine/smooth/radial.h"
#include "engine/smooth/sharpen.h"
#include "engine/smooth/soft.h"
#include "engine/smooth/tilt.h"
#include "engine/smooth/vignette.h"
#include "engine/smooth/zoom.h"
#include "engine/tonemap/bleach.h"
#include "engine/tonemap/bwpoint.h"
#include "engine/tonemap/colorgradation.h"
#include "engine/tonemap/composite.h"
#include "engine/tonemap/dynlum.h"
#include "engine/tonemap/equalize.h"
#include "engine/tonemap/fattal.h"
#include "engine/tonemap/gradation.h"
#include "engine/tonemap/gradient.h"
#include "engine/tonemap/iterative.h"
#include "engine/tonemap/lighttuner.h"
#include "engine/tonemap/mean.h"
#include "engine/tonemap/percentwb.h"
#include "engine/tonemap/retinex.h"
#include "engine/tonemap/sigmoid.h"

#include <cstdio>
#include <cstring>

// Step number that MP_ReportOperationProgress hands on with every report. It is -1 until the first
// MP_RunPixelOperation call; after that it keeps the value of the latest call, as nothing here
// resets it when an operation ends.
int g_OperationProgressStep = -1;
// Progress value that stands for the beginning of the running operation, so a caller that chains
// several operations can give each its own stretch of one bar. Written only under the engine mutex
// by MP_RunPixelOperation.
float g_OperationProgressStart = 0.0f;
// Length of the stretch, not its end: an operation that covers 0.4 to 0.6 has start 0.4 and span
// 0.2. With the initial start 0 and span 1 a reported fraction passes through unchanged.
float g_OperationProgressSpan = 1.0f;

namespace
{
// One effect and the function that computes it. A row normally fills one of the two function
// slots; if both are set, MP_RunPixelOperation calls passesHead and ignores head, and if both are
// null it prints a message instead of calculating. The table rows are written in field order, so a
// new or moved field means changing every row.
struct EffectRow
{
    // Full name of the effect. It is compared in two ways: the setters and MP_FindEffectHead need
    // the exact text, while MP_RunPixelOperation also accepts a beginning of it. A new key must
    // therefore neither begin another key nor have another key as its beginning, or a full name
    // would run two rows.
    const char* key;
    MP_EffectHead head;             // nullptr until the effect's family is built
    MP_EffectPassesHead passesHead; // only the aura blur, which takes a pass count
};

// The order is part of the contract: a name that is only the beginning of keys runs their
// heads in this order. No key is the beginning of another, so a full key runs one head.
EffectRow g_effects[MP_EFFECT_KEY_COUNT] = {
    {"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass, nullptr},
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry, nullptr},
    {"MP_calcPixelEnhance", MP_calcPixelEnhance, nullptr},
    {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance, nullptr},
    {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance, nullptr},
    {"MP_calcPixelOilpaint", MP_calcPixelOilpaint, nullptr},
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff, nullptr},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog, nullptr},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin, nullptr},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp, nullptr},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal, nullptr},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum, nullptr},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum, nullptr},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid, nullptr},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad, nullptr},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense, nullptr},
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast, nullptr},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance, nullptr},
    {"MP_calcPixelMaskRemove", MP_calcPixelMaskRemove, nullptr},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail, nullptr},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail, nullptr},
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance, nullptr},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation, nullptr},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor, nullptr},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights, nullptr},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones, nullptr},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows, nullptr},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR, nullptr},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG, nullptr},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB, nullptr},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax, nullptr},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation, nullptr},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient, nullptr},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette, nullptr},
    {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin, nullptr},
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin, nullptr},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky, nullptr},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass, nullptr},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage, nullptr},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, nullptr},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian, nullptr},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill, nullptr},
    {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance, nullptr},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax, nullptr},
    {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative, nullptr},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, nullptr},
    {"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD, nullptr},
    {"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD, nullptr},
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, nullptr},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD, nullptr},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, nullptr},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, nullptr},
    {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD, nullptr},
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend, nullptr},
    {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture, nullptr},
    {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture, nullptr},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance, nullptr},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, nullptr},
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance, nullptr},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix, nullptr},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature, nullptr},
    {"MP_calcPixelDaytime", MP_calcPixelDaytime, nullptr},
    {"MP_calcPixelYeartime", MP_calcPixelYeartime, nullptr},
    {"MP_calcPixelPolfilter", MP_calcPixelPolfilter, nullptr},
    {"MP_calcPixelPastell", MP_calcPixelPastell, nullptr},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, nullptr},
    {"MP_calcPixelHalfWeighedBW", MP_calcPixelHalfWeighedBW, nullptr},
    {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB, nullptr},
    {"MP_calcPixelReduceFog", MP_calcPixelReduceFog, nullptr},
    {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance, nullptr},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint, nullptr},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint, nullptr},
    {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint, nullptr},
    {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint, nullptr},
    {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint, nullptr},
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow, nullptr},
    {"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow, nullptr},
    {"MP_calcPixelExposureValue", MP_calcPixelExposureValue, nullptr},
    {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight, nullptr},
    {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, nullptr},
    {"MP_calcPixelColorHarmonic", MP_calcPixelColorHarmonic, nullptr},
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, nullptr},
    {"MP_calcPixelLightPaint", MP_calcPixelLightPaint, nullptr},
    {"MP_calcPixelComicPaint", MP_calcPixelComicPaint, nullptr},
    {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint, nullptr},
    {"MP_calcPixelColorPencilPaint", MP_calcPixelColorPencilPaint, nullptr},
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, nullptr},
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, nullptr},
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth, nullptr},
    {"MP_calcPixelGaussAura", nullptr, MP_calcPixelGaussAura},
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, nullptr},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, nullptr},
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast, nullptr},
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour, nullptr},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast, nullptr},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds, nullptr},
    {"MP_calcPixelBalanceChroma", MP_calcPixelBalanceChroma, nullptr},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, nullptr},
    {"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor, nullptr},
    {"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten, nullptr},
    {"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover, nullptr},
    {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, nullptr},
    {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, nullptr},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom, nullptr},
    {"MP_calcPixelNeonLight", MP_calcPixelNeonLight, nullptr},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen, nullptr},
    {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen, nullptr},
    {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen, nullptr},
    {"MP_calcPixelMaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen, nullptr},
    {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen, nullptr},
    {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen, nullptr},
    {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen, nullptr},
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools, nullptr},
    {"MP_calcPixelHighlightProtect", MP_calcPixelHighlightProtect, nullptr},
    {"MP_calcPixelHighlightRecover", MP_calcPixelHighlightRecover, nullptr},
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain, nullptr},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain, nullptr},
    {"MP_calcPixelFractalHSVGrain", MP_calcPixelFractalHSVGrain, nullptr},
    {"MP_calcPixelFractalHSLGrain", MP_calcPixelFractalHSLGrain, nullptr},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain, nullptr},
    {"MP_calcPixelAnalogHSVGrain", MP_calcPixelAnalogHSVGrain, nullptr},
    {"MP_calcPixelAnalogHSLGrain", MP_calcPixelAnalogHSLGrain, nullptr},
    {"MP_calcPixelHSL", MP_calcPixelHSL, nullptr},
    {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL, nullptr},
    {"MP_calcPixelHueShift", MP_calcPixelHueShift, nullptr},
    {"MP_calcPixelHueExpose", MP_calcPixelHueExpose, nullptr},
    {"MP_calcPixelVignette", MP_calcPixelVignette, nullptr},
    {"MP_calcPixelCenterLight", MP_calcPixelCenterLight, nullptr},
    {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection, nullptr},
    {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove, nullptr},
    {"MP_calcPixelFocus", MP_calcPixelFocus, nullptr},
    {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur, nullptr},
    {"MP_calcPixelBokehLight", MP_calcPixelBokehLight, nullptr},
    {"MP_calcPixelTiltShift", MP_calcPixelTiltShift, nullptr},
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog, nullptr},
    {"MP_calcPixelFlash", MP_calcPixelFlash, nullptr},
    {"MP_calcPixelTiltColor", MP_calcPixelTiltColor, nullptr},
    {"MP_calcPixelTiltGamma", MP_calcPixelTiltGamma, nullptr},
    {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection, nullptr},
    {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate, nullptr},
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform, nullptr},
    {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform, nullptr},
    {"MP_calcPixelRetinex", MP_calcPixelRetinex, nullptr},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex, nullptr},
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize, nullptr},
    {"MP_calcPixelWhitebalance", MP_calcPixelWhitebalance, nullptr},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, nullptr},
    {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange, nullptr},
    {"MP_calcPixelAdjustLuminance", MP_calcPixelAdjustLuminance, nullptr},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation, nullptr},
    {"MP_calcPixelLogColorGradation", MP_calcPixelLogColorGradation, nullptr},
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance, nullptr},
    {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, nullptr},
    {"MP_calcPixelBleachBypass", MP_calcPixelBleachBypass, nullptr},
    {"MP_calcPixelPosterize", MP_calcPixelPosterize, nullptr},
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner, nullptr},
    {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint, nullptr},
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen, nullptr},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften, nullptr},
    {"MP_calcPixelKirlian", MP_calcPixelKirlian, nullptr},
    {"MP_calcPixelFire", MP_calcPixelFire, nullptr},
    {"MP_calcPixelSmoke", MP_calcPixelSmoke, nullptr},
    {"MP_calcPixelSoftKirlian", MP_calcPixelSoftKirlian, nullptr},
    {"MP_calcPixelFluidKirlian", MP_calcPixelFluidKirlian, nullptr},
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief, nullptr},
    {"MP_calcPixelOelbild", MP_calcPixelOelbild, nullptr},
    {"MP_calcPixelPaintbrush", MP_calcPixelPaintbrush, nullptr},
    {"MP_calcPixelAquaPaintbrush", MP_calcPixelAquaPaintbrush, nullptr},
    {"MP_calcPixelChalkPaint", MP_calcPixelChalkPaint, nullptr},
    {"MP_calcPixelPlastics", MP_calcPixelPlastics, nullptr},
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector, nullptr},
    {"MP_calcPixelUnderWater", MP_calcPixelUnderWater, nullptr},
    {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize, nullptr},
    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale, nullptr},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter, nullptr},
    {"MP_calcPixelNegative", MP_calcPixelNegative, nullptr},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor, nullptr},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor, nullptr},
    {"MP_calcPixelSepia", MP_calcPixelSepia, nullptr},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance, nullptr},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange, nullptr},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette, nullptr},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum, nullptr},
    {"MP_calcPixelMandelbrot", MP_calcPixelMandelbrot, nullptr},
    {"MP_calcPixelC64", MP_calcPixelC64, nullptr},
    {"MP_calcPixelHalftone", MP_calcPixelHalftone, nullptr},
    {"MP_calcPixelPainting", MP_calcPixelPainting, nullptr},
    {"MP_calcPixelBubble", MP_calcPixelBubble, nullptr},
    {"MP_calcPixelAirbag", MP_calcPixelAirbag, nullptr},
    {"MP_calcPixelRotate", MP_calcPixelRotate, nullptr},
    {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom, nullptr},
    {"MP_calcPixelKaleidoskop", MP_calcPixelKaleidoskop, nullptr},
    {"MP_calcPixelAddFrame", MP_calcPixelAddFrame, nullptr},
    {"MP_calcPixelTrapez", MP_calcPixelTrapez, nullptr},
    {"MP_calcPixelOffset", MP_calcPixelOffset, nullptr},
    {"MP_calcPixelPerspective", MP_calcPixelPerspective, nullptr},
    {"MP_calcPixelScissor", MP_calcPixelScissor, nullptr},
    {"MP_calcPixelStretch", MP_calcPixelStretch, nullptr},
    {"MP_calcPixelHorizon", MP_calcPixelHorizon, nullptr},
    {"MP_calcPixelPointilize", MP_calcPixelPointilize, nullptr},
    {"MP_calcPixelDissolve", MP_calcPixelDissolve, nullptr},
    {"MP_calcPixelHorMirror", MP_calcPixelHorMirror, nullptr},
    {"MP_calcPixelVerMirror", MP_calcPixelVerMirror, nullptr},
    {"MP_calcPixelTwirl", MP_calcPixelTwirl, nullptr},
    {"MP_calcPixelMagnet", MP_calcPixelMagnet, nullptr},
    {"MP_calcPixelWarp", MP_calcPixelWarp, nullptr},
    {"MP_calcPixelDirBlur", MP_calcPixelDirBlur, nullptr},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur, nullptr},
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur, nullptr},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen, nullptr},
    {"MP_calcPixelGradientSharpen", MP_calcPixelGradientSharpen, nullptr},
    {"MP_calcPixelKernelSharpen", MP_calcPixelKernelSharpen, nullptr},
    {"MP_calcPixelKernelRGBSharpen", MP_calcPixelKernelRGBSharpen, nullptr},
    {"MP_calcPixelLocalKernelSharpen", MP_calcPixelLocalKernelSharpen, nullptr},
    {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur, nullptr},
    {"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort, nullptr},
    {"MP_calcPixelBorder", MP_calcPixelBorder, nullptr},
    {"MP_calcPixelColorSpaceConversion", MP_calcPixelColorSpaceConversion, nullptr},
    {"MP_calcPixelSinCity", MP_calcPixelSinCity, nullptr},
    {"MP_calcPixelInvSinCity", MP_calcPixelInvSinCity, nullptr},
    {"MP_calcPixelStars", MP_calcPixelStars, nullptr},
    {"MP_calcPixelOrnament", MP_calcPixelOrnament, nullptr},
    {"MP_calcPixelReflection", MP_calcPixelReflection, nullptr},
    {"MP_calcPixelMoon", MP_calcPixelMoon, nullptr},
    {"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct, nullptr},
    {"MP_calcPixelCubify", MP_calcPixelCubify, nullptr},
    {"MP_calcPixelLightBorder", MP_calcPixelLightBorder, nullptr},
    {"MP_calcPixelLightWindow", MP_calcPixelLightWindow, nullptr},
    {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure, nullptr},
    {"MP_calcPixelStructureTone", MP_calcPixelStructureTone, nullptr},
    {"MP_calcPixelStructureDust", MP_calcPixelStructureDust, nullptr},
    {"MP_calcPixelStructureLight", MP_calcPixelStructureLight, nullptr},
    {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow, nullptr},
    {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser, nullptr},
    {"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot, nullptr},
    {"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework, nullptr},
    {"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble, nullptr},
    {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe, nullptr},
    {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection, nullptr},
    {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette, nullptr},
    {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth, nullptr},
    {"MP_calcPixelAging", MP_calcPixelAging, nullptr},
    {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack, nullptr},
    {"MP_calcPixelStructureStone", MP_calcPixelStructureStone, nullptr},
    {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper, nullptr},
    {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal, nullptr},
    {"MP_calcPixelStructureWave", MP_calcPixelStructureWave, nullptr},
    {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle, nullptr},
    {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure, nullptr},
    {"MP_calcPixelFlags", MP_calcPixelFlags, nullptr},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv, nullptr},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv, nullptr},
    {"MP_calcPixelBlackWhite", MP_calcPixelBlackWhite, nullptr},
    {"MP_calcPixelLensFlare", MP_calcPixelLensFlare, nullptr},
    {"MP_calcPixelLensGlow", MP_calcPixelLensGlow, nullptr},
    {"MP_calcPixelRain", MP_calcPixelRain, nullptr},
    {"MP_calcPixelHatching", MP_calcPixelHatching, nullptr},
    {"MP_calcPixelSnow", MP_calcPixelSnow, nullptr},
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles, nullptr},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles, nullptr},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen, nullptr},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight, nullptr},
    {"MP_calcPixelPopart", MP_calcPixelPopart, nullptr},
    {"MP_calcPixelPsycho", MP_calcPixelPsycho, nullptr},
    {"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, nullptr},
    {"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast, nullptr},
    {"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail, nullptr},
    {"MP_calcPixelSoftContour", MP_calcPixelSoftContour, nullptr},
    {"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast, nullptr},
    {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight, nullptr},
    {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts, nullptr},
    {"MP_calcPixelDitherFS", MP_calcPixelDitherFS, nullptr},
    {"MP_calcPixelPolygonize", MP_calcPixelPolygonize, nullptr},
    {"MP_calcPixelpercentbwpoint", MP_calcPixelpercentbwpoint, nullptr},
    {"MP_calcPixelErode", MP_calcPixelErode, nullptr},
    {"MP_calcPixelDilate", MP_calcPixelDilate, nullptr},
    {"MP_calcPixelDoppler", MP_calcPixelDoppler, nullptr},
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes, nullptr},
    {"MP_calcPixelStyleIndianSummer", MP_calcPixelStyleIndianSummer, nullptr},
    {"MP_calcPixelStyleButtercream", MP_calcPixelStyleButtercream, nullptr},
    {"MP_calcPixelStyleHolga", MP_calcPixelStyleHolga, nullptr},
    {"MP_calcPixelStyleOrton", MP_calcPixelStyleOrton, nullptr},
    {"MP_calcPixelStyleLomo", MP_calcPixelStyleLomo, nullptr},
    {"MP_calcPixelStyleVarnik", MP_calcPixelStyleVarnik, nullptr},
    {"MP_calcPixelStyleLithPrint", MP_calcPixelStyleLithPrint, nullptr},
    {"MP_calcPixelStyleInfrared", MP_calcPixelStyleInfrared, nullptr},
    {"MP_calcPixelStyleHighKey", MP_calcPixelStyleHighKey, nullptr},
    {"MP_calcPixelStyleLowKey", MP_calcPixelStyleLowKey, nullptr},
    {"MP_calcPixelFotoMosaik", MP_calcPixelFotoMosaik, nullptr},
    {"MP_calcPixelThemeMosaik", MP_calcPixelThemeMosaik, nullptr},
    {"MP_calcPixelStyleCross", MP_calcPixelStyleCross, nullptr},
    {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage, nullptr},
    {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy, nullptr},
    {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance, nullptr},
    {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb, nullptr},
    {"MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy, nullptr},
    {"MP_calcPixelHDRlumrgb", MP_calcPixelHDRlumrgb, nullptr},
    {"MP_calcPixelHDRlinear", MP_calcPixelHDRlinear, nullptr},
    {"MP_calcPixelHDRloglinear", MP_calcPixelHDRloglinear, nullptr},
    {"MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear, nullptr},
    {"MP_calcPixelHDRsatlig", MP_calcPixelHDRsatlig, nullptr},
    {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist, nullptr},
    {"MP_calcPixelHDRdetail", MP_calcPixelHDRdetail, nullptr},
    {"MP_calcPixelHDRrgbdetail", MP_calcPixelHDRrgbdetail, nullptr},
    {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist, nullptr},
    {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy, nullptr},
    {"MP_calcPixelHDRfocusstacklin", MP_calcPixelHDRfocusstacklin, nullptr},
    {"MP_calcPixelHDRfocusstacklum", MP_calcPixelHDRfocusstacklum, nullptr},
    {"MP_calcPixelHDRfocusstackrgb", MP_calcPixelHDRfocusstackrgb, nullptr},
    {"MP_calcPixelHDRfocusstackvar", MP_calcPixelHDRfocusstackvar, nullptr},
    {"MP_calcPixelHDRfocusstackmse", MP_calcPixelHDRfocusstackmse, nullptr},
    {"MP_calcPixelHDRfocusstackmce", MP_calcPixelHDRfocusstackmce, nullptr},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_calcPixelHDRfocusstackpyramidmse, nullptr},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_calcPixelHDRfocusstackpyramidmce, nullptr},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_calcPixelHDRfocusstackpyramidrgb, nullptr},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_calcPixelHDRfocusstackpyramidvar, nullptr},
    {"MP_calcPixelHDRlinBlurHorVer", MP_calcPixelHDRlinBlurHorVer, nullptr},
};

// MP_RunPixelOperation has no argument for a pass count, so each function in a passesHead slot
// gets this fixed number. Changing it changes the result of the aura blur for every caller that
// goes through the dispatcher.
constexpr int kAuraPasses = 4;

// Finds a row by its exact key with a linear search, unlike the prefix match used for running.
// "MP_calcPixelTMmean" finds nothing here, though as an operation name it runs four rows. The
// returned pointer leads into the static table itself, so it stays valid and a write through it
// changes what later operations run.
EffectRow* FindRow(const char* key)
{
    // strcmp must not be given a null pointer, so a null key is treated like an unknown one. The
    // setters and MP_FindEffectHead rely on this check and have none of their own.
    if (!key) return nullptr;
    // Every row needs a key for this comparison. The array is sized by MP_EFFECT_KEY_COUNT, so a
    // count larger than the number of rows would leave zeroed rows at the end whose null key would
    // be read here and in MP_RunPixelOperation; a smaller count does not compile. Adding or
    // removing an effect means changing the count too.
    for (EffectRow& row : g_effects)
        if (std::strcmp(row.key, key) == 0) return &row;
    return nullptr;
}
} // namespace

// True when the key begins with the name, so the order of the arguments matters: key
// "MP_calcPixelHDRlinear" matches name "MP_calcPixelHDRlin", but not the other way round. A null
// or empty name is refused first, because strncmp over a length of 0 returns 0 and an empty name
// would match every row. The key itself is not checked and must not be null. Case counts.
bool MP_KeyMatches(const char* key, const char* name)
{
    // Comparing over the name's length also refuses a name longer than the key.
    return name && *name && std::strncmp(key, name, std::strlen(name)) == 0;
}

// Gives outside code the keys in table order, which is also the order in which a shared prefix
// runs them. A caller can count up from 0 until it gets nullptr. The text is a string literal, so
// the pointer stays valid for the whole run and must not be freed.
const char* MP_EffectKey(int row)
{
    // Both ends are tested before the table is indexed: -1 and MP_EFFECT_KEY_COUNT both give
    // nullptr, and the last valid row is MP_EFFECT_KEY_COUNT - 1.
    return row >= 0 && row < MP_EFFECT_KEY_COUNT ? g_effects[row].key : nullptr;
}

namespace
{
// Shared body of the two setters. The pointer to member selects which slot of the row is swapped,
// and because Head is deduced from both the slot and the new function, putting a function of one
// signature into the slot of the other does not compile. No lock is taken here, so a caller that
// swaps while another thread may be running operations has to hold MP_EngineMutex() itself.
template <typename Head> Head ReplaceHead(const char* key, Head EffectRow::*slot, Head head)
{
    EffectRow* row = FindRow(key);
    // An unknown key changes nothing and adds no row. The caller also gets nullptr when a known
    // row had an empty slot, so this result alone does not tell the two cases apart; MP_EffectKey
    // can be used to check that a key exists.
    if (!row) return nullptr;
    // The old function has to be read before the slot is overwritten, since the table keeps no
    // other copy of it. Handing this value back to the same setter restores the row.
    Head previous = row->*slot;
    row->*slot = head;
    return previous;
}
} // namespace

// Puts a function into the plain slot of the row with exactly this key and returns the one it
// replaces; nullptr as the new function empties the slot. On a row whose passesHead is set, such
// as "MP_calcPixelGaussAura", the new function is stored but not run by MP_RunPixelOperation,
// because the passes slot goes first.
MP_EffectHead MP_SetEffectHead(const char* key, MP_EffectHead head)
{
    return ReplaceHead(key, &EffectRow::head, head);
}

// Looks up the plain function for an exact key without running it, and reflects any swap made
// through MP_SetEffectHead. The caller then calls it directly, without the lock, the progress
// window and the pointer checks that MP_RunPixelOperation would provide.
MP_EffectHead MP_FindEffectHead(const char* key)
{
    const EffectRow* row = FindRow(key);
    // nullptr has three causes: a null or unknown key, a row with no function yet, or a row that
    // keeps its function in passesHead. "MP_calcPixelGaussAura" is of the last kind, so nullptr
    // does not prove that the effect cannot run.
    return row ? row->head : nullptr;
}

// Reports a row that has no function in either slot. It only prints: no result code is set, so
// MP_RunPixelOperation goes on to the next row with its result unchanged. The key must not be
// null, as it is printed with %s.
void MP_SayNotBuilt(const char* key)
{
    std::printf("%s -> not built\n", key);
    // stdout is usually buffered when it goes to a pipe or a file; flushing makes the line appear
    // now, in order with the rest of the run, and keeps it if the process ends abruptly later.
    std::fflush(stdout);
}

// The counterpart of MP_SetEffectHead for functions that take a pass count as their first
// argument. Filling this slot on a row that also has a plain function makes the passes function
// win from the next run on; passing nullptr empties it and lets the plain one run again.
MP_EffectPassesHead MP_SetEffectPassesHead(const char* key, MP_EffectPassesHead head)
{
    return ReplaceHead(key, &EffectRow::passesHead, head);
}

// Called by an effect while it runs, with the share of its own work that is done, from 0 to 1. The
// effect need not know where it stands in a longer chain. It reads the globals without locking and
// so belongs inside a run, where MP_RunPixelOperation holds the mutex and no other thread's run
// can replace the window.
void MP_ReportOperationProgress(float done)
{
    // Linear mapping into the caller's window: with start 0.4 and span 0.2, a done of 0.5 is
    // reported as 0.4 + 0.5 * 0.2 = 0.5, and a done of 1 as 0.6. Nothing is clamped, so a done
    // above 1 would report past the end of the window.
    ReportProgress(g_OperationProgressStep, g_OperationProgressStart + done * g_OperationProgressSpan);
}

// The one lock for the engine's shared state. It is recursive so that a thread already holding it
// can call MP_RunPixelOperation, which locks again, without blocking itself; the lock is free for
// other threads only after as many unlocks as locks. Code that holds it for long holds up every
// operation started elsewhere.
std::recursive_mutex& MP_EngineMutex()
{
    // A static inside the function is built on the first call, and C++ guarantees that this
    // happens once even if several threads arrive together. Static initialisers in other source
    // files can therefore use the mutex whatever order they run in.
    static std::recursive_mutex mutex;
    return mutex;
}

// Runs the effect or effects whose key begins with the name and blocks until they are done. Sizes,
// pixel depths and params go to the effect unchecked, so they have to suit the buffers and that
// effect. When a prefix matches several rows, each function gets the same arguments; the output of
// one is not passed on as the source of the next.
int MP_RunPixelOperation(const char* name, int width, int height, const std::uint16_t* source,
                         std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params,
                         int progressStep, float progressStart, float progressSpan)
{
    // Must come before the progress globals are written, or a second thread could redirect the
    // reports of a running operation. The locker releases the mutex on every way out, including
    // the early return below.
    QMutexLocker lock(&MP_EngineMutex());
    // The window is stored ahead of the argument check, so even a call that is turned away leaves
    // its values in the globals. A nested call from the same thread replaces them too, and they
    // are not put back when it returns.
    g_OperationProgressStep = progressStep;
    g_OperationProgressStart = progressStart;
    g_OperationProgressSpan = progressSpan;
    // An empty name counts as a missing one and gives the same code as a null pointer. Params is
    // not tested here, so a null one reaches the effect as it is.
    if (!source || !destination || !name || !*name) return MP_ZEROPOINTER;

    // Stays at success when no function gets called, so a name that matches no key returns 0 and
    // leaves the destination as it was. A return of 0 is thus no proof that an effect with that
    // name exists.
    int result = MP_SUCCESS;
    // The loop goes through the whole table and does not stop after a match, because rows that
    // share a prefix need not be neighbours: "MP_calcPixelHDRlin" runs MP_calcPixelHDRlinear and,
    // many rows later, MP_calcPixelHDRlinBlurHorVer.
    for (const EffectRow& row : g_effects)
    {
        if (!MP_KeyMatches(row.key, name)) continue;
        // The passes slot is tested first because its function has a different signature. For
        // example, "MP_calcPixelGauss" first runs MP_calcPixelGaussSmooth through head and then
        // MP_calcPixelGaussAura through this branch with 4 passes.
        if (row.passesHead)
            result = row.passesHead(kAuraPasses, width, height, source, destination, sourceBpp,
                                    destinationBpp, params);
        else if (row.head)
            result = row.head(width, height, source, destination, sourceBpp, destinationBpp, params);
        else
            MP_SayNotBuilt(row.key);
    }
    return result;
}
