/*
 * Checks that CPostProcessing reads a look from an ini file, writes it back and reads it again
 * without its numbers, operators or header drifting. The tests build a preset as text or in
 * memory, pass it through loading and saving, and judge the result through the loaded object or
 * the raw file. Values travel as whole thousandths under keys that count from 1, while the arrays
 * in memory count from 0. Other tests cover damaged input, unknown kernels and saves that fail or
 * are killed halfway.
 */
#include "look_recorder.h"

#include "looks/postprocessing.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Googletest builds a new fixture for each test, so the temporary directory is fresh and the short
// file names of different tests cannot collide.
class PresetFile : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Returns the full path so that the call can stand directly inside Load. The file is closed
    // when this function returns, so the text is on disk before the caller reads it.
    QString Write(const char* name, const QByteArray& text) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    // A file that cannot be opened gives an empty array, the same as an empty file, so a
    // comparison with expected text fails in both cases.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // LoadPreset reads from the path set just before it. The look comes back even when loading
    // reports false, so tests can inspect what was still read; the flag is optional.
    static CPostProcessing Load(const QString& path, bool* result = nullptr)
    {
        CPostProcessing look;
        look.SetFilePath(path);
        const bool loaded = look.LoadPreset();
        if (result) *result = loaded;
        return look;
    }

    QTemporaryDir m_dir;
};

// A preset as this program writes it: every operator has its geometry entry, the header is
// complete, and every value is a thousandth whose float lies at or above it (so truncation keeps it).
const QByteArray kGolden = R"([General]
Category=Landschaft
DisplayName=Klarer Himmel
SearchTag=Natur
TimeStamp=1700000000
VersionBuild=3534
VersionFamily=7
VersionMajor=1
VersionMinor=14

[Operator_000000]
Kernel=MP_calcPixelLocalContrast
Parameter_0\eType=0
Parameter_0\pfValues\1\uiValue=699
Parameter_0\pfValues\size=1
Parameter_1\eType=2
Parameter_1\pfValues\10\uiValue=800
Parameter_1\pfValues\11\uiValue=1000
Parameter_1\pfValues\12\uiValue=1000
Parameter_1\pfValues\3\uiValue=200
Parameter_1\pfValues\4\uiValue=250
Parameter_1\pfValues\5\uiValue=400
Parameter_1\pfValues\6\uiValue=4294966796
Parameter_1\pfValues\7\uiValue=600
Parameter_1\pfValues\8\uiValue=750
Parameter_1\pfValues\9\uiValue=800
Parameter_1\pfValues\size=12
Parameter_2\eType=5
Parameter_2\pfValues\2\uiValue=100000
Parameter_2\pfValues\size=2
Parameter_3\eType=6
Parameter_3\pfValues\size=0
bActive=true
bCalcBW=false
bCalcGradation=false
bReadBWPoint=false
eType=1
iprecalcSmooth=2

[Operator_000001]
Kernel=MP_calcPixelSharpen
Parameter_0\eType=6
Parameter_0\pfValues\1\uiValue=1000
Parameter_0\pfValues\2\uiValue=250
Parameter_0\pfValues\size=2
bActive=false
bCalcBW=true
bCalcGradation=true
bReadBWPoint=true
eType=0
iprecalcSmooth=0
)";

} // namespace

TEST_F(PresetFile, GoldenFileSurvivesReadAndWrite)
{
    bool loaded = false;
    CPostProcessing look = Load(Write("golden.ini", kGolden), &loaded);
    EXPECT_TRUE(loaded);
    ASSERT_EQ(look.m_vOperators.size(), 2);
    const SPostProcessingOperator& op = look.m_vOperators[0];
    EXPECT_EQ(op.Kernel, QStringLiteral("MP_calcPixelLocalContrast"));
    // The id is the hash of the kernel name with the fixed seed 0, cut to 32 bits. With another
    // seed the same name would get another id.
    EXPECT_EQ(op.uiId, static_cast<std::uint32_t>(qHash(op.Kernel, 0)));
    EXPECT_EQ(op.iprecalcSmooth, 2);
    ASSERT_EQ(op.Parameters.size(), 4);
    // Key 6 is index 5. The file holds the two's complement of a negative number: 4294966796 is
    // 2^32 - 500, which reads as -500 thousandths, or -0.5.
    EXPECT_FLOAT_EQ(op.Parameters[1].pfValues[5], -0.5f);
    EXPECT_EQ(look.GetTimeStamp(), 1700000000u);

    ASSERT_TRUE(look.SavePresetTo(Path("again.ini"), false));
    // A byte comparison also fixes the key order, where 10 sorts before 3, and the sparse form:
    // keys 1 and 2 of Parameter_1 are absent although its size is 12, and they must not turn up in
    // the saved file.
    EXPECT_EQ(Read(Path("again.ini")), kGolden);
}

