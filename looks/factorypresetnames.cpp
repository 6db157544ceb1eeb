#include <QtGlobal>

// The display names of the factory preset files in the program's "settings" folder are translation
// keys of the context "PPPreset", their search tags keys of the context "PPPresetCategory"; listing
// them here lets the catalogues collect them.
namespace
{
[[maybe_unused]] const char* const kFactoryPresetNames[] = {
    QT_TRANSLATE_NOOP("PPPreset", "Logarithmisches Mittel"),
    QT_TRANSLATE_NOOP("PPPreset", "Retinex Tiefen"),
    QT_TRANSLATE_NOOP("PPPreset", "Iterativer Kontrast"),
    QT_TRANSLATE_NOOP("PPPreset", "Klare Ferne"),
    QT_TRANSLATE_NOOP("PPPreset", "Sanfter Morgen"),
    QT_TRANSLATE_NOOP("PPPreset", "Traumfarben"),
    QT_TRANSLATE_NOOP("PPPreset", "Mondnacht"),
    QT_TRANSLATE_NOOP("PPPreset", "Weiter Horizont"),
    QT_TRANSLATE_NOOP("PPPreset", "Sattes Grün"),
    QT_TRANSLATE_NOOP("PPPreset", "Beton und Glas"),
    QT_TRANSLATE_NOOP("PPPreset", "Strenge Linien"),
    QT_TRANSLATE_NOOP("PPPreset", "Weiche Haut"),
    QT_TRANSLATE_NOOP("PPPreset", "Klassisches Porträt"),
    QT_TRANSLATE_NOOP("PPPreset", "Kupferstich"),
    QT_TRANSLATE_NOOP("PPPreset", "Pop-Kontrast"),
};

[[maybe_unused]] const char* const kFactoryPresetTags[] = {
    QT_TRANSLATE_NOOP("PPPresetCategory", "Natur, Klarheit"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Licht, Morgen"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Farbe, Traum"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Nacht, Blau"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Himmel, Berge"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Wald, Wiese"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Stadt, Gebäude"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Schwarzweiß, Stadt"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Haut, Porträt"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Porträt, Schwarzweiß"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Alt, Braun"),
    QT_TRANSLATE_NOOP("PPPresetCategory", "Farbe, Kontrast"),
};
} // namespace
