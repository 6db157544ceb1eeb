/*
 * Builds the post-processing dock and checks what its construction, its two modes, its lists and
 * its links to the engine and the window produce. A test first sets up a fresh home, then
 * registers any fake host or add-on table, and then builds the dock, because construction reads
 * the effect definitions and add-on files. The fakes, the engine's texture table, the global dock
 * pointer and the look assistants are process-wide state, so object lifetimes and declaration
 * order matter. Visibility is judged by hide flags rather than by what is on screen. Expected
 * texts are the German strings of the interface.
 */
#include "docks/hdrpostprocessingdock.h"

#include "docks/hdrpositionpicker.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "gui/combobox.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "gui/lineedit.h"
#include "gui/spinbox.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "platform/userfolder.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The window as the dock sees it: counts the calls and keeps a section-state store.
class FakeDockHost : public IPostProcessingDockHost
{
public:
    // Registers itself as the process-wide host and unregisters in the destructor. Declare it
    // before the dock: locals are destroyed in reverse order, so the dock then goes away while its
    // host is still registered.
    FakeDockHost() { SetPostProcessingDockHost(this); }
    ~FakeDockHost() override { SetPostProcessingDockHost(nullptr); }
    bool hasMainWindow() const override { return true; }
    void updateCurrentPostProcessing() override { ++recalculations; }
    void highlightPostProcessingDockWidget() override { ++highlights; }
    void styleAcceptButton(QWidget*) override { ++styled; }
    void styleCancelButton(QWidget*) override { ++styled; }
    void saveCollapsibleState(const QString& key, bool open) override { store[key] = open; }
    // An absent key also reads as false, the same as a closed section. Use hasCollapsibleState to
    // tell the two apart.
    bool loadCollapsibleState(const QString& key) const override { return store.value(key); }
    bool hasCollapsibleState(const QString& key) const override { return store.contains(key); }

    int recalculations = 0;
    int highlights = 0;
    int styled = 0;
    QMap<QString, bool> store;
};

// Add-on slots whose effect files lie in the per-user folder.
struct FixtureAddons final : IEffectAddonTable
{
    // Installs itself as the add-on table for its own lifetime. Slots never filled answer with an
    // empty name and inactive, the defaults of QMap::value. Call add before MakeDock, since the
    // dock picks up its effects while it is constructed.
    FixtureAddons() { SetEffectAddonTable(this); }
    ~FixtureAddons() override { SetEffectAddonTable(nullptr); }
    QString getAddonPPXml(int i) const override { return names.value(i); }
    bool isAddonActive(int i) const override { return active.value(i); }
    // Records the slot and writes its document into the add-on folder. Calling it again with the
    // same slot and name replaces both, because WriteOnly truncates the file.
    void add(int slot, const QString& name, const QByteArray& xml, bool on = true)
    {
        names[slot] = name;
        active[slot] = on;
        const QString folder = Platform::UserFolder() + QStringLiteral("/Addons/xml/");
        QDir().mkpath(folder);
        QFile file(folder + name);
        // ASSERT_TRUE returns from this helper only. The calling test is marked as failed but
        // keeps running, with the slot registered and no content written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }
    QMap<int, QString> names;
    QMap<int, bool> active;
};

// Supplies the root element; the body may hold several operators joined together, and document
// order decides their effect indices.
QByteArray Operators(const QByteArray& body)
{
    return "<operators>" + body + "</operators>";
}

// Produces one visible operator of version 0. The strings go in unescaped, so a name or type must
// not contain quotes, angle brackets or ampersands. The extra text lands inside the opening tag as
// further attributes.
QByteArray Operator(const char* name, const char* kernel, const char* type, const QByteArray& controls,
                    const char* extra = "")
{
    return QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + name + "\" kernel=\"" + kernel +
           "\" type=\"" + type + "\" " + extra + ">" + controls + "</operator>";
}

// The default is a fraction of the range, not a slider value: 0.5 lies halfway between min and
// max.
const QByteArray kSlider = R"(<slider visible="1" version="0" name="S" min="0" max="100" default="0.5"/>)";
const QByteArray kHiddenSlider =
    R"(<slider visible="0" version="0" name="S" min="0" max="100" default="0.5"/>)";

// Handing out a unique_ptr lets a test end the dock's life at a chosen point, which the tests of
// its global registrations rely on.
std::unique_ptr<HDRPostProcessingDockWidget> MakeDock()
{
    return std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                         Qt::WindowFlags());
}

// Reads the rows in display order. With shownOnly it leaves out rows whose hidden flag is set,
// which is how the filter results become visible to a test without painting the list.
QStringList Texts(const QListWidget* list, bool shownOnly = false)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        if (!shownOnly || !list->item(i)->isHidden()) texts << list->item(i)->text();
    return texts;
}

// Returns the first effect with exactly this display name, or -1. Names need not be unique, so
// with two effects called Aura this finds the one with the lower index.
int IndexOf(const HDRPostProcessingDockWidget& dock, const QString& name)
{
    for (int i = 0; i < dock.effectCount(); ++i)
        if (dock.effectDefinition(i).sName == name) return i;
    return -1;
}

