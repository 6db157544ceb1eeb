// The painter's composite pictures, the brush bar with a brush set per mask, and the painter itself:
// strokes, picks and fills on the selected mask, the effect record, the RAW lens geometry and the look
// run that applies the record after the window closed.
#include "sepa_fakedialog.h"

#include "document/exposureseries.h"
#include "document/rawadjust.h"
#include "engine/core/engine.h"
#include "engine/painter/stack.h"
#include "engine/raw/chain.h"
#include "gui/cslider.h"
#include "gui/hidecapsule.h"
#include "looks/lookhost.h"
#include "looks/painterlayers.h"
#include "tools/selectivepainter/imagecontainer.h"
#include "tools/selectivepainter/maskcontrols.h"

#include "support/raw_values.h"

#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using D = CSePa_MaskDescription;

// Runs the callable and returns what it printed to stdout, which is where the tested classes write
// their log. GoogleTest allows a single stdout capture at a time, so calls must not nest: code
// that uses this helper itself, such as Stroke, is called bare.
std::string Captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    return testing::internal::GetCapturedStdout();
}

// A plain substring search, so a test can name just the telling part of a log line.
bool Has(const std::string& log, const char* line)
{
    return log.find(line) != std::string::npos;
}

using ImageHost = FakeImageHost;

// The window's side: masks, pictures and the brush bar ready for the host's image, standard mask 2
// ("expose +") selected.
struct PainterFixture
{
    // The host is kept by reference and must outlive the fixture, which is why the tests declare
    // it first. Masks and pictures are created with the host's size, so a mask index is y * width
    // + x in image coordinates.
    explicit PainterFixture(ImageHost& h) : host(h)
    {
        Captured(
            [&]
            {
                dialog.paint = new CSePa_PaintControls(&dialog, &dialog.window);
                dialog.masks.tCreateMasks(QSize(host.width, host.height));
                dialog.masks.InitDisplay();
                dialog.images.tCreateImages(QSize(host.width, host.height));
                dialog.painter.Init(63);
                dialog.paint->Init();
                // Strokes, picks and slider changes act on the selected mask, so they go to mask 2
                // until a test selects another one.
                dialog.masks.OnSelectMask(D(0, 2));
            });
    }
    // One press, the moves, the release of a brush gesture.
    std::string Stroke(const std::vector<QPoint>& points)
    {
        // Replays a gesture without mouse events and returns its log. The cursor is moved before
        // each commit, since CommitBrush takes no position of its own. The list must not be empty,
        // because points[0] is read unconditionally.
        return Captured(
            [&]
            {
                dialog.painter.UpdateBrushCursor(points[0], points[0]);
                dialog.painter.BeginDrawBlock();
                dialog.painter.CommitBrush();
                // Starts at 1 because the press has already committed point 0. A list with one
                // point is a click without moves.
                for (std::size_t i = 1; i < points.size(); ++i)
                {
                    dialog.painter.UpdateBrushCursor(points[i], points[i]);
                    dialog.painter.CommitBrush();
                }
                committed = dialog.painter.EndDrawBlock();
            });
    }
    // Looked up on each call, so after another OnSelectMask the same expression yields the newly
    // selected mask.
    CSePa_MaskBuffer& Selected() { return dialog.masks.GetMask(dialog.masks.GetSelected()); }

    ImageHost& host;
    FakePainterDialog dialog;
    // What EndDrawBlock returned for the latest Stroke; each further Stroke overwrites it.
    bool committed = false;
};

// The expected pattern, drawn from scratch at the given size. Comparing against it tells a redrawn
// board from one that was merely scaled or cropped.
std::vector<std::uint16_t> Checkerboard(const QSize& size)
{
    Helper::CRGB48Buffer board;
    board.Create(size, Helper::eCP_NO_CLEAR);
    board.SetCheckerboard();
    return std::vector<std::uint16_t>(board.GetData(), board.GetData() + board.ElementCount());
}

// Copies the samples, so two buffers are compared by value and not by address.
std::vector<std::uint16_t> Samples(CSePa_ImageBuffer& b)
{
    return std::vector<std::uint16_t>(b.GetData(), b.GetData() + b.ElementCount());
}
} // namespace

