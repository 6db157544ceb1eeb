// What a screen reader reads of the widget library: plain descriptions from rich tool tips, a slider
// on the bus once, named by its caption, and what the accessibility walk finds and the library mends:
// unnamed bars, labels not tied to their fields, tables read as flat text, windows that open unheard.
#include "gui/accessibility.h"

#include "gui/canvaslabel.h"
#include "gui/cslider.h"
#include "gui/hdrslider.h"
#include "gui/opacitywidgets.h"
#include "gui/spinbox.h"
#include "support/accessibility_walk.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <string>

namespace
{
// Gives an empty string when Qt has no accessible interface for the widget, so a missing one fails
// the comparison that uses it instead of ending the run. Without a second argument it asks for the
// name.
QString Spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QString();
}

// Unlike Spoken, this needs a widget that has an accessible interface, since it has no fallback
// role to give.
QAccessible::Role Role(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->role();
}

// A button drawn as a picture: a screen reader finds a button in it, but nothing to press.
class SilentButton : public QWidget
{
public:
    // The class has no Q_OBJECT, so its meta object still says "QWidget", and that is the key Qt
    // hands to the factory below. It takes the focus and has a name and a size, which leaves the
    // missing press as what sets it apart from a real button.
    SilentButton()
    {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Art der Markierung"));
        setMinimumSize(26, 26);
    }
};

// Qt asks a factory with the class name of the object. The key "QWidget" fits plain widgets too,
// so the dynamic_cast picks out the SilentButton; for anything else the null return lets Qt go on
// to its other factories. QAccessibleWidget takes the role of a button but has no press action to
// go with it.
QAccessibleInterface* SilentButtonAsButton(const QString& key, QObject* object)
{
    return key == QLatin1String("QWidget") && dynamic_cast<SilentButton*>(object)
               ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::PushButton)
               : nullptr;
}
} // namespace

TEST(ScreenReader, ToolTipsArePlainTextWithoutTheirMarkup)
{
    // Each row holds the tip, the description made from it and the name made from it. In the first
    // row the name loses the closing full stop that the description keeps, while "Öffnen..." keeps
    // its three dots in both. The second row needs the entity decoded and the tags between two
    // words turned into one space; the fourth needs runs of spaces and the line end folded and
    // trimmed.
    const struct
    {
        const char* tip;
        const char* plain;
        const char* name;
    } table[] = {
        {"<H4><p>Vorherige Bildstimmung.</p></H4><p></p>", "Vorherige Bildstimmung.",
         "Vorherige Bildstimmung"},
        {"<p>Kratzer &amp; Sensorfehler</p><br>entfernen", "Kratzer & Sensorfehler entfernen",
         "Kratzer & Sensorfehler entfernen"},
        {"Öffnen...", "Öffnen...", "Öffnen..."},
        {"  zwei   Zeilen\n", "zwei Zeilen", "zwei Zeilen"},
    };
    for (const auto& row : table)
    {
        EXPECT_EQ(GUI::PlainToolTip(QString::fromUtf8(row.tip)), QString::fromUtf8(row.plain)) << row.tip;
        EXPECT_EQ(GUI::ToolTipAsName(QString::fromUtf8(row.tip)), QString::fromUtf8(row.name)) << row.tip;
    }
}

