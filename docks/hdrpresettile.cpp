/*
 * Runs one look tile, made of a preview picture, small buttons and the look object they act on.
 * setPresetFile loads a look and resets the buttons, and computePreview renders the current image
 * through that look into the label. Clicks change the look or the favourites file directly;
 * copying, deleting and moving are only announced by signals that carry the tile. Favourites are
 * kept in a text file with one path per line, which is read again for each query. Rendering uses a
 * buffer outside the tile, so preparing, processing and fetching the result have to follow one
 * another.
 */
#include "docks/hdrpresetsdock.h"

#include "document/exposureseries.h"
#include "gui/guiservices.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrexposurelabel.h"
#include "looks/lookhost.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "platform/userfolder.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QTextStream>

namespace
{
QString Tooltip(const QString& text)
{
    // The text is inserted unescaped, so a character such as < in it would be read as markup.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

void CountUsage(const char* counter)
{
    // Without statistics in the host the event is simply not counted.
    if (LookHost().hasStatistics()) LookHost().recordStatistic(counter, 1);
}

const char* const kDialogStyle = "QPushButton{min-width:80px; min-height: 25px}";

// The lines of favourites.ini without their line ends; none when it cannot be read. A line written
// on Windows ends in a carriage return, which is not part of the path.
QStringList ReadFavourites()
{
    QStringList lines;
    QFile file(HDRPresetGroupBox::favouritesFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
    QTextStream in(&file);
    while (!in.atEnd())
    {
        QString line = in.readLine();
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Blank and repeated lines are kept, because setFavourite writes this list back as the
        // whole file.
        lines << line;
    }
    return lines;
}
} // namespace

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool editable)
    : QGroupBox(parent), m_bEditable(editable)
{
    // The look belongs to the tile and is deleted in the destructor; the widgets are children of
    // the box and go with it.
    m_pLook = new CPostProcessing;
    auto* layout = new QHBoxLayout(this);
    // Ties the box to the size its layout asks for, so it cannot be stretched or squeezed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLabel = new HDRExposureLabel(this);
    m_pLabel->setFixedSize(234, 170);
    // A click on the tile of the current look keeps it selected.
    m_pLabel->m_bKeepSelectedOnClick = true;
    m_pLabel->m_iBorderWidth = 3;
    layout->addWidget(m_pLabel);
    // labelClicked is overloaded: the slot takes no argument, the signal takes the tile.
    // qOverload<> picks the slot, which then emits the signal.
    connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    // QT_TR_NOOP only marks the text for translation; createButton translates it when the button
    // is made.
    m_pFavouriteButton = createButton(QStringLiteral("PresetFavouriteUnselected"), QT_TR_NOOP("Favourit"),
                                      &HDRPresetGroupBox::favouriteClicked);
    // Checkable, because the checked state is what records whether the look is a favourite.
    m_pFavouriteButton->setCheckable(true);
    m_pCopyButton = createButton(QStringLiteral("PresetCopy"), QT_TR_NOOP("Duplizieren"),
                                 &HDRPresetGroupBox::copyClicked);
    m_pResetButton = createButton(QStringLiteral("PresetToDefault"), QT_TR_NOOP("Zurücksetzen"),
                                  &HDRPresetGroupBox::reloadButtonClicked);
    // Save, rename, delete and tag buttons exist only in an editable tile, so other methods must
    // test these pointers before using them.
    if (editable)
    {
        m_pSaveButton = createButton(QStringLiteral("PresetSave"), QT_TR_NOOP("Einstellungen speichern"),
                                     &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = createButton(QStringLiteral("PresetEdit"), QT_TR_NOOP("Umbenennen"),
                                       &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = createButton(QStringLiteral("PresetDelete"), QT_TR_NOOP("Löschen"),
                                       &HDRPresetGroupBox::deleteClicked);
        m_pTagButton = createButton(QStringLiteral("PresetSearchTag"), QT_TR_NOOP("Suchfilter setzen"),
                                    &HDRPresetGroupBox::tagClicked);
    }
    hideButtons();
    m_pResetButton->hide();
    m_pCopyButton->hide();
    setStyleSheet(QStringLiteral("QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }QGroupBox::title { "
                                 "subcontrol-origin: margin; left: 6px; }"));
}

HDRPresetGroupBox::~HDRPresetGroupBox()
{
    delete m_pLook;
}

// Builds a small icon button as a child of the box and connects its click to the given member
// function. The button is not added to the layout here.
QPushButton* HDRPresetGroupBox::createButton(const QString& icon, const char* tooltip,
                                             void (HDRPresetGroupBox::*slot)())
{
    auto* button = new QPushButton(this);
    button->setMaximumSize(18, 18);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(Tooltip(tr(tooltip)));
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

// Binds the tile to another look file. The path must be set before LoadPreset, and the title is
// read after it because category and name belong to the loaded look. A failed load is only
// remembered in m_bLoadFailed; the tile is still filled in.
void HDRPresetGroupBox::setPresetFile(const QString& path)
{
    // The test covers the whole path, not just the file name, and is case-sensitive.
    m_bUserPreset = path.contains(QLatin1String("_vu_"));
    m_pFavouriteButton->hide();
    if (m_pTagButton) m_pTagButton->hide();
    if (m_pRenameButton) m_pRenameButton->hide();
    // A look just read from its file has no changes to save or to reset.
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
    {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->hide();
    }
    if (m_pDeleteButton) m_pDeleteButton->hide();
    m_pLook->SetFilePath(path);
    m_bLoadFailed = !m_pLook->LoadPreset();
    // setChecked does not emit clicked, so favouriteClicked does not run and the file is not
    // rewritten. The icon follows the checked state and is therefore updated afterwards.
    m_pFavouriteButton->setChecked(isFavourite(path));
    updateFavouriteIcon();
    setTitle(m_pLook->GetCategoryAndName());
}

void HDRPresetGroupBox::setSelected(bool selected)
{
    m_pLabel->setSelected(selected);
}

bool HDRPresetGroupBox::isSelected() const
{
    return m_pLabel->isSelected();
}

void HDRPresetGroupBox::setResetEnabled(bool enabled)
{
    m_pResetButton->setEnabled(enabled);
}

void HDRPresetGroupBox::hideButtons()
{
    // Buttons that this tile does not have are null and are skipped.
    for (QPushButton* button : {m_pFavouriteButton, m_pMoveUpButton, m_pMoveDownButton, m_pRenameButton,
                                m_pTagButton, m_pResetButton, m_pCopyButton, m_pDeleteButton, m_pSaveButton})
        if (button) button->hide();
    m_pLabel->setHighlighted(false);
}

void HDRPresetGroupBox::updateFavouriteIcon()
{
    m_pFavouriteButton->setIcon(QIcon::fromTheme(m_pFavouriteButton->isChecked()
                                                     ? QStringLiteral("PresetFavourite")
                                                     : QStringLiteral("PresetFavouriteUnselected")));
}

QString HDRPresetGroupBox::favouritesFilePath()
{
    return Platform::UserFolder() + QStringLiteral("/favourites.ini");
}

bool HDRPresetGroupBox::isFavourite(const QString& path)
{
    // Case is ignored, so a stored "Looks/A" also matches "looks/a".
    for (const QString& line : ReadFavourites())
        if (line.compare(path, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void HDRPresetGroupBox::setFavourite(bool add, const QString& path)
{
    // The file is changed by reading all lines, editing the list and writing it out again, which
    // keeps the order of the other entries.
    QStringList lines = ReadFavourites();
    if (add)
    {
        bool present = false;
        for (const QString& line : lines)
            present = present || line.compare(path, Qt::CaseInsensitive) == 0;
        // A path already listed, even in different case, is not added a second time.
        if (!present) lines << path;
    }
    else
    {
        lines.removeAll(path);
    }
    QFile file(favouritesFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << '\n';
}

// Renders the tile's picture from the current exposure series. The steps depend on each other: the
// look gets its source, the buffer is filled with the preview image for the label's size, Process
// works on it and updatePreview fetches the result.
void HDRPresetGroupBox::computePreview()
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    // Without a loaded image there is nothing to render from.
    if (!series || !series->m_pPreviewImage || series->m_iPreviewWidth <= 0 || series->m_iPreviewHeight <= 0)
        return;
    m_pLook->SetSourceExposure(series);
    if (!PrepareProcessingBuffer(series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight,
                                 m_pLabel->width(), m_pLabel->height(), true))
    {
        // No picture of this image: nor a note that one is coming.
        if (m_pLabel->pixmap().isNull()) clearPreview();
        // A picture shown earlier stays. If the label holds only the text from showBusy, that text
        // has been removed, so the tile does not go on promising a result.
        return;
    }
    // Process is given the size of the series itself, not that of the smaller preview image.
    m_pLook->Process(series->m_iWidth, series->m_iHeight, true);
    updatePreview();
}

void HDRPresetGroupBox::updatePreview()
{
    const QPixmap pixmap = GetProcessingResultPixmap(false, true);
    // A null result leaves the label as it is.
    if (!pixmap.isNull()) m_pLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::clearPreview()
{
    m_pLabel->setPixmap(QPixmap());
}

void HDRPresetGroupBox::showBusy()
{
    m_pLabel->setAlignment(Qt::AlignCenter);
    // Setting a text replaces the picture in the label, which is how computePreview can later tell
    // that only the note is showing.
    m_pLabel->setText(tr("Vorschau wird berechnet …"));
}

// The text is both input and output: it fills the field at the start and receives the entry on
// confirmation. After a cancel it is unchanged and the result is false. An empty entry is passed
// on as it is.
bool HDRPresetGroupBox::askText(const QString& title, const QString& label, QString& text)
{
    HDRInputDialog dialog(this, title, label, text, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QString::fromLatin1(kDialogStyle));
    dialog.exec();
    // A dialog result of 1 is QDialog's value for accepted.
    if (dialog.result() != 1) return false;
    text = dialog.textValue();
    return true;
}

bool HDRPresetGroupBox::askYes(const QString& title, const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QString::fromLatin1(kDialogStyle));
    box.exec();
    return box.isYes();
}

void HDRPresetGroupBox::savePreset()
{
    m_pLook->SavePreset(false);
}

void HDRPresetGroupBox::labelClicked()
{
    emit labelClicked(this);
}

void HDRPresetGroupBox::favouriteClicked()
{
    // A checkable button has already changed state when clicked arrives, so isChecked is the new
    // wish: true adds the path, false removes it.
    setFavourite(m_pFavouriteButton->isChecked(), m_pLook->GetFilePath());
    updateFavouriteIcon();
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::copyClicked()
{
    // The suggested name for a look "Abend" is "Abend (Kopie)" in the untranslated text.
    QString name = m_pLook->GetDisplayName() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")");
    if (!askText(tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"), name)) return;
    // Counted only after the dialog was confirmed.
    CountUsage("m_iPresetCreated");
    emit copyPresetClicked(this, name);
}

void HDRPresetGroupBox::reloadButtonClicked()
{
    reloadClicked(true, true);
}

// Goes back to the values stored in the file. The question appears only if the caller wants it and
// safety queries are switched on; refusing it leaves everything as it was.
void HDRPresetGroupBox::reloadClicked(bool recalculate, bool ask)
{
    if (ask && GUI::Options().SafetyQueriesEnabled() &&
        !askYes(tr("Voreinstellung zurücksetzen"),
                tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                    .arg(m_pLook->GetDisplayName())))
        return;
    m_bLoadFailed = !m_pLook->LoadPreset();
    m_pLook->m_bForceRecalc = recalculate;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) m_pSaveButton->setEnabled(false);
    // Sent after loading, so that receivers already see the restored values and the recalculation
    // flag.
    emit labelClicked(this);
    setSelected(true);
}

void HDRPresetGroupBox::saveClicked()
{
    // Unlike a bare savePreset, this also disables reset and save, since the look now equals its
    // file. Renaming and tagging use it for the same reason.
    savePreset();
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::renameClicked()
{
    QString name = m_pLook->GetDisplayName();
    if (!askText(tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"), name)) return;
    CountUsage("m_iPresetRenamed");
    // The name must be set before saving so that it reaches the file, and the title is rebuilt
    // from the look afterwards.
    m_pLook->SetDisplayName(name);
    saveClicked();
    setTitle(m_pLook->GetCategoryAndName());
}

void HDRPresetGroupBox::tagClicked()
{
    QString tag = m_pLook->GetSearchTagText();
    if (!askText(tr("Suchfilter setzen"), tr("Vergeben Sie einen Suchfilter für diese Voreinstellung."), tag))
        return;
    m_pLook->SetSearchTag(tag);
    saveClicked();
    // The dock's filter list is refilled after the new tag has been set; without a dock there is
    // nothing to refill.
    if (HDRPresetsDockWidget* dock = GetPresetsDockWidget()) dock->fillFilterTagComboBoxFromPresets();
}

void HDRPresetGroupBox::deleteClicked()
{
    if (GUI::Options().SafetyQueriesEnabled() &&
        !askYes(
            tr("Voreinstellung löschen"),
            tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_pLook->GetDisplayName())))
        return;
    // The favourite entry is removed while the look can still supply its path; the signal that
    // asks for the deletion comes last.
    setFavourite(false, m_pLook->GetFilePath());
    CountUsage("m_iPresetDeleted");
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::moveUpClicked()
{
    // Both directions count under the same name.
    CountUsage("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    CountUsage("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
