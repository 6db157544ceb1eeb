/*
 * Builds the crop dialog and runs it for two modes, a single result with a caption or a source
 * series. The rows of controls write straight into one SCropData record held by the window and
 * then emit SigUpdate, which ends in OnUpdate(): it draws the image, places the crop rectangle on
 * it and refreshes controls and status. Show() blocks until the dialog ends, stores a moved
 * rectangle back in the record and returns a copy of what the mode needs. As the record outlives a
 * showing, showEvent() first brings the widgets in line with it. Widgets set from the record
 * mostly have their signals blocked, as they would otherwise write back and redraw half-restored
 * states.
 */
#include "tools/crop/cropwindow.h"

#include "engine/views/toolviews.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/hidecapsule.h"
#include "gui/lineedit.h"
#include "gui/pushbuttons.h"
#include "gui/styletokens.h"
#include "helper/threadsafepixmap.h"
#include "tools/crop/aspectratios.h"
#include "tools/crop/croptoolshost.h"
#include "tools/crop/scaleandsavewindow.h"
#include "tools/crop/separatorline.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>

namespace
{
// The #STYLE_ tokens are no valid colours for Qt; the sheet has to go through
// GUI::ReplaceStyleTokens() before it is set.
const char* const kStatusSheet = "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; "
                                 "padding: 2px; border-color: #STYLE_BORDERCOLOR; }";
// Both fractions are stored in the record and compared with == in CCropTopControls::Restore(), so
// writer and reader must use these same constants; a literal with other digits would leave the
// button unrestored.
const float kGoldenFraction = 0.381966f;
const float kThirdFraction = 0.33333334f;

// The tags make Qt treat the tooltip as rich text, which also wraps long lines. The text is
// inserted unescaped, so a translation may carry markup but has to write a plain < as an entity.
QString ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// A name the icon theme does not know gives a null icon, so the button appears blank but still
// works.
QIcon Icon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

// The record's fixed ratio for a preset; -1 (free) for the free preset or parts that are not set.
float RatioOf(const CAspectRatio& aspect)
{
    // A preset of 3 by 2 gives 1.5. The test for parts above zero also keeps the division from a
    // zero height, and the -1 is what the check ratio > 0 in CropFractions() sorts out.
    return aspect.m_eRatio != CAspectRatio::eFREE && aspect.m_fWidth > 0.0f && aspect.m_fHeight > 0.0f
               ? aspect.m_fWidth / aspect.m_fHeight
               : -1.0f;
}

// The layout that gets the item owns it. One at each end of a row shares out the spare width and
// so centres the controls between them.
QSpacerItem* Spacer()
{
    return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// A checkable icon button of the rows; `name` is what a screen reader calls it, as it shows no text.
template <typename Button>
Button* IconButton(Button* button, int w, int h, const char* icon, const QString& toolTip,
                   const QString& name)
{
    button->setFixedSize(w, h);
    button->setCheckable(true);
    button->setIcon(Icon(icon));
    button->setToolTip(ToolTip(toolTip));
    button->setAccessibleName(name);
    return button;
}
} // namespace

// ---- Top controls ----

CCropTopControls::CCropTopControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pCropWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->addItem(Spacer());

