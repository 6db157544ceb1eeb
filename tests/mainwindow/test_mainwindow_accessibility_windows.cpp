// The start page, the compare windows and the assistants' variants as a screen reader reads them, in
// German and English, and the variants chosen with the keys alone.
#include "mainwindow/hdrmainwindow.h"

#include "docks/comparedockwidget.h"
#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrpostprocessingdock.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/modalseam.h"
#include "in_language.h"
#include "support/accessibility_walk.h"
#include "support/test_support.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"
#include "tools/viewers/srcomparewindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace
{
const QString kPhoto = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png");

// Gives the caller a main window of a fixed size that has already handled its first events, so it
// can be read or photographed at once. The progress option is 0, so that no progress window gets
// among the readings; the last test raises it itself.
std::unique_ptr<HDRMainWindow> ShownWindow()
{
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    window->resize(1400, 900);
    window->show();
    QApplication::processEvents();
    return window;
}

// Finds the button by its object name at any depth below the dock. The name has to match exactly,
// or findChild gives null.
QPushButton* MoodVariantsButton(HDRMainWindow& window)
{
    return window.postProcessingDock()->findChild<QPushButton*>(QStringLiteral("m_pVelorinBrowserButton"));
}

// VELORIN_SCREENSHOT names the start of the file names of the windows' pictures (run under xvfb-run).
void Shoot(QWidget& window, const QString& name)
{
    // Without the variable nothing is written. A start of "out/a-" and the name "start-de" give
    // "out/a-start-de.png".
    if (const QByteArray start = qgetenv("VELORIN_SCREENSHOT"); !start.isEmpty())
        window.grab().save(QString::fromLocal8Bit(start) + name + QStringLiteral(".png"));
}

// Copies the picture on show, so it can still be compared after the window has drawn another one.
// There are three values to a pixel: 600 by 400 pixels give 720,000. The sizes are widened before
// they are multiplied, and no picture gives an empty vector.
std::vector<std::uint16_t> Shown(HDRMainWindow& window)
{
    int width = 0;
    int height = 0;
    const std::uint16_t* shown = window.getDisplayedImage(width, height);
    return shown ? std::vector<std::uint16_t>(shown, shown + std::size_t(width) * std::size_t(height) * 3)
                 : std::vector<std::uint16_t>();
}
} // namespace

