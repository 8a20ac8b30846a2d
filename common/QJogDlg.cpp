/*
 * Turns the dialog's angle, distance and radius boxes into device commands. The slider gives an
 * exponent, and its power of ten reaches both angle boxes as their step by way of the line edit's
 * change signal. A command checks its boxes, calls the device and stores the return code in
 * m_lastResult; zero hands over to the host's task state and wait dialog, and another code is
 * shown as an error. setupUi connects the slots by name, so renaming a widget or a slot breaks the
 * link.
 */
#include "QJogDlg.h"

#include "ui_QJogDlg.h"

#include "AppVersion.h"
#include "MessageBox.h"
#include "ProcedureHost.h"

#include <QStatusBar>

#include <array>
#include <cmath>

namespace {

constexpr int kJogStatusTimeoutMs = 2000;
constexpr float kSearchSpeed = 40.0f;

} // namespace

QJogDlg::QJogDlg(ProcedureHost *host)
    : QDialog(ProcedureHost::widgetOf(host))
    , ui(std::make_unique<Ui::QJogDlgClass>())
    , m_host(host)
{
    ui->setupUi(this);
    ui->radioButton->setChecked(true);
    m_absolute = true;
    ui->horizontalSlider->setRange(-4, 2);
    ui->horizontalSlider->setValue(-4);
    // setValue emits nothing when the slider already stands at -4, so this direct call makes sure
    // that step and text are set.
    on_horizontalSlider_valueChanged(ui->horizontalSlider->value());
    ui->estDistance->setValue(5.0);
    // CustomizeWindowHint drops the default title bar hints, which leaves a title without a system
    // close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
}

QJogDlg::~QJogDlg() = default;

void QJogDlg::on_horizontalSlider_valueChanged(int value)
{
    // Position -4 gives 0.0001, 0 gives 1 and 2 gives 100. The step is set before the text,
    // because the text's change signal runs the slot that reads m_step.
    m_step = std::pow(10.0, value);
    ui->lineEdit->setText(QString::number(m_step, 'f', 4));
}

void QJogDlg::on_lineEdit_textChanged(const QString & /*text*/)
{
    ui->azAngle->setSingleStep(m_step);
    ui->elAngle->setSingleStep(m_step);
}

void QJogDlg::on_radioButton_clicked()
{
    m_absolute = true;
    // Changing the mode replaces both angles, so an absolute angle is not carried over as an
    // increment.
    ui->azAngle->setValue(0.0);
    ui->elAngle->setValue(0.0);
}

void QJogDlg::on_radioButton_2_clicked()
{
    m_absolute = false;
    ui->azAngle->setValue(0.001);
    ui->elAngle->setValue(0.001);
}

bool QJogDlg::inputUsable(std::initializer_list<const QDoubleSpinBox *> boxes)
{
    for (const QDoubleSpinBox *box : boxes) {
        // While the text is incomplete or out of range, value() still returns an earlier valid
        // number, so the text is tested first. The first bad box ends the check with a single
        // warning.
        if (!box->hasAcceptableInput()) {
            MessageBox::warning(this, tr(appTitle),
                                tr("\"%1\" is not a value between %2 and %3. Nothing was sent to the tracker.")
                                    .arg(box->text())
                                    .arg(box->minimum())
                                    .arg(box->maximum()));
            return false;
        }
    }
    return true;
}

void QJogDlg::startedTask(int taskCode)
{
    // Reached only after a zero result, so a refused command leaves the host's task state as it
    // was.
    m_host->setTaskState(taskCode);
    m_host->showWaitDialog();
}

void QJogDlg::on_jogButton_clicked()
{
    // clicked() is not emitted when a button is checked from code, so the mode is read from the
    // button itself.
    m_absolute = ui->radioButton->isChecked();
    if (!inputUsable({ui->azAngle, ui->elAngle}))
        return;
    const float azimuth = float(ui->azAngle->value());
    const float elevation = float(ui->elAngle->value());
    CORVDevice *device = m_host->device();

    int taskCode = 0;
    if (m_absolute) {
        TARGET_EXTENDED target;
        target.angular = 1;
        target.azimuth = azimuth;
        target.elevation = elevation;
        target.flag12 = 0;
        target.flag13 = 0;
        m_lastResult = device->JogTo(target);
        taskCode = ORV_TASK_JOG_TO;
    } else {
        TARGET_JOG step;
        step.azimuth = azimuth;
        step.elevation = elevation;
        step.relative = 1;
        m_lastResult = device->JogBy(step);
        taskCode = ORV_TASK_JOG_BY;
    }

    if (m_lastResult == 0) {
        startedTask(taskCode);
        return;
    }
    std::array<unsigned short, CORVDevice::ORV_TEXT_BUFFER_SIZE> text{};
    device->getORVErrorMessage(text.data(), m_lastResult);
    // fromUtf16 reads up to the first zero; this one stops it at the buffer's end even if the
    // message fills the buffer.
    text.back() = 0;
    m_host->mainStatusBar()->showMessage(QString::fromUtf16(text.data()), kJogStatusTimeoutMs);
}

void QJogDlg::on_pushButton_clicked()
{
    if (!inputUsable({ui->estDistance, ui->estRadius}))
        return;
    CORVDevice *device = m_host->device();
    m_lastResult = device->TargetSearch(float(ui->estDistance->value()), float(ui->estRadius->value()), kSearchSpeed);
    // A refused search is shown through the device's own message call, while a refused jog goes to
    // the status bar for two seconds.
    if (m_lastResult == 0)
        startedTask(ORV_TASK_TARGET_SEARCH);
    else
        device->DisplayORVErrorMessage(m_lastResult);
}

void QJogDlg::on_closeButton_clicked()
{
    // hide() neither destroys the dialog nor sets a result code, so m_step and m_lastResult
    // survive.
    hide();
}
