/*
 * Draws a set of picture variants in a grid that can be panned and zoomed, and lets the user mark,
 * strike out and choose one. The area turns mouse and key events into signals; the browser's slots
 * turn these into targets, weights and a current or selected variant. A timer calls calcView(),
 * whose renderFrame() eases towards the targets, assigns the grid cells, draws the variants and
 * finds the one pointed at. The slots therefore work with the hover variant and grid size of the
 * last frame. The accessibility classes present the same variants to screen readers as a list.
 */
#include "docks/hdralgorithmbrowser.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "gui/accessiblelist.h"
#include "gui/cursors.h"
#include "gui/listkeys.h"
#include "gui/pushbuttons.h"
#include "gui/styletokens.h"
#include "helper/threadsafepixmap.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// Grid of columns × rows for up to `visible` variants, landscape and portrait pictures.
struct SGridRow
{
    int visible;
    int landscapeColumns, landscapeRows;
    int portraitColumns, portraitRows;
};
// The counts must rise from row to row, since GridSize() stops at the first match. 13 visible
// variants fall to the row for 14: 5 by 3 cells for landscape, 7 by 2 for portrait.
constexpr SGridRow kGrid[] = {
    {1, 1, 1, 1, 1},       {2, 2, 1, 2, 1},       {3, 2, 2, 3, 1},       {4, 2, 2, 4, 1},
    {6, 3, 2, 4, 2},       {8, 4, 2, 4, 2},       {10, 4, 3, 5, 2},      {12, 4, 3, 6, 2},
    {14, 5, 3, 7, 2},      {15, 5, 3, 7, 3},      {18, 6, 3, 7, 3},      {20, 5, 4, 7, 3},
    {21, 6, 4, 7, 3},      {24, 6, 4, 8, 3},      {27, 6, 5, 9, 3},      {30, 6, 5, 10, 3},
    {35, 7, 5, 10, 4},     {40, 8, 5, 10, 4},     {45, 9, 5, 12, 4},     {48, 8, 6, 12, 4},
    {54, 9, 6, 14, 4},     {56, 10, 6, 14, 4},    {60, 10, 6, 15, 4},    {66, 11, 6, 15, 5},
    {72, 12, 6, 15, 5},    {75, 12, 7, 15, 5},    {80, 12, 7, 16, 5},    {84, 12, 7, 18, 5},
    {90, 14, 7, 18, 5},    {98, 14, 7, 20, 6},    {105, 15, 7, 20, 6},   {120, 15, 8, 20, 6},
    {128, 16, 8, 25, 7},   {136, 17, 8, 25, 7},   {144, 18, 8, 25, 7},   {162, 18, 9, 25, 7},
    {175, 19, 9, 25, 7},   {181, 19, 9, 25, 8},   {200, 21, 10, 25, 8},  {210, 21, 10, 30, 9},
    {220, 22, 10, 30, 9},  {242, 22, 11, 30, 9},  {253, 23, 11, 30, 9},  {270, 25, 12, 30, 9},
    {300, 25, 12, 35, 9},  {312, 26, 12, 35, 9},  {315, 26, 13, 35, 9},  {338, 26, 13, 35, 10},
    {350, 27, 13, 35, 10}, {351, 27, 13, 40, 10}, {378, 27, 14, 40, 10}, {392, 28, 14, 40, 10},
    {400, 30, 15, 40, 10}, {440, 30, 15, 40, 11}, {450, 30, 15, 40, 12}, {480, 32, 16, 40, 12},
};

QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QColor ThemeColour(const char* token, QColor fallback)
{
    unsigned int rgb = 0;
    if (!GUI::StyleTokenColor(QLatin1String(token), &rgb)) return fallback;
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

constexpr QColor kLightGreen(128, 255, 128);

HDRAlgorithmBrowser* BrowserOf(const QWidget* area)
{
    // Works only while the area is a direct child of the browser; with a widget in between the
    // cast gives null and the accessible list is empty.
    return area ? qobject_cast<HDRAlgorithmBrowser*>(area->parentWidget()) : nullptr;
}

int PositionIn(const std::vector<int>& listed, int variant)
{
    const auto at = std::find(listed.begin(), listed.end(), variant);
    return at == listed.end() ? -1 : int(at - listed.begin());
}

// One variant as a screen reader reads it: an item of the list, named by its place and caption;
// pressing it chooses it, as a double click does.
class VariantItemAccessible : public GUI::AccessibleListItem
{
public:
    VariantItemAccessible(algorithmviewQScrollArea* area, int variant)
        : AccessibleListItem(area), m_iVariant(variant)
    {
    }

    bool isValid() const override
    {
        // The item keeps the variant's number, not its place, so it turns invalid once compressing
        // takes that variant off the list.
        const HDRAlgorithmBrowser* browser = browserOf();
        return browser && PositionIn(browser->listedVariants(), m_iVariant) >= 0;
    }
    QRect rect() const override
    {
        const HDRAlgorithmBrowser* browser = browserOf();
        if (!browser) return QRect();
        const QRect r = browser->variantRect(m_iVariant);
        // Accessible rectangles are in screen coordinates. Only the corner is mapped, as the move
        // to the screen leaves the size unchanged.
        return r.isEmpty() ? QRect() : QRect(browser->canvas()->mapToGlobal(r.topLeft()), r.size());
    }

protected:
    bool exists() const override { return browserOf(); }
    QString name() const override
    {
        const HDRAlgorithmBrowser* browser = browserOf();
        if (!browser) return QString();
        const std::vector<int> listed = browser->listedVariants();
        // Places count from 1 and skip removed variants: with 0, 2 and 5 listed, variant 5 is 3 of
        // 3.
        const QString place = QCoreApplication::translate("HDRAlgorithmBrowser", "Variante %1 von %2")
                                  .arg(PositionIn(listed, m_iVariant) + 1)
                                  .arg(listed.size());
        const QString caption = browser->caption(m_iVariant);
        return caption.isEmpty()
                   ? place
                   : QCoreApplication::translate("HDRAlgorithmBrowser", "%1: %2").arg(place, caption);
    }
    QString description() const override
    {
        const HDRAlgorithmBrowser* browser = browserOf();
        if (!browser) return QString();
        const float weight = browser->weight(m_iVariant);
        return weight >= HDRAlgorithmBrowser::kStruckOut && weight < HDRAlgorithmBrowser::kShown
                   ? QCoreApplication::translate("HDRAlgorithmBrowser", "zum Entfernen vorgemerkt")
                   : QString();
    }
    bool isSelected() const override { return m_iVariant == browserOf()->m_iCurrentVariant; }
    bool isKeyItem() const override { return m_iVariant == browserOf()->keyVariant(); }
    bool isInvisible() const override { return !list()->isVisible(); }
    bool isOffscreen() const override
    {
        const HDRAlgorithmBrowser* browser = browserOf();
        return !browser->variantRect(m_iVariant).intersects(browser->canvas()->rect());
    }
    void press() override
    {
        if (HDRAlgorithmBrowser* browser = browserOf()) browser->chooseVariant(m_iVariant);
    }
    void takeFocus() override
    {
        HDRAlgorithmBrowser* browser = browserOf();
        if (!browser) return;
        // The focus goes first, because moveKeyCursorTo() reports the new place only while the
        // area has it.
        list()->setFocus(Qt::OtherFocusReason);
        browser->moveKeyCursorTo(m_iVariant);
    }

private:
    HDRAlgorithmBrowser* browserOf() const { return BrowserOf(list()); }

    int m_iVariant;
};

// The view's area as a list of the variants it draws; the canvas inside is one picture and stays off
// the bus.
class VariantListAccessible : public GUI::AccessibleList<int>
{
public:
    explicit VariantListAccessible(algorithmviewQScrollArea* area) : AccessibleList(area) {}

protected:
    QList<int> listedKeys() const override
    {
        const HDRAlgorithmBrowser* browser = BrowserOf(widget());
        if (!browser) return {};
        const std::vector<int> listed = browser->listedVariants();
        return QList<int>(listed.begin(), listed.end());
    }
    int keyOfKeyItem() const override
    {
        const HDRAlgorithmBrowser* browser = BrowserOf(widget());
        return browser ? browser->keyVariant() : -1;
    }
    GUI::AccessibleListItem* newItem(const int& variant) const override
    {
        return new VariantItemAccessible(static_cast<algorithmviewQScrollArea*>(widget()), variant);
    }
};

QAccessibleInterface* VariantListFactory(const QString& key, QObject* object)
{
    // Qt passes the class name as key. Null for other classes leaves them to other factories, and
    // the name test makes the cast valid.
    if (key == QLatin1String("algorithmviewQScrollArea") && object && object->isWidgetType())
        return new VariantListAccessible(static_cast<algorithmviewQScrollArea*>(object));
    return nullptr;
}

void TellScreenReader(QWidget* area, QAccessible::Event what, int position)
{
    // A position of -1 means not listed and would name no child; without an active assistive
    // client no event is built.
    if (!QAccessible::isActive() || position < 0) return;
    QAccessibleEvent event(area, what);
    event.setChild(position);
    QAccessible::updateAccessibility(&event);
}
} // namespace

