// The painter's mask column: type buttons and lists, the refresh from the selected mask, the mask
// operations and removal, and the composite-picture and texture panels.
#include "sepa_fakedialog.h"

#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "gui/pushbuttons.h"
#include "helper/exceptions.h"
#include "support/safety_queries.h"
#include "support/test_support.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/thumbnail.h"
#include "tools/selectivepainter/typecontrolstack.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
using D = CSePa_MaskDescription;
using Param = SSePa_ImageTextureParam;

// The column with the painter's picture store and preview stood in: four pictures at the mask size,
// counted recomputations and flips.
class MaskColumn : public CSePa_MaskControls
{
public:
    using CSePa_MaskControls::CSePa_MaskControls;
    using CSePa_MaskControls::RefreshCompositePanel;
    using CSePa_MaskControls::RefreshTexturePanel;

    // Has to run before GetImage is of use: until then the four entries are null. The Column
    // helper calls it with the size of the masks.
    void MakePictures(const QSize& size)
    {
        for (int i = 0; i < 4; ++i)
        {
            pictures[std::size_t(i)] =
                std::make_unique<CSePa_ImageBuffer>(SSePa_ParamBase(19, i), true, true);
            pictures[std::size_t(i)]->Create(size, Helper::eCP_ON_CREATE);
        }
    }

    int calcs = 0;
    int mirrors = 0;
    int flips = 0;
    bool failFlip = false;
    std::array<std::unique_ptr<CSePa_ImageBuffer>, 4> pictures;

protected:
    void CalcResult() override { ++calcs; }
    CSePa_ImageBuffer* GetImage(int index) override
    {
        // The cast folds two checks into one: a negative index turns into a very large number, so
        // -1 fails the comparison just as 4 does, and both give null.
        return static_cast<unsigned>(index) < 4 ? pictures[std::size_t(index)].get() : nullptr;
    }
    void MirrorImage(int) override { ++mirrors; }
    void FlipImage(int) override
    {
        // Thrown before the counter goes up, so a failed flip leaves the count as it was.
        if (failFlip) throw std::runtime_error("no working buffer");
        ++flips;
    }
};

// A main window that offers one picture file and loads it as a picture of the stated size.
class PictureHost : public ISelectivePainterHost
{
public:
    // Registers itself for as long as it lives. The destructor sets the host to null instead of
    // the one before, so only one such object should exist at a time.
    PictureHost() { SetSelectivePainterHost(this); }
    ~PictureHost() override { SetSelectivePainterHost(nullptr); }
    QString getOpenImageFileName() override { return path; }
    int loadImageToRGB48Buffer(const QString& file, int width, int height, std::uint16_t* buffer,
                               int* pictureWidth, int* pictureHeight, bool) override
    {
        // The request is noted before success or failure is decided. An empty loadedPath therefore
        // means that no load was tried at all, not that one failed.
        asked = QSize(width, height);
        loadedPath = file;
        if (result != 0)
        {
            // A failed load may have written part of the buffer already.
            if (buffer) std::fill(buffer, buffer + 3, std::uint16_t(7));
            // Returns without touching the two size outputs, so the caller cannot pick up
            // dimensions from a load that failed.
            return result;
        }
        std::fill(buffer, buffer + std::size_t(width) * height * 3, sample);
        *pictureWidth = fileSize.width();
        *pictureHeight = fileSize.height();
        return 0;
    }
    QString path;
    QString loadedPath;
    QSize asked;
    // Differs from the sizes the tests ask for, so the picture's original dimensions cannot be
    // confused with those of the buffer it is scaled into.
    QSize fileSize{4000, 3000};
    std::uint16_t sample = 1234;
    int result = 0;
};

// The painter's window with the column, the central panel and masks of the given size; the column's
// and the container's updates run the column's refresh as the window does.
struct Column
{
    // The column is entered in the dialog and connected before the masks are made, so updates
    // raised while they are created already find it. The pictures come last and take the same size
    // as the masks.
    explicit Column(const QSize& size = QSize(64, 32))
    {
        dialog.MakeCentral();
        column = new MaskColumn(&dialog, &dialog.window);
        dialog.maskControls = column;
        // Closes the loop of the window: a choice made in the column goes to the container, and
        // updates from either side come back as UpdateControls with their flags. The lambdas keep
        // the address of this object, so it must not be copied or moved.
        QObject::connect(column, &CSePa_MaskControls::SigSelected, &dialog.masks,
                         &CSePa_MaskContainer::OnSelectMask);
        QObject::connect(column, &CSePa_MaskControls::SigUpdate,
                         [this](quint32 f) { column->UpdateControls(f); });
        QObject::connect(&dialog.masks, &CSePa_MaskContainer::SigUpdate,
                         [this](quint32 f) { column->UpdateControls(f); });
        dialog.masks.tCreateMasks(size);
        dialog.masks.InitDisplay();
        column->MakePictures(size);
    }

