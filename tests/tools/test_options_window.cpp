/*
 * Drives the options window the way a user does, through clicks, typed values and tab changes, and
 * follows the effect to the model, options.ini, the engine settings and the information dock. The
 * tests mostly tell apart what takes effect at once, what waits for the apply button and what the
 * cancel button takes back. The fixture prepares folder, language and dock host before a window is
 * created on demand, and destroys the window before it withdraws them. Modal dialogs are answered
 * by hooks, because nobody is there to close them.
 */
#include "tools/settings/options_window.h"

#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "gui/spinbox.h"
#include "services/programsettings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <vector>

namespace
{
// Stands in for the main window: an information dock that shows what it is given.
class FakeHost : public IOptionsWindowHost
{
public:
    // Tells the window that there is a dock to write to.
    bool exists() const override { return true; }
    // The string is kept as given and both getters return it unchanged, so tests can compare help
    // texts literally and see whether the old text was restored.
    void setInfoText(const QString& html) override { text = html; }
    QString infoText() const override { return text; }
    QString infoHtml() const override { return text; }
    // Counted instead of carried out, so a test can demand exactly one update.
    void updateSendToActionTexts() override { ++sendToUpdates; }

    QString text = QStringLiteral("dock before");
    int sendToUpdates = 0;
};

// Each test runs in a program folder with the built catalogues, so the language list holds more than
// one entry, and with a fresh per-user folder.
class OptionsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Engine state outlives a test, and the window looks at this mode when it is built.
        MP_UI_SetCalcForceMode(0);
        ASSERT_TRUE(m_program.isValid());
        // QFile::copy does not create folders, so this one must exist before the loop.
        QDir(m_program.path()).mkdir(QStringLiteral("translations"));
        for (const char* language : {"de", "en", "fr"})
        {
            const QString name = QStringLiteral("/translations/quellmar_%1.qm").arg(QLatin1String(language));
            ASSERT_TRUE(QFile::copy(TestSupport::ProgramDir() + name, m_program.path() + name));
        }
        // Remembered because the current folder belongs to the whole process, not to this test.
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_program.path());
        // ProgramSettings is a single shared object, so a language applied by an earlier test
        // would still be selected.
        ProgramSettings::instance()->m_sLocale = QStringLiteral("de_DE");
        SetOptionsWindowHost(&m_host);
    }
    void TearDown() override
    {
        // The window goes first, while its host and its folder are still there. The folder is left
        // before m_program deletes it on destruction, as some platforms refuse to remove a current
        // folder.
        m_window.reset();
        SetOptionsWindowHost(nullptr);
        QDir::setCurrent(m_previousFolder);
    }

    HDROptionsWindow& window()
    {
        // Created on first use, so a test can set an engine mode or install a hook before the
        // constructor runs.
        if (!m_window) m_window = std::make_unique<HDROptionsWindow>();
        return *m_window;
    }
    HDROptionsWindow& shownWindow()
    {
        window().show();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a reference. The wait matters to tests that ask isVisible.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        return *m_window;
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_program;
    QString m_previousFolder;
    FakeHost m_host;
    std::unique_ptr<HDROptionsWindow> m_window;
};

// Counts the warning boxes by their text and answers them with "Ok".
class WarningCounter
{
public:
    WarningCounter()
        : m_hook(
              [this](QDialog& box)
              {
                  // The cast requires that every dialog opened during the counter's life is a
                  // message box. A test that opens another kind needs its own hook, as the
                  // renaming test has.
                  texts << static_cast<QMessageBox&>(box).text();
                  titles << box.windowTitle();
                  return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
              })
    {
    }
    // Compares the whole text, so a box with extra words is not counted.
    int count(const QString& text) const { return int(texts.count(text)); }

    QStringList texts;
    QStringList titles;

private:
    // Declared after the lists, so they exist before the hook can fill them and outlive it. The
    // hook holds a pointer to this object.
    GUI::ScopedModalHook m_hook;
};

