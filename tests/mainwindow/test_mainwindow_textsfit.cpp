// Every text of the windows a user meets first fits its widget in German, English and French.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrdockwidget.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/exif_fixture.h"
#include "gui/hdrcollapsible.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrtimelinedock.h"
#include "mainwindow/styleselectwindow.h"
#include "open_photo.h"
#include "services/programsettings.h"
#include "support/test_support.h"
#include "tools/crop/cropwindow.h"
#include "tools/info/shortcutwindow.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace
{
// Content that scrolls sideways may lie partly outside its view on purpose; content of a view
// without a horizontal scroll bar cannot be reached there.
bool ScrollsSideways(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w))
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return true;
    return false;
}

// The least room between two texts on one line: more than a space, which reads as the space within
// one text ("Model Road Cam"); two spaces of the larger font keep them apart.
int LeastGap(const QFontMetrics& a, const QFontMetrics& b)
{
    return 2 * std::max(a.horizontalAdvance(QLatin1Char(' ')), b.horizontalAdvance(QLatin1Char(' ')));
}

// The least room between a value and its unit: about a space.
constexpr int kUnitGap = 3;

// A text a widget shows, where it stands in the window, and the font it is written in.
struct ShownText
{
    const QWidget* widget;
    QString text;
    QRect rect;
};

// Where a line edit (a spin box's too) draws its text: inside the style's contents rectangle and
// the edit's own margin of two pixels, placed by its alignment.
QRect LineEditText(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 0, -2, 0);
    const QString text = edit->displayText();
    return QStyle::alignedRect(edit->layoutDirection(), QFlag(edit->alignment() & Qt::AlignHorizontal_Mask),
                               QSize(edit->fontMetrics().horizontalAdvance(text), room.height()), room);
}

// The texts of the window's labels and fields, for finding two that run into each other.
QList<ShownText> ShownTexts(QWidget* window)
{
    QList<ShownText> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const QRect text = label->fontMetrics().boundingRect(
            room, int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0), label->text());
        texts << ShownText{label, label->text(), QRect(label->mapTo(window, text.topLeft()), text.size())};
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        if (!edit->isVisibleTo(window) || edit->displayText().isEmpty()) continue;
        const QRect text = LineEditText(edit);
        texts << ShownText{edit, edit->displayText(),
                           QRect(edit->mapTo(window, text.topLeft()), text.size())};
    }
    return texts;
}

// Two cells side by side in a table of a text browser whose texts run into each other, each as
// "\"a\" touches \"b\" (gap g)".
QStringList TouchingCells(const QTextBrowser* browser)
{
    QStringList touching;
    QTextDocument* document = browser->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const QFontMetrics metrics(document->defaultFont());
    // The left and right ends of a cell's text in the document.
    const auto extent = [layout](const QTextTableCell& cell)
    {
        int left = INT_MAX;
        int right = INT_MIN;
        for (auto it = cell.begin(); !it.atEnd(); ++it)
        {
            const QTextBlock block = it.currentBlock();
            if (!block.isValid() || block.text().isEmpty() || !block.layout()) continue;
            const QPointF origin = layout->blockBoundingRect(block).topLeft();
            for (int i = 0; i < block.layout()->lineCount(); ++i)
            {
                const QTextLine line = block.layout()->lineAt(i);
                left = std::min(left, int(std::floor(origin.x() + line.x())));
                right = std::max(right, int(std::ceil(origin.x() + line.x() + line.naturalTextWidth())));
            }
        }
        return std::pair{left, right};
    };
    for (QTextFrame* frame : document->rootFrame()->childFrames())
    {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column + 1 < table->columns(); ++column)
            {
                const QTextTableCell a = table->cellAt(row, column);
                const QTextTableCell b = table->cellAt(row, column + 1);
                const auto [aLeft, aRight] = extent(a);
                const auto [bLeft, bRight] = extent(b);
                if (aLeft == INT_MAX || bLeft == INT_MAX) continue;
                const int gap = bLeft - aRight;
                if (gap < LeastGap(metrics, metrics))
                    touching << QStringLiteral("\"%1\" touches \"%2\" (gap %3)")
                                    .arg(QTextCursor(a.firstCursorPosition()).block().text(),
                                         QTextCursor(b.firstCursorPosition()).block().text())
                                    .arg(gap);
            }
    }
    return touching;
}

