/*
 * Builds the dock's effect pages in two stages and numbers the controls on a page as one flat run
 * of entries. Loading a document adds, per effect, a list item, an operator record, a group box in
 * the stack and an unbuilt page, and these share one index. The controls follow when effectPage is
 * first asked for that index; only an effect without controls is built while loading. One builder
 * per parameter kind fills the page's lists, and the entry numbers are counted over those lists.
 * AddEffectsToListWidgets must run after loading, and the id stored in an item leads from a list
 * row back to the index.
 */
#include "docks/docksupport.h"
#include "docks/hdrpositionpicker.h"
#include "docks/hdrpostprocessingdock.h"
#include "engine/core/math.h"
#include "engine/core/workbuffers.h"
#include "gui/blendmodecombo.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/spinbox.h"
#include "looks/postprocessing.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
// The category of a type text (compared exactly), or -1 for a text outside the table: such an
// effect gets no category colour, so no filter button takes it for one of its own.
int CategoryIndex(const QString& type)
{
    // The position in this table is the category number, so "geometry" gives 2. It indexes
    // g_PostProcessingCategoryColors and goes into the operator's eType, so reordering the texts
    // changes both.
    static const char* const kTypes[] = {"tonemapping", "enhance", "geometry", "exposure",
                                         "color",       "smooth",  "artwork",  "mask"};
    // The bound repeats the size of the table by hand and has to change together with it.
    for (int i = 0; i < 8; ++i)
        if (type == QLatin1String(kTypes[i])) return i;
    return -1;
}

// Highest texture slot the engine keeps.
constexpr int kLastTextureSlot = 1279;

// The kinds of the page lists in entry order.
constexpr EParameterType kEntryOrder[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};

// Creates an icon button as a child of the box, which therefore deletes it. Size, layout place and
// click connection are left to the caller.
QPushButton* PageButton(QGroupBox* box, const char* icon, const QString& tooltip)
{
    auto* button = new QPushButton(box);
    button->setIcon(DockThemeIcon(icon));
    button->setToolTip(DockTooltip(tooltip));
    return button;
}

// Shared start of the line, position, spline and colour pickers. An invisible parameter still gets
// its picker, hidden and disabled, because the caller appends it to the page list and later
// positions in that list must not shift. The caller sets the stored values and connects the signal
// afterwards.
HDRPositionPicker* MakePicker(int mode, const QString& caption, unsigned category, bool visible,
                              const QString& tooltip, QGroupBox* box, QVBoxLayout* layout)
{
    auto* picker = new HDRPositionPicker(mode, caption, box, static_cast<int>(category));
    picker->setFixedWidth(230);
    layout->addWidget(picker);
    picker->setToolTip(DockTooltip(tooltip));
    if (!visible)
    {
        picker->hide();
        picker->setEnabled(false);
    }
    return picker;
}

