/*
 * Drives the main window's add-on actions from start to finish: importing, removing, listing and
 * the scan made at construction. Packages are written to temporary folders, and a hook stands in
 * for the user in every dialog. Order matters throughout: the home folder comes first, then the
 * installed packages, then the window, because the constructor reads the add-on folder and fills
 * the effect add-on table. That table and the factory folder are global to the process, so tests
 * destroy a window before checking the next start and clear the factory folder after using it.
 */
#include "mainwindow/hdrmainwindow.h"

#include "gui/modalseam.h"
#include "looks/effectdefinitions.h"
#include "platform/userfolder.h"
#include "services/statistic.h"
#include "support/test_support.h"
#include "tools/addons/addons.h"
#include "tools/addons/factoryaddons.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <sstream>

namespace
{
// Windows built in this test program import no factory packages unless a test gives them some.
const bool kNoFactoryAddons = []
{
    // Runs while the namespace-scope variables are initialised; the constant only gives the call a
    // place to happen. Tests that set a folder must clear it again, or windows of later tests
    // would import from it.
    SetFactoryAddonFolder(QString());
    return true;
}();

// Ends in a slash so that callers can append relative names directly, as in UserFolder() +
// "Addons/film.dvaddon".
QString UserFolder()
{
    return Platform::UserFolder() + QLatin1Char('/');
}

// Construction already scans the installed add-ons, so whatever a test wants found at start must
// be on disk before this call.
std::unique_ptr<HDRMainWindow> MakeWindow()
{
    return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
}

// A package folder holding one description with an effect file; returns the description's path.
QString WritePackage(const QString& folder, const QString& name, const QVariantMap& changes = {})
{
    // Creates the missing parent folders too, so callers may name a package folder that does not
    // exist yet; QFile would not create it.
    QDir().mkpath(folder + "/xml");
    QFile effect(folder + "/xml/fx.xml");
    effect.open(QIODevice::WriteOnly);
    effect.write("<effects/>");
    // A description the import accepts as it stands. Its xml and ppxml values together lead to the
    // xml/fx.xml written above.
    QVariantMap keys = {{"name", name},      {"family", ADDON_FAMILY}, {"hash", ADDON_PRODUCT_CONSTANT},
                        {"majorversion", 1}, {"minorversion", 14},     {"buildversion", 3534},
                        {"ppxml", "fx.xml"}, {"xml", "xml"},           {"presets", "p_"}};
    // Changes replace a default or add a new key: "hash" overwrites the constant, while "textures"
    // has no default and is added.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        keys[it.key()] = it.value();
    const QString path = folder + "/" + name + ".dvaddon";
    // The settings reach the disk when this object is destroyed on return, so the caller gets the
    // path of a complete file.
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup("Addon");
    for (auto it = keys.begin(); it != keys.end(); ++it)
        settings.setValue(it.key(), it.value());
    return path;
}

// Installs a package as an earlier run of the program did.
void Install(const QString& path)
{
    // Calls the import function directly, without a window or a menu action. A failed ASSERT
    // leaves only this helper, not the calling test; the log then shows why the package was
    // refused.
    std::ostringstream log;
    ASSERT_EQ(importAddonPackage(UserFolder(), path, log).outcome, EAddonImport::Imported) << log.str();
}

// Answers the add-on dialogs as a user would: file dialogs with `file` (cancelled when empty),
// questions with yes or no, single-button boxes with their button. Every box is recorded as
// "title|text".
struct User
{
    explicit User(QString answer = {}, bool yesAnswer = true) : file(std::move(answer)), yes(yesAnswer) {}
    QString file;
    bool yes = true;
    QStringList boxes;
    QStringList folders;
    // Optional; called with each message box after it is recorded and before its button is
    // clicked.
    std::function<void(QMessageBox&)> look;
    // The hook captures this, so a User must stay where it was created. Being the last member, it
    // is set up after the fields it writes to and removed before they are destroyed.
    GUI::ScopedModalHook hook{[this](QDialog& dialog)
                              {
                                  // File dialogs have to be sorted out first, because whatever
                                  // remains is cast to a message box without a check.
                                  if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                                  {
                                      // Noted before the answer, so a cancelled dialog leaves its
                                      // folder here as well.
                                      folders << files->directory().absolutePath();
                                      if (file.isEmpty()) return int(QDialog::Rejected);
                                      files->selectFile(file);
                                      return int(QDialog::Accepted);
                                  }
                                  auto& box = static_cast<QMessageBox&>(dialog);
                                  boxes << box.windowTitle() + "|" + box.text();
                                  if (look) look(box);
                                  return GUI::ClickMessageBoxButton(dialog, yes ? QMessageBox::YesRole
                                                                                : QMessageBox::NoRole);
                              }};
};

int Counter(const HDRMainWindow& window, const char* name)
{
    return window.hdrStatistic()->counter(QString::fromLatin1(name));
}
} // namespace

