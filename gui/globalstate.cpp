#include "gui/globalstate.h"

#include <QCoreApplication>
#include <QEvent>

namespace
{
CGlobalState* s_globalState = nullptr;

bool IsCaptured(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
} // namespace

CGlobalState::CGlobalState(IGlobalStateReceiver* receiver) : QObject(nullptr), m_pReceiver(receiver) {}

CGlobalState::~CGlobalState() = default;

void CGlobalState::Start(IGlobalStateReceiver* receiver)
{
    Release();
    s_globalState = new CGlobalState(receiver);
    if (receiver) receiver->OnGlobalStateStart();
    QCoreApplication::instance()->installEventFilter(s_globalState);
}

void CGlobalState::Release()
{
    delete s_globalState; // a deleted object leaves the application's event filters by itself
    s_globalState = nullptr;
}

CGlobalState* CGlobalState::Instance()
{
    return s_globalState;
}

IGlobalStateReceiver* CGlobalState::Receiver()
{
    return s_globalState ? s_globalState->m_pReceiver : nullptr;
}

bool CGlobalState::eventFilter(QObject* target, QEvent* event)
{
    // A window system event reaches the widget's window first and the widget next; only the
    // widget's delivery says where the user clicked or typed.
    if (!m_pReceiver || !IsCaptured(event->type()) || !target->isWidgetType()) return false;
    if (!m_pReceiver->eventFilter(target, event)) return true;
    m_pReceiver->OnGlobalStateEnd();
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
}
