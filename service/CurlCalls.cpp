/*
 * Loads libcurl at run time and fills a table of function pointers from it. The first call of get
 * does the work and keeps the result for the whole run, so a failure is remembered too and not
 * tried again.
 */
#include "CurlCalls.h"

#include <dlfcn.h>

namespace {

struct Loaded
{
    CurlCalls calls;
    bool complete = false;
    QString error;
};

// Looks up one symbol and casts it to the type of its slot; a missing one leaves the slot null and
// its name in error.
template <typename Call>
bool resolve(void *library, const char *name, Call &call, QString &error)
{
    call = reinterpret_cast<Call>(dlsym(library, name));
    if (!call)
        error = QStringLiteral("libcurl has no %1.").arg(QLatin1String(name));
    return call != nullptr;
}

Loaded load()
{
    Loaded loaded;
    // RTLD_NOW makes unresolved dependencies fail here rather than in a later call. The handle
    // stays open because the table points into the library.
    void *library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loaded.error = QStringLiteral("libcurl could not be loaded: %1").arg(QString::fromLocal8Bit(dlerror()));
        return loaded;
    }
    CurlCalls &c = loaded.calls;
    QString &e = loaded.error;
    // The chain stops at the first missing call, so the error names that one.
    loaded.complete = resolve(library, "curl_global_init", c.globalInit, e) && resolve(library, "curl_easy_init", c.easyInit, e)
                      && resolve(library, "curl_easy_cleanup", c.easyCleanup, e)
                      && resolve(library, "curl_easy_setopt", c.easySetopt, e)
                      && resolve(library, "curl_easy_getinfo", c.easyGetinfo, e)
                      && resolve(library, "curl_easy_strerror", c.easyStrerror, e)
                      && resolve(library, "curl_multi_init", c.multiInit, e)
                      && resolve(library, "curl_multi_cleanup", c.multiCleanup, e)
                      && resolve(library, "curl_multi_add_handle", c.multiAddHandle, e)
                      && resolve(library, "curl_multi_remove_handle", c.multiRemoveHandle, e)
                      && resolve(library, "curl_multi_perform", c.multiPerform, e)
                      && resolve(library, "curl_multi_info_read", c.multiInfoRead, e)
                      && resolve(library, "curl_multi_poll", c.multiPoll, e);
    // Global initialisation has to come before the other libcurl calls, so a failure makes the
    // whole table unusable.
    if (loaded.complete && c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.complete = false;
        loaded.error = QStringLiteral("libcurl could not be initialised.");
    }
    return loaded;
}

} // namespace

const CurlCalls *CurlCalls::get(QString *error)
{
    // Initialisation of a local static runs once even when several threads arrive together.
    static const Loaded loaded = load();
    if (!loaded.complete && error)
        *error = loaded.error;
    return loaded.complete ? &loaded.calls : nullptr;
}