TEST_F(PresetFile, UnchangedValuesKeepTheirNumberOnEverySave)
{
    CPostProcessing look;
    SPostProcessingOperator op;
    op.Kernel = QStringLiteral("MP_calcPixelSharpen");
    SPostProcessingParameter geometry;
    geometry.eType = eGEO;
    // Fills the whole array with steps of 13 thousandths, from -1.664 at k = 0 over 0 at k = 128
    // to 1.651 at k = 255, so both signs and many roundings are covered.
    for (int k = 0; k < 256; ++k)
        geometry.pfValues[k] = static_cast<float>((k - 128) * 13) * 0.001f;
    op.Parameters.append(geometry);
    look.m_vOperators.append(op);
    ASSERT_TRUE(look.SavePresetTo(Path("first.ini"), false));
    // The first save may cut a value down by a thousandth, so the later saves are compared with
    // this text and not with the numbers above.
    const auto first = Read(Path("first.ini"));
    CPostProcessing current = Load(Path("first.ini"));
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(current.SavePresetTo(Path("again.ini"), false));
        const QList<QByteArray> a = Read(Path("again.ini")).split('\n'), b = first.split('\n');
        ASSERT_EQ(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i)
            ASSERT_EQ(a[i].toStdString(), b[i].toStdString()) << "round " << round << " line " << i;
        // The next round starts from the file just written. If reading 699 gave a float that is
        // cut to 698 on saving, the loss would show in the first round and grow in the next.
        current = Load(Path("again.ini"));
    }
}

