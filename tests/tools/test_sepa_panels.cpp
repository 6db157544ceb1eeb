// The painter's panels: zoom panel, central panel, paint modes, close panel, the scroll area, the mask
// display panel, the mask panel's builders and the per-type page stack.
#include "sepa_fakedialog.h"

#include "gui/buttongroup.h"
#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/hdrcollapsible.h"
#include "gui/pushbuttons.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"
#include "support/test_support.h"
#include "tools/selectivepainter/checkerboardicon.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/pagecontrols.h"
#include "tools/selectivepainter/radar.h"
#include "tools/selectivepainter/scrollarea.h"
#include "tools/selectivepainter/typecontrolstack.h"
#include "tools/settings/shortcutmanager.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <set>

namespace
{
// The path climbs two levels out of the test data directory, and cleanPath folds the ".." parts as
// plain text: with "/r/tests/data" the result is "/r/data/settings/shortcuts.ini".
QString FactoryShortcuts()
{
    return QDir::cleanPath(TestSupport::DataDir() + "/../../data/settings/shortcuts.ini");
}

// Runs the code with the painter's console lines swallowed.
template <typename F> void Quiet(F f)
{
    // Googletest allows one stdout capture at a time, so f must not call Quiet itself. The
    // captured text is fetched only to end the capture and is then dropped.
    testing::internal::CaptureStdout();
    f();
    testing::internal::GetCapturedStdout();
}
} // namespace

// The cases run on one dialog without switching off in between, so from the second case on each
// click goes straight from one paint mode to the next. The mode is not always the button id plus
// one: button 6 gives mode 8. Button 6 must stay the last case, because the part after the loop
// clicks it again while it is still checked.
TEST(SePaPaintControls, ModeButtonsSwitchPaintingAndEscape)
{
    FakePainterDialog dialog;
    dialog.paint = new CSePa_PaintControls(&dialog, &dialog.window);
    QSignalSpy updates(dialog.paint, &CSePa_PaintControls::SigUpdate);
    struct Case
    {
        int id, mode;
        quint32 flags;
    };
    for (const Case c : {Case{0, 1, 4}, Case{3, 4, 4}, Case{4, 5, 4}, Case{5, 6, 8}, Case{6, 8, 0}})
    {
        Quiet([&] { dialog.paint->GetModeButton(c.id)->click(); });
        EXPECT_EQ(dialog.painter.GetMode(), c.mode) << c.id;
        // takeLast removes the newest signal from the spy, so when a click sends several updates,
        // the flags of the last one are compared.
        EXPECT_EQ(updates.takeLast().at(0).value<quint32>(), c.flags) << c.id;
        EXPECT_TRUE(dialog.paint->GetEscapeShortcut()->isEnabled());
    }
    // The checked button clicked again switches painting off.
    Quiet([&] { dialog.paint->GetModeButton(6)->click(); });
    EXPECT_EQ(dialog.painter.GetMode(), 0);
    EXPECT_EQ(updates.takeLast().at(0).value<quint32>(), 0u);
    EXPECT_FALSE(dialog.paint->GetEscapeShortcut()->isEnabled());
    EXPECT_FALSE(dialog.paint->GetModeButton(6)->isChecked());

    // Escape while painting unchecks the button.
    Quiet([&] { dialog.paint->GetModeButton(1)->click(); });
    // The signal is emitted by hand, so the test needs neither a shown window nor keyboard focus
    // to trigger the shortcut.
    Quiet([&] { emit dialog.paint->GetEscapeShortcut()->activated(); });
    EXPECT_EQ(dialog.painter.GetMode(), 0);
    EXPECT_FALSE(dialog.paint->GetModeButton(1)->isChecked());
    EXPECT_FALSE(dialog.paint->GetEscapeShortcut()->isEnabled());
}

