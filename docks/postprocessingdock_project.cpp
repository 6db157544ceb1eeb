/*
 * Writes the dock's widget positions, remembered values and stencils into a QSettings project and
 * brings a project back into widgets, engine and stencil store. Both directions build their keys
 * with the same small helpers, so a key changed on one side must change on the other. Saving is a
 * straight run over the state, while loading is a numbered sequence whose order matters: defaults
 * go in before values, and refresh calls follow the silent widget changes they depend on. Where
 * signals are blocked during loading, the code pushes the result to tiles, engine or dependent
 * controls itself.
 */
#include "docks/hdrpostprocessingdock.h"
#include "docks/presettiles.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrcollapsible.h"
#include "gui/hdrslider.h"
#include "gui/spinbox.h"
#include "services/stencilstore.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
// Puts every dock key under one settings group, since QSettings treats the slash as a group
// separator: "Radar" becomes "PostProcessingDock/Radar".
QString Key(const QString& name)
{
    return QStringLiteral("PostProcessingDock/") + name;
}

// The name is decoded as Latin-1, which is enough because the key names in this code are plain
// ASCII.
QString Key(const char* name)
{
    return Key(QString::fromLatin1(name));
}

// Keys of widgets that the dock does not hold (yet) are left out rather than written with made-up values.
void SaveChecked(QSettings& s, const char* name, const QAbstractButton* button)
{
    if (button) s.setValue(Key(name), button->isChecked());
}

// Stores the slider's relative position, which LoadRel() accepts back only between 0 and 1.
void SaveRel(QSettings& s, const char* name, const HDRSlider* slider)
{
    if (slider) s.setValue(Key(name), QVariant(slider->valueRel()));
}

// A missing key leaves the button as it is, so the result then depends on its state before the
// load. The signals are not blocked: a real change emits toggled().
void LoadChecked(const QSettings& s, const char* name, QAbstractButton* button)
{
    if (button && s.contains(Key(name))) button->setChecked(s.value(Key(name)).toBool());
}

