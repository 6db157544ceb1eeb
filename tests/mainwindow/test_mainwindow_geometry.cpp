/*
 * Tests the geometry painter window, first on its own and then from the main window's effect page.
 * A fake host supplies screen size and picture, a real position picker behind an adapter stores
 * the shapes as slots of eight floats, and a modal hook acts on the window while it runs. Edits
 * travel from a button, mouse or key through the painter into the picker, whose signal is counted.
 * The last test follows them on into the recalculated picture. The host must be registered before
 * a painter is built.
 */
#include "mainwindow/geometrypickersets.h"
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrpositionpicker.h"
#include "docks/hdrpostprocessingdock.h"
#include "engine/core/engine.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/pushbuttons.h"
#include "looks/lookrunner.h"
#include "looks/postprocessing.h"
#include "open_photo.h"
#include "services/programsettings.h"
#include "support/only_dialog.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"
#include "tools/crop/croptoolshost.h"
#include "tools/geometry/geometrypainter.h"
#include "tools/settings/options_window.h"
#include "tools/settings/shortcutmanager.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// The screen and the main window's displayed picture (300 × 200, mid grey) as the painter sees them.
struct Screen : ICropToolsHost
{
    // Tests that need another screen change this before they construct a painter, because the
    // painter's window size is checked straight after construction.
    QSize size{1920, 1080};
    std::vector<std::uint16_t> picture = std::vector<std::uint16_t>(300 * 200 * 3, 0x8000);
    // The host registers itself globally and its destructor puts null back, so two of these must
    // not overlap in time: the first to go would unregister the other.
    Screen() { SetCropToolsHost(this); }
    ~Screen() override { SetCropToolsHost(nullptr); }
    QSize screenSize() const override { return size; }
    const std::uint16_t* getDisplayedImage(int& width, int& height) const override
    {
        width = 300;
        height = 200;
        return picture.data();
    }
};

// Reads slot n back from the picker. As the tests below use it, value 0 is the kind (0 free, 1
// positive, 2 negative), value 3 the sharpness and value 6 the horizontal centre as a fraction of
// the picture width.
std::array<float, 8> Slot(const HDRPositionPicker& picker, int n)
{
    std::array<float, 8> v{};
    picker.getGeometryValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], n);
    return v;
}

// A complete drag of three steps: press at `from`, one move, release at `to`. The shape follows
// the difference between the two points, so callers may grab it beside its centre.
void Drag(QWidget* canvas, QPoint from, QPoint to)
{
    QTest::mouseMove(canvas, from);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that the event reports the left button as held during the move, while
    // naming no button as the cause of the event.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
}

void Enter(QWidget* window)
{
    // The event goes straight to the window and the real cursor stays where it is. Code that asks
    // for the actual cursor position therefore does not see this entry.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), window->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(window, &enter);
}

// A painter on a real geometry picker behind the main window's adapter, counting finished edits.
class GeometryPainterRun : public ::testing::Test
{
protected:
    GeometryPainterRun()
    {
        // Every slot starts from a zero point, so the tests can rely on an empty picker: the first
        // shape added lands in slot 0.
        for (int i = 0; i < HDRPositionPicker::kPoints; ++i)
            picker.setStoredPoint(0.0f, 0.0f, i);
        picker.refreshPoints(false);
    }

