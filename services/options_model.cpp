/*
 * Holds the program's options in one mutex-guarded OptionValues and moves them between
 * options.ini, the options window and the engine. Values start from the factory settings, are
 * overlaid by whatever the ini file contains, get edited through update or the direct setters, and
 * are written and pushed to the engine by apply. Sliders are kept as snapped integers and stored
 * as fractions of their range. Factory values have to be set before reading, because most keys
 * missing from the file leave the current value alone. The mutex is not recursive, so code running
 * under it must not call back into the model.
 */
#include "services/options_model.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "helper/inifile.h"
#include "platform/executable.h"
#include "platform/userfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStorageInfo>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace
{
// The array position is the folder number that getPath takes, so changing the order would hand
// stored folders to other uses.
const char* const kPathKeys[OptionValues::PathCount] = {"paths/projects", "paths/series", "paths/single",
                                                        "paths/results", "paths/presets"};
// The position is the slot number. It is shared with kExternalNameKeys and stored as
// external/index, so both key tables must keep the same order.
const char* const kExternalPathKeys[OptionValues::ExternalCount] = {
    "external/editor",  "external/editor_cs6", "external/editor_lr4", "external/editor_ele11",
    "external/editor5", "external/editor6",    "external/editor7",    "external/editor8",
    "external/editor9", "external/editor10",   "external/editor11",   "external/editor12"};
const char* const kExternalNameKeys[OptionValues::ExternalCount] = {
    "external/editorname",  "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5", "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9", "external/editorname10",   "external/editorname11",   "external/editorname12"};
// Names of the first four external program slots; the other eight are "---".
const char* const kExternalDefaultNames[4] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter"),
                                              QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter CS6"),
                                              QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter LR4"),
                                              QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter ELE11")};
// Indexed by sampleRateButton. readOptions finds the button by comparing rates with a tolerance of
// 0.01, so entries have to stay clearly further apart than that.
const float kSampleRates[OptionValues::SampleRateCount] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};
// Engine preset id of each entry of the luminance preset box ("Benutzer" has none).
const int kLuminancePresetIds[4] = {-1, 1, 3, 2};

// The automatics check boxes in the order in which they are stored.
struct AutoKey
{
    // The key under which existing ini files hold the value. Changing even its spelling would make
    // a stored setting count as missing.
    const char* key;
    bool OptionValues::*member;
};
// Both readOptions and apply walk this table, so a new check box needs just one row here to be
// loaded and saved. autoFirstImage is an int and is therefore handled separately.
const AutoKey kAutomatics[] = {
    {"automatics/m_pResetGrainEngineCheckBox", &OptionValues::resetGrainEngine},
    {"automatics/m_pAutoSafeBoxCheckBox", &OptionValues::autoSafeBox},
    {"automatics/m_pAutoInfoBoxCheckBox", &OptionValues::autoInfoBox},
    {"automatics/m_pAutoUndoRAWCheckBox", &OptionValues::autoUndoRAW},
    {"automatics/m_pAutoUndoHDRpaintCheckBox", &OptionValues::autoUndoHDRpaint},
    {"automatics/m_pAutoUndoStencilCheckBox", &OptionValues::autoUndoStencil},
    {"automatics/m_pAutoUndoSelectivePaintCheckBox", &OptionValues::autoUndoSelectivePaint},
    {"automatics/m_pAutoUndoColorModuleCheckBox", &OptionValues::autoUndoColorModule},
    {"automatics/m_pAutoRawDevOnImportCheckBox", &OptionValues::autoRawDevOnImport},
    {"automatics/m_pAutoSaveImagePreviewModeCheckBox", &OptionValues::autoSaveImagePreviewMode},
    {"automatics/m_pAutoSaveImageCropWindowCheckBox", &OptionValues::autoSaveImageCropWindow},
    {"automatics/m_pBatchRecsursiveCheckBox", &OptionValues::batchRecursive},
    {"automatics/m_pBatchAutoLoadCheckBox", &OptionValues::batchAutoLoad},
    {"automatics/m_pBatchAutoAddExtensionCheckBox", &OptionValues::batchAutoAddExtension},
};

// The context must equal the one in the QT_TRANSLATE_NOOP entries above, otherwise the default
// names find no translation and appear as their source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("HDROptionsWindow", text);
}