TEST(SePaImageContainer, PicturesKeepOrScaleWithTheSizeAndTheCheckerboardFollowsTheCrop)
{
    CSePa_ImageContainer images;
    Captured([&] { images.tCreateImages(QSize(40, 30)); });
    CSePa_ImageBuffer& picture = images.ImageAt(1);
    // A constant picture stays constant under scaling and cropping, so one sample can be checked
    // exactly, whatever the interpolation does.
    std::fill(picture.GetData(), picture.GetData() + picture.ElementCount(), std::uint16_t(30000));
    // The occupied flag is what makes the container carry the content over to a new size; a
    // picture without it is only resized.
    picture.GetParam()->bOccupied = true;

    // Asking again for the same size must neither allocate nor touch the content, hence no "Buffer
    // created" in the log.
    const std::string again = Captured([&] { images.tCreateImages(QSize(40, 30)); });
    EXPECT_FALSE(Has(again, "Buffer created"));
    EXPECT_EQ(picture.GetData()[123], 30000);

    // Preview and full mode differ in size: the picture is scaled, not dropped.
    Captured([&] { images.tCreateImages(QSize(80, 60)); });
    ASSERT_EQ(picture.Size(), QSize(80, 60));
    EXPECT_TRUE(picture.GetParam()->bOccupied);
    // Element 7200 is pixel 2400, the start of row 30. It lies beyond the 3600 elements of the 40
    // x 30 picture, so it holds 30000 only if the content was really scaled up.
    EXPECT_EQ(picture.GetData()[80 * 60 * 3 / 2], 30000);
    EXPECT_EQ(Samples(images.GetCheckerboard()), Checkerboard(QSize(80, 60)));
    EXPECT_EQ(images.GetSize(), QSize(80, 60));

    // The engine's choice: the own picture, the checkerboard for a picture-less mask.
    EXPECT_EQ(&images.GetEngineImage(1), &picture);
    // These two checks compare addresses: the engine gets the container's own buffers and no
    // copies.
    EXPECT_EQ(&images.GetEngineImage(0), &images.GetCheckerboard());

    // The rectangle runs from (10, 5) to (50, 35) with the far edge excluded: 50 - 10 = 40 wide
    // and 35 - 5 = 30 high. With -1 instead of an index, pictures 0 and 1 and the checkerboard all
    // take the new size.
    Captured([&] { images.Crop(-1, 10, 5, 50, 35); });
    EXPECT_EQ(picture.Size(), QSize(40, 30));
    EXPECT_EQ(images.ImageAt(0).Size(), QSize(40, 30)) << "an unoccupied picture only takes the size";
    EXPECT_EQ(Samples(images.GetCheckerboard()), Checkerboard(QSize(40, 30)));

    Captured([&] { images.DestroyBuffers(); });
    EXPECT_EQ(images.GetEngineImage(1).Pixels(), nullptr) << "the placeholder never has pixels";
    EXPECT_THROW(images.CheckImages(), CSePa_ExceptionImagesNotAvailable);
    EXPECT_FALSE(images.IsReady());
    // A size with one zero side is refused by an exception, not turned into an empty buffer.
    EXPECT_THROW(images.tCreateImages(QSize(0, 5)), Helper::CExceptionInvalidParameter);
}

