/*
 * Builds the stencil painter's window, connects its controls to the image view and the overview
 * beside it, and renders the corrected and the plain picture on request. The stencil records live
 * in the slots of CStencilLabel; the store methods here only pass calls on to it. A typical slot
 * changes a record or a view setting, sets m_bRecreateView when the picture is out of date, and
 * calls Refresh, which updates both labels and ends in UpdateControls. Pixels are computed later,
 * in CreatePixmap, so several changes in a row cost one rebuild. CreatePixmap works only between
 * the start and the end of Show, because the caller's image is borrowed for just that time.
 */
#include "tools/stencil/stencilpainter.h"

#include "engine/core/dispatcher.h"
#include "engine/core/math.h"
#include "engine/image/display.h"
#include "engine/stencil/stencil.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/cslider.h"
#include "gui/frames.h"
#include "gui/guiservices.h"
#include "gui/hdrslider.h"
#include "gui/opacitywidgets.h"
#include "services/progress.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/shortcutmanager.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMutexLocker>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
constexpr int kGroupWidth = 268;
// Names the progress step in OnRecalcAll; AddProgressStep and SetProgressFraction must be given
// the same number.
constexpr int kRecalcStep = 19;
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// The tags make Qt treat the tip as rich text, which it wraps over several lines; plain text would
// stay on one long line.
QString Tip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The fallback is an empty icon, so a name the theme lacks gives a button without a picture.
QIcon Icon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

// A template because some buttons are plain QPushButtons and others COpacityPushButtons, which
// UpdateControls can dim. Qt deletes the button together with its parent.
template <typename Button>
Button* MakeButton(QWidget* parent, const char* icon, int w, const QString& tip, bool checkable)
{
    auto* b = new Button(parent);
    b->setIcon(Icon(icon));
    b->setFixedSize(w, 34);
    b->setCheckable(checkable);
    b->setToolTip(Tip(tip));
    // The button shows only its icon; a screen reader says what its tip says.
    b->setAccessibleName(GUI::ToolTipAsName(tip));
    // Tab reaches it, a click leaves the keyboard with the picture.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Tries each class in turn, since the widgets share no base class with SetOpacity that is used
// here. A widget of another class is left as it is.
void SetOpacity(QWidget* w, float opacity)
{
    if (auto* g = dynamic_cast<GUI::COpacityGroupBox*>(w)) g->SetOpacity(opacity);
    if (auto* b = dynamic_cast<GUI::COpacityPushButton*>(w)) b->SetOpacity(opacity);
    if (auto* s = dynamic_cast<GUI::CSlider*>(w)) s->SetOpacity(opacity);
}
} // namespace

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    qRegisterMetaType<CStencilPainter::EQualities>("CStencilPainter::EQualities");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Stencil Painter"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
    {
        // The fixed size must be set before BuildWindow, which derives the overview's height from
        // it. A 1920 x 1080 screen gives a window of 1632 x 918.
        const QSize s = screen->size();
        setFixedSize(int(s.width() * 0.85), int(s.height() * 0.85));
    }
    BuildWindow();
    // Needs the widgets from BuildWindow, as it writes to the label, the buttons and the variation
    // slider.
    Reset();
}

CStencilPainter::~CStencilPainter()
{
    // Unregisters only itself: if another store has been set in the meantime, that one stays in
    // place.
    if (StencilStore() == this) SetStencilStore(nullptr);
}

