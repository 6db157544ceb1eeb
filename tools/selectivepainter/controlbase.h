#pragma once

#include "tools/selectivepainter/painterdialog.h"

#include <QString>

#include <utility>

// Tooltips of the painter's panels: the translated key, set in a heading.
QString SePaToolTip(const char* context, const char* key);

// A panel of the painter's window: the widget base plus the window it belongs to.
template <typename TBase> class CSePa_ControlBase : public TBase
{
public:
    template <typename... TArgs>
    explicit CSePa_ControlBase(ISelectivePainterDialog* owner, TArgs&&... args)
        : TBase(std::forward<TArgs>(args)...), m_pOwner(owner)
    {
    }

    ISelectivePainterDialog* GetOwner() const { return m_pOwner; }

protected:
    ISelectivePainterDialog* m_pOwner;
};
