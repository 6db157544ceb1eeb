/*
 * Checks the information windows by the HTML, captions and stored files they produce: the shortcut
 * list, the about text, the welcome window and the statistics report. The shortcut tests first
 * write an ini file, let a ShortcutManager read it and request sequences from it, and then build
 * the listing from that manager. A small translator stands in for language files, so a text with
 * no entry appears as its key. Windows that keep data on disk get a temporary folder, which is
 * read back to see what was stored.
 */
#include "tools/info/aboutwindow.h"
#include "tools/info/shortcutwindow.h"
#include "tools/info/statisticwindow.h"
#include "tools/info/welcomewindow.h"
#include "tools/settings/shortcutmanager.h"

#include "gui/urlopener.h"
#include "platform/userfolder.h"
#include "services/statistic.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

#include <map>
#include <memory>

namespace
{
// A shortcuts.ini with the given text; the manager reads it.
class ShortcutFile
{
public:
    // The folder member exists before this body runs, so path() is already usable. A failed write
    // is recorded without stopping the test.
    explicit ShortcutFile(const QByteArray& text) { EXPECT_TRUE(TestSupport::WriteFile(path(), text)); }
    QString path() const { return m_dir.filePath("shortcuts.ini"); }

private:
    QTemporaryDir m_dir;
};

// Answers a few keys of one context, so tests see where translations go.
class KeyTranslator : public QTranslator
{
public:
    // The context pointer is kept, not copied, so callers pass a literal. The object installs
    // itself and works until it goes out of scope.
    KeyTranslator(const char* context, std::map<QString, QString> texts)
        : m_context(context), m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    // Takes the translator out while the object is still whole, so that no lookup reaches it
    // afterwards and later tests see plain keys again.
    ~KeyTranslator() override { QCoreApplication::removeTranslator(this); }
    // The base class calls itself empty when no translation file was loaded, as is the case here.
    bool isEmpty() const override { return false; }
    // A null string means "not known here", after which Qt asks other translators and finally
    // falls back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, m_context) != 0) return QString();
        const auto it = m_texts.find(QString::fromUtf8(source));
        return it == m_texts.end() ? QString() : it->second;
    }

private:
    const char* m_context;
    std::map<QString, QString> m_texts;
};

int Count(const QString& text, const QString& what)
{
    return int(text.count(what));
}
} // namespace

TEST(ShortcutWindow, EmptyRecordListsTitleVersionAndEightHeadings)
{
    ShortcutFile file("");
    ShortcutManager manager(file.path());
    HDRShortcutWindow window(nullptr);
    window.buildHtml(&manager);
    const QString html = window.html();
    EXPECT_TRUE(html.startsWith("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"));
    EXPECT_TRUE(html.contains("<center><p><font size=5>VERSION_NAME VELORIN VELORIN VERSION_PRO - "
                              "V1.22.03534</font></p></center>"));
    EXPECT_EQ(Count(html, "<u>Category ["), 8);
    // The version line uses the same font size as action captions, so a count of one means that no
    // action was listed.
    EXPECT_EQ(Count(html, "<font size=5>"), 1) << "no action block without a sequence";
    EXPECT_TRUE(html.endsWith("</u></font></p></center><br>"));

    // Without a manager the listing stays empty.
    window.buildHtml(nullptr);
    EXPECT_TRUE(window.html().isEmpty());
}

