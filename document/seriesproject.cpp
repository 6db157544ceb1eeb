#include "document/seriesproject.h"

#include "document/datafiles.h"
#include "document/exposure.h"
#include "document/imagefile.h"
#include "document/rawmoduledata.h"
#include "engine/core/settings.h"
#include "helper/inifile.h"
#include "services/progress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <QVariantMap>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace
{
SSeriesProjectProgress g_progress;

// Qt 4 and this program write typed values; hand-edited files hold plain decimals. Both convert.
qint64 ReadInt(QSettings* s, const QString& key, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 v = IniValue(*s, key).toLongLong(&ok);
    return ok ? v : fallback;
}

float ReadFloat(QSettings* s, const QString& key)
{
    // "nan" and "inf" count as missing: they would reach the engine's scaling and the weights.
    bool ok = false;
    const float v = IniValue(*s, key).toFloat(&ok);
    return ok ? v : 0.0f;
}

bool ReadBool(QSettings* s, const QString& key)
{
    return s->value(key, false).toBool();
}

QString ExposureKey(int index, const char* name)
{
    return QString::asprintf("Exposure%04i/", index) + QLatin1String(name);
}

// Sizes from a project file are outside input: the preview no larger than the full image, and the
// full image one that a photo has here (the working limit, its buffers within the memory).
ProjectRefusal CheckSizes(qint64 w, qint64 h, qint64 pw, qint64 ph)
{
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0 || pw > w || ph > h) return ProjectRefusal::Damaged;
    if (w > 32767 || h > 32767 || w * h > kMaxWorkingPixels) return ProjectRefusal::TooLarge;
    // The full and preview pictures with their correction maps, 8 bytes a pixel each.
    if (!ImageFitsInMemory(std::uint64_t(w), std::uint64_t(h), 2 * 8 * 8)) return ProjectRefusal::TooLarge;
    return ProjectRefusal::None;
}

void PrintRule(const char* title)
{
    std::printf("_____________________________________________________________\n%s\n", title);
}
} // namespace

void SetSeriesProjectProgress(const SSeriesProjectProgress& sink)
{
    g_progress = sink;
}

void SeriesProgressText(int step, const QString& text, int type)
{
    if (g_progress.text)
        g_progress.text(step, text, type);
    else
        SetProgressText(step, text, type);
}

void SeriesProgressTitle(const QString& text)
{
    if (g_progress.title)
        g_progress.title(text);
    else
        SetProgressWindowTitle(text);
}

void SeriesProgressMessage(int step, const QString& text, int type, float fraction)
{
    if (g_progress.message)
        g_progress.message(step, text, type, fraction);
    else
        SendProgressMessage(step, text, type, fraction);
}

QString SeriesImageFile(const QString& dataFolder, int index, int set)
{
    return dataFolder + QDir::separator() +
           QString::asprintf(set == 1 ? "CMap%04iB.dat" : "CMap%04i.dat", index);
}

QString SeriesMapFile(const QString& dataFolder, int index, int set)
{
    return dataFolder + QDir::separator() +
           QString::asprintf(set == 1 ? "MWMap%04iB.dat" : "MWMap%04i.dat", index);
}

QString SeriesUndevelopedFile(const QString& dataFolder, int index, int set)
{
    return dataFolder + QDir::separator() +
           QString::asprintf(set == 1 ? "UMap%04iB.dat" : "UMap%04i.dat", index);
}

