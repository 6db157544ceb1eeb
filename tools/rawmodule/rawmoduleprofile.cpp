/*
 * Loads, stores and manages the profiles of the dialog and offers them in a combo box.
 * LoadProfiles reads the user and camera folders into m_profiles, and UpdateProfileList builds the
 * combo from that list. Combo entries carry a descriptor of key and type, not an index, and are
 * looked up again when used. Selecting an entry copies its profile to m_current and emits
 * SigProfileDataSet; saving takes the owner's values into m_current, the file and the list.
 * Adding, renaming or removing a profile needs UpdateProfileList afterwards, which clears the
 * selection, so those methods restore it.
 */
#include "tools/rawmodule/rawmoduleprofile.h"

#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/dialog.h"
#include "gui/hdrdialogs.h"
#include "gui/pushbuttons.h"
#include "helper/inifile.h"
#include "tools/rawmodule/rawmoduledesc.h"
#include "tools/rawmodule/rawmodulehost.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <utility>

namespace
{
// Marks a profile file as written by this program for its own file name. It is an identity tag,
// not a protection: every value read from a profile is clamped on load anyway.
const char kProfileHashConstant[] = "4d7f19c2";

// Four characters with the dot, the number that SetFileName cuts off.
const QString kProfileExtension = QStringLiteral(".prf");

struct SListEntry
{
    QString strName;
    QString strKey;
};

GUI::CPushButton* MakeButton(QWidget* parent, const char* icon, const QString& toolTip)
{
    auto* button = new GUI::CPushButton(parent, false);
    button->setFixedSize(26, 26);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(RawModuleToolTip(toolTip));
    // The button shows only its icon; a screen reader says what its tip says.
    button->setAccessibleName(GUI::ToolTipAsName(toolTip));
    return button;
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return GUI::SecurityQuery(parent, title, text, CRawModuleProfileControls::tr("Ja"),
                              CRawModuleProfileControls::tr("Nein"));
}
} // namespace

QString GetSeriesFolderPath()
{
    return RawModuleHost().getHomePath() + QStringLiteral("/Dorvanes Series");
}

QString GetCameraProfilesPath()
{
    return GetSeriesFolderPath() + QStringLiteral("/Camera Profiles");
}

QString GetUserCameraProfilesPath()
{
    return GetSeriesFolderPath() + QStringLiteral("/User Camera Profiles");
}

QString MakeUserProfileFileName(int number)
{
    return QStringLiteral("UserProfile%1").arg(number) + kProfileExtension;
}

// Makes the key under which the camera's profile is looked up: My Camera becomes My_Camera.
QString SpacesToUnderscores(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char(' '), QLatin1Char('_'));
}

