#include "app/hdrapplication.h"

#include "engine/core/settings.h"
#include "gui/modalseam.h"
#include "platform/osversion.h"
#include "platform/process.h"
#include "platform/terminationsignals.h"
#include "platform/userfolder.h"
#include "services/argumenttext.h"
#include "services/progress.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <typeinfo>

namespace
{
// Segment layout. Byte 0 is the state marker ('0' idle, '1' messages pending); then the
// number of pending messages and the bytes they use, the messages as length-prefixed UTF-8
// records; near the end the start time of the owning instance, the number of messages ever
// written and ever taken, by which a sender sees its message taken; last the process id of the
// owning instance, so that a segment left behind by a crashed instance can be recognised and taken
// over (the start time tells the owner from a later process that was given its id).
constexpr int kCountOffset = 1;
constexpr int kUsedOffset = 3;
constexpr int kRecordsOffset = 8;
constexpr int kStartedOffset = HDRApplication::SegmentSize - 24;
constexpr int kWrittenOffset = HDRApplication::SegmentSize - 16;
constexpr int kTakenOffset = HDRApplication::SegmentSize - 12;
constexpr int kPidOffset = HDRApplication::SegmentSize - 8;
constexpr int kRecordsCapacity = kStartedOffset - kRecordsOffset;
// A record whose sender gave up on it; the reader skips it.
constexpr quint16 kWithdrawn = 0x8000;
// How long a second start waits for room in the segment, and then for its message to be taken.
constexpr int kSendTimeoutMs = 10000;

quint16 ReadU16(const char* p)
{
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}
void WriteU16(char* p, quint16 v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}
quint32 ReadU32(const char* p)
{
    quint32 v = 0;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
void WriteU32(char* p, quint32 v)
{
    std::memcpy(p, &v, sizeof(v));
}
qint64 ReadI64(const char* segment, int offset)
{
    qint64 value = 0;
    std::memcpy(&value, segment + offset, sizeof(value));
    return value;
}
void WriteI64(char* segment, int offset, qint64 value)
{
    std::memcpy(segment + offset, &value, sizeof(value));
}
void ResetMessages(char* segment)
{
    segment[0] = '0';
    WriteU16(segment + kCountOffset, 0);
    WriteU16(segment + kUsedOffset, 0);
}

// The instance that made this process's segment, until it gives the segment up. An end of the
// process that skips main's teardown (std::exit from a layer that cannot know the application, a
// modal box's end there on SIGTERM, Qt's own exit when the display goes) would otherwise leave the
// segment and its semaphore for good; a forked child's exit leaves its parent's alone.
HDRApplication* g_owner = nullptr;
qint64 g_ownerProcess = 0;

void ReleaseAtExit()
{
    if (g_owner && g_ownerProcess == Platform::CurrentProcessId()) g_owner->releaseInstance();
}

// The key file of the segment's semaphore: Qt names both files after the same key, with prefixes of
// their own.
QByteArray SemaphoreKeyFile(const QString& segmentKeyFile)
{
    const QString segmentPrefix = QStringLiteral("/qipc_sharedmemory_");
    const qsizetype at = segmentKeyFile.lastIndexOf(segmentPrefix);
    if (at < 0) return QByteArray();
    QString name = segmentKeyFile;
    name.replace(at, segmentPrefix.size(), QStringLiteral("/qipc_systemsem_"));
    return QFile::encodeName(name);
}

void ReleaseAtEveryExit(HDRApplication* owner)
{
    g_owner = owner;
    g_ownerProcess = Platform::CurrentProcessId();
    static const bool registered = std::atexit(ReleaseAtExit) == 0 && std::at_quick_exit(ReleaseAtExit) == 0;
    if (!registered) qDebug() << "The single-instance segment is not released at exit.";
}

HDRApplication::RecoveryWriter& RecoveryWriterSlot()
{
    static HDRApplication::RecoveryWriter writer;
    return writer;
}
} // namespace

HDRApplication::HDRApplication(int& argc, char** argv, const QString& key) : QApplication(argc, argv)
{
    installEventFilter(this);
    m_SharedMemory.emplace();
    m_SharedMemory->setKey(key);
    claimInstance();
    m_sSystemText = tr("Betriebssystem") + QStringLiteral(": ") + Platform::OsName();
}

void HDRApplication::claimInstance()
{
    bool attached = m_SharedMemory->attach(QSharedMemory::ReadWrite);
    if (attached && takeOverStaleSegment()) attached = false;

    bool created = false;
    if (!attached)
    {
        created = m_SharedMemory->create(SegmentSize, QSharedMemory::ReadWrite);
        // A segment under the same system key can exist without our key file (a killed instance's
        // segment whose key the new key file happens to share): take it over when its owner is gone.
        if (!created && m_SharedMemory->error() == QSharedMemory::AlreadyExists &&
            m_SharedMemory->attach(QSharedMemory::ReadWrite))
        {
            if (takeOverStaleSegment())
                created = m_SharedMemory->create(SegmentSize, QSharedMemory::ReadWrite);
            else
                attached = true;
        }
    }

    if (attached)
    {
        m_bIsRunning = true;
        return;
    }
    m_bIsRunning = false;
    if (!created)
    {
        qDebug() << "Unable to create single instance.";
        return;
    }
    m_SharedMemory->lock();
    char* segment = static_cast<char*>(m_SharedMemory->data());
    std::memset(segment, 0, static_cast<size_t>(m_SharedMemory->size()));
    ResetMessages(segment);
    const qint64 pid = Platform::CurrentProcessId();
    WriteI64(segment, kStartedOffset, Platform::ProcessStartTime(pid));
    WriteI64(segment, kPidOffset, pid);
    m_SharedMemory->unlock();
    ReleaseAtEveryExit(this);
    // A crash or the end at the latest removes them without the teardown.
    const QByteArray segmentFile = QFile::encodeName(m_SharedMemory->nativeKey());
    if (!Platform::SetInstanceObjects(segmentFile.constData(),
                                      SemaphoreKeyFile(m_SharedMemory->nativeKey()).constData()))
        qDebug() << "The single-instance segment is not released at a crash.";

    m_pPollTimer = new QTimer(this);
    connect(m_pPollTimer, &QTimer::timeout, this, &HDRApplication::checkForMessage);
    // Senders learn at once that their message arrived, also during a calculation.
    KeepTimersDuringProgressReports(m_pPollTimer);
    m_pPollTimer->start(100);
}

bool HDRApplication::takeOverFromGoneOwner()
{
    if (!m_bIsRunning || !m_SharedMemory) return false;
    if (!m_SharedMemory->isAttached() && !m_SharedMemory->attach(QSharedMemory::ReadWrite)) return false;
    if (!takeOverStaleSegment()) return false;
    claimInstance();
    return !m_bIsRunning && m_SharedMemory->isAttached();
}

qint64 HDRApplication::ownerProcess()
{
    if (!m_bIsRunning || !m_SharedMemory || !m_SharedMemory->isAttached()) return 0;
    m_SharedMemory->lock();
    const qint64 owner = ReadI64(static_cast<const char*>(m_SharedMemory->constData()), kPidOffset);
    m_SharedMemory->unlock();
    return owner;
}

QString HDRApplication::ownerDoesNotAnswerText(qint64 owner, const QStringList& names)
{
    QString text = tr("Das Programm läuft bereits (Prozess %1), antwortet aber nicht.").arg(owner);
    if (!names.isEmpty())
        text += QStringLiteral("\n\n") + tr("Nicht geöffnet: %1").arg(names.join(QStringLiteral(", ")));
    text += QStringLiteral("\n\n") +
            tr("Beenden Sie das laufende Programm oder warten Sie, bis es wieder antwortet, und versuchen "
               "Sie es dann erneut.");
    return text;
}

HDRApplication::~HDRApplication()
{
    if (g_owner == this) g_owner = nullptr;
    m_sSystemText.clear();
    m_SharedMemory.reset();
    m_sFileOpenPath.clear();
}

void HDRApplication::releaseInstance()
{
    if (g_owner == this) g_owner = nullptr;
    // An exit may come from another thread, which cannot stop the timer; the loop runs no more.
    if (m_pPollTimer && QThread::currentThread() == thread()) m_pPollTimer->stop();
    if (m_bIsRunning || !m_SharedMemory || !m_SharedMemory->isAttached()) return;
    // A start that attaches before the segment is gone finds no owner and takes it over.
    m_SharedMemory->lock();
    WriteI64(static_cast<char*>(m_SharedMemory->data()), kPidOffset, 0);
    m_SharedMemory->unlock();
    Platform::SetInstanceObjects(nullptr, nullptr);
    // Gone with the object, not with the detach: the semaphore stays until its maker destroys it.
    m_SharedMemory.reset();
}

bool HDRApplication::takeOverStaleSegment()
{
    // A segment whose owner is gone was left behind by a crash: without this check every
    // later start would hand its arguments to nobody and quit. A killed owner that its parent has
    // not collected yet is gone too, and so is one whose id now names a later process.
    if (m_SharedMemory->size() < SegmentSize) return false;
    m_SharedMemory->lock();
    const char* segment = static_cast<const char*>(m_SharedMemory->constData());
    const qint64 owner = ReadI64(segment, kPidOffset);
    const qint64 started = ReadI64(segment, kStartedOffset);
    m_SharedMemory->unlock();
    if (Platform::ProcessExists(owner) && (started <= 0 || Platform::ProcessStartTime(owner) == started))
        return false;
    const QByteArray keyFile = QFile::encodeName(m_SharedMemory->nativeKey());
    m_SharedMemory->detach();
    // Another start attached to it meanwhile keeps it alive past the detach; removed by its key, it
    // no longer stands in the way of a new one, and that start finds the new owner at its next try.
    Platform::RemoveSharedMemory(keyFile.constData());
    return true;
}

bool HDRApplication::sendMessage(const QString& text)
{
    if (!m_bIsRunning) return false;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > kRecordsCapacity - 2) bytes.truncate(kRecordsCapacity - 2);
    const int recordSize = 2 + static_cast<int>(bytes.size());

