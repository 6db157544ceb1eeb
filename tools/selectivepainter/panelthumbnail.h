#pragma once

#include "tools/selectivepainter/paintparam.h"

#include <QPushButton>

// The picture or texture button at the top of the composite and texture panels. It keeps what it
// shows and renders its icon only when the requested content differs from the one shown.
class CSePa_PanelThumbnail : public QPushButton
{
    Q_OBJECT
public:
    enum EState
    {
        eNothing = 0,
        eEmpty = 1,
        ePlaceholder = 2,
        ePicture = 3,
        eTexture = 4,
    };

    // With `placeholder` the empty state shows the grey checkerboard instead of no icon.
    CSePa_PanelThumbnail(QWidget* parent, bool placeholder);

    // The button's fixed size; the icon is 10 pixels smaller in each direction.
    void SetThumbnailSize(int width, int height);
    // Forgets the content and asks for the empty state; the icon follows with UpdateIcon.
    void SetEmpty();
    // Shows the picture of the content's view, or the texture of its slot.
    void SetPicture(const SSePa_ThumbnailContent& content);
    void SetTexture(const SSePa_ThumbnailContent& content);
    void UpdateIcon();

    int GetRequestedState() const { return m_iRequested; }
    int GetShownState() const { return m_iShown; }
    const SSePa_ThumbnailContent& GetContent() const { return m_Content; }

private:
    void RenderPictureIcon();
    void RenderTextureIcon();

    bool m_bPlaceholder;
    int m_iRequested = eNothing;
    int m_iShown = eNothing;
    SSePa_ThumbnailContent m_Content;
};

// The RGB48 picture fitted into a width x height image (aspect kept, centred, transparent around it),
// sampled at the nearest source pixel; a null image for an invalid view or size.
QImage SePaPictureIcon(const SImageView16& view, int width, int height);
