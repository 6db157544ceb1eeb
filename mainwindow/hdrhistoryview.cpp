/*
 * Draws a carousel of history entries frame by frame and turns mouse, keyboard and button input
 * into movement along it. Showing the dialog loads the entry lists, filters them by age and search
 * text, measures a frame interval and starts a timer. Input handlers only move a fractional target
 * index per kind; renderFrame(), run by the timer, lets the displayed position follow that target,
 * paints into a pixel buffer and hands the result to the canvas. The hovered entry and the
 * position bar's hit area come out of the drawing itself, so double clicks and presses act on what
 * the last frame showed. Closing through done() stops the timer.
 */
#include "mainwindow/hdrhistoryview.h"

#include "mainwindow/hdrmainwindow.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "gui/combobox.h"
#include "gui/cursors.h"
#include "gui/guiservices.h"
#include "gui/lineedit.h"
#include "gui/styletokens.h"
#include "helper/threadsafepixmap.h"
#include "tools/settings/shortcutmanager.h"

#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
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
// The motion's factors are single-precision numbers; the frame works with them widened.
constexpr double F(float value)
{
    return value;
}

// One choice of the days-back box: label is the untranslated source text, which the constructor
// passes through tr(), and days is the greatest age in days that still passes the filter.
struct SDaysBack
{
    const char* label;
    const char* icon;
    int days;
};
// The row number is the combo box index: filterEntryLists() looks the age up by it and the
// constructor preselects row 5, so inserting or reordering rows means adapting that number too.
const SDaysBack kDaysBack[] = {
    {QT_TRANSLATE_NOOP("HDRHistoryView", "heute"), "HistoryDays_1", 0},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "1 Woche"), "HistoryDays_7", 7},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "1 Monat"), "HistoryDays_30", 30},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "3 Monate"), "HistoryDays_90", 90},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "1 Jahr"), "HistoryDays_365", 365},
    {QT_TRANSLATE_NOOP("HDRHistoryView", "alle"), "HistoryDays_all", HDRMainWindow::kHistoryNoDayNumber},
};

QString ToolTip(const QString& text)
{
    // The text is inserted as markup without escaping, so a translation may contain tags, and a
    // literal < or & in it has to be written as an entity.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QPushButton* Button(const QString& text, int width, bool checkable, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(width, 34);
    button->setCheckable(checkable);
    return button;
}

unsigned int ThemeColour(const char* token)
{
    // Stays 0, which is black, when the lookup writes nothing; the lookup's own result is not
    // examined.
    unsigned int rgb = 0;
    GUI::StyleTokenColor(QLatin1String(token), &rgb);
    return rgb;
}

// Background: the theme's background colour in the upper half, a ramp towards a lighter shade of it
// in the lower half.
void FillBackground(std::uint32_t* pixels, int width, int height)
{
    const unsigned int c1 = ThemeColour("STYLE_BACKGROUND");
    const unsigned int c2 = ThemeColour("STYLE_BACKGROUND+6");
    // The channels are split into signed ints because the differences below are negative wherever
    // the second colour is the darker one.
    const int r1 = int((c1 >> 16) & 0xFF), g1 = int((c1 >> 8) & 0xFF), b1 = int(c1 & 0xFF);
    const int r2 = int((c2 >> 16) & 0xFF), g2 = int((c2 >> 8) & 0xFF), b2 = int(c2 & 0xFF);
    // At least 1, since a canvas one pixel high gives height / 2 = 0 and the ramp divides by this.
    const int h2 = std::max(1, height / 2);
    for (int y = 0; y < height; ++y)
    {
        int r = r1, g = g1, b = b1;
        if (y >= height / 2)
        {
            const int t = y - height / 2;
            // Multiplying before dividing keeps the integer ramp smooth. With height 200, r1 = 40
            // and r2 = 60, row 150 has t = 50 and h2 = 100, giving 40 + 50 * 20 / 100 = 50.
            r = r1 + t * (r2 - r1) / h2;
            g = g1 + t * (g2 - g1) / h2;
            b = b1 + t * (b2 - b1) / h2;
        }
        const std::uint32_t pixel =
            0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
        // Rows follow each other without padding, which is the layout renderFrame() promises to
        // QImage with its stride of W * 4 bytes.
        std::fill_n(pixels + std::size_t(y) * std::size_t(width), width, pixel);
    }
}

