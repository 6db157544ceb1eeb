/*
 * Checks the film step of a look and the table that feeds it. The fixture puts a film into a fake
 * dock, runs ProcessFilmType and compares the operation keys and parameter blocks that a recording
 * runner collected, so no picture result is examined. The table tests load small XML texts, or the
 * shipped file, and check which entries are accepted and how ids are given out. The last test
 * joins both halves by sending the shipped neutral entry through the film step.
 */
#include "look_recorder.h"

#include "looks/filmtypes.h"
#include "looks/postprocessing.h"

#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Values at which the film step has nothing to do, as NoFilmOrZeroStrength confirms. Neutral is
// not zero for the fields set here; the others stay at the defaults of SFilmType. Tests start from
// this film and move one field, so that a recorded operation can be traced to that field.
SFilmType NeutralFilm()
{
    SFilmType film;
    film.brightness = film.contrast = film.saturation = 0.5f;
    film.pal_red = film.pal_ora = film.pal_yel = film.pal_grn = 0.5f;
    film.pal_cya = film.pal_blu = film.pal_pur = film.pal_mag = 0.5f;
    film.temperature = 0.36f;
    film.whitepoint = 1.0f;
    film.grainsize = 0.3f;
    return film;
}

// Every attribute away from its neutral value.
SFilmType FullFilm()
{
    SFilmType film = NeutralFilm();
    film.gradation = 0.1f;
    film.brightness = 0.6f;
    film.contrast = 0.4f;
    film.denoisesharp = 0.3f;
    film.saturation = 0.7f;
    film.temperature = 0.4f;
    film.pal_blu = 0.6f;
    film.infrared = 0.5f;
    film.colorize_i = 0.2f;
    film.colorize_r = 0.9f;
    film.colorize_g = 0.8f;
    film.colorize_b = 0.7f;
    film.aura = 0.4f;
    film.vignette = 0.2f;
    film.blackpoint = 0.05f;
    film.whitepoint = 0.95f;
    return film;
}

// The tests never hand runner or dock to the look, which reaches them through what these objects
// set up themselves. Both therefore have to exist while the step runs, even in a test that seems
// not to use them.
class FilmTypeStep : public ::testing::Test
{
protected:
    std::vector<std::string> Run(const SFilmType& film, int id, float strength, float graining)
    {
        // The film is always stored under id 1 while the requested id may differ, which lets a
        // test ask for an id that has no film.
        dock.films[1] = film;
        look.SetFilmType(id);
        look.SetFilmIntensity(strength);
        look.SetFilmGraining(graining);
        // The runner keeps recording across runs, so without this a second Run in one test would
        // also return the keys of the first.
        runner.calls.clear();
        look.ProcessFilmType(200, 100, false, pixels.data(), 200, 100);
        return runner.Keys();
    }

    RecordingRunner runner;
    FakeAssistants dock;
    CPostProcessing look;
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(200 * 100 * 3, 1000);
};

using Keys = std::vector<std::string>;

} // namespace

