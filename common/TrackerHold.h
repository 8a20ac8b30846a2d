#pragma once

#include <MessageBox.h>

#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class CORVDevice;
class StandingQuestion;
class QWidget;

// What holds the tracker now, and the one rule for whatever would move it, change its mode or
// power, start a task or start a procedure meanwhile. The holders, in the order a refusal names
// them: a procedure at work (a window shown while it runs, or one run on a launcher's stack, or a
// tool of the device library while its call lasts), a data capture with its count, a probe scan,
// a task the tracker runs. A window kept beside the procedures that drives the tracker as its
// user asks (the laser alignment) holds back the start of a procedure only.
//
// A refusal or question asked here stands over the window that asked it while what it names
// lasts: its words follow the holder (a capture's count), and it goes, as though Escape had
// answered it, once nothing holds the tracker. Every holder that arrives or ends says so here.
//
//   if (hold.refuses(this, tr("The tracker is not homed while it runs.")))
//       return;
class TrackerHold : public QObject
{
    Q_OBJECT

public:
    // device: the tracker whose task holds it, and on which values a procedure could not put back
    // hold back the next procedure (none: neither does). taskName: a task by the program's name
    // for it (none: by its number).
    explicit TrackerHold(CORVDevice *device = nullptr, std::function<QString(int)> taskName = nullptr);
    ~TrackerHold() override;
    TrackerHold(const TrackerHold &) = delete;
    TrackerHold &operator=(const TrackerHold &) = delete;

    // A procedure's window run to its end on a launcher's stack, or a tool while its call lasts.
    void procedureOpened(const QString &name);
    void procedureClosed(const QString &name);
    // A procedure's window that stays open beside the main window: it holds while it is shown.
    void holdWhileShown(QWidget *window, const QString &name);
    // A window kept beside the procedures that drives the tracker as its user asks: while it is
    // shown no procedure starts, and `refusal` says why. The controls of the other kept windows
    // are not refused for it.
    void holdProceduresBackWhileShown(QWidget *window, const QString &refusal);
    // The capture of `window` runs and has taken `taken` of `total` records; it holds until it
    // has ended (or its window is gone).
    void captureCounted(QWidget *window, quint32 taken, int total);
    void captureEnded(QWidget *window);
    // A probe scan runs until `endedBy` (the action that ends it) does.
    void probeScanStarted(const QString &scan, const QString &endedBy);
    void probeScanEnded();
    // A task's report came: the task that held the tracker may have ended.
    void taskReported();

    // Who holds the tracker now, as a sentence that names it; empty while nothing does.
    QString holder() const;
    // The capture that runs, as a refusal names it; empty while none does.
    QString runningCapture() const;

    // True, after telling over `window` what holds the tracker and what is not done meanwhile
    // (`notDone` follows the holder's sentence), while anything holds it.
    bool refuses(QWidget *window, const QString &notDone);

    enum StartOption {
        KeptWindow = 0x1,   // a window kept beside the procedures: another such window is no refusal
        JoinsHome = 0x2,    // the start waits for the home that runs: that home is no refusal
    };
    Q_DECLARE_FLAGS(StartOptions, StartOption)
    // Whether no procedure may start now; true after telling over `window` why.
    bool refusesStart(QWidget *window, StartOptions options = StartOptions());

    // Asks over `window` while the question follows what holds the tracker (the words are asked
    // again whenever a holder changes; empty words withdraw it as Escape would).
    MessageBox::Button asks(QWidget *window, std::function<QString()> question, MessageBox::Buttons buttons);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ShownWindow
    {
        QPointer<QWidget> window;
        QString words;   // the procedure's name, or the refusal of a kept window
        bool procedure;
    };

    void addShownWindow(const ShownWindow &shown);
    QString procedureAtWork() const;
    QString runningTask(StartOptions options) const;
    QString taskName(int task) const;
    QString whyNoStart(StartOptions options) const;
    // The kept window that holds the start of a procedure back; null when none does.
    const ShownWindow *keptWindowInTheWay(StartOptions options) const;
    QString valuesLeftInForce() const;
    QWidget *windowOfHolder(StartOptions options, bool forStart) const;
    void watch(QWidget *window);
    MessageBox::Button stand(QMessageBox::Icon icon, QWidget *window, std::function<QString()> words,
                             MessageBox::Buttons buttons);
    void changeSoon();
    void changed();

    CORVDevice *m_device;
    std::function<QString(int)> m_taskName;
    QStringList m_procedures;   // innermost last
    QList<ShownWindow> m_shownWindows;
    QPointer<QWidget> m_captureWindow;
    quint32 m_captureTaken = 0;
    int m_captureTotal = 0;
    QString m_probeScan;   // the scan's sentence while it runs
    QList<StandingQuestion *> m_standing;   // the refusals and questions up now
    bool m_changePending = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TrackerHold::StartOptions)