// Creates the widgets from left to right and top to bottom and connects them at the very end.
// Setting start values and filling the quality list therefore runs none of this class's slots
// while members are still unset.
void CStencilPainter::BuildWindow()
{
    auto* main = new QHBoxLayout(this);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* left = new QVBoxLayout();
    m_pLabel = new CStencilLabel(this, this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    left->addWidget(m_pLabel);
    main->addLayout(left, 1);
    main->addSpacing(4);
    auto* column = new QVBoxLayout();
    main->addLayout(column);

    // General elements.
    auto* general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(kGroupWidth);
    auto* g = new QVBoxLayout(general);
    m_pOverview = new CStencilPainterRadarLabel(this, m_pLabel, general);
    // Gives the overview the proportions of the window: at 1632 x 918 the height is 248 * 918 /
    // 1632 = 139.5, rounded to 140. The fixed 160 avoids a division by zero, and the limit of 1
    // below keeps a very flat window from giving height 0.
    const int overviewHeight = width() > 0 ? int(std::lround(248.0 * height() / width())) : 160;
    m_pOverview->setFixedSize(248, std::max(1, overviewHeight));
    g->addWidget(m_pOverview);
    m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetTracking(true);
    m_pZoomSlider->setToolTip(Tip(tr("tooltip Stencil Window Zoom")));
    m_pZoomSlider->SetResetValueRel(0.0f);
    g->addWidget(m_pZoomSlider);
    g->addSpacing(20);
    auto* variationRow = new QHBoxLayout();
    m_pVariationButton = MakeButton<QPushButton>(general, "StencilShowVariation", 34,
                                                 tr("tooltip Stencil Window Show Variation"), true);
    m_pVariationSlider = new HDRSlider(general, tr("-"), tr("+"));
    m_pVariationSlider->setGradient(QLatin1String(kGroove));
    m_pVariationSlider->setFixedWidth(180);
    m_pVariationSlider->setDefaultValueRel(0.5f);
    m_pVariationSlider->setToolTip(Tip(tr("tooltip Stencil Window Variation Intensity")));
    // Its ends "-" and "+" do not say what it sets.
    m_pVariationSlider->setSpokenName(GUI::ToolTipAsName(tr("tooltip Stencil Window Variation Intensity")));
    variationRow->addWidget(m_pVariationButton);
    variationRow->addWidget(m_pVariationSlider);
    g->addLayout(variationRow);
    g->addSpacing(4);
    auto* toggles = new QHBoxLayout();
    m_pActiveButton = MakeButton<QPushButton>(general, "StencilActive", 76,
                                              tr("tooltip Stencil Window Stencil Active"), true);
    m_pSourcesButton = MakeButton<QPushButton>(general, "StencilShowSources", 76,
                                               tr("tooltip Stencil Window Show Sources"), true);
    toggles->addWidget(m_pActiveButton);
    toggles->addWidget(m_pSourcesButton);
    toggles->addStretch();
    g->addLayout(toggles);
    column->addWidget(general);

    // Quality.
    m_pParameterGroup = new GUI::COpacityGroupBox(this);
    m_pParameterGroup->setTitle(tr("Stencil Parameter"));
    m_pParameterGroup->setFixedWidth(kGroupWidth);
    auto* p = new QVBoxLayout(m_pParameterGroup);
    auto* quality = new GUI::CComboBox(m_pParameterGroup, false);
    quality->setToolTip(Tip(tr("tooltip Stencil Window Qualities")));
    quality->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    quality->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    quality->setMaxVisibleItems(5);
    GUI::NameComboBox(quality, tr("Qualität"));
    const QString names[] = {tr("StencilQualityFast"), tr("StencilQualityGood"),
                             tr("StencilQualityExcellent"), tr("StencilQualityWiderange"),
                             tr("StencilQualityUltrawiderange")};
    // The position in the list equals the EQualities value. OnQualitySelected and UpdateControls
    // convert between the two by a plain cast, so the names must stay in the order of the enum.
    for (int i = 0; i < 5; ++i)
        quality->addItem(names[i], QVariant::fromValue(EQualities(i)));
    m_pQualityList = quality;
    p->addWidget(quality);
    column->addWidget(m_pParameterGroup);

    // Stencil count: new, size of new ones, recalculate and delete all.
    m_pCountGroup = new GUI::COpacityGroupBox(this);
    // Never meant to be read: UpdateControls replaces it with the caption and the current count.
    m_pCountGroup->setTitle(QStringLiteral("Placeholder"));
    m_pCountGroup->setFixedWidth(kGroupWidth);
    auto* c = new QVBoxLayout(m_pCountGroup);
    auto* newRow = new QHBoxLayout();
    m_pNewButton = MakeButton<GUI::COpacityPushButton>(m_pCountGroup, "StencilNew", 34,
                                                       tr("tooltip Stencil Window New Stencil"), true);
    m_pNewSizeSlider = new GUI::CSlider(m_pCountGroup, tr("Größe"), tr("-"), tr("+"));
    m_pNewSizeSlider->SetTracking(true);
    m_pNewSizeSlider->SetGrooveGradient(QLatin1String(kGroove));
    m_pNewSizeSlider->setFixedWidth(180);
    // Reset values are slider positions from 0 to 1, not radii, hence the conversion.
    m_pNewSizeSlider->SetResetValueRel(PositionFromRadius(kDefaultRadius));
    m_pNewSizeSlider->setToolTip(Tip(tr("tooltip Stencil Window New Stencil Size")));
    // Both size sliders are captioned "Größe"; a screen reader tells them apart by their tips.
    m_pNewSizeSlider->Slider()->setAccessibleName(
        GUI::ToolTipAsName(tr("tooltip Stencil Window New Stencil Size")));
    newRow->addWidget(m_pNewButton);
    newRow->addWidget(m_pNewSizeSlider);
    c->addLayout(newRow);
    auto* allRow = new QHBoxLayout();
    m_pRecalcAllButton = MakeButton<GUI::COpacityPushButton>(m_pCountGroup, "StencilRecalcAll", 76,
                                                             tr("tooltip Stencil Window Recalc All"), false);
    m_pDeleteAllButton = MakeButton<GUI::COpacityPushButton>(m_pCountGroup, "StencilDeleteAll", 76,
                                                             tr("tooltip Stencil Window Delete All"), false);
    allRow->addWidget(m_pRecalcAllButton);
    allRow->addWidget(m_pDeleteAllButton);
    allRow->addStretch();
    c->addLayout(allRow);
    column->addWidget(m_pCountGroup);

    // The selected stencil.
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(kGroupWidth);
    auto* s = new QVBoxLayout(m_pSelectedGroup);
    m_pSizeSlider = new GUI::CSlider(m_pSelectedGroup, tr("Größe"), tr("-"), tr("+"));
    m_pSizeSlider->SetTracking(true);
    m_pSizeSlider->SetGrooveGradient(QLatin1String(kGroove));
    m_pSizeSlider->setFixedWidth(248);
    m_pSizeSlider->SetResetValueRel(PositionFromRadius(kDefaultRadius));
    m_pSizeSlider->setToolTip(Tip(tr("tooltip Stencil Window Stencil Size")));
    m_pSizeSlider->Slider()->setAccessibleName(GUI::ToolTipAsName(tr("tooltip Stencil Window Stencil Size")));
    s->addWidget(m_pSizeSlider);
    auto* selectedRow = new QHBoxLayout();
    m_pBestMatchButton = MakeButton<GUI::COpacityPushButton>(m_pSelectedGroup, "StencilBestMatch", 76,
                                                             tr("tooltip Stencil Window Best Match"), false);
    m_pDeleteButton = MakeButton<GUI::COpacityPushButton>(m_pSelectedGroup, "StencilDelete", 76,
                                                          tr("tooltip Stencil Window Delete"), false);
    selectedRow->addWidget(m_pBestMatchButton);
    selectedRow->addWidget(m_pDeleteButton);
    selectedRow->addStretch();
    s->addLayout(selectedRow);
    column->addWidget(m_pSelectedGroup);

    // The expanding spacer takes up the spare height and so keeps the finish button at the bottom
    // of the column.
    column->addSpacerItem(new QSpacerItem(248, 10, QSizePolicy::Fixed, QSizePolicy::Expanding));
    auto* bottom = new GUI::CGlobalSectionFrame(this);
    bottom->setFixedWidth(kGroupWidth);
    auto* b = new QVBoxLayout(bottom);
    m_pFinishButton = new QPushButton(tr("Beenden"), bottom);
    m_pFinishButton->setFixedSize(248, 34);
    m_pFinishButton->setToolTip(Tip(tr("tooltip Stencil Window Finish")));
    b->addWidget(m_pFinishButton);
    column->addWidget(bottom);

    // The overview talks to the image view directly; the window learns of the result through the
    // view's own signals, connected further down.
    connect(m_pOverview, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pLabel,
            &CStencilLabel::OnSetZoomCenter);
    connect(m_pOverview, &CStencilPainterRadarLabel::SigWheel, m_pLabel, &CStencilLabel::OnWheel);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this,
            &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_pActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    connect(quality, &QComboBox::currentIndexChanged, this, &CStencilPainter::OnQualitySelected);
    connect(m_pNewButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    // The selected stencil's slider has two stages: SigValueChanged only writes the new radius,
    // while SigControlFinished also runs the clamping, the search and the sorting in ApplySize.
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    connect(m_pLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil);
    connect(m_pLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap);
}

// Maps a slider position linearly to a radius: 0 gives 0.009, 0.5 gives 0.0295 and 1 gives 0.05. A
// position that is not finite counts as 0. The outer clamp catches float rounding at the ends, so
// the result stays within kMinRadius and kMaxRadius.
float CStencilPainter::RadiusFromPosition(float position)
{
    const float p = std::isfinite(position) ? std::clamp(position, 0.0f, 1.0f) : 0.0f;
    return std::clamp(0.041f * p + 0.009f, CStencilLabel::kMinRadius, CStencilLabel::kMaxRadius);
}

// The inverse of RadiusFromPosition: 0.0295 gives (0.0295 - 0.009) / 0.041 = 0.5. Radii outside
// the limits land on the nearer end, and one that is not finite is shown as the default radius.
// Change both formulas together, or the sliders will jump when UpdateControls writes the value
// back.
float CStencilPainter::PositionFromRadius(float radius)
{
    const float r = std::isfinite(radius)
                        ? std::clamp(radius, CStencilLabel::kMinRadius, CStencilLabel::kMaxRadius)
                        : kDefaultRadius;
    return std::clamp((r - 0.009f) / 0.041f, 0.0f, 1.0f);
}

// ---- store

int CStencilPainter::GetStencilCount() const
{
    return m_pLabel->GetStencilCount();
}

SStencil CStencilPainter::GetStencil(int index) const
{
    // A negative index is caught before the cast, which would turn -1 into a huge unsigned number;
    // the caller gets a default record.
    return index < 0 ? SStencil() : m_pLabel->GetStencil(unsigned(index));
}

void CStencilPainter::SetStencil(int index, const SStencil& stencil)
{
    if (index >= 0) m_pLabel->SetStencil(unsigned(index), stencil);
    // Only marks the pictures as out of date. Nothing is repainted here, so a caller can fill many
    // slots cheaply.
    m_bRecreateView = true;
}

const SStencilArrays& CStencilPainter::FillStencilArrays()
{
    return m_pLabel->FillStencilArrays();
}

// Empties the slots and returns the view settings to their start values, keeping each member and
// its button in step: stencils on, variation view and sources off.
void CStencilPainter::Reset()
{
    m_pLabel->ResetAllSlots();
    m_fVariationIntensity = 0.5f;
    m_Template = SStencil();
    m_bVariationView = false;
    m_bStencilsOn = true;
    m_bShowSources = false;
    for (auto [button, on] : {std::pair{m_pVariationButton, false}, std::pair{m_pActiveButton, true},
                              std::pair{m_pSourcesButton, false}})
    {
        // Without the blocker, toggled would run slots such as OnEnableStencils, and these call
        // Refresh in the middle of the reset.
        const QSignalBlocker block(button);
        button->setChecked(on);
    }
    m_pVariationSlider->blockSignals(true);
    m_pVariationSlider->setValueRel(0.5f);
    m_pVariationSlider->blockSignals(false);
    m_pLabel->Init();
    m_bRecreateView = true;
    m_bNewStencilMode = false;
    const QSignalBlocker block(m_pNewButton);
    m_pNewButton->setChecked(false);
}

// ---- running

bool CStencilPainter::Show(const std::uint16_t* image, int width, int height)
{
    // Refuses a missing or empty image before any member is touched, so a failed call leaves the
    // stencils and the window's state alone.
    if (!image || width <= 0 || height <= 0)
    {
        GUI::WriteConsoleLine(QStringLiteral("CStencilPainter::Show() -> Return value: false"));
        return false;
    }
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // Three 16-bit samples per pixel: an image of 6000 x 4000 needs 72 million samples, or 144 MB.
    // The factors are widened to size_t first, so that the product cannot overflow an int.
    m_WorkBuffer.assign(pixels * 3, 0);
    m_Display = QImage(width, height, QImage::Format_RGB32);
    // Null pixmaps make CreatePixmap build both pictures on its first call, whatever
    // m_bRecreateView says.
    m_Pixmaps[0] = m_Pixmaps[1] = QPixmap();
    // QImage is null when its memory could not be had; CreatePixmap then returns null instead of
    // writing to it.
    m_bPixmapsReady = !m_Display.isNull();
    m_pImage = image;
    m_iWidth = width;
    m_iHeight = height;
    // The slots may hold stencils set before this image was known, so they are brought into their
    // limits before the window opens.
    m_pLabel->ClampAll();
    // Every way of closing counts as success except eCONTROLLED_CLOSED.
    const bool result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    // The image belongs to the caller and is not looked at once the window is closed.
    m_WorkBuffer.clear();
    // clear() alone keeps the capacity; this asks for the memory to be given back while the window
    // is closed.
    m_WorkBuffer.shrink_to_fit();
    m_Display = QImage();
    m_Pixmaps[0] = m_Pixmaps[1] = QPixmap();
    m_bPixmapsReady = false;
    m_pImage = nullptr;
    m_iWidth = m_iHeight = 0;
    GUI::WriteConsoleLine(QStringLiteral("CStencilPainter::Show() -> Return value: %1")
                              .arg(result ? QStringLiteral("true") : QStringLiteral("false")));
    return result;
}

const QPixmap* CStencilPainter::CreatePixmap(int index)
{
    // Index 0 is the picture with stencils and variation view applied, index 1 the plain image.
    // The result points into m_Pixmaps: the caller must not delete it, and its content is replaced
    // by the next rebuild. It is null for another index or when no image is being shown.
    if (index < 0 || index > 1 || !m_bPixmapsReady || !m_pImage || m_iWidth <= 0 || m_iHeight <= 0)
        return nullptr;
    const std::size_t samples = std::size_t(m_iWidth) * std::size_t(m_iHeight) * 3;
    for (int i = 0; i < 2; ++i)
    {
        // A rebuild renews both pictures, whichever was asked for, because the flag is cleared
        // once for the two of them.
        if (!m_bRecreateView && !m_Pixmaps[i].isNull()) continue;
        // Each pass starts from a fresh copy. Otherwise the plain picture would inherit the
        // corrections that the first pass left in the buffer.
        std::memcpy(m_WorkBuffer.data(), m_pImage, samples * sizeof(std::uint16_t));
        if (i == 0)
        {
            // The engine mutex is held for both engine steps and released at the end of this
            // block, before the conversion to screen pixels.
            QMutexLocker lock(&MP_EngineMutex());
            if (m_bStencilsOn)
            {
                // The source stays the unchanged image: a stencil never copies a corrected pixel here.
                const SStencilArrays& a = m_pLabel->FillStencilArrays();
                MP_ApplyStencils(a.count, a.targetX, a.targetY, a.radius, a.sourceX, a.sourceY, m_iWidth,
                                 m_iHeight, m_WorkBuffer.data(), m_pImage);
            }
            // Runs after the stencils and in place, so the variation view shows the corrected
            // image rather than the original.
            if (m_bVariationView)
                MP_StencilVariationView(m_fVariationIntensity, m_iWidth, m_iHeight, m_WorkBuffer.data(),
                                        m_WorkBuffer.data());
        }
        // A row of 32-bit pixels has no padding in a QImage, so the whole picture can be filled as
        // one block. bits() first gives m_Display its own memory if a pixmap still shares it,
        // which keeps the picture finished before from being overwritten.
        MP_MT_RGB48ToARGB32(m_iWidth, m_iHeight, m_WorkBuffer.data(),
                            reinterpret_cast<std::uint32_t*>(m_Display.bits()));
        m_Pixmaps[i] = QPixmap::fromImage(m_Display);
    }
    m_bRecreateView = false;
    return &m_Pixmaps[index];
}

// ---- refresh and controls

void CStencilPainter::Refresh()
{
    // Brings the whole window up to date without recomputing pixels; callers that change the
    // picture must set m_bRecreateView themselves. UpdateControls comes last because it reads zoom
    // and editability from the label.
    m_pLabel->UpdateLayout();
    m_pLabel->ClampAll();
    m_pLabel->update();
    m_pOverview->UpdateLayout();
    m_pOverview->update();
    UpdateControls();
}

// Derives the state of the controls from the label and the members, so slots need not enable or
// disable anything themselves. It runs in every Refresh, and the sliders' slots call Refresh in
// turn: values written here must not set off those slots, or the calls would go round in a circle.
void CStencilPainter::UpdateControls()
{
    const bool editable = m_pLabel->IsEditable();
    const int count = GetStencilCount();
    const int selected = m_pLabel->GetSelectedIndex();
    const float opacity = editable ? 1.0f : 0.25f;
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pCountGroup, m_pParameterGroup, m_pSelectedGroup, m_pNewButton, m_pBestMatchButton,
             m_pDeleteButton, m_pRecalcAllButton, m_pDeleteAllButton, m_pNewSizeSlider, m_pSizeSlider})
        SetOpacity(w, opacity);

    // Everything starts disabled and the branches below only switch on. Zoomed out too far, all
    // five stay off; in new stencil mode the controls for the selected stencil stay off as well.
    bool newEnabled = false, newSizeEnabled = false, sizeEnabled = false, deleteEnabled = false,
         bestEnabled = false;
    if (editable)
    {
        // With 199 stencils one more fits; with 200 the slots are full.
        newEnabled = count < CStencilLabel::kSlots;
        if (m_bNewStencilMode)
        {
            newSizeEnabled = true;
        }
        else if (const SStencil* r = m_pLabel->Record(selected))
        {
            m_pSizeSlider->SetValueRel(PositionFromRadius(r->fRadius), true);
            sizeEnabled = deleteEnabled = true;
            // Offered only while the automatic search is off for this stencil; OnBestMatch
            // switches it on again.
            bestEnabled = !r->bFindBestMatch;
        }
    }
    m_pNewButton->setEnabled(newEnabled);
    m_pNewSizeSlider->SetEnabled(newSizeEnabled);
    m_pSizeSlider->SetEnabled(sizeEnabled);
    m_pDeleteButton->setEnabled(deleteEnabled);
    m_pBestMatchButton->setEnabled(bestEnabled);
    // These two depend on the count alone, so they also work at a zoom too small for editing.
    m_pRecalcAllButton->setEnabled(count > 0);
    m_pDeleteAllButton->setEnabled(count > 0);

    m_pZoomSlider->SetValueRel(m_pLabel->ZoomToPosition(m_pLabel->GetZoom()), true);
    m_pVariationSlider->setEnabled(m_bVariationView);
    m_pNewSizeSlider->SetValueRel(PositionFromRadius(m_Template.fRadius), true);
    // The cast holds because BuildWindow stores a CComboBox in this pointer.
    static_cast<GUI::CComboBox*>(m_pQualityList)->SetCurrentIndex(int(m_eQuality), true);
    m_pCountGroup->setTitle(tr("Korrektureinheiten") +
                            QStringLiteral("  ( %1/%2 )").arg(count).arg(CStencilLabel::kSlots));

    for (const SShortcut& s : m_vShortcuts)
    {
        // The levels build on each other: 0 is on at all times, 1 needs the mouse in the window,
        // and 2 needs an editable zoom as well.
        bool on = true;
        if (s.activeWhen >= 1) on = m_bMouseInWindow;
        if (s.activeWhen >= 2) on = on && editable;
        s.shortcut->setEnabled(on);
    }
}

