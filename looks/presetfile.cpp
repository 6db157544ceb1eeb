/*
 * Reads and writes a look preset as an INI file, turning operators and their parameter entries
 * into numbered groups and back. LoadPreset walks the groups in order through a view that ignores
 * case; SavePreset starts from an empty file and writes the same layout. EncodeValue and
 * DecodeValue are a pair and must be changed together, because a value read from a file has to be
 * stored as the same number again. LoadPresetFrom and SavePresetTo borrow m_sFilePath for one call
 * and put it back afterwards.
 */
#include "looks/lookassistants.h"
#include "looks/postprocessing.h"
#include "looks/presetfileview.h"

#include "helper/inifile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{

QString OperatorGroupName(int index)
{
    return QString::asprintf("Operator_%06i", index);
}

// Digits beyond the third decimal are cut off, not rounded. Negative numbers wrap: -0.5 becomes
// -500 and is stored as 4294966796.
std::uint32_t EncodeValue(float value)
{
    double product = std::trunc(static_cast<double>(value) * 1000.0);
    if (!std::isfinite(product)) product = 0.0;
    // The bounds cover the signed and the unsigned 32-bit range together, so the cast to 64 bits
    // is defined for huge values too.
    product = std::clamp(product, -2147483648.0, 4294967295.0);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(product) & 0xFFFFFFFF);
}

// A stored value is value × 1000 as a 32-bit number; negative values are its two's complement, so
// the number is read back signed. A text that is no number reads as 0. The nearest float to a
// thousandth often lies just below it, and the truncating writer would then store one less on every
// save of an unchanged preset: the value read is the float closest to the thousandth that the writer
// stores as the same number again.
float DecodeValue(const QString& text)
{
    bool ok = false;
    const std::uint32_t stored = text.trimmed().toUInt(&ok);
    std::int32_t number = static_cast<std::int32_t>(stored);
    // A text with a minus sign fails the unsigned parse and is tried again as a signed number, so
    // -500 and 4294966796 both read as -0.5.
    if (!ok)
    {
        number = text.trimmed().toInt(&ok);
        if (!ok) return 0.0f;
    }
    // Beyond ±16384 a float no longer holds every thousandth, and such a number would come back as
    // another on every save: it is clamped once here, to a value that then saves as itself.
    constexpr std::int32_t kLargestStored = 16384000;
    number = std::clamp(number, -kLargestStored, kLargestStored);
    float value = static_cast<float>(static_cast<double>(number) * 0.001);
    const float away =
        number < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    // The steps go away from zero because the writer cuts towards zero. A stored 700 first gives
    // 0.69999999, which would be written as 699; one step up gives 0.70000005, which is written as
    // 700.
    for (int step = 0; step < 4 && EncodeValue(value) != static_cast<std::uint32_t>(number); ++step)
        value = std::nextafter(value, away);
    return value;
}

} // namespace

bool CPostProcessing::LoadPreset()
{
    const PresetFileView file(m_sFilePath);
    bool result = true;

    // When appending, the header fields and the operators already present stay, and the loaded
    // operators are added behind them.
    if (!m_bAppendOnLoad)
    {
        m_vOperators.clear();
        m_uiTimeStamp = static_cast<std::uint32_t>(file.Value(QStringLiteral("TimeStamp")).toLongLong());
        m_sDisplayName = file.String(QStringLiteral("DisplayName"));
        m_sCategory = file.String(QStringLiteral("Category"));
        if (file.Contains(QStringLiteral("SearchTag")))
        {
            m_sSearchTag = file.String(QStringLiteral("SearchTag"));
            m_sSearchTagText =
                QCoreApplication::translate("PPPresetCategory", m_sSearchTag.toUtf8().constData());
        }
        else
        {
            m_sSearchTag.clear();
            m_sSearchTagText.clear();
        }
    }

    const QStringList groups = file.ChildGroups(QString());
    for (int i = 0; i < groups.size(); ++i)
    {
        const QString group = OperatorGroupName(i);
        // ChildGroups sorts by text, and the zero padding makes that the numeric order. Reading
        // ends at the first name that does not fit: with the groups 000000 and 000002, index 1
        // expects 000001, and the second operator is not read.
        if (groups[i] != group.toLower()) break;

        SPostProcessingOperator op;
        op.Kernel = file.String(group + QStringLiteral("/Kernel"));
        // Without assistants there is nothing to check a kernel against, and it is accepted. An
        // unknown kernel costs its operator and turns the result false, while the operators after
        // it still load.
        if (HasLookAssistants() && !LookAssistants().hasKernel(op.Kernel))
        {
            std::printf("%s - Missing Effect: %s\n", m_sFilePath.toLatin1().constData(),
                        op.Kernel.toLatin1().constData());
            result = false;
            continue;
        }
        // The fixed seed keeps Qt's per-process hash seed out of the id. Operators with the same
        // kernel get the same id.
        op.uiId = static_cast<std::uint32_t>(qHash(op.Kernel, 0));
        op.eType = file.Int(group + QStringLiteral("/eType"));
        op.bActive = file.Bool(group + QStringLiteral("/bActive"));
        op.iprecalcSmooth = file.Int(group + QStringLiteral("/iprecalcSmooth"));
        op.bReadBWPoint = file.Bool(group + QStringLiteral("/bReadBWPoint"));
        op.bCalcBW = file.Bool(group + QStringLiteral("/bCalcBW"));
        op.bCalcGradation = file.Bool(group + QStringLiteral("/bCalcGradation"));

        bool geometrySeen = false;
        const QStringList entries = file.ChildGroups(group);
        for (int j = 0; j < entries.size(); ++j)
        {
            const QString entryName = GetParameterGroupName(j);
            if (entryName.isEmpty() || entries[j] != entryName.toLower()) break;
            const QString entryPath = group + QLatin1Char('/') + entryName;
            SPostProcessingParameter entry;
            entry.eType = file.Int(entryPath + QStringLiteral("/eType"));
            const int kept = PP_ParameterValueCount(entry.eType);
            if (kept == 0) continue;
            if (entry.eType == eGEO) geometrySeen = true;
            // The size from the file is held to what the kind uses: a slider claiming 300 values
            // reads one, and a negative size reads none. This also keeps k inside pfValues.
            const int n = std::clamp(file.Int(entryPath + QStringLiteral("/pfValues/size")), 0, kept);
            for (int k = 0; k < n; ++k)
            {
                // QSettings numbers array elements from 1. The writer leaves zeros out, so an
                // absent element means 0, which the fresh entry already holds.
                const QString valuePath = entryPath + QStringLiteral("/pfValues/%1/uiValue").arg(k + 1);
                if (file.Contains(valuePath)) entry.pfValues[k] = DecodeValue(file.String(valuePath));
            }
            op.Parameters.append(entry);
        }
        if (!geometrySeen)
        {
            std::printf("%s - added missing eGEO Param\n", op.Kernel.toLatin1().constData());
            // Its values stay zero, and it goes behind the entries that were read, so their
            // indices do not move.
            SPostProcessingParameter geometry;
            geometry.eType = eGEO;
            op.Parameters.append(geometry);
        }
        m_vOperators.append(op);
    }
    return result;
}

