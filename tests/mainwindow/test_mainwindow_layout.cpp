/*
 * Drives a main window through its actions, slots and events and checks how its layout is stored,
 * reset, hidden and restored, when closing is refused, and what the launchers in its menus open.
 * Each test that needs a window first sets up a fresh home, so window.ini is missing until the
 * window or the test writes it; a second window in the same test then reads what the first one
 * stored. Modal hooks answer the dialogs, a URL hook collects web addresses, and the statistic
 * counters tell whether a command ran. Engine flags, translators and the URL hook belong to the
 * whole process and must not outlive the test that sets them.
 */
#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/hdrtimelinedock.h"

#include "docks/comparedockwidget.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrexposuredock.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/dialog.h"
#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "platform/userfolder.h"
#include "services/statistic.h"
#include "small_document.h"
#include "support/test_support.h"
#include "tools/rawmodule/rawformatwindow.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QWheelEvent>

#include <memory>

namespace
{
// Every window here is made with the same arguments. The caller owns it and can end its life
// early, which the tests do before they build a second one on the same stored layout.
std::unique_ptr<HDRMainWindow> MakeWindow()
{
    return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
}

// The path is put together at each call, so it follows the user folder in force at that moment.
QString WindowIni()
{
    return Platform::UserFolder() + QStringLiteral("/window.ini");
}

// Stands in for a dock or tool window that another part of the program builds: the window finds
// them by the object names its saved layout uses.
QDockWidget* AddDock(HDRMainWindow& window, const char* name)
{
    // The window is the parent and deletes the dock, so the caller keeps only a borrowed pointer.
    auto* dock = new QDockWidget(QString::fromLatin1(name), &window);
    dock->setObjectName(QString::fromLatin1(name));
    dock->hide();
    return dock;
}

int Count(const QString& text, const char* what)
{
    return int(text.count(QLatin1String(what)));
}

// Engine flags are process-wide: every test that sets one puts it back.
struct EngineFlags
{
    // Done in the destructor, so the flags are cleared even when a failed ASSERT leaves the test
    // early. They are set to 0, not to the values they had before.
    ~EngineFlags()
    {
        MP_UI_SetResultModified(0);
        MP_UI_SetSliderPressed(0);
        MP_UI_SetCalculationRunning(0);
    }
};

// The option is picked by a member pointer, such as &OptionValues::toolTips, and changed through
// update() like any other change of the options.
void SetOption(HDRMainWindow& window, bool OptionValues::*option, bool on)
{
    window.optionsWindow()->options().update([&](OptionValues& values) { values.*option = on; });
}

// Answers the project question with the button of that text and counts the questions.
struct ProjectAnswer
{
    // While this object lives, each modal dialog is taken for a message box. The hook holds a
    // pointer to the object, which therefore has to stay where it was made. If no button has the
    // wanted text, nothing is clicked and the dialog's present result is returned.
    explicit ProjectAnswer(const QString& button)
        : hook(
              [this, button](QDialog& dialog)
              {
                  ++asked;
                  for (QAbstractButton* b : static_cast<QMessageBox&>(dialog).buttons())
                      if (b->text() == button) b->click();
                  return dialog.result();
              })
    {
    }
    // Declared before the hook, so the counter is ready before the first question can come and is
    // still there while the hook is being removed.
    int asked = 0;
    GUI::ScopedModalHook hook;
};

// Translates the web page keys to fixed addresses.
class AddressTranslator : public QTranslator
{
public:
    explicit AddressTranslator(QString homepage) : m_homepage(std::move(homepage)) {}
    QString translate(const char*, const char* source, const char*, int) const override
    {
        // The null string for other keys means "no translation here", so Qt goes on to the other
        // translators or the source text.
        return qstrcmp(source, "Homepage URL") == 0 ? m_homepage : QString();
    }
    // A QTranslator without a loaded file calls itself empty, and Qt treats installing an empty
    // one as a failure without announcing a language change.
    bool isEmpty() const override { return false; }

private:
    QString m_homepage;
};
} // namespace

