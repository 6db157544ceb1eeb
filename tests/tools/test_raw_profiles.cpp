// The RAW module's camera and user profiles: where they are written, which files count as ours,
// how the list is ordered and counted, and what adding, renaming and deleting change on disk.
#include "tools/rawmodule/rawmoduleprofile.h"

#include "gui/combobox.h"
#include "gui/modalseam.h"
#include "support/test_support.h"
#include "tools/rawmodule/rawmodulehost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace
{
class HomeHost : public IRawModuleHost
{
public:
    QString getHomePath() const override { return home; }
    QString home;
};

class FakeOwner : public IRawModuleProfileOwner
{
public:
    FakeOwner()
    {
        *defaults.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.5f;
        current = defaults;
    }
    const SRawModuleData& DefaultValues() const override { return defaults; }
    const SRawModuleData& CurrentValues() const override { return current; }
    QString CameraName() const override { return camera; }
    SRawModuleData defaults, current;
    QString camera = QStringLiteral("Unknown");
};

QString Md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

class RawProfiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // Profiles store the values the controls offer; here the EV alone.
        m_savedContent = RawModuleContent();
        RawModuleContent() = {};
        RawModuleContent().activeFloatValues = {SRawModuleData::eEXPOSE_EV};
        host.home = home.path();
        SetRawModuleHost(&host);
        bar = std::make_unique<CRawModuleProfileControls>(nullptr, &owner);
    }
    void TearDown() override
    {
        bar.reset();
        SetRawModuleHost(nullptr);
        RawModuleContent() = m_savedContent;
    }
    // Writes a profile file as the program would, with the hash of `hashedName`.
    static void Write(int type, const QString& fileName, const QString& name, const QString& hashedName = {})
    {
        CRawModuleProfile profile;
        profile.SetFileName(fileName);
        profile.m_data.strName = name;
        profile.m_data.iType = type;
        profile.m_data.strHash =
            CRawModuleProfileControls::ComputeProfileHash(hashedName.isEmpty() ? fileName : hashedName);
        ASSERT_TRUE(profile.Save());
    }
    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < bar->Combo()->count(); ++i)
            texts << (bar->Combo()->itemData(i).isValid() ? bar->Combo()->itemText(i)
                                                          : QStringLiteral("---"));
        return texts;
    }
    std::string Load()
    {
        testing::internal::CaptureStdout();
        bar->LoadProfiles();
        return testing::internal::GetCapturedStdout();
    }

    TestSupport::FreshHome home;
    HomeHost host;
    FakeOwner owner;
    std::unique_ptr<CRawModuleProfileControls> bar;

private:
    SRawModuleContent m_savedContent;
};
} // namespace

TEST_F(RawProfiles, FirstLoadWritesTheCameraProfileWithTheDefaults)
{
    EXPECT_EQ(GetCameraProfilesPath(), home.path() + "/Dorvanes Series/Camera Profiles");
    EXPECT_EQ(GetUserCameraProfilesPath(), home.path() + "/Dorvanes Series/User Camera Profiles");
    Load(); // the folders do not exist yet
    const QString path = GetCameraProfilesPath() + "/Unknown.prf";
    ASSERT_TRUE(QFile::exists(path));
    const QSettings file(path, QSettings::IniFormat);
    SRawModuleData stored;
    stored.Load(file, SRawModuleData());
    EXPECT_EQ(stored.iType, 0);
    EXPECT_EQ(stored.strName, "Unknown");
    // The hash is the MD5 of the file name followed by the program's fixed constant.
    EXPECT_EQ(stored.strHash, CRawModuleProfileControls::ComputeProfileHash("Unknown.prf"));
    EXPECT_EQ(stored.strHash, Md5("Unknown.prf4d7f19c2"));
    EXPECT_TRUE(stored.IsEqual(owner.defaults));
    EXPECT_EQ(bar->Combo()->count(), 1);
    EXPECT_EQ(bar->Combo()->currentIndex(), -1); // nothing selected until the dialog shows
    EXPECT_EQ(bar->AutoProfileIndex(), 0);

    // Selecting it hands its record over; the automatic button selects it again later.
    QSignalSpy set(bar.get(), &CRawModuleProfileControls::SigProfileDataSet);
    bar->OnSetAutoProfile();
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(bar->CurrentProfile().GetFileName(), "Unknown.prf");

    // A camera name with spaces keeps them in the file name; its key has underscores.
    owner.camera = "Velorin Optics Testcam 5";
    Load();
    EXPECT_TRUE(QFile::exists(GetCameraProfilesPath() + "/Velorin Optics Testcam 5.prf"));
    EXPECT_EQ(bar->Combo()->itemData(bar->AutoProfileIndex()).value<CRawModuleProfile::SDesc>().strKey,
              "Velorin_Optics_Testcam_5");
    EXPECT_EQ(bar->Profiles().size(), 2); // other cameras stay listed
}

