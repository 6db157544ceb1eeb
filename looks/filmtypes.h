#pragma once

#include <QString>
#include <QVector>

// The parameters of one film type, in the order of the definition file's attributes.
struct SFilmType
{
    float gradation = 0, brightness = 0, contrast = 0, denoisesharp = 0, saturation = 0, temperature = 0;
    float grainstrength = 0, grainsize = 0;
    float pal_red = 0, pal_ora = 0, pal_yel = 0, pal_grn = 0, pal_cya = 0, pal_blu = 0, pal_pur = 0,
          pal_mag = 0;
    float infrared = 0, colorize_i = 0, colorize_r = 0, colorize_g = 0, colorize_b = 0;
    float aura = 0, vignette = 0, blackpoint = 0, whitepoint = 0;
};
static_assert(sizeof(SFilmType) == 25 * sizeof(float));

constexpr int MAX_FILM_TYPES = 512;

// The film types read from the definition file: one combo line per accepted entry (separators
// included) and one record per film type, indexed by its id.
class CFilmTypeTable
{
public:
    struct Entry
    {
        QString name;
        bool separator = false;
        int id = -1; // -1 for a separator
    };

    // Reads "filmtypes_velorin.xml"-style XML; a missing file gives an empty table silently, a
    // malformed one an empty table and a console line. Returns the number of film types.
    int Load(const QString& path);
    // The default file in the program's settings folder.
    static QString DefaultPath();

    const QVector<Entry>& Entries() const { return m_entries; }
    int Count() const { return m_types.size(); }
    // The record of a film type id; nullptr for an id that was not handed out.
    const SFilmType* FilmType(int id) const;

private:
    QVector<Entry> m_entries;
    QVector<SFilmType> m_types;
};
