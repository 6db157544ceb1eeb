#pragma once

#include "tools/selectivepainter/buffercontainer.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/paintparam.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSettings>

#include <array>
#include <memory>
#include <vector>

// The name of an engine result for the painter's log lines; "___UNKNOWN___" for a code it does not know.
const char* SePaResultName(int result);

// Every mask of the selective painter at the painter's mask size, with its parameters, the copy
// buffer, the overlay mask, five store buffers for undo and redo, the selected mask and its coloured
// display; the mask operations the mask panel offers, and the geometry that follows the photo.
class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<CSePa_MaskBuffer>
{
    Q_OBJECT
public:
    explicit CSePa_MaskContainer(QObject* parent = nullptr);
    ~CSePa_MaskContainer() override;

    // Allocates the enabled masks at the size. The same size keeps everything; another size scales
    // every occupied mask to it (the masks follow the image between preview and full size) and
    // empties undo and redo. A side below 1 throws Helper::CExceptionInvalidParameter before anything
    // changes.
    void tCreateMasks(const QSize& size);
    void DestroyBuffers();
    // "MaskResolution", every enabled mask's groups and a data file per occupied mask; nothing when
    // not created.
    void tSave(QSettings& settings, const QString& folder);
    // Replaces every mask by the stored ones. A missing or 0 x 0 size loads nothing; another size
    // outside 1..32768 or a data file that does not hold one mask throws Helper::CExceptionIOFailure
    // before anything is allocated.
    void tLoad(QSettings& settings, const QString& folder, const int* version);
    // The stored mask size (empty when nothing is stored) after checking it and the data files it
    // names, without allocating; throws Helper::CExceptionIOFailure as tLoad does. `occupied`, when
    // given, receives the number of masks with data.
    static QSize CheckStoredMasks(QSettings& settings, const QString& folder, const int* version,
                                  int* occupied = nullptr);
    void ResetSelection();
    // Throws CSePa_ExceptionMasksNotAvailable without masks.
    void InitDisplay();
    // Frees the display buffers and images; the container is no longer ready.
    void ReleaseWorkBuffers();
    bool IsReady() const { return m_bReady; }

    bool IsSelectionValid() const { return IsValid(m_Selected); }
    const CSePa_MaskDescription& GetSelected() const { return m_Selected; }
    CSePa_MaskBuffer& GetMask(const CSePa_MaskDescription& description);
    // A type's index-th mask and its parameters whether or not the window is open: the look run and
    // the project use them after it closed. Null for a position that does not exist.
    CSePa_MaskBuffer* MaskAt(int type, int index);
    SSePa_ImageTextureParam* ParamAt(int type, int index);
    SSePa_ImageTextureParam& GetParam(const CSePa_MaskDescription& description);
    // The record of the mask that stands for the description's mask: the first of its type that is
    // saved with the project, starting with the mask itself; the reset fallback when none is.
    SSePa_MaskBufferParam& GetLeadMaskParam(const CSePa_MaskDescription& description);
    bool IsSelectedMaskActive();
    const QImage& GetSelectedImage() const;
    const QImage& GetOverlayImage() const { return m_OverlayDisplayImage; }
    bool IsCopyValid() const { return IsValid(m_Selected) && IsValid(m_Copied); }
    bool IsCopyOfSelected() const { return IsCopyValid() && m_Copied == m_Selected; }
    CSePa_MaskBuffer& GetOverlayMask() { return m_OverlayMask; }
    // The display colour of masks (the mask display panel chooses it later; yellow until then).
    void SetDisplayColor(const QColor& color) { m_DisplayColor = color; }

    // Redraws the selected mask's display: whole without a footprint, else the footprint's square.
    void UpdateMaskDisplay(const SSePa_BrushStamp& footprint);
    void RefreshMaskDisplay();
    void ClearOverlayMask();
    void ShowOverlayMask();

    // Operations on the selected mask: false when nothing could be done.
    bool PerformOnSelectedMask(int operation, bool strong);
    bool InvertSelectedMask();
    bool ClearSelectedMask();
    bool CommitSelectedMask(const SSePa_BrushStamp& footprint);
    bool CopySelectedMask();
    bool PasteToSelectedMask(int mode);
    bool LoadToSelectedMask();
    void SaveSelectedMask();

    // Undo (mode 0) and redo (mode 1) of the undo mask.
    bool PrepareUndo(bool clearRedo);
    bool PrepareRedo();
    bool IsUndoRedoAvailable(int mode);
    bool PerformUndoRedo(int mode);
    bool CopySelectedMaskToUndoRedo(int mode);
    CSePa_MaskBuffer* UndoRedoStoreBuffer(int mode);
    bool PushUndoRedo(int mode, CSePa_MaskBuffer* buffer);
    CSePa_MaskBuffer* TopUndoRedo(int mode, bool remove);
    // Whether the store buffer is held by the undo or the redo stack.
    bool IsInUndoRedo(const CSePa_MaskBuffer* buffer) const;
    int UndoCount() const { return static_cast<int>(m_Undo.size()); }
    int RedoCount() const { return static_cast<int>(m_Redo.size()); }
    // Mode 2 forgets the undo mask and empties both stacks, another mode only the redo stack.
    void ClearUndoRedo(int mode);

public slots:
    void OnSelectMask(const CSePa_MaskDescription& description);

signals:
    void SigUpdate(quint32 flags);

protected:
    void tPerformCrop(int index, const QRect& rect, CSePa_MaskBuffer& working) override;
    void tPerformMirror(int index, CSePa_MaskBuffer& working) override;
    void tPerformFlip(int index, CSePa_MaskBuffer& working) override;
    void tPerformRotateLeft(int index, CSePa_MaskBuffer& working) override;
    void tPerformRotateRight(int index, CSePa_MaskBuffer& working) override;

private:
    bool IsValid(const CSePa_MaskDescription& d) const;
    // The selected mask when ready, valid and allocated; else null.
    CSePa_MaskBuffer* SelectedMask();
    bool Allocated(const CSePa_MaskBuffer& b) const { return b.IsValidForTask(); }
    void PerformGeometryTask(int task, const QRect& rect, CSePa_MaskBuffer& working);
    void RenderOverlay();
    template <typename F> void ForEnabledMasks(F f);

    std::array<std::vector<std::unique_ptr<CSePa_MaskBuffer>>, CSePa_MaskDescription::eTypeCount> m_Masks;
    std::array<std::vector<std::unique_ptr<SSePa_ImageTextureParam>>, CSePa_MaskDescription::eTypeCount>
        m_Params;
    CSePa_MaskBuffer m_CopyBuffer;
    CSePa_MaskBuffer m_OverlayMask;
    std::array<std::unique_ptr<CSePa_MaskBuffer>, 5> m_Store;
    CSePa_MaskBuffer m_FallbackMask;
    SSePa_ImageTextureParam m_FallbackParam;

    bool m_bReady = false;
    bool m_bMaskDisplayValid = false;
    bool m_bOverlayValid = false;
    bool m_bOverlayShown = false;
    CSePa_MaskDescription m_Selected;
    CSePa_MaskDescription m_Copied;
    CSePa_MaskDescription m_UndoMask;
    QList<CSePa_MaskBuffer*> m_Undo;
    QList<CSePa_MaskBuffer*> m_Redo;

    Helper::CARGB32Buffer m_MaskDisplay;
    Helper::CARGB32Buffer m_OverlayDisplay;
    Helper::CARGB32Buffer m_BrushArea;
    QImage m_MaskDisplayImage;
    QImage m_OverlayDisplayImage;
    QColor m_DisplayColor = Qt::yellow;
};