    // Shows the painter modally; `inside` acts while it runs, then "Beenden" ends the run unless
    // `inside` closed the window itself. Boxes the run asks are answered by `answer`.
    bool Run(const std::function<void()>& inside, QMessageBox::ButtonRole answer = QMessageBox::NoRole)
    {
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                // The hook receives every dialog shown during the run. Anything but the painter is
                // taken for a message box, such as the question asked by the reset button, and
                // gets the chosen answer.
                if (&d != &painter) return GUI::ClickMessageBoxButton(d, answer);
                ran = true;
                d.show();
                // Handles the events that showing the window has queued, so `inside` meets a
                // window that is already laid out and displayed.
                QApplication::processEvents();
                inside();
                // A window that `inside` has closed is left alone, so its own way of closing
                // decides the result. An ASSERT that fails in `inside` leaves just that lambda,
                // and the window is still finished here.
                if (d.isVisible()) painter.BottomControls()->FinishButton()->click();
                return d.result();
            });
        return painter.Show(&sets, QStringLiteral("Graustufen"));
    }
    int Used() const { return painter.Canvas()->UsedCount(); }

    // The order of these members matters. The screen is registered before the painter is built
    // and, as members are destroyed in reverse, outlives it; likewise the picker outlives the
    // adapter and the spy that refer to it.
    TestSupport::FreshHome home;
    Screen screen;
    HDRPositionPicker picker{HDRPositionPicker::eGEOMETRY, QStringLiteral("Geometrie"), nullptr, 0};
    CPositionPickerGeometrySets sets{picker};
    CGeometryPainter painter{nullptr};
    // One signal stands for one finished edit. The count runs on over several calls of Run within
    // a test, so later checks compare with a remembered value.
    QSignalSpy edits{&picker, &HDRPositionPicker::valueUpdated};
    bool ran = false;
};
} // namespace

// The window takes four fifths of the screen: 1920 × 1080 gives 1536 × 864 and 640 × 480 gives 512
// × 384. The slider spacing does not shrink in proportion, since a third of the width still keeps
// half the spacing.
TEST(GeometryPainterWindow, SizeAndSliderSpacingFollowTheScreen)
{
    TestSupport::FreshHome home;
    const struct
    {
        QSize screen;
        QSize window;
        int spacing;
    } cases[] = {{{1920, 1080}, {1536, 864}, 40}, {{640, 480}, {512, 384}, 20}};
    for (const auto& c : cases)
    {
        Screen screen;
        screen.size = c.screen;
        CGeometryPainter painter(nullptr);
        EXPECT_EQ(painter.FixedSize(), c.window);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(painter.minimumSize(), c.window);
        EXPECT_EQ(painter.maximumSize(), c.window);
        // Spacer, slider, spacing, slider, spacing, slider, spacer.
        QLayout* row = painter.TopControls()->layout();
        ASSERT_EQ(row->count(), 7);
        // Item 2 is the gap between the first and second slider, as item 0 is the leading spacer
        // and item 1 the first slider.
        EXPECT_EQ(row->itemAt(2)->sizeHint().width(), c.spacing) << c.screen.width();
        EXPECT_EQ(painter.windowTitle(), QStringLiteral("Geometry Painter"));
        EXPECT_EQ(CGeometryPainter::Instance(), &painter);
    }
    // The painters of the loop are gone by now, and each must have withdrawn itself as the
    // instance rather than leave a dangling pointer.
    EXPECT_EQ(CGeometryPainter::Instance(), nullptr);
}

