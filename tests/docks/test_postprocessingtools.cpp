// Send-back buttons, film types, variant browsers, painter sections, result to source and colour
// tones of the post-processing dock.
#include "docks/hdrpostprocessingdock.h"

#include "docks/postprocessingdockhost.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "looks/postprocessing.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
// The window as these sections see it: a preview-mode switch, a displayed picture whose size
// follows the mode, a browser that answers with a set selection and painter windows that answer
// with a set result.
class ToolHost : public IPostProcessingDockHost
{
public:
    // Makes this the host the dock talks to; it must exist before the dock is built.
    ToolHost() { SetPostProcessingDockHost(this); }
    ~ToolHost() override { SetPostProcessingDockHost(nullptr); }
    bool hasMainWindow() const override { return true; }
    void updateCurrentPostProcessing() override { ++recalculations; }
    void stopPreviews() override { ++stops; }
    void refreshPreviews(bool) override { ++refreshes; }
    void styleAcceptButton(QWidget*) override { ++accepts; }
    void styleCancelButton(QWidget*) override { ++cancels; }
    bool isPreviewMode() const override { return preview; }
    // Counts as well as flips: the final mode alone could not tell a round trip, two toggles, from
    // no toggle.
    void togglePreviewMode() override
    {
        preview = !preview;
        ++toggles;
    }
    bool isPresetsDockVisible() const override { return true; }
    void setFilmTypeAll(int id) override { tileFilmType = id; }
    // The picture is made anew on each call in the size of the current mode, so the returned
    // pointer holds only until the next call. The buffer is mutable because the method is const.
    const std::uint16_t* getDisplayedImage(int& width, int& height) const override
    {
        width = preview ? previewWidth : fullWidth;
        height = preview ? previewHeight : fullHeight;
        // Three samples per pixel; width is widened first, so the product is computed in size_t.
        displayed.assign(std::size_t(width) * height * 3, 0);
        // Sample 0 carries the high byte 0x12 so the variant's first byte shows the conversion.
        for (std::size_t i = 0; i < displayed.size(); ++i)
            displayed[i] = std::uint16_t(0x1234 + i % 3);
        return displayed.empty() ? nullptr : displayed.data();
    }
    // Plays a browser that closes at once. The answer is an index into the offered variants, -1
    // for no choice or -2 for a project reset.
    int runVariantBrowser(const std::vector<SVariant>& variants, const QStringList& names, int current) override
    {
        ++browsers;
        shown = variants;
        // Read while the browser is open. Later checks use the stored copies only for count and
        // size, not for their picture data.
        firstByte = variants.empty() || !variants[0].picture ? -1 : variants[0].picture[0];
        shownNames = names;
        shownCurrent = current;
        previewWhileShown = preview;
        return answer;
    }
    void setUndo() override { ++undos; }
    int showStencilPainter(const std::uint16_t*, int, int) override
    {
        ++windows;
        previewWhileShown = preview;
        // Recorded while the window is open, because the dock may change the switch before and
        // after it.
        stencilWhileShown = MP_UI_GetStencilActive();
        return accept;
    }
    int showSelectivePainter(const std::uint16_t*, int, int, int mode) override
    {
        ++windows;
        previewWhileShown = preview;
        painterMode = mode;
        return accept;
    }
    void clearSelectivePainter() override { ++painterClears; }
    void resetStencilPainter() override { ++stencilResets; }
    // Returns the set value; the default of -1 means the selector was closed without a choice.
    float selectTextureForSlider(HDRSlider* slider) override
    {
        textureSlider = slider;
        return texture;
    }
    CExposureSeries* exposureSeries() const override { return series; }
    void recalcFusion(bool, bool) override { ++fusions; }
    void sendResultImageToSourceApplication() override { ++sends; }
    void exitProgram() override { ++exits; }

    int recalculations = 0, stops = 0, refreshes = 0, accepts = 0, cancels = 0, toggles = 0, browsers = 0;
    int undos = 0, windows = 0, painterClears = 0, stencilResets = 0, fusions = 0, sends = 0, exits = 0;
    int tileFilmType = -1;
    bool preview = true;
    int previewWidth = 40, previewHeight = 30, fullWidth = 80, fullHeight = 60;
    mutable std::vector<std::uint16_t> displayed;
    int answer = -1;
    std::vector<SVariant> shown;
    int firstByte = -1;
    QStringList shownNames;
    int shownCurrent = -1;
    bool previewWhileShown = false;
    int stencilWhileShown = -1;
    int painterMode = 0;
    int accept = 0;
    float texture = -1.0f;
    HDRSlider* textureSlider = nullptr;
    CExposureSeries* series = nullptr;
};