// Counts by isHidden, the widget's own state. isVisible would also depend on the ancestors being
// shown, so it would give 0 for a dock that never appears on screen.
template <typename List> int Shown(const List& list)
{
    int n = 0;
    for (const auto* w : list)
        if (!w->isHidden()) ++n;
    return n;
}

// Searches direct children of the page only, so a label nested inside a control cannot be mistaken
// for the placeholder. A null result means the page was built without the placeholder.
QLabel* NoParameterLabel(const HDRPostProcessingDockWidget& dock, int index)
{
    for (QLabel* label :
         dock.effectPagesWidget()->widget(index)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == QStringLiteral("keine Parameter verfügbar")) return label;
    return nullptr;
}

// Sums over the engine's whole table, so marks left by an earlier dock are counted too unless the
// table is reset first.
int NeededTextureSlots()
{
    int n = 0;
    for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
        n += MP_UI_GetTextureNeeded(slot) ? 1 : 0;
    return n;
}
} // namespace

TEST(PostProcessingDockConstruction, BuiltInDefinitionsGiveFifteenEffectsInListOrder)
{
    TestSupport::FreshHome home;
    // The timing lines are printed during construction, so the capture has to enclose exactly that
    // call and end before the first assertion can leave the test.
    testing::internal::CaptureStdout();
    auto dock = MakeDock();
    const std::string console = testing::internal::GetCapturedStdout();

    ASSERT_EQ(dock->effectCount(), 15);
    EXPECT_EQ(dock->effectPagesWidget()->count(), 15);
    EXPECT_EQ(dock->tonemappingListWidget()->count(), 0) << "the tone-mapping operator has version 14";
    // List rows and effect indices are different orders. Weißkorrektur is effect 0 but stands in
    // the ninth row, so code must go through effectItem or the id rather than use a row as an
    // index.
    EXPECT_EQ(Texts(dock->postProcessListWidget()),
              QStringList({"Dynamische Helligkeit", "gewogener Schwarz/Weißpunkt", "Histogramm Abgleich",
                           "Local Contrast", "manueller Schwarz/Weißpunkt", "Randlicht-Verteilung",
                           "Weiche Details", "Weicher Kontrast", "Weißkorrektur", "Farbdynamik",
                           "Farbkanäle mischen", "Farbleuchtkraft", "Farbtemperatur", "Polfilter", "Aura"}));
    EXPECT_EQ(dock->effectDefinition(0).sName, "Weißkorrektur");
    EXPECT_EQ(dock->effectDefinition(14).sName, "Aura");
    for (int i = 0; i < dock->effectCount(); ++i)
    {
        const SPostProcessingOperator& d = dock->effectDefinition(i);
        // The id is the hash of the kernel name with a fixed seed of 0, so it depends on the name
        // alone. The cast keeps the low 32 bits where qHash returns a wider type.
        EXPECT_EQ(d.uiId, static_cast<std::uint32_t>(qHash(d.Kernel, 0)));
        // The list item carries the id in its user role, and effectIndexFromId turns it back into
        // the index. This is the path from a list row to its definition and page.
        EXPECT_EQ(dock->effectItem(i)->data(Qt::UserRole).toUInt(), d.uiId);
        EXPECT_EQ(dock->effectIndexFromId(d.uiId), i);
        EXPECT_EQ(qobject_cast<QGroupBox*>(dock->effectPagesWidget()->widget(i))->title(), d.sName);
        EXPECT_TRUE(d.Parameters.isEmpty());
    }
    // Since 0 is also a valid result, a caller cannot tell an unknown id from the first effect by
    // the return value.
    EXPECT_EQ(dock->effectIndexFromId(12345u), 0) << "an unknown id falls back to the first effect";
    const SPostProcessingOperator& aura = dock->effectDefinition(14);
    EXPECT_EQ(aura.eType, 5);
    EXPECT_FALSE(aura.bPano);
    EXPECT_EQ(dock->effectItem(14)->background().color(), g_PostProcessingCategoryColors[5]);

    EXPECT_EQ(g_pPostProcessingDockWidget, dock.get());
    EXPECT_EQ(dock->postProcessing(), nullptr);
    EXPECT_EQ(dock->operatorListWidget()->count(), 0);
    EXPECT_EQ(dock->postProcessCollapsible()->TitleLabel()->text(), "Post-Processing Filter (15/15)");

    // One timing line per construction step, in order, plus the page builder's reports.
    const char* const labels[] = {"Clear Data",
                                  "SetupOptimizerTrends",
                                  "InitializeEditingMode",
                                  "InitializeExportArea",
                                  "InitializeRadarLabel",
                                  "InitializeExpertInfoArea",
                                  "InitializeTonemappingPostprocessList",
                                  "InitializeGreyConversion",
                                  "InitializeFilmtypes",
                                  "InitializeMultipleTonemapping",
                                  "InitializeStructureDetection",
                                  "InitializeVelorinArea",
                                  "InitializeOptimizerArea",
                                  "InitializeColorTones",
                                  "InitializeGrainEngine",
                                  "InitializeSelectivePainter",
                                  "InitializeStencilPainter",
                                  "InitializeWebAnimArea",
                                  "InitializeFilterStack",
                                  "AddEffectsToStackedWidget",
                                  "Addons AddEffectsToStackedWidget",
                                  "AddEffectsToListWidgets",
                                  "RecalcExpertInfoArea",
                                  "updateListHeader",
                                  "SetDynamicStyleSheets",
                                  "ResetAllFilterButtons",
                                  "SetupDockWidgetByMode"};
    // Each search starts at the previous hit, so finding every label proves the order, and the
    // second search proves that no repeat follows. The prefix and the line end are part of the
    // search text, so AddEffectsToStackedWidget does not match the line of its Addons counterpart.
    std::size_t at = 0;
    for (const char* label : labels)
    {
        const std::string line = std::string(" ms - ") + label + "\n";
        const std::size_t found = console.find(line, at);
        ASSERT_NE(found, std::string::npos) << label;
        EXPECT_EQ(console.find(line, found + 1), std::string::npos) << label << " logged twice";
        at = found;
    }
    // Sixteen operator elements read, fifteen pages built.
    const std::size_t init = console.find(" init    ");
    ASSERT_NE(init, std::string::npos);
    // Both searches start at the same place. Equal positions mean that the first count printed
    // after the marker is 16, not merely that a 16 turns up somewhere later.
    EXPECT_EQ(console.find(" ms (16)\n", init), console.find(" ms (", init));
    const std::size_t base = console.find(" base    ", init);
    ASSERT_NE(base, std::string::npos);
    EXPECT_EQ(console.find(" ms (15)\n", base), console.find(" ms (", base));
    EXPECT_NE(console.find(" total   "), std::string::npos);
}

