/*
 * Shows saved undo points as a scrolling row of thumbnails, each with a caption and buttons to
 * load, annotate or delete it. Seven parallel vectors hold the row, and position i in them stands
 * for the folder temp<i> below the user folder, so an entry and its folder have to move together.
 * addEntry appends to the row and removeUndoPoint deletes a folder, closes the gap by renaming and
 * then drops the entry; if the disk work fails, the row is rebuilt from the folders found.
 * m_iNewestUndoIndex is the highest folder number in use, or -1 for none, and the size and
 * clean-up code relies on it. Loading and the undo level belong to the main window, which the
 * slots reach through GetMainWindow().
 */
#include "mainwindow/hdrtimelinedock.h"

#include "engine/image/display.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrexposurelabel.h"
#include "helper/inifile.h"
#include "helper/ownfiles.h"
#include "mainwindow/hdrmainwindow.h"
#include "platform/diskspace.h"
#include "platform/userfolder.h"
#include "services/programsettings.h"
#include "services/progress.h"
#include "tools/settings/options_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtEndian>

#include <algorithm>
#include <iostream>
#include <new>

namespace
{
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
// Three 16-bit samples per pixel make 6 bytes; the type is 64-bit to match the file sizes it is
// compared with.
constexpr qint64 kThumbBytes = qint64(kThumbWidth) * kThumbHeight * 6;
constexpr double kGiB = 1073741824.0;

// The static lives inside the function, so it is constructed on first use, and one query serves
// every dock instance.
HDRTimelineDockWidget::FreeSpaceQuery& FreeSpaceOverride()
{
    static HDRTimelineDockWidget::FreeSpaceQuery query;
    return query;
}

QString UserFolderSlash()
{
    return Platform::UserFolder() + QLatin1Char('/');
}

// The key is translated at run time. The literals passed in are marked with QT_TR_NOOP in addEntry
// so that the translation tools still find them.
QString ButtonTooltip(const char* key)
{
    return QStringLiteral("<H4><p>") + HDRTimelineDockWidget::tr(key) + QStringLiteral("</p></H4><p></p>");
}

// Answers yes when the main window or its options do not exist yet, so a deletion is confirmed
// unless the setting explicitly turns that off.
bool AskSafetyQueries()
{
    const HDRMainWindow* window = GetMainWindow();
    const HDROptionsWindow* options = window ? window->optionsWindow() : nullptr;
    return options == nullptr || options->options().values().autoSafeBox;
}
} // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sBaseTitle(title)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(188);

    m_pInner = new QWidget(this);
    m_pRowLayout = new QHBoxLayout(m_pInner);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Lets the scroll area resize the inner widget along with the dock; the row scrolls sideways
    // once its entries need more width than there is.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pInner);
    setWidget(m_pScrollArea);

    m_vLabels.reserve(100);
    m_vTexts.reserve(100);
    m_vLoadButtons.reserve(100);
    m_vNoteButtons.reserve(100);
    m_vDeleteButtons.reserve(100);
    m_vFrames.reserve(100);
    m_vTooltips.reserve(100);
    updateInfo();
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

// Returns the path without a trailing slash, for example ".../temp0" for the oldest point; callers
// that need a file inside append the slash themselves.
QString HDRTimelineDockWidget::undoFolder(int i) const
{
    return UserFolderSlash() + QStringLiteral("temp") + QString::number(i);
}

// ---- pure rules ----

QString HDRTimelineDockWidget::ShortTitle(const QString& text)
{
    // A text of 25 characters stays whole; one of 26 becomes 22 characters plus three dots, so the
    // result is at most 25 long.
    return text.size() > 25 ? text.left(22) + QStringLiteral("...") : text;
}

