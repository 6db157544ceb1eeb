/*
 * Holds the tiles of the factory, addon and user presets, and decides which of them are shown,
 * where, and when their previews are rendered. The constructor loads them in that order into
 * m_vTiles, the list the other steps walk through. setAllVisibleStates turns the checked filter
 * buttons and the search text into each tile's m_bVisible, and layoutPresetGroupBoxes puts the
 * visible ones into the grid. A chosen look leaves the dock through the signal
 * updatePostProcessing. Previews are made on the GUI thread by timer ticks that refreshPreviews
 * starts. Projects keep copies of changed looks, which LoadProject matches to their tiles again.
 */
#include "docks/hdrpresetsdock.h"

#include "helper/exceptions.h"

#include "docks/docksupport.h"
#include "docks/presettilelist.h"
#include "document/exposureseries.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/hdrexposurelabel.h"
#include "gui/lineedit.h"
#include "gui/modalseam.h"
#include "gui/presetspreviewlock.h"
#include "gui/styletokens.h"
#include "helper/exceptions.h"
#include "helper/inifile.h"
#include "looks/effectdefinitions.h"
#include "looks/lookhost.h"
#include "looks/postprocessing.h"
#include "looks/presetfileview.h"
#include "looks/processing.h"
#include "platform/userfolder.h"
#include "services/programsettings.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <iostream>

