#pragma once

#include "docks/hdrdockwidget.h"
#include "services/iproject.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <memory>

class CPostProcessing;
class HDRExposureLabel;
class QGridLayout;
class PresetTileList;
class QScrollArea;
class QTimer;

namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// A push button that carries a category key and its display text.
class _QPushButton : public QPushButton
{
    Q_OBJECT

public:
    _QPushButton(QWidget* parent, const QString& text, const QString& key);

    QString m_sKey;
    QString m_sText;
};

// One preset tile: a look loaded from one preset file, shown as a picture of the look on the current
// image. The tile owns its look. Its buttons stay hidden; their enabled and checked states carry the
// favourite and modified state and their slots are the preset operations.
class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    HDRPresetGroupBox(QWidget* parent, bool editable);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file: loads the look, sets the flags, favourite state and title.
    void setPresetFile(const QString& path);
    void setSelected(bool selected);
    void setResetEnabled(bool enabled);
    void hideButtons();
    void updateFavouriteIcon();

    // favourites.ini of the per-user folder: one preset path per line.
    static QString favouritesFilePath();
    static bool isFavourite(const QString& path);
    static void setFavourite(bool add, const QString& path);

    // Renders the look on the current series' preview image into the picture; nothing without one.
    void computePreview();
    // Shows the thumbnail work buffer in the picture, when there is one.
    void updatePreview();
    void clearPreview();
    // In place of the picture of the image before: a note that the picture is being made.
    void showBusy();

    CPostProcessing* postProcessing() const { return m_pLook; }
    HDRExposureLabel* pictureLabel() const { return m_pLabel; }
    bool isSelected() const;
    QPushButton* favouriteButton() const { return m_pFavouriteButton; }
    QPushButton* copyButton() const { return m_pCopyButton; }
    QPushButton* resetButton() const { return m_pResetButton; }
    // The next four are null on a tile that is not editable.
    QPushButton* saveButton() const { return m_pSaveButton; }
    QPushButton* renameButton() const { return m_pRenameButton; }
    QPushButton* deleteButton() const { return m_pDeleteButton; }
    QPushButton* tagButton() const { return m_pTagButton; }

    bool m_bUserPreset = false;
    bool m_bCurrentLook = false;
    bool m_bPreviewCalculated = false;
    bool m_bVisible = true;
    bool m_bEditable = false;
    bool m_bLoadFailed = false;

signals:
    void labelClicked(HDRPresetGroupBox* tile);
    void copyPresetClicked(HDRPresetGroupBox* tile, QString name);
    void favouritePresetClicked(HDRPresetGroupBox* tile);
    void deletePresetClicked(HDRPresetGroupBox* tile);
    void movePresetUpClicked(HDRPresetGroupBox* tile);
    void movePresetDownClicked(HDRPresetGroupBox* tile);

public slots:
    void labelClicked();
    void tagClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool recalculate, bool ask);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    QPushButton* createButton(const QString& icon, const char* tooltip, void (HDRPresetGroupBox::*slot)());
    // Runs a text dialog; false when it was cancelled.
    bool askText(const QString& title, const QString& label, QString& text);
    bool askYes(const QString& title, const QString& text);
    void savePreset();

    HDRExposureLabel* m_pLabel = nullptr;
    QPushButton* m_pFavouriteButton = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pTagButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMoveUpButton = nullptr;
    QPushButton* m_pMoveDownButton = nullptr;
    CPostProcessing* m_pLook = nullptr;
};