TEST(PostProcessingDockConstruction, PagesHoldEveryControlAndMapEntriesByPosition)
{
    TestSupport::FreshHome home;
    auto dock = MakeDock();
    // This effect is chosen because it mixes several kinds of control and has an invisible slider,
    // so it exercises the counting of entries across kinds.
    const int index = IndexOf(*dock, "Randlicht-Verteilung");
    ASSERT_GE(index, 0);
    const SEffectPage& page = dock->effectPage(index);
    ASSERT_EQ(page.sliders.size(), 6);
    EXPECT_EQ(page.sliderButtons.size(), 6);
    EXPECT_EQ(Shown(page.sliders), 5) << "the second slider is invisible";
    EXPECT_TRUE(page.sliders[1]->isHidden());
    EXPECT_TRUE(page.sliderButtons[1]->isHidden());
    EXPECT_EQ(page.splinePickers.size(), 1);
    EXPECT_EQ(page.comboBoxes.size(), 1);
    EXPECT_EQ(page.opacitySpinBoxes.size(), 1);
    EXPECT_EQ(page.geometryPickers.size(), 1);
    // Six sliders, one spline, one combo and one geometry make nine entries. The opacity spin box
    // adds none, as it shares the entry of its combo box.
    EXPECT_EQ(page.entryCount(), 9);

    // The positional rule, from the kind and from the control that reports a change.
    EXPECT_EQ(page.entryIndex(eSLIDER, 5), 5);
    EXPECT_EQ(page.entryIndex(eSPLINE, 0), 6);
    EXPECT_EQ(page.entryIndex(eCOMBO, 0), 7);
    EXPECT_EQ(page.entryIndex(eGEO, 0), 8);
    // A seventh slider does not exist, and the answer is -1 rather than 6, which belongs to the
    // spline. A kind the page lacks gives -1 as well.
    EXPECT_EQ(page.entryIndex(eSLIDER, 6), -1);
    EXPECT_EQ(page.entryIndex(ePOS, 0), -1);
    EXPECT_EQ(page.entryIndexOf(page.sliders[1]), 1);
    EXPECT_EQ(page.entryIndexOf(page.splinePickers[0]), 6);
    EXPECT_EQ(page.entryIndexOf(page.comboBoxes[0]), 7);
    // The same entry as the combo box above, so a change in either control is reported for entry
    // 7.
    EXPECT_EQ(page.entryIndexOf(page.opacitySpinBoxes[0]), 7);
    EXPECT_EQ(page.entryIndexOf(page.geometryPickers[0]), 8);
    EXPECT_EQ(page.entryIndexOf(page.sliderButtons[0]), -1) << "slider buttons own no entry";
    EXPECT_EQ(page.entryIndexOf(page.geometryEditButtons[0]), -1);
    EXPECT_EQ(page.entryKind(6), eSPLINE);
    EXPECT_EQ(page.entryKind(8), eGEO);
    EXPECT_EQ(page.entryKind(9), -1);

    // Values from the definition; the geometry picker waits hidden for its edit button.
    EXPECT_EQ(page.sliders[0]->value(), 76) << "1 + (100 - 1 + 1) x 0.75";
    // 1 + 99 x 0.75 is 75.25, held as 75. The starting value uses a span of 100 steps instead of
    // 99 and so comes out one higher than the default.
    EXPECT_EQ(page.sliders[0]->defaultValue(), 75) << "1 + (100 - 1) x 0.75";
    EXPECT_EQ(page.comboBoxes[0]->count() > 60, true) << "blend modes filled";
    EXPECT_DOUBLE_EQ(page.opacitySpinBoxes[0]->value(), 100.0);
    // Hidden but enabled: this picker is meant to be opened later. A control built invisible for
    // its version is hidden and disabled as well.
    EXPECT_TRUE(page.geometryPickers[0]->isHidden());
    EXPECT_TRUE(page.geometryPickers[0]->isEnabled());
    // The five lists run parallel to the pickers and may hold null, so this must be a fatal check
    // before a button is dereferenced below.
    for (const auto* list : {&page.geometryEditButtons, &page.geometryCopyButtons, &page.geometryPasteButtons,
                             &page.geometryPresetButtons, &page.geometryClearButtons})
        ASSERT_NE((*list)[0], nullptr);
    EXPECT_FALSE(page.geometryPasteButtons[0]->isEnabled()) << "nothing to paste yet";
    EXPECT_EQ(NoParameterLabel(*dock, index), nullptr);
}

