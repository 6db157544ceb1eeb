#pragma once

#include "services/iproject.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

class CExposure;
class QSettings;

// What the project state needs of the exposure series. CExposureSeries implements it, and its
// IProject slots forward to SaveSeriesProject / LoadSeriesProject, so the state is testable without
// the rest of the series.
class ISeriesProjectTarget
{
public:
    virtual ~ISeriesProjectTarget() = default;
    virtual int ExposureCount() const = 0;
    virtual CExposure* ExposureAt(int index) const = 0;
    // Takes ownership.
    virtual void AppendExposure(CExposure* exposure) = 0;
    virtual void DeleteExposures() = 0;
    virtual void SetMaster(CExposure* exposure) = 0;
    virtual void GetSize(int& width, int& height, int& previewWidth, int& previewHeight) const = 0;
    virtual void SetSize(int width, int height, int previewWidth, int previewHeight) = 0;
    // Rebuilds the exposure's preview image and preview correction map from its full-size data.
    virtual void RebuildPreview(CExposure* exposure) = 0;
    virtual void UpdateSyntheticExposures() = 0;
};

// Progress messages of the project state; by default they go to the progress protocol. Tests and
// headless callers may replace them (null restores the default).
struct SSeriesProjectProgress
{
    void (*text)(int step, const QString& text, int type) = nullptr;
    void (*message)(int step, const QString& text, int type, float fraction) = nullptr;
    void (*title)(const QString& text) = nullptr;
};
void SetSeriesProjectProgress(const SSeriesProjectProgress& sink);
// Every progress text and message of the series goes through the sink above.
void SeriesProgressText(int step, const QString& text, int type);
void SeriesProgressMessage(int step, const QString& text, int type, float fraction);
void SeriesProgressTitle(const QString& text);

// Data file names of exposure `index` in the project's data folder. A project alternates between
// two sets of names (0 and 1): a save writes the set the project file on disk does not name and
// records the new set with a check of its files under "DataSet" and "DataCheck", so a save that
// is killed or fails never touches the data the previous project file needs. Set 0 has the names
// of projects that name no set.
QString SeriesImageFile(const QString& dataFolder, int index, int set = 0);
QString SeriesMapFile(const QString& dataFolder, int index, int set = 0);
// The photo as opened of a RAW-developed exposure, kept in the same set beside its developed image;
// the keys "RawDevelopment/<value>" hold the development's settings and "UndevelopedCheck" the
// file's check. A project without them holds no development to start the next one from.
QString SeriesUndevelopedFile(const QString& dataFolder, int index, int set = 0);

// Writes the exposure's full image (through the filters `flags`, applied to a copy, unless synthetic)
// and its full correction map; 0 on success.
int SaveExposureData(const CExposure& exposure, std::uint8_t flags, const QString& imageFile,
                     const QString& mapFile);
// Reads them back and decodes the image; false when a data file is missing or damaged.
bool LoadExposureData(CExposure& exposure, std::uint8_t flags, const QString& imageFile,
                      const QString& mapFile);

// The series' project keys and data files. `flags` is the save mode in force (8 while saving).
// Saving returns true when everything was written; after a failure the settings hold the series'
// previous keys again. Loading returns false when the project was refused (sizes outside the
// working limits, no memory, unreadable data, data files that do not match the keys) and then
// leaves no exposure; `refusal`, when given, receives why.
bool SaveSeriesProject(ISeriesProjectTarget& series, QSettings* settings, const QString& dataFolder,
                       std::uint8_t flags);
bool LoadSeriesProject(ISeriesProjectTarget& series, QSettings* settings, const QString& dataFolder,
                       std::uint8_t flags, ProjectRefusal* refusal = nullptr);

// What the series' keys claim, checked before anything is made for them: a count that parses, a
// size that a working photo can have (at most kMaxWorkingPixels, the preview within it), a data
// set the series writes, and data files that hold exactly that many pixels (the recorded check, or
// for projects of earlier versions the byte count of the files). None when the series can load.
ProjectRefusal CheckSeriesProject(QSettings* settings, const QString& dataFolder);

// Translation context of the series' texts.
class CExposureSeriesTexts
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};
