/*
 * Decides which cells of a capture record become columns, under which header text, in which format
 * and in which order. The general export and the diagnostic file start from one shared list of
 * columns for bits 0 to 26 and append further bits; the dynamic and averaged files are the
 * diagnostic one with columns taken out, while the service log has a list of its own. A writer
 * pairs such a variant with cellOrder(mask), which tells where each set bit's cell lies in the
 * record. The functions hold no changeable state, so they can be called in any order.
 */
#include "CaptureColumnTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

using Column = CaptureColumnTable::Column;
using Cell = CaptureColumnTable::Cell;
using Unit = CaptureColumnTable::Unit;

// Qt finds a translation by context and source text together, so this must stay equal to the
// context in the QT_TRANSLATE_NOOP marks of the tables below.
const char *const translationContext = "MainWindow";

// The position in the array is the mode number found in the record: mode 2 gives "Track". New
// words belong at the end, and CaptureCsvWriter keeps its own array of nine words that must grow
// with this one.
const char *const modeWords[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Idle"),         QT_TRANSLATE_NOOP("MainWindow", "Position"),
    QT_TRANSLATE_NOOP("MainWindow", "Track"),        QT_TRANSLATE_NOOP("MainWindow", "Track_Idle"),
    QT_TRANSLATE_NOOP("MainWindow", "Tach_Tune"),    QT_TRANSLATE_NOOP("MainWindow", "Index_Search"),
    QT_TRANSLATE_NOOP("MainWindow", "Init_Position"), QT_TRANSLATE_NOOP("MainWindow", "Spiral_Search"),
    QT_TRANSLATE_NOOP("MainWindow", "ADM_Search"),
};

struct AccessoryHeader
{
    // Bit number in the capture mask, not the position of the cell in a record.
    int bit;
    const char *text;
};

// Rows must stay in ascending bit order, because accessoryHeaders() stops at the first bit above
// 34 for models with angles only. Bits 35, 38 and 39 have no row; the general export writes their
// values without a name.
const AccessoryHeader accessoryTexts[] = {
    {28, QT_TRANSLATE_NOOP("MainWindow", "Pitch(deg),")},
    {29, QT_TRANSLATE_NOOP("MainWindow", "Yaw(deg),")},
    {30, QT_TRANSLATE_NOOP("MainWindow", "Roll(deg),")},
    {31, QT_TRANSLATE_NOOP("MainWindow", "Elevation(deg),")},
    {32, QT_TRANSLATE_NOOP("MainWindow", "Azimuth(deg),")},
    {33, QT_TRANSLATE_NOOP("MainWindow", "Level_X,")},
    {34, QT_TRANSLATE_NOOP("MainWindow", "Level_Y,")},
    {36, QT_TRANSLATE_NOOP("MainWindow", "DRXPsdX,")},
    {37, QT_TRANSLATE_NOOP("MainWindow", "DRXPsdY,")},
};

// These models get every text of accessoryTexts, bits 36 and 37 included. diagnostic() does not
// use this test: there 340 alone selects the DRX names.
bool isDrxTrackingSensor(int model)
{
    return model == 340 || model == 380;
}

// These models get the texts of bits 28 to 34 only.
bool isProbeWithAngles(int model)
{
    return model == 330 || model == 331 || model == 350;
}