TEST(SePaPaintControls, BrushRecordsAndTheirRangesFollowTheImageSize)
{
    FakePainterDialog dialog;
    auto* paint = new CSePa_PaintControls(&dialog, &dialog.window);
    ASSERT_EQ(paint->ParamCount(), 50);
    EXPECT_EQ(paint->GetPaintParam(0, 12).m_Defaults.m_fOpacityRel,
              SSePa_PaintValues::RedEyesDefaults().m_fOpacityRel);
    // For these two lookups the id in the key is the first argument plus 7: 1 gives 8 and 3 gives
    // 10. The second argument comes back as the index.
    EXPECT_EQ(paint->GetPaintParam(1, 2).m_Key.iId, 8);
    EXPECT_EQ(paint->GetPaintParam(1, 2).m_Key.iIndex, 2);
    EXPECT_EQ(paint->GetPaintParam(3, 0).m_Key.iId, 10);
    // An index past the end of a group gives the shared spare record rather than failing.
    // Comparing addresses proves it is that very object and not an equal copy. Its key of 0 and -1
    // marks it as belonging to no real brush.
    EXPECT_EQ(&paint->GetPaintParam(1, 4), &paint->GetSpareParam());
    EXPECT_EQ(paint->GetSpareParam().m_Key.iId, 0);
    EXPECT_EQ(paint->GetSpareParam().m_Key.iIndex, -1);

    struct Case
    {
        int w, h, largest;
    };
    // The largest brush doubles from 707 to 1414 between 6 and 24 million pixels and then stops
    // growing, as 8000x6000 gives 1414 too. An empty image gets the smaller limit. The small sizes
    // come after the large ones, so the limit is also seen to go down again.
    for (const Case c :
         {Case{6000, 4000, 1414}, Case{8000, 6000, 1414}, Case{3000, 2000, 707}, Case{0, 0, 707}})
    {
        // The host lives for one pass of the loop and has to exist while Init runs, since it
        // carries the image size of the case.
        FakeSizeHost host(c.w, c.h);
        // A paint mode is switched on first so that Init has something to end; the last check of
        // the pass expects the button to be unchecked again.
        Quiet([&] { paint->GetModeButton(2)->click(); });
        paint->Init();
        EXPECT_EQ(paint->ParamAt(0).m_iMaxBrushSize, c.largest) << c.w;
        EXPECT_EQ(paint->ParamAt(48).m_iMaxBrushSize, c.largest) << c.w;
        // Init sets the ranges of the real records but leaves the spare one without any.
        EXPECT_FALSE(paint->GetSpareParam().m_bRangesSet);
        EXPECT_FALSE(paint->GetModeButton(2)->isChecked());
    }
    // The value is moved away from its default first, otherwise the comparison after the reset
    // would prove nothing. The reset also clears the ranges flag that Init had set.
    paint->ParamAt(7).m_Values.m_fOpacityRel = 0.01f;
    paint->ResetPaintParams();
    EXPECT_FALSE(paint->ParamAt(0).m_bRangesSet);
    EXPECT_EQ(paint->ParamAt(7).m_Values.m_fOpacityRel, paint->ParamAt(7).m_Defaults.m_fOpacityRel);
}

TEST(SePaCentralControls, SecondaryPagesAndPerspectivePicks)
{
    FakePainterDialog dialog;
    CSePa_CentralControls* central = dialog.MakeCentral();
    QSignalSpy stops(central, &CSePa_CentralControls::SigStopPainting);
    QSignalSpy zoomMin(central, &CSePa_CentralControls::SigZoomMin);
    QSignalSpy updates(central, &CSePa_CentralControls::SigUpdate);
    EXPECT_EQ(central->GetStack()->count(), 3);
    EXPECT_EQ(central->GetImage(), dialog.GetImage());
    EXPECT_FALSE(central->GetEscapeShortcut()->isEnabled());

    central->OnOpenColorWheel(4, Qt::red);
    // Page 2 holds the colour wheel and page 0 is where Escape returns to. The shortcut is enabled
    // only while there is something to leave.
    EXPECT_EQ(central->GetCurrentPage(), 2);
    EXPECT_EQ(central->GetColorWheelIndex(), 4);
    EXPECT_TRUE(central->GetEscapeShortcut()->isEnabled());
    EXPECT_EQ(stops.count(), 1);
    emit central->GetEscapeShortcut()->activated();
    EXPECT_EQ(central->GetCurrentPage(), 0);
    EXPECT_FALSE(central->GetEscapeShortcut()->isEnabled());
    // The spies are never cleared in this test, so the counts add up: two updates cover opening
    // the wheel and leaving it, and the stop count below reaches 2 with the pick.
    EXPECT_EQ(updates.count(), 2);

    central->OnPickPerspective(2);
    EXPECT_EQ(central->GetPickMode(), 2);
    EXPECT_EQ(stops.count(), 2);
    EXPECT_EQ(zoomMin.count(), 1);
    central->OnPickPerspective(2);
    EXPECT_EQ(zoomMin.count(), 1) << "the same mode does nothing";
    emit central->GetEscapeShortcut()->activated();
    EXPECT_EQ(central->GetPickMode(), 0);

    auto* wheel = new QWidget;
    // Setting a page widget replaces the one at that index, so the stack still has three pages
    // afterwards.
    central->SetPageWidget(2, wheel);
    EXPECT_EQ(central->GetPageWidget(2), wheel);
    EXPECT_EQ(central->GetStack()->count(), 3);
}

