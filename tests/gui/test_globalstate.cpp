/*
 * Checks how CGlobalState captures events for the whole application. After Start, the captured
 * events go to the receiver instead of the widget until the receiver's eventFilter returns true,
 * which ends the capture. The fixture's button counts the clicks that get through, and the
 * receiver logs the calls and the event types it sees. The capture is shared state that outlasts a
 * test body, so the fixture releases it after each test.
 */
#include "gui/globalstate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimerEvent>
#include <QWindow>

#include <vector>

namespace
{
// Records what the capture passes to it. True from its eventFilter means that the receiver is
// done, and the event that ended the capture then goes on to the widget; in an ordinary Qt filter
// true would swallow it.
class Receiver : public IGlobalStateReceiver
{
public:
    void OnGlobalStateStart() override { log.push_back("start"); }
    void OnGlobalStateEnd() override { log.push_back("end"); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        events.push_back(event->type());
        return event->type() == endOn;
    }

    // None is not the type of any event sent here, so by default the capture goes on until it is
    // replaced or released.
    QEvent::Type endOn = QEvent::None;
    std::vector<std::string> log;
    std::vector<QEvent::Type> events;
};

// Counts the releases that reach an object and lets them pass: false is the usual Qt answer for
// not swallowing an event.
class ReleaseCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        releases += event->type() == QEvent::MouseButtonRelease;
        return false;
    }
    int releases = 0;
};

// Sends press and release straight to the widget and returns after both are handled, so the tests
// can check the result at once without an event loop.
void Click(QWidget* widget)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

class GlobalState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        button.resize(80, 30);
        button.show();
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
    }
    void TearDown() override { CGlobalState::Release(); }

    QPushButton button;
    int clicks = 0;
};
} // namespace

TEST_F(GlobalState, SwallowsCapturedEventsUntilReceiverIsDone)
{
    Receiver receiver;
    CGlobalState::Start(&receiver);
    Click(&button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(receiver.events,
              (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));

    // Moves and timers pass by unseen.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    QTimerEvent timer(1);
    QApplication::sendEvent(&button, &timer);
    EXPECT_EQ(receiver.events.size(), 2u);

    // Ending on the release lets that release reach the button; afterwards clicks work again.
    receiver.endOn = QEvent::MouseButtonRelease;
    ReleaseCounter counter;
    // A filter on the button itself runs after the application's filters, so it counts only what
    // the capture has let through.
    button.installEventFilter(&counter);
    Click(&button);
    // The press before it was swallowed, so the button was never down and this release makes no
    // click. That is why the count below is 1 and not 2.
    EXPECT_EQ(counter.releases, 1);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"start", "end"}));
    Click(&button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(receiver.events.size(), 4u); // nothing captured after the end
    EXPECT_NE(CGlobalState::Instance(), nullptr);
}

TEST_F(GlobalState, SecondStartAbandonsFirstCaptureSilently)
{
    Receiver first, second;
    CGlobalState::Start(&first);
    CGlobalState::Start(&second);
    Click(&button);
    // There is no "end" entry: a replaced receiver isn't told, so it must not rely on
    // OnGlobalStateEnd for its clean-up.
    EXPECT_EQ(first.log, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(second.events.size(), 2u); // one installed filter: each event seen once
    CGlobalState::Release();
    // A second Release without a capture must do no harm; the fixture's TearDown relies on that
    // too, as it releases once more.
    CGlobalState::Release();
    EXPECT_EQ(CGlobalState::Instance(), nullptr);
}

TEST_F(GlobalState, WindowDeliveriesPassToTheWidget)
{
    // A click of the window system reaches the button's window before the button: the receiver sees
    // only the button's delivery, once.
    Receiver receiver;
    receiver.endOn = QEvent::MouseButtonPress;
    CGlobalState::Start(&receiver);
    // The widget has a window handle only because the fixture has already shown it.
    QWindow* window = button.windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF pos(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, pos, button.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, button.mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QApplication::sendEvent(window, &release);
    EXPECT_EQ(receiver.events, (std::vector<QEvent::Type>{QEvent::MouseButtonPress}));
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"start", "end"}));
    // The press ends the capture and still reaches the button, and the release comes after the
    // end. The button gets both and reports one click.
    EXPECT_EQ(clicks, 1);
}
