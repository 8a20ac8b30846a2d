#pragma once

#include "HostWindow.h"

#include <orvinterface/ORVInterface.h>

class QStatusBar;
class memFile;

// Where a procedure leaves its results: the report buffer, the status bar, the capture export
// and the tracker's data-logging switches.
class ReportHost : public virtual HostWindow
{
public:
    virtual memFile *reportBuffer() = 0;
    virtual QStatusBar *mainStatusBar() const = 0;
    virtual bool exportCaptureCsv(const TCKDATAMASK *mask, unsigned recordSize,
                                  const GDATCAP_TYPE *buffer, unsigned count) = 0;
    // The seven firmware data-logging stream switches, live as long as the host.
    virtual unsigned char *dataLoggingStreams() = 0;
};