    // Selects the type by force and the list's row.
    void Select(int type, int row = 0)
    {
        column->OnTypeSelected(type, true);
        // Setting the row that is already current emits no change, so the slot is called directly
        // as well and the selection takes effect in either case.
        column->GetSubTypeSelector()->setCurrentIndex(row);
        column->OnSubTypeSelected(row);
    }
    // Looks up the selected mask at the time of the call. After a Select the same expression means
    // another mask, so a reference should not be kept across one.
    CSePa_MaskBuffer& Mask() { return dialog.masks.GetMask(dialog.masks.GetSelected()); }
    Param& TypeParam() { return dialog.masks.GetParam(dialog.masks.GetSelected()); }
    // Makes the selected mask active and painted.
    void Paint(std::uint16_t value = 40000)
    {
        // Writes the data and the flags directly, past the column's operations, so no undo step is
        // taken. Tests that count undo steps rely on this. UpdateControls then lets the column see
        // the new state.
        std::fill(Mask().GetData(), Mask().GetData() + Mask().ElementCount(), value);
        Mask().GetParam()->bOccupied = true;
        Mask().GetParam()->bActive = true;
        column->UpdateControls(1);
    }

    FakePainterDialog dialog;
    MaskColumn* column = nullptr;
};

// Runs the function and returns what it printed. Only one capture can be open at a time, so calls
// must not be nested, and an exception has to be caught inside the function or the capture stays
// open.
template <typename F> std::string Logged(F f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

QStringList RowTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

using TypeFields = std::initializer_list<CSePa_MaskControls::TypeField>;

QColor IconColour(const QIcon& icon)
{
    // Takes the middle of a 5 x 5 rendering. fromRgba keeps the alpha value, which is how a
    // transparent icon can be told from a coloured one.
    return QColor::fromRgba(icon.pixmap(5, 5).toImage().pixel(2, 2));
}
} // namespace

TEST(SePaMaskColumn, TypeButtonsFollowTheFlagsAndTheEnabledMasks)
{
    Column c;
    // 63 sets six flags, yet only three types have enabled masks: 0, 1 and 4. The others get no
    // button although they were asked for.
    Logged([&] { c.column->Init(63); });
    EXPECT_EQ(c.column->GetShownTypes(), 3);
    c.dialog.window.resize(400, 900);
    // isVisible is true only once the window itself is shown, and the positions compared below are
    // settled by the layout, so showing comes first.
    Logged([&] { c.dialog.window.show(); });
    for (int type = 0; type < D::eTypeCount; ++type)
        EXPECT_EQ(c.column->GetTypeButton(type)->isVisible(), type == 0 || type == 1 || type == 4) << type;
    // On screen the order is 0, 4, 1, which is not the order of the type numbers.
    EXPECT_LT(c.column->GetTypeButton(0)->x(), c.column->GetTypeButton(4)->x()) << "standard, colour filter";
    EXPECT_LT(c.column->GetTypeButton(4)->x(), c.column->GetTypeButton(1)->x()) << "colour filter, composite";
    EXPECT_EQ(c.column->GetTypeStack()->GetCurrentType(), 0);
    EXPECT_TRUE(c.column->GetTypeButton(0)->isChecked());
    EXPECT_TRUE(c.dialog.masks.GetSelected() == D::FromTypeAndId(0, 0)) << "original blend comes first";

    // The current type's button changes nothing; another one switches.
    QSignalSpy updates(c.column, &CSePa_MaskControls::SigUpdate);
    // A press without a release is enough, as the type buttons act on the press. The spy was made
    // after Init, so it sees only what the presses cause.
    Logged([&] { QTest::mousePress(c.column->GetTypeButton(0), Qt::LeftButton); });
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(c.column->GetSubTypeSelector()->count(), 12);
    Logged([&] { QTest::mousePress(c.column->GetTypeButton(1), Qt::LeftButton); });
    // At least one, because further updates may follow from the selection. Only the first, with
    // the value 16, belongs to the switch itself.
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 16u);
    EXPECT_EQ(c.column->GetTypeStack()->GetCurrentType(), 1);
    // The first composite mask has the id 100, not 0, so the row in the list and the id are
    // different numbers for this type.
    EXPECT_TRUE(c.dialog.masks.GetSelected() == D::FromTypeAndId(1, 100));
}

TEST(SePaMaskColumn, OneQualifyingTypeShowsNoButtonsAndNoneThrows)
{
    Column c;
    // The flag comes from TypeFlag and is not 1 shifted by the type. For type 4 that would be 16,
    // and a call below shows that 8, 16 and 32 together offer no type at all.
    Logged([&] { c.column->Init(CSePa_MaskControls::TypeFlag(4)); });
    Logged([&] { c.column->InitTypeSelector(); });
    for (int type = 0; type < D::eTypeCount; ++type)
        EXPECT_TRUE(c.column->GetTypeButton(type)->isHidden()) << type;
    EXPECT_EQ(c.column->GetTypeStack()->GetCurrentType(), 4);
    EXPECT_EQ(c.column->GetSubTypeSelector()->count(), 8);

    // Texture, 3D and colorize have no enabled masks.
    Logged([&] { EXPECT_THROW(c.column->Init(8 | 16 | 32), Helper::CExceptionInvalidParameter); });
}

