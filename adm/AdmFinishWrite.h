#pragma once

#include "GlobalData.h"
#include "PrmWriteBack.h"

// The writes of the ADM calibration's Finish into the PRM file. Finish puts the new ADM
// parameters in force in several steps (writeNew); whichever step fails, or the upload, the
// parameters in force before Finish go back (and the PRM store and the ADM are reloaded).
class AdmFinishWrite
{
public:
    static QList<PrmWriteBack::Update> updates(const AdmUserParams &beforeFinish, PrmWriteBack::Call writeNew);
};
