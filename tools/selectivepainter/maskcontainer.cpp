/*
 * Owns the 16-bit grey masks of all mask types together with their parameters, edits the selected
 * one and renders it as a coloured ARGB32 picture. Masks are allocated by tCreateMasks or tLoad;
 * InitDisplay must run next, because lookups by description fail until it sets the ready flag.
 * Edits fetch their target through SelectedMask, change the pixels in place, set the occupied and
 * active flags where needed and refresh the display. Undo and redo are two stacks of pointers into
 * one shared pool of store buffers, and their history belongs to a single mask at a time. Anything
 * that reallocates or reshapes the buffers therefore clears both stacks.
 */
#include "tools/selectivepainter/maskcontainer.h"

#include "engine/core/defs.h"
#include "engine/image/resample.h"
#include "engine/masks/maskops.h"
#include "tools/selectivepainter/painterhost.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using D = CSePa_MaskDescription;

// The QImage wraps the buffer's memory without copying it. The buffer must stay allocated as long
// as the image is used, and later writes to the buffer show up in the image.
QImage ImageOf(Helper::CARGB32Buffer& buffer)
{
    if (!buffer.IsValidImageBuffer()) return QImage();
    return QImage(reinterpret_cast<uchar*>(buffer.GetData()), buffer.Width(), buffer.Height(),
                  buffer.Width() * 4, QImage::Format_ARGB32);
}

// Does no counting itself, so DestroyBuffers counts a buffer before passing it here.
void Free(CSePa_MaskBuffer& b)
{
    b.Destroy();
    b.GetParam()->Reset();
}
} // namespace

// Returns string literals for the log; a code that is not listed gives a fixed text instead of an
// error.
const char* SePaResultName(int result)
{
    switch (result)
    {
    case MP_SUCCESS:
        return "MP_SUCCESS";
    case MP_NOPATH:
        return "MP_NOPATH";
    case MP_NORESOLUTION:
        return "MP_NORESOLUTION";
    case MP_ZEROPOINTER:
        return "MP_ZEROPOINTER";
    case MP_OUTOFMEMORY:
        return "MP_OUTOFMEMORY";
    default:
        return "___UNKNOWN___";
    }
}

CSePa_MaskContainer::CSePa_MaskContainer(QObject* parent)
    : QObject(parent), CSePa_BufferContainer<CSePa_MaskBuffer>(parent),
      m_CopyBuffer(SSePa_ParamBase(0, -1), true, true), m_OverlayMask(SSePa_ParamBase(0, -1), true, true),
      m_FallbackMask(SSePa_ParamBase(0, -1), true, true)
{
    // m_Masks and m_Params are parallel tables: the same type and index address a mask's pixels
    // and its texture parameters. Entries are made for disabled masks too, so the tables can be
    // indexed without asking what is enabled.
    for (int type = 0; type < D::eTypeCount; ++type)
        for (int i = 0; i < D::sMaskCount(type); ++i)
        {
            // The settings group number is type + 13, so index 1 of type 2 gets the pair (15, 1).
            // CheckStoredMasks builds the same pair and must be changed together with this line.
            m_Masks[type].push_back(
                std::make_unique<CSePa_MaskBuffer>(SSePa_ParamBase(type + 13, i), true, type != D::e3D));
            m_Params[type].push_back(
                std::make_unique<SSePa_ImageTextureParam>(type + 1, type == D::e3D ? -1 : i));
        }
    for (auto& store : m_Store)
        store = std::make_unique<CSePa_MaskBuffer>(SSePa_ParamBase(0, -1), true, true);
    ResetSelection();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    DestroyBuffers();
}

// Calls f(type, index, mask) by type and then by index. The index is a position within the type
// and has to be turned into an id for the enabled test; a negative id means that the position has
// none.
template <typename F> void CSePa_MaskContainer::ForEnabledMasks(F f)
{
    for (int type = 0; type < D::eTypeCount; ++type)
        for (int i = 0; i < D::sMaskCount(type); ++i)
        {
            const int id = D::ToId(type, i);
            if (id >= 0 && D::sIsEnabled(type, id)) f(type, i, *m_Masks[type][i]);
        }
}

