/*
 * Holds the diagnosis tree's rows as a table built once, each row pairing its labels with plain
 * functions that turn a Reading into text and, for some rows, a colour. makeRows() lists the
 * tracker's rows itself and lets shared helpers append most of the accessory rows. The window
 * picks one accessory root with accessoryRoot(), creates items for the matching rows and calls
 * their functions with a fresh Reading at each refresh. It links items to rows by their index in
 * rows(), so the table must not change once built.
 */
#include "DiagnosisRowTable.h"

#include "PressureUnit.h"
#include "convert_unit.h"

#include <QCoreApplication>

namespace {

using Reading = DiagnosisRowTable::Reading;
using Row = DiagnosisRowTable::Row;
using LabelUnit = DiagnosisRowTable::LabelUnit;

// The same context as the first argument of the QT_TRANSLATE_NOOP marks: with another one the
// lookups for mode names would find no translation and show the source text.
const char *const context = "DiagnosisWnd";

// Keeps trailing zeros: 1.5 with 3 decimals gives "1.500". The plain "%1" marker ignores the
// locale, so the separator is a point whatever the language.
QString fixed(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}

// Precision -1 leaves the digit count to Qt's default for 'g', and trailing zeros go: 21.5 stays
// "21.5" where fixed(21.5, 3) gives "21.500".
QString general(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', -1);
}

// Shared by angles, levels and voltages as well as lengths, so a change of length unit also
// changes their number of digits: with decimals 3 they show 5.
QString atReadingPrecision(const Reading &r, double value)
{
    return fixed(value, r.decimals + 2);
}

// Conversion to the display unit comes first and rounding last, so the digits shown suit the unit
// shown.
QString length(const Reading &r, float mm)
{
    return atReadingPrecision(r, double(r.units.convertLength(mm)));
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// For flags whose true state should stand out, such as distanceError; blackWhenTrue() is the
// reverse for trueIFM, where false stands out.
QColor redWhenTrue(bool value)
{
    return value ? QColor(Qt::red) : QColor(Qt::black);
}

QColor blackWhenTrue(bool value)
{
    return value ? QColor(Qt::black) : QColor(Qt::red);
}

// Maps a mode number to its untranslated name; the callers translate the result. The idle name is
// a parameter because the tracker and the DRX word mode 0 differently. Numbers without a case,
// such as 4, 6, 8 or the -1 that trackerModeName() passes, end as "Unknown".
const char *modeName(int mode, const char *idleName)
{
    switch (mode) {
    case 0: return idleName;
    case 1: return QT_TRANSLATE_NOOP("DiagnosisWnd", "Position");
    case 2: return QT_TRANSLATE_NOOP("DiagnosisWnd", "Track");
    case 3: return QT_TRANSLATE_NOOP("DiagnosisWnd", "TrackIdle");
    case 5: return QT_TRANSLATE_NOOP("DiagnosisWnd", "Index Search");
    case 7: return QT_TRANSLATE_NOOP("DiagnosisWnd", "Target Search");
    case 9: return QT_TRANSLATE_NOOP("DiagnosisWnd", "Camera Search");
    default: return QT_TRANSLATE_NOOP("DiagnosisWnd", "Unknown");
    }
}

using Root = DiagnosisRowTable::Root;

// Rows that several accessory roots share.
void addStatusRows(std::vector<Row> &rows, Root root, const char *group)
{
    // The lambdas capture nothing, as Row stores a plain function pointer. Row also keeps the
    // group and label pointers without copying the text, so callers must pass strings that live as
    // long as the table, such as literals.
    rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Level X :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.accLevelX); }, nullptr});
    rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Indicator :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return QString::number(r.record.accIndicator); }, nullptr});
}

// The three rows read the same accessory fields under each root; just the roll label varies. A
// caller marks rollLabel with QT_TRANSLATE_NOOP itself, since translation tools cannot see the
// text through a variable.
void addAngleRows(std::vector<Row> &rows, Root root, const char *group, const char *rollLabel)
{
    rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Pitch (deg) :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.accPitch); }, nullptr});
    rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Yaw (deg) :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.accYaw); }, nullptr});
    rows.push_back({root, group, rollLabel, nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.accRoll); }, nullptr});
}

