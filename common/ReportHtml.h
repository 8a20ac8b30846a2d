#pragma once

#include <QCoreApplication>
#include <QString>

struct DeviceInformation;
struct REALTIME_INFO;

// The fixed blocks of the run report: device information, the weather of the moment and the
// quick-check list. Each is a small HTML document; the report page inserts them in order.
class ReportHtml
{
    Q_DECLARE_TR_FUNCTIONS(ReportHtml)

public:
    struct Versions
    {
        int program[4] = {0, 0, 0, 0};
        int deviceLibrary[4] = {0, 0, 0, 0};
    };

    static QString deviceBlock(const DeviceInformation &device, int trackerType, const Versions &versions);
    // pressureUnit: 0 mmHg, 1 Pa (ProcedureHost::pressureUnit).
    static QString realtimeBlock(const REALTIME_INFO &record, int pressureUnit);
    static QString quickCheckBlock();
    // Logo line and the empty styled paragraph that open the report.
    static QString headerPicture();
    static QString openingParagraph();
};
