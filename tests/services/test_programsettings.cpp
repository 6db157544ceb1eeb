/*
 * Checks how the program picks its interface language: which locale wins, what goes back into the
 * language ini and which catalogue counts as valid. The fixture makes a temporary program folder
 * the working folder; a test fills its translations subfolder, writes a locale and calls init(),
 * then looks at the settings object and at the ini on disk. That object is shared by the whole
 * process, so it has to be released between tests. The last two tests do without the fixture and
 * cover the locale tables and the object's lifetime.
 */
#include "services/programsettings.h"

#include "helper/inifile.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <utility>

namespace
{
// A program folder of its own as working folder, with a chosen set of the built catalogues.
class Language : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        QDir(m_program.path()).mkdir("translations");
        ASSERT_TRUE(QDir::setCurrent(m_program.path()));
    }
    // Without the release the next test would start with this test's locale and translator. The
    // working folder is set back here because m_program deletes its folder when the fixture is
    // destroyed, which happens after TearDown.
    void TearDown() override
    {
        ProgramSettings::release();
        QDir::setCurrent(m_previous);
    }

    // QFile::copy does not overwrite, so a second call for the same language in one test fails.
    // The assertion leaves only this helper; the calling test runs on.
    void CopyBuilt(const QString& language)
    {
        const QString name = "/translations/quellmar_" + language + ".qm";
        ASSERT_TRUE(QFile::copy(TestSupport::ProgramDir() + name, m_program.path() + name));
    }

    // Compiles a catalogue with one text of the given context into the translations folder.
    void Compile(const QString& language, const QString& context, const QString& source, const QString& text)
    {
        const QString ts = m_program.path() + "/" + language + ".ts";
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The three texts go into the XML unescaped, so they must not contain markup characters
        // such as < or &.
        file.write(QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">"
                           "<context><name>%1</name><message><source>%2</source><translation>%3</translation>"
                           "</message></context></TS>\n")
                       .arg(context, source, text)
                       .toUtf8());
        // Closing flushes the buffered text; lrelease is a separate process and would otherwise
        // read an incomplete file.
        file.close();
        const QString qm = m_program.path() + "/translations/quellmar_" + language + ".qm";
        ASSERT_EQ(QProcess::execute(VELORIN_LRELEASE, {"-silent", ts, "-qm", qm}), 0);
    }

    // The program rewrites the file with locales of the same length: it is read from the disk.
    static void WriteLanguageIni(const QString& locale)
    {
        CIniFile ini(ProgramSettings::languageIniPath());
        ini->setValue("locale", locale);
        ASSERT_TRUE(ini.Commit());
    }
    static QString LanguageIni()
    {
        return ReadIniFromDisk(ProgramSettings::languageIniPath())->value("locale").toString();
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_program;
    QString m_previous;
};
} // namespace

// French is an accepted locale but has no catalogue here. German and English both do, and de_DE
// wins, so German is tried before English.
TEST_F(Language, MissingFrenchFallsBackToFirstValidLocaleAndRewritesIni)
{
    CopyBuilt("de");
    CopyBuilt("en");
    WriteLanguageIni("fr_FR");

    ProgramSettings* settings = ProgramSettings::instance();
    settings->init();
    EXPECT_EQ(settings->m_sLocale, "de_DE");
    EXPECT_EQ(LanguageIni(), "de_DE");
    // translate() gives empty text for an unknown key, so a non-empty answer proves that the
    // German catalogue was really loaded.
    EXPECT_FALSE(settings->m_Translator.translate("Program", "VERSION_NAME VELORIN").isEmpty());
}

TEST_F(Language, UnacceptedOrEmptyLocaleBecomesEnglish)
{
    CopyBuilt("de");
    CopyBuilt("en");
    // de_de fails although a German catalogue is present: the ini's locale is compared
    // case-sensitively. An empty entry also becomes en_GB and does not count as a missing ini.
    for (const QString ini : {"xx_XX", "", "de_de"})
    {
        WriteLanguageIni(ini);
        ProgramSettings::instance()->init();
        EXPECT_EQ(ProgramSettings::instance()->m_sLocale, "en_GB") << ini.toStdString();
        EXPECT_EQ(LanguageIni(), "en_GB");
    }
    // en_US is accepted and finds the English catalogue under its language name.
    WriteLanguageIni("en_US");
    ProgramSettings::instance()->init();
    EXPECT_EQ(ProgramSettings::instance()->m_sLocale, "en_US");
}