    m_pResetButton = new QPushButton(this);
    m_pResetButton->setFixedSize(22, 22);
    m_pResetButton->setIcon(Icon("CropFormatReset"));
    m_pResetButton->setToolTip(ToolTip(tr("tooltip Crop Window Reset Aspect Ratio")));
    m_pResetButton->setAccessibleName(tr("Seitenverhältnis zurücksetzen"));
    connect(m_pResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    layout->addWidget(m_pResetButton);

    m_pAspectComboBox = new GUI::CComboBox(this, false);
    m_pAspectComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectComboBox->setMaxVisibleItems(30);
    m_pAspectComboBox->setToolTip(ToolTip(tr("tooltip Crop Window Aspect Ratio")));
    GUI::NameComboBox(m_pAspectComboBox, tr("Seitenverhältnis"));
    // The signal also fires when code changes the row and with -1 when the list is emptied, so the
    // slot checks its index itself.
    connect(m_pAspectComboBox, &QComboBox::currentIndexChanged, this, &CCropTopControls::OnAspectSelected);
    layout->addWidget(m_pAspectComboBox);

    const QString toolTips[2] = {tr("tooltip Crop Window Aspect Ratio Value A"),
                                 tr("tooltip Crop Window Aspect Ratio Value B")};
    const QString fieldNames[2] = {tr("Breite des Seitenverhältnisses"), tr("Höhe des Seitenverhältnisses")};
    m_pColonLabel = new QLabel(QStringLiteral(":"), this);
    for (int i = 0; i < 2; ++i)
    {
        auto* field = new QDoubleSpinBox(this);
        field->setFixedHeight(22);
        field->setDecimals(2);
        // The minimum of 1 keeps both parts above zero for the ratio. It is also the value at
        // which UpdateControls() lets the field show dashes instead of a number.
        field->setRange(1.0, 999.99);
        // With tracking on, valueChanged comes with each typed digit, so the rectangle follows
        // while the user is still typing. This is why the update after a typed value must leave
        // the focus where it is.
        field->setKeyboardTracking(true);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                            "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
        field->setToolTip(ToolTip(toolTips[i]));
        field->setAccessibleName(fieldNames[i]);
        // The captured index tells the slot which part was edited and therefore stays as typed;
        // the other one is adapted to it.
        connect(field, &QDoubleSpinBox::valueChanged, this, [this, i] { OnAspectValueChanged(i); });
        m_pValueSpinBox[i] = field;
        layout->addWidget(field);
        if (i == 0) layout->addWidget(m_pColonLabel);
    }
    layout->addSpacing(20);

    m_pCenterCropButton = IconButton(new GUI::CPushButton(this, false), 26, 26, "CropMode_Center",
                                     tr("tooltip Crop Window Center Crop"), tr("Symmetrisch um die Mitte"));
    // Unlike the groups' idPressed, toggled is also emitted when code changes the state. Reset()
    // relies on that to clear the flags in the record, and Restore() has to block it.
    connect(m_pCenterCropButton, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);
    layout->addWidget(m_pCenterCropButton);
    layout->addSpacing(75);

    static const char* const helpIcons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt",
                                             "CropHelplines_Drittel", "CropHelplines_GoldenSpiral"};
    const QString helpTips[4] = {
        tr("tooltip Crop Window Helplines None"), tr("tooltip Crop Window Helplines GoldenerSchnitt"),
        tr("tooltip Crop Window Helplines Drittel"), tr("tooltip Crop Window Helplines GoldenSpiral")};
    const QString helpNames[4] = {tr("Keine Hilfslinien"), tr("Goldener Schnitt"), tr("Drittel"),
                                  tr("Goldene Spirale")};
    // The ids 0 to 3 given below are the cases of OnHelperChanged() and the indices Restore()
    // uses, so the order of icons, tips and names must match them.
    m_pHelpLineGroup = new QButtonGroup(this);
    m_pHelpLineGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i)
    {
        m_pHelpLineButtons[i] = IconButton(new QPushButton(this), RoundToInt(35.36f), 26, helpIcons[i],
                                           helpTips[i], helpNames[i]);
        m_pHelpLineGroup->addButton(m_pHelpLineButtons[i], i);
        layout->addWidget(m_pHelpLineButtons[i]);
    }
    GUI::HearAsRadioButtons(m_pHelpLineGroup);
    // idPressed comes from a press by the user and not from setChecked(), so code that checks one
    // of these buttons must call OnHelperChanged() itself if the record is to follow.
    connect(m_pHelpLineGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
    layout->addSpacing(20);

    m_pCenterMarkButton = IconButton(new GUI::CPushButton(this, false), 26, 26, "CropHelpLines_Center",
                                     tr("tooltip Crop Window Center Marking"), tr("Mitte markieren"));
    connect(m_pCenterMarkButton, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
    m_pFlipXButton =
        IconButton(new GUI::CPushButton(this, false), 26, 26, "CropHelplines_flipX",
                   tr("tooltip Crop Window Helplines GoldenSpiral FlipX"), tr("Spirale waagerecht spiegeln"));
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    m_pFlipYButton =
        IconButton(new GUI::CPushButton(this, false), 26, 26, "CropHelplines_flipY",
                   tr("tooltip Crop Window Helplines GoldenSpiral FlipY"), tr("Spirale senkrecht spiegeln"));
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    layout->addWidget(m_pCenterMarkButton);
    layout->addWidget(m_pFlipXButton);
    layout->addWidget(m_pFlipYButton);
    layout->addItem(Spacer());
}

void CCropTopControls::SetUpAspectRatios()
{
    // The two vectors run in parallel: Restore() finds a preset in m_vAspectValues and takes its
    // row in the combo box from the same position of m_vAspectRows. The size flag is read here, so
    // it has to be set for the current image before this call.
    SetUpAspectRatioList(m_pAspectComboBox, m_vAspectValues, m_vAspectRows,
                         m_pCropWindow->CropLabel()->Selection()->m_bImageLargeEnough, m_bAspectRatiosSetUp);
}

// Checking the first help line button does not reach the record, hence the direct call. The four
// switches need none: a button that was on emits toggled, and its slot clears the flag. Each of
// these slots also triggers a window update, so the other controls must exist by now.
void CCropTopControls::Reset()
{
    m_bAspectRatiosSetUp = false;
    m_pHelpLineButtons[0]->setChecked(true);
    OnHelperChanged(0);
    for (QPushButton* button : {m_pCenterMarkButton, m_pCenterCropButton, m_pFlipXButton, m_pFlipYButton})
        button->setChecked(false);
}

// The preset is taken from the row's item data and not from the row number, as the two need not
// agree. Rows without a preset as data, or with one outside the known range, change nothing.
void CCropTopControls::OnAspectSelected(int iIdx)
{
    std::cout << "CCropTopControls::OnAspectSelected(): " << iIdx << std::endl;
    if (iIdx < 0 || iIdx >= m_pAspectComboBox->count()) return;
    const QVariant data = m_pAspectComboBox->itemData(iIdx);
    if (!data.canConvert<CAspectRatio::ERatios>()) return;
    const int value = data.value<CAspectRatio::ERatios>();
    if (value >= 0 && value < CAspectRatio::eRATIO_COUNT)
        m_pCropWindow->SetAspect(static_cast<CAspectRatio::ERatios>(value));
}

// The edited part is kept and the other one is moved into the range the limits allow. With limits
// 0.25 and 4, typing 16 beside a 2 gives the range 16 / 4 = 4 to 16 / 0.25 = 64 and so turns the 2
// into 4; typing the 2 beside a 16 gives 0.5 to 8 and turns the 16 into 8.
void CCropTopControls::OnAspectValueChanged(int iIdx)
{
    std::cout << "CCropTopControls::OnAspectValueChanged(): " << iIdx << std::endl;
    const CCropSelection* selection = m_pCropWindow->CropLabel()->Selection();
    const float minRatio = selection->m_fMinRatio, maxRatio = selection->m_fMaxRatio;
    // Written as a negation so that a NaN is turned away as well as zero or a negative limit; both
    // limits serve as divisors below.
    if (!(minRatio > 0.0f) || !(maxRatio > 0.0f)) return;
    float a = static_cast<float>(m_pValueSpinBox[0]->value());
    float b = static_cast<float>(m_pValueSpinBox[1]->value());
    // The other part follows, so the ratio stays one a crop of the smallest side can have.
    if (iIdx == 0)
    {
        b = RoundToDecimals(ClampToRange(b, a / maxRatio, a / minRatio), 2);
        // Without the blocker, setting the other field would run this slot again with the roles
        // swapped.
        const QSignalBlocker blocker(m_pValueSpinBox[1]);
        m_pValueSpinBox[1]->setValue(b);
    }
    else if (iIdx == 1)
    {
        a = RoundToDecimals(ClampToRange(a, b * minRatio, b * maxRatio), 2);
        const QSignalBlocker blocker(m_pValueSpinBox[0]);
        m_pValueSpinBox[0]->setValue(a);
    }
    else
        return;
    // The values were copied into a and b above, so SetAspect() still gets the typed pair even if
    // the change of row rewrites the fields.
    if (m_pAspectComboBox->currentIndex() != CAspectRatio::eFREE_AB)
        m_pAspectComboBox->SetCurrentIndex(2, true);
    m_pCropWindow->SetAspect(a, b);
}

// The selection takes a new image rectangle only after a reset. Dropping it here and then asking
// for an update therefore places the crop afresh, while the ratio in the record stays as it is.
void CCropTopControls::OnAspectReset()
{
    std::cout << "CCropTopControls::OnAspectReset()" << std::endl;
    m_pCropWindow->CropLabel()->ResetSelection();
    emit SigUpdate(3);
}

// Two buttons share mode 1 and differ just in the fraction at which the lines lie, so the pair of
// mode and fraction identifies the button again in Restore(). Mode 2 is the spiral, the one mode
// in which the flip buttons are enabled. An unknown id counts as no help lines.
void CCropTopControls::OnHelperChanged(int iButtonId)
{
    SCropData& data = m_pCropWindow->CropData();
    switch (iButtonId)
    {
    case 1:
        data.iHelpLineMode = 1;
        data.fHelpLineFraction = kGoldenFraction;
        break;
    case 2:
        data.iHelpLineMode = 1;
        data.fHelpLineFraction = kThirdFraction;
        break;
    case 3:
        data.iHelpLineMode = 2;
        data.fHelpLineFraction = kGoldenFraction;
        break;
    default:
        data.iHelpLineMode = 0;
        data.fHelpLineFraction = -1.0f;
        break;
    }
    emit SigUpdate(3);
}

// Runs for a click as well as for a setChecked() that changes the state, as do the three slots
// below. The record must be written before the signal, because the update it triggers reads it at
// once.
void CCropTopControls::OnEnableCenter(bool bState)
{
    m_pCropWindow->CropData().bCenterMark = bState;
    emit SigUpdate(3);
}

void CCropTopControls::OnCenterCrop(bool bState)
{
    m_pCropWindow->CropData().bCenterCrop = bState;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipX(bool bState)
{
    m_pCropWindow->CropData().bHelpLinesFlipX = bState;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool bState)
{
    m_pCropWindow->CropData().bHelpLinesFlipY = bState;
    emit SigUpdate(3);
}

// Reads the record and the selection and changes neither. The reset button is offered when the
// image is large enough and the crop is smaller than the largest rectangle of the ratio.
void CCropTopControls::UpdateControls(bool focusToList)
{
    const CCropSelection* selection = m_pCropWindow->CropLabel()->Selection();
    const SCropData& data = m_pCropWindow->CropData();
    const bool large = selection->m_bImageLargeEnough;
    m_pAspectComboBox->setEnabled(large);
    m_pResetButton->setEnabled(large && !selection->IsAtMaximum());
    const int ratio = data.oAspectRatio.m_eRatio;
    // Free cropping has no ratio to show, and the image's own ratio is not for typing; in both
    // cases the fields are disabled and show dashes.
    const bool editable = ratio != CAspectRatio::eFREE && ratio != CAspectRatio::eFREE_AB_FIXED;
    const float parts[2] = {data.oAspectRatio.m_fWidth, data.oAspectRatio.m_fHeight};
    for (int i = 0; i < 2; ++i)
    {
        QDoubleSpinBox* field = m_pValueSpinBox[i];
        // A setValue() that got through would call OnAspectValueChanged(), and that leads over
        // SetAspect() and OnUpdate() back into this method.
        const QSignalBlocker blocker(field);
        field->setAlignment(editable ? Qt::AlignLeft : Qt::AlignCenter);
        // A spin box shows its special text in place of its minimum. Setting the minimum of 1 thus
        // shows the dashes, and for editable parts the text has to be emptied, or the 1.00 of a
        // square ratio would appear as dashes too.
        field->setSpecialValueText(editable ? QString() : QStringLiteral("----"));
        field->setValue(editable ? parts[i] : field->minimum());
        field->setEnabled(editable);
    }
    m_pColonLabel->setEnabled(editable);
    m_pFlipXButton->setEnabled(data.iHelpLineMode == 2);
    m_pFlipYButton->setEnabled(data.iHelpLineMode == 2);
    // Takes the focus out of a value field once something other than typing has changed the crop.
    // Typed values update without this flag, since the second digit would otherwise go to the
    // list.
    if (focusToList && large && (m_pValueSpinBox[0]->hasFocus() || m_pValueSpinBox[1]->hasFocus()))
        m_pAspectComboBox->setFocus(Qt::OtherFocusReason);
}

// Brings the row in line with a record. The caller may pass the window's own record, which the
// slots of these widgets write to, so the signals of the switches are blocked while their states
// are set.
void CCropTopControls::Restore(const SCropData& cropData)
{
    if (!m_vAspectValues.empty() && m_vAspectValues.size() == m_vAspectRows.size())
    {
        // A preset that is not in the current list leaves the row as it is. The two vectors are
        // compared in size first because the position found in one is used as an index into the
        // other.
        const auto found =
            std::find(m_vAspectValues.begin(), m_vAspectValues.end(), int(cropData.oAspectRatio.m_eRatio));
        if (found != m_vAspectValues.end())
        {
            const int row = m_vAspectRows[std::size_t(found - m_vAspectValues.begin())];
            if (row < m_pAspectComboBox->count()) m_pAspectComboBox->SetCurrentIndex(row, true);
        }
    }
    // Stays -1 when mode and fraction match none of the buttons, and the checked button is then
    // left alone. The exact comparison of floats holds because OnHelperChanged() stored these very
    // constants.
    int button = -1;
    if (cropData.iHelpLineMode == 0)
        button = 0;
    else if (cropData.iHelpLineMode == 1 && cropData.fHelpLineFraction == kGoldenFraction)
        button = 1;
    else if (cropData.iHelpLineMode == 1 && cropData.fHelpLineFraction == kThirdFraction)
        button = 2;
    else if (cropData.iHelpLineMode == 2)
        button = 3;
    if (button >= 0)
    {
        const QSignalBlocker blocker(m_pHelpLineGroup);
        m_pHelpLineButtons[button]->setChecked(true);
    }
    const std::pair<QPushButton*, bool> switches[] = {{m_pCenterMarkButton, cropData.bCenterMark},
                                                      {m_pCenterCropButton, cropData.bCenterCrop},
                                                      {m_pFlipXButton, cropData.bHelpLinesFlipX},
                                                      {m_pFlipYButton, cropData.bHelpLinesFlipY}};
    for (const auto& [b, on] : switches)
    {
        // Unblocked, each switch that changes would redraw the window while the following ones
        // still show the old state.
        const QSignalBlocker blocker(b);
        b->setChecked(on);
    }
    // This drops the crop rectangle and lets the window place a new one, so a stored rectangle has
    // to be applied after Restore() and not before, as showEvent() does.
    OnAspectReset();
}

// ---- Caption row ----

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* window) : QWidget(window), m_pCropWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    auto* label = new QLabel(tr("Texteingabe"), this);
    label->setFixedWidth(90);
    layout->addWidget(label);

    m_pTextEdit = new GUI::CLineEdit(0, QString(), this);
    // Half the window's width, which is final at this point because the window fixes its size
    // before it creates its rows.
    m_pTextEdit->setFixedSize(window->width() / 2, 26);
    m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextEdit->setMaxLength(1000);
    m_pTextEdit->setToolTip(ToolTip(tr("tooltip Crop Window SubTitle")));
    m_pTextEdit->setAccessibleName(label->text());
    label->setBuddy(m_pTextEdit);
    connect(m_pTextEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pTextEdit);
    layout->addStretch();

    m_pBackgroundButton = IconButton(new GUI::CPushButton(this, false), 26, 26, "CropTextBackground",
                                     tr("tooltip Crop Window Background"), tr("Kasten hinter dem Text"));
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackgroundButton);
    layout->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    static const char* const sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const QString sizeTips[3] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                                 tr("tooltip Crop Window Font Large")};
    const QString sizeNames[3] = {tr("Kleine Schrift"), tr("Mittlere Schrift"), tr("Große Schrift")};
    auto* sizes = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
    {
        m_pSizeButtons[i] =
            IconButton(new QPushButton(this), 26, 26, sizeIcons[i], sizeTips[i], sizeNames[i]);
        // The id is the value stored as the record's text size, 0 small to 2 large.
        sizes->addButton(m_pSizeButtons[i], i);
        layout->addWidget(m_pSizeButtons[i]);
    }
    GUI::HearAsRadioButtons(sizes);
    connect(sizes, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);
    layout->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    static const char* const positionIcons[2] = {"CropTextBottom", "CropTextTop"};
    const QString positionTips[2] = {tr("tooltip Crop Window Position Bottom"),
                                     tr("tooltip Crop Window Position Top")};
    const QString positionNames[2] = {tr("Text unten"), tr("Text oben")};
    auto* positions = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i)
    {
        m_pPositionButtons[i] =
            IconButton(new QPushButton(this), 26, 26, positionIcons[i], positionTips[i], positionNames[i]);
        // Id 0 stands for the text at the bottom and 1 for the top; OnPositionChanged() turns this
        // into a flag that is true for the bottom.
        positions->addButton(m_pPositionButtons[i], i);
        layout->addWidget(m_pPositionButtons[i]);
    }
    GUI::HearAsRadioButtons(positions);
    connect(positions, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::OnSubTitleChanged(QString strSubTitle)
{
    m_pCropWindow->CropData().strText = strSubTitle;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool bState)
{
    m_pCropWindow->CropData().bTextBackground = bState;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int iButtonId)
{
    // An id outside the three sizes leaves the stored size alone; the window is updated all the
    // same.
    if (iButtonId >= 0 && iButtonId <= 2) m_pCropWindow->CropData().iTextSize = iButtonId;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int iButtonId)
{
    if (iButtonId == 0 || iButtonId == 1) m_pCropWindow->CropData().bTextBottom = iButtonId == 0;
    emit SigUpdate(3);
}

// Takes the states from the record, so the record has to be reset first. The text is emptied with
// its signal blocked and does not reach the record from here, while the background button may
// write back the value it was just given.
void CCropSubtitleControls::Reset()
{
    const SCropData& data = m_pCropWindow->CropData();
    {
        const QSignalBlocker blocker(m_pTextEdit);
        m_pTextEdit->clear();
    }
    m_pBackgroundButton->setChecked(data.bTextBackground);
    m_pPositionButtons[data.bTextBottom ? 0 : 1]->setChecked(true);
    if (data.iTextSize >= 0 && data.iTextSize <= 2) m_pSizeButtons[data.iTextSize]->setChecked(true);
}

// The caller passes the window's own record, and an unblocked setText() would write to it and
// redraw the window before the other buttons have their states.
void CCropSubtitleControls::Restore(const SCropData& cropData)
{
    const QSignalBlocker a(m_pTextEdit), b(m_pBackgroundButton), c(m_pPositionButtons[0]),
        d(m_pPositionButtons[1]);
    m_pTextEdit->setText(cropData.strText);
    m_pBackgroundButton->setChecked(cropData.bTextBackground);
    // The checked button of an exclusive group ignores setChecked(false); it goes off when the
    // other one is checked. Setting both in either order therefore ends right, since exactly one
    // of them gets true.
    m_pPositionButtons[0]->setChecked(cropData.bTextBottom);
    m_pPositionButtons[1]->setChecked(!cropData.bTextBottom);
    for (int i = 0; i < 3; ++i)
    {
        const QSignalBlocker blocker(m_pSizeButtons[i]);
        // A size outside 0 to 2 checks none of the three, and the button checked before stays on.
        m_pSizeButtons[i]->setChecked(i == cropData.iTextSize);
    }
}

// ---- Button row ----

CCropBottomControls::CCropBottomControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pCropWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    auto button = [this](const QString& text, const QString& toolTip)
    {
        auto* b = new QPushButton(text, this);
        // 152 pixels wide, or wider where the text in the current language needs it.
        b->setFixedSize(std::max(152, b->sizeHint().width()), 34);
        b->setToolTip(ToolTip(toolTip));
        return b;
    };
    // This local tr hides the member function and fixes the translation context. It is handed a
    // variable, which the tool that collects translatable texts cannot read, so the literals are
    // marked by the macro below.
    auto tr = [](const char* text) { return QCoreApplication::translate("CCropBottomControls", text); };
#define CROP_TEXT(text) tr(QT_TRANSLATE_NOOP("CCropBottomControls", text))
    layout->addSpacing(6);
    m_pResetButton = button(CROP_TEXT("Reset"), CROP_TEXT("tooltip Crop Window Reset"));
    connect(m_pResetButton, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    m_pScaleAndSaveButton = button(CROP_TEXT("Skalieren und Speichern"),
                                   CROP_TEXT("tooltip Crop Window Skalieren und Speichern"));
    CropToolsHost().styleAcceptButton(m_pScaleAndSaveButton);
    connect(m_pScaleAndSaveButton, &QPushButton::clicked, window, &CCropWindow::OnScaleAndSave);
    // Shown by UpdateControls() in mode 0, as a series is not scaled from this window.
    m_pScaleAndSaveButton->hide();
    layout->addWidget(m_pScaleAndSaveButton, 0, Qt::AlignRight);
    layout->addSpacing(76);

    // Each capsule holds one button per window mode in the same place of the row, and Show() picks
    // the one that is visible.
    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pRejectCapsule = new GUI::CPushButtonHideCapsule(this);
    QPushButton* save = button(CROP_TEXT("Speichern"), CROP_TEXT("tooltip Crop Window Speichern"));
    QPushButton* apply =
        button(CROP_TEXT("Übernehmen"), CROP_TEXT("tooltip Crop Window Exposure Series Übernehmen"));
    QPushButton* cancel = button(CROP_TEXT("Abbrechen"), CROP_TEXT("tooltip Crop Window Abbrechen"));
    QPushButton* cancelSeries =
        button(CROP_TEXT("Abbrechen"), CROP_TEXT("tooltip Crop Window Exposure Series Abbrechen"));
#undef CROP_TEXT
    for (QPushButton* b : {save, apply})
    {
        CropToolsHost().styleAcceptButton(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnAccept);
    }
    for (QPushButton* b : {cancel, cancelSeries})
    {
        CropToolsHost().styleCancelButton(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnReject);
    }
    // Just the indices of the accept capsule are kept, and Show() uses them for the reject capsule
    // too. Both must therefore be filled in the same order, the button for the result first and
    // the one for the series second.
    m_iSaveIndex = m_pAcceptCapsule->AddWidget(save);
    m_iApplyIndex = m_pAcceptCapsule->AddWidget(apply);
    m_pRejectCapsule->AddWidget(cancel);
    m_pRejectCapsule->AddWidget(cancelSeries);
    layout->addWidget(m_pAcceptCapsule);
    layout->addWidget(m_pRejectCapsule);
    layout->addSpacing(6);
}

// A single result can be saved without a crop, so its button is enabled whatever the selection is.
// For a series the crop is all there is to apply, and its button waits until there is one.
void CCropBottomControls::UpdateControls()
{
    const int mode = m_pCropWindow->WindowMode();
    if (mode == 0)
    {
        QPushButton* save = m_pAcceptCapsule->Control(m_iSaveIndex);
        if (!save->isEnabled()) save->setEnabled(true);
        m_pScaleAndSaveButton->show();
    }
    else if (mode == 1)
    {
        m_pAcceptCapsule->Control(m_iApplyIndex)->setEnabled(m_pCropWindow->CropLabel()->IsCropped());
        m_pScaleAndSaveButton->hide();
    }
}

// ---- The window ----

CCropWindow::CCropWindow(QWidget* parent) : GUI::CDialog(parent), m_pParent(parent)
{
    setObjectName(QStringLiteral("crop_window"));
    const QSize screen = CropToolsHost().screenSize();
    // Four fifths of the screen: 1152 x 720 on one of 1440 x 900.
    m_iWidth = static_cast<int>(0.8 * screen.width());
    m_iHeight = static_cast<int>(0.8 * screen.height());
    // Scales the handles with the screen's width but never below 3: 1440 gives 3, 1920 gives 4,
    // and 1024 would give 2 and is raised to 3. Canvas margin and smallest crop are multiples of
    // this unit.
    m_iHandleUnit = std::max(3, RoundToInt(3.0f * static_cast<float>(screen.width()) / 1440.0f));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    // Has to come before the rows are created, because the caption field takes its width from the
    // window.
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CCropTopControls(this);
    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pTopControls);

    auto* inner = new QVBoxLayout();
    inner->setSpacing(2);
    // The window is passed twice, as the parent widget and as the owner from which label and
    // selection read the record, the unit and the mode.
    m_pCropLabel = new CCropLabel(this, this);
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    inner->addWidget(m_pCropLabel);
    auto* statusRow = new QHBoxLayout();
    statusRow->setContentsMargins(0, 0, 0, 8);
    statusRow->addStretch();
    m_pStatusLabel = new QLabel(QStringLiteral("___EMPTY___"), this);
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setStyleSheet(GUI::ReplaceStyleTokens(QLatin1String(kStatusSheet)));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    m_pStatusLabel->setToolTip(ToolTip(tr("tooltip Crop Window Image Crop Size")));
    statusRow->addWidget(m_pStatusLabel, 0, Qt::AlignCenter);
    statusRow->addStretch();
    inner->addLayout(statusRow);
    m_pSeparatorLine = CreateSeparatorLine(this);
    inner->addWidget(m_pSeparatorLine);
    layout->addLayout(inner);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this);
    layout->addWidget(m_pBottomControls);

    // Works directly on this window's record through the pointer, so what is set there is in the
    // record without being copied back.
    m_pScaleAndSaveWindow = new CScaleAndSaveWindow(m_pParent, &m_sCropData);
    // Must stay last: resetting the rows emits SigUpdate, and OnUpdate() then uses the label and
    // the button row, while Reset() itself also resets the scale window.
    Reset(true, true);
}

