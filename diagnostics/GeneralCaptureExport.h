#pragma once

#include "RecordSaver.h"

#include <orvinterface/ORVRecords.h>

class CaptureCsvWriter;
class ProcedureHost;

// The capture file of the static and TTL data pages: the general export's columns for the
// capture's mask, lengths and temperatures in the host's display units, and the accessory columns
// of the tracker's accessory.
class GeneralCaptureExport
{
public:
    static CaptureCsvWriter writer(ProcedureHost *host, quint64 mask, unsigned recordSize);

    // What the saver needs for count records of recordSize cells: the name dialog starts at, and
    // remembers, the host's last path.
    static RecordSaver::Request request(ProcedureHost *host, const TCKDATAMASK &mask, unsigned recordSize,
                                        const GDATCAP_TYPE *records, unsigned count);

private:
    GeneralCaptureExport() = delete;
};
