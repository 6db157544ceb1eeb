#pragma once

#include <QDockWidget>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class HDRExposureLabel;
class QCloseEvent;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

// The undo points of the per-user folder ("temp0", "temp1", ...) as a row of entries, the oldest on
// the left: a thumbnail with a large hover preview, the point's text, and buttons to load the point,
// edit its note and delete it. Entry i is always undo point i. The title reports the count, the disk
// use and the free space; the dock also decides how many of the oldest points the limits remove.
class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRTimelineDockWidget() override;

    // Appends the entry of undo point undoIndex (RGB48 thumbnail of width × height) and makes it the
    // newest; refresh updates the title.
    void addEntry(const std::uint16_t* pixels, int width, int height, int undoIndex, const QString& text,
                  bool refresh);
    // Removes every entry unless keepEntriesOnce was called since the last clear.
    void clearEntries();
    void keepEntriesOnce() { m_bKeepEntries = true; }
    int entryCount() const { return static_cast<int>(m_vFrames.size()); }
    int newestUndoIndex() const { return m_iNewestUndoIndex; }
    void setNewestUndoIndex(int index) { m_iNewestUndoIndex = index; }
    void updateInfo();

    // Bytes of the undo folders 0 .. newest index, in GiB.
    double undoFolderSize() const;
    // How many of the oldest points the limits remove; -1 for none.
    int countUndoPointsToRemove(int maxPoints, double minFreeGB) const;
    void removeOldestUndoPoints(int maxPoints, double minFreeGB, int expectedCount);
    // Deletes point n, moves the later folders down by one and removes its entry.
    void removeUndoPoint(int n);

    void selectEntry(int n);
    void clearSelection();
    QString entryTooltip(int undoIndex, const QString& text) const;
    void updateEntryTooltips();
    void setDefaultSize(bool shrink);

    // What the entries show, for the window and its tests.
    QString entryText(int i) const { return m_vTexts.at(i); }
    QString entryTitle(int i) const;
    QString entryTooltipAt(int i) const { return m_vTooltips.at(i); }
    bool isEntrySelected(int i) const;
    QPushButton* loadButton(int i) const { return m_vLoadButtons.at(i); }
    QPushButton* noteButton(int i) const { return m_vNoteButtons.at(i); }
    QPushButton* deleteButton(int i) const { return m_vDeleteButtons.at(i); }
    HDRExposureLabel* thumbnail(int i) const { return m_vLabels.at(i); }

    // A frame title: texts longer than 25 characters show their first 22 and "...".
    static QString ShortTitle(const QString& text);
    // The title's counts after the base title; sizeGB ≤ 0 and freeGB < 0 leave their part out.
    static QString InfoSuffix(int count, double sizeGB, double freeGB);
    // The rule of countUndoPointsToRemove on given figures (lastIndex: the newest undo index).
    static int PointsToRemove(double sizeGB, double freeGB, int lastIndex, int maxPoints, double minFreeGB);

    // The thumbnail (160 × 120 RGB48, black unless "undo.dat" holds exactly that many bytes) and the
    // text of the undo point in folder (ending in a slash).
    static void ReadPoint(const QString& folder, std::vector<std::uint16_t>& thumbnail, QString& text);

    // Free space in GiB of the drive holding a path, -1 when it cannot be queried. Tests replace it;
    // an empty function restores the query of the platform.
    using FreeSpaceQuery = std::function<double(const QString& path)>;
    static void setFreeSpaceQuery(FreeSpaceQuery query);
    static double FreeSpaceGB(const QString& path);

signals:
    void SigClosed();

public slots:
    void labelEntered();
    void labelLeft();
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void removeEntryWidgets(int i);
    // After a failed rename the folders no longer match the entries: the entries are rebuilt from
    // the folders up to the first gap.
    void rebuildEntriesFromFolders();
    QString undoFolder(int i) const;

    QString m_sBaseTitle;
    int m_iNewestUndoIndex = -1;
    bool m_bKeepEntries = false;
    QWidget* m_pInner = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QHBoxLayout* m_pRowLayout = nullptr;
    std::vector<HDRExposureLabel*> m_vLabels;
    std::vector<QString> m_vTexts;
    std::vector<QPushButton*> m_vLoadButtons;
    std::vector<QPushButton*> m_vNoteButtons;
    std::vector<QPushButton*> m_vDeleteButtons;
    std::vector<QGroupBox*> m_vFrames;
    std::vector<QString> m_vTooltips;
};
