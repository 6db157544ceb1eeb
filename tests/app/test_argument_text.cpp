#include "app/hdrapplication.h"
#include "app/startup.h"

#include <gtest/gtest.h>

TEST(ArgumentText, EveryArgumentComesBackUnchanged)
{
    const QList<QStringList> cases = {
        {},
        {"/tmp/a.jpg"},
        {"/home/u/Velorin Dorvanes 1 Pro/Recover.velorinProject"},
        {"-rawdevelopment", "/tmp/x y.cr2", "/tmp/z.jpg"},
        {"say \"cheese\".jpg"},
        {""},
        {"", "a\nb.jpg", "", QString::fromUtf8("a\u00a0b.jpg"), QString::fromUtf8("x\u3000y.jpg")},
        {"tab\there.jpg", "back\\slash.jpg", "[not, json]"},
    };
    for (const QStringList& arguments : cases)
        EXPECT_EQ(HDRApplication::splitArgumentText(HDRApplication::joinArgumentText(arguments)), arguments)
            << arguments.join('|').toStdString();
    // The message is one line of text, so it also survives a line-based log.
    EXPECT_FALSE(HDRApplication::joinArgumentText({"a\nb.jpg"}).contains('\n'));
}

TEST(ArgumentText, BlankSeparatedTextOfEarlierVersionsStillSplits)
{
    EXPECT_EQ(HDRApplication::splitArgumentText("/tmp/a.jpg \"/tmp/b c.jpg\""),
              (QStringList{"/tmp/a.jpg", "/tmp/b c.jpg"}));
}

TEST(ArgumentText, KeyAndLanguageArguments)
{
    EXPECT_EQ(Startup::SingleInstanceKey(), "SMXHNAV_PCIPPBYH_1_3_B40J559S");
    EXPECT_EQ(Startup::UserInstanceKey(1000), "SMXHNAV_PCIPPBYH_1_3_B40J559S_U1000");
    EXPECT_NE(Startup::UserInstanceKey(1000), Startup::UserInstanceKey(1001));
    EXPECT_EQ(Startup::LocaleForLanguageArgument("-Lang_DE"), "de_DE");
    EXPECT_EQ(Startup::LocaleForLanguageArgument("-Lang_EN"), "en_GB");
    EXPECT_EQ(Startup::LocaleForLanguageArgument("-Lang_FR"), "fr_FR");
    EXPECT_EQ(Startup::LocaleForLanguageArgument("-lang_fr"), "");
}

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(StartPage, OpensOnTheFirstTwoStartsAndOnlyForWebAddresses)
{
    TestSupport::FreshHome home;
    QTemporaryDir program;
    QDir(program.path()).mkpath("settings");
    auto writeLink = [&](const QString& page)
    {
        QFile link(program.path() + "/settings/link_velorin.ini");
        ASSERT_TRUE(link.open(QIODevice::WriteOnly | QIODevice::Truncate));
        link.write(("[General]\nopenbrowserpage=" + page + "\n").toUtf8());
    };

    EXPECT_EQ(Startup::StartPageToOpen(program.path()), "");
    writeLink("https://example.org/start");
    EXPECT_EQ(Startup::StartPageToOpen(program.path()), "https://example.org/start");
    EXPECT_EQ(Startup::StartPageToOpen(program.path()), "https://example.org/start");
    EXPECT_EQ(Startup::StartPageToOpen(program.path()), "");
    QFile::remove(home.path() + "/Velorin Dorvanes 1 Pro/oem.ini");
    writeLink("file:///etc/passwd");
    EXPECT_EQ(Startup::StartPageToOpen(program.path()), "");
}
