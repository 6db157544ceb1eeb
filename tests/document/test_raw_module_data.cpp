// The RAW value record: the block's layout, what it writes to and reads from settings files, its
// comparison and the header check of a loaded profile.
#include "document/rawmoduledata.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

namespace
{
// Makes the given values the ones in use, as the controls panel would, for one test.
class RawModuleData : public testing::Test
{
protected:
    // The lists of values in use are one global record. Each test starts with them empty, and
    // TearDown puts the saved record back so that later tests are not affected.
    void SetUp() override
    {
        m_saved = RawModuleContent();
        RawModuleContent() = {};
    }
    void TearDown() override { RawModuleContent() = m_saved; }

    // Adds to the lists and removes nothing, so a second call within one test extends the set from
    // the first.
    static void Use(std::initializer_list<int> floats, std::initializer_list<int> bools = {})
    {
        for (int id : floats)
            RawContentAdd(RawModuleContent().activeFloatValues, id);
        for (int id : bools)
            RawContentAdd(RawModuleContent().activeBoolValues, id);
    }

    QString WriteIni(const QByteArray& text)
    {
        // A new name each time: QSettings keeps a file's contents by path and may not see a rewrite
        // of the same size within the same moment.
        const QString path = m_dir.filePath(QStringLiteral("profile%1.prf").arg(m_written++));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }

    QTemporaryDir m_dir;
    int m_written = 0;

private:
    SRawModuleContent m_saved;
};
} // namespace

TEST_F(RawModuleData, BlockLayoutAndAccess)
{
    SRawModuleData d;
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_FLOAT_EQ(d.block.lead2, 0.05f);
    // Counts in 4-byte fields from the start of the whole record, not of the block. The expected
    // numbers therefore also fix the block as the record's first member, with the leading fields
    // before index 3.
    const auto at = [&](void* p) { return (static_cast<char*>(p) - reinterpret_cast<char*>(&d)) / 4; };
    // The block's order, not the id order, decides where a value lies.
    EXPECT_EQ(at(d.FloatValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE)), 3);
    EXPECT_EQ(at(d.FloatValue(SRawModuleData::ePALETTE_MAGENTA)), 69);
    EXPECT_EQ(at(d.FloatValue(SRawModuleData::eCOLORFILTER_RED)), 70);
    EXPECT_EQ(at(d.FloatValue(SRawModuleData::eDISTORTION_VIGNETTE)), 78);
    EXPECT_EQ(at(d.BoolValue(SRawModuleData::eDISTORTION_AUTOFIT)), 91);
    EXPECT_EQ(at(d.FloatValue(SRawModuleData::eFX_SEPIA)), 96);
    EXPECT_EQ(at(d.FloatValue(SRawModuleData::eFX_GAUSS_BLUR)), 99);
    EXPECT_EQ(at(d.FloatValue(SRawModuleData::eFX_ND_RIGHT)), 104);
    EXPECT_EQ(at(d.BoolValue(SRawModuleData::ePANORAMA_MODE)), 105);
    // Float ids run from 0 to 100 and bool ids from 0 to 1. An id outside its range gives a null
    // pointer, which a caller must check before writing, while the name lookups return a
    // placeholder text.
    EXPECT_EQ(d.FloatValue(101), nullptr);
    EXPECT_EQ(d.FloatValue(-1), nullptr);
    EXPECT_EQ(d.BoolValue(2), nullptr);
    EXPECT_EQ(SRawModuleData::FloatValueName(101), "___UNKNOWN___");
    EXPECT_EQ(SRawModuleData::BoolValueName(2), "___UNKNOWN___");
    EXPECT_EQ(SRawModuleData::FloatValueName(SRawModuleData::eCOLORFILTER_YELLOGREEN),
              "eCOLORFILTER_YELLOGREEN");
    EXPECT_EQ(SRawModuleData::BoolValueName(1), "ePANORAMA_MODE");

    // Every id has its own field.
    for (int id = 0; id < 101; ++id)
        *d.FloatValue(id) = float(id) / 100.0f;
    // Reading starts only after every id has been written. If two ids shared a field, the later
    // write would have replaced the earlier value and the lower id would fail here.
    for (int id = 0; id < 101; ++id)
        ASSERT_FLOAT_EQ(d.block.Value(id), float(id) / 100.0f) << id;
}

