/*
 * Builds the options dialog with its five tabs and keeps the controls and m_options in step. The
 * helpers named option... tie a control to one option in both directions: its signal writes the
 * value, and a function given to bind shows it again. Edits reach m_options at once and end in
 * anythingChanged, which cleans the export fields, refreshes the controls and enables the apply
 * button; refreshControls blocks signals while it writes, so this does not run in circles.
 * applyClicked applies the values, reload reads them back. Info and action texts go through the
 * host set with SetOptionsWindowHost.
 */
#include "tools/settings/options_window.h"

#include "engine/core/settings.h"
#include "engine/views/colorwheel.h"
#include "engine/views/uidraw.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "gui/spinbox.h"
#include "gui/styletokens.h"
#include "platform/executable.h"
#include "services/programsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

// The window whose options are current: set in the constructor once the pages exist, cleared by
// the destructor of that same window.
HDROptionsWindow* g_pOptionsWindow = nullptr;

namespace
{
// Stands in while no host is set, so callers of OptionsWindowHost get an object without having to
// check for null.
IOptionsWindowHost g_neutralHost;
IOptionsWindowHost* g_host = nullptr;

// The offered locales in list order, each named in its own language: a user who cannot read the
// interface's language still finds their own.
struct LocaleName
{
    const char* locale;
    const char* name;
};
// The order decides the preselection: buildLanguageList takes the first entry whose translation
// loads, before the program's own language may replace it. The names are UTF-8 and are converted
// with fromUtf8.
const LocaleName kLocaleNames[] = {
    {"de_DE", "Deutsch"},  {"en_GB", "English GB"}, {"en_US", "English US"}, {"fr_FR", "Français"},
    {"it_IT", "Italiano"}, {"es_ES", "Español"},    {"jp_JP", "日本語"},     {"ru_RU", "Русский"},
};

// Translates in the context of the window class, so the free helpers below find the same entries
// as the members' tr(). The helpers take the untranslated key; a text that is translated already
// would be looked up a second time.
QString Tr(const char* text)
{
    return QCoreApplication::translate("HDROptionsWindow", text);
}

QString Tip(const char* key)
{
    // The markup makes Qt treat the tooltip as rich text, which it wraps into several lines
    // instead of showing one long one.
    return QStringLiteral("<H4><p>") + Tr(key) + QStringLiteral("</p></H4><p></p>");
}

constexpr Qt::Alignment kRowAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// setLayout hands the layout to the group, and the widgets in it become the group's children.
// Margins and alignment are set here and replace what the caller has set on the layout.
QGroupBox* Group(const char* title, QBoxLayout* layout)
{
    auto* group = new QGroupBox(Tr(title));
    layout->setContentsMargins(12, 4, 12, 4);
    layout->setAlignment(kRowAlignment);
    group->setLayout(layout);
    return group;
}

// A width of 0 leaves out the minimum, for notes that stand beside a control or alone. The fixed
// horizontal policy keeps the label at its size hint, so a longer translation widens it and spare
// room in the row goes to other items.
QLabel* Label(const char* text, int width = 160)
{
    auto* label = new QLabel(Tr(text));
    // A minimum, not a fixed width: translated texts and larger style fonts must not be cut off.
    if (width > 0) label->setMinimumWidth(width);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

QLabel* Spacer(int width)
{
    auto* label = new QLabel;
    label->setFixedWidth(width);
    return label;
}

QPushButton* DotsButton(const char* tooltip)
{
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setFixedSize(64, 24);
    button->setToolTip(Tip(tooltip));
    return button;
}

// Shows its pixmap pixel for pixel, centred on a grey of 46, 46, 46: the single arg() call fills
// the three places marked with the same number. The drawing methods work out their image size from
// this fixed size, so a change here reaches the previews too.
QLabel* PreviewLabel(int width, int height)
{
    auto* label = new QLabel;
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    label->setStyleSheet(GUI::ReplaceStyleTokens(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46)));
    return label;
}

// Index of the widget that sent a signal within a row of widgets; -1 when none of them did.
template <typename Widget, std::size_t N>
int SenderIndex(const std::array<Widget*, N>& widgets, const QObject* sender)
{
    // A slot that is called directly has no sender and gets -1. The callers treat that
    // differently: the folder buttons and program boxes fall back to row 0, the choice of a
    // program to the selected slot, and renaming does nothing.
    for (std::size_t i = 0; i < N; ++i)
    {
        if (sender && widgets[i] == sender) return int(i);
    }
    return -1;
}
} // namespace

// The pointer is stored without taking ownership, so the host has to outlive its use here. Passing
// null brings the neutral host back.
void SetOptionsWindowHost(IOptionsWindowHost* host)
{
    g_host = host;
}

IOptionsWindowHost& OptionsWindowHost()
{
    return g_host ? *g_host : g_neutralHost;
}

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));
    // Set before the pages are built, since the program page reads openCLAvailable to decide
    // whether its group is shown.
    m_options.setOpenCLAvailable(MP_UI_GetCalcForceMode() == 0);

    auto* layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mainLayout()->insertLayout(0, layout);

    // This order is shared by the tab texts, the flags of setTabDefaults, defaultClicked and the
    // cases of tabChanged; a new page has to be entered in each of them. A braced list is
    // evaluated from left to right, so the pages also register their refresh functions in this
    // order.
    m_pPages = {buildProgramPage(), buildExportPage(), buildCalcPage(), buildFileFormatPage(),
                buildAutomaticsPage()};
    m_pTabWidget = new QTabWidget;
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    m_pTabWidget->setAccessibleName(tr("Seiten der Einstellungen"));
    layout->addWidget(m_pTabWidget);
    const char* const tabTexts[5] = {QT_TR_NOOP("Programm"), QT_TR_NOOP("Export"), QT_TR_NOOP("Berechnung"),
                                     QT_TR_NOOP("Speicherformate"), QT_TR_NOOP("Automatiken")};
    for (int i = 0; i < 5; ++i)
        m_pTabWidget->addTab(m_pPages[i], tr(tabTexts[i]));
    // Adding the first tab makes it current and emits currentChanged. Connecting afterwards keeps
    // tabChanged from running during construction, before createInfoArea has been called.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);
    buildButtonRow(layout);

    // The narrower groups line up with the folder group.
    const int width = m_pPathGroup->sizeHint().width();
    for (QGroupBox* group :
         {m_pLanguageGroup, m_pOpenCLGroup, m_pQualityGroup, m_pHDRGroup, m_pLuminanceGroup})
        group->setFixedWidth(width);

    g_pOptionsWindow = this;
    // The model is made current before values are loaded or applied. Factory values for the five
    // tabs come first; without an options file they are applied as a starting point. Then
    // readOptions loads, and the last apply puts the loaded values into effect.
    SetCurrentOptions(&m_options);
    setTabDefaults(true, false, false, false, false);
    setTabDefaults(false, true, false, false, false);
    setTabDefaults(false, false, true, false, false);
    setTabDefaults(false, false, false, true, false);
    setTabDefaults(false, false, false, false, true);
    if (!QFile::exists(OptionsModel::filePath())) applyClicked();
    readOptions();
    applyClicked();

    m_pOkButton->setFocus(Qt::OtherFocusReason);
    createInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // A window that is no longer the registered one must not clear the pointers of its successor.
    if (g_pOptionsWindow != this) return;
    g_pOptionsWindow = nullptr;
    SetCurrentOptions(nullptr);
}

// ---- building ---------------------------------------------------------------------------------

QCheckBox* HDROptionsWindow::optionCheckBox(const char* text, const char* tooltip, bool OptionValues::*member)
{
    // The member pointer names the option once for both directions. toggled also reports changes
    // made by code, but not those of refreshControls, which blocks it; without that block, showing
    // a value would count as an edit.
    auto* box = new QCheckBox(tr(text));
    if (tooltip) box->setToolTip(Tip(tooltip));
    connect(box, &QCheckBox::toggled, this,
            [this, member](bool checked)
            {
                m_options.update([&](OptionValues& v) { v.*member = checked; });
                anythingChanged();
            });
    bind([box, member](const OptionValues& v) { box->setChecked(v.*member); });
    return box;
}

// The list index itself is the option's value, so the order of the items is part of its meaning: a
// new item put in the middle would shift the values behind it. Plain numbers, such as the undo
// steps, come out of tr() unchanged when they have no translation.
GUI::CComboBox* HDROptionsWindow::optionComboBox(int width, std::initializer_list<const char*> items,
                                                 const char* tooltip, int OptionValues::*member)
{
    auto* combo = new GUI::CComboBox(nullptr, false);
    combo->setFixedWidth(width);
    for (const char* item : items)
        combo->addItem(tr(item));
    if (tooltip) combo->setToolTip(Tip(tooltip));
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, member](int index)
            {
                m_options.update([&](OptionValues& v) { v.*member = index; });
                anythingChanged();
            });
    bind([combo, member](const OptionValues& v) { combo->setCurrentIndex(v.*member); });
    return combo;
}

