#include "devtools/mp_run.h"
#include "engine/core/engine.h"
#include "engine/core/workbuffers.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>

namespace
{
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int RunProgram(const QStringList& args, QByteArray* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VELORIN_PROGRAM_DIR "/mp-run"), args);
    if (!p.waitForFinished(60000)) return -1;
    if (output) *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

MpRunImage Sample(int w, int h)
{
    MpRunImage img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h * 3; ++i)
        img.samples.push_back(static_cast<std::uint16_t>(i * 7919 % 65536));
    return img;
}

// Runs the program with the key and settings of `run` on a sample picture in files of the given
// kind; every sample comes back within a level.
void ExpectPictureKept(const QStringList& run, const QString& suffix)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/in" + suffix, out = dir.path() + "/o" + suffix;
    const MpRunImage img = Sample(9, 7);
    QString error;
    ASSERT_TRUE(MpRunSave(in, img, &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram(QStringList{run.front(), in, out} + run.mid(1), &log), 0) << log.toStdString();
    MpRunImage back;
    ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
    ASSERT_EQ(back.samples.size(), img.samples.size());
    for (std::size_t i = 0; i < img.samples.size(); ++i)
        ASSERT_LE(std::abs(back.samples[i] - img.samples[i]), 1) << i;
}
} // namespace

TEST(MpRun, CommandLinesThatAreRefused)
{
    struct Case
    {
        QStringList args;
        const char* says;
    };
    const Case cases[] = {
        {{"MP_calcPixelNegative", "a.ppm"}, "usage"},
        {{"MP_calcPixelNoSuchThing", "a.ppm", "b.ppm"}, "not an effect key"},
        {{"MP_calcPixelNeg", "a.ppm", "b.ppm"}, "not an effect key"},
        {{"MP_calcPixelNegative", "a.ppm", "b.png"}, ".ppm or .tif"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--set", "11.0=1"}, "B.I=V"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--set", "1.256=1"}, "B.I=V"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--set", "1.2"}, "B.I=V"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--threads", "0"}, "--threads"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--threads"}, "needs a value"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--fast"}, "unknown option"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--curve", "11=1"}, "B=Y"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--curve", "1=x"}, "B=Y"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--texture", "1280=t.tif"}, "SLOT=FILE"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--texture", "3="}, "SLOT=FILE"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--anim", "x"}, "--anim"},
        {{"MP_calcPixelNegative", "a.ppm", "b.ppm", "--anim", "inf"}, "--anim"},
        {{"MP_calcPixelMaskGradient", "a.ppm", "b.ppm", "--work-buffers", "--mask-out"}, "needs a value"},
        {{"MP_calcPixelMaskGradient", "a.ppm", "b.ppm", "--work-buffers", "--mask-out", "m.png"}, ".pgm"},
        {{"MP_calcPixelMaskGradient", "a.ppm", "b.ppm", "--mask-out", "m.pgm"}, "needs --work-buffers"},
    };
    for (const Case& c : cases)
    {
        MpRunOptions o;
        QString error;
        EXPECT_FALSE(MpRunParse(c.args, &o, &error)) << c.args.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << error.toStdString();
    }
    MpRunOptions o;
    QString error;
    ASSERT_TRUE(MpRunParse({"MP_calcPixelGammaColor", "in.tif", "out.tiff", "--set", "3.1=50", "--opencl",
                            "--set", "0.0=0.25", "--threads", "3", "--curve", "1=0.5", "--texture", "3=t.tif",
                            "--anim", "4.5"},
                           &o, &error))
        << error.toStdString();
    EXPECT_EQ(o.input, "in.tif");
    EXPECT_EQ(o.output, "out.tiff");
    EXPECT_TRUE(o.opencl);
    EXPECT_EQ(o.threads, 3);
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[0].block, 3);
    EXPECT_EQ(o.settings[0].index, 1);
    EXPECT_FLOAT_EQ(o.settings[0].value, 50.0f);
    EXPECT_FLOAT_EQ(o.settings[1].value, 0.25f);
    ASSERT_EQ(o.curves.size(), 1u);
    EXPECT_EQ(o.curves[0].block, 1);
    EXPECT_FLOAT_EQ(o.curves[0].value, 0.5f);
    ASSERT_EQ(o.textures.size(), 1u);
    EXPECT_EQ(o.textures[0].slot, 3);
    EXPECT_EQ(o.textures[0].file, "t.tif");
    EXPECT_FLOAT_EQ(o.anim, 4.5f);
}