TEST(WindowLayout, ClosingWritesEveryKeyAndANewWindowRestoresThem)
{
    TestSupport::FreshHome home;
    EngineFlags flags;
    QRect geometry;
    {
        // The first window lives only in this block, so it is closed and destroyed before the file
        // is read and the second window is built.
        auto window = MakeWindow();
        window->showExifAct->setChecked(true);
        window->showHistogramAct->setChecked(true);
        window->frameColorAct->toggle();
        window->imagePreview()->additionalButton()->setChecked(true);
        window->compareWindowAct->setChecked(true);
        window->timelineWindowAct->setChecked(true);
        window->showInfoAct->setChecked(true);
        window->setGeometry(100, 80, 700, 500);
        // Taken from the window instead of repeating the numbers, in case the platform adjusts the
        // requested rectangle.
        geometry = window->geometry();
        EXPECT_TRUE(window->close());
    }
    QSettings ini(WindowIni(), QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    keys.sort();
    // The list is exact: a setting that is added to the file or dropped from it has to be changed
    // here too. The histogram has a single key, although the toolbar and the menu each have an
    // action for it; the checks below expect both to be ticked from it.
    EXPECT_EQ(keys,
              QStringList({"comparewindowact/checked", "exifact/checked", "framecoloract/checked",
                           "histogramact/checked", "imagepreview/additional/checked", "infoact/checked",
                           "infodock/height", "infodock/width", "presetsdock/height", "presetsdock/width",
                           "timelinewindowact/checked", "window/geometry", "window/state"}));

    auto window = MakeWindow();
    EXPECT_EQ(window->geometry(), geometry);
    for (QAction* action : {window->showExifAct, window->showHistogramAct, window->showHistogramMenuAct,
                            window->frameColorAct, window->compareWindowAct, window->showInfoAct})
        EXPECT_TRUE(action->isChecked()) << action->text().toStdString();
    // The timeline follows its entries: without undo points it stays closed.
    EXPECT_FALSE(window->timelineWindowAct->isChecked());
    EXPECT_TRUE(window->imagePreview()->additionalButton()->isChecked());
    // Checked but disabled (no image yet): the start page stays in front of the information dock.
    EXPECT_TRUE(window->infoDock()->isHidden());
    EXPECT_FALSE(window->startInfoDock()->isHidden());
}

TEST(WindowLayout, WithoutAFileTheDefaultLayoutStands)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    EXPECT_FALSE(window->showInfoAct->isEnabled());
    EXPECT_TRUE(window->infoDock()->isHidden());
    EXPECT_FALSE(window->startInfoDock()->isHidden());
    // Both docks have their place even while one is hidden: the start page at the top, the
    // information dock at the bottom.
    EXPECT_EQ(window->dockWidgetArea(window->infoDock()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->startInfoDock()), Qt::TopDockWidgetArea);
    EXPECT_TRUE(window->exifDock()->isFloating());
    EXPECT_TRUE(window->histogramDock()->isFloating());
    EXPECT_FALSE(window->frameColorAct->isChecked());
    EXPECT_EQ(window->frameColorAct->text(), "Rahmenfarbe: Graukarte");

    const QScreen* screen = QGuiApplication::primaryScreen();
    // 0.8f widened to double lies slightly above 0.8, so a screen width of 1920 gives about
    // 1536.00002 and is cut to 1536. The same arithmetic is used here so that the sizes agree to
    // the pixel.
    const QSize size(int(screen->geometry().width() * double(0.8f)),
                     int(screen->geometry().height() * double(0.8f)));
    EXPECT_EQ(window->size(), size);
    // The size comes from the whole screen, but the centre from the part left free by panels.
    // Halving odd sizes can shift a centre by one pixel, hence the tolerance.
    EXPECT_LE(std::abs(window->geometry().center().x() - screen->availableGeometry().center().x()), 1);
    EXPECT_LE(std::abs(window->geometry().center().y() - screen->availableGeometry().center().y()), 1);
    // The EXIF window ends 40 pixels inside the right edge and begins 120 below the top. For a
    // window at x = 0 that is 1000 wide, a dock 300 wide stands at x = 660.
    EXPECT_EQ(window->exifDock()->pos(),
              QPoint(window->x() + window->width() - window->exifDock()->width() - 40, window->y() + 120));
}