TEST_F(RawProfiles, ForeignFilesAreRejectedAndStayOnDisk)
{
    Write(1, "UserProfile0.prf", "Mine");
    Write(1, "UserProfile1.prf", "Renamed later");
    // A copy under another file name keeps the hash of the original name.
    QFile::copy(GetUserCameraProfilesPath() + "/UserProfile0.prf",
                GetUserCameraProfilesPath() + "/UserProfile5.prf");
    // A user profile in the camera folder, and a camera profile in the user folder.
    Write(1, "Stray.prf", "Stray");
    QDir().mkpath(GetCameraProfilesPath());
    QFile::rename(GetUserCameraProfilesPath() + "/Stray.prf", GetCameraProfilesPath() + "/Stray.prf");
    Write(0, "Cam.prf", "Cam");
    QFile::rename(GetCameraProfilesPath() + "/Cam.prf", GetUserCameraProfilesPath() + "/Cam.prf");

    const std::string out = Load();
    for (const char* rejected : {"UserProfile5.prf", "Stray.prf", "Cam.prf"})
    {
        EXPECT_NE(out.find(std::string("Profile isn't valid: ") + rejected), std::string::npos) << out;
    }
    EXPECT_TRUE(QFile::exists(GetUserCameraProfilesPath() + "/UserProfile5.prf"));
    EXPECT_EQ(ComboTexts(), (QStringList{"Mine", "Renamed later", "---", "Unknown"}));

    // A new display name keeps the profile valid.
    GUI::ScopedModalHook answer(
        [](QDialog& d)
        {
            auto& input = static_cast<QInputDialog&>(d);
            input.setTextValue("Evening");
            input.accept();
            return input.result();
        });
    bar->RenameProfile(ComboTexts().indexOf("Renamed later"));
    EXPECT_EQ(ComboTexts(), (QStringList{"Evening", "Mine", "---", "Unknown"}));
    Load();
    EXPECT_EQ(ComboTexts(), (QStringList{"Evening", "Mine", "---", "Unknown"}));
}

TEST_F(RawProfiles, ListOrderSeparatorAndCount)
{
    Load();
    EXPECT_EQ(ComboTexts(), QStringList{"Unknown"}); // only camera profiles: no separator
    EXPECT_EQ(bar->Label()->text(), "Profile (1):");

    Write(1, "UserProfile0.prf", "beta");
    Write(1, "UserProfile1.prf", "Alpha");
    Write(1, "UserProfile2.prf", "gamma");
    Write(0, "Other Camera.prf", "Other Camera");
    Load();
    EXPECT_EQ(ComboTexts(), (QStringList{"Alpha", "beta", "gamma", "---", "Other Camera", "Unknown"}));
    EXPECT_EQ(bar->Label()->text(), "Profile (5):");
}

TEST_F(RawProfiles, UserProfilesTakeTheFirstFreeNumber)
{
    for (int n : {0, 1, 3})
        Write(1, MakeUserProfileFileName(n), QString("P%1").arg(n));
    Load();
    EXPECT_EQ(bar->NextUserFileName(), "UserProfile2.prf");

    QSignalSpy set(bar.get(), &CRawModuleProfileControls::SigProfileDataSet);
    QSignalSpy update(bar.get(), &CRawModuleProfileControls::SigUpdate);
    {
        GUI::ScopedModalHook accept(
            [](QDialog& d)
            {
                auto& input = static_cast<QInputDialog&>(d);
                EXPECT_EQ(input.textValue(), "Mein Profil");
                input.accept();
                return input.result();
            });
        bar->AddUserProfile();
    }
    const QString path = GetUserCameraProfilesPath() + "/UserProfile2.prf";
    ASSERT_TRUE(QFile::exists(path));
    // The new profile is selected and hands the defaults, not the edited values, to the dialog.
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(bar->CurrentProfile().GetFileName(), "UserProfile2.prf");
    EXPECT_TRUE(bar->CurrentProfile().m_data.IsEqual(owner.defaults));
    EXPECT_EQ(bar->Combo()->currentText(), "Mein Profil");
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update[0][0].toUInt(), 4u);
    EXPECT_EQ(bar->NextUserFileName(), "UserProfile4.prf");

    // Saving stores the dialog's values into the profile's file. The dialog took the profile's
    // whole record, header included, when it was selected.
    owner.current = bar->CurrentProfile().m_data;
    *owner.current.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.8f;
    {
        GUI::ScopedModalHook yes([](QDialog& d)
                                 { return GUI::ClickMessageBoxButton(d, QMessageBox::YesRole); });
        bar->OnSaveProfile();
    }
    SRawModuleData stored;
    stored.Load(QSettings(path, QSettings::IniFormat), SRawModuleData());
    EXPECT_FLOAT_EQ(*stored.FloatValue(SRawModuleData::eEXPOSE_EV), 0.8f);
    EXPECT_EQ(stored.strName, "Mein Profil");
    EXPECT_EQ(stored.iType, 1);

    // Deleting removes the file; the entry goes with it.
    {
        GUI::ScopedModalHook yes([](QDialog& d)
                                 { return GUI::ClickMessageBoxButton(d, QMessageBox::YesRole); });
        bar->DeleteProfile(ComboTexts().indexOf("P3"));
    }
    EXPECT_FALSE(QFile::exists(GetUserCameraProfilesPath() + "/UserProfile3.prf"));
    EXPECT_FALSE(ComboTexts().contains("P3"));
    EXPECT_EQ(bar->Combo()->currentText(), "Mein Profil"); // the current one is selected again
}

