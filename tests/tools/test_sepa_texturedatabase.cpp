// The painter's texture database page: the overlay buttons inside a thumbnail, the thumbnails'
// sizes and icons, the page's choice, file and fading slots, and the folding database buttons.
#include "sepa_fakedialog.h"
#include "sepa_texturehost.h"

#include "engine/core/workbuffers.h"
#include "gui/modalseam.h"
#include "gui/pushbuttons.h"
#include "support/safety_queries.h"
#include "tools/selectivepainter/colorwheel.h"
#include "tools/selectivepainter/selector.h"
#include "tools/selectivepainter/thumbnail.h"
#include "tools/selectivepainter/thumbnailbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Builds the event by hand and delivers it before returning, so a test can check the result on the
// next line without an event loop. As in Qt, a release names the left button but no longer lists
// it as held, and a move names no button.
void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A leave event of its own, independent of where the real mouse pointer stands.
void SendLeave(QWidget& widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

void SendEnter(QWidget& widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget.mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(&widget, &event);
}

QPoint Centre(const QRect& r)
{
    // QRect's right() and bottom() are the last pixels inside, so the mean of the edges stays
    // inside as well. For a 24-pixel button at 10 it is (10 + 33) / 2 = 21.
    return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}

// A shown thumbnail with an icon of the given side whose overlay set is open (buttons painted once,
// so they are enabled).
struct OpenThumbnail
{
    // The widget is 10 pixels larger than the icon on either axis, so an icon of 90 needs a
    // thumbnail of 100. The order matters: grab() paints at once, without waiting for the event
    // loop, and opening the set before that would leave the buttons disabled.
    explicit OpenThumbnail(int icon, bool used = false) : thumbnail(805, nullptr)
    {
        thumbnail.SetTexture(SSePa_ThumbnailContent(805, false, used));
        thumbnail.SetThumbnailSize(QSize(icon + 10, icon + 10));
        thumbnail.show();
        thumbnail.grab();
        thumbnail.OnOpenPresssed();
    }
    CSePa_ThumbnailButton* Button(int i) const { return thumbnail.OverlayButton(i); }
    CSePa_TextureThumbnail thumbnail;
};

// Small colour textures in the user slots (freed afterwards), so the thumbnails get icons.
class UserSlotTextures
{
public:
    // The slots belong to a table outside any widget, so a texture left there would be seen by
    // later tests. Declare this object before the page that shows the textures, so that it is
    // destroyed after it.
    explicit UserSlotTextures(std::initializer_list<int> places) : m_slots(places)
    {
        for (int slot : m_slots)
        {
            // The buffer comes from malloc and is not freed here; the slot is released later
            // through MP_UI_FreeTexture. The three bytes per pixel are all 90, which gives one
            // even colour that LayoutAndRefresh depends on.
            auto* pixels = static_cast<std::uint8_t*>(std::malloc(8 * 8 * 3));
            std::memset(pixels, 90, 8 * 8 * 3);
            MP_UI_SetTexture(slot, 8, 8, pixels, 3);
            MP_UI_SetTextureTag(slot, 1);
        }
    }
    ~UserSlotTextures()
    {
        for (int slot : m_slots)
            MP_UI_FreeTexture(slot);
    }

private:
    std::vector<int> m_slots;
};
} // namespace

