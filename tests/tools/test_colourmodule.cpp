// The colour module window with its layers and layer list, on a photograph handed in through the
// module's source.
#include "engine/colour/cm_tables.h"
#include "engine/core/defs.h"
#include "gui/checkbox.h"
#include "gui/cslider.h"
#include "gui/modalseam.h"
#include "helper/exceptions.h"
#include "support/safety_queries.h"
#include "tools/colourmodule/colorcontrols.h"
#include "tools/colourmodule/colorimage.h"
#include "tools/colourmodule/colorlayer.h"
#include "tools/colourmodule/colormodule.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using ColorModule::CColorControls;
using ColorModule::CColorLayer;

namespace
{
// Plays the host of the module: it hands out its picture and records the masks that come back.
// Tests change the picture by writing to these fields, and the module finds the new one when it
// next asks, since it keeps a pointer to this object.
class CPhotoSource : public IColorModuleSource
{
public:
    // The pointer leads into the vector itself, so it is good until pixels is next resized or
    // assigned. Without a picture it is null, whatever the size says.
    const std::uint16_t* GetResultImage(int& width, int& height) override
    {
        width = w;
        height = h;
        return pixels.empty() ? nullptr : pixels.data();
    }
    void SaveMaskImage(int width, int height, const std::uint16_t* mask) override
    {
        ++maskSaves;
        maskSize = QSize(width, height);
        // A mask has one 16-bit value per pixel, not three. It is copied so that it can still be
        // compared after the call.
        savedMask.assign(mask, mask + static_cast<std::size_t>(width) * height);
    }

    // python3-skimage's coffee.png, or a w x h part of it.
    bool Load(int partWidth = 0, int partHeight = 0)
    {
        FIBITMAP* loaded =
            FreeImage_Load(FIF_PNG, "/usr/lib/python3/dist-packages/skimage/data/coffee.png", 0);
        if (!loaded) return false;
        // The conversion returns a bitmap of its own, so the loaded one is freed here and the
        // converted one at the end.
        FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
        FreeImage_Unload(loaded);
        const int fw = static_cast<int>(FreeImage_GetWidth(rgb)),
                  fh = static_cast<int>(FreeImage_GetHeight(rgb));
        // Zero means the full width or height. A part must be no larger than the photograph, since
        // rows and columns are read up to w and h.
        w = partWidth > 0 ? partWidth : fw;
        h = partHeight > 0 ? partHeight : fh;
        pixels.assign(static_cast<std::size_t>(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
        {
            // FreeImage keeps the bottom row first, so the row is counted back from the end. Using
            // fh and not h makes a part start at the top left: for y = 0 the last scan line is
            // read, which is the top of the photograph.
            const BYTE* row = FreeImage_GetScanLine(rgb, fh - 1 - y);
            for (int x = 0; x < w; ++x)
            {
                std::uint16_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 3];
                // Times 257 spreads 8 bits over the full 16-bit range, 255 becoming 65535. The
                // channel offsets come from FreeImage because its byte order depends on the
                // platform.
                p[0] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_RED] * 257);
                p[1] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_GREEN] * 257);
                p[2] = static_cast<std::uint16_t>(row[3 * x + FI_RGBA_BLUE] * 257);
            }
        }
        FreeImage_Unload(rgb);
        return true;
    }

    int w = 0;
    int h = 0;
    std::vector<std::uint16_t> pixels;
    int maskSaves = 0;
    QSize maskSize;
    std::vector<std::uint16_t> savedMask;
};

// Answers every question of the safety seam with yes or no.
GUI::ScopedModalHook Answer(bool yes)
{
    // yes is captured by value, because the hook is used after this function has returned. The
    // caller has to keep the result in a named variable for as long as questions are to be
    // answered; a temporary would be gone before the first one.
    return GUI::ScopedModalHook(
        [yes](QDialog& box)
        { return GUI::ClickMessageBoxButton(box, yes ? QMessageBox::YesRole : QMessageBox::NoRole); });
}

// Must match the text the module prints, since Skipped recognises a reused result by finding it in
// the output.
const char* const kSkip = "Calculation skipped since data haven't changed.";

class ColourModuleWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_CM_InitRGBToHSVTable(); }
    void SetUp() override
    {
        ASSERT_TRUE(source.Load());
        module = std::make_unique<CColorModule>(&source, nullptr);
        controls = module->Controls();
    }
    // A layer turning the red cup towards blue.
    CColorLayer* RedToBlueLayer()
    {
        // A new layer goes to the end of the list, so the last index is the one just added.
        controls->OnAddLayer();
        CColorLayer* layer = controls->Layer(controls->LayerCount() - 1);
        // Written straight into the data, past the sliders. The source hue range keeps its default
        // of 0.95 to 0.05, which runs through red, and a destination hue of 0.62 is about 223
        // degrees, a blue.
        SColorLayerData& d = layer->Data();
        d.active = true;
        d.softness = 0.2f;
        d.srcVal = 0.1f;
        d.satFrom = 0.3f;
        d.satTo = 1.0f;
        d.dstHue = 0.62f;
        return layer;
    }
    // Runs a calculation and tells whether it was skipped.
    bool Skipped(SCMEffectParams& record, bool* ok = nullptr)
    {
        // The return value does not tell a fresh calculation from a reused one, as both report
        // success, so the printed line is the evidence. Captures cannot be nested, so this helper
        // must not be called while another one is open.
        testing::internal::CaptureStdout();
        const bool done = module->CalcImage(&record);
        const std::string out = testing::internal::GetCapturedStdout();
        if (ok) *ok = done;
        return out.find(kSkip) != std::string::npos;
    }

    TestSupport::SafetyQueries queries{true};
    // Declared before module because members are destroyed in reverse order: the module points at
    // this object and has to go first.
    CPhotoSource source;
    std::unique_ptr<CColorModule> module;
    CColorControls* controls = nullptr;
};
} // namespace

TEST_F(ColourModuleWindow, CalculationsAndTheirCaches)
{
    RedToBlueLayer();
    bool ok = false;
    EXPECT_FALSE(Skipped(module->BuildRecord(-1, false), &ok));
    EXPECT_TRUE(ok);
    // Held as a reference, so that the comparison at the end of the test sees the result of the
    // latest calculation and not a copy of this one.
    const Helper::CRGB48Buffer& result = module->ResultImage();
    ASSERT_EQ(result.Width(), source.w);
    EXPECT_NE(std::memcmp(const_cast<Helper::CRGB48Buffer&>(result).GetData(), source.pixels.data(),
                          source.pixels.size() * 2),
              0);
    // An equal record costs no calculation and still counts as done, so callers need not tell the
    // two cases apart.
    EXPECT_TRUE(Skipped(module->BuildRecord(-1, false), &ok));
    EXPECT_TRUE(ok);
    // Each kind has its own cache: the mask record is calculated after an equal result record.
    EXPECT_FALSE(Skipped(module->BuildRecord(-1, true)));
    EXPECT_TRUE(Skipped(module->BuildRecord(-1, true)));
    // Any other kind is never calculated and reported done.
    SCMEffectParams other = module->BuildRecord(-1, false);
    other.kind = 1;
    EXPECT_TRUE(Skipped(other, &ok));
    EXPECT_TRUE(ok);

    // A second layer behind the first: removing the first moves it into slot 0, and the update
    // of the removal calculates again.
    RedToBlueLayer()->Data().dstHue = 0.3f;
    EXPECT_FALSE(Skipped(module->BuildRecord(-1, false)));
    {
        // Has to live until OnRemoveLayer has asked its question, hence the block around both.
        auto yes = Answer(true);
        testing::internal::CaptureStdout();
        controls->OnRemoveLayer(0);
        const std::string out = testing::internal::GetCapturedStdout();
        // The layer that moved into slot 0 has destination hue 0.3 where 0.62 stood before, so the
        // record differs from the cached one. A skip here would leave the removed layer's effect
        // on the picture.
        EXPECT_EQ(out.find(kSkip), std::string::npos) << out;
        EXPECT_NE(out.find("MP_UI_CalcCMEffects Full"), std::string::npos) << out;
    }
    ASSERT_EQ(controls->LayerCount(), 1);
    // The removal has already calculated this very record, so asking for it again finds it in the
    // cache.
    EXPECT_TRUE(Skipped(module->BuildRecord(-1, false)));

    // No active layer: the result is the source.
    controls->Layer(0)->Data().active = false;
    // Switching a layer off also changes the record. Were it taken for unchanged, the old colours
    // would stay in the result.
    EXPECT_FALSE(Skipped(module->BuildRecord(-1, false)));
    EXPECT_EQ(std::memcmp(const_cast<Helper::CRGB48Buffer&>(result).GetData(), source.pixels.data(),
                          source.pixels.size() * 2),
              0);
}