    // Messages queue up in the segment; a writer waits while the queue is full rather than
    // overwriting a message the first instance has not taken yet.
    QElapsedTimer waited;
    waited.start();
    int recordOffset = -1;
    quint32 ticket = 0;
    while (recordOffset < 0)
    {
        m_SharedMemory->lock();
        char* segment = static_cast<char*>(m_SharedMemory->data());
        if (segment[0] != '1') ResetMessages(segment);
        const int used = ReadU16(segment + kUsedOffset);
        if (used + recordSize <= kRecordsCapacity)
        {
            recordOffset = kRecordsOffset + used;
            char* record = segment + recordOffset;
            WriteU16(record, static_cast<quint16>(bytes.size()));
            std::memcpy(record + 2, bytes.constData(), static_cast<size_t>(bytes.size()));
            WriteU16(segment + kUsedOffset, static_cast<quint16>(used + recordSize));
            WriteU16(segment + kCountOffset, static_cast<quint16>(ReadU16(segment + kCountOffset) + 1));
            ticket = ReadU32(segment + kWrittenOffset) + 1;
            WriteU32(segment + kWrittenOffset, ticket);
            segment[0] = '1';
        }
        m_SharedMemory->unlock();
        if (recordOffset >= 0) break;
        if (waited.elapsed() > kSendTimeoutMs || Platform::CaughtTerminationSignal() != 0) return false;
        QThread::msleep(20);
    }
    std::cout << "Handed over, waiting for the running copy to take it" << std::endl;

