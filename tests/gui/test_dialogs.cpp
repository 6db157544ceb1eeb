/*
 * Drives the dialog classes and the modal helper functions without a user. A ScopedModalHook takes
 * the place of the modal run: it receives the dialog, acts on it as a user would and returns the
 * code the run ends with. Each hook is therefore installed before the call that opens the dialog,
 * and it stays in force until its scope ends. The tests then compare the returned answer, the
 * state of the dialog, the number of runs or the captured log text. The information dialog also
 * needs a main window, which a fake supplies by registering itself for the length of the test.
 */
#include "gui/dialog.h"
#include "gui/guiservices.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "helper/ownfiles.h"
#include "support/safety_queries.h"
#include "support/test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace GUI;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
// Answers every modal run with the given function and counts the runs.
struct CountingHook
{
    // The hook's lambda keeps the address of this object, so the object has to stay where it was
    // built; a copy would go on counting in the original.
    explicit CountingHook(std::function<int(QDialog&)> answer)
        : hook(
              [this, answer](QDialog& d)
              {
                  ++runs;
                  return answer(d);
              })
    {
    }
    // Declared ahead of the hook, so it is initialised before the hook can count a run and still
    // exists while the hook is being removed.
    int runs = 0;
    ScopedModalHook hook;
};

// Gives a hook that answers a message box with the button of the given role. The role is captured
// by value because the function is used after this call has returned.
std::function<int(QDialog&)> Click(QMessageBox::ButtonRole role)
{
    return [role](QDialog& d) { return ClickMessageBoxButton(d, role); };
}

// Gives a hook that answers with one key press and reports the code the dialog holds after it. A
// key that does not close the dialog would leave its earlier code in place.
std::function<int(QDialog&)> PressKey(Qt::Key key)
{
    return [key](QDialog& d)
    {
        // QDialog passes Return on only to a default button that is visible, so the dialog must be
        // shown before the key is sent.
        d.show();
        QTest::keyClick(&d, key);
        return d.result();
    };
}
} // namespace

