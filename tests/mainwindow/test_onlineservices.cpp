/*
 * Drives the online services against a small web server on this machine and checks what they show,
 * log and store. A test puts files into the server's folder, builds the services with that
 * server's address and a language, starts a download and waits for the replyHandled signal.
 * Standard output is captured meanwhile, because the reasons for skipped replies appear only
 * there. How late a reply counts is set through the start mark, not by waiting. The last two tests
 * need no server and check the address rules and the version text directly.
 */
#include "mainwindow/onlineservices.h"

#include "engine/core/math.h"
#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "platform/hirescounter.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace
{
// A python3 http.server on 127.0.0.1 that serves the files of a temporary folder; the test starts
// it and stops it by its process id.
class LocalServer
{
public:
    LocalServer()
    {
        // Listening on port 0 makes the system pick a free port. The probe has to close again
        // before python3 can take that port over.
        QTcpServer probe;
        EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        m_port = probe.serverPort();
        probe.close();
        m_process.setWorkingDirectory(m_root.path());
        m_process.start("python3", {"-m", "http.server", QString::number(m_port), "--bind", "127.0.0.1"});
        EXPECT_TRUE(m_process.waitForStarted(10000));
        // python3 can take seconds to start on a busy machine.
        QElapsedTimer waited;
        waited.start();
        // Tries to connect until the server answers, and gives up after a minute or as soon as the
        // process has ended. A started process alone does not mean that the port is open yet.
        while (waited.elapsed() < 60000 && m_process.state() == QProcess::Running)
        {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100)) return;
            QTest::qWait(25);
        }
        ADD_FAILURE() << "the local server did not answer: " << m_process.state() << " "
                      << m_process.readAllStandardError().toStdString();
    }
    ~LocalServer() { stop(); }

    // May be called more than once: a test can stop the server early and the destructor then finds
    // nothing to do. A process that ignores the polite request for 5 seconds is killed, and the
    // last wait collects it.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate(); // SIGTERM to this process id only
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }
    // The path begins with a slash and is the one later requested. Files are read for each
    // request, so a test can replace one while the server runs.
    void put(const QString& path, const QByteArray& bytes)
    {
        EXPECT_TRUE(TestSupport::WriteFile(m_root.path() + path, bytes));
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

private:
    // Declared before the process, so the folder is removed only after the server has been
    // stopped.
    QTemporaryDir m_root;
    QProcess m_process;
    quint16 m_port = 0;
};

// Builds the text of a version file whose keys start with the program key; 1, 14, 3534 gives lines
// ending in _major=1, _minor=14 and _build=3534. The extra text comes last and so still belongs to
// [General]; it has to bring its own line break.
QByteArray VersionFile(int major, int minor, int build, const char* extra = "")
{
    const QByteArray key = HDROnlineServices::ProgramKey().toUtf8();
    return "[General]\n" + key + "_major=" + QByteArray::number(major) + "\n" + key +
           "_minor=" + QByteArray::number(minor) + "\n" + key + "_build=" + QByteArray::number(build) +
           "\n" + key + "_win_url=https://dl.velorin.example/setup_3535.exe\n" + extra;
}

// Boxes the services show, answered at once.
struct Boxes
{
    // Declared before the hook, which writes to it. Its size is the number of boxes shown.
    QStringList texts;
    GUI::ScopedModalHook hook{[this](QDialog& dialog)
                              {
                                  texts << static_cast<QMessageBox&>(dialog).text();
                                  return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
                              }};
};

// One set of services with its own window and data folder, so that stored files do not pass from
// one case to the next.
struct Services
{
    QWidget window;
    QTemporaryDir folder;
    std::unique_ptr<HDROnlineServices> services;