TEST(SePaMaskColumn, ListsAndNames)
{
    Column c;
    const QStringList standard = {
        "mask_standard_originalblend", "mask_standard_redeyes",      "mask_standard_beauty",
        "mask_standard_expose_pos",    "mask_standard_expose_neg",   "mask_standard_colorize_pos",
        "mask_standard_colorize_neg",  "mask_standard_details_pos",  "mask_standard_details_neg",
        "mask_standard_contrast_pos",  "mask_standard_contrast_neg", "mask_standard_sharpen"};
    const QStringList composite = {"mask_composite_1", "mask_composite_2", "mask_composite_3",
                                   "mask_composite_4"};
    const QStringList filters = {"mask_colorfilter_red",    "mask_colorfilter_orange",
                                 "mask_colorfilter_yellow", "mask_colorfilter_yellow_green",
                                 "mask_colorfilter_green",  "mask_colorfilter_cyan",
                                 "mask_colorfilter_blue",   "mask_colorfilter_purple"};
    const struct
    {
        int type;
        QStringList rows;
    } cases[] = {{0, standard}, {1, composite}, {4, filters}};
    for (const auto& k : cases)
    {
        Logged([&] { c.Select(k.type); });
        EXPECT_EQ(RowTexts(c.column->GetSubTypeSelector()), k.rows) << k.type;
    }
    // The list is still that of the last case, the colour filters, and its rows carry their number
    // as data.
    EXPECT_EQ(c.column->GetSubTypeSelector()->itemData(7).toUInt(), 7u);

    Logged(
        [&]
        {
            EXPECT_EQ(CSePa_MaskControls::MaskName(1, 2), "mask_composite_3");
            EXPECT_EQ(CSePa_MaskControls::MaskName(7, 0), "___UNKNOWN___");
            // One past the last named standard mask. 14 does have a name although the list above
            // ends after twelve rows, so a name does not mean that the mask is offered.
            EXPECT_EQ(CSePa_MaskControls::MaskName(0, 15), "___UNKNOWN___");
            EXPECT_EQ(CSePa_MaskControls::MaskName(4, 8), "___UNKNOWN___");
            EXPECT_EQ(CSePa_MaskControls::MaskName(0, 14), "mask_standard_effectblend");
        });
}

TEST(SePaMaskColumn, ActiveRowsCarryTheGreenIcon)
{
    Column c;
    Logged([&] { c.Select(0, 1); });
    Logged([&] { c.column->GetActivateButton()->click(); });
    QComboBox* list = c.column->GetSubTypeSelector();
    EXPECT_EQ(IconColour(list->itemIcon(1)), QColor(Qt::green));
    // An inactive row has a transparent icon, recognised by an alpha of 0.
    EXPECT_EQ(IconColour(list->itemIcon(0)).alpha(), 0);
    EXPECT_TRUE(c.Mask().GetParam()->bActive);
    // Activating recomputes the result once, not once for each control that gets refreshed.
    EXPECT_EQ(c.column->calcs, 1);
    EXPECT_TRUE(c.column->GetRemoveButton()->isEnabled());
    // Pages are not numbered by type: with the active mask of type 0 the stack shows page 1.
    EXPECT_EQ(c.column->GetTypeStack()->currentIndex(), 1) << "the active mask shows its type's page";
}

TEST(SePaMaskColumn, ColumnIsOffWhileTheUserIsElsewhereAndKeepsItsScrollPosition)
{
    Column c;
    // Low enough that the column has to scroll. The range is asserted to go beyond 40 because
    // setValue would otherwise cut the position to the maximum and the later comparison would fail
    // for the wrong reason.
    c.dialog.window.resize(400, 150);
    c.column->resize(300, 150);
    Logged([&] { c.dialog.window.show(); });
    QScrollBar* bar = c.column->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);

    // Each case pairs a way into a state with its way back, so the next case starts from an
    // enabled column and an unchanged central panel.
    const struct
    {
        const char* what;
        std::function<void()> enter, leave;
    } cases[] = {
        {"pick a mask value", [&] { c.dialog.painter.SetActive(7, 0); },
         [&] { c.dialog.painter.SetActive(0, 0); }},
        {"selector page", [&] { c.dialog.central->GetStack()->setCurrentIndex(1); },
         [&] { c.dialog.central->GetStack()->setCurrentIndex(0); }},
        {"colour wheel page", [&] { c.dialog.central->GetStack()->setCurrentIndex(2); },
         [&] { c.dialog.central->GetStack()->setCurrentIndex(0); }},
        {"perspective pick", [&] { c.dialog.central->OnPickPerspective(1); },
         [&] { c.dialog.central->OnPickPerspective(0); }},
    };
    for (const auto& k : cases)
    {
        Logged(
            [&]
            {
                k.enter();
                // Called by hand with 0: the column works out whether it is enabled on any
                // refresh, even when no flag is set.
                c.column->UpdateControls(0);
            });
        EXPECT_FALSE(c.column->isEnabled()) << k.what;
        Logged(
            [&]
            {
                k.leave();
                c.column->UpdateControls(0);
            });
        EXPECT_TRUE(c.column->isEnabled()) << k.what;
        EXPECT_EQ(bar->value(), 40) << k.what;
    }
}

TEST(SePaMaskColumn, PasteModesAreOffWhileTheCopyIsTheSelectedMask)
{
    Column c;
    Logged(
        [&]
        {
            c.Select(0, 0);
            c.Paint();
            c.column->OnCopy();
            c.column->UpdateControls(0);
        });
    // The plain paste stays available for the mask's own copy. Only the modes that combine the
    // copy with the mask are off.
    EXPECT_TRUE(c.column->GetPasteButtons()[0]->isEnabled());
    for (GUI::CPushButton* b : c.column->GetPasteModeButtons())
        EXPECT_FALSE(b->isEnabled());
    Logged(
        [&]
        {
            // The copy stays that of the first mask. Once another active mask is selected, there
            // are two different masks to combine and the mode buttons come on.
            c.Select(0, 1);
            c.Paint(100);
        });
    for (GUI::CPushButton* b : c.column->GetPasteModeButtons())
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(c.column->GetCopyButton()->isEnabled());
    EXPECT_TRUE(c.column->GetSaveButton()->isEnabled());
}

