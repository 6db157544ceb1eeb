/*
 * Shows the working image in a scrollable, zoomable view with its tool bar, save button and status
 * line. The zoom slider holds the scale in percent, and resizeLabel turns it into the size of a
 * label that stretches its pixmap, so zoom paths end there. The scroll area reports mouse drags,
 * double clicks, right presses and its own resizes as signals, which HDRImagePreview handles.
 * Image operations go to the installed IImagePreviewHost, and display flags go to the engine
 * through the MP_UI functions. A pixmap size of zero or less means that no picture is loaded, and
 * zooming, fitting and dragging then leave the view alone.
 */
#include "docks/hdrimagepreview.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/cursors.h"
#include "gui/hdrslider.h"
#include "gui/styletokens.h"
#include "helper/installedservice.h"
#include "looks/lookhost.h"
#include "services/programsettings.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace
{
InstalledService<IImagePreviewHost> g_host;
// Set by the constructor and cleared by the destructor, so GetImagePreview returns null while no
// preview exists. If several are built, the latest one is returned.
HDRImagePreview* g_pImagePreview = nullptr;

QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QWidget* Transparent(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return widget;
}
} // namespace

IImagePreviewHost& ImagePreviewHost()
{
    return g_host.get();
}

void SetImagePreviewHost(IImagePreviewHost* host)
{
    g_host.install(host);
}

HDRImagePreview* GetImagePreview()
{
    return g_pImagePreview;
}

// ---------------------------------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Records where the drag starts: the mouse position and both scroll values. mouseMoveEvent sends
// the distance from this point together with these values, so they must stay unchanged until the
// next press.
void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    setCursor(g_CursorClosedHand);
    m_iPressX = int(event->position().x());
    m_iPressY = int(event->position().y());
    m_iDragDistanceSquared = 0;
    m_bLeftPress = event->button() == Qt::LeftButton;
    m_uiHStart = unsigned(std::max(0, horizontalScrollBar()->value()));
    m_uiVStart = unsigned(std::max(0, verticalScrollBar()->value()));
    if (!m_bPressed)
    {
        m_bPressed = true;
        if (widget()) widget()->repaint();
    }
    // Holding the right button shows the picture from before the changes; the release sends false
    // and brings the current one back.
    if (event->button() == Qt::RightButton) emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // While the application shows an override cursor, moves do not drag the picture.
    if (QGuiApplication::overrideCursor() == nullptr)
    {
        // The difference is press minus current, so the picture follows the hand. With a press at
        // x = 200, the mouse now at 170 and a start value of 50, dx is 30 and the bar goes to 80.
        const int dx = m_iPressX - int(event->position().x());
        const int dy = m_iPressY - int(event->position().y());
        m_iDragDistanceSquared = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, m_uiHStart, m_uiVStart);
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(g_CursorOpenHand);
    if (m_bPressed)
    {
        // The flag pairs one repaint with the press and one with the release. In a double click,
        // Qt delivers the second press as a double-click event, so the release after it finds the
        // flag clear and does not repaint.
        m_bPressed = false;
        if (widget()) widget()->repaint();
    }
    if (event->button() == Qt::RightButton) emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit doubleClick();
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    // The widget already has its new size when this event arrives, so fitToScreenResize can read
    // it from the scroll area.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// ---------------------------------------------------------------------------------------------

