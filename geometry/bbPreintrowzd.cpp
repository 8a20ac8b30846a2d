/*
 * Takes the choice of method and SMR sizes and homes the tracker before the wizard moves on. The
 * check box slots copy the ticks into public flags, firstChosenSize() reads those flags,
 * validatePage() homes to the result, and nextId() picks the route from the radio button.
 */
#include "bbPreintrowzd.h"

#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "TaskWaiter.h"
#include "birdbathwzd.h"
#include "ui_bbpreintrowzd.h"

#include <orvinterface/CORVDevice.h>

namespace {

constexpr quint32 kScaleBarRight = 0x100;
constexpr int kHomeTask = ORV_TASK_HOME;

} // namespace

bbPreintrowzd::bbPreintrowzd(ProcedureHost *procedureHost)
    : QWizardPage(procedureHost->hostWidget())
    , ui(new Ui::bbPreintrowzdClass)
    , host(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("Tracker Birdbath Calibration"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/Birdbath_Intro.png")));
    // Open to administrators, and to others only when their custom mask has bit 0x100.
    ui->radScalebar->setEnabled(host->isAdministrator() || (host->customMask() & kScaleBarRight));
    // Registered fields can be read by name from the wizard's other pages.
    registerField(QStringLiteral("smrOneHalf"), ui->checkBox_oneHalfSMR);
    registerField(QStringLiteral("smrHalf"), ui->checkBox_halfSMR);
    registerField(QStringLiteral("smrSevenEight"), ui->checkBox_sevenEightSMR);
}

bbPreintrowzd::~bbPreintrowzd()
{
    delete ui;
}

void bbPreintrowzd::on_checkBox_oneHalfSMR_clicked()
{
    // clicked comes from the user only; a setChecked() in code would leave the flag behind.
    oneHalfChosen = ui->checkBox_oneHalfSMR->isChecked();
}

void bbPreintrowzd::on_checkBox_halfSMR_clicked()
{
    halfChosen = ui->checkBox_halfSMR->isChecked();
}

void bbPreintrowzd::on_checkBox_sevenEightSMR_clicked()
{
    sevenEightChosen = ui->checkBox_sevenEightSMR->isChecked();
}

int bbPreintrowzd::firstChosenSize() const
{
    // The order is fixed and not that of clicking: with 0.5 and 7/8 inch ticked the result is 1.
    if (oneHalfChosen)
        return 0;
    if (halfChosen)
        return 1;
    if (sevenEightChosen)
        return 2;
    return -1;
}

// Runs once per accepted press of Next: the measuring pages expect the tracker homed to the
// first chosen size, so a home still running is waited for, and a refused home keeps the user
// here with the device's message.
bool bbPreintrowzd::validatePage()
{
    const int index = firstChosenSize();
    if (index < 0)
        return false;
    // Stored before homing, so the host keeps this index even when the home is refused.
    host->setHomeSmrIndex(index);
    CORVDevice *device = host->device();
    TaskWaiter::waitWhileRunning(device, kHomeTask, TaskWaiter::kHomeWaitLimitMs);
    const int result = device->Home(index);
    if (result != ORV_OK) {
        device->DisplayORVErrorMessage(result);
        return false;
    }
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    return true;
}

int bbPreintrowzd::nextId() const
{
    return ui->radScalebar->isChecked() ? birdbathwzd::ScaleBarCommentsPage : birdbathwzd::SetupIntroPage;
}
