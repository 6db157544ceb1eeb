#include "document/seriesproject.h"

#include "document/datafiles.h"
#include "document/exposure.h"
#include "engine/mp_settings.h"
#include "services/progress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QVariant>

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
    const qint64 v = s->value(key).toLongLong(&ok);
    return ok ? v : fallback;
}

float ReadFloat(QSettings* s, const QString& key)
{
    bool ok = false;
    const float v = s->value(key).toFloat(&ok);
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

// Sizes from a project file are outside input: within the working limits, the preview no larger
// than the full image.
bool SizesValid(qint64 w, qint64 h, qint64 pw, qint64 ph)
{
    const auto inLimits = [](qint64 a, qint64 b)
    { return a > 0 && b > 0 && a <= 32767 && b <= 32767 && a * b <= 536870911; };
    return inLimits(w, h) && pw > 0 && ph > 0 && pw <= w && ph <= h;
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

void SeriesProgressMessage(int step, const QString& text, int type, float fraction)
{
    if (g_progress.message)
        g_progress.message(step, text, type, fraction);
    else
        SendProgressMessage(step, text, type, fraction);
}

QString SeriesImageFile(const QString& dataFolder, int index)
{
    return dataFolder + QDir::separator() + QString::asprintf("CMap%04i.dat", index);
}

QString SeriesMapFile(const QString& dataFolder, int index)
{
    return dataFolder + QDir::separator() + QString::asprintf("MWMap%04i.dat", index);
}

int SaveExposureData(const CExposure& exposure, std::uint8_t flags, const QString& imageFile,
                     const QString& mapFile)
{
    const std::uint64_t pixels =
        std::uint64_t(std::max(0, exposure.m_iWidth)) * std::uint64_t(std::max(0, exposure.m_iHeight));
    int result = 0;
    if (!exposure.m_bSynthetic)
    {
        if (!exposure.m_pImage) return 1;
        const std::uint32_t bytes = std::uint32_t(pixels * 6);
        if (MP_UI_GetFileCompression() && flags != 0)
        {
            // The lossy filters run on a copy: saving must not change the picture being edited.
            std::unique_ptr<std::uint16_t[]> copy(new (std::nothrow) std::uint16_t[pixels * 3]);
            if (!copy) return 1;
            std::memcpy(copy.get(), exposure.m_pImage, bytes);
            if (!MP_EncodeDataFilters(copy.get(), exposure.m_iWidth, exposure.m_iHeight, flags)) return 1;
            result |= WriteDataFile(copy.get(), bytes, imageFile);
        }
        else
            result |= WriteDataFile(exposure.m_pImage, bytes, imageFile);
    }
    if (!exposure.m_pCorrectionMap) return 1;
    result |= WriteDataFile(exposure.m_pCorrectionMap, std::uint32_t(pixels * 2), mapFile);
    return result;
}

bool LoadExposureData(CExposure& exposure, std::uint8_t flags, const QString& imageFile,
                      const QString& mapFile)
{
    const std::uint64_t pixels =
        std::uint64_t(std::max(0, exposure.m_iWidth)) * std::uint64_t(std::max(0, exposure.m_iHeight));
    if (!exposure.m_bSynthetic)
    {
        if (!exposure.m_pImage || !ReadDataFile(exposure.m_pImage, std::uint32_t(pixels * 6), imageFile))
            return false;
        if (MP_UI_GetFileCompression() &&
            !MP_DecodeDataFilters(exposure.m_pImage, exposure.m_iWidth, exposure.m_iHeight, flags))
            return false;
    }
    return exposure.m_pCorrectionMap &&
           ReadDataFile(exposure.m_pCorrectionMap, std::uint32_t(pixels * 2), mapFile);
}

bool SaveSeriesProject(ISeriesProjectTarget& series, QSettings* settings, const QString& dataFolder,
                       std::uint8_t flags)
{
    SeriesProgressText(9, CExposureSeriesTexts::tr("Speichere Projektdatei."), 0);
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

    const QString imageFile = SeriesImageFile(dataFolder, 0);
    const QString mapFile = SeriesMapFile(dataFolder, 0);
    QFile::remove(imageFile);
    QFile::remove(mapFile);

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
    }
    else
        SeriesProgressText(9, CExposureSeriesTexts::tr("Bitte Geduld"), 1);

    if (failed)
        SeriesProgressText(9,
                           CExposureSeriesTexts::tr("Dateifehler:") + " " +
                               CExposureSeriesTexts::tr("Eine Datei konnte nicht geschrieben werden"),
                           2);
    else
        SeriesProgressText(9, CExposureSeriesTexts::tr("Projekt gespeichert"), 0);
    std::printf("%11.4f ms Save Project time\n", double(timer.nsecsElapsed()) / 1e6);
    return !failed;
}

bool LoadSeriesProject(ISeriesProjectTarget& series, QSettings* settings, const QString& dataFolder,
                       std::uint8_t flags)
{
    SeriesProgressText(10, CExposureSeriesTexts::tr("Lade Projektdatei."), 0);
    const qint64 count = ReadInt(settings, "ExposureSeries/Size");
    const qint64 w = ReadInt(settings, "ExposureSeries/Width");
    const qint64 h = ReadInt(settings, "ExposureSeries/Height");
    const qint64 pw = ReadInt(settings, "ExposureSeries/WidthPrev");
    const qint64 ph = ReadInt(settings, "ExposureSeries/HeightPrev");
    const auto refuse = [&]
    {
        series.DeleteExposures();
        SeriesProgressText(10, CExposureSeriesTexts::tr("Projekt could not be loaded"), 2);
        return false;
    };
    // Checked before anything is set or allocated.
    if (count < 0 || count > 0xFFFF || (count >= 1 && !SizesValid(w, h, pw, ph))) return refuse();
    if (SizesValid(w, h, pw, ph))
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
        if (!e) return refuse();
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
        if (!e->AllocateBuffers()) return refuse();
        e->ClearCorrectionMaps();
        if (e->m_bMaster) series.SetMaster(e);

        SeriesProgressMessage(10,
                              CExposureSeriesTexts::tr("Belichtungsreihenbild wird dekomprimiert") +
                                  QString(" ... %0/%1").arg(1).arg(count),
                              0, 0.8f / float(count));
        SeriesProgressText(10, CExposureSeriesTexts::tr("Bitte Geduld"), 1);
        if (!LoadExposureData(*e, flags, SeriesImageFile(dataFolder, 0), SeriesMapFile(dataFolder, 0)))
            return refuse();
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
