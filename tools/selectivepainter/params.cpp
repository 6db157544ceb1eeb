/*
 * Stores the painter's mask, image and texture records in an ini file and reads them back with
 * limits applied. A record's id and index choose its settings group; the buffer records work
 * inside a group their caller opened, while the image and texture record opens and closes its own.
 * Two tables list the relative floats, and the same rows drive defaults, comparison, saving and
 * loading. Loaded floats pass through SePaReadFloat, which keeps non-finite stored numbers out of
 * the records.
 */
#include "tools/selectivepainter/params.h"

#include "helper/inifile.h"
#include "tools/selectivepainter/maskdescription.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace
{

using Param = SSePa_ImageTextureParam;

// A relative float of the record: its key, its member and the range and default of the value.
struct FloatField
{
    const char* key;
    // A member pointer lets one loop reach the field in whichever record it is applied to.
    float Param::*member;
    float lower, upper, value;

    // Turns the default into its position in the range: 1.0 in 0.5..1.5 gives 0.5, and 0.4 in 0..2
    // gives 0.2. An empty or reversed range gives 0 instead of a division by zero.
    float DefaultRel() const
    {
        if (!(upper > lower)) return 0.0f;
        return std::clamp((value - lower) / (upper - lower), 0.0f, 1.0f);
    }
};

// A new row is at once part of defaults, comparison, save and load. The key strings are what saved
// projects contain, so changing one makes the values stored under the old key unreachable.
const FloatField kCompositeFloats[] = {
    {"fCOM_ZoomRel", &Param::fCOM_ZoomRel, 0.5f, 1.5f, 1.0f},
    {"fCOM_ScrollHRel", &Param::fCOM_ScrollHRel, -1.0f, 1.0f, 0.0f},
    {"fCOM_ScrollVRel", &Param::fCOM_ScrollVRel, -1.0f, 1.0f, 0.0f},
    {"fCOM_LuminanceRel", &Param::fCOM_LuminanceRel, 0.1f, 1.9f, 1.0f},
    {"fCOM_ContrastRel", &Param::fCOM_ContrastRel, 0.0f, 1.0f, 0.5f},
    {"fCOM_SaturationRel", &Param::fCOM_SaturationRel, 0.0f, 1.0f, 0.5f},
    {"fCOM_AspectRel", &Param::fCOM_AspectRel, 0.1f, 1.9f, 1.0f},
};

// The bounds and default here are working values, while the record and the ini hold positions
// 0..1. Changing a bound therefore changes the default position, not the numbers already saved.
const FloatField kTextureFloats[] = {
    {"fTXT_ScaleRel", &Param::fTXT_ScaleRel, 1.0f, 20.0f, 1.0f},
    {"fTXT_ScaleHRel", &Param::fTXT_ScaleHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_ScaleVRel", &Param::fTXT_ScaleVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_OffsetHRel", &Param::fTXT_OffsetHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_OffsetVRel", &Param::fTXT_OffsetVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_PerspectiveHRel", &Param::fTXT_PerspectiveHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_PerspectiveVRel", &Param::fTXT_PerspectiveVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_SpecularityRel", &Param::fTXT_SpecularityRel, 1.0f, 256.0f, 1.0f},
    {"fTXT_LuminanceRel", &Param::fTXT_LuminanceRel, 0.0f, 2.0f, 1.0f},
    {"fTXT_ContrastRel", &Param::fTXT_ContrastRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_GammaRRel", &Param::fTXT_GammaRRel, 0.0f, 1.0f, 0.5f},
    {"fTXT_GammaGRel", &Param::fTXT_GammaGRel, 0.0f, 1.0f, 0.5f},
    {"fTXT_GammaBRel", &Param::fTXT_GammaBRel, 0.0f, 1.0f, 0.5f},
    {"fTXT_ImageStructureRel", &Param::fTXT_ImageStructureRel, 0.0f, 2.0f, 0.4f},
    {"fTXT_DistortHRel", &Param::fTXT_DistortHRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_DistortVRel", &Param::fTXT_DistortVRel, -1.0f, 1.0f, 0.0f},
    {"fTXT_ColorSourceRel", &Param::fTXT_ColorSourceRel, 0.0f, 1.0f, 0.5f},
};

// Hands the field's present value over as the default, and its type T also decides what the stored
// value is converted to.
template <typename T> T Read(QSettings& settings, const char* key, T current)
{
    return IniValue(settings, QString::fromLatin1(key), QVariant::fromValue(current)).template value<T>();
}

// Group names of the record ids 1..19, empty outside.
QString GroupKind(int id)
{
    if (id >= 1 && id <= 6) return QStringLiteral("Type");
    if (id >= 7 && id <= 12) return QStringLiteral("PaintParam");
    if (id >= 13 && id <= 18) return QStringLiteral("Mask");
    if (id == 19) return QStringLiteral("Image");
    return QString();
}

} // namespace

QString SSePa_ParamBase::MakeSettingsKey(const QString& first, const QString& second) const
{
    // Index -1 marks a record without a number, so its key has no suffix. Otherwise index 5 ends
    // the key in "_05" and index 123 in "_123".
    if (iIndex == -1) return QStringLiteral("%1_%2").arg(first, second);
    return QStringLiteral("%1_%2_%3")
        .arg(first, second)
        .arg(static_cast<unsigned>(iIndex), 2, 10, QLatin1Char('0'));
}

// After true the caller owes one endGroup; after false it must not call it, as that would close a
// group opened further out.
bool SSePa_ParamBase::BeginSettingsGroup(QSettings& settings, int id) const
{
    const int use = id == 0 ? iId : id;
    const QString kind = GroupKind(use);
    if (kind.isEmpty()) return false;
    // Ids six apart share a mask type: 2, 8 and 14 all give (id - 1) % 6 = 1. Id 19 would wrap
    // round to 0, so the composite type is named for it explicitly.
    const QString type = use == 19 ? CSePa_MaskDescription::sTypeName(CSePa_MaskDescription::eComposite)
                                   : CSePa_MaskDescription::sTypeName((use - 1) % 6);
    settings.beginGroup(MakeSettingsKey(kind, type));
    return true;
}

void SSePa_BufferParam::Reset()
{
    bOccupied = false;
}

void SSePa_BufferParam::SaveData(QSettings& settings) const
{
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(QSettings& settings, const int*)
{
    bOccupied = Read(settings, "bOccupied", bOccupied);
}

void SSePa_MaskBufferParam::Reset()
{
    SSePa_BufferParam::Reset();
    bActive = false;
    fIntensityRel = 1.0f;
    iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings& settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings.setValue(QStringLiteral("bActive"), bActive);
    SePaWriteFloat(settings, QStringLiteral("fIntensityRel"), fIntensityRel);
    settings.setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings& settings, const int* version)
{
    SSePa_BufferParam::LoadData(settings, version);
    // Ids 13..15 are the first three mask types. A null version pointer means no conversion, and
    // bOccupied has already been read because it stays in the mask's own group.
    const bool convert = version && version[0] == 1 && iId >= 13 && iId <= 15;
    if (convert)
    {
        SePaLog(QStringLiteral(
            "SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x..."));
        // QSettings groups nest, so the caller's group has to be closed before the other is
        // opened. Subtracting 12 leads to the "Type" group of the same mask type, 14 to 2 for
        // instance, with the index unchanged.
        settings.endGroup();
        BeginSettingsGroup(settings, iId - 12);
    }
    bActive = Read(settings, "bActive", bActive);
    fIntensityRel = SePaReadFloat(settings, QStringLiteral("fIntensityRel"), fIntensityRel, 1.0f, 0.0f, 1.0f);
    // Held to the nearest valid method: a stored 90 becomes 68 and -3 becomes 0.
    iLayerFX = std::clamp(Read(settings, "iLayerFX", iLayerFX), 0, kSePaMaxLayerFX);
    if (convert)
    {
        // The caller closes the group it opened.
        settings.endGroup();
        BeginSettingsGroup(settings);
    }
}

// Clear runs last, so the table defaults replace the initial values given in the class.
SSePa_ImageTextureParam::SSePa_ImageTextureParam(int id, int index) : key(id, index)
{
    Clear();
}

void SSePa_ImageTextureParam::SetDefaults()
{
    for (const FloatField& f : kCompositeFloats)
        this->*f.member = f.DefaultRel();
    for (const FloatField& f : kTextureFloats)
        this->*f.member = f.DefaultRel();
    iTXT_TextureQuality = 0;
}

void SSePa_ImageTextureParam::Clear()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetDefaults();
}

// Floats are compared exactly, so the smallest change counts. The image path, switches, original
// size and texture index are not looked at.
bool SSePa_ImageTextureParam::DiffersFrom(const SSePa_ImageTextureParam& other) const
{
    for (const FloatField& f : kCompositeFloats)
        if (this->*f.member != other.*f.member) return true;
    for (const FloatField& f : kTextureFloats)
        if (this->*f.member != other.*f.member) return true;
    return iTXT_TextureQuality != other.iTXT_TextureQuality;
}

void SSePa_ImageTextureParam::SaveImageTextureParams(QSettings& settings) const
{
    // Returning here also skips the endGroup below, which would have no group to match.
    if (!key.BeginSettingsGroup(settings)) return;
    // A record of another valid id opens and closes its group without writing a key.
    if (key.iId == CSePa_MaskDescription::eComposite + 1)
    {
        settings.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        for (const FloatField& f : kCompositeFloats)
            SePaWriteFloat(settings, QString::fromLatin1(f.key), this->*f.member);
    }
    else if (key.iId == CSePa_MaskDescription::eTexture + 1)
    {
        settings.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        settings.setValue(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality);
        for (const FloatField& f : kTextureFloats)
            SePaWriteFloat(settings, QString::fromLatin1(f.key), this->*f.member);
    }
    settings.endGroup();
}

void SSePa_ImageTextureParam::LoadImageTextureParams(QSettings& settings, const int*)
{
    // Comes before the group is opened, so a record with an invalid id still ends up at its
    // defaults. It also makes the current values passed to the reads below the defaults, so
    // nothing survives from an earlier load.
    Clear();
    if (!key.BeginSettingsGroup(settings)) return;
    if (key.iId == CSePa_MaskDescription::eComposite + 1)
    {
        strCOM_ImagePath = Read(settings, "strCOM_ImagePath", strCOM_ImagePath);
        bCOM_Tiling = Read(settings, "bCOM_Tiling", bCOM_Tiling);
        bCOM_AutoAspect = Read(settings, "bCOM_AutoAspect", bCOM_AutoAspect);
        iCOM_OriginalWidth = std::max(0, Read(settings, "iCOM_OriginalWidth", iCOM_OriginalWidth));
        iCOM_OriginalHeight = std::max(0, Read(settings, "iCOM_OriginalHeight", iCOM_OriginalHeight));
        for (const FloatField& f : kCompositeFloats)
            this->*f.member = SePaReadFloat(settings, QString::fromLatin1(f.key), this->*f.member,
                                            f.DefaultRel(), 0.0f, 1.0f);
    }
    else if (key.iId == CSePa_MaskDescription::eTexture + 1)
    {
        const int index = Read(settings, "iTXT_TextureIdx", iTXT_TextureIdx);
        // An index out of range becomes "none" instead of being clamped, since a clamped index
        // would select a different texture.
        iTXT_TextureIdx = index >= 0 && index <= 1279 ? index : -1;
        // The engine's kernels for 0..4 exist, yet the painter offers 0..2.
        iTXT_TextureQuality = std::clamp(Read(settings, "iTXT_TextureQuality", iTXT_TextureQuality), 0, 2);
        for (const FloatField& f : kTextureFloats)
            this->*f.member = SePaReadFloat(settings, QString::fromLatin1(f.key), this->*f.member,
                                            f.DefaultRel(), 0.0f, 1.0f);
    }
    settings.endGroup();
}

float SePaReadFloat(QSettings& settings, const QString& key, float current, float fallback, float low,
                    float high)
{
    // A missing key returns the current value as it is, without applying the limits.
    if (!settings.contains(key)) return current;
    float value = fallback;
    if (IniContains(settings, key))
    {
        bool ok = false;
        const float read = settings.value(key).toFloat(&ok);
        // Text that is no number and NaN or infinity leave the fallback in place. The test has to
        // precede the clamp, which would let NaN through; a finite 1.7 with limits 0..1 becomes 1.
        if (ok && std::isfinite(read)) value = read;
    }
    return std::clamp(value, low, high);
}

void SePaWriteFloat(QSettings& settings, const QString& key, float value)
{
    settings.setValue(key, QVariant::fromValue(value));
}

QString MakeSelectivePainterIniPath(const QString& folder)
{
    return folder + QStringLiteral("/SelectivePainter.ini");
}

// Index 7 with prefix "A" gives "folder/A07.dat"; an index of 100 or more keeps all its digits.
QString MakeBufferFileName(const QString& folder, const QString& prefix, unsigned index)
{
    return QStringLiteral("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QLatin1Char('0'));
}
