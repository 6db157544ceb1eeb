// The usage counters' "statistic.ini".
#include "fuzz/harness.h"

#include "services/statistic.h"

#include <QDir>

std::vector<QByteArray> FuzzSeeds()
{
    const QString folder = FuzzFolder() + QStringLiteral("seed/");
    {
        HDRStatistic statistic(folder);
        statistic.recordStatistic(HDRStatistic::counterNames().value(0), 3);
        statistic.recordStatistic(HDRStatistic::counterNames().value(5), 70000);
        // The counters that keep their largest value, which the report divides.
        statistic.recordStatistic(QStringLiteral("m_iLargestImageLoaded"), 24000000);
        statistic.recordStatistic(QStringLiteral("m_iHighestPPCalcTime"), 1500);
    }
    // Counters at the ends of their range (the sums wrap), values that are no numbers, one that is
    // not a counter and a group the counters are not in.
    return {FuzzRead(folder + QStringLiteral("statistic.ini")),
            "[General]\nm_iProgramStarted=2147483647\nm_iImagesSaved=-2147483648\n"
            "m_iLargestImageLoaded=2147483647\nm_iHighestPPCalcTime=-1\n",
            "[General]\nm_iProgramStarted=nan\nm_iImagesSaved=inf\nm_iProjectsLoaded=1e12\n"
            "m_iUndoSaved=@Variant(\\0\\0\\0\\x7f)\nm_iNoCounter=5\n",
            "[Other]\nm_iProgramStarted=9\n"};
}

void FuzzOne(const QByteArray& input)
{
    const QString folder = FuzzFolder() + QStringLiteral("input/");
    QDir().mkpath(folder);
    FuzzWrite(QStringLiteral("input/statistic.ini"), input);
    HDRStatistic statistic(folder);
    statistic.createReport();
    for (const QString& name : HDRStatistic::counterNames())
        statistic.recordStatistic(name, 1);
}
