#pragma once

// What the widget library needs of the windows above it (main window, options window). gui/ must
// not depend on them, so they implement these interfaces and register themselves; until they do,
// the widgets get the neutral answers (factory option values, no information dock, no preview).

#include <QRect>
#include <QString>

namespace GUI
{
// Options-window values read by the widgets; the defaults are the factory values.
class IOptionsReader
{
public:
    virtual ~IOptionsReader() = default;
    // The safety-query switch ("automatics/m_pAutoSafeBoxCheckBox"): on shows suppressible questions.
    virtual bool SafetyQueriesEnabled() const { return true; }
};

// Main-window services used by the dialogs and sliders.
class IMainWindowServices
{
public:
    virtual ~IMainWindowServices() = default;
    // Check state of the main window's information action.
    virtual bool IsInfoActionChecked() const { return false; }
    // Content of the information dock's text browser as HTML.
    virtual QString InfoHtml() const { return QString(); }
    virtual void HideInfoDock() {}
    // Sets the information action without signals and shows the dock when it is enabled and checked.
    virtual void SetInfoVisible(bool visible) {}
    // Geometry of the main window; an empty rectangle when there is none (sub-windows are not moved).
    virtual QRect MainWindowGeometry() const { return QRect(); }
    // Caption shown by the image preview while a radius slider changes.
    virtual void SetSliderValueText(const QString& text) {}
};

// Registration; null restores the neutral answers. The registered object must outlive its use.
void SetOptionsReader(IOptionsReader* reader);
const IOptionsReader& Options();
void SetMainWindowServices(IMainWindowServices* services);
IMainWindowServices& MainWindowServices();

// One line to the program's console stream (standard output, which start-up may redirect).
void WriteConsoleLine(const QString& line);
} // namespace GUI