TEST(WindowLayout, DefaultLayoutCountsAResetAndPlacesTheViewDocks)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    // Setting up the default layout for a new window is not counted as a reset; only the call
    // below is.
    EXPECT_EQ(window->hdrStatistic()->counter("m_iWindowsResetted"), 0);
    QDockWidget* compare = window->compareDock();
    QDockWidget* timeline = window->timelineDock();
    // Both actions are ticked before the reset, after which both docks must be visible: the
    // comparison floating, the timeline docked.
    window->compareWindowAct->setChecked(true);
    window->timelineWindowAct->setChecked(true);
    window->restoreDefaultWindowState();
    EXPECT_EQ(window->hdrStatistic()->counter("m_iWindowsResetted"), 1);
    EXPECT_TRUE(compare->isFloating());
    EXPECT_FALSE(compare->isHidden());
    // Offset from the window's corner, so the comparison follows wherever the window stands.
    EXPECT_EQ(compare->pos(), window->pos() + QPoint(40, 120));
    EXPECT_FALSE(timeline->isFloating());
    EXPECT_FALSE(timeline->isHidden());
    // The information dock is hidden while there is no image. It is shown here so that it can be
    // seen as the only dock sharing tabs with the timeline.
    window->infoDock()->show();
    EXPECT_EQ(window->tabifiedDockWidgets(timeline), QList<QDockWidget*>{window->infoDock()});
}

TEST(WindowLayout, APartialFileChangesOnlyWhatItHolds)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    QDockWidget* presets = window->presetsDock();
    presets->resize(300, 400);
    const QSize before = presets->size();
    const QRect geometry = window->geometry();
    {
        // The block ends the QSettings object, which writes its values out before the window reads
        // the file.
        QSettings ini(WindowIni(), QSettings::IniFormat);
        // A width without its height is not enough to resize the dock, and the missing geometry
        // key leaves the window where it is.
        ini.setValue("presetsdock/width", 999);
    }
    window->syncWindowIni(false);
    EXPECT_EQ(presets->size(), before);
    EXPECT_EQ(window->geometry(), geometry);

    // The frame colour is toggled, so the preview hears of it, only when the stored state differs.
    for (const bool stored : {false, true})
    {
        // A new spy in each round starts at zero. The action begins unticked, so a stored false
        // changes nothing and a stored true toggles it exactly once.
        QSignalSpy toggled(window->frameColorAct, &QAction::toggled);
        // The temporary object is destroyed at the end of this statement, so the value is stored
        // before the next line loads it.
        QSettings(WindowIni(), QSettings::IniFormat).setValue("framecoloract/checked", stored);
        window->syncWindowIni(false);
        EXPECT_EQ(toggled.count(), stored ? 1 : 0) << stored;
        EXPECT_EQ(window->frameColorAct->isChecked(), stored);
    }
}

TEST(WindowLayout, HiddenInterfaceRemembersAndEscapeBringsItBack)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    window->show();
    const QRect geometry = window->geometry();
    // Without an image these actions are disabled, and trigger() does nothing on a disabled
    // action, so the test enables them itself.
    window->showFullscreenAct->setEnabled(true);
    window->showHistogramAct->setEnabled(true);
    // The histogram is shown and the EXIF window left hidden, so the return can be checked both
    // ways: what was visible comes back, what was not stays away.
    window->histogramDock()->show();
    ASSERT_FALSE(window->toolBar->isHidden());

    // The event is handed straight to the filter, because only the return value tells whether the
    // key is passed on (false) or swallowed (true).
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(window->eventFilter(window.get(), &escape)) << "shown: Escape passes";

    window->showFullscreenAct->trigger();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(window->toolBar->isHidden());
    EXPECT_TRUE(window->histogramDock()->isHidden());
    // While the interface is hidden its actions are disabled too, so a shortcut cannot bring
    // single docks back or reset the layout in between.
    EXPECT_FALSE(window->showHistogramAct->isEnabled());
    EXPECT_FALSE(window->restoreDefaultWindowStateAct->isEnabled());
    EXPECT_TRUE(window->imagePreview()->fitButton()->isChecked());

    EXPECT_TRUE(window->eventFilter(window.get(), &escape)) << "hidden: Escape is swallowed";
    EXPECT_FALSE(window->showFullscreenAct->isChecked());
    EXPECT_FALSE(window->isFullScreen());
    // The rectangle from before full screen must return, and not the size of the screen.
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_FALSE(window->toolBar->isHidden());
    EXPECT_FALSE(window->histogramDock()->isHidden());
    EXPECT_TRUE(window->exifDock()->isHidden()) << "hidden before, hidden after";
    EXPECT_TRUE(window->showHistogramAct->isEnabled());
}