CCropWindow::~CCropWindow()
{
    // The scale window's parent is the main window; it must not outlive the record it edits.
    delete m_pScaleAndSaveWindow;
}

// Runs the dialog and returns when it has been closed. The mode is set before anything else, since
// the rows and showEvent() ask for it. A result that is not accepted goes back as constructed,
// though the window's record may have changed.
SCropWindowResult CCropWindow::Show(int windowMode)
{
    SCropWindowResult result;
    m_iWindowMode = windowMode;
    QString title = QStringLiteral("___UNKNOWN___");
    if (windowMode == 0)
        title = tr("Crop Window Title");
    else if (windowMode == 1)
        title = tr("Crop Window Exposure Series Title");
    setWindowTitle(title);
    for (GUI::CPushButtonHideCapsule* capsule :
         {m_pBottomControls->m_pAcceptCapsule, m_pBottomControls->m_pRejectCapsule})
    {
        // The reject capsule is addressed with the accept capsule's indices, which works because
        // both were filled in the same order.
        if (windowMode == 0) capsule->ShowWidget(m_pBottomControls->m_iSaveIndex);
        if (windowMode == 1) capsule->ShowWidget(m_pBottomControls->m_iApplyIndex);
    }
    m_pSubtitleControls->setVisible(windowMode == 0);
    m_pSeparatorLine->setVisible(windowMode == 0);
    if (!m_pCropLabel) return result;

    std::cout << "CCropWindow::Show(): " << int(CAspectRatio::eRATIO_COUNT) << " Aspect presets found."
              << std::endl;
    // On the application and not on the window, so that keys sent to any field inside are seen
    // first. It must come off again below, or Return and Enter would stay dead in the whole
    // program.
    qApp->installEventFilter(this);
    // Blocks until the dialog ends; showEvent() runs within this call and restores the controls
    // from the record.
    const EResult shown = GUI::CDialog::Show();
    // A moved rectangle is kept even when the dialog is cancelled, so the next showing starts from it.
    if (m_pCropLabel->IsCropped())
    {
        m_sCropData.bCropped = true;
        m_sCropData.rectCrop = CropFractions();
    }
    if (shown == eACCEPTED)
    {
        result.bCancelled = false;
        result.CropData = GetCropData(m_sCropData);
        if (result.CropData.bCropped) std::cout << "CCropWindow::Show() -> Crop is used..." << std::endl;
        if (result.CropData.bScaled) std::cout << "CCropWindow::Show() -> Scale is used..." << std::endl;
    }
    qApp->removeEventFilter(this);
    return result;
}

