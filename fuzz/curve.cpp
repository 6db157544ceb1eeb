// A curve file ("Kurvendatei", an ini file of six points) loaded into a curve picker, as the load
// button does. Whatever the file holds, the curve the engine then builds from the picker's points
// stays a number between 0 and 1 everywhere.
#include "fuzz/harness.h"

#include "docks/hdrpositionpicker.h"
#include "engine/core/spline.h"

#include <cmath>
#include <memory>

namespace
{
HDRPositionPicker& Picker()
{
    static HDRPositionPicker* const picker =
        new HDRPositionPicker(HDRPositionPicker::eSPLINE, QStringLiteral("Kurve"), nullptr, 0);
    return *picker;
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    HDRPositionPicker& picker = Picker();
    std::vector<QByteArray> seeds;
    for (int preset : {0, 1, 2})
    {
        picker.setSplinePreset(0, preset);
        const QString path = FuzzFolder() + QStringLiteral("seed.ini");
        picker.writeSplineFile(path);
        seeds.push_back(FuzzRead(path));
    }
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    HDRPositionPicker& picker = Picker();
    picker.setSplinePreset(0, 0);
    picker.readSplineFile(FuzzWrite(QStringLiteral("curve.ini"), input));
    f32 points[256] = {};
    picker.getPoints(points);
    static std::unique_ptr<float[]> table(new float[65536]);
    MP_CurveBlockToLUT(0, 65536, table.get(), points);
    for (int i = 0; i < 65536; ++i)
        FuzzCheck(std::isfinite(table[i]) && table[i] >= 0.0f && table[i] <= 1.0f,
                  "the curve stays between 0 and 1");
}
