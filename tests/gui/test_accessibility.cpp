// What a screen reader reads of the widget library: plain descriptions from rich tool tips, and a
// slider on the bus once, named by its caption.
#include "gui/accessibility.h"

#include "gui/cslider.h"
#include "gui/hdrslider.h"
#include "gui/opacitywidgets.h"
#include "gui/spinbox.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QWidget>

namespace
{
QString Spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QString();
}

QAccessible::Role Role(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->role();
}
} // namespace

TEST(ScreenReader, ToolTipsArePlainTextWithoutTheirMarkup)
{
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
    auto* early = new QPushButton(QStringLiteral("früh"), &window);
    early->setToolTip(QStringLiteral("<H4><p>Vor dem Start.</p></H4><p></p>"));
    GUI::KeepAccessibleDescriptionsPlain();
    GUI::KeepAccessibleDescriptionsPlain();
    EXPECT_EQ(Spoken(early, QAccessible::Description), "Vor dem Start.");

    auto* late = new QPushButton(QStringLiteral("spät"), &window);
    late->setToolTip(QStringLiteral("<H4><p>Erste Fassung.</p></H4>"));
    EXPECT_EQ(Spoken(late, QAccessible::Description), "Erste Fassung.");
    late->setToolTip(QStringLiteral("<H4><p>Zweite Fassung.</p></H4>"));
    EXPECT_EQ(Spoken(late, QAccessible::Description), "Zweite Fassung.");
    late->setToolTip(QStringLiteral("schlicht"));
    EXPECT_EQ(Spoken(late, QAccessible::Description), "schlicht");

    auto* own = new QPushButton(QStringLiteral("eigen"), &window);
    own->setAccessibleDescription(QStringLiteral("Eigene Beschreibung"));
    own->setToolTip(QStringLiteral("<p>Tipp</p>"));
    EXPECT_EQ(Spoken(own, QAccessible::Description), "Eigene Beschreibung");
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
    auto* bare = new HDRSlider(&window, QStringLiteral("kühl"), QStringLiteral("warm"));
    for (HDRSlider* slider : {captioned, bare})
    {
        EXPECT_EQ(Role(slider), QAccessible::Grouping);
        EXPECT_EQ(Role(slider->innerSlider()), QAccessible::Slider);
    }
    EXPECT_EQ(Spoken(captioned->innerSlider()), "Stärke");
    EXPECT_EQ(Spoken(captioned->spinBox()), "Stärke: Wert");
    EXPECT_EQ(Spoken(bare->innerSlider()), "kühl / warm");
    captioned->setCaption(QStringLiteral("Radius"));
    EXPECT_EQ(Spoken(captioned->innerSlider()), "Radius");
    captioned->setSpokenName(QStringLiteral("Korn: Radius"));
    EXPECT_EQ(Spoken(captioned->innerSlider()), "Korn: Radius");
    EXPECT_EQ(Spoken(captioned), "Korn: Radius");
    captioned->setToolTip(QStringLiteral("<H4><p>Wie weit es wirkt.</p></H4>"));
    EXPECT_EQ(Spoken(captioned->innerSlider(), QAccessible::Description), "Wie weit es wirkt.");

    auto* parameter = new GUI::CSlider(&window, QStringLiteral("Deckkraft"), QStringLiteral("-"),
                                       QStringLiteral("+"), QStringLiteral("%"), 0, 100, 40);
    EXPECT_EQ(Spoken(parameter->Slider()), "Deckkraft");
    EXPECT_EQ(Spoken(parameter->SpinBox()), "Deckkraft: Wert");
    parameter->setToolTip(QStringLiteral("<p>Wie deutlich.</p>"));
    EXPECT_EQ(Spoken(parameter->Slider(), QAccessible::Description), "Wie deutlich.");
}