TEST_F(GeometryPainterRun, ButtonsFollowTheShapesAndEachEditIsWrittenOnce)
{
    CGePaBottomControls* row = painter.BottomControls();
    // Reads the states afresh at each call, in the fixed order that the expected vectors below
    // follow. Changing the order here means changing them too.
    const auto enabled = [row]
    {
        return std::vector<bool>{row->ResetButton()->isEnabled(),       row->AddPositiveButton()->isEnabled(),
                                 row->AddNegativeButton()->isEnabled(), row->InvertButton()->isEnabled(),
                                 row->DuplicateButton()->isEnabled(),   row->DeleteButton()->isEnabled(),
                                 row->InvertAllButton()->isEnabled(),   row->NextButton()->isEnabled(),
                                 row->PreviousButton()->isEnabled(),    row->FinishButton()->isEnabled()};
    };
    EXPECT_TRUE(Run(
        [&]
        {
            EXPECT_EQ(painter.Headline()->text(), QStringLiteral("Graustufen"));
            EXPECT_TRUE(painter.Timer()->isActive());
            // Reset, add +, add −, invert, duplicate, delete, invert all, next, previous, finish.
            EXPECT_EQ(enabled(),
                      (std::vector<bool>{false, true, true, false, false, false, false, false, false, true}));
            EXPECT_FALSE(painter.TopControls()->ExponentSlider()->isEnabled());

            row->AddPositiveButton()->click();
            EXPECT_EQ(edits.count(), 1);
            // A new shape starts in the middle of the picture (the two last values are 0.5) with a
            // sharpness of 0.5.
            const std::array<float, 8> first{1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
            EXPECT_EQ(Slot(picker, 0), first);
            // The buttons follow at the next refresh (the main window's, after the look).
            EXPECT_TRUE(painter.RefreshIfVisible());
            // With a single shape, next and previous stay disabled because there is no other shape
            // to select; they come on with the second one.
            EXPECT_EQ(enabled(),
                      (std::vector<bool>{true, true, true, true, true, true, true, false, false, true}));
            EXPECT_TRUE(painter.TopControls()->ExponentSlider()->isEnabled());

            row->AddNegativeButton()->click();
            EXPECT_EQ(edits.count(), 2);
            EXPECT_EQ(Slot(picker, 1)[0], 2.0f);
            EXPECT_EQ(Slot(picker, 0), first) << "the other slots are written unchanged";
            painter.RefreshIfVisible();
            EXPECT_TRUE(row->NextButton()->isEnabled());

            // A slider moves the selected shape's value; the finished move is an edit.
            HDRSlider* sharpness = painter.TopControls()->SharpnessSlider();
            // Setting the slider's value is not the edit by itself. The edit is written by the
            // finished handler called next, which spares the look a recalculation for every step
            // of a slider movement.
            sharpness->setValueRel(0.9f);
            painter.TopControls()->OnSliderControlFinished();
            EXPECT_EQ(edits.count(), 3);
            EXPECT_NEAR(Slot(picker, 1)[3], 0.9f, 0.011f);

            // Two shapes and three edits exist at this point. Filling the remaining 30 of 32 slots
            // brings the edits to 33, which also shows that each click writes exactly once.
            while (painter.Canvas()->HasFreeSlot())
                row->AddPositiveButton()->click();
            EXPECT_EQ(edits.count(), 33);
            painter.RefreshIfVisible();
            EXPECT_FALSE(row->AddPositiveButton()->isEnabled());
            EXPECT_FALSE(row->AddNegativeButton()->isEnabled());
            EXPECT_FALSE(row->DuplicateButton()->isEnabled());
            EXPECT_TRUE(row->DeleteButton()->isEnabled());
            row->DeleteButton()->click();
            painter.RefreshIfVisible();
            EXPECT_EQ(Used(), 31);
            EXPECT_TRUE(row->AddPositiveButton()->isEnabled());
            EXPECT_TRUE(row->DuplicateButton()->isEnabled());
            // Slot 31 is the last one. After the deletion 31 shapes occupy slots 0 to 30, and the
            // freed slot must be written back as kind 0.
            EXPECT_EQ(Slot(picker, 31)[0], 0.0f);
        }));
    // 33 edits plus the deletion. Finishing the window writes nothing further.
    EXPECT_EQ(edits.count(), 34);
    EXPECT_FALSE(painter.Timer()->isActive());
}

TEST_F(GeometryPainterRun, MouseAndKeysMoveTheSelectedShape)
{
    Run(
        [&]
        {
            Enter(&painter);
            painter.BottomControls()->AddPositiveButton()->click();
            painter.RefreshIfVisible();
            CGeometryLabel* canvas = painter.Canvas();
            // The picture must be on the canvas before pixel positions are used, as the shape's
            // centre and the image area below are measured on it.
            ASSERT_FALSE(canvas->pixmap().isNull());
            CGeometry* shape = canvas->Geometry(0);
            const QPoint centre = shape->CenterPx();
            const int before = edits.count();
            // Pressed 2 pixels right of the centre and released 38 pixels left of it, so the shape
            // moves by −40 and 20. If the centre jumped to the cursor, the result would be off by
            // 2.
            Drag(canvas, centre + QPoint(2, 0), centre + QPoint(-38, 20));
            EXPECT_EQ(edits.count(), before + 1);
            EXPECT_EQ(shape->CenterPx(), centre + QPoint(-40, 20));
            const QRect a = canvas->ImageArea();
            // The stored centre divides by the width less one, so the leftmost pixel column is 0
            // and the rightmost is exactly 1.
            EXPECT_NEAR(Slot(picker, 0)[6], float(centre.x() - 40 - a.left()) / float(a.width() - 1), 1e-6f);

            // Keys move by 1, 5 or 10 pixels; a shape held by the mouse stays where it is.
            painter.OnMoveGeometry(9);
            EXPECT_EQ(shape->CenterPx(), centre + QPoint(-30, 20));
            EXPECT_EQ(edits.count(), before + 2);
            shape->SetState(eGS_MOVING);
            painter.OnMoveGeometry(0);
            EXPECT_EQ(shape->CenterPx(), centre + QPoint(-30, 20));
            EXPECT_EQ(edits.count(), before + 2);
            // Puts the state back so that the shape is no longer held when Run finishes the
            // window.
            shape->SetState(eGS_SELECTED);
        });
}

TEST_F(GeometryPainterRun, ShortcutsActOnlyWithTheCursorOverTheWindow)
{
    // Loads the shortcut file from the project's data folder, so the key checks below fail if
    // someone changes a default there.
    ShortcutManager manager(QDir::cleanPath(TestSupport::DataDir() + "/../../data/settings/shortcuts.ini"));
    painter.SetUpShortcuts(manager);
    for (int i = 0; i < 12; ++i)
    {
        ASSERT_NE(painter.MoveShortcut(i), nullptr) << i;
        // All twelve start blocked, since the cursor has not entered yet. Without auto-repeat,
        // holding a key down gives one move and one edit instead of a stream of recalculations.
        EXPECT_TRUE(painter.MoveShortcut(i)->signalsBlocked()) << i;
        EXPECT_FALSE(painter.MoveShortcut(i)->autoRepeat()) << i;
    }
    EXPECT_EQ(painter.MoveShortcut(4)->key(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(painter.MoveShortcut(11)->key(), QKeySequence(Qt::CTRL | Qt::Key_Down));
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(painter.BottomControls()->Shortcut(i), nullptr) << i;
    Run(
        [&]
        {
            // Two shapes are needed: the second is selected after it is added, so a working
            // "previous" visibly changes the selection from 1 to 0.
            painter.BottomControls()->AddPositiveButton()->click();
            painter.BottomControls()->AddPositiveButton()->click();
            QShortcut* previous = painter.BottomControls()->Shortcut(1);
            Enter(&painter);
            EXPECT_FALSE(painter.MoveShortcut(0)->signalsBlocked());
            EXPECT_TRUE(painter.CursorInside());
            // Emitting the signal replaces a real key press and its focus rules. A blocked object
            // drops the emission, which is the mechanism the window relies on when the cursor
            // leaves.
            emit previous->activated();
            EXPECT_EQ(painter.Canvas()->SelectedIndex(), 0);

            // Leaving: only when the cursor really is outside the window.
            QCursor::setPos(painter.geometry().bottomRight() + QPoint(100, 100));
            // The leave handling looks at the real cursor, so the test stops here on a platform
            // where the cursor could not be moved.
            ASSERT_FALSE(painter.geometry().contains(QCursor::pos()));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&painter, &leave);
            EXPECT_FALSE(painter.CursorInside());
            EXPECT_TRUE(previous->signalsBlocked());
            EXPECT_TRUE(painter.MoveShortcut(11)->signalsBlocked());
            emit previous->activated();
            EXPECT_EQ(painter.Canvas()->SelectedIndex(), 0) << "blocked while the cursor is outside";
        });
}

TEST_F(GeometryPainterRun, StrengthMenuOnlyOnTheCheckedOverlayButton)
{
    Run(
        [&]
        {
            CGePaBottomControls* row = painter.BottomControls();
            // Sends the context menu event directly to the button, so the result does not depend
            // on how the platform turns a right click into one.
            const auto rightClick = [](QWidget* b)
            {
                QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), b->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(b, &e);
            };
            EXPECT_TRUE(row->DisplayButton(0)->isChecked());
            // Neither click may open the menu: button 0 is checked but is not the overlay choice,
            // and button 1 is not checked.
            rightClick(row->DisplayButton(0));
            rightClick(row->DisplayButton(1));
            EXPECT_EQ(row->StrengthMenu(), nullptr);

            row->DisplayButton(2)->click();
            EXPECT_EQ(row->DisplayMode(), eDG_ALL);
            EXPECT_EQ(painter.Canvas()->DisplayMode(), eDG_ALL);
            rightClick(row->DisplayButton(2));
            QMenu* menu = row->StrengthMenu();
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->actions().size(), 3);
            EXPECT_FALSE(menu->actions()[0]->isChecked());
            EXPECT_TRUE(menu->actions()[1]->isChecked());
            EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Darstellung normal"));
            // The middle entry is the default strength; choosing the first lowers it to 0.7. The
            // row and the canvas each hold the value, so both are checked.
            menu->actions()[0]->trigger();
            EXPECT_FLOAT_EQ(row->DisplayStrength(), 0.7f);
            EXPECT_FLOAT_EQ(painter.Canvas()->DisplayStrength(), 0.7f);
            menu->close();
            row->DisplayButton(1)->click();
            EXPECT_EQ(row->DisplayMode(), eDG_SINGLE);
        });
    EXPECT_EQ(edits.count(), 0) << "display choices are no edits";
}