TEST_F(RawModuleData, StoreWritesOnlyUsedValuesAndLoadClampsAndDefaults)
{
    Use({SRawModuleData::eEXPOSE_EV, SRawModuleData::eFX_FOG}, {SRawModuleData::eDISTORTION_AUTOFIT});
    SRawModuleData d;
    d.strName = "My profile";
    d.strHash = "abc";
    d.iType = 1;
    *d.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.75f;
    *d.FloatValue(SRawModuleData::eFX_FOG) = 1.5f;         // written clamped
    *d.FloatValue(SRawModuleData::eDETAIL_CLARITY) = 0.9f; // not in use
    *d.BoolValue(SRawModuleData::eDISTORTION_AUTOFIT) = 1;
    const QString path = m_dir.filePath("store.prf");
    testing::internal::CaptureStdout();
    {
        // The inner scope matters: the destructor of QSettings writes pending changes to disk, so
        // the file is complete before it is opened again below and read by the other process.
        QSettings s(path, QSettings::IniFormat);
        d.Store(s);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("SRawModuleData::Store() -> File: " + path.toStdString()), std::string::npos);
    EXPECT_NE(out.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eDETAIL_CLARITY'."),
              std::string::npos);
    EXPECT_NE(out.find("Skipping unused value 'ePANORAMA_MODE'."), std::string::npos);

    QSettings s(path, QSettings::IniFormat);
    // Five header entries plus the three values in use: two floats and one bool. Clarity was set
    // to 0.9 but is not in use, so it adds no key.
    EXPECT_EQ(s.allKeys().size(), 5 + 3);
    EXPECT_FALSE(s.contains("Param/eDETAIL_CLARITY"));
    EXPECT_FLOAT_EQ(s.value("Param/eFX_FOG").toFloat(), 1.0f);

    // Exposure, fog and auto fit stay in use from the first call, so Load now meets all three
    // cases: in use and stored, in use but missing from the file, and not in use at all.
    Use({SRawModuleData::eCOLOR_HUE}); // in use now, but not in the file
    SRawModuleData defaults;
    *defaults.FloatValue(SRawModuleData::eDETAIL_CLARITY) = 0.25f;
    *defaults.FloatValue(SRawModuleData::eCOLOR_HUE) = 0.5f;
    SRawModuleData loaded;
    loaded.Load(s, defaults);
    EXPECT_EQ(loaded.strName, "My profile");
    EXPECT_EQ(loaded.iType, 1);
    EXPECT_FLOAT_EQ(*loaded.FloatValue(SRawModuleData::eEXPOSE_EV), 0.75f);
    EXPECT_FLOAT_EQ(*loaded.FloatValue(SRawModuleData::eDETAIL_CLARITY), 0.25f); // not in use: default
    EXPECT_FLOAT_EQ(*loaded.FloatValue(SRawModuleData::eCOLOR_HUE), 0.5f);       // missing: default
    EXPECT_EQ(*loaded.BoolValue(SRawModuleData::eDISTORTION_AUTOFIT), 1);

    // Another program reads the file as a plain ini file.
    QProcess python;
    // With -c the path arrives as sys.argv[1]. configparser lowercases option names both when
    // reading and when looking up, so the mixed-case key is still found.
    python.start("python3", {"-c",
                             "import configparser,sys; c=configparser.ConfigParser(); c.read(sys.argv[1]); "
                             "print(c['Header']['strName'], float(c['Param']['eEXPOSE_EV']))",
                             path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "My profile 0.75");
}

TEST_F(RawModuleData, HandEditedValuesAreClampedAndNonNumbersTakeTheDefault)
{
    Use({SRawModuleData::eEXPOSE_EV});
    SRawModuleData defaults;
    *defaults.FloatValue(SRawModuleData::eEXPOSE_EV) = 0.5f;
    // Finite numbers are clamped to 0 to 1, so 1.7 gives 1 and -0.2 gives 0. Infinity takes the
    // default 0.5 rather than the upper limit, so it must be sorted out before clamping, as must
    // nan, which ordinary comparisons would let through.
    for (const auto& [text, expected] :
         {std::pair{"1.7", 1.0f}, {"-0.2", 0.0f}, {"nan", 0.5f}, {"inf", 0.5f}, {"abc", 0.5f}, {"0.3", 0.3f}})
    {
        const QString path = WriteIni(QByteArray("[Header]\nstrName=x\n[Param]\neEXPOSE_EV=") + text + "\n");
        QSettings s(path, QSettings::IniFormat);
        SRawModuleData d;
        d.Load(s, defaults);
        const float v = *d.FloatValue(SRawModuleData::eEXPOSE_EV);
        EXPECT_FALSE(std::isnan(v)) << text;
        EXPECT_FLOAT_EQ(v, expected) << text;
    }
}

TEST_F(RawModuleData, ValidityOfALoadedProfile)
{
    struct Case
    {
        const char* name;
        QByteArray ini;
        const char* line; // nullptr: valid
    };
    // The cases also fix the order of the checks, since one line is expected even where several
    // fields are wrong. The empty file reports only its name, and the second case reports its type
    // although its hash is wrong too.
    const Case cases[] = {
        {"empty file", "", "strName isn't valid: "},
        {"wrong type and hash", "[Header]\nstrName=A\nstrHash=zz\niType=1\niVersionMajor=1\n",
         "iType isn't valid: 1 - Expected: 0"},
        {"wrong hash", "[Header]\nstrName=A\nstrHash=zz\niType=0\niVersionMajor=1\n",
         "strHash isn't valid: zz"},
        {"old version", "[Header]\nstrName=A\nstrHash=h\niType=0\niVersionMajor=0\n",
         "iVersionMajor isn't valid: 0"},
        {"valid", "[Header]\nstrName=A\nstrHash=h\niType=0\niVersionMajor=1\n", nullptr},
    };
    for (const Case& c : cases)
    {
        QSettings s(WriteIni(c.ini), QSettings::IniFormat);
        SRawModuleData d;
        d.Load(s, SRawModuleData());
        testing::internal::CaptureStdout();
        // The arguments are the expected hash and type, which the valid case matches with h and 0.
        const bool valid = d.IsValid("h", 0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(valid, c.line == nullptr) << c.name;
        if (c.line)
        {
            EXPECT_EQ(out, std::string(c.line) + "\n") << c.name;
        }
        // A new record starts with major version 1, and so do the defaults passed to Load. A file
        // without the key must still give 0, or it would pass for a current profile.
        if (c.ini.isEmpty())
        {
            EXPECT_EQ(d.iVersionMajor, 0);
        }
    }
}

TEST_F(RawModuleData, EqualityIgnoresTheHeaderAndTheLeadingFields)
{
    SRawModuleData a, b;
    b.strName = "other";
    b.block.lead0 = 7;
    b.block.lead2 = 3.0f;
    EXPECT_TRUE(a.IsEqual(b));
    *b.FloatValue(SRawModuleData::eFX_ND_RIGHT) = 1e-7f; // within the tolerance
    EXPECT_TRUE(a.IsEqual(b));
    *b.FloatValue(SRawModuleData::eFX_ND_RIGHT) = 1e-5f;
    // Together with the check above, this places the tolerance between 1e-7 and 1e-5.
    EXPECT_FALSE(a.IsEqual(b));
    // Copying the whole record removes the earlier difference, so the flag alone decides the next
    // comparison.
    b = a;
    *b.BoolValue(SRawModuleData::ePANORAMA_MODE) = 5;
    EXPECT_FALSE(a.IsEqual(b));
    *a.BoolValue(SRawModuleData::ePANORAMA_MODE) = 1; // both true
    // Flags are compared as true or false, not as numbers: 1 and 5 are equal, while 0 and 5 were
    // not.
    EXPECT_TRUE(a.IsEqual(b));
    *a.FloatValue(0) = 2.0f; // both clamp to 1
    *b.FloatValue(0) = 1.0f;
    // Floats are compared after clamping, so 2.0 and 1.0 count as the same setting, just as Store
    // would write the same value for both.
    EXPECT_TRUE(a.IsEqual(b));
}

TEST_F(RawModuleData, ContentListsHoldEveryEntryOnceAndReportTheirSizes)
{
    RawContentAdd(RawModuleContent().availableItems, 5);
    RawContentAdd(RawModuleContent().availableItems, 9);
    RawContentAdd(RawModuleContent().availableItems, 5);
    // The repeated 5 is dropped and the first one keeps its place, so the list stays in order of
    // insertion.
    EXPECT_EQ(RawModuleContent().availableItems, (QVector<int>{5, 9}));
    RawContentAdd(RawModuleContent().activeItems, 9);
    testing::internal::CaptureStdout();
    // This statement alone prints the report. For active items the second number is the size of
    // the available list, hence 1/2 here. The group lists are still empty from SetUp, which gives
    // 0/0.
    CRawModuleContentManagement();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRawModuleContentManagement() -> Available items: 2/106\n"
                       "CRawModuleContentManagement() -> Active items: 1/2\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("CRawModuleContentManagement() -> Active groups: 0/0\n"), std::string::npos);
}
