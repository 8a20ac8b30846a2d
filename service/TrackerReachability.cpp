/*
 * Asks ping first and tries a TCP connection only when ping gives no verdict. A ping that ran
 * properly but got no reply is final: the port is then not tried. Both ways run synchronously and
 * keep nothing between calls.
 */
#include "TrackerReachability.h"

#include <QProcess>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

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
    // A run past the limit is killed and waited for before the process object goes. It says
    // nothing about the address, so check() goes on to the TCP attempt.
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

// A plain socket rather than Qt's: the program then needs no network library at start.
bool TrackerReachability::connects(const QString &address, quint16 port, int timeoutMs)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    // Only a numeric IPv4 address converts; a host name ends here and is not looked up.
    if (inet_pton(AF_INET, address.toLatin1().constData(), &peer.sin_addr) != 1)
        return false;
    const int socketFd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    // The socket is non-blocking, so a connection that takes time reports EINPROGRESS and poll()
    // limits the wait to timeoutMs.
    bool connected = ::connect(socketFd, reinterpret_cast<const sockaddr *>(&peer), sizeof peer) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd wait{socketFd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        // A refused connection also ends the poll, so SO_ERROR decides: 0 means connected. On a
        // timeout poll() returns 0 and the socket error is not asked for.
        connected = poll(&wait, 1, timeoutMs) == 1
                    && getsockopt(socketFd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    close(socketFd);
    return connected;
}