TEST(MainWindowAddons, ConstructorScansBeforeTheCountersAndPublishesTheTable)
{
    TestSupport::FreshHome home;
    QTemporaryDir packages;
    QDir().mkpath(UserFolder());
    Install(WritePackage(packages.path(), "film"));

    // Capturing starts after the install, so the text holds only what the constructor prints.
    testing::internal::CaptureStdout();
    auto window = MakeWindow();
    const std::string out = testing::internal::GetCapturedStdout();
    const auto cleanUp = out.find("Removing unused Addon files...");
    // One search text across two lines: the acceptance has to follow the heading directly, with no
    // other add-on in between.
    const auto scan = out.find("Loading Addons...\n Addon 'film' accepted\n");
    const auto timed = out.find(" ms - AddonLoadAllInformation\n");
    const auto counters = out.find(" ms - Create m_pHDRStatistic");
    // A text that is not found gives npos, the largest value, which would pass as the right-hand
    // side of a less-than check. These positions are therefore asserted before they are compared.
    ASSERT_NE(cleanUp, std::string::npos) << out;
    ASSERT_NE(scan, std::string::npos) << out;
    ASSERT_NE(timed, std::string::npos) << out;
    EXPECT_LT(cleanUp, scan);
    EXPECT_LT(scan, timed);
    EXPECT_LT(timed, counters);

    EXPECT_TRUE(window->isAddonActive(0));
    EXPECT_EQ(EffectAddonTable().getAddonPPXml(0), "fx.xml");
    EXPECT_EQ(EffectAddonTable().getAddonPresets(0), "p_");
    EXPECT_TRUE(AddonEffectDefinitionPath(0).endsWith("/Addons/xml/fx.xml"));
    window.reset();
    EXPECT_FALSE(EffectAddonTable().isAddonActive(0)) << "the table goes with the window";
}

TEST(MainWindowAddons, ImportThroughTheMenu)
{
    TestSupport::FreshHome home;
    QTemporaryDir packages;
    auto window = MakeWindow();
    // The temporary settings object writes its file at the end of this statement, before the
    // import action looks up the folder to open in.
    QSettings(UserFolder() + "lastsaveformat.ini", QSettings::IniFormat)
        .setValue("lastDialogPath", packages.path());

    {
        User user; // cancels the dialog
        window->importAddonAct->trigger();
        EXPECT_EQ(user.folders, QStringList({packages.path()}));
        EXPECT_TRUE(user.boxes.isEmpty());
        EXPECT_EQ(Counter(*window, "m_iAddonImported"), 0);
    }

    const QString good = WritePackage(packages.path() + "/good", "film");
    // The second round imports the same package again: it succeeds and is counted, but the list of
    // imported names still holds film.dvaddon once.
    for (int round = 1; round <= 2; ++round)
    {
        User user{good};
        window->importAddonAct->trigger();
        ASSERT_EQ(user.boxes.size(), 1);
        EXPECT_TRUE(user.boxes[0].startsWith("Addon importiert|Das Addon wurde erfolgtreich importiert."));
        EXPECT_EQ(window->addonsImported(), QStringList({"film.dvaddon"}));
        EXPECT_EQ(Counter(*window, "m_iAddonImported"), round);
    }
    EXPECT_FALSE(window->isAddonActive(0)) << "the table keeps the state of the start";

    // Each row spoils one key of an otherwise acceptable description and gives the exact box
    // expected. The last two name a path that climbs out of the package folder and an absolute
    // one.
    const struct
    {
        QVariantMap changes;
        QString box;
    } refusals[] = {
        {{{"hash", 1}}, "Warnung|Dieses Addon ist nicht kompatibel zu " + AddonProgramName()},
        {{{"minorversion", 15}},
         "Warnung|Dieses Addon benötigt mindestens die Programmversion V1.15.3534\r\n\r\n"
         "Ihre Programmversion ist V1.22.03534"},
        {{{"ppxml", "../evil"}}, "Warnung|bad.dvaddon\r\n\r\nDas Addon konnte nicht importiert werden."},
        {{{"textures", "/etc"}}, "Warnung|bad.dvaddon\r\n\r\nDas Addon konnte nicht importiert werden."},
    };
    // All rows write to the same bad.dvaddon. Keys with a default are set back each round, but
    // "textures" has none and would stay in the file for any row placed after it.
    for (const auto& refusal : refusals)
    {
        User user;
        // The path is handed over directly, so no file dialog is needed and the user's empty file
        // name does not matter.
        window->importAddon(WritePackage(packages.path() + "/bad", "bad", refusal.changes));
        EXPECT_EQ(user.boxes, QStringList({refusal.box}));
        EXPECT_FALSE(QFile::exists(UserFolder() + "Addons/bad.dvaddon"));
    }
    EXPECT_EQ(window->addonsImported(), QStringList({"film.dvaddon"}));
}