TEST(ShortcutWindow, ArrowActionsShowPlainShiftAndCtrlCaptions)
{
    ShortcutFile file("[CropWindow]\nmoveLeft=Qt::Key_Left\n[Menu]\nexitAct=Ctrl+Q\n[PaintToolBar]\nx=F2\n");
    ShortcutManager manager(file.path());
    manager.SetCategory("CropWindow");
    // The returned sequences are dropped; the calls are made for what they leave in the manager,
    // which the listing is built from. Kinds 0, 1 and 2 are the plain key, the one with Shift and
    // the one with Ctrl.
    for (int kind : {0, 1, 2})
        manager.GetKeySequence("moveLeft", kind);
    manager.SetCategory("Menu");
    manager.GetKeySequence("exitAct", 0);
    manager.SetCategory("PaintToolBar");
    manager.GetKeySequence("x", 0);

    // Installed before the listing is built, because captions are translated while the HTML is put
    // together. "exitAct" gets no entry, so it must appear as its key with the section in
    // brackets.
    const KeyTranslator keys("HDRShortcutWindow", {{"KEY_Left", "Links"},
                                                   {"KEY_Shift", "Umschalt"},
                                                   {"KEY_Ctrl", "Strg"},
                                                   {"[CropWindow]moveLeft", "Rahmen nach links"}});
    HDRShortcutWindow window(nullptr);
    window.buildHtml(&manager);
    const QString html = window.html();
    EXPECT_TRUE(html.contains("<center><p><font size=5>Rahmen nach links</font><br><font size=4><b>"
                              "Links, Umschalt Links, Strg Links</b></font></p></center>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<font size=5>[Menu]exitAct</font><br><font size=4><b>Strg Q</b>"));
    // F2 is bound in the ini file and was requested above, so its absence shows that the category
    // is left out.
    EXPECT_FALSE(html.contains("F2")) << "the paint tool bar is not listed";

    // A screen reader reads the list as a table: each action with its section and its keys.
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(window.findChild<QTextBrowser*>());
    ASSERT_NE(page, nullptr);
    QAccessibleTableInterface* table = page->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columnCount(), 3);
    QStringList rows;
    // Joins the action and key columns of each row, so an action beside the wrong keys is caught
    // as well as a missing text.
    for (int r = 0; r < table->rowCount(); ++r)
        rows << QStringList{table->cellAt(r, 1)->text(QAccessible::Name),
                            table->cellAt(r, 2)->text(QAccessible::Name)}
                    .join(QStringLiteral(" | "));
    EXPECT_TRUE(rows.contains("Rahmen nach links | Links, Umschalt Links, Strg Links"))
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("[Menu]exitAct | Strg Q")) << rows.join('\n').toStdString();
}

TEST(ShortcutWindow, CaptionReplacements)
{
    const KeyTranslator keys(
        "HDRShortcutWindow",
        {{"KEY_Space", "Leertaste"}, {"KEY_PgU", "Bild auf"}, {"KEY_Up", "Hoch"}, {"KEY_Alt", "Alt"}});
    const struct
    {
        QKeySequence sequence;
        const char* caption;
    } cases[] = {
        {QKeySequence(Qt::Key_Backspace), "BackLeertaste"},
        {QKeySequence(Qt::Key_PageUp), "Bild auf"},
        {QKeySequence(Qt::ALT | Qt::Key_Up), "Alt Hoch"},
        {QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_K), QKeyCombination(Qt::Key_Delete)),
         "KEY_Ctrl K, KEY_Del"},
        {QKeySequence(Qt::Key_End), "KEY_End"},
        {QKeySequence(Qt::SHIFT | Qt::Key_PageDown), "KEY_Shift KEY_PgD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRShortcutWindow::SequenceCaption(c.sequence), c.caption)
            << c.sequence.toString().toStdString();
}

TEST(ShortcutWindow, BrowserSizeFollowsTheScreen)
{
    const struct
    {
        int width, height;
        QSize size;
    } cases[] = {
        {1920, 1080, {1343, 671}},
        {1000, 300, {599, 299}},
        {2000, 10, {199, 99}}, // never fits: the last size, at a factor just below 0.1
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRShortcutWindow::BrowserSizeForScreen(c.width, c.height), c.size) << c.width;
}