TEST(SePaMaskColumn, UnknownPasteModeSnapshotsOnlyAndUnknownOperationDoesNothing)
{
    Column c;
    Logged(
        [&]
        {
            c.Select(0, 0);
            // Starting point: the copy holds 40000, and the second mask, selected from here on,
            // holds 100.
            c.Paint();
            c.column->OnCopy();
            c.Select(0, 1);
            c.Paint(100);
        });
    QSignalSpy updates(c.column, &CSePa_MaskControls::SigUpdate);
    const int calcs = c.column->calcs;

    // An unknown operation is turned down before anything happens: no undo step and no update.
    Logged([&] { c.column->OnOperation(6); });
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(c.dialog.masks.UndoCount(), 0);

    // An unknown paste mode gets further than an unknown operation. The undo step is taken first,
    // then no mode fits, so the update carries 0, the mask keeps its 100 and nothing is
    // recomputed.
    Logged([&] { c.column->OnPaste(7); });
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    EXPECT_EQ(c.dialog.masks.UndoCount(), 1) << "the snapshot is taken";
    EXPECT_EQ(c.Mask().GetData()[0], 100);
    EXPECT_EQ(c.column->calcs, calcs);

    // Mode 1 keeps the larger of the two values, here 40000 against 100, and reports the change
    // with flag 1.
    Logged([&] { c.column->OnPaste(1); });
    EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
    EXPECT_EQ(c.Mask().GetData()[0], 40000) << "maximum of copy and mask";
}

TEST(SePaMaskColumn, UndoAndRedoOfAnOperation)
{
    Column c;
    Logged(
        [&]
        {
            c.Select(0, 0);
            c.Paint(1000);
        });
    QSignalSpy updates(c.column, &CSePa_MaskControls::SigUpdate);
    Logged([&] { c.column->OnInvert(); });
    // Inverting mirrors a value in the 16-bit range: 1000 becomes 64535. Undo brings back 1000 and
    // redo 64535.
    EXPECT_EQ(c.Mask().GetData()[0], 65535 - 1000);
    EXPECT_TRUE(c.column->GetUndoButton()->isEnabled());
    Logged([&] { c.column->OnUndo(); });
    EXPECT_EQ(c.Mask().GetData()[0], 1000);
    EXPECT_TRUE(c.column->GetRedoButton()->isEnabled());
    Logged([&] { c.column->OnRedo(); });
    EXPECT_EQ(c.Mask().GetData()[0], 65535 - 1000);
    EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
    // A redo with nothing left still sends an update, but with 0, so listeners cannot take the
    // signal alone as a sign of changed data.
    Logged([&] { c.column->OnRedo(); });
    EXPECT_EQ(updates.last().at(0).toUInt(), 0u) << "nothing left to redo";
}

TEST(SePaMaskColumn, RemovalAsksUnlessSafetyQueriesAreOffAndEmptiesEveryUndoStack)
{
    Column c;
    Logged(
        [&]
        {
            c.Select(0, 0);
            c.Paint();
            // Leaves one undo step for the first mask. The second mask is then removed, and even
            // this step has to go, so undo cannot lead back to a state from before the removal.
            c.column->OnInvert();
            c.Select(0, 1);
            c.Paint();
        });
    ASSERT_EQ(c.dialog.masks.UndoCount(), 1) << "the undo belongs to the first mask";
    // Given a value other than 0 so that its return to 0 on removal can be seen.
    c.Mask().GetParam()->iLayerFX = 5;

    int asked = 0;
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            ++asked;
            return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole);
        });
    {
        // Queries are on only within this block. The answer no has to leave the mask and the undo
        // step untouched.
        TestSupport::SafetyQueries on(true);
        Logged([&] { c.column->OnRemove(); });
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(c.Mask().GetParam()->bActive) << "no keeps the mask";
        EXPECT_EQ(c.dialog.masks.UndoCount(), 1);
    }
    TestSupport::SafetyQueries off(false);
    Logged([&] { c.column->OnRemove(); });
    // Still the one box from the block above: the second removal went ahead without asking.
    EXPECT_EQ(asked, 1) << "no box with safety queries off";
    EXPECT_EQ(c.dialog.masks.UndoCount(), 0);
    EXPECT_EQ(c.dialog.masks.RedoCount(), 0);
    EXPECT_FALSE(c.Mask().GetParam()->bActive);
    EXPECT_FALSE(c.Mask().GetParam()->bOccupied);
    EXPECT_EQ(c.Mask().GetParam()->iLayerFX, 0);
    EXPECT_EQ(c.Mask().GetData()[0], 0);
}

