#include "services/iproject.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_calls;

class Participant : public IProject
{
public:
    explicit Participant(std::string name) : m_name(std::move(name)) {}
    void SaveProject(QSettings* settings, const QString& dataFolder) override
    {
        g_calls.push_back("save " + m_name + " " + dataFolder.toStdString());
        if (onSave) onSave();
    }
    void LoadProject(QSettings*, const QString&) override
    {
        g_calls.push_back("load " + m_name + (g_bProjectLoading ? " loading" : ""));
        if (m_name == "thrower") throw std::runtime_error("broken");
    }
    std::function<void()> onSave;

private:
    std::string m_name;
};
} // namespace

TEST(ProjectRegistry, WalksInOrderAndRecreatedParticipantComesLast)
{
    g_calls.clear();
    ASSERT_TRUE(g_ProjectParticipants.empty());
    IProject::SaveAll(nullptr, "d");
    IProject::LoadAll(nullptr, "d");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(g_bProjectLoading);

    auto series = std::make_unique<Participant>("series");
    Participant dock("dock");
    Participant painter("painter");
    series = std::make_unique<Participant>("series2"); // the main window replaces the series
    EXPECT_EQ(g_ProjectParticipants.size(), 3u);

    IProject::SaveAll(nullptr, "data");
    IProject::LoadAll(nullptr, "data");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save dock data", "save painter data", "save series2 data",
                                                 "load dock loading", "load painter loading",
                                                 "load series2 loading"}));
    EXPECT_FALSE(g_bProjectLoading);
}

TEST(ProjectRegistry, ParticipantAddedDuringWalkIsCalledInSameWalk)
{
    g_calls.clear();
    std::unique_ptr<Participant> late;
    Participant first("first");
    first.onSave = [&]
    {
        if (!late) late = std::make_unique<Participant>("late");
    };
    IProject::SaveAll(nullptr, "x");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save first x", "save late x"}));
}

TEST(ProjectRegistry, ThrowingParticipantLeavesLoadingFlagClear)
{
    g_calls.clear();
    Participant thrower("thrower");
    Participant after("after");
    EXPECT_THROW(IProject::LoadAll(nullptr, "x"), std::runtime_error);
    EXPECT_FALSE(g_bProjectLoading);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"load thrower loading"}));
}
