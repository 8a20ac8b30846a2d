#include "MessageHook.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <utility>

namespace orv {
namespace {

QMutex& hookMutex()
{
    static QMutex mutex;
    return mutex;
}

MessageHook& installedHook()
{
    static MessageHook hook;
    return hook;
}

}  // namespace

MessageHook setMessageHook(MessageHook hook)
{
    QMutexLocker lock(&hookMutex());
    std::swap(installedHook(), hook);
    return hook;
}

void showMessage(MessageSeverity severity, const QString& title, const QString& text)
{
    MessageHook hook;
    {
        QMutexLocker lock(&hookMutex());
        hook = installedHook();
    }
    if (hook) {
        hook(severity, title, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

}  // namespace orv
