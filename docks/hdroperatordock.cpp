/*
 * Turns an XML list of operators into a dock where the user picks an operator and sets its
 * sliders, and tells the program when the result must be computed again. List row n, parameter
 * page n and m_vControls[n] describe the same operator. The preset and smoothing boxes write into
 * those sliders, and row or slider edits come back through operatorSelected and
 * parameterSliderValueChanged. Changes leave as operatorUpdated or operatorUpdatedForced, while
 * de-ghosting calls HDRStageHost directly and mirrors its settings in the RAW development values.
 * SaveProject and LoadProject carry the state through QSettings.
 */
#include "docks/hdroperatordock.h"

#include "docks/effectlistwidgets.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrstagehost.h"
#include "document/rawdevelopment.h"
#include "engine/core/settings.h"
#include "engine/hdr/merge.h"
#include "engine/image/measure.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrslider.h"
#include "gui/styletokens.h"
#include "resources/resources.h"
#include "services/programsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

// Set as the constructor's last steps run and cleared by the destructor, so code using it has to
// cope with null before and after the dock's life.
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

namespace
{
// Translation context for text taken from the definition file. The translation files must use
// exactly this context, or the untranslated XML text is shown.
const char* const kDefinitionContext = "HDROperators.xml";
// Prefix of the keys that SaveProject writes and LoadProject reads. Changing it makes the values
// in existing projects unfindable, so they would load with their fallbacks.
const QString kGroup = QStringLiteral("OperatorDock/");
constexpr int kCurveWidth = 236;
constexpr int kCurveHeight = 150;
// Index of the smoothing slider inside a control row, and so also the index of the smoothing
// number in a preset's values. createSmoothingBox and smoothingSelected both rely on this
// position.
constexpr int kSmoothingPosition = 4;
// Used to index a control row as well as a preset's values, so it must not exceed ParameterBlocks.
constexpr int kPresetValues = 5;

// One selectable preset: the operator it belongs to and the relative slider values it applies. The
// order in the table matters, since SaveProject stores the combo box index and not the name; an
// entry inserted in the middle shifts the meaning of saved numbers.
struct SHDRPreset
{
    // Marked for translation in the table and translated when the combo box is filled. It is null
    // in the first entry, which must not be passed to tr.
    const char* name;
    float row; // list row of the preset's operator
    // Entry i belongs to the slider at position i of the operator's row, counted as the parameters
    // stand in the XML and not as they are shown. Where the operator has no slider at a position,
    // the number is ignored.
    float values[kPresetValues];
};

// Row 0 is addressed by the choice's index -1 (no selection); entry n is row n + 1.
const SHDRPreset kPresets[] = {
    {nullptr, -1.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"),
     0.0f,
     {0.01f, 0.0f, 0.2f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"),
     1.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"),
     1.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"),
     1.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"),
     1.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"),
     2.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"),
     2.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"),
     2.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"),
     2.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"),
     3.0f,
     {0.01f, 0.2f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"),
     3.0f,
     {0.01f, 0.2f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"),
     3.0f,
     {0.01f, 0.2f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"),
     4.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"),
     4.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"),
     4.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"),
     5.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"),
     5.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"),
     5.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"),
     6.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"),
     6.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"),
     6.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"),
     7.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"),
     7.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"),
     7.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"),
     8.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"),
     8.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"),
     8.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"),
     9.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"),
     9.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"),
     9.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"),
     10.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"),
     10.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"),
     10.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"),
     10.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"),
     11.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"),
     11.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"),
     11.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"),
     12.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"),
     12.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
     12.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"),
     13.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"),
     13.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"),
     13.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"),
     13.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 0.75f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"),
     14.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"),
     14.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"),
     14.0f,
     {0.01f, 0.5f, 0.0f, 0.5f, 0.75f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"),
     14.0f,
     {0.01f, 0.5f, 0.1f, 0.5f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
     15.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"),
     15.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
     15.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
     16.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"),
     16.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
     16.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
     17.0f,
     {0.5f, 0.5f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
     17.0f,
     {0.5f, 0.5f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
     17.0f,
     {0.5f, 0.5f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
     18.0f,
     {0.5f, 0.5f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
     18.0f,
     {0.5f, 0.5f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
     18.0f,
     {0.5f, 0.5f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
     19.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
     19.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
     19.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
     20.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
     20.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
     20.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
     21.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
     21.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
     21.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
     22.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
     22.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
     22.0f,
     {0.75f, 0.0f, 0.0f, 0.0f, 1.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"),
     23.0f,
     {0.0f, 0.6f, 0.0f, 0.0f, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian normal"),
     23.0f,
     {0.05f, 0.6f, 0.0f, 0.0f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian weich"),
     23.0f,
     {0.1f, 0.6f, 0.0f, 0.0f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM scharf"),
     24.0f,
     {0.0f, 0.6f, 0.0f, 0.0f, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM normal"),
     24.0f,
     {0.05f, 0.6f, 0.0f, 0.0f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM weich"),
     24.0f,
     {0.1f, 0.6f, 0.0f, 0.0f, 0.2f}},
};

// Maps a combo box index to its table entry by adding 1, so index -1 gives the entry without an
// operator and index 3 gives kPresets[4], the Entropie weich entry with row 1. The clamp sends
// lower indexes to the first entry and too high ones to the last, so the reference is valid for an
// out-of-range index too.
const SHDRPreset& PresetEntry(int index)
{
    constexpr int count = static_cast<int>(std::size(kPresets));
    return kPresets[std::clamp(index + 1, 0, count - 1)];
}

// The result is rich text for Qt, so markup characters inside the text take effect instead of
// being shown.
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Text from the definition file is known only at run time, so it is looked up by its UTF-8
// content. If no translation exists, QCoreApplication::translate hands the text back unchanged.
QString DefinitionText(const QString& text)
{
    return QCoreApplication::translate(kDefinitionContext, text.toUtf8().constData());
}

// An icon missing from the theme yields an empty icon, and the button then appears without a
// picture.
QIcon ThemeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

QString Key(const char* name)
{
    return kGroup + QLatin1String(name);
}

// Builds keys such as OperatorDock/Operator0001/Parameter0004 for row 1, position 4. The row is
// the position in the filtered operator list, so adding, removing or reordering visible operators
// in the definitions makes saved values land on other operators.
QString ParameterKey(int row, int position)
{
    return kGroup + QString::asprintf("Operator%04i/Parameter%04i", row, position);
}

// The tooltip argument is plain translated text; the HTML frame is added here, so callers must not
// wrap it themselves. Parent ownership frees the button.
QPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tooltip, int width, int height,
                        bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setIcon(ThemeIcon(icon));
    button->setToolTip(Tooltip(tooltip));
    button->setFixedSize(width, height);
    button->setCheckable(checkable);
    return button;
}

// Passing the group to the layout's constructor installs it, so the group owns the layout and the
// widgets later added to it.
QVBoxLayout* GroupLayout(QGroupBox* group, Qt::Alignment alignment)
{
    auto* layout = new QVBoxLayout(group);
    layout->setAlignment(alignment);
    return layout;
}

// A DTD default is not applied: a missing attribute reads as empty text, a bad number as 0.
int IntAttribute(const QDomElement& element, const char* name)
{
    // The result also depends on ok because text such as 12px is not a number to toInt and has to
    // give 0, just like a missing attribute.
    bool ok = false;
    const int value = element.attribute(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

// Builds the sections in their order on screen, then connects signals, and selects the start state
// last. The order matters in several places: m_vControls is sized from the count that
// createOperatorList finds, createParameterControls needs both that array and the page stack, and
// resetAllOperators needs the smoothing box and the dynamics controls. Without readable
// definitions the dock is still built, with an empty operator list.
HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                             const QString& definitions)
    : HDRDockWidget(title, parent, flags)
{
    VelorinInitOperatorResources();
    QDomDocument document;
    QFile file(definitions);
    // A file that cannot be opened gives no message; the document stays empty and yields no
    // operators.
    if (file.open(QIODevice::ReadOnly))
    {
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(&file, &message, &line, &column))
        {
            std::cout << "ERROR in HDROperators.xml: " << message.toStdString() << " at line " << line
                      << " column " << column << std::endl;
            // Drops whatever the failed parse left in the document, so the two passes over the
            // operators see an empty list and not part of one.
            document = QDomDocument();
        }
        file.close();
    }

    QVBoxLayout* layout = contentLayout();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);

    createExportArea();
    createFusionSections();
    createOperatorList(document);
    // Gives each listed operator a row of null pointers before the sliders exist. Null keeps
    // meaning that the operator has no slider at that position, so users of a row must test each
    // entry.
    m_vControls.assign(m_uiOperatorCount, ControlRow{});

    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), contentWidget());
    m_pPresetGroupBox->setFixedHeight(50);
    m_pPresetGroupBox->setToolTip(Tooltip(tr("tooltip HDRPreset Groupbox")));
    auto* presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox, true);
    presetLayout->addWidget(m_pPresetComboBox);
    layout->addWidget(m_pPresetGroupBox);
    layout->addWidget(m_pOperatorList);
    // Stops one short because PresetEntry adds 1 to the index. Presets for operators that are not
    // in the list are left out; since the table is sorted by rising row, only entries at its end
    // drop out and combo box index i still matches PresetEntry(i). With five operators, rows 0 to
    // 4, the first 15 presets remain. A preset for a low row placed after higher rows would break
    // this match.
    for (int i = 0; i + 1 < static_cast<int>(std::size(kPresets)); ++i)
        if (static_cast<int>(PresetEntry(i).row) < m_pOperatorList->count())
            m_pPresetComboBox->addItem(tr(PresetEntry(i).name));
    m_pPresetComboBox->setMaxVisibleItems(41);
    m_pPresetComboBox->setMinimumWidth(245);
    // Start preset 3 belongs to operator row 1, the row resetAllOperators selects. An empty box
    // gets -1. The index is set before the signal is connected, so comboBoxIndexChanged does not
    // run while the sliders are still missing.
    m_pPresetComboBox->setCurrentIndex(std::min(3, m_pPresetComboBox->count() - 1));
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::comboBoxIndexChanged);

    m_pSmoothingGroupBox = new QGroupBox(QString(), contentWidget());
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(Tooltip(tr("tooltip HDRSmoothing Groupbox")));
    auto* smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox, true);
    m_pSmoothingComboBox->setMinimumWidth(245);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    layout->addWidget(m_pSmoothingGroupBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::smoothingSelected);

    m_pParameterGroupBox = new QGroupBox(contentWidget());
    auto* parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterPages = new QStackedWidget(m_pParameterGroupBox);
    parameterLayout->addWidget(m_pParameterPages);
    layout->addWidget(m_pParameterGroupBox);
    // Connected before operatorSelected, and Qt calls slots in the order of connection, so the
    // page already matches the new row when operatorSelected emits operatorUpdated.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterPages,
            &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // The reset entry of the context menu shares the double-click slot, so both ways put the
    // item's sliders back to their defaults.
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // QListWidget emits itemEntered only while mouse tracking is on; without it listItemEntered
    // would run just when a button is held down.
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    createParameterControls(document);
    updateStyleSheets();
    createDeGhostSection();
    createDepthMapSection();
    createDynamicsSection();

    if (parent)
    {
        const QMetaObject* meta = parent->metaObject();
        // The parent is a plain QWidget here, so its slots are looked up by name at run time. The
        // test skips parents without the slot, for which the string-based connect would fail with
        // a warning.
        if (meta->indexOfSlot("operatorUpdated()") >= 0)
            connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
        if (meta->indexOfSlot("operatorUpdatedForced()") >= 0)
            connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
    }
    m_pPresetComboBox->setFixedWidth(width() - 40);

    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    m_pDynamicsGroupBox->hide();
    {
        // Blocks only the signals the dock itself sends. The list and sliders still reach the
        // dock's slots, so title and smoothing box are brought up to date, but the parent gets no
        // operatorUpdated from a dock that is still being built. The scope ends the block right
        // after the reset.
        const QSignalBlocker blocker(this);
        resetAllOperators();
    }
    g_pHDROperatorDockWidget = this;
    contentWidget()->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // Clears the pointer only if it still refers to this dock, so destroying an older dock does
    // not hide a newer one.
    if (g_pHDROperatorDockWidget == this) g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::helpText(QString& text)
{
    text = tr("HDROperatorDockWidget velorin");
}

// Creates the four export buttons hidden; setExportHost later shows the ones that fit the calling
// application. Their order in the table is their index in m_pExportButtons, on which setExportHost
// and updateButtonStyles depend.
void HDROperatorDockWidget::createExportArea()
{
    // One row of the button table. The texts are only marked for translation; tr runs in the loop,
    // because the table is static and filled once for the whole process, whereas the language
    // should be the one in force when a dock is built.
    struct SExport
    {
        const char* icon;
        const char* caption;
        const char* tooltip;
        int height;
        void (HDROperatorDockWidget::*slot)();
    };
    static const SExport buttons[] = {
        {"PluginSendTo", QT_TR_NOOP("Export -> Lightroom"),
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46,
         &HDROperatorDockWidget::exportLRButtonClicked},
        {"PluginSendTo", QT_TR_NOOP("Export -> Photoshop"),
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46,
         &HDROperatorDockWidget::exportPSButtonClicked},
        {"PluginSendTo", QT_TR_NOOP("Export -> Photoshop Elements"),
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46,
         &HDROperatorDockWidget::exportPSEButtonClicked},
        {"PluginCancel", QT_TR_NOOP("Abbrechen"), QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         &HDROperatorDockWidget::exportCancelButtonClicked},
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i)
    {
        auto* button = new QPushButton(ThemeIcon(buttons[i].icon),
                                       QStringLiteral("  ") + tr(buttons[i].caption), contentWidget());
        // The spaces keep the text off the icon; a screen reader reads the words alone.
        button->setAccessibleName(tr(buttons[i].caption));
        button->setFlat(true);
        button->setToolTip(Tooltip(tr(buttons[i].tooltip)));
        button->setFixedHeight(buttons[i].height);
        connect(button, &QPushButton::clicked, this, buttons[i].slot);
        contentLayout()->addWidget(button);
        m_pExportButtons[i] = button;
    }
    // Needs all four buttons, so it has to come after the loop.
    updateButtonStyles();
    for (QPushButton* button : m_pExportButtons)
        button->hide();
}

// Builds the fusion method group and the fusion sum group, both hidden at first. The combo boxes
// get their items and start index before they are connected, so filling them requests no new
// result.
void HDROperatorDockWidget::createFusionSections()
{
    m_pFusionGroupBox = new QGroupBox(tr("HDR Methode"), contentWidget());
    m_pFusionGroupBox->setToolTip(Tooltip(tr("tooltip HDRFusion Groupbox")));
    QVBoxLayout* layout = GroupLayout(m_pFusionGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    auto* modeRow = new QHBoxLayout();
    m_p32BitButton = MakeButton(m_pFusionGroupBox, "HDRMode1", tr("tooltip 32-Bit HDR"), 115, 32, true);
    m_p64BitButton = MakeButton(m_pFusionGroupBox, "HDRMode2", tr("tooltip 64-Bit ultra HDR"), 115, 32, true);
    m_p64BitButton->setChecked(true);
    connect(m_p32BitButton, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_p64BitButton, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    modeRow->addWidget(m_p32BitButton);
    modeRow->addWidget(m_p64BitButton);
    layout->addLayout(modeRow);
    auto* metricRow = new QHBoxLayout();
    m_pScenarioLabel = new _QLabel(tr("Szenario"), m_pFusionGroupBox);
    m_pScenarioLabel->setFixedWidth(80);
    m_pMetricComboBox = new GUI::CComboBox(m_pFusionGroupBox, true);
    for (const char* text : {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"),
                             QT_TR_NOOP("Metrik: blaue Stunde"), QT_TR_NOOP("Metrik: Architektur"),
                             QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
                             QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pMetricComboBox->addItem(tr(text));
    m_pMetricComboBox->setCurrentIndex(0);
    m_pMetricComboBox->setToolTip(Tooltip(tr("tooltip HDRFusion Metric Combobox")));
    m_pMetricComboBox->setMaxVisibleItems(20);
    connect(m_pMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    metricRow->addWidget(m_pScenarioLabel);
    metricRow->addWidget(m_pMetricComboBox);
    layout->addLayout(metricRow);
    m_pFusionComboBox = new GUI::CComboBox(m_pFusionGroupBox, true);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setMinimumWidth(245);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(Tooltip(tr("tooltip HDRFusion Combobox")));
    m_pFusionComboBox->setMaxVisibleItems(10);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    layout->addWidget(m_pFusionComboBox);
    contentLayout()->addWidget(m_pFusionGroupBox);
    // Hidden but still in use: its index is the fusion mode, which the two mode buttons set and
    // syncFusionModeButtons reads.
    m_pFusionComboBox->hide();
    m_pScenarioLabel->hide();
    m_pMetricComboBox->hide();
    m_pFusionGroupBox->hide();

    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion Sums Groupbox"), contentWidget());
    m_pFusionSumGroupBox->setToolTip(Tooltip(tr("tooltip Fusion Sums Groupbox")));
    QVBoxLayout* sumLayout = GroupLayout(m_pFusionSumGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    auto* sumRow = new QHBoxLayout();
    m_pFusionSumButtons[0] =
        MakeButton(m_pFusionSumGroupBox, "FusionSum", tr("tooltip Fusion Sums Focus Squared"), 54, 36, true);
    m_pFusionSumButtons[1] =
        MakeButton(m_pFusionSumGroupBox, "FusionSum2", tr("tooltip Fusion Sums Focus Cubed"), 54, 36, true);
    m_pFusionSumButtons[2] = MakeButton(m_pFusionSumGroupBox, "FusionSum3",
                                        tr("tooltip Fusion Sums Focus Infinity"), 54, 36, true);
    m_pFusionSumButtons[3] =
        MakeButton(m_pFusionSumGroupBox, "FusionSharp", tr("tooltip Fusion Razor Sharp"), 36, 36, true);
    // The fourth button is set apart because it is independent, while the first three exclude each
    // other in hdrFusionSumButtonClicked.
    for (int i = 0; i < 4; ++i)
    {
        if (i == 3) sumRow->addSpacing(20);
        sumRow->addWidget(m_pFusionSumButtons[i]);
        connect(m_pFusionSumButtons[i], &QPushButton::clicked, this,
                &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    }
    sumLayout->addLayout(sumRow);
    contentLayout()->addWidget(m_pFusionSumGroupBox);
    m_pFusionSumGroupBox->hide();
}

// Fills the list with the operators that are marked visible and whose version is below 301, and
// counts them in m_uiOperatorCount. The kernel attribute goes into the item's user data, from
// where currentOperatorKernel and the tooltip lookup take it.
void HDROperatorDockWidget::createOperatorList(const QDomDocument& document)
{
    m_pOperatorList = new _QListWidgetWithContextMenu(contentWidget());
    const QDomNodeList operators = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < operators.count(); ++i)
    {
        const QDomElement element = operators.at(i).toElement();
        // This filter must stay the same as the one in createParameterControls. If one pass
        // accepted an operator that the other skips, the rows after it would show and store the
        // sliders of a neighbour.
        if (element.attribute(QStringLiteral("visible")) != QLatin1String("1")) continue;
        if (IntAttribute(element, "version") >= 301) continue;
        ++m_uiOperatorCount;
        auto* item = new QListWidgetItem(DefinitionText(element.attribute(QStringLiteral("name"))));
        item->setData(Qt::UserRole, element.attribute(QStringLiteral("kernel")));
        // White with the whiteopacity attribute as alpha. A missing attribute reads as 0 and
        // leaves the row untinted; values above 255 are cut to 255, since QColor rejects them.
        item->setBackground(QColor(255, 255, 255, std::clamp(IntAttribute(element, "whiteopacity"), 0, 255)));
        m_pOperatorList->addItem(item);
        // Selects the first item at once, so a list that is not empty has a current row from here
        // on. No slot is connected yet, so nothing reacts.
        if (m_pOperatorList->count() == 1) m_pOperatorList->setCurrentRow(0);
    }
    // sizeHintForRow returns -1 for a row that does not exist, hence the test for an empty list.
    const int rowHeight = m_pOperatorList->count() > 0 ? m_pOperatorList->sizeHintForRow(0) : 0;
    // Leaves room for one row more than there are operators, with at least 8 pixels a row. An
    // empty list is therefore 8 pixels high and not 0.
    m_pOperatorList->setFixedHeight(std::max(8, rowHeight) * static_cast<int>(m_uiOperatorCount + 1));
}

// Makes one page per listed operator and one slider per visible parameter of type slider, then
// stores the sliders in m_vControls. It goes through the operators a second time with the filter
// of createOperatorList, and row counts only the accepted ones.
void HDROperatorDockWidget::createParameterControls(const QDomDocument& document)
{
    const QDomNodeList operators = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    int row = 0;
    for (int i = 0; i < operators.count(); ++i)
    {
        const QDomElement element = operators.at(i).toElement();
        if (element.attribute(QStringLiteral("visible")) != QLatin1String("1") ||
            IntAttribute(element, "version") >= 301)
            continue;
        auto* page = new QWidget();
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        // A page is added even if the operator has no sliders, because the list row is used
        // directly as the page index.
        m_pParameterPages->addWidget(page);
        const QDomNodeList parameters = element.elementsByTagName(QStringLiteral("parameter"));
        const int count = parameters.count();
        // The outer loop asks for each order value in turn, so sliders appear sorted by the order
        // attribute, while j stays the parameter's place in the XML. If two parameters have order
        // 1 and 0, the second is placed on top but is still stored at position 1. Equal orders
        // keep their XML sequence. An order that is negative or not below the number of parameters
        // matches no pass, and such a parameter gets no slider.
        for (int order = 0; order < count; ++order)
            for (int j = 0; j < count && j < ParameterBlocks; ++j)
            {
                const QDomElement parameter = parameters.at(j).toElement();
                if (IntAttribute(parameter, "order") != order ||
                    parameter.attribute(QStringLiteral("visible")) != QLatin1String("1") ||
                    parameter.attribute(QStringLiteral("type")) != QLatin1String("slider"))
                    continue;
                // A missing min or max reads as 0, so a parameter with neither gets the range 0 to
                // 1.
                const int minimum = IntAttribute(parameter, "min");
                // A range of width 0 would make every relative value a division by zero.
                const int maximum = std::max(IntAttribute(parameter, "max"), minimum + 1);
                const int grating = IntAttribute(parameter, "grating");
                QString style = DefinitionText(parameter.attribute(QStringLiteral("style")));
                // A style of one character or none counts as no gradient, so a placeholder
                // character in the XML does not reach the slider.
                if (style.size() <= 1) style.clear();
                auto* slider = new HDRSlider(
                    page, DefinitionText(parameter.attribute(QStringLiteral("name"))),
                    DefinitionText(parameter.attribute(QStringLiteral("low"))),
                    DefinitionText(parameter.attribute(QStringLiteral("high"))),
                    parameter.attribute(QStringLiteral("unit")), minimum, maximum, 5,
                    grating > 1 ? static_cast<unsigned int>(grating) : 1u, false, style, false, 1);
                // Stored by XML position, because presets, project keys and getOperatorParameters
                // all address sliders that way. Changing the order attribute only moves a slider
                // on screen; changing the XML sequence changes the meaning of saved values.
                m_vControls[row][j] = slider;
                pageLayout->addWidget(slider);
                slider->setToolTip(Tooltip(DefinitionText(parameter.attribute(QStringLiteral("tooltip")))));
                // The default attribute is a relative value, not one in units of min and max. A
                // missing or unreadable number gives 0, the lower end.
                const float fallback = parameter.attribute(QStringLiteral("default")).toFloat();
                // Value and default are set before the signal is connected, so building the page
                // does not count as an edit.
                slider->setValueRel(fallback);
                slider->setDefaultValueRel(fallback);
                connect(slider, &HDRSlider::valueUpdated, this,
                        &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        // Advanced only for accepted operators, since the continue above skips it; this keeps row
        // equal to the list row.
        ++row;
    }
}

// Builds the de-ghosting group, switched off and hidden. Most of its controls copy the whole group
// state to the RAW development values and then ask the host for a new de-ghosting run.
void HDROperatorDockWidget::createDeGhostSection()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), contentWidget());
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostGroupBox->setToolTip(Tooltip(tr("RAW DeGhost Groupbox")));
    QVBoxLayout* layout = GroupLayout(m_pDeGhostGroupBox, Qt::AlignTop | Qt::AlignHCenter);
    // QGroupBox sends clicked only for user actions, not for setChecked. Code that restores the
    // box therefore does not bring up the question in deGhostGroupBoxClicked.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    auto* row = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(Tooltip(tr("tooltip use local MTB")));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox, true);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setToolTip(Tooltip(tr("LocalMTB Method")));
    for (const char* text : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                             QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_pDeGhostLocalComboBox->addItem(tr(text));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    // Matches the rule in updateLocalMethodEnabled: the group and the local check box are both off
    // at this point.
    m_pDeGhostLocalComboBox->setEnabled(false);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    row->addWidget(m_pDeGhostLocalCheckBox);
    row->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    layout->addLayout(row);
    m_pDeGhostBlendSlider =
        new HDRSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"),
                      0, 200, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pDeGhostBlendSlider->setDefaultValueRel(0.5f);
    m_pDeGhostBlendSlider->setToolTip(Tooltip(tr("RAW DeGhost Slider Intensität")));
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    layout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = new HDRSlider(
        m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1,
        false,
        QStringLiteral(
            "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
            "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, "
            "stop:0.95 #ffffff, stop:1.00 #3f3f3f"),
        false, 1);
    m_pDeGhostSlider->setDefaultValueRel(0.5f);
    m_pDeGhostSlider->resetToDefault();
    m_pDeGhostSlider->setToolTip(Tooltip(tr("RAW DeGhost Slider Schärfe")));
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostSliderValueChanged);
    layout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(Tooltip(tr("tooltip panorama checkbox")));
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    contentLayout()->addWidget(m_pDeGhostGroupBox);
    // The children are hidden one by one as well as the group. A child hidden explicitly stays
    // hidden when its parent is shown, so whoever reveals this group must also show the controls
    // it wants.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostGroupBox,
                                         m_pDeGhostBlendSlider, m_pDeGhostSlider, m_pDeGhostPanoramaCheckBox})
        widget->hide();
}

// Builds the depth map group. Smoothing, erosion and inversion only ask for a forced update, so
// whoever computes the result must read these controls itself; saving is passed on to the host.
// Slider values are set before connecting, so construction requests no update.
void HDROperatorDockWidget::createDepthMapSection()
{
    m_pDepthGroupBox = new QGroupBox(tr("Tiefenkarte"), contentWidget());
    QVBoxLayout* layout = GroupLayout(m_pDepthGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthInvertButton =
        new QPushButton(ThemeIcon("ExposureSeriesInvertOrder"),
                        QStringLiteral("  ") + tr("Tiefenkarte invertieren"), m_pDepthGroupBox);
    m_pDepthInvertButton->setToolTip(Tooltip(tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthInvertButton->setAccessibleName(tr("Tiefenkarte invertieren"));
    m_pDepthInvertButton->setFixedHeight(28);
    m_pDepthInvertButton->setCheckable(true);
    connect(m_pDepthInvertButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapInvertButtonClicked);
    layout->addWidget(m_pDepthInvertButton);
    m_pDepthSmoothSlider = new HDRSlider(m_pDepthGroupBox, tr("Depthmap Glättung"), tr("-"), tr("+"),
                                         QStringLiteral("%"), 0, 100, 10, 1, false, QString(), false, 1);
    m_pDepthSmoothSlider->setGradient(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
        "stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, "
        "stop:1 #6f6f6f"));
    m_pDepthSmoothSlider->setToolTip(Tooltip(tr("Tooltip Depthmap Smooth Slider")));
    m_pDepthSmoothSlider->setValueRel(0.5f);
    m_pDepthSmoothSlider->setDefaultValueRel(0.5f);
    connect(m_pDepthSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    layout->addWidget(m_pDepthSmoothSlider);
    m_pDepthErodeSlider = new HDRSlider(
        m_pDepthGroupBox, tr("Depthmap Erode"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
        0, 100, 10, 1, false,
        QStringLiteral(
            "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, "
            "stop:0.65 #9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, "
            "stop:0.95 #9f9f9f, stop:1 #5f5f5f"),
        false, 1);
    m_pDepthErodeSlider->setToolTip(Tooltip(tr("Tooltip Depthmap Erode Slider")));
    m_pDepthErodeSlider->setValueRel(0.0f);
    m_pDepthErodeSlider->setDefaultValueRel(0.0f);
    connect(m_pDepthErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    layout->addWidget(m_pDepthErodeSlider);
    m_pDepthSaveButton =
        new QPushButton(ThemeIcon("TiefenkarteSpeichern"), tr("Tiefenkarte speichern"), m_pDepthGroupBox);
    m_pDepthSaveButton->setToolTip(Tooltip(tr("tooltip Tiefenkarte speichern button")));
    m_pDepthSaveButton->setFixedHeight(30);
    connect(m_pDepthSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthSaveButton);
    contentLayout()->addWidget(m_pDepthGroupBox);
    m_pDepthGroupBox->hide();
}

// Builds the compression slider, three buttons that find a slider value from the picture, and the
// curve drawn from that value. Nothing besides the slider holds the compression value;
// dynamicsValue reads it from there.
void HDROperatorDockWidget::createDynamicsSection()
{
    m_pDynamicsGroupBox = new QGroupBox(tr("HDR-Dynamik"), contentWidget());
    QVBoxLayout* layout = GroupLayout(m_pDynamicsGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider = new HDRSlider(m_pDynamicsGroupBox, tr("Kompression"), tr("-"), tr("+"),
                                     QStringLiteral("%"), -100, 100, 10, 1, false, QString(), false, 1);
    m_pSigmoidSlider->setToolTip(Tooltip(tr("HDR Dynamik Slider Tooltip")));
    // The relative value 0.5 is the middle of the range from -100 to 100.
    m_pSigmoidSlider->setValueRel(0.5f);
    m_pSigmoidSlider->setDefaultValueRel(0.5f);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(m_pSigmoidSlider);
    // One row of the button table; texts are translated in the loop, and each slot passes its own
    // exponent to optimizeDynamics.
    struct SButton
    {
        const char* text;
        const char* tooltip;
        Qt::Alignment alignment;
        void (HDROperatorDockWidget::*slot)();
    };
    static const SButton buttons[] = {
        {QT_TR_NOOP("Hochkontrast"), QT_TR_NOOP("Tooltip Sigmoid Hochkontrast Button"),
         Qt::AlignLeft | Qt::AlignVCenter, &HDROperatorDockWidget::sigmoidDarkButtonClicked},
        {QT_TR_NOOP("Optimal"), QT_TR_NOOP("Tooltip Sigmoid Optimal Button"), Qt::AlignCenter,
         &HDROperatorDockWidget::sigmoidOptimalButtonClicked},
        {QT_TR_NOOP("Komprimiert"), QT_TR_NOOP("Tooltip Sigmoid Komprimiert Button"),
         Qt::AlignRight | Qt::AlignVCenter, &HDROperatorDockWidget::sigmoidBrightButtonClicked},
    };
    auto* row = new QHBoxLayout();
    for (std::size_t i = 0; i < std::size(buttons); ++i)
    {
        auto* button = new QPushButton(tr(buttons[i].text), m_pDynamicsGroupBox);
        button->setFixedSize(75, 20);
        button->setToolTip(Tooltip(tr(buttons[i].tooltip)));
        connect(button, &QPushButton::clicked, this, buttons[i].slot);
        row->addWidget(button, 0, buttons[i].alignment);
        m_pSigmoidButtons[i] = button;
    }
    layout->addLayout(row);
    m_pCurveLabel = new _QLabel(m_pDynamicsGroupBox);
    m_pCurveLabel->setFixedSize(kCurveWidth, kCurveHeight);
    m_pCurveLabel->setToolTip(Tooltip(tr("tooltip HDR Dynamik Label Tooltip")));
    layout->addWidget(m_pCurveLabel);
    m_pDynamicsTextLabel = new QLabel(m_pDynamicsGroupBox);
    m_pDynamicsTextLabel->setFixedSize(kCurveWidth, 20);
    m_pDynamicsTextLabel->setToolTip(Tooltip(tr("tooltip HDR Dynamik anzeige")));
    layout->addWidget(m_pDynamicsTextLabel);
    contentLayout()->addWidget(m_pDynamicsGroupBox);
    // Reads the slider and draws into the curve label, so both have to exist before this call.
    updateSigmoidPreview();
    // Hidden separately from its group, so showing the group alone does not show the dynamic range
    // text.
    m_pDynamicsTextLabel->hide();
    m_pDynamicsGroupBox->hide();
}

// Returns null for a row or position outside the array and also for a position without a slider,
// so a caller cannot tell the two apart and has to test the result.
HDRSlider* HDROperatorDockWidget::control(int row, int position) const
{
    if (row < 0 || row >= static_cast<int>(m_vControls.size()) || position < 0 || position >= ParameterBlocks)
        return nullptr;
    return m_vControls[row][position];
}

// Gives the sliders of the selected operator, or null if nothing is selected. The returned pointer
// goes into m_vControls, which is sized once in the constructor. The cast lets both const readers
// and the editing smoothing slot share this lookup.
HDROperatorDockWidget::ControlRow* HDROperatorDockWidget::currentControls() const
{
    const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
    if (row < 0 || row >= static_cast<int>(m_vControls.size())) return nullptr;
    return const_cast<ControlRow*>(&m_vControls[row]);
}

// The kernel name identifies the operator independently of its row and its translated title. It is
// empty if no row is selected.
QString HDROperatorDockWidget::currentOperatorKernel() const
{
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// Hands the two-dimensional array on as one flat run of floats, which works because its rows lie
// next to each other in memory.
void HDROperatorDockWidget::getOperatorParameters(float (&blocks)[ParameterBlocks][ParameterBlockSize]) const
{
    getOperatorParameters(&blocks[0][0]);
}

// The caller must supply ParameterBlocks * ParameterBlockSize floats. Each slider fills only the
// first float of its block, so slider k lands at block[k * ParameterBlockSize]; the other floats,
// missing sliders and the case without a selected operator stay 0. A 0 can thus mean a slider at
// its lower end or no slider.
void HDROperatorDockWidget::getOperatorParameters(float* block) const
{
    std::fill(block, block + ParameterBlocks * ParameterBlockSize, 0.0f);
    if (const ControlRow* row = currentControls())
        for (int k = 0; k < ParameterBlocks; ++k)
            if ((*row)[k]) block[k * ParameterBlockSize] = (*row)[k]->valueRel();
}

// Changes the sliders with their signals blocked, so a row of several sliders does not request
// several updates. Callers have to refresh the smoothing box and emit operatorUpdated themselves
// if the row is in use, as itemDoubleClicked does. A row out of range is ignored.
void HDROperatorDockWidget::resetOperatorParameters(int row)
{
    if (row < 0 || row >= static_cast<int>(m_vControls.size())) return;
    for (HDRSlider* slider : m_vControls[row])
        if (slider)
        {
            const QSignalBlocker blocker(slider);
            slider->resetToDefault();
        }
}

// Puts the sliders of all operators back to their defaults, then selects the second operator, or
// the first if there is only one. De-ghosting, depth map and fusion settings are left alone.
void HDROperatorDockWidget::resetAllOperators()
{
    for (int row = 0; row < static_cast<int>(m_vControls.size()); ++row)
        resetOperatorParameters(row);
    m_pOperatorList->setCurrentRow(m_pOperatorList->count() > 1 ? 1 : 0);
    // Without operators no row change refreshes the smoothing choice.
    if (m_pOperatorList->count() == 0) createSmoothingBox();
    // The curve is redrawn explicitly after the slider reset, so it matches the value even if the
    // reset sends no signal.
    m_pSigmoidSlider->resetToDefault();
    updateSigmoidPreview();
}

// Selects the preset the constructor starts with. Nothing happens if fewer than four presets are
// listed, or if index 3 is already chosen, since QComboBox reports only a change of index.
void HDROperatorDockWidget::ResetPreset()
{
    if (m_pPresetComboBox->count() > 3) m_pPresetComboBox->setCurrentIndex(3);
}

// Shows the send button of the application the program was started from. The comparison covers the
// whole name, so Photoshop Elements does not also bring up the Photoshop button. The cancel button
// depends only on the plugin type; unknown names leave the send buttons hidden.
void HDROperatorDockWidget::setExportHost(const QString& application, const QString& pluginType)
{
    m_pExportButtons[0]->setVisible(application == QLatin1String("Lightroom"));
    m_pExportButtons[1]->setVisible(application == QLatin1String("Photoshop"));
    m_pExportButtons[2]->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportButtons[3]->setVisible(pluginType == QLatin1String("FILTER"));
}

// The first three buttons send the result and get the accept style, the fourth gets the cancel
// style. All four must exist, which holds from the end of createExportArea on.
void HDROperatorDockWidget::updateButtonStyles()
{
    for (int i = 0; i < 3; ++i)
        HDRStageHost().styleAcceptButton(m_pExportButtons[i]);
    HDRStageHost().styleCancelButton(m_pExportButtons[3]);
}

void HDROperatorDockWidget::updateStyleSheets()
{
    // The page stack is created late in the constructor, so a call before that has nothing to
    // style.
    if (!m_pParameterPages) return;
    // ReplaceStyleTokens fills in the placeholders that start with STYLE, so this has to run again
    // when the theme changes for the new colours to show.
    m_pParameterPages->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral(
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: "
        "0, "
        "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: "
        "11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }")));
}

// Writes the preset's values into the sliders of its operator and then selects that operator. The
// sliders come first because the row change runs operatorSelected, which compares them with the
// preset; in the other order it would compare the old values and take the preset for modified.
// Preset index 1, for example, sets row 1 to 0.01, 0.5, 0, 0.5 and 0. An entry without an operator
// in the list changes nothing.
void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    const SHDRPreset& preset = PresetEntry(index);
    const int row = static_cast<int>(preset.row);
    if (row < 0 || row >= static_cast<int>(m_vControls.size())) return;
    for (int i = 0; i < kPresetValues; ++i)
        if (HDRSlider* slider = m_vControls[row][i]) slider->setValueRel(preset.values[i]);
    m_pOperatorList->setCurrentRow(row);
    // Repeated here for a preset of the operator that is already selected: the row then does not
    // change and operatorSelected does not run. When the row does change, operatorUpdated is
    // emitted twice.
    createSmoothingBox();
    emit operatorUpdated();
}

// Tells whether the chosen preset no longer describes the dock, because one of its sliders holds
// another value or another operator is selected. Values are compared exactly, without a tolerance.
// Preset index 3 has smoothing 0.2 on row 1, so a smoothing of 0.3 or a selected row 2 both give
// true. Positions without a slider do not count.
bool HDROperatorDockWidget::isPresetModified() const
{
    const SHDRPreset& preset = PresetEntry(m_pPresetComboBox->currentIndex());
    const int row = static_cast<int>(preset.row);
    if (row >= 0 && row < static_cast<int>(m_vControls.size()))
        for (int i = 0; i < kPresetValues; ++i)
            if (const HDRSlider* slider = m_vControls[row][i];
                slider && slider->valueRel() != preset.values[i])
                return true;
    return row != m_pOperatorList->currentRow();
}

void HDROperatorDockWidget::presetFollowsEdit()
{
    if (isPresetModified()) m_pPresetComboBox->setCurrentIndex(0);
}

// Takes the title from the current item and not from the argument, so it also copes with a list
// that has lost its selection. The smoothing box must be rebuilt here because it shows the value
// of the selected operator.
void HDROperatorDockWidget::operatorSelected(int)
{
    presetFollowsEdit();
    createSmoothingBox();
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    m_pParameterGroupBox->setTitle(item ? item->text() : QString());
    emit operatorUpdated();
}

// The smoothing box is rebuilt for each slider, not only the smoothing one, so its choice follows
// the slider at kSmoothingPosition without a test of the sender.
void HDROperatorDockWidget::parameterSliderValueChanged()
{
    presetFollowsEdit();
    createSmoothingBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    if (!item) return;
    // Resets the item that was hit, which need not be the selected one. The reset is silent, so
    // the steps below stand in for the slider signals.
    resetOperatorParameters(m_pOperatorList->row(item));
    presetFollowsEdit();
    createSmoothingBox();
    emit operatorUpdated();
}

// One tooltip serves the whole list and is replaced each time the mouse enters another item. The
// lookup key is the word tooltip, a space and the kernel name; without a translation the key
// itself is shown.
void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item) return;
    m_pOperatorList->setToolTip(
        Tooltip(DefinitionText(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

// Rebuilds the smoothing choices for the selected operator and picks the one that matches its
// slider. A slider value of 0.5 selects the fourth item, weich; 0.1 is near none of the four
// values and leaves individuell selected.
void HDROperatorDockWidget::createSmoothingBox()
{
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + QLatin1Char(' ') + tr("Glättung"));
    // Clearing and filling the box changes its index, which would otherwise run smoothingSelected
    // and write a choice back into the slider being displayed.
    const QSignalBlocker blocker(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    // The first item added to an empty combo box becomes the current one, so individuell is the
    // answer when no choice matches below. Its data, -1, is not a slider value; smoothingSelected
    // leaves out index 0.
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    const ControlRow* row = currentControls();
    const HDRSlider* smoothing = row ? (*row)[kSmoothingPosition] : nullptr;
    // The first operator has no smoothing; neither has a row without a control at that position.
    if (m_pOperatorList->currentRow() <= 0 || !smoothing)
    {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    static const std::pair<const char*, float> choices[] = {{QT_TR_NOOP("scharf"), 0.0f},
                                                            {QT_TR_NOOP("normal"), 0.25f},
                                                            {QT_TR_NOOP("weich"), 0.5f},
                                                            {QT_TR_NOOP("sehr weich"), 0.75f}};
    // Item i + 1 holds choices[i], as individuell takes index 0. The slider value travels as the
    // item's data, so smoothingSelected needs no table of its own.
    for (const auto& [text, value] : choices)
        m_pSmoothingComboBox->addItem(tr(text), value);
    const float current = smoothing->valueRel();
    // Takes the first choice less than 0.01 from the slider value, to allow for rounding in the
    // slider. The choices are 0.25 apart, so at most one can match.
    for (int i = 0; i < static_cast<int>(std::size(choices)); ++i)
        if (std::fabs(choices[i].second - current) < 0.01f)
        {
            m_pSmoothingComboBox->setCurrentIndex(i + 1);
            break;
        }
}

// Copies the chosen smoothing into the selected operator's slider. Index 0 stands for an
// individual value and leaves the slider as it is; a box without a selection reports -1 and is
// ignored too.
void HDROperatorDockWidget::smoothingSelected(int index)
{
    if (index <= 0) return;
    const ControlRow* row = currentControls();
    HDRSlider* smoothing = row ? (*row)[kSmoothingPosition] : nullptr;
    if (!smoothing) return;
    smoothing->setValueRel(m_pSmoothingComboBox->itemData(index).toFloat());
    m_pPresetComboBox->SetCurrentIndex(0, true);
    emit operatorUpdated();
}

// The three send buttons do the same thing; they differ only in caption and in the application for
// which setExportHost shows them.
void HDROperatorDockWidget::exportLRButtonClicked()
{
    HDRStageHost().sendResultImageToSourceApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    HDRStageHost().sendResultImageToSourceApplication();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    HDRStageHost().sendResultImageToSourceApplication();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // The modified flag is cleared before leaving, so the code that runs on exit finds an
    // unmodified result.
    MP_UI_SetResultModified(0);
    HDRStageHost().exitProgram();
}

// ---------------------------------------------------------------------------------------------
// Fusion

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    if (sender() == m_p32BitButton)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_p64BitButton)
        m_pFusionComboBox->setCurrentIndex(1);
    syncFusionModeButtons();
}

// Makes the buttons and the scenario row follow the fusion box. A click on a checkable button
// flips it first, so clicking the active mode would leave both buttons off if the state were not
// set again here. The scenario choice shows only with index 1, integral fusion.
void HDROperatorDockWidget::syncFusionModeButtons()
{
    const bool discrete = m_pFusionComboBox->currentIndex() == 0;
    m_p32BitButton->setChecked(discrete);
    m_p64BitButton->setChecked(!discrete);
    m_pScenarioLabel->setVisible(!discrete);
    m_pMetricComboBox->setVisible(!discrete);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose()) std::printf("fusionComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose()) std::printf("fusionMetricComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

// Switching on one of the first three buttons switches off the other two; switching the active one
// off leaves none, which is allowed. The fourth button matches no i and affects no other.
// setChecked does not send clicked, so this slot does not call itself and one click gives one
// update.
void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    for (int i = 0; i < 3; ++i)
        if (button == m_pFusionSumButtons[i] && button->isChecked())
            for (int j = 0; j < 3; ++j)
                if (j != i) m_pFusionSumButtons[j]->setChecked(false);
    emit operatorUpdatedForced();
}

// ---------------------------------------------------------------------------------------------
// De-ghosting

void HDROperatorDockWidget::updateLocalMethodEnabled()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() &&
                                        m_pDeGhostGroupBox->isChecked());
}

// Writes all six settings together, so the stored set matches the widgets whichever of them
// changed. Slots call it before they ask the host for work, so that the host finds the new values.
void HDROperatorDockWidget::copyDeghostSettingsToRAWDevelopment() const
{
    SDeGhostValues values;
    values.group = m_pDeGhostGroupBox->isChecked();
    values.local = m_pDeGhostLocalCheckBox->isChecked();
    values.localMethod = m_pDeGhostLocalComboBox->currentIndex();
    values.blend = m_pDeGhostBlendSlider->valueRel();
    values.strength = m_pDeGhostSlider->valueRel();
    values.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
    SetRawDeGhostValues(values);
}

// The reverse of copyDeghostSettingsToRAWDevelopment: shows the stored values in the widgets.
void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    const SDeGhostValues values = RawDeGhostValues();
    // Without the blockers, setting the method box would already run its slot, which copies the
    // half-updated widgets over the stored values and starts de-ghosting. The group box needs
    // none, because setChecked does not send the clicked signal it is connected to.
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox);
    const QSignalBlocker b2(m_pDeGhostLocalComboBox);
    const QSignalBlocker b3(m_pDeGhostBlendSlider);
    const QSignalBlocker b4(m_pDeGhostSlider);
    const QSignalBlocker b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(values.group);
    m_pDeGhostLocalCheckBox->setChecked(values.local);
    m_pDeGhostLocalComboBox->setCurrentIndex(values.localMethod);
    m_pDeGhostBlendSlider->setValueRel(values.blend);
    m_pDeGhostSlider->setValueRel(values.strength);
    m_pDeGhostPanoramaCheckBox->setChecked(values.panorama);
    // Has to come last, after both check boxes have their new state.
    updateLocalMethodEnabled();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    copyDeghostSettingsToRAWDevelopment();
    updateLocalMethodEnabled();
    // With the group hidden, the settings are only stored; no question is asked and no series is
    // processed.
    if (!m_pDeGhostGroupBox->isVisible()) return;
    // The box has already changed when clicked arrives, so isChecked is the state the user wants,
    // not the old one.
    const bool activate = m_pDeGhostGroupBox->isChecked();
    bool yes = true;
    // With safety queries switched off, yes keeps its start value and the change goes ahead
    // without a question.
    if (GUI::Options().SafetyQueriesEnabled())
    {
        HDRMessageBox box(this, QMessageBox::Question,
                          activate ? tr("automatische Geisterbildkorrektur aktivieren?")
                                   : tr("automatische Geisterbildkorrektur deaktivieren?"),
                          activate
                              ? tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                   "Geisterbildkorrektur aktiviert werden?")
                              : tr("Sollen die aktuellen Gewichte wirklich gelöscht und die "
                                   "Geisterbildkorrektur deaktiviert werden?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        yes = box.isYes();
    }
    if (!yes)
    {
        // A refusal restores the old state of the box. setChecked does not send clicked, so the
        // question does not come up again, and the method box has to be updated by hand.
        m_pDeGhostGroupBox->setChecked(!activate);
        updateLocalMethodEnabled();
        return;
    }
    if (activate)
        HDRStageHost().deGhostSeries(true);
    else
        HDRStageHost().clearDeGhostSeries(true);
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    copyDeghostSettingsToRAWDevelopment();
    // Testing the check box alone is enough here: a group box that is off disables its children,
    // so this click can only happen while the group is on.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    HDRStageHost().deGhostSeries(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    copyDeghostSettingsToRAWDevelopment();
    HDRStageHost().deGhostSeries(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    copyDeghostSettingsToRAWDevelopment();
    HDRStageHost().deGhostSeries(true);
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    copyDeghostSettingsToRAWDevelopment();
    HDRStageHost().deGhostSeries(true);
}

// Unlike the strength slider, the intensity slider does not ask for a new de-ghosting run; it
// stores the value and only has the operator result updated.
void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    copyDeghostSettingsToRAWDevelopment();
    HDRStageHost().operatorUpdatedIfSeries();
}

// ---------------------------------------------------------------------------------------------
// Depth map and dynamics

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapErodeSliderValueChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::bwCheckBoxChanged()
{
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    HDRStageHost().saveDepthMap();
}

float HDROperatorDockWidget::dynamicsValue() const
{
    return m_pSigmoidSlider->valueRel();
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    updateSigmoidPreview();
    emit operatorUpdatedForced();
}

// Draws the weight curve for the current slider value and shows it in the label. Call it after
// setting the slider from code, as LoadProject and resetAllOperators do.
void HDROperatorDockWidget::updateSigmoidPreview()
{
    // One 32-bit pixel per point, 236 * 150 = 35400 in all, without padding between lines.
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(kCurveWidth) * kCurveHeight);
    MP_DrawHDRWeightCurve(canvas.data(), kCurveWidth, kCurveHeight, kCurveWidth, dynamicsValue());
    // The image only refers to the canvas memory, which is freed when this method returns. Its
    // line length is in bytes, 236 * 4 = 944, while the drawing call above is given the width in
    // pixels.
    const QImage image(reinterpret_cast<const uchar*>(canvas.data()), kCurveWidth, kCurveHeight,
                       kCurveWidth * 4, QImage::Format_ARGB32);
    // The copy gives the image its own memory, so the pixmap does not depend on the local canvas.
    m_pCurveLabel->setPixmap(QPixmap::fromImage(image.copy()));
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    HDRStageHost().recordStatistic(QStringLiteral("m_iHDRDynamicHighUsed"), 1);
    // The base of the power is below 1 for a picture that is not black, so a larger exponent gives
    // a lower slider value. For a mean luminance of 0.5, exponent 6 gives about 0.016, exponent
    // 2.2 about 0.22 and exponent 0.5 about 0.71.
    optimizeDynamics(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    HDRStageHost().recordStatistic(QStringLiteral("m_iHDRDynamicOptimalUsed"), 1);
    optimizeDynamics(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    HDRStageHost().recordStatistic(QStringLiteral("m_iHDRDynamicCompressedUsed"), 1);
    optimizeDynamics(0.5f);
}

// Searches for a slider value that fits the picture: it measures the mean luminance of the result,
// sets the slider to (1 - mean) ^ exponent, requests a new result and measures again. It ends when
// the mean settles or after ten passes. This relies on the slots behind operatorUpdatedForced
// having finished the result when emit returns; otherwise the next pass would measure the old
// picture. The preview mode may be switched on meanwhile and is put back afterwards.
void HDROperatorDockWidget::optimizeDynamics(float exponent)
{
    HDRImagePreview* preview = HDRStageHost().imagePreview();
    // Saved before the preview mode is switched and the result replaced, and restored at the end,
    // so zoom and scroll position are kept.
    if (preview) preview->saveViewState();
    bool previewSwitched = false;
    QPushButton* previewButton = preview ? preview->previewModeButton() : nullptr;
    if (!ProgramSettings::instance()->m_bPreviewMode)
    {
        HDRMessageBox box(
            this, QMessageBox::Question, tr("HDR-Dynamik Optimierung"),
            tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
               "dieser zwischenzeitlich aktiviert werden?"),
            tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        // Answering no still runs the search, only on the full result. previewSwitched is set only
        // when the button exists, which is why the toggle at the end needs no test of its own.
        if (box.isYes() && previewButton)
        {
            previewButton->toggle();
            previewSwitched = true;
        }
    }
    // Lies outside the range of a mean luminance, so the first pass cannot count as settled.
    float previous = -1.0f;
    for (int pass = 0; pass < 10; ++pass)
    {
        int width = 0;
        int height = 0;
        const std::uint16_t* pixels = HDRStageHost().seriesResult(width, height);
        // Leaves the loop but not the method, so that preview mode and view are restored even
        // without a result.
        if (!pixels || width <= 0 || height <= 0) break;
        const float mean =
            MP_UI_GetMeanLuminance(static_cast<float>(width), static_cast<float>(height), pixels);
        // Requires a mean from 0 to 1: a larger one would make the base negative, and pow gives no
        // number for a negative base with a fractional exponent. A black picture gives the slider
        // value 1, a white one 0.
        m_pSigmoidSlider->setValueRel(std::pow(1.0f - mean, exponent));
        updateSigmoidPreview();
        emit operatorUpdatedForced();
        // Checked after the slider is set, so the last measured mean still takes effect. A change
        // of up to 0.01 counts as settled.
        if (std::fabs(previous - mean) <= 0.01f) break;
        previous = mean;
    }
    if (previewSwitched) previewButton->toggle();
    if (preview) preview->restoreViewState();
}

// Shows the dynamic range as a ratio and in exposure values. In preview mode it shows a note
// instead, saying that the figure is available only in full mode.
void HDROperatorDockWidget::updateDynamicRangeLabel()
{
    const float range = HDRStageHost().seriesDynamicRange();
    // A negative range means there is no value to show; the label then keeps its earlier text.
    if (range < 0.0f) return;
    const HDRImagePreview* preview = HDRStageHost().imagePreview();
    const QPushButton* previewButton = preview ? preview->previewModeButton() : nullptr;
    if (ProgramSettings::instance()->m_bPreviewMode && previewButton && previewButton->isVisible())
    {
        m_pDynamicsTextLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    const double d = range;
    // A range of 1023 reads as 1023:1 (10.00 EV), since log2(1024) is 10. Adding 1 keeps the
    // logarithm defined for a range of 0, which gives 0.00.
    m_pDynamicsTextLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", d) + QStringLiteral("(") +
                                  QString::asprintf("%5.2f", std::log2(d + 1.0)) + QStringLiteral(" EV)"));
}

// ---------------------------------------------------------------------------------------------
// Project state

void HDROperatorDockWidget::SaveProject(QSettings* settings, const QString&)
{
    settings->setValue(Key("Preset"), m_pPresetComboBox->currentIndex());
    settings->setValue(Key("Operator"), m_pOperatorList->currentRow());
    for (int row = 0; row < static_cast<int>(m_vControls.size()); ++row)
        for (int j = 0; j < ParameterBlocks; ++j)
            if (const HDRSlider* slider = m_vControls[row][j])
                settings->setValue(ParameterKey(row, j), QVariant(slider->valueRel()));
    settings->setValue(Key("Sigmoid"), QVariant(m_pSigmoidSlider->valueRel()));
    settings->setValue(Key("DepthSmooth"), QVariant(m_pDepthSmoothSlider->valueRel()));
    settings->setValue(Key("DepthErode"), QVariant(m_pDepthErodeSlider->valueRel()));
    settings->setValue(Key("DepthInverted"), m_pDepthInvertButton->isChecked());
    settings->setValue(Key("m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings->setValue(Key("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings->setValue(Key("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings->setValue(Key("m_pDeGhostBlendSlider"), QVariant(m_pDeGhostBlendSlider->valueRel()));
    settings->setValue(Key("m_pDeGhostSlider"), QVariant(m_pDeGhostSlider->valueRel()));
    settings->setValue(Key("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
}

namespace
{
// A missing key puts the slider on its own default, so a project without this setting does not
// keep the value of the project opened before it.
void LoadSlider(QSettings* settings, const QString& key, HDRSlider* slider)
{
    if (settings->contains(key))
        slider->setValueRel(settings->value(key).toFloat());
    else
        slider->resetToDefault();
}
} // namespace

// Restores what SaveProject wrote, with a fallback for missing keys, and sets scenario and fusion
// mode back to their first entries because they are not stored.
void HDROperatorDockWidget::LoadProject(QSettings* settings, const QString&)
{
    // Holds back operatorUpdated and operatorUpdatedForced for the whole load, so the many single
    // changes do not each start a computation; the caller has to request the new result
    // afterwards. The dock's slots still run, since the widgets' own signals are not blocked by
    // this.
    const QSignalBlocker dockBlocker(this);
    for (int row = 0; row < static_cast<int>(m_vControls.size()); ++row)
        for (int j = 0; j < ParameterBlocks; ++j)
            if (HDRSlider* slider = m_vControls[row][j])
                slider->setValueRel(settings->value(ParameterKey(row, j), 0.0f).toFloat());
    m_pOperatorList->setCurrentRow(settings->value(Key("Operator"), 0).toInt());
    m_pPresetComboBox->setCurrentIndex(settings->value(Key("Preset"), 0).toInt());
    LoadSlider(settings, Key("Sigmoid"), m_pSigmoidSlider);
    updateSigmoidPreview();
    LoadSlider(settings, Key("DepthSmooth"), m_pDepthSmoothSlider);
    LoadSlider(settings, Key("DepthErode"), m_pDepthErodeSlider);
    m_pDepthInvertButton->setChecked(settings->value(Key("DepthInverted"), false).toBool());
    m_pMetricComboBox->SetCurrentIndex(0, true);
    m_pFusionComboBox->SetCurrentIndex(0, true);
    // Brings the mode buttons and the scenario row in line with the fusion box that was just set.
    syncFusionModeButtons();

    // The dock blocker does not cover these: the de-ghost slots call the host directly instead of
    // emitting a dock signal. Unblocked, setting the method box could start a de-ghosting run with
    // settings that are only partly loaded.
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox);
    const QSignalBlocker b2(m_pDeGhostLocalComboBox);
    const QSignalBlocker b3(m_pDeGhostBlendSlider);
    const QSignalBlocker b4(m_pDeGhostSlider);
    const QSignalBlocker b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(settings->value(Key("m_pDeGhostGroupBox"), false).toBool());
    m_pDeGhostLocalCheckBox->setChecked(settings->value(Key("m_pDeGhostLocalCheckBox"), true).toBool());
    m_pDeGhostLocalComboBox->setCurrentIndex(settings->value(Key("m_pDeGhostLocalComboBox"), 2).toInt());
    LoadSlider(settings, Key("m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider);
    LoadSlider(settings, Key("m_pDeGhostSlider"), m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox->setChecked(
        settings->value(Key("m_pDeGhostPanoramaCheckBox"), false).toBool());
    // No slot has passed the loaded values on, so they are copied once here, after all six widgets
    // are set.
    copyDeghostSettingsToRAWDevelopment();
    updateLocalMethodEnabled();
}