    // Handed over only once the running instance took it: a message left in the segment of an
    // instance that hangs or ended would otherwise count as delivered.
    waited.restart();
    for (;;)
    {
        m_SharedMemory->lock();
        char* segment = static_cast<char*>(m_SharedMemory->data());
        // The counters wrap; the difference tells whether the ticket was reached.
        const bool taken = static_cast<qint32>(ReadU32(segment + kTakenOffset) - ticket) >= 0;
        // A start ended meanwhile (a logout, Ctrl+C) takes its photos back with it.
        const bool givingUp =
            !taken && (waited.elapsed() > kSendTimeoutMs || Platform::CaughtTerminationSignal() != 0);
        // Not taken means still in place: the reader takes all records at once.
        if (givingUp) WriteU16(segment + recordOffset, ReadU16(segment + recordOffset) | kWithdrawn);
        m_SharedMemory->unlock();
        if (taken) return true;
        if (givingUp) return false;
        QThread::msleep(20);
    }
}

void HDRApplication::checkForMessage()
{
    if (!m_SharedMemory || !m_SharedMemory->isAttached()) return;
    // Messages are taken from the segment at every poll, also while a modal window waits for the
    // user, so their senders learn at once that they arrived; they are handled later, in order.
    takeMessages();
    // Handled from a call of their own: Qt does not fire a timer again while its own slot runs, so
    // handling them in this slot would stop the poll in the event loops the handling runs (its
    // progress window, its boxes).
    if (!m_lPendingMessages.isEmpty())
        QMetaObject::invokeMethod(this, &HDRApplication::handlePendingMessages, Qt::QueuedConnection);
}

