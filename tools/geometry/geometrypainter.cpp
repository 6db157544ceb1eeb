/*
 * Runs the window in which the shapes of one effect are edited, with sliders above the canvas and
 * buttons below it. The controls change the canvas and then emit one of two signals: SigUpdate
 * rebuilds the view, while SigUpdateGeometry stores all shapes in the picker and reports the edit.
 * The picker is held only while Show runs, and without it edits are not stored. Whether the cursor
 * is over the window decides both if the shapes are drawn and if the shortcuts act, and a timer
 * drives the pulse of idle shapes.
 */
#include "tools/geometry/geometrypainter.h"

#include "engine/core/math.h"
#include "gui/accessibility.h"
#include "gui/guiservices.h"
#include "gui/hdrslider.h"
#include "gui/pushbuttons.h"
#include "tools/crop/croptoolshost.h"
#include "tools/settings/shortcutmanager.h"

#include <QButtonGroup>
#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
// Set by the constructor and cleared by the destructor, so Instance() returns null while no window
// exists.
CGeometryPainter* g_pGeometryPainter = nullptr;

const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

QString Tip(const QString& text)
{
    // The tags make Qt treat the tip as rich text, which wraps long lines by itself; markup
    // characters in the text are therefore interpreted as well.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

template <typename Button> Button* IconButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* b = new Button(parent);
    // An icon missing from the theme gives an empty one, leaving a blank button that still works.
    b->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    b->setFixedSize(34, 34);
    b->setToolTip(Tip(tip));
    return b;
}