// The texts of window's visible widgets that their widget is too small for, each as
// "object: text (needed > width)", and the labels whose texts touch.
QStringList ClippedTexts(QWidget* window)
{
    QStringList clipped;
    auto report = [&clipped](const QWidget* widget, const QString& text, int needed, int width)
    {
        if (needed > width)
            clipped << QStringLiteral("%1 \"%2\" (%3 > %4)")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                           .arg(needed)
                           .arg(width);
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (!button->isVisibleTo(window) || button->text().isEmpty() || qobject_cast<QToolButton*>(button))
            continue;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int textWidth = button->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            report(button, text, button->sizeHint().width(), button->width());
        else
        {
            // The room the style leaves for the label inside the frame, border and padding of the
            // button's style sheet.
            int room = button->contentsRect().width() - 4;
            if (auto* push = qobject_cast<QPushButton*>(button))
            {
                QStyleOptionButton option;
                option.initFrom(push);
                room = std::min(
                    room,
                    push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width());
            }
            report(button, text, textWidth + (button->icon().isNull() ? 0 : button->iconSize().width() + 4),
                   room);
        }
        report(button, text, button->fontMetrics().height(), button->contentsRect().height());
        // A push button's frame takes its share of the height too: below the height the style asks
        // for, the text is cut at the bottom.
        if (qobject_cast<QPushButton*>(button) && button->icon().isNull())
            report(button, text, button->sizeHint().height(), button->height());
    }
    // A widget its parents cut off shows only part of its text, however well the text fits it.
    for (QWidget* widget : window->findChildren<QWidget*>())
    {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        auto* label = qobject_cast<QLabel*>(widget);
        const QString text = button ? button->text() : label ? label->text() : QString();
        if (text.isEmpty() || !widget->isVisibleTo(window) || ScrollsSideways(widget, window)) continue;
        // Wholly covered widgets (stacked pages, docked panels) are not judged here.
        const int visible = widget->visibleRegion().boundingRect().width();
        if (visible > 0) report(widget, text, widget->width(), visible);
    }
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text()))
            continue;
        report(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
               label->contentsRect().width());
    }
    // Two texts side by side that run into each other read as one ("kleine DateiQualität",
    // "Temperatur9000").
    const QList<ShownText> texts = ShownTexts(window);
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
        {
            const QRect& a = texts[i].rect;
            const QRect& b = texts[j].rect;
            const bool sameLine = a.top() < b.bottom() && b.top() < a.bottom();
            const int gap = std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
            // A unit right of its value reads with it ("9000 K"): a space is room enough there.
            const ShownText& left = a.left() < b.left() ? texts[i] : texts[j];
            const ShownText& right = a.left() < b.left() ? texts[j] : texts[i];
            const bool unit = qobject_cast<const QLineEdit*>(left.widget) &&
                              qobject_cast<const QLabel*>(right.widget) && right.text.trimmed().size() <= 2;
            const int least =
                unit ? kUnitGap : LeastGap(left.widget->fontMetrics(), right.widget->fontMetrics());
            if (sameLine && gap < least)
                clipped << QStringLiteral("\"%1\" touches \"%2\" (gap %3)")
                               .arg(texts[i].text, texts[j].text)
                               .arg(gap);
        }
    for (QTextBrowser* browser : window->findChildren<QTextBrowser*>())
        if (browser->isVisibleTo(window)) clipped << TouchingCells(browser);
    // A section's title is cut at the section's right edge.
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
    {
        if (!box->isVisibleTo(window) || box->title().isEmpty()) continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        const QRect title =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        report(box, box->title(), title.right() + 2, box->width());
    }
    for (QComboBox* box : window->findChildren<QComboBox*>())
    {
        if (!box->isVisibleTo(window) || box->currentText().isEmpty() || box->isEditable()) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        report(box, box->currentText(), box->fontMetrics().horizontalAdvance(box->currentText()),
               field.width());
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        if (!edit->isVisibleTo(window) || edit->placeholderText().isEmpty()) continue;
        report(edit, edit->placeholderText(),
               edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 6,
               edit->contentsRect().width());
    }
    return clipped;
}

