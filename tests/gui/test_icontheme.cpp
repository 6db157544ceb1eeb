/*
 * Checks that the program's icon theme draws a picture for each name in the resource table, gives
 * a null icon for a name it lacks, and keeps the logo's proportions.
 */
#include "gui/icontheme.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTextStream>

TEST(IconTheme, EveryNameOfTheTableHasAPicture)
{
    GUI::UseProgramIconTheme();
    QFile table(QDir::cleanPath(TestSupport::DataDir() + "/../../resources/icons/icon_table.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&table);
    int names = 0;
    while (!in.atEnd())
    {
        // Cuts a # comment and outer blanks; the first word of what remains is the icon name.
        const QString line = in.readLine().section('#', 0, 0).trimmed();
        if (line.isEmpty()) continue;
        const QString name = line.section(' ', 0, 0, QString::SectionSkipEmpty);
        ++names;
        EXPECT_FALSE(QIcon::fromTheme(name, QIcon()).pixmap(16, 16).isNull()) << name.toStdString();
    }
    // Without this bound an empty table would pass, as the loop would check nothing.
    EXPECT_GT(names, 80);
    EXPECT_TRUE(QIcon::fromTheme("NoSuchIcon", QIcon()).isNull());
    // The logo keeps its proportions when drawn on its button.
    const QPixmap logo = QIcon::fromTheme("Orvanta", QIcon()).pixmap(QSize(64, 36));
    EXPECT_EQ(logo.width(), 64);
    EXPECT_NEAR(logo.height(), 36, 1);
}
