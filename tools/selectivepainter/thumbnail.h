#pragma once

#include "gui/opacitywidgets.h"
#include "tools/selectivepainter/paintparam.h"

#include <array>

class CSePa_ThumbnailButton;

// A push button showing a picture or a texture slot as its icon (the icon 10 pixels smaller than the
// button each way). All thumbnails render through one shared pair of work buffers.
class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT
public:
    enum EIconState
    {
        eNothing = 0,
        eEmpty = 1,
        ePlaceholder = 2,
        ePicture = 3,
        eTexture = 4,
    };

    // With placeholder not 0 an empty thumbnail shows a checkerboard instead of nothing.
    CSePa_Thumbnail(int placeholder, QWidget* parent);
    ~CSePa_Thumbnail() override;

    // At least 20 x 20; changes only when the size differs, then draws the icon again.
    void SetThumbnailSize(const QSize& size);
    void SetPicture(const SSePa_ThumbnailContent& content);
    void SetTexture(const SSePa_ThumbnailContent& content);
    // Back to the empty content, with its icon.
    void SetEmpty();
    void UpdateIcon();

    const SSePa_ThumbnailContent& GetContent() const { return m_Content; }
    int GetShownState() const { return m_iShownState; }
    int GetRequestedState() const { return m_iRequestedState; }
    // Whether the shared work buffers hold memory (they are freed with any thumbnail).
    static bool SharedBuffersAllocated();

protected:
    void RenderPictureIcon();
    void RenderTextureIcon();
    int EmptyState() const { return m_iPlaceholder != 0 ? ePlaceholder : eEmpty; }

    SSePa_ThumbnailContent m_Content;
    int m_iPlaceholder;
    int m_iShownState = eNothing;
    int m_iRequestedState = eNothing;
};

// A texture database thumbnail with five overlay buttons inside its area: open the overlay set,
// close it, and load, save and delete the slot's texture.
class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT
public:
    enum EOverlay
    {
        eOpen = 0,
        eCloseSet = 1,
        eLoad = 2,
        eSave = 3,
        eDelete = 4,
        eOverlays = 5,
    };

    CSePa_TextureThumbnail(int slot, QWidget* parent);
    ~CSePa_TextureThumbnail() override;

    int GetSlot() const { return m_iSlot; }
    CSePa_ThumbnailButton* OverlayButton(int index) const
    {
        return m_Buttons[static_cast<std::size_t>(index)];
    }
    void LayoutOverlayButtons();
    void SetOverlayShown(bool shown);
    // The set is open while the close button is shown or about to show.
    bool IsOverlaySetOpen() const;

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_iSlot;
    std::array<CSePa_ThumbnailButton*, eOverlays> m_Buttons{};
};
