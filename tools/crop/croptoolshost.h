#pragma once

class QWidget;

// What the crop tools need of the main window, which lives above them: the main window installs
// itself behind this interface; until it does, the buttons keep the plain style.
class ICropToolsHost
{
public:
    virtual ~ICropToolsHost() = default;
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    virtual void styleCancelButton(QWidget* /*button*/) {}
};

// Installs the host (nullptr: the neutral one); not owned.
void SetCropToolsHost(ICropToolsHost* host);
ICropToolsHost& CropToolsHost();