// These rows read the accEncoder fields, not the accYaw and accRoll of addAngleRows(), so two
// groups of one root can show the label "Yaw (deg) :" with different values. Without yaw, one row
// is added instead of two.
void addEncoderRows(std::vector<Row> &rows, Root root, const char *group, bool withYaw)
{
    if (withYaw)
        rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Yaw (deg) :"), nullptr, LabelUnit::None,
                        [](const Reading &r) { return atReadingPrecision(r, r.record.accEncoderYaw); }, nullptr});
    rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Roll (deg) :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.accEncoderRoll); }, nullptr});
}

// The values go through the length conversion though the label names no unit. The refresh label
// equals the build label and has no marker to fill, so a refresh leaves the text as it was.
void addOpticsRows(std::vector<Row> &rows, Root root, const char *group)
{
    rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Centriod X :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Centriod X :"), LabelUnit::None,
                    [](const Reading &r) { return length(r, r.record.centroidX); }, nullptr});
    rows.push_back({root, group, QT_TRANSLATE_NOOP("DiagnosisWnd", "Centriod Y :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Centriod Y :"), LabelUnit::None,
                    [](const Reading &r) { return length(r, r.record.centroidY); }, nullptr});
}

// The probe roots: status, encoders, angles and optics.
struct ProbeGroups
{
    const char *status;
    const char *encoders;
    const char *angles;
    const char *optics;
};

// Each helper fills a group of its own, so the order of these calls sets the table's indices,
// while the order inside a helper is the one seen in its group. With encoder yaw a root gets 9
// rows (2 + 2 + 3 + 2), without it 8.
void addProbeRoot(std::vector<Row> &rows, Root root, const ProbeGroups &groups, bool encoderYaw,
                  const char *rollLabel)
{
    addStatusRows(rows, root, groups.status);
    addEncoderRows(rows, root, groups.encoders, encoderYaw);
    addAngleRows(rows, root, groups.angles, rollLabel);
    addOpticsRows(rows, root, groups.optics);
}

