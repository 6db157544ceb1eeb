#include <QtGlobal>

// The display names of the factory preset files in the program's "settings" folder are translation
// keys of the context "PPPreset"; listing them here lets the catalogues collect them.
namespace
{
[[maybe_unused]] const char* const kFactoryPresetNames[] = {
    QT_TRANSLATE_NOOP("PPPreset", "Logarithmisches Mittel"),
    QT_TRANSLATE_NOOP("PPPreset", "Retinex Tiefen"),
    QT_TRANSLATE_NOOP("PPPreset", "Iterativer Kontrast"),
};
} // namespace