TEST(SePaMaskColumn, AnotherMaskColourRedrawsTheSelectedMask)
{
    Column c;
    // The display panel is set up only for this test and before the mask is painted, because the
    // picture's colour is taken from it.
    c.dialog.display = new CSePa_MaskDisplayControls(&c.dialog, &c.dialog.window);
    Logged(
        [&]
        {
            c.Select(0, 0);
            c.Paint(65535);
        });
    QSignalSpy updates(c.dialog.display, &CSePa_MaskDisplayControls::SigUpdate);
    Logged([&] { c.dialog.display->OnMaskColorChanged(1); });
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 0u);
    const QImage& shown = c.dialog.masks.GetSelectedImage();
    ASSERT_FALSE(shown.isNull());
    const QColor red = QColor::fromRgba(shown.pixel(3, 3));
    EXPECT_NEAR(red.red(), 255, 2);
    EXPECT_NEAR(red.green(), 32, 2);
    EXPECT_NEAR(red.blue(), 32, 2) << "red of the display panel, not yellow";
    // Choosing the colour in force again is not a change, so the count of updates stays at one.
    Logged([&] { c.dialog.display->OnMaskColorChanged(1); });
    EXPECT_EQ(updates.count(), 1) << "the same colour does nothing";
}

TEST(SePaMaskPanels, CompositeControlsWaitForAPicture)
{
    Column c;
    Logged(
        [&]
        {
            c.Select(1, 0);
            c.Paint();
        });
    GUI::CSlider* aspect = c.column->GetPanelSlider(&Param::fCOM_AspectRel);
    GUI::CSlider* zoom = c.column->GetPanelSlider(&Param::fCOM_ZoomRel);
    ASSERT_TRUE(aspect && zoom);
    // The mask is active but has no picture yet. The thumbnail stays on because it is the way to
    // load one, while the controls that need a picture are off.
    EXPECT_TRUE(c.column->GetCompositeThumbnail()->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{
             aspect, zoom, c.column->GetTilingButton(), c.column->GetAutoAspectButton(),
             c.column->GetFlipXButton(), c.column->GetFlipYButton(), c.column->GetCompositeDefaultsButton()})
        EXPECT_FALSE(w->isEnabled());

    // Putting a path into the parameters is enough: the panel takes it as the sign that there is a
    // picture and loads nothing here.
    c.TypeParam().strCOM_ImagePath = "/pictures/a.png";
    c.TypeParam().fCOM_AspectRel = 0.8f;
    c.TypeParam().bCOM_AutoAspect = true;
    Logged([&] { c.column->UpdateControls(1); });
    EXPECT_TRUE(zoom->isEnabled());
    EXPECT_TRUE(c.column->GetFlipXButton()->isEnabled());
    EXPECT_TRUE(c.column->GetAutoAspectButton()->isChecked());
    EXPECT_FALSE(aspect->isEnabled()) << "auto aspect";
    // A switched-off slider still follows the parameter. The tolerance allows for the steps
    // between slider positions.
    EXPECT_NEAR(aspect->GetValueRel(), 0.8f, 0.01f) << "keeps its value";
    EXPECT_TRUE(c.column->GetCompositeDefaultsButton()->isEnabled());

    // A slider writes its field and recomputes.
    zoom->SetValueRel(0.25f, false);
    // Moving the slider writes straight into the selected mask's parameters; no refresh is needed
    // in between.
    EXPECT_NEAR(c.TypeParam().fCOM_ZoomRel, 0.25f, 0.01f);
    Logged([&] { c.column->GetTilingButton()->click(); });
    EXPECT_TRUE(c.TypeParam().bCOM_Tiling);
}

TEST(SePaMaskPanels, TextureControlsNeedATextureAndRoomForTheGuides)
{
    Column c;
    const TypeFields texture = {
        &Param::fTXT_ScaleRel,        &Param::fTXT_ScaleHRel,         &Param::fTXT_ScaleVRel,
        &Param::fTXT_OffsetHRel,      &Param::fTXT_OffsetVRel,        &Param::fTXT_PerspectiveHRel,
        &Param::fTXT_PerspectiveVRel, &Param::fTXT_SpecularityRel,    &Param::fTXT_LuminanceRel,
        &Param::fTXT_ContrastRel,     &Param::fTXT_GammaRRel,         &Param::fTXT_GammaGRel,
        &Param::fTXT_GammaBRel,       &Param::fTXT_ImageStructureRel, &Param::fTXT_DistortHRel,
        &Param::fTXT_DistortVRel,     &Param::fTXT_ColorSourceRel};
    // Texture masks are not enabled and cannot be selected through the column, so the panel is
    // refreshed directly with parameters built here.
    SSePa_MaskBufferParam m;
    m.bActive = true;
    Param t(3, 0);
    // Set off its default to show that the slider displays the value although it is disabled for
    // lack of a texture.
    t.fTXT_GammaGRel = 0.9f;
    c.column->RefreshTexturePanel(m, t);
    EXPECT_TRUE(c.column->GetTextureThumbnail()->isEnabled());
    for (CSePa_MaskControls::TypeField f : texture)
        EXPECT_FALSE(c.column->GetPanelSlider(f)->isEnabled());
    EXPECT_NEAR(c.column->GetPanelSlider(&Param::fTXT_GammaGRel)->GetValueRel(), 0.9f, 0.01f);
    for (int mode : {1, 2})
    {
        EXPECT_FALSE(c.column->GetPickButton(mode)->isEnabled());
        EXPECT_FALSE(c.column->GetHelperButton(mode)->isEnabled());
    }
    EXPECT_FALSE(c.column->GetTextureDefaultsButton()->isEnabled());

    CSePa_Image* view = c.dialog.central->GetImage();
    view->resize(800, 600);
    // The helper buttons need a drawn photo whose shorter side is over 300. The first image has
    // 150 and leaves no room, the second fills the view with 600.
    const struct
    {
        QSize image;
        bool room;
    } cases[] = {{QSize(800, 150), false}, {QSize(800, 600), true}};
    t.iTXT_TextureIdx = 805;
    // Starts pick 2 before the refresh, so that its button has to show as checked while that of
    // pick 1 does not.
    Logged([&] { c.dialog.central->OnPickPerspective(2); });
    for (const auto& k : cases)
    {
        // The room is measured when the panel is refreshed, so the new image has to be in the view
        // first.
        view->SetDisplayImage(QImage(k.image, QImage::Format_ARGB32));
        ASSERT_EQ(std::min(view->GetImageRect().width(), view->GetImageRect().height()) > 300, k.room);
        c.column->RefreshTexturePanel(m, t);
        for (CSePa_MaskControls::TypeField f : texture)
            EXPECT_TRUE(c.column->GetPanelSlider(f)->isEnabled());
        EXPECT_TRUE(c.column->GetPickButton(1)->isEnabled());
        EXPECT_FALSE(c.column->GetPickButton(1)->isChecked());
        EXPECT_TRUE(c.column->GetPickButton(2)->isChecked()) << "the running pick";
        EXPECT_TRUE(c.column->GetHelperButton(1)->isChecked());
        EXPECT_EQ(c.column->GetHelperButton(1)->isEnabled(), k.room);
        EXPECT_EQ(c.column->GetHelperButton(2)->isEnabled(), k.room);
    }
}