// Takes range, step and default from the option itself, so m_options must hold its ranges before
// the pages are built. The lambda stores the value first and then calls the given method, which
// may rely on that: qualityChanged, for one, draws from m_options and not from the slider.
HDRSlider* HDROptionsWindow::optionSlider(int width, const char* caption, const char* left, const char* right,
                                          const QString& unit, const char* gradient, const char* tooltip,
                                          OptionSlider OptionValues::*member,
                                          void (HDROptionsWindow::*changed)())
{
    const OptionSlider range = m_options.values().*member;
    // The slider snaps to its step like the stored option, so both always show the same value.
    auto* slider =
        new HDRSlider(nullptr, tr(caption), tr(left), tr(right), unit, range.minimum, range.maximum,
                      range.step, unsigned(range.step), true, QLatin1String(gradient), false, 1);
    // At least the given width, wider where the texts of the language need it.
    slider->setMinimumWidth(width);
    slider->setSizePolicy(QSizePolicy::Fixed, slider->sizePolicy().verticalPolicy());
    slider->setDefaultValue(range.defaultValue);
    if (tooltip) slider->setToolTip(Tip(tooltip));
    connect(slider, &HDRSlider::valueUpdated, this,
            [this, slider, member, changed]()
            {
                m_options.update([&](OptionValues& v) { (v.*member).value = slider->value(); });
                (this->*changed)();
            });
    bind([slider, member](const OptionValues& v) { slider->setValueStepped((v.*member).value); });
    return slider;
}

// Takes a function in place of a member pointer, because paths[i] and externalPaths[k] are array
// elements, which a pointer to a data member cannot name. The same function serves for writing the
// typed text and for reading the stored one.
GUI::CLineEdit* HDROptionsWindow::optionLineEdit(const std::function<QString&(OptionValues&)>& text)
{
    auto* edit = new GUI::CLineEdit(1, QString(), nullptr);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(edit, &QLineEdit::textChanged, this,
            [this, text](const QString& typed)
            {
                m_options.update([&](OptionValues& v) { text(v) = typed; });
                anythingChanged();
            });
    bind(
        [edit, text](const OptionValues& values)
        {
            // The accessor wants a writable object because it returns a plain reference. The cast
            // is used for reading alone: the text is copied at once and nothing is written through
            // it.
            const QString shown = text(const_cast<OptionValues&>(values));
            // A refresh also runs while the user types. An equal text is left alone, which keeps
            // cursor and undo history; a text changed by the export rules is replaced and the
            // cursor put back, since setText moves it to the end and the next letter would land
            // there.
            if (edit->text() == shown) return;
            const int cursor = edit->cursorPosition();
            edit->setText(shown);
            edit->setCursorPosition(cursor);
        });
    return edit;
}

GUI::CDoubleSpinBox* HDROptionsWindow::optionSpinBox(int width, int decimals, double minimum, double maximum,
                                                     double step, const char* tooltip,
                                                     double OptionValues::*member)
{
    auto* spin = new GUI::CDoubleSpinBox(nullptr);
    spin->setFixedSize(width, 24);
    // Decimals and range are set before a value is shown, because the box rounds and clamps what
    // setValue passes: with one decimal, 2.26 becomes 2.3.
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setAccelerated(true);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    if (tooltip) spin->setToolTip(Tip(tooltip));
    connect(spin, &QDoubleSpinBox::valueChanged, this,
            [this, member](double value)
            {
                m_options.update([&](OptionValues& v) { v.*member = value; });
                anythingChanged();
            });
    bind([spin, member](const OptionValues& v) { spin->setValue(v.*member); });
    return spin;
}