// --- the view's area -------------------------------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setMouseTracking(true);
    // Moves without a button reach the area only when its viewport tracks them too.
    viewport()->setMouseTracking(true);
}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
    {
        // The press point decides later between click and drag, while the last point measures each
        // single move.
        m_iPressX = m_iLastX = p.x();
        m_iPressY = m_iLastY = p.y();
        m_bLeftButton = true;
        emit mousePressed(p.x(), p.y());
    }
    else if (event->button() == Qt::RightButton)
        m_bRightButton = true;
    event->accept();
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The second release of a double click finds m_bLeftButton false, because its press came as a
    // double-click event; it emits no second click.
    if (event->button() == Qt::LeftButton && m_bLeftButton)
    {
        // Only the two end points are compared: from (100, 100) a release at (104, 97) is a click,
        // one at (105, 100) is not.
        m_bLeftButton = false;
        // A release near its press is a click; one farther away ended a drag.
        if (std::abs(p.x() - m_iPressX) < 5 && std::abs(p.y() - m_iPressY) < 5)
            emit mouseReferenceReleased(p.x(), p.y());
    }
    else if (event->button() == Qt::RightButton)
        m_bRightButton = false;
    event->accept();
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_iMouseX = p.x();
    m_iMouseY = p.y();
    if (m_bLeftButton)
    {
        // Last minus current: moving from x 100 to 110 sends -10, and cursorDrag() subtracts it
        // again.
        emit cursorDrag(m_iLastX - p.x(), m_iLastY - p.y());
        emit mousePressed(p.x(), p.y());
    }
    m_iLastX = p.x();
    m_iLastY = p.y();
    event->accept();
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    event->accept();
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // No zoom during a drag, so the scale of the drag steps is not changed by the wheel; the event
    // is accepted either way.
    if (!m_bLeftButton) emit wheelZoom(event->angleDelta().y());
    event->accept();
}

void algorithmviewQScrollArea::leaveEvent(QEvent* event)
{
    // Off the view no variant is under the mouse, so Delete and double clicks act on none.
    forgetMouse();
    QScrollArea::leaveEvent(event);
}

bool algorithmviewQScrollArea::event(QEvent* event)
{
    // The window's shortcuts on these keys pan and choose under the mouse; with the focus here the
    // keys step through the list instead.
    return GUI::TakeListKey(event, true) || QScrollArea::event(event);
}

void algorithmviewQScrollArea::keyPressEvent(QKeyEvent* event)
{
    GUI::ListKeyActions actions;
    actions.step = [this](QPoint step) { emit keyStep(step.x(), step.y()); };
    actions.mark = [this] { emit keyMark(); };
    actions.choose = [this] { emit keyChoose(); };
    if (!GUI::PressListKey(event, actions)) QScrollArea::keyPressEvent(event);
}

// --- the window --------------------------------------------------------------------------------------

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    // The static initialiser installs the factory once per process, however many browsers are
    // made.
    static const bool listed = []
    {
        QAccessible::installFactory(VariantListFactory);
        return true;
    }();
    (void)listed;
    GUI::CanvasSizeForDefaultScreen(&m_iWidth, &m_iHeight);
    setWindowTitle(tr("Varianten-Browser"));
    m_weights.fill(kHidden);
    m_growth.fill(0.05f);

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->insertLayout(0, column);

    m_pArea = new algorithmviewQScrollArea(this);
    m_pArea->setObjectName(QStringLiteral("algorithmview"));
    m_pArea->setAccessibleName(tr("Varianten"));
    m_pArea->setFocusPolicy(Qt::StrongFocus);
    // Without a frame the area's mouse positions are the canvas's pixels.
    m_pArea->setFrameShape(QFrame::NoFrame);
    // Area and canvas have the same size and no scroll bars, so nothing scrolls; panning and
    // zooming happen in renderFrame().
    m_pArea->setFixedSize(m_iWidth, m_iHeight);
    m_pArea->setAlignment(Qt::AlignCenter);
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setCursor(g_CursorOpenHand);
    m_pCanvas = new algorithmviewQLabel;
    m_pCanvas->setFixedSize(m_iWidth, m_iHeight);
    m_pCanvas->setScaledContents(true);
    // The canvas covers the viewport, so it must track the mouse itself, or moves without a button
    // would be dropped over it.
    m_pCanvas->setMouseTracking(true);
    m_pArea->setWidget(m_pCanvas);
    column->addWidget(m_pArea);

    auto* row = new QHBoxLayout;
    auto* hint = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    auto button = [this](const QString& text, const QString& toolTip)
    {
        auto* b = new QPushButton(text, this);
        GUI::SetTextButtonSize(b, 106, 34);
        b->setToolTip(ToolTip(toolTip));
        return b;
    };
    m_pCompressButton = button(tr("Komprimieren"), tr("tooltip VariantenBrowser komprimieren"));
    m_pCompressButton->setEnabled(false);
    m_pResetButton = button(tr("Zurücksetzen"), tr("tooltip VariantenBrowser zurücksetzen"));
    m_pExitButton = button(tr("Browser schließen"), tr("tooltip VariantenBrowser schließen"));
    row->addWidget(hint, 1, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pCompressButton, 0, Qt::AlignRight);
    row->addWidget(m_pResetButton, 0, Qt::AlignRight);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight);
    column->addLayout(row);

    connect(m_pArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    connect(m_pArea, &algorithmviewQScrollArea::keyStep, this, &HDRAlgorithmBrowser::keyStep);
    connect(m_pArea, &algorithmviewQScrollArea::keyChoose, this, &HDRAlgorithmBrowser::keyChoose);
    connect(m_pArea, &algorithmviewQScrollArea::keyMark, this, &HDRAlgorithmBrowser::keyMark);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::createShortcuts(const ShortcutSource& source)
{
    if (!source) return;
    // The rows pair by index with m_shortcuts, so the table needs at least as many rows as that
    // array has elements.
    const std::pair<const char*, void (HDRAlgorithmBrowser::*)()> keys[] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},
        {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft},
        {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},
        {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},
        {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},
        {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},
        {"reset", &HDRAlgorithmBrowser::resetClicked},
    };
    for (std::size_t i = 0; i < m_shortcuts.size(); ++i)
    {
        m_shortcuts[i] = source(QStringLiteral("HDRAlgorithmBrowser"), QLatin1String(keys[i].first));
        if (m_shortcuts[i]) connect(m_shortcuts[i], &QShortcut::activated, this, keys[i].second);
    }
}

