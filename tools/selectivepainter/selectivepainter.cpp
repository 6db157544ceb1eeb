#include "tools/selectivepainter/selectivepainter.h"

#include "document/exposure.h"
#include "document/imagefile.h"
#include "gui/hdrcollapsible.h"
#include "helper/exceptions.h"
#include "helper/inifile.h"
#include "helper/inputfiles.h"
#include "helper/ownfiles.h"
#include "helper/rectf.h"
#include "helper/savesteps.h"
#include "tools/selectivepainter/centralcontrols.h"
#include "tools/selectivepainter/image.h"
#include "tools/selectivepainter/imagecontainer.h"
#include "tools/selectivepainter/maincontrols.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskcontrols.h"
#include "tools/selectivepainter/maskdisplaycontrols.h"
#include "tools/selectivepainter/pagecontrols.h"
#include "tools/selectivepainter/paintcontrols.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/selectivepainter/params.h"
#include "tools/selectivepainter/radar.h"
#include "tools/selectivepainter/selector.h"
#include "tools/settings/shortcutmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
const QString kFolderName = QStringLiteral("SelectivePainter");
// Where a save builds the new folder before it takes the folder's place.
const QString kScratchFolder = kFolderName + QStringLiteral(".saving");
const QString kIniName = QStringLiteral("SelectivePainter.ini");
const QString kRadarSection = QStringLiteral("SelectivePainter/Radar");
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 0;

void RegisterMetaTypes()
{
    static const bool registered = []
    {
        qRegisterMetaType<Helper::CRectF>("Helper::CRectF");
        qRegisterMetaType<Helper::CRectF>("CRectF");
        qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
        qRegisterMetaType<Helper::CMono16Buffer::SPixel>("Helper::CMono16Buffer::SPixel");
        qRegisterMetaType<Helper::CMono16Buffer::SPixel>("TSePa_MaskBuffer_Pixel");
        return true;
    }();
    Q_UNUSED(registered);
}
} // namespace

QSize CSelectivePainter::WindowSizeFor(const QSize& screen)
{
    const double factor = static_cast<double>(0.9f);
    return QSize(static_cast<int>(screen.width() * factor), static_cast<int>(screen.height() * factor));
}

CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = WindowSizeFor(screen ? screen->geometry().size() : QSize(1280, 1024));
    m_iWidth = size.width();
    m_iHeight = size.height();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    RegisterMetaTypes();

    m_pMasks = new CSePa_MaskContainer(this);
    m_pImages = new CSePa_ImageContainer(this);
    m_pPainter = new CSePa_Painter(this, this);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    layout->addLayout(left, 1);
    layout->addLayout(right, 0);
    // The central panel comes first: the other panels reach the view through it.
    m_pCentralControls = new CSePa_CentralControls(this, this);
    m_pPaintControls = new CSePa_PaintControls(this, this);
    left->addWidget(m_pPaintControls);
    left->addWidget(m_pCentralControls, 1);
    m_pMainControls = new CSePa_MainControls(this, this);
    right->addWidget(m_pMainControls);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this, this);
    right->addWidget(m_pMaskDisplayControls);
    m_pMaskControls = new CSePa_MaskControls(this, this);
    right->addWidget(m_pMaskControls, 1);
    m_pPageControls = new CSePa_PageControls(this, this);
    right->addWidget(m_pPageControls);

    CSePa_Image* view = m_pCentralControls->GetImage();
    CSePa_Radar* radar = m_pMainControls->GetRadar();
    connect(m_pMasks, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(view, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this,
            &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(view, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, view, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, view, &CSePa_Image::OnWheel);
    connect(m_pCentralControls->GetSelector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, view, &CSePa_Image::OnZoomMin);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls,
            &CSePa_CentralControls::OnResetSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMasks, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(m_pMaskControls, &CSePa_MaskControls::SigPickPerspective, m_pCentralControls,
            &CSePa_CentralControls::OnPickPerspective);
    connect(view, &CSePa_Image::SigPickPerspective, m_pCentralControls,
            &CSePa_CentralControls::OnPickPerspective);
    connect(view, &CSePa_Image::SigSetPerspective, m_pCentralControls,
            &CSePa_CentralControls::OnSetPerspective, Qt::DirectConnection);
    connect(view, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);

    Clear();
}

CSelectivePainter::~CSelectivePainter()
{
    Clear();
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    delete m_pPainter;
    delete m_pImages;
    delete m_pMasks;
}

bool CSelectivePainter::Init(int groups)
{
    QElapsedTimer timer;
    timer.start();
    bool ok = true;
    try
    {
        int width = 0, height = 0;
        if (!SelectivePainterHost().getResultImage(width, height) || width < 1 || height < 1)
            throw Helper::CExceptionInvalidParameter();
        m_pMasks->tCreateMasks(QSize(width, height));
        m_pMasks->InitDisplay();
        m_pImages->tCreateImages(QSize(width, height));
        m_pImages->CheckImages();
        m_pPainter->Init(groups);
        m_pCentralControls->OnCloseCentralControls();
        CSePa_Image* view = m_pCentralControls->GetImage();
        view->ReleaseDisplayImage();
        view->ResetView();
        m_pMainControls->Init();
        m_pMaskControls->Init(static_cast<quint32>(groups));
        m_pPaintControls->Init();
    }
    catch (const std::exception& error)
    {
        ok = false;
        Clear();
        ShowCriticalError(error);
    }
    SePaLog(QStringLiteral("CSelectivePainter::Init() -> Time: %1 ms").arg(timer.elapsed()));
    return ok;
}

bool CSelectivePainter::Show(int groups)
{
    bool result = false;
    if (Init(groups)) result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    ReleaseAfterShow();
    SePaLog(QStringLiteral("CSelectivePainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

void CSelectivePainter::ReleaseAfterShow()
{
    SelectivePainterHost().saveCollapsibleState(kRadarSection, m_pMainControls->GetCollapsible()->IsOpened());
    m_pMainControls->GetRadar()->setPixmap(QPixmap());
    m_pCentralControls->GetImage()->ReleaseDisplayImage();
    m_pPainter->Release();
    m_pMasks->ReleaseWorkBuffers();
}

void CSelectivePainter::Clear()
{
    SePaLog(QStringLiteral("CSelectivePainter::Clear()"));
    m_pMaskDisplayControls->Reset();
    m_pPaintControls->ResetPaintParams();
    // The record must not point at the samples freed below.
    m_pPainter->ResetEffectParams();
    m_pMasks->DestroyBuffers();
    m_pImages->DestroyBuffers();
}

template <typename Task> void CSelectivePainter::RunGeometry(Task task)
{
    try
    {
        task(*m_pMasks);
        task(*m_pImages);
        m_pPainter->PrepareData(false);
    }
    catch (const std::exception& error)
    {
        Clear();
        ShowCriticalError(error);
    }
}

void CSelectivePainter::CropBuffers(int left, int top, int right, int bottom)
{
    RunGeometry([&](auto& container) { container.Crop(-1, left, top, right, bottom); });
}

void CSelectivePainter::CropBuffersOfSeries(int x1, int y1, int x2, int y2, const QSize& series)
{
    const QSize masks = m_pMasks->IsCreated() ? m_pMasks->GetSize() : m_pImages->GetSize();
    if (series.width() > 0 && series.height() > 0 && !masks.isEmpty())
    {
        const double sx = double(masks.width()) / series.width(),
                     sy = double(masks.height()) / series.height();
        x1 = static_cast<int>(std::lround(x1 * sx));
        x2 = static_cast<int>(std::lround(x2 * sx));
        y1 = static_cast<int>(std::lround(y1 * sy));
        y2 = static_cast<int>(std::lround(y2 * sy));
    }
    CropBuffers(x1, y1, x2, y2);
}

void CSelectivePainter::MirrorBuffers()
{
    RunGeometry([](auto& container) { container.Mirror(-1); });
}

void CSelectivePainter::FlipBuffers()
{
    RunGeometry([](auto& container) { container.Flip(-1); });
}

void CSelectivePainter::RotateBuffersLeft()
{
    RunGeometry([](auto& container) { container.RotateLeft(-1); });
}

void CSelectivePainter::RotateBuffersRight()
{
    RunGeometry([](auto& container) { container.RotateRight(-1); });
}

void CSelectivePainter::SetUpShortcuts(ShortcutManager* manager)
{
    if (!manager) return;
    manager->SetCategory(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->SetUpShortcuts(manager);
    m_pCentralControls->GetImage()->SetUpShortcuts(manager);
    m_pPaintControls->SetUpShortcuts(manager);
    m_pMaskControls->SetUpShortcuts(manager);
}

bool CSelectivePainter::IsImagePageShown() const
{
    return m_pCentralControls->GetCurrentPage() == CSePa_CentralControls::ePageImage &&
           m_pCentralControls->GetPickMode() == 0;
}

void CSelectivePainter::UpdateControls(quint32 flags)
{
    m_pCentralControls->GetImage()->Update(flags);
    m_pMainControls->UpdateControls(flags);
    m_pMaskDisplayControls->Refresh();
    m_pPaintControls->UpdateFromParam();
    m_pMaskControls->UpdateControls(flags);
    m_pPageControls->setEnabled(m_pPainter->GetMode() != CSePa_Painter::ePickFromMask && IsImagePageShown());
}

void CSelectivePainter::OnUpdate(quint32 flags)
{
    UpdateControls(flags);
}

void CSelectivePainter::reject()
{
    if (IsImagePageShown()) GUI::CDialog::reject();
}

void CSelectivePainter::OnClose()
{
    accept();
}

void CSelectivePainter::showEvent(QShowEvent* event)
{
    UpdateControls(3);
    emit SigResetSelector();
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::SaveProject(QSettings*, const QString& dataFolder)
{
    IProject::RequireDataFolder(dataFolder);
    SePaLog(QStringLiteral("CSelectivePainter::SaveProject() -> %1").arg(dataFolder));
    const QString folder = dataFolder + QLatin1Char('/') + kFolderName;
    const QString fresh = dataFolder + QLatin1Char('/') + kScratchFolder;
    const QString previous = folder + QStringLiteral(".previous");
    // A folder from elsewhere may hold links where the painter's folders belong: such a link goes as
    // a link, and nothing is written or removed through it.
    if (IsLink(folder) && !RemoveOwnTree(folder)) throw Helper::CExceptionIOFailure();
    // A save of an earlier version, which kept the previous folder itself, killed before its project
    // file was committed left a folder the project file does not name: it goes, and the kept previous
    // folder that the project file names takes its place.
    const IProject::SSaveMarks& marks = IProject::SaveMarks();
    if (!SetAsideFolderOfUncommittedSave(folder, previous, kIniName, marks.committed, fresh))
        throw Helper::CExceptionIOFailure();
    // A save that ended between its two renames left the data in ".previous" only: it takes its place
    // again first, so that this save cannot lose it.
    if (!IsOwnFolder(folder) && IsOwnFolder(previous))
    {
        if (!QDir().rename(previous, folder)) throw Helper::CExceptionIOFailure();
        SaveStep("kept painter folder back in place");
    }
    if (QFileInfo::exists(fresh) || IsLink(fresh))
    {
        if (!RemoveOwnTree(fresh)) throw Helper::CExceptionIOFailure();
        SaveStep("painter's scratch folder cleared");
    }
    try
    {
        if (!QDir().mkpath(fresh) || !IsOwnFolder(fresh)) throw Helper::CExceptionIOFailure();
        {
            QSettings ini(MakeSelectivePainterIniPath(fresh), QSettings::IniFormat);
            ini.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
            ini.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
            if (!marks.current.isEmpty()) ini.setValue(IProject::SaveMarkKey(), marks.current);
            SePaLog(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                        .arg(kVersionMajor)
                        .arg(kVersionMinor));
            m_pMasks->tSave(ini, fresh);
            m_pImages->tSave(ini, fresh);
            m_pPaintControls->tSave(ini);
            ini.sync();
            if (ini.status() != QSettings::NoError) throw Helper::CExceptionIOFailure();
        }
        // Everything is written: the new folder takes the old one's place. In a project save the old
        // one stays aside until the project file is committed.
        if (!IProject::SwapInForSave(dataFolder, kFolderName, fresh, previous))
            throw Helper::CExceptionIOFailure();
    }
    catch (const std::exception&)
    {
        RemoveOwnTree(fresh);
        throw Helper::CExceptionIOFailure();
    }
}

namespace
{
// The stored size against what the project allows before anything is made for it: the painter's
// buffers have the size of the look result, which is never larger than the project's photo at its
// working size, and all of them at that size must fit the engine's picture limit and the memory.
// Without the project's settings only the working size, the limit and the memory count.
void CheckStoredSize(const QSize& size, QSettings* project, int bytesPerPixel)
{
    if (size.isEmpty()) return;
    const std::uint64_t w = std::uint64_t(size.width()), h = std::uint64_t(size.height());
    if (w * h > std::uint64_t(kMaxWorkingPixels)) throw CProjectRefused(ProjectRefusal::TooLarge);
    if (project)
    {
        const std::uint64_t photoW = project->value(QStringLiteral("ExposureSeries/Width"), 0).toUInt();
        const std::uint64_t photoH = project->value(QStringLiteral("ExposureSeries/Height"), 0).toUInt();
        const std::uint64_t side = std::max(photoW, photoH);
        if (w > side || h > side || w * h > photoW * photoH) throw CProjectRefused(ProjectRefusal::Damaged);
    }
    if (!ImageFitsInMemory(w, h, std::uint64_t(bytesPerPixel) * 8))
        throw CProjectRefused(ProjectRefusal::TooLarge);
}

// What the painter fills per pixel of its masks: the copy, the overlay, the five undo stores and
// the masks read from data files, 16 bits each (the other masks take memory only when painted).
int MaskBytesPerPixel(int occupied)
{
    return 2 * (7 + occupied);
}
} // namespace

QStringList CSelectivePainter::ScratchNames() const
{
    return {kScratchFolder};
}

void CSelectivePainter::LoadProject(QSettings* project, const QString& dataFolder)
{
    SePaLog(QStringLiteral("CSelectivePainter::LoadProject() -> %1").arg(dataFolder));
    Clear();
    QString folder = dataFolder + QLatin1Char('/') + kFolderName;
    // A save that ended between its two renames left the data in ".previous" only; one killed before
    // its project file was committed left the data the project file names there.
    const QString previous = folder + QStringLiteral(".previous");
    const QString mark = project ? project->value(IProject::SaveMarkKey()).toString() : QString();
    if ((!IsOwnFolder(folder) && !IsLink(folder) && IsOwnFolder(previous)) ||
        IsFolderOfUncommittedSave(folder, previous, kIniName, mark))
        folder = previous;
    const QString path = MakeSelectivePainterIniPath(folder);
    if (!IsLink(folder) && !IsLink(path) && InspectInputFile(path) == InputFileState::Missing) return;
    try
    {
        // The painter's data are read from regular files of its own folder only, never through a link;
        // a FIFO, a device or a folder in the file's place refuses the project unopened.
        if (!IsOwnFolder(folder) || !IsOwnFile(path)) throw Helper::CExceptionIOFailure();
        const std::unique_ptr<QSettings> read = ReadIniFromDisk(path);
        QSettings& ini = *read;
        const int version[2] = {ini.value(QStringLiteral("VersionMajor"), -1).toInt(),
                                ini.value(QStringLiteral("VersionMinor"), -1).toInt()};
        SePaLog(QStringLiteral("CSelectivePainter::LoadProject() -> Found data version  V%1.%2")
                    .arg(version[0])
                    .arg(version[1]));
        if (version[0] != 1 && version[0] != 2) return;
        // Every size and data file is checked before anything is allocated.
        int occupied = 0;
        const QSize masks = CSePa_MaskContainer::CheckStoredMasks(ini, folder, version, &occupied);
        const QSize images = CSePa_ImageContainer::CheckStoredImages(ini, folder, version);
        if (!masks.isEmpty() && !images.isEmpty() && masks != images) throw Helper::CExceptionIOFailure();
        CheckStoredSize(masks, project, MaskBytesPerPixel(occupied) + (images.isEmpty() ? 0 : 4 * 6));
        CheckStoredSize(images, project, 4 * 6);
        m_pMasks->tLoad(ini, folder, version);
        m_pImages->tLoad(ini, folder, version);
        m_pPaintControls->tLoad(ini, version);
        m_pPainter->PrepareData(false);
    }
    catch (const CProjectRefused&)
    {
        Clear();
        throw;
    }
    catch (const std::bad_alloc&)
    {
        Clear();
        throw CProjectRefused(ProjectRefusal::TooLarge);
    }
    catch (const CSePa_ExceptionMasksNotAvailable&)
    {
        // Masks of a size that passed the checks could not be made: the memory is short.
        Clear();
        throw CProjectRefused(ProjectRefusal::TooLarge);
    }
    catch (const std::exception&)
    {
        // Data of the painter's own that it cannot read; the project reader names the file.
        Clear();
        throw CProjectRefused(ProjectRefusal::Damaged);
    }
}