TEST(ShortcutWindow, BrowserButtonWritesTheListingAndOpensIt)
{
    // The umlaut is there for the encoding check at the end.
    ShortcutFile file("[Other]\nzoomIn=Ctrl+Ü\n");
    ShortcutManager manager(file.path());
    manager.SetCategory("Other");
    manager.GetKeySequence("zoomIn", 0);
    HDRShortcutWindow window(nullptr);
    window.buildHtml(&manager);
    // The folder must exist before the old file can be placed in it.
    ASSERT_TRUE(Platform::EnsureUserFolder());
    const QString path = Platform::UserFolder() + "/shortcuts.html";
    // A long old file makes leftovers visible if the new text were written over its beginning.
    ASSERT_TRUE(TestSupport::WriteFile(path, QByteArray(5000, 'x')));

    QList<QUrl> opened;
    // The hook takes the place of the real browser and reports success. It refers to the local
    // list, so it must be replaced by the previous one before the list goes away.
    const GUI::OpenUrlHook previous = GUI::SetOpenUrlHook(
        [&](const QUrl& url)
        {
            opened << url;
            return true;
        });
    // The button is found by its caption; if none matches, nothing is opened and the comparison
    // below fails.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8("im Browser öffnen")) button->click();
    GUI::SetOpenUrlHook(previous);

    // Comparing the whole list also catches a second opening.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_FALSE(text.contains("xxx")) << "the old file is replaced, not overwritten in part";
    EXPECT_TRUE(text.contains("<font face=Arial,Verdana>" + window.html() + "\n"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("KEY_Ctrl Ü"))) << "written as UTF-8";
}

TEST(AboutWindow, HomepageReplacesEveryPlaceholder)
{
    // The notice contains the placeholder in capitals and in small letters, in the link and in its
    // text; both must be replaced.
    const KeyTranslator notice(
        "HDRAboutWindow", {{"VELORIN About copyright text & links",
                            "</H4><a href=\"https://x.example/CODE_HOMEPAGEURL\">code_homepageurl</a>"}});
    EXPECT_EQ(HDRAboutWindow::VersionText("pro"),
              "<H4>VERSION_NAME VELORIN VELORIN VERSION_PRO - V1.22.03534 - </H4>"
              "<a href=\"https://x.example/pro\">pro</a>");
    // An empty homepage still removes the placeholders, so the raw name never shows.
    EXPECT_FALSE(HDRAboutWindow::VersionText(QString()).contains("homepageurl", Qt::CaseInsensitive));

    // Missing translations show their keys.
    HDRAboutWindow window(nullptr, "pro");
    QStringList texts;
    // The translator above knows one key only, so the other texts must appear as their keys.
    for (const QTextBrowser* browser : window.findChildren<QTextBrowser*>())
        texts << browser->toPlainText();
    EXPECT_TRUE(texts.contains("About credits Liste"));
    EXPECT_TRUE(texts.contains("About License Liste"));
}

namespace
{
QString WelcomeIni(const QTemporaryDir& dir)
{
    return dir.path() + "/welcome.ini";
}

// The window is given the folder with a trailing slash and finds welcome.ini in it, the file that
// WelcomeIni() names.
std::unique_ptr<HDRWelcomeWindow> MakeWelcome(const QTemporaryDir& dir)
{
    return std::make_unique<HDRWelcomeWindow>("<p>Hallo</p>", dir.path() + "/", nullptr);
}
} // namespace

TEST(WelcomeWindow, FirstStartTicksTheBoxAndWritesNothing)
{
    QTemporaryDir dir;
    auto window = MakeWelcome(dir);
    EXPECT_TRUE(window->showAlwaysBox()->isChecked());
    // Building the window must not store the default; a file appears only after a choice.
    EXPECT_FALSE(QFile::exists(WelcomeIni(dir)));
}

TEST(WelcomeWindow, StoredChoiceIsLoadedAndLogged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestSupport::WriteFile(WelcomeIni(dir), "[General]\nShowAlways=false\nHash=abc\n"));
    // The capture starts before the window is built because the value is logged during
    // construction.
    testing::internal::CaptureStdout();
    auto window = MakeWelcome(dir);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(window->showAlwaysBox()->isChecked());
    EXPECT_NE(log.find("WelcomeShowAlways 0"), std::string::npos) << log;
}

