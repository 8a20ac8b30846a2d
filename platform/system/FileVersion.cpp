#include "FileVersion.h"

int FileVersion::major()
{
    return VELTAR_VERSION_MAJOR;
}

int FileVersion::minor()
{
    return VELTAR_VERSION_MINOR;
}

int FileVersion::patch()
{
    return VELTAR_VERSION_PATCH;
}

int FileVersion::build()
{
    return VELTAR_VERSION_TWEAK;
}

QString FileVersion::programVersion()
{
    return QStringLiteral("%1.%2.%3.%4").arg(major()).arg(minor()).arg(patch()).arg(build());
}
