/*
 * Holds brush settings as relative values from 0 to 1 and turns them into the working numbers a
 * stroke uses. SetRanges supplies the limits, GetBrushSettings interpolates between them, and Save
 * and Load carry only the relative values and the two switches, so stored settings don't depend on
 * the current brush range. The brush stamp, thumbnail content and nested widget are small helpers
 * beside this.
 */
#include "tools/selectivepainter/paintparam.h"

#include "helper/helpers.h"
#include "helper/inifile.h"
#include "tools/selectivepainter/maskdescription.h"

#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// Maps a relative value into a range: 0.2 to 0.6 at 0.5 gives 0.4. Needs lower <= upper, as
// std::clamp does.
float Working(float lower, float upper, float rel)
{
    return std::clamp(lower + (upper - lower) * rel, lower, upper);
}

// Save and Load both walk this table, so a new float needs an entry here to be stored. The keys
// are the stored names; renaming one loses values already saved under it.
const struct
{
    const char* key;
    float SSePa_PaintValues::*member;
} kFloats[] = {
    {"m_fBrushSizeRel", &SSePa_PaintValues::m_fBrushSizeRel},
    {"m_fOpacityRel", &SSePa_PaintValues::m_fOpacityRel},
    {"m_fEdgeDetectRel", &SSePa_PaintValues::m_fEdgeDetectRel},
    {"m_fSoftnessRel", &SSePa_PaintValues::m_fSoftnessRel},
    {"m_fToleranceRel", &SSePa_PaintValues::m_fToleranceRel},
};
} // namespace

SSePa_PaintValues::SSePa_PaintValues(float size, float opacity, float edgeDetect, float softness,
                                     float tolerance)
    : m_fBrushSizeRel(Clamp01(size)), m_fOpacityRel(Clamp01(opacity)), m_fEdgeDetectRel(Clamp01(edgeDetect)),
      m_fSoftnessRel(Clamp01(softness)), m_fToleranceRel(Clamp01(tolerance))
{
}

// The braces follow the constructor's order: size, opacity, edge detection, softness, tolerance.
SSePa_PaintValues SSePa_PaintValues::StandardDefaults()
{
    return {0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f};
}

SSePa_PaintValues SSePa_PaintValues::RedEyesDefaults()
{
    return {0.1415152f, 0.75f, 0.0f, 0.5f, 0.505f};
}

SSePa_PaintValues SSePa_PaintValues::BeautyDefaults()
{
    return {0.7475758f, 0.5f, 0.65f, 1.0f, 0.5f};
}

SSePa_PaintValues SSePa_PaintValues::CompositeDefaults()
{
    return {1.0f, 1.0f, 0.5f, 0.75f, 0.5f};
}

CSePa_PaintParam::CSePa_PaintParam(int id, int index, const SSePa_PaintValues& defaults)
    : m_Key(id, index), m_Values(defaults), m_Defaults(defaults)
{
}

// Also drops the ranges, so until SetRanges runs again the brush size is 2 whatever its relative
// value.
void CSePa_PaintParam::Reset()
{
    m_bRangesSet = false;
    m_bLoaded = false;
    m_iMinBrushSize = m_iMaxBrushSize = 2;
    m_fOpacityLower = m_fEdgeDetectLower = m_fSoftnessLower = m_fToleranceLower = 0.0f;
    m_fOpacityUpper = m_fEdgeDetectUpper = m_fSoftnessUpper = m_fToleranceUpper = 1.0f;
    m_Values = m_Defaults;
}

void CSePa_PaintParam::SetRanges(float scale)
{
    m_iMinBrushSize = 2;
    const int maximum = RoundToInt(scale * static_cast<float>(kSePaBrushSide));
    // Keeps the maximum from falling below the minimum of 2, even for a zero or negative scale,
    // and caps it at the full brush side.
    m_iMaxBrushSize = maximum <= 1 ? 2 : std::min(maximum, kSePaBrushSide);
    m_fOpacityLower = m_fEdgeDetectLower = m_fSoftnessLower = m_fToleranceLower = 0.0f;
    m_fOpacityUpper = m_fEdgeDetectUpper = m_fSoftnessUpper = m_fToleranceUpper = 1.0f;
    m_bRangesSet = true;
}

void CSePa_PaintParam::SetBrushSizeRel(float value)
{
    // Logs the value as passed in, before clamping.
    SePaLog(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(value));
    m_Values.m_fBrushSizeRel = Clamp01(value);
}