QPushButton* HDRImagePreview::toolButton(QToolBar* toolBar, const char* icon, const QString& tip,
                                         QAction** action)
{
    auto* button = new QPushButton(this);
    button->setFixedSize(40, 40);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(ToolTip(tip));
    // The button shows only its icon; its tip says what it does in a few words.
    button->setAccessibleName(GUI::ToolTipAsName(tip));
    // In a tool bar, a widget is shown or hidden through the action that addWidget returns.
    // Callers that change visibility later therefore keep this action. Without a tool bar it is
    // null, which is why they test it before use.
    QAction* added = toolBar ? toolBar->addWidget(button) : nullptr;
    if (action) *action = added;
    return button;
}

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar, QWidget*) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->setSpacing(4);

    if (toolBar)
    {
        // This stretching widget and its counterpart at the other end share the free width and
        // keep the tools in the middle of the bar.
        QWidget* left = Transparent(this);
        left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        toolBar->addWidget(left);
    }
    m_pPreviewModeButton =
        toolButton(toolBar, "PreviewMode", tr("Vorschaumodus an/aus"), &m_pPreviewModeAction);
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(ProgramSettings::instance()->m_bPreviewMode);
    // The toggled signal is connected further down, so setChecked does not update the icon yet;
    // this call does. It also means that the host is not told about the initial state.
    previewModeToggled(m_pPreviewModeButton->isChecked());
    if (toolBar) toolBar->addSeparator();
    m_pDisplayQualityButton =
        toolButton(toolBar, "DisplayQuality", tr("Tooltip DisplayQuality"), &m_pDisplayQualityAction);
    m_pDisplayQualityButton->setCheckable(true);
    m_pDisplayQualityButton->setChecked(true);
    // The smoothing flag lives in the engine and has to be kept in step with the button by hand,
    // here and in resetButtons.
    MP_UI_SetPreviewSmooth(1);
    if (toolBar) toolBar->addSeparator();
    m_pShowLimitsButton = toolButton(toolBar, "BorderPixel", tr("Grenzpixel anzeigen"), &m_pShowLimitsAction);
    m_pShowLimitsButton->setCheckable(true);
    m_pShowLimitsButton->hide();
    if (m_pShowLimitsAction) m_pShowLimitsAction->setVisible(false);
    if (toolBar) toolBar->addSeparator();
    m_pActualSizeButton = toolButton(toolBar, "Zoom1to1", tr("Originalgröße"), nullptr);
    m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5,
                                  1000, 1, 1, true, QString(), false, 1);
    m_pZoomSlider->setDefaultValue(100);
    m_pZoomSlider->setValueStepped(100);
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->m_bLiveUpdate = true;
    m_pZoomSlider->m_bDoubleClickReset = false;
    if (toolBar) toolBar->addWidget(m_pZoomSlider);
    m_pFitButton = toolButton(toolBar, "ZoomFit2Screen", tr("passende Größe"), nullptr);
    m_pFitButton->setCheckable(true);
    if (toolBar) toolBar->addSeparator();
    m_pAdditionalButton = toolButton(toolBar, "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), nullptr);
    m_pAdditionalButton->setCheckable(true);
    // Stands in for the five tool buttons while they are hidden. At 40 pixels each they take 200,
    // so the bar's layout hardly shifts when they appear.
    m_pPlaceholder = Transparent(this);
    m_pPlaceholder->setFixedWidth(200);
    m_pPlaceholderAction = toolBar ? toolBar->addWidget(m_pPlaceholder) : nullptr;
    QPushButton* crop =
        toolButton(toolBar, "ImageCrop", tr("Belichtungsreihe zuschneiden"), &m_pToolActions[0]);
    if (toolBar) toolBar->addSeparator();
    QPushButton* mirror =
        toolButton(toolBar, "Mirror", tr("horizontal spiegeln COLOR SILVER"), &m_pToolActions[1]);
    QPushButton* flip = toolButton(toolBar, "Flip", tr("vertikal spiegeln COLOR SILVER"), &m_pToolActions[2]);
    QPushButton* left =
        toolButton(toolBar, "RotateLeft", tr("90 Grad nach links drehen COLOR SILVER"), &m_pToolActions[3]);
    QPushButton* right =
        toolButton(toolBar, "RotateRight", tr("90 Grad nach rechts drehen COLOR SILVER"), &m_pToolActions[4]);
    if (toolBar)
    {
        QWidget* rightSpace = Transparent(this);
        rightSpace->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        toolBar->addWidget(rightSpace);
    }

    m_pScrollArea = new _QScrollArea(this);
    // The picture takes the focus for its keys; a screen reader names it.
    m_pScrollArea->setAccessibleName(tr("Bild"));
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(g_CursorOpenHand);
    // The bars are hidden but still hold the scroll position. Dragging, zooming and restoring a
    // view all set their values.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pLabel = new _QPreviewLabel(m_pScrollArea);
    // The pixmap is stretched to the label's size, so zooming means resizing the label and leaves
    // the pixmap as it is.
    m_pLabel->setScaledContents(true);
    m_pScrollArea->setWidget(m_pLabel);
    auto* areaRow = new QHBoxLayout;
    areaRow->setContentsMargins(0, 0, 0, 0);
    areaRow->addWidget(m_pScrollArea);
    layout->addLayout(areaRow);

    auto* saveRow = new QWidget(this);
    auto* saveBox = new QHBoxLayout(saveRow);
    saveBox->setAlignment(Qt::AlignCenter);
    saveBox->setContentsMargins(0, 4, 0, 4);
    m_pSaveButton = new QPushButton(tr("SPEICHERN"), saveRow);
    m_pSaveButton->setFixedSize(250, 40);
    QFont font = m_pSaveButton->font();
    font.setPointSize(15);
    m_pSaveButton->setFont(font);
    saveBox->addWidget(m_pSaveButton);
    layout->addWidget(saveRow);

    auto* status = new QWidget(this);
    auto* statusBox = new QHBoxLayout(status);
    statusBox->setContentsMargins(0, 0, 0, 0);
    auto* leftGroup = new QHBoxLayout;
    leftGroup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* blank = new QLabel(status);
    blank->setFixedWidth(4);
    leftGroup->addWidget(blank);
    m_pImageLabel = new QLabel(status);
    m_pCameraLabel = new QLabel(status);
    for (QLabel* label : {m_pImageLabel, m_pCameraLabel})
    {
        label->setMinimumWidth(20);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        leftGroup->addWidget(label);
    }
    auto* rightGroup = new QHBoxLayout;
    rightGroup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rightGroup->setContentsMargins(0, 0, 0, 0);
    m_pPositionCaption = new QLabel(status);
    m_pPositionCaption->setMinimumWidth(20);
    m_pPositionLabel = new QLabel(status);
    m_pPositionLabel->setMinimumWidth(70);
    m_pRedLabel = new QLabel(status);
    m_pGreenLabel = new QLabel(status);
    m_pBlueLabel = new QLabel(status);
    m_pColorSwatch = new QLabel(status);
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    for (QLabel* label :
         {m_pPositionCaption, m_pPositionLabel, m_pRedLabel, m_pGreenLabel, m_pBlueLabel, m_pColorSwatch})
    {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The colour values and the swatch get a fixed size; the position texts vary in length and
        // can grow.
        if (label != m_pPositionCaption && label != m_pPositionLabel) label->setFixedSize(20, 20);
        rightGroup->addWidget(label);
    }
    statusBox->addLayout(leftGroup);
    statusBox->addLayout(rightGroup);
    layout->addWidget(status);

    g_pImagePreview = this;

    // Connected before the icon slot, so the host hears of a change first.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this,
            [](bool checked) { ImagePreviewHost().previewModeToggled(checked); });
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    // The array has null entries when there is no tool bar.
    for (QAction* action : m_pToolActions)
        if (action) connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
    connect(crop, &QPushButton::clicked, this, [] { ImagePreviewHost().OnImageCrop(); });
    connect(mirror, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    connect(flip, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    connect(left, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    connect(right, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    connect(m_pLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
    connect(m_pSaveButton, &QPushButton::clicked, this, &HDRImagePreview::saveResultImage);

    // The extra tool buttons start hidden, the placeholder standing in for them.
    m_pAdditionalButton->setChecked(true);
    // toggled fires on a change and the button starts out unchecked, so setting false alone would
    // do nothing. Going on and off again sends the toggled(false) that hides the tool actions and
    // shows the placeholder. It has to stay after the connects above.
    m_pAdditionalButton->setChecked(false);
    updateFrameColor(false);
}

HDRImagePreview::~HDRImagePreview()
{
    // A preview built later may have taken over the global, and its pointer must survive the
    // deletion of an older one.
    if (g_pImagePreview == this) g_pImagePreview = nullptr;
}

// Goes to the next multiple of 25 above the value: 110 gives 125, and so does 100.
int HDRImagePreview::ZoomInValue(int value)
{
    return (value / 25 + 1) * 25;
}

int HDRImagePreview::ZoomOutValue(int value)
{
    // Integer division finds the multiple of 25 at or below the value. From 110 that is 100; from
    // 100 it is 100 again, so one more step leads to 75.
    int next = (value / 25) * 25;
    if (next == value) next -= 25;
    return next;
}

int HDRImagePreview::WheelZoomValue(int value, int delta)
{
    // The wheel delta matters just by its sign; a faster turn does not zoom further in one event.
    // From 100, one event gives 90 downwards and 110 upwards.
    const float d = float(delta) / 120.0f;
    if (d < 0.0f)
    {
        int next = int(float(value) * 0.9090909f);
        if (next == value) --next;
        return next;
    }
    if (d > 0.0f)
    {
        int next = int(float(value) * 1.101f);
        // Small values would get stuck because the product is cut to a whole number: 9 times 1.101
        // is 9.9 and becomes 9 again, so it is raised to 10.
        if (next == value) ++next;
        return next;
    }
    return value;
}

// Picks the side that limits the picture and returns a percentage. For an 800x600 area and a
// 4000x2000 picture the ratio 2 exceeds 1.33, so the width decides: 800 / 4000 = 0.2, times 99 is
// 19.8, cut to 19. Using 99 and not 100 leaves a small margin. Sizes of zero or less give 100 and
// avoid the division.
int HDRImagePreview::FitValue(float areaWidth, float areaHeight, float pixmapWidth, float pixmapHeight)
{
    if (areaWidth <= 0.0f || areaHeight <= 0.0f || pixmapWidth <= 0.0f || pixmapHeight <= 0.0f) return 100;
    const float scale = pixmapWidth / pixmapHeight <= areaWidth / areaHeight ? areaHeight / pixmapHeight
                                                                             : areaWidth / pixmapWidth;
    return int(scale * 99.0f);
}

void HDRImagePreview::setZoomValue(int value)
{
    m_pZoomSlider->setValueStepped(value);
}

void HDRImagePreview::zoomInClicked()
{
    setZoomValue(ZoomInValue(m_pZoomSlider->value()));
    // A manual zoom releases the fit button; otherwise the next resize of the area would fit the
    // picture again and discard the chosen zoom. setChecked does not emit clicked, so no fit is
    // triggered here.
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    setZoomValue(ZoomOutValue(m_pZoomSlider->value()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// Size of the series as it is currently shown: the preview size in preview mode, otherwise the
// full one. Without a series the result is an invalid QSize with -1 on both sides, which is why
// callers test for values above zero.
QSize HDRImagePreview::ShownSeriesSize()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr) return QSize();
    if (ProgramSettings::instance()->m_bPreviewMode)
        return QSize(series->m_iPreviewWidth, series->m_iPreviewHeight);
    return QSize(series->m_iWidth, series->m_iHeight);
}

void HDRImagePreview::wheelZoom(qint32 delta, QPoint point)
{
    setZoomValue(WheelZoomValue(m_pZoomSlider->value(), delta));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    const QSize shown = ShownSeriesSize();
    // The radar gets the position as a fraction of the picture. Adding 0.5 aims at the pixel's
    // centre: x = 99 in a width of 200 gives 0.4975.
    if (shown.width() > 0 && shown.height() > 0)
        ImagePreviewHost().updateRadar((float(point.x()) + 0.5f) / float(shown.width()),
                                       (float(point.y()) + 0.5f) / float(shown.height()));
}

void HDRImagePreview::fitToScreenClicked()
{
    if (m_iPixmapWidth <= 0 || m_iPixmapHeight <= 0) return;
    setZoomValue(FitValue(float(m_pScrollArea->width()), float(m_pScrollArea->height()),
                          float(m_iPixmapWidth), float(m_iPixmapHeight)));
    // Centres the picture, since the old scroll position has no meaning for a fitted size.
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitButton->isChecked()) fitToScreenClicked();
}

// Applies the slider's zoom to the label. With keepPosition the relative scroll position survives:
// a bar at 150 of 600 stands at 0.25 and, if the maximum becomes 1200, moves to 300. A bar whose
// maximum is 0 has no position to keep, so that direction is centred.
void HDRImagePreview::resizeLabel(bool keepPosition)
{
    if (m_iPixmapWidth <= 0 || m_iPixmapHeight <= 0) return;
    QScrollBar* bars[2] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
    float relative[2];
    for (int i = 0; i < 2; ++i)
        relative[i] = keepPosition && bars[i]->maximum() > 0
                          ? float(bars[i]->value()) / float(bars[i]->maximum())
                          : 0.5f;
    const float scale = float(m_pZoomSlider->value()) / 100.0f;
    // The positions had to be read before this line, because resizing the label changes the bars'
    // maxima.
    m_pLabel->resize(int(float(m_iPixmapWidth) * scale), int(float(m_iPixmapHeight) * scale));
    for (int i = 0; i < 2; ++i)
        bars[i]->setValue(int(float(bars[i]->maximum()) * relative[i]));
}

void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart)
{
    if (m_iPixmapWidth <= 0) return;
    // Adds the whole distance since the press to the start value, so rounding does not build up
    // over many moves. QScrollBar limits the value to its range, which stops the drag at the
    // picture's edge.
    m_pScrollArea->horizontalScrollBar()->setValue(int(hStart) + dx);
    m_pScrollArea->verticalScrollBar()->setValue(int(vStart) + dy);
}

void HDRImagePreview::doubleClick()
{
    // Switches between fitted and actual size. It uses click() because setChecked would not emit
    // the clicked signal that the zoom slots are connected to.
    if (m_pFitButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitButton->click();
}

// Just stores the colour. It becomes visible at the next updateFrameColor(true), for example
// through showPixmap while the ambient frame is on.
void HDRImagePreview::setAmbientColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    m_AmbientRed = red;
    m_AmbientGreen = green;
    m_AmbientBlue = blue;
}

void HDRImagePreview::showPixmap(const QPixmap& pixmap)
{
    // Size and scroll values are taken before anything changes. resizeLabel(false) centres the
    // picture, and if the label ends up with the same size, the old position is put back. Swapping
    // between the before and after pictures therefore does not make the view jump.
    const QSize oldSize = m_pLabel->size();
    const int oldH = m_pScrollArea->horizontalScrollBar()->value();
    const int oldV = m_pScrollArea->verticalScrollBar()->value();
    m_iPixmapWidth = pixmap.width();
    m_iPixmapHeight = pixmap.height();
    m_pLabel->setPixmap(pixmap);
    updateFrameColor(m_bAmbientFrame);
    resizeLabel(false);
    if (m_pLabel->size() == oldSize)
    {
        m_pScrollArea->horizontalScrollBar()->setValue(oldH);
        m_pScrollArea->verticalScrollBar()->setValue(oldV);
    }
    // Makes the next setFitToScreenState(true) fit the new picture, even if the state was already
    // true for the previous one.
    m_bFitToScreen = false;
}

void HDRImagePreview::clearImage()
{
    m_pLabel->clear();
    m_pLabel->resize(m_pLabel->sizeHint());
    // Marks that no picture is loaded; resizeLabel, fitToScreenClicked and cursorDrag return early
    // on it.
    m_iPixmapWidth = -1;
    m_iPixmapHeight = -1;
    // Keeps the slider reset from running sliderValueUpdated. The previous blocking state is
    // restored afterwards, not simply switched off, in case a caller had blocked the slider
    // already.
    const bool blocked = m_pZoomSlider->blockSignals(true);
    m_pZoomSlider->setValueStepped(m_pZoomSlider->defaultValue());
    m_pZoomSlider->blockSignals(blocked);
    m_pFitButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::resultChanged(bool changed)
{
    if (changed)
    {
        IImagePreviewHost& host = ImagePreviewHost();
        host.enableSaveProject();
        // The timeline selection is cleared once the returned counter is above 2: a 3 clears it, a
        // 2 does not.
        if (host.incrementChangeCounter() > 2) LookHost().clearTimelineSelection();
        host.updateWindowTitle();
    }
    // Cleared even if nothing changed, since the awaited result has arrived either way.
    m_bPending = false;
}

void HDRImagePreview::saveViewState()
{
    m_fSavedZoomRel = m_pZoomSlider->valueRel();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

void HDRImagePreview::restoreViewState()
{
    // The order matters: the zoom and resizeLabel first give the bars the range of the restored
    // size. Setting the saved positions earlier would cut them to the range of the current zoom.
    m_pZoomSlider->setValueRel(m_fSavedZoomRel);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
}

void HDRImagePreview::setFitToScreen()
{
    fitToScreenClicked();
    // The check comes after the fit, so a slider update during the fit, which clears it in
    // sliderValueUpdated, cannot leave the button released. setChecked does not trigger a second
    // fit.
    m_pFitButton->setChecked(true);
}

void HDRImagePreview::setFitToScreenState(bool state)
{
    // Repeating the current state does nothing, so a zoom chosen in the meantime is kept.
    if (state != m_bFitToScreen) fitToScreenClicked();
    m_bFitToScreen = state;
}

void HDRImagePreview::setPreviewModeButtonVisible(bool visible)
{
    m_pPreviewModeButton->setVisible(visible);
    if (m_pPreviewModeAction) m_pPreviewModeAction->setVisible(visible);
}

void HDRImagePreview::showShowLimits()
{
    m_pShowLimitsButton->show();
    if (m_pShowLimitsAction) m_pShowLimitsAction->setVisible(true);
}

// Unchecking the button does not run updateShowLimits, so the engine's clipping display is
// switched off explicitly. Otherwise it would stay on with no visible button to end it.
void HDRImagePreview::hideShowLimits()
{
    const bool blocked = m_pShowLimitsButton->blockSignals(true);
    m_pShowLimitsButton->setChecked(false);
    m_pShowLimitsButton->blockSignals(blocked);
    MP_UI_SetShowClipping(0);
    m_pShowLimitsButton->hide();
    if (m_pShowLimitsAction) m_pShowLimitsAction->setVisible(false);
}

void HDRImagePreview::resetButtons()
{
    setPreviewModeButtonVisible(true);
    // If this changes the check, toggled fires, so the host and the icon follow the stored
    // setting.
    m_pPreviewModeButton->setChecked(ProgramSettings::instance()->m_bPreviewMode);
    m_pFitButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    m_pDisplayQualityButton->show();
    if (m_pDisplayQualityAction) m_pDisplayQualityAction->setVisible(true);
    MP_UI_SetPreviewSmooth(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    hideShowLimits();
}

void HDRImagePreview::previewModeToggled(bool checked)
{
    m_pPreviewModeButton->setIcon(
        QIcon::fromTheme(checked ? QStringLiteral("PreviewMode") : QStringLiteral("PreviewMode_off")));
}

// The colour numbers are filled in first, then ReplaceStyleTokens resolves the style names. The
// choice is remembered so that showPixmap can apply the same kind of frame again.
void HDRImagePreview::updateFrameColor(bool ambient)
{
    const QString sheet =
        ambient
            ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, "
                             "%2, %3); }")
                  .arg(m_AmbientRed)
                  .arg(m_AmbientGreen)
                  .arg(m_AmbientBlue)
            : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                             "#STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(GUI::ReplaceStyleTokens(sheet));
    m_bAmbientFrame = ambient;
}

void HDRImagePreview::updateDisplayQuality()
{
    MP_UI_SetPreviewSmooth(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    // Repaints at once, since the label's pixmap and size have not changed and would not cause a
    // redraw themselves.
    m_pLabel->repaint();
}

void HDRImagePreview::updateShowLimits()
{
    const bool checked = m_pShowLimitsButton->isChecked();
    MP_UI_SetShowClipping(checked ? 1 : 0);
    // Counts switching the display on, not off. The signal below goes out in both cases, after the
    // engine flag has been set.
    if (checked) ImagePreviewHost().recordStatistic(QStringLiteral("m_iBorderPixelViewed"), 1);
    emit showLimitsClicked();
}

void HDRImagePreview::updateMirror()
{
    ImagePreviewHost().Mirror();
}

void HDRImagePreview::updateFlip()
{
    ImagePreviewHost().Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    ImagePreviewHost().RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    ImagePreviewHost().RotateRight();
}

void HDRImagePreview::additionalButtonToggled(bool checked)
{
    if (m_pPlaceholderAction) m_pPlaceholderAction->setVisible(!checked);
}

void HDRImagePreview::saveResultImage()
{
    ImagePreviewHost().saveResultImage(QString(), false);
}

void HDRImagePreview::OnSwapImage(bool showBefore)
{
    const QPixmap pixmap =
        showBefore ? ImagePreviewHost().getBeforePixmap() : ImagePreviewHost().getAfterPixmap();
    // If the host has no picture to offer, the one on screen stays.
    if (!pixmap.isNull()) showPixmap(pixmap);
}

// Converts a point in the shown picture to file coordinates. Point (31,15) in a 128x64 picture,
// with a full size of 1024x512 and divisor 2, gives 31.5 / 128 * 1024 * 2 = 504 and 15.5 / 64 *
// 512 * 2 = 248. The half pixel aims at the pixel's centre and keeps the last column below the
// full width. A shown size of zero or less gives (0,0).
QPoint HDRImagePreview::FilePosition(QPoint point, int fullWidth, int fullHeight, int shownWidth,
                                     int shownHeight, int divisor)
{
    if (shownWidth <= 0 || shownHeight <= 0) return QPoint();
    const float fx = (float(point.x()) + 0.5f) / float(shownWidth);
    const float fy = (float(point.y()) + 0.5f) / float(shownHeight);
    return QPoint(int(float(divisor) * float(fullWidth) * fx), int(float(divisor) * float(fullHeight) * fy));
}

// Each part brings its own separator, so a missing one leaves no gap: ISO 100 without a model
// gives " - ISO 100". A negative ISO counts as unknown, while 0 is printed.
QString HDRImagePreview::CameraText(int iso, const QString& model)
{
    QString text;
    if (iso >= 0) text += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(iso);
    if (!model.isEmpty()) text += QStringLiteral(" - ") + model;
    return text;
}

void HDRImagePreview::updateStatusBar(QPoint point, QRgb rgb)
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr) return;
    const int w = series->m_iWidth;
    const int h = series->m_iHeight;
    const CExposure* master = series->GetMaster();
    const QString path = master ? master->GetFilePath() : QString();
    // The sides are multiplied as floats, which avoids integer overflow on large pictures.
    // 6000x4000 appears as 24.00.
    const QString megapixels = QStringLiteral(" (") +
                               QString::asprintf("%.2f ", double(float(w) * float(h) / 1000000.0f)) +
                               tr("Abkürzung Megapixel") + QStringLiteral(")");
    // arg() applies to the literal and not to the path, so a percent sign in a file name is not
    // taken for a placeholder. Without a master the path is empty and just the size is shown.
    m_pImageLabel->setText(path + QStringLiteral(" - %1x%2 ").arg(w).arg(h) + tr("Pixel") + megapixels);
    m_pCameraLabel->setText(master ? CameraText(master->m_iIso, master->m_sModel) : QString());
    m_pPositionCaption->setText(tr("Position"));
    const QSize shown = ShownSeriesSize();
    // The status line gives full-size coordinates even in preview mode, while the point refers to
    // the size currently shown.
    const QPoint file = FilePosition(point, w, h, shown.width(), shown.height(), MP_UI_GetImageSizeDivisor());
    m_pPositionLabel->setText(QStringLiteral("(%1,%2)").arg(file.x()).arg(file.y()) + QStringLiteral(" -"));
    m_pRedLabel->setText(QStringLiteral("%1").arg(qRed(rgb)));
    m_pGreenLabel->setText(QStringLiteral("%1").arg(qGreen(rgb)));
    m_pBlueLabel->setText(QStringLiteral("%1").arg(qBlue(rgb)));
    m_pColorSwatch->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    if (shown.width() > 0 && shown.height() > 0)
        ImagePreviewHost().updateRadar((float(point.x()) + 0.5f) / float(shown.width()),
                                       (float(point.y()) + 0.5f) / float(shown.height()));
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* label : {m_pImageLabel, m_pCameraLabel, m_pPositionCaption, m_pPositionLabel, m_pRedLabel,
                          m_pGreenLabel, m_pBlueLabel})
        label->clear();
    // The swatch shows its colour through the style sheet and has no text, so clear() would not
    // reset it.
    m_pColorSwatch->setStyleSheet(QString());
}