TEST(SePaMaskPanels, DefaultsButtonsFollowTheRelativeValuesAndTheQuality)
{
    Column c;
    SSePa_MaskBufferParam m;
    m.bActive = true;
    const struct
    {
        const char* what;
        std::function<void(Param&)> change;
        bool on;
    } cases[] = {
        {"defaults", [](Param&) {}, false},
        {"quality", [](Param& t) { t.iTXT_TextureQuality = 1; }, true},
        {"zoom", [](Param& t) { t.fCOM_ZoomRel = 0.7f; }, true},
        {"texture scale", [](Param& t) { t.fTXT_ScaleRel = 0.3f; }, true},
    };
    for (const auto& k : cases)
    {
        // Both sets of parameters get the same change, though a case may touch a field of the
        // other panel. Either button comes on for any of these values: a changed composite zoom
        // also enables the texture defaults.
        Param composite(2, 0), texture(3, 0);
        composite.strCOM_ImagePath = "/pictures/a.png";
        texture.iTXT_TextureIdx = 800;
        k.change(composite);
        k.change(texture);
        Logged([&] { c.column->RefreshCompositePanel(m, composite); });
        c.column->RefreshTexturePanel(m, texture);
        EXPECT_EQ(c.column->GetCompositeDefaultsButton()->isEnabled(), k.on) << k.what;
        EXPECT_EQ(c.column->GetTextureDefaultsButton()->isEnabled(), k.on) << k.what;
    }

    // The button resets the values and keeps the picture.
    Logged(
        [&]
        {
            c.Select(1, 0);
            c.Paint();
        });
    c.TypeParam().strCOM_ImagePath = "/pictures/a.png";
    c.TypeParam().fCOM_ZoomRel = 0.9f;
    c.TypeParam().iTXT_TextureQuality = 2;
    TestSupport::SafetyQueries off(false);
    Logged(
        [&]
        {
            // The refresh has to come before the click: the button is off until the panel has seen
            // the changed values, and click on a disabled button does nothing.
            c.column->UpdateControls(1);
            c.column->GetCompositeDefaultsButton()->click();
        });
    EXPECT_FLOAT_EQ(c.TypeParam().fCOM_ZoomRel, 0.5f);
    EXPECT_EQ(c.TypeParam().iTXT_TextureQuality, 0);
    EXPECT_EQ(c.TypeParam().strCOM_ImagePath, "/pictures/a.png");
    EXPECT_FALSE(c.column->GetCompositeDefaultsButton()->isEnabled());
}

