// Camera texts, combined file names and the batch match score of a series' exposures.
#include "document/cameradescription.h"
#include "document/exposure.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Builds small exposure lists in memory and compares the camera texts, joined file names and match
// scores derived from them with literal results. This fixture owns its exposures and hands out the
// list of plain pointers that the tested functions take, so those pointers are valid only while
// the Series lives. The image agreement comes from a callback returning a constant, which lets a
// score be worked out by hand.
class Series
{
public:
    CExposure* Add(const QString& file = "IMG.JPG")
    {
        // Each exposure has its own allocation, so growing the vector leaves the pointers already
        // handed out and listed valid.
        m_owned.push_back(std::make_unique<CExposure>());
        CExposure* e = m_owned.back().get();
        e->SetPath("/photos/" + file);
        e->m_iWidth = 600;
        e->m_iHeight = 400;
        m_list.append(e);
        return e;
    }
    CExposure* AddMaster(const QString& make, const QString& model, int iso = -1)
    {
        CExposure* e = Add();
        e->m_bMaster = true;
        e->m_sMake = make;
        e->m_sModel = model;
        e->m_iIso = iso;
        return e;
    }
    const QList<CExposure*>& list() const { return m_list; }

private:
    std::vector<std::unique_ptr<CExposure>> m_owned;
    QList<CExposure*> m_list;
};

TEST(CameraDescription, MakerAndModelTexts)
{
    struct Case
    {
        const char* make;
        const char* model;
        int iso;
        bool withIso;
        const char* expected;
    };
    // The maker is cut to 20 characters and the model to 25, a trailing space included, and a
    // maker repeated in the model is written once. A one-letter model is dropped along with the
    // ISO text, and an ISO of 0 or -1 adds none.
    const Case cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 200, true, "Nikon D800 - ISO 200"},
        {"NIKON CORPORATION", "NIKON D800", 200, false, "Nikon D800"},
        {" Canon ", "EOS 5D", -1, true, "Canon EOS 5D"},
        {"SONY ERICSSON MOBILE", "K800i", -1, true, "Sony K800i"},
        {"Canon", "X", 100, true, "Canon "},
        {"", "", 100, true, ""},
        {"OLYMPUS IMAGING CORP.", "E-M5 Mark II with a very long model name", 0, true,
         "Olympus E-M5 Mark II with a very "},
        {"Hewlett-Packard Company", "PhotoSmart 735", 50, true,
         "Hewlett-Packard Comp PhotoSmart 735 - ISO 50"},
        {"Casio", "CASIO EX-Z750", 80, true, "Casio EX-Z750 - ISO 80"},
    };
    for (const Case& c : cases)
    {
        Series s;
        s.Add(); // not the master: ignored
        s.list().first()->m_sModel = "Other";
        s.AddMaster(c.make, c.model, c.iso);
        EXPECT_EQ(GetCameraDescription(s.list(), c.withIso), c.expected) << c.make << " / " << c.model;
    }
}

TEST(CameraDescription, FileNameSafeName)
{
    Series s;
    s.AddMaster("Canon", "EOS 5D/Mark II");
    EXPECT_EQ(GetCameraName(s.list(), true), "Canon EOS 5D_Mark II");
    EXPECT_EQ(GetCameraName(s.list(), false), "Canon EOS 5D/Mark II");

    Series unknown;
    unknown.AddMaster("", "");
    EXPECT_EQ(GetCameraName(unknown.list(), true), "Unknown");
    // The temporary Series lives until the end of the full expression, so the list reference stays
    // valid during the call.
    EXPECT_EQ(GetCameraName(Series().list(), false), "Unknown");
}

