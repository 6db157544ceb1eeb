#include "services/iproject.h"

#include <algorithm>

std::vector<IProject*> g_ProjectParticipants;
bool g_bProjectLoading = false;

IProject::IProject()
{
    if (std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), this) ==
        g_ProjectParticipants.end())
        g_ProjectParticipants.push_back(this);
}

IProject::~IProject()
{
    const auto it = std::find(g_ProjectParticipants.begin(), g_ProjectParticipants.end(), this);
    if (it != g_ProjectParticipants.end()) g_ProjectParticipants.erase(it);
}

void IProject::SaveAll(QSettings* settings, const QString& dataFolder)
{
    for (std::size_t i = 0; i < g_ProjectParticipants.size(); ++i)
        g_ProjectParticipants[i]->SaveProject(settings, dataFolder);
}

void IProject::LoadAll(QSettings* settings, const QString& dataFolder)
{
    // A participant that throws must not leave the main window believing a load still runs.
    struct LoadingFlag
    {
        LoadingFlag() { g_bProjectLoading = true; }
        ~LoadingFlag() { g_bProjectLoading = false; }
    } flag;
    for (std::size_t i = 0; i < g_ProjectParticipants.size(); ++i)
        g_ProjectParticipants[i]->LoadProject(settings, dataFolder);
}
