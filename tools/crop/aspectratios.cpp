/*
 * Fills a combo box from the preset table in one pass over the preset numbers and notes the row
 * each preset lands in, since separators take rows of their own. The box is mute while it is
 * rebuilt; the selection at the end goes out with signals and so starts the caller's handler. The
 * caller keeps the two vectors and the flag, and the flag closes the function once the complete
 * list stands.
 */
#include "tools/crop/aspectratios.h"

#include "document/cropdata.h"
#include "gui/combobox.h"
#include "helper/helpers.h"

#include <QIcon>
#include <QtGlobal>

#include <iostream>

namespace
{
// The parts of the labels in the table, for the translation catalogues; size texts stay as they are.
[[maybe_unused]] const char* const kLabelParts[] = {
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"),
    QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"),
};
} // namespace

void SetUpAspectRatioList(GUI::CComboBox* box, std::vector<int>& values, std::vector<int>& rows,
                          bool imageLargeEnough, bool& setUp)
{
    // Only a complete fill sets the flag, so a call made while the image was too small does not
    // block the later full one.
    if (!box || setUp) return;
    const bool onlyFree = !imageLargeEnough;

    // QComboBox reports index changes when it is cleared and when its first item arrives;
    // unblocked, the handler would run on a half-built list.
    box->blockSignals(true);
    box->clear();
    for (int value = 0; value < CAspectRatio::eRATIO_COUNT; ++value)
    {
        if (onlyFree && value != CAspectRatio::eFREE) continue;
        const SAspectRatioPreset* preset = AspectRatioPreset(value);
        if (preset->separatorBefore) box->insertSeparator(box->count());
        const QString text = TranslateSplitText("CCropTopControls", QString::fromLatin1(preset->label),
                                                QStringLiteral("___SPACE___"), QStringLiteral(" "));
        values.push_back(value);
        // Taken before addItem, the count is the row the preset is about to get: with two
        // separators ahead of it, preset 5 stands in row 7.
        rows.push_back(box->count());
        box->addItem(QIcon(), text, QVariant::fromValue(static_cast<CAspectRatio::ERatios>(value)));
    }
    box->blockSignals(false);
    std::cout << "CCropTopControls::SetUpAspectRatios(): " << box->count() << " Item(s) available."
              << std::endl;

    // The first item added has already become the current one, and choosing the current row again
    // would signal nothing. Going through -1 makes the next line a real change.
    box->SetCurrentIndex(-1, true);
    box->SetCurrentIndex(onlyFree ? 0 : 1, false);
    if (!onlyFree) setUp = true;
}