// The builder gives a page a control when it has any slider, line, position, spline or colour, or a
// visible combo or geometry; otherwise the page gets the no-parameters label.
bool HasControls(const SEffectDefinition& d)
{
    // These five kinds count even when their definitions are invisible, just as their builders set
    // hasControls without looking at bVisible. A change to one side has to be made on the other
    // too.
    if (!d.sliders.isEmpty() || !d.lines.isEmpty() || !d.positions.isEmpty() || !d.splines.isEmpty() ||
        !d.colors.isEmpty())
        return true;
    for (const SEffectComboDefinition& c : d.combos)
        if (c.bVisible) return true;
    for (const SEffectGeometryDefinition& g : d.geometries)
        if (g.bVisible) return true;
    return false;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Entry mapping

int SEffectPage::entryCount() const
{
    // A combo and its opacity spin box count as one entry, so the spin boxes are left out of the
    // sum.
    return int(sliders.size() + positionPickers.size() + linePickers.size() + splinePickers.size() +
               colorPickers.size() + comboBoxes.size() + geometryPickers.size());
}

// Turns position j within one kind into the page-wide entry number by adding the sizes of the
// lists before it. With 3 sliders, 2 positions and 1 line, (ePOS, 1) gives 3 + 1 = 4, (eLINE, 0)
// gives 5 and (ePOS, 2) gives -1.
int SEffectPage::entryIndex(EParameterType kind, int j) const
{
    // The counts stand in the same order as kEntryOrder, since both are read with the same k. A
    // new kind needs a place in both arrays and a larger loop bound.
    const int counts[] = {int(sliders.size()),        int(positionPickers.size()), int(linePickers.size()),
                          int(splinePickers.size()),  int(colorPickers.size()),    int(comboBoxes.size()),
                          int(geometryPickers.size())};
    int first = 0;
    for (int k = 0; k < 7; ++k)
    {
        // A j outside the list ends the search with -1 here, so it cannot run over into the
        // entries of the next kind.
        if (kEntryOrder[k] == kind) return (j >= 0 && j < counts[k]) ? first + j : -1;
        first += counts[k];
    }
    return -1;
}

// Finds the entry of a control by comparing pointers, for instance for the sender of a signal.
// Buttons are not searched, so they give -1 like a null pointer or a control of another page.
int SEffectPage::entryIndexOf(const QObject* control) const
{
    if (!control) return -1;
    auto find = [control](const auto& list) -> int
    {
        for (int j = 0; j < list.size(); ++j)
            if (list[j] == control) return j;
        return -1;
    };
    // A combo and its opacity spin box stand at the same position in their lists and so share an
    // entry. A control is in at most one of the two lists, so std::max picks the hit over the -1
    // of the other: a spin box at position 2 gives max(-1, 2) = 2.
    const struct
    {
        EParameterType kind;
        int j;
    } found[] = {{eSLIDER, find(sliders)},     {ePOS, find(positionPickers)},
                 {eLINE, find(linePickers)},   {eSPLINE, find(splinePickers)},
                 {eCOLOR, find(colorPickers)}, {eCOMBO, std::max(find(comboBoxes), find(opacitySpinBoxes))},
                 {eGEO, find(geometryPickers)}};
    for (const auto& f : found)
        if (f.j >= 0) return entryIndex(f.kind, f.j);
    return -1;
}

// The way back from an entry number to its kind. With 3 sliders and 2 positions, entry 4 fails for
// eSLIDER, as 4 is past its list, then matches ePOS, which starts at 3 and has a position 1. A
// number at or above entryCount gives -1.
int SEffectPage::entryKind(int entry) const
{
    for (EParameterType kind : kEntryOrder)
    {
        const int first = entryIndex(kind, 0);
        // An empty list has no position 0 and so owns no entry.
        if (first < 0) continue;
        if (entryIndex(kind, entry - first) == entry) return kind;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Page builder

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(QDomDocument document)
{
    SPageTimes times;
    // Definitions of documents loaded earlier already have their items and pages. Starting at the
    // old size gives pages to the new ones only and keeps the index the same across the parallel
    // lists.
    const int before = int(m_EffectDefinitions.definitions().size());
    double start = MP_GetTimerCount();
    times.init.count = int(EffectXml::ElementsBelow(document, QStringLiteral("operator")).size());
    m_EffectDefinitions.addDocument(document);
    times.init.ms += MP_GetElapsedMs(start);

    // The reference stays usable through the loop because the loop adds no definitions;
    // addDocument has finished before it.
    const QList<SEffectDefinition>& all = m_EffectDefinitions.definitions();
    for (int index = before; index < all.size(); ++index)
    {
        const SEffectDefinition& d = all[index];
        start = MP_GetTimerCount();
        // The id comes from the kernel text alone, so it does not depend on the load order. The
        // explicit seed 0 keeps the random per-process seed of Qt's hash containers out of it.
        const std::uint32_t id = static_cast<std::uint32_t>(qHash(d.Kernel, 0));
        const int category = CategoryIndex(d.sType);

        // The item is created without a list and belongs to no widget until
        // AddEffectsToListWidgets adds it. m_vEffectItems keeps a second pointer to it in load
        // order, which the id lookup needs.
        auto* item = new QListWidgetItem(d.sName);
        item->setData(Qt::UserRole, id);
        // The test keeps the -1 of an unknown type from being used as an array index.
        if (category >= 0) item->setBackground(g_PostProcessingCategoryColors[category]);
        m_vEffectItems.append(item);
        // The groups are keyed by the type text, not by the category number, so an unknown type
        // still forms a group and its effects reach a list. m_lCategories remembers the order in
        // which the types first appeared.
        if (!m_mapCategoryItems.contains(d.sType))
        {
            m_lCategories.append(d.sType);
            m_mapCategoryItems.insert(d.sType, {});
        }
        m_mapCategoryItems[d.sType].append(item);

        SPostProcessingOperator definition;
        definition.Kernel = d.Kernel;
        definition.uiId = id;
        definition.sName = d.sName;
        definition.eType = category;
        definition.iprecalcSmooth = d.iprecalcSmooth;
        definition.bReadBWPoint = d.bReadBWPoint;
        definition.bCalcBW = d.bCalcBW;
        definition.bCalcGradation = d.bCalcGradation;
        definition.bPano = d.bPano;
        m_vEffectDefinitions.push_back(definition);

        // The box holds the page's place in the stack; its controls come when the page is first
        // needed (effectPage).
        auto* box = new QGroupBox(d.sName, this);
        // buildEffectPage fetches the box again with widget(index), so the stack has to receive
        // its boxes in definition order, with no other widget in between.
        m_pEffectPagesWidget->addWidget(box);
        auto* layout = new QVBoxLayout(box);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        // With this constraint the box follows the size hint of its layout, so it grows by itself
        // when the controls are added later or a hidden picker is shown.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(9, 0, 10, 11);
        layout->addSpacing(5);
        // The empty page and the false flag hold the index until the controls exist. Both lists
        // have to grow here, before buildEffectPage writes to that index.
        m_vEffectPages.append(SEffectPage());
        m_vPageBuilt.append(false);
        times.base.ms += MP_GetElapsedMs(start);
        ++times.base.count;

        // The texture slots a slider offers are needed from the start (the textures load with the
        // first photo), whether or not its page is ever built.
        start = MP_GetTimerCount();
        // The slot range is cut to what the engine keeps: a slider from -3 to 2000 marks slots 0
        // to 1279. A range wholly outside marks none, since the loop then starts above its end.
        for (const SEffectSliderDefinition& s : d.sliders)
            if (s.bTexture)
                for (int slot = std::max(s.iMin, 0); slot <= std::min(s.iMax, kLastTextureSlot); ++slot)
                    MP_UI_SetTextureNeeded(slot, 1);
        times.slider.ms += MP_GetElapsedMs(start);
        times.combo.count += int(d.combos.size());
        times.geo.count += int(d.geometries.size());
        times.slider.count += int(d.sliders.size());
        times.line.count += int(d.lines.size());
        times.pos.count += int(d.positions.size());
        times.spline.count += int(d.splines.size());
        times.color.count += int(d.colors.size());

        // A page without a control shows its label from the start; it costs next to nothing.
        if (!HasControls(d)) buildEffectPage(index, times);
    }

    // The rows refer to the timers in times and are printed in this order, which is neither the
    // build order nor the entry order.
    const struct
    {
        const char* label;
        const SPageTimer& timer;
    } report[] = {{" init    ", times.init}, {" base    ", times.base},   {" eCOMBO  ", times.combo},
                  {" eGEO    ", times.geo},  {" eSLIDER ", times.slider}, {" eSPLINE ", times.spline},
                  {" eLINE   ", times.line}, {" ePOS    ", times.pos},    {" eCOLOR  ", times.color}};
    double total = 0.0;
    for (const auto& line : report)
    {
        // Printing cuts the fraction off, while the total adds the uncut values. Two rows of 0.6
        // ms print as 0 each and still give a total of 1 ms.
        std::printf("%s%lld ms (%d)\n", line.label, static_cast<long long>(line.timer.ms), line.timer.count);
        total += line.timer.ms;
    }
    std::printf(" total   %lld ms\n", static_cast<long long>(total));
    std::fflush(stdout);
}

// The access to a page that guarantees its controls exist; the first call for an index builds
// them. The index has to be valid. The reference points into m_vEffectPages, so do not keep it
// while another document is loaded, because appending may move the elements.
const SEffectPage& HDRPostProcessingDockWidget::effectPage(int index)
{
    if (!m_vPageBuilt[index])
    {
        // Pages built on demand are timed in a separate record, as the report of the load has
        // already been printed by then.
        buildEffectPage(index, m_OnDemandPageTimes);
        ++m_OnDemandPageTimes.base.count;
    }
    return m_vEffectPages[index];
}

// For callers that need the controls of the whole stack at once. Pages that exist already cost
// only the flag test, so repeated calls are cheap.
void HDRPostProcessingDockWidget::buildAllEffectPages()
{
    for (int index = 0; index < m_vEffectPages.size(); ++index)
        effectPage(index);
}

// Fills the box at this index and stores the finished page. It does not check the flag itself, so
// a second direct call would add the controls to the box again; effectPage makes that check.
void HDRPostProcessingDockWidget::buildEffectPage(int index, SPageTimes& times)
{
    // Set before the work starts, so that an effectPage call arriving during the build does not
    // begin a second one. Such a call gets the still empty page, because the result is stored in
    // the last step.
    m_vPageBuilt[index] = true;
    const SEffectDefinition& d = m_EffectDefinitions.definitions()[index];
    // Both casts rely on the loading step, which put a QGroupBox with a QVBoxLayout at this place
    // in the stack.
    auto* box = static_cast<QGroupBox*>(m_pEffectPagesWidget->widget(index));
    auto* layout = static_cast<QVBoxLayout*>(box->layout());
    SEffectPage page;
    bool hasControls = false;

    using Build = void (HDRPostProcessingDockWidget::*)(const SEffectDefinition&, QGroupBox*, QVBoxLayout*,
                                                        SEffectPage&, bool&);
    // The order of this table is the order of the controls from top to bottom, as the builders
    // append to the same layout. It may differ from kEntryOrder, because entry numbers come from
    // the lists and not from the layout.
    const struct
    {
        Build build;
        SPageTimer* timer;
        int count;
    } kinds[] = {
        {&HDRPostProcessingDockWidget::buildCombos, &times.combo, int(d.combos.size())},
        {&HDRPostProcessingDockWidget::buildGeometries, &times.geo, int(d.geometries.size())},
        {&HDRPostProcessingDockWidget::buildSliders, &times.slider, int(d.sliders.size())},
        {&HDRPostProcessingDockWidget::buildLines, &times.line, int(d.lines.size())},
        {&HDRPostProcessingDockWidget::buildPositions, &times.pos, int(d.positions.size())},
        {&HDRPostProcessingDockWidget::buildSplines, &times.spline, int(d.splines.size())},
        {&HDRPostProcessingDockWidget::buildColors, &times.color, int(d.colors.size())},
    };
    for (const auto& kind : kinds)
    {
        const double start = MP_GetTimerCount();
        (this->*kind.build)(d, box, layout, page, hasControls);
        kind.timer->ms += MP_GetElapsedMs(start);
        kind.timer->count += kind.count;
    }

    // The flag is raised by the builders as they go, so the label appears only when none of them
    // made a control that counts. Invisible combos and geometries leave it untouched.
    if (!hasControls)
    {
        auto* label = new QLabel(tr("keine Parameter verfügbar"), box);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        label->setFixedSize(233, 15);
        layout->addWidget(label);
    }

    // What the look's rows did to every picker before this page existed.
    for (const auto* list :
         {&page.positionPickers, &page.linePickers, &page.splinePickers, &page.geometryPickers})
        for (HDRPositionPicker* picker : *list)
        {
            // Colour pickers are not in this loop. Hidden geometry pickers are, so they are
            // already prepared when they are shown.
            picker->applyImageSize();
            picker->setLook(m_pPostProcessing);
        }
    m_vEffectPages[index] = page;
}

// Gives each combo definition a blend mode combo and an opacity spin box. An invisible one still
// gets both, hidden and without mode entries, so that the same position in the two lists means the
// same parameter.
void HDRPostProcessingDockWidget::buildCombos(const SEffectDefinition& d, QGroupBox* box, QVBoxLayout* layout,
                                              SEffectPage& page, bool& hasControls)
{
    for (const SEffectComboDefinition& c : d.combos)
    {
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        if (c.bVisible)
        {
            QPushButton* browser = PageButton(box, "HDRBrowser", tr("Tooltip LayerMode Browser Button"));
            browser->setFlat(true);
            browser->setFixedSize(32, 26);
            row->addWidget(browser);
            connect(browser, &QPushButton::clicked, this,
                    &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
        }
        auto* combo = new GUI::CComboBox(box, false);
        row->addWidget(combo);
        auto* opacity = new GUI::CDoubleSpinBox(box);
        row->addWidget(opacity);
        if (c.bVisible)
        {
            GUI::FillBlendModeCombo(combo);
            combo->setToolTip(DockTooltip(c.sTooltip));
            // Has to follow the filling, since it takes the number of entries then present and so
            // lets the popup show them without scrolling.
            combo->setMaxVisibleItems(combo->count());
            combo->setFixedWidth(136);
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            opacity->setToolTip(DockTooltip(tr("Tooltip LayerEffekt SpinBox")));
            opacity->setFixedSize(55, 22);
            opacity->setDecimals(0);
            // The range comes before the value, because a spin box clamps a value to the range it
            // has at that moment.
            opacity->setRange(0.0, 100.0);
            opacity->setSingleStep(10.0);
            opacity->setAccelerated(true);
            opacity->setValue(100.0);
            opacity->setSuffix(QStringLiteral("%"));
            opacity->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking a typed 75 is reported once, on Enter or loss of focus,
            // and not first as 7 and then as 75. That spares a recalculation for the half-typed
            // number.
            opacity->setKeyboardTracking(false);
            hasControls = true;
        }
        else
        {
            combo->hide();
            opacity->hide();
        }
        // Connected only after the combo is filled and the opacity set, so building a page does
        // not report user changes. The other builders keep the same order.
        connect(combo, &QComboBox::currentIndexChanged, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
        connect(opacity, &QDoubleSpinBox::valueChanged, this,
                &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
        page.comboBoxes.append(combo);
        page.opacitySpinBoxes.append(opacity);
    }
}

// Makes a picker for each geometry and, for a visible one, a row of five buttons below it. Only a
// visible geometry counts as a control.
void HDRPostProcessingDockWidget::buildGeometries(const SEffectDefinition& d, QGroupBox* box,
                                                  QVBoxLayout* layout, SEffectPage& page, bool& hasControls)
{
    for (const SEffectGeometryDefinition& g : d.geometries)
    {
        auto* picker = new HDRPositionPicker(HDRPositionPicker::eGEOMETRY, g.sName, box, 0);
        picker->setFixedWidth(230);
        layout->addWidget(picker);
        picker->setToolTip(DockTooltip(g.sTooltip));
        // The geometry buttons show it when the user edits geometries.
        picker->hide();
        // The pickers start hidden whatever bVisible says, so the enabled state is what records
        // the definition's visibility.
        picker->setEnabled(g.bVisible);
        for (int i = 0; i < HDRPositionPicker::kPoints; ++i)
            picker->setStoredPoint(0.0f, 0.0f, i);
        picker->refreshPoints(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
        page.geometryPickers.append(picker);

        if (!g.bVisible)
        {
            // Null entries keep the five button lists in step with geometryPickers. Code that
            // reads a button by position has to test it for null.
            page.geometryEditButtons.append(nullptr);
            page.geometryCopyButtons.append(nullptr);
            page.geometryPasteButtons.append(nullptr);
            page.geometryPresetButtons.append(nullptr);
            page.geometryClearButtons.append(nullptr);
            continue;
        }
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        // Each row names the page list its button goes to, so one loop can fill five lists. The
        // paste button takes its state from the clipboard flag, because the page may be built
        // after a geometry was copied from another one.
        const struct
        {
            const char* icon;
            int width;
            Qt::Alignment alignment;
            const char* tooltip;
            bool enabled;
            SEffectPage::List<QPushButton>* list;
        } buttons[] = {
            {"GeometryEdit", 52, Qt::AlignLeft | Qt::AlignVCenter, "Tooltip GeometryButton Select", true,
             &page.geometryEditButtons},
            {"GeometryCopy", 32, Qt::AlignRight | Qt::AlignVCenter, "Tooltip GeometryButtonCopy Select", true,
             &page.geometryCopyButtons},
            {"GeometryPaste", 32, Qt::AlignLeft | Qt::AlignVCenter, "Tooltip GeometryButtonPaste Select",
             m_bGeometryClipboardFilled, &page.geometryPasteButtons},
            {"GeometryPreset", 32, Qt::AlignCenter, "Tooltip GeometryButtonPreset Select", true,
             &page.geometryPresetButtons},
            {"GeometryDelete", 40, Qt::AlignRight | Qt::AlignVCenter, "Tooltip GeometryButtonClear Select",
             true, &page.geometryClearButtons},
        };
        for (const auto& b : buttons)
        {
            QPushButton* button = PageButton(box, b.icon, tr(b.tooltip));
            button->setFixedSize(b.width, 32);
            button->setEnabled(b.enabled);
            row->addWidget(button, 0, b.alignment);
            // The five buttons share one slot and clicked carries no hint of its source, so the
            // slot has to find out which button sent it.
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
            b.list->append(button);
        }
        hasControls = true;
    }
}

// Each slider gets a row with a button on its left: texture selection for a texture slider,
// realtime preview for the others. Button and slider are appended even when hidden, so
// sliderButtons and sliders stay parallel.
void HDRPostProcessingDockWidget::buildSliders(const SEffectDefinition& d, QGroupBox* box,
                                               QVBoxLayout* layout, SEffectPage& page, bool& hasControls)
{
    for (const SEffectSliderDefinition& s : d.sliders)
    {
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        QPushButton* button = nullptr;
        if (s.bTexture)
        {
            button = PageButton(box, "TextureSelect", tr("Tooltip SliderButton Texture Select"));
            button->setFixedHeight(51);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
        }
        else
        {
            button = PageButton(box, "Play", tr("Tooltip SliderButton Realtime Preview"));
            button->setFixedSize(14, 18);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::sliderButtonPressed);
        }
        if (!s.bVisible) button->hide();
        row->addWidget(button);
        page.sliderButtons.append(button);

        // A range without width would make every relative value a division by zero: it gets one step.
        const int maximum = std::max(s.iMax, s.iMin + 1);
        // A style text of no more than one character counts as no style.
        const QString style = s.sStyle.size() > 1 ? s.sStyle : QString();
        // A grating below 2 is passed as 1. The test comes before the cast, as -1 cast to unsigned
        // would become 4294967295.
        auto* slider = new HDRSlider(box, s.sName, s.sLow, s.sHigh, s.sUnit, s.iMin, maximum, 5,
                                     s.iGrating > 1 ? static_cast<unsigned int>(s.iGrating) : 1u, false,
                                     style, false, 1);
        slider->setFixedWidth(212);
        row->addWidget(slider);
        slider->setToolTip(DockTooltip(s.sTooltip));
        // A texture slider stays hidden even when its parameter is visible, and only its button
        // shows. It remains in the page's list and so keeps its entry number.
        if (!s.bVisible || s.bTexture) slider->hide();
        // The default belongs to a real range. Where the range had to be widened, for example from
        // 5..5 to 5..6, the slider starts at relative 0 and also has that as its default.
        slider->setValueRel(s.iMax > s.iMin ? s.fDefault : 0.0f);
        slider->setDefaultValueRel(s.iMax > s.iMin ? s.fDefault : 0.0f);
        slider->m_bIsRadius = s.bRadius;
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        page.sliders.append(slider);
        hasControls = true;
    }
}

// A line is stored as two points, the start at index 0 and the end at index 1. They are set before
// refreshPoints and before the signal is connected.
void HDRPostProcessingDockWidget::buildLines(const SEffectDefinition& d, QGroupBox* box, QVBoxLayout* layout,
                                             SEffectPage& page, bool& hasControls)
{
    for (const SEffectLineDefinition& l : d.lines)
    {
        HDRPositionPicker* picker =
            MakePicker(HDRPositionPicker::eLINE, l.sName, 0, l.bVisible, l.sTooltip, box, layout);
        picker->setStoredPoint(l.fX1, l.fY1, 0);
        picker->setStoredPoint(l.fX2, l.fY2, 1);
        picker->refreshPoints(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
        page.linePickers.append(picker);
        hasControls = true;
    }
}

// A position uses only point 0 of its picker. The type is set before the point is stored.
void HDRPostProcessingDockWidget::buildPositions(const SEffectDefinition& d, QGroupBox* box,
                                                 QVBoxLayout* layout, SEffectPage& page, bool& hasControls)
{
    for (const SEffectPositionDefinition& p : d.positions)
    {
        HDRPositionPicker* picker =
            MakePicker(HDRPositionPicker::ePOSITION, p.sName, 0, p.bVisible, p.sTooltip, box, layout);
        picker->setPositionType(static_cast<int>(p.uiType));
        picker->setStoredPoint(p.fX, p.fY, 0);
        picker->refreshPoints(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
        page.positionPickers.append(picker);
        hasControls = true;
    }
}

// A spline takes its start from a preset, chosen by category and default number, instead of stored
// points. The category also goes to the picker's constructor, so both have to come from the same
// definition.
void HDRPostProcessingDockWidget::buildSplines(const SEffectDefinition& d, QGroupBox* box,
                                               QVBoxLayout* layout, SEffectPage& page, bool& hasControls)
{
    for (const SEffectSplineDefinition& s : d.splines)
    {
        HDRPositionPicker* picker = MakePicker(HDRPositionPicker::eSPLINE, s.sName, s.uiCategory, s.bVisible,
                                               s.sTooltip, box, layout);
        picker->setSplinePreset(static_cast<int>(s.uiCategory), static_cast<int>(s.uiDefault));
        picker->setCurveColor(static_cast<int>(s.uiColor));
        connect(picker, &HDRPositionPicker::valueUpdated, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
        page.splinePickers.append(picker);
        hasControls = true;
    }
}

// The colour goes to the picker as three float components, and it too is shown by refreshPoints.
void HDRPostProcessingDockWidget::buildColors(const SEffectDefinition& d, QGroupBox* box, QVBoxLayout* layout,
                                              SEffectPage& page, bool& hasControls)
{
    for (const SEffectColorDefinition& c : d.colors)
    {
        HDRPositionPicker* picker =
            MakePicker(HDRPositionPicker::eCOLOR, c.sName, 0, c.bVisible, c.sTooltip, box, layout);
        picker->setStoredColorF(c.fR, c.fG, c.fB);
        picker->refreshPoints(false);
        connect(picker, &HDRPositionPicker::valueUpdated, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
        page.colorPickers.append(picker);
        hasControls = true;
    }
}

// Moves the loaded items into the visible lists, which own them from then on. Sorting works within
// a category only; in the post-processing list the groups follow each other in the order their
// types were first loaded.
void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    // Lower-cased texts by code units, no locale rules; equal names keep their load order.
    auto byName = [](const QListWidgetItem* a, const QListWidgetItem* b)
    { return a->text().toLower() < b->text().toLower(); };
    for (const QString& category : m_lCategories)
    {
        QList<QListWidgetItem*> items = m_mapCategoryItems.value(category);
        // Sorts a copy of the group. The map and m_vEffectItems keep the load order, on which the
        // effect indexes depend.
        std::stable_sort(items.begin(), items.end(), byName);
        QListWidget* list = category == QLatin1String("tonemapping")
                                ? static_cast<QListWidget*>(m_pTonemappingListWidget)
                                : static_cast<QListWidget*>(m_pPostProcessListWidget);
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
}

// Searches the items in load order, and the first match wins. An unknown id gives 0, which a
// caller cannot tell from a hit on the first effect.
int HDRPostProcessingDockWidget::effectIndexFromId(std::uint32_t id) const
{
    for (int i = 0; i < m_vEffectItems.size(); ++i)
        if (m_vEffectItems[i]->data(Qt::UserRole).toUInt() == id) return i;
    return 0;
}

// A row of the operator list is not an effect index, so the way leads through the id stored in the
// row's item. A row without an item gives 0.
int HDRPostProcessingDockWidget::effectIndexOfStackRow(int row) const
{
    const QListWidgetItem* item = m_pOperatorListWidget->item(row);
    return item ? effectIndexFromId(item->data(Qt::UserRole).toUInt()) : 0;
}
