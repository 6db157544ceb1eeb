/*
 * Builds the docks' common frame and, on top of it, an HTML page, a set of collapsible EXIF tables
 * and a histogram picture with its check boxes. Highlighting a dock asks it for its help text
 * through a virtual call and hands that text to the one page registered in a file-wide pointer.
 * EXIF data run from the exposure through copied maps into the browsers, after which every shown
 * group is measured and the content, and a floating window with it, is resized to fit. The
 * histogram part computes nothing: it shows the pixmap it is given and passes clicks on as
 * signals. Position data are read from the current exposure series when the EXIF dock is shown and
 * again when its button is clicked.
 */
#include "docks/hdrdockwidget.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/hdrcollapsible.h"
#include "gui/tablecursor.h"
#include "gui/urlopener.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

namespace
{
// Not an owning pointer. SetInfoDockWidget() sets it and the dock's destructor clears it, so a
// highlight after that finds null instead of a destroyed dock.
HDRInfoDockWidget* g_pInfoDock = nullptr;

// The tags make Qt treat the tip as rich text, which it wraps. The text goes in unescaped, so a
// "<" or "&" in a translation is read as markup.
QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The scroll bars are widgets with a menu of their own, so the policy on the area alone would
// leave theirs in place.
void NoContextMenus(QAbstractScrollArea* area)
{
    area->setContextMenuPolicy(Qt::NoContextMenu);
    area->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    area->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

// The EXIF groups' width: the three columns of a table side by side.
constexpr int kExifPanelWidth = 580;

// Gives NoDockWidgetArea when the parent is no main window. The cast is there because
// dockWidgetArea() takes a non-const pointer for what is only a lookup.
Qt::DockWidgetArea AreaOf(const QDockWidget* dock)
{
    if (auto* window = qobject_cast<QMainWindow*>(dock->parentWidget()))
        return window->dockWidgetArea(const_cast<QDockWidget*>(dock));
    return Qt::NoDockWidgetArea;
}
} // namespace

HDRInfoDockWidget* GetInfoDockWidget()
{
    return g_pInfoDock;
}

void SetInfoDockWidget(HDRInfoDockWidget* dock)
{
    g_pInfoDock = dock;
}

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // This sets the minimum and the maximum width together, so a derived dock that is to grow has
    // to reset both. The scroll area does not resize its widget either: the content keeps the 272
    // pixels given below until a derived dock changes them.
    setFixedWidth(282);
    m_pContentWidget = new QWidget;
    m_pContentWidget->setFixedWidth(282 - 10);
    // Qt's title bar buttons take no Tab stop: the keyboard would not reach them.
    for (const char* name : {"qt_dockwidget_floatbutton", "qt_dockwidget_closebutton"})
        if (auto* button = findChild<QAbstractButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            button->setFocusPolicy(Qt::TabFocus);
    // The buttons above are found by the object names Qt gives them, hence the null check: where
    // no such button exists, nothing is changed.
    m_pScrollArea = new QScrollArea(this);
    // Only a frame around the dock's controls: Tab goes to them, and the area scrolls to each.
    m_pScrollArea->setFocusPolicy(Qt::NoFocus);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    m_pTitleLayout = new QVBoxLayout;
    m_pTitleLayout->setContentsMargins(4, 5, 4, 5);
    // The content gets its layout before this call, as QScrollArea requires for the widget to show
    // up. From here on the scroll area owns the content widget.
    m_pScrollArea->setWidget(m_pContentWidget);
    setWidget(m_pScrollArea);
    setWindowTitle(title);
    // The scroll bars are named after the dock, not after its title with the highlight's marks.
    m_pScrollArea->setAccessibleName(title);
}

// The window title itself stays as it is. setHighlighted(), and in the EXIF dock setExif() and
// clear(), pick up the new value when they next write the title.
void HDRDockWidget::setPlainTitle(const QString& title)
{
    m_sTitle = title;
    m_pScrollArea->setAccessibleName(title);
}

HDRDockWidget::~HDRDockWidget()
{
    // The box was never installed, so no widget owns it.
    if (m_pTitleLayout && m_pTitleLayout->parent() == nullptr) delete m_pTitleLayout;
}

// The marks are put around the stored plain title, not the current window title, so repeated calls
// do not pile them up: "Info" gives ">> Info <<" each time. Switching off restores the title but
// leaves the last help text in the information dock. A dock whose helpText() adds nothing blanks
// that page when highlighted.
void HDRDockWidget::setHighlighted(bool on)
{
    if (!on)
    {
        setWindowTitle(m_sTitle);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_sTitle + QStringLiteral(" <<"));
    QString text;
    helpText(text);
    if (HDRInfoDockWidget* info = GetInfoDockWidget()) info->setText(text);
}

// ---------------------------------------------------------------------------------------------

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // Widens what the base allows: docking at the top and bottom as well, and a close button.
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pBrowser = new QTextBrowser;
    // The page is read under the dock's title.
    m_pBrowser->setAccessibleName(title.trimmed());
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setOpenExternalLinks(true);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    contentLayout()->addWidget(m_pBrowser);
}

