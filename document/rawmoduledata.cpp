/*
 * Moves a RAW development setting between memory and a QSettings store, and compares and checks
 * such settings. Store and Load walk the ids from 0 up to the two counts and address each value as
 * "Param/" plus its enumerator name. The shared content lists decide which ids take part, so they
 * have to be filled before either runs: an id not listed is skipped on writing and takes the
 * caller's default on reading. IsValid is a separate step that a caller runs after Load.
 */
#include "document/rawmoduledata.h"

#include "helper/inifile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The macro list is expanded into strings, and the position in this table is the id. The names
// double as settings keys, so renaming a value makes entries stored under the old name
// unreachable.
const char* const kFloatNames[MP_Raw::kFloatCount] = {
#define MP_RAW_NAME(name) #name,
    MP_RAW_FLOAT_VALUES(MP_RAW_NAME)
#undef MP_RAW_NAME
};

const QString kUnknown = QStringLiteral("___UNKNOWN___");

// NaN compares false with both limits, so clamping does not bring it into range; the float reader
// therefore tests for finite values first.
float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

bool Holds(const QVector<int>& list, int entry)
{
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if (*it == entry) return true;
    return false;
}

QString ParamKey(const QString& name)
{
    return QStringLiteral("Param/") + name;
}

void SkipLine(const QString& name)
{
    std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", qPrintable(name));
}
} // namespace

void SRawModuleData::Reset()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    block = SRawValueBlock{};
}

QString SRawModuleData::FloatValueName(int id)
{
    return id >= 0 && id < MP_Raw::kFloatCount ? QString::fromLatin1(kFloatNames[id]) : kUnknown;
}

QString SRawModuleData::BoolValueName(int id)
{
    // These names are listed by hand, unlike the float names. A further switch needs its own case,
    // or its key becomes Param/___UNKNOWN___.
    switch (id)
    {
    case eDISTORTION_AUTOFIT:
        return QStringLiteral("eDISTORTION_AUTOFIT");
    case ePANORAMA_MODE:
        return QStringLiteral("ePANORAMA_MODE");
    default:
        return kUnknown;
    }
}

bool SRawModuleData::IsEqual(const SRawModuleData& other) const
{
    // Both sides are clamped before comparing, so 1.2 equals 1.0. Values 0.000001 apart count as
    // equal, values 0.00001 apart do not.
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        if (std::fabs(Clamp01(*FloatValue(id)) - Clamp01(*other.FloatValue(id))) >= 1.1920929e-6f)
            return false;
    // Compared as truth values: 1 and 5 are the same setting.
    for (int id = 0; id < MP_Raw::kBoolCount; ++id)
        if ((*BoolValue(id) != 0) != (*other.BoolValue(id) != 0)) return false;
    return true;
}

void SRawModuleData::Store(QSettings& settings) const
{
    settings.setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
    settings.setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
    settings.setValue(QStringLiteral("Header/strName"), strName);
    settings.setValue(QStringLiteral("Header/strHash"), strHash);
    settings.setValue(QStringLiteral("Header/iType"), iType);
    std::printf("SRawModuleData::Store() -> File: %s\n", qPrintable(settings.fileName()));
    // A skipped value leaves the store untouched, so an entry written there earlier under its key
    // stays.
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        WriteToSettings(static_cast<EValueFloat>(id), settings);
    for (int id = 0; id < MP_Raw::kBoolCount; ++id)
        WriteToSettings(static_cast<EValueBool>(id), settings);
}

void SRawModuleData::WriteToSettings(EValueFloat id, QSettings& settings) const
{
    const float* value = FloatValue(id);
    if (!value) return;
    if (!Holds(RawModuleContent().activeFloatValues, id))
    {
        SkipLine(FloatValueName(id));
        return;
    }
    settings.setValue(ParamKey(FloatValueName(id)), Clamp01(*value));
}

void SRawModuleData::WriteToSettings(EValueBool id, QSettings& settings) const
{
    const std::int32_t* value = BoolValue(id);
    if (!value) return;
    if (!Holds(RawModuleContent().activeBoolValues, id))
    {
        SkipLine(BoolValueName(id));
        return;
    }
    settings.setValue(ParamKey(BoolValueName(id)), *value != 0);
}