// A texture goes into its slot in the slot's form: RGB48 as read, 8-bit RGB as the high bytes.
TEST(MpRun, TexturesTakeTheFormOfTheirSlot)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString file = dir.path() + "/t.ppm";
    const MpRunImage img = Sample(3, 2);
    QString error;
    ASSERT_TRUE(MpRunSave(file, img, &error)) << error.toStdString();
    ASSERT_TRUE(MpRunLoadTexture(3, file, &error)) << error.toStdString();
    ASSERT_TRUE(MpRunLoadTexture(360, file, &error)) << error.toStdString();
    EXPECT_EQ(MP_GetTextureWidth(3), 3);
    EXPECT_EQ(MP_GetTextureHeight(360), 2);
    const auto* wide = static_cast<const std::uint16_t*>(MP_GetTextureData(3));
    const auto* narrow = static_cast<const std::uint8_t*>(MP_GetTextureData(360));
    for (std::size_t i = 0; i < img.samples.size(); ++i)
    {
        ASSERT_EQ(wide[i], img.samples[i]) << i;
        ASSERT_EQ(narrow[i], img.samples[i] >> 8) << i;
    }
    EXPECT_FALSE(MpRunLoadTexture(4, dir.path() + "/missing.ppm", &error));
    EXPECT_EQ(MP_GetTextureData(4), nullptr);
    MP_ExitEngine();
}

namespace
{
// An 8-bit PNG of w x h pixels, every sample `level`.
void SavePng(const QString& path, int w, int h, BYTE level)
{
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < h; ++y)
        std::fill_n(FreeImage_GetScanLine(bitmap, y), w * 3, level);
    const QByteArray name = QFile::encodeName(path);
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, name.constData(), 0));
    FreeImage_Unload(bitmap);
}
} // namespace

// The film frame from the command line: at amount 0 the picture comes back within a level;
// without its texture the head's refusal ends the program with 3; a texture for the fabric slot
// arrives as 8-bit texels, the form the fabric overlays read.
TEST(MpRun, FilmframeTakesItsTextureFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString frame = dir.path() + "/frame.png";
    SavePng(frame, 6, 4, 200);
    ExpectPictureKept({"MP_calcPixelStructureFilmframe", "--texture", "300=" + frame, "--set", "1.0=0"},
                      ".tif");

    const QString a = dir.path() + "/a.tif", b = dir.path() + "/b.tif";
    QString error;
    ASSERT_TRUE(MpRunSave(a, Sample(9, 7), &error)) << error.toStdString();
    QByteArray log;
    EXPECT_EQ(RunProgram({"MP_calcPixelStructureFilmframe", a, b, "--set", "1.0=0"}, &log), 3)
        << log.toStdString();
    EXPECT_FALSE(QFile::exists(b));

    MP_InitEngine("", 2);
    ASSERT_TRUE(MpRunLoadTexture(4, frame, &error)) << error.toStdString();
    EXPECT_EQ(MP_GetTextureBytesPerPixel(4), 3);
    const auto* texels = static_cast<const std::uint8_t*>(MP_GetTextureData(4));
    for (int i = 0; i < 6 * 4 * 3; ++i)
        ASSERT_EQ(texels[i], 200) << i;
    MP_ExitEngine();
}

// The light glow from the command line: at intensity 0 the picture comes back within a level;
// without its texture the head's refusal ends the program with 3.
TEST(MpRun, GlowTakesItsTextureFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString glow = dir.path() + "/glow.png";
    SavePng(glow, 6, 4, 220);
    ExpectPictureKept({"MP_calcPixelStructureGlow", "--texture", "600=" + glow, "--set", "3.0=0"}, ".tif");

    const QString a = dir.path() + "/a.tif", b = dir.path() + "/b.tif";
    QString error;
    ASSERT_TRUE(MpRunSave(a, Sample(9, 7), &error)) << error.toStdString();
    QByteArray log;
    EXPECT_EQ(RunProgram({"MP_calcPixelStructureGlow", a, b, "--set", "3.0=0"}, &log), 3)
        << log.toStdString();
    EXPECT_FALSE(QFile::exists(b));
}

