/*
 * Runs the main window's information windows without a user and checks what they show, count and
 * store. Where a command opens a modal dialog, a hook answers in its place, notes the object name
 * or message text and returns a result, so the command comes back at once. The link colours and
 * the walk through the EXIF cells are checked on windows that are really shown, since they need
 * painting, focus and key events. Each test sets up its fresh home before it builds a window.
 * PATH, the URL hook, the style sheet and the translator belong to the whole process, so the tests
 * that change them also put them back.
 */
#include "docks/hdrdockwidget.h"
#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/onlineservices.h"

#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "services/statistic.h"
#include "support/test_support.h"
#include "tools/info/shortcutwindow.h"
#include "tools/info/welcomewindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>

TEST(MainWindowInfoWindows, WindowsExistAndMenuCommandsReachThem)
{
    TestSupport::FreshHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    // The windows must be direct children of the main window and keep these object names, since
    // other code can look them up only by both.
    for (const char* name : {"shortcut_window", "about_window", "statistic_window", "m_pWelcomeWindow"})
        EXPECT_TRUE(window->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly)) << name;

    // The listing is printed once during construction: eight headings even without key file.
    auto* shortcuts = window->findChild<HDRShortcutWindow*>("shortcut_window");
    ASSERT_TRUE(shortcuts);
    EXPECT_EQ(shortcuts->html().count("<u>Category ["), 8);

    QStringList shown;
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            shown << dialog.objectName();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) shown << box->text();
            return int(QDialog::Rejected);
        });
    window->about();
    window->statistic();
    window->shortcut();
    window->updateCheckOnMenu();
    // The three windows add one entry each, their object name. The update check's message box adds
    // two, its name and then its text, so shown[4] is the text.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.mid(0, 3), QStringList({"about_window", "statistic_window", "shortcut_window"}));
    EXPECT_TRUE(shown[4].contains("Sie benutze die aktuelle Version")) << "no version reply: current";
    EXPECT_EQ(window->hdrStatistic()->counter("m_iAboutOpened"), 1);

    // The layout reset ticks "always show" again; the welcome window shows once per run.
    HDRWelcomeWindow* welcome = window->welcomeWindow();
    ASSERT_TRUE(welcome);
    // In a fresh home the box starts ticked, so one click clears it and the reset below has
    // something to tick again.
    welcome->showAlwaysBox()->click();
    EXPECT_FALSE(welcome->isShowAlways());
    window->resetWindowState();
    EXPECT_TRUE(welcome->isShowAlways());
    // Read through a separate QSettings on the same file: the tick must have reached the stored
    // settings and not just the check box. The INI format keeps a bool as text, hence the
    // comparison with "true".
    EXPECT_EQ(QSettings(welcome->iniPath(), QSettings::IniFormat).value("ShowAlways").toString(), "true");
    EXPECT_FALSE(welcome->isVisible());
    // The reset alone does not open the window. The first call does, and after closing it the
    // second call does nothing, although "always show" is ticked.
    window->showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    welcome->close();
    window->showWelcomeWindow();
    EXPECT_FALSE(welcome->isVisible());
}

