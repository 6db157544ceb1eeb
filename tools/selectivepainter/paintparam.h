#pragma once

#include "helper/imagebuffers.h"
#include "tools/selectivepainter/params.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class QSettings;

// One set of brush values, each relative value 0..1.
struct SSePa_PaintValues
{
    SSePa_PaintValues() = default;
    SSePa_PaintValues(float size, float opacity, float edgeDetect, float softness, float tolerance);

    static SSePa_PaintValues StandardDefaults();
    static SSePa_PaintValues RedEyesDefaults();
    static SSePa_PaintValues BeautyDefaults();
    static SSePa_PaintValues CompositeDefaults();

    bool m_bRayCastEnabled = false;
    bool m_bPickLuminanceEnabled = false;
    float m_fBrushSizeRel = 0.0f;
    float m_fOpacityRel = 0.0f;
    float m_fEdgeDetectRel = 0.0f;
    float m_fSoftnessRel = 0.0f;
    float m_fToleranceRel = 0.0f;
};

// The side of the engine's square brush buffer.
constexpr int kSePaBrushSide = 1414;

// The effective brush of a mask.
struct SSePa_BrushSettings
{
    int iPickSource = 1;     // 1 colour, 2 luminance
    int iBrushShapeMode = 2; // 1 rays, 2 fill
    int iBrushSize = 2;      // pixels
    float fBrushSizeRel = 0.0f;
    float fOpacity = 0.0f;
    float fEdgeDetect = 0.0f;
    float fSoftness = 0.0f;
    float fTolerance = 0.0f;
};

// The brush record of one mask: its values, the ranges that turn them into working values, and the
// values a reset returns to.
class CSePa_PaintParam
{
public:
    CSePa_PaintParam(int id = 0, int index = -1,
                     const SSePa_PaintValues& defaults = SSePa_PaintValues::StandardDefaults());

    void Reset();
    // Brush sizes 2..RoundToInt(scale x 1414) (2 when that is 1 or less, at most 1414), the four
    // ranges 0..1; the record is then saved with the project.
    void SetRanges(float scale);
    void SetBrushSizeRel(float value);
    SSePa_BrushSettings GetBrushSettings() const;
    // The seven brush keys inside the caller's group. Loading mends outside input: a non-finite value
    // takes the default set's value, every value is held to 0..1.
    void Save(QSettings& settings) const;
    void Load(QSettings& settings);

    // Whether the record is saved with the project: once the window sized the brushes, or when the
    // project it came from held its values.
    bool IsToBeSaved() const { return m_bRangesSet || m_bLoaded; }

    SSePa_ParamBase m_Key;
    bool m_bRangesSet = false;
    bool m_bLoaded = false;
    int m_iMinBrushSize = 2;
    int m_iMaxBrushSize = 2;
    float m_fOpacityLower = 0.0f, m_fOpacityUpper = 1.0f;
    float m_fEdgeDetectLower = 0.0f, m_fEdgeDetectUpper = 1.0f;
    float m_fSoftnessLower = 0.0f, m_fSoftnessUpper = 1.0f;
    float m_fToleranceLower = 0.0f, m_fToleranceUpper = 1.0f;
    SSePa_PaintValues m_Values;
    SSePa_PaintValues m_Defaults;
};

// The painter's prepared brush.
struct SSePa_BrushStamp
{
    void Clear();
    void Set(const QPoint& viewPosition, const QPoint& imagePosition, int size, float sizeRel,
             const QImage& image);
    bool IsValid() const;

    int iSize = 0;
    float fSizeRel = 0.0f;
    QPoint viewPos{-1, -1};
    QPoint imagePos{-1, -1};
    QImage image;
    bool bValid = false;
};

// What a thumbnail shows: an image view, or a texture slot with its marks.
struct SSePa_ThumbnailContent
{
    SSePa_ThumbnailContent() = default;
    explicit SSePa_ThumbnailContent(const SImageView16& view);
    SSePa_ThumbnailContent(int textureIdx, bool marked, bool userTexture);

    bool bMarked = false;
    bool bUserTexture = false;
    int iTextureIdx = -1;
    SImageView16 view;
};

// A hidden, translucent holder with an empty vertical layout, for controls nested into a panel.
class CNestedControlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CNestedControlWidget(QWidget* parent = nullptr);
};
