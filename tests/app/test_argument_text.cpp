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
#include <QFileInfo>
#include <QTemporaryDir>

TEST(ArgumentText, NamesBecomeAbsoluteAgainstTheStartFolderAndOptionsStay)
{
    QTemporaryDir temporary;
    const QString root = QFileInfo(temporary.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(root).mkpath("start/sub"));
    ASSERT_TRUE(QDir(root).mkpath("elsewhere/deep"));
    ASSERT_TRUE(QFile(root + "/start/holiday.png").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(root + "/elsewhere/deep", root + "/start/link"));
    ASSERT_TRUE(QFile::link(root + "/start/holiday.png", root + "/start/linked.png"));
    const QString start = root + "/start";

    const struct
    {
        QString argument;
        QString expected;
    } cases[] = {
        {"holiday.png", start + "/holiday.png"},
        {"./holiday.png", start + "/holiday.png"},
        {"../up.png", root + "/up.png"},
        {"sub/../holiday.png", start + "/holiday.png"},
        // ".." after a linked folder leads where the system goes, not where the text points.
        {"link/../x.jpg", root + "/elsewhere/x.jpg"},
        // A linked photo keeps its own name.
        {"linked.png", start + "/linked.png"},
        {"missing/x.jpg", start + "/missing/x.jpg"},
        {"sub/", start + "/sub"},
        {"/abs/a b.jpg", "/abs/a b.jpg"},
        {"-rawdevelopment", "-rawdevelopment"},
        {"-Lang_FR", "-Lang_FR"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Startup::AbsoluteArguments({c.argument}, start), QStringList{c.expected})
            << c.argument.toStdString();
    // Order and count are kept; without a known folder nothing changes.
    EXPECT_EQ(Startup::AbsoluteArguments({"-rawdevelopment", "a.cr2", "b.cr2"}, start),
              (QStringList{"-rawdevelopment", start + "/a.cr2", start + "/b.cr2"}));
    EXPECT_EQ(Startup::AbsoluteArguments({"a.jpg"}, QString()), QStringList{"a.jpg"});
}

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
