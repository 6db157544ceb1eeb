/*
 * Answers fixed questions about an effect from its name: how wide a margin it reads, which
 * parameter blocks hold its curve and its local points, whether its settings change anything, and
 * whether it may leave the CPU. The public functions at the end walk the constant tables through
 * LastMatch or InList, and MP_KeyMatches decides which rows belong to a name. A name is a prefix,
 * so a shortened one can match several rows, and the order of the rows then decides some answers.
 * Only the g_forceCPU values change at run time; MP_EffectForceCPU reads them at every call.
 */
#include "engine/core/effectprops.h"

#include "engine/core/dispatcher.h"
#include "engine/core/params.h"
#include "engine/tonemap/blend.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace
{
// How a margin follows from the row's factor. The scaled kinds shrink with the preview: factor 500
// at a previewscalingfactor of 0.25 gives 125. A Fixed margin stays the same at each preview
// scale. MP_EffectMargin does the arithmetic, and a new kind needs its own case there.
enum class MarginKind
{
    Fixed, // the factor itself
    Psf,   // previewscalingfactor × factor
    S0,    // s0 × factor
    S0Psf, // s0 × factor × previewscalingfactor
};

// One effect's margin rule, evaluated at each call because two of its inputs, s0 and
// previewscalingfactor, come from the Params of the moment.
struct MarginRow
{
    // The full effect key. MP_KeyMatches tests whether this key begins with the name asked for, so
    // the key is its first argument and the name its second; swapped, a shortened name would match
    // nothing.
    const char* key;
    MarginKind kind;
    // Kept in double, so that a factor such as 50.0 / 3 stays unrounded until the finished product
    // is narrowed to float for MP_KernelRadius.
    double factor;
};

// Ties an effect to the number of one parameter block. Both kCurveBlocks and kPointsBlocks use it,
// so the table in which a row stands says what the block holds.
struct BlockRow
{
    const char* key;
    // Counted from 0 like the k of S(). Block 0 is a real answer, which is why the lookups return
    // -1, not 0, for an effect without a row.
    int block;
};

// One effect's work factor. MP_EffectWorkFactor returns it unchanged and gives 1.0 to effects
// without a row.
struct WorkFactorRow
{
    const char* key;
    // Single precision, since the public function returns float; the row value and the default
    // 1.0f then have one type in LastMatch.
    float factor;
};

// Grouped by kind and then by rising factor, which is for the reader only. The lookup takes the
// last matching row, so moving rows changes nothing for a name that matches one key but can change
// the answer for a shortened name. A key without a row gets 500, as the 3d keys of kPointsBlocks
// do, so a new effect that reads no neighbours needs a row with factor 0 to avoid that wide
// margin. Write fractions with a decimal point: 50 / 3 would be integer division and give 16.
const MarginRow kMargins[] = {
    {"MP_calcPixelRAWGeometry", MarginKind::Fixed, 0.0},
    {"MP_calcPixelOriginalBlend", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSyntheticExposePicture", MarginKind::Fixed, 0.0},
    {"MP_calcPixelReExposePicture", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorIntensity", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorVibrance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorMix", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorTemperature", MarginKind::Fixed, 0.0},
    {"MP_calcPixelDaytime", MarginKind::Fixed, 0.0},
    {"MP_calcPixelYeartime", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPastell", MarginKind::Fixed, 0.0},
    {"MP_calcPixelWeighedBW", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHalfWeighedBW", MarginKind::Fixed, 0.0},
    {"MP_calcPixelWeighedRGB", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFlattenLuminance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorTint", MarginKind::Fixed, 0.0},
    {"MP_calcPixelbwpoint", MarginKind::Fixed, 0.0},
    {"MP_calcPixelmanualbwpoint", MarginKind::Fixed, 0.0},
    {"MP_calcPixelautomaticbwpoint", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLightShadow", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorLightShadow", MarginKind::Fixed, 0.0},
    {"MP_calcPixelExposureValue", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBalanceShadowLight", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBalanceRGBShadowLight", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorHarmonic", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLightPaint", MarginKind::Fixed, 0.0},
    {"MP_calcPixelGaussSmooth", MarginKind::Fixed, 0.0},
    {"MP_calcPixelGaussAura", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBalanceChroma", MarginKind::Fixed, 0.0},
    {"MP_calcPixelNeonLight", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBasicTools", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHighlightProtect", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHighlightRecover", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAddGrain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFractalGrain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFractalHSVGrain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFractalHSLGrain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAnalogGrain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAnalogHSVGrain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAnalogHSLGrain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHSL", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAdjustHSL", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHueShift", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHueExpose", MarginKind::Fixed, 0.0},
    {"MP_calcPixelVignette", MarginKind::Fixed, 0.0},
    {"MP_calcPixelCenterLight", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLensCorrection", MarginKind::Fixed, 0.0},
    {"MP_calcPixelChromaticMove", MarginKind::Fixed, 0.0},
    {"MP_calcPixelTiltFog", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFlash", MarginKind::Fixed, 0.0},
    {"MP_calcPixelTiltColor", MarginKind::Fixed, 0.0},
    {"MP_calcPixelTiltGamma", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBWcorrection", MarginKind::Fixed, 0.0},
    {"MP_calcPixelToneCalibrate", MarginKind::Fixed, 0.0},
    {"MP_calcPixelRGBTransform", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAutoRGBTransform", MarginKind::Fixed, 0.0},
    {"MP_calcPixelRetinex", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLumRetinex", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHistogramEqualize", MarginKind::Fixed, 0.0},
    {"MP_calcPixelWhitebalance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLogGradationLagrange", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAdjustLuminance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorGradation", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLogColorGradation", MarginKind::Fixed, 0.0},
    {"MP_calcPixelDynamicLuminance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelDoubleDynamicLuminance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBleachBypass", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPosterize", MarginKind::Fixed, 0.0},
    {"MP_calcPixelChalkPaint", MarginKind::Fixed, 0.0},
    {"MP_calcPixelUnderWater", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorSolarize", MarginKind::Fixed, 0.0},
    {"MP_calcPixelGreyscale", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorFilter", MarginKind::Fixed, 0.0},
    {"MP_calcPixelNegative", MarginKind::Fixed, 0.0},
    {"MP_calcPixelGammaColor", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSigmoidColor", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSepia", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorBalance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorExchange", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorPalette", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorSpectrum", MarginKind::Fixed, 0.0},
    {"MP_calcPixelMandelbrot", MarginKind::Fixed, 0.0},
    {"MP_calcPixelC64", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHalftone", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPainting", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBubble", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAirbag", MarginKind::Fixed, 0.0},
    {"MP_calcPixelRotate", MarginKind::Fixed, 0.0},
    {"MP_calcPixelChromaticZoom", MarginKind::Fixed, 0.0},
    {"MP_calcPixelKaleidoskop", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAddFrame", MarginKind::Fixed, 0.0},
    {"MP_calcPixelTrapez", MarginKind::Fixed, 0.0},
    {"MP_calcPixelOffset", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPerspective", MarginKind::Fixed, 0.0},
    {"MP_calcPixelScissor", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStretch", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHorizon", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPointilize", MarginKind::Fixed, 0.0},
    {"MP_calcPixelDissolve", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHorMirror", MarginKind::Fixed, 0.0},
    {"MP_calcPixelVerMirror", MarginKind::Fixed, 0.0},
    {"MP_calcPixelTwirl", MarginKind::Fixed, 0.0},
    {"MP_calcPixelMagnet", MarginKind::Fixed, 0.0},
    {"MP_calcPixelWaveDistort", MarginKind::Fixed, 0.0},
    {"MP_calcPixelBorder", MarginKind::Fixed, 0.0},
    {"MP_calcPixelColorSpaceConversion", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSinCity", MarginKind::Fixed, 0.0},
    {"MP_calcPixelInvSinCity", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStars", MarginKind::Fixed, 0.0},
    {"MP_calcPixelOrnament", MarginKind::Fixed, 0.0},
    {"MP_calcPixelReflection", MarginKind::Fixed, 0.0},
    {"MP_calcPixelMoon", MarginKind::Fixed, 0.0},
    {"MP_calcPixelGlasStruct", MarginKind::Fixed, 0.0},
    {"MP_calcPixelCubify", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLightBorder", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLightWindow", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFaultExposure", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureTone", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureDust", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureLight", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureGlow", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureLaser", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureSpot", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureFirework", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureDouble", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureFilmframe", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureProjection", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureVignette", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureCloth", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAging", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureCrack", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureStone", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructurePaper", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureMetal", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructureWave", MarginKind::Fixed, 0.0},
    {"MP_calcPixelStructurePuzzle", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAddMicroStructure", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFlags", MarginKind::Fixed, 0.0},
    {"MP_calcPixelMotiv", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHWMotiv", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLensFlare", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLensGlow", MarginKind::Fixed, 0.0},
    {"MP_calcPixelRain", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHatching", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSnow", MarginKind::Fixed, 0.0},
    {"MP_calcPixelAirBubbles", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSoapBubbles", MarginKind::Fixed, 0.0},
    {"MP_calcPixelRegenbogen", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPolarLight", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPopart", MarginKind::Fixed, 0.0},
    {"MP_calcPixelPsycho", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSoftContrast", MarginKind::Fixed, 0.0},
    {"MP_calcPixelLuminanceContrast", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSoftDetail", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSoftContour", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSoftRGBContrast", MarginKind::Fixed, 0.0},
    {"MP_calcPixelSoftBorderlight", MarginKind::Fixed, 0.0},
    {"MP_calcPixelRemoveArtifacts", MarginKind::Fixed, 0.0},
    {"MP_calcPixelDitherFS", MarginKind::Fixed, 0.0},
    {"MP_calcPixelpercentbwpoint", MarginKind::Fixed, 0.0},
    {"MP_calcPixelRedEyes", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFotoMosaik", MarginKind::Fixed, 0.0},
    {"MP_calcPixelThemeMosaik", MarginKind::Fixed, 0.0},
    {"MP_calcPixelHDRaverage", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFastHDRentropy", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFastHDRdistance", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFastHDRrgrbgb", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFastHDRabsdist", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFastHDRrgbabsdist", MarginKind::Fixed, 0.0},
    {"MP_calcPixelFastHDRmaxentropy", MarginKind::Fixed, 0.0},
    {"MP_calcPixelMaskRemove", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskDetail", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskNonDetail", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskLuminance", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskSaturation", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskColor", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskHighlights", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskMidtones", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskShadows", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskChannelR", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskChannelG", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskChannelB", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskMinMax", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskGradation", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskGradient", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskVignette", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskSkin", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskProtectSkin", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskSky", MarginKind::Fixed, 1.0},
    {"MP_calcPixelMaskGrass", MarginKind::Fixed, 1.0},
    {"MP_calcPixelDeNoiseMedian", MarginKind::Fixed, 1.0},
    {"MP_calcPixelDeNoiseGapfill", MarginKind::Fixed, 1.0},
    {"MP_calcPixelDeNoiseMinMax", MarginKind::Fixed, 1.0},
    {"MP_calcPixelSharpen", MarginKind::Fixed, 1.0},
    {"MP_calcPixelSubSharpen", MarginKind::Fixed, 1.0},
    {"MP_calcPixelCombinedPrePass", MarginKind::Fixed, 2.0},
    {"MP_calcPixelDeNoiseAverage", MarginKind::Fixed, 2.0},
    {"MP_calcPixelSubDeNoiseAverage", MarginKind::Fixed, 2.0},
    {"MP_calcPixelErode", MarginKind::Fixed, 10.0},
    {"MP_calcPixelDilate", MarginKind::Fixed, 10.0},
    {"MP_calcPixelDoppler", MarginKind::Fixed, 10.0},
    {"MP_calcPixelGradientSharpen", MarginKind::Fixed, 25.0},
    {"MP_calcPixelKernelSharpen", MarginKind::Fixed, 25.0},
    {"MP_calcPixelKernelRGBSharpen", MarginKind::Fixed, 25.0},
    {"MP_calcPixelLocalKernelSharpen", MarginKind::Fixed, 25.0},
    {"MP_calcPixelDeNoiseHD", MarginKind::Fixed, 80.0},
    {"MP_calcPixelDeNoiseUHD", MarginKind::Fixed, 80.0},
    {"MP_calcPixelDeNoiseLumHD", MarginKind::Fixed, 80.0},
    {"MP_calcPixelMaskDeNoiseLumHD", MarginKind::Fixed, 80.0},
    {"MP_calcPixelDeNoiseLumIterHD", MarginKind::Fixed, 80.0},
    {"MP_calcPixelDeNoiseLumUHD", MarginKind::Fixed, 80.0},
    {"MP_calcPixelHDSharpen", MarginKind::Fixed, 80.0},
    {"MP_calcPixelHDLumSharpen", MarginKind::Fixed, 80.0},
    {"MP_calcPixelMaskHDLumSharpen", MarginKind::Fixed, 80.0},
    {"MP_calcPixelUHDLumSharpen", MarginKind::Fixed, 80.0},
    {"MP_calcPixelDeNoiseU2HD", MarginKind::Fixed, 100.0},
    {"MP_calcPixelDeNoiseLumU2HD", MarginKind::Fixed, 100.0},
    {"MP_calcPixelU2HDLumSharpen", MarginKind::Fixed, 100.0},
    {"MP_calcPixelBokehBlur", MarginKind::Fixed, 256.0},
    {"MP_calcPixelBokehLight", MarginKind::Fixed, 256.0},
    {"MP_calcPixelPaintbrush", MarginKind::Psf, 5.0},
    {"MP_calcPixelAquaPaintbrush", MarginKind::Psf, 5.0},
    {"MP_calcPixelPencilPaint", MarginKind::Psf, 25.0},
    {"MP_calcPixelColorPencilPaint", MarginKind::Psf, 25.0},
    {"MP_calcPixelKirlian", MarginKind::Psf, 25.0},
    {"MP_calcPixelFire", MarginKind::Psf, 25.0},
    {"MP_calcPixelSmoke", MarginKind::Psf, 25.0},
    {"MP_calcPixelSoftKirlian", MarginKind::Psf, 25.0},
    {"MP_calcPixelFluidKirlian", MarginKind::Psf, 25.0},
    {"MP_calcPixelAddReflector", MarginKind::Psf, 25.0},
    {"MP_calcPixelStyleButtercream", MarginKind::Psf, 50.0},
    {"MP_calcPixelStyleHolga", MarginKind::Psf, 80.0},
    {"MP_calcPixelStyleOrton", MarginKind::Psf, 100.0},
    {"MP_calcPixelStyleLomo", MarginKind::Psf, 100.0},
    {"MP_calcPixelDirBlur", MarginKind::Psf, 500.0},
    {"MP_calcPixelHorBlur", MarginKind::Psf, 500.0},
    {"MP_calcPixelVerBlur", MarginKind::Psf, 500.0},
    {"MP_calcPixelDirSharpen", MarginKind::Psf, 500.0},
    {"MP_calcPixelStyleIndianSummer", MarginKind::Psf, 500.0},
    {"MP_calcPixelStyleVarnik", MarginKind::Psf, 500.0},
    {"MP_calcPixelStyleLithPrint", MarginKind::Psf, 500.0},
    {"MP_calcPixelStyleInfrared", MarginKind::Psf, 500.0},
    {"MP_calcPixelStyleHighKey", MarginKind::Psf, 500.0},
    {"MP_calcPixelStyleLowKey", MarginKind::Psf, 500.0},
    {"MP_calcPixelStyleCross", MarginKind::Psf, 500.0},
    {"MP_calcPixelHDRlinBlurHorVer", MarginKind::S0, 1.0},
    {"MP_calcPixelChromaticAberration", MarginKind::S0Psf, 30.0},
    {"MP_calcPixelDeNoiseColor", MarginKind::S0Psf, 50.0 / 3},
    {"MP_calcPixelDeNoiseVariance", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelDeNoiseIterative", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelComicPaint", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelDeNoiseFlatten", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelDeNoiseRecover", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelLightTuner", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelWaxPaint", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelGradientHDSharpen", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelGradientSoften", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelSoftRelief", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelOelbild", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelPlastics", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelPolygonize", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRlumentropy", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRlumrgb", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRlinear", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRloglinear", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRquadriclinear", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRsatlig", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRdetail", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRrgbdetail", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstacklin", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstacklum", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackrgb", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackvar", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackmse", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackmce", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackpyramidmse", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackpyramidmce", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelHDRfocusstackpyramidvar", MarginKind::S0Psf, 50.0},
    {"MP_calcPixelRadialBlur", MarginKind::S0Psf, 200.0},
    {"MP_calcPixelEnhance", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelColorEnhance", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelArtworkEnhance", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelOilpaint", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMmeandiff", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMmeanlog", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMmeanlin", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMmeanexp", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMfattal", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMgradlum", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMconstgradlum", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMsigmoid", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMlummeangrad", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMintense", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMitercontrast", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTMiterbrillance", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelLocalWhitebalance", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelPolfilter", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelReduceFog", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelChannelSmooth", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelImageSmooth", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelVeilingGlare", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelLocalContrast", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelMaskLocalContrast", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelLocalContour", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelColorContrast", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelColorClouds", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelDeNoiseBanding", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelColorSmooth", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelSkySmooth", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelImageBloom", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelFocus", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelTiltShift", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelWarp", MarginKind::S0Psf, 500.0},
    {"MP_calcPixelBlackWhite", MarginKind::S0Psf, 500.0},
};

// An effect listed both here and in kPointsBlocks has its curve block below its points block,
// often by two: Sharpen has 1 and 3, TMfattal 5 and 7, while Sepia has 0 and 3. The two
// GradationLagrange effects are tied to block 0 a second time, because IdentityCurve reads their
// curve straight from p[0]; moving their block means changing that function too.
const BlockRow kCurveBlocks[] = {
    {"MP_calcPixelGradationLagrange", 0},
    {"MP_calcPixelLogGradationLagrange", 0},
    {"MP_calcPixelColorGradation", 0},
    {"MP_calcPixelLogColorGradation", 0},
    {"MP_calcPixelSepia", 0},
    {"MP_calcPixelDeNoiseAverage", 1},
    {"MP_calcPixelDeNoiseMedian", 1},
    {"MP_calcPixelDeNoiseMinMax", 1},
    {"MP_calcPixelSharpen", 1},
    {"MP_calcPixelOriginalBlend", 1},
    {"MP_calcPixelColorTint", 1},
    {"MP_calcPixelColorIntensity", 1},
    {"MP_calcPixelColorVibrance", 1},
    {"MP_calcPixelColorTemperature", 1},
    {"MP_calcPixelDaytime", 1},
    {"MP_calcPixelDeNoiseVariance", 2},
    {"MP_calcPixelDeNoiseHD", 2},
    {"MP_calcPixelDeNoiseUHD", 2},
    {"MP_calcPixelDeNoiseU2HD", 2},
    {"MP_calcPixelDeNoiseLumHD", 2},
    {"MP_calcPixelDeNoiseLumUHD", 2},
    {"MP_calcPixelDeNoiseLumU2HD", 2},
    {"MP_calcPixelDirSharpen", 2},
    {"MP_calcPixelHDSharpen", 2},
    {"MP_calcPixelHDLumSharpen", 2},
    {"MP_calcPixelUHDLumSharpen", 2},
    {"MP_calcPixelU2HDLumSharpen", 2},
    {"MP_calcPixelBleachBypass", 2},
    {"MP_calcPixelLocalContrast", 2},
    {"MP_calcPixelMaskLocalContrast", 2},
    {"MP_calcPixelLocalContour", 2},
    {"MP_calcPixelColorContrast", 2},
    {"MP_calcPixelColorClouds", 2},
    {"MP_calcPixelBalanceChroma", 2},
    {"MP_calcPixelDeNoiseBanding", 2},
    {"MP_calcPixelDeNoiseColor", 2},
    {"MP_calcPixelDeNoiseFlatten", 2},
    {"MP_calcPixelDeNoiseRecover", 2},
    {"MP_calcPixelVeilingGlare", 2},
    {"MP_calcPixelSoftContrast", 2},
    {"MP_calcPixelSoftDetail", 2},
    {"MP_calcPixelSoftContour", 2},
    {"MP_calcPixelSoftRGBContrast", 2},
    {"MP_calcPixelSoftBorderlight", 2},
    {"MP_calcPixelErode", 2},
    {"MP_calcPixelDilate", 2},
    {"MP_calcPixelDoppler", 2},
    {"MP_calcPixelImageSmooth", 2},
    {"MP_calcPixelDirBlur", 2},
    {"MP_calcPixelHorBlur", 2},
    {"MP_calcPixelVerBlur", 2},
    {"MP_calcPixelPencilPaint", 2},
    {"MP_calcPixelColorPencilPaint", 2},
    {"MP_calcPixelEnhance", 3},
    {"MP_calcPixelDeNoiseGapfill", 3},
    {"MP_calcPixelDeNoiseIterative", 3},
    {"MP_calcPixelDeNoiseLumIterHD", 3},
    {"MP_calcPixelBasicTools", 3},
    {"MP_calcPixelLuminanceContrast", 3},
    {"MP_calcPixelHSL", 3},
    {"MP_calcPixelImageBloom", 3},
    {"MP_calcPixelWarp", 3},
    {"MP_calcPixelPsycho", 3},
    {"MP_calcPixelGradientHDSharpen", 4},
    {"MP_calcPixelGradientSoften", 4},
    {"MP_calcPixelTMfattal", 5},
    {"MP_calcPixelTMgradlum", 5},
    {"MP_calcPixelTMconstgradlum", 5},
    {"MP_calcPixelTMmeanlog", 5},
    {"MP_calcPixelTMmeanexp", 5},
    {"MP_calcPixelTMlummeangrad", 5},
    {"MP_calcPixelTMmeanlin", 5},
    {"MP_calcPixelTMsigmoid", 5},
    {"MP_calcPixelTMmeandiff", 5},
    {"MP_calcPixelTMintense", 5},
    {"MP_calcPixelTMitercontrast", 5},
    {"MP_calcPixelTMiterbrillance", 5},
    {"MP_calcPixelRetinex", 5},
    {"MP_calcPixelLumRetinex", 5},
    {"MP_calcPixelLightWindow", 5},
    {"MP_calcPixelStructureLight", 5},
    {"MP_calcPixelStructureDouble", 5},
    {"MP_calcPixelWaveDistort", 5},
    {"MP_calcPixelMaskDeNoiseLumHD", 7},
    {"MP_calcPixelMaskHDLumSharpen", 7},
    {"MP_calcPixelLightBorder", 7},
    {"MP_calcPixelFaultExposure", 7},
    {"MP_calcPixelStructureGlow", 7},
    {"MP_calcPixelStructureLaser", 7},
    {"MP_calcPixelStructureTone", 7},
};

// The block from which an effect's local adjustments are read. For each effect that also has a
// kActivity row, the last slider tested there is the block just before this one: HSL tests slider
// 4 and has its points in block 5, ColorPalette tests 8 and has 9. When an effect gains or loses a
// slider, both tables have to move together. The rows are only roughly sorted by block
// (StructureStone with 7 stands among the sixes), so don't derive a block from a row's position.
const BlockRow kPointsBlocks[] = {
    {"MP_calcPixelMaskRemove", 1},
    {"MP_calcPixelautomaticbwpoint", 1},
    {"MP_calcPixelNegative", 1},
    {"MP_calcPixelDitherFS", 2},
    {"MP_calcPixelHistogramEqualize", 2},
    {"MP_calcPixelGradationLagrange", 2},
    {"MP_calcPixelLogGradationLagrange", 2},
    {"MP_calcPixelWeighedBW", 2},
    {"MP_calcPixelHalfWeighedBW", 2},
    {"MP_calcPixelReduceFog", 2},
    {"MP_calcPixelWhitebalance", 2},
    {"MP_calcPixelC64", 2},
    {"MP_calcPixelYeartime", 2},
    {"MP_calcPixelRedEyes", 2},
    {"MP_calcPixelGaussSmooth", 2},
    {"MP_calcPixelOilpaint", 2},
    {"MP_calcPixelColorSolarize", 2},
    {"MP_calcPixelPosterize", 2},
    {"MP_calcPixelUnderWater", 2},
    {"MP_calcPixel3dshowz", 2},
    {"MP_calcPixelSharpen", 3},
    {"MP_calcPixelDeNoiseAverage", 3},
    {"MP_calcPixelDeNoiseMedian", 3},
    {"MP_calcPixelDeNoiseMinMax", 3},
    {"MP_calcPixelAddFrame", 3},
    {"MP_calcPixelOffset", 3},
    {"MP_calcPixelPointilize", 3},
    {"MP_calcPixelHorMirror", 3},
    {"MP_calcPixelVerMirror", 3},
    {"MP_calcPixelLensCorrection", 3},
    {"MP_calcPixelExposureValue", 3},
    {"MP_calcPixelBalanceShadowLight", 3},
    {"MP_calcPixelmanualbwpoint", 3},
    {"MP_calcPixelDynamicLuminance", 3},
    {"MP_calcPixelDoubleDynamicLuminance", 3},
    {"MP_calcPixelStructureFilmframe", 3},
    {"MP_calcPixelAging", 3},
    {"MP_calcPixelFlags", 3},
    {"MP_calcPixelMotiv", 3},
    {"MP_calcPixelHWMotiv", 3},
    {"MP_calcPixelOriginalBlend", 3},
    {"MP_calcPixelLocalWhitebalance", 3},
    {"MP_calcPixelChromaticAberration", 3},
    {"MP_calcPixelColorIntensity", 3},
    {"MP_calcPixelColorVibrance", 3},
    {"MP_calcPixelColorMix", 3},
    {"MP_calcPixelColorTemperature", 3},
    {"MP_calcPixelColorTint", 3},
    {"MP_calcPixelColorLightShadow", 3},
    {"MP_calcPixelAddReflector", 3},
    {"MP_calcPixelSepia", 3},
    {"MP_calcPixelAutoRGBTransform", 3},
    {"MP_calcPixelDaytime", 3},
    {"MP_calcPixelRadialBlur", 3},
    {"MP_calcPixelArtworkEnhance", 3},
    {"MP_calcPixelSinCity", 3},
    {"MP_calcPixelInvSinCity", 3},
    {"MP_calcPixelPainting", 3},
    {"MP_calcPixel3dsmooth", 3},
    {"MP_calcPixel3dstereo", 3},
    {"MP_calcPixelDeNoiseVariance", 4},
    {"MP_calcPixelSkySmooth", 4},
    {"MP_calcPixelDeNoiseHD", 4},
    {"MP_calcPixelDeNoiseUHD", 4},
    {"MP_calcPixelDeNoiseU2HD", 4},
    {"MP_calcPixelDeNoiseLumHD", 4},
    {"MP_calcPixelDeNoiseLumUHD", 4},
    {"MP_calcPixelDeNoiseLumU2HD", 4},
    {"MP_calcPixelRemoveArtifacts", 4},
    {"MP_calcPixelDirSharpen", 4},
    {"MP_calcPixelHDSharpen", 4},
    {"MP_calcPixelHDLumSharpen", 4},
    {"MP_calcPixelUHDLumSharpen", 4},
    {"MP_calcPixelU2HDLumSharpen", 4},
    {"MP_calcPixelHorizon", 4},
    {"MP_calcPixelDissolve", 4},
    {"MP_calcPixelAirbag", 4},
    {"MP_calcPixelGlasStruct", 4},
    {"MP_calcPixelHighlightProtect", 4},
    {"MP_calcPixelHighlightRecover", 4},
    {"MP_calcPixelLightTuner", 4},
    {"MP_calcPixelColorGradation", 4},
    {"MP_calcPixelLogColorGradation", 4},
    {"MP_calcPixelColorFilter", 4},
    {"MP_calcPixelAddGrain", 4},
    {"MP_calcPixelBleachBypass", 4},
    {"MP_calcPixelVeilingGlare", 4},
    {"MP_calcPixelLocalContrast", 4},
    {"MP_calcPixelLocalContour", 4},
    {"MP_calcPixelBlackWhite", 4},
    {"MP_calcPixelSoftContrast", 4},
    {"MP_calcPixelSoftDetail", 4},
    {"MP_calcPixelSoftContour", 4},
    {"MP_calcPixelSoftRGBContrast", 4},
    {"MP_calcPixelpercentbwpoint", 4},
    {"MP_calcPixelErode", 4},
    {"MP_calcPixelDilate", 4},
    {"MP_calcPixelDoppler", 4},
    {"MP_calcPixelWeighedRGB", 4},
    {"MP_calcPixelGammaColor", 4},
    {"MP_calcPixelColorBalance", 4},
    {"MP_calcPixelColorExchange", 4},
    {"MP_calcPixelHalftone", 4},
    {"MP_calcPixelTiltGamma", 4},
    {"MP_calcPixelPolfilter", 4},
    {"MP_calcPixelPastell", 4},
    {"MP_calcPixelColorContrast", 4},
    {"MP_calcPixelColorClouds", 4},
    {"MP_calcPixelBalanceChroma", 4},
    {"MP_calcPixelDeNoiseBanding", 4},
    {"MP_calcPixelDeNoiseColor", 4},
    {"MP_calcPixelDeNoiseFlatten", 4},
    {"MP_calcPixelDeNoiseRecover", 4},
    {"MP_calcPixelStyleOrton", 4},
    {"MP_calcPixelStyleInfrared", 4},
    {"MP_calcPixelImageSmooth", 4},
    {"MP_calcPixelGaussAura", 4},
    {"MP_calcPixelColorSmooth", 4},
    {"MP_calcPixelFocus", 4},
    {"MP_calcPixelDirBlur", 4},
    {"MP_calcPixelHorBlur", 4},
    {"MP_calcPixelVerBlur", 4},
    {"MP_calcPixelWaxPaint", 4},
    {"MP_calcPixelSoftKirlian", 4},
    {"MP_calcPixelFluidKirlian", 4},
    {"MP_calcPixelPlastics", 4},
    {"MP_calcPixelPencilPaint", 4},
    {"MP_calcPixelColorPencilPaint", 4},
    {"MP_calcPixelBorder", 4},
    {"MP_calcPixelBubble", 4},
    {"MP_calcPixelSnow", 4},
    {"MP_calcPixelFotoMosaik", 4},
    {"MP_calcPixelThemeMosaik", 4},
    {"MP_calcPixel3dfocallength", 4},
    {"MP_calcPixel3ddepthfog", 4},
    {"MP_calcPixelMaskGradient", 5},
    {"MP_calcPixelMaskVignette", 5},
    {"MP_calcPixelMaskSkin", 5},
    {"MP_calcPixelMaskProtectSkin", 5},
    {"MP_calcPixelMaskGrass", 5},
    {"MP_calcPixelEnhance", 5},
    {"MP_calcPixelColorEnhance", 5},
    {"MP_calcPixelDeNoiseGapfill", 5},
    {"MP_calcPixelDeNoiseIterative", 5},
    {"MP_calcPixelDeNoiseLumIterHD", 5},
    {"MP_calcPixelLocalKernelSharpen", 5},
    {"MP_calcPixelRotate", 5},
    {"MP_calcPixelTrapez", 5},
    {"MP_calcPixelPerspective", 5},
    {"MP_calcPixelScissor", 5},
    {"MP_calcPixelStretch", 5},
    {"MP_calcPixelMagnet", 5},
    {"MP_calcPixelTwirl", 5},
    {"MP_calcPixelBasicTools", 5},
    {"MP_calcPixelLightShadow", 5},
    {"MP_calcPixelFractalGrain", 5},
    {"MP_calcPixelFractalHSVGrain", 5},
    {"MP_calcPixelFractalHSLGrain", 5},
    {"MP_calcPixelStructureProjection", 5},
    {"MP_calcPixelStructureVignette", 5},
    {"MP_calcPixelStructureCloth", 5},
    {"MP_calcPixelStructureCrack", 5},
    {"MP_calcPixelStructurePaper", 5},
    {"MP_calcPixelStructureWave", 5},
    {"MP_calcPixelStructurePuzzle", 5},
    {"MP_calcPixelCenterLight", 5},
    {"MP_calcPixelLuminanceContrast", 5},
    {"MP_calcPixelFlattenLuminance", 5},
    {"MP_calcPixelHSL", 5},
    {"MP_calcPixelTiltColor", 5},
    {"MP_calcPixelStyleButtercream", 5},
    {"MP_calcPixelStyleHolga", 5},
    {"MP_calcPixelStyleLomo", 5},
    {"MP_calcPixelStyleVarnik", 5},
    {"MP_calcPixelStyleLithPrint", 5},
    {"MP_calcPixelStyleLowKey", 5},
    {"MP_calcPixelImageBloom", 5},
    {"MP_calcPixelNeonLight", 5},
    {"MP_calcPixelChannelSmooth", 5},
    {"MP_calcPixelWarp", 5},
    {"MP_calcPixelOelbild", 5},
    {"MP_calcPixelTiltShift", 5},
    {"MP_calcPixelReflection", 5},
    {"MP_calcPixelCubify", 5},
    {"MP_calcPixelRain", 5},
    {"MP_calcPixelHatching", 5},
    {"MP_calcPixelPsycho", 5},
    {"MP_calcPixelMaskDetail", 6},
    {"MP_calcPixelMaskNonDetail", 6},
    {"MP_calcPixelMaskLuminance", 6},
    {"MP_calcPixelMaskSaturation", 6},
    {"MP_calcPixelMaskHighlights", 6},
    {"MP_calcPixelMaskMidtones", 6},
    {"MP_calcPixelMaskShadows", 6},
    {"MP_calcPixelMaskChannelR", 6},
    {"MP_calcPixelMaskChannelG", 6},
    {"MP_calcPixelMaskChannelB", 6},
    {"MP_calcPixelMaskGradation", 6},
    {"MP_calcPixelMaskSky", 6},
    {"MP_calcPixelGradientHDSharpen", 6},
    {"MP_calcPixelGradientSoften", 6},
    {"MP_calcPixelChromaticZoom", 6},
    {"MP_calcPixelKaleidoskop", 6},
    {"MP_calcPixelChromaticMove", 6},
    {"MP_calcPixelVignette", 6},
    {"MP_calcPixelStructureStone", 7},
    {"MP_calcPixelStructureMetal", 6},
    {"MP_calcPixelAdjustHSL", 6},
    {"MP_calcPixelStyleIndianSummer", 6},
    {"MP_calcPixelStyleHighKey", 6},
    {"MP_calcPixelLightPaint", 6},
    {"MP_calcPixelComicPaint", 6},
    {"MP_calcPixelStars", 6},
    {"MP_calcPixelMandelbrot", 6},
    {"MP_calcPixelAirBubbles", 6},
    {"MP_calcPixelSoapBubbles", 6},
    {"MP_calcPixelPopart", 6},
    {"MP_calcPixel3dlight", 6},
    {"MP_calcPixel3dsnowcover", 6},
    // The bokeh heads read their local adjustments after the layer block 6.
    {"MP_calcPixelBokehBlur", 7},
    {"MP_calcPixelBokehLight", 7},
    {"MP_calcPixelTMfattal", 7},
    {"MP_calcPixelTMgradlum", 7},
    {"MP_calcPixelTMconstgradlum", 7},
    {"MP_calcPixelTMmeanlog", 7},
    {"MP_calcPixelTMmeanexp", 7},
    {"MP_calcPixelTMlummeangrad", 7},
    {"MP_calcPixelTMmeanlin", 7},
    {"MP_calcPixelTMsigmoid", 7},
    {"MP_calcPixelTMmeandiff", 7},
    {"MP_calcPixelTMintense", 7},
    {"MP_calcPixelTMitercontrast", 7},
    {"MP_calcPixelTMiterbrillance", 7},
    {"MP_calcPixelRetinex", 7},
    {"MP_calcPixelLumRetinex", 7},
    {"MP_calcPixelMaskColor", 7},
    {"MP_calcPixelMaskMinMax", 7},
    {"MP_calcPixelGradientSharpen", 7},
    {"MP_calcPixelBalanceRGBShadowLight", 7},
    {"MP_calcPixelGreyscale", 7},
    {"MP_calcPixelAnalogGrain", 7},
    {"MP_calcPixelAnalogHSVGrain", 7},
    {"MP_calcPixelAnalogHSLGrain", 7},
    {"MP_calcPixelLightWindow", 7},
    {"MP_calcPixelStructureDust", 7},
    {"MP_calcPixelStructureLight", 7},
    {"MP_calcPixelStructureDouble", 7},
    {"MP_calcPixelSigmoidColor", 7},
    {"MP_calcPixelHueShift", 7},
    {"MP_calcPixelHueExpose", 7},
    {"MP_calcPixelManualRGBpoint", 7},
    {"MP_calcPixelStyleCross", 7},
    {"MP_calcPixelSoftRelief", 7},
    {"MP_calcPixelChalkPaint", 7},
    {"MP_calcPixelWaveDistort", 7},
    {"MP_calcPixelTiltFog", 7},
    {"MP_calcPixelMoon", 7},
    {"MP_calcPixelRegenbogen", 7},
    {"MP_calcPixelPolarLight", 7},
    {"MP_calcPixel3dstructure", 7},
    {"MP_calcPixelKernelSharpen", 8},
    {"MP_calcPixelKernelRGBSharpen", 8},
    {"MP_calcPixelColorHarmonic", 8},
    {"MP_calcPixelStructureSpot", 8},
    {"MP_calcPixelSoftBorderlight", 8},
    {"MP_calcPixelToneCalibrate", 8},
    {"MP_calcPixelPaintbrush", 8},
    {"MP_calcPixelAquaPaintbrush", 8},
    {"MP_calcPixelLensFlare", 8},
    {"MP_calcPixelLensGlow", 8},
    {"MP_calcPixelMaskDeNoiseLumHD", 9},
    {"MP_calcPixelPolygonize", 9},
    {"MP_calcPixelMaskHDLumSharpen", 9},
    {"MP_calcPixelAdjustLuminance", 9},
    {"MP_calcPixelMaskLocalContrast", 9},
    {"MP_calcPixelLightBorder", 9},
    {"MP_calcPixelFaultExposure", 9},
    {"MP_calcPixelStructureTone", 9},
    {"MP_calcPixelStructureGlow", 9},
    {"MP_calcPixelStructureLaser", 9},
    {"MP_calcPixelStructureFirework", 9},
    {"MP_calcPixelColorPalette", 9},
    {"MP_calcPixelColorSpectrum", 9},
    {"MP_calcPixelBWcorrection", 9},
    {"MP_calcPixelKirlian", 9},
    {"MP_calcPixelFire", 9},
    {"MP_calcPixelSmoke", 9},
    {"MP_calcPixelFlash", 9},
    {"MP_calcPixelOrnament", 9},
    {"MP_calcPixel3draytrace", 9},
    {"MP_calcPixel3ddof", 9},
    {"MP_calcPixel3drotation", 9},
    {"MP_calcPixelAddMicroStructure", 10},
    {"MP_calcPixelRGBTransform", 10},
};

// Effects for which the margin alone is not enough. Rotate and Twirl have factor 0 in kMargins and
// still stand here, so a caller that cuts the image into parts has to ask for both answers. Order
// is free, since InList stops at the first match.
const char* const kWholeImage[] = {
    "MP_calcPixelRAWGeometry",
    "MP_calcPixelRotate",
    "MP_calcPixelChromaticZoom",
    "MP_calcPixelKaleidoskop",
    "MP_calcPixelTrapez",
    "MP_calcPixelOffset",
    "MP_calcPixelPerspective",
    "MP_calcPixelScissor",
    "MP_calcPixelStretch",
    "MP_calcPixelHorizon",
    "MP_calcPixelPointilize",
    "MP_calcPixelDissolve",
    "MP_calcPixelHorMirror",
    "MP_calcPixelVerMirror",
    "MP_calcPixelTwirl",
    "MP_calcPixelVignette",
    "MP_calcPixelMagnet",
    "MP_calcPixelWarp",
    "MP_calcPixelDirBlur",
    "MP_calcPixelHorBlur",
    "MP_calcPixelVerBlur",
    "MP_calcPixelDirSharpen",
    "MP_calcPixelGradientSharpen",
    "MP_calcPixelKernelSharpen",
    "MP_calcPixelKernelRGBSharpen",
    "MP_calcPixelLocalKernelSharpen",
    "MP_calcPixelAirbag",
    "MP_calcPixelFocus",
    "MP_calcPixelBorder",
    "MP_calcPixelRadialBlur",
    "MP_calcPixelLensCorrection",
    "MP_calcPixelChromaticMove",
    "MP_calcPixelUnderWater",
    "MP_calcPixelWaveDistort",
    "MP_calcPixelCenterLight",
    "MP_calcPixelTiltFog",
    "MP_calcPixelFlash",
    "MP_calcPixelTiltColor",
    "MP_calcPixelTiltGamma",
    "MP_calcPixelTiltShift",
    "MP_calcPixelMandelbrot",
    "MP_calcPixelPopart",
    "MP_calcPixelOelbild",
    "MP_calcPixelPaintbrush",
    "MP_calcPixelAquaPaintbrush",
    "MP_calcPixelChalkPaint",
    "MP_calcPixelKirlian",
    "MP_calcPixelFire",
    "MP_calcPixelSmoke",
    "MP_calcPixelSoftKirlian",
    "MP_calcPixelFluidKirlian",
    "MP_calcPixelGaussSmooth",
    "MP_calcPixelGaussAura",
    "MP_calcPixelFotoMosaik",
    "MP_calcPixelThemeMosaik",
    "MP_calcPixelLightPaint",
};

// The same keys that have a Fixed margin of 1.0 and a name starting with Mask in kMargins.
// MaskDeNoiseLumHD, MaskHDLumSharpen and MaskLocalContrast are left out on purpose of the list's
// answer: asked by their full names they give 0, so a plain test for "Mask" in the name can't
// replace this list.
const char* const kMaskEffects[] = {
    "MP_calcPixelMaskRemove",     "MP_calcPixelMaskDetail",     "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskLuminance",  "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones",   "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR",   "MP_calcPixelMaskChannelG",   "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax",     "MP_calcPixelMaskGradation",  "MP_calcPixelMaskGradient",
    "MP_calcPixelMaskVignette",   "MP_calcPixelMaskSkin",       "MP_calcPixelMaskProtectSkin",
    "MP_calcPixelMaskSky",        "MP_calcPixelMaskGrass",
};

// Wider than the TM prefix: Retinex and LumRetinex count as tone mapping too. These two have no
// row in kWorkFactors and so work with factor 1.0.
const char* const kToneMapping[] = {
    "MP_calcPixelTMmeandiff",     "MP_calcPixelTMmeanlog",      "MP_calcPixelTMmeanlin",
    "MP_calcPixelTMmeanexp",      "MP_calcPixelTMfattal",       "MP_calcPixelTMgradlum",
    "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",      "MP_calcPixelTMlummeangrad",
    "MP_calcPixelTMintense",      "MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance",
    "MP_calcPixelRetinex",        "MP_calcPixelLumRetinex",
};

// DeNoiseRecover is grouped with OriginalBlend here although it has its own S0Psf margin and its
// own blocks in the other tables; this list settles just the one question of
// MP_IsOriginalBlendEffect.
const char* const kOriginalBlend[] = {
    "MP_calcPixelOriginalBlend",
    "MP_calcPixelDeNoiseRecover",
};

const WorkFactorRow kWorkFactors[] = {
    {"MP_calcPixelTMfattal", 0.9f},       {"MP_calcPixelTMgradlum", 0.9f},
    {"MP_calcPixelTMconstgradlum", 0.9f}, {"MP_calcPixelTMmeanlog", 0.9f},
    {"MP_calcPixelTMmeanexp", 0.9f},      {"MP_calcPixelTMlummeangrad", 0.9f},
    {"MP_calcPixelTMmeanlin", 0.9f},      {"MP_calcPixelTMmeandiff", 0.9f},
    {"MP_calcPixelTMitercontrast", 0.9f}, {"MP_calcPixelTMiterbrillance", 0.9f},
    {"MP_calcPixelTMsigmoid", 1.0f},      {"MP_calcPixelTMintense", 1.0f},
};

// Keys whose answer in MP_EffectForceCPU is the stored flag. Each needs a g_forceCPU row named
// "forceCPU_" plus the key, otherwise FlagOfEffect finds nothing and answers 0. The reverse does
// not hold: Sharpen, DeNoiseMedian, ColorIntensity, HDLumSharpen and ReExposePicture have a flag
// row but are not listed, so setting their flags does not change that function's answer.
const char* const kFlaggedForceCPU[] = {
    "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",
    "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig",
};

// Keys that get 0 whatever the flags hold. No key stands both here and in kFlaggedForceCPU; if one
// did, the flag would win, because MP_EffectForceCPU looks there first.
const char* const kMayUseOpenCL[] = {
    "MP_calcPixelPencilPaint",      "MP_calcPixelColorClouds",
    "MP_calcPixelPlastics",         "MP_calcPixelWarp",
    "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
    "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce",
};

// Slider k is the first float of parameter block k.
double S(const Params* p, int k)
{
    // No bounds check: k has to be a valid block of the Params. Widening the stored float to
    // double is exact, so comparisons with a widened float limit behave like single-precision
    // ones.
    return p->p[k][0];
}

// The neutral settings of the sliders, compared on the single-precision values as stored.
bool AtMost(double v, float limit)
{
    // The limit is a float for a reason. A slider stored as 0.001f is about 0.00100000005 as a
    // double; against the double 0.001 it would be too large, against 0.001f it is equal and
    // passes. A NaN slider fails the comparison and so never counts as neutral.
    return v <= static_cast<double>(limit);
}
// The counterpart of AtMost for sliders whose neutral end is the top, such as slider 0 of
// LightShadow and slider 1 of manualbwpoint.
bool AtLeast(double v, float limit)
{
    // The bound is included: a slider stored as 0.999f passes a limit of 0.999f.
    return v >= static_cast<double>(limit);
}
// The slider is at its zero end. There is no lower bound, so a negative value counts as off as
// well; where both sides matter, Near with centre 0 is used, as for SoftRGBContrast.
bool Off(double v)
{
    return AtMost(v, 0.001f);
}
// For sliders that change nothing in the middle of their range. The band is 0.499 to 0.501, both
// ends included, so a small rounding error from a stored or moved slider doesn't make the effect
// active.
bool Centred(double v)
{
    return AtLeast(v, 0.499f) && AtMost(v, 0.501f);
}
// Used where the neutral value isn't one of the fixed ends or the middle, and to compare two
// stored values with each other. It tolerates 0.001 on either side: with centre 0.25, a slider at
// 0.2505 passes and one at 0.252 does not.
bool Near(double v, double centre)
{
    // With a NaN on either side the difference is NaN and the comparison false, so the effect
    // stays active, in line with AtMost and AtLeast.
    return std::fabs(v - centre) <= static_cast<double>(0.001f);
}

// True when the sliders first to last are all centred, which is the neutral state of effects with
// one slider per colour or channel. An empty range, with last below first, gives true.
bool CentredRange(const Params* p, int first, int last)
{
    // Both ends belong to the range: CentredRange(p, 0, 2) tests the three sliders 0, 1 and 2. One
    // slider out of the band settles the answer.
    for (int k = first; k <= last; ++k)
        if (!Centred(S(p, k))) return false;
    return true;
}

// Tells whether the gradation curve in block 0 maps its control points onto themselves. Block 0 is
// read here as a list of coordinates, not as a slider with its value in front.
bool IdentityCurve(const Params* p)
{
    // Six points lie in twelve consecutive floats, point i at 2i and 2i + 1, so the block has to
    // hold at least the floats 0 to 11. A pair 0.40, 0.40 lies on the diagonal; 0.40, 0.45 is 0.05
    // off and makes the curve count as changed.
    for (int i = 0; i < 6; ++i)
        if (!Near(p->p[0][2 * i], p->p[0][2 * i + 1])) return false;
    return true;
}

// One effect's rule for doing nothing. Effects without such a row are treated as active whatever
// their settings.
struct ActivityRow
{
    // The full effect key, matched by prefix as in the other tables.
    const char* key;
    // Returns true when the settings leave the image as it is. A plain function pointer, so the
    // lambdas in the table can't capture anything and have to take all they need from the Params.
    // It is called without a null check, so a row must not leave it out.
    bool (*neutral)(const Params*);
};

// Each test names just the sliders that matter for neutrality, so a slider may be missing from it:
// HSL looks at 0 to 2 and 4 and ignores 3. The neutral position differs by effect: 0 for Sharpen,
// 0.5 for SoftContrast, 0.25 for LocalContrast. When in doubt a rule has to answer false, since a
// wrong true reports an effect as inactive although it would change the picture.
const ActivityRow kActivity[] = {
    {"MP_calcPixelSharpen", [](const Params* p) { return Off(S(p, 0)) && Off(S(p, 2)); }},
    {"MP_calcPixelDeNoiseAverage", [](const Params* p) { return Off(S(p, 0)) && Off(S(p, 2)); }},
    {"MP_calcPixelDeNoiseMedian", [](const Params* p) { return Off(S(p, 0)) && Off(S(p, 2)); }},
    {"MP_calcPixelDeNoiseMinMax", [](const Params* p) { return Off(S(p, 0)) && Off(S(p, 2)); }},
    {"MP_calcPixelAddGrain", [](const Params* p) { return Off(S(p, 0)) && Off(S(p, 3)); }},
    {"MP_calcPixelLightShadow",
     [](const Params* p) {
         // Three kinds of neutral meet here: slider 0 rests at its top end, 1 and 4 at zero, 2 and
         // 3 in the middle. A Params filled with zeros is therefore active for this effect,
         // because slider 0 then misses 0.999.
         return AtLeast(S(p, 0), 0.999f) && Off(S(p, 1)) && Centred(S(p, 2)) && Centred(S(p, 3)) &&
                Off(S(p, 4));
     }},
    {"MP_calcPixelmanualbwpoint",
     [](const Params* p) { return Off(S(p, 0)) && AtLeast(S(p, 1), 0.999f) && Off(S(p, 2)); }},
    {"MP_calcPixelColorTint", [](const Params* p) { return Off(S(p, 0)) && Off(S(p, 2)); }},
    {"MP_calcPixelRedEyes", [](const Params* p) { return Off(S(p, 0)) && Off(S(p, 1)); }},
    {"MP_calcPixelLocalWhitebalance", [](const Params* p) { return Off(S(p, 1)) && Off(S(p, 2)); }},
    {"MP_calcPixelColorBalance", [](const Params* p) { return CentredRange(p, 0, 2) && Off(S(p, 3)); }},
    {"MP_calcPixelColorMix", [](const Params* p) { return S(p, 0) <= 0.0 && Off(S(p, 2)); }},
    {"MP_calcPixelColorPalette", [](const Params* p) { return CentredRange(p, 0, 7) && Off(S(p, 8)); }},
    {"MP_calcPixelColorSpectrum", [](const Params* p) { return CentredRange(p, 0, 7) && Off(S(p, 8)); }},
    {"MP_calcPixelHSL", [](const Params* p) { return CentredRange(p, 0, 2) && Off(S(p, 4)); }},
    {"MP_calcPixelHueShift", [](const Params* p) { return CentredRange(p, 0, 5) && Off(S(p, 6)); }},
    {"MP_calcPixelHueExpose", [](const Params* p) { return CentredRange(p, 0, 5) && Off(S(p, 6)); }},
    {"MP_calcPixelColorLightShadow", [](const Params* p) { return CentredRange(p, 0, 1) && Off(S(p, 2)); }},
    {"MP_calcPixelWhitebalance",
     [](const Params* p)
     {
         // These are three further floats inside block 0, not the sliders 2 to 4, so S() can't
         // fetch them. Slider 0 itself, the first float of the block, plays no part in the test.
         const double r = p->p[0][2], g = p->p[0][3], b = p->p[0][4];
         // Neutral means equal to each other at whatever level, not equal to a fixed value. All
         // three pairs are compared because nearness doesn't carry over: with 0.5000, 0.5008 and
         // 0.5016 the neighbours differ by 0.0008 each and pass, but the outer two differ by
         // 0.0016 and the effect stays active.
         return Near(r, g) && Near(g, b) && Near(r, b) && Off(S(p, 1));
     }},
    {"MP_calcPixelImageBloom", [](const Params* p) { return Off(S(p, 1)) && Off(S(p, 4)); }},
    {"MP_calcPixelRadialBlur",
     [](const Params* p) { return Off(S(p, 0)) && Centred(S(p, 1)) && Off(S(p, 2)); }},
    {"MP_calcPixelBasicTools", [](const Params* p) { return CentredRange(p, 0, 2) && Off(S(p, 4)); }},
    {"MP_calcPixelColorTemperature",
     [](const Params* p) { return Near(S(p, 0), 0.35385185) && Off(S(p, 2)); }},
    {"MP_calcPixelImageSmooth", [](const Params* p) { return Off(S(p, 1)) && Off(S(p, 3)); }},
    {"MP_calcPixelGradationLagrange", [](const Params* p) { return IdentityCurve(p) && Off(S(p, 1)); }},
    {"MP_calcPixelLogGradationLagrange", [](const Params* p) { return IdentityCurve(p) && Off(S(p, 1)); }},
    {"MP_calcPixelBWcorrection",
     [](const Params* p)
     {
         // These eight sliders use a band ten times narrower than Centred, so CentredRange can't
         // stand in for the loop. A value of 0.5005 would still be centred there but counts as a
         // change here.
         for (int k = 0; k <= 7; ++k)
             if (!(AtLeast(S(p, k), 0.4999f) && AtMost(S(p, k), 0.5001f))) return false;
         // Reached only when the eight sliders are centred; slider 8 alone can still keep the
         // effect active.
         return Off(S(p, 8));
     }},
    {"MP_calcPixelSoftContrast", [](const Params* p) { return Near(S(p, 1), 0.5) && Off(S(p, 3)); }},
    {"MP_calcPixelSoftDetail", [](const Params* p) { return Near(S(p, 1), 0.5) && Off(S(p, 3)); }},
    {"MP_calcPixelSoftRGBContrast", [](const Params* p) { return Near(S(p, 1), 0.0) && Off(S(p, 3)); }},
    {"MP_calcPixelLocalContrast", [](const Params* p) { return Near(S(p, 1), 0.25) && Off(S(p, 3)); }},
    {"MP_calcPixelLocalContour", [](const Params* p) { return Near(S(p, 1), 0.5) && Off(S(p, 3)); }},
    {"MP_calcPixelColorContrast", [](const Params* p) { return Near(S(p, 1), 0.25) && Off(S(p, 3)); }},
};

// The answer of the last matching row of a keyed table, or the default.
template <typename Row, size_t N, typename Answer>
auto LastMatch(const Row (&rows)[N], const char* name, Answer answer, decltype(answer(rows[0])) fallback)
{
    // The loop doesn't stop at a match: each further one overwrites the result, so the last row in
    // table order wins. For "MP_calcPixelDeNoise" in kCurveBlocks the value passes through 1 and 2
    // and ends at 3, from DeNoiseLumIterHD. The answer function runs for each matching row, not
    // just for the winner, so it must have no side effects.
    for (const Row& row : rows)
        if (MP_KeyMatches(row.key, name)) fallback = answer(row);
    // Still the caller's default when no row matched. Its type is that of the answer function's
    // result, so a default such as 500 or 1.0f is converted to that type before the search starts.
    return fallback;
}

// Returns 1 when a key of the list begins with the name and 0 otherwise, as int for the public
// functions that pass it straight on. The array size is deduced, so adding a key to a list needs
// no change elsewhere.
template <size_t N> int InList(const char* const (&keys)[N], const char* name)
{
    // Unlike in LastMatch, the first match is enough, because further matches can't change a yes;
    // that is why the order of these lists is free. A shortened name gets 1 as soon as one of the
    // keys it covers is listed.
    for (const char* key : keys)
        if (MP_KeyMatches(key, name)) return 1;
    return 0;
}

// A named value in g_forceCPU, the one table here that is written to at run time. The size of that
// table comes from MP_FORCECPU_FLAG_COUNT, which has to equal the number of rows: too small fails
// to compile, too large leaves rows with a null iniKey that the strcmp calls below would read.
struct ForceCPUFlag
{
    // Has to begin with "forceCPU_", because FlagOfEffect skips that many characters without
    // looking at them. The pointers refer to string literals, so MP_ForceCPUFlagKey can hand them
    // out for the whole run.
    const char* iniKey;
    // Starts at 0 and holds whatever MP_SetForceCPUFlag stored last. It isn't reduced to 0 or 1,
    // as the first row is a counter.
    unsigned int value;
};

// In kernel.ini order: the start counter, then the fourteen flags.
ForceCPUFlag g_forceCPU[MP_FORCECPU_FLAG_COUNT] = {
    {"forceCPU_MP_loaded", 0},
    {"forceCPU_MP_calcPixelReExposePicture", 0},
    {"forceCPU_MP_calcPixelSyntheticExposePicture", 0},
    {"forceCPU_MP_calcPixelColorIntensity", 0},
    {"forceCPU_MP_calcPixelDeNoiseMedian", 0},
    {"forceCPU_MP_calcPixelSharpen", 0},
    {"forceCPU_MP_calcPixelColorSpaceConversion", 0},
    {"forceCPU_MP_calcPixelDeNoiseLumHD", 0},
    {"forceCPU_MP_calcPixelHDLumSharpen", 0},
    {"forceCPU_MP_calcPixelHDRlumentropy", 0},
    {"forceCPU_MP_calcPixelHDRlumrgb", 0},
    {"forceCPU_MP_calcPixelHDRlinear", 0},
    {"forceCPU_MP_calcPixelHDRloglinear", 0},
    {"forceCPU_MP_calcPixelHDRquadriclinear", 0},
    {"forceCPU_MP_calcPixelHDRsatlig", 0},
};

// Finds a flag by its complete ini key, compared exactly and with case, unlike the prefix matching
// of effect names. The pointer leads into g_forceCPU itself, so the setter can write through it.
ForceCPUFlag* FindFlag(const char* iniKey)
{
    // strcmp must not get a null pointer; a missing key is treated like an unknown one.
    if (!iniKey) return nullptr;
    // The loop variable is a reference. With a copy, the returned address would belong to a local
    // that is gone when the function returns.
    for (ForceCPUFlag& f : g_forceCPU)
        if (std::strcmp(f.iniKey, iniKey) == 0) return &f;
    // Both callers test for this, which is why an unknown key reads as 0 and a write to it is
    // dropped.
    return nullptr;
}

// An array, not a pointer, so that sizeof gives the length of the text with its closing zero: 10
// for these nine characters.
constexpr char kForceCPUPrefix[] = "forceCPU_";

// Looks a flag up by the effect key, where FindFlag wants the ini key. MP_EffectForceCPU passes
// complete dispatcher keys, so an exact comparison fits here.
unsigned int FlagOfEffect(const char* key)
{
    // sizeof minus 1 is 9, so the comparison starts behind the prefix:
    // "forceCPU_MP_calcPixelHDRlinear" is compared as "MP_calcPixelHDRlinear". The counter row
    // becomes "MP_loaded", which can't equal an effect key because those begin with
    // "MP_calcPixel".
    for (const ForceCPUFlag& f : g_forceCPU)
        if (std::strcmp(f.iniKey + sizeof(kForceCPUPrefix) - 1, key) == 0) return f.value;
    // No flag of that name, which gives the same answer as a flag that is 0.
    return 0;
}
} // namespace

// Returns 0 when the settings make the effect a no-op and 1 otherwise. HSL with sliders 0 to 2 at
// 0.5 and slider 4 at 0 gives 0; moving slider 1 to 0.6 gives 1. The params are read only once a
// row matches the name, but then they must not be null.
int MP_IsEffectActive(const char* name, const Params* params)
{
    // Active is the default, so an effect that has no rule, or a name that matches nothing, is
    // reported as active.
    int active = 1;
    // Here one neutral row is enough and the order doesn't matter: a shortened name that covers
    // several effects is reported inactive as soon as one of them is neutral, even if the others
    // are not. Ask with full keys to get the answer for a single effect.
    for (const ActivityRow& row : kActivity)
        if (MP_KeyMatches(row.key, name) && row.neutral(params)) active = 0;
    return active;
}

// Margin for an effect at its current settings. RadialBlur with s0 at 0.5 and previewscalingfactor
// at 0.5 works out as 0.5 × 200 × 0.5 = 50 before MP_KernelRadius. Because s0 and the preview
// scale enter the result, it has to be asked for again after either of them changes.
int MP_EffectMargin(const char* name, const Params* params)
{
    // Read before the table is searched, so params must not be null even for effects with a Fixed
    // margin or names without a row.
    const double psf = params->previewscalingfactor;
    // The same value as slider 0 of S(): the first float of block 0. Only the S0 and S0Psf rows
    // use it; for the others its meaning doesn't matter.
    const double s0 = params->p[0][0];
    // The lambda takes psf and s0 by reference, which is fine because LastMatch calls it before
    // this function returns and keeps nothing.
    return LastMatch(
        kMargins, name,
        [&](const MarginRow& row)
        {
            // Starting from the factor settles the Fixed kind already. A kind added to the enum
            // but not to the switch would silently behave like Fixed, without any scaling.
            double v = row.factor;
            switch (row.kind)
            {
            case MarginKind::Fixed:
                break;
            case MarginKind::Psf:
                v = psf * row.factor;
                break;
            // Not scaled by the preview: HDRlinBlurHorVer, the one row of this kind, has factor
            // 1.0, so its first parameter goes into the margin as it stands.
            case MarginKind::S0:
                v = s0 * row.factor;
                break;
            case MarginKind::S0Psf:
                // A first slider of 0 gives 0 whatever the factor. For DeNoiseColor with s0 at 0.6
                // and psf at 0.5 the product is 0.6 × 16.667 × 0.5, about 5.
                v = s0 * row.factor * psf;
                break;
            }
            // An unchecked preset slider must not size the kernel rows past their 500.
            return MP_KernelRadius(static_cast<float>(v));
        },
        500);
}

// Block that holds the effect's curve, or -1 when the effect has none. Test for a negative result
// before using it as an index; 0 is valid, for example for Sepia.
int MP_EffectCurveBlock(const char* name)
{
    // The lambda returns the row's int unchanged, and -1 can't collide with it because no row
    // holds a negative block.
    return LastMatch(
        kCurveBlocks, name, [](const BlockRow& r) { return r.block; }, -1);
}

// Block with the effect's local adjustments, or -1. Of two matching rows the later wins:
// "MP_calcPixelStructureS" meets StructureStone with 7 first and StructureSpot with 8 after it, so
// the answer is 8.
int MP_EffectPointsBlock(const char* name)
{
    return LastMatch(
        kPointsBlocks, name, [](const BlockRow& r) { return r.block; }, -1);
}

// Non-zero when the effect has to run on the CPU. A row named MP_calcPixelSharpen answers 1
// whatever its flag holds, MP_calcPixelWarp answers 0, and MP_calcPixelHDRlinear returns its
// stored flag value unchanged. Since flags are read at each call, a later MP_SetForceCPUFlag takes
// effect at the next question.
unsigned int MP_EffectForceCPU(const char* name)
{
    // Every dispatcher key is a row: nine follow their measured flag, ten may always use a
    // device, the rest always stay on the CPU.
    unsigned int answer = 0;
    // Walks the dispatcher's own table, not a list kept here, so a new effect is covered at once
    // and stays on the CPU until it is added to kFlaggedForceCPU or kMayUseOpenCL.
    for (int row = 0; row < MP_EFFECT_KEY_COUNT; ++row)
    {
        // The row stays inside 0 to MP_EFFECT_KEY_COUNT − 1, the range in which MP_EffectKey
        // doesn't return nullptr.
        const char* key = MP_EffectKey(row);
        // The caller's name is used for this test alone. The lists below are searched with the
        // complete key of the row, so a shortened name is judged effect by effect and the last
        // matching row gives the result.
        if (!MP_KeyMatches(key, name)) continue;
        if (InList(kFlaggedForceCPU, key))
            answer = FlagOfEffect(key);
        else
            answer = InList(kMayUseOpenCL, key) ? 0u : 1u;
    }
    // A name that matches no row leaves the starting 0, which reads like permission to use a
    // device. The 1 for unlisted effects applies only to keys the dispatcher knows, so check the
    // name first if it may be unknown.
    return answer;
}

// Says 1 when the effect can't be worked out from a cut-out of the image with its margin; an
// unknown name gives 0.
int MP_EffectNeedsWholeImage(const char* name)
{
    return InList(kWholeImage, name);
}
// Answers for the effects that select by mask, as opposed to effects that merely have a masked
// variant. An unknown name gives 0.
int MP_IsMaskEffect(const char* name)
{
    return InList(kMaskEffects, name);
}
// Independent of the work factor: an effect can be tone mapping and still have factor 1.0, as
// TMsigmoid and Retinex do.
int MP_IsToneMappingEffect(const char* name)
{
    return InList(kToneMapping, name);
}
// Gives 1 for two effects, OriginalBlend and DeNoiseRecover, and for shortened names that cover
// one of them, such as "MP_calcPixelDeNoise".
int MP_IsOriginalBlendEffect(const char* name)
{
    return InList(kOriginalBlend, name);
}

// Returns 0.9 or 1.0 with the present rows. The default 1.0 is neutral in a product, so a caller
// can multiply by the result without asking whether the effect has a row.
float MP_EffectWorkFactor(const char* name)
{
    return LastMatch(
        kWorkFactors, name, [](const WorkFactorRow& r) { return r.factor; }, 1.0f);
}

// Lets a caller go through the flags by number, for example to read or write them all. Index 0 is
// the start counter, so a loop over the effect flags alone begins at 1.
const char* MP_ForceCPUFlagKey(int index)
{
    // The range is tested before the array is touched, so a negative or too large index gives
    // nullptr, and a loop can also use that as its end.
    return index >= 0 && index < MP_FORCECPU_FLAG_COUNT ? g_forceCPU[index].iniKey : nullptr;
}

// Takes the full ini key with its "forceCPU_" prefix, not the effect key.
unsigned int MP_GetForceCPUFlag(const char* iniKey)
{
    const ForceCPUFlag* f = FindFlag(iniKey);
    // An unknown or null key gives 0 and can't be told apart from a flag that is 0; compare with
    // MP_ForceCPUFlagKey if the difference matters.
    return f ? f->value : 0;
}

// Stores the value for the running program only; nothing here writes it to a file. A key that
// isn't in the table is ignored without a message, so a misspelt key leaves the flags as they
// were.
void MP_SetForceCPUFlag(const char* iniKey, unsigned int value)
{
    if (ForceCPUFlag* f = FindFlag(iniKey)) f->value = value;
}
