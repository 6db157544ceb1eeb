#pragma once

#include <QObject>

class QEvent;

// Receives the application's mouse button, key and drop events while a capture runs.
class IGlobalStateReceiver
{
public:
    virtual ~IGlobalStateReceiver() = default;
    virtual void OnGlobalStateStart() {}
    virtual void OnGlobalStateEnd() {}
    // One captured event; true ends the capture and lets this event reach its target. A receiver that
    // is also a QObject implements this one function for both roles.
    virtual bool eventFilter(QObject* target, QEvent* event) = 0;
};

// Captures the user's next mouse, key or drop events anywhere in the application for one receiver
// (the position picker of the effect pages). At most one exists; GUI thread only.
class CGlobalState : public QObject
{
    Q_OBJECT
public:
    ~CGlobalState() override;

    // Abandons a running capture silently (its receiver is not told) and starts a new one.
    static void Start(IGlobalStateReceiver* receiver);
    // Deletes the capture object, if any; called at shutdown.
    static void Release();
    static CGlobalState* Instance();
    // The receiver of the capture object, running or ended; null without one.
    static IGlobalStateReceiver* Receiver();

    bool eventFilter(QObject* target, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver);

    IGlobalStateReceiver* m_pReceiver;
};