TEST_F(ColourModuleWindow, ASourceOfAnotherSizeIsFollowedAndMismatchedImagesThrow)
{
    RedToBlueLayer();
    EXPECT_FALSE(Skipped(module->BuildRecord(-1, false)));
    CPhotoSource smaller;
    ASSERT_TRUE(smaller.Load(200, 150));
    // Assigned into the object the module already points at, so the next record is built from 200
    // x 150 pixels without the module being told.
    source = smaller;
    bool ok = false;
    EXPECT_NO_THROW(EXPECT_FALSE(Skipped(module->BuildRecord(-1, false), &ok)));
    EXPECT_TRUE(ok);
    EXPECT_EQ(module->ResultImage().Size(), QSize(200, 150));

    // Three channels per pixel: a 4 x 3 and a 3 x 3 picture, which agree in height but not in
    // width.
    std::vector<std::uint16_t> a(4 * 3 * 3), b(3 * 3 * 3);
    SImageView16 va, vb;
    va.Init(a.data(), QSize(4, 3));
    vb.Init(b.data(), QSize(3, 3));
    SCMEffectParams record;
    EXPECT_THROW(CColorModule::FillRecord(record, controls->LayerData(), -1, false, va, vb),
                 Helper::CExceptionInvalidImageMetric);
    // A missing image leaves size and pointers zero, so the engine refuses the record.
    CColorModule::FillRecord(record, controls->LayerData(), -1, false, va, SImageView16());
    EXPECT_EQ(record.width, 0);
    EXPECT_EQ(record.source, nullptr);
    // The layers are filled in even though the image is missing; it is the null pointers that make
    // the engine return MP_ZEROPOINTER.
    EXPECT_EQ(record.active[0], 1);
    EXPECT_EQ(MP_UI_CalcCMEffects(&record), MP_ZEROPOINTER);
}

TEST_F(ColourModuleWindow, SourcePicksAndRangeSliders)
{
    controls->OnAddLayer();
    CColorLayer* layer = controls->Layer(0);
    EXPECT_FALSE(layer->Data().active);
    layer->StartSourcePick();
    EXPECT_TRUE(module->PickControl()->isEnabled());
    const QColor red(200, 40, 30), green(40, 180, 60);
    // The first pick also switches the layer on and sets the destination to the picked colour, so
    // the layer does not shift any hue until a destination is chosen.
    controls->OnSetSrcColor(red, QPointF(0.2, 0.3));
    EXPECT_FALSE(module->PickControl()->isEnabled());
    // A copy, not a reference, so it has to be fetched again after the second pick.
    SColorLayerData d = layer->Data();
    EXPECT_TRUE(d.active);
    EXPECT_FALSE(d.srcNeverPicked);
    EXPECT_FALSE(d.dstNeverSet);
    EXPECT_FLOAT_EQ(d.dstHue, d.srcHue);
    EXPECT_FLOAT_EQ(d.dstSat, d.srcSat);
    EXPECT_EQ(d.srcPos, QPointF(0.2, 0.3));
    const float firstHue = d.srcHue, firstSat = d.srcSat;

    layer->StartSourcePick();
    controls->OnSetSrcColor(green, QPointF(0.5, 0.5));
    d = layer->Data();
    // Plain HSV arithmetic for (40, 180, 60) gives (2 + 20 / 140) / 6, about 0.357, which lies
    // within the tolerance.
    EXPECT_NEAR(d.srcHue, 0.37f, 0.02f);
    EXPECT_FLOAT_EQ(d.dstHue, firstHue); // the destination stays
    // The reset values hold the first picked colour and not the one before the latest pick or the
    // latest itself.
    EXPECT_FLOAT_EQ(d.srcHueReset, firstHue);
    EXPECT_FLOAT_EQ(d.srcSatReset, firstSat);

    // The saturation slider moves the centre but keeps the range's width.
    layer->Data().satFrom = 0.5f;
    layer->Data().satTo = 0.9f;
    layer->Data().UpdateCentres();
    // The width of 0.4 has to fit between 0.1 and 1. Centred on 100 percent the range would be 0.8
    // to 1.2 and is pushed back to 0.6 to 1; on 10 percent it ends up at 0.1 to 0.5; on 60 percent
    // it fits as 0.4 to 0.8.
    for (int percent : {100, 10, 60})
    {
        SCOPED_TRACE(percent);
        layer->SourceControls()->Sat()->SetValue(percent, true);
        layer->OnSrcSat();
        EXPECT_NEAR(layer->Data().satTo - layer->Data().satFrom, 0.4f, 1e-5f);
        EXPECT_GE(layer->Data().satFrom, 0.1f - 1e-6f);
        EXPECT_LE(layer->Data().satTo, 1.0f + 1e-6f);
    }
    // A hue range through red keeps its width when the hue slider moves.
    layer->Data().hueFrom = 0.95f;
    layer->Data().hueTo = 0.05f;
    layer->Data().UpdateCentres();
    // The range from 0.95 to 0.05 is 0.1 wide across the wrap, with its centre at 0. Moving the
    // centre to 180 degrees, or 0.5, must give 0.45 to 0.55; a plain difference of the ends would
    // take the width for -0.9.
    layer->SourceControls()->Hue()->SetValue(180, true);
    layer->OnSrcHue();
    EXPECT_NEAR(layer->Data().hueFrom, 0.45f, 0.005f);
    EXPECT_NEAR(layer->Data().hueTo, 0.55f, 0.005f);
}

