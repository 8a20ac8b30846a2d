#pragma once

#include "AdmLogBlock.h"

#include <QString>

class CORVDevice;

// The geometric procedures' lines in the tracker log. Every writer goes through here: nothing is
// written while the log is not open, and a stream that failed is reported (false) and made
// usable again for the next line.
class ProcedureLog
{
public:
    // text followed by a carriage return and a line feed.
    static bool line(const QString &text);
    // text followed by the stream's end of line.
    static bool endLine(const QString &text);
    // The common head of a procedure block (title with time stamp, firmware, software, air
    // temperature and pressure), then emptyLines empty lines.
    static bool head(const QString &title, CORVDevice *device, int emptyLines = 0,
                     const AdmLogBlock::Style &style = AdmLogBlock::Style());

    static bool isOpen();

    // A number as the log's columns show it: right-aligned in ten characters.
    static QString number(double value, int decimals);

private:
    ProcedureLog() = delete;
};