namespace
{
constexpr std::uint32_t kImageBytesPerPixel = 6;
constexpr std::uint32_t kMapBytesPerPixel = 2;

// The fingerprint of an exposure's data files as the project keys record it; empty when a file
// is missing or incomplete.
QString DataCheck(const QString& dataFolder, int set, std::uint64_t pixels, bool synthetic)
{
    QByteArray digest;
    if (!synthetic)
    {
        const QByteArray image =
            DataFileDigest(std::uint32_t(pixels * kImageBytesPerPixel), SeriesImageFile(dataFolder, 0, set));
        if (image.isEmpty()) return QString();
        digest += image;
    }
    const QByteArray map =
        DataFileDigest(std::uint32_t(pixels * kMapBytesPerPixel), SeriesMapFile(dataFolder, 0, set));
    if (map.isEmpty()) return QString();
    return QString::fromLatin1((digest + map).toHex());
}

// The fingerprint of the kept undeveloped picture's data file; empty when it is missing or incomplete.
QString UndevelopedCheck(const QString& dataFolder, int set, std::uint64_t pixels)
{
    return QString::fromLatin1(
        DataFileDigest(std::uint32_t(pixels * kImageBytesPerPixel), SeriesUndevelopedFile(dataFolder, 0, set))
            .toHex());
}

QString DevelopmentKey(int id, bool isSwitch)
{
    return ExposureKey(0, "RawDevelopment/") +
           (isSwitch ? SRawModuleData::BoolValueName(id) : SRawModuleData::FloatValueName(id));
}

// Every value with the digits that give the same float back: the next development starts from
// exactly these settings.
void WriteDevelopment(QSettings* settings, const SRawValueBlock& values)
{
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        settings->setValue(DevelopmentKey(id, false), QString::number(double(values.Value(id)), 'g', 9));
    for (int id = 0; id < MP_Raw::kBoolCount; ++id)
        settings->setValue(DevelopmentKey(id, true), values.Switch(id) ? 1 : 0);
}

// False unless every value is there, a number within 0..1 (the switches 0 or 1).
bool ReadDevelopment(QSettings* settings, SRawValueBlock& values)
{
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
    {
        bool ok = false;
        const float v = IniValue(*settings, DevelopmentKey(id, false)).toFloat(&ok);
        if (!ok || !(v >= 0.0f && v <= 1.0f)) return false;
        *values.Float(id) = v;
    }
    for (int id = 0; id < MP_Raw::kBoolCount; ++id)
    {
        bool ok = false;
        const qint64 v = IniValue(*settings, DevelopmentKey(id, true)).toLongLong(&ok);
        if (!ok || (v != 0 && v != 1)) return false;
        *values.Bool(id) = std::int32_t(v);
    }
    return true;
}

bool HasDevelopmentKeys(QSettings* settings)
{
    settings->beginGroup(ExposureKey(0, "RawDevelopment"));
    const bool any = !settings->childKeys().isEmpty();
    settings->endGroup();
    return any;
}

void RemoveDevelopmentKeys(QSettings* settings)
{
    settings->remove(ExposureKey(0, "RawDevelopment"));
    settings->remove(ExposureKey(0, "UndevelopedCheck"));
}

// The data file set the project file on disk names: the settings' key when they hold it (they were
// read from that file), else the set written last.
int SetInUse(QSettings* settings, const QString& dataFolder)
{
    if (settings->contains(ExposureKey(0, "DataSet")))
        return ReadInt(settings, ExposureKey(0, "DataSet")) == 1 ? 1 : 0;
    const QFileInfo first(SeriesMapFile(dataFolder, 0, 0)), second(SeriesMapFile(dataFolder, 0, 1));
    if (!first.exists() && !second.exists()) return 1; // a new project starts with the first set
    if (!second.exists()) return 0;
    if (!first.exists()) return 1;
    return second.lastModified() > first.lastModified() ? 1 : 0;
}

bool IsSeriesKey(const QString& key)
{
    return key.startsWith(QLatin1String("ExposureSeries/")) || key.startsWith(QLatin1String("Exposure0000/"));
}

QVariantMap SeriesKeys(QSettings* settings)
{
    QVariantMap keys;
    for (const QString& key : settings->allKeys())
        if (IsSeriesKey(key)) keys.insert(key, settings->value(key));
    return keys;
}

// After a failed save the settings name the previous, untouched data again.
void RestoreSeriesKeys(QSettings* settings, const QVariantMap& keys)
{
    for (const QString& key : settings->allKeys())
        if (IsSeriesKey(key) && !keys.contains(key)) settings->remove(key);
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
        settings->setValue(it.key(), it.value());
}

std::uint64_t PixelsOf(const CExposure& exposure)
{
    return std::uint64_t(std::max(0, exposure.m_iWidth)) * std::uint64_t(std::max(0, exposure.m_iHeight));
}

// One RGB48 picture of the exposure's size through the filters `flags`; 0 on success.
int WriteImageData(const CExposure& exposure, const std::uint16_t* image, std::uint8_t flags,
                   const QString& file)
{
    if (!image) return 1;
    const std::uint64_t pixels = PixelsOf(exposure);
    const std::uint32_t bytes = std::uint32_t(pixels * 6);
    if (!MP_UI_GetFileCompression() || flags == 0) return WriteDataFile(image, bytes, file);
    // The filters run on a copy: saving must not change the picture being edited.
    std::unique_ptr<std::uint16_t[]> copy(new (std::nothrow) std::uint16_t[pixels * 3]);
    if (!copy) return 1;
    std::memcpy(copy.get(), image, bytes);
    if (!MP_EncodeDataFilters(copy.get(), exposure.m_iWidth, exposure.m_iHeight, flags)) return 1;
    return WriteDataFile(copy.get(), bytes, file);
}

bool ReadImageData(const CExposure& exposure, std::uint16_t* image, std::uint8_t flags, const QString& file)
{
    if (!image || !ReadDataFile(image, std::uint32_t(PixelsOf(exposure) * 6), file)) return false;
    return !MP_UI_GetFileCompression() ||
           MP_DecodeDataFilters(image, exposure.m_iWidth, exposure.m_iHeight, flags);
}
} // namespace

