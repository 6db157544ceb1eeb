// The colour module's developer program: refuses what it cannot read, opens a photograph, turns a
// picked colour to a target hue.
#include <QFile>

#include <FreeImage.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

namespace
{
// The share of the grab's strongly coloured pixels whose hue lies within 15 degrees of `hue`.
double ShareNearHue(FIBITMAP* grab, int hue)
{
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(grab);
    const int w = static_cast<int>(FreeImage_GetWidth(rgb)), h = static_cast<int>(FreeImage_GetHeight(rgb));
    int near = 0, all = 0;
    for (int y = 0; y < h; ++y)
    {
        const BYTE* row = FreeImage_GetScanLine(rgb, y);
        for (int x = 0; x < w; ++x, row += 3)
        {
            const int r = row[FI_RGBA_RED], g = row[FI_RGBA_GREEN], b = row[FI_RGBA_BLUE];
            const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
            ++all;
            if (mx < 40 || mx - mn < 0.3 * mx) continue;
            const double d = mx - mn;
            double deg = mx == r ? 60.0 * (g - b) / d
                                 : (mx == g ? 120.0 + 60.0 * (b - r) / d : 240.0 + 60.0 * (r - g) / d);
            deg = std::fmod(deg + 360.0, 360.0);
            if (std::abs(std::fmod(deg - hue + 540.0, 360.0) - 180.0) < 15.0) ++near;
        }
    }
    FreeImage_Unload(rgb);
    return all ? static_cast<double>(near) / all : 0.0;
}
} // namespace

// The picked saucer turns to the hue asked for, in degrees as the target hue slider shows them,
// with or without a layer asked for; a hue outside the slider's range, or no colour picked to turn,
// is a bad command line.
TEST(ColourModuleProgram, TurnsThePickedColourToTheTargetHue)
{
    QTemporaryDir dir;
    const int hues[] = {200, 120};
    double share[2][2];
    for (int i = 0; i < 2; ++i)
    {
        const QString grab = dir.filePath(QStringLiteral("grab%1.png").arg(hues[i]));
        // The second turn asks for no layer: it adds the one it needs.
        const QStringList layers =
            i == 0 ? QStringList{QStringLiteral("--layers"), QStringLiteral("1")} : QStringList{};
        const Outcome run = ColourModule(
            QStringList{QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png")} + layers +
            QStringList{QStringLiteral("--pick"), QStringLiteral("0.5,0.75"), QStringLiteral("--to-hue"),
                        QString::number(hues[i]), QStringLiteral("--grab"), grab,
                        QStringLiteral("--quit-after"), QStringLiteral("300")});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(QStringLiteral("target hue %1\n").arg(hues[i])))
            << run.output.toStdString();
        FIBITMAP* picture = FreeImage_Load(FIF_PNG, grab.toLocal8Bit().constData(), 0);
        ASSERT_NE(picture, nullptr);
        for (int j = 0; j < 2; ++j)
            share[i][j] = ShareNearHue(picture, hues[j]);
        FreeImage_Unload(picture);
    }
    // The saucer and the table cover a good part of the window in the hue asked for, little in the other.
    EXPECT_GT(share[0][0], 0.1);
    EXPECT_GT(share[1][1], 0.1);
    EXPECT_LT(share[0][1], share[1][1] / 4);
    EXPECT_LT(share[1][0], share[0][0] / 4);

    for (const char* bad : {"360", "-1", "blue"})
    {
        const Outcome run =
            ColourModule({QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"),
                          QStringLiteral("--to-hue"), QLatin1String(bad)});
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_TRUE(run.output.contains(QLatin1String("usage"))) << bad;
    }
    // Without a picked colour there is nothing to turn: the reason, not a silent success.
    const Outcome unpicked =
        ColourModule({QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/coffee.png"),
                      QStringLiteral("--layers"), QStringLiteral("1"), QStringLiteral("--to-hue"),
                      QStringLiteral("200"), QStringLiteral("--quit-after"), QStringLiteral("100")});
    EXPECT_EQ(unpicked.exitCode, 2);
    EXPECT_TRUE(unpicked.output.contains(QLatin1String("--to-hue needs --pick")))
        << unpicked.output.toStdString();
}
