#pragma once

// The eleven value groups of the RAW module's panel (the items each shows, with headlines and
// separators), their section presets, and the category bar that picks the group to show.

#include "document/rawmoduledata.h"
#include "gui/frames.h"
#include "gui/pushbuttons.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>

class QButtonGroup;

// One entry of a group: an item id (107 separator, 108 headline) with its layout values.
struct SRawModuleGroupItem
{
    int iItem = -1;
    int iHeight = -1;   // separators only
    bool bLine = false; // separators only
    QString strText;    // headlines only, translated

    bool operator==(const SRawModuleGroupItem&) const = default;
};

struct SRawModuleGroupPreset
{
    SRawModuleData data;
    QString strCaption;
    bool bSeparator = false;
};

class CRawModuleGroupData : public QObject
{
    Q_OBJECT
public:
    // A group's preset choice: 0..15 a section preset, then the two fixed entries.
    enum EGroupPreset
    {
        eDefaults = 16,
        eUser = 17,
    };
    static constexpr int kGroupCount = 11;

    explicit CRawModuleGroupData(QObject* parent);
    ~CRawModuleGroupData() override;

    int GroupCount() const { return kGroupCount; }
    const QVector<SRawModuleGroupItem>& Items(int group) const;
    // The empty item {-1, -1, false, ""} outside the list.
    SRawModuleGroupItem ItemAt(int group, int index) const;
    void AddItem(int group, const SRawModuleGroupItem& item);
    // A group's section presets; an emptied spare list outside 0..10.
    QVector<SRawModuleGroupPreset>& Presets(int group);
    const QVector<int>& PresetIds() const { return m_presetIds; }
    static QString PresetCaption(EGroupPreset preset); // "Standardwerte", "Eigene Einstellungen"

private:
    void SetUpGroups();

    QObject* m_owner;
    std::array<QVector<SRawModuleGroupItem>, kGroupCount> m_groups;
    QVector<int> m_presetIds;
    std::array<QVector<SRawModuleGroupPreset>, kGroupCount> m_presets;
    QVector<SRawModuleGroupPreset> m_sparePresets;
    QVector<SRawModuleGroupItem> m_noItems;
};
Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)

// The translated caption of a group, "___UNKNOWN___" outside 0..10.
QString RawModuleCategoryCaption(int group);

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    CRawModuleGroupButton();
    int iGroup = -1; // -1: all groups
};

// The category bar: one button for all groups, then one per available group.
class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleSelector(QWidget* parent);

    const QVector<CRawModuleGroupButton*>& Buttons() const { return m_buttons; }
    // Shows the all-groups button and those of groups with an active item, hides the others.
    void EnableSelectors();
    // Checks the all-groups button, emits -1 and enables the selectors.
    void SelectAll();

signals:
    void SigGroupSelected(int group);

public slots:
    void OnSelection(int group);

private:
    QVector<CRawModuleGroupButton*> m_buttons;
    QButtonGroup* m_group;
};
