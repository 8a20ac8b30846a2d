/*
 * Drives a wizard page that collects records by polling on a timer and then has them saved. After
 * each poll it works out whether the user should next press the page's own button or Save, makes
 * that one the default for Enter, and moves the focus when the answer changes. Memory for a run
 * can be reserved ahead and is taken once. Saving goes through RecordSaver, after which the
 * records are released unless they were kept.
 */
#include "DataMeasurePage.h"

#include "AppVersion.h"
#include "AskedFocus.h"
#include "DataWizard.h"
#include "MessageBox.h"
#include "OnePress.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>

#include <utility>

DataMeasurePage::DataMeasurePage(ProcedureHost *host, QWidget *parent)
    : QWizardPage(parent)
    , m_host(host)
    , m_press(new OnePress(this))
{
}

DataMeasurePage::~DataMeasurePage()
{
    m_timer.stop();
}

void DataMeasurePage::startPolling(int nominalMs)
{
    // The nominal interval is kept because the timer may run at another pace: ProcedureClock turns
    // it into the real one, and each tick reports the nominal time as passed.
    m_pollMs = nominalMs;
    m_timer.start(ProcedureClock::realMs(nominalMs), this);
}

void DataMeasurePage::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWizardPage::timerEvent(event);
        return;
    }
    poll();
    // Comes after poll(), since the records a poll adds can change which button is asked for.
    followTheAsk();
    if (DataWizard *w = dataWizard())
        w->unsavedRecordsChanged();
    ProcedureClock::passed(m_pollMs);
}

bool DataMeasurePage::reserveCapture()
{
    takeChoices();
    // Remembers that the memory is already there, so that takeReservation() does not allocate it a
    // second time.
    m_reserved = allocateOrTell();
    return m_reserved;
}

bool DataMeasurePage::takeReservation()
{
    // A reservation serves one run: exchange clears it, and a further call without a new
    // reserveCapture() allocates afresh.
    return std::exchange(m_reserved, false) || allocateOrTell();
}

bool DataMeasurePage::allocateOrTell()
{
    QString why;
    if (allocateCapture(&why))
        return true;
    MessageBox::warning(this, tr(appTitle), memoryRefusedText(why));
    return false;
}

QString DataMeasurePage::memoryRefusedText(const QString &why) const
{
    return tr("Cannot allocate memory: %1").arg(why);
}

bool DataMeasurePage::startingAgainConfirmed()
{
    DataWizard *w = dataWizard();
    // Outside a DataWizard there is nobody to ask, which counts as confirmed.
    return !w || w->startingAgainConfirmed();
}

DataWizard *DataMeasurePage::dataWizard() const
{
    return qobject_cast<DataWizard *>(wizard());
}

void DataMeasurePage::offerCustomButton(const QString &text, OwnButton role)
{
    DataWizard *w = dataWizard();
    if (!w)
        return;
    m_role = role;
    w->showCustomButton(text);
    QAbstractButton *own = w->button(QWizard::CustomButton1);
    m_press->guard(own);
    AskedFocus::declare(this, QWizard::CustomButton1, m_press);
    // Done once for the page, while text and role may change with each offer. A second connection
    // would call the handler twice for one press.
    if (!m_connected) {
        m_own = own;
        own->installEventFilter(this);
        connect(w, &QWizard::customButtonClicked, this, [this](int which) {
            if (!m_press->take())
                return;
            onCustomButton(which);
            m_press->ask();
        });
        m_connected = true;
    }
    // Storing the opposite of the present answer makes followTheAsk() see a change, so it queues
    // the focus move even if the answer is the same as before.
    m_asksForSave = !asksForSave();   // the page's ask is applied anew as it shows
    followTheAsk();
}

// Save is asked for only while there are unsaved records. With StartsARun that is enough; with
// TakesAPoint the own button must also be missing, hidden or disabled; with another role Save is
// not asked for.
bool DataMeasurePage::asksForSave() const
{
    if (unsavedRecords() == 0)
        return false;
    if (m_role != OwnButton::TakesAPoint)
        return m_role == OwnButton::StartsARun;
    QWizard *w = wizard();
    const QAbstractButton *own = w ? w->button(QWizard::CustomButton1) : nullptr;
    // isVisibleTo() tells whether the button is hidden within the wizard, even while the wizard
    // itself is not on screen.
    return !own || !own->isVisibleTo(w) || !own->isEnabled();
}

void DataMeasurePage::followTheAsk()
{
    QWizard *w = wizard();
    // The buttons are shared by the wizard's pages, so a tick or event that comes while another
    // page shows must not touch them.
    if (!w || w->currentPage() != this)
        return;
    const bool save = asksForSave();
    makeSaveTheDefault(save);
    // The default is set on every call, but the focus moves only when the answer changes;
    // otherwise each tick could pull it away from where the user put it.
    if (save == std::exchange(m_asksForSave, save))
        return;
    // The focus goes from the button asked before (or the page, where it waits) to the one asked
    // now, once the wizard has laid its button row out anew for the default it changed.
    QMetaObject::invokeMethod(this, [this] { moveTheFocusToTheAsk(); }, Qt::QueuedConnection);
}

