#pragma once

#include <QString>

#include <cstdint>

class HDRAlgorithmBrowser;
class QWidget;

// What the presets dock's browser, gallery, import and export ask of the main window. The window
// installs itself when it exists; until then (and in tests) the neutral answers hold: no image, no
// browser, nothing written, empty folders.
class IPresetsDockHost
{
public:
    virtual ~IPresetsDockHost() = default;

    // The RGB48 image on screen and the master image of the current mode; null without an image.
    virtual const std::uint16_t* getDisplayedImage(int& width, int& height);
    virtual const std::uint16_t* getMasterImage(int& width, int& height);
    // Writes the image in the format of the name's ending (".jpg": JPEG at the quality); false when
    // nothing was written.
    virtual bool writeImageFile(const QString& /*path*/, const std::uint16_t* /*image*/, int /*quality*/,
                                int /*width*/, int /*height*/)
    {
        return false;
    }
    // A value of the last-save-format settings ("lastDialogPath").
    virtual QString getLastSaveFormatValue(const QString& /*key*/) const { return QString(); }
    // The options' results and presets folders.
    virtual QString getResultsPath() const { return QString(); }
    virtual QString getPresetsPath() const { return QString(); }
    // The window's variant browser; null without a window.
    virtual HDRAlgorithmBrowser* algorithmBrowser() const { return nullptr; }
    virtual void styleAcceptButton(QWidget* /*button*/) {}
    virtual void styleCancelButton(QWidget* /*button*/) {}
};

// The installed host (the neutral one when none is installed). Not owned.
IPresetsDockHost& PresetsDockHost();
void SetPresetsDockHost(IPresetsDockHost* host);
