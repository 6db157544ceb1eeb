// Presets (".ini" of the looks): read, saved, read and saved again must give the same text.
#include "fuzz/harness.h"

#include "looks/postprocessing.h"

namespace
{
CPostProcessing Loaded(const QString& path)
{
    CPostProcessing look;
    look.SetFilePath(path);
    look.LoadPreset();
    return look;
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    std::vector<QByteArray> seeds;
    CPostProcessing look;
    // The look is kept from round to round, so the seeds hold one, two and three operators.
    for (int n = 0; n < 3; ++n)
    {
        SPostProcessingOperator op;
        op.Kernel =
            n == 0 ? QStringLiteral("MP_calcPixelSharpen") : QStringLiteral("MP_calcPixelLocalContrast");
        // The second operator is switched off, so the second and third seeds mix active and
        // inactive ones.
        op.bActive = n != 1;
        SPostProcessingParameter slider;
        slider.pfValues[0] = 0.25f * float(n + 1);
        op.Parameters.append(slider);
        SPostProcessingParameter line;
        line.eType = eLINE;
        line.pfValues[0] = -0.3f;
        line.pfValues[3] = 1.5f;
        op.Parameters.append(line);
        SPostProcessingParameter geometry;
        geometry.eType = eGEO;
        // Steps of 17 fill 16 fields, from index 0 to 255, with values from 0 to 2.55.
        for (int k = 0; k < 256; k += 17)
            geometry.pfValues[k] = float(k) * 0.01f;
        op.Parameters.append(geometry);
        look.m_vOperators.append(op);
        FuzzCheck(look.SavePresetTo(FuzzFolder() + QStringLiteral("seed.ini"), n == 2), "a seed is written");
        seeds.push_back(FuzzRead(FuzzFolder() + QStringLiteral("seed.ini")));
    }
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    CPostProcessing look = Loaded(FuzzWrite(QStringLiteral("input.ini"), input));
    // An input that cannot be saved ends here; once a first save has worked, a failing second one
    // is an error.
    if (!look.SavePresetTo(FuzzFolder() + QStringLiteral("once.ini"), false)) return;
    CPostProcessing again = Loaded(FuzzFolder() + QStringLiteral("once.ini"));
    FuzzCheck(again.SavePresetTo(FuzzFolder() + QStringLiteral("twice.ini"), false), "a read preset saves");
    // The input itself is not compared, since it may be laid out in other ways; the program's own
    // text has to come back unchanged.
    FuzzCheck(FuzzRead(FuzzFolder() + QStringLiteral("once.ini")) ==
                  FuzzRead(FuzzFolder() + QStringLiteral("twice.ini")),
              "a second save writes the text of the first");
}