// Copies field by field into a fresh record, so a new member of SCropData gets out of this window
// only if it is added here. Caption and scaling belong to mode 0; in mode 1 they keep the defaults
// of the new record, whatever an earlier showing in mode 0 left behind.
SCropData CCropWindow::GetCropData(const SCropData& cropData) const
{
    SCropData out;
    out.bCropped = cropData.bCropped;
    out.rectCrop = cropData.rectCrop;
    out.fRatio = cropData.fRatio;
    out.fHelpLineFraction = cropData.fHelpLineFraction;
    out.bCenterMark = cropData.bCenterMark;
    out.bCenterCrop = cropData.bCenterCrop;
    out.bHelpLinesFlipX = cropData.bHelpLinesFlipX;
    out.bHelpLinesFlipY = cropData.bHelpLinesFlipY;
    out.iHelpLineMode = cropData.iHelpLineMode;
    out.oAspectRatio = cropData.oAspectRatio;
    if (m_iWindowMode == 0)
    {
        out.bTextBottom = cropData.bTextBottom;
        out.bTextBackground = cropData.bTextBackground;
        out.bScaled = cropData.bScaled;
        out.iSourceWidth = cropData.iSourceWidth;
        out.iSourceHeight = cropData.iSourceHeight;
        out.iTargetWidth = cropData.iTargetWidth;
        out.iTargetHeight = cropData.iTargetHeight;
        out.iTextSize = cropData.iTextSize;
        out.strText = cropData.strText;
        out.strFont = cropData.strFont;
    }
    return out;
}

