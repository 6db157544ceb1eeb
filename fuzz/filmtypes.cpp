// The film type definitions ("filmtypes_velorin.xml").
#include "fuzz/harness.h"

#include "looks/filmtypes.h"

std::vector<QByteArray> FuzzSeeds()
{
    // The factory file's head (cut off: refused as a whole), and whole files that reach a film
    // type, a separator, a hidden entry, one of a newer version, values that are no numbers and an
    // operator outside the root.
    return {
        FuzzRead(QStringLiteral(VELORIN_SOURCE_DIR "/data/settings/filmtypes_velorin.xml")).left(4000),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<filmtypes>\n"
        "  <operator visible=\"1\" version=\"100\" name=\"Kein Filmtyp\" gradation=\"0\" brightness=\"0.5\"\n"
        "   contrast=\"0.5\" saturation=\"0.5\" temperature=\"0.36\" grainsize=\"0.3\" whitepoint=\"1\"/>\n"
        "  <operator visible=\"1\" version=\"100\" name=\"Separator Farbfilme\"/>\n"
        "  <operator visible=\"0\" version=\"100\" name=\"Verborgen\" contrast=\"0.9\"/>\n"
        "  <operator visible=\"1\" version=\"301\" name=\"Neuer\" contrast=\"0.9\"/>\n"
        "  <operator visible=\"1\" version=\"x\" name=\"Farbnegativ\" contrast=\"nan\" aura=\"1e40\"\n"
        "   vignette=\"-inf\" blackpoint=\"0,5\"/>\n"
        "</filmtypes>\n",
        "<operator visible=\"1\" name=\"Wurzel\"/>",
        "<filmtypes><group><operator visible=\"1\" name=\"Tief\" gradation=\"0.2\"/></group>"
        "<operator visible=\"1\" name=\"Separator\"/><operator visible=\"1\"/></filmtypes>",
    };
}

void FuzzOne(const QByteArray& input)
{
    CFilmTypeTable table;
    const int count = table.Load(FuzzWrite(QStringLiteral("filmtypes.xml"), input));
    FuzzCheck(count >= 0 && count <= MAX_FILM_TYPES && count == table.Count(), "the count is bounded");
    for (const CFilmTypeTable::Entry& entry : table.Entries())
        FuzzCheck(entry.separator || table.FilmType(entry.id) != nullptr, "every line names a film type");
}