// The bit must lie between 0 and 63, since shifting a 64-bit value by more is undefined.
bool isSet(quint64 mask, int bit)
{
    return (mask >> bit) & 1u;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Callers that want other units or texts copy the columns first, as diagnostic() does.
const std::vector<Column> &CaptureColumnTable::baseColumns()
{
    // A "%1" belongs only in rows whose unit is Length or Temperature, because the writer fills in
    // a label for those two alone. The comma at the end of each text is the field separator of the
    // header line.
    static const std::vector<Column> columns = {
        {0, QT_TRANSLATE_NOOP("MainWindow", "Time_Stamp,"), Cell::Integer, Unit::Plain},
        {1, QT_TRANSLATE_NOOP("MainWindow", "Operation_Mode,"), Cell::ModeWord, Unit::Plain},
        {2, QT_TRANSLATE_NOOP("MainWindow", "Azimuth(Deg),"), Cell::Number, Unit::Plain},
        {3, QT_TRANSLATE_NOOP("MainWindow", "Elevation(Deg),"), Cell::Number, Unit::Plain},
        {4, QT_TRANSLATE_NOOP("MainWindow", "Laser_Distance(%1),"), Cell::Number, Unit::Length},
        {5, QT_TRANSLATE_NOOP("MainWindow", "Photo_XInt,"), Cell::Number, Unit::Plain},
        {6, QT_TRANSLATE_NOOP("MainWindow", "Photo_XDif,"), Cell::Number, Unit::Plain},
        {7, QT_TRANSLATE_NOOP("MainWindow", "Photo_YInt,"), Cell::Number, Unit::Plain},
        {8, QT_TRANSLATE_NOOP("MainWindow", "Photo_YDif,"), Cell::Number, Unit::Plain},
        {9, QT_TRANSLATE_NOOP("MainWindow", "TiltX,"), Cell::Number, Unit::Plain},
        {10, QT_TRANSLATE_NOOP("MainWindow", "TiltY,"), Cell::Number, Unit::Plain},
        {11, QT_TRANSLATE_NOOP("MainWindow", "Distance_Error,"), Cell::Flag, Unit::Plain},
        {12, QT_TRANSLATE_NOOP("MainWindow", "Path_Error,"), Cell::Flag, Unit::Plain},
        {13, QT_TRANSLATE_NOOP("MainWindow", "X-axis(%1),"), Cell::Number, Unit::Length},
        {14, QT_TRANSLATE_NOOP("MainWindow", "Y-axis(%1),"), Cell::Number, Unit::Length},
        {15, QT_TRANSLATE_NOOP("MainWindow", "Z-axis(%1),"), Cell::Number, Unit::Length},
        {16, QT_TRANSLATE_NOOP("MainWindow", "Air_Temp(%1),"), Cell::Number, Unit::Temperature},
        {17, QT_TRANSLATE_NOOP("MainWindow", "Air_Pressure(mmHg),"), Cell::Number, Unit::Plain},
        {18, QT_TRANSLATE_NOOP("MainWindow", "Material_Temp1(%1),"), Cell::Number, Unit::Temperature},
        {19, QT_TRANSLATE_NOOP("MainWindow", "Material_Temp2(%1),"), Cell::Number, Unit::Temperature},
        {20, QT_TRANSLATE_NOOP("MainWindow", "Material_Temp3(%1),"), Cell::Number, Unit::Temperature},
        {22, QT_TRANSLATE_NOOP("MainWindow", "ADM_Distance(%1),"), Cell::Number, Unit::Length},
        {21, QT_TRANSLATE_NOOP("MainWindow", "ADM_Intensity(V),"), Cell::Number, Unit::Plain},
        {23, QT_TRANSLATE_NOOP("MainWindow", "ADM_Temp1(V),"), Cell::Number, Unit::Plain},
        {24, QT_TRANSLATE_NOOP("MainWindow", "ADM_Temp2(V),"), Cell::Number, Unit::Plain},
        {25, QT_TRANSLATE_NOOP("MainWindow", "Tube_Intensity(V),"), Cell::Number, Unit::Plain},
        {26, QT_TRANSLATE_NOOP("MainWindow", "Tube_Temperature(%1),"), Cell::Number, Unit::Temperature},
    };
    return columns;
}

// The pointer leads into this variant's own vector, so it is valid only while the variant lives
// and its columns are unchanged. Null tells the caller that the bit's cell is to be skipped.
const Column *CaptureColumnTable::Variant::column(int bit) const
{
    for (const Column &c : columns) {
        if (c.bit == bit)
            return &c;
    }
    return nullptr;
}

// Each bit from 28 to 39 gets a column for any model; the model decides only whether that column
// has a name. The values are therefore written even for an unknown accessory.
CaptureColumnTable::Variant CaptureColumnTable::generalExport(int model)
{
    Variant variant{translationContext, baseColumns()};
    const bool drx = isDrxTrackingSensor(model);
    const bool named = drx || isProbeWithAngles(model);
    for (int bit = firstAccessoryBit; bit <= lastAccessoryBit; ++bit) {
        const char *header = nullptr;
        // For model 330, bit 34 finds "Level_Y,", but bit 36 keeps a null header although it has a
        // row, because it lies above 34 and the model is not a DRX one. For model 0 all twelve
        // headers stay null.
        for (const AccessoryHeader &h : accessoryTexts) {
            if (h.bit == bit && named && (drx || bit <= 34))
                header = h.text;
        }
        // A null header still makes a column: the value is written and the writer puts an empty
        // field over it. Leaving the column out would drop the value as well.
        variant.columns.push_back({bit, header, Cell::Number, Unit::Plain});
    }
    return variant;
}

// The base columns are copied, stripped of their units and given fixed-unit texts; then come bit
// 27 and the eight accessory bits 28 to 35. Bits 36 to 39 get no column, so their cells are
// skipped.
CaptureColumnTable::Variant CaptureColumnTable::diagnostic(int model)
{
    const char *const context = "diagnosticDataMeasure";
    // Model 380 takes the second set of names here, unlike in the general export.
    const bool drx = model == 340;
    Variant variant{context, {}};
    for (const Column &c : baseColumns()) {
        // The copy leaves the shared base table untouched. With the unit set to Plain the writer
        // neither converts the number nor replaces "%1", which is why each header with a
        // placeholder needs a replacement below.
        Column plain = c;
        plain.unit = Unit::Plain;
        variant.columns.push_back(plain);
    }
    // The device's own units stand in the diagnostic headers.
    static const char *const fixedUnitHeaders[][2] = {
        {"Laser_Distance(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Laser_Distance(mm),")},
        {"X-axis(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "X-axis(mm),")},
        {"Y-axis(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Y-axis(mm),")},
        {"Z-axis(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Z-axis(mm),")},
        {"Air_Temp(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Air_Temp(C),")},
        {"Material_Temp1(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Material_Temp1(C),")},
        {"Material_Temp2(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Material_Temp2(C),")},
        {"Material_Temp3(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Material_Temp3(C),")},
        {"ADM_Distance(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "ADM_Distance(mm),")},
        {"ADM_Temp2(V),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "ADM_Temp2,")},
        {"Tube_Temperature(%1),", QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Tube_Temperature(C),")},
    };
    // Headers are matched by their whole text, not by bit. A base header reworded without its twin
    // in fixedUnitHeaders would no longer match, and a "%1" in it would reach the file.
    for (Column &c : variant.columns) {
        for (const auto &pair : fixedUnitHeaders) {
            if (std::strcmp(c.header, pair[0]) == 0)
                c.header = pair[1];
        }
    }
    // The row number is the bit minus 28; the first text is for model 340, the second for all
    // others. Row 3 is thus bit 31: "DRX_El(deg)," or "EncRoll(deg),".
    static const char *const accessory[][2] = {
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "DRX_Pitch(deg),"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Pitch(deg),")},
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "DRX_Yaw(deg),"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Yaw(deg),")},
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "DRX_Roll(deg),"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Roll(deg),")},
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "DRX_El(deg),"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "EncRoll(deg),")},
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "DRX_Az(deg),"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "EncYaw(deg),")},
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "DRX_LevelX(deg),"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Tip_X(mm),")},
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "DRX_LevelY(deg),"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Tip_Y(mm),")},
        // The last text of the header carries no comma.
        {QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Unused"), QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Tip_Z(mm)")},
    };
    // Added between bits 26 and 28, so the columns stay in record order.
    variant.columns.push_back({targetVelocityBit, QT_TRANSLATE_NOOP("diagnosticDataMeasure", "Target_Velocity(mps),"),
                               Cell::Number, Unit::Plain});
    for (int k = 0; k < 8; ++k)
        variant.columns.push_back({firstAccessoryBit + k, accessory[k][drx ? 0 : 1], Cell::Number, Unit::Plain});
    return variant;
}