void DataMeasurePage::moveTheFocusToTheAsk()
{
    QWizard *w = wizard();
    // This call was queued, so the page may have been left or hidden in the meantime.
    if (!w || w->currentPage() != this || !isVisible())
        return;
    QAbstractButton *saveButton = w->button(QWizard::FinishButton);
    QAbstractButton *own = w->button(QWizard::CustomButton1);
    QWidget *asked = m_asksForSave ? saveButton : own;
    QWidget *before = m_asksForSave ? own : saveButton;
    QWidget *focus = w->focusWidget();
    // Focus in another widget, such as a field the user is typing in, stays there.
    const bool waits = !focus || focus == before || focus == this || focus == w;
    if (waits && asked->isVisible() && asked->isEnabled())
        asked->setFocus(Qt::OtherFocusReason);
}

void DataMeasurePage::makeSaveTheDefault(bool save)
{
    QWizard *w = wizard();
    w->setOption(QWizard::NoDefaultButton, !save);
    // Not even as the button with the focus may Enter press Save while nothing is recorded; once
    // something is, Save tabbed to takes Enter.
    auto *saveButton = qobject_cast<QPushButton *>(w->button(QWizard::FinishButton));
    saveButton->setAutoDefault(save || unsavedRecords() > 0);
    saveButton->setDefault(save);
    // An auto-default button takes Enter while it has the focus, so the own button gives that up
    // while Save is asked for.
    if (auto *own = qobject_cast<QPushButton *>(w->button(QWizard::CustomButton1)))
        own->setAutoDefault(!save);
}

void DataMeasurePage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    // Leaving the page puts back what makeSaveTheDefault() changed on the shared buttons; without
    // a wizard there is nothing to put back.
    if (visible || !w)
        return;
    // The other pages have the wizard's own default (Next).
    w->setOption(QWizard::NoDefaultButton, false);
    auto *saveButton = qobject_cast<QPushButton *>(w->button(QWizard::FinishButton));
    saveButton->setAutoDefault(true);
    if (auto *own = qobject_cast<QPushButton *>(w->button(QWizard::CustomButton1)))
        own->setAutoDefault(true);
}

// The own button's other events (those of a wizard being destroyed among them) leave the wizard alone.
bool DataMeasurePage::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // Whether the own button can be pressed is part of the answer in asksForSave(), so a change is
    // followed at once and not only at the next tick.
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched == m_own)
            followTheAsk();
        break;
    default:
        break;
    }
    return QWizardPage::eventFilter(watched, event);
}

RecordSaver::Outcome DataMeasurePage::saveRecords(const RecordSaver::Request &request)
{
    m_saving = true;
    const RecordSaver::Outcome outcome = RecordSaver::save(this, request);
    m_saving = false;
    // Released before followTheAsk(), which goes by the number of unsaved records; the outcome
    // Kept leaves them for another try.
    if (outcome != RecordSaver::Outcome::Kept)
        releaseRecords();
    followTheAsk();
    return outcome;
}

void DataMeasurePage::showDeviceError(int code) const
{
    // Code 0 shows nothing, nor does any code while there is no device.
    if (code != 0 && m_host->device())
        m_host->device()->DisplayORVErrorMessage(code);
}

QString DataMeasurePage::deviceErrorText(int code) const
{
    unsigned short text[256] = {};
    if (m_host->device())
        m_host->device()->getORVErrorMessage(text, code);
    // fromUtf16() without a length reads up to a zero, so the last of the 256 units is forced to
    // be one. Without a device the text is empty.
    text[255] = 0;
    return QString::fromUtf16(text);
}

void DataMeasurePage::setBeamNote(const QString &text)
{
    if (!m_beamNote) {
        // The label is made with the first note that has text, so clearing a note that was never
        // set creates nothing.
        if (text.isEmpty())
            return;
        m_beamNote = new QLabel(this);
        m_beamNote->setObjectName(QStringLiteral("beamNote"));
        m_beamNote->setWordWrap(true);
        m_beamNote->setStyleSheet(QStringLiteral("color:red;font-weight:bold"));
        if (auto *box = qobject_cast<QBoxLayout *>(layout()))
            box->addWidget(m_beamNote);
    }
    m_beamNote->setText(text);
    m_beamNote->setVisible(!text.isEmpty());
}

QString DataMeasurePage::beamNote() const
{
    return m_beamNote ? m_beamNote->text() : QString();
}

void DataMeasurePage::noteRecordsWithoutDistance(unsigned records, WithoutDistance how)
{
    // A count of 0 clears an earlier note, which hides the label.
    if (records == 0)
        setBeamNote(QString());
    else if (how == WithoutDistance::LeftOut)
        setBeamNote(tr("The beam was lost: %1 records without a valid distance are left out.").arg(records));
    else
        setBeamNote(tr("The beam was lost: %1 records hold no valid distance; the file keeps them, marked in "
                       "its error columns.")
                        .arg(records));
}