void CSePa_MaskContainer::tCreateMasks(const QSize& size)
{
    if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
    // An equal size returns before anything is touched, so masks, copied mask and undo history all
    // survive.
    if (m_bCreated && m_Size == size) return;

    // Masks of another size are scaled to the new one rather than dropped.
    const QSize previous = m_Size;
    const bool rescale = m_bCreated;
    // The stacks point into the store buffers, which are reallocated below; their snapshots would
    // have the old size anyway.
    ClearUndoRedo(2);
    m_Copied = CSePa_MaskDescription();
    ResetCount();
    // Frees the old pixels before creating the new ones, so both are not held at once. Whatever is
    // still needed from the old buffer must be saved first.
    auto allocate = [&](CSePa_MaskBuffer& b, Helper::EClearPolicy policy)
    {
        b.Destroy();
        b.Create(size, policy);
        CountBuffer(b);
    };
    allocate(m_CopyBuffer, Helper::eCP_ON_CREATE);
    m_CopyBuffer.GetParam()->Reset();
    allocate(m_OverlayMask, Helper::eCP_ON_CREATE);
    for (auto& store : m_Store)
        allocate(*store, Helper::eCP_ON_CREATE);
    ForEnabledMasks(
        [&](int, int, CSePa_MaskBuffer& mask)
        {
            if (rescale && mask.GetParam()->bOccupied && mask.IsValidForTask())
            {
                // The scaled copy is made before `allocate` runs, because that destroys the mask's
                // old pixels, which are the source here.
                CSePa_MaskBuffer scaled;
                scaled.Create(size, Helper::eCP_NO_CLEAR);
                MP_MT_ScaleRegionGrey16(float(size.width()), float(size.height()), float(size.width()),
                                        float(previous.width()), float(previous.height()), 0.0f, 0.0f,
                                        float(previous.width()), float(previous.height()), mask.GetData(),
                                        scaled.GetData());
                allocate(mask, Helper::eCP_ON_FIRST_USE);
                // Elements are 16-bit values, hence the factor 2: a 100 x 50 mask has 5000 of them
                // and copies 10,000 bytes.
                std::memcpy(mask.GetData(), scaled.GetData(),
                            static_cast<std::size_t>(mask.ElementCount()) * 2);
                return;
            }
            allocate(mask, Helper::eCP_ON_FIRST_USE);
        });
    SetCreated(size);
    // Five store buffers at 2 bytes per pixel: a 6000 x 4000 photo needs 240,000,000 bytes, logged
    // as 228.9 MB.
    const double storeBytes = 5.0 * 2.0 * size.width() * size.height();
    SePaLog(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: %1 MB.")
                .arg(std::round(storeBytes / (1024.0 * 1024.0) * 10.0) / 10.0, 0, 'f', 1));
}

// Frees the pixels and parameters of enabled and disabled masks alike. The display buffers and the
// ready flag are left as they are; ReleaseWorkBuffers deals with those.
void CSePa_MaskContainer::DestroyBuffers()
{
    m_bCreated = false;
    m_Size = QSize(0, 0);
    ResetCount();
    for (CSePa_MaskBuffer* b : {&m_CopyBuffer, &m_OverlayMask})
    {
        if (b->HasPixels()) CountBuffer(*b);
        Free(*b);
    }
    // The stacks are emptied before the stores they point to are freed.
    ClearUndoRedo(2);
    for (auto& store : m_Store)
    {
        if (store->HasPixels()) CountBuffer(*store);
        Free(*store);
    }
    for (int type = 0; type < D::eTypeCount; ++type)
        for (int i = 0; i < D::sMaskCount(type); ++i)
        {
            if (m_Masks[type][i]->HasPixels()) CountBuffer(*m_Masks[type][i]);
            Free(*m_Masks[type][i]);
            m_Params[type][i]->Clear();
        }
    CommitDestroy();
}

namespace
{
const QString kMaskResolution = QStringLiteral("MaskResolution");
// Indexed by mask type, so the order must follow the type values. The words become part of the
// data file names; reordering them would attach stored pixels to the wrong type.
const char* const kFileKeys[D::eTypeCount] = {"StandardMask", "CompositeMask",   "TextureMask",
                                              "3DMask",       "ColorfilterMask", "ColorizeMask"};
const char* const kLogWords[D::eTypeCount] = {"Standard Mask ", "Composit Mask ",    "Texture Mask ",
                                              "3D Mask ",       "Colorfilter Mask ", "Colorize Mask "};

QString MaskFileName(const QString& folder, int type, int index)
{
    return MakeBufferFileName(folder, QString::fromLatin1(kFileKeys[type]), static_cast<unsigned>(index));
}
} // namespace