// A number of the project inside [low, high]; one that is no number, not finite or outside the range
// (a damaged or hand-edited file) gives `fallback`, as a missing key does.
float ProjectNumber(const QSettings& s, const QString& key, float low, float high, float fallback)
{
    // The flag separates a stored 0 from text that is no number, because toFloat() returns 0 for
    // both. The range is inclusive: with 0..1 and fallback 0.5, a stored 1 stays 1, while 1.2
    // gives 0.5 and is not clamped to 1.
    bool ok = false;
    const float value = s.value(key).toFloat(&ok);
    return ok && std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

// Handles two cases differently: a missing key leaves the slider where it is, but a key with an
// unusable number moves it to its default. That default is read at this moment, so a caller that
// also restores the default must do so first.
void LoadRel(const QSettings& s, const char* name, HDRSlider* slider)
{
    if (slider && s.contains(Key(name)))
        slider->setValueRel(ProjectNumber(s, Key(name), 0.0f, 1.0f, slider->defaultValueRel()));
}

// These spellings become part of the stored keys, so correcting or reordering one would stop
// existing projects from matching. The index is also the position in m_aOptimizerAspects or in the
// result of velorinSliders(), and the orders must stay in step.
const char* const kOptimizerAspects[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
const char* const kVelorinSliders[12] = {"Season",   "Dream",         "Cool",      "Happyness",
                                         "Secret",   "Focus",         "Sadness",   "Age",
                                         "SmartSky", "SmartOrganics", "SmartSkin", "SmartContrast"};

// Fills the %1 in the pattern; callers pass i + 1, so array index 0 is stored as
// "StructureDetectionValue1".
QString Numbered(const char* pattern, int i)
{
    return QString::fromLatin1(pattern).arg(i);
}

// Joins aspect name and suffix: aspect 1 with "Trend" gives "OptimizerGammaTrend". The aspect must
// lie in 0..4, as it indexes the table unchecked.
QString OptimizerKey(int aspect, const char* what)
{
    return QStringLiteral("Optimizer%1%2").arg(QLatin1String(kOptimizerAspects[aspect]), QLatin1String(what));
}

// Index 3 gives "VelorinHappynessSlider". The index is not checked and must stay within the twelve
// names.
QString VelorinKey(int value)
{
    return QStringLiteral("Velorin%1Slider").arg(QLatin1String(kVelorinSliders[value]));
}

// The painter holds 200 slots; a count outside 0..200 (a damaged or hand-edited file) is clamped.
int StencilCount(const QSettings& s)
{
    // A missing or non-numeric amount reads as 0, so no stencils are loaded. A stored 250 becomes
    // 200 and -3 becomes 0, which keeps the loading loop inside the store's slots.
    const int stored = s.value(Key("StencilAmount"), 0).toInt();
    return std::clamp(stored, 0, IStencilStore::kSlots);
}
} // namespace

// Copies the current state into the settings without changing the dock. The settings pointer must
// be valid, and so must the widgets used directly, such as the two collapsibles, the structure
// sliders and the combo boxes for optimizer and mood. Widgets passed to SaveChecked() or SaveRel()
// may be null; their key is then not written, and a value already in the settings under it stays.
void HDRPostProcessingDockWidget::SaveProject(QSettings* settings, const QString&)
{
    QSettings& s = *settings;
    // Layout and effect-list filter.
    s.setValue(Key("ToneMapping"), m_pTonemappingCollapsible->IsOpened());
    s.setValue(Key("PostProcess"), m_pPostProcessCollapsible->IsOpened());
    // The cast yields null both for a missing section and for one of another type; in either case
    // the key is left out.
    if (auto* radar = qobject_cast<HDRCollapsible*>(m_pRadarCollapsible))
        s.setValue(Key("Radar"), radar->IsOpened());
    SaveChecked(s, "EnhanceButton", m_pFilterEnhanceButton);
    SaveChecked(s, "GeometryButton", m_pFilterGeometryButton);
    SaveChecked(s, "ExposureButton", m_pFilterExposureButton);
    SaveChecked(s, "ColorizeButton", m_pFilterColorizeButton);
    SaveChecked(s, "SmoothButton", m_pFilterSmoothButton);
    SaveChecked(s, "ArtisticButton", m_pFilterArtisticButton);
    SaveChecked(s, "MaskButton", m_pFilterMaskButton);
    SaveChecked(s, "PanoramaButton", m_pFilterPanoramaButton);
    // The key's spelling is part of the project format; LoadProject() reads it in the same form.
    SaveChecked(s, "ParnoramaMode", m_pPanoramaModeCheckBox);
    SaveChecked(s, "RadiusDisplay", m_pRadiusDisplayButton);

    // Grey conversion, film type and light effect.
    SaveRel(s, "GreyScaleColor", m_pGreyScaleColorSlider);
    SaveRel(s, "GreyScaleSaturation", m_pGreyScaleIntensitySlider);
    if (m_pFilmTypComboBox) s.setValue(Key("FilmTyp"), m_pFilmTypComboBox->currentIndex());
    // This setting and the light effect below are asked from the engine, not from buttons, so they
    // are stored even if the dock holds no widgets for them.
    s.setValue(Key("FilmTypPrePost"), MP_UI_GetFilmTypePrePost());
    SaveRel(s, "FilmTypIntensitySlider", m_pFilmTypIntensitySlider);
    SaveRel(s, "FilmTypGrainingSlider", m_pFilmTypGrainingSlider);
    s.setValue(Key("TonemappingMultipleMode"), MP_UI_GetToneMappingMultipleMode());
    SaveRel(s, "TonemappingEdgeProtectExponent", m_pTonemappingEdgeProtectSlider);

    // Structure detection and the remembered values of every type.
    s.setValue(Key("StructureDetectionTyp"), currentStructureType());
    SaveRel(s, "StructureDetectionValueSmooth", m_pStructureSmoothSlider);
    for (int i = 0; i < 4; ++i)
        s.setValue(Key(Numbered("StructureDetectionValue%1", i + 1)),
                   QVariant(m_pStructureSliders[i]->valueRel()));
    // Stores four values for each structure type, not just for the current one. The type counts
    // from 0 and the value from 1, so m_afStructureValues[2][0] goes to
    // "StructureDetectionRecoverTyp2/Value1".
    for (int t = 0; t < kStructureTypes; ++t)
        for (int i = 0; i < 4; ++i)
            s.setValue(Key(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(i + 1)),
                       QVariant(m_afStructureValues[t][i]));

    // Intensity and optimizer.
    SaveRel(s, "PPIntensity", m_pIntensitySlider);
    SaveRel(s, "m_pOptimizeOpacitySlider", m_pOptimizeOpacitySlider);
    // qPrintable() points into a temporary that lives until the end of the full expression. That
    // covers the call, but the pointer must not be kept in a variable.
    for (int a = 0; a < 5; ++a)
        SaveChecked(s, qPrintable(OptimizerKey(a, "Checked")), m_aOptimizerAspects[a].pButton);
    for (int a = 0; a < 5; ++a)
        s.setValue(Key(OptimizerKey(a, "Trend")), QVariant(m_aOptimizerAspects[a].fTrend));
    s.setValue(Key("OptimizeType"), m_pOptimizeTypComboBox->currentIndex());

    // Mood.
    s.setValue(Key("VelorinComboBox"), m_pVelorinComboBox->currentIndex());
    // Entry i belongs to the name at index i in kVelorinSliders, so each slider is stored under
    // its own key.
    const auto mood = velorinSliders();
    for (int i = 0; i < kVelorinValues; ++i)
    {
        // The random variation box sits between the eight mood sliders and the four smart ones.
        if (i == 8) s.setValue(Key("VelorinRandomSpinBox"), m_pVelorinRandomSpinBox->value());
        SaveRel(s, qPrintable(VelorinKey(i)), mood[i]);
    }

    // Stencils: the used slots 0..count-1, each group in its fixed key order.
    const IStencilStore* stencils = StencilStore();
    // Without a store the count is 0, so the loop below never touches the null pointer and the
    // project records an amount of 0.
    const int count = stencils ? stencils->GetStencilCount() : 0;
    s.setValue(Key("StencilAmount"), QVariant(unsigned(count)));
    for (int i = 0; i < count; ++i)
    {
        const SStencil stencil = stencils->GetStencil(i);
        // Slot 0 gets the prefix "PostProcessingDock/Stencil0/". Groups beyond the current count
        // are not removed here. If the settings held five and three are saved now, groups 3 and 4
        // stay, but the stored amount keeps LoadProject() from reading them.
        const QString group = Key(QStringLiteral("Stencil%1/").arg(i));
        s.setValue(group + QStringLiteral("srcx"), stencil.dSrcX);
        s.setValue(group + QStringLiteral("srcy"), stencil.dSrcY);
        s.setValue(group + QStringLiteral("radius"), QVariant(stencil.fRadius));
        s.setValue(group + QStringLiteral("opacity"), QVariant(stencil.fOpacity));
        s.setValue(group + QStringLiteral("dstx"), stencil.dDstX);
        s.setValue(group + QStringLiteral("dsty"), stencil.dDstY);
        s.setValue(group + QStringLiteral("findbestmatch"), stencil.bFindBestMatch);
    }
    SaveChecked(s, "StencilActive", m_pStencilActiveButton);
    SaveChecked(s, "SelectivePainterActive", m_pSelectivePainterActiveButton);
    SaveChecked(s, "SelectivePainterOptimize", m_pSelectivePainterOptimizerButton);

    // Radar.
    s.setValue(Key("RadarActualX"), QVariant(m_fRadarActualX));
    s.setValue(Key("RadarActualY"), QVariant(m_fRadarActualY));
    s.setValue(Key("RadarMode"), m_iRadarMode);
    s.setValue(Key("RadarLastX"), QVariant(m_fRadarLastX));
    s.setValue(Key("RadarLastY"), QVariant(m_fRadarLastY));
    s.setValue(Key("RadarLocked"), m_bRadarLocked);

    // Grain: the ISO sliders' defaults under their CenterISO keys.
    SaveChecked(s, "m_pGrainAnalogResetButton", m_pGrainAnalogResetButton);
    SaveChecked(s, "m_pGrainAnalogButton", m_pGrainAnalogButton);
    SaveChecked(s, "m_pGrainAnalogRandomButton", m_pGrainAnalogRandomButton);
    s.setValue(Key("m_pGrainAnalogRandomValue"), QVariant(grainAnalogRandomValue()));
    for (int i = 0; i < 6; ++i)
        if (m_apGrainAnalogFormButtons[i])
            s.setValue(Key(Numbered("m_pGrainAnalogFormButton%1", i + 1)),
                       m_apGrainAnalogFormButtons[i]->isChecked());
    // An ISO slider's default can change at run time through setDefaultValueRel(), so it is stored
    // beside the position; LoadProject() needs both to restore the slider.
    if (m_pGrainAnalogISOSlider)
        s.setValue(Key("m_pGrainAnalogCenterISOSlider"),
                   QVariant(m_pGrainAnalogISOSlider->defaultValueRel()));
    SaveRel(s, "m_pGrainAnalogISOSlider", m_pGrainAnalogISOSlider);
    SaveRel(s, "m_pGrainAnalogSizeSlider", m_pGrainAnalogSizeSlider);
    for (int i = 0; i < 4; ++i)
        if (m_apGrainAnalogMaskButtons[i])
            s.setValue(Key(Numbered("m_pGrainAnalogMaskButton%1", i + 1)),
                       m_apGrainAnalogMaskButtons[i]->isChecked());
    SaveChecked(s, "m_pGrainFraktalResetButton", m_pGrainFraktalResetButton);
    SaveChecked(s, "m_pGrainFraktalButton", m_pGrainFraktalButton);
    SaveChecked(s, "m_pGrainFraktalRandomButton", m_pGrainFraktalRandomButton);
    s.setValue(Key("m_pGrainFraktalRandomValue"), QVariant(grainFraktalRandomValue()));
    SaveRel(s, "m_pGrainFraktalISOSlider", m_pGrainFraktalISOSlider);
    if (m_pGrainFraktalISOSlider)
        s.setValue(Key("m_pGrainFraktalCenterISOSlider"),
                   QVariant(m_pGrainFraktalISOSlider->defaultValueRel()));
    SaveRel(s, "m_pGrainFraktalIterationSlider", m_pGrainFraktalIterationSlider);
}

// Applies a project to an existing dock. Keys that are missing fall into two groups: some settings
// take a fixed default, others keep what the dock shows at the time. Film type, light effect and
// structure detection go back to their start values whatever the project holds. The settings
// pointer and the widgets used without a null check must exist.
void HDRPostProcessingDockWidget::LoadProject(QSettings* settings, const QString&)
{
    // The const reference restricts the loading code to reading, so it cannot alter the project.
    const QSettings& s = *settings;
    // 1. Sections.
    m_pTonemappingCollapsible->SetOpened(s.value(Key("ToneMapping"), false).toBool());
    m_pPostProcessCollapsible->SetOpened(s.value(Key("PostProcess"), false).toBool());

    // 2. Category buttons: a click (with its refiltering) for every one that was not checked.
    const struct
    {
        const char* key;
        QPushButton* button;
    } categories[] = {
        {"EnhanceButton", m_pFilterEnhanceButton},   {"GeometryButton", m_pFilterGeometryButton},
        {"ExposureButton", m_pFilterExposureButton}, {"ColorizeButton", m_pFilterColorizeButton},
        {"SmoothButton", m_pFilterSmoothButton},     {"ArtisticButton", m_pFilterArtisticButton}};
    // click() toggles instead of setting a state, so this relies on the buttons being checked when
    // loading starts. A missing key counts as unchecked and leads to a click too.
    for (const auto& c : categories)
        if (!s.value(Key(c.key), false).toBool()) c.button->click();
    // Unlike the six categories above, a missing key means no click here, so a project without it
    // leaves the mask filter as it is.
    if (s.contains(Key("MaskButton")) && !s.value(Key("MaskButton")).toBool()) m_pFilterMaskButton->click();

    // 3. Panorama filter.
    {
        // Forcing the button off silently gives the click below a known start: it then always
        // switches the filter on, even if it was already on before loading.
        const QSignalBlocker block(m_pFilterPanoramaButton);
        m_pFilterPanoramaButton->setChecked(false);
    }
    if (s.value(Key("PanoramaButton"), false).toBool()) m_pFilterPanoramaButton->click();

    // 4. Panorama mode and radius display into the engine.
    m_pPanoramaModeCheckBox->setChecked(s.value(Key("ParnoramaMode"), false).toBool());
    m_pRadiusDisplayButton->setChecked(s.value(Key("RadiusDisplay"), false).toBool());
    // The engine is told explicitly because setChecked() emits nothing when the state does not
    // change.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    // 5. Grey conversion: both keys or the defaults.
    {
        const QSignalBlocker blockColour(m_pGreyScaleColorSlider);
        const QSignalBlocker blockIntensity(m_pGreyScaleIntensitySlider);
        // Colour and saturation count only as a pair: a project with colour 0.8 but no saturation
        // key gets 0.5 and 0, not 0.8 and 0. With both keys present, each number is still checked
        // on its own.
        const bool both = s.contains(Key("GreyScaleColor")) && s.contains(Key("GreyScaleSaturation"));
        m_pGreyScaleColorSlider->setValueRel(both ? ProjectNumber(s, Key("GreyScaleColor"), 0.0f, 1.0f, 0.5f)
                                                  : 0.5f);
        m_pGreyScaleIntensitySlider->setValueRel(
            both ? ProjectNumber(s, Key("GreyScaleSaturation"), 0.0f, 1.0f, 0.0f) : 0.0f);
        // The sliders were moved with their signals blocked, so the reset button and the preset
        // tiles must be brought up to date by hand.
        updateIntensityResetButton();
        PresetTiles().setGreyScaleAll(m_pGreyScaleColorSlider->valueRel(),
                                      m_pGreyScaleIntensitySlider->valueRel());
    }

    // 6. Film type back to the first entry.
    if (m_pFilmTypComboBox)
    {
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
    }
    // Must follow the index change, since the tiles and the reset button take the type from
    // currentFilmTypeId(). The combo box was blocked, so its own signal does not pass the type on.
    PresetTiles().setFilmTypeAll(currentFilmTypeId());
    if (m_pFilmTypResetButton) m_pFilmTypResetButton->setEnabled(currentFilmTypeId() != 0);
    if (m_pFilmTypGrainingSlider) m_pFilmTypGrainingSlider->resetToDefault();

    // 7. Light effect back to daylight and no edge protection.
    MP_UI_SetToneMappingMultipleMode(0);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    showToneMappingMultipleMode();
    // Read after the slider's reset, so the engine receives the default protection and not the
    // value of the previous project.
    MP_UI_SetEdgeProtection(m_pTonemappingEdgeProtectSlider->valueRel());

    // 8. Film type order.
    MP_UI_SetFilmTypePrePost(s.value(Key("FilmTypPrePost"), 1).toInt());
    if (m_pFilmTypPreButton && m_pFilmTypPostButton)
    {
        // The pair is set from the value the engine reports, not from the stored one. Zero checks
        // the first button and anything else the second, so exactly one is asked to be on.
        // Blocking keeps this display update from triggering the buttons' handlers.
        const QSignalBlocker blockPre(m_pFilmTypPreButton);
        const QSignalBlocker blockPost(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypePrePost() == 0);
        m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypePrePost() != 0);
    }

    // 9. Structure detection back to none.
    setStructureType(0);
    setStructureValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    // 10. Intensity and optimizer.
    m_pIntensitySlider->setValueRel(
        s.contains(Key("PPIntensity")) ? ProjectNumber(s, Key("PPIntensity"), 0.0f, 1.0f, 0.5f) : 0.5f);
    // LoadRel() alone would leave the slider at its old position when the key is missing, hence
    // the explicit reset.
    if (s.contains(Key("m_pOptimizeOpacitySlider")))
        LoadRel(s, "m_pOptimizeOpacitySlider", m_pOptimizeOpacitySlider);
    else
        m_pOptimizeOpacitySlider->resetToDefault();
    // A trend is the difference of two slider positions.
    for (int a = 0; a < 5; ++a)
    {
        // Trends go in before the aspect buttons are checked, because setChecked() can emit
        // toggled() and a handler should find the new trend. The range is therefore -1..1: a
        // stored -0.3 is kept, 1.4 becomes 0, and a missing key leaves the present trend.
        const QString trend = Key(OptimizerKey(a, "Trend"));
        if (s.contains(trend)) m_aOptimizerAspects[a].fTrend = ProjectNumber(s, trend, -1.0f, 1.0f, 0.0f);
    }
    for (int a = 0; a < 5; ++a)
        LoadChecked(s, qPrintable(OptimizerKey(a, "Checked")), m_aOptimizerAspects[a].pButton);
    if (s.contains(Key("OptimizeType")))
    {
        // The index changes silently; the two update calls after this block then refresh sliders
        // and master buttons once, with trends, checks and type all in place.
        const QSignalBlocker block(m_pOptimizeTypComboBox);
        m_pOptimizeTypComboBox->setCurrentIndex(s.value(Key("OptimizeType")).toInt());
    }
    updateOptimizerSliders();
    updateOptimizerMasterButtons();

    // 11. Mood.
    if (s.contains(Key("VelorinComboBox")))
    {
        const QSignalBlocker block(m_pVelorinComboBox);
        m_pVelorinComboBox->setCurrentIndex(s.value(Key("VelorinComboBox")).toInt());
    }
    const auto mood = velorinSliders();
    for (int i = 0; i < kVelorinValues; ++i)
    {
        // The random variation is handled at the same index as in SaveProject(), and blocked so
        // that setting it does not set off its handlers halfway through the sliders.
        if (i == 8 && s.contains(Key("VelorinRandomSpinBox")))
        {
            const QSignalBlocker block(m_pVelorinRandomSpinBox);
            m_pVelorinRandomSpinBox->setValue(s.value(Key("VelorinRandomSpinBox")).toInt());
        }
        LoadRel(s, qPrintable(VelorinKey(i)), mood[i]);
    }
    // Runs after the loop so that colours and buttons are worked out from the complete set of
    // sliders.
    updateVelorinSliderColors();
    updateVelorinButtons();
    updateVelorinUndoButtons();

    // 12. Editing mode: keys only a hand-edited project holds.
    LoadChecked(s, "SplittedModeExpertChecked", m_pExpertModeButton);
    LoadChecked(s, "SplittedModeFinishChecked", m_pFinishModeButton);
    // Called whether or not a key was found, and only after both mode buttons have their state.
    SetupDockWidgetByMode();

    // 13. Stencils: a key missing from a group keeps that field's default.
    if (IStencilStore* stencils = StencilStore())
    {
        // Emptying the store first means that stencils from the previous project do not survive,
        // even when the new one holds fewer or none.
        stencils->Reset();
        const int count = StencilCount(s);
        for (int i = 0; i < count; ++i)
        {
            const QString group = Key(QStringLiteral("Stencil%1/").arg(i));
            // Created anew for each slot; a shared object would carry the fields of the previous
            // stencil into a group with missing keys.
            SStencil stencil;
            // One reader serves every field: the key is the group prefix plus the name, and the
            // conversion follows from the type of the field passed in. Returning early on a
            // missing key is what preserves the default.
            auto read = [&](const char* name, auto& field)
            {
                const QString key = group + QLatin1String(name);
                if (!s.contains(key)) return;
                using Field = std::decay_t<decltype(field)>;
                // Chosen at compile time for each field type. The decay is needed because field is
                // a reference, and a reference type would never compare equal to bool.
                if constexpr (std::is_same_v<Field, bool>)
                    field = s.value(key).toBool();
                else
                    field = Field(s.value(key).toFloat());
            };
            read("srcx", stencil.dSrcX);
            read("srcy", stencil.dSrcY);
            read("radius", stencil.fRadius);
            read("opacity", stencil.fOpacity);
            read("findbestmatch", stencil.bFindBestMatch);
            read("dstx", stencil.dDstX);
            read("dsty", stencil.dDstY);
            stencils->SetStencil(i, stencil);
        }
    }

    // 14. Stencil and painter switches into the engine.
    LoadChecked(s, "StencilActive", m_pStencilActiveButton);
    // Sends the button's state even when the project has no key for it, so engine and button agree
    // after loading.
    if (m_pStencilActiveButton) MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    LoadChecked(s, "SelectivePainterActive", m_pSelectivePainterActiveButton);
    LoadChecked(s, "SelectivePainterOptimize", m_pSelectivePainterOptimizerButton);
    if (m_pSelectivePainterActiveButton)
        MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);

    // 15. Grain; each ISO default before its value.
    LoadChecked(s, "m_pGrainAnalogResetButton", m_pGrainAnalogResetButton);
    LoadChecked(s, "m_pGrainAnalogButton", m_pGrainAnalogButton);
    LoadChecked(s, "m_pGrainAnalogRandomButton", m_pGrainAnalogRandomButton);
    if (s.contains(Key("m_pGrainAnalogRandomValue")))
        setGrainAnalogRandomValue(s.value(Key("m_pGrainAnalogRandomValue")).toFloat());
    for (int i = 0; i < 6; ++i)
        LoadChecked(s, qPrintable(Numbered("m_pGrainAnalogFormButton%1", i + 1)),
                    m_apGrainAnalogFormButtons[i]);
    // The order matters because LoadRel() falls back to the slider's current default when the
    // stored position is unusable. With the default set first, that fallback is the one of this
    // project.
    if (m_pGrainAnalogISOSlider && s.contains(Key("m_pGrainAnalogCenterISOSlider")))
        m_pGrainAnalogISOSlider->setDefaultValueRel(s.value(Key("m_pGrainAnalogCenterISOSlider")).toFloat());
    LoadRel(s, "m_pGrainAnalogISOSlider", m_pGrainAnalogISOSlider);
    LoadRel(s, "m_pGrainAnalogSizeSlider", m_pGrainAnalogSizeSlider);
    for (int i = 0; i < 4; ++i)
        LoadChecked(s, qPrintable(Numbered("m_pGrainAnalogMaskButton%1", i + 1)),
                    m_apGrainAnalogMaskButtons[i]);
    LoadChecked(s, "m_pGrainFraktalResetButton", m_pGrainFraktalResetButton);
    LoadChecked(s, "m_pGrainFraktalButton", m_pGrainFraktalButton);
    LoadChecked(s, "m_pGrainFraktalRandomButton", m_pGrainFraktalRandomButton);
    if (s.contains(Key("m_pGrainFraktalRandomValue")))
        setGrainFraktalRandomValue(s.value(Key("m_pGrainFraktalRandomValue")).toFloat());
    // Same order as for the analog grain: default first, then the position.
    if (m_pGrainFraktalISOSlider && s.contains(Key("m_pGrainFraktalCenterISOSlider")))
        m_pGrainFraktalISOSlider->setDefaultValueRel(
            s.value(Key("m_pGrainFraktalCenterISOSlider")).toFloat());
    LoadRel(s, "m_pGrainFraktalISOSlider", m_pGrainFraktalISOSlider);
    LoadRel(s, "m_pGrainFraktalIterationSlider", m_pGrainFraktalIterationSlider);

    // 16.
    updateGrainControls();
    // Comes last, when all the settings above have their final values.
    RecalcExpertInfoArea();
}
