#include "resources/resources.h"

#include <QtCore/qglobal.h>

void VelorinInitIconResources()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(cursors);
    Q_INIT_RESOURCE(styles);
    Q_INIT_RESOURCE(images);
}

void VelorinInitOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}
