// The tone-curve side of the position picker: preset curves of two categories, their recognition,
// mirroring, the curve clipboard file and curve files.
#include "docks/hdrpositionpicker.h"

#include "gui/combobox.h"
#include "helper/inifile.h"
#include "platform/userfolder.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// Borrowed and shared by all pickers: nothing here deletes the object, so its owner has to install
// null before destroying it, or the next save or load click calls through a dangling pointer.
ICurveFileDialogs* s_curveFileDialogs = nullptr;

// Largest difference allowed per coordinate, not over the whole curve. Presets can overlap: a
// linear curve with its fourth and fifth y at 0.62 and 0.84 fits both gradation entry 1 (0.6, 0.8)
// and entry 8 (0.65, 0.88), and syncPresetCombo takes the lower entry.
constexpr f32 kMatchTolerance = 0.05f;

// The position in this list is the box's entry number, so text n must describe row n - 1 of
// kPresetCurves[0]. buildPresetCombo reads kPresets + 1 texts and translates them with tr(); the
// macro merely marks them.
const char* const kGradationKeys[] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
};

const char* const kEffectKeys[] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
};

// Six points x, y each; x 0, 0.2 .. 1 unless a row says otherwise.
#define VD_EVEN_X(y0, y1, y2, y3, y4, y5)                                                                    \
    {                                                                                                        \
        0.0f, y0, 0.2f, y1, 0.4f, y2, 0.6f, y3, 0.8f, y4, 1.0f, y5                                           \
    }
// Indexed by category, entry - 1, then 2 * i for x and 2 * i + 1 for y of point i. A missing row
// would still compile: the language fills it with zeros, putting all six points at (0, 0).
constexpr f32 kPresetCurves[2][HDRPositionPicker::kPresets][12] = {
    {
        VD_EVEN_X(0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f),
        VD_EVEN_X(0.0f, 0.27f, 0.52f, 0.74f, 0.9f, 1.0f),
        VD_EVEN_X(0.0f, 0.08f, 0.2f, 0.39f, 0.7f, 1.0f),
        VD_EVEN_X(0.0f, 0.26f, 0.45f, 0.55f, 0.75f, 1.0f),
        VD_EVEN_X(0.0f, 0.1f, 0.35f, 0.65f, 0.9f, 1.0f),
        VD_EVEN_X(0.0f, 0.4f, 0.49f, 0.51f, 0.6f, 1.0f),
        VD_EVEN_X(0.2f, 0.0f, 0.3f, 0.7f, 1.0f, 0.8f),
        VD_EVEN_X(0.0f, 0.2f, 0.4f, 0.65f, 0.88f, 1.0f),
        VD_EVEN_X(0.0f, 0.12f, 0.35f, 0.6f, 0.8f, 1.0f),
        {0.0f, 0.0f, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1.0f, 1.0f},
        VD_EVEN_X(1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f),
    },
    {
        VD_EVEN_X(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f),
        VD_EVEN_X(0.0f, 0.02f, 0.04f, 0.2f, 0.8f, 1.0f),
        VD_EVEN_X(0.0f, 0.15f, 0.85f, 0.85f, 0.15f, 0.0f),
        VD_EVEN_X(1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f),
        {0.0f, 1.0f, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1.0f, 1.0f},
        VD_EVEN_X(0.0f, 0.1f, 0.35f, 0.65f, 0.9f, 1.0f),
        VD_EVEN_X(1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f),
        VD_EVEN_X(1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.0f),
        VD_EVEN_X(0.0f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f),
        VD_EVEN_X(0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f),
        VD_EVEN_X(0.5f, 0.9f, 1.0f, 1.0f, 0.9f, 0.5f),
    },
};
#undef VD_EVEN_X

// A curve file's value: a number that is finite, held to the curve's square (the picker never
// places a point outside it, and far values make the spline overflow). Anything else counts as a
// missing key.
bool ReadValue(const QSettings& settings, const QString& key, f32* value)
{
    if (!settings.contains(key)) return false;
    bool ok = false;
    const f32 v = settings.value(key).toFloat(&ok);
    // The finite test has to come before the clamp, because a NaN compares false with both bounds
    // and would pass through unchanged. A finite 1.7 becomes 1; on failure *value keeps what the
    // caller put there.
    if (!ok || !std::isfinite(v)) return false;
    *value = std::clamp(v, 0.0f, 1.0f);
    return true;
}
} // namespace

void SetCurveFileDialogs(ICurveFileDialogs* dialogs)
{
    s_curveFileDialogs = dialogs;
}

// The result points to twelve constant floats that callers must not free. Null for entry 0 is what
// makes comboBoxIndexChanged leave the user's curve alone; -1, a box without selection, is
// rejected the same way.
const f32* HDRPositionPicker::SplinePreset(int category, int entry)
{
    if (category < 0 || category > 1 || entry < 1 || entry > kPresets) return nullptr;
    return kPresetCurves[category][entry - 1];
}