// Works in two parts: clearing record and controls if asked to, then adapting ratio factors, size
// flag and preset list to the picture now shown. showEvent() wants just the second part, the
// constructor just the first, as it does not look at a picture yet.
void CCropWindow::Reset(bool resetData, bool creation)
{
    std::cout << "CCropWindow::Reset() - Window mode: " << m_iWindowMode
              << " - Reset data: " << (resetData ? 1 : 0) << " - Creation: " << (creation ? 1 : 0)
              << std::endl;
    if (resetData)
    {
        // The record goes first, because the caption row below takes its states from it.
        m_sCropData.Reset();
        m_pCropLabel->ResetSelection();
        m_pSubtitleControls->Reset();
        m_pTopControls->Reset();
        m_pScaleAndSaveWindow->Reset();
    }
    if (creation) return;
    int w = 0, h = 0;
    CropToolsHost().getDisplayedImage(w, h);
    // The image's own ratio is the full picture's: the preview on screen has rounded sides, and the
    // saved crop of a 2400 x 1620 picture would lose a row to them.
    int fullW = 0, fullH = 0;
    // A record without a crop makes the host report the size of the whole picture.
    const SCropData whole;
    CropToolsHost().getCropRect(&whole, &fullW, &fullH);
    const bool full = fullW > 0 && fullH > 0;
    // Falls back to the preview's sides when the host cannot tell the full size.
    const int rw = full ? fullW : w, rh = full ? fullH : h;
    CAspectRatio& ratio = m_sCropData.oAspectRatio;
    // The longer side gets the ratio and the other one 1, so neither factor is below 1: 2400 x
    // 1620 gives 1.48 and 1, 1620 x 2400 gives 1 and 1.48. Without a picture both stay 1.
    ratio.m_fImageFactorWidth = ratio.m_fImageFactorHeight = 1.0f;
    if (rw > 0 && rh > 0)
    {
        const float x = static_cast<float>(rw) / static_cast<float>(rh);
        if (x >= 1.0f)
            ratio.m_fImageFactorWidth = x;
        else
            ratio.m_fImageFactorHeight = static_cast<float>(rh) / static_cast<float>(rw);
    }
    // The image's own ratio is that of the picture now shown, not of the one it was chosen on.
    if (ratio.m_eRatio == CAspectRatio::eFREE_AB_FIXED)
    {
        ratio.Set(CAspectRatio::eFREE_AB_FIXED);
        m_sCropData.fRatio = RatioOf(ratio);
    }
    // Twice the smallest side a drag leaves, 12 units + 4. With a unit of 3 that is 2 x 40 = 80
    // pixels, which both sides of the preview must reach.
    const int smallest = 24 * m_iHandleUnit + 8;
    // Set before the list is filled, since SetUpAspectRatios() passes this flag on.
    m_pCropLabel->Selection()->m_bImageLargeEnough = w >= smallest && h >= smallest;
    m_pTopControls->SetUpAspectRatios();
}