TEST(SePaMaskPanels, PictureLoadTakesThePhotoSizeAndAFailedLoadKeepsThePreviousPicture)
{
    // Twice as wide as high and unlike the file's 4000 x 3000, so the size asked of the host is
    // shown to be that of the photo.
    Column c(QSize(2000, 1000));
    PictureHost host;
    host.path = "/pictures/astronaut.png";
    Logged(
        [&]
        {
            c.Select(1, 2);
            c.Paint();
        });
    QSignalSpy updates(c.column, &CSePa_MaskControls::SigUpdate);
    const std::string log = Logged([&] { c.column->GetCompositeThumbnail()->click(); });
    EXPECT_EQ(host.asked, QSize(2000, 1000));
    EXPECT_EQ(c.TypeParam().strCOM_ImagePath, host.path);
    EXPECT_EQ(c.TypeParam().iCOM_OriginalWidth, 4000);
    EXPECT_EQ(c.TypeParam().iCOM_OriginalHeight, 3000);
    EXPECT_NE(
        log.find("CSePa_MaskControls::LoadImage() -> Size: 4000 / 3000   File: /pictures/astronaut.png"),
        std::string::npos)
        << log;
    CSePa_ImageBuffer& picture = *c.column->pictures[2];
    // The first and the last value together show that the load filled the buffer to its end. Row 2
    // of the list goes with picture 2.
    EXPECT_EQ(picture.GetData()[0], 1234);
    EXPECT_EQ(picture.GetData()[picture.ElementCount() - 1], 1234);
    EXPECT_TRUE(picture.GetParam()->bOccupied);
    ASSERT_EQ(updates.count(), 1);
    // 17 joins the two flags seen alone elsewhere, 16 and 1.
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 17u);
    EXPECT_EQ(c.column->GetCompositeThumbnail()->GetRequestedState(), CSePa_Thumbnail::ePicture);
    // The thumbnail points into the picture's own buffer instead of holding a copy, so the buffer
    // has to outlive what is shown.
    EXPECT_EQ(c.column->GetCompositeThumbnail()->GetContent().view.data, picture.GetData());

    host.path = "/pictures/broken.png";
    // The host now writes a few values of 7 before it fails. The picture still holds 1234
    // afterwards, so a load must not go straight into the buffer in use.
    host.result = -1;
    host.fileSize = QSize(10, 10);
    const std::string failed = Logged([&] { c.column->GetCompositeThumbnail()->click(); });
    EXPECT_NE(failed.find("CSePa_MaskControls::LoadImage() -> MP_OUTOFMEMORY"), std::string::npos) << failed;
    EXPECT_EQ(c.TypeParam().strCOM_ImagePath, "/pictures/astronaut.png");
    EXPECT_EQ(c.TypeParam().iCOM_OriginalWidth, 4000);
    EXPECT_EQ(picture.GetData()[0], 1234) << "the previous picture stays";
    EXPECT_EQ(updates.count(), 1);

    // An empty file name is how the file dialog reports a cancel. The noted path is cleared as
    // well, so that any later load would be seen.
    host.path.clear();
    host.loadedPath.clear();
    Logged([&] { c.column->GetCompositeThumbnail()->click(); });
    EXPECT_TRUE(host.loadedPath.isEmpty()) << "cancelled: nothing loaded";

    // A standard mask has no picture.
    host.path = "/pictures/astronaut.png";
    Logged([&] { c.Select(0, 0); });
    // Turned down before the host is asked for a load: the noted path is still empty from the step
    // before.
    Logged([&] { EXPECT_FALSE(c.column->LoadImage()); });
    EXPECT_TRUE(host.loadedPath.isEmpty());
}

TEST(SePaMaskPanels, RemovalLeavesAnOccupiedCheckerboard)
{
    Column c(QSize(64, 48));
    PictureHost host;
    host.path = "/pictures/astronaut.png";
    Logged(
        [&]
        {
            c.Select(1, 0);
            c.Paint();
            c.column->GetCompositeThumbnail()->click();
        });
    ASSERT_EQ(c.TypeParam().strCOM_ImagePath, host.path);

    TestSupport::SafetyQueries off(false);
    Logged([&] { c.column->OnRemove(); });
    // The expected pattern is made by the buffer class itself at the same size, and the comparison
    // then covers the whole picture rather than samples.
    Helper::CRGB48Buffer expected;
    expected.Create(QSize(64, 48), Helper::eCP_ON_CREATE);
    ASSERT_TRUE(expected.SetCheckerboard());
    CSePa_ImageBuffer& picture = *c.column->pictures[0];
    EXPECT_TRUE(
        std::equal(picture.GetData(), picture.GetData() + picture.ElementCount(), expected.GetData()));
    EXPECT_TRUE(picture.GetParam()->bOccupied) << "kept occupied";
    EXPECT_TRUE(c.TypeParam().strCOM_ImagePath.isEmpty());
    EXPECT_EQ(c.TypeParam().iCOM_OriginalWidth, 0);
    EXPECT_EQ(c.column->GetCompositeThumbnail()->GetRequestedState(), CSePa_Thumbnail::ePlaceholder);
}

TEST(SePaMaskPanels, FlipsActOnCompositeMasksOnly)
{
    Column c;
    QSignalSpy updates(c.column, &CSePa_MaskControls::SigUpdate);
    Logged([&] { c.Select(0, 0); });
    // The selection has sent updates of its own. They are dropped so that the count covers the
    // flip alone.
    updates.clear();
    const std::string log = Logged([&] { c.column->COM_OnImageFlipX(); });
    // The call is logged even though it does nothing for a standard mask, so the log line is no
    // proof of a flip; the counters are.
    EXPECT_NE(log.find("CSePa_MaskControls::COM_OnImageFlipX()"), std::string::npos);
    EXPECT_EQ(c.column->mirrors, 0);
    EXPECT_EQ(updates.count(), 0);

    Logged(
        [&]
        {
            c.Select(1, 1);
            c.Paint();
        });
    updates.clear();
    Logged(
        [&]
        {
            c.column->COM_OnImageFlipX();
            c.column->COM_OnImageFlipY();
        });
    EXPECT_EQ(c.column->mirrors, 1);
    EXPECT_EQ(c.column->flips, 1);
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(1).at(0).toUInt(), 17u);

    QString shown;
    // The presenter refers to a local variable, so the previous one is put back right after the
    // call and before the checks.
    CriticalErrorPresenter previous =
        SetCriticalErrorPresenter([&](const QString&, const QString& message) { shown = message; });
    c.column->failFlip = true;
    updates.clear();
    // The exception from the flip does not leave the slot. Its text goes to the presenter, and no
    // update is sent because the picture did not change.
    Logged([&] { c.column->COM_OnImageFlipY(); });
    SetCriticalErrorPresenter(previous);
    EXPECT_TRUE(shown.contains("no working buffer")) << shown.toStdString();
    EXPECT_EQ(updates.count(), 0);
}

