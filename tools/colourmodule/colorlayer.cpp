/*
 * Builds the header, tool row and parameter area of one colour layer and connects them to the
 * layer's data. Data flows in a circle: a handler writes one change to m_Data or to a state flag
 * and emits SigUpdate, and Refresh writes the whole state back into the widgets. Rules that span
 * several layers, such as one open layer, one running pick and the clipboard, go through m_pList,
 * which may be null. CColorBaseControls groups the three sliders that the source and destination
 * colours both use.
 */
#include "tools/colourmodule/colorlayer.h"

#include "gui/checkbox.h"
#include "gui/colorelement.h"
#include "gui/cslider.h"
#include "gui/dialog.h"
#include "gui/styletokens.h"
#include "helper/helpers.h"
#include "tools/colourmodule/colorcontrols.h"
#include "tools/colourmodule/colorimage.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace ColorModule
{
namespace
{
constexpr float kHueUnit = 1.0027856f; // 360 / 359: the hue slider's 0..359 degrees stand for 0..1
constexpr int kAreaWidth = 348;
constexpr int kSliderWidth = 322;

const char* const kHueGroove = "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                               "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000";
const char* const kSatGroove =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, "
    "stop:0.375 #7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, "
    "stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef";
const char* const kValGroove = "stop:0 #0f0f0f, stop:1 #efefef";
const char* const kSoftGroove = "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, "
                                "stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, "
                                "stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";
const char* const kSatContrastGroove =
    "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, "
    "stop:0.500 #7fbf7f, stop:0.675 #7f7fcf, stop:0.750 #df7f7f, "
    "stop:0.875 #7fef7f, stop:1.000 #7f7fff";
const char* const kValContrastGroove =
    "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, "
    "stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, "
    "stop:0.801 #afafaf, stop:1.0 #afafaf";

float Clamp01(float x)
{
    return ClampToRange(x, 0.0f, 1.0f);
}

GUI::CSlider* MakeSlider(QWidget* parent, const QString& title, const QString& minText,
                         const QString& maxText, const QString& unit, int minimum, int maximum,
                         const char* groove, const QString& tooltip)
{
    // The range is given in whole units of the label, such as degrees or percent; callers that
    // need 0..1 convert or use the relative value.
    auto* s = new GUI::CSlider(parent, title, minText, maxText, unit, minimum, maximum, 40);
    s->setFixedWidth(kSliderWidth);
    s->SetGrooveGradient(QString::fromLatin1(groove));
    s->setToolTip(FrameTooltip(tooltip));
    return s;
}

QString SwatchTooltip(const QString& text, const QColor& c, bool destination)
{
    // Each arg call fills the lowest marker left, so the text needs %1, %2 and %3 for red, green
    // and blue, in translations too.
    QString inner = text.arg(c.red()).arg(c.green()).arg(c.blue());
    if (destination) inner += QStringLiteral("</p></H4><p></p>");
    return FrameTooltip(QStringLiteral("<p style='white-space:pre'>") + inner);
}
} // namespace

QString FrameTooltip(const QString& text)
{
    // Closes the paragraph it opens, so the text passed in may only contain markup that fits
    // inside one.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// ---- CColorBaseControls ----

CColorBaseControls::CColorBaseControls(int kind, QWidget* parent) : QWidget(parent), m_iKind(kind)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetNoConstraint);
    // Drops the side margins so that the sliders use their full fixed width, and keeps the
    // layout's own top and bottom.
    box->setContentsMargins(0, box->contentsMargins().top(), 0, box->contentsMargins().bottom());
    const bool src = kind == 0;
    // Source saturation and value stop at 10 percent, while the destination may go down to 0. For
    // saturation this matches the 0.1 at the wheel's inner ring.
    const int low = src ? 10 : 0;
    m_pHue = MakeSlider(this, src ? tr("Quell Farbton") : tr("Ziel Farbton"), QString(), QString(),
                        QStringLiteral("°"), 0, 359, kHueGroove,
                        src ? tr("tooltip Color Adjust Window Quell Farbton")
                            : tr("tooltip Color Adjust Window Ziel Farbton"));
    m_pSat = MakeSlider(this, src ? tr("Quell Sättigung") : tr("Ziel Sättigung"), QString(), QString(),
                        QStringLiteral("%"), low, 100, kSatGroove,
                        src ? tr("tooltip Color Adjust Window Quell Sättigung")
                            : tr("tooltip Color Adjust Window Ziel Sättigung"));
    m_pVal = MakeSlider(this, src ? tr("Quell Belichtung") : tr("Ziel Belichtung"), QString(), QString(),
                        QStringLiteral("%"), low, 100, kValGroove,
                        src ? tr("tooltip Color Adjust Window Quell Belichtung")
                            : tr("tooltip Color Adjust Window Ziel Belichtung"));
    for (GUI::CSlider* s : {m_pHue, m_pSat, m_pVal})
        box->addWidget(s);
    // Set before the connections below, so these first values cannot reach the handlers as if the
    // user had moved a slider.
    SetValues(0.0f, 1.0f, 1.0f); // red
    connect(m_pHue, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
    connect(m_pSat, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
    connect(m_pVal, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

CColorBaseControls::~CColorBaseControls() = default;

float CColorBaseControls::GetHue() const
{
    // The slider's top is 359 degrees, not a full turn, so the relative value is scaled down: 180
    // degrees is 0.5014 of the range and gives hue 0.5, and 359 gives 0.9972.
    return m_pHue->GetValueRel() / kHueUnit;
}

float CColorBaseControls::GetSat() const
{
    return static_cast<float>(m_pSat->GetValue()) / 100.0f;
}

float CColorBaseControls::GetVal() const
{
    return static_cast<float>(m_pVal->GetValue()) / 100.0f;
}

void CColorBaseControls::SetValues(float hue, float sat, float val)
{
    // Exact inverse of GetHue, so a hue written here reads back the same up to the slider's step.
    m_pHue->SetValueRel(hue * kHueUnit, true);
    // Rounds to whole percent: 0.456 is shown as 46 and would read back as 0.46. The layer
    // therefore keeps the precise value in m_Data and reads a slider only when that slider was
    // moved.
    m_pSat->SetValue(RoundToInt(100.0f * sat), true);
    m_pVal->SetValue(RoundToInt(100.0f * val), true);
}

void CColorBaseControls::SetResetValues(float hue, float sat, float val)
{
    // Uses the same scaling as SetValues; with another one a reset would land beside the stored
    // colour.
    m_pHue->SetResetValueRel(hue * kHueUnit);
    m_pSat->SetResetValue(RoundToInt(100.0f * sat));
    m_pVal->SetResetValue(RoundToInt(100.0f * val));
}

void CColorBaseControls::OnHue()
{
    // Carries no value; the receiver reads it through GetHue, and likewise for the two signals
    // below.
    emit SigHueFinished();
}

void CColorBaseControls::OnSat()
{
    emit SigSatFinished();
}

void CColorBaseControls::OnVal()
{
    emit SigValFinished();
}

// ---- CHeadlineButton ----

CHeadlineButton::CHeadlineButton(const QString& text, QWidget* parent) : GUI::CPushButton(text, parent, false)
{
    setFlat(true);
    // The ignored width lets the button fill the area and keeps a long translated text from
    // widening it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

CHeadlineButton::~CHeadlineButton() = default;

void CHeadlineButton::showEvent(QShowEvent* event)
{
    // Resolved at each show rather than in the constructor, so the button takes the style tokens
    // as they are at that moment.
    setStyleSheet(GUI::ReplaceStyleTokens(
        QStringLiteral("QPushButton:disabled { background-color: #STYLE_BACKGROUND+3; border: none; } "
                       "QPushButton:enabled { background-color: #STYLE_BACKGROUND+4; border: none; } "
                       "QPushButton:hover { background-color: #STYLE_BACKGROUND+5; border: none; } ")));
    GUI::CPushButton::showEvent(event);
}

// ---- CNestedAreaBaseWidget ----

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* parent) : QWidget(parent)
{
    // Has to match the selector in showEvent, which limits the background to this widget and keeps
    // it off its children.
    setObjectName(QStringLiteral("AreaBaseWidget"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* event)
{
    setStyleSheet(
        GUI::ReplaceStyleTokens(QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }")));
    QWidget::showEvent(event);
}

// ---- CColorLayer ----

GUI::CPushButton* CColorLayer::Button(QWidget* parent, const char* name, const QString& icon, int size,
                                      bool checkable, const QString& tooltip)
{
    auto* b = new GUI::CPushButton(parent, false);
    // This name is the key under which AddressButton finds the button, so renaming one breaks that
    // lookup without a compiler error.
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(size, size);
    b->setCheckable(checkable);
    b->setIcon(QIcon::fromTheme(icon));
    b->setToolTip(FrameTooltip(tooltip));
    return b;
}

GUI::CPushButton* CColorLayer::AddressButton(const char* name) const
{
    // Searches only below this layer, so equal names in other layers do not clash. An unknown name
    // gives null.
    return findChild<GUI::CPushButton*>(QString::fromLatin1(name));
}

CColorLayer::CColorLayer(CColorControls* list, QWidget* parent) : QWidget(parent), m_pList(list)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header.
    auto* header = new CNestedAreaBaseWidget(this);
    header->setFixedWidth(kAreaWidth);
    auto* row = new QHBoxLayout(header);
    row->setSpacing(0);
    m_pOpen = Button(header, "open", QStringLiteral("CM_OpenLayer"), 26, true,
                     tr("tooltip Color Adjust Window Open Layer"));
    row->addWidget(m_pOpen);
    row->addSpacing(10);
    m_pTitle = new QLabel(header);
    QFont titleFont(QStringLiteral("Arial"), 10);
    m_pTitle->setFont(titleFont);
    // A fixed width, wide enough for three digits, keeps the controls to its right in line between
    // layers.
    m_pTitle->setFixedWidth(QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("100.")));
    row->addWidget(m_pTitle);
    row->addSpacing(10);
    m_pActive = new GUI::CCheckBox(header);
    m_pActive->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Layer Active")));
    row->addWidget(m_pActive);
    row->addStretch();
    // Checkable, so the button itself shows that a pick is running; Refresh sets the check from
    // m_bPickSrc when a pick ends by other means.
    m_pPickSrc = Button(header, "pickSource", QStringLiteral("CM_PickFromImage"), 26, true,
                        tr("tooltip Color Adjust Window Pick Source Color"));
    row->addWidget(m_pPickSrc);
    row->addSpacing(2);
    m_pSrcSwatch = new GUI::CColorElement(2, QSize(39, 26), header);
    row->addWidget(m_pSrcSwatch);
    row->addSpacing(2);
    auto* arrow = new QLabel(header);
    arrow->setFixedSize(16, 16);
    arrow->setPixmap(QIcon::fromTheme(QStringLiteral("CM_Arrow")).pixmap(16, 16));
    row->addWidget(arrow);
    row->addSpacing(2);
    m_pDstSwatch = new GUI::CColorElement(2, QSize(39, 26), header);
    row->addWidget(m_pDstSwatch);
    row->addSpacing(2);
    m_pPickDst = Button(header, "pickDestination", QStringLiteral("CM_PickColor"), 26, true,
                        tr("tooltip Color Adjust Window Pick Destination Color"));
    row->addWidget(m_pPickDst);
    row->addStretch();
    m_pRemove = Button(header, "remove", QStringLiteral("CM_DeleteLayer"), 26, false,
                       tr("tooltip Color Adjust Window Remove Layer"));
    row->addWidget(m_pRemove);
    row->addSpacing(8);
    auto* moves = new QVBoxLayout;
    moves->setSpacing(0);
    m_pMoveUp = Button(header, "moveUp", QStringLiteral("CM_LayerMoveUp"), 14, false,
                       tr("tooltip Color Adjust Window Move Layer Up"));
    m_pMoveDown = Button(header, "moveDown", QStringLiteral("CM_LayerMoveDown"), 14, false,
                         tr("tooltip Color Adjust Window Move Layer Down"));
    moves->addWidget(m_pMoveUp, 0, Qt::AlignTop);
    moves->addWidget(m_pMoveDown, 0, Qt::AlignBottom);
    row->addLayout(moves);
    column->addWidget(header);

    // Tool row.
    m_pTools = new CNestedAreaBaseWidget(this);
    m_pTools->setFixedWidth(kAreaWidth);
    auto* tools = new QHBoxLayout(m_pTools);
    m_pInvert = Button(m_pTools, "invert", QStringLiteral("CM_Invert"), 34, true,
                       tr("tooltip Color Adjust Window Invert Source Color"));
    m_pCopy = Button(m_pTools, "copy", QStringLiteral("CM_Copy"), 34, false,
                     tr("tooltip Color Adjust Window Copy Layer Data"));
    m_pPaste = Button(m_pTools, "paste", QStringLiteral("CM_Paste"), 34, false,
                      tr("tooltip Color Adjust Window Paste Layer Data"));
    m_pShowMask = Button(m_pTools, "showMask", QStringLiteral("CM_ShowMask_disabled"), 34, true,
                         tr("tooltip Color Adjust Window Show Modified Mask"));
    m_pSaveMask = Button(m_pTools, "saveMask", QStringLiteral("CM_SaveMask"), 34, false,
                         tr("tooltip Color Adjust Window Save Modified Mask"));
    for (QWidget* w : {m_pInvert, m_pCopy, m_pPaste, m_pShowMask, m_pSaveMask})
        tools->addWidget(w);
    tools->addStretch();
    column->addWidget(m_pTools);

    // Parameters area.
    m_pParams = new CNestedAreaBaseWidget(this);
    m_pParams->setFixedWidth(kAreaWidth);
    auto* params = new QVBoxLayout(m_pParams);
    params->addSpacing(10);
    auto* headline = new QLabel(tr("Parameterbereich"), m_pParams);
    headline->setFont(QFont(QStringLiteral("Arial")));
    headline->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Parameters Area")));
    params->addWidget(headline);
    params->addSpacing(2);
    // Gets the layer as well as its parent, because the wheel reads and edits this layer's m_Data
    // directly.
    m_pWheel = new CColorImage(this, m_pParams);
    params->addWidget(m_pWheel);
    params->addSpacing(10);
    m_pSrcHeadline = new CHeadlineButton(tr("Quell Parameter"), m_pParams);
    m_pSrcHeadline->setToolTip(FrameTooltip(tr("tooltip Color Adjust Window Show Source Base Parameters")));
    params->addWidget(m_pSrcHeadline);
    m_pSrcControls = new CColorBaseControls(0, m_pParams);
    params->addWidget(m_pSrcControls);
    params->addSpacing(10);
    m_pSoftness = MakeSlider(m_pParams, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), QStringLiteral("%"),
                             0, 100, kSoftGroove, tr("tooltip Color Adjust Window Source Softness"));
    params->addWidget(m_pSoftness);
    params->addSpacing(15);
    m_pDstHeadline = new CHeadlineButton(tr("Ziel Parameter"), m_pParams);
    m_pDstHeadline->setIcon(QIcon::fromTheme(QStringLiteral("CM_DestParamCopy")));
    m_pDstHeadline->setToolTip(
        FrameTooltip(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    params->addWidget(m_pDstHeadline);
    m_pDstControls = new CColorBaseControls(1, m_pParams);
    params->addWidget(m_pDstControls);
    params->addSpacing(15);
    // The contrasts run to both sides of zero but are kept in m_Data as the slider's relative
    // value, as softness is.
    m_pSatContrast = MakeSlider(m_pParams, tr("Ziel Sättigungs Kontrast"), QString(), QString(),
                                QStringLiteral("%"), -100, 100, kSatContrastGroove,
                                tr("tooltip Color Adjust Window Destination Saturation Contrast"));
    m_pValContrast = MakeSlider(m_pParams, tr("Ziel Belichtungs Kontrast"), QString(), QString(),
                                QStringLiteral("%"), -100, 100, kValContrastGroove,
                                tr("tooltip Color Adjust Window Destination Value Contrast"));
    params->addWidget(m_pSatContrast);
    params->addWidget(m_pValContrast);
    params->addSpacing(10);
    m_pReset = Button(m_pParams, "reset", QStringLiteral("CM_Reset"), 34, false,
                      tr("tooltip Color Adjust Window Reset Color Settings"));
    params->addWidget(m_pReset);
    column->addWidget(m_pParams);

    // The open button and the active box use toggled, which setChecked also emits, so Refresh
    // blocks their signals. The other buttons use clicked or pressed, which only a user action or
    // a click call emits.
    connect(m_pOpen, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    connect(m_pActive, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    connect(m_pPickSrc, &QPushButton::clicked, this, &CColorLayer::OnPickSrcColor);
    connect(m_pPickDst, &QPushButton::clicked, this, &CColorLayer::OnPickDstColor);
    connect(m_pRemove, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    connect(m_pMoveUp, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDown, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
    connect(m_pInvert, &QPushButton::clicked, this, &CColorLayer::OnInvert);
    connect(m_pCopy, &QPushButton::clicked, this, &CColorLayer::OnCopy);
    connect(m_pPaste, &QPushButton::clicked, this, &CColorLayer::OnPaste);
    connect(m_pShowMask, &QPushButton::clicked, this, &CColorLayer::OnShowModifiedMask);
    connect(m_pSaveMask, &QPushButton::clicked, this, &CColorLayer::OnSaveModifiedMask);
    // The wheel reports through the same signal path as the sliders; OnUpdate passes its flags on
    // unchanged.
    connect(m_pWheel, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    connect(m_pSoftness, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    connect(m_pSatContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    connect(m_pValContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    connect(m_pReset, &QPushButton::clicked, this, &CColorLayer::OnReset);

    m_Data = SColorLayerData();
    m_bOpen = m_bPickSrc = m_bPickDst = false;
    m_pSrcSwatch->SetColor(Qt::black);
    m_pDstSwatch->SetColor(Qt::black);
    // Comes last because Refresh touches nearly every widget created above.
    Refresh();
}

CColorLayer::~CColorLayer() = default;

void CColorLayer::SetOpenFlag(bool open)
{
    // Sets the state without closing other layers and without SigUpdate, unlike OnOpen; a caller
    // has to see to both itself.
    m_bOpen = open;
    Refresh();
    // Needed after Refresh, which has just shown or hidden the tool row and the parameters.
    adjustSize();
}

void CColorLayer::OnOpen(bool open)
{
    if (open == m_bOpen) return;
    // Runs while m_bOpen is still false, and the flag is set afterwards, so closing the list's
    // layers cannot undo the opening of this one.
    if (open && m_pList) m_pList->CloseAllLayers();
    m_bOpen = open;
    Refresh();
    adjustSize();
    // An opened layer whose mask is switched on adds 64 to the 51, giving 115, the same bit
    // OnShowModifiedMask sends when the mask is switched on.
    emit SigUpdate(open ? (m_Data.showMask ? 51u | 64u : 51u) : 35u);
}

void CColorLayer::OnPickSrcColor(bool on)
{
    // Ends repeated calls early, so the pick control is not switched again for a state that
    // already holds.
    if (on == m_bPickSrc) return;
    // The order matters: EndPicks switches the pick control off, so older picks have to end before
    // it is switched on below. This layer's own flag is still false here and is not affected.
    if (on && m_pList) m_pList->EndAllPicks();
    if (m_pList) m_pList->SetPickControlEnabled(on);
    m_bPickSrc = on;
    emit SigUpdate(99);
}

void CColorLayer::OnPickDstColor(bool on)
{
    if (on == m_bPickDst) return;
    // Same order as for the source colour. It also ends a source pick of this very layer, so the
    // two do not run together.
    if (on && m_pList) m_pList->EndAllPicks();
    if (m_pList) m_pList->SetPickControlEnabled(on);
    m_bPickDst = on;
    emit SigUpdate(99);
}

void CColorLayer::StartSourcePick()
{
    if (m_pList)
    {
        // Unlike OnPickSrcColor there is no test for a running pick: one that is already active is
        // ended and started afresh.
        m_pList->EndAllPicks();
        m_pList->SetPickControlEnabled(true);
    }
    m_bPickSrc = true;
    emit SigUpdate(99);
}

void CColorLayer::EndPicks()
{
    if (m_bPickSrc)
    {
        if (m_pList) m_pList->SetPickControlEnabled(false);
        // Cleared before the signal, so a receiver that asks for the state already sees the pick
        // as ended. With neither flag set, the method does nothing and sends nothing.
        m_bPickSrc = false;
        emit SigUpdate(99);
    }
    if (m_bPickDst)
    {
        if (m_pList) m_pList->SetPickControlEnabled(false);
        m_bPickDst = false;
        emit SigUpdate(99);
    }
}

void CColorLayer::OnInvert(bool on)
{
    m_Data.invert = on;
    emit SigUpdate(115);
}

void CColorLayer::OnMoveUp()
{
    // The index counts from 0, while the title shows it plus 1. The list does the move, because
    // the order of the layers belongs to it.
    emit SigMoveUp(m_iIndex);
}

void CColorLayer::OnMoveDown()
{
    emit SigMoveDown(m_iIndex);
}

void CColorLayer::OnCopy()
{
    if (m_pList) m_pList->SetClipboard(m_Data);
    // The data of this layer is unchanged, but the paste buttons depend on the clipboard and are
    // set in Refresh.
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    // Checked before the question, so the user is not asked to confirm a paste that has nothing to
    // insert.
    if (!m_pList || !m_pList->ClipboardFilled()) return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"),
                            tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"),
                            tr("Ja"), tr("Nein")))
        return;
    // Replaces the whole record, so the active, invert and mask flags and the folded state of the
    // source sliders are overwritten along with the colours.
    m_Data = m_pList->ClipboardData();
    // The grey picture of an inactive layer was drawn from the old values and would otherwise stay
    // on screen.
    m_pWheel->MarkGreyStale();
    emit SigUpdate(115);
}

void CColorLayer::OnShowModifiedMask(bool on)
{
    // Kept in the data rather than only on the button, so that OnOpen can bring the mask back when
    // the layer is opened again.
    m_Data.showMask = on;
    emit SigUpdate(on ? 64 : 4);
}

void CColorLayer::OnSaveModifiedMask()
{
    emit SigSaveModifiedMask();
}

void CColorLayer::OnReset()
{
    // Declining leaves the data untouched and sends no update.
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein")))
        return;
    m_Data.ResetSettings();
    emit SigUpdate(115);
}

void CColorLayer::OnRemove()
{
    emit SigRemoveLayer(m_iIndex);
}

void CColorLayer::OnLayerActive(bool on)
{
    // Refresh sets the box from the same flag, so an equal value means there is nothing to do.
    if (on == m_Data.active) return;
    m_Data.active = on;
    // A layer that is switched off gives up its source pick and hands back the pick control with
    // it.
    if (!on && m_bPickSrc)
    {
        if (m_pList) m_pList->SetPickControlEnabled(false);
        m_bPickSrc = false;
    }
    emit SigUpdate(99);
}

void CColorLayer::OnUpdate(unsigned int flags)
{
    // Makes the layer the single sender, so a receiver connects to the layer and not to its wheel.
    emit SigUpdate(flags);
}

void CColorLayer::OnSrcHeadline()
{
    m_Data.srcValuesShown = !m_Data.srcValuesShown;
    // Called directly because the height changes here; adjustSize needs the sliders to be shown or
    // hidden already.
    Refresh();
    adjustSize();
    emit SigUpdate(0);
}

void CColorLayer::OnSrcHue()
{
    const auto w = m_Data.HalfWidths();
    // Reads only the moved slider. Saturation and value come from m_Data, since the sliders hold
    // them rounded to whole percent, and the half widths go back in unchanged so that the range
    // moves along with its centre.
    m_Data.SetSource(m_pSrcControls->GetHue(), m_Data.srcSat, m_Data.srcVal, w.hueDown, w.hueUp, w.satDown,
                     w.satUp);
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSat()
{
    // The centre keeps half the range's width from both ends, so the range never shrinks.
    const float w = Clamp01(m_Data.satTo - m_Data.satFrom) * 0.5f;
    // With a range from 0.3 to 0.7, w is 0.2 and the centre may lie between 0.3 and 0.8; a slider
    // at 95 percent gives 0.8 and the range 0.6 to 1.0.
    const float saturation = ClampToRange(m_pSrcControls->GetSat(), w + 0.1f, 1.0f - w);
    const auto h = m_Data.HalfWidths();
    // Passes w on both sides, so the saturation range ends up symmetrical about its centre, while
    // the hue keeps its own two half widths.
    m_Data.SetSource(m_Data.srcHue, saturation, m_Data.srcVal, h.hueDown, h.hueUp, w, w);
    emit SigUpdate(115);
}

void CColorLayer::OnSrcVal()
{
    const auto w = m_Data.HalfWidths();
    // Value has no range of its own here, so hue, saturation and their half widths are handed back
    // as they are.
    m_Data.SetSource(m_Data.srcHue, m_Data.srcSat, m_pSrcControls->GetVal(), w.hueDown, w.hueUp, w.satDown,
                     w.satUp);
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSoftness()
{
    m_Data.softness = Clamp01(m_pSoftness->GetValueRel());
    emit SigUpdate(115);
}

void CColorLayer::OnDstHeadline()
{
    if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"),
                            tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"), tr("Ja"),
                            tr("Nein")))
        return;
    // The order decides which destination colour SetDstResetValues meets: on the first copy it is
    // the one just copied, on later copies the one that stood there before.
    if (m_Data.dstNeverSet)
    {
        m_Data.CopySourceToDestination();
        m_Data.SetDstResetValues();
        m_Data.dstNeverSet = false;
    }
    else
    {
        m_Data.SetDstResetValues();
        m_Data.CopySourceToDestination();
    }
    emit SigUpdate(35);
}

void CColorLayer::OnDstHue()
{
    // The destination is a single colour without a range, so it is stored directly and no half
    // widths are involved.
    m_Data.dstHue = Clamp01(m_pDstControls->GetHue());
    emit SigUpdate(99);
}

void CColorLayer::OnDstSat()
{
    m_Data.dstSat = Clamp01(m_pDstControls->GetSat());
    emit SigUpdate(99);
}

void CColorLayer::OnDstVal()
{
    m_Data.dstVal = Clamp01(m_pDstControls->GetVal());
    emit SigUpdate(99);
}

void CColorLayer::OnDstSatContrast()
{
    // Stores the relative slider position, not the percentage shown; Refresh hands the same number
    // back through SetValueRel.
    m_Data.dstSatContrast = Clamp01(m_pSatContrast->GetValueRel());
    emit SigUpdate(99);
}

void CColorLayer::OnDstValContrast()
{
    m_Data.dstValContrast = Clamp01(m_pValContrast->GetValueRel());
    emit SigUpdate(99);
}

void CColorLayer::Refresh()
{
    const SColorLayerData& d = m_Data;
    // Without a list the count is 0, so the move-down button stays disabled.
    const int count = m_pList ? m_pList->LayerCount() : 0;
    // Keeps the setChecked calls below from running OnOpen and OnLayerActive, which would send
    // updates out of a mere redraw. The blockers last until the method ends.
    const QSignalBlocker blockOpen(m_pOpen), blockActive(m_pActive);
    m_pOpen->setChecked(m_bOpen);
    m_pOpen->setIcon(
        QIcon::fromTheme(m_bOpen ? QStringLiteral("CM_CloseLayer") : QStringLiteral("CM_OpenLayer")));
    m_pTitle->setText(QStringLiteral("%1.").arg(m_iIndex + 1));
    m_pActive->setChecked(d.active);
    m_pPickSrc->setChecked(m_bPickSrc);
    // The swatches and their tooltips both use these converted colours, so the red, green and blue
    // figures match what is shown.
    const QColor src = HSVToColour(d.srcHue, d.srcSat, d.srcVal),
                 dst = HSVToColour(d.dstHue, d.dstSat, d.dstVal);
    m_pSrcSwatch->setEnabled(d.active);
    m_pDstSwatch->setEnabled(d.active);
    m_pSrcSwatch->SetColor(src);
    m_pDstSwatch->SetColor(dst);
    m_pSrcSwatch->setToolTip(
        SwatchTooltip(tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"), src, false));
    m_pDstSwatch->setToolTip(
        SwatchTooltip(tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"), dst, true));
    m_pPickDst->setEnabled(d.active);
    m_pPickDst->setChecked(m_bPickDst);
    m_pMoveUp->setEnabled(m_iIndex > 0);
    // With three layers, index 2 is the last: 2 < 2 is false and the button is off.
    m_pMoveDown->setEnabled(m_iIndex < count - 1);
    m_pTools->setVisible(m_bOpen);
    m_pParams->setVisible(m_bOpen);
    // Disables the wheel along with the sliders, and a disabled wheel paints itself from the grey
    // picture.
    m_pParams->setEnabled(d.active);
    m_pInvert->setChecked(d.invert);
    m_pInvert->setEnabled(d.active);
    // Does not depend on the active flag, so data can be pasted into a layer that is switched off.
    m_pPaste->setEnabled(m_pList && m_pList->ClipboardFilled());
    m_pShowMask->setEnabled(d.active);
    m_pShowMask->setChecked(d.showMask);
    m_pShowMask->setIcon(QIcon::fromTheme(d.showMask ? QStringLiteral("CM_ShowMask")
                                                     : QStringLiteral("CM_ShowMask_disabled")));
    m_pSaveMask->setEnabled(d.active);
    m_pSrcControls->setVisible(d.srcValuesShown);
    m_pSrcHeadline->setIcon(QIcon::fromTheme(d.srcValuesShown ? QStringLiteral("CM_SourceShowValues_on")
                                                              : QStringLiteral("CM_SourceShowValues_off")));
    m_pSrcControls->SetValues(d.srcHue, d.srcSat, d.srcVal);
    m_pSrcControls->SetResetValues(d.srcHueReset, d.srcSatReset, d.srcValReset);
    m_pDstControls->SetValues(d.dstHue, d.dstSat, d.dstVal);
    m_pDstControls->SetResetValues(d.dstHueReset, d.dstSatReset, d.dstValReset);
    m_pSoftness->SetValueRel(d.softness, true);
    m_pSatContrast->SetValueRel(d.dstSatContrast, true);
    m_pValContrast->SetValueRel(d.dstValContrast, true);
    // Compares the slider steps just set above, not the stored floats: 0.451 and 0.449 both show
    // 45 percent and count as equal. When nothing visible differs, the copy headline is disabled,
    // so these lines have to stay after both SetValues calls.
    const bool differ = m_pSrcControls->Hue()->GetValue() != m_pDstControls->Hue()->GetValue() ||
                        m_pSrcControls->Sat()->GetValue() != m_pDstControls->Sat()->GetValue() ||
                        m_pSrcControls->Val()->GetValue() != m_pDstControls->Val()->GetValue();
    m_pDstHeadline->setEnabled(differ);
    // Measured against a freshly built record, so the reset button is offered only when
    // SettingsEqual finds a difference from the defaults.
    m_pReset->setEnabled(!SColorLayerData::SettingsEqual(d, SColorLayerData()));
}
} // namespace ColorModule