// A fresh per-user folder, Qt's own catalogue and the program's catalogue of one language (the
// program's installed last, so it is asked first, as in the program), for the scope's life.
class InLanguage
{
public:
    explicit InLanguage(const char* language)
    {
        m_qt.load(QLocale(QString::fromLatin1(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_qt);
        m_loaded = m_catalogue.load(TestSupport::ProgramDir() + "/translations/quellmar_" + language + ".qm");
        QCoreApplication::installTranslator(&m_catalogue);
        // Dates and numbers follow the interface language, which the program keeps in language.ini;
        // it runs in its program folder, where the options window finds the languages it offers.
        m_locale = ProgramSettings::instance()->m_sLocale;
        ProgramSettings::instance()->saveLocale(QLocale(QString::fromLatin1(language)).name());
        m_folder = QDir::currentPath();
        QDir::setCurrent(TestSupport::ProgramDir());
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
    }
    ~InLanguage()
    {
        QLocale::setDefault(m_defaultLocale);
        QDir::setCurrent(m_folder);
        ProgramSettings::instance()->m_sLocale = m_locale;
        QCoreApplication::removeTranslator(&m_catalogue);
        QCoreApplication::removeTranslator(&m_qt);
    }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
    bool loaded() const { return m_loaded; }

private:
    TestSupport::FreshHome m_home;
    QTranslator m_qt;
    QTranslator m_catalogue;
    QString m_locale;
    QString m_folder;
    QLocale m_defaultLocale;
    bool m_loaded = false;
};

// VELORIN_SCREENSHOT names a folder for a picture of each window as it is judged (run under
// xvfb-run to see what a user sees).
void Screenshot(QWidget* window, const QString& name)
{
    const QByteArray folder = qgetenv("VELORIN_SCREENSHOT");
    if (folder.isEmpty()) return;
    window->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QStringList ClippedInEveryTab(QWidget* window, const QString& shot = QString())
{
    window->show();
    QApplication::processEvents();
    if (!shot.isEmpty()) Screenshot(window, shot);
    QStringList clipped = ClippedTexts(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
        {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            if (!shot.isEmpty() && i > 0)
                Screenshot(window, shot + QStringLiteral("-tab") + QString::number(i));
            for (const QString& text : ClippedTexts(window))
                if (!clipped.contains(text)) clipped << text;
        }
    window->hide();
    return clipped;
}
} // namespace

TEST(TextsFit, TheWindowsTextsFitInEveryLanguage)
{
    for (const char* language : {"de", "en", "fr"})
    {
        SCOPED_TRACE(language);
        const InLanguage scope(language);
        ASSERT_TRUE(scope.loaded());
        {
            auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
            const std::pair<const char*, QWidget*> windows[] = {
                {"shortcuts", window->findChild<HDRShortcutWindow*>()},
                {"options", window->findChild<HDROptionsWindow*>()},
                {"style", window->findChild<HDRStyleSelectWindow*>()},
                {"variants", window->findChild<HDRAlgorithmBrowser*>()},
                {"histogram", window->findChild<HDRHistogramDockWidget*>()},
                {"presets", window->findChild<HDRPresetsDockWidget*>()},
            };
            for (const auto& [name, shown] : windows)
            {
                ASSERT_TRUE(shown) << name;
                const QStringList clipped =
                    ClippedInEveryTab(shown, QString::fromLatin1(language) + QLatin1Char('-') + name);
                EXPECT_TRUE(clipped.isEmpty()) << name << ":\n" << clipped.join('\n').toStdString();
            }
        }
        // Qt's file dialog names a folder's type in the language too; Qt's French catalogue lacks it.
        const QString folder = QFileIconProvider().type(QFileInfo(QDir::tempPath()));
        if (std::strcmp(language, "fr") == 0) EXPECT_EQ(folder, "Dossier");
        if (std::strcmp(language, "en") != 0) EXPECT_NE(folder, "Folder");
    }
}

namespace
{
void OpenEverySection(QWidget* dock)
{
    for (HDRCollapsible* section : dock->findChildren<HDRCollapsible*>())
        if (section->IsCollapsible() && !section->IsOpened()) section->SetOpened(true);
    QApplication::processEvents();
}

// Judges a window once, with every section open, and keeps its picture; the hook's dialogs are
// judged as they open.
void ExpectFits(QWidget* window, const char* language, const QString& name)
{
    // The RAW module's sections start closed; their sliders are what a user opens it for.
    window->show();
    OpenEverySection(window);
    const QStringList clipped =
        ClippedInEveryTab(window, QString::fromLatin1(language) + QLatin1Char('-') + name);
    EXPECT_TRUE(clipped.isEmpty()) << name.toStdString() << ":\n" << clipped.join('\n').toStdString();
}

// Windows that size themselves from the screen are judged in a child process on a screen of a
// common desktop size. True in the parent, once the child has run the test and passed.
bool RanInChildOnScreen(const char* test, int width, int height)
{
    if (qEnvironmentVariableIsSet("VELORIN_TEXTSFIT_CHILD")) return false;
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    EXPECT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": %1, "height": %2,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.close();
    TestSupport::ChildRun run;
    QProcessEnvironment& env = run.environment;
    env.insert(QStringLiteral("VELORIN_TEXTSFIT_CHILD"), QStringLiteral("1"));
    // Under a real X server (screenshots) the child keeps it; otherwise it gets the desktop screen.
    if (env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")).startsWith("offscreen"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + config.fileName());
    const auto started =
        TestSupport::StartProgram(QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("--gtest_filter=") + QLatin1String(test)}, run);
    QProcess& child = *started;
    EXPECT_TRUE(child.waitForFinished(280000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.right(20000).toStdString();
    return true;
}

} // namespace

// The tool windows a photographer opens on a photo, and every section of the finishing dock at the
// narrowest the dock gets: every text fits in every language. The windows size themselves from the
// screen, so this runs in a child process on a screen of a common desktop size.
TEST(TextsFit, TheToolWindowsAndTheDockSectionsFitInEveryLanguage)
{
    const QString photo = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png");
    if (!QFileInfo::exists(photo)) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    if (RanInChildOnScreen("TextsFit.TheToolWindowsAndTheDockSectionsFitInEveryLanguage", 1600, 1000)) return;
    for (const char* language : {"de", "en", "fr"})
    {
        SCOPED_TRACE(language);
        const InLanguage scope(language);
        ASSERT_TRUE(scope.loaded());
        {
            auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
            window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
            window->show();
            QStringList seen;
            GUI::ScopedModalHook inspect(
                [&](QDialog& d)
                {
                    if (auto* files = qobject_cast<QFileDialog*>(&d))
                    {
                        files->selectFile(photo);
                        return int(QDialog::Accepted);
                    }
                    if (!qobject_cast<QMessageBox*>(&d))
                    {
                        seen << QString::fromLatin1(d.metaObject()->className());
                        ExpectFits(&d, language, seen.last());
                    }
                    d.reject();
                    return d.result();
                });
            // The batch window opens on an empty program; the others on the photo.
            window->batchProcessingAct->trigger();
            window->loadImageAct->trigger();
            ASSERT_NE(window->exposureSeries(), nullptr);
            HDRPostProcessingDockWidget* dock = window->postProcessingDock();
            ASSERT_NE(dock, nullptr);
            window->cropWindow()->Show(0);
            dock->selectivePainterOpenButton()->click();
            dock->stencilOpenButton()->click();
            window->rawDevelopmentAct->trigger();
            window->rawModuleAct->trigger();
            window->benchmarkAct->trigger();
            QApplication::processEvents();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top != window.get() && !seen.contains(top->metaObject()->className()))
                {
                    seen << QString::fromLatin1(top->metaObject()->className());
                    ExpectFits(top, language, seen.last());
                }
            for (const char* expected :
                 {"HDRBatchWindow", "CCropWindow", "CSelectivePainter", "CStencilPainter",
                  "HDRRAWDevelopmentWindow", "CRawModule", "HDRBenchmarkWindow"})
                EXPECT_TRUE(seen.contains(QLatin1String(expected))) << expected;

            // The way back to the host with the longest text, as the filter mode shows it.
            dock->setExportHost(QStringLiteral("Photoshop Elements"), QStringLiteral("FILTER"));
            OpenEverySection(dock);
            Screenshot(dock, QString::fromLatin1(language) + QStringLiteral("-dockwindow"));
            for (QScrollArea* area : dock->findChildren<QScrollArea*>())
                if (area->widget() && area->widget()->isVisibleTo(dock))
                    Screenshot(area->widget(), QString::fromLatin1(language) + QStringLiteral("-dock"));
            const QStringList clipped = ClippedTexts(dock);
            EXPECT_TRUE(clipped.isEmpty()) << "dock:\n" << clipped.join('\n').toStdString();
        }
    }
}

namespace
{
// The texts of the open groups' tables.
QString ExifTables(const HDRExifDockwidget& dock)
{
    QString text;
    for (const QTextBrowser* browser : dock.findChildren<QTextBrowser*>())
        if (browser->isVisibleTo(&dock)) text += browser->toPlainText() + QLatin1Char('\n');
    return text;
}

// The tag names the tables break over more than one line.
QStringList BrokenTagNames(const HDRExifDockwidget& dock)
{
    QStringList broken;
    for (const QTextBrowser* browser : dock.findChildren<QTextBrowser*>())
    {
        if (!browser->isVisibleTo(&dock)) continue;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        {
            const QString text = block.text();
            const bool tagName = !text.isEmpty() && !text.contains(QLatin1Char(' ')) && text.at(0).isUpper();
            if (tagName && block.layout() && block.layout()->lineCount() > 1) broken << text;
        }
    }
    return broken;
}
} // namespace

// On a desktop of 1920 × 1080 the EXIF window (F6) speaks the interface language in its titles,
// descriptions and values, breaks no tag name apart, and stays on the screen; the timeline speaks
// it in its title and in its entries' dates, which it shows whole.
TEST(TextsFit, TheExifWindowAndTheTimelineSpeakTheLanguageAndFit)
{
    if (RanInChildOnScreen("TextsFit.TheExifWindowAndTheTimelineSpeakTheLanguageAndFit", 1920, 1080)) return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ExifFixture::Directories tags = ExifFixture::CameraTags();
    tags.main << ExifFixture::Short(0x0128, 1);
    tags.exif << ExifFixture::Tag{0x9101, 7, 4, QByteArray("\x01\x02\x03\x00", 4)}
              << ExifFixture::Short(0x9207, 2);
    const QString photo = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(ExifFixture::WriteFile(photo, ExifFixture::Jpeg(tags, 320, 240)));

    struct SExpected
    {
        const char* language;
        const char* mainTitle;
        const char* maker;
        const char* noUnit;
        const char* timeline;
        const char* exposure;
        QChar decimal;
    };
    const SExpected cases[] = {
        {"de", "Exif - Grunddaten", "Hersteller des Aufnahmegeräts", "(keine Einheit)", "Zeitleiste",
         "1/250 s", QLatin1Char(',')},
        {"en", "Exif - main information", "Camera manufacturer", "(No unit)", "Timeline", "1/250 sec",
         QLatin1Char('.')},
        {"fr", "Exif - informations principales", "Fabricant de l'appareil", "(Sans unité)",
         "Fenêtre de la chronologie", "1/250 s", QLatin1Char(',')},
    };
    for (const SExpected& expected : cases)
    {
        SCOPED_TRACE(expected.language);
        const InLanguage scope(expected.language);
        ASSERT_TRUE(scope.loaded());
        auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        TestSupport::OpenPhotoThroughDialog(*window, photo);
        ASSERT_NE(window->exposureSeries(), nullptr);
        if (!window->showExifAct->isChecked()) window->showExifAct->trigger();
        QApplication::processEvents();
        HDRExifDockwidget* dock = window->exifDock();
        ASSERT_TRUE(dock && dock->isVisible() && dock->isFloating());
        Screenshot(dock, QString::fromLatin1(expected.language) + QStringLiteral("-exif"));

        QStringList titles;
        for (int i = 0; i < HDRExifDockwidget::GroupCount; ++i)
            if (!dock->panel(i)->isHidden()) titles << dock->panel(i)->TitleLabel()->text();
        EXPECT_TRUE(titles.contains(QString::fromUtf8(expected.mainTitle)))
            << titles.join(" | ").toStdString();
        const QString tables = ExifTables(*dock);
        EXPECT_TRUE(tables.contains(QString::fromUtf8(expected.maker))) << tables.toStdString();
        EXPECT_TRUE(tables.contains(QString::fromUtf8(expected.noUnit)));
        EXPECT_TRUE(tables.contains(QString::fromUtf8(expected.exposure)));
        if (std::strcmp(expected.language, "en") != 0)
            for (const char* english :
                 {"Image input equipment", "(No unit)", "main info", "Center weighted", "1/250 sec"})
                EXPECT_FALSE(tables.contains(QLatin1String(english)) ||
                             titles.join(' ').contains(QLatin1String(english)))
                    << english;
        EXPECT_EQ(BrokenTagNames(*dock), QStringList());
        const QStringList clipped = ClippedTexts(dock);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
        for (const QTextBrowser* browser : dock->findChildren<QTextBrowser*>())
            if (browser->isVisibleTo(dock)) EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0);
        const QRect screen = dock->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dock->frameGeometry()))
            << dock->frameGeometry().x() << "," << dock->frameGeometry().y() << " "
            << dock->frameGeometry().width() << "x" << dock->frameGeometry().height();

        // An undo point: the timeline's title and the entry's date in the language, the date whole.
        window->setUndo();
        QApplication::processEvents();
        HDRTimelineDockWidget* timeline = window->timelineDock();
        ASSERT_NE(timeline, nullptr);
        ASSERT_EQ(timeline->entryCount(), 1);
        EXPECT_TRUE(timeline->windowTitle().startsWith(QString::fromUtf8(expected.timeline) + " - 1 "))
            << timeline->windowTitle().toStdString();
        // The sizes in the title ("0,01 GB") take the language's decimal separator.
        const QRegularExpression size(QStringLiteral("\\d([.,])\\d\\d G[Bo]"));
        for (auto it = size.globalMatch(timeline->windowTitle()); it.hasNext();)
            EXPECT_EQ(it.next().captured(1), QString(expected.decimal))
                << timeline->windowTitle().toStdString();
        const QList<QGroupBox*> entries = timeline->findChildren<QGroupBox*>();
        ASSERT_EQ(entries.size(), 1);
        const QString date = entries.front()->title();
        EXPECT_FALSE(date.endsWith(QLatin1String("..."))) << date.toStdString();
        EXPECT_TRUE(date.contains(QString::number(QDate::currentDate().year()))) << date.toStdString();
        if (timeline->isVisible())
        {
            Screenshot(timeline, QString::fromLatin1(expected.language) + QStringLiteral("-timeline"));
            const QStringList clipped = ClippedTexts(timeline);
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
        }
    }
}

namespace
{
// A dock's close button as the program draws it in the title bar: of a small icon's size at least,
// inside the window and the screen, and where the accessibility tools say it is.
void ExpectUsualCloseButton(const QDockWidget& dock)
{
    const auto* close = dock.findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isVisible());
    const int usual = close->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, close);
    EXPECT_GE(close->width(), usual);
    EXPECT_GE(close->height(), usual);
    const QRect onScreen(close->mapToGlobal(QPoint(0, 0)), close->size());
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QAbstractButton*>(close));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->rect(), onScreen);
    EXPECT_TRUE(QRect(dock.mapToGlobal(QPoint(0, 0)), dock.size()).contains(onScreen));
    EXPECT_TRUE(dock.screen()->availableGeometry().contains(onScreen));
}
} // namespace

