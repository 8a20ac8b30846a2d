#include "AppVersion.h"

#include <FileVersion.h>
#include <orvinterface/ORVMessageHook.h>

#include <QFileInfo>
#include <algorithm>
#include <QRegularExpression>

#include <dlfcn.h>

namespace {

// The device library's file version is the version its shared object file carries in its name
// ("libORVInterface.so.1.2.3[.4]"), as the loader found it; none when it is not versioned.
bool deviceLibraryVersion(int *version)
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&orv::setMessageHook), &info) || !info.dli_fname)
        return false;
    const QString file = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    static const QRegularExpression versioned(QStringLiteral("\\.so\\.(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = versioned.match(file);
    if (!match.hasMatch())
        return false;
    for (int i = 0; i < 4; ++i)
        version[i] = match.captured(i + 1).toInt();
    return true;
}

} // namespace

void getFileVersion(int *deviceLibraryVersionOut, int *programVersion)
{
    int library[4] = {};
    if (!deviceLibraryVersion(library))
        return;
    std::copy(library, library + 4, deviceLibraryVersionOut);
    programVersion[0] = FileVersion::major();
    programVersion[1] = FileVersion::minor();
    programVersion[2] = FileVersion::patch();
    programVersion[3] = FileVersion::build();
}