// A slot's name as the user left it is stored; an untouched default name is stored as its German
// source text, so that it follows the interface language when the language changes.
QString StoredExternalName(int slot, const QString& name)
{
    // The slot test comes first because kExternalDefaultNames has just four entries; slots 4 to 11
    // are stored exactly as they are.
    return slot < 4 && name == Tr(kExternalDefaultNames[slot])
               ? QString::fromUtf8(kExternalDefaultNames[slot])
               : name;
}

// The inverse of StoredExternalName, applied while loading: a stored source text becomes the name
// in the current language, and other text passes through unchanged.
QString ShownExternalName(int slot, const QString& stored)
{
    return slot < 4 && stored == QString::fromUtf8(kExternalDefaultNames[slot])
               ? Tr(kExternalDefaultNames[slot])
               : stored;
}

// Shortest text that reads back as the same float ("0.65", not the double's digits).
QString FloatText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer. It also ignores the locale, which keeps the decimal point a point.
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// A combo box given an index it does not have selects nothing.
int ComboIndex(int index, int count)
{
    // For a box with 4 entries, a stored 7 becomes -1. Code that uses such an index must therefore
    // expect -1, as exportExampleName and getUndoAmount do.
    return index >= 0 && index < count ? index : -1;
}

// A spin box keeps its range and its number of decimals.
double SpinValue(double value, double minimum, double maximum, int decimals)
{
    // Rounding also removes the digits gained by widening a float: 2.2f arrives as about
    // 2.20000005, is scaled to about 22.0000005, rounded to 22 and comes out as 2.2. The minimum
    // must not exceed the maximum, since std::clamp requires ordered bounds.
    const double scale = std::pow(10.0, decimals);
    value = std::round(value * scale) / scale;
    return std::clamp(value, minimum, maximum);
}

// Some check boxes are stored as 2 or 0 instead of true or false; toBool in readOptions takes 2 as
// true.
int CheckState(bool checked)
{
    return checked ? 2 : 0;
}

double DefaultDriveSize(const QString& path)
{
    // The folder may not exist yet; its drive is that of the nearest folder above it that does.
    QDir dir(path);
    while (!dir.exists() && !dir.isRoot())
    {
        if (!dir.cdUp()) break;
    }
    const QStorageInfo storage(dir.absolutePath());
    // -1 stands for an unknown size; setTabDefaults then leaves the undo memory limits as they
    // are.
    if (!storage.isValid() || storage.bytesTotal() <= 0) return -1.0;
    return double(storage.bytesTotal()) / 1073741824.0;
}
} // namespace

float OptionSlider::valueRel() const
{
    // The maximum must be greater than the minimum, or this divides by zero. A slider from 10 to
    // 100 at 95 gives 85 / 90, about 0.944.
    return float(value - minimum) / float(maximum - minimum);
}

void OptionSlider::setValueRel(float fraction)
{
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Scaling by the number of positions rather than by the distance makes up for the truncation,
    // so a fraction from valueRel finds its own position again. On 0 to 5, position 3 is 0.6, and
    // 6 * 0.6 = 3.6 truncates to 3.
    int v = int(float(1 + maximum - minimum) * fraction) + minimum;
    v += step / 2;
    // Adding half a step first turns the cut to a multiple of the step into rounding. On 1 to 200
    // with step 5, a fraction of 0.5 gives 101, then 103, then 100.
    v -= v % step;
    // The steps above can leave the range at both ends: on 1 to 200 with step 5, a fraction of 0
    // ends at 0, and on 0 to 5 a fraction of 1 ends at 6.
    value = std::clamp(v, minimum, maximum);
}

float OptionValues::sampleRate() const
{
    // Used when no valid button is selected; it equals entry 1 of the table, the factory choice.
    float rate = 0.65f;
    if (sampleRateButton >= 0 && sampleRateButton < SampleRateCount) rate = kSampleRates[sampleRateButton];
    return rate;
}

void OptionValues::selectLuminancePreset(int index)
{
    // Choosing the current entry again leaves the sliders where they are, including positions
    // changed since it was chosen.
    if (index == luminancePreset) return;
    luminancePreset = index;
    // Entry 0 and the -1 for no selection carry no weights, so the sliders stay. Above that the
    // index goes straight into a table of four, so callers must pass at most 3.
    if (index <= 0) return;
    float r = 0, g = 0, b = 0;
    MP_GetLuminancePreset(kLuminancePresetIds[index], &r, &g, &b);
    luminanceR.setValueRel(r);
    luminanceG.setValueRel(g);
    luminanceB.setValueRel(b);
}