void CSePa_MaskContainer::tSave(QSettings& settings, const QString& folder)
{
    SePaLog(QStringLiteral("CSePa_MaskContainer::tSave()"));
    if (!m_bCreated)
    {
        SePaLog(QStringLiteral("CSePa_MaskContainer::Save() -> There is nothing to save..."));
        return;
    }
    m_IOList.Clear();
    m_IOList.ClearQueue();
    settings.setValue(kMaskResolution, m_Size);
    // Just writes a log line; the skipping itself happens in ForEnabledMasks.
    if (!D::sIsEnabled(D::e3D, D::ToId(D::e3D, 0)))
        SePaLog(
            QStringLiteral("CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its "
                           "parameter."));
    ForEnabledMasks(
        [&](int type, int i, CSePa_MaskBuffer& mask)
        {
            // Texture parameters and the settings group are written for unoccupied masks as well.
            // Just the pixel file depends on bOccupied, and a load reads that flag to know whether
            // to expect a file.
            m_Params[type][i]->SaveImageTextureParams(settings);
            if (mask.GetParam()->BeginSettingsGroup(settings))
            {
                mask.GetParam()->SaveData(settings);
                settings.endGroup();
            }
            if (mask.GetParam()->bOccupied)
                m_IOList.AddBuffer(MaskFileName(folder, type, i), &mask);
            else
                SePaLog(
                    QStringLiteral("CSePa_MaskContainer::tSave() -> %1%2 isn't occupied -> Skipping save of "
                                   "buffer data.")
                        .arg(QLatin1String(kLogWords[type]))
                        .arg(i));
        });
    if (m_IOList.QueuedCount() == 0) return;
    // The masks were queued by pointer and are written in SaveAll, so they have to keep their
    // pixels until it returns.
    m_IOList.PrepareMono16();
    m_IOList.SaveAll();
}

// Checks a stored set without touching the live masks: flags are read into a temporary parameter,
// and the data file of each occupied, enabled mask is tested for its length. An empty size means
// that nothing is stored. `occupied` may be null; otherwise it receives the number of occupied
// masks, and 0 when the size is empty.
QSize CSePa_MaskContainer::CheckStoredMasks(QSettings& settings, const QString& folder, const int* version,
                                            int* occupied)
{
    if (occupied) *occupied = 0;
    const QSize size = SePaReadStoredSize(settings, kMaskResolution);
    if (size.isEmpty()) return size;
    for (int type = 0; type < D::eTypeCount; ++type)
        for (int i = 0; i < D::sMaskCount(type); ++i)
        {
            const int id = D::ToId(type, i);
            if (id < 0 || !D::sIsEnabled(type, id)) continue;
            SSePa_MaskBufferParam param(type + 13, i);
            if (param.BeginSettingsGroup(settings))
            {
                param.LoadData(settings, version);
                settings.endGroup();
            }
            if (!param.bOccupied) continue;
            // One 16-bit value per pixel gives 2 bytes: a 4000 x 3000 mask needs 24,000,000 bytes.
            SePaCheckDataFile(MaskFileName(folder, type, i), size, 2);
            if (occupied) ++*occupied;
        }
    return size;
}