TEST(SePaThumbnailButton, SizeFromTheIcon)
{
    struct Case
    {
        int icon, side, margin;
    };
    // Among these sizes the button never gets smaller than 10 or larger than 24 pixels, and only
    // the largest has a margin around its picture: 24 - 2 * 2 leaves 20.
    for (const Case c : {Case{48, 16, 0}, Case{90, 24, 2}, Case{20, 10, 0}, Case{33, 10, 0}})
    {
        OpenThumbnail open(c.icon);
        const CSePa_ThumbnailButton* b = open.Button(CSePa_TextureThumbnail::eDelete);
        EXPECT_EQ(b->GetRect().size(), QSize(c.side, c.side)) << c.icon;
        EXPECT_EQ(b->GetIconMargin(), c.margin) << c.icon;
        EXPECT_EQ(b->GetIconRect().size(), QSize(c.side - 2 * c.margin, c.side - 2 * c.margin)) << c.icon;
        // Positions count from the widget's corner, not the icon's. With an icon of 90 the button
        // covers 66 to 89 in a widget of 100, leaving 10 pixels to the edge, the same inset as the
        // load button has at the top left.
        EXPECT_EQ(b->GetRect().topLeft(), QPoint(c.icon - c.side, c.icon - c.side)) << "bottom right corner";
        EXPECT_EQ(open.Button(CSePa_TextureThumbnail::eLoad)->GetRect().topLeft(), QPoint(10, 10));
    }
}

