#pragma once

#include <QWizardPage>

class DataWizard;
class ProcedureHost;

// The measuring page of a data collection wizard: it owns the capture, saves it when the wizard
// is accepted and stops and releases it when the wizard is rejected (the stop completes the
// wizard's close even when the device reports an error).
class DataMeasurePage : public QWizardPage
{
    Q_OBJECT

public:
    explicit DataMeasurePage(ProcedureHost *host, QWidget *parent = nullptr);

    virtual void saveData() = 0;
    virtual void stopCollection() = 0;

protected:
    ProcedureHost *host() const { return m_host; }
    DataWizard *dataWizard() const;
    // Switches the wizard's custom button on with text and sends its clicks to
    // onCustomButton(which) (connected once).
    void offerCustomButton(const QString &text);
    virtual void onCustomButton(int which) = 0;
    // Shows the device library's own message for a failed call.
    void showDeviceError(int code) const;

private:
    ProcedureHost *m_host;
    bool m_connected = false;
};