void CSePa_MaskContainer::tLoad(QSettings& settings, const QString& folder, const int* version)
{
    SePaLog(QStringLiteral("CSePa_MaskContainer::tLoad()"));
    // The old masks go first, so a failing check leaves the container empty, and tCreateMasks then
    // allocates without scaling anything.
    DestroyBuffers();
    const QSize size = CheckStoredMasks(settings, folder, version);
    if (size.isEmpty())
    {
        SePaLog(QStringLiteral("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    tCreateMasks(size);
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
    m_IOList.Clear();
    m_IOList.ClearQueue();
    ForEnabledMasks(
        [&](int type, int i, CSePa_MaskBuffer& mask)
        {
            m_Params[type][i]->LoadImageTextureParams(settings, version);
            // Starts from defaults, so a missing settings group leaves the mask without values
            // from before.
            mask.GetParam()->Reset();
            if (mask.GetParam()->BeginSettingsGroup(settings))
            {
                mask.GetParam()->LoadData(settings, version);
                settings.endGroup();
            }
            if (mask.GetParam()->bOccupied)
                m_IOList.AddBuffer(MaskFileName(folder, type, i), &mask);
            else
                SePaLog(
                    QStringLiteral("CSePa_MaskContainer::tLoad() -> %1%2 isn't occupied -> Skipping load of "
                                   "buffer data.")
                        .arg(QLatin1String(kLogWords[type]))
                        .arg(i));
        });
    if (m_IOList.QueuedCount() == 0) return;
    m_IOList.PrepareMono16();
    m_IOList.LoadAll();
}

// Forgets the selection, the copied mask and the history but frees no pixels. The store buffers
// become available again simply because no stack points to them.
void CSePa_MaskContainer::ResetSelection()
{
    m_bReady = false;
    m_bMaskDisplayValid = false;
    m_bOverlayValid = false;
    m_Selected = m_Copied = m_UndoMask = CSePa_MaskDescription();
    m_Undo.clear();
    m_Redo.clear();
}

// Prepares the display for masks that are already allocated. The old state is dropped before the
// test, so the container is not ready when this throws. The ready flag is set last, once both
// display buffers exist at the mask size.
void CSePa_MaskContainer::InitDisplay()
{
    ReleaseWorkBuffers();
    ResetSelection();
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
    m_MaskDisplay.Create(m_Size, Helper::eCP_ON_CREATE);
    m_OverlayDisplay.Create(m_Size, Helper::eCP_ON_CREATE);
    m_bReady = true;
}

void CSePa_MaskContainer::ReleaseWorkBuffers()
{
    m_MaskDisplay.Destroy();
    m_OverlayDisplay.Destroy();
    m_BrushArea.Destroy();
    // These images wrap the display buffers destroyed above and must be dropped with them, or they
    // would point to freed memory.
    m_MaskDisplayImage = QImage();
    m_OverlayDisplayImage = QImage();
    m_bReady = false;
}

bool CSePa_MaskContainer::IsValid(const CSePa_MaskDescription& d) const
{
    if (!m_bReady || d.Type() == -1 || d.Id() == -1) return false;
    // The unsigned cast lets one comparison cover both ends of the range: an index of -1 becomes
    // 4294967295 and fails it.
    return static_cast<unsigned>(D::ToIndex(d.Type(), d.Id())) <
           static_cast<unsigned>(D::MaskCount(d.Type()));
}

CSePa_MaskBuffer& CSePa_MaskContainer::GetMask(const CSePa_MaskDescription& d)
{
    if (IsValid(d)) return *m_Masks[d.Type()][D::ToIndex(d.Type(), d.Id())];
    // Callers get a writable reference, so the fallback is emptied at each use. It has no pixels,
    // which is why users of GetMask still test Allocated.
    Free(m_FallbackMask);
    return m_FallbackMask;
}

// Looks up by position instead of by description: it works before InitDisplay and for disabled
// masks, and gives null out of range. The container keeps ownership.
CSePa_MaskBuffer* CSePa_MaskContainer::MaskAt(int type, int index)
{
    if (type < 0 || type >= D::eTypeCount || index < 0 || index >= D::sMaskCount(type)) return nullptr;
    return m_Masks[type][index].get();
}

SSePa_ImageTextureParam* CSePa_MaskContainer::ParamAt(int type, int index)
{
    if (type < 0 || type >= D::eTypeCount || index < 0 || index >= D::sMaskCount(type)) return nullptr;
    return m_Params[type][index].get();
}

SSePa_ImageTextureParam& CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& d)
{
    if (IsValid(d)) return *m_Params[d.Type()][D::ToIndex(d.Type(), d.Id())];
    SePaLog(QStringLiteral("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available "
                           "-> using fallback."));
    m_FallbackParam.Clear();
    return m_FallbackParam;
}

// Takes the described mask's own parameter if its iReserved is not 0; otherwise it tries numbers
// 0, 1, 2 and so on within the type and returns the first with a non-zero value. If 0 and 1 hold
// zero and 2 does not, the parameter of 2 is returned. When none qualifies, the result is the
// reset fallback parameter, so the caller gets a usable reference in that case too.
SSePa_MaskBufferParam& CSePa_MaskContainer::GetLeadMaskParam(const CSePa_MaskDescription& d)
{
    SSePa_MaskBufferParam* param = GetMask(d).GetParam();
    for (int index = 0; param->iReserved == 0; ++index)
    {
        if (index >= D::MaskCount(d.Type()))
        {
            m_FallbackMask.GetParam()->Reset();
            return *m_FallbackMask.GetParam();
        }
        param = GetMask(CSePa_MaskDescription(d.Type(), index)).GetParam();
    }
    return *param;
}

// The common gate of the editing methods: null without a valid selection or when the selected mask
// has no pixels. Callers give up on null before changing anything.
CSePa_MaskBuffer* CSePa_MaskContainer::SelectedMask()
{
    if (!IsSelectionValid()) return nullptr;
    CSePa_MaskBuffer& mask = GetMask(m_Selected);
    return Allocated(mask) ? &mask : nullptr;
}

bool CSePa_MaskContainer::IsSelectedMaskActive()
{
    return IsSelectionValid() && GetMask(m_Selected).GetParam()->bActive;
}

const QImage& CSePa_MaskContainer::GetSelectedImage() const
{
    static const QImage empty;
    // While the display is marked stale, callers get the shared empty image instead of an outdated
    // picture. It is static, so the returned reference stays valid.
    return IsSelectionValid() && m_bMaskDisplayValid ? m_MaskDisplayImage : empty;
}

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription& description)
{
    if (!m_bReady) return;
    // The description is stored without a test; an invalid one selects nothing and makes the
    // refresh below blank the picture.
    m_Selected = description;
    m_bMaskDisplayValid = false;
    RefreshMaskDisplay();
    emit SigUpdate(17);
}

void CSePa_MaskContainer::RefreshMaskDisplay()
{
    // The default stamp stands for no footprint, which selects the full redraw.
    UpdateMaskDisplay(SSePa_BrushStamp());
}

// Works in one of three ways: a blank picture for an invalid selection or inactive mask, a full
// redraw when the picture is stale or no footprint is given, or a redraw of just the brush's
// surroundings. The last keeps painting quick on large photos.
void CSePa_MaskContainer::UpdateMaskDisplay(const SSePa_BrushStamp& footprint)
{
    if (!m_MaskDisplay.IsValidImageBuffer()) return;
    const int r = m_DisplayColor.red(), g = m_DisplayColor.green(), b = m_DisplayColor.blue();
    if (!IsSelectionValid() || !GetMask(m_Selected).GetParam()->bActive)
    {
        // Zero bytes are fully transparent pixels in ARGB32.
        std::memset(m_MaskDisplay.GetData(), 0, static_cast<std::size_t>(m_MaskDisplay.ElementCount()) * 4);
        m_MaskDisplayImage = ImageOf(m_MaskDisplay);
        return;
    }
    CSePa_MaskBuffer& mask = GetMask(m_Selected);
    const int w = mask.Width(), h = mask.Height();
    if (!m_bMaskDisplayValid || !footprint.IsValid())
    {
        // Falls before the pixel test, so a mask without pixels shows as empty rather than with
        // the picture of the previous one.
        m_bMaskDisplayValid = false;
        if (!Allocated(mask)) return;
        MP_MT_RenderMaskOverlay(w, h, 0, 0, w, h, m_MaskDisplay.Width(), m_MaskDisplay.Height(),
                                mask.GetData(), m_MaskDisplay.GetData(), mask.IsDisplay() ? 1 : 0, 1.0f, r, g,
                                b);
        m_MaskDisplayImage = ImageOf(m_MaskDisplay);
        m_bMaskDisplayValid = true;
        return;
    }
    const int d = footprint.iSize;
    // The footprint gets a border of at least two pixels against rounding. With size 21 at x =
    // 100, half is 11, so the area starts at 87 and is 25 wide, covering 87 to 111. It is then
    // clipped to what mask and display have in common.
    const int half = static_cast<int>(std::lround(d * 0.5));
    const QRect area =
        QRect(footprint.imagePos.x() - half - 2, footprint.imagePos.y() - half - 2, d + 4, d + 4)
            .intersected(
                QRect(0, 0, std::min(w, m_MaskDisplay.Width()), std::min(h, m_MaskDisplay.Height())));
    if (area.isEmpty()) return;
    m_BrushArea.Create(area.size(), Helper::eCP_NO_CLEAR);
    // The end coordinates are exclusive, as in the full redraw that passes w and h, whereas
    // QRect::right() and bottom() name the last pixel inside; hence the + 1.
    MP_MT_RenderMaskOverlay(w, h, area.left(), area.top(), area.right() + 1, area.bottom() + 1, area.width(),
                            area.height(), mask.GetData(), m_BrushArea.GetData(), mask.IsDisplay() ? 1 : 0,
                            1.0f, r, g, b);
    // Copies the packed patch row by row into the wider display picture. In a display 1000 pixels
    // wide, a patch at left 87 and top 40 starts at element 40 x 1000 + 87 = 40087.
    // m_MaskDisplayImage needs no update because it wraps this memory.
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(m_MaskDisplay.GetData() +
                        static_cast<std::size_t>(area.top() + y) * m_MaskDisplay.Width() + area.left(),
                    m_BrushArea.GetData() + static_cast<std::size_t>(y) * area.width(),
                    static_cast<std::size_t>(area.width()) * 4);
}

void CSePa_MaskContainer::RenderOverlay()
{
    // Becomes true again after a completed rendering, so an early return leaves the overlay marked
    // as invalid.
    m_bOverlayValid = false;
    if (!Allocated(m_OverlayMask) || !m_OverlayDisplay.IsValidImageBuffer()) return;
    MP_MT_RenderMaskOverlay(m_OverlayMask.Width(), m_OverlayMask.Height(), 0, 0, m_OverlayMask.Width(),
                            m_OverlayMask.Height(), m_OverlayDisplay.Width(), m_OverlayDisplay.Height(),
                            m_OverlayMask.GetData(), m_OverlayDisplay.GetData(), 1, 1.0f,
                            m_DisplayColor.red(), m_DisplayColor.green(), m_DisplayColor.blue());
    m_OverlayDisplayImage = ImageOf(m_OverlayDisplay);
    m_bOverlayValid = true;
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // Without a shown overlay there is nothing to wipe, which saves clearing and rendering a
    // full-size buffer on repeated calls.
    if (!Allocated(m_OverlayMask) || !m_bOverlayShown) return;
    m_bOverlayShown = false;
    std::memset(m_OverlayMask.GetData(), 0, static_cast<std::size_t>(m_OverlayMask.ElementCount()) * 2);
    RenderOverlay();
    SePaLog(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

// Expects the overlay mask to hold its pixels already; this just marks it as shown, so that
// ClearOverlayMask will act, and renders it.
void CSePa_MaskContainer::ShowOverlayMask()
{
    if (!Allocated(m_OverlayMask)) return;
    m_bOverlayShown = true;
    RenderOverlay();
}

// Operation 0 erodes, 1 dilates and 2 smooths the selected mask in place; another number changes
// nothing and returns false. No undo step is taken here or in the other edits below, so
// PrepareUndo has to run beforehand if the change is to be undoable.
bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, bool strong)
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask) return false;
    SePaLog(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strong: %2")
                .arg(operation)
                .arg(strong ? 1 : 0));
    // Erode and dilate repeat five times when strong; smoothing takes the strength as a 0 or 1
    // switch instead.
    const int passes = strong ? 5 : 1;
    int result = MP_SUCCESS;
    switch (operation)
    {
    case 0:
        result = MP_MT_CalcSPGrey16Erode(passes, mask->Width(), mask->Height(), mask->GetData());
        break;
    case 1:
        result = MP_MT_CalcSPGrey16Dilate(passes, mask->Width(), mask->Height(), mask->GetData());
        break;
    case 2:
        result = MP_UI_SmoothGrey16Mask(strong ? 1 : 0, mask->Width(), mask->Height(), mask->GetData());
        break;
    default:
        return false;
    }
    if (result != MP_SUCCESS) return false;
    RefreshMaskDisplay();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask) return false;
    mask->Invert();
    RefreshMaskDisplay();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask) return false;
    // An unoccupied mask is neither saved with pixels nor scaled to a new size. The active flag
    // stays as it was.
    mask->GetParam()->bOccupied = false;
    std::memset(mask->GetData(), 0, static_cast<std::size_t>(mask->ElementCount()) * 2);
    RefreshMaskDisplay();
    return true;
}

