#pragma once

// One complete RAW development setting: 101 float values and 2 switches, each a normalised
// position 0..1 addressed by id, and a header that names a stored setting (a camera profile).
// The value block comes first and is handed by value to the development chain.

#include "engine/raw/values.h"

#include <QSettings>
#include <QString>
#include <QVector>

struct SRawModuleData
{
    using EValueFloat = MP_Raw::EValueFloat;
    using EValueBool = MP_Raw::EValueBool;
    using enum MP_Raw::EValueFloat;
    using enum MP_Raw::EValueBool;

    SRawValueBlock block;
    QString strName;
    QString strHash;
    int iType = 0;
    int iVersionMajor = 1;
    int iVersionMinor = 0;

    SRawModuleData() { Reset(); }
    SRawModuleData(const SRawModuleData&) = default;
    SRawModuleData& operator=(const SRawModuleData&) = default;

    void Reset();
    // The field of an id, nullptr for an id that names none.
    float* FloatValue(int id) { return block.Float(id); }
    const float* FloatValue(int id) const { return block.Float(id); }
    std::int32_t* BoolValue(int id) { return block.Bool(id); }
    const std::int32_t* BoolValue(int id) const { return block.Bool(id); }
    // The enumerator name, "___UNKNOWN___" for an id that names none.
    static QString FloatValueName(int id);
    static QString BoolValueName(int id);

    // All 101 values (clamped) within the float tolerance and both switches as truth values; the
    // header and the leading fields do not count.
    bool IsEqual(const SRawModuleData& other) const;
    // The header and every value in use (the active value lists), clamped to 0..1.
    void Store(QSettings& settings) const;
    void WriteToSettings(EValueFloat id, QSettings& settings) const;
    void WriteToSettings(EValueBool id, QSettings& settings) const;
    // Reset, the header, then every value; a value not in use, missing or not a finite number
    // takes the defaults' value. Everything read is clamped to 0..1.
    void Load(const QSettings& settings, const SRawModuleData& defaults);
    void ReadFromSettings(EValueFloat id, const QSettings& settings, const SRawModuleData& defaults);
    void ReadFromSettings(EValueBool id, const QSettings& settings, const SRawModuleData& defaults);
    // The header check of a loaded profile; the first failing test prints its line.
    bool IsValid(const QString& expectedHash, int expectedType) const;
};
static_assert(offsetof(SRawModuleData, block) == 0);

// The module's content lists: which controls, values and groups exist and which are in use. The
// controls panel fills them; a list never holds an entry twice.
struct SRawModuleContent
{
    QVector<int> availableItems;
    QVector<int> activeItems;
    QVector<int> availableFloatValues;
    QVector<int> activeFloatValues;
    QVector<int> availableBoolValues;
    QVector<int> activeBoolValues;
    QVector<int> availableGroups;
    QVector<int> activeGroups;
};
SRawModuleContent& RawModuleContent();
// Appends the entry unless the list holds it (searched from the end).
void RawContentAdd(QVector<int>& list, int entry);
// The eight list sizes on the console.
void CRawModuleContentManagement();
