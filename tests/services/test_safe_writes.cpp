#include "services/options_model.h"
#include "services/statistic.h"

#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

// The settings files are replaced by a complete new file, never rewritten in place: a reader that
// opened the old file still reads it whole, so a crash mid-write cannot leave a truncated file.
TEST(SafeWrites, SettingsFilesAreReplacedNotRewrittenInPlace)
{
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
        QFile old(folder + QLatin1String(c.file));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        c.write();
        QFile current(folder + QLatin1String(c.file));
        ASSERT_TRUE(current.open(QIODevice::ReadOnly));
        EXPECT_NE(current.readAll(), before);
        ASSERT_TRUE(old.seek(0));
        EXPECT_EQ(old.readAll(), before);
    }
}