// Called once new pixels are in the mask. The flags must be set before the display is updated,
// because UpdateMaskDisplay blanks the picture of an inactive mask.
bool CSePa_MaskContainer::CommitSelectedMask(const SSePa_BrushStamp& footprint)
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask) return false;
    mask->GetParam()->bOccupied = true;
    mask->GetParam()->bActive = true;
    UpdateMaskDisplay(footprint);
    return true;
}

bool CSePa_MaskContainer::CopySelectedMask()
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask || !tCopy(m_CopyBuffer, *mask)) return false;
    // Recorded after a successful copy, since this description is what makes a later paste
    // possible.
    m_Copied = m_Selected;
    return true;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int mode)
{
    CSePa_MaskBuffer* mask = SelectedMask();
    // Both buffers are processed with the mask's width and height, so a copy of another size is
    // refused.
    if (!mask || !IsCopyValid() || !Allocated(m_CopyBuffer) || m_CopyBuffer.Size() != mask->Size())
        return false;
    // Modes 1 to 3 are passed on as they are; any other value, such as 7, becomes 0.
    const int kind = mode >= 1 && mode <= 3 ? mode : 0;
    if (MP_MT_CalcSPGrey16PasteBoolean(kind, mask->Width(), mask->Height(), m_CopyBuffer.GetData(),
                                       mask->GetData()) != MP_SUCCESS)
        return false;
    mask->GetParam()->bOccupied = mask->GetParam()->bActive = true;
    RefreshMaskDisplay();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask) return false;
    const QString path = SelectivePainterHost().getOpenImageFileName();
    // No file was chosen, so the mask stays as it is.
    if (path.isEmpty()) return false;
    // The host writes straight into the mask's pixels at the mask's size; flags and display follow
    // after success.
    const int result =
        SelectivePainterHost().loadImageToGrey16Buffer(path, mask->Width(), mask->Height(), mask->GetData());
    SePaLog(QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                .arg(mask->Width())
                .arg(mask->Height())
                .arg(QString::fromLatin1(SePaResultName(result))));
    if (result != MP_SUCCESS) return false;
    mask->GetParam()->bOccupied = mask->GetParam()->bActive = true;
    RefreshMaskDisplay();
    return true;
}

