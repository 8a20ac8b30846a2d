#pragma once

#include <QString>

// File versions of the program, fixed when it is built (major.minor.patch.build).
class FileVersion
{
public:
    static int major();
    static int minor();
    static int patch();
    static int build();
    static QString programVersion();   // "4.21.0.0"
};