TEST(PostProcessingDockConstruction, AddonDocumentsExtendTheListsAndPages)
{
    TestSupport::FreshHome home;
    FixtureAddons addons;
    const QByteArray lineAndPoint =
        R"(<line visible="1" version="0" name="L" x1="0.1" y1="0.2" x2="0.7" y2="0.8"/>)"
        R"(<position visible="1" version="0" name="P" type="2" x="0.25" y="0.75"/>)"
        R"(<color visible="1" version="7" name="C" r="1" g="0.5" b="0"/>)";
    // Of these eight operators six are taken. The first repeats a built-in kernel in other letter
    // case and is dropped; the third shares only the display name Aura and stays. The fourth is
    // left out for its version: the replace call changes every version attribute in that text, the
    // operator's and its slider's.
    addons.add(3, "fx.xml",
               Operators(Operator("Aura", "MP_CALCPIXELGAUSSAURA", "color", kSlider) +
                         Operator("Zweite Aura", "MP_zweite", "smooth", kSlider) +
                         Operator("Aura", "MP_gleicherName", "smooth", kSlider) +
                         Operator("Versteckt", "MP_neuer", "smooth", kSlider, "")
                             .replace("version=\"0\"", "version=\"4\"") +
                         Operator("Groß", "MP_gross", "Exposure", lineAndPoint) +
                         Operator("Nur versteckte Regler", "MP_hidden", "mask", kHiddenSlider) +
                         Operator("Nur verstecktes Combo", "MP_combo", "mask",
                                  R"(<combo visible="0" version="0"/><geometry visible="0" version="0"/>)") +
                         Operator("Ohne Regler", "MP_none", "mask", "")));
    // A well-formed document whose slot is switched off, so its absence below can only come from
    // the active flag.
    addons.add(4, "inactive.xml", Operators(Operator("Inaktiv", "MP_inactive", "mask", kSlider)), false);
    // Cut off in the middle of a tag. The parse error is reported on the console, while the
    // effects of the other add-on still load.
    addons.add(5, "broken.xml", "<operators><operator");
    testing::internal::CaptureStdout();
    auto dock = MakeDock();
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_NE(console.find("Addon XML " + (Platform::UserFolder() + "/Addons/xml/fx.xml").toStdString() +
                           " successful"),
              std::string::npos);
    EXPECT_NE(console.find("ERROR in " + (Platform::UserFolder() + "/Addons/xml/broken.xml").toStdString()),
              std::string::npos);
    ASSERT_EQ(dock->effectCount(), 15 + 6)
        << "the duplicate, the later version and the inactive add-on stay out";
    EXPECT_EQ(IndexOf(*dock, "Aura"), 14) << "the built-in Aura keeps its place";
    EXPECT_FALSE(dock->hasKernel("MP_inactive"));
    // Kernel names are compared without regard to case, which is also why the upper-case duplicate
    // above is recognised.
    EXPECT_TRUE(dock->hasKernel("mp_zweite"));

    // A category seen first in the add-on forms its own block after the built-in ones, and an
    // unknown type carries no category colour.
    const QStringList texts = Texts(dock->postProcessListWidget());
    EXPECT_EQ(texts.mid(14), QStringList({"Aura", "Aura", "Zweite Aura", "Groß", "Nur versteckte Regler",
                                          "Nur verstecktes Combo", "Ohne Regler"}));
    const int big = IndexOf(*dock, "Groß");
    // Exposure comes second to last because the mask effects, met after it in the document, open
    // the final block. That matches the rows: Groß first, then the three mask effects.
    EXPECT_EQ(dock->categories().indexOf("Exposure"), dock->categories().size() - 2);
    EXPECT_EQ(dock->effectItem(big)->background().style(), Qt::NoBrush);
    // With every category off, only an item that belongs to no filter button remains. The mask
    // effects disappear, so that category is a known one, unlike Exposure.
    dock->filterNoneButton()->click();
    EXPECT_EQ(Texts(dock->postProcessListWidget(), true), QStringList({"Groß"}))
        << "the filter buttons leave an item of no category alone";
    dock->filterAllButton()->click();
    EXPECT_EQ(Texts(dock->postProcessListWidget(), true).size(), 21);

    // Pages of the add-on effects.
    const SEffectPage& bigPage = dock->effectPage(big);
    ASSERT_EQ(bigPage.linePickers.size(), 1);
    ASSERT_EQ(bigPage.positionPickers.size(), 1);
    ASSERT_EQ(bigPage.colorPickers.size(), 1);
    // getPoints writes into an array owned by the caller. A line yields x1, y1, x2, y2, so index 3
    // is y2; a position yields x, y.
    f32 points[256];
    bigPage.linePickers[0]->getPoints(points);
    EXPECT_FLOAT_EQ(points[0], 0.1f);
    EXPECT_FLOAT_EQ(points[3], 0.8f);
    bigPage.positionPickers[0]->getPoints(points);
    EXPECT_FLOAT_EQ(points[1], 0.75f);
    EXPECT_TRUE(bigPage.colorPickers[0]->isHidden()) << "version 7 builds it invisible";
    EXPECT_FALSE(bigPage.colorPickers[0]->isEnabled());
    // The line takes entry 0 and the position entry 1. The colour keeps entry 2 although it was
    // built invisible.
    EXPECT_EQ(bigPage.entryIndexOf(bigPage.colorPickers[0]), 2);
    EXPECT_EQ(NoParameterLabel(*dock, big), nullptr);

    EXPECT_EQ(NoParameterLabel(*dock, IndexOf(*dock, "Nur versteckte Regler")), nullptr)
        << "an invisible slider still counts as a control";
    const int combo = IndexOf(*dock, "Nur verstecktes Combo");
    // Unlike an invisible slider, an invisible combo or geometry does not count as a control, so
    // the placeholder appears even though the combo box object exists.
    EXPECT_NE(NoParameterLabel(*dock, combo), nullptr);
    const SEffectPage& comboPage = dock->effectPage(combo);
    ASSERT_EQ(comboPage.comboBoxes.size(), 1);
    EXPECT_TRUE(comboPage.comboBoxes[0]->isHidden());
    EXPECT_TRUE(comboPage.opacitySpinBoxes[0]->isHidden());
    // The list still has an element for the geometry, but it is null, so code that walks the
    // button lists has to check before using one.
    EXPECT_EQ(comboPage.geometryEditButtons[0], nullptr);
    EXPECT_NE(NoParameterLabel(*dock, IndexOf(*dock, "Ohne Regler")), nullptr);
}