// One action can have several shortcuts: "moveLeft" is registered once for each of the three
// kinds. An unknown action gives an empty list.
QList<QShortcut*> CStencilPainter::Shortcuts(const QString& action) const
{
    QList<QShortcut*> list;
    for (const SShortcut& s : m_vShortcuts)
        if (s.action == action) list.append(s.shortcut);
    return list;
}

// Call it once, after the window is built: entries are only ever appended to m_vShortcuts, and the
// slots use the label and the buttons.
void CStencilPainter::SetUpShortcuts(ShortcutManager& manager)
{
    manager.SetCategory(QStringLiteral("StencilPainter"));
    auto add = [&](const char* action, int kind, int activeWhen, auto&& slot)
    {
        QShortcut* shortcut = manager.CreateShortcut(this, QLatin1String(action), kind);
        // An action for which the manager gives no shortcut is left out and the others still work.
        if (!shortcut) return;
        shortcut->setContext(Qt::WindowShortcut);
        // Stays off until UpdateControls, called at the end, decides by activeWhen.
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, this, slot);
        m_vShortcuts.push_back({QLatin1String(action), shortcut, activeWhen});
    };
    add("zoomIn", 0, 0, [this] { m_pLabel->OnZoomIn(); });
    add("zoomOut", 0, 0, [this] { m_pLabel->OnZoomOut(); });
    // Going through click() keeps the button's checked state right and respects its enabled state:
    // a disabled button ignores the click, so "deleteSelected" does nothing without a selection.
    add("enableStencils", 0, 1, [this] { m_pActiveButton->click(); });
    add("newStencil", 0, 2, [this] { m_pNewButton->click(); });
    add("deleteSelected", 0, 2, [this] { m_pDeleteButton->click(); });
    add("sizePlus", 0, 2, [this] { OnSizePlus(); });
    add("sizeMinus", 0, 2, [this] { OnSizeMinus(); });
    add("selectPrevious", 0, 2, [this] { OnSelectOther(0); });
    add("selectNext", 0, 2, [this] { OnSelectOther(1); });
    const char* const moves[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i)
        {
            // Direction and kind are packed into one index for OnMoveStencil: "moveUp" of kind 1
            // gives 2 + 4 * 1 = 6, which is the move (0, -5).
            add(moves[i], k, 2, [this, i, k] { OnMoveStencil(i + 4 * k); });
            // The name is compared because add may have appended nothing, in which case the last
            // entry can belong to another action. Without auto-repeat a held key makes one move,
            // and so starts one search.
            if (!m_vShortcuts.empty() && m_vShortcuts.back().action == QLatin1String(moves[i]))
                m_vShortcuts.back().shortcut->setAutoRepeat(false);
        }
    m_bShortcutsReady = true;
    UpdateControls();
}

