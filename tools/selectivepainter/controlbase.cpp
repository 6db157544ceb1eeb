/*
 * Wraps a translated text in heading markup to make the rich-text tooltips of the panels.
 */
#include "tools/selectivepainter/controlbase.h"

#include <QCoreApplication>

QString SePaToolTip(const char* context, const char* key)
{
    return QStringLiteral("<H4><p>") + QCoreApplication::translate(context, key) +
           QStringLiteral("</p></H4><p></p>");
}
