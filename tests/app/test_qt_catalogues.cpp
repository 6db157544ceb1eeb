// Qt's own dialogs speak the program's language: its catalogue is loaded beside the program's.
#include "services/programsettings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

TEST(QtCatalogue, QtsDialogsSpeakTheProgramsLanguage)
{
    struct Case
    {
        const char* locale;
        const char* yes;
        const char* lookIn;
    };
    const Case cases[] = {
        {"de_DE", "&Ja", "Suchen in:"},
        {"fr_FR", "&Oui", "Voir dans :"},
        {"en_GB", "&Yes", "Look in:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale);
        TestSupport::FreshHome home;
        QSettings(ProgramSettings::languageIniPath(), QSettings::IniFormat).setValue("locale", c.locale);
        ProgramSettings* settings = ProgramSettings::instance();
        settings->init();
        ASSERT_EQ(settings->m_sLocale, c.locale);
        QApplication::installTranslator(&settings->m_QtTranslator);

        QMessageBox box(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), c.yes);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text().toStdString(), c.lookIn);

        QApplication::removeTranslator(&settings->m_QtTranslator);
        ProgramSettings::release();
    }
}