TEST(EventFilter, ToolTipsAndWheelOverPlainComboBoxes)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();

    // Counts the events that get as far as the widget. Qt runs filters on the application before
    // those on the object, so whatever the window's filter swallows never arrives here. Returning
    // false lets the event go on.
    struct Counter : QObject
    {
        int toolTips = 0;
        int wheels = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            toolTips += event->type() == QEvent::ToolTip;
            wheels += event->type() == QEvent::Wheel;
            return false;
        }
    } counter;

    QWidget widget;
    widget.installEventFilter(&counter);
    for (const bool on : {false, true})
    {
        // The option is changed on a living window and must take effect on the next event.
        SetOption(*window, &OptionValues::toolTips, on);
        counter.toolTips = 0;
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(&widget, &tip);
        EXPECT_EQ(counter.toolTips, on ? 1 : 0) << on;
    }

    QComboBox plain;
    GUI::CComboBox own(nullptr, false);
    // The wheel must not change a plain QComboBox by accident: its event is swallowed and one line
    // is printed. The program's own combo box gets the event, and nothing is printed.
    const struct
    {
        QComboBox* box;
        int delivered;
        int lines;
    } cases[] = {{&plain, 0, 1}, {&own, 1, 0}};
    for (const auto& c : cases)
    {
        c.box->installEventFilter(&counter);
        counter.wheels = 0;
        // An angle of -120 is one notch of an ordinary mouse wheel, turned towards the user.
        QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        testing::internal::CaptureStdout();
        QApplication::sendEvent(c.box, &wheel);
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(counter.wheels, c.delivered) << c.box->metaObject()->className();
        EXPECT_EQ(Count(out, "Wheel event of a 'QComboBox' caught."), c.lines);
    }
}

TEST(WindowLayout, OnlyAStageDockBeingShownSelectsItsStage)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    QDockWidget* exposure = window->exposureDock();
    QDockWidget* presets = window->presetsDock();
    QDockWidget* other = AddDock(*window, "m_pSomethingElse");
    // The extra dock is connected to the same slot as the stage docks, so the test shows that the
    // slot ignores it, not merely that nothing was connected.
    QObject::connect(other, &QDockWidget::visibilityChanged, window.get(),
                     &HDRMainWindow::dockVisibilityChanged);
    // Starts from the exposure stage, so that a change of stage can be seen by the exposure dock
    // disappearing.
    window->updateDockWidgets(HDRMainWindow::eEXPOSURE);
    ASSERT_FALSE(exposure->isHidden());

    // The signals are emitted by hand. That gives the slot a chosen value without really showing
    // or hiding the dock that sends it.
    emit presets->visibilityChanged(false);
    emit other->visibilityChanged(true);
    EXPECT_FALSE(exposure->isHidden()) << "hiding and other docks keep the stage";
    EXPECT_TRUE(presets->isHidden());
    // Now a stage dock reports that it is shown: the exposure dock gives way, and the presets come
    // up together with the post-processing dock.
    emit presets->visibilityChanged(true);
    EXPECT_TRUE(exposure->isHidden());
    EXPECT_FALSE(presets->isHidden());
    EXPECT_FALSE(window->postProcessingDock()->isHidden());
}

TEST(WindowLayout, InterfaceResetAsksOnlyWithSafetyQueries)
{
    // With the safety queries off no question comes, so the reset happens even though the prepared
    // answer is No.
    const struct
    {
        bool safety;
        QMessageBox::ButtonRole answer;
        int questions;
        bool reset;
    } cases[] = {
        {true, QMessageBox::NoRole, 1, false},
        {true, QMessageBox::YesRole, 1, true},
        {false, QMessageBox::NoRole, 0, true},
    };
    for (const auto& c : cases)
    {
        // Home and window are new for each case, so the reset counter starts at 0 and no style is
        // carried over from the case before.
        TestSupport::FreshHome home;
        auto window = MakeWindow();
        SetOption(*window, &OptionValues::autoSafeBox, c.safety);
        const int style = window->styleCode();
        const int fontSize = window->styleFontSize();
        int questions = 0;
        GUI::ScopedModalHook hook(
            [&](QDialog& box)
            {
                ++questions;
                return GUI::ClickMessageBoxButton(box, c.answer);
            });
        window->resetInterfaceSettingsAct->trigger();
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(window->hdrStatistic()->counter("m_iWindowsResetted"), c.reset ? 1 : 0);
        // A refused reset must leave style and font size as they were; a carried out one sets both
        // to 2.
        EXPECT_EQ(window->styleCode(), c.reset ? 2 : style);
        EXPECT_EQ(window->styleFontSize(), c.reset ? 2 : fontSize);
    }
}