struct ToolFixture
{
    ToolFixture()
    {
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                             Qt::WindowFlags());
        dock->setPostProcessing(&look);
        // Setting the look up may already mark it and count calls, so flags and counters restart
        // here and each test begins at 0.
        look.m_bRecalcNeeded = look.m_bAssistantChanged = false;
        host.recalculations = host.stops = host.refreshes = 0;
    }
    // Writes a film type file of the given operator lines and reads it into the section.
    void loadFilmTypes(const QString& operators)
    {
        // The file lies in a temporary folder that goes with the fixture; a second call would
        // overwrite it.
        const QString path = folder.filePath("filmtypes_velorin.xml");
        TestSupport::WriteFile(path, ("<filmtypes>" + operators + "</filmtypes>").toUtf8());
        dock->loadFilmTypes(path);
    }
    // n ordinary film types named F0, F1, ...
    static QString films(int n, int from = 0)
    {
        // The graining is the last digit of the number in tenths: F3 gets 0.3, and F10 gets 0.0
        // again.
        QString text;
        for (int i = from; i < from + n; ++i)
            text += QStringLiteral("<operator visible=\"1\" name=\"F%1\" grainstrength=\"0.%2\"/>").arg(i).arg(i % 10);
        return text;
    }
    // An overload of the static helper above: without an argument it returns the combo box, with a
    // number it builds XML.
    GUI::CComboBox* films() const { return dock->filmTypComboBox(); }

    // The host is declared before the dock, so it is registered first and unregistered last.
    TestSupport::FreshHome home;
    ToolHost host;
    QTemporaryDir folder;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing look;
};
} // namespace

// ---------------------------------------------------------------------------------------------
// Send-back buttons

TEST(SendBackButtons, FollowTheJobsHostAndPluginType)
{
    ToolFixture f;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f.dock->exportButton(i)->isHidden()) << "images from files show none";
    // Names are matched exactly, including case, so "photoshop" with "filter" shows nothing. The
    // cancel button comes only with Photoshop as a filter. As one dock runs through all rows, each
    // call must also hide what the row before it showed.
    const struct
    {
        const char *application, *type;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},
        {"Lightroom", "", true, false, false, false},
        {"Photoshop Elements", "EXPORT", false, false, true, false},
        {"photoshop", "filter", false, false, false, false},
        {"none", "", false, false, false, false},
    };
    for (const auto& c : cases)
    {
        f.dock->setExportHost(c.application, c.type);
        EXPECT_EQ(!f.dock->exportButton(0)->isHidden(), c.lr) << c.application;
        EXPECT_EQ(!f.dock->exportButton(1)->isHidden(), c.ps) << c.application;
        EXPECT_EQ(!f.dock->exportButton(2)->isHidden(), c.pse) << c.application;
        EXPECT_EQ(!f.dock->exportButton(3)->isHidden(), c.cancel) << c.application;
    }
    EXPECT_EQ(f.dock->exportButton(1)->text(), "  Export -> Photoshop");
    EXPECT_EQ(f.dock->exportButton(3)->text(), "  Abbrechen");
}

TEST(SendBackButtons, SendCancelAndRestyle)
{
    ToolFixture f;
    for (int i = 0; i < 3; ++i)
        f.dock->exportButton(i)->click();
    EXPECT_EQ(f.host.sends, 3);
    // Marks the result as modified, so that cancelling has a flag to clear before it exits.
    MP_UI_SetResultModified(1);
    f.dock->exportButton(3)->click();
    EXPECT_EQ(f.host.exits, 1);
    EXPECT_EQ(MP_UI_GetResultModified(), 0) << "no question about an unsaved result";
    // Buttons may already have been styled while the dock was built; the restart leaves just the
    // calls of updateButtonStyles().
    f.host.accepts = f.host.cancels = 0;
    f.dock->updateButtonStyles();
    EXPECT_EQ(f.host.accepts, 3);
    EXPECT_EQ(f.host.cancels, 1);
}

// ---------------------------------------------------------------------------------------------
// Film types

