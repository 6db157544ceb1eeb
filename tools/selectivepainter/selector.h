/*
 * Declares the texture database page and the two control strips it works with. The strips each
 * take the CSePa_Selector in their constructor, and the selector keeps a pointer to both, so the
 * three classes refer to one another. Grid positions and texture slots are separate numbers here:
 * the OnTexture... slots take an index into the thumbnails, while the selected slot and
 * SigTextureSelect use slot numbers. Two timers, one in the database strip and one in the
 * selector, belong to the hiding and dimming, and both are reachable from outside by reference.
 */
#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

class CSePa_Selector;
class CSePa_TextureThumbnail;
class QPushButton;

namespace GUI
{
class CPushButton;
class CPushButtonHideCapsule;
} // namespace GUI

// The buttons for the whole texture database (load, save, reset, create). They fold up behind the
// "Texturdatenbank" button 500 ms after the pointer left them.
class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* selector);

    void UpdateSetControls();
    bool SetControlsShown() const { return m_bSetControlsShown; }
    // Returned by reference, so a caller that starts, stops or re-times it acts on the widget's
    // own timer.
    QTimer& HideTimer() { return m_HideTimer; }
    QPushButton* DatabaseButton() const { return m_pDatabase; }
    GUI::CPushButton* LoadButton() const { return m_pLoad; }
    GUI::CPushButton* SaveButton() const { return m_pSave; }
    GUI::CPushButton* ResetButton() const { return m_pReset; }
    GUI::CPushButton* CreateButton() const { return m_pCreate; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Unlike the other pointers this one has no initialiser, so the constructor must set it before
    // any method reads it.
    CSePa_Selector* m_pSelector;
    bool m_bSetControlsShown = false;
    QPushButton* m_pDatabase = nullptr;
    GUI::CPushButtonHideCapsule* m_pLoadCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pSaveCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pResetCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCreateCapsule = nullptr;
    GUI::CPushButton* m_pLoad = nullptr;
    GUI::CPushButton* m_pSave = nullptr;
    GUI::CPushButton* m_pReset = nullptr;
    GUI::CPushButton* m_pCreate = nullptr;
    // Held by value, so it is destroyed together with the widget and cannot fire afterwards.
    QTimer m_HideTimer;
};

// The close button below the texture grid.
class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector* selector);
    QPushButton* CloseButton() const { return m_pClose; }

private:
    QPushButton* m_pClose = nullptr;
};

// The texture database page: an 8 x 8 grid of the user texture slots 800..863 with the database
// and close buttons below. A click on a thumbnail chooses its slot; the page then closes.
class CSePa_Selector : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFirstSlot = 800;
    // Has to equal m_iRows * m_iColumns, 8 * 8 = 64; the last slot is then 800 + 64 - 1 = 863.
    static constexpr int kSlots = 64;

    explicit CSePa_Selector(QWidget* parent = nullptr);
    ~CSePa_Selector() override;

    int GetRows() const { return m_iRows; }
    int GetColumns() const { return m_iColumns; }
    // Only stores the number: no range check, no signal and no repaint happen here.
    void SetSelectedSlot(int slot) { m_iSelectedSlot = slot; }
    int GetSelectedSlot() const { return m_iSelectedSlot; }
    bool HasAnyTexture() const { return m_bAnyTexture; }
    CSePa_TextureThumbnail* Thumbnail(int index) const;
    CSePa_TextureDatabaseControls* DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls* GeneralControls() const { return m_pGeneralControls; }
    float GetDimLevel() const { return m_fDimLevel; }
    float GetDimTarget() const { return m_fDimTarget; }
    QTimer& DimTimer() { return m_DimTimer; }

    void ArrangeThumbnails();
    void Refresh();
    void UpdateThumbnailOpacity();
    void HideAllOverlays();

signals:
    void SigTextureSelect(int slot);
    void SigClose();

public slots:
    void OnTextureSelect(int index);
    void OnTextureLoad(int index);
    void OnTextureSave(int index);
    void OnTextureDelete(int index);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnCreateSet();
    void OnDimTimeot();
    void OnEnterCreateSetButton();
    void OnLeaveCreateSetButton();
    void OnClose();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Tests against the thumbnails that exist, not against kSlots, so every index is refused while
    // the vector is empty. With 64 thumbnails 63 passes and 64 fails; -1 is stopped by the first
    // test.
    bool IsValidIndex(int index) const { return index >= 0 && index < int(m_Thumbnails.size()); }
    void StartDim(float target);
    // Refresh and fold up every overlay set after a change of the whole database.
    void AfterSetChange();

    int m_iRows = 8;
    int m_iColumns = 8;
    // -1 lies outside 800..863, so it cannot be mistaken for a slot of the grid.
    int m_iSelectedSlot = -1;
    bool m_bAnyTexture = false;
    // Plain pointers: clearing or destroying the vector does not delete the thumbnails.
    std::vector<CSePa_TextureThumbnail*> m_Thumbnails;
    QWidget* m_pGrid = nullptr;
    CSePa_TextureDatabaseControls* m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls* m_pGeneralControls = nullptr;
    QTimer m_DimTimer;
    // Level and target start equal, so a new page has no dimming left to run.
    float m_fDimLevel = 1.0f;
    float m_fDimTarget = 1.0f;
};