QString HDRTimelineDockWidget::InfoSuffix(int count, double sizeGB, double freeGB)
{
    if (count <= 0) return QString();
    QString suffix =
        QString::asprintf(" - %d ", count) + (count == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
    // The sizes take the interface language's decimal separator and unit ("0,45 Go" in French).
    const QLocale locale = InterfaceLocale();
    const QString unit = tr("GB");
    if (sizeGB > 0.0) suffix += QStringLiteral(" - %1 %2 ").arg(locale.toString(sizeGB, 'f', 2), unit);
    if (freeGB >= 0.0)
        suffix += QStringLiteral("(%1 %2 ").arg(locale.toString(freeGB, 'f', 2), unit) + tr("verfügbar") +
                  QStringLiteral(")");
    return suffix;
}

// Estimates how many of the oldest points have to go, or returns -1 when no limit is hit, a size
// is unknown or just one point exists. lastIndex is zero-based: with lastIndex 12 and maxPoints 10
// there are 13 points, and 12 - 10 + 1 = 3 removals leave 10.
int HDRTimelineDockWidget::PointsToRemove(double sizeGB, double freeGB, int lastIndex, int maxPoints,
                                          double minFreeGB)
{
    const bool lowSpace = freeGB < minFreeGB;
    if (!(sizeGB > 0.0 && freeGB > 0.0 && (lowSpace || lastIndex >= maxPoints) && lastIndex >= 1)) return -1;
    const int overCount = lastIndex < maxPoints ? 0 : lastIndex - maxPoints + 1;
    if (!lowSpace) return overCount;
    // Assumes points of equal size. With 4 GB in 8 points each counts 0.5 GB; if 3.75 GB is free
    // and 5 GB is wanted, 1.25 / 0.5 = 2.5 is cut to 2. The larger of this and the excess over
    // maxPoints wins.
    const double perPoint = sizeGB / double(lastIndex + 1);
    return std::max(overCount, static_cast<int>((minFreeGB - freeGB) / perPoint));
}

// Replaces the platform's disk query for all docks; setting an empty query brings the platform's
// own back.
void HDRTimelineDockWidget::setFreeSpaceQuery(FreeSpaceQuery query)
{
    FreeSpaceOverride() = std::move(query);
}

double HDRTimelineDockWidget::FreeSpaceGB(const QString& path)
{
    if (FreeSpaceOverride()) return FreeSpaceOverride()(path);
    double total = 0.0;
    double free = 0.0;
    // -1 marks an unknown value: InfoSuffix then omits the free space, and PointsToRemove asks for
    // no removal.
    if (!Platform::DiskSpace(path, &total, &free)) return -1.0;
    return free / kGiB;
}

// ---- entries ----

void HDRTimelineDockWidget::addEntry(const std::uint16_t* pixels, int width, int height, int undoIndex,
                                     const QString& text, bool refresh)
{
    // An entry is created even without a usable picture, because every vector must gain one
    // element per call to stay aligned with the others.
    auto* frame = new QGroupBox(this);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frame->setTitle(ShortTitle(text));
    m_pRowLayout->addWidget(frame);
    m_vFrames.push_back(frame);

    auto* label = new HDRExposureLabel(this);
    frameLayout->addWidget(label);
    label->setFixedSize(kThumbWidth, kThumbHeight);
    label->setSelected(false);
    QString tooltip;
    // The allocation does not throw. If it fails, argb stays null and the entry is shown without
    // picture, tooltip or hover signals.
    std::uint32_t* argb = nullptr;
    if (pixels && width > 0 && height > 0)
        argb = new (std::nothrow) std::uint32_t[std::size_t(width) * std::size_t(height)];
    if (argb)
    {
        MP_MT_RGB48ToARGB32(width, height, pixels, argb);
        // QImage only wraps the buffer here and does not copy it, so argb must outlive the
        // conversion to a pixmap; it is freed at the end of this block.
        const QImage image(reinterpret_cast<const uchar*>(argb), width, height, width * 4,
                           QImage::Format_ARGB32);
        label->setPixmap(
            QPixmap::fromImage(image).scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        label->m_iBorderWidth = 2;
        label->m_bClicksLocked = true;
        tooltip = entryTooltip(undoIndex, text);
        connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
        delete[] argb;
    }
    // Runs before the new texts and tooltips are appended, so it refreshes the older entries,
    // whose picture files may have changed.
    updateEntryTooltips();
    m_vLabels.push_back(label);
    m_vTexts.push_back(text);
    m_vTooltips.push_back(tooltip);

    auto* column = new QVBoxLayout();
    frameLayout->addLayout(column);
    // One table row per button. The pointer to the target vector lets a single loop create the
    // three buttons and file each under its own kind.
    struct SButton
    {
        Qt::Alignment alignment;
        const char* icon;
        const char* key;
        void (HDRTimelineDockWidget::*slot)();
        std::vector<QPushButton*>* buttons;
    };
    const SButton buttons[] = {
        {Qt::AlignTop | Qt::AlignHCenter, "TimelineLoad", QT_TR_NOOP("tooltip Timeline-Punkt einladen"),
         &HDRTimelineDockWidget::loadButtonClicked, &m_vLoadButtons},
        {Qt::AlignCenter, "TimelineEdit", QT_TR_NOOP("tooltip Timeline-Notiz editieren"),
         &HDRTimelineDockWidget::noteButtonClicked, &m_vNoteButtons},
        {Qt::AlignBottom | Qt::AlignHCenter, "TimelineDelete", QT_TR_NOOP("tooltip Timeline-Punkt löschen"),
         &HDRTimelineDockWidget::deleteButtonClicked, &m_vDeleteButtons},
    };
    for (const SButton& b : buttons)
    {
        auto* button = new QPushButton(this);
        button->setFixedSize(26, 26);
        button->setCheckable(false);
        button->setIcon(QIcon::fromTheme(QLatin1String(b.icon)));
        button->setToolTip(ButtonTooltip(b.key));
        column->addWidget(button, 0, b.alignment);
        connect(button, &QPushButton::clicked, this, b.slot);
        b.buttons->push_back(button);
    }

    // The new entry becomes the sole selected one.
    for (HDRExposureLabel* other : m_vLabels)
        other->setSelected(other == label);

    m_pInner->adjustSize();
    // The scroll bar's range grows only once the pending layout events have been handled. Without
    // this the next line would scroll to the old maximum and leave the new entry out of view.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    m_iNewestUndoIndex = undoIndex;
    // updateInfo walks the undo folders on disk, so a caller adding many entries passes false and
    // refreshes once at the end.
    if (refresh) updateInfo();
}

// Drops entry i from the row without touching its folder. The index is not checked here. The label
// and buttons became children of the frame through its layout, so they must be deleted first:
// deleting the frame first would destroy them and leave the other pointers dangling.
void HDRTimelineDockWidget::removeEntryWidgets(int i)
{
    delete m_vLabels[i];
    delete m_vLoadButtons[i];
    delete m_vNoteButtons[i];
    delete m_vDeleteButtons[i];
    delete m_vFrames[i];
    // Every parallel vector loses the same position; missing one would attach later buttons or
    // texts to the wrong point.
    m_vLabels.erase(m_vLabels.begin() + i);
    m_vTexts.erase(m_vTexts.begin() + i);
    m_vLoadButtons.erase(m_vLoadButtons.begin() + i);
    m_vNoteButtons.erase(m_vNoteButtons.begin() + i);
    m_vDeleteButtons.erase(m_vDeleteButtons.begin() + i);
    m_vFrames.erase(m_vFrames.begin() + i);
    m_vTooltips.erase(m_vTooltips.begin() + i);
}

// Empties the row, unless m_bKeepEntries spares the widgets for this one call. The flag is
// consumed and the newest index reset in either case.
void HDRTimelineDockWidget::clearEntries()
{
    if (!m_bKeepEntries)
        for (int i = entryCount() - 1; i >= 0; --i)
            removeEntryWidgets(i);
    m_iNewestUndoIndex = -1;
    m_bKeepEntries = false;
    updateInfo();
}

QString HDRTimelineDockWidget::entryTitle(int i) const
{
    return m_vFrames.at(i)->title();
}

bool HDRTimelineDockWidget::isEntrySelected(int i) const
{
    return m_vLabels.at(i)->isSelected();
}

// Adds to the selection and does not clear it, so callers wanting a single selected entry call
// clearSelection first. An index out of range is ignored.
void HDRTimelineDockWidget::selectEntry(int n)
{
    if (n >= 0 && n < entryCount()) m_vLabels[n]->setSelected(true);
}

void HDRTimelineDockWidget::clearSelection()
{
    for (HDRExposureLabel* label : m_vLabels)
        label->setSelected(false);
}

QString HDRTimelineDockWidget::entryTooltip(int undoIndex, const QString& text) const
{
    const QString folder = undoFolder(undoIndex) + QLatin1Char('/');
    // The PNG is preferred; the JPG path is the fallback and is used without a check of its own.
    QString picture = folder + QStringLiteral("undo.png");
    if (!QFileInfo::exists(picture)) picture = folder + QStringLiteral("undo.jpg");
    // Notes come from the user and from project files: they are text, never markup.
    return QStringLiteral("<H3>") + text.toHtmlEscaped() + QStringLiteral("<br/></H3><img src = '") +
           picture.toHtmlEscaped() + QStringLiteral("'>");
}

// An empty tooltip marks an entry without a picture and stays empty. The others are rebuilt from
// their position, since after a removal the entry that was at 1 may now belong to temp0.
void HDRTimelineDockWidget::updateEntryTooltips()
{
    for (int i = 0; i < static_cast<int>(m_vTooltips.size()); ++i)
        if (!m_vTooltips[i].isEmpty()) m_vTooltips[i] = entryTooltip(i, m_vTexts[i]);
}

void HDRTimelineDockWidget::setDefaultSize(bool shrink)
{
    if (isFloating() && shrink) adjustSize();
}

// ---- title and disk use ----

void HDRTimelineDockWidget::updateInfo()
{
    const int count = entryCount();
    QString title = m_sBaseTitle;
    // With no entries the disk is not scanned and the plain base title is shown.
    if (count > 0) title += InfoSuffix(count, undoFolderSize(), FreeSpaceGB(Platform::UserFolder()));
    setWindowTitle(title);
}

// Adds up the files in temp0 to temp<newest>, hidden and nested ones included. A missing folder
// adds nothing, and with a newest index of -1 the result is 0.
double HDRTimelineDockWidget::undoFolderSize() const
{
    double bytes = 0.0;
    for (int i = 0; i <= m_iNewestUndoIndex; ++i)
    {
        QDirIterator it(undoFolder(i), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            it.next();
            bytes += double(it.fileInfo().size());
        }
    }
    return bytes / kGiB;
}

int HDRTimelineDockWidget::countUndoPointsToRemove(int maxPoints, double minFreeGB) const
{
    return PointsToRemove(undoFolderSize(), FreeSpaceGB(Platform::UserFolder()), m_iNewestUndoIndex,
                          maxPoints, minFreeGB);
}

// Removes points from the oldest end until the limits hold. expectedCount merely enables the run
// and scales the progress display; the decision to go on comes from sizes measured afresh in each
// round.
void HDRTimelineDockWidget::removeOldestUndoPoints(int maxPoints, double minFreeGB, int expectedCount)
{
    if (expectedCount <= 0) return;
    int removed = 0;
    for (;;)
    {
        const double size = undoFolderSize();
        const double free = FreeSpaceGB(Platform::UserFolder());
        const int last = m_iNewestUndoIndex;
        // Mirrors the test in PointsToRemove; last < 1 keeps the final remaining point whatever
        // the limits say.
        if (size <= 0.0 || free <= 0.0 || !(free < minFreeGB || last >= maxPoints) || last < 1) break;
        const int before = last;
        // Index 0 is right every time, because each removal moves the following points down by
        // one.
        removeUndoPoint(0);
        // A removal that could not lower the count would repeat for ever.
        if (m_iNewestUndoIndex >= before) break;
        ++removed;
        SetProgressFraction(17, float(removed) / float(expectedCount));
    }
    SetProgressFraction(17, 1.0f);
}

// Deletes folder n and renumbers the later ones. With temp0 to temp3 and n = 1, temp1 goes, temp2
// becomes temp1, temp3 becomes temp2 and the newest index drops to 2.
void HDRTimelineDockWidget::removeUndoPoint(int n)
{
    if (n < 0 || n > m_iNewestUndoIndex) return;
    HDRMainWindow* window = GetMainWindow();
    HDRMainWindow::removeDir(undoFolder(n));
    bool renamed = !QFileInfo::exists(undoFolder(n));
    // The order must ascend: a rename fails if the target exists, and each step frees the name
    // that the next one needs. The first failure ends the loop.
    for (int k = n; renamed && k < m_iNewestUndoIndex; ++k)
        renamed = QDir().rename(undoFolder(k + 1), undoFolder(k));

    // A folder that could not be removed or renamed means the row's numbering can no longer be
    // relied on, so the entries are read again from what is on disk.
    if (!renamed)
    {
        rebuildEntriesFromFolders();
        if (window) window->syncTimelineAction();
        return;
    }
    if (n < entryCount()) removeEntryWidgets(n);
    if (window) window->setUndoLevel(window->undoLevel() - 1);
    --m_iNewestUndoIndex;
    updateInfo();
    if (window) window->syncTimelineAction();
    // Comes after the renames and the removal of the entry, because the tooltips are built from
    // the new positions and look for the picture files there.
    updateEntryTooltips();
}

void HDRTimelineDockWidget::rebuildEntriesFromFolders()
{
    for (int i = entryCount() - 1; i >= 0; --i)
        removeEntryWidgets(i);
    m_iNewestUndoIndex = -1;
    std::vector<std::uint16_t> thumbnail;
    QString text;
    int last = -1;
    // Counts up to the first missing number. If temp1 is absent, temp2 and later folders are not
    // listed, which keeps position and folder number equal.
    while (QFileInfo(undoFolder(last + 1)).isDir())
        ++last;
    for (int i = 0; i <= last; ++i)
    {
        ReadPoint(undoFolder(i) + QLatin1Char('/'), thumbnail, text);
        addEntry(thumbnail.data(), kThumbWidth, kThumbHeight, i, text, false);
    }
    // last is -1 when no folder was found, and the main window's level follows it.
    if (HDRMainWindow* window = GetMainWindow()) window->setUndoLevel(last);
    updateInfo();
}

void HDRTimelineDockWidget::ReadPoint(const QString& folder, std::vector<std::uint16_t>& thumbnail,
                                      QString& text)
{
    // Both outputs are reset first, as the caller reuses them; otherwise a point with unreadable
    // files would show the previous point's picture or note.
    thumbnail.assign(std::size_t(kThumbBytes / 2), std::uint16_t(0));
    text.clear();
    // The folder may be a project's from elsewhere: only its own files are read, never a link.
    const QString dataFile = folder + QStringLiteral("undo.dat");
    QFile data(dataFile);
    // The thumbnail is the file's first 115,200 bytes; a shorter file holds none, and its entry
    // stays black rather than showing part of a picture.
    if (IsOwnFile(dataFile) && data.size() >= kThumbBytes && data.open(QIODevice::ReadOnly))
    {
        // A short read may have filled part of the buffer, so the else branch blackens it again.
        if (data.read(reinterpret_cast<char*>(thumbnail.data()), kThumbBytes) == kThumbBytes)
        {
            // The samples are stored little-endian; this converts them to the host's byte order
            // and changes nothing on a little-endian machine.
            for (std::uint16_t& sample : thumbnail)
                sample = qFromLittleEndian(sample);
        }
        else
            std::fill(thumbnail.begin(), thumbnail.end(), std::uint16_t(0));
    }
    const QString captionFile = folder + QStringLiteral("datetime.ini");
    // Without a caption file the text stays empty and the entry is still listed.
    if (!IsOwnFile(captionFile)) return;
    text = ReadIniFromDisk(captionFile)->value(QStringLiteral("datetime")).toString();
}

// ---- slots ----

void HDRTimelineDockWidget::labelEntered()
{
    // One slot serves every label, so the sender's position in the vector tells which point is
    // meant; the button slots work the same way.
    const auto it = std::find(m_vLabels.begin(), m_vLabels.end(), sender());
    if (it == m_vLabels.end()) return;
    const int i = static_cast<int>(it - m_vLabels.begin());
    int pw = 0;
    int ph = 0;
    HDRMainWindow::undoPreviewSize(pw, ph);
    const QWidget* window = GetMainWindow() ? static_cast<QWidget*>(GetMainWindow()) : this->window();
    const QRect g = window->geometry();
    const QPoint centre(g.x() + g.width() / 2, g.y() + g.height() / 2);
    // Shifts the tooltip up and left by half of its estimated size, the preview plus 20 by 30
    // pixels of margin, so that it appears centred over the window.
    QToolTip::showText(QPoint(centre.x() - (pw + 20) / 2, centre.y() - (ph + 30) / 2), m_vTooltips[i], *it);
}

void HDRTimelineDockWidget::labelLeft() {}

void HDRTimelineDockWidget::loadButtonClicked()
{
    // The position is looked up before saveUndo, which can change the row.
    const auto it = std::find(m_vLoadButtons.begin(), m_vLoadButtons.end(), sender());
    const int n = it == m_vLoadButtons.end() ? -1 : static_cast<int>(it - m_vLoadButtons.begin());
    HDRMainWindow* window = GetMainWindow();
    if (!window) return;
    // The state being left is kept as a point of its own when it has changed enough.
    if (window->changeCount() > 3) window->saveUndo();
    if (n < 0) return;
    keepEntriesOnce();
    window->loadUndo(n);
    clearSelection();
    selectEntry(n);
}

void HDRTimelineDockWidget::noteButtonClicked()
{
    const auto it = std::find(m_vNoteButtons.begin(), m_vNoteButtons.end(), sender());
    if (it == m_vNoteButtons.end()) return;
    const int n = static_cast<int>(it - m_vNoteButtons.begin());
    if (!m_vFrames[n]) return;
    // The dialog starts with the full note from m_vTexts, since the frame title may be a shortened
    // form of it.
    HDRInputDialog dialog(this, tr("Notiz eintragen"), tr("Geben Sie eine Notiz ein:"), m_vTexts[n], tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QString note = dialog.textValue();
    CIniFile file(undoFolder(n) + QStringLiteral("/datetime.ini"));
    file->setValue(QStringLiteral("datetime"), note);
    if (!file.Commit())
        std::cout << "HDRTimelineDockWidget::noteButtonClicked -> datetime.ini not written" << std::endl;
    // The frame gets the shortened note, while m_vTexts keeps the whole text for the tooltip and
    // the next edit.
    m_vFrames[n]->setTitle(ShortTitle(note));
    m_vTexts[n] = note;
    updateEntryTooltips();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const auto it = std::find(m_vDeleteButtons.begin(), m_vDeleteButtons.end(), sender());
    if (it == m_vDeleteButtons.end()) return;
    const int n = static_cast<int>(it - m_vDeleteButtons.begin());
    if (AskSafetyQueries())
    {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        // Anything but an explicit yes leaves the point untouched.
        if (!box.isYes()) return;
    }
    removeUndoPoint(n);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, so directly connected receivers run before the
    // dock has processed the close.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