// ---- slots

void CStencilPainter::OnUpdate()
{
    Refresh();
}

void CStencilPainter::OnZoomUpdated()
{
    // Refresh then writes the zoom in force back to the slider, so a value the label has limited
    // shows there too.
    m_pLabel->SetZoom(m_pLabel->PositionToZoom(m_pZoomSlider->GetValueRel()));
    Refresh();
}

void CStencilPainter::OnEnableVariation(bool on)
{
    m_bVariationView = on;
    m_bRecreateView = true;
    Refresh();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pVariationSlider->valueRelClamped();
    m_bRecreateView = true;
    Refresh();
}

void CStencilPainter::OnEnableStencils(bool on)
{
    m_bStencilsOn = on;
    m_bRecreateView = true;
    Refresh();
}

void CStencilPainter::OnShowSources(bool on)
{
    m_bShowSources = on;
    m_bRecreateView = true;
    Refresh();
}

void CStencilPainter::OnRecalcAll()
{
    const int count = GetStencilCount();
    // Avoids opening the progress display for nothing and keeps the fraction below from dividing
    // by zero.
    if (count == 0) return;
    {
        // The inner block ends the life of this object before Refresh updates the window.
        HDRProgressThread run(1, 0);
        AddProgressStep(kRecalcStep, 0);
        SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double started = MP_GetTimerCount();
        int done = 0;
        for (int i = 0; i < CStencilLabel::kSlots; ++i)
        {
            if (!m_pLabel->Record(i)) continue;
            m_pLabel->FindBestMatch(unsigned(i));
            m_pLabel->UpdateOverlapping(unsigned(i));
            // Counts finished stencils, not slots: the third of four gives 0.75, and the last one
            // gives 1.
            SetProgressFraction(kRecalcStep, float(++done) / float(count));
        }
        std::printf("OnRecalcAll: %.0f ms\n", MP_GetElapsedMs(started));
        // Holds this thread for a quarter of a second while the progress object still exists, so
        // even a very short run stays visible.
        QThread::msleep(250);
    }
    Refresh();
}

