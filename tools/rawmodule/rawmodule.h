#pragma once

// The RAW module's window: it owns the default and the current RAW values, lays out every panel,
// routes each change to the panels that must refresh, holds the application's input while a pick
// or a preview calculation runs, and on Apply hands the values to the series' RAW development.

#include "document/rawmoduledata.h"
#include "gui/dialog.h"
#include "gui/frames.h"
#include "services/iproject.h"
#include "tools/rawmodule/rawmodulecontrols.h"
#include "tools/rawmodule/rawmoduleimage.h"
#include "tools/rawmodule/rawmoduleprofile.h"

#include <QSize>

class QPushButton;
class ShortcutManager;
class CRawModule;
class CRawModuleExposureSeries;
class CRawModuleHistogrammAera;
class CRawModuleOptionsAera;
class CRawModuleSelector;
class CRawModuleValueContainer;

// Apply and Close under the controls.
class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule* dialog);
    QPushButton* ApplyButton() const { return m_pApply; }
    QPushButton* CloseButton() const { return m_pClose; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CRawModule* m_pDialog;
    QPushButton* m_pApply;
    QPushButton* m_pClose;
};

class CRawModule : public GUI::CDialog,
                   public IProject,
                   public IRawModuleImageOwner,
                   public IRawModuleControlsOwner,
                   public IRawModuleProfileOwner
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // 90 % of the screen's sides (the float 0.9, products truncated).
    static QSize WindowSize(const QSize& screen);

    void Show();
    void Clear();
    void SetUpDefaultData();
    void SetUpShortcuts(ShortcutManager* manager);
    void UpdateProfileButtons();

    // Writes the "RawModule" subfolder beside the previous one and swaps it in when complete, the
    // previous one set aside until the project file is committed; throws
    // Helper::CExceptionIOFailure (the previous folder kept) when that fails.
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;
    QStringList ScratchNames() const override;

    bool BeginCapture(QObject* receiver) override;
    void EndCapture() override;
    bool IsBusy() const { return m_bBusy; }
    QObject* CaptureReceiver() const { return m_pCaptureReceiver; }

    // The panels' view of the dialog.
    SRawModuleData& CurrentValues() override { return m_current; }
    const SRawModuleData& CurrentValues() const override { return m_current; }
    const SRawModuleData& DefaultValues() const override { return m_defaults; }
    const CRawModuleValueContainer& ValueContainer() const override { return *m_pValues; }
    CRawModuleGroupData& GroupData() override { return *m_pGroups; }
    QSize SeriesSize() const override;
    int PickMode() const override;
    bool PreviewGridVisible() const override;
    bool PreviewMode() const override;
    CRawModuleControls* Controls() const override { return m_pControls; }
    bool SmoothTransform() const override;
    void PreviewShown(const SRawModulePreviewBuffer& buffer) override;
    QString CameraName() const override;

    CRawModuleExposureSeries* ExposureList() const { return m_pExposures; }
    CRawModuleOptionsAera* OptionsPanel() const { return m_pOptions; }
    CRawModuleHistogrammAera* HistogramPanel() const { return m_pHistogram; }
    CRawModuleSelector* Selector() const { return m_pSelector; }
    CRawModuleProfileControls* ProfileBar() const { return m_pProfiles; }
    CRawModuleLowerControls* LowerControls() const { return m_pLower; }
    CRawModuleImage* Image() const { return m_pImage; }

signals:
    void SigAbort();

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 flags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnClose();
    void OnFinish();

    // Active only while the input is held.
    bool eventFilter(QObject* object, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The current values become those of the series' development in force, when there is one.
    bool TakeDevelopmentInForce();

    int m_iWidth;
    int m_iHeight;
    bool m_bBusy = false;
    bool m_bShowing = false; // the showing selects its profile
    CRawModuleExposureSeries* m_pExposures = nullptr;
    CRawModuleValueContainer* m_pValues = nullptr;
    CRawModuleOptionsAera* m_pOptions = nullptr;
    CRawModuleHistogrammAera* m_pHistogram = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfiles = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLower = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QObject* m_pCaptureReceiver = nullptr;
    CRawModuleGroupData* m_pGroups = nullptr;
    SRawModuleData m_defaults;
    SRawModuleData m_current;
};

// The module's dialog, set by its constructor; null before and after it.
CRawModule* RawModuleDialog();