TEST_F(ColourModuleWindow, ResetPasteAndAnswersNo)
{
    controls->OnAddLayer();
    CColorLayer* layer = controls->Layer(0);
    layer->StartSourcePick();
    controls->OnSetSrcColor(QColor(40, 180, 60), QPointF(0.4, 0.6));
    controls->Refresh(0);
    // Created after the pick, so the signals of the preparation are not counted.
    QSignalSpy updates(layer, &CColorLayer::SigUpdate);
    EXPECT_FALSE(layer->AddressButton("paste")->isEnabled());

    // "Nein" changes nothing and emits nothing.
    const SColorLayerData before = layer->Data();
    {
        auto no = Answer(false);
        layer->OnReset();
        layer->OnDstHeadline();
        controls->OnRemoveLayer(0);
    }
    EXPECT_TRUE(SColorLayerData::SettingsEqual(layer->Data(), before));
    EXPECT_EQ(controls->LayerCount(), 1);
    EXPECT_EQ(updates.count(), 0);

    {
        auto yes = Answer(true);
        layer->OnReset();
    }
    // A reset puts the settings back to their defaults but leaves the layer switched on and open,
    // with its pick position kept. The default hue range is the one through red, so hueFrom is
    // larger than hueTo.
    const SColorLayerData& d = layer->Data();
    EXPECT_TRUE(d.active);
    EXPECT_TRUE(layer->IsOpen());
    EXPECT_EQ(d.srcPos, QPointF(0.4, 0.6));
    EXPECT_TRUE(SColorLayerData::SettingsEqual(d, SColorLayerData()));
    EXPECT_FLOAT_EQ(d.hueFrom, 0.95f);
    EXPECT_FLOAT_EQ(d.hueTo, 0.05f);
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 115u);

    layer->OnCopy();
    // The paste button follows the clipboard when the list is refreshed, not at the moment of
    // copying, so the refresh is needed before looking at it.
    controls->Refresh(0);
    EXPECT_TRUE(layer->AddressButton("paste")->isEnabled());
}

TEST_F(ColourModuleWindow, LayerListLimitsNumbersAndMoves)
{
    for (int i = 0; i < 7; ++i)
        controls->OnAddLayer();
    controls->Refresh(0);
    // Seven layers were asked for. The limit stops the last request, and the newest layer that did
    // fit, index 5, is the open one.
    EXPECT_EQ(controls->LayerCount(), CColorControls::kMaxLayers);
    EXPECT_FALSE(controls->AddButton()->isEnabled());
    EXPECT_EQ(controls->OpenIndex(), 5);

    {
        auto yes = Answer(true);
        controls->OnRemoveLayer(1);
    }
    controls->Refresh(0);
    ASSERT_EQ(controls->LayerCount(), 5);
    EXPECT_TRUE(controls->AddButton()->isEnabled());
    for (int i = 0; i < 5; ++i)
    {
        // After the removal the layers behind the gap have to learn their new place: Index is the
        // position in the list, and the title counts from 1, so Layer(1) shows "2.".
        EXPECT_EQ(controls->Layer(i)->Index(), i);
        EXPECT_EQ(controls->Layer(i)->Title()->text(), QStringLiteral("%1.").arg(i + 1));
    }

    QSignalSpy updates(controls, &CColorControls::SigUpdate);
    // The first layer cannot go up nor the last one down. Such a move sends no update, which would
    // otherwise start a needless calculation.
    controls->OnMoveLayerUp(0);
    controls->OnMoveLayerDown(4);
    EXPECT_EQ(updates.count(), 0);
    CColorLayer* second = controls->Layer(1);
    controls->OnMoveLayerUp(1);
    // The move exchanges the layer objects themselves and not their data, so a pointer to a layer
    // stays with that layer while its index changes.
    EXPECT_EQ(controls->Layer(0), second);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.takeFirst().at(0).toUInt(), 35u);
}

