#pragma once

#include "gui/hdrdialogs.h"

#include <QString>

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;

namespace GUI
{
class CComboBox;
} // namespace GUI

// The preset combiner: a modal window in which the user picks two presets A and B of the presets
// dock and makes their sum (every operator of A, then every operator of B) a new user preset. The
// window shows A, B and the sum on the current image.
class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* dock);
    ~HDRPresetCombineWindow() override;

    // The copies of A and B in the per-user folder.
    static QString tempPathA();
    static QString tempPathB();

    GUI::CComboBox* comboBoxA() const { return m_pComboA; }
    GUI::CComboBox* comboBoxB() const { return m_pComboB; }
    HDRPresetGroupBox* tileA() const { return m_pTileA; }
    HDRPresetGroupBox* tileB() const { return m_pTileB; }
    HDRPresetGroupBox* resultTile() const { return m_pResultTile; }
    QTabWidget* tabWidget() const { return m_pTabWidget; }
    QPushButton* confirmButton() const { return m_pConfirmButton; }
    QPushButton* cancelButton() const { return m_pCancelButton; }
    QString resultPath() const { return m_sResultPath; }
    bool presetCreated() const { return m_bPresetCreated; }

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // The dock tile whose list index the combo box's current entry stores; null when it is gone.
    HDRPresetGroupBox* dockTile(const GUI::CComboBox* box) const;
    HDRPresetGroupBox* createTile(const char* tooltip);
    // Deletes the result file, but only one this window wrote.
    void removeResult();

    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pComboA = nullptr;
    GUI::CComboBox* m_pComboB = nullptr;
    HDRPresetGroupBox* m_pTileA = nullptr;
    HDRPresetGroupBox* m_pTileB = nullptr;
    HDRPresetGroupBox* m_pResultTile = nullptr;
    QString m_sResultPath;
    bool m_bPresetCreated = false;
    QPushButton* m_pConfirmButton = nullptr;
    HDRPresetsDockWidget* m_pDock = nullptr;
    // The result file exists because this window wrote it.
    bool m_bResultWritten = false;
    bool m_bInfoSaved = false;
    QString m_sSavedInfoText;
};