// The shortcut listing's page, handed to a browser that starts or not: through the test hook, and
// through a stand-in for the desktop's opener that exits with the given status.
TEST(MainWindowInfoWindows, APageNoBrowserOpensIsSaidInAMessage)
{
    TestSupport::FreshHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    auto* shortcuts = window->findChild<HDRShortcutWindow*>("shortcut_window");
    ASSERT_TRUE(shortcuts);
    QStringList messages;
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) messages << box->text();
            return int(QDialog::Rejected);
        });
    // The directory goes in front of the search path, so a script named xdg-open in it is found
    // before the system's own. The rest of the path stays usable.
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    // Each pass takes both routes, first the hook and then the script, once with a browser that
    // starts and once with one that fails.
    for (const bool starts : {true, false})
    {
        SCOPED_TRACE(starts);
        messages.clear();
        QList<QUrl> opened;
        const GUI::OpenUrlHook previous = GUI::SetOpenUrlHook(
            [&](const QUrl& url)
            {
                opened << url;
                return starts;
            });
        shortcuts->browserClicked();
        // The hook has to be gone before the second click, or the script would never be reached.
        // It also refers to the list local to this pass.
        GUI::SetOpenUrlHook(previous);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].toLocalFile().endsWith("shortcuts.html"));
        EXPECT_EQ(messages.size(), starts ? 0 : 1);

        QFile opener(bin.filePath("xdg-open"));
        // The second pass overwrites the script of the first, this time with a failing exit
        // status.
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(starts ? "#!/bin/sh\nexit 0\n" : "#!/bin/sh\nexit 3\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        shortcuts->browserClicked();
        // The opener is a child process whose status is known only after it ends, so the loop
        // waits, for ten seconds at most, until no QProcess is left below the application.
        // Deferred deletions are sent by hand: no event loop runs here, and processEvents() alone
        // would leave the finished process findable until the deadline.
        QDeadlineTimer deadline(10000);
        while (QProcess* running = qApp->findChild<QProcess*>())
        {
            if (deadline.hasExpired()) break;
            running->waitForFinished(100);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
        // The list is cleared only at the start of a pass, so a failing pass holds two messages,
        // one from the hook and one from the script.
        ASSERT_EQ(messages.size(), starts ? 0 : 2) << messages.join('|').toStdString();
        for (const QString& message : messages)
            EXPECT_TRUE(message.contains("kein Webbrowser") && message.contains("shortcuts.html"))
                << message.toStdString();
    }
    qputenv("PATH", path);
}

namespace
{
// Relative luminance as the web accessibility guidelines define it: each sRGB channel is made
// linear, then weighted. The weights add up to 1, so black gives 0 and white 1; the grey #676767
// gives about 0.136.
double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the colours does not matter, as the lighter one is always divided by the darker.
// Equal colours give 1, black and white give 1.05 / 0.05 = 21, and #e8e8e8 on #676767 gives about
// 4.6. The 0.05 also keeps the divisor above zero.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

TEST(MainWindowInfoWindows, TheAboutLinkCanBeReadOnDarkAndLightStyles)
{
    TestSupport::FreshHome home;
    QTranslator english; // the notice with the link comes from the catalogue
    ASSERT_TRUE(english.load(TestSupport::ProgramDir() + "/translations/quellmar_en.qm"));
    QCoreApplication::installTranslator(&english);
    const QString previousSheet = qApp->styleSheet();
    for (const auto& [background, text] : {std::pair{"#676767", "#e8e8e8"}, {"#bfbfbf", "#101010"}})
    {
        SCOPED_TRACE(background);
        qApp->setStyleSheet(
            QStringLiteral("QTextBrowser { background: %1; color: %2; }").arg(background, text));
        // Built anew in each pass, after translator and style sheet are in place, so its texts and
        // colours are made under both.
        auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        auto* about = window->findChild<QDialog*>("about_window");
        ASSERT_TRUE(about);
        about->show();
        QCoreApplication::processEvents();
        int links = 0;
        // A link is not a widget but a run of text, so every block of every browser is searched
        // for fragments marked as anchors.
        for (QTextBrowser* browser : about->findChildren<QTextBrowser*>())
            for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (!format.isAnchor()) continue;
                    ++links;
                    // A fragment without a brush of its own is drawn in the palette's link colour;
                    // otherwise its own colour counts.
                    const QColor colour = format.foreground().style() == Qt::NoBrush
                                              ? browser->palette().color(QPalette::Link)
                                              : format.foreground().color();
                    // The background as drawn: the program's own style sheet may override the test's.
                    const QColor drawn = browser->viewport()->grab().toImage().pixelColor(1, 1);
                    EXPECT_GE(Contrast(colour, drawn), 4.0)
                        << colour.name().toStdString() << " on " << drawn.name().toStdString();
                }
        // Without this the test would also pass if no link were found and no contrast measured.
        EXPECT_GE(links, 1);
        about->hide();
    }
    qApp->setStyleSheet(previousSheet);
    QCoreApplication::removeTranslator(&english);
}