TEST_F(ColourModuleWindow, KeyboardActionsNeedAnActiveOpenLayer)
{
    controls->OnAddLayer();
    controls->OnAddLayer();
    CColorLayer* open = controls->Layer(1);
    ASSERT_TRUE(open->IsOpen());
    ASSERT_FALSE(open->Data().active);
    QSignalSpy updates(open, &CColorLayer::SigUpdate);
    // These five need an open layer that is also active. Here the open one is inactive, so they
    // must leave no trace: no signal, no clipboard contents, no inverted selection.
    controls->OnSCInvertSelection();
    controls->OnSCCopy();
    controls->OnSCShowMask();
    controls->OnSCPickDestinationColor();
    controls->OnSCSaveMask();
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(controls->ClipboardFilled());
    EXPECT_FALSE(open->Data().invert);

    // Source pick, move and delete work on an inactive layer.
    controls->OnSCPickSourceColor();
    EXPECT_TRUE(open->IsPickingSource());
    // Ends the pick that was just started, so that moving and deleting are tried outside of a
    // pick.
    controls->EndAllPicks();
    controls->OnSCMoveLayerUp();
    EXPECT_EQ(controls->Layer(0), open);
    {
        auto yes = Answer(true);
        controls->OnSCDeleteLayer();
    }
    EXPECT_EQ(controls->LayerCount(), 1);

    CColorLayer* last = controls->Layer(0);
    // The open layer has been deleted, so the remaining one is opened explicitly before the
    // shortcuts are tried on it.
    controls->OnSCOpenLayer(0);
    ASSERT_TRUE(last->IsOpen());
    last->Data().active = true;
    controls->OnSCInvertSelection();
    EXPECT_TRUE(last->Data().invert);
    controls->OnSCCopy();
    EXPECT_TRUE(controls->ClipboardFilled());
}

TEST_F(ColourModuleWindow, APickDisablesTheListAndKeepsItsScrollPosition)
{
    // Too low for four layers, so that the list has something to scroll.
    module->resize(1200, 500);
    module->show();
    for (int i = 0; i < 4; ++i)
        controls->OnAddLayer();
    module->OnUpdate(0);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QScrollBar* bar = controls->verticalScrollBar();
    // With a shorter range the scroll bar would cut the 40 set below to its maximum, and the
    // position test would no longer mean anything.
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);
    controls->Layer(3)->StartSourcePick();
    module->OnUpdate(99);
    EXPECT_FALSE(controls->isEnabled());
    EXPECT_EQ(controls->RememberedPosition(), 40);
    // Disturbs the position on purpose. While the pick lasts, the next update has to bring back
    // the remembered 40 and must not remember the 0 instead.
    bar->setValue(0);
    module->OnUpdate(99);
    EXPECT_EQ(bar->value(), 40);
    module->OnAbort();
    module->OnUpdate(99);
    EXPECT_TRUE(controls->isEnabled());
    EXPECT_FALSE(module->PickControl()->isEnabled());
    module->hide();
}

TEST_F(ColourModuleWindow, SavingTheMaskNeedsAnOpenActiveLayer)
{
    controls->OnAddLayer();
    controls->OnSCSaveMask(); // open but inactive
    module->View()->OnSaveModifiedMask();
    EXPECT_EQ(source.maskSaves, 0);

    // Two layers: the mask of the second is taken on the picture the first leaves.
    SColorLayerData& first = controls->Layer(0)->Data();
    first.active = true;
    first.softness = 0.2f;
    first.srcVal = 0.1f;
    first.satFrom = 0.3f;
    first.satTo = 1.0f;
    first.dstHue = 0.62f; // the red cup turns blue
    CColorLayer* second = RedToBlueLayer();
    // The range lies around 0.62, the hue the first layer gives to the cup. On the untouched
    // photograph the cup is red, so a mask taken there would miss it; this makes the test
    // sensitive to the order of the layers.
    second->Data().hueFrom = 0.55f;
    second->Data().hueTo = 0.7f;
    second->Data().UpdateCentres();
    ASSERT_EQ(controls->OpenIndex(), 1);
    controls->OnSCSaveMask();
    ASSERT_EQ(source.maskSaves, 1);
    EXPECT_EQ(source.maskSize, QSize(source.w, source.h));

    // Rebuilds the expected mask by hand in two steps: this record yields the picture as the
    // second layer receives it, written to the test's own buffer, and the second layer's selection
    // is then applied to that picture.
    SCMEffectParams once = module->BuildRecord(1, true);
    std::vector<std::uint16_t> blue(source.pixels.size()), expected(source.savedMask.size());
    once.destination = blue.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&once), 0);
    const SColorLayerData& d = second->Data();
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(d.hueFrom, d.hueTo, d.satFrom, d.satTo, d.srcVal, d.softness,
                                                0, blue.data(), expected.data(), source.w, source.h),
              0);
    EXPECT_EQ(source.savedMask, expected);
    std::size_t selected = 0;
    for (std::uint16_t v : expected)
        selected += v == 65535;
    // 65535 is a fully selected pixel. Demanding more than 5 percent of them keeps two empty masks
    // from passing as equal.
    EXPECT_GT(selected, expected.size() / 20); // the blued cup and saucer
}

