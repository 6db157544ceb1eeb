/*
 * Runs HDRStatistic against an ini file in a per-test home and checks both sides of it: the
 * counters held in memory and the keys written to disk. Each test builds the object on folder(),
 * which loads what the file already holds, then reads the result through counter(), a separate
 * QSettings on file(), or both. gtest constructs a new fixture for each test, so no counts carry
 * over from one test to the next.
 */
#include "services/statistic.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include <thread>
#include <vector>

namespace
{
class StatisticTest : public ::testing::Test
{
protected:
    // The trailing slash matters: file() appends the file name directly to this.
    QString folder() const { return m_home.path() + QStringLiteral("/user/"); }
    QString file() const { return folder() + QStringLiteral("statistic.ini"); }

    TestSupport::FreshHome m_home;
};
} // namespace

TEST_F(StatisticTest, FirstStartWritesHeaderAndEveryCounter)
{
    HDRStatistic statistic(folder());
    statistic.recordStatistic(QStringLiteral("m_iProgramStarted"), 1);

    // The statistic object is still alive here, so the values read must have reached the file
    // without help from its destructor.
    QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(settings.childKeys().size(), 6 + HDRStatistic::CounterCount);
    EXPECT_EQ(settings.value("VERSION").toInt(), 300);
    EXPECT_EQ(settings.value("VERSION_BUILD").toInt(), 3534);
    EXPECT_EQ(settings.value("Title").toString(),
              QStringLiteral("This values are generated for support and debug purposes."));
    for (const QString& name : HDRStatistic::counterNames())
    {
        // A missing key would read as 0 below and pass for every counter expected to be 0, so
        // presence is asserted first.
        ASSERT_TRUE(settings.contains(name)) << name.toStdString();
        EXPECT_EQ(settings.value(name).toInt(), name == QLatin1String("m_iProgramStarted") ? 1 : 0)
            << name.toStdString();
    }
}

TEST_F(StatisticTest, RecordsAddUpAndMaximaOnlyGrowWithoutWritingOtherwise)
{
    struct Case
    {
        const char* name;
        std::int32_t first;
        std::int32_t second;
        std::int32_t expected;
        bool secondWrites;
    };
    // Maxima keep the larger value (500 then 501 gives 501) and skip the write when nothing grows;
    // the others add, negative amounts included (2 then -1 gives 1).
    const Case cases[] = {
        {"m_iLargestImageLoaded", 500, 500, 500, false},
        {"m_iLargestImageLoaded", 500, 501, 501, true},
        {"m_iHighestPPCalcTime", 900, 20, 900, false},
        {"m_iSeriesHighestImageAmount", 3, 7, 7, true},
        {"m_iWindowsResetted", 2, -1, 1, true},
        {"m_iExposureSeriesImagesLoaded", 3, 5, 8, true},
        {"m_iimagessaved", 1, 1, 0, true}, // not a counter: letter case matters; the file is still written
    };
    for (const Case& c : cases)
    {
        // Without this, the new object would load the counts left by the previous case.
        QFile::remove(file());
        HDRStatistic statistic(folder());
        statistic.recordStatistic(QLatin1String(c.name), c.first);
        // Removed again so that the file's existence afterwards shows whether the second record
        // wrote.
        QFile::remove(file());
        statistic.recordStatistic(QLatin1String(c.name), c.second);
        EXPECT_EQ(statistic.counter(QLatin1String(c.name)), c.expected) << c.name << " " << c.second;
        EXPECT_EQ(QFile::exists(file()), c.secondWrites) << c.name << " " << c.second;
        EXPECT_EQ(statistic.counter(QStringLiteral("m_iImagesSaved")), 0);
    }
}

TEST_F(StatisticTest, PartialFileKeepsItsValuesAndForeignKeys)
{
    {
        // The inner scope ends this QSettings, whose destructor flushes the keys to disk before
        // HDRStatistic loads them.
        QSettings settings(file(), QSettings::IniFormat);
        settings.setValue("m_iProjectsSaved", 12);
        settings.setValue("m_iVrmlCreated", 4); // recorded by nothing, still kept
        settings.setValue("m_iUndoSaved", "kaputt");
        settings.setValue("SomethingElse", "kept");
    }
    HDRStatistic statistic(folder());
    EXPECT_EQ(statistic.counter("m_iProjectsSaved"), 12);
    EXPECT_EQ(statistic.counter("m_iVrmlCreated"), 4);
    // Text that is no number counts as 0.
    EXPECT_EQ(statistic.counter("m_iUndoSaved"), 0);

    QSettings settings(file(), QSettings::IniFormat);
    // The extra 1 is SomethingElse; m_iVrmlCreated is already among the counters.
    EXPECT_EQ(settings.childKeys().size(), 6 + HDRStatistic::CounterCount + 1);
    EXPECT_EQ(settings.value("SomethingElse").toString(), QStringLiteral("kept"));
    EXPECT_EQ(settings.value("m_iVrmlCreated").toInt(), 4);
}

TEST_F(StatisticTest, RecordsFromSeveralThreadsAddUp)
{
    HDRStatistic statistic(folder());
    constexpr int threads = 4;
    constexpr int records = 40;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(
            [&statistic, t]
            {
                for (int i = 0; i < records; ++i)
                {
                    statistic.recordStatistic(QStringLiteral("m_iImagesSaved"), 1);
                    // The threads cover 0 to 159 without overlap (t = 3, i = 39 gives 159), so the
                    // maximum is known whatever the interleaving.
                    statistic.recordStatistic(QStringLiteral("m_iHighestPPCalcTime"), t * records + i);
                }
            });
    // All workers must finish before the totals are read, and before the captured statistic goes
    // out of scope.
    for (std::thread& worker : workers)
        worker.join();

    EXPECT_EQ(statistic.counter("m_iImagesSaved"), threads * records);
    EXPECT_EQ(statistic.counter("m_iHighestPPCalcTime"), threads * records - 1);
    QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("m_iImagesSaved").toInt(), threads * records);
    EXPECT_EQ(settings.value("m_iHighestPPCalcTime").toInt(), threads * records - 1);
}
