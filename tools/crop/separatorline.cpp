/*
 * Builds a one-pixel-high widget that stretches horizontally; its colour comes from a style sheet
 * set by a separate call, which has no effect until the line is visible.
 */
#include "tools/crop/separatorline.h"

#include "gui/styletokens.h"

#include <QWidget>

QWidget* CreateSeparatorLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setMinimumSize(0, 1);
    line->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return line;
}

void StyleSeparatorLine(QWidget* line)
{
    if (!line || !line->isVisible()) return;
    const QString sheet = GUI::ReplaceStyleTokens(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"));
    if (line->styleSheet() != sheet) line->setStyleSheet(sheet);
}
