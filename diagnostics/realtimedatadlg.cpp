/*
 * Shows a live text dump of the tracker's diagnostic record. The constructor creates a controller
 * and a diagnostic mode guard, then starts a timer; each tick reads one record, formats it and
 * replaces the whole text. Dismissing the dialog releases the guard.
 */
#include "realtimedatadlg.h"

#include "DiagnosticModeGuard.h"
#include "ProcedureClock.h"
#include "DeviceHost.h"
#include "ui_rtdatadialog.h"

#include <orvinterface/CDevController.h>

realtimedatadlg::realtimedatadlg(DeviceHost *host)
    : QDialog(host->hostWidget())
    , ui(std::make_unique<Ui::rtdataDialog>())
    , m_host(host)
{
    ui->setupUi(this);
    m_controller = std::make_unique<CDevController>(host->device());
    m_diagnosticMode = std::make_unique<DiagnosticModeGuard>(host->device());
    // Started last, as timerEvent uses the controller. The timer runs on the interval realMs
    // returns, while each tick reports the nominal 100 ms back to ProcedureClock.
    m_timer.start(ProcedureClock::realMs(refreshMs), this);
}

realtimedatadlg::~realtimedatadlg()
{
    m_timer.stop();
}

QString realtimedatadlg::dumpText(const TCKDIAGDATA &d)
{
    QString text;
    text += tr("AZDiff:\t%1\n").arg(double(d.azDiff), 0, 'g', 6);
    text += tr("ELDiff:\t%1\n").arg(double(d.elDiff), 0, 'g', 6);
    text += tr("AZR1Cos:\t%1\n").arg(int(d.azR1Cos));
    text += tr("AZR1Sin:\t%1\n").arg(int(d.azR1Sin));
    text += tr("AZR2Cos:\t%1\n").arg(int(d.azR2Cos));
    text += tr("AZR2Sin:\t%1\n").arg(int(d.azR2Sin));
    text += tr("ELR1Cos:\t%1\n").arg(int(d.elR1Cos));
    text += tr("ELR1Sin:\t%1\n").arg(int(d.elR1Sin));
    text += tr("ELR2Cos:\t%1\n").arg(int(d.elR2Cos));
    text += tr("ELR2Sin:\t%1\n").arg(int(d.elR2Sin));
    text += tr("BasePhotoX:\t%1\n").arg(double(d.sensorXIntensity), 0, 'g', 6);
    text += tr("BasePhotoY:\t%1\n").arg(double(d.sensorXDistance), 0, 'g', 6);
    text += tr("CurPosX:\t%1\n").arg(double(d.curPosX), 0, 'g', 6);
    text += tr("CurPosY:\t%1\n").arg(double(d.curPosY), 0, 'g', 6);
    text += tr("HeartBeat:\t%1\n").arg(d.heartBeat);
    text += tr("Mode:\t%1\n").arg(d.mode);
    return text;
}

void realtimedatadlg::timerEvent(QTimerEvent *event)
{
    // Ticks of other timers, which Qt delivers to the same handler, go to the base class.
    if (event->timerId() != m_timer.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    TCKDIAGDATA record;
    m_controller->GetRTDiagData(record);
    ui->dataTextEdit->setText(dumpText(record));
    ProcedureClock::passed(refreshMs);
}

void realtimedatadlg::on_okButton_clicked()
{
    m_diagnosticMode->release();
}

void realtimedatadlg::reject()
{
    // QDialog routes Escape and the window's close button here. Releasing now matters because a
    // rejected dialog object can live on, and the guard would otherwise last until its
    // destruction.
    m_diagnosticMode->release();
    QDialog::reject();
}