// F6 takes the focus to the EXIF window's first table, whose cells the arrows walk: each cell is
// selected as it is reached, and a screen reader reads it as the focused, selected cell at its place.
TEST(MainWindowInfoWindows, TheExifWindowTakesTheFocusAndItsCellsAreWalkedByTheArrows)
{
    TestSupport::FreshHome home;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->show();
    window->activateWindow();
    // Keyboard focus is given only inside an active window, so the rest of the test makes no sense
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // F6 needs an open photo; the window then shows tables of known cells.
    window->loadExposureLatitude({"/usr/lib/python3/dist-packages/skimage/data/coffee.png"}, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    HDRExifDockwidget* exif = window->exifDock();
    // Two sections, each with a caption and a table under the same number. The first table has two
    // rows and three columns, the grid on which the steps below are counted.
    exif->setExif("IMG_0001.jpg", {{1, "Kamera"}, {2, "Aufnahme"}},
                  {{1, "<table><tr><td>Make</td><td>Velorin</td><td>Hersteller</td></tr>"
                       "<tr><td>Model</td><td>X100</td><td>Modell</td></tr></table>"},
                   {2, "<table><tr><td>ISO</td><td>200</td><td>Empfindlichkeit</td></tr></table>"}});
    // trigger() flips the action, so if it were already ticked, the next line would close the
    // window instead of opening it.
    ASSERT_FALSE(window->showExifAct->isChecked());
    window->showExifAct->trigger();
    // The focus may move only once events have been handled. The result of the wait is not used,
    // as the check below reports a failure with more detail.
    QTest::qWaitFor([&] { return qobject_cast<QTextBrowser*>(QApplication::focusWidget()) != nullptr; });
    auto* first = qobject_cast<QTextBrowser*>(QApplication::focusWidget());
    ASSERT_NE(first, nullptr) << "the focus is in the EXIF window, not in "
                              << (QApplication::focusWidget()
                                      ? QApplication::focusWidget()->metaObject()->className()
                                      : "none")
                              << "; floating " << exif->isFloating() << " visible " << exif->isVisible();
    EXPECT_TRUE(exif->isAncestorOf(first));
    EXPECT_TRUE(first->toPlainText().contains("Velorin"));

    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(first);
    ASSERT_NE(reading, nullptr);
    QAccessibleTableInterface* table = reading->tableInterface();
    ASSERT_NE(table, nullptr);
    // Gives the name of the one selected cell. With none or several it gives their number instead,
    // so that a failed comparison tells what was selected.
    const auto selected = [&]
    {
        const QList<QAccessibleInterface*> cells = table->selectedCells();
        return cells.size() == 1 ? cells.first()->text(QAccessible::Name)
                                 : QString("%1 cells").arg(cells.size());
    };
    EXPECT_EQ(selected(), "Make") << "the first cell";
    // Counted from row 0, column 0, the steps go from "Make" down to "Model" and right to "X100".
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(first, Qt::Key_Right);
    EXPECT_EQ(selected(), "X100") << "row 2, column 2";
    EXPECT_EQ(first->textCursor().selectedText(), "X100");
    // Row 1 is the last, so Down stays on "X100". The first Right reaches "Modell" in the last
    // column and the second has nowhere to go.
    QTest::keyClick(first, Qt::Key_Down);
    QTest::keyClick(first, Qt::Key_Right);
    QTest::keyClick(first, Qt::Key_Right);
    EXPECT_EQ(selected(), "Modell") << "a step off the table stays";

    // Each cell has its own place inside the table, and only the one reached is focused.
    QAccessibleInterface* model = table->cellAt(1, 0);
    QAccessibleInterface* value = table->cellAt(1, 1);
    ASSERT_TRUE(model && value);
    EXPECT_TRUE(reading->rect().contains(model->rect())) << "inside the table";
    // A cell that merely reported the rectangle of the whole table would pass the check above but
    // not this one.
    EXPECT_NE(model->rect(), reading->rect());
    EXPECT_LT(model->rect().right(), value->rect().left()) << "side by side";
    EXPECT_LT(table->cellAt(0, 0)->rect().bottom(), model->rect().top()) << "one below the other";
    EXPECT_TRUE(model->state().focusable);
    EXPECT_TRUE(model->state().selectable);
    EXPECT_FALSE(model->state().focused);
    // The walk ended at row 1, column 2, so that cell has the focus while "Model", passed on the
    // way, has lost it.
    EXPECT_TRUE(table->cellAt(1, 2)->state().focused);
}