QWidget* HDROptionsWindow::buildProgramPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("properties_program"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    // Ties the page to its size hint, so hidden groups take no room and longer translations
    // enlarge the page.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Standardpfade: the series and presets rows are hidden but still serve their readers.
    const char* const pathLabels[OptionValues::PathCount] = {
        QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"), QT_TR_NOOP("Einzelbilder"),
        QT_TR_NOOP("Ergebnisbilder"), QT_TR_NOOP("Voreinstellungen")};
    const char* const pathTips[OptionValues::PathCount] = {
        QT_TR_NOOP("PATH_PROJECTS"), QT_TR_NOOP("PATH_SERIES"), QT_TR_NOOP("PATH_SINGLE"),
        QT_TR_NOOP("PATH_RESULTS"), QT_TR_NOOP("PATH_PRESETS")};
    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    rows->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < OptionValues::PathCount; ++i)
    {
        m_pPathLabel[i] = Label(pathLabels[i]);
        // The row number is captured by value: the function is called long after the loop has
        // ended and must keep its own number.
        m_pPathEdit[i] = optionLineEdit([i](OptionValues& v) -> QString& { return v.paths[i]; });
        m_pPathEdit[i]->setFixedSize(400, 24);
        m_pPathEdit[i]->setToolTip(Tip(pathTips[i]));
        m_pPathButton[i] = DotsButton(QT_TR_NOOP("Pfad auswählen"));
        // A screen reader names the row's field and button by the row's label, not by the group.
        m_pPathLabel[i]->setBuddy(m_pPathEdit[i]);
        m_pPathEdit[i]->setAccessibleName(Tr(pathLabels[i]));
        m_pPathButton[i]->setAccessibleName(tr("%1: Ordner wählen").arg(Tr(pathLabels[i])));
        connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        auto* row = new QHBoxLayout;
        row->addWidget(m_pPathLabel[i]);
        row->addWidget(m_pPathEdit[i]);
        row->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        rows->addLayout(row);
        const bool visible = i != 1 && i != 4;
        m_pPathLabel[i]->setVisible(visible);
        m_pPathEdit[i]->setVisible(visible);
        m_pPathButton[i]->setVisible(visible);
    }
    auto* pathLayout = new QHBoxLayout;
    pathLayout->addLayout(rows);
    pathLayout->addSpacing(25);
    m_pPathGroup = Group(QT_TR_NOOP("Standardpfade"), pathLayout);
    layout->addWidget(m_pPathGroup);

    // Gamma (hidden)
    m_pGammaSpinBox =
        optionSpinBox(65, 1, 0.1, 9.9, 0.1, QT_TR_NOOP("Tooltip HDR Gamma Wert"), &OptionValues::gamma);
    m_pGammaViewCheckBox = optionCheckBox(QT_TR_NOOP("HDR-Gamma in der Bildanzeige"),
                                          QT_TR_NOOP("Tooltip HDR Gamma View"), &OptionValues::gammaView);
    m_pGammaViewCheckBox->hide();
    auto* gamma = new QHBoxLayout;
    QLabel* gammaLabel = Label(QT_TR_NOOP("HDR Gamma-Wert"));
    GUI::TieToLabel(gammaLabel, m_pGammaSpinBox);
    gamma->addWidget(gammaLabel);
    gamma->addWidget(m_pGammaSpinBox);
    gamma->addSpacing(110);
    gamma->addWidget(Label(QT_TR_NOOP("Wird nur bei Fließkomma-Bildformaten genutzt."), 0));
    gamma->addWidget(m_pGammaViewCheckBox);
    m_pGammaGroup = Group(QT_TR_NOOP("Gamma Optionen"), gamma);
    // The whole group is hidden, not left out. Its controls still exist, so the member pointers
    // stay valid and the refresh functions bound to them have something to write to.
    m_pGammaGroup->hide();
    layout->addWidget(m_pGammaGroup);

    // Sprache
    m_pLanguageComboBox = new GUI::CComboBox(nullptr, false);
    m_pLanguageComboBox->setFixedWidth(150);
    auto* language = new QHBoxLayout;
    QLabel* languageLabel = Label(QT_TR_NOOP("Anzeigesprache"));
    GUI::TieToLabel(languageLabel, m_pLanguageComboBox);
    language->addWidget(languageLabel);
    language->addWidget(m_pLanguageComboBox);
    language->addSpacing(10);
    language->addWidget(Label(QT_TR_NOOP("Erfordert einen Neustart des Programms."), 0));
    m_pLanguageGroup = Group(QT_TR_NOOP("Sprache"), language);
    layout->addWidget(m_pLanguageGroup);
    buildLanguageList();

    // GPU Beschleunigung
    m_pOpenCLCheckBox = optionCheckBox(QT_TR_NOOP("OpenCL verwenden"),
                                       QT_TR_NOOP("OpenCL aktivieren/deaktivieren"), &OptionValues::openCL);
    // A second binding for the same box: the one in optionCheckBox shows the value, this one
    // allows or forbids changing it.
    bind([this](const OptionValues& v) { m_pOpenCLCheckBox->setEnabled(v.openCLAvailable); });
    auto* openCL = new QHBoxLayout;
    openCL->addWidget(m_pOpenCLCheckBox);
    m_pOpenCLGroup = Group(QT_TR_NOOP("GPU Beschleunigung"), openCL);
    // Without OpenCL the group is built all the same and then hidden, since the constructor still
    // sets its width and the bindings still write to its box.
    if (!m_options.values().openCLAvailable)
    {
        m_pOpenCLGroup->setTitle(m_pOpenCLGroup->title() + QStringLiteral(" (") +
                                 tr("OpenCL nicht verfügbar") + QStringLiteral(")"));
        m_pOpenCLGroup->hide();
    }
    layout->addWidget(m_pOpenCLGroup);

    // ToolTips
    m_pToolTipsCheckBox =
        optionCheckBox(QT_TR_NOOP("ToolTips Aktivieren"), QT_TR_NOOP("ToolTips aktivieren/deaktivieren"),
                       &OptionValues::toolTips);
    auto* toolTips = new QHBoxLayout;
    toolTips->addWidget(m_pToolTipsCheckBox);
    layout->addWidget(Group(QT_TR_NOOP("Groupbox ToolTips"), toolTips));

    // Fortschrittsanzeige
    m_pProgressBarComboBox =
        optionComboBox(250,
                       {QT_TR_NOOP("ProgressBar Nie"), QT_TR_NOOP("ProgressBar nach 1/2 Sekunden"),
                        QT_TR_NOOP("ProgressBar nach 1 Sekunden"), QT_TR_NOOP("ProgressBar Immer")},
                       QT_TR_NOOP("tooltip ProgressBar ComboBox"), &OptionValues::progressBar);
    auto* progress = new QHBoxLayout;
    QLabel* progressLabel = Label(QT_TR_NOOP("Fortschrittsbalken:"));
    GUI::TieToLabel(progressLabel, m_pProgressBarComboBox);
    progress->addWidget(progressLabel);
    progress->addWidget(m_pProgressBarComboBox);
    layout->addWidget(Group(QT_TR_NOOP("Fortschrittsanzeige"), progress));

    // Projekte
    m_pCompressionSlider = optionSlider(
        220, QT_TR_NOOP("Stufe"), QT_TR_NOOP("aus"), QT_TR_NOOP("hoch"), QStringLiteral(" "),
        "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TR_NOOP("Tooltip Projektkompression"),
        &OptionValues::compression, &HDROptionsWindow::CompressionLevelChanged);
    m_pMultithreadCompressionCheckBox = optionCheckBox(QT_TR_NOOP("alle Prozessorkerne nutzen"),
                                                       QT_TR_NOOP("Tooltip MultithreadCompressionCheckBox"),
                                                       &OptionValues::multithreadCompression);
    auto* projects = new QHBoxLayout;
    projects->addWidget(Label(QT_TR_NOOP("Kompression")));
    projects->addWidget(m_pCompressionSlider);
    projects->addWidget(Spacer(40));
    projects->addWidget(m_pMultithreadCompressionCheckBox);
    projects->addSpacing(110);
    layout->addWidget(Group(QT_TR_NOOP("Projekte"), projects));

    // Undo
    m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"));
    m_pUndoSaveCheckBox->setToolTip(Tip(QT_TR_NOOP("Tooltip Undo in Projekten speichern")));
    // clicked, not toggled: it reports the user's clicks but no setChecked call. The handler reads
    // the box and goes through the model's setUndoSave instead of writing the member directly,
    // which is why optionCheckBox is not used.
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    bind([this](const OptionValues& v) { m_pUndoSaveCheckBox->setChecked(v.undoSave); });
    m_pUndoMaxAmount = optionComboBox(100, {"1", "5", "10", "20", "50", QT_TR_NOOP("beliebig")},
                                      QT_TR_NOOP("tooltip m_pUndoMaxAmount"), &OptionValues::undoAmountIndex);
    // The range starts at 1 to 1 and gets its real upper limit at a refresh. optionSpinBox
    // registers the value binding last, so the range binding is inserted one place before the end
    // and runs ahead of it; in the other order a stored 20 GB would be clamped to 1. No other
    // binding may be registered between this call and that insertion.
    m_pUndoSafetySpinBox = optionSpinBox(75, 0, 1.0, 1.0, 1.0, QT_TR_NOOP("Tooltip UndoSafetySpeicherplatz"),
                                         &OptionValues::undoSafetyMem);
    m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
    // The range follows the drive size, so it is set before the value.
    m_refresh.insert(m_refresh.end() - 1,
                     [this](const OptionValues& v) { m_pUndoSafetySpinBox->setRange(1.0, v.undoSafetyMax); });
    auto* undoFirst = new QHBoxLayout;
    undoFirst->addWidget(Label(QT_TR_NOOP("Undo-Speicherung")));
    undoFirst->addWidget(m_pUndoSaveCheckBox);
    undoFirst->addSpacing(110);
    auto* undoSecond = new QHBoxLayout;
    undoSecond->addWidget(Spacer(160));
    QLabel* undoAmountLabel = Label(QT_TR_NOOP("maximale Undo-Stufen"), 140);
    GUI::TieToLabel(undoAmountLabel, m_pUndoMaxAmount);
    undoSecond->addWidget(undoAmountLabel);
    undoSecond->addWidget(m_pUndoMaxAmount);
    undoSecond->addWidget(Spacer(20));
    QLabel* undoSafetyLabel = Label(QT_TR_NOOP("minimal freier Speicherplatz"), 147);
    GUI::TieToLabel(undoSafetyLabel, m_pUndoSafetySpinBox);
    undoSecond->addWidget(undoSafetyLabel);
    undoSecond->addWidget(m_pUndoSafetySpinBox);
    auto* undo = new QVBoxLayout;
    undo->addLayout(undoFirst);
    undo->addLayout(undoSecond);
    layout->addWidget(Group(QT_TR_NOOP("Undo"), undo));

    // Previewgröße
    auto previewButton = [this](const char* text, const char* tooltip)
    {
        auto* button = new QPushButton(tr(text));
        button->setCheckable(true);
        button->setFixedWidth(120); // the height follows the font, so no language clips the text
        button->setToolTip(Tip(tooltip));
        // Two checkable buttons without a button group: previewSizeClicked works out the mode, and
        // the binding below releases the other button. An exclusive group would not let the user
        // switch both off, which is how the megapixel size is chosen.
        connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        return button;
    };
    m_pPreviewOneToOneButton = previewButton(QT_TR_NOOP("1:1 Pixel"), QT_TR_NOOP("Tooltip 1:1 Pixel"));
    m_pPreviewFastButton = previewButton(QT_TR_NOOP("schnell"), QT_TR_NOOP("Tooltip Schnell"));
    m_pPreviewSizeSpinBox = optionSpinBox(150, 2, 0.3, 2.5, 0.1, QT_TR_NOOP("Tooltip HDR Preview Size"),
                                          &OptionValues::previewSize);
    m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
    bind(
        [this](const OptionValues& v)
        {
            // Mode 1 is the 1:1 button, mode 2 the fast one. Mode 0 leaves both released and opens
            // the megapixel box for input.
            m_pPreviewOneToOneButton->setChecked(v.previewMode == 1);
            m_pPreviewFastButton->setChecked(v.previewMode == 2);
            m_pPreviewSizeSpinBox->setEnabled(v.previewMode == 0);
        });
    auto* preview = new QHBoxLayout;
    preview->addWidget(Label(QT_TR_NOOP("Previewgröße")));
    preview->addWidget(m_pPreviewOneToOneButton);
    preview->addWidget(m_pPreviewFastButton);
    preview->addSpacing(30);
    preview->addWidget(new QLabel);
    preview->addWidget(m_pPreviewSizeSpinBox);
    layout->addWidget(Group(QT_TR_NOOP("Groupbox Previewgröße"), preview));
    return page;
}

void HDROptionsWindow::buildLanguageList()
{
    // Only languages whose translation is usable are offered.
    ProgramSettings* settings = ProgramSettings::instance();
    QStringList languages;
    for (const LocaleName& entry : kLocaleNames)
    {
        const QString locale = QLatin1String(entry.locale);
        if (!settings->loadTranslation(locale)) continue;
        languages.append(locale);
        m_pLanguageComboBox->addItem(QString::fromUtf8(entry.name), locale);
    }
    if (languages.isEmpty())
    {
        // The list must not stay empty: languages.first() below needs an entry, and the box needs
        // an item to show.
        languages.append(QStringLiteral("en_GB"));
        m_pLanguageComboBox->addItem(QStringLiteral("English GB"), QStringLiteral("en_GB"));
    }
    // The first entry is a starting value. selectCurrentLocale replaces it right after this with
    // the program's language, provided that language is in the list.
    m_options.update(
        [&languages](OptionValues& v)
        {
            v.languages = languages;
            v.locale = languages.first();
        });
    selectCurrentLocale();
    bind(
        [this](const OptionValues& v)
        {
            // The items carry the locale code as data, because their texts are names in the
            // language itself. A locale that is not offered gives -1 and leaves the selection as
            // it is.
            const int index = m_pLanguageComboBox->findData(v.locale);
            if (index >= 0) m_pLanguageComboBox->setCurrentIndex(index);
        });
    // The stored locale comes from the list at this point, either its first entry or the program's
    // language after a check that the list contains it, so the search finds an item.
    m_pLanguageComboBox->setCurrentIndex(m_pLanguageComboBox->findData(m_options.values().locale));
    // Connected only now, so building the list warns of no restart.
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this,
            [this](int index)
            {
                const QString locale = m_pLanguageComboBox->itemData(index).toString();
                m_options.update([&locale](OptionValues& v) { v.locale = locale; });
                warn(QT_TR_NOOP("Messagebox Erfordert einen Neustart des Programms."));
                anythingChanged();
            });
}