// For a preset chosen from the list. The old rectangle does not fit the new ratio, and the
// selection ignores a new image rectangle until it is reset, so the reset has to precede the
// update.
void CCropWindow::SetAspect(CAspectRatio::ERatios ratio)
{
    std::cout << "CCropWindow::SetAspect(): " << int(ratio) << std::endl;
    CAspectRatio& aspect = m_sCropData.oAspectRatio;
    aspect.Set(ratio);
    m_sCropData.fRatio = RatioOf(aspect);
    m_pCropLabel->ResetSelection();
    OnUpdate(3);
}

// For typed values: the preset in the record stays, and just its parts change. The update goes
// without the focus bit, so the user can go on typing in the field.
void CCropWindow::SetAspect(float width, float height)
{
    std::cout << "CCropWindow::SetAspect(): " << width << " / " << height << std::endl;
    CAspectRatio& aspect = m_sCropData.oAspectRatio;
    aspect.SetValues(width, height, aspect.m_eRatio);
    m_sCropData.fRatio = RatioOf(aspect);
    m_pCropLabel->ResetSelection();
    OnUpdate(1);
}

// Draws in two passes because the crop depends on where the image lies. The first pass, over the
// whole image, yields the image's edges as fractions of the canvas; with them the selection places
// its rectangle, and the second pass draws the view with that crop. While the window is hidden or
// has no image, just controls and status are updated.
void CCropWindow::OnUpdate(quint32 uiUpdateFlags)
{
    int w = 0, h = 0;
    const std::uint16_t* image = isVisible() ? CropToolsHost().getDisplayedImage(w, h) : nullptr;
    if (image && w > 0 && h > 0)
    {
        // The canvas lies two units inside the label on each side, so four units go off width and
        // height: 12 pixels with a unit of 3.
        const int margin = 4 * m_iHandleUnit;
        const int cw = m_pCropLabel->width() - margin, ch = m_pCropLabel->height() - margin;
        if (cw > 0 && ch > 0)
        {
            m_oCanvasBuffer.tCreate(static_cast<std::uint32_t>(cw) * static_cast<std::uint32_t>(ch),
                                    Helper::eCP_ON_CREATE);
            std::uint32_t* canvas = m_oCanvasBuffer.GetData();
            float l = 0, t = 0, r = 0, b = 0;
            if (canvas &&
                MP_UI_DrawCropView(cw, ch, canvas, w, h, image, 0.0f, 0.0f, 1.0f, 1.0f, &l, &t, &r, &b))
            {
                SBoundedRect fractions;
                fractions.Reset();
                fractions.SetEdges(l, t, r, b);
                m_pCropLabel->SetImageRect(fractions);
                CCropSelection* selection = m_pCropLabel->Selection();
                // The handles follow the rectangle just placed; the crop for the second pass is
                // read from the selection after that.
                selection->UpdateHandles();
                const SBoundedRect crop = selection->RelativeCrop();
                if (MP_UI_DrawCropView(cw, ch, canvas, w, h, image, crop.topLeft.x.value,
                                       crop.topLeft.y.value, crop.bottomRight.x.value,
                                       crop.bottomRight.y.value, nullptr, nullptr, nullptr, nullptr))
                {
                    // QImage wraps the buffer without copying it, 4 bytes to a pixel and no
                    // padding between rows, so the buffer must stay unchanged until the pixmap has
                    // been made.
                    const QImage wrapped(reinterpret_cast<const uchar*>(canvas), cw, ch, 4 * cw,
                                         QImage::Format_ARGB32);
                    const SThreadSafePixmap pixmap(&wrapped);
                    m_pCropLabel->setPixmap(pixmap.m_Pixmap);
                    update();
                }
            }
        }
    }
    // Independent of the drawing above, so the controls are right even when a pass failed and the
    // old pixmap is still there.
    if (uiUpdateFlags & 1)
    {
        m_pTopControls->UpdateControls((uiUpdateFlags & 2) != 0);
        m_pBottomControls->UpdateControls();
    }
    UpdateStatus();
}