namespace
{
// The module shown with a synthetic picture: the left half dark (value under 0.1) above and grey
// (saturation under 0.1) below, the right half a saturated gradient in which every pixel differs.
class ColourModuleView : public ColourModuleWindow
{
protected:
    void SetUp() override
    {
        // The base class has to come first, since it creates the module. The photograph is then
        // replaced in place, and the update at the end makes the module take over the new picture.
        ColourModuleWindow::SetUp();
        source.w = 600;
        source.h = 400;
        source.pixels.assign(static_cast<std::size_t>(source.w) * source.h * 3, 0);
        for (int y = 0; y < source.h; ++y)
            for (int x = 0; x < source.w; ++x)
            {
                std::uint16_t* p = &source.pixels[(static_cast<std::size_t>(y) * source.w + x) * 3];
                // The largest channel, 12 of 255, gives a value of about 0.05. The grey below has
                // three equal channels and so a saturation of 0.
                int r = 10, g = 10, b = 12;                                 // dark
                if (x < source.w / 2 && y >= source.h / 2) r = g = b = 150; // grey
                if (x >= source.w / 2)
                {
                    // Red climbs from 60 to 209, one step every two columns, and green from 10 to
                    // 143, one step every three rows. With blue at 20 both value and saturation
                    // stay well above 0.1.
                    r = 60 + (x - source.w / 2) / 2;
                    g = 10 + y / 3;
                    b = 20;
                }
                p[0] = static_cast<std::uint16_t>(r * 257);
                p[1] = static_cast<std::uint16_t>(g * 257);
                p[2] = static_cast<std::uint16_t>(b * 257);
            }
        module->resize(1280, 860);
        module->show();
        QApplication::processEvents();
        view = module->View();
        module->OnUpdate(0x2F);
    }
    // The widget point over the centre of image pixel (x, y).
    QPointF At(int x, int y) const
    {
        // The half pixel aims at the centre of the image pixel: with 600 columns drawn 1200 wide,
        // column 0 is hit one screen pixel from the left edge and not on the edge itself.
        const QRectF z = view->ZoomedRect();
        return QPointF(z.left() + (x + 0.5) * z.width() / source.w,
                       z.top() + (y + 0.5) * z.height() / source.h);
    }
    // Moves the mouse there and lets the view follow it.
    void MouseTo(const QPointF& point)
    {
        QCursor::setPos(view->mapToGlobal(point.toPoint()));
        view->Update(0);
    }

    ColorModule::CImage* view = nullptr;
};
} // namespace

TEST_F(ColourModuleView, ZoomStaysBetweenTheFitAndTenScreenPixelsAndTheSliderIsLogarithmic)
{
    ASSERT_FLOAT_EQ(view->GetZoom(), 1.0f);
    // Screen pixels per image pixel at zoom 1, where the picture just fits. Zoom is a factor on
    // top of this scale, so the limit of ten screen pixels means a largest zoom of 10 / fitScale;
    // at a fit of 2 that would be 5.
    const float fitScale = view->DisplayScale();
    ASSERT_GT(fitScale, 1.0f); // a small picture: the fit already enlarges it
    EXPECT_NEAR(view->GetMaxZoom(), 10.0f / fitScale, 1e-3f);
    view->OnZoomOut();
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    for (int i = 0; i < 100; ++i)
        view->OnZoomIn();
    EXPECT_FLOAT_EQ(view->GetZoom(), view->GetMaxZoom());
    EXPECT_NEAR(view->DisplayScale(), 10.0f, 0.01f);
    // The 1:1 zoom of a picture smaller than the view is the fit.
    EXPECT_FLOAT_EQ(view->GetZoom1to1(), 1.0f);

    // The slider: base-1.1 logarithm of the zoom, half way is the geometric mean.
    view->SetZoomRel(0.5f);
    // On a logarithmic slider the middle is half the logarithm of the largest zoom, which is its
    // square root: for a largest zoom of 5 about 2.24 and not 3.
    EXPECT_NEAR(view->GetZoom(), std::sqrt(view->GetMaxZoom()), 1e-3f);
    EXPECT_NEAR(view->GetZoomRel(), 0.5f, 1e-4f);
    module->OnUpdate(0);
    EXPECT_NEAR(module->Radar()->ZoomSlider()->GetValueRel(), 0.5f, 0.02f);

    // The radar frames what the view shows, and a click on it centres the view there.
    ColorModule::CRadarImage* radar = module->Radar()->Radar();
    EXPECT_FALSE(radar->RadarImage().isNull());
    const QRectF area = view->VisibleArea();
    EXPECT_EQ(radar->ZoomArea(), area);
    EXPECT_NEAR(area.width(), 1.0 / view->GetZoom(), 0.02);
    // The click is placed relative to the picture inside the radar, which need not fill the whole
    // widget.
    const QRectF placed = radar->ImageRect();
    QTest::mouseClick(
        radar, Qt::LeftButton, {},
        QPointF(placed.left() + 0.3 * placed.width(), placed.top() + 0.6 * placed.height()).toPoint());
    EXPECT_NEAR(view->GetZoomCenter().x(), 0.3, 0.02);
    EXPECT_NEAR(view->GetZoomCenter().y(), 0.6, 0.02);
    EXPECT_NEAR(radar->ZoomArea().center().x(), 0.3, 0.02);
}

