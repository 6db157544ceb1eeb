/*
 * Drives a dialog that either converts the pictures of a folder in a batch or just browses them,
 * as a chain of steps on the GUI thread with worker threads between them. A new source path, file
 * type, text filter or recursion choice starts a listing thread. Its filtered result becomes one
 * load thread per file, run one after another, and the pictures that load become entry widgets.
 * After the last load a preview pass walks the entries, and only then can runBatch hand them to
 * the processing thread. Showing the window switches several program-wide settings, and leaving it
 * puts them back.
 */
#include "tools/batch/batchwindow.h"

#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "gui/presetspreviewlock.h"
#include "gui/styletokens.h"
#include "helper/inifile.h"
#include "helper/racecheck.h"
#include "platform/userfolder.h"
#include "services/dialogmemory.h"
#include "services/progress.h"
#include "tools/batch/batchload.h"
#include "tools/batch/batchpreviews.h"
#include "tools/batch/batchprocess.h"
#include "tools/batch/batchscan.h"
#include "tools/info/progress_thread.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <iterator>

namespace
{
// Stands in while no host is set, so BatchWindowHost can return a reference and its callers need
// no null test.
IBatchWindowHost s_noHost;
// Not owned. It has to stay alive until SetBatchWindowHost replaces it or sets it to null.
IBatchWindowHost* s_host = nullptr;

QString Tooltip(const QString& text)
{
    // The text goes in unescaped, so markup inside a translation takes effect.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QIcon ThemeIcon(const char* name)
{
    // A name the icon theme does not hold gives an empty icon, and the button then shows none.
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

// A label of the given width, or wider where its text in the current language needs it.
QLabel* FixedLabel(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // With a wanted width of 100 and a text 120 pixels wide, no margin, the label becomes 122
    // wide. With an empty text it is just a spacer of the wanted width.
    label->setFixedWidth(
        std::max(width, label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() + 2));
    return label;
}

QString SaveFormatFile()
{
    return Platform::UserFolder() + QStringLiteral("/batchsaveformat.ini");
}

// The file-type filter: display text and the type bits the scan tests.
struct STypeFilter
{
    // Kept untranslated here. The constructor passes it through tr() when it fills the box, so the
    // language active at that moment counts.
    const char* text;
    int bits;
};
// The order is the order of the rows. The first one is selected when the box is filled, so a new
// window starts with all types. The bits travel as item data, which keeps the scan independent of
// the row number.
constexpr STypeFilter kTypeFilters[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "alle Bilder"), kAllBatchTypes},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Kamera RAW"), 8},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg"), 1},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Tif"), 2},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Png"), 16},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "HDR-Formate"), 4},
};

// "Bilder: 3"; the label and its colon as the language sets them (French puts a space before it).
QString ListTitleWithCount(const QString& title, qsizetype count)
{
    return QCoreApplication::translate("HDRBatchWindow", "%1: %2").arg(title).arg(count);
}
} // namespace

void SetBatchWindowHost(IBatchWindowHost* host)
{
    // The entries keep their own host pointer, so both are set together. Null brings the window
    // back to s_noHost.
    s_host = host;
    SetBatchEntryHost(host);
}

IBatchWindowHost& BatchWindowHost()
{
    return s_host ? *s_host : s_noHost;
}

