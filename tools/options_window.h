#pragma once

#include "services/options_model.h"

#include <QDialog>
#include <QString>

class QWidget;

// The program options window. Its option values live in an OptionsModel, which the getters
// below read, so readers on worker threads never touch a widget.
class HDROptionsWindow : public QDialog
{
    Q_OBJECT

public:
    // Becomes the program-wide options window, then loads the options (writing the factory values
    // first when options.ini does not exist yet) and applies them once.
    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    OptionsModel& options() { return m_options; }
    const OptionsModel& options() const { return m_options; }

    void readOptions();
    void setTabDefaults(bool programm, bool exportTab, bool calc, bool fileFormats, bool automatics);
    void resetTabAndApply(bool programm, bool exportTab, bool calc, bool fileFormats, bool automatics);

    // Selects the language entry of the program's current locale; without one the selection stays.
    void selectCurrentLocale();

    QString getPath(int n) const { return m_options.getPath(n); }
    QString getProjectsPath() const { return getPath(0); }
    QString getSeriesPath() const { return getPath(1); }
    QString getSinglePath() const { return getPath(2); }
    QString getResultsPath() const { return getPath(3); }
    QString getPresetsPath() const { return getPath(4); }
    QString getExternalEditorPath(int n) const { return m_options.getExternalEditorPath(n); }
    QString getExternalProgramPath() const { return m_options.getExternalProgramPath(); }
    QString getExternalEditorName(int n) const { return m_options.getExternalEditorName(n); }
    QString getExportPrefix() const { return m_options.getExportPrefix(); }
    QString getExportSuffix() const { return m_options.getExportSuffix(); }
    int getUndoAmount() const { return m_options.getUndoAmount(); }
    void setExternalIndex(int index) { m_options.setExternalIndex(index); }

    void applyLuminanceWeights() const { m_options.applyLuminanceWeights(); }
    void setLuminanceWeights(float r, float g, float b) { m_options.setLuminanceWeights(r, g, b); }

    // An apply happened since the window was last shown.
    bool m_bApplied = false;

public slots:
    void applyClicked();

private:
    void buildLanguageList();

    OptionsModel m_options;
};

// The one options window of the program; null until it is built.
extern HDROptionsWindow* g_pOptionsWindow;