TEST_F(ColourModuleView, DoubleClickGoesToOneToOneAtThePointAndBack)
{
    // A picture larger than the view, so that 1:1 is a real zoom.
    source.w = 2400;
    source.h = 1600;
    source.pixels.assign(static_cast<std::size_t>(source.w) * source.h * 3, 30000);
    module->OnUpdate(0x2F);
    const float oneToOne = view->GetZoom1to1();
    ASSERT_GT(oneToOne, 1.0f);
    const QPointF point = At(1000, 700);
    // Taken before the double click, because afterwards the same widget point lies over another
    // part of the picture.
    const QPointF relative = view->MapToImage(point);
    view->OnDoubleClick(point);
    EXPECT_FLOAT_EQ(view->GetZoom(), oneToOne);
    EXPECT_NEAR(view->DisplayScale(), 1.0f, 0.01f);
    EXPECT_NEAR(view->GetZoomCenter().x(), relative.x(), 1e-6);
    EXPECT_NEAR(view->GetZoomCenter().y(), relative.y(), 1e-6);
    // At 1:1 a double click leads back to the fit, wherever in the picture it lands.
    view->OnDoubleClick(view->GetDrawRect().center());
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    // Outside the drawn picture a double click does nothing.
    view->OnDoubleClick(QPointF(2, 2));
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
}

TEST_F(ColourModuleView, ADestinationPickShowsTheWheelAtZoomOneAndRestoresTheZoom)
{
    // Something other than 1, so that the return to the old zoom at the end can be seen.
    view->SetZoom(QPointF(0.7, 0.4), 3.0f);
    ASSERT_FLOAT_EQ(view->GetZoom(), 3.0f);
    controls->OnAddLayer();
    CColorLayer* layer = controls->Layer(0);
    layer->OnPickDstColor(true);
    ASSERT_TRUE(view->ShowsWheel());
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    EXPECT_TRUE(view->HasSavedZoom());
    const QImage& wheel = view->DisplayImage();
    // The wheel is square and fills the shorter side of the drawing area.
    const int side = static_cast<int>(std::min(view->GetDrawRect().width(), view->GetDrawRect().height()));
    EXPECT_EQ(wheel.size(), QSize(side, side));
    // Red at the top of the rim; the corners are black and cannot be picked.
    const QColor top = wheel.pixelColor(side / 2, 14);
    EXPECT_GT(top.red(), 230);
    EXPECT_LT(top.green(), 60);
    EXPECT_TRUE(view->IsPickable(QPointF(0.5, 14.0 / side)));
    EXPECT_FALSE(view->IsPickable(QPointF(0.01, 0.01)));
    QSignalSpy destination(view, &ColorModule::CImage::SigSetDstColor);
    // A click into a black corner of the square, outside the wheel, must not hand over a colour;
    // the one on the red rim below must do so exactly once.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->ZoomedRect().topLeft().toPoint() + QPoint(2, 2));
    EXPECT_EQ(destination.count(), 0);
    QTest::mouseClick(view, Qt::LeftButton, {},
                      QPointF(view->ZoomedRect().center().x(), view->ZoomedRect().top() + 14).toPoint());
    ASSERT_EQ(destination.count(), 1);

    layer->EndPicks();
    EXPECT_FALSE(view->ShowsWheel());
    EXPECT_FLOAT_EQ(view->GetZoom(), 3.0f);
    EXPECT_FALSE(view->HasSavedZoom());
    EXPECT_EQ(view->DisplayImage().size(), QSize(source.w, source.h));
}

