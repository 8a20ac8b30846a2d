#pragma once

#include <orvinterface/ORVInterface.h>

#include <QColor>
#include <QString>

#include <vector>

class convert_unit;

// The rows of the live diagnosis tree as data: under which root and group each row stands, its
// label (and the label it gets again at every refresh), which unit label fills its "%1", and
// how its value and value colour come from one real-time record.
class DiagnosisRowTable
{
public:
    enum Root { Tracker = 0, Kv360 = 1, KivoProbe = 2, Drx = 3, LumoProbe = 4, LumoProbe2 = 5, rootCount = 6 };
    enum class LabelUnit { None, Length, Temperature, Pressure };

    // What a row's value is made of.
    struct Reading
    {
        const REALTIME_INFO &record;
        const convert_unit &units;
        int decimals;        // length decimals of the display unit (values get 2 more)
        int pressureUnit;    // 0 mmHg, 1 Pa
        int accessoryRoot;   // the accessory root shown, -1 for none
    };

    struct Row
    {
        Root root;
        const char *group;          // key found in the group item's text
        const char *label;          // label at build; "%1" takes the unit label
        const char *refreshLabel;   // label written at every refresh, or null: kept
        LabelUnit unit;
        QString (*value)(const Reading &);
        QColor (*colour)(const Reading &);   // null: the value keeps the default colour
    };

    static const std::vector<Row> &rows();

    // The accessory root shown for an accessory model, -1 for none.
    static int accessoryRoot(ORVDEVICE_MODEL model);

    // Names of the tracker's and of the DRX's operation modes, and the tracker mode's colour.
    static QString trackerModeName(quint32 mode);
    static QString drxModeName(qint16 mode);
    static QColor trackerModeColour(quint32 mode);

    static const QColor orange;

private:
    DiagnosisRowTable() = delete;
};
