/*
 * Builds a fixed-width frame holding only a centred close button, whose click is passed on to the
 * owning dialog.
 */
#include "tools/selectivepainter/pagecontrols.h"

#include <QPushButton>
#include <QVBoxLayout>

CSePa_PageControls::CSePa_PageControls(ISelectivePainterDialog* owner, QWidget* parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(owner, parent)
{
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(280, 34);
    m_pClose->setToolTip(SePaToolTip("CSePa_PageControls", "tooltip Selective Painter Window Close"));
    layout->addWidget(m_pClose, 0, Qt::AlignCenter);
    connect(m_pClose, &QPushButton::clicked, this,
            [this]
            {
                // The owner is read at click time, not when connecting, and may be null; a click
                // then has no effect.
                if (m_pOwner) m_pOwner->OnClose();
            });
}

CSePa_PageControls::~CSePa_PageControls() = default;