QPen WhitePen()
{
    return QPen(QColor(255, 255, 255, 240));
}
} // namespace

// --- the view's area -------------------------------------------------------------------------------

historyviewQScrollArea::historyviewQScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setMouseTracking(true);
    // Moves without a button reach the area only when its viewport tracks them too.
    viewport()->setMouseTracking(true);
}

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // The press point becomes the reference for the first move, so a drag starts with a distance
    // of zero instead of a jump from wherever the mouse was before.
    m_iPreviousX = p.x();
    m_iPreviousY = p.y();
    m_bDragging = true;
    emit mousePressed(p.x(), p.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Kept for every move, pressed or not, because drawThumbnails() polls the position on each
    // frame; a picture sliding under a resting mouse is thus hovered without a mouse event.
    m_iMouseX = p.x();
    m_iMouseY = p.y();
    if (m_bDragging)
    {
        // Previous minus current: a move to the left gives a positive dx and so a higher index. It
        // must be sent before mousePressed, because inside the position bar the absolute position
        // has to replace the relative step.
        emit cursorDrag(m_iPreviousX - p.x(), m_iPreviousY - p.y());
        // Dragging along the position bar scrubs.
        emit mousePressed(p.x(), p.y());
    }
    // Moved along with each event, so cursorDrag carries increments that the receiver can add up,
    // not the distance from the press.
    m_iPreviousX = p.x();
    m_iPreviousY = p.y();
    QScrollArea::mouseMoveEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void historyviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // The wheel neither scrolls the area nor moves the carousel.
    if (!(event->buttons() & Qt::LeftButton)) emit wheelZoom(event->angleDelta().y());
    // Accepting stops the event from travelling on to a parent widget; the base class is not
    // called, as it would scroll.
    event->accept();
}

// --- the dialog --------------------------------------------------------------------------------------

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    // Fixed here for the life of the dialog. Canvas, pixel buffer, picture layout and mouse hit
    // tests all use these two numbers, so they have to agree with the fixed sizes of the area and
    // the label.
    GUI::CanvasSizeForDefaultScreen(&m_iWidth, &m_iHeight);
    setWindowTitle(tr("History Viewer"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    auto* top = new QHBoxLayout;
    m_pSearch = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), this);
    m_pSearch->setFixedSize(226, 24);
    m_pSearch->setMaxLength(100);
    m_pSearch->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSearch->setToolTip(ToolTip(tr("Tooltip Historyview Suchfilter")));
    m_pImageButton = Button(tr("Bilder"), 116, true, this);
    m_pImageButton->setChecked(true);
    m_pImageButton->setToolTip(ToolTip(tr("tooltip Histoyview ImageButton")));
    m_pProjectButton = Button(tr("Projekte"), 116, true, this);
    m_pProjectButton->setToolTip(ToolTip(tr("tooltip Histoyview ProjectButton")));
    m_pDaysBack = new GUI::CComboBox(this, false);
    m_pDaysBack->setFixedSize(130, 34);
    m_pDaysBack->setMaxVisibleItems(20);
    m_pDaysBack->setToolTip(ToolTip(tr("Tooltip History Daysback")));
    for (const SDaysBack& row : kDaysBack)
        m_pDaysBack->addItem(QIcon::fromTheme(QLatin1String(row.icon)), QStringLiteral("  ") + tr(row.label));
    // Set before the signals are connected further down, so no filtering runs while the dialog is
    // still being built.
    m_pDaysBack->setCurrentIndex(5);
    top->addWidget(m_pSearch, 0, Qt::AlignLeft);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft);
    top->addWidget(m_pDaysBack, 0, Qt::AlignRight);
    column->addLayout(top);

    m_pArea = new historyviewQScrollArea(this);
    m_pArea->setObjectName(QStringLiteral("historyview"));
    // Without a frame the area's mouse positions are the canvas's pixels.
    m_pArea->setFrameShape(QFrame::NoFrame);
    m_pArea->setFixedSize(m_iWidth, m_iHeight);
    m_pArea->setAlignment(Qt::AlignCenter);
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setCursor(g_CursorOpenHand);
    // Created without a parent; setWidget() below hands ownership to the scroll area.
    m_pCanvas = new historyviewQLabel;
    m_pCanvas->setFixedSize(m_iWidth, m_iHeight);
    m_pCanvas->setScaledContents(true);
    // The label lies over the viewport and is the widget under the cursor, so without its own
    // tracking there would be no moves to hover with while no button is held.
    m_pCanvas->setMouseTracking(true);
    m_pArea->setWidget(m_pCanvas);
    column->addWidget(m_pArea);

    auto* bottom = new QHBoxLayout;
    m_pClearButton = Button(tr("History löschen"), 106, false, this);
    m_pClearButton->setToolTip(ToolTip(tr("tooltip History löschen")));
    // Has no slot of its own: renderFrame() asks for its checked state on every frame, and
    // dragging, pressing the bar or choosing an entry switches it off.
    m_pAutomaticButton = Button(tr("Automatisch"), 106, true, this);
    m_pAutomaticButton->setToolTip(ToolTip(tr("tooltip History automatisch")));
    m_pExitButton = Button(tr("History Exit"), 106, false, this);
    m_pExitButton->setToolTip(ToolTip(tr("tooltip Historyview verlassen")));
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pAutomaticButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);

    connect(m_pSearch, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pDaysBack, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);

    clearThumbnailCache();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::createShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    manager->SetCategory(QStringLiteral("HistoryViewer"));
    // The loop below runs over m_shortcuts, so this table needs a row for each of its elements;
    // adding a shortcut means enlarging the array in the header as well.
    const std::pair<const char*, void (HDRHistoryView::*)()> keys[] = {
        {"previousPage", &HDRHistoryView::previousPage},
        {"nextPage", &HDRHistoryView::nextPage},
        {"toStart", &HDRHistoryView::toStart},
        {"toEnd", &HDRHistoryView::toEnd},
        {"toPrev", &HDRHistoryView::toPrev},
        {"toNext", &HDRHistoryView::toNext},
    };
    for (std::size_t i = 0; i < m_shortcuts.size(); ++i)
    {
        m_shortcuts[i] = manager->CreateShortcut(this, QLatin1String(keys[i].first), 0);
        // A shortcut the manager did not deliver is left out, and the remaining ones still work.
        if (m_shortcuts[i]) connect(m_shortcuts[i], &QShortcut::activated, this, keys[i].second);
    }
}

