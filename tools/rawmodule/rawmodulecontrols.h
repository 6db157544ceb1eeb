#pragma once

// The RAW module's controls panel: eleven collapsible groups of controls generated from the value
// descriptors, the custom controls, and the value flow between the controls and the dialog's
// value record.

#include "document/rawmoduledata.h"
#include "gui/checkbox.h"
#include "gui/cslider.h"
#include "gui/frames.h"
#include "gui/hdrcollapsible.h"
#include "gui/spinbox.h"
#include "tools/rawmodule/rawmoduledesc.h"
#include "tools/rawmodule/rawmodulegroups.h"

#include <QColor>
#include <QSize>
#include <QVarLengthArray>
#include <QWidget>

#include <array>
#include <cstdio>
#include <utility>

class QShortcut;
class CRawModuleControls;
class CRawModuleCustomControl;
namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

// What the panel needs of the dialog that owns it: its records, its tables, the series size and
// the preview's pick mode and grid state.
class IRawModuleControlsOwner
{
public:
    virtual ~IRawModuleControlsOwner() = default;
    virtual SRawModuleData& CurrentValues() = 0;
    virtual const SRawModuleData& DefaultValues() const = 0;
    virtual const CRawModuleValueContainer& ValueContainer() const = 0;
    virtual CRawModuleGroupData& GroupData() = 0;
    // Full size of the current series image; empty without a series.
    virtual QSize SeriesSize() const = 0;
    // The preview's pick mode (2 colour, 3 rotation, else none) and the grid state it last drew.
    virtual int PickMode() const = 0;
    virtual bool PreviewGridVisible() const = 0;
};

// The part every generated control carries.
class CRawModuleControlBase
{
public:
    explicit CRawModuleControlBase(int group);
    virtual ~CRawModuleControlBase() = default;
    virtual bool IsSeperator() const { return false; }
    virtual int Item() const = 0;
    virtual QWidget* Widget() = 0;

    bool bActive = false;
    int iSerial;
    int iGroup;
};

// A widget bound to a copy of its descriptor. Asked to show while inactive, it stays hidden.
template <typename W, typename D> class CRawModuleControl : public W, public CRawModuleControlBase
{
public:
    template <typename... Args>
    CRawModuleControl(int group, const D& desc, Args&&... args)
        : W(std::forward<Args>(args)...), CRawModuleControlBase(group), Desc(desc)
    {
    }
    void setVisible(bool visible) override;
    int Item() const override { return Desc.iItem; }
    QWidget* Widget() override { return this; }

    D Desc;
};

template <typename W, typename D> void CRawModuleControl<W, D>::setVisible(bool visible)
{
    if (visible && !bActive)
    {
        std::printf("CRawModuleControl::setVisible() -> Hide control %d since it's not active.\n", iSerial);
        std::fflush(stdout);
        visible = false;
    }
    W::setVisible(visible);
}

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc);
};