int SaveExposureData(const CExposure& exposure, std::uint8_t flags, const QString& imageFile,
                     const QString& mapFile)
{
    int result = 0;
    if (!exposure.m_bSynthetic)
    {
        if (!exposure.m_pImage) return 1;
        result |= WriteImageData(exposure, exposure.m_pImage, flags, imageFile);
    }
    if (!exposure.m_pCorrectionMap) return 1;
    result |= WriteDataFile(exposure.m_pCorrectionMap, std::uint32_t(PixelsOf(exposure) * 2), mapFile);
    return result;
}

bool LoadExposureData(CExposure& exposure, std::uint8_t flags, const QString& imageFile,
                      const QString& mapFile)
{
    if (!exposure.m_bSynthetic && !ReadImageData(exposure, exposure.m_pImage, flags, imageFile)) return false;
    return exposure.m_pCorrectionMap &&
           ReadDataFile(exposure.m_pCorrectionMap, std::uint32_t(PixelsOf(exposure) * 2), mapFile);
}

bool SaveSeriesProject(ISeriesProjectTarget& series, QSettings* settings, const QString& dataFolder,
                       std::uint8_t flags)
{
    SeriesProgressText(9, CExposureSeriesTexts::tr("Speichere Projektdatei."), 0);
    const QVariantMap previousKeys = SeriesKeys(settings);
    int w = 0, h = 0, pw = 0, ph = 0;
    series.GetSize(w, h, pw, ph);
    const int count = series.ExposureCount();
    settings->setValue("ExposureSeries/Size", uint(count));
    settings->setValue("ExposureSeries/Width", uint(w));
    settings->setValue("ExposureSeries/Height", uint(h));
    settings->setValue("ExposureSeries/WidthPrev", uint(pw));
    settings->setValue("ExposureSeries/HeightPrev", uint(ph));
    settings->setValue("ExposureSeries/ScalingFactor", MP_UI_GetSeriesScaling());

    QElapsedTimer timer;
    timer.start();
    PrintRule("Save Project");

    // The new data goes into the set the project file on disk does not name; that set stays
    // untouched, so a save that is killed or fails leaves the previous project loadable.
    const int previousSet = SetInUse(settings, dataFolder);
    const int set = 1 - previousSet;
    const QString imageFile = SeriesImageFile(dataFolder, 0, set);
    const QString mapFile = SeriesMapFile(dataFolder, 0, set);
    const QString undevelopedFile = SeriesUndevelopedFile(dataFolder, 0, set);
    RemoveDataFile(imageFile);
    RemoveDataFile(mapFile);
    RemoveDataFile(undevelopedFile);
    RemoveDevelopmentKeys(settings);

    bool failed = false;
    if (count >= 1)
    {
        const CExposure* e = series.ExposureAt(0);
        settings->setValue(ExposureKey(0, "FileName"), e->GetFileName());
        settings->setValue(ExposureKey(0, "FilePath"), e->GetFilePath());
        settings->setValue(ExposureKey(0, "Active"), e->m_bActive);
        settings->setValue(ExposureKey(0, "Master"), e->m_bMaster);
        settings->setValue(ExposureKey(0, "Dark"), e->m_bDark);
        settings->setValue(ExposureKey(0, "Flat"), e->m_bFlat);
        settings->setValue(ExposureKey(0, "Synthetic"), e->m_bSynthetic);
        settings->setValue(ExposureKey(0, "GlobalWeight"), e->m_fGlobalWeight);
        settings->setValue(ExposureKey(0, "ExposureValue"), e->m_fExposureValue);
        settings->setValue(ExposureKey(0, "AvgLuminance"), e->m_fAvgLuminance);
        SeriesProgressMessage(9,
                              CExposureSeriesTexts::tr("Belichtungsreihenbild wird komprimiert") +
                                  QString(" ... %0/%1").arg(1).arg(count),
                              0, 0.75f / float(count));
        SeriesProgressText(9, CExposureSeriesTexts::tr("Bitte Geduld"), 1);
        failed = SaveExposureData(*e, flags, imageFile, mapFile) != 0;
        const std::uint64_t pixels =
            std::uint64_t(std::max(0, e->m_iWidth)) * std::uint64_t(std::max(0, e->m_iHeight));
        const QString check = failed ? QString() : DataCheck(dataFolder, set, pixels, e->m_bSynthetic);
        failed = failed || check.isEmpty();
        settings->setValue(ExposureKey(0, "DataSet"), set);
        settings->setValue(ExposureKey(0, "DataCheck"), check);
        // A RAW development keeps the photo as opened beside the developed picture: the project keeps
        // both with the settings, so that the next development after opening starts from there too.
        const SRawValueBlock* development = e->RawDevelopment();
        if (!failed && development && e->m_pUndevelopedImage && !e->m_bSynthetic)
        {
            const QString undeveloped =
                WriteImageData(*e, e->m_pUndevelopedImage, flags, undevelopedFile) == 0
                    ? UndevelopedCheck(dataFolder, set, pixels)
                    : QString();
            failed = undeveloped.isEmpty();
            WriteDevelopment(settings, *development);
            settings->setValue(ExposureKey(0, "UndevelopedCheck"), undeveloped);
        }
    }
    else
    {
        settings->remove(ExposureKey(0, "DataSet"));
        settings->remove(ExposureKey(0, "DataCheck"));
        SeriesProgressText(9, CExposureSeriesTexts::tr("Bitte Geduld"), 1);
    }

    if (failed)
    {
        RestoreSeriesKeys(settings, previousKeys);
        RemoveDataFile(imageFile);
        RemoveDataFile(mapFile);
        RemoveDataFile(undevelopedFile);
    }
    // A failure is reported by the project writer, which names the project file and the cause.
    if (!failed) SeriesProgressText(9, CExposureSeriesTexts::tr("Projekt gespeichert"), 0);
    std::printf("%11.4f ms Save Project time\n", double(timer.nsecsElapsed()) / 1e6);
    return !failed;
}

