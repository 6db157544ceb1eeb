#pragma once

#include "gui/dialog.h"
#include "services/iproject.h"
#include "tools/selectivepainter/painterdialog.h"

#include <QSize>

class QShowEvent;
class ShortcutManager;
class CSePa_PageControls;

// The selective painter's window: it owns the masks, the composite pictures, the painter and the
// panels, prepares them for the current result image when it opens and releases their display when
// it closes. Masks, pictures and the painter's record outlive the window's visibility: the look run
// applies them, and the project saves them in its data folder.
class CSelectivePainter : public GUI::CDialog, public IProject, public ISelectivePainterDialog
{
    Q_OBJECT
public:
    explicit CSelectivePainter(QWidget* parent);
    ~CSelectivePainter() override;

    // The fixed window size on a screen: 0.9 of each side, truncated.
    static QSize WindowSizeFor(const QSize& screen);

    // Prepares every part for the main window's current result image; false (after Clear and the
    // critical-error box) when it cannot.
    bool Init(int groups);
    // Init, the modal window, the release of its display state. True when Init succeeded and the
    // user closed the window.
    bool Show(int groups);
    // Empties masks, pictures, the painter's record, the mask display and the brush sets.
    void Clear();

    // The masks and pictures follow the photo. The crop rectangle is in the masks' pixels, right and
    // bottom exclusive, and clipped to them.
    void CropBuffers(int left, int top, int right, int bottom);
    // The same for a rectangle in the pixels of a series of the given size before its crop: the
    // masks have the size of the look result (preview or full size), so the rectangle is scaled to
    // them first.
    void CropBuffersOfSeries(int x1, int y1, int x2, int y2, const QSize& series);
    void MirrorBuffers();
    void FlipBuffers();
    void RotateBuffersLeft();
    void RotateBuffersRight();

    void SetUpShortcuts(ShortcutManager* manager);

    // The data lie in the subfolder "SelectivePainter" of the project's data folder. Saving writes a
    // new subfolder beside the old one and swaps it in only when everything was written, the old one
    // set aside until the project file is committed; a failure leaves the old one and throws
    // Helper::CExceptionIOFailure.
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;
    QStringList ScratchNames() const override;

    QWidget* GetDialogWidget() override { return this; }
    CSePa_Painter* GetPainter() override { return m_pPainter; }
    CSePa_MaskContainer* GetMaskContainer() override { return m_pMasks; }
    CSePa_ImageContainer* GetImageContainer() override { return m_pImages; }
    CSePa_CentralControls* GetCentralControls() override { return m_pCentralControls; }
    CSePa_MainControls* GetMainControls() override { return m_pMainControls; }
    CSePa_MaskDisplayControls* GetMaskDisplayControls() override { return m_pMaskDisplayControls; }
    CSePa_MaskControls* GetMaskControls() override { return m_pMaskControls; }
    CSePa_PaintControls* GetPaintControls() override { return m_pPaintControls; }
    CSePa_PageControls* GetPageControls() const { return m_pPageControls; }
    void UpdateControls(quint32 flags) override;

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose() override;
    void OnUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReleaseAfterShow();
    // Runs a geometry change of both containers; a failure clears the painter with the error box.
    template <typename Task> void RunGeometry(Task task);
    // Whether the image page is shown without a perspective pick.
    bool IsImagePageShown() const;

    int m_iWidth = 0;
    int m_iHeight = 0;
    CSePa_MaskContainer* m_pMasks = nullptr;
    CSePa_ImageContainer* m_pImages = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
};
