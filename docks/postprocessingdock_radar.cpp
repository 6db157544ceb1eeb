/*
 * Builds the dock's magnifier section and keeps its small radar image in step with a focus point
 * in the picture. The focus, the last reported position, the mode and the lock are plain members;
 * updateRadar() changes them and then draws the two pictures supplied by the host. Clicks, mode
 * changes and the lock all end in that method, with negative coordinates meaning "redraw without
 * moving". The section must be built by InitializeRadarLabel() before anything can be shown,
 * though the state can be set earlier. A separate button hands the same two pictures to the host's
 * comparison window.
 */
#include "docks/docksupport.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "engine/views/compareview.h"
#include "gui/hdrcollapsible.h"
#include "helper/threadsafepixmap.h"

#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Size in pixels, shared by the label, the canvas buffers and the image made from them, so all
// three change together.
constexpr int kRadarWidth = 230;
constexpr int kRadarHeight = 172;

// A radar canvas shown on the label once drawn; the label keeps only the pixmap.
void ShowCanvas(QLabel* label, const std::vector<std::uint32_t>& canvas)
{
    // The QImage wraps the vector's memory without copying it, so the pixmap must be made while
    // the canvas still exists. A line takes 230 * 4 = 920 bytes.
    const QImage image(reinterpret_cast<const uchar*>(canvas.data()), kRadarWidth, kRadarHeight,
                       kRadarWidth * 4, QImage::Format_ARGB32);
    label->setPixmap(SThreadSafePixmap(&image).m_Pixmap);
}
} // namespace

_QRadarLabel::_QRadarLabel(QWidget* parent) : QLabel(parent) {}

// Emits on press, not on release, and for any mouse button. The base class handles the event
// first.
void _QRadarLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    auto* section = new HDRCollapsible(contentWidget());
    // Stored before setRadarToolTip() is called below, because that method does nothing while the
    // section is null.
    m_pRadarCollapsible = section;
    contentLayout()->addWidget(section);
    section->SetTitle(tr("Lupe"));
    section->setMinimumWidth(254);
    section->setMaximumWidth(254);
    section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    setRadarToolTip(QString());

    m_pRadarWindowButton = new QPushButton(QStringLiteral(" ") + tr("RadarWindow Button"), section);
    m_pRadarWindowButton->setIcon(DockThemeIcon("RadarCompareWindow"));
    m_pRadarWindowButton->setToolTip(DockTooltip(tr("Tooltip RadarWindow Button")));
    // The spaces keep the text off the icon; a screen reader reads the words alone.
    m_pRadarWindowButton->setAccessibleName(tr("RadarWindow Button"));
    m_pRadarWindowButton->setFixedHeight(24);
    m_pRadarWindowButton->setCheckable(false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::RadarWindowButtonClicked);
    section->AddWidget(m_pRadarWindowButton, true, false);

    auto* spacer = new QLabel(section);
    spacer->setFixedHeight(5);
    section->AddWidget(spacer, true, false);

    // Closing the section hides only the radar image.
    m_pRadarLabel = new _QRadarLabel(section);
    m_pRadarLabel->setFixedSize(kRadarWidth, kRadarHeight);
    section->AddWidget(m_pRadarLabel, true, true);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);

    // Only sets the start values; nothing is drawn at this point.
    resetRadar();
}

// The unchecked cast is valid because InitializeRadarLabel() stores an HDRCollapsible in this
// member. Before that, a null pointer stays null.
HDRCollapsible* HDRPostProcessingDockWidget::radarCollapsible() const
{
    return static_cast<HDRCollapsible*>(m_pRadarCollapsible);
}

// The key text replaces the %1 of the translated tooltip, so it can be called again whenever the
// text changes.
void HDRPostProcessingDockWidget::setRadarToolTip(const QString& keyText)
{
    HDRCollapsible* section = radarCollapsible();
    if (!section) return;
    section->setToolTip(DockTooltip(tr("tooltip Radar groupBox").arg(keyText)));
    section->MoveToolTipToHeader();
}

// Focus and last position return to the middle of the picture, unlocked and in mode 0. The label
// keeps its image until the next drawing call.
void HDRPostProcessingDockWidget::resetRadar()
{
    m_iRadarMode = 0;
    m_fRadarActualX = 0.5f;
    m_fRadarActualY = 0.5f;
    m_bRadarLocked = false;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}

// Replaces only the image; focus, mode and lock stay, so the next updateRadar() continues from
// them.
void HDRPostProcessingDockWidget::clearRadar()
{
    if (!m_pRadarLabel) return;
    std::vector<std::uint32_t> canvas(std::size_t(kRadarWidth) * kRadarHeight);
    MP_UI_ClearSplitView(canvas.data(), kRadarWidth, kRadarHeight, kRadarWidth);
    ShowCanvas(m_pRadarLabel, canvas);
}

