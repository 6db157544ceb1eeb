// The RAW development window's settings file ("rawdev.ini" in the per-user folder). Whatever it
// holds, the window's values stay within its controls' ranges.
#include "fuzz/harness.h"

#include "platform/userfolder.h"
#include "tools/rawmodule/rawdevelopmentwindow.h"

#include <QFile>
#include <cmath>
#include <memory>

namespace
{
HDRRAWDevelopmentWindow& Window()
{
    // Made once and not deleted, so that no widget is destroyed at exit, after the application
    // object may have gone.
    static HDRRAWDevelopmentWindow* const window = new HDRRAWDevelopmentWindow;
    return *window;
}

bool InUnit(float value)
{
    // Both ends belong to the range: 0 and 1 pass, while 1.01, an infinity and NaN fail.
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}
} // namespace

void FuzzPrepare()
{
    // Builds the window ahead of the first input, so that its cost does not fall on that input.
    Window();
}

std::vector<QByteArray> FuzzSeeds()
{
    // Saved under a name of its own, apart from the "rawdev.ini" that FuzzOne overwrites.
    Window().saveSettings(QStringLiteral("fuzz_seed"));
    // The second seed is written by hand: numbers that are not finite, an index and a slider value
    // out of range, and two type buttons pressed at once.
    return {FuzzRead(Platform::UserFolder() + QStringLiteral("/fuzz_seed.ini")),
            "[General]\nm_pScaleSpinBox=nan\nm_pDenoiseSlider=inf\nm_pColorspaceComboBox=99\n"
            "m_pDeGhostSlider=-3\nTyp4Button=true\nTyp2Button=true\n"};
}

void FuzzOne(const QByteArray& input)
{
    QFile file(Platform::UserFolder() + QStringLiteral("/rawdev.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        FuzzCheck(false, "the settings file is written");
    // The window opens the file by name, so the buffered bytes have to be on disk before it loads.
    file.close();
    HDRRAWDevelopmentWindow& window = Window();
    // The name goes without folder and ending, as with saveSettings in the seeds.
    window.loadSettings(QStringLiteral("rawdev"));
    const SRawDevelopmentValues v = window.Values();
    FuzzCheck(std::isfinite(v.scalePercent) && v.scalePercent >= 10.0f && v.scalePercent <= 900.0f,
              "the scale is a percentage the spin box offers");
    FuzzCheck(InUnit(v.denoiseStrength) && InUnit(v.deGhostBlend) && InUnit(v.deGhostStrength) &&
                  InUnit(v.alignSearchRadius) && InUnit(v.alignAccuracy),
              "relative slider values lie in [0, 1]");
    FuzzCheck(v.denoiseQuality >= 0 && v.denoiseQuality <= 2, "the denoise quality is one of three");
    FuzzCheck(v.alignmentQuality >= 0 && v.alignmentQuality <= 4, "the alignment quality is one of five");
    FuzzCheck(v.colorSpaceIndex >= 0 && v.scaleFilter >= 0 && v.scaleFilter <= 5 &&
                  v.alignInterpolation >= 0 && v.alignInterpolation <= 6 && v.deGhostLocalMethod >= 0 &&
                  v.deGhostLocalMethod <= 3,
              "every index names an entry of its box");
    FuzzCheck(v.imageType >= 0 && v.imageType <= 9, "the scene type is one of nine or none");
    FuzzCheck(std::isfinite(v.whiteBalanceTemperature), "the white balance is a number");
}
