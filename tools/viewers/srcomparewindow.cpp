/*
 * Builds a window that compares two versions of one picture, in a split view or side by side, with
 * a radar map and a magnifier. The top controls hold the display state and emit change flags; the
 * window passes these to CSuRe_Image::Update and then feeds the zoomed state back to the buttons.
 * The info area and the image read the controls and the window's single record through pointers,
 * so the record has to be filled before the dialog is shown. Rendering goes into images kept
 * between updates, and paintEvent only composes them, so a new view has to pass through Update
 * first.
 */
#include "tools/viewers/srcomparewindow.h"

#include "engine/core/settings.h"
#include "engine/image/display.h"
#include "engine/image/resample.h"
#include "gui/accessibility.h"
#include "gui/guiservices.h"
#include "helper/helpers.h"
#include "tools/settings/shortcutmanager.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace
{
QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The buttons show only icons: the name is what a screen reader hears.
QPushButton* IconButton(QWidget* parent, const char* icon, const QString& name, const QString& tip,
                        QSize size)
{
    auto* button = new QPushButton(parent);
    button->setAccessibleName(name);
    button->setFixedSize(size);
    button->setCheckable(true);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setIconSize(size - QSize(8, 8));
    button->setToolTip(ToolTip(tip));
    return button;
}

QColor CurveColor(int kind)
{
    // QColor ignores the alpha byte of a QRgb, so the colour is opaque whatever the top byte
    // holds.
    return QColor(static_cast<QRgb>(MP_UI_GetCurveColor(kind)));
}

QColor DarkColor()
{
    // A factor of 300 divides the brightness by three.
    return QColor(static_cast<QRgb>(MP_UI_GetBackgroundColor())).darker(300);
}

void DrawBevel(QPainter& painter, const QRect& rect)
{
    painter.setPen(QColor(Qt::gray));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(QColor(Qt::darkGray));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void DrawCentreLine(QPainter& painter, int x, int top, int bottom)
{
    // Both lines share the same column: the 3 pixel line goes first, and the 1 pixel line on top
    // leaves one pixel of the first colour on either side. In the reverse order the thin line
    // would vanish.
    painter.setPen(QPen(CurveColor(1), 3));
    painter.drawLine(x, top, x, bottom);
    painter.setPen(QPen(CurveColor(2), 1));
    painter.drawLine(x, top, x, bottom);
}

// 10 × 10 squares; the squares whose column and row indices add up to an odd number are lighter.
QImage Checkerboard(QSize size, int percent, int oddPercent)
{
    // An empty size gives a null image, which paintEvent tests for before drawing.
    if (size.isEmpty()) return QImage();
    QImage image(size, QImage::Format_ARGB32);
    // The format stores alpha, so the top byte is forced to 255 to keep the squares opaque.
    const QRgb even = 0xFF000000u | static_cast<QRgb>(MP_UI_GetScaledBackgroundColor(percent));
    const QRgb odd = 0xFF000000u | static_cast<QRgb>(MP_UI_GetScaledBackgroundColor(oddPercent));
    for (int y = 0; y < size.height(); ++y)
    {
        // The row is fetched anew for each y, and the parity of the two square indices picks the
        // colour: x = 25, y = 10 gives 2 + 1 = 3, so the odd one.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = ((x / 10 + y / 10) & 1) != 0 ? odd : even;
    }
    return image;
}

// The record with its target pointing at the image.
SSRCompareData RenderRecord(const SSRCompareData& data, QImage& target, int split, const QRectF& relative,
                            int layout, int interpolation)
{
    // Works on a copy, so the caller's record keeps its own target and layout. The copy points
    // straight into the image's pixels, which means the image must outlive the record and must not
    // be resized or replaced before the drawing call. ARGB32 rows are four bytes per pixel without
    // padding, so the width is also the row length.
    SSRCompareData d = data;
    d.target = reinterpret_cast<std::uint32_t*>(target.bits());
    d.targetWidth = target.width();
    d.targetHeight = target.height();
    d.splitColumn = split;
    d.top = static_cast<float>(relative.top());
    d.bottom = static_cast<float>(relative.bottom());
    d.left = static_cast<float>(relative.left());
    d.right = static_cast<float>(relative.right());
    d.layout = layout;
    d.interpolation = interpolation;
    return d;
}

QString FromUtf16(const char16_t* text)
{
    // A null pointer becomes an empty string, which the callers replace with a default text.
    return text ? QString::fromUtf16(text) : QString();
}
} // namespace

// ---- CSuRe_TopControls ----

CSuRe_TopControls::CSuRe_TopControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    struct Display
    {
        int id;
        const char* icon;
        QString name;
        QString tip;
    };
    // The array follows the order on screen, original on the left first, and not the ids. The
    // buttons are stored by id, so the rest of the class can use the display mode directly as an
    // index.
    const Display displays[4] = {{1, "SRCompare_DisplayType_1", tr("Geteilte Ansicht, Original links"),
                                  tr("tooltip Super Resolution Compare Window Display Mode1")},
                                 {0, "SRCompare_DisplayType_0",
                                  tr("Geteilte Ansicht, bearbeitetes Bild links"),
                                  tr("tooltip Super Resolution Compare Window Display Mode0")},
                                 {3, "SRCompare_DisplayType_3", tr("Nebeneinander, Original zuerst"),
                                  tr("tooltip Super Resolution Compare Window Display Mode3")},
                                 {2, "SRCompare_DisplayType_2", tr("Nebeneinander, bearbeitetes Bild zuerst"),
                                  tr("tooltip Super Resolution Compare Window Display Mode2")}};
    for (int i = 0; i < 4; ++i)
    {
        const Display& d = displays[i];
        m_apDisplay[d.id] = IconButton(this, d.icon, d.name, d.tip, QSize(50, 34));
        // Replaces the size IconButton derived from the button, 50 x 34 less 8 each way = 42 x 26,
        // with a flatter icon.
        m_apDisplay[d.id]->setIconSize(QSize(32, 16));
        m_pDisplayGroup->addButton(m_apDisplay[d.id], d.id);
        layout->addWidget(m_apDisplay[d.id]);
        // The gap separates the two split views from the two side-by-side views.
        if (i == 1) layout->addSpacing(10);
    }
    layout->addSpacing(50);
    layout->addSpacing(10);
    m_pRadarButton = IconButton(this, "SRCompare_Radar", tr("Übersicht"),
                                tr("tooltip Super Resolution Compare Window Radar"), QSize(34, 34));
    layout->addWidget(m_pRadarButton);
    layout->addSpacing(10);
    m_pZoomButton = IconButton(this, "SRCompare_Zoom", tr("Lupe"),
                               tr("tooltip Super Resolution Compare Window Zoom"), QSize(34, 34));
    layout->addWidget(m_pZoomButton);
    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    m_apZoomMode[0] = IconButton(this, "SRCompare_ZoomMode1", tr("Lupe mittig über der Maus"),
                                 tr("tooltip Super Resolution Compare Window Zoom Mode0"), QSize(24, 24));
    m_apZoomMode[1] = IconButton(this, "SRCompare_ZoomMode2", tr("Lupe neben der Maus"),
                                 tr("tooltip Super Resolution Compare Window Zoom Mode1"), QSize(24, 24));
    for (int id = 0; id < 2; ++id)
    {
        m_pZoomModeGroup->addButton(m_apZoomMode[id], id);
        layout->addWidget(m_apZoomMode[id]);
    }
    layout->addStretch();

    GUI::HearAsRadioButtons(m_pDisplayGroup);
    GUI::HearAsRadioButtons(m_pZoomModeGroup);
    // The groups report idPressed, which setChecked() does not emit, while the radar and magnifier
    // buttons report toggled, which it does. Synchronise() therefore has to block signals at least
    // on those two.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
}