TEST(SePaMaskPanels, ThumbnailsShowThePlaceholderAndThePicture)
{
    Column c;
    CSePa_Thumbnail* composite = c.column->GetCompositeThumbnail();
    CSePa_Thumbnail* texture = c.column->GetTextureThumbnail();
    ASSERT_TRUE(composite && texture);
    EXPECT_EQ(composite->size(), QSize(202, 151));
    // The icon is 10 smaller than the button in both directions: 202 to 192 and 151 to 141.
    EXPECT_EQ(composite->iconSize(), QSize(192, 141));
    EXPECT_EQ(texture->size(), QSize(151, 151));
    for (CSePa_Thumbnail* t : {composite, texture})
    {
        t->SetEmpty();
        EXPECT_EQ(t->GetShownState(), CSePa_Thumbnail::ePlaceholder);
        EXPECT_FALSE(t->icon().isNull());
    }

    std::vector<unsigned short> red(40 * 20 * 3, 0);
    for (std::size_t i = 0; i < red.size(); i += 3)
        red[i] = 65535;
    // The view only refers to the vector's data, so the vector has to stay unchanged while the
    // thumbnail shows it. SetEmpty below drops the pointer again.
    SImageView16 view;
    view.Init(red.data(), QSize(40, 20));
    composite->SetPicture(SSePa_ThumbnailContent(view));
    EXPECT_EQ(composite->GetShownState(), CSePa_Thumbnail::ePicture);
    // The cache key changes when the icon is replaced. An equal key after UpdateIcon therefore
    // means that nothing was redrawn.
    const qint64 drawn = composite->icon().cacheKey();
    composite->UpdateIcon();
    EXPECT_EQ(composite->icon().cacheKey(), drawn) << "shown content is not drawn again";
    composite->SetEmpty();
    EXPECT_EQ(composite->GetContent().view.data, nullptr);
    EXPECT_EQ(composite->GetShownState(), CSePa_Thumbnail::ePlaceholder);
}

namespace
{
// Reads the picture file with Qt and scales it to the requested size, as the main window does.
class FileHost : public PictureHost
{
public:
    int loadImageToRGB48Buffer(const QString& file, int width, int height, std::uint16_t* buffer,
                               int* pictureWidth, int* pictureHeight, bool) override
    {
        QImage image(file);
        // Fails before the outputs are touched. For a readable file the sizes are taken before
        // scaling, so they are those of the file.
        if (image.isNull()) return -1;
        *pictureWidth = image.width();
        *pictureHeight = image.height();
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGBX64);
        for (int y = 0; y < height; ++y)
        {
            // The converted image has four 16-bit values per pixel and the buffer three, so the
            // fourth is skipped. For x = 2 and k = 1 the value at 9 of the row goes to offset 7 of
            // the buffer's row.
            const auto* row = reinterpret_cast<const std::uint16_t*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < 3; ++k)
                    buffer[(std::size_t(y) * width + x) * 3 + k] = row[x * 4 + k];
        }
        return 0;
    }
};
} // namespace

// Under Xvfb with VELORIN_SCREENSHOT set: the column, in German, beside a photo, with an active
// composite mask whose picture is loaded.
TEST(SePaMaskColumnScreenshot, CompositeMaskWithItsPicture)
{
    const QByteArray path = qgetenv("VELORIN_SCREENSHOT");
    // The picture is grabbed from the screen, which the offscreen platform does not have, so the
    // test is skipped there as well as without a file name.
    if (path.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "VELORIN_SCREENSHOT names the picture; needs a display";
    GUI::UseProgramIconTheme();
    QTranslator german;
    // Without the translation file the test goes on with the untranslated texts.
    if (german.load(TestSupport::ProgramDir() + "/translations/quellmar_de.qm"))
        QCoreApplication::installTranslator(&german);
    const QString data = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
    const QImage photo(data + "coffee.png");
    ASSERT_FALSE(photo.isNull());
    Column c(photo.size());
    FileHost host;
    host.path = data + "astronaut.png";
    // The view's painting is not part of this; the photo stands beside the column as a label.
    c.dialog.central->hide();
    auto* layout = new QHBoxLayout(&c.dialog.window);
    auto* shown = new QLabel(&c.dialog.window);
    shown->setPixmap(QPixmap::fromImage(photo));
    layout->addWidget(shown, 1, Qt::AlignCenter);
    layout->addWidget(c.column);
    c.dialog.window.resize(1000, 1000);
    Logged(
        [&]
        {
            // The order counts: Init makes the type buttons, showing makes them clickable, the
            // click selects a composite mask, and only then can the thumbnail load a picture for
            // it.
            c.column->Init(63);
            c.dialog.window.show();
            QTest::mouseClick(c.column->GetTypeButton(1), Qt::LeftButton);
            c.Paint();
            c.column->GetCompositeThumbnail()->click();
            c.column->UpdateControls(17);
        });
    EXPECT_EQ(c.TypeParam().iCOM_OriginalWidth, 512);
    // Painting happens through events and on the display's side, so both get time before the
    // screen is grabbed.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    QTest::qWait(300);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(path)));
    QCoreApplication::removeTranslator(&german);
}