void CSePa_MaskContainer::SaveSelectedMask()
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask) return;
    SePaLog(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
                .arg(mask->Width())
                .arg(mask->Height()));
    SelectivePainterHost().saveMaskImage(mask->Width(), mask->Height(), mask->GetData());
}

// Mode 2 drops both stacks and the mask they belong to; other modes drop just the redo stack. The
// stores keep their pixels and can be reused at once.
void CSePa_MaskContainer::ClearUndoRedo(int mode)
{
    if (mode == 2)
    {
        m_UndoMask = CSePa_MaskDescription();
        m_Undo.clear();
    }
    m_Redo.clear();
    SePaLog(QStringLiteral("CSePa_MaskContainer::ClearUndoRedo() -> Mode: %1 -> Done.").arg(mode));
}

// A store on neither stack is free, so this test is the pool's only bookkeeping.
bool CSePa_MaskContainer::IsInUndoRedo(const CSePa_MaskBuffer* buffer) const
{
    for (auto it = m_Undo.crbegin(); it != m_Undo.crend(); ++it)
        if (*it == buffer) return true;
    for (auto it = m_Redo.crbegin(); it != m_Redo.crend(); ++it)
        if (*it == buffer) return true;
    return false;
}

// Mode 1 means the redo stack and any other value the undo stack, with the newest entry in front.
// With `remove` false it just looks; a removed store counts as free from then on, so its content
// must be used before another snapshot is taken.
CSePa_MaskBuffer* CSePa_MaskContainer::TopUndoRedo(int mode, bool remove)
{
    QList<CSePa_MaskBuffer*>& stack = mode == 1 ? m_Redo : m_Undo;
    if (stack.isEmpty() || !Allocated(*stack.front())) return nullptr;
    CSePa_MaskBuffer* top = stack.front();
    if (remove) stack.pop_front();
    return top;
}