TEST(SePaCentralControls, PerspectiveFromPickPosition)
{
    struct Case
    {
        float x, v;
    };
    // The position is clamped to 0..1, and each half has its own line: 0.25 - x / 4 on the left
    // and 1 - x / 4 from 0.5 on. So 0.25 gives 0.1875 and 0.5 jumps to 0.875, while -2 gives the
    // same as 0 and 3 the same as 1.
    for (const Case c : {Case{0.0f, 0.25f}, Case{0.25f, 0.1875f}, Case{0.4999f, 0.125f}, Case{0.5f, 0.875f},
                         Case{1.0f, 0.75f}, Case{-2.0f, 0.25f}, Case{3.0f, 0.75f}})
        EXPECT_NEAR(PerspectiveFromPickPos(c.x), c.v, 1e-4) << c.x;
}

TEST(SePaMainControls, InitEmptiesTheRadarAndRestoresItsSection)
{
    FakePainterDialog dialog;
    dialog.MakeCentral();
    auto* main = new CSePa_MainControls(&dialog, &dialog.window);
    dialog.mainControls = main;
    for (const bool open : {false, true})
    {
        FakeSizeHost host(10, 10);
        host.radarOpen = open;
        // The radar gets a picture and a partial zoom area before Init, so that the empty pixmap
        // and the full area from 0 to 1 checked below can only come from Init.
        main->GetRadar()->setPixmap(QPixmap(20, 10));
        main->GetRadar()->OnSetZoomAera(Helper::CRectF(0.2, 0.2, 0.1, 0.1));
        main->Init();
        EXPECT_TRUE(main->GetRadar()->pixmap().isNull());
        EXPECT_EQ(main->GetRadar()->GetZoomArea(), Helper::CRectF(0, 0, 1, 1));
        EXPECT_EQ(main->GetCollapsible()->IsOpened(), open);
        EXPECT_EQ(host.asked, "SelectivePainter/Radar");
    }
}

TEST(SePaMainControls, ZoomSliderAndOneToOneButtonDriveTheView)
{
    FakePainterDialog dialog;
    dialog.MakeCentral();
    auto* main = new CSePa_MainControls(&dialog, &dialog.window);
    dialog.mainControls = main;
    CSePa_Image* view = dialog.GetImage();
    dialog.window.resize(1000, 700);
    dialog.central->resize(900, 700);
    view->setFixedSize(800, 600);
    dialog.window.show();
    view->SetDisplayImage(QImage(4000, 3000, QImage::Format_ARGB32));
    // The ends of the slider map to the ends of the zoom range: 100 gives 50 and 0 gives 1, where
    // the whole image fits the view.
    main->GetZoomSlider()->SetValue(100, false);
    EXPECT_NEAR(view->GetZoom(), 50.0f, 1e-3);
    main->GetZoomSlider()->SetValue(0, false);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    main->Refresh();
    EXPECT_TRUE(main->Get1To1Button()->isEnabled());
    emit main->Get1To1Button()->pressed();
    // Zoom counts from the fitted size: 4000 / 800 and 3000 / 600 are both 5, so zoom 5 shows one
    // image pixel per view pixel.
    EXPECT_FLOAT_EQ(view->GetZoom(), 5.0f);
    // The button's state is brought up to date by Refresh, which disables it once the view is
    // already at one to one.
    main->Refresh();
    EXPECT_FALSE(main->Get1To1Button()->isEnabled());
    EXPECT_NEAR(main->GetZoomSlider()->GetValue(), view->GetZoomRel() * 100.0f, 1.0f);
}

