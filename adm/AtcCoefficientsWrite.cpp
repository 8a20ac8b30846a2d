/*
 * Builds the update of the compensation values from two callbacks, one reading those in force and
 * one writing a set, and passes both with next to PrmWriteBack::replacing.
 */
#include "AtcCoefficientsWrite.h"

#include <orvinterface/CDevController.h>

PrmWriteBack::Update AtcCoefficientsWrite::update(const Coefficients &next)
{
    return PrmWriteBack::replacing<Coefficients>(
        [](CDevController &controller, Coefficients &inForce) {
            bool supported = false;   // a tracker without the compensation refuses the write itself
            return controller.getNewThermalCompValues(supported, inForce.t0, inForce.first, inForce.second);
        },
        [](CDevController &controller, const Coefficients &values) {
            // The controller gets a copy, so values stays unchanged.
            Coefficients copy = values;
            return controller.updateThermalCoef(copy.t0, copy.first, copy.second);
        },
        next);
}