void HDRHistoryView::markNewEntry(bool isProject)
{
    // A negative position is the mark that filterEntryLists() looks for. renderFrame() clamps the
    // position of the shown kind to 0 or more, so the mark counts only if filtering comes before
    // the next frame.
    m_fPosition[isProject ? ePROJECTS : eIMAGES] = -1.0f;
}

HDRHistoryView::EKind HDRHistoryView::currentKind() const
{
    // The image button alone decides, so the two click handlers must keep the project button at
    // the opposite state.
    return m_pImageButton->isChecked() ? eIMAGES : ePROJECTS;
}

// --- thumbnail cache ---------------------------------------------------------------------------------

int HDRHistoryView::findThumbnail(const QString& path) const
{
    // A plain search over all slots. Free slots hold an empty path, so asking for an empty path
    // finds a free slot instead of -1.
    for (int i = kThumbnailSlots - 1; i >= 0; --i)
        if (m_thumbnailPaths[std::size_t(i)] == path) return i;
    return -1;
}

int HDRHistoryView::loadThumbnail(const QString& path)
{
    const int cached = findThumbnail(path);
    if (cached >= 0) return cached;
    int slot = -1;
    // Free slots are filled from the lowest upwards before anything is replaced.
    for (int i = 0; i < kThumbnailSlots && slot < 0; ++i)
        if (m_thumbnailPaths[std::size_t(i)].isEmpty()) slot = i;
    if (slot < 0)
    {
        // With all slots taken, replacement goes round in load order, whether or not a picture was
        // used lately: the 501st path takes slot 0, the 502nd slot 1. A slot number therefore
        // stays valid only until later loads come round to it; one frame asks for at most 11
        // pictures, far fewer than the 500 slots.
        slot = m_iReplaceSlot;
        m_iReplaceSlot = (m_iReplaceSlot + 1) % kThumbnailSlots;
    }
    // A file that does not load leaves a null image, drawn as nothing and not tried again.
    m_thumbnails[std::size_t(slot)] = QImage(path);
    m_thumbnailPaths[std::size_t(slot)] = path;
    return slot;
}

