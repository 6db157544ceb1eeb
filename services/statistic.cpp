/*
 * Keeps named usage counters in memory, mirrors them in statistic.ini and renders a selection of
 * them as an HTML report. A counter's position in kCounterNames is its index in m_counters, so the
 * names used by callers, file keys and report rows all meet in that one table. The constructor
 * sets the folder, loads and saves; after that recordStatistic adds to a counter or raises a
 * maximum and writes the file again. m_mutex guards the folder, the counters and the report text;
 * loadLocked and saveLocked expect it to be held already.
 */
#include "services/statistic.h"

#include "helper/inifile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>

namespace
{
// Order and names are those of the file's keys and of the callers.
const char* const kCounterNames[HDRStatistic::CounterCount] = {"m_iProgramStarted",
                                                               "m_iExposureSeriesLoaded",
                                                               "m_iSingleImagesLoaded",
                                                               "m_iLIFImports",
                                                               "m_iLIFImagesLoaded",
                                                               "m_iSCPImports",
                                                               "m_iSCPImagesLoaded",
                                                               "m_iSCPLogFilesSaved",
                                                               "m_iSCPZoom100",
                                                               "m_iSCPZoom200",
                                                               "m_iSCPZoom300",
                                                               "m_iSCPZoom400",
                                                               "m_iSCPZoom500",
                                                               "m_iSCPZoom600",
                                                               "m_iSCPZoom700",
                                                               "m_iSCPZoom800",
                                                               "m_iSCPZoom900",
                                                               "m_iSCPZoom1000",
                                                               "m_iSCPQuality1",
                                                               "m_iSCPQuality2",
                                                               "m_iSCPQuality3",
                                                               "m_iSCPQuality4",
                                                               "m_iSCPQuality5",
                                                               "m_iSCPQuality6",
                                                               "m_iSCPQuality7",
                                                               "m_iImagesSaved",
                                                               "m_iProjectsLoaded",
                                                               "m_iProjectsSaved",
                                                               "m_iUndoLoaded",
                                                               "m_iUndoSaved",
                                                               "m_iImagesExported",
                                                               "m_iExposureSeriesExported",
                                                               "m_iPanoramaViewerOpened",
                                                               "m_iHDRPainterOpened",
                                                               "m_iImageBrowserOpened",
                                                               "m_iBatchProcessingOpened",
                                                               "m_iDragDropLoadProject",
                                                               "m_iDragDropLoadImage",
                                                               "m_iDragDropLoadVideo",
                                                               "m_iDragDropLoadSeries",
                                                               "m_iDragDropLoadFolder",
                                                               "m_iImagesFromPlugin",
                                                               "m_iBenchmarkOpened",
                                                               "m_iHomepageOpened",
                                                               "m_iHelpOpened",
                                                               "m_iAboutOpened",
                                                               "m_iOptionsOpened",
                                                               "m_iWindowsResetted",
                                                               "m_iHMirrorClicked",
                                                               "m_iVMirrorClicked",
                                                               "m_iRotateLeftClicked",
                                                               "m_iRotateRightClicked",
                                                               "m_iAlignScrollClicked",
                                                               "m_iAlignRotateClicked",
                                                               "m_iAlignZoomClicked",
                                                               "m_iAlignDetailClicked",
                                                               "m_iAlignMikroDetailClicked",
                                                               "m_iPresetCombinerOpened",
                                                               "m_iPresetGalleryCreated",
                                                               "m_iPresetCreated",
                                                               "m_iPresetDeleted",
                                                               "m_iPresetsImported",
                                                               "m_iPresetsExported",
                                                               "m_iAddonImported",
                                                               "m_iAddonDeleted",
                                                               "m_iExifViewed",
                                                               "m_iHistogramViewed",
                                                               "m_iCompareWindowViewed",
                                                               "m_iBorderPixelViewed",
                                                               "m_iLuminanceMapViewed",
                                                               "m_iLargestImageLoaded",
                                                               "m_iExposureSeriesImagesLoaded",
                                                               "m_iSeriesHighestImageAmount",
                                                               "m_iAnimModeUsed",
                                                               "m_iHDRDynamicHighUsed",
                                                               "m_iHDRDynamicOptimalUsed",
                                                               "m_iHDRDynamicCompressedUsed",
                                                               "m_iHighestPPCalcTime",
                                                               "m_iPresetRenamed",
                                                               "m_iPresetResorted",
                                                               "m_iRawDevMotiv0",
                                                               "m_iRawDevMotiv1",
                                                               "m_iRawDevMotiv2",
                                                               "m_iRawDevMotiv3",
                                                               "m_iRawDevMotiv4",
                                                               "m_iRawDevMotiv5",
                                                               "m_iRawDevMotiv6",
                                                               "m_iRawDevMotiv7",
                                                               "m_iRawDevMotiv8",
                                                               "m_iRawDevMotiv9",
                                                               "m_iWebAnimCreated",
                                                               "m_iVideoCreated",
                                                               "m_iVrmlCreated",
                                                               "m_iRawWindowOpened",
                                                               "m_iStencilWindowOpened",
                                                               "m_iSelectivePaintWindowOpened",
                                                               "m_iColorModuleOpened",
                                                               "m_iHistoryBrowserOpened",
                                                               "m_iOriginalImageCropOpened",
                                                               "m_iSequencePlayerOpened",
                                                               "m_iAnalyseExposureSeries",
                                                               "m_iHDRstyleConfig",
                                                               "m_iHDRstyleSaved"};

// Counters that keep the largest value recorded instead of a sum.
const char* const kMaximumNames[] = {"m_iLargestImageLoaded", "m_iSeriesHighestImageAmount",
                                     "m_iHighestPPCalcTime"};

// Gives the index into m_counters of a counter name, by a linear and case-sensitive search, or -1
// for a name that is not in the table. Callers that index with the result at once must therefore
// pass a name the table is known to hold.
int IndexOf(const QString& name)
{
    return HDRStatistic::counterNames().indexOf(name);
}
} // namespace