// The comparison keeps another dock registered when this one, no longer or never the registered
// one, is destroyed.
HDRInfoDockWidget::~HDRInfoDockWidget()
{
    if (g_pInfoDock == this) g_pInfoDock = nullptr;
}

// The source string is kept beside the page because html() returns markup that Qt generates from
// the parsed document, which is not the text passed in here.
void HDRInfoDockWidget::setText(const QString& html)
{
    m_sText = html;
    m_pBrowser->setHtml(html);
}

QString HDRInfoDockWidget::html() const
{
    return m_pBrowser->toHtml();
}

// With true the limits take effect at once only if the dock is visible; otherwise showEvent()
// applies them from the flag. With false the 282 pixels fixed by the base constructor are lifted
// too, so until the first such call the width stays fixed.
void HDRInfoDockWidget::setSizeFixed(bool fixed)
{
    m_bSizeFixed = fixed;
    if (fixed)
    {
        applyFixedSize();
        return;
    }
    setMinimumWidth(1);
    setMaximumWidth(16777215);
    setMinimumHeight(1);
    setMaximumHeight(16777215);
}

void HDRInfoDockWidget::setCenteredContent(bool centered)
{
    m_bCenteredContent = centered;
}

// A tiny hint keeps the page's own size out of the layout, so the dock's size comes from its
// limits and from the main window or the user.
QSize HDRInfoDockWidget::sizeHint() const
{
    return QSize(1, 1);
}

// A hidden bar still determines the scroll position, so a page larger than the view shows its
// middle: a maximum of 300 gives position 150. The maximum depends on the browser's size, so this
// has to run again after each resize.
void HDRInfoDockWidget::centreScrollBars()
{
    for (QScrollBar* bar : {m_pBrowser->horizontalScrollBar(), m_pBrowser->verticalScrollBar()})
    {
        bar->setValue(bar->maximum() / 2);
        bar->hide();
    }
}

// There are three cases: floating, the width is at least 282 and free above that; at the top or
// bottom, the height is 188 and the width free; anywhere else, the width is 282. The first and
// last end with a height of at least 200, which also lifts a height of 188 fixed by an earlier
// call. A hidden dock is skipped, as showEvent() calls this again.
void HDRInfoDockWidget::applyFixedSize()
{
    if (!m_bSizeFixed || !isVisible()) return;
    if (isFloating())
    {
        setMinimumWidth(282);
        setMaximumWidth(16777215);
    }
    else
    {
        const Qt::DockWidgetArea area = AreaOf(this);
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
        {
            setMinimumWidth(1);
            setMaximumWidth(16777215);
            setFixedHeight(188);
            return;
        }
        setFixedWidth(282);
    }
    setMinimumHeight(200);
    setMaximumHeight(16777215);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    if (m_bCenteredContent) centreScrollBars();
    applyFixedSize();
    HDRDockWidget::showEvent(event);
}

// The content and the browser are sized by hand because the scroll area leaves its widget's size
// alone. For a dock of 282 x 400, centred content is 272 x 390 with a browser of 272 x 392;
// otherwise the content is 272 x 370 and the browser 262 x 370. The lower bound of 0 keeps very
// small docks from asking for negative sizes.
void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    QWidget* content = contentWidget();
    content->setFixedWidth(std::max(0, width() - 10));
    if (m_bCenteredContent)
    {
        content->setFixedHeight(std::max(0, height() - 10));
        m_pBrowser->setFixedSize(content->width(), content->height() + 2);
        centreScrollBars();
    }
    else
    {
        content->setFixedHeight(std::max(0, height() - 30));
        m_pBrowser->setFixedSize(std::max(0, content->width() - 10), content->height());
    }
    HDRDockWidget::resizeEvent(event);
}