bool OptionValues::normaliseExport(const QString& ownProgramPath)
{
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    for (QString* text : {&exportPrefix, &exportSuffix})
    {
        for (QChar& c : *text)
        {
            // Replacing one character by one keeps the length: "v1.2" becomes "v1_2". Case matters
            // in this lookup, which is why the list spells out both cases.
            if (!allowed.contains(c)) c = QLatin1Char('_');
        }
    }
    // Sending the result to this program itself would start it again without end.
    QString own = ownProgramPath;
    // Both sides are brought to forward slashes and compared without regard to case, so
    // "c:\App\tool.exe" still matches "C:/app/tool.exe".
    own.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool cleared = false;
    for (QString& path : externalPaths)
    {
        QString normalised = path;
        normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Every string contains the empty string, so without the first test an unknown program
        // path would clear all external programs. Using contains also catches an entry with more
        // text around the path.
        if (!own.isEmpty() && normalised.contains(own, Qt::CaseInsensitive))
        {
            path.clear();
            cleared = true;
        }
    }
    return cleared;
}

QString OptionValues::exportExampleName(const QString& fileWord) const
{
    static const char* const extensions[3] = {".tif", ".jpg", ".tiff"};
    QString name = QStringLiteral("-> <b>");
    if (!exportPrefix.isEmpty()) name += exportPrefix + QLatin1Char('_');
    name += fileWord;
    if (!exportSuffix.isEmpty()) name += QLatin1Char('_') + exportSuffix;
    // A format of -1, which loading yields for an unknown entry, adds no extension. With format 1,
    // no prefix and suffix "A", the word "name" gives "-> <b>name_A.jpg</b>".
    if (saveFormat >= 0 && saveFormat < 3) name += QLatin1String(extensions[saveFormat]);
    return name + QStringLiteral("</b>");
}

void OptionValues::moveLuminanceSlider(int channel, int value)
{
    OptionSlider* const sliders[3] = {&luminanceR, &luminanceG, &luminanceB};
    if (channel < 0 || channel > 2) return;
    luminancePreset = 0;
    OptionSlider& moved = *sliders[channel];
    // Picks the two other channels in ascending order: moving green (1) gives red and blue, moving
    // blue (2) gives red and green.
    OptionSlider& first = *sliders[channel == 0 ? 1 : 0];
    OptionSlider& second = *sliders[channel == 2 ? 1 : 2];
    moved.value = std::clamp(value, moved.minimum, moved.maximum);
    // Taken after the clamp, so the rest lies between 0 and 1 whatever value was passed.
    const float rest = 1.0f - moved.valueRel();
    const float sum = first.valueRel() + second.valueRel();
    // Two sliders at (nearly) nothing share the rest equally instead of dividing by almost zero.
    const float firstShare = sum <= 0.01f ? 0.5f : first.valueRel() / sum;
    const float secondShare = sum <= 0.01f ? 0.5f : second.valueRel() / sum;
    // Both products are snapped to steps of 5 and may lose some of the rest. From 50/50/50 with
    // red moved to 55, each of the others should get 22.5 % and lands on 20.
    first.setValueRel(firstShare * rest);
    second.setValueRel(secondShare * rest);
    // Must come last, because it reads the snapped neighbours. In the same example red becomes 100
    // - 40 = 60, not the requested 55.
    moved.setValueRel(1.0f - (first.valueRel() + second.valueRel()));
}

QSize OptionValues::qualityPreviewSize(QSize label) const
{
    // Maps the quality slider to 0.4 up to 0.95 of the label. At the default of 100 the scale is
    // about 0.674, so a label 100 wide gives a preview 67 wide.
    const float scale = quality.valueRel() * 0.55f + 0.4f;
    // The inner max keeps the upper bound at 5 or more; for a narrower label std::clamp would
    // otherwise get bounds in the wrong order.
    const int width = std::clamp(int(float(label.width()) * scale), 5, std::max(5, label.width()));
    const int height = std::clamp(int(float(label.height()) * scale), 5, std::max(5, label.height()));
    return QSize(width, height);
}

float OptionValues::kernelExponent() const
{
    // Falls from 7 at the lowest slider position to 0 at the highest. apply computes the same
    // expression for the engine, so the two have to change together or the preview shows another
    // kernel than the one in use.
    return (1.0f - superquadric.valueRel()) * 7.0f;
}