TEST(SePaPaintControls, EachMaskKeepsItsBrushAndTheBarShowsWhatTheModeUses)
{
    ImageHost host(64, 48);
    PainterFixture f(host);
    CSePa_PaintControls* paint = f.dialog.paint;

    Captured([&] { f.dialog.masks.OnSelectMask(D(0, 12)); });
    paint->UpdateFromParam();
    // The size slider is no plain percentage: 15 belongs to a relative size of about 0.1415,
    // whereas 90 on the tolerance slider below gives exactly 0.9.
    EXPECT_EQ(paint->GetSizeSlider()->GetValue(), 15);
    EXPECT_FLOAT_EQ(paint->GetSelectedParam().m_Values.m_fBrushSizeRel, 0.14151515f);
    EXPECT_EQ(paint->GetOpacitySlider()->GetValue(), 75);

    // The tolerance of mask A leaves mask B alone.
    const float before = paint->GetPaintParam(D(0, 3)).m_Values.m_fToleranceRel;
    // Moving the slider is enough to change the selected mask's record; no further call is made
    // before the values are read. Mask 3 is compared with its earlier value, so the check doesn't
    // depend on a default.
    paint->GetToleranceSlider()->SetValue(90, false);
    EXPECT_FLOAT_EQ(paint->GetPaintParam(D(0, 12)).m_Values.m_fToleranceRel, 0.9f);
    EXPECT_FLOAT_EQ(paint->GetPaintParam(D(0, 3)).m_Values.m_fToleranceRel, before);

    // The visible page of each capsule per painting mode: page 0 is the empty one.
    struct Case
    {
        // The mode, then the page expected in each capsule. A page of 0 means that nothing is
        // shown there.
        int mode, modeButtons, size, opacity, edge, softness;
    };
    // Control indices start at 0 but page 0 is the empty one, so control i sits on page i + 1.
    const int b = paint->GetBrushModeIndex() + 1, p = paint->GetPickModeIndex() + 1;
    // Modes 1 and 6 share a capsule: it shows the size slider for the brush and the tolerance
    // slider for the pick. Mode 8 keeps opacity alone, while modes 7 and 0 show none of these
    // controls.
    for (const Case c :
         {Case{1, b, paint->GetSizeIndex() + 1, 1, 1, 1}, Case{6, p, paint->GetToleranceIndex() + 1, 0, 0, 0},
          Case{8, 0, 0, 1, 0, 0}, Case{7, 0, 0, 0, 0, 0}, Case{0, 0, 0, 0, 0, 0}})
    {
        // The mode has to be set before UpdateVisibility, which picks the pages by it.
        Captured([&] { f.dialog.painter.SetActive(c.mode, -1); });
        paint->UpdateVisibility();
        EXPECT_EQ(paint->GetModeCapsule(0)->currentIndex(), c.modeButtons) << c.mode;
        EXPECT_EQ(paint->GetModeCapsule(1)->currentIndex(), c.modeButtons) << c.mode;
        EXPECT_EQ(paint->GetSizeCapsule()->currentIndex(), c.size) << c.mode;
        EXPECT_EQ(paint->GetOpacityCapsule()->currentIndex(), c.opacity) << c.mode;
        EXPECT_EQ(paint->GetEdgeDetectCapsule()->currentIndex(), c.edge) << c.mode;
        EXPECT_EQ(paint->GetSoftnessCapsule()->currentIndex(), c.softness) << c.mode;
    }
    f.dialog.mainControls = new CSePa_MainControls(&f.dialog, &f.dialog.window);
    Captured([&] { f.dialog.painter.SetActive(7, 3); });
    f.dialog.mainControls->UpdateControls(0);
    EXPECT_FALSE(f.dialog.mainControls->isEnabled()) << "no zoom while a mask value is picked";
    // Going back to mode 1 enables the main controls again and also puts the brush buttons back on
    // their pages for the click below.
    Captured([&] { f.dialog.painter.SetActive(1, -1); });
    f.dialog.mainControls->UpdateControls(2);
    EXPECT_TRUE(f.dialog.mainControls->isEnabled());

    // The brush buttons follow the record; a press changes only the selected mask's record.
    paint->UpdateVisibility();
    // A real button click, so the path from the widget to the record is covered. Mask 12 is still
    // selected and its flag turns on, while that of mask 3 stays off.
    Captured([&] { paint->GetModeCapsule(1)->Control(paint->GetBrushModeIndex())->click(); });
    EXPECT_TRUE(paint->GetPaintParam(D(0, 12)).m_Values.m_bRayCastEnabled);
    EXPECT_FALSE(paint->GetPaintParam(D(0, 3)).m_Values.m_bRayCastEnabled);

    // A 3D mask has only index 0; anything else is the freshly reset spare.
    paint->GetSpareParam().m_Values.m_fOpacityRel = 0.01f;
    CSePa_PaintParam& spare = paint->GetPaintParam(D::e3D, 1);
    EXPECT_EQ(&spare, &paint->GetSpareParam());
    EXPECT_FLOAT_EQ(spare.m_Values.m_fOpacityRel, 0.5f);
    // A default-constructed description names no mask and ends at the same spare, so callers get a
    // usable reference in this case too.
    EXPECT_EQ(&paint->GetPaintParam(D()), &paint->GetSpareParam());
}