void HDRHistoryView::clearThumbnailCache()
{
    for (int i = 0; i < kThumbnailSlots; ++i)
    {
        m_thumbnailPaths[std::size_t(i)].clear();
        m_thumbnails[std::size_t(i)] = QImage();
    }
    // Replacement starts over at slot 0, matching the order in which the emptied slots fill again.
    m_iReplaceSlot = 0;
}

// --- showing and closing -----------------------------------------------------------------------------

void HDRHistoryView::showEvent(QShowEvent* event)
{
    m_sLastCaption.clear();
    m_fCaptionOpacity = 0.0f;
    m_caption = SCaption();
    // An inverted, unreachable band makes mousePressed() ignore presses until drawPositionBar()
    // has set the real one.
    m_iBandLeft = m_iBandTop = 2147483647;
    m_iBandRight = m_iBandBottom = 0;
    m_sHoveredEntry.clear();
    // Cleared at each show, so a choice from an earlier visit cannot be taken for a new one. The
    // carousel positions are not reset: a reopened dialog continues where it was unless
    // markNewEntry() was called.
    m_sSelectedEntry.clear();
    m_all[eIMAGES].clear();
    m_all[ePROJECTS].clear();
    if (HDRMainWindow* window = GetMainWindow())
        window->CreateHistoryLists(&m_all[ePROJECTS], &m_all[eIMAGES], true, true, true);
    // Needs the lists filled just above, and must precede the measuring below, whose frames draw
    // the filtered entries.
    filterEntryLists();
    m_pAutomaticButton->setChecked(false);
    // Phase 0 is the newest entry, so the automatic swing begins close to it.
    m_fSweepPhase = 0.01f;
    if (MP_UI_GetVerbose())
        std::cout << "History Viewer initialized... \nImage Entries found: " << m_filtered[eIMAGES].size()
                  << "\nProject Entries found: " << m_filtered[ePROJECTS].size() << std::endl;

    // The frame rate is measured on this machine at every show, so the carousel never falls behind.
    m_fFrameInterval = GUI::MeasureFrameInterval([this] { calcView(); }, *m_pCanvas);

    // A second show without done() in between would otherwise leave two timers driving the
    // carousel.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    // The timer takes whole milliseconds, so 16.7 becomes 16, while the motion in renderFrame()
    // goes on using the unrounded interval.
    m_pFrameTimer->start(int(m_fFrameInterval));

    m_pExitButton->setFocus();
    HDRInfoDialog::showEvent(event);
}

void HDRHistoryView::done(int result)
{
    // Stopped before the base class finishes the dialog, so no frame is drawn after closing; the
    // null pointer keeps the delete in the next showEvent() harmless.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(result);
}

// --- filtering and navigation ------------------------------------------------------------------------

void HDRHistoryView::filterEntryLists()
{
    // Both kinds are filtered whichever is shown, so the counts on both buttons are current and
    // switching needs no new filtering.
    m_filtered[eIMAGES].clear();
    m_filtered[ePROJECTS].clear();
    const qint64 today = QDate::currentDate().toJulianDay();
    const int index = m_pDaysBack->currentIndex();
    const int maximumAge = (index >= 0 && index < int(std::size(kDaysBack)))
                               ? kDaysBack[index].days
                               : HDRMainWindow::kHistoryNoDayNumber;
    const QString search = m_pSearch->text();
    for (const EKind kind : {eIMAGES, ePROJECTS})
    {
        for (const QString& entry : m_all[kind])
        {
            // Ages are whole calendar days: yesterday's entry has age 1 and drops out of "heute"
            // with its limit of 0, while an entry exactly 7 days old still passes "1 Woche".
            if (today - HDRMainWindow::readHistoryDayNumber(entry) > maximumAge) continue;
            // A project is found by the pictures it holds, not by its file name.
            const QStringList paths = HDRMainWindow::readHistoryImagePaths(entry);
            // One matching path is enough. An empty search text is contained in any path, but an
            // entry without paths matches nothing and is left out even then.
            if (std::any_of(paths.begin(), paths.end(),
                            [&](const QString& path) { return path.contains(search, Qt::CaseInsensitive); }))
                m_filtered[kind].append(entry);
        }
        // The highest position the carousel may take, -1 for an empty list; the target clamps and
        // renderFrame() rely on it, so it must be renewed whenever the filtered list changes.
        m_fLastIndex[kind] = float(m_filtered[kind].size() - 1);
        // A fresh list starts at its newest entry with a short slide from the left.
        if (m_fPosition[kind] < 0.0f)
        {
            // With 20 entries the last index is 19, so the position starts at 18.75 and glides to
            // the target 19.
            m_fPosition[kind] = m_fLastIndex[kind] - 0.25f;
            m_fTarget[kind] = MP_ClampF(m_fLastIndex[kind], 0.0f, m_fLastIndex[kind]);
        }
        m_fPosition[kind] = MP_ClampF(m_fPosition[kind], 0.0f, m_fLastIndex[kind]);
        m_fTarget[kind] = MP_ClampF(m_fTarget[kind], 0.0f, m_fLastIndex[kind]);
    }
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_filtered[eIMAGES].size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_filtered[ePROJECTS].size())));
}

