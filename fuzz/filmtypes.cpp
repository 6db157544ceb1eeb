// The film type definitions ("filmtypes_velorin.xml").
#include "fuzz/harness.h"

#include "looks/filmtypes.h"

std::vector<QByteArray> FuzzSeeds()
{
    return {FuzzRead(QStringLiteral(VELORIN_SOURCE_DIR "/data/settings/filmtypes_velorin.xml")).left(4000)};
}

void FuzzOne(const QByteArray& input)
{
    CFilmTypeTable table;
    const int count = table.Load(FuzzWrite(QStringLiteral("filmtypes.xml"), input));
    FuzzCheck(count >= 0 && count <= MAX_FILM_TYPES && count == table.Count(), "the count is bounded");
    for (const CFilmTypeTable::Entry& entry : table.Entries())
        FuzzCheck(entry.separator || table.FilmType(entry.id) != nullptr, "every line names a film type");
}