bool CSePa_MaskContainer::PushUndoRedo(int mode, CSePa_MaskBuffer* buffer)
{
    if (!buffer || !Allocated(*buffer)) return false;
    QList<CSePa_MaskBuffer*>& stack = mode == 1 ? m_Redo : m_Undo;
    stack.push_front(buffer);
    // The oldest steps fall off the back, and their stores return to the pool.
    while (stack.size() > 4)
        stack.pop_back();
    return true;
}

// Finds a store that is on neither stack and pushes it at once, which reserves it for the caller
// to fill. With four undo steps and an empty redo stack, the new step takes the fifth store, and
// the push then releases the oldest one.
CSePa_MaskBuffer* CSePa_MaskContainer::UndoRedoStoreBuffer(int mode)
{
    for (int i = 0; i < static_cast<int>(m_Store.size()); ++i)
    {
        CSePa_MaskBuffer* store = m_Store[i].get();
        if (!Allocated(*store) || IsInUndoRedo(store)) continue;
        SePaLog(QStringLiteral("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %1").arg(i));
        return PushUndoRedo(mode, store) ? store : nullptr;
    }
    return nullptr;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int mode)
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask) return false;
    CSePa_MaskBuffer* store = UndoRedoStoreBuffer(mode);
    if (!store || !tCopy(*store, *mask)) return false;
    SePaLog(
        QStringLiteral("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %1 -> Done.").arg(mode));
    return true;
}