QWidget* HDROptionsWindow::buildExportPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("properties_program"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pExportFormatLabel = Label(QT_TR_NOOP("Exportformat:"), 164);
    m_pExportFormatComboBox =
        optionComboBox(130,
                       {QT_TR_NOOP("TIF 8-Bit (*.tif)"), QT_TR_NOOP("Jpeg 8-Bit (*.jpg)"),
                        QT_TR_NOOP("TIFF 16-Bit (*.tiff)")},
                       QT_TR_NOOP("tooltip Exportformat"), &OptionValues::saveFormat);
    // The extension travels with the item as its data. The order has to match the three format
    // names above.
    const char* const extensions[3] = {".tif", ".jpg", ".tiff"};
    for (int i = 0; i < 3; ++i)
        m_pExportFormatComboBox->setItemData(i, QLatin1String(extensions[i]));
    // The format names are longer than the box in most styles.
    m_pExportFormatComboBox->setMinimumWidth(130);
    // Lifts the upper limit as well, because the fixed width given to optionComboBox set both
    // minimum and maximum.
    m_pExportFormatComboBox->setMaximumWidth(QWIDGETSIZE_MAX);
    m_pExternalOriginalPathCheckBox =
        optionCheckBox(QT_TR_NOOP("Exportdateien im Originalpfad speichern"),
                       QT_TR_NOOP("Tooltip im Originalpfad speichern"), &OptionValues::useOriginalPath);
    auto* formatRow = new QHBoxLayout;
    GUI::TieToLabel(m_pExportFormatLabel, m_pExportFormatComboBox);
    formatRow->addWidget(m_pExportFormatLabel);
    formatRow->addWidget(m_pExportFormatComboBox);
    formatRow->addStretch();
    formatRow->addWidget(m_pExternalOriginalPathCheckBox);

    m_pPrefixLabel = Label(QT_TR_NOOP("Datei-Prefix:"), 70);
    m_pSuffixLabel = Label(QT_TR_NOOP("Datei-Suffix:"), 70);
    m_pPrefixEdit = optionLineEdit([](OptionValues& v) -> QString& { return v.exportPrefix; });
    m_pPrefixEdit->setFixedSize(110, 24);
    m_pPrefixEdit->setToolTip(Tip(QT_TR_NOOP("Prefix eingeben")));
    m_pSuffixEdit = optionLineEdit([](OptionValues& v) -> QString& { return v.exportSuffix; });
    m_pSuffixEdit->setFixedSize(110, 24);
    m_pSuffixEdit->setToolTip(Tip(QT_TR_NOOP("Suffix eingeben")));
    GUI::TieToLabel(m_pPrefixLabel, m_pPrefixEdit);
    GUI::TieToLabel(m_pSuffixLabel, m_pSuffixEdit);
    m_pExampleNameLabel = new QLabel;
    m_pExampleNameLabel->setFixedWidth(210);
    m_pExampleNameLabel->setToolTip(Tip(QT_TR_NOOP("Suffix Extend on FileExist")));
    bind(
        [this](const OptionValues& v)
        {
            // Runs at each refresh, and typing causes one, so the example name follows the prefix
            // and suffix while they are entered. The whole row is shown only while useOriginalPath
            // is on.
            m_pExampleNameLabel->setText(v.exportExampleName(tr("Dateiname")));
            for (QWidget* widget : std::initializer_list<QWidget*>{
                     m_pPrefixLabel, m_pPrefixEdit, m_pSuffixLabel, m_pSuffixEdit, m_pExampleNameLabel})
                widget->setVisible(v.useOriginalPath);
        });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_pPrefixLabel);
    nameRow->addWidget(m_pPrefixEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pSuffixLabel);
    nameRow->addWidget(m_pSuffixEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExampleNameLabel);

    auto* slotRows = new QVBoxLayout;
    slotRows->setSpacing(10);
    slotRows->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < OptionValues::ExternalCount; ++k)
    {
        m_pExternalCheckBox[k] = new QCheckBox;
        m_pExternalCheckBox[k]->setFixedWidth(160);
        // clicked is used because the binding below sets these boxes itself. Together they act
        // like radio buttons: the binding checks the box whose number equals externalIndex and
        // clears the others.
        connect(m_pExternalCheckBox[k], &QCheckBox::clicked, this,
                &HDROptionsWindow::selectExternalCheckboxClicked);
        // Slots 1 to 3 belong to the editors that hand images over; their names are fixed.
        const bool fixed = k >= 1 && k <= 3;
        m_pExternalRenameButton[k] = new QPushButton;
        m_pExternalRenameButton[k]->setFixedSize(24, 24);
        m_pExternalRenameButton[k]->setIcon(QIcon::fromTheme(fixed ? QStringLiteral("RenameExternalEditorNo")
                                                                   : QStringLiteral("RenameExternalEditor")));
        m_pExternalRenameButton[k]->setEnabled(!fixed);
        m_pExternalRenameButton[k]->setToolTip(
            fixed ? Tip(QT_TR_NOOP("tooltip Externe Anwendung kann nicht umbenannt werden"))
                  : Tip(QT_TR_NOOP("tooltip Externe Anwendung umbenennen")));
        connect(m_pExternalRenameButton[k], &QPushButton::clicked, this,
                &HDROptionsWindow::selectRenameExternalClicked);
        m_pExternalPathEdit[k] =
            optionLineEdit([k](OptionValues& v) -> QString& { return v.externalPaths[k]; });
        m_pExternalPathEdit[k]->setFixedSize(376, 24);
        if (k == 0) m_pExternalPathEdit[k]->setToolTip(Tip(QT_TR_NOOP("EXTERNAL_EDITOR")));
        m_pExternalSelectButton[k] = DotsButton(QT_TR_NOOP("Programm auswählen"));
        connect(m_pExternalSelectButton[k], &QPushButton::clicked, this,
                &HDROptionsWindow::selectExternalClicked);
        // The rows differ only by their number where their programs have no name yet.
        m_pExternalRenameButton[k]->setAccessibleName(tr("Externes Programm %1 umbenennen").arg(k + 1));
        m_pExternalPathEdit[k]->setAccessibleName(tr("Pfad des externen Programms %1").arg(k + 1));
        m_pExternalSelectButton[k]->setAccessibleName(tr("Externes Programm %1 wählen").arg(k + 1));
        auto* row = new QHBoxLayout;
        row->addWidget(m_pExternalCheckBox[k]);
        row->addWidget(m_pExternalRenameButton[k], 0, kRowAlignment);
        row->addWidget(m_pExternalPathEdit[k]);
        row->addWidget(m_pExternalSelectButton[k], 0, Qt::AlignRight | Qt::AlignVCenter);
        slotRows->addLayout(row);
    }
    bind(
        [this](const OptionValues& v)
        {
            for (int k = 0; k < OptionValues::ExternalCount; ++k)
            {
                m_pExternalCheckBox[k]->setText(v.externalNames[k]);
                m_pExternalCheckBox[k]->setAccessibleName(
                    tr("Externes Programm %1: %2").arg(QString::number(k + 1), v.externalNames[k]));
                m_pExternalCheckBox[k]->setChecked(k == v.externalIndex);
            }
        });

    auto* rows = new QVBoxLayout;
    rows->addLayout(formatRow);
    rows->addSpacing(10);
    rows->addLayout(nameRow);
    rows->addSpacing(10);
    rows->addLayout(slotRows);
    auto* group = new QHBoxLayout;
    group->addLayout(rows);
    group->addSpacing(25);
    layout->addWidget(Group(QT_TR_NOOP("Externe Programme"), group));
    return page;
}

