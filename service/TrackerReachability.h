#pragma once

#include <QString>
#include <QtGlobal>

// Whether a tracker controller answers at an IPv4 address: one ping (the system's ping program,
// started with an argument list; only its exit code counts), or, where ping cannot be used
// here (not installed, not permitted), a TCP connection to the controller's FTP port. Blocks the
// calling thread for a few seconds at most.
class TrackerReachability
{
public:
    enum class Answer { Reachable, Unreachable, PingUnusable };

    static bool check(const QString &address, quint16 ftpPort);

    // The two ways on their own.
    static Answer ping(const QString &address, const QString &program = QStringLiteral("ping"));
    static bool connects(const QString &address, quint16 port, int timeoutMs = 3000);
};