void CStencilPainter::OnDeleteAll()
{
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"),
                            tr("Sollen alle Korrekturen wirklich gelöscht werden?"), tr("Ja"), tr("Nein")))
        return;
    m_pLabel->ResetAllSlots();
    m_bRecreateView = true;
    Refresh();
}

void CStencilPainter::OnNewStencil(bool on)
{
    // Only switching the mode on drops the selection, as UpdateControls serves either the new
    // stencil or the selected one.
    if (on) m_pLabel->ClearSelection();
    m_bNewStencilMode = on;
    Refresh();
}

// Lets the label switch the mode. The button follows with its signals blocked, since toggled would
// run OnNewStencil and clear the selection.
void CStencilPainter::OnSetNewStencil(bool on)
{
    m_bNewStencilMode = on;
    const QSignalBlocker block(m_pNewButton);
    m_pNewButton->setChecked(on);
}

void CStencilPainter::OnCreatePixmap()
{
    m_bRecreateView = true;
}

void CStencilPainter::OnNewSizeUpdated()
{
    m_Template.fRadius = RadiusFromPosition(m_pNewSizeSlider->GetValueRel());
    Refresh();
}

// Writes the slider's radius to the selected stencil. While the slider moves, only the radius
// changes, which keeps dragging quick; the costly steps wait until finished is true. Without a
// selection it only refreshes.
void CStencilPainter::ApplySize(bool finished)
{
    const int s = m_pLabel->GetSelectedIndex();
    if (SStencil* r = m_pLabel->Record(s))
    {
        r->fRadius = RadiusFromPosition(m_pSizeSlider->GetValueRel());
        // A new size turns the automatic search back on, even for a stencil where it had been
        // switched off.
        r->bFindBestMatch = true;
        if (finished)
        {
            // The order matters: the record is clamped first so that the search works with
            // permitted values, and sorting comes last because it can move the stencil to another
            // slot, after which s would name a different one.
            m_pLabel->ClampStencil(unsigned(s));
            m_pLabel->FindBestMatch(unsigned(s));
            m_pLabel->UpdateOverlapping(unsigned(s));
            m_pLabel->SortByRadius();
        }
        m_bRecreateView = true;
    }
    Refresh();
}