namespace
{
// Set near the end of the constructor and cleared in the destructor, so GetPresetsDockWidget
// returns null while the tiles are still being created and after the dock is gone.
HDRPresetsDockWidget* g_pPresetsDock = nullptr;

// Gives "ziderezev_v3_*.ini". User files carry "vu" in the place of "v3", so no file matches both
// this pattern and the user pattern.
const QString kFactoryPattern = QStringLiteral("ziderezev_v%1_*.ini").arg(3);
const QString kUserPattern = QStringLiteral("ziderezev_vu_*.ini");
const QString kUserPrefix = QStringLiteral("ziderezev_vu_");
// Serials have six digits, so they run from 0 to 999999.
constexpr int kSerialLimit = 1000000;

// The key is compared with the category stored in a look, while the text is what the button shows
// once translated. The first and last entries are not matched by category: the empty key stands
// for no restriction, and favourites are found by file path.
struct SFilter
{
    const char* key;
    const char* text;
};

// The category filter buttons in index order; the favourites button is the last.
const SFilter kFilters[] = {
    {"", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle")},
    {"user", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer")},
    {"natural", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Natürlich")},
    {"surreal", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Surreal")},
    {"landscape", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Landschaft")},
    {"architecture", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Architektur")},
    {"portrait", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Portrait")},
    {"artistic", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Künstlerisch")},
    {"favourites", QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Favouriten")},
};

QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Returns bare file names without the folder, sorted by name. The sort order decides the order of
// the tiles, and createNewPresetFilePath relies on it when it takes the last entry. A folder that
// does not exist gives an empty list.
QStringList FilesIn(const QString& folder, const QStringList& patterns)
{
    return QDir(folder).entryList(patterns, QDir::Files, QDir::Name);
}

QString FileNameOf(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool HasLoadedImage()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    return series && series->m_pPreviewImage && series->m_iPreviewWidth > 0 && series->m_iPreviewHeight > 0;
}

// No factory preset: the program cannot work. The box goes through the modal seam; the line on
// standard error names the folder, also where no one sees the box. The exit skips main's teardown:
// what must go at every end (the single-instance segment) goes through the exit handlers.
[[noreturn]] void NoFactoryPresets(const QString& folder)
{
    std::cerr << "No post-processing presets " << kFactoryPattern.toStdString() << " in "
              << QDir::toNativeSeparators(folder).toStdString() << ": the program ends" << std::endl;
    QMessageBox box(QMessageBox::Critical,
                    QCoreApplication::translate("HDRPresetsDockWidget", "Critical error"),
                    QCoreApplication::translate("HDRPresetsDockWidget",
                                                "No post-processing presets found! Please reinstall..."),
                    QMessageBox::Ok);
    GUI::ExecModal(box);
    std::exit(-1);
}
} // namespace

HDRPresetsDockWidget* GetPresetsDockWidget()
{
    return g_pPresetsDock;
}

// m_sText keeps the plain text, because updateFilterButtonTexts later adds a count to the text on
// the button.
_QPushButton::_QPushButton(QWidget* parent, const QString& text, const QString& key)
    : QPushButton(text, parent), m_sKey(key), m_sText(text)
{
}

QString HDRPresetsDockWidget::userPresetFolder()
{
    // The slash at the end belongs to the contract: callers append a file name directly.
    return Platform::UserFolder() + QLatin1Char('/');
}

QString HDRPresetsDockWidget::factoryPresetFolder()
{
    // Built from the working directory at each call, so a change of that directory also moves the
    // place where checkPresetFile looks for factory presets later.
    return QDir::currentPath() + QStringLiteral("/settings/");
}

QStringList HDRPresetsDockWidget::factoryPresetFiles()
{
    return FilesIn(factoryPresetFolder(), {kFactoryPattern});
}

// Creates the header first, then the tiles, and only then what is worked out from them: the tag
// list, the button counts and the visible states. The order matters, since those steps read both
// m_vTiles and the header's widgets.
HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pPreviewTimer(std::make_unique<QTimer>())
{
    StepLog log;
    contentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    contentLayout()->setContentsMargins(5, 11, 5, 11);
    scrollArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea()->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral(
        "QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
    setMinimumHeight(300);

    m_pHeader = createHeaderWidget();
    contentLayout()->addWidget(m_pHeader);

    m_pTileArea = new PresetTileList(this);
    m_pTileArea->setObjectName(QStringLiteral("preset_tiles"));
    m_pTileArea->setAccessibleName(tr("Voreinstellungen"));
    // The tile list asks for the shown tiles each time it needs them, so it follows the filter
    // without being told of a change.
    m_pTileArea->setShownTiles(
        [this]
        {
            QVector<HDRPresetGroupBox*> shown;
            for (HDRPresetGroupBox* tile : m_vTiles)
                if (tile->m_bVisible) shown << tile;
            return shown;
        });
    contentLayout()->addWidget(m_pTileArea);
    m_pTileArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTileArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTileArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* tiles = new QWidget(this);
    m_pTileGrid = new QGridLayout(tiles);
    m_pTileGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTileGrid->setSizeConstraint(QLayout::SetFixedSize);
    m_pTileGrid->setContentsMargins(2, 2, 2, 2);
    m_pTileGrid->setSpacing(5);
    m_pTileArea->setWidget(tiles);

    log.restart();
    const QString factory = factoryPresetFolder();
    const QStringList factoryFiles = factoryPresetFiles();
    log.step(QStringLiteral("System getPresetsFromFolder"));
    // NoFactoryPresets does not return, so from here on at least one factory file exists and gets
    // a tile.
    if (factoryFiles.isEmpty()) NoFactoryPresets(factory);
    log.restart();
    for (const QString& file : factoryFiles)
        createPresetGroupBox(factory + file, false);
    log.step(QStringLiteral("System CreatePresetGroupBoxes"));

    const QString addonFolder = userPresetFolder() + QStringLiteral("Addons/settings/");
    QStringList addonPaths;
    for (int i = 0; i < EFFECT_ADDON_SLOTS; ++i)
    {
        const QString prefix = EffectAddonTable().getAddonPresets(i);
        // An empty prefix would turn the pattern below into "*.ini" and take in every preset of
        // the folder.
        if (!EffectAddonTable().isAddonActive(i) || prefix.isEmpty()) continue;
        log.restart();
        for (const QString& file : FilesIn(addonFolder, {prefix + QStringLiteral("*.ini")}))
        {
            const QString path = addonFolder + file;
            // Prefixes of two slots can match the same file: "ab" and "abc" both find "abc1.ini".
            // The list of paths keeps such a file to one tile.
            if (addonPaths.contains(path)) continue;
            createPresetGroupBox(path, true);
            addonPaths << path;
        }
        log.step(QStringLiteral("Addon ") + EffectAddonTable().getAddonPPXml(i) +
                 QStringLiteral(" CreatePresetGroupBoxes"));
    }

    log.restart();
    const QString user = userPresetFolder();
    const QStringList userFiles = FilesIn(user, {kUserPattern});
    log.step(QStringLiteral("User getPresetsFromFolder"));
    log.restart();
    for (const QString& file : userFiles)
        createPresetGroupBox(user + file, true);
    log.step(QStringLiteral("User CreatePresetGroupBoxes"));

    log.restart();
    connect(m_pPreviewTimer.get(), &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    // The timer is made known outside this class, so the destructor has to withdraw it again
    // before the timer is destroyed.
    SetPresetsPreviewTimer(m_pPreviewTimer.get());
    log.step(QStringLiteral("Connect"));
    log.restart();
    fillFilterTagComboBoxFromPresets();
    log.step(QStringLiteral("FillFilterTagComboBoxFromPresets"));
    g_pPresetsDock = this;
    log.restart();
    resetLabelHighlights();
    log.step(QStringLiteral("resetLabelHighlights"));
    log.restart();
    enableFilterButtons();
    log.step(QStringLiteral("EnableFilterButtons"));
    log.restart();
    setAllVisibleStates();
    log.step(QStringLiteral("ActivateFirstPresetInCategory"));
}

// The timer stops and is withdrawn before the tiles go, so no tick can reach a deleted tile.
// Deleting a tile also takes it from its Qt parent, which therefore does not delete it a second
// time.
HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double start = MP_GetTimerCount();
    m_pPreviewTimer->stop();
    SetPresetsPreviewTimer(nullptr);
    if (g_pPresetsDock == this) g_pPresetsDock = nullptr;
    for (int i = static_cast<int>(m_vTiles.size()) - 1; i >= 0; --i)
        delete m_vTiles[i];
    m_vTiles.clear();
    FreeProcessingBuffers();
    std::cout << "~HDRPresetsDockWidget: " << static_cast<long long>(MP_GetElapsedMs(start)) << " ms"
              << std::endl;
}

QWidget* HDRPresetsDockWidget::createHeaderWidget()
{
    auto* header = new QWidget(this);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Only the first two buttons get a fixed height here; 0 leaves the height to the style. The
    // loop makes a button's index equal to its index in kFilters.
    for (int i = 0; i < static_cast<int>(std::size(kFilters)); ++i)
        createFilterButton(header, tr(kFilters[i].text), QString::fromLatin1(kFilters[i].key),
                           i < 2 ? 20 : 0);
    m_iFavouritesIndex = static_cast<int>(m_vFilterButtons.size()) - 1;
    _QPushButton* favourites = m_vFilterButtons[m_iFavouritesIndex];
    // With buttons 126 wide this is 2 * 125 + 4 = 254, the same total width as the browser row
    // below.
    favourites->setFixedWidth(2 * (m_vFilterButtons[0]->width() - 1) + 4);
    favourites->setFixedHeight(20);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite")));

    auto* browserRow = new QHBoxLayout;
    layout->addLayout(browserRow);
    browserRow->setContentsMargins(0, 0, 0, 0);
    browserRow->setSpacing(2);
    browserRow->setAlignment(Qt::AlignLeft);
    m_pBrowserButton = new QPushButton(header);
    m_pBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser")));
    m_pBrowserButton->setToolTip(Tooltip(tr("tooltip PresetBrowser erstellen")));
    // The browser button leaves room for the four small buttons beside it.
    m_pBrowserButton->setFixedWidth(254 - 4 * 28);
    m_pBrowserButton->setText(QStringLiteral("  ") + tr("Browser öffnen"));
    // The spaces keep the text off the icon; a screen reader reads the words alone.
    m_pBrowserButton->setAccessibleName(tr("Browser öffnen"));
    m_pBrowserButton->setFixedHeight(26);
    browserRow->addWidget(m_pBrowserButton);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    m_pGalleryButton = createHeaderButton(header, "PresetGallery",
                                          tr("HTML-Galerie der gezeigten Voreinstellungen erstellen"));
    m_pImportButton = createHeaderButton(header, "PresetImport", tr("Voreinstellungen importieren"));
    m_pExportButton =
        createHeaderButton(header, "PresetExport", tr("Ausgewählte Voreinstellung exportieren"));
    m_pCombineButton = createHeaderButton(header, "PresetCombine", tr("Zwei Voreinstellungen kombinieren"));
    for (QPushButton* button : {m_pGalleryButton, m_pImportButton, m_pExportButton, m_pCombineButton})
        browserRow->addWidget(button);
    connect(m_pGalleryButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::galleryButtonClicked);
    connect(m_pImportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    connect(m_pExportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);

    auto* searchRow = new QHBoxLayout;
    layout->addLayout(searchRow);
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_pSearchLine = new GUI::CLineEdit(1, QStringLiteral("LineeditSearch"), header);
    m_pSearchLine->setToolTip(Tooltip(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLine->setAccessibleName(tr("Voreinstellungen suchen"));
    m_pSearchLine->setMaxLength(100);
    // The tag box gets the larger share: its texts ("Kein Suchfilter") are longer than a typed word.
    m_pSearchLine->setFixedSize(110, 24);
    m_pSearchLine->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pSearchLine, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    searchRow->addWidget(m_pSearchLine);
    m_pSearchTagBox = new GUI::CComboBox(header, false);
    m_pSearchTagBox->setToolTip(Tooltip(tr("Tooltip PP Preset SearchTag Combobox")));
    GUI::NameComboBox(m_pSearchTagBox, tr("Suchfilter"));
    m_pSearchTagBox->setMaxVisibleItems(20);
    // The entries come later from fillFilterTagComboBoxFromPresets, which selects row 1 itself
    // once they exist.
    m_pSearchTagBox->setCurrentIndex(1);
    m_pSearchTagBox->setFixedSize(150, 24);
    connect(m_pSearchTagBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    searchRow->addWidget(m_pSearchTagBox);
    return header;
}

_QPushButton* HDRPresetsDockWidget::createFilterButton(QWidget* parent, const QString& text,
                                                       const QString& key, int height)
{
    auto* button = new _QPushButton(parent, text, key);
    button->setFixedWidth(126);
    button->setCheckable(true);
    // The first button is created while the list is still empty and so starts checked: without a
    // stored choice, all presets are shown. setChecked does not emit clicked, so no filtering runs
    // here.
    button->setChecked(m_vFilterButtons.isEmpty());
    if (MP_UI_GetVerbose()) std::cout << " Create Preset Category: " << text.toStdString() << std::endl;
    if (height > 0) button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_lFilterTexts << text;
    m_vFilterButtons.append(button);
    // The button is put into no layout here and stays hidden, yet its checked state is the filter.
    // click() works on a hidden button too, but does nothing on a disabled one.
    button->hide();
    return button;
}

HDRPresetGroupBox* HDRPresetsDockWidget::createPresetGroupBox(const QString& path, bool editable)
{
    auto* tile = new HDRPresetGroupBox(m_pTileArea, editable);
    tile->setToolTip(Tooltip(tr("tooltip Preset Groupbox")));
    tile->setPresetFile(path);
    // Qt calls the slots of one signal in the order they were connected: the look is announced
    // first, and after that the highlights of all tiles are cleared.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(tile, &HDRPresetGroupBox::favouritePresetClicked, this,
            &HDRPresetsDockWidget::favouritePresetClicked);
    connect(tile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(tile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(tile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(tile, &HDRPresetGroupBox::movePresetDownClicked, this,
            &HDRPresetsDockWidget::movePresetDownClicked);
    // Later tiles take over the size of the first, which layoutPresetGroupBoxes also uses as the
    // column width for all of them.
    if (!m_vTiles.isEmpty()) tile->setFixedSize(m_vTiles.first()->width(), m_vTiles.first()->height());
    m_vTiles.append(tile);
    return tile;
}

// Returns 0 for a file that can be taken in. Otherwise 1, 2 or 3 means that TimeStamp, DisplayName
// or Category is missing, 4 a version that does not fit, 5 a preset that exists already and 6 a
// path with "pp_va_" in it. The tests up to the version overwrite each other's result, so a file
// without any of the three keys gives 3.
int HDRPresetsDockWidget::checkPresetFile(const QString& path)
{
    int result = 0;
    const PresetFileView file(path);
    if (!file.Contains(QStringLiteral("TimeStamp"))) result = 1;
    if (!file.Contains(QStringLiteral("DisplayName"))) result = 2;
    if (!file.Contains(QStringLiteral("Category"))) result = 3;
    const QStringList versionKeys = {QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                                     QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};
    // The version is tested only when all four keys are present; a file that lacks one of them
    // passes this step.
    bool hasVersion = true;
    for (const QString& key : versionKeys)
        hasVersion = hasVersion && file.Contains(key);
    if (hasVersion)
    {
        // Packs the three numbers into one that can be compared: major 1, minor 14, build 3534
        // gives (100 + 14) * 100000 + 3534 = 11403534, the highest value accepted below. The order
        // stays right as long as minor is below 100 and build below 100000.
        const qint64 version = (file.Value(QStringLiteral("VersionMajor")).toLongLong() * 100 +
                                file.Value(QStringLiteral("VersionMinor")).toLongLong()) *
                                   100000 +
                               file.Value(QStringLiteral("VersionBuild")).toLongLong();
        if (file.Int(QStringLiteral("VersionFamily")) != 7 || version > 11403534) result = 4;
    }
    if (result == 0 && path.contains(QLatin1String("pp_va_"))) result = 6;
    // The comparison with the existing presets opens each of their files, so a file already
    // refused does not get that far.
    if (result != 0) return result;

    const QString stamp = file.String(QStringLiteral("TimeStamp"));
    const QString name = file.String(QStringLiteral("DisplayName"));
    const QString category = file.String(QStringLiteral("Category"));
    QStringList existing;
    const QString factory = factoryPresetFolder();
    for (const QString& f : factoryPresetFiles())
        existing << factory + f;
    const QString user = userPresetFolder();
    for (const QString& f : FilesIn(user, {kUserPattern}))
        existing << user + f;
    for (const QString& other : existing)
    {
        const PresetFileView preset(other);
        // All three values must agree for a duplicate. The same name with another time stamp
        // counts as a different preset.
        if (preset.String(QStringLiteral("TimeStamp")) == stamp &&
            preset.String(QStringLiteral("DisplayName")) == name &&
            preset.String(QStringLiteral("Category")) == category)
            result = 5;
    }
    return result;
}

void HDRPresetsDockWidget::fillFilterTagComboBoxFromPresets()
{
    m_lTags.clear();
    // m_lTags runs parallel to the rows of the box. Rows 0 and 1 are the two fixed entries and
    // stand for no tag, so real tags begin at index 2. Every addItem below must go with one append
    // to the list.
    m_lTags << QString() << QString();
    // Unblocked, the index changes while filling would run filterTagComboBoxIndexChanged and
    // overwrite the search text.
    const QSignalBlocker blocker(m_pSearchTagBox);
    m_pSearchTagBox->clear();
    m_pSearchTagBox->addItem(tr("SearchTag Benutzer"));
    m_pSearchTagBox->addItem(tr("SearchTag leer"));
    // Word characters include letters beyond ASCII, so "Schwarzweiß" stays one word.
    static const QRegularExpression separators(QStringLiteral("\\W+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (const HDRPresetGroupBox* tile : m_vTiles)
    {
        const QString tag = tile->postProcessing()->GetSearchTagText();
        if (tag.isEmpty()) continue;
        if (!m_lTags.contains(tag))
        {
            m_lTags << tag;
            m_pSearchTagBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItem")), tag);
        }
        // A tag of several words is offered whole and word by word: "Warm Light" gives three
        // entries. A tag of one word is in the list already and adds nothing here.
        for (const QString& part : tag.split(separators, Qt::SkipEmptyParts))
        {
            if (m_lTags.contains(part)) continue;
            m_lTags << part;
            m_pSearchTagBox->addItem(QIcon::fromTheme(QStringLiteral("AddonItemPart")), part);
        }
    }
    m_pSearchTagBox->setCurrentIndex(1);
}

// Returns the text without the count. If several buttons are checked, the last one wins; if none
// is, the result is empty.
QString HDRPresetsDockWidget::getCheckedFilterText() const
{
    QString text;
    for (const _QPushButton* button : m_vFilterButtons)
        if (button->isChecked()) text = button->m_sText;
    return text;
}

HDRPresetGroupBox* HDRPresetsDockWidget::getSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        if (tile->isSelected()) return tile;
    return nullptr;
}

// Reads each look from its own file again, which drops changes that were not saved. With the reset
// buttons off, SaveProject then finds no changed look to copy.
void HDRPresetsDockWidget::reloadAllPresets()
{
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        tile->postProcessing()->LoadPreset();
        tile->setResetEnabled(false);
    }
}

// Both widgets are blocked, so the tiles keep their present visibility until setAllVisibleStates
// runs the next time.
void HDRPresetsDockWidget::clearSearch()
{
    {
        const QSignalBlocker blocker(m_pSearchLine);
        m_pSearchLine->clear();
    }
    const QSignalBlocker blocker(m_pSearchTagBox);
    m_pSearchTagBox->setCurrentIndex(1);
}

// Changes the looks in memory only: no file is written and no preview is marked for rendering. The
// same goes for the two methods that follow.
void HDRPresetsDockWidget::setGreyScaleAll(float colour, float saturation)
{
    for (int i = static_cast<int>(m_vTiles.size()) - 1; i >= 0; --i)
    {
        m_vTiles[i]->postProcessing()->SetGreyScaleColor(colour);
        m_vTiles[i]->postProcessing()->SetGreyScaleSaturation(saturation);
    }
}

void HDRPresetsDockWidget::setFilmTypeAll(int type)
{
    for (int i = static_cast<int>(m_vTiles.size()) - 1; i >= 0; --i)
        m_vTiles[i]->postProcessing()->SetFilmType(type);
}

void HDRPresetsDockWidget::setStructureDetectionAll(int type, float v0, float v1, float v2, float v3,
                                                    float v4, bool show, std::uint32_t c0, std::uint32_t c1,
                                                    std::uint32_t c2, std::uint32_t c3)
{
    for (int i = static_cast<int>(m_vTiles.size()) - 1; i >= 0; --i)
        m_vTiles[i]->postProcessing()->SetStructureDetection(type, v0, v1, v2, v3, v4, show, c0, c1, c2, c3);
}

// ---- Filtering ----

bool HDRPresetsDockWidget::belongsTo(const HDRPresetGroupBox* tile, int i) const
{
    if (i == eFILTER_ALL) return true;
    // Favourites are kept by file path, so a preset of any category can be one.
    if (i == m_iFavouritesIndex) return HDRPresetGroupBox::isFavourite(tile->postProcessing()->GetFilePath());
    return tile->postProcessing()->GetCategory() == m_vFilterButtons[i]->m_sKey;
}

// A tile whose file failed to load counts nowhere, just as setAllVisibleStates never shows it.
// This keeps the number on a button in line with what it can show.
int HDRPresetsDockWidget::countTiles(int i) const
{
    int n = 0;
    for (const HDRPresetGroupBox* tile : m_vTiles)
        n += !tile->m_bLoadFailed && belongsTo(tile, i);
    return n;
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    // All tiles are hidden first; the layout step shows again only those with m_bVisible set.
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->hide();
    const bool all = m_vFilterButtons[eFILTER_ALL]->isChecked();
    const bool favourites = m_vFilterButtons[m_iFavouritesIndex]->isChecked();
    const QString search = m_pSearchLine->text();
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        bool visible = !tile->m_bLoadFailed;
        if (visible && !all)
        {
            if (favourites)
                visible = HDRPresetGroupBox::isFavourite(tile->postProcessing()->GetFilePath());
            else
            {
                bool inCategory = false;
                // Starts at 1 because the button for all presets was dealt with above. If several
                // category buttons are checked, a match with one of them is enough.
                for (int i = 1; i < m_vFilterButtons.size(); ++i)
                    inCategory =
                        inCategory || (m_vFilterButtons[i]->isChecked() &&
                                       m_vFilterButtons[i]->m_sKey == tile->postProcessing()->GetCategory());
                visible = inCategory;
            }
        }
        // An empty search text is contained in any text, so it excludes nothing. Otherwise a hit
        // in the category, the name or the tag text is enough.
        if (visible && !tile->postProcessing()->GetCategoryAndName().contains(search, Qt::CaseInsensitive) &&
            !tile->postProcessing()->GetSearchTagText().contains(search, Qt::CaseInsensitive))
            visible = false;
        tile->m_bVisible = visible;
    }
    // The constructor's call leaves the layout to the first resize.
    if (m_bLaidOutOnce) layoutPresetGroupBoxes();
    m_bLaidOutOnce = true;
}

// Works as the slot of the filter buttons and as a plain call from LoadProject. In the plain call
// sender() is no filter button: the checks stay as they are, the tiles are filtered again and no
// preset is activated.
void HDRPresetsDockWidget::filterButtonClicked()
{
    auto* clicked = qobject_cast<_QPushButton*>(sender());
    const bool bySignal = clicked && m_vFilterButtons.contains(clicked);
    // Choosing a category gives up the selection, so the code below finds none and activates the
    // first preset shown. The button for all presets keeps the selection and merely scrolls to it.
    if (bySignal && clicked != m_vFilterButtons[eFILTER_ALL]) resetLabelHighlights();
    if (bySignal)
        for (_QPushButton* button : m_vFilterButtons)
            button->setChecked(button == clicked);
    setAllVisibleStates();
    if (!bySignal) return;
    HDRPresetGroupBox* selected = getSelectedPresetGroupBox();
    if (selected && selected->m_bVisible)
        ensureSelectedPresetVisible();
    else
        activateFirstVisiblePreset();
}

// While the flag is down activateFirstVisiblePreset returns at once, so the filter changes but the
// current look stays. click() runs its slots before it returns, so the flag can go up again
// directly after it.
void HDRPresetsDockWidget::clickFilterButtonQuietly(int i)
{
    m_bAutoActivation = false;
    m_vFilterButtons[i]->click();
    m_bAutoActivation = true;
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLine->text();
    // A search covers all categories, so typing leaves the current filter. Emptying the search
    // line does not bring the old filter back.
    if (!m_vFilterButtons[eFILTER_ALL]->isChecked() && !text.isEmpty()) clickFilterButtonQuietly(eFILTER_ALL);
    {
        // Row 0 has an empty text in m_lTags. Unblocked, selecting it for a word that is no tag
        // would clear the search line while the user is typing.
        const QSignalBlocker blocker(m_pSearchTagBox);
        int entry = 0;
        if (text.isEmpty())
            entry = 1;
        else
            for (int i = 2; i < m_lTags.size() && entry == 0; ++i)
                if (m_lTags[i] == text) entry = i;
        m_pSearchTagBox->setCurrentIndex(entry);
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    // The box filters by way of the search line: setText emits textChanged, and
    // updateSearchFilterList does the rest. The index can be -1 when the box has no current entry.
    if (index >= 0 && index < m_lTags.size()) m_pSearchLine->setText(m_lTags[index]);
}

// Button 0 is left out and stays enabled, so there is always a filter to go back to. A button that
// is checked but now empty becomes disabled and stays checked; the callers have to switch to
// another filter themselves.
void HDRPresetsDockWidget::enableFilterButtons()
{
    for (int i = 1; i < m_vFilterButtons.size(); ++i)
        if (i != m_iFavouritesIndex) m_vFilterButtons[i]->setEnabled(countTiles(i) > 0);
    m_vFilterButtons[m_iFavouritesIndex]->setEnabled(countTiles(m_iFavouritesIndex) > 0);
    updateFilterButtonTexts();
}

void HDRPresetsDockWidget::updateFilterButtonTexts()
{
    for (int i = 0; i < m_vFilterButtons.size(); ++i)
    {
        const int n = countTiles(i);
        // Three user presets give "Benutzer: 3"; an empty category shows its bare text.
        m_vFilterButtons[i]->setText(n > 0 ? m_lFilterTexts[i] + QStringLiteral(": %1").arg(n)
                                           : m_lFilterTexts[i]);
    }
}

// ---- Activation and layout ----

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* tile)
{
    // The keys go on from the tile clicked last.
    m_pTileArea->moveKeyCursorTo(tile);
    emit updatePostProcessing(tile->postProcessing(), tile);
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->setSelected(false);
}

// Clears the marks by which refreshPreviews finds the look in use. This is separate from the
// selection, which resetLabelHighlights clears.
void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->m_bCurrentLook = false;
}

// Does nothing while clickFilterButtonQuietly is at work or when no tile is visible; the old
// selection then stays. Otherwise the new tile is selected before the signal goes out, so
// receivers already find it as the selected one.
void HDRPresetsDockWidget::activateFirstVisiblePreset()
{
    if (!m_bAutoActivation || m_vTiles.isEmpty()) return;
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        if (!tile->m_bVisible) continue;
        resetCalculatedStates();
        resetLabelHighlights();
        tile->setSelected(true);
        emit updatePostProcessing(tile->postProcessing(), tile);
        ensureSelectedPresetVisible();
        return;
    }
}

void HDRPresetsDockWidget::ensureSelectedPresetVisible()
{
    if (m_vTiles.isEmpty()) return;
    // If no visible tile is selected, the list scrolls to the first tile.
    HDRPresetGroupBox* shown = m_vTiles.first();
    for (HDRPresetGroupBox* tile : m_vTiles)
        if (tile->m_bVisible && tile->isSelected())
        {
            shown = tile;
            break;
        }
    m_pTileArea->ensureWidgetVisible(shown, 50, 50);
}

void HDRPresetsDockWidget::layoutPresetGroupBoxes()
{
    if (m_vTiles.isEmpty()) return;
    const int width = this->width();
    const int tileWidth = m_vTiles.first()->width() + 8;
    // Every tile leaves the grid first, so the visible ones can be dealt out from cell 0 again
    // without gaps left by filtered tiles.
    for (HDRPresetGroupBox* tile : m_vTiles)
        m_pTileGrid->removeWidget(tile);
    if (isFloating())
    {
        // A dock narrower than one tile still shows one column.
        const int columns = qMax(1, width / tileWidth);
        int n = 0;
        for (HDRPresetGroupBox* tile : m_vTiles)
        {
            if (!tile->m_bVisible) continue;
            // Fills row by row. With a tile width of 250 a column takes 258, so a dock 800 wide
            // has 3 columns and the fifth visible tile (n = 4) lands in row 1, column 1.
            m_pTileGrid->addWidget(tile, n / columns, n % columns);
            tile->show();
            ++n;
        }
    }
    else
    {
        int row = 0;
        for (HDRPresetGroupBox* tile : m_vTiles)
        {
            if (!tile->m_bVisible) continue;
            m_pTileGrid->addWidget(tile, row++, 0);
            tile->show();
        }
    }
    // A dock that has not got its real size yet can give zero or less here; the tile area then
    // keeps its old size.
    if (width - 12 > 0) m_pTileArea->setFixedWidth(width - 12);
    // What is left below the header. A docked window gives up 25 more than a floating one.
    const int height = this->height() - m_pHeader->height() - 30 - (isFloating() ? 0 : 25);
    if (height > 0) m_pTileArea->setFixedHeight(height);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    layoutPresetGroupBoxes();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    if (isVisible())
    {
        if (isFloating())
        {
            setMinimumWidth(282);
            // The docked state fixes both minimum and maximum width, so the maximum has to be
            // lifted again for the user to widen the floating dock. The number is Qt's largest
            // widget size.
            setMaximumWidth(16777215);
        }
        else
            setFixedWidth(282);
        contentWidget()->adjustSize();
    }
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::helpText(QString& text)
{
    m_sHelpText = tr("HDRPresetsDockWidget velorin") + QStringLiteral("</br>");
    text = m_sHelpText;
}

// ---- User preset files ----

int HDRPresetsDockWidget::tileIndex(const HDRPresetGroupBox* tile) const
{
    // The list holds pointers to non-const tiles, hence the cast; the tile is not changed. Gives
    // -1 for a tile that is not in the list, which the callers test for.
    return static_cast<int>(m_vTiles.indexOf(const_cast<HDRPresetGroupBox*>(tile)));
}

// Returns a path that no file has yet, but does not create the file: it stays free only until
// somebody writes there. Two calls without a write between them give the same path. The result is
// empty when all serials are taken.
QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = userPresetFolder();
    const QStringList files = FilesIn(folder, {kUserPattern});
    int n = 0;
    if (!files.isEmpty())
    {
        QString last = files.last();
        last.remove(kUserPrefix);
        last.remove(QStringLiteral(".ini"));
        // After "ziderezev_vu_000041.ini" the search starts at 42. A name without a number makes
        // toInt give 0, so it starts at 1.
        n = last.toInt() + 1;
    }
    // The last name in sort order need not carry the highest serial (an unnumbered name, seven
    // digits): take the first serial from there on whose file does not exist yet.
    for (int tries = 0; tries < kSerialLimit; ++tries, ++n)
    {
        // Past 999999 the count wraps to 0. Together with the limit on tries, each serial is
        // tested once at most.
        if (n < 0 || n >= kSerialLimit) n = 0;
        const QString path = folder + QString::asprintf("ziderezev_vu_%06i.ini", n);
        if (!QFile::exists(path)) return path;
    }
    return QString();
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* tile, QString name)
{
    const QString target = createNewPresetFilePath();
    if (target.isEmpty()) return;
    CPostProcessing* look = tile->postProcessing();
    const QString kept = look->GetFilePath();
    const QString temp = userPresetFolder() + QStringLiteral("temp.ini");
    // The look is pointed at the temporary file just for this save and gets its own path back
    // straight after. Without that, later saves of the original would go to the wrong file.
    look->SetFilePath(temp);
    look->m_uiTimeStamp = static_cast<std::uint32_t>(CurrentUtcSeconds());
    look->SavePreset(false);
    look->SetFilePath(kept);
    // The copy's keys are written only into the file the rename made: never into another preset.
    if (!QFile::rename(temp, target))
    {
        QFile::remove(temp);
        return;
    }
    {
        // The rename made a file the settings library has not seen: it starts from the disk, not
        // from a file of the same name it may have read before.
        CIniFile ini(target);
        ini->setValue(QStringLiteral("DisplayName"), name);
        // A copy of a factory or addon preset becomes a user preset and is counted under the user
        // filter.
        ini->setValue(QStringLiteral("Category"), QStringLiteral("user"));
        ini.Commit();
    }
    // Comes after the block that writes the keys, so the new tile reads the new name and category
    // from the file.
    createNewPresetFromFilePath(target);
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(const QString& path)
{
    HDRPresetGroupBox* tile = createPresetGroupBox(path, true);
    // Must come before the filter click below: with the first user preset the user button is still
    // disabled, and a click on it would do nothing.
    enableFilterButtons();
    if (m_vFilterButtons[eFILTER_ALL]->isChecked() || m_vFilterButtons[eFILTER_USER]->isChecked())
        layoutPresetGroupBoxes();
    else
        clickFilterButtonQuietly(eFILTER_USER);
    tile->reloadClicked(true, false);
    scrollToEnd();
}

// New tiles are appended to the list, so the end is where a preset just added can be seen.
void HDRPresetsDockWidget::scrollToEnd()
{
    m_pTileArea->verticalScrollBar()->setValue(m_pTileArea->verticalScrollBar()->maximum());
    m_pTileArea->horizontalScrollBar()->setValue(m_pTileArea->horizontalScrollBar()->maximum());
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* tile)
{
    const int i = tileIndex(tile);
    if (i < 0) return;
    // Read before the tile leaves the list, because the search for a selected tile no longer finds
    // it afterwards.
    const bool wasSelected = tile->isSelected();
    QFile::remove(tile->postProcessing()->GetFilePath());
    // Out of the list first: the counts, the layout and the tags that follow must not take this
    // tile into account.
    m_vTiles.removeAt(i);
    m_pTileGrid->removeWidget(tile);
    tile->hide();
    // The request comes from the tile's own button: the tile goes once its handler has returned.
    tile->deleteLater();
    enableFilterButtons();
    const _QPushButton* favourites = m_vFilterButtons[m_iFavouritesIndex];
    const _QPushButton* user = m_vFilterButtons[eFILTER_USER];
    // If the last preset of the checked filter has gone, its button is now disabled and would show
    // an empty list. The click on the button for all presets also filters and, when nothing is
    // selected any more, activates the first tile.
    if ((!favourites->isEnabled() && favourites->isChecked()) || (!user->isEnabled() && user->isChecked()))
        m_vFilterButtons[eFILTER_ALL]->click();
    else
    {
        layoutPresetGroupBoxes();
        if (wasSelected) activateFirstVisiblePreset();
    }
    // The deleted preset may have been the last one with its tag.
    fillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*)
{
    enableFilterButtons();
    _QPushButton* favourites = m_vFilterButtons[m_iFavouritesIndex];
    // When the last favourite is taken away, the view falls back to all presets.
    if (!favourites->isEnabled() && favourites->isChecked()) m_vFilterButtons[eFILTER_ALL]->click();
    if (favourites->isChecked() && favourites->isEnabled())
    {
        // click() toggles the button, so it is unchecked first to end up checked. The click
        // filters again, so a tile that has just stopped being a favourite disappears.
        favourites->setChecked(false);
        favourites->click();
    }
}

// Tiles are loaded in the order of their file names, so a new order lasts only if the files change
// too. The two looks swap paths and each is saved to the other's former file: after a swap of
// 000003 and 000004 the look that moved forward lives in 000003. Both are saved as they are in
// memory. The indices must be valid.
void HDRPresetsDockWidget::swapTiles(int i, int j)
{
    std::swap(m_vTiles[i], m_vTiles[j]);
    CPostProcessing* a = m_vTiles[i]->postProcessing();
    CPostProcessing* b = m_vTiles[j]->postProcessing();
    const QString path = a->GetFilePath();
    a->SetFilePath(b->GetFilePath());
    b->SetFilePath(path);
    a->SavePreset(false);
    b->SavePreset(false);
    layoutPresetGroupBoxes();
}

// Moves the tile up one place, provided that an earlier tile has the same category. With user
// presets at 20 to 22 and none before them, 20 stays where it is and 21 changes places with 20.
void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* tile)
{
    const int i = tileIndex(tile);
    if (i <= 0) return;
    for (int k = 0; k < i; ++k)
        if (m_vTiles[k]->postProcessing()->GetCategory() == tile->postProcessing()->GetCategory())
        {
            swapTiles(i, i - 1);
            return;
        }
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* tile)
{
    const int i = tileIndex(tile);
    if (i < 0) return;
    // A hit at k > i also proves that i + 1 is a valid index for the swap.
    for (int k = i + 1; k < m_vTiles.size(); ++k)
        if (m_vTiles[k]->postProcessing()->GetCategory() == tile->postProcessing()->GetCategory())
        {
            swapTiles(i, i + 1);
            return;
        }
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    if (LookHost().hasStatistics()) LookHost().recordStatistic("m_iPresetCombinerOpened", 1);
    // The dock opens no window itself; that is left to whoever is connected to this signal.
    emit combineClicked();
}

QPushButton* HDRPresetsDockWidget::createHeaderButton(QWidget* parent, const char* icon,
                                                      const QString& tooltip)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(Tooltip(tooltip));
    // The button shows only its icon; its tip says what it does in a few words.
    button->setAccessibleName(tooltip);
    button->setFixedSize(26, 26);
    return button;
}

// ---- Tile previews ----

void HDRPresetsDockWidget::createOnePreview()
{
    // Marks a running tick for stopPreviews. Each way out of this method has to count down again,
    // or stopPreviews would wait its full time whenever it is called.
    ++m_iPreviewBusy;
    // The program ends: no preview begins.
    if (!isVisible() || !HasLoadedImage() || MP_UI_GetEnding())
    {
        --m_iPreviewBusy;
        return;
    }
    QString key;
    for (int i = 1; i < m_vFilterButtons.size(); ++i)
        if (m_vFilterButtons[i]->isChecked())
        {
            key = m_vFilterButtons[i]->m_sKey;
            break;
        }
    // The first pass takes tiles of the checked category, so that what the user sees is rendered
    // first; the second, with an empty key, takes any tile. The break ends just the inner loop, so
    // one tick can render a tile in each pass.
    for (const QString& pass : {key, QString()})
    {
        for (HDRPresetGroupBox* tile : m_vTiles)
        {
            if (tile->m_bPreviewCalculated) continue;
            if (!pass.isEmpty() && tile->postProcessing()->GetCategory() != pass) continue;
            tile->computePreview();
            tile->m_bPreviewCalculated = true;
            // Starting again counts the 20 ms from the end of this render, which lets the GUI
            // handle its events before the next tile.
            m_pPreviewTimer->start(20);
            break;
        }
    }
    --m_iPreviewBusy;
}

// Starts the previews anew: settles which tile is selected, marks all previews as outdated, sends
// the selected look out first and leaves the others to the ticks. It also applies the scroll
// position that LoadProject has stored.
void HDRPresetsDockWidget::refreshPreviews(bool)
{
    stopPreviews();
    if (MP_UI_GetEnding()) return;
    bool current = false;
    for (int i = static_cast<int>(m_vTiles.size()) - 1; i >= 0; --i)
        if (m_vTiles[i]->m_bCurrentLook)
        {
            m_vTiles[i]->setSelected(true);
            current = true;
        }
    // With no current look, as when the project stored -1, the first visible tile takes its place.
    if (!current)
        for (HDRPresetGroupBox* tile : m_vTiles)
            if (tile->m_bVisible)
            {
                tile->setSelected(true);
                break;
            }
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->m_bPreviewCalculated = false;
    // Ends as the index of the last selected tile, or 0 if none is selected; the check for an
    // empty list below keeps that 0 valid.
    int b = 0;
    for (int i = 0; i < m_vTiles.size(); ++i)
        if (m_vTiles[i]->isSelected()) b = i;
    // Without a loaded image there is nothing to render and no look to make current; the ticks
    // find no image either and render nothing until a refresh after loading.
    if (!m_vTiles.isEmpty() && HasLoadedImage())
    {
        HDRPresetGroupBox* tile = m_vTiles[b];
        emit updatePostProcessing(tile->postProcessing(), tile, true);
        // The ticks skip this tile from now on, because its look goes out through the two signals
        // here.
        tile->m_bPreviewCalculated = true;
        emit updatePostProcessing(tile->postProcessing(), tile, false);
    }
    m_pPreviewTimer->start(20);
    // A value of -1 means that nothing is waiting. Resetting it makes a stored position count
    // once, so later refreshes leave the user's scrolling alone.
    if (m_iPendingScrollVer >= 0)
    {
        m_pTileArea->verticalScrollBar()->setValue(m_iPendingScrollVer);
        m_iPendingScrollVer = -1;
    }
    if (m_iPendingScrollHor >= 0)
    {
        m_pTileArea->horizontalScrollBar()->setValue(m_iPendingScrollHor);
        m_iPendingScrollHor = -1;
    }
}

void HDRPresetsDockWidget::stopPreviews()
{
    const double start = MP_GetTimerCount();
    m_pPreviewTimer->stop();
    // Everything runs on the GUI thread: the count is above 0 only when this is reached from
    // inside a running tick, which cannot end while we wait here.
    while (m_iPreviewBusy > 0 && MP_GetElapsedMs(start) < 2000.0)
        QThread::msleep(1);
}

// Removes the pictures but leaves m_bPreviewCalculated alone. Tiles already rendered get a new
// picture only after refreshPreviews or showPreviewsBusy has reset that flag.
void HDRPresetsDockWidget::clearPreviews()
{
    m_pPreviewTimer->stop();
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->clearPreview();
}

void HDRPresetsDockWidget::showPreviewsBusy()
{
    // The pictures of the image before would pass for looks of the new one while its first look
    // runs; a click on a busy tile is taken as on any other.
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        tile->m_bPreviewCalculated = false;
        tile->showBusy();
    }
}

// ---- Project state ----

void HDRPresetsDockWidget::SaveProject(QSettings* settings, const QString& dataFolder)
{
    IProject::RequireDataFolder(dataFolder);
    // Stays -1 if nothing is selected. LoadProject then marks no tile as current.
    int selected = -1;
    for (int i = 0; i < m_vTiles.size(); ++i)
        if (m_vTiles[i]->isSelected()) selected = i;
    settings->setValue(QStringLiteral("PresetsDock/Selected"), selected);
    settings->setValue(QStringLiteral("PresetsDock/ScrollVerPos"), m_pTileArea->verticalScrollBar()->value());
    settings->setValue(QStringLiteral("PresetsDock/ScrollHorPos"),
                       m_pTileArea->horizontalScrollBar()->value());
    // The states are stored by index, so the order of kFilters is part of the project format:
    // moving an entry would change the meaning of stored filters.
    for (int i = 0; i < m_vFilterButtons.size(); ++i)
        settings->setValue(QStringLiteral("Filter/Button%1").arg(i), m_vFilterButtons[i]->isChecked());
    // The copies of the save before go, in a project save with its commit.
    for (const QString& old : QDir(dataFolder).entryList({QStringLiteral("ziderezev_*.ini")}, QDir::Files))
        if (!IProject::ClearForSave(dataFolder, old)) throw Helper::CExceptionIOFailure();
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        // An enabled reset button marks a look that differs from its file. Only such looks are
        // copied into the project; the others are read from their own files.
        if (!tile->resetButton()->isEnabled()) continue;
        CPostProcessing* look = tile->postProcessing();
        const QString path = look->GetFilePath();
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // The loop above covers names that begin with "ziderezev_". Addon presets can be named
        // differently, so the target is cleared here as well.
        if (!IProject::ClearForSave(dataFolder, name)) throw Helper::CExceptionIOFailure();
        look->SetFilePath(dataFolder + QLatin1Char('/') + name);
        const bool saved = look->SavePreset(false);
        // The path goes back before the result is tested, so a failed save does not leave the look
        // pointing into the project folder.
        look->SetFilePath(path);
        // A look the project does not keep would come back unchanged at the next open.
        if (!saved) throw Helper::CExceptionIOFailure();
    }
}

// Restores what SaveProject stored. The changed looks are loaded first, then the filter buttons
// are set, since their counts and fallbacks depend on the looks. Selection and scroll position are
// only noted here; refreshPreviews applies them.
void HDRPresetsDockWidget::LoadProject(QSettings* settings, const QString& dataFolder)
{
    const int selected = settings->value(QStringLiteral("PresetsDock/Selected"), 0).toInt();
    for (int i = 0; i < m_vTiles.size(); ++i)
    {
        m_vTiles[i]->m_bCurrentLook = i == selected;
        m_vTiles[i]->setSelected(false);
    }
    m_iPendingScrollVer = settings->value(QStringLiteral("PresetsDock/ScrollVerPos"), 0).toInt();
    m_iPendingScrollHor = settings->value(QStringLiteral("PresetsDock/ScrollHorPos"), 0).toInt();

    const QStringList copies = QDir(dataFolder)
                                   .entryList({kFactoryPattern, kUserPattern, QStringLiteral("*_va_*.ini")},
                                              QDir::Files, QDir::Name);
    for (const QString& name : copies)
    {
        const QString copy = dataFolder + QLatin1Char('/') + name;
        HDRPresetGroupBox* owner = nullptr;
        const bool user = name.contains(QLatin1String("_vu_"));
        const bool addon = !user && name.contains(QLatin1String("_va_"));
        // Read from the copy itself. Factory copies are found by file name, so their 0 is never
        // compared.
        const std::uint32_t stamp =
            (user || addon) ? static_cast<std::uint32_t>(
                                  PresetFileView(copy).Value(QStringLiteral("TimeStamp")).toLongLong())
                            : 0;
        for (HDRPresetGroupBox* tile : m_vTiles)
        {
            const CPostProcessing* look = tile->postProcessing();
            // User and addon copies are matched by time stamp, because a user preset can have
            // changed its file name: moving it in the list swaps files. Factory names are fixed
            // and can be compared directly.
            const bool match = user    ? tile->m_bUserPreset && look->GetTimeStamp() == stamp
                               : addon ? look->GetTimeStamp() == stamp
                                       : !tile->m_bUserPreset && FileNameOf(look->GetFilePath()) == name;
            if (match)
            {
                owner = tile;
                break;
            }
        }
        // A copy whose preset no longer has a tile is passed over.
        if (!owner) continue;
        CPostProcessing* look = owner->postProcessing();
        const QString path = look->GetFilePath();
        // The look takes its values from the project copy but keeps its own path, so saving the
        // preset later writes to the preset's file and not into the project.
        look->SetFilePath(copy);
        look->LoadPreset();
        look->SetFilePath(path);
        // Marks the look as changed, so the next SaveProject copies it again.
        owner->setResetEnabled(true);
        if (owner->saveButton()) owner->saveButton()->setEnabled(true);
    }

    for (int i = 0; i < m_vFilterButtons.size(); ++i)
        m_vFilterButtons[i]->setChecked(
            settings->value(QStringLiteral("Filter/Button%1").arg(i), false).toBool());
    // Has to run before the tests below: they ask isEnabled, which must reflect the presets
    // present now and not those at the time of saving.
    enableFilterButtons();
    _QPushButton* favourites = m_vFilterButtons[m_iFavouritesIndex];
    _QPushButton* all = m_vFilterButtons[eFILTER_ALL];
    _QPushButton* userButton = m_vFilterButtons[eFILTER_USER];
    if (!favourites->isEnabled() && favourites->isChecked())
    {
        favourites->setChecked(false);
        all->setChecked(true);
        userButton->setChecked(false);
    }
    if (favourites->isEnabled() && favourites->isChecked())
        for (const HDRPresetGroupBox* tile : m_vTiles)
            if (tile->m_bCurrentLook &&
                !HDRPresetGroupBox::isFavourite(tile->postProcessing()->GetFilePath()))
            {
                favourites->setChecked(false);
                all->setChecked(true);
                userButton->setChecked(false);
            }
    if (!userButton->isEnabled() && userButton->isChecked())
    {
        all->setChecked(true);
        userButton->setChecked(false);
    }
    // A plain call: the sender is no filter button, so the checks just restored are kept and no
    // other preset is activated in place of the project's look.
    filterButtonClicked();
}