bool LessCaseInsensitive(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

// ---------------------------------------------------------------------------------------------
// One profile

void CRawModuleProfile::SetFileName(const QString& fileName)
{
    m_strFileBaseName.clear();
    if (fileName.isEmpty()) return;
    QString name = fileName;
    // The last dot counts, so a dot inside a camera name survives. In UserProfile3.prf it is at
    // index 12, and removing 4 characters leaves UserProfile3. A dot at index 0 starts no
    // extension and the name stays whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) name.remove(dot, 4);
    if (!name.isEmpty()) m_strFileBaseName = name;
}

// The folder follows from the type, so iType has to be set before Save.
QString CRawModuleProfile::GetFolderPath() const
{
    return m_data.iType == eUser ? GetUserCameraProfilesPath() : GetCameraProfilesPath();
}

bool CRawModuleProfile::Save() const
{
    // A profile without a file name, such as m_current while no entry is selected, has nothing to
    // write and counts as success.
    if (m_strFileBaseName.isEmpty()) return true;
    const QString folder = GetFolderPath();
    if (!QDir().mkpath(folder))
    {
        std::cout << "CRawModuleProfile::Save() -> folder not created: " << folder.toStdString() << std::endl;
        return false;
    }
    // Starting empty keeps values of an older file with this name out of the new one. The result
    // of Commit decides on success.
    CIniFile file(folder + QLatin1Char('/') + GetFileName(), CIniFile::Start::Empty);
    m_data.Store(file.Settings());
    if (file.Commit()) return true;
    std::cout << "CRawModuleProfile::Save() -> not written: " << file.Path().toStdString() << std::endl;
    return false;
}

void CRawModuleProfile::Clear()
{
    m_strFileBaseName.clear();
    m_data.Reset();
}

// ---------------------------------------------------------------------------------------------
// The profile bar

CRawModuleProfileControls::CRawModuleProfileControls(QWidget* parent, IRawModuleProfileOwner* owner)
    : GUI::CGlobalSectionFrame(parent), m_pOwner(owner)
{
    qRegisterMetaType<CRawModuleProfile::SDesc>("CRawModuleProfile::SDesc");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(10, 36, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pAddButton = MakeButton(this, "RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
    connect(m_pAddButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addWidget(m_pAddButton);
    row->addSpacing(52);
    m_pLabel = new QLabel(this);
    row->addWidget(m_pLabel);
    row->addSpacing(13);
    m_pDefaultsButton =
        MakeButton(this, "RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    row->addWidget(m_pDefaultsButton);
    m_pResetButton = MakeButton(this, "RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    row->addWidget(m_pResetButton);
    m_pCombo = new GUI::CComboBox(this, false);
    m_pCombo->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pCombo->setSizePolicy(QSizePolicy::Expanding, m_pCombo->sizePolicy().verticalPolicy());
    m_pCombo->setMaxVisibleItems(30);
    connect(m_pCombo, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pCombo, &GUI::CComboBox::SigContextMenu, this,
            &CRawModuleProfileControls::OnProfileContextMenu);
    row->addWidget(m_pCombo);
    m_pSaveButton = MakeButton(this, "RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addWidget(m_pSaveButton);
    row->addSpacing(52);
    m_pAutoButton = MakeButton(this, "AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    connect(m_pAutoButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addWidget(m_pAutoButton);
    row->addItem(new QSpacerItem(10, 36, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    layout->addLayout(row);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

CRawModuleProfileControls::~CRawModuleProfileControls() = default;

// The hash covers the file name with its extension and the constant, not the content. Values and
// display name can therefore change without a new hash, while a file moved to another name no
// longer matches in LoadProfiles.
QString CRawModuleProfileControls::ComputeProfileHash(const QString& fileName)
{
    const QByteArray text = (fileName + QString::fromLatin1(kProfileHashConstant)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

// Searches by key and type together, so a user and a camera profile with the same key stay
// distinct. The index holds until m_profiles changes.
int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc& desc) const
{
    for (int i = 0; i < m_profiles.size(); ++i)
        if (m_profiles[i].GetDesc() == desc) return i;
    return -1;
}

void CRawModuleProfileControls::AddComboItem(const QString& text, const QString& key, int type)
{
    const CRawModuleProfile::SDesc desc{key, type};
    if (FindProfile(desc) < 0) return;
    m_pCombo->addItem(QIcon(), text, QVariant::fromValue(desc));
}

int CRawModuleProfileControls::FindComboIndex(const QComboBox* combo, const CRawModuleProfile::SDesc& desc)
{
    for (int i = 0; i < combo->count(); ++i)
    {
        const QVariant data = combo->itemData(i, Qt::UserRole);
        // The separator between the two groups has no user data and is passed over by this test.
        if (data.isValid() && data.canConvert<CRawModuleProfile::SDesc>() &&
            data.value<CRawModuleProfile::SDesc>() == desc)
            return i;
    }
    return -1;
}

// Rereads both folders and drops the current profile. Afterwards nothing is selected and no signal
// has been sent, so the caller has to select an entry, for example with OnSetAutoProfile.
void CRawModuleProfileControls::LoadProfiles()
{
    const std::pair<QString, int> folders[] = {{GetUserCameraProfilesPath(), CRawModuleProfile::eUser},
                                               {GetCameraProfilesPath(), CRawModuleProfile::eCamera}};
    m_current.Clear();
    m_profiles.clear();
    for (const auto& [folder, type] : folders)
    {
        const QStringList names =
            QDir(folder).entryList({QStringLiteral("*") + kProfileExtension}, QDir::Files, QDir::Unsorted);
        for (const QString& name : names)
        {
            const std::unique_ptr<const QSettings> file = ReadIniFromDisk(folder + QLatin1Char('/') + name);
            SRawModuleData data;
            data.Load(*file, m_pOwner->DefaultValues());
            // The expected type comes from the folder, so a file has to fit both its name and its
            // place. A rejected file is logged and skipped.
            if (!data.IsValid(ComputeProfileHash(name), type))
            {
                std::cout << "Profile isn't valid: " << name.toStdString() << std::endl;
                continue;
            }
            CRawModuleProfile profile;
            profile.SetFileName(name);
            profile.m_data = data;
            m_profiles.append(profile);
        }
    }

    const QString camera = m_pOwner->CameraName();
    // The auto profile button needs an entry for the camera in use. If the folder gave none, one
    // is made from the default values, written to disk and added to the list.
    if (FindProfile({SpacesToUnderscores(camera), CRawModuleProfile::eCamera}) < 0)
    {
        CRawModuleProfile profile;
        profile.SetFileName(camera + kProfileExtension);
        profile.m_data = m_pOwner->DefaultValues();
        profile.m_data.strName = camera;
        profile.m_data.strHash = ComputeProfileHash(camera + kProfileExtension);
        profile.m_data.iType = CRawModuleProfile::eCamera;
        profile.Save();
        m_profiles.append(profile);
    }
    UpdateProfileList();
}

// Derives the sorted combo entries, the position of the auto profile and the next free user file
// from m_profiles.
void CRawModuleProfileControls::UpdateProfileList()
{
    m_iAutoProfile = -1;
    m_strNextUserFile.clear();
    QStringList usedFiles;
    QVector<SListEntry> users, cameras;
    for (const CRawModuleProfile& profile : std::as_const(m_profiles))
    {
        if (profile.m_data.iType == CRawModuleProfile::eUser)
        {
            usedFiles << profile.GetFileName();
            users.append({profile.GetName(), profile.GetKey()});
        }
        else
            cameras.append({profile.GetName(), profile.GetKey()});
    }
    const auto byName = [](const SListEntry& a, const SListEntry& b)
    { return LessCaseInsensitive(a.strName, b.strName); };
    std::sort(users.begin(), users.end(), byName);
    std::sort(cameras.begin(), cameras.end(), byName);
    // Takes the lowest free number: with 0, 1 and 3 in use the next file is UserProfile2.prf. If
    // all kMaxUserProfiles numbers are taken, the name stays empty and AddUserProfile refuses.
    for (int i = 0; i < kMaxUserProfiles; ++i)
    {
        const QString name = MakeUserProfileFileName(i);
        if (!usedFiles.contains(name, Qt::CaseSensitive))
        {
            m_strNextUserFile = name;
            break;
        }
    }

    {
        // Filling an empty combo selects its first item by itself. With signals on, that would run
        // OnProfileSelected and replace m_current during the rebuild.
        const QSignalBlocker block(m_pCombo);
        m_pCombo->clear();
        for (const SListEntry& entry : std::as_const(users))
            AddComboItem(entry.strName, entry.strKey, CRawModuleProfile::eUser);
        if (!users.isEmpty() && !cameras.isEmpty()) m_pCombo->insertSeparator(m_pCombo->count());
        for (const SListEntry& entry : std::as_const(cameras))
            AddComboItem(entry.strName, entry.strKey, CRawModuleProfile::eCamera);
        // Starting from -1, a later selection is a real change, so currentIndexChanged fires and
        // m_current is loaded again.
        m_pCombo->setCurrentIndex(-1);
    }
    // Searched in the finished combo because sorting and the separator shift positions: with two
    // user profiles the separator is at 2 and the camera profiles start at 3.
    m_iAutoProfile =
        FindComboIndex(m_pCombo, {SpacesToUnderscores(m_pOwner->CameraName()), CRawModuleProfile::eCamera});
    m_pLabel->setText(tr("Profile (%1):").arg(m_profiles.size()));
    GUI::TieToLabel(m_pLabel, m_pCombo);
}

// m_current gets a copy, so m_profiles stays as it is until StoreCurrentProfile. Index -1 or a
// separator leaves the file name empty and the data at the defaults, and the signal is sent in
// that case too.
void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    std::cout << "GCRawModuleProfileControls::OnProfileSelected() -> Index: " << iCBIdx << std::endl;
    m_current.m_strFileBaseName.clear();
    m_current.m_data.Reset();
    m_current.m_data = m_pOwner->DefaultValues();
    if (iCBIdx >= 0 && iCBIdx < m_pCombo->count())
    {
        const QVariant data = m_pCombo->itemData(iCBIdx, Qt::UserRole);
        if (data.canConvert<CRawModuleProfile::SDesc>())
        {
            const int found = FindProfile(data.value<CRawModuleProfile::SDesc>());
            if (found >= 0) m_current = m_profiles[found];
        }
    }
    emit SigProfileDataSet(true, true);
}

// If the entry is already current, setCurrentIndex emits nothing and the edited values stay.
void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_iAutoProfile >= 0 && m_iAutoProfile < m_pCombo->count()) m_pCombo->setCurrentIndex(m_iAutoProfile);
}

// Reads nothing from disk: m_current still holds the values of the last selection or save, and the
// signal announces them again.
void CRawModuleProfileControls::OnResetToProfile()
{
    if (AskYesNo(this, tr("Einstellungen zurücksetzen"),
                 tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?")))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!AskYesNo(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?")))
        return;
    StoreCurrentProfile();
    emit SigProfileDataSet(false, false);
}

// The owner's values replace the whole data block including name, hash and type, so they have to
// carry those of the current profile. Save takes the folder from that type, and the lookup uses
// the descriptor.
void CRawModuleProfileControls::StoreCurrentProfile()
{
    m_current.m_data = m_pOwner->CurrentValues();
    m_current.Save();
    const int found = FindProfile(m_current.GetDesc());
    if (found >= 0) m_profiles[found] = m_current;
}

// Asks just when a profile is current and its values differ from the owner's. No SigProfileDataSet
// follows, unlike in OnSaveProfile.
void CRawModuleProfileControls::AskSaveProfile()
{
    if (m_current.IsEmpty() || m_pOwner->CurrentValues().IsEqual(m_current.m_data)) return;
    if (AskYesNo(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?")))
        StoreCurrentProfile();
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    std::cout << "CRawModuleProfileControls::OnAddUserProfile()" << std::endl;
    AddUserProfile();
}

// Cancelling gives a null string, so callers must test isNull and not isEmpty.
QString CRawModuleProfileControls::AskProfileName(const QString& title, const QString& text)
{
    HDRInputDialog input(this, title, tr("Vergeben sie einen Namen:"), text, tr("OK"), tr("Abbrechen"));
    input.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    input.setModal(true);
    if (input.exec() != QDialog::Accepted) return QString();
    // A cancelled query and an accepted empty name differ: the name is taken as entered.
    const QString name = input.textValue();
    return name.isNull() ? QString(QLatin1String("")) : name;
}

void CRawModuleProfileControls::SelectDesc(const CRawModuleProfile::SDesc& desc)
{
    const int index = FindComboIndex(m_pCombo, desc);
    if (index >= 0) m_pCombo->setCurrentIndex(index);
}

void CRawModuleProfileControls::AddUserProfile()
{
    if (m_strNextUserFile.isEmpty())
    {
        ShowInformationBox(this, tr("Information"),
                           tr("Es können keine weiteren User Profile hinzugefügt werden."), tr("Ok"), true);
        return;
    }
    const QString name = AskProfileName(tr("User Profil hinzufügen"), tr("Mein Profil"));
    if (name.isNull()) return;
    CRawModuleProfile profile;
    profile.SetFileName(m_strNextUserFile);
    profile.m_data = m_pOwner->DefaultValues();
    profile.m_data.strName = name;
    profile.m_data.strHash = ComputeProfileHash(profile.GetFileName());
    profile.m_data.iType = CRawModuleProfile::eUser;
    profile.Save();
    m_profiles.append(profile);
    UpdateProfileList();
    if (FindComboIndex(m_pCombo, profile.GetDesc()) >= 0)
        SelectDesc(profile.GetDesc());
    else if (!m_current.IsEmpty())
        SelectDesc(m_current.GetDesc());
    emit SigUpdate(4);
}

void CRawModuleProfileControls::OnProfileContextMenu(int iCBIdx, QPoint GlobalPos)
{
    if (iCBIdx < 0 || iCBIdx >= m_pCombo->count()) return;
    // Selecting and deleting are disabled for the current entry, so this menu cannot delete the
    // profile in use.
    const bool other = iCBIdx != m_pCombo->currentIndex();
    QMenu menu(this);
    const struct
    {
        QString text;
        const char* icon;
        bool enabled;
    } entries[] = {{tr("Auswählen"), "RAWProfileActivate", other},
                   {tr("Umbennen"), "RAWProfileRename", true},
                   {tr("Löschen"), "RAWProfileDelete", other}};
    for (int i = 0; i < 3; ++i)
    {
        QAction* action =
            menu.addAction(QIcon::fromTheme(QString::fromLatin1(entries[i].icon), QIcon()), entries[i].text);
        // The array position is the case number in the switch below, so both have to keep the same
        // order.
        action->setData(i);
        action->setEnabled(entries[i].enabled);
    }
    // The size is needed before the menu is shown, because it opens upwards: at y 500 with a
    // height of 80 its top is at 420.
    menu.adjustSize();
    const QAction* chosen = menu.exec(QPoint(GlobalPos.x(), GlobalPos.y() - menu.height()));
    if (!chosen) return;
    m_pCombo->hidePopup();
    switch (chosen->data().toInt())
    {
    case 0:
        m_pCombo->setCurrentIndex(iCBIdx);
        break;
    case 1:
        RenameProfile(iCBIdx);
        break;
    case 2:
        DeleteProfile(iCBIdx);
        break;
    default:
        break;
    }
}

void CRawModuleProfileControls::RenameProfile(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= m_pCombo->count()) return;
    const int found =
        FindProfile(m_pCombo->itemData(comboIndex, Qt::UserRole).value<CRawModuleProfile::SDesc>());
    if (found < 0) return;
    CRawModuleProfile copy = m_profiles[found];
    const QString name = AskProfileName(tr("Profil umbennen"), copy.GetName());
    if (name.isNull()) return;
    // Remembered by descriptor, because the new name can move the entry and UpdateProfileList
    // clears the selection. Selecting it again runs OnProfileSelected, which loads the stored
    // values into m_current once more.
    const int current = m_pCombo->currentIndex();
    CRawModuleProfile::SDesc remembered;
    if (current >= 0 && current < m_pCombo->count())
        remembered = m_pCombo->itemData(current, Qt::UserRole).value<CRawModuleProfile::SDesc>();
    // Just the display name changes; file name and hash stay, so the same file is written again.
    copy.m_data.strName = name;
    copy.Save();
    m_profiles[found] = copy;
    UpdateProfileList();
    if (!remembered.strKey.isEmpty()) SelectDesc(remembered);
}

void CRawModuleProfileControls::DeleteProfile(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= m_pCombo->count()) return;
    if (!AskYesNo(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"))) return;
    const int found =
        FindProfile(m_pCombo->itemData(comboIndex, Qt::UserRole).value<CRawModuleProfile::SDesc>());
    if (found >= 0 && !m_profiles[found].IsEmpty())
    {
        // A reference into m_profiles, not to be used after remove. The entry goes only once its
        // file is deleted, so a file that cannot be removed stays in the list.
        const CRawModuleProfile& profile = m_profiles[found];
        if (QFile::remove(profile.GetFolderPath() + QLatin1Char('/') + profile.GetFileName()))
            m_profiles.remove(found);
    }
    UpdateProfileList();
    // If the deleted profile was the current one, no entry matches and the combo stays without a
    // selection.
    if (!m_current.IsEmpty()) SelectDesc(m_current.GetDesc());
}
