#pragma once

#include <QString>

namespace orv {

// The simulated instrument's own errors, kept in its state folder beside its parameter file
// ("tracker-<id>.errors") so that they last from one start to the next as the instrument
// does: its six geometric errors (in the order of the quick volumetric check's results), the
// ADM's scale and offset errors and how far each birdbath nest stands off its nominal
// distance. Text, one "key = value" a line, "#" starts a comment, every line ended.
class TrackerErrorsFile {
public:
    struct Errors {
        double geometric[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        double admScale = 25e-6;
        double admOffsetMm = 0.040;
        double nestShiftMm[3] = {0.0, 0.0, 0.0};
    };

    static QString fileName(int trackerId);

    // Reads the file whole: each key once, every key present, each value a finite number.
    // On failure leaves errors as they were and says why (with the line at fault).
    static bool load(const QString& path, Errors& errors, QString* failure);
    // Writes the whole file (temporary file and rename): on failure the old file stays as it was.
    static bool save(const QString& path, int trackerId, const Errors& errors, QString* error);
};

}  // namespace orv
