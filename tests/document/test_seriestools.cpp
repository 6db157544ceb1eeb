// Series analysis verdicts and report, significance measures, synthetic series values.
#include "document/seriestools.h"

#include "engine/core/workbuffers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
std::vector<std::uint16_t> Flat(int w, int h, std::uint16_t v)
{
    return std::vector<std::uint16_t>(static_cast<std::size_t>(w) * h * 3, v);
}

// Vertical stripes of alternating brightness: strong gradients everywhere.
std::vector<std::uint16_t> Stripes(int w, int h, std::uint16_t low, std::uint16_t high)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) image[(static_cast<std::size_t>(y) * w + x) * 3 + c] = (x % 2) ? high : low;
    return image;
}

// The index counts from 0 and the file name from 1, so index 0 is img1.tif. Sharpness is left for
// the caller to set, since the report and the switching tests work from the verdicts alone.
SAnalysedExposure Entry(int index, int lum, int sharp, bool active = true)
{
    SAnalysedExposure e;
    e.index = index;
    e.luminanceVerdict = lum;
    e.sharpnessVerdict = sharp;
    e.active = active;
    e.fileName = QStringLiteral("img%1.tif").arg(index + 1);
    return e;
}

// Returns the key itself as the translation, so the reports can be compared with key texts and
// depend on no language.
QString Key(const char* key)
{
    return QString::fromUtf8(key);
}
} // namespace

