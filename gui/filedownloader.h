#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one file over HTTP(S) at construction; https certificates are checked and keeps its bytes. downloaded() is emitted once the
// reply has finished, also for a failed download (then normally with no bytes): the owner decides what
// an empty or unexpected answer means.
class FileDownloader : public QObject
{
    Q_OBJECT
public:
    FileDownloader(const QUrl& url, QObject* parent);
    ~FileDownloader() override;

    QByteArray downloadedData() const;
    // True when the request failed (network or HTTP error); the data is then not the file.
    bool failed() const { return m_bFailed; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    QNetworkAccessManager* m_pManager;
    QByteArray m_DownloadedData;
    bool m_bFailed = false;
};