    // The program's start lies msBack milliseconds back. By default it lies a minute ahead, so that
    // a reply the test expects on time is not late on a busy machine (2 s after the start count).
    Services(const QUrl& base, const QString& locale, double msBack = -60000.0)
    {
        services = std::make_unique<HDROnlineServices>(&window, folder.path() + "/", base, locale);
        // Takes the services away from the window, which leaves the unique_ptr as the only owner.
        services->setParent(nullptr);
        // Converts milliseconds to timer ticks: 2500 puts the start 2.5 seconds into the past and
        // so beyond the 2 second limit, while -60000 puts it a minute ahead.
        services->setStartMark(MP_GetTimerCount() - msBack / 1000.0 * double(Platform::HighResFrequency()));
    }
    QString versionFile() const { return services->versionFilePath(); }
    // Starts the version and statistics requests and waits until both were handled.
    std::string runVersionAndStat()
    {
        // Created before the requests start, so no reply can be missed.
        QSignalSpy handled(services.get(), &HDROnlineServices::replyHandled);
        testing::internal::CaptureStdout();
        services->startVersionAndStatDownloads();
        // Waits at most 1200 * 25 ms = 30 seconds. The event loop has to run in between, or no
        // reply would be handled.
        for (int i = 0; i < 1200 && handled.count() < 2; ++i)
            QTest::qWait(25);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(handled.count(), 2) << log;
        return log;
    }
};
} // namespace

TEST(OnlineServices, VersionFileDecidesTheNotice)
{
    LocalServer server;
    const char* const address = "https://dl.velorin.example/setup_3535.exe";
    {
        // This is the running program's own version, as the last test confirms with VersionNumber.
        // When the program's version changes, the numbers in these tests have to follow.
        server.put("/dorvanes/int/versions.ini", VersionFile(1, 14, 3534));
        Services online(server.base(), "de_DE");
        Boxes boxes;
        online.runVersionAndStat();
        EXPECT_TRUE(boxes.texts.isEmpty()) << "the same version is no update";
        // Asked for directly, the services answer even without an update; the automatic check
        // before it stayed silent.
        online.services->showUpdateInformation(true);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains("Sie benutze die aktuelle Version"));
        EXPECT_TRUE(QFile::exists(online.versionFile()));
    }
    {
        // One build higher is enough for a notice. The build is shown with five digits, hence
        // 03535.
        server.put("/dorvanes/int/versions.ini", VersionFile(1, 14, 3535));
        Services online(server.base(), "de_DE");
        Boxes boxes;
        online.runVersionAndStat();
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(HDROnlineServices::ProgramKey() + " V1.14.03535"));
        EXPECT_EQ(boxes.texts[0].count(address), 2) << "link target and link text";
        EXPECT_EQ(online.services->updateText(), boxes.texts[0]);
    }
}

TEST(OnlineServices, NewsHasNoFallbackBetweenLanguages)
{
    LocalServer server;
    const QByteArray key = HDROnlineServices::ProgramKey().toUtf8();
    // The file carries news for de_DE only, so the English services must come away with none.
    server.put("/dorvanes/int/versions.ini", VersionFile(1, 14, 3534, key + "_de_DE=Neu, jetzt\n"));
    Services english(server.base(), "en_GB");
    english.runVersionAndStat();
    EXPECT_TRUE(english.services->newsText().isEmpty());
    EXPECT_EQ(english.services->logoIconName(), "Orvanta");
    QList<QUrl> opened;
    // The hook refers to the local list, so it has to be put back before the test ends. Only
    // EXPECT checks stand in between, since a failed ASSERT would leave the function early.
    const GUI::OpenUrlHook previous = GUI::SetOpenUrlHook(
        [&](const QUrl& url)
        {
            opened << url;
            return true;
        });
    // Without news the logo opens an address; with news, as in the German case below, it shows a
    // box instead and the count of opened addresses stays at 1.
    english.services->orvantaLogo();
    EXPECT_EQ(opened.size(), 1);

    Services german(server.base(), "de_DE");
    german.runVersionAndStat();
    // QSettings reads an unquoted value with a comma as a list, so the services have to join the
    // parts again.
    EXPECT_EQ(german.services->newsText(), "Neu, jetzt") << "a comma does not split the news";
    EXPECT_EQ(german.services->logoIconName(), "OrvantaNews");
    Boxes boxes;
    german.services->orvantaLogo();
    GUI::SetOpenUrlHook(previous);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(boxes.texts, QStringList{"Neu, jetzt"});
}

