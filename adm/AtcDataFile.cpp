/*
 * Turns captured records into comma-separated text by giving CaptureCsvWriter a header line, a
 * format for each cell and the number of decimals, and scrambles such a file in a separate step.
 * Labels and formats share one index, the cell's position in the record, so a change of field
 * order has to be made in both. scramble works on the file that write has left, so write must have
 * succeeded first.
 */
#include "AtcDataFile.h"

#include "CaptureCsvWriter.h"
#include "scrambleFile.h"

#include <QCoreApplication>

namespace {

// Each label carries its own comma and the last has none, so header can join them as they are; a
// translation has to keep the comma too. The macro only marks the texts, and header looks them up
// when called.
const char *const kLabels[AtcDataFile::kFieldCount] = {
    QT_TRANSLATE_NOOP("TempCompStart", "Time_Stamp,"),         QT_TRANSLATE_NOOP("TempCompStart", "Operation_Mode,"),
    QT_TRANSLATE_NOOP("TempCompStart", "Azimuth(Deg),"),       QT_TRANSLATE_NOOP("TempCompStart", "Elevation(Deg),"),
    QT_TRANSLATE_NOOP("TempCompStart", "Laser_Distance(mm),"), QT_TRANSLATE_NOOP("TempCompStart", "Photo_YInt,"),
    QT_TRANSLATE_NOOP("TempCompStart", "Photo_XDif,"),         QT_TRANSLATE_NOOP("TempCompStart", "Photo_YInt,"),
    QT_TRANSLATE_NOOP("TempCompStart", "Photo_YDif,"),         QT_TRANSLATE_NOOP("TempCompStart", "TiltX,"),
    QT_TRANSLATE_NOOP("TempCompStart", "TiltY,"),              QT_TRANSLATE_NOOP("TempCompStart", "Distance_Error,"),
    QT_TRANSLATE_NOOP("TempCompStart", "Path_Error,"),         QT_TRANSLATE_NOOP("TempCompStart", "X-axis(mm),"),
    QT_TRANSLATE_NOOP("TempCompStart", "Y-axis(mm),"),         QT_TRANSLATE_NOOP("TempCompStart", "Z-axis(mm),"),
    QT_TRANSLATE_NOOP("TempCompStart", "Air_Temp(C),"),        QT_TRANSLATE_NOOP("TempCompStart", "Air_Pressure(mmHg),"),
    QT_TRANSLATE_NOOP("TempCompStart", "Material_Temp1(C),"),  QT_TRANSLATE_NOOP("TempCompStart", "Material_Temp2(C),"),
    QT_TRANSLATE_NOOP("TempCompStart", "Material_Temp3(C),"),  QT_TRANSLATE_NOOP("TempCompStart", "ADM_Distance(mm),"),
    QT_TRANSLATE_NOOP("TempCompStart", "ADM_Intensity(V),"),   QT_TRANSLATE_NOOP("TempCompStart", "ADM_Temp1(V),"),
    QT_TRANSLATE_NOOP("TempCompStart", "ADM_Temp2,"),          QT_TRANSLATE_NOOP("TempCompStart", "Tube_Intensity(V),"),
    QT_TRANSLATE_NOOP("TempCompStart", "Tube_Temperature(C)"),
};

std::vector<CaptureCsvWriter::CellFormat> cellFormats()
{
    using Cell = CaptureColumnTable::Cell;
    // Cells not named below keep the writer's default format. Cells 11 and 12 are the
    // Distance_Error and Path_Error columns.
    std::vector<CaptureCsvWriter::CellFormat> cells(AtcDataFile::kFieldCount);
    cells[0].cell = Cell::Integer;
    cells[1].cell = Cell::ModeWord;
    cells[11].cell = Cell::Flag;
    cells[12].cell = Cell::Flag;
    return cells;
}

} // namespace

QString AtcDataFile::fileName(int trackerId)
{
    return QStringLiteral("ATC_Data_%1.csv").arg(trackerId);
}

QString AtcDataFile::header()
{
    QString text;
    for (const char *label : kLabels)
        text += QCoreApplication::translate("TempCompStart", label);
    return text;
}

bool AtcDataFile::write(const QString &name, const GDATCAP_TYPE *records, unsigned count, int decimals,
                        QString *error, WriteProgress *progress)
{
    CaptureCsvWriter::Units plain;
    plain.decimals = decimals;
    CaptureCsvWriter writer(header(), cellFormats(), kFieldCount, plain);
    writer.setLineEnd(QByteArrayLiteral("\r\n"));
    return writer.save(name, records, count, error, progress);
}

bool AtcDataFile::scramble(const QString &name)
{
    // The temporary UTF-8 bytes live until the call returns, so the pointer stays valid throughout
    // it.
    return scrambleFile(name.toUtf8().constData(), kScrambleKey, kScrambleMode);
}