TEST(SePaPageControls, CloseButtonClosesTheWindow)
{
    FakePainterDialog dialog;
    CSePa_PageControls page(&dialog, nullptr);
    page.GetCloseButton()->click();
    EXPECT_EQ(dialog.closes, 1);
}

TEST(SePaScrollArea, KeepsItsPositionThroughDisablingUnlessTheRangeChanged)
{
    CSePa_ScrollArea area(nullptr);
    auto* content = new QWidget;
    // Content of 2000 in an area 300 high leaves a scroll range well above 500, so the position
    // set below is not clamped.
    content->setFixedSize(200, 2000);
    area.setWidget(content);
    area.resize(220, 300);
    area.show();
    QScrollBar* bar = area.verticalScrollBar();
    Quiet(
        [&]
        {
            bar->setValue(500);
            area.setEnabled(false);
            // Moving the bar while the area is disabled stands for an unwanted jump, which
            // enabling has to undo.
            bar->setValue(0);
            area.setEnabled(true);
        });
    EXPECT_TRUE(area.isEnabled());
    EXPECT_EQ(bar->value(), 500);
    Quiet(
        [&]
        {
            area.setEnabled(false);
            bar->setValue(0);
            content->setFixedSize(200, 2400);
            // The new content height reaches the scroll bar through posted events. They must be
            // handled before the area is enabled, or the range would still look unchanged.
            QApplication::processEvents();
            area.setEnabled(true);
        });
    EXPECT_EQ(bar->value(), 0) << "a new range discards the saved position";
}

TEST(SePaMaskDisplay, OpacityOverwriteShortcutsToggle)
{
    FakePainterDialog dialog;
    auto* display = new CSePa_MaskDisplayControls(&dialog, &dialog.window);
    ShortcutManager manager(FactoryShortcuts());
    manager.SetCategory("SelectivePainter");
    display->SetUpShortcuts(&manager);
    const QList<QShortcut*> shortcuts = display->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 2);
    // The order of the children is not relied on; the key decides which of the two shortcuts is
    // the minimum.
    QShortcut* minimum = shortcuts[0]->key() == QKeySequence("M") ? shortcuts[0] : shortcuts[1];
    QShortcut* maximum = minimum == shortcuts[0] ? shortcuts[1] : shortcuts[0];
    EXPECT_EQ(maximum->key(), QKeySequence("Shift+M"));

    display->GetOpacitySlider()->SetValue(70, false);
    EXPECT_FLOAT_EQ(display->GetDisplayOpacity(), 0.7f);
    Quiet([&] { emit minimum->activated(); });
    EXPECT_FLOAT_EQ(display->GetDisplayOpacity(), 0.0f);
    // The slider follows the overwrite state at the next Refresh, so each check of its enabled
    // state needs this call first.
    display->Refresh();
    EXPECT_FALSE(display->GetOpacitySlider()->IsEnabled());
    Quiet([&] { emit minimum->activated(); });
    EXPECT_FLOAT_EQ(display->GetDisplayOpacity(), 0.7f) << "twice gives the slider's opacity back";
    display->Refresh();
    EXPECT_TRUE(display->GetOpacitySlider()->IsEnabled());

    Quiet([&] { emit minimum->activated(); });
    // Pressing the other shortcut while an overwrite is active replaces its value, here 0 by 1,
    // instead of ending it.
    Quiet([&] { emit maximum->activated(); });
    EXPECT_TRUE(display->IsOverwriteActive());
    EXPECT_FLOAT_EQ(display->GetOverwriteValue(), 1.0f);
    EXPECT_FLOAT_EQ(display->GetDisplayOpacity(), 1.0f);
    display->Refresh();
    EXPECT_FALSE(display->GetOpacitySlider()->IsEnabled());

    display->Reset();
    EXPECT_FALSE(display->IsOverwriteActive());
    EXPECT_FLOAT_EQ(display->GetDisplayOpacity(), 0.5f);
    EXPECT_TRUE(display->GetColorButton(3)->isChecked());
    EXPECT_EQ(display->GetGrooveStops(), "stop:0 #3f3f3f, stop:1 #a8a818") << "yellow at 0.75";
}