TEST(WelcomeWindow, ClickAndResetStoreTheChoiceAndKeepTheHash)
{
    QTemporaryDir dir;
    ASSERT_TRUE(
        TestSupport::WriteFile(WelcomeIni(dir), "[General]\nHash=0123456789abcdef0123456789abcdef\n"));
    auto window = MakeWelcome(dir);
    // The file has no stored choice, so the box starts ticked and the click clears it. Unlike
    // setChecked(), click() acts like a user and emits clicked().
    window->showAlwaysBox()->click();
    {
        const QSettings ini(WelcomeIni(dir), QSettings::IniFormat);
        EXPECT_EQ(ini.value("ShowAlways").toString(), "false");
        EXPECT_EQ(ini.value("Hash").toString(), "0123456789abcdef0123456789abcdef");
    }
    window->resetShowAlways();
    EXPECT_TRUE(window->showAlwaysBox()->isChecked());
    // Read through a new settings object, after the one above has ended with its scope, to check
    // the file after the reset.
    const QSettings ini(WelcomeIni(dir), QSettings::IniFormat);
    EXPECT_EQ(ini.value("ShowAlways").toString(), "true");
    EXPECT_EQ(ini.value("Hash").toString(), "0123456789abcdef0123456789abcdef");
}

TEST(StatisticReport, ValuesAndScaledRecords)
{
    QTemporaryDir dir;
    HDRStatistic statistic(dir.path() + "/");
    QString report = statistic.createReport();
    EXPECT_TRUE(report.startsWith("<center><font size=\"5\">VERSION_NAME VELORIN VELORIN VERSION_PRO - "
                                  "V1.22.03534 - Statistik<br/><br/></font><font size=\"4\">"));
    EXPECT_TRUE(report.endsWith("Belichtungsreihe nach rechts rotiert: 0<br/></font></center>"));
    // The number is padded to six characters after one space: "  0.00" here and " 24.00" below, so
    // the values line up.
    EXPECT_TRUE(report.contains("(in Megapixel):   0.00<br/>"));
    EXPECT_TRUE(report.contains("(in Sekunden): 0.00<br/>"));
    // Each value line contributes one colon with a space, so a line lost or added changes this
    // count.
    EXPECT_EQ(Count(report, ": "), 41);
    EXPECT_TRUE(report.contains("Programmstarts: 0<br/><br/><b>Laden & Speichern</b><br/><br/>"));

    // The records are scaled for display: 24000000 pixels give 24.00 megapixels and 1234
    // milliseconds give 1.23 seconds. The negative count is shown as it is.
    statistic.recordStatistic("m_iLargestImageLoaded", 24000000);
    statistic.recordStatistic("m_iHighestPPCalcTime", 1234);
    statistic.recordStatistic("m_iWindowsResetted", -3);
    report = statistic.createReport();
    EXPECT_TRUE(report.contains("(in Megapixel):  24.00<br/>"));
    EXPECT_TRUE(report.contains("(in Sekunden): 1.23<br/>"));
    EXPECT_TRUE(report.contains("Fenster zurückgesetzt: -3<br/>"));
    EXPECT_EQ(statistic.createReport(), report) << "a second build without records is identical";
}

TEST(StatisticWindow, ShowingRebuildsTheReport)
{
    QTemporaryDir dir;
    // Declared before the window, which works on a pointer to it, and so destroyed after it.
    HDRStatistic statistic(dir.path() + "/");
    HDRStatisticWindow window(nullptr, &statistic);
    window.show();
    EXPECT_TRUE(window.reportBrowser()->toPlainText().contains("Programmstarts: 0"));
    // The window has to be hidden first, since showing a visible window again does not bring a new
    // show event.
    window.close();
    // Recorded while the window is closed, so the new number can reach the text only through the
    // rebuild on the next show.
    statistic.recordStatistic("m_iProgramStarted", 1);
    window.show();
    EXPECT_TRUE(window.reportBrowser()->toPlainText().contains("Programmstarts: 1"));
    window.close();
}