OptionsModel::OptionsModel() : m_driveSize(DefaultDriveSize) {}

QString OptionsModel::filePath()
{
    return Platform::UserFolder() + QStringLiteral("/options.ini");
}

void OptionsModel::setDriveSizeQuery(DriveSizeQuery query)
{
    QMutexLocker lock(&m_mutex);
    // The query is later called with the mutex held, so it must not use this model. An empty
    // function is accepted and counts as an unknown size.
    m_driveSize = std::move(query);
}

void OptionsModel::setOpenCLAvailable(bool available)
{
    QMutexLocker lock(&m_mutex);
    m_values.openCLAvailable = available;
    // Losing availability switches the option off, but gaining it does not switch it on; that is
    // left to setTabDefaults and readOptions.
    if (!available) m_values.openCL = false;
}

void OptionsModel::setTabDefaults(int tabs)
{
    QMutexLocker lock(&m_mutex);
    OptionValues& v = m_values;
    // Each flag is tested on its own, so tabs can be combined: 3 resets the first two groups and
    // leaves the others untouched.
    if (tabs & TabProgramm)
    {
        for (QString& path : v.paths)
            path.clear();
        v.openCL = v.openCLAvailable;
        v.gamma = 2.2;
        v.gammaView = false;
        // 6 * 0.2 truncates to position 1, which differs from the slider's own default of 2.
        v.compression.setValueRel(0.2f);
        v.multithreadCompression = true;
        v.undoSave = true;
        const double total = m_driveSize ? m_driveSize(Platform::UserFolder() + QLatin1Char('/')) : -1.0;
        if (total > 0.0)
        {
            // A drive of 500.7 GiB gives a limit of 500 and a preset of 50, a tenth in whole
            // numbers. On a 5.5 GiB drive the tenth truncates to 0 and is raised to 1. The limit
            // must be set first, as the next line clamps against it.
            v.undoSafetyMax = std::max(1.0, std::trunc(total));
            v.undoSafetyMem = SpinValue(std::trunc(total / 10.0), 1.0, v.undoSafetyMax, 0);
        }
        v.undoAmountIndex = 5;
        v.previewSize = 1.0;
        v.previewMode = 0;
        v.toolTips = true;
        v.progressBar = 3;
    }
    if (tabs & TabExport)
    {
        v.saveFormat = 2;
        v.useOriginalPath = true;
        for (QString& path : v.externalPaths)
            path.clear();
        for (int i = 0; i < OptionValues::ExternalCount; ++i)
            v.externalNames[i] = i < 4 ? Tr(kExternalDefaultNames[i]) : QStringLiteral("---");
        v.externalIndex = 0;
        v.exportPrefix.clear();
        v.exportSuffix = QStringLiteral("VELORIN");
    }
    if (tabs & TabBerechnung)
    {
        v.quality.resetToDefault();
        v.superquadric.resetToDefault();
        v.sampleRateButton = 1;
        v.blurMode = 1;
        v.optimize.resetToDefault();
        v.iterations.setValueRel(0.0f);
        v.selectLuminancePreset(1);
    }
    if (tabs & TabSpeicherformate)
    {
        v.jpgQuality.resetToDefault();
        v.jpgOptimize = false;
        v.jpgProgressive = false;
        v.tifCompression = 0;
        v.pngCompression = 2;
        v.pngInterlace = false;
    }
    if (tabs & TabAutomatiken)
    {
        v.autoFirstImage = 1;
        v.resetGrainEngine = true;
        v.autoSafeBox = true;
        v.autoInfoBox = true;
        v.autoUndoRAW = v.autoUndoHDRpaint = v.autoUndoStencil = false;
        v.autoUndoSelectivePaint = v.autoUndoColorModule = false;
        v.autoRawDevOnImport = true;
        v.autoSaveImagePreviewMode = true;
        v.autoSaveImageCropWindow = true;
        v.batchRecursive = false;
        v.batchAutoLoad = false;
        v.batchAutoAddExtension = true;
    }
}