TEST(DockToggles, ActionsAndDocksKeepInStep)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    HDRInfoDockWidget* info = window->infoDock();

    // The enabled state counts: a checked but disabled action hides the dock.
    window->showInfoAct->setChecked(true);
    window->showInfoClicked();
    EXPECT_TRUE(info->isHidden());
    window->showInfoAct->setEnabled(true);
    // The action is ticked already, so the first trigger unticks it and the second ticks it again;
    // the dock must end up visible.
    window->showInfoAct->trigger();
    window->showInfoAct->trigger();
    EXPECT_FALSE(info->isHidden());
    // The link works the other way as well: closing the dock by its own button unticks the action.
    info->close();
    EXPECT_FALSE(window->showInfoAct->isChecked());

    window->showInfoClickedExternal(true);
    EXPECT_TRUE(window->showInfoAct->isChecked());
    EXPECT_TRUE(info->isHidden()) << "the dock follows only the action's own slot";

    QDockWidget* compare = window->compareDock();
    // The counter counts openings and not clicks: it goes to 1 on opening, stays at 1 on closing
    // and reaches 2 on the next opening.
    for (const auto& [checked, count] : {std::pair{true, 1}, {false, 1}, {true, 2}})
    {
        window->compareWindowAct->trigger();
        EXPECT_EQ(window->compareWindowAct->isChecked(), checked);
        EXPECT_EQ(compare->isHidden(), !checked);
        EXPECT_EQ(window->hdrStatistic()->counter("m_iCompareWindowViewed"), count);
    }
    compare->close();
    EXPECT_FALSE(window->compareWindowAct->isChecked());

    window->showHistogramAct->setEnabled(true);
    window->showHistogramMenuAct->setEnabled(true);
    // Two actions stand for one dock. Triggering the menu's one also ticks the toolbar's, yet the
    // opening is counted once.
    window->showHistogramMenuAct->trigger();
    EXPECT_TRUE(window->showHistogramAct->isChecked());
    EXPECT_FALSE(window->histogramDock()->isHidden());
    EXPECT_EQ(window->hdrStatistic()->counter("m_iHistogramViewed"), 1);
    window->histogramDock()->close();
    EXPECT_FALSE(window->showHistogramAct->isChecked());
    EXPECT_FALSE(window->showHistogramMenuAct->isChecked());
}

TEST(Closing, ProjectQuestionRefusalsAndTheStoredLayout)
{
    TestSupport::FreshHome home;
    EngineFlags flags;
    auto window = MakeWindow();
    // A loaded document with changed work is what makes closing ask; both are needed for the
    // questions below.
    TestSupport::LoadSmallDocument(*window, 1);
    window->markWorkChanged();

    {
        // A pressed slider refuses the close at the very start: no question comes and the timing
        // lines are not even begun.
        MP_UI_SetSliderPressed(1);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(window->close());
        EXPECT_EQ(Count(QString::fromStdString(testing::internal::GetCapturedStdout()), "Starting Time: "),
                  0);
        // Cleared by hand and not left to EngineFlags, because the later closes in this test have
        // to get past this check.
        MP_UI_SetSliderPressed(0);
    }
    {
        // A refused close must not be remembered: the second attempt asks again, prints its timing
        // again and still stores no layout.
        ProjectAnswer cancel("Abbrechen");
        testing::internal::CaptureStdout();
        EXPECT_FALSE(window->close());
        EXPECT_FALSE(window->close());
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(cancel.asked, 2);
        EXPECT_EQ(Count(out, "Starting Time: "), 2);
        EXPECT_EQ(Count(out, "Closing  Time: "), 2);
        EXPECT_EQ(Count(out, " sec\n"), 2);
        EXPECT_FALSE(QFile::exists(WindowIni()));
    }

    // Closing while the interface is hidden stores the shown one.
    window->show();
    window->showFullscreenAct->setEnabled(true);
    window->showFullscreenAct->trigger();
    ASSERT_TRUE(window->toolBar->isHidden());
    // Also when the action was disabled meanwhile (a closed image), the interface comes back.
    window->showFullscreenAct->setEnabled(false);
    // "Nein" declines saving the project but lets the window close, so this time the layout is
    // written.
    ProjectAnswer no("Nein");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(no.asked, 1);
    EXPECT_FALSE(window->showFullscreenAct->isChecked());
    // The old window is gone before the next one reads the file. If the hidden state had been
    // stored, the new window would come up without its toolbar.
    window.reset();
    auto next = MakeWindow();
    EXPECT_FALSE(next->toolBar->isHidden());
}

