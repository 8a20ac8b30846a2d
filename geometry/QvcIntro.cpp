/*
 * Sets up the introduction page and tells the wizard about moves through it. Showing or hiding it
 * first lets the wizard abort after a step back; only otherwise is the Cancel button allowed
 * again.
 */
#include "QvcIntro.h"

#include "PageWatermark.h"
#include "QvcWizard.h"
#include "ui_qvcintro.h"

QvcIntro::QvcIntro(ProcedureHost *) : ui(new Ui::QvcIntroClass)
{
    ui->setupUi(this);
    setTitle(tr("Full QVC Introduction"));
    PageWatermark::dress(this, ":/rsc/image/Full_QVC_Start.png", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

QvcIntro::~QvcIntro()
{
    delete ui;
}

void QvcIntro::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    auto *qvc = qobject_cast<QvcWizard *>(wizard());
    if (!qvc || qvc->abortWhenSteppedBack())
        return;
    qvc->setOption(QWizard::NoCancelButton, false);
}

// Also notes the wizard's current page in lastShownId, so the call has an effect although it is
// const.
int QvcIntro::nextId() const
{
    if (auto *qvc = qobject_cast<QvcWizard *>(wizard()))
        qvc->lastShownId = qvc->currentId();
    return QvcWizard::PosAPageId;
}