TEST_F(GeometryPainterRun, ResetReturnsToThePagesSetsAfterAsking)
{
    // Finishing this run leaves the shape in the picker, which gives the two reset attempts below
    // something to lose.
    Run([&] { painter.BottomControls()->AddPositiveButton()->click(); });
    ASSERT_EQ(Slot(picker, 0)[0], 1.0f);
    const int before = edits.count();
    Run([&] { painter.BottomControls()->ResetButton()->click(); }, QMessageBox::NoRole);
    EXPECT_EQ(Slot(picker, 0)[0], 1.0f) << "answered no";
    EXPECT_EQ(edits.count(), before);
    Run(
        [&]
        {
            EXPECT_EQ(Used(), 1) << "the shapes are reloaded from the picker at each opening";
            painter.BottomControls()->ResetButton()->click();
            EXPECT_EQ(Used(), 0);
        },
        QMessageBox::YesRole);
    EXPECT_EQ(Slot(picker, 0)[0], 0.0f);
    // Clearing the shapes is written as a single edit, however the slots are changed one by one.
    EXPECT_EQ(edits.count(), before + 1);
}

TEST_F(GeometryPainterRun, HowTheWindowClosesDecidesTheResult)
{
    // The finish button and an ordinary close both count as accepted; only CloseControlled makes
    // Show return false. Callers can thus tell a close forced by the program from one chosen by
    // the user.
    EXPECT_TRUE(Run([] {}));
    EXPECT_TRUE(Run([&] { painter.close(); }));
    EXPECT_FALSE(Run([&] { painter.CloseControlled(); }));
    EXPECT_FALSE(painter.RefreshIfVisible());
    ran = false;
    // With no sets to edit, Show refuses at once and the window stays hidden.
    EXPECT_FALSE(painter.Show(nullptr, QStringLiteral("Graustufen")));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(painter.isVisible());
}