// Each Compile replaces the same French catalogue: first the right context with the wrong key,
// then the right key in the wrong context, then both right. Only the last one loads.
TEST_F(Language, CatalogueWithoutVersionKeyIsInvalid)
{
    Compile("fr", "Program", "Hallo", "Bonjour");
    EXPECT_FALSE(ProgramSettings::instance()->loadTranslation("fr_FR"));
    Compile("fr", "Other", "VERSION_NAME VELORIN", "Velorin");
    EXPECT_FALSE(ProgramSettings::instance()->loadTranslation("fr_FR"));
    Compile("fr", "Program", "VERSION_NAME VELORIN", "Velorin");
    EXPECT_TRUE(ProgramSettings::instance()->loadTranslation("fr_FR"));
    EXPECT_FALSE(ProgramSettings::instance()->loadTranslation("de_DE"));
    // loadTranslation leaves the installed translator alone.
    EXPECT_TRUE(ProgramSettings::instance()->m_Translator.isEmpty());
}

TEST_F(Language, NoValidCatalogueKeepsChosenLocaleAndSourceTexts)
{
    WriteLanguageIni("fr_FR");
    ProgramSettings::instance()->init();
    EXPECT_EQ(ProgramSettings::instance()->m_sLocale, "fr_FR");
    EXPECT_TRUE(ProgramSettings::instance()->m_Translator.isEmpty());
}

TEST_F(Language, NumbersFollowTheInterfaceLanguage)
{
    // init() changes the default QLocale of the whole process, so the old one is kept here and
    // restored at the end; later tests would otherwise format numbers in German.
    const QLocale before;
    for (const auto& [locale, point] :
         {std::pair{"fr_FR", ','}, std::pair{"en_GB", '.'}, std::pair{"de_DE", ','}})
    {
        WriteLanguageIni(locale);
        ProgramSettings::instance()->init();
        EXPECT_EQ(QLocale().decimalPoint(), QString(QLatin1Char(point))) << locale;
    }
    QLocale::setDefault(before);
}

// The system locale differs between machines, so the test names no expected value; it asks only
// for a known locale on which ini and object agree.
TEST_F(Language, WithoutIniTheSystemLocaleDecidesAndIniIsWritten)
{
    ASSERT_FALSE(QFile::exists(ProgramSettings::languageIniPath()));
    CopyBuilt("de");
    ProgramSettings::instance()->init();
    EXPECT_TRUE(ProgramSettings::isKnownLocale(LanguageIni()));
    EXPECT_EQ(LanguageIni(), ProgramSettings::instance()->m_sLocale);
}

TEST(ProgramSettings, SystemLocaleMapping)
{
    struct Case
    {
        const char* system;
        const char* mapped;
    };
    // Regional variants fold into one locale per language whatever their case, as DE_ch to de_DE
    // shows. en_US stays itself, and a language outside the table, such as pt_BR, comes back
    // unchanged.
    for (const Case c :
         {Case{"de_AT", "de_DE"}, Case{"DE_ch", "de_DE"}, Case{"en_CA", "en_GB"}, Case{"en_ZA", "en_GB"},
          Case{"fr_BE", "fr_FR"}, Case{"en_US", "en_US"}, Case{"pt_BR", "pt_BR"}})
        EXPECT_EQ(ProgramSettings::mapSystemLocale(c.system), QString(c.mapped)) << c.system;
    EXPECT_TRUE(ProgramSettings::isKnownLocale("jp_JP"));
    EXPECT_FALSE(ProgramSettings::isKnownLocale("ja_JP"));
    // The mapping returned pt_BR untouched, yet it is not a known locale: a mapped result still
    // needs this check.
    EXPECT_FALSE(ProgramSettings::isKnownLocale("pt_BR"));
}

TEST(ProgramSettings, SwitchesLocaleAndLifetime)
{
    TestSupport::FreshHome home;
    ProgramSettings* settings = ProgramSettings::instance();
    EXPECT_EQ(ProgramSettings::instance(), settings);
    // Both switches are cleared first, so that finding them true afterwards can only be the work
    // of init().
    settings->m_bPreviewMode = false;
    settings->m_bRealTimeMode = false;
    settings->init();
    EXPECT_TRUE(settings->m_bPreviewMode);
    EXPECT_TRUE(settings->m_bRealTimeMode);

    settings->saveLocale("fr_FR");
    EXPECT_EQ(settings->m_sLocale, "fr_FR");
    // An unknown locale is ignored: the object and the ini both keep fr_FR from the call before.
    settings->saveLocale("xx_XX");
    EXPECT_EQ(settings->m_sLocale, "fr_FR");
    EXPECT_EQ(QSettings(ProgramSettings::languageIniPath(), QSettings::IniFormat).value("locale"), "fr_FR");

    ProgramSettings::release();
    // The second call finds nothing left to release and must do no harm.
    ProgramSettings::release();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The two clocks are read one after the other, so a second may pass in between; a difference
    // of 1 is allowed.
    EXPECT_LE(std::abs(static_cast<qint64>(CurrentUtcSeconds()) - now), 1);
}