bool OptionsModel::readOptions()
{
    QMutexLocker lock(&m_mutex);
    OptionValues& v = m_values;
    // The pointer must live until the end of the method, because s and both lambdas refer to the
    // object it owns.
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(filePath());
    const QSettings& s = *read;
    // A value that is no finite number counts as missing, so it cannot reach an int conversion.
    auto has = [&s](const char* key) { return IniContains(s, QLatin1String(key)); };
    auto get = [&s](const char* key) { return IniValue(s, QLatin1String(key)); };

    // Read without asking has, so a folder set earlier does not survive a missing key. Most
    // options further down do keep their current value in that case.
    for (int i = 0; i < OptionValues::PathCount; ++i)
        v.paths[i] = get(kPathKeys[i]).toString();

    if (has("external/useoriginalpath")) v.useOriginalPath = get("external/useoriginalpath").toBool();
    if (has("external/saveformat")) v.saveFormat = ComboIndex(get("external/saveformat").toInt(), 3);
    v.externalIndex = 0;
    v.externalPaths[0] = get(kExternalPathKeys[0]).toString();
    for (int i = 1; i < OptionValues::ExternalCount; ++i)
    {
        if (has(kExternalPathKeys[i])) v.externalPaths[i] = get(kExternalPathKeys[i]).toString();
    }
    for (int i = 0; i < OptionValues::ExternalCount; ++i)
    {
        if (has(kExternalNameKeys[i]))
            v.externalNames[i] = ShownExternalName(i, get(kExternalNameKeys[i]).toString());
    }
    if (has("external/index"))
    {
        const int index = get("external/index").toInt();
        // Falls back to slot 0 rather than -1, so there is always a slot selected for
        // getExternalProgramPath.
        v.externalIndex = index >= 0 && index < OptionValues::ExternalCount ? index : 0;
    }
    if (has("external/exportprefix")) v.exportPrefix = get("external/exportprefix").toString();
    if (has("external/exportsuffix")) v.exportSuffix = get("external/exportsuffix").toString();

    if (has("gamma/value")) v.gamma = SpinValue(get("gamma/value").toFloat(), 0.1, 9.9, 1);
    v.gammaView = get("gamma/view").toBool();

    v.openCL = v.openCLAvailable && get("OpenCL/activated").toBool();
    // Without a forced mode OpenCL is usable, so a stored "off" does not outlast a restart.
    if (MP_UI_GetCalcForceMode() == 0) v.openCL = true;

    if (has("compression/level"))
    {
        v.compression.setValueRel(get("compression/level").toFloat());
        // The five intervals of the slider make this the position itself: position 3 is 0.6, times
        // 5 is 3.
        MP_UI_SetCompressionLevel(int(v.compression.valueRel() * 5.0f));
    }
    if (has("compression/multithreadcompression"))
        v.multithreadCompression = get("compression/multithreadcompression").toBool();
    if (has("compression/undosave"))
    {
        v.undoSave = get("compression/undosave").toBool();
        MP_UI_SetUndoSave(v.undoSave ? 1 : 0);
    }
    if (has("compression/undoamountindex"))
        v.undoAmountIndex = ComboIndex(get("compression/undoamountindex").toInt(), 6);
    // Clamped to the limit found by setTabDefaults, which therefore has to run first. Against the
    // initial limit of 1, every stored amount would shrink to 1; against 500, a stored 800 becomes
    // 500.
    if (has("compression/undosafetymem"))
        v.undoSafetyMem = SpinValue(get("compression/undosafetymem").toDouble(), 1.0, v.undoSafetyMax, 0);

    if (has("previewsize/value")) v.previewSize = SpinValue(get("previewsize/value").toFloat(), 0.3, 2.5, 2);
    if (has("previewsize/mode"))
    {
        const int mode = get("previewsize/mode").toInt();
        v.previewMode = mode == 1 || mode == 2 ? mode : 0;
        MP_UI_SetPreviewSizeMode(mode);
    }
    if (has("ToolTips/enabled")) v.toolTips = get("ToolTips/enabled").toBool();
    // A missing key selects entry 3, while a stored number outside 0 to 3 selects nothing.
    v.progressBar =
        ComboIndex(IniValue(s, QStringLiteral("ProgressBar/m_pProgressBarComboBox"), 3).toInt(), 4);

    if (has("quality/quality")) v.quality.setValueRel(get("quality/quality").toFloat());
    if (has("quality/kernelexp")) v.superquadric.setValueRel(get("quality/kernelexp").toFloat());
    if (has("quality/samplerate"))
    {
        const float rate = get("quality/samplerate").toFloat();
        // A rate that matches no button selects 0.65. A stored 1.7 matches entry 3 alone.
        v.sampleRateButton = 1;
        for (int i = 0; i < OptionValues::SampleRateCount; ++i)
        {
            if (std::fabs(rate - kSampleRates[i]) < 0.01f) v.sampleRateButton = i;
        }
    }
    if (has("luminance/preset"))
    {
        // The preset goes first because it may move all three sliders; the stored weights then
        // replace its values. In the other order a preset would overwrite weights the user had
        // saved.
        v.selectLuminancePreset(ComboIndex(get("luminance/preset").toInt(), 4));
        if (has("luminance/r")) v.luminanceR.setValueRel(get("luminance/r").toFloat());
        if (has("luminance/g")) v.luminanceG.setValueRel(get("luminance/g").toFloat());
        if (has("luminance/b")) v.luminanceB.setValueRel(get("luminance/b").toFloat());
    }

    if (has("fileformat/m_pFFjpgQualitySlider"))
        v.jpgQuality.setValueRel(get("fileformat/m_pFFjpgQualitySlider").toFloat());
    if (has("fileformat/m_pFFjpgProgressiveCheckBox"))
        v.jpgProgressive = get("fileformat/m_pFFjpgProgressiveCheckBox").toBool();
    if (has("fileformat/m_pFFjpgOptimizeCheckBox"))
        v.jpgOptimize = get("fileformat/m_pFFjpgOptimizeCheckBox").toBool();
    if (has("fileformat/m_pFFtifCompressionComboBox"))
        v.tifCompression = ComboIndex(get("fileformat/m_pFFtifCompressionComboBox").toInt(), 4);
    if (has("fileformat/m_pFFpngCompressionComboBox"))
        v.pngCompression = ComboIndex(get("fileformat/m_pFFpngCompressionComboBox").toInt(), 4);
    if (has("fileformat/m_pFFpngInterlaceCheckBox"))
        v.pngInterlace = get("fileformat/m_pFFpngInterlaceCheckBox").toBool();

    if (has("automatics/m_pAutoFirstImageComboBox"))
        v.autoFirstImage = ComboIndex(get("automatics/m_pAutoFirstImageComboBox").toInt(), 2);
    for (const AutoKey& automatic : kAutomatics)
    {
        if (has(automatic.key)) v.*automatic.member = get(automatic.key).toBool();
    }
    // Unlike the other automatics, this one does not keep its current value when the key is
    // missing but is switched on.
    if (!has("automatics/m_pAutoInfoBoxCheckBox")) v.autoInfoBox = true;

    // Runs after prefix, suffix and program paths are loaded, since it works on all of them. A
    // cleared path changes only the values in memory; the file follows with the next apply.
    return v.normaliseExport(Platform::ProgramFile());
}

