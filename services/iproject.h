#pragma once

#include <QString>

#include <vector>

class QSettings;

// A part of the program whose state goes into a project file. Constructing one registers it, so the
// project writer and reader reach every participant without knowing it by name.
class IProject
{
public:
    IProject();
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    virtual void SaveProject(QSettings* settings, const QString& dataFolder) = 0;
    virtual void LoadProject(QSettings* settings, const QString& dataFolder) = 0;

    // The project writer hands SaveAll the settings of a CIniFile opened on the project file with
    // its current keys and commits it only after every participant wrote: participants that keep
    // data files beside the project (the series) read the previous keys to leave the previous
    // data untouched.
    // Both walk the participants in order of registration; the length is read again before every
    // call, so one constructed during a walk is called in the same walk.
    static void SaveAll(QSettings* settings, const QString& dataFolder);
    // Sets g_bProjectLoading for the duration, also when a participant throws.
    static void LoadAll(QSettings* settings, const QString& dataFolder);
};

// Participants in order of registration, each at most once (constant-initialised, so it exists before
// any participant of static lifetime is constructed).
extern std::vector<IProject*> g_ProjectParticipants;
// True while IProject::LoadAll runs.
extern bool g_bProjectLoading;