// Shows the first n variants and hides the others. All weights are set anew, so earlier strikes
// and removals are lost; pictures and names stay.
void HDRAlgorithmBrowser::setVariantCount(int n)
{
    m_iVariantCount = std::clamp(n, 0, kMaxVariants);
    for (int i = 0; i < kMaxVariants; ++i)
        m_weights[std::size_t(i)] = i < m_iVariantCount ? kShown : kHidden;
}

void HDRAlgorithmBrowser::setVariant(const std::uint8_t* picture, unsigned index, int width, int height)
{
    if (!picture || index >= unsigned(kMaxVariants)) return;
    // Only the pointer is stored. Drawing reads it as width * height pixels of three bytes, so the
    // buffer must stay valid as long as frames are drawn.
    m_variants[index] = {picture, width, height};
    m_growth[index] = 0.05f;
}

void HDRAlgorithmBrowser::setNames(const QStringList& names)
{
    m_names = names;
}

void HDRAlgorithmBrowser::resetSelection()
{
    // -2 differs from the -1 that showEvent() sets, and it is written before reject() closes the
    // window.
    m_iSelection = -2;
    reject();
}

void HDRAlgorithmBrowser::GridSize(int visible, bool landscape, int* columns, int* rows)
{
    const SGridRow* row = std::find_if(std::begin(kGrid), std::end(kGrid),
                                       [visible](const SGridRow& r) { return visible <= r.visible; });
    // Counts above 480 get one fixed grid of 32 by 16 or 42 by 13 cells. A count of 0 matches the
    // first row, so the grid has at least one cell and can be divided by.
    if (row == std::end(kGrid))
    {
        *columns = landscape ? 32 : 42;
        *rows = landscape ? 16 : 13;
        return;
    }
    *columns = landscape ? row->landscapeColumns : row->portraitColumns;
    *rows = landscape ? row->landscapeRows : row->portraitRows;
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    // The view state is reset before the measurement below, which is handed calcView() and so
    // renders with these values.
    m_iHoverVariant = -1;
    m_iKeyCursor = -1;
    m_iSelection = -1;
    // If the window closed with the button held, its release may have gone elsewhere, and the
    // comparison would stay on.
    m_pArea->clearRightButton();
    m_fMaxZoom = 2.2f;
    m_fZoom = m_fTargetZoom = 1.0f;
    m_fCentreX = m_fTargetX = 0.5f;
    m_fCentreY = m_fTargetY = 0.5f;

    // The frame rate is measured on this machine at every show, so the animation never falls behind.
    m_fFrameInterval = GUI::MeasureFrameInterval([this] { calcView(); }, *m_pCanvas);

    // A second show without done() in between would otherwise leave two timers driving the
    // animation.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pFrameTimer->start(int(m_fFrameInterval));
    HDRInfoDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int result)
{
    // accept() and reject() both end here in QDialog, so no frames are rendered for a closed
    // window.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(result);
}

void HDRAlgorithmBrowser::calcView()
{
    const double t0 = MP_GetTimerCount();
    renderFrame(m_fFrameInterval);
    m_pCanvas->m_fFrameDuration = float(MP_GetElapsedMs(t0));
}

