#pragma once

#include "services/programsettings.h"

// Sets the program's preview flag for the lifetime of the object and restores it after.
class PreviewModeScope
{
public:
    explicit PreviewModeScope(bool preview) : m_old(ProgramSettings::instance()->m_bPreviewMode)
    {
        ProgramSettings::instance()->m_bPreviewMode = preview;
    }
    ~PreviewModeScope() { ProgramSettings::instance()->m_bPreviewMode = m_old; }
    PreviewModeScope(const PreviewModeScope&) = delete;
    PreviewModeScope& operator=(const PreviewModeScope&) = delete;

private:
    bool m_old;
};