TEST(SePaPaintControls, BrushSetsInTheProject)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sp.ini");
    FakePainterDialog dialog;
    dialog.paint = new CSePa_PaintControls(&dialog, &dialog.window);
    {
        // The inner block ends the QSettings object, and its destructor writes pending changes to
        // the file before the next one opens it.
        QSettings ini(path, QSettings::IniFormat);
        Captured([&] { dialog.paint->tSave(ini); });
        EXPECT_TRUE(ini.childGroups().filter("PaintParam").isEmpty()) << "nothing before the first start";
    }
    ImageHost host(64, 48);
    dialog.paint->Init();
    // Addressed by type and id instead of type and index. The same pair reads the value back after
    // loading.
    dialog.paint->GetPaintParam(D::FromTypeAndId(4, 402)).m_Values.m_fSoftnessRel = 0.25f;
    {
        QSettings ini(path, QSettings::IniFormat);
        Captured([&] { dialog.paint->tSave(ini); });
        const QStringList groups = ini.childGroups();
        EXPECT_TRUE(groups.contains("PaintParam_Standard_00"));
        EXPECT_TRUE(groups.contains("PaintParam_Composite_03"));
        EXPECT_TRUE(groups.contains("PaintParam_Colorfilter_02"));
        // Two damaged entries for mask 4: one is not a number, the other lies above the range.
        // Loading must replace the first by the default 0.5 and limit the second, 7.0, to 1.0.
        ini.setValue("PaintParam_Standard_04/m_fOpacityRel", "nan");
        ini.setValue("PaintParam_Standard_04/m_fSoftnessRel", 7.0);
    }
    FakePainterDialog other;
    other.paint = new CSePa_PaintControls(&other, &other.window);
    // Differs from the default on purpose: the 0.5 after loading can then only come from tLoad,
    // not from a value left standing.
    other.paint->GetPaintParam(D(0, 4)).m_Values.m_fOpacityRel = 0.3f;
    QSettings ini(path, QSettings::IniFormat);
    Captured([&] { other.paint->tLoad(ini, nullptr); });
    EXPECT_FLOAT_EQ(other.paint->GetPaintParam(D::FromTypeAndId(4, 402)).m_Values.m_fSoftnessRel, 0.25f);
    EXPECT_FLOAT_EQ(other.paint->GetPaintParam(D(0, 4)).m_Values.m_fOpacityRel, 0.5f) << "nan: the default";
    EXPECT_FLOAT_EQ(other.paint->GetPaintParam(D(0, 4)).m_Values.m_fSoftnessRel, 1.0f);
}

TEST(SePaHideCapsule, AControlIsAddedOnceAndAnUnknownIndexIsNull)
{
    QWidget parent;
    auto* capsule = new GUI::CPushButtonHideCapsule(&parent);
    auto* button = new QPushButton(&parent);
    // The result is the control's index, not its page: the first control gets 0 although it lies
    // on page 1. Adding it again returns the same index and creates no page, and a null pointer
    // gives -1.
    EXPECT_EQ(capsule->AddWidget(button), 0);
    EXPECT_EQ(capsule->count(), 2) << "the empty page and the button";
    EXPECT_EQ(capsule->AddWidget(button), 0);
    EXPECT_EQ(capsule->count(), 2);
    EXPECT_EQ(capsule->AddWidget(nullptr), -1);
    // One below and one above the only valid index, 0. The 1 would be a valid page number, but it
    // is no control index.
    for (int index : {-1, 1})
    {
        // Starts non-null, so the null checked below must have come from Control.
        QPushButton* found = button;
        const std::string log = Captured([&] { found = capsule->Control(index); });
        EXPECT_EQ(found, nullptr);
        EXPECT_TRUE(Has(log, "GUI::CHideCapsuleBase::GetObject() -> Index out of range!")) << index;
    }
}

TEST(SePaPainter, StrokesCommitThinnedBrushesAndRecalculateTheirArea)
{
    ImageHost host(64, 48);
    PainterFixture f(host);
    Captured([&] { f.dialog.painter.SetActive(1, -1); });
    // Switched on by hand, so that the first stroke finds an active mask and may limit the
    // recalculation to the brush's area.
    f.Selected().GetParam()->bActive = true;

    // Moves closer than d pixels to the press: one brush, its area only.
    std::string log = f.Stroke({QPoint(30, 20), QPoint(31, 20), QPoint(30, 21)});
    EXPECT_TRUE(f.committed);
    EXPECT_TRUE(Has(log, "1 Brush(es) has/have been committed."));
    EXPECT_TRUE(Has(log, "Brush area only: Yes"));
    EXPECT_GT(f.Selected().GetPixel(QPoint(30, 20)).value, 0);
    // An area-only run is centred on the brush, here x = 30. The run over the whole picture
    // further down leaves -1 instead.
    EXPECT_EQ(f.dialog.painter.GetEffectParams().workCentreX, 30);

    // On a switched-off mask the block switches it on and recalculates everything.
    Captured([&] { f.dialog.masks.OnSelectMask(D(0, 6)); });
    ASSERT_FALSE(f.Selected().GetParam()->bActive);
    log = f.Stroke({QPoint(10, 10)});
    EXPECT_TRUE(Has(log, "CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled."));
    EXPECT_TRUE(f.Selected().GetParam()->bActive);
    EXPECT_TRUE(Has(log, "Brush area only: No"));
    EXPECT_EQ(f.dialog.painter.GetEffectParams().workCentreX, -1);

    // No brush outside the image: false and nothing run.
    log = f.Stroke({QPoint(-5, 3)});
    EXPECT_FALSE(f.committed);
    EXPECT_FALSE(Has(log, "CalcResult"));
    EXPECT_TRUE(Has(log, "0 Brush(es)"));
}