// These are the German source texts and must match the window's strings exactly, or the counts
// stay at 0.
const QString kRestart = QStringLiteral("Messagebox Erfordert einen Neustart des Programms.");
const QString kSafety = QStringLiteral("Das Abschalten der Sicherheitsabfragen ist gefährlich.");
const QString kOwnPath = QStringLiteral("Unzulässiger Export exe Pfad gefunden");

QSettings OptionsFile()
{
    // QSettings cannot be copied; returning it works because the temporary is built directly in
    // the caller. Each call gives a new view of the file.
    return QSettings(OptionsModel::filePath(), QSettings::IniFormat);
}
} // namespace

TEST_F(OptionsWindowTest, OpensOnTheFirstTabWithItsHelpTextAndRestoresTheDockOnClose)
{
    HDROptionsWindow& w = window();
    // Leaves the first tab before showing, so that index 0 afterwards is the work of the show.
    w.m_pTabWidget->setCurrentIndex(3);
    // Changing tabs may already have written a help text, so the dock gets a known text again.
    // This is the one that closing must bring back.
    m_host.text = QStringLiteral("dock before");
    shownWindow();
    EXPECT_EQ(w.m_pTabWidget->currentIndex(), 0);
    EXPECT_FALSE(w.m_pApplyButton->isEnabled());
    const QString programHelp = m_host.text;
    EXPECT_TRUE(programHelp.startsWith(QStringLiteral("HDROptionsWindow Programm velorin")));
    EXPECT_TRUE(programHelp.endsWith(QStringLiteral("HDROptionsWindow Previewsize")));

    w.m_pTabWidget->setCurrentIndex(1);
    // The second tab puts up no help text, so the one from the first tab stays.
    EXPECT_EQ(m_host.text, programHelp);
    w.m_pTabWidget->setCurrentIndex(2);
    EXPECT_EQ(m_host.text, QStringLiteral("HDROptionsWindow Berechnung velorin"));

    // Shown again while already on the first tab: the help text still comes back.
    w.close();
    EXPECT_EQ(m_host.text, QStringLiteral("dock before"));
    // The tab changes while the window is hidden. The show that follows then causes no tab change,
    // so it has to set the text itself.
    w.m_pTabWidget->setCurrentIndex(0);
    w.show();
    EXPECT_EQ(m_host.text, programHelp);
}