TEST(CDialog, ShowMapsDialogCodesAndLogsTheResult)
{
    // 5 is neither Accepted nor Rejected and stands for any other code: Show reports such a code
    // as eCONTROLLED_CLOSED.
    const struct
    {
        int code;
        CDialog::EResult result;
        const char* name;
    } cases[] = {{QDialog::Accepted, CDialog::eACCEPTED, "eACCEPTED"},
                 {QDialog::Rejected, CDialog::eREJECTED, "eREJECTED"},
                 {5, CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"}};
    for (const auto& c : cases)
    {
        CDialog dialog(nullptr);
        ScopedModalHook answer(
            [&](QDialog& d)
            {
                d.done(c.code);
                return d.result();
            });
        // The capture spans Show alone and the text is compared as a whole, so a second log line
        // would fail the test as well as a wrong one.
        testing::internal::CaptureStdout();
        EXPECT_EQ(dialog.Show(), c.result) << c.code;
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  std::string("GUI::CDialog::Show() -> Return value: ") + c.name + "\n");
    }
}

TEST(CDialog, ControlledCloseOnlyAffectsTheRunningShow)
{
    // One dialog serves all three steps, so that something left behind by one Show would be seen
    // in the next.
    CDialog dialog(nullptr);
    {
        // Hidden: nothing happens and nothing is logged.
        testing::internal::CaptureStdout();
        dialog.CloseControlled();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    {
        // The program closes the window although the code is Rejected.
        ScopedModalHook answer(
            [](QDialog& d)
            {
                d.show();
                // The cast holds because the hook is handed the very dialog on which Show was
                // called.
                static_cast<CDialog&>(d).CloseControlled();
                return d.result();
            });
        testing::internal::CaptureStdout();
        // By the table in the test above, a Rejected code alone would give eREJECTED, so this
        // result has to come from what CloseControlled has noted in the dialog.
        EXPECT_EQ(dialog.Show(), CDialog::eCONTROLLED_CLOSED);
        EXPECT_THAT(testing::internal::GetCapturedStdout(),
                    HasSubstr("GUI::CDialog::CloseControlled() -> Window closed."));
    }
    // The earlier hook went with its block, so this one alone answers the last Show.
    ScopedModalHook answer(
        [](QDialog& d)
        {
            d.accept();
            return d.result();
        });
    testing::internal::CaptureStdout();
    EXPECT_EQ(dialog.Show(), CDialog::eACCEPTED); // the flag is cleared at the next Show
    testing::internal::GetCapturedStdout();
}

TEST(SecurityQuery, SuppressedQueryLogsAndAnswersYes)
{
    TestSupport::SafetyQueries off(false);
    // The hook would answer no, so a true result can't have come from a box that was shown after
    // all.
    CountingHook hook(Click(QMessageBox::NoRole));
    testing::internal::CaptureStdout();
    // The last two arguments say whether to ask at all and whether the question may be suppressed.
    // Both are true here, so the switched-off safety queries decide.
    EXPECT_TRUE(SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");
    EXPECT_EQ(hook.runs, 0);

    // A question that may not be suppressed is still asked.
    EXPECT_FALSE(SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, false));
    EXPECT_EQ(hook.runs, 1);
}

TEST(SecurityQuery, AskFalseGoesAheadSilently)
{
    // Safety queries are on here, so the silence has to come from the ask argument. Unlike a
    // suppressed query, this case logs nothing.
    TestSupport::SafetyQueries on(true);
    CountingHook hook(Click(QMessageBox::NoRole));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", false, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(hook.runs, 0);
}

TEST(SecurityQuery, OnlyTheYesButtonLetsTheActionGoAhead)
{
    TestSupport::SafetyQueries on(true);
    // Every way out of the box other than the yes button has to count as no, including those that
    // press no button, such as closing the window.
    const struct
    {
        const char* what;
        std::function<int(QDialog&)> answer;
        bool expected;
    } cases[] = {{"yes", Click(QMessageBox::YesRole), true},
                 {"no", Click(QMessageBox::NoRole), false},
                 {"Escape", PressKey(Qt::Key_Escape), false},
                 {"Return hits the default no", PressKey(Qt::Key_Return), false},
                 {"window closed",
                  [](QDialog& d)
                  {
                      // QDialog turns a close into a rejection only while it is visible, hence the
                      // show before it.
                      d.show();
                      d.close();
                      return d.result();
                  },
                  false}};
    for (const auto& c : cases)
    {
        // Starts empty for each case, so the comparison of the text below also proves that the box
        // was really opened.
        QString shownText;
        ScopedModalHook answer(
            [&](QDialog& d)
            {
                shownText = static_cast<QMessageBox&>(d).text();
                return c.answer(d);
            });
        // The two trailing arguments are left to their defaults, which must let the question be
        // asked.
        EXPECT_EQ(SecurityQuery(nullptr, "T", "Wirklich ersetzen?", "Ja", "Nein"), c.expected) << c.what;
        EXPECT_EQ(shownText, "Wirklich ersetzen?") << c.what;
    }
}

TEST(HDRMessageBox, NoButtonIsDefaultUnlessYesIsMadeDefault)
{
    {
        // The null text for yes leaves the box with the no button alone, which carries the OK
        // text. Confirming such a box is therefore not a yes.
        HDRMessageBox box(nullptr, QMessageBox::Information, "Titel", "Text", QString(), "OK");
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.defaultButton(), box.noButton());
        ScopedModalHook answer(PressKey(Qt::Key_Return));
        box.exec();
        EXPECT_EQ(box.clickedButton(), box.noButton());
        EXPECT_FALSE(box.isYes());
    }
    HDRMessageBox box(nullptr, QMessageBox::Question, "Titel", "Text", "Ja", "Nein");
    box.setDefaultYes();
    // The same key gave no in the block above, so the different answer is due to setDefaultYes.
    ScopedModalHook answer(PressKey(Qt::Key_Return));
    box.exec();
    EXPECT_TRUE(box.isYes());
}

TEST(HDRInputDialog, WidenedLabelButtonTextsAndAnswer)
{
    HDRInputDialog dialog(nullptr, "Titel", "Name:", "alt", "Übernehmen", "Abbrechen");
    // The label comes back with 50 spaces added, so code that reads labelText must not expect the
    // bare caption: the 5 characters of "Name:" become 55.
    EXPECT_EQ(dialog.labelText(), "Name:" + QString(50, ' '));
    EXPECT_EQ(dialog.okButtonText(), "Übernehmen");
    EXPECT_EQ(dialog.cancelButtonText(), "Abbrechen");
    EXPECT_EQ(dialog.textValue(), "alt");
    // Typing is imitated by setting the text before accepting. The new text is then read from the
    // dialog after exec, where it replaces the proposed "alt".
    ScopedModalHook answer(
        [](QDialog& d)
        {
            auto& input = static_cast<QInputDialog&>(d);
            input.setTextValue("neu");
            input.accept();
            return input.result();
        });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.textValue(), "neu");
}