TEST(PostProcessingDockConstruction, TextureSlidersMarkOnlyTheEnginesSlots)
{
    TestSupport::FreshHome home;
    FixtureAddons addons;
    // Slots are marked from min to max inclusive: 800 to 863 gives 64, even for an invisible
    // slider. A reversed range marks none. The last range starts below zero and ends at the
    // largest 32-bit integer, so it has to be cut to the table before looping.
    const struct
    {
        const char* slider;
        int marked;
    } cases[] = {
        {R"(<slider visible="0" version="0" hastexture="1" min="800" max="863" default="0"/>)", 64},
        {R"(<slider visible="1" version="0" hastexture="1" min="863" max="800" default="0"/>)", 0},
        // An add-on's range beyond the table marks what exists and no more.
        {R"(<slider visible="1" version="0" hastexture="1" min="-5" max="2147483647" default="0"/>)", 1280},
    };
    for (const auto& c : cases)
    {
        // The marks outlive a dock. Without the reset the 64 slots of the first case would still
        // be counted in the second, which expects 0.
        MP_ResetTextureTable();
        addons.add(0, "tex.xml", Operators(Operator("T", "MP_tex", "mask", c.slider)));
        auto dock = MakeDock();
        EXPECT_EQ(NeededTextureSlots(), c.marked) << c.slider;
        // Built-in effects occupy indices 0 to 14, so the first add-on effect is always 15 here.
        const SEffectPage& page = dock->effectPage(15);
        EXPECT_TRUE(page.sliders[0]->isHidden()) << "the texture button stands alone";
        // The relative value must remain a number even for the reversed and the oversized range.
        EXPECT_FALSE(std::isnan(page.sliders[0]->valueRel()));
    }
    MP_ResetTextureTable();
}

TEST(PostProcessingDockConstruction, SliderWithoutRangeGetsOneStep)
{
    TestSupport::FreshHome home;
    FixtureAddons addons;
    addons.add(0, "flat.xml",
               Operators(Operator("Flach", "MP_flat", "mask",
                                  R"(<slider visible="1" version="0" min="5" max="5" default="0.7"/>)")));
    auto dock = MakeDock();
    const HDRSlider* slider = dock->effectPage(15).sliders[0];
    EXPECT_EQ(slider->minimum(), 5);
    // Minimum and maximum are both 5 in the document, and the upper end is moved to 6. The slider
    // then rests at its minimum, so the relative value is 0 and the default of 0.7 has no effect.
    EXPECT_EQ(slider->maximum(), 6);
    EXPECT_FLOAT_EQ(slider->valueRel(), 0.0f);
}