// Tips set before and after the start, a tip that changes, one that becomes plain, and a description
// that the code sets itself.
TEST(ScreenReader, DescriptionsFollowTheToolTipsAsPlainText)
{
    QWidget window;
    // This button has its tip before the call below, so the call has to deal with widgets that
    // already exist and not just wait for later changes.
    auto* early = new QPushButton(QStringLiteral("früh"), &window);
    early->setToolTip(QStringLiteral("<H4><p>Vor dem Start.</p></H4><p></p>"));
    GUI::KeepAccessibleDescriptionsPlain();
    // The second call checks that starting twice leaves the descriptions as a single start would.
    GUI::KeepAccessibleDescriptionsPlain();
    EXPECT_EQ(Spoken(early, QAccessible::Description), "Vor dem Start.");

    auto* late = new QPushButton(QStringLiteral("spät"), &window);
    late->setToolTip(QStringLiteral("<H4><p>Erste Fassung.</p></H4>"));
    EXPECT_EQ(Spoken(late, QAccessible::Description), "Erste Fassung.");
    // The description in place now came from the first tip. It has to give way to the new one, so
    // a derived description must not be taken for one set by the code.
    late->setToolTip(QStringLiteral("<H4><p>Zweite Fassung.</p></H4>"));
    EXPECT_EQ(Spoken(late, QAccessible::Description), "Zweite Fassung.");
    // A tip without markup must still replace the last derived text; otherwise "Zweite Fassung."
    // would stay behind.
    late->setToolTip(QStringLiteral("schlicht"));
    EXPECT_EQ(Spoken(late, QAccessible::Description), "schlicht");

    auto* own = new QPushButton(QStringLiteral("eigen"), &window);
    // Set before the tip, so the tip finds a description that is not its own and must leave it
    // alone.
    own->setAccessibleDescription(QStringLiteral("Eigene Beschreibung"));
    own->setToolTip(QStringLiteral("<p>Tipp</p>"));
    EXPECT_EQ(Spoken(own, QAccessible::Description), "Eigene Beschreibung");
    // Up to here the description of this button was derived. From the moment it is set by hand it
    // stays, even when another rich tip follows.
    late->setAccessibleDescription(QStringLiteral("Von Hand"));
    late->setToolTip(QStringLiteral("<p>Dritte Fassung.</p>"));
    EXPECT_EQ(Spoken(late, QAccessible::Description), "Von Hand");
}

// The outer control is a group of caption, value box and slider; the slider inside is the one slider
// on the bus, named by the caption (or the ends' texts of the bare form, or a name of the owner's),
// and it tells the whole control's tip.
TEST(ScreenReader, ASliderIsOnTheBusOnceUnderItsCaption)
{
    QWidget window;
    auto* captioned =
        new HDRSlider(&window, QStringLiteral("Stärke"), QStringLiteral("wenig"), QStringLiteral("viel"),
                      QStringLiteral("%"), 0, 100, 5, 1, false, QString(), false, 1);
    // The bare form has no caption, just the texts at its two ends, so its spoken name is put
    // together from them: "kühl / warm".
    auto* bare = new HDRSlider(&window, QStringLiteral("kühl"), QStringLiteral("warm"));
    for (HDRSlider* slider : {captioned, bare})
    {
        EXPECT_EQ(Role(slider), QAccessible::Grouping);
        EXPECT_EQ(Role(slider->innerSlider()), QAccessible::Slider);
    }
    EXPECT_EQ(Spoken(captioned->innerSlider()), "Stärke");
    // The value box adds ": Wert" to the caption, so that box and slider do not sound the same.
    EXPECT_EQ(Spoken(captioned->spinBox()), "Stärke: Wert");
    EXPECT_EQ(Spoken(bare->innerSlider()), "kühl / warm");
    // The caption changes after the control is built, so the name of the inner slider has to
    // follow and cannot be fixed in the constructor.
    captioned->setCaption(QStringLiteral("Radius"));
    EXPECT_EQ(Spoken(captioned->innerSlider()), "Radius");
    // A name given by the owner wins over the caption, which is still "Radius" here, and it
    // reaches both the inner slider and the group around it.
    captioned->setSpokenName(QStringLiteral("Korn: Radius"));
    EXPECT_EQ(Spoken(captioned->innerSlider()), "Korn: Radius");
    EXPECT_EQ(Spoken(captioned), "Korn: Radius");
    // The tip is set on the outer control and read from the inner slider, where it must arrive
    // without its markup.
    captioned->setToolTip(QStringLiteral("<H4><p>Wie weit es wirkt.</p></H4>"));
    EXPECT_EQ(Spoken(captioned->innerSlider(), QAccessible::Description), "Wie weit es wirkt.");

    // The other slider class keeps the same rules for name, value box and tip, through accessors
    // of its own.
    auto* parameter = new GUI::CSlider(&window, QStringLiteral("Deckkraft"), QStringLiteral("-"),
                                       QStringLiteral("+"), QStringLiteral("%"), 0, 100, 40);
    EXPECT_EQ(Spoken(parameter->Slider()), "Deckkraft");
    EXPECT_EQ(Spoken(parameter->SpinBox()), "Deckkraft: Wert");
    parameter->setToolTip(QStringLiteral("<p>Wie deutlich.</p>"));
    EXPECT_EQ(Spoken(parameter->Slider(), QAccessible::Description), "Wie deutlich.");
}

