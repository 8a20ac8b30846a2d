#pragma once

#include <QCoreApplication>

class TrackerHold;
class QWidget;

// The one rule of the windows kept open beside the main window (the home manager, the live
// sensor view and its capture, the laser alignment): while anything holds the tracker (a
// procedure, a data capture, a task the tracker runs) they neither move it, change its mode or
// power, start a task, nor take a reading to keep. Each such control asks here first.
class TrackerInUse
{
    Q_DECLARE_TR_FUNCTIONS(TrackerInUse)

public:
    // True, after telling the user over `window` what holds the tracker, while anything does. The
    // box stands as long as what it names, and follows it (TrackerHold).
    static bool refuses(TrackerHold &hold, QWidget *window);
};