ProjectRefusal CheckSeriesProject(QSettings* settings, const QString& dataFolder)
{
    const QString sizeKey = QStringLiteral("ExposureSeries/Size");
    bool ok = !settings->contains(sizeKey);
    const qint64 count = ok ? 0 : IniValue(*settings, sizeKey).toLongLong(&ok);
    if (!ok || count < 0 || count > 0xFFFF) return ProjectRefusal::Damaged;
    if (count == 0) return ProjectRefusal::None;
    // The series shows its master exposure, and every save writes its one exposure as the master:
    // without that key (or without the exposure's group) the data would load as a photo never shown.
    if (!ReadBool(settings, ExposureKey(0, "Master"))) return ProjectRefusal::Damaged;
    const qint64 w = ReadInt(settings, "ExposureSeries/Width");
    const qint64 h = ReadInt(settings, "ExposureSeries/Height");
    const ProjectRefusal sizes = CheckSizes(w, h, ReadInt(settings, "ExposureSeries/WidthPrev"),
                                            ReadInt(settings, "ExposureSeries/HeightPrev"));
    if (sizes != ProjectRefusal::None) return sizes;

    // Projects of earlier versions name no set and carry no check; they use the first set's names.
    const qint64 set = ReadInt(settings, ExposureKey(0, "DataSet"));
    if (set != 0 && set != 1) return ProjectRefusal::Damaged;
    const bool synthetic = ReadBool(settings, ExposureKey(0, "Synthetic"));
    const std::uint64_t pixels = std::uint64_t(w) * std::uint64_t(h);
    // Data files from another save than the keys (a save killed half-way through an earlier
    // version, files copied by hand) would load as a picture that was never saved.
    if (settings->contains(ExposureKey(0, "DataCheck")))
    {
        const QString check = DataCheck(dataFolder, int(set), pixels, synthetic);
        if (check.isEmpty() || check != settings->value(ExposureKey(0, "DataCheck")).toString())
            return ProjectRefusal::Damaged;
        // A development is kept whole or not at all: its settings, and the photo as opened in a
        // data file of the same save.
        const bool undeveloped = settings->contains(ExposureKey(0, "UndevelopedCheck"));
        if (!undeveloped)
            return HasDevelopmentKeys(settings) ? ProjectRefusal::Damaged : ProjectRefusal::None;
        SRawValueBlock development;
        const QString kept = UndevelopedCheck(dataFolder, int(set), pixels);
        return !synthetic && ReadDevelopment(settings, development) && !kept.isEmpty() &&
                       kept == settings->value(ExposureKey(0, "UndevelopedCheck")).toString()
                   ? ProjectRefusal::None
                   : ProjectRefusal::Damaged;
    }
    const bool imageHeld = synthetic || !DataFileDigest(std::uint32_t(pixels * kImageBytesPerPixel),
                                                        SeriesImageFile(dataFolder, 0, 0))
                                             .isEmpty();
    const bool mapHeld =
        !DataFileDigest(std::uint32_t(pixels * kMapBytesPerPixel), SeriesMapFile(dataFolder, 0, 0)).isEmpty();
    return imageHeld && mapHeld ? ProjectRefusal::None : ProjectRefusal::Damaged;
}