bool OptionsModel::apply()
{
    QMutexLocker lock(&m_mutex);
    OptionValues& v = m_values;
    // Started empty, so an option has to be put below to be in the new file. Nothing is carried
    // over from the old one.
    CIniFile file(filePath(), CIniFile::Start::Empty);
    QSettings& s = file.Settings();
    auto put = [&s](const char* key, const QVariant& value) { s.setValue(QLatin1String(key), value); };

    for (int i = 0; i < OptionValues::PathCount; ++i)
        put(kPathKeys[i], v.paths[i]);
    put("external/useoriginalpath", v.useOriginalPath);
    put("external/saveformat", v.saveFormat);
    for (int i = 0; i < OptionValues::ExternalCount; ++i)
        put(kExternalPathKeys[i], v.externalPaths[i]);
    // Compared with the default names in the language active now, so names should still be in that
    // language when this runs.
    for (int i = 0; i < OptionValues::ExternalCount; ++i)
        put(kExternalNameKeys[i], StoredExternalName(i, v.externalNames[i]));
    put("external/index", v.externalIndex);
    put("external/exportprefix", v.exportPrefix);
    put("external/exportsuffix", v.exportSuffix);

    put("gamma/value", v.gamma);
    MP_UI_SetGamma(float(v.gamma));
    put("gamma/view", v.gammaView);

    // Mode 0 stands for OpenCL on, matching readOptions, which switches the option on when the
    // engine reports 0.
    MP_UI_SetCalcForceMode(v.openCL ? 0 : 1);
    put("OpenCL/activated", CheckState(v.openCL));
    MP_UI_SetCompressionLevel(int(v.compression.valueRel() * 5.0f));
    put("compression/level", FloatText(v.compression.valueRel()));
    put("compression/multithreadcompression", v.multithreadCompression);
    put("compression/undosave", v.undoSave);
    MP_UI_SetUndoSave(v.undoSave ? 1 : 0);
    put("compression/undoamountindex", v.undoAmountIndex);
    put("compression/undosafetymem", v.undoSafetyMem);

    put("previewsize/value", v.previewSize);
    MP_UI_SetPreviewSize(float(v.previewSize));
    put("previewsize/mode", v.previewMode);
    MP_UI_SetPreviewSizeMode(v.previewMode);
    put("ToolTips/enabled", CheckState(v.toolTips));
    put("ProgressBar/m_pProgressBarComboBox", v.progressBar);

    // Keeps the base between 0.25 and 1, so the engine never receives 0. The lowest slider
    // position yields about 0.13, the default of 100 about 0.50 and the highest 1.
    const float q = v.quality.valueRel() * 0.75f + 0.25f;
    MP_UI_SetQuality(std::pow(q, 1.464f));
    put("quality/quality", FloatText(v.quality.valueRel()));
    MP_UI_SetKernelExponent((1.0f - v.superquadric.valueRel()) * 7.0f);
    put("quality/kernelexp", FloatText(v.superquadric.valueRel()));
    MP_UI_SetSampleRate(v.sampleRate());
    // Stores the rate, not the button number, so a saved choice keeps its meaning if the buttons
    // are rearranged.
    put("quality/samplerate", FloatText(v.sampleRate()));

    put("luminance/preset", v.luminancePreset);
    // The sliders snap the normalised weights to their steps, and those positions may normalise to
    // other weights: settling here (two rounds at most) writes weights whose positions normalise to
    // them again, so the next read and save write the same text.
    float r = 0, g = 0, b = 0;
    for (int round = 0; round < 4; ++round)
    {
        // The positions are remembered before the exchange with the engine; when a round leaves
        // all three unchanged, r, g and b belong to the positions shown.
        const int before[3] = {v.luminanceR.value, v.luminanceG.value, v.luminanceB.value};
        MP_UI_SetLuminanceWeights(v.luminanceR.valueRel(), v.luminanceG.valueRel(), v.luminanceB.valueRel());
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        v.luminanceR.setValueRel(r);
        v.luminanceG.setValueRel(g);
        v.luminanceB.setValueRel(b);
        if (before[0] == v.luminanceR.value && before[1] == v.luminanceG.value &&
            before[2] == v.luminanceB.value)
            break;
    }
    // Writes the weights the engine returned, not the slider fractions. If it returns a third for
    // each, the sliders settle at 35 while the file holds about 0.3333.
    put("luminance/r", FloatText(r));
    put("luminance/g", FloatText(g));
    put("luminance/b", FloatText(b));

    put("fileformat/m_pFFjpgQualitySlider", FloatText(v.jpgQuality.valueRel()));
    put("fileformat/m_pFFjpgProgressiveCheckBox", v.jpgProgressive);
    put("fileformat/m_pFFjpgOptimizeCheckBox", v.jpgOptimize);
    put("fileformat/m_pFFtifCompressionComboBox", v.tifCompression);
    put("fileformat/m_pFFpngCompressionComboBox", v.pngCompression);
    put("fileformat/m_pFFpngInterlaceCheckBox", v.pngInterlace);
    put("automatics/m_pAutoFirstImageComboBox", v.autoFirstImage);
    for (const AutoKey& automatic : kAutomatics)
        put(automatic.key, v.*automatic.member);
    // The engine has received every value by now, so a false result concerns the file alone.
    return file.Commit();
}