void HDRHistoryView::daysBackIndexChanged()
{
    filterEntryLists();
}

void HDRHistoryView::clampTargets()
{
    // Keeps every target inside its list, so the navigation slots may compute freely past either
    // end and call this afterwards.
    for (const EKind kind : {eIMAGES, ePROJECTS})
        m_fTarget[kind] = MP_ClampF(m_fTarget[kind], 0.0f, m_fLastIndex[kind]);
}

void HDRHistoryView::imageButtonClicked()
{
    // A click has already toggled the checkable button, so clicking the active one would switch it
    // off; setting both states makes the pair act like radio buttons. setChecked() does not emit
    // clicked, so the slots do not call each other.
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    clampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    clampTargets();
}

void HDRHistoryView::previousPage()
{
    // Lands on a whole entry three back, counted from the nearest one: 10 gives 7.49 and so 7,
    // 10.6 gives 8.09 and so 8. From 1 the result is -1, which the clamp turns into 0.
    target() = float(int(target() - 2.51f));
    clampTargets();
}

void HDRHistoryView::nextPage()
{
    // Truncation lands on a whole entry: both 10 and 10.6 lead to 13.
    target() = float(int(target() + 3.0f));
    clampTargets();
}

void HDRHistoryView::toPrev()
{
    // The extra 0.01 makes a target resting on an entry move a full step: 10 gives 9.49 and so 9.
    // From 10.6 it goes to 10.
    target() = float(int(target() - 0.51f));
    clampTargets();
}

void HDRHistoryView::toNext()
{
    target() = float(int(target() + 1.0f));
    clampTargets();
}

void HDRHistoryView::toStart()
{
    target() = 0.0f;
}

void HDRHistoryView::toEnd()
{
    // The newest entry is the last of the list, so the end is the most recent one.
    target() = m_fLastIndex[currentKind()];
}

void HDRHistoryView::cursorDrag(qint32 dx, qint32)
{
    m_pAutomaticButton->setChecked(false);
    // 280 pixels move the target by one entry: 280 / 350 * 1.25 = 1. The target stays fractional,
    // so slow drags add up instead of being rounded away.
    target() = float(double(target()) + double(dx) / 350.0 * F(1.25f));
    clampTargets();
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y)
{
    // Presses outside the bar's band leave the target alone; they may be the start of a drag or of
    // a double click.
    if (y < m_iBandTop || y > m_iBandBottom) return;
    m_pAutomaticButton->setChecked(false);
    // The band spans the canvas's width, so x is turned into a share of the list: on a canvas 1000
    // wide with 9 entries, x = 250 gives 0.25 * 8 = entry 2.
    const float f = MP_ClampF(float(x - m_iBandLeft) / float(m_iBandRight - m_iBandLeft), 0.0f, 1.0f);
    target() = f * float(m_filtered[currentKind()].size() - 1);
    clampTargets();
}

