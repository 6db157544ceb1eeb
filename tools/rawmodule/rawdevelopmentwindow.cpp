/*
 * Builds the dialog with the raw development options, keeps its controls in step with an ini file
 * and offers their values to readers as an immutable snapshot. A change in a watched control runs
 * publishValues, which gathers the controls into a new snapshot and swaps it in under a mutex;
 * Values copies the current one. Code that sets many controls at once raises the counter
 * m_iPublishHeld first and publishes after lowering it, so readers don't see a half-changed set.
 * The constructor needs its order: build the controls, connect, set defaults, load the file,
 * publish, and only then install itself as the settings source. Leaving the dialog goes through
 * done, which saves the file and hands the ghost-removal values to the host.
 */
#include "tools/rawmodule/rawdevelopmentwindow.h"

#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/image/measure.h"
#include "engine/views/uidraw.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/spinbox.h"
#include "gui/styletokens.h"
#include "helper/inifile.h"
#include "helper/threadsafepixmap.h"
#include "platform/userfolder.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <utility>
#include <vector>

namespace
{
// Stands in while no host is installed, so callers of RawDevelopmentWindowHost get a usable
// reference without testing for null.
IRawDevelopmentWindowHost s_noHost;
IRawDevelopmentWindowHost* s_host = nullptr;
// The window constructed last; its destructor clears the pointer only if it still points to that
// window.
HDRRAWDevelopmentWindow* s_instance = nullptr;

constexpr int kGroupWidth = 300;
// Both limits appear again as plain numbers in the strip's labels and in the position formula of
// setWhiteBalanceTemperature (1000 and the span 15500), so a change has to be made in those places
// too.
constexpr float kLowestKelvin = 1000.0f;
constexpr float kHighestKelvin = 16500.0f;

// Makes the number invisible but leaves the box usable; list row 0 uses it. The #STYLE_ tokens are
// no valid colors by themselves, so this sheet has to pass through GUI::ReplaceStyleTokens before
// it is set.
const char* const kSpinBoxHidden =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button "
    "{ "
    "width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// For the visible list rows after row 0. It contains #STYLE_ tokens as well and needs the same
// replacement.
const char* const kSpinBoxThemed =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// Marks a number that was typed, focused or picked on the color strip. It has no tokens and is set
// as it stands.
const char* const kSpinBoxBlack =
    "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; }";

// The tags make Qt treat the tip as rich text, which also wraps long lines. The text is inserted
// unescaped, so markup inside a translation takes effect.
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// A name the icon theme doesn't know gives an empty icon, not an error; the button then shows
// nothing but still works.
QIcon ThemeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

QGroupBox* Group(QWidget* parent, const QString& caption, const QString& tooltip, bool checkable)
{
    auto* box = new QGroupBox(caption, parent);
    box->setToolTip(Tooltip(tooltip));
    box->setFixedWidth(kGroupWidth);
    box->setCheckable(checkable);
    // Qt checks a group box when it becomes checkable. Unchecking it here starts the group
    // switched off, which also disables the controls inside it.
    if (checkable) box->setChecked(false);
    return box;
}

QCheckBox* CheckBox(QWidget* parent, const QString& caption, const QString& tooltip)
{
    auto* box = new QCheckBox(caption, parent);
    box->setToolTip(Tooltip(tooltip));
    return box;
}

// These buttons are checkable but belong to no exclusive button group. That only one stays pressed
// is the work of denoiseQualityClicked and alignQualityClicked.
QPushButton* QualityButton(QWidget* parent, const QString& caption, const QString& tooltip)
{
    auto* button = new QPushButton(caption, parent);
    button->setCheckable(true);
    button->setFixedHeight(22);
    button->setToolTip(Tooltip(tooltip));
    return button;
}

// Sets no default value. A caller that wants resetToDefault to reach a certain position sets it on
// the returned slider.
HDRSlider* Slider(QWidget* parent, const QString& caption, const QString& left, const QString& right,
                  const QString& unit, int minimum, int maximum, const QString& tooltip)
{
    auto* slider =
        new HDRSlider(parent, caption, left, right, unit, minimum, maximum, 5, 1, false, QString(), false, 1);
    slider->setToolTip(Tooltip(tooltip));
    return slider;
}

// The position in items is what gets published and written to the ini file, so reordering or
// inserting entries changes the meaning of settings already saved.
GUI::CComboBox* Combo(QWidget* parent, const QString& tooltip, const QStringList& items)
{
    auto* combo = new GUI::CComboBox(parent, true);
    combo->setToolTip(Tooltip(tooltip));
    combo->addItems(items);
    return combo;
}

// One key of rawdev.ini: the control it keeps and how its value is stored.
enum class EKeyKind
{
    Checked,  // check box, checkable button or checkable group box
    Index,    // combo box index; one outside the items takes fallbackIndex
    Scale,    // the scale spin box's value
    Relative, // an HDRSlider's value relative to its range
};
// Ties an ini key to a control of the window, which keeps ownership. The kind must fit the
// control's real class, because saving and loading cast by kind without checking.
struct SSettingsKey
{
    QString key;
    QObject* control;
    EKeyKind kind;
    // Read for Index keys only. The values given in SettingsKeys equal the indexes defaultClicked
    // selects, so a bad entry and a reset lead to the same choice.
    int fallbackIndex = 0;
};

// QGroupBox has its own checked state and doesn't derive from QAbstractButton, so it is tested
// first. Anything else is cast unchecked and has to be a check box or button.
bool IsChecked(const QObject* control)
{
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->isChecked();
    return static_cast<const QAbstractButton*>(control)->isChecked();
}

// Goes through the control's normal setter, so toggled fires when the state changes and the
// connected slots run, but clicked does not.
void SetChecked(QObject* control, bool checked)
{
    if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setChecked(checked);
    else
        static_cast<QAbstractButton*>(control)->setChecked(checked);
}
} // namespace

// Stores the pointer without taking ownership, so the host has to outlive its use or be removed by
// passing null, which brings s_noHost back. The constructor already asks the host to style the
// confirm button, so a host installed later misses that call.
void SetRawDevelopmentWindowHost(IRawDevelopmentWindowHost* host)
{
    s_host = host;
}