void CStencilPainter::OnSizeUpdated()
{
    ApplySize(false);
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ApplySize(true);
}

// The index must be that of a used slot. The source is settled first, and the overlap information
// is then brought up to date for the result.
void CStencilPainter::MatchAndUpdate(int index)
{
    m_pLabel->FindBestMatch(unsigned(index));
    m_pLabel->UpdateOverlapping(unsigned(index));
}

void CStencilPainter::OnBestMatch()
{
    const int s = m_pLabel->GetSelectedIndex();
    if (SStencil* r = m_pLabel->Record(s))
    {
        r->bFindBestMatch = true;
        MatchAndUpdate(s);
    }
    Refresh();
}

void CStencilPainter::OnToggleBestMatch()
{
    const int s = m_pLabel->GetSelectedIndex();
    if (SStencil* r = m_pLabel->Record(s))
    {
        r->bFindBestMatch = !r->bFindBestMatch;
        // Switching on searches at once; switching off starts nothing and only clears the flag.
        if (r->bFindBestMatch) MatchAndUpdate(s);
    }
    Refresh();
}

void CStencilPainter::OnDeleteSelected()
{
    // Checked before the question, so that nobody is asked to confirm deleting nothing.
    if (m_pLabel->GetSelectedIndex() < 0) return;
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"),
                            tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein")))
        return;
    m_pLabel->DeleteSelected();
    Refresh();
}

