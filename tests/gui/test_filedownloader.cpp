/*
 * Runs FileDownloader against the local machine only: once with a small HTTP server that answers
 * its request and once with a port on which nothing listens. Both tests wait in one helper, whose
 * event loop drives the download and also the server, as they share a thread. In both cases the
 * downloader has to signal exactly once.
 */
#include "gui/filedownloader.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace
{
// Waits for the downloader's signal (or a time-out) and counts the emissions.
int WaitForDownload(FileDownloader& downloader)
{
    int emitted = 0;
    QEventLoop loop;
    QObject::connect(&downloader, &FileDownloader::downloaded, &loop,
                     [&]
                     {
                         ++emitted;
                         QTimer::singleShot(200, &loop,
                                            &QEventLoop::quit); // a second emission would arrive meanwhile
                     });
    // Gives up after ten seconds; the helper then returns 0, which fails the tests instead of
    // hanging them.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return emitted;
}
} // namespace

TEST(FileDownloader, DeliversBytesFromLocalServer)
{
    // Keeps a proxy configured on the machine from taking over the request to the local address.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // The control bytes show that the data arrives as raw bytes and isn't treated as text.
    const QByteArray body("Willkommen\n\x01\x02 binary");
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection,
                     [&]
                     {
                         QTcpSocket* socket = server.nextPendingConnection();
                         QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                          [socket, body]
                                          {
                                              // A request for another path gets no reply, so a
                                              // wrong URL ends in the time-out.
                                              if (!socket->readAll().contains("GET /welcome.txt")) return;
                                              socket->write(
                                                  "HTTP/1.1 200 OK\r\nContent-Type: "
                                                  "text/plain\r\nConnection: close\r\nContent-Length: " +
                                                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
                                              // Closes only after the pending bytes have been
                                              // written, so the reply isn't cut off.
                                              socket->disconnectFromHost();
                                          });
                     });

    FileDownloader downloader(QUrl(QString("http://127.0.0.1:%1/welcome.txt").arg(server.serverPort())),
                              nullptr);
    EXPECT_EQ(WaitForDownload(downloader), 1);
    EXPECT_EQ(downloader.downloadedData(), body);
}

TEST(FileDownloader, ClosedPortSignalsOnceWithNoData)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    quint16 port = 0;
    {
        // The system picks a free port for the probe. The probe closes at the end of the block,
        // which leaves a port number that refuses connections.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    FileDownloader downloader(QUrl(QString("http://127.0.0.1:%1/version.txt").arg(port)), nullptr);
    EXPECT_EQ(WaitForDownload(downloader), 1);
    EXPECT_TRUE(downloader.downloadedData().isEmpty());
}