// The dock in which the user picks a look: one tile per factory, add-on and user preset, filtered by
// category, favourites, search text and search tag. A timer renders the tile pictures one or two at
// a time; the tile of the current look is rendered first.
class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    // Indices of the category filter buttons.
    enum EFilter
    {
        eFILTER_ALL = 0,
        eFILTER_USER = 1,
        eFILTER_FAVOURITES = 8,
    };

    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    HDRPresetGroupBox* createPresetGroupBox(const QString& path, bool editable);
    // 0 new, 1 no time stamp, 2 no name, 3 no category, 4 incompatible version, 5 already present,
    // 6 add-on preset.
    static int checkPresetFile(const QString& path);
    void fillFilterTagComboBoxFromPresets();
    QString getCheckedFilterText() const;
    HDRPresetGroupBox* getSelectedPresetGroupBox() const;
    HDRPresetGroupBox* getPresetGroupBox(int i) const { return m_vTiles[i]; }
    const QVector<HDRPresetGroupBox*>& presetGroupBoxes() const { return m_vTiles; }
    void reloadAllPresets();
    void clearSearch();
    void setGreyScaleAll(float colour, float saturation);
    void setFilmTypeAll(int type);
    void setStructureDetectionAll(int type, float v0, float v1, float v2, float v3, float v4, bool show,
                                  std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3);

    void refreshPreviews(bool incremental);
    void stopPreviews();
    void clearPreviews();
    // A new image: every tile shows that its picture is being made until the ticks have made it.
    void showPreviewsBusy();
    QTimer* previewTimer() const { return m_pPreviewTimer.get(); }

    void enableFilterButtons();
    void updateFilterButtonTexts();
    void layoutPresetGroupBoxes();
    void activateFirstVisiblePreset();
    void ensureSelectedPresetVisible();

    _QPushButton* filterButton(int i) const { return m_vFilterButtons[i]; }
    int filterButtonCount() const { return static_cast<int>(m_vFilterButtons.size()); }
    GUI::CComboBox* searchTagBox() const { return m_pSearchTagBox; }
    GUI::CLineEdit* searchLine() const { return m_pSearchLine; }
    const QStringList& tagList() const { return m_lTags; }
    PresetTileList* tileArea() const { return m_pTileArea; }
    QPushButton* browserButton() const { return m_pBrowserButton; }
    QPushButton* galleryButton() const { return m_pGalleryButton; }
    QPushButton* importButton() const { return m_pImportButton; }
    QPushButton* exportButton() const { return m_pExportButton; }
    QPushButton* combineButton() const { return m_pCombineButton; }

    void helpText(QString& text) override;

    // The user folder and the factory folder the dock reads presets from.
    static QString userPresetFolder();
    static QString factoryPresetFolder();
    // The names of the factory presets in the factory folder, sorted; without one the dock cannot
    // start and ends the program.
    static QStringList factoryPresetFiles();

signals:
    void updatePostProcessing(CPostProcessing* look, HDRPresetGroupBox* tile);
    void updatePostProcessing(CPostProcessing* look, HDRPresetGroupBox* tile, bool thumbnail);
    void combineClicked();

public slots:
    void labelClicked(HDRPresetGroupBox* tile);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void copyPresetClicked(HDRPresetGroupBox* tile, QString name);
    void favouritePresetClicked(HDRPresetGroupBox* tile);
    void deletePresetClicked(HDRPresetGroupBox* tile);
    void movePresetUpClicked(HDRPresetGroupBox* tile);
    void movePresetDownClicked(HDRPresetGroupBox* tile);
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(const QString& path);
    void combineButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void createOnePreview();
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();

public:
    // Imports the preset files as new user presets and reports the outcome in one message.
    void importPresetFiles(const QStringList& files);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createHeaderWidget();
    _QPushButton* createFilterButton(QWidget* parent, const QString& text, const QString& key, int height);
    void swapTiles(int i, int j);
    void scrollToEnd();
    int tileIndex(const HDRPresetGroupBox* tile) const;
    // Counts the loadable tiles that belong to filter button i.
    int countTiles(int i) const;
    bool belongsTo(const HDRPresetGroupBox* tile, int i) const;
    void clickFilterButtonQuietly(int i);
    QPushButton* createHeaderButton(QWidget* parent, const char* icon, const QString& tooltip);

    // Browser and gallery: makes the tile's look current as a click on it does, selects it and
    // scrolls it into view.
    void applyPresetTile(HDRPresetGroupBox* tile);
    // The last selected tile in list order; null when none is.
    HDRPresetGroupBox* lastSelectedTile() const;
    // Tells the user that there is no image to work on; true when there is none.
    bool refuseWithoutImage();
    bool askQuestion(const QString& title, const QString& text);
    void showInformation(const QString& title, const QString& text);
    // Where the import and export file dialogs start.
    QString presetDialogFolder() const;
    // The gallery page: the grid of `files` (inside `imageFolder`) with their captions.
    QString galleryPage(const QString& category, const QString& imageFolder, const QStringList& files,
                        const QStringList& captions) const;

    QWidget* m_pHeader = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_vFilterButtons;
    QStringList m_lFilterTexts;
    GUI::CComboBox* m_pSearchTagBox = nullptr;
    GUI::CLineEdit* m_pSearchLine = nullptr;
    QStringList m_lTags;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pGalleryButton = nullptr;
    QPushButton* m_pImportButton = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    PresetTileList* m_pTileArea = nullptr;
    QGridLayout* m_pTileGrid = nullptr;
    QVector<HDRPresetGroupBox*> m_vTiles;
    int m_iPendingScrollVer = -1;
    int m_iPendingScrollHor = -1;
    QString m_sHelpText;
    bool m_bAutoActivation = true;
    std::unique_ptr<QTimer> m_pPreviewTimer;
    int m_iPreviewBusy = 0;
    int m_iFavouritesIndex = -1;
    bool m_bLaidOutOnce = false;
};

// The dock, once constructed; null before and after.
HDRPresetsDockWidget* GetPresetsDockWidget();