void SRawModuleData::Load(const QSettings& settings, const SRawModuleData& defaults)
{
    // This wipes the object before the defaults are read, so the defaults must be a different
    // object.
    Reset();
    // A missing major version reads as 0, not as the 1 that Reset sets, so IsValid turns down a
    // profile without one.
    iVersionMajor = IniValue(settings, QStringLiteral("Header/iVersionMajor"), 0).toInt();
    iVersionMinor = IniValue(settings, QStringLiteral("Header/iVersionMinor"), 0).toInt();
    strName = IniValue(settings, QStringLiteral("Header/strName"), QString()).toString();
    strHash = IniValue(settings, QStringLiteral("Header/strHash"), QString()).toString();
    iType = IniValue(settings, QStringLiteral("Header/iType"), 0).toInt();
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        ReadFromSettings(static_cast<EValueFloat>(id), settings, defaults);
    for (int id = 0; id < MP_Raw::kBoolCount; ++id)
        ReadFromSettings(static_cast<EValueBool>(id), settings, defaults);
}

void SRawModuleData::ReadFromSettings(EValueFloat id, const QSettings& settings,
                                      const SRawModuleData& defaults)
{
    float* value = FloatValue(id);
    if (!value) return;
    const float d = Clamp01(defaults.block.Value(id));
    float read = d;
    if (Holds(RawModuleContent().activeFloatValues, id))
    {
        // A value that is no number ("abc") reads as 0 through toFloat; only a finite one is taken.
        bool ok = false;
        const float v = IniValue(settings, ParamKey(FloatValueName(id)), d).toFloat(&ok);
        // The finite test is needed beside ok because the text "inf" converts successfully; it
        // takes the default instead of being clamped to 1. A plain "1.7" is accepted and ends as
        // 1.
        read = ok && std::isfinite(v) ? v : d;
    }
    *value = Clamp01(read);
}

void SRawModuleData::ReadFromSettings(EValueBool id, const QSettings& settings,
                                      const SRawModuleData& defaults)
{
    std::int32_t* value = BoolValue(id);
    if (!value) return;
    const bool d = defaults.block.Switch(id);
    bool read = d;
    if (Holds(RawModuleContent().activeBoolValues, id))
        read = IniValue(settings, ParamKey(BoolValueName(id)), d).toBool();
    *value = read ? 1 : 0;
}

bool SRawModuleData::IsValid(const QString& expectedHash, int expectedType) const
{
    // The tests run from name and hash over type to version, and only the first failure is
    // reported. Any major version from 1 upwards passes; the minor version is not tested.
    if (strName.isEmpty() || strHash.isEmpty())
    {
        std::printf("strName isn't valid: %s\n", qPrintable(strName));
        return false;
    }
    if (iType != expectedType)
    {
        std::printf("iType isn't valid: %d - Expected: %d\n", iType, expectedType);
        return false;
    }
    if (strHash != expectedHash)
    {
        std::printf("strHash isn't valid: %s\n", qPrintable(strHash));
        return false;
    }
    if (iVersionMajor < 1)
    {
        std::printf("iVersionMajor isn't valid: %d\n", iVersionMajor);
        return false;
    }
    return true;
}

SRawModuleContent& RawModuleContent()
{
    // Created on the first call, so it is ready whichever source file asks for it first.
    static SRawModuleContent content;
    return content;
}

void RawContentAdd(QVector<int>& list, int entry)
{
    if (!Holds(list, entry)) list.append(entry);
}

void CRawModuleContentManagement()
{
    const SRawModuleContent& c = RawModuleContent();
    // The available lists are measured against fixed totals and the active lists against the
    // available ones: 40 active of 101 float values print as 40/101.
    const auto line = [](const char* label, qsizetype count, qsizetype reference)
    {
        std::printf("CRawModuleContentManagement() -> %s: %lld/%lld\n", label, static_cast<long long>(count),
                    static_cast<long long>(reference));
    };
    line("Available items", c.availableItems.size(), 106);
    line("Active items", c.activeItems.size(), c.availableItems.size());
    line("Available float-values", c.availableFloatValues.size(), 101);
    line("Active float-values", c.activeFloatValues.size(), c.availableFloatValues.size());
    line("Available bool-values", c.availableBoolValues.size(), 2);
    line("Active bool-values", c.activeBoolValues.size(), c.availableBoolValues.size());
    line("Available groups", c.availableGroups.size(), 11);
    line("Active groups", c.activeGroups.size(), c.availableGroups.size());
    std::fflush(stdout);
}
