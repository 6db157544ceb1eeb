/*
 * Starts a GET request on construction and stores the outcome before emitting downloaded(), so
 * slots can already read failed() and downloadedData().
 */
#include "gui/filedownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QUrl& url, QObject* parent)
    : QObject(parent), m_pManager(new QNetworkAccessManager(this))
{
    connect(m_pManager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    m_pManager->get(QNetworkRequest(url));
}

FileDownloader::~FileDownloader() = default;

QByteArray FileDownloader::downloadedData() const
{
    return m_DownloadedData;
}

void FileDownloader::fileDownloaded(QNetworkReply* reply)
{
    m_bFailed = reply->error() != QNetworkReply::NoError;
    m_DownloadedData = reply->readAll();
    // Qt leaves the reply to the receiver, and it must not be deleted directly inside this slot.
    reply->deleteLater();
    emit downloaded();
}