TEST(ShowInformationBox, RunsOneButtonBoxOnlyWhenAsked)
{
    QStringList buttons;
    CountingHook hook(
        [&](QDialog& d)
        {
            // The texts are gathered before the click, while the box is certainly still open.
            for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
                buttons << b->text();
            return ClickMessageBoxButton(d, QMessageBox::NoRole);
        });
    ShowInformationBox(nullptr, "Titel", "Text", "OK", false);
    EXPECT_EQ(hook.runs, 0);
    ShowInformationBox(nullptr, "Titel", "Text", "OK", true);
    EXPECT_EQ(hook.runs, 1);
    // The list is never cleared, so a single entry shows both that the box has one button and that
    // it ran once.
    EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST(ModalSeam, FileDialogsAreAnsweredByTheHook)
{
    // Here the file dialog isn't run at all: the hook picks a name, returns Accepted, and the
    // helper hands back the picked name.
    ScopedModalHook answer(
        [](QDialog& d)
        {
            auto& files = static_cast<QFileDialog&>(d);
            EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
            files.selectFile("/tmp/velorin-out.png");
            return int(QDialog::Accepted);
        });
    EXPECT_EQ(GetSaveFileName(nullptr, "Speichern", "/tmp", "*.png"), "/tmp/velorin-out.png");
    // Installed while the first hook still exists and used in its place: the hook set last
    // answers. If the first one answered, its check for the save mode would fail on this open
    // dialog.
    ScopedModalHook cancel([](QDialog&) { return int(QDialog::Rejected); });
    // A cancelled dialog is reported as an empty name, which is what callers have to test for.
    EXPECT_TRUE(GetOpenFileName(nullptr, "Öffnen").isEmpty());
}

// The dialog leaves the question about a file the caller asks about itself to the caller, so it is
// not asked twice; any other file that exists still gets the dialog's own question.
TEST(ModalSeam, SaveDialogLeavesTheCallersOwnQuestionToIt)
{
    const QTemporaryDir dir;
    // Two of the three names exist on disk; "new.png" is left out so that one case has nothing to
    // overwrite.
    for (const char* name : {"own.png", "other.png"})
        ASSERT_TRUE(TestSupport::WriteFile(dir.filePath(name), "x"));
    const struct
    {
        const char* chosen;
        bool dialogAsks;
    } cases[] = {{"own.png", false}, {"other.png", true}, {"new.png", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        bool asked = false;
        // The dialog's own question does not pass the seam: it is answered when it comes up.
        QTimer answerQuestion;
        // accept() blocks in the question's own event loop, so the answer has to come from a timer
        // that was started earlier and goes on firing inside that loop.
        answerQuestion.setInterval(10);
        QObject::connect(&answerQuestion, &QTimer::timeout,
                         [&]
                         {
                             // The cast skips ticks at which no modal widget is up or the modal
                             // widget is something other than a message box.
                             if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                             {
                                 asked = true;
                                 // Yes lets the save dialog finish with the chosen name. With no
                                 // it would stay open and the returned path would not match.
                                 box->button(QMessageBox::Yes)->click();
                             }
                         });
        answerQuestion.start();
        ScopedModalHook answer(
            [&](QDialog& d)
            {
                auto& files = static_cast<QFileDialog&>(d);
                files.selectFile(dir.filePath(c.chosen));
                // QFileDialog's accept is protected, but QDialog's is public. The call is virtual,
                // so the file dialog's own version with its check for existing files still runs.
                static_cast<QDialog&>(files).accept(); // as the dialog's save button does
                return files.result();
            });
        // The last argument tells which file the caller asks about itself. It is true for
        // "own.png" only, so that file goes through without a question although it exists.
        EXPECT_EQ(GetSaveFileName(nullptr, "Speichern", dir.path(), "*.png", nullptr,
                                  [&](const QString& chosen)
                                  { return IsSameFile(chosen, dir.filePath("own.png")); }),
                  dir.filePath(c.chosen));
        EXPECT_EQ(asked, c.dialogAsks);
    }
}

// An open dialog asked to start in a folder that does not exist starts in the nearest one that does,
// with an empty name field (Qt would put the missing folder's name there); a save dialog keeps the
// name it proposes.
TEST(ModalSeam, OpenDialogsStartInAnExistingFolderWithoutAName)
{
    const QTemporaryDir dir;
    const QString existing = dir.path();
    // Neither of the two folders exists, so the nearest existing one is the temporary folder two
    // levels up.
    const QString missing = existing + QStringLiteral("/Pictures/Urlaub");
    QString name, folder;
    ScopedModalHook look(
        [&](QDialog& d)
        {
            auto& files = static_cast<QFileDialog&>(d);
            // QFileDialog has no public access to its name field, so it is looked up by the object
            // name Qt gives it in the widget-based dialog.
            name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            folder = files.directory().absolutePath();
            // Only the state at the start matters, so the dialog is cancelled and the cases ignore
            // what the helpers return.
            return int(QDialog::Rejected);
        });
    struct Case
    {
        std::function<void()> run;
        QString name, folder;
    };
    const Case cases[] = {
        {[&] { GetOpenFileName(nullptr, "Öffnen", missing); }, QString(), existing},
        {[&] { GetOpenFileNames(nullptr, "Öffnen", missing); }, QString(), existing},
        {[&] { GetExistingDirectory(nullptr, "Ordner", missing); }, QString(), existing},
        {[&] { GetOpenFileName(nullptr, "Öffnen", existing); }, QString(), existing},
        {[&] { GetSaveFileName(nullptr, "Speichern", existing + QStringLiteral("/Bild.png"), "*.png"); },
         QStringLiteral("Bild.png"), existing},
    };
    for (const Case& c : cases)
    {
        // No case expects "-", so a helper that never reaches the hook fails instead of passing
        // with the values of the case before.
        name = folder = QStringLiteral("-");
        c.run();
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(folder, c.folder);
    }
}

namespace
{
// Stands in for the main window and keeps apart two states: whether the information action is
// checked and whether the dock is visible. It registers on construction and unregisters on
// destruction, so only one may exist at a time and it must outlive the dialogs that use it.
class FakeMainWindow : public IMainWindowServices
{
public:
    FakeMainWindow() { SetMainWindowServices(this); }
    ~FakeMainWindow() override { SetMainWindowServices(nullptr); }
    bool IsInfoActionChecked() const override { return infoChecked; }
    QString InfoHtml() const override { return "<p>Hilfe zum Werkzeug</p>"; }
    // Hides the dock but leaves the action checked; the dialog needs that difference to know later
    // whether to bring the dock back.
    void HideInfoDock() override { dockVisible = false; }
    void SetInfoVisible(bool visible) override
    {
        infoChecked = visible;
        dockVisible = visible;
    }
    QRect MainWindowGeometry() const override { return QRect(100, 100, 800, 600); }

    bool infoChecked = true;
    bool dockVisible = true;
};
} // namespace

TEST(HDRInfoDialog, HelpPanelMirrorsTheInformationDockAndGivesItsStateBack)
{
    // Declared before the dialog, so it is destroyed after it and is still registered while the
    // dialog goes away.
    FakeMainWindow main;
    HDRInfoDialog dialog(nullptr);
    dialog.mainLayout()->addWidget(new QLabel("Inhalt", &dialog));
    dialog.createInfoArea();

    dialog.show();
    EXPECT_TRUE(dialog.infoButton()->isChecked());
    EXPECT_TRUE(dialog.infoText()->isVisible());
    EXPECT_THAT(dialog.infoText()->toPlainText().toStdString(), HasSubstr("Hilfe zum Werkzeug"));
    // While the dialog shows the help itself the dock is hidden, yet infoChecked stays true.
    EXPECT_FALSE(main.dockVisible);
    // The dialog is centred on the main window. QRect rounds down: from 100 with a width of 800
    // and a height of 600 the centre is (499, 399).
    EXPECT_EQ(dialog.frameGeometry().center(), QRect(100, 100, 800, 600).center());

    dialog.done(QDialog::Accepted);
    EXPECT_TRUE(main.dockVisible); // checked help: the dock reappears

    dialog.show();
    dialog.infoButton()->click(); // unchecks
    EXPECT_FALSE(dialog.infoText()->isVisible());
    // The state is handed back on Rejected just as on Accepted above. The help was unchecked in
    // the dialog, so the action is now off and the dock stays hidden.
    dialog.done(QDialog::Rejected);
    EXPECT_FALSE(main.infoChecked);
    EXPECT_FALSE(main.dockVisible);
}
