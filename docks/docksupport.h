#pragma once

#include <QIcon>
#include <QString>

// Small helpers the docks share.

// A tooltip as rich text around a translated key.
inline QString DockTooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// An icon of the program's theme by name; empty when the theme has none.
inline QIcon DockThemeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

// Construction log: one console line per step with the whole milliseconds since the last restart.
class StepLog
{
public:
    StepLog();
    void restart();
    // Writes " <ms> ms - <text>" and restarts.
    void step(const QString& text);

private:
    double m_start = 0.0;
};