TEST(MainWindowAddons, RemovalAsksAndTakesEffectAtTheNextStart)
{
    TestSupport::FreshHome home;
    QTemporaryDir packages;
    {
        auto window = MakeWindow();
        // A file is ready to be chosen, so the empty folder list below shows that no file dialog
        // was opened at all.
        User user{packages.path() + "/x.dvaddon"};
        window->removeAddonAct->trigger();
        EXPECT_EQ(user.boxes, QStringList({"Warnung|Es konnten keine importierten Addons gefunden werden."}));
        EXPECT_TRUE(user.folders.isEmpty());
        EXPECT_EQ(Counter(*window, "m_iAddonDeleted"), 0);
    }

    Install(WritePackage(packages.path(), "film"));
    const QString installed = UserFolder() + "Addons/film.dvaddon";
    // Built after the install, so its scan finds film; the window of the first block is already
    // gone.
    auto window = MakeWindow();
    {
        // Said no: counted, nothing deleted, nothing recorded.
        User user{installed, false};
        window->removeAddonAct->trigger();
        EXPECT_EQ(user.folders, QStringList({QDir(UserFolder() + "Addons").absolutePath()}));
        EXPECT_EQ(
            user.boxes,
            QStringList({"Addon entfernen|film.dvaddon\r\n\r\nWollen Sie das Addon wirklich entfernen?"}));
        EXPECT_TRUE(QFile::exists(installed));
        EXPECT_TRUE(window->addonsRemoved().isEmpty());
    }
    {
        // A file outside the add-on folder: only its name counts, and no add-on has that name.
        User user{WritePackage(packages.path() + "/elsewhere", "other")};
        window->removeAddonAct->trigger();
        ASSERT_EQ(user.boxes.size(), 2);
        EXPECT_TRUE(user.boxes[1].startsWith("Addon entfernt|Das Addon wurde erfolgtreich entfernt."));
        EXPECT_TRUE(QFile::exists(installed));
        EXPECT_TRUE(QFile::exists(packages.path() + "/elsewhere/other.dvaddon"));
    }
    {
        // Confirming deletes the effect file along with the description.
        User user{installed};
        window->removeAddonAct->trigger();
        EXPECT_FALSE(QFile::exists(installed));
        EXPECT_FALSE(QFile::exists(UserFolder() + "Addons/xml/fx.xml"));
    }
    // Names appear in the order of confirmation, including one that matched no add-on; the
    // declined removal is absent.
    EXPECT_EQ(window->addonsRemoved(), QStringList({"other.dvaddon", "film.dvaddon"}));
    // The declined attempt, the foreign file and film make three; the attempt with nothing
    // installed belonged to the earlier window.
    EXPECT_EQ(Counter(*window, "m_iAddonDeleted"), 3);
    EXPECT_TRUE(window->isAddonActive(0)) << "active until the next start";
    window.reset();
    EXPECT_FALSE(MakeWindow()->isAddonActive(0));
}

