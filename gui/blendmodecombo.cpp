/*
 * Fills a combo box from a constant table of labels and mode numbers. The table order decides what
 * the user sees, and the number stored with each item decides what a selection means, so the two
 * can be changed independently. Labels are held untranslated in the table and are looked up in the
 * translation catalogue while the box is being filled. Nothing is kept between calls, so each call
 * walks the whole table again.
 */
#include "gui/blendmodecombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

namespace GUI
{
namespace
{
// One row of the list, either a mode or a separator. It holds plain pointers and integers so that
// the whole table can be constexpr; translated text could not be stored here, as it depends on the
// translators installed at run time.
struct SBlendModeRow
{
    // The source text and also the key of the translation, so changing a letter here loses the
    // existing translations of that entry. QCoreApplication::translate reads it as UTF-8, which
    // matters for labels with umlauts such as "Länge" or "Grünkanal".
    const char* text; // null: a separator
    // Stored as the item's data, hence it must stay unique among the modes for a lookup by data to
    // find the right row. Separator rows hold -1 as a filler, which is not passed on to the box.
    int mode;
};

// Grouped by kind of blending; the numbers are the engine's blend modes (48, 49 and 59 are not
// offered).
constexpr SBlendModeRow kBlendModes[] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal"), 0},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen"), 1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln"), 2},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt"), 4},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren"), 45},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren"), 46},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren"), 47},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren"), 3},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge"), 5},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke"), 6},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch"), 26},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch"), 27},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden"), 30},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz"), 7},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation"), 8},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss"), 10},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren"), 31},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren"), 9},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht"), 12},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht"), 13},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht"), 18},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht"), 19},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt"), 20},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln"), 14},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten"), 15},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln"), 16},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten"), 17},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren"), 22},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten"), 23},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren"), 28},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren"), 29},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung"), 21},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division"), 11},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix"), 24},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division"), 25},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten"), 43},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren"), 32},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren"), 33},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren"), 34},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter"), 44},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren"), 35},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren"), 36},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal"), 37},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal"), 38},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal"), 39},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal"), 40},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal"), 41},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal"), 42},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbton"), 50},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Sättigung"), 51},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbe"), 52},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Luminanz"), 53},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Geometrisch"), 54},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Luminanz"), 55},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Luminanz"), 56},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Farbe"), 57},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Farbe"), 58},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbton"), 60},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Sättigung"), 61},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbe"), 62},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Luminanz"), 63},
    {nullptr, -1},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Geometrisch"), 64},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Luminanz"), 65},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Luminanz"), 66},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Farbe"), 67},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Farbe"), 68},
};
} // namespace

// Rows and mode numbers drift apart because of both the grouping and the separators. In a box that
// was empty, modes 0, 1, 2 and 4 take rows 0 to 3, a separator takes row 4 and mode 45 lands in
// row 5. Code that selects a mode should therefore search the item data, as with findData(45),
// instead of using the number as an index. One call adds 81 rows, 66 modes and 15 separators; a
// second call would start again at row 81.
void FillBlendModeCombo(QComboBox* comboBox)
{
    if (!comboBox) return;
    for (const SBlendModeRow& row : kBlendModes)
    {
        // The text decides the kind of row, so a mode must have a non-null label, whatever its
        // number.
        if (!row.text)
        {
            // Inserting at count() appends, which keeps the separator between the group just added
            // and the one that follows.
            comboBox->insertSeparator(comboBox->count());
            continue;
        }
        // The context string must equal the one in the table's QT_TRANSLATE_NOOP entries, or the
        // lookup fails and the German source text is shown. Translation happens once, here, so
        // items already added keep their language if a translator is installed later. When the box
        // starts empty and has no placeholder text, QComboBox itself makes the first item current,
        // so a connected currentIndexChanged slot can run during the fill.
        comboBox->addItem(QIcon(), QCoreApplication::translate("HDRPostProcessingDockWidget", row.text),
                          row.mode);
    }
}
} // namespace GUI