SSePa_BrushSettings CSePa_PaintParam::GetBrushSettings() const
{
    SSePa_BrushSettings s;
    s.iPickSource = m_Values.m_bPickLuminanceEnabled ? 2 : 1;
    s.iBrushShapeMode = m_Values.m_bRayCastEnabled ? 1 : 2;
    s.iBrushSize = LerpIntClamped(m_iMinBrushSize, m_iMaxBrushSize, m_Values.m_fBrushSizeRel);
    // Relative to the full brush side, not to the allowed range: with a scale of 0.5 and the
    // slider at 1, the size is half the side and this is about 0.5.
    s.fBrushSizeRel = Clamp01(static_cast<float>(s.iBrushSize) / static_cast<float>(kSePaBrushSide));
    s.fOpacity = Working(m_fOpacityLower, m_fOpacityUpper, m_Values.m_fOpacityRel);
    s.fEdgeDetect = Working(m_fEdgeDetectLower, m_fEdgeDetectUpper, m_Values.m_fEdgeDetectRel);
    s.fSoftness = Working(m_fSoftnessLower, m_fSoftnessUpper, m_Values.m_fSoftnessRel);
    s.fTolerance = Working(m_fToleranceLower, m_fToleranceUpper, m_Values.m_fToleranceRel);
    return s;
}

void CSePa_PaintParam::Save(QSettings& settings) const
{
    settings.setValue(QStringLiteral("m_bRayCastEnabled"), m_Values.m_bRayCastEnabled);
    settings.setValue(QStringLiteral("m_bPickLuminanceEnabled"), m_Values.m_bPickLuminanceEnabled);
    for (const auto& f : kFloats)
        SePaWriteFloat(settings, QString::fromLatin1(f.key), m_Values.*f.member);
}

// Reads from the group currently open in the settings; childKeys sees only that group's direct
// keys.
void CSePa_PaintParam::Load(QSettings& settings)
{
    // Values found in a project are the user's: they are saved again even before the window sized the
    // brushes.
    if (!settings.childKeys().isEmpty()) m_bLoaded = true;
    m_Values.m_bRayCastEnabled =
        IniValue(settings, QStringLiteral("m_bRayCastEnabled"), m_Values.m_bRayCastEnabled).toBool();
    m_Values.m_bPickLuminanceEnabled =
        IniValue(settings, QStringLiteral("m_bPickLuminanceEnabled"), m_Values.m_bPickLuminanceEnabled)
            .toBool();
    for (const auto& f : kFloats)
        m_Values.*f.member = SePaReadFloat(settings, QString::fromLatin1(f.key), m_Values.*f.member,
                                           m_Defaults.*f.member, 0.0f, 1.0f);
}

void SSePa_BrushStamp::Clear()
{
    iSize = 0;
    fSizeRel = 0.0f;
    viewPos = QPoint(-1, -1);
    imagePos = QPoint(-1, -1);
    image = QImage();
    bValid = false;
}

// Marks the stamp valid without checking the arguments; IsValid does that on each query.
void SSePa_BrushStamp::Set(const QPoint& viewPosition, const QPoint& imagePosition, int size, float sizeRel,
                           const QImage& stampImage)
{
    viewPos = viewPosition;
    imagePos = imagePosition;
    iSize = size;
    fSizeRel = sizeRel;
    image = stampImage;
    bValid = true;
}

// A set stamp still counts as invalid with a negative position, such as the -1 that Clear leaves,
// a zero size or a null image.
bool SSePa_BrushStamp::IsValid() const
{
    return bValid && iSize > 0 && fSizeRel > 0.0f && IsPointAtLeast(viewPos, QPoint(0, 0)) &&
           IsPointAtLeast(imagePos, QPoint(0, 0)) && !image.isNull();
}

SSePa_ThumbnailContent::SSePa_ThumbnailContent(const SImageView16& imageView)
{
    if (imageView.IsValid()) view = imageView;
}

SSePa_ThumbnailContent::SSePa_ThumbnailContent(int textureIdx, bool marked, bool userTexture)
{
    // A negative index leaves the flags at their defaults too, not just the index.
    if (textureIdx < 0) return;
    iTextureIdx = textureIdx;
    bMarked = marked;
    bUserTexture = userTexture;
}

CNestedControlWidget::CNestedControlWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setLayout(new QVBoxLayout);
    // An explicitly hidden child stays hidden when its parent is shown, so this widget needs its
    // own show call.
    hide();
}