IRawDevelopmentWindowHost& RawDevelopmentWindowHost()
{
    return s_host ? *s_host : s_noHost;
}

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // A temperature of -1 stands for automatic white balance; real values are in kelvin.
    m_fWhiteBalanceTemperature = -1.0f;
    // The controls are created one group after another and can signal meanwhile, while
    // publishValues reads controls of nearly every group. Holding it here keeps it from touching
    // pointers that aren't set yet.
    ++m_iPublishHeld;
    setWindowIcon(ThemeIcon("rawdevelopment"));
    setWindowTitle(tr("RAW-Entwicklung velorin"));
    // The dialog takes its size from the layout and can't be resized by hand, so it shrinks or
    // grows with the groups that are visible.
    mainLayout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* rows = new QVBoxLayout();
    mainLayout()->addLayout(rows);

    auto* typeRow = new QVBoxLayout();
    typeRow->setAlignment(Qt::AlignLeft);
    rows->addLayout(typeRow);
    buildImageTypeGroup(typeRow);

    auto* columns = new QHBoxLayout();
    columns->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    rows->addLayout(columns);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(right);
    buildScaleGroup(left);
    buildColorspaceGroup(left);
    buildWhiteBalanceGroup(left);
    buildRawOptionsGroup(left);
    buildDenoiseGroup(right);
    buildOptimizeGroup(right);
    buildAlignmentGroup(right);
    buildDeGhostGroup(right);
    buildButtonRow(rows);

    // whiteBalanceSelected exists for a list row (int) and for a temperature (f32), so qOverload
    // has to name the one meant. The white balance connections wait until the list, spin box and
    // strip all exist, because their slots use all three.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // editingFinished comes on Enter or when the box loses focus, so a half-typed number such as
    // 65 on the way to 6500 isn't applied as a temperature.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // Fires for setValue as well as for typing, so code that wants another text style has to set
    // it after the value.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // Runs before loadSettings because keys missing from the file leave their controls untouched;
    // these defaults are what remains then.
    defaultClicked();

    adjustSize();
    s_instance = this;
    m_pConfirmButton->setFocus();
    createInfoArea();
    // Publishes nothing yet: the counter raised at the top of the constructor is still 1 when
    // loadSettings has lowered its own hold.
    loadSettings(QStringLiteral("rawdev"));

    --m_iPublishHeld;
    // Makes the first snapshot before the window is installed as the settings source, so readers
    // who reach it find real values instead of the empty fallback in Values.
    publishValues();
    // The source installed until now is kept, so the destructor can put it back.
    m_pPreviousSettings = SetRawDevelopmentSettings(this);
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // Readers fall back to what was installed before, unless someone else took over since.
    IRawDevelopmentSettings* current = SetRawDevelopmentSettings(m_pPreviousSettings);
    // The call above has already swapped in the older source. If the one it replaced wasn't this
    // window, somebody installed theirs later, and it is put back.
    if (current != this) SetRawDevelopmentSettings(current);
    if (s_instance == this) s_instance = nullptr;
}

// Null before the first window is built and after the latest one is destroyed, so callers have to
// test it.
HDRRAWDevelopmentWindow* HDRRAWDevelopmentWindow::instance()
{
    return s_instance;
}

// Only the shared pointer is copied under the lock. The larger copy of the values happens outside
// it, which is possible because a published snapshot isn't modified any more and the pointer keeps
// it alive even if a new one is swapped in meanwhile.
SRawDevelopmentValues HDRRAWDevelopmentWindow::Values() const
{
    std::shared_ptr<const SRawDevelopmentValues> values;
    {
        const std::lock_guard lock(m_ValuesMutex);
        values = m_pValues;
    }
    // Before the first publishing there is no snapshot, and the reader gets default-constructed
    // values.
    return values ? *values : SRawDevelopmentValues();
}

// Picks the change signal by the control's class. A class not listed here gets no connection and
// no message; a plain QSpinBox is one, which is why the white balance temperature is published by
// setWhiteBalanceTemperature instead.
void HDRRAWDevelopmentWindow::watch(QObject* control)
{
    if (auto* group = qobject_cast<QGroupBox*>(control))
        connect(group, &QGroupBox::toggled, this, &HDRRAWDevelopmentWindow::publishValues);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, &HDRRAWDevelopmentWindow::publishValues);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRRAWDevelopmentWindow::publishValues);
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control))
        connect(spin, &QDoubleSpinBox::valueChanged, this, &HDRRAWDevelopmentWindow::publishValues);
    else if (auto* slider = qobject_cast<HDRSlider*>(control))
        connect(slider, &HDRSlider::valueUpdated, this, &HDRRAWDevelopmentWindow::publishValues);
}

// Reads widgets, so it belongs on the GUI thread; only the finished snapshot crosses to other
// threads. A new field in SRawDevelopmentValues has to be filled here and its control passed to
// watch, or readers keep seeing an old value.
void HDRRAWDevelopmentWindow::publishValues()
{
    // A counter and not a flag, because holds nest: the constructor's hold surrounds those of
    // defaultClicked and loadSettings. Whoever lowers it calls publishValues afterwards, since
    // changes made during the hold are not remembered.
    if (m_iPublishHeld > 0) return;
    // A new object each time. Changing the published one in place would alter values that a reader
    // is just copying.
    auto values = std::make_shared<SRawDevelopmentValues>();
    SRawDevelopmentValues& v = *values;
    v.jpgPreviewLuminance = m_pRAWjpgprvlumCheckBox->isChecked();
    v.normalize = m_pRAWNormalizeCheckBox->isChecked();
    v.optimize = m_pRAWOptimizeCheckBox->isChecked();
    v.orientation = m_pOrientationCheckBox->isChecked();
    v.denoise = m_pDenoiseGroupBox->isChecked();
    v.denoiseQuality = denoiseQuality();
    v.denoiseStrength = m_pDenoiseSlider->valueRel();
    v.denoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    v.hotPixels = m_pDenoiseHotPixelCheckBox->isChecked();
    v.optimizeGroup = m_pOptimizeGroupBox->isChecked();
    v.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    v.optimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    v.whiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    // Taken from the member and not from the spin box, which shows whole numbers only and can't
    // tell automatic from a temperature.
    v.whiteBalanceTemperature = m_fWhiteBalanceTemperature;
    v.colorSpace = m_pColorspaceGroupBox->isChecked();
    v.colorSpaceIndex = m_pColorspaceComboBox->currentIndex();
    v.alignment = m_pAlignmentGroupBox->isChecked();
    v.alignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    v.alignRotate = m_pAlignmentRotateCheckBox->isChecked();
    v.alignZoom = m_pAlignmentZoomCheckBox->isChecked();
    v.alignDetail = m_pAlignmentDetailCheckBox->isChecked();
    v.alignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    // Stays a percentage: the default of 100 % is published as 100, not as 1.
    v.scalePercent = float(m_pScaleSpinBox->value());
    v.scaleFilter = m_pScaleComboBox->currentIndex();
    v.deGhostBlend = m_pDeGhostBlendSlider->valueRel();
    v.alignmentQuality = alignmentQuality();
    v.alignSearchRadius = m_pAlignmentSearchRadiusSlider->valueRel();
    v.alignAccuracy = m_pAlignmentAccuracySlider->valueRel();
    v.alignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    v.alignInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    v.alignRepeatedIterations = m_pAlignmentAlignGeneticCheckBox->isChecked();
    v.deGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    v.deGhostStrength = m_pDeGhostSlider->valueRel();
    v.deGhost = m_pDeGhostGroupBox->isChecked();
    v.deGhostLocalMethod = m_pDeGhostLocalComboBox->currentIndex();
    v.deGhostPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    v.imageType = imageType();
    v.showAgain = m_pShowAgainCheckBox->isChecked();
    // Declared outside the locked block on purpose. The old snapshot is released when this
    // variable goes out of scope, after the mutex is free, so readers don't wait for its
    // destruction.
    std::shared_ptr<const SRawDevelopmentValues> previous;
    {
        const std::lock_guard lock(m_ValuesMutex);
        previous = std::exchange(m_pValues, std::move(values));
    }
}

