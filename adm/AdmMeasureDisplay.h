#pragma once

#include <QString>

class CORVDevice;
struct AdmCaptureSet;
class QWidget;
class QCheckBox;
class QColor;
class TextWidget;
class trkDialog;

// The live part of an ADM measuring page: the IFM and ADM readings, the "View Distance" box
// and the "IFM Distance" window it opens. Texts are handed to the widgets only when they
// change, so that a page ticking every 50 ms repaints nothing while the target rests.
class AdmMeasureDisplay
{
public:
    AdmMeasureDisplay(TextWidget *ifmReading, TextWidget *admReading, QCheckBox *viewDistance);

    // Forgets what is shown (a page being shown again) and takes the wizard's window.
    void restart(trkDialog *distanceWindow);

    void setReadingColour(const QColor &colour);
    // Readings in display units: fixed-point, 3 decimals, right-aligned in 15 characters.
    void showReadings(double ifm, double adm);
    // The window's upper line, and the live distance (display units) on its lower line.
    void showInDistanceWindow(const QString &progress, double distance);
    // Opens or closes the window when the box has changed since the last tick.
    void followViewDistance();
    // Clears the box and closes the window when either is up.
    void closeDistanceWindow();

    static QString reading(double value);
    // Switches the optics to the ADM and triggers one record of the armed capture (the
    // optics need half a second on trackers without the new homing technique); the device
    // library's result of the trigger.
    static int triggerAdmRecord(CORVDevice *device);
    // When another owner has armed the tracker's one capture since this set was armed, says so
    // on the page (which collects no more) and answers true.
    static bool tellCaptureTakenOver(QWidget *page, const AdmCaptureSet &set);

private:
    TextWidget *ifm;
    TextWidget *adm;
    QCheckBox *box;
    trkDialog *window = nullptr;
    bool lastViewDistance = false;
    QString shownProgress;
    QString shownDistance;
};
