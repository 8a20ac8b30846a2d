/*
 * Sets up the shared distance page for the inside measurement: the constructor passes this page's
 * ids, pictures, texts and flags to the base class, then builds the form and gives the base the
 * widgets to work with.
 */
#include "bbtrkinsidewzd.h"

#include "birdbathwzd.h"
#include "ui_bbtrkinsidewzd.h"

bbtrkinsidewzd::bbtrkinsidewzd(ProcedureHost *host)
    : BirdbathDistancePage(host,
                           {birdbathwzd::InsideMeasurePage, birdbathwzd::ResultPage, QWizard::CustomButton3,
                            QT_TRANSLATE_NOOP("BirdbathDistancePage", "Take Measurement Inside"),
                            ":/rsc/image/BB_Tracker_In.PNG",
                            ":/rsc/image/Measure_inside_B.png", ":/rsc/image/Measure_inside_A.png",
                            "Taking Inside Target Measurement", "Taking Inside Target Measurement",
                            ": RMS Distance : %1",
                            QT_TRANSLATE_NOOP("BirdbathDistancePage", "Inside Distance Measurement"),
                            ShownLogLineEndsLine | RelabelPickWhenDone})
    , ui(new Ui::bbtrkinsidewzdClass)
{
    ui->setupUi(this);
    // These widgets exist only once setupUi has run, so the form can't be attached any earlier.
    attachForm(ui->trk1, ui->trk2, ui->trk1Val, ui->trk2Val, ui->rtValue);
}

bbtrkinsidewzd::~bbtrkinsidewzd()
{
    // Frees only the struct of pointers; the widgets are children of the page and go with it.
    delete ui;
}
