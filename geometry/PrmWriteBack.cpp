/*
 * Works through the update calls with one controller and keeps the first result that is not
 * ORV_OK; that one value decides on upload, undo, message and return value.
 */
#include "PrmWriteBack.h"

#include "ProcedureHost.h"

#include <orvinterface/CDevController.h>
#include <orvinterface/CORVDevice.h>

#include <QCoreApplication>

PrmWriteBack::PrmWriteBack(ProcedureHost *procedureHost) : host(procedureHost)
{
}

bool PrmWriteBack::run(const QList<Update> &updates)
{
    CORVDevice *device = host->device();
    host->showWaitDialog(100, QCoreApplication::translate("PrmWriteBack", "Updating PRM file"));
    CDevController controller(device);
    failedResult = ORV_OK;
    int applied = 0;
    for (; applied < updates.size(); ++applied) {
        failedResult = updates.at(applied).apply(controller);
        if (failedResult != ORV_OK)
            break;
    }
    // An empty list comes straight here and still uploads.
    if (failedResult == ORV_OK)
        failedResult = controller.uploadPRMFile();
    if (failedResult != ORV_OK) {
        // If the third of three updates fails, applied is 2 and the undo calls run for index 1,
        // then 0; after a failed upload applied is 3 and they begin at index 2.
        for (int i = qMin(applied, int(updates.size())) - 1; i >= 0; --i) {
            if (updates.at(i).undo)
                updates.at(i).undo(controller);
        }
    }
    host->hideWaitDialog();
    if (failedResult != ORV_OK && device)
        device->DisplayORVErrorMessage(failedResult);
    return failedResult == ORV_OK;
}