// Resets the state only and leaves the buttons alone; they follow when the window calls
// Synchronise() as it is shown.
void CSuRe_TopControls::ResetState()
{
    m_iDisplayMode = 1;
    m_iInterpolation = 0;
    m_iZoomMode = 0;
    m_bRadarEnabled = true;
    m_bZoomEnabled = false;
}

// Copies the state into the buttons. The blockers keep setChecked() from emitting toggled, which
// would run the handlers, send SigUpdate and lead through the window back into this method.
void CSuRe_TopControls::Synchronise(bool zoomed)
{
    for (int id = 0; id < 4; ++id)
    {
        const QSignalBlocker blocker(m_apDisplay[id]);
        m_apDisplay[id]->setChecked(id == m_iDisplayMode);
    }
    {
        const QSignalBlocker blocker(m_pRadarButton);
        // Disabled while the whole picture fits, but still showing the stored choice, so the radar
        // comes back by itself once the picture is zoomed again.
        m_pRadarButton->setEnabled(zoomed);
        m_pRadarButton->setChecked(m_bRadarEnabled);
    }
    {
        const QSignalBlocker blocker(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setVisible(true);
        m_pZoomButton->setChecked(m_bZoomEnabled);
    }
    for (int id = 0; id < 2; ++id)
    {
        const QSignalBlocker blocker(m_apZoomMode[id]);
        m_apZoomMode[id]->setEnabled(m_bZoomEnabled);
        m_apZoomMode[id]->setVisible(true);
        m_apZoomMode[id]->setChecked(id == m_iZoomMode);
    }
}

void CSuRe_TopControls::OnDisplayModeChanged(int id)
{
    GUI::WriteConsoleLine(QStringLiteral("CSuRe_TopControls::OnDisplayModeChanged() -> ") +
                          QString::number(id));
    // Has to be worked out before the new id is stored, since it compares the old kind with the
    // new one.
    const bool kindChanged = IsSideBySide(id) != IsSideBySide(m_iDisplayMode);
    // Stored before the signals go out, because the info area and the image read the mode back
    // from this object when they react.
    m_iDisplayMode = id;
    emit SigDisplayModeChanged();
    // Going between split and side by side changes the virtual width from one picture width to
    // two, so the geometry has to be rebuilt. Within one kind the two versions only swap places,
    // and rendering again is enough.
    emit SigUpdate(kindChanged ? eMAIN | eLAYOUT : eMAIN);
}

void CSuRe_TopControls::OnRadarEnabled(bool enabled)
{
    GUI::WriteConsoleLine(QStringLiteral("CSuRe_TopControls::OnRadarEnabled() -> ") +
                          QString::number(enabled));
    m_bRadarEnabled = enabled;
    emit SigUpdate(eMAIN);
}

void CSuRe_TopControls::OnZoomEnabled(bool enabled)
{
    GUI::WriteConsoleLine(QStringLiteral("CSuRe_TopControls::OnZoomEnabled() -> ") +
                          QString::number(enabled));
    m_bZoomEnabled = enabled;
    // Switching on first forgets the old position and side, then places the magnifier at the last
    // known mouse position. Switching off needs only a repaint, since paintEvent checks the
    // enabled state itself.
    emit SigUpdate(enabled ? eHIDE_MAGNIFIER | eMAGNIFIER : eREPAINT);
}

void CSuRe_TopControls::OnZoomModeChanged(int id)
{
    GUI::WriteConsoleLine(QStringLiteral("CSuRe_TopControls::OnZoomModeChanged() -> ") + QString::number(id));
    // Ids other than 0 and 1 are ignored. No update is sent, so the new placement applies from the
    // next time the magnifier is placed, normally the next mouse move.
    if (id == 0 || id == 1) m_iZoomMode = id;
}

// ---- CSuRe_InfoAera ----

CSuRe_InfoAera::CSuRe_InfoAera(QWidget* parent, const CSuRe_TopControls* controls, const SSRCompareData* data)
    : QWidget(parent), m_pControls(controls), m_pData(data)
{
    auto* layout = new QHBoxLayout(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    for (QLabel** label : {&m_pLeft, &m_pRight})
    {
        *label = new QLabel(QStringLiteral("___EMPTY___"), this);
        (*label)->setFont(font);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        layout->addWidget(*label);
    }
}

QString CSuRe_InfoAera::LeftText() const
{
    return m_pLeft->text();
}

QString CSuRe_InfoAera::RightText() const
{
    return m_pRight->text();
}

void CSuRe_InfoAera::OnSetInfo()
{
    QString original = FromUtf16(m_pData->originalName);
    if (original.isEmpty()) original = tr("Compare Window Original Image FAMILY_VELORIN");
    QString processed = FromUtf16(m_pData->processedName);
    if (processed.isEmpty()) processed = tr("Compare Window Processed Image FAMILY_VELORIN");
    const int mode = m_pControls->DisplayMode();
    // Modes 1 and 3 put the original on the left, modes 0 and 2 the processed picture. The labels
    // have to agree with the renderer, which receives the same mode as its layout.
    const bool originalLeft = mode == 1 || mode == 3;
    m_pLeft->setText(originalLeft ? original : processed);
    m_pRight->setText(originalLeft ? processed : original);
}

void CSuRe_InfoAera::showEvent(QShowEvent* event)
{
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

// ---- CSuRe_Image ----

CSuRe_Image::CSuRe_Image(QWidget* parent, const CSuRe_TopControls* controls, const SSRCompareData* data)
    : GUI::CBaseLabel(parent), m_pControls(controls), m_pData(data)
{
    // Without tracking, move events arrive only while a button is held, and the magnifier could
    // not follow the free mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Clears the geometry and puts the centre back in the middle but keeps the rendered images, which
// ReleasePictures() drops. The next layout pass fills the geometry again.
void CSuRe_Image::Reset()
{
    m_VirtualSize = QSize();
    m_Extent = QRect();
    m_Visible = QRect();
    m_VisibleFraction = QRectF();
    m_Pan = QPoint();
    m_Centre = QPointF(0.5, 0.5);
    m_bZoomed = false;
    m_iMouseMode = 0;
    m_RadarIndicator = QRect();
    HideMagnifier();
}

void CSuRe_Image::ReleasePictures()
{
    m_ViewBackground = QImage();
    m_MainPicture = QImage();
    m_RadarPicture = QImage();
    m_MagnifierPicture = QImage();
    m_MagnifierBackground = QImage();
}

void CSuRe_Image::HideMagnifier()
{
    m_bMagnifierShown = false;
    m_MagnifierFrame = QRect();
    m_MagnifierPictureRect = QRect();
    // Back to the right of and below the mouse, the side from which PlaceMagnifier starts
    // choosing.
    m_MagnifierSide = QPoint(1, 1);
    m_iMagnifierSplit = 0;
}

bool CSuRe_Image::RadarShown() const
{
    // The zoomed flag is the one left by the last Update, so within an update this is right only
    // after the flag has been set there.
    return m_bZoomed && m_pControls->RadarEnabled();
}

// Gives the allowed pan offsets as a rectangle: left and right bound x, top and bottom bound y. In
// a split view either picture edge may move as far as the centre line: a picture 1000 wide and 800
// high in a 600 x 400 extent allows x from 300 - 1000 = -700 to 300 and y from -400 to 0. Side by
// side, x ends at 0, so the left copy leaves no gap at its left edge.
QRect CSuRe_Image::PanLimits() const
{
    const int w = CopyWidth();
    const int h = CopyHeight();
    const int e = m_Extent.width() / 2;
    const int right = SideBySide() ? 0 : e;
    return QRect(QPoint(e - w, m_Extent.height() - h), QPoint(right, 0));
}

void CSuRe_Image::DrawBackgrounds()
{
    m_ViewBackground = Checkerboard(m_ViewRect.size(), 50, 60);
    m_MagnifierBackground = Checkerboard(m_MagnifierSize, 35, 45);
}

void CSuRe_Image::Layout(bool initialCentre)
{
    // Cleared before the early return, so an empty view leaves no geometry from an earlier size
    // behind. The centre is deliberately not cleared, as it is needed further down.
    m_VirtualSize = QSize();
    m_Extent = QRect();
    m_Visible = QRect();
    m_VisibleFraction = QRectF();
    m_Pan = QPoint();
    m_iMouseMode = 0;
    m_bZoomed = false;
    ++m_iLayoutCount;
    const int w = CopyWidth();
    const int h = CopyHeight();
    if (m_ViewRect.isEmpty() || w < 0 || h < 0) return;
    m_VirtualSize = QSize(SideBySide() ? 2 * w : w, h);
    // Up to two picture widths even in a split view, which leaves room to drag either edge to the
    // centre line. A 200 pixel wide picture in a 600 pixel wide view gets an extent of 400, and x
    // becomes the inset plus (600 - 400) / 2 = 100.
    const int extentWidth = std::min(2 * w, m_ViewRect.width());
    const int extentHeight = std::min(h, m_ViewRect.height());
    const int x = kInset + std::max(0, (m_ViewRect.width() - extentWidth) / 2);
    const int y = kInset + std::max(0, (m_ViewRect.height() - extentHeight) / 2);
    m_Extent = QRect(x, y, extentWidth, extentHeight);
    // Without the initial flag the current centre is kept, so changing between split and side by
    // side stays on the same part of the picture.
    SetCentre(initialCentre ? QPointF(m_pData->centreX, m_pData->centreY) : m_Centre);
}

// Turns a centre, given as fractions of the picture, into a pan offset and stores the centre that
// is really shown. For a 1000 x 800 picture in a 600 x 400 split extent, centre (0, 0) asks for
// pan (300, 200); the limits reduce it to (300, 0), and the stored centre becomes (0, 200 / 800 =
// 0.25). Nothing is rendered here, so callers follow up with Update.
void CSuRe_Image::SetCentre(QPointF centre)
{
    const int w = CopyWidth();
    const int h = CopyHeight();
    if (!HasLayout() || w <= 0 || h <= 0) return;
    // The point of the extent where the centre pixel lands: the middle in a split view, the middle
    // of the left half side by side.
    const QPoint focus(SideBySide() ? m_Extent.width() / 4 : m_Extent.width() / 2, m_Extent.height() / 2);
    const auto clampToPicture = [w, h](QPoint p)
    { return QPoint(ClampIntToRange(p.x(), 0, w - 1), ClampIntToRange(p.y(), 0, h - 1)); };
    const QPoint p = clampToPicture(QPoint(RoundToInt(static_cast<float>(w * centre.x())),
                                           RoundToInt(static_cast<float>(h * centre.y()))));
    const QRect limits = PanLimits();
    const QPoint pan = focus - p;
    m_Pan = QPoint(ClampIntToRange(pan.x(), limits.left(), limits.right()),
                   ClampIntToRange(pan.y(), limits.top(), limits.bottom()));
    // Derived back from the limited pan. Storing the requested centre instead would let a drag
    // beyond the limit pile up, and the picture would not move on the way back until that excess
    // was used up.
    const QPoint shown = clampToPicture(focus - m_Pan);
    m_Centre = QPointF(shown.x() / static_cast<double>(w), shown.y() / static_cast<double>(h));
}

// Tells which part of the virtual picture a given pan would show, without changing any state, so
// Update can also try the extreme pans with it. With pan (-200, -200), a 1000 x 800 picture and a
// 600 x 400 extent, the result starts at (0.2, 0.25) and measures 0.6 x 0.5. Nothing visible gives
// an empty rectangle.
QRectF CSuRe_Image::VisibleFraction(QPoint pan) const
{
    const QRect visible = QRect(pan, m_VirtualSize) & QRect(QPoint(0, 0), m_Extent.size());
    const double vw = m_VirtualSize.width();
    const double vh = m_VirtualSize.height();
    if (visible.isEmpty() || vw <= 0 || vh <= 0) return QRectF();
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QRectF(unit((visible.left() - pan.x()) / vw), unit((visible.top() - pan.y()) / vh),
                  unit(visible.width() / vw), unit(visible.height() / vh));
}

void CSuRe_Image::UpdateVisible()
{
    m_Visible = QRect(m_Pan, m_VirtualSize) & QRect(QPoint(0, 0), m_Extent.size());
    m_VisibleFraction = VisibleFraction(m_Pan);
}

// Places the radar on every update, because a change of display mode can move it to the other
// side. The costly scaling of the picture runs only when render is set, and the image made then is
// reused for both positions.
void CSuRe_Image::PlaceRadar(bool render)
{
    m_Radar = QRect();
    m_RadarFrame = QRect();
    const QSize picture(CopyWidth(), CopyHeight());
    if (picture.isEmpty()) return;
    const QSize size = CropSizeToAspect(m_ViewRect.size() / 4, picture);
    if (size.isEmpty()) return;
    const int mode = m_pControls->DisplayMode();
    // Over the original's side, so the processed side stays free.
    const int x = mode == 0 || mode == 2 ? (m_ViewRect.width() - 1) - size.width() - 29 : 42;
    const int y = (m_ViewRect.height() - 1) - size.height() - 29;
    m_Radar = QRect(QPoint(x, y), size);
    m_RadarFrame = m_Radar.adjusted(-6, -6, 6, 6);
    if (!render || m_pData->processed == nullptr) return;
    // Three 16-bit channels per pixel. The cast comes first so that the product is computed in
    // size_t and not in int.
    std::vector<std::uint16_t> scaled(static_cast<std::size_t>(size.width()) * size.height() * 3);
    const float pw = static_cast<float>(picture.width());
    const float ph = static_cast<float>(picture.height());
    if (MP_MT_ScaleImage(static_cast<float>(size.width()), static_cast<float>(size.height()),
                         static_cast<float>(size.width()), pw, ph, 0.0f, 0.0f, pw, ph, m_pData->processed,
                         scaled.data()) < 0)
        return;
    QImage image(size, QImage::Format_ARGB32);
    MP_MT_RGB48ToARGB32(size.width(), size.height(), scaled.data(),
                        reinterpret_cast<std::uint32_t*>(image.bits()));
    // Reached only after successful scaling; on failure the earlier radar picture stays.
    m_RadarPicture = image;
}

bool CSuRe_Image::RenderMain()
{
    if (m_Visible.isEmpty()) return false;
    const int k = SideBySide() ? 2 : 1;
    // The dividing column relative to the visible part, not to the extent. If the picture's left
    // edge sits on the centre line of a 600 pixel extent, the visible part starts at 300 and the
    // split is 300 - 300 = 0.
    const int split = ClampIntToRange(m_Extent.width() / 2 - m_Visible.left(), 0, m_VirtualSize.width() - 1);
    const QRectF& f = m_VisibleFraction;
    // Side by side the fractions refer to two copies, so x is doubled to count in single picture
    // widths and may exceed 1. With a 1000 pixel wide picture, a 600 pixel extent and pan -350,
    // the left is 350 / 2000 = 0.175, doubled 0.35, which is picture column 350.
    const QRectF relative(QPointF(f.left() * k, f.top()), QPointF(f.right() * k, f.bottom()));
    QImage target(m_Visible.size(), QImage::Format_ARGB32);
    const SSRCompareData record = RenderRecord(*m_pData, target, split, relative, m_pControls->DisplayMode(),
                                               m_pControls->Interpolation());
    // A missing picture keeps the one shown.
    if (MP_MT_DrawSuReImage(record) != 0) return false;
    m_MainPicture = target;
    if (!m_Radar.isEmpty())
    {
        const float rw = static_cast<float>(m_Radar.width());
        const float rh = static_cast<float>(m_Radar.height());
        // The position is doubled like the one above, but the width is not: each half shows only
        // half of the visible columns. 600 of 2000 virtual columns are 0.3, matching the 300 of
        // 1000 picture columns that each copy shows.
        const QRect indicator(m_Radar.left() + RoundToInt(rw * static_cast<float>(f.left() * k)),
                              m_Radar.top() + RoundToInt(rh * static_cast<float>(f.top())),
                              RoundToInt(rw * static_cast<float>(f.width())),
                              RoundToInt(rh * static_cast<float>(f.height())));
        m_RadarIndicator = indicator & m_Radar;
    }
    return true;
}

QPointF CSuRe_Image::RadarCentre(QPoint mouse) const
{
    // The lower bound of 1 prevents a division by zero for an empty radar, and the clamp below
    // lets a drag continue outside the radar by holding the centre at its edge.
    const double x = (mouse.x() - m_Radar.left()) / static_cast<double>(std::max(1, m_Radar.width()));
    const double y = (mouse.y() - m_Radar.top()) / static_cast<double>(std::max(1, m_Radar.height()));
    return QPointF(std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0));
}

// Renders the magnifier for a mouse position and returns whether a repaint is needed. Where it
// cannot be shown, as outside the visible picture or over the radar, it is hidden, and a repaint
// is requested only if it was on screen before.
bool CSuRe_Image::PlaceMagnifier(QPoint mouse)
{
    const bool wasShown = m_bMagnifierShown;
    const QRect visible = VisibleRectInWidget();
    const int w = CopyWidth();
    const int h = CopyHeight();
    if (!HasLayout() || !visible.contains(mouse) || (RadarShown() && m_Radar.contains(mouse)) || w <= 0 ||
        h <= 0 || m_MagnifierSize.isEmpty())
    {
        m_bMagnifierShown = false;
        return wasShown;
    }

    // The picture pixel under the mouse; in side-by-side kinds the right half maps onto the same copy.
    const bool sideBySide = SideBySide();
    const QPoint local = mouse - visible.topLeft();
    const int k = sideBySide ? 2 : 1;
    int x = local.x();
    if (sideBySide)
    {
        // Both copies show the same columns, so a position in the right one is moved back by the
        // split. With a split at 300, mouse columns 100 and 400 both become 100.
        const int split = m_Extent.width() / 2 - m_Visible.left();
        if (x >= split) x -= split;
    }
    const int px = RoundToInt(static_cast<float>(m_VisibleFraction.left() * k * w)) + x;
    const int py = RoundToInt(static_cast<float>(m_VisibleFraction.top() * h)) + local.y();
    // The magnification is 3. A 360 x 240 magnifier takes 120 x 80 picture pixels in a split view;
    // side by side it takes 2 * 30 = 60 columns, since two copies of 60 * 3 = 180 share the width.
    const int regionHeight = m_MagnifierSize.height() / 3;
    const int margin = m_MagnifierSize.width() / 12;
    const int regionWidth = sideBySide ? 2 * margin : m_MagnifierSize.width() / 3;
    const QRect region(sideBySide ? px - margin : px - regionWidth / 2, py - regionHeight / 2, regionWidth,
                       regionHeight);
    const QRect clipped = region & QRect(0, 0, w, h);
    if (clipped.isEmpty())
    {
        m_bMagnifierShown = false;
        return wasShown;
    }
    // At a picture edge the part cut off the region becomes an offset, so the pixel under the
    // mouse keeps its place. With a 360 pixel wide magnifier and px = 20, the region starts at
    // -40; 80 columns remain, drawn 240 wide and shifted by 120. The split is then 180 - 120 = 60,
    // exactly pixel 20 times 3.
    const QPoint shift = (clipped.topLeft() - region.topLeft()) * 3;
    const QSize renderSize(clipped.width() * 3 * k, clipped.height() * 3);
    const int split = sideBySide
                          ? renderSize.width() / 2
                          : ClampIntToRange(m_MagnifierSize.width() / 2 - shift.x(), 0, renderSize.width());
    const double left = clipped.left() / static_cast<double>(w);
    // The right edge spans both copies when side by side. QRect::bottom() is the last row inside
    // the rectangle, so one is added to get the edge after it.
    const QRectF relative(QPointF(left, clipped.top() / static_cast<double>(h)),
                          QPointF(left + k * clipped.width() / static_cast<double>(w),
                                  (clipped.bottom() + 1) / static_cast<double>(h)));
    QImage target(renderSize, QImage::Format_ARGB32);
    const SSRCompareData record = RenderRecord(*m_pData, target, split, relative, m_pControls->DisplayMode(),
                                               m_pControls->Interpolation());
    if (MP_MT_DrawSuReImage(record) != 0) return wasShown != m_bMagnifierShown;
    m_MagnifierPicture = target;

    const QSize frameSize = m_MagnifierSize + QSize(12, 12);
    QPoint topLeft;
    if (m_pControls->ZoomMode() == 0)
    {
        topLeft = mouse - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    }
    else
    {
        // Beside the mouse, changing sides only near the edge the magnifier stands on.
        if (m_MagnifierSide.x() > 0 && width() - mouse.x() < m_MagnifierSize.width() + 62)
            m_MagnifierSide.setX(-1);
        else if (m_MagnifierSide.x() < 0 && mouse.x() < m_MagnifierSize.width() + 62)
            m_MagnifierSide.setX(1);
        // The frame reaches 20 + 12 = 32 pixels plus the magnifier size away from the mouse, so a
        // limit of size + 62 changes sides with 30 pixels to spare. Between the two limits the
        // current side stays, which stops the magnifier from jumping back and forth at a single
        // boundary.
        if (m_MagnifierSide.y() > 0 && height() - mouse.y() < m_MagnifierSize.height() + 62)
            m_MagnifierSide.setY(-1);
        else if (m_MagnifierSide.y() < 0 && mouse.y() < m_MagnifierSize.height() + 62)
            m_MagnifierSide.setY(1);
        topLeft = QPoint(m_MagnifierSide.x() > 0 ? mouse.x() + 20 : mouse.x() - 20 - frameSize.width(),
                         m_MagnifierSide.y() > 0 ? mouse.y() + 20 : mouse.y() - 20 - frameSize.height());
    }
    m_MagnifierFrame = QRect(topLeft, frameSize);
    QPoint offset = shift;
    // A side-by-side picture that does not fill the width is centred instead of shifted, so the
    // line between the copies stays in the middle.
    if (sideBySide && renderSize.width() < m_MagnifierSize.width())
        offset.setX((m_MagnifierSize.width() - renderSize.width()) / 2);
    m_MagnifierPictureRect = QRect(m_MagnifierFrame.topLeft() + QPoint(kInset, kInset) + offset, renderSize);
    // Converted to a widget column, since paintEvent draws the line in widget coordinates.
    m_iMagnifierSplit = m_MagnifierPictureRect.left() + split;
    m_bMagnifierShown = true;
    return true;
}

// The single route by which geometry and rendered images are brought up to date, with flags
// choosing the work. The order matters: the rectangles come first because everything else is
// measured from them, layout precedes the visible part, the radar is placed before RenderMain
// draws its indicator into it, and the magnifier comes last because it avoids a radar whose
// visibility depends on the zoomed flag.
void CSuRe_Image::Update(quint32 flags)
{
    m_WidgetRect = QRect(0, 0, width(), height());
    m_ViewRect = m_WidgetRect.adjusted(kInset, kInset, -kInset, -kInset);
    m_MagnifierSize = QSize(RoundToInt(static_cast<float>(m_ViewRect.width()) * 0.34f),
                            RoundToInt(static_cast<float>(m_ViewRect.height()) * 0.34f));
    bool changed = false;
    if (flags & CSuRe_TopControls::eBACKGROUND)
    {
        DrawBackgrounds();
        changed = true;
    }
    if (flags & CSuRe_TopControls::eLAYOUT)
    {
        Layout((flags & CSuRe_TopControls::eINITIAL_CENTRE) != 0);
        changed = true;
    }
    if (flags & CSuRe_TopControls::eHIDE_MAGNIFIER) HideMagnifier();
    PlaceRadar((flags & CSuRe_TopControls::eRADAR) != 0);
    if (flags & CSuRe_TopControls::eRADAR) changed = true;
    if (HasLayout())
    {
        UpdateVisible();
        if ((flags & CSuRe_TopControls::eMAIN) && RenderMain()) changed = true;
        // Tests the two extreme pans instead of the current one, so the zoomed state does not
        // change while dragging. In a 600 pixel wide split view a 315 pixel wide picture still
        // shows 300 / 315 = 0.952 at its limit and does not count as zoomed; one 320 wide shows
        // 0.9375 and does.
        const QRect limits = PanLimits();
        const QRectF low = VisibleFraction(limits.topLeft());
        const QRectF high = VisibleFraction(limits.bottomRight());
        const double smallest = std::min({low.width(), low.height(), high.width(), high.height()});
        m_bZoomed = smallest < 0.95;
    }
    if ((flags & CSuRe_TopControls::eMAGNIFIER) && PlaceMagnifier(m_LastMouse)) changed = true;
    if (changed || (flags & CSuRe_TopControls::eREPAINT)) update();
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint mouse = event->position().toPoint();
    m_LastMouse = mouse;
    if (IsLeftButton(event->button()) && m_ViewRect.contains(mouse))
    {
        // The radar's border takes the click without acting on it, so pressing there does not
        // start dragging the picture underneath.
        if (RadarShown() && m_RadarFrame.contains(mouse))
        {
            if (m_Radar.contains(mouse))
            {
                SetCentre(RadarCentre(mouse));
                // Calls Update directly and not through the window: moving the centre leaves the
                // pan limits and thus the zoomed state alone, so the buttons need no refresh.
                Update(CSuRe_TopControls::eMAIN);
                m_iMouseMode = 2;
            }
        }
        else if (VisibleRectInWidget().contains(mouse))
        {
            m_LastDrag = mouse;
            m_iMouseMode = 1;
        }
    }
    QLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint mouse = event->position().toPoint();
    m_LastMouse = mouse;
    quint32 flags = 0;
    if (m_iMouseMode == 1)
    {
        // Previous minus current position, because the centre moves against the mouse: dragging 10
        // pixels to the right on a 1000 pixel wide picture lowers the centre by 0.01, and the
        // picture follows the hand.
        const QPoint delta = m_LastDrag - mouse;
        m_LastDrag = mouse;
        if (!delta.isNull() && CopyWidth() > 0 && CopyHeight() > 0)
        {
            SetCentre(m_Centre + QPointF(delta.x() / static_cast<double>(CopyWidth()),
                                         delta.y() / static_cast<double>(CopyHeight())));
            flags |= CSuRe_TopControls::eMAIN;
        }
    }
    else if (m_iMouseMode == 2)
    {
        SetCentre(RadarCentre(mouse));
        flags |= CSuRe_TopControls::eMAIN;
    }
    // Not during a drag, when paintEvent hides the magnifier anyway.
    if (m_pControls->ZoomEnabled() && m_iMouseMode == 0) flags |= CSuRe_TopControls::eMAGNIFIER;
    if (flags != 0) Update(flags);
    QLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastMouse = event->position().toPoint();
    quint32 flags = 0;
    if (m_iMouseMode != 0)
    {
        // Cleared before Update, so that the repaint already sees the drag as finished and shows
        // the magnifier at the release position.
        m_iMouseMode = 0;
        flags |= CSuRe_TopControls::eMAIN;
    }
    if (m_pControls->ZoomEnabled()) flags |= CSuRe_TopControls::eMAGNIFIER;
    if (flags != 0) Update(flags);
    QLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint mouse = event->position().toPoint();
    m_LastMouse = mouse;
    if (m_ViewRect.contains(mouse) && !(RadarShown() && m_RadarFrame.contains(mouse)))
    {
        // Done before the base handler, whose default passes a double click on to mousePressEvent.
        // A drag started that way then begins from the centred picture.
        SetCentre(QPointF(0.5, 0.5));
        Update(CSuRe_TopControls::eMAIN);
    }
    QLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent* event)
{
    GUI::WriteConsoleLine(QStringLiteral("CSuRe_Image::leaveEvent()"));
    if (m_pControls->ZoomEnabled() && m_bMagnifierShown)
    {
        // Only the flag is cleared; the side and the rendered picture remain for when the mouse
        // comes back. Update is not involved, so the repaint is requested here.
        m_bMagnifierShown = false;
        update();
    }
    QLabel::leaveEvent(event);
}

void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode overwrites the pixels without blending. It has to be switched back before the
    // main picture, whose transparent parts must let the checkerboard through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor dark = DarkColor();
    painter.fillRect(m_WidgetRect, dark);
    if (!m_ViewBackground.isNull()) painter.drawImage(m_ViewRect.topLeft(), m_ViewBackground);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (!m_MainPicture.isNull() && HasLayout())
    {
        // Columns beyond a side-by-side copy are transparent and show the background.
        painter.drawImage(VisibleRectInWidget().topLeft(), m_MainPicture);
        DrawCentreLine(painter, m_WidgetRect.center().x(), m_WidgetRect.top(), m_WidgetRect.bottom());
        DrawBevel(painter, m_WidgetRect);
    }

    if (RadarShown() && !m_RadarPicture.isNull())
    {
        painter.fillRect(m_RadarFrame, dark);
        painter.drawImage(m_Radar.topLeft(), m_RadarPicture);
        painter.save();
        // The clip leaves out the indicator, so multiplying by 128 / 255 darkens everything around
        // the visible part to about half and keeps that part bright. The restore removes both the
        // clip and the multiply mode, which would otherwise affect all later drawing.
        painter.setClipRegion(QRegion(m_RadarFrame).subtracted(QRegion(m_RadarIndicator)));
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(m_RadarFrame, QColor(128, 128, 128));
        painter.restore();
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        // An outline drawn with a thin pen covers one pixel more than the rectangle's width and
        // height, so both are reduced by one to keep it inside the indicator.
        if (!m_RadarIndicator.isEmpty()) painter.drawRect(m_RadarIndicator.adjusted(0, 0, -1, -1));
        DrawBevel(painter, m_RadarFrame);
    }

    if (m_pControls->ZoomEnabled() && m_bMagnifierShown && m_iMouseMode == 0 && !m_MagnifierPicture.isNull())
    {
        painter.save();
        painter.setClipRect(m_ViewRect);
        painter.fillRect(m_MagnifierFrame, dark);
        const QRect inner = m_MagnifierFrame.adjusted(kInset, kInset, -kInset, -kInset);
        if (!m_MagnifierBackground.isNull()) painter.drawImage(inner.topLeft(), m_MagnifierBackground);
        // Narrowed to the inside of the frame, so neither the enlarged picture nor the centre line
        // paints over the border. It is widened again below for the bevel.
        painter.setClipRect(inner & m_ViewRect);
        painter.drawImage(m_MagnifierPictureRect.topLeft(), m_MagnifierPicture);
        DrawCentreLine(painter, m_iMagnifierSplit, inner.top(), inner.bottom());
        painter.setClipRect(m_ViewRect);
        DrawBevel(painter, m_MagnifierFrame);
        painter.restore();
    }
}

// ---- CSuRe_PageControls ----

CSuRe_PageControls::CSuRe_PageControls(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    m_pDiscard = new QPushButton(tr("Compare Window Discard"), this);
    m_pDiscard->setFixedSize(152, 34);
    m_pDiscard->setToolTip(ToolTip(tr("tooltip Compare Window Discard")));
    m_pDiscard->hide();
    layout->addWidget(m_pDiscard);
    m_pAccept = new QPushButton(tr("Compare Window Accept"), this);
    m_pAccept->setFixedSize(152, 34);
    m_pAccept->setToolTip(ToolTip(tr("tooltip Compare Window Accept")));
    layout->addWidget(m_pAccept);
}

// ---- CSRCompareWindow ----

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
    {
        // The window takes 85 percent of the primary screen, 1632 x 918 on a 1920 x 1080 screen.
        // Being fixed, it needs no new layout while it is open.
        const QSize size = screen->size();
        setFixedSize(static_cast<int>(size.width() * 0.85), static_cast<int>(size.height() * 0.85));
    }

    auto* layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    // The info area and the image keep the address of m_Data, so later comparisons have to be
    // assigned into this member for them to be seen.
    m_pInfoArea = new CSuRe_InfoAera(this, m_pTopControls, &m_Data);
    m_pImage = new CSuRe_Image(this, m_pTopControls, &m_Data);
    m_pPageControls = new CSuRe_PageControls(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pInfoArea);
    layout->addWidget(m_pImage, 1);
    layout->addWidget(m_pPageControls);

    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea,
            &CSuRe_InfoAera::OnSetInfo);
    connect(m_pPageControls->DiscardButton(), &QPushButton::clicked, this, &CSRCompareWindow::OnDiscard);
    connect(m_pPageControls->AcceptButton(), &QPushButton::clicked, this, &CSRCompareWindow::OnAccept);
}

