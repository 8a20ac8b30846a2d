/*
 * Builds the introduction page, raises the distance and elevation warning while doing so, and
 * sends the wizard on to the measuring page.
 */
#include "intro1PQVC.h"

#include "AppVersion.h"
#include "MessageBox.h"
#include "OnePtQvcWzd.h"
#include "PageWatermark.h"
#include "ui_intro1pqvc.h"

#include <QCoreApplication>

intro1PQVC::intro1PQVC(ProcedureHost *) : ui(new Ui::intro1PQVCClass)
{
    ui->setupUi(this);
    setTitle(tr("One Point QVC Introduction"));
    PageWatermark::dress(this, ":/rsc/image/watermark1pqvc.PNG", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    const QString title = QCoreApplication::translate("MainWindow", appTitle);
    // It has no parent because a page under construction belongs to no wizard yet.
    MessageBox::warning(nullptr, title,
                        tr("1 Point QVC is adviced to be conducted when the SMR is beyond 2m from the tracker at +/- "
                           "5deg elevation."));
}

intro1PQVC::~intro1PQVC()
{
    delete ui;
}

int intro1PQVC::nextId() const
{
    // Names the next page outright, so the order of the page ids doesn't matter.
    return OnePtQvcWzd::MeasurePageId;
}
