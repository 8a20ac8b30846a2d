/*
 * Runs a Python script as a child process and talks to it over its standard streams. start() finds
 * an interpreter, passes the folder, user and behaviour as arguments, writes the password to the
 * script's input and reads one line back, the port. The script works on the temporary folder, so
 * storedFile() reads straight from disk what arrived.
 */
#include "LoopbackFtpServer.h"

#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A Python that has the FTP server library: the system's first, then the one on the path.
QString pythonWithFtpServer()
{
    const QStringList candidates{QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable(QStringLiteral("python3"))};
    for (const QString &python : candidates) {
        if (python.isEmpty() || !QFileInfo(python).isExecutable())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        // The import ends with exit code 0 only when Python finds the library.
        if (probe.waitForFinished(TestWait::kMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return QString();
}

} // namespace

LoopbackFtpServer::LoopbackFtpServer()
{
    // Output must carry nothing ahead of the port, since start() parses the first line it reads.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

LoopbackFtpServer::~LoopbackFtpServer()
{
    // Ends the process while m_folder still exists, as members are destroyed after this body.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

bool LoopbackFtpServer::start(const QString &behaviour, const QString &user, const QString &password)
{
    const QString python = pythonWithFtpServer();
    if (python.isEmpty()) {
        m_error = QStringLiteral("no python3 with pyftpdlib (Debian package python3-pyftpdlib)");
        return false;
    }
    m_process.start(python, {QStringLiteral(VELTAR_FTP_SERVER_SCRIPT), m_folder.path(), user, behaviour});
    if (!m_process.waitForStarted(TestWait::kMs)) {
        m_error = m_process.errorString();
        return false;
    }
    // The password stays out of the argument list; closing the channel then gives the script end
    // of input.
    m_process.write((password + QLatin1Char('\n')).toUtf8());
    m_process.closeWriteChannel();
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(TestWait::kMs)) {
            m_error = QStringLiteral("the server did not report its port");
            return false;
        }
    }
    bool number = false;
    m_port = static_cast<quint16>(m_process.readLine().trimmed().toUInt(&number));
    if (!number || m_port == 0) {
        m_error = QStringLiteral("the server reported no port");
        return false;
    }
    return true;
}

QByteArray LoopbackFtpServer::storedFile(const QString &name) const
{
    QFile file(QDir(m_folder.path()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
