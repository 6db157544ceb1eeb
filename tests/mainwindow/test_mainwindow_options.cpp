/*
 * Drives the options dialog inside its own modal call: window->properties() hands the dialog to a
 * hook, whose lambda checks the help texts, renames a slot, grabs the tabs and clicks OK. The
 * checks after the hook's scope then read what the closed dialog left in the dock and in its own
 * fields. The translator has to be installed before any text is looked up, and the window is
 * destroyed before the translator is removed.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrdockwidget.h"
#include "gui/modalseam.h"
#include "support/test_support.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

namespace
{
QString OptionsText(const char* key)
{
    // translate() returns the key itself when no installed translator knows it, so call this only
    // after installTranslator().
    return QCoreApplication::translate("HDROptionsWindow", key);
}
} // namespace

// The options window opened from the main window: its help goes to the information dock and its help
// panel, a renamed slot names the send-to action at once, and closing gives the dock its text back.
// With VELORIN_SCREENSHOT_DIR set, each tab is saved there as options_tab<n>.png.
TEST(MainWindowOptions, PropertiesShowsTheOptionsWindowWithItsHelpInTheInformationDock)
{
    // The German catalogue gives the key-like texts their words, as in the running program.
    QTranslator german;
    ASSERT_TRUE(german.load(TestSupport::ProgramDir() + QStringLiteral("/translations/quellmar_de.qm")));
    QCoreApplication::installTranslator(&german);
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->show();
    HDROptionsWindow* options = window->optionsWindow();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(window->infoDock(), nullptr);
    // A marker text: the help has to replace it while the dialog is open, and it has to be back
    // afterwards.
    window->infoDock()->setText(QStringLiteral("before"));
    const QString programHelp = OptionsText("HDROptionsWindow Programm velorin");

    // Stays false if the hook is never called, which would otherwise skip the checks in the lambda
    // unnoticed.
    bool ran = false;
    {
        GUI::ScopedModalHook hook(
            [&](QDialog& dialog)
            {
                ran = &dialog == options;
                dialog.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                EXPECT_TRUE(window->infoDock()->text().startsWith(programHelp));
                QTextDocument help;
                // The panel is compared as plain text, so the help's markup is stripped the same
                // way first.
                help.setHtml(programHelp);
                // startsWith() accepts an empty string, so empty help would make the next check
                // pass for nothing.
                EXPECT_FALSE(help.toPlainText().isEmpty());
                EXPECT_TRUE(options->infoText()->toPlainText().startsWith(help.toPlainText()));
                EXPECT_FALSE(options->m_pApplyButton->isEnabled());

                {
                    GUI::ScopedModalHook answer(
                        [](QDialog& d)
                        {
                            auto& input = static_cast<QInputDialog&>(d);
                            input.setTextValue(QStringLiteral("Retusche"));
                            input.accept();
                            // accept() has set the result to QDialog::Accepted, so this returns 1.
                            return input.result();
                        });
                    options->m_pExternalRenameButton[4]->click();
                }
                EXPECT_EQ(window->sendResultImageToNoAct[4]->text(), QStringLiteral("Retusche"));

                const QByteArray folder = qgetenv("VELORIN_SCREENSHOT_DIR");
                for (int tab = 0; tab < 5; ++tab)
                {
                    options->m_pTabWidget->setCurrentIndex(tab);
                    // Runs the event loop for 50 ms so the newly chosen tab can be laid out and
                    // painted before the grab.
                    QTest::qWait(50);
                    const QImage shot = options->grab().toImage();
                    EXPECT_FALSE(shot.isNull());
                    if (!folder.isEmpty())
                        shot.save(QString::fromLocal8Bit(folder) +
                                  QStringLiteral("/options_tab%1.png").arg(tab));
                }
                options->m_pOkButton->click();
                return int(QDialog::Accepted);
            });
        window->properties();
    }
    EXPECT_TRUE(ran);
    EXPECT_EQ(window->infoDock()->text(), QStringLiteral("before"));
    EXPECT_TRUE(options->m_bApplied);
    EXPECT_EQ(options->getExternalEditorName(4), QStringLiteral("Retusche"));
    // Removing a translator sends language change events to the widgets still alive; by then this
    // window is gone.
    window.reset();
    QCoreApplication::removeTranslator(&german);
}
