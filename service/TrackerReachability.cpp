#include "TrackerReachability.h"

#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>

namespace {

constexpr int pingReplyWaitS = 2;
constexpr int pingRunLimitMs = 10000;
// ping's exit codes: 0 a reply came, 1 no reply; anything else is an error of its own.
constexpr int pingNoReply = 1;

} // namespace

bool TrackerReachability::check(const QString &address, quint16 ftpPort)
{
    switch (ping(address)) {
    case Answer::Reachable:
        return true;
    case Answer::Unreachable:
        return false;
    case Answer::PingUnusable:
        break;
    }
    return connects(address, ftpPort);
}

TrackerReachability::Answer TrackerReachability::ping(const QString &address, const QString &program)
{
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return Answer::PingUnusable;

    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(executable, {QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"),
                               QString::number(pingReplyWaitS), address});
    if (!process.waitForStarted())
        return Answer::PingUnusable;
    if (!process.waitForFinished(pingRunLimitMs)) {
        process.kill();
        process.waitForFinished();
        return Answer::PingUnusable;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return Answer::PingUnusable;
    if (process.exitCode() == 0)
        return Answer::Reachable;
    return process.exitCode() == pingNoReply ? Answer::Unreachable : Answer::PingUnusable;
}

bool TrackerReachability::connects(const QString &address, quint16 port, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(address), port);
    const bool connected = socket.waitForConnected(timeoutMs);
    socket.abort();
    return connected;
}
