#pragma once

#include <QString>

// The painter's mask types and how many masks each has.
class CSePa_MaskDescription
{
public:
    enum EType
    {
        eStandard = 0,
        eComposite = 1,
        eTexture = 2,
        e3D = 3,
        eColorfilter = 4,
        eColorize = 5,
        eTypeCount = 6,
    };

    // 15, 4, 16, 1, 8, 5 for the six types; 0 for any other type.
    static int sMaskCount(int type);
    // "Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"; empty for any other type.
    static QString sTypeName(int type);
};

// One console line of the painter.
void SePaLog(const QString& line);
