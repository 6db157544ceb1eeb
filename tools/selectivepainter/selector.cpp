/*
 * Shows the user texture slots as a square grid of thumbnails, with a bar below for work on the
 * whole texture set and for closing. Thumbnails and buttons report to the selector, which passes
 * the work to the painter host and then redraws from what the host says exists. Choosing a
 * thumbnail emits its slot and then the close signal. The grid works with indexes from 0, the host
 * and the outgoing signals with slots, which start at kFirstSlot. Hovering over the create button
 * runs a timed fade of the thumbnails, which starts afresh whenever the selector is shown.
 */
#include "tools/selectivepainter/selector.h"

#include "engine/core/settings.h"
#include "gui/dialog.h"
#include "gui/hidecapsule.h"
#include "gui/pushbuttons.h"
#include "gui/styletokens.h"
#include "tools/selectivepainter/controlbase.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/selectivepainter/thumbnail.h"
#include "tools/selectivepainter/thumbnailbutton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The set operations ask before they replace or remove textures.
bool AskSet(QWidget* parent, const char* title, const char* text)
{
    // The texts are translated in the context "CSePa_Selector", the one under which QT_TR_NOOP in
    // that class's methods registers them. Callers go on only when this returns true.
    return GUI::SecurityQuery(parent, QCoreApplication::translate("CSePa_Selector", title),
                              QCoreApplication::translate("CSePa_Selector", text),
                              QCoreApplication::translate("CSePa_Selector", "Ja"),
                              QCoreApplication::translate("CSePa_Selector", "Nein"));
}

// Puts one button into a capsule of its own and shows it. The button is therefore control 0 of the
// capsule, which ShowInCapsule relies on.
GUI::CPushButtonHideCapsule* AddCapsule(QWidget* owner, QHBoxLayout* row, QPushButton* button)
{
    auto* capsule = new GUI::CPushButtonHideCapsule(owner);
    capsule->AddWidget(button);
    capsule->ShowWidget(0);
    row->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return capsule;
}

GUI::CPushButton* SetButton(QWidget* owner, const char* icon, const char* tooltip)
{
    auto* button = new GUI::CPushButton(owner, true);
    button->setFixedSize(68, 34);
    const QString name = QString::fromLatin1(icon);
    // The disabled picture is found by name: "SP_tdb_save" goes with "SP_tdb_save_disabled".
    button->SetIcons(QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
    button->setToolTip(SePaToolTip("CSePa_TextureDatabaseControls", tooltip));
    return button;
}

// Shows or hides the capsule's button; -1 selects no control. The enabled state is set only while
// the button is shown, so it has to be passed again with each showing.
void ShowInCapsule(GUI::CPushButtonHideCapsule* capsule, bool shown, bool enabled)
{
    capsule->ShowWidget(shown ? 0 : -1);
    if (shown) capsule->Control(0)->setEnabled(enabled);
}
} // namespace