// The signal belongs to a close event, such as the title bar button causes; a plain hide() does
// not send it. It goes out before the base class handles the event.
void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // Replaces both limits of the base's fixed width, so the tables can be wider than the narrow
    // docks.
    setMinimumSize(282, 282);
    setMaximumSize(16777215, 16777215);
    contentLayout()->setContentsMargins(1, 1, 1, 1);
    contentLayout()->setSpacing(1);
    contentLayout()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Said in place of the groups when the file holds none, so that an empty window is not taken
    // for one that failed to read the file.
    m_pNoExifNote = new QLabel(contentWidget());
    m_pNoExifNote->setWordWrap(true);
    m_pNoExifNote->setFixedWidth(kExifPanelWidth);
    m_pNoExifNote->setContentsMargins(10, 10, 10, 10);
    m_pNoExifNote->hide();
    contentLayout()->addWidget(m_pNoExifNote);
    for (int i = 0; i < GroupCount; ++i)
    {
        m_Panels[i] = new HDRCollapsible(contentWidget());
        m_Panels[i]->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        // A group title takes the panel's width, not the narrow docks' title width.
        m_Panels[i]->TitleLabel()->setFixedWidth(kExifPanelWidth - 80);
        contentLayout()->addWidget(m_Panels[i]);
        m_Browsers[i] = new QTextBrowser;
        m_Browsers[i]->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        // Read row by row, each cell under its column, not as the page's flat text, and walked cell by
        // cell with the arrow keys.
        auto* cells = new GUI::TextTableCursor(m_Browsers[i]);
        GUI::ReadAsTable(m_Browsers[i],
                         [browser = m_Browsers[i], cells]
                         {
                             // Read from the document on each call, so the spoken table follows
                             // whatever setHtml() loaded last. The three headings stand for the
                             // three columns of the tables.
                             GUI::SpokenTable table{{tr("Tag"), tr("Wert"), tr("Bedeutung")},
                                                    GUI::TextTableRows(*browser->document())};
                             table.cellRects = cells->cellRects();
                             table.currentRow = cells->row();
                             table.currentColumn = cells->column();
                             return table;
                         });
        NoContextMenus(m_Browsers[i]);
        m_Panels[i]->AddWidget(m_Browsers[i], true, true);
        m_Panels[i]->SetOpened(i < 2);
        // Connected after the first SetOpened(), so setting the initial state does not start a
        // layout run.
        connect(m_Panels[i], &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
    }
    auto* blank = new QLabel(contentWidget());
    blank->setFixedHeight(10);
    contentLayout()->addWidget(blank);
    m_pGpsButton = new QPushButton(tr("GPS auf OpenStreetMap öffnen"), contentWidget());
    m_pGpsButton->setToolTip(ToolTip(tr("tooltip GPS auf OpenStreetMap öffnen")));
    m_pGpsButton->setFixedHeight(30);
    contentLayout()->addWidget(m_pGpsButton);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
    setPanelsOpened();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

// Opens the first two groups and closes the others. Signals are blocked meanwhile, or each change
// could run resizeContent() with the groups only partly set; clear() therefore does the layout
// itself afterwards. The earlier blocking state is put back, so a block set by a caller survives.
void HDRExifDockwidget::setPanelsOpened()
{
    for (int i = 0; i < GroupCount; ++i)
    {
        const bool blocked = m_Panels[i]->blockSignals(true);
        m_Panels[i]->SetOpened(i < 2);
        m_Panels[i]->blockSignals(blocked);
    }
}

void HDRExifDockwidget::resetSections()
{
    setPanelsOpened();
}

// A null exposure leaves the tables on display as they are; clear() is the call that empties the
// dock.
void HDRExifDockwidget::setExposure(CExposure* exposure)
{
    if (exposure == nullptr) return;
    QMap<int, QString> titles;
    QMap<int, QString> html;
    exposure->GetExif(titles, html);
    setExif(exposure->GetFileName(), titles, html, exposure->m_bExifDropped);
}

void HDRExifDockwidget::setExif(const QString& fileName, const QMap<int, QString>& titles,
                                const QMap<int, QString>& html, bool exifDropped)
{
    // The colon as the language sets it (French puts a space before it).
    setWindowTitle(tr("%1: %2").arg(plainTitle(), fileName));
    m_Titles = titles;
    m_Html = html;
    // Lets resizeContent() past its guard, so it must be set before the call at the end. It is set
    // for empty maps too, because the note needs a layout as well.
    m_bHasTables = true;
    bool anyShown = false;
    // The maps count groups from 1, the arrays from 0: keys 1 and 3 fill panels 0 and 2 and hide
    // the rest. The titles decide what is shown, so HTML under a key without a title is ignored.
    // Closed groups are filled as well, and opening one later only needs a new layout.
    for (int i = 1; i <= GroupCount; ++i)
    {
        HDRCollapsible* panel = m_Panels[i - 1];
        if (m_Titles.contains(i))
        {
            anyShown = true;
            panel->show();
            panel->SetTitle(m_Titles.value(i));
            m_Browsers[i - 1]->setAccessibleName(m_Titles.value(i));
            m_Browsers[i - 1]->setHtml(m_Html.value(i));
        }
        else
        {
            panel->hide();
        }
    }
    // A photo whose EXIF was left out must not look like one that never had any.
    m_pNoExifNote->setText(exifDropped
                               ? tr("Die EXIF-Daten dieser Datei sind fehlerhaft und wurden weggelassen.")
                               : tr("Diese Datei enthält keine EXIF-Daten, die angezeigt werden können."));
    // Damaged data bring up the note even when some groups are shown; otherwise it appears only
    // when there are none.
    m_pNoExifNote->setVisible(!anyShown || exifDropped);
    resizeContent();
}

void HDRExifDockwidget::takeFocus()
{
    if (isFloating())
    {
        raise();
        activateWindow();
    }
    // isHidden() asks only whether the panel itself was hidden, so the search also works while the
    // dock is not on screen. If every shown group is closed, the dock takes the focus itself.
    for (int i = 0; i < GroupCount; ++i)
        if (!m_Panels[i]->isHidden() && m_Panels[i]->IsOpened())
        {
            m_Browsers[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    setFocus(Qt::OtherFocusReason);
}

// The GPS button stays hidden until the next showEvent() decides about it again. The layout still
// runs at the end, so the content shrinks to what is left.
void HDRExifDockwidget::clear()
{
    setWindowTitle(plainTitle());
    m_Titles.clear();
    m_Html.clear();
    for (int i = 0; i < GroupCount; ++i)
    {
        m_Panels[i]->hide();
        m_Browsers[i]->setAccessibleName(QString());
        m_Browsers[i]->clear();
    }
    m_pNoExifNote->hide();
    m_pGpsButton->hide();
    setPanelsOpened();
    resizeContent();
}

namespace
{
// The height at which a browser shows its whole page at that width without scrolling: the page
// laid out at a width a little below the browser's viewport (so it never wraps less than there),
// plus the frame, the style sheet's top padding and a horizontal scroll bar where a row is wider.
int BrowserHeightFor(const QTextBrowser& browser, int width)
{
    // For a width of 558 and a frame width of 1, frame is 4 and inner 546. A page 200.3 high then
    // needs 201 + 4 + 6 + 4 = 215 pixels, and a scroll bar of 16 would make it 233.
    const int frame = 2 * std::max(2, browser.frameWidth());
    const int inner = std::max(50, width - frame - 8);
    // Measured on a copy, since setting the text width on the browser's own document would change
    // the page on display. The copy has no parent, so the pointer here has to delete it.
    std::unique_ptr<QTextDocument> page(browser.document()->clone());
    page->setTextWidth(inner);
    int height = int(std::ceil(page->size().height())) + frame + 6 + 4;
    if (page->idealWidth() > inner) height += browser.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    return height;
}
} // namespace

// Runs after new tables, after a group is opened or closed, and on show. Before the first
// setExif() it does nothing and the constructor's sizes stay.
void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasTables) return;
    // Each open group is as tall as its table, so no group scrolls on its own; the fixed guess of
    // a row height did not hold for every font and left one row per group in sight.
    for (int i = 1; i <= GroupCount; ++i)
    {
        HDRCollapsible* panel = m_Panels[i - 1];
        if (panel->isHidden()) continue;
        panel->setFixedWidth(kExifPanelWidth);
        if (!panel->IsOpened())
        {
            panel->setFixedHeight(50);
            continue;
        }
        const QMargins margins =
            panel->layout() ? panel->layout()->contentsMargins() : QMargins(11, 0, 11, 0);
        // The browser gets its height first because the panel's size hint, read below, builds on
        // it. With side margins of 11 the browser is measured at 580 - 22 = 558.
        m_Browsers[i - 1]->setFixedHeight(
            BrowserHeightFor(*m_Browsers[i - 1], kExifPanelWidth - margins.left() - margins.right()));
        panel->setMinimumHeight(0);
        panel->setMaximumHeight(QWIDGETSIZE_MAX);
        panel->setFixedHeight(std::max(50, panel->sizeHint().height()));
    }
    contentWidget()->setFixedWidth(kExifPanelWidth + 20);
    // The layout caches its size hint; dropping it makes the height read next count the panel
    // heights just set.
    contentLayout()->invalidate();
    contentWidget()->setFixedHeight(contentLayout()->sizeHint().height() + 10);
    setMaximumWidth(contentWidget()->width() + 20);
    // Only a floating window follows its content; a docked one gets its height from the main
    // window.
    if (isFloating() && isVisible()) fitFloatingWindow();
}

void HDRExifDockwidget::fitFloatingWindow()
{
    // The floating window shows the whole content, as far as the screen allows.
    const int chrome = std::max(0, height() - scrollArea()->viewport()->height());
    // With content 900 high, a dock of 400 and a viewport of 360, the surroundings take 40 and 940
    // is wanted; a screen with 1000 available cuts that to 900. At least 30 is reserved for the
    // surroundings. The dock's minimum height, applied last, wins over the screen limit.
    int wanted = contentWidget()->height() + std::max(chrome, 30);
    const QScreen* screen = this->screen();
    if (screen) wanted = std::min(wanted, screen->availableGeometry().height() * 9 / 10);
    // Takes the maximum width as the target, so the callers must have set that from the content
    // first; the constructor's limit would be far too large.
    resize(maximumWidth(), std::max(minimumHeight(), wanted));
    if (!screen) return;
    // The window is placed while it is narrow; grown to its tables it keeps its right edge on the
    // screen, moving left and up as far as needed.
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // Both shifts are zero or negative, so the window is never pushed right or down. With the
    // screen ending at 1919 and the frame at 2019, dx is -100. If the window is larger than the
    // screen area, the left and top edges take precedence.
    const int dx = std::min(0, area.right() - frame.right());
    const int dy = std::min(0, area.bottom() - frame.bottom());
    if (dx != 0 || dy != 0)
        move(std::max(area.left(), frame.left() + dx), std::max(area.top(), frame.top() + dy));
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    // The button follows the master of the current series, not the exposure whose tables were set.
    // Its visibility is settled before resizeContent(), so the content height counts it correctly.
    const CExposureSeries* series = g_pCurrentExposureSeries;
    const CExposure* master = series ? series->GetMaster() : nullptr;
    m_pGpsButton->setVisible(master && !master->GetGpsLatitude().isEmpty());
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (!isVisible()) return;
    if (isFloating())
    {
        // Both limits are written again because an earlier docked show may have fixed them at 282.
        // Before the first tables the content is still 272 wide, which makes the maximum 292; with
        // tables it is 600 + 20 = 620.
        setMinimumWidth(282);
        setMaximumWidth(contentWidget()->width() + 20);
        fitFloatingWindow();
    }
    else
    {
        setFixedWidth(282);
    }
}

// The coordinates are passed through as text, without a check. "33.9" with "S" and "18.4" with "E"
// end the address in 17/-33.9/18.4; any other reference, an empty one included, adds no sign. The
// values must therefore come unsigned, or a minus would be doubled.
QString HDRExifDockwidget::MapAddress(const QString& latitude, const QString& latitudeRef,
                                      const QString& longitude, const QString& longitudeRef)
{
    const QString latitudeSign = latitudeRef == QLatin1String("S") ? QStringLiteral("-") : QString();
    const QString longitudeSign = longitudeRef == QLatin1String("W") ? QStringLiteral("-") : QString();
    return QStringLiteral("https://www.openstreetmap.org/#map=17/") + latitudeSign + latitude +
           QStringLiteral("/") + longitudeSign + longitude;
}

void HDRExifDockwidget::gpsButtonClicked()
{
    // The series may have been replaced or emptied since the dock was shown.
    const CExposureSeries* series = g_pCurrentExposureSeries;
    const CExposure* master = series ? series->GetMaster() : nullptr;
    if (master == nullptr) return;
    const QString latitude = master->GetGpsLatitude();
    const QString longitude = master->GetGpsLongitude();
    // The address needs both values; with one missing the click does nothing.
    if (latitude.isEmpty() || longitude.isEmpty()) return;
    const QString address =
        MapAddress(latitude, master->m_sGpsLatitudeRef, longitude, master->m_sGpsLongitudeRef);
    if (MP_UI_GetVerbose()) std::cout << "OpenURL: " << address.toLocal8Bit().constData() << std::endl;
    GUI::OpenUrlOrSay(this, QUrl(address));
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------

void _QLabel::mousePressEvent(QMouseEvent* event)
{
    // The signal follows the press, not the release, and does so for every mouse button.
    QLabel::mousePressEvent(event);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // Keeps the content widget at the layout's size hint in place of the base's 272 pixels, so a
    // wider row of boxes is not squeezed.
    contentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout;
    struct SBox
    {
        // The address of the member that is to receive the new check box, so one loop can fill all
        // the members.
        QCheckBox** box;
        QString label;
        QString tip;
        bool checked;
        const char* style;
    };
    // The order here is the order in the row from left to right. A null style leaves the box in
    // its default colour.
    const SBox boxes[] = {
        {&m_pLuminance, tr("Luminanz"), tr("tooltip Histogramm Luminanz"), true, nullptr},
        {&m_pRed, tr("R"), tr("tooltip Histogramm Rotanteil"), true, "QCheckBox { color: red; }"},
        {&m_pGreen, tr("G"), tr("tooltip Histogramm Grünanteil"), true, "QCheckBox { color: green; }"},
        {&m_pBlue, tr("B"), tr("tooltip Histogramm Blauanteil"), true, "QCheckBox { color: blue; }"},
        {&m_pCumulative, tr("kumulativ"), tr("tooltip Histogramm kumulativ"), false, nullptr},
    };
    for (const SBox& b : boxes)
    {
        *b.box = new QCheckBox(b.label, contentWidget());
        (*b.box)->setToolTip(ToolTip(b.tip));
        (*b.box)->setChecked(b.checked);
        if (b.style) (*b.box)->setStyleSheet(QString::fromLatin1(b.style));
        // Connected after setChecked(), so the initial states do not ask for a histogram.
        connect(*b.box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        row->addWidget(*b.box);
    }
    contentLayout()->addLayout(row);
    m_pLabel = new _QLabel(contentWidget());
    m_pLabel->setFixedSize(270, 160);
    contentLayout()->addWidget(m_pLabel);
    connect(m_pLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
    // The content must take its final size before its height is read below; the dock's fixed
    // height is derived from it.
    contentWidget()->adjustSize();
    setFixedHeight(contentWidget()->height() + 25);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

// The label does not scale, so a pixmap larger than its 270 x 160 is cut off.
void HDRHistogramDockWidget::setHistogram(const QPixmap& pixmap)
{
    m_pLabel->setPixmap(pixmap);
}

// The signal carries no state: a receiver reads the boxes through their accessors and hands the
// new picture to setHistogram().
void HDRHistogramDockWidget::checkBoxToggled()
{
    emit updateHistogram();
}

void HDRHistogramDockWidget::labelClicked()
{
    emit showHistogram();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

// Measured at each show: a layout hint of 300 gives a width of 310, while one of 240 leaves it at
// 282.
void HDRHistogramDockWidget::showEvent(QShowEvent* event)
{
    // The row of boxes follows the style and the language: the floating dock grows to hold it
    // rather than cut off its last box.
    setFixedWidth(std::max(282, contentLayout()->sizeHint().width() + 10));
    HDRDockWidget::showEvent(event);
}