TEST(Closing, FilterModeAndSafetyQueriesOffCloseWithoutAsking)
{
    // Either condition is enough alone: filter mode with the queries on, and the queries off
    // without filter mode.
    const struct
    {
        bool filter;
        bool safety;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases)
    {
        TestSupport::FreshHome home;
        EngineFlags flags;
        auto window = MakeWindow();
        if (c.filter) window->setStartMode("FILTER");
        SetOption(*window, &OptionValues::autoSafeBox, c.safety);
        TestSupport::LoadSmallDocument(*window, 1);
        window->markWorkChanged();
        // If the question did come, this answer would refuse the close, so a successful close and
        // the count of 0 confirm each other.
        ProjectAnswer cancel("Abbrechen");
        EXPECT_TRUE(window->close());
        EXPECT_EQ(cancel.asked, 0);
        EXPECT_TRUE(QFile::exists(WindowIni()));
    }
}

// Works on text alone and needs no window. Every occurrence is replaced, not just the first: in
// the last case two spellings of the placeholder both become "pro". An address without it comes
// back unchanged.
TEST(Launchers, WebPageAddressesReplaceThePlaceholderInAnyCase)
{
    const struct
    {
        const char* text;
        const char* address;
    } cases[] = {
        {"https://www.velorin.example/de/", "https://www.velorin.example/de/"},
        {"https://www.velorin.example/CODE_HOMEPAGEURL", "https://www.velorin.example/pro"},
        {"https://www.velorin.example/code_homepageurl?x=Code_HomepageUrl",
         "https://www.velorin.example/pro?x=pro"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRMainWindow::WebPageAddress(c.text, "CODE_HOMEPAGEURL", "pro"), c.address);
}

TEST(Launchers, HomepageOpensOnlyWebAddresses)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    QList<QUrl> opened;
    const GUI::OpenUrlHook previous = GUI::SetOpenUrlHook(
        [&](const QUrl& url)
        {
            opened << url;
            return true;
        });
    // A null second entry means that nothing may be opened. That holds for a file address, and for
    // the bare key, which is what remains when no translation exists.
    const struct
    {
        const char* translation;
        const char* opened;
    } cases[] = {{"https://www.velorin.example/de/", "https://www.velorin.example/de/"},
                 {"http://www.velorin.example/code_homepageurl", "http://www.velorin.example/"},
                 {"file:///usr/bin/xterm", nullptr},
                 {"Homepage URL", nullptr}};
    for (const auto& c : cases)
    {
        opened.clear();
        AddressTranslator translator(c.translation);
        // Installed only around the click: the address is looked up when the action is triggered,
        // not when the window is built.
        QCoreApplication::installTranslator(&translator);
        window->homepageAct->trigger();
        QCoreApplication::removeTranslator(&translator);
        if (c.opened)
            EXPECT_EQ(opened, QList<QUrl>{QUrl(c.opened)}) << c.translation;
        else
            EXPECT_TRUE(opened.isEmpty()) << c.translation;
    }
    // The hook refers to the local list, so it has to be replaced before the test ends.
    GUI::SetOpenUrlHook(previous);
    // The counter goes up with each click, also for the two addresses that were refused.
    EXPECT_EQ(window->hdrStatistic()->counter("m_iHomepageOpened"), 4);
}