// Each fixture as a screen reader trips over it and as it is mended: the walk names the fault in the
// first and nothing in the second.
TEST(ScreenReader, TheWalkFindsWhatAReaderTripsOverAndNothingOnceMended)
{
    using TestSupport::Opening;
    // Two rows of three cells and no heading row: the column names come from the SpokenTable of
    // the mended case, not from the page.
    const QString table = QStringLiteral("<table><tr><td>Make</td><td>NIKON</td><td>Hersteller</td></tr>"
                                         "<tr><td>Model</td><td>D800</td><td>Modell</td></tr></table>");
    struct Case
    {
        // Looked for as a part of the joined faults, so it need not be the whole message.
        const char* fault;
        // Runs before the window shows. Widgets added to the row become children of the window and
        // go with it at the end of the pass.
        std::function<void(QWidget& window, QHBoxLayout& row, bool mended)> build;
        Opening opening = Opening::ByUser;
        // What happens once the window shows, as the bus tells it.
        std::function<void(QWidget& window, bool mended)> then = {};
    };
    const Case cases[] = {
        {"a control without a name",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             auto* bar = new QProgressBar;
             if (mended) bar->setAccessibleName(QStringLiteral("Fortschritt des Vorgangs"));
             row.addWidget(bar);
         }},
        // A bar of its own stays Qt's; the bars of an area are named after it.
        {"a control without a name",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             if (!mended)
             {
                 // A scroll bar outside any area has nothing to be named after, so it stays
                 // unnamed, and the rest of the builder is left out.
                 row.addWidget(new QScrollBar(Qt::Horizontal));
                 return;
             }
             GUI::NameScrollBarsByTheirArea();
             auto* area = new QScrollArea;
             area->setAccessibleName(QStringLiteral("Bild"));
             auto* picture = new QWidget;
             // A picture of 2000 by 2000 in an area of 200 by 200 needs both scroll bars, and the
             // checks after the walk expect a name for each of them.
             picture->setFixedSize(2000, 2000);
             area->setWidget(picture);
             area->setFixedSize(200, 200);
             row.addWidget(area);
         }},
        // A ":" between two fields labels neither.
        {"the label is not tied to",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             auto* label = new QLabel(QStringLiteral("Zielformat:"));
             auto* format = new QComboBox;
             format->addItem(QStringLiteral("Jpeg 8-Bit (*.jpg)"));
             if (mended) GUI::TieToLabel(label, format);
             row.addWidget(label);
             row.addWidget(format);
             for (const char* side : {"Breite", "Höhe"})
             {
                 auto* part = new QSpinBox;
                 part->setAccessibleName(QString::fromUtf8(side));
                 row.addWidget(part);
                 // Just "Breite" begins with a B, so the colon lands between the two fields and
                 // not after "Höhe". It is there in the mended form too, where the walk must not
                 // complain of it.
                 if (*side == 'B') row.addWidget(new QLabel(QStringLiteral(":")));
             }
         }},
        {"a table read as one flat text",
         [&table](QWidget&, QHBoxLayout& row, bool mended)
         {
             auto* page = new QTextBrowser;
             // The rows are fetched through the callback, not handed over here. That is why the
             // page can be tied to its table before setHtml has given it any content.
             if (mended)
                 GUI::ReadAsTable(page,
                                  [page] {
                                      return GUI::SpokenTable{{"Tag", "Wert", "Bedeutung"},
                                                              GUI::TextTableRows(*page->document())};
                                  });
             page->setAccessibleName(QStringLiteral("Exif - Grunddaten"));
             page->setHtml(table);
             row.addWidget(page);
         }},
        {"opens on its own, but is not announced",
         [](QWidget& window, QHBoxLayout& row, bool mended)
         {
             // Done while the window is still hidden, as the loop below shows it after the builder
             // returns.
             if (mended) GUI::AnnounceAsDialog(&window);
             window.setWindowTitle(QStringLiteral("Fortschritt"));
             row.addWidget(new QPushButton(QStringLiteral("Fortfahren")));
         },
         Opening::OnItsOwn},
        {"takes the focus without a name",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             auto* view = new QWidget;
             // The focus policy makes a bare widget a Tab stop; without it there would be no focus
             // to take.
             view->setFocusPolicy(Qt::StrongFocus);
             view->setMinimumSize(40, 40);
             if (mended) view->setAccessibleName(QStringLiteral("Bild"));
             row.addWidget(view);
         }},
        // The caption names the slider, and a screen reader learns that from the relation too.
        {"a slider not labelled by its caption",
         [](QWidget& window, QHBoxLayout& row, bool mended)
         {
             if (mended)
             {
                 row.addWidget(new HDRSlider(&window, QStringLiteral("Stärke"), QStringLiteral("wenig"),
                                             QStringLiteral("viel"), QStringLiteral("%"), 0, 100, 5, 1, false,
                                             QString(), false, 1));
                 row.addWidget(new GUI::CSlider(&window, QStringLiteral("Deckkraft"), QStringLiteral("-"),
                                                QStringLiteral("+"), QStringLiteral("%"), 0, 100, 40));
                 row.addWidget(new HDRSlider(&window, QStringLiteral("kühl"), QStringLiteral("warm")));
                 return;
             }
             // This slider has a name and is still a fault: the name alone does not stand in for
             // the relation to a caption.
             auto* slider = new QSlider(Qt::Horizontal);
             slider->setAccessibleName(QStringLiteral("Stärke"));
             row.addWidget(slider);
         }},
        {"a combo box heard by its value, with no label",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             auto* label = new QLabel(QStringLiteral("Suchfilter:"));
             auto* filter = new QComboBox;
             filter->addItems({QStringLiteral("Kein Suchfilter"), QStringLiteral("Porträt")});
             if (mended) GUI::TieToLabel(label, filter);
             // The box comes before its label in the row, so in the mended form the link rests on
             // TieToLabel and not on the order of the widgets.
             row.addWidget(filter);
             row.addWidget(label);
         }},
        {"a name with spaces around it",
         [](QWidget&, QHBoxLayout& row, bool mended) {
             row.addWidget(
                 new QPushButton(mended ? QStringLiteral("Zufällig") : QStringLiteral(" Zufällig")));
         }},
        // Of the four views one shows at a time: the buttons act as radio buttons.
        {"one of a choice of one heard as a check box",
         [](QWidget& window, QHBoxLayout& row, bool mended)
         {
             // A QButtonGroup is exclusive unless told otherwise, which makes these checkable
             // buttons a choice of one. It is no widget and gets no owner from the layout, so the
             // window is its parent.
             auto* views = new QButtonGroup(&window);
             for (const char* view : {"Geteilte Ansicht", "Nebeneinander"})
             {
                 auto* button = new QPushButton(QString::fromUtf8(view));
                 button->setCheckable(true);
                 views->addButton(button);
                 row.addWidget(button);
             }
             views->buttons().front()->setChecked(true);
             if (mended) GUI::HearAsRadioButtons(views);
         }},
        // A tool bar's buttons take no Tab stop: its action needs a key or a menu.
        {"an action that no menu, key or Tab stop reaches",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             auto* bar = new QToolBar;
             QAction* compare = bar->addAction(QStringLiteral("Vergleichsfenster"));
             if (mended)
             {
                 // The menu takes the same QAction as the tool bar, not a copy, so the action
                 // itself gains a second way in.
                 auto* menu = new QMenu(bar);
                 menu->addAction(compare);
             }
             row.addWidget(bar);
         }},
        {"a control that offers no action",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             // The cast gives both arms of the conditional a common type, QWidget*.
             row.addWidget(mended
                               ? static_cast<QWidget*>(new QPushButton(QStringLiteral("Art der Markierung")))
                               : new SilentButton);
         }},
        // A browser closes with the keyboard: without a hand back, a reader's last word is of its
        // variant, which has gone.
        {"a focus event for an object that does not show",
         [](QWidget&, QHBoxLayout& row, bool)
         { row.addWidget(new QPushButton(QStringLiteral("Varianten"))); },
         Opening::ByUser,
         [](QWidget& window, bool mended)
         {
             if (mended) GUI::HandTheKeyboardBackOnClose();
             auto* browser = new QDialog(&window);
             auto* variant = new QPushButton(QStringLiteral("Variante 1 von 12"), browser);
             browser->show();
             // The dialog must be active before its button can hold the focus, and the events must
             // run before it hides. Otherwise the focus would never have been on the variant.
             QApplication::setActiveWindow(browser);
             variant->setFocus();
             QApplication::processEvents();
             browser->hide();
         }},
        // A progress window raised at every step is announced at every step.
        {"a window activated again while it shows",
         [](QWidget&, QHBoxLayout& row, bool) { row.addWidget(new QPushButton(QStringLiteral("Vorschau"))); },
         Opening::ByUser,
         [](QWidget& window, bool mended)
         {
             // Qt::Window makes this a window of its own although it has a parent, so it can be
             // activated apart from the main window and is still deleted with it.
             auto* progress = new QWidget(&window, Qt::Window);
             progress->setWindowTitle(QStringLiteral("Fortschritt Tonemapping"));
             progress->show();
             QApplication::processEvents();
             // The mended form skips the loop and leaves the window shown once. In the other, the
             // main window is activated in between, because activating a window that is already
             // active changes nothing; running the events after each step keeps the changes from
             // merging.
             for (int step = 0; step < 3 && !mended; ++step)
             {
                 window.activateWindow();
                 QApplication::processEvents();
                 progress->activateWindow();
                 QApplication::processEvents();
             }
         }},
        // A picture of one thing is no choice.
        {"an image stands for several choices",
         [](QWidget&, QHBoxLayout& row, bool mended)
         {
             QPixmap picture(64, 32);
             // A new QPixmap has undefined contents until it is filled.
             picture.fill(Qt::gray);
             QLabel* image = mended ? new QLabel : new GUI::CCanvasLabel;
             image->setPixmap(picture);
             row.addWidget(image);
         }},
    };
    // Installed before any fixture is built, as Qt keeps the interface it first made for an object
    // and would not ask a later factory.
    QAccessible::installFactory(SilentButtonAsButton);
    for (const Case& c : cases)
        for (const bool mended : {false, true})
        {
            SCOPED_TRACE(std::string(c.fault) + (mended ? ", mended" : ""));
            // Declared before the window, so it listens while the window is built and shown and
            // outlives it.
            TestSupport::BusWatch bus;
            QWidget window;
            auto* row = new QHBoxLayout(&window);
            c.build(window, *row, mended);
            window.show();
            QApplication::processEvents();
            // Most fixtures leave this empty, and calling an empty std::function would throw.
            if (c.then)
            {
                c.then(window, mended);
                QApplication::processEvents();
            }
            const TestSupport::ScreenReading reading = TestSupport::ReadAsScreenReader(&window, c.opening);
            // Taken after the walk, so that what the bus reported while the window was read counts
            // as well.
            const QString faults = (reading.faults + bus.takeFaults()).join('\n');
            if (!mended)
            {
                // Here the named fault has to be among those found, and others may stand beside
                // it. The mended form below is held to none at all.
                EXPECT_TRUE(faults.contains(QLatin1String(c.fault))) << faults.toStdString();
                continue;
            }
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
            // Picks the fixture by its widget. A QTextBrowser scrolls too, but it is no
            // QScrollArea, so the table case does not come in here.
            if (window.findChild<QScrollArea*>())
                for (const char* bar : {"Bild waagrecht blättern", "Bild senkrecht blättern"})
                    EXPECT_TRUE(reading.names.contains(QString::fromUtf8(bar))) << bar;
            if (auto* page = window.findChild<QTextBrowser*>())
            {
                const QList<QStringList> rows = {{"Make", "NIKON", "Hersteller"},
                                                 {"Model", "D800", "Modell"}};
                // The rows hold the cells alone, without the headings. If no table was read under
                // this name, value() gives an empty list and the comparison fails.
                EXPECT_EQ(reading.tables.value(QStringLiteral("Exif - Grunddaten")), rows);
                // Each cell tells its column.
                QAccessibleTableInterface* spoken =
                    QAccessible::queryAccessibleInterface(page)->tableInterface();
                ASSERT_NE(spoken, nullptr);
                // Row 1, column 2 is "Modell", so its heading must be the third one, "Bedeutung".
                const QList<QAccessibleInterface*> headers =
                    spoken->cellAt(1, 2)->tableCellInterface()->columnHeaderCells();
                ASSERT_EQ(headers.size(), 1);
                EXPECT_EQ(headers.front()->text(QAccessible::Name), "Bedeutung");
                // A new page is read anew.
                page->setHtml(QStringLiteral(
                    "<table><tr><td>ISO</td><td>200</td><td>Empfindlichkeit</td></tr></table>"));
                // Asked of the interface fetched before the page changed: it must give one row now
                // instead of two, so it cannot hold on to the rows it read first.
                EXPECT_EQ(spoken->rowCount(), 1);
                EXPECT_EQ(spoken->cellAt(0, 2)->text(QAccessible::Name), "Empfindlichkeit");
            }
        }
    QAccessible::removeFactory(SilentButtonAsButton);
}