QWidget* HDROptionsWindow::buildCalcPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("properties_calc"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Qualität
    m_pQualitySlider =
        optionSlider(320, QT_TR_NOOP("Berechnungsqualität"), QT_TR_NOOP("minimal"), QT_TR_NOOP("maximal"),
                     QStringLiteral("%"), "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("m_pQualitySlider"),
                     &OptionValues::quality, &HDROptionsWindow::qualityChanged);
    m_pSuperquadricSlider = optionSlider(
        320, QT_TR_NOOP("Superquadrik"), QT_TR_NOOP("klein"), QT_TR_NOOP("groß"), QStringLiteral("%"),
        "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TR_NOOP("m_pSuperquadricSlider"), &OptionValues::superquadric,
        &HDROptionsWindow::qualityChanged);
    m_pQualityLabel = PreviewLabel(101, 101);
    m_pQualityLabel->setToolTip(Tip(QT_TR_NOOP("m_pQualityLabel")));
    const char* const rateTexts[OptionValues::SampleRateCount] = {
        QT_TR_NOOP("niedrig"), QT_TR_NOOP("normal"), QT_TR_NOOP("hoch"),
        QT_TR_NOOP("ultra"),   QT_TR_NOOP("extrem"), QT_TR_NOOP("ultimativ")};
    auto* rates = new QVBoxLayout;
    rates->setSpacing(1);
    auto* rateLabel = Label(QT_TR_NOOP("Abtastrate"));
    rateLabel->setFixedHeight(18);
    rates->addWidget(rateLabel, 0, Qt::AlignTop);
    // The loop number is the value stored in sampleRateButton. The rates 4 and 5 are built but
    // hidden; sampleRateClicked still knows them and has a warning for each.
    for (int i = 0; i < OptionValues::SampleRateCount; ++i)
    {
        m_pSampleRateButton[i] = new QPushButton(tr(rateTexts[i]));
        // "hoch" alone does not say of what.
        m_pSampleRateButton[i]->setAccessibleName(tr("%1: %2").arg(rateLabel->text(), tr(rateTexts[i])));
        m_pSampleRateButton[i]->setCheckable(true);
        m_pSampleRateButton[i]->setFixedWidth(160);
        m_pSampleRateButton[i]->setToolTip(Tip(QT_TR_NOOP("Tooltip Abtastrate low")));
        if (i >= 4)
        {
            m_pSampleRateButton[i]->setFlat(true);
            m_pSampleRateButton[i]->hide();
        }
        connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
    }
    bind(
        [this](const OptionValues& v)
        {
            // The choice of one among the buttons is kept by the stored index, not by a button
            // group. A second click on the chosen button releases it for a moment, and the refresh
            // in sampleRateClicked presses it again.
            for (int i = 0; i < OptionValues::SampleRateCount; ++i)
                m_pSampleRateButton[i]->setChecked(i == v.sampleRateButton);
        });
    auto* sliders = new QVBoxLayout;
    sliders->addWidget(m_pQualitySlider);
    sliders->addWidget(m_pSuperquadricSlider);
    auto* qualityRow = new QHBoxLayout;
    qualityRow->addLayout(sliders);
    qualityRow->addSpacing(10);
    qualityRow->addWidget(m_pQualityLabel);
    qualityRow->addSpacing(10);
    qualityRow->addLayout(rates);
    auto* qualityColumn = new QVBoxLayout;
    qualityColumn->addWidget(Label(QT_TR_NOOP("Warnung CalcOptions"), 0), 0, Qt::AlignLeft);
    auto* gap = new QLabel;
    gap->setFixedSize(10, 6);
    qualityColumn->addWidget(gap);
    qualityColumn->addLayout(qualityRow);
    auto* quality = new QHBoxLayout;
    quality->setSizeConstraint(QLayout::SetFixedSize);
    quality->addLayout(qualityColumn);
    quality->addSpacing(56);
    m_pQualityGroup = Group(QT_TR_NOOP("Qualität"), quality);
    layout->addWidget(m_pQualityGroup);

    // HDR Optionen (hidden)
    m_pBlurModeComboBox = optionComboBox(
        150,
        {QT_TR_NOOP("Linear"), QT_TR_NOOP("Bilinear"), QT_TR_NOOP("Trilinear"), QT_TR_NOOP("Quadlinear")},
        QT_TR_NOOP("m_pBlurModeComboBox"), &OptionValues::blurMode);
    for (int i = 0; i < 4; ++i)
        m_pBlurModeComboBox->setItemData(i, i);
    m_pOptimizeSlider =
        optionSlider(320, QT_TR_NOOP("Belichtungskurve"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
                     QStringLiteral("%"), "stop:0 #0f0f0f, stop:1 #efefef", QT_TR_NOOP("m_pOptimizeSlider"),
                     &OptionValues::optimize, &HDROptionsWindow::optimizeChanged);
    m_pOptimizeLabel = PreviewLabel(101, 51);
    m_pOptimizeLabel->setToolTip(Tip(QT_TR_NOOP("m_pOptimizeLabel")));
    auto* blurRow = new QHBoxLayout;
    blurRow->addWidget(Label(QT_TR_NOOP("Glättungsmodus")));
    blurRow->addWidget(m_pBlurModeComboBox);
    auto* line = new QWidget;
    line->setFixedHeight(1);
    line->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
    auto* optimizeRow = new QHBoxLayout;
    optimizeRow->addWidget(m_pOptimizeSlider);
    optimizeRow->addSpacing(10);
    optimizeRow->addWidget(m_pOptimizeLabel);
    auto* hdr = new QVBoxLayout;
    hdr->addLayout(blurRow);
    hdr->addSpacing(5);
    hdr->addWidget(line);
    hdr->addSpacing(5);
    hdr->addLayout(optimizeRow);
    m_pHDRGroup = Group(QT_TR_NOOP("HDR Optionen"), hdr);
    // Hidden like the gamma group. Its exposure curve is still drawn by a refresh with previews,
    // and the constructor still sets its width.
    m_pHDRGroup->hide();
    layout->addWidget(m_pHDRGroup);

    // Tonemapping Optionen (hidden)
    m_pTM3dRSlider = optionSlider(320, QT_TR_NOOP("Iterationen"), QT_TR_NOOP("keine"), QT_TR_NOOP("maximal"),
                                  QStringLiteral(" "), "stop:0 #1f1f1f, stop:1 #dfdfdf",
                                  QT_TR_NOOP("Tooltip Options m_pTM3dRSlider"), &OptionValues::iterations,
                                  &HDROptionsWindow::TM3dChanged);
    auto* tonemapping = new QHBoxLayout;
    tonemapping->addWidget(m_pTM3dRSlider);
    m_pTonemappingGroup = Group(QT_TR_NOOP("Tonemapping Optionen"), tonemapping);
    m_pTonemappingGroup->hide();
    layout->addWidget(m_pTonemappingGroup);

    // Luminanzkonvertierung
    m_pLuminancePresetsComboBox = new GUI::CComboBox(nullptr, false);
    m_pLuminancePresetsComboBox->setFixedWidth(150);
    const char* const presets[4] = {QT_TR_NOOP("Benutzer"), QT_TR_NOOP("Linear"), QT_TR_NOOP("SDTV"),
                                    QT_TR_NOOP("HDTV")};
    // The option holds the list position, not these numbers; they are attached to the items as
    // data and go with the texts above, entry by entry.
    const int presetData[4] = {-1, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
        m_pLuminancePresetsComboBox->addItem(tr(presets[i]), presetData[i]);
    m_pLuminancePresetsComboBox->setToolTip(Tip(QT_TR_NOOP("m_pLuminancePresetsComboBox")));
    // Not built with optionComboBox: a choice goes through selectLuminancePreset in the model
    // instead of a plain write to the member, and the sliders have to be refreshed after it.
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    bind([this](const OptionValues& v) { m_pLuminancePresetsComboBox->setCurrentIndex(v.luminancePreset); });
    const char* const captions[3] = {QT_TR_NOOP("Rot"), QT_TR_NOOP("Grün"), QT_TR_NOOP("Blau")};
    const char* const gradients[3] = {"stop:0 #080000, stop:1 #f80000", "stop:0 #000800, stop:1 #00f800",
                                      "stop:0 #000008, stop:1 #0000f8"};
    const char* const tips[3] = {QT_TR_NOOP("m_pLuminanceRSlider"), QT_TR_NOOP("m_pLuminanceGSlider"),
                                 QT_TR_NOOP("m_pLuminanceBSlider")};
    // Pointers to members let one loop tie the three sliders to their options. The order red,
    // green, blue returns in luminanceSliderUpdated, which turns the moved slider into channel 0,
    // 1 or 2.
    OptionSlider OptionValues::*const members[3] = {&OptionValues::luminanceR, &OptionValues::luminanceG,
                                                    &OptionValues::luminanceB};
    HDRSlider* luminance[3] = {};
    for (int c = 0; c < 3; ++c)
    {
        luminance[c] = optionSlider(320, captions[c], "", "", QStringLiteral("%"), gradients[c], tips[c],
                                    members[c], &HDROptionsWindow::luminanceSliderUpdated);
    }
    m_pLuminanceRSlider = luminance[0];
    m_pLuminanceGSlider = luminance[1];
    m_pLuminanceBSlider = luminance[2];
    m_pLuminanceColorLabel = PreviewLabel(101, 101);
    m_pLuminanceColorLabel->setToolTip(Tip(QT_TR_NOOP("m_pLuminanceColorLabel")));
    m_pLuminanceArrowLabel = new QLabel;
    m_pLuminanceArrowLabel->setFixedSize(34, 101);
    m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
    m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
    m_pLuminanceGrayLabel = PreviewLabel(101, 101);
    m_pLuminanceGrayLabel->setToolTip(Tip(QT_TR_NOOP("m_pLuminanceGrayLabel")));
    auto* presetRow = new QHBoxLayout;
    QLabel* presetLabel = Label(QT_TR_NOOP("Voreinstellungen"));
    presetLabel->setBuddy(m_pLuminancePresetsComboBox);
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(m_pLuminancePresetsComboBox);
    presetRow->addStretch();
    auto* weightSliders = new QVBoxLayout;
    for (HDRSlider* slider : luminance)
        weightSliders->addWidget(slider);
    auto* wheelRow = new QHBoxLayout;
    wheelRow->setAlignment(kRowAlignment);
    wheelRow->addLayout(weightSliders);
    wheelRow->addSpacing(10);
    wheelRow->addWidget(m_pLuminanceColorLabel);
    wheelRow->addSpacing(10);
    wheelRow->addWidget(m_pLuminanceArrowLabel);
    wheelRow->addSpacing(10);
    wheelRow->addWidget(m_pLuminanceGrayLabel);
    auto* luminanceLayout = new QVBoxLayout;
    luminanceLayout->addLayout(presetRow);
    luminanceLayout->addLayout(wheelRow);
    m_pLuminanceGroup = Group(QT_TR_NOOP("Luminanzkonvertierung"), luminanceLayout);
    layout->addWidget(m_pLuminanceGroup);
    return page;
}

QWidget* HDROptionsWindow::buildFileFormatPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("properties_fileformat"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // No preview depends on this value, so the slider reports straight to anythingChanged.
    m_pFFjpgQualitySlider = optionSlider(250, QT_TR_NOOP("Qualität"), QT_TR_NOOP("kleine Datei"),
                                         QT_TR_NOOP("hoch"), QStringLiteral("%"),
                                         "stop:0 #bf3f3f, stop:1 #3fbf3f", QT_TR_NOOP("Tooltip jpg qualität"),
                                         &OptionValues::jpgQuality, &HDROptionsWindow::anythingChanged);
    m_pFFjpgOptimizeCheckBox = optionCheckBox(
        QT_TR_NOOP("Optimiertes Jpeg"), QT_TR_NOOP("Tooltip Jpeg optimize"), &OptionValues::jpgOptimize);
    m_pFFjpgProgressiveCheckBox =
        optionCheckBox(QT_TR_NOOP("Progressive Jpeg speichern"), QT_TR_NOOP("Tooltip Jpeg progressive"),
                       &OptionValues::jpgProgressive);
    auto* jpg = new QHBoxLayout;
    jpg->addWidget(m_pFFjpgQualitySlider);
    jpg->addStretch();
    jpg->addWidget(m_pFFjpgOptimizeCheckBox);
    jpg->addStretch();
    jpg->addWidget(m_pFFjpgProgressiveCheckBox);
    jpg->addStretch();

    const std::initializer_list<const char*> tifItems = {
        QT_TR_NOOP("nicht komprimiert"), QT_TR_NOOP("Packbits"), QT_TR_NOOP("Deflate"), QT_TR_NOOP("LZW")};
    m_pFFtifCompressionComboBox = optionComboBox(
        200, tifItems, QT_TR_NOOP("Tooltip Fileformat Tif Compression Type"), &OptionValues::tifCompression);
    auto* tif = new QHBoxLayout;
    QLabel* tifLabel = Label(QT_TR_NOOP("Kompression"), 120);
    tifLabel->setBuddy(m_pFFtifCompressionComboBox);
    tif->addWidget(tifLabel);
    tif->addWidget(m_pFFtifCompressionComboBox);
    tif->addStretch();

    const std::initializer_list<const char*> pngItems = {
        QT_TR_NOOP("nicht komprimiert"), QT_TR_NOOP("png compress schnell"),
        QT_TR_NOOP("png compress normal"), QT_TR_NOOP("png compress maximal")};
    m_pFFpngCompressionComboBox = optionComboBox(
        200, pngItems, QT_TR_NOOP("Tooltip Fileformat Png Compression Type"), &OptionValues::pngCompression);
    m_pFFpngInterlaceCheckBox = optionCheckBox(QT_TR_NOOP("Interlaced"), QT_TR_NOOP("Tooltip png interlace"),
                                               &OptionValues::pngInterlace);
    auto* png = new QHBoxLayout;
    QLabel* pngLabel = Label(QT_TR_NOOP("Kompression"), 120);
    pngLabel->setBuddy(m_pFFpngCompressionComboBox);
    png->addWidget(pngLabel);
    png->addWidget(m_pFFpngCompressionComboBox);
    png->addStretch();
    png->addWidget(m_pFFpngInterlaceCheckBox);
    png->addStretch();

    for (auto [title, rows] : {std::pair<const char*, QBoxLayout*>{QT_TR_NOOP("Jpeg"), jpg},
                               {QT_TR_NOOP("Tiff"), tif},
                               {QT_TR_NOOP("Png"), png}})
    {
        QGroupBox* group = Group(title, rows);
        // The same fixed width for the three groups, so their right edges line up whatever their
        // contents need.
        group->setFixedWidth(689);
        layout->addWidget(group);
    }
    return page;
}

QWidget* HDROptionsWindow::buildAutomaticsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("properties_automatics"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Stacks the widgets in one column and puts a titled group around them. Hidden boxes may be in
    // the list: they take no room but become children of the page, which owns them and blocks them
    // during a refresh.
    auto addGroup = [layout](const char* title, std::initializer_list<QWidget*> widgets)
    {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(12);
        for (QWidget* widget : widgets)
            rows->addWidget(widget);
        QGroupBox* group = Group(title, rows);
        group->setFixedWidth(689);
        layout->addWidget(group);
        return group;
    };

    m_pAutoFirstImageComboBox =
        optionComboBox(200, {QT_TR_NOOP("HDR-Bild"), QT_TR_NOOP("Tonemapping/Post-Processing")},
                       QT_TR_NOOP("Tooltip AutoFirstImage ComboBox"), &OptionValues::autoFirstImage);
    auto* firstImage = new QHBoxLayout;
    firstImage->addWidget(Label(QT_TR_NOOP("Erste Bildanzeige:"), 150));
    firstImage->addWidget(m_pAutoFirstImageComboBox);
    m_pFirstImageGroup = Group(QT_TR_NOOP("Primäre Anzeige"), firstImage);
    m_pFirstImageGroup->setFixedWidth(689);
    m_pFirstImageGroup->hide();
    layout->addWidget(m_pFirstImageGroup);

    m_pResetGrainEngineCheckBox =
        optionCheckBox(QT_TR_NOOP("Körnungs-Engine auf Standardwerte zurücksetzen"),
                       QT_TR_NOOP("tooltip Körnungs-Engine zurücksetzen"), &OptionValues::resetGrainEngine);
    addGroup(QT_TR_NOOP("Post-Processing Automatik Groupbox"), {m_pResetGrainEngineCheckBox});

    m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"));
    m_pAutoSafeBoxCheckBox->setToolTip(Tip(QT_TR_NOOP("Tooltip Sicherheitsabfragen CheckBox")));
    // Written out instead of using optionCheckBox because of the warning. A refresh blocks the
    // signal, so loading stored values does not pass through here; reload makes the same check
    // itself.
    connect(m_pAutoSafeBoxCheckBox, &QCheckBox::toggled, this,
            [this](bool checked)
            {
                m_options.update([checked](OptionValues& v) { v.autoSafeBox = checked; });
                // While the window is hidden (loading at start) nobody is there to read a warning.
                if (!checked && isVisible())
                    warn(QT_TR_NOOP("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
                anythingChanged();
            });
    bind([this](const OptionValues& v) { m_pAutoSafeBoxCheckBox->setChecked(v.autoSafeBox); });
    m_pAutoInfoBoxCheckBox =
        optionCheckBox(QT_TR_NOOP("Informationsdialoge immer anzeigen"),
                       QT_TR_NOOP("Tooltip Informationsdialoge CheckBox"), &OptionValues::autoInfoBox);
    addGroup(QT_TR_NOOP("Sicherheitsabfragen"), {m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox});

    m_pAutoUndoRAWCheckBox =
        optionCheckBox(QT_TR_NOOP("automatischen Undo-Punkt vor der RAW-Entwicklung"),
                       QT_TR_NOOP("Tooltip AutoUndoRAW CheckBox"), &OptionValues::autoUndoRAW);
    m_pAutoUndoHDRpaintCheckBox =
        optionCheckBox(QT_TR_NOOP("automatischen Undo-Punkt vor dem HDR-Painter"),
                       QT_TR_NOOP("Tooltip AutoUndoHDRpaint CheckBox"), &OptionValues::autoUndoHDRpaint);
    m_pAutoUndoStencilCheckBox =
        optionCheckBox(QT_TR_NOOP("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                       QT_TR_NOOP("Tooltip AutoUndoStencil CheckBox"), &OptionValues::autoUndoStencil);
    m_pAutoUndoSelectivePaintCheckBox = optionCheckBox(
        QT_TR_NOOP("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
        QT_TR_NOOP("Tooltip AutoUndoSelectivePaint CheckBox"), &OptionValues::autoUndoSelectivePaint);
    m_pAutoUndoColorModuleCheckBox = optionCheckBox(QT_TR_NOOP("automatischen Undo-Punkt vor dem Farbmodul"),
                                                    QT_TR_NOOP("Tooltip AutoUndoColorModule CheckBox"),
                                                    &OptionValues::autoUndoColorModule);
    // Both boxes are hidden before they join the group. Their bindings still run at a refresh, so
    // they hold the stored values like the visible ones.
    m_pAutoUndoHDRpaintCheckBox->hide();
    m_pAutoUndoColorModuleCheckBox->hide();
    addGroup(QT_TR_NOOP("automatische Undo-Punkte"),
             {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
              m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox});

    m_pAutoRawDevOnImportCheckBox = optionCheckBox(QT_TR_NOOP("Bildvorbereitung bei Import anzeigen"),
                                                   QT_TR_NOOP("Tooltip BildvorbereitungImport CheckBox"),
                                                   &OptionValues::autoRawDevOnImport);
    addGroup(QT_TR_NOOP("Bildvorbereitung"), {m_pAutoRawDevOnImportCheckBox});

    m_pAutoSaveImagePreviewModeCheckBox =
        optionCheckBox(QT_TR_NOOP("Beim Speichern PreviewMode Frage stellen"),
                       QT_TR_NOOP("Tooltip AutoSaveImagePreviewModeCheckBox CheckBox"),
                       &OptionValues::autoSaveImagePreviewMode);
    m_pAutoSaveImageCropWindowCheckBox =
        optionCheckBox(QT_TR_NOOP("Beim Speichern CropWindow anzeigen"),
                       QT_TR_NOOP("Tooltip AutoSaveImageCropWindowCheckBox CheckBox"),
                       &OptionValues::autoSaveImageCropWindow);
    addGroup(QT_TR_NOOP("Bildspeicherung"),
             {m_pAutoSaveImagePreviewModeCheckBox, m_pAutoSaveImageCropWindowCheckBox});

    m_pBatchAutoLoadCheckBox = optionCheckBox(
        QT_TR_NOOP("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
        QT_TR_NOOP("Tooltip BatchAutoLoad CheckBox"), &OptionValues::batchAutoLoad);
    m_pBatchRecsursiveCheckBox = optionCheckBox(
        QT_TR_NOOP("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
        QT_TR_NOOP("Tooltip BatchRecursive CheckBox"), &OptionValues::batchRecursive);
    m_pBatchAutoAddExtensionCheckBox =
        optionCheckBox(QT_TR_NOOP("automatisch die Datenextension hinzufügen"),
                       QT_TR_NOOP("Tooltip AutoAddExtension CheckBox"), &OptionValues::batchAutoAddExtension);
    addGroup(QT_TR_NOOP("Bilddatenbrowser / Stapelverarbeitung"),
             {m_pBatchAutoLoadCheckBox, m_pBatchRecsursiveCheckBox, m_pBatchAutoAddExtensionCheckBox});
    return page;
}

void HDROptionsWindow::buildButtonRow(QLayout* layout)
{
    // Takes the finished text and not a key, because the default button has none and shows an
    // icon. The width is a minimum, so longer translations fit; the height is fixed at 34.
    auto button = [](const QString& text, const char* tooltip, int width)
    {
        auto* b = new QPushButton(text);
        b->setMinimumSize(width, 34);
        b->setMaximumHeight(34);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setToolTip(Tip(tooltip));
        return b;
    };
    m_pDefaultButton = button(QString(), QT_TR_NOOP("Einstellungen auf Standardwerte zurücksetzen"), 34);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setAccessibleName(tr("Auf Standardwerte zurücksetzen"));
    m_pOkButton = button(tr("OK"), QT_TR_NOOP("Einstellungen Bestätigen"), 76);
    m_pCancelButton = button(tr("Abbrechen"), QT_TR_NOOP("Einstellungen Abbrechen"), 76);
    m_pApplyButton = button(tr("Übernehmen"), QT_TR_NOOP("Einstellungen Übernehmen"), 76);
    // The look of the two buttons is left to the host and skipped when it reports that it does not
    // exist.
    if (OptionsWindowHost().exists())
    {
        OptionsWindowHost().styleCancelButton(m_pCancelButton);
        OptionsWindowHost().styleAcceptButton(m_pApplyButton);
    }
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addStretch();
    row->addWidget(m_pOkButton);
    row->addWidget(m_pCancelButton);
    row->addWidget(m_pApplyButton);
    // The parameter is a plain QLayout, but the cast is unchecked and demands a box layout; the
    // constructor passes its QVBoxLayout.
    static_cast<QBoxLayout*>(layout)->addLayout(row);
}

// ---- loading, factory values, applying ---------------------------------------------------------

void HDROptionsWindow::refreshControls(bool previews)
{
    // One copy for the whole pass, so the controls show a single state of the options.
    const OptionValues values = m_options.values();
    // findChildren goes down through the whole page and so reaches controls inside groups. The
    // blocks are lifted below without a look at their earlier state: a block that other code had
    // set on such a child ends with this call.
    for (QWidget* page : m_pPages)
    {
        // The controls show stored values: none of them reports that as an edit.
        for (QWidget* child : page->findChildren<QWidget*>())
            child->blockSignals(true);
    }
    // Runs in the order of registration, which matters where one function prepares the next, as
    // with the range and the value of the undo limit.
    for (const auto& refresh : m_refresh)
        refresh(values);
    for (QWidget* page : m_pPages)
    {
        for (QWidget* child : page->findChildren<QWidget*>())
            child->blockSignals(false);
    }
    // With their signals blocked the sliders cannot ask for new previews, so the images are drawn
    // here. Callers pass false when the images are to stay or when they draw the one that changed
    // themselves.
    if (!previews) return;
    drawQualityPreview();
    drawOptimizePreview();
    drawLuminanceWheels();
}

void HDROptionsWindow::reload()
{
    // The copy taken before loading is needed below to see whether loading has switched the safety
    // questions off.
    const OptionValues before = m_options.values();
    const bool cleared = m_options.readOptions();
    // Comes after loading and before the refresh, so the language box shows the program's language
    // even where loading brought another one.
    selectCurrentLocale();
    refreshControls();
    const OptionValues after = m_options.values();
    // Loading moves the controls as a user would, and the controls answer as they would to a user;
    // only the language stays quiet: loading returns to the language the program runs in or was last
    // given, for which the user has seen the restart warning already.
    if (before.autoSafeBox && !after.autoSafeBox && isVisible())
        warn(QT_TR_NOOP("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    // Both warnings come after the refresh, so the controls already show the loaded values while
    // the modal box waits for its answer.
    if (cleared) warn(QT_TR_NOOP("Unzulässiger Export exe Pfad gefunden"));
}

void HDROptionsWindow::readOptions()
{
    reload();
}

void HDROptionsWindow::selectCurrentLocale()
{
    const QString current = ProgramSettings::instance()->m_sLocale;
    m_options.update(
        [&current](OptionValues& v)
        {
            // A program language whose translation was not offered is not taken over; v.locale is
            // then left as it was.
            if (v.languages.contains(current)) v.locale = current;
        });
}

void HDROptionsWindow::setTabDefaults(bool programm, bool exportTab, bool calc, bool fileFormats,
                                      bool automatics)
{
    // Collects the chosen tabs in one bit mask; a false flag adds no bit. With programm and calc
    // set, the mask is TabProgramm | TabBerechnung. The values are set and shown here but not
    // applied.
    int tabs = 0;
    tabs |= programm ? OptionsModel::TabProgramm : 0;
    tabs |= exportTab ? OptionsModel::TabExport : 0;
    tabs |= calc ? OptionsModel::TabBerechnung : 0;
    tabs |= fileFormats ? OptionsModel::TabSpeicherformate : 0;
    tabs |= automatics ? OptionsModel::TabAutomatiken : 0;
    m_options.setTabDefaults(tabs);
    refreshControls();
}

void HDROptionsWindow::resetTabAndApply(bool programm, bool exportTab, bool calc, bool fileFormats,
                                        bool automatics)
{
    // Two steps, because setTabDefaults alone changes the values without applying them. This way
    // no press of the apply button is needed.
    setTabDefaults(programm, exportTab, calc, fileFormats, automatics);
    applyClicked();
}

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;
    // Applying comes before the refresh, which reads the values back and shows what apply() made
    // of them. The language is saved separately, through ProgramSettings, and an empty one is not
    // written.
    m_options.apply();
    const QString locale = m_options.values().locale;
    if (!locale.isEmpty()) ProgramSettings::instance()->saveLocale(locale);
    // Applying normalises the luminance weights; the wheels keep showing what they showed.
    refreshControls(false);
    // Nothing is waiting to be applied now; anythingChanged enables the button again at the next
    // edit.
    m_pApplyButton->setEnabled(false);
}

void HDROptionsWindow::setExternalIndex(int index)
{
    // Used by the boxes and open to other callers too. It leaves the apply button as it is;
    // selectExternalCheckboxClicked calls anythingChanged itself for that.
    m_options.setExternalIndex(index);
    refreshControls(false);
}

void HDROptionsWindow::setLuminanceWeights(float r, float g, float b)
{
    // Updates the sliders without drawing the grey wheel. For changes made with the controls,
    // luminanceUpdated draws it.
    m_options.setLuminanceWeights(r, g, b);
    refreshControls(false);
}

// ---- buttons and lifecycle ---------------------------------------------------------------------

void HDROptionsWindow::defaultClicked()
{
    // A tab widget shows one page at a time, so isVisible picks out the current tab and the
    // defaults are set for that one. They are not applied yet, which is why anythingChanged
    // enables the apply button.
    bool flags[5] = {};
    for (int i = 0; i < 5; ++i)
        flags[i] = m_pPages[i]->isVisible();
    setTabDefaults(flags[0], flags[1], flags[2], flags[3], flags[4]);
    anythingChanged();
}

void HDROptionsWindow::confirmClicked()
{
    // Applies whether or not something was edited, then closes; the close path itself applies
    // nothing.
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // Edits are in m_options already, so cancelling has to load the stored values over them. A
    // renamed program has reached the host's action texts as well, hence the call that follows; it
    // must come after loading to pick up the old names.
    readOptions();
    OptionsWindowHost().updateSendToActionTexts();
    close();
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    m_bApplied = false;
    // The info text belongs to the host and changes with the tabs shown here. It is kept now,
    // before tabChanged replaces it, and put back in done().
    m_sInfoTextAtShow = OptionsWindowHost().infoText();
    // setCurrentIndex emits nothing when tab 0 is current already, so in that case tabChanged is
    // called directly to set its text.
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);
    // Disabled until the first edit made during this showing.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int result)
{
    // Closing neither applies nor discards: edits stay in effect until "Abbrechen" or the next start.
    OptionsWindowHost().setInfoText(m_sInfoTextAtShow);
    HDRInfoDialog::done(result);
}

void HDROptionsWindow::tabChanged(int index)
{
    QString text;
    switch (index)
    {
    // The program and export tabs share one text, put together from five translated parts.
    case 0:
    case 1:
        text = tr("HDROptionsWindow Programm velorin") + tr("HDROptionsWindow ToolTips") +
               tr("HDROptionsWindow Compression") + tr("HDROptionsWindow Undo") +
               tr("HDROptionsWindow Previewsize");
        break;
    case 2:
        text = tr("HDROptionsWindow Berechnung velorin");
        break;
    case 3:
        text = tr("HDROptionsWindow Fileformat");
        break;
    case 4:
        text = tr("HDROptionsWindow Automatics");
        break;
    default:
        break;
    }
    // currentChanged reports -1 when there is no tab. The host's text is left alone then instead
    // of being replaced by an empty one.
    if (index >= 0 && index <= 4) OptionsWindowHost().setInfoText(text);
    // infoText() can be null and is checked for that. It is filled with the host's infoHtml, not
    // with the raw text set above, so the host has to be given the text first.
    if (infoText()) infoText()->setHtml(OptionsWindowHost().infoHtml());
}

void HDROptionsWindow::anythingChanged()
{
    // The export steps: allowed characters in prefix and suffix, and never this program itself.
    bool cleared = false;
    // normaliseExport changes the values in place and reports whether it threw out a program path;
    // the captured flag carries that result out of the lambda. Because edits meet at this point,
    // the individual controls need no checks of their own.
    m_options.update([&cleared](OptionValues& v)
                     { cleared = v.normaliseExport(QCoreApplication::applicationFilePath()); });
    // Refresh first, then warn: the box is modal, and the user should see the cleaned field behind
    // it. Previews are left out, so a handler whose image depends on the edit draws it before it
    // comes here.
    refreshControls(false);
    if (cleared) warn(QT_TR_NOOP("Unzulässiger Export exe Pfad gefunden"));
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::warn(const char* text)
{
    // An empty title would let the window system show the program's file name.
    HDRMessageBox box(this, QMessageBox::Warning, windowTitle(), tr(text), QString(), tr("Ok"));
    // Waits in an event loop of its own until the box is closed, so other events can be handled
    // before the caller goes on. Callers should leave the values and controls in a consistent
    // state before they warn.
    box.exec();
}

// ---- the controls' own reactions ---------------------------------------------------------------

void HDROptionsWindow::selectPathClicked()
{
    // With no sender the first row is used, so the array is not read at -1.
    const int row = std::max(0, SenderIndex(m_pPathButton, sender()));
    const QString folder = GUI::GetExistingDirectory(this, tr("Pfad auswählen"), m_pPathEdit[row]->text());
    // The path is stored through the line edit: setText emits textChanged, and the lambda behind
    // it writes the option and calls anythingChanged. A cancelled dialog returns an empty string
    // and leaves the old path.
    if (!folder.isEmpty()) m_pPathEdit[row]->setText(folder);
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int slot = std::max(0, SenderIndex(m_pExternalCheckBox, sender()));
    // A click on the checked box keeps it checked, so box and selected slot always agree.
    setExternalIndex(slot);
    // setExternalIndex has refreshed the boxes already; this call adds the check of the export
    // fields and enables the apply button.
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int slot = SenderIndex(m_pExternalRenameButton, sender());
    // No fallback here: renaming the wrong row would be worse than doing nothing, so an unknown
    // sender ends the method.
    if (slot < 0) return;
    HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                          m_pExternalCheckBox[slot]->text(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QString name = dialog.textValue();
    // The name is taken as typed, without a check. Writing it to the box is left to the binding of
    // the export page, which runs inside anythingChanged.
    m_options.update([slot, &name](OptionValues& v) { v.externalNames[slot] = name; });
    anythingChanged();
    // The host takes over the new name at once and not at apply, which is why cancelClicked
    // repeats this call after loading the old names.
    OptionsWindowHost().updateSendToActionTexts();
}

void HDROptionsWindow::selectExternalClicked()
{
    int slot = SenderIndex(m_pExternalSelectButton, sender());
    // Called without a button, the method chooses the program for the slot that is selected at the
    // moment.
    if (slot < 0) slot = m_options.values().externalIndex;
    const QString chosen = GUI::GetOpenFileName(
        this, tr("Programm auswählen"), m_pExternalPathEdit[slot]->text(), Platform::ExecutableFileFilter());
    // Kept in the platform's own notation, with backslashes on Windows. As with the folders,
    // setText passes the path on to the option, and an empty result of a cancelled dialog is
    // dropped.
    if (!chosen.isEmpty()) m_pExternalPathEdit[slot]->setText(QDir::toNativeSeparators(chosen));
}

void HDROptionsWindow::CompressionLevelChanged()
{
    // The lambda in optionSlider has written the plain value by now; the model's own setter gets
    // it as well before the change is announced.
    m_options.setCompressionValue(m_pCompressionSlider->value());
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    m_options.setUndoSave(m_pUndoSaveCheckBox->isChecked());
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    // At most one of the two modes; with neither the megapixel size counts.
    int mode = 0;
    // The clicked button has already changed its checked state. Coming from mode 1, a click on the
    // fast button gives 2 and the refresh releases the other one; a second click on the same
    // button finds it released and leaves mode 0.
    if (sender() == m_pPreviewOneToOneButton && m_pPreviewOneToOneButton->isChecked()) mode = 1;
    if (sender() == m_pPreviewFastButton && m_pPreviewFastButton->isChecked()) mode = 2;
    m_options.update([mode](OptionValues& v) { v.previewMode = mode; });
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    const int index = SenderIndex(m_pSampleRateButton, sender());
    if (index >= 0) m_options.update([index](OptionValues& v) { v.sampleRateButton = index; });
    // Releases the formerly chosen button before a modal warning can appear; otherwise two buttons
    // would look pressed while the box is open.
    refreshControls(false);
    if (index == 4) warn(QT_TR_NOOP("Achtung: Abtastdichte Stufe 5"));
    if (index == 5) warn(QT_TR_NOOP("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    // Drawn here because anythingChanged refreshes without previews. The new value is in m_options
    // already, stored by the slider's lambda.
    drawQualityPreview();
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    // Draws its own image first, for the same reason as qualityChanged.
    drawOptimizePreview();
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    m_options.setIterationsValue(m_pTM3dRSlider->value());
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    m_options.update([index](OptionValues& v) { v.selectLuminancePreset(index); });
    // Entry 0 stands for the user's own weights. It brings no new set of values to show, so there
    // is nothing to refresh or draw.
    if (index == 0) return;
    // Moves the sliders to the preset's weights while their signals are blocked. Otherwise each of
    // them would report a move of its own and end in luminanceSliderUpdated.
    refreshControls(false);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    const QObject* moved = sender();
    // sender() works although the call comes from the lambda in optionSlider, because that
    // connection names this window as its context. Without a sender the blue slider is used for
    // both the channel and the value, so the two still belong together.
    const int channel = moved == m_pLuminanceRSlider ? 0 : moved == m_pLuminanceGSlider ? 1 : 2;
    const int value = static_cast<const HDRSlider*>(moved ? moved : m_pLuminanceBSlider)->value();
    // The plain value is stored already; the model also gets the channel, so it knows which weight
    // was moved. The refresh then shows whatever else it has changed.
    m_options.update([channel, value](OptionValues& v) { v.moveLuminanceSlider(channel, value); });
    refreshControls(false);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    // Order as in the other handlers: draw with the stored weights, then announce the change.
    drawLuminanceWheels();
    anythingChanged();
}

// ---- previews ----------------------------------------------------------------------------------

void HDROptionsWindow::showPreview(QLabel* label, QSize size, const std::function<int(std::uint32_t*)>& draw)
{
    // A new QImage is not initialised, so draw has to fill the whole area. At 32 bits per pixel
    // the rows follow one another without padding and can be treated as one plain array. The
    // return value of draw is not looked at.
    QImage image(size, QImage::Format_ARGB32);
    draw(reinterpret_cast<std::uint32_t*>(image.bits()));
    label->setPixmap(QPixmap::fromImage(image));
}

void HDROptionsWindow::drawQualityPreview()
{
    const OptionValues v = m_options.values();
    // The image size comes from the options and the label together, so it may differ from the
    // label's own size; the label centres what it is given.
    const QSize size = v.qualityPreviewSize(m_pQualityLabel->size());
    const float exponent = v.kernelExponent();
    showPreview(
        m_pQualityLabel, size,
        [&](std::uint32_t* pixels)
        { return MP_UI_DrawQualityPreview(pixels, size.width(), size.height(), size.width(), exponent); });
}

void HDROptionsWindow::drawOptimizePreview()
{
    // Maps the slider position to an exponent: a valueRel of 0 gives 4, 0.5 gives (1 - 0.5) * 3.75
    // + 0.25 = 2.125, and 1 gives 0.25. The result stays above zero over this whole range.
    const float power = (1.0f - m_options.values().optimize.valueRel()) * 3.75f + 0.25f;
    const QSize size = m_pOptimizeLabel->size();
    showPreview(
        m_pOptimizeLabel, size,
        [&](std::uint32_t* pixels)
        { return MP_UI_DrawOptimizePreview(pixels, size.width(), size.height(), size.width(), power); });
}

void HDROptionsWindow::drawLuminanceWheels()
{
    const OptionValues v = m_options.values();
    const QSize size = m_pLuminanceColorLabel->size();
    const int w = size.width(), h = size.height();
    // An empty pointer means the wheel has not been drawn yet. One buffer is enough for the
    // window's life, because the label has a fixed size of 101 x 101.
    if (!m_pColorWheelPixels)
    {
        // The colour wheel never changes: drawn once, kept with the window.
        m_pColorWheelPixels = std::make_unique<std::uint32_t[]>(std::size_t(w) * std::size_t(h));
        MP_UI_DrawColorWheel(m_pColorWheelPixels.get(), w, h, w);
        // The image borrows the buffer; w * 4 is the length of a row in bytes, 404 for a width of
        // 101.
        const QImage wheel(reinterpret_cast<const uchar*>(m_pColorWheelPixels.get()), w, h, w * 4,
                           QImage::Format_ARGB32);
        m_pLuminanceColorLabel->setPixmap(QPixmap::fromImage(wheel));
    }
    // The grey wheel, unlike the coloured one, depends on the weights and is drawn again at each
    // call. It uses the size of the colour label, so both labels must keep the same size.
    const float r = v.luminanceR.valueRel(), g = v.luminanceG.valueRel(), b = v.luminanceB.valueRel();
    showPreview(m_pLuminanceGrayLabel, size,
                [&](std::uint32_t* pixels) { return MP_UI_DrawLuminanceWheel(pixels, w, h, w, r, g, b); });
}
