#pragma once

#include <QString>

#include <exception>

class QSettings;

// The painter's persisted records and where they are stored in a project's data folder.

// The key of every persisted record: the record id names the settings group (1..6 "Type",
// 7..12 "PaintParam", 13..18 "Mask" for the six mask types, 19 "Image" of a composite image).
struct SSePa_ParamBase
{
    SSePa_ParamBase(int id = 0, int index = -1) : iId(id), iIndex(index) {}

    // "first_second", or "first_second_NN" with the index of at least two digits.
    QString MakeSettingsKey(const QString& first, const QString& second) const;
    // Opens the group of `id` (0: the record's own) with the record's index; false and nothing
    // opened for an id outside 1..19.
    bool BeginSettingsGroup(QSettings& settings, int id = 0) const;

    int iId = 0;
    int iIndex = -1;
    int iReserved = 1;
};

// A composite image buffer's record.
struct SSePa_BufferParam : SSePa_ParamBase
{
    using SSePa_ParamBase::SSePa_ParamBase;
    virtual ~SSePa_BufferParam() = default;

    virtual void Reset();
    // Inside the group the caller opened.
    virtual void SaveData(QSettings& settings) const;
    // version: (major, minor) of the file.
    virtual void LoadData(QSettings& settings, const int* version);

    bool bOccupied = false;
};

// A mask buffer's record. Loading mends outside input: a non-finite intensity takes the default 1,
// the intensity is held to 0..1 and the layer method to the engine's 0..68.
struct SSePa_MaskBufferParam : SSePa_BufferParam
{
    explicit SSePa_MaskBufferParam(int id = 0, int index = -1) : SSePa_BufferParam(id, index) {}

    void Reset() override;
    void SaveData(QSettings& settings) const override;
    // Version 1 files kept the switch, intensity and layer method of standard, composite and texture
    // masks in their "Type" groups: those are read there.
    void LoadData(QSettings& settings, const int* version) override;

    bool bActive = false;
    float fIntensityRel = 1.0f;
    int iLayerFX = 0;
};

// The highest layer method the engine knows.
constexpr int kSePaMaxLayerFX = 68;

// The image part of a composite mask and the texture part of a texture mask. Floats ending in "Rel"
// hold the position of the value inside its range (0 lower end, 1 upper end).
struct SSePa_ImageTextureParam
{
    explicit SSePa_ImageTextureParam(int id = 0, int index = -1);

    // Every relative value to its default and the quality to 0; the rest stays.
    void SetDefaults();
    // Empty path, switches off, size 0, no texture, then the defaults.
    void Clear();
    // Whether any relative value or the quality differs.
    bool DiffersFrom(const SSePa_ImageTextureParam& other) const;
    // In the record's own group: the composite keys for a composite record (id 2), the texture keys
    // for a texture record (id 3).
    void SaveImageTextureParams(QSettings& settings) const;
    // Clears, then reads. Outside input is mended here: a non-finite value takes the field's default,
    // relative values are held to 0..1, the quality to 0..2 and a texture index outside 0..1279
    // becomes -1 (none).
    void LoadImageTextureParams(QSettings& settings, const int* version);

    SSePa_ParamBase key;
    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    int iCOM_OriginalWidth = 0;
    int iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_ContrastRel = 0.5f;
    float fCOM_SaturationRel = 0.5f;
    float fCOM_AspectRel = 0.5f;
    int iTXT_TextureIdx = -1;
    int iTXT_TextureQuality = 0;
    float fTXT_ScaleRel = 0.0f;
    float fTXT_ScaleHRel = 0.5f;
    float fTXT_ScaleVRel = 0.5f;
    float fTXT_OffsetHRel = 0.5f;
    float fTXT_OffsetVRel = 0.5f;
    float fTXT_PerspectiveHRel = 0.5f;
    float fTXT_PerspectiveVRel = 0.5f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ContrastRel = 0.5f;
    float fTXT_GammaRRel = 0.5f;
    float fTXT_GammaGRel = 0.5f;
    float fTXT_GammaBRel = 0.5f;
    float fTXT_ImageStructureRel = 0.2f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.5f;
    float fTXT_ColorSourceRel = 0.5f;
};

// A float read from the painter's ini: the current value when the key is missing, `fallback` when it
// holds a non-finite number, else the stored value; then held to [low, high].
float SePaReadFloat(QSettings& settings, const QString& key, float current, float fallback, float low,
                    float high);
// A float written as a single-precision value.
void SePaWriteFloat(QSettings& settings, const QString& key, float value);

// folder + "/SelectivePainter.ini".
QString MakeSelectivePainterIniPath(const QString& folder);
// "folder/prefixNN.dat" with the index of at least two digits.
QString MakeBufferFileName(const QString& folder, const QString& prefix, unsigned index);

class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Masks are not available"; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Images are not available"; }
};