// The folder has to be set before load, and load has to come before save: saving first would
// overwrite the stored counts with the initial ones. The save at the end means that a first start
// already leaves a file with every counter in it, if the file can be written.
HDRStatistic::HDRStatistic(const QString& folder)
{
    setPath(folder);
    load();
    save();
}

HDRStatistic::~HDRStatistic() = default;

// The index of a name in this list is also its index in m_counters. Reordering kCounterNames does
// not upset existing files, because they are read and written by name.
const QStringList& HDRStatistic::counterNames()
{
    // Built on the first call; C++ runs this initialisation once even when two threads arrive
    // together. The list lives until the program ends, so callers may keep the returned reference.
    static const QStringList names = []
    {
        QStringList list;
        for (const char* name : kCounterNames)
            list.append(QString::fromLatin1(name));
        return list;
    }();
    return names;
}

// Only changes where later loads and saves go; the counters in memory stay and no file is touched.
// The folder must end with its separator, because the file name is appended as it is: "data/"
// gives "data/statistic.ini", but "data" gives "datastatistic.ini".
void HDRStatistic::setPath(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    m_folder = folder;
}

// loadLocked and saveLocked build the same path themselves, as they run with m_mutex held and this
// method takes it. The file name has to stay the same in all three places.
QString HDRStatistic::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_folder + QStringLiteral("statistic.ini");
}

void HDRStatistic::load()
{
    QMutexLocker lock(&m_mutex);
    loadLocked();
}

bool HDRStatistic::save()
{
    QMutexLocker lock(&m_mutex);
    return saveLocked();
}

// Needs m_mutex held by the caller. Counters are overwritten with the file's values, not added to
// them, so loading twice does not double a count.
void HDRStatistic::loadLocked()
{
    const QString path = m_folder + QStringLiteral("statistic.ini");
    // No file yet, as on a first start: the counters keep the values they have.
    if (!QFile::exists(path)) return;
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(path);
    const QSettings& settings = *read;
    const QStringList& names = counterNames();
    for (int i = 0; i < CounterCount; ++i)
    {
        // A key the file lacks, such as one for a newly added counter, keeps the value in memory
        // instead of becoming 0. A key whose text is no integer does become 0, because toInt
        // returns 0 when it cannot convert.
        if (IniContains(settings, names[i])) m_counters[i] = settings.value(names[i]).toInt();
    }
}