// Each window is read as it opens: the start page without a photo, then with a photo the compare
// dock, the radar's compare window and the variants of the mood and optimisation assistants, whose
// variants are items of a list, each named by its place.
TEST(AccessibilityOfWindows, StartPageCompareWindowsAndVariantsHaveNamesOfTheirOwn)
{
    if (!QFileInfo::exists(kPhoto)) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    for (const char* language : {"de", "en"})
    {
        SCOPED_TRACE(language);
        // Set before the window is made and undone after it is gone, so all its texts are in one
        // language.
        const TestSupport::InLanguage scope(language);
        ASSERT_TRUE(scope.loaded());
        const bool german = std::strcmp(language, "de") == 0;
        // What the bus tells while the windows come and go.
        TestSupport::BusWatch bus;
        auto window = ShownWindow();
        std::map<QString, TestSupport::ScreenReading> readings;
        // Has to come before the load below, which ends the state without a photo.
        readings["start page"] = TestSupport::ReadAsScreenReader(window.get());
        Shoot(*window, QStringLiteral("start-%1").arg(language));
        EXPECT_TRUE(readings["start page"].names.contains(german ? "Neuigkeiten und Website des Herstellers"
                                                                 : "The maker's news and website"));
        // Every button of the start page's bar tells what it does when the mouse rests on it, the
        // one for a photo in so many words.
        int buttons = 0;
        for (QAbstractButton* button : window->toolBar->findChildren<QAbstractButton*>())
            if (button->isVisible())
            {
                ++buttons;
                EXPECT_FALSE(button->toolTip().isEmpty()) << button->text().toStdString();
            }
        // The exact number also shows that the loop found the buttons at all. Hidden ones do not
        // count, so a button added to the bar or taken from it changes this number.
        EXPECT_EQ(buttons, 6);
        const QWidget* load = window->toolBar->widgetForAction(window->loadImageAct);
        ASSERT_NE(load, nullptr);
        EXPECT_TRUE(GUI::PlainToolTip(load->toolTip()).contains(german ? "Foto" : "photo"))
            << load->toolTip().toStdString();

        // Loaded by a direct call, because the action would open a file dialog and the hook that
        // answers dialogs is not set yet.
        window->loadExposureLatitude({kPhoto});
        ASSERT_NE(window->exposureSeries(), nullptr);
        HDRPostProcessingDockWidget* dock = window->postProcessingDock();
        dock->finishModeButton()->click();
        // Unchecked first, so that the trigger switches the dock on whatever its state was;
        // setChecked() alone does not send the action's triggered signal.
        window->compareWindowAct->setChecked(false);
        window->compareWindowAct->trigger();
        ASSERT_TRUE(window->compareDock()->isVisible());
        QApplication::processEvents();
        readings["compare dock"] = TestSupport::ReadAsScreenReader(window->compareDock());
        Shoot(*window->compareDock(), QStringLiteral("comparedock-%1").arg(language));

        // The name under which the hook keeps the next dialog. It is set before each click, since
        // the click returns only when the hook is done with the dialog.
        QString open;
        GUI::ScopedModalHook inspect(
            [&](QDialog& d)
            {
                // The question is answered and not kept as a reading: it comes under the same name
                // as the window that follows it.
                if (auto* question = qobject_cast<QMessageBox*>(&d))
                {
                    // The optimisation assistant asks to switch its optimisations on.
                    for (QAbstractButton* b : question->buttons())
                        if (b->text() == (german ? "Ja" : "Yes")) b->click();
                    return d.result();
                }
                d.show();
                QApplication::processEvents();
                // The compare window is no browser of variants and goes straight on to the
                // reading.
                if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(&d))
                {
                    browser->renderFrame(30.0f);
                    // The list itself is what accessibility sees at the view area, with one child
                    // for each variant.
                    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(browser->viewArea());
                    EXPECT_EQ(list->role(), QAccessible::List) << open.toStdString();
                    EXPECT_EQ(list->childCount(), browser->variantCount()) << open.toStdString();
                    EXPECT_GT(browser->variantCount(), 3) << open.toStdString();
                    // Children count from 0, so child(2) is the third: with twelve variants its
                    // name begins "Variant 3 of 12". The number is asked again because the failed
                    // EXPECT above does not stop the function.
                    if (QAccessibleInterface* third = list->childCount() > 3 ? list->child(2) : nullptr)
                    {
                        EXPECT_EQ(third->role(), QAccessible::ListItem);
                        EXPECT_TRUE(third->text(QAccessible::Name)
                                        .startsWith((german ? QStringLiteral("Variante 3 von %1")
                                                            : QStringLiteral("Variant 3 of %1"))
                                                        .arg(browser->variantCount())))
                            << third->text(QAccessible::Name).toStdString();
                    }
                }
                readings[open] = TestSupport::ReadAsScreenReader(&d);
                Shoot(d, QStringLiteral("%1-%2").arg(open, language));
                // Closed without a choice, so the next window opens on the same photo and
                // settings.
                d.reject();
                return d.result();
            });
        open = QStringLiteral("compare window");
        dock->radarWindowButton()->click();
        open = QStringLiteral("mood variants");
        MoodVariantsButton(*window)->click();
        open = QStringLiteral("optimisation variants");
        dock->optimizeTypBrowserButton()->click();

        // Lets the events left over from the closed windows arrive before the bus is asked for its
        // faults.
        QApplication::processEvents();
        readings["the bus"].faults = bus.takeFaults();
        // If a button opened nothing there would be no faults either, so each of the three names
        // must have been entered.
        for (const char* name : {"compare window", "mood variants", "optimisation variants"})
            EXPECT_TRUE(readings.count(QLatin1String(name))) << name;
        for (const auto& [name, reading] : readings)
            EXPECT_TRUE(reading.faults.isEmpty()) << name.toStdString() << ":\n"
                                                  << reading.faults.join('\n').toStdString();
        EXPECT_TRUE(readings["compare dock"].names.contains(german ? "Seiten tauschen" : "Swap the sides"));
        EXPECT_TRUE(readings["mood variants"].names.contains(german ? "Varianten" : "Variants"));
    }
}

