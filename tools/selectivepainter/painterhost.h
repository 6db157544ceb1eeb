#pragma once

#include <QString>

#include <cstdint>

// What the selective painter asks of the main window. The window installs itself when it exists;
// until then (and in tests) the neutral answers hold: no result image.
class ISelectivePainterHost
{
public:
    virtual ~ISelectivePainterHost() = default;

    // The window's current result image (RGB48), null with size 0 x 0 when there is none.
    virtual std::uint16_t* getResultImage(int& width, int& height) const
    {
        width = 0;
        height = 0;
        return nullptr;
    }
    // The series' result image before the look (RGB48), null with size 0 x 0 when there is none.
    virtual const std::uint16_t* getSeriesResult(int& width, int& height) const
    {
        width = 0;
        height = 0;
        return nullptr;
    }
    // An image file chosen by the user; empty when nothing was chosen.
    virtual QString getOpenImageFileName() { return QString(); }
    // Loads the file as a 16-bit grey mask of the given size into the buffer; an engine result code
    // (MP_NOPATH without a window).
    virtual int loadImageToGrey16Buffer(const QString& /*path*/, int /*width*/, int /*height*/,
                                        std::uint16_t* /*buffer*/)
    {
        return -8;
    }
    // Loads the file into the RGB48 buffer, scaled to exactly width x height, and reports the file's
    // own size; an engine result code (MP_NOPATH without a window).
    virtual int loadImageToRGB48Buffer(const QString& /*path*/, int /*width*/, int /*height*/,
                                       std::uint16_t* /*buffer*/, int* /*pictureWidth*/,
                                       int* /*pictureHeight*/, bool /*showProgress*/)
    {
        return -8;
    }
    // Offers the mask to the user as an image file.
    virtual void saveMaskImage(int /*width*/, int /*height*/, const std::uint16_t* /*mask*/) {}
    // The window's stored open state of a section ("SelectivePainter/Radar"); open when none is stored.
    virtual bool loadCollapsibleState(const QString& /*key*/) const { return true; }
    virtual void saveCollapsibleState(const QString& /*key*/, bool /*open*/) {}

    // The user textures (slots 800..863) and their database files. The int answers are the window's
    // result codes, 0 done; without a window nothing exists and every operation fails (-1).
    virtual bool userTextureExists(int /*slot*/) const { return false; }
    virtual int createTextureFromImage(const QString& /*path*/, int /*slot*/) { return -1; }
    virtual int deleteUserTexture(int /*slot*/) { return -1; }
    virtual int deleteAllUserTextures() { return -1; }
    virtual void reloadUserTextures() {}
    virtual void generateMissingTextures() {}
    // An empty path lets the window ask for the file.
    virtual int saveTextureImage(const QString& /*path*/, int /*slot*/) { return -1; }
    virtual QString getOpenTextureDatabaseFileName() { return QString(); }
    virtual int loadTextureDatabase(const QString& /*path*/) { return -1; }
    virtual QString getSaveTextureDatabaseFileName() { return QString(); }
    virtual int saveTextureDatabase(const QString& /*path*/) { return -1; }
};

// The installed host (the neutral one when none is installed). Not owned.
ISelectivePainterHost& SelectivePainterHost();
void SetSelectivePainterHost(ISelectivePainterHost* host);