TEST_F(ColourModuleView, ASourcePickCoversDarkAndGreyPixelsWithTheForbiddenCursorAndMagnifies)
{
    controls->OnAddLayer();
    CColorLayer* layer = controls->Layer(0);
    layer->StartSourcePick();
    const QImage& overlay = view->OverlayImage();
    ASSERT_EQ(overlay.size(), QSize(source.w, source.h));
    // These name areas but serve different axes: dark and bright are columns, grey is a row. (20,
    // 10) is dark, (20, 300) grey, since the grey starts at row 200, and (500, 10) lies in the
    // gradient.
    const int dark = 20, grey = 300, bright = 500;
    EXPECT_EQ(overlay.pixelColor(dark, 10).alpha(), 255);
    EXPECT_EQ(overlay.pixelColor(dark, grey).alpha(), 255);
    EXPECT_EQ(overlay.pixelColor(bright, 10).alpha(), 0);

    MouseTo(At(dark, 10));
    EXPECT_EQ(view->cursor().shape(), Qt::ForbiddenCursor);
    MouseTo(At(bright, 100));
    EXPECT_EQ(view->cursor().shape(), Qt::CrossCursor);

    // A click on a covered pixel picks nothing; on a free one it hands over that pixel's colour and
    // ends the pick.
    QSignalSpy picked(view, &ColorModule::CImage::SigSetSrcColor);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(dark, grey).toPoint());
    EXPECT_EQ(picked.count(), 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, At(bright, 100).toPoint());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][0].value<QColor>(), view->DisplayImage().pixelColor(bright, 100));

    // The magnifier: the 7 x 7 pixels round the cursor, the covered ones in the pickable-mask colour
    // (black), at one screen pixel per image pixel.
    view->SetZoom(QPointF(0.5, 0.5), view->ZoomForScale(1.0f));
    // Column 300 is the first of the gradient, so columns 297 to 299 of the magnified square fall
    // on the dark half.
    const int mx = source.w / 2, my = 100; // three covered columns left of the cursor
    layer->StartSourcePick();              // the pick above ended it
    MouseTo(At(mx, my));
    ASSERT_TRUE(view->MagnifierShown());
    const QImage& m = view->Magnifier();
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = 0; dx < 7; ++dx)
        {
            SCOPED_TRACE(testing::Message() << dx << "," << dy);
            // Entry (3, 3) of the magnifier is the pixel under the cursor, the others lie up to
            // three pixels to either side.
            const int x = mx + dx - 3, y = my + dy - 3;
            const QColor expected =
                x < source.w / 2 ? QColor(Qt::black) : view->DisplayImage().pixelColor(x, y);
            EXPECT_EQ(m.pixelColor(dx, dy), expected);
        }
    // Zoomed past five screen pixels per image pixel the magnifier goes.
    view->SetZoom(QPointF(0.5, 0.5), view->ZoomForScale(6.0f));
    MouseTo(view->ZoomedRect().center());
    EXPECT_FALSE(view->MagnifierShown());
    layer->EndPicks();
    EXPECT_TRUE(view->OverlayImage().isNull());
    EXPECT_NE(view->cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(ColourModuleView, TheOpenLayersMaskIsShownInTheChosenColour)
{
    CColorLayer* layer = RedToBlueLayer();
    layer->Data().hueFrom = 0.95f;
    layer->Data().hueTo = 0.1f;
    layer->Data().showMask = true;
    // The data was written directly, so the view does not know of it until this update.
    module->OnUpdate(0x40);
    const QImage& overlay = view->OverlayImage();
    ASSERT_FALSE(overlay.isNull());
    const QColor chosen = ColorModule::CDisplayControls::MaskColor(module->Display()->MaskColorIndex());
    // This pixel is (160, 16, 20), a hue of about 0.995, so it lies in the range from 0.95 over 0
    // to 0.1. The grey pixel below has saturation 0 and misses the layer's minimum of 0.3.
    const QColor over = overlay.pixelColor(500, 20); // red-orange gradient, selected
    EXPECT_EQ(over.alpha(), 255);
    EXPECT_NEAR(over.red(), chosen.red(), 2);
    EXPECT_NEAR(over.green(), chosen.green(), 2);
    EXPECT_NEAR(over.blue(), chosen.blue(), 2);
    EXPECT_EQ(overlay.pixelColor(20, 300).alpha(), 0); // grey, not selected
    layer->Data().showMask = false;
    module->OnUpdate(0x40);
    EXPECT_TRUE(view->OverlayImage().isNull());
}
