/*
 * Uploads a byte array held in memory to an FTP server through libcurl functions reached by the
 * CurlCalls table. store() makes a passive attempt and, when only the data connection failed, an
 * active one with the time left from the same deadline. Each attempt sets up its own handle, and
 * perform() drives it while looking at the request's cancel flag. What libcurl reports is gathered
 * in an Attempt, which resultOf() turns into an outcome and describe() into a sentence for the
 * user.
 */
#include "FtpStore.h"

#include "CurlCalls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct UploadSource
{
    const QByteArray *bytes;
    qsizetype offset;
};

// Hands libcurl the next piece and moves the offset on by what was copied; 0 means the end. With
// room for 65536 bytes, 100000 bytes go out as 65536, then 34464, then 0.
size_t readChunk(char *buffer, size_t size, size_t count, void *userData)
{
    auto *source = static_cast<UploadSource *>(userData);
    const size_t left = static_cast<size_t>(source->bytes->size() - source->offset);
    const size_t chunk = std::min(size * count, left);
    std::memcpy(buffer, source->bytes->constData() + source->offset, chunk);
    source->offset += static_cast<qsizetype>(chunk);
    return chunk;
}

struct Attempt
{
    // Starts as a failure, so an attempt that gets no handle comes out of resultOf() as Failed.
    CURLcode code = CURLE_FAILED_INIT;
    long lastResponse = 0;   // the server's last reply code, 0 when it never answered
    QString error;           // the library's text on what failed first
    QString codeText;        // the library's text for the result
};

constexpr int pollMs = 50;

// A request without a flag cannot be cancelled; the flag is atomic because another thread sets it.
bool cancelled(const FtpStore::Request &request)
{
    return request.cancel && request.cancel->load();
}

// libcurl's progress callback: a non-zero answer aborts the transfer.
int abortWhenCancelled(void *userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return cancelled(*static_cast<const FtpStore::Request *>(userData)) ? 1 : 0;
}

// Runs the transfer in short waits, so that a cancel is seen at once even while the server is
// silent (the blocking call waits up to a second between looks).
CURLcode perform(const CurlCalls &api, CURL *handle, const FtpStore::Request &request)
{
    std::unique_ptr<CURLM, decltype(api.multiCleanup)> multi(api.multiInit(), api.multiCleanup);
    if (!multi || api.multiAddHandle(multi.get(), handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode code = CURLE_OK;
    for (;;) {
        int running = 0;
        if (api.multiPerform(multi.get(), &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        // Looked at before the cancel flag: a transfer that ended in this round keeps its own
        // result even if a cancel came meanwhile.
        if (running == 0) {
            int left = 0;
            const CURLMsg *message = api.multiInfoRead(multi.get(), &left);
            // The result is copied out here because the message is no longer valid once the handle
            // is removed.
            code = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
            break;
        }
        if (cancelled(request)) {
            // The same code libcurl gives when abortWhenCancelled() stops it, so both ways of
            // cancelling end as Cancelled.
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        api.multiPoll(multi.get(), nullptr, 0, pollMs, nullptr);
    }
    // The handle leaves the multi handle before that is cleaned up at return; the caller cleans up
    // the easy handle afterwards.
    api.multiRemoveHandle(multi.get(), handle);
    return code;
}

Attempt attemptStore(const CurlCalls &api, const FtpStore::Request &request, bool activeMode, long timeoutMs)
{
    Attempt attempt;
    std::unique_ptr<CURL, decltype(api.easyCleanup)> curl(api.easyInit(), api.easyCleanup);
    if (!curl)
        return attempt;

    // The encoded name is filled in last: a later arg() would take its percent signs for place
    // markers. The name "run 1.txt" becomes run%201.txt.
    const QByteArray url = QStringLiteral("ftp://%1:%2/%3")
                               .arg(request.host)
                               .arg(request.port)
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(request.remoteName)))
                               .toUtf8();
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    UploadSource source{&request.content, 0};
    char errorText[CURL_ERROR_SIZE] = {};

    CURL *handle = curl.get();
    api.easySetopt(handle, CURLOPT_URL, url.constData());
    api.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    api.easySetopt(handle, CURLOPT_IPRESOLVE, CURL_IPRESOLVE_V4);
    api.easySetopt(handle, CURLOPT_USERNAME, user.constData());
    api.easySetopt(handle, CURLOPT_PASSWORD, password.constData());
    api.easySetopt(handle, CURLOPT_UPLOAD, 1L);
    api.easySetopt(handle, CURLOPT_TRANSFERTEXT, 1L);
    api.easySetopt(handle, CURLOPT_READFUNCTION, readChunk);
    api.easySetopt(handle, CURLOPT_READDATA, &source);
    api.easySetopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.content.size()));
    api.easySetopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    api.easySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    api.easySetopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    api.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(handle, CURLOPT_ERRORBUFFER, errorText);
    // libcurl calls the progress function only when this is 0; its default is 1.
    api.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    api.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    api.easySetopt(handle, CURLOPT_XFERINFODATA, &request);
    if (activeMode)
        api.easySetopt(handle, CURLOPT_FTPPORT, "-");

    attempt.code = perform(api, handle, request);
    // Read after a failure too: the last reply tells a server that never answered (0) from one
    // that did.
    api.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &attempt.lastResponse);
    attempt.codeText = QString::fromLocal8Bit(api.easyStrerror(attempt.code));
    attempt.error = errorText[0] ? QString::fromLocal8Bit(errorText) : attempt.codeText;
    return attempt;
}

