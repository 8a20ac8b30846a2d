#pragma once

#include <QMap>
#include <QSet>
#include <QString>

namespace orv {

// The tracker's parameter (PRM) store: named values that calibrations change, kept in
// memory and written as a whole to the tracker's parameter file. The file is text, one
// "key = value" a line, "#" starts a comment; each value is written as the shortest text that
// reads back to it (to the same float for a value the tracker keeps in single precision).
class PrmStore {
public:
    // Keys the simulated tracker itself reads.
    // + "0" .. "3", the ADM user parameters: intercept B (mm) and slope A of the ADM correction,
    // a value kept as it is, the ADM birdbath offset (mm).
    static const QString admUserParam;
    static const QString birdbathDistance;  // + "0" .. "2": birdbath distance per SMR size, mm
    // ADM temperature compensation: offered at all (1) or not (0); the reference temperature
    // T0; the first pair (sensor factor degC/V and a kept value); the second pair (the drift
    // slopes, mm/V, of the warm-up and of the settled ADM).
    static const QString atcSupported;
    static const QString atcT0;
    static const QString atcFirst;   // + "0", "1"
    static const QString atcSecond;  // + "0", "1"

    static PrmStore factoryDefaults(const double trueBirdbathDistances[3]);

    double value(const QString& key, double fallback = 0.0) const { return values_.value(key, fallback); }
    void setValue(const QString& key, double value);
    // A value the tracker keeps in single precision.
    void setValue(const QString& key, float value);
    bool contains(const QString& key) const { return values_.contains(key); }
    QStringList keys() const { return values_.keys(); }

    // Reads a parameter file; on failure leaves the store as it was and says why.
    bool load(const QString& path, QString* error);
    // Writes the whole store to path (temporary file and rename); on failure the old file
    // stays as it was and error says why.
    bool save(const QString& path, int trackerId, QString* error) const;

    // Folder of the simulated tracker's own files: $VELTAR_SIM_STATE_DIR, else a folder
    // in the application's local data location.
    static QString defaultStateDirectory();
    static QString fileName(int trackerId);

private:
    QString valueText(const QString& key, double value) const;

    QMap<QString, double> values_;
    QSet<QString> singlePrecision_;
};

}  // namespace orv