namespace
{
// Counts the runs of one effect on the main result (not on a tile's picture) and runs it as the
// engine does.
class CountingRunner : public ILookRunner
{
public:
    // Keeps the pointer to the key without copying the text, so pass a string literal or one that
    // outlives the runner.
    CountingRunner(const char* key, int width) : m_key(key), m_width(width) { SetLookRunner(this); }
    ~CountingRunner() override { SetLookRunner(nullptr); }
    int CalcPixel(const char* key, int width, int height, std::uint16_t* buffer, Params* params, int step,
                  float start, float span, bool upload, bool download) override
    {
        // Counts before forwarding to the base class, which does the real calculation. Both entry
        // points need this, as the look may run an effect in place or from a source into another
        // buffer.
        Count(key, width);
        return ILookRunner::CalcPixel(key, width, height, buffer, params, step, start, span, upload,
                                      download);
    }
    int CalcPixelFrom(const char* key, int width, int height, const std::uint16_t* source,
                      std::uint16_t* destination, Params* params, int step, float start, float span,
                      bool upload, bool download) override
    {
        Count(key, width);
        return ILookRunner::CalcPixelFrom(key, width, height, source, destination, params, step, start, span,
                                          upload, download);
    }
    int runs = 0;

private:
    void Count(const char* key, int width)
    {
        // The width tells the main result from smaller tile pictures that run the same effect. A
        // tile of exactly the main width would be counted as well.
        if (std::strcmp(key, m_key) == 0 && width == m_width) ++runs;
    }
    const char* m_key;
    int m_width;
};
} // namespace

