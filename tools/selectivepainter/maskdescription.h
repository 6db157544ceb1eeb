#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// A painter mask named by its type and its mask id. Standard masks 0..14 have their index as id;
// the other types take their ids from the type's list of enabled ids (composite 100..103, colour
// filter 400..407; texture, 3D and colorize none). The lists are filled once per run on first use.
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

    CSePa_MaskDescription() = default;
    // (type, ToId(type, index)) when that is enabled, else (-1, -1) after the not-enabled line.
    CSePa_MaskDescription(int type, int index);

    // The pair as given, enabled or not.
    static CSePa_MaskDescription FromTypeAndId(int type, int id)
    {
        CSePa_MaskDescription d;
        d.m_iType = type;
        d.m_iId = id;
        return d;
    }

    int Type() const { return m_iType; }
    int Id() const { return m_iId; }
    bool operator==(const CSePa_MaskDescription& other) const = default;

    // 15, 4, 16, 1, 8, 5 for the six types; 0 for any other type.
    static int sMaskCount(int type);
    static int MaskCount(int type) { return sMaskCount(type); }
    // "Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"; empty for any other type.
    static QString sTypeName(int type);

    // The mask id of the index-th mask of a type; -1 when there is none.
    static int ToId(int type, int index);
    // The index of a mask id within its type; -1 when there is none.
    static int ToIndex(int type, int id);
    // Whether the id is among the enabled ids (the type only has to be 0..5); logs a refused pair.
    static bool sIsEnabled(int type, int id);
    // The enabled ids of a type (empty for another type).
    static const QList<int>& EnabledIds(int type);
    static void InitEnabledLists();
    static void InitAllEnabledList();
    // The count of appends the lists have seen (they are filled once per run).
    static int ListFillCount();

private:
    int m_iType = -1;
    int m_iId = -1;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)

// One console line of the painter.
void SePaLog(const QString& line);
