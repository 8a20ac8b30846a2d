#pragma once

#include <QString>

class CORVDevice;

// The two lines a procedure writes into the tracker log as it starts: its title with the time
// and date, and where the head rests (azimuth, elevation, laser distance), then an empty line.
class ProcedureStartLog
{
public:
    // title is translated by the caller and ends in " at: ". False, with nothing read or
    // written, when the tracker log has no stream.
    static bool write(CORVDevice *device, const QString &title);

private:
    ProcedureStartLog() = delete;
};