TEST(FilmTypeSection, TakesVisibleEntriesOfKnownVersionsAndSeparators)
{
    ToolFixture f;
    // Of these six, "true" is not accepted for visible and version 301 is too new, while 300 still
    // counts. The entry nested in a group is found. "Separator" with a capital S makes an empty
    // row; the lower-case name is an ordinary film.
    f.loadFilmTypes(R"(<operator visible="1" name="Kein Film"/>
        <operator visible="true" name="Visible true"/>
        <operator visible="1" version="301" name="Too new"/>
        <operator visible="1" version="300" name="Version 300" grainstrength="0.4"/>
        <group><operator visible="1" name="Colour Separator 2"/></group>
        <operator visible="1" name="colour separator 2" grainstrength="abc"/>)");
    QStringList rows;
    for (int i = 0; i < f.films()->count(); ++i)
        rows << f.films()->itemText(i) + "/" + f.films()->itemData(i).toString();
    // Ids number the films and skip separators: row 3 has id 2. The separator has neither text nor
    // data, so it prints as a bare slash.
    EXPECT_EQ(rows.join(", "), "Kein Film/0, Version 300/1, /, colour separator 2/2");
    EXPECT_EQ(f.dock->filmTypeTable().Count(), 3);
    EXPECT_FLOAT_EQ(f.dock->filmType(2)->grainstrength, 0.0f) << "not a number counts as 0";
    EXPECT_EQ(f.dock->currentFilmTypeId(), 0);
}

TEST(FilmTypeSection, IgnoresEntriesAfterThe512thFilmType)
{
    ToolFixture f;
    // The 512 films fill the table. A separator and three more films follow, and the row count of
    // 512 shows that the separator is ignored too.
    f.loadFilmTypes(ToolFixture::films(512) + R"(<operator visible="1" name="Late Separator"/>)" +
                    ToolFixture::films(3, 512));
    EXPECT_EQ(f.dock->filmTypeTable().Count(), 512);
    EXPECT_EQ(f.films()->count(), 512);
    EXPECT_EQ(f.films()->itemText(511), "F511");
}

TEST(FilmTypeSection, SeparatorFirstGivesIdZeroAndResetSelectsRowZero)
{
    ToolFixture f;
    // The separator takes row 0, so F0 is row 1 with id 0 and F1 is row 2 with id 1.
    f.loadFilmTypes(R"(<operator visible="1" name="Top Separator"/>)" + ToolFixture::films(2));
    EXPECT_EQ(f.films()->currentIndex(), 0);
    EXPECT_EQ(f.dock->currentFilmTypeId(), 0) << "a separator row has no id";
    f.films()->setCurrentIndex(2);
    EXPECT_EQ(f.dock->currentFilmTypeId(), 1);
    EXPECT_TRUE(f.dock->filmTypResetButton()->isEnabled());
    f.dock->filmTypResetButton()->click();
    // Reset goes to row 0 even when that is a separator; its id counts as 0, the same as no film.
    EXPECT_EQ(f.films()->currentIndex(), 0);
    EXPECT_FALSE(f.dock->filmTypResetButton()->isEnabled());
}

