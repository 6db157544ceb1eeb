// One window holding every widget of the library, drawn with the factory style.
// Set VELORIN_GALLERY_PNG to a file name to keep the picture (run under
// xvfb-run to see it as a user).
#include "gui/baselabel.h"
#include "gui/checkbox.h"
#include "gui/colorelement.h"
#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/frames.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "gui/hidecapsule.h"
#include "gui/icontheme.h"
#include "gui/lineedit.h"
#include "gui/opacitywidgets.h"
#include "gui/pushbuttons.h"
#include "gui/spinbox.h"
#include "gui/styletokens.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace GUI;

// Fills a grid of two columns row by row; the first and the last row span both columns. The test
// then takes a picture and checks that the background and the widgets are both there.
TEST(WidgetGallery, EveryWidgetIsDrawnWithTheStyle)
{
    // Set before the first widget is created, so that icons looked up in a constructor already
    // come from this theme.
    UseProgramIconTheme();
    QWidget window;
    // Qt doesn't know the STYLE_ tokens, so they are replaced by real values before the sheet is
    // set. #GlobalFrame in the last rule is no token but a selector: it matches a widget by its
    // object name.
    window.setStyleSheet(
        ReplaceStyleTokens("QWidget { background: #STYLE_BACKGROUND+2; color: #STYLE_TEXTCOLOR; "
                           "font-family: \"STYLE_FONTFAMILY\"; }"
                           "QLineEdit, QSpinBox, QComboBox { background: #STYLE_BACKGROUND; border: "
                           "1px solid #STYLE_BORDERCOLOR+3; "
                           "border-radius: STYLE_BORDERRADIUS; }"
                           "QPushButton { background: #STYLE_MAINCOLOR; border: 1px solid "
                           "#STYLE_BORDERCOLOR+3; padding: 3px; }"
                           "QSlider::groove:horizontal { background: #STYLE_BACKGROUND; height: "
                           "4px; }"
                           "QSlider::handle:horizontal { background: #STYLE_MAINCOLOR+5; width: "
                           "10px; margin: -4px 0; }"
                           "#GlobalFrame { border: 1px solid #STYLE_SELECTCOLOR; }"));
    // Everything below is created with the window or one of its children as parent, so the window
    // deletes it all and nothing is freed by hand.
    auto* grid = new QGridLayout(&window);

    auto* section = new HDRCollapsible(&window);
    section->SetTitle("Abschnitt");
    auto* hdr = new HDRSlider(section, "Stärke", "wenig", "viel", "px", 0, 100, 5, 1, false,
                              "stop:0 #3f3f3f, stop:1 #bfbfbf", false, 1);
    // On the range from 0 to 100 this puts the slider at 30, away from both ends, so the gradient
    // shows on either side of the handle.
    hdr->setValueRel(0.3f);
    section->AddWidget(hdr, true, true);
    grid->addWidget(section, 0, 0, 1, 2);

    auto* slider = new CSlider(&window, "Radius", "", "", "px", 0, 200, 40);
    // The mark is switched on before the value moves to 150, away from the 40 given to the
    // constructor. The spin box and the check box below are set up in the same order.
    slider->SetMarkNonDefault(true);
    slider->SetValue(150, true);
    grid->addWidget(slider, 1, 0);
    auto* faded = new CSlider(&window, "Verblasst", "-", "+");
    // Covers painting at partial opacity, which the fully opaque slider beside it does not.
    faded->SetOpacity(0.4f);
    grid->addWidget(faded, 1, 1);

    auto* search = new CLineEdit(CLineEdit::eCLEAR_BUTTON, "LineeditSearch", &window);
    search->setText("Suche");
    search->setFixedHeight(24);
    grid->addWidget(search, 2, 0);
    auto* combo = new CComboBox(&window, true);
    combo->addItems({"Erster Eintrag", "Zweiter Eintrag"});
    grid->addWidget(combo, 2, 1);

    auto* colour = new CColorElement(0, true, &window);
    colour->SetColor(QColor(200, 120, 40));
    grid->addWidget(colour, 3, 0);
    auto* spin = new CSpinBoxExt(&window, 0, 100);
    spin->SetMarkNonDefault(true);
    spin->SetValue(70, true);
    grid->addWidget(spin, 3, 1);

    auto* check = new CCheckBox(&window);
    check->setText("Markiert");
    check->SetMarkNonDefault(true);
    check->SetChecked(true, true);
    grid->addWidget(check, 4, 0);
    auto* tagged = new CPushButton("Schaltfläche", &window, false);
    tagged->SetColor(QColor(232, 144, 42));
    tagged->SetTagFrame(true);
    grid->addWidget(tagged, 4, 1);

    auto* capsule = new CPushButtonHideCapsule(&window);
    capsule->AddWidget(new QPushButton("Kapsel A", capsule));
    capsule->AddWidget(new QPushButton("Kapsel B", capsule));
    capsule->ShowWidget(1);
    grid->addWidget(capsule, 5, 0);
    auto* menuButton = new CContextMenuPushButton(&window);
    menuButton->setText("Kontextmenü");
    grid->addWidget(menuButton, 5, 1);

    auto* local = new CLocalSectionFrame(&window);
    // Passing the frame to the layout installs it there, so the label is placed inside the frame
    // and not in the grid of the window.
    auto* localLayout = new QVBoxLayout(local);
    localLayout->addWidget(new QLabel("Lokaler Rahmen", local));
    grid->addWidget(local, 6, 0);
    auto* global = new CGlobalSectionFrame(&window);
    auto* globalLayout = new QVBoxLayout(global);
    globalLayout->addWidget(new QLabel("Globaler Rahmen", global));
    grid->addWidget(global, 6, 1);

    auto* scroll = new CScrollArea(&window, true);
    auto* label = new CBaseLabel(scroll);
    label->setText("Zeichenfläche");
    label->setMinimumSize(200, 40);
    // The scroll area takes over the label, whose minimum size was set beforehand so that it has
    // an extent to show.
    scroll->setWidget(label);
    scroll->setFixedHeight(60);
    grid->addWidget(scroll, 7, 0, 1, 2);

    // Collects what the widgets print while they are shown and drawn. The text is dropped after
    // the picture is taken, so it doesn't clutter the test output.
    testing::internal::CaptureStdout();
    window.resize(520, 420);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Runs the event loop a little longer, so that layout and paint events still queued after the
    // exposure are handled before the picture is taken.
    QTest::qWait(50);
    const QImage shot = window.grab().toImage();
    testing::internal::GetCapturedStdout();

    // An unset variable gives an empty array, so a normal run writes no file. The picture is saved
    // before the checks below, which makes it available when they fail.
    const QByteArray path = qgetenv("VELORIN_GALLERY_PNG");
    if (!path.isEmpty()) shot.save(QString::fromLocal8Bit(path));

    // The themed background fills the window and the widgets draw over it.
    const QColor background(0x2c, 0x2a,
                            0x32); // STYLE_BACKGROUND+2 of the factory style
    // The corner pixel lies in the margin of the grid, where no widget covers the window's own
    // background.
    EXPECT_EQ(shot.pixelColor(1, 1), background);
    // Looks at every fourth pixel in both directions, which is 130 x 105 = 13650 samples for a
    // picture of 520 x 420.
    int differing = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            differing += shot.pixelColor(x, y) != background;
    // A window without visible widgets would give 0. The limit is under 2 % of the samples, so
    // differences in fonts or rendering don't matter.
    EXPECT_GT(differing, 200);
}