GUI::CDialog::EResult CSRCompareWindow::Show(const SSRCompareData& data)
{
    // Copies the record but not the pixels it points to, so those buffers have to stay valid as
    // long as the window can still render. This has to precede the base Show(), whose show event
    // already renders from the record.
    m_Data = data;
    const QString title = FromUtf16(data.title);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Compare view") : title);
    m_pTopControls->ResetState();
    m_pImage->Reset();
    GUI::WriteConsoleLine(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
                              .arg(data.originalWidth)
                              .arg(data.originalHeight)
                              .arg(data.processedWidth)
                              .arg(data.processedHeight));
    const EResult result = GUI::CDialog::Show();
    // Frees the large rendered images until the window is next shown; the show event creates them
    // again.
    m_pImage->ReleasePictures();
    return result;
}

void CSRCompareWindow::CreateShortcuts(ShortcutManager& manager)
{
    manager.SetCategory(QStringLiteral("SRCompareWindow"));
    // The shortcut clicks the button instead of setting the state, so it takes the same path
    // through toggled as the mouse does. The test covers a manager that returns no shortcut.
    if (QShortcut* shortcut = manager.CreateShortcut(m_pTopControls, QStringLiteral("toggleZoom"), 0))
        connect(shortcut, &QShortcut::activated, m_pTopControls->ZoomButton(), &QPushButton::click);
}

