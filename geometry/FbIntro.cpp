/*
 * Builds the form, title and pictures of the opening page and leads on to the measuring page; it
 * measures nothing itself.
 */
#include "FbIntro.h"

#include "FbCheck.h"
#include "PageWatermark.h"
#include "ui_fbintro.h"

FbIntro::FbIntro(ProcedureHost *) : ui(new Ui::FbIntroClass)
{
    ui->setupUi(this);
    setTitle(tr("Front-Back Sight Check Introduction"));
    PageWatermark::dress(this, ":/rsc/image/fbcheck.PNG", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

FbIntro::~FbIntro()
{
    delete ui;
}

int FbIntro::nextId() const
{
    return FbCheck::MeasurePageId;
}