TEST_F(RawProfiles, AllUserNamesTakenGivesTheInformationBox)
{
    for (int n = 0; n < CRawModuleProfileControls::kMaxUserProfiles; ++n)
        Write(1, MakeUserProfileFileName(n), QString("P%1").arg(n));
    Load();
    EXPECT_TRUE(bar->NextUserFileName().isEmpty());
    QStringList boxes;
    GUI::ScopedModalHook answer(
        [&boxes](QDialog& d)
        {
            boxes << static_cast<QMessageBox&>(d).text();
            return GUI::ClickMessageBoxButton(d, QMessageBox::AcceptRole);
        });
    bar->AddUserProfile();
    EXPECT_EQ(boxes, QStringList{"Es können keine weiteren User Profile hinzugefügt werden."});
    EXPECT_EQ(bar->Profiles().size(), 251);
    EXPECT_EQ(QDir(GetUserCameraProfilesPath()).entryList(QDir::Files).size(), 250);
}

TEST(RawProfileNames, FileNameAndKey)
{
    struct
    {
        const char* given;
        const char* base;
    } cases[] = {{"UserProfile7.prf", "UserProfile7"},
                 {"My Cam.prf", "My Cam"},
                 {".prf", ".prf"},
                 {"", ""},
                 {"a.b.prf", "a.b"}};
    for (const auto& c : cases)
    {
        CRawModuleProfile p;
        p.SetFileName(c.given);
        EXPECT_EQ(p.m_strFileBaseName, c.base) << c.given;
    }
    CRawModuleProfile p;
    p.SetFileName("My Cam 2.prf");
    EXPECT_EQ(p.GetKey(), "My_Cam_2");
    EXPECT_EQ(p.GetFileName(), "My Cam 2.prf");
    EXPECT_TRUE(LessCaseInsensitive("Alpha", "beta"));
    EXPECT_FALSE(LessCaseInsensitive("beta", "Alpha"));
}

TEST_F(RawProfiles, TheContextMenuOffersSelectAndDeleteOnlyForOtherEntries)
{
    Write(1, "UserProfile0.prf", "Mine");
    Load();
    bar->OnSetAutoProfile(); // "Unknown" is current
    const int mine = ComboTexts().indexOf("Mine"), unknown = ComboTexts().indexOf("Unknown");
    // Reads the menu's enabled states and picks the entry with the given data (-1: none).
    const auto openMenu = [&](int index, int choose)
    {
        QList<bool> enabled;
        QTimer::singleShot(0,
                           [&]
                           {
                               auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                               if (!menu) return;
                               for (QAction* a : menu->actions())
                                   enabled << a->isEnabled();
                               if (choose >= 0) menu->setActiveAction(menu->actions()[choose]);
                               QTest::keyClick(menu, choose >= 0 ? Qt::Key_Return : Qt::Key_Escape);
                           });
        bar->OnProfileContextMenu(index, QPoint(100, 300));
        return enabled;
    };
    EXPECT_EQ(openMenu(unknown, -1), (QList<bool>{false, true, false}));
    EXPECT_EQ(openMenu(mine, -1), (QList<bool>{true, true, true}));
    {
        GUI::ScopedModalHook yes([](QDialog& d)
                                 { return GUI::ClickMessageBoxButton(d, QMessageBox::YesRole); });
        openMenu(mine, 2);
    }
    EXPECT_FALSE(QFile::exists(GetUserCameraProfilesPath() + "/UserProfile0.prf"));
    EXPECT_EQ(ComboTexts(), QStringList{"Unknown"});
}
