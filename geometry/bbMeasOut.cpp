/*
 * Configures the shared distance page for the outside measurement: page ids, button, pictures,
 * texts and behaviour flags go to the base class, which does the measuring work.
 */
#include "bbMeasOut.h"

#include "birdbathwzd.h"
#include "ui_bbmeasout.h"

bbMeasOut::bbMeasOut(ProcedureHost *host)
    : BirdbathDistancePage(host,
                           {birdbathwzd::OutsideMeasurePage, birdbathwzd::InsideCommentsPage, QWizard::CustomButton2,
                            QT_TRANSLATE_NOOP("BirdbathDistancePage", "Take Outside Measurement"),
                            ":/rsc/image/BB_Tracker_Out.PNG",
                            ":/rsc/image/Measure_out_A.png", ":/rsc/image/Measure_out_B.png",
                            "Taking Outside Target Measurement", "Taking Outside Target Measurement",
                            ": RMS Distance %1",
                            QT_TRANSLATE_NOOP("BirdbathDistancePage", "Outside Distance Measurement"),
                            LogsAngles | SoundOnNextSize | RehomeToFirstSizeOnLeaving})
    , ui(new Ui::bbMeasOutClass)
{
    ui->setupUi(this);
    // The widgets exist only after setupUi(), so the base class receives them here and not through
    // its constructor.
    attachForm(ui->trk1, ui->trk2, ui->trk1Val, ui->trk2Val, ui->rtValue);
}

bbMeasOut::~bbMeasOut()
{
    delete ui;
}
