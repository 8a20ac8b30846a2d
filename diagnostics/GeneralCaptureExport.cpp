/*
 * Ties a capture to the host's display settings and packs the result as a save request. request()
 * builds the CSV writer at once, so the units and the accessory model are those in force at that
 * moment, not those at the time of writing.
 */
#include "GeneralCaptureExport.h"

#include "CaptureCsvWriter.h"
#include "ProcedureHost.h"
#include "convert_unit.h"

#include <FileDialog.h>

CaptureCsvWriter GeneralCaptureExport::writer(ProcedureHost *host, quint64 mask, unsigned recordSize)
{
    const convert_unit units(host);
    QString lengthLabel;
    // The file shows two decimals more than the display: a unit shown with 3 is written with 5.
    const int decimals = units.lengthUnit(lengthLabel) + 2;
    QString temperatureLabel;
    units.temperatureUnit(temperatureLabel);
    CaptureCsvWriter::Units format;
    format.lengthFactor = host->lengthFactor();
    host->temperatureConversion(&format.temperatureFactor, &format.temperatureOffset);
    format.decimals = decimals;
    ORVDEVICE_MODEL model = ORV_MODEL_NONE;
    host->device()->getModel(model);
    return CaptureCsvWriter::forGeneralExport(mask, recordSize, format, lengthLabel, temperatureLabel, model);
}

RecordSaver::Request GeneralCaptureExport::request(ProcedureHost *host, const TCKDATAMASK &mask, unsigned recordSize,
                                                   const GDATCAP_TYPE *records, unsigned count)
{
    const CaptureCsvWriter file = writer(host, mask.bits(), recordSize);
    RecordSaver::Request request;
    request.startPath = host->lastPath();
    request.filter = FileDialog::untitled() + QStringLiteral(" (*.csv)");
    request.records = count;
    // The writer is held by value but the records only by pointer, so their memory must stay valid
    // until the save has run.
    request.write = [file, records, count](const QString &fileName, QString *error, WriteProgress &progress) {
        return file.save(fileName, records, count, error, &progress);
    };
    request.chosenName = [host](const QString &fileName) { host->setLastPath(fileName); };
    return request;
}