TEST(OnlineServices, LateOrFailedReplyKeepsTheStoredFile)
{
    LocalServer server;
    server.put("/dorvanes/int/versions.ini", VersionFile(1, 14, 3534));
    // Newer than the program and different from what the server offers, so both an overwritten
    // file and a missing notice would be noticed.
    const QByteArray stored = VersionFile(1, 15, 0);
    {
        Services online(server.base(), "de_DE", 2500.0);
        ASSERT_TRUE(TestSupport::WriteFile(online.versionFile(), stored));
        Boxes boxes;
        const std::string log = online.runVersionAndStat();
        EXPECT_NE(log.find("VersionText skipped (2000ms elapsed)"), std::string::npos) << log;
        EXPECT_NE(log.find("StatText skipped (2000ms elapsed)"), std::string::npos) << log;
        ASSERT_EQ(boxes.texts.size(), 1) << "the stored newer version still notifies";
        EXPECT_TRUE(boxes.texts[0].contains("V1.15.00000"));
        QFile file(online.versionFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), stored);
    }
    // An in-time answer that is an error page (no such file), then no answer at all.
    LocalServer other;
    // The order matters: the server answers with an error page first and is then stopped for good,
    // as it has no way to start again.
    for (bool stopped : {false, true})
    {
        if (stopped) other.stop();
        Services online(other.base(), "de_DE");
        ASSERT_TRUE(TestSupport::WriteFile(online.versionFile(), stored));
        Boxes boxes;
        const std::string log = online.runVersionAndStat();
        EXPECT_NE(log.find("VersionText skipped (download failed)"), std::string::npos) << log;
        QFile file(online.versionFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), stored) << stopped;
        EXPECT_EQ(boxes.texts.size(), 1) << stopped;
    }
}

TEST(OnlineServices, StatisticsTextIsLogged)
{
    LocalServer server;
    // Rebuilds the name the services ask for: the program key, the kernel type with a capital
    // first letter and the word size, for example "Linux 64-Bit.txt" at the end.
    const QString path = "/dorvanes/int/stat/" + HDROnlineServices::ProgramKey() + "_" +
                         (QSysInfo::kernelType().left(1).toUpper() + QSysInfo::kernelType().mid(1)) + " " +
                         QString::number(QSysInfo::WordSize) + "-Bit.txt";
    server.put(path, "Benutzer heute: 12");
    server.put("/dorvanes/int/versions.ini", VersionFile(1, 14, 3534));
    Services online(server.base(), "de_DE");
    const std::string log = online.runVersionAndStat();
    EXPECT_NE(log.find("---------- downloaded stat/*.txt ------------\nBenutzer heute: 12\n"
                       "------ end downloaded stat/*.txt ------------"),
              std::string::npos)
        << log;
}