// The strength choices of the overlay: value and menu text.
struct SStrength
{
    float value;
    const char* text;
};
// The texts are marked for the translation context of CGePaBottomControls, because that class
// passes them to tr(). Neighbouring values lie 0.2 apart, which the tolerance in OnContextmenu
// relies on.
constexpr SStrength kStrengths[] = {{0.7f, QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung stark")},
                                    {0.5f, QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung normal")},
                                    {0.3f, QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung schwach")}};
} // namespace

// ---- top controls

CGePaTopControls::CGePaTopControls(CGeometryPainter* painter, int spacing)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* row = new QHBoxLayout(this);
    const auto spacer = []
    { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); };
    const auto slider =
        [this](const QString& caption, const QString& left, const QString& right, const QString& tip)
    {
        auto* s = new HDRSlider(this, caption, left, right, true);
        s->setGradient(QLatin1String(kGroove));
        s->setFixedWidth(200);
        s->setLabelWidth(28);
        s->setDefaultValueRel(0.5f);
        s->m_bLiveUpdate = true;
        s->setToolTip(Tip(tip));
        // Updates lead only to a redraw and finishing leads to storing, so the picker is not told
        // of an edit at every step of a drag.
        connect(s, &HDRSlider::controlUpdated, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(s, &HDRSlider::controlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        return s;
    };
    m_pExponentSlider =
        slider(tr("Rundung"), tr("Raute"), tr("Rechteck"), tr("tooltip Geometry Window Exponent"));
    m_pSharpnessSlider =
        slider(tr("Schärfe"), tr("Weich"), tr("Scharf"), tr("tooltip Geometry Window Sharpness"));
    m_pIntensitySlider =
        slider(tr("Stärke"), tr("Gering"), tr("Hoch"), tr("tooltip Geometry Window Intensity"));
    // Stretching spacers at both ends keep the three sliders centred.
    row->addItem(spacer());
    row->addWidget(m_pExponentSlider, 0, Qt::AlignHCenter);
    row->addSpacing(spacing);
    row->addWidget(m_pSharpnessSlider, 0, Qt::AlignHCenter);
    row->addSpacing(spacing);
    row->addWidget(m_pIntensitySlider, 0, Qt::AlignHCenter);
    row->addItem(spacer());
}

void CGePaTopControls::UpdateEnabling()
{
    const bool selected = m_pPainter->Canvas()->SelectedIndex() >= 0;
    for (HDRSlider* s : {m_pExponentSlider, m_pSharpnessSlider, m_pIntensitySlider})
        s->setEnabledSilently(selected);
}

void CGePaTopControls::ShowSelected()
{
    const CGeometryLabel* canvas = m_pPainter->Canvas();
    // With no selection the sliders keep their positions and do not take over cleared values.
    if (canvas->SelectedIndex() < 0) return;
    const SGeometryValues v = canvas->SelectedValues();
    m_pExponentSlider->setValueRel(v.m_sExponent.value);
    m_pSharpnessSlider->setValueRel(v.m_sSharpness.value);
    m_pIntensitySlider->setValueRel(v.m_sIntensity.value);
}

bool CGePaTopControls::ApplyToSelected()
{
    CGeometryLabel* canvas = m_pPainter->Canvas();
    const int selected = canvas->SelectedIndex();
    if (selected < 0) return false;
    // Works on a copy of all values, so those without a slider, such as the centre and direction,
    // survive. All three sliders are written whichever one was moved, so ShowSelected must have
    // run for this shape before; otherwise the values of another shape would be written into it.
    SGeometryValues v = canvas->SelectedValues();
    v.m_sExponent.SetValue(m_pExponentSlider->valueRel());
    v.m_sSharpness.SetValue(m_pSharpnessSlider->valueRel());
    v.m_sIntensity.SetValue(m_pIntensitySlider->valueRel());
    canvas->Geometry(selected)->Values() = v;
    return true;
}

void CGePaTopControls::OnSliderControlUpdated()
{
    if (ApplyToSelected()) emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    if (ApplyToSelected()) emit SigUpdateGeometry();
}

// ---- bottom controls

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* row = new QHBoxLayout(this);
    row->addSpacing(4);
    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setFixedSize(152, 34);
    m_pResetButton->setToolTip(Tip(tr("tooltip Geometry Window Reset")));
    // This button and the finish button have the same width and stretch, which keeps the icons
    // between them centred.
    row->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    auto* icons = new QHBoxLayout();
    m_pAddPosButton =
        IconButton<QPushButton>(this, "GeometryAddPositive", tr("tooltip Geometry Window Add Positive"));
    m_pAddNegButton =
        IconButton<QPushButton>(this, "GeometryAddNegative", tr("tooltip Geometry Window Add Negative"));
    m_pInvertButton =
        IconButton<QPushButton>(this, "GeometryInvert", tr("tooltip Geometry Window Invert Selected"));
    m_pDuplicateButton =
        IconButton<QPushButton>(this, "GeometryDuplicate", tr("tooltip Geometry Window Duplicate Selected"));
    m_pDeleteButton =
        IconButton<QPushButton>(this, "GeometrySingleDelete", tr("tooltip Geometry Window Delete Selected"));
    m_pInvertAllButton =
        IconButton<QPushButton>(this, "GeometryInvertAll", tr("tooltip Geometry Window Invert All"));
    const char* const displayIcons[] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    const QString displayTips[] = {tr("tooltip Geometry Window Display Geometries None"),
                                   tr("tooltip Geometry Window Display Geometries Single"),
                                   tr("tooltip Geometry Window Display Geometries All")};
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i)
    {
        auto* b = IconButton<GUI::CContextMenuPushButton>(this, displayIcons[i], displayTips[i]);
        b->setCheckable(true);
        // Only the overlay choices have a strength to choose.
        b->SetId(i == 0 ? -1 : 0);
        b->SetCheckedOnly(true);
        connect(b, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        // The group id equals the array index; OnDisplayGeometriesChanged turns 0, 1 and 2 into
        // none, single and all.
        m_pDisplayGroup->addButton(b, i);
        m_apDisplayButtons[std::size_t(i)] = b;
    }
    GUI::HearAsRadioButtons(m_pDisplayGroup);
    // idPressed is sent as soon as the mouse button goes down, and also by click(), which the
    // display shortcuts use.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this,
            &CGePaBottomControls::OnDisplayGeometriesChanged);
    m_pNextButton = IconButton<QPushButton>(this, "GeometrySelectNext",
                                            tr("tooltip Geometry Window Select Next Geometry"));
    m_pPreviousButton = IconButton<QPushButton>(this, "GeometrySelectPrevious",
                                                tr("tooltip Geometry Window Select Previous Geometry"));

    icons->addWidget(m_pAddPosButton);
    icons->addWidget(m_pAddNegButton);
    icons->addSpacing(10);
    icons->addWidget(m_pInvertButton);
    icons->addWidget(m_pDuplicateButton);
    icons->addWidget(m_pDeleteButton);
    icons->addSpacing(10);
    icons->addWidget(m_pInvertAllButton);
    icons->addSpacing(50);
    for (GUI::CContextMenuPushButton* b : m_apDisplayButtons)
        icons->addWidget(b);
    icons->addSpacing(50);
    icons->addWidget(m_pNextButton);
    icons->addWidget(m_pPreviousButton);
    row->addLayout(icons, 0);

    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(152, 34);
    m_pFinishButton->setToolTip(Tip(tr("tooltip Geometry Window Beenden")));
    row->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    row->addSpacing(4);

    // Reset and finish go straight to the window, since they concern the picker and the dialog and
    // not a single canvas operation.
    connect(m_pResetButton, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);
    connect(m_pAddPosButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNegButton, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicateButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAllButton, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    connect(m_pNextButton, &QPushButton::clicked, this, [this] { OnSelectOther(1); });
    connect(m_pPreviousButton, &QPushButton::clicked, this, [this] { OnSelectOther(0); });
    connect(m_pFinishButton, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
}

CGeometryLabel* CGePaBottomControls::Canvas() const
{
    return m_pPainter->Canvas();
}

void CGePaBottomControls::UpdateEnabling()
{
    const CGeometryLabel* canvas = Canvas();
    const int used = canvas->UsedCount();
    const bool free = canvas->HasFreeSlot();
    const bool selected = canvas->SelectedIndex() >= 0;
    m_pResetButton->setEnabled(used > 0);
    m_pAddPosButton->setEnabled(free);
    m_pAddNegButton->setEnabled(free);
    m_pInvertButton->setEnabled(selected);
    // A copy needs both a source and a free slot to go to.
    m_pDuplicateButton->setEnabled(selected && free);
    m_pDeleteButton->setEnabled(selected);
    m_pInvertAllButton->setEnabled(used > 0);
    // Stepping needs at least two shapes; with a single one both buttons stay disabled.
    m_pNextButton->setEnabled(used > 1);
    m_pPreviousButton->setEnabled(used > 1);
    update();
}

void CGePaBottomControls::SetUpShortcuts(ShortcutManager& manager)
{
    manager.SetCategory(QStringLiteral("GeometryPainter"));
    const auto make = [&](int slot, const char* action, auto&& run)
    {
        QShortcut* s = manager.CreateShortcut(this, QLatin1String(action), 0);
        m_apShortcuts[std::size_t(slot)] = s;
        // A shortcut that could not be created stays null in the array, and BlockShortcuts passes
        // over it.
        if (!s) return;
        // Shortcuts start blocked, which stops their activated signal, until the window releases
        // them when the cursor is inside.
        s->blockSignals(true);
        connect(s, &QShortcut::activated, this, run);
    };
    // Going through click() makes the shortcut obey the button, since a disabled button ignores
    // it. The two select shortcuts call their handler directly and rely on the checks in
    // SelectOther.
    make(0, "deleteSelected", [this] { m_pDeleteButton->click(); });
    make(1, "selectPrevious", [this] { OnSelectOther(0); });
    make(2, "selectNext", [this] { OnSelectOther(1); });
    // Clicking the button also checks it, so the group always shows the mode chosen from the
    // keyboard.
    make(3, "displayNone", [this] { m_apDisplayButtons[0]->click(); });
    make(4, "displaySelected", [this] { m_apDisplayButtons[1]->click(); });
    make(5, "displayAll", [this] { m_apDisplayButtons[2]->click(); });
    m_bShortcutsCreated = true;
}

void CGePaBottomControls::BlockShortcuts(bool block)
{
    if (!m_bShortcutsCreated) return;
    for (QShortcut* s : m_apShortcuts)
        if (s) s->blockSignals(block);
}

void CGePaBottomControls::OnAddPos()
{
    // Adding a shape also selects it, which sets the sliders to its values through
    // SigSelectionChanged before the sets are stored.
    Canvas()->AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    Canvas()->AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iMode)
{
    Canvas()->SelectOther(iMode != 0);
    // Only the selection changes, so the view is redrawn but nothing is stored.
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    const int selected = Canvas()->SelectedIndex();
    if (selected >= 0) Canvas()->Invert(selected);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    Canvas()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    Canvas()->DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    Canvas()->InvertAll();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId)
{
    // Any id other than 1 or 2 switches the overlay off. The window reads the mode in OnUpdate,
    // which the signal triggers.
    m_eDisplay = iButtonId == 1 ? eDG_SINGLE : iButtonId == 2 ? eDG_ALL : eDG_NONE;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int iId, QPoint rPos)
{
    if (iId != 0) return;
    // popup() returns at once, so a menu has to outlive this call; it is released when the next
    // one is opened. The member must point to the new menu before the code below uses it.
    if (m_pStrengthMenu) m_pStrengthMenu->deleteLater();
    m_pStrengthMenu = new QMenu(this);
    for (int i = 0; i < 3; ++i)
    {
        QAction* a = m_pStrengthMenu->addAction(tr(kStrengths[i].text));
        a->setCheckable(true);
        a->setData(i);
        // A strength of 0.5 differs from its neighbours by 0.2, so the tolerance marks one entry
        // at most and absorbs rounding.
        a->setChecked(std::fabs(m_fDisplayStrength - kStrengths[i].value) < 0.1f);
        // The index is captured by value because the action is triggered long after the loop has
        // ended. Strength affects only the display, so a redraw is enough.
        connect(a, &QAction::triggered, this,
                [this, i]
                {
                    m_fDisplayStrength = kStrengths[i].value;
                    emit SigUpdate();
                });
    }
    // Sizes the menu first, because its height is needed to place it above the click point.
    m_pStrengthMenu->adjustSize();
    // The menu stands above the click point.
    m_pStrengthMenu->popup(QPoint(rPos.x(), rPos.y() - m_pStrengthMenu->height()));
}

// ---- window

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    g_pGeometryPainter = this;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Geometry Painter"));
    const QSize screen = CropToolsHost().screenSize();
    // Takes 80 percent of the screen each way: 1920 × 1080 gives a window of 1536 × 864.
    m_sFixedSize = QSize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
    setFixedSize(m_sFixedSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pHeadline = new QLabel(this);
    QFont font = m_pHeadline->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pHeadline->setFont(font);
    layout->addWidget(m_pHeadline, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    m_pCanvas = new CGeometryLabel(this);
    // The gap between sliders is 2.6 percent of the width but at least 20: a width of 1536 gives
    // 40, and 700 would give 18.2 and so gets 20.
    m_pTopControls =
        new CGePaTopControls(this, std::max(20, RoundToInt(float(m_sFixedSize.width()) * 0.026f)));
    m_pBottomControls = new CGePaBottomControls(this);
    layout->addWidget(m_pTopControls);
    // Replaces the fixed policy set by the canvas's own constructor, so that the canvas takes all
    // the height the other rows leave over.
    m_pCanvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pCanvas, 1);
    layout->addWidget(m_pBottomControls);

    for (QObject* row : {static_cast<QObject*>(m_pTopControls), static_cast<QObject*>(m_pBottomControls)})
    {
        // Both rows are handled as plain QObject pointers, so the signals are connected by name.
        // The names are looked up at run time: after renaming a signal or slot this still compiles
        // but no longer connects.
        connect(row, SIGNAL(SigUpdate()), this, SLOT(OnUpdate()));
        connect(row, SIGNAL(SigUpdateGeometry()), this, SLOT(OnUpdateGeometry()));
    }
    connect(m_pCanvas, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pCanvas, &CGeometryLabel::SigGeometryUpdated, this, &CGeometryPainter::OnUpdateGeometry);
    connect(m_pCanvas, &CGeometryLabel::SigSelectionChanged, this, &CGeometryPainter::OnSelectionChanged);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    // Middle positions until a selection supplies real values through ShowSelected.
    for (HDRSlider* s : {m_pTopControls->ExponentSlider(), m_pTopControls->SharpnessSlider(),
                         m_pTopControls->IntensitySlider()})
        s->setValueRel(0.5f);
    m_pBottomControls->DisplayButton(0)->setChecked(true);
    // setChecked does not send idPressed, so the handler is called by hand to bring the mode in
    // line with the button. The signal it emits already reaches OnUpdate, as the connections were
    // made above.
    m_pBottomControls->OnDisplayGeometriesChanged(0);
}

CGeometryPainter::~CGeometryPainter()
{
    // Leaves the pointer alone if a window created later has taken it over.
    if (g_pGeometryPainter == this) g_pGeometryPainter = nullptr;
}

CGeometryPainter* CGeometryPainter::Instance()
{
    return g_pGeometryPainter;
}

bool CGeometryPainter::Show(IGeometrySets* picker, const QString& title)
{
    bool result = false;
    if (picker)
    {
        m_pHeadline->setText(title);
        // Set before the dialog runs, because storing, resetting and the timer all do nothing
        // without a picker.
        m_pPicker = picker;
        m_pCanvas->LoadAllFromPicker(picker);
        // Returns only when the window has closed. The result is false after a controlled close,
        // and also when no picker was given.
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
        // The sets belong to an effect page that may go before the next opening.
        m_pPicker = nullptr;
    }
    GUI::WriteConsoleLine(QStringLiteral("CGeometryPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

bool CGeometryPainter::RefreshIfVisible()
{
    if (!isVisible()) return false;
    OnUpdate();
    return true;
}

void CGeometryPainter::SetUpShortcuts(ShortcutManager& manager)
{
    manager.SetCategory(QStringLiteral("GeometryPainter"));
    const char* const moves[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int variant = 0; variant < 3; ++variant)
        for (int i = 0; i < 4; ++i)
        {
            // Must match the rows of kMoves in OnMoveGeometry: variant 1 with moveUp gives 4 + 2 =
            // 6, a step of 5 pixels up.
            const int index = 4 * variant + i;
            QShortcut* s = manager.CreateShortcut(this, QLatin1String(moves[i]), variant);
            m_apMoveShortcuts[std::size_t(index)] = s;
            if (!s) continue;
            // Holding the key down moves the shape once, so each press stores and reports one
            // edit.
            s->setAutoRepeat(false);
            s->blockSignals(true);
            connect(s, &QShortcut::activated, this, [this, index] { OnMoveGeometry(index); });
        }
    m_bShortcutsCreated = true;
    m_pBottomControls->SetUpShortcuts(manager);
    // Brings the new shortcuts, created blocked, in line with where the cursor is now; it may
    // already be over the window.
    BlockShortcuts(!m_bCursorInside);
}

void CGeometryPainter::BlockShortcuts(bool block)
{
    if (!m_bShortcutsCreated) return;
    for (QShortcut* s : m_apMoveShortcuts)
        if (s) s->blockSignals(block);
    m_pBottomControls->BlockShortcuts(block);
}

void CGeometryPainter::OnUpdate()
{
    // These three settings must reach the canvas before UpdateView, which builds the overlay from
    // them. Enabling comes after, from the canvas's current selection and slots.
    m_pCanvas->SetCursorInside(m_bCursorInside);
    m_pCanvas->SetDisplayMode(m_pBottomControls->DisplayMode());
    m_pCanvas->SetDisplayStrength(m_pBottomControls->DisplayStrength());
    m_pCanvas->UpdateView();
    m_pTopControls->UpdateEnabling();
    m_pBottomControls->UpdateEnabling();
    update();
}

void CGeometryPainter::OnUpdateGeometry()
{
    GUI::WriteConsoleLine(QStringLiteral("CGeometryPainter::OnUpdateGeometry"));
    if (!m_pPicker) return;
    // All slots are written before the single editFinished call, so whoever reacts to it finds the
    // complete sets.
    m_pCanvas->StoreAllToPicker(m_pPicker);
    m_pPicker->editFinished();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker) return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                            tr("Sollen alle Geometrien wirklich gelöscht werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    m_pPicker->refreshPoints(true);
    // Loaded after refreshPoints, so the canvas takes over the picker's new state before it is
    // stored and reported. Answering no leaves both untouched.
    m_pCanvas->LoadAllFromPicker(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    // Each group of four goes left, right, up, down, with steps of 1, 5 and 10 canvas pixels. An
    // index outside the table leaves the step at zero.
    static const int kMoves[12][2] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    int dx = 0;
    int dy = 0;
    if (iIdx >= 0 && iIdx < 12)
    {
        dx = kMoves[iIdx][0];
        dy = kMoves[iIdx][1];
    }
    // A shape held by the mouse keeps its place; its sets are written when the drag ends.
    if (m_pCanvas->MoveSelected(dx, dy)) OnUpdateGeometry();
}

void CGeometryPainter::OnFinish()
{
    accept();
}

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible()) return;
    // Uses the time that really passed, because timer ticks come unevenly; the pulse keeps its
    // speed even when some are late.
    const double elapsed = MP_GetElapsedMs(m_dLastTick);
    m_dLastTick = MP_GetTimerCount();
    m_pCanvas->AdvancePhase(float(elapsed));
    // Only painting is repeated. The pixmap from the last UpdateView is reused, so a tick does not
    // render the image again.
    repaint();
}

void CGeometryPainter::OnSelectionChanged()
{
    m_pTopControls->ShowSelected();
}

void CGeometryPainter::showEvent(QShowEvent* event)
{
    int width = 0;
    int height = 0;
    CropToolsHost().getDisplayedImage(width, height);
    // Must come before OnUpdate: with the size still at zero, UpdateView would return without
    // building a picture. Only the size of the displayed image is kept here, not its pointer.
    m_pCanvas->SetImageSize(width, height);
    // Starts counting afresh, so the time spent hidden does not enter the first pulse step.
    m_dLastTick = MP_GetTimerCount();
    m_pTimer->start(100);
    OnUpdate();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event)
{
    // A zero size keeps UpdateView from building pictures while the window is hidden.
    m_pCanvas->SetImageSize(0, 0);
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent* event)
{
    // Set before OnUpdate, which hands the flag to the canvas and so makes the shapes appear.
    m_bCursorInside = true;
    BlockShortcuts(false);
    OnUpdate();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event)
{
    // A leave event can also come while the cursor is still over the window, for example when a
    // menu opens on top of it. The position decides, so the shapes and shortcuts do not switch off
    // then.
    if (!geometry().contains(QCursor::pos()))
    {
        m_bCursorInside = false;
        BlockShortcuts(true);
        OnUpdate();
    }
    GUI::CDialog::leaveEvent(event);
}