// A photo's look with the greyscale effect: its page's geometry button opens the painter, which
// places a positive shape on the left and a negative one in the middle. Every finished edit
// recalculates the look once, and the effect then shows only inside the positive shape.
// VELORIN_SCREENSHOT names a file for the painter's picture (run under xvfb-run with
// QT_QPA_PLATFORM=xcb).
TEST(MainWindowGeometry, TheDocksGeometryButtonEditsThePagesShapes)
{
    MP_InitEngine("", 2); // the program's start-up fills the tables the greyscale effect reads
    TestSupport::FreshHome home;
    QTemporaryDir dir;
    ProgramSettings::instance()->m_bRealTimeMode = true;
    ProgramSettings::instance()->m_bPreviewMode = true;
    // The factory add-on brings the greyscale effect.
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    // The folder is needed just while the window is constructed. It is a global setting, so it is
    // cleared again before it can affect other tests.
    SetFactoryAddonFolder(QString());
    window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
    QImage photo(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png"));
    if (photo.isNull()) GTEST_SKIP() << "python3-skimage's astronaut photo is missing";
    const QString file = dir.filePath("astronaut.png");
    ASSERT_TRUE(photo.convertToFormat(QImage::Format_RGB888).save(file));
    TestSupport::OpenPhotoThroughDialog(*window, file);
    ASSERT_NE(window->exposureSeries(), nullptr);
    // The look without the effect, which the shapes must leave alone outside the positive one.
    int width = 0, height = 0;
    const std::uint16_t* shown = window->getDisplayedImage(width, height);
    ASSERT_NE(shown, nullptr);
    // A copy is needed because the displayed buffer may be rewritten or replaced once the effect
    // is added; the pointer is fetched anew after the edits for the same reason.
    const std::vector<std::uint16_t> base(shown, shown + std::size_t(width) * height * 3);

    HDRPostProcessingDockWidget* dock = window->postProcessingDock();
    CPostProcessing* look = dock->postProcessing();
    ASSERT_NE(look, nullptr);
    int effect = -1;
    for (int i = 0; i < dock->effectCount() && effect < 0; ++i)
        if (dock->effectDefinition(i).sName == QStringLiteral("Graustufen")) effect = i;
    ASSERT_GE(effect, 0);
    look->Operators().append(dock->effectDefinition(effect));
    dock->setPostProcessing(look);
    const int row = dock->operatorListWidget()->count() - 1;
    dock->operatorListWidget()->setCurrentRow(row);
    // A row in the operator list is not an effect index, so the dock translates it before the page
    // is looked up.
    const SEffectPage& page = dock->effectPage(dock->effectIndexOfStackRow(row));
    ASSERT_FALSE(page.geometryEditButtons.isEmpty());
    ASSERT_NE(page.geometryEditButtons[0], nullptr);
    HDRPositionPicker* picker = page.geometryPickers[0];
    // Created after the effect has been set up, so signals from filling the page do not count as
    // edits.
    QSignalSpy edits(picker, &HDRPositionPicker::valueUpdated);

    CGeometryPainter* painter = window->geometryPainter();
    ASSERT_NE(painter, nullptr);
    CountingRunner runner("MP_calcPixelGreyscale", width);
    bool ran = false;
    int runsWhileOpen = 0;
    {
        GUI::ScopedModalHook run(TestSupport::OnlyDialog(
            painter,
            [&]
            {
                ran = true;
                // Opening the painter may already have calculated the look, so counting restarts
                // here.
                runner.runs = 0;
                Enter(painter);
                CGeometryLabel* canvas = painter->Canvas();
                painter->BottomControls()->AddPositiveButton()->click();
                EXPECT_FALSE(canvas->pixmap().isNull());
                const QRect a = canvas->ImageArea();
                const QPoint centre = canvas->Geometry(0)->CenterPx();
                // Both ends are shifted by one pixel, which cancels out: the centre lands a
                // quarter of the way across the picture.
                Drag(canvas, centre + QPoint(1, 0), QPoint(a.left() + a.width() / 4 + 1, centre.y()));
                painter->BottomControls()->AddNegativeButton()->click();
                painter->BottomControls()->DisplayButton(2)->click();
                // Taken after three edits (add, drag, add) and one display choice, and before the
                // optional screenshot and the finish button could add runs.
                runsWhileOpen = runner.runs;
                if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
                {
                    painter->BottomControls()->PreviousButton()->click();
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents();
                    painter->grab().save(QString::fromLocal8Bit(path));
                }
                painter->BottomControls()->FinishButton()->click();
            }));
        page.geometryEditButtons[0]->click();
    }
    ASSERT_TRUE(ran);
    EXPECT_EQ(edits.count(), 3);
    EXPECT_EQ(runsWhileOpen, 3) << "one recalculation per finished edit";
    EXPECT_EQ(Slot(*picker, 0)[0], 1.0f);
    // The quarter was cut to whole pixels and is stored relative to the width less one, hence the
    // wider tolerance than for the untouched centre at 0.5.
    EXPECT_NEAR(Slot(*picker, 0)[6], 0.25f, 0.01f);
    EXPECT_EQ(Slot(*picker, 1)[0], 2.0f);
    EXPECT_NEAR(Slot(*picker, 1)[6], 0.5f, 1e-6f);
    EXPECT_EQ(Slot(*picker, 2)[0], 0.0f);

    // The look: grey inside the positive shape, the look's colours everywhere else (to a rounding step).
    int shownWidth = 0, shownHeight = 0;
    shown = window->getDisplayedImage(shownWidth, shownHeight);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(QSize(shownWidth, shownHeight), QSize(width, height));
    const std::uint16_t* master = base.data();
    // Turns fractions of the picture into the address of a pixel of three samples. It uses one
    // width for both images, which is why their sizes were compared first.
    const auto at = [&](const std::uint16_t* image, double fx, double fy)
    { return image + 3 * (std::size_t(fy * height) * width + std::size_t(fx * width)); };
    const auto spread = [](const std::uint16_t* p) {
        // Zero for a pure grey and larger the more colourful the pixel is.
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
    };
    int outsideChanged = 0, insideGreyer = 0, insideSampled = 0;
    for (double fy = 0.02; fy < 1.0; fy += 0.04)
        for (double fx = 0.02; fx < 1.0; fx += 0.04)
        {
            // The positive shape is centred at 0.25 and 0.5 and reaches 0.25 each way, so it ends
            // at 0.5 across and at 0.25 and 0.75 down. The limits add a margin of 0.02.
            const bool outside = fx > 0.52 || fy < 0.23 || fy > 0.77;
            // Well inside the shape, away from the soft edge where the effect fades out.
            const bool core = std::hypot((fx - 0.22) / 0.25, (fy - 0.5) / 0.25) < 0.4;
            const std::uint16_t* before = at(master, fx, fy);
            const std::uint16_t* after = at(shown, fx, fy);
            // Outside, the blend at weight 0 may round a sample by one step.
            if (outside)
                for (int c = 0; c < 3; ++c)
                    outsideChanged += std::abs(int(before[c]) - int(after[c])) > 2;
            // A pixel that was nearly grey to begin with cannot show the effect, so only clearly
            // coloured ones are sampled.
            if (core && spread(before) > 4000)
            {
                ++insideSampled;
                insideGreyer += spread(after) < spread(before) / 2;
            }
        }
    EXPECT_EQ(outsideChanged, 0);
    // Without enough samples the comparison below would hold trivially, as 0 equals 0.
    ASSERT_GT(insideSampled, 3);
    EXPECT_EQ(insideGreyer, insideSampled);
}