// Returns the selection as fractions of the picture. With a free ratio, an unknown picture size or
// no crop they are passed on as they are; with a fixed ratio the side that rounding made too short
// is lengthened.
SBoundedRect CCropWindow::CropFractions() const
{
    const CCropSelection* selection = m_pCropLabel->Selection();
    SBoundedRect fractions = selection->RelativeCrop();
    const float ratio = m_sCropData.fRatio;
    int fullW = 0, fullH = 0;
    const SCropData whole;
    CropToolsHost().getCropRect(&whole, &fullW, &fullH);
    if (!(ratio > 0.0f) || fullW <= 0 || fullH <= 0 || !selection->IsCropped()) return fractions;
    // The selection's sides are whole screen pixels: on a picture drawn smaller than it is, the
    // shorter side of a fixed ratio comes out a few picture pixels short, and the fit to the ratio
    // would cut the longer side to it. A side short by no more than two screen pixels grows
    // instead, by a margin the fit takes back, so the crop keeps the longer side and has the
    // ratio; within the picture.
    const CBoundedRect& screen = selection->ImageRect();
    if (screen.Width() <= 0 || screen.Height() <= 0) return fractions;
    const float W = static_cast<float>(fullW), H = static_cast<float>(fullH);
    float left = W * fractions.topLeft.x.value, right = W * fractions.bottomRight.x.value;
    float top = H * fractions.topLeft.y.value, bottom = H * fractions.bottomRight.y.value;
    const float w = right - left, h = bottom - top;
    if (!(w > 0.0f) || !(h > 0.0f)) return fractions;
    constexpr float kMargin = 2.0f;
    // Widens one side about its centre and shifts it back where it would leave the picture,
    // instead of cutting it. A side from 0 to 1993 that grows to 2002 would start at -4.5, so it
    // runs from 0 to 2002. A shortfall beyond the slack is more than rounding, and the side is
    // left alone.
    const auto grow = [](float& low, float& high, float size, float shortBy, float slack, float limit)
    {
        if (shortBy > slack) return;
        const float centre = (low + high) * 0.5f;
        size = std::min(size, limit);
        low = std::clamp(centre - size * 0.5f, 0.0f, limit - size);
        high = low + size;
    };
    // The ratio tells which side is short. Take a 6000 x 4000 picture drawn at 900 x 600, ratio
    // 1.5 and a selection of 450 x 299: that is 3000 x 1993.3 picture pixels, and 1.505 is above
    // 1.5, so the height grows. It lacks 6.7 of 2000, less than the slack of 2 x 4000 / 600 =
    // 13.3, and becomes 2002.
    if (w / h < ratio)
        grow(left, right, h * ratio + kMargin, h * ratio - w, 2.0f * W / static_cast<float>(screen.Width()),
             W);
    else
        grow(top, bottom, w / ratio + kMargin, w / ratio - h, 2.0f * H / static_cast<float>(screen.Height()),
             H);
    fractions.SetEdges(left / W, top / H, right / W, bottom / H);
    return fractions;
}

