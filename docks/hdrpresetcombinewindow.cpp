/*
 * Adds two looks of the presets dock together and keeps the sum as a user preset. On each show the
 * window asks the dock for a free result path, fills both combo boxes and runs presetSelected,
 * which writes A and B to temporary files, loads both into one look and saves that sum at the
 * result path. Confirming names the sum, saves it again and hands the path to the dock, which
 * makes a tile of it. The flags m_bResultWritten and m_bPresetCreated tell done() whether the
 * result file must go; done() also removes the temporary files and restores the info text.
 */
#include "docks/hdrpresetcombinewindow.h"

#include "docks/hdrdockwidget.h"
#include "docks/hdrpresetsdock.h"
#include "docks/presetsdockhost.h"
#include "gui/combobox.h"
#include "gui/hdrexposurelabel.h"
#include "gui/styletokens.h"
#include "looks/lookhost.h"
#include "looks/postprocessing.h"
#include "platform/userfolder.h"
#include "services/programsettings.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
QString Tooltip(const QString& text)
{
    // The HTML tags make Qt treat the tip as rich text, which wraps a long tip over several lines.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
} // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* dock)
    : HDRInfoDialog(parent), m_pDock(dock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("combine_addition"));
    content->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));
    auto* contentLayout = new QVBoxLayout(content);

    auto* pair = new QHBoxLayout;
    contentLayout->addLayout(pair);
    auto* columnA = new QVBoxLayout;
    m_pComboA = new GUI::CComboBox(content, false);
    m_pComboA->setMaxVisibleItems(15);
    m_pComboA->setToolTip(Tooltip(tr("PostProcessing Preset A")));
    columnA->addWidget(m_pComboA);
    m_pTileA = createTile(QT_TR_NOOP("tooltip Preset Groupbox A"));
    columnA->addWidget(m_pTileA);
    pair->addLayout(columnA);
    pair->addSpacing(10);
    auto* plus = new QLabel(content);
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    pair->addWidget(plus, 0, Qt::AlignCenter);
    pair->addSpacing(10);
    auto* columnB = new QVBoxLayout;
    m_pComboB = new GUI::CComboBox(content, false);
    m_pComboB->setMaxVisibleItems(15);
    m_pComboB->setToolTip(Tooltip(tr("PostProcessing Preset B")));
    columnB->addWidget(m_pComboB);
    m_pTileB = createTile(QT_TR_NOOP("tooltip Preset Groupbox B"));
    columnB->addWidget(m_pTileB);
    pair->addLayout(columnB);

    auto* resultRow = new QHBoxLayout;
    contentLayout->addLayout(resultRow);
    m_pResultTile = createTile(QT_TR_NOOP("tooltip Preset Groupbox Result"));
    m_pResultTile->pictureLabel()->setFixedSize(504, 320);
    resultRow->addWidget(m_pResultTile, 0, Qt::AlignCenter);

    auto* left = new QVBoxLayout;
    mainLayout()->addLayout(left);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(content, tr("Addieren"));
    left->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignRight);
    left->addLayout(buttons);
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setToolTip(Tooltip(tr("Kombinieren ausführen")));
    PresetsDockHost().styleAcceptButton(m_pConfirmButton);
    m_pConfirmButton->setFixedSize(106, 34);
    buttons->addWidget(m_pConfirmButton);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(Tooltip(tr("Kombinieren abbrechen")));
    PresetsDockHost().styleCancelButton(m_pCancelButton);
    m_pCancelButton->setFixedSize(106, 34);
    buttons->addWidget(m_pCancelButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    m_pConfirmButton->setFocus();
    createInfoArea();

    connect(m_pComboA, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetCombineWindow::presetSelected);
    connect(m_pComboB, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetCombineWindow::presetSelected);
    // Connected after addTab, because adding the first tab changes the current index and would
    // already call tabChanged.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

QString HDRPresetCombineWindow::tempPathA()
{
    return Platform::UserFolder() + QStringLiteral("/_tempA.ini");
}

QString HDRPresetCombineWindow::tempPathB()
{
    return Platform::UserFolder() + QStringLiteral("/_tempB.ini");
}

// The tip arrives untranslated, only marked by QT_TR_NOOP at the call, and tr() looks it up here.
// The tile starts as a child of the window; the layout it is added to moves it to the content
// widget.
HDRPresetGroupBox* HDRPresetCombineWindow::createTile(const char* tooltip)
{
    auto* tile = new HDRPresetGroupBox(this, true);
    tile->hideButtons();
    // The pictures only show the looks; a click selects nothing.
    tile->pictureLabel()->m_bSelectable = false;
    tile->setToolTip(Tooltip(tr(tooltip)));
    return tile;
}

void HDRPresetCombineWindow::confirmClicked()
{
    // Without a written sum there is nothing to name or save, for example when the dock has no
    // loaded preset or gave no free path.
    if (!m_bResultWritten) return;
    CPostProcessing* look = m_pResultTile->postProcessing();
    HDRInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                          look->GetDisplayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    dialog.exec();
    if (dialog.result() != 1) return;
    look->SetDisplayName(dialog.textValue());
    // The sum was read without a header: the new preset gets its own time stamp, by which a
    // project finds it again.
    look->m_uiTimeStamp = CurrentUtcSeconds();
    // If saving fails the window stays open. The look keeps the name just typed, so the next
    // attempt offers it again.
    if (!look->SavePreset(false))
    {
        HDRMessageBox box(this, QMessageBox::Information, tr("Voreinstellungen kombinieren"),
                          tr("Die Voreinstellung konnte nicht gespeichert werden."), QString(), tr("Ok"));
        box.exec();
        return;
    }
    // Set before close(), which ends in done(): with the flag still false, done() would delete the
    // file that the dock loads a few lines below.
    m_bPresetCreated = true;
    close();
    if (LookHost().hasStatistics()) LookHost().recordStatistic("m_iPresetCreated", 1);
    if (m_pDock) m_pDock->createNewPresetFromFilePath(m_sResultPath);
}

void HDRPresetCombineWindow::cancelClicked()
{
    close();
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    HDRInfoDockWidget* info = GetInfoDockWidget();
    const QString help = tr("HDRPresetCombineWindow Addition");
    if (index == 0 && info) info->setText(help);
    // With an info dock the window shows the text as the dock returns it; without one it shows the
    // help text itself.
    if (infoText()) infoText()->setHtml(info ? info->text() : help);
}

void HDRPresetCombineWindow::presetSelected(int)
{
    HDRPresetGroupBox* a = dockTile(m_pComboA);
    HDRPresetGroupBox* b = dockTile(m_pComboB);
    // An empty combo box has no current entry, so its tile is null and nothing is written.
    if (!a || !b) return;
    const QString pathA = tempPathA();
    const QString pathB = tempPathB();
    // The looks are written as the dock holds them now, changes not yet saved included. The tiles
    // then load these copies, so nothing done here touches the preset files themselves.
    a->postProcessing()->SavePresetTo(pathA, false);
    b->postProcessing()->SavePresetTo(pathB, false);
    for (auto [tile, path] : {std::pair{m_pTileA, pathA}, std::pair{m_pTileB, pathB}})
    {
        tile->setPresetFile(path);
        tile->hideButtons();
        tile->computePreview();
    }

    // The sum of the pair before goes first, so that a failed save below cannot leave it standing
    // under the result path.
    removeResult();
    if (m_sResultPath.isEmpty()) return;
    CPostProcessing sum;
    // Reading this way appends: A's operators, then B's.
    sum.LoadPresetFrom(pathA);
    sum.LoadPresetFrom(pathB);
    sum.SetDisplayName(a->postProcessing()->GetDisplayName() + QStringLiteral(" + ") +
                       b->postProcessing()->GetDisplayName());
    sum.SetCategory(QStringLiteral("user"));
    // confirmClicked and removeResult both rely on this flag, so it must follow the outcome of the
    // save.
    m_bResultWritten = sum.SavePresetTo(m_sResultPath, false);
    m_pResultTile->setPresetFile(m_sResultPath);
    m_pResultTile->hideButtons();
    m_pResultTile->computePreview();
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    HDRInfoDockWidget* info = GetInfoDockWidget();
    m_sSavedInfoText = info ? info->text() : QString();
    m_bInfoSaved = true;
    // Setting an index that is already current emits no signal, so for tab 0 the slot is called
    // directly.
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);

    // The path is chosen once per show and each new choice of A or B writes to it again. It stays
    // empty without a dock or when no serial is free.
    m_sResultPath = m_pDock ? m_pDock->createNewPresetFilePath() : QString();
    m_bPresetCreated = false;
    m_bResultWritten = false;
    {
        // Clearing and filling change the current index several times; unblocked, each change
        // would compute the sum and its previews. One call of presetSelected below does it once.
        const QSignalBlocker blockA(m_pComboA);
        const QSignalBlocker blockB(m_pComboB);
        m_pComboA->clear();
        m_pComboB->clear();
        int selected = 0;
        if (m_pDock)
        {
            const QVector<HDRPresetGroupBox*>& tiles = m_pDock->presetGroupBoxes();
            for (int i = 0; i < tiles.size(); ++i)
            {
                if (tiles[i]->m_bLoadFailed) continue;
                // The count before adding is the row this tile is about to get. Rows and dock
                // indices differ once a failed tile is skipped: with tiles 0, 1 (failed) and 2,
                // tile 2 gets row 1 and stores 2 as its data.
                if (tiles[i]->isSelected()) selected = m_pComboA->count();
                m_pComboA->addItem(tiles[i]->title(), i);
                m_pComboB->addItem(tiles[i]->title(), i);
            }
        }
        m_pComboA->setCurrentIndex(selected);
        m_pComboB->setCurrentIndex(0);
    }
    presetSelected(-1);
    m_pComboA->setFixedWidth(m_pTileA->width());
    m_pComboB->setFixedWidth(m_pTileB->width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::done(int result)
{
    // The flag keeps a done() without a show before it from overwriting the info dock with an
    // empty text.
    if (m_bInfoSaved)
        if (HDRInfoDockWidget* info = GetInfoDockWidget()) info->setText(m_sSavedInfoText);
    m_bInfoSaved = false;
    QFile::remove(tempPathA());
    QFile::remove(tempPathB());
    // A cancelled window deletes its sum; a confirmed one leaves the file to the new preset.
    if (!m_bPresetCreated) removeResult();
    m_bResultWritten = false;
    HDRInfoDialog::done(result);
}

HDRPresetGroupBox* HDRPresetCombineWindow::dockTile(const GUI::CComboBox* box) const
{
    if (!m_pDock || box->currentIndex() < 0) return nullptr;
    // The row's data is the index in the dock's list, not the row number. The range check below
    // covers a list that has become shorter since the box was filled.
    const int i = box->currentData().toInt();
    const QVector<HDRPresetGroupBox*>& tiles = m_pDock->presetGroupBoxes();
    return i >= 0 && i < tiles.size() ? tiles[i] : nullptr;
}

void HDRPresetCombineWindow::removeResult()
{
    if (m_bResultWritten) QFile::remove(m_sResultPath);
    m_bResultWritten = false;
}
