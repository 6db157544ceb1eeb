#pragma once
// A batch window host with one preset tile, "Look", whose look the test sets up.
#include "looks/postprocessing.h"
#include "tools/batch/batchwindow.h"

#include <QList>
#include <QString>

#include <memory>

namespace TestSupport
{
class OneLookBatchHost : public IBatchWindowHost
{
public:
    CPostProcessing* presetLook(int) const override { return look.get(); }
    bool batchAutoAddExtension() const override { return addExtension; }
    QList<SBatchPresetTile> presetTiles() const override
    {
        return {{QStringLiteral("Look"), 0, false, true}};
    }
    std::unique_ptr<CPostProcessing> look = std::make_unique<CPostProcessing>();
    bool addExtension = true;
};
} // namespace TestSupport
