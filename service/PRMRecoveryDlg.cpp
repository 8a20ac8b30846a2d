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

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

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

// While a transfer runs, the keys that answer a dialog answer as its Cancel wherever the keyboard
// is in this window or the transfer's: a window manager may give the transfer's window the
// keyboard late, or leave it here, where the job lets no other input in.
bool PRMRecoveryDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_cancelTransfer)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Expose && m_transferWindow && watched == m_transferWindow->windowHandle())
        giveTheKeyboardToTheTransfer();
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (key && widget && (widget->window() == this || widget->window() == m_transferWindow)) {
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

// Once the window system shows the transfer's window: asked before, it may keep the keyboard
// where it was.
void PRMRecoveryDlg::giveTheKeyboardToTheTransfer()
{
    QWindow *shown = m_transferWindow->windowHandle();
    if (m_transferHasKeyboard || !shown || !shown->isExposed())
        return;
    m_transferHasKeyboard = true;
    m_transferWindow->activateWindow();
    if (auto *cancelButton = m_transferWindow->findChild<QPushButton *>())
        cancelButton->setFocus();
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
    // A window of this one's own, standing over it: made on the window this one is modal to, it
    // would be blocked with that window. Not modal: it would block this window, where a window
    // manager may leave the keyboard. The job keeps this window from other input, and this window
    // keeps the main window from all.
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("transferProgress"));
    progress.setWindowTitle(tr(appTitle));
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
    m_transferWindow = &progress;
    m_transferHasKeyboard = false;
    m_cancelTransfer = [&cancel] { cancel.store(true); };
    qApp->installEventFilter(this);
    // Disabled before the progress window shows: disabling a window disables the windows of its
    // own and takes their focus, so the progress window is enabled again on its own and keeps its
    // focus on Cancel. The job finds this window disabled and leaves it so.
    setEnabled(false);
    progress.setEnabled(true);
    progress.show();
    giveTheKeyboardToTheTransfer();
    BlockingJob::run(this, [&] { result = FtpStore::store(request); });
    setEnabled(true);
    qApp->removeEventFilter(this);
    m_cancelTransfer = nullptr;
    m_transferWindow = nullptr;
    update.stop();
    progress.hide();
    m_busy = false;
    return result;
}
