#pragma once

#include "HostWindow.h"

class QStatusBar;
class memFile;

// Where a procedure leaves its results: the report buffer, the status bar and the tracker's
// data-logging switches.
class ReportHost : public virtual HostWindow
{
public:
    virtual memFile *reportBuffer() = 0;
    virtual QStatusBar *mainStatusBar() const = 0;
    // The seven firmware data-logging stream switches, live as long as the host.
    virtual unsigned char *dataLoggingStreams() = 0;
};
