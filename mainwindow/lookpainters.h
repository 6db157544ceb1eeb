#pragma once

#include "looks/lookhost.h"

#include <QPointer>

class CStencilPainter;

// The painting tools a look run applies, as the main window holds them: installed for its lifetime.
// The stencil painter's stamps go to the engine under its lock; the selective painter stays neutral
// until that window exists.
class MainWindowLookPainters : public ILookPainters
{
public:
    explicit MainWindowLookPainters(CStencilPainter* stencils);
    ~MainWindowLookPainters() override;
    MainWindowLookPainters(const MainWindowLookPainters&) = delete;
    MainWindowLookPainters& operator=(const MainWindowLookPainters&) = delete;

    int applyStencils(int width, int height, const std::uint16_t* source, std::uint16_t* destination) override;

private:
    QPointer<CStencilPainter> m_pStencils;
};