// The box can be looked at when VELORIN_SCREENSHOT names a file.
TEST(MainWindowAddons, InformationBoxShowsStatesAndPendingChanges)
{
    TestSupport::FreshHome home;
    QTemporaryDir packages;
    // Separate source folders, because both packages contain an xml/fx.xml.
    Install(WritePackage(packages.path() + "/a", "Filmkorn"));
    Install(WritePackage(packages.path() + "/b", "Lichtspiele"));
    // Installed by hand for a later program version: refused at start.
    QSettings(UserFolder() + "Addons/Lichtspiele.dvaddon", QSettings::IniFormat)
        .setValue("Addon/buildversion", 9999);
    // The scan has to come after the edit above, since the states shown later are those found at
    // construction.
    auto window = MakeWindow();
    ASSERT_TRUE(window->isAddonActive(0));
    ASSERT_EQ(window->addonInfo().entries[1].status, 1);

    {
        // Each step has its own User, which ends with its block, so the last one records nothing
        // but the information box.
        User user{WritePackage(packages.path() + "/c", "Neu")};
        window->importAddonAct->trigger();
    }
    {
        User user{UserFolder() + "Addons/Filmkorn.dvaddon"};
        window->removeAddonAct->trigger();
    }
    User user;
    user.look = [](QMessageBox& box)
    {
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        // The image is taken inside the hook, while the box still exists; without the variable the
        // test runs the same checks and writes no file.
        if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty())
        {
            box.show();
            QApplication::processEvents();
            box.grab().save(QString::fromLocal8Bit(path));
        }
    };
    window->infoAddonAct->trigger();
    ASSERT_EQ(user.boxes.size(), 1);
    // Building the expected text with the same function checks what the window passes to it: Neu
    // as a pending import and Filmkorn as a pending removal.
    EXPECT_EQ(user.boxes[0], "Addon Information|" + AddonInformationText(window->addonInfo(), {"Neu.dvaddon"},
                                                                         {"Filmkorn.dvaddon"}));
    // Colours are compared as literals, since the check above would follow any change in the text
    // function. Filmkorn keeps the colour of an active add-on although its removal is pending.
    EXPECT_NE(user.boxes[0].indexOf("#5fbf5f\">Addon -> Filmkorn"), -1);
    EXPECT_NE(user.boxes[0].indexOf("#bf5f5f\">Addon -> Lichtspiele"), -1);
}

// The program's own factory packages on a fresh start: imported silently before the clean-up, and
// their effects join the built-in ones.
TEST(MainWindowAddons, TheConstructorInstallsTheFactoryPackagesSilentlyBeforeTheScan)
{
    TestSupport::FreshHome home;
    SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
    // Nothing should ask for an answer; this User is here to record any box that appears.
    User user;
    testing::internal::CaptureStdout();
    auto window = MakeWindow();
    const std::string out = testing::internal::GetCapturedStdout();
    // Cleared before the first ASSERT, which could leave the test early and pass the folder on to
    // later windows.
    SetFactoryAddonFolder(QString());
    const auto imported = out.find(" Factory addon velorin_base.dvaddon -> imported");
    ASSERT_NE(imported, std::string::npos) << out;
    EXPECT_LT(imported, out.find("Removing unused Addon files..."));
    EXPECT_EQ(window->addonInfo().installedCount(), 7);
    EXPECT_TRUE(user.boxes.isEmpty());
    // Factory packages do not count as the user's imports, neither in the list nor in the
    // statistic.
    EXPECT_TRUE(window->addonsImported().isEmpty());
    EXPECT_EQ(Counter(*window, "m_iAddonImported"), 0);

    CEffectDefinitionSet builtIn;
    builtIn.addDocument(LoadBuiltInEffectDefinitions());
    CEffectDefinitionSet all;
    for (const QDomDocument& document : LoadEffectDefinitionDocuments())
        all.addDocument(document);
    // Fixes the base of the next comparison: with 15 built-in definitions, the add-ons must bring
    // more than 50 of their own, so over 65 in total.
    ASSERT_EQ(builtIn.definitions().size(), 15);
    EXPECT_GT(all.definitions().size(), 15 + 50);
    EXPECT_TRUE(all.hasKernel("MP_calcPixelTMfattal"));
}

// A start that can read none of the factory packages (here: each description is a dangling link,
// as unreadable as a file of another user) says so in a box naming the folder; the readable packages
// of the test above give none.
TEST(MainWindowAddons, AStartThatCanReadNoFactoryPackageSaysSo)
{
    TestSupport::FreshHome home;
    QTemporaryDir program;
    const QString factory = program.path() + "/addons";
    for (const QString name : {"velorin_base", "velorin_textures_2d"})
    {
        ASSERT_TRUE(QDir().mkpath(factory + "/" + name));
        // The target "gone" is never created, so the description is listed in its folder but
        // cannot be opened, whatever rights the test runs with.
        ASSERT_TRUE(QFile::link(factory + "/gone", factory + "/" + name + "/" + name + ".dvaddon"));
    }
    SetFactoryAddonFolder(factory);
    User user;
    auto window = MakeWindow();
    SetFactoryAddonFolder(QString());
    // One box covers both unreadable packages.
    ASSERT_EQ(user.boxes.size(), 1) << user.boxes.join("\n").toStdString();
    EXPECT_TRUE(
        user.boxes[0].startsWith("Mitgelieferte Addons nicht lesbar|Keines der mitgelieferten Addons im "
                                 "Ordner " +
                                 factory + " kann gelesen werden."))
        << user.boxes[0].toStdString();
    EXPECT_EQ(window->addonInfo().installedCount(), 0);
}