// ---- Database controls ----

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* selector)
    : QWidget(selector), m_pSelector(selector)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    m_pDatabase = new QPushButton(tr("Texturdatenbank"), this);
    m_pDatabase->setFixedSize(152, 34);
    m_pDatabase->setIcon(QIcon::fromTheme(QStringLiteral("SP_tdb")));
    m_pDatabase->setToolTip(SePaToolTip("CSePa_TextureDatabaseControls",
                                        "tooltip Selective Painter Window Texture Database Controls"));
    // The returned capsule is not kept, because this button stays visible and is only enabled or
    // disabled.
    AddCapsule(this, row, m_pDatabase);
    connect(m_pDatabase, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    row->addSpacing(17);

    m_pLoad = SetButton(this, "SP_tdb_load", "tooltip Selective Painter Window Texture Load Database");
    m_pLoadCapsule = AddCapsule(this, row, m_pLoad);
    connect(m_pLoad, &QPushButton::clicked, selector, &CSePa_Selector::OnLoadSet);
    m_pSave = SetButton(this, "SP_tdb_save", "tooltip Selective Painter Window Texture Save Database");
    m_pSaveCapsule = AddCapsule(this, row, m_pSave);
    connect(m_pSave, &QPushButton::clicked, selector, &CSePa_Selector::OnSaveSet);
    m_pReset = SetButton(this, "SP_tdb_default", "tooltip Selective Painter Window Texture Reset Database");
    m_pResetCapsule = AddCapsule(this, row, m_pReset);
    connect(m_pReset, &QPushButton::clicked, selector, &CSePa_Selector::OnResetSet);
    row->addSpacing(17);

    m_pCreate = SetButton(this, "SP_tdb_create", "tooltip Selective Painter Window Texture Create Database");
    m_pCreateCapsule = AddCapsule(this, row, m_pCreate);
    connect(m_pCreate, &QPushButton::clicked, selector, &CSePa_Selector::OnCreateSet);
    connect(m_pCreate, &GUI::CPushButton::SigEnter, selector, &CSePa_Selector::OnEnterCreateSetButton);
    connect(m_pCreate, &GUI::CPushButton::SigLeave, selector, &CSePa_Selector::OnLeaveCreateSetButton);

    // Gives the pointer half a second to come back after leaving the bar before the set buttons
    // disappear.
    m_HideTimer.setSingleShot(true);
    m_HideTimer.setInterval(500);
    connect(&m_HideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    // Comes last, since it uses the database button and all four capsules.
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bSetControlsShown = true;
    UpdateSetControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bSetControlsShown = false;
    UpdateSetControls();
}

// Brings the bar in line with m_bSetControlsShown and with the textures present. The database
// button opens the set buttons, so it is disabled while they are shown. Loading is possible with
// an empty set; saving, resetting and creating need at least one user texture.
void CSePa_TextureDatabaseControls::UpdateSetControls()
{
    const bool any = m_pSelector && m_pSelector->HasAnyTexture();
    m_pDatabase->setEnabled(!m_bSetControlsShown);
    ShowInCapsule(m_pLoadCapsule, m_bSetControlsShown, true);
    ShowInCapsule(m_pSaveCapsule, m_bSetControlsShown, any);
    ShowInCapsule(m_pResetCapsule, m_bSetControlsShown, any);
    ShowInCapsule(m_pCreateCapsule, m_bSetControlsShown, any);
}

// Coming back in time cancels the pending hide, so a short slip off the bar leaves the set buttons
// open.
void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent* event)
{
    if (m_HideTimer.isActive()) m_HideTimer.stop();
    QWidget::enterEvent(event);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent* event)
{
    if (!m_HideTimer.isActive()) m_HideTimer.start();
    QWidget::leaveEvent(event);
}

// The bar opens collapsed each time. The timer is stopped as well, or a hide left over from the
// last showing could close set buttons that were opened just now.
void CSePa_TextureDatabaseControls::showEvent(QShowEvent* event)
{
    m_HideTimer.stop();
    m_bSetControlsShown = false;
    UpdateSetControls();
    QWidget::showEvent(event);
}

// ---- General controls ----

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector* selector) : QWidget(selector)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(152, 34);
    m_pClose->setToolTip(SePaToolTip("CSePa_TextureGeneralControls",
                                     "tooltip Selective Painter Window Texture Close Selector"));
    auto* capsule = new GUI::CPushButtonHideCapsule(this);
    capsule->AddWidget(m_pClose);
    capsule->ShowWidget(0);
    column->addWidget(capsule);
    connect(m_pClose, &QPushButton::clicked, selector, &CSePa_Selector::OnClose);
}

// ---- Selector ----

CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The smallest square that holds all slots: 10 slots, for example, would give 4 by 4, as the
    // root 3.16 is rounded up. UpdateThumbnailOpacity() finds the corners from the column count
    // alone and needs rows and columns to be equal.
    m_iColumns = m_iRows = int(std::ceil(std::sqrt(double(kSlots))));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(m_pGrid);
    grid->setSpacing(5);
    layout->addWidget(m_pGrid, 0, Qt::AlignCenter);
    // The index runs on across the rows, so it equals the position in m_Thumbnails, and the
    // filling stops at kSlots even if cells remain free.
    for (int row = 0, index = 0; row < m_iRows; ++row)
        for (int column = 0; column < m_iColumns && index < kSlots; ++column, ++index)
        {
            auto* thumbnail = new CSePa_TextureThumbnail(kFirstSlot + index, m_pGrid);
            grid->addWidget(thumbnail, row, column);
            m_Thumbnails.push_back(thumbnail);
            // The index is captured by value, so each thumbnail keeps its own number after the
            // loop has moved on.
            connect(thumbnail, &QPushButton::released, this, [this, index] { OnTextureSelect(index); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, this,
                    [this, index] { OnTextureLoad(index); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigSave, this,
                    [this, index] { OnTextureSave(index); });
            connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, this,
                    [this, index] { OnTextureDelete(index); });
        }

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    // The stretches divide the spare width 1:2:1: of 400 spare pixels, 100 go to the left, 200
    // between the two groups and 100 to the right.
    bar->addStretch(1);
    bar->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    bar->addStretch(1);
    bar->addStretch(1);
    bar->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    bar->addStretch(1);
    layout->addLayout(bar);

    // Fires once per start; OnDimTimeot() starts it again for as long as the fade has steps to go.
    m_DimTimer.setSingleShot(true);
    m_DimTimer.setInterval(25);
    connect(&m_DimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

CSePa_Selector::~CSePa_Selector() = default;

// Returns null for an index outside the grid, so callers check IsValidIndex() before they use the
// result.
CSePa_TextureThumbnail* CSePa_Selector::Thumbnail(int index) const
{
    return IsValidIndex(index) ? m_Thumbnails[static_cast<std::size_t>(index)] : nullptr;
}

// Gives all thumbnails the largest square size that fits both directions, with 68 pixels of the
// height left out. With 5 columns and rows and contents of 800 by 668, the cell is min(160, 120) =
// 120 and the thumbnail side 115.
void CSePa_Selector::ArrangeThumbnails()
{
    const QRect contents = contentsRect();
    const int available = contents.height() - 68;
    const int cell = std::min(contents.width() / m_iColumns, available / m_iRows);
    // A cell of 6 is the smallest that leaves a side of 1 pixel after the spacing of 5. Below that
    // the thumbnails keep their former size.
    if (available <= 0 || cell < 6) return;
    for (CSePa_TextureThumbnail* thumbnail : m_Thumbnails)
        thumbnail->SetThumbnailSize(QSize(cell - 5, cell - 5));
}

// Rebuilds every thumbnail from the host's present state and recomputes m_bAnyTexture. Call it
// after each change of the user textures, or the borders, the set buttons and the question in
// OnLoadSet() go by old data.
void CSePa_Selector::Refresh()
{
    const int curve = MP_UI_GetCurveColor(1);
    // The colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
    // 0x3366CC becomes rgb( 51, 102, 204 ).
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((curve >> 16) & 0xff)
                               .arg((curve >> 8) & 0xff)
                               .arg(curve & 0xff);
    m_bAnyTexture = false;
    ISelectivePainterHost& host = SelectivePainterHost();
    for (std::size_t i = 0; i < m_Thumbnails.size(); ++i)
    {
        CSePa_TextureThumbnail* thumbnail = m_Thumbnails[i];
        const int slot = thumbnail->GetSlot();
        thumbnail->SetOpacity(1.0f);
        const bool used = host.userTextureExists(slot);
        m_bAnyTexture = m_bAnyTexture || used;
        // An empty style sheet takes the coloured border away again when a slot has lost its
        // texture.
        GUI::SetStyleSheetIfChanged(thumbnail, used ? border : QString());
        thumbnail->SetTexture(SSePa_ThumbnailContent(slot, slot == m_iSelectedSlot, used));
        thumbnail->setEnabled(true);
    }
    // Follows the loop, when it is known whether there is a texture in the grid.
    m_pDatabaseControls->UpdateSetControls();
}

// Applies the present fade level to the slots without a user texture. Filled slots and the four
// corners stay fully opaque.
void CSePa_Selector::UpdateThumbnailOpacity()
{
    const int n = m_iColumns;
    ISelectivePainterHost& host = SelectivePainterHost();
    for (std::size_t i = 0; i < m_Thumbnails.size(); ++i)
    {
        CSePa_TextureThumbnail* thumbnail = m_Thumbnails[i];
        const int index = int(i);
        if (thumbnail->GetSlot() > kFirstSlot + kSlots - 1) continue;
        // With n = 5 the corners are the indexes 0, 4, 20 and 24.
        const bool corner = index == 0 || index == n - 1 || index == (n - 1) * n || index == n * n - 1;
        const float opacity = corner || host.userTextureExists(thumbnail->GetSlot()) ? 1.0f : m_fDimLevel;
        thumbnail->SetOpacity(opacity);
    }
}

void CSePa_Selector::HideAllOverlays()
{
    for (CSePa_TextureThumbnail* thumbnail : m_Thumbnails)
        thumbnail->SetOverlayShown(false);
}

void CSePa_Selector::OnTextureSelect(int index)
{
    SePaLog(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(index));
    if (IsValidIndex(index)) emit SigTextureSelect(Thumbnail(index)->GetSlot());
    // Sent after the slot, and also for an invalid index, so the selector asks to be closed in
    // either case.
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int index)
{
    SePaLog(QStringLiteral("CSePa_Selector::OnTextureLoad() -> %1").arg(index));
    if (!IsValidIndex(index)) return;
    ISelectivePainterHost& host = SelectivePainterHost();
    const QString path = host.getOpenImageFileName();
    // An empty path means that no file was chosen; the slot stays as it is.
    if (path.isEmpty()) return;
    const int slot = Thumbnail(index)->GetSlot();
    SePaLog(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1 / %2").arg(slot).arg(path));
    // The host returns 0 on success; after a failure the thumbnails are left unchanged.
    if (host.createTextureFromImage(path, slot) == 0) Refresh();
}

void CSePa_Selector::OnTextureSave(int index)
{
    SePaLog(QStringLiteral("CSePa_Selector::OnTextureSave() -> %1").arg(index));
    if (!IsValidIndex(index)) return;
    const int slot = Thumbnail(index)->GetSlot();
    SePaLog(QStringLiteral("CSePa_Selector::OnTextureSave() -> Index: %1").arg(slot));
    SelectivePainterHost().saveTextureImage(QString(), slot);
}

void CSePa_Selector::OnTextureDelete(int index)
{
    SePaLog(QStringLiteral("CSePa_Selector::OnTextureDelete() -> %1").arg(index));
    if (!IsValidIndex(index)) return;
    const int slot = Thumbnail(index)->GetSlot();
    SePaLog(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(slot));
    ISelectivePainterHost& host = SelectivePainterHost();
    if (host.deleteUserTexture(slot) != 0) return;
    // The textures are reloaded before Refresh(), which asks the host about each slot.
    host.reloadUserTextures();
    Refresh();
}

void CSePa_Selector::AfterSetChange()
{
    Refresh();
    HideAllOverlays();
}

void CSePa_Selector::OnLoadSet()
{
    SePaLog(QStringLiteral("CSePa_Selector::OnLoadSet()"));
    // The question comes only when there are textures to lose, and before the file dialog.
    // m_bAnyTexture holds the result of the last Refresh().
    if (m_bAnyTexture && !AskSet(this, QT_TR_NOOP("Texturdatenbank laden"),
                                 QT_TR_NOOP("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?")))
        return;
    ISelectivePainterHost& host = SelectivePainterHost();
    const QString path = host.getOpenTextureDatabaseFileName();
    if (path.isEmpty()) return;
    if (host.loadTextureDatabase(path) == 0) AfterSetChange();
}

void CSePa_Selector::OnSaveSet()
{
    SePaLog(QStringLiteral("CSePa_Selector::OnSaveSet()"));
    ISelectivePainterHost& host = SelectivePainterHost();
    const QString path = host.getSaveTextureDatabaseFileName();
    // Saving leaves the slots as they are, so no refresh follows.
    if (!path.isEmpty()) host.saveTextureDatabase(path);
}

void CSePa_Selector::OnResetSet()
{
    SePaLog(QStringLiteral("CSePa_Selector::OnResetSet()"));
    if (!AskSet(this, QT_TR_NOOP("Texturdatenbank zurücksetzen"),
                QT_TR_NOOP("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?")))
        return;
    ISelectivePainterHost& host = SelectivePainterHost();
    host.deleteAllUserTextures();
    host.reloadUserTextures();
    AfterSetChange();
}

void CSePa_Selector::OnCreateSet()
{
    SePaLog(QStringLiteral("CSePa_Selector::OnCreateSet()"));
    if (!AskSet(this, QT_TR_NOOP("Texturdatenbank erzeugen"),
                QT_TR_NOOP("Soll die Texturdatenbank wirklich erzeugt werden?")))
        return;
    ISelectivePainterHost& host = SelectivePainterHost();
    host.generateMissingTextures();
    host.reloadUserTextures();
    AfterSetChange();
}

// Sets where the fade is heading. A running timer is not restarted: a change of target in mid-fade
// takes effect at the next tick, from the level reached so far.
void CSePa_Selector::StartDim(float target)
{
    m_fDimTarget = target;
    if (!m_DimTimer.isActive()) m_DimTimer.start();
}

void CSePa_Selector::OnEnterCreateSetButton()
{
    SePaLog(QStringLiteral("CSePa_Selector::OnEnterCreateSetButton()"));
    StartDim(0.1f);
}

void CSePa_Selector::OnLeaveCreateSetButton()
{
    SePaLog(QStringLiteral("CSePa_Selector::OnLeaveCreateSetButton()"));
    StartDim(1.0f);
}

// Moves the level by at most 0.2 per tick. From 1.0 to 0.1 it passes 0.8, 0.6, 0.4 and 0.2 and
// arrives at the fifth tick; the sixth finds both equal and does not start the timer again.
void CSePa_Selector::OnDimTimeot()
{
    // The exact comparison of floats works because min and max below set the level to the target
    // itself in the last step.
    if (m_fDimLevel == m_fDimTarget) return;
    if (m_fDimLevel < m_fDimTarget)
        m_fDimLevel = std::min(m_fDimLevel + 0.2f, m_fDimTarget);
    else
        m_fDimLevel = std::max(m_fDimLevel - 0.2f, m_fDimTarget);
    UpdateThumbnailOpacity();
    // Paints at once instead of queueing an update, so the step is drawn before the wait for the
    // next one begins.
    repaint();
    m_DimTimer.start();
}

void CSePa_Selector::OnClose()
{
    SePaLog(QStringLiteral("CSePa_Selector::OnClose()"));
    // Closing without a new choice reports the slot already selected once more; a negative slot
    // means that none is selected, and only the close signal goes out.
    if (m_iSelectedSlot >= 0) emit SigTextureSelect(m_iSelectedSlot);
    emit SigClose();
}

void CSePa_Selector::showEvent(QShowEvent* event)
{
    SePaLog(QStringLiteral("CSePa_Selector::showEvent()"));
    ArrangeThumbnails();
    Refresh();
    // Level and target are reset together, so a fade cut short by hiding neither shows nor
    // continues.
    m_fDimLevel = m_fDimTarget = 1.0f;
    UpdateThumbnailOpacity();
    QWidget::showEvent(event);
}

void CSePa_Selector::resizeEvent(QResizeEvent* event)
{
    SePaLog(QStringLiteral("CSePa_Selector::resizeEvent()"));
    ArrangeThumbnails();
    QWidget::resizeEvent(event);
}

void CSePa_Selector::hideEvent(QHideEvent* event)
{
    SePaLog(QStringLiteral("CSePa_Selector::hideEvent()"));
    // Ends a running fade, whose ticks would otherwise go on repainting a hidden widget.
    m_DimTimer.stop();
    QWidget::hideEvent(event);
}
