#include "DataWizard.h"

#include "DataMeasurePage.h"
#include "ProcedureHost.h"
#include "WizardGeometry.h"

#include "AppVersion.h"
#include "MessageBox.h"
#include "SoundCue.h"

#include <QAbstractButton>
#include <QPixmap>

DataWizard::DataWizard(ProcedureHost *host, const Frame &frame)
    : QWizard(host->hostWidget())
    , m_host(host)
    , m_closingSound(frame.closingSound)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(frame.formObjectName));
    resize(400, 300);
    setWindowTitle(tr(frame.formTitle));
    if (frame.watermark)
        setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(frame.watermark)));
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(tr(frame.title));
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/banner.png")));
    setOptions(QWizard::NoBackButtonOnLastPage | QWizard::NoBackButtonOnStartPage);
    if (frame.ownBackNextTexts) {
        setButtonText(QWizard::BackButton, tr("< Back"));
        setButtonText(QWizard::NextButton, tr("Next >"));
    }
    setButtonText(QWizard::FinishButton, tr("Save"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    WizardGeometry::placeOnScreenOf(this, host->hostWidget());
}

void DataWizard::addPage(int id, QWizardPage *page)
{
    setPage(id, page);
}

void DataWizard::setMeasuringPage(int id, DataMeasurePage *page)
{
    setPage(id, page);
    m_measuring = page;
}

void DataWizard::accept()
{
    if (m_measuring && !m_measuring->saveData())
        return;
    QDialog::accept();
    playClosingSound();
}

void DataWizard::reject()
{
    if (m_measuring && !discardConfirmed(m_measuring->unsavedRecords()))
        return;
    if (m_measuring)
        m_measuring->stopCollection();
    QDialog::reject();
    playClosingSound();
}

bool DataWizard::discardConfirmed(quint32 records)
{
    if (records == 0)
        return true;
    return MessageBox::question(this, tr(appTitle),
                                tr("Records collected and not saved: %1. Closing the wizard discards them.\n"
                                   "Close anyway?")
                                    .arg(records),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void DataWizard::playClosingSound()
{
    if (m_closingSound)
        SoundCue::play(QString::fromLatin1(closingSoundFile));
}

void DataWizard::showCustomButton(const QString &text)
{
    setButtonText(QWizard::CustomButton1, text);
    setOption(QWizard::HaveCustomButton1, true);
    button(QWizard::CustomButton1)->setEnabled(true);
}

void DataWizard::hideCustomButton()
{
    setOption(QWizard::HaveCustomButton1, false);
}