TEST_F(PresetFile, ValuesAreStoredInTruncatedThousandths)
{
    CPostProcessing look;
    SPostProcessingOperator op;
    op.Kernel = QStringLiteral("MP_calcPixelSharpen");
    SPostProcessingParameter slider;
    // The float nearest to 0.7 lies slightly below it, so cutting its thousandths without rounding
    // leaves 699 and not 700.
    slider.pfValues[0] = 0.7f;
    op.Parameters.append(slider);
    look.m_vOperators.append(op);
    ASSERT_TRUE(look.SavePresetTo(Path("seven.ini"), false));

    // Read with plain QSettings, so the stored number is checked without the loader's own
    // conversion in between.
    QSettings raw(Path("seven.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("Operator_000000/Parameter_0/pfValues/1/uiValue")).toString(),
              QStringLiteral("699"));
    const CPostProcessing back = Load(Path("seven.ini"));
    EXPECT_FLOAT_EQ(back.m_vOperators[0].Parameters[0].pfValues[0], 0.699f);
    // The missing geometry entry is added on reading.
    EXPECT_EQ(back.m_vOperators[0].Parameters.size(), 2);
    EXPECT_EQ(back.m_vOperators[0].Parameters[1].eType, eGEO);
}

TEST_F(PresetFile, MissingGeometryEntryIsAddedAndSaved)
{
    // The text has a kernel and no parameter group at all, so the one entry found afterwards is
    // the geometry entry that reading added.
    CPostProcessing look = Load(Write("nogeo.ini", "[Operator_000000]\nKernel=MP_calcPixelSharpen\n"));
    ASSERT_EQ(look.m_vOperators.size(), 1);
    ASSERT_EQ(look.m_vOperators[0].Parameters.size(), 1);
    EXPECT_EQ(look.m_vOperators[0].Parameters[0].eType, eGEO);
    // Saves to the path that Load set, which means the source file itself is rewritten. An entry
    // whose values are all zero is stored with its type and a size of 0.
    ASSERT_TRUE(look.SavePreset(false));
    QSettings raw(Path("nogeo.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("Operator_000000/Parameter_0/eType")).toInt(), eGEO);
    EXPECT_EQ(raw.value(QStringLiteral("Operator_000000/Parameter_0/pfValues/size")).toInt(), 0);
}

TEST_F(PresetFile, KeysMatchInAnyCase)
{
    const char* tags[] = {"SearchTag", "Searchtag", "SEARCHTAG", "searchtag"};
    for (const char* key : tags)
    {
        const CPostProcessing look =
            Load(Write("tag.ini", QByteArray("[General]\n") + key + "=Portrait\ncategory=Menschen\n"));
        EXPECT_EQ(look.GetSearchTag(), QStringLiteral("Portrait")) << key;
        EXPECT_EQ(look.GetSearchTagText(), QStringLiteral("Portrait")) << key;
        EXPECT_EQ(look.GetCategory(), QStringLiteral("Menschen")) << key;
    }
    const CPostProcessing none = Load(Write("notag.ini", "[General]\nDisplayName=x\n"));
    EXPECT_TRUE(none.GetSearchTag().isEmpty());

    // Group, operator and parameter keys are all spelled in a different case from what the program
    // writes. The two entries expected below are Parameter_0 and the geometry entry added on
    // reading.
    const CPostProcessing mixed = Load(Write("mixed.ini", "[operator_000000]\nKERNEL=MP_calcPixelSharpen\n"
                                                          "BACTIVE=true\nparameter_A\\ETYPE=0\n"
                                                          "parameter_A\\PFVALUES\\SIZE=1\n"
                                                          "Parameter_0\\eType=0\n"));
    ASSERT_EQ(mixed.m_vOperators.size(), 1);
    EXPECT_EQ(mixed.m_vOperators[0].Kernel, QStringLiteral("MP_calcPixelSharpen"));
    EXPECT_TRUE(mixed.m_vOperators[0].bActive);
    // Parameter_a follows a gap after Parameter_0, so reading stops there.
    EXPECT_EQ(mixed.m_vOperators[0].Parameters.size(), 2);
}

TEST_F(PresetFile, SixteenGroupsLoadAndSaveAllOfThem)
{
    QByteArray text = "[Operator_000000]\nKernel=MP_calcPixelSharpen\n";
    for (int j = 0; j < 16; ++j)
    {
        // The names come from the class itself, so the text uses the numbering that the loader
        // looks for, also for the groups from 10 on.
        const QByteArray group = CPostProcessing::GetParameterGroupName(j).toLatin1();
        // Sets nothing but the last of 256 values, which is the highest index an entry holds.
        // Group 15 stores 16 thousandths, so 0.016 is expected at index 255. Type 6 is the
        // geometry kind, so no further entry is added and the count stays at 16.
        text += group + "\\eType=6\n" + group + "\\pfValues\\size=256\n" + group +
                "\\pfValues\\256\\uiValue=" + QByteArray::number(j + 1) + "\n";
    }
    CPostProcessing look = Load(Write("sixteen.ini", text));
    ASSERT_EQ(look.m_vOperators.size(), 1);
    ASSERT_EQ(look.m_vOperators[0].Parameters.size(), 16);
    EXPECT_FLOAT_EQ(look.m_vOperators[0].Parameters[15].pfValues[255], 0.016f);

    ASSERT_TRUE(look.SavePreset(false));
    const CPostProcessing back = Load(Path("sixteen.ini"));
    EXPECT_EQ(back.m_vOperators[0].Parameters.size(), 16);
}

TEST_F(PresetFile, HostileCountsAndValuesAreBounded)
{
    CPostProcessing look = Load(Write("bad.ini", "[Operator_000000]\nKernel=MP_calcPixelSharpen\n"
                                                 "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=5\n"
                                                 "Parameter_0\\pfValues\\1\\uiValue=500\n"
                                                 "Parameter_0\\pfValues\\2\\uiValue=600\n"
                                                 "Parameter_1\\eType=9\n"
                                                 "Parameter_2\\eType=3\nParameter_2\\pfValues\\size=-7\n"
                                                 "Parameter_3\\eType=1\nParameter_3\\pfValues\\size=2\n"
                                                 "Parameter_3\\pfValues\\1\\uiValue=abc\n"
                                                 "Parameter_3\\pfValues\\2\\uiValue=-250\n"));
    ASSERT_EQ(look.m_vOperators.size(), 1);
    const auto& entries = look.m_vOperators[0].Parameters;
    // Unknown kind 9 is dropped; the geometry entry is appended.
    ASSERT_EQ(entries.size(), 4);
    // The dropped group moves the later ones up by one: Parameter_2 is now entry 1 and Parameter_3
    // is entry 2. The size of 5 does not make the slider take its second value.
    EXPECT_FLOAT_EQ(entries[0].pfValues[0], 0.5f);
    EXPECT_EQ(entries[0].pfValues[1], 0.0f); // a slider keeps one value
    EXPECT_EQ(entries[1].eType, eCOLOR);
    // Text that is not a number reads as 0 and does not end the list: the next value still
    // arrives. A plain -250 is accepted as well as the unsigned form that saving writes.
    EXPECT_EQ(entries[2].pfValues[0], 0.0f);
    EXPECT_FLOAT_EQ(entries[2].pfValues[1], -0.25f);
    EXPECT_EQ(entries[3].eType, eGEO);
}

TEST_F(PresetFile, NegativeValuesComeBack)
{
    CPostProcessing look;
    SPostProcessingOperator op;
    op.Kernel = QStringLiteral("MP_calcPixelColorTemperature");
    SPostProcessingParameter line;
    line.eType = eLINE;
    // Cutting goes towards zero, so -0.3f, which lies slightly beyond -0.3, is stored as -300
    // thousandths and comes back the same. Indices 1 and 2 stay zero between the two values.
    line.pfValues[0] = -0.3f;
    line.pfValues[3] = -1.0f;
    op.Parameters.append(line);
    look.m_vOperators.append(op);
    ASSERT_TRUE(look.SavePresetTo(Path("neg.ini"), false));
    const CPostProcessing back = Load(Path("neg.ini"));
    EXPECT_FLOAT_EQ(back.m_vOperators[0].Parameters[0].pfValues[0], -0.3f);
    EXPECT_FLOAT_EQ(back.m_vOperators[0].Parameters[0].pfValues[3], -1.0f);
}

TEST_F(PresetFile, SavingAsUser)
{
    CPostProcessing factory;
    factory.SetCategory(QStringLiteral("Landschaft"));
    factory.m_uiTimeStamp = 1234;
    // With true as the second argument the file gets the category "user" and a new time stamp. The
    // category of the look in memory stays as it was, which the next line checks.
    ASSERT_TRUE(factory.SavePresetTo(Path("user.ini"), true));
    EXPECT_EQ(factory.GetCategory(), QStringLiteral("Landschaft"));
    const CPostProcessing stored = Load(Path("user.ini"));
    EXPECT_EQ(stored.GetCategory(), QStringLiteral("user"));
    EXPECT_GT(stored.GetTimeStamp(), 1600000000u);

    CPostProcessing user;
    user.SetCategory(QStringLiteral("user"));
    // A look that is already in the user category keeps its time stamp, so saving it again does
    // not make it look newer.
    user.m_uiTimeStamp = 1234;
    ASSERT_TRUE(user.SavePresetTo(Path("user2.ini"), true));
    EXPECT_EQ(Load(Path("user2.ini")).GetTimeStamp(), 1234u);
}

TEST_F(PresetFile, LoadFromAppendsAndKeepsPathAndHeader)
{
    // Operator groups are read in sequence until one is missing. Number 2 is absent here, so
    // number 3 is not reached and two operators remain.
    CPostProcessing two = Load(Write("two.ini", "[General]\nDisplayName=Zweiter\n"
                                                "[Operator_000000]\nKernel=B1\n[Operator_000001]\nKernel=B2\n"
                                                "[Operator_000003]\nKernel=after-gap\n"));
    ASSERT_EQ(two.m_vOperators.size(), 2);

    CPostProcessing look;
    look.SetFilePath(Path("mine.ini"));
    look.SetDisplayName(QStringLiteral("Erster"));
    for (const char* kernel : {"A1", "A2", "A3"})
    {
        SPostProcessingOperator op;
        op.Kernel = QString::fromLatin1(kernel);
        look.m_vOperators.append(op);
    }
    // The loaded operators go behind the existing ones: A1, A2, A3, B1, B2. The path and the
    // display name stay those of the receiving look, and the append flag is off again afterwards.
    look.LoadPresetFrom(Path("two.ini"));
    ASSERT_EQ(look.m_vOperators.size(), 5);
    EXPECT_EQ(look.m_vOperators[3].Kernel, QStringLiteral("B1"));
    EXPECT_EQ(look.GetFilePath(), Path("mine.ini"));
    EXPECT_EQ(look.GetDisplayName(), QStringLiteral("Erster"));
    EXPECT_FALSE(look.m_bAppendOnLoad);
}

TEST_F(PresetFile, UnknownKernelSkipsOnlyThatOperator)
{
    // Makes the named kernel unknown while the preset is read, so the object has to exist before
    // Load is called.
    FakeAssistants dock;
    dock.unknownKernels << QStringLiteral("MP_calcPixelGone");
    // Starts as true, so that a false afterwards can come only from the loader; the missing-file
    // check below starts from false for the same reason.
    bool loaded = true;
    const CPostProcessing look = Load(Write("gone.ini", "[Operator_000000]\nKernel=MP_calcPixelGone\n"
                                                        "[Operator_000001]\nKernel=MP_calcPixelSharpen\n"),
                                      &loaded);
    EXPECT_FALSE(loaded);
    ASSERT_EQ(look.m_vOperators.size(), 1);
    EXPECT_EQ(look.m_vOperators[0].Kernel, QStringLiteral("MP_calcPixelSharpen"));

    bool missingFile = false;
    // A file that does not exist counts as loaded and gives an empty look, whereas an unknown
    // kernel makes loading report false.
    EXPECT_TRUE(Load(Path("does-not-exist.ini"), &missingFile).m_vOperators.isEmpty());
    EXPECT_TRUE(missingFile);
}

TEST_F(PresetFile, FailedSaveReportsFailure)
{
    CPostProcessing look;
    // A regular file takes the place where the save would need a directory, so creating look.ini
    // below it must fail whatever rights the user has.
    Write("plain-file", "x");
    EXPECT_FALSE(look.SavePresetTo(Path("plain-file/look.ini"), false));
}

TEST_F(PresetFile, KilledOrFailedSavesKeepALoadablePreset)
{
    const QString path = Write("kept.ini", kGolden);
    CPostProcessing look = Load(path);
    look.SetFilePath(path);
    int generation = 0;
    TestSupport::KillDuringWrites(
        100, 6,
        [&]
        {
            // A new name for each save lets the check tell a finished save from the file that was
            // there at the start.
            look.m_sDisplayName = QStringLiteral("Fassung %1").arg(++generation);
            look.SavePreset(false);
        },
        [&](int round)
        {
            // Whenever the writer dies, the file must hold either the old preset or a new one in
            // full. The second operator stands at the end of the text, so its entry shows that the
            // tail was not cut off. The original name is allowed for a kill before the first save
            // has finished.
            bool loaded = false;
            const CPostProcessing back = Load(path, &loaded);
            EXPECT_TRUE(loaded) << "round " << round;
            ASSERT_EQ(back.m_vOperators.size(), 2) << "round " << round;
            EXPECT_EQ(back.m_vOperators[1].Parameters.size(), 1) << "round " << round;
            EXPECT_TRUE(back.m_sDisplayName.startsWith("Fassung") || back.m_sDisplayName == "Klarer Himmel")
                << back.m_sDisplayName.toStdString();
        });

    const QByteArray before = Read(path);
    // The preset is longer than the 512 bytes allowed, so the save must return false and leave the
    // old file byte for byte as it was.
    look.m_sDisplayName = QString(300, QLatin1Char('x'));
    EXPECT_EQ(TestSupport::WriteWithFileSizeLimit(512, [&] { return look.SavePreset(false) ? 1 : 0; }), 0);
    EXPECT_EQ(Read(path), before);
}

// Numbers a float cannot carry are clamped once when read: the first save writes the clamped number
// and every later save the same text.
TEST_F(PresetFile, OutOfRangeValuesSettleOnTheFirstSave)
{
    // The limit lies at 16384 because floats just below it are about 0.00098 apart, close enough
    // for single thousandths, while from 16384 on they are about 0.00195 apart. The stored form is
    // unsigned: 2^32 - 16384000 is 4278583296.
    const struct
    {
        const char* stored;
        const char* saved;
    } cases[] = {
        {"2147483750", "4278583296"}, // read signed, clamped to -16384.000
        {"2147483647", "16384000"},   {"16384001", "16384000"},     {"16384000", "16384000"},
        {"16383999", "16383999"},     {"4278583295", "4278583296"}, // -16384.001
        {"4294967295", "4294967295"},                               // -0.001
    };
    // Each case writes files of its own: the numbers of two cases can have the same length.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        const QByteArray big = QByteArray("big_") + c.stored + ".ini";
        const QString once = Path((QByteArray("once_") + c.stored + ".ini").constData());
        const QString twice = Path((QByteArray("twice_") + c.stored + ".ini").constData());
        Write(big.constData(),
              QByteArray("[Operator_000000]\nKernel=MP_calcPixelSharpen\nParameter_0\\eType=0\n"
                         "Parameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=") +
                  c.stored + "\n");
        ASSERT_TRUE(Load(Path(big.constData())).SavePresetTo(once, false));
        // The number is compared as text, since the upper ones do not fit a signed int.
        EXPECT_EQ(QSettings(once, QSettings::IniFormat)
                      .value("Operator_000000/Parameter_0/pfValues/1/uiValue")
                      .toString(),
                  c.saved);
        ASSERT_TRUE(Load(once).SavePresetTo(twice, false));
        EXPECT_EQ(Read(twice), Read(once));
    }
}