void HDRHistoryView::doubleClick()
{
    // Takes the entry that the last frame found under the mouse. With none there the selection is
    // empty and the dialog stays open.
    m_sSelectedEntry = m_sHoveredEntry;
    if (m_sSelectedEntry.isEmpty()) return;
    m_pAutomaticButton->setChecked(false);
    accept();
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::exitClicked()
{
    // Leaves the selection empty, which tells the caller that nothing was chosen.
    close();
}

void HDRHistoryView::clearClicked()
{
    // With safety queries switched off in the options, the history is cleared at once without
    // asking.
    if (GUI::Options().SafetyQueriesEnabled())
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setDefaultYes();
        box.exec();
        if (!box.isYes()) return;
    }
    if (HDRMainWindow* window = GetMainWindow()) window->clearHistoryFolder();
    // Cached pictures are found by path alone, so an old one would still be shown if a new entry's
    // thumbnail got the same path.
    clearThumbnailCache();
    m_sSelectedEntry.clear();
    // The entry lists still name the removed entries; closing avoids showing them, and the next
    // showEvent() builds the lists anew.
    close();
}

// --- the frame ---------------------------------------------------------------------------------------

void HDRHistoryView::calcView()
{
    renderFrame(m_fFrameInterval);
}

void HDRHistoryView::renderFrame(float intervalMs)
{
    const double start = MP_GetTimerCount();
    const int W = m_iWidth;
    const int H = m_iHeight;
    auto* pixels = static_cast<std::uint32_t*>(MP_GetScratchBuffer(std::uint64_t(W) * std::uint64_t(H) * 4));
    QString hovered;
    int hoveredIndex = -1;
    const EKind kind = currentKind();
    const float m = m_fLastIndex[kind];
    // References to the members, so the motion computed here carries over to the next frame.
    float& d = m_fPosition[kind];
    float& T = m_fTarget[kind];
    const double I = intervalMs;

    if (m_pAutomaticButton->isChecked())
    {
        // Swings from the newest entry to the oldest and back.
        T = float((std::cos(2.0 * M_PI * double(m_fSweepPhase)) + 1.0) * 0.5 * double(m));
        // Dividing by the last index keeps the average speed independent of the list's length: a
        // round trip takes about 4.3 seconds per entry, so 100 entries need about 7 minutes.
        m_fSweepPhase = float(double(m_fSweepPhase) + (I / 30.0 * F(0.007f)) / std::max(1.0, double(m)));
        if (m_fSweepPhase > 1.0f) m_fSweepPhase -= 1.0f;
    }
    // Each 30 ms closes a tenth of the remaining distance: from 4 towards 5 the position becomes
    // 4.1, then 4.19. Scaling by the interval keeps the glide similar on faster and slower
    // machines.
    d = float(double(d) - I * double(d - T) / 30.0 * F(0.1f));
    d = MP_ClampF(d, 0.0f, m);

    const QStringList entries = m_filtered[kind];
    const int n = int(entries.size());
    const double p = d;

    // Without a buffer or a canvas size nothing is painted, but the motion above has still
    // advanced.
    if (pixels && W > 0 && H > 0)
    {
        FillBackground(pixels, W, H);
        // Wraps the buffer without copying, so the painters below write straight into it; the
        // buffer must not be requested again for other use while this image lives.
        QImage frame(reinterpret_cast<uchar*>(pixels), W, H, W * 4, QImage::Format_RGB32);
        // Has to run before drawCaption(), because it finds the hovered entry that the caption
        // describes.
        drawThumbnails(frame, p, entries, hoveredIndex, hovered);
        drawCaption(frame, hoveredIndex, n, hovered);
        if (n < 1)
        {
            QPainter painter(&frame);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(QFont(QStringLiteral("Arial"), 24));
            painter.setPen(WhitePen());
            painter.drawText(QRect(0, int(H * F(0.45f)), W, int(H * F(0.1f))), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
        }
        drawPositionBar(frame, p, n);
        const SThreadSafePixmap pixmap(&frame);
        m_pCanvas->setPixmap(pixmap.m_Pixmap);
    }

    // Replaced on every frame and empty when no picture was hit, so a double click cannot pick an
    // entry the mouse has left.
    m_sHoveredEntry = hovered;
    // The time this frame took to draw; drawCaption() uses it in the next frame as the step of its
    // fade.
    m_pCanvas->m_fFrameDuration = float(MP_GetElapsedMs(start));
}

void HDRHistoryView::drawThumbnails(QImage& frame, double p, const QStringList& entries, int& hoveredIndex,
                                    QString& hovered)
{
    const double W = m_iWidth;
    const double H = m_iHeight;
    const int n = int(entries.size());
    const int mx = m_pArea->mouseX();
    const int my = m_pArea->mouseY();
    QPainter painter(&frame);
    // Eleven candidates around the position, though those three or more places from the middle
    // shrink to almost nothing. They are drawn from left to right, so a later entry covers an
    // earlier one where they overlap.
    for (int j = -5; j <= 5; ++j)
    {
        const int i = int(p) + j;
        if (i < 0 || i >= n) continue;
        const int slot = loadThumbnail(HDRMainWindow::HistoryThumbnailPath(entries[i]));
        const QImage& image = m_thumbnails[std::size_t(slot)];
        if (image.isNull()) continue;

        // The fractional part of the position slides the whole row: at p = 4.25 entry 4 stands a
        // quarter of a place, W / 24, left of the middle.
        const double f = std::fmod(p, 1.0);
        const double x0 = W / 2.0 + (double(j) - f) * W / 6.0;
        const double dx = x0 - W / 2.0;
        // s is 1 in the middle and falls to 0 at half the canvas's width.
        const double s = 1.0 - dx * dx / (W * W / 4.0);
        // Spreads the places next to the middle to make room for the large picture. With W = 1200
        // and p whole, the right neighbour has dx = 200 and s = 0.89 and moves from 800 to about
        // 889.
        const double x = x0 + F(0.5f) * s * dx;
        // The bottom edge of the picture, lowest in the middle at 65 % of the height and rising to
        // half height at the sides.
        const double y = H / 2.0 + F(0.15f) * s * H;

        const double w = image.width();
        const double h = image.height();
        // Portrait pictures a little larger, wide ones a little smaller than a 4:3 one.
        const double k = std::clamp(std::pow((4.0 / 3.0) / (w / h), F(0.25f)), F(0.5f), F(1.5f));
        // Beyond half the canvas's width s is negative; the lower limit keeps the scale positive,
        // and the opacity below drops under 0 there, which QPainter treats as fully transparent.
        const double scale = std::clamp(W / 3000.0 * k * F(2.59f) * s, F(0.001f), 999.0);
        double opacity = F(0.75f) - (1.0 - s) * F(0.7f);

        const QImage scaled =
            image.scaled(int(w * scale), int(h * scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const int sw = scaled.width();
        const int sh = scaled.height();
        const int left = int(x - sw * F(0.5f));
        // The hit test uses the same rounded edges as the drawing. Where pictures overlap the last
        // hit wins, and that is also the one painted on top.
        if (left <= mx && mx < int(sw * F(0.5f) + x) && int(y - sh) <= my && my < int(y))
        {
            hoveredIndex = i;
            hovered = entries[i];
            opacity = 1.0;
        }
        painter.setOpacity(opacity);
        painter.drawImage(left, int(y - sh), scaled);
        // A side picture may round down to zero width or height and come back null, which leaves
        // nothing to mirror.
        if (!scaled.isNull())
        {
            // Computed from s alone, so hovering brightens the picture but not its reflection:
            // 0.09 in the middle, 0.005 at the edge.
            painter.setOpacity(F(0.09f) - F(0.085f) * (1.0 - s));
            const QImage reflection =
                scaled.scaled(sw, int(sh * F(0.5f)), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .mirrored(false, true);
            // The half-height mirror image starts up to 40 pixels below the picture, with a gap
            // that shrinks towards the sides.
            painter.drawImage(left, int(y + 40.0 * s), reflection);
        }
    }
}

void HDRHistoryView::drawCaption(QImage& frame, int hoveredIndex, int n, const QString& hovered)
{
    if (hoveredIndex < 0 || hoveredIndex >= n)
    {
        // Forgetting the last caption makes the next one fade in from nothing, even on the same
        // entry. m_caption is kept, so coming back to that entry needs no new reading.
        m_sLastCaption.clear();
        m_fCaptionOpacity = 0.0f;
        return;
    }
    const int W = m_iWidth;
    const int H = m_iHeight;
    if (m_caption.entry != hovered)
    {
        // The entry's file is read once while the mouse stays on it, not on every frame.
        m_caption = SCaption();
        m_caption.entry = hovered;
        QString text = HDRMainWindow::readHistoryProjectPath(hovered);
        if (text.isEmpty())
        {
            const QStringList paths = HDRMainWindow::readHistoryImagePaths(hovered);
            text = paths.isEmpty() ? QString() : paths.first();
            const int count = HDRMainWindow::readHistoryImageCount(hovered);
            // Counts the pictures besides the one named: an entry of 5 shows "(+4)".
            if (count > 1) text += QString::asprintf(" (+%d)", count - 1);
        }
        if (text.size() > W / 14)
        {
            // Keeps both ends, since a path's start and its file name tell the most. At W = 1400 a
            // text over 100 characters is cut to its first and last 48; the minimum of 3 covers
            // very narrow canvases.
            const int q = std::max(3, W / 28 - 2);
            text = text.left(q) + QStringLiteral(" ... ") + text.right(q);
        }
        m_caption.name = text;
        m_caption.width = HDRMainWindow::readHistoryWidth(hovered);
        m_caption.height = HDRMainWindow::readHistoryHeight(hovered);
        m_caption.camera = HDRMainWindow::readHistoryCameraData(hovered);
        m_caption.added = HDRMainWindow::readHistoryDateTime(hovered);
    }
    // The same caption gains 0.005 of opacity per millisecond of drawing time, so frames that take
    // 4 ms add 0.02 each and it is full after 50. A new caption begins at 0 and is invisible in
    // its first frame.
    if (m_caption.name == m_sLastCaption)
        m_fCaptionOpacity =
            MP_ClampF(float(double(m_fCaptionOpacity) + F(0.005f) * m_pCanvas->m_fFrameDuration), 0.0f, 1.0f);
    else
    {
        m_sLastCaption = m_caption.name;
        m_fCaptionOpacity = 0.0f;
    }

    QPainter painter(&frame);
    painter.setOpacity(m_fCaptionOpacity);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(QFont(QStringLiteral("Arial"), W / 240 + 12));
    painter.setPen(WhitePen());
    // f is the row's top as a share of the canvas's height; each row is 5 % high and centred over
    // the full width.
    const auto row = [&](float f, const QString& text)
    { painter.drawText(QRect(0, int(H * F(f)), W, int(H * F(0.05f))), Qt::AlignCenter, text); };
    row(0.03f, tr("Eintrag") + QString::asprintf(" %d / %d", hoveredIndex + 1, n));
    row(0.08f, m_caption.name);
    // The resolution is left out unless both sides are positive. The product is formed in double,
    // so large panoramas do not overflow: 4000 x 3000 gives 12.00.
    if (m_caption.width > 0 && m_caption.height > 0)
        row(0.13f, tr("Auflösung") + QString::asprintf(": %d x %d ", m_caption.width, m_caption.height) +
                       QString::asprintf(" - %.2f ", double(m_caption.width) * m_caption.height / 1000000.0) +
                       tr("Megapixel"));
    if (!m_caption.camera.isEmpty() &&
        !m_caption.camera.contains(QLatin1String("unknown"), Qt::CaseInsensitive))
        row(0.85f, tr("Kameradaten") + QStringLiteral(": ") + m_caption.camera);
    row(0.9f, tr("Hinzugefügt") + QStringLiteral(": ") + m_caption.added);
}

void HDRHistoryView::drawPositionBar(QImage& frame, double p, int n)
{
    const int W = m_iWidth;
    const int H = m_iHeight;
    const int line = int(H * F(0.98f));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.setPen(WhitePen());
    painter.setOpacity(0.5);
    painter.drawLine(0, line, W, line);
    painter.setOpacity(1.0);
    // A single entry has no range to show, and n - 1 would be a division by zero.
    if (n >= 2)
    {
        // Runs from 0 at the first entry to W - 11 at the last, so the disc stays inside the
        // canvas at both ends.
        const int b = int((W - 11) * p / (n - 1));
        // With its outline the disc covers the 6 × 6 pixels from (b + 1, line - 3).
        painter.drawEllipse(QRect(b + 1, line - 3, 5, 5));
    }
    // The band is much taller than the line so that it is easy to hit, and reaches past the lower
    // edge. mousePressed() reads it, so it must follow any move of the line.
    m_iBandLeft = 0;
    m_iBandTop = int(H * F(0.96f)) - 10;
    m_iBandRight = W;
    m_iBandBottom = H + 10;
}