// The window appends items in table order, so moving a row within its group moves it on screen.
// Group names carry no translation mark here because the window looks them up in the form's own
// context.
std::vector<Row> makeRows()
{
    using R = DiagnosisRowTable::Root;
    std::vector<Row> rows = {
        // Tracker.
        Row{R::Tracker, "General Info", QT_TRANSLATE_NOOP("DiagnosisWnd", "Time Stamp :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Time Stamp :"), LabelUnit::None,
            [](const Reading &r) { return QString::number(r.record.timeStamp); }, nullptr},
        Row{R::Tracker, "General Info", QT_TRANSLATE_NOOP("DiagnosisWnd", "Operation Mode :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Operation Mode :"), LabelUnit::None,
            [](const Reading &r) { return DiagnosisRowTable::trackerModeName(r.record.operationMode); },
            [](const Reading &r) {
                // The DRX's mode 9 overrides the tracker's colour, but only while the DRX root is
                // the one shown. The name stays the tracker's: in tracker mode 2 the text is still
                // "Track", in cyan instead of black.
                if (r.accessoryRoot == DiagnosisRowTable::Drx && r.record.drxOperationMode == 9)
                    return QColor(Qt::cyan);
                return DiagnosisRowTable::trackerModeColour(r.record.operationMode);
            }},
        Row{R::Tracker, "General Info", QT_TRANSLATE_NOOP("DiagnosisWnd", "Distance Error :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Distance Error :"), LabelUnit::None,
            [](const Reading &r) { return trueFalse(r.record.distanceError); },
            [](const Reading &r) { return redWhenTrue(r.record.distanceError); }},
        Row{R::Tracker, "General Info", QT_TRANSLATE_NOOP("DiagnosisWnd", "Path Error :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Path Error :"), LabelUnit::None,
            [](const Reading &r) { return trueFalse(r.record.pathError); },
            [](const Reading &r) { return redWhenTrue(r.record.pathError); }},
        Row{R::Tracker, "General Info", QT_TRANSLATE_NOOP("DiagnosisWnd", "Target Velocity: "), nullptr, LabelUnit::None,
            [](const Reading &r) { return fixed(r.record.targetVelocity, r.decimals + 1); }, nullptr},
        Row{R::Tracker, "Spherical", QT_TRANSLATE_NOOP("DiagnosisWnd", "Distance (%1) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Distance (%1) :"), LabelUnit::Length,
            [](const Reading &r) { return length(r, r.record.distance); },
            [](const Reading &r) { return r.record.trueIFM ? QColor(Qt::black) : DiagnosisRowTable::orange; }},
        Row{R::Tracker, "Spherical", QT_TRANSLATE_NOOP("DiagnosisWnd", "Azimuth (deg) :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.azimuth); }, nullptr},
        Row{R::Tracker, "Spherical", QT_TRANSLATE_NOOP("DiagnosisWnd", "Elevation (deg) :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.elevation); }, nullptr},
        Row{R::Tracker, "Cartesian", QT_TRANSLATE_NOOP("DiagnosisWnd", "X (%1):"), QT_TRANSLATE_NOOP("DiagnosisWnd", "X (%1):"), LabelUnit::Length,
            [](const Reading &r) { return length(r, r.record.x); }, nullptr},
        Row{R::Tracker, "Cartesian", QT_TRANSLATE_NOOP("DiagnosisWnd", "Y (%1):"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Y (%1):"), LabelUnit::Length,
            [](const Reading &r) { return length(r, r.record.y); }, nullptr},
        Row{R::Tracker, "Cartesian", QT_TRANSLATE_NOOP("DiagnosisWnd", "Z (%1):"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Z (%1):"), LabelUnit::Length,
            [](const Reading &r) { return length(r, r.record.z); }, nullptr},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "ADM Distance (%1) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "ADM Distance (%1) :"), LabelUnit::Length,
            [](const Reading &r) { return length(r, r.record.admDistance); }, nullptr},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "ADM Intensity (V) :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.admIntensity) + QStringLiteral("(V)"); },
            nullptr},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "Laser Intensity (V) :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.laserIntensity) + QStringLiteral("(V)"); },
            nullptr},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "True IFM :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return trueFalse(r.record.trueIFM); },
            [](const Reading &r) { return blackWhenTrue(r.record.trueIFM); }},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "ADM Temp1 (V) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "ADM Temp1 (V) :"), LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.admTemperature1); }, nullptr},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "ADM Temp2 (V) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "ADM Temp2 (V) :"), LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.admTemperature2); }, nullptr},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "Tube Intensity (V) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Tube Intensity (V) :"), LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.tubeIntensity); }, nullptr},
        Row{R::Tracker, "ADM IFM Diagnosis", QT_TRANSLATE_NOOP("DiagnosisWnd", "Tube Temperature (%1) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Tube Temp (%1) :"), LabelUnit::Temperature,
            [](const Reading &r) {
                // Follows the length decimals, unlike the air temperature with its fixed 3. The
                // refresh label is shorter than the build label, so the first rewrite of the
                // labels turns "Tube Temperature" into "Tube Temp".
                return atReadingPrecision(r, r.units.convertTemperature(r.record.tubeTemperature));
            },
            nullptr},
        Row{R::Tracker, "Level", QT_TRANSLATE_NOOP("DiagnosisWnd", "LevelX :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.levelX); }, nullptr},
        Row{R::Tracker, "Level", QT_TRANSLATE_NOOP("DiagnosisWnd", "LevelY :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return atReadingPrecision(r, r.record.levelY); }, nullptr},
        Row{R::Tracker, "Environmental", QT_TRANSLATE_NOOP("DiagnosisWnd", "Air Temperature (%1) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Air Temperature (%1) :"), LabelUnit::Temperature,
            [](const Reading &r) { return fixed(r.units.convertTemperature(r.record.airTemperature), 3); }, nullptr},
        Row{R::Tracker, "Environmental", QT_TRANSLATE_NOOP("DiagnosisWnd", "Air Pressure (%1) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Air Pressure (%0) :"), LabelUnit::Pressure,
            [](const Reading &r) {
                // The record's value is in mmHg, so only the pascal setting scales it: 760 becomes
                // about 101325. Other pressureUnit values show the number unscaled.
                const double factor = r.pressureUnit == 1 ? PressureUnit::pascalsPerMmHg : 1.0;
                // The product is narrowed to float before printing. Near 101325 neighbouring
                // floats lie 1/128 apart, so the third decimal there moves in steps of about
                // 0.008.
                return fixed(float(r.record.airPressure * factor), 3);
            },
            nullptr},
        Row{R::Tracker, "Environmental", QT_TRANSLATE_NOOP("DiagnosisWnd", "Air Humidity (%) :"), nullptr, LabelUnit::None,
            [](const Reading &r) { return general(r.record.humidity); }, nullptr},
        Row{R::Tracker, "Environmental", QT_TRANSLATE_NOOP("DiagnosisWnd", "Mat Temperature (%1) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Mat Temperature (%1) :"), LabelUnit::Temperature,
            [](const Reading &r) { return general(r.units.convertTemperature(r.record.materialTemperature)); },
            nullptr},
        Row{R::Tracker, "Environmental", QT_TRANSLATE_NOOP("DiagnosisWnd", "Body Temperature (%1) :"), QT_TRANSLATE_NOOP("DiagnosisWnd", "Body Temperature (%1) :"),
            LabelUnit::Temperature,
            [](const Reading &r) {
                // Zero, negative and NaN readings become 0 here, as NaN fails the comparison too.
                // The clamp acts on the record's value before the conversion, so the text is 0
                // expressed in the display unit, which need not read "0".
                const float body = r.record.bodyTemperature > 0.0f ? r.record.bodyTemperature : 0.0f;
                return general(r.units.convertTemperature(body));
            },
            nullptr},

    };
    // The group names must match those in the form's tree: a name with no match there leaves its
    // rows without items, and the window passes over them.
    addProbeRoot(rows, R::Kv360, {"Kv360_Status", "Kv360_Encoders", "Kv360_Angles", "Kv360_Optics"}, true,
                 QT_TRANSLATE_NOOP("DiagnosisWnd", "Roll (deg) :"));
    addProbeRoot(rows, R::KivoProbe, {"Kv_Status", "Kv_Encoders", "Kv_Angles", "Kv_Optics"}, true,
                 QT_TRANSLATE_NOOP("DiagnosisWnd", "IRoll (deg) :"));
    // The first level row shares accLevelX with the "Level X :" row of the probe roots; the second
    // has a field of its own, drxLevelY.
    rows.push_back({R::Drx, "Drx_Level", QT_TRANSLATE_NOOP("DiagnosisWnd", "DRX LevelX (deg) :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.accLevelX); }, nullptr});
    rows.push_back({R::Drx, "Drx_Level", QT_TRANSLATE_NOOP("DiagnosisWnd", "DRX LevelY (deg) :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.drxLevelY); }, nullptr});
    addAngleRows(rows, R::Drx, "Drx_Encoders", QT_TRANSLATE_NOOP("DiagnosisWnd", "IRoll (deg) :"));
    rows.push_back({R::Drx, "Drx_Angles", QT_TRANSLATE_NOOP("DiagnosisWnd", "DRX AZ (deg) :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.drxAzimuth); }, nullptr});
    rows.push_back({R::Drx, "Drx_Angles", QT_TRANSLATE_NOOP("DiagnosisWnd", "DRX EL (deg) :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.drxElevation); }, nullptr});
    // No colour function, so the value keeps the default colour; the DRX's mode 9 shows its colour
    // on the tracker's "Operation Mode :" row instead.
    rows.push_back({R::Drx, "Drx_Status", QT_TRANSLATE_NOOP("DiagnosisWnd", "Operation Mode :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return DiagnosisRowTable::drxModeName(r.record.drxOperationMode); },
                    nullptr});
    // False leaves out the encoder yaw, so this root's encoder group holds the roll alone.
    addProbeRoot(rows, R::LumoProbe, {"lumoProbe_Status", "lumoProbe_Encoder", "lumoProbe_Angles", "lumoProbe_Optics"},
                 false, QT_TRANSLATE_NOOP("DiagnosisWnd", "Roll (deg) :"));
    // The second lumoProbe model: status of its buttons, no encoder rows.
    rows.push_back({R::LumoProbe2, "Probe_Status", QT_TRANSLATE_NOOP("DiagnosisWnd", "Probe Trigger :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return trueFalse(r.record.probeTrigger != 0); }, nullptr});
    // Takes the reading's decimals plus 2 but no length conversion, so a change of length unit
    // changes its digits and not its value.
    rows.push_back({R::LumoProbe2, "Probe_Status", QT_TRANSLATE_NOOP("DiagnosisWnd", "Probe Stylus :"), nullptr, LabelUnit::None,
                    [](const Reading &r) { return atReadingPrecision(r, r.record.probeStylus); }, nullptr});
    addAngleRows(rows, R::LumoProbe2, "Probe_Angles", QT_TRANSLATE_NOOP("DiagnosisWnd", "Roll (deg) :"));
    addOpticsRows(rows, R::LumoProbe2, "Probe_Optics");
    return rows;
}

} // namespace

// Marks a distance whose trueIFM is false, and tracker mode 3. The colour functions read it at a
// refresh, not while the table is built.
const QColor DiagnosisRowTable::orange(255, 170, 0);

// The function-local static is built on the first call and lives until the program ends, so the
// reference and the row indices stay valid for callers that keep them.
const std::vector<DiagnosisRowTable::Row> &DiagnosisRowTable::rows()
{
    static const std::vector<Row> table = makeRows();
    return table;
}

// The result doubles as the index of the root's item in the tree, so the Root values must follow
// the form's order of top-level items. Two models share Kv360. For a model without a case, the -1
// matches no root and the window hides the accessory roots.
int DiagnosisRowTable::accessoryRoot(ORVDEVICE_MODEL model)
{
    switch (model) {
    case ORV_MODEL_KV360:
    case ORV_MODEL_KS360: return Kv360;
    case ORV_MODEL_KIVO_PROBE: return KivoProbe;
    case ORV_MODEL_DRX: return Drx;
    case ORV_MODEL_LUMOPROBE: return LumoProbe;
    case ORV_MODEL_LUMOPROBE2: return LumoProbe2;
    default: return -1;
    }
}

QString DiagnosisRowTable::trackerModeName(quint32 mode)
{
    // The range is checked before the narrowing to int, so a number too large for int is never
    // converted; 12 becomes -1 and, like 4, ends as "Unknown".
    const int known = mode <= 9 ? int(mode) : -1;
    return QCoreApplication::translate(context, modeName(known, QT_TRANSLATE_NOOP("DiagnosisWnd", "Idle")));
}

// A qint16 fits in int, so the mode needs no range check: a negative one falls to "Unknown" by
// itself.
QString DiagnosisRowTable::drxModeName(qint16 mode)
{
    return QCoreApplication::translate(context, modeName(mode, QT_TRANSLATE_NOOP("DiagnosisWnd", "OIdle")));
}

// Modes without a case share red with idle, so 4 looks like 0 and only the name tells them apart.
// Keep the cases in step with modeName(): a mode named there but missing here would show red.
QColor DiagnosisRowTable::trackerModeColour(quint32 mode)
{
    switch (mode) {
    case 0: return Qt::red;
    case 1: return Qt::green;
    case 2: return Qt::black;
    case 3: return orange;
    case 5: return Qt::gray;
    case 7: return Qt::cyan;
    case 9: return Qt::black;
    default: return Qt::red;
    }
}