TEST(SePaPainter, PicksFillsAndMaskValues)
{
    ImageHost host(64, 48);
    PainterFixture f(host);

    Captured([&] { f.dialog.painter.SetActive(8, -1); });
    const std::string fill = Captured(
        [&]
        {
            f.dialog.painter.BeginFillBlock();
            // Valid columns run from 0 to 63, so x = 64 is the first one outside. The fill is
            // refused with a log line and the mask stays unoccupied.
            f.dialog.painter.Fill(QPoint(64, 3));
            f.dialog.painter.EndFillBlock();
        });
    EXPECT_TRUE(Has(fill, "CSePa_Painter::Fill() -> Position isn't within image."));
    EXPECT_FALSE(f.Selected().GetParam()->bOccupied);

    // A pick preview: the overlay shows the pick, and a position outside clears it again.
    Captured([&] { f.dialog.painter.SetActive(6, -1); });
    CSePa_MaskBuffer& overlay = f.dialog.masks.GetOverlayMask();
    // Adds up the whole overlay. The samples are unsigned, so the sum is 0 only if each of them is
    // 0.
    auto overlaySum = [&]
    {
        long long sum = 0;
        for (std::uint32_t i = 0; i < overlay.ElementCount(); ++i)
            sum += overlay.GetData()[i];
        return sum;
    };
    Captured([&] { f.dialog.painter.CreateMaskAtPos(QPoint(20, 20), true); });
    EXPECT_GT(overlaySum(), 0);
    Captured([&] { f.dialog.painter.CreateMaskAtPos(QPoint(-1, 20), true); });
    EXPECT_EQ(overlaySum(), 0);

    // A mask value picked: the data id given to SetActive and the exact sample.
    f.Selected().GetData()[7 * 64 + 9] = 12345;
    f.Selected().GetParam()->bOccupied = true;
    Captured([&] { f.dialog.painter.SetActive(7, 42); });
    // The spies must exist before the block ends, as they record only signals emitted after their
    // creation.
    QSignalSpy picked(&f.dialog.painter, &CSePa_Painter::SigPixelPicked);
    QSignalSpy stopped(&f.dialog.painter, &CSePa_Painter::SigStopPainting);
    Captured(
        [&]
        {
            f.dialog.painter.BeginPickMaskBlock();
            f.dialog.painter.PickMask(QPoint(9, 7));
            EXPECT_TRUE(f.dialog.painter.EndPickMaskBlock());
        });
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 42);
    EXPECT_EQ(picked.at(0).at(1).value<Helper::CMono16Buffer::SPixel>().value, 12345);
    // One pick also asks once for the end of painting, so picking a value is a single action and
    // not a lasting mode.
    EXPECT_EQ(stopped.count(), 1);
}