TEST(PostProcessingDockConstruction, ThreeHundredEffectsReachItemDefinitionAndPage)
{
    TestSupport::FreshHome home;
    FixtureAddons addons;
    QByteArray body;
    for (int i = 0; i < 285; ++i)
    {
        const QByteArray n = QByteArray::number(i);
        // Alternating types scatter the effects over two category blocks, so list rows and effect
        // indices drift apart and a lookup by row would fail the checks below.
        body += Operator("Effekt " + n, "MP_many" + n, i % 2 ? "color" : "smooth", kSlider + kSlider);
    }
    addons.add(0, "many.xml", Operators(body));
    auto dock = MakeDock();
    ASSERT_EQ(dock->effectCount(), 300);
    EXPECT_EQ(dock->effectPagesWidget()->count(), 300);
    EXPECT_EQ(dock->postProcessListWidget()->count(), 300);
    // The indices sit at the edges: 14 and 15 where built-in effects meet add-ons, 255 to 257
    // where an index kept in one byte would wrap to 0, and 299 as the last.
    for (int i : {0, 14, 15, 255, 256, 257, 299})
    {
        const SPostProcessingOperator& d = dock->effectDefinition(i);
        EXPECT_EQ(dock->effectIndexFromId(d.uiId), i);
        EXPECT_EQ(dock->effectItem(i)->text(), d.sName);
        EXPECT_EQ(qobject_cast<QGroupBox*>(dock->effectPagesWidget()->widget(i))->title(), d.sName);
        const SEffectPage& page = dock->effectPage(i);
        ASSERT_FALSE(page.sliders.isEmpty());
        // Compares the slider's parent with the page in the stacked widget, which proves that the
        // stored control lists and the pages agree on the index.
        EXPECT_EQ(page.sliders[0]->parentWidget(), dock->effectPagesWidget()->widget(i));
    }
    EXPECT_EQ(dock->effectPage(299).sliders.size(), 2);
}

TEST(PostProcessingDockFrame, FreshDockShowsFinishModeAndExpertModeShowsTheLists)
{
    TestSupport::FreshHome home;
    auto dock = MakeDock();
    EXPECT_TRUE(dock->finishModeButton()->isChecked());
    EXPECT_FALSE(dock->expertModeButton()->isChecked());
    EXPECT_TRUE(dock->expertModeButton()->isHidden());
    EXPECT_FALSE(dock->finishModeButton()->isHidden());
    // The mode buttons stand in the title bar.
    ASSERT_NE(dock->titleBarWidget(), nullptr);
    EXPECT_EQ(dock->titleBarWidget()->maximumWidth(), 272);
    EXPECT_TRUE(dock->titleBarWidget()->isAncestorOf(dock->finishModeButton()));
    for (QWidget* w :
         {static_cast<QWidget*>(dock->tonemappingCollapsible()),
          static_cast<QWidget*>(dock->postProcessCollapsible()),
          static_cast<QWidget*>(dock->operatorGroupBox()), static_cast<QWidget*>(dock->infoAreaGroupBox()),
          static_cast<QWidget*>(dock->effectPagesWidget())})
        EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
    // The ten category buttons and the four stack buttons are never shown.
    for (auto c : {IPostProcessFilterButtons::eMask, IPostProcessFilterButtons::eEnhance,
                   IPostProcessFilterButtons::eGeometry, IPostProcessFilterButtons::eExposure,
                   IPostProcessFilterButtons::eColorize, IPostProcessFilterButtons::eSmooth,
                   IPostProcessFilterButtons::eArtistic})
    {
        EXPECT_TRUE(dock->isFilterButtonChecked(c));
        EXPECT_TRUE(dock->filterButton(c)->isHidden());
    }
    // The panorama filter starts switched off, whereas the seven categories checked above start
    // switched on.
    EXPECT_FALSE(dock->filterPanoramaButton()->isChecked());
    EXPECT_TRUE(dock->filterAllButton()->isHidden());

    // The button is hidden at this point, yet click still works, because Qt requires it only to be
    // enabled.
    dock->expertModeButton()->click();
    EXPECT_TRUE(dock->expertModeButton()->isChecked());
    EXPECT_FALSE(dock->finishModeButton()->isChecked());
    EXPECT_FALSE(dock->postProcessCollapsible()->isHidden());
    EXPECT_FALSE(dock->operatorGroupBox()->isHidden());
    EXPECT_FALSE(dock->infoAreaGroupBox()->isHidden());
    EXPECT_TRUE(dock->tonemappingCollapsible()->isHidden());
    EXPECT_TRUE(dock->effectPagesWidget()->isHidden()) << "no stack rows yet";
    // Nothing special is active: only the closing line of the info area.
    for (int row = 0; row < HDRPostProcessingDockWidget::kInfoRows; ++row)
        EXPECT_TRUE(dock->infoAreaLabel(row)->isHidden()) << row;
    EXPECT_FALSE(dock->infoAreaNoneLabel()->isHidden());
    EXPECT_EQ(dock->infoAreaNoneLabel()->text(), "keine Sonderfunktionen aktiv");

    // The page area needs both expert mode and at least one row in the stack. The mode setup is
    // run again so that it takes the new row into account.
    dock->operatorListWidget()->addItem(QStringLiteral("row"));
    dock->SetupDockWidgetByMode();
    EXPECT_FALSE(dock->effectPagesWidget()->isHidden());

    // The info area's icons lead back to finish mode.
    dock->infoAreaIconButton(2)->click();
    EXPECT_TRUE(dock->finishModeButton()->isChecked());
    EXPECT_FALSE(dock->expertModeButton()->isChecked());
    EXPECT_TRUE(dock->postProcessCollapsible()->isHidden());
    // The row is still in the stack, so this shows that finish mode hides the pages whatever the
    // row count.
    EXPECT_TRUE(dock->effectPagesWidget()->isHidden());
}

