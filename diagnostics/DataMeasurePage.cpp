#include "DataMeasurePage.h"

#include "DataWizard.h"
#include "ProcedureHost.h"

DataMeasurePage::DataMeasurePage(ProcedureHost *host, QWidget *parent)
    : QWizardPage(parent)
    , m_host(host)
{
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
