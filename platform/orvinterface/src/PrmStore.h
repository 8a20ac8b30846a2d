#pragma once

#include "ORVRecords.h"

#include <QMap>
#include <QSet>
#include <QString>

namespace orv {

// The tracker's parameter (PRM) store: named values that calibrations change, kept in
// memory and written as a whole to the tracker's parameter file. The file is text, one
// "key = value" a line, "#" starts a comment, every line ended by a line end; each value is
// written as the shortest text that reads back to it (to the same float for a value the
// tracker keeps in single precision).
class PrmStore {
public:
    // Why a parameter file was not read: the fault, the line at fault (first line 1; 0 for the
    // file as a whole) and that line as read, the missing key, or the reason the file could
    // not be read.
    struct LoadFailure {
        PRM_FILE_FAULT fault = PRM_FILE_WHOLE;
        int line = 0;
        QString text;

        QString describe(const QString& path) const;
    };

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

    // Reads a parameter file whole: a regular file (a link to one is followed) of at most 1 MiB,
    // every line "key = number" with a value the tracker can hold in single precision, each key
    // once, the last line ended, the keys that every parameter file holds present. Anything else
    // (a device, a pipe) is refused unread. On failure leaves the store as it was and says why.
    bool load(const QString& path, LoadFailure* failure);
    // Writes the whole store to path (temporary file and rename); on failure the old file
    // stays as it was and error says why.
    bool save(const QString& path, int trackerId, QString* error) const;

    // Reads a regular file (a link to one is followed) of at most 1 MiB whole; a device or a
    // pipe is refused unread. On failure reason says why.
    static bool readWhole(const QString& path, QByteArray& content, QString& reason);
    // Writes content whole or not at all (a temporary file renamed over path), making its folder
    // first. On failure error (if given) says why.
    static bool writeWhole(const QString& path, const QByteArray& content, QString* error);

    // Folder of the simulated tracker's own files: $VELTAR_SIM_STATE_DIR, else a folder
    // in the application's local data location.
    static QString defaultStateDirectory();
    static QString fileName(int trackerId);

private:
    static bool parse(const QByteArray& content, QMap<QString, double>& loaded, LoadFailure& failure);
    static bool parseLine(const QString& line, QMap<QString, double>& loaded, PRM_FILE_FAULT& fault);
    QString valueText(const QString& key, double value) const;

    QMap<QString, double> values_;
    QSet<QString> singlePrecision_;
};

}  // namespace orv