// Separators and headlines: shown while one of the controls that follow them is active.
template <typename D> class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, D>
{
public:
    CRawModuleLayoutControlBase(CRawModuleControls* owner, int group, const D& desc)
        : CRawModuleControl<QWidget, D>(group, desc, nullptr), m_pOwner(owner)
    {
    }
    CRawModuleControls* m_pOwner;
    QVarLengthArray<int, 256> Members; // serials of the controls that follow in the group
    QString strName = QStringLiteral("Unknown");
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc>
{
public:
    CRawModuleLayoutControlSeperator(CRawModuleControls* owner, int group,
                                     const SRawModuleSeperatorDesc& desc);
    bool IsSeperator() const override { return true; }

protected:
    void showEvent(QShowEvent* event) override;
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc>
{
public:
    CRawModuleLayoutControlHeadline(CRawModuleControls* owner, int group, const SRawModuleHeadlineDesc& desc);
};

// One group box of the panel with the serials of the controls in it.
class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* parent);
    void AddControl(QWidget* widget, int serial);
    void AddSpacer(int height);
    const QVarLengthArray<int, 256>& Serials() const { return m_serials; }
    bool IsChanged() const { return m_bChanged; }
    void MarkChanged(bool changed);

private:
    QVarLengthArray<int, 256> m_serials;
    bool m_bChanged = false;
};

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT
public:
    static constexpr int kGroups = CRawModuleGroupData::kGroupCount;
    static constexpr quint32 kUpdatePreview = 1, kUpdateList = 2, kUpdateControls = 4;

    CRawModuleControls(QWidget* parent, IRawModuleControlsOwner* owner);
    ~CRawModuleControls() override;

    void Initialize();
    void UpdateFromData(bool controlsFlag);
    bool SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source,
                      bool updateResetValues);
    bool SetGroupDefaults(int group);
    void SetResetValues();
    void EnableControls();
    void UpdateContent();
    bool IsGridVisible() const;
    bool IsGroupEqual(int group, const SRawModuleData& values) const;
    CRawModuleGroup* Group(int group) const;
    void SetReopenRequest(bool reopen) { m_bReopen = reopen; }
    bool ValuesChanged() const { return m_bValuesChanged; }
    IRawModuleControlsOwner* Owner() const { return m_pOwner; }

    CRawModuleSlider* CreateSlider(int item, int group);
    CRawModuleSpinBox* CreateSpinBox(int item, int group);
    CRawModuleCheckBox* CreateCheckBox(int item, int group);
    CRawModuleControlBase* AddSlider(const SRawModuleGroupItem& item, int group);
    CRawModuleControlBase* AddSpinBox(const SRawModuleGroupItem& item, int group);
    CRawModuleControlBase* AddCheckBox(const SRawModuleGroupItem& item, int group);
    CRawModuleLayoutControlSeperator* AddSeperator(int group, const SRawModuleSeperatorDesc& desc);
    CRawModuleLayoutControlHeadline* AddHeadline(int group, const SRawModuleHeadlineDesc& desc);
    CRawModuleControlBase* CreateCustomControl(const SRawModuleGroupItem& item, int group);
    CRawModuleControlBase* FindControl(int item) const;
    CRawModuleControlBase* FindControlBySerial(int serial) const;

    const QVarLengthArray<CRawModuleSlider*, 256>& Sliders() const { return m_sliders; }
    const QVarLengthArray<CRawModuleSpinBox*, 256>& SpinBoxes() const { return m_spinBoxes; }
    const QVarLengthArray<CRawModuleCheckBox*, 256>& CheckBoxes() const { return m_checkBoxes; }
    const QVarLengthArray<CRawModuleCustomControl*, 256>& CustomControls() const { return m_custom; }
    const QVarLengthArray<CRawModuleLayoutControlSeperator*, 256>& Seperators() const { return m_seperators; }
    const QVarLengthArray<CRawModuleLayoutControlHeadline*, 256>& Headlines() const { return m_headlines; }
    const QVarLengthArray<GUI::CPushButton*, 256>& DefaultsButtons() const { return m_defaultsButtons; }
    const QVarLengthArray<GUI::CComboBox*, 256>& PresetBoxes() const { return m_presetBoxes; }
    QShortcut* EscapeShortcut() const { return m_pEscape; }

signals:
    void SigUpdate(quint32 flags);
    void SigPickColor(bool on);
    void SigSetColor(QColor colour);
    void SigPickRotate(bool on);
    void SigSetRotate(int value);

public slots:
    void OnUpdate(quint32 flags);
    void OnControlUpdated();
    void OnPickColor(bool on);
    void OnSetColor(QColor colour);
    void OnPickRotate(bool on);
    void OnSetRotate(int value);
    void OnGroupSelected(int group);
    void OnCollapseGroup();
    void OnGroupDefaults(int group);
    void OnGroupPreset(int group);
    void OnAbort();

private:
    void CreateGroups();
    void AddGroupPresetRow(int group);
    void FillGroupPresetBox(int group, GUI::CComboBox* box);
    void BuildGroupControls();
    bool StoreChangedValue(int id, float position);
    // Stores the position a control shows when it differs from the record's value as the control
    // shows that; true when something was stored.
    bool StoreMovedControl(int id, int minimum, int maximum, int shown);
    void ApplyGroupSelection();
    void MarkChangedGroups();
    void OpenChangedGroups();
    void UpdateDefaultsButtons();
    void UpdateGroupPresetBoxes();
    void ApplyGroupPreset(int group, int preset);
    template <typename List> CRawModuleControlBase* Find(const List& list, int key, bool bySerial) const;

    IRawModuleControlsOwner* m_pOwner;
    bool m_bReopen = false;
    bool m_bSelectionChanged = true;
    bool m_bValuesChanged = false;
    int m_iSelectedGroup = -1;
    QShortcut* m_pEscape = nullptr;
    std::array<CRawModuleGroup*, kGroups> m_groups{};
    std::array<QWidget*, kGroups> m_spacers{};
    QVarLengthArray<CRawModuleSlider*, 256> m_sliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_spinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_checkBoxes;
    QVarLengthArray<CRawModuleCustomControl*, 256> m_custom;
    QVarLengthArray<CRawModuleLayoutControlSeperator*, 256> m_seperators;
    QVarLengthArray<CRawModuleLayoutControlHeadline*, 256> m_headlines;
    QVarLengthArray<GUI::CPushButton*, 256> m_defaultsButtons;
    QVarLengthArray<GUI::CComboBox*, 256> m_presetBoxes;
    std::array<int, kGroups> m_presetMarkers{};
};

// The position of a record value in a widget's integer range (halves away from zero).
int RawRelToInt(int minimum, int maximum, float rel);