// Needs m_mutex held by the caller, so that the written counters are one consistent set and no two
// writes of this object overlap. All counters are written each time, not just the changed one.
bool HDRStatistic::saveLocked()
{
    CIniFile file(m_folder + QStringLiteral("statistic.ini"));
    QSettings& settings = file.Settings();
    // The title and the version entries are written anew with each save; loadLocked does not read
    // them, so they have no influence on the counters.
    settings.setValue(QStringLiteral("Title"),
                      QStringLiteral("This values are generated for support and debug purposes."));
    settings.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Velorin dorvanes"));
    settings.setValue(QStringLiteral("VERSION"), 300);
    settings.setValue(QStringLiteral("VERSION_MAJOR"), 1);
    settings.setValue(QStringLiteral("VERSION_MINOR"), 14);
    settings.setValue(QStringLiteral("VERSION_BUILD"), 3534);
    const QStringList& names = counterNames();
    for (int i = 0; i < CounterCount; ++i)
        settings.setValue(names[i], m_counters[i]);
    // The result of the commit is passed up through save; recordStatistic and the constructor drop
    // it. After a failed write the counters still stand in memory, and the next save writes them
    // all.
    return file.Commit();
}

// A name from kMaximumNames keeps the larger of the old and the new value; any other known name
// adds the value, so 5 followed by 3 gives 8. An unknown name changes no counter, though the file
// is still written. The lock is held through the file write, so calls from several threads run one
// after another.
void HDRStatistic::recordStatistic(const QString& name, std::int32_t value)
{
    QMutexLocker lock(&m_mutex);
    for (const char* maximum : kMaximumNames)
    {
        if (name == QLatin1String(maximum))
        {
            // The index cannot be -1 here: each name in kMaximumNames also stands in
            // kCounterNames. A new maximum has to be entered in both tables.
            std::int32_t& counter = m_counters[IndexOf(name)];
            // A value that is no new maximum ends the call without writing the file: with 24000000
            // stored, 12000000 or another 24000000 changes nothing.
            if (counter >= value) return;
            counter = value;
        }
    }
    const QStringList& names = counterNames();
    for (int i = 0; i < CounterCount; ++i)
    {
        // After a maximum was raised above, control still reaches this loop, so maxima have to be
        // skipped here. Without the test a maximum raised from 10 to 12 would have 12 added again
        // and end at 24.
        bool isMaximum = false;
        for (const char* maximum : kMaximumNames)
            isMaximum = isMaximum || names[i] == QLatin1String(maximum);
        // Wrapping addition: a counter at its limit must not make the program undefined.
        if (!isMaximum && names[i] == name)
            m_counters[i] = std::int32_t(std::uint32_t(m_counters[i]) + std::uint32_t(value));
    }
    // Saved here and not in the destructor, so the counts on disk do not depend on an orderly end
    // of the program.
    saveLocked();
}

// An unknown name gives 0, which a caller cannot tell from a counter that stands at 0.
std::int32_t HDRStatistic::counter(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    const int index = IndexOf(name);
    return index < 0 ? 0 : m_counters[index];
}