TEST(SePaPainter, TheRecordTakesTheMasksPicturesAndMappedValues)
{
    ImageHost host(64, 48);
    PainterFixture f(host);
    CSePa_MaskBuffer& composite = *f.dialog.masks.MaskAt(D::eComposite, 0);
    composite.GetParam()->bActive = true;
    SSePa_ImageTextureParam& param = *f.dialog.masks.ParamAt(D::eComposite, 0);
    // The relative zoom 0 must arrive in the record as 0.5, and the 1 set next as 1.5. The
    // intensity 3.0 is limited to 1.0. The second composite is switched off, yet its numbers are
    // still mapped; only its image pointer stays null.
    param.fCOM_ZoomRel = 0.0f;
    f.dialog.masks.ParamAt(D::eComposite, 1)->fCOM_ZoomRel = 1.0f;
    f.dialog.masks.MaskAt(D::eComposite, 1)->GetParam()->fIntensityRel = 3.0f;
    Captured([&] { f.dialog.painter.PrepareData(true); });
    // A reference to the painter's own record, so the checks after Release and ResetEffectParams
    // see the changed values without fetching it again.
    const SPEffectParams& r = f.dialog.painter.GetEffectParams();
    EXPECT_EQ(r.compositeImage[0], f.dialog.images.GetCheckerboard().GetData()) << "no picture of its own";
    EXPECT_EQ(r.compositeImage[1], nullptr) << "switched off";
    EXPECT_EQ(r.compositeMask[0], composite.GetData());
    EXPECT_FLOAT_EQ(r.compositeZoom[0], 0.5f);
    EXPECT_FLOAT_EQ(r.compositeZoom[1], 1.5f);
    EXPECT_FLOAT_EQ(r.compositeIntensity[1], 1.0f);
    EXPECT_FLOAT_EQ(r.textureSpecularity[0], 1.0f) << "texture positions without a mask: the cleared values";
    EXPECT_EQ(r.textureSlot[5], -1);
    EXPECT_EQ(r.maskWidth, 64);
    EXPECT_EQ(r.destination, f.dialog.painter.GetLookCopy().GetData());
    EXPECT_EQ(r.reference, host.series.data());

    // For the look run: no images, and the masks stay even after the window released its display.
    Captured([&] { f.dialog.masks.ReleaseWorkBuffers(); });
    Captured([&] { f.dialog.painter.Release(); });
    EXPECT_EQ(r.destination, nullptr);
    EXPECT_EQ(r.source, nullptr);
    EXPECT_EQ(r.compositeMask[0], composite.GetData());

    EXPECT_STREQ(CSePa_Painter::CalcResultName(-7), "___UNKNOWN___");
    EXPECT_STREQ(CSePa_Painter::CalcResultName(-2), "MP_ZEROPOINTER");

    // After Clear's reset the record points at nothing.
    f.dialog.painter.ResetEffectParams();
    Captured([&] { f.dialog.masks.DestroyBuffers(); });
    EXPECT_EQ(r.compositeMask[0], nullptr);
}

namespace
{
// The runner is a plain function pointer and can't capture anything, so the calls are collected in
// a static list.
std::vector<const std::uint16_t*>& MovedBuffers()
{
    static std::vector<const std::uint16_t*> moved;
    return moved;
}

// Stands in for the engine step: it notes the source buffer, changes no pixel and reports success
// with 0.
int RecordMove(const char*, int, int, std::uint16_t* source, std::uint16_t*, int, int, Params*, int, float,
               float, bool, bool)
{
    MovedBuffers().push_back(source);
    return 0;
}
} // namespace

TEST(SePaPainter, TheRawLensGeometryMovesEveryOccupiedBufferOnce)
{
    ImageHost host(40, 30);
    PainterFixture f(host);
    CSePa_MaskBuffer& off = *f.dialog.masks.MaskAt(D::eStandard, 4);
    off.GetParam()->bOccupied = true; // painted, then switched off
    CSePa_ImageBuffer& picture = f.dialog.images.ImageAt(2);
    picture.GetParam()->bOccupied = true;
    // Overwriting the board with ones makes the redraw visible, because an untouched board would
    // no longer match the pattern.
    CSePa_ImageBuffer& board = f.dialog.images.GetCheckerboard();
    std::fill(board.GetData(), board.GetData() + board.ElementCount(), std::uint16_t(1));
    // The series gets no painter passed in below; it finds the buffers through this global
    // registration.
    EXPECT_EQ(PainterMaskBuffers(), &f.dialog.painter);

    SRawValueBlock values = TestSupport::NeutralRawValues();
    *values.Float(MP_Raw::eDISTORTION_LENS) = 0.6f;
    // The list is static and may still hold entries from an earlier run in the same process.
    MovedBuffers().clear();
    const MP_RawStepRunner old = MP_SetRawStepRunner(&RecordMove);
    CExposureSeries series;
    Captured([&] { series.CalcRAWAdjustSelectivePainterMasks(values); });
    // The runner is global too, so the previous one is put back before the checks; a failing
    // ASSERT then can't leave the recorder installed.
    MP_SetRawStepRunner(old);

    // Effect masks come before composites. Mask 4 is listed although it isn't active: being
    // occupied is what counts, or its painting would no longer fit the corrected image once it is
    // switched on again.
    const std::vector<SPainterMaskBuffer> buffers = f.dialog.painter.OccupiedBuffers();
    ASSERT_EQ(buffers.size(), 2u);
    EXPECT_EQ(buffers[0].kind, SPainterMaskBuffer::eEffectMask);
    EXPECT_EQ(buffers[0].index, 4);
    EXPECT_EQ(buffers[1].kind, SPainterMaskBuffer::eComposite);
    EXPECT_EQ(buffers[1].data, picture.GetData());
    EXPECT_EQ(MovedBuffers().size(), 2u);
    EXPECT_EQ(Samples(board), Checkerboard(QSize(40, 30))) << "redrawn, not moved";
}