void CPostProcessing::LoadPresetFrom(const QString& path)
{
    // LoadPreset takes both its path and the append mode from members, so they are set just around
    // the call.
    const QString kept = m_sFilePath;
    m_sFilePath = path;
    m_bAppendOnLoad = true;
    LoadPreset();
    m_bAppendOnLoad = false;
    m_sFilePath = kept;
}

bool CPostProcessing::SavePreset(bool asUser)
{
    CIniFile ini(m_sFilePath, CIniFile::Start::Empty);
    QSettings& file = ini.Settings();

    // Saving a preset of another category as a user preset writes the current time and the new
    // category to the file and leaves the members alone. One already in the user category keeps
    // its time stamp.
    if (asUser && m_sCategory != QLatin1String("user"))
    {
        file.setValue(QStringLiteral("TimeStamp"),
                      static_cast<uint>(QDateTime::currentSecsSinceEpoch() & 0xFFFFFFFF));
        file.setValue(QStringLiteral("Category"), QStringLiteral("user"));
    }
    else
    {
        file.setValue(QStringLiteral("TimeStamp"), static_cast<uint>(m_uiTimeStamp));
        file.setValue(QStringLiteral("Category"), m_sCategory);
    }
    file.setValue(QStringLiteral("DisplayName"), m_sDisplayName);
    file.setValue(QStringLiteral("SearchTag"), m_sSearchTag);
    file.setValue(QStringLiteral("VersionMajor"), 1);
    file.setValue(QStringLiteral("VersionMinor"), 14);
    file.setValue(QStringLiteral("VersionBuild"), 3534);
    file.setValue(QStringLiteral("VersionFamily"), 7);

    for (int i = 0; i < m_vOperators.size(); ++i)
    {
        const SPostProcessingOperator& op = m_vOperators[i];
        file.beginGroup(OperatorGroupName(i));
        file.setValue(QStringLiteral("Kernel"), op.Kernel);
        file.setValue(QStringLiteral("eType"), op.eType);
        file.setValue(QStringLiteral("bActive"), op.bActive);
        file.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
        file.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
        file.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
        file.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
        const int entries = qMin(static_cast<int>(op.Parameters.size()), 16);
        for (int j = 0; j < entries; ++j)
        {
            const SPostProcessingParameter& entry = op.Parameters[j];
            file.beginGroup(GetParameterGroupName(j));
            file.setValue(QStringLiteral("eType"), entry.eType);
            // Trailing zeros are not stored: the values 0.5, 0, 0.2 followed by zeros give n = 3,
            // with elements 1 and 3 written. All zeros give an array of size 0.
            int n = PP_PARAMETER_VALUES;
            while (n > 0 && entry.pfValues[n - 1] == 0.0f)
                --n;
            file.beginWriteArray(QStringLiteral("pfValues"), n);
            for (int k = 0; k < n; ++k)
            {
                if (entry.pfValues[k] == 0.0f) continue;
                file.setArrayIndex(k);
                file.setValue(QStringLiteral("uiValue"), static_cast<uint>(EncodeValue(entry.pfValues[k])));
            }
            file.endArray();
            file.endGroup();
        }
        file.endGroup();
    }
    return ini.Commit();
}

bool CPostProcessing::SavePresetTo(const QString& path, bool asUser)
{
    // The preset goes on pointing at its own file, whether or not the save succeeds.
    const QString kept = m_sFilePath;
    m_sFilePath = path;
    const bool saved = SavePreset(asUser);
    m_sFilePath = kept;
    return saved;
}

// The presets dock shows a factory preset's "DisplayName" translated in the context "PPPreset";
// the factory presets in data/settings are named here so that the catalogues keep their texts.
[[maybe_unused]] static const char* const kFactoryPresetNames[] = {
    QT_TRANSLATE_NOOP("PPPreset", "Bleichbad-Umgehung"),
    QT_TRANSLATE_NOOP("PPPreset", "Rote Akzente"),
    QT_TRANSLATE_NOOP("PPPreset", "Lichtrelief"),
};
