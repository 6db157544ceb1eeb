/*
 * Builds the effect lists, the stack of chosen filters and the buttons behind their context menus,
 * and keeps filtering, counts and heights current. Menu entries of the lists click hidden buttons,
 * whose slots tell by sender() which action is meant. InitializeTonemappingPostprocessList must
 * run before InitializeFilterStack, which connects the lists, search field and buttons made there.
 * A changed category or search text goes through updateFilterList, which hides items and then has
 * updateListHeader write the new counts.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "gui/lineedit.h"
#include "looks/postprocessing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Category colours of the filter buttons, by the effect list's category index.
enum ECategoryColour
{
    // Direct indices into g_PostProcessingCategoryColors, where 1 is the first one used here.
    // updateFilterList recognises an item's category by comparing its background with the same
    // table, so buttons and items depend on these numbers together.
    eEnhanceColour = 1,
    eGeometryColour = 2,
    eExposureColour = 3,
    eColorColour = 4,
    eSmoothColour = 5,
    eArtworkColour = 6,
    eMaskColour = 7,
};

// The fixed width leaves 24 pixels of the 254 pixel wide sections for the frame. With the
// horizontal bar off, longer entries are cut rather than scrolled.
void ListWithoutScrollMenus(QListWidget* list)
{
    list->setFixedWidth(230);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}
} // namespace

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout();
    titleLayout()->addLayout(row, 0);
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pFinishModeButton->setCheckable(true);
    m_pFinishModeButton->setChecked(true);
    m_pFinishModeButton->setFixedHeight(24);
    m_pFinishModeButton->setToolTip(DockTooltip(tr("tooltip Finalisieren Button")));
    row->addWidget(m_pFinishModeButton);
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    m_pExpertModeButton->setCheckable(true);
    m_pExpertModeButton->setChecked(false);
    m_pExpertModeButton->setFixedHeight(24);
    m_pExpertModeButton->setToolTip(DockTooltip(tr("tooltip Expertenmodus Button")));
    row->addWidget(m_pExpertModeButton);
    // The expert button is created and connected like the other one but stays hidden, so code that
    // uses it needs no null check.
    m_pExpertModeButton->hide();
    connect(m_pFinishModeButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::modeButtonClicked);
    connect(m_pExpertModeButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::modeButtonClicked);
}

// m_pFilterButtonLayout must exist before the first call. icon and colour may each be null; with
// an empty tooltip the button has neither a tip nor a spoken name.
QPushButton* HDRPostProcessingDockWidget::makeFilterButton(const char* icon, const QColor* colour,
                                                           const QString& tooltip, bool checkable)
{
    auto* button = new QPushButton(this);
    if (icon) button->setIcon(DockThemeIcon(icon));
    // The colour is given as a style sheet with its alpha included, and paints the whole face of
    // the button, which then needs no icon.
    if (colour)
        button->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }",
                                                colour->red(), colour->green(), colour->blue(),
                                                colour->alpha()));
    if (!tooltip.isEmpty()) button->setToolTip(DockTooltip(tooltip));
    // The button shows only an icon or a colour; its tip says what it does in a few words.
    button->setAccessibleName(tooltip);
    button->setCheckable(checkable);
    button->setFixedSize(18, 18);
    m_pFilterButtonLayout->addWidget(button);
    // Connected to a member slot so that sender() is this button there. Qt calls the slots in the
    // order of connection, so the list is filtered before the host highlights the dock.
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
    connect(button, &QPushButton::clicked, this,
            [] { PostProcessingDockHost().highlightPostProcessingDockWidget(); });
    return button;
}

// Creates the list of tone mapping operators and that of the filters, each in a collapsible
// section. The signals of the lists and of the search field are connected later in
// InitializeFilterStack, so filling in the settings here starts no filtering.
void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    m_pTonemappingCollapsible = new HDRCollapsible(contentWidget());
    m_pTonemappingCollapsible->SetTitle(tr("Tonemapping"));
    m_pTonemappingCollapsible->setFixedWidth(254);
    contentLayout()->addWidget(m_pTonemappingCollapsible);
    m_pTonemappingCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    m_pTonemappingCollapsible->setToolTip(DockTooltip(tr("tooltip Tonemapping groupBox")));
    // Moves a tip that has to be set already, hence the order of these two lines.
    m_pTonemappingCollapsible->MoveToolTipToHeader();
    m_pTonemappingListWidget = new HDRTonemappingListWidget(this);
    m_pTonemappingListWidget->setAccessibleName(tr("Tonemapping"));
    m_pTonemappingCollapsible->AddWidget(m_pTonemappingListWidget, true, true);
    ListWithoutScrollMenus(m_pTonemappingListWidget);
    m_pTonemappingCollapsible->hide();

    m_pPostProcessCollapsible = new HDRCollapsible(contentWidget());
    m_pPostProcessCollapsible->SetTitle(tr("Post-Processing Filter"));
    m_pPostProcessCollapsible->setFixedWidth(254);
    contentLayout()->addWidget(m_pPostProcessCollapsible);
    m_pPostProcessCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    m_pPostProcessCollapsible->setToolTip(DockTooltip(tr("tooltip Post-Processing Filter groupBox")));
    m_pPostProcessCollapsible->MoveToolTipToHeader();
    connect(m_pPostProcessCollapsible, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);

    // The row is never placed: the buttons stay hidden and the list's menu drives them.
    m_pFilterButtonLayout = new QHBoxLayout();
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
    const QColor* colours = g_PostProcessingCategoryColors;
    // The two buttons for all and none are commands without a state and therefore not checkable;
    // the ones in between keep theirs as the filter setting that updateFilterList reads.
    m_pFilterAllButton = makeFilterButton("FilterListAllActive", nullptr, tr("alle aktivieren"), false);
    m_pFilterMaskButton = makeFilterButton(nullptr, &colours[eMaskColour], tr("Masken Filter"), true);
    m_pFilterEnhanceButton = makeFilterButton(nullptr, &colours[eEnhanceColour], tr("Kantenfilter"), true);
    m_pFilterGeometryButton =
        makeFilterButton(nullptr, &colours[eGeometryColour], tr("Geometriefilter"), true);
    m_pFilterExposureButton =
        makeFilterButton(nullptr, &colours[eExposureColour], tr("Belichtungsfilter"), true);
    m_pFilterColorizeButton = makeFilterButton(nullptr, &colours[eColorColour], tr("Farbfilter"), true);
    m_pFilterSmoothButton = makeFilterButton(nullptr, &colours[eSmoothColour], tr("Glättungsfilter"), true);
    m_pFilterArtisticButton =
        makeFilterButton(nullptr, &colours[eArtworkColour], tr("künstlerische Filter"), true);
    // The panorama button is never shown; it carries no tooltip of its own.
    m_pFilterPanoramaButton = makeFilterButton(nullptr, &colours[eMaskColour], QString(), true);
    m_pFilterNoneButton = makeFilterButton("FilterListAllInActive", nullptr, tr("alle deaktivieren"), false);

    m_pSearchLineEdit = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
    m_pPostProcessCollapsible->AddWidget(m_pSearchLineEdit, true, true);
    m_pSearchLineEdit->setToolTip(DockTooltip(tr("Tooltip PP Effekt Suchfilter")));
    m_pSearchLineEdit->setAccessibleName(tr("Effekte suchen"));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedHeight(24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);

    m_pPostProcessListWidget = new HDRPostProcessListWidget(this);
    m_pPostProcessListWidget->setAccessibleName(tr("Post-Processing Filter"));
    m_pPostProcessCollapsible->AddWidget(m_pPostProcessListWidget, true, true);
    ListWithoutScrollMenus(m_pPostProcessListWidget);
    m_pPostProcessListWidget->setFixedHeight(207);
}

// The group box is the parent, so it must have been created before. Placing the button in a row is
// left to the caller. As with the filter buttons, the slot finds out by sender() which of the four
// was used.
QPushButton* HDRPostProcessingDockWidget::makeStackButton(const char* icon, const QString& tooltip)
{
    auto* button = new QPushButton(m_pOperatorGroupBox);
    button->setIcon(DockThemeIcon(icon));
    button->setToolTip(DockTooltip(tooltip));
    button->setAccessibleName(tooltip);
    button->setFixedSize(18, 18);
    button->setCheckable(false);
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
    connect(button, &QPushButton::clicked, this,
            [] { PostProcessingDockHost().highlightPostProcessingDockWidget(); });
    return button;
}

// Builds the list of chosen filters with its controls and makes the connections for all three
// lists. The group box comes first because the stack buttons and the operator list are its
// children.
void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    m_pOperatorGroupBox = new QGroupBox(tr("gewählte Filter"), contentWidget());
    m_pOperatorGroupBox->setFixedWidth(254);
    contentLayout()->addWidget(m_pOperatorGroupBox);
    auto* box = new QVBoxLayout(m_pOperatorGroupBox);
    box->setContentsMargins(11, 5, 11, 11);
    box->setSpacing(3);
    m_pOperatorGroupBox->setToolTip(DockTooltip(tr("tooltip gewählte Filter groupBox")));

    auto* buttonRow = new QHBoxLayout();
    box->addLayout(buttonRow);
    m_pFilterAllActivateButton =
        makeStackButton("StacklistAllActive", tr("alle gewählten Filter aktivieren"));
    m_pFilterAllToggleButton =
        makeStackButton("StacklistUptothis", tr("alle bis zum selektierten Filter einschalten"));
    m_pFilterAllSingleButton =
        makeStackButton("StacklistOnlythis", tr("nur selektierten Filter einschalten"));
    m_pFilterAllDeactivateButton =
        makeStackButton("StacklistAllInActive", tr("alle gewählten Filter deaktivieren"));
    // The buttons are hidden but remain enabled, which is all that click() needs when the stack's
    // menu entries trigger them further down.
    for (QPushButton* button : {m_pFilterAllActivateButton, m_pFilterAllToggleButton,
                                m_pFilterAllSingleButton, m_pFilterAllDeactivateButton})
    {
        buttonRow->addWidget(button);
        button->hide();
    }

    m_pOperatorListWidget = new _QListWidget(m_pOperatorGroupBox);
    m_pOperatorListWidget->setAccessibleName(tr("gewählte Filter"));
    box->addWidget(m_pOperatorListWidget);
    // The stack grows with its content up to this many rows and scrolls beyond that.
    m_iMaxOperatorRows = 30;
    // The height for the full 30 rows, equal to what updateListHeader works out: 2 + 536. It
    // applies until that method first runs.
    m_pOperatorListWidget->setFixedHeight(538);
    ListWithoutScrollMenus(m_pOperatorListWidget);

    // The effect lists.
    for (HDRTonemappingListWidget* list :
         {m_pTonemappingListWidget, static_cast<HDRTonemappingListWidget*>(m_pPostProcessListWidget)})
    {
        // A double click and the menu entry for adding do the same. The cast in the loop header
        // gives both lists the common base type, which an initializer list needs.
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this,
                &HDRPostProcessingDockWidget::addNewOperator);
    }
    HDRPostProcessListWidget* list = m_pPostProcessListWidget;
    // Pairs each menu signal of the filter list with the hidden button that carries out the
    // action. A new category needs its entry here besides those in filterButton,
    // filterButtonClicked and updateFilterList.
    const std::pair<void (HDRPostProcessListWidget::*)(), QPushButton*> filterEntries[] = {
        {&HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton},
        {&HDRPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton},
        {&HDRPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton},
        {&HDRPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton},
        {&HDRPostProcessListWidget::contextFilterColorize, m_pFilterColorizeButton},
        {&HDRPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton},
        {&HDRPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton},
        {&HDRPostProcessListWidget::contextFilterMask, m_pFilterMaskButton},
        {&HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton},
        {&HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton},
    };
    for (const auto& [signal, button] : filterEntries)
    {
        // click() behaves like the mouse: it toggles a checkable button and emits clicked. A menu
        // entry chosen twice thus switches its category on and off again.
        connect(list, signal, button, &QPushButton::click);
        button->hide();
    }
    // Filters with every typed or deleted character.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    // The stack.
    _QListWidget* stack = m_pOperatorListWidget;
    // The direct connections make each slot run inside the emit, so the stack has been dealt with
    // before the list widget carries on.
    connect(stack, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators, Qt::DirectConnection);
    connect(stack, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextRemoveClicked, this,
            &HDRPostProcessingDockWidget::removeOperator, Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    // Qt emits itemChanged for any change to an item's data, not just for its check mark, so code
    // that edits a stack item also ends up in operatorItemChanged.
    connect(stack, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
    connect(stack, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::contextFilterAllActivate, m_pFilterAllActivateButton, &QPushButton::click);
    connect(stack, &_QListWidget::contextFilterAllToggle, m_pFilterAllToggleButton, &QPushButton::click);
    connect(stack, &_QListWidget::contextFilterAllSingle, m_pFilterAllSingleButton, &QPushButton::click);
    connect(stack, &_QListWidget::contextFilterAllDeactivate, m_pFilterAllDeactivateButton,
            &QPushButton::click);

    for (QListWidget* l : {static_cast<QListWidget*>(m_pTonemappingListWidget),
                           static_cast<QListWidget*>(m_pPostProcessListWidget),
                           static_cast<QListWidget*>(m_pOperatorListWidget)})
    {
        // With the dock as context object the connection ends when the dock is destroyed.
        connect(l, &QListWidget::itemClicked, this,
                [] { PostProcessingDockHost().highlightPostProcessingDockWidget(); });
        // Without mouse tracking Qt would report itemEntered only while a mouse button is held,
        // and the tips would not follow the pointer.
        l->setMouseTracking(true);
        connect(l, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    m_pIntensitySlider = new HDRSlider(this, tr("globale Intensität"), QStringLiteral("-"),
                                       QStringLiteral("+"), QStringLiteral("%"), 0, 200, 10, 1, false,
                                       QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    box->addWidget(m_pIntensitySlider);
    m_pIntensitySlider->setToolTip(DockTooltip(tr("tooltip PP Intensität Slider")));
    // The scale goes up to 200%, so 0.5 is 100%. The connection follows after the reset, which
    // keeps this first setting away from PPIntensityChanged.
    m_pIntensitySlider->setDefaultValueRel(0.5f);
    m_pIntensitySlider->resetToDefault();
    connect(m_pIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::PPIntensityChanged);

    auto* row = new QHBoxLayout();
    box->addLayout(row);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pOperatorGroupBox);
    m_pPanoramaModeCheckBox->setToolTip(DockTooltip(tr("tooltip 360 Grad Panorama mode")));
    row->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this,
            &HDRPostProcessingDockWidget::panoramaModeClicked);
    // Connected and placed but not shown from here; the radius button below is handled the same
    // way.
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton = new QPushButton(m_pOperatorGroupBox);
    m_pRadiusDisplayButton->setIcon(DockThemeIcon("RadiusDisplay"));
    m_pRadiusDisplayButton->setToolTip(DockTooltip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->setEnabled(true);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::radiusDisplayClicked);
    m_pRadiusDisplayButton->hide();

    box->addSpacing(4);
    m_pCopyToOriginalButton = new QPushButton(
        DockThemeIcon("Copy2Original"), QStringLiteral("  ") + tr("copy2original"), m_pOperatorGroupBox);
    m_pCopyToOriginalButton->setToolTip(DockTooltip(tr("Tooltip CopyToOriginalButton")));
    // The spaces keep the text off the icon; a screen reader reads the words alone.
    m_pCopyToOriginalButton->setAccessibleName(tr("copy2original"));
    m_pCopyToOriginalButton->setFlat(true);
    m_pCopyToOriginalButton->setCheckable(false);
    m_pCopyToOriginalButton->setFixedHeight(26);
    box->addWidget(m_pCopyToOriginalButton);
    connect(m_pCopyToOriginalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::copyToOriginalClicked);

    m_pEffectPagesWidget = new QStackedWidget(contentWidget());
    contentLayout()->addWidget(m_pEffectPagesWidget);
    // Whichever way a page comes to the front, it has its controls.
    connect(m_pEffectPagesWidget, &QStackedWidget::currentChanged, this,
            [this](int index)
            {
                // Qt reports -1 when the stack of pages becomes empty, and the upper test skips a
                // page that m_vEffectPages does not hold.
                if (index >= 0 && index < m_vEffectPages.size()) effectPage(index);
            });
}

// The single place that maps a category to its button. Panorama is no category but an additional
// condition, so its button cannot be reached this way.
QPushButton* HDRPostProcessingDockWidget::filterButton(ECategory category) const
{
    switch (category)
    {
    case eMask:
        return m_pFilterMaskButton;
    case eEnhance:
        return m_pFilterEnhanceButton;
    case eGeometry:
        return m_pFilterGeometryButton;
    case eExposure:
        return m_pFilterExposureButton;
    case eColorize:
        return m_pFilterColorizeButton;
    case eSmooth:
        return m_pFilterSmoothButton;
    case eArtistic:
        return m_pFilterArtisticButton;
    }
    // Reached for a value outside the listed categories; isFilterButtonChecked treats it as not
    // checked.
    return nullptr;
}

bool HDRPostProcessingDockWidget::isFilterButtonChecked(ECategory category) const
{
    const QPushButton* button = filterButton(category);
    return button && button->isChecked();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    // Works out the button from sender(), so call it through a button's click. A direct call would
    // leave the category buttons alone and merely filter again.
    const QObject* from = sender();
    if (from == m_pFilterAllButton || from == m_pFilterNoneButton)
    {
        const bool on = from == m_pFilterAllButton;
        // Each category in this list must have a button in filterButton, as the result is used
        // unchecked. setChecked emits no clicked signal, so the list is filtered once below and
        // not once per category. The panorama button keeps its state.
        for (ECategory c : {eMask, eEnhance, eGeometry, eExposure, eColorize, eSmooth, eArtistic})
            filterButton(c)->setChecked(on);
    }
    updateFilterList();
}

// Goes through the filter list and decides for each item by name, category and panorama flag, in
// that order. Items are hidden and not removed, so the total in the header stays the same.
void HDRPostProcessingDockWidget::updateFilterList()
{
    const struct
    {
        QPushButton* button;
        int colour;
    } buttons[] = {{m_pFilterEnhanceButton, eEnhanceColour},   {m_pFilterGeometryButton, eGeometryColour},
                   {m_pFilterExposureButton, eExposureColour}, {m_pFilterColorizeButton, eColorColour},
                   {m_pFilterSmoothButton, eSmoothColour},     {m_pFilterArtisticButton, eArtworkColour},
                   {m_pFilterMaskButton, eMaskColour}};
    const QString search = m_pSearchLineEdit->text();
    for (int i = 0; i < m_pPostProcessListWidget->count(); ++i)
    {
        QListWidgetItem* item = m_pPostProcessListWidget->item(i);
        // Each item carries its effect id in Qt::UserRole, and the id must belong to a known
        // effect because the resulting index is used directly.
        const SPostProcessingOperator& d =
            m_vEffectDefinitions[effectIndexFromId(item->data(Qt::UserRole).toUInt())];
        // The name is checked first, and a mismatch hides the item whatever its category. An empty
        // search field is contained in every name, so then only the buttons count.
        if (!d.sName.contains(search, Qt::CaseInsensitive))
        {
            item->setHidden(true);
            continue;
        }
        // An item of no known category keeps its state.
        const QBrush background = item->background();
        // The background colour stands for the category: an item in the smoothing colour follows
        // the smoothing button. The style test is needed because an item without a background
        // still reports a colour, black, through its default brush.
        for (const auto& b : buttons)
            if (background.style() != Qt::NoBrush &&
                background.color() == g_PostProcessingCategoryColors[b.colour])
                item->setHidden(!b.button->isChecked());
        // Can only hide, never show: an item that its category button has hidden stays hidden even
        // if it suits panoramas.
        if (m_pFilterPanoramaButton->isChecked() && !d.bPano) item->setHidden(true);
    }
    // The count of visible items in the title has to follow each filtering.
    updateListHeader();
}

// Serves all three lists, so the entries of the stack need an effect id in Qt::UserRole too. The
// tip is set on the whole list and replaced whenever the pointer enters another item.
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    // Without effect items there are no definitions to look up, so the list keeps its current tip.
    if (!list || !item || m_vEffectItems.isEmpty()) return;
    const SPostProcessingOperator& d =
        m_vEffectDefinitions[effectIndexFromId(item->data(Qt::UserRole).toUInt())];
    // For a kernel named Blur the key would be \"tooltip Blur\". The byte array has a name of its
    // own so that the pointer passed to translate stays valid during the call.
    const QByteArray key = (QStringLiteral("tooltip ") + d.Kernel).toUtf8();
    // Qt returns the key itself when there is no translation, so an untranslated effect shows its
    // key as the tip.
    list->setToolTip(DockTooltip(QCoreApplication::translate("PPOperators.xml", key.constData())));
}

// Called when the filter section collapses or opens; puts back the zero spacing and margins the
// row was created with.
void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::resetFilterButtons()
{
    // Uses click() instead of a direct call because filterButtonClicked asks for its sender. All
    // categories come back on; the search text and the panorama button remain as they are.
    m_pFilterAllButton->click();
}

// Writes the counts into the three titles and fits the stack's height to its content. It needs all
// three lists, so both list initialisers must have run. Call it after items were added, removed,
// hidden or checked.
void HDRPostProcessingDockWidget::updateListHeader()
{
    // Two meanings of the first number: for the effect lists it is the items not hidden by the
    // filter, for the stack the items with a check mark. Three active filters out of five give \"
    // (3/5)\".
    auto counts = [](const QListWidget* list, bool checked)
    {
        int shown = 0;
        for (int i = 0; i < list->count(); ++i)
        {
            const QListWidgetItem* item = list->item(i);
            if (checked ? item->checkState() == Qt::Checked : !item->isHidden()) ++shown;
        }
        return QStringLiteral(" (%1/%2)").arg(shown).arg(list->count());
    };
    m_pTonemappingCollapsible->SetTitle(tr("Tonemapping") + counts(m_pTonemappingListWidget, false));
    m_pPostProcessCollapsible->SetTitle(tr("Post-Processing Filter") +
                                        counts(m_pPostProcessListWidget, false));
    m_pOperatorGroupBox->setTitle(tr("gewählte Filter") + counts(m_pOperatorListWidget, true));
    // 17.9 as the single-precision number the row height always was, widened to double.
    const int rows = std::clamp(m_pOperatorListWidget->count() + 1, 1, m_iMaxOperatorRows);
    // The type matters for the result: the widened value is slightly below 17.9, so 30 rows come
    // to just under 537 and are cut to 536. A plain double 17.9 would give 537 and a list one
    // pixel higher.
    const double rowHeight = static_cast<double>(17.9f);
    // One spare row is included, up to the maximum. An empty stack gets 2 + 17 = 19 pixels, three
    // filters get 2 + 71 = 73, and from 29 filters on it stays at 538.
    m_pOperatorListWidget->setFixedHeight(2 + static_cast<int>(rows * rowHeight));
}

// The tone mapping list has no filter: every entry is made visible and the height follows the
// number of entries.
void HDRPostProcessingDockWidget::updateFilterTMList()
{
    for (int i = 0; i < m_pTonemappingListWidget->count(); ++i)
        m_pTonemappingListWidget->item(i)->setHidden(false);
    // 18 pixels per entry less 2, but at least 70. Up to four entries give 70, five give 88.
    m_pTonemappingListWidget->setFixedHeight(std::max(70, 18 * m_pTonemappingListWidget->count() - 2));
    updateListHeader();
}
