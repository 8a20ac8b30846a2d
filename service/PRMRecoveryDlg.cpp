#include "PRMRecoveryDlg.h"

#include "ui_PRMRecoveryDlg.h"

#include "AppVersion.h"
#include "BlockingJob.h"
#include "FtpStore.h"
#include "PrmRecoveryInput.h"
#include "ProcedureClock.h"
#include "HostWindow.h"
#include "TrackerReachability.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>

namespace {

// The tracker controller's FTP account.
const char ftpUser[] = "root";
const char ftpPassword[] = "tarnish";

} // namespace

PRMRecoveryDlg::PRMRecoveryDlg(HostWindow *host)
    : QDialog(host ? host->hostWidget() : nullptr)
    , ui(std::make_unique<Ui::PRMRecoveryClass>())
{
    ui->setupUi(this);
    // Digits go in where the cursor is, as in any number field, up to the field's length; an
    // input mask would write over the digits after the cursor and drop those past its end.
    for (QLineEdit *number : {ui->lineSerialNum, ui->byte3, ui->byte2, ui->byte1, ui->byte0})
        number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), number));
}

PRMRecoveryDlg::~PRMRecoveryDlg() = default;

void PRMRecoveryDlg::reject()
{
    if (!m_busy)
        QDialog::reject();
}

void PRMRecoveryDlg::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// While a transfer runs this window takes no input, but a window manager may leave the keyboard
// here: the keys that answer a dialog answer as the transfer's Cancel.
bool PRMRecoveryDlg::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == this && m_cancelTransfer && key) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (event->type() == QEvent::KeyPress)
                m_cancelTransfer();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PRMRecoveryDlg::inform(const QString &text)
{
    MessageBox::information(this, tr(appTitle), text);
}

void PRMRecoveryDlg::warn(const QString &text)
{
    MessageBox::warning(this, tr(appTitle), text);
}

void PRMRecoveryDlg::reportFailure(const QString &reason)
{
    warn(tr("Failed to roll back factory settings. Make sure serial number and IP address match. Otherwise contact ORV Support!")
         + QStringLiteral("\n\n") + reason);
}

void PRMRecoveryDlg::on_pushButtonBrowse_clicked()
{
    const QString path = FileDialog::getOpenFileName(this, tr("Select PRM file"), QString(), QStringLiteral("*.prm"));
    if (path.isEmpty()) {
        inform(tr("You should select a PRM file to be used as a recovery PRM file!"));
        return;
    }
    if (!path.endsWith(QLatin1String(".prm"), Qt::CaseInsensitive)) {
        inform(tr("PRM file extension does not match!"));
        return;
    }
    ui->lineRecoveryFile->setText(path);
}

void PRMRecoveryDlg::on_pushButtonOk_clicked()
{
    ui->pushButtonOk->setEnabled(false);
    const auto enableReset = qScopeGuard([this] { ui->pushButtonOk->setEnabled(true); });
    recover();
}

void PRMRecoveryDlg::recover()
{
    const PrmRecoveryInput input(ui->lineRecoveryFile->text(), ui->lineSerialNum->text(),
                                 {ui->byte3->text(), ui->byte2->text(), ui->byte1->text(), ui->byte0->text()});
    const PrmRecoveryInput::Problem problem = input.check();
    if (problem == PrmRecoveryInput::Problem::NoFile) {
        inform(input.message(problem));
        return;
    }
    if (problem != PrmRecoveryInput::Problem::None) {
        warn(input.message(problem));
        return;
    }

    const QString address = input.address();
    const quint16 port = m_ftpPort;
    bool reachable = false;
    m_busy = true;
    BlockingJob::run(this, [&] { reachable = TrackerReachability::check(address, port); });
    m_busy = false;
    if (!reachable) {
        warn(tr("Ping command to ORV Laser Tracker failed. It is not reachable. Check your device connection and IP address!"));
        return;
    }

    if (MessageBox::question(this, tr(appTitle),
                             tr("This operation will roll back the ORV Laser Tracker PRM file to factory settings. Do you want to continue?"),
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        QDialog::reject();
        return;
    }

    QFile file(input.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        reportFailure(tr("The recovery file cannot be read: %1").arg(file.errorString()));
        return;
    }
    FtpStore::Request request;
    request.host = address;
    request.port = port;
    request.user = QString::fromLatin1(ftpUser);
    request.password = QString::fromLatin1(ftpPassword);
    request.remoteName = input.remoteName();
    request.content = file.read(PrmRecoveryInput::maxFileBytes + 1);
    request.deadlineMs = ProcedureClock::realMs(transferLimitMs);
    if (file.error() != QFileDevice::NoError || request.content.isEmpty()
        || request.content.size() > PrmRecoveryInput::maxFileBytes) {
        reportFailure(tr("The recovery file cannot be read: %1").arg(file.errorString()));
        return;
    }
    file.close();

    const FtpStore::Result result = transfer(request);
    if (result.outcome != FtpStore::Outcome::Stored) {
        reportFailure(FtpStore::describe(result));
        return;
    }
    warn(tr("Successfully rolled back to factory settings!"));
    accept();
}

// The transfer runs on a worker thread while a progress window shows that it is working and how
// much of the time limit is left; its Cancel ends the transfer at once.
FtpStore::Result PRMRecoveryDlg::transfer(FtpStore::Request request)
{
    std::atomic<bool> cancel{false};
    request.cancel = &cancel;
    const int limitSeconds = transferLimitMs / 1000;
    QProgressDialog progress(parentWidget());
    progress.setObjectName(QStringLiteral("transferProgress"));
    progress.setWindowTitle(tr(appTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setRange(0, limitSeconds);
    const QString working = tr("Storing the PRM file on the tracker...\n%1 s left");
    progress.setLabelText(working.arg(limitSeconds));
    connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel.store(true); });

    QElapsedTimer elapsed;
    QTimer update;
    connect(&update, &QTimer::timeout, [&] {
        const qint64 realLimit = qMax(1, request.deadlineMs);
        const int passed = int(qMin<qint64>(limitSeconds, elapsed.elapsed() * limitSeconds / realLimit));
        progress.setLabelText(working.arg(limitSeconds - passed));
        progress.setValue(passed);
    });

    FtpStore::Result result;
    m_busy = true;
    elapsed.start();
    update.start(progressUpdateMs);
    progress.show();
    // The keys answer as its Cancel does: it takes the keyboard from this window, which the job
    // disables, and where the keyboard stays here they cancel too.
    progress.activateWindow();
    if (auto *cancelButton = progress.findChild<QPushButton *>())
        cancelButton->setFocus();
    m_cancelTransfer = [&cancel] { cancel.store(true); };
    installEventFilter(this);
    BlockingJob::run(this, [&] { result = FtpStore::store(request); });
    removeEventFilter(this);
    m_cancelTransfer = nullptr;
    update.stop();
    progress.hide();
    m_busy = false;
    return result;
}
