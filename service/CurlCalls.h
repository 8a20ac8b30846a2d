#pragma once

#include <QString>

#include <curl/curl.h>

// The calls of libcurl the FTP transfer makes, resolved when the first transfer starts rather
// than linked: libcurl brings some twenty libraries (TLS, Kerberos, LDAP, SSH) that the program
// would otherwise load at every start.
struct CurlCalls
{
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;

    // Opens libcurl once and initialises it; null, with the reason in error, when it cannot be
    // opened or lacks a call.
    static const CurlCalls *get(QString *error);
};