TEST_F(FilmTypeStep, FullChainRunsInOrderInPlaceWithoutProgress)
{
    const Keys keys = Run(FullFilm(), 1, 1.0f, 0.5f);
    EXPECT_EQ(keys, (Keys{"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
                          "MP_calcPixelVignette", "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
                          "MP_calcPixelSharpen", "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature",
                          "MP_calcPixelAddGrain", "MP_calcPixelGaussAura", "MP_calcPixelmanualbwpoint"}));
    for (const auto& call : runner.calls)
    {
        EXPECT_EQ(call.step, -1);
        EXPECT_TRUE(call.upload && call.download);
        EXPECT_FLOAT_EQ(call.params.previewscalingfactor, 1.0f);
    }
    const auto& hue = runner.calls[0].params;
    // a = (1 − 0.5) × 0.5 = 0.25
    EXPECT_FLOAT_EQ(hue.p[1][0], 0.45f);
    EXPECT_FLOAT_EQ(hue.p[2][0], 0.75f);
    EXPECT_FLOAT_EQ(hue.p[6][1], 100.0f);
    const auto& palette = runner.calls[1].params;
    // pal_blu is the only palette value off neutral: 0.6 lies 0.1 above 0.5, and 0.1^0.75 ≈ 0.178
    // gives about 0.678. The power strengthens small shifts, while a colour left at 0.5 stays
    // exactly there.
    EXPECT_FLOAT_EQ(palette.p[5][0], 0.5f + std::pow(0.1f, 0.75f));
    EXPECT_FLOAT_EQ(palette.p[0][0], 0.5f);
    const auto& mix = runner.calls[2].params;
    EXPECT_FLOAT_EQ(mix.p[1][2], 0.9f);
    EXPECT_FLOAT_EQ(mix.p[1][4], 0.7f);
    const auto& gradation = runner.calls[4].params;
    EXPECT_FLOAT_EQ(gradation.p[0][3], 0.1f); // 0.2 − g
    EXPECT_FLOAT_EQ(gradation.p[0][9], 0.9f); // 0.8 + g
    const auto& grain = runner.calls[9].params;
    // Block 0 takes the graining passed to Run, block 1 the grain size of the film itself.
    EXPECT_FLOAT_EQ(grain.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(grain.p[1][0], 0.3f);
    EXPECT_FLOAT_EQ(grain.p[2][11], 0.31f);
    // Blocks of the previous operation are cleared.
    EXPECT_EQ(runner.calls[11].params.p[3][1], 0.0f);
    EXPECT_FLOAT_EQ(runner.calls[11].params.p[1][0], 0.95f);
}

TEST_F(FilmTypeStep, NoFilmOrZeroStrength)
{
    EXPECT_TRUE(Run(FullFilm(), 0, 1.0f, 0.5f).empty());
    EXPECT_TRUE(Run(FullFilm(), -3, 1.0f, 0.5f).empty());
    // An id the table never handed out runs nothing.
    EXPECT_TRUE(Run(FullFilm(), 7, 1.0f, 0.5f).empty());
    // Strength 0 drops the other operations, but grain follows its own graining value and the
    // black and white points still apply.
    EXPECT_EQ(Run(FullFilm(), 1, 0.0f, 0.5f), (Keys{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
    // The opposite case: full strength on a neutral film gives no operation, and graining 0 keeps
    // the grain out as well.
    EXPECT_TRUE(Run(NeutralFilm(), 1, 1.0f, 0.0f).empty());
}

TEST_F(FilmTypeStep, DenoiseOrSharpenBySign)
{
    struct Case
    {
        float value;
        const char* key;
        float strength;
    };
    for (const Case& c :
         {Case{-0.3f, "MP_calcPixelDeNoiseAverage", 0.3f}, Case{0.3f, "MP_calcPixelSharpen", 0.3f}})
    {
        SFilmType film = NeutralFilm();
        film.denoisesharp = c.value;
        // The sign only selects the operation; the block receives the magnitude, so -0.3 arrives
        // as a denoise strength of 0.3.
        ASSERT_EQ(Run(film, 1, 1.0f, 0.0f), Keys{c.key});
        EXPECT_FLOAT_EQ(runner.calls[0].params.p[0][0], c.strength);
        EXPECT_FLOAT_EQ(runner.calls[0].params.p[1][1], 1.0f); // flat curve
    }
}

TEST_F(FilmTypeStep, InfraredThreshold)
{
    SFilmType film = NeutralFilm();
    // 0.005 is too weak to start the operation, while 0.01 already counts.
    film.infrared = 0.005f;
    EXPECT_TRUE(Run(film, 1, 1.0f, 0.0f).empty());
    film.infrared = 0.01f;
    EXPECT_EQ(Run(film, 1, 1.0f, 0.0f), Keys{"MP_calcPixelHueExpose"});
}

namespace
{

// The file is closed, and so flushed, when the local QFile goes out of scope, before the caller
// passes the returned path to Load. A second call with the same folder overwrites the first file.
QString WriteXml(const QTemporaryDir& dir, const QByteArray& text)
{
    QFile file(dir.filePath(QStringLiteral("filmtypes.xml")));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return file.fileName();
}

} // namespace

TEST(FilmTypeTable, AcceptsVisibleEntriesUpToVersion300)
{
    QTemporaryDir dir;
    CFilmTypeTable table;
    const int count = table.Load(WriteXml(dir, R"(<any><group>
        <operator visible="1" name="Colour Separator 1"/>
        <operator visible="1" name="Neutral"/>
        <operator visible="true" name="Skipped"/>
        <operator visible="1" version="301" name="Too new"/>
        <operator visible="1" version="300" name="colour separator 2" contrast="0.7" grainsize="x"/>
        <operator visible="1" name="Last" whitepoint="0.9"/>
      </group></any>)"));
    // Load returns the number of films, not of entries: Neutral, "colour separator 2" and Last.
    // The separator is listed but not counted, visible="true" is not accepted as "1", and version
    // 301 is one above the limit.
    EXPECT_EQ(count, 3);
    const auto& entries = table.Entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].separator);
    // Ids count films only, so the separator at position 0 uses none and the film at position 1
    // gets id 0. The lower-case "colour separator 2" is an ordinary film, because the separator
    // name is matched with its case.
    EXPECT_EQ(entries[1].id, 0);
    EXPECT_EQ(entries[2].name, QStringLiteral("colour separator 2"));
    EXPECT_EQ(entries[2].id, 1);
    EXPECT_FLOAT_EQ(table.FilmType(1)->contrast, 0.7f);
    // A value that is not a number, here "x", becomes 0 and does not reject the entry.
    EXPECT_EQ(table.FilmType(1)->grainsize, 0.0f);
    EXPECT_FLOAT_EQ(table.FilmType(2)->whitepoint, 0.9f);
    EXPECT_EQ(table.FilmType(3), nullptr);
    EXPECT_EQ(table.FilmType(-1), nullptr);
}

TEST(FilmTypeTable, BrokenOrMissingFileGivesEmptyTable)
{
    QTemporaryDir dir;
    CFilmTypeTable table;
    // The element b is never closed. The valid operator in front of it is not kept either: a file
    // loads whole or not at all.
    EXPECT_EQ(table.Load(WriteXml(dir, "<a><operator visible=\"1\" name=\"x\"/><b></a>")), 0);
    EXPECT_TRUE(table.Entries().isEmpty());
    EXPECT_EQ(table.Load(dir.filePath(QStringLiteral("none.xml"))), 0);
}

TEST(FilmTypeTable, StopsAt512FilmTypes)
{
    QTemporaryDir dir;
    QByteArray text = "<r>";
    for (int i = 0; i < 515; ++i)
        text += "<operator visible=\"1\" name=\"F" + QByteArray::number(i) + "\"/>";
    text += "<operator visible=\"1\" name=\"Separator\"/></r>";
    CFilmTypeTable table;
    // Of F0 to F514 only the first 512 are taken. The separator behind them is dropped too,
    // although separators do not count as films, so the list ends at 512 entries.
    EXPECT_EQ(table.Load(WriteXml(dir, text)), MAX_FILM_TYPES);
    EXPECT_EQ(table.Entries().size(), MAX_FILM_TYPES);
}

TEST(FilmTypeTable, FactoryFileStartsWithTheNeutralEntry)
{
    CFilmTypeTable table;
    ASSERT_GT(table.Load(TestSupport::ProgramDir() + QStringLiteral("/settings/filmtypes_velorin.xml")), 1);
    const SFilmType* none = table.FilmType(0);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(table.Entries()[0].separator);
    // Its values are the neutral ones, so even a chosen id 0 would change nothing.
    RecordingRunner runner;
    FakeAssistants dock;
    // Id 0 runs nothing whatever its values are, so the entry is stored under id 1 to make the
    // step really read them.
    dock.films[1] = *none;
    CPostProcessing look;
    look.SetFilmType(1);
    look.SetFilmIntensity(1.0f);
    std::vector<std::uint16_t> pixels(3 * 4, 0);
    look.ProcessFilmType(2, 2, false, pixels.data(), 2, 2);
    EXPECT_TRUE(runner.calls.empty());
}
