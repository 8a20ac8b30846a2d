#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real FTP server on loopback, in a process of its own (ftp_server.py), serving a temporary
// folder. The behaviour names are the script's: "store", "readonly", "nopassive", "stall",
// "unconfirmed", "nodata".
class LoopbackFtpServer
{
public:
    LoopbackFtpServer();
    ~LoopbackFtpServer();

    // Starts the server; false (with the reason in error()) when it did not come up.
    bool start(const QString &behaviour, const QString &user, const QString &password);
    quint16 port() const { return m_port; }
    QString folder() const { return m_folder.path(); }
    QString error() const { return m_error; }
    QByteArray storedFile(const QString &name) const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