TEST(SeriesAnalysis, LuminanceVerdictsAtTheDefaultLimits)
{
    // The limits themselves are the interesting cases: 0.02 is not below the lower limit and gives
    // 0, and 0.01, half of it, still gives -1 and not yet -2. On the bright side 0.92 is just past
    // 0.9, while 0.97 is far enough for 2.
    const struct
    {
        double luminance;
        int verdict;
    } cases[] = {{0.005, -2}, {0.01, -1}, {0.015, -1}, {0.02, 0}, {0.5, 0}, {0.89, 0}, {0.92, 1}, {0.97, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(LuminanceVerdict(c.luminance, 0.02f, 0.9f), c.verdict) << c.luminance;
}

TEST(SeriesAnalysis, SharpnessVerdictNeedsSharperNeighbours)
{
    // Builds a series from bare sharpness values, in shooting order, since the verdict compares an
    // entry with the ones directly before and after it. With 1.15 and 1.1 around 1.0 the leads are
    // 15 % and 10 %, under the 0.25 passed in, which gives 1; with 2.0 on both sides it is 2.
    auto list = [](std::vector<double> s)
    {
        std::vector<SAnalysedExposure> entries;
        for (std::size_t i = 0; i < s.size(); ++i)
        {
            entries.push_back(Entry(static_cast<int>(i), 0, 0));
            entries.back().sharpness = s[i];
        }
        return entries;
    };
    EXPECT_EQ(SharpnessVerdict(list({1.0}), 0, 0.25f), 0);            // no neighbour
    EXPECT_EQ(SharpnessVerdict(list({2.0, 1.0, 2.0}), 1, 0.25f), 2);  // both much sharper
    EXPECT_EQ(SharpnessVerdict(list({1.15, 1.0, 1.1}), 1, 0.25f), 1); // both somewhat sharper
    EXPECT_EQ(SharpnessVerdict(list({2.0, 1.0, 1.0}), 1, 0.25f), 0);  // next not sharper
    EXPECT_EQ(SharpnessVerdict(list({0.0, 1.0, 2.0}), 1, 0.25f), 2);  // unmeasurable previous imposes nothing
    EXPECT_EQ(SharpnessVerdict(list({2.0, 0.0005}), 1, 0.25f), 0);    // cannot be judged
}

TEST(SeriesAnalysis, ReportBodies)
{
    // The entry is flagged as dark, yet a single active image gets only the short notice and no
    // list.
    std::vector<SAnalysedExposure> one{Entry(0, -1, 0)};
    const QString single = BuildAnalysisReport(one, Key);
    EXPECT_TRUE(single.contains("Belichtungsreihenanalyse: Nur 1 Bild aktiv"));
    EXPECT_FALSE(single.contains("BildNr"));

    std::vector<SAnalysedExposure> clean{Entry(0, 0, 0), Entry(1, 0, 0)};
    EXPECT_TRUE(BuildAnalysisReport(clean, Key).contains("keine Auffälligkeiten"));

    // Only the first entry is flagged, so it alone is listed, under number 1 for index 0. The
    // closing note that one image has to stay active follows after the rule.
    std::vector<SAnalysedExposure> both{Entry(0, 2, 1), Entry(1, 0, 0)};
    const QString findings = BuildAnalysisReport(both, Key);
    EXPECT_TRUE(findings.contains("<b>Belichtungsreihenanalyse: BildNr: 1 - img1.tif</b><br/>-> "
                                  "Belichtungsreihenanalyse: Lum 2, Belichtungsreihenanalyse: Sharp 1<br/>"));
    EXPECT_TRUE(findings.endsWith("<hr><br/>Belichtungsreihenanalyse: mind. 1 Bild aktiv<br/>"));
}

TEST(SeriesAnalysis, TwelveFlaggedListFirstAndLastFiveWithOneEllipsis)
{
    std::vector<SAnalysedExposure> entries;
    for (int i = 0; i < 12; ++i) entries.push_back(Entry(i, 1, 0));
    const QString report = BuildAnalysisReport(entries, Key);
    // The dash after the number matters: without it, number 1 would also be found in 10, 11 and
    // 12.
    for (int nr : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12})
        EXPECT_TRUE(report.contains(QStringLiteral("BildNr: %1 -").arg(nr))) << nr;
    EXPECT_FALSE(report.contains("BildNr: 6 -"));
    EXPECT_FALSE(report.contains("BildNr: 7 -"));
    EXPECT_EQ(report.count("<br/>.<br/>.<br/>"), 1);
}

TEST(SeriesAnalysis, ButtonWidthsAndStyle)
{
    // The width depends on how many of the two arguments are above zero and not on their size:
    // none gives 500, one gives 300 for 1 as well as for 3, both give 200.
    EXPECT_EQ(AnalysisButtonWidth(0, 0), 500);
    EXPECT_EQ(AnalysisButtonWidth(1, 0), 300);
    EXPECT_EQ(AnalysisButtonWidth(0, 3), 300);
    EXPECT_EQ(AnalysisButtonWidth(2, 1), 200);
    const QString style = SeriesChoiceBoxStyle(250, 24);
    EXPECT_TRUE(style.contains("QPushButton { min-width:250px; min-height: 24px;  background-color:"));
}

TEST(SeriesAnalysis, SwitchOffKeepsTheNearestToTheMasterWhenNoneWouldStay)
{
    // The only image, dark: switched off and on again.
    std::vector<SAnalysedExposure> one{Entry(0, -1, 0)};
    // The second argument selects the verdicts that count. With 1 it is luminance alone: in the
    // series of three, entry 1 stays on despite its sharpness verdict 2. With 3 both count and all
    // three would go, so entry 2, the master given last, is kept. The result lists the indices
    // switched off.
    EXPECT_TRUE(SwitchOffFlagged(one, 1, 0).empty());
    EXPECT_TRUE(one[0].active);

    std::vector<SAnalysedExposure> three{Entry(0, -2, 0), Entry(1, 0, 2), Entry(2, 1, 0)};
    EXPECT_EQ(SwitchOffFlagged(three, 1, 1), (std::vector<int>{0, 2}));
    EXPECT_TRUE(three[1].active);

    std::vector<SAnalysedExposure> all{Entry(0, -2, 0), Entry(1, 0, 2), Entry(2, 1, 0)};
    EXPECT_EQ(SwitchOffFlagged(all, 3, 2), (std::vector<int>{0, 1}));
    EXPECT_TRUE(all[2].active);

    // Inactive entries are left alone.
    std::vector<SAnalysedExposure> inactive{Entry(0, -1, 0, false), Entry(1, 0, 0)};
    EXPECT_TRUE(SwitchOffFlagged(inactive, 1, 0).empty());
}

TEST(SeriesAnalysis, MostDetailedRectangle)
{
    const int w = 64, h = 64;
    std::vector<std::uint16_t> zero(static_cast<std::size_t>(w) * h, 0);
    // Without any detail there is nothing to choose, so the whole image is returned and not an
    // empty rectangle.
    const SDetailRectangle whole = FindMostDetailedRectangle(zero.data(), w, h);
    EXPECT_EQ(whole.x0, 0);
    EXPECT_EQ(whole.y0, 0);
    EXPECT_EQ(whole.x1, w);
    EXPECT_EQ(whole.y1, h);

    std::vector<std::uint16_t> detail(zero);
    detail[static_cast<std::size_t>(40) * w + 20] = 65535; // cell row 5, column 2 (and its overlaps)
    // The expected start fits cells of 8 pixels widened by 4 on each side: column 2 begins at 16 -
    // 4 = 12 and row 4 at 32 - 4 = 28. Row 4 reaches to 44 and so holds y = 40 as well as row 5
    // does.
    const SDetailRectangle r = FindMostDetailedRectangle(detail.data(), w, h);
    EXPECT_LE(r.x0, 20);
    EXPECT_GT(r.x1, 20);
    EXPECT_LE(r.y0, 40);
    EXPECT_GT(r.y1, 40);
    // Ties keep the first cell met: the upper row, then the left column.
    EXPECT_EQ(r.y0, 28);
    EXPECT_EQ(r.x0, 12);
}

TEST(SeriesAnalysis, RegionSharpnessRanksStripesAboveFlatAndSkipsExtremes)
{
    const int w = 32, h = 32;
    std::vector<std::uint16_t> detail(static_cast<std::size_t>(w) * h, 65535);
    // Brightness is R + G + B over full scale, so the usable band lies below a third of full scale.
    const auto sharp = Stripes(w, h, 2000, 18000);
    const auto soft = Stripes(w, h, 5000, 9000);
    const double s1 = CalcRegionSharpness16(sharp.data(), detail.data(), w, h, 0, w, 0, h);
    const double s2 = CalcRegionSharpness16(soft.data(), detail.data(), w, h, 0, w, 0, h);
    EXPECT_GT(s1, s2);
    EXPECT_GT(s2, 0.0);
    // 3 * 8000 / 65535 is about 0.37, well inside the usable band, so this 0 comes from the
    // missing gradient. The black image below has no gradient either and lies outside the band as
    // well.
    const auto flat = Flat(w, h, 8000);
    EXPECT_EQ(CalcRegionSharpness16(flat.data(), detail.data(), w, h, 0, w, 0, h), 0.0);
    const auto black = Flat(w, h, 0);
    EXPECT_EQ(CalcRegionSharpness16(black.data(), detail.data(), w, h, 0, w, 0, h), 0.0);
}

TEST(Significance, LimitAndMeasures)
{
    // The limit is one percent of 65535 divided by the square root of the count: 655.35 / 2 =
    // 327.675 for 4. A count of 0 is treated as 1, which avoids a division by zero.
    EXPECT_NEAR(SignificanceLimit(0), 655.35, 1e-9);
    EXPECT_NEAR(SignificanceLimit(1), 655.35, 1e-9);
    EXPECT_NEAR(SignificanceLimit(4), 327.675, 1e-9);

    const int w = 16, h = 16;
    std::vector<std::uint16_t> full(static_cast<std::size_t>(w) * h, 0xFFFF);
    EXPECT_EQ(CalcMeanLuminance16(full.data(), w, h), 65535.0);
    // Equal to the limit is not below it.
    EXPECT_FALSE(CalcMeanLuminance16(full.data(), w, h) < SignificanceLimit(1));

    const auto flat = Flat(w, h, 30000);
    EXPECT_EQ(CalcSharpness16(flat.data(), full.data(), w, h), 0.0);
    const auto stripes = Stripes(w, h, 1000, 60000);
    // Inner columns reach the largest gradient; the two edge columns see half of it.
    const double edge = std::sqrt(std::sqrt(std::sqrt(0.5)));
    EXPECT_NEAR(CalcSharpness16(stripes.data(), full.data(), w, h), (14.0 + 2.0 * edge) / 16.0 * 65535.0, 0.5);
}

TEST(Significance, ContentMeasureWithoutScratchIsNotMeasurable)
{
    const int w = 16, h = 16;
    std::vector<std::uint16_t> full(static_cast<std::size_t>(w) * h, 0xFFFF);
    const auto stripes = Stripes(w, h, 1000, 60000);
    // A plane too large for any scratch buffer stands for a failed allocation.
    EXPECT_LT(CalcSharpness16(stripes.data(), full.data(), 1 << 30, 1 << 30), 0.0);
    // Releases the shared scratch memory, so nothing of this request is left for the next test.
    MP_FreeScratchBuffer();
}

TEST(SyntheticSeries, GammasAndParameters)
{
    // Gammas fall from shot to shot. On values from 0 to 1 a gamma above 1 darkens and one below 1
    // brightens, so the series runs from dark to bright.
    const SSyntheticRange& two = SyntheticRange(1);
    const float g3[] = {3.0f, 1.1262f, 0.35f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(SyntheticGamma(two, i, 3), g3[i], 1e-4f) << i;

    const SSyntheticRange& six = SyntheticRange(3);
    const float g5[] = {6.0f, 3.06f, 1.8422f, 0.9078f, 0.12f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(SyntheticGamma(six, i, 5), g5[i], 1e-4f) << i;

    const SSyntheticRange& four = SyntheticRange(2);
    // The parameters lie evenly around 0.5, and the range sets the step: 0.2 here, 0.05 for range
    // 0.
    const float p3[] = {0.3f, 0.5f, 0.7f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(SyntheticEVParameter(four, i, 3), p3[i], 1e-6f) << i;
    EXPECT_NEAR(SyntheticEVParameter(SyntheticRange(0), 0, 3), 0.45f, 1e-6f);
    EXPECT_NEAR(SyntheticEVParameter(SyntheticRange(0), 2, 3), 0.55f, 1e-6f);
}

TEST(SyntheticSeries, GammaTableAndNames)
{
    std::vector<std::uint16_t> table(65536);
    BuildGammaTable(2.0f, table.data());
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[65535], 65535);
    // The product is cut off and not rounded: 32768 squared over 65535 is 16384.25, which is
    // stored as 16384.
    EXPECT_EQ(table[32768], static_cast<std::uint16_t>(65535.0f * std::pow(32768.0f / 65535.0f, 2.0f)));
    // The number is padded to two digits, so names sort in shooting order up to 99.
    EXPECT_EQ(SyntheticShotPath("/x/Bild", 1, "tiff"), QString("/x/Bild_01.tiff"));
    EXPECT_EQ(SyntheticShotPath("/x/Bild", 11, "jpg"), QString("/x/Bild_11.jpg"));
}