// The double exposure from the command line: at strength 0 the picture comes back within a level;
// the micro structure runs with its seven textures handed in one by one.
TEST(MpRun, DoubleExposureAndMicroStructureTakeTheirTextures)
{
    QTemporaryDir dir;
    const QString picture = dir.path() + "/d.png";
    SavePng(picture, 8, 6, 90);
    ExpectPictureKept(
        {"MP_calcPixelStructureDouble", "--texture", "281=" + picture, "--set", "0.0=0.1", "--set", "1.0=0"},
        ".tif");

    const QString a = dir.path() + "/a.tif", b = dir.path() + "/b.tif";
    QString error;
    ASSERT_TRUE(MpRunSave(a, Sample(9, 7), &error)) << error.toStdString();
    QStringList run = {"MP_calcPixelAddMicroStructure", a, b, "--set", "1.0=0.8", "--set", "2.0=0.5"};
    for (int slot = 1000; slot <= 1006; ++slot)
        run << "--texture" << QString::number(slot) + "=" + picture;
    QByteArray log;
    EXPECT_EQ(RunProgram(run, &log), 0) << log.toStdString();
    EXPECT_TRUE(QFile::exists(b));
}

// Sharpen from the command line with the curve at 1: a grey dot of 32768 on black rises to
// about 43,690.
TEST(MpRun, SharpenRaisesAGreyDot)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/dot.tif", out = dir.path() + "/o.tif";
    MpRunImage img;
    img.width = img.height = 5;
    img.samples.assign(75, 0);
    for (int c = 0; c < 3; ++c)
        img.samples[(2 * 5 + 2) * 3 + c] = 32768;
    QString error;
    ASSERT_TRUE(MpRunSave(in, img, &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram({"MP_calcPixelSharpen", in, out, "--set", "0.0=1", "--curve", "1=1"}, &log), 0)
        << log.toStdString();
    MpRunImage back;
    ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(back.samples[(2 * 5 + 2) * 3 + c], 43690, 3);
    EXPECT_EQ(back.samples[0], 0);
}

// The vignette at its neutral amount leaves a picture within a level (black counts as level 1).
TEST(MpRun, NeutralVignetteKeepsThePicture)
{
    ExpectPictureKept({"MP_calcPixelVignette", "--set", "0.0=0.5"}, ".tif");
}