TEST(PostProcessingDockFrame, ListHeadersFollowTheRowCounts)
{
    TestSupport::FreshHome home;
    auto dock = MakeDock();
    _QListWidget* stack = dock->operatorListWidget();
    EXPECT_EQ(stack->height(), 19);
    const struct
    {
        int rows;
        int height;
    } cases[] = {{0, 19}, {9, 180}, {29, 538}, {40, 538}};
    // Every third row is checked, so the title expects the row count divided by three and rounded
    // up: 29 rows give (29 + 2) / 3 = 10. The height stops growing at 538, the same for 29 and 40
    // rows.
    for (const auto& c : cases)
    {
        // The items belong to the list, so clearing deletes them and each case counts its own rows
        // only.
        stack->clear();
        for (int i = 0; i < c.rows; ++i)
        {
            auto* item = new QListWidgetItem(QStringLiteral("r"), stack);
            item->setCheckState(i % 3 == 0 ? Qt::Checked : Qt::Unchecked);
        }
        dock->updateListHeader();
        // Equal minimum and maximum fix the height, leaving the layout no room to stretch the
        // list.
        EXPECT_EQ(stack->minimumHeight(), c.height) << c.rows;
        EXPECT_EQ(stack->maximumHeight(), c.height) << c.rows;
        EXPECT_EQ(dock->operatorGroupBox()->title(),
                  QStringLiteral("gewählte Filter (%1/%2)").arg((c.rows + 2) / 3).arg(c.rows));
    }

    HDRTonemappingListWidget* tm = dock->tonemappingListWidget();
    EXPECT_EQ(tm->maximumHeight(), 70);
    for (int i = 0; i < 3; ++i)
        tm->addItem(QStringLiteral("tm"));
    // Hidden on purpose: updating the list must bring the row back, and the header then counts
    // three of three.
    tm->item(1)->setHidden(true);
    dock->updateFilterTMList();
    EXPECT_EQ(tm->maximumHeight(), 70) << "3 rows would be 52";
    EXPECT_FALSE(tm->item(1)->isHidden());
    EXPECT_EQ(dock->tonemappingCollapsible()->TitleLabel()->text(), "Tonemapping (3/3)");
    for (int i = 0; i < 7; ++i)
        tm->addItem(QStringLiteral("tm"));
    dock->updateFilterTMList();
    // Ten rows exceed the floor of 70. The seven added rows account for 178 - 52 = 126, which is
    // 18 for each.
    EXPECT_EQ(tm->maximumHeight(), 178);

    // The search field filters by display name.
    dock->searchLineEdit()->setText(QStringLiteral("FARB"));
    EXPECT_EQ(Texts(dock->postProcessListWidget(), true),
              QStringList({"Farbdynamik", "Farbkanäle mischen", "Farbleuchtkraft", "Farbtemperatur"}));
    EXPECT_EQ(dock->postProcessCollapsible()->TitleLabel()->text(), "Post-Processing Filter (4/15)");
}

TEST(PostProcessingDockFrame, CallsIntoTheWindowGoThroughItsHost)
{
    TestSupport::FreshHome home;
    FakeDockHost host;
    auto dock = MakeDock();
    EXPECT_EQ(host.recalculations, 0);

    // Without a look the look-wide controls change the engine only.
    dock->radiusDisplayButton()->click();
    EXPECT_EQ(host.recalculations, 0);
    // Clicked twice so that the engine's global panorama mode is back at 0 for whatever runs next.
    dock->panoramaModeCheckBox()->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    dock->panoramaModeCheckBox()->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(host.recalculations, 0);

    CPostProcessing look;
    dock->setPostProcessing(&look);
    // With a look set, one change marks it for recalculation, notes that an assistant changed and
    // asks the window for exactly one update.
    dock->PPIntensityChanged();
    EXPECT_EQ(host.recalculations, 1);
    EXPECT_TRUE(look.m_bRecalcNeeded);
    EXPECT_TRUE(look.m_bAssistantChanged);
    dock->radiusDisplayButton()->click();
    EXPECT_EQ(host.recalculations, 2);
    dock->radiusDisplayButton()->click();

    // Takes the current count as a base, since earlier steps may already have asked for a
    // highlight.
    const int highlights = host.highlights;
    dock->filterAllButton()->click();
    EXPECT_EQ(host.highlights, highlights + 1);

    // Section states in the window's store.
    dock->postProcessCollapsible()->SetOpened(false);
    dock->saveSectionStates();
    // Must come before the value check: a missing key would also read as false and pass for a
    // saved closed section.
    ASSERT_TRUE(host.store.contains("PostProcessingDock/PostProcess"));
    EXPECT_FALSE(host.store.value("PostProcessingDock/PostProcess"));
    // Opened again so that the closed state seen at the end can only come from the store.
    dock->postProcessCollapsible()->SetOpened(true);
    dock->restoreSectionStates();
    EXPECT_FALSE(dock->postProcessCollapsible()->IsOpened());
}