void CStencilPainter::OnSelectOther(int direction)
{
    // 0 selects the previous stencil, every other value the next.
    m_pLabel->SelectOther(direction != 0);
    Refresh();
}

void CStencilPainter::OnMoveStencil(int index)
{
    // Three rows of left, right, up and down with steps of 1, 5 and 10. The order must match the
    // names and the index formula in SetUpShortcuts.
    static const int kMoves[12][2] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    if (index < 0 || index >= 12) return;
    const int s = m_pLabel->GetSelectedIndex();
    if (s < 0) return;
    m_pLabel->MoveSelectedTarget(kMoves[index][0], kMoves[index][1]);
    MatchAndUpdate(s);
    m_bRecreateView = true;
    Refresh();
}

void CStencilPainter::OnSizePlus()
{
    // Both sliders are stepped without asking for the mode; UpdateControls leaves at most one of
    // them enabled.
    m_pNewSizeSlider->SingleStepPlus();
    m_pSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->SingleStepMinus();
    m_pSizeSlider->SingleStepMinus();
}

void CStencilPainter::OnQualitySelected(int index)
{
    std::printf("CStencilPainter::OnQualitySelected(): %d\n", index);
    // Existing stencils keep their sources; the quality counts from the next search on.
    if (index >= 0 && index < m_pQualityList->count()) m_eQuality = EQualities(index);
}