namespace
{
// One element of the report: a counter line (label and counter), a heading (label only) or, with
// neither, a blank line. Scaled lines divide the counter and print it with their format.
struct SReportElement
{
    const char* label;
    const char* counter;
    // Read only when format is set, so rows that leave it at 0 never divide by it. A row with a
    // format needs a non-zero divisor.
    double divisor = 0.0;
    // A printf format for one double. It has to bring its own ": ", since createReport adds the
    // colon only to unscaled rows.
    const char* format = nullptr;
};

// The rows of the report from top to bottom; counters without a row here are recorded and saved
// but not shown. QT_TRANSLATE_NOOP only marks the labels for translation and leaves the German
// text in the table. Each counter name has to match kCounterNames exactly, as createReport indexes
// m_counters directly with what IndexOf returns.
const SReportElement kReport[] = {
    {QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), "m_iSingleImagesLoaded"},
    {QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded"},
    {QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"), "m_iLargestImageLoaded",
     1000000.0, ": %6.2f"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), "m_iImagesExported"},
    {QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), "m_iImagesFromPlugin"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), "m_iUndoSaved"},
    {QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), "m_iUndoLoaded"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), "m_iDragDropLoadImage"},
    {QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject"},
    {QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), "m_iAddonImported"},
    {QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), "m_iAddonDeleted"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"), "m_iHighestPPCalcTime", 1000.0,
     ": %.2f"},
    {QT_TRANSLATE_NOOP("Statistic", "Echtzeit Animationsmodus"), "m_iAnimModeUsed"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated"},
    {QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted"},
    {QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), "m_iImageBrowserOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "Stapelverarbeitung geöffnet"), "m_iBatchProcessingOpened"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed"},
    {QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), "m_iHistogramViewed"},
    {QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), "m_iCompareWindowViewed"},
    {QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), "m_iRawWindowOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), "m_iStencilWindowOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), "m_iSelectivePaintWindowOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), "m_iHistoryBrowserOpened"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), "m_iBorderPixelViewed"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), "m_iBenchmarkOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened"},
    {QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), "m_iOriginalImageCropOpened"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked"},
    {QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked"},
    {QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked"},
    {QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), "m_iRotateRightClicked"},
};
} // namespace

// Builds the report anew from the counters in memory, without reading the file, and keeps the text
// in m_sReport as well as returning it. The lock is held throughout, so all lines show the same
// moment.
QString HDRStatistic::createReport()
{
    QMutexLocker lock(&m_mutex);
    // The context has to be the one given to QT_TRANSLATE_NOOP in kReport, or no translation is
    // found. Translating here lets each report follow the translators installed at that time;
    // without a translation the German label appears.
    const auto translated = [](const char* text) { return QCoreApplication::translate("Statistic", text); };
    m_sReport.clear();
    m_sReport += QStringLiteral("<center>") + QStringLiteral("<font size=\"5\">");
    // translate returns the source text itself when no catalogue holds it, so without a
    // translation these keys appear literally in the title.
    m_sReport += QCoreApplication::translate("Program", "VERSION_NAME VELORIN") + QStringLiteral(" ") +
                 QCoreApplication::translate("Program", "VELORIN VERSION_PRO") + QStringLiteral(" - ") +
                 QStringLiteral("V1.22.03534") + QStringLiteral(" - ") +
                 QCoreApplication::translate("Statistic", "Statistik") + QStringLiteral("<br/><br/>");
    m_sReport += QStringLiteral("</font>") + QStringLiteral("<font size=\"4\">");
    for (const SReportElement& element : kReport)
    {
        if (!element.label)
            m_sReport += QStringLiteral("<br/>");
        else if (!element.counter)
            m_sReport += QStringLiteral("<b>") + translated(element.label) + QStringLiteral("</b><br/>");
        else
        {
            const std::int32_t value = m_counters[IndexOf(QLatin1String(element.counter))];
            m_sReport += translated(element.label);
            // asprintf and number ignore the locale, so the decimal sign is a point in a German
            // interface too. The division is done in double: 24160000 with divisor 1000000 gives
            // 24.16, which %6.2f pads to six characters, and 1530 with divisor 1000 prints as
            // 1.53.
            if (element.format)
                m_sReport += QString::asprintf(element.format, value / element.divisor);
            else
                m_sReport += QStringLiteral(": ") + QString::number(value);
            m_sReport += QStringLiteral("<br/>");
        }
    }
    m_sReport += QStringLiteral("</font>") + QStringLiteral("</center>");
    return m_sReport;
}