namespace {

// Drops the listed bits and every bit from fromBit upwards. The default of 64 lies above any mask
// bit, so then the list alone counts. The variant is taken by value, so the caller's copy is not
// changed.
CaptureColumnTable::Variant withoutBits(CaptureColumnTable::Variant variant, std::initializer_list<int> bits,
                                        int fromBit = 64)
{
    auto dropped = [&](const Column &c) {
        return c.bit >= fromBit || std::find(bits.begin(), bits.end(), c.bit) != bits.end();
    };
    // remove_if keeps the remaining columns in their former order, so the record order survives.
    variant.columns.erase(std::remove_if(variant.columns.begin(), variant.columns.end(), dropped),
                          variant.columns.end());
    return variant;
}

} // namespace

// The accessory columns of bits 28 to 35 stay, named for the model as in the diagnostic file.
CaptureColumnTable::Variant CaptureColumnTable::dynamicData(int model)
{
    return withoutBits(diagnostic(model), {16, 17, targetVelocityBit});
}

// The model passed has no effect on the result, since all columns from bit 27 upwards are cut off,
// and the accessory block with them.
CaptureColumnTable::Variant CaptureColumnTable::dataLogging()
{
    return withoutBits(diagnostic(0), {}, targetVelocityBit);
}

// With bits 20, 21 and 22 set the result is 20, 22, 21, because position 21 stands for bit 22 and
// position 22 for bit 21. The index of a bit in the result is the index of its cell in the record;
// an empty mask gives an empty list.
std::vector<int> CaptureColumnTable::cellOrder(quint64 mask)
{
    std::vector<int> order;
    for (int position = 0; position < 64; ++position) {
        const int recordBit = recordBitAt(position);
        if (isSet(mask, recordBit))
            order.push_back(recordBit);
    }
    return order;
}

// Equals the length of cellOrder(mask). Bits for which a variant has no column count too, since
// their cells take up room in the record.
int CaptureColumnTable::cellCount(quint64 mask)
{
    return qPopulationCount(mask);
}

