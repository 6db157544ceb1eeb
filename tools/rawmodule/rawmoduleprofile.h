#pragma once

// Camera and user profiles of the RAW module: stored sets of RAW values in files of their own,
// their folders under the home folder, the name hash that marks a file as one of ours, and the
// profile bar at the top of the RAW dialog.

#include "document/rawmoduledata.h"
#include "gui/frames.h"

#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QVarLengthArray>

class QComboBox;
class QLabel;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

// "<home>/Dorvanes Series" and its two profile folders; the home folder is the window's.
QString GetSeriesFolderPath();
QString GetCameraProfilesPath();
QString GetUserCameraProfilesPath();
// "UserProfile<number>.prf".
QString MakeUserProfileFileName(int number);
QString SpacesToUnderscores(const QString& text);
// Both lower-cased, then compared by UTF-16 code units.
bool LessCaseInsensitive(const QString& a, const QString& b);

class CRawModuleProfile
{
public:
    enum EType
    {
        eCamera = 0,
        eUser = 1,
    };

    // A profile's identity in lists and combo items.
    struct SDesc
    {
        QString strKey;
        int iType = eCamera;
        bool operator==(const SDesc& other) const { return strKey == other.strKey && iType == other.iType; }
    };

    CRawModuleProfile() = default;

    QString GetName() const { return m_data.strName; }
    QString GetFileName() const { return m_strFileBaseName + QStringLiteral(".prf"); }
    // Takes the name without its four-character extension; an empty name clears the profile.
    void SetFileName(const QString& fileName);
    QString GetKey() const { return SpacesToUnderscores(m_strFileBaseName); }
    SDesc GetDesc() const { return {GetKey(), m_data.iType}; }
    QString GetFolderPath() const;
    // Writes the record into its folder (created when missing); false when nothing could be
    // written. A profile without a file name writes nothing and succeeds.
    bool Save() const;
    bool IsEmpty() const { return m_strFileBaseName.isEmpty(); }
    void Clear();

    QString m_strFileBaseName;
    SRawModuleData m_data;
};
Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

// What the profile bar needs of the RAW dialog.
class IRawModuleProfileOwner
{
public:
    virtual ~IRawModuleProfileOwner() = default;
    virtual const SRawModuleData& DefaultValues() const = 0;
    virtual const SRawModuleData& CurrentValues() const = 0;
    // The sanitised camera name of the current series, "Unknown" without camera text.
    virtual QString CameraName() const = 0;
};

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxUserProfiles = 250;

    CRawModuleProfileControls(QWidget* parent, IRawModuleProfileOwner* owner);
    ~CRawModuleProfileControls() override;

    void LoadProfiles();
    void UpdateProfileList();
    void AskSaveProfile();
    static QString ComputeProfileHash(const QString& fileName);
    int FindProfile(const CRawModuleProfile::SDesc& desc) const;
    void AddComboItem(const QString& text, const QString& key, int type);
    static int FindComboIndex(const QComboBox* combo, const CRawModuleProfile::SDesc& desc);
    void StoreCurrentProfile();
    void RenameProfile(int comboIndex);
    void DeleteProfile(int comboIndex);
    void AddUserProfile();

    const CRawModuleProfile& CurrentProfile() const { return m_current; }
    const QVarLengthArray<CRawModuleProfile, 256>& Profiles() const { return m_profiles; }
    int AutoProfileIndex() const { return m_iAutoProfile; }
    QString NextUserFileName() const { return m_strNextUserFile; }
    GUI::CComboBox* Combo() const { return m_pCombo; }
    QLabel* Label() const { return m_pLabel; }
    GUI::CPushButton* AddButton() const { return m_pAddButton; }
    GUI::CPushButton* ResetToDefaultsButton() const { return m_pDefaultsButton; }
    GUI::CPushButton* ResetToProfileButton() const { return m_pResetButton; }
    GUI::CPushButton* SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton* AutoProfileButton() const { return m_pAutoButton; }

signals:
    void SigUpdate(quint32 flags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int iCBIdx);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int iCBIdx, QPoint GlobalPos);
    void OnAddUserProfile();

private:
    QString AskProfileName(const QString& title, const QString& text);
    void SelectDesc(const CRawModuleProfile::SDesc& desc);

    IRawModuleProfileOwner* m_pOwner;
    int m_iAutoProfile = -1;
    QString m_strNextUserFile;
    CRawModuleProfile m_current;
    QVarLengthArray<CRawModuleProfile, 256> m_profiles;
    GUI::CPushButton* m_pAddButton;
    QLabel* m_pLabel;
    GUI::CPushButton* m_pDefaultsButton;
    GUI::CPushButton* m_pResetButton;
    GUI::CComboBox* m_pCombo;
    GUI::CPushButton* m_pSaveButton;
    GUI::CPushButton* m_pAutoButton;
};