// An overlay button is an area inside the thumbnail and not a widget, so the thumbnail has to
// decide who gets the mouse. The decision depends on the hover state, which mouse moves set; a
// press alone does not make a button hovered.
TEST(SePaThumbnailButton, PressReleaseAndHover)
{
    OpenThumbnail open(90);
    CSePa_TextureThumbnail& t = open.thumbnail;
    CSePa_ThumbnailButton* load = open.Button(CSePa_TextureThumbnail::eLoad);
    ASSERT_TRUE(load->IsShown());
    ASSERT_TRUE(load->IsEnabled());
    QSignalSpy loads(&t, &CSePa_TextureThumbnail::SigLoad);
    QSignalSpy released(&t, &QPushButton::released);
    const QPoint inside = Centre(load->GetRect());

    // Shown but not hovered: the press belongs to the thumbnail.
    SendMouse(t, QEvent::MouseButtonPress, inside);
    EXPECT_TRUE(t.isDown());
    EXPECT_EQ(load->GetState(), CSePa_ThumbnailButton::eNormal);
    // The press went to the thumbnail, so the release does too, although the pointer is over the
    // load button.
    SendMouse(t, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(released.count(), 1);

    // The outermost pixel does not count.
    SendMouse(t, QEvent::MouseMove, load->GetRect().topLeft());
    // The button covers 10 to 33, so the pixel (10, 10) belongs to its rectangle but does not
    // hover it, while (11, 11) does.
    EXPECT_EQ(load->GetState(), CSePa_ThumbnailButton::eNormal);
    SendMouse(t, QEvent::MouseMove, load->GetRect().topLeft() + QPoint(1, 1));
    EXPECT_EQ(load->GetState(), CSePa_ThumbnailButton::eHovered);

    // Press, move out, release: nothing, and the button is normal again.
    SendMouse(t, QEvent::MouseButtonPress, inside);
    EXPECT_EQ(load->GetState(), CSePa_ThumbnailButton::ePressed);
    EXPECT_FALSE(t.isDown()) << "a press on a hovered overlay button is not the thumbnail's";
    SendMouse(t, QEvent::MouseMove, QPoint(60, 60));
    SendMouse(t, QEvent::MouseButtonRelease, QPoint(60, 60));
    EXPECT_EQ(loads.count(), 0);
    EXPECT_EQ(load->GetState(), CSePa_ThumbnailButton::eNormal);
    // Still 1 from the first click: the thumbnail was not pressed this time, so the release must
    // not count as its own.
    EXPECT_EQ(released.count(), 1);

    // A full click inside fires once.
    SendMouse(t, QEvent::MouseMove, inside);
    SendMouse(t, QEvent::MouseButtonPress, inside);
    SendMouse(t, QEvent::MouseButtonRelease, inside);
    EXPECT_EQ(loads.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

TEST(SePaThumbnailButton, OverlaySetOpensClosesAndLeaves)
{
    OpenThumbnail open(90, false);
    CSePa_TextureThumbnail& t = open.thumbnail;
    EXPECT_FALSE(open.Button(CSePa_TextureThumbnail::eOpen)->IsShown());
    EXPECT_TRUE(open.Button(CSePa_TextureThumbnail::eCloseSet)->IsTimerActive()) << "delayed";
    EXPECT_FALSE(open.Button(CSePa_TextureThumbnail::eDelete)->IsEnabled()) << "an empty slot has no delete";
    // Calls the timer's slot directly instead of waiting for the delay.
    open.Button(CSePa_TextureThumbnail::eCloseSet)->OnShowTimer();
    EXPECT_TRUE(open.Button(CSePa_TextureThumbnail::eCloseSet)->IsShown());

    SendLeave(t);
    EXPECT_TRUE(open.Button(CSePa_TextureThumbnail::eLoad)->IsShown()) << "an open set stays on leaving";
    t.OnClosePresssed();
    // Starts after the opener, which is left out because closing the set has just started its
    // timer, as the next check shows.
    for (int i = CSePa_TextureThumbnail::eCloseSet; i < CSePa_TextureThumbnail::eOverlays; ++i)
        EXPECT_FALSE(t.OverlayButton(i)->IsShown()) << i;
    EXPECT_TRUE(open.Button(CSePa_TextureThumbnail::eOpen)->IsTimerActive());
    SendLeave(t);
    EXPECT_FALSE(open.Button(CSePa_TextureThumbnail::eOpen)->IsTimerActive()) << "leaving a closed set";

    SendMouse(t, QEvent::MouseMove, QPoint(50, 50));
    EXPECT_TRUE(open.Button(CSePa_TextureThumbnail::eOpen)->IsTimerActive())
        << "moving over shows the opener";

    OpenThumbnail used(90, true);
    EXPECT_TRUE(used.Button(CSePa_TextureThumbnail::eDelete)->IsEnabled());
    EXPECT_TRUE(used.Button(CSePa_TextureThumbnail::eDelete)->IsShown());
    // Unlike a leave event, this also folds up an open set. A timer left running would bring a
    // button back later, so both the buttons and their timers are checked.
    used.thumbnail.SetOverlayShown(false);
    for (int i = 0; i < CSePa_TextureThumbnail::eOverlays; ++i)
        EXPECT_FALSE(used.Button(i)->IsShown() || used.Button(i)->IsTimerActive()) << i;
}

TEST(SePaSelector, ChoosingClosingAndSaving)
{
    FakeTextureHost host;
    CSePa_Selector selector;
    ASSERT_EQ(selector.GetRows(), 8);
    // The 8 x 8 thumbnails stand for the slots 800 to 863. The page's own slots take the place in
    // the grid, while signals and host calls carry the slot number, so 5 goes out as 805.
    ASSERT_EQ(selector.Thumbnail(63)->GetSlot(), 863);
    QSignalSpy chosen(&selector, &CSePa_Selector::SigTextureSelect);
    QSignalSpy closed(&selector, &CSePa_Selector::SigClose);

    selector.OnTextureSelect(5);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 805);
    // 64 is one past the last thumbnail. Nothing is chosen, but the page closes all the same,
    // which makes the second close signal.
    selector.OnTextureSelect(64);
    EXPECT_EQ(chosen.count(), 1) << "no thumbnail, no choice";
    EXPECT_EQ(closed.count(), 2);

    selector.OnClose();
    EXPECT_EQ(chosen.count(), 1) << "nothing chosen before";
    selector.SetSelectedSlot(812);
    // Sends the choice again with the slot that is set, so a listener gets a texture even if the
    // user only closed the page. Without a slot, as above, it closes silently.
    selector.OnClose();
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toInt(), 812) << "closing re-sends the current slot";
    EXPECT_EQ(closed.count(), 4);

    selector.OnTextureSave(3);
    selector.OnTextureSave(-1);
    // Place 3 reaches the host as slot 803; place -1 is turned away before the host is asked.
    EXPECT_EQ(host.calls, QStringList{"saveImage '' 803"});

    // A click on a thumbnail chooses it.
    selector.Thumbnail(9)->click();
    EXPECT_EQ(chosen.at(chosen.count() - 1).at(0).toInt(), 809);
}

TEST(SePaSelector, CornersAndUsedSlotsNeverFade)
{
    FakeTextureHost host;
    host.used = {805};
    CSePa_Selector selector;
    // Entering starts the timer, but timers fire from the event loop, which does not run here. The
    // steps are made by calling the slot, so their number is exact.
    selector.OnEnterCreateSetButton();
    EXPECT_TRUE(selector.DimTimer().isActive());
    std::vector<float> levels;
    for (int step = 0; step < 7; ++step)
    {
        selector.OnDimTimeot();
        levels.push_back(selector.GetDimLevel());
    }
    // The level falls by 0.2 a step and is held at 0.1, where it stays for the last two steps. On
    // the way back it rises by 0.2 from there and is held at 1, so 0.9 is followed by 1.0.
    const std::vector<float> down = {0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.1f, 0.1f};
    for (std::size_t i = 0; i < down.size(); ++i)
        EXPECT_NEAR(levels[i], down[i], 1e-5) << i;
    for (int i = 0; i < 64; ++i)
    {
        // 0, 7, 56 and 63 are the corners of the 8 x 8 grid; 5 is the slot 805, which the host
        // reports as used.
        const bool full = i == 0 || i == 5 || i == 7 || i == 56 || i == 63;
        EXPECT_NEAR(selector.Thumbnail(i)->GetOpacity(), full ? 1.0f : 0.1f, 1e-5) << i;
    }
    selector.OnLeaveCreateSetButton();
    levels.clear();
    for (int step = 0; step < 5; ++step)
    {
        selector.OnDimTimeot();
        levels.push_back(selector.GetDimLevel());
    }
    const std::vector<float> up = {0.3f, 0.5f, 0.7f, 0.9f, 1.0f};
    for (std::size_t i = 0; i < up.size(); ++i)
        EXPECT_NEAR(levels[i], up[i], 1e-5) << i;

    // The page has to be visible first, since hiding a widget that was never shown sends no hide
    // event and the timer would go on.
    selector.show();
    selector.OnEnterCreateSetButton();
    selector.hide();
    EXPECT_FALSE(selector.DimTimer().isActive()) << "hiding the page stops the fade";
}

TEST(SePaTextureDatabaseControls, SetButtonsFoldUpLate)
{
    FakeTextureHost host;
    CSePa_Selector selector;
    selector.resize(600, 600);
    selector.show();
    CSePa_TextureDatabaseControls* controls = selector.DatabaseControls();
    EXPECT_EQ(controls->HideTimer().interval(), 500);
    // While the set buttons are unfolded, the button that opened them is disabled; folding up
    // enables it again.
    controls->DatabaseButton()->click();
    EXPECT_TRUE(controls->SetControlsShown());
    EXPECT_FALSE(controls->DatabaseButton()->isEnabled());

    SendLeave(*controls);
    EXPECT_TRUE(controls->HideTimer().isActive());
    SendEnter(*controls);
    EXPECT_FALSE(controls->HideTimer().isActive()) << "back within the delay";
    EXPECT_TRUE(controls->SetControlsShown());

    SendLeave(*controls);
    // Runs the event loop until the 500 ms timer has fired. The 10 seconds are only an upper limit
    // for slow machines, as the wait ends with the condition.
    QTRY_VERIFY_WITH_TIMEOUT(!controls->SetControlsShown(), 10000);
    EXPECT_TRUE(controls->DatabaseButton()->isEnabled());
}

TEST(SePaSelector, LayoutAndRefresh)
{
    // Destruction runs in reverse order: the page goes first, then the textures it shows, then the
    // host it asks.
    FakeTextureHost host;
    host.used = {805};
    UserSlotTextures textures({800, 805});
    CSePa_Selector selector;
    selector.resize(600, 600);
    selector.SetSelectedSlot(800);
    selector.show();
    // min(600 / 8, (600 - 68) / 8) = 66 per cell.
    EXPECT_EQ(selector.Thumbnail(0)->size(), QSize(61, 61));
    EXPECT_EQ(selector.Thumbnail(63)->iconSize(), QSize(51, 51));

    const CSePa_TextureThumbnail* used = selector.Thumbnail(5);
    EXPECT_TRUE(used->GetContent().bUserTexture);
    EXPECT_FALSE(used->GetContent().bMarked);
    EXPECT_TRUE(used->styleSheet().contains("border-color")) << "used slots are framed";
    EXPECT_TRUE(selector.Thumbnail(0)->GetContent().bMarked) << "the current choice";
    // Slot 800 has pixels but is not in the host's list. Having a texture to draw and being a
    // user's texture are separate facts, and the frame and the delete button follow the second.
    EXPECT_FALSE(selector.Thumbnail(0)->GetContent().bUserTexture);
    EXPECT_TRUE(selector.Thumbnail(1)->styleSheet().isEmpty());
    EXPECT_TRUE(selector.HasAnyTexture());

    // The marked texture's icon carries the frame; the other drawn one does not.
    const QImage marked = selector.Thumbnail(0)->icon().pixmap(QSize(51, 51)).toImage();
    const QImage plain = used->icon().pixmap(QSize(51, 51)).toImage();
    ASSERT_EQ(marked.size(), QSize(51, 51));
    EXPECT_EQ(marked.pixelColor(2, 2), QColor(46, 46, 46));
    // The texture has a single colour, so a pixel near the corner equals the centre unless a frame
    // was drawn over it. In the marked icon the same place shows the frame's dark grey.
    EXPECT_EQ(plain.pixelColor(2, 2), plain.pixelColor(25, 25));

    // The delete button is there only for the used slot.
    selector.Thumbnail(5)->grab();
    selector.Thumbnail(6)->grab();
    EXPECT_TRUE(selector.Thumbnail(5)->OverlayButton(CSePa_TextureThumbnail::eDelete)->IsEnabled());
    EXPECT_FALSE(selector.Thumbnail(6)->OverlayButton(CSePa_TextureThumbnail::eDelete)->IsEnabled());
}

TEST(SePaSelector, FileOperationsThroughTheWindow)
{
    TestSupport::SafetyQueries queries(true);
    FakeTextureHost host;
    CSePa_Selector selector;
    selector.Refresh();
    int asked = 0;
    // Stands in for running a message box, which would block the test. It counts the question,
    // presses the button labelled "Ja" and returns the box's result, so the questions are answered
    // with yes and need the German text.
    GUI::ScopedModalHook hook(
        [&](QDialog& box)
        {
            ++asked;
            for (auto* button : box.findChildren<QAbstractButton*>())
                if (button->text() == QStringLiteral("Ja")) button->click();
            return box.result();
        });

    // Without user textures nothing can be saved, reset or created, and loading asks nothing.
    CSePa_TextureDatabaseControls* controls = selector.DatabaseControls();
    controls->OnShowSetControls();
    EXPECT_TRUE(controls->LoadButton()->isEnabled());
    EXPECT_FALSE(controls->SaveButton()->isEnabled());
    EXPECT_FALSE(controls->ResetButton()->isEnabled());
    EXPECT_FALSE(controls->CreateButton()->isEnabled());
    selector.OnLoadSet();
    // With no user texture present there is nothing to overwrite, so the file dialog comes up
    // without a question before it.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(host.calls, QStringList{"openDatabase"}) << "cancelled file dialog";

    // A failed picture load keeps the grid.
    host.calls.clear();
    host.openAnswer = "/pictures/a.png";
    host.createResult = -1;
    selector.OnTextureLoad(5);
    // The failure ends the operation after the create call: there is no reload, and the thumbnail
    // stays unused. With result 0 the same call marks it and enables the save and create buttons.
    EXPECT_EQ(host.calls, QStringList({"open", "create /pictures/a.png 805"}));
    EXPECT_FALSE(selector.Thumbnail(5)->GetContent().bUserTexture);
    host.createResult = 0;
    selector.OnTextureLoad(5);
    EXPECT_TRUE(selector.Thumbnail(5)->GetContent().bUserTexture);
    EXPECT_TRUE(controls->SaveButton()->isEnabled());
    EXPECT_TRUE(controls->CreateButton()->isEnabled());

    // Deleting asks nothing and goes through the window.
    host.calls.clear();
    selector.OnTextureDelete(5);
    EXPECT_EQ(host.calls, QStringList({"delete 805", "reload"}));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(selector.Thumbnail(5)->GetContent().bUserTexture);

    // Loading a set over present textures asks first; a failed load keeps the grid.
    host.used = {807};
    selector.Refresh();
    // An open overlay set serves as a marker: it survives the failed load and is folded up by the
    // successful one, which tells whether the grid was touched.
    selector.Thumbnail(3)->OnOpenPresssed();
    host.calls.clear();
    host.databaseAnswer = "/sets/a.tdb";
    host.loadResult = -1;
    selector.OnLoadSet();
    // The question comes before the file dialog's result is used, and answering yes lets the load
    // go on even though it then fails.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.calls, QStringList({"openDatabase", "loadDatabase /sets/a.tdb"}));
    EXPECT_TRUE(selector.Thumbnail(3)->OverlayButton(CSePa_TextureThumbnail::eLoad)->IsShown());
    host.loadResult = 0;
    selector.OnLoadSet();
    EXPECT_FALSE(selector.Thumbnail(3)->OverlayButton(CSePa_TextureThumbnail::eLoad)->IsShown())
        << "a loaded set folds up every overlay";

    host.calls.clear();
    selector.OnResetSet();
    selector.OnCreateSet();
    selector.OnSaveSet();
    // Clearing and generating are both followed by a reload, saving is not, as it leaves the
    // textures as they are.
    EXPECT_EQ(host.calls, QStringList({"deleteAll", "reload", "generate", "reload", "saveDatabaseName",
                                       "saveDatabase /sets/a.tdb"}));
}

TEST(SePaCentralControls, OpenTheTexturePageAndTheColourWheel)
{
    FakeTextureHost host;
    host.used = {812};
    FakePainterDialog dialog;
    CSePa_CentralControls* central = dialog.MakeCentral();
    CSePa_Selector* selector = central->GetSelector();
    CSePa_ColorWheel* wheel = central->GetColorWheel();
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(wheel, nullptr);
    QSignalSpy stops(central, &CSePa_CentralControls::SigStopPainting);
    QSignalSpy updates(central, &CSePa_CentralControls::SigUpdate);

    // Opening the page passes the current slot on, marks it and enables the Escape shortcut.
    // Painting is stopped as well, so a stroke does not go on behind the page.
    central->OnOpenSelector(812);
    EXPECT_EQ(central->GetCurrentPage(), CSePa_CentralControls::ePageSelector);
    EXPECT_EQ(selector->GetSelectedSlot(), 812);
    EXPECT_TRUE(selector->Thumbnail(12)->GetContent().bMarked) << "refreshed with the current slot";
    EXPECT_TRUE(central->GetEscapeShortcut()->isEnabled());
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(updates.count(), 1);
    // The choice reaches the central area through the page's close signal, which brings the image
    // back.
    selector->OnTextureSelect(3);
    EXPECT_EQ(central->GetCurrentPage(), CSePa_CentralControls::ePageImage) << "a choice closes the page";

    central->OnOpenColorWheel(5, QColor(10, 200, 30));
    EXPECT_EQ(central->GetCurrentPage(), CSePa_CentralControls::ePageColorWheel);
    // The id travels with the colour, so the wheel knows which control the colour belongs to.
    EXPECT_EQ(wheel->GetId(), 5);
    EXPECT_EQ(wheel->GetColor(), QColor(10, 200, 30));
    wheel->CloseButton()->click();
    EXPECT_EQ(central->GetCurrentPage(), CSePa_CentralControls::ePageImage);

    selector->Thumbnail(4)->OnOpenPresssed();
    central->OnResetSelector();
    EXPECT_FALSE(selector->Thumbnail(4)->OverlayButton(CSePa_TextureThumbnail::eLoad)->IsShown());
}