void HDRAlgorithmBrowser::renderFrame(float intervalMs)
{
    const float d = intervalMs;
    // Each frame closes a share of the gap: at 20 ms a tenth for the zoom, so 1 to 2 runs 1.1,
    // 1.19 and so on, and 0.16 for the centre. Intervals below 125 ms keep both from passing the
    // target.
    m_fZoom += (m_fTargetZoom - m_fZoom) * d * 0.005f;
    m_fCentreX += (m_fTargetX - m_fCentreX) * d * 0.008f;
    m_fCentreY += (m_fTargetY - m_fCentreY) * d * 0.008f;

    const int W = m_iWidth;
    const int H = m_iHeight;
    auto* pixels = static_cast<std::uint32_t*>(MP_GetScratchBuffer(std::uint64_t(W) * std::uint64_t(H) * 4));
    // Without a buffer the frame is dropped and the canvas keeps its last picture.
    if (!pixels) return;
    // The image wraps the scratch buffer without owning it, so the buffer has to stay untouched
    // until the pixmap is made.
    QImage frame(reinterpret_cast<uchar*>(pixels), W, H, W * 4, QImage::Format_RGB32);
    frame.fill(ThemeColour("STYLE_BACKGROUND+1", QColor(46, 46, 46)));
    m_uBorderColour = ThemeColour("STYLE_BORDERCOLOR", QColor(46, 46, 46)).rgb();

    // Struck-out and fading variants count too, so the grid closes up only once a weight is down
    // to kHidden.
    int visible = 0;
    for (int i = 0; i < kMaxVariants; ++i)
        if (m_weights[std::size_t(i)] > kHidden) ++visible;
    const auto first = std::find_if(m_variants.begin(), m_variants.end(),
                                    [](const SVariant& v) { return v.picture != nullptr; });
    // The first variant with a picture decides for all; a square one, or none at all, counts as
    // landscape.
    const bool landscape = first == m_variants.end() || first->width >= first->height;
    GridSize(visible, landscape, &m_iColumns, &m_iRows);
    // Half a cell, used as the limit for the centre: with 5 columns it is 0.1, so the centre stays
    // in 0.1 to 0.9 and the outermost cells can still reach the middle.
    m_fMarginX = 0.5f / float(m_iColumns);
    m_fMarginY = 0.5f / float(m_iRows);

    const int previousHover = m_iHoverVariant;
    // The mouse over a variant takes it; off the view the keys' variant is the one pointed at.
    int hover = keyCursorShown() && m_weights[std::size_t(m_iKeyCursor)] > kHidden ? m_iKeyCursor : -1;
    {
        // The block ends the painter before the frame is turned into a pixmap.
        QPainter painter(&frame);
        int cell = 0;
        for (int i = 0; i < kMaxVariants; ++i)
        {
            float& w = m_weights[std::size_t(i)];
            // Hidden variants are left with an empty rectangle, so no place from an earlier frame
            // survives.
            m_rects[std::size_t(i)] = QRect();
            if (w <= kHidden) continue;
            // A struck-out weight loses a tenth of its distance to kStruckOut in each frame and
            // does not cross it, so the variant stays listed and the strike can be undone. Below
            // kStruckOut a weight shrinks by a tenth of itself and fades out.
            if (w >= kStruckOut && w < kShown)
                w -= (w - kStruckOut) * 0.1f;
            else if (w < kStruckOut)
                w *= 0.9f;
            // The cell number advances for drawn variants only, so hidden ones leave no gap in the
            // grid.
            drawVariant(painter, i, cell++, previousHover, hover);
        }
    }
    m_iHoverVariant = hover;
    if (m_pArea->mouseOnView() && hover >= 0) m_iKeyCursor = hover;
    const SThreadSafePixmap pixmap(&frame);
    m_pCanvas->setPixmap(pixmap.m_Pixmap);
    m_pCompressButton->setEnabled(std::any_of(m_weights.begin(), m_weights.end(),
                                              [](float w) { return w >= kStruckOut && w < kShown; }));
}

