/*
 * Saves exposure series as ini keys plus data files in a temporary folder, loads them back and
 * compares the result, also after damage, killed processes and a write limit. FakeSeries plays the
 * series on both sides: the writer reads exposures and sizes from it, the loader fills it, and its
 * counters show how far a load got. Progress messages land in one shared log, from which tests
 * tell success from error. Where a save goes through CIniFile, SaveSeriesProject runs first and
 * Commit puts the keys on disk afterwards.
 */
#include "document/seriesproject.h"

#include "document/datafiles.h"
#include "document/exposure.h"
#include "engine/core/settings.h"
#include "helper/inifile.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// One message from either progress callback. The tests take type 2 for an error and look for its
// absence.
struct Logged
{
    int step;
    QString text;
    int type;
};
// Global because the callbacks are plain functions without a context argument. Entries pile up
// over a whole test, so a test that judges a single load clears the log just before it.
std::vector<Logged> g_log;
void LogText(int step, const QString& text, int type)
{
    g_log.push_back({step, text, type});
}
// Drops the last argument, so both callbacks make the same kind of entry and the log keeps their
// common order.
void LogMessage(int step, const QString& text, int type, float)
{
    g_log.push_back({step, text, type});
}

// Owns the exposures given to AppendExposure and deletes them in DeleteExposures, which the
// destructor calls too; master only points at one of them.
class FakeSeries : public ISeriesProjectTarget
{
public:
    ~FakeSeries() override { DeleteExposures(); }
    int ExposureCount() const override { return int(exposures.size()); }
    CExposure* ExposureAt(int i) const override { return exposures[std::size_t(i)]; }
    void AppendExposure(CExposure* e) override
    {
        exposures.push_back(e);
        // Not reset by DeleteExposures, so 0 after a refused load proves that no exposure was ever
        // handed over, not merely that none is left.
        ++appended;
    }
    void DeleteExposures() override
    {
        for (CExposure* e : exposures)
            delete e;
        exposures.clear();
        // Would otherwise point at a deleted exposure.
        master = nullptr;
    }
    void SetMaster(CExposure* e) override { master = e; }
    void GetSize(int& w, int& h, int& pw, int& ph) const override
    {
        w = width, h = height, pw = previewWidth, ph = previewHeight;
    }
    void SetSize(int w, int h, int pw, int ph) override
    {
        width = w, height = h, previewWidth = pw, previewHeight = ph;
    }
    void RebuildPreview(CExposure*) override { ++previews; }
    void UpdateSyntheticExposures() override { ++syntheticUpdates; }

    std::vector<CExposure*> exposures;
    CExposure* master = nullptr;
    int width = 0, height = 0, previewWidth = 0, previewHeight = 0;
    int appended = 0, previews = 0, syntheticUpdates = 0;
};

class SeriesProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetSeriesProjectProgress({&LogText, &LogMessage});
        g_log.clear();
    }
    // Takes the callbacks out again, so that work in later tests does not write into this log.
    void TearDown() override { SetSeriesProjectProgress({}); }

    QString IniPath() const { return m_dir.filePath("project.ini"); }

    // A 21 x 13 exposure (two full blocks and strips) with a smooth picture and a correction map.
    CExposure* MakeExposure(FakeSeries& series, bool synthetic)
    {
        // The preview is half the size rounded up: 21 x 13 gives 11 x 7. The four sizes must be
        // set before AllocateBuffers, which gets no size as an argument.
        series.SetSize(21, 13, 11, 7);
        auto* e = new CExposure;
        e->m_iWidth = 21, e->m_iHeight = 13, e->m_iPreviewWidth = 11, e->m_iPreviewHeight = 7;
        EXPECT_TRUE(e->AllocateBuffers());
        // The samples run from 9000 to below 20250, so none wraps at 16 bits, and the last term
        // lays a small ripple over the slopes. The map runs from -1500 to 272 * 13 - 1500 = 2036
        // and so covers both signs.
        for (int i = 0; i < 21 * 13; ++i)
        {
            for (int c = 0; c < 3; ++c)
                e->m_pImage[i * 3 + c] =
                    std::uint16_t(9000 + 250 * (i % 21) + 400 * (i / 21) + 700 * c + (i * 37) % 50);
            e->m_pCorrectionMap[i] = std::int16_t(i * 13 - 1500);
        }
        e->m_sFileName = "IMG_0001.tif";
        e->m_sFilePath = "/pictures/IMG_0001.tif";
        e->m_bMaster = true;
        e->m_bDark = true;
        e->m_bSynthetic = synthetic;
        // 0.375, -1.25 and 0.4375 are exact in binary, so a difference after loading comes from
        // the storage and not from the literal.
        e->m_fGlobalWeight = 0.375f;
        e->m_fExposureValue = -1.25f;
        e->m_fAvgLuminance = 0.4375f;
        // The series owns the exposure from here on; the returned pointer is valid until
        // DeleteExposures runs or the series goes out of scope.
        series.AppendExposure(e);
        series.SetMaster(e);
        return e;
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(SeriesProject, SavedSeriesLoadsBackWithinTheTransformToleranceAndTheLiveImageStaysUnchanged)
{
    // Both rounds use one folder and one ini file, so the second also saves over a project that is
    // already there.
    for (std::uint8_t flags : {std::uint8_t(8), std::uint8_t(3)})
    {
        FakeSeries saved;
        CExposure* e = MakeExposure(saved, false);
        const std::vector<std::uint16_t> live(e->m_pImage, e->m_pImage + 21 * 13 * 3);
        MP_UI_SetSeriesScaling(0.5f);
        {
            // The inner block ends this QSettings, whose destructor writes pending keys, before
            // another one opens the file for loading.
            QSettings ini(IniPath(), QSettings::IniFormat);
            EXPECT_TRUE(SaveSeriesProject(saved, &ini, m_dir.path(), flags));
        }
        EXPECT_EQ(g_log.back().text, "Projekt gespeichert");
        EXPECT_TRUE(std::equal(live.begin(), live.end(), e->m_pImage)) << "saving changed the live image";

        // Moved away from 0.5 so that the value checked after loading can only come from the
        // project.
        MP_UI_SetSeriesScaling(1.0f);
        FakeSeries loaded;
        QSettings ini(IniPath(), QSettings::IniFormat);
        ASSERT_TRUE(LoadSeriesProject(loaded, &ini, m_dir.path(), flags));
        EXPECT_EQ(g_log.back().text, "Projekt geladen");
        ASSERT_EQ(loaded.ExposureCount(), 1);
        const CExposure* l = loaded.ExposureAt(0);
        EXPECT_EQ(loaded.master, l);
        EXPECT_EQ(loaded.width, 21);
        EXPECT_EQ(loaded.previewHeight, 7);
        EXPECT_FLOAT_EQ(MP_UI_GetSeriesScaling(), 0.5f);
        EXPECT_EQ(l->GetFilePath(), "/pictures/IMG_0001.tif");
        EXPECT_TRUE(l->m_bDark);
        EXPECT_FALSE(l->m_bFlat);
        EXPECT_FLOAT_EQ(l->m_fExposureValue, -1.25f);
        EXPECT_EQ(loaded.previews, 1);
        EXPECT_EQ(loaded.syntheticUpdates, 1);
        // The picture may differ by up to 64 of 65535 with either flag value, since it passes
        // through a lossy transform. The map must come back byte for byte, at two bytes per pixel.
        for (int i = 0; i < 21 * 13 * 3; ++i)
            ASSERT_NEAR(l->m_pImage[i], live[std::size_t(i)], 64) << i << " flags " << int(flags);
        EXPECT_EQ(std::memcmp(l->m_pCorrectionMap, e->m_pCorrectionMap, 21 * 13 * 2), 0);
    }
}

TEST_F(SeriesProject, EmptySeriesWritesOnlySeriesKeysAndRemovesOldDataFiles)
{
    // An empty file under the name of exposure 0's picture plays the remains of a longer series.
    // The save has to remove it although no exposure is there to overwrite it.
    QFile stale(SeriesImageFile(m_dir.path(), 0));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    FakeSeries series;
    {
        QSettings ini(IniPath(), QSettings::IniFormat);
        EXPECT_TRUE(SaveSeriesProject(series, &ini, m_dir.path(), 8));
    }
    EXPECT_FALSE(QFile::exists(SeriesImageFile(m_dir.path(), 0)));
    QSettings ini(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.allKeys().size(), 6);
    EXPECT_EQ(g_log.back().text, "Projekt gespeichert");
}

// The project writer names the project file and the cause; the series adds no error of its own.
TEST_F(SeriesProject, UnwritableDataFolderFailsWithoutAnErrorOfItsOwn)
{
    FakeSeries series;
    MakeExposure(series, false);
    QSettings ini(IniPath(), QSettings::IniFormat);
    // The folder is never created, so the data files cannot be opened for writing.
    EXPECT_FALSE(SaveSeriesProject(series, &ini, m_dir.filePath("gone"), 8));
    for (const auto& entry : g_log)
        EXPECT_NE(entry.type, 2) << entry.text.toStdString();
}

TEST_F(SeriesProject, SyntheticExposureStoresOnlyItsMapAndPlainDecimalsAreAccepted)
{
    FakeSeries saved;
    CExposure* e = MakeExposure(saved, true);
    {
        QSettings ini(IniPath(), QSettings::IniFormat);
        EXPECT_TRUE(SaveSeriesProject(saved, &ini, m_dir.path(), 8));
    }
    EXPECT_FALSE(QFile::exists(SeriesImageFile(m_dir.path(), 0)));
    EXPECT_TRUE(QFile::exists(SeriesMapFile(m_dir.path(), 0)));

    // A hand-written file: plain numbers, no Dark and Flat keys, three exposures announced.
    QFile text(IniPath());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The map file of the save above stays in the folder, and a synthetic exposure needs nothing
    // else. Three exposures are announced but one section follows: the load still succeeds with
    // that one, and its progress text counts against the announced three.
    text.write(
        "[ExposureSeries]\nSize=3\nWidth=21\nHeight=13\nWidthPrev=11\nHeightPrev=7\nScalingFactor=0.75\n"
        "[Exposure0000]\nSynthetic=true\nMaster=true\nGlobalWeight=0.25\nExposureValue=-2\nAvgLuminance="
        "nan\n");
    text.close();
    FakeSeries loaded;
    QSettings ini(IniPath(), QSettings::IniFormat);
    ASSERT_TRUE(LoadSeriesProject(loaded, &ini, m_dir.path(), 8));
    ASSERT_EQ(loaded.ExposureCount(), 1);
    const CExposure* l = loaded.ExposureAt(0);
    EXPECT_TRUE(l->m_bSynthetic);
    EXPECT_FALSE(l->m_bDark);
    EXPECT_FALSE(l->m_bFlat);
    EXPECT_FLOAT_EQ(l->m_fGlobalWeight, 0.25f);
    EXPECT_FLOAT_EQ(l->m_fExposureValue, -2.0f);
    EXPECT_FLOAT_EQ(l->m_fAvgLuminance, 0.0f) << "a non-finite value counts as missing";
    EXPECT_FLOAT_EQ(MP_UI_GetSeriesScaling(), 0.75f);
    EXPECT_EQ(std::memcmp(l->m_pCorrectionMap, e->m_pCorrectionMap, 21 * 13 * 2), 0);
    EXPECT_TRUE(
        std::any_of(g_log.begin(), g_log.end(), [](const Logged& m) { return m.text.endsWith(" ... 1/3"); }));
}

// Sizes and data a project claims decide nothing before they are checked: a refused series makes no
// exposure (and so allocates nothing), tells why, and leaves the message to the project reader.
TEST_F(SeriesProject, ProjectsWithAbsurdSizesOrMissingDataAreRefusedWithoutAllocating)
{
    // A sound project of 21 × 13 to damage.
    FakeSeries saved;
    MakeExposure(saved, false);
    {
        QSettings ini(IniPath(), QSettings::IniFormat);
        ASSERT_TRUE(SaveSeriesProject(saved, &ini, m_dir.path(), 8));
    }
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept as bytes so that each case starts from the same sound project and differs from it by
    // its own edits alone.
    const QByteArray sound = file.readAll();
    file.close();

    using R = ProjectRefusal;
    using Edits = std::vector<std::pair<QByteArray, QByteArray>>; // replacements in the sound project
    // Several numbers are chosen to look right once cut short: 4294967317 is 2^32 + 21 and would
    // become the sound width 21 in 32 bits, and 18446744073709551617 is 2^64 + 1 and would become
    // the sound count 1 in 64 bits. 4000 x 3001 lies one row, 4000 pixels, above the 4000 x 3000
    // that the working limits leave alone. Width 20 is a fine size in itself and fails only
    // against the data files.
    const struct
    {
        const char* what;
        Edits edits;
        R reason;
    } cases[] = {
        {"a side beyond 32767", {{"Width=21", "Width=100000"}}, R::TooLarge},
        {"32767 squared", {{"Width=21", "Width=32767"}, {"Height=13", "Height=32767"}}, R::TooLarge},
        {"23170 squared, within the old pixel limit",
         {{"Width=21", "Width=23170"}, {"Height=13", "Height=23170"}},
         R::TooLarge},
        {"just above the working size",
         {{"Width=21", "Width=4000"}, {"Height=13", "Height=3001"}},
         R::TooLarge},
        {"a width beyond 32 bits", {{"Width=21", "Width=4294967317"}}, R::TooLarge},
        {"a negative width", {{"Width=21", "Width=-21"}}, R::Damaged},
        {"a preview wider than the photo", {{"WidthPrev=11", "WidthPrev=22"}}, R::Damaged},
        {"a zero width", {{"Width=21", "Width=0"}}, R::Damaged},
        {"a width that is no number", {{"Width=21", "Width=abc"}}, R::Damaged},
        {"a count that does not parse", {{"Size=1", "Size=18446744073709551617"}}, R::Damaged},
        {"a negative count", {{"Size=1", "Size=-1"}}, R::Damaged},
        {"a data set the series never writes", {{"DataSet=0", "DataSet=7"}}, R::Damaged},
        {"a size its data files do not hold", {{"Width=21", "Width=20"}}, R::Damaged},
        {"a check of other files", {{"DataCheck=", "DataCheck=00"}}, R::Damaged},
    };
    for (const auto& c : cases)
    {
        QByteArray text = sound;
        for (const auto& [from, to] : c.edits)
        {
            // An edit that finds nothing would leave the project sound, and the case would test
            // something else.
            ASSERT_TRUE(text.contains(from)) << c.what;
            text.replace(from, to);
        }
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        g_log.clear();
        FakeSeries loaded;
        QSettings ini(IniPath(), QSettings::IniFormat);
        ProjectRefusal reason = R::None;
        // The check alone and the full load must name the same reason, so a caller can ask first
        // without getting a different answer later.
        EXPECT_EQ(CheckSeriesProject(&ini, m_dir.path()), c.reason) << c.what;
        EXPECT_FALSE(LoadSeriesProject(loaded, &ini, m_dir.path(), 8, &reason)) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_EQ(loaded.appended, 0) << c.what;
        // Still 0, so the refusal comes before SetSize reaches the series.
        EXPECT_EQ(loaded.width, 0) << c.what;
        EXPECT_TRUE(std::none_of(g_log.begin(), g_log.end(), [](const Logged& m) { return m.type == 2; }))
            << c.what;
    }

    // Sound keys of a project of an earlier version (no check) whose data files are gone.
    QByteArray text = sound;
    // Renaming the key takes the check away while the rest stays sound.
    text.replace("DataCheck=", "Old=");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    QSettings ini(IniPath(), QSettings::IniFormat);
    // Asked while the files are still in place. Once the map is removed, the load itself has to
    // notice the gap, and again before it appends an exposure.
    EXPECT_EQ(CheckSeriesProject(&ini, m_dir.path()), R::None);
    ASSERT_TRUE(QFile::remove(SeriesMapFile(m_dir.path(), 0, 0)));
    FakeSeries loaded;
    ProjectRefusal reason = R::None;
    EXPECT_FALSE(LoadSeriesProject(loaded, &ini, m_dir.path(), 8, &reason));
    EXPECT_EQ(reason, R::Damaged);
    EXPECT_EQ(loaded.appended, 0);
}

namespace
{
// An exposure whose correction map holds `generation` everywhere and whose picture is noise that
// compresses badly, so its data file is far larger than the project keys.
CExposure* GenerationExposure(FakeSeries& series, int generation)
{
    // One series is reused for all generations, so the previous exposure goes first.
    series.DeleteExposures();
    series.SetSize(64, 48, 32, 24);
    auto* e = new CExposure;
    e->m_iWidth = 64, e->m_iHeight = 48, e->m_iPreviewWidth = 32, e->m_iPreviewHeight = 24;
    EXPECT_TRUE(e->AllocateBuffers());
    std::uint32_t noise = 12345u + std::uint32_t(generation);
    // A linear congruential generator that wraps at 32 bits, which unsigned arithmetic allows. The
    // upper 16 bits are taken because the low bits of such a generator repeat after short periods.
    // The seed contains the generation, so two saves differ in their pictures too.
    for (int i = 0; i < 64 * 48 * 3; ++i)
    {
        noise = noise * 1664525u + 1013904223u;
        e->m_pImage[i] = std::uint16_t(noise >> 16);
    }
    // One value throughout the map marks the save. It must not exceed 32767, or the number read
    // back is no longer the generation; the 30000 that round 99 of the kill test would set still
    // fits.
    for (int i = 0; i < 64 * 48; ++i)
        e->m_pCorrectionMap[i] = std::int16_t(generation);
    e->m_bMaster = true;
    series.AppendExposure(e);
    series.SetMaster(e);
    return e;
}

// The generation of the project on disk; -1 when it does not load or mixes two saves. The saves
// rewrite the file with the same length: it is read from the disk, as the window reads a project.
int LoadedGeneration(const QString& ini, const QString& folder)
{
    FakeSeries loaded;
    const std::unique_ptr<QSettings> settings = ReadIniFromDisk(ini);
    if (!LoadSeriesProject(loaded, settings.get(), folder, 8) || loaded.ExposureCount() != 1) return -1;
    const CExposure* e = loaded.ExposureAt(0);
    // A single differing value shows a map put together from two saves.
    for (int i = 1; i < 64 * 48; ++i)
        if (e->m_pCorrectionMap[i] != e->m_pCorrectionMap[0]) return -1;
    return e->m_pCorrectionMap[0];
}
} // namespace

TEST_F(SeriesProject, KilledSavesAlwaysLeaveALoadableProject)
{
    FakeSeries series;
    auto save = [&](int generation)
    {
        GenerationExposure(series, generation);
        CIniFile ini(IniPath());
        const bool saved = SaveSeriesProject(series, &ini.Settings(), m_dir.path(), 8);
        // Commit stands first in the expression, so the ini file is written even when the series
        // could not be saved.
        return ini.Commit() && saved;
    };
    // A complete save before the first kill gives each round a project to fall back on.
    ASSERT_TRUE(save(1));
    int generation = 1;
    int previous = 1;
    TestSupport::KillDuringWrites(
        100, 15, [&] { save(++generation); },
        [&](int round)
        {
            const int loaded = LoadedGeneration(IniPath(), m_dir.path());
            // A killed save may leave its own generation or the last complete one, but nothing
            // older. The -1 for an unreadable or mixed project fails here too.
            EXPECT_GE(loaded, previous) << "round " << round << ": the project no longer loads";
            previous = std::max(previous, loaded);
            // The next child counts on from here, so a later save always has a larger number.
            generation = (round + 1) * 300; // a round holds far fewer saves; the map holds 16 bits
        });
}

TEST_F(SeriesProject, FailedSaveOnAFullDiskKeepsThePreviousProject)
{
    FakeSeries series;
    GenerationExposure(series, 7);
    {
        CIniFile ini(IniPath());
        ASSERT_TRUE(SaveSeriesProject(series, &ini.Settings(), m_dir.path(), 8));
        ASSERT_TRUE(ini.Commit());
    }
    // The picture is 64 * 48 * 3 samples of two bytes, 18432 bytes of noise, so its file breaks
    // the limit of 4096 bytes while the ini file stays below it.
    GenerationExposure(series, 8);
    // The project writer goes on and writes its file even after the series failed.
    const int result = TestSupport::WriteWithFileSizeLimit(4096,
                                                           [&]
                                                           {
                                                               CIniFile ini(IniPath());
                                                               const bool saved = SaveSeriesProject(
                                                                   series, &ini.Settings(), m_dir.path(), 8);
                                                               // 2 means that both parts were written, 1 that only
                                                               // the ini file was, 0 that the commit failed.
                                                               return ini.Commit() ? (saved ? 2 : 1) : 0;
                                                           });
    EXPECT_EQ(result, 1) << "the series save must fail and the project file still be written";
    // The ini file was written after the failure and still has to lead to the data of generation
    // 7, so a failed series save must not point the keys at its own unfinished files.
    EXPECT_EQ(LoadedGeneration(IniPath(), m_dir.path()), 7);
}

TEST_F(SeriesProject, DataFilesOfAnotherSaveAreRefused)
{
    FakeSeries series;
    auto save = [&](int generation)
    {
        GenerationExposure(series, generation);
        CIniFile ini(IniPath());
        ASSERT_TRUE(SaveSeriesProject(series, &ini.Settings(), m_dir.path(), 8));
        ASSERT_TRUE(ini.Commit());
    };
    save(1);
    const QString map = SeriesMapFile(m_dir.path(), 0, 0);
    ASSERT_TRUE(QFile::exists(map));
    ASSERT_TRUE(QFile::copy(map, m_dir.filePath("first-map")));
    // Saves alternate between two data sets: save 1 writes set 0, save 2 writes set 1 and leaves
    // set 0 alone, save 3 writes set 0 again. The map copied from save 1 therefore fits the name
    // that save 3 uses.
    save(2);
    EXPECT_TRUE(QFile::exists(map)) << "the previous save's data stays until the next save";
    save(3);
    EXPECT_EQ(LoadedGeneration(IniPath(), m_dir.path()), 3);

    // The map of save 1 in place of save 3's: same size, sound data, but not this project's.
    ASSERT_TRUE(QFile::remove(map));
    ASSERT_TRUE(QFile::copy(m_dir.filePath("first-map"), map));
    g_log.clear();
    EXPECT_EQ(LoadedGeneration(IniPath(), m_dir.path()), -1);
}

// A developed exposure saves the photo as opened and the development's settings beside its picture
// and loads them back exactly; the record is outside input like the rest: a kept picture of another
// save, a setting missing or outside 0..1, or settings without their picture refuse the project.
TEST_F(SeriesProject, TheDevelopmentInForceComesBackWithThePhotoAsOpened)
{
    FakeSeries saved;
    CExposure* e = MakeExposure(saved, false);
    // Has to come before the samples change: the picture is put aside as it is now, and opened is
    // the test's own copy of the same state.
    ASSERT_TRUE(e->KeepUndeveloped());
    std::vector<std::uint16_t> opened(e->m_pImage, e->m_pImage + 21 * 13 * 3);
    for (int i = 0; i < 21 * 13 * 3; ++i)
        e->m_pImage[i] = std::uint16_t(e->m_pImage[i] / 2 + (i * 7919) % 13);
    SRawValueBlock development;
    // id / 101 stays inside the accepted range 0..1 up to id 100, and each setting gets a value of
    // its own, so two swapped settings would show.
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        *development.Float(id) = float(id) / 101.0f + 1.0e-7f; // digits a short decimal would lose
    *development.Bool(MP_Raw::ePANORAMA_MODE) = 1;
    e->SetRawDevelopment(development);
    {
        QSettings ini(IniPath(), QSettings::IniFormat);
        ASSERT_TRUE(SaveSeriesProject(saved, &ini, m_dir.path(), 1));
    }
    ASSERT_TRUE(QFile::exists(SeriesUndevelopedFile(m_dir.path(), 0, 0)));
    {
        FakeSeries loaded;
        QSettings ini(IniPath(), QSettings::IniFormat);
        ASSERT_TRUE(LoadSeriesProject(loaded, &ini, m_dir.path(), 1));
        const CExposure* l = loaded.ExposureAt(0);
        // With flags 1 the picture has to match exactly, unlike the 64 allowed for flags 8 and 3.
        EXPECT_TRUE(std::equal(l->m_pImage, l->m_pImage + 21 * 13 * 3, e->m_pImage));
        ASSERT_NE(l->m_pUndevelopedImage, nullptr);
        EXPECT_TRUE(std::equal(opened.begin(), opened.end(), l->m_pUndevelopedImage));
        ASSERT_NE(l->RawDevelopment(), nullptr);
        EXPECT_EQ(std::memcmp(l->RawDevelopment()->basic, development.basic, sizeof development.basic), 0);
        for (int id = 0; id < MP_Raw::kFloatCount; ++id)
            EXPECT_EQ(l->RawDevelopment()->Value(id), development.Value(id)) << id;
        EXPECT_TRUE(l->RawDevelopment()->Switch(MP_Raw::ePANORAMA_MODE));
    }

    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    file.close();
    const QByteArray undevelopedCheck = "UndevelopedCheck=";
    // Position of the first character of the stored check; the first case swaps the eight
    // characters from there for zeros.
    const qsizetype check = sound.indexOf(undevelopedCheck) + undevelopedCheck.size();
    const struct
    {
        const char* what;
        QByteArray from, to;
    } cases[] = {
        {"a kept picture of another save", sound.mid(check, 8), "00000000"},
        {"a setting that is missing", "eEXPOSE_EV=", "eEXPOSE_EVX="},
        {"a setting outside 0..1", "eCOLOR_HUE=", "eCOLOR_HUE=2"},
        {"a switch that is no switch", "ePANORAMA_MODE=1", "ePANORAMA_MODE=7"},
        {"settings without their picture", undevelopedCheck, "Old="},
    };
    // Each case in a file of its own: a damage of the same length would read as the sound file.
    for (const auto& c : cases)
    {
        QByteArray text = sound;
        ASSERT_TRUE(text.contains(c.from)) << c.what;
        text.replace(c.from, c.to);
        const QString damaged = m_dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".ini"));
        ASSERT_TRUE(TestSupport::WriteFile(damaged, text));
        FakeSeries loaded;
        QSettings ini(damaged, QSettings::IniFormat);
        ProjectRefusal reason = ProjectRefusal::None;
        EXPECT_FALSE(LoadSeriesProject(loaded, &ini, m_dir.path(), 1, &reason)) << c.what;
        EXPECT_EQ(reason, ProjectRefusal::Damaged) << c.what;
        EXPECT_EQ(loaded.appended, 0) << c.what;
    }

    // The next save of the exposure without a development leaves no record of one.
    e->DropUndeveloped();
    {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sound);
        file.close();
        QSettings ini(IniPath(), QSettings::IniFormat);
        ASSERT_TRUE(SaveSeriesProject(saved, &ini, m_dir.path(), 1));
    }
    FakeSeries loaded;
    QSettings ini(IniPath(), QSettings::IniFormat);
    ASSERT_TRUE(LoadSeriesProject(loaded, &ini, m_dir.path(), 1));
    EXPECT_EQ(loaded.ExposureAt(0)->m_pUndevelopedImage, nullptr);
    EXPECT_EQ(loaded.ExposureAt(0)->RawDevelopment(), nullptr);
    // The project on disk uses set 0, so this save went to set 1, and a picture wrongly written
    // would lie there.
    EXPECT_FALSE(QFile::exists(SeriesUndevelopedFile(m_dir.path(), 0, 1)));
}
