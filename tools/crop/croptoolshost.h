#pragma once

#include <QSize>

#include <cstdint>

class QWidget;
struct SCropData;

// What the crop tools need of the main window, which lives above them: the main window installs
// itself behind this interface; until it does, the buttons keep the plain style and there is no
// image to crop.
class ICropToolsHost
{
public:
    virtual ~ICropToolsHost() = default;
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    virtual void styleCancelButton(QWidget* /*button*/) {}
    // The image on screen (packed RGB48), null without one.
    virtual const std::uint16_t* getDisplayedImage(int& width, int& height) const
    {
        width = height = 0;
        return nullptr;
    }
    // The record's crop in pixels of the full-size image.
    virtual void getCropRect(const SCropData* /*cropData*/, int* cropWidth, int* cropHeight) const
    {
        if (cropWidth) *cropWidth = 0;
        if (cropHeight) *cropHeight = 0;
    }
    // The default screen's size, which sets the crop window's size and handle unit.
    virtual QSize screenSize() const;
};

// Installs the host (nullptr: the neutral one); not owned.
void SetCropToolsHost(ICropToolsHost* host);
ICropToolsHost& CropToolsHost();