// One fixed file serves all pickers, so a curve copied in one can be pasted into another, even
// across the two categories, and outlasts the program run.
QString HDRPositionPicker::clipboardPath()
{
    return Platform::UserFolder() + QStringLiteral("/spline.ini");
}

void HDRPositionPicker::buildPresetCombo(int category)
{
    if (category != 0 && category != 1) return;
    auto* combo = new GUI::CComboBox(this, false);
    combo->setMaxVisibleItems(12);
    const char* const* keys = category == 0 ? kGradationKeys : kEffectKeys;
    for (int entry = 0; entry <= kPresets; ++entry)
        combo->addItem(tr(keys[entry]));
    (category == 0 ? m_pGradationCombo : m_pEffectCombo) = combo;
    // setSplinePreset shows page 1 of the stack, so this box has to be the second page added.
    m_pStackedWidget->addWidget(combo);
    // Connected after the entries are in, since the first addItem moves the index from -1 to 0 and
    // would already call the slot.
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
}

void HDRPositionPicker::buildCurveButtons(QVBoxLayout* layout)
{
    m_pToClipboardButton =
        makeButton("Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"), QSize(30, 24), false);
    m_pFromClipboardButton =
        makeButton("Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"), QSize(30, 24), false);
    m_pHorMirrorButton =
        makeButton("Spline_MirrorHir", QT_TR_NOOP("tooltip HorMirror Button"), QSize(30, 24), false);
    m_pVerMirrorButton =
        makeButton("Spline_MirrorVer", QT_TR_NOOP("tooltip VerMirror Button"), QSize(30, 24), false);
    m_pSaveButton = makeButton("Spline_save", QT_TR_NOOP("tooltip SaveSpline"), QSize(30, 24), false);
    m_pLoadButton = makeButton("Spline_load", QT_TR_NOOP("tooltip LoadSpline"), QSize(30, 24), false);
    connect(m_pToClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::toClipboardButtonClicked);
    connect(m_pFromClipboardButton, &QPushButton::clicked, this,
            &HDRPositionPicker::fromClipboardButtonClicked);
    connect(m_pHorMirrorButton, &QPushButton::clicked, this, &HDRPositionPicker::horMirrorButtonClicked);
    connect(m_pVerMirrorButton, &QPushButton::clicked, this, &HDRPositionPicker::verMirrorButtonClicked);
    connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPositionPicker::saveButtonClicked);
    connect(m_pLoadButton, &QPushButton::clicked, this, &HDRPositionPicker::loadButtonClicked);

    auto* row = new QHBoxLayout;
    // The table copies the button pointers, so it has to follow the makeButton calls above.
    const struct
    {
        QPushButton* first;
        QPushButton* second;
        Qt::Alignment alignment;
    } groups[] = {
        {m_pToClipboardButton, m_pFromClipboardButton, Qt::AlignLeft | Qt::AlignVCenter},
        {m_pHorMirrorButton, m_pVerMirrorButton, Qt::AlignCenter},
        {m_pSaveButton, m_pLoadButton, Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const auto& group : groups)
    {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(2);
        pair->setAlignment(group.alignment);
        pair->addWidget(group.first);
        pair->addWidget(group.second);
        row->addLayout(pair);
    }
    layout->addLayout(row);
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iMode != eSPLINE) return;
    const QObject* box = sender();
    // Without a sender, box is null, and so is the member for a box this picker lacks; testing box
    // keeps the two from comparing equal. With category -1 the points stay, yet the change is
    // still reported.
    const int category = box == m_pGradationCombo && box ? 0 : box == m_pEffectCombo && box ? 1 : -1;
    if (category >= 0)
    {
        // Entry 0 is the user's own curve: choosing it keeps the curve as it is.
        const f32* curve = SplinePreset(category, index);
        if (!curve) return;
        // Clears the 122 points after the curve as well: syncPresetCombo compares those with 0, so
        // leftovers there would stop any preset from matching.
        for (int i = 0; i < kPoints; ++i)
            setPoint(i < kCurvePoints ? curve[2 * i] : 0.0f, i < kCurvePoints ? curve[2 * i + 1] : 0.0f, i);
    }
    redraw();
    emit valueUpdated();
}

void HDRPositionPicker::setSplinePreset(int category, int preset)
{
    if (m_iMode == eSPLINE)
    {
        GUI::CComboBox* chosen = category == 0 ? m_pGradationCombo : category == 1 ? m_pEffectCombo : nullptr;
        GUI::CComboBox* other = category == 0 ? m_pEffectCombo : category == 1 ? m_pGradationCombo : nullptr;
        // If the index changes, comboBoxIndexChanged runs inside this call and puts the preset
        // into the live points before they are stored below. If the box already shows this entry,
        // no signal comes and the live curve is stored as it stands.
        if (chosen) chosen->setCurrentIndex(preset);
        if (other)
        {
            other->hide();
            other->setEnabled(false);
        }
        if (category == 0 || category == 1) m_pStackedWidget->setCurrentIndex(1);
    }
    m_iPreset = preset;
    m_iCategory = category;
    std::copy(std::begin(m_aPoints), std::end(m_aPoints), std::begin(m_aStoredPoints));
}