// The restart warning comes once for each language the user picks, and never for the window
// moving the list back: "Abbrechen" returns to the language the program runs in or was last given.
TEST_F(OptionsWindowTest, TheRestartWarningComesOncePerLanguagePicked)
{
    enum Step
    {
        PickSecond,
        PickThird,
        PickFirst,
        Apply,
        Cancel
    };
    // Picking the running language again warns as well, hence 2 for "pick back", while cancel
    // moves the list without a warning. In the third case cancel returns to en_GB, because that
    // language was applied, not to the de_DE of the start.
    const struct
    {
        const char* name;
        std::vector<Step> steps;
        int warnings;
        const char* localeAfter;
    } cases[] = {
        {"pick, cancel", {PickSecond, Cancel}, 1, "de_DE"},
        {"pick, pick back, cancel", {PickSecond, PickFirst, Cancel}, 2, "de_DE"},
        {"pick, apply, pick, cancel", {PickSecond, Apply, PickThird, Cancel}, 2, "en_GB"},
        {"cancel alone", {Cancel}, 0, "de_DE"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An earlier case may have applied another language, and the new window takes its
        // selection from here.
        ProgramSettings::instance()->m_sLocale = QStringLiteral("de_DE");
        m_window.reset();
        // Installed before the window is built, so a warning raised while loading would be counted
        // too.
        WarningCounter warnings;
        HDROptionsWindow& w = shownWindow();
        EXPECT_EQ(warnings.count(kRestart), 0) << "loading the options shows no warning";
        // The steps use entries 0 to 2, which depends on the catalogues copied in SetUp.
        ASSERT_GE(w.m_pLanguageComboBox->count(), 3);
        EXPECT_EQ(w.m_pLanguageComboBox->currentData().toString(), QStringLiteral("de_DE"));
        for (const Step step : c.steps)
        {
            // A window hidden by the step before is shown again, as a user would reopen it.
            if (!w.isVisible()) w.show();
            switch (step)
            {
            case PickFirst:
            case PickSecond:
            case PickThird:
                // setCurrentIndex signals a change like a pick with the mouse, but not when the
                // entry is already selected.
                w.m_pLanguageComboBox->setCurrentIndex(int(step == PickFirst    ? 0
                                                           : step == PickSecond ? 1
                                                                                : 2));
                EXPECT_TRUE(w.m_pApplyButton->isEnabled());
                break;
            case Apply:
                w.m_pApplyButton->click();
                break;
            case Cancel:
                w.m_pCancelButton->click();
                break;
            }
        }
        EXPECT_EQ(warnings.count(kRestart), c.warnings);
        // The box is titled by the window it comes from, not by the program's file name.
        for (const QString& title : warnings.titles)
            EXPECT_EQ(title, w.windowTitle());
        EXPECT_EQ(w.m_pLanguageComboBox->currentData().toString(), QLatin1String(c.localeAfter));
        EXPECT_FALSE(w.isVisible());
    }
}

// Each language is named in its own language, whatever the interface speaks: in the French
// interface German is still "Deutsch", in the German one French is "Français".
TEST_F(OptionsWindowTest, EachLanguageNamesItselfInTheList)
{
    const QStringList expected{"Deutsch", "English GB", "English US", QString::fromUtf8("Français")};
    for (const char* language : {"de", "en", "fr"})
    {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        // A relative path, which works because SetUp made the program folder the current one.
        ASSERT_TRUE(catalogue.load(QStringLiteral("translations/quellmar_") + QLatin1String(language)));
        QCoreApplication::installTranslator(&catalogue);
        // Built after the catalogue is installed, since the names are to be read in that interface
        // language, and separate for each round.
        const HDROptionsWindow w;
        QStringList names;
        for (int i = 0; i < w.m_pLanguageComboBox->count(); ++i)
            names << w.m_pLanguageComboBox->itemText(i);
        EXPECT_EQ(names, expected);
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST_F(OptionsWindowTest, SwitchingSafetyQueriesOffWarnsButSwitchingThemOnDoesNot)
{
    WarningCounter warnings;
    HDROptionsWindow& w = shownWindow();
    // Shows the tab that holds the check box.
    w.m_pTabWidget->setCurrentIndex(4);
    w.m_pAutoSafeBoxCheckBox->click();
    EXPECT_EQ(warnings.count(kSafety), 1);
    // The warning informs but does not prevent: once it is answered, the option is off.
    EXPECT_FALSE(w.options().values().autoSafeBox);
    w.m_pAutoSafeBoxCheckBox->click();
    EXPECT_EQ(warnings.count(kSafety), 1);
    EXPECT_TRUE(w.options().values().autoSafeBox);
}

TEST_F(OptionsWindowTest, PreviewModesExcludeEachOtherAndDisableTheMegapixelBox)
{
    HDROptionsWindow& w = shownWindow();
    // Mode 2 is the fast preview, 1 is one to one, and 0 means neither button is down.
    w.m_pPreviewFastButton->click();
    EXPECT_EQ(w.options().values().previewMode, 2);
    w.m_pPreviewOneToOneButton->click();
    EXPECT_TRUE(w.m_pPreviewOneToOneButton->isChecked());
    EXPECT_FALSE(w.m_pPreviewFastButton->isChecked());
    EXPECT_FALSE(w.m_pPreviewSizeSpinBox->isEnabled());
    EXPECT_EQ(w.options().values().previewMode, 1);

    // A second click releases the button and returns to mode 0, which gives the megapixel box
    // back. The sample rate buttons behave differently and keep their choice.
    w.m_pPreviewOneToOneButton->click();
    EXPECT_FALSE(w.m_pPreviewOneToOneButton->isChecked());
    EXPECT_FALSE(w.m_pPreviewFastButton->isChecked());
    EXPECT_TRUE(w.m_pPreviewSizeSpinBox->isEnabled());
    EXPECT_EQ(w.options().values().previewMode, 0);
}

TEST_F(OptionsWindowTest, CompressionReachesTheEngineAtOnceAndCancelRestoresIt)
{
    HDROptionsWindow& w = shownWindow();
    ASSERT_EQ(MP_UI_GetCompressionLevel(), 1);
    w.m_pCompressionSlider->spinBox()->setValue(3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    // The file still holds the factory share, 0.2 of 0 to 5, which is step 1; so the engine is
    // ahead of the file here.
    EXPECT_FLOAT_EQ(OptionsFile().value("compression/level").toFloat(), 0.2f) << "nothing applied yet";

    w.m_pCancelButton->click();
    EXPECT_EQ(w.m_pCompressionSlider->value(), 1);
    // As the engine already has the new level, cancel must set it back there too, not just in the
    // slider.
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
}

TEST_F(OptionsWindowTest, DefaultButtonResetsOnlyTheShownTabAndWritesNothing)
{
    HDROptionsWindow& w = shownWindow();
    // Works without changing tabs, as click needs an enabled button, not a visible one. All three
    // options leave their factory value and are then applied, so the default button has something
    // to reset.
    w.m_pBatchRecsursiveCheckBox->click();
    w.m_pAutoInfoBoxCheckBox->click();
    w.m_pToolTipsCheckBox->click();
    w.m_pApplyButton->click();
    ASSERT_FALSE(w.m_pApplyButton->isEnabled());

    w.m_pTabWidget->setCurrentIndex(4);
    w.m_pDefaultButton->click();
    EXPECT_FALSE(w.m_pBatchRecsursiveCheckBox->isChecked());
    EXPECT_TRUE(w.m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_FALSE(w.m_pToolTipsCheckBox->isChecked()) << "another tab's option stays";
    EXPECT_TRUE(w.m_pApplyButton->isEnabled());
    // The file keeps the applied value until the next apply; the check box alone is back at its
    // default.
    EXPECT_TRUE(OptionsFile().value("automatics/m_pBatchRecsursiveCheckBox").toBool());
}

TEST_F(OptionsWindowTest, EscapeKeepsAnEditedFolderInEffectButUnsaved)
{
    HDROptionsWindow& w = shownWindow();
    // An existing folder, because the getter would return the current folder for a missing one.
    const QString folder = m_home.path();
    w.m_pPathEdit[3]->setText(folder);
    // Escape hides the window without undoing the edit, unlike the cancel button. The folder
    // counts for this session, while the file keeps the empty factory path.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.getResultsPath(), folder);
    EXPECT_EQ(OptionsFile().value("paths/results").toString(), QString());
}

TEST_F(OptionsWindowTest, ExportNamingKeepsToAllowedCharactersAndShowsTheExample)
{
    HDROptionsWindow& w = shownWindow();
    // The visibility checks below need this tab in front; widgets on a hidden tab report false.
    w.m_pTabWidget->setCurrentIndex(1);
    w.m_pPrefixEdit->setText(QStringLiteral("Ä/x"));
    // The field itself is corrected, so the user sees the name that will be used, with one
    // underscore for each forbidden character.
    EXPECT_EQ(w.m_pPrefixEdit->text(), QStringLiteral("__x"));
    EXPECT_EQ(w.getExportPrefix(), QStringLiteral("__x"));

    w.m_pPrefixEdit->clear();
    w.m_pSuffixEdit->setText(QStringLiteral("s"));
    w.m_pExportFormatComboBox->setCurrentIndex(0);
    EXPECT_EQ(w.m_pExampleNameLabel->text(), QStringLiteral("-> <b>Dateiname_s.tif</b>"));

    // Exporting to the original path takes no prefix or suffix, so the fields vanish. They are
    // hidden, not emptied, as the suffix shows after the second click.
    w.m_pExternalOriginalPathCheckBox->click();
    EXPECT_FALSE(w.m_pPrefixEdit->isVisible());
    EXPECT_FALSE(w.m_pExampleNameLabel->isVisible());
    w.m_pExternalOriginalPathCheckBox->click();
    EXPECT_TRUE(w.m_pSuffixEdit->isVisible());
    EXPECT_EQ(w.m_pSuffixEdit->text(), QStringLiteral("s"));
}

TEST_F(OptionsWindowTest, ThisProgramAsExternalProgramIsClearedWithOneWarning)
{
    HDROptionsWindow& w = shownWindow();
    WarningCounter warnings;
    const QString own = QCoreApplication::applicationFilePath();
    // Put in through the model, past the edit field, so no check runs yet. The edit of slot 5 then
    // triggers one that goes through the other slots too.
    w.options().update([&own](OptionValues& v) { v.externalPaths[2] = own; });
    w.m_pExternalPathEdit[5]->setText(own);
    EXPECT_EQ(w.m_pExternalPathEdit[2]->text(), QString());
    EXPECT_EQ(w.m_pExternalPathEdit[5]->text(), QString());
    EXPECT_EQ(warnings.count(kOwnPath), 1);
    // Two slots were cleared, yet a single box of any kind may appear.
    EXPECT_EQ(warnings.texts.size(), 1);
}

TEST_F(OptionsWindowTest, SlotBoxesAlwaysShowTheSelectedSlot)
{
    HDROptionsWindow& w = shownWindow();
    w.m_pTabWidget->setCurrentIndex(1);
    // Collects every checked box, so comparing with a one-element list also proves that no other
    // is checked.
    auto checked = [&w]()
    {
        QList<int> slotsChecked;
        for (int k = 0; k < OptionValues::ExternalCount; ++k)
            if (w.m_pExternalCheckBox[k]->isChecked()) slotsChecked << k;
        return slotsChecked;
    };
    w.m_pExternalCheckBox[4]->click();
    EXPECT_EQ(checked(), QList<int>{4});
    // A click on the checked box keeps it, for slot 0 as for any other.
    w.m_pExternalCheckBox[4]->click();
    EXPECT_EQ(checked(), QList<int>{4});
    EXPECT_EQ(w.options().values().externalIndex, 4);
    w.m_pExternalCheckBox[0]->click();
    w.m_pExternalCheckBox[0]->click();
    EXPECT_EQ(checked(), QList<int>{0});
    EXPECT_EQ(w.options().values().externalIndex, 0);

    // 11 is the last slot; the -1 that follows is ignored and the boxes stay as they are.
    w.setExternalIndex(11);
    EXPECT_EQ(checked(), QList<int>{11});
    w.setExternalIndex(-1);
    EXPECT_EQ(checked(), QList<int>{11});
}

TEST_F(OptionsWindowTest, RenamingASlotNamesItsBoxAndTheSendToActionsAtOnce)
{
    HDROptionsWindow& w = shownWindow();
    for (int k : {1, 2, 3})
        EXPECT_FALSE(w.m_pExternalRenameButton[k]->isEnabled());
    {
        // Takes the place of the user in the name dialog. The text must be set before accept, and
        // the returned result tells the caller that the dialog was accepted. The block removes the
        // hook before cancel is clicked.
        GUI::ScopedModalHook answer(
            [](QDialog& d)
            {
                auto& input = static_cast<QInputDialog&>(d);
                input.setTextValue(QStringLiteral("Retusche"));
                input.accept();
                return input.result();
            });
        w.m_pExternalRenameButton[6]->click();
    }
    EXPECT_EQ(w.m_pExternalCheckBox[6]->text(), QStringLiteral("Retusche"));
    EXPECT_EQ(w.getExternalEditorName(6), QStringLiteral("Retusche"));
    // Exactly one update, made by the renaming itself and without an apply.
    EXPECT_EQ(m_host.sendToUpdates, 1);

    // "Abbrechen" takes the name back.
    w.m_pCancelButton->click();
    EXPECT_EQ(w.getExternalEditorName(6), QStringLiteral("---"));
    EXPECT_EQ(w.m_pExternalCheckBox[6]->text(), QStringLiteral("---"));
}

TEST_F(OptionsWindowTest, LuminanceControlsRebalanceAndDrawTheirWheels)
{
    HDROptionsWindow& w = shownWindow();
    w.m_pTabWidget->setCurrentIndex(2);
    w.m_pLuminancePresetsComboBox->setCurrentIndex(2); // SDTV
    EXPECT_EQ(w.m_pLuminanceRSlider->value(), 30);
    EXPECT_EQ(w.m_pLuminanceGSlider->value(), 60);
    EXPECT_EQ(w.m_pLuminanceBSlider->value(), 10);

    // The rest of 50 is shared 60:10 and snapped to 45 and 5. Those two moves come from the window
    // and must not count as the user's: green at 45 treated as a new move would rebalance red away
    // from 50.
    w.m_pLuminanceRSlider->spinBox()->setValue(50);
    EXPECT_EQ(w.m_pLuminanceRSlider->value(), 50);
    EXPECT_EQ(w.m_pLuminanceGSlider->value(), 45);
    EXPECT_EQ(w.m_pLuminanceBSlider->value(), 5);
    // The list falls back to the "Benutzer" entry, and this must not load weights of its own.
    EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentIndex(), 0);

    const QPixmap grey = w.m_pLuminanceGrayLabel->pixmap();
    EXPECT_EQ(grey.size(), QSize(101, 101));
    EXPECT_EQ(w.m_pLuminanceColorLabel->pixmap().size(), QSize(101, 101));
}

TEST_F(OptionsWindowTest, QualityPreviewFollowsTheQualitySlider)
{
    HDROptionsWindow& w = shownWindow();
    // 1 and 200 are the ends of the slider, which give 40 and 95 pixels on the label.
    w.m_pQualitySlider->spinBox()->setValue(1);
    EXPECT_EQ(w.m_pQualityLabel->pixmap().size(), QSize(40, 40));
    w.m_pQualitySlider->spinBox()->setValue(200);
    EXPECT_EQ(w.m_pQualityLabel->pixmap().size(), QSize(95, 95));
    EXPECT_TRUE(w.m_pApplyButton->isEnabled());
}

TEST_F(OptionsWindowTest, SampleRateButtonsKeepExactlyOneChecked)
{
    HDROptionsWindow& w = shownWindow();
    w.m_pSampleRateButton[3]->click();
    w.m_pSampleRateButton[2]->click();
    // The second click on the checked button must leave it checked, or no rate would be selected.
    w.m_pSampleRateButton[2]->click();
    for (int i = 0; i < OptionValues::SampleRateCount; ++i)
        EXPECT_EQ(w.m_pSampleRateButton[i]->isChecked(), i == 2) << i;
    w.m_pApplyButton->click();
    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 1.0f);
}

TEST_F(OptionsWindowTest, IterationsReachTheEngineAtOnce)
{
    HDROptionsWindow& w = window();
    // Neither shown nor applied: the change of value alone reaches the engine.
    w.m_pTM3dRSlider->spinBox()->setValue(7);
    EXPECT_EQ(MP_UI_GetTM3dStrength(), 7);
}

TEST_F(OptionsWindowTest, ForcedCalculationModeHidesTheOpenCLGroup)
{
    // Has to be set before the window is created, since the group is hidden while it is being
    // built.
    MP_UI_SetCalcForceMode(1);
    HDROptionsWindow& w = window();
    // isHidden asks about the group itself. isVisible would be false for any widget here, because
    // the window is not shown.
    EXPECT_TRUE(w.m_pOpenCLGroup->isHidden());
    EXPECT_FALSE(w.m_pOpenCLCheckBox->isEnabled());
    EXPECT_FALSE(w.m_pOpenCLCheckBox->isChecked());
    EXPECT_TRUE(w.m_pOpenCLGroup->title().contains(QStringLiteral("OpenCL nicht verfügbar")));
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1) << "every apply keeps the engine on the processor";
    // Puts the shared engine state back for whatever runs next in this process.
    MP_UI_SetCalcForceMode(0);
}