void HDRApplication::handlePendingMessages()
{
    // One message after the other: handling one runs event loops of its own, in which the next
    // waits. While a modal window is open or a calculation reports its progress, they all wait
    // for the next poll after it.
    if (m_bHandlingMessages || InsideProgressReport()) return;
    m_bHandlingMessages = true;
    while (!m_lPendingMessages.isEmpty() && !activeModalWidget())
        emit messageAvailable(m_lPendingMessages.takeFirst());
    m_bHandlingMessages = false;
}

void HDRApplication::takeMessages()
{
    // Reading and clearing happen under one lock, so a message written meanwhile waits for
    // the next poll instead of being lost.
    m_SharedMemory->lock();
    char* segment = static_cast<char*>(m_SharedMemory->data());
    if (segment[0] == '1')
    {
        const int count = ReadU16(segment + kCountOffset);
        const int used = qMin<int>(ReadU16(segment + kUsedOffset), kRecordsCapacity);
        int pos = 0;
        for (int i = 0; i < count && pos + 2 <= used; ++i)
        {
            const quint16 header = ReadU16(segment + kRecordsOffset + pos);
            const int length = header & ~kWithdrawn;
            if (pos + 2 + length > used) break;
            if (!(header & kWithdrawn))
                m_lPendingMessages << QString::fromUtf8(segment + kRecordsOffset + pos + 2, length);
            pos += 2 + length;
        }
        WriteU32(segment + kTakenOffset, ReadU32(segment + kTakenOffset) + static_cast<quint32>(count));
        ResetMessages(segment);
    }
    m_SharedMemory->unlock();
}

QString HDRApplication::joinArgumentText(const QStringList& arguments)
{
    return JoinArgumentText(arguments);
}

QStringList HDRApplication::splitArgumentText(const QString& text)
{
    return SplitArgumentText(text);
}

void HDRApplication::setRecoveryWriter(RecoveryWriter writer)
{
    RecoveryWriterSlot() = std::move(writer);
}

QString HDRApplication::recoveryProjectPath()
{
    return Platform::UserFolder() + QStringLiteral("/Recover") + QStringLiteral(".velorinProject");
}

bool HDRApplication::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen)
    {
        m_sFileOpenPath = static_cast<QFileOpenEvent*>(e)->file();
        return true;
    }
    return QApplication::event(e);
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* e)
{
    const bool base = QApplication::eventFilter(watched, e);
    if (!(MP_UI_GetSliderPressed() == 1 || MP_UI_GetCreatingPreviews() > 0)) return base;

    switch (e->type())
    {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        {
            MP_UI_SetSliderReleased(1);
            return true;
        }
        return base;
    case QEvent::Leave:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::HoverLeave:
    // Internal events are no user input: holding them back would stall timers and hang a
    // worker that waits for a queued call to this thread.
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::DeferredDelete:
    case QEvent::SockAct:
        return base;
    default:
        return true;
    }
}

bool HDRApplication::notify(QObject* receiver, QEvent* e)
{
    try
    {
        return QApplication::notify(receiver, e);
    }
    catch (const std::bad_alloc& error)
    {
        const QString detail =
            QString::asprintf("Error %s sending event %s to object %s (%s)", error.what(), typeid(*e).name(),
                              receiver->objectName().toLocal8Bit().constData(), typeid(*receiver).name());
        handleException(detail, true);
    }
    catch (...)
    {
        handleException(QString(), false);
    }
    return false;
}

void HDRApplication::handleException(const QString& errorText, bool outOfMemory)
{
    QMessageBox box;
    bool saved = false;
    if (const RecoveryWriter& writer = RecoveryWriterSlot()) saved = writer(recoveryProjectPath());

    const QString savedSentence = tr(
        "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart "
        "automatisch geladen.");
    QString text = tr("Client Version") + QStringLiteral(": ") + QStringLiteral("V1.22.03534") +
                   QStringLiteral(" (%1-Bit)").arg(QSysInfo::WordSize) + QStringLiteral("\r\n") +
                   m_sSystemText + QStringLiteral("\r\n\r\n");
    if (outOfMemory)
    {
        text += tr("Ein schwerwiegender Speicherfehler ist aufgetreten") + QStringLiteral("\r\n\r\n");
        if (saved) text += savedSentence + QStringLiteral("\r\n\r\n");
        text += errorText;
    }
    else
    {
        text += tr("Ein schwerwiegender Fehler ist aufgetreten");
        if (saved) text += QStringLiteral("\r\n\r\n") + savedSentence + QStringLiteral("\r\n\r\n");
    }
    box.setText(text);
    GUI::ExecModal(box);
    QCoreApplication::exit(0);
}