void HDRPositionPicker::syncPresetCombo()
{
    if (m_iMode != eSPLINE) return;
    GUI::CComboBox* combo = m_iCategory == 0   ? m_pGradationCombo
                            : m_iCategory == 1 ? m_pEffectCombo
                                               : nullptr;
    if (!combo) return;
    int match = 0;
    for (int entry = 1; entry <= kPresets && match == 0; ++entry)
    {
        const f32* curve = SplinePreset(m_iCategory, entry);
        bool same = true;
        for (int i = 0; i < kPoints && same; ++i)
        {
            const f32 px = i < kCurvePoints ? curve[2 * i] : 0.0f;
            const f32 py = i < kCurvePoints ? curve[2 * i + 1] : 0.0f;
            same = std::fabs(m_aPoints[i].x - px) <= kMatchTolerance &&
                   std::fabs(m_aPoints[i].y - py) <= kMatchTolerance;
        }
        if (same) match = entry;
    }
    // Must not signal: comboBoxIndexChanged would replace the live points with the exact preset,
    // so a y of 0.23 near linear's 0.2 would jump to 0.2 just by being recognised.
    combo->SetCurrentIndex(match, true);
}

// Signals do go out here, but for entry 0 comboBoxIndexChanged returns before it sets points or
// reports, so the callers redraw and emit valueUpdated themselves.
void HDRPositionPicker::selectCustomCurve()
{
    for (GUI::CComboBox* combo : {m_pGradationCombo, m_pEffectCombo})
        if (combo) combo->setCurrentIndex(0);
}

void HDRPositionPicker::horMirrorButtonClicked()
{
    // Point k comes from point 5 - k with x replaced by 1 - x, which keeps ascending x ascending:
    // (0.2, 0.27) at index 1 ends as (0.8, 0.27) at index 4. An in-place loop would overwrite
    // points it still has to read.
    SPoint mirrored[kCurvePoints];
    for (int k = 0; k < kCurvePoints; ++k)
        mirrored[k] = {1.0f - m_aPoints[kCurvePoints - 1 - k].x, m_aPoints[kCurvePoints - 1 - k].y};
    std::copy(std::begin(mirrored), std::end(mirrored), m_aPoints);
    selectCustomCurve();
    redraw();
    emit valueUpdated();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    // Stops at the six curve points; flipping the zeros behind them would make them 1, and
    // syncPresetCombo would find no match. Linear takes on the values of the inverted preset here,
    // though the box goes to entry 0.
    for (int k = 0; k < kCurvePoints; ++k)
        m_aPoints[k].y = 1.0f - m_aPoints[k].y;
    selectCustomCurve();
    redraw();
    emit valueUpdated();
}

void HDRPositionPicker::writeSplineFile(const QString& path) const
{
    QSettings settings(path, QSettings::IniFormat);
    // Saving over another ini file must not leave its keys beside the curve.
    settings.clear();
    for (int k = 1; k <= kCurvePoints; ++k)
    {
        const SPoint& p = m_aPoints[k - 1];
        settings.setValue(QStringLiteral("x%1").arg(k), QVariant(p.x));
        settings.setValue(QStringLiteral("y%1").arg(k), QVariant(p.y));
        std::cout << "x" << k << ": " << p.x << " - y" << k << ": " << p.y << std::endl;
    }
    settings.sync();
}

void HDRPositionPicker::readSplineFile(const QString& path)
{
    // Another window of the program may have written the file since this one last read it.
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(path);
    const QSettings& settings = *read;
    for (int k = 1; k <= kCurvePoints; ++k)
    {
        // Both values go into locals first, so a point is replaced as a pair or not at all: with
        // x3 present and y3 missing, the third point keeps its live position. A file without
        // usable keys leaves the whole curve.
        f32 x = 0.0f;
        f32 y = 0.0f;
        if (ReadValue(settings, QStringLiteral("x%1").arg(k), &x) &&
            ReadValue(settings, QStringLiteral("y%1").arg(k), &y))
            setPoint(x, y, k - 1);
    }
    selectCustomCurve();
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    writeSplineFile(clipboardPath());
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    // Reading neither redraws nor reports, so both follow here, once all six points are in place
    // and listeners can copy a complete curve.
    readSplineFile(clipboardPath());
    redraw();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = s_curveFileDialogs ? s_curveFileDialogs->saveCurveFile() : QString();
    if (!path.isEmpty()) writeSplineFile(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = s_curveFileDialogs ? s_curveFileDialogs->loadCurveFile() : QString();
    // A cancelled dialog has to stop here: reading an empty path would still switch the preset box
    // to entry 0 and report a change.
    if (path.isEmpty()) return;
    readSplineFile(path);
    redraw();
    emit valueUpdated();
}
