/*
 * Packs corrections into pairs of functions, one that writes and one that takes the write back,
 * for PrmWriteBack to hold. Nothing is sent to the controller while the pairs are built. Each
 * function therefore captures its numbers by value and does not depend on the caller's arrays or
 * lists still existing when it runs.
 */
#include "GeometryCorrectionWrite.h"

#include "QvcJudgement.h"

#include <orvinterface/CDevController.h>

#include <algorithm>
#include <array>

QList<PrmWriteBack::Update> GeometryCorrectionWrite::birdbath(std::optional<float> airTemperature, int homeSmrIndex,
                                                              const QList<BirdbathCorrection> &corrections)
{
    QList<PrmWriteBack::Update> updates;
    if (airTemperature) {
        const float temperature = *airTemperature;
        // The empty second function means there is no step that takes the temperature back.
        updates << PrmWriteBack::Update{[temperature, homeSmrIndex](CDevController &c) {
                                            return c.updateBirdBathCalibTemp(temperature, homeSmrIndex);
                                        },
                                        {}};
    }
    for (const BirdbathCorrection &correction : corrections) {
        const float mm = correction.correctionMm;
        const int size = correction.smrIndex;
        // A correction of 0.012 mm is undone by adding -0.012 mm for the same SMR index, which
        // leaves the sum unchanged.
        updates << PrmWriteBack::Update{[mm, size](CDevController &c) { return c.updateBirdBathCalib(mm, size); },
                                        [mm, size](CDevController &c) { return c.updateBirdBathCalib(-mm, size); }};
    }
    return updates;
}

PrmWriteBack::Update GeometryCorrectionWrite::qvc(const float *values)
{
    constexpr int valueCount = QvcJudgement::resultCount + QvcJudgement::furtherCount;
    std::array<float, valueCount> written;
    // The caller's array must hold at least valueCount floats, as all of them are copied.
    std::copy(values, values + valueCount, written.begin());
    std::array<float, valueCount> undo = written;
    // Only the leading results are negated: a result of 0.5 becomes -0.5, while the values from
    // resultCount onwards are passed again as they were.
    for (int i = 0; i < QvcJudgement::resultCount; ++i)
        undo[i] = -written[i];
    return {[written](CDevController &c) { return c.updateQVC(written.data()); },
            [undo](CDevController &c) { return c.updateQVC(undo.data()); }};
}

PrmWriteBack::Update GeometryCorrectionWrite::onePointQvc(const float *beamDeviations)
{
    const std::array<float, 2> written = {beamDeviations[0], beamDeviations[1]};
    const std::array<float, 2> undo = {-written[0], -written[1]};
    return {[written](CDevController &c) { return c.updateOnePointQVC(written.data()); },
            [undo](CDevController &c) { return c.updateOnePointQVC(undo.data()); }};
}
