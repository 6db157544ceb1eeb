/*
 * Shows an exposure series as one entry of the batch list, with thumbnails and a preview, and
 * calculates it into a finished picture or a merged HDR bitmap. Settings come from the installed
 * host: updatePreview reads them live, while calcResultImage and calcHdrImage get them frozen in a
 * snapshot. Both runs reload the series from the source list, so the order is rebuildSourceList,
 * optionally releaseSeries, then the calculation. The calculations take the engine mutex, and a
 * look runs only as a copy. Entries given the same SBatchListState share one hover popup and the
 * flag that silences it while a menu is open.
 */
#include "tools/batch/batchentry.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "gui/styletokens.h"
#include "looks/postprocessing.h"
#include "looks/processing.h"
#include "services/programsettings.h"
#include "services/progress.h"
#include "tools/batch/batchscan.h"

#include <FreeImage.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMutexLocker>
#include <QPainter>
#include <QVBoxLayout>

#include <cstring>

namespace
{
// Stands in while no host is installed, so callers of BatchEntryHost() need no null check.
IBatchEntryHost s_noEntryHost;
IBatchEntryHost* s_entryHost = nullptr;

constexpr int kStep = 11;
// Number of floats in the whole m_afHDRParams array. Every parameter buffer has to hold this many,
// because applyOperatorSettings copies the array's full byte size without checking.
constexpr std::size_t kParameterFloats = sizeof(CExposureSeries::m_afHDRParams) / sizeof(float);

struct SMenuAction
{
    const char* key;
    const char* text;
};
// The order is fixed: the constructor builds m_pActions[0..2] from it, and contextMenuEvent and
// contextMenuClicked address the actions by index. QT_TRANSLATE_NOOP only marks the texts; the
// constructor's tr() looks them up, so the context has to stay the class name.
constexpr SMenuAction kMenuActions[] = {
    {"BatchSeriesLoad", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Als Projekt öffnen")},
    {"BatchSeriesDeactivate", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild deaktivieren")},
    {"BatchSeriesDelete", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild entfernen")},
};

// Returns a reference into the program settings, so an assignment through it changes the mode for
// everything that reads the setting.
bool& PreviewFlag()
{
    return ProgramSettings::instance()->m_bPreviewMode;
}

// The calculations run with the preview flag off and leave it on, whatever it was before.
struct SFullSizeScope
{
    SFullSizeScope() { PreviewFlag() = false; }
    ~SFullSizeScope() { PreviewFlag() = true; }
};
} // namespace

// Keeps the pointer without taking ownership. Null brings back the fallback host, so a host that
// goes away has to be replaced or reset first.
void SetBatchEntryHost(IBatchEntryHost* host)
{
    s_entryHost = host;
}

IBatchEntryHost& BatchEntryHost()
{
    return s_entryHost ? *s_entryHost : s_noEntryHost;
}

// Freezes the host's current settings for a later run. The look is copied, so changes to the
// preset afterwards do not reach the run; without a preset look snapshot.look stays empty, and
// calcResultImage then reports NotLoaded.
SBatchLookSnapshot TakeBatchLookSnapshot(int presetIndex)
{
    IBatchEntryHost& host = BatchEntryHost();
    SBatchLookSnapshot snapshot;
    snapshot.kernel = host.operatorKernel();
    // Zeroed to full size first: the host writes through the raw pointer, and whatever it leaves
    // alone stays 0.
    snapshot.parameters.assign(kParameterFloats, 0.0f);
    host.operatorParameters(snapshot.parameters.data());
    if (const CPostProcessing* look = host.presetLook(presetIndex))
        snapshot.look = std::make_shared<CPostProcessing>(*look);
    return snapshot;
}

// ---- Labels ----

_HDRExposureLabel::_HDRExposureLabel(QWidget* parent) : HDRExposureLabel(parent)
{
    setScaledContents(true);
}

_HDRExposureLabel::~_HDRExposureLabel() = default;

// Fits the picture into the label less one pixel on each side and centres it, keeping the aspect
// ratio. A 120 × 80 picture in a 44 × 34 label has 42 × 32 to fill, becomes 42 × 28 and is drawn
// at (1, 3).
void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    const QPixmap scaled =
        picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---- Entry ----

HDRBatchExposureWidget::HDRBatchExposureWidget(int browserMode, SBatchListState* shared, QWidget* parent)
    : QGroupBox(parent), m_iBrowserMode(browserMode), m_pShared(shared)
{
    // Only entries with browser mode 0 get the check box that the deactivate action clears.
    setCheckable(browserMode == 0);
    setChecked(true);
    const QString key = browserMode ? tr("gefundene Belichtungsreihe velorin Browser")
                                    : tr("gefundene Belichtungsreihe velorin");
    setToolTip(QStringLiteral("<H4><p>") + key + QStringLiteral("</p></H4><p></p>"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(0);
    // refreshThumbnails addresses labels 1 and 2 directly, so kThumbnails must not fall below 3.
    for (int i = 0; i < kThumbnails; ++i)
    {
        auto* label = new _HDRExposureLabel(this);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->m_bSelectable = false;
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered,
                Qt::DirectConnection);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft,
                Qt::DirectConnection);
        row->addWidget(label);
        m_vecThumbnails.append(label);
    }
    column->addLayout(row);
    outer->addLayout(column);
    outer->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bSelectable = false;
    m_pPreviewLabel->setStyleSheet(GUI::ReplaceStyleTokens(QStringLiteral(
        "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
        "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: "
        "#STYLE_MAINCOLOR-2; "
        "}")));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this,
            &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    outer->addWidget(m_pPreviewLabel);

    for (int i = 0; i < 3; ++i)
    {
        // The actions belong to the entry, not to a menu: contextMenuEvent puts the same objects
        // into a new menu each time.
        m_pActions[i] = new QAction(QIcon::fromTheme(QString::fromLatin1(kMenuActions[i].key), QIcon()),
                                    tr(kMenuActions[i].text), this);
        connect(m_pActions[i], &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
    }
    m_pSeries = new CExposureSeries(IProject::SNoParticipant{});
}

// The shared state outlives the entry, so a hover pointer to one of its labels has to be cleared
// before the child widgets are destroyed. The cast serves only the pointer comparison. m_pSeries
// may be null here after releaseSeries.
HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    if (m_pShared && m_pShared->hoveredThumbnail &&
        (m_pShared->hoveredThumbnail == m_pPreviewLabel ||
         m_vecThumbnails.contains(static_cast<_HDRExposureLabel*>(m_pShared->hoveredThumbnail))))
        hidePopup();
    delete m_pSeries;
}

// Returns false and changes nothing for a null exposure, a released series or one that already
// holds kMaxImages.
bool HDRBatchExposureWidget::addExposure(CExposure* exposure)
{
    if (!exposure || !m_pSeries || m_pSeries->GetCount() >= CExposureSeries::kMaxImages) return false;
    // The first exposure sets the full and preview size of the whole series; runLook and
    // calcHdrImage later read these sizes from it.
    if (m_pSeries->GetCount() == 0)
        m_pSeries->SetSize(exposure->m_iWidth, exposure->m_iHeight, exposure->m_iPreviewWidth,
                           exposure->m_iPreviewHeight);
    m_pSeries->AppendExposure(exposure);
    m_pSeries->UpdateMaster();
    refreshThumbnails();
    return true;
}

void HDRBatchExposureWidget::refreshThumbnails()
{
    // Labels 1 and 2 are reset because the series may now fill fewer of them. Label 1 stays
    // visible even when empty, label 2 only shows up again when a third exposure fills it.
    for (int i = 1; i <= 2; ++i)
    {
        _HDRExposureLabel* label = m_vecThumbnails[i];
        label->setStyleSheet(QString());
        label->setPixmap(QPixmap());
        label->setLineWidth(0);
    }
    m_vecThumbnails[1]->show();
    m_vecThumbnails[2]->hide();
    const int n = m_pSeries ? std::min<int>(m_pSeries->GetCount(), int(m_vecThumbnails.size())) : 0;
    const QString sheet = GUI::ReplaceStyleTokens(
        QStringLiteral("QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
                       "background: rgb(%1, %2, %3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  "
                       "background: #STYLE_MAINCOLOR-2; } QLabel:disabled { border-color: "
                       "#STYLE_BORDERCOLOR+3; }")
            .arg(46)
            .arg(46)
            .arg(46));
    for (int i = 0; i < n; ++i)
    {
        const CExposure* exposure = m_pSeries->GetExposure(i);
        _HDRExposureLabel* label = m_vecThumbnails[i];
        label->setPixmap(exposure->GetPixmap(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight));
        label->setStyleSheet(sheet);
        label->setLineWidth(2);
        label->show();
    }
    // The preview starts with the last exposure that has a thumbnail, until updatePreview replaces
    // it with a calculated picture. A null pixmap keeps the picture shown before.
    if (n > 0)
    {
        const CExposure* last = m_pSeries->GetExposure(n - 1);
        const QPixmap pixmap = last->GetPixmap(last->m_iPreviewWidth, last->m_iPreviewHeight);
        if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
        updateTitle();
    }
}

void HDRBatchExposureWidget::updateTitle()
{
    // Without exposures the old title stays, so loadForRun can still name the entry in its
    // progress texts after releaseSeries.
    if (!m_pSeries || m_pSeries->GetCount() == 0) return;
    setTitle(
        BatchEntryTitle(m_pSeries->GetExposure(0)->GetFileName(), BatchEntryHost().batchAutoAddExtension()));
}

// Needs an existing series and at least kParameterFloats values at parameters. The copy fills all
// rows of the two-dimensional array at once.
void HDRBatchExposureWidget::applyOperatorSettings(const QString& kernel, const float* parameters)
{
    m_pSeries->m_sHDRState = kernel;
    std::memcpy(&m_pSeries->m_afHDRParams[0][0], parameters, sizeof(m_pSeries->m_afHDRParams));
}

// Runs the look on the series' preview or full-size picture, whichever the preview flag selects at
// the call; the result lands in the processing buffer. False for a null look, a missing picture or
// an empty size. Both callers hold the engine mutex around it.
bool HDRBatchExposureWidget::runLook(CPostProcessing* look)
{
    const bool preview = PreviewFlag();
    const int width = preview ? m_pSeries->m_iPreviewWidth : m_pSeries->m_iWidth;
    const int height = preview ? m_pSeries->m_iPreviewHeight : m_pSeries->m_iHeight;
    const std::uint16_t* source = preview ? m_pSeries->m_pPreviewImage : m_pSeries->m_pImage;
    if (!look || !source || width <= 0 || height <= 0) return false;
    // From here on the look points to this entry's series, which is why callers pass a copy of
    // their own.
    look->SetSourceExposure(m_pSeries);
    // The series keeps its picture as it is while the look runs on the copy.
    if (!PrepareProcessingBuffer(source, width, height, width, height, preview, true)) return false;
    return look->Process(width, height, preview);
}

// With applyOperator the host's current kernel and parameters are stored in the series and its HDR
// picture is calculated again; without it only the look runs, on the picture already there. Hidden
// entries are skipped, and any failure leaves the old preview in place.
void HDRBatchExposureWidget::updatePreview(bool applyOperator)
{
    if (!m_pSeries || m_pSeries->GetCount() == 0 || !isVisible()) return;
    IBatchEntryHost& host = BatchEntryHost();
    const QMutexLocker engine(&MP_EngineMutex());
    if (applyOperator)
    {
        std::vector<float> parameters(kParameterFloats, 0.0f);
        host.operatorParameters(parameters.data());
        applyOperatorSettings(host.operatorKernel(), parameters.data());
        m_pSeries->CalcHDR(false, true);
    }
    // A copy, so the tile's look keeps no pointer to this entry's series.
    const CPostProcessing* tileLook = host.presetLook(m_pShared ? m_pShared->presetIndex : 0);
    if (!tileLook) return;
    CPostProcessing look(*tileLook);
    if (!runLook(&look)) return;
    const QPixmap result = GetProcessingResultPixmap(false, PreviewFlag());
    if (!result.isNull()) m_pPreviewLabel->setPixmap(result);
}

// Frees the pictures but keeps m_vecSourceList, from which loadForRun can build the series again.
void HDRBatchExposureWidget::releaseSeries()
{
    delete m_pSeries;
    m_pSeries = nullptr;
}

// Has to run before releaseSeries: the list is cleared first, so a call without a series leaves it
// empty and the next run has nothing to load.
void HDRBatchExposureWidget::rebuildSourceList()
{
    m_vecSourceList.clear();
    if (!m_pSeries) return;
    for (int i = 0; i < m_pSeries->GetCount(); ++i)
        m_vecSourceList.append(SExp(m_pSeries->GetExposure(i)->GetFilePath(), nullptr, -1.0f));
}

// Replaces the series with one loaded from m_vecSourceList under the snapshot's settings. It stays
// in m_pSeries after the run, until releaseSeries or the next load. False when no exposure could
// be loaded.
bool HDRBatchExposureWidget::loadForRun(const SBatchLookSnapshot& snapshot)
{
    delete m_pSeries;
    m_pSeries = new CExposureSeries(IProject::SNoParticipant{});
    // A parameter list of any other length is not copied, since the copy would read past its end;
    // the new series then keeps its own parameters and takes only the kernel.
    if (snapshot.parameters.size() == kParameterFloats)
        applyOperatorSettings(snapshot.kernel, snapshot.parameters.data());
    else
        m_pSeries->m_sHDRState = snapshot.kernel;
    SetProgressText(kStep, tr("Bildvorbereitung") + QStringLiteral(": ") + title(), 0);
    // Loading works on a copy of the list, so bitmaps attached to its items are unloaded below and
    // m_vecSourceList keeps no pointer to them.
    VecSExp files = m_vecSourceList;
    m_pSeries->LoadExposures(files);
    for (SExp& file : files)
        if (file.m_pBitmap)
        {
            FreeImage_Unload(file.m_pBitmap);
            file.m_pBitmap = nullptr;
        }
    if (m_pSeries->GetCount() > 0) return true;
    SetProgressText(kStep, tr("Belichtungsreihe konnte nicht geladen werden."), 1);
    return false;
}

// Loads the series at full size and runs the snapshot's look on it. The result is the processing
// buffer itself, not a copy, so the caller must not free it. Null on failure, with the reason in
// failure when that is given.
const std::uint16_t* HDRBatchExposureWidget::calcResultImage(const SBatchLookSnapshot& snapshot,
                                                             EBatchFailure* failure)
{
    const SFullSizeScope fullSize;
    if (failure) *failure = EBatchFailure::None;
    if (!loadForRun(snapshot))
    {
        if (failure) *failure = EBatchFailure::NotLoaded;
        return nullptr;
    }
    SetProgressText(kStep, tr("Post Processing") + QStringLiteral(": ") + title(), 0);
    const QMutexLocker engine(&MP_EngineMutex());
    // The run's own copy of the look: the tile's look may change on the GUI thread meanwhile.
    std::unique_ptr<CPostProcessing> look =
        snapshot.look ? std::make_unique<CPostProcessing>(*snapshot.look) : nullptr;
    if (!runLook(look.get()))
    {
        // The missing look is tested first: runLook then returned before any processing, so the
        // stopped state would not describe this call.
        if (failure)
            *failure = !look                      ? EBatchFailure::NotLoaded
                       : LastFullSizeRunStopped() ? EBatchFailure::Stopped
                                                  : EBatchFailure::OutOfMemory;
        return nullptr;
    }
    return GetProcessingBuffer(false);
}

// Merges the exposures into a floating-point RGB bitmap without applying the snapshot's look. The
// caller owns the returned bitmap and has to unload it; null means failure.
FIBITMAP* HDRBatchExposureWidget::calcHdrImage(const SBatchLookSnapshot& snapshot, EBatchFailure* failure)
{
    const SFullSizeScope fullSize;
    if (failure) *failure = EBatchFailure::None;
    if (!loadForRun(snapshot))
    {
        if (failure) *failure = EBatchFailure::NotLoaded;
        return nullptr;
    }
    // FreeImage takes the pixel size from FIT_RGBF, three 32-bit floats, so the depth of 8 has no
    // effect.
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, m_pSeries->m_iWidth, m_pSeries->m_iHeight, 8, 0, 0, 0);
    if (!bitmap)
    {
        if (failure) *failure = EBatchFailure::OutOfMemory;
        return nullptr;
    }
    const QMutexLocker engine(&MP_EngineMutex());
    const SHDRMergeData data = m_pSeries->MergeData(bitmap, 0.5f);
    // If the image, the weight map or the correction map is missing, the merge is not started and
    // the call ends as MergeFailed.
    const int result = data.image && data.weightMap && data.correctionMap
                           ? MP_MergeHDR(&data, 0, data.height, 4)
                           : MP_NORESOLUTION;
    if (result != MP_SUCCESS)
    {
        // A partly merged bitmap would be written as if it were the picture.
        FreeImage_Unload(bitmap);
        if (failure)
            *failure = result == MP_OUTOFMEMORY ? EBatchFailure::OutOfMemory
                       : result == MP_ABORTED   ? EBatchFailure::Stopped
                                                : EBatchFailure::MergeFailed;
        return nullptr;
    }
    return bitmap;
}

// ---- Hover popup and menu ----

QLabel* HDRBatchExposureWidget::labelOfSender() const
{
    QObject* source = sender();
    if (!source) return nullptr;
    if (source == m_pPreviewLabel) return m_pPreviewLabel;
    const int n = m_pSeries ? std::min<int>(m_pSeries->GetCount(), int(m_vecThumbnails.size())) : 0;
    for (int i = 0; i < n; ++i)
        if (source == m_vecThumbnails[i]) return m_vecThumbnails[i];
    return nullptr;
}

void HDRBatchExposureWidget::hidePopup()
{
    if (!m_pShared) return;
    if (m_pShared->hoverPopup)
    {
        m_pShared->hoverPopup->clear();
        m_pShared->hoverPopup->hide();
    }
    m_pShared->hoveredThumbnail = nullptr;
}

// Shows the label's picture in the shared popup. Nothing happens while a menu is open, for an
// empty label, or when the popup already belongs to this label.
void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bWired || !m_pShared || m_pShared->menuOpen || !m_pShared->hoverPopup) return;
    QLabel* label = labelOfSender();
    if (!label || label->pixmap().isNull() || label == m_pShared->hoveredThumbnail) return;
    QLabel* popup = m_pShared->hoverPopup;
    const QPixmap picture = label->pixmap();
    popup->setPixmap(picture);
    popup->setFixedSize(picture.size());
    popup->show();
    const QPoint p = label->mapToGlobal(QPoint(0, 0));
    // Centres the popup over the label with a gap of 10 pixels, which needs the size set above.
    // For a 44 pixel wide label at (500, 300) and a 120 × 80 picture it moves to (462, 210).
    popup->move(p.x() + label->width() / 2 - popup->width() / 2, p.y() - popup->height() - 10);
    m_pShared->hoveredThumbnail = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bWired || !m_pShared || m_pShared->menuOpen) return;
    QLabel* label = labelOfSender();
    // Only the label that owns the popup may hide it; a late leave signal from another label must
    // not close the new one.
    if (label && label == m_pShared->hoveredThumbnail) hidePopup();
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    hidePopup();
    // Stops labelEntered and labelLeft in all entries sharing this state while exec() runs its own
    // event loop.
    if (m_pShared) m_pShared->menuOpen = true;
    // Opening the menu activates the entry, even if no action is chosen afterwards.
    setChecked(true);
    QMenu menu(this);
    // A wired entry offers opening, and outside browser mode also deactivating and removing. An
    // entry that is not wired offers only deactivating, and in browser mode nothing.
    if (m_bWired)
    {
        menu.addAction(m_pActions[0]);
        menu.addSeparator();
        if (!m_iBrowserMode)
        {
            menu.addAction(m_pActions[1]);
            menu.addAction(m_pActions[2]);
        }
    }
    else if (!m_iBrowserMode)
        menu.addAction(m_pActions[1]);
    menu.exec(event->globalPos());
    if (m_pShared) m_pShared->menuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

// Runs while contextMenuEvent is still inside exec(). Opening and removing are only signalled; the
// receiver does the work.
void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* source = sender();
    if (source == m_pActions[0])
        emit openSeriesAsProject();
    else if (source == m_pActions[1])
        setChecked(false);
    else if (source == m_pActions[2])
        emit removeSeries();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bWired) emit openSeriesAsProject();
}
