/*
 * Turns picked colours into the source range and destination of a layer, and keeps centre and
 * edges of that range in step. A picked colour goes through ColourToHSV into SetSource, which
 * derives the edges from the half widths and then takes the centres back from the edges. Values
 * are clamped or wrapped as they are stored, so later steps can rely on fractions.
 */
#include "tools/colourmodule/colorlayerdata.h"

#include "engine/core/math.h"
#include "helper/helpers.h"

#include <cstdio>

namespace
{
float Clamp01(float x)
{
    return ClampToRange(x, 0.0f, 1.0f);
}

// Into [0, 1), with 1 itself becoming 0.
float Wrap01(float x)
{
    return WrapToRange(x, 0.0f, 1.0f, true);
}
} // namespace

void ColourToHSV(const QColor& colour, float* h, float* s, float* v)
{
    const QColor rgb = colour.toRgb();
    MP_RGBToHSV(static_cast<float>(rgb.redF()), static_cast<float>(rgb.greenF()),
                static_cast<float>(rgb.blueF()), h, s, v);
}

QColor HSVToColour(float h, float s, float v)
{
    float r, g, b;
    MP_HSVToRGB(Clamp01(h), Clamp01(s), Clamp01(v), &r, &g, &b);
    // The channels are clamped again because fromRgbF expects 0..1 and the conversion may
    // overshoot by rounding.
    return QColor::fromRgbF(Clamp01(r), Clamp01(g), Clamp01(b));
}

void SColorLayerData::SetSource(float hue, float saturation, float value, float hueDown, float hueUp,
                                float satDown, float satUp)
{
    srcHue = Clamp01(hue);
    srcSat = Clamp01(saturation);
    srcVal = Clamp01(value);
    // Hue edges wrap instead of stopping: hue 0.02 with 0.05 each way gives 0.97 to 0.07.
    hueFrom = Clamp01(Wrap01(srcHue - hueDown));
    hueTo = Clamp01(Wrap01(srcHue + hueUp));
    satFrom = ClampToRange(srcSat - satDown, 0.1f, 1.0f);
    satTo = ClampToRange(srcSat + satUp, 0.1f, 1.0f);
    // Must come last, as it reads all four edges. Saturation 0.95 with 0.2 each way is cut to
    // 0.75..1.0, so the stored centre becomes 0.875, not the picked 0.95.
    UpdateCentres();
}

void SColorLayerData::SetSourceFromColour(const QColor& colour, const QPointF& position)
{
    float h, s, v;
    ColourToHSV(colour, &h, &s, &v);
    SetSource(h, s, v, 0.05f, 0.05f, 0.2f, 0.2f);
    srcPos = position;
}

void SColorLayerData::SetDestinationFromColour(const QColor& colour, const QPointF& position)
{
    float h, s, v;
    ColourToHSV(colour, &h, &s, &v);
    // The picked brightness is dropped; dstVal keeps its earlier setting.
    dstHue = Clamp01(h);
    dstSat = Clamp01(s);
    dstPos = position;
}

void SColorLayerData::UpdateCentres()
{
    // A range through red needs the extra turn: 0.97 and 0.07 give 1.02, wrapped to 0.02. A plain
    // mean would be 0.52, on the opposite side of the wheel.
    srcHue = hueTo >= hueFrom ? (hueFrom + hueTo) * 0.5f : Wrap01((hueFrom + hueTo + 1.0f) * 0.5f);
    srcSat = (satFrom + satTo) * 0.5f;
}

void SColorLayerData::SetSrcResetValues()
{
    srcHueReset = Clamp01(srcHue);
    srcSatReset = Clamp01(srcSat);
    srcValReset = Clamp01(srcVal);
    std::printf("ColorModule::CColorLayer::SetSrcResetValues()\n");
}

void SColorLayerData::SetDstResetValues()
{
    dstHueReset = Clamp01(dstHue);
    dstSatReset = Clamp01(dstSat);
    dstValReset = Clamp01(dstVal);
    std::printf("ColorModule::CColorLayer::SetDstResetValues()\n");
}

void SColorLayerData::CopySourceToDestination()
{
    dstHue = Clamp01(srcHue);
    dstSat = Clamp01(srcSat);
    dstVal = Clamp01(srcVal);
}

SColorLayerData::SHalfWidths SColorLayerData::HalfWidths() const
{
    SHalfWidths w;
    // An edge past red is lifted by one turn before subtracting: centre 0.98 and end 0.03 give
    // 1.03 - 0.98 = 0.05.
    w.hueUp = Wrap01((hueTo + (hueTo < srcHue ? 1.0f : 0.0f)) - srcHue);
    w.hueDown = Wrap01((srcHue + (srcHue < hueFrom ? 1.0f : 0.0f)) - hueFrom);
    w.satUp = Clamp01(satTo - srcSat);
    w.satDown = Clamp01(srcSat - satFrom);
    return w;
}

void SColorLayerData::ResetSettings()
{
    // Copied field by field so that the active flag, the mask display and the pick positions
    // survive.
    const SColorLayerData d;
    invert = d.invert;
    srcHue = d.srcHue;
    hueFrom = d.hueFrom;
    hueTo = d.hueTo;
    srcHueReset = d.srcHueReset;
    srcSat = d.srcSat;
    satFrom = d.satFrom;
    satTo = d.satTo;
    srcSatReset = d.srcSatReset;
    srcVal = d.srcVal;
    srcValReset = d.srcValReset;
    softness = d.softness;
    dstHue = d.dstHue;
    dstHueReset = d.dstHueReset;
    dstSat = d.dstSat;
    dstSatReset = d.dstSatReset;
    dstVal = d.dstVal;
    dstValReset = d.dstValReset;
    dstSatContrast = d.dstSatContrast;
    dstValContrast = d.dstValContrast;
}

bool SColorLayerData::SettingsEqual(const SColorLayerData& a, const SColorLayerData& b)
{
    // Covers the same fields as ResetSettings, compared exactly without a tolerance.
    return a.invert == b.invert && a.srcHue == b.srcHue && a.hueFrom == b.hueFrom && a.hueTo == b.hueTo &&
           a.srcHueReset == b.srcHueReset && a.srcSat == b.srcSat && a.satFrom == b.satFrom &&
           a.satTo == b.satTo && a.srcSatReset == b.srcSatReset && a.srcVal == b.srcVal &&
           a.srcValReset == b.srcValReset && a.softness == b.softness && a.dstHue == b.dstHue &&
           a.dstHueReset == b.dstHueReset && a.dstSat == b.dstSat && a.dstSatReset == b.dstSatReset &&
           a.dstVal == b.dstVal && a.dstValReset == b.dstValReset && a.dstSatContrast == b.dstSatContrast &&
           a.dstValContrast == b.dstValContrast;
}
