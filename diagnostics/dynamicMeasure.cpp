#include "dynamicMeasure.h"

#include "AppVersion.h"
#include "DataWizard.h"
#include "DynamicDataFile.h"
#include "ProcedureHost.h"
#include "dynamicIntro.h"
#include "ui_dynamicMeasure.h"

#include <MessageBox.h>
#include <SoundCue.h>

#include <QAbstractButton>
#include <QDateTime>
#include <QPixmap>

namespace {

constexpr int measurePageId = 1;

void setWatermark(QWizardPage *page, const char *picture)
{
    page->setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(picture)));
}

} // namespace

dynamicMeasure::dynamicMeasure(ProcedureHost *host, const dynamicIntro *intro, QWidget *parent)
    : DataMeasurePage(host, parent)
    , ui(std::make_unique<Ui::dynamiclMeasureClass>())
    , intro(intro)
    , units(host)
    , buffer(host->device())
{
    ui->setupUi(this);
    setWatermark(this, ":/rsc/image/Dyn_Measure.PNG");
}

dynamicMeasure::~dynamicMeasure() = default;

void dynamicMeasure::setVisible(bool visible)
{
    DataMeasurePage::setVisible(visible);
    if (!visible)
        return;
    collected = 0;
    points = intro->pointCount();
    rate = intro->samplingFrequency() ? 1000u / intro->samplingFrequency() : 0u;
    status = nullptr;
    offerCustomButton(tr("Start"));
}

void dynamicMeasure::setStartEnabled(bool enabled)
{
    if (QWizard *w = wizard())
        w->button(QWizard::CustomButton1)->setEnabled(enabled);
}

void dynamicMeasure::onCustomButton(int which)
{
    if (which != QWizard::CustomButton1 || !wizard() || wizard()->currentId() != measurePageId)
        return;
    setWatermark(this, ":/rsc/image/Dyn_Data_Progress.png");
    setStartEnabled(false);
    startCapture();
}

void dynamicMeasure::startCapture()
{
    QString why;
    if (!buffer.allocate(DynamicDataFile::fieldCount, points, &why)) {
        MessageBox::warning(this, tr(appTitle),
                            tr("Cannot  allocate memory: %1, Please enter less number of points").arg(why));
        return;
    }
    collected = 0;
    ui->data_count->setText(QStringLiteral("0"));
    started = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy hh:mm:ss:zzz"));
    CDevController controller(host()->device());
    int result = controller.TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, buffer.data(),
                                                      TCKDATAMASK(DynamicDataFile::maskLowWord), points, rate,
                                                      status, false);
    if (result == ORV_OK) {
        buffer.setArmed();
        result = host()->device()->TrackerCommandTrigger();
    }
    if (result != ORV_OK) {
        // Nothing is captured: say why and let the user try again.
        showDeviceError(result);
        setStartEnabled(true);
        return;
    }
    startPolling(pollMs);
}

void dynamicMeasure::poll()
{
    FIFO_INFO fifo;
    if (CDevController(host()->device()).TrackerFIFOinformation(fifo) != ORV_OK)
        return;
    const unsigned count = buffer.clamp(fifo.recordsCaptured);
    collected = count;
    if (count >= points) {
        stopPolling();
        SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
        setWatermark(this, ":/rsc/image/Dyn_Data_Finished.png");
        setStartEnabled(true);
    }
    ui->data_count->setText(QString::number(count));
}

void dynamicMeasure::releaseRecords()
{
    stopPolling();
    const int stopped = buffer.release();
    if (stopped != ORV_OK)
        showDeviceError(stopped);
    close();
}

bool dynamicMeasure::saveData()
{
    const int stopped = buffer.stop();
    if (stopped != ORV_OK) {
        showDeviceError(stopped);
        return true;
    }
    QString label;
    const int decimals = units.lengthUnit(label) + 2;
    stopPolling();
    if (buffer.isNull()) {
        close();
        return true;
    }
    const unsigned count = buffer.clamp(collected);
    RecordSaver::Request request;
    request.startPath = host()->lastPath();
    request.filter = tr("Dynamic_Data (*.csv)");
    request.records = count;
    request.write = [&](const QString &fileName, QString *error, WriteProgress &progress) {
        return DynamicDataFile::save(fileName, started, buffer.data(), count, decimals, error, &progress);
    };
    request.chosenName = [this](const QString &name) { host()->setLastPath(name); };
    return saveRecords(request) != RecordSaver::Outcome::Kept;
}

void dynamicMeasure::stopCollection()
{
    stopPolling();
    const int stopped = buffer.release();
    if (stopped != ORV_OK) {
        showDeviceError(stopped);
        return;
    }
    close();
}
