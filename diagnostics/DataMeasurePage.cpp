#include "DataMeasurePage.h"

#include "DataWizard.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"

#include <QTimerEvent>

DataMeasurePage::DataMeasurePage(ProcedureHost *host, QWidget *parent)
    : QWizardPage(parent)
    , m_host(host)
{
}

DataMeasurePage::~DataMeasurePage()
{
    m_timer.stop();
}

void DataMeasurePage::startPolling(int nominalMs)
{
    m_pollMs = nominalMs;
    m_timer.start(ProcedureClock::realMs(nominalMs), this);
}

void DataMeasurePage::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWizardPage::timerEvent(event);
        return;
    }
    poll();
    ProcedureClock::passed(m_pollMs);
}

DataWizard *DataMeasurePage::dataWizard() const
{
    return qobject_cast<DataWizard *>(wizard());
}

void DataMeasurePage::offerCustomButton(const QString &text)
{
    DataWizard *w = dataWizard();
    if (!w)
        return;
    w->showCustomButton(text);
    if (!m_connected) {
        connect(w, &QWizard::customButtonClicked, this, [this](int which) { onCustomButton(which); });
        m_connected = true;
    }
}

void DataMeasurePage::showDeviceError(int code) const
{
    if (code != 0 && m_host->device())
        m_host->device()->DisplayORVErrorMessage(code);
}