void OptionsModel::setCompressionValue(int value)
{
    QMutexLocker lock(&m_mutex);
    // Sets the position directly without snapping, which is enough because this slider moves in
    // steps of 1. The file is not touched until apply.
    m_values.compression.value =
        std::clamp(value, m_values.compression.minimum, m_values.compression.maximum);
    MP_UI_SetCompressionLevel(int(m_values.compression.valueRel() * 5.0f));
}

void OptionsModel::setUndoSave(bool save)
{
    QMutexLocker lock(&m_mutex);
    m_values.undoSave = save;
    MP_UI_SetUndoSave(save ? 1 : 0);
}

void OptionsModel::setIterationsValue(int value)
{
    QMutexLocker lock(&m_mutex);
    m_values.iterations.value = std::clamp(value, m_values.iterations.minimum, m_values.iterations.maximum);
    // The slider has twenty intervals, so the strength equals the position: 10 is 0.5, times 20 is
    // 10.
    MP_UI_SetTM3dStrength(int(m_values.iterations.valueRel() * 20.0f));
}

OptionValues OptionsModel::values() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy made under the lock, so the caller sees one consistent state and later
    // changes do not reach it.
    return m_values;
}

void OptionsModel::update(const std::function<void(OptionValues&)>& change)
{
    QMutexLocker lock(&m_mutex);
    // The callback runs with the mutex held: calling any locking method of this model from it
    // would deadlock, and a slow callback holds up all readers. The changes are neither checked
    // nor sent to the engine here.
    change(m_values);
}