QPointF HDRPostProcessingDockWidget::radarFocus() const
{
    return QPointF(m_fRadarActualX, m_fRadarActualY);
}

QPointF HDRPostProcessingDockWidget::radarLastPosition() const
{
    return QPointF(m_fRadarLastX, m_fRadarLastY);
}

// The last position is taken over unclamped because negative values are legal there and mean "no
// position". A mode of 7 becomes 0, and a focus of 1.3 becomes 1.
void HDRPostProcessingDockWidget::setRadarState(int mode, float actualX, float actualY, float lastX,
                                                float lastY, bool locked)
{
    // Outside input: only the two modes and a focus inside the picture.
    m_iRadarMode = mode == 1 ? 1 : 0;
    m_fRadarActualX = std::clamp(actualX, 0.0f, 1.0f);
    m_fRadarActualY = std::clamp(actualY, 0.0f, 1.0f);
    m_fRadarLastX = lastX;
    m_fRadarLastY = lastY;
    m_bRadarLocked = locked;
}

void HDRPostProcessingDockWidget::updateRadar(float x, float y)
{
    // A lock or a negative coordinate keeps the old focus, but the image is still redrawn.
    if (!m_bRadarLocked && x >= 0.0f && y >= 0.0f)
    {
        // The position is scaled by the engine's divisor before it becomes a fraction of the
        // picture: with a divisor of 2, 0.3 gives 0.6, while 0.7 gives 1.4 and is clamped to 1.
        const float d = static_cast<float>(MP_UI_GetImageSizeDivisor());
        m_fRadarActualX = std::clamp(x * d, 0.0f, 1.0f);
        m_fRadarActualY = std::clamp(y * d, 0.0f, 1.0f);
    }
    // Recorded even while locked, so that OnRadarLock() can move the focus to the latest position
    // on unlocking.
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    if (!m_pRadarLabel) return;

    const IPostProcessingDockHost& host = PostProcessingDockHost();
    int seriesWidth = 0;
    int seriesHeight = 0;
    int lookWidth = 0;
    int lookHeight = 0;
    const std::uint16_t* series = host.getSeriesResult(seriesWidth, seriesHeight);
    const std::uint16_t* look = host.getResultImage(lookWidth, lookHeight);
    // Pictures of different sizes cannot be compared pixel for pixel: the last radar image stays.
    if (!series || !look || seriesWidth != lookWidth || seriesHeight != lookHeight) return;

    std::vector<std::uint32_t> canvas(std::size_t(kRadarWidth) * kRadarHeight);
    MP_UI_DrawSplitDetailView(canvas.data(), kRadarWidth, kRadarHeight, kRadarWidth, m_fRadarActualX,
                              m_fRadarActualY, seriesWidth, seriesHeight, series, look, m_iRadarMode,
                              m_bRadarLocked ? 1 : 0);
    ShowCanvas(m_pRadarLabel, canvas);
}

// The subtraction swaps 0 and 1 and relies on the mode never holding another value, which
// setRadarState() ensures. The redraw also leaves -1 as the last position.
void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    m_iRadarMode = 1 - m_iRadarMode;
    updateRadar(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged()
{
    updateRadar(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // The toggle counts only while the dock is visible and the mouse is over the preview.
    if (!isVisible() || !PostProcessingDockHost().isMouseOverPreview()) return;
    m_bRadarLocked = !m_bRadarLocked;
    // Locking redraws with the focus unchanged; unlocking moves it to the last position, unless
    // that is negative.
    updateRadar(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    SSRCompareData data;
    int w = 0;
    int h = 0;
    data.original = host.getSeriesResult(w, h);
    // Copied at once because the second host call reuses w and h.
    data.originalWidth = w;
    data.originalHeight = h;
    data.processed = host.getResultImage(w, h);
    data.processedWidth = w;
    data.processedHeight = h;
    // Nothing to compare without both pictures.
    if (!data.original || !data.processed) return;
    const QString title = tr("Vergleichsansicht");
    // The title pointer refers to this string's buffer, so the string must stay alive until
    // showCompareWindow() returns.
    const std::u16string text(reinterpret_cast<const char16_t*>(title.utf16()), std::size_t(title.size()));
    data.title = text.c_str();
    // The window starts at the middle of the picture, independent of the radar's focus.
    data.centreX = 0.5f;
    data.centreY = 0.5f;
    host.showCompareWindow(data);
}