// Set bits without a text add nothing here, so the list can be shorter than the number of
// accessory values; generalExport() keeps a column for them. A model that is in neither group gets
// an empty list.
QStringList CaptureColumnTable::accessoryHeaders(int model, quint64 mask)
{
    QStringList headers;
    const bool drx = isDrxTrackingSensor(model);
    if (!drx && !isProbeWithAngles(model))
        return headers;
    for (const AccessoryHeader &h : accessoryTexts) {
        // Ending the loop here is right only because the rows ascend by bit.
        if (!drx && h.bit > 34)
            break;
        if (isSet(mask, h.bit))
            headers << QCoreApplication::translate(translationContext, h.text);
    }
    return headers;
}

// The mode is unsigned, so a cell with its top bit set reads as a large number and takes the
// numeric way out instead of indexing before the array.
QString CaptureColumnTable::modeWord(quint32 mode)
{
    if (mode < std::size(modeWords))
        return QCoreApplication::translate(translationContext, modeWords[mode]);
    return QString::number(mode);
}

QString CaptureColumnTable::flagWord(qint32 flag)
{
    // Only 0 and 1 have words; another value, such as -1, is written as it is instead of passing
    // for true.
    switch (flag) {
    case 0: return QCoreApplication::translate(translationContext, "False");
    case 1: return QCoreApplication::translate(translationContext, "True");
    default: return QString::number(flag);
    }
}

// The order of the rows is the order in the file: bit 6 comes before bit 5, and bit 4 after bit
// 10. It takes forVariantInColumnOrder() to keep it, as forVariant() would follow the record. Bits
// 13 to 15, 19, 20 and 26 have no row and are left out. All units are Plain, so values are written
// unconverted.
CaptureColumnTable::Variant CaptureColumnTable::dataLog()
{
    const char *const context = "dynamicDataCapt";
    return {context,
            {
                {0, QT_TRANSLATE_NOOP("dynamicDataCapt", "TIME "), Cell::Integer, Unit::Plain},
                {1, QT_TRANSLATE_NOOP("dynamicDataCapt", "Operation_Mode "), Cell::ModeWord, Unit::Plain},
                {2, QT_TRANSLATE_NOOP("dynamicDataCapt", "AZ "), Cell::Number, Unit::Plain},
                {3, QT_TRANSLATE_NOOP("dynamicDataCapt", "EL "), Cell::Number, Unit::Plain},
                {6, QT_TRANSLATE_NOOP("dynamicDataCapt", "PHOTOX-DISP "), Cell::Number, Unit::Plain},
                {5, QT_TRANSLATE_NOOP("dynamicDataCapt", "PHOTOX-INT "), Cell::Number, Unit::Plain},
                {8, QT_TRANSLATE_NOOP("dynamicDataCapt", "PHOTOY-DISP "), Cell::Number, Unit::Plain},
                {7, QT_TRANSLATE_NOOP("dynamicDataCapt", "PHOTOY-INT "), Cell::Number, Unit::Plain},
                {9, QT_TRANSLATE_NOOP("dynamicDataCapt", "TiltX "), Cell::Number, Unit::Plain},
                {10, QT_TRANSLATE_NOOP("dynamicDataCapt", "TiltY "), Cell::Number, Unit::Plain},
                {4, QT_TRANSLATE_NOOP("dynamicDataCapt", "Laser_Distance "), Cell::Number, Unit::Plain},
                {16, QT_TRANSLATE_NOOP("dynamicDataCapt", "Air_Temp(C) "), Cell::Number, Unit::Plain},
                {17, QT_TRANSLATE_NOOP("dynamicDataCapt", "Air_Pressure(mmHg) "), Cell::Number, Unit::Plain},
                {18, QT_TRANSLATE_NOOP("dynamicDataCapt", "Material_Temp1(C) "), Cell::Number, Unit::Plain},
                {22, QT_TRANSLATE_NOOP("dynamicDataCapt", "ADM_Distance(mm) "), Cell::Number, Unit::Plain},
                {21, QT_TRANSLATE_NOOP("dynamicDataCapt", "ADM_Intensity(V) "), Cell::Number, Unit::Plain},
                {23, QT_TRANSLATE_NOOP("dynamicDataCapt", "ADM_Temp1(V) "), Cell::Number, Unit::Plain},
                {24, QT_TRANSLATE_NOOP("dynamicDataCapt", "ADM_Temp2 "), Cell::Number, Unit::Plain},
                {25, QT_TRANSLATE_NOOP("dynamicDataCapt", "LASERTube_Int "), Cell::Number, Unit::Plain},
                {11, QT_TRANSLATE_NOOP("dynamicDataCapt", "Distance_Error "), Cell::Flag, Unit::Plain},
                {12, QT_TRANSLATE_NOOP("dynamicDataCapt", "Path_Error "), Cell::Flag, Unit::Plain},
            }};
}