// Takes a snapshot of the selected mask before an edit. A mask other than the one the history
// belongs to discards both stacks. For a new edit `clearRedo` drops the redo steps, as they no
// longer follow from the current content.
bool CSePa_MaskContainer::PrepareUndo(bool clearRedo)
{
    if (!IsSelectionValid()) return false;
    if (!(m_Selected == m_UndoMask))
        ClearUndoRedo(2);
    else if (clearRedo)
        ClearUndoRedo(1);
    if (!CopySelectedMaskToUndoRedo(0)) return false;
    m_UndoMask = m_Selected;
    return true;
}

bool CSePa_MaskContainer::PrepareRedo()
{
    // Refuses when the history belongs to another mask, because a redo step without matching undo
    // steps would mix two masks.
    return IsSelectionValid() && m_Selected == m_UndoMask && CopySelectedMaskToUndoRedo(1);
}

bool CSePa_MaskContainer::IsUndoRedoAvailable(int mode)
{
    return IsSelectionValid() && IsValid(m_UndoMask) && m_Selected == m_UndoMask && TopUndoRedo(mode, false);
}

bool CSePa_MaskContainer::PerformUndoRedo(int mode)
{
    CSePa_MaskBuffer* mask = SelectedMask();
    if (!mask || !IsUndoRedoAvailable(mode)) return false;
    // The current content is saved before the wanted step is popped. Popping first would free that
    // step's store, and the save could then overwrite it. Example: A was edited to B; undo pushes
    // B to redo and restores A, and redo pushes A to undo and restores B. PrepareUndo gets false
    // because the redo stack is about to be read.
    if (mode == 0)
        PrepareRedo();
    else
        PrepareUndo(false);
    CSePa_MaskBuffer* top = TopUndoRedo(mode, true);
    if (!top || !tCopy(*mask, *top)) return false;
    mask->GetParam()->bOccupied = true;
    m_bMaskDisplayValid = false;
    RefreshMaskDisplay();
    return true;
}

// The working buffer's size is the size after the task: turning 4000 x 3000 masks needs one of
// 3000 x 4000. An empty size throws before anything changes.
void CSePa_MaskContainer::PerformGeometryTask(int task, const QRect& rect, CSePa_MaskBuffer& working)
{
    const QSize target = working.Size();
    if (target.width() < 1 || target.height() < 1) throw Helper::CExceptionInvalidParameter();
    ClearUndoRedo(2);
    m_Copied = CSePa_MaskDescription();
    // These buffers take the new size without being transformed, since the copy and the history
    // were just discarded and their old content is no longer used.
    for (CSePa_MaskBuffer* b : {&m_CopyBuffer, &m_OverlayMask})
        if (b->HasPixels()) b->tResize(target);
    for (auto& store : m_Store)
        if (store->HasPixels()) store->tResize(target);
    ForEnabledMasks([&](int, int, CSePa_MaskBuffer& mask) { tPerformTask(task, rect, working, mask); });
    // Quarter turns exchange the sides, so the original size kept for composite masks is exchanged
    // as well: 1200 x 800 becomes 800 x 1200. Crop, mirror and flip leave it alone.
    if (task == 3 || task == 4)
        for (int i = 0; i < D::sMaskCount(D::eComposite); ++i)
            if (D::sIsEnabled(D::eComposite, D::ToId(D::eComposite, i)))
                std::swap(m_Params[D::eComposite][i]->iCOM_OriginalWidth,
                          m_Params[D::eComposite][i]->iCOM_OriginalHeight);
    // Marks the picture as stale without redrawing it; the next refresh then cannot take the
    // footprint path.
    m_bMaskDisplayValid = false;
}

// The index is ignored here and in the four overrides below, because the enabled masks have to
// keep one common geometry and are transformed together.
void CSePa_MaskContainer::tPerformCrop(int, const QRect& rect, CSePa_MaskBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_MaskContainer::tPerformCrop()"));
    PerformGeometryTask(0, rect, working);
}

void CSePa_MaskContainer::tPerformMirror(int, CSePa_MaskBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_MaskContainer::tPerformMirror()"));
    PerformGeometryTask(1, QRect(), working);
}

void CSePa_MaskContainer::tPerformFlip(int, CSePa_MaskBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_MaskContainer::tPerformFlip()"));
    PerformGeometryTask(2, QRect(), working);
}

void CSePa_MaskContainer::tPerformRotateLeft(int, CSePa_MaskBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_MaskContainer::tPerformRotateLeft()"));
    PerformGeometryTask(3, QRect(), working);
}

void CSePa_MaskContainer::tPerformRotateRight(int, CSePa_MaskBuffer& working)
{
    SePaLog(QStringLiteral("CSePa_MaskContainer::tPerformRotateRight()"));
    PerformGeometryTask(4, QRect(), working);
}