TEST(PostProcessingDockFrame, WithoutWindowSectionStatesStayUntouched)
{
    TestSupport::FreshHome home;
    auto dock = MakeDock();
    // With no host there is no store, so saving and restoring must both leave the section as it
    // is, here closed.
    dock->postProcessCollapsible()->SetOpened(false);
    dock->saveSectionStates();
    dock->restoreSectionStates();
    EXPECT_FALSE(dock->postProcessCollapsible()->IsOpened());
    QString help;
    dock->helpText(help);
    EXPECT_TRUE(help.endsWith("</br>"));
}

TEST(PostProcessingDockFrame, TheDockServesTheLookPipeline)
{
    TestSupport::FreshHome home;
    {
        auto dock = MakeDock();
        ASSERT_TRUE(HasLookAssistants());
        ILookAssistants& assistants = LookAssistants();
        // The cast matters for a class with several bases: the interface part may lie at another
        // address than the dock object itself.
        EXPECT_EQ(&assistants, static_cast<ILookAssistants*>(dock.get()));
        EXPECT_TRUE(assistants.hasKernel("mp_calcpixelgaussaura"));
        EXPECT_FALSE(assistants.hasKernel("MP_calcPixelTMfattal")) << "its definition is skipped";
        EXPECT_EQ(assistants.grainColorMode(), 0);
        EXPECT_FLOAT_EQ(assistants.intensity(), 0.5f);
        // 100 % is neutral; one step up makes the pipeline blend.
        dock->intensitySlider()->setValueRel(0.505f);
        EXPECT_GT(std::fabs(assistants.intensity() - 0.5f), 0.001f);
        dock->intensitySlider()->resetToDefault();
        EXPECT_LE(std::fabs(assistants.intensity() - 0.5f), 0.001f);
    }
    // The inner scope has destroyed the dock, and its destructor must withdraw both registrations,
    // or the pipeline would be left with a dangling pointer.
    EXPECT_FALSE(HasLookAssistants());
    EXPECT_EQ(g_pPostProcessingDockWidget, nullptr);
}

// End to end: the look pipeline reads the dock's intensity slider. 100 % leaves the stack's result,
// one step more blends it with the unprocessed picture.
TEST(PostProcessingDockFrame, TheIntensitySliderDrivesTheLooksBlend)
{
    TestSupport::FreshHome home;
    // 16 by 8 pixels with three values each, 384 in all. The ramp reaches 65535 at index 155 and
    // the cast wraps from there on, so index 156 holds 396.
    std::vector<std::uint16_t> source(16 * 8 * 3);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::uint16_t>(4000 + 397 * i);
    SPostProcessingOperator op;
    op.Kernel = QStringLiteral("MP_calcPixelGradationLagrange");
    op.Parameters.resize(2);
    // Six x, y pairs running from 0, 0 to 1, 1. The inner points lie above the diagonal, for
    // example 0.35 at 0.2, so the curve really alters the picture.
    const float curve[12] = {0, 0, 0.2f, 0.35f, 0.4f, 0.6f, 0.6f, 0.78f, 0.8f, 0.9f, 1, 1};
    std::copy(curve, curve + 12, op.Parameters[0].pfValues);
    op.Parameters[1].pfValues[1] = 100.0f;
    CPostProcessing look;
    look.m_vOperators.append(op);
    // Reloads the source for each run, because the result is read back from the same processing
    // buffer, and returns a copy that later runs cannot overwrite. The check inside is non-fatal
    // since gtest's ASSERT macros do not compile in a function that returns a value.
    auto run = [&]
    {
        EXPECT_TRUE(PrepareProcessingBuffer(source.data(), 16, 8, 16, 8, false));
        look.Process(16, 8, false);
        const std::uint16_t* p = GetProcessingBuffer();
        return std::vector<std::uint16_t>(p, p + source.size());
    };

    // Declared outside the scope so that the result survives the dock and can be compared with a
    // run made without one.
    std::vector<std::uint16_t> neutral;
    {
        auto dock = MakeDock();
        const std::vector<std::uint16_t> atDefault = run();
        ASSERT_NE(atDefault, source) << "the curve changes the picture";
        dock->intensitySlider()->setValueRel(0.505f);
        EXPECT_NE(run(), atDefault) << "101 % blends";
        dock->intensitySlider()->resetToDefault();
        EXPECT_EQ(run(), atDefault);
        neutral = atDefault;
    }
    EXPECT_EQ(run(), neutral) << "100 % is what the look gives without a dock";
    // Comes last, as run reads from the processing buffer; the vectors compared above are
    // independent copies.
    FreeProcessingBuffers();
}
