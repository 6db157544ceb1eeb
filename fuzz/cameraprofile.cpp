// RAW camera and user profiles (".prf"): a stored set of RAW values. Whatever a file holds, every
// value read is a finite number in [0, 1] and the validity check answers.
#include "fuzz/harness.h"

#include "document/rawmoduledata.h"
#include "tools/rawmodule/rawmoduleprofile.h"

#include <QFile>
#include <QSettings>

#include <cmath>

std::vector<QByteArray> FuzzSeeds()
{
    SRawModuleData data;
    data.strName = QStringLiteral("Camera One");
    data.strHash = CRawModuleProfileControls::ComputeProfileHash(QStringLiteral("Camera One.prf"));
    const QString path = FuzzFolder() + QStringLiteral("seed.prf");
    {
        // QSettings writes its pending values at the latest when destroyed, so this block must
        // close before FuzzRead opens the file.
        QSettings file(path, QSettings::IniFormat);
        data.Store(file);
    }
    return {FuzzRead(path), "[Header]\niVersionMajor=1\niType=7\nstrHash=x\n[Parameter]\nnan=nan\n"};
}

void FuzzOne(const QByteArray& input)
{
    const QString path = FuzzWrite(QStringLiteral("profile.prf"), input);
    const QSettings file(path, QSettings::IniFormat);
    SRawModuleData defaults;
    SRawModuleData data;
    data.Load(file, defaults);
    // An id for which FloatValue returns null is passed over. Both ends of the range are allowed,
    // so exactly 0 and 1 pass.
    for (int id = 0; id < MP_Raw::kFloatCount; ++id)
        if (const float* value = data.FloatValue(id))
            FuzzCheck(std::isfinite(*value) && *value >= 0.0f && *value <= 1.0f,
                      "a value read lies in [0, 1]");
    // The switches are 32-bit integers, so a stored 2 or -1 could get through as a value; only 0
    // and 1 are accepted.
    for (int id = 0; id < MP_Raw::kBoolCount; ++id)
        if (const std::int32_t* value = data.BoolValue(id))
            FuzzCheck(*value == 0 || *value == 1, "a switch read is on or off");
    // The hash is taken from the bare file name, which must stay the name written above.
    const bool valid =
        data.IsValid(CRawModuleProfileControls::ComputeProfileHash(QStringLiteral("profile.prf")),
                     CRawModuleProfile::eCamera);
    // An implication: a rejected profile may carry any type, such as 7, while an accepted one must
    // be eCamera.
    FuzzCheck(!valid || data.iType == CRawModuleProfile::eCamera, "a valid camera profile is of its type");
}