bool LoadSeriesProject(ISeriesProjectTarget& series, QSettings* settings, const QString& dataFolder,
                       std::uint8_t flags, ProjectRefusal* refusal)
{
    SeriesProgressText(10, CExposureSeriesTexts::tr("Lade Projektdatei."), 0);
    if (refusal) *refusal = ProjectRefusal::None;
    // The reader tells the user why; the progress window shows no error of its own.
    const auto refuse = [&](ProjectRefusal why)
    {
        series.DeleteExposures();
        if (refusal) *refusal = why;
        std::printf("Project refused: %s\n", CProjectRefused(why).what());
        return false;
    };
    // Everything is checked before anything is set or allocated.
    const ProjectRefusal check = CheckSeriesProject(settings, dataFolder);
    if (check != ProjectRefusal::None) return refuse(check);
    const qint64 count = ReadInt(settings, "ExposureSeries/Size");
    const qint64 w = ReadInt(settings, "ExposureSeries/Width");
    const qint64 h = ReadInt(settings, "ExposureSeries/Height");
    const qint64 pw = ReadInt(settings, "ExposureSeries/WidthPrev");
    const qint64 ph = ReadInt(settings, "ExposureSeries/HeightPrev");
    if (CheckSizes(w, h, pw, ph) == ProjectRefusal::None)
        series.SetSize(int(w), int(h), int(pw), int(ph));
    else
        series.SetSize(0, 0, 0, 0);
    MP_UI_SetSeriesScaling(ReadFloat(settings, "ExposureSeries/ScalingFactor"));

    QElapsedTimer timer;
    timer.start();
    PrintRule("Load Project");

    if (count >= 1)
    {
        auto* e = new (std::nothrow) CExposure;
        if (!e) return refuse(ProjectRefusal::TooLarge);
        e->m_sFileName = settings->value(ExposureKey(0, "FileName")).toString();
        e->m_sFilePath = settings->value(ExposureKey(0, "FilePath")).toString();
        e->m_bActive = ReadBool(settings, ExposureKey(0, "Active"));
        e->m_bMaster = ReadBool(settings, ExposureKey(0, "Master"));
        if (settings->contains(ExposureKey(0, "Dark")))
            e->m_bDark = ReadBool(settings, ExposureKey(0, "Dark"));
        if (settings->contains(ExposureKey(0, "Flat")))
            e->m_bFlat = ReadBool(settings, ExposureKey(0, "Flat"));
        e->m_bSynthetic = ReadBool(settings, ExposureKey(0, "Synthetic"));
        e->m_fGlobalWeight = ReadFloat(settings, ExposureKey(0, "GlobalWeight"));
        e->m_fExposureValue = ReadFloat(settings, ExposureKey(0, "ExposureValue"));
        e->m_fAvgLuminance = ReadFloat(settings, ExposureKey(0, "AvgLuminance"));
        e->m_iWidth = int(w);
        e->m_iHeight = int(h);
        e->m_iPreviewWidth = int(pw);
        e->m_iPreviewHeight = int(ph);
        series.AppendExposure(e);
        if (!e->AllocateBuffers()) return refuse(ProjectRefusal::TooLarge);
        e->ClearCorrectionMaps();
        if (e->m_bMaster) series.SetMaster(e);

        SeriesProgressMessage(10,
                              CExposureSeriesTexts::tr("Belichtungsreihenbild wird dekomprimiert") +
                                  QString(" ... %0/%1").arg(1).arg(count),
                              0, 0.8f / float(count));
        SeriesProgressText(10, CExposureSeriesTexts::tr("Bitte Geduld"), 1);
        const int set = int(ReadInt(settings, ExposureKey(0, "DataSet")));
        if (!LoadExposureData(*e, flags, SeriesImageFile(dataFolder, 0, set),
                              SeriesMapFile(dataFolder, 0, set)))
            return refuse(ProjectRefusal::Damaged);
        SRawValueBlock development;
        if (settings->contains(ExposureKey(0, "UndevelopedCheck")) && ReadDevelopment(settings, development))
        {
            e->m_pUndevelopedImage = new (std::nothrow) std::uint16_t[std::size_t(PixelsOf(*e)) * 3];
            if (!e->m_pUndevelopedImage) return refuse(ProjectRefusal::TooLarge);
            if (!ReadImageData(*e, e->m_pUndevelopedImage, flags, SeriesUndevelopedFile(dataFolder, 0, set)))
                return refuse(ProjectRefusal::Damaged);
            e->SetRawDevelopment(development);
        }
    }

    SeriesProgressMessage(10, CExposureSeriesTexts::tr("Erzeuge Previewbilder"), 0, 0.8f);
    std::printf("%11.4f ms time for Load\n", double(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    for (int i = 0; i < series.ExposureCount(); ++i)
        series.RebuildPreview(series.ExposureAt(i));
    SeriesProgressMessage(10, CExposureSeriesTexts::tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    series.UpdateSyntheticExposures();
    SeriesProgressMessage(10, CExposureSeriesTexts::tr("Projekt geladen"), 0, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", double(timer.nsecsElapsed()) / 1e6);
    return true;
}