int OptionsModel::progressBarIndex() const
{
    QMutexLocker lock(&m_mutex);
    return m_values.progressBar;
}

QString OptionsModel::getPath(int n) const
{
    QString path;
    {
        // Only the copy is made under the lock. The folder check afterwards may wait for a slow
        // drive and must not block other threads meanwhile.
        QMutexLocker lock(&m_mutex);
        if (n >= 0 && n < OptionValues::PathCount) path = m_values.paths[n];
    }
    if (!QDir(path).exists()) return QDir::currentPath();
    return path;
}

QString OptionsModel::getExternalEditorPath(int n) const
{
    QString path;
    {
        QMutexLocker lock(&m_mutex);
        if (n >= 0 && n < OptionValues::ExternalCount) path = m_values.externalPaths[n];
    }
    // Programs on this system carry no ".exe"; an executable file serves as well.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) return QString();
    // A file ending in .exe is accepted without the executable permission; any other file needs
    // it. An empty result means there is no usable program in the slot.
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) || info.isExecutable()) return path;
    return QString();
}

QString OptionsModel::getExternalEditorName(int n) const
{
    QMutexLocker lock(&m_mutex);
    return n >= 0 && n < OptionValues::ExternalCount ? m_values.externalNames[n] : QString();
}

QString OptionsModel::getExternalProgramPath() const
{
    int index = 0;
    {
        // The lock must be released before getExternalEditorPath, which takes the same mutex and
        // would otherwise wait for itself.
        QMutexLocker lock(&m_mutex);
        index = m_values.externalIndex;
    }
    return getExternalEditorPath(index);
}

QString OptionsModel::getExportPrefix() const
{
    QMutexLocker lock(&m_mutex);
    return m_values.exportPrefix;
}

QString OptionsModel::getExportSuffix() const
{
    QMutexLocker lock(&m_mutex);
    return m_values.exportSuffix;
}

int OptionsModel::getUndoAmount() const
{
    static const int amounts[6] = {1, 5, 10, 20, 50, 0x7FFFFFF};
    QMutexLocker lock(&m_mutex);
    const int index = m_values.undoAmountIndex;
    // Index 2 gives 10 steps; the -1 left by an unknown stored entry gives the smallest amount, 1.
    return index >= 0 && index < 6 ? amounts[index] : 1;
}

void OptionsModel::setExternalIndex(int index)
{
    QMutexLocker lock(&m_mutex);
    if (index >= 0 && index < OptionValues::ExternalCount) m_values.externalIndex = index;
}

void OptionsModel::applyLuminanceWeights() const
{
    QMutexLocker lock(&m_mutex);
    MP_UI_SetLuminanceWeights(m_values.luminanceR.valueRel(), m_values.luminanceG.valueRel(),
                              m_values.luminanceB.valueRel());
}

void OptionsModel::setLuminanceWeights(float r, float g, float b)
{
    QMutexLocker lock(&m_mutex);
    m_values.luminanceR.setValueRel(r);
    m_values.luminanceG.setValueRel(g);
    m_values.luminanceB.setValueRel(b);
    // Sends the snapped positions rather than the arguments: 0.33 lands on 35 and goes out as
    // 0.35. The selected preset entry stays as it was.
    MP_UI_SetLuminanceWeights(m_values.luminanceR.valueRel(), m_values.luminanceG.valueRel(),
                              m_values.luminanceB.valueRel());
}

namespace
{
// Atomic so that any thread can fetch the pointer while it is being exchanged. It owns nothing and
// does not extend the life of the store behind it.
std::atomic<const OptionsModel*> g_currentOptions{nullptr};
}

const OptionsModel* CurrentOptions()
{
    return g_currentOptions.load();
}

void SetCurrentOptions(const OptionsModel* options)
{
    // Whoever installs a store has to pass null before destroying it, and no thread may still be
    // using a pointer fetched earlier.
    g_currentOptions = options;
}