TEST(Launchers, BenchmarkRestsTheTilePreviewsOnlyInPostProcessing)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    QTimer* previews = window->presetsDock()->previewTimer();
    ASSERT_TRUE(window->findChild<QDialog*>("benchmark_window", Qt::FindDirectChildrenOnly));
    int runs = 0;
    bool previewsDuringRun = false;
    GUI::ScopedModalHook hook(
        [&](QDialog& dialog)
        {
            EXPECT_EQ(dialog.objectName(), "benchmark_window");
            ++runs;
            // Read inside the hook, the only place where the state during the run can be seen.
            previewsDuringRun = previews->isActive();
            // Stopping the timer here tells the two modes apart afterwards: if it is active again,
            // the window must have restarted it.
            previews->stop();
            return int(QDialog::Accepted);
        });
    for (const bool postProcessing : {false, true})
    {
        window->postProcessingAct->setChecked(postProcessing);
        // The timer is started by hand in both rounds, so a stopped timer during the run is the
        // launcher's doing.
        previews->start(1000);
        testing::internal::CaptureStdout();
        window->benchmarkAct->trigger();
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(Count(out, "IsPostProcessingModeActive(): "), 1);
        // Stopped for the run and restarted after it only in post-processing mode.
        EXPECT_EQ(previewsDuringRun, !postProcessing);
        EXPECT_EQ(previews->isActive(), postProcessing);
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(window->hdrStatistic()->counter("m_iBenchmarkOpened"), 2);
}

TEST(Launchers, FilterModeShowsOnlyTheNoticeAndMissingWindowsSaySo)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    window->setStartMode("FILTER");
    QStringList notices;
    QStringList opened;
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            // Notices and real windows are kept apart: a message box is noted by its text, any
            // other dialog by its object name.
            if (auto* message = qobject_cast<QMessageBox*>(&box))
                notices << message->text();
            else
                opened << box.objectName();
            return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
        });
    testing::internal::CaptureStdout();
    // Both commands are refused in filter mode, each with its own notice, and no other dialog may
    // follow.
    window->batchProcessingAct->trigger();
    window->exposureSeriesBrowseAct->trigger();
    QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_EQ(notices.size(), 2);
    EXPECT_TRUE(notices[0].startsWith("Die Stapelverarbeitung kann im Filter-Plugin-Modus"));
    EXPECT_TRUE(notices[1].startsWith("Bildbrowser können im Filter-Plugin-Modus"));
    EXPECT_EQ(Count(out, "not built\n"), 0) << "only the notices";

    testing::internal::CaptureStdout();
    // The camera list touches no image data and so opens in filter mode too, without adding to the
    // notices.
    window->rawformatAct->trigger();
    out = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_EQ(Count(out, "not built\n"), 0);
    EXPECT_EQ(notices.size(), 2) << "the camera list is built: no notice";
    EXPECT_EQ(opened, QStringList({"Rawformat window"}));
}

// The camera list from its menu entry, producer Canon chosen; VELORIN_SCREENSHOT keeps a picture.
TEST(Launchers, CameraListFromItsMenuEntry)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    QString html;
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            auto* list = qobject_cast<HDRRawformatWindow*>(&dialog);
            // Any other dialog is turned away, which leaves the text empty and makes the checks at
            // the end fail.
            if (!list) return QDialog::Rejected;
            EXPECT_EQ(list->parent(), window.get());
            // The hook runs in place of the dialog's own loop, so the list has to be shown here
            // before a choice and a picture make sense.
            list->show();
            // The entry is found by its text, so the order of the producers may change. If it were
            // missing, the index would be -1 and the checks below would fail.
            list->producerBox()->setCurrentIndex(list->producerBox()->findText("Canon"));
            QApplication::processEvents();
            // Copied out while the dialog is open; the checks follow after the command has
            // returned.
            html = list->html();
            if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
                list->grab().save(QString::fromLocal8Bit(path));
            list->hide();
            return QDialog::Rejected;
        });
    window->rawformatAct->trigger();
    EXPECT_TRUE(html.contains("<i>Suchfilter: Canon</i>"));
    // The number is the count of listed cameras, so it has to be adjusted here whenever entries
    // for this producer are added or removed.
    EXPECT_TRUE(html.contains("<u>Canon (145)</u>"));
}