TEST(MpRun, SixteenBitFilesComeBackAsWritten)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const MpRunImage img = Sample(5, 3);
    for (const char* name : {"/a.ppm", "/a.tif"})
    {
        QString error;
        ASSERT_TRUE(MpRunSave(dir.path() + name, img, &error)) << error.toStdString();
        MpRunImage back;
        ASSERT_TRUE(MpRunLoad(dir.path() + name, &back, &error)) << error.toStdString();
        EXPECT_EQ(back.width, 5);
        EXPECT_EQ(back.height, 3);
        EXPECT_EQ(back.samples, img.samples) << name;
    }
    MpRunImage back;
    QString error;
    EXPECT_FALSE(MpRunLoad(dir.path() + "/missing.ppm", &back, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The program end to end: the negative of the negative is the file it started from.
TEST(MpRun, NegativeTwiceGivesTheSameFile)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.ppm", b = dir.path() + "/b.ppm", c = dir.path() + "/c.ppm";
    QString error;
    ASSERT_TRUE(MpRunSave(a, Sample(31, 17), &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram({"MP_calcPixelNegative", a, b, "--threads", "3"}, &log), 0) << log.toStdString();
    ASSERT_EQ(RunProgram({"MP_calcPixelNegative", b, c}, &log), 0) << log.toStdString();
    EXPECT_NE(Contents(b), Contents(a));
    EXPECT_EQ(Contents(c), Contents(a));
    // A refused run says why and leaves no file behind.
    EXPECT_EQ(RunProgram({"MP_calcPixelNegative", dir.path() + "/missing.ppm", dir.path() + "/d.ppm"}, &log),
              2);
    EXPECT_TRUE(log.contains("missing.ppm"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/d.ppm"));
}

// A red eye with the layer block's opacity set on the command line: red drops to the mean of
// green and blue, a pixel that is only reddish stays. Strength 0 counts as neutral for the
// activity test, so that run is skipped and the picture comes back as it was.
TEST(MpRun, RedEyesTurnsAStrongRedIntoTheMeanOfGreenAndBlue)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/in.ppm", out = dir.path() + "/out.ppm";
    MpRunImage img;
    img.width = 2;
    img.height = 1;
    img.samples = {60000, 1000, 1000, 30000, 10000, 10000};
    QString error;
    ASSERT_TRUE(MpRunSave(in, img, &error)) << error.toStdString();
    struct Case
    {
        const char* strength;
        std::vector<std::uint16_t> expected;
    };
    for (const Case& c :
         {Case{"0.0=0.002", {1000, 1000, 1000, 30000, 10000, 10000}}, Case{"0.0=0", img.samples}})
    {
        QByteArray log;
        ASSERT_EQ(RunProgram({"MP_calcPixelRedEyes", in, out, "--set", "1.1=100", "--set", c.strength}, &log),
                  0)
            << log.toStdString();
        MpRunImage back;
        ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
        EXPECT_EQ(back.samples, c.expected) << c.strength;
    }
}

// Light and shadow on black from the command line: the shadow curve's floor lifts black to 32.
// At the neutral settings with blend mode 0 the activity test skips the head and black stays;
// a black clip of 0.002 is enough to run it.
TEST(MpRun, LightShadowLiftsBlackTo32OnceItRuns)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/black.ppm", out = dir.path() + "/out.ppm";
    MpRunImage img;
    img.width = 3;
    img.height = 2;
    img.samples.assign(18, 0);
    QString error;
    ASSERT_TRUE(MpRunSave(in, img, &error)) << error.toStdString();
    struct Case
    {
        const char* clip;
        std::uint16_t expected;
    };
    for (const Case& c : {Case{"1.0=0", 0}, Case{"1.0=0.002", 32}})
    {
        QByteArray log;
        ASSERT_EQ(RunProgram({"MP_calcPixelLightShadow", in, out, "--set", "0.0=1", "--set", c.clip, "--set",
                              "2.0=0.5", "--set", "3.0=0.5", "--set", "4.1=100"},
                             &log),
                  0)
            << log.toStdString();
        MpRunImage back;
        ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
        EXPECT_EQ(back.samples, std::vector<std::uint16_t>(18, c.expected)) << c.clip;
    }
}

// A plain run applies the effect at every luminance: the median removes a spike at full strength.
TEST(MpRun, MedianRemovesASpike)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/spike.ppm", out = dir.path() + "/out.ppm";
    MpRunImage img;
    img.width = 9;
    img.height = 7;
    img.samples.assign(9 * 7 * 3, 25000);
    for (int c = 0; c < 3; ++c)
        img.samples[(3 * 9 + 4) * 3 + c] = 65535;
    QString error;
    ASSERT_TRUE(MpRunSave(in, img, &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram({"MP_calcPixelDeNoiseMedian", in, out, "--set", "0.0=1"}, &log), 0)
        << log.toStdString();
    MpRunImage back;
    ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
    EXPECT_EQ(back.samples, std::vector<std::uint16_t>(9 * 7 * 3, 25000));
}

// Banding removal from the command line leaves a flat picture as it is, within a level.
TEST(MpRun, DeNoiseBandingKeepsAFlatPicture)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/flat.tif", out = dir.path() + "/o.tif";
    MpRunImage img;
    img.width = 19;
    img.height = 13;
    for (int i = 0; i < img.width * img.height; ++i)
        img.samples.insert(img.samples.end(), {20000, 30000, 40000});
    QString error;
    ASSERT_TRUE(MpRunSave(in, img, &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram({"MP_calcPixelDeNoiseBanding", in, out, "--set", "0.0=0.01", "--set", "1.0=0.6",
                          "--curve", "2=1", "--set", "3.1=100"},
                         &log),
              0)
        << log.toStdString();
    EXPECT_FALSE(log.contains("not built")) << log.toStdString();
    MpRunImage back;
    ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
    ASSERT_EQ(back.samples.size(), img.samples.size());
    for (std::size_t i = 0; i < img.samples.size(); ++i)
        ASSERT_NEAR(back.samples[i], img.samples[i], 1) << i;
}

// The luminance non-local means at strength and quality 0.5 brings a noisy ramp closer to the
// clean one.
TEST(MpRun, LuminanceNonLocalMeansLowersTheNoise)
{
    QTemporaryDir dir;
    const QString in = dir.path() + "/noisy.ppm", out = dir.path() + "/out.ppm";
    MpRunImage clean, noisy;
    clean.width = noisy.width = 64;
    clean.height = noisy.height = 48;
    std::uint32_t s = 7;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
            {
                s = s * 1664525u + 1013904223u;
                const int v = 15000 + 400 * x + 200 * y + 5000 * c;
                clean.samples.push_back(static_cast<std::uint16_t>(v));
                noisy.samples.push_back(
                    static_cast<std::uint16_t>(v - 3000 + static_cast<int>((s >> 16) % 6001)));
            }
    QString error;
    ASSERT_TRUE(MpRunSave(in, noisy, &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram({"MP_calcPixelDeNoiseLumHD", in, out, "--set", "0.0=0.5", "--set", "1.0=0.5"}, &log),
              0)
        << log.toStdString();
    MpRunImage back;
    ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
    auto squaredError = [&](const MpRunImage& a)
    {
        double e = 0.0;
        for (std::size_t i = 0; i < a.samples.size(); ++i)
            e += (double(a.samples[i]) - clean.samples[i]) * (double(a.samples[i]) - clean.samples[i]);
        return e;
    };
    EXPECT_LT(squaredError(back), 0.25 * squaredError(noisy)); // at least 6 dB
}

// The kernel sharpening widens the step across the ends of a soft edge.
TEST(MpRun, KernelSharpenSteepensASoftEdge)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/edge.ppm", out = dir.path() + "/o.ppm";
    MpRunImage edge;
    edge.width = 48;
    edge.height = 24;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x)
        {
            const float t = std::clamp((x - 18) / 12.0f, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                edge.samples.push_back(static_cast<std::uint16_t>(12000 + static_cast<int>(t * 40000.0f)));
        }
    QString error;
    ASSERT_TRUE(MpRunSave(in, edge, &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram({"MP_calcPixelKernelSharpen", in, out, "--set", "0.0=0.2", "--set", "2.0=0.5",
                          "--set", "4.0=1"},
                         &log),
              0)
        << log.toStdString();
    MpRunImage back;
    ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
    const auto at = [](const MpRunImage& img, int x) { return int(img.samples[(12 * 48 + x) * 3]); };
    EXPECT_GT(at(back, 30) - at(back, 18), at(edge, 30) - at(edge, 18) + 2000);
}

// The home-computer look from the command line paints white as the palette's white entry.
TEST(MpRun, C64PaintsWhiteAsItsWhiteEntry)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/white.tif", out = dir.path() + "/o.tif";
    MpRunImage img;
    img.width = 11;
    img.height = 7;
    img.samples.assign(static_cast<std::size_t>(img.width) * img.height * 3, 65535);
    QString error;
    ASSERT_TRUE(MpRunSave(in, img, &error)) << error.toStdString();
    QByteArray log;
    ASSERT_EQ(RunProgram({"MP_calcPixelC64", in, out}, &log), 0) << log.toStdString();
    MpRunImage back;
    ASSERT_TRUE(MpRunLoad(out, &back, &error)) << error.toStdString();
    ASSERT_EQ(back.samples.size(), img.samples.size());
    for (std::uint16_t v : back.samples)
        ASSERT_EQ(v, 65279);
}

// IndianSummer with neutral offsets, no shift, bloom or grain keeps the picture within a level.
TEST(MpRun, NeutralIndianSummerKeepsThePicture)
{
    ExpectPictureKept(
        {"MP_calcPixelStyleIndianSummer", "--set", "1.0=0.5", "--set", "2.0=0.5", "--set", "5.1=100"},
        ".ppm");
}

// Settings that move no pixel give the file back pixel for pixel: the offset at its middle sliders
// samples every pixel at itself, and the reflection with its horizon at the bottom has no water.
TEST(MpRun, SettingsThatMoveNothingGiveIdenticalPixels)
{
    MP_InitEngine("", 2);
    const QStringList cases[] = {
        {"MP_calcPixelOffset", "--set", "0.0=0.5", "--set", "1.0=0.5"},
        {"MP_calcPixelReflection", "--set", "0.0=0.8", "--set", "3.1=1"},
    };
    for (const QStringList& c : cases)
    {
        SCOPED_TRACE(c.first().toStdString());
        QTemporaryDir dir;
        const QString a = dir.path() + "/a.tif", b = dir.path() + "/b.tif";
        QString error;
        const MpRunImage img = Sample(23, 11);
        ASSERT_TRUE(MpRunSave(a, img, &error)) << error.toStdString();
        QByteArray log;
        ASSERT_EQ(RunProgram(QStringList{c.first(), a, b} + c.mid(1), &log), 0) << log.toStdString();
        MpRunImage back;
        ASSERT_TRUE(MpRunLoad(b, &back, &error)) << error.toStdString();
        EXPECT_EQ(back.samples, img.samples);
    }
}

// The animation counter reaches the head: the waves of counter 3 are not those of counter 0.
TEST(MpRun, TheAnimationCounterMovesTheWaves)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.tif", b = dir.path() + "/b.tif", c = dir.path() + "/c.tif";
    QString error;
    ASSERT_TRUE(MpRunSave(a, Sample(40, 30), &error)) << error.toStdString();
    const QStringList waves = {"--set", "0.0=0.4", "--set", "1.0=0.4",
                               "--set", "2.0=0.5", "--set", "3.0=0.5"};
    QByteArray log;
    ASSERT_EQ(RunProgram(QStringList{"MP_calcPixelWaveDistort", a, b} + waves, &log), 0) << log.toStdString();
    ASSERT_EQ(RunProgram(QStringList{"MP_calcPixelWaveDistort", a, c, "--anim", "3"} + waves, &log), 0)
        << log.toStdString();
    EXPECT_NE(Contents(b), Contents(c));
}

// A mask key on work buffers of the picture's size writes its work mask as a 16-bit PGM; without the
// buffers the head refuses (exit 3).
TEST(MpRun, GradientMaskGoesToA16BitPgm)
{
    MP_InitEngine("", 2);
    QTemporaryDir dir;
    const QString in = dir.path() + "/g.tif", out = dir.path() + "/o.tif", mask = dir.path() + "/m.pgm";
    QString error;
    ASSERT_TRUE(MpRunSave(in, Sample(64, 64), &error)) << error.toStdString();
    const QStringList line = {"--set", "3.0=0", "--set", "3.1=0.5", "--set", "3.2=1", "--set", "3.3=0.5"};
    QByteArray log;
    ASSERT_EQ(
        RunProgram(QStringList{"MP_calcPixelMaskGradient", in, out, "--work-buffers", "--mask-out", mask} +
                       line,
                   &log),
        0)
        << log.toStdString();

    QProcess identify;
    identify.start(QStringLiteral("identify"), {"-format", "%w %h %z", mask});
    ASSERT_TRUE(identify.waitForFinished(30000));
    EXPECT_EQ(identify.readAllStandardOutput().trimmed(), QByteArray("64 64 16"));

    const QByteArray pgm = Contents(mask);
    const QByteArray header = "P5\n64 64\n65535\n";
    ASSERT_EQ(pgm.size(), header.size() + 64 * 64 * 2);
    ASSERT_TRUE(pgm.startsWith(header));
    const auto value = [&](int x, int y)
    {
        const auto* p =
            reinterpret_cast<const unsigned char*>(pgm.constData()) + header.size() + (y * 64 + x) * 2;
        return p[0] << 8 | p[1];
    };
    for (int x = 0; x < 64; ++x)
    {
        EXPECT_GE(value(x, 32), 65533) << x;
        EXPECT_EQ(value(x, 0), 0) << x;
    }

    EXPECT_EQ(RunProgram(QStringList{"MP_calcPixelMaskGradient", in, out} + line, &log), 3)
        << log.toStdString();
    EXPECT_TRUE(log.contains("-2")) << log.toStdString();
}
