/*
 * Drives the live readings of a measuring page and the separate distance window. Values are
 * formatted first and compared as text, so changes below the third decimal cause no redraw. The
 * check box, the window and lastViewDistance have to agree: restart supplies the window,
 * followViewDistance acts on a changed box, and closeDistanceWindow brings all three back to
 * closed. The two static capture helpers use none of this state.
 */
#include "AdmMeasureDisplay.h"

#include "AdmFormat.h"
#include "AppVersion.h"
#include "GlobalData.h"
#include "MessageBox.h"
#include "ProcedureClock.h"
#include "TextWidget.h"
#include "trkDialog.h"

#include <orvinterface/CDevController.h>

#include <QCheckBox>
#include <QCoreApplication>

namespace {

void setIfChanged(TextWidget *widget, const QString &text)
{
    if (widget->text() != text)
        widget->setText(text);
}

} // namespace

AdmMeasureDisplay::AdmMeasureDisplay(TextWidget *ifmReading, TextWidget *admReading, QCheckBox *viewDistance)
    : ifm(ifmReading), adm(admReading), box(viewDistance)
{
}

// With lastViewDistance false, a box still checked opens the window at the next
// followViewDistance. The emptied texts make the next showInDistanceWindow pass its comparison and
// fill the window again.
void AdmMeasureDisplay::restart(trkDialog *distanceWindow)
{
    window = distanceWindow;
    lastViewDistance = false;
    shownProgress.clear();
    shownDistance.clear();
}

void AdmMeasureDisplay::setReadingColour(const QColor &colour)
{
    for (TextWidget *widget : {ifm, adm}) {
        if (widget->textColor != colour) {
            // Assigning the member alone schedules no repaint, so update() has to follow.
            widget->textColor = colour;
            widget->update();
        }
    }
}

QString AdmMeasureDisplay::reading(double value)
{
    return AdmFormat::cell(value);
}

void AdmMeasureDisplay::showReadings(double ifmValue, double admValue)
{
    setIfChanged(ifm, reading(ifmValue));
    setIfChanged(adm, reading(admValue));
}

void AdmMeasureDisplay::showInDistanceWindow(const QString &progress, double distance)
{
    const QString distanceText = reading(distance);
    // For example, 1234.5671 and 1234.5674 both format as 1234.567, so the second one stops here
    // unless the progress text differs.
    if (!window || (progress == shownProgress && distanceText == shownDistance))
        return;
    shownProgress = progress;
    shownDistance = distanceText;
    window->setTexts(shownProgress, shownDistance);
}

void AdmMeasureDisplay::followViewDistance()
{
    const bool checked = box->isChecked();
    if (checked == lastViewDistance || !window)
        return;
    lastViewDistance = checked;
    if (checked) {
        window->show();
    } else {
        box->setChecked(false);
        window->close();
    }
}

void AdmMeasureDisplay::closeDistanceWindow()
{
    if (window && (window->isVisible() || box->isChecked())) {
        box->setChecked(false);
        window->close();
    }
    // Matches the cleared box, so the next followViewDistance sees no change and does not close
    // the window again.
    lastViewDistance = false;
}

int AdmMeasureDisplay::triggerAdmRecord(CORVDevice *device)
{
    CDevController controller(device);
    if (controller.isVeltarWithNewHomingTechnic()) {
        controller.OpticalSwitchMode(4, 24);
    } else {
        controller.OpticalSwitchMode(3, 100);
        ProcedureClock::sleep(500);
    }
    return device ? device->TrackerCommandTrigger() : int(ORV_ERR_NOT_CONNECTED);
}

// The message comes up on every call while the set is taken over, so a page calling this from its
// tick must stop once it gets true.
bool AdmMeasureDisplay::tellCaptureTakenOver(QWidget *page, const AdmCaptureSet &set)
{
    if (!set.takenOver())
        return false;
    MessageBox::warning(page, QCoreApplication::translate("AdmMeasureDisplay", appTitle),
                        QCoreApplication::translate("AdmMeasureDisplay",
                                                    "Another procedure has started a capture of its own, which ended "
                                                    "the capture of this procedure: no more points are collected "
                                                    "here. Go back to start again, or Cancel."));
    return true;
}