// Places variant i in its cell, lets it grow, tests it against the mouse and draws picture, frames
// and caption. The rectangle and the mouse test come before the off-view return, so the stored
// rectangle is also right for variants that are not painted.
void HDRAlgorithmBrowser::drawVariant(QPainter& painter, int i, int cell, int previousHover, int& hover)
{
    const float W = float(m_iWidth);
    const float H = float(m_iHeight);
    const int c = cell % m_iColumns;
    const int r = cell / m_iColumns;
    const float a = (float(c) + 0.5f) * W / float(m_iColumns);
    const float b = (float(r) + 0.5f) * H / float(m_iRows);
    // The point 1 - m_fCentreX of the grid lands in the middle of the view. With W 1000, a 250 and
    // zoom 2, a centre of 0.5 gives X 0 and a centre of 0.75 gives X 500.
    const float X = W * (0.5f + (a / W - (1.0f - m_fCentreX)) * m_fZoom);
    const float Y = H * (0.5f + (b / H - (1.0f - m_fCentreY)) * m_fZoom);
    const SVariant& v = m_variants[std::size_t(i)];
    const float weight = m_weights[std::size_t(i)];
    const float opacity = std::min(weight / 100.0f, 1.0f);

    // Earlier variants grow in faster.
    const float n = float(std::max(m_iVariantCount, 1));
    float& growth = m_growth[std::size_t(i)];
    // With 10 variants at 16 ms the first gains 0.032 a frame and is full after 30 frames; the
    // last gains 0.1 to the power 0.2, about 0.63, of that.
    growth = MP_ClampF(growth + std::pow(std::max(n - float(i), 0.0f) / n, 0.2f) * m_fFrameInterval * 0.002f,
                       0.05f, 1.0f);

    int drawnWidth = 0;
    int drawnHeight = 0;
    const int cellWidth = m_iWidth / m_iColumns;
    const int cellHeight = m_iHeight / m_iRows;
    if (v.picture && v.width > 0 && v.height > 0)
    {
        const float s = std::min(float(cellWidth) / float(v.width), float(cellHeight) / float(v.height));
        // The zoom at which one picture pixel covers one canvas pixel: 2000 pixels in a cell of
        // 200 give s 0.1 and a limit of about 10.5. The last variant processed with a picture sets
        // the limit for all.
        m_fMaxZoom = 1.0f / s / 0.95f;
        // Clamped at 1, so a small picture is not enlarged beyond its own pixels.
        const float scale = MP_ClampF(s * 0.95f * m_fZoom, 0.0f, 1.0f) * growth;
        drawnWidth = int(float(v.width) * scale);
        drawnHeight = int(float(v.height) * scale);
    }
    else
    {
        // The placeholder takes the share of its cell that a picture filling it would.
        drawnWidth = int(float(cellWidth) * 0.95f * m_fZoom * growth);
        drawnHeight = int(float(cellHeight) * 0.95f * m_fZoom * growth);
    }
    // floor() rounds the same way on both sides of zero, where a cast would not. X 100 and width
    // 51 give a left edge of 74, and the mouse test ends before 125, which is exactly 51 columns.
    const int left = int(std::floor(X - float(drawnWidth) / 2.0f));
    const int top = int(std::floor(Y - float(drawnHeight) / 2.0f));
    const QRect rect(left, top, drawnWidth, drawnHeight);
    m_rects[std::size_t(i)] = rect;

    const int mx = m_pArea->mouseX();
    const int my = m_pArea->mouseY();
    // A hit overrides the keys' variant passed in and, where rectangles overlap, a variant drawn
    // earlier.
    if (mx >= left && mx < int(std::floor(X + float(drawnWidth) / 2.0f)) && my >= top &&
        my < int(std::floor(Y + float(drawnHeight) / 2.0f)))
        hover = i;

    if (!rect.intersects(QRect(0, 0, m_iWidth, m_iHeight))) return;

    // Holding the right button over a variant shows the current one in its place.
    const bool compare = m_pArea->rightButtonHeld() && i == previousHover && m_iCurrentVariant != i &&
                         m_iCurrentVariant >= 0 && m_iCurrentVariant < kMaxVariants;
    // The current variant is drawn into the rectangle of this one, stretched if the proportions
    // differ.
    const SVariant& shown = compare ? m_variants[std::size_t(m_iCurrentVariant)] : v;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (shown.picture && shown.width > 0 && shown.height > 0)
    {
        // Rows are packed without padding, so the stride is given: at width 5 it is 15 bytes,
        // where QImage would otherwise assume 16.
        const QImage picture(shown.picture, shown.width, shown.height, shown.width * 3,
                             QImage::Format_RGB888);
        painter.setOpacity(opacity);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(rect, picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    else
    {
        painter.setOpacity(0.1);
        painter.fillRect(rect, QColor(0, 0, 0));
        painter.setOpacity(opacity);
        painter.setPen(QPen(QColor::fromRgb(m_uBorderColour), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one column and row more than the rectangle's size, so it is
        // reduced to stay inside.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }

    if (i == m_iCurrentVariant)
    {
        painter.setOpacity(0.5);
        QPen pen(kLightGreen, 2, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRect(QPoint(left - 4, top - 4), QPoint(left + drawnWidth + 3, top + drawnHeight + 3)));
    }
    if (i == hover)
    {
        painter.setOpacity(0.75);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(left, top), QPoint(left + drawnWidth - 1, top + drawnHeight - 1)));
    }

    const int captionIndex = compare ? m_iCurrentVariant : i;
    const QString caption = captionIndex < m_names.size() ? m_names.at(captionIndex) : QString();
    if (caption.isEmpty()) return;
    const float k = i == hover ? 14.0f : 12.0f;
    // At W 1920 the base is 8; a picture drawn 350 wide adds 5, and the addition ends at 12, or 14
    // under the pointer. QFont needs a size above 0, hence the lower limit.
    const int pointSize = std::max(1, int(std::floor(W / 240.0f + std::min(k, float(drawnWidth) / 70.0f))));
    const QRectF box(X - 0.4f * W, Y - 0.45f * float(drawnHeight) - 0.05f * H, 0.8f * W, 0.1f * H);
    const QColor colour =
        compare ? kLightGreen : (i == hover ? QColor(255, 255, 255) : QColor(176, 176, 176));
    drawCaption(painter, caption, box, pointSize, opacity, colour);
}

void HDRAlgorithmBrowser::drawCaption(QPainter& painter, const QString& text, const QRectF& box,
                                      int pointSize, float opacity, const QColor& colour)
{
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setOpacity(opacity);
    // The dark copy goes first, two pixels down and right, so the text stands out on bright
    // pictures.
    painter.setPen(QColor(16, 16, 16));
    painter.drawText(box.translated(2, 2), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// --- actions ------------------------------------------------------------------------------------------

void HDRAlgorithmBrowser::clampTargets()
{
    // Pictures smaller than their cell can give a limit below 1; the inner maximum keeps the range
    // valid.
    m_fTargetZoom = MP_ClampF(m_fTargetZoom, 1.0f, std::max(1.0f, m_fMaxZoom));
    m_fTargetX = MP_ClampF(m_fTargetX, m_fMarginX, 1.0f - m_fMarginX);
    m_fTargetY = MP_ClampF(m_fTargetY, m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::zoomBy(float step)
{
    m_fTargetZoom += step;
    clampTargets();
}

void HDRAlgorithmBrowser::compressClicked()
{
    // The shortcut comes here as well and does not pass through the button's enabled state.
    if (!m_pCompressButton->isEnabled()) return;
    bool currentGone = false;
    for (int i = 0; i < kMaxVariants; ++i)
    {
        float& w = m_weights[std::size_t(i)];
        if (w < kStruckOut || w >= kShown) continue;
        // The value has to lie below kStruckOut: renderFrame() then fades the variant out and
        // listedVariants() drops it at once.
        w = 24.999f;
        if (i == m_iCurrentVariant) currentGone = true;
    }
    if (!currentGone) return;
    const auto shown = std::find_if(m_weights.begin(), m_weights.end(), [](float w) { return w >= kShown; });
    // The first variant still shown takes over, so the mark is not left on a removed one.
    if (shown != m_weights.end()) m_iCurrentVariant = int(shown - m_weights.begin());
}

void HDRAlgorithmBrowser::resetClicked()
{
    // Brings back compressed variants too, as their pictures were kept; the current variant stays
    // as it is.
    for (int i = 0; i < m_iVariantCount; ++i)
        m_weights[std::size_t(i)] = kShown;
    m_fTargetZoom = 1.0f;
    m_fTargetX = m_fTargetY = 0.5f;
}

void HDRAlgorithmBrowser::exitClicked()
{
    close();
}

void HDRAlgorithmBrowser::doubleClick()
{
    shortcutSelect();
}

void HDRAlgorithmBrowser::shortcutSelect()
{
    // With nothing pointed at this leaves -1 and the window stays open.
    m_iSelection = m_iHoverVariant;
    if (m_iSelection >= 0) accept();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 delta)
{
    // A usual wheel notch is 120: at 16 ms it changes the target by 0.192.
    zoomBy(m_fFrameInterval * float(delta) * 0.0001f);
}

void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy)
{
    // Dividing by the zoom makes the grid follow the mouse: at W 1000 and zoom 2, 10 pixels move
    // the target by 0.005, which the position formula in drawVariant() turns back into 10 pixels.
    m_fTargetX -= float(dx) / float(m_iWidth) / m_fZoom;
    m_fTargetY -= float(dy) / float(m_iHeight) / m_fZoom;
    clampTargets();
}

// A press alone does nothing: moves arrive through cursorDrag(), and a click counts at its
// release.
void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    if (m_iHoverVariant >= 0) m_iCurrentVariant = m_iHoverVariant;
}

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    // Two steps cross the whole range, four with more than 150 variants: a limit of 5 gives steps
    // of 2 or 1.
    zoomBy((m_fMaxZoom - 1.0f) * (m_iVariantCount > 150 ? 0.25f : 0.5f));
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    zoomBy(-(m_fMaxZoom - 1.0f) * (m_iVariantCount > 150 ? 0.25f : 0.5f));
}

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    // One column. The centre runs against the grid, so a larger value shows cells farther left:
    // with 5 columns 0.5 becomes 0.7, and the grid point in the middle goes from 0.5 to 0.3.
    m_fTargetX += 1.0f / float(m_iColumns);
    clampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    m_fTargetX -= 1.0f / float(m_iColumns);
    clampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    m_fTargetY += 1.0f / float(m_iRows);
    clampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    m_fTargetY -= 1.0f / float(m_iRows);
    clampTargets();
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fTargetZoom = 1.0f;
    m_fTargetX = m_fTargetY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutToCenter()
{
    m_fTargetX = m_fTargetY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutDelete()
{
    const int i = m_iHoverVariant;
    if (i < 0 || i >= kMaxVariants) return;
    float& w = m_weights[std::size_t(i)];
    const int shown =
        int(std::count_if(m_weights.begin(), m_weights.end(), [](float v) { return v >= kShown; }));
    // The last variant shown stays.
    if (shown == 1 && w >= kShown) return;
    // Strikes out or restores. The lower value has to lie just under kShown, so that renderFrame()
    // starts to fade it; any other weight, including one that compressing is fading out, goes back
    // to kShown.
    w = w == kShown ? 99.999f : kShown;
}

// --- the keyboard ------------------------------------------------------------------------------------

std::vector<int> HDRAlgorithmBrowser::listedVariants() const
{
    // Struck-out variants stay listed, so the keys can reach and restore them; compressed ones
    // drop out while the view still fades them. The order is that of the grid.
    std::vector<int> listed;
    for (int i = 0; i < m_iVariantCount; ++i)
        if (m_weights[std::size_t(i)] >= kStruckOut) listed.push_back(i);
    return listed;
}

int HDRAlgorithmBrowser::keyVariant() const
{
    // The first candidate still listed wins: the keys' own place, then the pointer's, then the
    // current variant. Failing these it is the first of the list, and -1 for an empty one.
    const std::vector<int> listed = listedVariants();
    for (const int candidate : {m_iKeyCursor, m_iHoverVariant, m_iCurrentVariant})
        if (PositionIn(listed, candidate) >= 0) return candidate;
    return listed.empty() ? -1 : listed.front();
}

void HDRAlgorithmBrowser::moveKeyCursorTo(int i)
{
    const int position = PositionIn(listedVariants(), i);
    if (position < 0) return;
    // Otherwise a resting mouse would take the hover back in the next frame.
    m_pArea->forgetMouse();
    m_iKeyCursor = m_iHoverVariant = i;
    if (m_fTargetZoom > 1.0f)
    {
        // A zoomed view follows the keys: their variant's cell comes to the middle.
        int cell = 0;
        // Counts cells as renderFrame() does, including variants that are still fading, so the
        // result can differ from the place in the list.
        for (int k = 0; k < i; ++k)
            if (m_weights[std::size_t(k)] > kHidden) ++cell;
        // Inverts the position formula: cell 6 in a grid of 5 by 3 is column 1, row 1 and gives
        // 0.7 and 0.5.
        m_fTargetX = 1.0f - (float(cell % m_iColumns) + 0.5f) / float(m_iColumns);
        m_fTargetY = 1.0f - (float(cell / m_iColumns) + 0.5f) / float(m_iRows);
        clampTargets();
    }
    if (m_pArea->hasFocus()) TellScreenReader(m_pArea, QAccessible::Focus, position);
}

void HDRAlgorithmBrowser::chooseVariant(int i)
{
    // Refuses removed variants and -1, so accept() is reached only with a listed one.
    if (PositionIn(listedVariants(), i) < 0) return;
    m_iSelection = i;
    accept();
}

void HDRAlgorithmBrowser::keyStep(qint32 dx, qint32 dy)
{
    const std::vector<int> listed = listedVariants();
    const int from = PositionIn(listed, keyVariant());
    if (from < 0) return;
    // Rows and columns as the grid draws them; a step off the list stays.
    const int to = from + dx + dy * m_iColumns;
    // With 5 columns and variants 0 to 11 listed, 8 goes up to 3 and right to 9; down would be 13
    // and stays at 8. Right from 4 goes on to 5 in the next row.
    moveKeyCursorTo(listed[std::size_t(to >= 0 && to < int(listed.size()) ? to : from)]);
}

void HDRAlgorithmBrowser::keyChoose()
{
    chooseVariant(keyVariant());
}

void HDRAlgorithmBrowser::keyMark()
{
    const int i = keyVariant();
    if (i < 0) return;
    // As a click: the variant becomes the current one, the others are compared with.
    m_iCurrentVariant = i;
    // The dashed frame appears with the next frame; a screen reader has to be told.
    TellScreenReader(m_pArea, QAccessible::Selection, PositionIn(listedVariants(), i));
}