TEST(CombinedFileName, NumberedFilesShareTheirPrefix)
{
    Series s;
    s.Add("IMG_1003.JPG");
    s.Add("img_1001.JPG");
    s.Add("IMG_1002.JPG")->m_bSynthetic = false;
    s.Add("synthetic.JPG")->m_bSynthetic = true;
    // Case-insensitive order; the common prefix is compared exactly, so "img" and "IMG" differ.
    EXPECT_EQ(GetCombinedFileName(s.list(), 30, false), "img_1001_IMG_1002_IMG_1003");

    Series numbered;
    numbered.Add("IMG_1001.JPG");
    numbered.Add("IMG_1003.JPG");
    numbered.Add("IMG_1002.JPG");
    // The names share the prefix IMG_100, so after the first whole name just the differing ends 2
    // and 3 follow.
    EXPECT_EQ(GetCombinedFileName(numbered.list(), 30, false), "IMG_1001_2_3");
    EXPECT_EQ(GetCombinedFileName(numbered.list(), 30, true), "IMG_1003_2_1");
    // IMG_1001_2_3 has 12 characters, one over the limit, so the last number is set off by three
    // underscores. The result has 14, so the limit is no upper bound on the length.
    EXPECT_EQ(GetCombinedFileName(numbered.list(), 11, false), "IMG_1001_2___3");

    Series one;
    one.Add("single.photo.tif");
    EXPECT_EQ(GetCombinedFileName(one.list(), 30, false), "single.photo");
    EXPECT_EQ(GetCombinedFileName(Series().list(), 30, false), "");
}

TEST(MatchScore, ZeroWhenTheCandidateDoesNotFit)
{
    const auto agreement = [] { return 0.81f; };
    Series s;
    CExposure candidate;
    candidate.SetPath("/in/IMG_2.JPG");
    candidate.m_iWidth = 600;
    candidate.m_iHeight = 400;

    EXPECT_EQ(MatchScore(s.list(), 600, 400, candidate, agreement), 0.0f) << "empty series";

    s.Add("IMG_1.JPG");
    EXPECT_FLOAT_EQ(MatchScore(s.list(), 600, 400, candidate, agreement), 0.81f);
    EXPECT_EQ(MatchScore(s.list(), 601, 400, candidate, agreement), 0.0f) << "other size";
    candidate.SetPath("/in/IMG_2.jpg");
    EXPECT_EQ(MatchScore(s.list(), 600, 400, candidate, agreement), 0.0f) << "other extension";
    candidate.SetPath("/in/IMG_2.JPG");

    // One or two exposures: the time is not compared.
    candidate.m_iCaptureTime = 100000;
    s.Add("IMG_3.JPG");
    EXPECT_FLOAT_EQ(MatchScore(s.list(), 600, 400, candidate, agreement), 0.81f);
    // Three exposures without a known time: the candidate's known time lies outside, score 0.
    s.Add("IMG_4.JPG");
    EXPECT_EQ(MatchScore(s.list(), 600, 400, candidate, agreement), 0.0f) << "no known times";
}

TEST(MatchScore, TimeFactorFallsOffOverTwentyMinutes)
{
    Series s;
    for (int64_t t : {1000000, 1000060, 1000120})
        s.Add("A.JPG")->m_iCaptureTime = t;
    s.Add("B.JPG"); // unknown time: ignored
    CExposure candidate;
    // The known times span 1000000 to 1000120, and outside that range the factor falls linearly to
    // 0 over 1200 seconds: 300 seconds late gives 1 - 300 / 1200 = 0.75. It stays at 0 beyond
    // that, and a candidate of unknown time (-1) gets 1.
    const std::pair<int64_t, float> cases[] = {
        {1000060, 1.0f},        {1000120 + 300, 0.75f}, {1000000 - 600, 0.5f},
        {1000120 + 1200, 0.0f}, {1000120 + 5000, 0.0f}, {-1, 1.0f},
    };
    for (const auto& [time, factor] : cases)
    {
        candidate.m_iCaptureTime = time;
        EXPECT_FLOAT_EQ(MatchTimeFactor(s.list(), candidate), factor) << time;
    }
    // The score weighs the image agreement by the square root of the time factor.
    candidate.SetPath("C.JPG");
    // Size and extension must fit the series, or the score would be 0 whatever the time. Here it
    // is sqrt(0.75) * 0.5, about 0.433.
    candidate.m_iWidth = 600;
    candidate.m_iHeight = 400;
    candidate.m_iCaptureTime = 1000120 + 300;
    EXPECT_FLOAT_EQ(MatchScore(s.list(), 600, 400, candidate, [] { return 0.5f; }), std::sqrt(0.75f) * 0.5f);
}
} // namespace
