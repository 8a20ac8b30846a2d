#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>

// Stores one file on an FTP server with libcurl, blocking the calling thread. ASCII transfer;
// passive mode first, active mode when the server offers no usable passive data connection;
// one deadline for the whole attempt; a request can be cancelled from another thread, which ends
// the transfer within a fraction of a second. The credentials travel only in memory: nothing is
// written to disk, logged or handed to another process.
class FtpStore
{
public:
    struct Request
    {
        QString host;          // dotted IPv4 address
        quint16 port = 21;
        QString user;
        QString password;
        QString remoteName;    // file name on the server, in the login folder
        QByteArray content;    // the bytes to store
        int deadlineMs = 30000;
        const std::atomic<bool> *cancel = nullptr;   // set: the transfer ends as Cancelled
    };

    enum class Outcome {
        Stored,          // the server confirmed the stored file
        NotConnected,    // no FTP server answered at the address
        LoginRefused,
        StoreRefused,
        TimedOut,
        DataConnectionRefused,   // neither a passive nor an active data connection was accepted
        Cancelled,       // the user ended the transfer: the file may or may not have arrived
        Failed,          // any other failure; detail holds libcurl's text
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        bool activeMode = false;   // the stored file went over an active-mode data connection
        QString detail;
    };

    static Result store(const Request &request);
    // A sentence for the user that says what went wrong (empty for Stored).
    static QString describe(const Result &result);
};
