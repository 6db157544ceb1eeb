// Runs with an HDRApplication as the process's application object.
#include "app/hdrapplication.h"
#include "engine/mp_settings.h"
#include "gui/modalseam.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <new>
#include <stdexcept>

namespace
{
class RecordingWidget : public QWidget
{
public:
    QList<int> keys;
    int mousePresses = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
    void mousePressEvent(QMouseEvent*) override { ++mousePresses; }
};

HDRApplication* App()
{
    return static_cast<HDRApplication*>(QCoreApplication::instance());
}

void SendKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

void SendClick(QWidget* w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

class BusyInputLock : public ::testing::Test
{
protected:
    void TearDown() override
    {
        MP_UI_SetCreatingPreviews(0);
        MP_UI_SetSliderPressed(0);
        MP_UI_SetSliderReleased(0);
    }
};
} // namespace

TEST_F(BusyInputLock, HoldsBackUserInputButKeysAndEscape)
{
    RecordingWidget widget;
    MP_UI_SetCreatingPreviews(1);
    SendClick(&widget);
    SendKey(&widget, Qt::Key_A);
    SendKey(&widget, Qt::Key_Escape);
    EXPECT_EQ(widget.mousePresses, 0);
    EXPECT_EQ(widget.keys, QList<int>{Qt::Key_A});
    EXPECT_EQ(MP_UI_GetSliderReleased(), 1);
}

TEST_F(BusyInputLock, WithoutLockEverythingPasses)
{
    RecordingWidget widget;
    SendClick(&widget);
    SendKey(&widget, Qt::Key_Escape);
    EXPECT_EQ(widget.mousePresses, 1);
    EXPECT_EQ(widget.keys, QList<int>{Qt::Key_Escape});
    EXPECT_EQ(MP_UI_GetSliderReleased(), 0);
}

TEST_F(BusyInputLock, TimersAndQueuedCallsStillRun)
{
    MP_UI_SetSliderPressed(1);
    bool timerFired = false;
    bool queuedRan = false;
    QTimer::singleShot(10, [&] { timerFired = true; });
    QMetaObject::invokeMethod(
        App(), [&] { queuedRan = true; }, Qt::QueuedConnection);
    QElapsedTimer waited;
    waited.start();
    while ((!timerFired || !queuedRan) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(timerFired);
    EXPECT_TRUE(queuedRan);
}

TEST(SingleInstance, OnlyInstanceSendsNothing)
{
    EXPECT_FALSE(App()->isRunning());
    EXPECT_FALSE(App()->sendMessage("x"));
}

TEST(Application, FileOpenEventStoresPath)
{
    QFileOpenEvent open(QStringLiteral("/tmp/picture.tif"));
    QCoreApplication::sendEvent(App(), &open);
    EXPECT_EQ(App()->fileOpenPath(), "/tmp/picture.tif");
}

namespace
{
class ThrowingObject : public QObject
{
public:
    bool outOfMemory = false;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
        {
            if (outOfMemory) throw std::bad_alloc();
            throw std::runtime_error("broken");
        }
        return QObject::event(e);
    }
};

struct CrashRun
{
    QString shownText;
    QString writtenPath;
    int loopResult = -1;
};

CrashRun RunThrowingEvent(bool outOfMemory, bool writerSaves)
{
    CrashRun run;
    HDRApplication::setRecoveryWriter(
        [&](const QString& path)
        {
            run.writtenPath = path;
            return writerSaves;
        });
    GUI::ScopedModalHook answer(
        [&](QDialog& box)
        {
            run.shownText = static_cast<QMessageBox&>(box).text();
            return GUI::ClickMessageBoxButton(box, QMessageBox::AcceptRole);
        });
    ThrowingObject object;
    object.setObjectName("thrower");
    object.outOfMemory = outOfMemory;
    QTimer::singleShot(0, &object,
                       [&]
                       {
                           QEvent e(QEvent::User);
                           QCoreApplication::sendEvent(&object, &e);
                       });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    run.loopResult = QCoreApplication::exec();
    HDRApplication::setRecoveryWriter({});
    return run;
}
} // namespace

TEST(CrashHandler, SavesRecoveryProjectTellsTheUserAndEndsTheLoop)
{
    const CrashRun run = RunThrowingEvent(false, true);
    EXPECT_EQ(run.loopResult, 0);
    EXPECT_TRUE(run.writtenPath.endsWith("/Velorin Dorvanes 1 Pro/Recover.velorinProject"))
        << run.writtenPath.toStdString();
    EXPECT_TRUE(run.shownText.contains("Ein schwerwiegender Fehler ist aufgetreten"));
    EXPECT_TRUE(run.shownText.contains("Eine Projektdatei wurde gespeichert"));
}

TEST(CrashHandler, OutOfMemoryNamesTheEventAndReceiver)
{
    const CrashRun run = RunThrowingEvent(true, false);
    EXPECT_EQ(run.loopResult, 0);
    EXPECT_TRUE(run.shownText.contains("Ein schwerwiegender Speicherfehler ist aufgetreten"));
    EXPECT_FALSE(run.shownText.contains("Eine Projektdatei wurde gespeichert"));
    EXPECT_TRUE(run.shownText.contains("sending event")) << run.shownText.toStdString();
    EXPECT_TRUE(run.shownText.contains("to object thrower"));
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    QTemporaryDir tmp;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    HDRApplication application(argc, argv, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return RUN_ALL_TESTS();
}