// Shows the size the crop would have in the full picture, and hands it to the scale window as its
// source size, so both follow each change of the rectangle.
void CCropWindow::UpdateStatus()
{
    const QString sheet = GUI::ReplaceStyleTokens(QLatin1String(kStatusSheet));
    // Tokens are replaced anew on each update, so the label follows a change of style; the
    // comparison spares Qt the restyling when nothing has changed.
    if (m_pStatusLabel->styleSheet() != sheet) m_pStatusLabel->setStyleSheet(sheet);
    StyleSeparatorLine(m_pSeparatorLine);
    const CCropSelection* selection = m_pCropLabel->Selection();
    const CBoundedRect& image = selection->ImageRect();
    // Before the image has been placed there is nothing to measure, and the label keeps its text.
    if (image.Width() <= 0 || image.Height() <= 0) return;
    if (!selection->IsAtMaximum() && !selection->IsCropped()) return;
    SCropData record = GetCropData(m_sCropData);
    // Set on the copy even when the rectangle is at its maximum, so the host measures this
    // rectangle and not the whole picture. With a fixed ratio the two differ.
    record.bCropped = true;
    record.rectCrop = CropFractions();
    int w = 0, h = 0;
    CropToolsHost().getCropRect(&record, &w, &h);
    m_pStatusLabel->setText(tr("%1 x %2  Pixel").arg(w).arg(h));
    m_pScaleAndSaveWindow->SetSourceSize(w, h);
}

// The signals sent while the rows are reset come before the size flag and the ratio factors are
// renewed, hence one more full update at the end.
void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    OnUpdate(3);
}

// The scale window hangs on the main window and not on this one, so this one is disabled by hand
// while it is open. Accepting there accepts this dialog as well, and Show() then returns the
// record with the scaling in it.
void CCropWindow::OnScaleAndSave()
{
    std::cout << "CCropWindow::OnScaleAndSave()" << std::endl;
    setEnabled(false);
    const EResult result = m_pScaleAndSaveWindow->Show();
    setEnabled(true);
    if (result == eACCEPTED)
    {
        std::cout << "CCropWindow::OnScaleAndSave() -> Accepted." << std::endl;
        accept();
    }
    else
        std::cout << "CCropWindow::OnScaleAndSave() -> Rejected." << std::endl;
}

void CCropWindow::SetUpShortcuts(ShortcutManager* manager)
{
    if (m_pCropLabel) m_pCropLabel->SetUpShortcuts(manager);
}

// The scale window goes first: it may be open on top, with OnScaleAndSave() still waiting for it
// to return.
void CCropWindow::CloseControlled()
{
    m_pScaleAndSaveWindow->CloseControlled();
    GUI::CDialog::CloseControlled();
}

// The leading colons pick the free function of the same name; without them the method would call
// itself without end.
void CCropWindow::PaintCaption(QPainter* painter, const SCropData* cropData) const
{
    ::PaintCaption(painter, cropData);
}

// Sees the events of the whole application while Show() runs, the scale window's included.
// Returning true swallows the key press, so a focused field does not get Return or Enter either.
// The cast is valid because the type was checked before.
bool CCropWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Enter would end the dialog from any field.
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The order matters. Reset() adapts the ratio factors to the current picture and keeps the record,
// and Restore() ends by dropping the rectangle. The stored crop can be applied only after that,
// and the last update draws it.
void CCropWindow::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    Reset(false, false);
    m_pTopControls->Restore(m_sCropData);
    m_pCropLabel->Selection()->SetRelativeCrop(m_sCropData.rectCrop);
    // In mode 1 the row is hidden and its fields do not count for the result, so they are left as
    // they are.
    if (m_iWindowMode == 0) m_pSubtitleControls->Restore(m_sCropData);
    m_pTopControls->SetUpAspectRatios();
    OnUpdate(3);
    QDialog::showEvent(event);
}

// Gives up the rendered view, which the next showing draws again. The selection is kept, because
// Show() still reads the rectangle from it after the dialog has closed.
void CCropWindow::hideEvent(QHideEvent* event)
{
    m_pCropLabel->setPixmap(QPixmap());
    QWidget::hideEvent(event);
}
