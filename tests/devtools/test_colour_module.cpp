// The colour module's developer program: refuses what it cannot read, opens a photograph.
#include <QFile>

#include <FreeImage.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
struct Outcome
{
    int exitCode = -1;
    QString output;
};

Outcome ColourModule(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELORIN_PROGRAM_DIR "/colour-module"), args);
    Outcome run;
    if (!p.waitForFinished(120000)) return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.output = QString::fromLocal8Bit(p.readAll());
    return run;
}
} // namespace

TEST(ColourModuleProgram, RefusesWhatItCannotReadAndOpensAPhotograph)
{
    QTemporaryDir dir;
    const QString notAPicture = dir.filePath(QStringLiteral("notes.png"));
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture here");
    f.close();
    struct Case
    {
        QStringList args;
        const char* reason;
    };
    const Case refused[] = {
        {{dir.filePath(QStringLiteral("missing.png"))}, "no such file"},
        {{notAPicture}, "cannot be decoded"},
        {{}, "usage"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.reason);
        const Outcome run = ColourModule(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.contains(QLatin1String(c.reason))) << run.output.toStdString();
    }
    const Outcome shown = ColourModule(
        {QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"), QStringLiteral("--layers"),
         QStringLiteral("2"), QStringLiteral("--quit-after"), QStringLiteral("300")});
    EXPECT_EQ(shown.exitCode, 0) << shown.output.toStdString();
}

TEST(ColourModuleProgram, WritesTheMaskOfTheOpenLayerBesideThePicture)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("coffee.png"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"), picture));
    const Outcome run =
        ColourModule({picture, QStringLiteral("--layers"), QStringLiteral("1"), QStringLiteral("--pick"),
                      QStringLiteral("0.3,0.75"), QStringLiteral("--save-mask"),
                      QStringLiteral("--quit-after"), QStringLiteral("200")});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    const QByteArray mask = dir.filePath(QStringLiteral("coffee_mask.png")).toLocal8Bit();
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, mask.constData(), 0);
    ASSERT_NE(loaded, nullptr) << run.output.toStdString();
    EXPECT_EQ(FreeImage_GetImageType(loaded), FIT_UINT16);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 600u);
    EXPECT_EQ(FreeImage_GetHeight(loaded), 400u);
    // White on the picked saucer, black on the white cup rim.
    const auto at = [loaded](int x, int y)
    { return reinterpret_cast<const std::uint16_t*>(FreeImage_GetScanLine(loaded, 399 - y))[x]; };
    EXPECT_GT(at(180, 300), 60000);
    EXPECT_EQ(at(290, 20), 0);
    FreeImage_Unload(loaded);
}
