/*
 * Lets the measuring page decide how its wizard moves on and closes. Entering that page must first
 * win memory for the capture, Save goes through the page's saveData(), and Cancel stops the page's
 * capture before the dialog closes. In a wizard with no measuring page set, those steps are
 * skipped.
 */
#include "DataWizard.h"

#include "DataMeasurePage.h"
#include "SoundCue.h"

#include <QAbstractButton>
#include <QPixmap>

DataWizard::DataWizard(ProcedureHost *host, const Frame &frame)
    : ProcedureWizard(host)
    , m_closingSound(frame.options.testFlag(ClosingSound))
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(frame.formObjectName));
    resize(400, 300);
    setWindowTitle(tr(frame.formTitle));
    if (frame.watermark)
        setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(frame.watermark)));
    setWindowTitle(tr(frame.title));
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/banner.png")));
    // setOptions() replaces the whole option set, so HaveCustomButton1 is off from here until
    // showCustomButton() sets it.
    setOptions(QWizard::NoBackButtonOnLastPage | QWizard::NoBackButtonOnStartPage);
    setButtonTexts(tr("Save"), frame.options.testFlag(OwnBackNextTexts) ? BackNext::Own : BackNext::Toolkit);
    placeOnHostScreen();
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

quint32 DataWizard::unsavedRecords() const
{
    return m_measuring ? m_measuring->unsavedRecords() : 0;
}

bool DataWizard::validateCurrentPage()
{
    if (!ProcedureWizard::validateCurrentPage())
        return false;
    // nextId() is -1 on the last page and page(-1) is null, so without the m_measuring test a
    // wizard lacking that page would find the two equal and call through null.
    const bool leavesForTheMeasuring = m_measuring && currentPage() != m_measuring && page(nextId()) == m_measuring;
    return !leavesForTheMeasuring || m_measuring->reserveCapture();
}

// A Save pressed again (Enter twice) or a close while this wizard's records are being saved waits
// for that save: it neither opens a second one nor lets go of the records being written. Another
// window's save holds nothing back here.
void DataWizard::accept()
{
    if (savingRecords())
        return;
    if (m_measuring && !m_measuring->saveData())
        return;
    QDialog::accept();
    playClosingSound();
}

void DataWizard::reject()
{
    if (savingRecords())
        return;
    if (!closingConfirmed())
        return;
    // Reached only after the close is confirmed: a user who chooses to stay keeps the capture
    // running.
    if (m_measuring)
        m_measuring->stopCollection();
    QDialog::reject();
    playClosingSound();
}

bool DataWizard::savingRecords() const
{
    return m_measuring && m_measuring->saving();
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
    // A button disabled earlier is usable again whenever it is offered.
    button(QWizard::CustomButton1)->setEnabled(true);
}

void DataWizard::hideCustomButton()
{
    setOption(QWizard::HaveCustomButton1, false);
}
