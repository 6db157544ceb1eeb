#pragma once

#include <memory>

class HDRMainWindow;

// Installs the main window behind the interfaces through which the layers below it reach a window
// (series, look run, widget library, progress window, options, add-on table), and removes it again when the
// window goes. Answers the window cannot give yet (its docks are not built) stay the neutral ones.
class MainWindowSeams
{
public:
    explicit MainWindowSeams(HDRMainWindow& window);
    ~MainWindowSeams();
    MainWindowSeams(const MainWindowSeams&) = delete;
    MainWindowSeams& operator=(const MainWindowSeams&) = delete;

    // The options window as the widgets' options reader; once it exists.
    void installOptionsReader();
    // The window as the image preview's host; once the preview exists.
    void installImagePreviewHost();
    // The window as the compare dock's source of pictures; once the dock exists.
    void installCompareDockHost();
    // The window's painting tools as the look run's painters; once the stencil painter exists.
    void installLookPainters();
    // The window as the selective painter's host; before the painter is built.
    void installSelectivePainterHost();

    // The window behind the crop tools and the series transforms' geometry tools; before the crop
    // window is built, so the window finds its host.
    void installCropTools(HDRMainWindow& window);
    void removeCropTools();

private:
    struct Adapters;
    std::unique_ptr<Adapters> m_pAdapters;
    struct CropAdapters;
    std::unique_ptr<CropAdapters> m_pCropAdapters;
};