namespace
{
// The look run's painter seam as the main window forwards it: the painter's record to the stack.
class RecordPainters : public ILookPainters
{
public:
    // Registers itself for its lifetime and unregisters in the destructor. The tests declare it
    // after the fixture, so it is destroyed first and the painter reference stays valid.
    explicit RecordPainters(CSePa_Painter& p) : painter(p) { SetLookPainters(this); }
    ~RecordPainters() override { SetLookPainters(nullptr); }
    // Reads the record anew on each call, so a later PrepareData takes effect without registering
    // again.
    int calcSPEffects(const SSelectivePainterRun& run, int flags) override
    {
        return RunSelectivePainterLayers(painter.GetEffectParams(), run, flags);
    }
    CSePa_Painter& painter;
};
} // namespace

TEST(SePaPainter, TheLookRunBrightensOnlyThePaintedArea)
{
    MP_InitEngine("", 2); // "expose +" reads the engine's tables
    const QImage coffee(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    ASSERT_FALSE(coffee.isNull());
    ImageHost host(coffee);
    PainterFixture f(host);
    Captured([&] { f.dialog.painter.SetActive(1, -1); });
    // Size and opacity are set before the stroke, as they shape the brushes while it is drawn.
    f.dialog.paint->GetSelectedParam().m_Values.m_fBrushSizeRel = 0.5f;
    f.dialog.paint->GetSelectedParam().m_Values.m_fOpacityRel = 1.0f;
    std::vector<QPoint> stroke;
    for (int x = 150; x <= 300; x += 10)
        stroke.push_back(QPoint(x, 200));
    f.Stroke(stroke);
    ASSERT_TRUE(f.committed);
    Captured([&] { f.dialog.painter.Release(); });
    Captured([&] { f.dialog.masks.ReleaseWorkBuffers(); });

    RecordPainters painters(f.dialog.painter);
    std::vector<std::uint16_t> result(host.look.size());
    SSelectivePainterRun run;
    run.width = host.width;
    run.height = host.height;
    run.unprocessed = host.series.data();
    run.unprocessedWidth = host.width;
    run.unprocessedHeight = host.height;
    run.source = host.look.data();
    run.destination = result.data();
    // The result starts as a copy of the look, two bytes per sample, so pixels the layers leave
    // alone compare as equal.
    std::memcpy(result.data(), host.look.data(), result.size() * 2);
    ASSERT_EQ(Captured([&] { EXPECT_EQ(LookPainters().calcSPEffects(run, 63), 0); }).find("ZEROPOINTER"),
              std::string::npos);

    CSePa_MaskBuffer& mask = *f.dialog.masks.MaskAt(D::eStandard, 2);
    int brighter = 0, painted = 0;
    for (int i = 0; i < host.width * host.height; ++i)
    {
        // The three 16-bit channels are added as int; their sum can reach 196605, too much for 16
        // bits.
        const int before = host.look[3 * i] + host.look[3 * i + 1] + host.look[3 * i + 2];
        const int after = result[3 * i] + result[3 * i + 1] + result[3 * i + 2];
        if (mask.GetData()[i] == 0)
        {
            // ASSERT ends the test at the first changed pixel outside the mask instead of
            // reporting one failure for each.
            ASSERT_EQ(after, before) << "pixel " << i << " lies outside the mask";
            continue;
        }
        ++painted;
        EXPECT_GE(after, before);
        if (after > before) ++brighter;
    }
    EXPECT_GT(painted, 1000);
    // A painted pixel may stay equal but must not get darker; more than a quarter of them must
    // really become brighter.
    EXPECT_GT(brighter, painted / 4);
}

// The label a user reads and the effect its mask selects agree: of each pair the mask named "+"
// strengthens what the pair changes and the one named "−" weakens it, in the record the look run
// applies.
TEST(SePaPainter, EachPairsPlusStrengthensAndMinusWeakens)
{
    MP_InitEngine("", 2); // the exposure layers read the engine's tables
    const QImage coffee(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"));
    if (coffee.isNull()) GTEST_SKIP() << "python3-skimage's coffee photo is missing";
    // QImage::scaled ignores the aspect ratio by default, so the picture is exactly 120 x 80 and
    // each of the engine runs below stays short.
    ImageHost host(coffee.scaled(120, 80));
    PainterFixture f(host);
    Captured([&] { f.dialog.masks.ReleaseWorkBuffers(); });
    RecordPainters painters(f.dialog.painter);
    const int w = host.width, h = host.height;
    using Picture = std::vector<std::uint16_t>;
    auto luminance = [&](const Picture& p, int i) { return (p[3 * i] + p[3 * i + 1] + p[3 * i + 2]) / 3.0; };
    // What each pair changes, measured over the picture.
    const std::map<QString, std::function<double(const Picture&)>> measures = {
        {"expose",
         [&](const Picture& p)
         {
             double sum = 0;
             for (int i = 0; i < w * h; ++i)
                 sum += luminance(p, i);
             return sum / (w * h);
         }},
        {"colorize",
         [&](const Picture& p)
         {
             double sum = 0;
             for (int i = 0; i < w * h; ++i)
                 sum += std::max({p[3 * i], p[3 * i + 1], p[3 * i + 2]}) -
                        std::min({p[3 * i], p[3 * i + 1], p[3 * i + 2]});
             return sum / (w * h);
         }},
        {"details",
         [&](const Picture& p)
         {
             double sum = 0;
             // Starts at column 1, because column 0 has no left neighbour and would be compared
             // with the end of the row above.
             for (int y = 0; y < h; ++y)
                 for (int x = 1; x < w; ++x)
                     sum += std::abs(luminance(p, y * w + x) - luminance(p, y * w + x - 1));
             return sum / (w * h);
         }},
        {"contrast",
         [&](const Picture& p)
         {
             // Standard deviation from one pass, as the root of the mean square minus the squared
             // mean. For 10 and 20 that is 250 - 225 = 25, so 5.
             double sum = 0, squares = 0;
             for (int i = 0; i < w * h; ++i)
             {
                 sum += luminance(p, i);
                 squares += luminance(p, i) * luminance(p, i);
             }
             const double mean = sum / (w * h);
             return std::sqrt(squares / (w * h) - mean * mean);
         }},
    };
    int checked = 0;
    for (int index = 0; index < 15; ++index)
    {
        const QString name = CSePa_MaskControls::MaskName(D::eStandard, index);
        const bool plus = name.endsWith("_pos"), minus = name.endsWith("_neg");
        if (!plus && !minus) continue;
        // The third part between underscores is the pair, the last one the direction. The
        // assertion below fails for a pair without a measure, so a new one can't slip through
        // untested.
        const QString pair = name.section('_', 2, 2);
        ASSERT_TRUE(measures.count(pair)) << name.toStdString();
        // All standard masks are switched off first, so that the measured change comes from the
        // one under test.
        for (int other = 0; other < 15; ++other)
            f.dialog.masks.MaskAt(D::eStandard, other)->GetParam()->bActive = false;
        CSePa_MaskBuffer& mask = *f.dialog.masks.MaskAt(D::eStandard, index);
        // Full strength over the whole picture, since the measures cover the whole picture as
        // well.
        std::fill(mask.GetData(), mask.GetData() + mask.ElementCount(), std::uint16_t(65535));
        mask.GetParam()->bOccupied = mask.GetParam()->bActive = true;
        mask.GetParam()->fIntensityRel = 1.0f;
        // Carries the new mask states into the record; without it the run would still apply those
        // of the previous round.
        Captured([&] { f.dialog.painter.PrepareData(false); });

        Picture result(host.look);
        SSelectivePainterRun run;
        run.width = run.unprocessedWidth = w;
        run.height = run.unprocessedHeight = h;
        run.unprocessed = host.series.data();
        run.source = host.look.data();
        run.destination = result.data();
        Captured([&] { EXPECT_EQ(LookPainters().calcSPEffects(run, 63), 0); });
        // The change must exceed 2 percent: starting from 10000, a plus mask has to end above
        // 10200 and a minus mask below 9800.
        const double before = measures.at(pair)(host.look), after = measures.at(pair)(result);
        if (plus)
            EXPECT_GT(after, before * 1.02)
                << name.toStdString() << " (mask " << index << ") does not strengthen";
        else
            EXPECT_LT(after, before * 0.98)
                << name.toStdString() << " (mask " << index << ") does not weaken";
        ++checked;
    }
    // Names with neither ending are skipped silently, so the count makes sure that both directions
    // of all four pairs were really measured.
    EXPECT_EQ(checked, 8) << "four pairs";
}