HDRBatchWindow::HDRBatchWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // Mood list, mood tooltip and button styles are read from the host once, here. A host set
    // after construction does not change them.
    IBatchWindowHost& host = BatchWindowHost();
    m_sListTitle = tr("Bilder");
    setWindowTitle(tr("Stapelverarbeitung"));
    setWindowIcon(ThemeIcon("batch"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    // 1: source and output.
    auto* folderRow = new QHBoxLayout();
    column->addLayout(folderRow);
    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"), this);
    auto* sourceLayout = new QVBoxLayout(m_pSourceGroupBox);
    auto* sourceRow = new QHBoxLayout();
    QLabel* sourceLabel = FixedLabel(tr("Quellordner:"), 100, m_pSourceGroupBox);
    sourceRow->addWidget(sourceLabel);
    m_pSourceEdit = new GUI::CLineEdit(0, QString(), m_pSourceGroupBox);
    GUI::TieToLabel(sourceLabel, m_pSourceEdit);
    m_pSourceEdit->setFixedSize(200, 24);
    // The target field below is connected to the same slot. pathChanged ignores the text it is
    // given and reads the source field, so typing a target folder does not start a new scan.
    connect(m_pSourceEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    sourceRow->addWidget(m_pSourceEdit);
    m_pSourceButton = new QPushButton(QStringLiteral("..."), m_pSourceGroupBox);
    m_pSourceButton->setFixedSize(64, 24);
    m_pSourceButton->setToolTip(Tooltip(tr("Tooltip Quellpfad auswählen")));
    m_pSourceButton->setAccessibleName(tr("Quellordner wählen"));
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    sourceRow->addWidget(m_pSourceButton);
    sourceLayout->addLayout(sourceRow);
    auto* recursiveRow = new QHBoxLayout();
    // An empty label of the same width as the one above, so the check box starts under the input
    // field.
    recursiveRow->addWidget(FixedLabel(QString(), 100, m_pSourceGroupBox));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), m_pSourceGroupBox);
    m_pRecursiveCheckBox->setToolTip(Tooltip(tr("Checkbox rekursiv")));
    // clicked comes from the user alone, unlike toggled. defaultClicked can therefore set the box
    // with setChecked without starting a scan.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    recursiveRow->addWidget(m_pRecursiveCheckBox);
    sourceLayout->addLayout(recursiveRow);
    folderRow->addWidget(m_pSourceGroupBox);

    m_pTargetGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto* targetLayout = new QVBoxLayout(m_pTargetGroupBox);
    auto* targetRow = new QHBoxLayout();
    QLabel* targetLabel = FixedLabel(tr("Zielordner:"), 100, m_pTargetGroupBox);
    targetRow->addWidget(targetLabel);
    m_pTargetEdit = new GUI::CLineEdit(0, QString(), m_pTargetGroupBox);
    GUI::TieToLabel(targetLabel, m_pTargetEdit);
    m_pTargetEdit->setFixedSize(200, 24);
    connect(m_pTargetEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    targetRow->addWidget(m_pTargetEdit);
    m_pTargetButton = new QPushButton(QStringLiteral("..."), m_pTargetGroupBox);
    m_pTargetButton->setFixedSize(64, 24);
    m_pTargetButton->setToolTip(Tooltip(tr("Tooltip Ausgabepfad auswählen")));
    m_pTargetButton->setAccessibleName(tr("Zielordner wählen"));
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    targetRow->addWidget(m_pTargetButton);
    targetLayout->addLayout(targetRow);
    auto* formatRow = new QHBoxLayout();
    m_pFormatLabel = FixedLabel(tr("Zielformat:"), 100, m_pTargetGroupBox);
    formatRow->addWidget(m_pFormatLabel);
    m_pFormatComboBox = new GUI::CComboBox(m_pTargetGroupBox, true);
    m_pFormatComboBox->setFixedWidth(200);
    GUI::TieToLabel(m_pFormatLabel, m_pFormatComboBox);
    m_pFormatComboBox->setToolTip(Tooltip(tr("Speicherformat wählen")));
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::formatComboBoxIndexChanged);
    formatRow->addWidget(m_pFormatComboBox);
    targetLayout->addLayout(formatRow);
    folderRow->addWidget(m_pTargetGroupBox);

    // 2: file filter.
    m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
    auto* filterRow = new QHBoxLayout(m_pFilterGroupBox);
    QLabel* typeLabel = FixedLabel(tr("Dateityp:"), 100, m_pFilterGroupBox);
    filterRow->addWidget(typeLabel);
    m_pTypeComboBox = new GUI::CComboBox(m_pFilterGroupBox, true);
    GUI::TieToLabel(typeLabel, m_pTypeComboBox);
    m_pTypeComboBox->setFixedSize(200, 22);
    m_pTypeComboBox->setToolTip(Tooltip(tr("tooltip Dateiextension Filter wählen")));
    for (const STypeFilter& filter : kTypeFilters)
        m_pTypeComboBox->addItem(tr(filter.text), filter.bits);
    // Connected after the filling. The first addItem selects row 0, and with the slot attached
    // that would run restartScan, whose stopLoading uses the progress bar that does not exist yet.
    connect(m_pTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    filterRow->addWidget(m_pTypeComboBox);
    filterRow->addWidget(FixedLabel(QString(), 97, m_pFilterGroupBox));
    QLabel* textFilterLabel = FixedLabel(tr("Textfilter:"), 100, m_pFilterGroupBox);
    filterRow->addWidget(textFilterLabel);
    m_pFilterEdit = new GUI::CLineEdit(0, QString(), m_pFilterGroupBox);
    GUI::TieToLabel(textFilterLabel, m_pFilterEdit);
    m_pFilterEdit->setFixedSize(200, 22);
    m_pFilterEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pFilterEdit->setToolTip(Tooltip(tr("tooltip Textfilter eingeben")));
    // Reacts when editing is finished and not to every letter, since each change of the filter
    // lists and loads the folder again.
    connect(m_pFilterEdit, &GUI::CLineEdit::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
    filterRow->addWidget(m_pFilterEdit);
    column->addWidget(m_pFilterGroupBox);

    // 3: processing.
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    auto* processingLayout = new QVBoxLayout(m_pProcessingGroupBox);
    auto* lookRow = new QHBoxLayout();
    QLabel* prepareLabel = FixedLabel(tr("HDR Vorbereitung velorin:"), 100, m_pProcessingGroupBox);
    lookRow->addWidget(prepareLabel);
    m_pRawButton = new QPushButton(ThemeIcon("rawdevelopmentSmall"), QString(), m_pProcessingGroupBox);
    GUI::TieToLabel(prepareLabel, m_pRawButton);
    m_pRawButton->setFixedSize(64, 24);
    m_pRawButton->setToolTip(Tooltip(tr("Tooltip HDR Vorbereiten velorin")));
    connect(m_pRawButton, &QPushButton::clicked, this, &HDRBatchWindow::prepare);
    lookRow->addWidget(m_pRawButton);
    lookRow->addSpacing(10);
    QLabel* moodLabel = FixedLabel(tr("Bildstimmung:"), 100, m_pProcessingGroupBox);
    moodLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lookRow->addWidget(moodLabel);
    m_pMoodComboBox = new GUI::CComboBox(m_pProcessingGroupBox, true);
    m_pMoodComboBox->setFixedWidth(200);
    GUI::TieToLabel(moodLabel, m_pMoodComboBox);
    m_pMoodComboBox->setMaxVisibleItems(30);
    m_pMoodComboBox->setToolTip(host.moodToolTip());
    m_pMoodComboBox->addItems(host.moodItems());
    // Connected after the items are in, as with the file types: selecting row 0 during the filling
    // would otherwise call selectMood(0) and change the host's mood.
    connect(m_pMoodComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::velorinSelected);
    lookRow->addWidget(m_pMoodComboBox);
    lookRow->addSpacing(10);
    m_pPresetLabel = FixedLabel(tr("PP Voreinstellung Velorin:"), 100, m_pProcessingGroupBox);
    m_pPresetLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lookRow->addWidget(m_pPresetLabel);
    m_pPresetComboBox = new GUI::CComboBox(m_pProcessingGroupBox, true);
    m_pPresetComboBox->setFixedWidth(200);
    GUI::TieToLabel(m_pPresetLabel, m_pPresetComboBox);
    m_pPresetComboBox->setMaxVisibleItems(15);
    m_pPresetComboBox->setToolTip(Tooltip(tr("Batch PostProcessing Preset")));
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    lookRow->addWidget(m_pPresetComboBox);
    processingLayout->addLayout(lookRow);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), m_pProcessingGroupBox);
    m_pOptimizerCheckBox->setToolTip(Tooltip(tr("tooltip automatische Bildoptimierung")));
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    processingLayout->addWidget(m_pOptimizerCheckBox);
    column->addWidget(m_pProcessingGroupBox);

    // 4: the entries, newest at the top.
    m_pImagesGroupBox = new QGroupBox(m_sListTitle, this);
    m_pImagesGroupBox->setToolTip(Tooltip(tr("Batch Einzelbildbereich")));
    auto* imagesLayout = new QVBoxLayout(m_pImagesGroupBox);
    m_pScrollArea = new QScrollArea(m_pImagesGroupBox);
    m_pScrollArea->setMinimumWidth(802);
    m_pScrollArea->setFixedHeight(405);
    m_pScrollArea->setAlignment(Qt::AlignTop);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* inner = new QWidget(m_pScrollArea);
    m_pEntryLayout = new QVBoxLayout(inner);
    m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The inner widget follows the size hint of its layout, so it grows and shrinks as entries
    // come and go, and the scroll area scrolls over it.
    m_pEntryLayout->setSizeConstraint(QLayout::SetFixedSize);
    // An entry added later appears above the earlier ones. The files arrive in descending order,
    // so c, b, a are loaded in turn and the list reads a, b, c from the top.
    m_pEntryLayout->setDirection(QBoxLayout::BottomToTop);
    m_pScrollArea->setWidget(inner);
    imagesLayout->addWidget(m_pScrollArea);
    column->addWidget(m_pImagesGroupBox);

    // 5-7: status, progress and buttons.
    column->addSpacing(4);
    m_pStatusLabel = new QLabel(this);
    // The names of the files left out, with their reasons, would otherwise widen the window.
    m_pStatusLabel->setWordWrap(true);
    m_pStatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines high, scrolling beyond: every further line of the status would make the window
    // taller, until it left the screen.
    auto* statusArea = new QScrollArea(this);
    statusArea->setAccessibleName(tr("Meldungen der Stapelverarbeitung"));
    statusArea->setFrameShape(QFrame::NoFrame);
    statusArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statusArea->setWidgetResizable(true);
    statusArea->viewport()->setAutoFillBackground(false);
    statusArea->setWidget(m_pStatusLabel);
    // With a line spacing of 16 pixels this gives 3 × 16 + 2 = 50.
    statusArea->setFixedHeight(3 * m_pStatusLabel->fontMetrics().lineSpacing() + 2);
    column->addWidget(statusArea);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setAccessibleName(tr("Fortschritt beim Einlesen der Bilder"));
    // Loading fills the first four fifths of the range and the preview pass the last fifth.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    column->addWidget(m_pProgressBar);
    auto* buttons = new QHBoxLayout();
    m_pDefaultButton = new QPushButton(ThemeIcon("SetDefault"), QString(), this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(Tooltip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    m_pDefaultButton->setAccessibleName(tr("Auf Standardwerte zurücksetzen"));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    buttons->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addStretch();
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(76, 34);
    m_pCancelButton->setToolTip(Tooltip(tr("Stapelverarbeitung Abbrechen")));
    host.styleCancelButton(m_pCancelButton);
    // This button closes the window. A run is cancelled with the stop button of the progress
    // window, and during a run this one is disabled.
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    buttons->addWidget(m_pCancelButton);
    m_pStartButton = new QPushButton(this);
    m_pStartButton->setFixedSize(76, 34);
    m_pStartButton->setToolTip(Tooltip(tr("Stapelverarbeitung starten")));
    host.styleAcceptButton(m_pStartButton);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    buttons->addWidget(m_pStartButton);
    m_pQuitButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pQuitButton->setFixedSize(76, 34);
    m_pQuitButton->setToolTip(Tooltip(tr("Browser beenden")));
    // Does the same as the cancel button. setBrowserMode shows one of the two and hides the other.
    connect(m_pQuitButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    buttons->addWidget(m_pQuitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pQuitButton->hide();
    column->addLayout(buttons);

    // Room for the entries of a large folder up front. addBatchEntry doubles it when it is used
    // up.
    m_vecEntries.reserve(4096);
    // Comes after the widgets are built, because setting the index already calls
    // formatComboBoxIndexChanged.
    fillFormatCombo();
    // A window of its own without a parent, so Qt does not delete it with the dialog; the
    // destructor does. The entries reach it through m_Shared.
    m_Shared.hoverPopup = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_Shared.hoverPopup->setFixedSize(300, 300);
    m_Shared.hoverPopup->hide();
    createInfoArea();
}

// The order matters: the processing thread goes first because its job holds pointers to the
// entries and to m_bCancel. Listing, loads and previews end next, then the entries are deleted.
// The popup goes last, since clearEntries still hides it.
HDRBatchWindow::~HDRBatchWindow()
{
    if (m_pProcessThread)
    {
        // The job points at this flag. Raising it before the delete lets the run see the request
        // to stop.
        m_bCancel = true;
        // Keeps the thread's signals from reaching slots of a window that is being taken down.
        m_pProcessThread->disconnect(this);
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    delete m_pProgress;
    m_pProgress = nullptr;
    stopLoading();
    stopPreviews();
    clearEntries();
    delete m_Shared.hoverPopup;
    m_Shared.hoverPopup = nullptr;
}

// ---- Modes ----

void HDRBatchWindow::setBrowserMode(bool on)
{
    m_iBrowserMode = on ? 1 : 0;
    setWindowTitle(on ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    // The output group beside the source group is hidden in browser mode, so the source field can
    // take its room.
    m_pSourceEdit->setFixedWidth(on ? 627 : 200);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pProcessingGroupBox, m_pTargetGroupBox,
                                                           m_pDefaultButton, m_pCancelButton, m_pStartButton})
        widget->setVisible(!on);
    m_pQuitButton->setVisible(on);
    m_pStatusLabel->show();
    updateListHeight(false);
}

// The format list is not refilled here. DoShowBatchWindowActions does that, so the mode has to be
// set before the window is shown for the list to match.
void HDRBatchWindow::setHdr32Mode(bool on)
{
    m_iHdr32Mode = on ? 1 : 0;
    m_pPresetLabel->setVisible(!on);
    m_pPresetComboBox->setVisible(!on);
    m_pOptimizerCheckBox->setVisible(!on);
    updateModeControls();
}

void HDRBatchWindow::updateModeControls()
{
    m_pFormatLabel->show();
    m_pFormatComboBox->show();
    m_pProcessingGroupBox->setVisible(!browserMode());
}

// The list takes what the main window's height leaves, with a lower limit. At a height of 1000 the
// browser gets 630 and the batch window 510. At 500 the limits apply, 265 and 120. With compact
// the batch list is 120 high whatever the window's size.
void HDRBatchWindow::updateListHeight(bool compact)
{
    const int height = BatchWindowHost().mainWindowHeight();
    if (browserMode())
        m_pScrollArea->setFixedHeight(std::max(265, height - 370));
    else
        m_pScrollArea->setFixedHeight(compact ? 120 : std::max(120, height - 490));
}

// ---- Output format and batchsaveformat.ini ----

void HDRBatchWindow::fillFormatCombo()
{
    {
        // Clearing and filling would otherwise signal index changes, and
        // formatComboBoxIndexChanged would store a row the user did not choose.
        const QSignalBlocker blocker(m_pFormatComboBox);
        m_pFormatComboBox->clear();
        if (hdr32Mode())
            for (const SBatchFormat& format : kBatchFormats32)
                m_pFormatComboBox->addItem(tr(format.text), QString::fromLatin1(format.extension));
        else
            for (const SBatchFormat& format : kBatchFormats)
                m_pFormatComboBox->addItem(tr(format.text), QString::fromLatin1(format.extension));
        // Set to no selection, so that the call after the blocker is a real change and is
        // signalled.
        m_pFormatComboBox->setCurrentIndex(-1);
    }
    // Outside the blocker on purpose of the signal: the index just read, or the default, is
    // written back to the ini file by formatComboBoxIndexChanged.
    m_pFormatComboBox->setCurrentIndex(readSaveFormats());
}

// Each mode has its own key in the same file, so changing the format in one mode leaves the
// other's choice as it was.
int HDRBatchWindow::readSaveFormats() const
{
    // The mode's default also stands for an index the mode's list does not hold.
    const int fallback = hdr32Mode() ? 0 : 1;
    const int count = hdr32Mode() ? int(std::size(kBatchFormats32)) : int(std::size(kBatchFormats));
    const QString path = SaveFormatFile();
    if (!QFileInfo::exists(path)) return fallback;
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(path);
    const QSettings& settings = *read;
    bool ok = false;
    const int index = IniValue(settings, hdr32Mode() ? QStringLiteral("saveformat_fusion")
                                                     : QStringLiteral("saveformat_pp"))
                          .toInt(&ok);
    // toInt returns 0 for a value that is absent or no number, and 0 is a valid row. Only ok tells
    // the two apart. An index equal to count is already outside the list.
    return ok && index >= 0 && index < count ? index : fallback;
}

void HDRBatchWindow::writeSaveFormats(int index)
{
    // The ini file lies in the user folder, so the folder has to be there before the file is
    // opened.
    Platform::EnsureUserFolder();
    CIniFile file(SaveFormatFile());
    file->setValue(hdr32Mode() ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp"),
                   index);
    file.Commit();
}

QString HDRBatchWindow::outputExtension() const
{
    // The extension is the item data of the chosen row. Without a selection the result is an empty
    // string.
    return m_pFormatComboBox->currentData().toString();
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::cout << "index: " << index << std::endl;
    // An index of -1 means that nothing is selected, and it is not stored.
    if (index >= 0) writeSaveFormats(index);
}

// ---- Folders and filters ----

QString HDRBatchWindow::chooseFolder(const QString& caption, QLineEdit* edit, const QString& optionsFolder)
{
    QString start = edit->text();
    if (start.isEmpty())
        start = optionsFolder.isEmpty() ? GetLastSaveFormatValue(QStringLiteral("lastDialogPath"))
                                        : optionsFolder;
    const QString chosen = GUI::GetExistingDirectory(this, caption, start);
    if (chosen.isEmpty()) return chosen;
    // The last-used folder is remembered only where the options name none, because only then is it
    // read as the starting point.
    if (optionsFolder.isEmpty()) SetLastSaveFormatValue(chosen, QStringLiteral("lastDialogPath"), false);
    // Emptied first, so choosing the same folder again runs pathChanged once more.
    edit->setText(QString());
    // pathChanged runs inside this call, so m_sSourcePath is already set and the scan started when
    // chooseFolder returns for the source field. startClicked relies on that.
    edit->setText(chosen);
    return chosen;
}

void HDRBatchWindow::selectSource()
{
    chooseFolder(tr("Quellpfad auswählen"), m_pSourceEdit, BatchWindowHost().seriesPath());
}

void HDRBatchWindow::selectTarget()
{
    chooseFolder(tr("Zielpfad auswählen"), m_pTargetEdit, BatchWindowHost().resultsPath());
}

// Runs on every change of either field. A source that is empty, relative or no folder ends all
// work and empties the list, so a half-typed path leaves no old entries behind.
void HDRBatchWindow::pathChanged(const QString&)
{
    const QString text = m_pSourceEdit->text();
    const QFileInfo folder(text);
    if (text.isEmpty() || folder.isRelative() || !folder.isDir())
    {
        stopLoading();
        stopPreviews();
        // Cleared so that the comparison with the last path below does not stop a later return to
        // the same folder.
        m_sSourcePath.clear();
        clearEntries();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    // Filters out the calls from the target field, which leave the source as it was.
    if (text == m_sSourcePath) return;
    m_sSourcePath = text;
    scanSourceFolder();
}

// Used when the folder stays but the choice of files changes. The loads stop before the entries
// go, so no finished load adds an entry to the emptied list.
void HDRBatchWindow::restartScan()
{
    stopLoading();
    stopPreviews();
    clearEntries();
    scanSourceFolder();
}

void HDRBatchWindow::recursiveClicked()
{
    restartScan();
}

void HDRBatchWindow::extensionSelected(int)
{
    restartScan();
}

void HDRBatchWindow::filterTextChanged()
{
    // The end of an edit is reported even when the text is the same, for example when the field
    // just loses the focus. Such a case must not load the folder again.
    if (m_pFilterEdit->text() == m_sAppliedFilter) return;
    m_sAppliedFilter = m_pFilterEdit->text();
    restartScan();
}

void HDRBatchWindow::stopListing()
{
    if (!m_pListThread) return;
    // The steps depend on their order: the flag makes ListBatchCandidates return early, which
    // keeps the wait short, and the wait has to come before the delete because Qt aborts the
    // program when a running QThread is destroyed.
    m_pListCancel->store(true);
    m_pListThread->disconnect(this);
    m_pListThread->wait();
    delete m_pListThread;
    m_pListThread = nullptr;
}

// Begins a new listing with the settings as they are now. Whatever is still listing or loading is
// ended first, so at most one listing exists and the load counters start at zero.
void HDRBatchWindow::scanSourceFolder()
{
    stopLoading();
    // The previews of an earlier list say nothing about this one.
    stopPreviews();
    // The names and reasons of the left-out files are two lists with matching positions, so they
    // are cleared together.
    m_slAcceptedFiles.clear();
    m_slLeftOutFiles.clear();
    m_slLeftOutReasons.clear();
    if (m_sSourcePath.isEmpty()) return;
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    emit scanRequested();
    // The listing runs on a worker: a folder with many subfolders (or "/" while a path is typed) does
    // not freeze the window, and the next text cancels it.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    // Shared between the worker and the finished slot. Both lambdas hold a reference, so flag and
    // list stay alive whichever of them goes last.
    auto found = std::make_shared<QStringList>();
    // The widgets are read here, on the GUI thread. The worker and the slot get copies, so a
    // change made during the listing does not mix with this one.
    const QString folder = m_sSourcePath;
    const bool recursive = m_pRecursiveCheckBox->isChecked();
    const int bits = m_pTypeComboBox->currentData().toInt();
    const QString filter = m_pFilterEdit->text();
    m_pListCancel = cancel;
    m_pListThread = QThread::create(
        [folder, recursive, cancel, found]
        {
            *found = ListBatchCandidates(folder, recursive, cancel.get());
            // Read in the queued finished slot, a hand-over the sanitizer cannot see.
            RaceCheckRelease(found.get());
        });
    connect(m_pListThread, &QThread::finished, this,
            [this, cancel, found, bits, filter]
            {
                // A finished call that was queued before stopListing disconnected can still
                // arrive. Each listing has its own flag, so it is recognised here before
                // m_pListThread, which may already belong to the next listing, is touched.
                if (cancel->load()) return;
                RaceCheckAcquire(found.get());
                m_pListThread->deleteLater();
                // Set to null before the loads start, because stopListing takes a non-null pointer
                // as a listing still to be ended.
                m_pListThread = nullptr;
                m_slAcceptedFiles = FilterBatchFiles(*found, bits, filter);
                if (m_slAcceptedFiles.isEmpty())
                {
                    m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
                    m_pProgressBar->setValue(0);
                    // startClicked may have disabled the button and changed its text while waiting
                    // for this scan. With no files there are no previews to carry on from, so the
                    // button is given back here.
                    m_pStartButton->setText(tr("Starten"));
                    m_pStartButton->setEnabled(true);
                }
                else
                {
                    // The list is kept low while many files load. startPreviews gives it its full
                    // height again.
                    if (m_slAcceptedFiles.size() >= 250) updateListHeight(true);
                    startLoads(m_slAcceptedFiles);
                }
                // Reports how many files passed the filter. Their loads have only just begun, and
                // some may still be left out.
                emit scanFinished(int(m_slAcceptedFiles.size()));
            });
    m_pListThread->start(QThread::IdlePriority);
}

// Counts removed entries too, since these are hidden and stay in the vector. visibleEntryCount
// leaves them out.
int HDRBatchWindow::entryCount() const
{
    return int(m_vecEntries.size());
}

int HDRBatchWindow::visibleEntryCount() const
{
    // isHidden is true for an entry that was hidden itself. isVisible would also be false for each
    // entry while the window is not shown.
    return int(std::count_if(m_vecEntries.begin(), m_vecEntries.end(),
                             [](const HDRBatchExposureWidget* entry) { return !entry->isHidden(); }));
}

// ---- Loading ----

void HDRBatchWindow::startLoads(const QStringList& files)
{
    for (const QString& path : files)
    {
        auto* thread = new HDRBatchLoadThread(path);
        connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished, Qt::QueuedConnection);
        m_lLoadThreads.append(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    // The finished signal is queued, so even a load that ends at once is handled after this flag
    // is set. Otherwise loadThreadFinished would drop it and the chain would stop.
    m_bScanning = startNextLoads();
    if (m_bScanning)
    {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// Starts the first thread that has not run yet and reports whether there was one. Loads therefore
// run one at a time and in list order, and m_iLoadsPending is 0 or 1.
bool HDRBatchWindow::startNextLoads()
{
    // loadThreadFinished calls this while it holds the same mutex, so the mutex has to be a
    // recursive one.
    const QMutexLocker lock(&m_Mutex);
    int started = 0;
    for (HDRBatchLoadThread* thread : std::as_const(m_lLoadThreads))
    {
        if (thread->m_bStarted) continue;
        thread->m_bStarted = true;
        thread->start(QThread::IdlePriority);
        started = 1;
        break;
    }
    m_iLoadsPending += started;
    return started > 0;
}

// Takes over one load, makes an entry of it or notes why it was left out, and then starts the next
// load or, after the last, the preview pass.
void HDRBatchWindow::loadThreadFinished()
{
    const QMutexLocker lock(&m_Mutex);
    // A call queued before stopLoading can arrive after it. This test catches it, or the next one
    // does when a new scan is already running: sender() is then null, as the old thread was
    // deleted.
    if (!m_bScanning) return;
    auto* thread = qobject_cast<HDRBatchLoadThread*>(sender());
    if (!thread || !m_lLoadThreads.contains(thread)) return;
    // finished is emitted shortly before the thread really ends. Waiting makes sure that its run
    // is over before its data is read.
    thread->wait();
    RaceCheckAcquire(thread);
    FIBITMAP* bitmap = thread->m_Exp.m_pBitmap;
    // The bitmap now belongs to this function. Without the null the thread's destructor would
    // unload it a second time.
    thread->m_Exp.m_pBitmap = nullptr;
    const auto leaveOut = [this](const QString& path, const QString& reason)
    {
        std::cout << "Batch: left out, damaged or unreadable: " << path.toLocal8Bit().constData()
                  << std::endl;
        // The files load from the bottom of the list up: the names read in the list's order.
        m_slLeftOutFiles.prepend(QFileInfo(path).fileName());
        m_slLeftOutReasons.prepend(reason);
    };
    // Who frees the bitmap depends on how far it gets. If Load refuses, it is unloaded here.
    // Prepare takes it even when it fails, so then only the exposure is deleted. If both succeed,
    // addBatchEntry takes the exposure.
    if (!bitmap)
        leaveOut(thread->m_Exp.m_sPath, ImageLoadProblemText(thread->m_eProblem));
    else if (auto* exposure = new CExposureBatch(); !exposure->Load(thread->m_Exp.m_sPath, bitmap))
    {
        // A picture that loaded and still cannot be listed: its pixels are of no kind the program
        // works on, or it is larger than the program can hold.
        const QString reason =
            CanConvertFiBitmapToRGB48(bitmap)
                ? ImageLoadProblemText(ImageLoadProblem::TooLarge)
                : QCoreApplication::translate("IExposure",
                                              "Das Pixelformat der Bilddatei wird nicht unterstützt.");
        FreeImage_Unload(bitmap);
        delete exposure;
        leaveOut(thread->m_Exp.m_sPath, reason);
    }
    else if (!exposure->Prepare(bitmap, thread->m_Exp.m_fExposureValue)) // takes the bitmap in any case
    {
        delete exposure;
        leaveOut(thread->m_Exp.m_sPath,
                 QCoreApplication::translate("HDRBatchProcessThread", "Zu wenig Arbeitsspeicher"));
    }
    else
        addBatchEntry(exposure);
    // An entry can be without a series, for example one the user removed while other files were
    // still loading.
    for (auto it = m_vecEntries.rbegin(); it != m_vecEntries.rend(); ++it)
        if (CExposureSeries* series = (*it)->series()) series->FreeFullBufferInPreviewMode();
    ++m_iLoadsFinished;
    const float max = float(m_pProgressBar->maximum());
    // The share counts files, left-out ones included. With a maximum of 100 and 3 of 10 files
    // done, the bar shows 100 × 0.8 × 3 / 10 = 24.
    m_pProgressBar->setValue(int(max * 0.8f * float(m_iLoadsFinished) / float(m_lLoadThreads.size())));
    --m_iLoadsPending;
    if (m_iLoadsPending > 0) return;
    // Raises the pending count again if a file is left. The second test falls through only when no
    // thread remains to be started, so what follows runs once per scan.
    startNextLoads();
    if (m_iLoadsPending > 0) return;
    m_pProgressBar->setValue(int(max * 0.8f));
    // Has to be false before startPreviews is called below, which returns at once while a scan is
    // running.
    m_bScanning = false;
    // The context menu signals are connected after the loading has ended. The connections are
    // unique, so wiring an entry twice would not make a slot run twice.
    for (HDRBatchExposureWidget* entry : std::as_const(m_vecEntries))
    {
        connect(entry, &HDRBatchExposureWidget::openSeriesAsProject, this,
                &HDRBatchWindow::contextMenuOpenSeriesAsProject, Qt::UniqueConnection);
        connect(entry, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries,
                Qt::UniqueConnection);
        entry->setWired(true);
    }
    startPreviews(true);
}

// Takes ownership of the exposure: the entry keeps it, or it is deleted here if the entry refuses
// it. The entry stays in the list in both cases.
HDRBatchExposureWidget* HDRBatchWindow::addBatchEntry(CExposure* exposure)
{
    auto* entry = new HDRBatchExposureWidget(m_iBrowserMode, &m_Shared);
    // The layout gives the entry the inner widget as its parent. Position in m_vecEntries and
    // order of adding are the same, which the index-based calls depend on.
    m_pEntryLayout->addWidget(entry);
    if (m_vecEntries.size() == m_vecEntries.capacity()) m_vecEntries.reserve(m_vecEntries.capacity() * 2);
    m_vecEntries.append(entry);
    if (exposure && !entry->addExposure(exposure)) delete exposure;
    {
        const QSignalBlocker blocker(m_pImagesGroupBox);
        m_pImagesGroupBox->setTitle(ListTitleWithCount(m_sListTitle, m_vecEntries.size()));
    }
    if (m_vecEntries.size() <= 10) m_pScrollArea->widget()->adjustSize();
    // The entries below move when one is added, so an enlarged picture may no longer match what is
    // under the pointer.
    hideHoverPopup();
    return entry;
}

// Ends listing and loading and waits for both. Entries already made stay, as removing them is the
// task of clearEntries.
void HDRBatchWindow::stopLoading()
{
    stopListing();
    const QMutexLocker lock(&m_Mutex);
    for (HDRBatchLoadThread* thread : std::as_const(m_lLoadThreads))
    {
        // Blocked first, so a load ending during the wait does not reach loadThreadFinished.
        thread->blockSignals(true);
        thread->wait();
        delete thread; // unloads a bitmap not taken over
    }
    m_lLoadThreads.clear();
    m_iLoadsFinished = 0;
    m_iLoadsPending = 0;
    m_bScanning = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

// Also forgets the hovered thumbnail, so that no pointer to it remains when its entry is hidden or
// deleted.
void HDRBatchWindow::hideHoverPopup()
{
    if (m_Shared.hoverPopup)
    {
        m_Shared.hoverPopup->clear();
        m_Shared.hoverPopup->hide();
    }
    m_Shared.hoveredThumbnail = nullptr;
}

// ---- Preview pass ----

void HDRBatchWindow::startPreviews(bool renewMerge)
{
    // A look changed during the scan is not lost. Mood and preset are stored before this call, and
    // the last load starts a pass of its own.
    if (isListing() || m_bScanning) return;
    updateListHeight(false);
    m_bRenewMerge = renewMerge;
    const int count = entryCount();
    if (count <= 0)
    {
        m_pStatusLabel->setText(withLeftOutFiles(tr("Der Quellordner enthält keine Bilddateien.")));
        m_pProgressBar->setValue(0);
        // No pass will run, so the state is set to done here. Otherwise a later start would wait
        // for a finished signal that does not come.
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    // Also resets m_bPreviewsDone, so a start pressed from here on waits for the new pass.
    stopPreviews();
    m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
    // The thread only sends the requests. The pictures are computed in calculatePreview on the GUI
    // thread, queued one by one, so input is still handled between them. The pass number tells the
    // requests of successive passes apart.
    m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(count), ++m_uPreviewPass);
    connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
            &HDRBatchWindow::calculatePreview, Qt::QueuedConnection);
    connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished,
            Qt::QueuedConnection);
    m_pPreviewsThread->start(QThread::IdlePriority);
}

void HDRBatchWindow::stopPreviews()
{
    // Reset even when no pass is running, because the callers are about to change what the
    // previews show.
    m_bPreviewsDone = false;
    if (!m_pPreviewsThread) return;
    m_pPreviewsThread->disconnect(this);
    delete m_pPreviewsThread; // stops and waits
    m_pPreviewsThread = nullptr;
}

void HDRBatchWindow::calculatePreview(quint32 index, quint32 pass)
{
    // A request of a stopped pass may still be queued; its count is gone (possibly 0), so it is
    // dropped rather than dividing by it.
    if (!m_pPreviewsThread || pass != m_uPreviewPass) return;
    const quint32 count = m_pPreviewsThread->count();
    if (count == 0) return;
    // From 250 entries on no previews are computed here, and the pass just moves the progress bar.
    if (m_vecEntries.size() < 250 && index < quint32(m_vecEntries.size()))
        m_vecEntries[int(index)]->updatePreview(m_bRenewMerge);
    m_pProgressBar->setValue(BatchPreviewProgress(m_pProgressBar->maximum(), index, count));
}

void HDRBatchWindow::previewsThreadFinished()
{
    // A finished signal of a replaced pass may still have been queued. Then there is no thread, or
    // the new one is running and will report its own end.
    if (!m_pPreviewsThread || m_pPreviewsThread->isRunning()) return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_pStatusLabel->setText(withLeftOutFiles(browserMode() ? tr("Bildersuche abgeschlossen")
                                                           : tr("Bilder anpassen oder Berechnung starten")));
    const QMutexLocker lock(&m_Mutex);
    m_bPreviewsDone = true;
    // Carries out a start that was pressed while files were still loading or previews still
    // pending.
    if (m_bStartRequested) runBatch();
}

QString HDRBatchWindow::withLeftOutFiles(const QString& status) const
{
    const QString leftOut = BatchLeftOutText(m_slLeftOutFiles, m_slLeftOutReasons);
    return leftOut.isEmpty() ? status : status + QLatin1Char('\n') + leftOut;
}

// Deletes the entries for good, unlike disableBatchExposure. It must not run while the processing
// thread works, as that thread holds pointers to them. batchProcessFinished therefore deletes the
// thread first.
void HDRBatchWindow::clearEntries()
{
    // The pass asks for entries by index; it ends before they go.
    stopPreviews();
    m_bCancel = false;
    m_slAcceptedFiles.clear();
    m_slLeftOutFiles.clear();
    m_slLeftOutReasons.clear();
    hideHoverPopup();
    for (qsizetype i = m_vecEntries.size() - 1; i >= 0; --i)
    {
        m_pEntryLayout->removeWidget(m_vecEntries[i]);
        delete m_vecEntries[i];
    }
    m_vecEntries.clear();
    m_pImagesGroupBox->setTitle(m_sListTitle);
}

// ---- Entries ----

void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    hideHoverPopup();
    // The run's requests are queued and can be handled after the list was emptied.
    if (index >= quint32(m_vecEntries.size())) return;
    HDRBatchExposureWidget* entry = m_vecEntries[int(index)];
    entry->setChecked(false);
    entry->hide();
    entry->releaseSeries();
    m_pImagesGroupBox->setTitle(ListTitleWithCount(m_sListTitle, visibleEntryCount()));
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    // indexOf gives -1 for a sender that is no entry of this list.
    const qsizetype index = m_vecEntries.indexOf(qobject_cast<HDRBatchExposureWidget*>(sender()));
    if (index >= 0) disableBatchExposure(quint32(index));
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    auto* entry = qobject_cast<HDRBatchExposureWidget*>(sender());
    if (entry && m_vecEntries.contains(entry))
    {
        entry->rebuildSourceList();
        // Kept in the window, because closing it empties the list. clearEntries leaves this member
        // as it is, so the files can still be read afterwards.
        m_vecFilesToOpen = entry->sourceList();
    }
    // Closing goes on to delete the entries, including the one whose signal is being handled. The
    // timer lets that call return first.
    QTimer::singleShot(5, this, &HDRBatchWindow::close);
}

// ---- Look choice and RAW preparation ----

void HDRBatchWindow::velorinSelected(int index)
{
    const QMutexLocker lock(&m_Mutex);
    BatchWindowHost().selectMood(index);
    startPreviews(true);
}

void HDRBatchWindow::presetSelected(int)
{
    const QMutexLocker lock(&m_Mutex);
    // The item data is the tile's index, which differs from the row when unavailable presets were
    // left out. With nothing selected the data is invalid and 0 is stored.
    m_Shared.presetIndex = m_pPresetComboBox->currentData().toInt();
    startPreviews(false);
}

void HDRBatchWindow::optimizerModeClicked()
{
    BatchWindowHost().setAllOptimizers(m_pOptimizerCheckBox->isChecked());
}

void HDRBatchWindow::prepare()
{
    // Showing the window again overwrites m_sSavedInfoText with the text the host has at that
    // time. The copy preserves the text from before the batch window for rawDevelopmentClosed.
    m_sStashedInfoText = m_sSavedInfoText;
    BatchWindowHost().showRawDevelopment();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    // Without a visible window there is no help panel to bring up to date, and the saved text
    // stays as it is.
    if (!isVisible()) return;
    m_sSavedInfoText = m_sStashedInfoText;
    BatchWindowHost().hideInfoDock();
    // The help panel follows the main window's help switch again, as at showing.
    if (infoButton())
    {
        GUI::IMainWindowServices& main = GUI::MainWindowServices();
        infoButton()->setChecked(main.IsInfoActionChecked());
        infoText()->setHtml(main.InfoHtml());
        infoText()->setVisible(infoButton()->isChecked());
    }
    adjustAndCenter(false);
}

// ---- Defaults, show and leave ----

void HDRBatchWindow::defaultClicked()
{
    // If a path was set, this runs pathChanged with an empty text, which ends the loads and
    // deletes the entries.
    m_pSourceEdit->setText(QString());
    m_pRecursiveCheckBox->setChecked(BatchWindowHost().batchRecursive());
    m_pTargetEdit->setText(QString());
    m_pFormatComboBox->setCurrentIndex(readSaveFormats());
    int preset = 0;
    // The tiles and the rows do not match one to one, as unavailable tiles have no row. The
    // current tile is therefore found by its index in the item data. If it has no row, the first
    // row is used.
    for (int i = 0; i < m_pPresetComboBox->count(); ++i)
        for (const SBatchPresetTile& tile : BatchWindowHost().presetTiles())
            if (tile.current && tile.index == m_pPresetComboBox->itemData(i).toInt()) preset = i;
    if (m_pPresetComboBox->count() > 0) m_pPresetComboBox->setCurrentIndex(preset);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    hideHoverPopup();
    updateModeControls();
    // Withdraws a start that is still waiting, so a reset does not end in a run.
    m_bStartRequested = false;
}

// Remembers the program-wide settings that the batch changes and sets its own. Each value is saved
// before it is overwritten, and DoLeaveBatchWindowActions puts them back.
void HDRBatchWindow::DoShowBatchWindowActions()
{
    IBatchWindowHost& host = BatchWindowHost();
    if (MP_UI_GetVerbose())
        std::cout << "--------------------------------------------------------------\n"
                  << "HDRBatchWindow::DoShowBatchWindowActions()" << std::endl;
    // Marks the settings as switched. DoLeaveBatchWindowActions restores them only while this is
    // set.
    MP_UI_SetBatchMode(1);
    host.ensureSystemTextures();
    m_iSavedStructureType = host.structureType();
    host.setStructureType(0);
    m_iSavedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    m_iSavedMultipleMode = MP_UI_GetToneMappingMultipleMode();
    MP_UI_SetToneMappingMultipleMode(0);
    m_pMoodComboBox->setCurrentIndex(host.moodIndex());
    host.storeOptimizerState();
    host.setAllOptimizers(m_pOptimizerCheckBox->isChecked());
    setStyleSheet(
        GUI::ReplaceStyleTokens(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    m_Shared.hoverPopup->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral(
        ".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    m_sSavedInfoText = host.infoText();
    host.setInfoText(browserMode() ? tr("HDRBatchWindowBrowser Infotext velorin")
                                   : tr("HDRBatchWindow Infotext velorin"));
    // Filled at every showing, since titles and availability of the presets come from the host and
    // may have changed.
    m_pPresetComboBox->clear();
    for (const SBatchPresetTile& tile : host.presetTiles())
        if (!tile.unavailable) m_pPresetComboBox->addItem(tile.title, tile.index);
    // Empties the source field, so it has to come before the field receives the folder to open
    // with.
    defaultClicked();
    QString candidate;
    // In the browser with automatic loading, the series folder from the host comes before the
    // last-used folder. A pending path beats both, applies in both modes and is used once.
    if (host.batchAutoLoad() && browserMode())
    {
        candidate = GetLastSaveFormatValue(QStringLiteral("lastDialogPath"));
        if (!host.seriesPath().isEmpty()) candidate = host.seriesPath();
    }
    if (!m_sPendingSourcePath.isEmpty())
    {
        candidate = m_sPendingSourcePath;
        m_sPendingSourcePath.clear();
    }
    // Starts the listing, whose result is queued. It is handled after this function has returned,
    // with the remaining settings already in place.
    if (!candidate.isEmpty()) m_pSourceEdit->setText(candidate);
    m_vecFilesToOpen.clear();
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(0);
    // The mode may have changed since the list was last filled.
    fillFormatCombo();
    updateModeControls();
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    stopPreviews();
    // One closing can come through here twice, from closeEvent and from reject. The second time
    // the flag is already 0 and the saved values are not applied again.
    if (!MP_UI_GetBatchMode()) return;
    // The saved value is tested because the program's own setting is 0 while the window is open.
    if (m_iSavedVerbose)
        std::cout << "--------------------------------------------------------------\n"
                  << "HDRBatchWindow::DoLeaveBatchWindowActions()" << std::endl;
    IBatchWindowHost& host = BatchWindowHost();
    MP_UI_SetVerbose(m_iSavedVerbose);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    host.setStructureType(m_iSavedStructureType);
    MP_UI_SetToneMappingMultipleMode(m_iSavedMultipleMode);
    host.restoreOptimizerState();
    MP_UI_SetBatchMode(0);
    host.freeAllTextures();
}

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    // The run's thread works on the entries until it ends; the window stays until then.
    if (isProcessing())
    {
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

// Reached without a close event when the user presses Escape, so it needs the same test for a
// running batch and the same restoring of settings.
void HDRBatchWindow::reject()
{
    if (isProcessing()) return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

// Gives the help text back and empties the window, so that the next showing does not begin with
// old entries.
void HDRBatchWindow::done(int result)
{
    BatchWindowHost().setInfoText(m_sSavedInfoText);
    defaultClicked();
    MP_UI_SetAnimCount(0);
    HDRInfoDialog::done(result);
}

void HDRBatchWindow::cancelClicked()
{
    close();
}

// ---- Processing run ----

void HDRBatchWindow::setRunControlsEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pSourceGroupBox, m_pTargetGroupBox, m_pFilterGroupBox, m_pProcessingGroupBox,
             m_pImagesGroupBox, m_pDefaultButton, m_pCancelButton, m_pStartButton, m_pQuitButton})
        widget->setEnabled(enabled);
}

// Asks for what is lacking, first the source, then the target, and then starts or makes a note to
// start later. A target has to be an absolute path to an existing folder, and one that is not
// leads back to the folder dialog once.
void HDRBatchWindow::startClicked()
{
    if (m_sSourcePath.isEmpty() || visibleEntryCount() == 0) selectSource();
    // Still empty means that the dialog was cancelled, since a chosen folder is taken over before
    // selectSource returns.
    if (m_sSourcePath.isEmpty()) return;
    const QFileInfo target(m_pTargetEdit->text());
    if (m_pTargetEdit->text().isEmpty() || target.isRelative() || !target.isDir())
    {
        selectTarget();
        const QFileInfo chosen(m_pTargetEdit->text());
        if (m_pTargetEdit->text().isEmpty() || chosen.isRelative() || !chosen.isDir()) return;
    }
    const QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    // A folder chosen just above is still being listed at this point. The request stays set, and
    // previewsThreadFinished starts the run after the last preview.
    if (isListing() || m_bScanning || !m_bPreviewsDone)
    {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    runBatch();
}

void HDRBatchWindow::runBatch()
{
    // The run is started from the button and from the end of the previews. One at a time is
    // allowed, as both would use the same entries and the same cancel flag.
    if (m_pProcessThread) return;
    m_bStartRequested = false;
    SBatchRunJob job;
    // Everything the run reads is taken here, on the GUI thread.
    job.snapshot = TakeBatchLookSnapshot(m_Shared.presetIndex);
    job.targetFolder = m_pTargetEdit->text();
    job.extension = outputExtension();
    job.hdr32 = hdr32Mode();
    // The job gets a pointer and not a copy, so the stop button acts on a run in progress. The
    // window has to outlive the thread for this.
    job.cancel = &m_bCancel;
    m_pProgress = new HDRProgressThread(1, 0);
    // Reset before the thread starts. A cancel left over from the last run would otherwise end
    // this one at once.
    m_bCancel = false;
    AddProgressStep(11, true);
    SetProgressText(11, tr("Progress Stapelverarbeitung starten"), 1);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    for (int i = 0; i < m_slLeftOutFiles.size(); ++i)
    {
        // value() gives an empty string for a position the list does not have, and the general
        // text is used then.
        const QString reason = m_slLeftOutReasons.value(i);
        SetProgressText(
            11,
            m_slLeftOutFiles[i] + QStringLiteral(": ") +
                (reason.isEmpty()
                     ? tr("Datei ist beschädigt oder nicht lesbar, es wird keine Datei geschrieben.")
                     : reason),
            2);
    }
    // Counts towards the total: with 4 checked entries written and 1 file left out, the summary
    // reads 4 von 5.
    job.leftOut = int(m_slLeftOutFiles.size());
    // Unchecked and removed entries go in as well. The three lists share their positions with
    // m_vecEntries, and the index in removeBatchExposure is used by disableBatchExposure on that
    // vector.
    for (HDRBatchExposureWidget* entry : std::as_const(m_vecEntries))
    {
        entry->rebuildSourceList();
        entry->releaseSeries();
        job.entries.append(entry);
        job.checked.append(entry->isCheckable() && entry->isChecked());
        job.titles.append(entry->title());
    }
    // Without a progress window there is no stop button to connect, and the run goes on to its
    // end.
    if (HDRProgressWindow* window = m_pProgress->window())
        connect(window->enableStopButton(true), &QPushButton::clicked, this,
                &HDRBatchWindow::progressCancelRequested);
    // Held for the length of the run and released in batchProcessFinished.
    m_pPreviewLock = std::make_unique<PresetsPreviewLock>();
    setRunControlsEnabled(false);
    m_pProcessThread = new HDRBatchProcessThread(std::move(job));
    // Queued, because the signal comes from the run's thread and the entry widgets may be changed
    // on the GUI thread only.
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure, Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished,
            Qt::QueuedConnection);
    // An optional hook that sees the finished set-up of the thread before it starts.
    if (m_fnBeforeRun) m_fnBeforeRun(*m_pProcessThread);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    // Further presses change nothing and do not repeat the message.
    if (m_bCancel.load()) return;
    SetProgressText(11, tr("Wird abgebrochen"), 1);
    // Just asks for the end. The window stays locked until the thread has finished and
    // batchProcessFinished cleans up.
    m_bCancel = true;
}

// Puts the results together, takes the run down and resets the window. Text and counts are
// collected first, because the thread that holds them is deleted and the reset clears the lists of
// left-out files.
void HDRBatchWindow::batchProcessFinished()
{
    if (!m_pProcessThread || m_pProcessThread->isRunning()) return;
    RaceCheckAcquire(m_pProcessThread);
    // The window empties itself; what the run did stays in the status line.
    QString summary = BatchWrittenText(m_pProcessThread->written(), m_pProcessThread->total());
    if (!m_pProcessThread->notWritten().isEmpty())
        summary += QLatin1Char('\n') +
                   BatchNotWrittenText(m_pProcessThread->notWritten(), m_pProcessThread->notWrittenReasons());
    if (!m_slLeftOutFiles.isEmpty())
        summary += QLatin1Char('\n') + BatchLeftOutText(m_slLeftOutFiles, m_slLeftOutReasons);
    delete m_pProgress;
    m_pProgress = nullptr;
    // Has to go before defaultClicked, which deletes the entries the job points to.
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    m_pPreviewLock.reset();
    setRunControlsEnabled(true);
    defaultClicked();
    // Added after defaultClicked, which replaces the status text. The line then shows the request
    // for new folders with the summary below it.
    m_pStatusLabel->setText(m_pStatusLabel->text() + QLatin1Char('\n') + summary);
    emit batchFinished();
}