// The EXIF window's close button has the usual size, in every language, on a laptop and on a large
// screen; floating (F6) and docked. The offscreen platform leaves a floating window's title bar to
// the window system, so the floating one is judged where the program draws it: under X (CTest runs
// this under Xvfb as well, see CMakeLists.txt). Offscreen each screen size runs in a child.
TEST(TextsFit, TheExifWindowsCloseButtonHasTheUsualSize)
{
    const char* const test = "TextsFit.TheExifWindowsCloseButtonHasTheUsualSize";
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (offscreen && RanInChildOnScreen(test, 1366, 768))
    {
        RanInChildOnScreen(test, 2560, 1440);
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(ExifFixture::WriteFile(photo, ExifFixture::Jpeg(ExifFixture::CameraTags(), 320, 240)));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (const char* language : {"de", "en", "fr"})
    {
        SCOPED_TRACE(QStringLiteral("%1 on %2x%3")
                         .arg(language)
                         .arg(screen.width())
                         .arg(screen.height())
                         .toStdString());
        const InLanguage scope(language);
        ASSERT_TRUE(scope.loaded());
        auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        window->show();
        TestSupport::OpenPhotoThroughDialog(*window, photo, window->size());
        if (!window->showExifAct->isChecked()) window->showExifAct->trigger();
        QApplication::processEvents();
        HDRExifDockwidget* dock = window->exifDock();
        ASSERT_TRUE(dock && dock->isVisible() && dock->isFloating());
        Screenshot(dock, QStringLiteral("%1-%2-exif-floating").arg(language).arg(screen.width()));
        if (!offscreen)
        {
            SCOPED_TRACE("floating");
            ExpectUsualCloseButton(*dock);
        }
        dock->setFloating(false);
        QApplication::processEvents();
        ASSERT_TRUE(dock->isVisible());
        Screenshot(window.get(), QStringLiteral("%1-%2-exif-docked").arg(language).arg(screen.width()));
        SCOPED_TRACE("docked");
        ExpectUsualCloseButton(*dock);
    }
}