TEST(OnlineServices, WelcomePageFingerprint)
{
    LocalServer server;
    // The non-ASCII letters make sure that the fingerprint is taken from the bytes as sent and not
    // from converted text.
    const QByteArray page = "<html><body>Willkommen – grüß dich</body></html>\n";
    server.put("/dorvanes/int/welcome_velorin_de_DE.html", page);
    Services online(server.base(), "de_DE");
    bool showAlways = false;
    // The query reads the local variable at each call, so changing it later acts like ticking the
    // box.
    online.services->setShowAlwaysQuery([&] { return showAlways; });
    const QString ini = online.folder.path() + "/welcome.ini";
    ASSERT_TRUE(TestSupport::WriteFile(ini, "[General]\nShowAlways=false\n"));

    // Makes one download and returns its log. Each call has its own spy, so the wait is for this
    // reply and not an earlier one.
    const auto fetch = [&]
    {
        QSignalSpy handled(online.services.get(), &HDROnlineServices::replyHandled);
        testing::internal::CaptureStdout();
        online.services->startWelcomeDownload();
        EXPECT_TRUE(handled.wait(10000));
        return testing::internal::GetCapturedStdout();
    };
    fetch();
    QProcess md5sum;
    md5sum.setWorkingDirectory(online.folder.path());
    ASSERT_TRUE(TestSupport::WriteFile(online.folder.path() + "/page.html", page));
    // An independent tool supplies the expected value. It prints 32 hexadecimal digits before the
    // file name, and only those are kept.
    md5sum.start("md5sum", {"page.html"});
    ASSERT_TRUE(md5sum.waitForFinished(10000));
    const QString expected = QString::fromLatin1(md5sum.readAllStandardOutput()).left(32);
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Hash").toString(), expected);
    // Storing the hash must leave the other setting in the file as it was.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("ShowAlways").toString(), "false");

    // The same page again leaves the file alone.
    ASSERT_TRUE(TestSupport::WriteFile(ini, "[General]\nShowAlways=false\nHash=" + expected.toLatin1() + "\n"));
    std::string log = fetch();
    EXPECT_NE(log.find("Welcome Window skipped (hash identical)"), std::string::npos) << log;

    // Late replies count only while the box is ticked.
    online.services->setStartMark(MP_GetTimerCount() - 3.0 * double(Platform::HighResFrequency()));
    log = fetch();
    EXPECT_NE(log.find("Welcome Window skipped (2000ms elapsed)"), std::string::npos) << log;
    showAlways = true;
    log = fetch();
    // The reply is still late and the page still the same, yet with the box ticked neither is a
    // reason to skip it.
    EXPECT_EQ(log.find("skipped"), std::string::npos) << log;
}

TEST(OnlineServices, RequestsGoOnlyToHttpsOrThisMachine)
{
    // An empty second entry means the base is refused. Plain http passes only for this machine,
    // ftp not even there, and a slash at the end of the base is not doubled.
    const struct
    {
        const char* base;
        const char* url;
    } cases[] = {
        {"https://dl.velorin.example", "https://dl.velorin.example/dorvanes/int/versions.ini"},
        {"https://dl.velorin.example/", "https://dl.velorin.example/dorvanes/int/versions.ini"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/dorvanes/int/versions.ini"},
        {"http://localhost:8080", "http://localhost:8080/dorvanes/int/versions.ini"},
        {"http://dl.velorin.example", ""},
        {"ftp://127.0.0.1", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDROnlineServices::RequestUrl(QUrl(c.base), "/dorvanes/int/versions.ini"), QUrl(c.url))
            << c.base;
}

TEST(OnlineServices, OnlyHttpsDownloadAddressesBecomeLinks)
{
    // An https address becomes a link with the ampersand escaped in both target and text. The
    // others appear as coloured, escaped text, and their entries begin in the middle of the font
    // tag because only that part is compared.
    const struct
    {
        const char* address;
        const char* shown;
    } cases[] = {
        {"https://dl.velorin.example/a.exe?x=1&y=2",
         "<a href=\"https://dl.velorin.example/a.exe?x=1&amp;y=2\">https://dl.velorin.example/a.exe?x=1&amp;y=2</a>"},
        {"http://dl.velorin.example/a.exe", "#1f0000\">http://dl.velorin.example/a.exe</font>"},
        {"\"><script>x</script>", "#1f0000\">&quot;&gt;&lt;script&gt;x&lt;/script&gt;</font>"},
    };
    for (const auto& c : cases)
    {
        const QString text = HDROnlineServices::UpdateText("Key", 1, 15, 2, c.address);
        EXPECT_TRUE(text.contains(c.shown)) << text.toStdString();
        EXPECT_TRUE(text.contains("Key V1.15.00002"));
    }
    // Ties the numbers used in the version files above to the program's own version constant.
    EXPECT_EQ(HDROnlineServices::VersionNumber(1, 14, 3534), HDROnlineServices::ProgramVersionNumber);
    EXPECT_GT(HDROnlineServices::VersionNumber(99, 0, 0), HDROnlineServices::ProgramVersionNumber);
}