void CSRCompareWindow::OnAccept()
{
    GUI::WriteConsoleLine(QStringLiteral("CSRCompareWindow::OnAccept()"));
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    GUI::WriteConsoleLine(QStringLiteral("CSRCompareWindow::OnDiscard()"));
    reject();
}

void CSRCompareWindow::OnUpdate(quint32 flags)
{
    // The image comes first, because its update decides the zoomed state that the buttons are then
    // set from.
    m_pImage->Update(flags);
    SynchroniseControls();
}

void CSRCompareWindow::SynchroniseControls()
{
    m_pTopControls->Synchronise(m_pImage->IsZoomed());
}

void CSRCompareWindow::showEvent(QShowEvent* event)
{
    // The size has to be settled before the image updates, as all its rectangles come from its
    // current width and height.
    adjustSize();
    // The full set of work for a newly opened comparison: both checkerboards, the layout around
    // the record's own centre, the main picture and the scaled radar. Later updates ask only for
    // the parts that changed and rely on these images.
    m_pImage->Update(CSuRe_TopControls::eLAYOUT | CSuRe_TopControls::eINITIAL_CENTRE |
                     CSuRe_TopControls::eBACKGROUND | CSuRe_TopControls::eMAIN | CSuRe_TopControls::eRADAR);
    SynchroniseControls();
    GUI::CDialog::showEvent(event);
}
