/*
 * Checks that the helper exceptions keep their type and text when copied and seen through
 * std::exception, and that a critical error report builds its message from what(). The report goes
 * to a presenter that the test installs, so it can be collected instead of displayed.
 */
#include "helper/exceptions.h"
#include "helper/imagebuffers.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

using namespace Helper;

TEST(Exceptions, TextsSurviveCopyAndCatchByBase)
{
    const std::vector<std::pair<std::shared_ptr<std::exception>, const char*>> cases = {
        {std::make_shared<CExceptionInvalidParameter>(), "Invalid parameter detected"},
        {std::make_shared<CExceptionInvalidImageMetric>(), "Invalid image metric detected"},
        {std::make_shared<CExceptionIOFailure>(), "Failure during IO process detected"},
    };
    for (const auto& [error, text] : cases)
        EXPECT_STREQ(error->what(), text);

    CExceptionIOFailure original;
    const CExceptionIOFailure copy(original);
    // typeid on a reference to a polymorphic base gives the dynamic type, so a sliced copy would
    // show up here.
    const std::exception& base = copy;
    EXPECT_EQ(typeid(base), typeid(CExceptionIOFailure));
    EXPECT_STREQ(base.what(), "Failure during IO process detected");
}

TEST(Exceptions, CriticalErrorReportShowsWhatText)
{
    std::vector<std::pair<QString, QString>> shown;
    const CriticalErrorPresenter previous = SetCriticalErrorPresenter(
        [&](const QString& title, const QString& message) {
            shown.push_back({title, message});
        });
    try
    {
        CRGB48Buffer buffer;
        // A width of 0 makes Create throw, which supplies a real error for the first report.
        buffer.Create(QSize(0, 10));
    }
    catch (const std::exception& error)
    {
        ShowCriticalError(error);
    }
    ShowCriticalError(CExceptionIOFailure());
    // The lambda holds a reference to the local vector, so it must be uninstalled before the test
    // returns.
    SetCriticalErrorPresenter(previous);

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "Critical Error");
    EXPECT_EQ(shown[0].second, "A system error has occurred: Invalid parameter detected.");
    EXPECT_EQ(shown[1].second, "A system error has occurred: Failure during IO process detected.");
}
