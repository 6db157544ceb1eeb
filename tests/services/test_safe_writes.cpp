/*
 * Checks that options.ini and statistic.ini stay whole when a save is cut short, and that unusable
 * numbers in options.ini leave the defaults standing. The save tests compare file contents around
 * a second write, a write under a size limit and repeated kills; the last test feeds a handwritten
 * file to the reader. Each test creates its FreshHome before it asks for the user folder or builds
 * a model, and that order has to stay.
 */
#include "services/options_model.h"
#include "services/statistic.h"

#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>

// The settings files are replaced by a complete new file, never rewritten in place: a reader that
// opened the old file still reads it whole, so a crash mid-write cannot leave a truncated file.
TEST(SafeWrites, SettingsFilesAreReplacedNotRewrittenInPlace)
{
    // Each write must change the file's contents, or the comparison after the second write fails:
    // one lengthens the export suffix by an X, the other counts one more saved image.
    struct Case
    {
        const char* file;
        std::function<void()> write;
    };
    TestSupport::FreshHome home;
    const QString folder = Platform::UserFolder() + QLatin1Char('/');
    OptionsModel options;
    options.setTabDefaults(OptionsModel::AllTabs);
    HDRStatistic statistic(folder);
    const Case cases[] = {
        {"options.ini",
         [&options]
         {
             options.update([](OptionValues& v) { v.exportSuffix += QLatin1Char('X'); });
             options.apply();
         }},
        {"statistic.ini", [&statistic] { statistic.recordStatistic(QStringLiteral("m_iImagesSaved"), 1); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        c.write();
        // This handle stays open across the second write. A replaced file leaves it on the old
        // contents, while a rewrite in place would show the new bytes through it.
        QFile old(folder + QLatin1String(c.file));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        c.write();
        QFile current(folder + QLatin1String(c.file));
        ASSERT_TRUE(current.open(QIODevice::ReadOnly));
        EXPECT_NE(current.readAll(), before);
        // The first readAll() left the position at the end, so without the seek the second would
        // return nothing.
        ASSERT_TRUE(old.seek(0));
        EXPECT_EQ(old.readAll(), before);
    }
}

namespace
{
// A missing file reads as empty, so a file lost during a failed save shows up as a difference from
// its earlier bytes.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A full disk (writes capped at 256 bytes per file) or a kill in the middle of a save keeps a whole
// options.ini and statistic.ini, and a failed save says so.
TEST(SafeWrites, SettingsFilesSurviveFullDisksAndKills)
{
    TestSupport::FreshHome home;
    const QString folder = Platform::UserFolder() + QLatin1Char('/');
    OptionsModel options;
    options.setTabDefaults(OptionsModel::AllTabs);
    ASSERT_TRUE(options.apply());
    HDRStatistic statistic(folder);
    ASSERT_TRUE(statistic.save());
    const int optionKeys = int(QSettings(options.filePath(), QSettings::IniFormat).allKeys().size());

    for (const QString& file : {QStringLiteral("options.ini"), QStringLiteral("statistic.ini")})
    {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = FileBytes(folder + file);
        // The save's bool comes back as an int, so 0 means that the save itself reported the
        // failure. Both files must be longer than 256 bytes for the limit to take effect.
        const int result = TestSupport::WriteWithFileSizeLimit(
            256, [&] { return file == "options.ini" ? int(options.apply()) : int(statistic.save()); });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(FileBytes(folder + file), before);
    }

    int generation = 0;
    TestSupport::KillDuringWrites(
        100, 8,
        [&]
        {
            options.update([&](OptionValues& v) { v.exportSuffix = QString::number(++generation); });
            options.apply();
        },
        [&](int round)
        {
            const QSettings read(options.filePath(), QSettings::IniFormat);
            // A kill may leave the old or the new suffix, and both are fine, so only the number of
            // keys is compared; a truncated file would have fewer.
            EXPECT_EQ(read.allKeys().size(), optionKeys) << "round " << round;
        });
}

TEST(SafeWrites, NonFiniteOptionValuesCountAsMissing)
{
    TestSupport::FreshHome home;
    OptionsModel options;
    options.setTabDefaults(OptionsModel::AllTabs);
    const OptionValues defaults = options.values();
    QDir().mkpath(Platform::UserFolder());
    QFile file(options.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 1e999 is beyond the range of a double, so it counts as non-finite just like the spelled-out
    // nan and inf.
    file.write("[quality]\nquality=nan\nkernelexp=inf\nsamplerate=-inf\n[gamma]\nvalue=nan\n"
               "[compression]\nlevel=1e999\nundosafetymem=nan\n[luminance]\npreset=0\nr=nan\n"
               "[previewsize]\nvalue=inf\n[fileformat]\nm_pFFjpgQualitySlider=NaN\n");
    file.close();
    // The model already holds the defaults, so a rejected entry shows as an unchanged value. A NaN
    // that slipped through would fail the comparisons below, since it equals nothing.
    options.readOptions();
    const OptionValues v = options.values();
    EXPECT_EQ(v.quality.value, defaults.quality.value);
    EXPECT_EQ(v.superquadric.value, defaults.superquadric.value);
    EXPECT_EQ(v.sampleRateButton, defaults.sampleRateButton);
    EXPECT_DOUBLE_EQ(v.gamma, defaults.gamma);
    EXPECT_EQ(v.compression.value, defaults.compression.value);
    EXPECT_DOUBLE_EQ(v.undoSafetyMem, defaults.undoSafetyMem);
    EXPECT_EQ(v.luminanceR.value, defaults.luminanceR.value);
    EXPECT_DOUBLE_EQ(v.previewSize, defaults.previewSize);
    EXPECT_EQ(v.jpgQuality.value, defaults.jpgQuality.value);
}
