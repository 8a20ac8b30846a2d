/*
 * Collects the point count and capture rate that the measuring page later reads. Each showing
 * clears both values, and leaving the page forward reads them again from the inputs.
 */
#include "diagnosticDataIntro.h"

#include "AppVersion.h"
#include "CaptureRateCodes.h"
#include "DataWizard.h"
#include "MessageBox.h"
#include "DeviceHost.h"
#include "ui_diagnosticdataintro.h"

diagnosticDataIntro::diagnosticDataIntro(DeviceHost *host)
    : ui(std::make_unique<Ui::diagnosticDataIntroClass>())
    , m_host(host)
{
    ui->setupUi(this);
    ui->comboBox->addItems(CaptureRateCodes::texts(host->isVeltarOrMorvikPlus()));
}

diagnosticDataIntro::~diagnosticDataIntro() = default;

void diagnosticDataIntro::setVisible(bool visible)
{
    DataIntroPage::setVisible(visible);
    if (!visible)
        return;
    m_pointCount = 0;
    m_rateIndex = 0;
    MessageBox::warning(this, tr(appTitle),
                        tr("Diagnostic data will be encrypted and saved. Users have to contact ORV Support for "
                           "decrypting."));
}

bool diagnosticDataIntro::validatePage()
{
    // QWizard validates a page before asking for its next one, so nextId() sees these fresh
    // values.
    m_pointCount = readCount(ui->inputPoints);
    m_rateIndex = ui->comboBox->currentIndex();
    if (auto *w = qobject_cast<DataWizard *>(wizard()))
        w->setButtonText(QWizard::CustomButton1, tr("Start"));
    return true;
}

int diagnosticDataIntro::nextId() const
{
    // Rate index 0 counts as no rate chosen: 1000 points with index 0 still give 0, not page 1.
    return m_pointCount != 0 && m_rateIndex != 0 ? 1 : 0;
}