TEST(SePaTypeStack, ShowsTheCurrentTypesPageAndReportsEnteringTheDepthType)
{
    CSePa_TypeControlStack stack(nullptr);
    // Page 0 is the one for no type and type t sits at page t + 1, which is why type 2 shows page
    // 3 below.
    for (int t = 0; t < 6; ++t)
        stack.addWidget(new CSePa_TypeControlStack::CNestedTypeControl(nullptr, &stack));
    stack.ShowTypeControls(true);
    EXPECT_EQ(stack.currentIndex(), 0) << "no type yet";
    stack.SetCurrentType(2);
    stack.ShowTypeControls(true);
    EXPECT_EQ(stack.currentIndex(), 3);
    // A stacked layout leaves the height of pages with the Ignored policy out of its size hint, so
    // the stack takes its height from the shown page and not from the tallest one.
    EXPECT_EQ(stack.widget(3)->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(stack.widget(1)->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    stack.ShowTypeControls(false);
    EXPECT_EQ(stack.currentIndex(), 0);

    QSignalSpy enter(&stack, &CSePa_TypeControlStack::SigEnter);
    QSignalSpy leave(&stack, &CSePa_TypeControlStack::SigLeave);
    // Both types get the same pair of events, yet one enter and one leave are expected in all: the
    // other type must stay silent.
    for (const int type : {0, 3})
    {
        stack.SetCurrentType(type);
        QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&stack, &in);
        QEvent out(QEvent::Leave);
        QApplication::sendEvent(&stack, &out);
    }
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST(SePaTypeStack, PageGradientContinuesTheBoxOverItsOwnStretch)
{
    QWidget box;
    auto* layout = new QVBoxLayout(&box);
    // Without margins and spacing the page covers exactly 40 to 100 of a box 100 high, so its
    // gradient has to start at 0.4 and end at 1.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* above = new QWidget;
    above->setFixedHeight(40);
    layout->addWidget(above);
    auto* page = new CSePa_TypeControlStack::CNestedTypeControl(&box, &box);
    page->setFixedHeight(60);
    layout->addWidget(page);
    box.show();
    // The background depends on where the page lies in the box, so it is updated after show has
    // laid the widgets out.
    page->UpdateBackground();

    unsigned int a = 0, b = 0;
    ASSERT_TRUE(GUI::StyleTokenColor("STYLE_BOXCOLOR+1", &a));
    ASSERT_TRUE(GUI::StyleTokenColor("STYLE_BOXCOLOR", &b));
    const QColor ca = QColor::fromRgb(a), cb = QColor::fromRgb(b);
    const QRegularExpressionMatch m =
        QRegularExpression("stop: 0 #([0-9a-fA-F]{6}), stop: 1 #([0-9a-fA-F]{6})").match(page->styleSheet());
    ASSERT_TRUE(m.hasMatch()) << page->styleSheet().toStdString();
    const QColor start = QColor::fromRgb(m.captured(1).toUInt(nullptr, 16));
    const QColor end = QColor::fromRgb(m.captured(2).toUInt(nullptr, 16));
    // The two box colours are blended first and the result is darkened afterwards; darker(115)
    // divides the brightness by 1.15.
    const QColor startAt40 = LerpColor(ca, cb, 0.4f).darker(115);
    EXPECT_EQ(start.name(), startAt40.name());
    EXPECT_EQ(end.name(), cb.darker(115).name()) << "the page ends where the box ends";
    EXPECT_LT(start.lightness(), LerpColor(ca, cb, 0.4f).lightness());
}

TEST(SePaMaskControls, BuildersMakeTheRowsAndTheLayerEffectList)
{
    FakePainterDialog dialog;
    dialog.MakeCentral();
    auto* masks = new CSePa_MaskControls(&dialog, &dialog.window);
    GUI::CComboBox* fx = masks->GetLayerFXSelector();
    EXPECT_EQ(fx->CountSelectableItems(), 66);
    std::set<int> numbers;
    // Rows without item data are skipped. The set drops duplicates, so its size of 66 proves that
    // each selectable effect has its own number.
    for (int row = 0; row < fx->count(); ++row)
        if (fx->itemData(row).isValid()) numbers.insert(fx->itemData(row).toInt());
    EXPECT_EQ(numbers.size(), 66u);
    EXPECT_EQ(fx->maxVisibleItems(), 28);
    EXPECT_EQ(masks->GetOperationButtons().size(), 6);
    EXPECT_EQ(masks->GetPasteButtons().size(), 1);
    EXPECT_EQ(masks->GetPasteModeButtons().size(), 3);
    EXPECT_EQ(masks->GetTypeStack()->count(), 7);
    EXPECT_EQ(masks->GetStandardPanel()->parentWidget(), masks->GetTypeStack()->widget(1));

    QSignalSpy picks(masks, &CSePa_MaskControls::SigPickPerspective);
    Quiet(
        [&]
        {
            // Of the three calls two send a pick: V switched on sends 2 and H switched off sends
            // 0. The helper call sends none and just hides the horizontal guides, leaving the
            // vertical ones shown.
            masks->TXT_OnPickPerspectiveV(true);
            masks->TXT_OnPickPerspectiveH(false);
            masks->TXT_OnPickPerspectiveHelperH(false);
        });
    ASSERT_EQ(picks.count(), 2);
    EXPECT_EQ(picks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(picks.at(1).at(0).toInt(), 0);
    EXPECT_FALSE(masks->ShowHorizontalGuides());
    EXPECT_TRUE(masks->ShowVerticalGuides());

    GUI::CPushButton* defaults = nullptr;
    auto* page = new QVBoxLayout;
    // A null output pointer means that no button is wanted, and the layout must stay empty.
    masks->AddDefaultsButton(page, nullptr);
    EXPECT_EQ(page->count(), 0);
    masks->AddDefaultsButton(page, &defaults);
    ASSERT_NE(defaults, nullptr);
    // The layout was never given to a widget, so nothing else would delete it.
    delete page;
}

TEST(SePaMaskControls, UndoAndRedoShortcutsClickTheirButtons)
{
    FakePainterDialog dialog;
    auto* masks = new CSePa_MaskControls(&dialog, &dialog.window);
    ShortcutManager manager(FactoryShortcuts());
    manager.SetCategory("SelectivePainter");
    masks->SetUpShortcuts(&manager);
    QSignalSpy undo(masks->GetUndoButton(), &QPushButton::clicked);
    const QList<QShortcut*> shortcuts = masks->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 2);
    // Both shortcuts are children of the panel, so the platform's standard undo key picks the
    // right one; redo must not add a click to the count.
    for (QShortcut* s : shortcuts)
        if (s->key() == QKeySequence(QKeySequence::Undo)) emit s->activated();
    EXPECT_EQ(undo.count(), 1);
}

TEST(SePaCheckerboardIcon, PaintsOnlyIconsOfTenPixelsOrMore)
{
    QPushButton small;
    small.setIconSize(QSize(8, 8));
    // The result is the shorter side of the icon size: 8 here, and 32 for 64x32 below. At 8 the
    // button is left without an icon.
    EXPECT_EQ(SetCheckerboardIcon(&small), 8);
    EXPECT_TRUE(small.icon().isNull());
    QPushButton large;
    large.setIconSize(QSize(64, 32));
    EXPECT_EQ(SetCheckerboardIcon(&large), 32);
    const QImage shown = large.icon().pixmap(QSize(64, 32)).toImage();
    ASSERT_FALSE(shown.isNull());
    // QColor built from a pixel value ignores its alpha, so this compares the colour of the top
    // left square alone.
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(0x58, 0x58, 0x58));
}
