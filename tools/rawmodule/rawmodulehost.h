#pragma once

// What the RAW dialog asks of the main window; the window installs itself (tools/ may not include
// mainwindow/). Until then, and in tests without one, the neutral answers hold: no series, the
// home folder of the process, and a development that does nothing.

#include "engine/raw/values.h"

#include <QDir>
#include <QString>

class CExposureSeries;
class QWidget;

class IRawModuleHost
{
public:
    virtual ~IRawModuleHost() = default;
    // The window's current exposure series, null when there is none.
    virtual CExposureSeries* currentSeries() const { return nullptr; }
    // The home folder the window recorded when it was built.
    virtual QString getHomePath() const { return QDir::homePath(); }
    // Develops every image of the series with the values.
    virtual void developRAW(SRawValueBlock /*values*/) {}
    virtual void styleAcceptButton(QWidget* /*button*/) {}
};

// The installed host (the neutral one when none is installed). Not owned.
IRawModuleHost& RawModuleHost();
void SetRawModuleHost(IRawModuleHost* host);