void CStencilPainter::OnFinish()
{
    accept();
}

// ---- events

void CStencilPainter::showEvent(QShowEvent* event)
{
    // Starts each showing with a fresh view and outside new stencil mode, but keeps the stencils.
    // The layout must come before InitialZoom, which depends on the size of the view.
    GUI::CDialog::showEvent(event);
    m_pLabel->Init();
    m_bRecreateView = true;
    OnSetNewStencil(false);
    m_pLabel->UpdateLayout();
    m_pLabel->SetZoom(m_pLabel->InitialZoom());
    // Read back from the label rather than taken from InitialZoom, so the slider's reset position
    // matches the zoom really set.
    m_pZoomSlider->SetResetValueRel(m_pLabel->ZoomToPosition(m_pLabel->GetZoom()));
    Refresh();
    setFocus();
}

void CStencilPainter::enterEvent(QEnterEvent* event)
{
    // Set before Refresh, because UpdateControls reads it to enable the shortcuts that need the
    // mouse in the window.
    m_bMouseInWindow = true;
    GUI::CDialog::enterEvent(event);
    Refresh();
}

void CStencilPainter::leaveEvent(QEvent* event)
{
    GUI::CDialog::leaveEvent(event);
    // A leave event can also come while the cursor is still over the window, for instance when a
    // popup opens. Comparing positions keeps the shortcuts on then; both values are screen
    // coordinates, as the dialog is a top-level window.
    if (!geometry().contains(QCursor::pos()))
    {
        m_bMouseInWindow = false;
        Refresh();
    }
}