// The mood assistant's variants with the keys alone: Tab reaches the list, the arrows step to the
// third variant, a screen reader hears it, and Return chooses it; the picture is then the one a
// double click on the third variant gives.
TEST(AccessibilityOfWindows, AVariantIsReachedAndChosenWithTheKeysAsWithTheMouse)
{
    if (!QFileInfo::exists(kPhoto)) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    // One language is enough here: the German text expected below rests on this line.
    const TestSupport::InLanguage scope("de");
    auto window = ShownWindow();
    window->loadExposureLatitude({kPhoto});
    ASSERT_NE(window->exposureSeries(), nullptr);
    window->postProcessingDock()->finishModeButton()->click();
    GUI::CComboBox* moods = window->postProcessingDock()->velorinComboBox();
    // The mood and the picture before any choice. They show later that the keys changed something,
    // and the mood is the point to which the mouse's turn goes back.
    const int before = moods->currentIndex();
    const std::vector<std::uint16_t> plain = Shown(*window);

    QString heard;
    GUI::ScopedModalHook keys(
        [&](QDialog& d)
        {
            d.show();
            // The offscreen platform activates no window by itself.
            QApplication::setActiveWindow(&d);
            // Without an active window no widget has the focus, and the keys below are sent to the
            // widget that has it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            // The cast is not checked: it relies on the browser being the one dialog that this
            // button opens.
            auto& browser = static_cast<HDRAlgorithmBrowser&>(d);
            browser.renderFrame(30.0f);
            // From the window's first control, Tab goes round its chain to the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // At most ten more steps, so a Tab chain that never reaches the list ends in the
            // failed check below and not in an endless loop. The Tab before the loop makes sure
            // that at least one is pressed.
            for (int tab = 0; tab < 10 && QApplication::focusWidget() != browser.viewArea(); ++tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), browser.viewArea());
            // Two steps to the right lead from the first variant to the third.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            browser.renderFrame(30.0f);
            Shoot(d, QStringLiteral("variants-keys"));
            // The child with the focus is what a screen reader speaks as the arrows move. If there
            // is none, the text stays empty and the check after the click fails.
            if (QAccessibleInterface* focus =
                    QAccessible::queryAccessibleInterface(browser.viewArea())->focusChild())
                heard = focus->text(QAccessible::Name);
            // Return has to close the window by itself, so nothing is rejected here and the result
            // passed on is the one the key gave.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
    MoodVariantsButton(*window)->click();
    EXPECT_TRUE(heard.startsWith("Variante 3 von ")) << heard.toStdString();
    const int byKeys = moods->currentIndex();
    const std::vector<std::uint16_t> chosenByKeys = Shown(*window);
    // Both must differ from the start. Otherwise the comparison with the mouse at the end would
    // also hold if neither way had chosen anything.
    EXPECT_NE(byKeys, before);
    EXPECT_NE(chosenByKeys, plain);

    // Back to the first mood, so the mouse starts where the keys did and must bring about the
    // change itself.
    moods->setCurrentIndex(before);
    // The first hook still exists, but the window opened below has to come to this one.
    GUI::ScopedModalHook mouse(
        [&](QDialog& d)
        {
            d.show();
            auto& browser = static_cast<HDRAlgorithmBrowser&>(d);
            for (int i = 0; i < 40; ++i)
                browser.renderFrame(30.0f);
            // The place of the third variant, counted from 0, is asked after the forty frames,
            // directly before it is used. It is taken as a point in the viewport, to which the
            // events are sent.
            const QPoint third = browser.variantRect(2).center();
            QWidget* area = browser.viewArea()->viewport();
            // sendEvent() delivers at once, so the event can live on the stack and its effect can
            // be checked on the next line. The event needs the position in the widget and on the
            // screen.
            const auto mouse = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
            {
                QMouseEvent event(type, QPointF(third), area->mapToGlobal(QPointF(third)), button, buttons,
                                  Qt::NoModifier);
                QApplication::sendEvent(area, &event);
            };
            // The pointer is first moved onto the variant, with no button held, and a frame is
            // drawn before the double click arrives.
            mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
            browser.renderFrame(30.0f);
            mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
    MoodVariantsButton(*window)->click();
    // The same mood and the same picture, value for value, whichever way the variant was chosen.
    EXPECT_EQ(moods->currentIndex(), byKeys);
    EXPECT_EQ(Shown(*window), chosenByKeys);
}

// The optimisation assistant makes the pictures of its twelve variants, at the size users bring, in
// one progress window: a screen reader announces it once, not once for every variant.
TEST(AccessibilityOfWindows, TheVariantsArePreparedInOneProgressWindow)
{
    if (!QFileInfo::exists(kPhoto)) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    const TestSupport::InLanguage scope("de");
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("coffee.png"));
    // scaled() gives exactly 3000 by 2000 pixels, six million, so that each variant is made from a
    // large photo.
    ASSERT_TRUE(QImage(kPhoto).scaled(3000, 2000).save(photo));
    auto window = ShownWindow();
    window->loadExposureLatitude({photo});
    ASSERT_NE(window->exposureSeries(), nullptr);
    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    dock->finishModeButton()->click();
    // Raised after the load, and the filter below comes later still, so a progress window of the
    // load cannot count.
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 3; });

    // Each progress window is titled as its run begins, shown or not yet.
    struct Titled : QObject
    {
        // A set, so a window that changes its title several times during its run counts once.
        QSet<QObject*> windows;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The title's event reaches a window even while it is hidden, so a run that ends
            // before its window shows is counted too. Returning false lets the event go on to its
            // window.
            if (event->type() == QEvent::WindowTitleChange && qobject_cast<HDRProgressWindow*>(watched))
                windows.insert(watched);
            return false;
        }
    } titled;
    // A filter on the application sees the events of all objects in the main thread, including
    // windows that do not exist yet.
    qApp->installEventFilter(&titled);
    TestSupport::BusWatch bus;
    // Stays -1 if the browser never opens, which differs from 0, a browser that came without a
    // progress window. Either one fails the check for 1.
    qsizetype beforeTheBrowser = -1;
    GUI::ScopedModalHook answer(
        [&](QDialog& d)
        {
            if (auto* question = qobject_cast<QMessageBox*>(&d))
            {
                for (QAbstractButton* b : question->buttons())
                    if (b->text() == "Ja") b->click();
                return d.result();
            }
            // Counted at the moment the browser opens, when its variants have been prepared; a
            // progress window titled later does not count. The browser is then closed without a
            // choice.
            if (qobject_cast<HDRAlgorithmBrowser*>(&d)) beforeTheBrowser = titled.windows.size();
            d.reject();
            return d.result();
        });
    dock->optimizeTypBrowserButton()->click();
    qApp->removeEventFilter(&titled);
    EXPECT_EQ(beforeTheBrowser, 1);
    // The count above tells of the windows made, the bus of what a screen reader was told
    // meanwhile; both have to be right.
    const QStringList faults = bus.takeFaults();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
}
