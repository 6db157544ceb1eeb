// A mood file ("Velorin importieren"), imported through the post-processing dock as its import
// button does. Whatever the file holds, every mood and smart slider stays a number between 0 and 1,
// so the look run gets values it was built for.
#include "fuzz/harness.h"

#include "docks/hdrpostprocessingdock.h"
#include "gui/modalseam.h"
#include "mainwindow/hdrmainwindow.h"

#include <QFileDialog>

#include <cmath>

namespace
{
bool Sound(float v)
{
    return std::isfinite(v) && v >= 0.0f && v <= 1.0f;
}
} // namespace

void FuzzPrepare()
{
    FuzzMainWindow();
}

std::vector<QByteArray> FuzzSeeds()
{
    // As the export writes them: the version, then the twelve sliders' relative values.
    const QByteArray version =
        "[General]\nVersionFamily=7\nVersionMajor=1\nVersionMinor=14\nVersionBuild=3534\n";
    return {version + "m_pVelorinSeasonSlider=0.25\nm_pVelorinDreamSlider=0.75\nm_pVelorinCoolSlider=0.5\n"
                      "m_pVelorinHappynessSlider=1\nm_pVelorinSecretSlider=0\nm_pVelorinFocusSlider=0.6\n"
                      "m_pVelorinSadnessSlider=0.4\nm_pVelorinAgeSlider=0.3\nm_pVelorinSmartSkySlider=0.7\n"
                      "m_pVelorinSmartOrganicsSlider=0.2\nm_pVelorinSmartSkinSlider=0.9\n"
                      "m_pVelorinSmartContrastSlider=0.55\n",
            version};
}

void FuzzOne(const QByteArray& input)
{
    HDRPostProcessingDockWidget* dock = FuzzMainWindow().postProcessingDock();
    FuzzCheck(dock != nullptr, "the window has a post-processing dock");
    const QString path = FuzzWrite(QStringLiteral("mood.ini"), input);
    GUI::ScopedModalHook answer(
        [&](QDialog& dialog)
        {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            {
                files->selectFile(path);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    dock->importVelorinButtonClicked();
    for (int m = 0; m < ILookAssistants::MoodCount; ++m)
        FuzzCheck(Sound(dock->moodSlider(ILookAssistants::Mood(m))), "a mood slider stays between 0 and 1");
    for (int s = 0; s < ILookAssistants::SmartCount; ++s)
        FuzzCheck(Sound(dock->smartSlider(ILookAssistants::Smart(s))),
                  "a smart slider stays between 0 and 1");
}