// The server answered, but a passive data connection could not be set up.
bool passiveModeFailed(const Attempt &attempt)
{
    switch (attempt.code) {
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
        return true;
    case CURLE_COULDNT_CONNECT:
        // A reply of 0 means the control connection itself failed, which active mode cannot mend.
        // After a 227 the server was there and only its data port was out of reach, so active mode
        // is worth a try.
        return attempt.lastResponse != 0;
    default:
        return false;
    }
}

FtpStore::Result resultOf(const Attempt &attempt, bool activeMode)
{
    FtpStore::Result result;
    result.activeMode = activeMode;
    result.detail = attempt.error;
    // FTP servers answer a completed store with 226 or 250; CURLE_OK with another reply counts as
    // Failed.
    const bool confirmed = attempt.lastResponse == 226 || attempt.lastResponse == 250;
    switch (attempt.code) {
    case CURLE_ABORTED_BY_CALLBACK:
        result.outcome = FtpStore::Outcome::Cancelled;
        break;
    case CURLE_OK:
        result.outcome = confirmed ? FtpStore::Outcome::Stored : FtpStore::Outcome::Failed;
        if (!confirmed)
            result.detail = QStringLiteral("The server did not confirm the stored file (reply %1).").arg(attempt.lastResponse);
        break;
    case CURLE_LOGIN_DENIED:
        result.outcome = FtpStore::Outcome::LoginRefused;
        break;
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_DISK_FULL:
        result.outcome = FtpStore::Outcome::StoreRefused;
        break;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        result.outcome = FtpStore::Outcome::TimedOut;
        break;
    // The first text the library gives then is about a local address it looked up on the way,
    // not about the refusal.
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_ACCEPT_FAILED:
        result.outcome = FtpStore::Outcome::DataConnectionRefused;
        result.detail = attempt.codeText;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        result.outcome = attempt.lastResponse == 0 ? FtpStore::Outcome::NotConnected : FtpStore::Outcome::Failed;
        break;
    default:
        result.outcome = FtpStore::Outcome::Failed;
        break;
    }
    return result;
}

} // namespace

FtpStore::Result FtpStore::store(const Request &request)
{
    Result unavailable;
    const CurlCalls *api = CurlCalls::get(&unavailable.detail);
    if (!api)
        return unavailable;
    QElapsedTimer clock;
    clock.start();
    // Never negative: 31000 ms into a 30000 ms deadline it gives 0.
    const auto remainingMs = [&] { return std::max<long>(0, request.deadlineMs - static_cast<long>(clock.elapsed())); };

    // At least 1 ms, because libcurl takes a timeout of 0 as no limit.
    Attempt attempt = attemptStore(*api, request, false, std::max<long>(1, remainingMs()));
    if (!passiveModeFailed(attempt))
        return resultOf(attempt, false);
    // A cancel may have been set while the passive attempt was failing by itself, so the flag is
    // looked at before a new connection is opened.
    if (cancelled(request)) {
        Result stopped;
        stopped.outcome = Outcome::Cancelled;
        return stopped;
    }
    if (remainingMs() == 0) {
        Result late;
        late.outcome = Outcome::TimedOut;
        return late;
    }
    // The second attempt sends the content from its first byte again, as each attempt has its own
    // offset.
    return resultOf(attemptStore(*api, request, true, remainingMs()), true);
}

QString FtpStore::describe(const Result &result)
{
    switch (result.outcome) {
    case Outcome::Stored:
        return QString();
    case Outcome::NotConnected:
        return QCoreApplication::translate("FtpStore", "No FTP service answered at the tracker's address.");
    case Outcome::LoginRefused:
        return QCoreApplication::translate("FtpStore", "The tracker refused the FTP login.");
    case Outcome::StoreRefused:
        return QCoreApplication::translate("FtpStore", "The tracker refused to store the file.");
    case Outcome::TimedOut:
        return QCoreApplication::translate("FtpStore", "The transfer did not end in time.");
    case Outcome::DataConnectionRefused:
        return QCoreApplication::translate("FtpStore", "The tracker's FTP service refused the data connection: %1")
            .arg(result.detail);
    case Outcome::Cancelled:
        return QCoreApplication::translate("FtpStore",
                                           "The transfer was cancelled; the tracker may hold an incomplete file.");
    case Outcome::Failed:
        break;
    }
    return QCoreApplication::translate("FtpStore", "The transfer failed: %1").arg(result.detail);
}