TEST(FilmTypeSection, ChoiceSetsFullIntensityAndTheTypesGraining)
{
    ToolFixture f;
    f.loadFilmTypes(ToolFixture::films(4));
    EXPECT_FLOAT_EQ(f.dock->filmIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(f.dock->filmGraining(), 0.2f) << "the build's graining, whatever the first type";
    // Both sliders are moved away first, so that the choice below has something to set back.
    f.dock->filmTypIntensitySlider()->setValueRel(0.3f);
    f.dock->filmTypGrainingSlider()->setValueRel(0.9f);

    f.films()->setCurrentIndex(3);
    EXPECT_FLOAT_EQ(f.dock->filmIntensity(), 1.0f);
    // Row 3 is F3 with graining 0.3; the tolerance allows for the slider's steps.
    EXPECT_NEAR(f.dock->filmGraining(), 0.3f, 0.011f);
    // The default moves along, so resetting this slider later returns to the graining of the film,
    // not to 0.2.
    EXPECT_NEAR(f.dock->filmTypGrainingSlider()->defaultValueRel(), 0.3f, 0.011f);
    EXPECT_EQ(f.host.tileFilmType, 3);
    EXPECT_EQ(f.look.GetFilmType(), 3);
    EXPECT_TRUE(f.look.m_bAssistantChanged);
    // The choice changes intensity, graining and film type, but must recalculate just once.
    EXPECT_EQ(f.host.recalculations, 1);
    EXPECT_EQ(f.host.stops, 1);
    EXPECT_EQ(f.host.refreshes, 1);
    // The dock is itself the object that the rest of the program reaches through LookAssistants().
    EXPECT_EQ(&LookAssistants(), f.dock.get());
    EXPECT_EQ(LookAssistants().currentFilmTypeId(), 3);
}

TEST(FilmTypeSection, PrePostRecalculatesOnlyWithAFilm)
{
    ToolFixture f;
    f.loadFilmTypes(ToolFixture::films(2));
    // The setting is global, so it is put into a known state before the click.
    MP_UI_SetFilmTypePrePost(1);
    f.dock->filmTypPreButton()->setChecked(false);
    f.dock->filmTypPreButton()->click();
    EXPECT_EQ(MP_UI_GetFilmTypePrePost(), 0);
    EXPECT_FALSE(f.dock->filmTypPostButton()->isChecked());
    EXPECT_EQ(f.host.recalculations, 0) << "id 0 only changes the engine setting";

    f.films()->setCurrentIndex(1);
    // Choosing a film recalculates as well, so the click is measured against the count after the
    // choice.
    const int before = f.host.recalculations;
    f.dock->filmTypPreButton()->click();
    // Each click on this button flips the setting, 1 to 0 above and 0 to 1 here, and the second
    // button follows it.
    EXPECT_EQ(MP_UI_GetFilmTypePrePost(), 1);
    EXPECT_TRUE(f.dock->filmTypPostButton()->isChecked());
    EXPECT_EQ(f.host.recalculations, before + 1);
}

// ---------------------------------------------------------------------------------------------
// Variant browsers

TEST(VariantBrowsers, FullSizeWalksAtPreviewSizeAndAppliesTheChoice)
{
    ToolFixture f;
    f.loadFilmTypes(ToolFixture::films(4));
    f.films()->setCurrentIndex(1);
    // Starts at full size, so that the browser has to switch to the preview and back.
    f.host.preview = false;
    f.host.toggles = 0;
    f.host.answer = 2;

    f.dock->filmTypeTypBrowserButtonClicked();
    EXPECT_TRUE(f.host.previewWhileShown);
    ASSERT_EQ(f.host.shown.size(), 4u);
    // 40 by 30 is the host's preview size; its full size is 80 by 60.
    EXPECT_EQ(f.host.shown[0].width, 40);
    EXPECT_EQ(f.host.shown[0].height, 30);
    EXPECT_EQ(f.host.firstByte, 0x12) << "the high byte of each sample";
    EXPECT_EQ(f.host.shownNames.join(","), "F0,F1,F2,F3");
    EXPECT_EQ(f.host.shownCurrent, 1);
    EXPECT_EQ(f.films()->currentIndex(), 2);
    EXPECT_EQ(f.dock->currentFilmTypeId(), 2);
    EXPECT_FALSE(f.host.preview) << "full size returns";
    // One toggle into preview mode before the walk and one back after it.
    EXPECT_EQ(f.host.toggles, 2);
    // The flag that marks the walk must be clear again, or the program would go on as if previews
    // were still being made.
    EXPECT_EQ(MP_UI_GetCreatingPreviews(), 0);
}

TEST(VariantBrowsers, NoChoiceRestoresAndProjectResetLeavesTheWalk)
{
    ToolFixture f;
    f.loadFilmTypes(ToolFixture::films(3));
    f.films()->setCurrentIndex(1);
    f.host.answer = -1;
    f.dock->filmTypeTypBrowserButtonClicked();
    // The walk passes through all three entries to draw them, so row 1 must be selected again
    // afterwards.
    EXPECT_EQ(f.films()->currentIndex(), 1);
    EXPECT_EQ(f.host.toggles, 0) << "preview mode was already on";

    f.host.preview = false;
    f.host.toggles = 0;
    f.host.answer = -2;
    f.dock->filmTypeTypBrowserButtonClicked();
    // After a project reset the walk must not restore anything: of rows 0 to 2, the last stays
    // selected.
    EXPECT_EQ(f.films()->currentIndex(), 2) << "the last walked entry stays";
    EXPECT_TRUE(f.host.preview) << "preview mode is not restored";
}

TEST(VariantBrowsers, ThirtyEntriesGiveHalfSizeVariants)
{
    const struct
    {
        // The limit lies at 30 entries. Halving drops the remainder: 1001 gives 500 and 667 gives
        // 333.
        int entries, width, height;
    } cases[] = {{29, 1001, 667}, {30, 500, 333}};
    for (const auto& c : cases)
    {
        // A new fixture per case. The old one is destroyed at the end of each pass and clears the
        // global host before the next one registers.
        ToolFixture f;
        f.host.previewWidth = 1001;
        f.host.previewHeight = 667;
        f.loadFilmTypes(ToolFixture::films(c.entries));
        f.dock->filmTypeTypBrowserButtonClicked();
        ASSERT_EQ(int(f.host.shown.size()), c.entries);
        EXPECT_EQ(f.host.shown.back().width, c.width) << c.entries;
        EXPECT_EQ(f.host.shown.back().height, c.height) << c.entries;
    }
}

TEST(VariantBrowsers, MoodBrowserOffersNeitherEntryZeroNorSeparators)
{
    ToolFixture f;
    GUI::CComboBox* moods = f.dock->velorinComboBox();
    f.dock->velorinBrowserButtonClicked();
    QStringList expected;
    // Separators have an empty text, which is how they are left out of the expected names.
    for (int i = 1; i < moods->count(); ++i)
        if (!moods->itemText(i).isEmpty()) expected << moods->itemText(i);
    EXPECT_EQ(f.host.shownNames, expected);
    EXPECT_FALSE(f.host.shownNames.contains(moods->itemText(0)));
    // Row count minus entry 0 would equal the number of variants if there were no separators, so
    // "greater" proves that at least one was skipped.
    EXPECT_GT(moods->count(), int(f.host.shown.size()) + 1) << "separators are left out";
}

TEST(VariantBrowsers, OptimizerQuestionNoChangesNothing)
{
    ToolFixture f;
    // Starts at full size, so that a switch made before the question would show up in the toggle
    // count.
    f.host.preview = false;
    GUI::ScopedModalHook no([](QDialog& box) { return GUI::ClickMessageBoxButton(box, QMessageBox::NoRole); });
    f.dock->optimizeTypBrowserButtonClicked();
    EXPECT_EQ(f.host.browsers, 0);
    EXPECT_EQ(f.host.toggles, 0);
    EXPECT_FALSE(f.host.preview);
    EXPECT_FALSE(f.dock->optimizerAspect(ILookAssistants::Gamma).pButton->isChecked());
}

TEST(VariantBrowsers, OptimizerQuestionYesSwitchesTheTwoAspectsOn)
{
    ToolFixture f;
    f.host.answer = 3;
    GUI::ScopedModalHook yes([](QDialog& box) { return GUI::ClickMessageBoxButton(box, QMessageBox::YesRole); });
    f.dock->optimizeTypBrowserButtonClicked();
    // Unlike the mood browser, this one offers every row, entry 0 included, so the answer 3 is
    // also the row that ends up selected.
    EXPECT_EQ(int(f.host.shown.size()), f.dock->optimizeTypComboBox()->count());
    EXPECT_TRUE(f.dock->optimizerAspect(ILookAssistants::Gamma).pButton->isChecked());
    EXPECT_TRUE(f.dock->optimizerAspect(ILookAssistants::Contrast).pButton->isChecked());
    EXPECT_EQ(f.dock->optimizeTypComboBox()->currentIndex(), 3);
}

// ---------------------------------------------------------------------------------------------
// Stencil and selective painter

TEST(PaintSections, StencilWindowWorksAtPreviewSize)
{
    // Accepting and cancelling differ only in what follows the window; what holds while it is open
    // must be the same for both.
    for (int accept : {1, 0})
    {
        ToolFixture f;
        f.host.preview = false;
        f.host.accept = accept;
        // The switch is global and on, so the checks can see whether it is still on in the window
        // and afterwards.
        MP_UI_SetStencilActive(1);
        f.dock->stencilOpenButton()->click();
        EXPECT_TRUE(f.host.previewWhileShown);
        EXPECT_EQ(f.host.stencilWhileShown, 1) << "the switch is back before the window opens";
        EXPECT_EQ(f.host.preview, accept == 0) << "accepting returns to full size, cancelling stays";
        EXPECT_EQ(f.look.m_bAssistantChanged, accept == 1);
        EXPECT_TRUE(f.dock->stencilActiveButton()->isChecked());
        EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    }
}

TEST(PaintSections, PainterWorksAtFullSizeAndAcceptingReturns)
{
    ToolFixture f;
    // The reverse of the stencil window: the host starts in preview mode, the painter needs full
    // size, and accepting leads back to the preview.
    f.host.accept = 1;
    MP_UI_SetSelectivePainterOpen(0);
    f.dock->selectivePainterOpenButton()->click();
    EXPECT_FALSE(f.host.previewWhileShown);
    EXPECT_EQ(f.host.painterMode, 63);
    EXPECT_TRUE(f.host.preview);
    EXPECT_EQ(MP_UI_GetSelectivePainterOpen(), 0);
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
}

TEST(PaintSections, TogglesDriveTheEngineAndOptimizerOrderSwitchesThePainterOn)
{
    ToolFixture f;
    EXPECT_FALSE(LookAssistants().selectivePainterBeforeOptimizer());
    // The painter starts switched on, so one click turns it off, in the engine as well.
    f.dock->selectivePainterActiveButton()->click();
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    f.dock->stencilActiveButton()->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    EXPECT_EQ(f.host.recalculations, 2);

    // The painter has been off since the click above, so finding it on again is the work of this
    // button.
    f.dock->selectivePainterOptimizerButton()->click();
    EXPECT_TRUE(LookAssistants().selectivePainterBeforeOptimizer());
    EXPECT_TRUE(f.dock->selectivePainterActiveButton()->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    f.dock->resetSelectivePainterButtons();
    EXPECT_FALSE(f.dock->selectivePainterOptimizerButton()->isChecked());
    // The test switched the global stencil off; later tests expect it on.
    MP_UI_SetStencilActive(1);
}

// ---------------------------------------------------------------------------------------------
// Result to source

namespace
{
// Builds an exposure filled with one value, so a single sample tells whether it was overwritten.
// The preview is half the size in each direction. The first exposure sets the size of the series;
// a later one may differ from it.
CExposure* AddExposure(CExposureSeries& series, int w, int h, std::uint16_t value)
{
    auto* e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    // The sizes must be set before this call, because the fills below write exactly as many
    // samples as they imply.
    EXPECT_TRUE(e->AllocateBuffers());
    std::fill_n(e->m_pImage, w * h * 3, value);
    std::fill_n(e->m_pPreviewImage, (w / 2) * (h / 2) * 3, value);
    if (series.GetCount() == 0) series.SetSize(w, h, w / 2, h / 2);
    series.AppendExposure(e);
    return e;
}
} // namespace

TEST(ResultToSource, CopiesIntoSameSizedSourcesAndSwitchesTheAssistantsOff)
{
    ToolFixture f;
    CExposureSeries series;
    // 80 by 60 with a 40 by 30 preview matches the host's picture in both modes, so both buffers
    // can take the result.
    CExposure* master = AddExposure(series, 80, 60, 1000);
    CExposure* synthetic = AddExposure(series, 80, 60, 2000);
    synthetic->m_bSynthetic = true;
    // A synthetic exposure is derived from the master at this exposure value, so it gets a newly
    // computed picture instead of the copied result.
    synthetic->m_fExposureValue = 0.5f;
    CExposure* dark = AddExposure(series, 80, 60, 3000);
    dark->m_bDark = true;
    // Its full size equals the preview size of the result. It must be compared with the full-size
    // picture and so takes nothing.
    CExposure* other = AddExposure(series, 40, 30, 4000);
    // Comes after the last append, so the master is chosen from the complete series.
    series.UpdateMaster();
    f.host.series = &series;
    // One optimizer aspect and one grain button are switched on, so that there is something to
    // switch off. The result already contains their effect and would otherwise get it twice.
    f.dock->optimizerAspect(ILookAssistants::Gamma).pButton->click();
    f.dock->grainAnalogButton()->click();
    ASSERT_TRUE(f.dock->grainAnalogButton()->isChecked());

    f.dock->copyToOriginalButton()->click();
    EXPECT_EQ(master->m_pImage[0], 0x1234) << "the full-size result";
    EXPECT_EQ(master->m_pPreviewImage[0], 0x1234);
    EXPECT_EQ(dark->m_pImage[0], 3000);
    EXPECT_EQ(other->m_pImage[0], 4000) << "another size takes nothing";
    EXPECT_NE(synthetic->CurrentImage()[0], 2000) << "recreated from the master";
    EXPECT_FALSE(synthetic->m_bActive);
    EXPECT_TRUE(master->m_bActive);
    EXPECT_FALSE(f.dock->optimizerAspect(ILookAssistants::Gamma).pButton->isChecked());
    EXPECT_FALSE(f.dock->grainAnalogButton()->isChecked());
    EXPECT_EQ(f.host.undos, 1);
    EXPECT_EQ(f.host.fusions, 1);
    EXPECT_EQ(f.host.painterClears, 1);
    EXPECT_EQ(f.host.stencilResets, 1);
    EXPECT_TRUE(f.host.preview) << "back to preview mode";
    // One toggle to fetch the full-size picture and one back.
    EXPECT_EQ(f.host.toggles, 2);
}

TEST(ResultToSource, WithoutASeriesStillResetsAndRecalculates)
{
    ToolFixture f;
    // Starts at full size with no series, so there is nothing to copy into, but fusion and
    // recalculation must still run.
    f.host.preview = false;
    f.dock->copyToOriginalButton()->click();
    EXPECT_EQ(f.host.fusions, 1);
    // At least one: switching the assistants off may request recalculations of its own.
    EXPECT_GE(f.host.recalculations, 1);
    EXPECT_TRUE(f.look.m_bRecalcNeeded);
}

// ---------------------------------------------------------------------------------------------
// Colour tones and texture buttons

TEST(ColorTones, PresetToneAndReset)
{
    ToolFixture f;
    EXPECT_TRUE(f.dock->colorTonesAngleSlider()->isHidden());
    EXPECT_FALSE(f.dock->colorTonesResetButton()->isEnabled());
    f.dock->colorTonesButton(2)->click();
    EXPECT_EQ(f.dock->colorTonesOpacitySlider()->value(), 75);
    EXPECT_EQ(f.dock->colorTonesSaturationSlider()->value(), 75);
    EXPECT_EQ(f.dock->colorTonesAngleSlider()->value(), 222);
    EXPECT_TRUE(f.dock->colorTonesButton(2)->isChecked());
    EXPECT_FALSE(f.dock->colorTonesAngleSlider()->isHidden());
    EXPECT_EQ(f.dock->colorTonesAngleSlider()->defaultValue(), 222) << "a slider reset returns to the tone";
    EXPECT_EQ(f.host.recalculations, 1);

    // Changes the saturation, so that the second click on the same tone has to bring 75 back.
    f.dock->colorTonesSaturationSlider()->setValueRel(0.2f);
    f.dock->colorTonesButton(2)->click();
    EXPECT_TRUE(f.dock->colorTonesButton(2)->isChecked()) << "clicking the checked tone keeps it";
    EXPECT_EQ(f.dock->colorTonesSaturationSlider()->value(), 75);

    f.dock->colorTonesResetButton()->click();
    EXPECT_TRUE(f.dock->colorTonesAngleSlider()->isHidden());
    EXPECT_EQ(f.dock->colorTonesOpacitySlider()->value(), 0);
    EXPECT_EQ(f.dock->colorTonesAngleSlider()->value(), 0);
    // Tones are numbered from 1.
    for (int k = 1; k <= HDRPostProcessingDockWidget::kColorTones; ++k)
        EXPECT_FALSE(f.dock->colorTonesButton(k)->isChecked());
    EXPECT_FALSE(f.dock->colorTonesResetButton()->isEnabled());
}

TEST(ColorTones, SaturationGrooveRunsFromGreyToTheHue)
{
    ToolFixture f;
    f.dock->updateColorTonesGradient();
    // The last seven characters are the final colour of the gradient, "#" and six digits.
    EXPECT_EQ(f.dock->colorTonesSaturationGradient().right(7), "#fc1818");
    const struct
    {
        // Hue runs from 0 to 1 round the colour circle, with 0.1 as the lowest channel value. 1/12
        // lies halfway from red to yellow, so green is 0.1 + 0.9 / 2 = 0.55. 0.5 is cyan, and 1
        // gives red again, as 0 does.
        float hue, r, g, b;
    } cases[] = {{0.0f, 1.0f, 0.1f, 0.1f}, {1.0f / 12.0f, 1.0f, 0.55f, 0.1f}, {0.5f, 0.1f, 1.0f, 1.0f},
                 {1.0f, 1.0f, 0.1f, 0.1f}};
    for (const auto& c : cases)
    {
        float r = 0, g = 0, b = 0;
        HDRPostProcessingDockWidget::hueColors(c.hue, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.hue;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.hue;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.hue;
    }
}

TEST(TextureButtons, TakeTheSelectorsValueOrNothing)
{
    ToolFixture f;
    QDomDocument document;
    // Adds an effect of its own with hastexture set, so the test doesn't depend on which built-in
    // effects have a texture button. The slider runs from 900 to 917.
    ASSERT_TRUE(document.setContent(QByteArrayLiteral(
        R"(<operators><operator visible="1" version="0" name="Texturtest" kernel="MP_calcPixelAddGrain" type="enhance">
           <slider visible="1" version="0" isradius="0" hastexture="1" name="Form" tooltip="t" low="a" high="b"
                   unit="Nr." min="900" max="917" default="0.0" grating="0" style=" "/></operator></operators>)")));
    f.dock->AddEffectsToStackedWidget(document);
    // The new effect is appended, so it has the last index.
    const int effect = f.dock->effectCount() - 1;
    ASSERT_EQ(f.dock->effectDefinition(effect).sName, "Texturtest");
    f.look.m_vOperators.append(f.dock->effectDefinition(effect));
    f.dock->setPostProcessing(&f.look);
    // The selector writes to the slider of the page; selecting the row makes that page the current
    // one.
    f.dock->operatorListWidget()->setCurrentRow(0);
    const SEffectPage& page = f.dock->effectPage(effect);
    HDRSlider* slider = page.sliders[0];
    const int before = slider->value();
    int updates = 0;
    // Counts the announcements. The dock has to emit the signal itself after setting the slider,
    // and only for a real change.
    QObject::connect(slider, &HDRSlider::valueUpdated, [&updates] { ++updates; });

    page.sliderButtons[0]->click();
    EXPECT_EQ(f.host.textureSlider, slider);
    EXPECT_EQ(slider->value(), before);
    EXPECT_EQ(updates, 0) << "a selector closed without a choice emits nothing";

    // The selector answers in slider units, not as a relative value: 905 lies between 900 and 917.
    f.host.texture = 905.0f;
    page.sliderButtons[0]->click();
    EXPECT_EQ(slider->value(), 905);
    EXPECT_EQ(updates, 1);

    page.sliderButtons[0]->click();
    EXPECT_EQ(updates, 1) << "an answer equal to the slider's value emits nothing";
    f.host.texture = 907.0f;
    page.sliderButtons[0]->click();
    EXPECT_EQ(slider->value(), 907);
    EXPECT_EQ(updates, 2);
}

TEST(SendBackButtons, Screenshot)
{
    const QByteArray target = qgetenv("VELORIN_SENDBACK_SCREENSHOT");
    // Runs on request only: without the variable the test is skipped and writes no file.
    if (target.isEmpty()) GTEST_SKIP() << "VELORIN_SENDBACK_SCREENSHOT names the PNG to write";
    // The icon theme is set before the dock is built, so that its buttons get their icons from it.
    GUI::UseProgramIconTheme();
    ToolFixture f;
    f.dock->setExportHost(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    f.dock->finishModeButton()->click();
    f.dock->resize(290, 900);
    f.dock->show();
    // Lets layout and painting take place before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.dock->grab().save(QString::fromLocal8Bit(target)));
    // The painter sections at the foot of the finish-mode column.
    QImage painter(254, 140, QImage::Format_ARGB32);
    // A new QImage is not initialised, so it is filled before the sections are drawn over it.
    painter.fill(Qt::white);
    QPainter p(&painter);
    // The button's parent is the section it sits in, so the whole section is drawn.
    f.dock->selectivePainterOpenButton()->parentWidget()->render(&p);
    // Moves the origin down by 70, half the image height, so that the second section lies below
    // the first.
    p.translate(0, 70);
    f.dock->stencilOpenButton()->parentWidget()->render(&p);
    // The painter must be finished before the image is saved.
    p.end();
    EXPECT_TRUE(painter.save(QString::fromLocal8Bit(target) + ".painter.png"));
}
