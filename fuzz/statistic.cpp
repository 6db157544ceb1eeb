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
    }
    return {FuzzRead(folder + QStringLiteral("statistic.ini"))};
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