// ---- Building ----

void HDRRAWDevelopmentWindow::buildImageTypeGroup(QVBoxLayout* column)
{
    m_pImageTypeGroupBox = Group(this, tr("ImageType"), tr("Tooltip Groupbox ImageType"), false);
    auto* layout = new QHBoxLayout(m_pImageTypeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSpacing(3);
    // The position in this table fixes the type number and the ini key: entry 0 is type 1 and
    // Typ1Button. Entries marked hidden keep their place so that later ones don't move; the
    // portrait entry at index 3 stays type 4 although the one before it isn't shown.
    const struct
    {
        const char* icon;
        QString tooltip;
        bool hidden;
    } types[9] = {
        {"ImageType_01_Landschaft", tr("Tooltip ImageType Landschaft"), false},
        {"ImageType_02_Architektur", tr("Tooltip ImageType Architektur"), false},
        {"ImageType_03_Nachtaufnahme", tr("Tooltip ImageType Nachtaufnahme"), true},
        {"ImageType_04_Portrait", tr("Tooltip ImageType Portrait"), false},
        {"ImageType_05_Gewoelbe", tr("Tooltip ImageType alteGewölbe"), false},
        {"ImageType_06_Innenraum", tr("Tooltip ImageType Innenaufnahmen"), false},
        {"ImageType_07_Botanik", tr("Tooltip ImageType Botanik"), true},
        {"ImageType_08_Gewaesser", tr("Tooltip ImageType Gewaesser"), true},
        {"ImageType_09_Makroaufnahme", tr("Tooltip ImageType Makroaufnahme"), false},
    };
    for (int i = 0; i < 9; ++i)
    {
        auto* button = new QPushButton(ThemeIcon(types[i].icon), QString(), m_pImageTypeGroupBox);
        button->setCheckable(true);
        button->setFixedSize(44, 34);
        button->setToolTip(Tooltip(types[i].tooltip));
        button->setAccessibleName(GUI::ToolTipAsName(types[i].tooltip));
        // Uses clicked, which setChecked doesn't emit, so imageTypeClicked can switch the other
        // buttons off without calling itself again.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        watch(button);
        layout->addWidget(button);
        if (types[i].hidden) button->setVisible(false);
        m_pTypeButtons[i] = button;
    }
    column->addWidget(m_pImageTypeGroupBox);
    // An explicit hide survives the showing of the dialog. The buttons still exist, so their
    // states are saved, loaded and published as usual.
    m_pImageTypeGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildScaleGroup(QVBoxLayout* column)
{
    m_pScaleGroupBox = Group(this, tr("Skalierung"), tr("RAW Skalierung Groupbox"), false);
    auto* layout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setToolTip(Tooltip(tr("RAW Skalierung Spinbox")));
    m_pScaleSpinBox->setFixedSize(80, 24);
    // Only whole percentages can be entered or set; with a step of 10 the arrows go from 100 to
    // 110.
    m_pScaleSpinBox->setDecimals(0);
    // Also the limit for values from the ini file, since setValue clamps: a stored 2000 becomes
    // 900 and a stored 5 becomes 10.
    m_pScaleSpinBox->setRange(10.0, 900.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    watch(m_pScaleSpinBox);
    layout->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    // The rescaling filters, in the order the loaders read the index.
    m_pScaleComboBox = Combo(m_pScaleGroupBox, tr("RAW Skalierung Methode"),
                             {QStringLiteral("1st order BSpline"), QStringLiteral("bilinear"),
                              QStringLiteral("cubic bspline"), QStringLiteral("cubic"),
                              QStringLiteral("O-Spline"), QStringLiteral("sinc filter")});
    // Both sizes are fixed so that the 80 pixel spin box and this box fit side by side in a group
    // 300 pixels wide.
    m_pScaleComboBox->setFixedSize(175, 24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    watch(m_pScaleComboBox);
    layout->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    column->addWidget(m_pScaleGroupBox);
}

void HDRRAWDevelopmentWindow::buildColorspaceGroup(QVBoxLayout* column)
{
    m_pColorspaceGroupBox = Group(this, tr("Farbraum"), tr("RAW Farbraum Groupbox"), true);
    auto* layout = new QVBoxLayout(m_pColorspaceGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The index is published as it is. Index 1, Adobe RGB, is both the default and the fallback
    // for a bad index in the file.
    m_pColorspaceComboBox = Combo(m_pColorspaceGroupBox, tr("RAW Farbraum"),
                                  {tr("Colorspace sRGB"),
                                   tr("Colorspace Adobe RGB"),
                                   tr("Colorspace ProPhoto RGB"),
                                   tr("Colorspace Apple RGB"),
                                   tr("Colorspace Best RGB"),
                                   tr("Colorspace Wide Gamut RGB"),
                                   tr("Colorspace Colormatch RGB"),
                                   tr("Colorspace NTSC RGB"),
                                   tr("Colorspace PAL/SECAM RGB"),
                                   tr("Colorspace Beta RGB"),
                                   tr("Colorspace Bruce RGB"),
                                   tr("Colorspace CIE RGB"),
                                   tr("Colorspace Don RGB 4"),
                                   tr("Colorspace ECI RGB"),
                                   tr("Colorspace Ekta Space PS5"),
                                   tr("Colorspace SMPTE-C RGB"),
                                   tr("Colorspace sRGB-D65"),
                                   tr("Colorspace Adobe RGB-D65"),
                                   tr("Colorspace Apple RGB-D65"),
                                   tr("Colorspace Bruce RGB-D65"),
                                   tr("Colorspace PAL/SECAM RGB-D65"),
                                   tr("Colorspace SMPTE-C RGB-D65"),
                                   tr("Colorspace NTSC RGB-C"),
                                   tr("Colorspace CIE RGB-E")});
    m_pColorspaceComboBox->setFixedWidth(280);
    // Equals the number of entries, so the list opens without scrolling where the screen is high
    // enough.
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    watch(m_pColorspaceGroupBox);
    watch(m_pColorspaceComboBox);
    layout->addWidget(m_pColorspaceComboBox);
    column->addWidget(m_pColorspaceGroupBox);
}

// Fills the list from kLightSources and puts a strip with the temperature number and color bar
// below it. The last row is never shown: it is selected when the temperature comes from the number
// or the bar, so no visible light source stays marked.
void HDRRAWDevelopmentWindow::buildWhiteBalanceGroup(QVBoxLayout* column)
{
    m_pWhiteBalanceGroupBox = Group(this, tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), true);
    auto* layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    watch(m_pWhiteBalanceGroupBox);

    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(Tooltip(tr("RAW WhiteBalance Listbox")));
    // A screen reader would name these after their group, which holds more than one of them.
    m_pWhiteBalanceListWidget->setAccessibleName(GUI::ToolTipAsName(tr("RAW WhiteBalance Listbox")));
    const int rows = int(std::size(kLightSources));
    for (int row = 0; row < rows; ++row)
    {
        const SLightSource& source = kLightSources[row];
        // The last source is the hidden row. Its caption isn't displayed, so it skips translation.
        const bool last = row == rows - 1;
        auto* item = new QListWidgetItem(last ? QString::fromLatin1(source.caption) : tr(source.caption),
                                         m_pWhiteBalanceListWidget);
        // whiteBalanceSelected reads the temperature back from this role, so captions can be
        // translated freely.
        item->setData(Qt::UserRole, source.kelvin);
        // Row 0 is the one whose number is hidden in the spin box, and it gets no color of a
        // temperature behind it.
        if (row > 0)
        {
            float r = 0.0f, g = 0.0f, b = 0.0f;
            MP_ColorTemperatureToRGB(float(source.kelvin), &r, &g, &b);
            // The channels come as 0 to 1 and are cut to whole steps, so 0.5 gives 127. Alpha 64
            // of 255 is about a quarter, which tints the row and leaves its text readable.
            item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
        }
        item->setHidden(last);
    }
    layout->addWidget(m_pWhiteBalanceListWidget);

    auto* strip = new QWidget(m_pWhiteBalanceGroupBox);
    strip->setStyleSheet(QStringLiteral("background-color: transparent;"));
    strip->setFixedHeight(75);
    auto* grid = new QGridLayout(strip);
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000, 0, 10, QLatin1Char(' ')), strip);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur"), strip);
    m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
    grid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(strip);
    m_pWhiteBalanceSpinBox->setFixedWidth(40);
    // Without buttons the 40 pixel box has room for five digits, which 16500 needs.
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pWhiteBalanceSpinBox->setToolTip(Tooltip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setAccessibleName(GUI::ToolTipAsName(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Links the title to the number box, so a shortcut in the caption would move the focus there
    // and accessibility tools can relate the two.
    m_pWhiteBalanceTitleLabel->setBuddy(m_pWhiteBalanceSpinBox);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500, 0, 10, QLatin1Char(' ')), strip);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(strip);
    // The bar is drawn 100 pixels wide while the label is 300 - 40 = 260 wide, so the picture has
    // to be stretched to fill it.
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(kGroupWidth - 40, 30);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    // Spans the four columns of the row above, so the bar lies under both limit labels, the title
    // and the number.
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(strip);
    column->addWidget(m_pWhiteBalanceGroupBox);
}

void HDRRAWDevelopmentWindow::buildRawOptionsGroup(QVBoxLayout* column)
{
    // Not checkable, unlike the other option groups: isChecked gives false for it and setChecked
    // does nothing, so saving, clearing and restoring the group states has no effect here.
    m_pRAWOptionsGroupBox = Group(this, tr("RAW-Optionen"), tr("RAW Optionen Groupbox"), false);
    auto* layout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSpacing(4);
    m_pRAWNormalizeCheckBox = CheckBox(m_pRAWOptionsGroupBox, tr("automatische Farb-Normalisierung"),
                                       tr("tooltip RAW auto-Normalize "));
    m_pRAWjpgprvlumCheckBox =
        CheckBox(m_pRAWOptionsGroupBox, tr("Kameradislay Anpassung"), tr("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox =
        CheckBox(m_pRAWOptionsGroupBox, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox = CheckBox(m_pRAWOptionsGroupBox, tr("automatische Drehung"),
                                      tr("RAW Exif Orientation Automatic Rotate"));
    for (QCheckBox* box :
         {m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox, m_pOrientationCheckBox})
    {
        watch(box);
        layout->addWidget(box);
    }
    column->addWidget(m_pRAWOptionsGroupBox);
}

void HDRRAWDevelopmentWindow::buildDenoiseGroup(QVBoxLayout* column)
{
    m_pDenoiseGroupBox = Group(this, tr("Entrauschen"), tr("RAW DeNoise Groupbox"), true);
    auto* layout = new QVBoxLayout(m_pDenoiseGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    watch(m_pDenoiseGroupBox);
    auto* row = new QHBoxLayout();
    // The index of a button is the quality value that denoiseQuality returns, here 0 to 2, and
    // index + 1 is the number in its ini key.
    m_pDenoiseQualityButtons[0] =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"));
    m_pDenoiseQualityButtons[1] =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"));
    m_pDenoiseQualityButtons[2] =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"));
    for (QPushButton* button : m_pDenoiseQualityButtons)
    {
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
        watch(button);
        row->addWidget(button);
        button->setVisible(false);
    }
    layout->addLayout(row);
    m_pDenoiseSlider = Slider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"),
                              QStringLiteral("%"), 1, 100, tr("RAW DeNoise Slider Schärfe"));
    // The target of resetToDefault, given in the slider's own units, so 25 %.
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseDarkCheckBox = CheckBox(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"),
                                      tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox =
        CheckBox(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    for (QWidget* control : std::initializer_list<QWidget*>{m_pDenoiseSlider, m_pDenoiseDarkCheckBox,
                                                            m_pDenoiseHotPixelCheckBox})
    {
        watch(control);
        layout->addWidget(control);
        // Hidden one by one in addition to the group. Showing the group alone would bring up an
        // empty frame, so each wanted control has to be shown as well.
        control->setVisible(false);
    }
    column->addWidget(m_pDenoiseGroupBox);
    m_pDenoiseGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildOptimizeGroup(QVBoxLayout* column)
{
    m_pOptimizeGroupBox = Group(this, tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), true);
    auto* layout = new QVBoxLayout(m_pOptimizeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    watch(m_pOptimizeGroupBox);
    m_pOptimizeExposureCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox = CheckBox(
        m_pOptimizeGroupBox, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    for (QCheckBox* box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox,
                           m_pOptimizeLightsCheckBox, m_pOptimizeUseSensorDataCheckBox})
    {
        watch(box);
        layout->addWidget(box);
        // This one control stays visible within its group, so it appears as soon as the group box
        // itself is shown.
        if (box != m_pOptimizeDarkGreyCheckBox) box->setVisible(false);
    }
    column->addWidget(m_pOptimizeGroupBox);
    m_pOptimizeGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildAlignmentGroup(QVBoxLayout* column)
{
    m_pAlignmentGroupBox = Group(this, tr("Ausrichtung"), tr("RAW Alignment Groupbox"), true);
    auto* layout = new QVBoxLayout(m_pAlignmentGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    watch(m_pAlignmentGroupBox);
    // Collects the controls while they are created, so one loop at the end can hide them. A
    // control added to this group but not to the list would appear once the group is shown.
    std::vector<QWidget*> hidden;
    auto* row = new QHBoxLayout();
    m_pAlignmentQualityButtons[0] =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität schnell"), tr("Tooltip Align Quality low"));
    m_pAlignmentQualityButtons[1] =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität normal"), tr("Tooltip Align Quality normal"));
    m_pAlignmentQualityButtons[2] =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität hoch"), tr("Tooltip Align Quality high"));
    m_pAlignmentQualityButtons[3] =
        QualityButton(m_pAlignmentGroupBox, tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"));
    m_pAlignmentQualityButtons[4] = QualityButton(m_pAlignmentGroupBox, tr("Qualität ultra PLUS"),
                                                  tr("Tooltip Align Quality Ultra plus"));
    for (QPushButton* button : m_pAlignmentQualityButtons)
    {
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
        watch(button);
        row->addWidget(button);
        hidden.push_back(button);
    }
    layout->addLayout(row);

    // handMTBSizeToEngine translates index 0, 1 and 2 to the sizes 2, 4 and 6. The size goes
    // straight to the engine and isn't part of the published snapshot.
    m_pAlignmentMTBsizeComboBox = Combo(m_pAlignmentGroupBox, tr("RAW tooltip Ausrichtung MTBsize"),
                                        {tr("MTB Size 2"), tr("MTB Size 4"), tr("MTB Size 6")});
    m_pAlignmentAutoCropCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("automatischer Beschnitt ausgerichteter Bilder"),
                 tr("RAW automatischer Beschnitt"));
    m_pAlignmentReduceArtifactsComboBox =
        Combo(m_pAlignmentGroupBox, tr("RAW tooltip Ausrichtungsartefakte reduzieren"),
              {tr("Interpolation keine"), tr("Interpolation linear"), tr("Interpolation quadratisch"),
               tr("Interpolation kubisch"), tr("Interpolation S-Kurve"),
               tr("Interpolation S-Kurve quadratisch"), tr("Interpolation S-Kurve kubisch")});
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_pAlignmentMTBsizeComboBox, m_pAlignmentAutoCropCheckBox, m_pAlignmentReduceArtifactsComboBox})
    {
        watch(control);
        layout->addWidget(control);
        hidden.push_back(control);
    }
    auto spacer = [this]
    {
        auto* widget = new QWidget(m_pAlignmentGroupBox);
        widget->setFixedSize(5, 5);
        // The leading dot limits the rule to plain QWidget objects, so classes derived from it
        // keep their own background.
        widget->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
        return widget;
    };
    layout->addWidget(spacer());

    m_pAlignmentDisplacementCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("Kamerazoom korrigieren"), tr("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox = CheckBox(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                          tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        CheckBox(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    for (QCheckBox* box :
         {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
          m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
    {
        // toggled also fires when code changes a box, so loading settings updates the genetic
        // check box too. That box is created further down, so nothing may toggle these five before
        // then.
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
        watch(box);
        layout->addWidget(box);
        hidden.push_back(box);
    }
    m_pAlignmentAccuracySlider = Slider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"), tr("hoch"),
                                        QStringLiteral("%"), 1, 100, tr("RAW Align Genauigkeit Slider"));
    // A relative default: 0.5 refers to the slider's range and not to its percent or pixel unit.
    m_pAlignmentAccuracySlider->setDefaultValueRel(0.5f);
    m_pAlignmentSearchRadiusSlider = Slider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"), tr("hoch"),
                                            QStringLiteral("px"), 0, 100, tr("RAW Align Suchradius Slider"));
    m_pAlignmentSearchRadiusSlider->setDefaultValueRel(0.5f);
    for (HDRSlider* slider : {m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider})
    {
        watch(slider);
        layout->addWidget(slider);
        hidden.push_back(slider);
    }
    layout->addWidget(spacer());
    m_pAlignmentAlignGeneticCheckBox = CheckBox(m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"),
                                                tr("RAW genetischer Algorithmus"));
    watch(m_pAlignmentAlignGeneticCheckBox);
    layout->addWidget(m_pAlignmentAlignGeneticCheckBox);
    hidden.push_back(m_pAlignmentAlignGeneticCheckBox);
    // Runs after the last control has been added to the list; the two spacers aren't in it and
    // stay visible within the group.
    for (QWidget* control : hidden)
        control->setVisible(false);
    column->addWidget(m_pAlignmentGroupBox);
    m_pAlignmentGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildDeGhostGroup(QVBoxLayout* column)
{
    m_pDeGhostGroupBox = Group(this, tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), true);
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // clicked fires only for the user. Code that sets this box or the local check box has to call
    // applyDeGhostEnableRule itself, as defaultClicked, loadSettings and
    // copyDeghostSettingsFromDock do.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    watch(m_pDeGhostGroupBox);
    auto* row = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = CheckBox(m_pDeGhostGroupBox, tr("use local MTB"), tr("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this,
            &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    // The index is published as the local method. copyDeghostSettingsFromDock checks against the
    // number of entries, so a fifth entry would be accepted there without further changes.
    m_pDeGhostLocalComboBox =
        Combo(m_pDeGhostGroupBox, tr("LocalMTB Method"),
              {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    row->addWidget(m_pDeGhostLocalCheckBox);
    row->addWidget(m_pDeGhostLocalComboBox);
    layout->addLayout(row);
    m_pDeGhostBlendSlider = Slider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"),
                                   QStringLiteral("%"), 0, 200, tr("RAW DeGhost Slider Intensität"));
    m_pDeGhostBlendSlider->setDefaultValueRel(0.5f);
    m_pDeGhostSlider = Slider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"),
                              QStringLiteral("%"), 1, 100, tr("RAW DeGhost Slider Schärfe"));
    m_pDeGhostSlider->setDefaultValueRel(0.5f);
    m_pDeGhostPanoramaCheckBox =
        CheckBox(m_pDeGhostGroupBox, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    layout->addWidget(m_pDeGhostBlendSlider);
    layout->addWidget(m_pDeGhostSlider);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                         m_pDeGhostBlendSlider, m_pDeGhostSlider, m_pDeGhostPanoramaCheckBox})
    {
        watch(control);
        control->setVisible(false);
    }
    column->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::buildButtonRow(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout();
    m_pDefaultButton = new QPushButton(ThemeIcon("SetDefault"), QString(), this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(Tooltip(tr("RAW auf Standardwerte zurücksetzen")));
    // The buttons show only their icons; a screen reader says what their tips say.
    m_pDefaultButton->setAccessibleName(GUI::ToolTipAsName(tr("RAW auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pShowAgainCheckBox = CheckBox(this, tr("Fenster immer anzeigen"), tr("Tooltip Fenster immer anzeigen"));
    watch(m_pShowAgainCheckBox);
    row->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignCenter);
    m_pConfirmButton = new QPushButton(ThemeIcon("Continue"), QString(), this);
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setToolTip(Tooltip(tr("RAW Bestätigen")));
    m_pConfirmButton->setAccessibleName(GUI::ToolTipAsName(tr("RAW Bestätigen")));
    // The look of the button is left to the host; with s_noHost installed the call goes to the
    // base class version.
    RawDevelopmentWindowHost().styleAcceptButton(m_pConfirmButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
}

// ---- Getters and group states ----

int HDRRAWDevelopmentWindow::imageType() const
{
    for (int i = 0; i < 9; ++i)
        if (m_pTypeButtons[i]->isChecked()) return i + 1;
    return 0;
}

// The last pressed button wins, and with none pressed the result is 1. After a reset button 0 is
// pressed and the result is 0; if a file pressed buttons 0 and 2, it would be 2.
int HDRRAWDevelopmentWindow::denoiseQuality() const
{
    int quality = 1;
    for (int i = 0; i < 3; ++i)
        if (m_pDenoiseQualityButtons[i]->isChecked()) quality = i;
    return quality;
}

// Works like denoiseQuality over five buttons: 1 if none is pressed, otherwise the highest pressed
// index. The default, button 1, gives the same 1.
int HDRRAWDevelopmentWindow::alignmentQuality() const
{
    int quality = 1;
    for (int i = 0; i < 5; ++i)
        if (m_pAlignmentQualityButtons[i]->isChecked()) quality = i;
    return quality;
}

// saveGroupStates and restoreGroupStates match states to groups by position alone, so both must
// use this one order. A new group also needs a larger array and a larger m_abSavedGroupStates.
std::array<QGroupBox*, 7> HDRRAWDevelopmentWindow::optionGroups() const
{
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

// Overwrites the one set of remembered states, so a second save before a restore loses the first.
void HDRRAWDevelopmentWindow::saveGroupStates()
{
    const std::array<QGroupBox*, 7> groups = optionGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        m_abSavedGroupStates[i] = groups[i]->isChecked();
}

// Remembers nothing itself; call saveGroupStates before it if the states are wanted back. The
// published snapshot follows, since the checkable groups are watched.
void HDRRAWDevelopmentWindow::clearGroupStates()
{
    for (QGroupBox* group : optionGroups())
        group->setChecked(false);
}

// Depends on an earlier saveGroupStates. Only the group boxes return to their old state; controls
// inside them keep what was set in between.
void HDRRAWDevelopmentWindow::restoreGroupStates()
{
    const std::array<QGroupBox*, 7> groups = optionGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i]->setChecked(m_abSavedGroupStates[i]);
}

// The method can be chosen only if both the group and the local check box are on. With the
// defaults, local on but the group off, the box is disabled.
void HDRRAWDevelopmentWindow::applyDeGhostEnableRule()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() &&
                                        m_pDeGhostLocalCheckBox->isChecked());
}

// Takes over values set elsewhere. The hold turns up to six control changes into one snapshot, so
// a reader gets either the old set or the new one.
void HDRRAWDevelopmentWindow::copyDeghostSettingsFromDock(const SDeGhostValues& values)
{
    ++m_iPublishHeld;
    m_pDeGhostGroupBox->setChecked(values.group);
    m_pDeGhostLocalCheckBox->setChecked(values.local);
    // An index outside the list leaves the current choice alone, unlike loadSettings, which falls
    // back to a default.
    if (values.localMethod >= 0 && values.localMethod < m_pDeGhostLocalComboBox->count())
        m_pDeGhostLocalComboBox->setCurrentIndex(values.localMethod);
    // setChecked doesn't emit clicked, so the enable rule has to be run by hand.
    applyDeGhostEnableRule();
    m_pDeGhostBlendSlider->setValueRel(values.blend);
    m_pDeGhostSlider->setValueRel(values.strength);
    m_pDeGhostPanoramaCheckBox->setChecked(values.panorama);
    --m_iPublishHeld;
    publishValues();
}

// The defaults have to be set first, because saveSettings reads the controls and the host is told
// afterwards about the values then in force.
void HDRRAWDevelopmentWindow::resetAndSave()
{
    defaultClicked();
    saveSettings(QStringLiteral("rawdev"));
    RawDevelopmentWindowHost().deGhostValuesToOperatorDock();
}

// ---- White balance ----

void HDRRAWDevelopmentWindow::setWhiteBalanceTemperature(float kelvin)
{
    // Maps the range to 0 to 1: 1000 K gives 0, 8750 K gives 0.5 and 16500 K gives 1. Automatic,
    // -1, gives about -0.065 and so lies left of the bar.
    const auto position = static_cast<float>((double(kelvin) - 1000.0) / 15500.0);
    constexpr int width = 100;
    constexpr int height = 30;
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, 0u);
    // The return value is what gets stored as the temperature, so the number kept is the one the
    // bar was drawn for.
    const float drawn = MP_UI_DrawColorTemperatureBar(pixels.data(), width, height, width, kLowestKelvin,
                                                      kHighestKelvin, position);
    // Automatic stays exactly -1: readers compare against it.
    m_fWhiteBalanceTemperature = kelvin < 0.0f ? -1.0f : drawn;
    // QImage uses the vector's memory without copying it, so pixels has to live until the pixmap
    // has been made. A line is 100 pixels of 4 bytes, 400 bytes.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4,
                       QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    m_pWhiteBalanceLabel->setPixmap(pixmap.m_Pixmap);
    publishValues();
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // Row -1 means that nothing is selected. The last row is the hidden one that the other two
    // ways select after setting their temperature; handling it here would replace that temperature
    // with the one stored in the row.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1) return;
    setWhiteBalanceTemperature(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
    // Has to follow setValue: a changed value triggers whiteBalanceSpinboxChanged, which sets the
    // black style, and this line puts the proper one over it.
    m_pWhiteBalanceSpinBox->setStyleSheet(
        GUI::ReplaceStyleTokens(QString::fromLatin1(row == 0 ? kSpinBoxHidden : kSpinBoxThemed)));
}

// Answers a pick on the color bar. The value is limited before use, so 17000 K becomes 16500 K.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 kelvin)
{
    setWhiteBalanceTemperature(MP_ClampF(kelvin, kLowestKelvin, kHighestKelvin));
    // Selects the hidden row, so no light source stays marked. The row change calls the int
    // version, which returns at once for this row.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    // The box shows whole kelvin while the member keeps the fraction: 6503.7 is displayed as 6503.
    // A changed number turns black through valueChanged.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

// The number already stands in the box, so it isn't written back. The temperature is set before
// the row changes, which is harmless to it because the hidden row is ignored.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    setWhiteBalanceTemperature(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

// Changes only the text color. The temperature stays as it is until the editing is finished.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    m_pWhiteBalanceSpinBox->setStyleSheet(QString::fromLatin1(kSpinBoxBlack));
}

// ---- Buttons ----

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    m_pAlignmentAlignGeneticCheckBox->setEnabled(
        m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
        m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
        m_pAlignmentMicroDetailsCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // Hands the panorama choice to the engine, where showEvent reads it again the next time the
    // window opens.
    MP_UI_SetAlignPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    // Set before done, so whoever reacts to closed can already tell a confirmation from a plain
    // closing. showEvent resets it.
    m_bConfirmed = true;
    RawDevelopmentWindowHost().deGhostValuesToOperatorDock();
    // Ends the showing like closing the window does; done() also runs when the window is answered
    // without being shown.
    done(QDialog::Accepted);
}

// Puts the controls into their basic state under one hold, so a single snapshot results. It
// doesn't write the file; that is left to done or resetAndSave.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    ++m_iPublishHeld;
    m_pScaleSpinBox->setValue(100.0);
    // Index 4 is the O-Spline filter, the same value SettingsKeys gives as the fallback.
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(true);
    m_pRAWNormalizeCheckBox->setChecked(false);
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    for (QPushButton* button : m_pTypeButtons)
        button->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // Called directly because setCurrentRow emits nothing if row 0 is already current. This way
    // temperature, bar and number style are reset in either case.
    whiteBalanceSelected(0);
    for (int i = 0; i < 3; ++i)
        m_pDenoiseQualityButtons[i]->setChecked(i == 0);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(false);
    for (int i = 0; i < 5; ++i)
        m_pAlignmentQualityButtons[i]->setChecked(i == 1);
    for (QCheckBox* box :
         {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
          m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        box->setChecked(false);
    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();
    // The two boxes were set by code, which doesn't emit clicked, so the method box has to be
    // brought in line here.
    applyDeGhostEnableRule();
    // Boxes that were already unchecked emit no toggled. In the constructor that holds for all
    // five, so without this call the genetic option would start enabled.
    alignmentAlgorithmSelected();
    --m_iPublishHeld;
    publishValues();
}

// Leaves the clicked button as the click made it, so a second click on a pressed type switches it
// off and imageType returns 0. It relies on sender(): called directly, it would release all nine
// buttons.
void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    QObject* clicked = sender();
    for (QPushButton* button : m_pTypeButtons)
        if (button != clicked) button->setChecked(false);
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    applyDeGhostEnableRule();
}

// The click has already toggled the button when this runs. Releasing them all and pressing the
// clicked one again keeps a quality chosen even if the active button is clicked.
void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    for (QPushButton* button : m_pDenoiseQualityButtons)
        button->setChecked(false);
    if (clicked) clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    QPushButton* ultraPlus = m_pAlignmentQualityButtons[4];
    // Qt toggles the button before it emits clicked, so a checked button means this click switched
    // it on. Clicking it again while active doesn't bring the warning back.
    if (clicked == ultraPlus && ultraPlus->isChecked())
    {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(),
                          tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        // Waits for the user but offers only one answer, so the choice goes ahead afterwards in
        // any case.
        box.exec();
    }
    // As in denoiseQualityClicked, one button is pressed again after the loop, so the selection
    // can't end up empty through a click.
    for (QPushButton* button : m_pAlignmentQualityButtons)
        button->setChecked(false);
    if (clicked) clicked->setChecked(true);
}

// ---- Showing ----

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    IRawDevelopmentWindowHost& host = RawDevelopmentWindowHost();
    m_sKeptInfoText = host.infoText();
    m_bConfirmed = false;
    host.setInfoText(tr("HDRRAWDevelopmentWindow velorin Topic") + tr("HDRRAWDevelopmentWindow velorin") +
                     tr("HDRRAWDevelopmentWindow AllowScaling") +
                     tr("HDRRAWDevelopmentWindow Exif-Orientation"));
    // The engine's current mode takes precedence over what the file or an earlier showing left in
    // the check box. Setting it before the base class call means the window appears with the right
    // state.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetAlignPanoramaMode() == 1);
    HDRInfoDialog::showEvent(event);
}

// QDialog sends both accepting and rejecting through here, so the settings are saved even if the
// user closes the window without confirming; m_bConfirmed tells the two apart.
void HDRRAWDevelopmentWindow::done(int result)
{
    RawDevelopmentWindowHost().setInfoText(m_sKeptInfoText);
    HDRInfoDialog::done(result);
    saveSettings(QStringLiteral("rawdev"));
    RawDevelopmentWindowHost().deGhostValuesToOperatorDock();
    // Emitted last, so a receiver finds the file written, the host informed and the dialog result
    // set.
    emit closed();
}

// ---- rawdev.ini ----

namespace
{
// The keys in the order the file lists them.
std::vector<SSettingsKey> SettingsKeys(const HDRRAWDevelopmentWindow& w)
{
    std::vector<SSettingsKey> keys;
    // Keys count from 1 while the array counts from 0: button 0 is stored as Typ1Button.
    for (int i = 0; i < 9; ++i)
        keys.push_back({QStringLiteral("Typ%1Button").arg(i + 1), w.m_pTypeButtons[i], EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pColorspaceGroupBox"), w.m_pColorspaceGroupBox, EKeyKind::Checked});
    // The last number is the index used if the file holds an unusable one; it should stay equal to
    // what defaultClicked selects.
    keys.push_back({QStringLiteral("m_pColorspaceComboBox"), w.m_pColorspaceComboBox, EKeyKind::Index, 1});
    keys.push_back({QStringLiteral("m_pOrientationCheckBox"), w.m_pOrientationCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pRAWjpgprvlumCheckBox"), w.m_pRAWjpgprvlumCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pRAWOptimizeCheckBox"), w.m_pRAWOptimizeCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pRAWNormalizeCheckBox"), w.m_pRAWNormalizeCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pScaleSpinBox"), w.m_pScaleSpinBox, EKeyKind::Scale});
    keys.push_back({QStringLiteral("m_pScaleComboBox"), w.m_pScaleComboBox, EKeyKind::Index, 4});
    keys.push_back({QStringLiteral("m_pWhiteBalanceGroupBox"), w.m_pWhiteBalanceGroupBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pDenoiseGroupBox"), w.m_pDenoiseGroupBox, EKeyKind::Checked});
    for (int i = 0; i < 3; ++i)
        keys.push_back({QStringLiteral("m_pDenoiseQualityButton%1").arg(i + 1), w.m_pDenoiseQualityButtons[i],
                        EKeyKind::Checked});
    // Sliders are stored relative to their range and not in their displayed unit.
    keys.push_back({QStringLiteral("m_pDenoiseSlider"), w.m_pDenoiseSlider, EKeyKind::Relative});
    keys.push_back({QStringLiteral("m_pDenoiseDarkCheckBox"), w.m_pDenoiseDarkCheckBox, EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pDenoiseHotPixelCheckBox"), w.m_pDenoiseHotPixelCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pOptimizeGroupBox"), w.m_pOptimizeGroupBox, EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pOptimizeExposureCheckBox"), w.m_pOptimizeExposureCheckBox, EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pOptimizeDarkGreyCheckBox"), w.m_pOptimizeDarkGreyCheckBox, EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pOptimizeLightsCheckBox"), w.m_pOptimizeLightsCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pOptimizeUseSensorDataCheckBox"), w.m_pOptimizeUseSensorDataCheckBox,
                    EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pAlignmentGroupBox"), w.m_pAlignmentGroupBox, EKeyKind::Checked});
    for (int i = 0; i < 5; ++i)
        keys.push_back({QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1),
                        w.m_pAlignmentQualityButtons[i], EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pAlignmentMTBsizeComboBox"), w.m_pAlignmentMTBsizeComboBox, EKeyKind::Index, 1});
    keys.push_back(
        {QStringLiteral("m_pAlignmentAutoCropCheckBox"), w.m_pAlignmentAutoCropCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pAlignmentReduceArtifactsComboBox"),
                    w.m_pAlignmentReduceArtifactsComboBox, EKeyKind::Index, 0});
    keys.push_back({QStringLiteral("m_pAlignmentDisplacementCheckBox"), w.m_pAlignmentDisplacementCheckBox,
                    EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pAlignmentRotateCheckBox"), w.m_pAlignmentRotateCheckBox, EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pAlignmentZoomCheckBox"), w.m_pAlignmentZoomCheckBox, EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pAlignmentDetailCheckBox"), w.m_pAlignmentDetailCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pAlignmentMicroDetailsCheckBox"), w.m_pAlignmentMicroDetailsCheckBox,
                    EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pAlignmentAlignGeneticCheckBox"), w.m_pAlignmentAlignGeneticCheckBox,
                    EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pDeGhostGroupBox"), w.m_pDeGhostGroupBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pDeGhostLocalCheckBox"), w.m_pDeGhostLocalCheckBox, EKeyKind::Checked});
    keys.push_back(
        {QStringLiteral("m_pDeGhostLocalComboBox"), w.m_pDeGhostLocalComboBox, EKeyKind::Index, 2});
    keys.push_back({QStringLiteral("m_pDeGhostBlendSlider"), w.m_pDeGhostBlendSlider, EKeyKind::Relative});
    keys.push_back({QStringLiteral("m_pDeGhostSlider"), w.m_pDeGhostSlider, EKeyKind::Relative});
    keys.push_back(
        {QStringLiteral("m_pDeGhostPanoramaCheckBox"), w.m_pDeGhostPanoramaCheckBox, EKeyKind::Checked});
    keys.push_back({QStringLiteral("m_pShowAgainCheckBox"), w.m_pShowAgainCheckBox, EKeyKind::Checked});
    return keys;
}

// The name is given without folder or ending: rawdev leads to rawdev.ini in the user folder.
QString SettingsPath(const QString& baseName)
{
    return Platform::UserFolder() + QLatin1Char('/') + baseName + QStringLiteral(".ini");
}
} // namespace

// Sets 4 first and then replaces it for index 0 or 2. Index 1 therefore stays at 4, and so does
// -1, an empty selection.
void HDRRAWDevelopmentWindow::handMTBSizeToEngine() const
{
    MP_UI_SetAlignMTBSize(4);
    const int index = m_pAlignmentMTBsizeComboBox->currentIndex();
    if (index == 0) MP_UI_SetAlignMTBSize(2);
    if (index == 2) MP_UI_SetAlignMTBSize(6);
}

// Writes every key of SettingsKeys, whether or not its control is visible or enabled. The
// constructor's loadSettings reads the same names back.
void HDRRAWDevelopmentWindow::saveSettings(const QString& baseName)
{
    // Comes before the file is opened, because the folder may not exist on a first run.
    Platform::EnsureUserFolder();
    CIniFile file(SettingsPath(baseName), CIniFile::Start::Empty);
    QSettings& settings = file.Settings();
    for (const SSettingsKey& entry : SettingsKeys(*this))
    {
        // The static casts below rely on each entry's kind matching its control; a wrong kind in
        // SettingsKeys would not be noticed by the compiler.
        switch (entry.kind)
        {
        case EKeyKind::Checked:
            settings.setValue(entry.key, IsChecked(entry.control));
            break;
        case EKeyKind::Index:
            settings.setValue(entry.key, static_cast<const QComboBox*>(entry.control)->currentIndex());
            break;
        case EKeyKind::Scale:
            settings.setValue(entry.key, static_cast<const QDoubleSpinBox*>(entry.control)->value());
            break;
        case EKeyKind::Relative:
            settings.setValue(entry.key, static_cast<const HDRSlider*>(entry.control)->valueRel());
            break;
        }
    }
    handMTBSizeToEngine();
    // Comes after the last setValue, so the file is committed with the full set of keys.
    file.Commit();
}

// Copies the stored values into the controls and brings dependent states up to date. Without a
// file the controls keep their values, but the steps after the block still run.
void HDRRAWDevelopmentWindow::loadSettings(const QString& baseName)
{
    const QString path = SettingsPath(baseName);
    if (QFileInfo::exists(path))
    {
        ++m_iPublishHeld;
        // Has to stay in scope for the whole loop, since settings is only a reference to the
        // object it owns.
        const std::unique_ptr<const QSettings> read = ReadIniFromDisk(path);
        const QSettings& settings = *read;
        // The file is outside input: a non-finite number counts as missing, an index outside its
        // box takes the box's default and the spin box and sliders clamp to their ranges, so the
        // snapshot built from the controls needs no second check.
        for (const SSettingsKey& entry : SettingsKeys(*this))
        {
            const QVariant value = IniValue(settings, entry.key);
            // A missing key leaves the control as it is, so a file with fewer keys still loads; in
            // the constructor that means the default stays.
            if (!value.isValid()) continue;
            switch (entry.kind)
            {
            case EKeyKind::Checked:
                // Buttons are set one by one without the click handlers, so a file can leave
                // several of a row pressed. imageType, denoiseQuality and alignmentQuality then
                // decide which one counts.
                SetChecked(entry.control, value.toBool());
                break;
            case EKeyKind::Index:
            {
                auto* combo = static_cast<QComboBox*>(entry.control);
                bool ok = false;
                const int index = value.toInt(&ok);
                // Text that isn't a number and an index outside the list both take the fallback.
                // With the six scale filters 5 is accepted, while 6 and -1 lead to 4.
                combo->setCurrentIndex(ok && index >= 0 && index < combo->count() ? index
                                                                                  : entry.fallbackIndex);
                break;
            }
            case EKeyKind::Scale:
                static_cast<QDoubleSpinBox*>(entry.control)->setValue(value.toDouble());
                break;
            case EKeyKind::Relative:
                static_cast<HDRSlider*>(entry.control)->setValueRel(value.toFloat());
                break;
            }
        }
        --m_iPublishHeld;
    }
    // Outside the block above so that the engine gets a size even when there is no file yet.
    handMTBSizeToEngine();
    // Loading sets the boxes by code, which emits no clicked, so the method box would otherwise
    // keep its earlier enabled state.
    applyDeGhostEnableRule();
    // Does nothing while an outer hold is active, as in the constructor, which publishes by itself
    // later.
    publishValues();
}
